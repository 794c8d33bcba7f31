#pragma once
// Small static helpers of the backend client: the POST builder, install ids, level id mapping and the
// leaderboard percentage.

#include "engine/net/HttpClient.h"
#include "races/records/BackendRace.h"

#include <string>

namespace Vexa {

class Economy;
class GameRecord;

/// Static backend helpers.
class BackendUtils {
public:
    /// A prepared, unsent POST of the JSON text (UTF-8 as given, no byte-order mark) with "Content-Type:
    /// application/json", sent with a length (never chunked), answer buffered whole and capped in size, and the
    /// whole exchange limited to BackendConfig::TimeoutSeconds().
    static engine::HttpRequest PostJson(const std::string& url, const std::string& json);
    /// A new install id (the maker toolkit's unique id).
    static std::string GenerateUniqueID();
    /// The backend's id of a level: the level id itself.
    static int GetBackendLevelID(int levelID) { return levelID; }
    /// Splits a backend level id: ids of 1000 and above are challenge levels, numbered from 1000.
    static void ConvertBackendLevelID(int backendLevelID, int& levelID, bool& isChallenge);
    /// position / raceCount x 100; -1 when the count is 0 or less, below the position, or the position is negative.
    static float GetLeaderboardPercent(int position, int raceCount);

    /// The race of a finished run in the economy's current session. Also writes the ball model, its physical top
    /// speed and handling and the run time onto the record, whose text form becomes RaceData.
    static BackendRace CreateBackendRace(Economy& economy, GameRecord& gameRecord, int runTimeInMilliseconds,
                                         int deathCount, BackendRaceStatus raceStatus);
    /// CreateBackendRace with the player record in its stored (tagged) form.
    static BackendProgress CreateBackendProgress(Economy& economy, GameRecord& gameRecord, int runTimeInMilliseconds,
                                                 int deathCount, BackendRaceStatus raceStatus);
};

} // namespace Vexa

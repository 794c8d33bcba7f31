/*
 * Helpers around the backend: they build the JSON POST request, translate level ids and
 * leaderboard positions, and pack a finished run for upload. CreateBackendProgress calls
 * CreateBackendRace and adds the player record, so both kinds of upload describe a run in the same
 * way.
 */
#include "races/backend/BackendUtils.h"

#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/LevelCatalogue.h"
#include "core/MissionTypes.h"
#include "core/UserInventory.h"
#include "core/utils/Utils.h"
#include "flow/GameCommon.h"
#include "races/backend/BackendConfig.h"
#include "races/records/GameRecord.h"

namespace Vexa {

engine::HttpRequest BackendUtils::PostJson(const std::string& url, const std::string& json) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = json;
    request.timeoutSeconds = BackendConfig::TimeoutSeconds();
    // Sets an upper limit on the answer size, next to the time limit above.
    request.maxResponseBytes = BackendConfig::MAX_ANSWER_BYTES;
    return request;
}

std::string BackendUtils::GenerateUniqueID() {
    return DromelX::Utils::GenerateUniqueID();
}

void BackendUtils::ConvertBackendLevelID(int backendLevelID, int& levelID, bool& isChallenge) {
    // Ids from 1000 up are challenges: 1012 gives level 12 as a challenge, 1000 gives level 0 as a
    // challenge, and 999 stays the normal level 999.
    isChallenge = backendLevelID >= 1000;
    levelID = isChallenge ? backendLevelID - 1000 : backendLevelID;
}

float BackendUtils::GetLeaderboardPercent(int position, int raceCount) {
    // Also keeps the division away from zero. Position 5 of 20 gives 25, position 0 gives 0, and
    // position 21 of 20 gives -1.
    if (raceCount < position || raceCount <= 0 || position < 0) {
        return -1.0f;
    }
    return static_cast<float>(position) / static_cast<float>(raceCount) * 100.0f;
}

// Also changes gameRecord: the sphere values and the run time are written into it before it is
// encoded.
BackendRace BackendUtils::CreateBackendRace(Economy& economy, GameRecord& gameRecord, int runTimeInMilliseconds,
                                            int deathCount, BackendRaceStatus raceStatus) {
    const int levelID = economy.sessionLevelID;
    const VexaSphereData& sphere = economy.GetCurrentUserSphere();
    gameRecord.sphereModel = sphere.model;
    gameRecord.sphereTopSpeed = GameCommon::GetPhysicalTopSpeed(sphere.topSpeed);
    gameRecord.sphereHandling = GameCommon::GetPhysicalHandling(sphere.handling);
    // The record holds seconds and the race milliseconds: 83450 becomes 83.45 here, while
    // race.Time keeps 83450.
    gameRecord.gameTimeInSeconds = static_cast<float>(runTimeInMilliseconds) / 1000.0f;

    BackendRace race;
    race.Track = levelID;
    race.UserName = economy.GetPlayerName();
    // The members below are this game's choice: what the readers of a race (replay, leaderboards) take.
    race.TrackVersion = EconomySettings::GetLevelCatalogue().GetLevelVersion(levelID);
    const auto& objective = economy.GetSessionGameObjective();
    // A session without an objective is sent as NoMission.
    race.RaceType = objective ? objective->missionType : MissionTypes::NoMission;
    race.SphereTier = 1; // every ball has the same tier: top speed and handling are 1 for all models
    race.SphereModel = sphere.model;
    race.SphereSpeed = gameRecord.sphereTopSpeed;
    race.SphereHandling = gameRecord.sphereHandling;
    race.SphereEnergyCore = 0.0f;
    race.Time = runTimeInMilliseconds;
    race.Respawns = deathCount;
    race.RaceStatus = raceStatus;
    // Must come after the assignments to gameRecord above, or the encoding would be made from the
    // old values.
    race.RaceData = gameRecord.Encode();
    return race;
}

BackendProgress BackendUtils::CreateBackendProgress(Economy& economy, GameRecord& gameRecord, int runTimeInMilliseconds,
                                                    int deathCount, BackendRaceStatus raceStatus) {
    BackendProgress progress;
    progress.race = CreateBackendRace(economy, gameRecord, runTimeInMilliseconds, deathCount, raceStatus);
    // Without an inventory the run is still packed, and userInventory keeps its initial value.
    if (economy.userInventory) {
        progress.userInventory = economy.userInventory->ToSecuredJson();
    }
    return progress;
}

} // namespace Vexa

#pragma once
// The rules of a race as plain functions, so that the races state, its finish flow, the menu's check before it
// charges, the benchmark and the tests all read one definition: how many segments a course has and which ones the
// next race plays (a window that walks the cycle of segment ids by the races finished), how hard the opponents
// are, the standings of the balls by progress, the reward band of a place and the race score it records.

#include "engine/math/Vector2.h"
#include "services/GameAnalyticsController.h"

#include <string>
#include <vector>

namespace Vexa {

class VexaTarget;

/// The course numbers of one races version.
struct RacesCourse {
    /// Race segments after the start segment.
    int segments = 5;
    /// Length of the cycle of segment ids the races walk through (a multiple of segments).
    int cycle = 35;
    /// Template version of the race segments.
    int segmentVersion = 2;
    /// The opponents' handicap follows the last race score (otherwise it is 1).
    bool scoredHandicap = false;
};

/// The races' rules.
struct RacesRules {
    /// Template prefix and id, version of the start segment; prefix of the race segments.
    static constexpr const char* START_PREFIX = "races0";
    static constexpr int START_ID = 1;
    static constexpr int START_VERSION = 1;
    static constexpr const char* SEGMENT_PREFIX = "races";
    /// Balls on the start line: the player and eight opponents.
    static constexpr int SLOTS = 9;
    static constexpr int OPPONENTS = SLOTS - 1;
    /// The player's default slot (the middle one).
    static constexpr int DEFAULT_PLAYER_SLOT = 4;
    /// Distance between neighbouring start slots across the start line, metres; slot 4 stands on the spawn point.
    static constexpr float SLOT_SPACING = 1.2f;
    /// Places per reward band (1-3, 4-6, 7-9).
    static constexpr int PLACES_PER_BAND = 3;
    /// Score lost per place below first.
    static constexpr float SCORE_STEP = 0.125f;

    /// The course of a races version: v19 and v20 three segments of version 3 out of 15, v20 with the scored
    /// handicap; every other version (none included) five of version 2 out of 35.
    static RacesCourse CourseFor(GameAnalyticsController::RacesVersions version);
    /// The segment ids the race after racesPlayed finished races draws from, in ascending cycle order: the next
    /// window of `segments` ids of the cycle 1..cycle (race 0 plays 1..d, race 1 d+1..2d, ...), wrapping.
    static std::vector<int> SegmentCandidates(int racesPlayed, int segments, int cycle);
    /// The candidates in a random order (each drawn once from the engine's generator).
    static std::vector<int> DrawSegments(std::vector<int> candidates);
    /// The opponents' handicap and fuzziness: clamp(1 - last score, 0, 1) with the scored handicap, else 1.
    static float OpponentHandicap(const RacesCourse& course, float lastRaceScore);
    /// Local x of start slot k on the start spawn point's own axis: 1.2 k - 4.8.
    static float SlotOffset(int slot) { return SLOT_SPACING * static_cast<float>(slot) - 4.8f; }
    /// The slots of the opponents in order: every slot but the player's, ascending.
    static std::vector<int> OpponentSlots(int playerSlot);

    /// Sorts the balls by progress, least advanced first (a missing ball first), and gives each its place:
    /// the most advanced 1, the least advanced the number of balls.
    static void RankByProgress(std::vector<VexaTarget*>& targets);

    /// The reward band of a place: 0 for 1-3, 1 for 4-6, 2 for the rest.
    static int RewardBand(int place);
    /// The coins and race tickets of a place, from the economy's tables.
    static int RewardCoins(int place);
    static int RewardTickets(int place);
    /// The race score a place records: min + a (max - min) with a = clamp(1 - 0.125 (place - 1), 0, 1).
    static float RaceScore(int place, engine::Vector2 scoreMinMax);

    /// Template name of a course part ("races0_1_v1", "races_7_v2").
    static std::string SegmentName(int id, int version, const std::string& prefix);
};

} // namespace Vexa

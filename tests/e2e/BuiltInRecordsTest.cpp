// The built-in records ride their levels: on the level placed as the race and banana modes place it (its own
// origin at the world origin, unturned), every record a race or banana level ships is replayed by the game's ghost
// player, as the modes replay them, from the level's start along the track without a jump to the finish; and the
// records of one level differ from each other, so its ghosts spread out.

#include "tests/e2e/CourseProof.h"
#include "tests/flow/career/PathPilot.h"

#include "ball/VexaTarget.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecordsHandler.h"

#include "engine/physics/Physics.h"

#include <cmath>

namespace e2e {
namespace {

/// Horizontal distance, metres.
float Across(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class BuiltInRecords : public CourseProof, public ::testing::WithParamInterface<BuiltInRecordSet> {};

TEST_P(BuiltInRecords, EveryRecordReplaysFromTheStartAlongTheTrackToTheFinishAndDiffers) {
    // How far the ghost may be from the track's camera path, from the start and from the finish, and above the
    // ground, metres; the longest step the ghost makes in one physics step, metres.
    constexpr float OFF_TRACK = 3.5f;
    constexpr float AT_START = 4.0f;
    constexpr float AT_FINISH = 6.0f;
    constexpr float ABOVE_GROUND = 3.0f;
    constexpr float LONGEST_STEP = 0.5f;
    // The longest the ghost may fly over a gap or a moving piece's empty place, physics steps.
    constexpr int LONGEST_FLIGHT = 60;
    const BuiltInRecordSet set = GetParam();
    const std::shared_ptr<TemplateRun> run = StartTemplateRun(set.level, false, true);
    ASSERT_NE(run, nullptr);
    const Vexa::Level& level = *run->PlayedLevel();
    ASSERT_LT(engine::Vector3::Distance(level.RootPose().position, engine::Vector3::Zero()), 1e-4f);
    const std::optional<Vexa::PointsPath> track = Vexa::careertest::PathPilot::Course(level);
    ASSERT_TRUE(track && !track->points.empty());
    const engine::Vector3 start = level.GetStartSpawnPoint(engine::Space::World).position;
    const engine::Vector3 finish = level.GetPointFinish(engine::Space::World).position;
    Vexa::GameRecordPlayer* player = Vexa::GameRecordPlayer::instance.Get();
    ASSERT_NE(player, nullptr);

    std::vector<std::shared_ptr<Vexa::GameRecord>> records;
    for (int n = 1; n <= set.count; ++n) {
        SCOPED_TRACE("record " + std::to_string(n));
        std::shared_ptr<Vexa::GameRecord> record = Vexa::GameRecordsHandler::LoadGameRecordFromResources(
            set.level.number, set.RecordVersion(n), set.level.prefix, set.RecordName(n));
        ASSERT_NE(record, nullptr) << "no built-in record";
        ASSERT_TRUE(record->isValid());
        EXPECT_EQ(record->sphereModel, Vexa::VexaSphereModels::Tolvin);
        EXPECT_GT(record->gameTimeInSeconds, 1.0f);
        records.push_back(record);

        // The ghost, replayed step by step as a mode replays it, but without the finish animation, which leaves
        // the record for the finish point at its end.
        player->UnloadGameRecords();
        Vexa::VexaTarget* ghost =
            player->LoadGameRecord(record, false, Vexa::VexaSphereModels::Tolvin, false, std::string(), true);
        ASSERT_NE(ghost, nullptr) << "the ghost player refuses the record";
        player->StartPlaying();
        Frames(1);
        EXPECT_LT(Across(ghost->position, start), AT_START) << "the ghost starts away from the start";
        engine::Vector3 last = ghost->position;
        int airborne = 0;
        const int steps = static_cast<int>(record->positions.size()) * record->positionRezolution;
        for (int step = 0; step < steps && !player->IsFinishedPlaying(); ++step) {
            Frames(1);
            const engine::Vector3 at = ghost->position;
            ASSERT_LT(engine::Vector3::Distance(at, last), LONGEST_STEP) << "the ghost jumps at step " << step;
            last = at;
            const int nearest = track->GetClosestPointIndex(at);
            ASSERT_GE(nearest, 0) << "the ghost is nowhere near the track at step " << step;
            ASSERT_LT(Across(at, track->points[nearest]), OFF_TRACK) << "the ghost leaves the track at step " << step;
            engine::RaycastHit ground;
            const bool over = engine::Physics::Raycast(at + engine::Vector3(0.0f, 0.5f, 0.0f), {0.0f, -1.0f, 0.0f},
                                                       ground, ABOVE_GROUND);
            airborne = over ? 0 : airborne + 1;
            ASSERT_LT(airborne, LONGEST_FLIGHT) << "no ground under the ghost for a second up to step " << step;
        }
        EXPECT_LT(Across(last, finish), AT_FINISH) << "the ghost stops short of the finish";
    }
    player->UnloadGameRecords();
    // Two ghosts that ride together look like one: every pair parts somewhere.
    for (size_t a = 0; a < records.size(); ++a) {
        for (size_t b = a + 1; b < records.size(); ++b) {
            EXPECT_GT(LargestGap(*records[a], *records[b]), DISTINCT_GHOSTS_METRES)
                << "records " << a + 1 << " and " << b + 1 << " ride together";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, BuiltInRecords, ::testing::ValuesIn(BuiltInRecordSets()), [](const auto& info) {
    return Vexa::ResourceHandler::GetLevelResourceName(info.param.level.number, info.param.level.version,
                                                       info.param.level.prefix);
});

} // namespace
} // namespace e2e

// The built-in records ride their levels: every record a race or banana level ships reads, is a run of the
// level's own ball model, starts at the level's start, follows the track without a jump to its finish, and the
// records of one level differ from each other, so its ghosts spread out. The modes place these levels with their
// own origin at the world origin and no rotation, so a record's positions are read in the level's own space.

#include "tests/e2e/CourseProof.h"
#include "tests/flow/career/PathPilot.h"

#include "races/records/GameRecord.h"
#include "races/records/GameRecordsHandler.h"

#include <cmath>

namespace e2e {
namespace {

/// Horizontal distance, metres.
float Across(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class BuiltInRecords : public CourseProof, public ::testing::WithParamInterface<BuiltInRecordSet> {};

TEST_P(BuiltInRecords, EveryRecordStartsAtTheStartRidesTheTrackToTheFinishAndDiffers) {
    // How far a sample may lie from the track's camera path, from the start and from the finish, metres; the
    // longest step between two samples, metres.
    constexpr float OFF_TRACK = 3.5f;
    constexpr float AT_START = 4.0f;
    constexpr float AT_FINISH = 6.0f;
    constexpr float LONGEST_STEP = 2.0f;
    const BuiltInRecordSet set = GetParam();
    const std::shared_ptr<TemplateRun> run = StartTemplateRun(set.level);
    ASSERT_NE(run, nullptr);
    const Vexa::Level& level = *run->PlayedLevel();
    const std::optional<Vexa::PointsPath> track = Vexa::careertest::PathPilot::Course(level);
    ASSERT_TRUE(track && !track->points.empty());
    const engine::Vector3 start = level.GetStartSpawnPoint(engine::Space::Self).position;
    const engine::Vector3 finish = level.pointFinish.position;

    std::vector<std::shared_ptr<Vexa::GameRecord>> records;
    for (int n = 1; n <= set.count; ++n) {
        SCOPED_TRACE("record " + std::to_string(n));
        std::shared_ptr<Vexa::GameRecord> record = Vexa::GameRecordsHandler::LoadGameRecordFromResources(
            set.level.number, set.level.version, set.level.prefix, std::to_string(n));
        ASSERT_NE(record, nullptr) << "no built-in record";
        ASSERT_TRUE(record->isValid());
        EXPECT_EQ(record->sphereModel, Vexa::VexaSphereModels::Tolvin);
        EXPECT_GT(record->gameTimeInSeconds, 1.0f);
        ASSERT_GT(record->positions.size(), 10u);
        EXPECT_EQ(record->angularVelocities.empty(), false);
        EXPECT_LT(Across(record->positions.front(), start), AT_START);
        EXPECT_LT(Across(record->positions.back(), finish), AT_FINISH) << "the run ends short of the finish";
        for (size_t i = 0; i < record->positions.size(); ++i) {
            const engine::Vector3 p = record->positions[i];
            const int nearest = track->GetClosestPointIndex(p);
            ASSERT_GE(nearest, 0) << "sample " << i << " is nowhere near the track";
            ASSERT_LT(Across(p, track->points[nearest]), OFF_TRACK) << "sample " << i << " leaves the track";
            if (i > 0) {
                ASSERT_LT(engine::Vector3::Distance(p, record->positions[i - 1]), LONGEST_STEP)
                    << "the run jumps at sample " << i;
            }
        }
        records.push_back(record);
    }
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

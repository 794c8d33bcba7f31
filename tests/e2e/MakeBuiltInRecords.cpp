// The maker of the built-in records (run by hand, not a test): for every level that ships records, the path pilot
// plays the template alone once per record, each time at another speed and on another line, with the recorder
// sampling the ball; a run without a fall that parts from the runs kept so far becomes the next record. The level
// lies where the race and banana modes put it, its own origin at the world origin and unturned, as a record holds
// world positions; the samples are still taken into the level's own space, so that they hold wherever the maker
// placed it. Writes <VEXA_RECORDS_OUT>/<level>/<n>.txt (the races' start: <level of version n>/1.txt):
//
//   VEXA_RECORDS_OUT=<repo>/assets/GameRecordings make_builtin_records [--gtest_filter='*race_003_v01']

#include "tests/e2e/CourseProof.h"

#include "races/records/GameRecord.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace e2e {
namespace {

/// The speed (metres per second) and line (metres right of the path) of a try: the speeds of the tries follow the
/// golden-ratio sequence over SLOWEST..FASTEST, so no two tries roll at one speed, and the lines vary on top.
struct Style {
    float speed;
    float lane;
};

Style StyleOf(int attempt) {
    static constexpr float SLOWEST = 3.8f;
    static constexpr float FASTEST = 6.6f;
    static constexpr double GOLDEN = 0.6180339887498949;
    static constexpr float LANES[] = {0.0f, 0.8f, -0.8f, 1.3f, -1.3f};
    const double fraction = std::fmod(static_cast<double>(attempt) * GOLDEN, 1.0);
    return {SLOWEST + (FASTEST - SLOWEST) * static_cast<float>(fraction), LANES[attempt % std::size(LANES)]};
}

class BuiltInRecordMaker : public CourseProof, public ::testing::WithParamInterface<BuiltInRecordSet> {
protected:
    /// One run of the level in the style; the record in the level's own space, or null when the ball fell.
    std::unique_ptr<Vexa::GameRecord> RecordRun(ModeTemplate level, Style style) {
        const std::shared_ptr<TemplateRun> run = StartTemplateRun(level, true, true);
        if (run == nullptr) {
            return nullptr;
        }
        steerSpeed = style.speed;
        steerLane = style.lane;
        const int deaths = Shared().economy->GetDeathCount();
        const bool finished = SteerUntil(
            [&] {
                return run->gameState == Vexa::StateGameBase::GameState::runFinished ||
                       Shared().economy->GetDeathCount() > deaths;
            },
            150.0f);
        Vexa::GameRecorder* recorder = Vexa::GameRecorder::instance.Get();
        if (!finished || Shared().economy->GetDeathCount() > deaths || recorder == nullptr ||
            run->PlayedLevel() == nullptr) {
            return nullptr;
        }
        recorder->PauseRecording();
        const Vexa::GameRecord& sampled = *recorder->GetGameRecord();
        const Vexa::OrientedPoint pose = run->PlayedLevel()->RootPose();
        auto record = std::make_unique<Vexa::GameRecord>();
        record->sphereModel = Vexa::VexaSphereModels::Tolvin;
        record->gameTimeInSeconds = static_cast<float>(Shared().economy->GetGameTime()) / 1000.0f;
        record->positionRezolution = sampled.positionRezolution;
        record->positionPrecision = sampled.positionPrecision;
        record->angularVelocityRezolution = sampled.angularVelocityRezolution;
        record->angularVelocityPrecision = sampled.angularVelocityPrecision;
        record->groundNormalRezolution = sampled.groundNormalRezolution;
        record->groundNormalPrecision = sampled.groundNormalPrecision;
        for (const engine::Vector3& p : sampled.positions) {
            record->positions.push_back(pose.InverseTransformPoint(p));
        }
        for (const engine::Vector3& w : sampled.angularVelocities) {
            record->angularVelocities.push_back(pose.InverseTransformDirection(w));
        }
        for (const engine::Vector3& n : sampled.groundNormals) {
            record->groundNormals.push_back(pose.InverseTransformDirection(n));
        }
        return record;
    }
};

TEST_P(BuiltInRecordMaker, WritesTheLevelsRecords) {
    const char* out = std::getenv("VEXA_RECORDS_OUT");
    if (out == nullptr) {
        GTEST_SKIP() << "VEXA_RECORDS_OUT names no folder to write the records into";
    }
    const BuiltInRecordSet set = GetParam();
    const std::string name =
        Vexa::ResourceHandler::GetLevelResourceName(set.level.number, set.level.version, set.level.prefix);
    int written = 0;
    std::vector<std::unique_ptr<Vexa::GameRecord>> kept;
    for (int attempt = 0; written < set.count && attempt < set.count * 10; ++attempt) {
        const Style style = StyleOf(attempt);
        std::unique_ptr<Vexa::GameRecord> record = RecordRun(set.level, style);
        std::cout << name << " try " << attempt << ": " << style.speed << " m/s, lane " << style.lane << " m: "
                  << (record != nullptr ? "record " + std::to_string(written + 1) + ", " +
                                              std::to_string(record->gameTimeInSeconds) + " s"
                                        : std::string("fell"))
                  << std::endl;
        Quit();
        if (record == nullptr) {
            continue; // a fall: this style gives no record
        }
        bool together = false;
        for (const auto& earlier : kept) {
            together = together || LargestGap(*earlier, *record) < DISTINCT_GHOSTS_METRES * 1.5f;
        }
        if (together) {
            continue; // a ghost that rides with an earlier one adds nothing
        }
        ++written;
        const std::filesystem::path folder =
            std::filesystem::path(out) /
            Vexa::ResourceHandler::GetLevelResourceName(set.level.number, set.RecordVersion(written), set.level.prefix);
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / (set.RecordName(written) + ".txt");
        std::ofstream file(path);
        file << record->Encode();
        ASSERT_TRUE(file.good()) << "could not write " << path.string();
        kept.push_back(std::move(record));
    }
    EXPECT_EQ(written, set.count) << "too many styles fell off " << name;
}

INSTANTIATE_TEST_SUITE_P(Records, BuiltInRecordMaker, ::testing::ValuesIn(BuiltInRecordSets()), [](const auto& info) {
    return Vexa::ResourceHandler::GetLevelResourceName(info.param.level.number, info.param.level.version,
                                                       info.param.level.prefix);
});

} // namespace
} // namespace e2e

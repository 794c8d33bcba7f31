// The world-record check: its lines for one race, and a short run over a local backend that answers some levels
// with consistent, inconsistent and unreadable races.

#include "races/backend/ValidateWorldRecords.h"

#include "engine/scene/GameObject.h"
#include "engine/serial/Serial.h"
#include "races/records/GameRecord.h"
#include "tests/races/backend/BackendFixture.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace Vexa;
using backendtest::BackendWorld;
using backendtest::Envelope;

TEST(WorldRecordLines, StatusAndOutputFormats) {
    // 10.0 s of recording against a claimed 9.6 s: off by 0.4 s, not marked further.
    EXPECT_EQ(ValidateWorldRecords::StatusLine(3, 2, 9.6f, 10.0f),
              "Level ID: 3  Version: 2\tGameTime: 9.600\t\tRecordingTime: 10.000\tdiff: -0.400\t[NOT OK]\n");
    EXPECT_EQ(ValidateWorldRecords::OutputLine(3, 2, 9.6f, 10.0f), "3\t2\t9.600\t10.000\t-0.400\t[NOT OK] \n");
    EXPECT_EQ(ValidateWorldRecords::StatusLine(1, 1, 10.0f, 10.0f),
              "Level ID: 1  Version: 1\tGameTime: 10.000\t\tRecordingTime: 10.000\tdiff: +0.000\t[OK]\n");
    EXPECT_EQ(ValidateWorldRecords::OutputLine(1, 1, 12.0f, 10.0f), "1\t1\t12.000\t10.000\t2.000\t[NOT OK]\t!!! \n");
    EXPECT_EQ(ValidateWorldRecords::OutputLine(1, 1, 5.0f, 10.0f),
              "1\t1\t5.000\t10.000\t-5.000\t[NOT OK]\t!!!\tOMG \n");
}

/// The race text of a run of `samples` position samples taken every step, claiming `gameTime` seconds.
std::string RaceJson(int track, int version, float gameTime, int samples) {
    GameRecord record;
    record.gameTimeInSeconds = gameTime;
    record.positionRezolution = 1;
    record.positions.assign(static_cast<size_t>(samples), engine::Vector3(0.0f, 0.5f, 1.0f));
    record.angularVelocities = {{0.0f, 1.0f, 0.0f}}; // a record's lists are never empty
    record.groundNormals = {{0.0f, 1.0f, 0.0f}};
    BackendRace race;
    race.Track = track;
    race.TrackVersion = version;
    race.RaceData = record.Encode();
    return R"({"Race":)" + engine::Serial::ToJson(race) + "}";
}

TEST(WorldRecordCheck, AsksEveryLevelOnceAndWritesTheInconsistentRaces) {
    BackendWorld b;
    b.server.Answer("api/getfastestrace", [](const httplib::Request& req, httplib::Response& res) {
        const bool level1 = req.body.find(R"("Track":1,)") != std::string::npos;
        const bool version1 = req.body.find(R"("TrackVersion":1})") != std::string::npos;
        std::string body;
        if (level1 && version1) {
            body = Envelope(200, 1, 1, "g", "r", RaceJson(1, 1, 10.0f, 600)); // consistent
        } else if (level1) {
            body = Envelope(200, 1, 1, "g", "r", RaceJson(1, 2, 9.6f, 600)); // 0.4 s off
        } else if (version1) {
            body = "{ broken"; // never reaches the validator's callback
        } else {
            body = Envelope(200, 1, 0); // no race for this level
        }
        res.set_content(body, "application/json");
    });
    engine::GameObject* object = b.world.CreateObject("ValidateWorldRecords");
    auto* validator = object->AddComponent<ValidateWorldRecords>();
    validator->lastLevelID = 2;
    validator->lastLevelVersion = 2;

    ASSERT_TRUE(b.RunUntil([&] { return validator->finished; }));
    b.Settle(5);
    EXPECT_EQ(b.server.Count(), 4u);
    EXPECT_EQ(validator->backend->GetLoginData().PlayerName, ValidateWorldRecords::DEBUG_PLAYER_NAME);
    EXPECT_EQ(validator->status.rfind("\n\nSEE OUTPUT FILE: ", 0), 0u) << validator->status;
    // 600 float steps of 1/60 s come to a hair over 10 s, so this diff prints as -0.000.
    EXPECT_NE(validator->status.find("Version: 1\tGameTime: 10.000\t\tRecordingTime: 10.000\tdiff: -0.000\t[OK]"),
              std::string::npos)
        << validator->status;
    EXPECT_NE(validator->status.find("Version: 2\tGameTime: 9.600"), std::string::npos);

    const std::filesystem::path output = b.dataFolder / "Temp" / "world_records_test.txt";
    EXPECT_EQ(validator->OutputFilePath(), output.string());
    std::ifstream in(output, std::ios::binary);
    const std::string written(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(written, validator->outputHeader + "1\t2\t9.600\t10.000\t-0.400\t[NOT OK] \n");
}

} // namespace

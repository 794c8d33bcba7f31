/*
 * Checks when the recorder samples the ball and what a restart does to its record. The fixture
 * drives a ball whose z equals the physics step, so a sample's z tells in which step it was taken.
 * SetVexaTarget has to come before StartRecording; after that, sampling goes on until
 * PauseRecording, with a counter of its own that stands still during a pause.
 */
#include "races/records/GameRecorder.h"

#include "ball/VexaTarget.h"
#include "tests/races/records/RecordsFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::Vector3;

namespace {

class GameRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        target = f.Ball([](int step) { return Vector3(0.0f, 0.5f, static_cast<float>(step)); });
        f.recorder->SetVexaTarget(target);
    }
    Vexa::GameRecord& Record() { return *f.recorder->GetGameRecord(); }

    recordstest::RecordsFixture f;
    Vexa::VexaTarget* target = nullptr;
};

} // namespace

// Twelve steps are recorder steps 0 to 11: rate 5 samples at 0, 5 and 10, rate 20 at 0 alone.
TEST_F(GameRecorderTest, SamplesEachListAtItsRateInThePhysicsStep) {
    f.recorder->StartRecording();
    f.Step(12);
    f.recorder->PauseRecording();
    f.Step(10); // paused steps are neither sampled nor counted

    ASSERT_EQ(Record().positions.size(), 3u);
    EXPECT_EQ(Record().positions[0], Vector3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(Record().positions[1], Vector3(0.0f, 0.5f, 5.0f)); // the value the ball wrote in that very step
    EXPECT_EQ(Record().positions[2], Vector3(0.0f, 0.5f, 10.0f));
    EXPECT_EQ(Record().angularVelocities.size(), 1u);
    EXPECT_EQ(Record().groundNormals.size(), 1u);
    EXPECT_TRUE(f.recorder->HasRecording());
    EXPECT_EQ(f.recorder->currentFrame, 12);

    f.recorder->ContinueRecording();
    f.Step(9); // recorder steps 12..20: positions at 15 and 20, spin and normal at 20
    EXPECT_EQ(Record().positions.size(), 5u);
    EXPECT_EQ(Record().positions[3].z, 25.0f); // ball step 25 = recorder step 15 after the 10 paused steps
    EXPECT_EQ(Record().angularVelocities.size(), 2u);
    EXPECT_EQ(Record().groundNormals.size(), 2u);
}

// StartRecording is what begins a recording; continuing without one changes nothing.
TEST_F(GameRecorderTest, PauseAndContinueDoNothingWhileIdle) {
    f.recorder->ResetRecording();
    f.recorder->PauseRecording();
    f.recorder->ContinueRecording();
    f.Step(10);
    EXPECT_FALSE(f.recorder->IsRecording());
    EXPECT_FALSE(f.recorder->HasRecording());
    EXPECT_TRUE(Record().positions.empty());
}

TEST_F(GameRecorderTest, ANewStartEmptiesTheSameRecordAndReappliesTheRates) {
    f.recorder->StartRecording();
    f.Step(7);
    Vexa::GameRecord* earlier = f.recorder->GetGameRecord();
    earlier->sphereModel = Vexa::VexaSphereModels::Tolvin;
    earlier->gameTimeInSeconds = 8.0f;
    // Spoiled on purpose, together with the precision below, to show that a start puts both back.
    earlier->positionRezolution = 1;
    earlier->groundNormalPrecision = 0;

    f.recorder->StartRecording();
    // The record is reused, so a finished run must be copied or encoded before the next start
    // empties it.
    EXPECT_EQ(f.recorder->GetGameRecord(), earlier);
    EXPECT_TRUE(earlier->positions.empty());
    EXPECT_EQ(earlier->positionRezolution, 5);
    EXPECT_EQ(earlier->angularVelocityRezolution, 20);
    EXPECT_EQ(earlier->groundNormalPrecision, 3);
    // The mode fills model and time itself; a reset leaves them.
    EXPECT_EQ(earlier->sphereModel, Vexa::VexaSphereModels::Tolvin);
    EXPECT_FLOAT_EQ(earlier->gameTimeInSeconds, 8.0f);
    EXPECT_EQ(Vexa::GameRecorder::Init(), f.recorder); // one recorder per process
}

// A plain TEST, because the fixture class would set a target in SetUp.
TEST(GameRecorderSetup, StartingWithoutATargetIsAProgrammingError) {
    recordstest::RecordsFixture f;
    EXPECT_THROW(f.recorder->StartRecording(), std::logic_error);
}

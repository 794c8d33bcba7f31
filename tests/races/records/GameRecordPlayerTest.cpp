/*
 * Replays game records as ghosts and checks position, velocity, spin and events frame by frame.
 * Records come from the recorder, from straight lines built by hand or from randomly damaged text;
 * the player turns a loaded one into a VexaTarget, whose fields the tests read after stepping the
 * physics. Loading comes first, then StartPlaying, then the steps. The first step after a start
 * plays frame 0, so n steps end on frame n - 1, and the sample behind a frame is the frame divided
 * by the position rate.
 */
#include "races/records/GameRecordPlayer.h"

#include "ball/PhysicalGhost.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecorder.h"
#include "tests/races/records/RecordsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

using engine::Vector3;
using Vexa::GameRecord;
using Vexa::GameRecordPlayer;
using Vexa::VexaSphereModels;

namespace {

/// A record of n positions along +z (one unit a sample) at rate 5, spin and normals every 20 steps.
std::shared_ptr<GameRecord> Straight(int n) {
    auto record = std::make_shared<GameRecord>();
    record->positionRezolution = 5;
    record->angularVelocityRezolution = 20;
    record->groundNormalRezolution = 20;
    for (int i = 0; i < n; ++i) {
        record->positions.push_back({0.0f, 0.5f, static_cast<float>(i)});
    }
    // Rounds up so that the last started interval of 20 steps still gets a sample: 10 positions
    // cover 50 steps and give (50 + 19) / 20 = 3, for steps 0, 20 and 40.
    for (int i = 0; i < (n * 5 + 19) / 20; ++i) {
        record->angularVelocities.push_back({1.0f, 0.0f, 0.0f});
        record->groundNormals.push_back(Vector3::Up());
    }
    return record;
}

class GhostPlayerTest : public ::testing::Test {
protected:
    // Loads with the name and model the tests agree on. The last argument, false here, keeps the
    // ghost out of the race; a test that wants it in calls the player itself.
    Vexa::VexaTarget* Load(std::shared_ptr<GameRecord> record, bool finishReached = true, bool physical = false) {
        return f.player->LoadGameRecord(std::move(record), finishReached, VexaSphereModels::Tolvin, physical, "Ghost",
                                        false);
    }

    recordstest::RecordsFixture f;
};

} // namespace

// Rate 5 over 200 steps leaves 40 samples, the last taken at step 195, so the replay ends there
// and not at step 199.
TEST_F(GhostPlayerTest, AGhostReplaysARecordedRunThroughTheSamePositions) {
    // Record a curving run of 200 steps, store it as text and replay what the text gives back.
    const auto path = [](int step) {
        const float s = static_cast<float>(step);
        return Vector3(3.0f * std::sin(s * 0.05f), 0.5f + 0.01f * s, s * 0.2f);
    };
    Vexa::VexaTarget* ball = f.Ball(path);
    f.recorder->SetVexaTarget(ball);
    f.recorder->StartRecording();
    f.Step(200);
    f.recorder->PauseRecording();
    auto stored = std::make_shared<GameRecord>(f.recorder->GetGameRecord()->Encode());
    ASSERT_TRUE(stored->isValid());

    Vexa::VexaTarget* ghost = Load(stored, false); // no finish flight at the end: the ghost stays put
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->GetGameObject()->GetName(), "[Ghost][VexaTarget] Tolvin");
    EXPECT_EQ(ghost->position, path(0)); // placed at frame 0 on load
    f.player->StartPlaying();
    const float step = 1.0f / 60.0f;
    for (int frame = 0; frame < 195; ++frame) {
        f.Step(1);
        // Frame 7, for instance, lies between samples 1 and 2 at t = 2 / 5 = 0.4, so it is checked
        // against path(5) and path(10). The curve itself would be the wrong measure, since the
        // ghost moves in straight lines between samples.
        const int i = frame / 5;
        const float t = static_cast<float>(frame % 5) / 5.0f;
        const Vector3 expected = Vector3::LerpUnclamped(path(i * 5), path(i * 5 + 5), t);
        ASSERT_NEAR(ghost->position.x, expected.x, 2e-3f) << frame;
        ASSERT_NEAR(ghost->position.y, expected.y, 2e-3f) << frame;
        ASSERT_NEAR(ghost->position.z, expected.z, 2e-3f) << frame;
    }
    f.Step(1); // frame 195: the last sample, where the ghost stays
    EXPECT_NEAR(ghost->position.z, path(195).z, 2e-3f);
    // Velocity and heading come from the positions: (sample j - sample j-1) / (step x 5).
    const Vector3 v = (stored->positions[39] - stored->positions[38]) / (step * 5.0f);
    // Samples 38 and 39 are 1 unit apart in z and 5 / 60 s in time, which gives 12 units a second.
    EXPECT_NEAR(ghost->velocity.z, v.z, 1e-3f);
    EXPECT_NEAR(ghost->heading.Magnitude(), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(ghost->velocityHorizontalSqrMagnitude,
                    ghost->velocity.x * ghost->velocity.x + ghost->velocity.z * ghost->velocity.z);
    EXPECT_TRUE(f.player->IsFinishedPlaying());
}

// The end is counted as samples times rate, 100 x 5 = 500 steps, and not as the last sample's
// frame 495; 18 steps before it is frame 482.
TEST_F(GhostPlayerTest, WillFinishComesEighteenStepsBeforeTheEndAndTheFinishAnimationOnlyForAFinishedRun) {
    Vexa::VexaTarget* finisher = Load(Straight(100), true);
    Vexa::VexaTarget* quitter = Load(Straight(100), false);
    std::vector<std::pair<int, int>> willFinish; // (frame, record index)
    f.player->OnWillFinishPlaying.Add([&](int index) { willFinish.emplace_back(f.player->currentFrame, index); });
    int started = 0;
    f.player->OnStartedPlaying.Add([&] { ++started; });
    f.player->StartPlaying();

    f.Step(1);
    EXPECT_EQ(started, 1);
    f.Step(494); // frames 0..494
    // Comparing the whole list also proves that the event comes once for a record and in loading
    // order.
    EXPECT_EQ(willFinish, (std::vector<std::pair<int, int>>{{482, 0}, {482, 1}}));
    EXPECT_FALSE(f.player->IsFinishedPlaying());
    f.Step(1); // frame 495: 495 / 5 = 99, the last sample
    EXPECT_TRUE(f.player->IsFinishedPlaying());
    EXPECT_EQ(started, 1);
    const auto* finisherView = dynamic_cast<Vexa::VisualSphereGameController*>(finisher->visualSphereController.Get());
    const auto* quitterView = dynamic_cast<Vexa::VisualSphereGameController*>(quitter->visualSphereController.Get());
    ASSERT_TRUE(finisherView && quitterView);
    EXPECT_NE(finisherView->finishAnimator.Get(), nullptr);
    EXPECT_EQ(quitterView->finishAnimator.Get(), nullptr);
}

// The samples end at frame 9 x 5 = 45 for the first record and 29 x 5 = 145 for the second; 46 +
// 100 steps reach exactly frame 145.
TEST_F(GhostPlayerTest, FinishedOnlyWhenEveryRecordHasFinished) {
    EXPECT_TRUE(f.player->IsFinishedPlaying()); // none loaded
    Load(Straight(10));
    Load(Straight(30));
    f.player->StartPlaying();
    f.Step(46); // frames 0..45: the short one ended at 45
    EXPECT_FALSE(f.player->IsFinishedPlaying());
    EXPECT_TRUE(f.player->records[0].finishedPlaying);
    f.Step(100);
    EXPECT_TRUE(f.player->IsFinishedPlaying());
}

TEST_F(GhostPlayerTest, ARespawnJumpsAtTheStartOfItsIntervalAndTellsThePhysicalGhost) {
    auto record = Straight(4);
    // 40 units between samples 1 and 2 at rate 5: far beyond 30 m/s x 2 x (1/60 s) x 5 = 5 units.
    record->positions[2] = {0.0f, 0.5f, 41.0f};
    // Moved along with sample 2. Left at z = 3 it would lie 38 units back and count as a second
    // respawn.
    record->positions[3] = {0.0f, 0.5f, 42.0f};
    int respawns = 0;
    auto token = Vexa::PhysicalGhost::OnGhostRespawned.Add([&] { ++respawns; });
    Vexa::VexaTarget* ghost = Load(record, true, true);
    f.player->StartPlaying();
    f.Step(5); // frames 0..4: sliding from sample 0 to sample 1
    EXPECT_NEAR(ghost->position.z, 0.8f, 1e-5f);
    f.Step(1); // frame 5: the respawn interval starts at the later sample
    EXPECT_FLOAT_EQ(ghost->position.z, 41.0f);
    f.Step(4);
    EXPECT_FLOAT_EQ(ghost->position.z, 41.0f);
    f.Step(1); // frame 10: sliding again
    EXPECT_FLOAT_EQ(ghost->position.z, 41.0f);
    f.Step(1);
    EXPECT_NEAR(ghost->position.z, 41.2f, 1e-5f);
    EXPECT_EQ(respawns, 1);
    EXPECT_FLOAT_EQ(ghost->sqrDistanceFromPlayer, GameRecordPlayer::PHYSICAL_GHOST_SQR_DISTANCE);
    // The event belongs to the class and outlives this test, and the handler writes to a local
    // variable, so it must be taken off before the test returns.
    Vexa::PhysicalGhost::OnGhostRespawned.Remove(token);
}

// Spin needs a following sample, and the fifth, at frame 80, has none, so spin falls to zero there
// while the positions run on to frame 95.
TEST_F(GhostPlayerTest, SpinStopsAtItsLastIntervalWhileThePositionGoesOn) {
    auto record = Straight(20); // 100 frames; spin samples at 0, 20, 40, 60, 80
    Vexa::VexaTarget* ghost = Load(record);
    Vexa::VexaTarget* player = f.Ball([](int) { return Vector3(3.0f, 0.5f, 0.0f); });
    f.player->SetVexaTarget(player);
    f.player->StartPlaying();
    f.Step(80);
    EXPECT_EQ(ghost->angularVelocity, Vector3(1.0f, 0.0f, 0.0f));
    f.Step(1); // frame 80: last spin interval
    EXPECT_EQ(ghost->angularVelocity, Vector3::Zero());
    f.Step(5);
    EXPECT_NEAR(ghost->position.z, 17.0f, 1e-5f);
    // A ghost without a body reports its true squared distance from the player.
    EXPECT_NEAR(ghost->sqrDistanceFromPlayer, 9.0f + 17.0f * 17.0f, 1e-3f);
}

// The position is a share of record zero's length, 100 samples x 5 = 500 frames: 0.5 gives frame
// 250, and 2.0 is cut to the full 500.
TEST_F(GhostPlayerTest, ScrubbingSetsTheFrameFromRecordZero) {
    Load(Straight(100));
    EXPECT_FLOAT_EQ(GameRecordPlayer::Debug_GetPosition(), 0.0f); // not playing
    GameRecordPlayer::Debug_SetPosition(0.5f);
    EXPECT_EQ(f.player->currentFrame, 0);
    f.player->StartPlaying();
    GameRecordPlayer::Debug_SetPosition(0.5f);
    EXPECT_EQ(f.player->currentFrame, 250);
    EXPECT_FLOAT_EQ(GameRecordPlayer::Debug_GetPosition(), 0.5f);
    GameRecordPlayer::Debug_SetPosition(2.0f);
    EXPECT_EQ(f.player->currentFrame, 500);
}

TEST_F(GhostPlayerTest, UnplayableRecordsAreRefused) {
    engine::LogCapture log;
    auto empty = std::make_shared<GameRecord>();
    auto zeroRate = Straight(10);
    // The samples are fine here; a rate of zero alone makes the record unplayable, since frames
    // are divided by the rate to find the sample.
    zeroRate->positionRezolution = 0;
    auto invalid = std::make_shared<GameRecord>("not a record");
    for (const auto& record : {std::shared_ptr<GameRecord>(), invalid, empty, zeroRate}) {
        EXPECT_EQ(Load(record), nullptr);
    }
    EXPECT_EQ(f.player->recordsCount, 0);
    // Stopping with nothing loaded leaves the playing flag as it was.
    f.player->ContinuePlaying();
    f.player->StopPlaying();
    EXPECT_TRUE(f.player->IsPlaying());
}

// Follows a ghost through its life: hidden when loaded, shown by StartPlaying, hidden again by
// StopPlaying and destroyed by UnloadGameRecords.
TEST_F(GhostPlayerTest, StopHidesAndUnloadDestroysTheGhosts) {
    Vexa::VexaTarget* ghost =
        f.player->LoadGameRecord(Straight(10), true, VexaSphereModels::Tolvin, false, "Rival", true);
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->inRace);
    EXPECT_NE(ghost->inRaceView.Get(), nullptr);
    EXPECT_FALSE(ghost->GetGameObject()->ActiveSelf());
    f.player->StartPlaying();
    EXPECT_TRUE(ghost->GetGameObject()->ActiveSelf());
    f.Step(60);
    EXPECT_TRUE(ghost->inRaceFinished);
    f.player->StopPlaying();
    EXPECT_FALSE(ghost->GetGameObject()->ActiveSelf());
    // The Ref turns null when its object is destroyed, while the plain pointer would dangle and
    // must not be used after the unload.
    engine::Ref<Vexa::VexaTarget> ref = ghost;
    f.player->UnloadGameRecords();
    f.Step(1);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(f.player->recordsCount, 0);
    EXPECT_FALSE(f.player->IsPlaying());
}

TEST_F(GhostPlayerTest, MangledRecordTextsNeverBreakReadingOrReplay) {
    // Random edits of a good text: each either reads as invalid with empty lists or loads (or is refused) and
    // replays a few steps without harm.
    const std::string good = "1#1#1.25000#11.00000#12.346#5#3#0,500,17500|-1250,500,18000|9,9,9#20#3#3000,0,0#"
                             "20#3#0,1000,0";
    const std::string alphabet = "0123456789#|,-+. x";
    engine::LogCapture log;
    // A fixed seed makes mt19937 give the same texts on each run, so a failing text can be
    // reproduced.
    std::mt19937 random(11);
    int loaded = 0;
    for (int round = 0; round < 400; ++round) {
        std::string text = good;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = random() % text.size();
            switch (random() % 3) {
            case 0:
                text[at] = alphabet[random() % alphabet.size()];
                break;
            case 1:
                text.erase(at, 1);
                break;
            default:
                text.insert(at, text.substr(at, 1 + random() % 12));
                break;
            }
        }
        auto record = std::make_shared<GameRecord>(text);
        if (!record->isValid()) {
            EXPECT_TRUE(record->positions.empty() && record->angularVelocities.empty()) << text;
            continue;
        }
        EXPECT_TRUE(GameRecord(record->Encode()).isValid()) << text;
        // A valid text may still be refused here, for example when an edit has turned the position
        // rate into 0, so loads are counted and not demanded.
        if (f.player->LoadGameRecord(record, true, VexaSphereModels::Tolvin, false, std::nullopt, false)) {
            ++loaded;
        }
    }
    f.player->StartPlaying();
    f.Step(30);
    f.player->UnloadGameRecords();
    // Without this the test would pass even if no damaged text had ever reached the replay.
    EXPECT_GT(loaded, 0);
}

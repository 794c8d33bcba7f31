// The races composer as `vexa --developer --scene races-composer[-N]` starts it: the play-test controller plays
// the placed race segment, its recording panel records the run from start to finish and replays it as a ghost,
// and the composer joins the start segment and chosen segments into one course whose records replay as one
// ghost the camera follows.

#include "tests/e2e/PlayerSession.h"

#include "ball/CameraOperator.h"
#include "ball/GameCameraPoseProvider.h"
#include "ball/Gameplay.h"
#include "ball/VexaTarget.h"
#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/PlayTestController.h"
#include "devtools/playtest/RacesComposer.h"
#include "devtools/playtest/SaveRecordPanel.h"
#include "devtools/playtest/StateDebugGame.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "level/CompositeLevel.h"
#include "level/Level.h"
#include "races/records/CompositeGameRecord.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordPlayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace e2e {

namespace {

class RacesComposerSession : public PlayerSession {
protected:
    void StartComposer(const std::string& scene) {
        LaunchScene(scene);
        controller = Vexa::DebugController::Find();
        ASSERT_NE(controller, nullptr);
        engine::GameObject* object = engine::GameObject::Find(Vexa::DebugRacesComposer::OBJECT_NAME);
        ASSERT_NE(object, nullptr);
        composer = object->GetComponent<Vexa::DebugRacesComposer>();
        ASSERT_NE(composer, nullptr);
        levelSource = [this] { return state != nullptr ? state->CurrentLevel() : nullptr; };
        steerFrom = {0.5f, 0.3f};
        ASSERT_TRUE(Until([&] { return controller->currentState == "Vexa.StateDebugGame"; }, 5.0f))
            << "still in " << controller->currentState;
        state = dynamic_cast<Vexa::StateDebugGame*>(controller->stateMachine->CurrentState());
        ASSERT_NE(state, nullptr);
        ASSERT_TRUE(Until([&] { return state->levelLoads > 0; }, 5.0f)) << "the segment did not load";
        Frames(2);
    }

    /// Rolls the ball from the start to the finish of the placed segment; the run is then ready to replay.
    void RecordRun() {
        Vexa::VexaTarget* player = Ball()->GetVexaTarget();
        ASSERT_TRUE(SteerUntil([&] { return state->runGameRecord != nullptr && !state->runInProgress; }, 90.0f))
            << "the ball did not reach the finish; it is at " << player->position.z;
        Release();
        ASSERT_FALSE(state->runGameRecord->positions.empty());
    }

    Vexa::GameRecordPlayer& Ghosts() const { return *controller->shared->gameRecordPlayer.Get(); }

    Vexa::DebugController* controller = nullptr;
    Vexa::StateDebugGame* state = nullptr;
    Vexa::DebugRacesComposer* composer = nullptr;
};

} // namespace

TEST(RacesComposerScenes, NamesPlaceTheStartOrARaceSegment) {
    const struct {
        const char* name;
        int id;
        const char* prefix;
    } cases[] = {{"races-composer", 1, "races0"},
                 {"races-composer-4", 4, "races"},
                 {"races-composer-35", 35, "races"},
                 {"races-composer-0", 0, ""},
                 {"races-composer-x", 0, ""},
                 {"races-composer-", 0, ""},
                 {"playtest", 0, ""}};
    for (const auto& c : cases) {
        const auto [id, prefix] = Vexa::RacesComposerSceneSegment(c.name);
        EXPECT_EQ(id, c.id) << c.name;
        EXPECT_EQ(prefix, c.prefix) << c.name;
        EXPECT_EQ(Vexa::IsRacesComposerScene(c.name), c.id > 0) << c.name;
    }
}

// The start segment is rolled from start to finish; the recording panel's Play replays the run as one ghost the
// camera follows, and the run is kept as the segment's record 1.
TEST_F(RacesComposerSession, ARunOnThePlacedSegmentIsRecordedReplayedAndKept) {
    StartComposer("races-composer");
    Vexa::Level* placed = state->CurrentLevel();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->prefix, "races0");
    EXPECT_FALSE(composer->KeepRun(1)); // nothing recorded yet
    RecordRun();
    EXPECT_GT(state->runGameRecord->gameTimeInSeconds, 1.0f);

    Vexa::SaveRecordPanel* recording = controller->playtestUI->saveRecordPanel.Get();
    ASSERT_NE(recording, nullptr);
    ASSERT_TRUE(recording->buttonPlay->GetGameObject()->ActiveInHierarchy());
    recording->buttonPlay->onClick.Invoke();
    Frames(1);
    ASSERT_EQ(Ghosts().records.size(), 1u);
    EXPECT_TRUE(Ghosts().IsPlaying());

    EXPECT_FALSE(composer->KeepRun(0));
    ASSERT_TRUE(composer->KeepRun(1));
    const auto kept = composer->FindRecord(1, 1, "races0", "1");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->positions.size(), state->runGameRecord->positions.size());
    EXPECT_EQ(composer->FindRecord(1, 1, "races0", "2"), nullptr);
}

// A race joined the way the mode joins it: the start segment then race segment 4. With a record missing the course
// stands with no ghost; with both records the joined run plays as one ghost the camera follows, and a restart
// brings the placed segment back.
TEST_F(RacesComposerSession, AJoinedRaceReplaysItsSegmentRecordsAsOneGhost) {
    StartComposer("races-composer-4");
    RecordRun();
    ASSERT_TRUE(composer->KeepRun(1));
    const auto run = std::make_shared<Vexa::GameRecord>(state->runGameRecord->Encode());

    composer->StartPlayback({4}, {1});
    Frames(10); // the course loads over a few frames
    Vexa::CompositeLevel* course = composer->playbackLevel.Get();
    ASSERT_NE(course, nullptr);
    ASSERT_EQ(course->levels.size(), 2u);
    EXPECT_EQ(course->levels[0]->prefix, "races0");
    EXPECT_EQ(course->levels[1]->prefix, "races");
    EXPECT_EQ(course->levels[1]->id, 4);
    EXPECT_FALSE(state->CurrentLevel()->GetGameObject()->ActiveSelf()); // the placed segment is hidden
    EXPECT_FALSE(composer->playbackGhost);                              // the start segment has no record 1 yet
    EXPECT_TRUE(Ghosts().records.empty());

    // The start's record 1, then the same playback: one ghost over both segments.
    composer->KeepRecord(1, 1, "races0", 1, *run);
    composer->StartPlayback({4, 9}, {1}); // a level without a recording is built but not replayed
    ASSERT_TRUE(Until([&] { return static_cast<bool>(composer->playbackGhost); }, 5.0f));
    course = composer->playbackLevel.Get();
    EXPECT_EQ(course->levels.size(), 3u);
    ASSERT_EQ(Ghosts().records.size(), 1u);
    auto* joined = dynamic_cast<Vexa::CompositeGameRecord*>(Ghosts().records[0].gameRecord.get());
    ASSERT_NE(joined, nullptr);
    ASSERT_EQ(joined->gameRecords.size(), 2u);
    EXPECT_EQ(joined->levels[0].Get(), course->levels[0]);
    EXPECT_EQ(joined->levels[1].Get(), course->levels[1]);
    EXPECT_GE(joined->positions.size(), 2 * run->positions.size() - 2);
    EXPECT_TRUE(Ghosts().IsPlaying());
    // The camera's chase follows the ghost.
    EXPECT_EQ(Ball()->GetCameraOperator()->gameCameraPoseProvider->vexaTarget.Get(), composer->playbackGhost.Get());
    const engine::Vector3 from = composer->playbackGhost->position;
    Seconds(2.0f);
    EXPECT_GT((composer->playbackGhost->position - from).Magnitude(), 1.0f); // the ghost rolls along

    composer->Restart();
    Frames(2);
    EXPECT_FALSE(composer->playbackLevel);
    EXPECT_TRUE(Ghosts().records.empty());
    EXPECT_TRUE(state->CurrentLevel()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Ball()->isActivated);
}

} // namespace e2e

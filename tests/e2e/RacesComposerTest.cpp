// The races composer as `vexa-dev --developer --scene races-composer[-N]` starts it: its own controller loads and plays
// the placed race segment; its panel shows the run recorded from the segment's start to its finish, replays it as a
// ghost and saves it; a start point inside the segment puts the ball on it; and the playback composer's rows,
// remembered across launches, join the segments' built-in records into one ghost over a race built as the races
// mode builds it.

#include "tests/e2e/PlayerSession.h"

#include "ball/CameraOperator.h"
#include "ball/GameCameraPoseProvider.h"
#include "ball/Gameplay.h"
#include "ball/VexaTarget.h"
#include "core/SharedData.h"
#include "core/UserPrefs.h"
#include "core/utils/GameTimer.h"
#include "devtools/playtest/DebugRacesController.h"
#include "devtools/playtest/DebugRacesUI.h"
#include "devtools/playtest/RacesComposer.h"
#include "devtools/playtest/StateDebugRaces.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "level/CompositeLevel.h"
#include "level/Level.h"
#include "level/Spawnpoints.h"
#include "races/records/CompositeGameRecord.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace e2e {

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

std::string Caption(const engine::Ref<engine::Button>& button) {
    return button->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>()->GetText();
}

bool Shown(engine::GameObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}

bool InErrorColours(const engine::Ref<engine::InputField>& field) {
    return field->GetColors().normalColor == Vexa::DebugRaceSegment::ErrorColors().normalColor;
}

class RacesComposerSession : public PlayerSession {
protected:
    void StartComposer(const std::string& scene) {
        LaunchScene(scene);
        controller = Vexa::DebugRacesController::instance.Get();
        ASSERT_NE(controller, nullptr);
        levelSource = [this] { return state != nullptr ? state->CurrentLevel() : nullptr; };
        steerFrom = {0.5f, 0.3f};
        ASSERT_TRUE(Until([&] { return controller->currentState == "Vexa.StateDebugRacesGame"; }, 5.0f))
            << "still in " << controller->currentState;
        state = dynamic_cast<Vexa::StateDebugRacesGame*>(controller->stateMachine->CurrentState());
        ASSERT_NE(state, nullptr);
        ASSERT_TRUE(Until([&] { return state->levelLoads > 0; }, 5.0f)) << "the segment did not load";
        panel = Vexa::DebugRacesUI::instance.Get();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->GetGameObject()->GetName(), "DebugRacesUI");
        Frames(2);
    }

    Vexa::GameRecorder& Recorder() const { return *controller->shared->gameRecorder.Get(); }
    Vexa::GameRecordPlayer& Ghosts() const { return *controller->shared->gameRecordPlayer.Get(); }

    /// Rolls the ball from the start to the finish of the placed segment; the record is then ready.
    void RecordRun() {
        ASSERT_TRUE(SteerUntil([&] { return Recorder().IsRecording(); }, 20.0f)) << "the start did not record";
        Frames(1);
        EXPECT_EQ(panel->recordingPanelRecStatus->GetText(), "RECORDING");
        EXPECT_FALSE(Shown(panel->recordingPanelButtonPlay->GetGameObject()));
        EXPECT_FALSE(Shown(panel->recordingPanelButtonSave->GetGameObject()));
        Vexa::VexaTarget* player = Ball()->GetVexaTarget();
        ASSERT_TRUE(SteerUntil([&] { return !Recorder().IsRecording() && !state->runInProgress; }, 90.0f))
            << "the ball did not reach the finish; it is at " << player->position.z;
        Release();
        Frames(1);
        ASSERT_FALSE(Recorder().GetGameRecord()->positions.empty());
    }

    /// Opens the playback composer and reads its rows' texts.
    Rows OpenComposer() {
        panel->OnButtonPlayback();
        Frames(1);
        Rows rows;
        for (Vexa::DebugRaceSegment* row : panel->GetDebugRaceSegments()) {
            rows.emplace_back(row->inputLevel->GetText(), row->inputRecording->GetText());
        }
        return rows;
    }

    void AddRow(const std::string& level, const std::string& recording) {
        panel->pbAdd->onClick.Invoke();
        Vexa::DebugRaceSegment* row = panel->GetDebugRaceSegments().back();
        row->inputLevel->SetText(level);
        row->inputRecording->SetText(recording);
    }

    Vexa::DebugRacesController* controller = nullptr;
    Vexa::StateDebugRacesGame* state = nullptr;
    Vexa::DebugRacesUI* panel = nullptr;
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

TEST(RacesComposerPanel, AFieldReadsAsAWholeNumberOrNot) {
    const struct {
        const char* text;
        std::optional<int> number;
    } cases[] = {{"4", 4},
                 {" 12 ", 12},
                 {"-3", -3},
                 {"+7", 7},
                 {"", std::nullopt},
                 {"x", std::nullopt},
                 {"4x", std::nullopt},
                 {"4.5", std::nullopt},
                 {"+-1", std::nullopt},
                 {"99999999999", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(Vexa::DebugRaceSegment::ReadNumber(c.text), c.number) << '"' << c.text << '"';
    }
}

// The start segment is rolled from its start to its finish: the panel follows the recorder (nothing, RECORDING
// without buttons, RECORD READY with Play and Save); Save locks itself; Play replays the run as a ghost the camera
// follows and pauses it on a second press; a restart clears the record and the next one can be saved again.
TEST_F(RacesComposerSession, ARunIsRecordedReplayedAndSavedFromThePanel) {
    StartComposer("races-composer");
    Vexa::Level* placed = state->CurrentLevel();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->prefix, "races0");
    EXPECT_EQ(Vexa::StateDebugRacesGame::recodingCustomVersion, -1);
    EXPECT_FALSE(Shown(panel->recordingPanel.Get()));
    EXPECT_TRUE(Shown(panel->existingRecordsPanel.Get()));
    // The run-time spawnpoints at the segment's start and finish.
    EXPECT_GE(placed->GetNumberOfSpawnPoints_Debug(), 2);

    RecordRun();
    EXPECT_EQ(panel->recordingPanelRecStatus->GetText(), "RECORD READY");
    EXPECT_NE(panel->recordingPanelRecDetails->GetText().find(
                  "record size: " + std::to_string(Recorder().GetGameRecord()->positions.size())),
              std::string::npos);
    ASSERT_TRUE(Shown(panel->recordingPanelButtonPlay->GetGameObject()));
    ASSERT_TRUE(Shown(panel->recordingPanelButtonSave->GetGameObject()));
    EXPECT_EQ(Caption(panel->recordingPanelButtonSave), "SAVE");
    const float runTime = panel->runTimer->GetTime(3);
    EXPECT_GT(runTime, 1.0f);

    panel->recordingPanelButtonSave->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(panel->isRecordingSaved);
    EXPECT_EQ(Caption(panel->recordingPanelButtonSave), "SAVED!");
    EXPECT_FALSE(panel->recordingPanelButtonSave->GetInteractable());
    EXPECT_EQ(Recorder().GetGameRecord()->sphereModel, Vexa::VexaSphereModels::Tolvin);

    panel->recordingPanelButtonPlay->onClick.Invoke();
    Frames(2);
    ASSERT_EQ(Ghosts().records.size(), 1u);
    EXPECT_TRUE(Ghosts().IsPlaying());
    EXPECT_EQ(Caption(panel->recordingPanelButtonPlay), "STOP");
    EXPECT_EQ(Ball()->GetCameraOperator()->gameCameraPoseProvider->vexaTarget.Get(), state->playbackGhost.Get());
    EXPECT_NEAR(Ghosts().records[0].gameRecord->gameTimeInSeconds, runTime, 0.05f);
    panel->recordingPanelButtonPlay->onClick.Invoke();
    EXPECT_FALSE(Ghosts().IsPlaying());
    EXPECT_EQ(Caption(panel->recordingPanelButtonPlay), "REPLAY");
    // Again: the record plays from its beginning, to its end.
    panel->recordingPanelButtonPlay->onClick.Invoke();
    EXPECT_EQ(Ghosts().currentFrame, 0);
    ASSERT_TRUE(Until([&] { return Caption(panel->recordingPanelButtonPlay) == "REPLAY"; }, runTime + 5.0f));

    panel->OnButtonRestart();
    Frames(2);
    EXPECT_FALSE(panel->isRecordingSaved);
    EXPECT_TRUE(Ghosts().records.empty());
    EXPECT_FALSE(Shown(panel->recordingPanel.Get()));
    EXPECT_TRUE(Ball()->isActivated);
    RecordRun();
    EXPECT_EQ(Caption(panel->recordingPanelButtonSave), "SAVE");
    EXPECT_TRUE(panel->recordingPanelButtonSave->GetInteractable());
}

// A start point placed in the segment: passing it numbers the record by its index, puts the ball on it and takes
// the segment's first spawnpoint out of the way.
TEST_F(RacesComposerSession, AStartPointPutsTheBallOnItAndNumbersTheRecord) {
    StartComposer("races-composer-4");
    Vexa::Level* placed = state->CurrentLevel();
    const Vexa::OrientedPoint start = placed->GetPointStart(engine::Space::World);
    Vexa::DebugRacesStartPoint* point = Vexa::DebugRacesStartPoint::Create(
        placed->GetGameObject(), 3, placed->GetTransform()->InverseTransformPoint(start.TransformPoint({0, 0, 4})));
    EXPECT_TRUE(Vexa::DebugRacesStartPoint::IsActive);
    engine::Vector3 respawnedAt;
    Ball()->OnSphereRespawned.Add([&] { respawnedAt = Ball()->GetVexaTarget()->position; });
    ASSERT_TRUE(SteerUntil([&] { return Vexa::StateDebugRacesGame::recodingCustomVersion == 3; }, 20.0f));
    Release();
    EXPECT_LT(engine::Vector3::Distance(respawnedAt, point->GetTransform()->GetPosition()), 1.0f);
    Vexa::Spawnpoint* first = placed->spawnpoints.front();
    EXPECT_TRUE(first->isActivated);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
}

// Rows remembered across a launch: with remember on, back stores "4;9" and "2;1" and the next launch's composer
// opens with both rows; a level that does not read is coloured and left out; stored texts with a gap skip it.
TEST_F(RacesComposerSession, TheComposerRowsAreRememberedAcrossALaunch) {
    StartComposer("races-composer");
    EXPECT_TRUE(OpenComposer().empty());
    panel->pbRememberToggle->SetIsOn(true); // stored at once
    EXPECT_TRUE(Vexa::UserPrefs::GetBool(Vexa::DebugRacesUI::KEY_REMEMBER));
    AddRow("4", "2");
    AddRow("x", "3");
    AddRow("9", "1");
    const auto rows = panel->GetDebugRaceSegments();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(InErrorColours(rows[1]->inputLevel));
    EXPECT_FALSE(InErrorColours(rows[1]->inputRecording));
    EXPECT_FALSE(InErrorColours(rows[0]->inputLevel));
    panel->OnButtonPBBack();
    EXPECT_FALSE(Shown(panel->pbPanel.Get()));
    EXPECT_EQ(panel->pbLevels, (std::vector<int>{4, 9}));
    EXPECT_EQ(panel->pbRecrodings, (std::vector<int>{2, 3, 1}));
    rows[1]->buttonRemove->onClick.Invoke();
    panel->OnButtonPBBack();
    EXPECT_EQ(Vexa::UserPrefs::GetString(Vexa::DebugRacesUI::KEY_LEVELS), "4;9");
    EXPECT_EQ(Vexa::UserPrefs::GetString(Vexa::DebugRacesUI::KEY_RECORDINGS), "2;1");

    Quit();
    StartComposer("races-composer");
    EXPECT_EQ(OpenComposer(), (Rows{{"4", "2"}, {"9", "1"}}));
    EXPECT_TRUE(panel->pbRememberToggle->GetIsOn());

    const struct {
        const char* levels;
        const char* recordings;
        Rows rows;
    } stored[] = {{"4;;9", "2;5;1", {{"4", "2"}, {"9", "1"}}},
                  {"4;9", "2", {{"4", "2"}}},
                  {"", "", {}},
                  {"7;x", "1;2", {{"7", "1"}, {"x", "2"}}}};
    for (const auto& s : stored) {
        Vexa::UserPrefs::SetString(Vexa::DebugRacesUI::KEY_LEVELS, s.levels);
        Vexa::UserPrefs::SetString(Vexa::DebugRacesUI::KEY_RECORDINGS, s.recordings);
        EXPECT_EQ(OpenComposer(), s.rows) << s.levels << " / " << s.recordings;
    }
    EXPECT_TRUE(InErrorColours(panel->GetDebugRaceSegments()[1]->inputLevel));

    // Remember off: the keys are stored empty, and the rows stay in the list without a reload.
    panel->pbRememberToggle->SetIsOn(false);
    panel->OnButtonPBBack();
    EXPECT_EQ(Vexa::UserPrefs::GetString(Vexa::DebugRacesUI::KEY_LEVELS), "");
    EXPECT_EQ(Vexa::UserPrefs::GetString(Vexa::DebugRacesUI::KEY_RECORDINGS), "");
    EXPECT_EQ(OpenComposer(), (Rows{{"7", "1"}, {"x", "2"}}));
}

// A race joined the way the mode joins it, from the composer's rows: the start segment then race segments 4 and 9.
// Their built-in records play as one ghost the camera follows, to the race's end; with a record missing the course
// stands with no ghost; a restart brings the placed segment back.
TEST_F(RacesComposerSession, ARaceOfRowsReplaysTheSegmentsBuiltInRecordsAsOneGhost) {
    StartComposer("races-composer-4");
    OpenComposer();
    AddRow("4", "99"); // no such record
    panel->pbPlayback->onClick.Invoke();
    EXPECT_FALSE(Shown(panel->pbPanel.Get()));
    Frames(10); // the course loads over a few frames
    Vexa::CompositeLevel* course = state->playbackLevel.Get();
    ASSERT_NE(course, nullptr);
    ASSERT_EQ(course->levels.size(), 2u);
    EXPECT_EQ(course->levels[0]->prefix, "races0");
    EXPECT_EQ(course->levels[1]->prefix, "races");
    EXPECT_EQ(course->levels[1]->id, 4);
    EXPECT_FALSE(state->CurrentLevel()->GetGameObject()->ActiveSelf()); // the placed segment is hidden
    EXPECT_FALSE(state->playbackGhost);
    EXPECT_TRUE(Ghosts().records.empty());
    EXPECT_FALSE(Ball()->isActivated);

    OpenComposer();
    panel->GetDebugRaceSegments()[0]->inputRecording->SetText("1");
    AddRow("9", "1");
    AddRow("12", ""); // a segment without a recording is built but not replayed
    panel->pbPlayback->onClick.Invoke();
    EXPECT_EQ(state->playbackLevels, (std::vector<int>{4, 9, 12}));
    EXPECT_EQ(state->playbackRecordings, (std::vector<int>{1, 1}));
    ASSERT_TRUE(Until([&] { return static_cast<bool>(state->playbackGhost); }, 5.0f));
    course = state->playbackLevel.Get();
    ASSERT_EQ(course->levels.size(), 4u);
    ASSERT_EQ(Ghosts().records.size(), 1u);
    auto* joined = dynamic_cast<Vexa::CompositeGameRecord*>(Ghosts().records[0].gameRecord.get());
    ASSERT_NE(joined, nullptr);
    ASSERT_EQ(joined->gameRecords.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(joined->levels[i].Get(), course->levels[i]);
    }
    EXPECT_EQ(Ball()->GetCameraOperator()->gameCameraPoseProvider->vexaTarget.Get(), state->playbackGhost.Get());
    // The joined record, placed part by part on the course, ends at the finish of segment 9, the last one
    // replayed; the ghost rides it there (and on into its finish roll).
    Vexa::VexaTarget* ghost = state->playbackGhost.Get();
    const Vexa::OrientedPoint end = course->levels[2]->GetPointFinish(engine::Space::World);
    const engine::Vector3 lastSample = end.InverseTransformPoint(joined->positions.back());
    EXPECT_LT(std::hypot(lastSample.x, lastSample.z), 3.0f);
    const float seconds = static_cast<float>(joined->positions.size() * joined->positionRezolution) / 60.0f;
    ASSERT_TRUE(Until([&] { return Ghosts().IsFinishedPlaying(); }, seconds + 5.0f));
    const engine::Vector3 reached = end.InverseTransformPoint(ghost->position);
    EXPECT_GT(reached.z, -3.0f) << "the ghost stops short of segment 9's finish";
    EXPECT_LT(std::abs(reached.x), 3.5f) << "the ghost left the track";

    panel->OnButtonRestart();
    Frames(2);
    EXPECT_FALSE(state->playbackLevel);
    EXPECT_TRUE(Ghosts().records.empty());
    EXPECT_TRUE(state->CurrentLevel()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Ball()->isActivated);
}

} // namespace e2e

// The play-test mode as `vexa-dev --developer --scene playtest` starts it: its own loading brings up the ball, the
// panel, the respawner, the recorder and the backend client one step per frame, then its game state plays career
// level 1 with every kind of opponent: seven ghost followers ahead of the ball, four machine-learned agents on a
// grid behind it, and the level's built-in recorded runs from the first push. The run is recorded and replayed.
// A race stored on the backend is replayed by its number. The controller, panel and respawner are copies of their
// templates.

#include "tests/e2e/PlayerSession.h"

#include "ball/Gameplay.h"
#include "ball/PhysicalOpponent.h"
#include "ball/SoundController.h"
#include "ball/VexaTarget.h"
#include "core/utils/GameTimer.h"
#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/DebugRespawner.h"
#include "devtools/playtest/PlaytestPrefabs.h"
#include "devtools/playtest/MediatorPVP3.h"
#include "devtools/playtest/MediatorPlayARace.h"
#include "devtools/playtest/PlayRecordPanel.h"
#include "devtools/playtest/PlayTestController.h"
#include "devtools/playtest/PlaytestScene.h"
#include "devtools/playtest/SaveRecordPanel.h"
#include "devtools/playtest/StateDebugGame.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ball/OpponentIcon.h"
#include "ball/PhysicalOpponent.h"
#include "core/GameConfig.h"
#include "level/Level.h"
#include "level/PrefabLibrary.h"
#include "level/ResourceHandler.h"
#include "level/Powerups.h"
#include "races/backend/BackendConfig.h"
#include "races/backend/BackendCredentials.h"
#include "races/ml/VXMLEnvironmentModel.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordPlayer.h"

#include "tests/devtools/LocalHttpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

namespace e2e {

namespace {

class PlaytestSession : public PlayerSession {
protected:
    /// Starts the play-test scene; settings lets a test change the controller before its first frame.
    void StartPlaytest(const std::string& scene = "playtest",
                       const std::function<void(Vexa::DebugController&)>& settings = {}) {
        LaunchScene(scene);
        if (engine::GameObject* autoplay = engine::GameObject::Find(Vexa::PLAYTEST_AUTOPLAY_OBJECT)) {
            engine::Object::DestroyImmediate(autoplay); // this test's player steers
        }
        controller = Vexa::DebugController::Find();
        ASSERT_NE(controller, nullptr);
        if (settings) {
            settings(*controller);
        }
        levelSource = [this] { return state != nullptr ? state->CurrentLevel() : nullptr; };
        steerFrom = {0.5f, 0.3f}; // below the recording panel in the middle
        ASSERT_TRUE(Until([&] { return controller->currentState == "Vexa.StateDebugGame"; }, 5.0f))
            << "still in " << controller->currentState;
        state = dynamic_cast<Vexa::StateDebugGame*>(controller->stateMachine->CurrentState());
        ASSERT_NE(state, nullptr);
        ASSERT_TRUE(Until([&] { return state->levelLoads > 0; }, 5.0f)) << "the level did not load";
        Frames(2); // the ball lands on its spawn
    }

    Vexa::PlayTestController& Panel() const { return *controller->shared->playtestUI.Get(); }

    /// Presses a panel button that is on screen (its click handlers run as a tap would run them).
    void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetGameObject()->ActiveInHierarchy()) << button->GetGameObject()->GetName();
        button->onClick.Invoke();
        Frames(1);
    }

    Vexa::DebugController* controller = nullptr;
    Vexa::StateDebugGame* state = nullptr;
};

} // namespace

TEST_F(PlaytestSession, LoadingRunsItsTenStepsOneAFrameThenTheGameState) {
    LaunchScene("playtest");
    controller = Vexa::DebugController::Find();
    ASSERT_NE(controller, nullptr);
    int frames = 0;
    while (controller->currentState != "Vexa.StateDebugGame" && frames < 60) {
        Frames(1);
        ++frames;
    }
    // Ten steps, the gameplay step waiting a frame or more for the rig, then the change one frame later.
    EXPECT_GE(frames, 11);
    EXPECT_LT(frames, 30);
    EXPECT_NE(controller->gameplay.Get(), nullptr);
    EXPECT_NE(controller->soundController.Get(), nullptr);
    EXPECT_NE(controller->shared->playtestUI.Get(), nullptr);
    EXPECT_NE(controller->respawner.Get(), nullptr);
    EXPECT_NE(controller->shared->gameRecorder.Get(), nullptr);
    EXPECT_NE(controller->shared->gameRecordPlayer.Get(), nullptr);
    EXPECT_NE(controller->shared->backend.Get(), nullptr);
    EXPECT_NE(controller->shared->mediatorManager, nullptr);
}

// The controller, the panel and the respawner are copies of their templates, found by the resource handler's
// loaders: each template is built once, and each copy is named and placed as the loader places it.
TEST_F(PlaytestSession, TheControllerPanelAndRespawnerComeFromTheirTemplates) {
    const std::vector<const char*> paths = {Vexa::ResourceHandler::DEBUG_CONTROLLER_PATH,
                                            Vexa::ResourceHandler::PLAYTEST_UI_PATH,
                                            Vexa::ResourceHandler::DEBUG_RESPAWNER_PATH};
    std::map<std::string, int> builds;
    struct Restore {
        std::vector<const char*> paths;
        ~Restore() {
            for (const char* path : paths) {
                Vexa::PrefabLibrary::Unregister(path);
            }
            Vexa::PlaytestPrefabs::Register();
        }
    } restore{paths};
    // Wrap the shipped builders: the real template, built as the loaders ask for it.
    const auto counted = [&](const char* path) {
        return [path, &builds](engine::GameObject& root) {
            ++builds[path];
            if (std::string(path) == Vexa::ResourceHandler::PLAYTEST_UI_PATH) {
                Vexa::PlayTestController::BuildPanel(root);
            } else if (std::string(path) == Vexa::ResourceHandler::DEBUG_RESPAWNER_PATH) {
                Vexa::DebugRespawner::BuildPanel(root);
            } else {
                Vexa::PlaytestPrefabs::BuildDebugController(root);
            }
        };
    };
    for (const char* path : paths) {
        Vexa::PrefabLibrary::Register(path, counted(path));
    }
    engine::LogCapture log;
    LaunchScene("playtest");
    controller = Vexa::DebugController::Find();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(Until([&] { return controller->currentState == "Vexa.StateDebugGame"; }, 5.0f));
    for (const char* path : paths) {
        EXPECT_EQ(builds[path], 1) << path;
    }
    EXPECT_EQ(controller->GetGameObject()->GetName(), "DebugController");
    EXPECT_TRUE(controller->GetGameObject()->ActiveSelf());
    Vexa::PlayTestController* panel = controller->shared->playtestUI.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetGameObject(), engine::GameObject::Find("PlayTestUI"));
    Vexa::DebugRespawner* respawner = controller->respawner.Get();
    ASSERT_NE(respawner, nullptr);
    EXPECT_EQ(respawner->GetGameObject()->GetName(), "DEBUG Respawner");
    EXPECT_EQ(respawner->GetGameObject()->GetTransform()->GetSiblingIndex(), 0) << "first among the root objects";
    EXPECT_FALSE(log.Contains("NOT FOUND"));
}

TEST_F(PlaytestSession, ACareerLevelWithEveryKindOfOpponentIsRecordedAndReplayed) {
    StartPlaytest();
    Vexa::Gameplay* ball = Ball();
    ASSERT_NE(ball, nullptr);
    Vexa::VexaTarget* player = ball->GetVexaTarget();
    const Vexa::OrientedPoint spawn = state->PlayerSpawnPose();
    EXPECT_LT((player->position - spawn.position).Magnitude(), 0.5f);

    // Seven ghost followers, active, five metres ahead of the start.
    ASSERT_EQ(state->vexaTargetOpponentGhosts.size(), 7u);
    for (const auto& ghost : state->vexaTargetOpponentGhosts) {
        ASSERT_TRUE(ghost);
        EXPECT_TRUE(ghost->physicalOpponent->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(ghost->playerName.empty());
        EXPECT_GT(ghost->spawnPoint.position.z, spawn.position.z + 2.0f);
    }
    // Four agents on the grid behind the ball, each with a view carrying its name.
    Vexa::VXMLEnvironmentModel* model = state->model.Get();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->followAgentVexaTargets.size(), 4u);
    ASSERT_EQ(state->mlAgentsStartLocations.size(), 4u);
    for (const auto& [agent, start] : state->mlAgentsStartLocations) {
        ASSERT_TRUE(agent);
        EXPECT_LT(spawn.InverseTransformPoint(start.position).z, -1.0f) << agent->playerName;
        EXPECT_TRUE(agent->inRaceView);
    }

    // The first push starts the run: the timer, a recording, the built-in recorded opponents, the agents.
    ASSERT_TRUE(SteerUntil([&] { return state->runInProgress && Panel().runTimer->GetTime(3) > 0.0f; }, 5.0f));
    Frames(2);
    EXPECT_TRUE(state->recordingInProgress);
    Vexa::GameRecordPlayer* ghosts = controller->shared->gameRecordPlayer.Get();
    // The level's three built-in runs; the attempts at 4, 5 and 6 miss and end the search.
    EXPECT_EQ(state->recordedOpponents.size(), 3u);
    EXPECT_EQ(ghosts->recordsCount, static_cast<int>(state->recordedOpponents.size()));
    EXPECT_TRUE(ghosts->IsPlaying());
    const float agentStartZ = state->mlAgentsStartLocations[0].first->position.z;
    ASSERT_TRUE(SteerUntil([&] { return state->runGameRecord != nullptr; }, 90.0f))
        << "the ball did not reach the finish; it is at " << player->position.z;
    Release();
    EXPECT_GT(state->mlAgentsStartLocations[0].first->position.z, agentStartZ + 10.0f); // the agents raced too
    EXPECT_FALSE(state->runInProgress);
    EXPECT_FALSE(state->recordingInProgress);
    EXPECT_GT(state->runGameRecord->gameTimeInSeconds, 1.0f);

    // The recording panel's Play replays the run as a ghost.
    Vexa::SaveRecordPanel* recording = Panel().saveRecordPanel.Get();
    Press(recording->buttonPlay.Get());
    ASSERT_EQ(ghosts->records.size(), 1u);
    EXPECT_TRUE(ghosts->IsPlaying());
}

} // namespace e2e

namespace e2e {

namespace {

/// A backend answer envelope carrying one race (operation status 1: data follows).
std::string RaceAnswer(const std::string& raceData) {
    nlohmann::ordered_json race = {{"Id", 42},
                                   {"UserName", "Ayla"},
                                   {"Track", 1},
                                   {"TrackVersion", 1},
                                   {"RaceType", 0},
                                   {"SphereTier", 1},
                                   {"SphereModel", 9},
                                   {"SphereSpeed", 20.0},
                                   {"SphereHandling", 1.5},
                                   {"SphereEnergyCore", 0.0},
                                   {"Time", 8867},
                                   {"Respawns", 0},
                                   {"RaceStatus", 0},
                                   {"RaceData", raceData}};
    nlohmann::ordered_json content = {{"UserData",
                                       {{"GameCenterId", ""},
                                        {"GUID", "server-guid"},
                                        {"InstallID", "server-install"},
                                        {"PlayerName", ""},
                                        {"AppVersion", ""},
                                        {"Segment", 0}}},
                                      {"OperationData", {{"Race", race}}}};
    return nlohmann::ordered_json{
        {"Status", 0}, {"LoginStatus", 0}, {"Message", ""}, {"OperationStatus", 1}, {"Content", content}}
        .dump();
}

} // namespace

// `vexa-dev --developer --scene playtest-replay` against a local backend: the race number typed into the panel's
// race-replay row is fetched, and the race's run plays on its level as a ghost named after its player.
TEST_F(PlaytestSession, ARaceIsReplayedByItsNumber) {
    std::ifstream stored(std::string(VEXA_ASSETS_DIR) + "/GameRecordings/001_v01/1.txt");
    const std::string raceData((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(raceData.empty());
    devtoolstest::LocalHttpServer server;
    server.Answer("/api/getrace", RaceAnswer(raceData));
    Vexa::BackendConfig::SetBaseAddress(server.Base());
    Vexa::BackendCredentials::SetGameCenterIdSourceForTesting([] { return std::string(); });
    StartPlaytest("playtest-replay");
    ASSERT_NE(state->mediatorPlayARace, nullptr);
    EXPECT_TRUE(state->vexaTargetOpponentGhosts.empty());

    Vexa::PlayRecordPanel* row = Panel().playRecordPanel.Get();
    ASSERT_TRUE(row->GetGameObject()->ActiveInHierarchy());
    row->inputRaceID->SetText("42");
    engine::GameObject* load = row->GetTransform()->Find("ButtonLoad")->GetGameObject();
    load->GetComponent<engine::Button>()->onClick.Invoke();
    Vexa::GameRecordPlayer* ghosts = controller->shared->gameRecordPlayer.Get();
    const bool replayed = Until(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // the server answers on its own thread
            return ghosts->records.size() == 1 && ghosts->IsPlaying();
        },
        10.0f);
    Vexa::BackendConfig::SetBaseAddress("");
    Vexa::BackendCredentials::SetGameCenterIdSourceForTesting({});
    ASSERT_TRUE(replayed) << "paths asked: " << server.Paths().size();
    EXPECT_EQ(server.Paths(), std::vector<std::string>{"/api/getrace"});
    ASSERT_TRUE(state->mediatorPlayARace->ghost);
    EXPECT_EQ(state->mediatorPlayARace->ghost->playerName, "Ayla");
    EXPECT_TRUE(ghosts->records[0].finishReached); // a finished race
    EXPECT_TRUE(ghosts->records[0].physicalGhost);
    ASSERT_NE(state->CurrentLevel(), nullptr);
    EXPECT_EQ(state->CurrentLevel()->GetGameObject()->GetName().find("001_v01"), 0u);

    // The ghost rolls its recorded run; Play starts it again from the start.
    Seconds(3.0f);
    const float travelled = state->mediatorPlayARace->ghost->position.z;
    row->GetTransform()->Find("ButtonPlay")->GetGameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    Frames(3);
    EXPECT_LT(state->mediatorPlayARace->ghost->position.z, travelled - 5.0f);
}

} // namespace e2e

namespace e2e {

// The panel's commands reach the play: ball model, world, music and effects switches, reset and restart during a
// run, a rewind with no spawnpoint reached, and another level picked, which gets opponents of its own.
TEST_F(PlaytestSession, ThePanelsCommandsReachThePlay) {
    StartPlaytest();
    Vexa::PlayTestController& panel = Panel();
    Vexa::SoundController* sound = controller->soundController.Get();
    ASSERT_NE(sound, nullptr);

    panel.OnSphereModelSelected.Invoke(Vexa::VexaSphereModels::Cake);
    EXPECT_EQ(controller->debugModel, Vexa::VexaSphereModels::Cake);
    EXPECT_NE(Ball()->GetVisualSphereGameController(), nullptr);
    panel.OnEnvironmentSelected.Invoke(2);
    EXPECT_EQ(controller->environment, 3);
    const float music = sound->GetMusicVolume();
    panel.OnMusicButton();
    EXPECT_FLOAT_EQ(sound->GetMusicVolume(), music > 0.0f ? 0.0f : 1.0f);
    const float effects = sound->GetSoundVolume();
    panel.OnSoundButton();
    EXPECT_FLOAT_EQ(sound->GetSoundVolume(), effects > 0.0f ? 0.0f : 1.0f);

    // Reset in a run counts a death; restart keeps the run going (no new recording at the next push).
    ASSERT_TRUE(SteerUntil([&] { return state->runInProgress && state->sphereStarted; }, 5.0f));
    Seconds(1.0f);
    Release();
    const Vexa::OrientedPoint spawn = state->PlayerSpawnPose();
    const engine::Vector3 before = Ball()->GetVexaTarget()->position;
    panel.OnButtonRewind(); // no spawnpoint reached yet: nothing happens
    EXPECT_LT((Ball()->GetVexaTarget()->position - before).Magnitude(), 1.0f);
    panel.OnButtonReset();
    Frames(2);
    EXPECT_EQ(state->runDeaths, 1);
    EXPECT_FALSE(state->sphereStarted);
    panel.OnButtonRestart();
    Frames(2);
    EXPECT_TRUE(state->runInProgress);
    EXPECT_LT((Ball()->GetVexaTarget()->position - spawn.position).Magnitude(), 1.0f);

    // Another level: the old one goes, the new one gets its own seven ghosts and agents, and no run is on.
    Vexa::Level* first = state->CurrentLevel();
    panel.OnLevelSelected.Invoke(2, 1, "");
    ASSERT_TRUE(Until([&] { return state->levelLoads == 2; }, 5.0f));
    EXPECT_NE(state->CurrentLevel(), first);
    EXPECT_FALSE(state->runInProgress);
    EXPECT_EQ(state->vexaTargetOpponentGhosts.size(), 7u);
    EXPECT_EQ(state->mlAgentsStartLocations.size(), 4u);
    Frames(2);
    EXPECT_LT((Ball()->GetVexaTarget()->position - state->PlayerSpawnPose().position).Magnitude(), 1.0f);
}

// The arena option: the play-test plays the arena level against one AI opponent of the chosen model; each goal
// scores for its side and puts everything back on its spawn at once; a new level gets a new prototype and the
// old one's handlers are gone.
TEST_F(PlaytestSession, TheArenaOptionPlaysTheOneOnOnePrototype) {
    StartPlaytest("playtest", [](Vexa::DebugController& c) {
        c.debugIsPVP = true;
        c.debugIsGhost = false;
        c.mlAgentsCount = 0;
        c.debugModelOpponent = Vexa::VexaSphereModels::Cat;
    });
    ASSERT_NE(state->CurrentLevel(), nullptr);
    EXPECT_EQ(state->CurrentLevel()->GetGameObject()->GetName(), "PVP_LEVEL");
    EXPECT_NE(engine::GameObject::Find("PVP_THEBALL"), nullptr);
    std::shared_ptr<Vexa::MediatorPVP3> arena = state->mediatorPVP;
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(Vexa::GameConfig::isPVPGame);
    EXPECT_FALSE(Panel().GetGameObject()->ActiveSelf());
    ASSERT_EQ(arena->players->size(), 2u);
    Vexa::VexaTarget* me = arena->Player(0);
    Vexa::VexaTarget* them = arena->Player(1);
    EXPECT_EQ(me, Ball()->GetVexaTarget());
    EXPECT_EQ(me->playerName, "ME");
    EXPECT_FALSE(them->playerName.empty());
    ASSERT_NE(arena->opponent, nullptr);
    EXPECT_NE(arena->opponent->GetGameObject()->GetName().find(Vexa::ToString(Vexa::VexaSphereModels::Cat)),
              std::string::npos);
    Frames(2);

    // The HUD comes from its templates: the canvas of the HUD copy carries the score label 200 units below its
    // top (cleared every frame), the opponent's marker and a bomb-time marker for each ball; no bomb, no time bar.
    engine::Canvas* canvas = state->multiplayerCanvas.Get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(arena->multiplayerCanvas, canvas);
    engine::Text* score = state->multiplayerScore.Get();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->GetTransform()->GetParent(), canvas->GetTransform());
    EXPECT_EQ(engine::RectTransform::Of(score->GetGameObject())->GetAnchoredPosition(), engine::Vector2(0.0f, -200.0f));
    EXPECT_EQ(score->GetText(), "");
    auto* icon = canvas->GetComponentInChildren<Vexa::OpponentIcon>(true);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->vexaTarget, them);
    EXPECT_EQ(icon->vexaTargetPlayer, me);
    EXPECT_NE(icon->theCamera, nullptr);
    EXPECT_EQ(icon->nameLabel->GetText(), them->playerName);
    for (Vexa::VexaTarget* ball : {me, them}) {
        auto* progress = dynamic_cast<Vexa::PlayerProgress*>(ball->playerProgress.Get());
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->GetTransform()->GetParent(), canvas->GetTransform());
        EXPECT_EQ(progress->vexaTarget, ball);
    }
    EXPECT_EQ(arena->timeSlider, nullptr);
    EXPECT_EQ(arena->redAlert, nullptr);
    EXPECT_TRUE(arena->currentPowerBombs->empty());
    EXPECT_LT((me->position - Vexa::MediatorPVP3::PlayerSpawn().position).Magnitude(), 1.0f);

    struct Goal {
        float z;
        int mine, theirs;
    };
    for (const Goal& goal : {Goal{16.5f, 1, 0}, Goal{-16.5f, 1, 1}, Goal{0.0f, 1, 1}, Goal{16.5f, 2, 1}}) {
        SCOPED_TRACE(goal.z);
        arena->opponent->SetToPositionAndOrientation(Vexa::OrientedPoint({4.0f, 0.5f, 0.0f}, {}));
        Vexa::GoalCollider::OnGoal.Invoke({0.0f, 1.5f, goal.z});
        EXPECT_EQ(me->playerScore, goal.mine);
        EXPECT_EQ(them->playerScore, goal.theirs);
        Frames(2);
        EXPECT_LT((them->position - Vexa::MediatorPVP3::OpponentSpawn().position).Magnitude(), 1.0f);
        EXPECT_LT((me->position - Vexa::MediatorPVP3::PlayerSpawn().position).Magnitude(), 1.0f);
    }

    // A new level ends this prototype (no goal reaches it any more) and starts another.
    std::weak_ptr<Vexa::MediatorPVP3> old = arena;
    arena.reset();
    engine::Ref<engine::Canvas> oldCanvas(canvas);
    engine::Ref<Vexa::OpponentIcon> oldIcon(icon);
    Panel().OnLevelSelected.Invoke(1, 1, "");
    ASSERT_TRUE(Until([&] { return state->levelLoads == 2; }, 5.0f));
    EXPECT_TRUE(old.expired());
    ASSERT_NE(state->mediatorPVP, nullptr);
    Vexa::GoalCollider::OnGoal.Invoke({0.0f, 1.5f, 16.5f});
    EXPECT_EQ(state->mediatorPVP->Player(0)->playerScore, 1);
    Frames(1);
    EXPECT_FALSE(oldCanvas) << "the old prototype's HUD went with it";
    EXPECT_FALSE(oldIcon);
    EXPECT_NE(state->multiplayerCanvas, nullptr);

    // The end of the play-test scene ends the prototype: no goal handler stays bound and the arena switch is off.
    std::weak_ptr<Vexa::MediatorPVP3> last = state->mediatorPVP;
    engine::Object::DestroyImmediate(controller->GetGameObject());
    controller = nullptr;
    state = nullptr;
    EXPECT_TRUE(last.expired());
    EXPECT_EQ(Vexa::GoalCollider::OnGoal.Count(), 0);
    EXPECT_EQ(Vexa::PhysicalOpponent::OnSphereCollision.Count(), 0);
    EXPECT_FALSE(Vexa::GameConfig::isPVPGame);
}

} // namespace e2e

// The play-test's opponents: what each level load creates, what every reset shows again, what a new run loads,
// and how opponents are put back after a fall or stopped at the finish.

#include "devtools/playtest/StateDebugGame.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/PhysicalOpponent.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/utils/GameTimer.h"
#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/PlayTestController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/Level.h"
#include "level/ResourceHandler.h"
#include "races/ml/MLCourse.h"
#include "races/ml/MLSphereAgentVXInterface.h"
#include "races/ml/VXMLEnvironmentModel.h"
#include "races/ml/VXMLLevelDataProvider.h"
#include "races/records/NameGenerator.h"
#include "races/records/AIInputProcessorGhost.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecordsHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vexa {

using engine::Vector3;

namespace {

/// A ball view of the model bound to the target, shown; the target's body (if any) drives it.
VisualSphereGameController* CreateOpponentView(VexaTarget& target, VexaSphereModels model, const std::string& name) {
    VisualSphereView* view = SphereManager::CreateVisualSphere(model, false, name);
    if (view == nullptr) {
        return nullptr;
    }
    // A view that yields no game controller is still bound to the target and shown, and the caller
    // gets null. When no view was made at all, the function has already returned and the target's
    // inRaceView is untouched.
    VisualSphereGameController* controller = SphereManager::PrepareForGame(view);
    if (controller != nullptr) {
        controller->SetVexaTarget(&target);
        // The link from body to controller is the route back to the animations:
        // ShowOpponentsAtStart and Model_OnAgentFinished both reach the controller through
        // physicalOpponent->visualSphere.
        if (PhysicalOpponent* body = target.physicalOpponent.Get()) {
            body->visualSphere = controller;
        }
    }
    // ReleaseGhostOpponents and UnloadMLAgents find the view's object through this reference, so
    // it has to be set for the view to be destroyed with its opponent.
    target.inRaceView = view;
    view->SetActive(true);
    return controller;
}

/// The level's start spawn point moved ahead along its own axes, carried into the level object's frame.
OrientedPoint AheadOfStart(const Level& level, float ahead) {
    const OrientedPoint s = level.GetStartSpawnPoint(engine::Space::Self);
    const OrientedPoint p = s.TransformOrientedPoint(OrientedPoint(Vector3(0.0f, 0.0f, ahead), s.rotation));
    return level.RootPose().TransformOrientedPoint(p);
}

} // namespace

void StateDebugGame::ReleaseGhostOpponents() {
    for (const auto& ref : vexaTargetOpponentGhosts) {
        if (VexaTarget* target = ref.Get()) {
            // The view sits on a game object of its own and is reached through the target, so it
            // goes first. References whose target is already gone are skipped.
            if (target->inRaceView) {
                engine::Object::Destroy(target->inRaceView->GetGameObject());
            }
            engine::Object::Destroy(target->GetGameObject());
        }
    }
    vexaTargetOpponentGhosts.clear();
}

void StateDebugGame::CreateGhostOpponents() {
    Level* level = CurrentLevel();
    Gameplay* g = gameplay();
    // The ghosts of an earlier level would stand on its start, over nothing: each level gets its own seven.
    ReleaseGhostOpponents();
    // The check follows the release on purpose: with no level loaded the old ghosts still
    // disappear.
    if (level == nullptr) {
        return;
    }
    const OrientedPoint spawn = AheadOfStart(*level, 5.0f);
    for (VexaSphereModels ghostModel : GHOST_MODELS) {
        PhysicalOpponent* opponent = PhysicalOpponent::Create(ToString(ghostModel));
        VexaTarget* target = opponent->vexaTarget.Get();
        // The seven ghosts share one pose. It is kept on the target because
        // PhysicalOpponent_OnSphereDeath puts a fallen ghost back there.
        target->spawnPoint = spawn;
        CreateOpponentView(*target, ghostModel, "");
        auto* ai = opponent->GetGameObject()->AddComponent<AIInputProcessorGhost>();
        ai->vexaTargetSelf = target;
        ai->vexaTargetPlayer = g != nullptr ? g->GetVexaTarget() : nullptr;
        ai->difficulty = 1.0f;
        ai->level = level;
        ai->physicalOpponent = opponent;
        opponent->inputProcessor = ai;
        // Reset runs before the placement, so the pose set last is the one the ghost keeps. It
        // then waits inactive and not interactable until it is let go at the start.
        opponent->Reset();
        opponent->SetToPositionAndOrientation(spawn);
        opponent->SetInteractable(false);
        opponent->SetActive(false);
        target->playerName = Dromel::NameGenerator::GetRandomName();
        vexaTargetOpponentGhosts.emplace_back(target);
    }
}

Vector3 StateDebugGame::GridOffset(int pos, float spacing, int columns) {
    const int c = std::max(1, columns); // no column count would divide by zero: one column stands in
    const float d = spacing;
    // Slots fan out from the middle, alternating sides; an even column count shifts the row half a
    // spacing so it stays centred. With spacing 2 and 4 columns, slots 0 to 3 get x = -1, 1, -3,
    // 3; with 3 columns they start 0, 2, -2. The side follows pos, not the column, so with an odd
    // count the second row fills its sides in the opposite order, still without two agents on one
    // spot.
    const float x = -0.5f * d * static_cast<float>((c + 1) % 2) +
                    d * static_cast<float>(((pos % c) + 1) / 2) * static_cast<float>((pos % 2) * 2 - 1);
    // Integer division gives the row, and the first row already stands one spacing behind the
    // player. Slot 5 with 4 columns and spacing 2 is in row 1, at z = -4.
    const float z = -d - d * static_cast<float>(pos / c);
    return Vector3(x, 0.0f, z);
}

OrientedPoint StateDebugGame::GetMLAgentStartLocation(int pos) const {
    // The offset is turned by the player's spawn pose, so the grid stays behind the player
    // whichever way the start faces. The identity rotation makes the agents face as the player
    // does.
    const OrientedPoint q = PlayerSpawnPose();
    const Vector3 offset =
        GridOffset(pos, debugController.mlAgentsAtStartSpacing, debugController.mlAgentsAtStartColumns);
    return q.TransformOrientedPoint(OrientedPoint(offset, engine::Quaternion::Identity()));
}

void StateDebugGame::UnloadMLAgents() {
    if (VXMLEnvironmentModel* env = model.Get()) {
        // Views are destroyed while the list and its targets can still be followed; the list is
        // emptied last, even when there is no environment.
        for (const auto& [ref, start] : mlAgentsStartLocations) {
            (void)start;
            if (ref && ref->inRaceView) {
                engine::Object::Destroy(ref->inRaceView->GetGameObject());
            }
        }
        // The handler is removed while the environment still exists, matching the Add at the end
        // of LoadMLAgents.
        env->OnAgentFinished.Remove(this, &StateDebugGame::Model_OnAgentFinished);
        env->ReleaseReferences();
        engine::Object::Destroy(env->GetGameObject());
        model = nullptr;
        mlLevelProvider = nullptr;
    }
    mlAgentsStartLocations.clear();
}

void StateDebugGame::LoadMLAgents() {
    // Unloading comes before the checks, so setting the agent count to 0 or having no level also
    // clears the agents of the previous load.
    UnloadMLAgents();
    Level* level = CurrentLevel();
    if (debugController.mlAgentsCount < 1 || level == nullptr) {
        return;
    }
    engine::GameObject* object = ResourceHandler::LoadMLVXEnvironmentModel();
    VXMLEnvironmentModel* env = object != nullptr ? object->GetComponent<VXMLEnvironmentModel>() : nullptr;
    if (env == nullptr) {
        return; // the loader logged it; the play-test goes on without agents
    }
    // Stored before the setup continues, because UnloadMLAgents only tears down an environment it
    // finds here.
    model = env;
    env->Init(VXMLEnvironmentModel::AgentVersion::v1);
    MLCourse::MeasurePaths(*env, level->GetCameraPaths(engine::Space::World));
    mlLevelProvider = std::make_shared<VXMLLevelDataProvider>(level);
    env->returnPlayerSpawnPoint = true;
    Gameplay* g = gameplay();
    if (g != nullptr) {
        env->AddRealPlayer(g->GetVexaTarget());
    }
    engine::Camera* camera =
        g != nullptr && g->GetCameraOperator() != nullptr ? g->GetCameraOperator()->theCamera.Get() : nullptr;
    // A handicap outside 0 to 1 is pulled to the nearer end, so 1.7 counts as 1. The same value
    // fills both handicap arguments of AddFollowAgent.
    const float h = std::clamp(debugController.mlAgentsHandicap, 0.0f, 1.0f);
    for (int pos = 0; pos < debugController.mlAgentsCount; ++pos) {
        // The draw is over the enum's numeric values, so the order of VexaSphereModels matters: a
        // model inserted between Melon and Halloween joins the draw, and a gap in the numbers
        // would give a value that names no model.
        const auto picked = static_cast<VexaSphereModels>(engine::Random::Range(
            static_cast<int>(VexaSphereModels::Melon), static_cast<int>(VexaSphereModels::Halloween) + 1));
        VexaTarget* target = env->AddFollowAgent(h, h, camera);
        // An agent that could not be made leaves its grid slot empty, since pos still advances.
        // The list can therefore be shorter than mlAgentsCount, and an index into it is not a slot
        // number.
        if (target == nullptr) {
            continue;
        }
        const OrientedPoint start = GetMLAgentStartLocation(pos);
        if (MLSphereAgentVXInterface* agent = VXMLEnvironmentModel::AgentOf(target)) {
            agent->SetStartSpawnPoint(start);
            agent->SetCurrentSpawnPoint(start);
        }
        target->playerName = Dromel::NameGenerator::GetRandomName();
        CreateOpponentView(*target, picked, target->playerName);
        mlAgentsStartLocations.emplace_back(target, start);
    }
    // The level is announced only after the agents have been added and given their start poses.
    env->OnLevelLoaded(mlLevelProvider);
    env->OnAgentFinished.Add(this, &StateDebugGame::Model_OnAgentFinished);
}

void StateDebugGame::ShowOpponentsAtStart() {
    VXMLEnvironmentModel* env = model.Get();
    if (env == nullptr) {
        return;
    }
    // The agents are switched off and reset first; the loop then puts each target on its grid slot
    // and turns its object and view on again, so they are visible while waiting.
    env->ActivateAgents(false);
    env->ResetAgentPositions();
    for (const auto& [ref, start] : mlAgentsStartLocations) {
        if (!ref) {
            continue;
        }
        ref->inRaceFinished = false;
        // A time of -1 marks an agent that has not finished; Model_OnAgentFinished replaces it
        // with a time of 0 or more.
        ref->inRaceFinishTime = -1.0f;
        ref->position = start.position;
        ref->GetGameObject()->SetActive(true);
        if (VisualSphereView* view = ref->inRaceView.Get()) {
            if (PhysicalOpponent* body = ref->physicalOpponent.Get()) {
                if (auto* controller = dynamic_cast<VisualSphereGameController*>(body->visualSphere.Get())) {
                    // Ends the finish animation that Model_OnAgentFinished may have started in the
                    // previous run, before the view is shown at the start.
                    controller->StopAnimations();
                }
            }
            view->GetGameObject()->SetActive(true);
        }
    }
}

void StateDebugGame::Model_OnAgentFinished(VexaTarget* target) {
    if (target == nullptr) {
        return;
    }
    target->inRaceFinished = true;
    PlayTestController* panel = testUI.Get();
    // Without a panel or its run timer the time is 0, so inRaceFinished is what tells whether the
    // agent has arrived.
    target->inRaceFinishTime = panel != nullptr && panel->runTimer ? panel->runTimer->GetTime(3) : 0.0f;
    Level* level = CurrentLevel();
    PhysicalOpponent* body = target->physicalOpponent.Get();
    auto* controller = body != nullptr ? dynamic_cast<VisualSphereGameController*>(body->visualSphere.Get()) : nullptr;
    if (level != nullptr && controller != nullptr) {
        // The animation's target point is one unit up and four along the finish's own forward
        // axis. For an unrotated finish at (10, 0, 50) that is (10, 1, 54).
        controller->StartFinishAnimation(level->GetPointFinish(engine::Space::World)
                                             .TransformOrientedPoint(OrientedPoint(Vector3(0.0f, 1.0f, 4.0f), {})));
    }
}

void StateDebugGame::PhysicalOpponent_OnSphereDeath(PhysicalOpponent* opponent) {
    // Only the ghost followers come back here: the agents' own environment queues their respawns.
    VexaTarget* target = opponent != nullptr ? opponent->vexaTarget.Get() : nullptr;
    const bool ghost = std::any_of(vexaTargetOpponentGhosts.begin(), vexaTargetOpponentGhosts.end(),
                                   [target](const engine::Ref<VexaTarget>& r) { return r.Get() == target; });
    if (!ghost) {
        return;
    }
    // The same order as at creation: reset, then placed at the pose stored in spawnPoint.
    opponent->Reset();
    opponent->SetToPositionAndOrientation(target->spawnPoint);
}

void StateDebugGame::LoadRecordedOpponents(int levelID, int levelVersion, const std::string& prefix) {
    GameRecordPlayer* ghosts = shared.gameRecordPlayer.Get();
    if (ghosts == nullptr) {
        return;
    }
    // False means either that no record was found or that the ghost player made no target from it;
    // the numbered search counts both as a miss.
    const auto load = [&](const std::string& name) {
        engine::Log::Info("Loading opponent: ", name, " for levelID: ", levelID, " levelVersion: ", levelVersion,
                          " levelPrefix: ", prefix);
        auto record = GameRecordsHandler::LoadGameRecordFromResources(levelID, levelVersion, prefix, name);
        if (!record) {
            return false;
        }
        const std::string playerName =
            debugController.randomOpponentsName ? Dromel::NameGenerator::GetRandomName() : name;
        VexaTarget* target = ghosts->LoadGameRecord(record, true, VexaSphereDetails::GetRandomModel(),
                                                    debugController.physicalOpponents, playerName, false);
        if (target == nullptr) {
            return false;
        }
        // Targets are only appended here. Emptying the list between runs is left to the caller, or
        // old entries would stay among the new ones.
        recordedOpponents.emplace_back(target);
        return true;
    };
    if (debugController.loadAllAvailableOpponents) {
        int misses = 0;
        // Misses add up over the whole search and are not reset by a hit. If 1, 2 and 4 exist,
        // then 3, 5 and 6 are the three misses and the search ends after 6, even if a record 7
        // exists.
        for (int i = 1; i <= RECORDED_OPPONENTS_MAX && misses < RECORDED_OPPONENTS_MISSES; ++i) {
            if (!load(std::to_string(i))) {
                ++misses;
            }
        }
    } else {
        for (const std::string& name : debugController.opponentsToLoad) {
            // The result is ignored: a listed name that fails to load is passed over and the rest
            // are still tried.
            load(name);
        }
    }
}

} // namespace Vexa

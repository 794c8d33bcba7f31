#include "modes/StateGameRL.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SphereLabels.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereView.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/finish/MediatorGameFinish.h"
#include "level/Level.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecordsHandler.h"
#include "modes/SideModeSteps.h"

#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Vexa {

StateGameRL::StateGameRL(StateMachine& stateMachine, SharedData& shared)
    : StateGameBase(stateMachine, shared),
      ownLevel(*this, {[this](Level& level) { OnLevelReady(level); }, nullptr, &ghosts}) {
    UseRunLevelSource(&ownLevel);
}

int StateGameRL::LevelIDForCounter(int lastRaceLevel) {
    const std::vector<int>& ids = EconomySettings::raceLevelIDs;
    if (ids.empty()) {
        return 1;
    }
    const int n = static_cast<int>(ids.size());
    const int i = ((lastRaceLevel % n) + n) % n; // a damaged negative counter still picks a valid entry
    return ids[static_cast<size_t>(i)];
}

StateGameBase::RunPolicy StateGameRL::Policy() const {
    RunPolicy p;
    p.roulette = true;
    p.exitButton = true;
    return p;
}

OwnLevelRun::Layout StateGameRL::LevelLayout() const {
    OwnLevelRun::Layout layout;
    layout.id = LevelIDForCounter(economy() != nullptr ? economy()->GetLastRaceLevel() : 0);
    layout.prefix = PREFIX;
    layout.placement = OwnLevelRun::Placement::OriginAtOrigin;
    layout.keepsTemplateID = true;
    layout.rollingPitch = ROLLING_PITCH;
    layout.logName = "StateGameRL";
    return layout;
}

std::vector<std::string> StateGameRL::BuiltInRecordNames(int ownGhosts) {
    std::vector<std::string> names;
    for (int n = GHOST_SLOTS; n > ownGhosts; --n) {
        names.push_back(std::to_string(n));
    }
    return names;
}

// --- the run ---

void StateGameRL::Enter() {
    StateGameBase::Enter();
    BeginRun(static_cast<int>(CameraOperator::Mode::gameStart));
    ShowModeHud();
    ownLevel.Enter(LevelLayout());
}

void StateGameRL::Start() {
    StateGameBase::Start();
    StartRunAtLoad(*this);
}

void StateGameRL::OnFall() {
    CountFall();
    ownLevel.AfterFall();
}

void StateGameRL::OnLevelReady(Level& level) {
    if (currentVexaTarget != nullptr) {
        currentVexaTarget->inRaceView = currentSphereView(); // the player's ball carries a place badge too
    }
    if (GameRecordPlayer* player = GameRecordPlayer::instance.Get()) {
        // Ghosts end their replay 1 above and 4 beyond the finish point, in that point's own frame.
        player->finishPoint =
            level.GetPointFinish(engine::Space::World)
                .TransformOrientedPoint(OrientedPoint({0.0f, 1.0f, 4.0f}, engine::Quaternion::Identity()));
    }
    LoadOpponents();
}

void StateGameRL::LoadOpponents() {
    UnloadOpponents();
    if (currentVexaTarget != nullptr) {
        allVexaTargets.push_back(currentVexaTarget);
    }
    const Level* level = currentLevel.Get();
    if (level == nullptr) {
        return;
    }
    int own = 0;
    for (auto& record : GameRecordsHandler::LoadGameRecordsFromLocal(level->id, level->version, level->prefix)) {
        if (VexaTarget* ghost = GhostRun::LoadGhost(record, true, false, std::string(), true)) {
            allVexaTargets.push_back(ghost);
            ++own;
        }
    }
    for (const std::string& name : BuiltInRecordNames(own)) {
        auto record = GameRecordsHandler::LoadGameRecordFromResources(level->id, level->version, level->prefix, name);
        if (VexaTarget* ghost = GhostRun::LoadGhost(record, true, false, std::string(), true)) {
            allVexaTargets.push_back(ghost); // a missing built-in record is skipped, not replaced
        }
    }
}

void StateGameRL::UnloadOpponents() {
    allVexaTargets.clear(); // the ghosts' targets die with their records
    GhostRun::UnloadGhosts();
}

void StateGameRL::RankTargets(std::vector<VexaTarget*>& targets) {
    std::stable_sort(targets.begin(), targets.end(), [](const VexaTarget* x, const VexaTarget* y) {
        return VexaTarget::CompareStartToFinishProgress(x, y) < 0;
    });
    const int n = static_cast<int>(targets.size());
    for (int i = 0; i < n; ++i) {
        targets[static_cast<size_t>(i)]->inRacePosition = n - i;
    }
}

void StateGameRL::UpdateTargetsProgress() {
    const Level* level = currentLevel.Get();
    if (level == nullptr) {
        return;
    }
    // A ghost destroyed behind the mode's back (its scene went away) leaves the field.
    std::erase_if(allVexaTargets, [](const VexaTarget* t) { return t == nullptr || t->IsDestroyed(); });
    // A ghost's target object stays where it was made; its ball centre is what the replay moves.
    for (VexaTarget* target : allVexaTargets) {
        target->levelStartToFinishProgress =
            target->inRaceFinished ? 1.0f : level->GetStartToFinishProgress(target->position);
    }
    RankTargets(allVexaTargets);
    for (VexaTarget* target : allVexaTargets) {
        if (VisualSphereView* view = target->inRaceView.Get()) {
            view->SetPlayerPosition(target->inRaceFinished ? 0 : target->inRacePosition);
        }
    }
    DeclutterBadges();
}

namespace {

/// The badge's canvas on screen, pixels; a point at its centre when it has none.
engine::Rect ScreenBox(const engine::Camera& camera, const PlayerPositionSphereDisplay& badge, engine::Vector3 centre) {
    const engine::RectTransform* rect = badge.canvas != nullptr ? badge.canvas->GetRectTransform() : nullptr;
    if (rect == nullptr) {
        return engine::Rect(centre.x, centre.y, 0.0f, 0.0f);
    }
    float x0 = centre.x, y0 = centre.y, x1 = centre.x, y1 = centre.y;
    for (const engine::Vector3& corner : rect->GetWorldCorners()) {
        const engine::Vector3 p = camera.WorldToScreenPoint(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

} // namespace

void StateGameRL::DeclutterBadges() {
    Gameplay* g = gameplay();
    CameraOperator* rig = g != nullptr ? g->GetCameraOperator() : nullptr;
    engine::Camera* camera = rig != nullptr ? rig->theCamera.Get() : nullptr;
    if (camera == nullptr) {
        return;
    }
    // The player's badge first, then the ghosts' from the nearest to the camera: one that would land on a badge
    // already shown waits hidden until the balls draw apart.
    struct Badge {
        PlayerPositionSphereDisplay* display;
        engine::Vector3 screen; // pixels, z = distance in front of the camera
        bool player;
        engine::Rect box; // the badge's rectangle on screen, pixels
    };
    std::vector<Badge> badges;
    for (VexaTarget* target : allVexaTargets) {
        VisualSphereView* view = target->inRaceView.Get();
        PlayerPositionSphereDisplay* display = view != nullptr ? view->playerPositionDisplay.Get() : nullptr;
        if (display != nullptr) {
            const engine::Vector3 at = camera->WorldToScreenPoint(display->GetTransform()->GetPosition());
            badges.push_back({display, at, target == currentVexaTarget, ScreenBox(*camera, *display, at)});
        }
    }
    std::stable_sort(badges.begin(), badges.end(), [](const Badge& a, const Badge& b) {
        return a.player != b.player ? a.player : a.screen.z < b.screen.z;
    });
    const float least = BADGE_SEPARATION * static_cast<float>(engine::Input::ScreenHeight());
    std::vector<const Badge*> shown;
    for (const Badge& badge : badges) {
        const engine::Vector2 at(badge.screen.x, badge.screen.y);
        bool clear = badge.screen.z > 0.0f;
        for (const Badge* other : shown) {
            // Apart by their centres, and their pictures do not touch: side by side in a wide window two badges
            // can be far apart by the first measure and still run into one another.
            const engine::Vector2 there(other->screen.x, other->screen.y);
            clear = clear && (at - there).SqrMagnitude() >= least * least && !badge.box.Overlaps(other->box);
        }
        if (clear || badge.player) {
            shown.push_back(&badge);
        }
        engine::GameObject* object = badge.display->GetGameObject();
        if (object->ActiveSelf() != (clear || badge.player)) {
            object->SetActive(clear || badge.player);
        }
    }
}

void StateGameRL::Update() {
    StateGameBase::Update();
    UpdateTargetsProgress(); // also behind the finish window
}

bool StateGameRL::FinishCurrentGameRecording() {
    return ghosts.FinishCurrentGameRecording(currentLevel.Get(), economy() != nullptr ? economy()->GetGameTime() : 0,
                                             "StateGameRL");
}

std::shared_ptr<MediatorGameFinish> StateGameRL::CreateFinishMediator() {
    FinishCurrentGameRecording();
    const int place = currentVexaTarget != nullptr ? currentVexaTarget->inRacePosition : 1;
    return MediatorGameFinishRL::Create(shared, FinishScreens::ForUI(shared), place, [this] { OnFinishContinue(); });
}

void StateGameRL::OnExit() {
    if (currentVexaTarget != nullptr) {
        if (VisualSphereView* view = currentVexaTarget->inRaceView.Get()) {
            view->SetPlayerPosition(0);
        }
        currentVexaTarget->inRaceView = nullptr;
    }
    StateGameBase::OnExit();
    allVexaTargets.clear(); // the ghosts went with the level part's exit
}

} // namespace Vexa

/*
 * Runs a course of segments joined by portals and measures progress by the portals passed. Enter
 * picks and loads the segments, CurrentLevel_OnLoaded switches on the first portal, and each
 * portal event switches on the next one and moves the respawn point behind the ball's progress.
 * The finish gate and a declined revive both end in FinishPortalRun, which opens the finish flow.
 * That flow reports portalsReached, the count the portal handler and FinishRun share.
 */
#include "modes/StateGamePortals.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereView.h"
#include "core/InternetConnection.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/finish/MediatorGameFinish.h"
#include "level/CompositeLevel.h"
#include "level/Environment.h"
#include "level/FinishGate.h"
#include "level/LevelManager.h"
#include "level/Portals.h"
#include "level/ResourceHandler.h"
#include "level/SoundEmitter.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/UI.h"
#include "modes/SideModeSteps.h"

#include <algorithm>

namespace Vexa {

using engine::Vector3;

// The revive part gets no logging callback here, only the one that ends the run through
// FinishGame.
StateGamePortals::StateGamePortals(StateMachine& stateMachine, SharedData& shared)
    : StateGameBase(stateMachine, shared), revive(*this, shared, course, {nullptr, [this] { FinishGame(); }}) {
    UseRunLevelSource(&course);
}

StateGameBase::RunPolicy StateGamePortals::Policy() const {
    RunPolicy p;
    p.keys = false; // the segments carry no keys and no coins
    p.pauseQuit = true;
    p.startHelp = false;
    return p;
}

// Takes up to two templates from each group: one at the counter, one r further on. With a group of
// 10, last 9 and r 3, the numbers are 10 and 3. The two differ unless r is a multiple of the
// group's count.
std::vector<StateGamePortals::Segment> StateGamePortals::ChooseSegments(int last, int r) {
    const auto wrap = [](int value, int count) {
        // In C++ the remainder keeps the sign of the value: -3 % 10 is -3, which the next line
        // turns into 7. Template numbers begin at 1, hence the + 1 at the calls.
        const int m = value % count;
        return m < 0 ? m + count : m; // a damaged negative counter still picks a valid template
    };
    std::vector<Segment> out;
    for (const Group& group : GROUPS) {
        out.emplace_back(group.prefix, wrap(last, group.count) + 1);
        // Only the second pick is held back by the limit, so the last group can give a single
        // segment. For instance, three groups and a limit of 5 give 2, 2 and 1.
        if (static_cast<int>(out.size()) < SEGMENTS_COUNT) {
            out.emplace_back(group.prefix, wrap(last + r, group.count) + 1);
        }
    }
    return out;
}

// Every template of every group is checked, since the random step is drawn only in Enter and any
// of them could come up.
bool StateGamePortals::IsPlayable() const {
    for (const Group& group : GROUPS) {
        for (int number = 1; number <= group.count; ++number) {
            if (!ResourceHandler::LevelExists(number, 1, group.prefix)) {
                return false;
            }
        }
    }
    // Portal i leads from world i to world i + 1, so a course needs as many worlds as it has
    // segments.
    return static_cast<int>(EconomySettings::environments.size()) >= SEGMENTS_COUNT;
}

Level* StateGamePortals::LoadSegment(const Segment& segment) {
    return ResourceHandler::LoadLevel(segment.second, 1, segment.first);
}

// --- enter, exit ---

void StateGamePortals::Enter() {
    StateGameBase::Enter();
    BeginRun(static_cast<int>(CameraOperator::Mode::gameStart));
    waitingForRevive = false;
    showingCoins = false;
    portalsReached = 0;
    course.EnterBall();
    ShowModeHud();

    CompositeLevel* level = course.Create([this] { CurrentLevel_OnLoaded(); });
    level->initPortals = true;
    level->initGates = true;

    // The counter before this entry picks the first segment of each group; the draw picks the second.
    Economy* e = economy();
    const int last = e != nullptr ? e->GetLastPortalRunLevel() : 0;
    const int r = engine::Random::Range(R_MIN, R_MAX + 1);
    if (e != nullptr) {
        // The counter goes up before the segments are loaded, so an entry that fails below still
        // moves on to the next course.
        e->AddPortalRunLevel();
    }
    progress = last;
    segments = ChooseSegments(last, r);
    for (const Segment& segment : segments) {
        Level* part = LoadSegment(segment);
        if (part == nullptr) {
            // The segments are authored content: without one the course cannot be run, and nothing was paid yet.
            engine::Log::Error("[StateGamePortals] No segment template ",
                               ResourceHandler::GetLevelResourceName(segment.second, 1, segment.first),
                               "; back to the menu");
            // The return keeps an incomplete composite from being initialised after the mode has
            // been told to quit.
            Quit();
            return;
        }
        level->AddLevel(part);
    }
    level->Init(Vector3::Zero(), engine::Quaternion::Identity(), true);
    // The composite builds these gates itself because initGates is set, so they are read only
    // after Init.
    currentFinishGate = level->gateFinish;
    currentStartGate = level->gateStart;
}

void StateGamePortals::OnExit() {
    // The delayed chest call is cancelled first, so it cannot fire after the mode has been left.
    chestCall.Kill();
    StateGameBase::OnExit();
}

void StateGamePortals::DestroyRunLevel() {
    chestCall.Kill();
    // The mediator's callback holds a pointer to this state, and its screen belongs to the
    // finished run, so it goes before the level does.
    finish.finishMediator.reset();
    StateGameBase::DestroyRunLevel();
}

// --- level loaded, reset ---

void StateGamePortals::CurrentLevel_OnLoaded() {
    CompositeLevel* level = currentLevel.Get();
    // A callback that arrives while the mode is being left must not start the run.
    if (level == nullptr || leaving) {
        return;
    }
    course.StartCompositeRun();
    showingCoins = false;
    UI* u = ui();
    if (u != nullptr && u->levelProgressDisplayPortals != nullptr) {
        ShowItem(u->levelProgressDisplayPortals);
        u->levelProgressDisplayPortals->ResetProgress();
        u->levelProgressDisplayPortals->SetLabel("", LABEL_WHITE);
    }
    course.AnnounceCompositeRun();
    Gameplay* g = gameplay();
    const std::vector<int>& worlds = EconomySettings::environments;
    if (!level->portals.empty() && level->portals[0] != nullptr && worlds.size() >= 2) {
        // Only the first portal is switched on here, leading from the first world to the second.
        // Each later one waits until the portal before it has been passed.
        level->portals[0]->Activate(worlds[0], worlds[1]);
    }
    if (EnvironmentSetter* setter = EnvironmentSetter::instance(); setter != nullptr && !worlds.empty()) {
        setter->SetUpEnvironment(worlds[0]);
        CameraOperator* camera = g != nullptr ? g->GetCameraOperator() : nullptr;
        setter->RefreshSnow(currentVexaTarget != nullptr ? currentVexaTarget->GetTransform() : nullptr,
                            camera != nullptr ? camera->theCamera.Get() : nullptr);
    }
    if (currentFinishGate) {
        // The chest is only shown at this point; FinishRun opens it.
        currentFinishGate->CoinChestSetActive(true);
    }
}

void StateGamePortals::Start() {
    StateGameBase::Start();
    StartRunAtLoad(*this);
}

void StateGamePortals::ResetRunLevel() {
    StateGameBase::ResetRunLevel();
    if (UI* u = ui(); u != nullptr && u->levelProgressDisplayPortals != nullptr) {
        u->levelProgressDisplayPortals->SetProgress(0);
    }
}

void StateGamePortals::OnListeners(bool active) {
    if (!active) {
        revive.Unbind();
        return;
    }
    // The event is static and is raised by portals of any course, so the handler checks that the
    // portal belongs to this one.
    BindStatic(EnvironmentPortal::OnEnvironmentChanged,
               [this](EnvironmentPortal* portal) { EnvironmentPortal_OnEnvironmentChanged(portal); });
}

// --- portals ---

void StateGamePortals::EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal* portal) {
    CompositeLevel* level = currentLevel.Get();
    if (level == nullptr || portal == nullptr || !portal->isActive) {
        return; // a switched-off portal cannot count twice
    }
    const auto it = std::find(level->portals.begin(), level->portals.end(), portal);
    if (it == level->portals.end()) {
        return; // a portal of another course
    }
    ++portalsReached;
    if (SoundController* sound = soundController()) {
        sound->OnEnvironmentPortal();
    }
    const size_t i = static_cast<size_t>(it - level->portals.begin());
    portal->Deactivate(); // it cannot count twice
    const std::vector<int>& worlds = EconomySettings::environments;
    // Passing portal 1 of a course with 4 portals and 5 worlds switches on portal 2, from world 2
    // to world 3. After the last portal there is no next one and nothing is switched on.
    if (i + 1 < level->portals.size() && level->portals[i + 1] != nullptr && i + 2 < worlds.size()) {
        level->portals[i + 1]->Activate(worlds[i + 1], worlds[i + 2]);
    }
    if (UI* u = ui(); u != nullptr && u->levelProgressDisplayPortals != nullptr) {
        u->levelProgressDisplayPortals->SetProgress(portalsReached);
    }
    if (Gameplay* g = gameplay()) {
        const engine::Transform* t = portal->GetTransform();
        // The offset is in the portal's own axes, so up and ahead turn with the portal. The
        // identity rotation leaves the ball facing the way the portal does.
        g->spawnPoint =
            OrientedPoint(t->GetPosition(), t->GetRotation())
                .TransformOrientedPoint(OrientedPoint(Vector3(0.0f, PORTAL_RESPAWN_UP, PORTAL_RESPAWN_AHEAD),
                                                      engine::Quaternion::Identity()));
    }
}

// --- the finish ---

void StateGamePortals::FinishRun(bool) {
    respawns.currentSpawnpointNumber = FINISH_SPAWNPOINT;
    // The gate counts as one more step: after 4 portals the progress ends on 5.
    ++portalsReached;
    if (UI* u = ui(); u != nullptr && u->levelProgressDisplayPortals != nullptr) {
        u->levelProgressDisplayPortals->SetProgress(portalsReached);
    }
    // The delayed call captures a Ref instead of a raw pointer, so it can tell whether the gate
    // still exists when it runs.
    engine::Ref<FinishGate> gate = currentFinishGate;
    chestCall.Kill();
    chestCall = engine::Tweens::DelayedCall(
        CHEST_OPEN_DELAY,
        [gate] {
            if (gate) {
                gate->CoinChestOpen();
            }
        },
        true);
    FinishPortalRun(FINISH_GATE_SCREEN_DELAY);
}

void StateGamePortals::FinishGame() {
    FinishPortalRun(0.0f); // the game stays paused from the fall behind the finish window
}

void StateGamePortals::FinishPortalRun(float screenDelay) {
    // The mode stays active behind the finish screen, so leaving alone is not enough: runFinished
    // stops a second ending from replacing the mediator.
    if (leaving || gameState == GameState::runFinished) {
        return;
    }
    gameState = GameState::runFinished;
    HideRunHud(true);
    if (UI* u = ui()) {
        HideItems(false, {u->levelProgressDisplayPortals});
    }
    // The lives are noted at the moment the run ends, before the finish flow is created.
    livesOnLevelFinish = CurrentLives();
    CompositeLevel* level = currentLevel.Get();
    // The total counts portals only. On a 4-portal course a run through the gate reports 5 reached
    // with a total of 4, and one ended after two portals reports 2 and 4.
    const int total = level != nullptr ? static_cast<int>(level->portals.size()) : 0;
    finish.finishMediator = MediatorGameFinishPortals::Create(shared, FinishScreens::ForUI(shared), portalsReached,
                                                              total, screenDelay, [this] { OnFinishContinue(); });
}

} // namespace Vexa

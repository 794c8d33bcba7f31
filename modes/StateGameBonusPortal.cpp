/*
 * Plays a short course of bonus segments in the middle of a career run and then puts that run back
 * as it was. Enter reads and raises the bonus counter, draws and loads the segments, dresses the
 * composite and sets the gates; CurrentLevel_OnLoaded then prepares the world, the coin display
 * and the exit portal. The finish gate, the revive part and a failed load all end in FinishGame,
 * which leaves the run and passes control to OnFinishGameLevelsLoaded. The resume fields of the
 * shared context carry the career run across, so they must be filled before Enter.
 */
#include "modes/StateGameBonusPortal.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/SphereSoundController.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/GameConfig.h"
#include "core/InternetConnection.h"
#include "core/Localization.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/StateGame.h"
#include "flow/menu/MenuRewarded.h"
#include "level/Collectables.h"
#include "level/CompositeLevel.h"
#include "level/Environment.h"
#include "level/FinishGate.h"
#include "level/LevelManager.h"
#include "level/Portals.h"
#include "level/ResourceHandler.h"
#include "level/SoundEmitter.h"
#include "sdk/Haptics.h"
#include "services/AdController.h"
#include "services/AnalyticsController.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinsDisplay.h"
#include "ui/HudButtons.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/InGameSpheres.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/StarsDisplay.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/screens/career/ScreenRevive.h"
#include "modes/SideModeSteps.h"

#include <typeinfo>

namespace Vexa {

using Action = GameAnalyticsController::BonusPortalLevelAction;
using engine::Vector3;

// The revive part gets two callbacks: one sends its action numbers to LogAction, the other ends
// the detour through FinishGame. It also takes a reference to course, which is declared before it
// and is therefore already constructed here.
StateGameBonusPortal::StateGameBonusPortal(StateMachine& stateMachine, SharedData& shared)
    : StateGameBase(stateMachine, shared),
      revive(*this, shared, course, {[this](int action) { LogAction(action); }, [this] { FinishGame(); }}) {
    UseRunLevelSource(&course);
}

StateGameBase::RunPolicy StateGameBonusPortal::Policy() const {
    RunPolicy p;
    p.keys = false; // the segments keep no keys
    p.exitButton = true;
    p.startHelp = false;
    p.coinCounter = true;
    return p;
}

// The event is filed under the career level the run came from, not under a segment number. Callers
// pass an Action value cast to int.
void StateGameBonusPortal::LogAction(int action) {
    if (auto* ga = GameAnalyticsController::Instance()) {
        ga->LogBonusPortalLevelAction(shared.resumeLevelID, static_cast<Action>(action));
    }
}

// --- segment choice ---

std::vector<int> StateGameBonusPortal::ChooseSegments(int progress, int lastUnlockedLevel,
                                                      const std::function<void(int)>& onDrawn) {
    // Inclusive number ranges of the segments, in course order.
    struct Span {
        int first, last;
    };
    // The generator is global, so its state is put back at the end; otherwise every later draw in
    // the game would follow from the bonus counter.
    const engine::Random::State saved = engine::Random::GetState();
    // The same counter value starts the same sequence again: progress 3 seeds with 15 each time.
    engine::Random::InitState(progress * 5);
    std::vector<Span> spans;
    // At 19 the course has two segments, at 20 it has three. This branch makes no Value() draw, so
    // the first Range below is then the first draw after seeding.
    if (lastUnlockedLevel < THREE_SEGMENTS_FROM_LEVEL) {
        spans = {{21, 25}, {26, 31}};
    } else if (engine::Random::Value() > 0.5f) {
        // The spans stand in course order, not in number order. In each of the three layouts they
        // do not overlap, so one entry cannot draw the same segment twice.
        spans = {{1, 10}, {21, 31}, {11, 20}};
    } else {
        spans = {{21, 25}, {1, 20}, {26, 31}};
    }
    std::vector<int> numbers;
    for (const Span& span : spans) {
        // The upper bound of Range is exclusive, hence the + 1: {26, 31} becomes Range(26, 32) and
        // can still give 31.
        numbers.push_back(engine::Random::Range(span.first, span.last + 1));
        // Whatever the callback draws from the generator shifts the numbers that follow. A call
        // without a callback can therefore give other numbers for the same counter than Enter
        // gets.
        if (onDrawn) {
            onDrawn(numbers.back());
        }
    }
    engine::Random::SetState(saved);
    return numbers;
}

// --- enter, exit ---

void StateGameBonusPortal::Enter() {
    StateGameBase::Enter();
    BeginRun(static_cast<int>(CameraOperator::Mode::gameStart));
    waitingForRevive = false;
    showingCoins = true;
    segmentNumbers.clear();
    Economy* e = economy();
    course.EnterBall();
    ShowModeHud();

    // The counter before this entry picks everything; raising it (with the career level as its source) keeps that
    // level's portal hidden when the run comes back to it.
    LevelManager* m = levelManager();
    progress = e != nullptr ? e->GetLastBonusPortalLevel() : 0;
    if (e != nullptr) {
        Level* career = m != nullptr ? m->currentLevel() : nullptr;
        // The career level is looked up before the composite is created; when the manager has no
        // current level, the id recorded for the resume stands in for it.
        e->AddBonusPortalLevel(career != nullptr ? career->id : shared.resumeLevelID);
    }

    CompositeLevel* level = course.Create([this] { CurrentLevel_OnLoaded(); });
    level->initSpawnpoints = true;
    level->initPortals = false;
    // The composite makes no gates of its own here; PlaceGates adds them after Init.
    level->initGates = false;

    // Without an economy the player counts as being on level 1, which gives the two-segment
    // course.
    const int lastUnlocked = e != nullptr ? e->GetLastUnlockedLevel() : 1;
    std::vector<std::string> missing;
    // Each segment is loaded as soon as its number is drawn. A missing template only shortens the
    // course: its number stays in segmentNumbers, so that list can be longer than level->levels.
    segmentNumbers = ChooseSegments(progress, lastUnlocked, [level, &missing](int number) {
        if (Level* segment = ResourceHandler::LoadLevel(number, 1, SEGMENT_PREFIX)) {
            level->AddLevel(segment);
        } else {
            missing.push_back(ResourceHandler::GetLevelResourceName(number, 1, SEGMENT_PREFIX));
        }
    });
    if (level->levels.empty()) {
        // Bonus segments are authored content; without any the detour is skipped, not the career run.
        std::string names;
        for (const std::string& name : missing) {
            names += (names.empty() ? "" : ", ") + name;
        }
        engine::Log::Error("[StateGameBonusPortal] No bonus segment template (", names,
                           ") could be loaded; back into the career run");
        // The return must follow, as an empty composite must not be dressed or initialised once
        // the run is being left. The counter stays raised in this case, and no Entered action is
        // logged.
        FinishGame();
        return;
    }

    // Theme, environment and skins are all set before Init. The environment is looked up five
    // steps further on than the rest: at progress 2 the theme comes from 2 and the environment
    // from 7.
    level->SetTheme(ResourceHandler::LoadLevelTheme(EconomySettings::GetRealisticLevelTheme(progress)));
    level->environmentID = EconomySettings::GetRealisticEnvironment(progress + 5);
    level->skinBoxes = EconomySettings::GetSkinBox(progress);
    level->skinCrates = EconomySettings::GetSkinCrate(progress);
    level->skinWalls = EconomySettings::GetSkinWall(progress);
    level->skinSpikes = EconomySettings::GetSkinSpike(progress);
    level->skinSliders = EconomySettings::GetSkinSlider(progress);
    level->skinHammers = EconomySettings::GetSkinHammer(progress);
    level->skinPropellers = EconomySettings::GetSkinPropeller(progress);
    level->skinBarriers = EconomySettings::GetSkinBarrier(progress);
    level->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    level->Init(Vector3::Zero(), engine::Quaternion::Identity(), true);
    PlaceGates();
    LogAction(static_cast<int>(Action::Entered));
}

// Both gates come from one helper. They are worked out from the first and last segments that
// really loaded, so a missing template moves the gate to the neighbouring segment.
void StateGameBonusPortal::PlaceGates() {
    CompositeLevel* level = currentLevel.Get();
    if (level == nullptr || level->levels.empty()) {
        return;
    }
    const auto place = [level](bool finish) -> FinishGate* {
        FinishGate* gate = ResourceHandler::GetFinishGate();
        if (gate == nullptr) {
            return nullptr;
        }
        gate->GetGameObject()->SetName(finish ? "Composite Level Gate Finish" : "Composite Level Gate Start");
        // The value is how far the barrier is open: 1 lets the ball through the finish, 0 keeps
        // the start shut.
        gate->SetOpenBarrier(finish ? 1.0f : 0.0f);
        gate->SetTerrainLook(false, false, level->levelTheme);
        gate->GetGameObject()->SetActive(true);
        // The gate becomes a sibling of the composite, not its child. The pose below is local, so
        // it is set only after the parent is known.
        gate->GetTransform()->SetParent(level->GetTransform()->GetParent());
        gate->GetTransform()->SetAsLastSibling();
        Vector3 position;
        engine::Quaternion rotation;
        if (finish) {
            LevelManager::CalculateFinishGateLocation(level->levels.back(), position, rotation);
        } else {
            LevelManager::CalculateStartGateLocation(level->levels.front(), position, rotation);
        }
        gate->GetTransform()->SetLocalPositionAndRotation(position, rotation);
        return gate;
    };
    // Either pointer is null when no gate could be had, so later uses test it first.
    level->gateFinish = place(true);
    level->gateStart = place(false);
    currentFinishGate = level->gateFinish;
    currentStartGate = level->gateStart;
}

// --- level loaded, reset, start ---

void StateGameBonusPortal::CurrentLevel_OnLoaded() {
    CompositeLevel* level = currentLevel.Get();
    // The loaded callback can arrive when the detour is already being left, and must not start a
    // run then.
    if (level == nullptr || leaving) {
        return;
    }
    if (EnvironmentSetter* setter = EnvironmentSetter::instance()) {
        setter->SetUpEnvironment(level->environmentID);
    }
    course.StartCompositeRun();
    UI* u = ui();
    if (u != nullptr && u->levelCoinsDisplay != nullptr) {
        ShowItem(u->levelCoinsDisplay);
        u->levelCoinsDisplay->HideMultiplier();
        // The display counts the detour's own coins from zero; those of the career run are not
        // shown here.
        u->levelCoinsDisplay->SetValue(0);
    }
    course.AnnounceCompositeRun();
    if (currentFinishGate) {
        // The exit portal gets the environment recorded for the career run, the one the ball goes
        // back to, not the composite's.
        currentFinishGate->SetActivePortal(true, shared.resumeEnvironmentID);
    }
}

void StateGameBonusPortal::Start() {
    StateGameBase::Start();
    StartRunAtLoad(*this);
}

// --- checkpoints ---

void StateGameBonusPortal::Gameplay_OnSpawnpointReached(engine::Collider* collider) {
    CompositeLevel* level = currentLevel.Get();
    // Only the checkpoints the composite added at its joins count; the segments' own spawnpoints are ignored.
    if (!TakeSpawnpoint(level, collider)) {
        return;
    }
    engine::Log::Info("Gameplay_OnSpawnpointReached currentSpawnpointNumber: ", respawns.currentSpawnpointNumber);
    Notify("CHECKPOINT", LABEL_WHITE);
    if (Gameplay* g = gameplay(); g != nullptr && gameType == GameType::play) {
        // The checkpoint's pose is relative to the composite's root, so it is carried through
        // RootPose before it becomes the respawn point.
        g->spawnPoint = level->RootPose().TransformOrientedPoint(level->GetBallSpawnPoint(collider));
        // Deaths are counted per checkpoint, so a new one starts again at zero.
        respawns.currentSpawnpointDeaths = 0;
        Haptic();
    }
}

// --- falls and revives ---

void StateGameBonusPortal::OnListeners(bool active) {
    // Nothing is bound here on activation; only the revive part's handlers are dropped, so that
    // they cannot fire into a state that has stopped listening.
    if (!active) {
        revive.Unbind();
    }
}

// --- finish gate, the end of the detour and the way back ---

void StateGameBonusPortal::FinishRun(bool) {
    // The Finish action is logged only on this path. A declined revive calls FinishGame directly
    // and leaves no Finish event.
    respawns.currentSpawnpointNumber = FINISH_SPAWNPOINT;
    LogAction(static_cast<int>(Action::Finish));
    FinishGame();
}

void StateGameBonusPortal::FinishGame() {
    // The gate and the revive screen can both ask for the end; once the run is being left, a
    // further call must not hand over coins or close the session again.
    if (leaving) {
        return;
    }
    // This overwrites the shared value, it does not add to it.
    shared.bonusCollectedCoins = counters.runCollectedCoins;
    // This state lasts only while the HUD is hidden. No finish screen follows, so it moves
    // straight on to preparing.
    gameState = GameState::runFinished;
    HideRunHud(true);
    if (UI* u = ui()) {
        HideItems(false, {u->levelProgressDisplayPortals});
    }
    gameState = GameState::preparing;
    if (Economy* e = economy()) {
        e->FinishSession();
    }
    // After a fall the game is still suspended behind the revive screen; without this the career
    // run would come back with time standing still.
    DromelX::TimeUtils::SetTimeScale(1.0f);
    LeaveRun([this] { OnFinishGameLevelsLoaded(); });
}

void StateGameBonusPortal::OnQuit() {
    shared.ResetResumeGameData();
}

void StateGameBonusPortal::OnFinishGameLevelsLoaded() {
    LevelManager* m = levelManager();
    Level* level = m != nullptr ? m->currentLevel() : nullptr;
    Economy* e = economy();
    if (level == nullptr) {
        // Without the career level there is no run to go back to; the menu rebuilds what it can.
        engine::Log::Error("[StateGameBonusPortal] The career level did not load again; back to the menu");
        shared.ResetResumeGameData();
        ChangeToMenu();
        return;
    }
    // The difficulty depends on the lives left now, with 0 assumed when there is no economy.
    level->SetDifficulty(SharedData::CalculateLevelDifficulty(level->id, e != nullptr ? e->GetLives() : 0));
    if (e != nullptr) {
        // The career run ended its session before the hand-over; the resumed run opens a new one on the level it
        // left, or its finish would have no session to pay into and never lead back to the menu.
        e->StartSession(level->id, std::make_shared<GameObjective>(MissionTypes::NoMission));
    }
    // The reset comes before the pickups are taken below, so it cannot bring them back afterwards.
    m->ResetLevels(false);
    // Take again what the career run had taken before the portal: the lists hold child indices under the level's
    // root object.
    engine::Transform* root = level->GetTransform();
    for (int index : shared.resumeCollectedCoins) {
        // An index outside the root's children is skipped: 12 under a root with 10 children gives
        // null and collects nothing.
        engine::Transform* child = index >= 0 && index < root->ChildCount() ? root->GetChild(index) : nullptr;
        auto* container = child != nullptr ? child->GetGameObject()->GetComponent<CollectableContainer>() : nullptr;
        if (container != nullptr && container->collectable != nullptr) {
            container->collectable->Collect(true);
        }
    }
    for (int index : shared.resumeCollectedKeys) {
        // A key component sits on the child itself, while a coin is reached through its container.
        engine::Transform* child = index >= 0 && index < root->ChildCount() ? root->GetChild(index) : nullptr;
        if (auto* key = child != nullptr ? child->GetGameObject()->GetComponent<CollectableKey>() : nullptr) {
            key->Collect(true);
        }
    }
    m->StartLevels();
    // The scale is static, so a value left by the detour would otherwise carry over into the
    // career run.
    SphereSoundController::pitchScale = 1.0f;
    if (SoundController* sound = soundController()) {
        sound->OnSphereStopMoving();
    }
    if (Gameplay* g = gameplay()) {
        g->Deactivate();
        g->SetInteractable(false);
        const int number = shared.resumeSpawnpointNumber;
        // Numbers 1 to 99 name a spawnpoint of the level; anything else means its start. A
        // recorded 3 puts the ball at spawnpoint 3, a 0 at the beginning.
        g->spawnPoint = number >= 1 && number <= 99 ? level->GetSpawnpointByNumber(number, engine::Space::World)
                                                    : level->GetStartSpawnPoint(engine::Space::World);
        if (VisualSphereGameController* view = g->GetVisualSphereGameController()) {
            view->StopAnimations();
        }
        // The spawn point must be set by now, or the ball would return to the last one used in the
        // detour.
        g->Respawn(5.0f);
        g->EnableCamera(true, g->GetVexaTarget());
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::menu));
        g->ActivateCamera(true);
    }
    if (UI* u = ui()) {
        u->HideTransitionScreen(0.3f, nullptr);
    }
    // This comes last, so the career state finds level, ball and camera ready. The resume data is
    // kept here, unlike on the way to the menu, and can still be read there.
    stateMachine.ChangeState(StateId::Game);
}

} // namespace Vexa

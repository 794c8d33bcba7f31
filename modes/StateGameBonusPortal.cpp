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
#include "flow/MenuRewarded.h"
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
#include "ui/Screens.h"
#include "ui/StarsDisplay.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/screens/career/ScreenRevive.h"

#include <typeinfo>

namespace Vexa {

using Action = GameAnalyticsController::BonusPortalLevelAction;
using engine::Vector3;

namespace {
const engine::Color WHITE{1, 1, 1, 1};
const engine::Color START_YELLOW{1.0f, 0.92156863f, 0.015686275f, 1.0f};

template <typename... Items> void HideItems(bool instant, Items*... items) {
    const auto hide = [instant](UIItem* item) {
        if (item != nullptr) {
            item->Hide(instant);
        }
    };
    (hide(items), ...);
}

/// Shows an item; one built inactive while it reports visible is hidden first, as a visible item ignores Show.
void ShowItem(UIItem* item) {
    if (item == nullptr) {
        return;
    }
    if (item->isVisible && !item->GetGameObject()->ActiveSelf()) {
        item->Hide(true);
    }
    item->Show(false);
}

void HapticMedium() {
    sdk::Haptics::Impact(sdk::ImpactStyle::Medium);
}

std::string Localised(const std::string Localization::*field, const char* fallback) {
    Localization* l = Localization::instance();
    return l != nullptr ? l->*field : std::string(fallback);
}

void DisableUIBallCameras(Gameplay* g) {
    if (g == nullptr) {
        return;
    }
    for (engine::Camera* c : {g->cameraVexasphereUITransition.Get(), g->cameraVexasphereUIFinal.Get()}) {
        if (c != nullptr) {
            c->SetEnabled(false);
        }
    }
}
} // namespace

StateGameBonusPortal::StateGameBonusPortal(StateMachine& stateMachine, SharedData& shared)
    : StateGameBase(stateMachine, shared) {}

VisualSphereView* StateGameBonusPortal::currentSphereView() const {
    SphereManager* spheres = sphereManager();
    return spheres != nullptr ? spheres->currentView.Get() : nullptr;
}

void StateGameBonusPortal::Notify(const std::string& text, engine::Color color) {
    UI* u = ui();
    if (u != nullptr && u->inGameNotificationLabel != nullptr) {
        u->inGameNotificationLabel->SetLabel(text, color);
        u->inGameNotificationLabel->Show(false);
    }
}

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
    const engine::Random::State saved = engine::Random::GetState();
    engine::Random::InitState(progress * 5);
    std::vector<Span> spans;
    if (lastUnlockedLevel < THREE_SEGMENTS_FROM_LEVEL) {
        spans = {{21, 25}, {26, 31}};
    } else if (engine::Random::Value() > 0.5f) {
        spans = {{1, 10}, {21, 31}, {11, 20}};
    } else {
        spans = {{21, 25}, {1, 20}, {26, 31}};
    }
    std::vector<int> numbers;
    for (const Span& span : spans) {
        numbers.push_back(engine::Random::Range(span.first, span.last + 1));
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
    Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::LevelPlay);
    leaving = false;
    runStartPending = false;
    waitingForRefillBalls = waitingForLeapForward = waitingForRevive = false;
    runStartSource = RunStartSource::Menu;
    runCollectedCoins = runCollectedKeys = 0;
    currentSpawnpointNumber = -1;
    currentSpawnpointDeaths = 0;
    gameType = GameType::play;
    gameState = GameState::runNotStarted;
    countRespawns = countRestarts = 0;
    segmentNumbers.clear();

    Gameplay* g = gameplay();
    currentVexaTarget = g != nullptr ? g->GetVexaTarget() : nullptr;
    Economy* e = economy();
    if (e != nullptr) {
        currentSphere = e->GetCurrentUserSphere();
    }
    VisualSphereView* view = currentSphereView();
    if (g != nullptr && view != nullptr) {
        g->SetVisualSphereGameController(SphereManager::PrepareForGame(view));
        view->GetGameObject()->SetActive(true);
    }
    if (currentVexaTarget != nullptr) {
        currentVexaTarget->inRace = true;
        currentVexaTarget->inRaceView = view;
    }
    if (g != nullptr) {
        g->SetMaxTopSpeed(GameConfig::TOPSPEED_MAX);
        g->SetTopSpeed(GameConfig::TOPSPEED_MAX);
        g->SetHandling(GameConfig::HANDLING_MAX);
        g->EnableCamera(true, currentVexaTarget);
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::gameStart));
    }
    if (UI* u = ui()) {
        HideItems(false, u->displayCoins, u->displayKeys, u->buttonGameSpheres);
        u->SetActiveDisplayRVTickets(false, -1, false);
        ShowItem(u->buttonGamePause);
    }
    DisableUIBallCameras(g);

    // The counter before this entry picks everything; raising it (with the career level as its source) keeps that
    // level's portal hidden when the run comes back to it.
    LevelManager* m = levelManager();
    progress = e != nullptr ? e->GetLastBonusPortalLevel() : 0;
    if (e != nullptr) {
        Level* career = m != nullptr ? m->currentLevel() : nullptr;
        e->AddBonusPortalLevel(career != nullptr ? career->id : shared.resumeLevelID);
    }
    if (m != nullptr) {
        m->UnloadAllLevels();
    }

    CompositeLevel* level = CompositeLevel::Create("CompositeLevel");
    currentLevel = level;
    level->initSpawnpoints = true;
    level->initPortals = false;
    level->initGates = false;
    level->OnLoaded.Add([this] { CurrentLevel_OnLoaded(); });
    level->OnSoundEmitterCreated.Add([this](SoundEmitter* emitter) { Level_OnSoundEmitterCreated(emitter); });

    const int lastUnlocked = e != nullptr ? e->GetLastUnlockedLevel() : 1;
    std::vector<std::string> missing;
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
        FinishGame();
        return;
    }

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
        gate->SetOpenBarrier(finish ? 1.0f : 0.0f);
        gate->SetTerrainLook(false, false, level->levelTheme);
        gate->GetGameObject()->SetActive(true);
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
    level->gateFinish = place(true);
    level->gateStart = place(false);
    currentFinishGate = level->gateFinish;
    currentStartGate = level->gateStart;
}

void StateGameBonusPortal::ReleaseGates() {
    // Start gate first; the composite's own references are cleared so that its clean-up does not release again.
    for (engine::Ref<FinishGate>* gate : {&currentStartGate, &currentFinishGate}) {
        if (*gate) {
            ResourceHandler::ReleaseFinishGate(gate->Get());
        }
        *gate = nullptr;
    }
    if (CompositeLevel* level = currentLevel.Get()) {
        level->gateStart = nullptr;
        level->gateFinish = nullptr;
    }
}

void StateGameBonusPortal::Exit() {
    SetActiveListeners(false);
    if (Economy* e = economy()) {
        e->Save();
    }
    NoNetManager::SetCurrentLevel(-1);
    if (currentVexaTarget != nullptr) {
        currentVexaTarget->inRace = false;
        if (VisualSphereView* view = currentVexaTarget->inRaceView.Get()) {
            view->SetPlayerPosition(0);
        }
        currentVexaTarget->inRaceView = nullptr;
    }
    spawnpointSpheres.clear();
    if (UI* u = ui()) {
        HideItems(false, u->buttonGamePause, u->buttonGameSpheres, u->levelProgressDisplayPortals, u->levelCoinsDisplay,
                  u->buttonGameExit);
    }
    Gameplay* g = gameplay();
    DisableUIBallCameras(g);
    if (EnvironmentSetter* setter = EnvironmentSetter::instance()) {
        if (Economy* e = economy()) {
            setter->SetUpEnvironment(e->GetSelectedEnvironment());
        }
        CameraOperator* camera = g != nullptr ? g->GetCameraOperator() : nullptr;
        setter->RefreshSnow(currentVexaTarget != nullptr ? currentVexaTarget->GetTransform() : nullptr,
                            camera != nullptr ? camera->theCamera.Get() : nullptr);
    }
    StateGameBase::Exit();
}

// --- level loaded, reset, start ---

void StateGameBonusPortal::CurrentLevel_OnLoaded() {
    CompositeLevel* level = currentLevel.Get();
    if (level == nullptr || leaving) {
        return;
    }
    if (EnvironmentSetter* setter = EnvironmentSetter::instance()) {
        setter->SetUpEnvironment(level->environmentID);
    }
    Gameplay* g = gameplay();
    if (g != nullptr && g->GetCameraOperator() != nullptr) {
        g->GetCameraOperator()->SetCameraPaths(nullptr);
    }
    Reset();
    Start();
    if (g != nullptr) {
        g->PushSphereForward(START_PUSH);
    }
    UI* u = ui();
    if (u != nullptr && u->levelCoinsDisplay != nullptr) {
        ShowItem(u->levelCoinsDisplay);
        u->levelCoinsDisplay->HideMultiplier();
        u->levelCoinsDisplay->SetValue(0);
    }
    Notify(Localised(&Localization::txtGo, "GO!"), START_YELLOW);
    startSpawnPoint = level->GetStartSpawnPoint(engine::Space::World);
    SetActiveListeners(true);
    if (u != nullptr) {
        u->HideTransitionScreen(0.5f, nullptr);
    }
    NoNetManager::SetCurrentLevel(-1);
    if (currentFinishGate) {
        currentFinishGate->SetActivePortal(true, shared.resumeEnvironmentID);
    }
}

void StateGameBonusPortal::Reset() {
    gameState = GameState::runNotStarted;
    runStartPending = false;
    spawnpointSpheres.clear();
    UI* u = ui();
    if (u != nullptr && u->buttonGameSpheres != nullptr) {
        u->buttonGameSpheres->SetOccupiedSlots(static_cast<int>(lives.size()), 0.0f);
    }
    currentSpawnpointNumber = -1;
    currentSpawnpointDeaths = 0;
    userUsedUIRespawnButton = false;
    lastRespawnTime = Dromel::SessionManager::TotalPlayTime();
    lastLoggedSpawnpoint = -1;
    runCollectedCoins = runCollectedKeys = 0;
    if (Economy* e = economy()) {
        e->ResetRun();
    }
    CompositeLevel* level = currentLevel.Get();
    if (level != nullptr) {
        level->SetEnablePhysics(true);
        level->ResetLevel();
        level->StartLevel();
    }
    if (Gameplay* g = gameplay()) {
        g->ActivateCamera(true);
        g->Deactivate();
        g->SetInteractable(false);
        if (level != nullptr) {
            g->spawnPoint = level->GetStartSpawnPoint(engine::Space::World);
        }
        if (VisualSphereGameController* view = g->GetVisualSphereGameController()) {
            view->StopAnimations();
        }
        g->Respawn(5.0f);
    }
    if (u != nullptr && u->levelCoinsDisplay != nullptr) {
        u->levelCoinsDisplay->SetValue(0);
    }
    RefreshSkipForwardButton(false);
}

void StateGameBonusPortal::Start() {
    sphereStarted = false;
    Gameplay* g = gameplay();
    if (g != nullptr) {
        g->Activate();
        g->SetInteractable(true);
    }
    if (SoundController* sound = soundController()) {
        sound->OnSphereStartMoving();
    }
    if (g != nullptr &&
        (runStartSource == RunStartSource::RestartPause || runStartSource == RunStartSource::RestartFinish)) {
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::game));
    }
    if (gameState == GameState::runInProgress || runStartPending) {
        return;
    }
    // The detour's run timer starts at load, not at the first touch.
    runStartPending = true;
    CompositeLevel* level = currentLevel.Get();
    Economy* e = economy();
    if (e == nullptr) {
        StartRunContinue();
        return;
    }
    e->StartRun(level != nullptr ? level->GetCollectablesCount() : std::map<CollectableTypes, int>{},
                [this] { StartRunContinue(); });
}

void StateGameBonusPortal::StartRunContinue() {
    if (!runStartPending) {
        return; // the detour ended before the timer reported
    }
    runStartPending = false;
    if (gameState != GameState::runNotStarted) {
        return;
    }
    if (SoundController* sound = soundController()) {
        sound->OnSphereStartMoving();
    }
    gameState = GameState::runInProgress;
    currentSpawnpointNumber = 0;
    engine::Log::Info("Run started on level ", economy() != nullptr ? economy()->GetSessionLevelID() : -1);
}

bool StateGameBonusPortal::RefreshSkipForwardButton(bool instant) {
    UI* u = ui();
    if (u != nullptr && u->buttonSkip != nullptr) {
        u->buttonSkip->Show(false, instant);
        u->buttonSkip->SetFree(StateGame::GetUserSkipsCount() == 0);
    }
    if (u != nullptr && u->screenSkipForwardHelp != nullptr) {
        u->screenSkipForwardHelp->Hide(false);
    }
    return false;
}

// --- listeners ---

void StateGameBonusPortal::SetActiveListeners(bool active) {
    const bool was = listenersBound;
    StateGameBase::SetActiveListeners(active);
    if (was == active) {
        return;
    }
    UI* u = ui();
    if (!active) {
        UnbindAll();
        if (u != nullptr && u->screenPause != nullptr) {
            u->screenPause->SetActions(nullptr, nullptr, nullptr, nullptr);
        }
        if (u != nullptr && u->screenRevive != nullptr) {
            u->screenRevive->SetActions(nullptr, nullptr);
        }
        return;
    }
    if (u != nullptr) {
        BindClick(u->buttonSkip, [this] { OnSkipForward(); });
    }
    if (Gameplay* g = gameplay()) {
        engine::Ref<Gameplay> ref(g);
        std::vector<engine::EventToken> tokens{
            g->OnSphereDeath.Add([this] { Gameplay_OnSphereDeath(); }),
            g->OnSphereStart.Add([this] { Gameplay_OnSphereStart(); }),
            g->OnSpawnpointReached.Add([this](engine::Collider* c) { Gameplay_OnSpawnpointReached(c); }),
            g->OnSphereCollision.Add(
                [this](const engine::Collision& c, engine::Rigidbody* r) { Gameplay_OnSphereCollision(c, r); }),
            g->OnPushObjectExplosion.Add([this](Vector3 p, float r) { Gameplay_OnPushObjectExplosion(p, r); }),
            g->OnKeyReached.Add([this](engine::Collider* c) { Gameplay_OnKeyReached(c); }),
            g->OnCollectableReached.Add([this](engine::Collider* c) { Gameplay_OnCollectableReached(c); }),
        };
        unbind.push_back([ref, tokens] {
            if (Gameplay* live = ref.Get()) {
                live->OnSphereDeath.Remove(tokens[0]);
                live->OnSphereStart.Remove(tokens[1]);
                live->OnSpawnpointReached.Remove(tokens[2]);
                live->OnSphereCollision.Remove(tokens[3]);
                live->OnPushObjectExplosion.Remove(tokens[4]);
                live->OnKeyReached.Remove(tokens[5]);
                live->OnCollectableReached.Remove(tokens[6]);
            }
        });
    }
    {
        engine::EventToken a = FinishGate::OnGateEnter.Add([this](FinishGate* gate) { FinishGate_OnGateEnter(gate); });
        engine::EventToken b = FinishGate::OnGateExit.Add([this](FinishGate* gate) { FinishGate_OnGateExit(gate); });
        engine::EventToken c = FinishGate::OnGateCross.Add([this](FinishGate* gate) { FinishGate_OnGateCross(gate); });
        unbind.push_back([a, b, c] {
            FinishGate::OnGateEnter.Remove(a);
            FinishGate::OnGateExit.Remove(b);
            FinishGate::OnGateCross.Remove(c);
        });
    }
    if (u != nullptr) {
        BindClick(u->buttonGamePause, [this] { GameUI_OnPause(); });
        BindClick(u->buttonGameSpheres, [this] { GameUI_OnRespawn(); });
        BindClick(u->buttonGameExit, [this] { GameUI_OnExit(); });
        if (u->screenPause != nullptr) {
            // No quit action: the detour is left only through its finish gate or a declined revive.
            u->screenPause->SetActions([this] { ScreenPause_OnResume(); }, nullptr, [this] { ScreenPause_OnMusic(); },
                                       [this] { ScreenPause_OnSound(); });
        }
    }
    {
        Dromel::AdController* ads = Dromel::AdController::Instance();
        engine::Ref<Dromel::AdController> ref(ads);
        engine::EventToken t =
            ads->RewardedResultEvent.Add([this](const Dromel::AdViewInfo& info) { OnRewardedAdResult(info); });
        unbind.push_back([ref, t] {
            if (ref) {
                ref.Get()->RewardedResultEvent.Remove(t);
            }
        });
    }
    {
        engine::EventToken a = NoNetManager::OnScreenLocked.Add([this] { NoNetManager_OnScreenLocked(); });
        engine::EventToken b = NoNetManager::OnScreenUnlocked.Add([this] { NoNetManager_OnScreenUnlocked(); });
        unbind.push_back([a, b] {
            NoNetManager::OnScreenLocked.Remove(a);
            NoNetManager::OnScreenUnlocked.Remove(b);
        });
    }
}

void StateGameBonusPortal::Level_OnSoundEmitterCreated(SoundEmitter* emitter) {
    if (SoundController* sound = soundController()) {
        sound->OnSoundEmitterCreated(emitter);
    }
}

// --- checkpoints, coins, collisions ---

void StateGameBonusPortal::Gameplay_OnSpawnpointReached(engine::Collider* collider) {
    CompositeLevel* level = currentLevel.Get();
    // Only the checkpoints the composite added at its joins count; the segments' own spawnpoints are ignored.
    if (level == nullptr || !level->HaveSpawnpoint(collider)) {
        return;
    }
    level->SetSpawnpointActivated(collider, true);
    if (SoundController* sound = soundController()) {
        sound->OnSpawnPoint();
    }
    currentSpawnpointNumber = level->GetSpawnpointNumber(collider);
    engine::Log::Info("Gameplay_OnSpawnpointReached currentSpawnpointNumber: ", currentSpawnpointNumber);
    Notify("CHECKPOINT", WHITE);
    if (Gameplay* g = gameplay(); g != nullptr && gameType == GameType::play) {
        g->spawnPoint = level->RootPose().TransformOrientedPoint(level->GetSpawnpoint(collider));
        currentSpawnpointDeaths = 0;
        HapticMedium();
    }
}

void StateGameBonusPortal::Gameplay_OnCollectableReached(engine::Collider* collider) {
    CompositeLevel* level = currentLevel.Get();
    if (level == nullptr) {
        return;
    }
    Gameplay* g = gameplay();
    CameraOperator* camera = g != nullptr ? g->GetCameraOperator() : nullptr;
    const CollectableTypes type =
        level->CollectCollectable(collider, camera != nullptr ? camera->theCamera.Get() : nullptr,
                                  currentVexaTarget != nullptr ? currentVexaTarget->GetTransform() : nullptr);
    if (SoundController* sound = soundController()) {
        sound->OnCollectable(type);
    }
    if (type != CollectableTypes::coin) {
        return;
    }
    ++runCollectedCoins;
    UI* u = ui();
    if (u != nullptr && u->levelCoinsDisplay != nullptr) {
        u->levelCoinsDisplay->SetValueAnimated(runCollectedCoins * 10, 0.0f);
    }
    Notify("+" + std::to_string(10), WHITE);
    HapticMedium();
    if (engine::GameObject* particle = ResourceHandler::LoadParticlePickup()) {
        if (camera != nullptr && camera->theCamera) {
            particle->GetTransform()->SetParent(camera->theCamera->GetTransform());
        }
        if (collider != nullptr) {
            particle->GetTransform()->SetPosition(collider->GetTransform()->GetPosition());
        }
        particle->GetTransform()->SetLocalScale({1.25f, 1.25f, 1.25f});
    }
}

void StateGameBonusPortal::Gameplay_OnSphereCollision(const engine::Collision& collision,
                                                      engine::Rigidbody* rigidBody) {
    if (gameState != GameState::runInProgress) {
        return;
    }
    // A roulette means nothing here: it only gets the ordinary effects.
    PlayCollisionEffects(collision, rigidBody,
                         {collisionIntensityThreshold, shkDurationMin, shkDurationMax, shkMagnitudeMin, shkMagnitudeMax,
                          partScaleMin, partScaleMax},
                         currentVexaTarget);
}

void StateGameBonusPortal::Gameplay_OnPushObjectExplosion(Vector3 position, float radius) {
    PlayExplosionEffect(position, radius);
}

// --- first touch, falls and revives ---

void StateGameBonusPortal::Gameplay_OnSphereStart() {
    sphereStarted = true;
    if (SoundController* sound = soundController()) {
        sound->OnSphereStartMoving();
    }
    if (Gameplay* g = gameplay()) {
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::game));
    }
    if (gameState == GameState::runSuspended) {
        gameState = GameState::runInProgress;
        if (Economy* e = economy()) {
            e->PauseRun(false, nullptr);
        }
    }
}

void StateGameBonusPortal::Gameplay_OnSphereDeath() {
    if (gameState != GameState::runNotStarted && gameState != GameState::runInProgress) {
        if (Gameplay* g = gameplay()) {
            g->Deactivate();
        }
        return;
    }
    gameState = GameState::runSuspended;
    Pause(true); // suspended: the base pauses play and the composite without stopping the run timer
    if (UI* u = ui(); u != nullptr && u->screenRevive != nullptr) {
        u->screenRevive->SetActions([this] { ScreenRevive_OnRevive(); }, [this] { ScreenRevive_OnContinue(); });
        u->screenRevive->Show(false);
    }
    LogAction(static_cast<int>(Action::Fail));
}

void StateGameBonusPortal::GameUI_OnRespawn() {
    if ((gameState == GameState::runNotStarted || gameState == GameState::runInProgress) && sphereStarted) {
        userUsedUIRespawnButton = true;
        Gameplay_OnSphereDeath();
    }
}

void StateGameBonusPortal::ScreenRevive_OnRevive() {
    if (gameState != GameState::runSuspended) {
        return; // a late click after the detour has ended
    }
    // Without a video to show, the revive screen stays; its countdown was stopped by the click.
    MenuRewarded::Request(shared, true, Dromel::AdPlacement::Revive, currentAdPlacement, waitingForRevive,
                          [this] { OnRewardedSuccess_Revive(); });
}

void StateGameBonusPortal::OnRewardedAdResult(const Dromel::AdViewInfo& info) {
    if (Dromel::AdController::RewardedAdResultClosed(info.result)) {
        Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::LevelPlay);
    }
    // Only the revive is ever waited on here.
    if (MenuRewarded::CheckRewardedSuccess(info, Dromel::AdPlacement::Revive, currentAdPlacement, waitingForRevive)) {
        OnRewardedSuccess_Revive();
    }
}

void StateGameBonusPortal::OnRewardedSuccess_Revive() {
    if (gameState != GameState::runSuspended) {
        return; // the detour ended while the ticket or the ad ran
    }
    if (UI* u = ui(); u != nullptr && u->screenRevive != nullptr) {
        u->screenRevive->Hide(false);
    }
    Pause(false);
    sphereStarted = false;
    if (Gameplay* g = gameplay()) {
        g->Respawn(5.0f);
    }
    LogAction(static_cast<int>(Action::Revive));
}

void StateGameBonusPortal::ScreenRevive_OnContinue() {
    if (gameState != GameState::runSuspended) {
        return;
    }
    waitingForRevive = false;
    if (UI* u = ui(); u != nullptr && u->screenRevive != nullptr) {
        u->screenRevive->Hide(false);
    }
    if (CompositeLevel* level = currentLevel.Get()) {
        for (EnvironmentPortal* portal : level->portals) {
            if (portal != nullptr) {
                portal->GetGameObject()->SetActive(false);
            }
        }
    }
    LogAction(static_cast<int>(Action::SkipRevive));
    FinishGame();
}

// --- pause ---

void StateGameBonusPortal::GameUI_OnPause() {
    if (auto* ga = GameAnalyticsController::Instance()) {
        ga->LogPauseScreen(GameAnalyticsController::PauseScreenSource::PauseButton, typeid(*this));
    }
    SoundController* sound = soundController();
    if (sound != nullptr) {
        sound->OnPause();
    }
    if (UI* u = ui()) {
        HideItems(false, u->buttonGamePause, u->buttonGameSpheres);
        if (u->screenPause != nullptr) {
            u->screenPause->Show(false);
            if (sound != nullptr && u->screenPause->buttonSound != nullptr) {
                u->screenPause->buttonSound->SetToggle(sound->GetSoundVolume() > 0.5f);
            }
            if (sound != nullptr && u->screenPause->buttonMusic != nullptr) {
                u->screenPause->buttonMusic->SetToggle(sound->GetMusicVolume() > 0.5f);
            }
        }
    }
    Pause(true);
}

void StateGameBonusPortal::ScreenPause_OnResume() {
    UI* u = ui();
    if (u != nullptr) {
        ShowItem(u->buttonGamePause);
        if (u->screenPause != nullptr) {
            u->screenPause->Hide(false);
        }
    }
    if (SoundController* sound = soundController()) {
        sound->OnResume();
    }
    Pause(false);
}

void StateGameBonusPortal::PauseContinue(bool state) {
    StateGameBase::PauseContinue(state);
    if (CompositeLevel* level = currentLevel.Get()) {
        level->Pause(state);
    }
}

void StateGameBonusPortal::NoNetManager_OnScreenLocked() {
    Pause(true);
    if (UI* u = ui()) {
        if (u->buttonGamePause != nullptr) {
            u->buttonGamePause->Hide(true);
        }
        if (u->screenPause != nullptr) {
            u->screenPause->Show(true);
        }
    }
}

void StateGameBonusPortal::SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus status) {
    StateGameBase::SessionManager_OnApplicationEnteredBackground(status);
}

void StateGameBonusPortal::SessionManager_OnApplicationResumed(Dromel::GameSessionStatus status) {
    StateGameBase::SessionManager_OnApplicationResumed(status);
}

// --- finish gate, the end of the detour and the way back ---

void StateGameBonusPortal::FinishGate_OnGateEnter(FinishGate* gate) {
    Gameplay* g = gameplay();
    CompositeLevel* level = currentLevel.Get();
    const bool own = gate != nullptr && gate == currentFinishGate.Get();
    if (own) {
        if (g != nullptr && level != nullptr) {
            const OrientedPoint stop = level->GetFinishPoint().TransformOrientedPoint(
                OrientedPoint(Vector3(0.0f, 0.0f, -FINISH_STOP_BACK), engine::Quaternion::Identity()));
            g->StopSphere(true, stop);
            g->SetCameraMode(static_cast<int>(CameraOperator::Mode::gameFinishPortals));
        }
    } else if (g != nullptr) {
        g->StopSphere(false, OrientedPoint::zero());
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::gate));
    }
    if (own && gameState == GameState::runInProgress) {
        currentSpawnpointNumber = 100;
        LogAction(static_cast<int>(Action::Finish));
        FinishGame();
    }
}

void StateGameBonusPortal::FinishGate_OnGateExit(FinishGate* gate) {
    if (gameState != GameState::runInProgress) {
        return;
    }
    if (Gameplay* g = gameplay()) {
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::game));
    }
    if (gate != nullptr) {
        gate->CloseBarrier();
    }
}

void StateGameBonusPortal::HideRunHud() {
    if (UI* u = ui()) {
        HideItems(false, u->buttonSkip, u->screenSkipForwardHelp, u->buttonGamePause, u->buttonGameSpheres,
                  u->levelProgressDisplayPortals, u->levelCoinsDisplay, u->buttonGameExit);
    }
}

void StateGameBonusPortal::FinishGame() {
    if (leaving) {
        return;
    }
    shared.bonusCollectedCoins = runCollectedCoins;
    gameState = GameState::runFinished;
    HideRunHud();
    gameState = GameState::preparing;
    if (Economy* e = economy()) {
        e->FinishSession();
    }
    DromelX::TimeUtils::SetTimeScale(1.0f);
    LeaveDetour([this] { OnFinishGameLevelsLoaded(); });
}

void StateGameBonusPortal::LeaveDetour(std::function<void()> then) {
    leaving = true;
    runStartPending = false;
    waitingForRevive = false;
    if (UI* u = ui(); u != nullptr && u->screenRevive != nullptr && u->screenRevive->isVisible) {
        u->screenRevive->Hide(false); // a deep link can end the detour while the revive screen is up
    }
    const auto shown = [this, then = std::move(then)] {
        ReleaseGates();
        if (CompositeLevel* level = currentLevel.Get()) {
            level->Destroy();
        }
        currentLevel = nullptr;
        if (LevelManager* m = levelManager()) {
            m->LoadLevels(then);
        } else {
            then();
        }
    };
    if (UI* u = ui()) {
        u->ShowTransitionScreen(0.3f, shown, false);
    } else {
        shown();
    }
}

void StateGameBonusPortal::OnFinishGameLevelsLoaded() {
    LevelManager* m = levelManager();
    Level* level = m != nullptr ? m->currentLevel() : nullptr;
    Economy* e = economy();
    if (level == nullptr) {
        // Without the career level there is no run to go back to; the menu rebuilds what it can.
        engine::Log::Error("[StateGameBonusPortal] The career level did not load again; back to the menu");
        shared.ResetResumeGameData();
        stateMachine.ChangeState(StateId::Menu);
        return;
    }
    level->SetDifficulty(SharedData::CalculateLevelDifficulty(level->id, e != nullptr ? e->GetLives() : 0));
    if (e != nullptr) {
        // The career run ended its session before the hand-over; the resumed run opens a new one on the level it
        // left, or its finish would have no session to pay into and never lead back to the menu.
        e->StartSession(level->id, std::make_shared<GameObjective>(MissionTypes::NoMission));
    }
    m->ResetLevels(false);
    // Take again what the career run had taken before the portal: the lists hold child indices under the level's
    // root object.
    engine::Transform* root = level->GetTransform();
    for (int index : shared.resumeCollectedCoins) {
        engine::Transform* child = index >= 0 && index < root->ChildCount() ? root->GetChild(index) : nullptr;
        auto* container = child != nullptr ? child->GetGameObject()->GetComponent<CollectableContainer>() : nullptr;
        if (container != nullptr && container->collectable != nullptr) {
            container->collectable->Collect(true);
        }
    }
    for (int index : shared.resumeCollectedKeys) {
        engine::Transform* child = index >= 0 && index < root->ChildCount() ? root->GetChild(index) : nullptr;
        if (auto* key = child != nullptr ? child->GetGameObject()->GetComponent<CollectableKey>() : nullptr) {
            key->Collect(true);
        }
    }
    m->StartLevels();
    SphereSoundController::pitchScale = 1.0f;
    if (SoundController* sound = soundController()) {
        sound->OnSphereStopMoving();
    }
    if (Gameplay* g = gameplay()) {
        g->Deactivate();
        g->SetInteractable(false);
        const int number = shared.resumeSpawnpointNumber;
        g->spawnPoint = number >= 1 && number <= 99 ? level->GetSpawnpointByNumber(number, engine::Space::World)
                                                    : level->GetStartSpawnPoint(engine::Space::World);
        if (VisualSphereGameController* view = g->GetVisualSphereGameController()) {
            view->StopAnimations();
        }
        g->Respawn(5.0f);
        g->EnableCamera(true, g->GetVexaTarget());
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::menu));
        g->ActivateCamera(true);
    }
    if (UI* u = ui()) {
        u->HideTransitionScreen(0.3f, nullptr);
    }
    stateMachine.ChangeState(StateId::Game);
}

void StateGameBonusPortal::GameUI_OnExit() {
    DromelX::TimeUtils::SetTimeScale(1.0f);
    Quit();
}

void StateGameBonusPortal::Quit() {
    if (leaving) {
        return; // the detour is already on its way out
    }
    StateGameBase::Quit();
    gameState = GameState::preparing;
    if (Economy* e = economy()) {
        e->FinishSession();
    }
    // The menu starts a fresh run: the interrupted run's pickups must not be counted into it.
    shared.ResetResumeGameData();
    LeaveDetour([this] {
        LevelManager* m = levelManager();
        if (Level* level = m != nullptr ? m->currentLevel() : nullptr) {
            const int lives = economy() != nullptr ? economy()->GetLives() : 0;
            level->SetDifficulty(SharedData::CalculateLevelDifficulty(level->id, lives));
        }
        stateMachine.ChangeState(StateId::Menu);
    });
}

} // namespace Vexa

#include "flow/StateMenu.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/SphereSoundController.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereView.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/GameConfig.h"
#include "core/InternetConnection.h"
#include "core/MediatorManager.h"
#include "core/SharedData.h"
#include "flow/StateLoading.h"
#include "core/StateMachine.h"
#include "core/UserPrefs.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/MediatorOEConsent.h"
#include "flow/MediatorOEReward.h"
#include "flow/MediatorPickGame.h"
#include "flow/MediatorTimedChest.h"
#include "flow/OfflineEarningsController.h"
#include "flow/PlayableModes.h"
#include "flow/StateGame.h"
#include "flow/StateGameBase.h"
#include "level/Environment.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/LevelServices.h"
#include "services/AdController.h"
#include "services/AnalyticsController.h"
#include "services/DeepLinkingHandler.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinsDisplay.h"
#include "ui/HelpArrow.h"
#include "ui/HudButtons.h"
#include "ui/LevelsGroupDisplay.h"
#include "ui/Overlay.h"
#include "ui/StarsDisplay.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStart.h"
#include "ui/UIShowHideTransition.h"
#include "ui/screens/menu/ScreenHome.h"
#include "ui/screens/menu/ScreenEnvironmentTry.h"
#include "ui/screens/menu/ScreenGarageHelp.h"
#include "ui/screens/menu/ScreenOEConsent.h"
#include "ui/screens/menu/ScreenOEReward.h"
#include "ui/screens/menu/ScreenRVTicketOffer.h"
#include "ui/screens/menu/ScreenRateUs.h"
#include "ui/screens/menu/ScreenSettings.h"
#include "ui/screens/menu/ScreenShop.h"
#include "ui/screens/menu/ScreenStartRaces.h"
#include "ui/screens/menu/ScreenTimedChest.h"
#include "ui/screens/menu/ScreenWOF.h"
#include "ui/screens/menu/ScreenPickGame.h"

#include <stdexcept>
#include <vector>

namespace Vexa {

using GA = GameAnalyticsController;

namespace {

LevelManager* CareerManager(SharedData& shared) {
    auto* career = dynamic_cast<CareerLevels*>(shared.levelManager.get());
    return career != nullptr ? career->Manager() : nullptr;
}

} // namespace

StateMenu::StateMenu(StateMachine& stateMachine, SharedData& shared)
    : BaseState(stateMachine, shared), ppKeyShowEnvTry("EnvTry"), ppKeyShowRVTicketOffer("rvtoffer"),
      ppKeyRateUs("rateusshown") {}

UI* StateMenu::ui() const {
    return UI::From(shared.UI);
}

bool StateMenu::PreviousIs(StateId id) const {
    return stateMachine.PreviousIs(id);
}

bool StateMenu::IsBackFromRun() const {
    return PreviousIs(StateId::Game) || PreviousIs(StateId::GameSBL) || PreviousIs(StateId::GameRL) ||
           PreviousIs(StateId::GameCL) || PreviousIs(StateId::GameSL) || PreviousIs(StateId::GamePortals) ||
           PreviousIs(StateId::GameBanana) || PreviousIs(StateId::GamePVP) || PreviousIs(StateId::GameRaces);
}

bool StateMenu::IsBackFromBallScreen() const {
    const IState* previous = stateMachine.PreviousState();
    if (previous == nullptr) {
        return false;
    }
    const std::string name = StateMachine::TypeName(typeid(*previous));
    return PreviousIs(StateId::BallsProgression) || name == "Vexa.StateBallsCollection" || name == "Vexa.StateGarage";
}

bool StateMenu::IsBackFromCollectionScreen() const {
    return IsBackFromBallScreen() || PreviousIs(StateId::Worlds);
}

bool StateMenu::IsBackFromLoading() const {
    return PreviousIs(StateId::Loading);
}

void StateMenu::RefreshRewardedTicketFlag() const {
    UI::rewardedAdTicketAvailable = shared.economy && shared.economy->GetRVTickets() > 0;
}

void StateMenu::InstallRunHooks() {
    if (runHooksInstalled) {
        return;
    }
    runHooksInstalled = true;
    StateGame* game = nullptr;
    try {
        game = stateMachine.GetState<StateGame>(StateId::Game);
    } catch (const std::logic_error&) {
        return; // a machine without the career run (menu tests)
    }
    if (game != nullptr && !game->showPickGame) {
        SharedData* sharedData = &shared;
        StateMachine* machine = &stateMachine;
        game->showPickGame = [sharedData, machine](std::function<void(GameMode)> onPlay,
                                                   std::function<void()> onContinue) {
            if (!sharedData->mediatorManager) {
                return false;
            }
            MediatorPickGame::Create(*sharedData, std::move(onPlay), std::move(onContinue),
                                     [machine](GameMode mode) { return IsModePlayable(*machine, mode); });
            return true;
        };
    }
}

void StateMenu::Enter() {
    BaseState::Enter();
    InstallRunHooks();
    Economy& economy = *shared.economy;
    RefreshRewardedTicketFlag();
    waitingForRewardedCoins = false;
    waitingForEnvironmentTry = false;
    waitingForSpinAgain = false;
    waitingForRacesNoTickets = false;
    GameConfig::NOTHANKSDELAY = 0.3f;
    if (IsBackFromBallScreen()) {
        visitedGarage = true;
    }
    shared.isWOFgame = false;
    DontShowCrossPromo();
    Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::Menu);
    engine::Time::SetTimeScale(1.0f);
    // The ball stands at the start: no rolling sound, and the music at its own pitch (bonus levels raise it).
    SphereSoundController::pitchScale = 1.0f;
    if (SoundController* sound = StateGameBase::FindSoundController()) {
        sound->OnSphereStopMoving();
    }

    LevelManager* levels = CareerManager(shared);
    Level* level = levels != nullptr ? levels->currentLevel() : nullptr;

    // World: a tried world lasts until the next return from anything but the collection screens.
    if (!IsBackFromCollectionScreen() && shared.tryEnvironmentID > 0) {
        shared.tryEnvironmentID = -1;
    }
    if (shared.tryEnvironmentID < 0) {
        const int world =
            level != nullptr && level->environmentID > 0 ? level->environmentID : economy.GetSelectedEnvironment();
        if (EnvironmentSetter* setter = EnvironmentSetter::instance()) {
            setter->SetUpEnvironment(world);
            Gameplay* gameplay = Gameplay::Instance();
            VexaTarget* ball = gameplay != nullptr ? gameplay->GetVexaTarget() : nullptr;
            CameraOperator* camera = gameplay != nullptr ? gameplay->GetCameraOperator() : nullptr;
            setter->RefreshSnow(ball != nullptr ? ball->GetTransform() : nullptr,
                                camera != nullptr ? camera->theCamera.Get() : nullptr);
        }
    }

    // The ball waits at the current level's start under the menu camera.
    if (Gameplay* gameplay = Gameplay::Instance()) {
        // The ball screens leave the selected ball's view as the pool's current one: the ball rolls with it.
        if (auto* pool = dynamic_cast<SphereManager*>(shared.sphereManager.get()); pool && pool->currentView) {
            pool->currentView->GetGameObject()->SetActive(true);
            gameplay->SetVisualSphereGameController(SphereManager::PrepareForGame(pool->currentView.Get()));
        }
        gameplay->Deactivate();
        gameplay->SetInteractable(false);
        if (level != nullptr) {
            gameplay->SetSpawnPoint(level->GetStartSpawnPoint(engine::Space::World));
        }
        gameplay->Respawn(5.0f);
        gameplay->EnableCamera(true, gameplay->mainVexaTarget.Get());
        gameplay->SetCameraMode(static_cast<int>(CameraOperator::Mode::menu));
        gameplay->ActivateCamera(true);
    }

    const int L = economy.GetLastUnlockedLevel();
    const bool rvTickets = Economy::IsRVTicketsOn();
    if (UI* u = ui()) {
        if (u->levelsGroupDisplay != nullptr) {
            engine::RectTransform::Of(u->levelsGroupDisplay->GetGameObject())
                ->SetAnchoredPosition(rvTickets ? engine::Vector2{0, -290} : engine::Vector2{0, -227});
        }
        if (u->buttonRewardedCoins != nullptr) {
            // The button's home (where its slide ends) makes room for the RV-ticket display when that is on.
            if (auto* slide = u->buttonRewardedCoins->GetComponent<UISHTSlideHorizontalWithAlpha>()) {
                slide->ChangeAnchoredPosition(rvTickets ? engine::Vector2{42, -210} : engine::Vector2{42, -160});
            }
        }
        if (u->buttonGamePause != nullptr) {
            u->buttonGamePause->Hide(true);
        }
        if (u->buttonStart != nullptr) {
            u->buttonStart->Show(false);
        }
        if (ScreenHome* home = u->screenHome) {
            home->Show(false);
            home->SetActiveSphereNotification(L >= 5 && !visitedGarage && economy.HasCoinsForAquireSphere(true));
            if (home->buttonRacesTickets != nullptr) {
                home->buttonRacesTickets->SetValue(economy.GetTickets(), EconomySettings::GetMaxTickets());
            }
        }
        SetupWOFIdle();
        u->SetScale(0.8f);
        ShowHomeSideButtons(false);
        if (u->displayCoins != nullptr) {
            u->displayCoins->Show(false);
        }
        u->SetActiveDisplayRVTickets(true, economy.GetRVTickets(), false);
        if (u->displayKeys != nullptr) {
            u->displayKeys->Show(false);
            u->displayKeys->SetNumberOfStars(economy.GetKeys());
        }
        if (u->levelsGroupDisplay != nullptr) {
            u->levelsGroupDisplay->Show(false);
            u->levelsGroupDisplay->SetCurrentLevel(L, false, EconomySettings::IsBonusLevel(L), true);
        }
    }
    AddOrRemoveListeners(true);
    if (UI* u = ui(); u != nullptr && IsBackFromLoading() && u->displayCoins != nullptr) {
        u->displayCoins->SetValue(economy.GetCoins());
    }
    ShowRewardedCoinsButton(IsBackFromRun());

    if (levels != nullptr) {
        levels->ResetLevels(false);
        levels->StartLevels();
    }
    lastPopup = RunPopupChain();
    SetupTimedChestButton();
    if (UI* u = ui(); u != nullptr && u->overlay != nullptr) {
        u->overlay->Hide();
    }
    // What the run or screen left behind is released once the home screen is up; real time, so it happens
    // whatever the game's time scale.
    engine::Tweens::DelayedCall(
        UNLOAD_UNUSED_DELAY, [] { engine::Resources::UnloadUnusedAssets(); }, true);
    if (DeepLinkingHandler* links = DeepLinkingHandler::instance(); links != nullptr && links->isDeepLinkActivated) {
        DeepLinkingHandler_OnDeepLinkActivated(links->deeplinkParam);
    }
    if (UI* u = ui()) {
        u->HideTransitionScreen(0.3f, nullptr);
    }
    if (!IsBackFromCollectionScreen()) {
        GA::Instance()->LogHomeScreenAction(GA::HomeScreenAction::Enter);
    }
    if (levels != nullptr) {
        const int shown = EnvironmentSetter::instance() != nullptr ? EnvironmentSetter::instance()->environmentID : -1;
        const int next = EconomySettings::environments[static_cast<size_t>(
            ((L - 2) / 8 + 1) % static_cast<int>(EconomySettings::environments.size()))];
        levels->ActivateEnvironmentPortals(shown, next);
        levels->SetEnvironmentPortalsShowOffMode(false);
    }
    ShowButtonEnvironmentsProgress();
    if (levels != nullptr) {
        // The gates wear their lights only in the seasonal world.
        levels->SetXmassActive(false);
        const EnvironmentSetter* setter = EnvironmentSetter::instance();
        if (setter != nullptr && setter->environmentID == SharedData::GetSpecialEnvironment()) {
            levels->SetXmassActive(true);
        }
    }
}

void StateMenu::Exit() {
    AddOrRemoveListeners(false);
    spinCall.Kill();
    if (UI* u = ui()) {
        if (u->buttonStart != nullptr) {
            u->buttonStart->Hide(false);
        }
        if (u->screenHome != nullptr) {
            u->screenHome->Hide(false);
        }
        if (u->displayCoins != nullptr && shared.economy) {
            u->displayCoins->SetValue(shared.economy->GetCoins());
            u->displayCoins->Hide(false);
        }
        if (u->displayKeys != nullptr) {
            u->displayKeys->Hide(false);
        }
        u->SetActiveDisplayRVTickets(false, -1, false);
        if (u->levelsGroupDisplay != nullptr) {
            u->levelsGroupDisplay->Hide(false);
        }
        if (u->buttonRewardedCoins != nullptr) {
            u->buttonRewardedCoins->Hide(false);
        }
        if (u->screenGarageHelp != nullptr) {
            u->screenGarageHelp->Hide(false);
        }
    }
    DontShowCrossPromo();
    if (UI* u = ui(); u != nullptr && u->buttonDebug != nullptr) {
        u->buttonDebug->Hide(true);
    }
    BaseState::Exit();
}

void StateMenu::Update() {
    BaseState::Update();
    if (!crossPromoActive && canShowCrossPromo && engine::Time::UnscaledTime() - canShowCrossPromoTime > 0.2f) {
        crossPromoActive = true; // the publisher SDK's display has no desktop counterpart
    }
}

void StateMenu::AddOrRemoveListeners(bool add) {
    if (add == listenersBound) {
        return;
    }
    listenersBound = add;
    UI* u = ui();
    if (add) {
        backgroundToken = Dromel::SessionManager::OnApplicationEnteredBackground.Add(
            [this](Dromel::GameSessionStatus s) { SessionManager_OnApplicationEnteredBackground(s); });
        resumeToken = Dromel::SessionManager::OnApplicationResumed.Add(
            [this](Dromel::GameSessionStatus s) { SessionManager_OnApplicationResumed(s); });
        if (u != nullptr && u->buttonStart != nullptr) {
            u->buttonStart->action = [this] { OnButtonStart(); };
        }
        if (u != nullptr && u->screenHome != nullptr) {
            u->screenHome->SetActions([this] { ScreenHome_OnRaces(); }, [this] { ScreenHome_OnGarage(); },
                                      [this] { ScreenHome_OnEnvironments(); }, [this] { ScreenHome_OnWOF(); },
                                      [this] { ScreenHome_OnSettings(); }, [this] { ScreenHome_OnShop(); });
        }
        if (u != nullptr && u->buttonRewardedCoins != nullptr) {
            rewardedCoinsToken = u->buttonRewardedCoins->AddListener([this] { OnButtonRewardedCoins(); });
        }
        adToken = Dromel::AdController::Instance()->RewardedResultEvent.Add(
            [this](const Dromel::AdViewInfo& info) { OnRewardedAdResult(info); });
        lockedToken = NoNetManager::OnScreenLocked.Add([this] { DontShowCrossPromo(); });
        unlockedToken = NoNetManager::OnScreenUnlocked.Add([this] { CanShowCrossPromo(); });
        deepLinkToken = DeepLinkingHandler::OnDeepLinkActivated.Add(
            [this](DeepLinkingHandler::Param param) { DeepLinkingHandler_OnDeepLinkActivated(param); });
        return;
    }
    Dromel::SessionManager::OnApplicationEnteredBackground.Remove(backgroundToken);
    Dromel::SessionManager::OnApplicationResumed.Remove(resumeToken);
    if (u != nullptr && u->buttonStart != nullptr) {
        u->buttonStart->action = nullptr;
    }
    if (u != nullptr && u->screenHome != nullptr) {
        u->screenHome->SetActions(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    if (u != nullptr && u->buttonRewardedCoins != nullptr) {
        u->buttonRewardedCoins->RemoveListener(rewardedCoinsToken);
    }
    if (Dromel::AdController* ads = Dromel::AdController::ExistingInstance()) {
        ads->RewardedResultEvent.Remove(adToken);
    }
    NoNetManager::OnScreenLocked.Remove(lockedToken);
    NoNetManager::OnScreenUnlocked.Remove(unlockedToken);
    DeepLinkingHandler::OnDeepLinkActivated.Remove(deepLinkToken);
}

void StateMenu::SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus) {
    shared.economy->Save();
}

void StateMenu::SessionManager_OnApplicationResumed(Dromel::GameSessionStatus) {
    AnalyticsController::Instance()->ResumedGame(shared.economy->GetLastUnlockedLevel());
    shared.AppActivated();
    DontShowCrossPromo();
    MediatorOEReward::Create(shared, [this] { OnOfflineEarningsFinish(); });
}

void StateMenu::DeepLinkingHandler_OnDeepLinkActivated(DeepLinkingHandler::Param param) {
    if (param == DeepLinkingHandler::Param::earthday) {
        constexpr VexaSphereModels EARTH = VexaSphereModels::Earth;
        Economy& economy = *shared.economy;
        economy.AquireSphere(EARTH, 0);
        if (!economy.SelectSphere(EARTH)) {
            engine::Log::Error("[StateMenu] Cannot select sphere ", ToString(EARTH));
        }
        // The menu ball rolls with the new view at once: the old one goes back to the pool.
        if (auto* pool = dynamic_cast<SphereManager*>(shared.sphereManager.get())) {
            if (VisualSphereView* previous = pool->currentView.Get()) {
                pool->ReleaseSphereView(previous);
            }
            VisualSphereView* view = pool->GetSphereView(EARTH);
            view->GetGameObject()->SetActive(true);
            view->SetFXActive(true);
            pool->currentView = view;
            if (Gameplay* gameplay = Gameplay::Instance()) {
                gameplay->SetVisualSphereGameController(SphereManager::PrepareForGame(view));
            }
        }
    }
    if (DeepLinkingHandler* links = DeepLinkingHandler::instance()) {
        links->ResetDeepLinkActivation();
    }
}

void StateMenu::OnOfflineEarningsFinish() {
    CanShowCrossPromo();
}

void StateMenu::OnButtonTimedChest() {
    DontShowCrossPromo();
    GA::Instance()->LogTimedChestAction(GA::TimedChestAction::OpenClick);
    MediatorTimedChest::Create(
        shared, [this] { CanShowCrossPromo(); }, 0.0f);
}

void StateMenu::ScreenHome_OnGarage() {
    stateMachine.ChangeState(StateId::BallsProgression);
    GA::Instance()->LogHomeScreenAction(GA::HomeScreenAction::TabBalls);
}

void StateMenu::ScreenHome_OnEnvironments() {
    stateMachine.ChangeState(StateId::Worlds);
    GA::Instance()->LogHomeScreenAction(GA::HomeScreenAction::TabWorlds);
}

void StateMenu::CanShowCrossPromo() {
    if (UI* u = ui()) {
        const std::vector<UIItem*> windows = {u->screenSettings, u->screenRateUs,         u->screenOEConsent,
                                              u->screenOEReward, u->screenEnvironmentTry, u->screenWOF,
                                              u->screenPickGame, u->screenTimedChest,     u->screenStartRaces,
                                              u->screenShop,     u->screenRVTicketOffer};
        for (UIItem* window : windows) {
            if (window != nullptr && window->isVisible) {
                return;
            }
        }
    }
    canShowCrossPromo = true;
    canShowCrossPromoTime = engine::Time::UnscaledTime();
}

void StateMenu::DontShowCrossPromo() {
    canShowCrossPromo = false;
    canShowCrossPromoTime = FLT_MAX;
    crossPromoActive = false;
}

std::string StateMenu::RunPopupChain() {
    Economy& economy = *shared.economy;
    const int L = economy.GetLastUnlockedLevel();
    OfflineEarningsController* earnings = OfflineEarningsController::instance;
    UI* u = ui();
    // 1. Offline-earnings consent.
    if (earnings != nullptr && !earnings->DidRequestAuthorisation() && L >= 10 && IsBackFromRun()) {
        MediatorOEConsent::Create(shared, [this] { OnOfflineEarningsFinish(); });
        return "OEConsent";
    }
    // 2. Offline-earnings reward: created on every entry from loading, shown only with coins due.
    if (IsBackFromLoading()) {
        const auto reward = MediatorOEReward::Create(shared, [this] { OnOfflineEarningsFinish(); });
        if (reward != nullptr && reward->haveReward) {
            return "OEReward";
        }
    }
    // 3. Rate us, once per install.
    if (IsBackFromRun() && L >= 14 && !UserPrefs::GetBool(ppKeyRateUs, false)) {
        if (u != nullptr && u->screenRateUs != nullptr) {
            u->screenRateUs->Show(false);
            u->screenRateUs->OnSubmit = [this](int stars) { OnRateUsSubmit(stars); };
        }
        UserPrefs::SetBool(ppKeyRateUs, true);
        return "RateUs";
    }
    // 4. World try at levels 13, 21, 29 ...
    const int shownWorld = EnvironmentSetter::instance() != nullptr ? EnvironmentSetter::instance()->environmentID
                                                                    : economy.GetSelectedEnvironment();
    if (L >= 9 && (L + 3) % 8 == 0 && IsBackFromRun() && UserPrefs::GetInt(ppKeyShowEnvTry, -1) != L &&
        shownWorld == economy.GetSelectedEnvironment()) {
        UserPrefs::SetInt(ppKeyShowEnvTry, L);
        std::vector<int> candidates;
        for (int i = static_cast<int>(EconomySettings::environments.size()) - 1; i >= 0 && candidates.size() < 2; --i) {
            const int world = EconomySettings::environments[static_cast<size_t>(i)];
            if (!economy.HasEnvironment(world) && world != economy.GetSelectedEnvironment()) {
                candidates.push_back(world);
            }
        }
        if (!candidates.empty()) {
            const int world =
                candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
            if (u != nullptr && u->screenEnvironmentTry != nullptr) {
                u->screenEnvironmentTry->Show(false);
                u->screenEnvironmentTry->SetEnvironment(world);
                u->screenEnvironmentTry->SetActions([this] { EnvironmentTry_OnExit(); },
                                                    [this] { EnvironmentTry_OnTry(); });
            }
            return "EnvironmentTry";
        }
    }
    // 5. RV ticket offer at levels 18, 24, 30 ...
    if (Economy::IsRVTicketsOn() && L > 15 && L % 6 == 0 && IsBackFromRun() &&
        UserPrefs::GetInt(ppKeyShowRVTicketOffer, -1) != L) {
        UserPrefs::SetInt(ppKeyShowRVTicketOffer, L);
        if (u != nullptr && u->screenRVTicketOffer != nullptr) {
            u->screenRVTicketOffer->Show(false);
            u->screenRVTicketOffer->SetActions([this] { RVTicketOffer_OnExit(); }, [this] { RVTicketOffer_OnClaim(); });
        }
        return "RVTicketOffer";
    }
    // 6. Timed chest that became ready on an earlier entry.
    if (shared.IsChestAvailable() && shared.GetChestRemainingTime() < 0.0f && shared.chestPresentedReady) {
        GA::Instance()->LogTimedChestAction(GA::TimedChestAction::OpenAuto);
        MediatorTimedChest::Create(
            shared, [this] { CanShowCrossPromo(); }, 1.5f);
        return "TimedChest";
    }
    CanShowCrossPromo();
    TryGarageHelp();
    return "";
}

void StateMenu::TryGarageHelp() {
    shared.showingGarageHelp = false;
    if (!IsBackFromRun()) {
        return;
    }
    const int L = shared.economy->GetLastUnlockedLevel();
    auto offer = [this, L](int above, bool seen, void (*setSeen)()) {
        if (shared.showingGarageHelp || L <= above || seen || !shared.economy->HasCoinsForAquireSphere(false)) {
            return;
        }
        AnalyticsController::Instance()->LogGarageHelpShow(L);
        setSeen();
        if (UI* u = ui(); u != nullptr && u->screenGarageHelp != nullptr) {
            u->screenGarageHelp->Show(false);
            u->screenGarageHelp->ShowScreen(0);
        }
        shared.showingGarageHelp = true;
    };
    offer(10, SharedData::GetHasSeenGarageHelp10(), &SharedData::SetHasSeenGarageHelp10);
    offer(20, SharedData::GetHasSeenGarageHelp20(), &SharedData::SetHasSeenGarageHelp20);
}

void StateMenu::SetupTimedChestButton() {
    UI* u = ui();
    ButtonTimedChest* button = u != nullptr && u->screenHome != nullptr ? u->screenHome->buttonTimedChest : nullptr;
    if (button != nullptr) {
        button->Hide(true);
    }
    if (!shared.IsChestAvailable() ||
        engine::Time::TimeSinceStart() <= static_cast<float>(SharedData::GetChestDelay())) {
        return;
    }
    if (!shared.chestPresentedWithTimer) {
        shared.chestPresentedWithTimer = true;
        shared.chestTimerStart = engine::Time::TimeSinceStart();
    }
    const float remaining = shared.GetChestRemainingTime();
    if (remaining < 0.0f) {
        shared.chestPresentedReady = true;
    }
    if (button != nullptr) {
        button->Show(false);
        button->AddListener(this, &StateMenu::OnButtonTimedChest);
        button->StartTimer(remaining);
    }
}

void StateMenu::ShowHomeSideButtons(bool) {
    UI* u = ui();
    ScreenHome* home = u != nullptr ? u->screenHome : nullptr;
    if (home == nullptr) {
        return;
    }
    const int L = shared.economy->GetLastUnlockedLevel();
    if (home->sideButtons != nullptr) {
        home->sideButtons->Show(true);
    }
    if (home->buttonShop != nullptr) {
        home->buttonShop->Show(Economy::IsRVTicketsOn(), false);
    }
    for (UIItem* button :
         std::vector<UIItem*>{home->buttonBalls, home->buttonEnvironments, home->buttonWOF, home->buttonRaces}) {
        if (button != nullptr) {
            button->Show(true);
        }
    }
    const bool racesOpen = L >= 15;
    if (home->buttonRaces != nullptr) {
        home->buttonRaces->SetInteractable(racesOpen);
    }
    if (home->buttonRacesLock != nullptr) {
        home->buttonRacesLock->SetActive(!racesOpen);
    }
    GA::Instance()->LogRacesInteraction(
        racesOpen ? GA::RacesInteraction::ShowUnlocked : GA::RacesInteraction::ShowLocked, L);
}

void StateMenu::ShowButtonEnvironmentsProgress() {
    UI* u = ui();
    ScreenHome* home = u != nullptr ? u->screenHome : nullptr;
    if (home == nullptr || home->buttonEnvironmentsProgress == nullptr) {
        return;
    }
    const int L = shared.economy->GetLastUnlockedLevel();
    const float p = static_cast<float>((L - 1) % 8) * 0.125f;
    const float q = static_cast<float>((L - 2) % 8) * 0.125f; // truncating: -0.125 at level 1
    home->buttonEnvironmentsProgress->GetGameObject()->SetActive(true);
    home->buttonEnvironmentsProgress->SetFill(p, q > p ? 0.0f : q, p + 1.0f, 0.666f);
}

void StateMenu::ShowRewardedCoinsButton(bool redraw) {
    UI* u = ui();
    if (u == nullptr || u->buttonRewardedCoins == nullptr) {
        return;
    }
    if (!Dromel::AdController::Instance()->CanShowRewarded(Dromel::AdPlacement::store_shope_RV) &&
        shared.economy->GetRVTickets() <= 0) {
        return;
    }
    if (redraw) {
        shared.RecalculateRewardCoinsAmount();
    }
    if (u->buttonRewardedCoinsLabel != nullptr) {
        u->buttonRewardedCoinsLabel->SetText("+" + UI::FormatHighAmount(shared.GetRewardCoinsAmount()));
    }
    u->buttonRewardedCoins->Show(false);
}

void StateMenu::SetupWOFIdle() {
    UI* u = ui();
    if (u == nullptr || u->screenHome == nullptr || u->screenHome->buttonWOF == nullptr) {
        return;
    }
    if (shared.economy->WOFIsSpinAvailable()) {
        u->screenHome->buttonWOF->StartIdleSpin();
    } else {
        u->screenHome->buttonWOF->StartIdleLocked();
    }
}

} // namespace Vexa

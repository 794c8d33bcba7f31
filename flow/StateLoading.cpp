/*
 * Starts the game up through a queue of steps, one begun per Update, and then changes to the menu.
 * Steps put what they make into shared and later steps use it, so their order matters: levels and
 * the visual sphere need the economy. A step ends with OnResourceLoaded, called by itself or
 * through a callback from CompletionForCurrentStep. One that stays silent too long is given up,
 * and stepGeneration keeps its late report from ending a later step.
 */
#include "flow/StateLoading.h"

#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/GameConfig.h"
#include "core/MediatorLoadWithConsent.h"
#include "core/MediatorManager.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "flow/LevelLinks.h"
#include "level/LevelManager.h"
#include "core/UserDataHandler.h"
#include "core/UserPrefs.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/Utils.h"
#include "geometry/LevelSettingsData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vexa {

engine::Event<float> StateLoading::OnLoadProgressUpdate;

namespace {
// Matched to the loaders in Enter by index alone, so a step added or moved there has to be added
// or moved here too, or the log names the wrong one.
const char* const STEP_NAMES[StateLoading::STEP_COUNT] = {
    "LoadGenerics", "LoadSocial",   "LoadEconomy",       "LoadOfflineEarnings", "LoadWithConsent", "LoadAfterConsent",
    "LoadUI",       "LoadGameplay", "LoadGameRecording", "LoadSounds",          "LoadLevels",      "LoadVisualSphere"};
} // namespace

const char* StateLoading::StepName(int index) {
    return index >= 0 && index < STEP_COUNT ? STEP_NAMES[index] : "?";
}

// The subscription calls back into this object, so it has to go before the object does.
StateLoading::~StateLoading() {
    ReleaseResource();
}

void StateLoading::Enter() {
    BaseState::Enter();
    currentIndex = 0;
    // Starts as true so that the first Update begins step 0 instead of waiting for a report.
    // stepGeneration is not set back, so a callback from an earlier entry doesn't match the steps
    // of this one.
    currentLoaded = true;
    loadingFinished = false;
    loaders = {&StateLoading::LoadGenerics,
               &StateLoading::LoadSocial,
               &StateLoading::LoadEconomy,
               &StateLoading::LoadOfflineEarnings,
               &StateLoading::LoadWithConsent,
               &StateLoading::LoadAfterConsent,
               &StateLoading::LoadUI,
               &StateLoading::LoadGameplay,
               &StateLoading::LoadGameRecording,
               &StateLoading::LoadSounds,
               &StateLoading::LoadLevels,
               &StateLoading::LoadVisualSphere};
}

void StateLoading::Exit() {
    ReleaseResource();
    BaseState::Exit();
}

void StateLoading::Update() {
    BaseState::Update();
    if (loadingFinished) {
        return;
    }
    if (!currentLoaded) {
        // Measured in unscaled time, so a slowed or stopped time scale doesn't stretch the wait.
        if (engine::Time::UnscaledTimeAsDouble() - stepStartTime < STEP_TIMEOUT_SECONDS) {
            return;
        }
        // currentIndex already points past the running step. For LoadUI, index 6, it is 7, which
        // gives "Step 7/12" and needs the 1 taken off for the name.
        engine::Log::Warning("[StateLoading] Step ", currentIndex, "/", STEP_COUNT, " ", StepName(currentIndex - 1),
                             " did not report within ", STEP_TIMEOUT_SECONDS, " s; loading goes on without it");
        // Gives the step up: its resource is let go, and this same Update goes on to the next step
        // or to the finish.
        ReleaseResource();
        currentLoaded = true;
        ++stepGeneration; // a report that still comes belongs to a step that is over
    }
    if (currentIndex >= STEP_COUNT) {
        FinishLoading();
        return;
    }
    // Sent before the step runs: the first of twelve steps reports 1/12, about 0.083, and the last
    // reports 1.0 while its work is still to come.
    const float progress = static_cast<float>(currentIndex + 1) / static_cast<float>(STEP_COUNT);
    OnLoadProgressUpdate.Invoke(progress);
    // The bookkeeping down to currentIndex has to come before the loader call, since many loaders
    // report inside it. Clearing currentLoaded afterwards would wipe out that report and leave the
    // step waiting for its timeout.
    currentLoaded = false;
    ++stepGeneration;
    stepStartTime = engine::Time::UnscaledTimeAsDouble();
    const int index = currentIndex;
    engine::Log::Info("[StateLoading] Step ", index + 1, "/", STEP_COUNT, " ", StepName(index));
    currentIndex += 1;
    (this->*loaders[index])();
}

// Has no generation check, so only the running step may call it directly; anything that reports
// later goes through CompletionForCurrentStep.
void StateLoading::OnResourceLoaded() {
    currentLoaded = true;
    ReleaseResource();
}

// Ties a report to the step that asked for it. A callback made at generation 7 finds 9 if it comes
// after a timeout (8) and the next step's start (9), and is ignored. The currentLoaded test also
// stops a second report from the same step. The callback holds this state, which must still exist
// when it is called.
std::function<void()> StateLoading::CompletionForCurrentStep() {
    const int generation = stepGeneration;
    return [this, generation]() {
        if (generation == stepGeneration && !currentLoaded) {
            OnResourceLoaded();
        } else {
            engine::Log::Info("[StateLoading] Ignored a late completion of an earlier step");
        }
    };
}

// Only one resource is waited for at a time; a former one is unsubscribed first. The pointer
// doesn't own it, so the resource has to stay alive until ReleaseResource.
void StateLoading::WaitFor(ILoadable& resource) {
    ReleaseResource();
    currentResource = &resource;
    auto complete = CompletionForCurrentStep();
    resourceToken = resource.OnLoaded.Add([complete]() { complete(); });
}

// Does nothing when no resource is held, so Exit, the destructor and a finished step can all call
// it.
void StateLoading::ReleaseResource() {
    if (currentResource) {
        currentResource->OnLoaded.Remove(resourceToken);
        currentResource = nullptr;
        resourceToken = {};
    }
}

void StateLoading::LoadGenerics() {
    // The shipped level catalogue replaces the stand-in before anything checks levels against it.
    EconomySettings::SetLevelCatalogue(LevelSettingsData::CreateInstance(LevelSettingsData::default_filename));
    UserPrefs::Init();
    UserDataHandler::CheckUserData();
    GameServices::Get().side->LoadSessionManager();
    shared.SetMediatorManager(MediatorManager::Create());
    OnResourceLoaded();
}

void StateLoading::LoadSocial() {
    OnResourceLoaded();
}

void StateLoading::LoadEconomy() {
    if (UserDataHandler::corruptedDataFound) {
        // Progress is never destroyed: the stored text is kept under its own key before it is removed.
        UserInventory::KeepStoredValueAside("corrupted");
        UserPrefs::DeleteKey(UserInventory::STORAGE_KEY);
    }
    // Init comes after the damaged record's key is deleted, so the economy doesn't start from that
    // record.
    auto economy = std::make_shared<Economy>();
    economy->Init();
    shared.SetEconomy(economy);
    if (UserPrefs::isNewVersion) {
        int previous = DromelX::Utils::ConvertVersionToInt(UserPrefs::previousAppVersion);
        // The limit is inclusive: an update from 1.1.8 itself still resets spheres and coins. A
        // previous version that converts to 0 or less resets nothing.
        if (previous > 0 && previous <= DromelX::Utils::ConvertVersionToInt("1.1.8")) {
            economy->ResetUserSpheres();
            economy->ResetUserCoins();
        }
    }
    economy->TryFixLastUnlockedLevel();
    economy->SetPlayerName(GameServices::Get().side->CheckPlayerName(economy->GetPlayerName()));
    OnResourceLoaded();
}

void StateLoading::LoadOfflineEarnings() {
    GameServices::Get().side->LoadOfflineEarnings(shared);
    OnResourceLoaded();
}

void StateLoading::LoadWithConsent() {
    auto hadrel = GameServices::Get().hadrelInstance();
    shared.SetHadrelController(hadrel);
    if (hadrel) {
        // The switch is kept by Economy beyond this step. A weak pointer lets it outlast the
        // controller without keeping it alive; once the controller is gone the answer is false.
        std::weak_ptr<IHadrelController> weak = hadrel;
        Economy::SetRVTicketsSwitch([weak]() {
            auto controller = weak.lock();
            return controller && controller->IsRVTickets();
        });
    }
    // Taken now, while this step's generation is current; taken inside Init's callback, it could
    // belong to a later step.
    auto complete = CompletionForCurrentStep();
    SharedData* context = &shared;
    if (hadrel && hadrel->IsInitialized()) {
        engine::Log::Warning("HadrelController is initialized");
        // The mediator's report comes 0.5 s later and is ignored then: this step completes now.
        MediatorLoadWithConsent::Create(shared, complete);
        OnResourceLoaded();
    } else if (hadrel) {
        // The consent mediator is created only once the controller has finished Init. The callback
        // uses shared through a plain pointer, so shared must outlive it.
        hadrel->Init([context, complete]() { MediatorLoadWithConsent::Create(*context, complete); });
    } else {
        engine::Log::Warning("HadrelController.instance is null");
        MediatorLoadWithConsent::Create(shared, complete);
    }
}

void StateLoading::LoadAfterConsent() {
    GameServices::Get().side->LoadLocalization();
    // Dereferenced without a check: LoadEconomy has to have run before this step.
    Economy& economy = *shared.economy;
    const int specialEnvironment = SharedData::GetSpecialEnvironment();
    const VexaSphereModels specialSphere = SharedData::GetSpecialSphere();
    // The special items are granted at each start that has them, whatever the season tests below
    // say; those tests only decide whether they are also selected.
    if (specialEnvironment > 0) {
        economy.AquireEnvironment(specialEnvironment, 0);
    }
    if (specialSphere != VexaSphereModels::none) {
        economy.AquireSphere(specialSphere, 0);
    }
    int year = 0;
    int month = 0;
    int day = 0;
    DromelX::TimeUtils::GetUtcDate(DromelX::TimeUtils::CurrentTime(), year, month, day);
    auto selectSpecialSphere = [&]() {
        if (!economy.SelectSphere(specialSphere)) {
            engine::Log::Error("Cannot select sphere ", ToString(specialSphere));
        }
    };
    // Level 15 isn't enough; the gift starts at 16.
    if (economy.GetLastUnlockedLevel() > 15 && SharedData::IsXmassTime()) {
        const std::string key = "PresentedXmass" + std::to_string(year);
        // The key carries the UTC year, so the gift is selected once a year and a player who then
        // picks something else keeps that choice. Without a special environment the key stays
        // unset, and a later start can still give it.
        if (!UserPrefs::GetBool(key, false) && specialEnvironment > 0) {
            UserPrefs::SetBool(key, true);
            if (!economy.SelectEnvironment(specialEnvironment, false)) {
                engine::Log::Error("Cannot select environment ", specialEnvironment);
            }
            selectSpecialSphere();
            economy.Save();
        }
    }
    if (economy.GetLastUnlockedLevel() > 15 && SharedData::IsEarthTime()) {
        const std::string key = "PresentedEarth" + std::to_string(year);
        if (!UserPrefs::GetBool(key, false) && specialSphere != VexaSphereModels::none) {
            UserPrefs::SetBool(key, true);
            selectSpecialSphere();
            economy.Save();
        }
    }
    OnResourceLoaded();
}

void StateLoading::LoadUI() {
    auto ui = GameServices::Get().createUI();
    shared.SetUI(ui);
    // Subscribed before Init, so a report raised inside Init is not missed. LoadGameplay keeps the
    // same order.
    WaitFor(*ui);
    ui->Init();
}

void StateLoading::LoadGameplay() {
    auto gameplay = GameServices::Get().createGameplay();
    shared.SetGameplay(gameplay);
    gameplay->SetStandaloneMode(false);
    WaitFor(*gameplay);
    gameplay->Init();
}

void StateLoading::LoadGameRecording() {
    GameServices::Get().side->LoadGameRecording(shared);
    OnResourceLoaded();
}

void StateLoading::LoadSounds() {
    auto sound = GameServices::Get().createSoundController();
    sound->Init();
    shared.SetSoundController(sound);
    OnResourceLoaded();
}

void StateLoading::LoadLevels() {
    auto levels = GameServices::Get().createLevelManager();
    // Takes the sound controller and the economy as they are now, so both of their steps have to
    // come before this one.
    levels->Init(shared.soundController.get(), shared.economy.get());
    // Only a real LevelManager is linked to the sound service; another implementation goes on
    // without the link.
    if (auto* manager = dynamic_cast<LevelManager*>(levels.get())) {
        LinkSoundService(*manager, shared.soundController.get());
    }
    shared.SetLevelManager(levels);
    auto complete = CompletionForCurrentStep();
    // The difficulty is set before the step is reported as done. If the levels arrive after the
    // timeout, OnLevelsLoaded still runs and only the completion is ignored.
    levels->LoadLevels(shared.economy->GetLastUnlockedLevel(), [this, complete]() {
        OnLevelsLoaded();
        complete();
    });
}

void StateLoading::OnLevelsLoaded() {
    if (shared.levelManager && shared.economy) {
        shared.levelManager->SetCurrentLevelDifficulty(
            SharedData::CalculateLevelDifficulty(shared.levelManager->CurrentLevelID(), shared.economy->GetLives()));
    }
}

void StateLoading::LoadVisualSphere() {
    auto spheres = GameServices::Get().createSphereManager();
    spheres->Init(EconomySettings::spheresProgressionCollection);
    shared.SetVisualSphereViewManager(spheres);
    // Needs the economy's selected sphere; the sound controller, by contrast, may be absent.
    const VexaSphereData& sphere = shared.economy->GetCurrentUserSphere();
    spheres->ShowSphere(sphere.model);
    if (shared.soundController) {
        shared.soundController->PrepareForEnvironment(0);
        shared.soundController->PrepareForSphere(sphere);
        shared.soundController->SetTopSpeed(GameConfig::TOPSPEED_MAX);
    }
    OnResourceLoaded();
}

void StateLoading::DEBUG_LoadDEVStuff() {
    engine::GameObject* viewer = engine::GameObject::Create("DEBUG View User Inventory");
    viewer->GetTransform()->SetAsFirstSibling();
    GameServices::Get().side->AddUserInventoryViewer(*viewer, shared);
}

void StateLoading::FinishLoading() {
    // Set first, so that a further Update returns early and can't finish twice.
    loadingFinished = true;
    if (GameConfig::developerMode) {
        DEBUG_LoadDEVStuff();
        GameServices::Get().side->LoadDeveloperTools(shared);
    }
    // Loading's changes (version, seasonal gifts, record repairs) reach the disk now.
    UserPrefs::Save();
    GameServices::Get().side->SetUpEnvironment(shared.economy->GetSelectedEnvironment());
    if (shared.analyticsController) {
        shared.analyticsController->SetupRacesVersion(shared.economy->GetLastUnlockedLevel(),
                                                      shared.economy->GetTotalRacesPlayed());
    }
    engine::Log::Info("[StateLoading] Loading finished");
    // The lines below still use this state's members, so the object has to outlive the change to
    // the menu.
    stateMachine.ChangeState(StateId::Menu);
    if (shared.soundController) {
        shared.soundController->SetBackgroundMusicState(4);
        shared.soundController->EnterLevel();
    }
    // Above the 1.0 sent when the last step starts, so listeners can tell that loading has really
    // ended.
    OnLoadProgressUpdate.Invoke(2.0f);
}

} // namespace Vexa

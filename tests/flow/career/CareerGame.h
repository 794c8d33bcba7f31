#pragma once
// The headless game for career-run tests: the real loading, ball rig, shipped career levels (test levels serve
// the ids without a baked template), interface, economy and SDK stand-ins with short ad delays, stepped at a fixed
// 1/60 s. SetUp runs the game's own states from loading until the menu is up.

#include "ball/Gameplay.h"
#include "ball/GameplayRig.h"
#include "core/Economy.h"
#include "flow/MainController.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "core/UserDataHandler.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRegistry.h"
#include "flow/StateGame.h"
#include "geometry/LevelBaker.h"
#include "level/FinishGate.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/LevelPrefabs.h"
#include "level/LevelServices.h"
#include "level/Spawnpoints.h"
#include "sdk/AdMediation.h"
#include "sdk/Dispatcher.h"
#include "sdk/SdkSettings.h"
#include "services/ServicesSetup.h"
#include "tests/support/PhysicsFixture.h"
#include "ui/UI.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <optional>

namespace Vexa::careertest {

class CareerGame : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::UseInMemoryStore();
        GameServices::ResetToStandIns();
        UserDataHandler::corruptedDataFound = false;
        DromelX::TimeUtils::SetSimulatedNow(DromelX::TimeUtils::MakeUtc(2024, 6, 10));
        sdk::AdMediation::Reset();
        sdk::SdkSettings settings = sdk::SdkSettings::Get();
        settings.adMediation.loadDelaySeconds = 0.1f;
        settings.adMediation.videoSeconds = 1.0f;
        settings.adMediation.secondNotificationDelaySeconds = 0.2f;
        sdk::SdkSettings::Set(settings);
        physics.World().AddSystem(&sdkSystem);
        RegisterTestLevelsAsCareer(12);
        GameplayRig::InstallServices();
        ServicesSetup::Install();
        InstallLevelServices();
        UI::InstallUIRoot();
        entry = MainController::CreateGameEntry();
        for (int i = 0; i < 3000 && !(entry->GetStateMachine() && Machine().IsCurrent(StateId::Menu)); ++i) {
            physics.Step();
        }
        ASSERT_TRUE(Machine().IsCurrent(StateId::Menu));
    }
    void TearDown() override {
        GameServices::ResetToStandIns();
        DromelX::TimeUtils::SetSimulatedNow(std::nullopt);
        engine::Time::SetTimeScale(1.0f);
        sdk::AdMediation::Reset();
        sdk::SdkSettings::Reload();
    }

    StateMachine& Machine() { return *entry->GetStateMachine(); }
    SharedData& Shared() { return *entry->GetShared(); }
    Economy& Eco() { return *Shared().economy; }
    StateGame& Game() { return *Machine().GetState<StateGame>(StateId::Game); }
    UI& Root() { return *UI::From(Shared().UI); }
    LevelManager& Levels() { return *StateGameBase::FindLevelManager(Shared()); }
    Gameplay& Ball() { return *Gameplay::Instance(); }
    void Step(int frames = 1) { physics.Step(frames); }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f) + 1); }
    /// Steps until the condition holds or the seconds run out; true when it holds.
    template <typename Condition> bool StepUntil(Condition condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !condition(); ++i) {
            Step();
        }
        return condition();
    }

    /// Hands the run over as the menu's start button does (without its fade) and starts it.
    void StartRun() {
        StateGame::PrepareCareerStart(Shared());
        ASSERT_TRUE(StateGame::StartFromMenu(Shared(), Machine()));
        ASSERT_TRUE(Machine().IsCurrent(StateId::Game));
        Ball().OnSphereStart.Invoke();
        Step(3);
        ASSERT_EQ(Game().gameState, StateGameBase::GameState::runInProgress);
    }
    /// Starts a run that has taken the coins and rolls it into the current level's finish gate.
    void RunIntoTheFinishGate(int collectedCoins) {
        StartRun();
        Game().counters.Restore(collectedCoins, Game().counters.runCollectedKeys);
        FinishGate* gate = Levels().currentFinishGate();
        ASSERT_NE(gate, nullptr);
        FinishGate::OnGateEnter.Invoke(gate);
    }
    engine::Collider* SpawnpointCollider(int number) {
        Level* level = Game().currentLevel();
        if (level == nullptr) {
            ADD_FAILURE() << "no current level";
            return nullptr;
        }
        for (Spawnpoint* s : level->spawnpoints) {
            if (s->spawnpointNumber == number) {
                return s->triggerCollider;
            }
        }
        return nullptr;
    }
    static void Click(UIButton* button) {
        ASSERT_NE(button, nullptr);
        button->button->onClick.Invoke();
    }

    vexatest::PhysicsFixture physics;
    sdk::SdkSystem sdkSystem;
    MainController* entry = nullptr;
};

} // namespace Vexa::careertest

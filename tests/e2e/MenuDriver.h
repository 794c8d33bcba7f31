#pragma once
// The player session with what the menu tests need on top: a stored record prepared before launch (the progress a
// player would need hours for), the stand-in ad SDK's behaviour set by the data folder's override file, and the
// counts of everything a start could charge, read from the record on disk.

#include "tests/e2e/PlayerSession.h"
#include "tests/flow/career/PathPilot.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/PhysicalSphere.h"
#include "level/Level.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include "core/Economy.h"
#include "flow/MainController.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "core/UserInventory.h"
#include "flow/GameModesManager.h"
#include "flow/StateGame.h"
#include "ui/UI.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenGiftProgress.h"
#include "ui/screens/career/ScreenRevive.h"
#include "ui/screens/menu/ScreenPickGame.h"
#include "ui/screens/menu/ScreenTimedChest.h"
#include "ui/screens/menu/ScreenEnvironmentTry.h"
#include "ui/HudButtons.h"
#include "ui/screens/menu/ScreenHome.h"
#include "ui/screens/menu/ScreenWOF.h"
#include "ui/screens/menu/ScreenNoInternet.h"
#include "ui/screens/menu/ScreenOEConsent.h"
#include "ui/screens/menu/ScreenOEReward.h"
#include "ui/screens/menu/ScreenRVTicketOffer.h"
#include "ui/screens/menu/ScreenRaceLevelOffer.h"
#include "ui/screens/menu/ScreenRateUs.h"
#include "ui/UIButtonStart.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesStore.h"
#include "sdk/SdkSettings.h"

#include <chrono>
#include <fstream>
#include <ostream>
#include <thread>

namespace e2e {

/// What a start may cost the player, as stored.
struct Wallet {
    int coins = 0;
    int tickets = 0;
    int rvTickets = 0;
    int lives = 0;
    int keys = 0;
    bool operator==(const Wallet&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Wallet& w) {
    return out << "{coins " << w.coins << ", race tickets " << w.tickets << ", RV tickets " << w.rvTickets << ", lives "
               << w.lives << ", keys " << w.keys << "}";
}

class MenuDriver : public PlayerSession {
protected:
    void TearDown() override {
        PlayerSession::TearDown();
        sdk::SdkSettings::Reload(); // the next test starts from the built-in stand-in settings
    }

    /// Changes the stored record before the next Launch. On a fresh folder the change is made to the record a new
    /// player's first launch plays with, so it lands on a complete record.
    void SeedRecord(const std::function<void(Vexa::UserInventory&)>& change) {
        if (game) {
            Quit();
        }
        std::unique_ptr<Vexa::UserInventory> record = StoredRecord();
        if (record == nullptr) {
            // A first launch that has not stored its record yet: start from the record it plays with.
            Launch();
            record = Vexa::UserInventory::CreateInstance(Shared().economy->Debug_GetUserInvetory()->ToJson(), false);
            Quit();
        }
        change(*record);
        auto store = engine::PreferencesStore::Open((dataFolder.Path() / engine::Preferences::FILE_NAME).string());
        ASSERT_NE(store, nullptr);
        store->SetString(Vexa::UserInventory::STORAGE_KEY, record->ToSecuredJson());
        ASSERT_TRUE(store->Save());
    }

    /// Stores pick-a-game's record as after that many offers, so the next offer is that entry of the fixed table.
    void SeedOffersSeen(int offersSeen) {
        Vexa::GameModesManager::StorableData modes;
        modes.totalViews = offersSeen;
        auto store = engine::PreferencesStore::Open((dataFolder.Path() / engine::Preferences::FILE_NAME).string());
        ASSERT_NE(store, nullptr);
        store->SetString(Vexa::GameModesManager::STORED_KEY, modes.ToJson());
        ASSERT_TRUE(store->Save());
    }

    /// Launches, plays the stored record's next career level (the fifth, which ends in pick-a-game) to its finish
    /// with the offer after offersSeen offers, and returns the select button of the card (1 or 2), which must have
    /// been dealt mode; null (the test failed) otherwise.
    Vexa::UIButton* PlayToPickAGame(int offersSeen, int card, Vexa::GameMode mode) {
        SeedOffersSeen(offersSeen);
        Launch();
        Play();
        SteerToTheFinish();
        if (ContinueFromTheFinish()) {
            ADD_FAILURE() << "the fifth level's finish offered no pick-a-game";
            return nullptr;
        }
        Vexa::ScreenPickGame* screen = Root().screenPickGame;
        EXPECT_TRUE(Until([&] { return !screen->IsDealing(); }, 5.0f));
        const Vexa::GameMode dealt = card == 1 ? screen->options.first : screen->options.second;
        if (dealt != mode) {
            ADD_FAILURE() << "the offer dealt another mode";
            return nullptr;
        }
        const bool rewarded = Vexa::ScreenPickGame::IsGameModeRewarded(mode);
        return card == 1 ? (rewarded ? screen->buttonSelectOption1Rewarded : screen->buttonSelectOption1)
                         : (rewarded ? screen->buttonSelectOption2Rewarded : screen->buttonSelectOption2);
    }

    /// Writes the stand-in SDKs' override file into the data folder (read by the next Launch).
    void WriteSdkOverride(const std::string& json) {
        std::ofstream out(dataFolder.Path() / sdk::SdkSettings::OVERRIDE_FILE);
        out << json;
    }

    /// Short videos that load at once, so a rewarded ad ends within a second of real time.
    void QuickVideos() {
        WriteSdkOverride(R"({"adMediation": {"loadDelaySeconds": 0.05, "videoSeconds": 0.4,
                             "secondNotificationDelaySeconds": 0.05, "closeAllowedSeconds": 0.1}})");
    }

    /// Launches on a record at the career level with that many balls and no RV tickets (so a paid offer plays its
    /// video), with short videos.
    void LaunchAtLevel(int level, int lives) {
        SeedRecord([&](Vexa::UserInventory& record) {
            record.SetLastUnlockedLevel(level);
            record.lives = lives;
            record.rvTickets = 0;
        });
        QuickVideos();
        Launch();
    }

    Wallet StoredWallet() const {
        const std::unique_ptr<Vexa::UserInventory> record = StoredRecord();
        if (record == nullptr) {
            ADD_FAILURE() << "no player record is stored";
            return {};
        }
        return {record->coins, record->tickets, record->rvTickets, record->lives, record->keys};
    }

    /// The type name of the state the machine was in before the current one.
    std::string PreviousState() const {
        const Vexa::IState* previous = Entry().GetStateMachine()->PreviousState();
        return previous != nullptr ? Vexa::StateMachine::TypeName(typeid(*previous)) : std::string();
    }

    /// The menu's pop-ups that cover PLAY, each closed as a player who takes no offer would.
    void DismissMenuPopups() {
        Vexa::UI& ui = Root();
        for (int step = 0; step < 8 && !Reachable(ui.buttonStart); ++step) {
            const Vexa::UIButton* button = nullptr;
            const auto next = [&]() -> const Vexa::UIButton* {
                const std::pair<const Vexa::UIWindow*, const Vexa::UIButton*> ways[] = {
                    {ui.screenOEConsent, ui.screenOEConsent->buttonContinue},
                    {ui.screenOEReward, ui.screenOEReward->buttonContinue},
                    {ui.screenRateUs, ui.screenRateUs->buttonClose},
                    {ui.screenEnvironmentTry, ui.screenEnvironmentTry->buttonExit},
                    {ui.screenRVTicketOffer, ui.screenRVTicketOffer->buttonExit},
                    {ui.screenRaceLevelOffer, ui.screenRaceLevelOffer->buttonContinue},
                    {ui.screenNoInternet, ui.screenNoInternet->buttonContinue},
                    {ui.screenTimedChest, ui.screenTimedChest->buttonCollect},
                    {ui.screenTimedChest, ui.screenTimedChest->buttonContinue},
                };
                for (const auto& [window, way] : ways) {
                    if (window->isVisible && Reachable(way)) {
                        return way;
                    }
                }
                return nullptr;
            };
            if (!Until([&] { return Reachable(ui.buttonStart) || (button = next()) != nullptr; }, 6.0f)) {
                break;
            }
            if (button != nullptr) {
                ASSERT_TRUE(Click(button));
                Seconds(1.0f);
            }
        }
    }
    /// The menu's PLAY, then the first push starts the run.
    void Play() {
        // A pop-up of the menu can come up just as PLAY is pressed and take the press: close it and press again.
        for (int attempt = 0; attempt < 3 && !InState("StateGame"); ++attempt) {
            DismissMenuPopups();
            if (!Reachable(Root().buttonStart)) {
                ADD_FAILURE() << "PLAY is covered by " << TopmostAt(Root().buttonStart);
            }
            ASSERT_TRUE(Click(Root().buttonStart));
            Until([&] { return InState("StateGame"); }, 3.0f);
        }
        ASSERT_TRUE(InState("StateGame")) << "PLAY led to " << State() << " with windows" << VisibleWindows();
        ASSERT_TRUE(
            SteerUntil([&] { return Game()->gameState == Vexa::StateGameBase::GameState::runInProgress; }, 3.0f));
    }
    /// Steers the career level to its finish gate, through its bonus portal's detour when the path takes the ball
    /// into it (a fall there declines the revive, which leads back into the career run).
    void SteerToTheFinish() {
        ASSERT_TRUE(SteerUntil(
            [&] {
                DeclineRevive();
                return InState("StateGame") && Game()->gameState == Vexa::StateGameBase::GameState::runFinished;
            },
            150.0f))
            << "the ball never reached the finish gate; in " << State() << " with windows" << VisibleWindows();
    }
    /// Presses the revive screen's continue when it is up.
    void DeclineRevive() {
        Vexa::ScreenRevive* revive = Root().screenRevive;
        if (revive->isVisible && Reachable(revive->buttonContinue)) {
            Click(revive->buttonContinue);
        }
    }
    /// Through the finish window's continue and the gift progress, until the menu is back or pick-a-game is
    /// offered; true when the menu is back.
    bool ContinueFromTheFinish() {
        Vexa::UI& ui = Root();
        bool shown = Until([&] { return ui.screenFinishNormal->isVisible || ui.screenFinishBonus->isVisible; }, 6.0f);
        EXPECT_TRUE(shown) << "no finish window";
        Vexa::ScreenFinish* finish = ui.screenFinishBonus->isVisible ? ui.screenFinishBonus : ui.screenFinishNormal;
        if (!ClickWhenReachable(finish->buttonContinue, 8.0f)) {
            return false;
        }
        Vexa::ScreenGiftProgress* gift = ui.screenGiftProgress;
        const auto menuOrPick = [&] { return InState("StateMenu") || ui.screenPickGame->isVisible; };
        if (Until([&] { return (gift->isVisible && Reachable(gift->buttonContinue)) || menuOrPick(); }, 8.0f) &&
            gift->isVisible) {
            Click(gift->buttonContinue);
        }
        EXPECT_TRUE(Until(menuOrPick, 5.0f)) << "the finish led to " << State();
        Frames(30);
        return InState("StateMenu") && !ui.screenPickGame->isVisible;
    }

    /// Runs frames until the condition holds or the wall-clock seconds run out (the ad stand-in plays in real
    /// time).
    bool UntilReal(const std::function<bool()>& condition, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition() && std::chrono::steady_clock::now() < end) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }

    /// Opens the wheel from the home screen and spins it; true once its play (or, for coins, its spin) button is up
    /// again.
    void OpenWheelAndSpin() {
        Vexa::ScreenWOF* wof = Root().screenWOF;
        ASSERT_TRUE(Click(static_cast<Vexa::UIButton*>(Root().screenHome->buttonWOF)));
        ASSERT_TRUE(ClickWhenReachable(wof->buttonSpin));
        ASSERT_TRUE(Until([&] { return !Reachable(wof->buttonSpin); }, 2.0f)) << "the spin did not start";
        ASSERT_TRUE(Until([&] { return Reachable(wof->buttonPlay) || Reachable(wof->buttonSpin); }, 15.0f))
            << "the wheel never came to rest";
    }

    /// What the player holds now.
    Wallet Held() const {
        const Vexa::Economy& e = *Shared().economy;
        return {e.GetCoins(), e.GetTickets(), e.GetRVTickets(), e.GetLives(), e.GetKeys()};
    }

    /// After a start of the mode whose state is named: either the mode runs (and keeps running for a second), or
    /// the game is back in the menu or the career with nothing taken from what the player held before the start.
    void ExpectPlaysOrRefusesFreely(const std::string& modeState, const Wallet& before) {
        const bool entered = Until([&] { return InState(modeState); }, 4.0f);
        Frames(60);
        if (entered && InState(modeState)) {
            return; // it plays
        }
        EXPECT_TRUE(InState("StateMenu") || InState("StateGame"))
            << modeState << " did not start and left the game in " << State();
        EXPECT_EQ(Held(), before) << modeState << " did not start, yet the player was charged";
    }

    /// Where the ball is, as the physics holds it (for a test's checks; a pilot sees only the drawn ball).
    engine::Vector3 BallPosition() { return Ball()->physicalSphere->rigidBody->GetPosition(); }
    Vexa::OrientedPoint SpawnpointPose(int number) {
        return Game()->ToWorld(CurrentLevel()->GetSpawnpointByNumber(number, engine::Space::Self));
    }
    /// The course's direction of travel (its camera path, flat) nearest to a point in world space.
    engine::Vector3 TrackDirection(engine::Vector3 world) {
        Vexa::Level* level = CurrentLevel();
        const auto course = Vexa::careertest::PathPilot::Course(*level);
        if (!course || course->points.size() < 2) {
            ADD_FAILURE() << "the level has no course to look along";
            return engine::Vector3::Forward();
        }
        const Vexa::OrientedPoint pose = level->RootPose();
        const engine::Vector3 local = pose.InverseTransformPoint(world);
        engine::Vector3 along =
            pose.TransformDirection(course->GetDirection(course->GetClosestPointIndex(local), local));
        along.y = 0.0f;
        return along.Normalized();
    }
    /// Degrees between where the game camera looks (flat) and the course's direction at the ball.
    float CameraOffTrack() {
        engine::Vector3 forward = Ball()->cameraOperator->theCamera->GetTransform()->Forward();
        forward.y = 0.0f;
        return engine::Vector3::Angle(forward, TrackDirection(BallPosition()));
    }
    /// The camera looks along the course at the ball (checked over a few frames of the view settling).
    void ExpectCameraAlongTheTrack(const std::string& when) {
        Frames(10);
        EXPECT_LT(CameraOffTrack(), 25.0f) << "the camera looks across the track " << when;
    }
    /// Something of the level (not the ball) lies under the ball, within a few metres.
    bool OnTheCourse() {
        engine::Rigidbody* body = Ball()->physicalSphere->rigidBody.Get();
        for (const engine::RaycastHit& hit :
             engine::Physics::RaycastAll(body->GetPosition(), {0.0f, -1.0f, 0.0f}, 4.0f)) {
            if (hit.rigidbody != body && hit.collider != nullptr) {
                return true;
            }
        }
        return false;
    }
    /// Clicks the button once it can be clicked (windows slide in); fails the test when it never can.
    bool ClickWhenReachable(const Vexa::UIButton* button, float seconds = 3.0f) {
        Until([&] { return Reachable(button); }, seconds);
        Frames(30); // the window's show transition ends before its buttons take clicks
        return Click(button);
    }
};

} // namespace e2e

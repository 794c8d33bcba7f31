// The hidden developer menu: the tap gesture (sequences that open it and those that start the count again, a
// second finger, developer mode off), what opening it marks and reports, its actions on the economy and the
// stored switches, the progress reset that nothing in the same process can undo, the interface hiding, and the
// loading's hand-over that creates the menu and the respawner and makes the upload refuse marked runs.

#include "tests/devtools/playtest/PlaytestFixture.h"

#include "ball/Gameplay.h"
#include "ball/SphereLabels.h"
#include "core/Economy.h"
#include "core/GameConfig.h"
#include "core/MediatorManager.h"
#include "core/MissionTypes.h"
#include "core/Services.h"
#include "core/SharedData.h"
#include "core/UserPrefs.h"
#include "core/utils/TimeUtils.h"
#include "devtools/playtest/DebugControls.h"
#include "devtools/playtest/DebugRespawner.h"
#include "devtools/playtest/DevToolsServices.h"
#include "devtools/playtest/SecretTapZone.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "races/records/BackendRace.h"
#include "races/backend/MediatorUploadGameRecord.h"
#include "races/records/GameRecord.h"
#include "services/ABTesting.h"
#include "services/GameAnalyticsController.h"
#include "ui/UI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using engine::Vector2;
using Vexa::DebugControls;
using Vexa::SecretTapZone;
using Vexa::TapSample;
using Vexa::UserPrefs;

// The zone test feeds hand-made samples straight into the tap counter, with no scene or input
// system. The other tests share a fixture that supplies an economy, a fixed date and a counted
// quit, then create the menu and drive it through scripted input or direct calls. Results are read
// from the menu's labels, the stored preferences, the economy and the active flags of scene
// objects. The respawner has to exist before the menu, which receives it on creation.
constexpr float W = 1280.0f, H = 720.0f;
const Vector2 IN{1200, 700};
const Vector2 OUT{100, 100};

TEST(SecretTapZone, CountsTapsThatBeginAndEndInsideTheZone) {
    // On a 1280 by 720 screen the zone begins beyond x 1024, which is 0.8 of the width, and beyond
    // y 612, which is 0.85 of the height. The point (1025, 613) is therefore just inside, and the
    // next three each miss by a single bound.
    EXPECT_TRUE(SecretTapZone::IsInside({1025, 613}, W, H));
    EXPECT_FALSE(SecretTapZone::IsInside({1024, 700}, W, H)) << "left bound is strict";
    EXPECT_FALSE(SecretTapZone::IsInside({1280, 700}, W, H)) << "right bound is strict";
    EXPECT_FALSE(SecretTapZone::IsInside({1200, 612}, W, H)) << "above the lower bound only";

    const TapSample press{true, false, IN}, release{false, true, IN};
    const TapSample pressOut{true, false, OUT}, releaseOut{false, true, OUT};
    // A case opens if one of its frames made Feed return true. countAfter is the number of valid
    // taps still held once the last frame was fed.
    struct Case {
        const char* name;
        std::vector<TapSample> frames;
        bool opens;
        int countAfter;
    };
    std::vector<TapSample> fourTaps;
    for (int i = 0; i < 4; ++i) {
        fourTaps.insert(fourTaps.end(), {press, release});
    }
    // The four taps are copied before the tail is added, so the shared list stays as it is for the
    // other cases.
    const auto with = [&fourTaps](std::vector<TapSample> tail) {
        std::vector<TapSample> all = fourTaps;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    // Every case begins with the same four valid taps, so the tail alone decides. A fifth valid
    // tap opens the menu and empties the count, also when press and release fall into one frame. A
    // press or a release outside drops the count from 4 to 0, and an inside release after an
    // outside press does not bring it to 1.
    const Case cases[] = {
        {"five taps", with({press, release}), true, 0},
        {"four taps", fourTaps, false, 4},
        {"then a press outside", with({pressOut, releaseOut}), false, 0},
        {"then a release outside", with({press, releaseOut}), false, 0},
        {"press and release in one frame", with({TapSample{true, true, IN}}), true, 0},
        {"a release without a press inside", with({pressOut, release}), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new zone for each case keeps the count of the previous case out of this one.
        SecretTapZone zone;
        bool opened = false;
        for (const TapSample& s : c.frames) {
            // Feed stands left of the || so that it runs for every sample. The other way round, a
            // zone that had opened would get no further frames and countAfter would be checked too
            // early.
            opened = zone.Feed(s, W, H, 5) || opened;
        }
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(zone.consecutiveValidTaps, c.countAfter);
    }
}

class DebugControlsTest : public testing::Test {
protected:
    void SetUp() override {
        economy = std::make_shared<Vexa::Economy>();
        economy->Init();
        shared.SetEconomy(economy);
        shared.SetMediatorManager(Vexa::MediatorManager::Create());
        // The quit hook is replaced by a counter. The progress reset calls it, and the test has to
        // go on running afterwards to check what happens between the reset and the end of the
        // program.
        DebugControls::quitApplication = [this] { ++quits; };
        // Midsummer: no season is on.
        DromelX::TimeUtils::SetSimulatedNow(DromelX::DateTime(std::chrono::sys_days(std::chrono::year(2026) / 6 / 15)));
    }
    // The cohort data and the upload's cheating check are static and outlive the fixture, so both
    // are put back here. The empty function removes the check.
    void TearDown() override {
        Vexa::ABTesting::ResetForTesting();
        Vexa::MediatorUploadGameRecord::SetCheatingCheck({});
    }

    // Creates the respawner first, since the menu takes it as an argument, and steps one frame so
    // that the menu has started before a test sends it taps.
    DebugControls* Menu() {
        respawner = Vexa::DebugRespawner::LoadOrCreate();
        DebugControls* menu = DebugControls::Create(shared, respawner, true);
        f.Step();
        return menu;
    }

    /// Taps with the mouse: down in one frame, up in the next.
    void MouseTaps(std::vector<std::pair<Vector2, Vector2>> taps) {
        engine::InputScript script;
        int frame = 0;
        for (const auto& [down, up] : taps) {
            // Each tap takes two frames: tap n, counted from 0, goes down in frame 2n and up in
            // frame 2n + 1. The pointer is moved before each button change, so a tap can be
            // pressed in one place and released in another.
            script.At(frame).MouseMove(down).MouseDown(0).At(frame + 1).MouseMove(up).MouseUp(0);
            frame += 2;
        }
        engine::Input::State().PlayScript(script);
        // One frame more than the script holds is stepped: nine taps fill frames 0 to 17 and 19
        // frames are run.
        f.Step(frame + 1);
    }

    playtesttest::PlaytestFixture f;
    Vexa::SharedData shared;
    std::shared_ptr<Vexa::Economy> economy;
    Vexa::DebugRespawner* respawner = nullptr;
    int quits = 0;
};

TEST_F(DebugControlsTest, FiveMouseTapsInTheZoneOpenTheMenuMarkTheSegmentsAndReport) {
    // The cohort starts as New so that finding Old after the menu opens can only come from the
    // marking.
    Vexa::ABTesting::persistentData = std::make_unique<Vexa::ABTesting::PersistentData>();
    Vexa::ABTesting::persistentData->ABMain = Vexa::ABTesting::ABMain::New;
    DebugControls* menu = Menu();
    EXPECT_EQ(menu->GetGameObject()->GetName(), "DEBUG Controls");
    EXPECT_EQ(menu->GetTransform()->GetSiblingIndex(), 0);
    EXPECT_EQ(menu->consecutiveValidTapsNeeded, DebugControls::TAPS_NEEDED);
    EXPECT_FALSE(respawner->GetGameObject()->ActiveSelf()) << "hidden while the menu is closed";
    // The controller is reached through a shared instance whose count need not be zero here, so
    // the test compares against the value read before the taps.
    const int reported = Vexa::GameAnalyticsController::Instance()->logDebugMenuShowCount;

    // Four good taps are followed by one that ends outside, which sets the count back to 0. The
    // last four bring it to 4, one short of the five needed, and the single tap after the check
    // completes them.
    MouseTaps({{IN, IN}, {IN, IN}, {IN, IN}, {IN, IN}, {IN, OUT}, {IN, IN}, {IN, IN}, {IN, IN}, {IN, IN}});
    EXPECT_FALSE(menu->showMenu) << "a release outside started the count again";
    MouseTaps({{IN, IN}});
    EXPECT_TRUE(menu->showMenu);
    EXPECT_TRUE(respawner->GetGameObject()->ActiveSelf()) << "shown with the menu";
    EXPECT_EQ(Vexa::ABTesting::GetABMain(), Vexa::ABTesting::ABMain::Old);
    EXPECT_EQ(Vexa::GameAnalyticsController::Instance()->logDebugMenuShowCount, reported + 1);

    menu->ToggleMenu(); // the Hide button
    f.Step();
    EXPECT_FALSE(respawner->GetGameObject()->ActiveSelf());
    // Opening emptied the count, so after the menu is hidden one tap gives 1 of 5 and must not
    // open it.
    MouseTaps({{IN, IN}});
    EXPECT_FALSE(menu->showMenu) << "the gesture is needed again from the start";
}

TEST_F(DebugControlsTest, SecondFingerFramesCountForNothingAndDeveloperModeOffKeepsTheMenuShut) {
    DebugControls* menu = Menu();
    engine::InputScript script;
    int frame = 0;
    // Four one-finger taps fill frames 0 to 7 and leave frame at 8, where the two-finger touch
    // goes down. It lifts in frame 9.
    for (int i = 0; i < 4; ++i, frame += 2) {
        script.At(frame).TouchDown(0, IN).At(frame + 1).TouchUp(0, IN);
    }
    // Two fingers land and lift together, the first inside the zone: for one finger that would be a fifth tap.
    script.At(frame).TouchDown(0, IN).TouchDown(1, OUT).At(frame + 1).TouchUp(0, IN).TouchUp(1, OUT);
    engine::Input::State().PlayScript(script);
    f.Step(frame + 3);
    EXPECT_FALSE(menu->showMenu);
    EXPECT_EQ(menu->gesture.consecutiveValidTaps, 4) << "the two-finger frames neither count nor reset";
    // A single one-finger tap now opens the menu, which shows that the count of 4 survived the
    // two-finger frames.
    engine::InputScript last;
    last.At(0).TouchDown(0, IN).At(1).TouchUp(0, IN);
    engine::Input::State().PlayScript(last);
    f.Step(3);
    EXPECT_TRUE(menu->showMenu);

    // The menu is closed through its field, then gets five valid taps with developer mode off. The
    // same taps would open it with the mode on.
    menu->showMenu = false;
    Vexa::GameConfig::developerMode = false;
    MouseTaps(std::vector<std::pair<Vector2, Vector2>>(5, {IN, IN}));
    EXPECT_FALSE(menu->showMenu);
}

TEST_F(DebugControlsTest, EconomyActionsAndTheirLabels) {
    DebugControls* menu = Menu();
    // Taking away exactly what is held brings the coins to 0 whatever the economy started with, so
    // the 300 added next is the full amount.
    economy->Debug_AddCoins(-economy->GetCoins());
    economy->Debug_AddCoins(300);
    const int level = economy->GetLastUnlockedLevel();
    menu->AddCoins(DebugControls::COINS_STEP);
    // The label proves the step is 1000: 300 + 1000 = 1300. The first removal leaves 300, and the
    // second asks for 1000 but may take only those 300, so the balance ends at 0 and not at -700.
    EXPECT_EQ(menu->CoinsText(), "COINS: 1300");
    menu->AddCoins(-DebugControls::COINS_STEP);
    menu->AddCoins(-DebugControls::COINS_STEP);
    EXPECT_EQ(economy->GetCoins(), 0) << "removes at most the coins held";
    menu->UnlockNextLevel();
    EXPECT_EQ(economy->GetLastUnlockedLevel(), level + 1);
    EXPECT_EQ(menu->CurrentLevelText(), "Current Level " + std::to_string(level + 1));
}

TEST_F(DebugControlsTest, SeasonSwitchesStoreTheOppositeOfWhatTheyShow) {
    DebugControls* menu = Menu();
    // With the midsummer date from SetUp and the switch stored as false, nothing turns the season
    // on, so the label must start at False.
    UserPrefs::SetBool("debugIsXmass", false);
    EXPECT_EQ(menu->XmassText(), "Xmass time: False");
    menu->ToggleXmass();
    EXPECT_TRUE(UserPrefs::GetBool("debugIsXmass"));
    EXPECT_EQ(menu->XmassText(), "Xmass time: True");
    EXPECT_TRUE(Vexa::SharedData::IsXmassTime()) << "the stored switch turns the season on";
    menu->ToggleXmass();
    EXPECT_EQ(menu->XmassText(), "Xmass time: False");

    // Inside the real Earth-day window the button shows True whatever is stored.
    DromelX::TimeUtils::SetSimulatedNow(DromelX::DateTime(std::chrono::sys_days(std::chrono::year(2026) / 4 / 20)));
    EXPECT_EQ(menu->EarthText(), "Earth time: True");
    // The button shows True because of the date, so the toggle stores the opposite, false. The
    // label stays True since the date still applies.
    menu->ToggleEarth();
    // The default passed here is true, so a missing key would fail the check. It passes only if
    // the toggle really wrote false.
    EXPECT_FALSE(UserPrefs::GetBool("debugIsEarth", true));
    EXPECT_EQ(menu->EarthText(), "Earth time: True");
}

TEST_F(DebugControlsTest, RacesVersionCyclesThroughTheCohortsAndIsStored) {
    DebugControls* menu = Menu();
    EXPECT_EQ(DebugControls::RacesVersionText(), "AB RACES VERSION: none");
    std::vector<std::string> stored;
    // Three versions are in the cycle, so the fourth press must store the first one again.
    for (int i = 0; i < 4; ++i) {
        menu->CycleRacesVersion();
        stored.push_back(UserPrefs::GetString("rcVer"));
    }
    EXPECT_EQ(stored, (std::vector<std::string>{"v17", "v19", "v20", "v17"}));
    // v03 is not one of the three versions in the cycle. From such a value the next press starts
    // at v17.
    Vexa::GameAnalyticsController::racesVersion = Vexa::GameAnalyticsController::RacesVersions::v03;
    menu->CycleRacesVersion();
    EXPECT_EQ(DebugControls::RacesVersionText(), "AB RACES VERSION: v17");
}

TEST_F(DebugControlsTest, ProgressResetDeletesTheRecordsQuitsAndCannotBeUndoneByLaterSaves) {
    DebugControls* menu = Menu();
    // Every key gets a value first, otherwise the later checks for missing keys would pass without
    // a deletion.
    for (const char* key : DebugControls::RESET_KEYS) {
        UserPrefs::SetString(key, "stored");
    }
    // The queue is checked by its own name apart from the key list. keptSetting is the
    // counterpart: it must survive, which shows that the reset deletes chosen keys and does not
    // empty the whole store.
    UserPrefs::SetString("ProgressQueue", "queued");
    UserPrefs::SetInt("keptSetting", 7);
    engine::LogCapture log;
    menu->ResetProgress();
    EXPECT_TRUE(log.Contains("^^^^^^^^^^^^^^^ RESET PROGRESSION ^^^^^^^^^^^^^^^"));
    for (const char* key : DebugControls::RESET_KEYS) {
        EXPECT_FALSE(UserPrefs::HasKey(key)) << key;
    }
    EXPECT_FALSE(UserPrefs::HasKey("ProgressQueue"));
    EXPECT_EQ(UserPrefs::GetInt("keptSetting"), 7);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(DebugControls::justResetProgress);

    economy->Save(); // a run's finish or a pause would save the old progress
    EXPECT_FALSE(UserPrefs::HasKey("UserInventory"));
    // This value is written directly to the preferences after the reset, past the economy's save.
    // The quit handler has to leave the key absent all the same.
    UserPrefs::SetString("STORED_SESSIONMANAGER_DATA", "written while quitting");
    menu->OnApplicationQuit();
    EXPECT_FALSE(UserPrefs::HasKey("STORED_SESSIONMANAGER_DATA"));

    // justResetProgress is static and still true, so the new menu calls the quit hook when it
    // starts, and the counter goes from 1 to 2.
    DebugControls::Create(shared, respawner, true);
    f.Step();
    EXPECT_EQ(quits, 2) << "a menu started after a reset ends the program";
}

TEST_F(DebugControlsTest, HidingTheInterfaceAndShowingItAgain) {
    Vexa::Gameplay* gameplay = f.Rig();
    Vexa::UI* ui = Vexa::UI::FindOrCreate();
    ASSERT_NE(ui, nullptr);
    // The pointer is built on an empty shared_ptr, so it refers to the interface without owning
    // it. The scene owns the object, and an owning pointer here would delete it a second time.
    shared.SetUI(std::shared_ptr<Vexa::IUIRoot>(std::shared_ptr<void>(), static_cast<Vexa::IUIRoot*>(ui)));
    auto* label = f.physics.World().CreateObject("Name")->AddComponent<Vexa::PlayerNameSphereDisplay>();
    auto* offLabel = f.physics.World().CreateObject("Off")->AddComponent<Vexa::PlayerNameSphereDisplay>();
    offLabel->GetGameObject()->SetActive(false); // hidden by the game itself, not by the menu
    DebugControls* menu = Menu();
    engine::GameObject* finalCamera = gameplay->cameraVexasphereUIFinal->GetGameObject();

    menu->ToggleHideUI();
    f.Step();
    EXPECT_FALSE(ui->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(label->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(finalCamera->ActiveSelf());
    menu->ToggleHideUI();
    f.Step();
    EXPECT_TRUE(ui->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(finalCamera->ActiveSelf());
    EXPECT_TRUE(label->GetGameObject()->ActiveSelf()) << "what the hiding hid comes back";
    EXPECT_FALSE(offLabel->GetGameObject()->ActiveSelf()) << "and nothing else";

    // The hiding has to remember anew which objects it switched off, so a list left stale by the
    // first round would show up here.
    menu->ToggleHideUI(); // a second round works the same
    f.Step();
    EXPECT_FALSE(label->GetGameObject()->ActiveSelf());
    menu->ToggleHideUI();
    f.Step();
    EXPECT_TRUE(label->GetGameObject()->ActiveSelf());
}

TEST_F(DebugControlsTest, LoadingHandOverCreatesTheToolsAndMarkedRunsAreNotUploaded) {
    Vexa::GameServices::ResetToStandIns();
    // The services are reset before the developer ones are installed, so the test starts from a
    // known set. The reset at the end keeps the installed ones from reaching later tests.
    Vexa::InstallDevToolsServices();
    Vexa::GameServices::Get().side->LoadDeveloperTools(shared);
    f.Step();
    // The menu is looked up in the scene by its name, as the loading call's effect is seen only
    // through the objects it creates.
    engine::GameObject* controls = engine::GameObject::Find(DebugControls::OBJECT_NAME);
    ASSERT_NE(controls, nullptr);
    EXPECT_TRUE(controls->GetComponent<DebugControls>()->useSecretGestureForMenu);
    EXPECT_EQ(controls->GetComponent<DebugControls>()->economy, economy);
    Vexa::DebugRespawner* tools = controls->GetComponent<DebugControls>()->debugRespawner.Get();
    ASSERT_NE(tools, nullptr);
    EXPECT_FALSE(tools->GetGameObject()->ActiveSelf());
    EXPECT_EQ(tools->shared, &shared);

    economy->StartSession(12, std::make_shared<Vexa::GameObjective>(Vexa::MissionTypes::NoMission));
    Vexa::GameRecord record;
    record.positions = {{0.0f, 0.5f, 1.0f}, {0.0f, 0.5f, 2.0f}};
    // Sets directly the static mark that a press on one of the respawner's buttons would set.
    Vexa::DebugRespawner::cheatingUsed = true;
    // The capture has to exist before the upload is created, or the refusal's log line would be
    // missed.
    engine::LogCapture log;
    std::vector<int64_t> finished;
    Vexa::MediatorUploadGameRecord::Create(shared, record, 30000, 1, Vexa::BackendRaceStatus::Finished,
                                           [&finished](int64_t id) { finished.push_back(id); });
    EXPECT_TRUE(log.Contains("(CHEATING)"));
    Vexa::GameServices::ResetToStandIns();
}

} // namespace

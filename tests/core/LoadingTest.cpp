/*
 * Drives whole launches frame by frame, from the game entry to the menu, and checks what loading
 * does to stored data and to the splash picture. Progress travels over the static event
 * StateLoading::OnLoadProgressUpdate: the step number divided by 12 as each step starts, then 2.0
 * at the end. The Launch helper records these values, and the splash moves its bar by them and
 * fades out at the last. Preferences, services, clock and version are shared by the whole process,
 * so a test must put its records and services in place before it makes a Launch.
 */
#include "core/Crypto.h"
#include "core/Economy.h"
#include "core/GameConfig.h"
#include "flow/MainController.h"
#include "core/SharedData.h"
#include "flow/SplashScreen.h"
#include "flow/StateLoading.h"
#include "core/StateMachine.h"
#include "core/UserDataHandler.h"
#include "core/UserInventory.h"
#include "core/UserPrefs.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenHold.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/storage/Preferences.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <optional>

namespace Vexa {
namespace {

// One launch of the game in a headless world over the process's current preferences store.
class Launch {
public:
    // Listens before the entry is created, so that no progress value of this launch can be missed.
    Launch() {
        token = StateLoading::OnLoadProgressUpdate.Add([this](float p) { progress.push_back(p); });
        entry = MainController::CreateGameEntry();
    }
    // The handler captures this and the event is static, so it has to be removed before the
    // members go. The progress vector is destroyed before the world, and a value raised while the
    // world is torn down would otherwise reach a dead vector.
    ~Launch() { StateLoading::OnLoadProgressUpdate.Remove(token); }

    // The state machine is tested for null first, so this may be asked before the entry has one.
    bool InMenu() const { return entry->GetStateMachine() && entry->GetStateMachine()->IsCurrent(StateId::Menu); }
    // Steps frames until the menu is reached; the number of frames taken.
    int RunToMenu(int maxFrames = 2000) {
        // The limit turns a launch that hangs into -1, which the callers' check for more than 0
        // reports as a failure.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            world.Step();
            if (InMenu()) {
                return frame;
            }
        }
        return -1;
    }
    // Reads the shared data and its economy without a null check, so call it only after RunToMenu
    // has succeeded.
    Economy& GetEconomy() { return *entry->GetShared()->economy; }

    vexatest::HeadlessWorld world;
    // Not owned: the helper only keeps the pointer that CreateGameEntry returned.
    MainController* entry = nullptr;
    std::vector<float> progress;
    engine::EventToken token;
};

class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::UseInMemoryStore();
        GameServices::ResetToStandIns();
        UserDataHandler::corruptedDataFound = false;
        UserPrefs::SetApplicationVersionForTesting("1.3.0");
        StateLoading::STEP_TIMEOUT_SECONDS = 20.0f;
        DromelX::TimeUtils::SetSimulatedNow(DromelX::TimeUtils::MakeUtc(2024, 6, 10));
    }
    // One test shortens the static time-out and others replace services, so all of this is put
    // back for whatever runs next in the process.
    void TearDown() override {
        GameServices::ResetToStandIns();
        UserPrefs::SetApplicationVersionForTesting("");
        DromelX::TimeUtils::SetSimulatedNow(std::nullopt);
        StateLoading::STEP_TIMEOUT_SECONDS = 20.0f;
    }

    // A stored record built from the defaults, changed by the caller.
    template <typename F> static void StoreRecord(F change) {
        // Goes through the record's own Save, so the stored text has the form that a launch
        // accepts; tests of damaged data alter it afterwards.
        UserInventory record;
        change(record);
        record.Save();
    }
};

TEST_F(LoadingTest, StepsRunOnePerFrameAndTheConsentStepHoldsTheNext) {
    Launch launch;
    engine::LogCapture log;
    launch.world.Step(4);
    EXPECT_EQ(launch.progress, (std::vector<float>{1 / 12.f, 2 / 12.f, 3 / 12.f, 4 / 12.f}));
    launch.world.Step(); // step 5 starts and waits for the mediator (0.5 s of real time)
    // Twenty frames at 60 per second are about 0.33 s, short of the half second that the consent
    // step waits.
    launch.world.Step(20);
    EXPECT_EQ(launch.progress.size(), 5u) << "nothing starts while the consent step waits";
    int frames = launch.RunToMenu();
    ASSERT_GT(frames, 0);
    std::vector<float> expected;
    for (int i = 1; i <= 12; ++i) {
        expected.push_back(static_cast<float>(i) / 12.f);
    }
    // The end signal lies outside the range of the step fractions, so a listener can tell it from
    // step 12, which reports 1.0.
    expected.push_back(2.0f);
    EXPECT_EQ(launch.progress, expected);
    // The steps appear in the log in order.
    std::vector<std::string> steps;
    for (const auto& line : log.Lines()) {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test.
        if (line.text.rfind("[StateLoading] Step ", 0) == 0) {
            steps.push_back(line.text);
        }
    }
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps.front(), "[StateLoading] Step 1/12 LoadGenerics");
    EXPECT_EQ(steps[4], "[StateLoading] Step 5/12 LoadWithConsent");
    EXPECT_EQ(steps.back(), "[StateLoading] Step 12/12 LoadVisualSphere");
    // Loading ends with a flushed store: the running version is on disk.
    EXPECT_FALSE(engine::Preferences::Store().HasUnsavedChanges());
}

// A publisher SDK that never reports ready, or reports only when told.
class SilentHadrel : public IHadrelController {
public:
    bool IsInitialized() const override { return false; }
    // Keeps the callback without calling it, so the test chooses when the report comes.
    void Init(std::function<void()> ready) override { onReady = std::move(ready); }
    bool IsRVTickets() const override { return false; }
    std::function<void()> onReady;
};

// A UI that reports loaded only when told.
class ManualUI : public IUIRoot {
public:
    // Raises no OnLoaded, so the UI step stays open until the test invokes the event.
    void Init() override {}
};

TEST_F(LoadingTest, SilentServiceTimesOutAndItsLateReportIsNotCountedForALaterStep) {
    // Shortened from 20 s so that the 70 frames below, about 1.17 s, run past it.
    StateLoading::STEP_TIMEOUT_SECONDS = 1.0f;
    auto hadrel = std::make_shared<SilentHadrel>();
    auto ui = std::make_shared<ManualUI>();
    // The factories hand out the objects held by the test, which lets it trigger their reports
    // later. They are set before the launch, because loading gets its services through them.
    GameServices::Get().hadrelInstance = [hadrel] { return hadrel; };
    GameServices::Get().createUI = [ui] { return ui; };
    Launch launch;
    engine::LogCapture log;
    launch.world.Step(5);
    launch.world.Step(70); // past the time-out: loading went on and now waits for the UI (step 7)
    EXPECT_TRUE(log.Contains("LoadWithConsent did not report within 1 s; loading goes on without it"));
    // Step 5 was given up, step 6 ran, and step 7 has started and is waiting, which makes seven
    // values.
    ASSERT_EQ(launch.progress.size(), 7u);
    // The SDK reports late; its mediator finishes 0.5 s later. Neither counts for the UI step.
    hadrel->onReady();
    // Forty frames are about 0.67 s, enough for the mediator's half second to run out. If its
    // completion were counted for the step now waiting, an eighth value would appear.
    launch.world.Step(40);
    EXPECT_EQ(launch.progress.size(), 7u);
    EXPECT_TRUE(log.Contains("Ignored a late completion of an earlier step"));
    ui->OnLoaded.Invoke();
    EXPECT_GT(launch.RunToMenu(), 0);
}

TEST_F(LoadingTest, UpdatesFromOldVersionsResetBallsAndCoinsOnly) {
    // The cases lie on both sides of the rule: 1.1.8 still resets and 1.2 does not. With no stored
    // version, as on a first install, or with one that cannot be parsed, nothing is reset.
    struct Case {
        std::optional<std::string> previous;
        bool reset;
    } cases[] = {{"1.1.8", true}, {"1.1.7", true}, {"1.2", false}, {std::nullopt, false}, {"garbage", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previous.value_or("first install"));
        engine::Preferences::UseInMemoryStore();
        if (c.previous) {
            // Plays the part of the version that ran last, which loading compares against; the
            // running one is set to 1.3.0 by the fixture.
            UserPrefs::SetString("appVersion", *c.previous);
            StoreRecord([](UserInventory& r) {
                r.coins = 5000;
                r.AddSphere(static_cast<int>(VexaSphereModels::Cop));
                r.SetLastUnlockedLevel(7);
            });
        }
        Launch launch;
        ASSERT_GT(launch.RunToMenu(), 0);
        Economy& economy = launch.GetEconomy();
        if (c.previous) {
            EXPECT_EQ(economy.GetLastUnlockedLevel(), 7) << "progress is kept";
            // A reset leaves 10 coins in place of the stored 5000 and takes the added ball away.
            EXPECT_EQ(economy.GetCoins(), c.reset ? 10 : 5000);
            EXPECT_EQ(economy.HasSphere(VexaSphereModels::Cop), !c.reset);
        }
        // Checked for every case, since these hold with and without a stored record.
        EXPECT_TRUE(economy.HasSphere(VexaSphereModels::Boss));
        EXPECT_EQ(economy.GetSelectedSphere(), VexaSphereModels::Tolvin);
    }
}

TEST_F(LoadingTest, SeasonalGiftsOn20December) {
    // Both levels receive the gifts, but only the player at 16 has them selected at once. The
    // comparisons with level == 16 therefore also demand that nothing is switched at 15.
    for (int level : {15, 16}) {
        SCOPED_TRACE(level);
        engine::Preferences::UseInMemoryStore();
        DromelX::TimeUtils::SetSimulatedNow(DromelX::TimeUtils::MakeUtc(2024, 12, 20, 9));
        StoreRecord([level](UserInventory& r) { r.SetLastUnlockedLevel(level); });
        {
            // The enclosing block ends the first launch with its world, so the second one can know
            // of it only through the stored preferences.
            Launch launch;
            ASSERT_GT(launch.RunToMenu(), 0);
            Economy& economy = launch.GetEconomy();
            EXPECT_TRUE(economy.HasEnvironment(667));
            EXPECT_TRUE(economy.HasSphere(VexaSphereModels::ChristmasGlobe));
            EXPECT_EQ(economy.GetSelectedEnvironment() == 667, level == 16);
            EXPECT_EQ(economy.GetSelectedSphere() == VexaSphereModels::ChristmasGlobe, level == 16);
            // The player switches back; a second launch that year does not switch again.
            economy.SelectSphere(VexaSphereModels::Tolvin);
            economy.SelectEnvironment(1, false);
            // Writes the player's choice to the store, where the second launch has to find it.
            economy.Save();
        }
        Launch second;
        ASSERT_GT(second.RunToMenu(), 0);
        EXPECT_EQ(second.GetEconomy().GetSelectedSphere(), VexaSphereModels::Tolvin);
        EXPECT_EQ(second.GetEconomy().GetSelectedEnvironment(), 1);
    }
    // 19 December: nothing seasonal.
    engine::Preferences::UseInMemoryStore();
    // One second before 20 December begins, to show that the gifts depend on the day boundary.
    DromelX::TimeUtils::SetSimulatedNow(DromelX::TimeUtils::MakeUtc(2024, 12, 19, 23, 59, 59));
    Launch launch;
    ASSERT_GT(launch.RunToMenu(), 0);
    EXPECT_FALSE(launch.GetEconomy().HasEnvironment(667));
}

// Side services that count the developer hooks.
class CountingSide : public IGameSideServices {
public:
    void LoadDeveloperTools(SharedData&) override { ++developerTools; }
    void AddUserInventoryViewer(engine::GameObject& object, SharedData& shared) override {
        viewerObject = object.GetName();
        // Noted during the call, because what matters is that the economy already exists when the
        // viewer is attached.
        viewerHasEconomy = shared.economy != nullptr;
    }
    int developerTools = 0;
    std::string viewerObject;
    bool viewerHasEconomy = false;
};

TEST_F(LoadingTest, DeveloperToolsAreMadeOnlyInDeveloperMode) {
    // The flag is static and the loop tries both values, so the original is remembered and put
    // back at the end.
    const bool saved = GameConfig::developerMode;
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer" : "player");
        GameConfig::developerMode = developer;
        auto side = std::make_shared<CountingSide>();
        GameServices::Get().side = side;
        Launch launch;
        ASSERT_GT(launch.RunToMenu(), 0);
        // A null result is the expected one in player mode, so the pointer is used only inside the
        // developer branch.
        engine::GameObject* viewer = launch.world.GetScene().Find("DEBUG View User Inventory");
        EXPECT_EQ(side->developerTools, developer ? 1 : 0);
        EXPECT_EQ(viewer != nullptr, developer);
        if (developer) {
            ASSERT_NE(viewer, nullptr);
            EXPECT_EQ(viewer->GetTransform()->GetSiblingIndex(), 0);
            EXPECT_EQ(side->viewerObject, "DEBUG View User Inventory");
            EXPECT_TRUE(side->viewerHasEconomy);
        }
    }
    GameConfig::developerMode = saved;
}

TEST_F(LoadingTest, TamperedRecordIsKeptAsideAndTheGameStartsFromDefaults) {
    StoreRecord([](UserInventory& r) {
        r.coins = 4242;
        r.SetLastUnlockedLevel(30);
    });
    std::string stored = UserPrefs::GetString("UserInventory");
    // Turns 4242 into 9242 and leaves the rest alone. The text is still well formed, so the change
    // has to be noticed by the protection of the record and not by the parser.
    stored[stored.find("4242")] = '9';
    UserPrefs::SetString("UserInventory", stored);

    Launch launch;
    ASSERT_GT(launch.RunToMenu(), 0);
    EXPECT_TRUE(UserDataHandler::corruptedDataFound);
    // Level 1 is the default; the stored 30 must not come through.
    EXPECT_EQ(launch.GetEconomy().GetLastUnlockedLevel(), 1);
    EXPECT_EQ(UserPrefs::GetString(UserInventory::KeptAsideKey("corrupted", 0)), stored);
    EXPECT_FALSE(engine::Preferences::Store().HasUnsavedChanges()) << "kept-aside copy flushed with loading";
}

TEST_F(LoadingTest, TaggedRecordWithAnUnreadableFieldIsKeptAsideAndNotWrittenOver) {
    // Here the protection is valid, but coins holds text where a number belongs, so the record
    // fails only when its fields are read.
    const std::string stored = Crypto::ConvertToSecuredText(R"({"version":666,"coins":"lots","lastUnlockedLevel":30})");
    UserPrefs::SetString("UserInventory", stored);

    Launch launch;
    ASSERT_GT(launch.RunToMenu(), 0);
    EXPECT_TRUE(UserDataHandler::corruptedDataFound);
    EXPECT_EQ(UserPrefs::GetString(UserInventory::KeptAsideKey("corrupted", 0)), stored);
    // The record is filed under "corrupted" alone and not a second time as a replaced one.
    EXPECT_FALSE(UserPrefs::HasKey(UserInventory::KeptAsideKey("replaced", 0)));
}

TEST_F(LoadingTest, FocusLossMinimiseAndQuitFlushThePreferences) {
    Launch launch;
    ASSERT_GT(launch.RunToMenu(), 0);
    // Each event gets a new unsaved change first; without it the check would pass on the flush of
    // the event before.
    UserPrefs::SetInt("changed", 1);
    launch.world.GetApplication().SetFocused(false);
    EXPECT_FALSE(engine::Preferences::Store().HasUnsavedChanges());
    UserPrefs::SetInt("changed", 2);
    launch.world.GetApplication().SetPaused(true);
    EXPECT_FALSE(engine::Preferences::Store().HasUnsavedChanges());
    UserPrefs::SetInt("changed", 3);
    launch.world.GetApplication().Shutdown();
    EXPECT_FALSE(engine::Preferences::Store().HasUnsavedChanges());
}

} // namespace
} // namespace Vexa

namespace Vexa {
namespace {

TEST(SplashScreenTest, BarFollowsProgressAndTheSplashLeavesAfterLoading) {
    engine::Preferences::UseInMemoryStore();
    vexatest::HeadlessWorld world;
    SplashScreen* splash = world.CreateObject("Splash")->AddComponent<SplashScreen>();
    // Turns false when the component is destroyed, which the raw pointer cannot show.
    engine::Ref<SplashScreen> ref(splash);
    ASSERT_TRUE(splash->splashSprite) << "the picture comes from the resources";
    EXPECT_EQ(splash->splash->GetSprite(), splash->splashSprite);
    EXPECT_TRUE(engine::ScreenHold::Held()) << "the opaque picture holds the screen";
    // Takes the change left by set-up, so the checks in the loop see only what a bar step raised.
    engine::ScreenHold::TakeChanged();
    EXPECT_EQ(splash->splashGreyLeft->GetColor().a, 1.0f);
    engine::Transform* bar = splash->loading->GetTransform();
    const float barY = bar->GetPosition().y;
    // The scale is 200 times the progress, and x runs from -0.26041666 at 0 up to 0 at 1, so 0.5
    // gives 100 and half the offset. At -0.5 the scale follows to -100 while x stays at its left
    // end: only the position is clamped.
    struct Case {
        float progress, x, scaleX;
    } cases[] = {
        {0.0f, -0.26041666f, 0.0f}, {0.5f, -0.13020833f, 100.0f}, {1.0f, 0.0f, 200.0f}, {-0.5f, -0.26041666f, -100.0f}};
    for (const Case& c : cases) {
        StateLoading::OnLoadProgressUpdate.Invoke(c.progress);
        EXPECT_NEAR(bar->GetPosition().x, c.x, 1e-6f) << c.progress;
        EXPECT_FLOAT_EQ(bar->GetLocalScale().x, c.scaleX) << c.progress;
        EXPECT_FLOAT_EQ(bar->GetPosition().y, barY) << "the other coordinates stay";
        EXPECT_TRUE(engine::ScreenHold::TakeChanged()) << "a bar step is drawn";
    }
    // A weak pointer, since a shared one would itself keep the picture loaded and the later expiry
    // check would fail.
    std::weak_ptr<engine::Sprite> picture = splash->splashSprite;
    StateLoading::OnLoadProgressUpdate.Invoke(2.0f);
    EXPECT_FALSE(engine::ScreenHold::Held()) << "the fade shows the game: every frame is drawn";
    StateLoading::OnLoadProgressUpdate.Invoke(2.0f); // a second end starts no second fade
    // Ten frames of waiting with the bar up, then the bar goes and the picture fades at 3 per second.
    world.Step(9);
    EXPECT_TRUE(splash->loading->GetGameObject()->ActiveSelf());
    EXPECT_EQ(splash->GetAlpha(), 1.0f);
    world.Step(2);
    EXPECT_FALSE(splash->loading->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(splash->loadingBG->GetGameObject()->ActiveSelf());
    // At 3 per second a frame of 1/60 s takes 0.05 off the alpha, so a full fade needs about 20
    // frames. Five more leave it part-way, and the 40 after that are ample for it to end and the
    // splash to be destroyed.
    world.Step(5);
    EXPECT_GT(splash->splash->GetColor().a, 0.0f);
    EXPECT_LT(splash->splash->GetColor().a, 1.0f);
    EXPECT_EQ(splash->splash->GetColor().a, splash->splashGreyRight->GetColor().a);
    world.Step(40);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(picture.expired()) << "the picture is unloaded after use";
    // No listener of the splash is left: raising progress reaches nothing destroyed.
    StateLoading::OnLoadProgressUpdate.Invoke(0.5f);
}

} // namespace
} // namespace Vexa

// The settings window's switches and name edit, and what the menu adds to loading: the offline-earnings
// controller at its loading step and the player-name rule.

#include "ball/SoundController.h"
#include "core/Economy.h"
#include "core/Services.h"
#include "core/StateMachine.h"
#include "flow/GameCommon.h"
#include "flow/menu/MenuServices.h"
#include "flow/OfflineEarningsController.h"
#include "flow/StateMenu.h"
#include "sdk/Haptics.h"
#include "sdk/PublisherSdk.h"
#include "tests/flow/menu/MenuFixture.h"
#include "tests/support/StubModeState.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputScript.h"
#include "engine/input/Input.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/screens/career/ScreenPause.h"
#include "ui/screens/menu/ScreenSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/render/Sprite.h"

namespace menutest {
namespace {

using namespace Vexa;

// Starts each test inside the menu state, entered by a real state change, so tests can call the
// menu's handlers directly and then click the buttons of the window these open.
class MenuSettingsTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        auto menuState = std::make_shared<StateMenu>(machine, shared);
        // The raw pointer owns nothing: once SetUp returns and the local shared pointer is gone,
        // it is valid only as long as the machine holds the state.
        menu = menuState.get();
        machine.AddState(StateId::Menu, menuState);
        machine.AddState(StateId::GameRaces, std::make_shared<vexatest::StubModeState>(machine, shared));
        // The stub is entered first, so the menu starts as a change from a race mode and not as
        // the machine's first state.
        machine.ChangeState(StateId::GameRaces);
        machine.ChangeState(StateId::Menu);
    }
    void TearDown() override {
        // Leaves the state while the fixture's world, UI and shared context are still up; after
        // the base TearDown this would be too late.
        machine.CurrentState()->Exit();
        // The switch is static and outlives the test, so a test that ends with haptics off would
        // otherwise pass that on to the next.
        sdk::Haptics::SetEnabled(true);
        MenuFixture::TearDown();
    }
    // Invokes the click event directly, with no pointer input involved. A failed ASSERT here
    // returns from this helper only; the calling test runs on.
    static void Click(UIButton* button) {
        ASSERT_NE(button, nullptr);
        button->button->onClick.Invoke();
    }
    StateMachine machine;
    StateMenu* menu = nullptr;
};

TEST_F(MenuSettingsTest, MusicAndSoundTogglesFlipTheVolumesAndAreStoredAtOnce) {
    SoundController* sound = world->CreateObject("SoundController")->AddComponent<SoundController>();
    Run(0.1f);
    menu->ScreenHome_OnSettings();
    ScreenSettings* settings = ui->screenSettings;
    ASSERT_TRUE(settings->isVisible);
    Click(settings->buttonMusic);
    EXPECT_EQ(sound->GetMusicVolume(), 0.0f);
    EXPECT_EQ(sound->GetSoundVolume(), 1.0f);
    Click(settings->buttonSound);
    EXPECT_EQ(sound->GetSoundVolume(), 0.0f);

    // What the next launch reads, without a pause in between.
    SoundStorableData stored;
    // Reads through a separate object, so the check sees what was stored and not what the
    // controller holds in memory.
    stored.Load();
    EXPECT_EQ(stored.musicVolume, 0.0f);
    EXPECT_EQ(stored.soundVolume, 0.0f);
    Click(settings->buttonMusic);
    stored.Load();
    EXPECT_EQ(stored.musicVolume, 1.0f);
}

TEST_F(MenuSettingsTest, HapticsSwitchIsThePlugInsSwitch) {
    menu->ScreenHome_OnSettings();
    ASSERT_TRUE(sdk::Haptics::IsEnabled());
    Click(ui->screenSettings->buttonHaptic);
    EXPECT_FALSE(sdk::Haptics::IsEnabled());
    Click(ui->screenSettings->buttonHaptic);
    EXPECT_TRUE(sdk::Haptics::IsEnabled());
}

TEST_F(MenuSettingsTest, PrivacyAndDataSettingsOpenThePublisherScreens) {
    // The SDK's state is static, so a screen left showing by an earlier test must be cleared
    // before the first check.
    sdk::PublisherSdk::Reset();
    menu->ScreenHome_OnSettings();
    Click(ui->screenSettings->buttonPrivacySettings);
    EXPECT_EQ(sdk::PublisherSdk::ShowingScreen(), sdk::PublisherScreen::Privacy);
    // With the first screen closed, the next check can pass only through the second click.
    sdk::PublisherSdk::ClosePrivacy();
    Click(ui->screenSettings->buttonDataSettings);
    EXPECT_EQ(sdk::PublisherSdk::ShowingScreen(), sdk::PublisherScreen::TrackingPrompt);
    sdk::PublisherSdk::Reset();
}

TEST_F(MenuSettingsTest, EachToggleKeepsOnePictureForItsMeaningInSettingsAndPause) {
    menu->ScreenHome_OnSettings();
    ScreenSettings* settings = ui->screenSettings;
    ScreenPause* pause = ui->screenPause;
    // This test never opens the pause window, so it is initialised by hand before its buttons are
    // read.
    pause->EnsureInit();
    const auto name = [](const std::shared_ptr<engine::Sprite>& sprite) {
        return sprite != nullptr ? sprite->GetName() : std::string("(none)");
    };
    // Music and sound show the same on and off pictures in both windows.
    EXPECT_EQ(name(settings->buttonMusic->spriteOn), name(pause->buttonMusic->spriteOn));
    EXPECT_EQ(name(settings->buttonMusic->spriteOff), name(pause->buttonMusic->spriteOff));
    EXPECT_EQ(name(settings->buttonSound->spriteOn), name(pause->buttonSound->spriteOn));
    EXPECT_EQ(name(settings->buttonSound->spriteOff), name(pause->buttonSound->spriteOff));
    // Three meanings, three pictures, on and off alike.
    const std::set<std::string> on = {name(settings->buttonMusic->spriteOn), name(settings->buttonSound->spriteOn),
                                      name(settings->buttonHaptic->spriteOn)};
    const std::set<std::string> off = {name(settings->buttonMusic->spriteOff), name(settings->buttonSound->spriteOff),
                                       name(settings->buttonHaptic->spriteOff)};
    // A set drops duplicates: two toggles sharing a picture would leave a size of 2.
    EXPECT_EQ(on.size(), 3u);
    EXPECT_EQ(off.size(), 3u);
}

TEST_F(MenuSettingsTest, TypingANameGoesOnFromItsEndAndStopsAtTheLongestName) {
    engine::InputSystem input; // the typing reaches the game through the input poll
    // The world is given the address of a local, so the system has to be removed before the test
    // returns. Keep early exits such as ASSERT out of the lines between.
    world->AddSystem(&input);
    economy().SetPlayerName("Player12345");
    menu->ScreenHome_OnSettings();
    ScreenSettings* settings = ui->screenSettings;
    settings->playerName = "Player12345";
    Click(settings->playerNameButton);
    // Keys about 80 ms apart, as a player types; one more than the name has room for.
    engine::InputScript typing;
    const std::string typed = "abcde";
    for (size_t i = 0; i < typed.size(); ++i) {
        // One character per step: "a" to "e" at steps 0 to 4, then the return at step 5. At about
        // 80 ms each, that fits well within the one second run below.
        typing.At(static_cast<int>(i)).Text(std::string(1, typed[i]));
    }
    typing.At(static_cast<int>(typed.size())).Text("\n"); // return ends the edit
    engine::Input::State().PlayScript(std::move(typing));
    Run(1.0f);
    world->RemoveSystem(&input);
    // "Player12345" has 11 characters and the limit is 15, so "abcd" fits and "e" is dropped.
    EXPECT_EQ(economy().GetPlayerName(), "Player12345abcd") << "what the field showed is not what was kept";
}

TEST_F(MenuSettingsTest, EditedNamesAreCleanedAndCutOnACharacterBoundary) {
    struct Case {
        std::string typed;
        std::string stored;
    };
    std::string fifteen;
    // The limit counts characters, not bytes: this name is 15 characters but 30 bytes long.
    for (int i = 0; i < GameCommon::playerNameMaxLength; ++i) {
        fifteen += "\xC3\xA9"; // two bytes each
    }
    // In turn: outer spaces go; 17 two-byte characters are cut to 15, where a cut at byte 15 would
    // split one; 21 letters are cut to 15. The last case spells the limit out, so it must change
    // along with the constant.
    const Case cases[] = {
        {"  Ada  ", "Ada"},
        {fifteen + "\xC3\xA9\xC3\xA9", fifteen},
        {"abcdefghijklmnopqrstu", "abcdefghijklmno"},
    };
    for (const Case& c : cases) {
        // Calls the handler directly, so no edit field shortens the text first.
        menu->Settings_NameChanged(c.typed);
        EXPECT_EQ(economy().GetPlayerName(), c.stored) << c.typed;
    }
    menu->Settings_NameChanged("   ");
    // Finding the default at position 0 means "starts with", so a suffix after it is accepted.
    EXPECT_EQ(economy().GetPlayerName().rfind(GameCommon::playerNameDefault, 0), 0u) << "a blank name gets the default";
}

TEST_F(MenuSettingsTest, LoadingCreatesTheOfflineEarningsControllerOnce) {
    // Keeps the original services alive while the installed ones replace them; they are put back
    // at the end because the registry is shared beyond this test.
    const std::shared_ptr<IGameSideServices> before = GameServices::Get().side;
    InstallMenuServices();
    InstallMenuServices(); // installing twice wraps once
    // Without a null start, the check after loading would not prove that loading created the
    // controller.
    ASSERT_EQ(OfflineEarningsController::instance, nullptr);
    GameServices::Get().side->LoadOfflineEarnings(shared);
    OfflineEarningsController* created = OfflineEarningsController::instance;
    EXPECT_NE(created, nullptr);
    GameServices::Get().side->LoadOfflineEarnings(shared);
    EXPECT_EQ(OfflineEarningsController::instance, created);
    EXPECT_EQ(GameServices::Get().side->CheckPlayerName("  Bo "), "Bo");
    GameServices::Get().side = before;
}

} // namespace
} // namespace menutest

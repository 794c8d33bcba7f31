// The settings part on its own: the volume switch rule, the privacy policy through the build's address, and the
// window's close clearing its actions and allowing the cross promotion.

#include "flow/menu/MenuCrossPromo.h"
#include "flow/menu/MenuSettings.h"
#include "tests/flow/menu/MenuFixture.h"
#include "ui/UI.h"
#include "ui/screens/menu/ScreenSettings.h"

#include <string>
#include <vector>

namespace menutest {
namespace {

using namespace Vexa;

TEST(MenuSettingsSwitchTest, AVolumeAboveHalfSwitchesOffAndAnyOtherSwitchesOn) {
    struct Case {
        float volume, toggled;
        bool on;
    };
    const Case cases[] = {
        {0.0f, 1.0f, false}, {0.4f, 1.0f, false}, {0.5f, 1.0f, false}, {0.6f, 0.0f, true}, {1.0f, 0.0f, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(MenuSettings::Toggled(c.volume), c.toggled) << c.volume;
        EXPECT_EQ(MenuSettings::IsOn(c.volume), c.on) << c.volume;
    }
}

class MenuSettingsPartTest : public MenuFixture {
protected:
    void TearDown() override {
        MenuSettings::openUrl = nullptr;
        MenuFixture::TearDown();
    }
    MenuCrossPromo crossPromo;
    MenuSettings settings{shared, crossPromo};
};

TEST_F(MenuSettingsPartTest, ThePrivacyPolicyOpensTheBuildsAddress) {
    std::vector<std::string> opened;
    MenuSettings::openUrl = [&opened](const std::string& url) { opened.push_back(url); };
    settings.Settings_OnPrivacyPolicy();
    EXPECT_EQ(opened, std::vector<std::string>{MenuSettings::privacyPolicyAddress});
}

TEST_F(MenuSettingsPartTest, ClosingTheWindowClearsItsActionsAndAllowsTheCrossPromotion) {
    settings.ScreenHome_OnSettings();
    ScreenSettings* window = ui->screenSettings;
    ASSERT_TRUE(window->isVisible);
    EXPECT_FALSE(crossPromo.canShowCrossPromo);
    window->Hide(true); // the window hides itself before its continue action
    settings.Settings_OnContinue();
    EXPECT_TRUE(crossPromo.canShowCrossPromo);
    EXPECT_FALSE(window->OnContinue) << "no action is left bound";
}

} // namespace
} // namespace menutest

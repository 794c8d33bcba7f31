// The consent test scene's form and console: the form's choices reach the driver (only the rows that are on, in
// row order), a row switched off takes the rows below it out, generated values fill the fields, and the module's
// log lines reach the console with their time, the newest at the bottom.

#include "devtools/scenes/DataProtectionTestUI.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "engine/tween/Tween.h"
#include "services/gdpr/DataProtectionTest.h"
#include "services/gdpr/Logger.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

namespace GDPR {
namespace {

class ConsentForm : public ::testing::Test {
protected:
    ConsentForm() {
        engine::Input::State().SetScreen({1080, 1920, 1080, 1920, 0.0f});
        w.world.AddSystem(&uiSystem);
        BuildConsentTestScene(*engine::Scene::Current());
        w.Frame();
        ui = engine::Scene::Current()->FindObjectOfType<DataProtectionTestUI>();
        driver = ui->dataProtectionTest;
    }
    ~ConsentForm() override {
        w.world.RemoveSystem(&uiSystem);
        engine::Tweens::Reset();
        Logger::enableLogging = false;
    }

    void SetRow(int k, bool on, IdType kind, const std::string& value) {
        const auto i = static_cast<std::size_t>(k);
        ui->toggleId[i]->SetIsOn(on);
        ui->dropdownId[i]->SetValue(static_cast<int>(kind));
        ui->inputId[i]->SetText(value);
        w.Frame(); // the cascade offers the next row
    }

    servicestest::ServicesWorld w;
    engine::UiSystem uiSystem;
    DataProtectionTestUI* ui = nullptr;
    DataProtectionTest* driver = nullptr;
};

TEST_F(ConsentForm, ChoicesOfTheRowsThatAreOnReachTheDriverInRowOrder) {
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(driver, nullptr);
    ASSERT_EQ(ui->dropdownApp->GetOptions().size(), 2u);
    EXPECT_EQ(ui->dropdownApp->GetOptions()[1].text, "Vexa");
    EXPECT_EQ(ui->dropdownId[0]->GetOptions()[2].text, "UserGuid");
    // The form starts with row 1 on: row 2 is offered, row 3 waits for row 2.
    EXPECT_TRUE(ui->toggleId[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(ui->toggleId[2]->GetGameObject()->ActiveSelf());

    ui->dropdownApp->SetValue(static_cast<int>(App::Vexa));
    SetRow(0, true, IdType::UserGuid, "guid-1");
    SetRow(1, true, IdType::InstallId, "install-2");
    SetRow(2, false, IdType::PlatformPlayerId, "ignored");
    EXPECT_TRUE(ui->toggleId[2]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(ui->inputId[2]->GetInteractable());
    ui->SyncUserData();
    EXPECT_EQ(driver->application, App::Vexa);
    EXPECT_EQ(driver->userDataKeys, (std::vector<IdType>{IdType::UserGuid, IdType::InstallId}));
    EXPECT_EQ(driver->userDataValues, (std::vector<std::string>{"guid-1", "install-2"}));

    // Row 1 off: row 2 is switched off and hidden on the next frame, so nothing is sent.
    ui->toggleId[0]->SetIsOn(false);
    w.Frame();
    EXPECT_FALSE(ui->toggleId[1]->GetIsOn());
    EXPECT_FALSE(ui->toggleId[1]->GetGameObject()->ActiveSelf());
    ui->SyncUserData();
    EXPECT_TRUE(driver->userDataKeys.empty());
    EXPECT_TRUE(driver->userDataValues.empty());
}

TEST_F(ConsentForm, NewUserDataFillsTheFieldsOfTheRowsThatAreOnAndClearsTheRest) {
    SetRow(0, true, IdType::PlatformPlayerId, "");
    SetRow(1, true, IdType::UserGuid, "");
    ui->inputId[3]->SetText("stale");
    ui->OnButtonNewUserData();
    ASSERT_EQ(driver->userDataValues.size(), 2u);
    EXPECT_EQ(ui->inputId[0]->GetText(), driver->userDataValues[0]);
    EXPECT_EQ(ui->inputId[0]->GetText().rfind("Id1:PlatformPlayerId  ", 0), 0u) << ui->inputId[0]->GetText();
    EXPECT_EQ(ui->inputId[1]->GetText().rfind("Id2:UserGuid  ", 0), 0u) << ui->inputId[1]->GetText();
    EXPECT_EQ(ui->inputId[3]->GetText(), "");
}

TEST_F(ConsentForm, ModuleLinesReachTheConsoleWithTheirTimeNewestAtTheBottom) {
    ui->OnButtonHaveConsent();
    Logger::Log("GDPR.Test", "Second", "line two");
    const std::string& text = ui->consoleLog->GetText();
    const auto first = text.find("DataProtection.haveConsent = False");
    const auto second = text.find("[GDPR.Test] Second >> line two");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_LT(first, second);
    EXPECT_NE(text.find("<size=18>" + DataProtectionTest::ClockText().substr(0, 2)), std::string::npos) << text;

    for (int i = 0; i < 40; ++i) {
        Logger::Log("GDPR.Test", "Fill", "a line that makes the console scroll " + std::to_string(i));
    }
    w.Frame();
    EXPECT_NEAR(ui->consoleScrollRect->GetVerticalNormalizedPosition(), 0.0f, 1e-3f);

    // Closing the scene stops the broadcast the form switched on.
    engine::Object::DestroyImmediate(ui->GetGameObject());
    EXPECT_FALSE(Logger::broadcastLogs);
}

} // namespace
} // namespace GDPR

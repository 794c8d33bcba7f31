#pragma once
// The consent test scene's form and console: an application drop-down, five identifier rows (a toggle, a kind
// drop-down and a value field each; a row is offered only while the row above is on), a device-data label, the
// buttons that run DataProtectionTest's operations, and a console that shows every line the consent module logs
// with its time, the newest at the bottom. Identifiers are shown digested, never in the clear.
// `vexa-dev --scene consent-test` opens it (BuildConsentTestScene).

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <array>
#include <string>

namespace engine {
class Dropdown;
class InputField;
class RectTransform;
class Scene;
class ScrollRect;
class Text;
class Toggle;
} // namespace engine

namespace GDPR {

class DataProtectionTest;

/// Form and console of the consent test scene.
class DataProtectionTestUI : public engine::Behaviour {
public:
    /// Identifier rows of the form.
    static constexpr int ROWS = 5;
    /// Real seconds between a console change and the scroll to its bottom (the layout settles first).
    static constexpr float SCROLL_DOWN_DELAY = 0.05f;

    DataProtectionTest* dataProtectionTest = nullptr;
    engine::Text* consoleLog = nullptr;
    engine::ScrollRect* consoleScrollRect = nullptr;
    engine::RectTransform* consoleContent = nullptr;
    engine::Text* deviceDataLabel = nullptr;
    engine::Dropdown* dropdownApp = nullptr;
    std::array<engine::Toggle*, ROWS> toggleId{};
    std::array<engine::Dropdown*, ROWS> dropdownId{};
    std::array<engine::InputField*, ROWS> inputId{};
    /// Runs a short demonstration at start (offscreen runs): the application and a user id picked, new values
    /// generated, the module initialised and asked for its consent state.
    bool demoAtStart = false;

    /// Broadcasts the module's log to the console and fills the drop-downs with the enumerations' names.
    void Init();
    /// Shows the device id (digested) and asks the platform for the advertising id.
    void RefeshDeviceData();
    /// The form's choices into the driver: the application, then the kind and value of each row that is on.
    void SyncUserData();

    void OnButtonInit();
    void OnButtonHaveConsent();
    void OnButtonInitialConsent();
    void OnButtonUpdateConsent();
    void OnButtonGetABTestingData();
    void OnButtonNewUserData();
    void OnButtonClearPreferences();

    /// Appends a line with the time to the console.
    void OnLogEvent(const std::string& logText);
    /// Shows the text in the console, sizes its content and scrolls to the bottom shortly after.
    void SetConsoleText(const std::string& text);
    void ClearConsoleLog() { SetConsoleText(""); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ScrollDown();
    void AdvertisingIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                       const std::string& error);

    engine::EventToken logToken;
    bool subscribed = false;
    engine::Tween scrollCall;
};

/// Builds the consent test scene: the driver, the form and the console on one canvas.
void BuildConsentTestScene(engine::Scene& scene, bool demoAtStart = false);

} // namespace GDPR

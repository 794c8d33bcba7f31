/*
 * Connects the on-screen consent form to a DataProtectionTest driver and shows the module's log
 * lines in a scrolling console. Form choices reach the driver only through SyncUserData, which the
 * buttons that need fresh input call before the driver's operation. Output comes back separately,
 * through the Logger event, which appends each line and schedules a scroll. BuildConsentTestScene
 * creates the widgets and sets the component's pointers; Start then fills the drop-downs, so it
 * relies on that wiring. Widget pointers may be null, and the methods skip what is absent.
 */
#include "devtools/scenes/DataProtectionTestUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/DeviceIdentity.h"
#include "services/gdpr/ConsentData.h"
#include "services/gdpr/DataProtectionTest.h"
#include "services/gdpr/Logger.h"
#include "ui/ColorUtils.h"

#include <algorithm>
#include <cstdio>

namespace GDPR {

using engine::Anchor;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace UiBuilder = engine::UiBuilder;

namespace {

// The position in this table is the drop-down's option index: Names fills the options in this
// order and SyncUserData maps the index back through the same table. The demonstration in Start
// selects by the enumerator's integer value, so that value has to equal the position here.
constexpr App APPS[] = {App::Undefined, App::Vexa};
// The same rule holds as for APPS: UserGuid stands at index 2, so its integer value must be 2 for
// the demonstration to pick it.
constexpr IdType ID_TYPES[] = {IdType::Undefined, IdType::PlatformPlayerId, IdType::UserGuid, IdType::InstallId};
constexpr const char* DEVICE_DATA_FORMAT = "deviceId: %s\nadvertisingId: %s\nadvertisingIdTrackingEnabled: %s";

std::string DeviceData(const std::string& deviceId, const std::string& advertisingId, const std::string& tracking) {
    char text[512];
    // snprintf never writes past the buffer and always terminates it, so a text longer than 511
    // characters is cut short rather than overflowing.
    std::snprintf(text, sizeof text, DEVICE_DATA_FORMAT, deviceId.c_str(), advertisingId.c_str(), tracking.c_str());
    return text;
}

Color Hex(const char* hex) {
    return Vexa::ColorUtils::FromHex(hex);
}

// Taking the array by reference lets the compiler deduce N, so adding an entry to a table extends
// its drop-down with no count to update.
template <class E, std::size_t N> std::vector<std::string> Names(const E (&values)[N]) {
    std::vector<std::string> names;
    for (E value : values) {
        names.emplace_back(ToString(value));
    }
    return names;
}

} // namespace

// Init comes first so that the log subscription and the options exist before the demonstration
// selects and logs anything. The console is cleared before the demonstration, which keeps the
// demonstration's own lines visible. The demonstration also needs the first row's toggle on, as
// BuildConsentTestScene leaves it, because SyncUserData skips rows that are off.
void DataProtectionTestUI::Start() {
    Init();
    RefeshDeviceData();
    ClearConsoleLog();
    if (demoAtStart && dropdownApp != nullptr && dropdownId[0] != nullptr) {
        dropdownApp->SetValue(static_cast<int>(App::Vexa));
        dropdownId[0]->SetValue(static_cast<int>(IdType::UserGuid));
        OnButtonNewUserData();
        OnButtonInit();
        OnButtonHaveConsent();
    }
}

void DataProtectionTestUI::Init() {
    Logger::broadcastLogs = true;
    // The flag keeps a second call of Init from subscribing again, which would print every log
    // line twice and lose the first token. The handler captures this, so OnDestroy has to remove
    // it.
    if (!subscribed) {
        subscribed = true;
        logToken = Logger::LogEvent.Add([this](std::string text) { OnLogEvent(text); });
    }
    if (dropdownApp != nullptr) {
        // Clearing first makes Init repeatable; otherwise a second call would append the names
        // again and push indices beyond the table.
        dropdownApp->ClearOptions();
        dropdownApp->AddOptions(Names(APPS));
    }
    for (engine::Dropdown* dropdown : dropdownId) {
        if (dropdown != nullptr) {
            dropdown->ClearOptions();
            dropdown->AddOptions(Names(ID_TYPES));
        }
    }
}

void DataProtectionTestUI::OnDestroy() {
    // The pending scroll captures this and must not fire after the component is gone.
    scrollCall.Kill();
    if (subscribed) {
        Logger::LogEvent.Remove(logToken);
        Logger::broadcastLogs = false;
        subscribed = false;
    }
}

void DataProtectionTestUI::RefeshDeviceData() {
    // Identifiers are shown digested: enough to tell two apart, never the id itself.
    const std::string deviceId = HiddenIdentifier(sdk::DeviceIdentity::DeviceUniqueIdentifier());
    if (deviceDataLabel != nullptr) {
        // The placeholder is written before the request, so an answer delivered during the call
        // itself is not overwritten by it.
        deviceDataLabel->SetText(DeviceData(deviceId, "loading...", "loading..."));
    }
    const bool asked = sdk::DeviceIdentity::RequestAdvertisingIdentifierAsync(
        [this](const std::string& advertisingId, bool trackingEnabled, const std::string& error) {
            AdvertisingIdentifierCallback(advertisingId, trackingEnabled, error);
        });
    // A false result means the request was not taken up, so the loading text is replaced here
    // instead of waiting for the callback.
    if (!asked && deviceDataLabel != nullptr) {
        deviceDataLabel->SetText(DeviceData(deviceId, "not supported", "not supported"));
    }
}

void DataProtectionTestUI::AdvertisingIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                                         const std::string&) {
    if (deviceDataLabel != nullptr) {
        // The label holds one formatted text, so the device id is read and digested again to
        // rebuild all three lines together.
        deviceDataLabel->SetText(DeviceData(HiddenIdentifier(sdk::DeviceIdentity::DeviceUniqueIdentifier()),
                                            HiddenIdentifier(advertisingId), trackingEnabled ? "True" : "False"));
    }
}

// Rows are handled from top to bottom and each reads the state just given to the row above, so
// switching one off cascades in a single pass: turning off row 1 also turns off and hides the
// toggles of rows 2 to 4. The rows that are on therefore always form an unbroken run from the top
// after this method, which OnButtonNewUserData relies on.
void DataProtectionTestUI::Update() {
    // Each row is offered only while the row above is on; a row's kind and value are editable while it is on.
    for (int k = 0; k < ROWS; ++k) {
        engine::Toggle* toggle = toggleId[static_cast<std::size_t>(k)];
        if (toggle == nullptr) {
            continue;
        }
        if (k > 0) {
            engine::Toggle* above = toggleId[static_cast<std::size_t>(k - 1)];
            const bool aboveOn = above != nullptr && above->GetIsOn() && above->GetGameObject()->ActiveSelf();
            if (!aboveOn && toggle->GetIsOn()) {
                toggle->SetIsOn(false);
            }
            // The state is compared first so that SetActive runs only on a change, not in every
            // frame. Only the toggle's object is hidden; the row's drop-down and field stay
            // visible but cannot be edited.
            if (toggle->GetGameObject()->ActiveSelf() != aboveOn) {
                toggle->GetGameObject()->SetActive(aboveOn);
            }
        }
        const bool on = toggle->GetIsOn();
        if (engine::Dropdown* dropdown = dropdownId[static_cast<std::size_t>(k)]) {
            dropdown->SetInteractable(on);
        }
        if (engine::InputField* input = inputId[static_cast<std::size_t>(k)]) {
            input->SetInteractable(on);
        }
    }
}

void DataProtectionTestUI::SyncUserData() {
    if (dataProtectionTest == nullptr) {
        return;
    }
    if (dropdownApp != nullptr) {
        const int index = dropdownApp->GetValue();
        // An index outside the table, such as a negative one, leaves the driver's application as
        // it was.
        if (index >= 0 && index < static_cast<int>(std::size(APPS))) {
            dataProtectionTest->application = APPS[index];
        }
    }
    // Keys and values are pushed in pairs, so entry n of one list belongs to entry n of the other.
    // With rows 0 and 1 on, both lists have two entries, and moving them in replaces whatever the
    // driver held.
    std::vector<IdType> keys;
    std::vector<std::string> values;
    for (int k = 0; k < ROWS; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (toggleId[i] == nullptr || !toggleId[i]->GetIsOn()) {
            continue;
        }
        const int kind = dropdownId[i] != nullptr ? dropdownId[i]->GetValue() : 0;
        // Unlike the application, an out-of-range kind is not skipped but becomes Undefined, which
        // keeps the two lists equally long.
        keys.push_back(kind >= 0 && kind < static_cast<int>(std::size(ID_TYPES)) ? ID_TYPES[kind] : IdType::Undefined);
        values.push_back(inputId[i] != nullptr ? inputId[i]->GetText() : std::string());
    }
    dataProtectionTest->userDataKeys = std::move(keys);
    dataProtectionTest->userDataValues = std::move(values);
}

// The form is copied first so that the driver initialises with what is on screen.
void DataProtectionTestUI::OnButtonInit() {
    SyncUserData();
    if (dataProtectionTest != nullptr) {
        dataProtectionTest->DoInit();
    }
}

// This does not call SyncUserData, so edits made to the form since the last sync do not reach the
// driver here.
void DataProtectionTestUI::OnButtonHaveConsent() {
    if (dataProtectionTest != nullptr) {
        dataProtectionTest->DoHaveConsent();
    }
}

void DataProtectionTestUI::OnButtonInitialConsent() {
    SyncUserData();
    if (dataProtectionTest != nullptr) {
        dataProtectionTest->DoInitialConsent();
    }
}

void DataProtectionTestUI::OnButtonUpdateConsent() {
    SyncUserData();
    if (dataProtectionTest != nullptr) {
        dataProtectionTest->DoUpdateConsent();
    }
}

void DataProtectionTestUI::OnButtonGetABTestingData() {
    if (dataProtectionTest != nullptr) {
        dataProtectionTest->DoGetABTestingData();
    }
}

// Syncing first gives the driver one key and value for each row that is on before it generates new
// values.
void DataProtectionTestUI::OnButtonNewUserData() {
    SyncUserData();
    if (dataProtectionTest == nullptr) {
        return;
    }
    dataProtectionTest->GenerateNewUserData();
    const auto& values = dataProtectionTest->userDataValues;
    // The new values must be written back to the fields, because the next SyncUserData reads them
    // from there and would otherwise restore the old ones. Value i belongs to row i since the
    // active rows are contiguous from the top; with two values, fields 0 and 1 are filled and
    // fields 2 to 4 are emptied.
    for (std::size_t i = 0; i < inputId.size(); ++i) {
        if (inputId[i] != nullptr) {
            inputId[i]->SetText(i < values.size() ? values[i] : std::string());
        }
    }
}

void DataProtectionTestUI::OnButtonClearPreferences() {
    if (dataProtectionTest != nullptr) {
        dataProtectionTest->DoClearPreferences();
    }
}

void DataProtectionTestUI::OnLogEvent(const std::string& logText) {
    const std::string current = consoleLog != nullptr ? consoleLog->GetText() : std::string();
    // The line break precedes each entry, so a cleared console starts with an empty line. The size
    // tag needs the rich text support switched on in BuildConsentTestScene.
    SetConsoleText(current + "\n<size=18>" + DataProtectionTest::ClockText() + "</size> " + logText);
}

void DataProtectionTestUI::SetConsoleText(const std::string& text) {
    if (consoleLog == nullptr) {
        return;
    }
    // The text is set before the height is measured, because the preferred height depends on it.
    consoleLog->SetText(text);
    if (consoleContent != nullptr && consoleScrollRect != nullptr) {
        engine::RectTransform* viewport = consoleScrollRect->GetViewport();
        const float viewportHeight = viewport != nullptr ? viewport->GetRect().height : 0.0f;
        // The content is never shorter than the viewport. With a viewport 488 high, a text of 300
        // gives 488 and a text of 700 gives 700, which leaves 212 to scroll.
        const float height = std::max(consoleLog->GetPreferredHeight(), viewportHeight);
        consoleContent->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, height);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
            *engine::RectTransform::Of(consoleScrollRect->GetGameObject()));
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*consoleContent);
        engine::Canvas::ForceUpdateCanvases();
    }
    // Replacing the pending call means a burst of log lines causes one scroll, SCROLL_DOWN_DELAY
    // after the last of them.
    scrollCall.Kill();
    scrollCall = engine::Tweens::DelayedCall(
        SCROLL_DOWN_DELAY, [this] { ScrollDown(); }, true);
}

void DataProtectionTestUI::ScrollDown() {
    if (consoleScrollRect != nullptr) {
        consoleScrollRect->SetVerticalNormalizedPosition(0.0f);
    }
}

namespace {

engine::Text* Label(GameObject* parent, const std::string& name, Anchor anchor, Vector2 at, Vector2 size,
                    const std::string& text, int fontSize, Color color,
                    engine::TextAnchor align = engine::TextAnchor::MiddleLeft) {
    engine::Text* label = UiBuilder::CreateText(parent, name, anchor, at, size, text, fontSize, color, align);
    // Labels lie on top of clickable faces, so they must not take the pointer from the control
    // below them.
    label->SetRaycastTarget(false);
    return label;
}

// The options stay empty here; DataProtectionTestUI::Init fills them.
engine::Dropdown* MakeDropdown(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    engine::Image* face =
        UiBuilder::CreateImage(parent, name, Anchor::Top, at, size, Color::White(), UiBuilder::RoundedSprite(16));
    engine::Text* caption =
        Label(face->GetGameObject(), "Label", Anchor::Stretch, {24, 0}, {60, 0}, "", 34, Hex("3B2A5C"));
    UiBuilder::CreateText(face->GetGameObject(), "Arrow", Anchor::Right, {-20, 0}, {50, 60}, "v", 34, Hex("3B2A5C"));
    auto* dropdown = face->GetGameObject()->AddComponent<engine::Dropdown>();
    dropdown->SetTargetGraphic(face);
    dropdown->SetCaptionText(caption);
    return dropdown;
}

engine::InputField* MakeInput(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    engine::Image* face =
        UiBuilder::CreateImage(parent, name, Anchor::Top, at, size, Color::White(), UiBuilder::RoundedSprite(16));
    engine::Text* placeholder =
        Label(face->GetGameObject(), "Placeholder", Anchor::Stretch, {20, 0}, {20, 0}, "value", 30, Hex("3B2A5C66"));
    engine::Text* text = Label(face->GetGameObject(), "Text", Anchor::Stretch, {20, 0}, {20, 0}, "", 30, Hex("3B2A5C"));
    auto* input = face->GetGameObject()->AddComponent<engine::InputField>();
    input->SetTargetGraphic(face);
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);
    return input;
}

engine::Toggle* MakeToggle(GameObject* parent, const std::string& name, Vector2 at) {
    engine::Image* box =
        UiBuilder::CreateImage(parent, name, Anchor::Top, at, {70, 70}, Color::White(), UiBuilder::RoundedSprite(12));
    engine::Image* check = UiBuilder::CreateImage(box->GetGameObject(), "Checkmark", Anchor::Center, {0, 0}, {44, 44},
                                                  Hex("00C619"), UiBuilder::RoundedSprite(8));
    auto* toggle = box->GetGameObject()->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(box);
    toggle->SetGraphic(check);
    return toggle;
}

} // namespace

void BuildConsentTestScene(engine::Scene&, bool demoAtStart) {
    GameObject* driverObject = GameObject::Create("DataProtectionTest");
    auto* driver = driverObject->AddComponent<DataProtectionTest>();

    GameObject* canvas = UiBuilder::CreateCanvas("ConsentTestCanvas", {1080.0f, 1920.0f});
    UiBuilder::CreateImage(canvas, "Background", Anchor::Stretch, {0, 0}, {0, 0}, Hex("241B3D"), nullptr);
    UiBuilder::CreateText(canvas, "Title", Anchor::Top, {0, -40}, {1000, 90}, "CONSENT TEST", 64, Hex("FFEB04"));
    auto* ui = canvas->AddComponent<DataProtectionTestUI>();
    ui->dataProtectionTest = driver;
    ui->demoAtStart = demoAtStart;
    ui->deviceDataLabel = Label(canvas, "DeviceData", Anchor::Top, {0, -150}, {1000, 130}, "", 30, Hex("D9CCFF"));

    Label(canvas, "AppCaption", Anchor::Top, {-300, -300}, {360, 80}, "Application", 36, Color::White());
    ui->dropdownApp = MakeDropdown(canvas, "DropdownApp", {150, -300}, {520, 80});
    const Color caption = Hex("B9A8E6");
    Label(canvas, "RowsCaption", Anchor::Top, {0, -390}, {1000, 60}, "User identifiers (kind, value)", 30, caption);
    for (int k = 0; k < DataProtectionTestUI::ROWS; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Rows are 100 apart, so the five rows run from y -470 to -870 and end above the first
        // buttons at -1000.
        const float y = -470.0f - 100.0f * static_cast<float>(k);
        const std::string n = std::to_string(k + 1);
        ui->toggleId[i] = MakeToggle(canvas, "ToggleId" + n, {-455, y});
        ui->dropdownId[i] = MakeDropdown(canvas, "DropdownId" + n, {-185, y}, {380, 80});
        ui->inputId[i] = MakeInput(canvas, "InputId" + n, {255, y}, {460, 80});
    }

    struct Action {
        const char* label;
        void (DataProtectionTestUI::*handler)();
    };
    // The order matters: the index decides both the place in the grid and the colour, so inserting
    // an entry shifts those after it.
    const Action actions[] = {{"INIT", &DataProtectionTestUI::OnButtonInit},
                              {"HAVE CONSENT?", &DataProtectionTestUI::OnButtonHaveConsent},
                              {"INITIAL", &DataProtectionTestUI::OnButtonInitialConsent},
                              {"UPDATE", &DataProtectionTestUI::OnButtonUpdateConsent},
                              {"A/B DATA", &DataProtectionTestUI::OnButtonGetABTestingData},
                              {"NEW IDS", &DataProtectionTestUI::OnButtonNewUserData},
                              {"CLEAR PREFS", &DataProtectionTestUI::OnButtonClearPreferences}};
    engine::ButtonStyle style;
    style.fontSize = 34;
    for (std::size_t a = 0; a < std::size(actions); ++a) {
        const float x = -340.0f + 340.0f * static_cast<float>(a % 3);
        const float y = -1000.0f - 120.0f * static_cast<float>(a / 3);
        style.background = a == 0 ? Hex("00C619") : Hex(a < 4 ? "2F7BF5" : "FA4610");
        engine::Button* button = UiBuilder::CreateButton(canvas, std::string("Button") + actions[a].label, Anchor::Top,
                                                         {x, y}, {320, 100}, actions[a].label, style);
        // The member pointer is copied into the listener because the actions array ends with this
        // function while the button lives on.
        auto handler = actions[a].handler;
        button->onClick.AddListener([ui, handler] { (ui->*handler)(); });
    }

    // The console: a masked viewport whose content grows with the text, scrolled to its newest line.
    GameObject* console = UiBuilder::CreateRect(canvas, "Console", Anchor::Bottom, {0, 40}, {1000, 520});
    UiBuilder::CreateImage(console, "Frame", Anchor::Stretch, {0, 0}, {0, 0}, Hex("00000080"),
                           UiBuilder::RoundedSprite(20));
    GameObject* viewport = UiBuilder::CreateRect(console, "Viewport", Anchor::Stretch, {16, 16}, {16, 16});
    viewport->AddComponent<engine::RectMask2D>();
    GameObject* content = UiBuilder::CreateRect(viewport, "Content", Anchor::Top, {0, 0}, {968, 488});
    engine::RectTransform* contentRect = engine::RectTransform::Of(content);
    contentRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f}); // full width, its height set by the console's text
    // With the pivot at the top edge, a growing height extends the content downwards and its top
    // stays in place.
    contentRect->SetPivot({0.5f, 1.0f});
    contentRect->SetSizeDelta({0.0f, 488.0f});
    contentRect->SetAnchoredPosition({0.0f, 0.0f});
    // Lower-left alignment keeps the newest line at the bottom even while the text is shorter than
    // the viewport.
    engine::Text* log = Label(content, "ConsoleLog", Anchor::Stretch, {0, 0}, {0, 0}, "", 26, Hex("E6FFE6"),
                              engine::TextAnchor::LowerLeft);
    log->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    log->SetSupportRichText(true);
    auto* scroll = console->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(engine::RectTransform::Of(viewport));
    scroll->SetContent(contentRect);
    scroll->SetHorizontal(false);
    ui->consoleLog = log;
    ui->consoleScrollRect = scroll;
    ui->consoleContent = contentRect;

    // The first identifier row starts on, so the form starts with one complete choice; the others wait for it.
    for (std::size_t i = 0; i < ui->toggleId.size(); ++i) {
        // The state is set without notification, as this is the initial layout and not a user's
        // choice. Update hides the toggles that have no active row above them.
        ui->toggleId[i]->SetIsOnWithoutNotify(i == 0);
    }
}

} // namespace GDPR

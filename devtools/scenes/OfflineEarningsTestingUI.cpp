/*
 * Draws a developer panel in immediate mode: each GUI pass lays out either the small opening
 * button or the whole menu, depending on one flag that the buttons flip. Positions are multiples
 * of a unit taken from the screen width at start, while the font follows the current height.
 */
#include "devtools/scenes/OfflineEarningsTestingUI.h"

#include "engine/input/Input.h"
#include "flow/OfflineEarningsController.h"

#include <string>

namespace Vexa {

namespace {

const char* BoolWord(bool value) {
    return value ? "True" : "False";
}

} // namespace

void OfflineEarningsTestingUI::Start() {
    // Integer division drops the remainder: a width of 1179 gives 11. A width under 100 gives 0,
    // which collapses the buttons and labels to nothing.
    uiUnit = engine::Input::ScreenWidth() / 100;
}

void OfflineEarningsTestingUI::OnGUI(DevGuiPanel& panel) {
    const float W = static_cast<float>(engine::Input::ScreenWidth());
    const float u = static_cast<float>(uiUnit);
    if (isOpen) {
        DrawMenu(panel);
    } else {
        panel.Button(
            {W - 10 * u, 0, 10 * u, 10 * u}, "Ads", [this] { isOpen = true; },
            static_cast<float>(engine::Input::ScreenHeight() / 30));
    }
}

void OfflineEarningsTestingUI::DrawMenu(DevGuiPanel& panel) {
    const float W = static_cast<float>(engine::Input::ScreenWidth());
    const float H = static_cast<float>(engine::Input::ScreenHeight());
    const float u = static_cast<float>(uiUnit);
    const float font = static_cast<float>(engine::Input::ScreenHeight() / 30);
    panel.Box({0, 0, W, H}, {}, font);
    // Added before the controller is tested, so the panel can be closed without one.
    panel.Button(
        {W - 10 * u, 0, 10 * u, 10 * u}, "X", [this] { isOpen = false; }, font);
    OfflineEarningsController* controller = offlineEarningsController.Get();
    if (controller == nullptr) {
        return; // nothing to read or ask
    }
    panel.Label({u, 12 * u, 100 * u, 10 * u},
                std::string("Auth:request ") + BoolWord(controller->DidRequestAuthorisation()) + ", granted " +
                    BoolWord(controller->HasAuthorisation()),
                font, engine::Color::White(), 1);
    panel.Button(
        {u, 23 * u, 100 * u, 10 * u}, "Request authorisation",
        [this] {
            // Looked up again at the press, because the controller found while drawing may be gone
            // by then.
            if (OfflineEarningsController* c = offlineEarningsController.Get()) {
                c->RequestAutorization();
            }
        },
        font);
    panel.Label({u, 34 * u, 100 * u, 10 * u},
                std::to_string(controller->GetCurrentOfflineEarningsForLevel(0)) + " earnings!", font,
                engine::Color::White(), 1);
}

} // namespace Vexa

/*
 * Shows a warning with one button, whose press closes the window and then runs the callback stored
 * by SetActions. Init builds the default layout if needed, binds the button and then runs the base
 * Init.
 */
#include "ui/screens/menu/ScreenNoInternet.h"

#include "engine/scene/GameObject.h"
#include "ui/UIStyle.h"
#include "ui/screens/menu/MenuScreenKit.h"

namespace Vexa {

namespace {
namespace MKit = MenuScreenKit;
} // namespace

using engine::GameObject;

void ScreenNoInternet::BuildContent() {
    GameObject* root = GetGameObject();
    DropCloseButton(*this); // continue may leave the arena match: the owner has to hear of it
    WarningMark(root, {0, 150});
    Body(root, "Message", "The arena needs an\ninternet connection.\nCheck it and try again.", 42, {0, -70},
         {760, 180});
    buttonContinue = MKit::Button(root, "ButtonContinue", {0.5f, 0.5f}, {0, -305}, {460, 130}, UIStyle::GREEN,
                                  "CONTINUE", nullptr, 56);
}

void ScreenNoInternet::Init() {
    // One bound button is enough to keep a template's layout; nothing is added to it.
    if (buttonContinue == nullptr) {
        BuildContent();
    }
    Bind(buttonContinue, this, &ScreenNoInternet::ButtonContinue_OnClick);
    UIWindow::Init();
}

void ScreenNoInternet::ButtonContinue_OnClick() {
    // Closing starts before the callback, so anything OnContinue opens comes after this window's
    // Hide.
    Hide(false);
    Invoke(OnContinue);
}

engine::FieldList<ScreenNoInternet> ScreenNoInternet::Fields() {
    return engine::FieldList<ScreenNoInternet>("ScreenNoInternet")
        .Base<UIWindow>()
        .Add("buttonContinue", &ScreenNoInternet::buttonContinue);
}

} // namespace Vexa

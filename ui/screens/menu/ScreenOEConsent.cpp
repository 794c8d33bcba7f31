/*
 * Asks for consent with a title, a coin picture and one button, and passes the press on to the
 * owner's callback without closing itself. The layout is handed to BuildDefaultLayout as a
 * function instead of being built directly, and ForgetLayout clears the pointers into it. Show
 * writes the localized texts over the built-in English ones.
 */
#include "ui/screens/menu/ScreenOEConsent.h"

#include "core/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/UIStyle.h"
#include "ui/screens/menu/MenuScreenKit.h"
#include "ui/screens/menu/MenuScreenUtil.h"

namespace Vexa {

namespace {
namespace MKit = MenuScreenKit;
} // namespace

using engine::GameObject;
using MenuScreenUtil::SetText;

void ScreenOEConsent::BuildContent() {
    GameObject* root = GetGameObject();
    labelTitle = Body(root, "LabelTitle", "EARN COINS\nWHEN YOU'RE\nNOT PLAYING!", 58, {0, 170}, {760, 240});
    Showcase(root, UIStyle::ICON_COIN, {0, -75}, 190);
    buttonContinue = MKit::Button(root, "ButtonContinue", {0.5f, 0.5f}, {0, -320}, {580, 130}, UIStyle::GREEN,
                                  "START EARNING!", &labelContinue, 50);
}

void ScreenOEConsent::Init() {
    // Asked once (or until the player agrees): its text and button go while it is shut.
    BuildDefaultLayout(buttonContinue == nullptr && labelTitle == nullptr, true, [this] { BuildContent(); });
    UIWindow::Init();
    Bind(buttonContinue, this, &ScreenOEConsent::ButtonContinue_OnClick);
}

void ScreenOEConsent::Show(bool instant) {
    UIWindow::Show(instant);
    // Texts are set at each Show, so a language changed in between is picked up. Without a
    // Localization instance the labels keep the text they have.
    if (Localization* loc = Localization::instance()) {
        SetText(labelTitle, loc->txtEarnCoinsWhenYoureNotPlaying);
        SetText(labelContinue, loc->txtStartEarning);
    }
}

void ScreenOEConsent::ForgetLayout() {
    // These are plain pointers into the layout, so they have to be cleared together; a new label
    // or button field needs a line here too.
    buttonContinue = nullptr;
    labelTitle = labelContinue = nullptr;
}

engine::FieldList<ScreenOEConsent> ScreenOEConsent::Fields() {
    return engine::FieldList<ScreenOEConsent>("ScreenOEConsent")
        .Base<UIWindow>()
        .Add("buttonContinue", &ScreenOEConsent::buttonContinue)
        .Add("labelTitle", &ScreenOEConsent::labelTitle)
        .Add("labelContinue", &ScreenOEConsent::labelContinue);
}

} // namespace Vexa

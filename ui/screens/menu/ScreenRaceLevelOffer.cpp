/*
 * Offers a race level and can hold back the button that declines it. Init builds the default
 * layout if neither button is set, Show starts the wait for buttonContinue and Hide cancels it.
 * Clicks go to the callbacks given to SetActions.
 */
#include "ui/screens/menu/ScreenRaceLevelOffer.h"

#include "core/GameConfig.h"
#include "engine/scene/GameObject.h"
#include "ui/UIStyle.h"
#include "ui/screens/menu/MenuScreenUtil.h"

namespace Vexa {

using engine::GameObject;
using MenuScreenUtil::ShowItem;

void ScreenRaceLevelOffer::BuildContent() {
    GameObject* root = GetGameObject();
    DropCloseButton(*this); // continue comes in late on purpose
    const Offer offer = BuildOffer(root, UIStyle::ICON_RACETICKET, "Play an epic race level\nand win big!",
                                   UIStyle::ICON_RVTICKET, "PLAY");
    buttonClaim = offer.claim;
    buttonContinue = offer.exit;
}

void ScreenRaceLevelOffer::Init() {
    if (buttonClaim == nullptr && buttonContinue == nullptr) {
        BuildContent();
    }
    Bind(buttonClaim, this, &ScreenRaceLevelOffer::ButtonClaim_OnClick);
    Bind(buttonContinue, this, &ScreenRaceLevelOffer::ButtonContinue_OnClick);
    UIWindow::Init();
}

// The base show runs first, as the first initialisation may come with it and buttonContinue may be
// null until then. A wait left from an earlier show is killed before the flag is read, so it
// cannot fire into this one.
void ScreenRaceLevelOffer::Show(bool instant) {
    UIWindow::Show(instant);
    tweenShowContinue.Kill();
    if (!showContinueDelayed) {
        ShowItem(buttonContinue, true, true);
        return;
    }
    ShowItem(buttonContinue, false, true);
    tweenShowContinue = engine::Tweens::DelayedCall(
        GameConfig::NOTHANKSDELAY, [this] { ShowItem(buttonContinue, true, false); }, true);
}

// The wait is killed first, so that it cannot bring the button in on a closing window.
void ScreenRaceLevelOffer::Hide(bool instant) {
    tweenShowContinue.Kill();
    UIWindow::Hide(instant);
}

void ScreenRaceLevelOffer::SetActions(std::function<void()> onClaim, std::function<void()> onContinue) {
    OnClaim = std::move(onClaim);
    OnContinue = std::move(onContinue);
}

engine::FieldList<ScreenRaceLevelOffer> ScreenRaceLevelOffer::Fields() {
    return engine::FieldList<ScreenRaceLevelOffer>("ScreenRaceLevelOffer")
        .Base<UIWindow>()
        .Add("buttonClaim", &ScreenRaceLevelOffer::buttonClaim)
        .Add("buttonContinue", &ScreenRaceLevelOffer::buttonContinue)
        .Add("showContinueDelayed", &ScreenRaceLevelOffer::showContinueDelayed);
}

} // namespace Vexa

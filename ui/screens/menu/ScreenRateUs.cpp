/*
 * Asks the player for a rating of one to five stars and reports the count to OnSubmit. Show resets
 * the rating and locks the submit button; a tap on a star goes through OnButtonStar to
 * SetRatedStars, which lights the row and stores the count, and unlocks the button. The submit and
 * close buttons both end in Submit, so closing without a tap reports 0.
 */
#include "ui/screens/menu/ScreenRateUs.h"

#include "core/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/UIButton.h"
#include "ui/UIKit.h"
#include "ui/UIStyle.h"
#include "ui/screens/menu/MenuScreenKit.h"
#include "ui/screens/menu/MenuScreenUtil.h"

#include <string>

namespace Vexa {

namespace {
namespace Kit = UIKit;
namespace MKit = MenuScreenKit;
} // namespace

using engine::GameObject;
using MenuScreenUtil::SetText;

void ScreenRateUs::BuildContent() {
    GameObject* root = GetGameObject();
    labelTitle = HeaderTitle(root);
    labelDescription = Body(root, "LabelDescription", "TAP STAR TO RATE US", 46, {0, 205}, {760, 70});
    GameObject* row = Kit::Rect(root, "Stars", {0.5f, 0.5f}, {0, 45}, {760, 150});
    // Both pictures are loaded once and shared by the five toggles; a missing file leaves a null
    // sprite.
    const std::shared_ptr<engine::Sprite> on = engine::Resources::Exists(UIStyle::ICON_STAR)
                                                   ? engine::Resources::Load<engine::Sprite>(UIStyle::ICON_STAR)
                                                   : nullptr;
    const std::shared_ptr<engine::Sprite> off =
        engine::Resources::Exists(ICON_STAR_OFF) ? engine::Resources::Load<engine::Sprite>(ICON_STAR_OFF) : nullptr;
    // Star centres run from -300 to 300 in steps of 150. At 140 wide they leave gaps of 10, and
    // the outer edges at -370 and 370 stay inside the 760-wide row.
    for (int i = 0; i < 5; ++i) {
        GameObject* go =
            Kit::Rect(row, "ButtonStar" + std::to_string(i + 1), {0.5f, 0.5f}, {-300.0f + 150.0f * i, 0}, {140, 140});
        engine::Image* image = Kit::Image(go, ICON_STAR_OFF, engine::Color::White());
        image->SetType(engine::Image::Type::Simple);
        image->SetRaycastTarget(true);
        go->AddComponent<engine::Button>()->SetTargetGraphic(image);
        auto* star = go->AddComponent<UIButtonToggle>();
        star->image = image;
        star->spriteOn = on;
        star->spriteOff = off;
        // The image and sprites are set before this call, so that the toggle's initialisation
        // finds them.
        star->EnsureInit();
        buttonStars.push_back(star);
    }
    labelThankYou =
        Kit::Label(root, "LabelThankYou", "THANK YOU!", 50, ColorUtils::FromHex("00A83A"), {0, -110}, {760, 70});
    buttonSubmit = MKit::Button(root, "ButtonSubmit", {0.5f, 0.5f}, {0, -300}, {460, 130}, UIStyle::GREEN, "RATE",
                                &labelContinue, 56);
}

// The layout test treats buttonClose differently by run. On the first initialisation a set
// buttonClose can only come from the template, so no default layout is built. Later it may be the
// one stored below, which ForgetLayout keeps, so it no longer counts and the missing submit button
// and stars decide.
void ScreenRateUs::Init() {
    // Asked now and then (a few times a session at most): its stars and buttons go while it is shut.
    BuildDefaultLayout(buttonSubmit == nullptr && buttonStars.empty() && (buttonClose == nullptr || !FirstInit()), true,
                       [this] { BuildContent(); });
    // The close button is not forgotten with the layout, so it is bound once, while the submit
    // button and stars below are bound on each run.
    if (FirstInit()) {
        if (buttonClose == nullptr) {
            buttonClose = closeButton; // closing reports the stars too, through the owner
        }
        Bind(buttonClose, this, &ScreenRateUs::Submit);
    }
    Bind(buttonSubmit, this, &ScreenRateUs::Submit);
    for (size_t i = 0; i < buttonStars.size(); ++i) {
        if (buttonStars[i] != nullptr) {
            // The listener keeps its own copy of the number: index 0 reports star 1, index 4
            // reports star 5. A null entry is skipped but still takes up its number.
            const int star = static_cast<int>(i) + 1;
            buttonStars[i]->EnsureInit();
            buttonStars[i]->AddListener([this, star] { OnButtonStar(star); });
        }
    }
    UIWindow::Init();
}

void ScreenRateUs::Show(bool instant) {
    UIWindow::Show(instant);
    if (Localization* loc = Localization::instance()) {
        SetText(labelTitle, loc->txtHavingFunAsk);
        SetText(labelDescription, loc->txtTapStarToRateUs);
        SetText(labelThankYou, loc->txtThankYou);
        SetText(labelContinue, loc->txtRate);
    }
    // Each show starts from no stars, with submit locked and the thanks hidden, whatever was
    // tapped last time.
    SetRatedStars(0);
    if (buttonSubmit != nullptr) {
        buttonSubmit->SetInteractable(false);
    }
    if (labelThankYou != nullptr) {
        labelThankYou->GetGameObject()->SetActive(false);
    }
}

// The submit button and the star list must both be emptied for Init to build again. buttonClose
// and ratedStars are left alone on purpose of use: Init relies on the first, Submit reads the
// second after hiding.
void ScreenRateUs::ForgetLayout() {
    buttonSubmit = nullptr;
    buttonStars.clear();
    labelDescription = nullptr;
    labelThankYou = nullptr;
    labelContinue = nullptr;
}

// Every star is set, not just the tapped one: a count of 3 lights indices 0 to 2 and turns 3 and 4
// off, so a rating can be lowered as well as raised.
void ScreenRateUs::SetRatedStars(int count) {
    ratedStars = count;
    for (size_t i = 0; i < buttonStars.size(); ++i) {
        if (buttonStars[i] != nullptr) {
            buttonStars[i]->SetToggle(static_cast<int>(i) < count);
        }
    }
}

void ScreenRateUs::OnButtonStar(int star) {
    SetRatedStars(star);
    if (buttonSubmit != nullptr) {
        buttonSubmit->SetInteractable(true);
    }
    if (labelThankYou != nullptr) {
        labelThankYou->GetGameObject()->SetActive(true);
    }
}

// The count is read after Hide, which is fine because ForgetLayout does not touch it; it stays
// until the next show or tap.
void ScreenRateUs::Submit() {
    Hide(false);
    if (OnSubmit) {
        OnSubmit(ratedStars);
    }
}

engine::FieldList<ScreenRateUs> ScreenRateUs::Fields() {
    return engine::FieldList<ScreenRateUs>("ScreenRateUs")
        .Base<UIWindow>()
        .Add("buttonClose", &ScreenRateUs::buttonClose)
        .Add("buttonSubmit", &ScreenRateUs::buttonSubmit)
        .Add("buttonStars", &ScreenRateUs::buttonStars)
        .Add("labelTitle", &ScreenRateUs::labelTitle)
        .Add("labelDescription", &ScreenRateUs::labelDescription)
        .Add("labelThankYou", &ScreenRateUs::labelThankYou)
        .Add("labelContinue", &ScreenRateUs::labelContinue)
        .Add("ratedStars", &ScreenRateUs::ratedStars);
}

} // namespace Vexa

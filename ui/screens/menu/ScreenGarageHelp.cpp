/*
 * Shows a small speech bubble that points at the balls button, as one or more help pages of which
 * ShowScreen picks one. Init builds a single default page when the template brings neither pages
 * nor the label, and Show localizes the label without touching the choice of page.
 */
#include "ui/screens/menu/ScreenGarageHelp.h"

#include "core/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ColorUtils.h"
#include "ui/UIKit.h"
#include "ui/UIStyle.h"
#include "ui/screens/menu/MenuScreenKit.h"
#include "ui/screens/menu/MenuScreenUtil.h"

namespace Vexa {

namespace {
namespace Kit = UIKit;
namespace MKit = MenuScreenKit;
} // namespace

using engine::GameObject;
using MenuScreenUtil::SetActive;
using MenuScreenUtil::SetText;

void ScreenGarageHelp::BuildContent() {
    // A speech bubble left of the home screen's balls button (its centre lies at (415, 370) from the canvas
    // centre), pointing at it, in place of the template's full panel.
    GameObject* root = GetGameObject();
    engine::RectTransform* rect = engine::RectTransform::Of(root);
    rect->SetSizeDelta({500, 190});
    rect->SetAnchoredPosition({-15, 370});
    // The header is optional, and it is switched off rather than removed, so it can still be found
    // under the root.
    if (engine::Transform* header = root->GetTransform()->Find("Header")) {
        header->GetGameObject()->SetActive(false);
    }
    GameObject* page = Kit::Rect(root, "Page0", {0.5f, 0.5f}, {0, 0}, {500, 190});
    // The page reaches 250 units to the right of its centre and the arrow spans 245 to 325, so it
    // sticks out of the bubble. With the bubble at x -15 its tip lands at 310, just short of the
    // button's left edge at 415 - 95 = 320.
    MKit::Icon(page, "Arrow", UIStyle::ICON_ARROW, {285, 0}, {80, 80}, ColorUtils::FromHex(UIStyle::PANEL));
    labelLetsChangeTheBall = Body(page, "Label", "LET'S CHANGE\nTHE BALL!", 48, {0, 0}, {480, 170});
    // Registering the page makes helpScreens non-empty, so another Init does not build a second
    // one.
    helpScreens.push_back(page);
}

void ScreenGarageHelp::Init() {
    if (helpScreens.empty() && labelLetsChangeTheBall == nullptr) {
        BuildContent();
    }
    UIWindow::Init();
}

void ScreenGarageHelp::Show(bool instant) {
    UIWindow::Show(instant);
    if (Localization* loc = Localization::instance()) {
        SetText(labelLetsChangeTheBall, loc->txtLetsChangeTheBall);
    }
}

// Index 0 is the page from BuildContent; -1 or an index past the end matches no page and hides
// them all.
void ScreenGarageHelp::ShowScreen(int index) {
    for (size_t i = 0; i < helpScreens.size(); ++i) {
        SetActive(helpScreens[i], static_cast<int>(i) == index);
    }
}

engine::FieldList<ScreenGarageHelp> ScreenGarageHelp::Fields() {
    return engine::FieldList<ScreenGarageHelp>("ScreenGarageHelp")
        .Base<UIWindow>()
        .Add("helpScreens", &ScreenGarageHelp::helpScreens)
        .Add("labelLetsChangeTheBall", &ScreenGarageHelp::labelLetsChangeTheBall);
}

} // namespace Vexa

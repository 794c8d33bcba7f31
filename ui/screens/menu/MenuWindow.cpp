/*
 * Builds the shared pieces of the menu windows' default layouts on top of UIKit and MenuScreenKit.
 * The helpers are static and keep no state: what they create hangs under the given parent and
 * comes back through return values or optional label pointers. BuildOffer shows how they combine,
 * stacking a picture, a message and two buttons down the panel. HasContent has to be asked before
 * anything is built, since built children count as content.
 */
#include "ui/screens/menu/MenuWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/CoinsDisplay.h"
#include "ui/ColorUtils.h"
#include "ui/LoadingDots.h"
#include "ui/UIKit.h"
#include "ui/UIStyle.h"
#include "ui/screens/menu/MenuScreenKit.h"

namespace Vexa {

namespace {
namespace Kit = UIKit;
namespace MKit = MenuScreenKit;
} // namespace

using engine::GameObject;
using engine::Vector2;

engine::Color MenuWindow::Ink() {
    return ColorUtils::FromHex(UIStyle::INK);
}

engine::Text* MenuWindow::Body(GameObject* root, const std::string& name, const std::string& text, int size,
                               Vector2 position, Vector2 box) {
    return Kit::Label(root, name, text, size, Ink(), position, box);
}

engine::Text* MenuWindow::HeaderTitle(GameObject* root) {
    engine::Transform* header = root->GetTransform()->Find("Header");
    // Looks up one level at a time, so a missing header or title ends in null, which callers must
    // expect.
    engine::Transform* title = header != nullptr ? header->Find("Title") : nullptr;
    return title != nullptr ? title->GetGameObject()->GetComponent<engine::Text>() : nullptr;
}

void MenuWindow::DropCloseButton(UIWindow& window) {
    if (window.closeButton != nullptr) {
        // The object is only hidden and stays among the children; clearing the pointer makes the
        // window count as having no close button. A second call does nothing.
        window.closeButton->GetGameObject()->SetActive(false);
        window.closeButton = nullptr;
    }
}

UIButton* MenuWindow::IconCaptionButton(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                                        const char* faceHex, const char* icon, const std::string& caption,
                                        engine::Text** label, int fontSize) {
    // A local pointer, because the caption is shifted below even when the caller passes no label.
    engine::Text* text = nullptr;
    UIButton* button = MKit::Button(parent, name, {0.5f, 0.5f}, position, size, faceHex, caption, &text, fontSize);
    const float iconSize = size.y * 0.62f;
    // On a 500 x 130 button the icon is 80.6 square with its centre at x -178.5, and the caption
    // moves 39 to the right to make room. The icon hangs under moveTarget so that it moves with
    // the caption.
    MKit::Icon(button->moveTarget->GetGameObject(), "Icon", icon, {-size.x * 0.5f + size.y * 0.55f, 0},
               {iconSize, iconSize}, engine::Color::White());
    engine::RectTransform::Of(text->GetGameObject())->SetAnchoredPosition({size.y * 0.3f, 0});
    if (label != nullptr) {
        *label = text;
    }
    return button;
}

UIButton* MenuWindow::TextButton(GameObject* parent, const std::string& name, Vector2 position,
                                 const std::string& caption, engine::Text** label) {
    engine::Text* text = nullptr;
    UIButton* button = Kit::CaptionButton(parent, name, position, {380, 80}, "00000000", caption, &text);
    // Size and colour are set afterwards because CaptionButton is given neither.
    text->SetFontSize(40);
    text->SetColor(Ink());
    if (label != nullptr) {
        *label = text;
    }
    return button;
}

engine::Image* MenuWindow::Showcase(GameObject* parent, const char* sprite, Vector2 position, float size) {
    // Created before the picture so that it lies behind it. A picture of 230 gets a glow of 310.5.
    GameObject* glow = Kit::Rect(parent, "Glow", {0.5f, 0.5f}, position, {size * 1.35f, size * 1.35f});
    Kit::Image(glow, UIStyle::SPRITE_ROUND, ColorUtils::FromHex(GLOW));
    return MKit::Icon(parent, "Picture", sprite, position, {size, size}, engine::Color::White());
}

MenuWindow::Offer MenuWindow::BuildOffer(GameObject* root, const char* picture, const std::string& message,
                                         const char* claimIcon, const std::string& claimCaption) {
    Offer offer;
    // From the panel's centre, the picture spans y 15 to 245, the message -125 to 5, the claim
    // button -300 to -170 and the exit -415 to -335. A taller part would run into its neighbour.
    Showcase(root, picture, {0, 130}, 230);
    offer.message = Body(root, "Message", message, 44, {0, -60}, {760, 130});
    offer.claim = IconCaptionButton(root, "ButtonClaim", {0, -235}, {500, 130}, REWARDED, claimIcon, claimCaption,
                                    &offer.claimLabel);
    offer.exit = TextButton(root, "ButtonExit", {0, -375}, "NO THANKS", &offer.exitLabel);
    return offer;
}

TicketsDisplay* MenuWindow::TicketsPill(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                                        const char* pillHex, engine::Color textColor, int fontSize) {
    GameObject* pill = MKit::Pill(parent, name, {0.5f, 0.5f}, position, size, pillHex);
    // On a 260 x 90 pill the icon is 76.5 square at x -80.5, and the number's box is 170 wide,
    // centred at x 31.5.
    const float iconSize = size.y * 0.85f;
    auto* display = pill->AddComponent<TicketsDisplay>();
    display->icon = MKit::Icon(pill, "Icon", UIStyle::ICON_RACETICKET, {-size.x * 0.5f + size.y * 0.55f, 0},
                               {iconSize, iconSize}, engine::Color::White());
    display->text =
        Kit::Label(pill, "Value", "0", fontSize, textColor, {size.y * 0.35f, 2}, {size.x - size.y, size.y * 0.8f});
    // Comes after icon and text are assigned, so that the display's initialisation finds both.
    display->EnsureInit();
    return display;
}

void MenuWindow::WarningMark(GameObject* root, Vector2 position) {
    GameObject* mark = Kit::Rect(root, "Mark", {0.5f, 0.5f}, position, {200, 200});
    Kit::Image(mark, UIStyle::SPRITE_ROUND, ColorUtils::FromHex("E8344E"));
    // The box matches the disc, with the mark raised 4 units from its centre.
    Kit::Label(mark, "Text", "!", 150, engine::Color::White(), {0, 4}, {200, 200});
}

void MenuWindow::Dots(GameObject* parent, Vector2 position, const char* colorOnHex) {
    GameObject* dots = Kit::Rect(parent, "Dots", {0.5f, 0.5f}, position, {300, 60});
    for (int i = 0; i < 4; ++i) {
        // The centres fall at x -105, -35, 35 and 105, symmetric about the middle. Another dot
        // count needs a new starting x.
        GameObject* dot = Kit::Rect(dots, "Dot" + std::to_string(i), {0.5f, 0.5f}, {-105.0f + 70.0f * i, 0}, {30, 30});
        Kit::Image(dot, UIStyle::SPRITE_ROUND, engine::Color::White());
    }
    // Added once the dots exist; they are not handed over, only placed as children of the same
    // object.
    auto* loading = dots->AddComponent<LoadingDots>();
    loading->colorOff = ColorUtils::FromHex("D9D4E6");
    loading->colorOn = ColorUtils::FromHex(colorOnHex);
    loading->interval = 0.25f; // real seconds per step: a lively wait
}

bool MenuWindow::HasContent(GameObject* root) {
    engine::Transform* t = root->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        const std::string& name = t->GetChild(i)->GetGameObject()->GetName();
        // Only the names of direct children count. A hidden child with another name is still
        // content, while an empty window gives false.
        if (name != "Header" && name != "ButtonClose") {
            return true;
        }
    }
    return false;
}

} // namespace Vexa

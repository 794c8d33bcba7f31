#pragma once
// The base of the menu's smaller windows (shop, settings, the races lobby, the offers, the offline-earnings and
// no-internet windows). Each stores its owner's actions with a setter and invokes an action only when it is set;
// none changes game data. When the UI template gives a window nothing but its panel, title and close button, the
// window builds its default layout at its first initialisation with the helpers here. The template's window is an
// 860 x 900 panel with its title pill at the top (y 310 to 440 from the centre); each layout fills the panel below
// the title. Windows that close through a button of their own with an owner's action take the close button as that
// button, or drop it when their own button is captioned, so that every way out reaches the owner.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "ui/UIButton.h"
#include "ui/UIWindow.h"
#include "ui/screens/menu/MenuScreenUtil.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Vexa {

class TicketsDisplay;

/// A window of the menu: the owner's actions and the building blocks of the default layouts.
class MenuWindow : public UIWindow {
protected:
    /// An unlit rating star (the lit one is UIStyle::ICON_STAR).
    static constexpr const char* ICON_STAR_OFF = "UI/Sprites/IconStarOff";
    /// The picture a world offer shows while the world pictures table has none for the world.
    static constexpr const char* WORLD_PREVIEW = "UI/Sprites/WorldPreview";
    /// The rewarded-ad mark of the ad buttons.
    static constexpr const char* ICON_AD_VIDEO = "UI/Sprites/ad-video";
    /// Face of the buttons that pay with an RV ticket or a rewarded ad.
    static constexpr const char* REWARDED = "A046F0";
    /// Soft glow behind the big pictures of the offers.
    static constexpr const char* GLOW = "FFE08A";
    /// The race cost the no-tickets window names (the lobby's race price).
    static constexpr int RACE_TICKETS = 10;

    /// Runs the owner's action when one is set.
    static void Invoke(const std::function<void()>& action) { MenuScreenUtil::Invoke(action); }
    /// Listens to a button's press with a handler of the window; a button still asleep is woken first (it has no
    /// control to listen to yet). A null button is skipped.
    template <typename W> static void Bind(UIButton* button, W* window, void (W::*handler)()) {
        if (button != nullptr) {
            button->EnsureInit();
            button->AddListener(window, handler);
        }
    }

    /// The ink of texts on the window's light panel.
    static engine::Color Ink();
    /// A text in ink on the window's light panel.
    static engine::Text* Body(engine::GameObject* root, const std::string& name, const std::string& text, int size,
                              engine::Vector2 position, engine::Vector2 box);
    /// The title text of the template's header, or null when the template has none.
    static engine::Text* HeaderTitle(engine::GameObject* root);
    /// Removes the template's close button from a window whose own captioned button leaves through the owner.
    static void DropCloseButton(UIWindow& window);
    /// A button with an icon at the left of its caption.
    static UIButton* IconCaptionButton(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                                       engine::Vector2 size, const char* faceHex, const char* icon,
                                       const std::string& caption, engine::Text** label, int fontSize = 52);
    /// A caption without a face, in ink: the quiet way out ("NO THANKS", "BACK").
    static UIButton* TextButton(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                                const std::string& caption, engine::Text** label);
    /// A big picture on a round glow, the centrepiece of an offer.
    static engine::Image* Showcase(engine::GameObject* parent, const char* sprite, engine::Vector2 position,
                                   float size);
    /// An offer below the title: the picture, a message, the rewarded button and the delayed "NO THANKS".
    struct Offer {
        engine::Text* message = nullptr;
        UIButton* claim = nullptr;
        engine::Text* claimLabel = nullptr;
        UIButton* exit = nullptr;
        engine::Text* exitLabel = nullptr;
    };
    /// Builds an offer under the window's title.
    static Offer BuildOffer(engine::GameObject* root, const char* picture, const std::string& message,
                            const char* claimIcon, const std::string& claimCaption);
    /// A counter pill with the race-ticket icon; its text is the display's number.
    static TicketsDisplay* TicketsPill(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                                       engine::Vector2 size, const char* pillHex, engine::Color textColor,
                                       int fontSize);
    /// The round warning mark of the no-internet windows.
    static void WarningMark(engine::GameObject* root, engine::Vector2 position);
    /// Four waiting dots lit one after another in the colour.
    static void Dots(engine::GameObject* parent, engine::Vector2 position, const char* colorOnHex);
    /// True when the window holds something besides the template's title and close button.
    static bool HasContent(engine::GameObject* root);
};

} // namespace Vexa

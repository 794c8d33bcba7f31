// The default layouts of the menu's smaller windows, built when the UI template gives a window no content. The
// template's window is an 860 x 900 panel with its title pill at the top (y 310 to 440 from the centre) and, for
// most windows, a round close button at the top right; each layout fills the panel below the title. Windows that
// close through a button of their own with an owner's action take the close button as that button, or drop it
// when their own button is captioned, so that every way out reaches the owner.

#include "ui/screens/menu/ScreenMenuWindows.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/CoinsDisplay.h"
#include "ui/ColorUtils.h"
#include "ui/LoadingDots.h"
#include "ui/UIButton.h"
#include "ui/UIStyle.h"
#include "ui/UIKit.h"
#include "ui/screens/menu/MenuScreenKit.h"

#include <string>

namespace Vexa {

namespace {

namespace Kit = UIKit;
namespace MKit = MenuScreenKit;
using engine::GameObject;
using engine::Vector2;

/// An unlit rating star (the lit one is UIStyle::ICON_STAR).
constexpr const char* ICON_STAR_OFF = "UI/Sprites/IconStarOff";
/// The picture a world offer shows while the world pictures table has none for the world.
constexpr const char* WORLD_PREVIEW = "UI/Sprites/WorldPreview";
/// The rewarded-ad mark of the ad buttons.
constexpr const char* ICON_AD_VIDEO = "UI/Sprites/ad-video";
/// Face of the buttons that pay with an RV ticket or a rewarded ad.
constexpr const char* REWARDED = "A046F0";
/// Soft glow behind the big pictures of the offers.
constexpr const char* GLOW = "FFE08A";
/// The race cost the no-tickets window names (the lobby's race price).
constexpr int RACE_TICKETS = 10;

engine::Color Ink() {
    return ColorUtils::FromHex(UIStyle::INK);
}

/// A text in ink on the window's light panel.
engine::Text* Body(GameObject* root, const std::string& name, const std::string& text, int size, Vector2 position,
                   Vector2 box) {
    return Kit::Label(root, name, text, size, Ink(), position, box);
}

/// The title text of the template's header, or null when the template has none.
engine::Text* HeaderTitle(GameObject* root) {
    engine::Transform* header = root->GetTransform()->Find("Header");
    engine::Transform* title = header != nullptr ? header->Find("Title") : nullptr;
    return title != nullptr ? title->GetGameObject()->GetComponent<engine::Text>() : nullptr;
}

/// Removes the template's close button from a window whose own captioned button leaves through the owner.
void DropCloseButton(UIWindow& window) {
    if (window.closeButton != nullptr) {
        window.closeButton->GetGameObject()->SetActive(false);
        window.closeButton = nullptr;
    }
}

/// A button with an icon at the left of its caption.
UIButton* IconCaptionButton(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                            const char* faceHex, const char* icon, const std::string& caption, engine::Text** label,
                            int fontSize = 52) {
    engine::Text* text = nullptr;
    UIButton* button = MKit::Button(parent, name, {0.5f, 0.5f}, position, size, faceHex, caption, &text, fontSize);
    const float iconSize = size.y * 0.62f;
    MKit::Icon(button->moveTarget->GetGameObject(), "Icon", icon, {-size.x * 0.5f + size.y * 0.55f, 0},
               {iconSize, iconSize}, engine::Color::White());
    engine::RectTransform::Of(text->GetGameObject())->SetAnchoredPosition({size.y * 0.3f, 0});
    if (label != nullptr) {
        *label = text;
    }
    return button;
}

/// A caption without a face, in ink: the quiet way out ("NO THANKS", "BACK").
UIButton* TextButton(GameObject* parent, const std::string& name, Vector2 position, const std::string& caption,
                     engine::Text** label) {
    engine::Text* text = nullptr;
    UIButton* button = Kit::CaptionButton(parent, name, position, {380, 80}, "00000000", caption, &text);
    text->SetFontSize(40);
    text->SetColor(Ink());
    if (label != nullptr) {
        *label = text;
    }
    return button;
}

/// A big picture on a round glow, the centrepiece of an offer.
engine::Image* Showcase(GameObject* parent, const char* sprite, Vector2 position, float size) {
    GameObject* glow = Kit::Rect(parent, "Glow", {0.5f, 0.5f}, position, {size * 1.35f, size * 1.35f});
    Kit::Image(glow, UIStyle::SPRITE_ROUND, ColorUtils::FromHex(GLOW));
    return MKit::Icon(parent, "Picture", sprite, position, {size, size}, engine::Color::White());
}

/// An offer below the title: the picture, a message, the rewarded button and the delayed "NO THANKS".
struct Offer {
    engine::Text* message = nullptr;
    UIButton* claim = nullptr;
    engine::Text* claimLabel = nullptr;
    UIButton* exit = nullptr;
    engine::Text* exitLabel = nullptr;
};

Offer BuildOffer(GameObject* root, const char* picture, const std::string& message, const char* claimIcon,
                 const std::string& claimCaption) {
    Offer offer;
    Showcase(root, picture, {0, 130}, 230);
    offer.message = Body(root, "Message", message, 44, {0, -60}, {760, 130});
    offer.claim = IconCaptionButton(root, "ButtonClaim", {0, -235}, {500, 130}, REWARDED, claimIcon, claimCaption,
                                    &offer.claimLabel);
    offer.exit = TextButton(root, "ButtonExit", {0, -375}, "NO THANKS", &offer.exitLabel);
    return offer;
}

/// A counter pill with the race-ticket icon; its text is the display's number.
TicketsDisplay* TicketsPill(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                            const char* pillHex, engine::Color textColor, int fontSize) {
    GameObject* pill = MKit::Pill(parent, name, {0.5f, 0.5f}, position, size, pillHex);
    const float iconSize = size.y * 0.85f;
    auto* display = pill->AddComponent<TicketsDisplay>();
    display->icon = MKit::Icon(pill, "Icon", UIStyle::ICON_RACETICKET, {-size.x * 0.5f + size.y * 0.55f, 0},
                               {iconSize, iconSize}, engine::Color::White());
    display->text =
        Kit::Label(pill, "Value", "0", fontSize, textColor, {size.y * 0.35f, 2}, {size.x - size.y, size.y * 0.8f});
    display->EnsureInit();
    return display;
}

/// The round warning mark of the no-internet windows.
void WarningMark(GameObject* root, Vector2 position) {
    GameObject* mark = Kit::Rect(root, "Mark", {0.5f, 0.5f}, position, {200, 200});
    Kit::Image(mark, UIStyle::SPRITE_ROUND, ColorUtils::FromHex("E8344E"));
    Kit::Label(mark, "Text", "!", 150, engine::Color::White(), {0, 4}, {200, 200});
}

/// Four waiting dots lit one after another in the colour.
void Dots(GameObject* parent, Vector2 position, const char* colorOnHex) {
    GameObject* dots = Kit::Rect(parent, "Dots", {0.5f, 0.5f}, position, {300, 60});
    for (int i = 0; i < 4; ++i) {
        GameObject* dot = Kit::Rect(dots, "Dot" + std::to_string(i), {0.5f, 0.5f}, {-105.0f + 70.0f * i, 0}, {30, 30});
        Kit::Image(dot, UIStyle::SPRITE_ROUND, engine::Color::White());
    }
    auto* loading = dots->AddComponent<LoadingDots>();
    loading->colorOff = ColorUtils::FromHex("D9D4E6");
    loading->colorOn = ColorUtils::FromHex(colorOnHex);
    loading->interval = 0.25f; // real seconds per step: a lively wait
}

/// True when the window holds something besides the template's title and close button.
bool HasContent(GameObject* root) {
    engine::Transform* t = root->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        const std::string& name = t->GetChild(i)->GetGameObject()->GetName();
        if (name != "Header" && name != "ButtonClose") {
            return true;
        }
    }
    return false;
}

} // namespace

// --- shop ---

void ScreenShop::BuildContent() {
    GameObject* root = GetGameObject();
    buttonExit = closeButton; // the shop's exit is its close button: the owner puts the home screen back

    GameObject* view = Kit::Rect(root, "ScrollView", {0.5f, 0.5f}, {0, -75}, {800, 690});
    Kit::Image(view, nullptr, engine::Color::White())->SetRaycastTarget(true); // drags anywhere in the view
    view->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    GameObject* content = Kit::Rect(view, "Content", {0.5f, 1.0f}, {0, 0}, {800, 690});
    scrollRectContent = engine::RectTransform::Of(content);
    scrollRectContent->SetPivot({0.5f, 1.0f});
    scrollRect = view->AddComponent<engine::ScrollRect>();
    scrollRect->SetContent(scrollRectContent);
    scrollRect->SetHorizontal(false);
    scrollRect->SetMovementType(engine::ScrollRect::MovementType::Elastic);

    // Two offer cards, top to bottom; the content's top is y 0.
    const auto card = [&](const std::string& name, float y, const char* picture, const std::string& title,
                          const std::string& text) {
        GameObject* go = Kit::Rect(content, name, {0.5f, 1.0f}, {0, y}, {780, 330});
        Kit::Image(go, UIStyle::SPRITE_PANEL, engine::Color::White());
        Showcase(go, picture, {-275, 75}, 124);
        Kit::Label(go, "Title", title, 50, Ink(), {95, 90}, {540, 70});
        Kit::Label(go, "Text", text, 32, Ink(), {95, 25}, {540, 60});
        return go;
    };
    GameObject* ticket =
        card("OfferRVTicket", -170, UIStyle::ICON_RVTICKET, "FREE SKIP'IT", "Watch a video to get one");
    buttonRewardedAdTicket = IconCaptionButton(ticket, "ButtonRewardedAdTicket", {0, -95}, {700, 110}, REWARDED,
                                               ICON_AD_VIDEO, "WATCH", nullptr, 48);
    GameObject* coins = card("OfferCoins", -515, UIStyle::ICON_COIN, "COINS", "Trade a SKIP'IT for coins");
    buttonUseTicket = IconCaptionButton(coins, "ButtonUseTicket", {0, -95}, {700, 110}, UIStyle::ORANGE,
                                        UIStyle::ICON_RVTICKET, "Use a SKIP'IT for 0", &buttonUseTicketLabel, 40);
}

// --- races lobby ---

void ScreenStartRaces::BuildContent() {
    GameObject* root = GetGameObject();
    DropCloseButton(*this);
    labelTitle = HeaderTitle(root);
    ticketsDisplayTitle =
        TicketsPill(root, "TicketsTitle", {285, 375}, {180, 84}, "00000055", engine::Color::White(), 44);

    containerLoading = Kit::Rect(root, "ContainerLoading", {0.5f, 0.5f}, {0, -70}, {800, 700});
    Showcase(containerLoading, UIStyle::ICON_BALL, {0, 110}, 200);
    Body(containerLoading, "Label", "SEARCHING FOR\nOPPONENTS", 50, {0, -95}, {760, 150});
    Dots(containerLoading, {0, -220}, UIStyle::BLUE);

    containerContent = Kit::Rect(root, "ContainerContent", {0.5f, 0.5f}, {0, 0}, {860, 900});
    GameObject* list = Kit::Rect(containerContent, "OpponentsList", {0.5f, 0.5f}, {0, 25}, {760, 540});
    opponentsList = engine::RectTransform::Of(list);
    // The rows slide in from 1000 units out: they show only inside the list.
    Kit::Image(list, nullptr, engine::Color::White());
    list->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    // Eight rows 67 units apart: child 0 the name plate with its text, child 1 the ball.
    for (int i = 0; i < 8; ++i) {
        GameObject* row =
            Kit::Rect(list, "Opponent" + std::to_string(i + 1), {0.5f, 0.5f}, {0, 235.0f - 67.0f * i}, {760, 60});
        GameObject* plate = MKit::Pill(row, "NamePlate", {0.5f, 0.5f}, {-45, 0}, {560, 58}, "E3ECFB");
        Kit::Label(plate, "Name", "", 36, Ink(), {0, 2}, {540, 56});
        MKit::Icon(row, "Ball", UIStyle::ICON_BALL, {300, 0}, {62, 62}, engine::Color::White());
    }
    buttonBack = MKit::Button(containerContent, "ButtonBack", {0.5f, 0.5f}, {-215, -345}, {290, 120}, UIStyle::BLUE,
                              "BACK", &buttonBackLabel, 48);
    buttonRace = MKit::Button(containerContent, "ButtonRace", {0.5f, 0.5f}, {155, -345}, {410, 120}, UIStyle::GREEN,
                              "RACE", &buttonRaceLabel, 56);
    buttonRaceTickets = TicketsPill(buttonRace->moveTarget->GetGameObject(), "Tickets", {110, 0}, {150, 72}, "00000040",
                                    engine::Color::White(), 40);
}

void ScreenNoTickets::BuildContent() {
    GameObject* root = GetGameObject();
    DropCloseButton(*this); // back comes in late on purpose; a close button would skip the wait
    Showcase(root, UIStyle::ICON_RACETICKET, {0, 165}, 200);
    ticketsDisplay = TicketsPill(root, "Tickets", {0, 10}, {260, 90}, "3B2A5C1F", Ink(), 48);
    noTicketsLabel =
        Body(root, "Label", "You need " + std::to_string(RACE_TICKETS) + " tickets to race.\nRace now with a SKIP'IT!",
             36, {0, -95}, {760, 110});
    buttonRace = IconCaptionButton(root, "ButtonRace", {0, -235}, {500, 130}, REWARDED, UIStyle::ICON_RVTICKET, "RACE",
                                   &buttonRaceLabel);
    buttonBack = TextButton(root, "ButtonBack", {0, -375}, "BACK", &buttonBackLabel);
}

// --- rate us ---

void ScreenRateUs::BuildContent() {
    GameObject* root = GetGameObject();
    buttonClose = closeButton; // closing reports the stars too, through the owner
    labelTitle = HeaderTitle(root);
    labelDescription = Body(root, "LabelDescription", "TAP STAR TO RATE US", 46, {0, 205}, {760, 70});
    GameObject* row = Kit::Rect(root, "Stars", {0.5f, 0.5f}, {0, 45}, {760, 150});
    const std::shared_ptr<engine::Sprite> on = engine::Resources::Exists(UIStyle::ICON_STAR)
                                                   ? engine::Resources::Load<engine::Sprite>(UIStyle::ICON_STAR)
                                                   : nullptr;
    const std::shared_ptr<engine::Sprite> off =
        engine::Resources::Exists(ICON_STAR_OFF) ? engine::Resources::Load<engine::Sprite>(ICON_STAR_OFF) : nullptr;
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
        star->EnsureInit();
        buttonStars.push_back(star);
    }
    labelThankYou =
        Kit::Label(root, "LabelThankYou", "THANK YOU!", 50, ColorUtils::FromHex("00A83A"), {0, -110}, {760, 70});
    buttonSubmit = MKit::Button(root, "ButtonSubmit", {0.5f, 0.5f}, {0, -300}, {460, 130}, UIStyle::GREEN, "RATE",
                                &labelContinue, 56);
}

// --- world try ---

void ScreenEnvironmentTry::BuildContent() {
    GameObject* root = GetGameObject();
    DropCloseButton(*this);
    title = HeaderTitle(root);
    GameObject* frame = Kit::Rect(root, "PreviewFrame", {0.5f, 0.5f}, {0, 70}, {660, 420});
    Kit::Image(frame, UIStyle::SPRITE_PANEL, engine::Color::White());
    preview = MKit::Icon(frame, "Preview", WORLD_PREVIEW, {0, 0}, {624, 390}, engine::Color::White());
    buttonTry = IconCaptionButton(root, "ButtonTry", {0, -235}, {500, 130}, REWARDED, UIStyle::ICON_RVTICKET, "TRY IT",
                                  &buttonTryLabel);
    buttonExit = TextButton(root, "ButtonExit", {0, -375}, "NO THANKS", &buttonExitLabel);
}

// --- RV ticket offer ---

void ScreenRVTicketOffer::BuildContent() {
    GameObject* root = GetGameObject();
    DropCloseButton(*this);
    title = HeaderTitle(root);
    const Offer offer = BuildOffer(root, UIStyle::ICON_RVTICKET, "Watch a short video\nand get a free SKIP'IT!",
                                   ICON_AD_VIDEO, "CLAIM");
    buttonClaim = offer.claim;
    buttonClaimLabel = offer.claimLabel;
    buttonExit = offer.exit;
    buttonExitLabel = offer.exitLabel;
}

// --- garage help ---

void ScreenGarageHelp::BuildContent() {
    // A speech bubble left of the home screen's balls button (its centre lies at (415, 370) from the canvas
    // centre), pointing at it, in place of the template's full panel.
    GameObject* root = GetGameObject();
    engine::RectTransform* rect = engine::RectTransform::Of(root);
    rect->SetSizeDelta({500, 190});
    rect->SetAnchoredPosition({-15, 370});
    if (engine::Transform* header = root->GetTransform()->Find("Header")) {
        header->GetGameObject()->SetActive(false);
    }
    GameObject* page = Kit::Rect(root, "Page0", {0.5f, 0.5f}, {0, 0}, {500, 190});
    MKit::Icon(page, "Arrow", UIStyle::ICON_ARROW, {285, 0}, {80, 80}, ColorUtils::FromHex(UIStyle::PANEL));
    labelLetsChangeTheBall = Body(page, "Label", "LET'S CHANGE\nTHE BALL!", 48, {0, 0}, {480, 170});
    helpScreens.push_back(page);
}

// --- race level offer ---

void ScreenRaceLevelOffer::BuildContent() {
    GameObject* root = GetGameObject();
    DropCloseButton(*this); // continue comes in late on purpose
    const Offer offer = BuildOffer(root, UIStyle::ICON_RACETICKET, "Play an epic race level\nand win big!",
                                   UIStyle::ICON_RVTICKET, "PLAY");
    buttonClaim = offer.claim;
    buttonContinue = offer.exit;
}

// --- offline earnings ---

void ScreenOEConsent::BuildContent() {
    GameObject* root = GetGameObject();
    labelTitle = Body(root, "LabelTitle", "EARN COINS\nWHEN YOU'RE\nNOT PLAYING!", 58, {0, 170}, {760, 240});
    Showcase(root, UIStyle::ICON_COIN, {0, -75}, 190);
    buttonContinue = MKit::Button(root, "ButtonContinue", {0.5f, 0.5f}, {0, -320}, {580, 130}, UIStyle::GREEN,
                                  "START EARNING!", &labelContinue, 50);
}

void ScreenOEReward::BuildContent() {
    GameObject* root = GetGameObject();
    labelTitle = Body(root, "LabelTitle", "YOU EARNED COINS\nWHILE YOU WERE\nOFFLINE", 50, {0, 195}, {760, 210});
    // The coin and the amount as one row, a little left of centre so that four or five digits look centred.
    GameObject* reward = Kit::Rect(root, "Reward", {0.5f, 0.5f}, {0, -5}, {760, 150});
    rewardCoin = MKit::Icon(reward, "Coin", UIStyle::ICON_COIN, {-170, 0}, {130, 130}, engine::Color::White());
    rewardLabel = Body(reward, "Amount", "+0", 96, {110, 4}, {400, 130});
    rewardLabel->SetAlignment(engine::TextAnchor::MiddleLeft);
    buttonClaim = IconCaptionButton(root, "ButtonClaim", {0, -225}, {520, 130}, REWARDED, UIStyle::ICON_RVTICKET,
                                    "CLAIM x2", &labelClaim);
    buttonContinue = TextButton(root, "ButtonContinue", {0, -375}, "NO THANKS", &labelContinue);
}

// --- no internet ---

void ScreenNoInternet::BuildContent() {
    GameObject* root = GetGameObject();
    DropCloseButton(*this); // continue may leave the arena match: the owner has to hear of it
    WarningMark(root, {0, 150});
    Body(root, "Message", "The arena needs an\ninternet connection.\nCheck it and try again.", 42, {0, -70},
         {760, 180});
    buttonContinue = MKit::Button(root, "ButtonContinue", {0.5f, 0.5f}, {0, -305}, {460, 130}, UIStyle::GREEN,
                                  "CONTINUE", nullptr, 56);
}

void ScreenNoInternetLock::BuildContent() {
    GameObject* root = GetGameObject();
    WarningMark(root, {0, 150});
    Body(root, "Message", "NO CONNECTION", 56, {0, -50}, {760, 80});
    Body(root, "Waiting", "Waiting for the internet to come back", 34, {0, -125}, {760, 60});
    Dots(root, {0, -250}, "E8344E");
}

void ScreenNoInternetLock::Init() {
    if (!HasContent(GetGameObject())) {
        BuildContent();
    }
    UIWindow::Init();
}

} // namespace Vexa

/*
 * Builds in code the object tree behind the ad overlay's template and registers the ad component
 * types. BuildAdControllerUITemplate puts the logic and its view on the root, then adds three
 * sibling canvases, for the overlay, the video and the publisher screens, stacked by sorting
 * order. The helpers above it make the recurring parts: a canvas with its touch-catching shade,
 * labels and the two kinds of button. Each canvas is left disabled, and its controlling component
 * gets its pointers assigned here, so it has its parts without searching for them by name.
 */
#include "ui/ads/AdUITemplate.h"

#include "core/GameConfig.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdController.h"
#include "services/AdControllerUI.h"
#include "ui/LoadingDots.h"
#include "ui/UIButton.h"
#include "ui/UIKit.h"
#include "ui/UIStyle.h"
#include "ui/ads/AdControllerUIView.h"
#include "ui/ads/AdVideoScreen.h"
#include "ui/ads/PublisherSdkScreens.h"
#include "ui/ads/RewardedAdButton.h"
#include "ui/ads/RewardedAdTicket.h"
#include "ui/ads/RewardedAdTicketAni.h"

namespace Vexa {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

/// Sorting orders: over the interface root (10) and its windows; the video over the overlay.
constexpr int OVERLAY_SORTING_ORDER = 100;
constexpr int VIDEO_SORTING_ORDER = 110;
/// The publisher SDK's screens come over everything the game shows, as a phone's SDK draws them.
constexpr int PUBLISHER_SORTING_ORDER = 120;
constexpr const char* SPRITE_VIDEO = "UI/Sprites/ad-video";

/// The ad views' labels keep to their boxes: lines past a box's height are dropped.
constexpr UIKit::LabelStyle AD_LABEL{.vertical = engine::VerticalWrapMode::Truncate};

// Shortens UIKit::Label for this file by fixing the style to AD_LABEL; a text that must wrap sets
// that on the returned label.
engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Color color,
                    Vector2 position, Vector2 box) {
    return UIKit::Label(parent, name, text, size, color, position, box, AD_LABEL);
}

/// A full-screen overlay canvas of its own sorting order, scaled like the interface root, with a "Shade" over the
/// whole screen so that nothing under the ad views takes touches while they are up.
engine::Canvas* Canvas(GameObject& parent, const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->AddComponent<RectTransform>();
    go->SetLayer(Layers::UI());
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    // Width and height weigh equally. A 1920 x 1080 window is 1.78 times the reference width and
    // 0.56 times its height, which balance to a scale of 1, so the canvas measures 1920 x 1080
    // units there.
    scaler->SetMatchWidthOrHeight(0.5f);
    // Made before any other child, so whatever the caller adds later draws over it. The builders
    // below find it by the name "Shade" to recolour it and use the result unchecked, so the name
    // must stay the same in all of them.
    GameObject* shade = UIKit::Stretch(go, "Shade");
    UIKit::Image(shade, nullptr, Color::Black(), UIKit::WHOLE)->SetRaycastTarget(true);
    return canvas;
}

/// A round close button in the top-right corner; its icon is the returned button's move target.
UIButton* CloseButton(GameObject* parent, const char* faceColor) {
    GameObject* go = UIKit::Rect(parent, "ButtonClose", {1.0f, 1.0f}, {-100, -100}, {120, 120});
    engine::Image* face = UIKit::Image(go, UIStyle::SPRITE_ROUND, UIKit::Hex(faceColor), UIKit::WHOLE);
    // The face takes the touches for the whole button; the icon on it is decoration.
    face->SetRaycastTarget(true);
    // The toolkit button has to sit on the same object as the UIButton: the ad views reach it with
    // GetComponent from their buttonClose and bind their click handlers there.
    go->AddComponent<engine::Button>()->SetTargetGraphic(face);
    GameObject* icon = UIKit::Rect(go, "Icon", {0.5f, 0.5f}, {0, 0}, {64, 64});
    UIKit::Image(icon, UIStyle::ICON_CLOSE, Color::White(), UIKit::WHOLE);
    auto* button = go->AddComponent<UIButton>();
    button->moveTarget = RectTransform::Of(icon);
    return button;
}

/// A pill button with a caption; the caption is the button's move target.
UIButton* TextButton(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, const char* faceColor,
                     const std::string& caption) {
    GameObject* go = UIKit::Rect(parent, name, {0.5f, 0.5f}, position, size);
    engine::Image* face = UIKit::Image(go, UIStyle::SPRITE_PILL, UIKit::Hex(faceColor));
    face->SetRaycastTarget(true);
    go->AddComponent<engine::Button>()->SetTargetGraphic(face);
    // The caption's box is as large as the pill, and AD_LABEL cuts off lines that do not fit its
    // height.
    engine::Text* label = Label(go, "Label", caption, 44, Color::White(), {0, 0}, size);
    auto* button = go->AddComponent<UIButton>();
    button->moveTarget = RectTransform::Of(label->GetGameObject());
    return button;
}

/// The publisher SDK stand-in's privacy screen and tracking prompt, one panel each on a canvas of their own.
void BuildPublisherScreens(GameObject& root) {
    engine::Canvas* canvas = Canvas(root, "PublisherSdk", PUBLISHER_SORTING_ORDER);
    GameObject* object = canvas->GetGameObject();
    // Recoloured through the shade Canvas() made; the last two hex digits are the alpha, so the
    // game still shows faintly behind the panel.
    object->GetTransform()->Find("Shade")->GetGameObject()->GetComponent<engine::Image>()->SetColor(
        UIKit::Hex("140A26E0"));
    auto* screens = object->AddComponent<PublisherSdkScreens>();
    const Color ink = UIKit::Hex(UIStyle::INK);
    // Makes a panel with the parts both screens share, leaving the lower part free for two
    // buttons. With boxes centred on their positions, the title spans 290 to 390, the body -90 to
    // 270 and the buttons -225 to -115 and -375 to -265, all inside the panel's 450 either way.
    const auto panel = [&](const std::string& name, const std::string& title, const std::string& body) {
        GameObject* p = UIKit::Rect(object, name, {0.5f, 0.5f}, {0, 0}, {900, 900});
        UIKit::Image(p, UIStyle::SPRITE_PILL, UIKit::Hex("FFF8EC"));
        Label(p, "Title", title, 60, ink, {0, 340}, {820, 100});
        engine::Text* text = Label(p, "Body", body, 40, ink, {0, 90}, {780, 360});
        // The body is a full sentence or more, so it wraps within its 780 units; the one-line
        // title keeps the label's own setting.
        text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
        return p;
    };
    screens->privacyPanel = panel("Privacy", "PRIVACY SETTINGS",
                                  "Choose how your data is used for ads and analytics. The full terms are in our "
                                  "privacy policy.");
    screens->buttonPrivacyPolicy = TextButton(screens->privacyPanel, "ButtonPrivacyPolicy", {0, -170}, {560, 110},
                                              UIStyle::BLUE, "PRIVACY POLICY");
    screens->buttonPrivacyClose =
        TextButton(screens->privacyPanel, "ButtonClose", {0, -320}, {560, 110}, UIStyle::GREEN, "CLOSE");
    screens->trackingPanel = panel("Tracking", "ALLOW TRACKING?",
                                   "Allow this game to track your activity across other companies' apps and "
                                   "websites?");
    screens->buttonTrackingAllow =
        TextButton(screens->trackingPanel, "ButtonAllow", {0, -170}, {560, 110}, UIStyle::GREEN, "ALLOW");
    screens->buttonTrackingDeny =
        TextButton(screens->trackingPanel, "ButtonDeny", {0, -320}, {560, 110}, UIStyle::GREY, "ASK NOT TO TRACK");
    screens->canvas = canvas;
    // Both panels share the same centre and would cover each other, so they start inactive. The
    // canvas is disabled as well: showing a screen takes both the canvas and its panel.
    screens->privacyPanel->SetActive(false);
    screens->trackingPanel->SetActive(false);
    canvas->SetEnabled(false);
}

} // namespace

void BuildAdControllerUITemplate(GameObject& root) {
    // Logic and view go on the same object because the view finds the logic with GetComponent in
    // its Awake.
    root.AddComponent<Dromel::AdControllerUI>();
    auto* view = root.AddComponent<AdControllerUIView>();

    // The overlay: a dimmed screen with the loading dots; the close button pops in after the wrapper's delay.
    engine::Canvas* overlay = Canvas(root, "Overlay", OVERLAY_SORTING_ORDER);
    GameObject* overlayObject = overlay->GetGameObject();
    overlayObject->GetTransform()->Find("Shade")->GetGameObject()->GetComponent<engine::Image>()->SetColor(
        UIKit::Hex("140A26E0"));
    GameObject* dots = UIKit::Rect(overlayObject, "LoadingDots", {0.5f, 0.5f}, {0, 0}, {300, 60});
    for (int i = 0; i < 4; ++i) {
        // Four dots 70 apart, centred on the middle: x = -105, -35, 35, 105. A change in their
        // number needs a new start value to stay centred.
        UIKit::Image(UIKit::Rect(dots, "Dot" + std::to_string(i), {0.5f, 0.5f}, {-105.0f + 70.0f * i, 0}, {30, 30}),
                     UIStyle::SPRITE_ROUND, Color::White(), UIKit::WHOLE);
    }
    auto* loadingDots = dots->AddComponent<LoadingDots>();
    loadingDots->interval = 0.25f;
    UIButton* overlayClose = CloseButton(overlayObject, "E8344E");
    // Hidden apart from the canvas: the dots can be up for a while before the close button is
    // offered. The view switches the two separately.
    overlayClose->GetGameObject()->SetActive(false);
    overlay->SetEnabled(false);
    view->canvas = overlay;
    view->buttonClose = overlayClose;
    view->loadingDots = loadingDots;
    // The move target is the icon, not the button's root, so the pop scales the icon alone and the
    // round face keeps its size and touch area.
    view->closeButtonImage = overlayClose->moveTarget;

    // The desktop's playing video: title, play badge, placement, countdown and progress.
    engine::Canvas* video = Canvas(root, "Video", VIDEO_SORTING_ORDER);
    GameObject* videoObject = video->GetGameObject();
    videoObject->GetTransform()->Find("Shade")->GetGameObject()->GetComponent<engine::Image>()->SetColor(
        UIKit::Hex("1B1235"));
    // The screen sits on the canvas object itself. Hiding it disables only the Canvas component,
    // so the object stays active and the screen's Update can go on watching for the next video.
    auto* screen = videoObject->AddComponent<AdVideoScreen>();
    // Stacked about the middle within 430 units up and down: a landscape window leaves the canvas 1080 high.
    Label(videoObject, "Title", "SPONSORED VIDEO", 64, UIKit::Hex("FFFFFF"), {0, 370}, {900, 100});
    UIKit::Image(UIKit::Rect(videoObject, "Play", {0.5f, 0.5f}, {0, 120}, {340, 340}), SPRITE_VIDEO, Color::White(),
                 UIKit::WHOLE);
    screen->hintLabel =
        Label(videoObject, "Hint", "WATCH TO THE END FOR YOUR REWARD", 40, UIKit::Hex("B9A8E6"), {0, -120}, {900, 70});
    // Starts empty; AdVideoScreen writes the text each frame while a video plays.
    screen->countdownLabel =
        Label(videoObject, "Countdown", "", 72, UIKit::Hex(UIStyle::YELLOW), {0, -230}, {900, 110});
    GameObject* bar = UIKit::Rect(videoObject, "Progress", {0.5f, 0.5f}, {0, -330}, {760, 28});
    UIKit::Image(bar, UIStyle::SPRITE_PILL, UIKit::Hex("FFFFFF33"));
    GameObject* fill = UIKit::Rect(bar, "Fill", {0.0f, 0.5f}, {0, 0}, {760, 28});
    // Anchor and pivot are both at the left end, so scaling x fills the bar from the left: at 0.5
    // it covers the left 380 of 760 units. With a centred pivot it would grow both ways from its
    // middle.
    RectTransform::Of(fill)->SetPivot({0.0f, 0.5f});
    UIKit::Image(fill, UIStyle::SPRITE_PILL, UIKit::Hex(UIStyle::GREEN));
    screen->progressFill = RectTransform::Of(fill);
    screen->buttonClose = CloseButton(videoObject, "6B5B8C");
    // Offered only once closing is allowed; AdVideoScreen::Update switches it on.
    screen->buttonClose->GetGameObject()->SetActive(false);
    screen->canvas = video;
    video->SetEnabled(false);

    BuildPublisherScreens(root);
}

void RegisterAdUITypes() {
    using engine::ComponentRegistry;
    // Covers more than the template uses: the rewarded button and the two ticket types are not
    // added by the builder above, but are registered here with the other ad components.
    ComponentRegistry::Register<Dromel::AdControllerUI>();
    ComponentRegistry::Register<AdControllerUIView>();
    ComponentRegistry::Register<AdVideoScreen>();
    ComponentRegistry::Register<PublisherSdkScreens>();
    ComponentRegistry::Register<RewardedAdButton>();
    ComponentRegistry::Register<RewardedAdTicket>();
    ComponentRegistry::Register<RewardedAdTicketAni>();
    // Hands over the builder function under the template's name; the tree is not built by this
    // function.
    engine::Resources::RegisterTemplate(Dromel::AdController::OVERLAY_TEMPLATE, &BuildAdControllerUITemplate);
}

} // namespace Vexa

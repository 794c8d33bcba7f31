/*
 * Lays out and drives the menu's home overlay: two side columns of buttons, settings, the timed
 * chest and the call to action. Init builds the default layout if the template gives none and
 * connects the buttons to handlers, which invoke whatever callback SetActions stored last. Two
 * factors set the size: scale, given from outside through SetScale, and heightFit, which Update
 * derives from the canvas height. Both end in ApplyScale, which places everything again from the
 * authored positions. The mark on the balls button blinks through a looping sequence that has to
 * be killed before it is replaced or the screen is disabled.
 */
#include "ui/screens/menu/ScreenHome.h"

#include "core/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/CoinsDisplay.h"
#include "ui/HelpArrow.h"
#include "ui/HudButtons.h"
#include "ui/SmallUIComponents.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/MenuScreenUtil.h"
#include "ui/ColorUtils.h"
#include "ui/UIStyle.h"
#include "ui/UIKit.h"
#include "ui/screens/menu/MenuScreenKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using MenuScreenUtil::Invoke;

// --- home screen ---

namespace {

namespace Kit = UIKit;
namespace MKit = MenuScreenKit;

// A side button: a coloured tile with an icon and a caption, its mark at the top right when asked.
template <class T>
T* SideButton(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
              const char* faceHex, const char* icon, const std::string& caption, engine::Text** label) {
    // The tile itself takes the presses, while icon and caption sit in a separate "Content" child.
    // That child is the moveTarget, so the press motion shifts the picture and text by moveOffset
    // and leaves the face in place.
    engine::GameObject* go = Kit::Rect(parent, name, anchor, position, {190, 190});
    engine::Image* face = Kit::Image(go, UIStyle::SPRITE_BUTTON, ColorUtils::FromHex(faceHex));
    face->SetRaycastTarget(true);
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    engine::GameObject* content = Kit::Rect(go, "Content", {0.5f, 0.5f}, {0, 0}, {190, 190});
    // A null icon leaves the space free for a caller that draws its own picture, as the wheel
    // button does.
    if (icon != nullptr) {
        MKit::Icon(content, "Icon", icon, {0, 18}, {112, 112}, engine::Color::White());
    }
    engine::Text* text = Kit::Label(content, "Label", caption, 34, engine::Color::White(), {0, -66}, {220, 44});
    if (label != nullptr) {
        *label = text;
    }
    T* element = go->AddComponent<T>();
    element->moveVertical = true;
    element->moveTarget = engine::RectTransform::Of(content);
    element->moveOffset = 5.0f;
    // Initialisation comes after the move settings are filled in and before the button is
    // returned, so that callers can add listeners to it at once.
    element->EnsureInit();
    return element;
}

// Builds the round "!" badge, anchored to the parent's top right corner and drawn in by 18 units.
// It comes back active; both callers hide it until there is something to report.
engine::GameObject* Mark(engine::GameObject* parent) {
    engine::GameObject* mark = Kit::Rect(parent, "Notification", {1, 1}, {-18, -18}, {64, 64});
    Kit::Image(mark, UIStyle::SPRITE_ROUND, ColorUtils::FromHex("E8344E"));
    Kit::Label(mark, "Label", "!", 44, engine::Color::White(), {0, 2}, {64, 64});
    return mark;
}

} // namespace

void ScreenHome::BuildContent() {
    engine::GameObject* root = GetGameObject();
    engine::GameObject* sides = Kit::Rect(root, "SideButtons", {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Stretching the container over the whole screen makes the anchors {0, 0.5} and {1, 0.5} of
    // its children mean the left and right screen edges. With a zero-sized container both columns
    // would start from the same point.
    engine::RectTransform::Of(sides)->StretchToParent();
    sideButtons = sides->AddComponent<UIItem>();

    // Left column: the wheel, the races and the shop.
    buttonWOF = SideButton<ButtonWOF>(sides, "ButtonWOF", {0, 0.5f}, {125, 330}, "A046F0", nullptr, "SPIN", nullptr);
    {
        // Extra pictures are added to the moving content, not to the tile, so they travel with the
        // caption on a press.
        engine::GameObject* content = buttonWOF->moveTarget->GetGameObject();
        buttonWOF->bgWheelShadow =
            MKit::Icon(content, "WheelShadow", "UI/Sprites/menu-wheel", {0, 12}, {128, 128}, {0, 0, 0, 0.25f});
        buttonWOF->bgWheel =
            MKit::Icon(content, "Wheel", "UI/Sprites/menu-wheel", {0, 18}, {128, 128}, engine::Color::White());
        MKit::Icon(content, "Pointer", "UI/Sprites/menu-wheel-pointer", {0, 80}, {34, 42}, engine::Color::White());
        // SideButton made the caption before the wheel pictures were added, so it is moved to the
        // end of the siblings to be drawn over them.
        if (engine::Transform* label = content->GetTransform()->Find("Label")) {
            label->SetAsLastSibling();
        }
    }
    buttonRaces = SideButton<ButtonRaces>(sides, "ButtonRaces", {0, 0.5f}, {125, 110}, UIStyle::BLUE,
                                          UIStyle::ICON_RACETICKET, "RACES", nullptr);
    {
        engine::GameObject* tickets = MKit::Pill(buttonRaces->moveTarget->GetGameObject(), "Tickets", {0.5f, 0.5f},
                                                 {62, 78}, {96, 50}, UIStyle::INK);
        auto* display = tickets->AddComponent<TicketsDisplay>();
        // One text object serves both the TicketsDisplay and the button's ticketsCounter, so a
        // value written through either shows in the same pill.
        display->text = Kit::Label(tickets, "Value", "0", 32, engine::Color::White(), {0, 2}, {96, 50});
        buttonRacesTickets = display;
        buttonRaces->ticketsContainer = tickets;
        buttonRaces->ticketsCounter = display->text;
        // A padlock badge over the ticket's corner while the races are closed.
        buttonRacesLock = MKit::Icon(buttonRaces->moveTarget->GetGameObject(), "Lock", UIStyle::ICON_LOCK, {46, 4},
                                     {84, 84}, engine::Color::White())
                              ->GetGameObject();
        // The padlock starts hidden; nothing in this class shows it, so whoever closes the races
        // must switch buttonRacesLock on.
        buttonRacesLock->SetActive(false);
    }
    buttonShop = SideButton<UIButton>(sides, "ButtonShop", {0, 0.5f}, {125, -110}, UIStyle::ORANGE, UIStyle::ICON_GIFT,
                                      "SHOP", nullptr);

    // Right column: the balls and the worlds.
    buttonBalls = SideButton<UIButton>(sides, "ButtonBalls", {1, 0.5f}, {-125, 370}, UIStyle::GREEN, UIStyle::ICON_BALL,
                                       "BALLS", &labelSideButtonBalls);
    buttonBallsNotification = Mark(buttonBalls->GetGameObject());
    buttonBallsNotification->SetActive(false);
    buttonEnvironments = SideButton<UIButton>(sides, "ButtonEnvironments", {1, 0.5f}, {-125, 160}, "13B8A6",
                                              UIStyle::ICON_STAR, "WORLDS", &labelSideButtonWorlds);

    // Top right under the keys: settings; top left under the counters: the timed chest.
    topLeftContainer = Kit::Rect(root, "TopLeft", {0, 1}, {0, 0}, {0, 0});
    buttonSettings = MKit::IconButton(root, "ButtonSettings", {1, 1}, {-95, -205}, 120, "00000066",
                                      UIStyle::ICON_SETTINGS, "", nullptr);
    // The chest is a child of the root and not of the side container. It therefore gets neither
    // that container's scale nor a place in sideLayout, and ApplyScale handles it separately.
    buttonTimedChest = SideButton<ButtonTimedChest>(root, "ButtonTimedChest", {0, 1}, {125, -390}, "F5B400",
                                                    UIStyle::ICON_CHEST, "", nullptr);
    {
        engine::GameObject* content = buttonTimedChest->moveTarget->GetGameObject();
        // SideButton makes a caption even for an empty string; here it is switched off, as the
        // timer pill takes its place.
        if (engine::Transform* label = content->GetTransform()->Find("Label")) {
            label->GetGameObject()->SetActive(false);
        }
        engine::GameObject* timer = MKit::Pill(content, "Timer", {0.5f, 0.5f}, {0, -80}, {170, 56}, UIStyle::INK);
        buttonTimedChest->timer = timer;
        buttonTimedChest->labelTimer =
            Kit::Label(timer, "Label", "02:00", 36, engine::Color::White(), {0, 2}, {170, 56});
        buttonTimedChest->buttonNotification = engine::RectTransform::Of(Mark(buttonTimedChest->GetGameObject()));
        buttonTimedChest->buttonNotification->GetGameObject()->SetActive(false);
        buttonTimedChest->GetGameObject()->SetActive(false);
        // The flag is set together with the inactive object so that the two agree from the start.
        buttonTimedChest->isVisible = false;
    }

    // The call to action over the menu's ball, whose top stands about 0.42 of the screen's height up.
    callToActionContainer = Kit::Rect(root, "CallToAction", {0.5f, 0}, {0, 866}, {700, 80});
    // The height follows the screen: on the 1920-unit reference canvas 0.42 * 1920 + 60 = 866.4,
    // which matches the starting y of 866 above.
    auto* overBall = callToActionContainer->AddComponent<HeightFractionPosition>();
    overBall->fraction = 0.42f;
    overBall->offset = 60.0f;
    callToActionLabel =
        MKit::Title(callToActionContainer, "Label", "SWIPE TO ROLL", 46, {0.5f, 0.5f}, {0, 0}, {700, 80});
}

// A template counts as present as soon as it supplies one of the three tested buttons. It may lack
// others, hence the null check before each binding. The timed chest gets no listener here.
void ScreenHome::Init() {
    if (buttonWOF == nullptr && buttonShop == nullptr && buttonSettings == nullptr) {
        BuildContent();
    }
    if (buttonRaces != nullptr) {
        buttonRaces->AddListener(this, &ScreenHome::ButtonRaces_OnClick);
    }
    if (buttonBalls != nullptr) {
        buttonBalls->AddListener(this, &ScreenHome::ButtonBalls_OnClick);
    }
    if (buttonShop != nullptr) {
        buttonShop->AddListener(this, &ScreenHome::ButtonShop_OnClick);
    }
    if (buttonEnvironments != nullptr) {
        buttonEnvironments->AddListener(this, &ScreenHome::ButtonEnvironments_OnClick);
    }
    if (buttonWOF != nullptr) {
        buttonWOF->AddListener(this, &ScreenHome::ButtonWOF_OnClick);
    }
    if (buttonSettings != nullptr) {
        buttonSettings->AddListener(this, &ScreenHome::ButtonSettings_OnClick);
    }
    // BuildContent does not create this element, so it exists only when a template supplies it. It
    // is kept hidden both here and on each Show.
    if (buttonEnvironmentsProgress != nullptr) {
        buttonEnvironmentsProgress->GetGameObject()->SetActive(false);
    }
    UIItem::Init();
}

// The captions are refreshed on every show, so a change of the localized texts appears the next
// time the screen opens.
void ScreenHome::Show(bool instant) {
    UIItem::Show(instant);
    if (Localization* loc = Localization::instance()) {
        MenuScreenUtil::SetText(labelSideButtonBalls, loc->txtBalls);
        MenuScreenUtil::SetText(labelSideButtonWorlds, loc->txtWorlds);
        MenuScreenUtil::SetText(callToActionLabel, loc->txtSwipeX3);
    }
    if (buttonEnvironmentsProgress != nullptr) {
        buttonEnvironmentsProgress->GetGameObject()->SetActive(false);
    }
}

// The blink callbacks hold a raw pointer to the mark, so the sequence must not run on while the
// screen is disabled. Enabling the screen again does not restart it; that takes another
// SetActiveSphereNotification(true).
void ScreenHome::OnDisable() {
    tweenNotification.Kill();
    UIItem::OnDisable();
}

// All six parameters share one type and their order differs from the order of the member
// declarations, so a mix-up compiles without complaint. The handlers read the members at the
// moment of the click, which allows this call before or after Init and again at any later time.
void ScreenHome::SetActions(std::function<void()> onRaces, std::function<void()> onSpheres,
                            std::function<void()> onEnvironments, std::function<void()> onWOF,
                            std::function<void()> onSettings, std::function<void()> onShop) {
    OnRaces = std::move(onRaces);
    OnSpheres = std::move(onSpheres);
    OnEnvironments = std::move(onEnvironments);
    OnWOF = std::move(onWOF);
    OnSettings = std::move(onSettings);
    OnShop = std::move(onShop);
}

// Zero and negative values are ignored and the previous scale stays, since they would collapse or
// mirror the layout.
void ScreenHome::SetScale(float value) {
    if (value <= 0.0f) {
        return;
    }
    scale = value;
    ApplyScale();
}

// Checks the canvas size on each update but lays out again only when the result changes. On a
// full-height portrait canvas the values equal the initial ones (fit 1, not landscape), so the
// authored layout is left untouched.
void ScreenHome::Update() {
    // The layout is authored for a portrait canvas 1920 units high; a landscape window leaves the canvas about
    // 1080 high, where the side columns would reach up into the counters.
    constexpr float REFERENCE_HEIGHT = 1920.0f;
    const auto* rect = engine::RectTransform::Of(GetGameObject());
    // A canvas without a height yet would give a ratio of 0 and shrink the columns to the lower
    // limit.
    if (rect == nullptr || rect->Height() <= 0.0f) {
        return;
    }
    // A tenth smaller than the height ratio, so the right column fits between the settings button and the
    // rewarded coins button, which keep their sizes.
    const float ratio = rect->Height() / REFERENCE_HEIGHT;
    // From the reference height up the fit is exactly 1; below it the extra tenth applies at once,
    // so the values between 0.9 and 1 do not occur. A canvas 1080 high gives 0.5625 * 0.9 =
    // 0.50625, and 0.3 is the floor for very low windows.
    const float fit = ratio >= 1.0f ? 1.0f : std::max(0.3f, 0.9f * ratio);
    const bool landscape = rect->Width() > rect->Height();
    // The orientation is compared as well, because the chest's position depends on it even where
    // the fit stays the same. The tolerance keeps tiny height changes from triggering a new
    // layout.
    if (std::abs(fit - heightFit) > 0.001f || landscape != landscapeLayout) {
        heightFit = fit;
        landscapeLayout = landscape;
        ApplyScale();
    }
}

// Can be run any number of times: positions are computed from the stored authored values and not
// from the current ones, so the shrinking does not add up.
void ScreenHome::ApplyScale() {
    const auto uniform = [](float f) { return engine::Vector3{f, f, f}; };
    if (sideButtons != nullptr) {
        sideButtons->GetTransform()->SetLocalScale(uniform(scale));
        // Each button shrinks in place and the columns close up a little above the middle of the screen's height,
        // which keeps the right column clear of the rewarded coins button below it.
        constexpr float RAISE = 40.0f; // units of the side container, at a fit of 0
        // The authored positions are recorded just before the first shrink, while the buttons
        // still stand where they were built. Update has already stored the new heightFit by then.
        // Buttons added to the container afterwards are not picked up, and the recorded ones must
        // live as long as this screen uses them.
        if (sideLayout.empty() && heightFit < 1.0f) {
            engine::Transform* column = sideButtons->GetTransform();
            for (int i = 0; i < column->ChildCount(); ++i) {
                if (auto* rect = engine::RectTransform::Of(column->GetChild(i)->GetGameObject())) {
                    sideLayout.emplace_back(rect, rect->GetAnchoredPosition());
                }
            }
        }
        // While the list is empty, at a fit of 1 from the start, this does nothing. For the balls
        // button at (-125, 370) and a fit of 0.50625, x becomes -63.3 and y becomes 187.3 +
        // 0.49375 * 40 = 207.1. Back at a fit of 1 the raise is 0 and the authored position
        // returns exactly.
        for (const auto& [rect, authored] : sideLayout) {
            rect->GetTransform()->SetLocalScale(uniform(heightFit));
            rect->SetAnchoredPosition({authored.x * heightFit, authored.y * heightFit + (1.0f - heightFit) * RAISE});
        }
    }
    if (topLeftContainer != nullptr) {
        topLeftContainer->GetTransform()->SetLocalScale(uniform(scale));
    }
    if (callToActionContainer != nullptr) {
        callToActionContainer->GetTransform()->SetLocalScale(uniform(scale));
    }
    if (buttonTimedChest != nullptr) {
        // The side buttons get scale from their container and heightFit on themselves; the chest
        // stands outside that container, so it takes the product of both.
        buttonTimedChest->GetTransform()->SetLocalScale(uniform(scale * heightFit));
        // Beside the counters where a landscape screen leaves room left of the level title; under them on any
        // portrait screen, where beside them it would cover the title.
        if (auto* chest = engine::RectTransform::Of(buttonTimedChest->GetGameObject())) {
            chest->SetAnchoredPosition(landscapeLayout ? engine::Vector2{440.0f, -150.0f}
                                                       : engine::Vector2{125.0f, -390.0f});
        }
    }
}

// The old blink is stopped first in either case. Otherwise a leftover callback could show the mark
// again after it was hidden, or two sequences would toggle it against each other.
void ScreenHome::SetActiveSphereNotification(bool state) {
    StopTweenNotification();
    if (buttonBallsNotification == nullptr) {
        return;
    }
    buttonBallsNotification->SetActive(state);
    if (!state) {
        return;
    }
    engine::GameObject* mark = buttonBallsNotification;
    tweenNotification = engine::Tweens::CreateSequence();
    // One round lasts 2 seconds: hidden at 0.5, shown at 1.0, hidden at 1.5, shown at 2.0. It ends
    // with the mark visible, which is also the state it starts from, so the endless restart shows
    // no break.
    tweenNotification.AppendInterval(0.5f)
        .AppendCallback([mark] { mark->SetActive(false); })
        .AppendInterval(0.5f)
        .AppendCallback([mark] { mark->SetActive(true); })
        .AppendInterval(0.5f)
        .AppendCallback([mark] { mark->SetActive(false); })
        .AppendInterval(0.5f)
        .AppendCallback([mark] { mark->SetActive(true); });
    tweenNotification.SetLoops(-1, engine::LoopType::Restart);
}

// Also reached before any blink was started, through SetActiveSphereNotification. A stop in a
// hidden phase leaves the mark hidden until its state is set again.
void ScreenHome::StopTweenNotification() {
    tweenNotification.Kill();
}

void ScreenHome::ButtonRaces_OnClick() {
    Invoke(OnRaces);
}
void ScreenHome::ButtonBalls_OnClick() {
    Invoke(OnSpheres);
}
void ScreenHome::ButtonShop_OnClick() {
    Invoke(OnShop);
}
void ScreenHome::ButtonEnvironments_OnClick() {
    Invoke(OnEnvironments);
}
void ScreenHome::ButtonWOF_OnClick() {
    Invoke(OnWOF);
}
void ScreenHome::ButtonSettings_OnClick() {
    Invoke(OnSettings);
}

// Lists the references a template can fill in. The callbacks, the scale factors, the recorded
// layout and the blink are runtime state and stay out of it. The string keys are separate from the
// member names, so renaming a member does not rename its key.
engine::FieldList<ScreenHome> ScreenHome::Fields() {
    return engine::FieldList<ScreenHome>("ScreenHome")
        .Base<UIItem>()
        .Add("buttonTimedChest", &ScreenHome::buttonTimedChest)
        .Add("buttonWOF", &ScreenHome::buttonWOF)
        .Add("buttonEnvironments", &ScreenHome::buttonEnvironments)
        .Add("buttonBalls", &ScreenHome::buttonBalls)
        .Add("buttonBallsNotification", &ScreenHome::buttonBallsNotification)
        .Add("buttonShop", &ScreenHome::buttonShop)
        .Add("sideButtons", &ScreenHome::sideButtons)
        .Add("labelSideButtonWorlds", &ScreenHome::labelSideButtonWorlds)
        .Add("labelSideButtonBalls", &ScreenHome::labelSideButtonBalls)
        .Add("buttonEnvironmentsProgress", &ScreenHome::buttonEnvironmentsProgress)
        .Add("buttonRaces", &ScreenHome::buttonRaces)
        .Add("buttonRacesLock", &ScreenHome::buttonRacesLock)
        .Add("buttonRacesTickets", &ScreenHome::buttonRacesTickets)
        .Add("topLeftContainer", &ScreenHome::topLeftContainer)
        .Add("buttonSettings", &ScreenHome::buttonSettings)
        .Add("callToActionContainer", &ScreenHome::callToActionContainer)
        .Add("callToActionLabel", &ScreenHome::callToActionLabel);
}

} // namespace Vexa

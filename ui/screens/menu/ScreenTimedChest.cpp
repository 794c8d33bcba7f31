/*
 * Shows the timed chest window in one of two states: a countdown with a closed chest, or an open
 * chest with coins to claim or collect. SetDetails stores the coins and an absolute finish time,
 * and Step, run from there and from Update, compares that time with the clock and switches state
 * when it passes. Three small components animate the rays, the shine and the sack with endless
 * tweens that start in OnEnable and are killed in OnDisable and OnDestroy. The default layout can
 * be dropped and rebuilt, so entry points call EnsureInit before they touch it.
 */
#include "ui/screens/menu/ScreenTimedChest.h"

#include "core/Localization.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/UIButton.h"
#include "ui/UIShowHideTransition.h"
#include "ui/UIStyle.h"
#include "ui/UITweenLink.h"
#include "ui/UIKit.h"
#include "ui/screens/menu/MenuScreenKit.h"
#include "ui/screens/menu/MenuScreenUtil.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Tweens;
using MenuScreenUtil::SetActive;
using MenuScreenUtil::SetText;

namespace {

/// A loop of t from 0 to 1 and back, each way over seconds with the ease, applying t through set.
engine::Sequence PingPong(float seconds, engine::Ease ease, const std::function<void(float)>& set) {
    // The setter is captured by value because the tweens outlive this call. The clamp keeps t
    // within 0 to 1 even if an ease overshoots.
    const auto clamped = [set](float t) { set(std::clamp(t, 0.0f, 1.0f)); };
    engine::Sequence loop = Tweens::CreateSequence();
    loop.Append(Tweens::Value(0.0f, 1.0f, seconds, clamped).SetEase(ease));
    loop.Append(Tweens::Value(1.0f, 0.0f, seconds, clamped).SetEase(ease));
    // Repeats without end. Restart is enough because the sequence already contains the way back:
    // it ends at 0, where the next pass begins, so 1.5 seconds each way gives a 3 second cycle.
    loop.SetLoops(-1, engine::LoopType::Restart);
    return loop;
}

} // namespace

// --- rays ---

void TimedChestRays::SetAngle(float t) {
    // Only z turns; x and y keep their current values. With -15 to 15 degrees, t = 0.5 gives 0.
    if (rect != nullptr) {
        const engine::Vector3 e = rect->GetTransform()->GetLocalEulerAngles();
        rect->GetTransform()->SetLocalEulerAngles({e.x, e.y, angleFrom + t * (angleTo - angleFrom)});
    }
}

void TimedChestRays::SetAlpha(float t) {
    // The colour keeps its tint and only alpha changes. From 0.55 to 1, t = 0.5 gives 0.775.
    if (image != nullptr) {
        image->SetColor(ColorUtils::SetAlpha(image->GetColor(), alphaFrom + t * (alphaTo - alphaFrom)));
    }
}

void TimedChestRays::OnEnable() {
    rect = engine::RectTransform::Of(GetGameObject());
    image = GetGameObject()->GetComponent<engine::Image>();
    // Old loops go first, so that enabling twice does not leave two tweens writing the same angle
    // or alpha.
    tweenAngle.Kill();
    tweenAlpha.Kill();
    SetAngle(0.0f);
    // The range is read at every step, but duration and ease are fixed here: changing those two
    // takes effect at the next OnEnable. Angle and alpha run as separate loops, so their periods
    // may differ.
    tweenAngle = PingPong(angleDuration, angleEase, [this](float t) { SetAngle(t); });
    LinkTween(tweenAngle, this);
    SetAlpha(0.0f);
    tweenAlpha = PingPong(alphaDuration, alphaEase, [this](float t) { SetAlpha(t); });
    LinkTween(tweenAlpha, this);
}

void TimedChestRays::OnDisable() {
    tweenAngle.Kill();
    tweenAlpha.Kill();
}

// The tween lambdas hold a raw this, so they have to stop before the component is gone.
void TimedChestRays::OnDestroy() {
    OnDisable();
}

engine::FieldList<TimedChestRays> TimedChestRays::Fields() {
    return engine::FieldList<TimedChestRays>("TimedChestRays")
        .Add("angleFrom", &TimedChestRays::angleFrom)
        .Add("angleTo", &TimedChestRays::angleTo)
        .Add("angleDuration", &TimedChestRays::angleDuration)
        .Add("angleEase", &TimedChestRays::angleEase)
        .Add("alphaFrom", &TimedChestRays::alphaFrom)
        .Add("alphaTo", &TimedChestRays::alphaTo)
        .Add("alphaDuration", &TimedChestRays::alphaDuration)
        .Add("alphaEase", &TimedChestRays::alphaEase);
}

// --- shine ---

void TimedChestShine::PlaceAt(float x) {
    // Only x moves; the height set by the layout is kept.
    if (rect != nullptr) {
        rect->SetAnchoredPosition({x, rect->GetAnchoredPosition().y});
    }
}

void TimedChestShine::OnEnable() {
    rect = engine::RectTransform::Of(GetGameObject());
    engine::Transform* parent = GetTransform()->GetParent();
    parentRect = parent != nullptr ? engine::RectTransform::Of(parent->GetGameObject()) : nullptr;
    // The sweep runs from -reach to reach, measured from the parent's width at the moment of
    // enabling; a later resize counts from the next OnEnable. Without a parent rectangle reach is
    // 0 and the shine stays at x 0.
    const float reach = parentRect != nullptr ? REACH * parentRect->Width() : 0.0f;
    tweenShine.Kill();
    PlaceAt(-reach);
    tweenShine = Tweens::CreateSequence();
    // One second of rest and two of sweeping make a 3 second cycle; InQuad starts the sweep slowly
    // and speeds it up.
    tweenShine.AppendInterval(1.0f);
    tweenShine.Append(
        Tweens::Value(-reach, reach, 2.0f, [this](float x) { PlaceAt(x); }).SetEase(engine::Ease::InQuad));
    tweenShine.SetLoops(-1, engine::LoopType::Restart);
    LinkTween(tweenShine, this);
}

void TimedChestShine::OnDisable() {
    tweenShine.Kill();
    // Parks the shine at its starting side again, using the parent's present width.
    PlaceAt(parentRect != nullptr ? -REACH * parentRect->Width() : 0.0f);
}

void TimedChestShine::OnDestroy() {
    // Unlike OnDisable, this does not place the shine, which would read the parent's rectangle
    // during destruction.
    tweenShine.Kill();
}

engine::FieldList<TimedChestShine> TimedChestShine::Fields() {
    return engine::FieldList<TimedChestShine>("TimedChestShine");
}

// --- sack ---

void SackMotion::SetStretch(float w) {
    // The height follows the width at half its factor: both ease alike over the same times.
    if (rect != nullptr) {
        // A 100 x 112 sack at w = 0.1 becomes 110 x 117.6.
        rect->SetSizeDelta({sizeStart.x * (1.0f + w), sizeStart.y * (1.0f + 0.5f * w)});
    }
}

void SackMotion::OnEnable() {
    // The base size is read once only. Reading it at each enabling could take a half-stretched
    // size, say 110 instead of 100, as the new base, and the sack would grow from one showing to
    // the next.
    if (!initialized) {
        rect = engine::RectTransform::Of(GetGameObject());
        image = GetGameObject()->GetComponent<engine::Image>();
        sizeStart = rect != nullptr ? rect->GetSizeDelta() : engine::Vector2{};
        initialized = true;
    }
    sequence.Kill();
    // Undoes a stretch that a disable in the middle of a squash left behind, since OnDisable only
    // kills the sequence.
    SetStretch(0.0f);
    const auto set = [this](float w) { SetStretch(w); };
    sequence = Tweens::CreateSequence();
    sequence.AppendInterval(1.0f);
    // Two squashes of 0.2 s out and 0.2 s back after the 1 s rest make a cycle of 1.8 s.
    for (int squash = 0; squash < 2; ++squash) {
        sequence.Append(Tweens::Value(0.0f, 0.1f, 0.2f, set).SetEase(engine::Ease::InSine));
        sequence.Append(Tweens::Value(0.1f, 0.0f, 0.2f, set).SetEase(engine::Ease::OutSine));
    }
    // Each pass ends on the exact base size, whatever the last tween step left.
    sequence.AppendCallback([this] { SetStretch(0.0f); });
    sequence.SetLoops(-1, engine::LoopType::Restart);
    LinkTween(sequence, this);
}

void SackMotion::OnDisable() {
    sequence.Kill();
}

void SackMotion::OnDestroy() {
    sequence.Kill();
}

engine::FieldList<SackMotion> SackMotion::Fields() {
    return engine::FieldList<SackMotion>("SackMotion");
}

// --- window ---

namespace {

namespace Kit = UIKit;
namespace MKit = MenuScreenKit;

constexpr const char* SPRITE_CHEST_CLOSED = "UI/Sprites/menu-chest-closed";
constexpr const char* SPRITE_CHEST_OPEN = "UI/Sprites/menu-chest-open";
constexpr const char* SPRITE_RAYS = "UI/Sprites/menu-chest-rays";
constexpr const char* SPRITE_SACK = "UI/Sprites/menu-sack";
/// Face of the button paid with an RV ticket or a rewarded ad.
constexpr const char* REWARDED = "A046F0";
/// The chest pictures' size (art 400 x 340) and the height of their centre, canvas units.
constexpr engine::Vector2 CHEST_SIZE{400, 340};
// Shared by the closed chest, the open chest and the rays, so the picture stays in place when the
// state changes.
constexpr float CHEST_Y = 110.0f;

/// The title text of the template's header, or null when the template has none.
engine::Text* HeaderTitle(engine::GameObject* root) {
    engine::Transform* header = root->GetTransform()->Find("Header");
    engine::Transform* text = header != nullptr ? header->Find("Title") : nullptr;
    return text != nullptr ? text->GetGameObject()->GetComponent<engine::Text>() : nullptr;
}

} // namespace

void ScreenTimedChest::BuildContent() {
    engine::GameObject* root = GetGameObject();
    const engine::Color ink = ColorUtils::FromHex(UIStyle::INK);
    // The window's own buttons close it through the owner.
    if (closeButton != nullptr) {
        // Hidden and also forgotten, so later code that tests closeButton finds none.
        closeButton->GetGameObject()->SetActive(false);
        closeButton = nullptr;
    }
    titleLabel = HeaderTitle(root);
    // This and the other English captions are fallbacks; Show replaces them when a Localization
    // exists.
    SetText(titleLabel, "YOU ARE AWESOME!");

    // Counting down: the closed chest with a shine sweeping over it, the line and the time left.
    timer = Kit::Rect(root, "Timer", {0.5f, 0.5f}, {0, 0}, {860, 900});
    {
        engine::GameObject* chest = Kit::Rect(timer, "Chest", {0.5f, 0.5f}, {0, CHEST_Y}, CHEST_SIZE);
        Kit::Image(chest, SPRITE_CHEST_CLOSED, engine::Color::White())->SetType(engine::Image::Type::Simple);
        // The chest picture is the mask and stays visible itself, so the shine appears only on the
        // chest's shape.
        chest->AddComponent<engine::Mask>()->SetShowMaskGraphic(true);
        // The strip is 340 * 1.3 = 442 long so that it still spans the chest when tilted by 20
        // degrees: its shorter edge reaches 221 * cos 20 - 60 * sin 20, about 187, above the
        // chest's half height of 170.
        engine::GameObject* shine = Kit::Rect(chest, "Shine", {0.5f, 0.5f}, {0, 0}, {120, CHEST_SIZE.y * 1.3f});
        Kit::Image(shine, UIStyle::SPRITE_SHINE, ColorUtils::FromHex("FFFFFF99"));
        shine->GetTransform()->SetLocalEulerAngles({0, 0, -20});
        shine->AddComponent<TimedChestShine>();
        engine::GameObject* pill = MKit::Pill(timer, "TimerPill", {0.5f, 0.5f}, {0, -225}, {320, 96}, "3B2A5CE6");
        timerLabel = Kit::Label(pill, "TimerLabel", "00:00", 60, engine::Color::White(), {0, 2}, {300, 90});
    }
    descriptionLabel = Kit::Label(root, "DescriptionLabel", "KEEP PLAYING TO UNLOCK\nTHE TREASURE CHEST", 38, ink,
                                  {0, -112}, {800, 110});
    buttonContinue = MKit::Button(root, "ButtonContinue", {0.5f, 0.5f}, {0, -355}, {440, 120}, UIStyle::GREEN,
                                  "CONTINUE", &buttonContinueLabel, 54);

    // Ready: rays behind the open chest, the sack with the coins the chest gives, claim double and collect.
    reward = Kit::Rect(root, "Reward", {0.5f, 0.5f}, {0, 0}, {860, 900});
    {
        engine::GameObject* rays = Kit::Rect(reward, "Rays", {0.5f, 0.5f}, {0, CHEST_Y}, {640, 640});
        Kit::Image(rays, SPRITE_RAYS, ColorUtils::FromHex("FFE08A"))->SetType(engine::Image::Type::Simple);
        auto* motion = rays->AddComponent<TimedChestRays>();
        motion->angleFrom = -15.0f;
        motion->angleTo = 15.0f;
        motion->alphaFrom = 0.55f;
        motion->alphaTo = 1.0f;
        motion->alphaDuration = 1.5f;
        motion->alphaEase = engine::Ease::InOutSine;
        MKit::Icon(reward, "Chest", SPRITE_CHEST_OPEN, {0, CHEST_Y}, CHEST_SIZE, engine::Color::White());
        engine::GameObject* pill = MKit::Pill(reward, "RewardPill", {0.5f, 0.5f}, {0, -140}, {360, 110}, "3B2A5CE6");
        rewardIcon = MKit::Icon(pill, "RewardIcon", SPRITE_SACK, {-105, 8}, {100, 112}, engine::Color::White());
        rewardIcon->GetGameObject()->AddComponent<SackMotion>();
        rewardLabel = Kit::Label(pill, "RewardLabel", "0", 64, engine::Color::White(), {45, 2}, {220, 100});
    }
    // Rays come first among the window's children so the header and its title stay in front of them.
    reward->GetTransform()->SetSiblingIndex(0);
    buttonClaim = MKit::Button(root, "ButtonClaim", {0.5f, 0.5f}, {0, -262}, {500, 120}, REWARDED, "CLAIM x2",
                               &buttonClaimLabel, 54);
    MKit::Icon(buttonClaim->moveTarget->GetGameObject(), "Icon", UIStyle::ICON_RVTICKET, {-180, 0}, {84, 84},
               engine::Color::White());
    // The caption shifts right to clear the ticket icon, which covers x -222 to -138 on the 500
    // wide face.
    engine::RectTransform::Of(buttonClaimLabel->GetGameObject())->SetAnchoredPosition({40, 0});
    buttonCollect = MKit::Button(root, "ButtonCollect", {0.5f, 0.5f}, {0, -372}, {340, 90}, UIStyle::GREEN, "COLLECT",
                                 &buttonCollectLabel, 44);
    // Leaves a fresh layout in one definite state with showingTimer matching it; until here the
    // parts of both states are present together.
    ShowTimerState();
}

void ScreenTimedChest::Init() {
    // Shown once per return to the menu at most: the chest, its rays and its buttons go while it is shut.
    BuildDefaultLayout(timer == nullptr && reward == nullptr && buttonContinue == nullptr && buttonCollect == nullptr,
                       true, [this] { BuildContent(); });
    // A template may supply only some of the buttons, so each is checked before it gets its
    // listener.
    if (buttonContinue != nullptr) {
        buttonContinue->AddListener(this, &ScreenTimedChest::ButtonContinue_OnClick);
    }
    if (buttonClaim != nullptr) {
        buttonClaim->AddListener(this, &ScreenTimedChest::ButtonClaim_OnClick);
    }
    if (buttonCollect != nullptr) {
        buttonCollect->AddListener(this, &ScreenTimedChest::ButtonCollect_OnClick);
    }
    UIWindow::Init();
}

void ScreenTimedChest::Show(bool instant) {
    UIWindow::Show(instant);
    if (Localization* loc = Localization::instance()) {
        SetText(titleLabel, loc->txtYouAreAwesome);
        SetText(descriptionLabel, loc->txtKeepPlayingToUnlockTheTreasureChest);
        // The 2 fills the placeholder of the localised text, matching the "CLAIM x2" fallback.
        SetText(buttonClaimLabel, MenuScreenUtil::Format(loc->txtClaimXNo, "2"));
        SetText(buttonCollectLabel, loc->txtCollect);
        SetText(buttonContinueLabel, loc->txtContinue);
    }
    // Each showing starts with both reward buttons usable, even if one was disabled during an
    // earlier showing.
    if (buttonClaim != nullptr) {
        buttonClaim->SetInteractable(true);
    }
    if (buttonCollect != nullptr) {
        buttonCollect->SetInteractable(true);
    }
}

void ScreenTimedChest::SetShowDelay(float delay) {
    // The layout and transition are prepared first; if the window has no transition, the delay is
    // dropped.
    EnsureInit();
    if (UIShowHideTransition* t = GetTransition()) {
        t->showDelay = delay;
    }
}

void ScreenTimedChest::SetActions(std::function<void()> onContinue, std::function<void()> onClaim,
                                  std::function<void()> onCollect) {
    OnContinue = std::move(onContinue);
    OnClaim = std::move(onClaim);
    OnCollect = std::move(onCollect);
}

// Clears the pointers into the built layout so that none dangles once it is removed. Init rebuilds
// only when timer, reward, buttonContinue and buttonCollect are all null, so a new field made in
// BuildContent belongs here too. titleLabel stays because it comes from the template's header,
// which BuildContent only looks up.
void ScreenTimedChest::ForgetLayout() {
    descriptionLabel = nullptr;
    timer = nullptr;
    timerLabel = nullptr;
    reward = nullptr;
    rewardLabel = nullptr;
    rewardIcon = nullptr;
    buttonContinue = buttonClaim = buttonCollect = nullptr;
    buttonContinueLabel = buttonClaimLabel = buttonCollectLabel = nullptr;
}

void ScreenTimedChest::SetDetails(float seconds, int coins) {
    EnsureInit(); // the layout may have gone with the last closing
    // Set before ShowRewardState, which prints it.
    rewardCoins = coins;
    // An absolute time on the engine clock, so the remainder is computed afresh at each step and
    // frame times do not add up errors.
    finishTime = engine::Time::TimeSinceStart() + seconds;
    // Applying the reward state first refreshes the coin text even if that state was already
    // showing. With 90 seconds left, Step then switches to the timer within the same call; with 0
    // it leaves the reward up.
    ShowRewardState();
    Step();
}

void ScreenTimedChest::Step() {
    // A negative finish time means there is no countdown to follow, and the current state is left
    // alone.
    if (finishTime < 0.0f) {
        return;
    }
    currentTime = finishTime - engine::Time::TimeSinceStart();
    if (currentTime > 0.0f) {
        // The state methods run only on a change, so Update does not toggle objects and buttons at
        // every frame.
        if (!showingTimer) {
            ShowTimerState();
        }
        // Rounded up, so 0.2 s left counts as 1 and the label does not reach zero while the chest
        // is still shut.
        SetText(timerLabel, DromelX::TimeUtils::GetTimeString(std::ceil(currentTime), false, false, true));
    } else if (showingTimer) {
        ShowRewardState();
    }
}

void ScreenTimedChest::Update() {
    Step();
}

// Mirrors ShowRewardState: whatever one turns on, the other has to turn off, so a new element
// needs a line in both. The flag is set here, not by the callers, which keeps it in step with the
// screen.
void ScreenTimedChest::ShowTimerState() {
    showingTimer = true;
    SetActive(descriptionLabel != nullptr ? descriptionLabel->GetGameObject() : nullptr, true);
    // The buttons are switched by their own Show and Hide, and only when isVisible differs;
    // passing true makes the change instant.
    if (buttonContinue != nullptr && !buttonContinue->isVisible) {
        buttonContinue->Show(true);
    }
    SetActive(timer, true);
    if (buttonClaim != nullptr && buttonClaim->isVisible) {
        buttonClaim->Hide(true);
    }
    if (buttonCollect != nullptr && buttonCollect->isVisible) {
        buttonCollect->Hide(true);
    }
    SetActive(reward, false);
}

void ScreenTimedChest::ShowRewardState() {
    showingTimer = false;
    SetActive(descriptionLabel != nullptr ? descriptionLabel->GetGameObject() : nullptr, false);
    if (buttonContinue != nullptr && buttonContinue->isVisible) {
        buttonContinue->Hide(true);
    }
    SetActive(timer, false);
    if (buttonClaim != nullptr && !buttonClaim->isVisible) {
        buttonClaim->Show(true);
    }
    if (buttonCollect != nullptr && !buttonCollect->isVisible) {
        buttonCollect->Show(true);
    }
    SetActive(reward, true);
    // The amount is written at each switch, so a later change of rewardCoins alone does not reach
    // the label.
    SetText(rewardLabel, std::to_string(rewardCoins));
}

// The finish time is not a listed field; a countdown starts only through SetDetails.
engine::FieldList<ScreenTimedChest> ScreenTimedChest::Fields() {
    return engine::FieldList<ScreenTimedChest>("ScreenTimedChest")
        .Base<UIWindow>()
        .Add("titleLabel", &ScreenTimedChest::titleLabel)
        .Add("descriptionLabel", &ScreenTimedChest::descriptionLabel)
        .Add("timer", &ScreenTimedChest::timer)
        .Add("timerLabel", &ScreenTimedChest::timerLabel)
        .Add("reward", &ScreenTimedChest::reward)
        .Add("rewardLabel", &ScreenTimedChest::rewardLabel)
        .Add("rewardIcon", &ScreenTimedChest::rewardIcon)
        .Add("buttonContinue", &ScreenTimedChest::buttonContinue)
        .Add("buttonClaim", &ScreenTimedChest::buttonClaim)
        .Add("buttonCollect", &ScreenTimedChest::buttonCollect)
        .Add("buttonContinueLabel", &ScreenTimedChest::buttonContinueLabel)
        .Add("buttonClaimLabel", &ScreenTimedChest::buttonClaimLabel)
        .Add("buttonCollectLabel", &ScreenTimedChest::buttonCollectLabel)
        .Add("rewardCoins", &ScreenTimedChest::rewardCoins);
}

} // namespace Vexa

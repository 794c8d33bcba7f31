/*
 * Plays the gift chest window in two stages: a fill that counts from the previous percentage to
 * the current one, and an opening in which the lid flies off and the reward comes out. SetDetails
 * resets everything and starts the fill; FillFinished offers the gift once the current value is at
 * least 100 and starts the lid's wiggle; StartOpen clears that away and plays the opening.
 * SetRewardCoins and SetRewardSphere choose what the chest holds. Delay, fill, wiggle and opening
 * are separate tweens in real time that touch the same widgets, so each stage stops the earlier
 * ones before it starts.
 */
#include "ui/screens/career/ScreenGiftProgress.h"

#include "ui/screens/career/CareerWindowMotion.h"

#include "core/GameConfig.h"
#include "core/Localization.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/UIButton.h"
#include "ui/UIPublicEvents.h"
#include "ui/UIStyle.h"
#include "ui/UIKit.h"

namespace Vexa {

namespace Kit = UIKit;

namespace {

/// Where the reward starts inside the chest, where it rises to and where it settles, UI units about the chest's
/// centre.
constexpr engine::Vector2 REWARD_START{0.0f, -12.0f};
constexpr engine::Vector2 REWARD_TOP{0.0f, 200.0f};
constexpr engine::Vector2 REWARD_REST{0.0f, 0.0f};
/// Where the lid flies to: far above the window.
constexpr engine::Vector2 LID_GONE{0.0f, 1000.0f};

// This helper and the two after it skip a null rect, so tween callbacks and setters also work in a
// layout that lacks the part.
void SetScale(engine::RectTransform* rect, float v) {
    if (rect != nullptr) {
        rect->GetTransform()->SetLocalScale({v, v, v});
    }
}

void Place(engine::RectTransform* rect, engine::Vector2 at) {
    if (rect != nullptr) {
        rect->SetAnchoredPosition(at);
    }
}

void SetShown(engine::RectTransform* rect, bool shown) {
    if (rect != nullptr) {
        rect->GetGameObject()->SetActive(shown);
    }
}

} // namespace

void ScreenGiftProgress::Init() {
    // A missing continue button stands for a missing layout. The build has to come before the
    // wiring and measuring below.
    if (buttonContinue == nullptr) {
        BuildContent();
    }
    UIWindow::Init();
    // The listener keeps the address of the member, not a copy of the action, so it follows later
    // SetActions calls and does nothing while the action is empty.
    const auto bind = [](UIButton* button, std::function<void()>* action) {
        if (button != nullptr) {
            button->AddListener([action] {
                if (*action) {
                    (*action)();
                }
            });
        }
    };
    bind(buttonClaimProgress, &OnClaimProgress);
    bind(buttonClaimGift, &OnClaimGift);
    bind(buttonContinue, &OnContinue);
    // The full height is measured once, before UpdateProgressPercent first shrinks the mask; all
    // later heights are shares of it. The built layout gives 300.
    if (giftFill != nullptr) {
        heightFillMax = giftFill->GetSizeDelta().y;
    }
    if (giftParent != nullptr) {
        giftParentCG = giftParent->GetGameObject()->GetComponent<engine::CanvasGroup>();
    }
    // The lid's resting place comes from the layout, so the flight and the reset suit a template's
    // lid as well as the built one.
    if (giftLid != nullptr) {
        lidPosition = giftLid->GetAnchoredPosition();
    }
}

void ScreenGiftProgress::BuildContent() {
    engine::GameObject* root = GetGameObject();
    // The chest and its reward share one frame, so that the reward's places are about the chest's centre.
    engine::GameObject* area = Kit::Rect(root, "GiftArea", {0.5f, 0.5f}, {0, 120}, {300, 300});
    engine::GameObject* chest = Kit::Rect(area, "Gift", {0.5f, 0.5f}, {0, 0}, {300, 300});
    giftParentCG = chest->AddComponent<engine::CanvasGroup>();
    giftParent = engine::RectTransform::Of(chest);
    Kit::Image(Kit::Stretch(chest, "Box"), UIStyle::SPRITE_GIFT_BOX, engine::Color::White());
    // The lid's picture is the top 52 of the chest's 128 rows, from row 8: 122 units high, centred 80 down.
    engine::GameObject* lid = Kit::Rect(chest, "Lid", {0.5f, 1.0f}, {0, -80}, {300, 122});
    // The chest is 300 units for 128 rows, about 2.34 a row: 52 rows make 121.9, and the picture's
    // middle at row 8 + 26 = 34 lies 79.7 down.
    Kit::Image(lid, UIStyle::SPRITE_GIFT_LID, engine::Color::White());
    giftLid = engine::RectTransform::Of(lid);
    // The mask over the part not yet filled, over box and lid alike: it shrinks towards the top.
    engine::GameObject* fill = Kit::Rect(chest, "Fill", {0.5f, 1.0f}, {0, 0}, {300, 300});
    // With the pivot on the top edge a smaller height raises the lower edge and leaves the top in
    // place, so the chest is uncovered from the bottom up.
    engine::RectTransform::Of(fill)->SetPivot({0.5f, 1.0f});
    Kit::Image(fill, nullptr, ColorUtils::FromHex("FFF7E8B3"));
    giftFill = engine::RectTransform::Of(fill);
    giftFillPercentLabel =
        Kit::Label(root, "Percent", "0%", 72, ColorUtils::FromHex(UIStyle::INK), {0, -80}, {300, 90});
    engine::GameObject* rewardGroup = Kit::Rect(area, "Reward", {0.5f, 0.5f}, {0, 0}, {300, 200});
    engine::GameObject* coins = Kit::Rect(rewardGroup, "Coins", {0.5f, 0.5f}, {0, 0}, {300, 110});
    rewardCoinsLabel =
        Kit::Label(coins, "Label", "0", 80, ColorUtils::FromHex(UIStyle::INK), {-45, 0}, {210, 110}, {.outline = true});
    Kit::Image(Kit::Rect(coins, "Icon", {0.5f, 0.5f}, {100, 0}, {90, 90}), UIStyle::ICON_COIN, engine::Color::White());
    rewardCoins = engine::RectTransform::Of(coins);
    engine::GameObject* sphere = Kit::Rect(rewardGroup, "Sphere", {0.5f, 0.5f}, {0, 0}, {180, 180});
    rewardSphereImage = Kit::Image(sphere, UIStyle::ICON_BALL, engine::Color::White());
    rewardSphere = engine::RectTransform::Of(sphere);
    // Coins are the reward until SetRewardSphere says otherwise, and the whole group stays off
    // until StartOpen.
    sphere->SetActive(false);
    rewardGroup->SetActive(false);
    reward = engine::RectTransform::Of(rewardGroup);
    buttonClaimProgress = Kit::CaptionButton(root, "ButtonClaimProgress", {0, -220}, {560, 140}, UIStyle::GREEN,
                                             "ACCELERATE +50%", &buttonClaimProgressLabel);
    // Shares its place with the accelerate button. The two do not meet: SetDetails shows that one
    // only below 100, and FillFinished shows this one only from 100 up.
    buttonClaimGift = Kit::CaptionButton(root, "ButtonClaimGift", {0, -220}, {560, 140}, UIStyle::GREEN, "OPEN GIFT",
                                         &buttonClaimGiftLabel);
    buttonContinue = Kit::CaptionButton(root, "ButtonContinue", {0, -360}, {420, 100}, UIStyle::GREY, "NO THANKS",
                                        &buttonContinueLabel);
    // The objects are switched off directly, so isVisible is cleared by hand to match.
    for (UIButton* b : {buttonClaimProgress, buttonClaimGift, buttonContinue}) {
        b->GetGameObject()->SetActive(false);
        b->isVisible = false;
    }
}

void ScreenGiftProgress::Show(bool instant) {
    EnsureInit();
    UIWindow::Show(instant);
    // Only this caption is fixed for the window's life. The accelerate and continue captions
    // depend on the progress and are written where those buttons are prepared.
    if (Localization* l = Localization::instance(); l != nullptr && buttonClaimGiftLabel != nullptr) {
        buttonClaimGiftLabel->SetText(l->txtOpenGift);
    }
}

void ScreenGiftProgress::SetActions(std::function<void()> onClaimProgress, std::function<void()> onClaimGift,
                                    std::function<void()> onContinue) {
    OnClaimProgress = std::move(onClaimProgress);
    OnClaimGift = std::move(onClaimGift);
    OnContinue = std::move(onContinue);
}

// Covers the two tweens of the filling stage. The wiggle and the opening have their own stop
// methods, because those must also put back what they moved.
void ScreenGiftProgress::KillTweens() {
    tweenShowContinue.Kill();
    tweenFill.Kill();
}

// Undoes what an opening changes, finished or not. The sequence is stopped first, or its next step
// would overwrite the values set here. The reward's scale is left, since StartOpen sets it anyway.
void ScreenGiftProgress::ResetChest() {
    StopOpen();
    isOpening = false;
    if (reward != nullptr) {
        reward->GetGameObject()->SetActive(false);
        reward->SetAnchoredPosition(REWARD_REST);
    }
    if (giftLid != nullptr) {
        giftLid->GetGameObject()->SetActive(true);
        giftLid->SetAnchoredPosition(lidPosition);
    }
    RotateLid(0.0f);
    SetGiftAlpha(1.0f);
}

// Takes percentages. With prev 30 and curr 60 the label shows 30%, waits half a second, counts to
// 60% in one second and leaves the accelerate and continue buttons in charge. With prev 80 and
// curr 100 neither of those is prepared, and the gift button comes when the fill ends.
void ScreenGiftProgress::SetDetails(int curr, int prev, int rewardPercent, bool showButtons) {
    EnsureInit();
    KillTweens();
    StopLidWiggle();
    ResetChest();
    progressPercentCurr = curr;
    progressPercentPrev = prev;
    progressPercentReward = rewardPercent;
    for (UIButton* b : {buttonClaimGift, buttonClaimProgress, buttonContinue}) {
        if (b != nullptr) {
            b->Hide(true);
        }
    }
    if (giftFillPercentLabel != nullptr) {
        giftFillPercentLabel->GetGameObject()->SetActive(false);
    }
    // The chest was full before, so there is nothing to count. FillFinished tests curr, not prev,
    // so curr must be at 100 too for the gift to be offered.
    if (prev >= 100) {
        FillFinished();
        return;
    }
    if (giftFillPercentLabel != nullptr) {
        giftFillPercentLabel->GetGameObject()->SetActive(true);
    }
    // Draws the starting value at once; the tween waits 0.5 s, during which the previous use's
    // value would otherwise stand.
    UpdateProgressPercent(static_cast<float>(prev));
    if (prev < curr) {
        tweenFill = engine::Tweens::Value(static_cast<float>(prev), static_cast<float>(curr), 1.0f,
                                          [this](float v) { UpdateProgressPercent(v); })
                        .SetDelay(0.5f)
                        .SetUpdate(engine::UpdateType::Unscaled)
                        .OnComplete([this] { FillFinished(); });
    }
    // From 100 up the buttons are left to FillFinished. showButtons holds back only the pair
    // below, not the ones FillFinished brings.
    if (curr >= 100 || !showButtons) {
        return;
    }
    if (buttonClaimProgress != nullptr) {
        buttonClaimProgress->Show(true);
        const std::string word =
            Localization::instance() != nullptr ? Localization::instance()->txtAccelerate : std::string("ACCELERATE");
        buttonClaimProgressLabel->SetText(word + " +" + std::to_string(rewardPercent) + "%");
    }
    if (buttonContinueLabel != nullptr) {
        buttonContinueLabel->SetText(Localization::instance() != nullptr ? Localization::instance()->txtNoThanks
                                                                         : std::string("NO THANKS"));
    }
    // This delay counts from SetDetails, not from the end of the fill.
    tweenShowContinue = engine::Tweens::DelayedCall(
        GameConfig::NOTHANKSDELAY,
        [this] {
            if (buttonContinue != nullptr) {
                buttonContinue->Show(false);
            }
        },
        true);
}

void ScreenGiftProgress::FillFinished() {
    // The fill tween ends here for every target, so a partly filled chest has to leave without
    // touching the buttons SetDetails prepared.
    if (progressPercentCurr < 100) {
        return;
    }
    if (giftFillPercentLabel != nullptr) {
        giftFillPercentLabel->GetGameObject()->SetActive(false);
    }
    if (buttonClaimGift != nullptr) {
        buttonClaimGift->Show(true);
    }
    // Refusing now gives up a full chest, so the button goes away, takes another caption and
    // returns only after a new delay.
    if (buttonContinue != nullptr) {
        buttonContinue->Hide(true);
        buttonContinueLabel->SetText(Localization::instance() != nullptr ? Localization::instance()->txtLoseGift
                                                                         : std::string("LOSE GIFT"));
    }
    tweenShowContinue.Kill();
    tweenShowContinue = engine::Tweens::DelayedCall(
        GameConfig::NOTHANKSDELAY,
        [this] {
            if (buttonContinue != nullptr) {
                buttonContinue->Show(false);
            }
        },
        true);
    StartLidWiggle();
}

void ScreenGiftProgress::StartLidWiggle() {
    // Stopping first also puts the lid at angle 0 and scale 1, which are the values the loop
    // starts from.
    StopLidWiggle();
    if (giftLid == nullptr) {
        return;
    }
    engine::Sequence wiggle = engine::Tweens::CreateSequence();
    wiggle.AppendInterval(0.3f);
    // Six swings of 0.1 s, each dying down: 8, -8, 6, -6, 4 degrees and back to rest.
    const float angles[] = {0.0f, 8.0f, -8.0f, 6.0f, -6.0f, 4.0f, 0.0f};
    // Each swing starts at the angle where the last one ended, so the lid does not jump: k = 0
    // goes from 0 to 8, k = 5 from 4 back to 0.
    for (int k = 0; k < 6; ++k) {
        wiggle.Append(engine::Tweens::Value(angles[k], angles[k + 1], 0.1f, [this](float v) {
                          RotateLid(v);
                      }).SetEase(engine::Ease::InOutSine));
    }
    wiggle.AppendInterval(0.3f);
    // The swings fill 0.3 to 0.9 s. The lid grows to 1.1 during the first half and shrinks back
    // during the second, and with the pause at each end one round lasts 1.2 s.
    wiggle.Insert(
        0.3f, engine::Tweens::Value(1.0f, 1.1f, 0.3f, [this](float v) { ScaleLid(v); }).SetEase(engine::Ease::Linear));
    wiggle.Insert(
        0.6f, engine::Tweens::Value(1.1f, 1.0f, 0.3f, [this](float v) { ScaleLid(v); }).SetEase(engine::Ease::Linear));
    // -1 repeats without end, so the wiggle runs until it is killed.
    wiggle.SetLoops(-1);
    wiggle.SetUpdate(engine::UpdateType::Unscaled);
    tweenIdle = wiggle;
}

// A kill can catch the lid in the middle of a swing, so angle and scale are set back by hand.
void ScreenGiftProgress::StopLidWiggle() {
    tweenIdle.Kill();
    RotateLid(0.0f);
    ScaleLid(1.0f);
}

void ScreenGiftProgress::UpdateProgressPercent(float v) {
    displayedPercent = v;
    if (giftFill != nullptr) {
        engine::Vector2 size = giftFill->GetSizeDelta();
        // The mask covers the part still missing: at 25 percent a full height of 300 becomes 225,
        // at 100 it becomes 0.
        size.y = (1.0f - v / 100.0f) * heightFillMax;
        giftFill->SetSizeDelta(size);
    }
    if (giftFillPercentLabel != nullptr) {
        giftFillPercentLabel->SetText(std::to_string(engine::Mathf::RoundHalfToEvenToInt(v)) + "%");
    }
}

void ScreenGiftProgress::SetRewardCoins(int amount) {
    EnsureInit();
    if (rewardCoinsLabel != nullptr) {
        rewardCoinsLabel->SetText(std::to_string(amount));
    }
    // Exactly one of the two pictures is on. Neither is seen before StartOpen activates the group
    // that holds them.
    SetShown(rewardCoins, true);
    SetShown(rewardSphere, false);
}

void ScreenGiftProgress::SetRewardSphere(std::shared_ptr<engine::Sprite> sprite) {
    EnsureInit();
    // A null sprite keeps the picture already there; the switch from coins to sphere still
    // happens.
    if (rewardSphereImage != nullptr && sprite != nullptr) {
        rewardSphereImage->SetSprite(std::move(sprite));
    }
    SetShown(rewardCoins, false);
    SetShown(rewardSphere, true);
}

// Lays out the opening on one timeline: shake until 0.8 s, lid off from 0.8 to 1.6, reward out
// from 1.1 to 1.7, chest faded between 1.3 and 1.6. The wiggle has to stop first because it turns
// the same lid.
void ScreenGiftProgress::StartOpen() {
    EnsureInit();
    tweenShowContinue.Kill();
    StopLidWiggle();
    StopOpen();
    // Stays true after the sequence has run out; ResetChest clears it.
    isOpening = true;
    for (UIButton* b : {buttonClaimGift, buttonClaimProgress, buttonContinue}) {
        if (b != nullptr) {
            b->Hide(true);
        }
    }
    // The reward begins behind the chest at half size, so it seems to come from inside.
    SetRewardBehind();
    if (reward != nullptr) {
        reward->GetGameObject()->SetActive(true);
        reward->SetAnchoredPosition(REWARD_START);
    }
    ScaleReward(0.5f);
    engine::Sequence open = engine::Tweens::CreateSequence();
    open.InsertCallback(0.0f, [] { UIPublicEvents::FireUIGiftOpenSpecial(); });
    // The shake ends at 0.8 s, just when the lid leaves. Its callbacks use giftParent without a
    // test and rely on this one.
    if (giftParent != nullptr) {
        open.Insert(0.0f, engine::Tweens::Shake([this] { return giftParent->GetAnchoredPosition(); },
                                                [this](engine::Vector2 v) { giftParent->SetAnchoredPosition(v); }, 0.8f,
                                                {6.0f, 6.0f}, 10, 10.0f, false, false));
    }
    if (giftLid != nullptr) {
        open.Insert(0.8f, engine::Tweens::Value(lidPosition, LID_GONE, 0.8f, [this](engine::Vector2 v) {
                              Place(giftLid, v);
                          }).SetEase(engine::Ease::OutQuad));
        // The turn is over at 1.05 s, while the lid flies on until 1.6 s and is then switched off.
        open.Insert(0.8f, engine::Tweens::Value(0.0f, 150.0f, 0.25f, [this](float v) {
                              RotateLid(v);
                          }).SetEase(engine::Ease::InSine));
        open.InsertCallback(1.6f, [this] { giftLid->GetGameObject()->SetActive(false); });
    }
    if (reward != nullptr) {
        open.Insert(1.1f, engine::Tweens::Value(0.5f, 1.5f, 0.6f, [this](float v) {
                              ScaleReward(v);
                          }).SetEase(engine::Ease::InQuad));
        open.Insert(1.1f, engine::Tweens::Value(REWARD_START, REWARD_TOP, 0.3f, [this](engine::Vector2 v) {
                              Place(reward, v);
                          }).SetEase(engine::Ease::InQuad));
        // The change of order falls inside the rise. At 1.3 s two thirds of its time are gone,
        // InQuad makes that 4/9 of the way, and the reward is at about y = 82.
        open.InsertCallback(1.3f, [this] { SetRewardInFront(); });
        open.Insert(1.4f, engine::Tweens::Value(REWARD_TOP, REWARD_REST, 0.3f, [this](engine::Vector2 v) {
                              Place(reward, v);
                          }).SetEase(engine::Ease::OutQuad));
    }
    // The chest is gone by 1.6 s, so the reward comes to rest at 1.7 s with nothing around it.
    open.Insert(1.3f, engine::Tweens::Value(1.0f, 0.0f, 0.3f, [this](float v) {
                          SetGiftAlpha(v);
                      }).SetEase(engine::Ease::Linear));
    open.SetUpdate(engine::UpdateType::Unscaled);
    tweenOpen = open;
}

void ScreenGiftProgress::StopOpen() {
    tweenOpen.Kill();
    // A shake cut short would leave the chest off its place.
    if (giftParent != nullptr) {
        giftParent->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void ScreenGiftProgress::SetGiftAlpha(float v) {
    if (giftParentCG != nullptr) {
        giftParentCG->SetAlpha(v);
    }
}

// Sets the angle outright rather than adding to it, so calls do not build up and 0 is always the
// rest position.
void ScreenGiftProgress::RotateLid(float degrees) {
    if (giftLid != nullptr) {
        giftLid->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
    }
}

void ScreenGiftProgress::ScaleLid(float v) {
    SetScale(giftLid, v);
}

void ScreenGiftProgress::ScaleReward(float v) {
    SetScale(reward, v);
}

void ScreenGiftProgress::SetRewardBehind() {
    CareerWindowMotion::PlaceRewardBehind(reward, giftParent);
}

void ScreenGiftProgress::SetRewardInFront() {
    CareerWindowMotion::PlaceRewardInFront(reward, giftParent);
}

void ScreenGiftProgress::Hide(bool instant) {
    // Ends the count and the delayed button, which would otherwise go on acting on a closed
    // window.
    KillTweens();
    UIWindow::Hide(instant);
}

void ScreenGiftProgress::OnDestroy() {
    KillTweens();
    // Plain kills are enough: StopLidWiggle and StopOpen would also write to the lid and chest,
    // which a window being destroyed does not need.
    tweenIdle.Kill();
    tweenOpen.Kill();
    UIWindow::OnDestroy();
}

// giftParentCG, heightFillMax and lidPosition are not listed, because Init works them out from the
// widgets that are.
engine::FieldList<ScreenGiftProgress> ScreenGiftProgress::Fields() {
    return engine::FieldList<ScreenGiftProgress>("ScreenGiftProgress")
        .Base<UIWindow>()
        .Add("reward", &ScreenGiftProgress::reward)
        .Add("rewardCoins", &ScreenGiftProgress::rewardCoins)
        .Add("rewardCoinsLabel", &ScreenGiftProgress::rewardCoinsLabel)
        .Add("rewardSphere", &ScreenGiftProgress::rewardSphere)
        .Add("rewardSphereImage", &ScreenGiftProgress::rewardSphereImage)
        .Add("giftParent", &ScreenGiftProgress::giftParent)
        .Add("giftLid", &ScreenGiftProgress::giftLid)
        .Add("giftFill", &ScreenGiftProgress::giftFill)
        .Add("giftFillPercentLabel", &ScreenGiftProgress::giftFillPercentLabel)
        .Add("buttonClaimProgress", &ScreenGiftProgress::buttonClaimProgress)
        .Add("buttonClaimProgressLabel", &ScreenGiftProgress::buttonClaimProgressLabel)
        .Add("buttonClaimGift", &ScreenGiftProgress::buttonClaimGift)
        .Add("buttonClaimGiftLabel", &ScreenGiftProgress::buttonClaimGiftLabel)
        .Add("buttonContinue", &ScreenGiftProgress::buttonContinue)
        .Add("buttonContinueLabel", &ScreenGiftProgress::buttonContinueLabel);
}

} // namespace Vexa

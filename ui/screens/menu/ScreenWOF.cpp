/*
 * Runs the wheel of fortune window and turns its wheel to an outcome that the caller has already
 * chosen. ScreenWOF::SpinTo converts an option and a spin count to a split index, and
 * WheelOfFortune converts that index to an angle and either places the wheel there or tweens to
 * it. Both ways draw through SetWheelAngle, which keeps the wheel, the knob, their shadows and the
 * pointer flap in step. Completion travels back from the wheel's callback through the window's
 * handler to the owner's OnSpinComplete. The window must be initialised before a spin, since Init
 * builds the wheel when no template supplies one and connects that callback.
 */
#include "ui/screens/menu/ScreenWOF.h"

#include "core/Localization.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ColorUtils.h"
#include "ui/UIButton.h"
#include "ui/UIPublicEvents.h"
#include "ui/UIStyle.h"
#include "ui/UIKit.h"
#include "ui/screens/menu/MenuScreenKit.h"
#include "ui/screens/menu/MenuScreenUtil.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

// --- wheel ---

float WheelOfFortune::SplitAngle() const {
    // Integer division: 18 splits give 20 degrees, while a count that does not divide 360 is
    // rounded down, 7 giving 51. Callers test the result for zero before dividing by it.
    return splitsCount > 0 ? static_cast<float>(360 / splitsCount) : 0.0f;
}

void WheelOfFortune::GoToSplit(int splitIndex, bool animated) {
    const float angle = CalculateWheelAngle(splitIndex);
    if (animated) {
        SpinTo(angle);
        return;
    }
    // Without animation the completion callback runs before this call returns, so the caller's
    // state must be ready for it beforehand.
    SetWheelAngle(angle);
    if (OnSpinComplete) {
        OnSpinComplete();
    }
}

// The target is measured from angle 0, so the wheel is first put back there and an earlier stop
// does not add to the turn. Whole turns leave the resting place unchanged: split 3 lies at -20 + 3
// * 20 = 40 degrees, and the tween runs to 1840, which shows the same split.
void WheelOfFortune::SpinTo(float angle) {
    tweenSpin.Kill();
    SetWheelAngle(0.0f);
    // No real tick is -1, so the first step of the tween already fires a click.
    tweenSpinSoundCount = -1;
    tweenSpinAngleTo = angle + 1800.0f; // five more full turns
    tweenSpin = engine::Tweens::Value(0.0f, 1.0f, spinDuration,
                                      [this](float v) {
                                          // The clamp keeps the wheel from turning past its target
                                          // or behind its start, whatever value the tween hands
                                          // in.
                                          const float a = std::clamp(v, 0.0f, 1.0f) * tweenSpinAngleTo;
                                          SetWheelAngle(a);
                                          const float split = SplitAngle();
                                          // Number of whole splits turned since angle 0. Comparing
                                          // it with the last one gives at most one click per tween
                                          // step, even when a fast step crosses several splits.
                                          const int tick = split > 0.0f ? static_cast<int>(a / split) : 0;
                                          if (tick != tweenSpinSoundCount) {
                                              tweenSpinSoundCount = tick;
                                              UIPublicEvents::FireOnUIWOFSpinClick();
                                          }
                                      })
                    .SetEase(engine::Ease::OutExpo)
                    .OnComplete([this] {
                        if (OnSpinComplete) {
                            OnSpinComplete();
                        }
                    });
}

void WheelOfFortune::StopSpin() {
    tweenSpin.Kill();
}

// An index outside optionsSplits counts as a slice that starts at split 0. With the default
// slices, selection 3 starts at split 6, so selectionSplit 1 gives -20 + (1 + 6) * 20 = 120
// degrees.
float WheelOfFortune::CalculateWheelAngle(int selection, int selectionSplit) const {
    const int first = selection >= 0 && selection < static_cast<int>(optionsSplits.size())
                          ? engine::Mathf::RoundHalfToEvenToInt(optionsSplits[static_cast<size_t>(selection)].x)
                          : 0;
    return split0OffsetDegrees + static_cast<float>(selectionSplit + first) * SplitAngle();
}

float WheelOfFortune::CalculateWheelAngle(int splitIndex) const {
    return split0OffsetDegrees + static_cast<float>(splitIndex) * SplitAngle();
}

void WheelOfFortune::GoToSelection(int selection, bool animated) {
    // An unknown slice leaves the wheel alone and reports no completion.
    if (selection < 0 || selection >= static_cast<int>(optionsSplits.size())) {
        return;
    }
    const engine::Vector2 slice = optionsSplits[static_cast<size_t>(selection)];
    const int first = engine::Mathf::RoundHalfToEvenToInt(slice.x);
    const int last = engine::Mathf::RoundHalfToEvenToInt(slice.y);
    if (animated) {
        // The slice's last split is inclusive, hence the + 1: slice 3 of the defaults, {6, 8},
        // offers splits 6, 7 and 8.
        SpinTo(CalculateWheelAngle(engine::Random::Range(first, last + 1)));
        return;
    }
    SetWheelAngle(CalculateWheelAngle(first));
    if (OnSpinComplete) {
        OnSpinComplete();
    }
}

void WheelOfFortune::SetWheelAngle(float a) {
    currentAngle = a;
    const engine::Quaternion r = engine::Quaternion::Euler(0.0f, 0.0f, a);
    // Each part turns about its own pivot, so a shadow keeps its offset below its part while it
    // spins. Parts that a template leaves out are skipped.
    for (engine::RectTransform* part : {wheel, wheelShadow, knob, knobShadow}) {
        if (part != nullptr) {
            part->GetTransform()->SetLocalRotation(r);
        }
    }
    if (wheelNudge != nullptr) {
        const float split = SplitAngle();
        // How far the wheel has moved into the current split. std::fmod keeps the sign of its
        // first argument, so a negative remainder is lifted by one split: at a = 5, -20 + 5 = -15
        // becomes 5.
        float e = split > 0.0f ? std::fmod(split0OffsetDegrees + a, split) : 0.0f;
        if (e < 0.0f) {
            e += split;
        }
        // The flap leans in proportion to that distance, towards -50 degrees, and snaps back to 0
        // at the next boundary. A distance of 5 in a split of 20 gives -12.5 degrees. With the
        // default offset and split count, each stop falls on a boundary, so the flap rests at 0.
        wheelNudge->GetTransform()->SetLocalRotation(
            engine::Quaternion::Euler(0.0f, 0.0f, split > 0.0f ? -50.0f * e / split : 0.0f));
    }
}

void WheelOfFortune::OnDestroy() {
    // The tween's callbacks hold a bare this pointer, so the tween must not outlive the wheel.
    tweenSpin.Kill();
}

engine::FieldList<WheelOfFortune> WheelOfFortune::Fields() {
    return engine::FieldList<WheelOfFortune>("WheelOfFortune")
        .Add("splitsCount", &WheelOfFortune::splitsCount)
        .Add("split0OffsetDegrees", &WheelOfFortune::split0OffsetDegrees)
        .Add("spinDuration", &WheelOfFortune::spinDuration)
        .Add("wheel", &WheelOfFortune::wheel)
        .Add("wheelShadow", &WheelOfFortune::wheelShadow)
        .Add("knob", &WheelOfFortune::knob)
        .Add("knobShadow", &WheelOfFortune::knobShadow)
        .Add("wheelNudge", &WheelOfFortune::wheelNudge)
        .Add("optionsSplits", &WheelOfFortune::optionsSplits);
}

// --- window ---

const std::vector<engine::Vector2>& ScreenWOF::DefaultOptionsSplits() {
    // Level, bonus, level, challenge, level, race, level, coins around the 18 splits of the wheel art
    // (content/ui/menu-art.py draws the same slices).
    static const std::vector<engine::Vector2> splits = {{0, 1},  {2, 3},   {4, 5},   {6, 8},
                                                        {9, 10}, {11, 12}, {13, 14}, {15, 17}};
    return splits;
}

namespace {

namespace Kit = UIKit;
namespace MKit = MenuScreenKit;

/// The window is taller than the template's panel so the wheel, its title and two rows of buttons fit.
constexpr engine::Vector2 WINDOW_SIZE{860, 1240};
/// Wheel diameter and the height of its centre above the window's, canvas units.
constexpr float WHEEL_SIZE = 640.0f;
constexpr float WHEEL_Y = -10.0f;
/// The pointer art is 128 x 170 and hangs from the middle of its round top, 46 units below its upper edge.
constexpr engine::Vector2 POINTER_SIZE{96, 128};
// Pivot height counts from the bottom edge, which turns 46 units from the top into about 0.73. At
// a height of 128 the pivot is about 93 units above the bottom, so the tip ends about 280 units
// from the wheel's centre, inside its radius of 320.
constexpr float POINTER_PIVOT_Y = 1.0f - 46.0f / 170.0f;
/// Distance from the wheel's centre to the pointer's pivot: its tip then reaches the pegs.
constexpr float POINTER_REACH = 373.0f;
constexpr const char* SPRITE_WHEEL = "UI/Sprites/menu-wof-wheel";
constexpr const char* SPRITE_KNOB = "UI/Sprites/menu-wof-knob";
constexpr const char* SPRITE_POINTER = "UI/Sprites/menu-wof-pointer";
/// Face of the buttons paid with an RV ticket or a rewarded ad.
constexpr const char* REWARDED = "A046F0";

// Makes a square icon and returns its rect, the form in which SetWheelAngle turns the parts.
engine::RectTransform* Part(engine::GameObject* parent, const std::string& name, const char* sprite,
                            engine::Vector2 position, float size, engine::Color color) {
    return engine::RectTransform::Of(MKit::Icon(parent, name, sprite, position, {size, size}, color)->GetGameObject());
}

} // namespace

void ScreenWOF::BuildContent() {
    engine::GameObject* root = GetGameObject();
    engine::RectTransform::Of(root)->SetSizeDelta(WINDOW_SIZE);
    // The window leaves through its own captioned exit, which the owner locks while the wheel turns.
    if (closeButton != nullptr) {
        closeButton->GetGameObject()->SetActive(false);
        closeButton = nullptr;
    }
    title = MKit::Title(root, "Title", "SPIN THE WHEEL!", 60, {0.5f, 0.5f}, {0, 432}, {800, 70});
    title->SetColor(ColorUtils::FromHex(UIStyle::ORANGE));

    engine::GameObject* group = Kit::Rect(root, "WheelOfFortune", {0.5f, 0.5f}, {0, WHEEL_Y}, {WHEEL_SIZE, WHEEL_SIZE});
    const engine::Color shadow = ColorUtils::FromHex("0000003F");
    wof = group->AddComponent<WheelOfFortune>();
    wof->wheelShadow = Part(group, "WheelShadow", UIStyle::SPRITE_ROUND, {0, -16}, WHEEL_SIZE * 0.98f, shadow);
    wof->wheel = Part(group, "Wheel", SPRITE_WHEEL, {0, 0}, WHEEL_SIZE, engine::Color::White());
    wof->knobShadow = Part(group, "KnobShadow", UIStyle::SPRITE_ROUND, {0, -8}, 132, shadow);
    wof->knob = Part(group, "Knob", SPRITE_KNOB, {0, 0}, 150, engine::Color::White());
    // The coin is not one of the parts that SetWheelAngle turns, so it stays upright while the
    // knob spins beneath it.
    coinIcon = MKit::Icon(group, "CoinIcon", UIStyle::ICON_COIN, {0, 2}, {74, 74}, engine::Color::White());
    engine::GameObject* pointer = Kit::Rect(group, "Pointer", {0.5f, 0.5f}, {0, POINTER_REACH}, POINTER_SIZE);
    engine::RectTransform* nudge = engine::RectTransform::Of(pointer);
    nudge->SetPivot({0.5f, POINTER_PIVOT_Y});
    // Set after the pivot, so that the point the flap swings about is what lies POINTER_REACH
    // above the centre.
    nudge->SetAnchoredPosition({0, POINTER_REACH});
    Kit::Image(pointer, SPRITE_POINTER, engine::Color::White())->SetType(engine::Image::Type::Simple);
    wof->wheelNudge = nudge;
    // The wheel gets its own copy of the slices. They must agree with splitsCount and
    // split0OffsetDegrees, which keep their defaults of 18 and -20 here.
    wof->optionsSplits = DefaultOptionsSplits();

    buttonSpin = MKit::Button(root, "ButtonSpin", {0.5f, 0.5f}, {0, -420}, {440, 130}, UIStyle::GREEN, "SPIN",
                              &buttonSpinLabel, 64);
    // This button and the play button are 350 wide and centred at -190 and 190, which leaves a gap
    // of 30 between them. Both overlap the spin button, so they are not meant to show together
    // with it.
    buttonSpinAgain = MKit::Button(root, "ButtonSpinAgain", {0.5f, 0.5f}, {-190, -420}, {350, 130}, REWARDED,
                                   "SPIN\nAGAIN", &buttonSpinAgainLabel, 42);
    MKit::Icon(buttonSpinAgain->moveTarget->GetGameObject(), "Icon", UIStyle::ICON_RVTICKET, {-118, 0}, {80, 80},
               engine::Color::White());
    // Shifted right to make room for the ticket icon, which covers -158 to -78.
    engine::RectTransform::Of(buttonSpinAgainLabel->GetGameObject())->SetAnchoredPosition({40, 0});
    buttonPlay = MKit::Button(root, "ButtonPlay", {0.5f, 0.5f}, {190, -420}, {350, 130}, UIStyle::GREEN, "PLAY\nLEVEL",
                              &buttonPlayLabel, 42);
    buttonExit = MKit::Button(root, "ButtonExit", {0.5f, 0.5f}, {0, -548}, {300, 96}, UIStyle::BLUE, "BACK",
                              &buttonExitLabel, 44);
    // Until the owner asks for them the window offers a first spin: spin again and play share its row.
    buttonSpinAgain->Hide(true);
    buttonPlay->Hide(true);
}

void ScreenWOF::Init() {
    // Content is built only when none of these four is set. A template that supplies even one of
    // them is used as it is, which is why each widget is tested for null below.
    if (wof == nullptr && buttonSpin == nullptr && buttonExit == nullptr && title == nullptr) {
        BuildContent();
    }
    if (buttonSpin != nullptr) {
        buttonSpin->AddListener(this, &ScreenWOF::ButtonSpin_OnClick);
    }
    if (buttonSpinAgain != nullptr) {
        buttonSpinAgain->AddListener(this, &ScreenWOF::ButtonSpinAgain_OnClick);
    }
    if (buttonPlay != nullptr) {
        buttonPlay->AddListener(this, &ScreenWOF::ButtonPlay_OnClick);
    }
    if (buttonExit != nullptr) {
        buttonExit->AddListener(this, &ScreenWOF::ButtonExit_OnClick);
    }
    if (wof != nullptr) {
        // The handler looks up the window's OnSpinComplete when the spin ends, so SetActions may
        // be called before or after Init.
        wof->OnSpinComplete = [this] { Wheel_OnSpinComplete(); };
    }
    UIWindow::Init();
}

// Captions are written at each show, so they follow the texts Localization holds at that moment.
// Without a Localization instance the existing captions stay. The title is left to SetTitle.
void ScreenWOF::Show(bool instant) {
    UIWindow::Show(instant);
    if (Localization* loc = Localization::instance()) {
        MenuScreenUtil::SetText(buttonExitLabel, loc->txtBack);
        MenuScreenUtil::SetText(buttonSpinLabel, loc->txtSpin);
        MenuScreenUtil::SetText(buttonSpinAgainLabel, loc->txtSpinAgain);
        MenuScreenUtil::SetText(buttonPlayLabel, loc->txtPlayLevel);
    }
}

// A spin cut short by hiding never reports completion, so an owner waiting for OnSpinComplete must
// handle the hide itself.
void ScreenWOF::Hide(bool instant) {
    if (wof != nullptr) {
        wof->StopSpin();
    }
    UIWindow::Hide(instant);
}

void ScreenWOF::SetActions(std::function<void()> onSpin, std::function<void()> onSpinAgain,
                           std::function<void()> onPlay, std::function<void()> onExit,
                           std::function<void()> onSpinComplete) {
    OnSpin = std::move(onSpin);
    OnSpinAgain = std::move(onSpinAgain);
    OnPlay = std::move(onPlay);
    OnExit = std::move(onExit);
    OnSpinComplete = std::move(onSpinComplete);
}

void ScreenWOF::SetTitle(const std::string& text) {
    MenuScreenUtil::SetText(title, text);
}

void ScreenWOF::SpinTo(WOFOption option, int spins, bool animated) {
    // The wheel and its completion callback may not exist until Init has run, and a spin can be
    // requested before the window is first shown.
    EnsureInit();
    if (wof != nullptr) {
        wof->GoToSplit(GetSplitIndex(option, spins), animated);
    } else if (OnSpinComplete) {
        OnSpinComplete(); // a template without a wheel still reports the outcome
    }
}

int ScreenWOF::GetSplitIndex(WOFOption option, int spins) const {
    // A named local, because the reference below needs an empty list that lives as long as the
    // function.
    const std::vector<engine::Vector2> none;
    const std::vector<engine::Vector2>& splits = wof != nullptr ? wof->optionsSplits : none;
    auto first = [&splits](int entry) {
        return entry >= 0 && entry < static_cast<int>(splits.size())
                   ? engine::Mathf::RoundHalfToEvenToInt(splits[static_cast<size_t>(entry)].x)
                   : 0;
    };
    // A slice narrower than the steps (4 for levels, 5 for the others) would let the stop run into the next
    // slice and show another outcome than the one paid: the step wraps inside the slice instead.
    auto inSlice = [&splits, &first](int entry, int step) {
        if (entry < 0 || entry >= static_cast<int>(splits.size())) {
            // With no such slice there is no width to wrap in, so the result is the bare step
            // counted from split 0.
            return first(entry) + step;
        }
        const int last = engine::Mathf::RoundHalfToEvenToInt(splits[static_cast<size_t>(entry)].y);
        // At least 1, because a slice whose last split is just before its first would otherwise
        // cause a division by zero.
        const int width = std::max(last - first(entry) + 1, 1);
        return first(entry) + step % width;
    };
    // A negative count would give negative remainders and so negative indices.
    const int s = std::max(spins, 0);
    if (option == WOFOption::Level) {
        // Levels move on to the next level slice with each spin as well as stepping inside it.
        // Spin count 3 picks entry 6, {13, 14}, and step 3 wraps to 3 % 2 = 1, which is split 14.
        return inSlice((s % 4) * 2, s % 4);
    }
    const int n = static_cast<int>(option);
    // Option values 1 to 4 map to entries 1, 3, 5 and 7, so the enum's order must match the order
    // of the slices. Value 2 with spin count 4 picks entry 3, {6, 8}, and step 4 % 3 = 1 gives
    // split 7.
    return inSlice(2 * n - 1, s % 5);
}

// All four pointers that Init tests are listed here; once one of them holds a value, BuildContent
// does not run.
engine::FieldList<ScreenWOF> ScreenWOF::Fields() {
    return engine::FieldList<ScreenWOF>("ScreenWOF")
        .Base<UIWindow>()
        .Add("title", &ScreenWOF::title)
        .Add("coinIcon", &ScreenWOF::coinIcon)
        .Add("buttonExit", &ScreenWOF::buttonExit)
        .Add("buttonSpin", &ScreenWOF::buttonSpin)
        .Add("buttonSpinAgain", &ScreenWOF::buttonSpinAgain)
        .Add("buttonPlay", &ScreenWOF::buttonPlay)
        .Add("buttonExitLabel", &ScreenWOF::buttonExitLabel)
        .Add("buttonSpinLabel", &ScreenWOF::buttonSpinLabel)
        .Add("buttonSpinAgainLabel", &ScreenWOF::buttonSpinAgainLabel)
        .Add("buttonPlayLabel", &ScreenWOF::buttonPlayLabel)
        .Add("wof", &ScreenWOF::wof);
}

} // namespace Vexa

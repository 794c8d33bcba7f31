/*
 * Maps a level number to its group of four, sets the images of each slot and optionally pulses the
 * current one. SetCurrentLevel redraws everything from its arguments, so no slot state carries
 * over between calls. The pulse is the only lasting state: tween runs it and tweenTarget names the
 * rectangle it scales. StopAnimation clears both, and runs before each redraw and when the element
 * is disabled.
 */
#include "ui/LevelsGroupDisplay.h"

#include "core/Localization.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/UITweenLink.h"

namespace Vexa {

using engine::Tweens;

namespace {
void SetShown(engine::Component* c, bool shown) {
    if (c != nullptr) {
        c->GetGameObject()->SetActive(shown);
    }
}
} // namespace

void LevelsGroupDisplay::SetCurrentLevel(int n, bool isFinished, bool isBonus, bool animate) {
    // Must come before a new pulse starts, since that replaces tweenTarget and the old rectangle
    // could no longer be returned to scale 1.
    StopAnimation();
    if (label != nullptr) {
        std::string caption;
        if (Localization* loc = Localization::instance()) {
            caption = (isBonus ? loc->txtBonusLevel : loc->txtLevel) + " " + std::to_string(n);
        } else {
            caption = (isBonus ? "BONUS LEVEL " : "LEVEL ") + std::to_string(n);
        }
        label->SetText(caption);
        label->SetColor(isBonus ? engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f) : engine::Color::White());
    }
    // Integer division finds the group's first level: n = 6 gives (5 / 4) * 4 + 1 = 5, so the
    // slots show 5 to 8. n = 8 also gives 5, and n = 9 starts the next group at 9.
    const int first = ((n - 1) / 4) * 4 + 1;
    for (int i = 0; i < 4 && i < static_cast<int>(levels.size()); ++i) {
        LevelsGroupLevel* slot = levels[static_cast<size_t>(i)];
        if (slot == nullptr) {
            continue;
        }
        const int level = first + i;
        if (slot->bgContainer != nullptr) {
            slot->bgContainer->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        if (slot->labelNumber != nullptr) {
            slot->labelNumber->SetText(std::to_string(level));
        }
        // Everything goes off first and the branches below switch on only what the state needs, so
        // marks from the previous call cannot linger.
        SetShown(slot->labelNumber, false);
        SetShown(slot->iconCheck, false);
        SetShown(slot->bgDone, false);
        SetShown(slot->bgCurrent, false);
        SetShown(slot->bgNext, false);
        SetShown(slot->bgCoin, false);
        // The coin background follows the slot's position alone; isBonus affects just the caption
        // and its colour.
        const bool bonusSlot = i == 3;
        // With n = 6 unfinished, 5 is done, 6 current, 7 next and 8 next with the coin. Once
        // finished, 6 counts as done too and nothing pulses, even when animate is set.
        if (level < n || (level == n && isFinished)) {
            SetShown(slot->iconCheck, true);
            SetShown(slot->bgDone, true);
        } else if (level == n) {
            SetShown(slot->labelNumber, true);
            SetShown(bonusSlot ? slot->bgCoin : slot->bgCurrent, true);
            if (animate) {
                StartAnimation(slot->bgContainer);
            }
        } else {
            SetShown(slot->labelNumber, true);
            SetShown(bonusSlot ? slot->bgCoin : slot->bgNext, true);
        }
    }
}

// Does not stop an earlier pulse; callers run StopAnimation first, as SetCurrentLevel does. A null
// target is harmless because SetTransitionValue then skips the write.
void LevelsGroupDisplay::StartAnimation(engine::RectTransform* target) {
    tweenTarget = target;
    tween = Tweens::CreateSequence();
    tween
        .Append(
            Tweens::Value(0.0f, 1.0f, 0.3f, [this](float v) { SetTransitionValue(v); }).SetEase(engine::Ease::InQuad))
        .Append(
            Tweens::Value(1.0f, 0.0f, 0.6f, [this](float v) { SetTransitionValue(v); }).SetEase(engine::Ease::OutQuad));
    // Repeats until killed; each loop ends at value 0, scale 1, where the next one begins.
    tween.SetLoops(-1);
    LinkTween(tween, this);
}

void LevelsGroupDisplay::SetTransitionValue(float v) {
    if (tweenTarget != nullptr) {
        const float s = 1.0f + 0.2f * engine::Mathf::Clamp01(v);
        tweenTarget->GetTransform()->SetLocalScale({s, s, s});
    }
}

void LevelsGroupDisplay::StopAnimation() {
    // Killing before the scale reset keeps a later step from enlarging the rectangle again.
    // Calling this with no pulse running changes nothing.
    tween.Kill();
    if (tweenTarget != nullptr) {
        tweenTarget->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    tweenTarget = nullptr;
}

void LevelsGroupDisplay::SetActiveLevelsProgression(bool state) {
    for (LevelsGroupLevel* slot : levels) {
        if (slot != nullptr) {
            slot->GetGameObject()->SetActive(state);
        }
    }
}

void LevelsGroupDisplay::OnDisable() {
    UIItem::OnDisable();
    // Enabling the element again does not resume the pulse; that takes another SetCurrentLevel
    // with animate.
    StopAnimation();
}

void LevelsGroupDisplay::OnDestroy() {
    tween.Kill();
}

engine::FieldList<LevelsGroupLevel> LevelsGroupLevel::Fields() {
    return engine::FieldList<LevelsGroupLevel>("LevelsGroupLevel")
        .Add("bgOutline", &LevelsGroupLevel::bgOutline)
        .Add("bgContainer", &LevelsGroupLevel::bgContainer)
        .Add("bgDone", &LevelsGroupLevel::bgDone)
        .Add("bgCurrent", &LevelsGroupLevel::bgCurrent)
        .Add("bgNext", &LevelsGroupLevel::bgNext)
        .Add("bgCoin", &LevelsGroupLevel::bgCoin)
        .Add("iconCheck", &LevelsGroupLevel::iconCheck)
        .Add("labelNumber", &LevelsGroupLevel::labelNumber);
}

engine::FieldList<LevelsGroupDisplay> LevelsGroupDisplay::Fields() {
    return engine::FieldList<LevelsGroupDisplay>("LevelsGroupDisplay")
        .Base<UIItem>()
        .Add("levels", &LevelsGroupDisplay::levels)
        .Add("label", &LevelsGroupDisplay::label);
}

} // namespace Vexa

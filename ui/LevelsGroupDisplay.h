#pragma once
// LevelsGroupDisplay: where the player stands in the career: a caption with the level number and the four levels
// of the current group of four, each marked done, current or next; the fourth level of every group is a bonus
// level with its own coin background. The current slot pulses (1 to 1.2 and back every 0.9 s) when asked.

#include "engine/tween/Tween.h"
#include "ui/UIItem.h"

#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Vexa {

/// One level slot of a group.
class LevelsGroupLevel : public engine::Behaviour {
public:
    engine::RectTransform* bgOutline = nullptr;
    /// The rectangle that pulses.
    engine::RectTransform* bgContainer = nullptr;
    engine::Image* bgDone = nullptr;
    engine::Image* bgCurrent = nullptr;
    engine::Image* bgNext = nullptr;
    engine::Image* bgCoin = nullptr;
    engine::Image* iconCheck = nullptr;
    engine::Text* labelNumber = nullptr;

    static engine::FieldList<LevelsGroupLevel> Fields();
};

/// The group of four levels around the current one.
class LevelsGroupDisplay : public UIItem {
public:
    /// The four slots, in order.
    std::vector<LevelsGroupLevel*> levels = std::vector<LevelsGroupLevel*>(4, nullptr);
    engine::Text* label = nullptr;

    /// Shows the caption and marks the four slots of n's group; pulses the current one when animate.
    void SetCurrentLevel(int currentLevelID, bool isFinished, bool isBonus, bool animate);
    void StartAnimation(engine::RectTransform* target);
    void StopAnimation();
    /// The pulsed rectangle's scale = 1 + 0.2 x clamp01(v).
    void SetTransitionValue(float v);
    void SetActiveLevelsProgression(bool state);
    /// The rectangle being pulsed, or null.
    engine::RectTransform* GetTweenTarget() const { return tweenTarget; }

    void OnDisable() override;
    void OnDestroy() override;

    static engine::FieldList<LevelsGroupDisplay> Fields();

private:
    engine::Sequence tween;
    engine::RectTransform* tweenTarget = nullptr;
};

} // namespace Vexa

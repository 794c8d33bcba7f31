#pragma once
// The sweeping-arrow multiplier bar of the level finish window: an arrow swings left and right over a row of
// cells (x2, x3 ...); the cell under the arrow is highlighted and gives the bar's multiplier. The claim button
// stops the sweep, and the finish flow reads multiplier when the claim succeeds. The sweep runs in real time, so
// it keeps moving while a roulette has slowed the game to a standstill.

#include "engine/math/Color.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"
#include "ui/UIItem.h"

#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Vexa {

/// One multiplier cell.
class UIRewardMultiplierItem : public engine::Behaviour {
public:
    static engine::FieldList<UIRewardMultiplierItem> Fields();

    engine::Image* bg = nullptr;
    engine::Image* fg = nullptr;
    engine::Text* label = nullptr;
    // The window body is a light cream: resting cells are a muted ink tint with dark ink text, the lit one yellow.
    engine::Color bgColorNormal{0.23f, 0.16f, 0.36f, 0.22f}, bgColorHighlight{1, 0.76f, 0.11f, 1};
    engine::Color fgColorNormal{1, 1, 1, 1}, fgColorHighlight{1, 1, 1, 1};
    engine::Color labelColorNormal{0.23f, 0.16f, 0.36f, 0.8f}, labelColorHighlight{0.23f, 0.16f, 0.36f, 1};
    bool isHighlighted = false;

    /// Switches to the highlight colours (true) or the normal ones; nothing when unchanged.
    void SetHighlighted(bool state);
    void Awake() override;

private:
    void ApplyColors();
};

/// The multiplier bar.
class UIRewardMultiplier : public UIItem {
public:
    static engine::FieldList<UIRewardMultiplier> Fields();

    engine::RectTransform* arrow = nullptr;
    /// Arrow x at transition +1 (-1 gives minus this), canvas units.
    float arrowMaxOffset = 300.0f;
    /// One sweep from side to side, seconds.
    float duration = 1.0f;
    engine::Ease ease = engine::Ease::InOutSine;
    engine::RectTransform* itemsContainer = nullptr;
    std::vector<UIRewardMultiplierItem*> items;
    std::vector<int> itemsMultipliers;
    /// Right edge of each cell (its local x plus half its width), refreshed on every show.
    std::vector<float> itemsPositions;

    float value() const { return transition; }
    int multiplier() const { return currentMultiplier; }

    void Show(bool instant) override;
    void Hide(bool instant) override;
    /// Restarts the sweep from the middle.
    void StartAnimation();
    /// Freezes the arrow, the highlight and the multiplier where they are.
    void StopAnimation();
    /// Freezes the bar on the cell the player saw lit: a click is handled after this frame's sweep step has
    /// already moved the arrow on (by a whole cell at a low frame rate), so the bar goes back to where the last
    /// drawn frame had it.
    void StopOnShownCell();
    /// Places the arrow at v (-1..1) and picks the cell whose right edge is first strictly right of it.
    void SetTransition(float v);
    /// Recomputes the cells' right edges from their rectangles.
    void RefreshItemsPositions();
    bool IsSweeping() const { return tween.IsActive(); }
    /// The transition value of the last drawn frame (per-frame hooks run before the sweep's step).
    float ShownValue() const { return shownTransition; }
    void Update() override;
    void OnDestroy() override;

private:
    engine::Sequence tween;
    float transition = 0.0f;
    float shownTransition = 0.0f;
    int currentMultiplier = 2;
};

} // namespace Vexa

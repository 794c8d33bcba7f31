#pragma once
// The styled slanted button and its decoration, laid out by the editing tools (at run time only Init runs), and
// UIButtonAnimation, a free-standing bounce of a button with its shine and label.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "ui/UIButton.h"

#include <array>

namespace Vexa {

class UIAngledImage;

/// A slanted button in one of three styles and three heights.
class UIButtonAngled : public UIButton {
public:
    enum class Style { Default = 0, Primary = 1, Disabled = 2 };
    enum class VerticalSize { Small = 0, Medium = 1, Big = 2 };
    /// Width of the button sprite: the minimum width, UI units.
    static constexpr float spriteWidth = 91.0f;
    /// Height of the button sprite: the authored height, UI units.
    static constexpr float spriteHeight = 102.0f;

    UIAngledImage* angledImage = nullptr;
    engine::Image* image = nullptr;
    Style style = Style::Default;
    VerticalSize verticalSize = VerticalSize::Medium;
    /// Target heights for Small, Medium, Big, UI units.
    std::array<float, 3> heights{36.0f, 42.0f, 58.0f};

    void Init() override;
    /// Layout of the editing tools: no visual transition, height, style, hot spot.
    void Refresh() override;
    void RemoveAllListeners() override;
    virtual float GetHeight(VerticalSize size) const;
    virtual float GetTotalWidth();
    virtual void RefreshStyle();
    /// Reaches the target height by scaling the sprite-high rect; the stored width compensates.
    void RefreshVerticalSize();
    /// The scale the last size refresh applied.
    float OldScale() const { return oldScale; }

    static engine::FieldList<UIButtonAngled> Fields();

private:
    float oldScale = 1.0f;
};

/// The slanted lines beside an angled button.
class UIButtonDecoration : public UIItem {
public:
    UIButtonAngled* parentButton = nullptr;
    engine::Image* rightLine = nullptr;
    engine::Image* rightLineCover = nullptr;
    engine::Image* leftLine = nullptr;
    engine::Image* leftLineCover = nullptr;

    void Refresh() override;
    static engine::FieldList<UIButtonDecoration> Fields();
};

/// A bounce of the button (and its label) with a shine sweep, while enabled.
class UIButtonAnimation : public engine::Behaviour {
public:
    engine::RectTransform* shine = nullptr;
    engine::RectTransform* labelRT = nullptr;

    /// Stops the bounce and puts everything back at rest.
    void DoPressAnimation();

    void OnEnable() override;
    void OnDisable() override;
    static engine::FieldList<UIButtonAnimation> Fields();

private:
    void ResetPositions();
    void KillAll();
    engine::RectTransform* rect = nullptr;
    bool cached = false;
    engine::Vector2 initialPosition;
    engine::Vector2 initialPositionLabel;
};

} // namespace Vexa

#pragma once
// Three small components of the interface templates: HelpArrow swings an arrow sideways while enabled;
// RectConnectLine draws an elbow line of three segments between anchor points of two rectangles, optionally
// growing from start to end; SideButtonProgress is the progress ring of a home-screen side button, whose visible
// arc spans the fill amounts 0.209 (empty) to 0.792 (full).

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace Vexa {

/// An arrow that swings offset units to the right and back.
class HelpArrow : public engine::Behaviour {
public:
    engine::RectTransform* arrow = nullptr;
    /// Swing, UI units along x.
    float offset = 30.0f;
    /// One swing out (and one back), seconds.
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::InQuad;

    void Init();
    void StartAnimation();
    void StopAnimation();
    void SetTransition(float v);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static engine::FieldList<HelpArrow> Fields();

private:
    engine::Vector2 initPos;
    engine::Tween tween;
    bool initialized = false;
};

/// An elbow line between two rectangles.
class RectConnectLine : public engine::Behaviour {
public:
    /// Thickness of the segments, UI units.
    float lineHeight = 2.0f;
    engine::RectTransform* rectFrom = nullptr;
    engine::RectTransform* rectTo = nullptr;
    /// Anchor on each rectangle: (0, 0) its centre, (1, 0) the middle of its right edge, (-1, 1) its top left.
    engine::Vector2 rectFromAnchor;
    engine::Vector2 rectToAnchor;
    engine::RectTransform* lineFrom = nullptr;
    engine::RectTransform* lineMiddle = nullptr;
    engine::RectTransform* lineTo = nullptr;

    void SetTargetFrom(engine::RectTransform* rect, engine::Vector2 anchor);
    void SetTargetTo(engine::RectTransform* rect, engine::Vector2 anchor);
    bool IsValid() const;
    void Refresh();
    void RefreshAnimated(float duration);
    void UpdateLines();
    /// Grows the segments one after another at an even speed over duration seconds.
    void ShowAnimated(float duration);
    void Hide();
    void StopAnimation();
    /// The running draw animation.
    engine::Sequence Animation() const { return sequence; }

    void OnDisable() override;
    void OnDestroy() override;
    static engine::FieldList<RectConnectLine> Fields();

private:
    engine::Vector2 LocalPoint(engine::RectTransform* rect, engine::Vector2 anchor) const;
    engine::Sequence sequence;
};

/// The progress ring of a side button.
class SideButtonProgress : public engine::Behaviour {
public:
    engine::Image* imageProgress1 = nullptr;
    engine::Image* imageProgress2 = nullptr;
    engine::Image* imageColor1 = nullptr;
    engine::Image* imageColor2 = nullptr;

    /// The committed ring at fraction p.
    void SetFill1(float p);
    /// The growing ring at fraction p.
    void SetFill2(float p);
    void SetScale(float s);
    void StopAnimation();
    /// Grows from fromPercent to percent after delay over duration seconds, then pops (at once for tiny durations).
    void SetFill(float percent, float fromPercent, float duration, float delay);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    static engine::FieldList<SideButtonProgress> Fields();

private:
    engine::Color color1;
    engine::Color color2;
    engine::Sequence sequence;
};

} // namespace Vexa

#pragma once
// The gameplay help overlays, plain elements held by the UI root. ScreenGameplayHelp is the swipe tutorial: a
// hand strokes across the screen (0.8 s, then 0.5 s of rest, forever) along the direction from the ball to a
// target of the level, leaving a trail; once its owner sets doHide it hides itself at the end of the current
// stroke. ScreenSkipForwardHelp and ScreenPVPHelp are paged helps of which one page is shown.

#include "engine/tween/Tween.h"
#include "ui/UIItem.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
class Image;
class RectTransform;
class Text;
class TrailRenderer;
} // namespace engine

namespace Vexa {

/// The swipe tutorial.
class ScreenGameplayHelp : public UIItem {
public:
    /// Turned so that the stroke points from the ball to the target.
    engine::RectTransform* handContainer = nullptr;
    engine::RectTransform* hand = nullptr;
    engine::Image* handImage = nullptr;
    engine::TrailRenderer* handTrail = nullptr;
    engine::Text* label = nullptr;
    engine::GameObject* ball = nullptr;
    engine::GameObject* target = nullptr;
    engine::Camera* gameCamera = nullptr;
    /// Whether the stroke follows the ball-to-target direction.
    bool rotate = false;
    /// Set by the owner: end the tutorial after the current stroke.
    bool doHide = false;

    using UIItem::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    void ShowLabel(bool state);
    /// Unsigned angle in degrees between screen right and the ball-to-target vector (180 less when the target is
    /// behind the camera).
    float GetAngle() const;
    /// Applies a stroke value: the hand's position along the stroke and its alpha.
    void SetStrokeValue(float v);
    /// The running stroke loop.
    engine::Sequence StrokeLoop() const { return handTween; }

    void Update() override;
    void OnDestroy() override;

    static engine::FieldList<ScreenGameplayHelp> Fields();

private:
    void StartLoop();
    void StopLoop();
    engine::Sequence handTween;
};

/// Shows exactly one page of a paged help.
class ScreenPagedHelp : public UIItem {
public:
    std::vector<engine::GameObject*> helpScreens;

    /// Activates page index and deactivates every other page (all of them for an index outside).
    void ShowScreen(int index);

    static engine::FieldList<ScreenPagedHelp> Fields();
};

/// The help beside the skip-forward button.
class ScreenSkipForwardHelp : public ScreenPagedHelp {
public:
    engine::Text* labelLetsSkipForward = nullptr;

    using UIItem::Show;
    void Show(bool instant) override;
    static engine::FieldList<ScreenSkipForwardHelp> Fields();
};

/// The arena mode's paged help.
class ScreenPVPHelp : public ScreenPagedHelp {
public:
    static engine::FieldList<ScreenPVPHelp> Fields();
};

} // namespace Vexa

#pragma once
// Markers that follow a ball on a canvas: OpponentIcon (the ball's picture and its player's name) and
// PlayerProgress (a slider shown only while the ball carries a power bomb). Each frame the point 1.6 (1.2) m above
// the ball is projected with the game camera onto the canvas; the marker shrinks with the ball's distance from
// the player's ball (full size up to 2 m, half from 12 m) and is kept inside the canvas, so a ball off screen keeps
// its marker on the edge. A point behind the camera is mirrored first.

#include "core/VexaSphere.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {
class Camera;
class Canvas;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace engine

namespace Vexa {

class VexaTarget;

/// Shared following of a ball.
class BallMarker : public engine::Behaviour {
public:
    engine::Camera* theCamera = nullptr;
    VexaTarget* vexaTarget = nullptr;
    VexaTarget* vexaTargetPlayer = nullptr;
    /// The ball's projection lies outside the canvas.
    bool isOusideView = false;

    bool IsOusideView(engine::Vector2 localPoint) const;
    engine::Vector2 ClampLocalPoint(engine::Vector2 localPoint) const;
    /// On-canvas height of one metre at the ball; 0 when a projection fails.
    float GetOnScreenHeight() const;
    /// The size factor for a distance over x and y, metres.
    static float SizeFactor(float distance);

    void Update() override;
    static engine::FieldList<BallMarker> Fields();

protected:
    /// Height above the ball that is followed, metres.
    virtual float FollowHeight() const { return 1.6f; }
    /// Runs before following; false stops this frame.
    virtual bool BeforeFollow() { return true; }
    /// Runs after the outside-view test.
    virtual void AfterViewTest() {}

private:
    bool Project(engine::Vector3 world, engine::Vector2& local) const;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* canvasRT = nullptr;
    engine::Vector2 initialSize;
    bool firstFrame = true;
};

/// The marker of an opponent.
class OpponentIcon : public BallMarker {
public:
    engine::Image* image = nullptr;
    engine::Image* nameBg = nullptr;
    engine::Text* nameLabel = nullptr;

    void SetDetails(VexaSphereModels vexaSphereModel, const std::string& playerName);
    static engine::FieldList<OpponentIcon> Fields();

protected:
    float FollowHeight() const override { return 1.6f; }
};

/// The marker of a ball's power-bomb time.
class PlayerProgress : public BallMarker {
public:
    engine::Slider* slider = nullptr;

    void SetSliderValue(float value);
    static engine::FieldList<PlayerProgress> Fields();

protected:
    float FollowHeight() const override { return 1.2f; }
    bool BeforeFollow() override;
    void AfterViewTest() override;
};

} // namespace Vexa

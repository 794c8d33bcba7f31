#pragma once
// Small independent components the interface template places on its objects: a content fitter, an aspect-ratio
// scaler, a blinking image (game time), a sprite-sheet player and a scrolling texture (real time), an outline
// that follows its image's alpha, the one-frame hider of elements that start hidden, and a layout aid of the
// editing tools that removes itself in the running game.

#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Material;
class Outline;
class RectTransform;
class Sprite;
} // namespace engine

namespace Vexa {

/// Sizes itself around its active content, anchored at its top centre.
class CenteredTopAnchoredContentFitter : public engine::Behaviour {
public:
    std::vector<engine::RectTransform*> content;
    float paddingLeftRight = 0.0f;
    float paddingBottom = 0.0f;

    /// Fits now, and again on each of the next multipleFrames frames.
    void Refresh(int multipleFrames);
    static engine::FieldList<CenteredTopAnchoredContentFitter> Fields();

private:
    engine::Routine RefreshOverFrames(int frames);
    engine::RoutineHandle routine;
};

/// Scales its object by the screen's aspect between two aspects, once, then removes itself.
class TransformAspectScaler : public engine::Behaviour {
public:
    float aspectFrom = 1.777778f;
    float aspectTo = 1.333333f;
    float scaleFrom = 1.0f;
    float scaleTo = 0.75f;
    bool destroyAfter = true;

    /// The scale for a screen aspect (width / height).
    float ScaleForAspect(float aspect) const;
    void Awake() override;
    static engine::FieldList<TransformAspectScaler> Fields();
};

/// Keeps its object's anchored height at a fraction of its parent's height: y = min(maxY, fraction x height +
/// offset), UI units, every frame. The menu's 3D ball stands at a fixed fraction of the screen's height whatever
/// the canvas's height in UI units, so the buttons and captions around it follow the same fraction.
class HeightFractionPosition : public engine::Behaviour {
public:
    float fraction = 0.0f;
    /// UI units added to fraction x height.
    float offset = 0.0f;
    /// Highest anchored y, UI units (the authored position of a tall portrait canvas).
    float maxY = 1.0e9f;

    /// The anchored y for a parent of the given height, UI units.
    float YForHeight(float height) const;
    void LateUpdate() override;
    static engine::FieldList<HeightFractionPosition> Fields();
};

/// Flips its image on and off every blinkInterval seconds of game time.
class BlinkImage : public engine::Behaviour {
public:
    float blinkInterval = 0.5f;
    void OnEnable() override;
    void Update() override;
    static engine::FieldList<BlinkImage> Fields();

private:
    engine::Image* image = nullptr;
    float lastBlinkTime = 0.0f;
};

/// Plays sprites on its image at fps frames per second of real time.
class SpritesheetAnimation : public engine::Behaviour {
public:
    float fps = 8.0f;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    int currentSprite = 0;
    float frameDuration = 0.0f;

    void Awake() override;
    void Update() override;
    static engine::FieldList<SpritesheetAnimation> Fields();

private:
    engine::Image* target = nullptr;
    float frameTime = 0.0f;
};

/// Scrolls the main texture of a copy of its image's material.
class OffsetMovingImage : public engine::Behaviour {
public:
    /// Texture offset per second.
    engine::Vector2 speed{1.0f, 1.0f};
    bool useUnscaledTime = true;

    void Start() override;
    void Update() override;
    static engine::FieldList<OffsetMovingImage> Fields();

private:
    std::shared_ptr<engine::Material> material;
    engine::Vector2 offset;
};

/// Keeps an outline's alpha equal to its image's.
class SyncImageOutlineAlpha : public engine::Behaviour {
public:
    engine::Image* image = nullptr;
    engine::Outline* outline = nullptr;

    void Start() override;
    void LateUpdate() override;
    static engine::FieldList<SyncImageOutlineAlpha> Fields();

private:
    bool sync = false;
};

/// On its first frame hides the element on its object instantly (or deactivates the object), then goes.
class WaitOneFrameAndDeactivate : public engine::Behaviour {
public:
    void Update() override;
    static engine::FieldList<WaitOneFrameAndDeactivate> Fields();

private:
    bool done = false;
};

/// A layout aid of the editing tools; in the running game it removes itself at once.
class PixelPerUnitSetter : public engine::Behaviour {
public:
    void Awake() override;
    static engine::FieldList<PixelPerUnitSetter> Fields();
};

} // namespace Vexa

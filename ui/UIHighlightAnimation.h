#pragma once
// Highlight animations: small endless loops that draw the eye to an element (a blinking exclamation mark, a
// pulsing button). The sequence is built when the engine starts the component and stands rewound (paused at its
// very beginning) until Play; Stop rewinds it again and puts the look back at rest. Play before the first frame
// does nothing.

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace Vexa {

class UIButton;

/// Base of the highlight loops.
class UIHighlightAnimation : public engine::Behaviour {
public:
    /// Plays the loop when it exists and is not playing.
    virtual void Play();
    /// Stops the loop: rewinds it to its beginning and resets the look.
    virtual void Stop();
    /// Builds the loop (the engine's start calls it).
    virtual void Init() {}
    /// Puts the look back at rest.
    virtual void Reset() {}

    /// True while the loop plays.
    bool IsPlaying() const { return isPlaying; }

    void Start() override;
    void OnDestroy() override;

    static engine::FieldList<UIHighlightAnimation> Fields();

protected:
    /// Rewinds a freshly built sequence so that it stands still at its beginning.
    void Built(engine::Sequence built);
    bool isPlaying = false;
    engine::Sequence sequence;
};

/// A blinking mark: wait delay once, then alpha 0 and 1 for 0.6 s each, forever.
class UIHExclamation : public UIHighlightAnimation {
public:
    /// The blinking image (the image on the same object when not set).
    engine::Image* image = nullptr;
    /// Wait before the first blink, seconds.
    float delay = 0.0f;

    void Init() override;
    void Reset() override;
    static engine::FieldList<UIHExclamation> Fields();

private:
    void SetAlpha(float alpha);
};

/// A pulsing button: it jumps to scaleTo and eases back, once per 0.8 s.
class UIHButton : public UIHighlightAnimation {
public:
    UIButton* button = nullptr;
    engine::Vector3 scaleTo{1.0f, 1.0f, 1.0f};
    engine::Vector3 initialScale{1.0f, 1.0f, 1.0f};

    void Init() override;
    void Reset() override;
    /// Applies the pulse value (0 at rest, 1 at scaleTo).
    void SetValue(float v);
    static engine::FieldList<UIHButton> Fields();
};

} // namespace Vexa

#pragma once
// Overlay: a full-screen touch catcher with a toolkit button whose target graphic is its visible layer. The
// window stack uses one as the dimming underlay behind the top window; the UI root holds a second one as a pure
// input blocker (an overlay shown without an action swallows every touch).

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

#include <functional>

namespace engine {
class Button;
}

namespace Vexa {

/// A full-screen touch catcher.
class Overlay : public engine::Behaviour {
public:
    /// Colours the visible layer.
    void SetColor(engine::Color color);
    /// Stores the click action (may be empty) and activates the object.
    void Show(std::function<void()> onClick);
    /// Clears the action and deactivates the object.
    void Hide();
    /// The colour of the visible layer.
    engine::Color GetColor() const;
    /// True while the object is active.
    bool IsShown() const;

    void Awake() override;

    static engine::FieldList<Overlay> Fields();

private:
    void Setup();
    void OnButton();

    bool initialized = false;
    engine::Button* button = nullptr;
    std::function<void()> OnClick;
};

} // namespace Vexa

#pragma once
// Developer panels of the test scenes drawn with the developer GUI (engine/gui). A panel component builds its
// elements afresh in each GUI pass (OnGUI) as a plain list of boxes, buttons and labels at pixel rectangles; the
// list is then drawn, and a clicked button runs its action after the whole list was drawn. Tests build the list
// without a GUI, read its texts and "click" its buttons by label.

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GuiSystem;
}

namespace Vexa {

/// One element of a developer panel.
struct DevGuiElement {
    enum class Kind { Box, Button, Label };
    Kind kind = Kind::Label;
    /// Pixels from the top-left corner of the screen, y down.
    engine::Rect rect;
    std::string text;
    /// Pixels.
    float fontSize = 22.0f;
    engine::Color color = engine::Color::White();
    /// 0 left, 1 centre, 2 right.
    int alignment = 0;
    /// A button's action.
    std::function<void()> onClick;
};

/// The elements of one GUI pass.
class DevGuiPanel {
public:
    void Box(engine::Rect rect, std::string text = {}, float fontSize = 22.0f);
    void Button(engine::Rect rect, std::string text, std::function<void()> onClick, float fontSize = 22.0f);
    void Label(engine::Rect rect, std::string text, float fontSize = 22.0f,
               engine::Color color = engine::Color::White(), int alignment = 0);

    const std::vector<DevGuiElement>& Elements() const { return elements; }
    /// The first element whose text is exactly this, or null.
    const DevGuiElement* Find(std::string_view text) const;
    /// The first element whose text starts with this, or null.
    const DevGuiElement* FindPrefix(std::string_view prefix) const;
    /// Runs the action of the first button labelled so; false when there is none.
    bool Click(std::string_view text) const;
    /// Draws every element with engine::Gui (inside a GuiSystem window callback), then runs the clicked actions.
    void Draw() const;

private:
    std::vector<DevGuiElement> elements;
};

/// Base of test-scene components with a developer panel: draws it in every frame of the running developer GUI.
class DevGuiBehaviour : public engine::Behaviour {
public:
    /// Builds this pass's elements.
    virtual void OnGUI(DevGuiPanel& panel) = 0;
    /// Draws further widgets straight with ImGui after the elements (forms with text fields); nothing by default.
    virtual void DrawImGui() {}
    /// The elements OnGUI builds now (tests, and the draw callback).
    DevGuiPanel BuildGui();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Register();
    void Unregister();
    engine::GuiSystem* gui = nullptr;
    int windowId = 0;
};

} // namespace Vexa

/*
 * Collects a panel's elements in a list, draws that list and connects panel components to the
 * running developer GUI. DevGuiBehaviour registers a window callback that builds a fresh panel
 * through OnGUI, draws it and then calls DrawImGui. Registration is checked again in every Update,
 * so it follows a GUI that appears late or is replaced.
 */
#include "devtools/scenes/DevGuiPanel.h"

#include "engine/gui/GuiSystem.h"

namespace Vexa {

void DevGuiPanel::Box(engine::Rect rect, std::string text, float fontSize) {
    // The values are positional and must follow the field order of DevGuiElement; the 1 centres
    // the text.
    elements.push_back({DevGuiElement::Kind::Box, rect, std::move(text), fontSize, engine::Color::White(), 1, {}});
}

void DevGuiPanel::Button(engine::Rect rect, std::string text, std::function<void()> onClick, float fontSize) {
    elements.push_back(
        {DevGuiElement::Kind::Button, rect, std::move(text), fontSize, engine::Color::White(), 1, std::move(onClick)});
}

void DevGuiPanel::Label(engine::Rect rect, std::string text, float fontSize, engine::Color color, int alignment) {
    elements.push_back({DevGuiElement::Kind::Label, rect, std::move(text), fontSize, color, alignment, {}});
}

const DevGuiElement* DevGuiPanel::Find(std::string_view text) const {
    for (const DevGuiElement& element : elements) {
        if (element.text == text) {
            // The pointer refers into the element list, so adding another element or destroying
            // the panel can invalidate it.
            return &element;
        }
    }
    return nullptr;
}

const DevGuiElement* DevGuiPanel::FindPrefix(std::string_view prefix) const {
    for (const DevGuiElement& element : elements) {
        if (element.text.starts_with(prefix)) {
            return &element;
        }
    }
    return nullptr;
}

bool DevGuiPanel::Click(std::string_view text) const {
    for (const DevGuiElement& element : elements) {
        // Boxes and labels with the same text are passed over, so this may pick another element
        // than Find. A button without an action still counts as found.
        if (element.kind == DevGuiElement::Kind::Button && element.text == text) {
            if (element.onClick) {
                element.onClick();
            }
            return true;
        }
    }
    return false;
}

void DevGuiPanel::Draw() const {
    std::vector<const DevGuiElement*> clicked;
    for (const DevGuiElement& element : elements) {
        switch (element.kind) {
        case DevGuiElement::Kind::Box:
            engine::Gui::Box(element.rect, element.text, engine::Color(0, 0, 0, 0.6f), element.fontSize);
            break;
        case DevGuiElement::Kind::Button:
            if (engine::Gui::Button(element.rect, element.text, element.fontSize, element.color)) {
                clicked.push_back(&element);
            }
            break;
        case DevGuiElement::Kind::Label:
            engine::Gui::Label(element.rect, element.text, element.fontSize, element.color, element.alignment);
            break;
        }
    }
    for (const DevGuiElement* element : clicked) {
        if (element->onClick) {
            element->onClick();
        }
    }
}

DevGuiPanel DevGuiBehaviour::BuildGui() {
    DevGuiPanel panel;
    OnGUI(panel);
    return panel;
}

void DevGuiBehaviour::OnEnable() {
    Register();
}

// A derived class that overrides Update must call this one, or a GUI created later never shows its
// panel.
void DevGuiBehaviour::Update() {
    Register(); // the developer GUI may come up after the scene was built
}

void DevGuiBehaviour::OnDisable() {
    Unregister();
}

void DevGuiBehaviour::Register() {
    engine::GuiSystem* current = engine::GuiSystem::Current();
    if (gui == current && windowId != 0) {
        return;
    }
    // Any earlier registration is dropped first, so the component never holds two windows.
    Unregister();
    if (current == nullptr) {
        return;
    }
    gui = current;
    // The callback captures this, so OnDisable has to remove the window before the component goes
    // away.
    windowId = gui->AddWindow([this] {
        BuildGui().Draw();
        DrawImGui();
    });
}

void DevGuiBehaviour::Unregister() {
    // A GUI that has gone away took its callbacks with it.
    if (windowId != 0 && gui != nullptr && gui == engine::GuiSystem::Current()) {
        gui->RemoveWindow(windowId);
    }
    gui = nullptr;
    windowId = 0;
}

} // namespace Vexa

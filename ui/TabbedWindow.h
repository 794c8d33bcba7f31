#pragma once
// A tab bar laid out for three tabs, and its tab buttons. Picking another tab restyles the tabs and raises
// OnTabSelected; picking the selected one does nothing. Owners select tabs with SetSelection (no event).

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Vexa {

class TabButton;

/// The tab bar.
class TabbedWindow : public engine::Behaviour {
public:
    std::vector<TabButton*> tabButtons;
    int currentSelection = 0;
    /// Raised with the index when the player picks another tab.
    engine::Event<int> OnTabSelected;

    void SetSelection(int selection);
    void OnTabButton(int index);

    void Start() override;
    void Update() override;
    static engine::FieldList<TabbedWindow> Fields();
};

/// One tab.
class TabButton : public engine::Behaviour {
public:
    TabbedWindow* tabbedWindow = nullptr;
    int index = -1;
    engine::Button* button = nullptr;
    engine::Image* imageBorder = nullptr;
    engine::Image* imageBg = nullptr;
    engine::Text* label = nullptr;
    engine::Color colorSelectedImageBorder = engine::Color::White();
    engine::Color colorNotSelectedImageBorder = engine::Color::Gray();
    engine::Color colorSelectedImageBg = engine::Color::White();
    engine::Color colorNotSelectedImageBg = engine::Color::Gray();
    engine::Color colorSelectedLabel = engine::Color::White();
    engine::Color colorNotSelectedLabel = engine::Color::Gray();

    void SetSelected(bool selected);
    void OnButton();

    void Start() override;
    static engine::FieldList<TabButton> Fields();
};

} // namespace Vexa

/*
 * Keeps one tab of a row selected and tells listeners when a press changes it. A press travels
 * from the engine button to TabButton::OnButton, then to TabbedWindow::OnTabButton, which restyles
 * the row through SetSelection and raises the event. The tab's own index is what travels, while
 * SetSelection compares positions in tabButtons, so each tab's index must equal its position
 * there.
 */
#include "ui/TabbedWindow.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

void TabbedWindow::Start() {
    // Brings the tabs' look in line with the starting currentSelection without raising the event.
    SetSelection(currentSelection);
}

void TabbedWindow::SetSelection(int selection) {
    // Visits every tab, so the previously selected one is restyled as well. A selection outside
    // the list, such as -1, leaves all tabs unselected and is still stored.
    for (size_t i = 0; i < tabButtons.size(); ++i) {
        if (tabButtons[i] != nullptr) {
            tabButtons[i]->SetSelected(static_cast<int>(i) == selection);
        }
    }
    currentSelection = selection;
}

void TabbedWindow::OnTabButton(int index) {
    if (index == currentSelection) {
        return;
    }
    // Selects before raising the event, so a listener that reads currentSelection sees the new
    // tab.
    SetSelection(index);
    OnTabSelected.Invoke(index);
}

void TabbedWindow::Update() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // Laid out for three tabs whatever the number of buttons.
    const float w = rect->Width();
    for (size_t i = 0; i < tabButtons.size(); ++i) {
        if (tabButtons[i] == nullptr) {
            continue;
        }
        if (auto* tab = tabButtons[i]->GetComponent<engine::RectTransform>()) {
            // At a width of 600 each tab is 200 wide and they sit at 0, 200 and 400. Repeating
            // this each frame lets the tabs follow a change of the bar's width.
            tab->SetSizeDelta({w / 3.0f, 90.0f});
            tab->SetAnchoredPosition({w / 3.0f * static_cast<float>(i), 0.0f});
        }
    }
}

engine::FieldList<TabbedWindow> TabbedWindow::Fields() {
    return engine::FieldList<TabbedWindow>("TabbedWindow")
        .Add("tabButtons", &TabbedWindow::tabButtons)
        .Add("currentSelection", &TabbedWindow::currentSelection);
}

void TabButton::Start() {
    if (button != nullptr) {
        button->onClick.AddListener(this, &TabButton::OnButton);
    }
}

void TabButton::OnButton() {
    if (tabbedWindow != nullptr) {
        tabbedWindow->OnTabButton(index);
    }
}

void TabButton::SetSelected(bool selected) {
    if (button != nullptr) {
        // The selected tab stops taking presses; the others must be switched back on here or they
        // could not be picked again.
        button->SetInteractable(!selected);
    }
    if (selected) {
        // Tabs under one parent end up out of tab order: with tab 1 of three selected, the
        // children become 2, 0, 1. Update therefore places tabs by their position in tabButtons
        // and not by sibling order.
        GetTransform()->SetAsLastSibling();
    } else {
        GetTransform()->SetAsFirstSibling();
    }
    if (imageBg != nullptr) {
        imageBg->SetColor(selected ? colorSelectedImageBg : colorNotSelectedImageBg);
    }
    if (imageBorder != nullptr) {
        imageBorder->SetColor(selected ? colorSelectedImageBorder : colorNotSelectedImageBorder);
    }
    if (label != nullptr) {
        label->SetColor(selected ? colorSelectedLabel : colorNotSelectedLabel);
        // The unselected case has to write 1.0 too, or a tab would stay enlarged after losing the
        // selection.
        const float s = selected ? 1.2f : 1.0f;
        label->GetTransform()->SetLocalScale({s, s, s});
    }
}

engine::FieldList<TabButton> TabButton::Fields() {
    return engine::FieldList<TabButton>("TabButton")
        .Add("tabbedWindow", &TabButton::tabbedWindow)
        .Add("index", &TabButton::index)
        .Add("button", &TabButton::button)
        .Add("imageBorder", &TabButton::imageBorder)
        .Add("imageBg", &TabButton::imageBg)
        .Add("label", &TabButton::label)
        .Add("colorSelectedImageBorder", &TabButton::colorSelectedImageBorder)
        .Add("colorNotSelectedImageBorder", &TabButton::colorNotSelectedImageBorder)
        .Add("colorSelectedImageBg", &TabButton::colorSelectedImageBg)
        .Add("colorNotSelectedImageBg", &TabButton::colorNotSelectedImageBg)
        .Add("colorSelectedLabel", &TabButton::colorSelectedLabel)
        .Add("colorNotSelectedLabel", &TabButton::colorNotSelectedLabel);
}

} // namespace Vexa

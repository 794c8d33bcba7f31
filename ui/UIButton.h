#pragma once
// UIButton: the element around one toolkit button. It owns the click listeners and guarantees that every click
// raises UIPublicEvents::OnUIButtonClicked exactly once, through a permanent action that RemoveAllListeners puts
// back; it lifts a press child (moveTarget) by moveOffset at rest and lowers it while the pointer holds the
// button; and it can size an invisible hot spot that enlarges the touch area. UIButtonToggle swaps two sprites.
//
// Owners bind their handlers with AddListener on enter and unbind them with RemoveListener on exit; adding the
// same member handler twice leaves it registered once.

#include "engine/core/Event.h"
#include "engine/ui/EventData.h"
#include "ui/UIItem.h"

#include <functional>
#include <memory>

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
} // namespace engine

namespace Vexa {

/// A clickable element.
class UIButton : public UIItem, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    /// The clickable control on the same object (found at Init).
    engine::Button* button = nullptr;
    /// An invisible image that enlarges the touch area, or null.
    engine::Image* hotspot = nullptr;
    /// Let RefreshHotspot size and centre the hot spot.
    bool autosizeHotspot = true;
    /// Move moveTarget while pressed.
    bool moveVertical = false;
    /// The child lifted by moveOffset at rest (the button's face or label), or null.
    engine::RectTransform* moveTarget = nullptr;
    /// Rest height of moveTarget above its pressed position, UI units.
    float moveOffset = 5.0f;

    void Init() override;
    /// Lays out the hot spot (editing tools).
    void Refresh() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    /// Sets the toolkit button's interactable flag.
    virtual void SetInteractable(bool state);
    /// Removes every click listener, then puts back the permanent click action.
    virtual void RemoveAllListeners();

    /// Adds a member handler, removing it first so it is never registered twice.
    void AddListener(const engine::Delegate<>& action);
    /// Adds a callable; the token removes it.
    engine::EventToken AddListener(std::function<void()> action);
    /// Removes a member handler.
    void RemoveListener(const engine::Delegate<>& action);
    /// Removes a callable by its token.
    void RemoveListener(engine::EventToken token);
    template <typename T> void AddListener(T* object, void (T::*method)()) {
        AddListener(engine::Delegate<>(object, method));
    }
    template <typename T> void RemoveListener(T* object, void (T::*method)()) {
        RemoveListener(engine::Delegate<>(object, method));
    }

    /// True when the toolkit button exists and its own interactable flag is set.
    bool interactable() const;
    /// Centres the hot spot and sizes it (button width, 2 x button height) when autosizeHotspot.
    void RefreshHotspot();

    static engine::FieldList<UIButton> Fields();

protected:
    /// Raises the click event; the permanent action of every button.
    static void ButtonPermanentAction();
    /// The base press feedback.
    void PressDown();
    /// The base release feedback.
    void PressUp();
};

/// A button showing one of two sprites.
class UIButtonToggle : public UIButton {
public:
    engine::Image* image = nullptr;
    std::shared_ptr<engine::Sprite> spriteOn;
    std::shared_ptr<engine::Sprite> spriteOff;

    /// Shows spriteOn when isOn, else spriteOff.
    void SetToggle(bool isOn);
    static engine::FieldList<UIButtonToggle> Fields();
};

} // namespace Vexa

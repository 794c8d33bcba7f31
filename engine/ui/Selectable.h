#pragma once
// Selectable: base of the controls. It has an interactable flag (also off while a CanvasGroup above is not
// interactable), a state (normal, highlighted under the pointer, pressed, selected, disabled) and a colour
// transition that tints its target graphic by state (or none). A control that is not interactable lets raycasts
// through to what lies below it.

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/serial/FieldList.h"
#include "engine/ui/EventData.h"

#include <vector>

namespace engine {

class Graphic;

/// Tints of the colour transition.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    static FieldList<ColorBlock> Fields() {
        return FieldList<ColorBlock>("ColorBlock")
            .Add("normalColor", &ColorBlock::normalColor)
            .Add("highlightedColor", &ColorBlock::highlightedColor)
            .Add("pressedColor", &ColorBlock::pressedColor)
            .Add("selectedColor", &ColorBlock::selectedColor)
            .Add("disabledColor", &ColorBlock::disabledColor)
            .Add("colorMultiplier", &ColorBlock::colorMultiplier);
    }
};

/// Base of interactive controls.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    /// The control's own flag.
    bool GetInteractable() const { return interactable; }
    virtual void SetInteractable(bool value);
    /// Own flag and every CanvasGroup above interactable.
    bool IsInteractable() const;
    Transition GetTransition() const { return transition; }
    void SetTransition(Transition value);
    /// The graphic tinted by the transition (null: none).
    Graphic* GetTargetGraphic() const { return targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    ColorBlock GetColors() const { return colors; }
    void SetColors(ColorBlock value);
    /// The state the transition shows now.
    State CurrentState() const;
    /// Selects this control in the event system.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Every enabled selectable.
    static const std::vector<Selectable*>& AllSelectables();

    static FieldList<Selectable> Fields();

protected:
    /// Applies the transition for the current state.
    void ApplyState();

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    bool pointerInside = false;
    bool pointerDown = false;
    bool hasSelection = false;

private:
    bool lastInteractable = true;
};

} // namespace engine

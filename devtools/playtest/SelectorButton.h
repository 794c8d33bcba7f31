#pragma once
// One numbered button of a developer selector row (the play-test panel's rows, the developer respawner). It shows
// its id plus a display offset, raises OnButtonSelected(id) when clicked and greys itself out while selected.
// The engine button's click is bound while the component is enabled.

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Vexa {

/// A numbered selector button.
class SelectorButton : public engine::Behaviour {
public:
    /// Tint of a selected button's face.
    static constexpr float SELECTED_GREY = 0.5f;

    engine::Ref<engine::Text> textfield;
    engine::Ref<engine::Button> button;
    /// Added to the id in the label.
    int offsetDisplayValue = 1;
    /// The face; taken from the object when the component wakes.
    engine::Ref<engine::Image> image;
    int id = 0;
    /// Raised with the id on a click.
    engine::Event<int> OnButtonSelected;

    /// A new root UI object with a face, an engine button, a label and a T; the caller parents it to a row.
    template <class T = SelectorButton> static T* Create(const std::string& name) {
        return CreateObject(name)->template AddComponent<T>();
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    /// The label: the id plus the display offset.
    virtual void SetText();
    /// Raises OnButtonSelected(id).
    virtual void Button_OnClick();

    /// Grey face, engine button disabled.
    void Select();
    /// White face, engine button enabled.
    void Deselect();
    void SetId(int value) { id = value; }
    int GetId() const { return id; }

private:
    static engine::GameObject* CreateObject(const std::string& name);
    void OnEngineClick() { Button_OnClick(); }
    bool bound = false;
};

} // namespace Vexa

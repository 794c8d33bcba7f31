#pragma once
// Toggle: an on/off control; a click flips it (a toggle of a group that allows no switch-off stays on), its graphic
// (the check mark) shows while it is on. ToggleGroup keeps at most one of its toggles on.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace engine {

class ToggleGroup;

/// An on/off switch.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Called with the new value when it changes.
    UiEvent<bool> onValueChanged;

    bool GetIsOn() const { return isOn; }
    /// Sets the value; listeners hear of a change.
    void SetIsOn(bool value);
    /// Sets the value without telling the listeners.
    void SetIsOnWithoutNotify(bool value);
    /// Shown while on.
    Graphic* GetGraphic() const { return graphic.Get(); }
    void SetGraphic(Graphic* value);
    ToggleGroup* GetGroup() const { return group.Get(); }
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

    static FieldList<Toggle> Fields();

private:
    void Set(bool value, bool notify);
    void UpdateGraphic();

    bool isOn = true;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
};

/// At most one toggle on.
class ToggleGroup : public Behaviour {
public:
    /// Whether the last toggle on may be switched off.
    bool GetAllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }
    /// Turns the other toggles of the group off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    /// True when a toggle of the group is on.
    bool AnyTogglesOn() const;
    /// The toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;
    /// Turns every toggle off (when switch-off is allowed).
    void SetAllTogglesOff(bool notify = true);

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

    static FieldList<ToggleGroup> Fields();

private:
    bool allowSwitchOff = false;
    std::vector<Ref<Toggle>> toggles;
};

} // namespace engine

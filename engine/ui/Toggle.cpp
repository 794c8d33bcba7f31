/*
 * Switches an on/off value and keeps grouped toggles exclusive. Clicks and both setters funnel
 * into Toggle::Set, which may refuse the change, stores it, has the group switch the others off,
 * then updates the graphic and tells listeners. Toggles register with their group while enabled,
 * and the group's queries see just those registered.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/serial/FieldList.h"

#include <algorithm>

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group.Get()) {
        g->RegisterToggle(*this);
    }
    // Brings the graphic in line with isOn, which Fields binds directly, so Set may not have run
    // for the current value.
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group.Get()) {
        g->UnregisterToggle(*this);
    }
    Selectable::OnDisable();
}

void Toggle::SetGraphic(Graphic* value) {
    graphic = Ref<Graphic>(value);
    UpdateGraphic();
}

// Leaves the old group first. An inactive toggle just stores the reference and registers in
// OnEnable; one that joins while on wins, and the others go off.
void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* old = group.Get()) {
        old->UnregisterToggle(*this);
    }
    group = Ref<ToggleGroup>(value);
    if (value != nullptr && IsActiveAndEnabled()) {
        value->RegisterToggle(*this);
        if (isOn) {
            value->NotifyToggleOn(*this);
        }
    }
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) {
        return;
    }
    ToggleGroup* g = group.Get();
    if (!value && g != nullptr && !g->GetAllowSwitchOff() && IsActiveAndEnabled()) {
        // The last toggle on of a group that allows no switch-off stays on.
        const auto on = g->ActiveToggles();
        if (on.size() == 1 && on[0] == this) {
            return;
        }
    }
    // Stored before the group is told, so a nested call with the same value returns at the top.
    // The others are off before this toggle's own listeners run.
    isOn = value;
    if (value && g != nullptr && IsActiveAndEnabled()) {
        g->NotifyToggleOn(*this, notify);
    }
    UpdateGraphic();
    if (notify) {
        onValueChanged.Invoke(isOn);
    }
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.Get()) {
        g->SetEnabled(isOn);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!isOn);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::none_of(toggles.begin(), toggles.end(), [&](const Ref<Toggle>& t) { return t.Get() == &toggle; })) {
        toggles.emplace_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Also drops references whose toggle is gone.
    std::erase_if(toggles, [&](const Ref<Toggle>& t) { return t.Get() == &toggle || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Walks a copy, since listeners called through SetIsOn may register or unregister toggles and
    // so change the list.
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles)) {
        if (Toggle* other = t.Get(); other != nullptr && other != &toggle && other->GetIsOn()) {
            const bool allow = allowSwitchOff;
            allowSwitchOff = true; // the one being switched on keeps the group non-empty
            notify ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
            allowSwitchOff = allow;
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& t : toggles) {
        if (Toggle* toggle = t.Get(); toggle != nullptr && toggle->GetIsOn()) {
            on.push_back(toggle);
        }
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = allowSwitchOff;
    // Lifted for the loop, as Set would otherwise refuse to switch off the last one; the old
    // setting is put back after.
    allowSwitchOff = true;
    for (Toggle* t : ActiveToggles()) {
        notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = allow;
}

FieldList<Toggle> Toggle::Fields() {
    return FieldList<Toggle>("Toggle")
        .Base<Selectable>()
        .Add("isOn", &Toggle::isOn)
        .Add("graphic", &Toggle::graphic)
        .Add("group", &Toggle::group);
}

FieldList<ToggleGroup> ToggleGroup::Fields() {
    return FieldList<ToggleGroup>("ToggleGroup").Add("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

} // namespace engine

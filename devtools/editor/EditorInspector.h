#pragma once
// The inspector's view of a component: its stored fields from the component's registered field list, in
// declared order, each with the address of its value. The editor's panels draw a widget per field kind over these
// addresses; tests and scripted edits set a field from JSON text through the same field list.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Component;
struct FieldDesc;
struct Quaternion;
} // namespace engine

namespace Vexa {

/// One stored field of an inspected component.
struct InspectorField {
    const engine::FieldDesc* desc = nullptr;
    void* value = nullptr; ///< Inside the component.
};

/// The stored fields of the component's registered type, in declared order; empty for unregistered types.
std::vector<InspectorField> InspectorFields(engine::Component& component);

/// The field's value as JSON text; empty when the component has no such field.
std::string InspectorFieldJson(engine::Component& component, std::string_view name);

/// Reads JSON text into the named field; false (the field unchanged) when there is no such field, it is
/// read-only, or the text does not fit the field's type.
bool SetInspectorField(engine::Component& component, std::string_view name, std::string_view jsonText);

/// A rotation's Euler angles as the inspector shows them (three decimals), each in [0, 360): an angle a hair
/// under 360 (a zero turn carried through float arithmetic) shows as 0, not as 360.000.
engine::Vector3 InspectorEulerAngles(const engine::Quaternion& rotation);

} // namespace Vexa

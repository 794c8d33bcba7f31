/*
 * Exposes a component's stored values as pairs of descriptor and address, and reads or writes one
 * of them as JSON text. The lookups by name build the whole list through InspectorFields and then
 * search it, so nothing is cached between calls. The addresses point into the component itself and
 * hold only while it lives.
 */
#include "devtools/editor/EditorInspector.h"

#include "engine/math/Quaternion.h"

#include "engine/scene/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Serial.h"

namespace Vexa {

std::vector<InspectorField> InspectorFields(engine::Component& component) {
    std::vector<InspectorField> fields;
    const engine::ComponentType* type = engine::ComponentRegistry::Of(component);
    if (!type || !type->fields || !type->record) {
        return fields;
    }
    engine::Serial::VisitFields(*type->fields, type->record(&component),
                                [&](const engine::FieldDesc& field, void* value) {
                                    fields.push_back({&field, value});
                                });
    return fields;
}

namespace {
// The result points into the given vector, so callers keep that vector in a local while they use
// it. With duplicate names the first declared wins.
const InspectorField* Find(const std::vector<InspectorField>& fields, std::string_view name) {
    for (const InspectorField& field : fields) {
        if (field.desc->name == name) {
            return &field;
        }
    }
    return nullptr;
}
} // namespace

std::string InspectorFieldJson(engine::Component& component, std::string_view name) {
    const std::vector<InspectorField> fields = InspectorFields(component);
    const InspectorField* field = Find(fields, name);
    return field ? engine::Serial::Write(*field->desc->type, field->value, engine::JsonStyle::Compact) : std::string();
}

bool SetInspectorField(engine::Component& component, std::string_view name, std::string_view jsonText) {
    const std::vector<InspectorField> fields = InspectorFields(component);
    const InspectorField* field = Find(fields, name);
    if (!field || !field->desc->editable) {
        return false;
    }
    // Read into a scratch copy first so that a text that does not fit leaves the field as it was.
    const std::string before = engine::Serial::Write(*field->desc->type, field->value, engine::JsonStyle::Compact);
    // This read stores straight into the component, so on failure the JSON taken above is read
    // back over whatever was already stored.
    if (!engine::Serial::Read(jsonText, *field->desc->type, field->value)) {
        (void)engine::Serial::Read(before, *field->desc->type, field->value);
        return false;
    }
    return true;
}

engine::Vector3 InspectorEulerAngles(const engine::Quaternion& rotation) {
    // Shown with three decimals: anything that would round to 360.000 is a whole turn.
    constexpr float LAST_SHOWN = 360.0f - 0.0005f;
    // 359.9997 is above the limit of 359.9995 and becomes 0, while 359.999 stays as it is.
    const auto fold = [](float a) { return a >= LAST_SHOWN ? 0.0f : a; };
    const engine::Vector3 e = rotation.EulerAngles();
    return {fold(e.x), fold(e.y), fold(e.z)};
}

} // namespace Vexa

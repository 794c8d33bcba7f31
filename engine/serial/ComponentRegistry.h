#pragma once
// The component types templates may name: each registered type has a stored name, a factory that adds it to an
// object and its field list. Templates, instantiation and the inspector look types up here; a template naming an
// unregistered type fails to load with a log line.
//
//     // once at start-up, or at namespace scope in the component's .cpp:
//     engine::ComponentRegistry::Register<Vexa::Collectable>();          // stored as "Collectable"
//     VEXA_REGISTER_COMPONENT(Vexa::Collectable);
//
// The macro registers during static initialisation of the file it is in; a file of a static library that
// nothing else references is not linked, so code whose components appear only in templates registers them
// explicitly. A component type without a static Fields() is registered with no stored fields.

#include "engine/scene/GameObject.h"
#include "engine/serial/FieldList.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

/// One registered component type.
struct ComponentType {
    /// Stored name ("Collectable").
    std::string name;
    std::type_index type = typeid(void);
    /// Its stored fields (empty for types without a field list).
    const RecordDesc* fields = nullptr;
    /// Adds a new component of this type to the object.
    std::function<Component*(GameObject&)> add;
    /// The address the field list works on, for a component of this type.
    void* (*record)(Component*) = nullptr;
};

/// Process-wide table of component types by stored name and by C++ type.
class ComponentRegistry {
public:
    /// Registers T under the name (default: its class name without namespaces). Registering the same type again
    /// under the same name does nothing; another type under a taken name throws std::logic_error.
    template <class T> static void Register(std::string name = {}) {
        static_assert(std::is_base_of_v<Component, T>, "ComponentRegistry::Register needs a Component type");
        ComponentType entry;
        entry.name = name.empty() ? serialdetail::DemangledName(typeid(T)) : std::move(name);
        entry.type = typeid(T);
        if constexpr (SerialRecord<T>) {
            entry.fields = &RecordOf<T>();
        } else {
            entry.fields = &EmptyRecord();
        }
        entry.add = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
        entry.record = [](Component* component) -> void* { return static_cast<T*>(component); };
        Add(std::move(entry));
    }

    /// The type stored under the name, or null.
    static const ComponentType* Find(std::string_view name);
    /// The registered entry of the C++ type, or null.
    static const ComponentType* Find(const std::type_info& type);
    /// The registered entry of a component's dynamic type, or null.
    static const ComponentType* Of(const Component& component);
    /// Every registered type, in registration order.
    static std::vector<const ComponentType*> All();

private:
    static void Add(ComponentType entry);
    static const RecordDesc& EmptyRecord();
};

} // namespace engine

#define VEXA_REGISTER_COMPONENT_JOIN2(a, b) a##b
#define VEXA_REGISTER_COMPONENT_JOIN(a, b) VEXA_REGISTER_COMPONENT_JOIN2(a, b)

/// Registers a component type during static initialisation (see the caveat at the top of this file).
#define VEXA_REGISTER_COMPONENT(Type)                                                                                  \
    static const bool VEXA_REGISTER_COMPONENT_JOIN(vexaRegistered, __LINE__) = [] {                                    \
        ::engine::ComponentRegistry::Register<Type>();                                                                 \
        return true;                                                                                                   \
    }()

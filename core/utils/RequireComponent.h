#pragma once
// Declarations that a component type needs other components on its object, and the look-ups Utils::Requires,
// Utils::CanDestroy and Utils::DestroyAllComponents make over them. A declaration lists required types in
// order; the first one is what counts, and it is met by that type or any type derived from it.
//
//     DromelX::RequireComponent::Declare<Trampoline, engine::Collider>();   // once, at start-up

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace DromelX {

/// A component type as a run-time value: its identity and a test that a component is of it (or derived).
struct ComponentType {
    std::type_index type = typeid(void);
    /// True when the component is of this type or of a type derived from it.
    std::function<bool(const engine::Component&)> matches;

    /// The value of T.
    template <typename T> static ComponentType Of() {
        static_assert(std::is_base_of_v<engine::Component, T>, "ComponentType needs a Component type");
        return ComponentType{typeid(T),
                             [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }};
    }
};

/// Process-wide table of required-component declarations by declaring type.
class RequireComponent {
public:
    /// Declares that Owner needs Required... on its object (the first required type is the one that counts).
    template <typename Owner, typename... Required> static void Declare() {
        static_assert(sizeof...(Required) > 0, "a declaration names at least one required type");
        Add(typeid(Owner), {ComponentType::Of<Required>()...});
    }
    /// The declarations of a type, in declaration order (empty when it declares none).
    static const std::vector<std::vector<ComponentType>>& DeclarationsOf(std::type_index owner);
    /// Forgets every declaration (tests).
    static void Clear();

private:
    static void Add(std::type_index owner, std::vector<ComponentType> required);
};

} // namespace DromelX

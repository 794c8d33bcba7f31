/*
 * Stores the required types of each declaring component type in one map: the Declare template
 * feeds Add, and Utils::Requires reads the lists back.
 */
#include "core/utils/RequireComponent.h"

#include <unordered_map>

namespace DromelX {

namespace {
std::unordered_map<std::type_index, std::vector<std::vector<ComponentType>>>& Table() {
    static std::unordered_map<std::type_index, std::vector<std::vector<ComponentType>>> table;
    return table;
}
} // namespace

const std::vector<std::vector<ComponentType>>& RequireComponent::DeclarationsOf(std::type_index owner) {
    // A shared empty list gives undeclared types something to refer to, without adding an entry
    // for them.
    static const std::vector<std::vector<ComponentType>> none;
    auto it = Table().find(owner);
    return it == Table().end() ? none : it->second;
}

void RequireComponent::Clear() {
    Table().clear();
}

void RequireComponent::Add(std::type_index owner, std::vector<ComponentType> required) {
    Table()[owner].push_back(std::move(required));
}

} // namespace DromelX

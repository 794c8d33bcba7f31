/*
 * Numbers dynamic types densely from 0 in order of first request.
 */
#include "engine/scene/ComponentCast.h"

#include <typeindex>
#include <unordered_map>

namespace engine::detail {

int ComponentTypeIndex(const std::type_info& dynamicType) {
    static std::unordered_map<std::type_index, int> indices;
    // The size is read before the insertion: the third new type gets 2.
    auto [it, added] = indices.try_emplace(std::type_index(dynamicType), static_cast<int>(indices.size()));
    return it->second;
}

} // namespace engine::detail

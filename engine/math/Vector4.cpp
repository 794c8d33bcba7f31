/*
 * Gives bounds-checked component access and a capped step toward a target; the rest of the vector
 * is inline in the header.
 */
#include "engine/math/Vector4.h"

#include <stdexcept>

namespace engine {

float& Vector4::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    case 3:
        return w;
    default:
        throw std::logic_error("Vector4 index out of range");
    }
}

float Vector4::operator[](int index) const {
    return const_cast<Vector4&>(*this)[index];
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 delta = target - current;
    const float sqrDistance = delta.SqrMagnitude();
    // Equal points return here, before the division below. The sign test matters because -5
    // squared would count as reaching a target 5 away; a negative delta moves directly away
    // instead.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

} // namespace engine

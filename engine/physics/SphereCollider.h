#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere; scaled by the largest absolute axis of the object's scale.
class SphereCollider : public Collider {
public:
    SphereCollider();
    /// Radius before scaling, metres (> 0; default 0.5).
    float GetRadius() const { return radius; }
    void SetRadius(float metres);

    static FieldList<SphereCollider> Fields();

private:
    std::string CheckSize();

    float radius = 0.5f;
};

} // namespace engine

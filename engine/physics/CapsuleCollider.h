#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along one local axis: a cylinder with hemispherical caps.
class CapsuleCollider : public Collider {
public:
    /// Local axis of the capsule: 0 = x, 1 = y (default), 2 = z.
    enum Direction { X_AXIS = 0, Y_AXIS = 1, Z_AXIS = 2 };

    CapsuleCollider();
    /// Radius before scaling, metres (> 0; default 0.5).
    float GetRadius() const { return radius; }
    void SetRadius(float metres);
    /// Total height including both caps before scaling, metres (default 2; never less than two radii).
    float GetHeight() const { return height; }
    void SetHeight(float metres);
    /// The local axis the capsule runs along.
    int GetDirection() const { return direction; }
    void SetDirection(int axis);

    static FieldList<CapsuleCollider> Fields();

private:
    std::string CheckSize();

    float radius = 0.5f;
    float height = 2.0f;
    int direction = Y_AXIS;
};

} // namespace engine

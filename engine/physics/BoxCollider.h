#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// An oriented box.
class BoxCollider : public Collider {
public:
    BoxCollider();
    /// Full edge lengths before scaling, metres (each > 0; default 1, 1, 1).
    Vector3 GetSize() const { return size; }
    void SetSize(Vector3 metres);

    static FieldList<BoxCollider> Fields();

private:
    std::string CheckSize();

    Vector3 size{1.0f, 1.0f, 1.0f};
};

} // namespace engine

#pragma once
// Helpers over a transform's children.

namespace engine {
class Transform;
}

namespace DromelX {

/// Static helpers over children.
class TransformUtils {
public:
    /// Destroys every child object at the end of the frame.
    static void DestroyChildren(engine::Transform& transform);
    /// Destroys the children now, first child first.
    static void DestroyImmediateChildren(engine::Transform& transform);
};

} // namespace DromelX

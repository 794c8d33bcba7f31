/*
 * Removes the child objects of a transform, either deferred or at once.
 */
#include "core/utils/TransformUtils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace DromelX {

void TransformUtils::DestroyChildren(engine::Transform& transform) {
    // Counting up works because deferred destruction leaves the child list unchanged during the
    // loop.
    for (int i = 0; i < transform.ChildCount(); ++i) {
        engine::Object::Destroy(transform.GetChild(i)->GetGameObject());
    }
}

void TransformUtils::DestroyImmediateChildren(engine::Transform& transform) {
    // Each destroyed child leaves the list, so the next one is again at index 0.
    while (transform.ChildCount() > 0) {
        const int before = transform.ChildCount();
        engine::Object::DestroyImmediate(transform.GetChild(0)->GetGameObject());
        if (transform.ChildCount() == before) {
            break; // a child that refuses destruction would otherwise loop forever
        }
    }
}

} // namespace DromelX

#pragma once
// CanvasGroup: alpha, interactable and raycast blocking for a whole subtree. Values multiply (alpha) or combine
// (interactable, blocksRaycasts: any false wins) down the tree, up to a group with ignoreParentGroups.

#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

namespace engine {

/// Group settings inherited by every UI element below.
class CanvasGroup : public Behaviour {
public:
    /// Opacity multiplier of the subtree, 0..1.
    float GetAlpha() const { return alpha; }
    void SetAlpha(float value);
    /// When false, no control below reacts.
    bool GetInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// When false, raycasts pass through the subtree's graphics.
    bool GetBlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    /// Starts a fresh chain here, ignoring groups above.
    bool GetIgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

    /// Combined alpha of the groups at and above the object.
    static float AlphaOf(const GameObject* object);
    /// Combined interactable flag at and above the object.
    static bool InteractableAt(const GameObject* object);
    /// Combined raycast blocking at and above the object.
    static bool BlocksRaycastsAt(const GameObject* object);

    static FieldList<CanvasGroup> Fields();

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace engine

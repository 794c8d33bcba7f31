#pragma once
// One process-wide listener for changes of the scene's structure: an object's activity, parent, children, sibling
// order, components or behaviours' enabled state. The scene calls NotifyHierarchyChanged with the object that
// changed (for a removed child, its parent); the UI installs the listener to queue layouts. Kept out of
// GameObject.h so that the hook costs the users of objects nothing.

namespace engine {

class GameObject;

/// Called with the object whose structure changed.
using HierarchyListener = void (*)(GameObject& object);
/// Installs the listener, replacing any earlier one; null for none.
void SetHierarchyListener(HierarchyListener listener);
/// Tells the listener, if any, that the object changed.
void NotifyHierarchyChanged(GameObject& object);

} // namespace engine

#pragma once
// LayoutRebuilder: runs the layout of a subtree. Layout elements gather their sizes bottom-up and layout
// controllers set rects top-down, widths first, then heights. Layout runs only where something changed: a change
// of a rect, a text, a sprite, a layout setting, or of the hierarchy (activity, parents, sibling order,
// components, enabled state) marks its object, and once a frame the UI system lays out the subtree of each mark's
// layout root (the mark's object, or the topmost of the layout groups directly above it that size it). A still
// screen costs nothing. Game code calls ForceRebuildLayoutImmediate when it needs sizes right after changing
// content.

#include <cstdint>

namespace engine {

class GameObject;
class RectTransform;

/// Immediate and marked layout.
class LayoutRebuilder {
public:
    /// Lays out the rect's subtree now (active objects only).
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    /// Queues the layout a change of the object may alter; laid out by the next RebuildMarked.
    static void MarkLayoutForRebuild(GameObject* object);
    /// Queues every canvas for a full layout.
    static void MarkAllForRebuild();
    /// Lays out what was marked since the last call, in objects that are active and under an enabled canvas.
    static void RebuildMarked();
    /// Has the scene report hierarchy changes as marks (idempotent; every RectTransform calls it).
    static void ListenToHierarchy();
    /// Grows with every change of UI geometry or hierarchy (the event system compares it to skip raycasts).
    static uint64_t ChangeCount();
};

} // namespace engine

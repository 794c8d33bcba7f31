#pragma once
// LayoutRebuilder: runs the layout of a subtree at once. Layout elements gather their sizes bottom-up and layout
// controllers set rects top-down, widths first, then heights. The UI system rebuilds every canvas this way each
// frame; game code calls ForceRebuildLayoutImmediate when it needs sizes right after changing content.

namespace engine {

class RectTransform;

/// Immediate layout.
class LayoutRebuilder {
public:
    /// Lays out the rect's subtree now (active objects only).
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

} // namespace engine

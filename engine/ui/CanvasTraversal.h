#pragma once
// Internal to engine/ui: the draw list of one sorting canvas, in draw order (depth first in sibling order), with
// what each graphic inherits from above: canvas-group alpha and raycast blocking, rect clips (RectMask2D) and
// stencil masks (Mask). The renderer draws from it and the event system raycasts against it.

#include "engine/math/Rect.h"

#include <vector>

namespace engine {

class Canvas;
class Graphic;
class GameObject;
class RectTransform;

/// One step of a canvas's draw list.
struct DrawEntry {
    enum class Kind { Graphic, MaskPush, MaskPop };
    Kind kind = Kind::Graphic;
    Graphic* graphic = nullptr;
    float alpha = 1.0f;         ///< Canvas-group alpha.
    bool blocksRaycasts = true; ///< Canvas groups above let raycasts hit.
    bool drawn = true;          ///< False for a mask graphic that is not shown.
    int maskLevel = 0;          ///< Stencil masks open above (the mask itself counts for MaskPush/MaskPop).
    bool clipped = false;       ///< A RectMask2D is above.
    Rect clipRect;              ///< Intersection of those rects in the sorting canvas's space.
    std::vector<const RectTransform*> clippers; ///< Rects the point must be inside (masks and rect masks above).
};

/// Builds draw lists.
namespace CanvasTraversal {
/// The canvases that own a draw list (roots and nested ones with their own sorting), in draw order.
std::vector<Canvas*> SortingCanvases();
/// The draw list of a sorting canvas.
std::vector<DrawEntry> Build(Canvas& canvas);
} // namespace CanvasTraversal

} // namespace engine

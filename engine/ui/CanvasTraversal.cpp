/*
 * Turns canvases into ordered draw lists. SortingCanvases picks the canvases that sort for
 * themselves and orders them back to front; Build then walks one of them depth first, emitting an
 * entry per visible graphic and a push and pop pair around each mask. Opacity, raycast blocking
 * and clipping are inherited on the way down, and each entry carries its own copy, so it can be
 * used without the hierarchy walk.
 */
#include "engine/ui/CanvasTraversal.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {

namespace {

const std::vector<CanvasGroup*> NO_GROUPS;

// Passed by value through the recursion, so what an object changes reaches its descendants but not
// its siblings.
struct State {
    float alpha = 1.0f;
    bool blocks = true;
    int maskLevel = 0;
    bool clipped = false;
    Rect clip;
    std::vector<const RectTransform*> clippers;
};

// Box around the four corners in the canvas's local space. A rotated rect grows to its bounds: a
// 10x10 square turned 45 degrees gives about 14.1x14.1.
Rect CanvasSpaceRect(const RectTransform& rt, const Transform& canvasRoot) {
    const auto corners = rt.GetWorldCorners();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& w : corners) {
        const Vector3 p = canvasRoot.InverseTransformPoint(w);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

void Visit(GameObject* object, const Canvas& canvas, State state, std::vector<DrawEntry>& out, bool isRoot) {
    if (!object->ActiveInHierarchy()) {
        return;
    }
    // The starting canvas is exempt, since it may override sorting itself and would otherwise
    // yield an empty list.
    if (!isRoot) {
        if (Canvas* nested = object->GetComponent<Canvas>();
            nested != nullptr && nested->IsEnabled() && nested->GetOverrideSorting()) {
            return; // drawn with its own sorting order
        }
    }
    // Lists of components only where there is something to list: most objects hold no group and one graphic.
    const std::vector<CanvasGroup*> groups =
        object->GetComponent<CanvasGroup>() != nullptr ? object->GetComponents<CanvasGroup>() : NO_GROUPS;
    for (CanvasGroup* group : groups) {
        if (!group->IsEnabled()) {
            continue;
        }
        // Groups apply top down here, so ignoring the parents means replacing the inherited
        // values: with 0.5 inherited, a group of 0.8 gives 0.4, or 0.8 when it ignores them.
        if (group->GetIgnoreParentGroups()) {
            state.alpha = group->GetAlpha();
            state.blocks = group->GetBlocksRaycasts();
        } else {
            state.alpha *= group->GetAlpha();
            state.blocks = state.blocks && group->GetBlocksRaycasts();
        }
    }
    Graphic* graphic = object->GetComponent<Graphic>();
    // A disabled first graphic must not hide an enabled one on the same object.
    if (graphic != nullptr && !graphic->IsEnabled()) {
        graphic = nullptr;
        for (Graphic* g : object->GetComponents<Graphic>()) {
            if (g->IsEnabled()) {
                graphic = g;
                break;
            }
        }
    }
    Mask* mask = object->GetComponent<Mask>();
    // A mask takes its shape from the graphic, so without an enabled one it neither masks nor
    // emits entries.
    const bool masking = mask != nullptr && mask->IsEnabled() && graphic != nullptr;
    // Captures by reference, so an entry reflects the state at the moment of the call; the order
    // of state changes around each call matters.
    auto entry = [&](DrawEntry::Kind kind) {
        DrawEntry e;
        e.kind = kind;
        e.graphic = graphic;
        e.alpha = state.alpha;
        e.blocksRaycasts = state.blocks;
        e.maskLevel = state.maskLevel;
        e.clipped = state.clipped;
        e.clipRect = state.clip;
        e.clippers = state.clippers;
        return e;
    };
    if (masking) {
        // Raised before the push entry is built, so an outermost mask and its content carry level
        // 1 and a mask inside it level 2.
        ++state.maskLevel;
        DrawEntry e = entry(DrawEntry::Kind::MaskPush);
        e.drawn = mask->GetShowMaskGraphic();
        out.push_back(std::move(e));
        // Added after the push entry, so the mask's own graphic is not clipped by itself.
        if (const RectTransform* rt = graphic->GetRectTransform()) {
            state.clippers.push_back(rt);
        }
    } else if (graphic != nullptr) {
        out.push_back(entry(DrawEntry::Kind::Graphic));
    }
    // Comes after this object's graphic was emitted, so the rect clips only the children.
    if (RectMask2D* rectMask = object->GetComponent<RectMask2D>(); rectMask != nullptr && rectMask->IsEnabled()) {
        if (const RectTransform* rt = RectTransform::Of(object)) {
            const Rect r = CanvasSpaceRect(*rt, *canvas.GetTransform());
            if (state.clipped) {
                const float x0 = std::max(r.XMin(), state.clip.XMin()), y0 = std::max(r.YMin(), state.clip.YMin());
                const float x1 = std::min(r.XMax(), state.clip.XMax()), y1 = std::min(r.YMax(), state.clip.YMax());
                // Rects that do not overlap collapse to zero size instead of inverting: 150..200
                // within 0..100 gives x0 150 and x1 100, stored as 150..150.
                state.clip = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
            } else {
                state.clip = r;
            }
            state.clipped = true;
            state.clippers.push_back(rt);
        }
    }
    for (GameObject* child : object->Children()) {
        Visit(child, canvas, state, out, false);
    }
    // Closes the mask only after the whole subtree has been listed, which keeps pushes and pops
    // nested.
    if (masking) {
        DrawEntry e = entry(DrawEntry::Kind::MaskPop);
        e.maskLevel = state.maskLevel;
        e.clippers.pop_back();
        out.push_back(std::move(e));
    }
}

} // namespace

std::vector<Canvas*> CanvasTraversal::SortingCanvases() {
    std::vector<Canvas*> result;
    for (Canvas* c : Canvas::All()) {
        if (c->GetGameObject() == nullptr || !c->IsActiveAndEnabled()) {
            continue;
        }
        if (c->IsRootCanvas() || c->GetOverrideSorting()) {
            result.push_back(c);
        }
    }
    // Within one sorting order, canvases in the world come first, the farthest from their camera first, so that a
    // label in front covers the one behind it whole instead of mixing with it; the rest keep their creation order.
    const auto depth = [](const Canvas* c) -> std::optional<float> {
        if (c->GetRootCanvas()->GetRenderMode() != RenderMode::WorldSpace) {
            return std::nullopt;
        }
        const Camera* camera = c->RenderCamera();
        return camera != nullptr
                   ? (c->GetTransform()->GetPosition() - camera->GetTransform()->GetPosition()).Magnitude()
                   : 0.0f;
    };
    // Distances are computed once per canvas, so every comparison in the sort sees the same key.
    std::vector<std::pair<Canvas*, std::optional<float>>> keyed;
    keyed.reserve(result.size());
    for (Canvas* c : result) {
        keyed.emplace_back(c, depth(c));
    }
    // World canvases at distances 10 and 4 and a screen canvas, all at order 0, come out as 10, 4,
    // screen; anything at order 1 follows. A canvas's own order is enough, as each one here sorts
    // for itself.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first->GetSortingOrder() != b.first->GetSortingOrder()) {
            return a.first->GetSortingOrder() < b.first->GetSortingOrder();
        }
        if (a.second.has_value() != b.second.has_value()) {
            return a.second.has_value(); // the world before the screen
        }
        if (a.second && *a.second != *b.second) {
            return *a.second > *b.second;
        }
        return a.first->Serial() < b.first->Serial();
    });
    for (size_t i = 0; i < keyed.size(); ++i) {
        result[i] = keyed[i].first;
    }
    return result;
}

std::vector<DrawEntry> CanvasTraversal::Build(Canvas& canvas) {
    std::vector<DrawEntry> out;
    // Groups above a nested sorting canvas still apply to it.
    State state;
    // Starts at the parent because Visit applies the canvas's own groups; including them here
    // would turn an alpha of 0.5 into 0.25. Masks and clips from above are not carried over.
    if (GameObject* parent = canvas.GetGameObject()->GetParent()) {
        state.alpha = CanvasGroup::AlphaOf(parent);
        state.blocks = CanvasGroup::BlocksRaycastsAt(parent);
    }
    Visit(canvas.GetGameObject(), canvas, state, out, true);
    return out;
}

} // namespace engine

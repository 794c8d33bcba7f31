/*
 * Caches each graphic's mesh and rebuilds it on demand. Setters raise dirtyVersion; GetMesh
 * compares it with builtVersion, along with the rect and MeshOutOfDate, and on a difference runs
 * OnPopulateMesh and then the mesh modifiers on the same object.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"

namespace engine {

void Graphic::SetColor(Color value) {
    if (!(value == color)) {
        color = value;
        SetVerticesDirty();
    }
}

void Graphic::SetMaterial(std::shared_ptr<Material> value) {
    material = std::move(value);
    SetMaterialDirty();
}

void Graphic::SetTintColor(Color value) {
    if (!(value == tint)) {
        tint = value;
        SetVerticesDirty();
    }
}

void Graphic::SetLayoutDirty() {
    ++dirtyVersion;
    LayoutRebuilder::MarkLayoutForRebuild(GetGameObject());
}

RectTransform* Graphic::GetRectTransform() const {
    // Only a found transform is cached, so one added later is still picked up.
    if (rectTransform == nullptr && GetGameObject() != nullptr) {
        rectTransform = GetGameObject()->GetComponent<RectTransform>();
    }
    return rectTransform;
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::Nearest(GetGameObject());
}

Color32 Graphic::VertexColor() const {
    // The tint is baked into the vertices, which is why SetTintColor has to dirty the mesh.
    return Color32(color * tint);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform* rt = GetRectTransform();
    if (rt == nullptr) {
        return;
    }
    const Rect r = rt->GetRect();
    const Color32 c = VertexColor();
    vh.AddVert({r.x, r.y, 0.0f}, c, {0.0f, 0.0f});
    vh.AddVert({r.x, r.y + r.height, 0.0f}, c, {0.0f, 1.0f});
    vh.AddVert({r.x + r.width, r.y + r.height, 0.0f}, c, {1.0f, 1.0f});
    vh.AddVert({r.x + r.width, r.y, 0.0f}, c, {1.0f, 0.0f});
    // Indices 0 to 3 assume the helper was empty on entry; GetMesh clears it first.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

const VertexHelper& Graphic::GetMesh() {
    const RectTransform* rt = GetRectTransform();
    const Rect r = rt ? rt->GetRect() : Rect();
    if (builtVersion == dirtyVersion && r == builtRect && !MeshOutOfDate()) {
        return mesh;
    }
    // Recorded before building, so a change signalled during the build leaves the versions unequal
    // and the next call rebuilds.
    builtVersion = dirtyVersion;
    builtRect = r;
    mesh.Clear();
    OnPopulateMesh(mesh);
    // Modifiers run in component order, each receiving the previous one's output, so reordering
    // components can change the result.
    for (int i = 0; i < GetGameObject()->ComponentCount(); ++i) {
        Component* c = GetGameObject()->GetComponentAt(i);
        auto* modifier = dynamic_cast<IMeshModifier*>(c);
        if (modifier == nullptr) {
            continue;
        }
        // Modifiers that are not Behaviours have no enabled state and are always applied.
        if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && !b->IsEnabled()) {
            continue;
        }
        modifier->ModifyMesh(mesh);
    }
    return mesh;
}

void BaseMeshEffect::MarkGraphicDirty() {
    if (GetGameObject() != nullptr) {
        for (Graphic* g : GetGameObject()->GetComponents<Graphic>()) {
            g->SetVerticesDirty();
        }
    }
}

FieldList<Graphic> Graphic::Fields() {
    return FieldList<Graphic>("Graphic").Add("color", &Graphic::color).Add("raycastTarget", &Graphic::raycastTarget);
}

} // namespace engine

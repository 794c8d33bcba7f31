#pragma once
// Graphic: base of everything a canvas draws (Image, RawImage, Text). A graphic builds its mesh in its own rect
// space when something it depends on changed (its properties, its rect, a mesh modifier on its object), and the
// canvas's renderer batches the meshes of consecutive graphics that share texture, material and clipping.
// The drawn colour is colour x tint (the colour transition of a control) x the alpha of canvas groups above.

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/math/Vector2.h"
#include "engine/ui/VertexHelper.h"

#include <cstdint>
#include <memory>

namespace engine {

class Canvas;
class Material;
class RectTransform;
class Texture;
class Camera;

/// Something a canvas draws.
class Graphic : public Behaviour {
public:
    /// The vertex colour of the graphic.
    Color GetColor() const { return color; }
    void SetColor(Color value);
    /// Whether raycasts of the event system stop at this graphic.
    bool GetRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    /// The custom material, or null for the default UI material.
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value);
    /// Tint multiplied over the colour without changing it (colour transitions of controls).
    Color GetTintColor() const { return tint; }
    void SetTintColor(Color value);

    /// The texture the graphic samples; null for plain white.
    virtual std::shared_ptr<Texture> GetMainTexture() const { return nullptr; }
    /// The graphic's rect transform (null before the object has one).
    RectTransform* GetRectTransform() const;
    /// The nearest canvas above.
    Canvas* GetCanvas() const;

    /// Asks for the mesh to be rebuilt before the next draw.
    void SetVerticesDirty() { ++dirtyVersion; }
    /// Asks for the material to be looked at again.
    void SetMaterialDirty() { ++dirtyVersion; }
    /// Asks for the layout around the graphic to run again (its sizes changed); this also rebuilds the mesh.
    void SetLayoutDirty();
    /// All three.
    void SetAllDirty() { SetLayoutDirty(); }

    /// Whether the screen point hits the graphic beyond its rect test (an override may test alpha).
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const { return true; }

    /// The mesh, rebuilt when anything it depends on changed: own rect space, colour not yet tinted.
    const VertexHelper& GetMesh();
    /// Builds the mesh of the graphic into the helper (modifiers not yet applied).
    virtual void OnPopulateMesh(VertexHelper& vh);

    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override { SetAllDirty(); }

    static FieldList<Graphic> Fields();

protected:
    /// Colour as bytes with the tint applied.
    Color32 VertexColor() const;
    /// Whether the mesh must be built again (checked before GetMesh rebuilds); rect changes are seen already.
    virtual bool MeshOutOfDate() const { return false; }

    Color color = Color::White();
    bool raycastTarget = true;
    std::shared_ptr<Material> material;

private:
    Color tint = Color::White();
    mutable RectTransform* rectTransform = nullptr;
    uint64_t dirtyVersion = 1;
    uint64_t builtVersion = 0;
    Rect builtRect;
    VertexHelper mesh;
};

/// Base of mesh effects: a behaviour on a graphic's object that rewrites its mesh while enabled.
class BaseMeshEffect : public Behaviour, public IMeshModifier {
public:
    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }
    /// Rebuilds the graphic's mesh on the next draw.
    void MarkGraphicDirty();
};

} // namespace engine

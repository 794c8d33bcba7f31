#pragma once
// Shadow and Outline: mesh effects that draw copies of a graphic's mesh behind it in an effect colour. Shadow adds
// one copy moved by effectDistance; Outline adds four (the distance to each diagonal). The copies' alpha is the
// effect colour's alpha times the graphic's own vertex alpha when useGraphicAlpha is set.

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A drop shadow behind a graphic.
class Shadow : public BaseMeshEffect {
public:
    Color GetEffectColor() const { return effectColor; }
    void SetEffectColor(Color value);
    /// Offset of the copy, UI units (x right, y up).
    Vector2 GetEffectDistance() const { return effectDistance; }
    void SetEffectDistance(Vector2 value);
    bool GetUseGraphicAlpha() const { return useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& vh) override;

    static FieldList<Shadow> Fields();

protected:
    /// Puts a tinted copy of the first count vertices (and their triangles) moved by the offset before them.
    void AddCopy(VertexHelper& vh, const std::vector<UIVertex>& vertices, const std::vector<uint32_t>& indices,
                 Vector2 offset, std::vector<UIVertex>& outVertices, std::vector<uint32_t>& outIndices) const;

    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;
};

/// An outline around a graphic (four shadow copies).
class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;

    static FieldList<Outline> Fields();
};

} // namespace engine

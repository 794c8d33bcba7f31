/*
 * Rebuilds a graphic's mesh so that tinted, shifted copies stand ahead of the original geometry in
 * the vertex and index lists. A setter stores its value and then marks the graphic dirty.
 * ModifyMesh snapshots the helper's lists, lets AddCopy append each copy to fresh output lists,
 * appends the untouched original last and moves the result back into the helper.
 */
#include "engine/ui/Shadow.h"
#include "engine/serial/FieldList.h"

namespace engine {

void Shadow::SetEffectColor(Color value) {
    effectColor = value;
    MarkGraphicDirty();
}

void Shadow::SetEffectDistance(Vector2 value) {
    effectDistance = value;
    MarkGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    useGraphicAlpha = value;
    MarkGraphicDirty();
}

void Shadow::AddCopy(VertexHelper&, const std::vector<UIVertex>& vertices, const std::vector<uint32_t>& indices,
                     Vector2 offset, std::vector<UIVertex>& outVertices, std::vector<uint32_t>& outIndices) const {
    // Taken before any vertex is added: with 4 vertices already in the output, source index 2
    // becomes 6. Without this shift the copy's triangles would point at an earlier copy.
    const uint32_t base = static_cast<uint32_t>(outVertices.size());
    const Color32 c(effectColor);
    // Each vertex is taken by value, so the source stays as it was for the next copy and fields
    // not changed here, such as texture coordinates, carry over.
    for (UIVertex v : vertices) {
        v.position.x += offset.x;
        v.position.y += offset.y;
        // The product is computed as int, so it cannot overflow a byte: 128 * 128 / 255 gives 64.
        const uint8_t alpha = useGraphicAlpha ? static_cast<uint8_t>(c.a * v.color.a / 255) : c.a;
        v.color = Color32(c.r, c.g, c.b, alpha);
        outVertices.push_back(v);
    }
    for (uint32_t i : indices) {
        outIndices.push_back(base + i);
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActiveAndEnabled() || vh.CurrentVertCount() == 0) {
        return;
    }
    const std::vector<UIVertex> vertices = vh.Vertices();
    const std::vector<uint32_t> indices = vh.Indices();
    std::vector<UIVertex> outVertices;
    std::vector<uint32_t> outIndices;
    AddCopy(vh, vertices, indices, effectDistance, outVertices, outIndices);
    // The original goes last because triangles draw in index order, which puts it on top of its
    // copies.
    const uint32_t base = static_cast<uint32_t>(outVertices.size());
    outVertices.insert(outVertices.end(), vertices.begin(), vertices.end());
    for (uint32_t i : indices) {
        outIndices.push_back(base + i);
    }
    vh.Vertices() = std::move(outVertices);
    vh.Indices() = std::move(outIndices);
}

// The output holds five times the input: a quad of 4 vertices and 6 indices becomes 20 and 30.
void Outline::ModifyMesh(VertexHelper& vh) {
    if (!IsActiveAndEnabled() || vh.CurrentVertCount() == 0) {
        return;
    }
    const std::vector<UIVertex> vertices = vh.Vertices();
    const std::vector<uint32_t> indices = vh.Indices();
    std::vector<UIVertex> outVertices;
    std::vector<uint32_t> outIndices;
    const Vector2 d = effectDistance;
    // A distance of (1, -1) gives (1, -1), (1, 1), (-1, -1) and (-1, 1).
    for (Vector2 offset : {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)}) {
        AddCopy(vh, vertices, indices, offset, outVertices, outIndices);
    }
    const uint32_t base = static_cast<uint32_t>(outVertices.size());
    outVertices.insert(outVertices.end(), vertices.begin(), vertices.end());
    for (uint32_t i : indices) {
        outIndices.push_back(base + i);
    }
    vh.Vertices() = std::move(outVertices);
    vh.Indices() = std::move(outIndices);
}

FieldList<Shadow> Shadow::Fields() {
    return FieldList<Shadow>("Shadow")
        .Add("effectColor", &Shadow::effectColor)
        .Add("effectDistance", &Shadow::effectDistance)
        .Add("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

FieldList<Outline> Outline::Fields() {
    return FieldList<Outline>("Outline").Base<Shadow>();
}

} // namespace engine

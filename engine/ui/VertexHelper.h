#pragma once
// The vertex list a UI graphic builds each time its mesh changes, and the hook mesh modifiers (effects, the
// game's angled images) get to rewrite it before it is drawn. Positions are in the graphic's own rect space (UI
// units, relative to its pivot). uv0 is the texture coordinate; uv1, uv2, uv3, normal and tangent are free data
// that custom UI shaders read (attribute locations in UiRenderer.h).

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

/// One UI vertex.
struct UIVertex {
    Vector3 position;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;
};

/// Vertices and triangles of one graphic.
class VertexHelper {
public:
    /// Removes every vertex and triangle.
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int CurrentVertCount() const { return static_cast<int>(vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(indices.size()); }
    /// Adds a vertex with position, colour and texture coordinate.
    void AddVert(Vector3 position, Color32 color, Vector2 uv0) {
        UIVertex v;
        v.position = position;
        v.color = color;
        v.uv0 = {uv0.x, uv0.y, 0.0f, 0.0f};
        vertices.push_back(v);
    }
    void AddVert(const UIVertex& vertex) { vertices.push_back(vertex); }
    /// Adds a triangle of three vertex indices.
    void AddTriangle(int a, int b, int c) {
        indices.push_back(static_cast<uint32_t>(a));
        indices.push_back(static_cast<uint32_t>(b));
        indices.push_back(static_cast<uint32_t>(c));
    }
    /// Adds four vertices (bottom-left, top-left, top-right, bottom-right) and their two triangles.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
        const int start = CurrentVertCount();
        for (const UIVertex& v : quad) {
            vertices.push_back(v);
        }
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    /// Reads vertex i into v.
    void PopulateUIVertex(UIVertex& v, int i) const { v = vertices.at(static_cast<size_t>(i)); }
    /// Writes vertex i.
    void SetUIVertex(const UIVertex& v, int i) { vertices.at(static_cast<size_t>(i)) = v; }
    /// The triangles expanded to a vertex list, three per triangle.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const {
        stream.clear();
        stream.reserve(indices.size());
        for (uint32_t i : indices) {
            stream.push_back(vertices[i]);
        }
    }
    /// Replaces the contents by a triangle list, three vertices per triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
        for (const UIVertex& v : stream) {
            indices.push_back(static_cast<uint32_t>(vertices.size()));
            vertices.push_back(v);
        }
    }

    std::vector<UIVertex>& Vertices() { return vertices; }
    const std::vector<UIVertex>& Vertices() const { return vertices; }
    std::vector<uint32_t>& Indices() { return indices; }
    const std::vector<uint32_t>& Indices() const { return indices; }

private:
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
};

/// A component that rewrites the mesh of the graphic on its object each time that mesh is built.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    /// Rewrites the graphic's vertices.
    virtual void ModifyMesh(VertexHelper& vertices) = 0;
};

} // namespace engine

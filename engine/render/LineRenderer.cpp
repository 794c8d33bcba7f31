/*
 * Turns lines and trails into flat ribbons that face the camera. Both renderers gather points with
 * a width and a colour for each, pass them to BuildRibbon with the camera's position, and emit one
 * draw item for the mesh. The line derives its points from stored positions, while the trail
 * records the object's path in LateUpdate and drops points by age. The ribbon depends on the
 * viewpoint, so each CollectDraws call rebuilds it.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Ribbon.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// Widths and colours are read by point index, so both must be at least as long as the points.
// Fewer than two points leave the mesh cleared, which callers detect through a zero vertex count.
void BuildRibbon(Mesh& mesh, const std::vector<Vector3>& points, const std::vector<float>& widths,
                 const std::vector<Color>& colors, Vector3 viewPosition) {
    mesh.Clear();
    const size_t n = points.size();
    if (n < 2) {
        return;
    }
    std::vector<Vector3> vertices;
    std::vector<Color32> vertexColors;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;
    vertices.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        // Inner points take the direction between their two neighbours, so both segments at a
        // corner share one edge; the end points use their only segment.
        const Vector3 along = points[i < n - 1 ? i + 1 : i] - points[i > 0 ? i - 1 : i];
        Vector3 side = Vector3::Cross(along, viewPosition - points[i]).Normalized();
        // The cross product vanishes where the line runs straight towards the viewer, so the up
        // axis stands in for the view direction.
        if (side.SqrMagnitude() == 0.0f) {
            side = Vector3::Cross(along, Vector3::Up()).Normalized();
        }
        side = side * (widths[i] * 0.5f);
        vertices.push_back(points[i] - side);
        vertices.push_back(points[i] + side);
        const Color32 c(colors[i]);
        vertexColors.push_back(c);
        vertexColors.push_back(c);
        const float u = static_cast<float>(i) / static_cast<float>(n - 1);
        uvs.emplace_back(u, 0.0f);
        uvs.emplace_back(u, 1.0f);
        if (i + 1 < n) {
            // Each point owns two vertices, so segment 1 starts at vertex 2 and gives triangles 2,
            // 3, 5 and 2, 5, 4.
            const uint32_t a = static_cast<uint32_t>(2 * i);
            indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    mesh.SetVertices(std::move(vertices));
    mesh.SetColors32(std::move(vertexColors));
    mesh.SetUVs(0, std::move(uvs));
    mesh.SetTriangles(std::move(indices));
}

// ---- LineRenderer ----

LineRenderer::LineRenderer() : mesh(std::make_shared<Mesh>("Line")) {
    SetSharedMaterial(Material::Create("Sprites/Default"));
    SetShadowCastingMode(ShadowCastingMode::Off);
}

LineRenderer::~LineRenderer() = default;

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= GetPositionCount()) {
        throw std::logic_error("LineRenderer::SetPosition: index out of range");
    }
    positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= GetPositionCount()) {
        throw std::logic_error("LineRenderer::GetPosition: index out of range");
    }
    return positions[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> points = positions;
    if (!useWorldSpace) {
        const Matrix4x4 toWorld = GetTransform()->LocalToWorldMatrix();
        for (Vector3& p : points) {
            p = toWorld.MultiplyPoint3x4(p);
        }
    }
    // The repeated first point closes the loop and takes the end width and colour. Two points stay
    // open, as the way back would cover the same segment.
    if (loop && points.size() > 2) {
        points.push_back(points.front());
    }
    return points;
}

Bounds LineRenderer::GetBounds() const {
    const auto points = WorldPoints();
    if (points.empty()) {
        return Renderer::GetBounds();
    }
    Bounds bounds(points.front(), Vector3::Zero());
    for (const Vector3& p : points) {
        bounds.Encapsulate(p);
    }
    // The points mark only the centre line, so the wider end is added for the edges.
    bounds.Expand(std::max(startWidth, endWidth));
    return bounds;
}

void LineRenderer::CollectDraws(const Camera& camera, std::vector<DrawItem>& out) {
    const auto points = WorldPoints();
    std::vector<float> widths(points.size());
    std::vector<Color> colors(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // The blend follows the point index, not distance: the second of five points gets 0.25, so
        // widths 1 to 3 give 1.5 there.
        const float t = points.size() > 1 ? static_cast<float>(i) / static_cast<float>(points.size() - 1) : 0.0f;
        widths[i] = startWidth + (endWidth - startWidth) * t;
        colors[i] = Color::Lerp(startColor, endColor, t);
    }
    BuildRibbon(*mesh, points, widths, colors, camera.GetTransform()->GetPosition());
    if (mesh->VertexCount() == 0 || GetSharedMaterial() == nullptr) {
        return;
    }
    DrawItem item = BaseItem();
    // WorldPoints has already applied the transform to local positions; a model matrix would apply
    // it twice.
    item.model = Matrix4x4::Identity();
    item.mesh = mesh.get();
    item.material = GetSharedMaterial().get();
    item.worldBounds = mesh->GetBounds();
    out.push_back(item);
}

// ---- TrailRenderer ----

TrailRenderer::TrailRenderer() : mesh(std::make_shared<Mesh>("Trail")) {
    SetSharedMaterial(Material::Create("Sprites/Default"));
    SetShadowCastingMode(ShadowCastingMode::Off);
}

TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::LateUpdate() {
    const float now = Time::TimeSinceStart();
    // Points are appended in order of birth, so the loop can stop at the first live one. It runs
    // before the emitting test so that a trail still fades after emission stops.
    while (!points.empty() && now - points.front().birth > time) {
        points.pop_front();
    }
    if (!emitting) {
        return;
    }
    const Vector3 position = GetTransform()->GetPosition();
    if (points.empty() || Vector3::Distance(points.back().position, position) >= minVertexDistance) {
        points.push_back({position, now});
    }
}

Bounds TrailRenderer::GetBounds() const {
    if (points.empty()) {
        return Renderer::GetBounds();
    }
    Bounds bounds(points.front().position, Vector3::Zero());
    for (const Point& p : points) {
        bounds.Encapsulate(p.position);
    }
    bounds.Expand(std::max(startWidth, endWidth));
    return bounds;
}

void TrailRenderer::CollectDraws(const Camera& camera, std::vector<DrawItem>& out) {
    // Newest first, so the start width and colour sit at the object. The head follows the object even between
    // recorded points.
    std::vector<Vector3> positions;
    std::vector<float> widths;
    std::vector<Color> colors;
    const float now = Time::TimeSinceStart();
    // Once the last recorded point has expired, no head is added and the mesh stays empty.
    if (!points.empty()) {
        positions.push_back(GetTransform()->GetPosition());
        widths.push_back(startWidth);
        colors.push_back(startColor);
    }
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        // Two seconds into a lifetime of five gives 0.4; a lifetime of zero counts as fully aged,
        // which avoids the division.
        const float age = time > 0.0f ? std::clamp((now - it->birth) / time, 0.0f, 1.0f) : 1.0f;
        positions.push_back(it->position);
        widths.push_back(startWidth + (endWidth - startWidth) * age);
        colors.push_back(Color::Lerp(startColor, endColor, age));
    }
    BuildRibbon(*mesh, positions, widths, colors, camera.GetTransform()->GetPosition());
    if (mesh->VertexCount() == 0 || GetSharedMaterial() == nullptr) {
        return;
    }
    DrawItem item = BaseItem();
    item.model = Matrix4x4::Identity();
    item.mesh = mesh.get();
    item.material = GetSharedMaterial().get();
    item.worldBounds = mesh->GetBounds();
    out.push_back(item);
}

} // namespace engine

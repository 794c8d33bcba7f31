/*
 * Builds vertex, normal, UV and index arrays and moves them into a new Mesh on every call, so no
 * two callers share one. Front faces wind clockwise, which the renderer sets as front. The flat
 * shapes write their indices in that order by hand; the closed ones emit triangles freely and rely
 * on OrientTriangles to turn them outward.
 */
#include "engine/render/Primitives.h"

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

#include <cmath>

namespace engine {

namespace {

// Orders every triangle so that it winds clockwise when seen from the side its outward direction points to.
template <typename Outward>
void OrientTriangles(const std::vector<Vector3>& vertices, std::vector<uint32_t>& indices, Outward outward) {
    // Adding to i instead of subtracting from size() keeps an empty list from wrapping to a huge
    // bound.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3& a = vertices[indices[i]];
        const Vector3& b = vertices[indices[i + 1]];
        const Vector3& c = vertices[indices[i + 2]];
        // In these left-handed axes the cross product points at the viewer who sees a, b, c
        // clockwise: the Quad's first triangle gives (0, 0, -1), its own normal.
        const Vector3 faceNormal = Vector3::Cross(b - a, c - a);
        if (Vector3::Dot(faceNormal, outward(a, b, c)) < 0.0f) {
            std::swap(indices[i + 1], indices[i + 2]);
        }
    }
}

} // namespace

std::shared_ptr<Mesh> Primitives::Quad() {
    auto mesh = std::make_shared<Mesh>("Quad");
    mesh->SetVertices({{-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}});
    mesh->SetNormals({Vector3::Back(), Vector3::Back(), Vector3::Back(), Vector3::Back()});
    mesh->SetUVs(0, {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

std::shared_ptr<Mesh> Primitives::Plane(float size, int cells) {
    // At least one cell, which also keeps the divisions below from dividing by zero.
    cells = cells < 1 ? 1 : cells;
    auto mesh = std::make_shared<Mesh>("Plane");
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    // Neighbouring cells share vertices, so there is one more than cells each way: 10 cells make
    // 11 x 11 = 121.
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const float u = static_cast<float>(x) / cells;
            const float v = static_cast<float>(z) / cells;
            vertices.emplace_back((u - 0.5f) * size, 0.0f, (v - 0.5f) * size);
            normals.push_back(Vector3::Up());
            uvs.emplace_back(u, v);
        }
    }
    std::vector<uint32_t> indices;
    const uint32_t row = static_cast<uint32_t>(cells) + 1;
    for (uint32_t z = 0; z < static_cast<uint32_t>(cells); ++z) {
        for (uint32_t x = 0; x < static_cast<uint32_t>(cells); ++x) {
            // With 10 cells row is 11, so the first cell is 0, 11, 12, 1; this order already faces
            // up.
            const uint32_t a = z * row + x, b = (z + 1) * row + x, c = (z + 1) * row + x + 1, d = z * row + x + 1;
            indices.insert(indices.end(), {a, b, c, a, c, d});
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(0, std::move(uvs));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

std::shared_ptr<Mesh> Primitives::Cube() {
    auto mesh = std::make_shared<Mesh>("Cube");
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;
    const Vector3 axes[6] = {Vector3::Right(), Vector3::Left(),    Vector3::Up(),
                             Vector3::Down(),  Vector3::Forward(), Vector3::Back()};
    for (const Vector3& n : axes) {
        // The tangent must not be parallel to n, or the cross product is zero and the face
        // collapses to a line.
        const Vector3 tangent = std::fabs(n.y) > 0.5f ? Vector3::Right() : Vector3::Up();
        const Vector3 bitangent = Vector3::Cross(n, tangent);
        // Each face gets its own four vertices, because a shared corner could hold only one
        // normal.
        const uint32_t base = static_cast<uint32_t>(vertices.size());
        const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const auto& c : corners) {
            vertices.push_back(n * 0.5f + tangent * (0.5f * c[0]) + bitangent * (0.5f * c[1]));
            normals.push_back(n);
            uvs.emplace_back((c[0] + 1.0f) * 0.5f, (c[1] + 1.0f) * 0.5f);
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // As emitted, every face winds inward: on +x the normal (-1, 0, 0) dotted with the corner sum
    // (1.5, -0.5, 0.5) is -1.5, so it is flipped. The sum is three times the centroid, which
    // points outward for a shape around the origin.
    OrientTriangles(vertices, indices, [](Vector3 a, Vector3 b, Vector3 c) { return a + b + c; });
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(0, std::move(uvs));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
    segments = segments < 3 ? 3 : segments;
    rings = rings < 2 ? 2 : rings;
    auto mesh = std::make_shared<Mesh>("Sphere");
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / rings;
        const float polar = (v - 0.5f) * Mathf::PI; // -90 deg at the bottom, +90 at the top
        // The last column repeats the first one's positions with u = 1 instead of 0, so the
        // texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / segments;
            const float azimuth = u * 2.0f * Mathf::PI;
            const Vector3 n(std::cos(polar) * std::sin(azimuth), std::sin(polar), std::cos(polar) * std::cos(azimuth));
            vertices.push_back(n * radius);
            normals.push_back(n);
            uvs.emplace_back(u, v);
        }
    }
    std::vector<uint32_t> indices;
    const uint32_t row = static_cast<uint32_t>(segments) + 1;
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = r * row + s, b = (r + 1) * row + s, c = (r + 1) * row + s + 1, d = r * row + s + 1;
            // At the bottom pole a and d coincide, at the top b and c do, and that triangle would
            // have no area. The defaults leave 2 * 32 * 15 = 960 triangles.
            if (r != 0) {
                indices.insert(indices.end(), {a, b, d});
            }
            if (r + 1 != static_cast<uint32_t>(rings)) {
                indices.insert(indices.end(), {b, c, d});
            }
        }
    }
    OrientTriangles(vertices, indices, [](Vector3 a, Vector3 b, Vector3 c) { return a + b + c; });
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(0, std::move(uvs));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

} // namespace engine

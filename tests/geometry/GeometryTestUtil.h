#pragma once
// Helpers of the geometry tests: golden mesh statistics that print the actual value, and mesh checks.

#include "geometry/MeshTypes.h"

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <set>
#include <utility>
#include <string>

namespace Vexa {

inline void PrintTo(const MeshStats& stats, std::ostream* os) {
    *os << "(" << stats.vertices << ", " << stats.triangles << ")";
}

} // namespace Vexa

namespace geometrytest {

/// Every position, normal and uv is finite.
inline testing::AssertionResult AllFinite(const engine::Mesh& mesh) {
    for (size_t i = 0; i < mesh.GetVertices().size(); ++i) {
        if (!mesh.GetVertices()[i].IsFinite() || !mesh.GetNormals()[i].IsFinite() ||
            !std::isfinite(mesh.GetUV(0)[i].x) || !std::isfinite(mesh.GetUV(0)[i].y)) {
            return testing::AssertionFailure() << "vertex " << i << " of '" << mesh.GetName() << "' is not finite";
        }
    }
    return testing::AssertionSuccess();
}

/// Every triangle with an area winds clockwise seen from the side its vertex normals point to: in the engine's
/// left-handed frame the face normal (b - a) x (c - a) then agrees with the vertex normals.
/// With onlyUniformNormals, triangles whose three vertex normals differ are skipped (collider rings carry
/// up and down normals on their walls, so only their lids are checked this way).
inline testing::AssertionResult FrontFacesMatchNormals(const engine::Mesh& mesh, bool onlyUniformNormals = false) {
    const auto& v = mesh.GetVertices();
    const auto& n = mesh.GetNormals();
    int checked = 0;
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& list = mesh.GetTriangles(s);
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            const engine::Vector3 face =
                engine::Vector3::Cross(v[list[i + 1]] - v[list[i]], v[list[i + 2]] - v[list[i]]);
            if (face.Magnitude() < 1e-6f) {
                continue; // zero-area cells (a loop's closing seam, a link's empty step quads)
            }
            if (onlyUniformNormals && !(n[list[i]] == n[list[i + 1]] && n[list[i]] == n[list[i + 2]])) {
                continue;
            }
            const engine::Vector3 normal = n[list[i]] + n[list[i + 1]] + n[list[i + 2]];
            if (normal.Magnitude() < 1e-6f) {
                continue;
            }
            ++checked;
            if (engine::Vector3::Dot(face.Normalized(), normal.Normalized()) <= 0.0f) {
                return testing::AssertionFailure() << "triangle " << i / 3 << " of sub-mesh " << s << " of '"
                                                   << mesh.GetName() << "' winds against its normals";
            }
        }
    }
    if (checked == 0) {
        return testing::AssertionFailure() << "no triangle with an area in '" << mesh.GetName() << "'";
    }
    return testing::AssertionSuccess();
}

/// No directed edge is used by two triangles (neighbours agree on their winding), and triangles lying in the
/// top plane y = 0 face up while those in the bottom plane y = -1.2 face down.
inline testing::AssertionResult OrientedLikeABlock(const engine::Mesh& mesh) {
    const auto& v = mesh.GetVertices();
    std::set<std::pair<uint32_t, uint32_t>> directed;
    int planar = 0;
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& list = mesh.GetTriangles(s);
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            const uint32_t t[3] = {list[i], list[i + 1], list[i + 2]};
            for (int k = 0; k < 3; ++k) {
                if (!directed.insert({t[k], t[(k + 1) % 3]}).second) {
                    return testing::AssertionFailure() << "edge " << t[k] << "-" << t[(k + 1) % 3] << " of '"
                                                       << mesh.GetName() << "' is used twice in one direction";
                }
            }
            const engine::Vector3 face = engine::Vector3::Cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
            const float y0 = v[t[0]].y, y1 = v[t[1]].y, y2 = v[t[2]].y;
            const bool top = std::fabs(y0) < 1e-5f && std::fabs(y1) < 1e-5f && std::fabs(y2) < 1e-5f;
            const bool bottom =
                std::fabs(y0 + 1.2f) < 1e-5f && std::fabs(y1 + 1.2f) < 1e-5f && std::fabs(y2 + 1.2f) < 1e-5f;
            if (face.Magnitude() > 1e-6f && (top || bottom)) {
                ++planar;
                if ((top && face.y <= 0.0f) || (bottom && face.y >= 0.0f)) {
                    return testing::AssertionFailure()
                           << "triangle " << i / 3 << " of '" << mesh.GetName() << "' faces into the block";
                }
            }
        }
    }
    if (planar == 0) {
        return testing::AssertionFailure() << "no top or bottom triangle in '" << mesh.GetName() << "'";
    }
    return testing::AssertionSuccess();
}

/// FNV-1a over the bits of every vertex channel and every sub-mesh's indices: two meshes digest alike only when
/// they are bit for bit the same, so a golden digest holds a generator's output exactly.
inline uint64_t MeshDigest(const engine::Mesh& mesh) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash = (hash ^ bytes[i]) * 1099511628211ull;
        }
    };
    auto mixAll = [&mix](const auto& values) {
        const uint64_t count = values.size();
        mix(&count, sizeof count);
        for (const auto& value : values) {
            mix(&value, sizeof value);
        }
    };
    mixAll(mesh.GetVertices());
    mixAll(mesh.GetNormals());
    mixAll(mesh.GetUV(0));
    mixAll(mesh.GetUV(1));
    mixAll(mesh.GetTangents());
    mixAll(mesh.GetColors32());
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        mixAll(mesh.GetTriangles(s));
    }
    return hash;
}

} // namespace geometrytest

// The older edge and link generators, which build their pieces face by face from outlines drawn in the top view:
// the shape of what they make (bounds, sub-mesh sizes, winding, closed and open ends, the faces' areas), the
// outline normals at corner radius 1 and the texture rules of each face.

#include "geometry/GeneratorTerrainEdge_Old.h"
#include "geometry/GeneratorTerrainLink_Old.h"
#include "tests/geometry/GeometryTestUtil.h"

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;
using geometrytest::AllFinite;
using geometrytest::FrontFacesMatchNormals;
using geometrytest::OrientedLikeABlock;
using Vexa::GeneratorTerrainEdge_Old;
using Vexa::GeneratorTerrainLink_Old;

constexpr float H = 1.2f;      // slab height, metres
constexpr float MARGIN = 0.4f; // margin band, metres
constexpr int TOP = 0, BAND = 1, SIDE = 2, BOTTOM = 3;

/// A cap 4 m wide, and a link from 8 m to 2 m (a step of 1 m on each side), both with corners of radius 1.
GeneratorTerrainEdge_Old Edge(int steps = 3, float radius = 1.0f) {
    GeneratorTerrainEdge_Old::Settings s;
    s.width = 4.0f;
    s.cornerRadius = radius;
    s.cornerRezolution = static_cast<float>(steps);
    return GeneratorTerrainEdge_Old(s);
}

GeneratorTerrainLink_Old Link(int steps = 3) {
    GeneratorTerrainLink_Old::Settings s;
    s.widthIn = 8.0f;
    s.widthOut = 2.0f;
    s.cornerRadius = 1.0f;
    s.cornerRezolution = static_cast<float>(steps);
    return GeneratorTerrainLink_Old(s);
}

template <typename G> engine::Mesh Make(const G& generator, bool collider) {
    engine::Mesh mesh("old");
    generator.GenerateMesh(mesh, collider);
    return mesh;
}

template <typename G> std::vector<Vector3> Points(const G& generator, const std::vector<Vexa::Point2D>& shape) {
    std::vector<Vector3> points;
    for (const Vexa::Point2D& p : shape) {
        points.push_back(generator.TransformPoint2DPosition(p));
    }
    return points;
}

/// The area enclosed by a top-view polygon (closed from its last point back to the first), square metres.
float PolygonArea(const std::vector<Vector3>& points) {
    float twice = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3& a = points[i];
        const Vector3& b = points[(i + 1) % points.size()];
        twice += a.x * b.z - b.x * a.z;
    }
    return std::fabs(twice) / 2.0f;
}

/// The summed area of a sub-mesh's triangles seen from above, square metres.
float TopViewArea(const engine::Mesh& mesh, int subMesh, std::function<bool(const Vector3&)> only = {}) {
    const auto& v = mesh.GetVertices();
    const auto& list = mesh.GetTriangles(subMesh);
    float area = 0.0f;
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
        const Vector3 a = v[list[i]], b = v[list[i + 1]], c = v[list[i + 2]];
        if (only && !(only(a) && only(b) && only(c))) {
            continue;
        }
        area += std::fabs((b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z)) / 2.0f;
    }
    return area;
}

/// The vertices the sub-mesh's triangles use.
std::vector<uint32_t> Used(const engine::Mesh& mesh, int subMesh) {
    std::vector<uint32_t> used = mesh.GetTriangles(subMesh);
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    return used;
}

/// True when a triangle of the sub-mesh has vertices on both sides of x = 0 at the depth z.
bool SpansTheMiddleAt(const engine::Mesh& mesh, int subMesh, float z) {
    const auto& v = mesh.GetVertices();
    const auto& list = mesh.GetTriangles(subMesh);
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
        bool left = false, right = false, atZ = true;
        for (int k = 0; k < 3; ++k) {
            const Vector3 p = v[list[i + k]];
            left = left || p.x < -1e-4f;
            right = right || p.x > 1e-4f;
            atZ = atZ && std::fabs(p.z - z) < 1e-4f;
        }
        if (left && right && atZ) {
            return true;
        }
    }
    return false;
}

TEST(OldGenerators, MeshesHaveTheOutlinesBoundsSubMeshesAndWinding) {
    struct Case {
        std::string name;
        std::function<engine::Mesh()> make;
        Vector3 min, max;
        int indices[4]; // per sub-mesh, three per triangle; n = 3 steps a corner
    };
    // The cap's outline has 2n + 2 points (2n + 1 segments), the link's 4n + 4 (4n + 3, one open at the output).
    const Case cases[] = {
        {"edge render", [] { return Make(Edge(), false); }, {-2, -H, 0}, {2, 0, 1}, {3 * 8, 6 * 7, 6 * 7, 3 * 6}},
        {"edge collider", [] { return Make(Edge(), true); }, {-2, -H, 0}, {2, 0, 1}, {0, 0, 6 * 7, 3 * 6 + 3 * 6}},
        {"link render", [] { return Make(Link(), false); }, {-4, -H, 0}, {4, 0, 2}, {3 * 20, 6 * 14, 6 * 14, 3 * 14}},
        {"link collider", [] { return Make(Link(), true); }, {-4, -H, 0}, {4, 0, 2}, {0, 0, 6 * 14, 6 * 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Mesh mesh = c.make();
        ASSERT_EQ(mesh.SubMeshCount(), 4);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(mesh.GetIndexCount(s), c.indices[s]) << "sub-mesh " << s;
        }
        Vector3 lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
        for (const Vector3& p : mesh.GetVertices()) {
            lo = Vector3::Min(lo, p);
            hi = Vector3::Max(hi, p);
        }
        EXPECT_LT(Vector3::Distance(lo, c.min), 1e-4f) << lo.x << " " << lo.y << " " << lo.z;
        EXPECT_LT(Vector3::Distance(hi, c.max), 1e-4f) << hi.x << " " << hi.y << " " << hi.z;
        EXPECT_TRUE(AllFinite(mesh));
        EXPECT_TRUE(FrontFacesMatchNormals(mesh));
        EXPECT_TRUE(OrientedLikeABlock(mesh));
    }
}

TEST(OldGenerators, FacesCoverTheirOutlinesOnceAndOnlyTheJointsAndTheLinksOutputStayOpen) {
    // Seen from above, the top fills the inner outline and the bottom (and the collider's top) the outer one, each
    // exactly once: a hole or an overlap changes the summed area.
    const GeneratorTerrainEdge_Old edge = Edge();
    const GeneratorTerrainLink_Old link = Link();
    const auto edgeShapes = edge.BuildShapes();
    const auto linkShapes = link.BuildShapes();
    const engine::Mesh edgeRender = Make(edge, false), edgeCollider = Make(edge, true);
    const engine::Mesh linkRender = Make(link, false), linkCollider = Make(link, true);
    const auto at = [](float y) { return [y](const Vector3& p) { return std::fabs(p.y - y) < 1e-5f; }; };
    struct Case {
        const char* name;
        const engine::Mesh& mesh;
        int subMesh;
        float y;
        std::vector<Vector3> outline;
    };
    const Case cases[] = {
        {"edge top", edgeRender, TOP, 0.0f, Points(edge, edgeShapes.inner)},
        {"edge bottom", edgeRender, BOTTOM, -H, Points(edge, edgeShapes.outer)},
        {"edge collider top", edgeCollider, BOTTOM, 0.0f, Points(edge, edgeShapes.outer)},
        {"edge collider bottom", edgeCollider, BOTTOM, -H, Points(edge, edgeShapes.outer)},
        {"link top", linkRender, TOP, 0.0f, Points(link, linkShapes.inner)},
        {"link bottom", linkRender, BOTTOM, -H, Points(link, linkShapes.outer)},
        {"link collider top", linkCollider, BOTTOM, 0.0f, Points(link, linkShapes.outer)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(TopViewArea(c.mesh, c.subMesh, at(c.y)), PolygonArea(c.outline), 1e-3f);
    }
    // The margin band: the outer outline's area less the inner one's, without the link's output end.
    EXPECT_NEAR(TopViewArea(edgeRender, BAND),
                PolygonArea(Points(edge, edgeShapes.outer)) - PolygonArea(Points(edge, edgeShapes.inner)), 1e-3f);

    // Walls: the cap's front is closed, the link's output end open, and neither crosses its joint.
    for (const engine::Mesh* mesh : {&edgeRender, &edgeCollider}) {
        EXPECT_TRUE(SpansTheMiddleAt(*mesh, SIDE, 1.0f)) << "the cap's front wall is missing";
        EXPECT_FALSE(SpansTheMiddleAt(*mesh, SIDE, 0.0f)) << "a wall closes the cap's joint";
    }
    for (const engine::Mesh* mesh : {&linkRender, &linkCollider}) {
        EXPECT_FALSE(SpansTheMiddleAt(*mesh, SIDE, 2.0f)) << "a wall closes the link's output end";
        EXPECT_FALSE(SpansTheMiddleAt(*mesh, SIDE, 0.0f)) << "a wall closes the link's input joint";
    }
    EXPECT_FALSE(SpansTheMiddleAt(linkRender, BAND, 2.0f)) << "a margin crosses the link's output end";
    EXPECT_EQ(link.OpenSegment(), 2 * 3 + 2);
}

TEST(OldGenerators, OutlineNormalsPointAwayFromTheCornerCentresAtRadiusOne) {
    // At radius 1 an outline point less its normal is its convex corner's centre; a concave corner's point plus its
    // normal is that corner's centre, outside the piece. Every normal is horizontal and of unit length.
    const auto check = [](const std::vector<Vector3>& points, const std::vector<Vector3>& normals,
                          const std::vector<Vector3>& convexCentres, const std::vector<Vector3>& concaveCentres) {
        ASSERT_EQ(points.size(), normals.size());
        for (size_t i = 0; i < points.size(); ++i) {
            SCOPED_TRACE("point " + std::to_string(i));
            EXPECT_NEAR(normals[i].Magnitude(), 1.0f, 1e-5f);
            EXPECT_EQ(normals[i].y, 0.0f);
            float nearest = 1e9f;
            for (const Vector3& centre : convexCentres) {
                nearest = std::min(nearest, Vector3::Distance(points[i] - normals[i], centre));
            }
            for (const Vector3& centre : concaveCentres) {
                nearest = std::min(nearest, Vector3::Distance(points[i] + normals[i], centre));
            }
            EXPECT_LT(nearest, 1e-5f);
        }
    };
    const auto wallNormals = [](const engine::Mesh& mesh, std::vector<Vector3>& points, std::vector<Vector3>& normals) {
        for (uint32_t i : Used(mesh, SIDE)) {
            if (std::fabs(mesh.GetVertices()[i].y) < 1e-5f) {
                points.push_back(mesh.GetVertices()[i]);
                normals.push_back(mesh.GetNormals()[i]);
            }
        }
    };
    {
        SCOPED_TRACE("edge walls");
        std::vector<Vector3> points, normals;
        wallNormals(Make(Edge(4), false), points, normals);
        EXPECT_EQ(points.size(), 10u);
        check(points, normals, {{-1, 0, 0}, {1, 0, 0}}, {});
    }
    {
        SCOPED_TRACE("link walls");
        std::vector<Vector3> points, normals;
        wallNormals(Make(Link(4), true), points, normals);
        EXPECT_EQ(points.size(), 20u);
        check(points, normals, {{-3, 0, 0}, {3, 0, 0}}, {{-2, 0, 2}, {2, 0, 2}});
    }
    // The inner outline runs 0.4 inside the outer one, along the same normals.
    const GeneratorTerrainLink_Old link = Link();
    const auto shapes = link.BuildShapes();
    for (size_t i = 0; i < shapes.outer.size(); ++i) {
        const Vector3 outer = link.TransformPoint2DPosition(shapes.outer[i]);
        const Vector3 inner = link.TransformPoint2DPosition(shapes.inner[i]);
        const Vector3 normal = link.TransformPoint2DNormal(shapes.outer[i]);
        EXPECT_LT(Vector3::Distance(outer - normal * MARGIN, inner), 1e-5f) << "point " << i;
    }
}

TEST(OldGenerators, EachFaceLaysItsTexture) {
    for (const bool isLink : {false, true}) {
        SCOPED_TRACE(isLink ? "link" : "edge");
        const engine::Mesh mesh = isLink ? Make(Link(), false) : Make(Edge(), false);
        const auto& v = mesh.GetVertices();
        const auto& uv = mesh.GetUV(0);
        const float firstInnerX = isLink ? -4.0f + MARGIN : -2.0f + MARGIN;
        // Top: a plane texture at 0.25 a metre from the inner outline's first point, its centres included.
        for (uint32_t i : Used(mesh, TOP)) {
            EXPECT_NEAR(uv[i].x, (v[i].x - firstInnerX) * 0.25f, 1e-4f) << "top vertex " << i;
            EXPECT_NEAR(uv[i].y, v[i].z * 0.25f, 1e-4f) << "top vertex " << i;
        }
        // Margin and walls, a pair of vertices per outline point (outer or top first): u 0 on the outer line or at
        // the top, 1 on the inner line or at the bottom; v never falls along the outline.
        for (const int subMesh : {BAND, SIDE}) {
            const std::vector<uint32_t> pairs = Used(mesh, subMesh);
            for (size_t k = 0; k < pairs.size(); ++k) {
                const uint32_t i = pairs[k];
                const bool outerOrTop = k % 2 == 0;
                EXPECT_EQ(uv[i].x, outerOrTop ? 0.0f : 1.0f) << "sub-mesh " << subMesh << " vertex " << k;
                if (subMesh == SIDE) {
                    EXPECT_NEAR(v[i].y, outerOrTop ? 0.0f : -H, 1e-5f) << "wall vertex " << k;
                } else {
                    EXPECT_NEAR(Vector3::Distance(v[i], v[pairs[k ^ 1]]), MARGIN, 1e-5f) << "band vertex " << k;
                }
                if (k >= 2) {
                    EXPECT_GE(uv[i].y, uv[pairs[k - 2]].y - 1e-5f) << "sub-mesh " << subMesh << " vertex " << k;
                }
            }
        }
        // Bottom: the cap's plane over its width; the link's halves at u 0 and 1, v over the input width.
        const std::vector<uint32_t> bottom = Used(mesh, BOTTOM);
        for (size_t k = 0; k < bottom.size(); ++k) {
            const uint32_t i = bottom[k];
            if (isLink) {
                EXPECT_EQ(uv[i].x, k < bottom.size() / 2 ? 0.0f : 1.0f) << "bottom vertex " << k;
                EXPECT_NEAR(uv[i].y, v[i].z / 8.0f, 1e-5f) << "bottom vertex " << k;
            } else {
                EXPECT_NEAR(uv[i].x, (v[i].x + 2.0f) / 4.0f, 1e-5f) << "bottom vertex " << k;
                EXPECT_NEAR(uv[i].y, v[i].z / 4.0f, 1e-5f) << "bottom vertex " << k;
            }
        }
    }
    // The margin's v grows by the midline's length over the band's width: the cap's straight front of 2 m between
    // the corners' ends adds 2 / 0.4 = 5.
    const engine::Mesh cap = Make(Edge(), false);
    const auto& v = cap.GetVertices();
    const auto& uv = cap.GetUV(0);
    float frontLeft = -1.0f, frontRight = -1.0f;
    const std::vector<uint32_t> band = Used(cap, BAND);
    for (size_t k = 0; k < band.size(); k += 2) {
        const uint32_t i = band[k]; // the outer vertex of each pair
        if (std::fabs(v[i].z - 1.0f) < 1e-5f) {
            (v[i].x < 0.0f ? frontLeft : frontRight) = uv[i].y;
        }
    }
    EXPECT_NEAR(frontRight - frontLeft, 2.0f / MARGIN, 1e-4f);
}

TEST(OldGenerators, ACornerResolutionIsAWholeNumberOfStepsOfAtLeastOne) {
    const struct {
        float resolution;
        size_t points; // of the cap's outline: 2n + 2
    } cases[] = {{3.0f, 8}, {2.6f, 8}, {0.0f, 4}, {-5.0f, 4}};
    for (const auto& c : cases) {
        GeneratorTerrainEdge_Old::Settings s;
        s.width = 4.0f;
        s.cornerRezolution = c.resolution;
        EXPECT_EQ(GeneratorTerrainEdge_Old(s).BuildShapes().outer.size(), c.points) << c.resolution;
    }
}

} // namespace

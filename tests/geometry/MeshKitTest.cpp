// The mesh builder, the cross-section types and the shapes.

#include "geometry/EditableMesh.h"
#include "geometry/GeneratorTerrain.h"
#include "geometry/ShapeFactory2D.h"
#include "tests/geometry/GeometryTestUtil.h"

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Vector3;
using Vexa::EditableMesh;
using Vexa::MeshStats;

TEST(EditableMesh, BuildsAndExportsWithStats) {
    EditableMesh empty(4);
    engine::Mesh exported("empty");
    empty.ExportTo(exported);
    // The submesh count is set at construction and survives export even when there is no geometry.
    EXPECT_EQ(exported.SubMeshCount(), 4);
    EXPECT_EQ(exported.VertexCount(), 0);
    EXPECT_EQ(empty.stats(), (MeshStats{0, 0}));

    EditableMesh m(1);
    EXPECT_EQ(m.AddVertex(Vector3(0, 0, 0), Vector3::Up(), Vector2(0, 0)), 0);
    EXPECT_EQ(m.AddVertex(Vector3(2, 0, 0), Vector3::Forward(), Vector2(1, 0)), 1);
    m.AddTriangle(0, 1, 0, 0);
    // The second number counts indices, not triangles, so one triangle gives 3.
    EXPECT_EQ(m.stats(), (MeshStats{2, 3}));

    // Lerp clamps its factor (a copy of the second vertex) and keeps the normal unnormalised.
    const int copy = m.AddVertexLerp(0, 1, 1.5f);
    // Without the clamp, a factor of 1.5 would land at x = 3, beyond the second vertex.
    EXPECT_TRUE(m.GetVertex(copy) == Vector3(2, 0, 0));
    const int half = m.AddVertexLerp(0, 1, 0.5f);
    // Halfway between up (0, 1, 0) and forward (0, 0, 1) is (0, 0.5, 0.5), whose length is about
    // 0.707 rather than 1.
    EXPECT_NEAR(m.GetNormal(half).Magnitude(), std::sqrt(0.5f), 1e-6f);

    EditableMesh square(1);
    const int a = square.AddVertex(Vector3(0, 0, 0), Vector3::Up(), Vector2(0, 0));
    const int b = square.AddVertex(Vector3(1, 0, 0), Vector3::Up(), Vector2(1, 0));
    const int c = square.AddVertex(Vector3(1, 0, 1), Vector3::Up(), Vector2(1, 1));
    const int d = square.AddVertex(Vector3(0, 0, 1), Vector3::Up(), Vector2(0, 1));
    // The median averages position and UV alike: the x values 0, 1, 1, 0 give 0.5.
    const int centre = square.AddVertexMedian({a, b, c, d});
    EXPECT_TRUE(square.GetVertex(centre) == Vector3(0.5f, 0, 0.5f));
    EXPECT_TRUE(square.GetUV(centre) == Vector2(0.5f, 0.5f));
}

TEST(EditableMesh, CopiesAnEngineMeshAndContinuesNumbering) {
    engine::Mesh source("source");
    source.SetVertices({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)});
    // The triangle goes into submesh 1 and leaves submesh 0 empty, so the copy must keep two lists
    // with the indices in the second.
    source.SetTriangles({0, 2, 1}, 1);
    EditableMesh m(source);
    EXPECT_EQ(m.nextVertexIndex(), 3);
    EXPECT_EQ(m.normals.size(), 3u); // missing channels are filled so the lists stay aligned
    EXPECT_EQ(m.triangles.size(), 2u);
    EXPECT_EQ(m.triangles[1], (std::vector<int32_t>{0, 2, 1}));
    // The new vertex follows the copied 0 to 2, so indices already held in the triangle lists stay
    // valid.
    EXPECT_EQ(m.AddVertex(Vector3(1, 0, 1), Vector3::Up(), Vector2()), 3);
}

TEST(EditableMesh, DeclaresThirtyTwoBitIndicesBeyond65535Vertices) {
    // The format switches on the vertex count, not on the highest index: 65535 vertices still use
    // 16 bits, one more moves to 32.
    for (int count : {65535, 65536}) {
        EditableMesh m(1);
        for (int i = 0; i < count; ++i) {
            m.AddVertex(Vector3(static_cast<float>(i), 0, 0), Vector3::Up(), Vector2());
        }
        m.AddTriangle(0, count - 1, count - 2, 0);
        engine::Mesh mesh;
        m.ExportTo(mesh);
        EXPECT_EQ(mesh.GetIndexFormat(), count > 65535 ? engine::IndexFormat::UInt32 : engine::IndexFormat::UInt16);
        EXPECT_EQ(mesh.GetTriangles(0)[1], static_cast<uint32_t>(count - 1)); // no truncation to 16 bits
    }
}

TEST(EditableMesh, CalculateUVKeepsThePlacementAlongTheEdge) {
    EditableMesh m(1);
    m.AddVertex(Vector3(0, 0, 0), Vector3::Up(), Vector2(0, 0));
    m.AddVertex(Vector3(4, 0, 0), Vector3::Up(), Vector2(1, 0));
    // Halfway along the edge, one metre off it: u halfway (scaled), v by the sideways offset times the scale.
    const Vector2 uv = m.CalculateUV(Vector3(2, 0, 1), 0, 1, 0.25f);
    // The point is 2 m along a 4 m edge, so u lies midway between 0 and 1; the 1 m offset times
    // 0.25 gives the size of v.
    EXPECT_NEAR(uv.x, 0.5f, 1e-5f);
    // Only the size of v is fixed here; which side of the edge counts as positive is left open.
    EXPECT_NEAR(std::fabs(uv.y), 0.25f, 1e-5f);
}

TEST(Edge2D, CopyIsIndependent) {
    Vexa::Edge2D edge("top", 2, Vexa::UVMapping::Tiled, 1, 1);
    edge.AddPoint(1, 0, 0, 0, 0, 1, 0, 0);
    Vexa::Edge2D copy = edge.Copy();
    // Change the copy, then read the original: if the two shared their points, the original would
    // show 5 as well.
    copy.points[0].offsetPosition.x = 5.0f;
    EXPECT_EQ(edge.GetPoint(0).offsetPosition.x, 0.0f);
    EXPECT_EQ(copy.tag, "top");
}

TEST(ShapeFactory2D, PipeRingRunsFromTheBottomThroughTheLeft) {
    const Vexa::Slice2D ring = Vexa::ShapeFactory2D::GetPipeMesh(8);
    ASSERT_EQ(ring.edges.size(), 1u);
    const auto& p = ring.edges[0].points;
    // Eight segments need nine points, because the last repeats the position of the first to close
    // the ring. Each step is 45 degrees, which puts the quarter points at indices 0, 2, 4 and 6.
    ASSERT_EQ(p.size(), 9u);
    EXPECT_TRUE(p[0].relativePosition == Vector2(0, -0.5f));
    // This fixes the direction as well as the shape: a ring built the other way round would have
    // index 2 at x = +0.5.
    EXPECT_TRUE(p[2].relativePosition == Vector2(-0.5f, 0));
    EXPECT_TRUE(p[4].relativePosition == Vector2(0, 0.5f));
    EXPECT_TRUE(p[6].relativePosition == Vector2(0.5f, 0));
    EXPECT_TRUE(p[8].relativePosition == p[0].relativePosition);
    EXPECT_EQ(Vexa::ShapeFactory2D::GetPipeCollider(8).edges[0].tag, "loop");
}

TEST(ShapeFactory2D, TerrainShapePlacedAtAFourMetreNode) {
    using Vexa::GeneratorTerrain;
    GeneratorTerrain::Settings settings;
    const Vexa::Slice2D shape = Vexa::ShapeFactory2D::GetTerrainMesh();
    // The checks below pick edges by position: 0 and 1 are the left and right walls, 2 and 3 the
    // margins, 4 the top. Reordering the edges in the factory breaks them.
    ASSERT_EQ(shape.edges.size(), 6u);
    // With the node at the origin and no rotation, the transformed points are plain cross-section
    // offsets, and half the width is 2.
    const Vexa::BackboneNode node(0, 0, 4, Vector3(), engine::Quaternion::Identity(), 4.0f);
    // Settings are captured by reference and a generator is built on every call, so the alignment
    // change further down takes effect without redefining the lambda.
    auto x = [&](int edge, int point) {
        return GeneratorTerrain(settings).TransformPoint2D(shape.edges[edge].points[point], node).x;
    };
    // The top stops 0.4 short of each side (2 - 0.4 = 1.6), and the margins start exactly there,
    // so the surface has no gap.
    EXPECT_FLOAT_EQ(x(4, 0), -1.6f); // top from -1.6 ...
    EXPECT_FLOAT_EQ(x(4, 2), 1.6f);  // ... to 1.6
    EXPECT_FLOAT_EQ(x(2, 0), -2.0f); // left margin -2 .. -1.6
    EXPECT_FLOAT_EQ(x(2, 1), -1.6f);
    EXPECT_FLOAT_EQ(x(3, 0), 1.6f); // right margin 1.6 .. 2
    EXPECT_FLOAT_EQ(x(3, 1), 2.0f);
    const Vector3 wallBottom = GeneratorTerrain(settings).TransformPoint2D(shape.edges[0].points[0], node);
    EXPECT_TRUE(wallBottom == Vector3(-2.0f, -1.2f, 0.0f));

    // Left alignment: the path runs along the left wall's top, the block spans x = 0 .. w.
    settings.backboneAlign = DromelX::HorizontalAlign::Left;
    // Left alignment moves the block by half its width: the left wall goes from -2 to 0 and the
    // right wall from 2 to 4.
    EXPECT_FLOAT_EQ(x(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(x(1, 0), 4.0f);
}

} // namespace

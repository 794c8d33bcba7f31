// The terrain, pipe, edge and link generators: golden statistics, fades, lids, alignment, winding and the
// degenerate inputs (a node spacing of 0, an invalid path).

#include "geometry/GeneratorPipe.h"
#include "geometry/GeneratorTerrain.h"
#include "geometry/GeneratorTerrainEdge.h"
#include "geometry/GeneratorTerrainLink.h"
#include "geometry/ShapeFactory2D.h"
#include "tests/geometry/GeometryTestUtil.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using engine::Vector3;
using geometrytest::AllFinite;
using geometrytest::FrontFacesMatchNormals;
using Vexa::Backbone;
using Vexa::GeneratorPipe;
using Vexa::GeneratorTerrain;
using Vexa::GeneratorTerrainEdge;
using Vexa::GeneratorTerrainLink;
using Vexa::MeshStats;
using Vexa::ShapeFactory2D;
using Vexa::Slice3D;

struct Generated {
    MeshStats stats;
    std::shared_ptr<engine::Mesh> mesh = std::make_shared<engine::Mesh>("generated");
    std::shared_ptr<Slice3D> slice0;
    std::shared_ptr<Slice3D> slice1;
};

Generated Terrain(Backbone path, const Vexa::Slice2D& shape,
                  const std::function<void(GeneratorTerrain::Settings&)>& setup = {}) {
    GeneratorTerrain::Settings settings;
    if (setup) {
        setup(settings);
    }
    Generated g;
    g.stats = GeneratorTerrain(settings).GenerateMesh(path, shape, *g.mesh, g.slice0, g.slice1);
    return g;
}

Generated Pipe(Backbone path, const Vexa::Slice2D& shape,
               const std::function<void(GeneratorPipe::Settings&)>& setup = {}) {
    GeneratorPipe::Settings settings;
    if (setup) {
        setup(settings);
    }
    Generated g;
    g.stats = GeneratorPipe(settings).GenerateMesh(path, shape, *g.mesh, g.slice0, g.slice1);
    return g;
}

Generated Edge(bool collider) {
    GeneratorTerrainEdge::Settings settings;
    settings.width = 4.0f;
    settings.cornerRadius = 1.0f;
    settings.cornerRezolution = collider ? 3 : 8;
    Generated g;
    g.stats = GeneratorTerrainEdge(settings).GenerateMesh(collider, *g.mesh, g.slice0);
    return g;
}

Generated Link(bool collider) {
    GeneratorTerrainLink::Settings settings;
    settings.widthIn = 5.0f;
    settings.widthOut = 1.0f;
    settings.cornerRadius = 1.0f;
    settings.cornerRezolution = collider ? 3 : 8;
    Generated g;
    g.stats = GeneratorTerrainLink(settings).GenerateMesh(collider, *g.mesh, g.slice0, g.slice1);
    return g;
}

Backbone PipePath() {
    Backbone b;
    b.setWidthInitial(1.0f);
    return b;
}

/// A curved, climbing, twisted path that exercises every frame rule.
Backbone Curvy() {
    Backbone b;
    b.setXWave(Vexa::WaveType::CircleCos);
    b.setZWave(Vexa::WaveType::CircleSin);
    b.setXScale(16.0f);
    b.setZScale(16.0f);
    b.setArcDegrees(120.0f);
    b.setYWave(Vexa::WaveType::Sine);
    b.setYScale(2.0f);
    b.setTwistWave(Vexa::WaveType::Linear);
    b.setTwistScale(20.0f);
    return b;
}

struct GoldenCase {
    const char* name;
    std::function<Generated()> make;
    MeshStats expected;
};

// Vertex and index counts of the default pieces; an intended change updates the constants from the printed values.
TEST(Generators, GoldenStatistics) {
    const GoldenCase cases[] = {
        {"terrain render", [] { return Terrain(Backbone(), ShapeFactory2D::GetTerrainMesh()); }, {60, 144}},
        {"terrain collider", [] { return Terrain(Backbone(), ShapeFactory2D::GetTerrainCollider()); }, {20, 96}},
        {"terrain rear lid",
         [] { return Terrain(Backbone(), ShapeFactory2D::GetTerrainMesh(), [](auto& s) { s.fadeRearBottom = true; }); },
         {68, 156}},
        {"pipe render", [] { return Pipe(PipePath(), ShapeFactory2D::GetPipeMesh(8)); }, {45, 192}},
        {"pipe collider", [] { return Pipe(PipePath(), ShapeFactory2D::GetPipeCollider(8)); }, {45, 216}},
        {"pipe rear lid",
         [] { return Pipe(PipePath(), ShapeFactory2D::GetPipeMesh(8), [](auto& s) { s.fadeRearBottom = true; }); },
         {69, 216}},
        {"edge render", [] { return Edge(false); }, {116, 312}},
        {"edge collider", [] { return Edge(true); }, {20, 78}},
        {"link render", [] { return Link(false); }, {216, 612}},
        {"link collider", [] { return Link(true); }, {32, 168}},
    };
    for (const GoldenCase& c : cases) {
        const Generated g = c.make();
        EXPECT_EQ(g.stats, c.expected) << c.name;
        EXPECT_EQ(g.mesh->VertexCount(), g.stats.vertices) << c.name;
        EXPECT_TRUE(AllFinite(*g.mesh)) << c.name;
    }
}

// Every vertex channel and index of pieces that use every setting, bit for bit, in any order; an intended change
// updates the constants from the printed values.
TEST(Generators, GoldenDigests) {
    const std::pair<const char*, std::function<Generated()>> makers[] = {
        {"terrain curvy with lids",
         [] {
             return Terrain(Curvy(), ShapeFactory2D::GetTerrainMesh(), [](auto& s) {
                 s.fadeRearBottom = s.fadeFrontBottom = true;
                 s.fadeFrontMarginLeft = s.fadeRearMarginRight = true;
                 s.triangulation = Vexa::Triangulation::XCross;
                 s.widthRezolution = 0.7f;
                 s.lengthRezolution = 1.3f;
                 s.backboneAlign = DromelX::HorizontalAlign::Left;
             });
         }},
        {"terrain continuing a parent",
         [] {
             const Generated parent = Terrain(Curvy(), ShapeFactory2D::GetTerrainMesh());
             return Terrain(Backbone(), ShapeFactory2D::GetTerrainMesh(), [&](auto& s) {
                 s.connectSlice = parent.slice1;
                 s.stripAdvanceForward = false;
                 s.inverseConnect = true;
                 s.connectDisplacement = 0.5f;
             });
         }},
        {"pipe curvy with lids",
         [] {
             return Pipe(Curvy(), ShapeFactory2D::GetPipeMesh(12), [](auto& s) {
                 s.fadeRearBottom = s.fadeFrontBottom = true;
                 s.triangulation = Vexa::Triangulation::ZigZag;
                 s.backboneAlign = DromelX::VerticalAlign::Bottom;
                 s.lengthRezolution = 0.8f;
             });
         }},
        {"edge render", [] { return Edge(false); }},
        {"edge collider", [] { return Edge(true); }},
        {"link render", [] { return Link(false); }},
        {"link collider", [] { return Link(true); }},
    };
    const uint64_t expected[] = {0x44e53c63a40828aa, 0xeea2e410e09beb70, 0x7e54e4efb1a0c3b5, 0x63084ae625852e2a,
                                 0x4706a322e4f5d92,  0xdfe8bdcc2827a16e, 0x3c0027ca96833fdb};
    for (size_t i = 0; i < std::size(makers); ++i) {
        const uint64_t digest = geometrytest::MeshDigest(*makers[i].second().mesh);
        EXPECT_EQ(digest, expected[i]) << makers[i].first << ": 0x" << std::hex << digest;
    }
    // A generation depends on its settings only: the same pieces in reverse order digest alike.
    for (size_t i = std::size(makers); i-- > 0;) {
        EXPECT_EQ(geometrytest::MeshDigest(*makers[i].second().mesh), expected[i]) << makers[i].first << " reversed";
    }
}

TEST(Generators, FrontFacesWindClockwiseAroundTheirNormals) {
    const std::pair<const char*, std::function<Generated()>> cases[] = {
        {"terrain with lids",
         [] {
             return Terrain(Curvy(), ShapeFactory2D::GetTerrainMesh(), [](auto& s) {
                 s.fadeRearBottom = s.fadeFrontBottom = true;
                 s.triangulation = Vexa::Triangulation::XCross;
             });
         }},
        {"terrain collider", [] { return Terrain(Curvy(), ShapeFactory2D::GetTerrainCollider()); }},
        {"pipe with lids",
         [] {
             return Pipe(Curvy(), ShapeFactory2D::GetPipeMesh(12), [](auto& s) {
                 s.fadeRearBottom = s.fadeFrontBottom = true;
                 s.triangulation = Vexa::Triangulation::ZigZag;
             });
         }},
        {"pipe collider", [] { return Pipe(Curvy(), ShapeFactory2D::GetPipeCollider(8)); }},
        {"edge", [] { return Edge(false); }},
        {"link", [] { return Link(false); }},
    };
    for (const auto& [name, make] : cases) {
        const Generated g = make();
        EXPECT_TRUE(FrontFacesMatchNormals(*g.mesh)) << name;
    }
    // The edge and link colliders carry up and down normals on their walls: their rings are checked for a
    // consistent winding with the top facing up, and the edge's lid by its normals.
    for (bool edge : {true, false}) {
        const Generated g = edge ? Edge(true) : Link(true);
        EXPECT_TRUE(geometrytest::OrientedLikeABlock(*g.mesh)) << (edge ? "edge collider" : "link collider");
        if (edge) {
            EXPECT_TRUE(FrontFacesMatchNormals(*g.mesh, true)) << "edge collider lid";
        }
    }
    EXPECT_TRUE(geometrytest::OrientedLikeABlock(*Terrain(Backbone(), ShapeFactory2D::GetTerrainCollider()).mesh));
}

TEST(Generators, TerrainFadesNarrowTheMarginToTheEnd) {
    const Generated g =
        Terrain(Backbone(), ShapeFactory2D::GetTerrainMesh(), [](auto& s) { s.fadeFrontMarginLeft = true; });
    // Slice rows: edge 2 is the left margin (outer, inner), edge 4 the top (left, right).
    const auto& marginEnd = g.slice1->GetEdge(2);
    EXPECT_NEAR(marginEnd.points[1].position.x - marginEnd.points[0].position.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(g.slice1->GetEdge(4).points[0].position.x, -2.0f); // the top reaches the left wall
    EXPECT_FLOAT_EQ(g.slice0->GetEdge(2).points[1].position.x, -1.6f); // the start keeps its margin

    // On a 1.5 m path with both left fades the fade length is 0.75: the middle node keeps its full margin.
    Backbone shortPath;
    shortPath.setZScale(1.5f);
    GeneratorTerrain::Settings fades;
    fades.fadeFrontMarginLeft = fades.fadeRearMarginLeft = true;
    const GeneratorTerrain faded(fades);
    const auto nodes = shortPath.GetNodes(1.0f, 1.0f, 1.0f);
    ASSERT_EQ(nodes.size(), 3u);
    const Vexa::Edge2D margin = ShapeFactory2D::GetTerrainMesh().edges[2];
    EXPECT_FLOAT_EQ(faded.ApplyFade(margin, nodes[1]).points[1].offsetPosition.x, 0.4f);
    EXPECT_FLOAT_EQ(faded.ApplyFade(margin, nodes[0]).points[1].offsetPosition.x, 0.0f);

    // A track 0.6 m wide: margins 0.3 m wide meet at the centre, the top has no width.
    Backbone narrow;
    narrow.setWidthInitial(0.6f);
    const Generated n = Terrain(narrow, ShapeFactory2D::GetTerrainMesh());
    EXPECT_NEAR(n.slice0->GetEdge(2).points[1].position.x, 0.0f, 1e-6f);
    EXPECT_NEAR(n.slice0->GetEdge(4).points[0].position.x, n.slice0->GetEdge(4).points[1].position.x, 1e-6f);
}

TEST(Generators, LidsAndPipeAlignment) {
    // With bottom alignment the path touches the pipe's underside and the lid's centre lies w / 2 above it.
    const Generated g = Pipe(PipePath(), ShapeFactory2D::GetPipeMesh(8), [](auto& s) {
        s.backboneAlign = DromelX::VerticalAlign::Bottom;
        s.fadeRearBottom = true;
    });
    EXPECT_NEAR(g.slice0->GetEdge(0).points[0].position.y, 0.0f, 1e-6f);
    const auto& v = g.mesh->GetVertices();
    EXPECT_TRUE(v[45 + 2] == Vector3(0.0f, 0.5f, 0.0f)); // the first fan triangle's centre
    EXPECT_TRUE(g.mesh->GetNormals()[45] == Vector3::Back());

    // The terrain's rear lid continues the wall texture: its wall vertices take the wall's v at the start.
    const Generated t = Terrain(Backbone(), ShapeFactory2D::GetTerrainMesh(), [](auto& s) { s.fadeRearBottom = true; });
    EXPECT_EQ(t.mesh->GetTriangles(0).size(), static_cast<size_t>((4 * 2 * 2 + 4) * 3));
    EXPECT_TRUE(t.mesh->GetNormals()[60] == Vector3::Back());
}

TEST(Generators, EdgeAndLinkOutlines) {
    const Generated edge = Edge(false);
    // Slice rows of the open end span the full width; the top's inner margin line meets the front at z = 0.6.
    EXPECT_FLOAT_EQ(edge.slice0->GetEdge(0).points[0].position.x, -2.0f);
    EXPECT_FLOAT_EQ(edge.slice0->GetEdge(1).points[0].position.x, 2.0f);
    float maxTopZ = 0.0f;
    float frontSpan = 0.0f;
    for (const Vector3& p : edge.mesh->GetVertices()) {
        if (std::fabs(p.z - 1.0f) < 1e-5f && p.y > -0.1f) {
            frontSpan = std::max(frontSpan, std::fabs(p.x));
        }
    }
    const auto& top = edge.mesh->GetTriangles(2);
    for (uint32_t index : top) {
        maxTopZ = std::max(maxTopZ, edge.mesh->GetVertices()[index].z);
    }
    EXPECT_NEAR(maxTopZ, 0.6f, 1e-5f);
    EXPECT_NEAR(frontSpan, 1.0f, 1e-5f); // the front face spans x = -1 .. 1

    const Generated link = Link(false);
    // The far end is 1 m wide from wall to wall, with a top between margins 0.2 m wide... at z = 2.
    const auto& wallL = link.slice1->GetEdge(0).points[0].position;
    const auto& wallR = link.slice1->GetEdge(1).points[0].position;
    EXPECT_NEAR(wallL.x, -0.5f, 1e-5f);
    EXPECT_NEAR(wallR.x, 0.5f, 1e-5f);
    EXPECT_NEAR(wallL.z, 2.0f, 1e-5f);
    EXPECT_NEAR(link.slice0->GetEdge(0).points[0].position.x, -2.5f, 1e-5f);
}

TEST(Generators, ZeroSpacingUsesThirtyTwoBitIndicesAndStaysFinite) {
    const Generated g =
        Terrain(Backbone(), ShapeFactory2D::GetTerrainMesh(), [](auto& s) { s.lengthRezolution = 0.0f; });
    EXPECT_EQ(g.stats, (MeshStats{6 * 8193 * 2, 6 * 8192 * 6})) << "every sample of t is a node";
    EXPECT_EQ(g.mesh->GetIndexFormat(), engine::IndexFormat::UInt32);
    EXPECT_TRUE(AllFinite(*g.mesh));
    uint32_t largest = 0;
    for (uint32_t index : g.mesh->GetAllTriangles()) {
        largest = std::max(largest, index);
    }
    EXPECT_EQ(largest, static_cast<uint32_t>(g.stats.vertices - 1));

    const Generated small = Terrain(Backbone(), ShapeFactory2D::GetTerrainMesh());
    EXPECT_EQ(small.mesh->GetIndexFormat(), engine::IndexFormat::UInt16);
}

TEST(Generators, InvalidPathGivesAnEmptyMeshWithALogLine) {
    engine::LogCapture log;
    Backbone invalid;
    invalid.setZWave(Vexa::WaveType::Zero);
    const Generated g = Terrain(invalid, ShapeFactory2D::GetTerrainMesh(), [](auto& s) { s.fadeFrontBottom = true; });
    EXPECT_EQ(g.stats, (MeshStats{0, 0}));
    EXPECT_EQ(g.mesh->SubMeshCount(), 4);
    ASSERT_TRUE(g.slice0 && g.slice1);
    EXPECT_EQ(g.slice0->GetEdgesCount(), 0);
    EXPECT_TRUE(log.Contains("[GeneratorTerrain]"));
}

TEST(Generators, ConnectedPieceContinuesTheParentTexture) {
    const Generated parent = Terrain(Backbone(), ShapeFactory2D::GetTerrainMesh());
    const Generated child =
        Terrain(Backbone(), ShapeFactory2D::GetTerrainMesh(), [&](auto& s) { s.connectSlice = parent.slice1; });
    for (int e = 0; e < 6; ++e) {
        const auto& from = parent.slice1->GetEdge(e);
        const auto& to = child.slice0->GetEdge(e);
        for (int p = 0; p < to.GetPointsCount(); ++p) {
            EXPECT_FLOAT_EQ(to.points[p].uv.y, from.points[p].uv.y) << "edge " << e << " point " << p;
        }
    }
    EXPECT_GT(child.slice1->GetEdge(4).points[0].uv.y, parent.slice1->GetEdge(4).points[0].uv.y);
}

} // namespace

// Strip texturing and triangulation.

#include "geometry/GeneratorCommon.h"
#include "geometry/GeneratorTerrain.h"
#include "geometry/ShapeFactory2D.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using Vexa::Edge2D;
using Vexa::Edge3D;
using Vexa::EditableMesh;
using Vexa::GeneratorCommon;
using Vexa::Point3D;
using Vexa::Strip;
using Vexa::Triangulation;

/// A strip of two-point rows, the i-th row at z = i, across x = 0 .. widths[i].
Strip FlatStrip(const std::vector<float>& widths, const std::string& tag = "") {
    Strip strip;
    for (size_t i = 0; i < widths.size(); ++i) {
        Edge3D row;
        row.tag = tag;
        Point3D a, b;
        a.position = Vector3(0, 0, static_cast<float>(i));
        b.position = Vector3(widths[i], 0, static_cast<float>(i));
        a.normal = b.normal = Vector3::Up();
        b.lengthwisePosition = widths[i];
        row.length = widths[i];
        row.points = {a, b};
        row.advancementForward = i == 0 ? 0.0f : 1.0f;
        row.advancementBackwards = i + 1 == widths.size() ? 0.0f : 1.0f;
        strip.push_back(row);
    }
    return strip;
}

TEST(GeneratorCommon, LengthwiseCenterTexturesByArcLength) {
    Vexa::Backbone path;
    const auto nodes = path.GetNodes(1.0f, -1.0f, -1.0f);
    const Vexa::GeneratorTerrain terrain(Vexa::GeneratorTerrain::Settings{});
    const Edge2D wall = Vexa::ShapeFactory2D::GetTerrainMesh().edges[0];
    Strip strip = terrain.GenerateStrip(wall, nodes);
    GeneratorCommon::CalculateStripUVs(strip, wall, nullptr, true, false, 0.0f);
    for (size_t j = 0; j < strip.size(); ++j) {
        EXPECT_FLOAT_EQ(strip[j].points[0].uv.y, 0.825f * nodes[j].distanceTo0);
        // The middle of the 1.2 m wall is u = 0.5; the ends lie 0.825 * 0.6 either side.
        EXPECT_FLOAT_EQ(strip[j].points[0].uv.x, 0.5f - 0.825f * 0.6f);
        EXPECT_FLOAT_EQ(strip[j].points[1].uv.x, 0.5f + 0.825f * 0.6f);
    }

    // Textured from the end without a parent: v is 0 at the last row and grows towards the first, and u of a
    // mapping without reverseMirroing is mirrored.
    Edge2D plain = wall;
    plain.reverseMirroing = false;
    Strip backwards = terrain.GenerateStrip(plain, nodes);
    GeneratorCommon::CalculateStripUVs(backwards, plain, nullptr, false, false, 0.0f);
    EXPECT_FLOAT_EQ(backwards.back().points[0].uv.y, 0.0f);
    EXPECT_FLOAT_EQ(backwards.front().points[0].uv.y, 0.825f * 4.0f);
    EXPECT_FLOAT_EQ(backwards.front().points[0].uv.x, 0.5f + 0.825f * 0.6f);
    EXPECT_EQ(backwards.front().textureDirection, -1);
}

TEST(GeneratorCommon, ContinuesAParentEdge) {
    Edge2D edge("", 0, Vexa::UVMapping::Tiled, 1, 2);
    Strip parent = FlatStrip({1, 1, 1});
    GeneratorCommon::CalculateStripUVs(parent, edge, nullptr, true, false, 0.0f);
    ASSERT_FLOAT_EQ(parent.back().points[1].uv.y, 4.0f);
    for (bool inverse : {false, true}) {
        Strip child = FlatStrip({1, 1});
        GeneratorCommon::CalculateStripUVs(child, edge, &parent.back(), true, inverse, 0.0f);
        EXPECT_EQ(child.front().textureDirection, inverse ? -1 : 1);
        EXPECT_FLOAT_EQ(child.front().points[1].uv.y, 4.0f);                 // starts at the parent's v
        EXPECT_FLOAT_EQ(child.back().points[1].uv.y, inverse ? 2.0f : 6.0f); // and runs on in its direction
    }
}

struct PieceCase {
    float width;
    int pieces;
};

TEST(GeneratorCommon, PieceCountsRoundAtFiveDecimalsAndCap) {
    for (const PieceCase c : {PieceCase{2.5f, 3}, PieceCase{1.000004f, 1}, PieceCase{250.0f, 100}, PieceCase{0.5f, 1},
                              PieceCase{0.0f, 1}}) {
        EXPECT_EQ(GeneratorCommon::PieceCount(c.width, 1.0f), c.pieces) << "width " << c.width;
    }
    EXPECT_EQ(GeneratorCommon::PieceCount(2.0f, 0.0f), 100); // a resolution of 0 cuts as fine as allowed
    EXPECT_EQ(GeneratorCommon::PieceCount(0.0f, 0.0f), 1);
}

TEST(GeneratorCommon, SplitRowsShareInnerVerticesOnlyWhenPieceCountsMatch) {
    // Widths 2.5, 2.5, 2.5: every row is cut in 3; the middle row's two inner vertices are made once.
    EditableMesh same(1);
    GeneratorCommon::AddStripToMesh(same, FlatStrip({2.5f, 2.5f, 2.5f}), Triangulation::ZigZag, 1.0f);
    EXPECT_EQ(same.stats().vertices, 6 + 2 * 3); // 6 row vertices + 2 inner per row
    EXPECT_EQ(same.stats().triangles, 2 * 3 * 2 * 3);

    // Widths 2.5, 2.5, 1.5: the last cell has 2 pieces, so the middle row gets a second set (1 inner vertex).
    EditableMesh changed(1);
    GeneratorCommon::AddStripToMesh(changed, FlatStrip({2.5f, 2.5f, 1.5f}), Triangulation::ZigZag, 1.0f);
    EXPECT_EQ(changed.stats().vertices, 6 + 2 + 2 + 1 + 1);
    EXPECT_EQ(changed.stats().triangles, (3 + 2) * 2 * 3);

    // XCross adds a centre per piece and four triangles around it.
    EditableMesh cross(1);
    GeneratorCommon::AddStripToMesh(cross, FlatStrip({1.0f, 1.0f}), Triangulation::XCross, 1.0f);
    EXPECT_EQ(cross.stats().vertices, 5);
    EXPECT_EQ(cross.stats().triangles, 12);
}

TEST(GeneratorCommon, LoopRowsCloseBackToTheFirstPoint) {
    Strip strip;
    for (int i = 0; i < 2; ++i) {
        Edge3D row;
        row.tag = "loop";
        for (int k = 0; k < 4; ++k) {
            Point3D p;
            p.position = Vector3(static_cast<float>(k % 2), static_cast<float>(k / 2), static_cast<float>(i));
            row.points.push_back(p);
        }
        strip.push_back(row);
    }
    EditableMesh m(1);
    GeneratorCommon::AddStripToMesh(m, strip, Triangulation::None, 1.0f);
    EXPECT_EQ(m.stats().vertices, 8);
    EXPECT_EQ(m.stats().triangles, 4 * 2 * 3);
    // The last cell uses the first point of each row again.
    const auto& t = m.triangles[0];
    EXPECT_EQ(t[t.size() - 6 + 1], 4); // current row's closing entry is its first vertex
}

} // namespace

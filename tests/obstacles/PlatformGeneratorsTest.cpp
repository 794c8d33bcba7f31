// The slab and plank generators: fixed counts, outward-facing pieces, the sizes the items rely on and the sloping
// bottom of the balance plank.

#include "obstacles/GeneratorBalancePlatform.h"
#include "obstacles/GeneratorMovingPlatform.h"

#include "geometry/EditableMesh.h"

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace Vexa;
using engine::Vector3;

/// Every triangle is clockwise seen from the side its normal points to, and that normal points away from centre
/// (both shapes are convex), so each piece faces out of the solid.
void ExpectOutwardFaces(const EditableMesh& mesh, Vector3 centre, const std::string& what) {
    // Counts the triangles looked at, because an empty mesh would otherwise pass without a single
    // check.
    int checked = 0;
    for (size_t s = 0; s < mesh.triangles.size(); ++s) {
        const std::vector<int32_t>& list = mesh.triangles[s];
        // Adding 2 to the index, instead of subtracting it from the size, keeps the unsigned
        // arithmetic from wrapping round on an empty list.
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            const Vector3 a = mesh.GetVertex(list[i]), b = mesh.GetVertex(list[i + 1]), c = mesh.GetVertex(list[i + 2]);
            // The first corner's normal stands for the whole triangle, which suits flat pieces
            // that do not share vertices across an edge.
            const Vector3 normal = mesh.GetNormal(list[i]);
            const Vector3 winding = Vector3::Cross(b - a, c - a);
            const Vector3 middle = (a + b + c) * (1.0f / 3.0f);
            // The comparison is strict, so a triangle with no area fails as well: its cross
            // product is zero.
            EXPECT_GT(Vector3::Dot(winding, normal), 0.0f) << what << " sub-mesh " << s << " triangle " << i / 3;
            EXPECT_GT(Vector3::Dot(normal, middle - centre), 0.0f)
                << what << " sub-mesh " << s << " triangle " << i / 3;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << what;
}

struct Bounds {
    // Starts inside out so that the first vertex replaces both ends. A sub-mesh without triangles
    // stays that way, with min above max.
    Vector3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
};

Bounds BoundsOf(const EditableMesh& mesh, int submesh) {
    Bounds b;
    // Goes through the index list rather than the vertex array, because the sub-meshes share one
    // array and just the vertices this one uses should count.
    for (int32_t index : mesh.triangles[static_cast<size_t>(submesh)]) {
        const Vector3 v = mesh.GetVertex(index);
        b.min = Vector3(std::min(b.min.x, v.x), std::min(b.min.y, v.y), std::min(b.min.z, v.z));
        b.max = Vector3(std::max(b.max.x, v.x), std::max(b.max.y, v.y), std::max(b.max.z, v.z));
    }
    return b;
}

// --- Moving platform ------------------------------------------------------------------------------------------------

GeneratorMovingPlatform MovingPlatform(Vector3 size, float edge, float corner) {
    GeneratorMovingPlatform::Settings settings;
    settings.size = size;
    settings.edgeSize = edge;
    settings.cornerSize = corner;
    return GeneratorMovingPlatform(settings);
}

TEST(GeneratorMovingPlatform, CountsAndFacesStayFixedWhateverTheSize) {
    struct Case {
        Vector3 size;
        float edge, corner;
    };
    // One square and one long slab with different edges and corners: the size may move vertices
    // but must not change how many there are.
    for (const Case& c : {Case{{4.0f, 1.2f, 4.0f}, 0.25f, 0.6f}, Case{{2.5f, 1.2f, 9.0f}, 0.4f, 0.5f}}) {
        EditableMesh edit(GeneratorMovingPlatform::SUBMESH_COUNT);
        MovingPlatform(c.size, c.edge, c.corner).GenerateRenderer(edit);
        // 180 indices are 60 triangles, of which the two middle panels take two each.
        EXPECT_EQ(edit.stats(), (MeshStats{144, 180}));
        EXPECT_EQ(edit.triangles[1].size(), 6u); // bottom middle panel
        EXPECT_EQ(edit.triangles[2].size(), 6u); // top middle panel
        // The slab hangs below its origin, with the top at y = 0 and the bottom at -size.y, so its
        // centre is at half the height down, -0.6 for a height of 1.2.
        ExpectOutwardFaces(edit, {0.0f, -c.size.y * 0.5f, 0.0f}, "moving platform");
        const Bounds all = BoundsOf(edit, 0);
        EXPECT_NEAR(all.min.x, -c.size.x * 0.5f, 1e-5f);
        EXPECT_NEAR(all.max.z, c.size.z * 0.5f, 1e-5f);
        EXPECT_NEAR(all.min.y, -c.size.y, 1e-5f);
        EXPECT_NEAR(all.max.y, 0.0f, 1e-5f);
    }
}

TEST(GeneratorMovingPlatform, TopPanelSpanAndTilingWithTheItemDefaults) {
    EditableMesh edit(GeneratorMovingPlatform::SUBMESH_COUNT);
    MovingPlatform({4.0f, 1.2f, 4.0f}, 0.25f, 0.6f).GenerateRenderer(edit);
    const Bounds top = BoundsOf(edit, 2);
    // Half the width less the corner size: 4 / 2 - 0.6 = 1.4.
    EXPECT_NEAR(top.min.x, -1.4f, 1e-5f);
    EXPECT_NEAR(top.max.x, 1.4f, 1e-5f);
    EXPECT_NEAR(top.min.z, -1.4f, 1e-5f);
    EXPECT_NEAR(top.max.z, 1.4f, 1e-5f);
    EXPECT_NEAR(top.min.y, 0.0f, 1e-6f);
    EXPECT_NEAR(top.max.y, 0.0f, 1e-6f);
    float uMin = 1e9f, uMax = -1e9f;
    for (int32_t index : edit.triangles[2]) {
        uMin = std::min(uMin, edit.GetUV(index).x);
        uMax = std::max(uMax, edit.GetUV(index).x);
    }
    // The texture is centred on the panel at 0.5 and spreads evenly to both sides, 7.2917 over 1.4
    // units or about 5.21 repeats per unit. The looser tolerance allows for the rounded constant.
    EXPECT_NEAR(uMin, 0.5f - 7.2917f, 1e-3f);
    EXPECT_NEAR(uMax, 0.5f + 7.2917f, 1e-3f);

    // The chamfer cuts the corner: no vertex stands at the slab's vertical edge itself.
    for (const Vector3& v : edit.vertices) {
        // A vertex may lie on one outer side, where |x| or |z| is 2, but not on both at once.
        EXPECT_FALSE(std::fabs(std::fabs(v.x) - 2.0f) < 1e-5f && std::fabs(std::fabs(v.z) - 2.0f) < 1e-5f)
            << v.x << ", " << v.y << ", " << v.z;
    }
}

TEST(GeneratorMovingPlatform, ExportReplacesTheMesh) {
    const GeneratorMovingPlatform generator(GeneratorMovingPlatform::Settings{});
    engine::Mesh mesh("slab");
    EXPECT_EQ(generator.GenerateMesh(false, mesh), (MeshStats{144, 180}));
    EXPECT_EQ(mesh.GetVertices().size(), 144u);
    // A second generation replaces the contents instead of appending.
    generator.GenerateMesh(false, mesh);
    // Appending would give 288 vertices here.
    EXPECT_EQ(mesh.GetVertices().size(), 144u);
}

// --- Balance platform -----------------------------------------------------------------------------------------------

GeneratorBalancePlatform BalancePlatform(Vector3 size, float middle, float edge, float corner) {
    GeneratorBalancePlatform::Settings settings;
    // size.y is the thickness at the two ends; middleHeight is the thickness halfway along, so the
    // two together set the slope of the bottom.
    settings.size = size;
    settings.middleHeight = middle;
    settings.edgeSize = edge;
    settings.cornerSize = corner;
    return GeneratorBalancePlatform(settings);
}

TEST(GeneratorBalancePlatform, CountsAndFacesIncludingTheSlopedBottom) {
    struct Case {
        float middle, edge, corner;
    };
    // Covers a middle thicker than the ends, one equal to them and one three times as thick, the
    // last with other cuts as well.
    for (const Case& c : {Case{0.6f, 0.4f, 0.4f}, Case{0.3f, 0.4f, 0.4f}, Case{0.9f, 0.3f, 0.7f}}) {
        EditableMesh edit(GeneratorBalancePlatform::SUBMESH_COUNT);
        BalancePlatform({4.0f, 0.3f, 10.0f}, c.middle, c.edge, c.corner).GenerateRenderer(edit);
        EXPECT_EQ(edit.stats(), (MeshStats{112, 156}));
        EXPECT_EQ(edit.triangles[1].size(), 24u); // the four middle panels, two triangles each
        // Half the end thickness below the top lies inside the plank all along it.
        ExpectOutwardFaces(edit, {0.0f, c.middle * 0.5f - 0.15f, 0.0f},
                           "balance platform mh " + std::to_string(c.middle));
    }
}

TEST(GeneratorBalancePlatform, BottomSlopesFromTheEndsToTheMiddleRow) {
    EditableMesh edit(GeneratorBalancePlatform::SUBMESH_COUNT);
    BalancePlatform({4.0f, 0.3f, 10.0f}, 0.6f, 0.4f, 0.4f).GenerateRenderer(edit);
    int ends = 0, cornerRows = 0, middleRow = 0;
    for (size_t i = 0; i < edit.vertices.size(); ++i) {
        const Vector3 v = edit.vertices[i];
        // The normal sorts the vertices into top, side and bottom. The bottom drops 0.3 over 5
        // units, so its normals stay close to straight down and pass the -0.5 limit easily.
        if (edit.normals[i].y > 0.5f) {
            EXPECT_NEAR(v.y, 0.3f, 1e-5f) << "top vertex " << i;
            continue;
        }
        if (edit.normals[i].y > -0.5f) {
            continue;
        }
        const float along = std::fabs(v.z);
        if (std::fabs(along - 5.0f) < 1e-5f) {
            EXPECT_NEAR(v.y, 0.0f, 1e-5f);
            ++ends;
        } else if (std::fabs(along - 4.6f) < 1e-5f) {
            // The corner row is 0.4 in from the end, so on a straight slope it has dropped 0.3 *
            // 0.4 / 5 = 0.024.
            EXPECT_NEAR(v.y, -0.024f, 1e-5f);
            ++cornerRows;
        } else {
            // Whatever is neither an end nor a corner row must be the middle row, so a bottom
            // vertex at any other distance fails here.
            EXPECT_NEAR(along, 0.0f, 1e-5f);
            // The origin is halfway up the thickest part: with a middle height of 0.6 the top is
            // at 0.3 and the lowest point at -0.3, while the ends reach down to 0.3 - 0.3 = 0.
            EXPECT_NEAR(v.y, -0.3f, 1e-5f);
            ++middleRow;
        }
    }
    // Without these counts a missing row would go unnoticed, since its checks would simply not
    // run.
    EXPECT_GT(ends, 0);
    EXPECT_GT(cornerRows, 0);
    EXPECT_GT(middleRow, 0);
    // The cuts' corner-row ends meet the sloping bottom too.
    const Bounds frame = BoundsOf(edit, 0);
    EXPECT_NEAR(frame.min.y, -0.3f, 1e-5f);
    EXPECT_NEAR(frame.max.y, 0.3f, 1e-5f);
}

TEST(GeneratorBalancePlatform, EqualThicknessGivesAFlatBottom) {
    EditableMesh edit(GeneratorBalancePlatform::SUBMESH_COUNT);
    BalancePlatform({4.0f, 0.3f, 10.0f}, 0.3f, 0.4f, 0.4f).GenerateRenderer(edit);
    for (const Vector3& v : edit.vertices) {
        // With both thicknesses at 0.3 the slope vanishes, and every vertex lies at half of that
        // above or below the origin.
        EXPECT_TRUE(std::fabs(v.y - 0.15f) < 1e-5f || std::fabs(v.y + 0.15f) < 1e-5f) << v.y;
    }
}

} // namespace

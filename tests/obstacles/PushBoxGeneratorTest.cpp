// The bevelled push box mesh: its counts, that its pieces enclose the box facing outwards, and the sizes of its
// pieces.

#include "obstacles/GeneratorPushBox.h"

#include "tests/geometry/GeometryTestUtil.h"

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector2;
using engine::Vector3;
using Vexa::GeneratorPushBox;
using Vexa::MeshStats;

using Settings = GeneratorPushBox::Settings;

engine::Mesh Generate(const Settings& s, MeshStats* stats = nullptr) {
    engine::Mesh mesh("box");
    const MeshStats result = GeneratorPushBox(s).GenerateMesh(mesh);
    if (stats) {
        *stats = result;
    }
    return mesh;
}

/// The pieces enclose the box: their area vectors cancel (no piece missing or doubled, whatever T-junctions the
/// bevels make with the split face borders) and every piece faces away from the centre of the convex box.
testing::AssertionResult ClosedOutwardSolid(const engine::Mesh& mesh) {
    const auto& v = mesh.GetVertices();
    Vector3 areaSum = Vector3::Zero();
    float area = 0.0f;
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& t = mesh.GetTriangles(s);
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
            const Vector3 face = Vector3::Cross(b - a, c - a);
            areaSum = areaSum + face;
            area += face.Magnitude();
            if (Vector3::Dot(face, (a + b + c) / 3.0f) <= 0.0f) {
                return testing::AssertionFailure() << "triangle " << i / 3 << " of sub-mesh " << s << " faces inwards";
            }
        }
    }
    if (areaSum.Magnitude() > 1e-4f * area) {
        return testing::AssertionFailure() << "the pieces leave a hole: area vectors sum to (" << areaSum.x << ", "
                                           << areaSum.y << ", " << areaSum.z << ")";
    }
    return testing::AssertionSuccess();
}

TEST(GeneratorPushBox, AnySettingsGiveTheSameCountsInTwoSubMeshes) {
    for (const Settings& s : {Settings{{1, 1, 1}, 0.1f, 0.2f}, Settings{{1, 2, 3}, 0.02f, 0.25f},
                              Settings{{0.3f, 0.3f, 0.3f}, 0.1f, 0.2f}}) {
        MeshStats stats;
        const engine::Mesh mesh = Generate(s, &stats);
        EXPECT_EQ(stats, (MeshStats{288, 420}));
        ASSERT_EQ(mesh.SubMeshCount(), 2);
        EXPECT_EQ(mesh.GetTriangles(0).size(), 384u); // 60 per face and 24 for the corner triangles
        EXPECT_EQ(mesh.GetTriangles(1).size(), 36u);  // one middle panel per face
        EXPECT_TRUE(geometrytest::AllFinite(mesh));
    }
}

TEST(GeneratorPushBox, PiecesCloseIntoAnOutwardFacingBoxOfTheGivenSize) {
    for (const Settings& s : {Settings{{1, 1, 1}, 0.1f, 0.2f}, Settings{{1, 2, 3}, 0.02f, 0.25f}}) {
        const engine::Mesh mesh = Generate(s);
        EXPECT_TRUE(ClosedOutwardSolid(mesh));
        EXPECT_TRUE(geometrytest::FrontFacesMatchNormals(mesh));
        const engine::Bounds bounds = mesh.GetBounds();
        EXPECT_LT((bounds.Size() - s.size).Magnitude(), 1e-5f);
        EXPECT_LT(bounds.center.Magnitude(), 1e-5f);
    }
}

TEST(GeneratorPushBox, DefaultFaceAreasCornersMarginsAndMiddles) {
    const GeneratorPushBox box(Settings{});
    const Vector2 face = box.GetFaceSize(3);
    EXPECT_EQ(face, Vector2(1.0f, 1.0f));
    const auto p = box.GetFaceFrontLocalVertices(face);
    EXPECT_NEAR((p[4] - p[12]).x, 0.8f, 1e-6f); // flat area 0.8 m square
    EXPECT_NEAR((p[4] - p[12]).y, 0.8f, 1e-6f);
    EXPECT_NEAR((p[1] - p[0]).x, 0.2f, 1e-6f); // corner square
    EXPECT_NEAR((p[7] - p[1]).x, 0.4f, 1e-6f); // top margin length
    EXPECT_NEAR((p[6] - p[2]).x, 0.4f, 1e-6f); // middle panel
    EXPECT_NEAR((p[2] - p[14]).y, 0.4f, 1e-6f);

    // The middle panels of sub-mesh 1 lie on the faces, 0.4 m square, textured at 1/64 per 0.5 cm.
    const engine::Mesh mesh = Generate({{1, 1, 1}, 0.1f, 0.2f});
    const auto& panel = mesh.GetTriangles(1);
    const Vector3 a = mesh.GetVertices()[panel[0]], b = mesh.GetVertices()[panel[1]];
    EXPECT_NEAR((a - b).Magnitude(), 0.4f, 1e-6f);
    EXPECT_NEAR(std::fabs(mesh.GetUV(0)[panel[1]].x - mesh.GetUV(0)[panel[0]].x), 6.25f, 1e-4f);
}

TEST(GeneratorPushBox, FaceFramesLookIntoTheBox) {
    Settings settings;
    settings.size = {1.0f, 2.0f, 3.0f};
    const GeneratorPushBox box(settings);
    const Vector2 sizes[6] = {{3, 1}, {1, 3}, {2, 1}, {1, 2}, {3, 2}, {2, 3}};
    for (int f = 0; f < 6; ++f) {
        const Vexa::OrientedPoint frame = box.GetFaceCenter(f);
        EXPECT_LT((frame.forward() + GeneratorPushBox::GetFaceNormal(f)).Magnitude(), 1e-5f) << "face " << f;
        EXPECT_EQ(box.GetFaceSize(f), sizes[f]) << "face " << f;
    }
    EXPECT_EQ(box.GetFacePosition(4), Vector3(0.5f, 0.0f, 0.0f));
}

} // namespace

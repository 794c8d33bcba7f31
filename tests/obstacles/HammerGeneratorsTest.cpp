// The hammer and speed bump mesh generators: golden statistics, the sizes and positions the shapes must have,
// face orientation, what the resolutions change, and the speed bump's undefined arcs.

#include "obstacles/GeneratorHammer.h"
#include "obstacles/GeneratorSpeedBump.h"

#include "engine/core/Log.h"
#include "engine/math/Bounds.h"
#include "engine/render/Mesh.h"
#include "tests/geometry/GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace Vexa;
using engine::Vector3;

struct Span {
    Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max()};
    Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                -std::numeric_limits<float>::max()};
    float radiusXZ = 0.0f; ///< Largest distance from the y axis.
};

/// The extent of the vertices a sub-mesh's triangles use.
Span SubMeshSpan(const engine::Mesh& mesh, int subMesh) {
    Span span;
    for (uint32_t index : mesh.GetTriangles(subMesh)) {
        const Vector3 v = mesh.GetVertices()[index];
        span.min = Vector3::Min(span.min, v);
        span.max = Vector3::Max(span.max, v);
        span.radiusXZ = std::max(span.radiusXZ, std::sqrt(v.x * v.x + v.z * v.z));
    }
    return span;
}

class HammerGenerator : public ::testing::Test {
protected:
    GeneratorHammer::Settings settings;
};

TEST_F(HammerGenerator, DefaultMeshesHaveTheirGoldenStatistics) {
    engine::Mesh render("render");
    engine::Mesh collider("collider");
    // 784 vertices and 336 triangles; the head alone 240 vertices and 96 triangles.
    EXPECT_EQ(GeneratorHammer(settings).GenerateMesh(render, false), (MeshStats{784, 1008}));
    EXPECT_EQ(render.SubMeshCount(), 6);
    EXPECT_EQ(GeneratorHammer(settings).GenerateMesh(collider, true), (MeshStats{240, 288}));
    EXPECT_EQ(collider.SubMeshCount(), 1);
    EXPECT_TRUE(geometrytest::AllFinite(render));
    EXPECT_TRUE(geometrytest::FrontFacesMatchNormals(render));
}

TEST_F(HammerGenerator, PartsSitWhereTheSizesPutThem) {
    engine::Mesh render("render");
    GeneratorHammer(settings).GenerateMesh(render, false);
    // Head: x in [-1, 1] around the axis (0, 0, -4.5) with radius 0.5.
    for (int subMesh : {0, 1, 2}) {
        SCOPED_TRACE(subMesh);
        const Span head = SubMeshSpan(render, subMesh);
        EXPECT_NEAR(head.min.z, -5.0f, 1e-4f);
        EXPECT_NEAR(head.max.z, -4.0f, 1e-4f);
        EXPECT_NEAR(head.max.y, 0.5f, 1e-4f);
    }
    EXPECT_NEAR(SubMeshSpan(render, 0).max.x, 0.5f, 1e-5f); // the middle band stops a margin short of the ends
    EXPECT_NEAR(SubMeshSpan(render, 1).min.x, -1.0f, 1e-5f);
    EXPECT_NEAR(SubMeshSpan(render, 2).max.x, 1.0f, 1e-5f);
    // Handle from the head's axis to its cap 1.5 handle diameters beyond the hinge; sleeve ends at -3.334.
    EXPECT_NEAR(SubMeshSpan(render, 3).min.z, -4.5f, 1e-5f);
    EXPECT_NEAR(SubMeshSpan(render, 3).max.z, 0.375f, 1e-5f);
    EXPECT_NEAR(SubMeshSpan(render, 4).max.z, -3.334f, 1e-5f);
    EXPECT_NEAR(SubMeshSpan(render, 4).max.x, 0.2f, 1e-5f);
    // Hinge: y in [-0.25, 0.25], radius 0.25.
    const Span hinge = SubMeshSpan(render, 5);
    EXPECT_NEAR(hinge.min.y, -0.25f, 1e-5f);
    EXPECT_NEAR(hinge.max.y, 0.25f, 1e-5f);
    EXPECT_NEAR(hinge.radiusXZ, 0.25f, 1e-5f);
    // The head's first ring point (i = 0, the second vertex of the first band piece) faces the hinge.
    EXPECT_TRUE((render.GetNormals()[1] - Vector3(0.0f, 0.0f, 1.0f)).Magnitude() < 1e-5f);
    EXPECT_NEAR(render.GetVertices()[1].z, -4.0f, 1e-5f);
}

TEST_F(HammerGenerator, ColliderIsTheClosedHeadAlone) {
    settings.headLength = 3.0f;
    settings.hammerLength = 6.0f;
    engine::Mesh collider("collider");
    GeneratorHammer(settings).GenerateMesh(collider, true);
    const Span head = SubMeshSpan(collider, 0);
    EXPECT_NEAR(head.min.x, -1.5f, 1e-5f);
    EXPECT_NEAR(head.max.x, 1.5f, 1e-5f);
    EXPECT_NEAR(head.min.z, -6.0f, 1e-5f);
    EXPECT_NEAR(head.max.z, -5.0f, 1e-5f);
    // Both lids close the cylinder (their triangles meet the centre on the axis).
    int centres = 0;
    for (const Vector3& v : collider.GetVertices()) {
        centres += std::fabs(v.y) < 1e-6f && std::fabs(v.z + 5.5f) < 1e-6f ? 1 : 0;
    }
    EXPECT_EQ(centres, 2 * 24);
}

TEST_F(HammerGenerator, HeadResolutionSetsTheHeadSegments) {
    settings.headResolution = 12;
    settings.headMargin = 0.25f;
    engine::Mesh render("render");
    // The head now has 12 segments: 18 vertices per segment instead of 24 segments.
    EXPECT_EQ(GeneratorHammer(settings).GenerateMesh(render, false).vertices, 784 - 12 * 18);
}

class SpeedBumpGenerator : public ::testing::Test {
protected:
    GeneratorSpeedBump::Settings settings;
};

TEST_F(SpeedBumpGenerator, DefaultBumpHasItsArcSizesAndStatistics) {
    engine::Mesh mesh("bump");
    EXPECT_EQ(GeneratorSpeedBump(settings).GenerateMesh(mesh), (MeshStats{160, 180}));
    EXPECT_EQ(mesh.SubMeshCount(), 2);
    EXPECT_EQ(mesh.GetIndexCount(1), 0);
    EXPECT_NEAR(GeneratorSpeedBump(settings).ArcAngle().value_or(0.0f), 125.2258f, 1e-3f);
    float stripX = 0.0f, capCrestX = 0.0f, capSideX = 10.0f, width = 0.0f, crest = -1.0f;
    for (const Vector3& v : mesh.GetVertices()) {
        crest = std::max(crest, v.z);
        if (std::fabs(v.z + 0.02f) < 1e-5f) {
            width = std::max(width, 2.0f * std::fabs(v.y));
            if (std::fabs(v.y) < 1e-5f) {
                capCrestX = std::max(capCrestX, std::fabs(v.x)); // cap point under the crest
            }
            if (std::fabs(std::fabs(v.y) - 0.444f) < 1e-3f) {
                capSideX = std::min(capSideX, std::fabs(v.x)); // the strip's own end stands at 1.75
            }
        } else {
            stripX = std::max(stripX, std::fabs(v.x));
        }
    }
    EXPECT_NEAR(crest, 0.25f, 1e-5f);
    EXPECT_NEAR(stripX, 1.75f, 1e-5f);
    EXPECT_NEAR(capCrestX, 2.0f, 1e-5f);
    EXPECT_NEAR(capSideX, 1.73f, 1e-3f);
    EXPECT_NEAR(width, 0.888f, 1e-3f);
    // One texture unit per arc length 1.0928 along the bump, centred on 0.5.
    float vMax = 0.0f;
    for (const auto& uv : mesh.GetUV(0)) {
        vMax = std::max(vMax, uv.y);
    }
    EXPECT_NEAR(vMax, 0.5f + 2.0f / 1.0928f, 1e-3f);
}

TEST_F(SpeedBumpGenerator, EveryFaceAboveGroundFacesItsNormals) {
    engine::Mesh mesh("bump");
    GeneratorSpeedBump(settings).GenerateMesh(mesh);
    // Where the strip's end is buried (the arc's two ends) its cap reaches back inwards by 0.02 m, so the pieces
    // at those buried strip corners fold over at ground level, out of sight. Every other piece faces out.
    engine::Mesh visible("visible");
    visible.SetVertices(mesh.GetVertices());
    visible.SetNormals(mesh.GetNormals());
    visible.SetUVs(0, mesh.GetUV(0));
    const auto buriedStripCorner = [&](uint32_t index) {
        const Vector3 v = mesh.GetVertices()[index];
        return v.z < -0.02f + 1e-5f && std::fabs(std::fabs(v.x) - 1.75f) < 1e-5f;
    };
    std::vector<uint32_t> kept;
    const auto& t = mesh.GetTriangles(0);
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        if (!buriedStripCorner(t[i]) && !buriedStripCorner(t[i + 1]) && !buriedStripCorner(t[i + 2])) {
            kept.insert(kept.end(), {t[i], t[i + 1], t[i + 2]});
        }
    }
    EXPECT_EQ(kept.size(), t.size() - 10 * 3);
    visible.SetTriangles(kept, 0);
    EXPECT_TRUE(geometrytest::FrontFacesMatchNormals(visible));
}

TEST_F(SpeedBumpGenerator, ArcLimitsGiveAFullCircleOrNoMesh) {
    struct Case {
        float height;
        float buried;
        bool built;
    };
    // height + buried = 2 radius closes the circle; beyond it, or at no height at all, the arc is undefined.
    for (const Case& c :
         {Case{0.98f, 0.02f, true}, Case{1.2f, 0.02f, false}, Case{0.0f, 0.0f, false}, Case{-0.1f, 0.02f, false}}) {
        SCOPED_TRACE(c.height);
        settings.height = c.height;
        settings.buried = c.buried;
        engine::LogCapture log;
        engine::Mesh mesh("bump");
        const MeshStats stats = GeneratorSpeedBump(settings).GenerateMesh(mesh);
        EXPECT_EQ(stats.vertices > 0, c.built);
        EXPECT_EQ(GeneratorSpeedBump(settings).ArcAngle().has_value(), c.built);
        EXPECT_EQ(log.Contains("[GeneratorSpeedBump]"), !c.built);
        if (c.built) {
            EXPECT_NEAR(GeneratorSpeedBump(settings).ArcAngle().value_or(0.0f), 360.0f, 1e-2f);
            EXPECT_TRUE(geometrytest::AllFinite(mesh));
        }
    }
}

TEST_F(SpeedBumpGenerator, ResolutionSetsTheArcSegments) {
    settings.rezolution = 4;
    settings.buried = 0.05f;
    engine::Mesh mesh("bump");
    EXPECT_EQ(GeneratorSpeedBump(settings).GenerateMesh(mesh), (MeshStats{64, 72}));
}

} // namespace

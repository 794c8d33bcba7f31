// The obstacle mesh generators, for the defaults and for settings away from them: each mesh well formed (indices
// in range, unit normals, faces wound with them), spanning the box its settings give, and the same bit for bit
// whatever was generated before it.

#include "obstacles/GeneratorBalancePlatform.h"
#include "obstacles/GeneratorHammer.h"
#include "obstacles/GeneratorMovingPlatform.h"
#include "obstacles/GeneratorPushBox.h"
#include "obstacles/GeneratorSpeedBump.h"

#include "tests/geometry/GeometryTestUtil.h"

#include "engine/math/Bounds.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ios>
#include <iterator>
#include <utility>

namespace {

using namespace Vexa;
using engine::Vector3;

uint64_t Digest(const std::function<void(engine::Mesh&)>& generate) {
    engine::Mesh mesh("generated");
    generate(mesh);
    return geometrytest::MeshDigest(mesh);
}

template <class Generator> using Setup = std::function<void(typename Generator::Settings&)>;

/// Generates with the defaults changed by the setup.
template <class Generator, class... Arguments>
std::function<void(engine::Mesh&)> Make(Setup<Generator> setup, Arguments... arguments) {
    return [=](engine::Mesh& mesh) {
        typename Generator::Settings settings;
        if (setup) {
            setup(settings);
        }
        Generator(settings).GenerateMesh(arguments..., mesh);
    };
}

/// The hammer takes the mesh first.
std::function<void(engine::Mesh&)> MakeHammer(Setup<GeneratorHammer> setup, bool isCollider) {
    return [=](engine::Mesh& mesh) {
        GeneratorHammer::Settings settings;
        if (setup) {
            setup(settings);
        }
        GeneratorHammer(settings).GenerateMesh(mesh, isCollider);
    };
}

/// One generation and what its mesh must be: the box its vertices span, metres, and, where the generator fixes
/// them, its vertex and triangle counts (0: not fixed). Faces are checked against their normals where the mesh
/// keeps them apart: settings too small for the frame (twice the edge and corner sizes beyond a side; nothing is
/// clamped) fold the frame over the middle, and the speed bump's cap triangles are shaded with the arc's normal
/// turned flat rather than their own. The push box's bevel normals are kept at length sqrt 2 for its atlas
/// shading.
struct Maker {
    const char* name;
    std::function<void(engine::Mesh&)> generate;
    Vector3 min, max;
    int vertices = 0, triangles = 0;
    bool windingChecked = true;
    bool bevelNormals = false;
};

/// The hammer with a thin handle, a long reach and a big head.
const Setup<GeneratorHammer> LONG_HAMMER = [](auto& s) {
    s.handleDiameter = 0.3f;
    s.hammerLength = 7.0f;
    s.headDiameter = 1.4f;
    s.headLength = 2.5f;
};

const Maker MAKERS[] = {
    // A slab over x in [-W/2, W/2], y in [-H, 0], z in [-L/2, L/2].
    {.name = "moving platform default",
     .generate = Make<GeneratorMovingPlatform>({}, false),
     .min = {-0.5f, -1.0f, -0.5f},
     .max = {0.5f, 0.0f, 0.5f},
     .vertices = 144,
     .triangles = 60,
     .windingChecked = false},
    {.name = "moving platform 6 x 0.5 x 9",
     .generate = Make<GeneratorMovingPlatform>(
         [](auto& s) {
             s.size = Vector3(6.0f, 0.5f, 9.0f);
             s.edgeSize = 0.3f;
             s.cornerSize = 0.8f;
         },
         false),
     .min = {-3.0f, -0.5f, -4.5f},
     .max = {3.0f, 0.0f, 4.5f},
     .vertices = 144,
     .triangles = 60},
    // Flat top at mh / 2, the bottom h below it at both ends.
    {.name = "balance platform default",
     .generate = Make<GeneratorBalancePlatform>({}, false),
     .min = {-0.5f, -0.5f, -0.5f},
     .max = {0.5f, 0.5f, 0.5f},
     .vertices = 112,
     .triangles = 52,
     .windingChecked = false},
    {.name = "balance platform 3 x 0.4 x 12",
     .generate = Make<GeneratorBalancePlatform>(
         [](auto& s) {
             s.size = Vector3(3.0f, 0.4f, 12.0f);
             s.middleHeight = 0.7f;
             s.edgeSize = 0.5f;
             s.cornerSize = 0.3f;
         },
         false),
     .min = {-1.5f, -0.35f, -6.0f},
     .max = {1.5f, 0.35f, 6.0f},
     .vertices = 112,
     .triangles = 52},
    // Centred on the origin.
    {.name = "push box default",
     .generate = Make<GeneratorPushBox>({}),
     .min = {-0.5f, -0.5f, -0.5f},
     .max = {0.5f, 0.5f, 0.5f},
     .bevelNormals = true},
    {.name = "push box 2 x 1 x 3",
     .generate = Make<GeneratorPushBox>([](auto& s) {
         s.size = Vector3(2.0f, 1.0f, 3.0f);
         s.edgeSize = 0.02f;
         s.cornerSize = 0.25f;
     }),
     .min = {-1.0f, -0.5f, -1.5f},
     .max = {1.0f, 0.5f, 1.5f},
     .bevelNormals = true},
    // The head's far side hammerLength from the hinge axis; the collider is the head alone.
    {.name = "hammer collider default",
     .generate = MakeHammer({}, true),
     .min = {-1.0f, -0.5f, -5.0f},
     .max = {1.0f, 0.5f, -4.0f}},
    {.name = "hammer collider long",
     .generate = MakeHammer(LONG_HAMMER, true),
     .min = {-1.25f, -0.7f, -7.0f},
     .max = {1.25f, 0.7f, -5.6f}},
    // Along x, up z from buried below the ground to the crest; across y the arc's chord where it meets z = -buried,
    // its centre radius - height below the crest: sqrt(r^2 - (r - height - buried)^2). Ten segments of one
    // rectangle and four cap triangles, three fresh vertices a triangle.
    {.name = "speed bump default",
     .generate = Make<GeneratorSpeedBump>({}),
     .min = {-2.0f, -0.44396f, -0.02f},
     .max = {2.0f, 0.44396f, 0.25f},
     .vertices = 160,
     .triangles = 60,
     .windingChecked = false},
    {.name = "speed bump 6 x 0.3 radius 0.8",
     .generate = Make<GeneratorSpeedBump>([](auto& s) {
         s.length = 6.0f;
         s.height = 0.3f;
         s.radius = 0.8f;
     }),
     .min = {-3.0f, -0.64f, -0.02f},
     .max = {3.0f, 0.64f, 0.3f},
     .vertices = 160,
     .triangles = 60,
     .windingChecked = false},
};

/// The render meshes of the hammers whose colliders are MAKERS[6] and MAKERS[7].
const std::function<void(engine::Mesh&)> HAMMER_RENDERS[] = {MakeHammer({}, false), MakeHammer(LONG_HAMMER, false)};

/// Indices in range, whole triangles, unit normals (or sqrt 2 long where bevelNormals), finite channels.
testing::AssertionResult WellFormed(const engine::Mesh& mesh, bool bevelNormals = false) {
    const size_t count = mesh.GetVertices().size();
    if (count == 0 || mesh.GetNormals().size() != count || mesh.GetUV(0).size() != count) {
        return testing::AssertionFailure()
               << count << " vertices, " << mesh.GetNormals().size() << " normals, " << mesh.GetUV(0).size() << " uvs";
    }
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& list = mesh.GetTriangles(s);
        if (list.size() % 3 != 0) {
            return testing::AssertionFailure() << "sub-mesh " << s << " holds " << list.size() << " indices";
        }
        for (uint32_t index : list) {
            if (index >= count) {
                return testing::AssertionFailure() << "sub-mesh " << s << " uses vertex " << index;
            }
        }
    }
    for (size_t i = 0; i < count; ++i) {
        const float length = mesh.GetNormals()[i].Magnitude();
        if (std::abs(length - 1.0f) > 1e-3f && !(bevelNormals && std::abs(length - std::sqrt(2.0f)) < 1e-3f)) {
            return testing::AssertionFailure() << "normal " << i << " has length " << length;
        }
    }
    return geometrytest::AllFinite(mesh);
}

int Triangles(const engine::Mesh& mesh) {
    int n = 0;
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        n += mesh.GetIndexCount(s) / 3;
    }
    return n;
}

void ExpectSpans(const engine::Mesh& mesh, Vector3 min, Vector3 max) {
    Vector3 lo = mesh.GetVertices()[0], hi = lo;
    for (const Vector3& v : mesh.GetVertices()) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(lo[axis], min[axis], 1e-4f) << "lowest along axis " << axis;
        EXPECT_NEAR(hi[axis], max[axis], 1e-4f) << "highest along axis " << axis;
    }
}

TEST(ObstacleGenerators, EachMeshIsWellFormedAndSpansItsSettings) {
    for (const Maker& maker : MAKERS) {
        SCOPED_TRACE(maker.name);
        engine::Mesh mesh("generated");
        maker.generate(mesh);
        ASSERT_TRUE(WellFormed(mesh, maker.bevelNormals));
        if (maker.windingChecked) {
            EXPECT_TRUE(geometrytest::FrontFacesMatchNormals(mesh));
        }
        ExpectSpans(mesh, maker.min, maker.max);
        if (maker.vertices != 0) {
            EXPECT_EQ(static_cast<int>(mesh.GetVertices().size()), maker.vertices);
            EXPECT_EQ(Triangles(mesh), maker.triangles);
        }
    }
}

TEST(ObstacleGenerators, TheHammersRenderMeshHoldsItsColliderHeadAndReachesTheHinge) {
    for (size_t i = 0; i < std::size(HAMMER_RENDERS); ++i) {
        SCOPED_TRACE(MAKERS[6 + i].name);
        engine::Mesh render("render"), collider("collider");
        HAMMER_RENDERS[i](render);
        MAKERS[6 + i].generate(collider);
        ASSERT_TRUE(WellFormed(render));
        EXPECT_TRUE(geometrytest::FrontFacesMatchNormals(render));
        EXPECT_EQ(render.SubMeshCount(), 6);
        const engine::Bounds r = render.GetBounds();
        const engine::Bounds c = collider.GetBounds();
        EXPECT_TRUE(r.Contains(c.Min()) && r.Contains(c.Max())) << "the head is drawn where it collides";
        EXPECT_NEAR(r.Min().z, MAKERS[6 + i].min.z, 1e-4f);
        EXPECT_GT(r.Max().z, 0.0f) << "the hinge round the origin is drawn";
    }
}

// Each mesh is the same whether it is generated first, after all the others, or after them in reverse order.
TEST(ObstacleGenerators, AMeshDoesNotDependOnEarlierGenerations) {
    std::vector<uint64_t> alone;
    for (const auto& maker : MAKERS) {
        alone.push_back(Digest(maker.generate));
    }
    for (size_t i = std::size(MAKERS); i-- > 0;) {
        EXPECT_EQ(Digest(MAKERS[i].generate), alone[i]) << MAKERS[i].name << " after the later ones";
    }
}

} // namespace

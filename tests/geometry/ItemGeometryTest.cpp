// The items' mesh parts: surfaces, refresh rules, connection rules, variants, the stored form, and mesh combining.

#include "geometry/LevelCombineMeshesHandler.h"
#include "geometry/LevelPipeGeometry.h"
#include "geometry/LevelTerrainEdgeGeometry.h"
#include "geometry/LevelTerrainGeometry.h"
#include "geometry/LevelTerrainLinkGeometry.h"
#include "geometry/TerrainVariant.h"
#include "tests/geometry/GeometryTestUtil.h"
#include "tests/support/HeadlessWorld.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Serial.h"

#include <gtest/gtest.h>

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Vexa::LevelPipeGeometry;
using Vexa::LevelTerrainGeometry;
using Vexa::MeshStats;
using Vexa::OrientedPoint;
using Vexa::StripConnection;

// Builds a piece in the order a refresh needs: the backbone comes first, then the caller's
// changes, then the shape. An empty setup tests false and is skipped, which leaves the default
// piece.
LevelTerrainGeometry RefreshedTerrain(const std::function<void(LevelTerrainGeometry&)>& setup = {}) {
    LevelTerrainGeometry terrain;
    terrain.EnsureBackbone();
    if (setup) {
        // Runs after EnsureBackbone so that a setup can change the path itself, and before the
        // refresh so that slices and meshes already carry its changes.
        setup(terrain);
    }
    MeshStats mesh, collider;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
    // function returns the terrain.
    EXPECT_TRUE(terrain.RefreshShape("Terrain 7", StripConnection(), mesh, collider));
    return terrain;
}

// Pins the default piece, 4 m wide and 4 m long. Surfaces 0 and 1 are its start and end, and
// surface 2 runs along the path between them.
TEST(LevelTerrainGeometry, DefaultPieceSurfacesAndMeshes) {
    LevelTerrainGeometry terrain;
    terrain.EnsureBackbone();
    MeshStats mesh, collider;
    ASSERT_TRUE(terrain.RefreshShape("Terrain 7", StripConnection(), mesh, collider));
    EXPECT_EQ(mesh, (MeshStats{60, 144}));
    EXPECT_EQ(collider, (MeshStats{20, 96}));
    EXPECT_EQ(terrain.meshForRenderer->GetName(), "Terrain 7");
    EXPECT_EQ(terrain.meshForCollider->GetName(), "Terrain 7_collider");
    EXPECT_EQ(terrain.GetSurfacesCount(), 3);

    // The middle of the start surface is the piece's origin, and its forward axis looks along the
    // path into the piece.
    const OrientedPoint start = terrain.GetSurfacePoint(0, Vector2(0.5f, 0.5f), "Terrain 7");
    EXPECT_TRUE(start.position == Vector3(0, 0, 0));
    EXPECT_TRUE(start.forward() == Vector3::Forward());
    const OrientedPoint end = terrain.GetSurfacePoint(1, Vector2(0.5f, 0.5f), "Terrain 7");
    EXPECT_TRUE(end.position == Vector3(0, 0, 4));
    // The end surface looks back along the path, so the forward axes of both ends point inwards.
    EXPECT_TRUE(end.forward() == Vector3::Back());
    // u = 0 lies at the left edge on the start surface and at the right edge on the end surface.
    EXPECT_TRUE(terrain.GetSurfacePoint(0, Vector2(0, 0.5f), "").position == Vector3(-2, 0, 0));
    // Turned half round, the end surface has its own left at +x. With half of the 4 m width that
    // puts u = 0 at x = 2, z = 4.
    EXPECT_TRUE(terrain.GetSurfacePoint(1, Vector2(0, 0.5f), "").position == Vector3(2, 0, 4));

    // On surface 2, v runs along the path: 0.5 of 4 m gives z = 2. Here u = 0 is the left edge at
    // x = -2.
    const OrientedPoint middle = terrain.GetSurfacePoint(2, Vector2(0.5f, 0.5f), "");
    const OrientedPoint left = terrain.GetSurfacePoint(2, Vector2(0.0f, 0.5f), "");
    EXPECT_TRUE(middle.position == Vector3(0, 0, 2));
    EXPECT_TRUE(left.position == Vector3(-2, 0, 2));
    // This surface's forward axis points down into the piece and its up axis follows the path, in
    // line with the inward axes of the two ends.
    EXPECT_TRUE(left.forward() == Vector3::Down());
    EXPECT_TRUE(left.up() == Vector3::Forward());
    // v is the path parameter, clamped.
    EXPECT_TRUE(terrain.GetSurfacePoint(2, Vector2(0.5f, 2.0f), "").position ==
                terrain.GetSurfacePoint(2, Vector2(0.5f, 1.0f), "").position);
    // An index beyond the three surfaces gives the zero position instead of failing.
    EXPECT_TRUE(terrain.GetSurfacePoint(5, Vector2(0.5f, 0.5f), "").position == Vector3::Zero());
    // The start surface hands out the slice a neighbour's strip can continue from. Surface 2 has
    // no such slice, so callers must expect null.
    EXPECT_EQ(terrain.GetSurfaceSlice(0), terrain.slice0);
    EXPECT_EQ(terrain.GetSurfaceSlice(2), nullptr);
}

TEST(LevelTerrainGeometry, AlignmentAndResolutionRules) {
    LevelTerrainGeometry right =
        RefreshedTerrain([](LevelTerrainGeometry& t) { t.backboneHAlign = DromelX::HorizontalAlign::Right; });
    // Right alignment lays the right edge on the path. With 4 m of width, u = 1 stays at x = 0 and
    // u = 0 lands at x = -4.
    EXPECT_TRUE(right.GetSurfacePoint(2, Vector2(1.0f, 0.5f), "").position == Vector3(0, 0, 2)); // on the path
    EXPECT_TRUE(right.GetSurfacePoint(2, Vector2(0.0f, 0.5f), "").position == Vector3(-4, 0, 2));

    // The collider resolution follows the render one at every valid refresh.
    LevelTerrainGeometry terrain = RefreshedTerrain([](LevelTerrainGeometry& t) {
        t.colliderLengthRezolution = 0.25f;
        t.meshLengthRezolution = 2.0f;
    });
    // The 0.25 from the setup is overwritten by the render value 2.0. Steps of 2 m on the 4 m path
    // give nodes at 0, 2 and 4 m, hence three.
    EXPECT_EQ(terrain.colliderLengthRezolution, 2.0f);
    EXPECT_EQ(terrain.colliderNodes.size(), 3u);
}

// A Zero wave along z makes the backbone invalid. The refresh must then return false, raise the
// warning flag, log the piece's name and leave the slices and meshes of the last valid refresh in
// place.
TEST(LevelTerrainGeometry, InvalidPathKeepsTheLastStateAndReportsIt) {
    LevelTerrainGeometry terrain = RefreshedTerrain();
    // Taken before the failing refresh, so that the comparison below shows whether slice1 was
    // replaced.
    const auto previous = terrain.slice1;
    engine::LogCapture log;
    terrain.backbone->setZWave(Vexa::WaveType::Zero);
    MeshStats mesh, collider;
    EXPECT_FALSE(terrain.RefreshShape("Terrain 9", StripConnection(), mesh, collider));
    EXPECT_TRUE(terrain.editorWarningInvalidBackbone);
    EXPECT_TRUE(log.Contains("TerrainBlock->RefreshShape:  Canceled! Backbone not valid for 'Terrain 9'"));
    EXPECT_EQ(terrain.slice1, previous);
    // Still the 60 vertices of the default piece from the first, valid refresh.
    EXPECT_EQ(terrain.meshForRenderer->VertexCount(), 60);

    // A piece that never had a valid path answers the zero pose.
    LevelTerrainGeometry never;
    // This piece gets a backbone but no refresh before the path turns invalid, so there is no
    // earlier state for GetSurfacePoint to fall back on.
    never.EnsureBackbone();
    never.backbone->setZWave(Vexa::WaveType::Zero);
    EXPECT_TRUE(never.GetSurfacePoint(1, Vector2(0.5f, 0.5f), "Terrain 3").position == Vector3::Zero());
    EXPECT_TRUE(log.Contains("Backbone not valid and no previous valid state found for 'Terrain 3'"));
}

TEST(LevelTerrainGeometry, OnlyThePlainAppearanceCarriesTheSidewaysShift) {
    const LevelTerrainGeometry parent = RefreshedTerrain();
    for (auto appearance : {Vexa::TerrainAppearance::Normal, Vexa::TerrainAppearance::Ramp}) {
        LevelTerrainGeometry child;
        child.EnsureBackbone();
        child.appearance = appearance;
        StripConnection connection;
        // Describes a child whose start meets the parent's end. The refresh reads the texture
        // coordinates to continue from connectSlice.
        connection.connected = true;
        connection.connectSlice = parent.slice1;
        connection.cumulatedDisplacementX = 1.0f;
        MeshStats mesh, collider;
        ASSERT_TRUE(child.RefreshShape("child", connection, mesh, collider));
        // The top's u moves by uvScale.x (0.25) times the displacement for Normal only.
        const float u = child.slice0->GetEdge(4).points[0].uv.x;
        // With a displacement of 1.0, a Normal child starts at the parent's u plus 0.25 * 1.0,
        // while a Ramp child starts at exactly the parent's u.
        const float expected =
            parent.slice1->GetEdge(4).points[0].uv.x + (appearance == Vexa::TerrainAppearance::Normal ? 0.25f : 0.0f);
        EXPECT_NEAR(u, expected, 1e-5f) << Vexa::TerrainAppearanceName(appearance);
        // The v coordinate is handed over unchanged for both appearances, so the texture runs on
        // across the joint.
        EXPECT_FLOAT_EQ(child.slice0->GetEdge(0).points[0].uv.y, parent.slice1->GetEdge(0).points[0].uv.y);
    }
}

TEST(LevelTerrainGeometry, StoredFormRoundTripsWithSlicesAndPath) {
    // These settings are changed on the item and on its backbone, so the stored form has to carry
    // both levels.
    LevelTerrainGeometry terrain = RefreshedTerrain([](LevelTerrainGeometry& t) {
        t.appearance = Vexa::TerrainAppearance::Style2;
        t.backbone->setXWave(Vexa::WaveType::Sine);
        t.backbone->setXScale(1.5f);
        t.meshShrinkFrontBottom = true;
    });
    const std::string json = engine::Serial::ToJson(terrain);
    LevelTerrainGeometry read;
    ASSERT_TRUE(engine::Serial::FromJson(json, read)) << json.substr(0, 200);
    EXPECT_EQ(read.appearance, Vexa::TerrainAppearance::Style2);
    // Fatal, because the lines below dereference the backbone and slice1.
    ASSERT_TRUE(read.backbone && read.slice1);
    EXPECT_EQ(read.backbone->xWave(), Vexa::WaveType::Sine);
    EXPECT_EQ(read.colliderNodes.size(), terrain.colliderNodes.size());
    // Fatal as well, since edge 4 is indexed next and needs the six edges to be there.
    ASSERT_EQ(read.slice1->GetEdgesCount(), 6);
    EXPECT_FLOAT_EQ(read.slice1->GetEdge(4).points[1].uv.y, terrain.slice1->GetEdge(4).points[1].uv.y);
    // The read piece regenerates the same mesh.
    MeshStats a, b, c, d;
    ASSERT_TRUE(read.RefreshShape("x", StripConnection(), a, b));
    ASSERT_TRUE(terrain.RefreshShape("x", StripConnection(), c, d));
    EXPECT_EQ(a, c);
}

// A pipe's end surfaces are single points, whatever u and v are asked for, and its horizontal
// alignment moves the surface points by the radius.
TEST(LevelPipeGeometry, EndsAreSinglePointsAndSurfacesShiftSideways) {
    LevelPipeGeometry pipe;
    pipe.EnsureBackbone();
    MeshStats mesh, collider;
    ASSERT_TRUE(pipe.RefreshShape("Pipe 4", StripConnection(), mesh, collider));
    EXPECT_EQ(mesh, (MeshStats{45, 192})); // the default path is 4 m wide: the diameter
    EXPECT_EQ(collider, (MeshStats{45, 216}));
    for (int surface : {0, 1}) {
        EXPECT_TRUE(pipe.GetSurfacePoint(surface, Vector2(0, 0), "").position ==
                    pipe.GetSurfacePoint(surface, Vector2(1, 1), "").position);
    }
    // No refresh follows before the next two queries, so surface points must read the alignment at
    // once. The 4 m diameter gives a radius of 2, which moves the axis to x = -2.
    pipe.backboneHAlign = DromelX::HorizontalAlign::Right;
    EXPECT_TRUE(pipe.GetSurfacePoint(2, Vector2(0.5f, 0.5f), "").position == Vector3(-2, 0, 2));
    EXPECT_TRUE(pipe.GetSurfacePoint(0, Vector2(0.5f, 0.5f), "").position == Vector3(-2, 0, 0));
    ASSERT_TRUE(pipe.RefreshShape("Pipe 4", StripConnection(), mesh, collider));
    // Even after a refresh with Right alignment the first ring point stays at x = 0, while surface
    // points read x = -2. The shift belongs to the surface points and not to the slice.
    EXPECT_NEAR(pipe.slice0->GetEdge(0).points[0].position.x, 0.0f, 1e-6f); // the ring stays centred

    // Hung by its end surface, the pipe textures from the end backwards.
    StripConnection byEnd;
    byEnd.pivotSurfaceIndex = 1;
    pipe.RefreshRendererMesh("Pipe 4", byEnd);
    // The v coordinate is zero at the slice the pipe hangs by and grows away from it. With pivot
    // surface 1 that slice is slice1, so slice0 has the larger value.
    EXPECT_FLOAT_EQ(pipe.slice1->GetEdge(0).points[0].uv.y, 0.0f);
    EXPECT_GT(pipe.slice0->GetEdge(0).points[0].uv.y, 0.0f);
}

TEST(EdgeAndLinkGeometry, SurfacesSlicesAndConnectionRule) {
    Vexa::LevelTerrainEdgeGeometry edge;
    EXPECT_EQ(edge.RefreshRendererMesh("Terrain Edge 2", StripConnection()), (MeshStats{116, 312}));
    EXPECT_EQ(edge.RefreshColliderMesh("Terrain Edge 2"), (MeshStats{20, 78}));
    EXPECT_EQ(edge.meshForRenderer->GetName(), "Terrain Edge 2_renderer");
    const OrientedPoint front = edge.GetSurfacePoint(1);
    // The cap's front face lies 1 m from its start and, like a strip's end, looks back into the
    // piece.
    EXPECT_TRUE(front.position == Vector3(0, 0, 1));
    EXPECT_TRUE(front.forward() == Vector3::Back());
    // The front face offers no slice, so nothing can continue its texture from there.
    EXPECT_EQ(edge.GetSurfaceSlice(1), nullptr);

    // A cap hung by its front face never continues its parent's texture.
    const LevelTerrainGeometry parent = RefreshedTerrain();
    StripConnection byFront;
    byFront.connected = true;
    byFront.connectSlice = parent.slice1;
    byFront.pivotSurfaceIndex = 1;
    edge.RefreshRendererMesh("e", byFront);
    // The v coordinate starts at 0 although the connection is marked connected and names a slice,
    // because the pivot is surface 1.
    EXPECT_FLOAT_EQ(edge.slice0->GetEdge(0).points[0].uv.y, 0.0f);
    byFront.pivotSurfaceIndex = 0;
    // Texture coordinates are written while the renderer mesh is built, so the changed pivot shows
    // up only after another refresh.
    edge.RefreshRendererMesh("e", byFront);
    EXPECT_FLOAT_EQ(edge.slice0->GetEdge(0).points[0].uv.y, parent.slice1->GetEdge(0).points[0].uv.y);

    Vexa::LevelTerrainLinkGeometry link;
    EXPECT_EQ(link.RefreshRendererMesh("Terrain Link 5", StripConnection()), (MeshStats{216, 612}));
    EXPECT_EQ(link.RefreshColliderMesh("Terrain Link 5"), (MeshStats{32, 168}));
    EXPECT_TRUE(link.GetSurfacePoint(1).position == Vector3(0, 0, 2));
    // Unlike the cap, a link has a slice at its far end, 2 m along, from which a following strip
    // can continue.
    ASSERT_NE(link.GetSurfaceSlice(1), nullptr);
    // A Ramp link still receives the sideways displacement.
    link.appearance = Vexa::TerrainAppearance::Ramp;
    StripConnection shifted;
    shifted.connected = true;
    shifted.connectSlice = parent.slice1;
    // This first build, without a displacement, supplies the baseline. The second one differs in
    // the displacement alone: 1.0 * 0.25 moves u by 0.25.
    link.RefreshRendererMesh("l", shifted);
    const float unshifted = link.slice0->GetEdge(4).points[0].uv.x;
    shifted.cumulatedDisplacementX = 1.0f;
    link.RefreshRendererMesh("l", shifted);
    EXPECT_NEAR(link.slice0->GetEdge(4).points[0].uv.x, unshifted + 0.25f, 1e-5f);
}

TEST(TerrainVariant, NamesTagsAndMaterials) {
    using Vexa::TerrainPiece;
    using Vexa::TerrainVariant;
    using Vexa::TerrainVariantInfo;
    // One expected row for a combination of piece and variant. Prefixes end in a space because the
    // item's number is appended to them.
    struct Row {
        TerrainPiece piece;
        TerrainVariant variant;
        const char* prefix;
        const char* tag;
        const char* material;
        const char* baked;
    };
    const Row rows[] = {
        {TerrainPiece::Terrain, TerrainVariant::Slippery, "Terrain Slippery ", "Slippery",
         "PhysicsMaterials/TerrainSlippery", "TerrainSlippery"},
        {TerrainPiece::Edge, TerrainVariant::Slippery, "Terrain Slippery Edge ", "Slippery",
         "PhysicsMaterials/TerrainSlippery", "TerrainSlipperyEdge"},
        {TerrainPiece::Link, TerrainVariant::Temporary, "Terrain Temporary Link ", "",
         "PhysicsMaterials/TerrainTemporary", "TerrainTemporaryLink"},
        {TerrainPiece::Edge, TerrainVariant::Plain, "Terrain Edge ", "", "PhysicsMaterials/Terrain", "TerrainEdge"},
    };
    for (const Row& r : rows) {
        const TerrainVariantInfo info = TerrainVariantInfo::Of(r.piece, r.variant);
        EXPECT_EQ(info.itemNamePrefix, r.prefix);
        EXPECT_EQ(info.tag, r.tag);
        EXPECT_EQ(info.physicsMaterial, r.material);
        EXPECT_EQ(info.bakedName, r.baked);
        // Derived from the variant instead of stored in the row: Temporary is the one variant that
        // adds the fading part.
        EXPECT_EQ(info.addsTemporaryTerrain, r.variant == TerrainVariant::Temporary);
        // Searching backwards from position 0 can match at the very start alone, so a result of 0
        // means the name begins with "Terrain".
        EXPECT_EQ(info.bakedName.rfind("Terrain", 0), 0u) << "the bake collects colliders by this prefix";
    }
    EXPECT_EQ(Vexa::TerrainAppearanceName(Vexa::TerrainAppearance::BonusNew), "BonusNew");
    // Style2 counts as a ramp appearance although its name doesn't say so, and BonusNew does not.
    EXPECT_TRUE(Vexa::IsRampAppearance(Vexa::TerrainAppearance::Style2));
    EXPECT_FALSE(Vexa::IsRampAppearance(Vexa::TerrainAppearance::BonusNew));
}

class CombineTest : public testing::Test {
protected:
    // Makes an object with one triangle, one sub-mesh and one material. The material is created
    // anew for each piece, so two pieces given the same name share the name and not the instance.
    engine::GameObject* Piece(const char* name, Vector3 position, const char* material) {
        engine::GameObject* object = world.CreateObject(name);
        object->GetTransform()->SetPosition(position);
        auto mesh = std::make_shared<engine::Mesh>(name);
        // Three vertices per piece, so in a merged mesh the second piece's vertices begin at index
        // 3.
        mesh->SetVertices({Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)});
        mesh->SetTriangles({0, 1, 2}, 0);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        auto mat = engine::Material::Create("Unlit/Color"); // built-in shaders need no GL context
        mat->SetName(material);
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({mat});
        return object;
    }
    vexatest::HeadlessWorld world;
};

TEST_F(CombineTest, MergesIntoTheTargetSpace) {
    engine::GameObject* a = Piece("a", Vector3(0, 0, 0), "Nut");
    engine::GameObject* b = Piece("b", Vector3(5, 0, 0), "Nut");
    engine::GameObject* target = world.CreateObject("target");
    // Placed away from the origin so that forgetting to convert into the target's space would
    // show.
    target->GetTransform()->SetPosition(Vector3(1, 0, 0));

    engine::GameObject* merged = Vexa::LevelCombineMeshesHandler::CombineGameObjects({a, b}, target, true);
    EXPECT_EQ(merged, target);
    const auto& mesh = *target->GetComponent<engine::MeshFilter>()->GetSharedMesh();
    EXPECT_EQ(mesh.SubMeshCount(), 1);
    EXPECT_EQ(target->GetComponent<engine::MeshRenderer>()->MaterialCount(), 1);
    // Index 3 is b's first vertex: world x = 5 minus the target's x = 1 gives 4.
    EXPECT_TRUE(mesh.GetVertices()[3] == Vector3(4, 0, 0)); // b's origin seen from the target
    // The shared material list must be empty after a call, or materials of this merge would carry
    // over into the next one.
    EXPECT_TRUE(Vexa::LevelCombineMeshesHandler::combinedMaterials.empty());

    // Without a target a new object is returned. With merging off, the two pieces keep a sub-mesh
    // and a material each although their material names match.
    engine::GameObject* separate = Vexa::LevelCombineMeshesHandler::CombineGameObjects({a, b}, nullptr, false);
    EXPECT_EQ(separate->GetComponent<engine::MeshFilter>()->GetSharedMesh()->SubMeshCount(), 2);
    EXPECT_EQ(separate->GetComponent<engine::MeshRenderer>()->MaterialCount(), 2);

    // A mesh without sub-meshes contributes nothing.
    a->GetComponent<engine::MeshFilter>()->GetSharedMesh()->SetSubMeshCount(0);
    // The shared mesh was changed in place, so a now counts 0 and b counts 1. This check stands
    // last because it spoils a for merging.
    EXPECT_EQ(Vexa::LevelCombineMeshesHandler::GetSubmeshesCount({a, b}), 1);
}

} // namespace

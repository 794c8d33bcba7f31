// Small scenes drawn with software GL and compared with golden images, plus pixel checks that say what each
// scene must show (so a wrong golden cannot hide a fault).

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace vexatest {
namespace {

std::shared_ptr<Material> UnlitColor(Color color) {
    auto material = Material::Create("Unlit/Color");
    material->SetColor(color);
    return material;
}

class GoldenImageTest : public RenderFixture {
protected:
    Camera* AddCamera(Vector3 position, Vector3 lookAt, Color background = Color(0, 0, 0, 1)) {
        GameObject* object = world->CreateObject("Camera");
        object->SetTag("MainCamera");
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->LookAt(lookAt);
        auto* camera = object->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        return camera;
    }

    MeshRenderer* AddMesh(const char* name, std::shared_ptr<Mesh> mesh,
                          std::vector<std::shared_ptr<Material>> materials, Vector3 position,
                          Vector3 scale = Vector3::One(), int layer = 0) {
        GameObject* object = world->CreateObject(name);
        object->SetLayer(layer);
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetLocalScale(scale);
        object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }

    static Color32 At(const Texture2D& image, Vector3 screen) {
        return image.GetPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    static int Brightness(Color32 c) { return c.r + c.g + c.b; }
};

TEST_F(GoldenImageTest, LitMeshWithFogAndShadows) {
    RenderSettings::SetAmbientLight(Color(0.3f, 0.3f, 0.3f));
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color(0.9f, 0.2f, 0.9f)); // magenta: unmistakable in the far pixels
    RenderSettings::SetFogStartDistance(8.0f);
    RenderSettings::SetFogEndDistance(40.0f);
    Camera* camera = AddCamera(Vector3(0, 3, -6), Vector3(0, 0.5f, 2), Color(0.9f, 0.2f, 0.9f, 1));
    camera->SetFarClipPlane(100.0f);
    GameObject* sunObject = world->CreateObject("Sun");
    auto* sun = sunObject->AddComponent<Light>();
    sun->SetColor(Color::White());
    sun->SetShadows(LightShadows::Hard);
    sun->SetShadowStrength(1.0f);
    sunObject->GetTransform()->SetEulerAngles(Vector3(90, 0, 0)); // straight down: the shadow lies under the sphere
    auto groundMaterial = Material::Create("Standard");
    groundMaterial->SetFloat("_Glossiness", 0.0f);
    AddMesh("Ground", Primitives::Plane(200.0f, 2), {groundMaterial}, Vector3::Zero());
    auto sphereMaterial = Material::Create("Standard");
    sphereMaterial->SetColor(Color(1.0f, 0.5f, 0.2f));
    AddMesh("Sphere", Primitives::Sphere(1.0f, 24, 12), {sphereMaterial}, Vector3(0, 2.0f, 2));

    auto image = RenderOnce();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(MatchesGolden(*image, "lit_fog_shadow"));

    const Color32 shadowed = At(*image, camera->WorldToScreenPoint(Vector3(0, 0, 2)));
    const Color32 lit = At(*image, camera->WorldToScreenPoint(Vector3(2.5f, 0, 2)));
    EXPECT_LT(Brightness(shadowed) + 150, Brightness(lit)) << "the ground under the sphere must be in shadow";
    // Far ground (view depth well beyond the fog end, beside the sphere) takes the fog colour.
    const Color32 far = At(*image, camera->WorldToScreenPoint(Vector3(-12, 0, 60)));
    EXPECT_LE(ColorDistance(far, Color32(230, 51, 230, 255)), 3);
    // The lit top of the sphere is orange: red over green over blue.
    const Color32 top = At(*image, camera->WorldToScreenPoint(Vector3(0, 2.9f, 2)));
    EXPECT_GT(top.r, top.g);
    EXPECT_GT(top.g, top.b);
}

TEST_F(GoldenImageTest, RenderTextureShownOnAQuad) {
    constexpr int PICTURE_LAYER = 8;
    // The picture: a green quad seen by a camera that draws only its layer into a render texture on blue.
    auto target = std::make_shared<RenderTexture>(64, 64, 24);
    GameObject* pictureCameraObject = world->CreateObject("Picture Camera");
    pictureCameraObject->GetTransform()->SetPosition(Vector3(100, 0, -2));
    auto* pictureCamera = pictureCameraObject->AddComponent<Camera>();
    pictureCamera->SetClearFlags(CameraClearFlags::SolidColor);
    pictureCamera->SetBackgroundColor(Color(0, 0, 1, 1));
    pictureCamera->SetCullingMask(1u << PICTURE_LAYER);
    pictureCamera->SetTargetTexture(target);
    pictureCamera->SetDepth(-1);
    AddMesh("Picture", Primitives::Quad(), {UnlitColor(Color::Green())}, Vector3(100, 0, 0), Vector3(1, 1, 1),
            PICTURE_LAYER);
    // The main camera must not see the picture layer itself, only the texture on a quad.
    Camera* camera = AddCamera(Vector3(0, 0, -3), Vector3(0, 0, 0));
    camera->SetCullingMask(~(1u << PICTURE_LAYER));
    auto screenMaterial = Material::Create("Unlit/Texture");
    screenMaterial->SetMainTexture(target);
    AddMesh("Screen", Primitives::Quad(), {screenMaterial}, Vector3::Zero(), Vector3(2, 2, 1));

    auto image = RenderOnce();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(MatchesGolden(*image, "render_texture_quad"));
    EXPECT_LE(ColorDistance(At(*image, camera->WorldToScreenPoint(Vector3(0, 0, 0))), Color32(0, 255, 0, 255)), 2);
    EXPECT_LE(ColorDistance(At(*image, camera->WorldToScreenPoint(Vector3(-0.9f, 0.9f, 0))), Color32(0, 0, 255, 255)),
              2);
    EXPECT_LE(ColorDistance(At(*image, Vector3(2, 2, 0)), Color32(0, 0, 0, 255)), 2) << "outside the quad";
}

TEST_F(GoldenImageTest, PictureKeptAsAlphaAloneDrawsAsItsFullPicture) {
    // A white picture with a busy alpha on a blended and an opaque quad; the same picture kept by the GPU as its alpha
    // channel alone must give the very same screen, magnified and minified through its mipmaps.
    const struct {
        const char* what;
        bool mipmaps;
        FilterMode filter;
        float size; ///< Quad side, metres (64 texels across).
    } cases[] = {
        {"about one texel a pixel, bilinear", false, FilterMode::Bilinear, 1.4f},
        {"minified through mipmaps, trilinear", true, FilterMode::Trilinear, 0.3f},
        {"magnified, nearest texel", false, FilterMode::Point, 1.4f},
    };
    Camera* camera = AddCamera(Vector3(0, 0, -3), Vector3(0, 0, 0), Color(0.8f, 0.1f, 0.1f, 1));
    auto blended = Material::Create("Unlit/Transparent");
    auto opaque = Material::Create("Unlit/Texture");
    opaque->SetColor(Color(0.2f, 0.9f, 0.5f, 1));
    MeshRenderer* left = AddMesh("Blended", Primitives::Quad(), {blended}, Vector3(-0.8f, 0, 0));
    MeshRenderer* right = AddMesh("Opaque", Primitives::Quad(), {opaque}, Vector3(0.8f, 0, 0));
    const auto paint = [](Texture2D& t) {
        for (int y = 0; y < t.Height(); ++y) {
            for (int x = 0; x < t.Width(); ++x) {
                t.SetPixel32(x, y, Color32(255, 255, 255, static_cast<uint8_t>((x * 37 + y * 91 + 60) % 256)));
            }
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        left->GetTransform()->SetLocalScale(Vector3(c.size, c.size, 1));
        right->GetTransform()->SetLocalScale(Vector3(c.size, c.size, 1));
        std::shared_ptr<Texture2D> pictures[2];
        std::shared_ptr<Texture2D> screens[2];
        for (int i = 0; i < 2; ++i) {
            pictures[i] = Texture2D::Deferred(64, 64, paint);
            pictures[i]->SetMipMaps(c.mipmaps);
            pictures[i]->SetFilterMode(c.filter);
            pictures[i]->SetAlphaOnly(i == 1);
            blended->SetMainTexture(pictures[i]);
            opaque->SetMainTexture(pictures[i]);
            screens[i] = RenderOnce();
            ASSERT_NE(screens[i], nullptr);
        }
        const std::vector<Color32>& full = screens[0]->GetPixels32();
        const std::vector<Color32>& single = screens[1]->GetPixels32();
        ASSERT_EQ(full.size(), single.size());
        int differing = 0;
        for (size_t p = 0; p < full.size(); ++p) {
            differing += full[p] == single[p] ? 0 : 1;
        }
        EXPECT_EQ(differing, 0) << "pixels that differ from the full picture's";
        // The picture was drawn: the blended quad mixes it with the background and the opaque one takes its tint.
        const Color32 mixed = At(*screens[1], camera->WorldToScreenPoint(Vector3(-0.8f, 0, 0)));
        EXPECT_GT(mixed.g, 30);
        EXPECT_GT(ColorDistance(mixed, Color32(204, 26, 26, 255)), 20);
        const Color32 tinted = At(*screens[1], camera->WorldToScreenPoint(Vector3(0.8f, 0, 0)));
        EXPECT_LE(ColorDistance(tinted, Color32(51, 230, 128, 255)), 3);
        EXPECT_TRUE(pictures[1]->IsDeferred()) << "uploaded, the CPU copy is let go";
        EXPECT_EQ(pictures[1]->HeldBytes(), 0u);
    }
}

TEST_F(GoldenImageTest, StencilMaskedPortal) {
    Camera* camera = AddCamera(Vector3(0, 0, -4), Vector3(0, 0, 0));
    AddMesh("Wall", Primitives::Quad(), {UnlitColor(Color(0.5f, 0.5f, 0.5f))}, Vector3(0, 0, 2), Vector3(20, 20, 1));
    // The frame writes stencil 3 in a small square; the picture behind it is large but shows only there.
    auto frame = Material::Create("Unlit/StencilWrite");
    frame->SetInt("_StencilRef", 3);
    AddMesh("Frame", Primitives::Quad(), {frame}, Vector3(0, 0, 0), Vector3(1, 1, 1));
    auto picture = Material::Create("Unlit/StencilMasked");
    picture->SetInt("_StencilRef", 3);
    picture->SetColor(Color::Red());
    AddMesh("Picture", Primitives::Quad(), {picture}, Vector3(0, 0, 0.1f), Vector3(4, 4, 1));
    // A picture for another window (stencil 4) must show nowhere.
    auto other = Material::Create("Unlit/StencilMasked");
    other->SetInt("_StencilRef", 4);
    other->SetColor(Color::Blue());
    AddMesh("Other Picture", Primitives::Quad(), {other}, Vector3(0, 0, 0.05f), Vector3(4, 4, 1));

    auto image = RenderOnce();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(MatchesGolden(*image, "stencil_portal"));
    EXPECT_LE(ColorDistance(At(*image, camera->WorldToScreenPoint(Vector3(0, 0, 0))), Color32(255, 0, 0, 255)), 2);
    EXPECT_LE(
        ColorDistance(At(*image, camera->WorldToScreenPoint(Vector3(1.2f, 0, 0.1f))), Color32(128, 128, 128, 255)), 2)
        << "the picture must not show outside the window";
}

TEST_F(GoldenImageTest, SubMeshesWithTwoMaterialsAndPerObjectCopies) {
    Camera* camera = AddCamera(Vector3(0, 0, -4), Vector3(0, 0, 0));
    // Two quads side by side, one sub-mesh each, plus a third sub-mesh that has no material slot.
    auto mesh = std::make_shared<Mesh>("Two Quads");
    mesh->SetVertices({{-1.5f, -0.5f, 0},
                       {-1.5f, 0.5f, 0},
                       {-0.5f, 0.5f, 0},
                       {-0.5f, -0.5f, 0},
                       {0.5f, -0.5f, 0},
                       {0.5f, 0.5f, 0},
                       {1.5f, 0.5f, 0},
                       {1.5f, -0.5f, 0},
                       {-0.5f, 0.8f, 0},
                       {-0.5f, 1.8f, 0},
                       {0.5f, 1.8f, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    mesh->SetTriangles({4, 5, 6, 4, 6, 7}, 1);
    mesh->SetTriangles({8, 9, 10}, 2);
    auto red = UnlitColor(Color::Red());
    auto green = UnlitColor(Color::Green());
    MeshRenderer* first = AddMesh("First", mesh, {red, green}, Vector3(0, 0, 0));
    // A second renderer below shares the green material.
    AddMesh("Second", mesh, {red, green}, Vector3(0, -1.2f, 0));

    auto image = RenderOnce();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(MatchesGolden(*image, "submesh_two_materials"));
    EXPECT_LE(ColorDistance(At(*image, camera->WorldToScreenPoint(Vector3(-1, 0, 0))), Color32(255, 0, 0, 255)), 2);
    EXPECT_LE(ColorDistance(At(*image, camera->WorldToScreenPoint(Vector3(1, 0, 0))), Color32(0, 255, 0, 255)), 2);
    EXPECT_LE(ColorDistance(At(*image, camera->WorldToScreenPoint(Vector3(0, 1.3f, 0))), Color32(0, 0, 0, 255)), 2)
        << "a sub-mesh without a material slot draws nothing";

    // Recolouring the first renderer's own copy leaves the shared material, and so the second renderer, green.
    first->GetMaterials()[1]->SetColor(Color::Blue());
    auto recoloured = RenderOnce();
    EXPECT_LE(ColorDistance(At(*recoloured, camera->WorldToScreenPoint(Vector3(1, 0, 0))), Color32(0, 0, 255, 255)), 2);
    EXPECT_LE(ColorDistance(At(*recoloured, camera->WorldToScreenPoint(Vector3(1, -1.2f, 0))), Color32(0, 255, 0, 255)),
              2);
    // Editing the mesh reaches the GPU: moving the first quad's vertices down by 5 metres empties its old place.
    auto moved = std::make_shared<Mesh>(*mesh);
    std::vector<Vector3> vertices = moved->GetVertices();
    for (Vector3& v : vertices) {
        v.y -= 5.0f;
    }
    moved->SetVertices(vertices);
    moved->RecalculateBounds();
    first->GetComponent<MeshFilter>()->SetSharedMesh(moved);
    auto emptied = RenderOnce();
    EXPECT_LE(ColorDistance(At(*emptied, camera->WorldToScreenPoint(Vector3(-1, 0, 0))), Color32(0, 0, 0, 255)), 2);
}

} // namespace
} // namespace vexatest

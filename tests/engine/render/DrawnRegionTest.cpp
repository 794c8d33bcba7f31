// The renderer touches only the pixels that can show: the shadow map is cleared and drawn over the texels the
// visible receivers read (whatever the rest held before must never show) and stored only that far, and a camera whose
// picture only portal surfaces read at their own screen place draws the part of it they cover, in the frame they show
// it, or nothing.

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

constexpr int PICTURE_LAYER = 8;
constexpr int PORTAL_LAYER = 9;

class DrawnRegionTest : public RenderFixture {
protected:
    Camera* AddCamera(const char* name, Vector3 position, Vector3 lookAt, Color background) {
        GameObject* object = world->CreateObject(name);
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->LookAt(lookAt);
        auto* camera = object->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        return camera;
    }
    GameObject* AddMesh(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                        Vector3 position, Vector3 scale = Vector3::One(), int layer = 0) {
        GameObject* object = world->CreateObject(name);
        object->SetLayer(layer);
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetLocalScale(scale);
        object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        object->AddComponent<MeshRenderer>()->SetSharedMaterials({std::move(material)});
        return object;
    }
    static std::shared_ptr<Material> Unlit(Color color) {
        auto material = Material::Create("Unlit/Color");
        material->SetColor(color);
        return material;
    }
    static Color32 At(const Texture2D& image, Vector3 screen) {
        return image.GetPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    static int Brightness(Color32 c) { return c.r + c.g + c.b; }

    /// A sun straight down with hard shadows over a grey ground.
    void LitGround() {
        RenderSettings::SetAmbientLight(Color(0.3f, 0.3f, 0.3f));
        GameObject* sunObject = world->CreateObject("Sun");
        auto* sun = sunObject->AddComponent<Light>();
        sun->SetShadows(LightShadows::Hard);
        sun->SetShadowStrength(1.0f);
        sunObject->GetTransform()->SetEulerAngles(Vector3(90, 0, 0));
        auto ground = Material::Create("Standard");
        ground->SetFloat("_Glossiness", 0.0f);
        AddMesh("Ground", Primitives::Plane(60.0f, 2), ground, Vector3::Zero());
    }

    /// The picture camera sees a green quad on its layer over blue; the portal quad shows its picture on screen.
    struct Portal {
        Camera* pictureCamera = nullptr;
        GameObject* face = nullptr;
    };
    Portal AddPortal(Camera& screen, Vector3 facePosition, Vector3 faceScale) {
        auto picture = std::make_shared<RenderTexture>(WIDTH, HEIGHT, 24);
        Portal portal;
        portal.pictureCamera = AddCamera("Picture Camera", Vector3::Zero(), Vector3::Zero(), Color(0, 0, 1, 1));
        portal.pictureCamera->CopyFrom(screen);
        portal.pictureCamera->SetClearFlags(CameraClearFlags::SolidColor);
        portal.pictureCamera->SetBackgroundColor(Color(0, 0, 1, 1));
        portal.pictureCamera->SetCullingMask(1u << PICTURE_LAYER);
        portal.pictureCamera->SetTargetTexture(picture);
        portal.pictureCamera->SetSampledAtScreenPlace(true);
        AddMesh("Picture", Primitives::Quad(), Unlit(Color::Green()), Vector3(0, 0, 5), Vector3(40, 40, 1),
                PICTURE_LAYER);
        auto faceMaterial = Material::Create("Unlit/PortalShader");
        faceMaterial->SetMainTexture(picture);
        portal.face = AddMesh("Portal Face", Primitives::Quad(), faceMaterial, facePosition, faceScale, PORTAL_LAYER);
        return portal;
    }
};

TEST_F(DrawnRegionTest, ShadowMapTexelsLeftFromAnEarlierViewNeverShow) {
    LitGround();
    // A large roof first darkens the whole map; the view then moves where only a small sphere casts.
    GameObject* roof = AddMesh("Roof", Primitives::Plane(60.0f, 2), Material::Create("Standard"), Vector3(0, 6, 0));
    AddMesh("Sphere", Primitives::Sphere(1.0f, 16, 8), Material::Create("Standard"), Vector3(20, 2, 20));
    Camera* camera = AddCamera("Camera", Vector3(0, 3, -6), Vector3(0, 0, 2), Color(0, 0, 0, 1));
    camera->SetFarClipPlane(40.0f);
    auto first = RenderOnce();
    ASSERT_NE(first, nullptr);
    EXPECT_LT(Brightness(At(*first, camera->WorldToScreenPoint(Vector3(0, 0, 2)))), 300) << "under the roof";

    roof->SetActive(false);
    camera->GetTransform()->SetPosition(Vector3(20, 3, 14));
    camera->GetTransform()->LookAt(Vector3(20, 0, 22));
    auto second = RenderOnce();
    ASSERT_NE(second, nullptr);
    const int shadowed = Brightness(At(*second, camera->WorldToScreenPoint(Vector3(20, 0, 20))));
    for (Vector3 ground :
         {Vector3(22.5f, 0, 20), Vector3(17.5f, 0, 20), Vector3(23, 0, 26), Vector3(17, 0, 26), Vector3(21, 0, 17)}) {
        const int lit = Brightness(At(*second, camera->WorldToScreenPoint(ground)));
        EXPECT_GT(lit, shadowed + 150) << "the ground at " << ground.x << ", " << ground.z << " must be lit";
    }
    const long wholeMap = 2048L * 2048L;
    EXPECT_GT(renderer->Stats().shadowTexels, 0);
    EXPECT_LT(renderer->Stats().shadowTexels, wholeMap) << "the map is drawn only where the view's receivers read";
    EXPECT_GE(renderer->Stats().shadowStored, renderer->Stats().shadowTexels);
    EXPECT_LT(renderer->Stats().shadowStored, wholeMap / 2) << "the map is stored only as far as the receivers read";
}

TEST_F(DrawnRegionTest, APortalShowsThisFramesPictureAndDrawsOnlyWhatItCovers) {
    struct Case {
        const char* name;
        Vector3 facePosition; // the portal face, 1 x 1 m scaled
        Vector3 faceScale;
        bool pictureDrawn;
        bool whole; // the face covers the whole screen
    };
    const Case cases[] = {
        {"in the middle", Vector3(0, 0, 0), Vector3(1, 1, 1), true, false},
        {"over the whole view", Vector3(0, 0, 0), Vector3(50, 50, 1), true, true},
        {"out of view", Vector3(30, 0, 0), Vector3(1, 1, 1), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Camera* screen = AddCamera("Screen Camera", Vector3(0, 0, -3), Vector3::Zero(), Color(0, 0, 0, 1));
        screen->SetCullingMask(~(1u << PICTURE_LAYER));
        const Portal portal = AddPortal(*screen, c.facePosition, c.faceScale);

        auto image = RenderOnce(); // the one frame: the screen already shows what the picture camera drew in it
        ASSERT_NE(image, nullptr);
        const RenderStats& stats = renderer->Stats();
        EXPECT_EQ(stats.cameras, c.pictureDrawn ? 2 : 1);
        EXPECT_EQ(stats.camerasSkipped, c.pictureDrawn ? 0 : 1);
        const long screenPixels = static_cast<long>(WIDTH) * HEIGHT;
        if (c.pictureDrawn) {
            EXPECT_LE(ColorDistance(At(*image, Vector3(WIDTH / 2, HEIGHT / 2, 0)), Color32(0, 255, 0, 255)), 2);
            if (c.whole) {
                EXPECT_EQ(stats.cameraPixels, 2 * screenPixels);
            } else {
                EXPECT_LT(stats.cameraPixels, screenPixels + screenPixels / 4) << "the picture outside the face";
            }
        }
        const Color32 corner = c.whole ? Color32(0, 255, 0, 255) : Color32(0, 0, 0, 255);
        EXPECT_LE(ColorDistance(At(*image, Vector3(2, 2, 0)), corner), 2);
        if (!c.pictureDrawn) {
            EXPECT_LE(ColorDistance(At(*image, Vector3(WIDTH / 2, HEIGHT / 2, 0)), Color32(0, 0, 0, 255)), 2);
        }

        // The same frame with the whole picture drawn shows the same pixels.
        portal.pictureCamera->SetSampledAtScreenPlace(false);
        auto whole = RenderOnce();
        ASSERT_NE(whole, nullptr);
        int differing = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                differing += ColorDistance(image->GetPixel32(x, y), whole->GetPixel32(x, y)) > 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

} // namespace
} // namespace vexatest

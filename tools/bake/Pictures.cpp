#include "tools/bake/Pictures.h"

#include "ball/SphereManager.h"
#include "ball/VisualSphereView.h"
#include "level/Environment.h"
#include "level/Level.h"
#include "level/ResourceHandler.h"
#include "ui/SphereSprites.h"

#include "engine/runtime/Application.h"
#include "engine/core/Clock.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

namespace Vexa {

using engine::Color;
using engine::Color32;
using engine::Texture2D;
using engine::Vector3;

namespace {

/// Pictures are drawn at this many times their size and averaged down, which smooths the edges.
constexpr int SUPERSAMPLE = 2;
constexpr float FRAME_SECONDS = 1.0f / 60.0f;

/// The picture cut out of one frame drawn over black and over white: where the white shows through, the pixel
/// is that much transparent; the colour is what the black frame shows, un-premultiplied.
std::shared_ptr<Texture2D> CutOut(const Texture2D& overBlack, const Texture2D& overWhite) {
    const int width = overBlack.Width(), height = overBlack.Height();
    std::vector<Color32> pixels(static_cast<size_t>(width) * height);
    const std::vector<Color32>& black = overBlack.GetPixels32();
    const std::vector<Color32>& white = overWhite.GetPixels32();
    for (size_t i = 0; i < pixels.size(); ++i) {
        const int through = (white[i].r - black[i].r) + (white[i].g - black[i].g) + (white[i].b - black[i].b);
        const int alpha = std::clamp(255 - through / 3, 0, 255);
        if (alpha == 0) {
            continue; // transparent black
        }
        const auto straight = [alpha](uint8_t c) {
            return static_cast<uint8_t>(std::min(255, (c * 255 + alpha / 2) / alpha));
        };
        pixels[i] =
            Color32(straight(black[i].r), straight(black[i].g), straight(black[i].b), static_cast<uint8_t>(alpha));
    }
    auto image = std::make_shared<Texture2D>(width, height);
    image->SetPixels32(std::move(pixels));
    return image;
}

/// The image averaged down by a whole factor, weighting colours by their alpha.
std::shared_ptr<Texture2D> Shrink(const Texture2D& source, int factor) {
    const int width = source.Width() / factor, height = source.Height() / factor;
    std::vector<Color32> pixels(static_cast<size_t>(width) * height);
    const std::vector<Color32>& in = source.GetPixels32();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const Color32& p = in[static_cast<size_t>(y * factor + dy) * source.Width() + x * factor + dx];
                    r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, a += p.a;
                }
            }
            if (a == 0) {
                continue;
            }
            pixels[static_cast<size_t>(y) * width + x] =
                Color32(static_cast<uint8_t>(r / a), static_cast<uint8_t>(g / a), static_cast<uint8_t>(b / a),
                        static_cast<uint8_t>(a / (factor * factor)));
        }
    }
    auto image = std::make_shared<Texture2D>(width, height);
    image->SetPixels32(std::move(pixels));
    return image;
}

/// Every mesh of the object, world bounds; false when it draws none.
bool DrawnBounds(engine::GameObject& object, engine::Bounds& bounds) {
    bool any = false;
    for (engine::MeshRenderer* meshRenderer : object.GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Bounds b = meshRenderer->GetBounds();
        if (!any) {
            bounds = b;
            any = true;
        } else {
            bounds.Encapsulate(b);
        }
    }
    return any;
}

/// A ball view of the model, shown with its effects running and without its ground shadow.
VisualSphereView* ShowBall(VexaSphereModels model) {
    VisualSphereView* view = SphereManager::CreateVisualSphere(model, false, "");
    view->SetActive(true);
    view->SetFXActive(true);
    if (engine::GameObject* shadow = view->sphereShadowCaster.Get()) {
        shadow->SetActive(false);
    }
    return view;
}

} // namespace

struct PictureStudio::Impl {
    std::unique_ptr<engine::OffscreenContext> context;
    std::unique_ptr<engine::RenderSystem> renderer;
    engine::ManualClock clock;
    engine::Application application{clock};
    engine::PhysicsWorld physics;

    ~Impl() {
        application.RemoveSystem(renderer.get());
        application.RemoveSystem(&physics);
        engine::RenderSettings::Reset();
    }

    void Resize(int width, int height) {
        context->Resize(width, height);
        engine::Display::SetSize(width, height);
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(FRAME_SECONDS);
            application.RunFrame();
        }
    }

    /// The current frame drawn again over the background colour.
    std::shared_ptr<Texture2D> Capture(engine::Camera& camera, Color background) {
        camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera.SetBackgroundColor(background);
        renderer->RenderFrame();
        return renderer->CaptureScreen();
    }
};

PictureStudio::PictureStudio(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

PictureStudio::~PictureStudio() = default;

std::unique_ptr<PictureStudio> PictureStudio::Create() {
    auto impl = std::make_unique<Impl>();
    impl->context = engine::OffscreenContext::Create(BALL_SIZE * SUPERSAMPLE, BALL_SIZE * SUPERSAMPLE);
    if (!impl->context) {
        std::cerr << "no offscreen OpenGL context for the pictures\n";
        return nullptr;
    }
    impl->renderer = std::make_unique<engine::RenderSystem>(impl->context.get());
    impl->application.AddSystem(&impl->physics);
    impl->application.AddSystem(impl->renderer.get());
    return std::unique_ptr<PictureStudio>(new PictureStudio(std::move(impl)));
}

std::shared_ptr<Texture2D> PictureStudio::RenderBall(VexaSphereModels model) {
    impl->Resize(BALL_SIZE * SUPERSAMPLE, BALL_SIZE * SUPERSAMPLE);
    engine::RenderSettings::Reset();
    auto scene = std::make_unique<engine::Scene>("BallPicture");
    // The light of the developer scene of all models, a little brighter: the pictures sit on coloured tiles.
    engine::RenderSettings::SetAmbientLight(Color(0.55f, 0.57f, 0.62f));
    engine::RenderSettings::SetFog(false);
    engine::GameObject* lightObject = engine::GameObject::Create("Light");
    auto* light = lightObject->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetColor(Color(1.0f, 0.97f, 0.92f));
    light->SetIntensity(0.9f);
    lightObject->GetTransform()->SetEulerAngles(Vector3(35.0f, 25.0f, 0.0f));

    VisualSphereView* view = ShowBall(model);
    // Front (+z) toward the camera, tipped forward a little so the top shows.
    view->GetTransform()->SetPosition(Vector3::Zero());
    view->GetTransform()->SetRotation(engine::Quaternion::Euler(15.0f, 180.0f, 0.0f));

    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition(Vector3(0.0f, 0.0f, -20.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetNearClipPlane(1.0f);
    camera->SetFarClipPlane(40.0f);
    // Effects start on their first frames; a third of a second shows them running.
    impl->Step(20);
    // Centred on the ball (1 m across); parts that stick out (fuses, rings) make the view wider, not off-centre.
    float half = 0.5f;
    engine::Bounds bounds;
    if (DrawnBounds(*view->GetGameObject(), bounds)) {
        const Vector3 lo = bounds.center - bounds.extents, hi = bounds.center + bounds.extents;
        half = std::max({half, -lo.x, hi.x, -lo.y, hi.y});
    }
    camera->SetOrthographicSize(std::min(half, 1.5f) * 1.04f);
    const auto overBlack = impl->Capture(*camera, Color(0.0f, 0.0f, 0.0f, 1.0f));
    const auto overWhite = impl->Capture(*camera, Color(1.0f, 1.0f, 1.0f, 1.0f));
    scene.reset();
    engine::RenderSettings::Reset();
    if (!overBlack || !overWhite) {
        return nullptr;
    }
    return Shrink(*CutOut(*overBlack, *overWhite), SUPERSAMPLE);
}

std::shared_ptr<Texture2D> PictureStudio::RenderWorld(int environment) {
    if (!ResourceHandler::LoadEnvironment(environment)) {
        std::cerr << "world " << environment << ": no world record\n";
        return nullptr;
    }
    impl->Resize(WORLD_WIDTH * SUPERSAMPLE, WORLD_HEIGHT * SUPERSAMPLE);
    engine::RenderSettings::Reset();
    auto scene = std::make_unique<engine::Scene>("WorldPicture");
    std::shared_ptr<Texture2D> picture;
    // The first career level stands for every world: the worlds change the sky, light and fog around the courses.
    Level* level = ResourceHandler::LoadLevel(1, 1, "");
    if (!level) {
        std::cerr << "world " << environment << ": the first level does not load\n";
    } else {
        // With its coins, as a career run shows it (group 0 holds coins).
        level->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
        level->Init(Vector3::Zero(), engine::Quaternion::Identity(), false);
        impl->Step(6);
        level->SetTheme(ResourceHandler::LoadLevelTheme(1));
        EnvironmentSetter::instance()->SetUpEnvironment(environment);

        const OrientedPoint start = level->GetStartSpawnPoint(engine::Space::World);
        const Vector3 forward = start.rotation * Vector3(0.0f, 0.0f, 1.0f);
        const Vector3 right = start.rotation * Vector3(1.0f, 0.0f, 0.0f);
        VisualSphereView* ball = ShowBall(VexaSphereModels::Tolvin);
        ball->GetTransform()->SetPosition(start.position);
        ball->GetTransform()->SetRotation(start.rotation * engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        if (engine::GameObject* shadow = ball->sphereShadowCaster.Get()) {
            shadow->SetActive(true); // on the ground the shadow belongs to the look
        }

        // Behind the ball, up and a little to the side, looking down the course with the sky above it.
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform()->SetPosition(start.position - forward * 3.0f + Vector3::Up() * 1.4f +
                                                  right * 1.1f);
        cameraObject->GetTransform()->LookAt(start.position + forward * 4.0f, Vector3::Up());
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::Skybox);
        camera->SetFieldOfView(55.0f);
        camera->SetFarClipPlane(400.0f);
        impl->Step(20);
        if (auto frame = impl->renderer->CaptureScreen()) {
            picture = Shrink(*frame, SUPERSAMPLE);
        }
    }
    scene.reset();
    engine::RenderSettings::Reset();
    return picture;
}

bool RenderPictures(const std::string& assetsFolder) {
    std::unique_ptr<PictureStudio> studio = PictureStudio::Create();
    if (!studio) {
        return false;
    }
    namespace fs = std::filesystem;
    int failures = 0;
    // Written where the tables load them from: the resource path under the assets folder, plus ".png".
    const auto save = [&](const std::shared_ptr<Texture2D>& picture, const std::string& resourcePath) {
        const fs::path file = fs::path(assetsFolder) / (resourcePath + ".png");
        std::error_code error;
        fs::create_directories(file.parent_path(), error);
        if (!picture || !picture->SavePNG(file.string())) {
            std::cerr << "cannot make the picture " << file.string() << "\n";
            ++failures;
            return;
        }
        std::cout << file.string() << "\n";
    };
    for (VexaSphereModels model : SphereSprites::spheresSpritesProgression()) {
        save(studio->RenderBall(model), SphereSprites::PicturePath(model));
    }
    for (int world = 1; world <= EnvironmentSprites::PICTURED_WORLDS; ++world) {
        save(studio->RenderWorld(world), EnvironmentSprites::PicturePath(world));
    }
    return failures == 0;
}

} // namespace Vexa

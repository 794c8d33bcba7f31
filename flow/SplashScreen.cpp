#include "flow/SplashScreen.h"

#include "flow/StateLoading.h"
#include "core/utils/Utils.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenHold.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace Vexa {

namespace {

// Pixels per unit of the one-pixel bar sprite: BAR_TRAVEL / 100 units wide, so scale 200 spans the full travel.
constexpr float BAR_PIXELS_PER_UNIT = 100.0f / SplashScreen::BAR_TRAVEL;
// Where the bar sits below the picture's centre, and its height, world units.
constexpr float BAR_Y = -0.4f;
constexpr float BAR_HEIGHT = 0.021f;
// Width of each side band, world units: enough for windows up to about 5:1.
constexpr float BAND_WIDTH = 2.5f;

const engine::Color BAR_COLOR{1.0f, 0.54f, 0.0f, 1.0f};
const engine::Color BAR_BACKGROUND_COLOR{0.106f, 0.31f, 0.54f, 0.35f};

engine::SpriteRenderer* MakeSprite(engine::Transform* parent, const char* name, std::shared_ptr<engine::Sprite> sprite,
                                   engine::Vector3 localPosition, engine::Vector3 localScale, engine::Color color) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(localPosition);
    object->GetTransform()->SetLocalScale(localScale);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetColor(color);
    renderer->SetShadowCastingMode(engine::ShadowCastingMode::Off);
    renderer->SetReceiveShadows(false);
    return renderer;
}

// A sprite of one column of the picture, stretched into a band: the band continues the picture's edge.
std::shared_ptr<engine::Sprite> EdgeColumn(const engine::Sprite* picture, bool left) {
    auto* texture = picture ? dynamic_cast<engine::Texture2D*>(picture->GetTexture().get()) : nullptr;
    if (texture == nullptr) {
        return engine::Sprite::Create(engine::Texture2D::White());
    }
    const engine::Rect rect = picture->GetRect();
    const int height = static_cast<int>(rect.height);
    const int x = static_cast<int>(left ? rect.x : rect.x + rect.width - 1);
    auto column = std::make_shared<engine::Texture2D>(1, height);
    for (int y = 0; y < height; ++y) {
        column->SetPixel32(0, y, texture->GetPixel32(x, static_cast<int>(rect.y) + y));
    }
    column->SetMipMaps(false);
    column->Apply();
    return engine::Sprite::Create(column, engine::Rect(0, 0, 1, static_cast<float>(height)), {0.5f, 0.5f},
                                  picture->GetPixelsPerUnit());
}

// The picture fills the view's height, so in a window lower than the picture the sampler never reads more than
// the window's rows of it: it is kept at the window's height (each pixel the mean of the picture's pixels it covers),
// which is all the window shows, for less texture memory (1280x720 of a 1600x900 picture: 3.7 MB instead of 5.8).
// Made when first drawn, like the picture, and freed from CPU memory once uploaded.
std::shared_ptr<engine::Sprite> AtWindowHeight(std::shared_ptr<engine::Sprite> picture) {
    auto source = std::dynamic_pointer_cast<engine::Texture2D>(picture->GetTexture());
    const int height = engine::Input::ScreenHeight();
    if (source == nullptr || height <= 0 || height >= source->Height()) {
        return picture;
    }
    const int sourceWidth = source->Width(), sourceHeight = source->Height();
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<double>(sourceWidth) * height /
                                                               static_cast<double>(sourceHeight))));
    auto scaled = engine::Texture2D::Deferred(width, height, [source, width, height](engine::Texture2D& made) {
        const std::vector<engine::Color32>& full = source->GetPixels32();
        const int sw = source->Width(), sh = source->Height();
        std::vector<engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y) {
            const int y0 = y * sh / height, y1 = std::max(y0 + 1, (y + 1) * sh / height);
            for (int x = 0; x < width; ++x) {
                const int x0 = x * sw / width, x1 = std::max(x0 + 1, (x + 1) * sw / width);
                unsigned sum[4] = {0, 0, 0, 0};
                for (int v = y0; v < y1; ++v) {
                    for (int u = x0; u < x1; ++u) {
                        const engine::Color32 c = full[static_cast<size_t>(v) * sw + u];
                        sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
                    }
                }
                const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
                pixels[static_cast<size_t>(y) * width + x] =
                    engine::Color32(static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
                                    static_cast<uint8_t>(sum[2] / n), static_cast<uint8_t>(sum[3] / n));
            }
        }
        source->ReleasePixels(); // the full-size decode goes; made again from the file if ever read
        made.SetPixels32(std::move(pixels));
    });
    scaled->SetName(source->GetName() + " (window height)");
    scaled->SetWrapMode(engine::TextureWrapMode::Clamp);
    scaled->SetMipMaps(false);
    return engine::Sprite::Create(
        scaled, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), picture->GetPivot(),
        picture->GetPixelsPerUnit() * static_cast<float>(height) / static_cast<float>(sourceHeight));
}

} // namespace

void SplashScreen::PrefetchPicture() {
    const std::filesystem::path file = engine::Resources::Root() / (std::string(SPRITE_PATH) + ".png");
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
        engine::Texture2D::PrefetchFile(file);
    }
}

void SplashScreen::Awake() {
    alpha = 1.0f;
    engine::Sprite::RegisterLoader();
    splashSprite = engine::Resources::Load<engine::Sprite>(SPRITE_PATH);
    if (splashSprite) {
        splashSprite = AtWindowHeight(std::move(splashSprite));
    }
    if (!splashSprite) {
        engine::Log::Warning("[SplashScreen] No splash picture at ", SPRITE_PATH, "; showing the bar alone");
    } else if (auto* picture = dynamic_cast<engine::Texture2D*>(splashSprite->GetTexture().get())) {
        // The picture (900 pixels tall) fills the view's height: in any window taller than about 640 pixels (a scale
        // above 1/sqrt 2) the bilinear sampler reads its full-size level alone, so a mip chain would only cost a
        // third more texture memory and the time to make it while the first frame waits.
        picture->SetMipMaps(false);
    }
    BuildRig();
    SetAlphas(1.0f);
    if (splashSprite) {
        // The opaque picture hides all behind it: until the fade, the screen changes only with the bar.
        engine::ScreenHold::Hold(loadCamera);
        holdingScreen = true;
    }
    progressToken = StateLoading::OnLoadProgressUpdate.Add([this](float value) { SetLoading(value); });
}

void SplashScreen::BuildRig() {
    engine::Transform* root = GetTransform();
    root->SetPosition({0.0f, RIG_HEIGHT, 0.0f});

    engine::GameObject* cameraObject = engine::GameObject::Create("Load Camera", root);
    cameraObject->GetTransform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
    loadCamera = cameraObject->AddComponent<engine::Camera>();
    loadCamera->SetOrthographic(true);
    loadCamera->SetOrthographicSize(VIEW_HALF_HEIGHT);
    loadCamera->SetNearClipPlane(0.1f);
    loadCamera->SetFarClipPlane(20.0f);
    // Depth only: once the picture fades, the game's own cameras show through.
    loadCamera->SetClearFlags(engine::CameraClearFlags::Depth);
    loadCamera->SetDepth(100.0f);
    loadCamera->SetCullingMask(1u << SPLASH_LAYER);
    // Over the interface too: the menu built while loading ends shows only as the picture fades.
    loadCamera->SetDrawnOverInterface(true);

    const engine::Color white = engine::Color::White();
    splash = MakeSprite(root, "Splash Picture", splashSprite, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, white);
    float halfWidth = VIEW_HALF_HEIGHT * 16.0f / 9.0f;
    if (splashSprite) {
        halfWidth = splashSprite->GetRect().width / splashSprite->GetPixelsPerUnit() * 0.5f;
    }
    // Bands: each column sprite is one pixel wide, so its x scale is the band width in the picture's pixels.
    auto bandSprite = [&](bool left) { return EdgeColumn(splashSprite.get(), left); };
    auto bandScale = [&](const std::shared_ptr<engine::Sprite>& s) {
        const float unitWidth = s->GetRect().width / s->GetPixelsPerUnit();
        const float unitHeight = s->GetRect().height / s->GetPixelsPerUnit();
        return engine::Vector3(BAND_WIDTH / unitWidth, VIEW_HALF_HEIGHT * 2.0f / unitHeight, 1.0f);
    };
    auto left = bandSprite(true);
    auto right = bandSprite(false);
    const float bandX = halfWidth + BAND_WIDTH * 0.5f - 0.001f;
    splashGreyLeft = MakeSprite(root, "Splash Band Left", left, {-bandX, 0.0f, 0.0f}, bandScale(left), white);
    splashGreyRight = MakeSprite(root, "Splash Band Right", right, {bandX, 0.0f, 0.0f}, bandScale(right), white);

    auto pixel =
        engine::Sprite::Create(engine::Texture2D::White(), engine::Rect(0, 0, 1, 1), {0.5f, 0.5f}, BAR_PIXELS_PER_UNIT);
    const float barHeightScale = BAR_HEIGHT * BAR_PIXELS_PER_UNIT;
    loadingBG = MakeSprite(root, "Loading Background", pixel, {0.0f, BAR_Y, -0.01f},
                           {(BAR_TRAVEL * 2.0f + 0.02f) * BAR_PIXELS_PER_UNIT, barHeightScale * 1.6f, 1.0f},
                           BAR_BACKGROUND_COLOR);
    loading = MakeSprite(root, "Loading", pixel, {-BAR_TRAVEL, BAR_Y, -0.02f}, {0.0f, barHeightScale, 1.0f}, BAR_COLOR);

    DromelX::Utils::SetLayerWithChildren(root, SPLASH_LAYER);
}

void SplashScreen::SetLoading(float value) {
    if (value > 1.0f) {
        if (!finishLoadingStarted) {
            engine::Log::Info("[SplashScreen] Loading done (progress ", value, "); fading out");
            finishLoadingStarted = true;
            ReleaseScreen(); // the game shows up behind and through the picture from now on
            StartRoutine(FadeOut());
        }
        return;
    }
    if (loading != nullptr) {
        engine::Transform* bar = loading->GetTransform();
        engine::Vector3 position = bar->GetPosition();
        position.x = std::max(value, 0.0f) * BAR_TRAVEL - BAR_TRAVEL;
        bar->SetPosition(position);
        engine::Vector3 scale = bar->GetLocalScale();
        scale.x = value * BAR_FULL_SCALE;
        bar->SetLocalScale(scale);
    }
    engine::ScreenHold::MarkChanged();
    engine::Log::Info("[SplashScreen] Loading ", static_cast<int>(std::lround(value * 12.0f)), "/12");
}

void SplashScreen::SetAlphas(float value) {
    for (engine::SpriteRenderer* renderer : {splash, splashGreyLeft, splashGreyRight}) {
        if (renderer != nullptr) {
            engine::Color color = renderer->GetColor();
            color.a = value;
            renderer->SetColor(color);
        }
    }
}

engine::Routine SplashScreen::FadeOut() {
    co_await engine::WaitFrames(FADE_DELAY_FRAMES);
    loading->GetGameObject()->SetActive(false);
    loadingBG->GetGameObject()->SetActive(false);
    alpha = 1.0f;
    while (alpha > 0.0f) {
        SetAlphas(alpha);
        alpha -= engine::Time::DeltaTime() * FADE_SPEED;
        co_await engine::NextFrame();
    }
    alpha = 0.0f;
    SetAlphas(0.0f);
    co_await engine::NextFrame();
    splash->SetSprite(nullptr);
    engine::Object::DestroyImmediate(splash->GetGameObject());
    splash = nullptr;
    co_await engine::NextFrame();
    splashSprite.reset();
    engine::Resources::UnloadUnusedAssets();
    Unsubscribe();
    engine::Object::Destroy(GetGameObject());
}

void SplashScreen::Unsubscribe() {
    if (progressToken) {
        StateLoading::OnLoadProgressUpdate.Remove(progressToken);
        progressToken = {};
    }
}

void SplashScreen::ReleaseScreen() {
    if (holdingScreen) {
        engine::ScreenHold::Release();
        holdingScreen = false;
    }
}

void SplashScreen::OnDestroy() {
    ReleaseScreen();
    Unsubscribe();
}

} // namespace Vexa

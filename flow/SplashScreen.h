#pragma once
// The splash picture with its loading bar while loading runs. The splash builds its own small rig under its
// object: an orthographic camera drawn over every other camera and the interface, the picture, a side band on each side
// for windows wider than the picture, and the bar over its background. The bar follows the loading progress event; the
// first value above 1 (the end of loading) starts the fade-out, which reveals the game behind, then unloads the
// picture, leaves no listener on the progress event and removes the splash's object. Until the fade the picture
// holds the screen (engine::ScreenHold) with its camera as the cover: frames are drawn only when the bar moves or the
// interface over it changes, and then without the game's cameras, whose pictures the splash hides.

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace engine {
class Camera;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Vexa {

/// Loading splash.
class SplashScreen : public engine::Behaviour {
public:
    /// Half the bar's travel in world units: the bar's centre runs from -BAR_TRAVEL (empty) to 0 (full).
    static constexpr float BAR_TRAVEL = 0.26041666f;
    /// The bar's x scale at full progress (the bar sprite is BAR_TRAVEL / 100 units wide at scale 1).
    static constexpr float BAR_FULL_SCALE = 200.0f;
    /// Alpha per second of the fade-out.
    static constexpr float FADE_SPEED = 3.0f;
    /// Frames between the end of loading and the start of the fade.
    static constexpr int FADE_DELAY_FRAMES = 10;
    /// Resource path of the picture.
    static constexpr const char* SPRITE_PATH = "Splash/Splash";
    /// Where the rig sits, world units: far below any level, so no game camera sees it.
    static constexpr float RIG_HEIGHT = -5000.0f;
    /// Half the view height of the splash camera, world units (the picture is 1.2 units tall).
    static constexpr float VIEW_HALF_HEIGHT = 0.6f;
    /// The layer the rig draws on, which only the splash camera shows ("TransparentFX", unused by the game).
    static constexpr int SPLASH_LAYER = 1;

    engine::SpriteRenderer* splash = nullptr;          ///< The picture.
    engine::SpriteRenderer* splashGreyLeft = nullptr;  ///< Band left of the picture.
    engine::SpriteRenderer* splashGreyRight = nullptr; ///< Band right of the picture.
    engine::SpriteRenderer* loading = nullptr;         ///< The loading bar.
    engine::SpriteRenderer* loadingBG = nullptr;       ///< The bar's background.
    engine::Camera* loadCamera = nullptr;              ///< The splash's own camera.
    std::shared_ptr<engine::Sprite> splashSprite;      ///< The picture loaded from the resources.
    bool finishLoadingStarted = false;                 ///< The fade-out has begun.

    /// Starts decoding the picture's file beside what the start does before the splash shows (the window's
    /// opening), so the first frame does not wait for it. For a launch that draws.
    static void PrefetchPicture();

    void Awake() override;
    void OnDestroy() override;
    /// The progress handler: the bar follows values up to 1; the first value above 1 starts the fade-out.
    void SetLoading(float value);

    /// The picture's alpha (1 while showing, 0 when faded).
    float GetAlpha() const { return alpha; }

private:
    void BuildRig();
    void SetAlphas(float value);
    engine::Routine FadeOut();
    void Unsubscribe();
    void ReleaseScreen();

    engine::EventToken progressToken;
    float alpha = 1.0f;
    bool holdingScreen = false;
};

} // namespace Vexa

#pragma once
// The splash picture with its loading bar while loading runs: the bar follows the loading progress event, and
// the first value above 1 (the end of loading) starts the fade-out, after which the splash removes itself and
// leaves no listener on the progress event.

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Vexa {

/// Loading splash.
class SplashScreen : public engine::Behaviour {
public:
    /// Half the bar's travel in world units: the bar runs from -BAR_TRAVEL (empty) to 0 (full).
    static constexpr float BAR_TRAVEL = 0.26041666f;
    /// The bar's x scale at full progress.
    static constexpr float BAR_FULL_SCALE = 200.0f;
    /// Alpha per second of the fade-out.
    static constexpr float FADE_SPEED = 3.0f;

    float loadingBarX = -BAR_TRAVEL; ///< World x of the bar.
    float loadingBarScaleX = 0.0f;
    float alpha = 1.0f; ///< Alpha of the picture and side bands.
    bool finishLoadingStarted = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    /// The progress handler.
    void SetLoading(float value);

private:
    void Unsubscribe();
    engine::EventToken progressToken;
    int framesUntilFade = -1;
};

} // namespace Vexa

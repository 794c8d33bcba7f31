/*
 * Shows loading progress and then removes the splash: progress values up to 1 place the bar, and
 * the first value above 1 arms a fade that Update runs frame by frame. Unsubscribe is reached from
 * the end of the fade and from OnDestroy, so it clears the token to make a second call do nothing.
 */
#include "core/SplashScreen.h"

#include "core/StateLoading.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

void SplashScreen::Awake() {
    alpha = 1.0f;
    progressToken = StateLoading::OnLoadProgressUpdate.Add([this](float value) { SetLoading(value); });
}

void SplashScreen::SetLoading(float value) {
    if (value > 1.0f) {
        if (!finishLoadingStarted) {
            engine::Log::Info("[SplashScreen] Loading done (progress ", value, "); fading out");
            finishLoadingStarted = true;
            framesUntilFade = 10;
        }
        return;
    }
    // Progress 0.5 puts the bar at about -0.13 with scale 100; progress 1 gives 0 and 200.
    loadingBarX = std::max(value, 0.0f) * BAR_TRAVEL - BAR_TRAVEL;
    loadingBarScaleX = value * BAR_FULL_SCALE;
    engine::Log::Info("[SplashScreen] Loading ", static_cast<int>(std::lround(value * 12.0f)), "/12");
}

void SplashScreen::Update() {
    if (!finishLoadingStarted) {
        return;
    }
    // Ten updates pass at full alpha first; the fade then takes about a third of a second.
    if (framesUntilFade > 0) {
        --framesUntilFade;
        return;
    }
    if (alpha > 0.0f) {
        alpha -= engine::Time::DeltaTime() * FADE_SPEED;
        return;
    }
    alpha = 0.0f;
    Unsubscribe();
    engine::Object::Destroy(GetGameObject());
}

void SplashScreen::Unsubscribe() {
    if (progressToken) {
        StateLoading::OnLoadProgressUpdate.Remove(progressToken);
        progressToken = {};
    }
}

void SplashScreen::OnDestroy() {
    Unsubscribe();
}

} // namespace Vexa

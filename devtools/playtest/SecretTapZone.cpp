/*
 * Recognises a hidden gesture in two steps: ReadPointer reduces a frame's input to a press or
 * release, and Feed counts the taps across frames.
 */
#include "devtools/playtest/SecretTapZone.h"

#include "engine/input/Input.h"

namespace Vexa {

bool SecretTapZone::IsInside(engine::Vector2 position, float screenWidth, float screenHeight) {
    if (screenWidth <= 0.0f || screenHeight <= 0.0f) {
        // Keeps the divisions below from dividing by zero. On a 1000 by 2000 screen the zone is x
        // between 800 and 1000 and y above 1700.
        return false;
    }
    const float x = position.x / screenWidth;
    const float y = position.y / screenHeight;
    return x > MIN_X && x < MAX_X && y > MIN_Y;
}

bool SecretTapZone::ReadPointer(bool mouseOnly, TapSample& sample) {
    sample = {};
    const int touches = engine::Input::TouchCount();
    if (!mouseOnly && touches > 1) {
        return false;
    }
    if (!mouseOnly && touches == 1) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        // A touch that is merely moving or resting sets neither flag, so the frame is reported as
        // empty.
        sample.pressed = touch.phase == engine::TouchPhase::Began;
        sample.released = touch.phase == engine::TouchPhase::Ended;
        sample.position = touch.position;
        return sample.pressed || sample.released;
    }
    if (!engine::Input::MousePresent() && !mouseOnly) {
        return false;
    }
    sample.pressed = engine::Input::GetMouseButtonDown(0);
    sample.released = engine::Input::GetMouseButtonUp(0);
    sample.position = engine::Input::MousePosition();
    return sample.pressed || sample.released;
}

bool SecretTapZone::Feed(const TapSample& sample, float screenWidth, float screenHeight, int needed) {
    const bool inside = IsInside(sample.position, screenWidth, screenHeight);
    if (sample.pressed) {
        // Kept between calls because press and release usually arrive in different frames; a
        // sample holding both still counts as one tap.
        clickStartedInTheZone = inside;
        if (!inside) {
            consecutiveValidTaps = 0;
            return false;
        }
    }
    if (sample.released && clickStartedInTheZone) {
        consecutiveValidTaps = inside ? consecutiveValidTaps + 1 : 0;
    }
    if (consecutiveValidTaps >= needed) {
        consecutiveValidTaps = 0;
        return true;
    }
    return false;
}

} // namespace Vexa

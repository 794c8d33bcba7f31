/*
 * Sets the process-wide target frame rate on waking; nothing remains to do afterwards.
 */
#include "core/FrameRateSetter.h"

#include "engine/core/Time.h"

namespace Vexa {

void FrameRateSetter::Awake() {
    engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    engine::Object::Destroy(this);
}

} // namespace Vexa

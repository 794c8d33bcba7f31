/*
 * Turns each frame's platform touches into per-finger events and a two-finger gesture. Update
 * hands the current touches to ProcessTouches, which keeps a press record per finger to judge taps
 * and then passes the same touches to UpdateDoubleTouch. The gesture remembers its two fingers and
 * a flag between frames, and finds them again through the lookup methods, which read
 * CurrentTouches themselves. The trackpad reader reuses ProcessTouches but overrides the touch
 * source, the lookups and the gesture step.
 */
#include "ball/TouchInput.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace DromelX {

using engine::Touch;
using engine::TouchPhase;

namespace {

const char* const TOUCH_WARNING = "WARNING!  Something went wrong when checking touches!";

// An ended touch is still in the list on the frame that reports it, so the lookups filter by phase
// to avoid returning a lifted finger.
bool IsActive(const Touch& touch) {
    return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
}

// The tap count of 0 marks a placeholder. Its phase is Began, so IsActive alone would accept it.
Touch EmptyTouch() {
    Touch touch;
    touch.tapCount = 0;
    touch.phase = TouchPhase::Began;
    return touch;
}

} // namespace

TouchInfo TouchInput::GetTouchInfo(const Touch& touch) {
    return TouchInfo(touch.fingerId, touch.position, touch.phase);
}

std::span<const Touch> TouchInput::CurrentTouches() const {
    return engine::Input::State().Touches();
}

// skipCount starts at zero and counts active touches only: with finger 3 ended and fingers 5 and 7
// down, 0 gives finger 5 and 1 gives finger 7.
Touch TouchInput::GetActiveTouch(int skipCount) const {
    int seen = 0;
    for (const Touch& touch : CurrentTouches()) {
        if (IsActive(touch)) {
            if (seen == skipCount) {
                return touch;
            }
            ++seen;
        }
    }
    engine::Log::Warning(TOUCH_WARNING);
    return EmptyTouch();
}

TouchInput::TouchArray TouchInput::GetActiveTouches() const {
    TouchArray result;
    result.fill(EmptyTouch());
    int count = 0;
    for (const Touch& touch : CurrentTouches()) {
        if (IsActive(touch) && count < MAX_TOUCHES) {
            result[static_cast<size_t>(count++)] = touch;
        }
    }
    return result;
}

Touch TouchInput::GetTouchForFingerID(int fingerId) const {
    for (const Touch& touch : CurrentTouches()) {
        if (IsActive(touch) && touch.fingerId == fingerId) {
            return touch;
        }
    }
    engine::Log::Warning(TOUCH_WARNING);
    return EmptyTouch();
}

std::optional<TouchInfo> TouchInput::GetStillPresentTouch(int fingerID0, int fingerID1,
                                                          const TouchArray& activeTouches) {
    // The array order decides, not the argument order: with both fingers present, the earlier
    // entry is returned.
    for (const Touch& touch : activeTouches) {
        // Empty entries have tap count 0; a real touch always has at least 1.
        if (touch.tapCount > 0 && (touch.fingerId == fingerID0 || touch.fingerId == fingerID1)) {
            return GetTouchInfo(touch);
        }
    }
    return std::nullopt;
}

// Looks for both fingers without logging, so UpdateDoubleTouch can test with it before calling
// GetTouchForFingerID, which warns on a miss.
bool TouchInput::VerifyIfTrackedTouchesAreStillPresent() const {
    bool found0 = false;
    bool found1 = false;
    for (const Touch& touch : CurrentTouches()) {
        if (IsActive(touch)) {
            found0 = found0 || touch.fingerId == trackedTouch0.fingerId;
            found1 = found1 || touch.fingerId == trackedTouch1.fingerId;
        }
    }
    return found0 && found1;
}

void TouchInput::SetTrackedTouches(const Touch& touch0, const Touch& touch1) {
    trackedTouch0 = touch0;
    trackedTouch1 = touch1;
}

// The two bounds differ: with radius 10, a last-frame step of exactly 10 fails, while a distance
// of exactly 10 from the press point passes. A radius of 0 therefore never passes.
bool TouchInput::FingerRemainedStationary(engine::Vector2 initialPosition, const Touch& touch, float radius) {
    const float r2 = radius * radius;
    return touch.deltaPosition.SqrMagnitude() < r2 && (touch.position - initialPosition).SqrMagnitude() <= r2;
}

void TouchInput::ProcessTouches(std::span<const Touch> touches) {
    const int frame = engine::Time::FrameCount();
    for (const Touch& touch : touches) {
        if (IsEnded(touch)) {
            auto record = infoForMouseDownDictionary.find(touch.fingerId);
            if (record != infoForMouseDownDictionary.end()) {
                // With the default of 10 frames, a press on frame 100 can still be a tap on frame
                // 110 but not on 111. A touch radius of 20 with variance 3 allows 26 of movement.
                if (frame - record->second.frame <= tapMaxFrameDuration &&
                    FingerRemainedStationary(record->second.position, touch,
                                             touch.radius + 2.0f * touch.radiusVariance)) {
                    FireTouchTap(GetTouchInfo(touch));
                }
                infoForMouseDownDictionary.erase(record);
            }
            // Outside the record test, so a finger without a press record still raises its end.
            FireTouchEnd(GetTouchInfo(touch));
        } else if (touch.phase == TouchPhase::Began) {
            OnTouchSeen(touch);
            infoForMouseDownDictionary[touch.fingerId] = InputInfo(touch.fingerId, touch.position);
            FireTouchBegin(GetTouchInfo(touch));
        } else if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
            OnTouchSeen(touch);
            FireTouchDrag(GetTouchInfo(touch));
        }
    }
    // Runs after the loop, so a second finger's own begin is raised before the gesture's begin.
    UpdateDoubleTouch(touches);
}

void TouchInput::UpdateDoubleTouch(std::span<const Touch> touches) {
    if (touches.size() > 1 && !doubleTouchTracked) {
        const Touch first = GetActiveTouch(0);
        const Touch second = GetActiveTouch(1);
        FireDoubleTouchBegin(GetTouchInfo(first), GetTouchInfo(second));
        SetTrackedTouches(first, second);
        doubleTouchTracked = true;
    } else if (touches.size() > 1 && doubleTouchTracked && VerifyIfTrackedTouchesAreStillPresent()) {
        // The tracked copies date from the start of the gesture, so the current positions are
        // looked up by finger id.
        FireDoubleTouchDrag(GetTouchInfo(GetTouchForFingerID(trackedTouch0.fingerId)),
                            GetTouchInfo(GetTouchForFingerID(trackedTouch1.fingerId)));
    } else if (doubleTouchTracked) {
        // Reached when a tracked finger is gone or fewer than two touches are left. If one of
        // three fingers lifts and it was tracked, the gesture ends here, and the other two can
        // start a new one next frame.
        const std::optional<TouchInfo> remaining =
            GetStillPresentTouch(trackedTouch0.fingerId, trackedTouch1.fingerId, GetActiveTouches());
        // The pointer refers to a local value, so a handler must copy what it wants to keep.
        FireDoubleTouchEnd(remaining ? &*remaining : nullptr);
        doubleTouchTracked = false;
    }
}

void TouchInput::Update() {
    ProcessTouches(CurrentTouches());
}

Touch TrackpadTouchInput::GetActiveTouch(int) const {
    engine::Log::Warning(TOUCH_WARNING);
    return EmptyTouch();
}

TouchInput::TouchArray TrackpadTouchInput::GetActiveTouches() const {
    TouchArray result;
    result.fill(EmptyTouch());
    return result;
}

Touch TrackpadTouchInput::GetTouchForFingerID(int) const {
    engine::Log::Warning(TOUCH_WARNING);
    return EmptyTouch();
}

bool TrackpadTouchInput::IsEnded(const Touch& touch) const {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

void TrackpadTouchInput::OnTouchSeen(const Touch& touch) {
    // A zero position is ignored, which keeps the last non-zero one.
    if (touch.position.SqrMagnitude() > 0.0f) {
        prevTouchPosition = touch.position;
    }
}

void TrackpadTouchInput::Update() {
    // Set again every frame, so a cursor released elsewhere is locked at the next update.
    engine::Input::SetCursorLockState(engine::CursorLockMode::Locked);
    engine::Input::SetCursorVisible(false);
    ProcessTouches(CurrentTouches());
}

} // namespace DromelX

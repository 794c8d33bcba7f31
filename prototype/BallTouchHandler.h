#pragma once
// The early prototype's only reader of the screen: turns the engine's touches (or, without touches, the mouse)
// into static one-finger and two-finger events that the prototype ball subscribes to, and keeps a short history
// of touch records and the time since the last input for the prototype's screens.

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "prototype/UtilsOld.h"

#include <memory>
#include <vector>

namespace Vexa::Prototype {

/// One record of the touch history.
class TouchDetails {
public:
    TouchDetails(engine::Vector2 point, float time, engine::Vector2 startPoint, float startTime,
                 UtilsOld::TouchState phase)
        : point(point), time(time), startPoint(startPoint), startTime(startTime), phase(phase) {}

    engine::Vector2 point;      ///< Screen pixels.
    float time;                 ///< Game time, seconds.
    engine::Vector2 startPoint; ///< Where the touch began, screen pixels.
    float startTime;            ///< When it began, seconds.
    UtilsOld::TouchState phase; ///< Phase of this record.
};

/// The touch reader component and its static touch events.
class BallTouchHandler : public engine::Behaviour {
public:
    /// One finger (or the left mouse button) at a screen position, pixels, z 0.
    using OneTouchEventHandler = engine::Event<engine::Vector3>;
    /// Two fingers (or the right mouse button): their midpoint and distance, pixels.
    using TwoTouchEventHandler = engine::Event<engine::Vector3, float>;

    static inline OneTouchEventHandler OneTouchBeginEvent;
    static inline OneTouchEventHandler OneTouchMoveEvent;
    static inline OneTouchEventHandler OneTouchEndEvent;
    static inline TwoTouchEventHandler TwoTouchBeginEvent;
    static inline TwoTouchEventHandler TwoTouchMoveEvent;
    static inline TwoTouchEventHandler TwoTouchEndEvent;

    static void FireOneTouchBegin(engine::Vector3 touchPosition) { OneTouchBeginEvent.Invoke(touchPosition); }
    static void FireOneTouchMove(engine::Vector3 touchPosition) { OneTouchMoveEvent.Invoke(touchPosition); }
    static void FireOneTouchEnd(engine::Vector3 touchPosition) { OneTouchEndEvent.Invoke(touchPosition); }
    static void FireTwoTouchBegin(engine::Vector3 touchPosition, float touchDistance) {
        TwoTouchBeginEvent.Invoke(touchPosition, touchDistance);
    }
    static void FireTwoTouchMove(engine::Vector3 touchPosition, float touchDistance) {
        TwoTouchMoveEvent.Invoke(touchPosition, touchDistance);
    }
    static void FireTwoTouchEnd(engine::Vector3 touchPosition, float touchDistance) {
        TwoTouchEndEvent.Invoke(touchPosition, touchDistance);
    }

    /// Real seconds since the last input.
    static float GetIdleTime();

    /// Records kept in the history at most.
    static constexpr size_t HISTORY_LIMIT = 21;

    float tapTimeLimit = 0.4f;       ///< Longest tap, seconds.
    float tapMagnitudeLimit = 10.0f; ///< Farthest tap movement, pixels (scaled by the dpi ratio on start).
    bool isScreenTouched = false;
    engine::Vector2 lastTouchStartPoint;
    float lastTouchStartTime = 0.0f; ///< Seconds.
    std::shared_ptr<TouchDetails> lastTouch;
    std::vector<std::shared_ptr<TouchDetails>> lastTouches; ///< Oldest first.
    bool shortTapPossible = false;
    static inline float idleSince = 0.0f; ///< Real time of the last input, seconds since start-up.
    float idleTime = 0.0f;                ///< Seconds since the last input.
    int previousNumberOfTouches = 0;
    int handeledTouches = 0; ///< 0 idle, 1 one-finger gesture reported, 2 two-finger gesture reported.
    engine::Vector3 previousTouchPosition;
    float previousTouchDistance = 0.0f;

    void Start() override;
    void Update() override;

private:
    void RecordHistory();
    void FireMouseEvents();
    void FireTouchEvents();
    void WatchTap();
};

/// Plays a scripted upward swipe through the touch events, in the editor only: started by a right-button release.
class GestureSimulator : public engine::Behaviour {
public:
    std::vector<engine::Vector3> touches; ///< The swipe's points, screen pixels.
    int currentTouchIdx = 0;
    bool simulate = false;

    void Start() override;
    void Update() override;
    /// Starts the swipe in the editor when none runs.
    void TwoTouchEnd(engine::Vector3 touchPosition, float touchDistance);

    /// Builds the ten points of the swipe from the screen's size.
    void BuildTouches();
    /// Begins the swipe at its first point.
    void BeginSwipe();
};

} // namespace Vexa::Prototype

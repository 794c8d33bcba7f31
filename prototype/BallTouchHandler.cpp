/*
 * Turns each frame's touch or mouse input into one-finger and two-finger begin, move and end
 * events, and plays a scripted swipe through the same events. A frame of the handler first records
 * the touch history, then fires mouse events when no finger is down or touch events otherwise, and
 * last checks whether the touch can still be a tap. The kind of gesture last reported and its last
 * position are kept between frames, so a change in finger count can close the old gesture. The
 * simulator shares only the static fire methods and needs its points built before a swipe begins.
 */
#include "prototype/BallTouchHandler.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"

namespace Vexa::Prototype {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

// Uses real time, so the idle time keeps growing while a pause holds the game's time scale at
// zero.
float BallTouchHandler::GetIdleTime() {
    return engine::Time::RealtimeSinceStartup() - idleSince;
}

void BallTouchHandler::Start() {
    // The limit is scaled in place, so this must run once per handler: with a ratio of 2 the
    // default 10 pixels become 20, and a second run would make them 40.
    idleSince = engine::Time::RealtimeSinceStartup();
    // The engine reports every finger; the handler itself ends a gesture when the finger count changes, which is
    // what the old single-touch setting amounted to for these events.
    tapMagnitudeLimit *= UtilsOld::GetDPIratio();
}

void BallTouchHandler::Update() {
    // The history comes first because the tap check below reads the record made in this same
    // frame.
    RecordHistory();
    if (Input::TouchCount() == 0) {
        FireMouseEvents();
    } else {
        FireTouchEvents();
    }
    // Stored only after the events are fired: the two-finger branch compares against the count of
    // the frame before.
    previousNumberOfTouches = Input::TouchCount();
    WatchTap();
    idleTime = engine::Time::RealtimeSinceStartup() - idleSince;
}

void BallTouchHandler::RecordHistory() {
    const UtilsOld::TouchState s = UtilsOld::getTouchState(0);
    if (s == UtilsOld::TouchState::touchNone) {
        return;
    }
    const Vector2 p = UtilsOld::getTouchPositionVector2(0);
    const float now = engine::Time::TimeSinceStart();
    // The record starts with the start point and time of the touch in progress; a begin replaces
    // them below, since until then the fields still hold the previous touch's values.
    auto record = std::make_shared<TouchDetails>(p, now, lastTouchStartPoint, lastTouchStartTime, s);
    switch (s) {
    case UtilsOld::TouchState::touchBegin:
        lastTouchStartPoint = p;
        lastTouchStartTime = now;
        record->startPoint = p;
        record->startTime = now;
        isScreenTouched = true;
        shortTapPossible = Input::TouchCount() == 1 || Input::GetMouseButton(0);
        break;
    case UtilsOld::TouchState::touchEnd:
        isScreenTouched = false;
        // The end keeps the last moved point; with no earlier record it keeps its own.
        if (lastTouch) {
            record->point = lastTouch->point;
        }
        break;
    default:
        isScreenTouched = true;
        break;
    }
    // Dropping the oldest record before adding keeps the size within the limit: at 21 records, one
    // goes and one comes.
    if (lastTouches.size() >= HISTORY_LIMIT) {
        lastTouches.erase(lastTouches.begin());
    }
    lastTouches.push_back(record);
    lastTouch = record;
}

void BallTouchHandler::FireMouseEvents() {
    // All fingers have lifted since a two-finger gesture was reported, so it ends at its last
    // stored midpoint and distance.
    if (handeledTouches == 2) {
        FireTwoTouchEnd(previousTouchPosition, previousTouchDistance);
        handeledTouches = 0;
    }
    const Vector3 mouse = Vector3(Input::MousePosition());
    // Each button reports at most one event per frame, so the frame of a press sends a begin
    // without a move. The two buttons are checked separately and can both report.
    if (Input::GetMouseButtonDown(0)) {
        FireOneTouchBegin(mouse);
        idleSince = engine::Time::RealtimeSinceStartup();
    } else if (Input::GetMouseButton(0)) {
        FireOneTouchMove(mouse);
        idleSince = engine::Time::RealtimeSinceStartup();
    } else if (Input::GetMouseButtonUp(0)) {
        FireOneTouchEnd(mouse);
        idleSince = engine::Time::RealtimeSinceStartup();
    }
    if (Input::GetMouseButtonDown(1)) {
        FireTwoTouchBegin(mouse, 0.0f);
        idleSince = engine::Time::RealtimeSinceStartup();
    } else if (Input::GetMouseButton(1)) {
        FireTwoTouchMove(mouse, 0.0f);
        idleSince = engine::Time::RealtimeSinceStartup();
    } else if (Input::GetMouseButtonUp(1)) {
        FireTwoTouchEnd(mouse, 0.0f);
        idleSince = engine::Time::RealtimeSinceStartup();
    }
}

void BallTouchHandler::FireTouchEvents() {
    // A finger that rests without moving also counts as input, while the mouse counts only through
    // its buttons.
    idleSince = engine::Time::RealtimeSinceStartup();
    const int count = Input::TouchCount();
    if (count == 1) {
        if (handeledTouches == 2) {
            FireTwoTouchEnd(previousTouchPosition, previousTouchDistance);
        }
        const engine::Touch touch = Input::GetTouch(0);
        const Vector3 position(touch.position.x, touch.position.y, 0.0f);
        switch (touch.phase) {
        case engine::TouchPhase::Began:
            FireOneTouchBegin(position);
            break;
        case engine::TouchPhase::Moved:
            FireOneTouchMove(position);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            FireOneTouchEnd(position);
            break;
        case engine::TouchPhase::Stationary:
            break;
        }
        handeledTouches = 1;
        previousTouchPosition = position;
        previousTouchDistance = 0.0f;
    } else if (count == 2) {
        // The one-finger gesture is closed at its last position before the two-finger one is
        // reported.
        if (handeledTouches == 1) {
            FireOneTouchEnd(previousTouchPosition);
        }
        const Vector2 a = Input::GetTouch(0).position;
        const Vector2 b = Input::GetTouch(1).position;
        // Fingers at (100, 200) and (400, 600) give the midpoint (250, 400) and the distance 500.
        const Vector2 m((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
        const float d = Vector2::Distance(a, b);
        // Going from three fingers back to two counts as a new gesture, because the previous count
        // is 3 and not 2.
        if (previousNumberOfTouches == 2) {
            FireTwoTouchMove(Vector3(m), d);
        } else {
            FireTwoTouchBegin(Vector3(m), d);
        }
        previousTouchPosition = Vector3(m);
        previousTouchDistance = d;
        handeledTouches = 2;
    } else {
        // Three or more fingers are no gesture: the running one ends once, and the zero stored
        // below keeps the following frames silent.
        if (handeledTouches == 2) {
            FireTwoTouchEnd(previousTouchPosition, previousTouchDistance);
        } else if (handeledTouches == 1) {
            FireOneTouchEnd(previousTouchPosition);
        }
        handeledTouches = 0;
        previousTouchPosition = Vector3::Zero();
        previousTouchDistance = 0.0f;
    }
}

void BallTouchHandler::WatchTap() {
    if (!shortTapPossible) {
        return;
    }
    // A tap, once ruled out, stays so until the next touch begins. Reaching the time limit exactly
    // rules it out, while moving exactly the allowed distance does not: 0.5 seconds fails against
    // 0.4, and 10 pixels pass against 10.
    if (!(Input::TouchCount() == 1 || Input::GetMouseButton(0))) {
        shortTapPossible = false;
    } else if (lastTouch && (lastTouch->time - lastTouch->startTime >= tapTimeLimit ||
                             Vector2::Distance(lastTouch->point, lastTouch->startPoint) > tapMagnitudeLimit)) {
        shortTapPossible = false;
    }
}

void GestureSimulator::Start() {
    BuildTouches();
}

void GestureSimulator::BuildTouches() {
    touches.clear();
    const float x = 0.7f * static_cast<float>(Input::ScreenWidth());
    // With a multiplier of 2 the step is 50, so the ten points rise from y 0 to y 450 at 70
    // percent of the screen's width.
    const float step = 100.0f / UtilsOld::GetScreenTouchMultiplier();
    for (int i = 0; i < 10; ++i) {
        touches.emplace_back(x, step * static_cast<float>(i), 0.0f);
    }
}

void GestureSimulator::BeginSwipe() {
    // The index stays at 0 after the begin, so the first move repeats the first point. The list
    // must not be empty here.
    currentTouchIdx = 0;
    simulate = true;
    BallTouchHandler::FireOneTouchBegin(touches[0]);
}

void GestureSimulator::Update() {
    if (simulate) {
        if (currentTouchIdx < static_cast<int>(touches.size())) {
            const Vector3 point = touches[static_cast<size_t>(currentTouchIdx)];
            BallTouchHandler::FireOneTouchMove(point);
            // The object follows the swipe in fractions of the screen, so its x stays at 0.7 while
            // y grows.
            GetTransform()->SetPosition(Vector3(point.x / static_cast<float>(Input::ScreenWidth()),
                                                point.y / static_cast<float>(Input::ScreenHeight()), 0.0f));
            ++currentTouchIdx;
        } else {
            simulate = false;
            BallTouchHandler::FireOneTouchEnd(touches.back());
        }
    }
    // Checked after the playback step, so a swipe begun here sends its first move on the next
    // update.
    if (Input::GetMouseButtonUp(1) && !simulate && UtilsOld::isEditor) {
        BeginSwipe();
    }
}

void GestureSimulator::TwoTouchEnd(Vector3, float) {
    if (!simulate && UtilsOld::isEditor) {
        BuildTouches();
        BeginSwipe();
    }
}

} // namespace Vexa::Prototype

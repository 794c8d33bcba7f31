#pragma once
// Touch readers of the input kit. TouchInput raises begin, drag (moving and resting fingers every frame), tap
// (a short touch that stayed within its radius plus twice its variance, raised before end) and end for every
// finger, and a two-finger gesture (begin, drag, end) on the first two active fingers. TrackpadTouchInput has the
// same events for a trackpad plug-in, which delivers no touches on this platform.

#include "ball/InputInfo.h"
#include "engine/core/Event.h"
#include "engine/input/Touch.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <map>
#include <optional>
#include <span>

namespace DromelX {

/// Reads the platform's touches once per frame into events.
class TouchInput : public engine::Behaviour {
public:
    /// Size of the array GetActiveTouches returns.
    static constexpr int MAX_TOUCHES = 20;
    using TouchArray = std::array<engine::Touch, MAX_TOUCHES>;

    int tapMaxFrameDuration = 10; ///< Frames.
    std::map<int, InputInfo> infoForMouseDownDictionary;
    engine::Touch trackedTouch0;
    engine::Touch trackedTouch1;
    bool doubleTouchTracked = false;

    engine::Event<const TouchInfo&> OnTouchBegin;
    engine::Event<const TouchInfo&> OnTouchDrag;
    engine::Event<const TouchInfo&> OnTouchEnd;
    engine::Event<const TouchInfo&> OnTouchTap;
    engine::Event<const TouchInfo&, const TouchInfo&> OnDoubleTouchBegin;
    engine::Event<const TouchInfo&, const TouchInfo&> OnDoubleTouchDrag;
    /// The remaining finger's info, or none.
    engine::Event<const TouchInfo*> OnDoubleTouchEnd;

    void FireTouchBegin(const TouchInfo& info) { OnTouchBegin.Invoke(info); }
    void FireTouchDrag(const TouchInfo& info) { OnTouchDrag.Invoke(info); }
    void FireTouchEnd(const TouchInfo& info) { OnTouchEnd.Invoke(info); }
    void FireTouchTap(const TouchInfo& info) { OnTouchTap.Invoke(info); }
    void FireDoubleTouchBegin(const TouchInfo& a, const TouchInfo& b) { OnDoubleTouchBegin.Invoke(a, b); }
    void FireDoubleTouchDrag(const TouchInfo& a, const TouchInfo& b) { OnDoubleTouchDrag.Invoke(a, b); }
    void FireDoubleTouchEnd(const TouchInfo* remaining) { OnDoubleTouchEnd.Invoke(remaining); }

    /// The event record of a platform touch.
    static TouchInfo GetTouchInfo(const engine::Touch& touch);
    /// The k-th active touch (phase neither ended nor cancelled); an empty touch and a warning when there is none.
    virtual engine::Touch GetActiveTouch(int skipCount) const;
    /// Active touches first (at most 20), the rest empty.
    virtual TouchArray GetActiveTouches() const;
    /// The active touch of the finger; an empty touch and a warning when there is none.
    virtual engine::Touch GetTouchForFingerID(int fingerId) const;
    /// The info of the first entry whose finger is one of the two, or none.
    static std::optional<TouchInfo> GetStillPresentTouch(int fingerID0, int fingerID1, const TouchArray& activeTouches);
    /// Both tracked fingers are still active.
    virtual bool VerifyIfTrackedTouchesAreStillPresent() const;
    void SetTrackedTouches(const engine::Touch& touch0, const engine::Touch& touch1);
    /// Last-frame movement below r and distance from the press point at most r.
    static bool FingerRemainedStationary(engine::Vector2 initialPosition, const engine::Touch& touch, float radius);

    /// Runs the per-touch step and the two-finger gesture over these touches.
    void ProcessTouches(std::span<const engine::Touch> touches);

    void Update() override;

protected:
    /// The touches this reader sees this frame.
    virtual std::span<const engine::Touch> CurrentTouches() const;
    /// Whether a touch counts as ended (the trackpad also ends cancelled touches).
    virtual bool IsEnded(const engine::Touch& touch) const { return touch.phase == engine::TouchPhase::Ended; }
    /// Called on begin and drag (the trackpad keeps the position).
    virtual void OnTouchSeen(const engine::Touch& touch) {}
    /// The two-finger gesture step.
    virtual void UpdateDoubleTouch(std::span<const engine::Touch> touches);
};

/// Touch reader of a trackpad plug-in; the plug-in hands it no touches on this platform.
class TrackpadTouchInput : public TouchInput {
public:
    engine::Vector2 prevTouchPosition;

    engine::Touch GetActiveTouch(int skipCount) const override;
    TouchArray GetActiveTouches() const override;
    engine::Touch GetTouchForFingerID(int fingerId) const override;
    bool VerifyIfTrackedTouchesAreStillPresent() const override { return false; }

    void Update() override;

protected:
    std::span<const engine::Touch> CurrentTouches() const override { return {}; }
    bool IsEnded(const engine::Touch& touch) const override;
    void OnTouchSeen(const engine::Touch& touch) override;
    void UpdateDoubleTouch(std::span<const engine::Touch> touches) override {}
};

} // namespace DromelX

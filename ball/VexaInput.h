#pragma once
// The older pointer-input family: a mouse reader and a touch reader that raise begin, move, end and tap events
// carrying an InputPayload, for pointers that did not start over the interface. A drag that begins over a UI
// element raises nothing until it is released; the swipe processor uses the newer kit (GeneralInput) instead.

#include "ball/InputInfo.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

#include <map>

namespace DromelX {

/// Base of the older pointer readers: the four events and their dispatchers; ProcessInput runs once per frame.
class VexaInput : public engine::Behaviour {
public:
    engine::Event<const InputPayload&> OnInputBegin;
    engine::Event<const InputPayload&> OnInputMove;
    engine::Event<const InputPayload&> OnInputEnd;
    engine::Event<const InputPayload&> OnTap;

    virtual void DispatchTap(const InputPayload& payload) { OnTap.Invoke(payload); }
    virtual void DispatchInputBegin(const InputPayload& payload) { OnInputBegin.Invoke(payload); }
    virtual void DispatchInputMove(const InputPayload& payload) { OnInputMove.Invoke(payload); }
    virtual void DispatchInputEnd(const InputPayload& payload) { OnInputEnd.Invoke(payload); }
    /// Reads this frame's input into events (nothing in the base).
    virtual void ProcessInput() {}

    void Update() override { ProcessInput(); }

protected:
    /// The UI event system reports the pointer (-1 the mouse, else a finger id) over a UI element; false without
    /// an enabled event system.
    static bool PointerOverUI(int pointerId);
};

/// Mouse buttons 0 to 2 as pointers of the older family.
class VexaMouseInput : public VexaInput {
public:
    int tapMaxFrameDuration = 20; ///< Frames.
    int radius = 10;              ///< Pixels.
    std::map<int, InputPayload> mousePressedDetailsDictionary;
    std::map<int, bool> inputBeginOutsideUIDictionary;

    /// Squared distance at most radius squared.
    static bool MouseRemainedStationary(engine::Vector2 initialPosition, engine::Vector2 currentPosition, int radius);
    void ProcessInput() override;
};

/// Fingers as pointers of the older family.
class VexaTouchInput : public VexaInput {
public:
    int tapMaxFrameDuration = 10; ///< Frames.
    std::map<int, InputPayload> mousePressedDetailsDictionary;
    std::map<int, bool> inputBeginOutsideUIDictionary;

    void ProcessInput() override;
};

} // namespace DromelX

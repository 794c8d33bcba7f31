#pragma once
// How the menu starts play: every start opens an economy session with no mission first and does nothing more
// when the session is refused. The career run starts at once; the races and the wheel's modes change state
// behind a 0.5 s fade, closing the menu's start windows while the screen is black, and only while the menu is
// still the current state. The career run is also given its pick-a-game offer here, once, since the offer's
// mediator lives beside the menu.

#include "core/StateId.h"

namespace Vexa {

class SharedData;
class StateMachine;

/// The menu's starts.
class MenuStarts {
public:
    /// Seconds of the fade into a side mode.
    static constexpr float FADE_SECONDS = 0.5f;

    MenuStarts(StateMachine& stateMachine, SharedData& shared);

    /// The start button: a session for the current career level, then the career run without a fade.
    void OnButtonStart();
    /// Opens an economy session for a level (-1: the mode picks it) with no mission; false when refused.
    bool OpenSession(int levelID);
    /// Fades to black, closes the start windows and changes to target while the menu is current.
    void ChangeToModeAfterFade(StateId target);
    /// Gives the career run its pick-a-game offer (once; a machine without the career run gets none).
    void InstallRunHooks();

private:
    StateMachine& stateMachine;
    SharedData& shared;
    bool runHooksInstalled = false;
};

} // namespace Vexa

#pragma once
// Where the menu is entered from. The menu decides by the state machine's previous state which pop-ups it may
// offer (most need a return from a run), whether a tried world stays (it does after the world and ball screens)
// and whether it logs its entry. The bonus-portal detour is none of these: it returns inside a career run.

namespace Vexa {

class StateMachine;

/// The four previous-state tests of the menu.
struct MenuReturn {
    bool fromRun = false;
    /// The balls screens, the collection screen or the garage.
    bool fromBallScreen = false;
    /// A ball screen or the worlds screen.
    bool fromCollectionScreen = false;
    bool fromLoading = false;

    /// The tests against the machine's previous state; all false before any change.
    static MenuReturn Of(const StateMachine& machine);
};

} // namespace Vexa

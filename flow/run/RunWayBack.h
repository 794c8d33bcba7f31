#pragma once
// The way out of a run: under the interface's transition, a mode that played a level of its own destroys it and
// rebuilds the career window before going on, so that the menu finds the career as the player left it; and the
// career level's difficulty set for the lives the player comes back with.

#include <functional>

namespace Vexa {

class LevelManager;
class UI;

/// Leaving a run for the menu or the next state.
class RunWayBack {
public:
    /// Seconds the transition screen takes to cover the run.
    static constexpr float TRANSITION_SECONDS = 0.3f;

    /// Shows the transition (at once without an interface); once it covers the run, a mode with a level of its own
    /// (ownLevel) runs destroy and has the career window (found by findCareers once destroy has run; may be null)
    /// load its levels again; then runs last.
    static void Leave(UI* ui, bool ownLevel, std::function<void()> destroy, std::function<LevelManager*()> findCareers,
                      std::function<void()> then);
    /// Sets the difficulty of the career's current level for lives; false when no career level is loaded.
    static bool SetCareerDifficulty(LevelManager* careers, int lives);
};

} // namespace Vexa

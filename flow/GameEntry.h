#pragma once
// What the executable calls to put the game into the current scene: the splash and the entry component. The data
// folder is the launch's (the start-up chooses it before anything is read).

namespace Vexa {

/// Options of the game that the command line sets.
struct GameStartOptions {
    bool developer = false; ///< Developer mode: the hidden developer menu may open.
};

/// Creates the splash and the "MainController" entry object in the current scene and sets the run's summary
/// suffix to the current state's name.
void StartGame(const GameStartOptions& options);

} // namespace Vexa

#pragma once
// What the executable calls to put the game into the current scene: the splash and the entry component.

#include <string>

namespace Vexa {

/// Options of the game that the command line sets.
struct GameStartOptions {
    bool developer = false; ///< Developer mode: the hidden developer menu may open.
    std::string dataDir;    ///< Data folder for saves and preferences; empty keeps the default.
};

/// Creates the splash and the "MainController" entry object in the current scene and sets the run's summary
/// suffix to the current state's name.
void StartGame(const GameStartOptions& options);

} // namespace Vexa

#pragma once
// What the races folder adds to the main start-up: the game-recording loading step makes the one run recorder
// and the one ghost player and points both at the player's ball, race opponents get their names from the name
// generator, the player-name rules may use the signed-in platform user's name, and the start-up check of the
// stored player data also checks the backend upload queue (no backend client is made).

namespace Vexa {

class SharedData;

/// Installs the races folder's services in GameServices (installing again replaces the earlier installation).
void InstallRacesServices();

/// The game-recording step: creates (or finds) the recorder and the ghost player, targets them at the gameplay's
/// main ball when one exists and stores both in the shared context.
void LoadGameRecording(SharedData& shared);

} // namespace Vexa

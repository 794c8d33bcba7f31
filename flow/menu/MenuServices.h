#pragma once
// Installs what the menu half of the game adds to loading: the offline-earnings controller, created at the
// loading step of that name, and the player-name rule used wherever a name is stored. It wraps whatever side
// services are installed already and passes everything else to them.

namespace Vexa {

/// Installs the menu's side services into GameServices (idempotent).
void InstallMenuServices();

} // namespace Vexa

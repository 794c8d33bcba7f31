#pragma once
// Hands the developer tools to the game's loading: at the end of loading in developer mode it creates the
// developer respawner and the object "DEBUG Controls" with the hidden developer menu, and it makes the record
// upload refuse runs in which the respawner was used.

namespace Vexa {

class DebugControls;
class SharedData;

/// Wraps the game's side services with the developer tools (call after the other services are installed).
void InstallDevToolsServices();
/// The respawner (found or created, bound to the shared context, hidden) and the developer menu over it.
DebugControls* LoadDeveloperTools(SharedData& shared);

} // namespace Vexa

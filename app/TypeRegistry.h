#pragma once
// The one registration of every component and template type the game knows: the engine's, each game folder's, the
// obstacle items and the authoring items, and of the makers of the top-level states. The game, the level editor, the
// bake tool, the developer scenes, the benchmarks and the tests all call it before they load or write a template, so a
// template that the bake writes is one that every entry point can read back.
//
// The one source is compiled twice: into the game's registry (vexa_registry, which the player's program links) and,
// with VEXA_DEVELOPER_TOOLS, into the developer build's (vexa_registry_dev), which adds the developer tools' and the
// play-test's types and templates.

namespace Vexa {

/// Registers every type and built-in template; safe to call again (later calls do nothing).
void RegisterAllTypes();

} // namespace Vexa

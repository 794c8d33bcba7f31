#pragma once
// Registers the engine's own component types and resource loaders (render, physics, audio, UI) once, before the
// first template is read or written and before the first resource is loaded, so stored templates can name them in
// any program, headless or not, whichever systems it runs. It sits above every module it registers: a program
// calls it at start-up (the game's type registration does, the frame loop does when it is made, and the engine's
// test programs do before their first test).

namespace engine {

/// Registers the resource loader's built-ins and the engine's render, physics, audio and UI types; more calls do
/// nothing.
void RegisterEngineTypes();

} // namespace engine

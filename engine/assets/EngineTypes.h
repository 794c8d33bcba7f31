#pragma once
// Registers the engine's own component types and resource loaders (render, physics, audio) once, before the first
// template is read or written and before the first resource is loaded, so stored templates can name them in any
// program, headless or not, whichever systems it runs.

namespace engine {

/// Registers the engine's render, physics and audio types; more calls do nothing.
void RegisterEngineTypes();

} // namespace engine

#pragma once
// A small lit scene: a checkered ground, spheres with textures and vertex colours, a sun with hard shadows, linear
// fog and a gradient sky. The game itself never shows it; it is the backdrop of the developer scenes that test an
// overlay (the interface test, the ads test) and of the interface's golden pictures, where a plain, known world
// behind the interface is what is wanted.

namespace engine {

class Scene;

/// Fills the scene with the demo objects (camera tagged "MainCamera", light, ground, spheres) and sets the
/// environment (ambient, fog, sky).
void BuildDemoScene(Scene& scene);

} // namespace engine

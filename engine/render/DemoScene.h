#pragma once
// The lit demo scene vexa shows until the game's own scenes take over: a checkered ground, spheres with textures
// and vertex colours, a sun with hard shadows, linear fog and a gradient sky. Also a handy visual check of the
// renderer (docs/screenshots/demo-scene.png is taken from it).

namespace engine {

class Scene;

/// Fills the scene with the demo objects (camera tagged "MainCamera", light, ground, spheres) and sets the
/// environment (ambient, fog, sky).
void BuildDemoScene(Scene& scene);

} // namespace engine

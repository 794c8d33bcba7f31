#pragma once
// Registers the render components with the component registry, so templates name them ("MeshFilter",
// "MeshRenderer", "Camera", "Light", "Skybox", "SpriteRenderer", "LineRenderer", "TrailRenderer",
// "ParticleSystem", "Animator"), and the render resources with Resources: "Materials/X" (.json material files),
// "Meshes/X" (.json mesh files), textures (.png) and animator controllers (.json). The template and resource
// loaders call it before their first use; more calls do nothing.

namespace engine {

/// Registers every engine/render component type and resource loader.
void RegisterRenderTypes();

} // namespace engine

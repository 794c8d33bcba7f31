#pragma once
// Scene-wide lighting environment: flat ambient colour, linear fog and the sky material. Fog distances are view
// depths in metres; fog applies to every surface shader.

#include "engine/math/Color.h"

#include <memory>

namespace engine {

class Material;
class Light;

/// Fog falloff; only linear fog is drawn.
enum class FogMode { Linear };

/// The environment every camera draws with.
class RenderSettings {
public:
    static Color GetAmbientLight() { return ambientLight; }
    static void SetAmbientLight(Color value) { ambientLight = value; }
    static bool GetFog() { return fog; }
    static void SetFog(bool enabled) { fog = enabled; }
    static FogMode GetFogMode() { return FogMode::Linear; }
    static void SetFogMode(FogMode) {}
    static Color GetFogColor() { return fogColor; }
    static void SetFogColor(Color value) { fogColor = value; }
    /// View depth where fog begins, metres.
    static float GetFogStartDistance() { return fogStart; }
    static void SetFogStartDistance(float metres) { fogStart = metres; }
    /// View depth where fog is complete, metres.
    static float GetFogEndDistance() { return fogEnd; }
    static void SetFogEndDistance(float metres) { fogEnd = metres; }
    /// Scene sky material (a "Skybox/..." shader); nullptr clears to the camera's background colour.
    static const std::shared_ptr<Material>& GetSkybox() { return skybox; }
    static void SetSkybox(std::shared_ptr<Material> material) { skybox = std::move(material); }
    /// The light that counts as the sun; nullptr picks the first active directional light.
    static Light* GetSun() { return sun; }
    static void SetSun(Light* light) { sun = light; }
    /// Ambient lighting follows the scene's sky; a flat ambient colour has nothing to recompute, so this only
    /// exists for callers that ask for it after changing the sky.
    static void UpdateEnvironment() {}
    /// Restores the defaults (tests, scene changes).
    static void Reset();

private:
    static inline Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline float fogStart = 0.0f;
    static inline float fogEnd = 300.0f;
    static inline std::shared_ptr<Material> skybox;
    static inline Light* sun = nullptr;
};

inline void RenderSettings::Reset() {
    ambientLight = Color(0.212f, 0.227f, 0.259f, 1.0f);
    fog = false;
    fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    fogStart = 0.0f;
    fogEnd = 300.0f;
    skybox.reset();
    sun = nullptr;
}

} // namespace engine

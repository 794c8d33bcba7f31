#pragma once
// A directional light: parallel rays along its transform's +z, a colour times an intensity, and optional hard
// shadows from one shadow map fitted around the view of each camera.

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <vector>

namespace engine {

template <class T> class FieldList;

/// Kind of light; only directional lights are drawn.
enum class LightType { Directional };
/// Shadow quality; Soft is drawn as Hard.
enum class LightShadows { None, Hard, Soft };

/// A light source.
class Light : public Behaviour {
public:
    Light();
    ~Light() override;

    /// Every active, enabled light, in creation order.
    static std::vector<Light*> ActiveLights();

    LightType GetType() const { return type; }
    void SetType(LightType value) { type = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// Multiplier of the colour (1 = as authored).
    float GetIntensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    LightShadows GetShadows() const { return shadows; }
    void SetShadows(LightShadows value) { shadows = value; }
    /// How dark shadows are: 0 = invisible, 1 = no direct light at all.
    float GetShadowStrength() const { return shadowStrength; }
    void SetShadowStrength(float value) { shadowStrength = value; }
    /// Distance from the camera up to which shadows are drawn, metres.
    float GetShadowDistance() const { return shadowDistance; }
    void SetShadowDistance(float metres) { shadowDistance = metres; }
    /// Bit i set: objects on layer i are lit (and cast shadows).
    uint32_t GetCullingMask() const { return cullingMask; }
    void SetCullingMask(uint32_t mask) { cullingMask = mask; }

    /// The stored settings.
    static FieldList<Light> Fields();

private:
    LightType type = LightType::Directional;
    Color color{1.0f, 0.956f, 0.839f, 1.0f};
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    float shadowDistance = 80.0f;
    uint32_t cullingMask = 0xFFFFFFFFu;
};

} // namespace engine

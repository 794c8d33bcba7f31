#pragma once
// Loading indicators on real time (they keep moving at time scale 0): LoadingDots lights one dot of its children
// after another every interval seconds (with allOff, a step with every dot off closes each cycle);
// LoadingDotsText writes its prefix followed by a blank, then one, two and three " ." pieces, every 0.2 s.

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Vexa {

/// Animated dots.
class LoadingDots : public engine::Behaviour {
public:
    engine::Color colorOff{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color colorOn = engine::Color::White();
    /// Square size of an unlit dot, UI units.
    float sizeOff = 30.0f;
    /// Square size of the lit dot, UI units.
    float sizeOn = 35.0f;
    /// Seconds between steps (real time).
    float interval = 1.0f;
    bool allOff = true;

    /// The lit dot (-1: none).
    int DotOn() const { return dotOn; }

    void Start() override;
    void OnEnable() override;
    void Update() override;
    static engine::FieldList<LoadingDots> Fields();

private:
    void Paint();
    std::vector<engine::Image*> dots;
    int dotsCount = 0;
    int dotOn = -1;
    float lastTime = -999.0f;
};

/// An animated "..." after a prefix.
class LoadingDotsText : public engine::Behaviour {
public:
    /// Seconds between steps (unscaled).
    float interval = 0.2f;
    std::string prefix;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    static engine::FieldList<LoadingDotsText> Fields();

private:
    void UpdateLabel();
    engine::Text* label = nullptr;
    float lastUpdate = 0.0f;
    int dots = 0;
};

} // namespace Vexa

#pragma once
// The police ball's light bar: bursts of red and blue strobes, a pause, slow red-blue alternation, another pause,
// over and over. With randomize the pauses and repetition counts vary per cycle so that several police balls do
// not blink in step.

#include "engine/scene/Behaviour.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class Renderer;
} // namespace engine

namespace Vexa {

/// Drives the material of one renderer through the police-light sequence.
class SphereCopLights : public engine::Behaviour {
public:
    engine::Renderer* theRenderer = nullptr;
    std::shared_ptr<engine::Material> materialRed, materialBlue, materialOff;
    float intervalStrobe = 0.04f; ///< Seconds per strobe step.
    float intervalNormal = 0.25f; ///< Seconds per red or blue step.
    std::vector<std::shared_ptr<engine::Material>> materialSequenceStrobe;
    int strobesRepetitions = 3;
    int normalRepetitions = 6;
    float pause1 = 1.0f; ///< Seconds dark after the strobes.
    float pause2 = 1.0f; ///< Seconds dark after the alternation.
    bool randomize = true;
    float lastTime = 0.0f; ///< Engine seconds of the last step.
    int currentIdx = 0;
    int currentPlay = 0; ///< Phase: 0 strobe, 1 pause, 2 alternate, 3 pause.
    int currentRepetition = 0;

    /// Engine time since start, seconds.
    static float time();
    /// The material the renderer shows now (null before the first run).
    std::shared_ptr<engine::Material> Showing() const;

    void Update() override;

private:
    bool initialised = false;
    void Show(const std::shared_ptr<engine::Material>& material);
    void ResetCounters();
};

} // namespace Vexa

/*
 * Cycles a renderer's material through a four-phase light show: a red and blue strobe, a dark
 * pause, a slower red and blue alternation, and a second dark pause. Update makes at most one step
 * per frame, when the time since lastTime reaches the current phase's interval. Phases share the
 * counters, so each change of phase resets them.
 */
#include "ball/SphereCopLights.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace Vexa {

float SphereCopLights::time() {
    return engine::Time::TimeSinceStart();
}

// Reads the shared material, so the result can be compared by pointer with the material fields.
std::shared_ptr<engine::Material> SphereCopLights::Showing() const {
    return theRenderer ? theRenderer->GetSharedMaterial() : nullptr;
}

void SphereCopLights::Show(const std::shared_ptr<engine::Material>& material) {
    if (theRenderer && material) {
        theRenderer->SetSharedMaterial(material);
    }
}

void SphereCopLights::ResetCounters() {
    currentIdx = 0;
    currentRepetition = 0;
}

void SphereCopLights::Update() {
    if (!initialised) {
        // The strobe list copies the material pointers on the first Update, so replacing a
        // material field later changes the other phases but not the strobe.
        initialised = true;
        Show(materialOff);
        materialSequenceStrobe = {materialRed,  materialOff, materialRed,  materialOff, materialRed,  materialOff,
                                  materialBlue, materialOff, materialBlue, materialOff, materialBlue, materialOff};
    }
    const float now = time();
    switch (currentPlay) {
    case 0:
        if (now - lastTime >= intervalStrobe) {
            if (currentRepetition < strobesRepetitions) {
                const int count = static_cast<int>(materialSequenceStrobe.size());
                // Advancing before showing means that after a reset the first step shows entry 1,
                // not 0. Six repetitions therefore take 11 + 5 * 12 = 71 steps, and the next one
                // ends the phase.
                currentIdx = (currentIdx + 1) % count;
                Show(materialSequenceStrobe[currentIdx]);
                if (currentIdx == count - 1) {
                    ++currentRepetition;
                }
            } else {
                currentPlay = 1;
                ResetCounters();
                Show(materialOff);
                if (randomize) {
                    // Drawn once on entering the pause, so the length being waited for stays fixed
                    // until it ends.
                    pause1 = engine::Random::Range(0.666f, 2.0f);
                }
            }
            lastTime = now;
        }
        break;
    case 1:
        if (now - lastTime >= pause1) {
            ResetCounters();
            currentPlay = 2;
            Show(materialRed);
            if (randomize) {
                normalRepetitions = engine::Random::Range(6, 12);
            }
            lastTime = now;
        }
        break;
    case 2:
        if (now - lastTime >= intervalNormal) {
            if (currentRepetition < normalRepetitions) {
                // The renderer's current material serves as the toggle state. Only a change from
                // red to blue counts, so a repetition is one red and blue pair.
                if (Showing() == materialRed) {
                    Show(materialBlue);
                    ++currentRepetition;
                } else {
                    Show(materialRed);
                }
            } else {
                currentPlay = 3;
                ResetCounters();
                Show(materialOff);
                if (randomize) {
                    pause2 = engine::Random::Range(0.666f, 2.0f);
                }
            }
            // Restarts from the current frame, so a late step delays the following ones instead of
            // being caught up.
            lastTime = now;
        }
        break;
    default:
        if (now - lastTime >= pause2) {
            currentPlay = 0;
            ResetCounters();
            Show(materialOff);
            if (randomize) {
                strobesRepetitions = engine::Random::Range(6, 12);
            }
            lastTime = now;
        }
        break;
    }
}

} // namespace Vexa

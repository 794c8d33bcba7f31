#pragma once
// The early prototype's tuning values of the ball and its camera. They are static so that the ball, the steering
// and the orbit camera read them without a reference; a BallConfigParams component in the prototype scene sets
// the tuned values when it first runs and stores them when the application goes to the background.

#include "engine/scene/Behaviour.h"

namespace Vexa::Prototype {

/// Static tuning values with their stored copies under their own field names.
class BallConfigParams : public engine::Behaviour {
public:
    static inline float camDistance = 4.0f;         ///< Orbit camera base distance, metres.
    static inline float camAngleVertical = 22.0f;   ///< Orbit camera base pitch, degrees.
    static inline float swipeForce = 1.0f;          ///< Unused by the prototype.
    static inline float ballMass = 5.0f;            ///< Ball body mass, kilograms.
    static inline float touchSensitivity = 1.5f;    ///< Force units per reference pixel of swipe.
    static inline float forcePower = 3.0f;          ///< Ground force factor.
    static inline float torquePower = 1.0f;         ///< Unused by the prototype's steering.
    static inline float gesturePower = 1.0f;        ///< Unused by the prototype's steering.
    static inline float forcePowerAir = 3.0f;       ///< Airborne force factor.
    static inline float torquePowerAir = 1.0f;      ///< Airborne torque factor.
    static inline float forcePowerSlippery = 0.25f; ///< Slippery-ground force factor.
    static inline float torquePowerSlippery = 1.5f; ///< Slippery-ground torque factor.
    static inline bool applyTorque = false;         ///< Unused by the prototype's steering.
    static inline bool applyForce = true;           ///< Unused by the prototype's steering.
    static inline bool applyGesturePower = false;   ///< Unused by the prototype's steering.
    static inline float gravity = -9.81f;           ///< Vertical gravity, m/s^2 (stored only).
    static inline float ballDrag = 0.2f;            ///< Ball linear drag per second; angular drag is three times it.

    /// Writes the stored tuning values to the preferences store, each under its field name, and saves the store.
    static void SaveValues();
    /// Puts every value back to its class start value (the statics outlive scenes).
    static void ResetToClassDefaults();

    /// Sets the tuned values and reads back the five stored switches and powers.
    void Start() override;
    /// Stores the values when the application goes to the background.
    void OnApplicationPause(bool paused) override;
};

} // namespace Vexa::Prototype

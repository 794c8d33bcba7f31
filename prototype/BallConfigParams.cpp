/*
 * Moves the static tuning values between three sources: the class start values, the tuned values
 * set when the component starts, and the preferences store. Going to the background writes
 * thirteen values, but starting reads only five back, so the other stored numbers do not influence
 * a later run. A reset after Start replaces the tuned numbers until Start runs again.
 */
#include "prototype/BallConfigParams.h"

#include "core/UserPrefs.h"

namespace Vexa::Prototype {

// The keys must stay identical to those read in Start. The swipe force, touch sensitivity and both
// slippery factors are not stored.
void BallConfigParams::SaveValues() {
    UserPrefs::SetFloat("ballMass", ballMass);
    UserPrefs::SetFloat("camDistance", camDistance);
    UserPrefs::SetFloat("camAngleVertical", camAngleVertical);
    UserPrefs::SetFloat("forcePower", forcePower);
    UserPrefs::SetFloat("torquePower", torquePower);
    UserPrefs::SetFloat("forcePowerAir", forcePowerAir);
    UserPrefs::SetFloat("torquePowerAir", torquePowerAir);
    UserPrefs::SetFloat("gesturePower", gesturePower);
    UserPrefs::SetBool("applyTorque", applyTorque);
    UserPrefs::SetBool("applyForce", applyForce);
    UserPrefs::SetBool("applyGesturePower", applyGesturePower);
    UserPrefs::SetFloat("gravity", gravity);
    UserPrefs::SetFloat("ballDrag", ballDrag);
    // A phone app sent to the background may be killed without another chance to write.
    UserPrefs::Save();
}

void BallConfigParams::ResetToClassDefaults() {
    camDistance = 4.0f;
    camAngleVertical = 22.0f;
    swipeForce = 1.0f;
    ballMass = 5.0f;
    touchSensitivity = 1.5f;
    forcePower = 3.0f;
    torquePower = 1.0f;
    gesturePower = 1.0f;
    forcePowerAir = 3.0f;
    torquePowerAir = 1.0f;
    forcePowerSlippery = 0.25f;
    torquePowerSlippery = 1.5f;
    applyTorque = false;
    applyForce = true;
    applyGesturePower = false;
    gravity = -9.81f;
    ballDrag = 0.2f;
}

void BallConfigParams::Start() {
    // Only the switches and the two unused powers come back from the store; the others are fixed tuning.
    ballMass = 5.0f;
    camDistance = 4.0f;
    camAngleVertical = 20.0f;
    forcePower = 3.5f;
    // The current static value is passed as the fallback for a key not stored yet.
    torquePower = UserPrefs::GetFloat("torquePower", torquePower);
    forcePowerAir = 0.4f;
    torquePowerAir = 0.3f;
    gesturePower = UserPrefs::GetFloat("gesturePower", gesturePower);
    applyTorque = UserPrefs::GetBool("applyTorque", applyTorque);
    applyForce = UserPrefs::GetBool("applyForce", applyForce);
    applyGesturePower = UserPrefs::GetBool("applyGesturePower", applyGesturePower);
    gravity = -9.81f;
    ballDrag = 0.1f;
}

void BallConfigParams::OnApplicationPause(bool paused) {
    if (paused) {
        SaveValues();
    }
}

} // namespace Vexa::Prototype

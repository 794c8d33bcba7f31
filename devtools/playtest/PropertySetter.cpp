/*
 * Each setter looks the player's sphere up again through Gameplay and writes one value straight
 * into it, so nothing is cached and a value set while there is no ball is not applied later.
 */
#include "devtools/playtest/PropertySetter.h"

#include "ball/Gameplay.h"
#include "ball/PhysicalSphere.h"
#include "ball/SoundController.h"
#include "engine/scene/GameObject.h"

namespace Vexa {

namespace {

PhysicalSphere* PlayerSphere() {
    Gameplay* gameplay = Gameplay::Instance();
    return gameplay != nullptr ? gameplay->physicalSphere.Get() : nullptr;
}

} // namespace

void PropertySetter::SetHandling(float v) {
    if (PhysicalSphere* sphere = PlayerSphere()) {
        sphere->handling = v;
    }
}

void PropertySetter::SetTopSpeed(float v) {
    if (PhysicalSphere* sphere = PlayerSphere()) {
        sphere->topSpeed = v;
    }
    // This lookup does not depend on the sphere, so the sound side gets the new top speed even
    // without a ball.
    if (engine::GameObject* go = engine::GameObject::Find("SoundController")) {
        if (auto* sound = go->GetComponent<SoundController>()) {
            sound->SetTopSpeed(v);
        }
    }
}

void PropertySetter::SetJumpPower(float v) {
    if (PhysicalSphere* sphere = PlayerSphere()) {
        sphere->jumpPower = v;
    }
}

void PropertySetter::SetGrip(float v) {
    if (PhysicalSphere* sphere = PlayerSphere()) {
        sphere->gripNormal = v;
    }
}

} // namespace Vexa

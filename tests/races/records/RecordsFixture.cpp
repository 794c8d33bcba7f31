/*
 * Builds a physics world in which a scripted ball feeds a path-driven position to the target on
 * the same object, one fixed step at a time.
 */
#include "tests/races/records/RecordsFixture.h"

#include "ball/VexaTarget.h"
#include "engine/scene/GameObject.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecorder.h"

namespace recordstest {

void ScriptedBall::FixedUpdate() {
    if (auto* target = GetComponent<Vexa::VexaTarget>()) {
        target->position = path(step);
        target->angularVelocity = {static_cast<float>(step), 0.0f, 0.0f};
        target->groundNormal = engine::Vector3::Up();
    }
    // Counted after the writes, so the first step uses path(0).
    ++step;
}

RecordsFixture::RecordsFixture() {
    recorder = Vexa::GameRecorder::Init();
    player = Vexa::GameRecordPlayer::Init();
}

RecordsFixture::~RecordsFixture() {
    // Runs while the physics member still exists, because members are destroyed only after this
    // body.
    physics.World().DestroyScene();
}

Vexa::VexaTarget* RecordsFixture::Ball(std::function<engine::Vector3(int)> path) {
    engine::GameObject* object = physics.World().CreateObject("ScriptedBall");
    auto* target = object->AddComponent<Vexa::VexaTarget>();
    object->AddComponent<ScriptedBall>()->path = std::move(path);
    return target;
}

} // namespace recordstest

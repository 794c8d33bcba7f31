/*
 * Appends the target's position, spin and ground normal to one reused record, each list at its own
 * rate but counted from the same currentFrame. A target must be set before StartRecording, which
 * begins with an empty record. Pausing stops the counter along with the sampling, so paused time
 * leaves no gap in the lists.
 */
#include "races/records/GameRecorder.h"

#include "ball/VexaTarget.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace Vexa {

GameRecorder* GameRecorder::Init() {
    if (GameRecorder* existing = instance.Get()) {
        return existing;
    }
    GameRecorder* recorder = engine::GameObject::Create("GameRecorder")->AddComponent<GameRecorder>();
    instance = recorder;
    return recorder;
}

void GameRecorder::SetVexaTarget(VexaTarget* target) {
    vexaTarget = target;
}

void GameRecorder::ResetRecording() {
    if (gameRecord) {
        gameRecord->Clear();
    } else {
        gameRecord = std::make_shared<GameRecord>();
    }
    // Needed for a new record too, whose rates default to 1 and would replay at the wrong speed.
    gameRecord->positionRezolution = positionRezolution;
    gameRecord->positionPrecision = positionPrecision;
    gameRecord->angularVelocityRezolution = angularVelocityRezolution;
    gameRecord->angularVelocityPrecision = angularVelocityPrecision;
    gameRecord->groundNormalRezolution = groundNormalRezolution;
    gameRecord->groundNormalPrecision = groundNormalPrecision;
    currentFrame = 0;
    recording = false;
}

void GameRecorder::StartRecording() {
    if (!vexaTarget) {
        throw std::logic_error("[GameRecorder] StartRecording before a target was set");
    }
    ResetRecording();
    recording = true;
}

void GameRecorder::PauseRecording() {
    if (currentFrame > 0) {
        recording = false;
    }
}

void GameRecorder::ContinueRecording() {
    if (currentFrame > 0) {
        recording = true;
    }
}

void GameRecorder::FixedUpdate() {
    if (!recording) {
        return;
    }
    const VexaTarget* target = vexaTarget.Get();
    if (!target) {
        // Leaves currentFrame unchanged, so the counter still matches the samples taken.
        return; // the ball went away with its scene
    }
    // Frame 0 is sampled into all three lists. After frame 20 there are five positions (0, 5, 10,
    // 15, 20) and two entries in each of the others.
    if (currentFrame % positionRezolution == 0) {
        gameRecord->positions.push_back(target->position);
    }
    if (currentFrame % angularVelocityRezolution == 0) {
        gameRecord->angularVelocities.push_back(target->angularVelocity);
    }
    if (currentFrame % groundNormalRezolution == 0) {
        gameRecord->groundNormals.push_back(target->groundNormal);
    }
    ++currentFrame;
}

} // namespace Vexa

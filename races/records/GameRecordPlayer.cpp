/*
 * Turns sampled runs into a target state for each physics step: FixedUpdate hands the shared
 * currentFrame to UpdateTarget, which reads each sample list at its own rate and writes the result
 * into the ghost's VexaTarget. LoadGameRecord checks a record once, and the later frame arithmetic
 * relies on that check. It also places the still hidden ghost at frame 0. StartPlaying shows the
 * ghosts and rewinds, StopPlaying hides them but keeps the records for another play, and
 * UnloadGameRecords destroys them. UpdateTarget notes a respawn in lastRespawnFrame before it
 * interpolates, so the jump is not blended.
 */
#include "races/records/GameRecordPlayer.h"

#include "ball/PhysicalGhost.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "races/records/GameRecord.h"

#include <cmath>
#include <limits>

namespace Vexa {

using engine::Vector3;

namespace {

/// The fixed physics step length, seconds; 1/60 while the time scale stops the steps.
float StepSeconds() {
    // A step of 0 would make GetVelocity divide by zero and shrink the respawn threshold to zero,
    // so that any movement counted as a respawn. Loading already runs this arithmetic, before any
    // play has started.
    const float step = engine::Time::FixedDeltaTime();
    return step > 0.0f ? step : 1.0f / 60.0f;
}

/// Index i and blend t of a frame in a list sampled every rezolution steps.
void Locate(int32_t rezolution, int32_t frame, int32_t& i, float& t) {
    // Needs rezolution >= 1, which the callers check first. Frame 23 at rate 20 gives i = 1 and t
    // = 3/20 = 0.15. The index is not bounded here; callers compare it with the list size.
    i = frame / rezolution;
    t = engine::Mathf::Clamp01(static_cast<float>(frame % rezolution) / static_cast<float>(rezolution));
}

// Maps the respawn frame to the interval of a list with its own rate: a respawn at frame 25 is
// interval 5 at rate 5 and interval 1 at rate 20. The test for >= 0 matters because -1 / 20
// truncates to 0, so "no respawn" would otherwise match the first interval.
bool InRespawnInterval(int32_t lastRespawnFrame, int32_t rezolution, int32_t i) {
    return lastRespawnFrame >= 0 && lastRespawnFrame / rezolution == i;
}

} // namespace

GameRecordPlayer* GameRecordPlayer::Init() {
    if (GameRecordPlayer* existing = instance.Get()) {
        return existing;
    }
    GameRecordPlayer* player = engine::GameObject::Create("GameRecordPlayer")->AddComponent<GameRecordPlayer>();
    instance = player;
    return player;
}

void GameRecordPlayer::SetVexaTarget(VexaTarget* target) {
    playerVexaTarget = target;
}

VexaTarget* GameRecordPlayer::LoadGameRecord(std::shared_ptr<GameRecord> gameRecord, bool finishReached,
                                             VexaSphereModels model, bool isPhysical,
                                             const std::optional<std::string>& playerName, bool inRace) {
    // Both refusals come before any scene object is created, so a failed load leaves nothing to
    // tidy up.
    if (!gameRecord || !gameRecord->isValid()) {
        return nullptr;
    }
    // A record read from a file or the backend may be well-formed yet unplayable: without a position there is
    // nothing to place the ghost at, and a rate below 1 cannot divide frames into samples.
    // The same goes for a run longer than a 32-bit frame counter can count.
    const int64_t frames =
        static_cast<int64_t>(gameRecord->positions.size()) * static_cast<int64_t>(gameRecord->positionRezolution);
    if (gameRecord->positions.empty() || gameRecord->positionRezolution < 1 ||
        gameRecord->angularVelocityRezolution < 1 || gameRecord->groundNormalRezolution < 1 ||
        frames > std::numeric_limits<int32_t>::max()) {
        engine::Log::Warning("[GameRecordPlayer] Record not loaded: no position sample, a rate below 1 or too long");
        return nullptr;
    }
    const std::string modelName = ToString(model);
    engine::GameObject* object = engine::GameObject::Create("[Ghost][VexaTarget] " + modelName);
    VexaTarget* target = object->AddComponent<VexaTarget>();
    object->SetActive(false);

    Record record;
    // The parameter is null after this move, so the checks and the frame count have to come before
    // it.
    record.gameRecord = std::move(gameRecord);
    record.finishReached = finishReached;
    record.vexaTarget = target;
    if (isPhysical) {
        record.physicalGhost = PhysicalGhost::Create(target, modelName);
    }
    VisualSphereView* view = SphereManager::CreateVisualSphere(model, false, playerName.value_or(""));
    VisualSphereGameController* controller = SphereManager::PrepareForGame(view);
    if (controller) {
        controller->SetVexaTarget(target);
    }
    view->SetActive(false);
    record.visualSphere = controller;
    // The range check above makes this narrowing lossless and the count at least 1, so
    // Debug_GetPosition can divide by it.
    record.fixedFramesCount = static_cast<int32_t>(frames);
    records.push_back(std::move(record));
    ++recordsCount;
    // Runs on the stored element, not the moved-from local, so the ghost already has a valid
    // position and heading before the first play.
    UpdateTarget(records.back(), 0);
    if (inRace) {
        target->inRace = true;
        target->inRaceView = view;
    }
    return target;
}

void GameRecordPlayer::StartPlaying() {
    if (records.empty()) {
        return;
    }
    for (Record& record : records) {
        if (VexaTarget* target = record.vexaTarget.Get()) {
            target->GetGameObject()->SetActive(true);
        }
        if (VisualSphereGameController* view = record.visualSphere.Get()) {
            view->Show();
            view->StopAnimations();
        }
        record.finishedPlaying = false;
        // A replay starts clean, so playing the same record twice moves its ghost the same way.
        record.lastRespawnFrame = -1;
    }
    currentFrame = 0;
    playing = true;
}

// Keeps the records and currentFrame; only StartPlaying rewinds.
void GameRecordPlayer::StopPlaying() {
    if (records.empty()) {
        return;
    }
    for (Record& record : records) {
        if (VexaTarget* target = record.vexaTarget.Get()) {
            target->GetGameObject()->SetActive(false);
        }
        if (VisualSphereGameController* view = record.visualSphere.Get()) {
            view->Hide();
        }
    }
    playing = false;
}

void GameRecordPlayer::UnloadGameRecords() {
    StopPlaying();
    for (Record& record : records) {
        if (VexaTarget* target = record.vexaTarget.Get()) {
            engine::Object::Destroy(target->GetGameObject());
        }
        if (VisualSphereGameController* view = record.visualSphere.Get()) {
            engine::Object::Destroy(view->GetGameObject());
        }
        if (PhysicalGhost* ghost = record.physicalGhost.Get()) {
            engine::Object::Destroy(ghost->GetGameObject());
        }
    }
    // The scene objects are destroyed first, because the references to them are lost with the
    // list.
    records.clear();
    recordsCount = 0;
    // StopPlaying returns early without records, so the flag is cleared here for that case too.
    playing = false;
}

bool GameRecordPlayer::IsFinishedPlaying() const {
    for (const Record& record : records) {
        if (!record.finishedPlaying) {
            return false;
        }
    }
    return true;
}

void GameRecordPlayer::Debug_SetPosition(float T) {
    GameRecordPlayer* player = instance.Get();
    if (!player || !player->playing || player->records.empty()) {
        return;
    }
    // NaN has no integer frame and comparisons with it are false, so it is replaced before
    // clamping. With 55 frames, T = 0.5 gives 27.5, which rounds to frame 28. The frame is shared,
    // so scrubbing by record 0 moves the other unfinished ghosts as well.
    const float t = std::isnan(T) ? 0.0f : engine::Mathf::Clamp01(T);
    player->currentFrame =
        engine::Mathf::RoundHalfToEvenToInt(t * static_cast<float>(player->records.front().fixedFramesCount));
}

float GameRecordPlayer::Debug_GetPosition() {
    const GameRecordPlayer* player = instance.Get();
    if (!player || !player->playing || player->records.empty()) {
        return 0.0f;
    }
    // Can exceed 1, since the shared counter runs on after record 0 has ended.
    return static_cast<float>(player->currentFrame) / static_cast<float>(player->records.front().fixedFramesCount);
}

Vector3 GameRecordPlayer::GetInterpolatedValue(const std::vector<Vector3>& vectors, int32_t rezolution, int32_t frame,
                                               int32_t lastRespawnFrame) {
    const int32_t count = static_cast<int32_t>(vectors.size());
    if (count == 0 || rezolution < 1) {
        return Vector3::Zero();
    }
    int32_t i = 0;
    float t = 0.0f;
    Locate(rezolution, frame, i, t);
    // There is no sample i + 1 from here on, so the last one is held. This also covers a list with
    // a single sample.
    if (i >= count - 1) {
        return vectors[count - 1];
    }
    if (InRespawnInterval(lastRespawnFrame, rezolution, i)) {
        return vectors[i + 1];
    }
    return Vector3::LerpUnclamped(vectors[i], vectors[i + 1], t);
}

Vector3 GameRecordPlayer::GetInterpolatedAngularVelocity(const std::vector<Vector3>& vectors, int32_t rezolution,
                                                         int32_t frame, int32_t lastRespawnFrame) {
    const int32_t count = static_cast<int32_t>(vectors.size());
    if (count == 0 || rezolution < 1) {
        return Vector3::Zero();
    }
    int32_t i = 0;
    float t = 0.0f;
    Locate(rezolution, frame, i, t);
    // Unlike a position, spin is not held after the last sample: the ghost stops turning. A list
    // with one sample therefore gives zero at every frame.
    if (i >= count - 1) {
        return Vector3::Zero();
    }
    if (InRespawnInterval(lastRespawnFrame, rezolution, i)) {
        return vectors[i + 1];
    }
    return Vector3::LerpUnclamped(vectors[i], vectors[i + 1], t);
}

Vector3 GameRecordPlayer::GetVelocity(const std::vector<Vector3>& positions, int32_t rezolution, int32_t frame,
                                      float stepSeconds) {
    const int32_t count = static_cast<int32_t>(positions.size());
    if (frame == 0 || count < 2 || rezolution < 1) {
        return Vector3::Zero();
    }
    // Picks the sample at or after the frame, so the velocity is constant within an interval. At
    // rate 5, frame 7 gives (7 + 4) / 5 = 2 and uses samples 1 and 2; frame 5 gives 1 and uses
    // samples 0 and 1. The clamp keeps j - 1 and j inside the list past its end.
    int32_t j = (frame + rezolution - 1) / rezolution; // ceil(frame / rezolution) for frame > 0
    j = j < 1 ? 1 : (j > count - 1 ? count - 1 : j);
    return (positions[j] - positions[j - 1]) / (stepSeconds * static_cast<float>(rezolution));
}

// The weights give p0 at t = 0 and p1 at t = 1. At t = 0.5 they are 0.5 for both points, 0.125 for
// m0 and -0.125 for m1. Tangents are measured per sample interval, not per second.
Vector3 GameRecordPlayer::GetHermitePoint(Vector3 p0, Vector3 p1, Vector3 m0, Vector3 m1, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return p0 * (2.0f * t3 - 3.0f * t2 + 1.0f) + m0 * (t3 - 2.0f * t2 + t) + p1 * (-2.0f * t3 + 3.0f * t2) +
           m1 * (t3 - t2);
}

Vector3 GameRecordPlayer::GetSplineInterpolatedValue(const std::vector<Vector3>& vectors, int32_t rezolution,
                                                     int32_t frame, int32_t lastRespawnFrame) {
    const int32_t count = static_cast<int32_t>(vectors.size());
    if (count == 0 || rezolution < 1) {
        return Vector3::Zero();
    }
    const int32_t i = frame / rezolution;
    const float t = static_cast<float>(frame % rezolution) / static_cast<float>(rezolution);
    if (i >= count - 1) {
        return vectors[count - 1];
    }
    if (InRespawnInterval(lastRespawnFrame, rezolution, i)) {
        return vectors[i + 1];
    }
    // Inner samples take half the difference of their neighbours, end samples the one-sided
    // difference. For values 0, 1, 4 and i = 0, m0 is 1 and m1 is (4 - 0) / 2 = 2. With two
    // samples both tangents equal the difference, which gives a straight line.
    const Vector3 m0 = i == 0 ? vectors[1] - vectors[0] : (vectors[i + 1] - vectors[i - 1]) * 0.5f;
    const Vector3 m1 = i + 2 >= count ? vectors[i + 1] - vectors[i] : (vectors[i + 2] - vectors[i]) * 0.5f;
    return GetHermitePoint(vectors[i], vectors[i + 1], m0, m1, t);
}

void GameRecordPlayer::UpdateTarget(Record& record, int32_t frame) {
    VexaTarget* target = record.vexaTarget.Get();
    if (!target) {
        return;
    }
    const GameRecord& data = *record.gameRecord;
    const int32_t R = data.positionRezolution;
    const int32_t count = static_cast<int32_t>(data.positions.size());
    const float step = StepSeconds();
    // The gap is tested at the first frame of a position interval and before the interpolation
    // below, which then snaps to the sample after the jump for the whole interval. If the limit
    // were 100 m/s, a 0.02 s step at rate 5 would give a threshold of 100 x 2 x 0.02 x 5 = 20 m.
    if (frame % R == 0) {
        const int32_t k = frame / R;
        // A ball never covers more than twice the speed limit in one sample interval: a longer gap is a respawn.
        const float threshold = GameConfig::VELOCITY_LIMIT * 2.0f * step * static_cast<float>(R);
        if (k < count - 1 && (data.positions[k + 1] - data.positions[k]).SqrMagnitude() > threshold * threshold) {
            record.lastRespawnFrame = frame;
            if (PhysicalGhost* ghost = record.physicalGhost.Get()) {
                ghost->Respawned();
            }
        }
    }
    target->position = GetInterpolatedValue(data.positions, R, frame, record.lastRespawnFrame);
    target->groundNormal =
        GetInterpolatedValue(data.groundNormals, data.groundNormalRezolution, frame, record.lastRespawnFrame);
    // An empty list interpolates to the zero vector, which is no usable normal, so up stands in
    // for it.
    if (data.groundNormals.empty()) {
        target->groundNormal = Vector3::Up();
    }
    target->angularVelocity = GetInterpolatedAngularVelocity(data.angularVelocities, data.angularVelocityRezolution,
                                                             frame, record.lastRespawnFrame);
    const Vector3 velocity = GetVelocity(data.positions, R, frame, step);
    target->velocity = velocity;
    target->relativeVelocity = velocity;
    // Below 1e-5 m/s the direction is undefined, and dividing by the magnitude could yield NaN; a
    // resting ghost faces forward.
    target->heading = velocity.SqrMagnitude() < 1e-10f ? Vector3::Forward() : velocity / velocity.Magnitude();
    target->headingDirection = 1;
    target->velocityMagnitude = velocity.Magnitude();
    target->relativeVelocityMagnitude = target->velocityMagnitude;
    target->velocityHorizontalSqrMagnitude = velocity.x * velocity.x + velocity.z * velocity.z;
}

void GameRecordPlayer::FixedUpdate() {
    if (!playing || recordsCount <= 0) {
        return;
    }
    for (size_t index = 0; index < records.size(); ++index) {
        Record& record = records[index];
        if (!record.gameRecord || !record.gameRecord->isValid()) {
            continue;
        }
        VexaTarget* target = record.vexaTarget.Get();
        if (!record.finishedPlaying) {
            UpdateTarget(record, currentFrame);
            const int32_t samples = static_cast<int32_t>(record.gameRecord->positions.size());
            // The end is the last sample, one interval before fixedFramesCount. With 11 samples at
            // rate 5 the record finishes at frame 50, while the count is 55 and
            // OnWillFinishPlaying comes at frame 37. A record of fewer than 18 frames never raises
            // that event.
            if (currentFrame / record.gameRecord->positionRezolution >= samples - 1) {
                record.finishedPlaying = true;
                if (record.finishReached) {
                    if (VisualSphereGameController* view = record.visualSphere.Get()) {
                        view->StartFinishAnimation(finishPoint);
                    }
                }
            } else if (record.fixedFramesCount == currentFrame + willFinishPlayingFixedFrames) {
                OnWillFinishPlaying.Invoke(static_cast<int>(index));
            }
        }
        if (target) {
            // Without a body and without a player target, the distance keeps its previous value.
            if (record.physicalGhost.Get()) {
                target->sqrDistanceFromPlayer = PHYSICAL_GHOST_SQR_DISTANCE;
            } else if (const VexaTarget* player = playerVexaTarget.Get()) {
                target->sqrDistanceFromPlayer = (player->position - target->position).SqrMagnitude();
            }
            if (target->inRace) {
                target->inRaceFinished = record.finishedPlaying;
            }
        }
    }
    // Raised after the targets have moved, so listeners see the ghosts at frame 0. Resuming from a
    // later frame does not raise it again.
    if (currentFrame == 0) {
        OnStartedPlaying.Invoke();
    }
    ++currentFrame;
}

void GameRecordPlayer::OnDestroy() {
    // Only the registered player clears the reference, so destroying another instance leaves it
    // intact.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

} // namespace Vexa

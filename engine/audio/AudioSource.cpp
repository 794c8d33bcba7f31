/*
 * Turns a source's fields, its position and the active listener into left and right gains, and
 * drives mixer voices with them. One main voice plays the clip, and any number of one-shots may
 * overlap it. All their handles belong to the single mixer in voiceMixer, since a handle means
 * nothing to another mixer. Playing computes the parameters once, and UpdateVoices must run again
 * for later changes of fields or position to be heard. While no main voice plays, startFrame holds
 * the position that the next Play begins from.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below this distance a 3D source counts as at the listener: no direction, centred.
constexpr float SAME_POINT_METRES = 1e-4f;

// Replaces NaN and infinities, which would otherwise pass through the clamps and products into the
// gains.
float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

} // namespace

AudioMixer& AudioSource::MixerFor() const {
    return outputAudioMixerGroup != nullptr ? *outputAudioMixerGroup->GetAudioMixer() : AudioMixer::Main();
}

// Computes a 2D pair from the pan and a 3D pair from distance and direction, then mixes them by
// spatialBlend. A centred source at full level and no attenuation gets 1.0 per side in 2D and
// about 0.707 in 3D, so a blend of 0.5 gives about 0.854.
StereoGains AudioSource::ComputeGains(Vector3 sourcePosition, Vector3 listenerPosition, Vector3 listenerRight,
                                      float volumeScale) const {
    if (mute) {
        return {0.0f, 0.0f};
    }
    const float level =
        std::max(0.0f, Finite(volume, 0.0f)) * std::max(0.0f, Finite(volumeScale, 0.0f)) * AudioListener::Volume();
    const float blend = Mathf::Clamp01(Finite(spatialBlend, 0.0f));

    const float pan = std::clamp(Finite(panStereo, 0.0f), -1.0f, 1.0f);
    // Panning only lowers the opposite side and never boosts: a pan of 0.5 gives left 0.5 and
    // right 1.
    const float left2d = pan <= 0.0f ? 1.0f : 1.0f - pan;
    const float right2d = pan >= 0.0f ? 1.0f : 1.0f + pan;
    if (blend <= 0.0f) {
        return {level * left2d, level * right2d};
    }

    const Vector3 offset = sourcePosition - listenerPosition;
    const float distance = offset.Magnitude();
    const float near = std::max(0.0f, Finite(minDistance, 1.0f));
    // Keeping far at or above near means the linear branch sees either a positive range or a plain
    // step at near.
    const float far = std::max(near, Finite(maxDistance, 500.0f));
    float attenuation = 1.0f;
    if (rolloffMode == AudioRolloffMode::Linear) {
        // With near 1 and far 5, a distance of 2 gives (5 - 2) / 4 = 0.75.
        attenuation = far > near ? Mathf::Clamp01((far - distance) / (far - near)) : (distance <= near ? 1.0f : 0.0f);
    } else if (distance > near) {
        // Every mode but Linear lands here. With near 1, a distance of 4 gives 0.25; past far the
        // gain stops falling and stays at near / far, so it does not reach silence by distance
        // alone.
        attenuation = near / std::min(distance, far);
    }
    float side = 0.0f; // -1 left .. 1 right of the listener
    // The guard also keeps the division by distance away from zero.
    if (distance > SAME_POINT_METRES) {
        side = std::clamp(Vector3::Dot(offset / distance, listenerRight.Normalized()), -1.0f, 1.0f);
    }
    // Maps side -1 .. 1 to an angle of 0 .. 90 degrees: -1 is all left, 0 gives both about 0.707,
    // 1 is all right.
    const float angle = (side + 1.0f) * Mathf::PI * 0.25f; // equal power: cos^2 + sin^2 = 1
    const float left3d = std::cos(angle) * attenuation;
    const float right3d = std::sin(angle) * attenuation;
    return {level * (left2d + (left3d - left2d) * blend), level * (right2d + (right3d - right2d) * blend)};
}

// Leaves loop at false, so the caller sets it for the main voice. Without an active listener the
// gains are worked out against a default position and right axis.
VoiceParams AudioSource::ParamsFor(AudioMixer& mixer, float volumeScale) const {
    Vector3 listenerPosition;
    Vector3 listenerRight = Vector3::Right();
    if (AudioListener* listener = AudioListener::Active()) {
        listenerPosition = listener->GetTransform()->GetPosition();
        listenerRight = listener->GetTransform()->Right();
    }
    const Vector3 position = GetTransform() != nullptr ? GetTransform()->GetPosition() : Vector3();
    const StereoGains gains = ComputeGains(position, listenerPosition, listenerRight, volumeScale);
    VoiceParams params;
    params.gainLeft = gains.left;
    params.gainRight = gains.right;
    params.pitch = pitch;
    params.monoMix = Mathf::Clamp01(Finite(spatialBlend, 0.0f));
    // The group may have been changed to one of another mixer while voices still play on this one;
    // they then fall back to this mixer's master.
    params.group = outputAudioMixerGroup != nullptr && outputAudioMixerGroup->GetAudioMixer() == &mixer
                       ? outputAudioMixerGroup
                       : nullptr;
    return params;
}

// The flag limits the warning to the first refused call, so a script that retries every frame does
// not flood the log.
bool AudioSource::CanPlay() {
    if (IsActiveAndEnabled()) {
        return true;
    }
    if (!disabledPlayLogged) {
        disabledPlayLogged = true;
        Log::Warning("[AudioSource] ", GetGameObject() != nullptr ? GetGameObject()->GetName() : "",
                     " is disabled or inactive and cannot play");
    }
    return false;
}

// Restarts the main voice from startFrame, which is used up by the call. One-shots keep playing
// unless the output now leads to another mixer. A refused call, with the source disabled or no
// clip set, leaves a voice that is already playing alone.
void AudioSource::Play() {
    if (!CanPlay()) {
        return;
    }
    if (clip == nullptr) {
        if (!missingClipLogged) {
            missingClipLogged = true;
            Log::Warning("[AudioSource] ", GetGameObject() != nullptr ? GetGameObject()->GetName() : "",
                         " has no clip to play");
        }
        return;
    }
    if (voiceMixer != nullptr) {
        voiceMixer->StopVoice(mainVoice);
    }
    AudioMixer& mixer = MixerFor();
    if (voiceMixer != nullptr && voiceMixer != &mixer) {
        for (const OneShot& shot : oneShots) {
            voiceMixer->StopVoice(shot.voice);
        }
        // These handles must go before voiceMixer changes, or they would be looked up in the wrong
        // mixer.
        oneShots.clear();
    }
    voiceMixer = &mixer;
    VoiceParams params = ParamsFor(mixer, 1.0f);
    params.loop = loop;
    mainVoice = mixer.PlayVoice(clip, params, startFrame);
    mainPaused = false;
    startFrame = 0;
}

// Also rewinds, so the next Play begins at frame 0. voiceMixer stays set, and later one-shots go
// to that mixer until Play picks another.
void AudioSource::Stop() {
    if (voiceMixer != nullptr) {
        voiceMixer->StopVoice(mainVoice);
        for (const OneShot& shot : oneShots) {
            voiceMixer->StopVoice(shot.voice);
        }
    }
    oneShots.clear();
    mainVoice = {};
    mainPaused = false;
    startFrame = 0;
}

// The mixer counts paused voices as playing, so the pause is also recorded here for IsPlaying to
// tell them apart.
void AudioSource::Pause() {
    if (voiceMixer == nullptr) {
        return;
    }
    voiceMixer->SetVoicePaused(mainVoice, true);
    mainPaused = true;
    for (OneShot& shot : oneShots) {
        voiceMixer->SetVoicePaused(shot.voice, true);
        shot.paused = true;
    }
}

void AudioSource::UnPause() {
    if (voiceMixer == nullptr) {
        return;
    }
    voiceMixer->SetVoicePaused(mainVoice, false);
    mainPaused = false;
    for (OneShot& shot : oneShots) {
        voiceMixer->SetVoicePaused(shot.voice, false);
        shot.paused = false;
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale) {
    if (!CanPlay()) {
        return;
    }
    if (oneShotClip == nullptr) {
        Log::Warning("[AudioSource] ", GetGameObject() != nullptr ? GetGameObject()->GetName() : "",
                     " was asked for a one-shot without a clip");
        return;
    }
    // Stays with the mixer already in use, even if the output group has changed, so that one
    // pointer serves every handle.
    AudioMixer& mixer = voiceMixer != nullptr ? *voiceMixer : MixerFor();
    voiceMixer = &mixer;
    ForgetEndedOneShots();
    VoiceParams params = ParamsFor(mixer, volumeScale);
    params.loop = false;
    const VoiceHandle voice = mixer.PlayVoice(std::move(oneShotClip), params);
    // An invalid handle, as when all voices are busy, is not kept.
    if (voice.Valid()) {
        oneShots.push_back(OneShot{voice, volumeScale, false});
    }
}

void AudioSource::ForgetEndedOneShots() {
    if (voiceMixer == nullptr) {
        return;
    }
    oneShots.erase(std::remove_if(oneShots.begin(), oneShots.end(),
                                  [this](const OneShot& shot) { return !voiceMixer->IsVoicePlaying(shot.voice); }),
                   oneShots.end());
}

bool AudioSource::IsPlaying() const {
    if (voiceMixer == nullptr) {
        return false;
    }
    if (!mainPaused && voiceMixer->IsVoicePlaying(mainVoice)) {
        return true;
    }
    return std::any_of(oneShots.begin(), oneShots.end(),
                       [this](const OneShot& shot) { return !shot.paused && voiceMixer->IsVoicePlaying(shot.voice); });
}

// Without a live main voice this is the frame where the next Play will start.
std::int64_t AudioSource::GetTimeSamples() const {
    if (voiceMixer != nullptr && voiceMixer->IsVoicePlaying(mainVoice)) {
        return voiceMixer->VoicePosition(mainVoice);
    }
    return startFrame;
}

void AudioSource::SetTimeSamples(std::int64_t frames) {
    const std::int64_t last = clip != nullptr ? std::max<std::int64_t>(0, clip->Samples() - 1) : 0;
    // The last valid position is one below the length: in a clip of 48000 frames, 60000 becomes
    // 47999. Without a clip, or with an empty one, the result is 0.
    const std::int64_t frame = std::clamp<std::int64_t>(frames, 0, last);
    if (voiceMixer != nullptr && voiceMixer->IsVoicePlaying(mainVoice)) {
        voiceMixer->SeekVoice(mainVoice, frame);
    } else {
        startFrame = frame;
    }
}

float AudioSource::GetTime() const {
    // Divides in double because a float cannot hold every frame number above 16777216.
    return clip != nullptr ? static_cast<float>(static_cast<double>(GetTimeSamples()) / clip->Frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    // Converting NaN or infinity to an integer is undefined, so such times are ignored. Otherwise
    // 1.5 s at 44100 gives frame 66150, and negative times are clamped to 0 by SetTimeSamples.
    if (clip == nullptr || !std::isfinite(seconds)) {
        return;
    }
    SetTimeSamples(static_cast<std::int64_t>(static_cast<double>(seconds) * clip->Frequency()));
}

void AudioSource::UpdateVoices() {
    if (voiceMixer == nullptr) {
        return;
    }
    ForgetEndedOneShots();
    if (voiceMixer->IsVoicePlaying(mainVoice)) {
        VoiceParams params = ParamsFor(*voiceMixer, 1.0f);
        params.loop = loop;
        voiceMixer->SetVoiceParams(mainVoice, params);
    }
    for (const OneShot& shot : oneShots) {
        // Each one-shot keeps the volume scale it was started with, while volume, pitch and
        // position follow the source.
        voiceMixer->SetVoiceParams(shot.voice, ParamsFor(*voiceMixer, shot.volumeScale));
    }
}

void AudioSource::OnEnable() {
    if (std::find(enabled.begin(), enabled.end(), this) == enabled.end()) {
        enabled.push_back(this);
    }
    // Testing the clip here keeps a source without one from logging Play's warning.
    if (playOnAwake && clip != nullptr) {
        Play();
    }
}

void AudioSource::OnDisable() {
    enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
    Stop();
}

// Repeats OnDisable's cleanup, which does no harm when already done, so the list is not left
// pointing at a destroyed source.
void AudioSource::OnDestroy() {
    enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
    Stop();
}

} // namespace engine

#pragma once
// A sound emitter on an object: plays its clip (and one-shots of other clips) into a mixer group, in 2D or in 3D
// from its transform. Fields are plain and may be changed at any time; AudioSystem hands them to the mixer once
// per frame (after the late hooks), Play and PlayOneShot apply them at once.
//
// 3D: distance attenuation between minDistance and maxDistance (Linear: 1 at or inside minDistance down to 0 at
// maxDistance; Logarithmic: minDistance / distance), equal-power pan from the listener's right axis (a source
// straight ahead gets cos 45 degrees on each side), no spread, no doppler. spatialBlend mixes the 2D and 3D gains.

#include "engine/audio/AudioMixer.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioMixerGroup;
template <class T> class FieldList;

/// How a 3D source gets quieter with distance.
enum class AudioRolloffMode { Logarithmic, Linear };

/// Output gains of one voice, linear.
struct StereoGains {
    float left = 1.0f;
    float right = 1.0f;
};

/// Plays clips from an object.
class AudioSource : public Behaviour {
public:
    /// The clip Play starts.
    std::shared_ptr<AudioClip> clip;
    /// Loudness, linear 0 .. 1.
    float volume = 1.0f;
    /// Playback rate, 1 = normal; 0 holds the sound silent; at most 3.
    float pitch = 1.0f;
    /// Whether Play's clip starts over at its end.
    bool loop = false;
    /// Whether the clip starts when the source is enabled (on an active object).
    bool playOnAwake = true;
    /// Silences the source while it keeps playing.
    bool mute = false;
    /// 2D balance, -1 left .. 1 right.
    float panStereo = 0.0f;
    /// 0 = 2D (no distance, no pan from position) .. 1 = fully 3D.
    float spatialBlend = 0.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    /// Distance inside which a 3D source is at full volume, metres.
    float minDistance = 1.0f;
    /// Distance at which a linear rolloff reaches silence (and a logarithmic one stops falling), metres.
    float maxDistance = 500.0f;
    /// Stereo spread in degrees; accepted, always heard as 0 (a point source).
    float spread = 0.0f;
    /// Doppler factor; accepted, no doppler shift is made.
    float dopplerLevel = 1.0f;
    /// Accepted for compatibility; there are no effects or reverb zones to bypass.
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    /// Group the source plays into; none means the mixer's master.
    AudioMixerGroup* outputAudioMixerGroup = nullptr;

    /// Starts the clip from the start (or from a position set while stopped); a playing clip restarts. A disabled
    /// source, or one on an inactive object, does not play (one log line).
    void Play();
    /// Ends the clip and every one-shot; the play position goes back to 0.
    void Stop();
    /// Holds the clip and one-shots where they are; IsPlaying() is false until UnPause.
    void Pause();
    /// Resumes after Pause.
    void UnPause();
    /// Plays the clip once over whatever plays, at volume x volumeScale; it follows the source's later changes.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale = 1.0f);
    /// True while the clip or a one-shot plays (not while paused).
    bool IsPlaying() const;
    /// Play position of the clip, seconds.
    float GetTime() const;
    /// Moves the play position (seconds); while stopped, the next Play starts there.
    void SetTime(float seconds);
    /// Play position of the clip in its own sample frames.
    std::int64_t GetTimeSamples() const;
    /// Moves the play position (clip sample frames); while stopped, the next Play starts there.
    void SetTimeSamples(std::int64_t frames);

    /// The gains the source's fields give for a listener at listenerPosition whose right axis is listenerRight.
    StereoGains ComputeGains(Vector3 sourcePosition, Vector3 listenerPosition, Vector3 listenerRight,
                             float volumeScale = 1.0f) const;
    /// Hands the current fields and positions to the mixer (AudioSystem calls it once per frame).
    void UpdateVoices();
    /// The enabled sources.
    static const std::vector<AudioSource*>& EnabledSources() { return enabled; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The stored fields: the clip (by resource path when loaded from assets/) and the settings; the mixer group
    /// is not stored (groups belong to the mixer, not to templates).
    static FieldList<AudioSource> Fields();

private:
    struct OneShot {
        VoiceHandle voice;
        float volumeScale = 1.0f;
        bool paused = false;
    };
    AudioMixer& MixerFor() const;
    VoiceParams ParamsFor(AudioMixer& mixer, float volumeScale) const;
    void ForgetEndedOneShots();
    bool CanPlay();

    AudioMixer* voiceMixer = nullptr; // the mixer the voices play in
    VoiceHandle mainVoice;
    std::vector<OneShot> oneShots;
    std::int64_t startFrame = 0; // where the next Play starts
    bool mainPaused = false;
    bool missingClipLogged = false;
    bool disabledPlayLogged = false;

    static inline std::vector<AudioSource*> enabled;
};

} // namespace engine

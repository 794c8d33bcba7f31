#pragma once
// The game's mixer: a tree of groups whose gains multiply along the chain to the master, exposed parameters in
// decibels, snapshots with timed transitions, and the voices that play clips into the groups.
//
// Two sides, two threads. Everything except Mix() is main-thread API: it keeps the authoritative state and
// sends fixed-size commands through a lock-free single-producer single-consumer queue (commands that do not fit
// wait in a main-thread backlog, in order, so nothing is dropped). Mix() is the render side: it drains the queue
// and renders stereo float. It runs in the SDL audio callback when a device is open, otherwise on the main thread
// (AudioSystem in headless runs, or tests that call it directly); exactly one thread may call it at a time. Mix()
// takes no lock and allocates nothing. Voices report their play position and end back through per-voice atomics
// tagged with a generation number, so a stale report never reaches a newer voice in the same slot.
//
// Levels: -80 dB is silence (gain exactly 0), 0 dB unity, at most +20 dB. Gain changes are ramped over
// RAMP_FRAMES output frames so they do not click.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class AudioMixer;

/// One node of a mixer's group tree; sources play into a group and its gain applies to all of them.
class AudioMixerGroup {
public:
    /// Name the group was added under ("Master" for the root).
    const std::string& Name() const { return name; }
    /// The group this one feeds, none for the master.
    AudioMixerGroup* Parent() const { return parent; }
    /// The mixer that owns the group.
    AudioMixer* GetAudioMixer() const { return mixer; }
    /// Position of the group in the mixer's list; the master is 0.
    int Index() const { return index; }

    AudioMixerGroup(AudioMixer* mixer, std::string name, AudioMixerGroup* parent, int index)
        : mixer(mixer), name(std::move(name)), parent(parent), index(index) {}

private:
    AudioMixer* mixer;
    std::string name;
    AudioMixerGroup* parent;
    int index;
};

/// A stored set of group volumes that the mixer can move to over time.
class AudioMixerSnapshot {
public:
    /// Name the snapshot was added under ("Snapshot" for the one every mixer starts with).
    const std::string& Name() const { return name; }
    /// The mixer that owns the snapshot.
    AudioMixer* GetAudioMixer() const { return mixer; }
    /// Sets the volume this snapshot gives the group, decibels (clamped to -80 .. +20).
    void SetVolume(const AudioMixerGroup* group, float decibels);
    /// The volume this snapshot gives the group, decibels.
    float GetVolume(const AudioMixerGroup* group) const;
    /// Moves the mixer's group volumes from where they are now to this snapshot's, linearly in decibels over the
    /// time (seconds of real time; 0 or less switches at once).
    void TransitionTo(float seconds);

    AudioMixerSnapshot(AudioMixer* mixer, std::string name, std::vector<float> volumes)
        : mixer(mixer), name(std::move(name)), volumesDb(std::move(volumes)) {}

private:
    friend class AudioMixer;
    AudioMixer* mixer;
    std::string name;
    std::vector<float> volumesDb; // indexed by group index
};

/// Identifies one playing voice; a handle whose voice ended or was stopped simply reports "not playing".
struct VoiceHandle {
    int slot = -1;
    std::uint32_t generation = 0;
    /// True for a handle that PlayVoice returned (the voice may have ended since).
    bool Valid() const { return slot >= 0; }
};

/// How a voice plays; the audio source recomputes these from its fields, the listener and the 3D position.
struct VoiceParams {
    /// Gain of the left output, linear (source volume x distance attenuation x pan).
    float gainLeft = 1.0f;
    /// Gain of the right output, linear.
    float gainRight = 1.0f;
    /// Playback rate factor, 1 = the clip's own speed; 0 or less holds the voice silent in place; at most 3.
    float pitch = 1.0f;
    /// How far a stereo clip is folded to mono before the gains apply, 0 (kept stereo) .. 1 (mono, for 3D).
    float monoMix = 0.0f;
    /// Whether the voice wraps to the start at the end instead of ending.
    bool loop = false;
    /// Output group; none means the master.
    const AudioMixerGroup* group = nullptr;

    bool operator==(const VoiceParams&) const = default;
};

/// Groups, exposed parameters, snapshots and voices; Mix() renders them (see the file comment for threads).
class AudioMixer {
public:
    /// Level that counts as silent, decibels; at or below it a gain is exactly 0.
    static constexpr float SILENT_DB = -80.0f;
    /// Largest amplification a parameter or snapshot may ask for, decibels.
    static constexpr float MAX_DB = 20.0f;
    /// Most groups one mixer holds (the render side keeps a fixed table).
    static constexpr int MAX_GROUPS = 64;
    /// Most voices that can play at once.
    static constexpr int MAX_VOICES = 256;
    /// Output frames over which a gain change is spread.
    static constexpr int RAMP_FRAMES = 256;
    /// Output sample rate used unless another is asked for, frames per second.
    static constexpr int DEFAULT_SAMPLE_RATE = 48000;
    /// Highest pitch a voice plays at.
    static constexpr float MAX_PITCH = 3.0f;

    /// Makes a mixer with a master group and one snapshot named "Snapshot", rendering at the rate.
    explicit AudioMixer(int sampleRate = DEFAULT_SAMPLE_RATE);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// The process's mixer, which sources without an output group play into and the audio device renders.
    static AudioMixer& Main();

    /// Converts decibels to a linear gain; -80 dB or less gives exactly 0.
    static float DbToGain(float decibels);
    /// Converts a linear gain to decibels; 0 or less gives -80.
    static float GainToDb(float gain);

    /// Output sample rate, frames per second.
    int SampleRate() const { return sampleRate; }

    /// The root group.
    AudioMixerGroup* Master() const { return groups.front().get(); }
    /// Adds a group under the parent (the master when none) at the volume in every snapshot; throws
    /// std::logic_error on a duplicate name, a parent of another mixer or more than MAX_GROUPS groups.
    AudioMixerGroup* AddGroup(const std::string& name, AudioMixerGroup* parent = nullptr, float volumeDb = 0.0f);
    /// The group of that name, none when there is no such group.
    AudioMixerGroup* FindGroup(const std::string& name) const;
    /// All groups, the master first.
    std::vector<AudioMixerGroup*> Groups() const;

    /// Exposes the group's volume under the name for SetFloat and GetFloat (a second call re-targets the name).
    void ExposeParameter(const std::string& name, const AudioMixerGroup* group);
    /// Sets an exposed volume, decibels (clamped to -80 .. +20); it holds over snapshots until ClearFloat.
    /// False (and one log line per name) for an unknown name; throws std::logic_error for NaN.
    bool SetFloat(const std::string& name, float decibels);
    /// Reads an exposed volume, decibels, as it is now (set value or snapshot value); false for an unknown name.
    bool GetFloat(const std::string& name, float& decibels) const;
    /// Hands an exposed volume back to the snapshots; false for an unknown name.
    bool ClearFloat(const std::string& name);

    /// The group's own volume as it is now, decibels.
    float GroupVolumeDb(const AudioMixerGroup* group) const;
    /// The group's gain multiplied along the chain to the master, linear.
    float GroupGain(const AudioMixerGroup* group) const;

    /// Adds a snapshot holding the current snapshot's volumes; throws std::logic_error on a duplicate name.
    AudioMixerSnapshot* AddSnapshot(const std::string& name);
    /// The snapshot of that name, none when there is none.
    AudioMixerSnapshot* FindSnapshot(const std::string& name) const;
    /// The snapshot the mixer is at or moving to.
    AudioMixerSnapshot* CurrentSnapshot() const { return currentSnapshot; }
    /// Same as snapshot->TransitionTo(seconds).
    void TransitionToSnapshot(AudioMixerSnapshot* snapshot, float seconds);

    /// Main thread, once per frame: advances snapshot transitions by the real time (seconds), sends changed
    /// group gains, frees slots of ended voices and passes waiting commands on.
    void Update(float unscaledDeltaSeconds);

    /// Starts the clip from the frame (clip frames) and returns its handle; an invalid handle (and a log line)
    /// when no clip is given or all voices are busy.
    VoiceHandle PlayVoice(std::shared_ptr<const AudioClip> clip, const VoiceParams& params, std::int64_t startFrame = 0,
                          bool paused = false);
    /// Changes how a playing voice sounds; no effect on an ended voice.
    void SetVoiceParams(VoiceHandle voice, const VoiceParams& params);
    /// Holds or resumes the voice at its position.
    void SetVoicePaused(VoiceHandle voice, bool paused);
    /// Moves the voice to the clip frame.
    void SeekVoice(VoiceHandle voice, std::int64_t frame);
    /// Ends the voice; its handle reports "not playing" at once.
    void StopVoice(VoiceHandle voice);
    /// Ends every voice.
    void StopAllVoices();
    /// True from PlayVoice until the voice reaches its end (non-looping) or is stopped; paused voices count.
    bool IsVoicePlaying(VoiceHandle voice) const;
    /// The voice's play position in clip frames; 0 once it ended.
    std::int64_t VoicePosition(VoiceHandle voice) const;
    /// How many voices are playing (paused ones included).
    int PlayingVoiceCount() const;

    /// Render side: writes frames x 2 interleaved stereo floats in [-1, 1]. Lock-free; one thread at a time.
    void Mix(float* out, int frames);

private:
    struct Command;
    struct Render;
    struct VoiceSlot {
        std::shared_ptr<const AudioClip> clip;
        std::uint32_t generation = 0;
        bool inUse = false;
        bool stopSent = false;
        std::int64_t pendingFrame = 0; // position reported until the render side picks the voice up
        VoiceParams params;
    };

    friend class AudioMixerSnapshot;
    void StartTransition(AudioMixerSnapshot* snapshot, float seconds);
    void RefreshGroupGains();
    void Send(const Command& command);
    void FlushBacklog();
    void ReclaimEndedVoices();
    bool RenderReportsEnded(int slot, std::uint32_t generation) const;
    const VoiceSlot* Slot(VoiceHandle voice) const;
    int GroupIndexOf(const AudioMixerGroup* group) const;
    float ClampDb(float decibels, const char* what) const;

    int sampleRate;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
    std::vector<float> animatedDb;                // per group: the snapshot-driven volume now
    std::vector<std::optional<float>> overrideDb; // per group: a SetFloat value that holds over snapshots
    std::vector<float> sentGain;                  // per group: the chain gain last sent to the render side
    std::map<std::string, int> exposed;           // parameter name -> group index
    mutable std::set<std::string> unknownNamesLogged;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots;
    AudioMixerSnapshot* currentSnapshot = nullptr;
    std::vector<float> transitionFrom;
    float transitionSeconds = 0.0f;
    float transitionElapsed = 0.0f;
    bool transitioning = false;

    std::vector<VoiceSlot> slots;
    int nextSlot = 0;
    std::uint32_t nextGeneration = 1;
    bool voicesExhaustedLogged = false;
    std::vector<Command> backlog;

    std::unique_ptr<Render> render;
    // Written by the render side, read by the main thread: (generation << 1) | ended, and the position in frames.
    std::unique_ptr<std::atomic<std::uint64_t>[]> voiceStatus;
    std::unique_ptr<std::atomic<std::int64_t>[]> voicePosition;
};

} // namespace engine

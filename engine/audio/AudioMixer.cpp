/*
 * Mixes voices into a stereo float stream in two halves: the main-thread methods keep slots,
 * groups and snapshots, and Mix renders. Changes travel as commands through a ring, with a backlog
 * for when it is full. Back come two atomics per slot: a position, and a status word holding the
 * generation shifted left by one, its lowest bit set once the voice has ended. A slot owns its
 * clip until that end is reported, which keeps the raw pointer used by Mix valid. Update has to be
 * called regularly: it advances fades, frees ended slots and flushes the backlog.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SpscQueue.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

// One message from the main thread to the render side; plain data so it crosses the ring by copy.
struct AudioMixer::Command {
    // GroupGain uses only group and gainLeft; the other types address a voice by slot and
    // generation, and Play alone carries a clip.
    enum class Type : std::uint8_t { GroupGain, Play, Params, Pause, Seek, Stop };
    Type type = Type::GroupGain;
    bool loop = false;
    bool paused = false;
    std::int16_t group = 0;
    std::int32_t slot = 0;
    std::uint32_t generation = 0;
    // A raw pointer, so the render side never drops the last reference and frees a clip; the
    // main-side slot owns it.
    const AudioClip* clip = nullptr;
    double frame = 0.0;
    float gainLeft = 0.0f;
    float gainRight = 0.0f;
    float pitch = 1.0f;
    float monoMix = 0.0f;
};

namespace {

constexpr std::size_t QUEUE_CAPACITY = 4096;

struct RenderVoice {
    const AudioClip* clip = nullptr; // kept alive by the main-thread slot until this voice reports its end
    std::uint32_t generation = 0;
    bool active = false;
    bool paused = false;
    bool loop = false;
    int group = 0;
    // Fractional, because a voice rarely advances by whole clip frames per output frame.
    double position = 0.0; // clip frames
    float pitch = 1.0f;
    float monoMix = 0.0f;
    float gainLeft = 0.0f; // the voice's own gains; the group gain multiplies in per block
    float gainRight = 0.0f;
    float currentLeft = 0.0f; // ramped output gains
    float currentRight = 0.0f;
    float targetLeft = 0.0f;
    float targetRight = 0.0f;
    float stepLeft = 0.0f;
    float stepRight = 0.0f;
    // Output frames remaining in the ramp, for both channels; unlike stepLeft, the name does not
    // refer to the left channel.
    int rampLeft = 0;
};

// Anything not finite becomes 0 before clamping, so a NaN gain is silent and even an infinite
// pitch ends up at 0, which holds the voice in place.
float Sanitised(float value, float low, float high) {
    return std::clamp(std::isfinite(value) ? value : 0.0f, low, high);
}

} // namespace

// Once the mixer is constructed, gains and voices are touched by Mix alone; the main side only
// pushes into the queue.
struct AudioMixer::Render {
    SpscQueue<Command, QUEUE_CAPACITY> queue;
    float groupGain[MAX_GROUPS] = {};
    RenderVoice voices[MAX_VOICES];
};

// ---- snapshots ----

void AudioMixerSnapshot::SetVolume(const AudioMixerGroup* group, float decibels) {
    // Only the stored value changes here. If a fade to this snapshot is running, Update reads the
    // new value at its next step; otherwise it is heard at the next transition. A null group means
    // the master.
    const int index = mixer->GroupIndexOf(group);
    volumesDb[static_cast<std::size_t>(index)] = mixer->ClampDb(decibels, "snapshot volume");
}

float AudioMixerSnapshot::GetVolume(const AudioMixerGroup* group) const {
    return volumesDb[static_cast<std::size_t>(mixer->GroupIndexOf(group))];
}

void AudioMixerSnapshot::TransitionTo(float seconds) {
    mixer->StartTransition(this, seconds);
}

// ---- construction ----

AudioMixer::AudioMixer(int sampleRate) : sampleRate(sampleRate) {
    if (sampleRate < 8000 || sampleRate > 192000) {
        throw std::logic_error("AudioMixer: sample rate out of range");
    }
    render = std::make_unique<Render>();
    voiceStatus = std::make_unique<std::atomic<std::uint64_t>[]>(MAX_VOICES);
    voicePosition = std::make_unique<std::atomic<std::int64_t>[]>(MAX_VOICES);
    for (int i = 0; i < MAX_VOICES; ++i) {
        voiceStatus[i].store(1, std::memory_order_relaxed); // generation 0, ended
        voicePosition[i].store(0, std::memory_order_relaxed);
    }
    slots.resize(MAX_VOICES);
    // The master is group 0, the only one without a parent. The groups, animatedDb, overrideDb,
    // sentGain and each snapshot's volumes are parallel by group index, so whatever adds a group
    // must extend all of them.
    groups.push_back(std::make_unique<AudioMixerGroup>(this, "Master", nullptr, 0));
    animatedDb.push_back(0.0f);
    overrideDb.emplace_back();
    // Equals the render side's starting gain below, so the master needs no command until its
    // volume changes.
    sentGain.push_back(1.0f);
    render->groupGain[0] = 1.0f;
    snapshots.push_back(std::make_unique<AudioMixerSnapshot>(this, "Snapshot", std::vector<float>{0.0f}));
    currentSnapshot = snapshots.front().get();
}

AudioMixer::~AudioMixer() = default;

AudioMixer& AudioMixer::Main() {
    static AudioMixer mainMixer;
    return mainMixer;
}

float AudioMixer::DbToGain(float decibels) {
    // Written as a negated comparison so NaN gives silence as well. At SILENT_DB and below the
    // gain is exactly 0; above it, -20 dB gives 0.1 and 0 dB gives 1.
    if (!(decibels > SILENT_DB)) {
        return 0.0f;
    }
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::GainToDb(float gain) {
    // Zero, negative and NaN gains all map to the floor, keeping log10 away from them. A gain of
    // 0.5 gives about -6 dB.
    if (!(gain > 0.0f)) {
        return SILENT_DB;
    }
    return std::max(SILENT_DB, 20.0f * std::log10(gain));
}

float AudioMixer::ClampDb(float decibels, const char* what) const {
    if (std::isnan(decibels)) {
        throw std::logic_error(std::string("AudioMixer: ") + what + " is NaN");
    }
    return std::clamp(decibels, SILENT_DB, MAX_DB);
}

// ---- groups and parameters ----

int AudioMixer::GroupIndexOf(const AudioMixerGroup* group) const {
    if (group == nullptr) {
        return 0;
    }
    // An index is only meaningful within its own mixer; a foreign group would silently address the
    // wrong entry.
    if (group->GetAudioMixer() != this) {
        throw std::logic_error("AudioMixer: the group '" + group->Name() + "' belongs to another mixer");
    }
    return group->Index();
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent, float volumeDb) {
    // The name, count, parent and volume checks all come before the first push_back, so a throw
    // from them leaves the parallel arrays in step.
    if (FindGroup(name) != nullptr) {
        throw std::logic_error("AudioMixer: a group named '" + name + "' exists already");
    }
    if (static_cast<int>(groups.size()) >= MAX_GROUPS) {
        throw std::logic_error("AudioMixer: more than MAX_GROUPS groups");
    }
    const int parentIndex = GroupIndexOf(parent);
    const float volume = ClampDb(volumeDb, "group volume");
    const int index = static_cast<int>(groups.size());
    groups.push_back(std::make_unique<AudioMixerGroup>(this, name, groups[parentIndex].get(), index));
    animatedDb.push_back(volume);
    overrideDb.emplace_back();
    sentGain.push_back(-1.0f); // forces the first send
    // Existing snapshots take the new group's volume, so moving to one of them leaves the group
    // where it was.
    for (auto& snapshot : snapshots) {
        snapshot->volumesDb.push_back(volume);
    }
    // Update indexes transitionFrom alongside animatedDb, so a group added during a fade needs a
    // start value. Start and target are equal, and the group stays still.
    if (transitioning) {
        transitionFrom.push_back(volume);
    }
    RefreshGroupGains();
    return groups.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& group : groups) {
        if (group->Name() == name) {
            return group.get();
        }
    }
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::Groups() const {
    std::vector<AudioMixerGroup*> result;
    for (const auto& group : groups) {
        result.push_back(group.get());
    }
    return result;
}

void AudioMixer::ExposeParameter(const std::string& name, const AudioMixerGroup* group) {
    // Exposing a name a second time points it at the new group.
    exposed[name] = GroupIndexOf(group);
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    const auto found = exposed.find(name);
    if (found == exposed.end()) {
        // insert reports true only for a new name, so each unknown name is logged once.
        if (unknownNamesLogged.insert(name).second) {
            Log::Warning("[AudioMixer] No exposed parameter named ", name);
        }
        return false;
    }
    // The override hides the snapshot volume until ClearFloat. Fades go on changing animatedDb
    // underneath it.
    overrideDb[static_cast<std::size_t>(found->second)] = ClampDb(decibels, name.c_str());
    RefreshGroupGains();
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
    const auto found = exposed.find(name);
    if (found == exposed.end()) {
        return false;
    }
    decibels = GroupVolumeDb(groups[static_cast<std::size_t>(found->second)].get());
    return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
    const auto found = exposed.find(name);
    if (found == exposed.end()) {
        return false;
    }
    // The group returns to wherever the snapshot volume stands now, which may have moved while the
    // override was set.
    overrideDb[static_cast<std::size_t>(found->second)].reset();
    RefreshGroupGains();
    return true;
}

float AudioMixer::GroupVolumeDb(const AudioMixerGroup* group) const {
    const auto index = static_cast<std::size_t>(GroupIndexOf(group));
    return overrideDb[index] ? *overrideDb[index] : animatedDb[index];
}

float AudioMixer::GroupGain(const AudioMixerGroup* group) const {
    // Multiplies the gains from the group up to the master, so a parent scales all below it. A
    // group at -20 dB (0.1) under a master at -6 dB (about 0.5) ends at about 0.05.
    float gain = 1.0f;
    for (const AudioMixerGroup* node = groups[static_cast<std::size_t>(GroupIndexOf(group))].get(); node != nullptr;
         node = node->Parent()) {
        gain *= DbToGain(GroupVolumeDb(node));
    }
    return gain;
}

void AudioMixer::RefreshGroupGains() {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const float gain = GroupGain(groups[i].get());
        // Compares full products, so a change to a parent is sent for its descendants too, while
        // groups whose gain stayed the same cost no command.
        if (gain != sentGain[i]) {
            sentGain[i] = gain;
            Command command;
            command.type = Command::Type::GroupGain;
            command.group = static_cast<std::int16_t>(i);
            command.gainLeft = gain;
            Send(command);
        }
    }
}

// ---- snapshots ----

AudioMixerSnapshot* AudioMixer::AddSnapshot(const std::string& name) {
    if (FindSnapshot(name) != nullptr) {
        throw std::logic_error("AudioMixer: a snapshot named '" + name + "' exists already");
    }
    // Copies the stored volumes of the current snapshot, not what is heard: overrides and a
    // half-finished fade are left out.
    snapshots.push_back(std::make_unique<AudioMixerSnapshot>(this, name, currentSnapshot->volumesDb));
    return snapshots.back().get();
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(const std::string& name) const {
    for (const auto& snapshot : snapshots) {
        if (snapshot->Name() == name) {
            return snapshot.get();
        }
    }
    return nullptr;
}

void AudioMixer::TransitionToSnapshot(AudioMixerSnapshot* snapshot, float seconds) {
    StartTransition(snapshot, seconds);
}

void AudioMixer::StartTransition(AudioMixerSnapshot* snapshot, float seconds) {
    if (snapshot == nullptr || snapshot->GetAudioMixer() != this) {
        throw std::logic_error("AudioMixer: transition to a snapshot of another mixer");
    }
    if (std::isnan(seconds)) {
        throw std::logic_error("AudioMixer: transition time is NaN");
    }
    currentSnapshot = snapshot;
    if (seconds <= 0.0f) {
        animatedDb = snapshot->volumesDb;
        transitioning = false;
    } else {
        // Starting from the animated values lets a new transition take over from an interrupted
        // one without a jump.
        transitionFrom = animatedDb;
        transitionSeconds = seconds;
        transitionElapsed = 0.0f;
        transitioning = true;
    }
    RefreshGroupGains();
}

void AudioMixer::Update(float unscaledDeltaSeconds) {
    // A zero, negative or non-finite step leaves the fade where it is.
    if (transitioning && std::isfinite(unscaledDeltaSeconds) && unscaledDeltaSeconds > 0.0f) {
        transitionElapsed += unscaledDeltaSeconds;
        // The fade is linear in decibels. After 0.5 s of a 2 s fade from 0 to -20 dB, t is 0.25
        // and the volume -5 dB.
        const float t = std::min(1.0f, transitionElapsed / transitionSeconds);
        const std::vector<float>& to = currentSnapshot->volumesDb;
        for (std::size_t i = 0; i < animatedDb.size(); ++i) {
            animatedDb[i] = transitionFrom[i] + (to[i] - transitionFrom[i]) * t;
        }
        if (t >= 1.0f) {
            // Copies the targets so that no rounding from the interpolation remains.
            animatedDb = to;
            transitioning = false;
        }
    }
    RefreshGroupGains();
    ReclaimEndedVoices();
    FlushBacklog();
}

// ---- command hand-over ----

void AudioMixer::Send(const Command& command) {
    // A command may go straight to the ring only when nothing is waiting, or it would overtake
    // older ones. A Stop arriving before its Play would be dropped by Mix, and the voice would
    // then play on.
    if (backlog.empty() && render->queue.TryPush(command)) {
        return;
    }
    backlog.push_back(command);
    FlushBacklog();
}

void AudioMixer::FlushBacklog() {
    std::size_t sent = 0;
    // Stops at the first refused push and keeps the rest in order for the next call.
    while (sent < backlog.size() && render->queue.TryPush(backlog[sent])) {
        ++sent;
    }
    backlog.erase(backlog.begin(), backlog.begin() + static_cast<std::ptrdiff_t>(sent));
}

// ---- voices, main side ----

bool AudioMixer::RenderReportsEnded(int slot, std::uint32_t generation) const {
    // The acquire pairs with the release store in Mix: once the end is seen here, the render side
    // has finished with the clip. The generation must match because the word may still describe
    // the slot's previous voice. Generation 5 reads 10 while running and 11 when ended.
    const std::uint64_t status = voiceStatus[slot].load(std::memory_order_acquire);
    return (status & 1u) != 0 && static_cast<std::uint32_t>(status >> 1) == generation;
}

void AudioMixer::ReclaimEndedVoices() {
    for (int i = 0; i < MAX_VOICES; ++i) {
        VoiceSlot& slot = slots[static_cast<std::size_t>(i)];
        if (slot.inUse && RenderReportsEnded(i, slot.generation)) {
            slot.inUse = false;
            // The reference is dropped on this side, so if it was the last one, the clip is freed
            // outside the audio callback.
            slot.clip.reset();
        }
    }
}

const AudioMixer::VoiceSlot* AudioMixer::Slot(VoiceHandle voice) const {
    if (voice.slot < 0 || voice.slot >= MAX_VOICES) {
        return nullptr;
    }
    const VoiceSlot& slot = slots[static_cast<std::size_t>(voice.slot)];
    // Rejects handles whose slot was freed or given to a newer voice. stopSent makes a stop count
    // at once for callers, although the slot stays in use until Mix confirms it.
    if (!slot.inUse || slot.generation != voice.generation || slot.stopSent) {
        return nullptr;
    }
    return &slot;
}

VoiceHandle AudioMixer::PlayVoice(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                                  std::int64_t startFrame, bool paused) {
    if (clip == nullptr) {
        Log::Warning("[AudioMixer] Play was asked for without a clip");
        return {};
    }
    clip->Prepare(); // a file clip's samples, before the audio thread reads them
    auto findFree = [this]() {
        for (int n = 0; n < MAX_VOICES; ++n) {
            // The search starts after the slot handed out last and wraps around, so slots are used
            // in turn.
            const int i = (nextSlot + n) % MAX_VOICES;
            if (!slots[static_cast<std::size_t>(i)].inUse) {
                nextSlot = (i + 1) % MAX_VOICES;
                return i;
            }
        }
        return -1;
    };
    int index = findFree();
    // Slots are otherwise freed in Update, so voices that ended since then may still look busy;
    // reclaim them before giving up.
    if (index < 0) {
        ReclaimEndedVoices();
        index = findFree();
    }
    if (index < 0) {
        // Logged once per shortage; the flag is cleared when a voice next gets a slot.
        if (!voicesExhaustedLogged) {
            voicesExhaustedLogged = true;
            Log::Warning("[AudioMixer] All ", MAX_VOICES, " voices are busy; ", clip->Name(), " is not played");
        }
        return {};
    }
    voicesExhaustedLogged = false;
    VoiceSlot& slot = slots[static_cast<std::size_t>(index)];
    slot.inUse = true;
    slot.stopSent = false;
    slot.generation = nextGeneration++;
    // Generation 0 is skipped because the constructor marks every slot as generation 0, ended; a
    // voice with that number would look finished before Mix had seen it.
    if (nextGeneration == 0) {
        nextGeneration = 1;
    }
    slot.clip = std::move(clip);
    // Clamped to the last frame, so Mix can index without checking: frame 5000 of a 1000-frame
    // clip becomes 999. VoicePosition returns this value until Mix picks the voice up.
    slot.pendingFrame = std::clamp<std::int64_t>(startFrame, 0, std::max<std::int64_t>(0, slot.clip->Samples() - 1));
    slot.params = params;

    Command command;
    command.type = Command::Type::Play;
    command.slot = index;
    command.generation = slot.generation;
    command.clip = slot.clip.get();
    command.frame = static_cast<double>(slot.pendingFrame);
    command.paused = paused;
    command.loop = params.loop;
    command.group = static_cast<std::int16_t>(GroupIndexOf(params.group));
    command.gainLeft = Sanitised(params.gainLeft, 0.0f, DbToGain(MAX_DB));
    command.gainRight = Sanitised(params.gainRight, 0.0f, DbToGain(MAX_DB));
    command.pitch = Sanitised(params.pitch, 0.0f, MAX_PITCH);
    command.monoMix = Sanitised(params.monoMix, 0.0f, 1.0f);
    Send(command);
    return VoiceHandle{index, slot.generation};
}

void AudioMixer::SetVoiceParams(VoiceHandle voice, const VoiceParams& params) {
    const VoiceSlot* found = Slot(voice);
    // Unchanged parameters send nothing, so a caller may pass them every frame without filling the
    // ring.
    if (found == nullptr || found->params == params) {
        return;
    }
    slots[static_cast<std::size_t>(voice.slot)].params = params;
    Command command;
    command.type = Command::Type::Params;
    command.slot = voice.slot;
    command.generation = voice.generation;
    command.loop = params.loop;
    command.group = static_cast<std::int16_t>(GroupIndexOf(params.group));
    command.gainLeft = Sanitised(params.gainLeft, 0.0f, DbToGain(MAX_DB));
    command.gainRight = Sanitised(params.gainRight, 0.0f, DbToGain(MAX_DB));
    command.pitch = Sanitised(params.pitch, 0.0f, MAX_PITCH);
    command.monoMix = Sanitised(params.monoMix, 0.0f, 1.0f);
    Send(command);
}

void AudioMixer::SetVoicePaused(VoiceHandle voice, bool paused) {
    if (Slot(voice) == nullptr) {
        return;
    }
    Command command;
    command.type = Command::Type::Pause;
    command.slot = voice.slot;
    command.generation = voice.generation;
    command.paused = paused;
    Send(command);
}

void AudioMixer::SeekVoice(VoiceHandle voice, std::int64_t frame) {
    if (Slot(voice) == nullptr) {
        return;
    }
    VoiceSlot& slot = slots[static_cast<std::size_t>(voice.slot)];
    slot.pendingFrame = std::clamp<std::int64_t>(frame, 0, std::max<std::int64_t>(0, slot.clip->Samples() - 1));
    Command command;
    command.type = Command::Type::Seek;
    command.slot = voice.slot;
    command.generation = voice.generation;
    command.frame = static_cast<double>(slot.pendingFrame);
    Send(command);
}

void AudioMixer::StopVoice(VoiceHandle voice) {
    if (Slot(voice) == nullptr) {
        return;
    }
    // Only marks the slot. It and its clip stay reserved until Mix reports the end, as the voice
    // may be rendering at this moment.
    slots[static_cast<std::size_t>(voice.slot)].stopSent = true;
    Command command;
    command.type = Command::Type::Stop;
    command.slot = voice.slot;
    command.generation = voice.generation;
    Send(command);
}

void AudioMixer::StopAllVoices() {
    for (int i = 0; i < MAX_VOICES; ++i) {
        // The handle carries the slot's own generation, so it fits whichever voice is there; free
        // and already stopped slots are turned away by Slot.
        StopVoice(VoiceHandle{i, slots[static_cast<std::size_t>(i)].generation});
    }
}

bool AudioMixer::IsVoicePlaying(VoiceHandle voice) const {
    // A paused voice counts as playing, and so does one whose Play command Mix has not taken yet.
    return Slot(voice) != nullptr && !RenderReportsEnded(voice.slot, voice.generation);
}

std::int64_t AudioMixer::VoicePosition(VoiceHandle voice) const {
    const VoiceSlot* slot = Slot(voice);
    if (slot == nullptr) {
        return 0;
    }
    // The position is trusted only if the status is the same before and after reading it and names
    // this generation; otherwise it may belong to the slot's previous voice.
    const std::uint64_t before = voiceStatus[voice.slot].load(std::memory_order_acquire);
    const std::int64_t position = voicePosition[voice.slot].load(std::memory_order_acquire);
    const std::uint64_t after = voiceStatus[voice.slot].load(std::memory_order_acquire);
    if (before != after || static_cast<std::uint32_t>(after >> 1) != voice.generation) {
        return slot->pendingFrame; // not picked up by the render side yet
    }
    return (after & 1u) != 0 ? 0 : position;
}

int AudioMixer::PlayingVoiceCount() const {
    int count = 0;
    for (int i = 0; i < MAX_VOICES; ++i) {
        if (IsVoicePlaying(VoiceHandle{i, slots[static_cast<std::size_t>(i)].generation})) {
            ++count;
        }
    }
    return count;
}

// ---- render side ----

void AudioMixer::Mix(float* out, int frames) {
    if (out == nullptr || frames <= 0) {
        return;
    }
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    Render& r = *render;

    Command command;
    while (r.queue.TryPop(command)) {
        // Handled before the voice lookup, as a group command names no slot or generation.
        if (command.type == Command::Type::GroupGain) {
            r.groupGain[command.group] = command.gainLeft;
            continue;
        }
        RenderVoice& voice = r.voices[command.slot];
        if (command.type == Command::Type::Play) {
            // Clears what the slot's previous voice left behind, such as an unfinished ramp.
            voice = RenderVoice{};
            voice.clip = command.clip;
            voice.generation = command.generation;
            voice.active = true;
            voice.paused = command.paused;
            voice.loop = command.loop;
            voice.group = command.group;
            voice.position = command.frame;
            voice.pitch = command.pitch;
            voice.monoMix = command.monoMix;
            voice.gainLeft = command.gainLeft;
            voice.gainRight = command.gainRight;
            // A new voice starts at its target gain without a ramp, which keeps the attack of
            // short sounds.
            voice.currentLeft = voice.targetLeft = command.gainLeft * r.groupGain[voice.group];
            voice.currentRight = voice.targetRight = command.gainRight * r.groupGain[voice.group];
            // Stored before the status, whose release store publishes it: a reader that sees the
            // new generation also sees this start frame.
            voicePosition[command.slot].store(static_cast<std::int64_t>(command.frame), std::memory_order_relaxed);
            voiceStatus[command.slot].store(static_cast<std::uint64_t>(command.generation) << 1,
                                            std::memory_order_release);
            continue;
        }
        if (!voice.active || voice.generation != command.generation) {
            continue; // the voice ended on its own before the command arrived
        }
        switch (command.type) {
        case Command::Type::Params:
            voice.loop = command.loop;
            voice.group = command.group;
            voice.pitch = command.pitch;
            voice.monoMix = command.monoMix;
            voice.gainLeft = command.gainLeft;
            voice.gainRight = command.gainRight;
            break;
        case Command::Type::Pause:
            voice.paused = command.paused;
            break;
        case Command::Type::Seek:
            voice.position = command.frame;
            voicePosition[command.slot].store(static_cast<std::int64_t>(command.frame), std::memory_order_relaxed);
            break;
        case Command::Type::Stop:
            voice.active = false;
            // Let go of the clip before the release store below, because the main side may free it
            // as soon as it sees the ended bit.
            voice.clip = nullptr;
            voicePosition[command.slot].store(0, std::memory_order_relaxed);
            voiceStatus[command.slot].store((static_cast<std::uint64_t>(voice.generation) << 1) | 1u,
                                            std::memory_order_release);
            break;
        default:
            break;
        }
    }

    for (int v = 0; v < MAX_VOICES; ++v) {
        RenderVoice& voice = r.voices[v];
        if (!voice.active || voice.paused) {
            continue;
        }
        const float targetLeft = voice.gainLeft * r.groupGain[voice.group];
        const float targetRight = voice.gainRight * r.groupGain[voice.group];
        // A changed target starts a new ramp from the gain reached so far, so a change during a
        // ramp causes no click. Going from 0.2 to 1.0 adds 0.8 / RAMP_FRAMES per output frame.
        // Paused voices do not get here and ramp after they resume.
        if (targetLeft != voice.targetLeft || targetRight != voice.targetRight) {
            voice.targetLeft = targetLeft;
            voice.targetRight = targetRight;
            voice.stepLeft = (targetLeft - voice.currentLeft) / RAMP_FRAMES;
            voice.stepRight = (targetRight - voice.currentRight) / RAMP_FRAMES;
            voice.rampLeft = RAMP_FRAMES;
        }
        if (voice.pitch <= 0.0f) {
            voice.currentLeft = voice.targetLeft; // held silent in place: nothing to ramp
            voice.currentRight = voice.targetRight;
            voice.rampLeft = 0;
            continue;
        }
        const AudioClip& clip = *voice.clip;
        // PlayVoice has already prepared the clip, so this only fetches the pointer and reads no
        // file.
        const float* data = clip.Data();
        const std::int64_t length = clip.Samples();
        const bool stereo = clip.Channels() == 2;
        // Clip frames per output frame, which corrects the rate as well as the pitch: a 44100 Hz
        // clip in a 48000 Hz mixer advances by 0.91875 at pitch 1.
        const double step = static_cast<double>(voice.pitch) * clip.Frequency() / sampleRate;
        bool ended = false;
        for (int i = 0; i < frames; ++i) {
            const auto index = static_cast<std::int64_t>(voice.position);
            // Linear interpolation between neighbouring frames: position 10.25 takes three
            // quarters of frame 10 and one quarter of frame 11.
            const float frac = static_cast<float>(voice.position - static_cast<double>(index));
            std::int64_t nextIndex = index + 1;
            // After the last frame a loop blends into frame 0, which hides the seam; a one-shot
            // repeats its last frame instead of reading past the data.
            if (nextIndex >= length) {
                nextIndex = voice.loop ? 0 : index;
            }
            float left;
            float right;
            if (stereo) {
                const float l0 = data[index * 2], l1 = data[nextIndex * 2];
                const float r0 = data[index * 2 + 1], r1 = data[nextIndex * 2 + 1];
                left = l0 + (l1 - l0) * frac;
                right = r0 + (r1 - r0) * frac;
                // Taken before either side changes, so both move towards the same average. With
                // left 1, right 0 and monoMix 0.5, the result is 0.75 and 0.25.
                const float mono = 0.5f * (left + right);
                left += (mono - left) * voice.monoMix;
                right += (mono - right) * voice.monoMix;
            } else {
                const float s0 = data[index], s1 = data[nextIndex];
                left = right = s0 + (s1 - s0) * frac;
            }
            if (voice.rampLeft > 0) {
                voice.currentLeft += voice.stepLeft;
                voice.currentRight += voice.stepRight;
                if (--voice.rampLeft == 0) {
                    // Lands exactly on the target, removing the rounding summed up over the steps.
                    voice.currentLeft = voice.targetLeft;
                    voice.currentRight = voice.targetRight;
                }
            }
            out[i * 2] += left * voice.currentLeft;
            out[i * 2 + 1] += right * voice.currentRight;
            voice.position += step;
            if (voice.position >= static_cast<double>(length)) {
                if (voice.loop) {
                    // fmod rather than one subtraction, because a high pitch can step over a very
                    // short clip more than once: position 7.5 in a 3-frame clip becomes 1.5.
                    voice.position = std::fmod(voice.position, static_cast<double>(length));
                } else {
                    ended = true;
                    break;
                }
            }
        }
        if (ended) {
            voice.active = false;
            // Same order as for Stop: the clip pointer goes first, the ended status last.
            voice.clip = nullptr;
            voicePosition[v].store(0, std::memory_order_relaxed);
            voiceStatus[v].store((static_cast<std::uint64_t>(voice.generation) << 1) | 1u, std::memory_order_release);
        } else {
            // Published once per block, so the position seen by the main side advances in
            // block-sized steps.
            voicePosition[v].store(static_cast<std::int64_t>(voice.position), std::memory_order_relaxed);
        }
    }

    // Voices are summed without scaling, so loud ones can pass full level together: 0.8 and 0.7
    // add up to 1.5 and are cut to 1.
    for (int i = 0; i < frames * 2; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

} // namespace engine

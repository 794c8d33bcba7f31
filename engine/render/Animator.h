#pragma once
// A small animator: clips of keyed tracks (local position, rotation as Euler degrees, scale, and the colour of a
// renderer's own material), states that play clips, transitions driven by bool, trigger, float and int parameters
// or by exit time, and clip events that call a named callback. Clips snap from state to state (no blending).
// Event callbacks go to handlers added on the animator and to every AnimationEventReceiver on its object.

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Transform;
template <class T> class FieldList;

/// What a track drives.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA ///< "_Color" of the renderer's own material copy
};

/// One animated value of one object.
struct AnimationTrack {
    std::string path; ///< Child path from the animator's object ("" = itself, "Lid/Hinge").
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    AnimationCurve curve; ///< Value over clip time, seconds.
};

/// The stored form of a track: {"path","property","keys":[{time,value,inTangent,outTangent}, ...]}.
struct StoredAnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    std::vector<Keyframe> keys;

    static FieldList<StoredAnimationTrack> Fields();
};

/// A named call at a time of a clip.
struct AnimationEvent {
    float time = 0.0f;           ///< Seconds into the clip.
    std::string functionName;    ///< Name of the callback ("StartShuffle").
    std::string stringParameter; ///< Optional argument.

    static FieldList<AnimationEvent> Fields();
};

/// A clip: tracks and events over a length.
struct AnimationClip {
    std::string name;
    float length = 1.0f; ///< Seconds.
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    /// Applies every track at a time (seconds) to the objects below root.
    void Sample(Transform& root, float time) const;

    /// Stored inline in templates (shared by the copies of one template) with its tracks and events.
    static FieldList<AnimationClip> Fields();
    /// Mirror of the tracks while the clip is written or read.
    std::vector<StoredAnimationTrack> storedTracks;
    void PackTracks();
    void UnpackTracks();
};

/// Kind of an animator parameter.
enum class AnimatorParameterType { Bool, Trigger, Float, Int };

/// A declared parameter with its starting value.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;

    static FieldList<AnimatorParameter> Fields();
};

/// One test a transition needs.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, Trigger };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0.0f;

    static FieldList<AnimatorCondition> Fields();
};

/// A move from one state (or any state, from = "") to another.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f; ///< Normalised time of the source state it waits for.

    static FieldList<AnimatorTransition> Fields();
};

/// A state playing one clip.
struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;

    static FieldList<AnimatorState> Fields();
};

/// States, transitions and parameters shared by animators.
struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState; ///< Empty: the first state.

    /// Stored inline in templates (shared by the copies of one template) or as a record file.
    static FieldList<AnimatorController> Fields();
};

/// Receives clip events on the animator's object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    /// Called with each event whose time the playing clip passes.
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

/// Plays a controller on its object.
class Animator : public Behaviour {
public:
    void SetController(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& GetController() const { return controller; }

    /// Parameters; an undeclared name logs one warning and is ignored (reads return false / 0).
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    /// Jumps to a state at a normalised time; an unknown state logs and changes nothing.
    void Play(const std::string& stateName, float normalizedTime = 0.0f);
    /// Name of the playing state ("" without a controller).
    const std::string& CurrentStateName() const { return currentState; }
    /// Time in the playing state divided by its clip length (grows past 1 for looping clips).
    float NormalizedTime() const;
    /// Playback speed multiplier.
    float speed = 1.0f;
    /// Plays on the real-time clock (for interface motion that must run while the time scale is 0).
    bool unscaledTime = false;

    /// Calls handler for each event of that function name.
    void AddEventHandler(const std::string& functionName, std::function<void(const AnimationEvent&)> handler);
    /// Advances by dt seconds: transitions, clip time, events, sampling (Update does it with the scaled delta).
    void Advance(float dt);

    void Update() override;

    /// The stored fields: the controller, the speed and the clock; play state starts afresh in each copy.
    static FieldList<Animator> Fields();

private:
    void AfterFieldsRead() { SetController(controller); }

    const AnimatorState* FindState(const std::string& name) const;
    float* FindParameter(const std::string& name, AnimatorParameterType type, const char* caller);
    const float* FindParameter(const std::string& name) const;
    bool TryTransitions();
    void FireEvents(const AnimationClip& clip, float from, float to);

    std::shared_ptr<AnimatorController> controller;
    std::map<std::string, float> values;
    std::string currentState;
    float stateTime = 0.0f; // seconds in the current state
    std::multimap<std::string, std::function<void(const AnimationEvent&)>> handlers;
};

} // namespace engine

/*
 * Runs a state machine over keyed clips and writes the sampled values into transforms and material
 * colours. Update scales the frame's delta and hands it to Advance, which takes transitions first,
 * then moves the clip time, fires the events passed and finally samples the pose. Parameters of
 * every type live as floats in one map that the setters write and the transition conditions read.
 * The current state is held by name and looked up in the shared controller, so play state stays in
 * each animator.
 */
#include "engine/render/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <sstream>

namespace engine {

namespace {

// Walks the path one child name at a time and stops at the first name not found, returning null.
// An empty path yields no parts and gives the root itself; empty parts are skipped, so
// "Lid//Hinge" equals "Lid/Hinge".
Transform* Resolve(Transform& root, const std::string& path) {
    Transform* current = &root;
    std::stringstream parts(path);
    std::string part;
    while (current != nullptr && std::getline(parts, part, '/')) {
        if (!part.empty()) {
            current = current->Find(part);
        }
    }
    return current;
}

} // namespace

void AnimationClip::Sample(Transform& root, float time) const {
    for (const AnimationTrack& track : tracks) {
        Transform* target = Resolve(root, track.path);
        // A track whose object is absent is skipped, and the clip's other tracks still apply.
        if (target == nullptr) {
            continue;
        }
        const float v = track.curve.Evaluate(time);
        // The range tests and index arithmetic below rely on the order of AnimatedProperty:
        // position, Euler, scale, colour, with the axes in sequence. LocalEulerY is 4 and
        // LocalEulerX is 3, so it writes index 1. Reordering the enum would drive the wrong
        // values.
        const int property = static_cast<int>(track.property);
        if (track.property <= AnimatedProperty::LocalPositionZ) {
            // Each track carries one axis, so the vector is read, changed in one component and
            // written back; axes without a track keep their values.
            Vector3 p = target->GetLocalPosition();
            p[property] = v;
            target->SetLocalPosition(p);
        } else if (track.property <= AnimatedProperty::LocalEulerZ) {
            Vector3 e = target->GetLocalEulerAngles();
            e[property - static_cast<int>(AnimatedProperty::LocalEulerX)] = v;
            target->SetLocalEulerAngles(e);
        } else if (track.property <= AnimatedProperty::LocalScaleZ) {
            Vector3 s = target->GetLocalScale();
            s[property - static_cast<int>(AnimatedProperty::LocalScaleX)] = v;
            target->SetLocalScale(s);
        } else if (auto* renderer = target->GetComponent<Renderer>()) {
            auto material = renderer->GetMaterial();
            if (material != nullptr) {
                Color c = material->GetColor();
                float* channels[] = {&c.r, &c.g, &c.b, &c.a};
                *channels[property - static_cast<int>(AnimatedProperty::ColorR)] = v;
                material->SetColor(c);
            }
        }
    }
}

// Resets parameters and play state even when given the controller already held, which is how
// AfterFieldsRead starts a copy. Event handlers stay registered.
void Animator::SetController(std::shared_ptr<AnimatorController> value) {
    controller = std::move(value);
    values.clear();
    currentState.clear();
    stateTime = 0.0f;
    if (controller == nullptr) {
        return;
    }
    for (const AnimatorParameter& p : controller->parameters) {
        // Triggers start unset whatever their declared default.
        values[p.name] = p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue;
    }
    if (!controller->defaultState.empty()) {
        currentState = controller->defaultState;
    } else if (!controller->states.empty()) {
        currentState = controller->states.front().name;
    }
}

const AnimatorState* Animator::FindState(const std::string& name) const {
    if (controller == nullptr) {
        return nullptr;
    }
    for (const AnimatorState& state : controller->states) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

// Used by the setters: name and type must both match the declaration, so SetFloat on an Int
// parameter warns and writes nothing. The pointer leads into the values map and is valid until
// SetController clears it.
float* Animator::FindParameter(const std::string& name, AnimatorParameterType type, const char* caller) {
    if (controller != nullptr) {
        for (const AnimatorParameter& p : controller->parameters) {
            if (p.name == name && p.type == type) {
                return &values[name];
            }
        }
    }
    Log::Warning("[Animator] ", caller, ": parameter \"", name, "\" does not exist on ", GetGameObject()->GetName());
    return nullptr;
}

// Used for reads and conditions: looks up by name alone, with no type check and no warning.
const float* Animator::FindParameter(const std::string& name) const {
    auto it = values.find(name);
    return it == values.end() ? nullptr : &it->second;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (float* v = FindParameter(name, AnimatorParameterType::Bool, "SetBool")) {
        *v = value ? 1.0f : 0.0f;
    }
}

bool Animator::GetBool(const std::string& name) const {
    const float* v = FindParameter(name);
    return v != nullptr && *v != 0.0f;
}

// The trigger stays set until a transition testing it in Trigger mode is taken, ResetTrigger
// clears it or the controller is set again.
void Animator::SetTrigger(const std::string& name) {
    if (float* v = FindParameter(name, AnimatorParameterType::Trigger, "SetTrigger")) {
        *v = 1.0f;
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (float* v = FindParameter(name, AnimatorParameterType::Trigger, "ResetTrigger")) {
        *v = 0.0f;
    }
}

void Animator::SetFloat(const std::string& name, float value) {
    if (float* v = FindParameter(name, AnimatorParameterType::Float, "SetFloat")) {
        *v = value;
    }
}

float Animator::GetFloat(const std::string& name) const {
    const float* v = FindParameter(name);
    return v != nullptr ? *v : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    // Stored as a float, so integers are exact only up to 16,777,216 in magnitude.
    if (float* v = FindParameter(name, AnimatorParameterType::Int, "SetInteger")) {
        *v = static_cast<float>(value);
    }
}

int Animator::GetInteger(const std::string& name) const {
    const float* v = FindParameter(name);
    return v != nullptr ? static_cast<int>(*v) : 0;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    const AnimatorState* state = FindState(stateName);
    if (state == nullptr) {
        Log::Warning("[Animator] No state named \"", stateName, "\"");
        return;
    }
    currentState = stateName;
    // Normalised time becomes seconds: 0.5 in a 2 second clip gives 1.0.
    stateTime = state->clip != nullptr ? normalizedTime * state->clip->length : 0.0f;
    if (state->clip != nullptr) {
        // Sampling here shows the new pose at once instead of at the next Advance; no events fire
        // for the jump.
        state->clip->Sample(*GetTransform(), stateTime);
    }
}

float Animator::NormalizedTime() const {
    const AnimatorState* state = FindState(currentState);
    // A missing clip or a length of zero reads as 0, which also avoids dividing by zero.
    if (state == nullptr || state->clip == nullptr || state->clip->length <= 0.0f) {
        return 0.0f;
    }
    return stateTime / state->clip->length;
}

// Several handlers may share a name; they run in the order they were added.
void Animator::AddEventHandler(const std::string& functionName, std::function<void(const AnimationEvent&)> handler) {
    handlers.emplace(functionName, std::move(handler));
}

// Takes the first transition in list order that passes, so the order is the priority. Needs a
// controller, which Advance has checked.
bool Animator::TryTransitions() {
    for (const AnimatorTransition& transition : controller->transitions) {
        // A transition naming its source may lead back to that same state and restart it.
        if (!transition.from.empty() && transition.from != currentState) {
            continue;
        }
        if (transition.from.empty() && transition.to == currentState) {
            continue; // any-state transitions do not restart the state they lead to
        }
        // Normalised time is not wrapped, so on a looping clip an exitTime of 2.5 waits for two
        // and a half passes.
        if (transition.hasExitTime && NormalizedTime() < transition.exitTime) {
            continue;
        }
        bool pass = true;
        for (const AnimatorCondition& c : transition.conditions) {
            const float* v = FindParameter(c.parameter);
            // An unknown parameter counts as 0, so IfNot passes on it and If fails.
            const float value = v != nullptr ? *v : 0.0f;
            switch (c.mode) {
            case AnimatorCondition::Mode::If:
            case AnimatorCondition::Mode::Trigger:
                pass = pass && value != 0.0f;
                break;
            case AnimatorCondition::Mode::IfNot:
                pass = pass && value == 0.0f;
                break;
            case AnimatorCondition::Mode::Greater:
                pass = pass && value > c.threshold;
                break;
            case AnimatorCondition::Mode::Less:
                pass = pass && value < c.threshold;
                break;
            case AnimatorCondition::Mode::Equals:
                pass = pass && value == c.threshold;
                break;
            }
        }
        // The target is checked before triggers are consumed, so a transition to an unknown state
        // leaves them set.
        if (!pass || FindState(transition.to) == nullptr) {
            continue;
        }
        // A transition consumes the triggers it tested.
        for (const AnimatorCondition& c : transition.conditions) {
            if (c.mode == AnimatorCondition::Mode::Trigger) {
                values[c.parameter] = 0.0f;
            }
        }
        currentState = transition.to;
        stateTime = 0.0f;
        return true;
    }
    return false;
}

// Fires events in the interval after from up to and including to. The low end is left out because
// the previous call already covered it; it is included when from is 0, so an event at time 0 is
// heard as the clip starts.
void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    auto fire = [&](float low, float high, bool includeLow) {
        for (const AnimationEvent& event : clip.events) {
            if ((includeLow ? event.time >= low : event.time > low) && event.time <= high) {
                auto range = handlers.equal_range(event.functionName);
                for (auto it = range.first; it != range.second; ++it) {
                    it->second(event);
                }
                // Receivers are a plain interface rather than a component type, hence the cast
                // over all the object's components.
                for (auto* receiver : GetComponents<Component>()) {
                    if (auto* target = dynamic_cast<AnimationEventReceiver*>(receiver)) {
                        target->OnAnimationEvent(event);
                    }
                }
            }
        }
    };
    if (clip.loop && clip.length > 0.0f) {
        const float start = std::fmod(from, clip.length);
        float span = to - from;
        float cursor = start;
        bool first = from == 0.0f;
        // Splits the interval at each wrap. With length 2, going from 1.5 to 2.5 fires events
        // after 1.5 up to 2, then those from 0 to 0.5 inclusive; a long frame may cover several
        // whole passes.
        while (span > 0.0f) {
            const float step = std::min(span, clip.length - cursor);
            fire(cursor, cursor + step, first);
            span -= step;
            cursor = 0.0f;
            first = true;
        }
    } else {
        // Once a clip has ended both bounds clamp to its length, leaving an empty interval, so an
        // event at the end does not repeat.
        fire(std::min(from, clip.length), std::min(to, clip.length), from == 0.0f);
    }
}

void Animator::Advance(float dt) {
    if (controller == nullptr || currentState.empty()) {
        return;
    }
    // Several zero-time transitions may chain in one frame; the bound stops a cycle of them.
    for (int i = 0; i < 8 && TryTransitions(); ++i) {
    }
    // Looked up after the transitions, since they may have changed the current state.
    const AnimatorState* state = FindState(currentState);
    if (state == nullptr || state->clip == nullptr) {
        return;
    }
    const float before = stateTime;
    stateTime += dt * state->speed;
    // Copied because a handler may call Play, which overwrites currentState.
    const std::string playing = currentState;
    FireEvents(*state->clip, before, stateTime);
    // Sampling on would lay the old clip's pose over the one Play has just applied.
    if (currentState != playing) {
        return; // an event handler switched the state
    }
    // Only the sample time wraps or clamps; stateTime keeps growing for exit times. At 4.5 seconds
    // a looping 2 second clip samples 0.5, while a non-looping one holds its last pose.
    const float sampleTime = state->clip->loop && state->clip->length > 0.0f ? std::fmod(stateTime, state->clip->length)
                                                                             : std::min(stateTime, state->clip->length);
    state->clip->Sample(*GetTransform(), sampleTime);
}

void Animator::Update() {
    // This speed multiplies the state's own, so 2 here with 0.5 there plays at normal rate. A
    // direct call to Advance bypasses it.
    Advance((unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * speed);
}

} // namespace engine

/*
 * Each accessor passes its own InputConfig switch to one template lookup, which answers from a
 * cached reference, then from a component already on the shared object, and last by adding a new
 * one.
 */
#include "ball/GeneralInput.h"

#include "core/GameConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace DromelX {

namespace {

engine::Ref<engine::GameObject> parent;

template <typename T> T* Reader(bool enabled) {
    // Each reader type T has its own cached reference; when it no longer points to a live
    // component, the lookup below runs again.
    static engine::Ref<T> reader;
    if (T* existing = reader.Get()) {
        return existing;
    }
    // The switch is tested after the cache, so turning it off later does not take back a reader
    // that was already made.
    if (!enabled) {
        return nullptr;
    }
    // The trackpad reader derives from the touch reader: look for the exact type only.
    for (T* candidate : GeneralInput::parentObject()->GetComponents<T>()) {
        if (typeid(*candidate) == typeid(T)) {
            reader = candidate;
            return candidate;
        }
    }
    reader = GeneralInput::parentObject()->AddComponent<T>();
    return reader.Get();
}

} // namespace

engine::GameObject* GeneralInput::parentObject() {
    if (!parent) {
        parent = engine::GameObject::Create("GeneralInput");
    }
    return parent.Get();
}

KeyboardInput* GeneralInput::keyboardInput() {
    return Reader<KeyboardInput>(Vexa::InputConfig::useKeyboardInput);
}

MouseInput* GeneralInput::mouseInput() {
    return Reader<MouseInput>(Vexa::InputConfig::useMouseInput);
}

TouchInput* GeneralInput::touchInput() {
    return Reader<TouchInput>(Vexa::InputConfig::useTouchInput);
}

TrackpadTouchInput* GeneralInput::trackpadTouchInput() {
    return Reader<TrackpadTouchInput>(Vexa::InputConfig::useTrackpadTouchInput);
}

DPadInput* GeneralInput::dPadInput() {
    return Reader<DPadInput>(Vexa::InputConfig::useDPadInput);
}

} // namespace DromelX

#pragma once
// The ear of the scene: 3D sources are heard from this component's transform (position, and its right axis for
// panning). One is expected; with several enabled the first one enabled is used. With none, 3D sources are heard
// from the world origin facing +z.

#include "engine/scene/Behaviour.h"

#include <vector>

namespace engine {

/// Marks the object whose transform is the listener.
class AudioListener : public Behaviour {
public:
    /// The listener in use (the earliest enabled one), none when no listener is enabled.
    static AudioListener* Active();
    /// Overall loudness of everything heard, linear 0 .. 1 (clamped).
    static float Volume() { return volume; }
    static void SetVolume(float value);

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<AudioListener*> enabled;
    static inline float volume = 1.0f;
};

} // namespace engine

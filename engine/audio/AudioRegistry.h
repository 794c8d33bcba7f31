#pragma once
// Registers the audio components with the component registry ("AudioSource", "AudioListener") and audio clips
// with Resources ("Sounds/Click" from a .wav or .ogg file). The template and resource loaders call it before
// their first use; more calls do nothing.

namespace engine {

/// Registers every engine/audio component type and the clip loader.
void RegisterAudioTypes();

} // namespace engine

#pragma once
// The tuning test scene's record of six ball values, kept in the preferences store between launches. The
// controller of the scene builds a fresh record from the store each time the scene loads (Init); the panel writes
// it back when it closes, and each write is committed to disk. The first launch of the panel removes the tuning
// keys (and nothing else of the shared store) and starts from preset 0.
//
// Stored keys (floats): "RanOnceV2" (marker, 1), "topSpeed", "acceleration", "grip", "jumpPower", "bounciness",
// "magnetPower". A key missing after the first run reads as -1.

#include <memory>

namespace Vexa {

/// One of the six built-in sets of tuning values.
struct TuningPreset {
    float topSpeed;
    float acceleration;
    float grip;
    float jumpPower;
    float bounciness;
    float magnetPower;
};

/// The presets, named as the scene's buttons know them.
struct PresetValues0 {
    static constexpr TuningPreset VALUES{23.187023f, 1.0f, 0.9f, 0.0f, 0.25f, 0.0f};
};
struct PresetValues1 {
    static constexpr TuningPreset VALUES{8.0f, 0.25f, 0.9f, 0.0f, 0.25f, 0.0f};
};
struct PresetValues2 {
    static constexpr TuningPreset VALUES{35.0f, 0.25f, 0.9f, 5.0f, 0.5f, 80.0f};
};
struct PresetValues3 {
    static constexpr TuningPreset VALUES{35.0f, 0.25f, 0.9f, 5.0f, 0.5f, 80.0f};
};
struct PresetValues4 {
    static constexpr TuningPreset VALUES{35.0f, 0.25f, 0.9f, 5.0f, 0.5f, 80.0f};
};
struct PresetValues5 {
    static constexpr TuningPreset VALUES{50.0f, 1.5f, 0.9f, 0.0f, 0.25f, 0.0f};
};

/// The process's tuning record.
class PersistentSettings {
public:
    /// Marker key of a store that the panel has initialised.
    static constexpr const char* RAN_ONCE_KEY = "RanOnceV2";
    /// The six stored values' keys.
    static constexpr const char* TUNING_KEYS[] = {"topSpeed",  "acceleration", "grip",
                                                  "jumpPower", "bounciness",   "magnetPower"};
    /// Number of built-in presets (versions 0 .. PRESET_COUNT - 1).
    static constexpr int PRESET_COUNT = 6;

    /// The record of the process; null before the first Init.
    static inline std::shared_ptr<PersistentSettings> instance;

    float topSpeed = 35.0f;     ///< The ball's top speed, m/s.
    float acceleration = 0.25f; ///< Applied as the ball's handling factor.
    float jumpPower = 5.0f;     ///< The ball's jump power.
    float bounciness = 0.5f;    ///< Stored and shown only.
    float magnetPower = 80.0f;  ///< Stored and shown only.
    float grip = 0.9f;          ///< The ball's share of push on normal ground, 0 .. 1.

    /// Replaces `instance` by a new record and loads it from the store.
    static void Init();
    /// Reads the record from the store; on a store without the marker, removes the tuning keys and starts from
    /// preset 0.
    void LoadSettings();
    /// Writes the six values to the store (nothing else) and commits the store.
    void SaveSettings();
    /// Copies a preset into the record without storing it; false (with a warning) for an unknown version.
    bool LoadPresetValues(int version);
    /// The values of a preset; none for an unknown version.
    static const TuningPreset* Preset(int version);
};

} // namespace Vexa

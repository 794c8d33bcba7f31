#include "devtools/scenes/PersistentSettings.h"

#include "core/UserPrefs.h"
#include "engine/core/Log.h"

namespace Vexa {

namespace {

constexpr float MISSING = -1.0f;

} // namespace

void PersistentSettings::Init() {
    instance = std::make_shared<PersistentSettings>();
    instance->LoadSettings();
}

void PersistentSettings::LoadSettings() {
    if (!UserPrefs::HasKey(RAN_ONCE_KEY)) {
        // The first run of the tuning scene starts its own values afresh, so old experiments do not leak in; the
        // store is shared with the game, so only the tuning keys go, never the player's record or settings.
        for (const char* key : TUNING_KEYS) {
            UserPrefs::DeleteKey(key);
        }
        UserPrefs::SetFloat(RAN_ONCE_KEY, 1.0f);
        LoadPresetValues(0);
        SaveSettings();
        return;
    }
    topSpeed = UserPrefs::GetFloat("topSpeed", MISSING);
    acceleration = UserPrefs::GetFloat("acceleration", MISSING);
    grip = UserPrefs::GetFloat("grip", MISSING);
    jumpPower = UserPrefs::GetFloat("jumpPower", MISSING);
    bounciness = UserPrefs::GetFloat("bounciness", MISSING);
    magnetPower = UserPrefs::GetFloat("magnetPower", MISSING);
}

void PersistentSettings::SaveSettings() {
    UserPrefs::SetFloat("topSpeed", topSpeed);
    UserPrefs::SetFloat("acceleration", acceleration);
    UserPrefs::SetFloat("grip", grip);
    UserPrefs::SetFloat("jumpPower", jumpPower);
    UserPrefs::SetFloat("bounciness", bounciness);
    UserPrefs::SetFloat("magnetPower", magnetPower);
    UserPrefs::Save(); // the scene has no frame-end commit of its own
}

const TuningPreset* PersistentSettings::Preset(int version) {
    static constexpr TuningPreset PRESETS[PRESET_COUNT] = {PresetValues0::VALUES, PresetValues1::VALUES,
                                                           PresetValues2::VALUES, PresetValues3::VALUES,
                                                           PresetValues4::VALUES, PresetValues5::VALUES};
    return version >= 0 && version < PRESET_COUNT ? &PRESETS[version] : nullptr;
}

bool PersistentSettings::LoadPresetValues(int version) {
    engine::Log::Info("Load Settings ", version);
    const TuningPreset* preset = Preset(version);
    if (preset == nullptr) {
        engine::Log::Warning("[PersistentSettings] No preset ", version, "; the values stay as they are");
        return false;
    }
    topSpeed = preset->topSpeed;
    acceleration = preset->acceleration;
    grip = preset->grip;
    jumpPower = preset->jumpPower;
    bounciness = preset->bounciness;
    magnetPower = preset->magnetPower;
    return true;
}

} // namespace Vexa

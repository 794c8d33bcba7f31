#pragma once
// The tuning test scene's panel: SettingsHolder shows the tuning record in six named fields, SettingsController
// opens and closes the panel (the game stands still while it is open) and hands four values to the player's ball
// when it closes. The scene's buttons call ShowSettingsPanel, HideSettingsPanel, ReturnToDefaults, LoadPresets and
// LoadLevel; nothing in the game calls them.

#include "devtools/playtest/PropertySetter.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace Vexa {

class IField;

/// The panel's content: six fields under children named after the values.
class SettingsHolder : public engine::Behaviour {
public:
    static constexpr const char* TOP_SPEED = "TopSpeed";
    static constexpr const char* ACCELERATION = "Acceleration";
    static constexpr const char* GRIP = "Grip";
    static constexpr const char* JUMP_POWER = "JumpPower";
    static constexpr const char* BOUNCINESS = "Bounciness";
    static constexpr const char* MAGNET_POWER = "MagnetPower";

    void Start() override;
    /// Shows the record's six values in the fields.
    void LoadSettings();
    /// Reads the fields into the record and stores it.
    void SaveSettings();
    /// Preset 0 into the record and the fields; nothing is stored.
    void ReturnToDefaults();
    /// A preset into the record and the fields; nothing is stored.
    void LoadPresets(int version);
    /// The value of the field under the direct child of that name; throws std::logic_error when there is none.
    float getFieldValue(const std::string& field);
    /// Shows a value in the field under the direct child of that name; throws std::logic_error when there is none.
    void setFieldValue(const std::string& field, float val);

private:
    IField& Field(const std::string& name);
};

/// Opens and closes the panel and applies the values.
class SettingsController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<SettingsHolder> settingsHolder;
    /// Receives the values; when none is set, a PropertySetter on the controller's own object (added if missing).
    engine::Ref<PropertySetter> propertySetter;
    /// Loads a scene by name; without one LoadLevel only logs.
    static inline std::function<void(const std::string&)> sceneLoader;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Hands top speed, handling (the acceleration value), grip and jump power to the property setter.
    void UpdateProperties();
    /// Opens the panel and stops the game's time.
    void ShowSettingsPanel();
    /// Closes the panel, stores and applies the values and lets time run again.
    void HideSettingsPanel();
    /// Lets time run again and replaces the scene by the named one.
    void LoadLevel(const std::string& levelName);
};

} // namespace Vexa

/*
 * Moves tuning values between the shared PersistentSettings record, the panel's fields and the
 * ball's property setter. SettingsHolder copies between record and fields, and SettingsController
 * copies from the record to the setter. The two classes exchange values only through the record.
 * Edits in the fields therefore reach the ball when HideSettingsPanel saves them and then applies
 * the record.
 */
#include "devtools/scenes/SettingsController.h"

#include "core/utils/TimeUtils.h"
#include "devtools/scenes/PersistentSettings.h"
#include "devtools/scenes/TuningFields.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace Vexa {

namespace {

// Creates the record on first use, so the holder can load in its Start whether or not a controller
// has already called Init.
PersistentSettings& Record() {
    if (!PersistentSettings::instance) {
        PersistentSettings::Init();
    }
    return *PersistentSettings::instance;
}

} // namespace

void SettingsHolder::Start() {
    LoadSettings();
}

// Searches direct children only and returns the first match that carries a field; a child with the
// right name but no IField is passed over and the search goes on. The result is a reference, so a
// failed search has to throw.
IField& SettingsHolder::Field(const std::string& name) {
    for (engine::GameObject* child : GetGameObject()->Children()) {
        if (child->GetName() == name) {
            if (auto* field = child->GetComponent<IField>()) {
                return *field;
            }
        }
    }
    throw std::logic_error("[SettingsHolder] No field child named " + name);
}

float SettingsHolder::getFieldValue(const std::string& field) {
    return Field(field).GetValue();
}

void SettingsHolder::setFieldValue(const std::string& field, float val) {
    Field(field).SetValue(val);
}

// The fields are filled in this order, and a missing child ends the load by throwing: without
// "Grip", top speed and acceleration are already shown and the rest keep their old values.
void SettingsHolder::LoadSettings() {
    const PersistentSettings& record = Record();
    setFieldValue(TOP_SPEED, record.topSpeed);
    setFieldValue(ACCELERATION, record.acceleration);
    setFieldValue(GRIP, record.grip);
    setFieldValue(JUMP_POWER, record.jumpPower);
    setFieldValue(BOUNCINESS, record.bounciness);
    setFieldValue(MAGNET_POWER, record.magnetPower);
}

void SettingsHolder::SaveSettings() {
    PersistentSettings& record = Record();
    record.topSpeed = getFieldValue(TOP_SPEED);
    record.acceleration = getFieldValue(ACCELERATION);
    record.grip = getFieldValue(GRIP);
    record.jumpPower = getFieldValue(JUMP_POWER);
    record.bounciness = getFieldValue(BOUNCINESS);
    record.magnetPower = getFieldValue(MAGNET_POWER);
    // Reached only after all six fields were read; if one is missing, the exception leaves the
    // stored copy untouched, though values read earlier are already in the record in memory.
    record.SaveSettings();
}

// The ball keeps its current values here; the preset reaches it with the next UpdateProperties,
// normally when the panel closes.
void SettingsHolder::ReturnToDefaults() {
    Record().LoadPresetValues(0);
    LoadSettings();
}

void SettingsHolder::LoadPresets(int version) {
    Record().LoadPresetValues(version);
    LoadSettings();
}

void SettingsController::Awake() {
    PersistentSettings::Init();
    // Done in Awake so that UpdateProperties finds a setter in Start. A setter assigned beforehand
    // is kept.
    if (!propertySetter) {
        propertySetter = GetGameObject()->GetOrAddComponent<PropertySetter>();
    }
}

void SettingsController::Start() {
    UpdateProperties();
}

void SettingsController::OnDestroy() {
    // Leaving the scene with the panel open must not leave the game frozen.
    DromelX::TimeUtils::SetTimeScale(1.0f);
}

void SettingsController::UpdateProperties() {
    PropertySetter* setter = propertySetter.Get();
    if (setter == nullptr) {
        return;
    }
    const PersistentSettings& record = Record();
    setter->SetTopSpeed(record.topSpeed);
    // Handling is fed from the acceleration value. Bounciness and magnet power are edited and
    // stored with the others but not handed over here.
    setter->SetHandling(record.acceleration);
    setter->SetGrip(record.grip);
    setter->SetJumpPower(record.jumpPower);
}

void SettingsController::ShowSettingsPanel() {
    if (engine::GameObject* panel = settingsPanel.Get()) {
        panel->SetActive(true);
    }
    DromelX::TimeUtils::SetTimeScale(0.0f);
}

void SettingsController::HideSettingsPanel() {
    if (engine::GameObject* panel = settingsPanel.Get()) {
        panel->SetActive(false);
    }
    // Saving must come before UpdateProperties, which reads the record: the other way round, the
    // ball would get the values from before the edit. Without a holder, the record is applied
    // unchanged.
    if (SettingsHolder* holder = settingsHolder.Get()) {
        holder->SaveSettings();
    }
    UpdateProperties();
    DromelX::TimeUtils::SetTimeScale(1.0f);
}

void SettingsController::LoadLevel(const std::string& levelName) {
    // Time is released before the loader runs, so a level opened from the paused panel does not
    // begin frozen.
    DromelX::TimeUtils::SetTimeScale(1.0f);
    if (sceneLoader) {
        sceneLoader(levelName);
    } else {
        engine::Log::Warning("[SettingsController] No scene loader to open ", levelName);
    }
}

} // namespace Vexa

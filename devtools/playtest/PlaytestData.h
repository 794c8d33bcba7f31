#pragma once
// The play-test panel's ten ball slots of tuning values, stored under the preferences key "PlaytestData" as the
// engine's indented JSON of the stored fields (currentlySelected, spheresProps). The progression tables are the
// compiled-in defaults of the slots and are not stored.
//
// Stored form history: one layout so far; reading keeps the fields a text leaves out.

#include "engine/serial/FieldListFwd.h"

#include <array>
#include <string>
#include <vector>

namespace Vexa {

/// One slot: top speed and handling as 0..1 values of the panel's ranges.
struct PlaytestSphereProps {
    float topSpeed = 0.0f;
    float handling = 0.0f;

    static engine::FieldList<PlaytestSphereProps> Fields();
};

/// The slots and the selected one.
class PlaytestData {
public:
    /// Preferences key of the stored form.
    static constexpr const char* STORAGE_KEY = "PlaytestData";
    /// Number of ball slots.
    static constexpr int SLOT_COUNT = 10;

    /// Selected slot, 0..9.
    int currentlySelected = 0;
    /// The slots; empty until defaults or stored data fill it.
    std::vector<PlaytestSphereProps> spheresProps;
    /// Default top-speed values by slot (0..1).
    std::array<float, SLOT_COUNT> progressionTopSpeed = {0.0f,   0.25f,  0.5f,   0.625f, 0.75f,
                                                         0.813f, 0.875f, 0.938f, 1.0f,   1.0f};
    /// Default handling values by slot (0..1).
    std::array<float, SLOT_COUNT> progressionHandling = {0.0f,   0.167f, 0.333f, 0.5f,   0.667f,
                                                         0.778f, 0.833f, 0.889f, 0.944f, 1.0f};

    static engine::FieldList<PlaytestData> Fields();

    /// Slot 0 selected and ten slots with the progression defaults.
    void SetDefaults();
    /// The stored form: indented JSON of the stored fields.
    std::string ToJson() const;
    /// Reads a stored form over the current values; false (values unchanged) when the text does not parse.
    [[nodiscard]] bool FromJson(const std::string& text);
    /// True when there are exactly ten slots and the selected one is among them.
    bool IsUsable() const;
};

} // namespace Vexa

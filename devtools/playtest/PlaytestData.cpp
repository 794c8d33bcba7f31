/*
 * Lists the stored fields by name and turns the slots into JSON and back. The quoted names are
 * part of the stored form, so renaming one cuts it off from text already saved.
 */
#include "devtools/playtest/PlaytestData.h"

#include "engine/serial/Serial.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

engine::FieldList<PlaytestSphereProps> PlaytestSphereProps::Fields() {
    return engine::FieldList<PlaytestSphereProps>("PlaytestSphereProps")
        .Add("topSpeed", &PlaytestSphereProps::topSpeed)
        .Add("handling", &PlaytestSphereProps::handling);
}

engine::FieldList<PlaytestData> PlaytestData::Fields() {
    return engine::FieldList<PlaytestData>("PlaytestData")
        .Add("currentlySelected", &PlaytestData::currentlySelected)
        .Add("spheresProps", &PlaytestData::spheresProps);
}

void PlaytestData::SetDefaults() {
    currentlySelected = 0;
    // Without this a second call would leave twenty slots, and IsUsable would reject them.
    spheresProps.clear();
    for (int i = 0; i < SLOT_COUNT; ++i) {
        spheresProps.push_back({progressionTopSpeed[i], progressionHandling[i]});
    }
}

std::string PlaytestData::ToJson() const {
    return engine::Serial::ToJson(*this, engine::JsonStyle::Indented);
}

bool PlaytestData::FromJson(const std::string& text) {
    return engine::Serial::FromJson(text, *this);
}

// Needed after a successful FromJson too, since valid JSON can still hold nine slots or a
// selection of 10.
bool PlaytestData::IsUsable() const {
    return static_cast<int>(spheresProps.size()) == SLOT_COUNT && currentlySelected >= 0 &&
           currentlySelected < SLOT_COUNT;
}

} // namespace Vexa

/*
 * Turns ball models into names and keeps a lazily built catalogue that pairs each model with its
 * view class name. Every lookup goes through Details, which builds the table on first use, so
 * callers need no setup call. After that the table is not modified, and the pointers and
 * references handed out stay valid.
 */
#include "core/VexaSphere.h"

#include "engine/core/Random.h"

#include <stdexcept>

namespace Vexa {

namespace {

// Indexed by enum value: the order must match VexaSphereModels, and the bound 39 in ToString must
// match the last index.
const char* const MODEL_NAMES[] = {
    "none",     "Tolvin",   "OldBall", "Melon",     "OilSpill",       "Cat",          "Ball8",      "Skull",
    "RoboBall", "Baseball", "Apple",   "Hamburger", "Bomb",           "Candy",        "Basketball", "Tomato",
    "Lollipop", "Pumpkin",  "Bling",   "RoboBall2", "SoccerBall",     "Ameoba",       "Pixel",      "Football",
    "Money",    "Dragon",   "Logo",    "Flash",     "ChristmasGlobe", "Boss",         "Plasma",     "Cop",
    "Planet",   "Cipcip",   "Cake",    "Atom",      "Eyeball",        "WreckingBall", "Halloween",  "Earth"};

std::vector<VexaSphereDetails>& Table() {
    static std::vector<VexaSphereDetails> table;
    return table;
}

} // namespace

std::string ToString(VexaSphereModels model) {
    int value = static_cast<int>(model);
    if (value >= 0 && value <= 39) {
        return MODEL_NAMES[value];
    }
    return std::to_string(value);
}

void VexaSphereDetails::InitDetails() {
    auto& table = Table();
    if (!table.empty()) {
        return;
    }
    // Catalogue order: 1..17, then RoboBall2, SoccerBall, Bling, then 21..39. GetRandomModel draws by position.
    std::vector<int> order;
    for (int v = 1; v <= 17; ++v) {
        order.push_back(v);
    }
    // 17 + 3 + 19 models make 39 entries, the number detailsCount must equal because
    // GetRandomModel uses it as its range.
    order.push_back(19);
    order.push_back(20);
    order.push_back(18);
    for (int v = 21; v <= 39; ++v) {
        order.push_back(v);
    }
    for (int v : order) {
        auto model = static_cast<VexaSphereModels>(v);
        table.emplace_back(model, "", "VisualSphereView" + ToString(model));
    }
}

const std::vector<VexaSphereDetails>& VexaSphereDetails::Details() {
    InitDetails();
    return Table();
}

const VexaSphereDetails* VexaSphereDetails::GetDetails(VexaSphereModels model) {
    for (const auto& entry : Details()) {
        if (entry.model == model) {
            return &entry;
        }
    }
    // The value none has no entry, so it ends here as well.
    return nullptr;
}

const std::string& VexaSphereDetails::GetName(VexaSphereModels model) {
    const VexaSphereDetails* entry = GetDetails(model);
    if (!entry) {
        throw std::logic_error("VexaSphereDetails::GetName: no catalogue entry for model " + ToString(model));
    }
    return entry->name;
}

VexaSphereModels VexaSphereDetails::GetRandomModel() {
    const auto& table = Details();
    // The drawn number is a position, not a model value: position 17 holds RoboBall2, whose value
    // is 19.
    return table[engine::Random::Range(0, detailsCount)].model;
}

} // namespace Vexa

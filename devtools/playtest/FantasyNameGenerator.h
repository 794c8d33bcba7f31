#pragma once
// Made-up fantasy person names for the arena prototypes' opponents ("Thaleric", "Mirwen"): a first syllable, an
// optional middle one and an ending, drawn from fixed tables with the engine's random generator, capitalised.
// The prototypes put one on an object named "NameGen" and ask it for a name per opponent.

#include "engine/scene/Behaviour.h"

#include <string>

namespace Vexa {

/// A source of random fantasy person names.
class FantasyNameGenerator : public engine::Behaviour {
public:
    /// Name of the object the prototypes create to carry it.
    static constexpr const char* OBJECT_NAME = "NameGen";

    /// A new name: two or three syllables, first letter upper case, the rest lower case.
    std::string GetRandomName() const;
};

} // namespace Vexa

#include "devtools/playtest/FantasyNameGenerator.h"

#include "engine/core/Random.h"

#include <array>
#include <cctype>

namespace Vexa {

namespace {

constexpr std::array<const char*, 16> FIRST = {"tha", "mir", "el",  "gor", "ar",  "bel", "cael", "dra",
                                               "fen", "hal", "ith", "kor", "lun", "mor", "syl",  "vor"};
constexpr std::array<const char*, 8> MIDDLE = {"a", "e", "i", "o", "an", "el", "or", "ri"};
constexpr std::array<const char*, 16> LAST = {"ric", "wen", "dor", "mir", "las", "wyn", "thor", "iel",
                                              "gar", "nor", "ion", "ra",  "eth", "ius", "ith",  "dal"};

template <size_t N> const char* Pick(const std::array<const char*, N>& table) {
    return table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(N)))];
}

} // namespace

std::string FantasyNameGenerator::GetRandomName() const {
    std::string name = Pick(FIRST);
    if (engine::Random::Range(0, 2) == 0) {
        name += Pick(MIDDLE);
    }
    name += Pick(LAST);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

} // namespace Vexa

/*
 * Holds the fixed balance tables and turns a level, ball or progress number into a cost, tier,
 * real level or skin. Skin, world and theme choices look random but repeat exactly: each is read
 * from a list that GetUniqueNumberSequence builds from a fixed seed on first use, indexed by
 * progress modulo its length. The namespace-level tables are filled in the order written here, and
 * the tier tables are cut from spheresProgressionCollection, so that list has to stay above them.
 */
#include "core/EconomySettings.h"

#include "core/LevelCatalogue.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <stdexcept>

namespace Vexa {

using M = VexaSphereModels;

const std::vector<std::string> EconomySettings::rankNames = {"rookie",  "novice", "skilled", "pro",
                                                             "veteran", "expert", "master",  "legend"};
const std::vector<int> EconomySettings::sphereCost = {0, 1000, 2500, 5000, 8000};
const std::vector<int> EconomySettings::challengeLevelIDs = {78, 75, 69, 54, 53, 31, 65, 66};
const std::vector<int> EconomySettings::raceLevelIDs = {1, 2, 3, 4, 5, 6, 7, 8};
// Ids are not in numeric order, so a position is not an id: position 4 holds id 8.
const std::vector<int> EconomySettings::environments = {1, 2, 3, 4, 8, 7, 9, 5, 6, 10};
const std::vector<int> EconomySettings::environmentsCostNew = {0,    1000,  5000,  6000,  7000,
                                                               8000, 10000, 10000, 10000, 20000};
const std::vector<int> EconomySettings::racesRewardsCoins = {500, 250, 100};
const std::vector<int> EconomySettings::racesRewardsTickets = {10, 6, 3};
const std::vector<int> EconomySettings::chestCoinsNormal = {30, 40, 50, 60, 70, 80, 90};
const std::vector<int> EconomySettings::chestCoinsSpecial = {200, 250, 300};
const std::vector<int> EconomySettings::chestCoinsBest = {1000, 1500, 2000};

// Starts 10, 11, 13, 14, 15, 17: the skipped multiples of 4 are the ids IsBonusLevel accepts. The
// order matters too, because IsOddBonusPortal works on positions in this list.
const std::vector<int> EconomySettings::bonusPortalLevels = [] {
    std::vector<int> ids;
    for (int id = 10; id <= 83; ++id) {
        if (id % 4 != 0) {
            ids.push_back(id);
        }
    }
    return ids;
}();

const std::vector<VexaSphereModels> EconomySettings::spheresProgressionAsc = {
    M::Tolvin,   M::OldBall,  M::Ball8,      M::Apple,  M::Baseball,      M::Candy,     M::Pixel,      M::Melon,
    M::Football, M::OilSpill, M::Basketball, M::Tomato, M::Cat,           M::Dragon,    M::SoccerBall, M::Ameoba,
    M::Lollipop, M::RoboBall, M::Hamburger,  M::Bomb,   M::Skull,         M::RoboBall2, M::Logo,       M::Money,
    M::Pumpkin,  M::Flash,    M::Bling,      M::Boss,   M::ChristmasGlobe};

const std::vector<VexaSphereModels> EconomySettings::spheresProgressionCollection = {
    M::Tolvin,    M::Ball8,    M::Apple,      M::OldBall, M::Baseball,   M::Candy,     M::Football,     M::Melon,
    M::Tomato,    M::Ameoba,   M::Basketball, M::Pixel,   M::SoccerBall, M::Hamburger, M::Eyeball,      M::Lollipop,
    M::Cake,      M::RoboBall, M::Money,      M::Dragon,  M::Pumpkin,    M::OilSpill,  M::WreckingBall, M::Cat,
    M::Cop,       M::Bomb,     M::Cipcip,     M::Planet,  M::Atom,       M::Plasma,    M::Flash,        M::Skull,
    M::RoboBall2, M::Logo,     M::Bling,      M::Boss};

// Has 36 entries, as many as spheresProgressionCollection. Prices do not rise throughout: 260000
// is followed by 200000, and both the first and last are 0, so a search must not assume sorted
// order.
const std::vector<int> EconomySettings::spheresPriceCollectionNew = {
    0,     100,    250,    350,    500,    850,    1250,   1500,   1800,   2000,   2600,    3200,
    4000,  6000,   8000,   11000,  12000,  22000,  24000,  28000,  36000,  42000,  48000,   53000,
    88000, 111000, 120000, 150000, 220000, 260000, 200000, 300000, 400000, 500000, 1000000, 0};

// The three tier lists are slices of 12, 12 and the rest. The cuts at 12 and 24 must agree with
// the division by 12 in spheresCollectionTiers, or a ball's tier and its tier list would disagree.
const std::vector<VexaSphereModels>
    EconomySettings::spheresProgressionCollectionTier0(spheresProgressionCollection.begin(),
                                                       spheresProgressionCollection.begin() + 12);
const std::vector<VexaSphereModels>
    EconomySettings::spheresProgressionCollectionTier1(spheresProgressionCollection.begin() + 12,
                                                       spheresProgressionCollection.begin() + 24);
const std::vector<VexaSphereModels>
    EconomySettings::spheresProgressionCollectionTier2(spheresProgressionCollection.begin() + 24,
                                                       spheresProgressionCollection.end());

const std::map<VexaSphereModels, int> EconomySettings::spheresCollectionTiers = [] {
    std::map<VexaSphereModels, int> tiers;
    for (size_t i = 0; i < spheresProgressionCollection.size(); ++i) {
        tiers[spheresProgressionCollection[i]] = static_cast<int>(i / 12);
    }
    return tiers;
}();

// The raw numbers are cast without a check, so they are tied to the numeric values of WOFOption;
// renumbering that enum would change the sequence.
const std::vector<WOFOption> EconomySettings::wofProgression = [] {
    const int raw[] = {0, 4, 3, 0, 1, 0, 4, 2, 0, 3, 0, 4, 0, 3, 4, 0, 3, 0, 1, 0, 0, 3, 4, 0, 3, 4, 0, 2,
                       1, 0, 4, 3, 0, 0, 0, 2, 0, 3, 0, 3, 0, 0, 4, 2, 3, 0, 0, 1, 3, 0, 0, 0, 3, 2, 0, 0};
    std::vector<WOFOption> list;
    for (int v : raw) {
        list.push_back(static_cast<WOFOption>(v));
    }
    return list;
}();

namespace {

// A function-local static is built on first call, so the catalogue is available even to code that
// runs during static initialisation.
std::shared_ptr<const ILevelCatalogue>& CatalogueSlot() {
    static std::shared_ptr<const ILevelCatalogue> slot = std::make_shared<DefaultLevelCatalogue>();
    return slot;
}

// The magic number serves as both seed and list length, so changing it reshuffles the skins and
// alters how soon they repeat. Asking for one number fewer than the enum has values gives 1 up to
// the last value, so value 0 is not drawn. The caller owns the cache and flag, one pair per skin
// kind.
template <typename T> T SkinFor(int magic, int progress, std::vector<int>& cache, bool& built) {
    if (!built) {
        cache = EconomySettings::GetUniqueNumberSequence(magic, magic, SkinValueCount<T>() - 1, false);
        built = true;
    }
    // The unsigned cast keeps the index in range even for negative progress, though such values do
    // not count back from the end.
    return static_cast<T>(cache[static_cast<size_t>(progress) % cache.size()]);
}

} // namespace

bool EconomySettings::IsBonusLevel(int levelID) {
    return levelID % 4 == 0;
}

int EconomySettings::GetActualLevelID(int levelID) {
    if (levelID <= 0) {
        return 1;
    }
    if (levelID <= actualLevelsCount) {
        return levelID;
    }
    // Ids past the catalogue cycle over a fixed permutation of levels 37..84 every 48 ids; bonus ids (j = 3)
    // land on the bonus levels 40, 44 ... 84 and the others interleave three runs of sixteen.
    int k = levelID - 85;
    // The arithmetic assumes ids from 85 up, so that k is not negative. Id 133 gives k = 48 and m
    // = 0, starting the cycle again at level 37.
    int m = k % 48;
    int j = k % 4;
    if (j == 3) {
        return 37 + m;
    }
    // Here j picks the run starting at 37, 53 or 69, m / 4 steps through it, and m / 12 adds one
    // more after every three steps to jump over a bonus level. Id 98 gives m = 13 and j = 1, so 37
    // + 16 + 3 + 1 = 57, passing over 56.
    return 37 + 16 * j + m / 4 + m / 12;
}

// Level 1 is free, where the formula would give 90; level 2 costs 100 and level 10 costs 180.
int EconomySettings::GetLevelCost(int levelID) {
    return levelID == 1 ? 0 : 10 * levelID + 80;
}

// Tiers count from 1 here, so tier 3 costs 2500. They are not the tiers of GetSphereTier, which
// run from 0 to 2.
int EconomySettings::GetSphereCost(int sphereTier) {
    if (sphereTier < 1 || sphereTier > static_cast<int>(sphereCost.size())) {
        throw std::logic_error("EconomySettings::GetSphereCost: no tier " + std::to_string(sphereTier));
    }
    return sphereCost[sphereTier - 1];
}

const std::string& EconomySettings::GetRankName(int rank) {
    if (rank < 0 || rank >= static_cast<int>(rankNames.size())) {
        throw std::logic_error("EconomySettings::GetRankName: no rank " + std::to_string(rank));
    }
    return rankNames[rank];
}

// A result of 0 means either the first tier or a model absent from the collection, such as
// ChristmasGlobe.
int EconomySettings::GetSphereTier(VexaSphereModels model) {
    auto it = spheresCollectionTiers.find(model);
    return it == spheresCollectionTiers.end() ? 0 : it->second;
}

int EconomySettings::GetSphereTierForIndex(int sphereIndex) {
    if (sphereIndex < 0 || sphereIndex >= static_cast<int>(spheresProgressionCollection.size())) {
        throw std::logic_error("EconomySettings::GetSphereTierForIndex: no position " + std::to_string(sphereIndex));
    }
    return GetSphereTier(spheresProgressionCollection[sphereIndex]);
}

// Callers must test for null, the answer to any tier outside 0 to 2. Otherwise the pointer refers
// to a static table and must not be deleted.
const std::vector<VexaSphereModels>* EconomySettings::GetSpheresForTier(int tier) {
    switch (tier) {
    case 0:
        return &spheresProgressionCollectionTier0;
    case 1:
        return &spheresProgressionCollectionTier1;
    case 2:
        return &spheresProgressionCollectionTier2;
    default:
        return nullptr;
    }
}

bool EconomySettings::IsBonusPortal(int actualLevelID) {
    return std::find(bonusPortalLevels.begin(), bonusPortalLevels.end(), actualLevelID) != bonusPortalLevels.end();
}

// Odd refers to the position in bonusPortalLevels, not to the level number: 11 and 14 stand at
// positions 1 and 3 and qualify, while 13 at position 2 does not. Levels outside the list give
// false.
bool EconomySettings::IsOddBonusPortal(int actualLevelID) {
    auto it = std::find(bonusPortalLevels.begin(), bonusPortalLevels.end(), actualLevelID);
    return it != bonusPortalLevels.end() && (it - bonusPortalLevels.begin()) % 2 == 1;
}

// The reference can dangle once SetLevelCatalogue replaces the catalogue, so fetch it again rather
// than keeping it.
const ILevelCatalogue& EconomySettings::GetLevelCatalogue() {
    return *CatalogueSlot();
}

// Passing null puts the default catalogue back, so the slot is not left empty by a reset.
void EconomySettings::SetLevelCatalogue(std::shared_ptr<const ILevelCatalogue> catalogue) {
    CatalogueSlot() = catalogue ? std::move(catalogue) : std::make_shared<DefaultLevelCatalogue>();
}

// Fills the list in blocks of length numbers, each holding 1 to numbers once, rotated by a random
// offset. With numbers 4 and offset 6 a block reads 3, 4, 1, 2. Uniqueness holds within a block
// only; neighbouring blocks can meet on the same value.
std::vector<int> EconomySettings::GetUniqueNumberSequence(int magicNumber, int sequenceLength, int numbers,
                                                          bool scramble) {
    if (numbers <= 0) {
        throw std::logic_error("EconomySettings::GetUniqueNumberSequence: numbers must be positive");
    }
    // The generator is shared, so its state is put back at the end; otherwise building a list
    // would reset the random numbers other code draws.
    auto saved = engine::Random::GetState();
    engine::Random::InitState(magicNumber);
    // Dropping this draw would shift the ones after it and change the sequences for existing
    // seeds.
    int offset = engine::Random::Range(0, 100); // advances the generator; replaced before first use
    std::vector<int> list;
    list.reserve(sequenceLength);
    for (int i = 0; i < sequenceLength; ++i) {
        if (i % numbers == 0) {
            offset = engine::Random::Range(0, 100);
        }
        list.push_back((i + offset) % numbers + 1);
    }
    // One forward pass of neighbour swaps. A value can be carried right by several swaps in a row
    // but moves left by at most one place, and values may cross block borders, so blocks may no
    // longer be free of repeats.
    if (scramble) {
        for (int index = 1; index < sequenceLength; ++index) {
            if (engine::Random::Value() > 0.5f) {
                std::swap(list[index], list[index - 1]);
            }
        }
    }
    engine::Random::SetState(saved);
    return list;
}

// Progress 0 to 10 walks the list once and 11 starts it again.
SkinsBox EconomySettings::GetSkinBox(int progress) {
    static std::vector<int> list;
    static bool built = false;
    return SkinFor<SkinsBox>(11, progress, list, built);
}

SkinsCrate EconomySettings::GetSkinCrate(int progress) {
    static std::vector<int> list;
    static bool built = false;
    return SkinFor<SkinsCrate>(13, progress, list, built);
}

SkinsWall EconomySettings::GetSkinWall(int progress) {
    static std::vector<int> list;
    static bool built = false;
    return SkinFor<SkinsWall>(15, progress, list, built);
}

SkinsSpike EconomySettings::GetSkinSpike(int progress) {
    static std::vector<int> list;
    static bool built = false;
    return SkinFor<SkinsSpike>(17, progress, list, built);
}

SkinsSlider EconomySettings::GetSkinSlider(int progress) {
    static std::vector<int> list;
    static bool built = false;
    return SkinFor<SkinsSlider>(19, progress, list, built);
}

SkinsHammer EconomySettings::GetSkinHammer(int progress) {
    static std::vector<int> list;
    static bool built = false;
    return SkinFor<SkinsHammer>(21, progress, list, built);
}

// Repeats SkinFor's steps so that the first three entries can be overwritten before the list is
// marked built. The fixed skins return with each cycle: progress 23 gives Sweeper again.
SkinsPropeller EconomySettings::GetSkinPropeller(int progress) {
    static std::vector<int> list;
    static bool built = false;
    if (!built) {
        list = GetUniqueNumberSequence(23, 23, SkinValueCount<SkinsPropeller>() - 1, false);
        list[0] = static_cast<int>(SkinsPropeller::Sweeper);
        list[1] = static_cast<int>(SkinsPropeller::TreeLog);
        list[2] = static_cast<int>(SkinsPropeller::Sausage);
        built = true;
    }
    return static_cast<SkinsPropeller>(list[static_cast<size_t>(progress) % list.size()]);
}

SkinsBarrier EconomySettings::GetSkinBarrier(int progress) {
    static std::vector<int> list;
    static bool built = false;
    return SkinFor<SkinsBarrier>(25, progress, list, built);
}

// The drawn values 1 to 10 are shifted to world ids 11 to 20, above those in environments. The
// first three are then fixed at 20, 12 and 11, and the list repeats after 44 steps.
int EconomySettings::GetRealisticEnvironment(int progress) {
    static const std::vector<int> list = [] {
        std::vector<int> worlds = GetUniqueNumberSequence(44, 44, 10, true);
        for (int& w : worlds) {
            w += 10;
        }
        worlds[0] = 20;
        worlds[1] = 12;
        worlds[2] = 11;
        return worlds;
    }();
    return list[static_cast<size_t>(progress) % list.size()];
}

// Eight entries make two full blocks of 1 to 4, so even after scrambling each theme appears
// exactly twice per cycle.
int EconomySettings::GetRealisticLevelTheme(int progress) {
    static const std::vector<int> list = GetUniqueNumberSequence(8, 8, 4, true);
    return list[static_cast<size_t>(progress) % list.size()];
}

} // namespace Vexa

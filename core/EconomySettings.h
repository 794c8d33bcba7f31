#pragma once
// Compiled-in balance data: career level-id rules, the ball collection with tiers and prices, the world order,
// the wheel sequence, reward tables, side-mode level lists and the seeded progressions of skins, worlds and
// themes for bonus-portal levels. Owns no player state; tables are built once on first use.

#include "core/SkinTypes.h"
#include "core/VexaSphere.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vexa {

class ILevelCatalogue;

/// Outcome of one spin of the wheel of fortune.
enum class WOFOption : int32_t { Level = 0, Bonus = 1, Challenge = 2, Race = 3, Coins = 4 };

/// Static balance tables and level-id rules.
class EconomySettings {
public:
    static constexpr int rewardedAdReward = 250;
    static constexpr int levelFinishReward = 50;
    static constexpr int levelStarReward = 250;
    static constexpr int levelNewRecordReward = 250;
    static constexpr int perCoinReward = 10;
    static constexpr int raceOpponentsCount = 8;
    static constexpr int portalRunRewardPerFinish = 1000;
    static constexpr int bananaLevelTime = 30; ///< Seconds.
    static constexpr int portalsFrequency = 8;
    static constexpr int pvpWinReward = 300;
    static constexpr int pvpLevelThreshold = 12;
    static constexpr int maxLives = 5;
    static constexpr int maxKeys = 3;
    static constexpr int maxTickets = 10;
    static constexpr int costTickets = 10;
    static constexpr int racePerPlaceReward = 50;
    static constexpr int portalRunRewardPerPortal = 100;
    static constexpr int bananaReward = 10;
    static constexpr int rewardedGiftPercentPerStep = 20;
    static constexpr int pvpEntryPrice = 100;
    static constexpr int pvpWinScore = 3;
    static constexpr int actualLevelsCount = 84;

    static const std::vector<std::string> rankNames;
    static const std::vector<int> sphereCost;
    static const std::vector<int> challengeLevelIDs;
    static const std::vector<int> raceLevelIDs;
    static const std::vector<int> environments;
    static const std::vector<int> environmentsCostNew;
    static const std::vector<int> racesRewardsCoins;
    static const std::vector<int> racesRewardsTickets;
    static const std::vector<int> chestCoinsNormal;
    static const std::vector<int> chestCoinsSpecial;
    static const std::vector<int> chestCoinsBest;
    static const std::vector<int> bonusPortalLevels;
    static const std::vector<VexaSphereModels> spheresProgressionAsc;
    static const std::vector<VexaSphereModels> spheresProgressionCollection;
    static const std::vector<int> spheresPriceCollectionNew;
    static const std::vector<VexaSphereModels> spheresProgressionCollectionTier0;
    static const std::vector<VexaSphereModels> spheresProgressionCollectionTier1;
    static const std::vector<VexaSphereModels> spheresProgressionCollectionTier2;
    static const std::map<VexaSphereModels, int> spheresCollectionTiers;
    static const std::vector<WOFOption> wofProgression;

    /// True for multiples of 4 (0 and negative multiples included).
    static bool IsBonusLevel(int levelID);
    /// The catalogue level 1..84 that plays as career level levelID.
    static int GetActualLevelID(int levelID);
    /// Coins to unlock a level: 0 for level 1, else 10 x id + 80.
    static int GetLevelCost(int levelID);
    /// Cost of ball tier 1..5.
    static int GetSphereCost(int sphereTier);
    /// 0: ticket grants read it as "no cap".
    static int GetMaxTickets() { return 0; }
    /// Name of rank 0..7.
    static const std::string& GetRankName(int rank);
    /// Collection tier 0..2 of a model; 0 outside the collection.
    static int GetSphereTier(VexaSphereModels model);
    /// Tier of the model at a collection position.
    static int GetSphereTierForIndex(int sphereIndex);
    /// The 12 models of tier 0..2; nullptr for another tier.
    static const std::vector<VexaSphereModels>* GetSpheresForTier(int tier);
    /// True when the id is a bonus-portal level.
    static bool IsBonusPortal(int actualLevelID);
    /// True when the id sits at an odd position of the bonus-portal list.
    static bool IsOddBonusPortal(int actualLevelID);

    /// The level catalogue (the stand-in until the geometry side installs its own).
    static const ILevelCatalogue& GetLevelCatalogue();
    /// Installs the level catalogue; nullptr restores the stand-in.
    static void SetLevelCatalogue(std::shared_ptr<const ILevelCatalogue> catalogue);

    /// Seeded blocks of rotated 1..numbers runs; the global random state is saved and restored around it.
    static std::vector<int> GetUniqueNumberSequence(int magicNumber, int sequenceLength, int numbers, bool scramble);

    static SkinsBox GetSkinBox(int progress);
    static SkinsCrate GetSkinCrate(int progress);
    static SkinsWall GetSkinWall(int progress);
    static SkinsSpike GetSkinSpike(int progress);
    static SkinsSlider GetSkinSlider(int progress);
    static SkinsHammer GetSkinHammer(int progress);
    static SkinsPropeller GetSkinPropeller(int progress);
    static SkinsBarrier GetSkinBarrier(int progress);
    /// A realistic world id 11..20 for a progress count.
    static int GetRealisticEnvironment(int progress);
    /// A level theme 1..4 for a progress count.
    static int GetRealisticLevelTheme(int progress);
};

} // namespace Vexa

#pragma once
// A/B groups, decided once per install from the consent service's segment record and kept across launches under
// "ABTESTING_DATA"; the version seen last is kept under "ABAppVersion". A new install with a complete segment
// record joins the new main group; every other install, and every install after an update, is in the old groups.

#include "engine/serial/FieldListFwd.h"
#include "services/gdpr/ConsentData.h"

#include <memory>
#include <optional>
#include <string>

namespace Vexa {

/// Static A/B segments.
class ABTesting {
public:
    enum class ABMain { Old = 0, New = 1 };
    enum class ABGameAnalytics {
        Old = 0,
        ProgressionLinearPath = 1,
        ProgressionRandom = 2,
        ProgressionArenas = 3,
        LevelsV01 = 4,
        LevelsV03 = 5,
        LevelsV03Portrait = 6,
        MapOn = 7,
        MapOff = 8,
        NewUX = 9,
        InterstitialOn = 10,
        InterstitialOff = 11,
        UXJuicing = 12,
        v12_Base = 13,
        v12_RefillOffer = 14,
        v12_DynamicDifficulty = 15,
        v13 = 16,
        v14_PricesNormal = 17,
        v14_PricesAscending = 18
    };

    /// The stored groups.
    struct PersistentData {
        static constexpr const char* STORAGE_KEY = "ABTESTING_DATA";
        ABTesting::ABGameAnalytics ABGameAnalytics = ABTesting::ABGameAnalytics::Old;
        ABTesting::ABMain ABMain = ABTesting::ABMain::Old;

        static engine::FieldList<PersistentData> Fields();
        /// A record loaded over the defaults from the stored key when present.
        static PersistentData Loaded();
        void Save() const;
    };

    static constexpr const char* versionPPKey = "ABAppVersion";

    static inline bool isNewInstall = false;
    static inline bool isNewVersion = false;
    static inline std::string previousAppVersion;
    static inline std::unique_ptr<PersistentData> persistentData;
    static inline bool initialized = false;

    /// Decides or reads the groups; segments is the consent module's segment record, or none.
    static void Init(const std::optional<GDPR::ABTestingData>& segments);
    static ABGameAnalytics GetABGameAnalytics();
    static ABMain GetABMain();
    /// Both groups Old and saved; nothing before Init.
    static void Debug_Mark();
    /// Exists and none of the eight segments is -1.
    static bool IsValidABTestingData(const std::optional<GDPR::ABTestingData>& segments);
    /// Forgets the static state (tests).
    static void ResetForTesting();

private:
    static void CheckAppVersion();
    static void CheckABTestSegments(const std::optional<GDPR::ABTestingData>& segments);
};

} // namespace Vexa

#pragma once
// What the foundation needs of the level catalogue ("LevelSettingsData", owned by the track-geometry side):
// which level ids exist, their versions and the stars a best time earns. The geometry subsystem installs the
// real catalogue with EconomySettings::SetLevelCatalogue; until then a stand-in of 84 version-1 levels answers.

#include <optional>
#include <vector>

namespace Vexa {

/// Read-only view of the level catalogue.
class ILevelCatalogue {
public:
    virtual ~ILevelCatalogue() = default;
    /// Number of levels in the catalogue.
    virtual int GetLevelsCount() const = 0;
    /// True when the catalogue has the id.
    virtual bool HasLevel(int levelID) const = 0;
    /// The level's version; 0 when the catalogue lacks the id.
    virtual int GetLevelVersion(int levelID) const = 0;
    /// Stars (0..3) the catalogue gives for a best time in milliseconds; empty when it cannot tell.
    virtual std::optional<int> GetStarsCountForTime(int levelID, int bestTimeMs) const = 0;
    /// Every level id, ascending.
    virtual std::vector<int> GetLevelIDs() const = 0;
};

/// The stand-in catalogue: ids 1..count, all version 1, no star times.
class DefaultLevelCatalogue : public ILevelCatalogue {
public:
    explicit DefaultLevelCatalogue(int count = 84) : count(count) {}
    int GetLevelsCount() const override { return count; }
    bool HasLevel(int levelID) const override { return levelID >= 1 && levelID <= count; }
    int GetLevelVersion(int levelID) const override { return HasLevel(levelID) ? 1 : 0; }
    std::optional<int> GetStarsCountForTime(int, int) const override { return std::nullopt; }
    std::vector<int> GetLevelIDs() const override {
        std::vector<int> ids;
        for (int i = 1; i <= count; ++i) {
            ids.push_back(i);
        }
        return ids;
    }

private:
    int count;
};

} // namespace Vexa

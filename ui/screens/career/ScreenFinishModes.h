#pragma once
// The finish windows of the three side modes that pay from their own result rather than from coin pickups: the
// race level against recorded ghosts (the place, with its English ordinal suffix and a crown for first place), the
// timed banana hunt (the bananas taken) and the portal run (the portals reached, with either the per-portal row or,
// for a complete run, the chest row). Each is the level finish window with one count row above its reward, shown
// as "count = coins"; the owner (the mode's finish mediator) passes the count with the usual details. The default
// layout has no multiplier bar: these modes always double.

#include "ui/screens/career/ScreenFinish.h"

#include <string>

namespace Vexa {

/// The banana hunt's finish window.
class ScreenFinishBanana : public ScreenFinish {
public:
    static engine::FieldList<ScreenFinishBanana> Fields();

    engine::Text* bananaLabel = nullptr;
    engine::Image* bananaIcon = nullptr;

    ScreenFinishBanana() { buildWithMultiplier = false; }
    /// The window's show, then "=" and the run-finished title (when the localisation is loaded).
    void Show(bool instant) override;
    /// The finish details (level id -1 hides the level display), then the banana count.
    void SetDetails(int levelID, int coins, int multiplier, int bananas);
    using ScreenFinish::SetDetails;

protected:
    void BuildModeContent() override;
    void ForgetLayout() override;
};

/// The portal run's finish window.
class ScreenFinishPortals : public ScreenFinish {
public:
    static engine::FieldList<ScreenFinishPortals> Fields();
    /// Portals a complete run reaches: eight portals and the finish gate.
    static constexpr int COMPLETE_RUN_PORTALS = 9;

    engine::Text* portalsLabel = nullptr;
    engine::Image* portalsIcon = nullptr;
    engine::RectTransform* rewardPortals = nullptr;
    engine::RectTransform* rewardChest = nullptr;

    ScreenFinishPortals() { buildWithMultiplier = false; }
    void Show(bool instant) override;
    /// The finish details, the portal count, the per-portal row below 9 portals and the chest row at exactly 9.
    void SetDetails(int levelID, int coins, int multiplier, int portals);
    using ScreenFinish::SetDetails;

protected:
    void BuildModeContent() override;
    void ForgetLayout() override;
};

/// The race level's finish window.
class ScreenFinishRace : public ScreenFinish {
public:
    static engine::FieldList<ScreenFinishRace> Fields();

    engine::Text* raceLabel = nullptr;
    engine::Text* raceSufixLabel = nullptr;
    engine::Image* raceCrown = nullptr;

    ScreenFinishRace() { buildWithMultiplier = false; }
    /// The window's show, then "=" and the race-finished title (when the localisation is loaded).
    void Show(bool instant) override;
    /// The finish details, the place, its suffix and the crown for place 1 only.
    void SetDetails(int levelID, int coins, int multiplier, int racePlace);
    using ScreenFinish::SetDetails;
    /// "st", "nd", "rd" for places 1, 2 and 3; "th" for every other value (11 to 13, 0 and below included).
    static std::string GetSufix(int place);

protected:
    void BuildModeContent() override;
    void ForgetLayout() override;
};

} // namespace Vexa

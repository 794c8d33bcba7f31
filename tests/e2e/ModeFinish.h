#pragma once
// What the side modes' finish shows and pays, as the players' tests read it: the finish window each mode state
// opens, and the coins its pay table offers (before the claim's doubling) for the result the run reached.

#include "flow/finish/MediatorGameFinish.h"
#include "ui/UI.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenFinishModes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace e2e {

/// The finish window of the mode state named.
inline Vexa::ScreenFinish* FinishWindowOf(Vexa::UI& ui, const std::string& modeState) {
    if (modeState == "StateGameRL") {
        return ui.screenFinishRaceLevel;
    }
    if (modeState == "StateGameBanana") {
        return ui.screenFinishBananaLevel;
    }
    if (modeState == "StateGamePortals") {
        return ui.screenFinishPortalRunLevel;
    }
    if (modeState == "StateGameCL") {
        return ui.screenFinishChallengeLevel;
    }
    if (modeState == "StateGameSBL") {
        return ui.screenFinishSBL;
    }
    return ui.screenFinishNormal;
}

/// What the finish of the mode offers without the claim for the result it reached, in the coins the modes' pay
/// tables give.
inline int TablePay(const Vexa::MediatorGameFinish& finish) {
    // The race level by place: first 400, then 50 less for each place down to 50 at the eighth and beyond.
    static constexpr int RACE_BY_PLACE[] = {400, 350, 300, 250, 200, 150, 100, 50};
    constexpr int COINS_PER_BANANA = 10, COINS_PER_PORTAL = 100, COINS_PER_PICKUP = 10;
    constexpr int NOTHING_REACHED = 10, EVERY_PORTAL_AND_THE_GATE = 1000;
    switch (finish.kind) {
    case Vexa::FinishKind::RaceLevel: {
        EXPECT_GE(finish.raceFinishPlace, 1);
        const int place = std::clamp(finish.raceFinishPlace, 1, static_cast<int>(std::size(RACE_BY_PLACE)));
        return RACE_BY_PLACE[place - 1];
    }
    case Vexa::FinishKind::Banana:
        return finish.bananaCount <= 0 ? NOTHING_REACHED : finish.bananaCount * COINS_PER_BANANA;
    case Vexa::FinishKind::PortalRun:
        if (finish.portalsFinish == finish.portalsTotal + 1) {
            return EVERY_PORTAL_AND_THE_GATE;
        }
        return finish.portalsFinish >= 1 ? finish.portalsFinish * COINS_PER_PORTAL : NOTHING_REACHED;
    default: // a level of the career's kind: every coin picked up
        return finish.runCollectedCoins <= 0 ? NOTHING_REACHED : finish.runCollectedCoins * COINS_PER_PICKUP;
    }
}

} // namespace e2e

// The career run's falls, pause and rewarded results; the lives, the no-balls flow and the skip are its parts'.
#include "flow/StateGame.h"

#include "flow/menu/MenuRewarded.h"
#include "ui/HudButtons.h"
#include "ui/InGameSpheres.h"
#include "ui/UI.h"

namespace Vexa {

using Dromel::AdPlacement;

void StateGame::OnFall() {
    CountFall();
    careerLives.OnFall();
}

void StateGame::OnRewardedResult(const Dromel::AdViewInfo& info) {
    // Each rewarded request of the run: its placement, the flag set while its video runs, and its reward.
    struct Request {
        AdPlacement placement;
        bool* waiting;
        void (StateGame::*reward)();
    };
    const Request requests[] = {
        {AdPlacement::lvl_fail_RV, &waitingForRefillBalls, &StateGame::OnRewardedSuccess_RefillBalls},
        {AdPlacement::skip_RV, &waitingForLeapForward, &StateGame::OnRewardedSuccess_SkipForward},
        {AdPlacement::Bonus_Portal_Level, &bonusPortal.waitingForBonusPortalLevel,
         &StateGame::OnRewardedSuccess_BonusPortalLevel},
    };
    for (const Request& r : requests) {
        if (r.placement == currentAdPlacement &&
            MenuRewarded::CheckRewardedSuccess(info, currentAdPlacement, currentAdPlacement, *r.waiting)) {
            (this->*r.reward)();
            return;
        }
    }
}

void StateGame::OnPauseClosed() {
    if (UI* u = ui(); u != nullptr && u->buttonGameSpheres != nullptr) {
        u->buttonGameSpheres->Show(false);
    }
    SetVisibleLives(true);
    UpdateSpawnpointSpheresStates(true);
}

} // namespace Vexa

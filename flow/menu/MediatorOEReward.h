#pragma once
// The pop-up that pays the offline coins once per start or return of the app, with a rewarded x2 offer. With
// nothing due it removes itself at once (its continuation has run when Create returns). Only one lives at a
// time: a return from the background while one is open creates none (Create gives null), so a second window
// never opens over the first. Coins granted here are saved at once.

#include "core/MediatorManager.h"
#include "services/AdPlacement.h"
#include "services/AdViewInfo.h"

#include "engine/core/Event.h"

#include <functional>
#include <memory>

namespace Vexa {

class SharedData;

/// Runs the offline-earnings reward window.
class MediatorOEReward : public BaseMediator {
public:
    /// The mediator, or null when one is already open. With nothing due it has already removed itself and only
    /// the returned pointer keeps it alive, so read haveReward through that pointer.
    static std::shared_ptr<MediatorOEReward> Create(SharedData& shared, std::function<void()> OnFinish);

    SharedData* shared = nullptr;
    int rewardCoins = 0;
    Dromel::AdPlacement currentAdPlacement = Dromel::AdPlacement::None;
    bool waitingForOfflineEarningsDoubler = false;
    bool haveReward = false;
    std::function<void()> OnFinish;

    void Init(SharedData& shared);
    /// Claim double: an RV ticket, else the rewarded ad "Welcome_Back_RV".
    void OEReward_OnClaim();
    /// Take the coins as they are.
    void OEReward_OnContinue();
    void OnRewardedSuccess_OfflineEarningsDoubler();
    void OnRewardedAdResult(const Dromel::AdViewInfo& adViewInfo);
    void OnDestroyMediator() override;

private:
    void GrantAndFinish(int coins, bool rewardedAd);
    void Finish();
    engine::EventToken adToken;
    bool adBound = false;
    bool granted = false;
};

} // namespace Vexa

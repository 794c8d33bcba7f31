#pragma once
// The timed chest for one showing of its window: after the launch's chest timer has run out the chest is
// collected once for its coins, or double for a rewarded ad ("Treasure_Timer") or an RV ticket. Created by the
// menu's pop-up chain (with a window delay) and by the home screen's chest button; OnContinue runs when it is
// removed, 1 s after a collection or at once when closed.

#include "core/MediatorManager.h"
#include "services/AdPlacement.h"
#include "services/AdViewInfo.h"

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {
class RectTransform;
} // namespace engine

namespace Vexa {

class SharedData;

/// Runs the timed chest window.
class MediatorTimedChest : public BaseMediator {
public:
    /// Seconds of real time between a collection and the removal.
    static constexpr float CLOSE_DELAY = 1.0f;

    /// A new showing; one still listed is released first, so there is never more than one.
    static MediatorTimedChest* Create(SharedData& shared, std::function<void()> OnContinue, float windowDelay);
    /// Removes the showing still listed, if any, without running its OnContinue (the menu it continued is being
    /// left, or a new showing takes over); its window is hidden.
    static void Release(SharedData& shared);

    SharedData* shared = nullptr;
    std::function<void()> OnContinue;
    /// The chest's coins, fixed at creation.
    int coinsAmount = 0;
    Dromel::AdPlacement currentAdPlacement = Dromel::AdPlacement::None;
    bool waitingForClaim = false;

    void Init(SharedData& shared, std::function<void()> OnContinue, float windowDelay);
    void ScreenTimedChest_OnContinue();
    /// Double, for an RV ticket or a rewarded ad.
    void ScreenTimedChest_OnClaim();
    /// Single.
    void ScreenTimedChest_OnCollect();
    void OnRewardedSuccess_Claim();
    void OnRewardedAdResult(const Dromel::AdViewInfo& adViewInfo);
    void OnDestroyMediator() override;
    /// True once the coins were added.
    bool IsCollected() const { return collected; }

private:
    void Collected();
    engine::EventToken adToken;
    bool adBound = false;
    bool collected = false;
    engine::Tween closeCall;
    /// Where the big coin burst started before the collect pointed it at the chest's sack: given back when the
    /// chest goes, since the sack goes with the window's layout.
    engine::RectTransform* burstSourceBefore = nullptr;
    bool burstSourceTaken = false;
};

} // namespace Vexa

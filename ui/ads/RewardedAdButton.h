#pragma once
// A rewarded button's state: interactable exactly when its action can be taken now, with the RV-ticket badge
// shown while the player holds tickets. The owner of the action (a state or mediator) decides what a click does:
// spend a ticket through UI::ConsumeRVTicket, or show a rewarded ad of the placement (RewardedRequest); this
// component only follows the shared ticket flag and the ad wrapper's availability, once per frame after every
// per-frame hook. While the badge shows, the ad availability is not polled and the button stays interactable.

#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"
#include "services/AdPlacement.h"

namespace Vexa {

class RewardedAdTicket;
class UIButton;

/// Ticket badge and ad availability of a rewarded button.
class RewardedAdButton : public engine::Behaviour {
public:
    /// The player holds at least one RV ticket: the one flag every rewarded button reads (UI root names it too).
    static inline bool rewardedAdTicketAvailable = false;

    /// Placement whose rewarded availability drives the button.
    Dromel::AdPlacement adPlacement = Dromel::AdPlacement::None;
    /// The button on the same object, found when the component wakes.
    UIButton* button = nullptr;
    /// The first badge among the children, found when the component wakes; may be absent.
    RewardedAdTicket* ticket = nullptr;
    /// Always interactable and never a badge.
    bool forceAvailable = false;
    /// The badge is shown.
    bool isActiveTicket = false;
    /// Set while disabled: the next frame re-syncs the badge with the flag.
    bool refreshTicket = false;

    /// Sets the shared flag.
    static void SetRewardedAdTicketAvailable(bool state);
    /// Shows or hides the badge (none: only isActiveTicket = false); showing it makes the button interactable.
    void SetActiveTicket(bool state);
    /// Interactable when forced, else when the ad wrapper can show the placement; unchanged without a wrapper.
    void UpdateAdAvailability();
    /// Changes the button's interactable state only when it differs.
    void SetButtonActive(bool state);

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    static engine::FieldList<RewardedAdButton> Fields();
};

} // namespace Vexa

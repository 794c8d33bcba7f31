/*
 * Decides in each LateUpdate whether the button can be pressed, from the shared ticket flag first
 * and the ad availability second. SetRewardedAdTicketAvailable only stores the flag; each instance
 * picks it up in its own LateUpdate and compares it with isActiveTicket.
 */
#include "ui/ads/RewardedAdButton.h"

#include "engine/scene/GameObject.h"
#include "engine/serial/FieldList.h"
#include "services/AdController.h"
#include "ui/UIButton.h"
#include "ui/ads/RewardedAdTicket.h"

namespace Vexa {

void RewardedAdButton::SetRewardedAdTicketAvailable(bool state) {
    rewardedAdTicketAvailable = state;
}

void RewardedAdButton::Awake() {
    button = GetComponent<UIButton>();
    ticket = GetGameObject()->GetComponentInChildren<RewardedAdTicket>(true);
    SetActiveTicket(false);
}

// Makes the next unforced LateUpdate call SetActiveTicket even when the flag has not changed,
// which replays the pop-in if tickets are held.
void RewardedAdButton::OnDisable() {
    refreshTicket = true;
}

void RewardedAdButton::LateUpdate() {
    if (forceAvailable) {
        isActiveTicket = false;
        SetActiveTicket(false);
    } else if (refreshTicket) {
        refreshTicket = false;
        SetActiveTicket(rewardedAdTicketAvailable);
    } else if (isActiveTicket != rewardedAdTicketAvailable) {
        SetActiveTicket(rewardedAdTicketAvailable);
    }
    // Runs after the badge update, so the frame that drops the badge already polls the ad. Without
    // a badge object isActiveTicket stays false, so the ad is polled even while the flag is true.
    if (!isActiveTicket) {
        UpdateAdAvailability();
    }
}

void RewardedAdButton::SetActiveTicket(bool state) {
    if (ticket == nullptr) {
        isActiveTicket = false;
        return;
    }
    isActiveTicket = state;
    ticket->SetActive(state, 0.0f);
    if (state) {
        SetButtonActive(true);
    }
}

void RewardedAdButton::UpdateAdAvailability() {
    if (forceAvailable) {
        SetButtonActive(true);
        return;
    }
    Dromel::AdController* controller = Dromel::AdController::ExistingInstance();
    if (controller == nullptr) {
        return;
    }
    SetButtonActive(controller->CanShowRewarded(adPlacement));
}

void RewardedAdButton::SetButtonActive(bool state) {
    if (button != nullptr && button->interactable() != state) {
        button->SetInteractable(state);
    }
}

engine::FieldList<RewardedAdButton> RewardedAdButton::Fields() {
    return engine::FieldList<RewardedAdButton>("RewardedAdButton")
        .Add("adPlacement", &RewardedAdButton::adPlacement)
        .Add("forceAvailable", &RewardedAdButton::forceAvailable);
}

} // namespace Vexa

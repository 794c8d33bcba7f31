#pragma once
// The one-time pop-up that introduces offline earnings; its only button records the player's authorisation.
// Created by the menu's pop-up chain; runs OnFinish after it has removed itself.

#include "core/MediatorManager.h"

#include <functional>

namespace Vexa {

class SharedData;

/// Runs the offline-earnings consent window for one showing.
class MediatorOEConsent : public BaseMediator {
public:
    static MediatorOEConsent* Create(SharedData& shared, std::function<void()> OnFinish);

    SharedData* shared = nullptr;
    std::function<void()> OnFinish;

    void Init(SharedData& shared);
    /// The window's button: hide, authorise, remove, continue.
    void OnOEConsentContinue();
};

} // namespace Vexa

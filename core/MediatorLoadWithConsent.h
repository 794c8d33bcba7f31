#pragma once
// The loading-time mediator: sets the analytics controllers, starts the ad wrapper, the idle logger and the
// no-internet lock, and finishes 0.5 s of real time later with the app-activated and app-start events.

#include "core/MediatorManager.h"
#include "core/RealtimeCalls.h"

#include <functional>
#include <memory>

namespace Vexa {

class SharedData;

/// Starts the services that follow consent.
class MediatorLoadWithConsent : public BaseMediator {
public:
    /// Creates, registers and starts the mediator; onFinishAction runs when it finishes.
    static MediatorLoadWithConsent* Create(SharedData& shared, std::function<void()> onFinishAction);

    void OnDestroyMediator() override;

    SharedData* shared = nullptr;
    std::function<void()> OnFinishAction;

private:
    void Init(SharedData& shared, std::function<void()> onFinishAction);
    void Load();
    void Finish();
    RealtimeCallId finishCall = 0;
};

} // namespace Vexa

/*
 * Runs a short startup sequence: Create hands over to Init, which stores its inputs before Load
 * uses them, and a delayed call ends the sequence in Finish. Finish reports the start, releases
 * the mediator and only then runs the caller's callback.
 */
#include "core/MediatorLoadWithConsent.h"

#include "core/Economy.h"
#include "core/InternetConnection.h"
#include "core/SharedData.h"

namespace Vexa {

MediatorLoadWithConsent* MediatorLoadWithConsent::Create(SharedData& shared, std::function<void()> onFinishAction) {
    auto mediator = std::make_shared<MediatorLoadWithConsent>();
    mediator->Init(shared, std::move(onFinishAction));
    return mediator.get(); // the manager keeps it alive while it is listed
}

void MediatorLoadWithConsent::Init(SharedData& sharedData, std::function<void()> onFinishAction) {
    BaseMediator::Init(sharedData.mediatorManager.get());
    shared = &sharedData;
    OnFinishAction = std::move(onFinishAction);
    Load();
}

void MediatorLoadWithConsent::Load() {
    GameServices& services = GameServices::Get();
    auto analytics = services.createAnalytics();
    shared->SetAnalyticsController(analytics);
    services.side->StartAds(*shared);
    services.side->StartIdleLogger(*shared);
    NoNetManager::Init(*shared);
    finishCall = RealtimeCalls::DelayedCall(0.5f, [this]() { Finish(); });
}

void MediatorLoadWithConsent::Finish() {
    // The call has already fired, so its id is cleared and OnDestroyMediator has no pending call
    // to kill.
    finishCall = 0;
    shared->AppActivated();
    if (shared->analyticsController && shared->economy) {
        shared->analyticsController->StartedGame(shared->economy->GetLastUnlockedLevel());
    }
    auto onFinish = OnFinishAction; // the mediator is released by DestroyMediator
    DestroyMediator();
    if (onFinish) {
        onFinish();
    }
}

// The delayed lambda holds a raw this; killing it keeps Finish from running on a released
// mediator.
void MediatorLoadWithConsent::OnDestroyMediator() {
    RealtimeCalls::Kill(finishCall);
    finishCall = 0;
}

} // namespace Vexa

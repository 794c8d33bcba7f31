/*
 * Shows the offline-earnings consent window and waits for its button. The press detaches and hides
 * the window, asks the earnings controller for authorisation, removes the mediator and then runs
 * the caller's continuation.
 */
#include "flow/menu/MediatorOEConsent.h"

#include "core/SharedData.h"
#include "flow/OfflineEarningsController.h"
#include "ui/UI.h"
#include "ui/screens/menu/ScreenOEConsent.h"

namespace Vexa {

// The local shared_ptr ends with this call, so the returned raw pointer does not itself keep the
// mediator alive.
MediatorOEConsent* MediatorOEConsent::Create(SharedData& shared, std::function<void()> OnFinish) {
    auto mediator = std::make_shared<MediatorOEConsent>();
    mediator->OnFinish = std::move(OnFinish);
    mediator->Init(shared);
    return mediator.get();
}

void MediatorOEConsent::Init(SharedData& sharedData) {
    BaseMediator::Init(sharedData.mediatorManager.get());
    shared = &sharedData;
    if (UI* ui = UI::From(shared->UI); ui != nullptr && ui->screenOEConsent != nullptr) {
        ui->screenOEConsent->Show(false);
        ui->screenOEConsent->OnContinue = [this] { OnOEConsentContinue(); };
    }
}

void MediatorOEConsent::OnOEConsentContinue() {
    if (UI* ui = UI::From(shared->UI); ui != nullptr && ui->screenOEConsent != nullptr) {
        ui->screenOEConsent->OnContinue = nullptr;
        ui->screenOEConsent->Hide(false);
    }
    // Without a controller the request is skipped, and the menu flow still continues.
    if (OfflineEarningsController* controller = OfflineEarningsController::instance) {
        controller->RequestAutorization();
    }
    std::function<void()> finish = OnFinish; // the mediator may be gone after DestroyMediator
    DestroyMediator();
    if (finish) {
        finish();
    }
}

} // namespace Vexa

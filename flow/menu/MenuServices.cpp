/*
 * Wraps the installed side services in an object that adds the menu's two steps and forwards the
 * other calls. InstallMenuServices puts the wrapper into GameServices, so callers that go through
 * that pointer reach it without knowing.
 */
#include "flow/menu/MenuServices.h"

#include "core/Services.h"
#include "flow/GameCommon.h"
#include "flow/OfflineEarningsController.h"

#include <memory>

namespace Vexa {

namespace {

// The base class can be created on its own, so a virtual method added there without a forward here
// would quietly run the base version and bypass the wrapped services.
class MenuSideServices : public IGameSideServices {
public:
    explicit MenuSideServices(std::shared_ptr<IGameSideServices> inner) : inner(std::move(inner)) {}

    void LoadOfflineEarnings(SharedData& shared) override {
        if (OfflineEarningsController::instance == nullptr) {
            OfflineEarningsController::Create();
        }
        inner->LoadOfflineEarnings(shared);
    }
    // Replaces the wrapped rule: inner is not asked.
    std::string CheckPlayerName(const std::string& name) override { return GameCommon::CheckPlayerName(name); }

    void LoadSessionManager() override { inner->LoadSessionManager(); }
    void LoadGameRecording(SharedData& shared) override { inner->LoadGameRecording(shared); }
    void StartAds(SharedData& shared) override { inner->StartAds(shared); }
    void StartIdleLogger(SharedData& shared) override { inner->StartIdleLogger(shared); }
    void LoadLocalization() override { inner->LoadLocalization(); }
    void SetUpEnvironment(int environment) override { inner->SetUpEnvironment(environment); }
    void LoadDeveloperTools(SharedData& shared) override { inner->LoadDeveloperTools(shared); }
    void AddUserInventoryViewer(engine::GameObject& object, SharedData& shared) override {
        inner->AddUserInventoryViewer(object, shared);
    }
    std::string GetRandomName() override { return inner->GetRandomName(); }

    std::shared_ptr<IGameSideServices> inner;
};

} // namespace

void InstallMenuServices() {
    GameServices& services = GameServices::Get();
    std::shared_ptr<IGameSideServices> inner = services.side;
    // Takes an earlier wrapper off first, so repeated installs do not nest. The cast gives null
    // for an empty pointer, and services.side keeps the old wrapper alive while its inner pointer
    // is copied out.
    if (auto* wrapped = dynamic_cast<MenuSideServices*>(inner.get())) {
        inner = wrapped->inner;
    }
    // With nothing installed a plain IGameSideServices is wrapped, so the forwards have an object
    // to call.
    services.side = std::make_shared<MenuSideServices>(inner ? inner : std::make_shared<IGameSideServices>());
}

} // namespace Vexa

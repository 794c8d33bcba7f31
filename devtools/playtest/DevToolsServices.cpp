#include "devtools/playtest/DevToolsServices.h"

#include "core/Services.h"
#include "core/SharedData.h"
#include "devtools/playtest/DebugControls.h"
#include "devtools/playtest/DebugRespawner.h"
#include "engine/scene/GameObject.h"
#include "races/backend/MediatorUploadGameRecord.h"

#include <memory>

namespace Vexa {

namespace {

// Creates the developer tools and hands everything else to the services it wraps.
class DevToolsSideServices : public IGameSideServices {
public:
    explicit DevToolsSideServices(std::shared_ptr<IGameSideServices> inner) : inner(std::move(inner)) {}

    void LoadDeveloperTools(SharedData& shared) override {
        Vexa::LoadDeveloperTools(shared);
        inner->LoadDeveloperTools(shared);
    }
    void LoadSessionManager() override { inner->LoadSessionManager(); }
    void LoadOfflineEarnings(SharedData& shared) override { inner->LoadOfflineEarnings(shared); }
    void LoadGameRecording(SharedData& shared) override { inner->LoadGameRecording(shared); }
    void StartAds(SharedData& shared) override { inner->StartAds(shared); }
    void StartIdleLogger(SharedData& shared) override { inner->StartIdleLogger(shared); }
    void LoadLocalization() override { inner->LoadLocalization(); }
    void SetUpEnvironment(int environment) override { inner->SetUpEnvironment(environment); }
    void AddUserInventoryViewer(engine::GameObject& object, SharedData& shared) override {
        inner->AddUserInventoryViewer(object, shared);
    }
    std::string CheckPlayerName(const std::string& name) override { return inner->CheckPlayerName(name); }
    std::string GetRandomName() override { return inner->GetRandomName(); }

    std::shared_ptr<IGameSideServices> inner;
};

} // namespace

DebugControls* LoadDeveloperTools(SharedData& shared) {
    DebugRespawner* respawner = DebugRespawner::LoadOrCreate();
    if (respawner != nullptr) {
        respawner->SetSharedData(&shared);
        respawner->GetGameObject()->SetActive(false); // shown with the menu
    }
    // The desktop game is the device: the gesture is always needed.
    return DebugControls::Create(shared, respawner, true);
}

void InstallDevToolsServices() {
    MediatorUploadGameRecord::SetCheatingCheck([] { return DebugRespawner::cheatingUsed; });
    GameServices& services = GameServices::Get();
    std::shared_ptr<IGameSideServices> inner = services.side;
    if (auto* wrapped = dynamic_cast<DevToolsSideServices*>(inner.get())) {
        inner = wrapped->inner;
    }
    services.side = std::make_shared<DevToolsSideServices>(inner ? inner : std::make_shared<IGameSideServices>());
}

} // namespace Vexa

/*
 * Fills GameServices with adapters that forward the game's interface calls to the controllers of
 * this folder. Install makes one shared publisher SDK adapter, a factory for analytics adapters,
 * and a wrapper around the side services already present. For the session, ads and idle logger
 * steps the wrapper does its own part first and then calls the inner services; the other calls
 * pass straight through. Side services must therefore be set before Install to be wrapped.
 */
#include "services/ServicesSetup.h"

#include "core/Services.h"
#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"
#include "sdk/Dispatcher.h"
#include "services/AdController.h"
#include "services/AnalyticsController.h"
#include "services/DeepLinkingHandler.h"
#include "services/GameAnalyticsController.h"
#include "services/HadrelController.h"
#include "services/IdleLoggerManager.h"
#include "services/SessionManager.h"

namespace Vexa {

namespace {

class HadrelService : public IHadrelController {
public:
    bool IsInitialized() const override { return HadrelController::initialized; }
    void Init(std::function<void()> onReady) override { controller.Init(std::move(onReady)); }
    bool IsRVTickets() const override { return HadrelController::IsRVTickets(); }

private:
    // Held by value, so the controller and its SDK subscriptions live exactly as long as this
    // adapter.
    HadrelController controller;
};

class AnalyticsService : public IAnalytics {
public:
    AnalyticsService() {
        AnalyticsController::Instance();
        GameAnalyticsController::Instance();
    }
    void StartedGame(int lastUnlockedLevel) override {
        AnalyticsController::Instance()->StartedGame(lastUnlockedLevel);
    }
    void LogAppActivated(bool online) override { GameAnalyticsController::Instance()->LogAppActivated(online); }
    void SetupRacesVersion(int lastUnlockedLevel, int totalRacesPlayed) override {
        GameAnalyticsController::Instance()->SetupRacesVersion(lastUnlockedLevel, totalRacesPlayed);
    }
};

// Starts this folder's services and hands everything else to the services it wraps.
class SideServices : public IGameSideServices {
public:
    explicit SideServices(std::shared_ptr<IGameSideServices> inner) : inner(std::move(inner)) {}

    void LoadSessionManager() override {
        // A repeated loading step keeps the existing tracker and link handler. The tracker is
        // created before the inner call, so the inner services can already use it.
        if (!Dromel::SessionManager::Instance()) {
            Dromel::SessionManager::Create();
        }
        if (!DeepLinkingHandler::instance()) {
            engine::GameObject::Create("DeepLinkingHandler")->AddComponent<DeepLinkingHandler>();
        }
        inner->LoadSessionManager();
    }
    void StartAds(SharedData& shared) override {
        Dromel::AdController::Instance()->Init();
        inner->StartAds(shared);
    }
    void StartIdleLogger(SharedData& shared) override {
        // Hands over the data but does not arm the logger; it reports nothing until it is
        // activated.
        IdleLoggerManager::SetSharedData(shared);
        inner->StartIdleLogger(shared);
    }
    void LoadOfflineEarnings(SharedData& shared) override { inner->LoadOfflineEarnings(shared); }
    void LoadGameRecording(SharedData& shared) override { inner->LoadGameRecording(shared); }
    void LoadLocalization() override { inner->LoadLocalization(); }
    void SetUpEnvironment(int environment) override { inner->SetUpEnvironment(environment); }
    void LoadDeveloperTools(SharedData& shared) override { inner->LoadDeveloperTools(shared); }
    std::string CheckPlayerName(const std::string& name) override { return inner->CheckPlayerName(name); }
    std::string GetRandomName() override { return inner->GetRandomName(); }

    std::shared_ptr<IGameSideServices> inner;
};

} // namespace

void ServicesSetup::Install() {
    GameServices& services = GameServices::Get();
    auto hadrel = std::make_shared<HadrelService>();
    // The lambda shares ownership of the adapter, so each call returns the same one. On a second
    // Install the new controller is already built when this assignment releases the old lambda.
    services.hadrelInstance = [hadrel] { return hadrel; };
    services.createAnalytics = [] { return std::make_shared<AnalyticsService>(); };
    std::shared_ptr<IGameSideServices> inner = services.side;
    // Takes the inner services out of an earlier wrapper; otherwise a second Install would nest
    // wrappers, and one StartAds call would run the ad controller's Init twice.
    if (auto* wrapped = dynamic_cast<SideServices*>(inner.get())) {
        inner = wrapped->inner;
    }
    // The wrapper calls inner without a null check, so a plain IGameSideServices fills in when
    // none was set.
    services.side = std::make_shared<SideServices>(inner ? inner : std::make_shared<IGameSideServices>());
}

void ServicesSetup::RegisterFrameSystem(engine::Application& application) {
    // Static because AddSystem receives its address, which must stay valid after this function
    // returns.
    static sdk::SdkSystem system;
    application.AddSystem(&system);
}

} // namespace Vexa

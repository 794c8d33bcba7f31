/*
 * Puts a wrapper around the side services already installed: it adds the run recorder and ghost
 * player to the recording step, supplies the random names itself and forwards the remaining calls
 * to the wrapped object. The installer also hooks in the progression check and the lookup of the
 * signed-in name.
 */
#include "races/racing/RacesServices.h"

#include "ball/Gameplay.h"
#include "core/Services.h"
#include "core/SharedData.h"
#include "flow/GameCommon.h"
#include "races/backend/BackendProgressManager.h"
#include "races/records/NameGenerator.h"
#include "races/racing/SocialManager.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecorder.h"

#include <memory>
#include <optional>

namespace Vexa {

namespace {

class RacesSideServices : public IGameSideServices {
public:
    explicit RacesSideServices(std::shared_ptr<IGameSideServices> inner) : inner(std::move(inner)) {}

    void LoadGameRecording(SharedData& shared) override {
        // The qualified name picks the free function; unqualified, the call would find this member
        // and recurse without end.
        Vexa::LoadGameRecording(shared);
        inner->LoadGameRecording(shared);
    }
    std::string GetRandomName() override { return Dromel::NameGenerator::GetRandomName(); }

    void LoadSessionManager() override { inner->LoadSessionManager(); }
    void LoadOfflineEarnings(SharedData& shared) override { inner->LoadOfflineEarnings(shared); }
    void StartAds(SharedData& shared) override { inner->StartAds(shared); }
    void StartIdleLogger(SharedData& shared) override { inner->StartIdleLogger(shared); }
    void LoadLocalization() override { inner->LoadLocalization(); }
    void SetUpEnvironment(int environment) override { inner->SetUpEnvironment(environment); }
    void LoadDeveloperTools(SharedData& shared) override { inner->LoadDeveloperTools(shared); }
    void AddUserInventoryViewer(engine::GameObject& object, SharedData& shared) override {
        inner->AddUserInventoryViewer(object, shared);
    }
    std::string CheckPlayerName(const std::string& name) override { return inner->CheckPlayerName(name); }

    std::shared_ptr<IGameSideServices> inner;
};

} // namespace

void LoadGameRecording(SharedData& shared) {
    GameRecorder* recorder = GameRecorder::Init();
    GameRecordPlayer* player = GameRecordPlayer::Init();
    // Without a gameplay the recorder and player are still stored in the shared context, but get
    // no target here.
    if (Gameplay* gameplay = Gameplay::Instance()) {
        VexaTarget* target = gameplay->GetVexaTarget();
        recorder->SetVexaTarget(target);
        player->SetVexaTarget(target);
    }
    shared.SetGameRecorder(recorder);
    shared.SetGameRecordPlayer(player);
}

void InstallRacesServices() {
    GameServices& services = GameServices::Get();
    std::shared_ptr<IGameSideServices> inner = services.side;
    // Takes the earlier wrapper off before wrapping again; otherwise each further installation
    // would add a layer and repeat the recording step. With nothing installed, a plain
    // IGameSideServices is wrapped, so inner is never null.
    if (auto* wrapped = dynamic_cast<RacesSideServices*>(inner.get())) {
        inner = wrapped->inner;
    }
    services.side = std::make_shared<RacesSideServices>(inner ? inner : std::make_shared<IGameSideServices>());
    // Before the loading's first step checks the stored player data, so the upload queue is checked with it.
    BackendProgressManager::InstallProgressionCheck();
    GameCommon::signedInUserName = []() -> std::optional<std::string> {
        std::string name = SocialManager::GetUserName();
        // An empty name becomes no value, so the name rules see no signed-in user instead of a
        // user with a blank name.
        if (name.empty()) {
            return std::nullopt;
        }
        return name;
    };
}

} // namespace Vexa

/*
 * Carries a race replay through a chain of steps, each started by the end of the one before. Init
 * hooks the panel's two callbacks; a load request goes to the backend, its answer swaps the level,
 * and the level's loaded event makes the ghost and starts play. loadedBackendRace and
 * loadedGameRecord carry the race from the answer to that event. Callbacks that may fire late hold
 * a weak pointer to the mediator and do nothing for it once it is gone.
 */
#include "devtools/playtest/MediatorPlayARace.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/VexaTarget.h"
#include "core/SharedData.h"
#include "core/utils/GameTimer.h"
#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/DebugRespawner.h"
#include "devtools/playtest/PlayRecordPanel.h"
#include "devtools/playtest/PlayTestController.h"
#include "devtools/playtest/StateDebugGame.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "level/Level.h"
#include "level/ResourceHandler.h"
#include "races/backend/Backend.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordPlayer.h"

namespace Vexa {

MediatorPlayARace::MediatorPlayARace() = default;
MediatorPlayARace::~MediatorPlayARace() = default;

// Init calls weak_from_this() for the panel's callbacks, which needs a shared_ptr that already
// owns the object. So the mediator is made first and initialised second; Init called from the
// constructor would give both callbacks an empty link.
std::shared_ptr<MediatorPlayARace> MediatorPlayARace::Create(SharedData& shared, PlayTestController* testUI,
                                                             DebugController& debugController,
                                                             StateDebugGame& stateDebugGame) {
    auto mediator = std::make_shared<MediatorPlayARace>();
    mediator->Init(shared, testUI, debugController, stateDebugGame);
    return mediator;
}

void MediatorPlayARace::Init(SharedData& sharedData, PlayTestController* panel, DebugController& controller,
                             StateDebugGame& state) {
    BaseMediator::Init(sharedData.mediatorManager.get());
    shared = &sharedData;
    testUI = panel;
    debugController = &controller;
    stateDebugGame = &state;
    // A null panel, or one without the row, is accepted: no callbacks are set and the rest of Init
    // still runs.
    if (PlayRecordPanel* row = panel != nullptr ? panel->playRecordPanel.Get() : nullptr) {
        // The mediator outlives neither the manager nor the panel; a weak link keeps a late click harmless.
        std::weak_ptr<BaseMediator> self = weak_from_this();
        row->OnLoadGameRecord = [self](std::int64_t id) {
            if (auto m = std::static_pointer_cast<MediatorPlayARace>(self.lock())) {
                m->PlaytestUI_PlayRecordLoad(id);
            }
        };
        row->OnPlayGameRecord = [self] {
            if (auto m = std::static_pointer_cast<MediatorPlayARace>(self.lock())) {
                m->PlaytestUI_PlayRecordPlay();
            }
        };
    }
    if (DebugRespawner* respawner = DebugRespawner::LoadOrCreate()) {
        respawner->GetGameObject()->SetActive(false);
    }
}

void MediatorPlayARace::OnDestroyMediator() {
    if (PlayRecordPanel* row = testUI ? testUI->playRecordPanel.Get() : nullptr) {
        row->OnPlayGameRecord = nullptr;
        row->OnLoadGameRecord = nullptr;
    }
}

void MediatorPlayARace::PlaytestUI_PlayRecordLoad(std::int64_t raceID) {
    Backend* backend = shared != nullptr ? shared->backend.Get() : nullptr;
    if (backend == nullptr) {
        engine::Log::Warning("[MediatorPlayARace] No backend client; race ", raceID, " cannot be fetched");
        return;
    }
    std::weak_ptr<BaseMediator> self = weak_from_this();
    backend->GetRace(raceID, shared_from_this(), [self](const std::optional<ResponseContentGetRaceData>& data) {
        if (auto m = std::static_pointer_cast<MediatorPlayARace>(self.lock())) {
            m->PlaytestUI_OnGetRaceResponse(data);
        }
    });
}

void MediatorPlayARace::PlaytestUI_OnGetRaceResponse(const std::optional<ResponseContentGetRaceData>& data) {
    engine::Log::Info("PlaytestUI_OnGetRaceResponse: received race ", data ? "Vexa.ResponseContentRaceData" : "");
    if (!data) {
        return;
    }
    // The checks come before anything is replaced, so an empty answer or an unreadable record
    // leaves the current level, race and ghost as they were.
    auto record = std::make_shared<GameRecord>(data->Race.RaceData);
    if (!record->isValid()) {
        engine::Log::Warning("[MediatorPlayARace] The race's run record does not read; nothing replayed");
        return;
    }
    loadedBackendRace = data->Race;
    loadedGameRecord = record;
    // The state's level pointer is cleared together with the old level. If LoadLevel then returns
    // null, the state is left with no level instead of a destroyed one.
    if (Level* old = stateDebugGame->CurrentLevel()) {
        stateDebugGame->UnloadMLAgents();
        old->Destroy();
        stateDebugGame->ReplaceLevel(nullptr);
    }
    Level* level = ResourceHandler::LoadLevel(loadedBackendRace->Track, loadedBackendRace->TrackVersion, "");
    if (level == nullptr) {
        return;
    }
    stateDebugGame->ReplaceLevel(level);
    SetupLevelForMission(*level, loadedBackendRace->RaceType);
    // The handler removes itself, but its token exists only once Add has returned. The lambda
    // therefore captures a shared token that is still empty, and the assignment fills it before
    // the handler needs it. A token captured by value would stay empty.
    auto token = std::make_shared<engine::EventToken>();
    std::weak_ptr<BaseMediator> self = weak_from_this();
    engine::Ref<Level> ref(level);
    *token = level->OnLoaded.Add([self, ref, token] {
        if (ref) {
            ref->OnLoaded.Remove(*token);
        }
        if (auto m = std::static_pointer_cast<MediatorPlayARace>(self.lock())) {
            m->RecordingLevel_OnLoaded();
        }
    });
    // Init comes after the subscription and the mission setup, so a level that finishes loading
    // inside this call is still heard and already has its collectables chosen.
    level->Init(engine::Vector3::Zero(), engine::Quaternion::Identity(), true);
}

void MediatorPlayARace::SetupLevelForMission(Level& level, MissionTypes missionType) {
    if (missionType == MissionTypes::CollectCoins_old) {
        level.PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    } else if (missionType == MissionTypes::CollectKey_old) {
        level.PrepareActiveCollectableKey(0, 0);
    }
}

void MediatorPlayARace::RecordingLevel_OnLoaded() {
    // This runs later than the answer that asked for the level, so everything it needs is looked
    // up and tested again; with one piece missing, nothing starts.
    Level* level = stateDebugGame->CurrentLevel();
    GameRecordPlayer* ghosts = shared->gameRecordPlayer.Get();
    if (level == nullptr || ghosts == nullptr || !loadedBackendRace || !loadedGameRecord) {
        return;
    }
    stateDebugGame->ClearRun();
    ghosts->SetFinishPoint(level->GetPointFinish(engine::Space::World));
    ghosts->UnloadGameRecords();
    ghost = ghosts->LoadGameRecord(loadedGameRecord, loadedBackendRace->RaceStatus == BackendRaceStatus::Finished,
                                   loadedGameRecord->sphereModel, true, loadedBackendRace->UserName, false);
    if (ghost) {
        ghost->playerName = loadedBackendRace->UserName; // the label shows it; the target carries it for the HUD
    }
    // Without a ghost the camera is left as it was, but play still starts below, so the level and
    // the timer run.
    if (Gameplay* g = debugController->gameplay.Get(); g != nullptr && ghost) {
        g->ActivateCamera(true);
        g->EnableCamera(true, ghost.Get());
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::game));
    }
    PlaytestUI_PlayRecordPlay();
}

// Serves both the PLAY button and the automatic start after loading. The player, the level and the
// timer are tested separately, so a press before any race is loaded still restarts whichever of
// them exist.
void MediatorPlayARace::PlaytestUI_PlayRecordPlay() {
    if (GameRecordPlayer* ghosts = shared->gameRecordPlayer.Get()) {
        ghosts->StartPlaying();
    }
    if (Level* level = stateDebugGame->CurrentLevel()) {
        level->ResetLevel();
        level->StartLevel();
    }
    if (PlayTestController* panel = testUI.Get(); panel != nullptr && panel->runTimer) {
        panel->runTimer->ResetTimer();
        panel->runTimer->StartTimer(nullptr);
    }
}

} // namespace Vexa

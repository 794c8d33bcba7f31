#pragma once
// Race replay by id, the flow behind the play-test panel's race-replay row: a race number typed into its field is
// fetched from the backend, the race's level is loaded with its mission's collectables, and the race's run record
// plays back as a physical ghost that the camera follows. Play starts the ghost, the level and the panel's run
// timer again from the start. The play-test game state makes it when it is entered with that row shown.

#include "core/MediatorManager.h"
#include "core/MissionTypes.h"
#include "engine/scene/Ref.h"
#include "races/backend/BackendOperations.h"
#include "races/records/BackendRace.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Vexa {

class DebugController;
class GameRecord;
class Level;
class PlayTestController;
class SharedData;
class StateDebugGame;
class VexaTarget;

class MediatorPlayARace : public BaseMediator {
public:
    MediatorPlayARace();
    ~MediatorPlayARace() override;
    static std::shared_ptr<MediatorPlayARace> Create(SharedData& shared, PlayTestController* testUI,
                                                     DebugController& debugController, StateDebugGame& stateDebugGame);
    void Init(SharedData& shared, PlayTestController* testUI, DebugController& debugController,
              StateDebugGame& stateDebugGame);

    SharedData* shared = nullptr;
    engine::Ref<PlayTestController> testUI;
    DebugController* debugController = nullptr;
    StateDebugGame* stateDebugGame = nullptr;
    std::optional<BackendRace> loadedBackendRace;
    std::shared_ptr<GameRecord> loadedGameRecord;
    /// The ghost of the race being replayed.
    engine::Ref<VexaTarget> ghost;

    /// Asks the backend for the race; the answer arrives later on the main thread.
    void PlaytestUI_PlayRecordLoad(std::int64_t raceID);
    void PlaytestUI_OnGetRaceResponse(const std::optional<ResponseContentGetRaceData>& data);
    void RecordingLevel_OnLoaded();
    /// Starts (or restarts) the ghost, the level and the run timer.
    void PlaytestUI_PlayRecordPlay();
    /// Coins of group 0 for a coin race, the key for a key race; nothing for any other mission.
    static void SetupLevelForMission(Level& level, MissionTypes missionType);

    void OnDestroyMediator() override;
    std::string GetName() const override { return "MediatorPlayARace"; }
};

} // namespace Vexa

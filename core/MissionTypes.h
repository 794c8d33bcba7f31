#pragma once
// The objective kinds of a session and the objective the economy keeps for it. Stable codes: the layout-1
// player record stores them as integers.

#include <any>
#include <cstdint>

namespace Vexa {

/// Objective kinds; the "_old" ones are read only from layout-1 records.
enum class MissionTypes : int32_t {
    watchRace = -3,
    watchRecording = -2,
    unknown = -1,
    NoMission = 0,
    FinishLevel_old = 1,
    CollectKey_old = 2,
    CollectCoins_old = 3,
    CollectEnergy_old = 4,
    PVP_old = 5,
    PVPChallenge_old = 6,
    Finish = 7,
    Record = 8,
    Star = 9,
    PVPChallenge = 10,
};

/// The objective handed to Economy::StartSession; the economy only stores and returns it.
class GameObjective {
public:
    GameObjective() = default;
    GameObjective(MissionTypes missionType, std::any data = {}) : missionType(missionType), data(std::move(data)) {}
    MissionTypes missionType = MissionTypes::NoMission;
    std::any data; ///< Whatever the mode attaches (a recording, a race id ...).
};

} // namespace Vexa

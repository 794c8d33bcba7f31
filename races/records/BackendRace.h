#pragma once
// The race record exchanged with the backend in both directions, and the upload item that pairs a race with the
// player record. Member names are the wire keys; enumerations travel as their numbers.

#include "core/MissionTypes.h"
#include "core/VexaSphere.h"
#include "engine/serial/FieldList.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vexa {

/// How a run ended; stored codes.
enum class BackendRaceStatus : std::int32_t { Finished = 0, Quit = 1, AppQuit = 2, FinishedFail = 3 };

/// One run as the backend keeps it.
struct BackendRace {
    /// The race's number on the backend; written as null when unknown.
    std::optional<std::int64_t> Id;
    /// The player's name; shown as the ghost's name on replay.
    std::string UserName;
    /// Level id.
    std::int32_t Track = 0;
    /// Level version; with Track it selects the level template.
    std::int32_t TrackVersion = 0;
    /// The run's mission.
    MissionTypes RaceType = MissionTypes::NoMission;
    /// Ball tier, 1-based.
    std::uint8_t SphereTier = 0;
    VexaSphereModels SphereModel = VexaSphereModels::none;
    /// Ball top speed, metres per second.
    float SphereSpeed = 0.0f;
    /// Ball handling, dimensionless.
    float SphereHandling = 0.0f;
    /// Ball energy value, dimensionless.
    float SphereEnergyCore = 0.0f;
    /// Run time, milliseconds.
    std::int32_t Time = 0;
    /// Respawns in the run.
    std::int32_t Respawns = 0;
    BackendRaceStatus RaceStatus = BackendRaceStatus::Finished;
    /// The run record in its text form.
    std::string RaceData;

    static engine::FieldList<BackendRace> Fields() {
        return engine::FieldList<BackendRace>("BackendRace")
            .Add("Id", &BackendRace::Id)
            .Add("UserName", &BackendRace::UserName)
            .Add("Track", &BackendRace::Track)
            .Add("TrackVersion", &BackendRace::TrackVersion)
            .Add("RaceType", &BackendRace::RaceType)
            .Add("SphereTier", &BackendRace::SphereTier)
            .Add("SphereModel", &BackendRace::SphereModel)
            .Add("SphereSpeed", &BackendRace::SphereSpeed)
            .Add("SphereHandling", &BackendRace::SphereHandling)
            .Add("SphereEnergyCore", &BackendRace::SphereEnergyCore)
            .Add("Time", &BackendRace::Time)
            .Add("Respawns", &BackendRace::Respawns)
            .Add("RaceStatus", &BackendRace::RaceStatus)
            .Add("RaceData", &BackendRace::RaceData);
    }
};

/// A finished run waiting to reach the backend: the race and the player record in its stored (tagged) form.
struct BackendProgress {
    BackendRace race;
    std::string userInventory;

    static engine::FieldList<BackendProgress> Fields() {
        return engine::FieldList<BackendProgress>("BackendProgress")
            .Add("race", &BackendProgress::race)
            .Add("userInventory", &BackendProgress::userInventory);
    }
};

} // namespace Vexa

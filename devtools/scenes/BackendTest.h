#pragma once
// The backend test scene's controller: every backend operation tried by hand against the scene's backend client.
// A developer edits the identity the client sends and the race, player record, race number, level and
// leaderboard values (in the scene's operation windows, BackendTestWindows), fires an operation and reads each
// answer's data as indented JSON in the operation log, beside the address and request text that were sent.
// Without a client in the scene the controller stays inert and draws nothing.

#include "core/MissionTypes.h"
#include "core/VexaSphere.h"
#include "devtools/scenes/DevGuiPanel.h"
#include "engine/scene/Ref.h"
#include "races/backend/BackendOperations.h"
#include "races/records/BackendRace.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vexa {

class Backend;
class BackendCredentials;

/// The backend test controller; the scene's one instance is reached through Instance().
class BackendTest : public DevGuiBehaviour {
public:
    /// Set when a controller has started; the operation windows do nothing while it is false.
    static inline bool isPresent = false;
    /// The texts of the operation log.
    static inline std::string operationUrl;
    static inline std::string operationRequest;
    static inline std::string operationResponse;

    /// The scene's controller, or null.
    static BackendTest* Instance();

    /// The scene's client, found at start.
    engine::Ref<Backend> backend;
    /// The client's identity; null while the controller is inert.
    BackendCredentials* backendCredentials = nullptr;
    bool showGUI = true;
    bool showGUILog = true;

    // Copies of the identity, refreshed every frame.
    std::string GUID;
    std::string GameCenterID;
    std::string InstallID;
    std::string PlayerName;
    std::string AppVersion;
    std::int32_t Segment = 0;
    std::string RemoteInstallID;
    bool IsUserConflict = false;

    /// Edited in the local-user window; shown only.
    std::string simulatedGameCenterID;
    // The identity SetCustomCredentials applies; copies of the client's at start.
    std::string customGUID;
    std::string customInstallID;
    std::string customPlayerName;
    std::int32_t customSegment = 0;
    std::string customAppVersion;

    /// Player record text of save-inventory and save-progress.
    std::string inventory = "this isthe inventory";
    /// Race number of get-race.
    std::int64_t RaceID = 1;
    /// Level id and version of the race and of the level queries.
    std::int32_t Track = 1;
    std::int32_t TrackVersion = 1;
    MissionTypes RaceType = MissionTypes::NoMission;
    std::uint8_t SphereTier = 1;
    VexaSphereModels SphereModel = VexaSphereModels::none;
    /// Ball top speed, metres per second.
    float SphereSpeed = 7.5f;
    /// Ball handling, dimensionless.
    float SphereHandling = 10.1f;
    /// Ball energy value, dimensionless.
    float SphereEnergyCore = 5.5f;
    /// Run time, milliseconds.
    std::int32_t Time = 10000;
    std::int32_t Respawns = 0;
    BackendRaceStatus RaceStatus = BackendRaceStatus::Finished;
    /// Run record text.
    std::string RaceData = "this is the recording";
    /// Leaderboard request value.
    std::int32_t PositionAsPercent = -1;
    LoginConflictType conflictType = LoginConflictType::None;
    bool conflictKeepDevice = true;

    // The operations: each empties the response log, notes the address and request text, then calls the client.
    void SaveInventory();
    void SaveRace();
    void GetLeaderboard();
    void GetTime();
    void CheckConflict();
    void SolveConflict();
    void SaveProgress();
    void GetRace();
    void GetFastestRace();

    /// A race of the race fields; user name and id unset.
    BackendRace GetInputRace() const;
    /// Applies and saves the custom identity; an empty custom install id is replaced by a fresh one first.
    void SetCustomCredentials();

    // Answer handlers: a heading and the data as indented JSON, or the text for no data.
    void OnSaveRaceResponse(const std::optional<ResponseContentSaveRaceData>& data);
    void OnGetRaceResponse(const std::optional<ResponseContentGetRaceData>& data);
    void OnGetFastestRaceResponse(const std::optional<ResponseContentGetFastestRaceData>& data);
    void OnGetLeaderboardResponse(const std::optional<ResponseContentGetLeaderboardData>& data);
    void OnGetTimeResponse(const std::optional<ResponseContentGetTimeData>& data);
    void OnCheckConflictResponse(const std::optional<ResponseContentCheckConflictData>& data);
    void OnSaveProgressResponse(const std::optional<ResponseContentSaveProgressData>& data);

    void Start() override;
    void Update() override;
    void OnGUI(DevGuiPanel& panel) override;
    void OnDestroy() override;

private:
    /// Copies the client's identity into the copy fields.
    void RefreshCopies();
    /// Empties the response and notes the address and request text the operation will send.
    void BeginOperation(const BackendOperation& sent);
    void Append(const char* heading, const std::optional<std::string>& json, const char* noData);
};

/// The field rule of the numeric inputs: the whole text (spaces around it allowed) as a number of the field's
/// type; on success the field takes it and true is returned, otherwise the field keeps its value.
bool ParseNumberField(const std::string& text, std::int32_t& field);
bool ParseNumberField(const std::string& text, std::int64_t& field);
bool ParseNumberField(const std::string& text, float& field);

} // namespace Vexa

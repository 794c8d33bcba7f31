#pragma once
// The web backend client, a component on the scene object "Backend" that only the developer tools create. It
// runs at most one operation in its normal slot and one in its progress slot (save progress only); starting
// another in a slot abandons the running one, whose callbacks then never run. Every answer that reaches the
// finish handler keeps the identity up to date (user id and remote install id, then saved) and the login
// conflict flag; typed results reach callbacks bound to an engine object, and are dropped once it is gone.
// Requests go out through the engine's HTTP client and are polled from the frame loop: no threads.

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "races/backend/BackendCredentials.h"
#include "races/backend/BackendOperations.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace Vexa {

/// The backend client component.
class Backend : public engine::Behaviour {
public:
    template <class Data> using OnResponse = std::function<void(const std::optional<Data>&)>;

    /// Raised when an answer reports a login conflict while none was known.
    engine::Event<> OnUserConflictJustFound;
    /// The conflict state of the last answer that reached the finish handler without an Error status.
    bool haveUserConflict = false;
    /// The device's identity; made when the component is created.
    std::unique_ptr<BackendCredentials> backendCredentials;
    /// Shown while an operation runs; may be absent.
    engine::Ref<engine::GameObject> loadingIndicator;
    /// The routine of the normal slot, or none.
    engine::RoutineHandle currentOperation;
    /// The routine of the progress slot, or none.
    engine::RoutineHandle currentProgressOperation;

    void Awake() override { Init(); }
    /// Creates the credentials, which load themselves from the preferences.
    void Init();

    bool HaveUserConflict() const { return haveUserConflict; }
    /// True while an operation runs in the normal slot (the progress slot is not counted).
    bool IsBusy() const { return static_cast<bool>(currentOperation); }
    /// True while an operation runs in the progress slot.
    bool IsProgressBusy() const { return static_cast<bool>(currentProgressOperation); }

    void SetAppVersion(const std::string& appVersion);
    void SetSegment(int segment);
    void SetPlayerName(const std::string& playerName);
    /// Sets the user id and saves the credentials.
    void SetGUID(const std::string& guid);
    /// Sets both install ids, without saving.
    void Debug_SetInstallID(const std::string& installID);
    void SetLoadingIndicator(engine::GameObject* indicator);
    /// A fresh identity snapshot.
    BackendLoginData GetLoginData() const;
    BackendCredentials* DebugGetCredentials() { return backendCredentials.get(); }

    /// Runs the operation in the normal slot, abandoning the one running there.
    void StartOperation(std::unique_ptr<BackendOperation> operation);
    void StopCurrentOperation();
    /// Runs the operation in the progress slot, abandoning the one running there.
    void StartProgressOperation(std::unique_ptr<BackendOperation> operation);
    void StopCurrentProgressOperation();
    /// Finish handler of the normal slot.
    void OnOperationFinish(const std::optional<BackendLoginData>& receivedUserData, LoginStatus loginStatus);
    /// Finish handler of the progress slot.
    void OnProgressOperationFinish(const std::optional<BackendLoginData>& receivedUserData, LoginStatus loginStatus);
    /// Applies an answer's identity and login status.
    void HandleReceivedLoginData(const std::optional<BackendLoginData>& receivedUserData, LoginStatus loginStatus);
    void ShowLoadingIndicator(bool state);

    // The operations. Typed callbacks need an owner (a scene object, component or mediator): without one they
    // throw std::logic_error and nothing is sent. The callback gets none for an empty answer or one without data.
    void GetTime(BackendCallbackOwner owner, OnResponse<ResponseContentGetTimeData> onResponse);
    void SaveInventory(const std::string& inventory);
    /// Runs in the progress slot.
    void SaveProgress(const BackendProgress& progress, BackendCallbackOwner owner,
                      OnResponse<ResponseContentSaveProgressData> onResponse);
    void CheckConflict(BackendCallbackOwner owner, OnResponse<ResponseContentCheckConflictData> onResponse);
    void SolveConflict(LoginConflictType conflictType, bool keepDevice);
    void GetRace(std::int64_t raceID, BackendCallbackOwner owner, OnResponse<ResponseContentGetRaceData> onResponse);
    void SaveRace(const BackendRace& race, BackendCallbackOwner owner,
                  OnResponse<ResponseContentSaveRaceData> onResponse);
    void GetFastestRace(int levelID, int levelVersion, BackendCallbackOwner owner,
                        OnResponse<ResponseContentGetFastestRaceData> onResponse);
    void GetLeaderboard(int levelID, int levelVersion, int positionAsPercent, BackendCallbackOwner owner,
                        OnResponse<ResponseContentGetLeaderboardData> onResponse);
    void GetLeaderboardChallenge(int levelID, int levelVersion, float positionAsPercent, BackendCallbackOwner owner,
                                 OnResponse<ResponseContentGetLeaderboardChallengeData> onResponse);

    /// Builds the stored template "Prefabs/Backend": an object carrying this component.
    static void RegisterTemplate();
    /// A copy of "Prefabs/Backend" named "Backend" (the template is registered first); its client, or null.
    /// Only developer scenes call it: the shipped start-up never makes a backend client.
    static Backend* Load();

private:
    BackendOperation::OnFinishDelegate NormalFinish();
    BackendOperation::OnFinishDelegate ProgressFinish();
    void Start(engine::RoutineHandle& slot, std::unique_ptr<BackendOperation> operation);
    void Stop(engine::RoutineHandle& slot);
};

} // namespace Vexa

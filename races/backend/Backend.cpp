/*
 * Sends the game's requests to the backend, each as an operation that runs in a routine of this
 * component. A request bundles the current login data, a finish handler and, where an answer is
 * wanted, the caller's owner and callback. Progress saves have a slot of their own and the other
 * requests share a second one; starting an operation stops whatever still occupies its slot. When
 * an operation finishes, its handler updates the conflict state and the stored ids, then frees the
 * slot. Init creates the credentials and has to run before the setters and requests, which use
 * them unchecked.
 */
#include "races/backend/Backend.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "level/PrefabLibrary.h"

#include <stdexcept>

namespace Vexa {

namespace {

// Load spells the same path out again when it instantiates the template, so a change here has to
// be made there too.
constexpr const char* TEMPLATE_PATH = "Prefabs/Backend";

// Callers run this before they build an operation. A call with an unbound owner or an empty
// callback thus throws while the operation already in the slot keeps running.
void RequireOwner(const BackendCallbackOwner& owner, bool hasCallback) {
    if (!owner.IsBound() || !hasCallback) {
        throw std::logic_error("[Backend] only engine objects can process backend responses");
    }
}

} // namespace

void Backend::Init() {
    backendCredentials = std::make_unique<BackendCredentials>();
}

void Backend::SetAppVersion(const std::string& appVersion) {
    backendCredentials->SetAppVersion(appVersion);
}

void Backend::SetSegment(int segment) {
    backendCredentials->SetSegment(segment);
}

void Backend::SetPlayerName(const std::string& playerName) {
    backendCredentials->SetPlayerName(playerName);
}

void Backend::SetGUID(const std::string& guid) {
    backendCredentials->SetGUID(guid);
    // The GUID is saved at once, whereas the setters above only pass their value on to the
    // credentials.
    backendCredentials->Save();
}

void Backend::Debug_SetInstallID(const std::string& installID) {
    backendCredentials->DebugSetInstallID(installID);
}

void Backend::SetLoadingIndicator(engine::GameObject* indicator) {
    loadingIndicator = indicator;
}

// Called anew for each request, so a GUID taken from one answer goes out with the next operation.
BackendLoginData Backend::GetLoginData() const {
    return backendCredentials->GetBackendLoginData();
}

// The slot is the caller's own handle, passed by reference, so the same code serves both kinds of
// operation. Stopping first keeps it to one routine per slot.
void Backend::Start(engine::RoutineHandle& slot, std::unique_ptr<BackendOperation> operation) {
    Stop(slot);
    slot = StartRoutine(BackendOperation::Operation(std::move(operation)));
    // With no routine behind the handle, nothing would later stop the slot and hide the indicator,
    // so it is not shown.
    if (slot) {
        ShowLoadingIndicator(true);
    }
}

void Backend::Stop(engine::RoutineHandle& slot) {
    // An empty slot is left alone, so stopping twice does no harm and does not touch the
    // indicator.
    if (slot) {
        StopRoutine(slot);
        slot = {};
        ShowLoadingIndicator(false);
    }
}

void Backend::StartOperation(std::unique_ptr<BackendOperation> operation) {
    Start(currentOperation, std::move(operation));
}

void Backend::StopCurrentOperation() {
    Stop(currentOperation);
}

// The separate slot keeps a progress save going when, say, GetTime replaces the current operation;
// only a newer save replaces it.
void Backend::StartProgressOperation(std::unique_ptr<BackendOperation> operation) {
    Start(currentProgressOperation, std::move(operation));
}

void Backend::StopCurrentProgressOperation() {
    Stop(currentProgressOperation);
}

void Backend::OnOperationFinish(const std::optional<BackendLoginData>& receivedUserData, LoginStatus loginStatus) {
    // A conflict listener may already have started another operation in this slot; that one stays.
    const engine::RoutineHandle finishing = currentOperation;
    HandleReceivedLoginData(receivedUserData, loginStatus);
    // Example: a conflict listener calls SolveConflict, which stops the finishing routine and
    // stores a new handle here. The handles then differ, and the new operation is not stopped by
    // the end of the old one.
    if (currentOperation == finishing) {
        StopCurrentOperation();
    }
}

void Backend::OnProgressOperationFinish(const std::optional<BackendLoginData>& receivedUserData,
                                        LoginStatus loginStatus) {
    const engine::RoutineHandle finishing = currentProgressOperation;
    HandleReceivedLoginData(receivedUserData, loginStatus);
    if (currentProgressOperation == finishing) {
        StopCurrentProgressOperation();
    }
}

void Backend::HandleReceivedLoginData(const std::optional<BackendLoginData>& receivedUserData,
                                      LoginStatus loginStatus) {
    // A failed request tells nothing about conflicts, so the last known state stays.
    if (loginStatus != LoginStatus::Error) {
        // The event fires only when a conflict begins: two Conflict answers in a row raise it
        // once, while Conflict, a non-error answer without conflict, then Conflict raises it
        // twice. Listeners run before the flag is updated and still read false.
        if (loginStatus == LoginStatus::Conflict && !haveUserConflict) {
            OnUserConflictJustFound.Invoke();
        }
        haveUserConflict = loginStatus == LoginStatus::Conflict;
    }
    // Independent of the status: any answer that carries login data is stored, even one marked as
    // an error.
    if (receivedUserData) {
        // The local install id is never replaced by the answer.
        backendCredentials->SetGUID(receivedUserData->GUID);
        backendCredentials->SetRemoteInstallID(receivedUserData->InstallID);
        backendCredentials->Save();
    }
}

void Backend::ShowLoadingIndicator(bool state) {
    if (auto* indicator = loadingIndicator.Get()) {
        indicator->SetActive(state);
    }
}

// Must go with StartOperation, as ProgressFinish goes with StartProgressOperation; a mixed pair
// would free the other slot and leave its own occupied.
BackendOperation::OnFinishDelegate Backend::NormalFinish() {
    // The operation runs in a routine of this component, so it never outlives it.
    return [this](const std::optional<BackendLoginData>& data, LoginStatus status) { OnOperationFinish(data, status); };
}

BackendOperation::OnFinishDelegate Backend::ProgressFinish() {
    return [this](const std::optional<BackendLoginData>& data, LoginStatus status) {
        OnProgressOperationFinish(data, status);
    };
}

void Backend::GetTime(BackendCallbackOwner owner, OnResponse<ResponseContentGetTimeData> onResponse) {
    // The check has to come first, because the next statement moves the owner and the callback
    // away.
    RequireOwner(owner, static_cast<bool>(onResponse));
    StartOperation(
        std::make_unique<OperationGetTime>(GetLoginData(), NormalFinish(), std::move(owner), std::move(onResponse)));
}

// Takes no callback, so the outcome shows only in what the finish handler records.
void Backend::SaveInventory(const std::string& inventory) {
    StartOperation(std::make_unique<OperationSaveInventory>(GetLoginData(), NormalFinish(), inventory));
}

void Backend::SaveProgress(const BackendProgress& progress, BackendCallbackOwner owner,
                           OnResponse<ResponseContentSaveProgressData> onResponse) {
    RequireOwner(owner, static_cast<bool>(onResponse));
    StartProgressOperation(std::make_unique<OperationSaveProgress>(GetLoginData(), ProgressFinish(), progress,
                                                                   std::move(owner), std::move(onResponse)));
}

void Backend::CheckConflict(BackendCallbackOwner owner, OnResponse<ResponseContentCheckConflictData> onResponse) {
    RequireOwner(owner, static_cast<bool>(onResponse));
    StartOperation(std::make_unique<OperationCheckConflict>(GetLoginData(), NormalFinish(), std::move(owner),
                                                            std::move(onResponse)));
}

// No callback here either; the answer's status is what sets or clears haveUserConflict.
void Backend::SolveConflict(LoginConflictType conflictType, bool keepDevice) {
    StartOperation(std::make_unique<OperationSolveConflict>(GetLoginData(), NormalFinish(), conflictType, keepDevice));
}

void Backend::GetRace(std::int64_t raceID, BackendCallbackOwner owner,
                      OnResponse<ResponseContentGetRaceData> onResponse) {
    RequireOwner(owner, static_cast<bool>(onResponse));
    // Shares the slot with the other queries: asking for a race while a leaderboard is loading
    // stops the leaderboard's routine.
    StartOperation(std::make_unique<OperationGetRace>(GetLoginData(), NormalFinish(), raceID, std::move(owner),
                                                      std::move(onResponse)));
}

void Backend::SaveRace(const BackendRace& race, BackendCallbackOwner owner,
                       OnResponse<ResponseContentSaveRaceData> onResponse) {
    RequireOwner(owner, static_cast<bool>(onResponse));
    StartOperation(std::make_unique<OperationSaveRace>(GetLoginData(), NormalFinish(), race, std::move(owner),
                                                       std::move(onResponse)));
}

void Backend::GetFastestRace(int levelID, int levelVersion, BackendCallbackOwner owner,
                             OnResponse<ResponseContentGetFastestRaceData> onResponse) {
    RequireOwner(owner, static_cast<bool>(onResponse));
    StartOperation(std::make_unique<OperationGetFastestRace>(GetLoginData(), NormalFinish(), levelID, levelVersion,
                                                             std::move(owner), std::move(onResponse)));
}

// The percentage is a whole number here, so 12.5 would arrive as 12; GetLeaderboardChallenge takes
// a float and keeps the fraction.
void Backend::GetLeaderboard(int levelID, int levelVersion, int positionAsPercent, BackendCallbackOwner owner,
                             OnResponse<ResponseContentGetLeaderboardData> onResponse) {
    RequireOwner(owner, static_cast<bool>(onResponse));
    StartOperation(std::make_unique<OperationGetLeaderboard>(GetLoginData(), NormalFinish(), levelID, levelVersion,
                                                             positionAsPercent, std::move(owner),
                                                             std::move(onResponse)));
}

void Backend::GetLeaderboardChallenge(int levelID, int levelVersion, float positionAsPercent,
                                      BackendCallbackOwner owner,
                                      OnResponse<ResponseContentGetLeaderboardChallengeData> onResponse) {
    RequireOwner(owner, static_cast<bool>(onResponse));
    StartOperation(std::make_unique<OperationGetLeaderboardChallenge>(GetLoginData(), NormalFinish(), levelID,
                                                                      levelVersion, positionAsPercent, std::move(owner),
                                                                      std::move(onResponse)));
}

// Makes the prefab path resolve to an object built in code: the template adds a Backend component
// to an empty root. Load runs this first, since it instantiates that path.
void Backend::RegisterTemplate() {
    engine::ComponentRegistry::Register<Backend>();
    engine::Resources::RegisterTemplate(TEMPLATE_PATH, [](engine::GameObject& root) { root.AddComponent<Backend>(); });
}

// Returns null when the template cannot be instantiated or its object has no Backend, so callers
// must check the result. It makes no call to Init itself.
Backend* Backend::Load() {
    RegisterTemplate();
    engine::GameObject* object = PrefabLibrary::Instantiate("Prefabs/Backend");
    if (!object) {
        engine::Log::Error("[Backend] Backend NOT FOUND in Resources/");
        return nullptr;
    }
    object->SetName("Backend");
    auto* backend = object->GetComponent<Backend>();
    // An object without the component is of no use and is destroyed, so it does not stay behind in
    // the scene; the null pointer is then returned.
    if (!backend) {
        engine::Object::Destroy(object);
    }
    return backend;
}

} // namespace Vexa

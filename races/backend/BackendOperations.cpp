/*
 * Turns the arguments of each backend operation into a request record and hands it to Prepare
 * together with the matching BackendConfig url. The constructors share one shape: the base class
 * first takes over the login data and the callbacks, then the body builds the record from the
 * login data the base now holds. Bare serves the two operations that send the identity alone, With
 * the eight that add data of their own. Typed operations also pass owner and onResponse to their
 * base; the other two have only onFinish.
 */
#include "races/backend/BackendOperations.h"

#include "races/backend/BackendConfig.h"

namespace Vexa {

namespace {

// Fills in UserData and nothing else, for get time and check conflict, where the identity is the
// whole question.
BackendDefaultRequest Bare(const BackendLoginData& loginData) {
    BackendDefaultRequest request;
    request.UserData = loginData;
    return request;
}

// D is deduced from the data argument, so the record passed in also picks the request type: a
// RequestGetRaceData gives a BackendRequestOf<RequestGetRaceData>. The data comes in by value and
// is moved on, which spares a second copy of a long race or inventory text.
template <class D> BackendRequestOf<D> With(const BackendLoginData& loginData, D data) {
    BackendRequestOf<D> request;
    request.UserData = loginData;
    request.OperationData = std::move(data);
    return request;
}

} // namespace

OperationGetTime::OperationGetTime(BackendLoginData loginData, OnFinishDelegate onFinish, BackendCallbackOwner owner,
                                   OnResponse onResponse)
    : BackendTypedOperation(std::move(loginData), std::move(onFinish), std::move(owner), std::move(onResponse)) {
    // The this-> matters in every constructor here: the parameter of the same name hides the
    // member and has already been moved from, so a plain loginData would compile but could send an
    // emptied identity.
    Prepare(BackendConfig::urlGetTime, Bare(this->loginData));
}

OperationSaveInventory::OperationSaveInventory(BackendLoginData loginData, OnFinishDelegate onFinish,
                                               const std::string& inventory)
    : BackendOperation(std::move(loginData), std::move(onFinish)) {
    Prepare(BackendConfig::urlSaveInventory, With(this->loginData, RequestSaveInventoryData{inventory}));
}

OperationSaveProgress::OperationSaveProgress(BackendLoginData loginData, OnFinishDelegate onFinish,
                                             const BackendProgress& progress, BackendCallbackOwner owner,
                                             OnResponse onResponse)
    : BackendTypedOperation(std::move(loginData), std::move(onFinish), std::move(owner), std::move(onResponse)) {
    // The braces fill the record by position, so the order must follow its members: Race, then
    // Inventory.
    Prepare(BackendConfig::urlSaveProgress,
            With(this->loginData, RequestSaveProgressData{progress.race, progress.userInventory}));
}

OperationCheckConflict::OperationCheckConflict(BackendLoginData loginData, OnFinishDelegate onFinish,
                                               BackendCallbackOwner owner, OnResponse onResponse)
    : BackendTypedOperation(std::move(loginData), std::move(onFinish), std::move(owner), std::move(onResponse)) {
    Prepare(BackendConfig::urlCheckConflict, Bare(this->loginData));
}

OperationSolveConflict::OperationSolveConflict(BackendLoginData loginData, OnFinishDelegate onFinish,
                                               LoginConflictType conflictType, bool keepDevice)
    : BackendOperation(std::move(loginData), std::move(onFinish)) {
    Prepare(BackendConfig::urlSolveConflict, With(this->loginData, RequestSolveConflictData{conflictType, keepDevice}));
}

OperationGetRace::OperationGetRace(BackendLoginData loginData, OnFinishDelegate onFinish, std::int64_t raceID,
                                   BackendCallbackOwner owner, OnResponse onResponse)
    : BackendTypedOperation(std::move(loginData), std::move(onFinish), std::move(owner), std::move(onResponse)) {
    // The braces refuse a narrowing conversion, so raceID keeps its full 64 bits.
    Prepare(BackendConfig::urlGetRace, With(this->loginData, RequestGetRaceData{raceID}));
}

OperationSaveRace::OperationSaveRace(BackendLoginData loginData, OnFinishDelegate onFinish, const BackendRace& race,
                                     BackendCallbackOwner owner, OnResponse onResponse)
    : BackendTypedOperation(std::move(loginData), std::move(onFinish), std::move(owner), std::move(onResponse)) {
    Prepare(BackendConfig::urlSaveRace, With(this->loginData, RequestSaveRaceData{race}));
}

OperationGetFastestRace::OperationGetFastestRace(BackendLoginData loginData, OnFinishDelegate onFinish, int levelID,
                                                 int levelVersion, BackendCallbackOwner owner, OnResponse onResponse)
    : BackendTypedOperation(std::move(loginData), std::move(onFinish), std::move(owner), std::move(onResponse)) {
    // Level id and version are both ints and land in Track and TrackVersion by position; swapping
    // them would still compile.
    Prepare(BackendConfig::urlGetFastestRace, With(this->loginData, RequestGetFastestRaceData{levelID, levelVersion}));
}

OperationGetLeaderboard::OperationGetLeaderboard(BackendLoginData loginData, OnFinishDelegate onFinish, int levelID,
                                                 int levelVersion, int positionAsPercent, BackendCallbackOwner owner,
                                                 OnResponse onResponse)
    : BackendTypedOperation(std::move(loginData), std::move(onFinish), std::move(owner), std::move(onResponse)) {
    Prepare(BackendConfig::urlGetLeaderboard,
            With(this->loginData, RequestGetLeaderboardData{levelID, levelVersion, positionAsPercent}));
}

OperationGetLeaderboardChallenge::OperationGetLeaderboardChallenge(BackendLoginData loginData,
                                                                   OnFinishDelegate onFinish, int levelID,
                                                                   int levelVersion, float positionAsPercent,
                                                                   BackendCallbackOwner owner, OnResponse onResponse)
    : BackendTypedOperation(std::move(loginData), std::move(onFinish), std::move(owner), std::move(onResponse)) {
    // Unlike the plain leaderboard, the percentage is a float here, so 12.5 is passed on
    // unrounded.
    Prepare(BackendConfig::urlGetLeaderboardChallenge,
            With(this->loginData, RequestGetLeaderboardChallengeData{levelID, levelVersion, positionAsPercent}));
}

} // namespace Vexa

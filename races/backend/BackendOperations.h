/*
 * Each record lists its members in a static Fields() table that ties a text name to a member
 * pointer; the aliases then wrap the data records in the shared request and response templates.
 * Eight operations derive from BackendTypedOperation, name their response alias as its argument
 * and take an owner with an onResponse callback. OperationSaveInventory and OperationSolveConflict
 * derive from BackendOperation and report through onFinish alone. OperationGetTime and
 * OperationCheckConflict have no request data record, because they send only the identity. Adding
 * an operation with data and a typed answer therefore takes two data records, two aliases and a
 * class.
 */
#pragma once
// The ten backend operations and their request and answer records. Request<Name> carries UserData and, for
// operations with data, OperationData of Request<Name>Data; Response<Name> is the envelope with Content of
// ResponseContent<Name> = {UserData, OperationData of ResponseContent<Name>Data}. The operation's constructor
// builds the request text at once, so it carries the identity of that moment.

#include "races/backend/BackendOperation.h"
#include "races/records/BackendRace.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vexa {

/// The kind of login conflict the backend reports; stored codes.
enum class LoginConflictType : std::int32_t { None = 0, Update = 1, DeviceChange = 2, UserChange = 3 };

/// One row of a leaderboard.
struct LeaderboardEntry {
    // Like the other numbers in these records it has a default, so a row built without values
    // holds zeros and not leftover memory.
    std::int32_t Position = 0;
    /// Run time, milliseconds.
    std::int32_t Time = 0;
    std::string PlayerName;
    // A 64-bit number like RequestGetRaceData::RaceId, so it fits the raceID argument of
    // OperationGetRace without loss.
    std::int64_t RaceId = 0;

    // The text names are written out separately from the members: renaming a member leaves the
    // name in the table as it was, and a new member stays out of the table until it gets its own
    // Add.
    static engine::FieldList<LeaderboardEntry> Fields() {
        return engine::FieldList<LeaderboardEntry>("LeaderboardEntry")
            .Add("Position", &LeaderboardEntry::Position)
            .Add("Time", &LeaderboardEntry::Time)
            .Add("PlayerName", &LeaderboardEntry::PlayerName)
            .Add("RaceId", &LeaderboardEntry::RaceId);
    }
};

// ---- request data ----

struct RequestSaveInventoryData {
    /// The player record text.
    std::string Inventory;
    // The table name repeats the struct name as plain text, so the compiler does not keep the two
    // in step.
    static engine::FieldList<RequestSaveInventoryData> Fields() {
        return engine::FieldList<RequestSaveInventoryData>("RequestSaveInventoryData")
            .Add("Inventory", &RequestSaveInventoryData::Inventory);
    }
};

// Puts the run and the player record into one request, so the backend gets both together. The
// constructor of OperationSaveProgress fills it by position from a BackendProgress, which fixes
// the member order.
struct RequestSaveProgressData {
    BackendRace Race;
    /// The player record in its stored form.
    std::string Inventory;
    // Race is itself a record, so it is nested under its own name and its members are not mixed
    // with Inventory.
    static engine::FieldList<RequestSaveProgressData> Fields() {
        return engine::FieldList<RequestSaveProgressData>("RequestSaveProgressData")
            .Add("Race", &RequestSaveProgressData::Race)
            .Add("Inventory", &RequestSaveProgressData::Inventory);
    }
};

// Carries the decision on a conflict: which kind it was and which side's data stays. The kind has
// the same type as in ResponseContentCheckConflictData, so a reported value can be passed back
// unchanged.
struct RequestSolveConflictData {
    // A default record names no conflict, so the constructor of OperationSolveConflict sets both
    // members from its arguments.
    LoginConflictType ConflictType = LoginConflictType::None;
    /// True asks the backend to keep this device's data.
    bool KeepDevice = false;
    static engine::FieldList<RequestSolveConflictData> Fields() {
        return engine::FieldList<RequestSolveConflictData>("RequestSolveConflictData")
            .Add("ConflictType", &RequestSolveConflictData::ConflictType)
            .Add("KeepDevice", &RequestSolveConflictData::KeepDevice);
    }
};

// A single number identifies the race; level and version are not needed, unlike in the fastest
// race request.
struct RequestGetRaceData {
    // 64 bits wide, while level ids and versions are 32; an int in between could cut a large
    // number short.
    std::int64_t RaceId = 0;
    static engine::FieldList<RequestGetRaceData> Fields() {
        return engine::FieldList<RequestGetRaceData>("RequestGetRaceData").Add("RaceId", &RequestGetRaceData::RaceId);
    }
};

struct RequestSaveRaceData {
    // Held by value, so the record stays complete even if the caller's race changes or goes away
    // later.
    BackendRace Race;
    static engine::FieldList<RequestSaveRaceData> Fields() {
        return engine::FieldList<RequestSaveRaceData>("RequestSaveRaceData").Add("Race", &RequestSaveRaceData::Race);
    }
};

struct RequestGetFastestRaceData {
    /// Level id.
    std::int32_t Track = 0;
    /// Level version.
    std::int32_t TrackVersion = 0;
    // The names sent are Track and TrackVersion, although the operation's constructor calls the
    // same values levelID and levelVersion.
    static engine::FieldList<RequestGetFastestRaceData> Fields() {
        return engine::FieldList<RequestGetFastestRaceData>("RequestGetFastestRaceData")
            .Add("Track", &RequestGetFastestRaceData::Track)
            .Add("TrackVersion", &RequestGetFastestRaceData::TrackVersion);
    }
};

// Asks for a leaderboard by level, version and a position in whole percent. The three members
// share one type, so the positional braces in the operation's constructor depend on this order:
// level 12, version 3 and -1 must be given as {12, 3, -1}.
struct RequestGetLeaderboardData {
    std::int32_t Track = 0;
    std::int32_t TrackVersion = 0;
    /// The tools send -1; its meaning is the backend's.
    std::int32_t PositionAsPercent = -1;
    static engine::FieldList<RequestGetLeaderboardData> Fields() {
        return engine::FieldList<RequestGetLeaderboardData>("RequestGetLeaderboardData")
            .Add("Track", &RequestGetLeaderboardData::Track)
            .Add("TrackVersion", &RequestGetLeaderboardData::TrackVersion)
            .Add("PositionAsPercent", &RequestGetLeaderboardData::PositionAsPercent);
    }
};

// Has the same names as the plain leaderboard request but a float percentage, so the two records
// cannot stand in for each other. The answer differs too: one race instead of a table of rows.
struct RequestGetLeaderboardChallengeData {
    std::int32_t Track = 0;
    std::int32_t TrackVersion = 0;
    // BackendUtils::GetLeaderboardPercent also returns a float and uses the same -1 when it has no
    // valid percentage.
    float PositionAsPercent = -1.0f;
    static engine::FieldList<RequestGetLeaderboardChallengeData> Fields() {
        return engine::FieldList<RequestGetLeaderboardChallengeData>("RequestGetLeaderboardChallengeData")
            .Add("Track", &RequestGetLeaderboardChallengeData::Track)
            .Add("TrackVersion", &RequestGetLeaderboardChallengeData::TrackVersion)
            .Add("PositionAsPercent", &RequestGetLeaderboardChallengeData::PositionAsPercent);
    }
};

using RequestSaveInventory = BackendRequestOf<RequestSaveInventoryData>;
using RequestSaveProgress = BackendRequestOf<RequestSaveProgressData>;
using RequestSolveConflict = BackendRequestOf<RequestSolveConflictData>;
using RequestGetRace = BackendRequestOf<RequestGetRaceData>;
using RequestSaveRace = BackendRequestOf<RequestSaveRaceData>;
using RequestGetFastestRace = BackendRequestOf<RequestGetFastestRaceData>;
using RequestGetLeaderboard = BackendRequestOf<RequestGetLeaderboardData>;
using RequestGetLeaderboardChallenge = BackendRequestOf<RequestGetLeaderboardChallengeData>;

// ---- answer data ----

struct ResponseContentGetTimeData {
    /// The backend's time.
    std::int64_t Ticks = 0;
    // With a single field, the answer data is an object holding Ticks and not a bare number.
    static engine::FieldList<ResponseContentGetTimeData> Fields() {
        return engine::FieldList<ResponseContentGetTimeData>("ResponseContentGetTimeData")
            .Add("Ticks", &ResponseContentGetTimeData::Ticks);
    }
};

struct ResponseContentSaveProgressData {
    // Starts as false, so an unfilled record never counts as a confirmation.
    // BackendProgressManager deletes and dequeues an item only when this is true; otherwise the
    // item stays in the queue.
    bool Success = false;
    static engine::FieldList<ResponseContentSaveProgressData> Fields() {
        return engine::FieldList<ResponseContentSaveProgressData>("ResponseContentSaveProgressData")
            .Add("Success", &ResponseContentSaveProgressData::Success);
    }
};

// The answer to a request that carried only the identity. ConflictType starts as None, so an
// unfilled record reports no conflict; code that reads GUID or Inventory should look at the kind
// first.
struct ResponseContentCheckConflictData {
    LoginConflictType ConflictType = LoginConflictType::None;
    std::string GUID;
    /// A player record text.
    std::string Inventory;
    static engine::FieldList<ResponseContentCheckConflictData> Fields() {
        return engine::FieldList<ResponseContentCheckConflictData>("ResponseContentCheckConflictData")
            .Add("ConflictType", &ResponseContentCheckConflictData::ConflictType)
            .Add("GUID", &ResponseContentCheckConflictData::GUID)
            .Add("Inventory", &ResponseContentCheckConflictData::Inventory);
    }
};

/// Answer data that is one race (get race, fastest race, challenge leaderboard).
struct ResponseContentRaceData {
    // Three answers share this record through aliases. The aliases are one and the same type, so
    // functions cannot be overloaded on them, and a member added here appears in all three
    // answers.
    BackendRace Race;
    static engine::FieldList<ResponseContentRaceData> Fields() {
        return engine::FieldList<ResponseContentRaceData>("ResponseContentRaceData")
            .Add("Race", &ResponseContentRaceData::Race);
    }
};
using ResponseContentGetRaceData = ResponseContentRaceData;
using ResponseContentGetFastestRaceData = ResponseContentRaceData;
using ResponseContentGetLeaderboardChallengeData = ResponseContentRaceData;

struct ResponseContentSaveRaceData {
    // Only the number comes back, not the race; OperationGetRace takes such a number to fetch the
    // full record.
    std::int64_t RaceId = 0;
    static engine::FieldList<ResponseContentSaveRaceData> Fields() {
        return engine::FieldList<ResponseContentSaveRaceData>("ResponseContentSaveRaceData")
            .Add("RaceId", &ResponseContentSaveRaceData::RaceId);
    }
};

// Combines three things: the level, version and percentage, the user's own standing, and the rows.
// The user's values are separate members, so they can be read without searching Races for the
// user's row.
struct ResponseContentGetLeaderboardData {
    std::int32_t Track = 0;
    std::int32_t TrackVersion = 0;
    // The default is 0 here but -1 in the request, so an unfilled answer does not look like the
    // request's default.
    std::int32_t PositionAsPercent = 0;
    // A count of its own beside the Races list; do not assume that it equals Races.size().
    std::int32_t RaceCount = 0;
    // BackendUtils::GetLeaderboardPercent takes a position and a race count. With both at their
    // default 0 it returns -1, not 0 percent.
    std::int32_t UserPosition = 0;
    /// Milliseconds.
    std::int32_t UserTime = 0;
    std::int64_t UserRaceId = 0;
    // Empty by default, so check it before reading the first row.
    std::vector<LeaderboardEntry> Races;
    static engine::FieldList<ResponseContentGetLeaderboardData> Fields() {
        return engine::FieldList<ResponseContentGetLeaderboardData>("ResponseContentGetLeaderboardData")
            .Add("Track", &ResponseContentGetLeaderboardData::Track)
            .Add("TrackVersion", &ResponseContentGetLeaderboardData::TrackVersion)
            .Add("PositionAsPercent", &ResponseContentGetLeaderboardData::PositionAsPercent)
            .Add("RaceCount", &ResponseContentGetLeaderboardData::RaceCount)
            .Add("UserPosition", &ResponseContentGetLeaderboardData::UserPosition)
            .Add("UserTime", &ResponseContentGetLeaderboardData::UserTime)
            .Add("UserRaceId", &ResponseContentGetLeaderboardData::UserRaceId)
            .Add("Races", &ResponseContentGetLeaderboardData::Races);
    }
};

using ResponseGetTime = BackendResponseOf<BackendContentOf<ResponseContentGetTimeData>>;
using ResponseSaveProgress = BackendResponseOf<BackendContentOf<ResponseContentSaveProgressData>>;
using ResponseCheckConflict = BackendResponseOf<BackendContentOf<ResponseContentCheckConflictData>>;
using ResponseGetRace = BackendResponseOf<BackendContentOf<ResponseContentGetRaceData>>;
using ResponseSaveRace = BackendResponseOf<BackendContentOf<ResponseContentSaveRaceData>>;
using ResponseGetFastestRace = BackendResponseOf<BackendContentOf<ResponseContentGetFastestRaceData>>;
using ResponseGetLeaderboard = BackendResponseOf<BackendContentOf<ResponseContentGetLeaderboardData>>;
using ResponseGetLeaderboardChallenge = BackendResponseOf<BackendContentOf<ResponseContentGetLeaderboardChallengeData>>;

// ---- operations ----

/// Server time.
class OperationGetTime : public BackendTypedOperation<ResponseGetTime> {
public:
    // The login data and callbacks are taken by value and moved into the base, so a caller that no
    // longer needs them can move them in too.
    OperationGetTime(BackendLoginData loginData, OnFinishDelegate onFinish, BackendCallbackOwner owner,
                     OnResponse onResponse);
    // A fixed text, not derived from the type: it has to be changed by hand when the class is
    // renamed.
    std::string ClassName() const override { return "Vexa.OperationGetTime"; }
};

/// Saves the player record; no typed answer.
class OperationSaveInventory : public BackendOperation {
public:
    // There is no owner or onResponse parameter, so onFinish is the only callback through which
    // the caller hears of the outcome.
    OperationSaveInventory(BackendLoginData loginData, OnFinishDelegate onFinish, const std::string& inventory);
    std::string ClassName() const override { return "Vexa.OperationSaveInventory"; }
};

/// Saves a run with the player record (progress slot).
class OperationSaveProgress : public BackendTypedOperation<ResponseSaveProgress> {
public:
    // The progress is only read to fill the request, so the caller keeps its object and can use it
    // for a later attempt.
    OperationSaveProgress(BackendLoginData loginData, OnFinishDelegate onFinish, const BackendProgress& progress,
                          BackendCallbackOwner owner, OnResponse onResponse);
    std::string ClassName() const override { return "Vexa.OperationSaveProgress"; }
};

/// Asks whether this login conflicts with another device or user.
class OperationCheckConflict : public BackendTypedOperation<ResponseCheckConflict> {
public:
    OperationCheckConflict(BackendLoginData loginData, OnFinishDelegate onFinish, BackendCallbackOwner owner,
                           OnResponse onResponse);
    std::string ClassName() const override { return "Vexa.OperationCheckConflict"; }
};

/// Settles a login conflict; no typed answer.
class OperationSolveConflict : public BackendOperation {
public:
    // keepDevice is a bare bool next to an enum class: the compiler catches a wrong conflict type
    // but not an inverted choice.
    OperationSolveConflict(BackendLoginData loginData, OnFinishDelegate onFinish, LoginConflictType conflictType,
                           bool keepDevice);
    std::string ClassName() const override { return "Vexa.OperationSolveConflict"; }
};

/// Fetches a race by its number.
class OperationGetRace : public BackendTypedOperation<ResponseGetRace> {
public:
    OperationGetRace(BackendLoginData loginData, OnFinishDelegate onFinish, std::int64_t raceID,
                     BackendCallbackOwner owner, OnResponse onResponse);
    std::string ClassName() const override { return "Vexa.OperationGetRace"; }
};

/// Saves a race; the answer gives its number.
class OperationSaveRace : public BackendTypedOperation<ResponseSaveRace> {
public:
    // The race is read by reference and copied into the request record, so the caller's object
    // stays unchanged.
    OperationSaveRace(BackendLoginData loginData, OnFinishDelegate onFinish, const BackendRace& race,
                      BackendCallbackOwner owner, OnResponse onResponse);
    std::string ClassName() const override { return "Vexa.OperationSaveRace"; }
};

/// Fetches the fastest race of a level version.
class OperationGetFastestRace : public BackendTypedOperation<ResponseGetFastestRace> {
public:
    // levelID and levelVersion have the same type and stand side by side; the compiler does not
    // notice them being swapped.
    OperationGetFastestRace(BackendLoginData loginData, OnFinishDelegate onFinish, int levelID, int levelVersion,
                            BackendCallbackOwner owner, OnResponse onResponse);
    std::string ClassName() const override { return "Vexa.OperationGetFastestRace"; }
};

/// Fetches the leaderboard of a level version.
class OperationGetLeaderboard : public BackendTypedOperation<ResponseGetLeaderboard> {
public:
    // Three ints in a row: level, version, percentage. A float percentage passed here would lose
    // its fraction, for example 12.5 becomes 12.
    OperationGetLeaderboard(BackendLoginData loginData, OnFinishDelegate onFinish, int levelID, int levelVersion,
                            int positionAsPercent, BackendCallbackOwner owner, OnResponse onResponse);
    std::string ClassName() const override { return "Vexa.OperationGetLeaderboard"; }
};

/// Fetches the race to beat on a challenge level.
class OperationGetLeaderboardChallenge : public BackendTypedOperation<ResponseGetLeaderboardChallenge> {
public:
    // Takes the percentage as a float, and onResponse gets race data instead of leaderboard rows.
    OperationGetLeaderboardChallenge(BackendLoginData loginData, OnFinishDelegate onFinish, int levelID,
                                     int levelVersion, float positionAsPercent, BackendCallbackOwner owner,
                                     OnResponse onResponse);
    std::string ClassName() const override { return "Vexa.OperationGetLeaderboardChallenge"; }
};

} // namespace Vexa

#pragma once
// The envelope every backend request and answer shares. A request is {UserData, OperationData}; an answer is
// {Status, LoginStatus, Message, OperationStatus, Content} with Content = {UserData, OperationData}. The records
// are written by the field-list serializer (keys are the member names, in declared order, compact text) and read
// over their defaults, so a member missing from an answer reads as its default, never as a missing record.
// Enumerations travel as numbers; their codes are part of the wire format and are never renumbered.

#include "engine/serial/FieldList.h"

#include <cstdint>
#include <string>

namespace Vexa {

/// How the backend sees the login of this installation.
enum class LoginStatus : std::int32_t { Error = 0, OK = 1, Conflict = 2 };

/// What an answer carries besides its status.
enum class OperationStatus : std::uint8_t { NoData = 0, OK = 1, UserDataOnly = 2 };

/// The identity snapshot sent with every request and sent back in every answer.
struct BackendLoginData {
    /// Platform player id; empty when the player is not signed in.
    std::string GameCenterId;
    /// User id the backend assigned; empty until it sent one.
    std::string GUID;
    /// This installation's id (in answers: the install id the backend knows this user by).
    std::string InstallID;
    std::string PlayerName;
    std::string AppVersion;
    /// A/B segment number.
    std::int32_t Segment = 0;

    static engine::FieldList<BackendLoginData> Fields() {
        return engine::FieldList<BackendLoginData>("BackendLoginData")
            .Add("GameCenterId", &BackendLoginData::GameCenterId)
            .Add("GUID", &BackendLoginData::GUID)
            .Add("InstallID", &BackendLoginData::InstallID)
            .Add("PlayerName", &BackendLoginData::PlayerName)
            .Add("AppVersion", &BackendLoginData::AppVersion)
            .Add("Segment", &BackendLoginData::Segment);
    }
};

/// Base of requests and answer contents: the user data.
struct BackendPayloadBase {
    BackendLoginData UserData;

    static engine::FieldList<BackendPayloadBase> Fields() {
        return engine::FieldList<BackendPayloadBase>("BackendPayloadBase")
            .Add("UserData", &BackendPayloadBase::UserData);
    }
};

/// A request without operation data.
struct BackendDefaultRequest : BackendPayloadBase {
    static engine::FieldList<BackendDefaultRequest> Fields() {
        return engine::FieldList<BackendDefaultRequest>("BackendDefaultRequest").Base<BackendPayloadBase>();
    }
};

/// A request with operation data of type D.
template <class D> struct BackendRequestOf : BackendDefaultRequest {
    D OperationData;

    static engine::FieldList<BackendRequestOf> Fields() {
        return engine::FieldList<BackendRequestOf>().template Base<BackendDefaultRequest>().Add(
            "OperationData", &BackendRequestOf::OperationData);
    }
};

/// The status members of every answer.
struct BackendResponseBase {
    /// The backend's own status code; 200 is success.
    std::int32_t Status = 0;
    Vexa::LoginStatus LoginStatus = Vexa::LoginStatus::Error;
    /// Free text for people; the client does not interpret it.
    std::string Message;
    Vexa::OperationStatus OperationStatus = Vexa::OperationStatus::NoData;

    static engine::FieldList<BackendResponseBase> Fields() {
        return engine::FieldList<BackendResponseBase>("BackendResponseBase")
            .Add("Status", &BackendResponseBase::Status)
            .Add("LoginStatus", &BackendResponseBase::LoginStatus)
            .Add("Message", &BackendResponseBase::Message)
            .Add("OperationStatus", &BackendResponseBase::OperationStatus);
    }
};

/// Answer content without operation data.
struct BackendDefaultResponseContent : BackendPayloadBase {
    static engine::FieldList<BackendDefaultResponseContent> Fields() {
        return engine::FieldList<BackendDefaultResponseContent>("BackendDefaultResponseContent")
            .Base<BackendPayloadBase>();
    }
};

/// Answer content with operation data of type D.
template <class D> struct BackendContentOf : BackendPayloadBase {
    D OperationData;

    static engine::FieldList<BackendContentOf> Fields() {
        return engine::FieldList<BackendContentOf>().template Base<BackendPayloadBase>().Add(
            "OperationData", &BackendContentOf::OperationData);
    }
};

/// An answer whose content is of type C.
template <class C> struct BackendResponseOf : BackendResponseBase {
    C Content;

    static engine::FieldList<BackendResponseOf> Fields() {
        return engine::FieldList<BackendResponseOf>().template Base<BackendResponseBase>().Add(
            "Content", &BackendResponseOf::Content);
    }
};

/// The envelope as every answer is first read.
using BackendDefaultResponse = BackendResponseOf<BackendDefaultResponseContent>;

} // namespace Vexa

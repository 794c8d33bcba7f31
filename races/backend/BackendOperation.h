#pragma once
// One backend request and its answer. A concrete operation fixes its address and request text when it is made
// (with the identity of that moment); Operation() is the routine that sends it through the engine's HTTP client,
// waits over frames without blocking, reads the envelope, tells the client's finish handler and then hands the
// answer to ProcessResponse. The operation is owned by its routine: when the routine is stopped (another
// operation took its slot, or the client was destroyed) the operation is destroyed, its request is cancelled and
// none of its callbacks run.
//
// Answers are outside input: any text that is not a well-formed envelope of the right types is refused with one
// error line (its size, not its content: answers carry ids and the player record) and reported as Error.

#include "engine/core/Routine.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Ref.h"
#include "races/backend/BackendData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Object;
}

namespace Vexa {

class BaseMediator;

/// The engine object a typed answer callback belongs to: a scene object or component, or a mediator.
/// Answers arriving after the owner was destroyed are dropped.
class BackendCallbackOwner {
public:
    BackendCallbackOwner() = default;
    BackendCallbackOwner(std::nullptr_t) {}
    /// A scene object or component.
    BackendCallbackOwner(engine::Object* object);
    /// A mediator (an engine data object); it counts as destroyed once DestroyMediator ran.
    BackendCallbackOwner(const std::shared_ptr<BaseMediator>& mediator);

    /// True when an owner was given.
    bool IsBound() const { return bound; }
    /// True while the owner exists.
    bool IsAlive() const;

private:
    bool bound = false;
    engine::Ref<engine::Object> object;
    std::weak_ptr<BaseMediator> mediator;
};

/// Base of the ten operations.
class BackendOperation {
public:
    /// The client's finish handler: the identity the answer carried (none on failure) and its login status.
    using OnFinishDelegate =
        std::function<void(const std::optional<BackendLoginData>& receivedUserData, LoginStatus loginStatus)>;

    BackendOperation(BackendLoginData loginData, OnFinishDelegate onFinishCallback);
    /// Cancels a request still running.
    virtual ~BackendOperation();
    BackendOperation(const BackendOperation&) = delete;
    BackendOperation& operator=(const BackendOperation&) = delete;

    /// The routine that sends the request and handles the answer; it owns the operation.
    static engine::Routine Operation(std::unique_ptr<BackendOperation> operation);
    /// Typed operations read their answer record here; the base does nothing.
    virtual void ProcessResponse(const std::string& responseBody) {}
    /// Writes "[<class>] text" when showLogs is on.
    void Log(const std::string& text) const;
    /// The operation's class name, for log lines.
    virtual std::string ClassName() const { return "Vexa.BackendOperation"; }

    /// When true, Log writes its lines (developer use: requests and answers carry the player's identity).
    bool showLogs = false;
    /// When true, the request text is indented JSON.
    bool prettyPrintJsons = false;
    OnFinishDelegate onFinishCallback;
    /// The identity snapshot taken when the operation was made.
    BackendLoginData loginData;
    /// Full address of the request; empty when no usable base address is configured.
    std::string postUrl;
    /// The request body text.
    std::string postJson;

protected:
    /// Sets postUrl to the base address followed by the path, and postJson to the request's JSON text.
    template <class Request> void Prepare(const char* path, const Request& request);

private:
    void PrepareText(const char* path, std::string json);
    engine::HttpRequestId requestId = 0;
};

} // namespace Vexa

#include "engine/serial/Serial.h"

namespace Vexa {

template <class Request> void BackendOperation::Prepare(const char* path, const Request& request) {
    PrepareText(path, engine::Serial::ToJson(request, prettyPrintJsons ? engine::JsonStyle::Indented
                                                                       : engine::JsonStyle::Compact));
}

/// An operation whose answer's OperationData goes to a typed callback.
template <class Response> class BackendTypedOperation : public BackendOperation {
public:
    using Data = decltype(Response::Content.OperationData);
    /// Receives the answer data; none for an empty answer or one without data.
    using OnResponse = std::function<void(const std::optional<Data>&)>;

    BackendTypedOperation(BackendLoginData loginData, OnFinishDelegate onFinish, BackendCallbackOwner owner,
                          OnResponse onResponse)
        : BackendOperation(std::move(loginData), std::move(onFinish)), owner(std::move(owner)),
          onResponseCallback(std::move(onResponse)) {}

    void ProcessResponse(const std::string& responseBody) override {
        if (!owner.IsAlive()) {
            return; // the owner is gone: dropped silently
        }
        std::optional<Response> response;
        if (!responseBody.empty()) {
            response = engine::Serial::Parse<Response>(responseBody);
            if (!response) {
                ReportUnreadable(responseBody.size());
                return;
            }
            if (showLogs) {
                Log("json response: " + engine::Serial::ToJson(*response, engine::JsonStyle::Indented));
            }
        }
        std::optional<Data> data;
        if (response && response->OperationStatus == OperationStatus::OK) {
            data = std::move(response->Content.OperationData);
        }
        if (onResponseCallback) {
            onResponseCallback(data);
        }
    }

    BackendCallbackOwner owner;
    OnResponse onResponseCallback;

private:
    void ReportUnreadable(std::size_t bytes) const;
};

/// Logs an answer whose operation data does not fit its record.
void LogUnreadableOperationData(const std::string& className, std::size_t bytes);

template <class Response> void BackendTypedOperation<Response>::ReportUnreadable(std::size_t bytes) const {
    LogUnreadableOperationData(ClassName(), bytes);
}

} // namespace Vexa

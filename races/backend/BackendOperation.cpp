#include "races/backend/BackendOperation.h"

#include "core/MediatorManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "races/backend/BackendConfig.h"
#include "races/backend/BackendUtils.h"

namespace Vexa {

BackendCallbackOwner::BackendCallbackOwner(engine::Object* target) : bound(target != nullptr), object(target) {}

BackendCallbackOwner::BackendCallbackOwner(const std::shared_ptr<BaseMediator>& target)
    : bound(target != nullptr), mediator(target) {}

bool BackendCallbackOwner::IsAlive() const {
    if (object) {
        return true;
    }
    auto locked = mediator.lock();
    return locked && !locked->destroyed;
}

BackendOperation::BackendOperation(BackendLoginData loginData, OnFinishDelegate onFinishCallback)
    : onFinishCallback(std::move(onFinishCallback)), loginData(std::move(loginData)) {}

BackendOperation::~BackendOperation() {
    if (requestId != 0) {
        engine::HttpClient::Main().Cancel(requestId);
    }
}

void BackendOperation::PrepareText(const char* path, std::string json) {
    postUrl = BackendConfig::Url(path).value_or("");
    postJson = std::move(json);
}

void BackendOperation::Log(const std::string& text) const {
    if (showLogs) {
        engine::Log::Info("[", ClassName(), "] ", text);
    }
}

void LogUnreadableOperationData(const std::string& className, std::size_t bytes) {
    engine::Log::Error("[", className, "] Backend response data could not be parsed: ", bytes, " bytes");
}

engine::Routine BackendOperation::Operation(std::unique_ptr<BackendOperation> operation) {
    BackendOperation& op = *operation;
    op.Log(" url: " + op.postUrl);
    op.Log(" request: " + op.postJson);

    // Filled by the HTTP callback; the routine owns it, and the callback cannot outlive the operation (its request
    // is cancelled when the operation goes).
    struct Transfer {
        bool done = false;
        std::string body;
    };
    auto transfer = std::make_shared<Transfer>();
    engine::HttpRequest request = BackendUtils::PostJson(op.postUrl, op.postJson);
    op.Log("request was created, sending...");
    op.requestId = engine::HttpClient::Main().Send(
        std::move(request), [weak = std::weak_ptr<Transfer>(transfer)](const engine::HttpResponse& response) {
            if (auto t = weak.lock()) {
                t->done = true;
                t->body = response.body; // status and transport errors are not examined: the text decides
            }
        });
    // A named wait: GCC 12 releases the captures of a lambda created inside the co_await expression twice.
    engine::WaitUntil answered([transfer] { return transfer->done; });
    co_await answered;
    op.requestId = 0;
    const std::string& body = transfer->body;
    op.Log("raw response: " + body);

    std::optional<BackendDefaultResponse> envelope;
    if (!body.empty()) {
        envelope = engine::Serial::Parse<BackendDefaultResponse>(body);
        if (!envelope) {
            engine::Log::Error("Backend response could not be parsed: ", body.size(), " bytes");
            if (op.onFinishCallback) {
                op.onFinishCallback(std::nullopt, LoginStatus::Error);
            }
            co_return;
        }
    }
    std::optional<BackendLoginData> received;
    LoginStatus status = LoginStatus::Error;
    if (envelope && envelope->Status == 200 &&
        (envelope->OperationStatus == OperationStatus::OK ||
         envelope->OperationStatus == OperationStatus::UserDataOnly)) {
        received = envelope->Content.UserData;
        status = envelope->LoginStatus;
    }
    // The finish handler stops this routine; the stop takes effect at the next wait, so the answer is still
    // processed below.
    if (op.onFinishCallback) {
        op.onFinishCallback(received, status);
    }
    op.ProcessResponse(body);
}

} // namespace Vexa

/*
 * Sends one consent record to the service and turns what comes back into a call of onResponse. The
 * ways a call can end share one lambda, which lowers the running count and hands the caller's
 * callback on. Only an answer that passes the checks in turn (transport, status code, parsing,
 * echoed record) reaches it with data; otherwise it gets Fail and empty optionals.
 */
#include "services/gdpr/BackendCall.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/serial/Serial.h"
#include "sdk/Dispatcher.h"
#include "services/gdpr/Config.h"
#include "services/gdpr/Logger.h"

namespace GDPR {

namespace {

// Created on first use and shared by the calls. It has no lock, so calls must start and end on one
// thread.
int& Running() {
    static int running = 0;
    return running;
}

void Log(const std::string& message) {
    Logger::Log("GDPR.BackendCall", "OnRequestCompleted", message);
}

// The answer with every identifier hidden, for the log.
std::string AnswerForLog(const BackendResponse& answer) {
    std::string text = "Status: " + std::to_string(answer.Status) + " Message: " + answer.Message;
    if (answer.ConsentData) {
        text += "\n" + answer.ConsentData->ToString();
    }
    if (answer.ABTestingData) {
        text += "\n" + answer.ABTestingData->ToString();
    }
    return text;
}

} // namespace

int BackendCall::RunningCount() {
    return Running();
}

void BackendCall::Create(const ConsentData& data, BackendCallResponse onResponse, ConsentResponse consentCallback) {
    // Copied into whichever callback ends the call, since Create has returned by then. The count
    // drops before onResponse runs, so a handler that reads RunningCount no longer sees this call.
    auto finish = [onResponse, consentCallback](Status status, const std::optional<ConsentData>& consent,
                                                const std::optional<ABTestingData>& segments) {
        --Running();
        if (onResponse) {
            onResponse(status, consent, segments, consentCallback);
        }
    };
    ++Running();
    const auto url = Config::GetBackendURL();
    if (!url) {
        // Ends on a later frame like any other call, never inside GetConsent itself.
        sdk::Dispatcher::Post(0.0, [finish] { finish(Status::Fail, std::nullopt, std::nullopt); });
        return;
    }
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = *url;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = engine::Serial::ToJson(data);
    request.timeoutSeconds = Config::TimeoutSeconds();
    request.maxResponseBytes = MAX_ANSWER_BYTES;
    // A copy, because data belongs to the caller and may be gone when the answer arrives.
    const ConsentData sent = data;
    engine::HttpClient::Main().Send(std::move(request), [finish, sent](const engine::HttpResponse& response) {
        if (response.outcome != engine::HttpOutcome::Completed) {
            Log("Received no answer: " + response.error);
            finish(Status::Fail, std::nullopt, std::nullopt);
            return;
        }
        if (response.status != 200) {
            Log("Received: status " + std::to_string(response.status));
            finish(Status::Fail, std::nullopt, std::nullopt);
            return;
        }
        auto answer = engine::Serial::Parse<BackendResponse>(response.body);
        if (!answer) {
            // Only the size is logged: identifiers in a body that did not parse cannot be hidden.
            engine::Log::Error("Backend response could not be parsed: ", response.body.size(), " bytes");
            finish(Status::Fail, std::nullopt, std::nullopt);
            return;
        }
        Log("Received: " + AnswerForLog(*answer));
        // The optional is tested before it is read, so an answer without a record is refused. So
        // is one with Status 0 that repeats InitialConsent when UpdateConsent was sent.
        const bool accepted = answer->Status == static_cast<int>(BackendResponseStatus::Success) &&
                              answer->ConsentData && answer->ConsentData->App == sent.App &&
                              answer->ConsentData->Action == sent.Action &&
                              answer->ConsentData->DeviceId == sent.DeviceId;
        if (!accepted) {
            finish(Status::Fail, std::nullopt, std::nullopt);
            return;
        }
        finish(Status::Success, answer->ConsentData, answer->ABTestingData);
    });
}

} // namespace GDPR

#pragma once
// One web call of the consent module: a POST of the consent record's compact JSON to the logging operation,
// with the configured time-out, through the engine's HTTP client (answers arrive on the main thread). The
// answer is accepted only when the status code is 200, it parses as a service answer with Status 0, and it
// carries a consent record that is the one that was sent (same application, action and device); anything else
// ends the call as Fail, so nothing unverified is ever stored.

#include "services/gdpr/ConsentData.h"

#include <functional>
#include <memory>
#include <optional>

namespace GDPR {

/// One consent web call; lives until its answer was handled.
class BackendCall {
public:
    /// Internal result of one call.
    enum class Status { Success = 1, Fail = 2 };
    /// The `Status` field of the service's answer.
    enum class BackendResponseStatus { Success = 0, Fail = 1 };

    using ConsentResponse = std::function<void(ConsentStatus)>;
    using BackendCallResponse = std::function<void(Status, const std::optional<ConsentData>&,
                                                   const std::optional<ABTestingData>&, const ConsentResponse&)>;

    /// Largest answer read, bytes; a consent answer is a few hundred.
    static constexpr std::size_t MAX_ANSWER_BYTES = 64 * 1024;

    /// Starts a call; onResponse runs once from a later HTTP poll (or from a later frame when the request cannot
    /// even be built).
    static void Create(const ConsentData& data, BackendCallResponse onResponse, ConsentResponse consentCallback);
    /// Calls still waiting for their answer.
    static int RunningCount();
};

} // namespace GDPR

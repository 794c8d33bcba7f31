#pragma once
// A ping as a TCP connect probe: connects to host:port and reports the handshake time (about one round trip).
// An ICMP echo needs rights a game does not have. The probe runs in an HttpClient and advances when that
// client is polled (the main client once per frame); IsDone and Time only read the result, never wait.

#include "engine/net/HttpClient.h"

#include <memory>
#include <string>

namespace engine {

/// One running or finished probe; destroying it abandons the probe.
class Ping {
public:
    /// Port probed when none is given: HTTPS, which public hosts answer.
    static constexpr int DEFAULT_PORT = 443;

    /// Starts probing host:port; the probe fails when no connection is made within the time-out.
    Ping(const std::string& host, int port = DEFAULT_PORT, float timeoutSeconds = 2.0f,
         HttpClient& client = HttpClient::Main());
    ~Ping();
    Ping(Ping&&) noexcept = default;
    Ping& operator=(Ping&&) noexcept = default;

    /// True once the probe answered or failed.
    bool IsDone() const;
    /// Reply time in whole milliseconds, or -1 while running or after a failure.
    int Time() const;
    /// Reply time in seconds, or a negative value while running or after a failure.
    double ReplySeconds() const;
    /// The whole result (valid once done).
    const ProbeResult& Result() const;
    /// The probed host.
    const std::string& Host() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

} // namespace engine

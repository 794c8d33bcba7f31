#pragma once
// A TCP connect probe that never blocks the frame and needs no HTTP library: the name is looked up on a short-lived
// worker thread, then each address it gave is tried with a non-blocking connect until one answers, all fail, or the
// time-out runs out. HttpClient runs its probes with it, so checking whether the internet is there does not open
// libcurl.

#include "engine/net/HttpClient.h"

#include <chrono>
#include <memory>
#include <string>

namespace engine {

class TcpProbe {
public:
    /// Starts probing host:port; a timeout of 0 or less waits for as long as the system's connect does.
    TcpProbe(std::string host, int port, float timeoutSeconds);
    /// Closes the connection under way; a lookup still running ends on its own and is dropped.
    ~TcpProbe();
    TcpProbe(const TcpProbe&) = delete;
    TcpProbe& operator=(const TcpProbe&) = delete;

    /// Advances without waiting; true once the probe has ended (Result() holds how).
    bool Advance();
    const ProbeResult& Result() const { return result; }

private:
    struct Lookup;
    bool TryNextAddress();
    bool Fail(std::string error);

    std::string host;
    int port = 0;
    std::chrono::steady_clock::time_point deadline;
    bool hasDeadline = false;
    std::shared_ptr<Lookup> lookup;
    std::size_t nextAddress = 0;
    int socket = -1;
    std::chrono::steady_clock::time_point connectStart;
    std::string lastError;
    bool ended = false;
    ProbeResult result;
};

} // namespace engine

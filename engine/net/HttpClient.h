#pragma once
// HTTP requests that never block the frame: transfers run inside libcurl's multi interface, Poll() advances
// them without waiting, and every result reaches its callback on the thread that calls Poll() (the main
// thread, once per frame through NetSystem). Also runs TCP connect probes for Ping, without libcurl (TcpProbe).
// libcurl is opened with the first request, not at start; without it every request fails with the reason.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Request method.
enum class HttpMethod { Get, Post };

/// One request; the body is sent as is with a Content-Length (never chunked).
struct HttpRequest {
    /// GET or POST.
    HttpMethod method = HttpMethod::Get;
    /// Full address, http:// or https:// only.
    std::string url;
    /// Extra header lines as name and value; a name or value holding a line break fails the request.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Body of a POST, bytes.
    std::string body;
    /// Whole-transfer time-out, seconds; 0 waits for ever.
    float timeoutSeconds = 0.0f;
    /// Answers longer than this fail instead of filling memory, bytes.
    std::size_t maxResponseBytes = 32u << 20;
};

/// How a transfer ended.
enum class HttpOutcome {
    /// An HTTP answer arrived (any status, 404 and 500 included).
    Completed,
    /// The time-out ran out first.
    TimedOut,
    /// No answer: refused or lost connection, bad address, TLS failure, answer too large ...
    Failed,
};

/// The result of one transfer.
struct HttpResponse {
    /// How the transfer ended.
    HttpOutcome outcome = HttpOutcome::Failed;
    /// HTTP status code, 0 when no answer arrived.
    long status = 0;
    /// The answer's body as received, bytes (text or not).
    std::string body;
    /// Plain-English reason when the outcome is not Completed, else empty.
    std::string error;
    /// Time from the start of the transfer to its end, seconds.
    double elapsedSeconds = 0.0;

    /// True for a completed transfer with a 2xx status.
    bool IsSuccess() const { return outcome == HttpOutcome::Completed && status >= 200 && status < 300; }
};

/// The result of a TCP connect probe.
struct ProbeResult {
    /// True when the connection was made.
    bool succeeded = false;
    /// Time of the TCP handshake (about one round trip), seconds; negative when the probe failed.
    double replySeconds = -1.0;
    /// The numeric address that was tried, when the name resolved.
    std::string address;
    /// Plain-English reason of a failure, else empty.
    std::string error;
};

/// Identifies a running transfer; 0 is never used.
using HttpRequestId = std::uint64_t;

/// A set of concurrent transfers polled from the main thread.
class HttpClient {
public:
    /// Receives the result of a request.
    using Callback = std::function<void(const HttpResponse&)>;
    /// Receives the result of a probe.
    using ProbeCallback = std::function<void(const ProbeResult&)>;

    HttpClient();
    /// Abandons every running transfer; no callback runs.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// The game's client, polled by the NetSystem the application registers. Lives until the process ends.
    static HttpClient& Main();

    /// Starts a request; the callback runs from a later Poll(), never from inside Send.
    HttpRequestId Send(HttpRequest request, Callback onDone);
    /// Starts a POST of JSON text (Content-Type: application/json, UTF-8 bytes as given).
    HttpRequestId PostJson(std::string url, std::string json, Callback onDone, float timeoutSeconds = 0.0f);
    /// Starts a GET.
    HttpRequestId Get(std::string url, Callback onDone, float timeoutSeconds = 0.0f);
    /// Starts a TCP connect probe of host:port (a name or a numeric IPv4/IPv6 address); the callback runs from a
    /// later Poll().
    HttpRequestId Probe(const std::string& host, int port, float timeoutSeconds, ProbeCallback onDone);

    /// Abandons a transfer: its callback will not run. False when the id is not running (or already delivered).
    bool Cancel(HttpRequestId id);
    /// Abandons every transfer.
    void CancelAll();
    /// True while the transfer runs or its result waits to be delivered.
    bool IsRunning(HttpRequestId id) const;
    /// Number of transfers running.
    std::size_t RunningCount() const;

    /// Advances every transfer without waiting and runs the callbacks of those that ended. Callbacks may send
    /// and cancel; a Poll() from inside a callback does nothing.
    void Poll();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace engine

#pragma once
// A headless world for the backend client: a fresh data folder and in-memory preferences, the HTTP client polled
// from the frame loop, a local backend on 127.0.0.1 whose answers each test sets per operation path, and a
// Backend component on its own object. Frames are a tenth of a second of the manual clock; waits for the server
// thread sleep a little real time between frames.

#include "engine/net/NetSystem.h"
#include "races/backend/Backend.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDir.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace backendtest {

/// One request the server received.
struct Received {
    std::string path;
    std::string body;
    std::string contentType;
};

/// A backend stand-in on 127.0.0.1, answering POST /api/<operation>.
class BackendServer {
public:
    using Responder = std::function<void(const httplib::Request&, httplib::Response&)>;

    BackendServer();
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    /// Answers requests to the path ("api/gettime") with the responder.
    void Answer(const std::string& path, Responder responder);
    /// Answers the path with this body and HTTP status.
    void AnswerText(const std::string& path, std::string body, int httpStatus = 200);
    /// Requests to the path get no answer until Release(), then this body and status.
    void Hold(const std::string& path, std::string body = "", int httpStatus = 500);
    /// Lets every held request answer (500, empty body).
    void Release();
    /// "http://127.0.0.1:<port>/".
    std::string Base() const;
    std::vector<Received> Requests();
    std::size_t Count();

private:
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    std::vector<std::pair<std::string, Responder>> responders;
    std::vector<Received> received;
};

/// An answer envelope; operationData is JSON text placed as Content.OperationData when not empty.
std::string Envelope(int status, int loginStatus, int operationStatus, const std::string& guid = "server-guid",
                     const std::string& installId = "server-install", const std::string& operationData = "");

/// A loopback port where nothing listens (bound, then closed).
int ClosedPort();

class BackendWorld {
public:
    BackendWorld();
    ~BackendWorld();

    /// One frame of 0.1 s.
    void Frame();
    /// Frames (with short real waits for the server) until the predicate holds; false when it never did.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000);
    /// Frames with short real waits, for answers that must not arrive.
    void Settle(int frames = 30);

    vexatest::TempDir dataFolder;
    std::unique_ptr<vexatest::HeadlessWorld> worldHolder;
    vexatest::HeadlessWorld& world;
    engine::NetSystem net;
    BackendServer server;
    engine::GameObject* backendObject = nullptr;
    Vexa::Backend* backend = nullptr;
    /// A scene object that owns the test's callbacks.
    engine::GameObject* owner = nullptr;
};

} // namespace backendtest

/*
 * Runs a real HTTP server on its own thread and a headless world on the test's thread, so that the
 * backend client can be driven frame by frame against answers set by the test. Requests are
 * recorded and matched to responders on the server's side, and one mutex guards the lists and the
 * release flag that both sides use. BackendWorld points the client's global settings at this
 * server and puts them back at the end. Its waits mix manual-clock frames with short real sleeps,
 * because the server thread does not follow the manual clock.
 */
#include "tests/races/backend/BackendFixture.h"

#include "engine/net/HttpClient.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Preferences.h"
#include "races/backend/BackendConfig.h"
#include "races/backend/BackendCredentials.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace backendtest {

BackendServer::BackendServer() : server(std::make_unique<httplib::Server>()) {
    // Runs on a server thread. The group in the pattern drops the leading slash, so a POST to
    // /api/gettime is recorded and looked up as "api/gettime".
    server->Post(R"(/(api/.*))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string path = req.matches[1];
        // Copied under the lock but called after it is given up: a held responder locks the same
        // mutex, which would deadlock, and Release() could not get in either.
        Responder responder;
        {
            std::lock_guard lock(mutex);
            received.push_back({path, req.body, req.get_header_value("Content-Type")});
            // Newest first, so a later answer for a path replaces an earlier one.
            for (auto it = responders.rbegin(); it != responders.rend(); ++it) {
                if (it->first == path) {
                    responder = it->second;
                    break;
                }
            }
        }
        if (responder) {
            responder(req, res);
        } else {
            res.status = 404;
        }
        res.set_header("Connection", "close"); // no idle connection holds the server's stop
    });
    // Binding happens before the thread starts, so the port is known to Base() at once; a
    // system-chosen port keeps parallel test runs apart.
    port = server->bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server->listen_after_bind(); });
    // Requests and stop() both count on a listening server, so the constructor returns only when
    // it runs.
    while (!server->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

BackendServer::~BackendServer() {
    // A handler still waiting in Hold() would keep the server thread from ending, and join() would
    // then hang.
    Release();
    server->stop();
    thread.join();
}

void BackendServer::Answer(const std::string& path, Responder responder) {
    std::lock_guard lock(mutex);
    responders.emplace_back(path, std::move(responder));
}

void BackendServer::AnswerText(const std::string& path, std::string body, int httpStatus) {
    // The text is captured by value, because the responder runs later on another thread.
    Answer(path, [body, httpStatus](const httplib::Request&, httplib::Response& res) {
        res.status = httpStatus;
        res.set_content(body, "application/json");
    });
}

void BackendServer::Hold(const std::string& path, std::string body, int httpStatus) {
    Answer(path, [this, body, httpStatus](const httplib::Request&, httplib::Response& res) {
        {
            std::unique_lock lock(mutex);
            // The predicate covers both a wake-up without cause and a release that came before
            // this wait began. The flag is not reset, so after Release() a held path answers at
            // once.
            released.wait(lock, [this] { return isReleased; });
        }
        res.status = httpStatus;
        res.set_content(body, "application/json");
    });
}

void BackendServer::Release() {
    {
        std::lock_guard lock(mutex);
        isReleased = true;
    }
    released.notify_all();
}

std::string BackendServer::Base() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

std::vector<Received> BackendServer::Requests() {
    std::lock_guard lock(mutex);
    // Hands out a copy, as the server thread may append while the caller reads.
    return received;
}

std::size_t BackendServer::Count() {
    std::lock_guard lock(mutex);
    return received.size();
}

std::string Envelope(int status, int loginStatus, int operationStatus, const std::string& guid,
                     const std::string& installId, const std::string& operationData) {
    // The ids and the data are pasted in unescaped, so they must already be fit for JSON text.
    // Envelope(200, 1, 2) gives a Content with UserData only.
    std::string content = R"({"UserData":{"GameCenterId":"","GUID":")" + guid + R"(","InstallID":")" + installId +
                          R"(","PlayerName":"","AppVersion":"","Segment":0})";
    if (!operationData.empty()) {
        content += R"(,"OperationData":)" + operationData;
    }
    content += "}";
    return R"({"Status":)" + std::to_string(status) + R"(,"LoginStatus":)" + std::to_string(loginStatus) +
           R"(,"Message":"","OperationStatus":)" + std::to_string(operationStatus) + R"(,"Content":)" + content + "}";
}

int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname then reads back which it was.
    address.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

BackendWorld::BackendWorld() : worldHolder(std::make_unique<vexatest::HeadlessWorld>()), world(*worldHolder) {
    engine::Paths::SetPersistentDataPath(dataFolder.Path().string());
    engine::Preferences::UseInMemoryStore();
    Vexa::BackendConfig::SetBaseAddress(server.Base());
    Vexa::BackendCredentials::SetGameCenterIdSourceForTesting([] { return std::string(); });
    world.AddSystem(&net);
    backendObject = world.CreateObject("Backend");
    backend = backendObject->AddComponent<Vexa::Backend>();
    owner = world.CreateObject("Owner");
}

BackendWorld::~BackendWorld() {
    // The scene goes first, so Backend is destroyed while the network parts still exist. The world
    // holds a pointer to `net`, so that is removed before the world ends, and open transfers are
    // cancelled before the server member is destroyed after this body.
    worldHolder->DestroyScene();
    world.RemoveSystem(&net);
    engine::HttpClient::Main().CancelAll();
    worldHolder.reset();
    Vexa::BackendConfig::SetBaseAddress("");
    Vexa::BackendCredentials::SetGameCenterIdSourceForTesting({});
    engine::Paths::SetPersistentDataPath("");
}

void BackendWorld::Frame() {
    world.Step(1, 0.1f);
}

bool BackendWorld::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One last look after the final frame, so a condition met by that frame still counts.
    return done();
}

void BackendWorld::Settle(int frames) {
    for (int i = 0; i < frames; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace backendtest

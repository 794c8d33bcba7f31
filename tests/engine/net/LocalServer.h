#pragma once
// A real HTTP server on 127.0.0.1 at an ephemeral port, run on its own thread for the length of one test.
// Routes: GET /json (200, JSON), POST /echo (200, JSON describing the request), GET /missing (404),
// POST /error (500, JSON), GET /text (200, HTML), GET /hang (answers only once Release() is called).

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace vexatest {

class LocalServer {
public:
    LocalServer();
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int Port() const { return port; }
    /// "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path) const;
    /// Lets every /hang handler answer.
    void Release();
    /// A loopback port where nothing listens (bound, then closed).
    static int ClosedPort();

private:
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
};

} // namespace vexatest

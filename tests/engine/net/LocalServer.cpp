/*
 * Serves fixed answers over real HTTP, so client tests run against true sockets. The constructor
 * registers the routes, binds a loopback port and starts a thread for the accept loop, returning
 * once that loop runs. Handlers run on the server's threads and share one flag with the test,
 * isReleased, which mutex guards and released signals. The destructor sets that flag before it
 * stops the server, so no parked handler holds up the join.
 */
#include "tests/engine/net/LocalServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace vexatest {

LocalServer::LocalServer() : server(std::make_unique<httplib::Server>()) {
    server->Get("/json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"ok":true,"value":42})", "application/json");
    });
    server->Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        nlohmann::json echo = {
            {"body", req.body},
            {"contentType", req.get_header_value("Content-Type")},
            {"contentLength", req.get_header_value("Content-Length")},
            {"transferEncoding", req.get_header_value("Transfer-Encoding")},
            {"custom", req.get_header_value("X-Custom")},
        };
        res.set_content(echo.dump(), "application/json");
    });
    server->Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("not here", "text/plain");
    });
    server->Post("/error", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content(R"({"Status":500})", "application/json");
    });
    server->Get("/text", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>maintenance</html>", "text/html");
    });
    server->Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(mutex);
        // The predicate covers both a release that came before the request and a spurious wake-up.
        // After 20 s the handler answers even without a release.
        released.wait_for(lock, std::chrono::seconds(20), [this] { return isReleased; });
        res.set_content("late", "text/plain");
    });
    // Binding apart from listening makes the port known before the thread starts. A failed bind
    // throws while there is still no thread to join.
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        throw std::runtime_error("cannot bind the test server to 127.0.0.1");
    }
    thread = std::thread([this] { server->listen_after_bind(); });
    // stop() is a no-op until the accept loop runs, so a test that ends at once would hang in the destructor.
    while (!server->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LocalServer::~LocalServer() {
    // Must come first: a handler still waiting in /hang would delay the end of the accept loop,
    // and so the join.
    Release();
    server->stop();
    thread.join();
}

std::string LocalServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

void LocalServer::Release() {
    {
        // Setting the flag under the lock keeps a handler from missing the wake-up between its
        // check and its sleep. The flag is not reset, so later /hang requests answer at once.
        std::lock_guard lock(mutex);
        isReleased = true;
    }
    released.notify_all();
}

int LocalServer::ClosedPort() {
    int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname then reads back which one.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (socketFd < 0 || ::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot find a free loopback port");
    }
    int port = ntohs(address.sin_port);
    ::close(socketFd); // bound but never listening, now closed: connections are refused
    return port;
}

} // namespace vexatest

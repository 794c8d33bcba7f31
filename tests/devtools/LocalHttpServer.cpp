/*
 * Runs an httplib server on a background thread and answers it from two tables keyed by path,
 * which a test may fill before or between requests. One mutex guards the tables and the request
 * log, since the handler runs on other threads than the test.
 */
#include "tests/devtools/LocalHttpServer.h"

#include <httplib.h>

#include <chrono>

namespace devtoolstest {

LocalHttpServer::LocalHttpServer() : server(std::make_unique<httplib::Server>()) {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        // Stands when neither table has the path, so an unknown path gives 404 with an empty body.
        Reply reply{404, ""};
        std::function<std::string(const std::string&)> responder;
        {
            std::lock_guard lock(mutex);
            paths.push_back(req.path);
            if (auto it = responders.find(req.path); it != responders.end()) {
                responder = it->second;
            } else if (auto it = replies.find(req.path); it != replies.end()) {
                reply = it->second;
            }
        }
        // Called after the lock is released, on a copy, so a responder may itself call Answer or
        // Paths without deadlocking.
        if (responder) {
            reply = {200, responder(req.body)};
        }
        res.status = reply.status;
        res.set_content(reply.body, "application/octet-stream");
        res.set_header("Connection", "close"); // no idle connection holds the server's stop
    };
    server->Get(".*", handler);
    server->Post(".*", handler);
    // Binding before the thread starts means the port is known once the constructor returns.
    port = server->bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LocalHttpServer::~LocalHttpServer() {
    // Makes the listening call return; without it the join would wait forever.
    server->stop();
    thread.join();
}

void LocalHttpServer::Answer(const std::string& path, std::string body, int status) {
    std::lock_guard lock(mutex);
    replies[path] = {status, std::move(body)};
}

void LocalHttpServer::AnswerWith(const std::string& path,
                                 std::function<std::string(const std::string& requestBody)> responder) {
    std::lock_guard lock(mutex);
    responders[path] = std::move(responder);
}

std::string LocalHttpServer::Base() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

std::vector<std::string> LocalHttpServer::Paths() {
    std::lock_guard lock(mutex);
    return paths;
}

} // namespace devtoolstest

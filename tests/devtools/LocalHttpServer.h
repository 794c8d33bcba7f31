#pragma once
// A small HTTP server on 127.0.0.1 for the developer scenes' tests: each path answers a fixed status and body
// (or the answer a responder makes of the request) to GET and POST alike, and the paths it was asked for are kept.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace devtoolstest {

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    /// Requests to the path ("/api/gettime") get this status and body; other paths get 404.
    void Answer(const std::string& path, std::string body, int status = 200);
    /// Requests to the path get status 200 and what the responder makes of the request body (called on the
    /// server's thread); it wins over a fixed answer.
    void AnswerWith(const std::string& path, std::function<std::string(const std::string& requestBody)> responder);
    /// "http://127.0.0.1:<port>/".
    std::string Base() const;
    /// Paths requested so far, in order.
    std::vector<std::string> Paths();

private:
    struct Reply {
        int status = 200;
        std::string body;
    };
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::map<std::string, std::function<std::string(const std::string&)>> responders;
    std::vector<std::string> paths;
};

} // namespace devtoolstest

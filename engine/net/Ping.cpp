/*
 * Wraps one HttpClient probe as an object that can be asked for its result. The client's callback
 * writes into a shared State that it reaches only through a weak pointer, so a result for a
 * destroyed Ping is dropped; the getters read that State. Probes of other machines also feed
 * Network's reachability.
 */
#include "engine/net/Ping.h"

#include "engine/net/Network.h"

#include <cmath>

namespace engine {

namespace {

bool IsLoopback(const std::string& address) {
    return address == "localhost" || address.rfind("127.", 0) == 0 || address == "::1" ||
           address.rfind("::ffff:127.", 0) == 0;
}

} // namespace

struct Ping::State {
    HttpClient* client = nullptr;
    HttpRequestId id = 0;
    std::string host;
    bool done = false;
    ProbeResult result;
};

Ping::Ping(const std::string& host, int port, float timeoutSeconds, HttpClient& client)
    : state(std::make_shared<State>()) {
    state->client = &client;
    state->host = host;
    std::weak_ptr<State> weak = state;
    state->id = client.Probe(host, port, timeoutSeconds, [weak](const ProbeResult& result) {
        auto alive = weak.lock();
        if (!alive) {
            return;
        }
        alive->done = true;
        alive->result = result;
        // Only a probe of a host outside this machine says anything about the network.
        if (!IsLoopback(alive->host) && !IsLoopback(result.address)) {
            Network::NoteOutsideProbe(result.succeeded);
        }
    });
}

Ping::~Ping() {
    // A moved-from Ping has no state. An unfinished probe is cancelled through the client, which
    // must therefore still exist.
    if (state && !state->done) {
        state->client->Cancel(state->id);
    }
}

bool Ping::IsDone() const {
    return state->done;
}

int Ping::Time() const {
    if (!state->done || !state->result.succeeded) {
        return -1;
    }
    // Rounds to the nearest millisecond: 0.0236 s gives 24, and 0.0004 s gives 0, which still
    // means an answer.
    return static_cast<int>(std::lround(state->result.replySeconds * 1000.0));
}

double Ping::ReplySeconds() const {
    return state->done ? state->result.replySeconds : -1.0;
}

const ProbeResult& Ping::Result() const {
    return state->result;
}

const std::string& Ping::Host() const {
    return state->host;
}

} // namespace engine

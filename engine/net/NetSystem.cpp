/*
 * Forwards the frame's input-poll step to one borrowed HttpClient, HttpClient::Main() when none is
 * given.
 */
#include "engine/net/NetSystem.h"

#include "engine/net/HttpClient.h"

namespace engine {

NetSystem::NetSystem(HttpClient* client) : client(client != nullptr ? client : &HttpClient::Main()) {}

void NetSystem::OnPollInput() {
    client->Poll();
}

} // namespace engine

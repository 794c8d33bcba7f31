/*
 * Finds out whether a TCP connection to a host can be made, as a small state machine stepped by
 * Advance. A detached worker resolves the name and leaves the addresses in a shared Lookup; once
 * that is marked done, Advance opens one non-blocking socket at a time and checks it without
 * waiting. The probe ends on the first connection, on the deadline, or when the addresses run out.
 * The mutex covers only the Lookup; the remaining state belongs to the thread that calls Advance.
 */
#include "engine/net/TcpProbe.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

// A copy of one resolved address with room for IPv4 or IPv6, so that it outlives the list
// getaddrinfo returned.
struct Address {
    sockaddr_storage storage{};
    socklen_t length = 0;
    int family = AF_UNSPEC;
};

std::string Numeric(const Address& address) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw =
        address.family == AF_INET6
            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(&address.storage)->sin6_addr)
            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(&address.storage)->sin_addr);
    return inet_ntop(address.family, raw, text, sizeof(text)) != nullptr ? std::string(text) : std::string();
}

} // namespace

// What the worker thread found; shared so that a probe dropped first leaves the thread something to write to.
struct TcpProbe::Lookup {
    // Guards the three members below, which the worker fills and the polling thread reads.
    std::mutex mutex;
    bool done = false;
    std::vector<Address> addresses;
    std::string error;
};

TcpProbe::TcpProbe(std::string probedHost, int probedPort, float timeoutSeconds)
    : host(std::move(probedHost)), port(probedPort), lookup(std::make_shared<Lookup>()) {
    if (timeoutSeconds > 0.0f) {
        hasDeadline = true;
        // One deadline covers the lookup and all connect attempts together; 2.0 s becomes
        // 2,000,000 microseconds.
        deadline = std::chrono::steady_clock::now() +
                   std::chrono::microseconds(static_cast<long long>(std::llround(timeoutSeconds * 1e6)));
    }
    // The thread captures copies and a share of the Lookup, not this, so it may outlive the probe
    // while getaddrinfo is still blocking.
    std::thread([found = lookup, name = host, service = std::to_string(port)] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        // The port is passed as digits, so no service name is looked up; address families this
        // machine has not configured are left out.
        hints.ai_flags = AI_ADDRCONFIG | AI_NUMERICSERV;
        addrinfo* list = nullptr;
        const int code = getaddrinfo(name.c_str(), service.c_str(), &hints, &list);
        std::vector<Address> addresses;
        for (const addrinfo* entry = code == 0 ? list : nullptr; entry != nullptr; entry = entry->ai_next) {
            if (entry->ai_addrlen <= sizeof(sockaddr_storage)) {
                Address address;
                std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
                address.length = static_cast<socklen_t>(entry->ai_addrlen);
                address.family = entry->ai_family;
                addresses.push_back(address);
            }
        }
        if (list != nullptr) {
            freeaddrinfo(list);
        }
        // Locked only after the slow lookup, so Advance never waits here for name resolution.
        std::lock_guard<std::mutex> lock(found->mutex);
        found->addresses = std::move(addresses);
        if (code != 0) {
            found->error = "could not resolve host: " + name + " (" + gai_strerror(code) + ")";
        } else if (found->addresses.empty()) {
            found->error = "could not resolve host: " + name;
        }
        found->done = true;
    }).detach();
}

TcpProbe::~TcpProbe() {
    if (socket >= 0) {
        close(socket);
    }
}

// Returns true so that Advance can hand the value straight on as "ended".
bool TcpProbe::Fail(std::string error) {
    if (socket >= 0) {
        close(socket);
        socket = -1;
    }
    ended = true;
    result.succeeded = false;
    result.replySeconds = -1.0;
    result.error = std::move(error);
    return true;
}

// Starts a connect to the next address; true when one is under way (or made at once).
bool TcpProbe::TryNextAddress() {
    std::lock_guard<std::mutex> lock(lookup->mutex);
    while (nextAddress < lookup->addresses.size()) {
        // The index moves on before the attempt, so an address that fails is not tried again.
        const Address& address = lookup->addresses[nextAddress++];
        result.address = Numeric(address);
        socket = ::socket(address.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socket < 0) {
            lastError = std::string("cannot open a socket: ") + std::strerror(errno);
            continue;
        }
        connectStart = std::chrono::steady_clock::now();
        // A non-blocking connect usually reports EINPROGRESS; Advance checks both cases the same
        // way.
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address.storage), address.length) == 0 ||
            errno == EINPROGRESS) {
            return true;
        }
        lastError = "failed to connect to " + host + " port " + std::to_string(port) + ": " + std::strerror(errno);
        close(socket);
        socket = -1;
    }
    return false;
}

bool TcpProbe::Advance() {
    if (ended) {
        return true;
    }
    const auto now = std::chrono::steady_clock::now();
    if (hasDeadline && now >= deadline) {
        return Fail("connection to " + host + " port " + std::to_string(port) + " timed out");
    }
    if (socket < 0) {
        {
            // The inner scope releases the mutex before TryNextAddress takes it again; a
            // std::mutex is not recursive, so holding it would deadlock.
            std::lock_guard<std::mutex> lock(lookup->mutex);
            if (!lookup->done) {
                return false;
            }
            if (!lookup->error.empty()) {
                return Fail(lookup->error);
            }
        }
        if (!TryNextAddress()) {
            // A lookup without an error gave at least one address, so a failed attempt has set
            // lastError by now.
            return Fail(lastError);
        }
    }
    pollfd waiting{socket, POLLOUT, 0};
    if (poll(&waiting, 1, 0) == 0) {
        return false; // the handshake is still under way
    }
    int error = 0;
    socklen_t length = sizeof(error);
    // The socket becomes ready on failure as well as on success; SO_ERROR tells the two apart.
    if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
        error = errno;
    }
    if (error == 0) {
        result.succeeded = true;
        // connectStart was set anew for this address, so the lookup and earlier failed attempts
        // are not counted.
        result.replySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - connectStart).count();
        result.error.clear();
        close(socket);
        socket = -1;
        ended = true;
        return true;
    }
    lastError = "failed to connect to " + host + " port " + std::to_string(port) + ": " + std::strerror(error);
    close(socket);
    socket = -1;
    // With socket at -1 the call moves on to the next address, so the recursion is bounded by the
    // number of addresses.
    return Advance(); // the next address, or the failure
}

} // namespace engine

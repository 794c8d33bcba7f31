/*
 * Answers whether a network is there from three sources in a fixed order: a forced value, the
 * outcome of the last outside probe, then a fresh walk over the interfaces. The first two are
 * function-local statics without a lock, so calls belong on one thread; nothing from the interface
 * walk is cached.
 */
#include "engine/net/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <vector>

namespace engine {

namespace {

std::optional<Reachability>& Override() {
    static std::optional<Reachability> value;
    return value;
}

bool& LastOutsideProbeAnswered() {
    static bool value = false;
    return value;
}

std::vector<InterfaceAddress> ListInterfaces() {
    std::vector<InterfaceAddress> list;
    ifaddrs* head = nullptr;
    // A failed query gives an empty list, which FromInterfaces turns into None.
    if (getifaddrs(&head) != 0) {
        return list;
    }
    for (ifaddrs* entry = head; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr) {
            continue;
        }
        InterfaceAddress item;
        item.name = entry->ifa_name != nullptr ? entry->ifa_name : "";
        item.up = (entry->ifa_flags & IFF_UP) != 0;
        item.running = (entry->ifa_flags & IFF_RUNNING) != 0;
        item.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        if (entry->ifa_addr->sa_family == AF_INET) {
            item.routableAddress = true;
        } else if (entry->ifa_addr->sa_family == AF_INET6) {
            const auto* address = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
            // An interface holding only an fe80:: address does not count as a network.
            item.routableAddress = !IN6_IS_ADDR_LINKLOCAL(&address->sin6_addr);
        } else {
            continue; // link-layer entries carry no address
        }
        list.push_back(std::move(item));
    }
    // The items hold their own copy of the name, so the system's list can go.
    freeifaddrs(head);
    return list;
}

} // namespace

Reachability Network::GetReachability() {
    if (Override()) {
        return *Override();
    }
    // An answered probe outranks the interface list; a failed one only falls through to it and
    // does not force None.
    if (LastOutsideProbeAnswered()) {
        return Reachability::LocalNetwork;
    }
    auto interfaces = ListInterfaces();
    return FromInterfaces(interfaces);
}

void Network::SetReachabilityOverride(std::optional<Reachability> reachability) {
    Override() = reachability;
}

std::optional<Reachability> Network::GetReachabilityOverride() {
    return Override();
}

Reachability Network::FromInterfaces(std::span<const InterfaceAddress> interfaces) {
    for (const auto& item : interfaces) {
        if (item.up && item.running && !item.loopback && item.routableAddress) {
            return Reachability::LocalNetwork;
        }
    }
    return Reachability::None;
}

void Network::NoteOutsideProbe(bool answered) {
    LastOutsideProbeAnswered() = answered;
}

} // namespace engine

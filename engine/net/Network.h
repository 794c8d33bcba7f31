#pragma once
// Whether the device has a network at all, as the platform reports it. A desktop has no mobile data, so the
// answer is none or local network: local network when a non-loopback interface is up with an address, or when
// the last probe of an outside host answered. Whether the internet answers is Ping's business.

#include <optional>
#include <span>
#include <string>

namespace engine {

/// What kind of network the device reports.
enum class Reachability { None, CarrierData, LocalNetwork };

/// One network interface address as the operating system lists it.
struct InterfaceAddress {
    /// Interface name ("eth0").
    std::string name;
    /// Administratively up.
    bool up = false;
    /// Has a carrier (cable in, radio associated).
    bool running = false;
    /// The loopback interface, which reaches only this machine.
    bool loopback = false;
    /// True for IPv4 and for IPv6 outside the link-local range (fe80::/10).
    bool routableAddress = false;
};

/// Process-wide reachability; main thread only.
class Network {
public:
    /// The current reachability: the test override when set, else what the interfaces and the last probe say.
    static Reachability GetReachability();
    /// Forces the answer (tests of offline behaviour); none returns to the real one.
    static void SetReachabilityOverride(std::optional<Reachability> reachability);
    /// The forced answer, if any.
    static std::optional<Reachability> GetReachabilityOverride();
    /// The rule applied to a list of interfaces: local network when one is up, running, not loopback and has a
    /// routable address.
    static Reachability FromInterfaces(std::span<const InterfaceAddress> interfaces);
    /// Records the result of a probe of a host outside this machine (Ping calls it).
    static void NoteOutsideProbe(bool answered);
};

} // namespace engine

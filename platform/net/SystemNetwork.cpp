/*
 * Answers whether the machine has a usable link by walking the system's interface list, and hands
 * out ping probes that belong to the caller. No state is kept between calls, so each answer comes
 * from a list read just then.
 */
#include "platform/net/SystemNetwork.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "platform/net/Ping.h"

namespace vx {

NetworkReachability SystemNetwork::internetReachability() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // An interface can be listed without an address, and the family is read through this
        // pointer.
        if (!i->ifa_addr) continue;
        const int family = i->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = i->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    // The list is allocated by getifaddrs, so it is freed on the one path that got it.
    freeifaddrs(list);
    // A desktop cannot tell a carrier's data network from any other: every link counts as local.
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::unique_ptr<PingProbe> SystemNetwork::ping(const std::string& address) { return std::make_unique<Ping>(address); }

}  // namespace vx

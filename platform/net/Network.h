#pragma once

#include <memory>
#include <string>

namespace vx {

// Whether the device can reach the internet at all, as the platform reports it.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// One probe of an address, started when made. done() is polled once a frame; a probe that never
// answers stays not done, so the caller bounds its wait.
class PingProbe {
public:
    virtual ~PingProbe() = default;
    virtual bool done() = 0;
    virtual const std::string& address() const = 0;
};

// The device's network as the game asks about it.
class Network {
public:
    virtual ~Network() = default;
    virtual NetworkReachability internetReachability() const = 0;
    virtual std::unique_ptr<PingProbe> ping(const std::string& address) = 0;
};

}  // namespace vx

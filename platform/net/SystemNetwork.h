#pragma once

#include "platform/net/Network.h"

namespace vx {

// The machine's own network: reachable when some interface other than loopback is up and has an
// address; a ping is a real probe of a numeric address (see Ping). Never resolves names, so a ping
// sends nothing anywhere but the address it was given.
class SystemNetwork : public Network {
public:
    NetworkReachability internetReachability() const override;
    std::unique_ptr<PingProbe> ping(const std::string& address) override;
};

}  // namespace vx

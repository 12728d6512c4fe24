#pragma once

#include "platform/net/Network.h"

namespace vx {

// The browser's own word on the network (navigator.onLine). A page has no sockets and sends no
// ping: a probe answers at once when the browser says it is online, and never when it is not.
class WebNetwork : public Network {
public:
    NetworkReachability internetReachability() const override;
    std::unique_ptr<PingProbe> ping(const std::string& address) override;
};

}  // namespace vx

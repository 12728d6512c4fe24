#include "platform/web/WebNetwork.h"

#include <emscripten/emscripten.h>

namespace {

EM_JS(int, vxBrowserOnline, (), { return navigator.onLine ? 1 : 0; });

class OnlineProbe : public vx::PingProbe {
public:
    explicit OnlineProbe(std::string address) : _address(std::move(address)) {}
    bool done() override { return vxBrowserOnline() != 0; }
    const std::string& address() const override { return _address; }

private:
    std::string _address;
};

}  // namespace

namespace vx {

// A browser cannot tell a phone's carrier network from a local one; either way it is reachable.
NetworkReachability WebNetwork::internetReachability() const {
    return vxBrowserOnline() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::unique_ptr<PingProbe> WebNetwork::ping(const std::string& address) { return std::make_unique<OnlineProbe>(address); }

}  // namespace vx

#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace vx {

class Network;

// Where the game finds the device's services: a kept object "Device Services". Each service starts
// as the stand-in that suits a run without a device (tests, headless); the desktop runner puts in
// the real ones before the first scene.
class DeviceServices : public Component {
public:
    static DeviceServices& current();

    DeviceServices();
    ~DeviceServices() override;

    Network& network() { return *_network; }
    void setNetwork(std::unique_ptr<Network> network) { _network = std::move(network); }

private:
    std::unique_ptr<Network> _network;
};

}  // namespace vx

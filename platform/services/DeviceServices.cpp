#include "platform/services/DeviceServices.h"

#include "platform/core/Runtime.h"
#include "platform/net/SystemNetwork.h"

namespace vx {

DeviceServices& DeviceServices::current() { return Runtime::current().instance<DeviceServices>("Device Services"); }

// The machine's own network everywhere: its probe only reaches the configured address.
DeviceServices::DeviceServices() : _network(std::make_unique<SystemNetwork>()) {}

DeviceServices::~DeviceServices() = default;

}  // namespace vx

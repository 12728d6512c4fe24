/*
 * Sets up the device services with a default in every slot, so the getters can dereference them
 * without a check. While the object exists it is also reachable through a static pointer that its
 * constructor sets and its destructor clears. The setters replace single services afterwards.
 */
#include "platform/services/DeviceServices.h"

#include "platform/core/Runtime.h"
#include "platform/net/SystemNetwork.h"
#include "platform/services/GameServices.h"
#include "platform/services/RatePrompt.h"
#include "platform/services/RecordingClipboard.h"
#include "platform/services/RecordingScreenCapture.h"
#include "platform/services/RecordingUrlOpener.h"

namespace vx {

DeviceServices& DeviceServices::current() { return Runtime::current().instance<DeviceServices>("Device Services"); }

DeviceServices::DeviceServices()
    : _network(std::make_unique<SystemNetwork>()),
      _clipboard(std::make_unique<RecordingClipboard>()),
      _urlOpener(std::make_unique<RecordingUrlOpener>()),
      _screenCapture(std::make_unique<RecordingScreenCapture>()),
      _gameServices(std::make_unique<NoGameServices>()),
      _ratePrompt(std::make_unique<RatePrompt>()) {
    s_live = this;
}

DeviceServices::~DeviceServices() {
    // If another instance has registered itself since, its pointer must survive this destructor.
    if (s_live == this) s_live = nullptr;
}

// Each setter destroys the service it replaces, so a reference taken earlier from the getter must
// not be kept across the call. The argument must not be null, because the getters dereference it
// unchecked.
void DeviceServices::setNetwork(std::unique_ptr<Network> network) { _network = std::move(network); }
void DeviceServices::setClipboard(std::unique_ptr<Clipboard> clipboard) { _clipboard = std::move(clipboard); }
void DeviceServices::setUrlOpener(std::unique_ptr<UrlOpener> opener) { _urlOpener = std::move(opener); }
void DeviceServices::setScreenCapture(std::unique_ptr<ScreenCapture> capture) { _screenCapture = std::move(capture); }
void DeviceServices::setGameServices(std::unique_ptr<GameServices> services) { _gameServices = std::move(services); }

}  // namespace vx

#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace vx {

class Clipboard;
class GameServices;
class Network;
class RatePrompt;
class ScreenCapture;
class UrlOpener;

// Where the game finds the device's services: a kept object "Device Services". Each service starts
// as the stand-in that suits a run without a desktop (tests, headless): clipboard, browser and
// screen capture only record what they were asked, and there are no game services. The desktop
// runner puts in the real ones before the first scene. The network is the machine's own everywhere:
// its one probe goes only to the address it is given.
class DeviceServices : public Component {
public:
    static DeviceServices& current();
    // The live services, or null once they are gone (for a component destroyed with the runtime).
    static DeviceServices* live() { return s_live; }

    DeviceServices();
    ~DeviceServices() override;

    Network& network() { return *_network; }
    Clipboard& clipboard() { return *_clipboard; }
    UrlOpener& urlOpener() { return *_urlOpener; }
    ScreenCapture& screenCapture() { return *_screenCapture; }
    GameServices& gameServices() { return *_gameServices; }
    RatePrompt& ratePrompt() { return *_ratePrompt; }

    void setNetwork(std::unique_ptr<Network> network);
    void setClipboard(std::unique_ptr<Clipboard> clipboard);
    void setUrlOpener(std::unique_ptr<UrlOpener> opener);
    void setScreenCapture(std::unique_ptr<ScreenCapture> capture);
    void setGameServices(std::unique_ptr<GameServices> services);

private:
    static inline DeviceServices* s_live = nullptr;
    std::unique_ptr<Network> _network;
    std::unique_ptr<Clipboard> _clipboard;
    std::unique_ptr<UrlOpener> _urlOpener;
    std::unique_ptr<ScreenCapture> _screenCapture;
    std::unique_ptr<GameServices> _gameServices;
    std::unique_ptr<RatePrompt> _ratePrompt;
};

}  // namespace vx

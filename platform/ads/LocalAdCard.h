#pragma once

#include <functional>
#include <string>

#include "platform/ads/HouseAd.h"
#include "platform/core/Component.h"

namespace vx {

class Button;
class Label;

// The full-screen card the local network shows in place of a network's advertisement, above every
// other layer. It can be closed with its button or Escape once it has been up for kMinimumSeconds of
// real time (the game is paused under it), or with a pad's back button; a press on the card itself
// counts as a click.
class LocalAdCard : public Component {
public:
    static constexpr float kMinimumSeconds = 2.0f;  // real seconds before the card can be closed

    // Builds the card on a new kept canvas and returns it. The callbacks run at most once each for
    // a close, any number of times for clicks.
    static LocalAdCard& open(const std::string& network, const HouseAd& ad, std::function<void()> onClosed,
                             std::function<void()> onClicked);

    const std::string& network() const { return _network; }
    bool canClose() const;
    // Closes the card as the button does; false (and nothing happens) before kMinimumSeconds.
    bool close();

    void update() override;

private:
    std::string _network;
    std::string _closeCaption;
    double _openedAt = 0.0;  // unscaled seconds
    bool _closed = false;
    Button* _closeButton = nullptr;
    Label* _closeLabel = nullptr;
    std::function<void()> _onClosed, _onClicked;
};

}  // namespace vx

#pragma once

#include <string>

namespace vx {

class Button;
class GameObject;
class RateMyAppDelegate;

// The rate-the-app prompt: a dialog with the message and two buttons, "Rate" (opens the store page
// in the browser) and "Later" (closes it). It comes up once in the life of the installation, at
// the kEventsBeforePrompt-th significant event the game reports; the count and the shown flag are
// kept in the settings store.
class RatePrompt {
public:
    static constexpr int kEventsBeforePrompt = 3;
    static constexpr const char* kEventsKey = "RateMyAppEvents";
    static constexpr const char* kShownKey = "RateMyAppShown";

    void setDelegate(RateMyAppDelegate* delegate) { _delegate = delegate; }
    RateMyAppDelegate* delegate() const { return _delegate; }
    void setMessage(std::string message) { _message = std::move(message); }
    const std::string& message() const { return _message; }
    void setStoreUrl(std::string url) { _storeUrl = std::move(url); }
    // The two buttons' captions, in the game's language.
    void setCaptions(std::string rate, std::string later) {
        _rateCaption = std::move(rate);
        _laterCaption = std::move(later);
    }

    // Counts one event and brings the dialog up when its turn has come and the delegate agrees.
    void significantEvent();
    bool isShowing() const { return _dialog != nullptr; }
    void rate();
    void later();

private:
    void open();
    void close();

    RateMyAppDelegate* _delegate = nullptr;
    std::string _message = "If you enjoy the game, would you rate it?";
    std::string _storeUrl;
    std::string _rateCaption = "Rate", _laterCaption = "Later";
    GameObject* _dialog = nullptr;  // the dialog's kept canvas while it is up
};

}  // namespace vx

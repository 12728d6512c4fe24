#pragma once

#include <memory>
#include <string>

namespace vx {

class Button;
class GameObject;
class RateMyAppDelegate;
class SettingsStore;

// The rate-the-app prompt: a dialog with the message and two buttons, "Rate" (opens the store page
// in the browser) and "Later" (closes it). When it comes up is the prompt's own business, not the
// game's: once in the life of the installation, at the kEventsBeforePrompt-th significant event,
// which is a launch of the app as the player starts it (launched()). Its count and shown flag are
// kept in a store of its own, so the game's settings hold only the game's keys.
class RatePrompt {
public:
    static constexpr int kEventsBeforePrompt = 3;
    static constexpr const char* kEventsKey = "RateMyAppEvents";
    static constexpr const char* kShownKey = "RateMyAppShown";

    RatePrompt();
    ~RatePrompt();

    // The prompt's own file (a settings file of its own); until one is given it counts in memory.
    void useStoreFile(const std::string& path);
    SettingsStore& store() { return *_store; }

    // A delegate coming while a launch has made the prompt due brings it up (the first menu).
    void setDelegate(RateMyAppDelegate* delegate);
    RateMyAppDelegate* delegate() const { return _delegate; }
    void setMessage(std::string message) { _message = std::move(message); }
    const std::string& message() const { return _message; }
    void setStoreUrl(std::string url) { _storeUrl = std::move(url); }
    // The two buttons' captions, in the game's language.
    void setCaptions(std::string rate, std::string later) {
        _rateCaption = std::move(rate);
        _laterCaption = std::move(later);
    }

    // The app was started by the player: one significant event, shown at once when it is due and
    // a delegate is there, else as soon as one is set.
    void launched();
    // Counts one event and brings the dialog up when its turn has come and the delegate agrees.
    void significantEvent();
    bool isShowing() const { return _dialog != nullptr; }
    void rate();
    void later();

private:
    void open();
    void close();
    // The dialog up if it is due, not shown before, and the delegate agrees.
    void showIfDue();

    std::unique_ptr<SettingsStore> _store;
    RateMyAppDelegate* _delegate = nullptr;
    std::string _message = "If you enjoy the game, would you rate it?";
    std::string _storeUrl;
    std::string _rateCaption = "Rate", _laterCaption = "Later";
    GameObject* _dialog = nullptr;  // the dialog's kept canvas while it is up
    bool _waitingForDelegate = false;  // due at a launch before the game had set its delegate
};

}  // namespace vx

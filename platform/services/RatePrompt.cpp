/*
 * Counts launches and other significant events in a settings store and, once enough have passed,
 * builds a modal dialog that asks for a rating. Both event calls and a newly set delegate lead
 * into one check, which consults the stored count, the stored shown flag and the delegate before
 * building anything. The pointer to the dialog's canvas object doubles as the "is showing" state,
 * and both buttons end by clearing it.
 */
#include "platform/services/RatePrompt.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/RateMyAppDelegate.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFactory.h"

namespace vx {

namespace {
constexpr int kSortOrder = 900;  // above the game's popups, below an advertisement
}

RatePrompt::RatePrompt() : _store(std::make_unique<SettingsStore>()) {}
// Defined here because the unique_ptr needs the complete SettingsStore to delete it, and the
// header only declares that class.
RatePrompt::~RatePrompt() = default;

// Replaces the whole store: counts made so far are not carried over and references from store()
// dangle, so call it before launched().
void RatePrompt::useStoreFile(const std::string& path) { _store = std::make_unique<SettingsStore>(path); }

// The waiting flag is cleared before the check, so a delegate that refuses now is asked again only
// at the next event.
void RatePrompt::setDelegate(RateMyAppDelegate* delegate) {
    _delegate = delegate;
    if (_delegate && _waitingForDelegate) {
        _waitingForDelegate = false;
        showIfDue();
    }
}

void RatePrompt::launched() {
    if (_store->getInt(kShownKey, 0) != 0) return;
    _store->setInt(kEventsKey, _store->getInt(kEventsKey, 0) + 1);
    // At the start no screen is up yet: the prompt waits for the game's first menu.
    if (_delegate)
        showIfDue();
    else
        _waitingForDelegate = true;
}

void RatePrompt::significantEvent() {
    if (_store->getInt(kShownKey, 0) != 0) return;
    _store->setInt(kEventsKey, _store->getInt(kEventsKey, 0) + 1);
    showIfDue();
}

void RatePrompt::showIfDue() {
    // With a threshold of 3, counts 1 and 2 stop here and the third event passes. A refusal below
    // leaves the count standing, so the fourth event tries again.
    if (_store->getInt(kShownKey, 0) != 0 || _store->getInt(kEventsKey, 0) < kEventsBeforePrompt || isShowing()) return;
    if (_delegate && !_delegate->CanShowRateMyAppDialog()) return;
    if (_delegate) _delegate->OnBeforeShowingRateMyAppDialog();
    // Marked at showing, not at rating: "Later" also uses up the one prompt.
    _store->setInt(kShownKey, 1);
    open();
}

void RatePrompt::open() {
    Runtime& rt = Runtime::current();
    rt.beginBuild();
    Canvas& canvas = UiFactory::canvas("Rate Prompt");
    canvas.setSortOrder(kSortOrder);
    GameObject::dontDestroyOnLoad(canvas.gameObject());
    Sprite& shade = UiFactory::sprite(canvas.transform(), "Shade", "");
    shade.stretch();
    shade.setColor({0.0f, 0.0f, 0.0f, 0.55f});
    shade.setRaycastTarget(true);
    Sprite& panel = UiFactory::panel(canvas.transform(), "Panel");
    panel.place(Anchor::Center, {0.0f, 0.0f}, {640.0f, 330.0f});
    Label& title = UiFactory::label(panel.transform(), "Label - Title", "VALDORIX", 40.0f);
    title.place(Anchor::Top, {0.0f, -30.0f}, {560.0f, 56.0f});
    title.setStyle(FontStyle::Bold);
    Label& text = UiFactory::label(panel.transform(), "Label - Message", _message, 30.0f);
    text.place(Anchor::Center, {0.0f, 15.0f}, {560.0f, 110.0f});
    text.setWrap(true);
    text.setShrinkToFit(true);
    Button& rateButton = UiFactory::button(panel.transform(), "btn_rate", _rateCaption);
    rateButton.widget()->place(Anchor::Bottom, {-140.0f, 30.0f}, {240.0f, 64.0f});
    Button& laterButton = UiFactory::button(panel.transform(), "btn_later", _laterCaption);
    laterButton.widget()->place(Anchor::Bottom, {140.0f, 30.0f}, {240.0f, 64.0f});
    laterButton.widget()->setColor(UiFactory::kTrackColor);
    for (Button* b : {&rateButton, &laterButton}) b->widget()->setTouchSize(Vec2(kFingertip));
    rateButton.defaultAction = true;  // Enter or a pad's A
    laterButton.cancelAction = true;  // Backspace or a pad's B
    rt.endBuild();
    // The handlers capture this, so the prompt must outlive its dialog.
    rateButton.onClick.push_back([this] { rate(); });
    laterButton.onClick.push_back([this] { later(); });
    _dialog = &canvas.gameObject();
    Log::info("Rate prompt shown: " + _message);
}

void RatePrompt::rate() {
    if (!isShowing()) return;
    close();
    DeviceServices::current().urlOpener().openUrl(_storeUrl);
}

void RatePrompt::later() {
    if (isShowing()) close();
}

// Needs a dialog that is up, since the pointer is dereferenced unchecked; both callers test
// isShowing() first.
void RatePrompt::close() {
    GameObject::destroy(*_dialog);
    _dialog = nullptr;
}

}  // namespace vx

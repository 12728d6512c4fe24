/*
 * Fills the share message, announces it through EventShare and asks for a picture of the screen.
 * The picture's answer leads to shared(), which copies the message to the clipboard and puts up a
 * note. The note is built on first use, reused after that, and hidden by a routine that waits
 * kNoteSeconds.
 */
#include "shell/ShareClick.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/Clipboard.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ScreenCapture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFactory.h"
#include "shell/ZoltSettings.h"
#include "tournament/GameTexts.h"
#include "tournament/MainManager.h"

namespace {

constexpr int kNoteSortOrder = 800;  // above the menu's screens

// The search goes on behind the inserted text, so a replacement that itself contains the
// placeholder is not expanded again. from must not be empty: it would match at each position and
// the loop would not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

const char* resultName(ShareClick::ShareResult result) {
    switch (result) {
        case ShareClick::ShareResult::CLOSED:
            break;
    }
    return "CLOSED";
}

}  // namespace

void ShareClick::start() { m_MainManager = &MainManager::Instance(); }

void ShareClick::OnClick() {
    vx::Log::info("Share Click");
    ShareScreenShotOnSocialNetwork();
}

// The text is taken by value, so the caller's template keeps its placeholders for the next share.
// With score 120, "[POINT] at [LINK]" first becomes "120 at [LINK]", then gets the address.
std::string ShareClick::fillMessage(std::string text, std::int64_t score, const std::string& link) {
    replaceAll(text, "[POINT]", std::to_string(score));
    replaceAll(text, "[LINK]", link);
    return text;
}

void ShareClick::ShareScreenShotOnSocialNetwork() {
    // m_MainManager is null until start() has run, so a share before that fetches the manager
    // itself.
    MainManager& manager = m_MainManager ? *m_MainManager : MainManager::Instance();
    const std::string message = fillMessage(manager.strShare, manager.ShareScore(), ZoltSettings::current().storePageUrl);
    EventShare(message);
    // The picture is of the screen as it is now, before the note comes up. The answer may come
    // after this button's scene has gone; then nothing more is done.
    std::weak_ptr<bool> alive = _alive;
    vx::DeviceServices::current().screenCapture().capture(
        [this, alive, message](const vx::ScreenCaptureResult& picture) {
            // The weak pointer is tested first, because isDestroyed() reads this object, which may
            // no longer exist.
            if (!alive.expired() && !isDestroyed()) shared(message, picture);
        });
}

void ShareClick::shared(const std::string& message, const vx::ScreenCaptureResult& picture) {
    // The message is copied even when the picture could not be saved; the note reports the two
    // results separately.
    const bool copied = vx::DeviceServices::current().clipboard().setText(message);
    std::string text = picture.saved ? GameTexts::get("share.saved") + picture.path
                                     : GameTexts::get("share.notSaved") + picture.error;
    text += "\n" + GameTexts::get(copied ? "share.copied" : "share.notCopied");
    showNote(text);
    FinishedSharing(ShareResult::CLOSED);
}

void ShareClick::FinishedSharing(ShareResult result) {
    vx::Log::info("Finished sharing");
    vx::Log::info(std::string("Share Result = ") + resultName(result));
}

std::string ShareClick::note() const {
    return _noteCanvas && _noteCanvas->activeSelf() ? _note->text() : std::string();
}

void ShareClick::showNote(const std::string& text) {
    if (!_note) {
        vx::Runtime::current().beginBuild();
        vx::Canvas& canvas = vx::UiFactory::canvas("Share Note");
        _noteCanvas = &canvas.gameObject();
        canvas.setSortOrder(kNoteSortOrder);
        vx::Sprite& back = vx::UiFactory::panel(canvas.transform(), "Note");
        // Over the stands, clear of the buttons; upright, inside the screen's 720 reference pixels
        // and below the start button.
        const bool upright = vx::Screen::isPortrait();
        back.place(vx::Anchor::Center, {0.0f, upright ? -330.0f : -50.0f}, {upright ? 680.0f : 900.0f, 96.0f});
        // The note must not catch presses meant for what lies under it.
        back.setRaycastTarget(false);
        _note = &vx::UiFactory::label(back.transform(), "Label - Note", "", 24.0f);
        _note->stretch(20.0f, 8.0f, 20.0f, 8.0f);
        _note->setWrap(true);
        _note->setShrinkToFit(true);
        vx::Runtime::current().endBuild();
    }
    _note->setText(text);
    _noteCanvas->setActive(true);
    // Each showing takes a new number. If a second note comes 3 s after the first, the first
    // routine wakes at 4 s holding 1 while the count is 2, and leaves the note up; the second
    // hides it at 7 s.
    startRoutine(hideNoteLater(++_noteCount));
}

vx::Routine ShareClick::hideNoteLater(std::uint64_t shownAs) {
    co_await vx::waitRealSeconds(kNoteSeconds);
    if (shownAs == _noteCount) _noteCanvas->setActive(false);
}

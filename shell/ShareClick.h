#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class MainManager;
namespace vx {
class GameObject;
class Label;
struct ScreenCaptureResult;
}  // namespace vx

// The menu's share button. A desktop has no share sheet, so sharing is what a desktop player
// does by hand: a PNG of the screen in the pictures folder and the message on the clipboard, with
// a short note on the screen saying where the picture went.
class ShareClick : public vx::Component {
public:
    enum class ShareResult { CLOSED };           // the facility's only answer
    static constexpr float kNoteSeconds = 4.0f;  // real seconds the note stays up

    static inline vx::Event<const std::string&> EventShare;  // the filled message, as it is shared

    MainManager* m_MainManager = nullptr;

    void start() override;
    void OnClick();
    void ShareScreenShotOnSocialNetwork();
    void FinishedSharing(ShareResult result);

    // Every "[POINT]" becomes the score in plain decimal, then every "[LINK]" the store address.
    static std::string fillMessage(std::string text, std::int64_t score, const std::string& link);
    // The note's text, or empty while none is shown.
    std::string note() const;

private:
    void shared(const std::string& message, const vx::ScreenCaptureResult& picture);
    void showNote(const std::string& text);
    vx::Routine hideNoteLater(std::uint64_t shownAs);

    vx::GameObject* _noteCanvas = nullptr;  // the note's own canvas, shown while the note is up
    vx::Label* _note = nullptr;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // a pending picture's answer checks it
    std::uint64_t _noteCount = 0;  // the note being shown; a newer one keeps its own time
};

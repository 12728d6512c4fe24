/*
 * Starts an asynchronous clipboard write in the page and returns true once it has been requested,
 * false only where the browser offers no writeText.
 */
#include "platform/web/WebClipboard.h"

#include <emscripten/emscripten.h>

namespace {

EM_JS(int, vxCopyText, (const char* text), {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(UTF8ToString(text)).catch(function(e) {
        console.warn("The clipboard refused the share message: " + e);
    });
    return 1;
});

}  // namespace

namespace vx {

bool WebClipboard::setText(const std::string& text) { return vxCopyText(text.c_str()) != 0; }

}  // namespace vx

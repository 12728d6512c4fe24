#include "platform/web/WebUrlOpener.h"

#include <emscripten/emscripten.h>

namespace {

// noopener: the page opened gets no handle on the game's tab. With it the browser answers null
// even when the tab opened, so only a refusal that throws counts as a failure.
EM_JS(int, vxOpenInNewTab, (const char* url), {
    try {
        window.open(UTF8ToString(url), "_blank", "noopener");
        return 1;
    } catch (e) {
        return 0;
    }
});

}  // namespace

namespace vx {

bool WebUrlOpener::openWebAddress(const std::string& url) { return vxOpenInNewTab(url.c_str()) != 0; }

}  // namespace vx

/*
 * Reads a saved file out of Emscripten's file system into a PNG blob, then offers it through the
 * share sheet or a temporary download link, returning before the player has answered.
 */
#include "platform/web/WebShare.h"

#include <emscripten/emscripten.h>

namespace {

EM_JS(void, vxOfferPicture, (const char* path), {
    const file = UTF8ToString(path);
    const name = file.split("/").pop();
    const blob = new Blob([FS.readFile(file)], {type: "image/png"});
    const download = function() {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(blob);
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        // The object URL has to outlive click(), as the browser may still be reading the blob;
        // revoking it after 60 seconds lets the memory go.
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    };
    const shared = typeof File === "function" ? {files: [new File([blob], name, {type: "image/png"})]} : null;
    if (shared && navigator.canShare && navigator.canShare(shared)) {
        navigator.share(shared).catch(function(error) {
            // Closing the sheet is an answer too; anything else falls back to the download.
            if (!error || error.name !== "AbortError") download();
        });
    } else {
        download();
    }
});

}  // namespace

namespace vx {

void WebShare::offerPicture(const std::string& path) { vxOfferPicture(path.c_str()); }

}  // namespace vx

/*
 * Keeps a folder of files across page loads by mounting it as IDBFS and syncing it with IndexedDB.
 * open() has to come first: it mounts the folder and starts the asynchronous load, and ready()
 * turns true when that ends, even in an error. After that, keep() compares file sizes and times
 * with those it last saw and starts a write when they differ.
 */
#include "platform/web/WebStorage.h"

#include <emscripten/emscripten.h>

#include <filesystem>

namespace {

EM_JS(void, vxMountStorage, (const char* folder), {
    const path = UTF8ToString(folder);
    const state = {ready: false, writing: false, again: false};
    Module.vxStorage = state;
    state.write = function() {
        // A write before the load has finished would replace the stored files with the still empty
        // folder.
        if (!state.ready) return;
        if (state.writing) {
            // Requests made during a sync collapse into one: three calls while it runs cause a
            // single further sync, which picks up the latest files.
            state.again = true;
            return;
        }
        state.writing = true;
        FS.syncfs(false, function(error) {
            state.writing = false;
            if (error) console.warn("The game's data could not be kept in IndexedDB: " + error);
            if (state.again) {
                state.again = false;
                state.write();
            }
        });
    };
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(error) {
        // Without IndexedDB (a private window in some browsers) the game still runs, forgetting at reload.
        if (error) console.warn("The game's data could not be read from IndexedDB: " + error);
        state.ready = true;
    });
    window.addEventListener("pagehide", state.write);
    document.addEventListener("visibilitychange", function() {
        if (document.visibilityState === "hidden") state.write();
    });
});

EM_JS(int, vxStorageReady, (), { return Module.vxStorage && Module.vxStorage.ready ? 1 : 0; });
EM_JS(void, vxStorageWrite, (), { Module.vxStorage.write(); });

}  // namespace

namespace vx {

void WebStorage::open(const std::string& folder) {
    _folder = folder;
    vxMountStorage(folder.c_str());
}

bool WebStorage::ready() const { return vxStorageReady() != 0; }

void WebStorage::keep() {
    const double now = emscripten_get_now();
    // The time of the last look is left alone until storage is ready, so waiting for the load does
    // not restart the interval.
    if (now - _lastLook < kLookSeconds * 1000.0 || !ready()) return;
    _lastLook = now;
    Signature seen = look();
    if (seen == _written) return;
    _written = std::move(seen);
    vxStorageWrite();
}

WebStorage::Signature WebStorage::look() const {
    Signature files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(_folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const auto size = it->file_size(ec);
        const auto time = it->last_write_time(ec);
        files[it->path().string()] = {static_cast<long long>(size),
                                      static_cast<long long>(time.time_since_epoch().count())};
    }
    return files;
}

}  // namespace vx

/*
 * Holds the process-wide map from scene names to builders, and for a loader the scene due next.
 * Requests wait in _pendingLoad or count down in _asyncLoads; advance() yields at most one name at
 * the end of a frame, and build() is then called with it.
 */
#include "platform/core/SceneLoader.h"

#include <algorithm>
#include <map>

#include "platform/core/Log.h"

namespace vx {

namespace {
std::map<std::string, SceneLoader::Builder>& sceneRegistry() {
    static std::map<std::string, SceneLoader::Builder> r;
    return r;
}
}  // namespace

void SceneLoader::registerScene(const std::string& name, Builder builder) { sceneRegistry()[name] = std::move(builder); }

std::vector<std::string> SceneLoader::sceneNames() {
    std::vector<std::string> names;
    for (auto& [n, b] : sceneRegistry()) names.push_back(n);
    return names;
}

bool SceneLoader::isKnown(const std::string& name) {
    if (sceneRegistry().count(name)) return true;
    std::string known;
    for (auto& [n, b] : sceneRegistry()) known += (known.empty() ? "" : ", ") + n;
    Log::error("Scene '" + name + "' couldn't be loaded: it is not a known scene (known: " + known + ")");
    return false;
}

std::shared_ptr<SceneLoad> SceneLoader::requestOverFrames(const std::string& name, int frames) {
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    load->framesLeft = std::max(1, frames);
    _asyncLoads.push_back(load);
    return load;
}

std::string SceneLoader::advance() {
    for (std::size_t i = 0; i < _asyncLoads.size(); ++i) {
        auto load = _asyncLoads[i];
        const int total = std::max(load->framesLeft, 1);
        // Dividing the rest by the frames left gives even steps: a load over 3 frames shows 0.3,
        // 0.6, then 1.
        if (--load->framesLeft > 0) {
            load->progress = std::min(0.9f, load->progress + (0.9f - load->progress) / static_cast<float>(total));
            continue;
        }
        _asyncLoads.erase(_asyncLoads.begin() + static_cast<std::ptrdiff_t>(i));
        _pendingLoad = load->name;
        load->progress = 1.0f;
        load->isDone = true;
        // One load finishes per call. Those after it skip their countdown this frame, so of two
        // loads with 1 frame left the second finishes a frame later.
        break;
    }
    std::string name;
    name.swap(_pendingLoad);
    return name;
}

void SceneLoader::build(const std::string& name) {
    _sceneName = name;
    Log::info("Scene loaded: " + name);
    const auto it = sceneRegistry().find(name);
    // An empty builder is skipped, since calling it would throw.
    if (it != sceneRegistry().end() && it->second) it->second();
}

}  // namespace vx

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx {

// Progress of a scene loaded over several frames.
struct SceneLoad {
    std::string name;
    bool isDone = false;
    float progress = 0.0f;  // 0 .. 1
    int framesLeft = 0;
};

// Scenes by name: the builders registered for the whole process, and which scene a runtime loads
// next. The runtime clears the old scene and then asks build() for the new one.
class SceneLoader {
public:
    using Builder = std::function<void()>;

    static void registerScene(const std::string& name, Builder builder);
    static std::vector<std::string> sceneNames();
    // An unknown name is logged with the known names.
    static bool isKnown(const std::string& name);

    // The scene is loaded at the end of this frame (the last request wins).
    void requestAtEndOfFrame(const std::string& name) { _pendingLoad = name; }
    // Progress creeps towards 0.9 over the frames, then the scene loads and it is done.
    std::shared_ptr<SceneLoad> requestOverFrames(const std::string& name, int frames);
    // Once a frame, at its end: advances loads over several frames and returns the scene to load
    // now, or an empty name. One scene replaces the current one per frame.
    std::string advance();

    // Runs the registered builder and makes it the active scene.
    void build(const std::string& name);
    const std::string& activeSceneName() const { return _sceneName; }

private:
    std::string _sceneName;
    std::string _pendingLoad;
    std::vector<std::shared_ptr<SceneLoad>> _asyncLoads;
};

}  // namespace vx

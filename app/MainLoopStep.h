#pragma once

#include <cstdint>
#include <string>

class ScriptedRun;
namespace vx {
class Runtime;
}

// One step of the main loop, the same in every runner (the window, the browser page and headless):
// the script's and the bot's input for the frame, the frame itself, then the run's health; and, for
// the runners that draw, the next screens' art and sounds asked for ahead of need.
class MainLoopStep {
public:
    explicit MainLoopStep(ScriptedRun& scripted) : _scripted(scripted) { _scene.reserve(64); }

    // Asks for the first screens' art and sounds now, the menu's once the first frame has been
    // drawn (the logo's start does not wait for them), and the duel's sounds once the menu is up
    // (it stays there seconds before a duel). Made on worker threads where the build has threads.
    // Each frame after that, the next screen's textures are handed to the GPU ahead of it.
    void prefetchAhead(const std::string& firstScene, const std::string& language);

    // Plays one frame of `seconds`. False once the run has gone wrong (a lost trace line, a broken
    // rule under --fuzz); error says what, and the run ends with status 1.
    bool run(vx::Runtime& runtime, float seconds, std::string& error);

    // Nothing more will happen: the bot has played to its end, a replay as far as its recording.
    bool over() const;
    std::int64_t frames() const { return _frames; }

    // Frames after a scene change at which the free memory is handed back a second time: by then
    // the window's renderer has let go of the old scene's textures (kept 120 frames unused).
    static constexpr std::int64_t kSettleFrames = 130;

private:
    void afterFrame(const vx::Runtime& runtime);
    void settleHeap(const vx::Runtime& runtime);

    ScriptedRun& _scripted;
    std::int64_t _frames = 0;
    bool _prefetching = false;
    std::string _language;
    bool _menuArtAsked = true;
    bool _duelSoundsAsked = true;
    // The scene of the last frame, and the frame at which the heap is next handed back its free
    // pages after a scene change.
    std::string _scene;
    std::int64_t _settleFrame = -1;
};

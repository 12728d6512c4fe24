#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What --longest-frames N prints when a window run ends: the N longest frames after the first one
// shown, each with the scene it showed and when, how many frames took longer than kLongFrame, and
// per scene the GPU load of its frames (draw calls, triangles, state changes, texture memory). A
// frame lasts from one swap to the next, so the frame that loads a scene and the first frame of the
// next one count like any other. Keeps a fixed set of slots: nothing is allocated per frame once
// every scene has been seen.
class FrameReport {
public:
    static constexpr double kLongFrame = 0.1;  // seconds: the longest frame the game allows itself

    // One frame's work for the GPU, as the renderer counted it.
    struct Load {
        int drawCalls = 0;
        std::size_t triangles = 0;
        int stateChanges = 0;          // programs, textures, blending and culling switched
        std::size_t textureBytes = 0;  // every texture the GPU holds, mip levels included
    };

    explicit FrameReport(int keep);

    // After each swap: seconds since the process started, and the scene the swapped frame showed.
    void afterSwap(double now, std::string_view scene, const Load& load);
    std::string text() const;

private:
    struct Frame {
        double seconds = 0.0;  // since the swap before it
        double at = 0.0;       // seconds after start when it was shown
        std::string scene;     // the scene it showed
    };
    struct SceneLoad {
        std::string scene;
        long frames = 0;
        Load most;
        double drawCallSum = 0.0, triangleSum = 0.0;
    };

    std::size_t _keep;
    std::vector<Frame> _longest;  // longest first
    std::vector<SceneLoad> _scenes;
    long _frames = 0;             // after the first
    long _longFrames = 0;         // of them, over kLongFrame
    bool _anyFrame = false;
    double _last = 0.0;
};

/*
 * Gathers frame times and GPU load swap by swap and turns them into a printable summary. Each
 * afterSwap adds the load to its scene's entry, then ranks the time since the previous swap among
 * the longest. The text is built only from these running figures, so asking for it changes
 * nothing.
 */
#include "app/desktop/FrameReport.h"

#include <algorithm>
#include <cstdio>

// A negative keep becomes 0 before the cast, which would otherwise make it a huge count; with 0 no
// frame is listed, but the totals still run.
FrameReport::FrameReport(int keep) : _keep(static_cast<std::size_t>(std::max(keep, 0))) {
    _longest.reserve(_keep + 1);
    _scenes.reserve(16);
}

void FrameReport::afterSwap(double now, std::string_view scene, const Load& load) {
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const SceneLoad& s) { return s.scene == scene; });
    if (it == _scenes.end()) it = _scenes.insert(_scenes.end(), SceneLoad{std::string(scene), 0, {}, 0.0, 0.0});
    SceneLoad& s = *it;
    ++s.frames;
    s.most.drawCalls = std::max(s.most.drawCalls, load.drawCalls);
    s.most.triangles = std::max(s.most.triangles, load.triangles);
    s.most.stateChanges = std::max(s.most.stateChanges, load.stateChanges);
    s.most.textureBytes = std::max(s.most.textureBytes, load.textureBytes);
    s.drawCallSum += load.drawCalls;
    s.triangleSum += static_cast<double>(load.triangles);

    // The first swap has no earlier one to measure from, so it only sets _last; its load is
    // already counted above.
    if (_anyFrame) {
        const double seconds = now - _last;
        ++_frames;
        if (seconds > kLongFrame) ++_longFrames;
        if (_keep > 0 && (_longest.size() < _keep || seconds > _longest.back().seconds)) {
            // The order is descending, so a tie goes behind the earlier frame: with three slots
            // holding 0.30, 0.20 and 0.10, a 0.25 goes in second and 0.10 drops out.
            const auto at = std::upper_bound(_longest.begin(), _longest.end(), seconds,
                                             [](double v, const Frame& f) { return v > f.seconds; });
            if (_longest.size() == _keep) _longest.pop_back();
            _longest.insert(at, Frame{seconds, now, std::string(scene)});
        }
    }
    _anyFrame = true;
    _last = now;
}

std::string FrameReport::text() const {
    std::string out;
    char line[200];
    std::snprintf(line, sizeof line, "Longest frames of %ld after the first (%ld over %.3f s):\n", _frames,
                  _longFrames, kLongFrame);
    out += line;
    for (const Frame& f : _longest) {
        std::snprintf(line, sizeof line, "  %.3f s for a frame of %s, shown %.3f s after start\n", f.seconds,
                      f.scene.c_str(), f.at);
        out += line;
    }
    out += "GPU load per frame, most (mean):\n";
    for (const SceneLoad& s : _scenes) {
        const double n = static_cast<double>(std::max(s.frames, 1L));
        std::snprintf(line, sizeof line,
                      "  %s: %ld frames, %d draw calls (%.1f), %zu triangles (%.0f), %d state changes, %.1f MB "
                      "of textures\n",
                      s.scene.c_str(), s.frames, s.most.drawCalls, s.drawCallSum / n, s.most.triangles,
                      s.triangleSum / n, s.most.stateChanges, static_cast<double>(s.most.textureBytes) / 1048576.0);
        out += line;
    }
    return out;
}

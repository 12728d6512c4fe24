#include "platform/render/DrawSystem.h"

#include <algorithm>

namespace vx {

void DrawSystem::uploadAhead(TexturePtr texture) {
    if (!texture) return;
    const auto it = std::find(_ahead.begin(), _ahead.end(), texture);
    if (it != _ahead.end()) {
        _aheadAsked[static_cast<std::size_t>(it - _ahead.begin())] = _framesDrawn;
        return;
    }
    _ahead.push_back(std::move(texture));
    _aheadAsked.push_back(_framesDrawn);
}

void DrawSystem::render() {
    if (!_draw) return;
    _draw();
    ++_framesDrawn;
    // Off the list once it has waited long enough: by then its screen has come (and draws it
    // itself) or is not coming.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _ahead.size(); ++i) {
        if (_framesDrawn - _aheadAsked[i] > kAheadFrames) continue;
        if (kept != i) {
            _ahead[kept] = std::move(_ahead[i]);
            _aheadAsked[kept] = _aheadAsked[i];
        }
        ++kept;
    }
    _ahead.resize(kept);
    _aheadAsked.resize(kept);
}

}  // namespace vx

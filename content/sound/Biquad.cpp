/*
 * Turns a frequency and a Q into filter coefficients, then filters one sample per call. retune()
 * writes only coefficients, while process() keeps the signal's history in _z1 and _z2, so each
 * signal needs its own instance and its samples in order.
 */
#include "content/sound/Biquad.h"

#include <algorithm>
#include <cmath>

namespace vx::sound {

Biquad::Biquad(Kind kind, float rate, float frequency, float q) : _kind(kind), _rate(rate) { retune(frequency, q); }

void Biquad::retune(float frequency, float q) {
    // Staying below half the rate keeps sin(w), and so alpha, above zero, which the filter needs
    // to be stable.
    const float f = std::clamp(frequency, 10.0f, _rate * 0.49f);
    const float w = 2.0f * 3.14159265f * f / _rate;
    const float cw = std::cos(w), alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
    float b0 = 0, b1 = 0, b2 = 0;
    switch (_kind) {
        case Kind::LowPass:
            b0 = b2 = (1.0f - cw) * 0.5f;
            b1 = 1.0f - cw;
            break;
        case Kind::HighPass:
            b0 = b2 = (1.0f + cw) * 0.5f;
            b1 = -(1.0f + cw);
            break;
        case Kind::BandPass:
            b0 = alpha;
            b2 = -alpha;
            break;
    }
    const float a0 = 1.0f + alpha;
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = -2.0f * cw / a0;
    _a2 = (1.0f - alpha) / a0;
}

float Biquad::process(float x) {
    const float y = _b0 * x + _z1;
    // Reads the old _z2, so it must run before _z2 is replaced.
    _z1 = _b1 * x - _a1 * y + _z2;
    _z2 = _b2 * x - _a2 * y;
    return y;
}

}  // namespace vx::sound

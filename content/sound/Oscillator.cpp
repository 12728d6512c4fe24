/*
 * Generates one waveform sample per call from a phase that runs 0 to 1 and wraps. The step dt sets
 * both the pitch and the width of the smoothing at each jump, so frequency may change from call to
 * call without a click.
 */
#include "content/sound/Oscillator.h"

#include <cmath>

namespace vx::sound {

namespace {
// Residual that rounds off a unit jump at phase 0 over one sample on each side.
float polyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}
}  // namespace

Oscillator::Oscillator(Wave wave, float rate, float duty, float phase)
    : _wave(wave), _rate(rate), _duty(duty), _phase(phase) {}

float Oscillator::next(float frequency) {
    // Held to half a period per sample, so the two smoothing zones of polyBlep() cannot overlap.
    const float dt = std::fmin(frequency / _rate, 0.5f);
    float out = 0.0f;
    switch (_wave) {
        case Wave::Sine:
            out = std::sin(2.0f * 3.14159265f * _phase);
            break;
        case Wave::Triangle:
            out = 4.0f * std::fabs(_phase - 0.5f) - 1.0f;
            break;
        case Wave::Saw:
            out = 2.0f * _phase - 1.0f - polyBlep(_phase, dt);
            break;
        case Wave::Pulse: {
            // Phase measured from the falling edge: at _phase == _duty it is 1, which wraps to 0.
            float fall = _phase + 1.0f - _duty;
            fall -= std::floor(fall);
            out = (_phase < _duty ? 1.0f : -1.0f) + polyBlep(_phase, dt) - polyBlep(fall, dt);
            // The raw pulse averages 2 * duty - 1, for example -0.5 at a duty of 0.25; taking it
            // off centres the wave.
            out -= 2.0f * _duty - 1.0f;
            break;
        }
    }
    _phase += dt;
    _phase -= std::floor(_phase);
    return out;
}

}  // namespace vx::sound

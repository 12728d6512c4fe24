#pragma once

namespace vx::sound {

// A band-limited oscillator: saw and pulse are corrected at their jumps (poly-BLEP), so high notes
// do not alias into hiss. Output about -1..1 with no DC for any pulse width.
class Oscillator {
public:
    enum class Wave { Sine, Triangle, Saw, Pulse };

    Oscillator(Wave wave, float rate, float duty = 0.5f, float phase = 0.0f);
    float next(float frequency);  // one sample, then advances by frequency / rate

private:
    Wave _wave;
    float _rate;   // samples per second
    float _duty;   // pulse: fraction of the period spent high
    float _phase;  // 0..1
};

}  // namespace vx::sound

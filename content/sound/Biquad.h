#pragma once

namespace vx::sound {

// A two-pole filter (the audio-cookbook forms), transposed direct form II. retune() keeps the
// state, so a filter can sweep while it runs.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };  // band-pass: 0 dB at the centre

    Biquad(Kind kind, float rate, float frequency, float q = 0.7071f);
    void retune(float frequency, float q);
    float process(float x);

private:
    Kind _kind;
    float _rate;  // samples per second
    float _b0 = 0, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    float _z1 = 0, _z2 = 0;
};

}  // namespace vx::sound

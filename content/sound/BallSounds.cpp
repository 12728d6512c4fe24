/*
 * Renders the ball's contact sounds frame by frame out of falling sines, filtered noise bursts
 * and, for the bar, a bank of decaying sines. Each maker sizes a mono buffer, walks it once with t
 * in seconds, sums its layers and passes the buffer to finishEffect. Thump and Burst carry phase,
 * filter and noise state from one frame to the next, so their next() must be called once per frame
 * and in order. The noise seeds are constants that differ between all layers here.
 */
#include "content/sound/BallSounds.h"

#include <cmath>
#include <vector>

#include "content/sound/Biquad.h"
#include "content/sound/Noise.h"
#include "content/sound/SoundTools.h"

namespace vx::sound {

namespace {
using Kind = Biquad::Kind;

// A sine whose pitch falls from high to low with time constant glide: the body of an impact.
struct Thump {
    // After one glide the pitch has covered 63% of the way down: 190 to 52 Hz with glide 0.028
    // stands at about 103 Hz after 28 ms.
    float high, low, glide;  // Hz, Hz, seconds
    float phase = 0.0f;
    // Adds up the phase step by step because the pitch moves; sin(2 pi f t) with a changing f
    // would sweep wrongly. t only picks the pitch, while each call advances the phase by exactly
    // one frame.
    float next(float t) {
        const float f = low + (high - low) * std::exp(-t / glide);
        phase += f / kRate;
        // Keeps the phase in 0..1, so float precision does not fade as the sound goes on.
        phase -= std::floor(phase);
        return std::sin(kTwoPi * phase);
    }
};

// One decaying burst of band-passed noise.
struct Burst {
    Biquad filter;
    Noise noise;
    float attack, tau;
    // The envelope comes after the filter, so the filter's own ringing is shaped and dies with the
    // burst.
    float next(float t) { return filter.process(noise.white()) * attackDecay(t, attack, tau); }
};
}  // namespace

AudioClipPtr makeShoot() {
    std::vector<float> s(framesFor(0.45f));
    Thump body{190.0f, 52.0f, 0.028f};
    Thump knock{340.0f, 210.0f, 0.02f};
    Burst pop{Biquad(Kind::BandPass, kRate, 1700.0f, 0.9f), Noise(11), 0.0008f, 0.014f};
    Burst click{Biquad(Kind::HighPass, kRate, 4200.0f), Noise(12), 0.0002f, 0.0025f};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float x = body.next(t) * attackDecay(t, 0.0015f, 0.085f);
        x += 0.35f * knock.next(t) * attackDecay(t, 0.001f, 0.03f);
        x += 1.6f * pop.next(t) + 0.5f * click.next(t);
        // tanh also holds the sum of the layers within -1..1: an x of 0.1 becomes 0.18, nearly
        // linear, while 1.0 is squeezed to 0.95.
        s[i] = std::tanh(1.8f * x);  // a little drive for punch
    }
    return finishEffect("shoot", 1, std::move(s), 0.9f);
}

AudioClipPtr makeBallHitBar() {
    // Bending modes of a bar (1 : 2.76 : 5.40 : 8.93) ring the longest at the bottom; a twin a hair
    // above the fundamental beats against it at ~3 Hz, the shimmer of a struck tube.
    struct Mode {
        float hz, amp, tau;
    };
    // The last mode, 318 Hz, lies below the fundamental and outside the bar's series.
    const Mode modes[] = {{760.0f, 1.0f, 0.42f},  {763.0f, 0.45f, 0.38f},  {2097.0f, 0.55f, 0.32f},
                          {4104.0f, 0.3f, 0.16f}, {6787.0f, 0.14f, 0.08f}, {318.0f, 0.35f, 0.22f}};
    // Two seconds is nearly five time constants of the slowest mode (0.42 s).
    std::vector<float> s(framesFor(2.0f));
    Thump impact{260.0f, 120.0f, 0.01f};
    Burst tick{Biquad(Kind::BandPass, kRate, 3000.0f, 0.7f), Noise(21), 0.0003f, 0.004f};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float ring = 0.0f;
        // These pitches are fixed, so the phase can come straight from t without an accumulator.
        for (const Mode& m : modes) ring += m.amp * std::sin(kTwoPi * m.hz * t) * attackDecay(t, 0.0008f, m.tau);
        s[i] = 0.45f * ring + 0.5f * impact.next(t) * attackDecay(t, 0.001f, 0.03f) + 0.6f * tick.next(t);
    }
    return finishEffect("ball_hit_bar", 1, std::move(s), 0.85f);
}

AudioClipPtr makeBallHitNet() {
    std::vector<float> s(framesFor(0.9f));
    Thump thud{140.0f, 70.0f, 0.03f};
    // Starts where the sweep starts: 1500 + 3500 = 5000 Hz at t = 0. By 0.12 s the sweep is down
    // to about 2790 Hz.
    Biquad swish(Kind::BandPass, kRate, 5000.0f, 1.1f);
    Biquad air(Kind::HighPass, kRate, 2500.0f);
    // taps draws only the times and levels of the ticks, so they stay put however much per-frame
    // noise is used.
    Noise noise(31), taps(32);
    // The mesh's cords snap taut one after another: a scatter of tiny ticks.
    struct Tap {
        float at, amp;
    };
    std::vector<Tap> snaps;
    for (int k = 0; k < 14; ++k) snaps.push_back({taps.range(0.02f, 0.45f), taps.range(0.2f, 0.6f)});
    Biquad tapTone(Kind::BandPass, kRate, 2600.0f, 2.0f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The band sweeps down as the net stretches and slows the ball.
        if (i % 32 == 0) swish.retune(1500.0f + 3500.0f * std::exp(-t / 0.12f), 1.1f);
        const float n = noise.white();
        // Swings the level between 0.4 and 1.0. The pitch is the slope of the phase, 22 - 20t, so
        // the rattle slows from 22 Hz at the start to 4 Hz at 0.9 s.
        const float rattle = 0.7f + 0.3f * std::sin(kTwoPi * (22.0f - 10.0f * t) * t);
        float x = 1.3f * swish.process(n) * attackDecay(t, 0.02f, 0.17f) * rattle;
        x += 0.25f * air.process(n) * attackDecay(t, 0.01f, 0.08f);
        x += 0.55f * thud.next(t) * attackDecay(t, 0.004f, 0.06f);
        float tick = 0.0f;
        // All the ticks add up to one envelope, so a single noise source and a single filter serve
        // the whole scatter.
        for (const Tap& tap : snaps) tick += tap.amp * attackDecay(t - tap.at, 0.0005f, 0.006f);
        x += 1.5f * tapTone.process(tick * noise.white());
        s[i] = x;
    }
    return finishEffect("ball_hit_net", 1, std::move(s), 0.8f);
}

AudioClipPtr makeGoalkeeperCatch() {
    std::vector<float> s(framesFor(0.35f));
    Thump thud{120.0f, 58.0f, 0.035f};
    // The noise layers split the spectrum: slap around 1150 Hz, grip below 450 Hz, click above
    // 3500 Hz. Grip rises slower than slap and outlasts it.
    Burst slap{Biquad(Kind::BandPass, kRate, 1150.0f, 1.0f), Noise(41), 0.0006f, 0.016f};
    Burst grip{Biquad(Kind::LowPass, kRate, 450.0f), Noise(42), 0.002f, 0.03f};
    Burst click{Biquad(Kind::HighPass, kRate, 3500.0f), Noise(43), 0.0002f, 0.0015f};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float x = 0.9f * thud.next(t) * attackDecay(t, 0.002f, 0.07f);
        x += 1.8f * slap.next(t) + 2.0f * grip.next(t) + 0.35f * click.next(t);
        s[i] = std::tanh(1.4f * x);
    }
    return finishEffect("goalkeeper_catch", 1, std::move(s), 0.9f);
}

AudioClipPtr makeBallHitPlayerWall() {
    std::vector<float> s(framesFor(0.35f));
    Thump thud{150.0f, 78.0f, 0.03f};
    // Neither noise layer is a high-pass, and there is no tanh drive to add overtones; that keeps
    // this hit duller than the others.
    Burst body{Biquad(Kind::LowPass, kRate, 700.0f), Noise(51), 0.002f, 0.04f};
    Burst cloth{Biquad(Kind::BandPass, kRate, 900.0f, 0.8f), Noise(52), 0.001f, 0.012f};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        s[i] = thud.next(t) * attackDecay(t, 0.0025f, 0.06f) + 2.2f * body.next(t) + 0.9f * cloth.next(t);
    }
    return finishEffect("ball_hit_player_wall", 1, std::move(s), 0.85f);
}

}  // namespace vx::sound

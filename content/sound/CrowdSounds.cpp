/*
 * Renders three stereo crowd sounds by sending noise, and for the goal and the miss also a chorus
 * of saw voices, through banks of vowel filters. renderChorus fills a Sides buffer with dry
 * voices; the maker then goes through one channel at a time, replaces each dry sample with the
 * filtered mix, and interleaves at the end. Filters and noise sources are made anew for each
 * channel, so no state leaks from left to right. The background loop has no chorus, and renders
 * past its loop length to give foldLoop a tail.
 */
#include "content/sound/CrowdSounds.h"

#include <cmath>
#include <functional>
#include <vector>

#include "content/sound/Biquad.h"
#include "content/sound/Noise.h"
#include "content/sound/Oscillator.h"
#include "content/sound/SoundTools.h"

namespace vx::sound {

namespace {
using Kind = Biquad::Kind;

// Three vowel formants of one channel, retuned as the vowel moves.
struct Vowel {
    float f1, f2, f3;  // Hz
};

// Linear and not clamped: t = 0 gives a, t = 1 gives b. Halfway from kOoh to kAww is 475, 900 and
// 2400 Hz.
Vowel mix(const Vowel& a, const Vowel& b, float t) {
    return {a.f1 + (b.f1 - a.f1) * t, a.f2 + (b.f2 - a.f2) * t, a.f3 + (b.f3 - a.f3) * t};
}

// Three band-passes side by side on the same input, the higher ones narrower and quieter.
class Formants {
public:
    explicit Formants(const Vowel& v)
        : _b1(Kind::BandPass, kRate, v.f1, 3.0f),
          _b2(Kind::BandPass, kRate, v.f2, 4.0f),
          _b3(Kind::BandPass, kRate, v.f3, 5.0f) {}
    // The Q values must match the constructor's, or the first retune would change the timbre. The
    // filters keep their state, so the vowel glides without a break.
    void retune(const Vowel& v) {
        _b1.retune(v.f1, 3.0f);
        _b2.retune(v.f2, 4.0f);
        _b3.retune(v.f3, 5.0f);
    }
    float process(float x) { return _b1.process(x) + 0.7f * _b2.process(x) + 0.35f * _b3.process(x); }

private:
    Biquad _b1, _b2, _b3;
};

// Hand claps at random moments: short bursts of band-passed noise.
class Claps {
public:
    // Sums all the clap envelopes into one per-frame curve up front, so next() costs the same for
    // any count, and overlapping claps add up. from and to are seconds; a clap that reaches past
    // the last frame is cut there. Times and levels come from a generator of their own, apart from
    // the noise that sounds them.
    Claps(std::uint32_t seed, std::size_t frames, int count, float from, float to, float amp)
        : _noise(seed), _env(frames, 0.0f) {
        Noise pick(seed + 1000);
        const std::size_t span = framesFor(0.06f);
        for (int i = 0; i < count; ++i) {
            const std::size_t first = framesFor(pick.range(from, to));
            const float level = amp * pick.range(0.3f, 1.0f);
            for (std::size_t k = 0; k < span && first + k < frames; ++k)
                _env[first + k] += level * attackDecay(static_cast<float>(k) / kRate, 0.0006f, 0.007f);
        }
    }
    // Call once per frame in order, with frame below the frames given to the constructor. The
    // filter also runs between claps, so each one rings out naturally.
    float next(std::size_t frame) { return _tone.process(_noise.white() * _env[frame]); }

private:
    Noise _noise;
    Biquad _tone{Kind::BandPass, kRate, 1600.0f, 0.9f};
    std::vector<float> _env;  // summed clap envelopes, per frame
};

// Left and right channels, rendered apart and interleaved at the end.
struct Sides {
    explicit Sides(std::size_t frames) : left(frames), right(frames) {}
    // Any index other than 0 means the right channel.
    std::vector<float>& operator[](int c) { return c == 0 ? left : right; }
    std::size_t frames() const { return left.size(); }
    std::vector<float> left, right;
};

// Many shouting voices, each a saw at its own pitch with vibrato and a wandering intonation,
// entering and leaving at their own times, rendered dry (before the formants).
struct ChorusShape {
    int voices;
    float lowHz, highHz;                  // pitch range of the voices
    float enterBy;                        // seconds: every voice has entered by then
    float leaveFrom, leaveTo;             // seconds: each voice starts to fade somewhere in here
    // Called once per block for each voice, not per frame.
    std::function<float(float)> contour;  // pitch multiplier over time
};

constexpr std::size_t kBlock = 32;  // frames between updates of slow controls

// One generator draws every voice's traits in a fixed order, so raising the number of voices
// leaves the earlier ones as they were, while a draw added inside the loop would change the voices
// after the first.
Sides renderChorus(const ChorusShape& chorus, std::uint32_t seed, std::size_t frames) {
    Sides out(frames);
    std::vector<float>& left = out.left;
    std::vector<float>& right = out.right;
    Noise pick(seed);
    for (int v = 0; v < chorus.voices; ++v) {
        const float baseHz = pick.range(chorus.lowHz, chorus.highHz);
        // No voice sits wholly on one side: even the outermost leaves a tenth of its level in the
        // other channel.
        const float pan = pick.range(0.1f, 0.9f);
        const float enter = pick.range(0.0f, chorus.enterBy), leave = pick.range(chorus.leaveFrom, chorus.leaveTo);
        const float vibHz = pick.range(4.5f, 6.5f), vibPhase = pick.uniform();
        const float level = pick.range(0.5f, 1.0f);
        Oscillator saw(Oscillator::Wave::Saw, kRate, 0.5f, pick.uniform());
        Noise jitterNoise(seed * 31u + static_cast<std::uint32_t>(v));
        Biquad jitter(Kind::LowPass, kRate / static_cast<float>(kBlock), 3.0f);  // run once a block
        // Pitch and level move slowly: worked out once per block of kBlock frames.
        float env = 0.0f, hz = 0.0f;
        for (std::size_t i = 0; i < left.size(); ++i) {
            if (i % kBlock == 0) {
                const float t = static_cast<float>(i) / kRate;
                // The voice has finished its 0.6 s fade, so the rest of the buffer would get
                // nothing from it.
                if (t > leave + 0.6f) break;
                env = level * smoothStep(t, enter, 0.12f) * (1.0f - smoothStep(t, leave, 0.6f));
                const float vib = 1.0f + 0.015f * std::sin(kTwoPi * (vibHz * t + vibPhase));
                const float wander = 1.0f + 0.55f * jitter.process(jitterNoise.white());
                hz = baseHz * chorus.contour(t) * vib * wander;
            }
            // Before the voice enters, the saw stands still; only the slow controls above go on.
            if (env <= 0.0f) continue;
            const float x = env * saw.next(hz);
            // Linear panning: the two gains add up to 1, so a pan of 0.25 puts 0.75 on the left
            // and 0.25 on the right.
            left[i] += x * (1.0f - pan);
            right[i] += x * pan;
        }
    }
    return out;
}

// Frame i goes to slots 2i (left) and 2i + 1 (right); both sides must be equally long.
std::vector<float> interleave(const Sides& sides) {
    std::vector<float> s(sides.frames() * 2);
    for (std::size_t i = 0; i < sides.frames(); ++i) {
        s[2 * i] = sides.left[i];
        s[2 * i + 1] = sides.right[i];
    }
    return s;
}

constexpr Vowel kAah{800.0f, 1250.0f, 2600.0f};
constexpr Vowel kOoh{330.0f, 800.0f, 2300.0f};
constexpr Vowel kAww{620.0f, 1000.0f, 2500.0f};
constexpr Vowel kMurmur{650.0f, 1500.0f, 2700.0f};
}  // namespace

AudioClipPtr makeCrowd() {
    constexpr float kLoop = 10.0f, kTail = 0.6f;  // seconds
    const std::size_t frames = framesFor(kLoop + kTail);
    Sides out(frames);
    // Never advanced itself: each channel reads a copy from the same starting point.
    Noise shared(71);
    for (int c = 0; c < 2; ++c) {
        Noise own(72 + c), flutterNoise(74 + c);
        Formants voices(kMurmur);
        Biquad rumble(Kind::LowPass, kRate, 250.0f), air(Kind::LowPass, kRate, 4500.0f);
        Biquad flutter(Kind::LowPass, kRate, 6.0f);  // the syllables of thousands of talkers
        Claps claps(76 + c, frames, 28, 0.0f, kLoop + kTail, 0.35f);
        Noise sharedCopy = shared;  // both sides hear the same middle of the stand
        // Shifts the slow swells between the sides: the right channel runs 1.7 radians ahead,
        // about 2.7 s of the 10 s swell. The fastest swell takes no offset and moves both sides
        // together.
        const float offset = c == 0 ? 0.0f : 1.7f;
        for (std::size_t i = 0; i < frames; ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float bed = 0.6f * sharedCopy.pink() + 0.8f * own.pink();
            const float f = 1.0f + 30.0f * flutter.process(flutterNoise.white());
            // Swells whose periods divide the loop, so the seam falls on the same swell.
            const float swell = 1.0f + 0.22f * std::sin(kTwoPi * (t / kLoop) + offset) +
                                0.12f * std::sin(kTwoPi * (3.0f * t / kLoop) + 2.0f * offset) +
                                0.07f * std::sin(kTwoPi * (7.0f * t / kLoop) + 0.5f);
            float x = 1.2f * voices.process(bed) * f + 0.5f * rumble.process(bed) + 0.12f * air.process(bed);
            // The claps are added after the swell, so they keep their level while the murmur rises
            // and sinks.
            out[c][i] = x * swell + claps.next(i);
        }
    }
    std::vector<float> s = interleave(out);
    // Takes interleaved samples and a length in frames, so it follows interleave(); the extra 0.6
    // s is still in the buffer here.
    foldLoop(s, 2, framesFor(kLoop));
    return finishLoop("crowd", 2, std::move(s), 0.5f);
}

AudioClipPtr makeCrowdGoal() {
    const std::size_t frames = framesFor(5.0f);
    // The last voice starts to fade by 3.6 s and is gone by 4.2 s, inside the 5 s buffer. The
    // pitch climbs 12% in the first 0.4 s and from 1.9 s sinks by 8%, which ends about 3% above
    // the start (1.12 * 0.92 = 1.03).
    const ChorusShape chorus{30, 190.0f, 420.0f, 0.3f, 2.3f, 3.6f, [](float t) {
                              return (1.0f + 0.12f * smoothStep(t, 0.05f, 0.35f)) *
                                     (1.0f - 0.08f * smoothStep(t, 1.9f, 0.8f));
                          }};
    Sides out = renderChorus(chorus, 81, frames);
    for (int c = 0; c < 2; ++c) {
        Noise noise(82 + c);
        // Voices and noise get a bank each, so they can be weighted separately after filtering.
        Formants throat(kAah), mass(kAah);
        Biquad air(Kind::LowPass, kRate, 5000.0f);
        Claps claps(84 + c, frames, 70, 0.3f, 3.6f, 0.5f);
        // A few fans whistling through their fingers, gliding up.
        Noise pick(86 + c);
        struct Glide {
            float at, hz;
        };
        // The first whistle may still sound when the second starts, so each has its own phase.
        const Glide glides[] = {{pick.range(0.6f, 1.2f), pick.range(2200.0f, 2800.0f)},
                                {pick.range(1.2f, 2.2f), pick.range(2600.0f, 3300.0f)}};
        float gPhase[2] = {0.0f, 0.0f};
        for (std::size_t i = 0; i < frames; ++i) {
            const float t = static_cast<float>(i) / kRate;
            // Opens at 0.15 rather than silence, so the roar is there at once; full by 0.35 s,
            // held to 2 s, then down to 37% by 2.9 s. The sine adds a slow 8% tremble.
            const float env = (0.15f + 0.85f * smoothStep(t, 0.0f, 0.35f)) *
                              (1.0f + 0.08f * std::sin(kTwoPi * 1.3f * t)) *
                              (t < 2.0f ? 1.0f : std::exp(-(t - 2.0f) / 0.9f));
            const float n = noise.pink();
            float x = 0.9f * throat.process(out[c][i]) + 1.3f * mass.process(n) + 0.2f * air.process(n);
            for (int g = 0; g < 2; ++g) {
                const float since = t - glides[g].at;
                if (since < 0.0f || since > 0.7f) continue;
                // The pitch rises by 17.5% over the 0.7 s, for example from 2400 to 2820 Hz.
                gPhase[g] += glides[g].hz * (1.0f + 0.25f * since) / kRate;
                // Half a sine as the envelope: zero at both ends of the 0.7 s, so the whistle
                // starts and stops without a click.
                x += 0.05f * std::sin(kTwoPi * gPhase[g]) * std::sin(3.14159265f * since / 0.7f);
            }
            // The claps bypass env and follow a fade of their own, which begins half a second
            // later than the roar's. The dry voice was read above, so its slot can now be
            // overwritten.
            out[c][i] = x * env + claps.next(i) * (t < 2.5f ? 1.0f : std::exp(-(t - 2.5f) / 0.6f));
        }
    }
    return finishEffect("crowd_goal", 2, interleave(out), 0.85f);
}

AudioClipPtr makeCrowdOut() {
    const std::size_t frames = framesFor(3.0f);
    // The pitch lifts by 6%, then from 0.8 s sags by 22% until 2.5 s, ending near 83% of the
    // start. The last voice is gone by 2.9 s, just inside the 3 s buffer.
    const ChorusShape chorus{26, 140.0f, 300.0f, 0.2f, 1.6f, 2.3f, [](float t) {
                              return (1.0f + 0.06f * smoothStep(t, 0.0f, 0.5f)) *
                                     (1.0f - 0.22f * smoothStep(t, 0.8f, 1.7f));
                          }};
    Sides out = renderChorus(chorus, 91, frames);
    for (int c = 0; c < 2; ++c) {
        Noise noise(92 + c);
        Formants throat(kOoh), mass(kOoh);
        for (std::size_t i = 0; i < frames; ++i) {
            const float t = static_cast<float>(i) / kRate;
            if (i % 32 == 0) {
                // Until 0.6 s this is kOoh, the vowel the banks were built with, so the early
                // retunes change nothing; the vowel reaches kAww at 1.6 s.
                const Vowel v = mix(kOoh, kAww, smoothStep(t, 0.6f, 1.0f));
                throat.retune(v);
                mass.retune(v);
            }
            // Full by 0.3 s, held to 0.8 s, then down to 37% by 1.5 s: the sound is already fading
            // while the vowel turns.
            const float env = smoothStep(t, 0.0f, 0.3f) * (t < 0.8f ? 1.0f : std::exp(-(t - 0.8f) / 0.7f));
            out[c][i] = env * (throat.process(out[c][i]) + 0.9f * mass.process(noise.pink()));
        }
    }
    return finishEffect("crowd_out", 2, interleave(out), 0.8f);
}

}  // namespace vx::sound

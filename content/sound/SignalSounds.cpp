/*
 * Synthesizes the goal signals and the button click by adding voices into a float buffer. The bell
 * and brass helpers mix into interleaved stereo at a given start time, so voices may overlap
 * freely and their order does not matter. finishEffect() then cleans the edges and sets the peak,
 * which is why the amplitudes here only count relative to each other.
 */
#include "content/sound/SignalSounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/sound/Biquad.h"
#include "content/sound/Noise.h"
#include "content/sound/Oscillator.h"
#include "content/sound/SoundTools.h"

namespace vx::sound {

namespace {
using Kind = Biquad::Kind;

// Equal temperament from A4: note 69 gives 440 Hz and 81, twelve semitones up, gives 880.
float midiHz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

// A struck bell by frequency modulation: the modulator at 3.5 x the pitch gives the inharmonic
// strike, and its depth dies away faster than the tone, leaving a pure ring.
void addBell(std::vector<float>& stereo, float at, int note, float amp, float pan, float tau) {
    const float hz = midiHz(note);
    // High bells get a shallower strike, so their sidebands stay in the audible band.
    const float brightness = 2.2f * std::clamp(1200.0f / hz, 0.35f, 1.0f);
    // After six time constants the ring is down to about 0.25% of its level, so stopping there is
    // not heard.
    const std::size_t first = framesFor(at), count = framesFor(tau * 6.0f);
    // The second test drops whatever would run past the buffer, so a late or long note is cut
    // rather than written out of bounds.
    for (std::size_t k = 0; k < count && first + k < stereo.size() / 2; ++k) {
        const float t = static_cast<float>(k) / kRate;
        const float index = brightness * std::exp(-t / 0.08f);
        const float x =
            std::sin(kTwoPi * hz * t + index * std::sin(kTwoPi * 3.5f * hz * t)) * attackDecay(t, 0.002f, tau);
        // Linear pan: 0 is left, 1 is right, and the two gains add up to amp.
        stereo[2 * (first + k)] += amp * x * (1.0f - pan);
        stereo[2 * (first + k) + 1] += amp * x * pan;
    }
}

// A brass note: two slightly detuned saws through a low-pass that opens with the attack ("bwaa").
void addBrass(std::vector<float>& stereo, float at, float length, int note, float amp, float pan) {
    const float hz = midiHz(note);
    // The second saw starts part way through its period, so the two do not jump together on the
    // first sample.
    Oscillator a(Oscillator::Wave::Saw, kRate, 0.5f, 0.0f), b(Oscillator::Wave::Saw, kRate, 0.5f, 0.37f);
    Biquad tone(Kind::LowPass, kRate, 800.0f, 0.9f);
    // The release begins at length and takes 0.15 s, so the note sounds that much longer than
    // asked.
    const std::size_t first = framesFor(at), count = framesFor(length + 0.15f);
    for (std::size_t k = 0; k < count && first + k < stereo.size() / 2; ++k) {
        const float t = static_cast<float>(k) / kRate;
        // Rises in 30 ms, then settles to 75% by 0.18 s, and falls away once length is reached.
        const float env = smoothStep(t, 0.0f, 0.03f) * (1.0f - smoothStep(t, length, 0.15f)) *
                          (1.0f - 0.25f * smoothStep(t, 0.03f, 0.15f));
        // The cutoff follows the envelope but is only recomputed every 16 frames, about 0.36 ms.
        // Frame 0 is included, so the 800 Hz given at construction is replaced before any sample
        // passes.
        if (k % 16 == 0) tone.retune(700.0f + 3800.0f * env * (0.7f + 0.3f * std::exp(-t / 0.1f)), 0.9f);
        // Vibrato starts after 0.25 s, so the 0.09 s notes, over at 0.24 s, stay straight.
        const float vib = 1.0f + 0.005f * smoothStep(t, 0.25f, 0.2f) * std::sin(kTwoPi * 5.5f * t);
        const float x = env * tone.process(a.next(hz * vib * 1.003f) + b.next(hz * vib * 0.997f));
        stereo[2 * (first + k)] += amp * x * (1.0f - pan);
        stereo[2 * (first + k) + 1] += amp * x * pan;
    }
}
}  // namespace

AudioClipPtr makeGoalSignal() {
    // Two floats per frame. The length must match the frame count in the sound library's table:
    // 2.5 s is 110250 frames.
    std::vector<float> s(2 * framesFor(2.5f));
    const int notes[] = {67, 72, 76, 79, 84};  // G4 C5 E5 G5 C6
    for (int i = 0; i < 5; ++i)
        addBell(s, 0.075f * static_cast<float>(i), notes[i] + 12, 0.5f, 0.2f + 0.15f * i, 0.35f);
    addBell(s, 0.4f, 84, 0.35f, 0.5f, 0.45f);  // the top C rung again, longer
    addBell(s, 0.4f, 88, 0.25f, 0.4f, 0.4f);
    return finishEffect("ball_hit_goal_signal", 2, std::move(s), 0.75f);
}

AudioClipPtr makeGoalExtraSignal() {
    // 105840 frames, again as listed in the sound library's table.
    std::vector<float> s(2 * framesFor(2.4f));
    // ta-ta on G, then the long C major chord.
    for (float at : {0.0f, 0.16f}) {
        addBrass(s, at, 0.09f, 67, 0.3f, 0.4f);
        addBrass(s, at, 0.09f, 71, 0.25f, 0.6f);
        addBrass(s, at, 0.09f, 74, 0.22f, 0.5f);
    }
    addBrass(s, 0.32f, 1.3f, 60, 0.3f, 0.5f);
    addBrass(s, 0.32f, 1.3f, 64, 0.28f, 0.35f);
    addBrass(s, 0.32f, 1.3f, 67, 0.28f, 0.65f);
    addBrass(s, 0.32f, 1.3f, 72, 0.3f, 0.5f);
    const int sparkle[] = {84, 88, 91, 96, 91, 96};
    for (int i = 0; i < 6; ++i)
        addBell(s, 0.36f + 0.09f * static_cast<float>(i), sparkle[i], 0.22f, i % 2 ? 0.75f : 0.25f, 0.3f);
    // A low drum under the chord.
    Noise noise(101);
    Biquad boom(Kind::LowPass, kRate, 180.0f);
    const std::size_t first = framesFor(0.32f);
    for (std::size_t k = 0; first + k < s.size() / 2; ++k) {
        const float t = static_cast<float>(k) / kRate;
        // The exponential term sweeps the drum's pitch: its slope adds 2.6 / 0.04 = 65 Hz at the
        // hit, so the tone drops from 120 Hz to 55 Hz.
        const float x = (0.6f * std::sin(kTwoPi * (55.0f * t + 2.6f * (1.0f - std::exp(-t / 0.04f)))) +
                         2.0f * boom.process(noise.white())) *
                        attackDecay(t, 0.002f, 0.25f);
        s[2 * (first + k)] += 0.5f * x;
        s[2 * (first + k) + 1] += 0.5f * x;
    }
    return finishEffect("ball_hit_goal_extra_signal", 2, std::move(s), 0.8f);
}

AudioClipPtr makeButton() {
    // Mono, so one float is one frame; 0.09 s gives the 3969 frames the sound library's table
    // lists.
    std::vector<float> s(framesFor(0.09f));
    Noise noise(111);
    Biquad tick(Kind::HighPass, kRate, 3000.0f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float hz = 1500.0f + 400.0f * std::exp(-t / 0.01f);
        // The body fades in 14 ms, its octave in 8 ms and the noise in about 1 ms, so the click
        // starts bright and ends round.
        s[i] = 0.8f * std::sin(kTwoPi * hz * t) * attackDecay(t, 0.001f, 0.014f) +
               0.2f * std::sin(kTwoPi * 2.0f * hz * t) * attackDecay(t, 0.001f, 0.008f) +
               0.6f * tick.process(noise.white()) * attackDecay(t, 0.0002f, 0.0012f);
    }
    return finishEffect("button", 1, std::move(s), 0.6f);
}

}  // namespace vx::sound

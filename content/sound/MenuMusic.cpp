/*
 * Renders two looping tunes from tables of notes, chords and drum steps. render() puts the melody
 * on a bus of its own, copies it with echoes into the main mix, then adds bass, chords and drums
 * bar by bar and hands the mix to finishLoop. Everything is written through LoopMix::add, which
 * wraps past the end, so tails and echoes ring on into the start of the loop and no folding is
 * needed. The two makers only fill in a Song.
 */
#include "content/sound/MenuMusic.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/sound/Biquad.h"
#include "content/sound/Noise.h"
#include "content/sound/Oscillator.h"
#include "content/sound/SoundTools.h"

namespace vx::sound {

namespace {
using Kind = Biquad::Kind;
using Wave = Oscillator::Wave;

// Both marks are negative, so note < 0 tells them from MIDI notes.
constexpr int kHold = -1;        // melody slot: the previous note goes on
constexpr int kRest = -2;        // melody slot: silence
constexpr int kSlotsPerBar = 8;  // eighth notes

struct Chord {
    int root;  // MIDI note of the root in the bass octave
    bool minor;
};

struct Song {
    std::string name;
    float bpm;
    // Sets the length of the loop. The melody should have 8 slots for each bar, 64 for 8 bars; any
    // beyond that would wrap onto the start.
    std::vector<Chord> bars;
    std::vector<int> melody;     // kSlotsPerBar slots per bar: MIDI note, kHold or kRest
    float leadDuty;              // pulse width of the lead
    // Starts over in each bar and repeats within it if shorter than 8. Must not be empty, since
    // its size is used as a divisor; the same holds for drums.
    std::vector<int> bassSteps;  // per eighth, semitones above the root
    float bassGate;              // fraction of an eighth the bass note lasts
    bool arpeggio;               // sixteenth-note arpeggio (else off-beat chord stabs)
    // x is snare + hat; any character not listed is silent.
    std::vector<char> drums;     // per sixteenth of a bar: k kick, s snare, h hat, o open hat, b kick + hat, '.'
};

// Note 69 is 440 Hz and 12 notes make an octave: 57 gives 220 Hz, 60 about 261.6 Hz.
float midiHz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

// A stereo loop whose writes wrap round its end.
class LoopMix {
public:
    explicit LoopMix(std::size_t frames) : _s(frames * 2, 0.0f), _frames(frames) {}
    // In a loop of 100 frames, frame 105 lands on 5. Writes add to what is there, so the order of
    // the parts does not matter. The pan gains sum to 1, so the centre gets half on each side.
    void add(std::size_t frame, float x, float pan) {
        const std::size_t f = frame % _frames;
        _s[2 * f] += x * (1.0f - pan);
        _s[2 * f + 1] += x * pan;
    }
    std::vector<float>& samples() { return _s; }
    std::size_t frames() const { return _frames; }

private:
    std::vector<float> _s;
    std::size_t _frames;
};

// A pulse or triangle note with attack, decay to a sustain level, release and late vibrato.
struct Tone {
    Wave wave;
    float duty;
    // The decay starts when the attack ends. With sustain 0 the note dies away by itself, like a
    // pluck, however long it is held.
    float attack, decayTau, sustain, release;  // seconds, seconds, 0..1, seconds
    float vibrato;                             // depth as a fraction of the pitch
    float lowPass;                             // Hz
};

// at and length are seconds. The release comes on top of length, so a note sounds for length +
// release and may overlap the next one.
void addNote(LoopMix& mix, const Tone& tone, float at, float length, int note, float amp, float pan) {
    const float hz = midiHz(note);
    Oscillator osc(tone.wave, kRate, tone.duty, tone.wave == Wave::Triangle ? 0.25f : 0.0f);
    Biquad soft(Kind::LowPass, kRate, tone.lowPass);
    const std::size_t first = framesFor(at), count = framesFor(length + tone.release);
    // At least one attack frame, so every note starts from zero.
    const std::size_t attack = std::max<std::size_t>(framesFor(tone.attack), 1);
    // Multiplying by this each frame follows exp(-t / decayTau) without calling exp for every
    // sample.
    const float fall = std::exp(-1.0f / (tone.decayTau * kRate));  // decay per frame
    float decaying = 1.0f, vib = 1.0f;
    for (std::size_t k = 0; k < count; ++k) {
        const float t = static_cast<float>(k) / kRate;
        float held = 1.0f;
        if (k < attack) {
            held = static_cast<float>(k) / static_cast<float>(attack);
        } else {
            held = tone.sustain + (1.0f - tone.sustain) * decaying;
            decaying *= fall;
        }
        // The release scales whatever level the note has reached, so letting go during the decay
        // makes no jump.
        const float env = held * (t < length ? 1.0f : 1.0f - smoothStep(t, length, tone.release));
        // Vibrato begins only after 0.15 s, so short notes stay straight. It is updated every 32
        // frames, being slow next to the sample rate.
        if (k % 32 == 0) vib = 1.0f + tone.vibrato * smoothStep(t, 0.15f, 0.1f) * std::sin(kTwoPi * 5.5f * t);
        mix.add(first + k, amp * env * soft.process(osc.next(hz * vib)), pan);
    }
}

// Drums from noise and falling sines.
class Kit {
public:
    void kick(LoopMix& mix, float at, float amp) {
        const std::size_t first = framesFor(at);
        for (std::size_t k = 0; k < framesFor(0.4f); ++k) {
            const float t = static_cast<float>(k) / kRate;
            // The integral of a pitch that falls from 158 Hz (48 + 110) to 48 Hz with a 30 ms time
            // constant; using the pitch times t instead would bend the sweep.
            const float phase = 48.0f * t + 110.0f * 0.03f * (1.0f - std::exp(-t / 0.03f));
            mix.add(first + k, amp * std::sin(kTwoPi * phase) * attackDecay(t, 0.001f, 0.12f), 0.5f);
        }
    }
    void snare(LoopMix& mix, float at, float amp) {
        // A fresh filter for each hit, so nothing rings over from the one before.
        Biquad band(Kind::BandPass, kRate, 1900.0f, 0.8f);
        const std::size_t first = framesFor(at);
        for (std::size_t k = 0; k < framesFor(0.35f); ++k) {
            const float t = static_cast<float>(k) / kRate;
            const float x = 2.2f * band.process(_noise.white()) * attackDecay(t, 0.001f, 0.08f) +
                            0.5f * std::sin(kTwoPi * 190.0f * t) * attackDecay(t, 0.001f, 0.04f);
            mix.add(first + k, amp * x, 0.45f);
        }
    }
    void hat(LoopMix& mix, float at, float amp, float tau) {
        Biquad high(Kind::HighPass, kRate, 7000.0f);
        const std::size_t first = framesFor(at);
        // The length follows tau, seven time constants: 0.126 s for the closed hat, 0.49 s for the
        // open one.
        for (std::size_t k = 0; k < framesFor(tau * 7.0f); ++k) {
            const float t = static_cast<float>(k) / kRate;
            mix.add(first + k, amp * high.process(_noise.white()) * attackDecay(t, 0.0005f, tau), 0.62f);
        }
    }

private:
    // Shared by snare and hat and never restarted, so repeated hits differ slightly instead of
    // sounding stamped out.
    Noise _noise{121};
};

AudioClipPtr render(const Song& song) {
    // A beat lasts 60 / bpm seconds and an eighth half of that: at 120 bpm an eighth is 0.25 s, a
    // bar 2 s and 8 bars 16 s.
    const float eighth = 30.0f / song.bpm, sixteenth = eighth * 0.5f;  // seconds
    const auto bars = static_cast<int>(song.bars.size());
    LoopMix mix(framesFor(eighth * kSlotsPerBar * static_cast<float>(bars)));

    // Lead: slots to notes. A kHold in the first slot carries the loop's last note round the seam.
    const Tone lead{Wave::Pulse, song.leadDuty, 0.005f, 0.08f, 0.6f, 0.06f, 0.006f, 5500.0f};
    // Apart from the main mix so that only the lead gets the echo. It has the same length, so both
    // wrap at the same frame.
    LoopMix leadBus(mix.frames());
    const auto slots = static_cast<int>(song.melody.size());
    for (int i = 0; i < slots; ++i) {
        const int note = song.melody[i];
        // Holds were already counted into the note before them, and a rest just leaves a gap.
        if (note < 0) continue;
        // Counts the slots the note fills: E5, H, G5 gives 2, so 0.48 s at 120 bpm. The bound on
        // slots ends the search when every other slot is a hold. The note is let go 20 ms before
        // the next slot, but its 60 ms release runs into it.
        int length = 1;
        while (length < slots && song.melody[(i + length) % slots] == kHold) ++length;
        addNote(leadBus, lead, eighth * static_cast<float>(i), eighth * static_cast<float>(length) - 0.02f, note, 0.24f,
                0.55f);
    }
    // A ping-pong echo of the lead, three taps round the circle, three sixteenths apart.
    const std::size_t delay = framesFor(sixteenth * 3.0f);
    for (std::size_t f = 0; f < mix.frames(); ++f) {
        // Back to mono: the pan gains of addNote sum to 1, so its pan cancels out and half the
        // signal is left. The dry lead's place is set by the next line.
        const float x = 0.5f * (leadBus.samples()[2 * f] + leadBus.samples()[2 * f + 1]);
        mix.add(f, x, 0.55f);
        // Each echo has half the level of the one before and jumps to the other side. At 120 bpm
        // they come 0.375 s apart.
        mix.add(f + delay, 0.32f * x, 0.15f);
        mix.add(f + 2 * delay, 0.16f * x, 0.85f);
        mix.add(f + 3 * delay, 0.08f * x, 0.2f);
    }

    const Tone bass{Wave::Triangle, 0.5f, 0.004f, 0.2f, 0.8f, 0.03f, 0.0f, 3000.0f};
    // Sustain 0 makes this a short blip, used for both the arpeggio and the stabs.
    const Tone chip{Wave::Pulse, 0.5f, 0.002f, 0.05f, 0.0f, 0.03f, 0.0f, 4000.0f};
    Kit kit;
    for (int b = 0; b < bars; ++b) {
        const Chord& chord = song.bars[b];
        const float barStart = eighth * kSlotsPerBar * static_cast<float>(b);
        // Semitones from the root to the third; the fifth is 7 in both kinds of chord.
        const int third = chord.minor ? 3 : 4;
        for (int i = 0; i < kSlotsPerBar; ++i) {
            // With steps {0, 12, 7, 12} over root 48 the bass plays 48, 60, 55, 60, twice a bar.
            const int step = song.bassSteps[i % song.bassSteps.size()];
            addNote(mix, bass, barStart + eighth * i, eighth * song.bassGate, chord.root + step, 0.42f, 0.5f);
        }
        if (song.arpeggio) {
            // Played two octaves above the bass root, going up four times a bar: over root 48 that
            // is 72, 76, 79, 84.
            const int up[] = {0, third, 7, 12};
            for (int i = 0; i < 2 * kSlotsPerBar; ++i)
                addNote(mix, chip, barStart + sixteenth * i, sixteenth * 0.7f, chord.root + 24 + up[i % 4], 0.07f,
                        0.25f);
        } else {
            // Odd eighths only, so the stabs fall between the beats.
            for (int i = 1; i < kSlotsPerBar; i += 2)
                for (int interval : {0, third, 7})
                    addNote(mix, chip, barStart + eighth * i, eighth * 0.45f, chord.root + 24 + interval, 0.045f, 0.3f);
        }
        for (int i = 0; i < 2 * kSlotsPerBar; ++i) {
            const float at = barStart + sixteenth * i;
            switch (song.drums[i % song.drums.size()]) {
                case 'k':
                    kit.kick(mix, at, 0.6f);
                    break;
                case 's':
                    kit.snare(mix, at, 0.3f);
                    break;
                case 'h':
                    kit.hat(mix, at, 0.09f, 0.018f);
                    break;
                case 'o':
                    kit.hat(mix, at, 0.08f, 0.07f);
                    break;
                case 'b':
                    kit.kick(mix, at, 0.6f);
                    kit.hat(mix, at, 0.09f, 0.018f);
                    break;
                case 'x':
                    kit.snare(mix, at, 0.3f);
                    kit.hat(mix, at, 0.09f, 0.018f);
                    break;
                default:
                    break;
            }
        }
    }
    // The samples are moved out, so mix must not be used after this.
    return finishLoop(song.name, 2, std::move(mix.samples()), 0.7f);
}

// Notes by MIDI number: C4 = 60.
enum : int {
    B4 = 71,
    C5 = 72,
    D5 = 74,
    E5 = 76,
    F5 = 77,
    G5 = 79,
    A5 = 81,
    B5 = 83,
    C6 = 84,
    D6 = 86,
    E6 = 88,
    F6 = 89,
    G6 = 91
};
// One-letter names keep each bar of the melody tables on one row of eight slots.
constexpr int H = kHold;
constexpr int R = kRest;
// Roots C3, A2, F2 and G2, with C4 = 60; render() adds 24 to lift the chords clear of the bass.
constexpr Chord kC{48, false}, kAm{45, true}, kF{41, false}, kG{43, false};
}  // namespace

AudioClipPtr makeMenuMusic() {
    const Song song{
        "BG_Football_Menu",
        120.0f,
        {kC, kAm, kF, kG, kC, kAm, kF, kG},
        {
            E5, H, G5, H,  C6, H,  G5, E5,  //
            A5, H, G5, E5, C5, H,  E5, R,   //
            F5, H, A5, H,  C6, H,  A5, F5,  //
            G5, H, H,  H,  D5, E5, F5, D5,  //
            E5, H, G5, H,  C6, H,  D6, H,   //
            E6, H, C6, H,  A5, H,  C6, B5,  //
            A5, H, F5, H,  G5, A5, G5, F5,  //
            G5, H, F5, H,  E5, D5, B4, D5,  //
        },
        0.25f,
        {0, 12, 7, 12},
        0.85f,
        true,
        {'b', '.', 'h', '.', 'x', '.', 'h', '.', 'b', '.', 'h', 'k', 'x', '.', 'o', '.'},
    };
    return render(song);
}

// 12.8 seconds: 8 bars at 150 bpm. A narrower lead pulse, shorter bass notes (0.14 s), off-beat
// stabs and a hat on nearly every sixteenth set it apart. Its bass pattern has 8 steps, so it
// fills the bar without repeating.
AudioClipPtr makeFastMusic() {
    const Song song{
        "BG_Football_Fast",
        150.0f,
        {kC, kG, kAm, kF, kC, kG, kAm, kF},
        {
            C6, H,  G5, H,  E5, G5, C6, E6,  //
            D6, H,  B5, H,  G5, H,  B5, D6,  //
            C6, H,  A5, H,  E5, A5, C6, E6,  //
            F6, E6, D6, C6, A5, H,  C6, R,   //
            G5, H,  C6, H,  E6, H,  D6, C6,  //
            B5, H,  D6, H,  G6, H,  F6, D6,  //
            E6, H,  C6, H,  A5, H,  B5, C6,  //
            A5, H,  F5, A5, G5, A5, B5, H,   //
        },
        0.125f,
        {0, 0, 12, 0, 7, 0, 12, 7},
        0.7f,
        false,
        {'b', 'h', 'h', 'h', 'x', 'h', 'h', 'h', 'b', 'h', 'h', 'h', 'x', 'h', 'o', 'h'},
    };
    return render(song);
}

}  // namespace vx::sound

/*
 * Builds a sound by adding decaying sine partials and filtered noise to one buffer of samples;
 * each note or noise is rendered apart, faded at its ends and mixed in at its own time. The Play
 * calls come first, then Reverberate, which echoes what the track holds by then, and last Finish,
 * which scales the track and hands it over. Noise draws from the same dice that callers reach
 * through Chance, so a changed order of calls can change the sound.
 */
#include "devtools/pack/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace gh::pack {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kVibratoHertz = 5.5f;
constexpr float kReleaseTime = 0.012f;
// Well under half the sample rate, above which a partial would fold back as a false lower tone.
constexpr float kHighestHertz = 14000;

// One sine wave of a note, at `ratio` times the note's frequency. Unused places in an instrument
// keep gain 0, which ends the list for Synth::Play.
struct Partial {
    float ratio = 0;
    float gain = 0;
    float decay = 0;  // e-foldings over the note's length
};

struct Instrument {
    float attack;   // seconds
    float release;  // share of the note's length
    std::array<Partial, 6> partials;
};

// In the order of Timbre.
constexpr Instrument kInstruments[] = {
    {0.002f, 0.1f, {{{1, 1, 4}}}},
    {0.001f, 0.2f, {{{1, 1, 4}, {2, 0.4f, 6}, {3.01f, 0.2f, 9}, {4.2f, 0.14f, 13}}}},
    {0.002f,
     0.2f,
     {{{1, 1, 4}, {1.48f, 0.6f, 4.5f}, {2.05f, 0.5f, 5}, {2.74f, 0.4f, 6}, {3.9f, 0.3f, 7}, {5.4f, 0.2f, 9}}}},
    {0.002f, 0.2f, {{{1, 1, 5}, {4, 0.3f, 18}, {9.2f, 0.07f, 40}}}},
    {0.002f, 0.2f, {{{1, 1, 4}, {2, 0.6f, 6}, {3, 0.36f, 8}, {4, 0.2f, 11}, {5, 0.12f, 14}}}},
    {0.005f, 0.25f, {{{1, 1, 2.4f}, {2, 0.3f, 4}, {3, 0.08f, 7}, {7, 0.03f, 24}}}},
    {0.04f, 0.3f, {{{1, 1, 0.5f}, {2, 0.18f, 0.8f}, {3, 0.07f, 1}}}},
    {0.025f,
     0.25f,
     {{{1, 0.8f, 0.5f}, {2, 0.62f, 0.7f}, {3, 0.45f, 1}, {4, 0.3f, 1.4f}, {5, 0.18f, 1.8f}, {6, 0.1f, 2.2f}}}},
    {0.3f, 0.4f, {{{0.998f, 0.6f, 0.2f}, {1.002f, 0.5f, 0.2f}, {2.003f, 0.2f, 0.5f}}}},
    {0.006f, 0.2f, {{{1, 1, 1.8f}, {2, 0.45f, 3}, {3, 0.15f, 5}}}},
    {0.003f, 0.2f, {{{1, 0.8f, 1.2f}, {3, 0.26f, 1.4f}, {5, 0.14f, 1.8f}, {7, 0.08f, 2.2f}}}},
    {0.01f, 0.3f, {{{1, 0.7f, 1}, {2, 0.4f, 1}, {3, 0.3f, 1}, {4, 0.22f, 1}, {5, 0.17f, 1}, {6, 0.13f, 1}}}},
};

// Negative times count as 0 and a fraction of a sample is dropped: 0.5 s gives 22050.
size_t Samples(float seconds) {
    return static_cast<size_t>(std::max(seconds, 0.0f) * kSampleRate);
}

// Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880 and 57 gives 220.
float Hertz(float pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

// Fades a sound in over its first `rise` samples and out over its last `fall`.
void Shape(std::span<float> sound, size_t rise, size_t fall) {
    // With a `rise` of 0 the loop never runs, so nothing is divided by 0.
    for (size_t i = 0; i < std::min(rise, sound.size()); ++i)
        sound[i] *= static_cast<float>(i) / static_cast<float>(rise);
    for (size_t i = 0; i < std::min(fall, sound.size()); ++i) {
        sound[sound.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fall);
    }
}

}  // namespace

Synth::Synth(float length, float transposition, float seed, bool loops)
    : length_(length), transposition_(transposition), loops_(loops), dice_(seed), samples_(Samples(length)) {}

void Synth::Mix(float at, std::span<const float> sound) {
    size_t index = Samples(at);
    for (const float sample : sound) {
        // Without looping the tail is dropped. In a looping track of 1 s, a 0.2 s sound at 0.9 s
        // puts its last 0.1 s at the start.
        if (index >= samples_.size()) {
            if (!loops_) return;
            index %= samples_.size();
        }
        samples_[index++] += sample;
    }
}

void Synth::Play(const Note& note) {
    // Pitch moves slowly, so it is worked out once for a block, within which a wave is a plain rotation.
    constexpr size_t kBlock = 32;
    const Instrument& instrument = kInstruments[static_cast<size_t>(note.timbre)];
    std::vector<float> sound(Samples(note.length));
    if (sound.empty()) return;
    const auto count = static_cast<float>(sound.size());
    for (const Partial& partial : instrument.partials) {
        if (partial.gain == 0) break;
        // Applied once a sample, this leaves a factor of exp(-decay) at the end whatever the
        // length: decay 4 leaves about 0.018.
        const float fade = std::exp(-partial.decay / count);
        float x = partial.gain * note.gain;
        float y = 0;
        for (size_t start = 0; start < sound.size(); start += kBlock) {
            const auto position = static_cast<float>(start);
            const float bend =
                note.slide * position / count + note.vibrato * std::sin(kTurn * kVibratoHertz * position / kSampleRate);
            const float hertz = Hertz(note.pitch + transposition_ + bend) * partial.ratio;
            // Ends the partial for the rest of the note, so one that slides too high stays silent
            // from there.
            if (hertz > kHighestHertz) break;
            const float cosine = std::cos(kTurn * hertz / kSampleRate) * fade;
            const float sine = std::sin(kTurn * hertz / kSampleRate) * fade;
            for (size_t i = start; i < std::min(start + kBlock, sound.size()); ++i) {
                // (x, y) turns by one sample's angle and shrinks by `fade`. Carrying both from
                // block to block keeps the wave unbroken while its pitch moves.
                sound[i] += y;
                const float turnedX = x * cosine - y * sine;
                y = x * sine + y * cosine;
                x = turnedX;
            }
        }
    }
    Shape(sound, Samples(std::min(instrument.attack, note.length / 2)), Samples(note.length * instrument.release));
    Mix(note.at, sound);
}

void Synth::Play(const Noise& noise) {
    constexpr float kDecay = 4;
    constexpr float kStableCutoff = 0.85f;
    std::vector<float> sound(Samples(noise.length));
    if (sound.empty()) return;
    const auto count = static_cast<float>(sound.size());
    // The same factor for each sample moves the band evenly in octaves; both frequencies must be
    // above 0.
    const float glide = std::pow(noise.toHertz / noise.fromHertz, 1 / count);
    const float fade = std::exp(-kDecay * (1 - noise.swell) / count);
    float cutoff = kTurn * noise.fromHertz * std::exp2(transposition_ / 12) / kSampleRate;
    float level = noise.gain;
    float low = 0;
    float band = 0;
    for (float& sample : sound) {
        // Holds the filter at about 5970 Hz, since a filter of this kind runs away when its step
        // is too large. `cutoff` itself glides on past the limit.
        const float step = std::min(cutoff, kStableCutoff);
        low += step * band;
        band += step * (dice_.Between(-1, 1) - low - band / noise.sharpness);
        // A narrow or low band holds less of the noise; this evens them out.
        sample = band * level / std::sqrt(step * noise.sharpness);
        cutoff *= glide;
        level *= fade;
    }
    Shape(sound, Samples(noise.length * noise.swell), Samples(noise.length * 0.3f));
    Mix(noise.at, sound);
}

void Synth::Reverberate(float amount) {
    constexpr float kDelays[] = {0.037f, 0.061f, 0.097f, 0.149f, 0.211f, 0.293f, 0.389f};
    // A copy, because Mix changes samples_ while the echoes are being made.
    std::vector<float> echo = samples_;
    for (float& sample : echo) sample *= amount;
    for (const float delay : kDelays) {
        float muffled = 0;
        // Each pass works on the echo before it, flips its sign, dulls it and scales it by at most
        // 0.76, so later echoes are weaker and darker.
        for (float& sample : echo) {
            muffled += (sample * -0.76f - muffled) * 0.6f;
            sample = muffled;
        }
        Mix(delay, echo);
    }
}

std::vector<float> Synth::Finish(float peak) {
    // A looping track keeps its end, which runs on into its start. Others fade over 8% of their
    // length, or 0.012 s if they are shorter than 0.15 s.
    if (!loops_) Shape(samples_, 0, Samples(std::max(kReleaseTime, length_ * 0.08f)));
    float loudest = 0;
    for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
    // A silent track stays as it is, which avoids dividing by 0.
    if (loudest > 0) {
        for (float& sample : samples_) sample *= std::min(peak, 1.0f) / loudest;
    }
    // Moves the track out, so nothing may be played on this synth afterwards.
    return std::move(samples_);
}

}  // namespace gh::pack

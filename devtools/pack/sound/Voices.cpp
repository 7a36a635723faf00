// The stock sound effects. Each fills whatever length it is given, so its times are mostly shares of that.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "devtools/pack/sound/Sounds.h"
#include "devtools/pack/sound/Synth.h"

namespace gh::pack {
namespace {

using enum Timbre;
using Pitches = std::initializer_list<float>;

// PlayVoice refuses lengths outside these two limits, both of which are themselves allowed.
constexpr float kShortestSound = 0.02f;
constexpr float kLongestSound = 60;

// One note over the whole track. `slide` comes before `gain` here but after it in Note, so take
// care when turning one call into the other.
void Tone(Synth& s, Timbre timbre, float pitch, float slide = 0, float gain = 1, float vibrato = 0) {
    s.Play(Note{timbre, pitch, 0, s.Length(), gain, slide, vibrato});
}

// One noise over the whole track. As in Noise, `swell` is a share of the length, so a longer
// recipe also rises more slowly.
void Hiss(Synth& s, float fromHertz, float toHertz, float swell = 0, float gain = 1, float sharpness = 1) {
    s.Play(Noise{fromHertz, toHertz, 0, s.Length(), gain, swell, sharpness});
}

// Notes one after another between two shares of the length, each ringing on.
void Run(Synth& s, Timbre timbre, Pitches pitches, float from, float to, float gain = 1) {
    // The shares place the starts of the notes, not their ends. For "coin", two notes between 0
    // and 0.3 of 0.4 s start at 0 and 0.06 s.
    const float step = (to - from) * s.Length() / static_cast<float>(pitches.size());
    float at = from * s.Length();
    for (const float pitch : pitches) {
        // These two timbres hardly die away, so each note stops at 92% of its step to keep it
        // apart from the next. Other timbres ring to the end of the track, for 1 s at most.
        const bool isHeld = timbre == Brass || timbre == Square;
        s.Play(Note{timbre, pitch, at, isHeld ? step * 0.92f : std::min(s.Length() - at, 1.0f), gain});
        at += step;
    }
}

void Chord(Synth& s, Timbre timbre, Pitches pitches, float from, float to, float gain = 0.5f) {
    for (const float pitch : pitches)
        s.Play(Note{timbre, pitch, from * s.Length(), (to - from) * s.Length(), gain, 0, 0.08f});
}

// Calls `play` with each moment, and the share of the length gone by.
void Every(Synth& s, float period, const std::function<void(float, float)>& play) {
    // The first call comes even in a very short track, and no call starts within half a period of
    // the end: 0.96 s with a period of 0.12 s gives 8 calls, the last at 0.84 s. `period` is in
    // seconds, so a longer sound gets more events, not slower ones. It must be above 0, or `at`
    // never advances.
    for (float at = 0; at == 0 || at < s.Length() - period / 2; at += period) play(at, at / s.Length());
}

// A sine that drops 14 semitones gives the body and a 0.03 s burst of noise the impact. Both
// lengths are fixed in seconds, so a longer recipe does not stretch a knock.
void Knock(Synth& s, float at, float pitch, float gain = 1) {
    s.Play(Note{Sine, pitch, at, 0.16f, gain, -14});
    s.Play(Noise{2400, 900, at, 0.03f, gain * 0.4f});
}

void Clink(Synth& s, float at, float gain = 1) {
    // Braces evaluate their values from left to right, so the pitch is drawn before the gain.
    // Swapping the draws would change the sound that a seed gives.
    s.Play(Note{Metal, s.Chance().Between(93, 101), at, 0.16f, gain * s.Chance().Between(0.5f, 1)});
}

void Glitter(Synth& s, float gain) {
    // The notes C, E, G and A over two octaves, so that a random pick fits the C major chords it
    // is played with.
    static constexpr float kPitches[] = {84, 88, 91, 93, 96, 100, 103};
    Every(s, 0.07f, [&](float at, float gone) {
        s.Play(Note{Bell, kPitches[s.Chance().Below(std::size(kPitches))], at, 0.3f, gain * (1 - gone)});
    });
}

// A wide burst of noise, a low rumble under it and a sine that sinks from 110 Hz to about 35 Hz
// over the first 60% of the length.
void Boom(Synth& s) {
    Hiss(s, 1400, 60);
    Hiss(s, 200, 45, 0, 1.2f);
    s.Play(Note{Sine, 45, 0, s.Length() * 0.6f, 1.4f, -20});
}

void Fanfare(Synth& s) {
    // The run ends at 0.42, where the chord and the heavy knock come in together. Change the three
    // shares as one.
    Run(s, Brass, {67, 67, 67, 72, 67, 72}, 0, 0.42f);
    Chord(s, Brass, {48, 64, 67, 72, 76}, 0.42f, 0.95f);
    Knock(s, s.Length() * 0.42f, 48, 2);
}

void Celebration(Synth& s) {
    // Thirteen notes over 0.66 of the length are about 0.051 apart, so the groups of four start
    // near 0, 0.2, 0.41 and the last note near 0.61. That is where the C, F, G and C chords below
    // come in.
    Run(s, Bell, {72, 76, 79, 84, 77, 81, 84, 89, 79, 83, 86, 91, 96}, 0, 0.66f, 0.7f);
    Chord(s, Brass, {48, 60, 64, 67}, 0, 0.19f, 0.3f);
    Chord(s, Brass, {53, 60, 65, 69}, 0.2f, 0.39f, 0.3f);
    Chord(s, Brass, {55, 62, 67, 71}, 0.4f, 0.6f, 0.3f);
    Chord(s, Brass, {48, 64, 67, 72}, 0.61f, 0.97f, 0.38f);
    // One knock under the start of each chord; these shares repeat the chords' `from` values.
    for (const float beat : {0.0f, 0.2f, 0.4f, 0.61f}) Knock(s, beat * s.Length(), 48, 1.4f);
}

void Coins(Synth& s, float gain) {
    // The random delay of up to 0.03 s breaks the even rhythm, yet is shorter than the period, so
    // the clinks keep their order.
    Every(s, 0.055f, [&](float at, float) { Clink(s, at + s.Chance().Between(0, 0.03f), gain); });
}

// A row of the table. `length` in seconds and `peak` are what a recipe gets unless it sets its own
// length or volume, and a `reverb` of 0 skips the echoes. `play` is a plain function pointer, so
// the lambdas below cannot capture anything.
struct Voice {
    std::string_view name;
    float length;
    float peak;
    float reverb;
    void (*play)(Synth&);
};

// clang-format off
constexpr Voice kVoices[] = {
    {"click", 0.09f, 0.4f, 0, [](Synth& s) { Tone(s, Mallet, 84, 2); }},
    {"tick", 0.04f, 0.3f, 0, [](Synth& s) { Tone(s, Mallet, 93); }},
    {"pop", 0.11f, 0.5f, 0, [](Synth& s) { Tone(s, Sine, 67, 19); }},
    {"confirm", 0.35f, 0.45f, 0.15f, [](Synth& s) { Run(s, Bell, {79, 84}, 0, 0.45f); }},
    {"cancel", 0.25f, 0.4f, 0.1f, [](Synth& s) { Run(s, Mallet, {76, 69}, 0, 0.55f); }},
    {"error", 0.32f, 0.35f, 0, [](Synth& s) { Run(s, Square, {55, 51}, 0, 1); }},
    {"open", 0.3f, 0.4f, 0.15f, [](Synth& s) { Run(s, Mallet, {72, 76, 79}, 0, 0.45f); }},
    {"close", 0.3f, 0.4f, 0.15f, [](Synth& s) { Run(s, Mallet, {79, 76, 72}, 0, 0.45f); }},
    {"notify", 0.8f, 0.45f, 0.25f, [](Synth& s) { Run(s, Bell, {88, 84, 91}, 0, 0.4f); }},

    {"spin", 0.6f, 0.35f, 0, [](Synth& s) {
        Hiss(s, 300, 1500, 0.3f, 0.4f);
        // The ticks climb towards an octave above the first while they fade. Each lasts 0.01 s
        // longer than the period, so they overlap slightly.
        Every(s, 0.05f, [&](float at, float gone) { s.Play(Note{Mallet, 64 + gone * 12, at, 0.06f, 1 - gone}); });
    }},
    {"reel-stop", 0.18f, 0.55f, 0, [](Synth& s) { Knock(s, 0, 54); Tone(s, Mallet, 67, 0, 0.3f); }},
    {"anticipation", 2, 0.45f, 0.2f, [](Synth& s) {
        Every(s, 0.075f, [&](float at, float gone) { s.Play(Note{Pluck, 62 + gone * 17, at, 0.16f, 0.4f + gone}); });
        // The swell of 0.9 overlaps the fade that Synth gives the last 30% of a noise, so the hiss
        // is strongest at about 70% of the length.
        Hiss(s, 400, 3500, 0.9f, 0.4f, 3);
    }},
    {"scatter", 0.8f, 0.55f, 0.3f, [](Synth& s) { Run(s, Bell, {76, 83, 88, 95}, 0, 0.25f); Knock(s, 0, 52); }},
    {"wild", 0.8f, 0.55f, 0.3f, [](Synth& s) { Chord(s, Brass, {55, 62, 67}, 0, 0.6f); Glitter(s, 0.6f); }},
    {"flip", 0.14f, 0.4f, 0, [](Synth& s) { Hiss(s, 900, 4200, 0.4f); Knock(s, s.Length() * 0.6f, 76, 0.5f); }},
    {"deal", 0.13f, 0.35f, 0, [](Synth& s) { Hiss(s, 5000, 1800, 0.2f); }},
    {"chip", 0.16f, 0.45f, 0, [](Synth& s) {
        // The start time also sets pitch and gain: the second chip, at 0.045 s, has pitch 99.8 and
        // gain 0.64.
        for (const float at : {0.0f, 0.045f}) s.Play(Note{Metal, 98 + at * 40, at, 0.04f, 1 - at * 8});
    }},
    {"beep", 0.1f, 0.28f, 0, [](Synth& s) { Tone(s, Square, 81); }},
    {"countdown", 0.35f, 0.45f, 0.1f, [](Synth& s) { Tone(s, Keys, 81); }},
    {"ratchet", 1, 0.35f, 0, [](Synth& s) {
        Every(s, 0.07f, [&](float at, float) { s.Play(Note{Metal, 84, at, 0.03f}); });
    }},

    {"coin", 0.4f, 0.42f, 0.15f, [](Synth& s) { Run(s, Bell, {95, 100}, 0, 0.3f); }},
    {"coins", 1.4f, 0.42f, 0.2f, [](Synth& s) { Coins(s, 1); }},
    {"count", 0.96f, 0.3f, 0, [](Synth& s) {
        // The stock length is eight whole periods, so playing the sound again at once keeps the
        // beat.
        Every(s, 0.12f, [&](float at, float) {
            s.Play(Note{Bell, 88, at, 0.08f});
            s.Play(Note{Bell, 91, at + 0.06f, 0.06f});
        });
    }},
    {"win", 0.9f, 0.5f, 0.25f, [](Synth& s) { Run(s, Bell, {72, 76, 79, 84}, 0, 0.4f); }},
    {"win-medium", 1.7f, 0.55f, 0.25f, [](Synth& s) {
        Run(s, Bell, {72, 76, 79, 84, 79, 84, 88, 91}, 0, 0.5f);
        // Enters halfway through the bell run and holds to the end, under the ringing bells.
        Chord(s, Keys, {48, 60, 64, 67}, 0.25f, 1);
    }},
    {"win-big", 3, 0.65f, 0.25f, Celebration},
    {"jackpot", 4, 0.7f, 0.3f, [](Synth& s) { Celebration(s); Coins(s, 0.25f); Glitter(s, 0.3f); }},
    {"fanfare", 1.9f, 0.6f, 0.25f, Fanfare},
    {"bonus", 2, 0.6f, 0.3f, [](Synth& s) {
        Run(s, Pluck, {60, 64, 67, 69, 72, 76, 79, 81, 84}, 0, 0.35f, 0.7f);
        // Starts where the plucked run stops placing notes, at 0.35.
        Chord(s, Brass, {60, 67, 72, 76}, 0.35f, 0.9f);
        Glitter(s, 0.4f);
    }},
    {"level-up", 0.9f, 0.5f, 0.25f, [](Synth& s) { Run(s, Pluck, {67, 72, 76, 79, 84, 88}, 0, 0.5f); }},
    {"lose", 1, 0.4f, 0.2f, [](Synth& s) { Run(s, Keys, {67, 63, 60, 55}, 0, 0.65f); }},

    {"bell", 1.2f, 0.5f, 0.2f, [](Synth& s) { Tone(s, Bell, 84); }},
    {"chime", 1.2f, 0.45f, 0.3f, [](Synth& s) { Run(s, Bell, {91, 88, 96}, 0, 0.3f); }},
    {"sparkle", 0.9f, 0.35f, 0.35f, [](Synth& s) { Glitter(s, 1); }},
    {"magic", 1.3f, 0.5f, 0.4f, [](Synth& s) {
        // Whole-tone steps belong to no clear key until the last leap of four semitones.
        Run(s, Bell, {72, 74, 76, 78, 80, 82, 84, 86, 88, 90, 92, 96}, 0, 0.5f);
        Hiss(s, 1500, 6000, 0.4f, 0.3f, 3);
    }},
    {"gong", 2.4f, 0.6f, 0.3f, [](Synth& s) { Tone(s, Metal, 48, -0.5f); Tone(s, Metal, 55.3f, 0, 0.4f); }},
    {"drum", 0.5f, 0.65f, 0.2f, [](Synth& s) { Tone(s, Sine, 47, -9); Knock(s, 0, 55, 0.6f); }},
    {"drumroll", 1.6f, 0.5f, 0.15f, [](Synth& s) {
        Every(s, 0.05f, [&](float at, float gone) {
            // Noise and knock both grow with `gone`, the noise from 0.3 towards 1.3, and both
            // outlast the period, so the strokes merge into a roll.
            s.Play(Noise{2200, 1400, at, 0.09f, 0.3f + gone});
            Knock(s, at, 57, 0.1f + gone * 0.3f);
        });
    }},
    {"horn", 0.9f, 0.5f, 0.25f, [](Synth& s) { Chord(s, Brass, {55, 62}, 0, 0.9f); }},
    {"whistle", 0.6f, 0.3f, 0.1f, [](Synth& s) { Tone(s, Flute, 98); Tone(s, Flute, 98.25f); }},
    {"alarm", 1.6f, 0.4f, 0.15f, [](Synth& s) {
        // Each note slides up 7 semitones and stops 0.04 s before the next, which separates the
        // calls.
        Every(s, 0.4f, [&](float at, float) { s.Play(Note{Square, 69, at, 0.36f, 1, 7}); });
    }},

    {"whoosh", 0.45f, 0.4f, 0, [](Synth& s) { Hiss(s, 350, 2800, 0.5f, 1, 2); }},
    {"rise", 0.8f, 0.4f, 0.2f, [](Synth& s) { Tone(s, Flute, 60, 24); Hiss(s, 400, 4000, 0.7f, 0.5f, 3); }},
    {"fall", 0.7f, 0.35f, 0.2f, [](Synth& s) { Tone(s, Flute, 86, -26); }},
    {"thud", 0.25f, 0.6f, 0, [](Synth& s) { Tone(s, Sine, 48, -16); Hiss(s, 300, 90, 0, 0.4f); }},
    {"hit", 0.18f, 0.5f, 0, [](Synth& s) { Knock(s, 0, 62); Hiss(s, 2500, 500, 0, 0.7f); }},
    {"shatter", 0.6f, 0.45f, 0.2f, [](Synth& s) {
        Hiss(s, 5500, 3000, 0, 0.6f);
        // The square makes the pieces die down quickly: halfway through, a clink has a quarter of
        // its first strength.
        Every(s, 0.035f, [&](float at, float gone) { Clink(s, at, (1 - gone) * (1 - gone)); });
    }},
    {"shot", 0.16f, 0.35f, 0, [](Synth& s) { Tone(s, Sine, 72, -30); Hiss(s, 2600, 400, 0, 0.5f); }},
    {"laser", 0.35f, 0.32f, 0.1f, [](Synth& s) { Tone(s, Saw, 96, -36); }},
    {"zap", 0.45f, 0.38f, 0.1f, [](Synth& s) {
        Every(s, 0.025f, [&](float at, float gone) {
            // Each note falls an octave from a random pitch, and the next starts before it ends.
            s.Play(Note{Saw, s.Chance().Between(50, 90), at, 0.04f, 1 - gone * 0.7f, -12});
        });
        Hiss(s, 5000, 2500, 0, 0.4f);
    }},
    {"explosion", 1.2f, 0.7f, 0.2f, Boom},
    {"firework", 1.3f, 0.5f, 0.3f, [](Synth& s) {
        s.Play(Note{Flute, 86, 0, s.Length() * 0.3f, 0.12f, 12});
        s.Play(Noise{1200, 90, s.Length() * 0.3f, s.Length() * 0.5f, 1.4f});
        Every(s, 0.04f, [&](float, float gone) {
            // Here `at` is unused: Every gives just the number of crackles and `gone`. At `gone`
            // 0.5 a crackle falls between 0.6 and 0.675 of the length, after the burst has begun
            // at 0.3.
            s.Play(Noise{5000, 4000, s.Length() * (0.4f + gone * s.Chance().Between(0.4f, 0.55f)), 0.012f, 1 - gone});
        });
    }},
    {"thunder", 2.2f, 0.7f, 0.4f, [](Synth& s) { Boom(s); Hiss(s, 130, 60, 0.35f); }},
    {"fire", 1, 0.45f, 0, [](Synth& s) {
        Hiss(s, 250, 700, 0.25f);
        Every(s, 0.06f, [&](float at, float) {
            // Crackles of 0.01 s, shifted at random by less than the period.
            s.Play(Noise{3500, 3000, at + s.Chance().Between(0, 0.05f), 0.01f, 0.6f});
        });
    }},
    {"freeze", 1.1f, 0.4f, 0.35f, [](Synth& s) {
        Run(s, Metal, {103, 100, 96, 95, 91, 88}, 0, 0.45f, 0.4f);
        Hiss(s, 6000, 2500, 0.2f, 0.6f, 3);
    }},

    {"splash", 0.6f, 0.45f, 0.15f, [](Synth& s) {
        Hiss(s, 3200, 700, 0.06f);
        Run(s, Sine, {70, 77, 73}, 0.1f, 0.6f, 0.2f);
    }},
    {"bubble", 0.4f, 0.4f, 0.15f, [](Synth& s) {
        // Each bubble rises an octave within 0.08 s from a pitch of its own.
        Every(s, 0.09f, [&](float at, float) { s.Play(Note{Sine, s.Chance().Between(64, 76), at, 0.08f, 1, 12}); });
    }},
    {"wave", 2.6f, 0.45f, 0, [](Synth& s) { Hiss(s, 250, 1300, 0.45f); Hiss(s, 2000, 4500, 0.6f, 0.25f); }},
    {"wind", 2, 0.35f, 0, [](Synth& s) { Hiss(s, 350, 800, 0.5f, 1, 6); Hiss(s, 900, 500, 0.4f, 0.6f, 6); }},
    {"roar", 1.2f, 0.6f, 0.25f, [](Synth& s) {
        // The pitches are not whole semitones apart, so the three tones beat against each other
        // and sound rough.
        for (const float pitch : {41.0f, 42.3f, 47.6f}) Tone(s, Saw, pitch, -6, 0.5f, 0.7f);
        Hiss(s, 800, 250, 0.2f, 1, 2);
    }},
    {"chirp", 0.36f, 0.3f, 0.15f, [](Synth& s) {
        Every(s, 0.12f, [&](float at, float) { s.Play(Note{Sine, 93, at, 0.09f, 1, 9}); });
    }},
    {"gallop", 1.44f, 0.45f, 0, [](Synth& s) {
        Every(s, 0.36f, [&](float at, float) {
            // `hoof` is the delay in seconds and shapes the beat too: the three knocks have
            // pitches 62, 58.8 and 55.2 and gains 0.6, 0.76 and 0.94.
            for (const float hoof : {0.0f, 0.08f, 0.17f}) Knock(s, at + hoof, 62 - hoof * 40, 0.6f + hoof * 2);
        });
    }},
    {"engine", 1.4f, 0.45f, 0, [](Synth& s) {
        Tone(s, Saw, 34, 15);
        // A fifth above the first tone plus 0.2 semitones; the mistuning makes the pair throb.
        // Both slide up by 15, so the interval stays the same.
        Tone(s, Saw, 41.2f, 15, 0.6f);
        Hiss(s, 200, 600, 0.4f, 0.3f);
    }},
    {"cheer", 2.2f, 0.45f, 0.3f, [](Synth& s) {
        Hiss(s, 800, 1100, 0.25f, 1, 2.5f);
        Every(s, 0.02f, [&](float at, float gone) {
            // Very short bursts that overlap at random blend into a crowd clapping, which thins
            // out as `gone` grows.
            s.Play(Noise{1800, 1500, at + s.Chance().Between(0, 0.03f), 0.025f, 0.8f * (1 - gone)});
        });
    }},
    {"silence", 0.1f, 0, 0, [](Synth&) {}},
};
// clang-format on

const Voice* FindVoice(std::string_view name) {
    // Searching an array yields a plain pointer, and its end means no match. The first of two rows
    // with the same name would win.
    const auto found = std::ranges::find(kVoices, name, &Voice::name);
    return found == std::end(kVoices) ? nullptr : found;
}

std::optional<Signature> SignatureOf(std::string_view name) {
    // Tested first, so a row named "song" in kVoices could never be reached; RenderSound makes the
    // same choice.
    if (name == "song") return Signature{"mood", "seed pitch tempo bars volume scale"};
    // The four options that PlayVoice reads. A new one has to be added in both places.
    if (FindVoice(name) != nullptr) return Signature{"", "pitch length volume seed"};
    return std::nullopt;
}

}  // namespace

std::vector<float> PlayVoice(const Recipe& recipe) {
    // Dereferenced at once, so the recipe must already be known to name a row of kVoices.
    const Voice& voice = *FindVoice(recipe.Word("voice"));
    const float length = recipe.Number("length", voice.length);
    // Checked before the Synth is made, because its constructor allocates the whole track from
    // this length.
    if (length < kShortestSound || length > kLongestSound) {
        throw ContentError(fmt::format("length must be {} to {} seconds", kShortestSound, kLongestSound));
    }
    // Without a seed in the recipe the dice start from 1, so random voices repeat exactly. `pitch`
    // shifts notes and noise bands alike, in semitones.
    Synth synth(length, recipe.Number("pitch", 0), recipe.Number("seed", 1));
    voice.play(synth);
    // After playing, as the echoes are made from what is on the track, and before Finish, which
    // brings the sum to the wanted peak.
    if (voice.reverb > 0) synth.Reverberate(voice.reverb);
    return synth.Finish(voice.peak * recipe.Number("volume", 1));
}

const Grammar& SoundGrammar() {
    // Built on the first call and kept until the program ends, so the reference stays valid.
    static const Grammar kGrammar{"voice", SignatureOf};
    return kGrammar;
}

std::string RenderSound(const Recipe& recipe) {
    return EncodeOgg(recipe.Word("voice") == "song" ? ComposeSong(recipe) : PlayVoice(recipe));
}

}  // namespace gh::pack

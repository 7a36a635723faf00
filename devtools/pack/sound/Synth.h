// A small mono synthesiser: notes and noises are added to a track of fixed length.
#pragma once

#include <span>
#include <vector>

#include "devtools/pack/Dice.h"

namespace gh::pack {

inline constexpr int kSampleRate = 44100;

enum class Timbre { Sine, Bell, Metal, Mallet, Pluck, Keys, Flute, Brass, Pad, Bass, Square, Saw };

// Pitches are MIDI note numbers (60 is middle C); times are in seconds.
struct Note {
    Timbre timbre = Timbre::Sine;
    float pitch = 72;
    float at = 0;
    float length = 0.2f;
    float gain = 1;
    float slide = 0;    // semitones over its length
    float vibrato = 0;  // semitones
};

// Noise through a band-pass filter that moves from one frequency to another.
struct Noise {
    float fromHertz = 2000;
    float toHertz = 2000;
    float at = 0;
    float length = 0.1f;
    float gain = 1;
    float swell = 0;  // the share of its length that it takes to reach full strength
    float sharpness = 1;
};

class Synth {
public:
    // What runs past the end of a looping track is heard at its start.
    Synth(float length, float transposition, float seed, bool loops = false);

    float Length() const { return length_; }
    Dice& Chance() { return dice_; }

    void Play(const Note& note);
    void Play(const Noise& noise);
    void Reverberate(float amount);

    // The track with its loudest sample at `peak`.
    std::vector<float> Finish(float peak);

private:
    void Mix(float at, std::span<const float> sound);

    float length_;
    float transposition_;
    bool loops_;
    Dice dice_;
    std::vector<float> samples_;
};

}  // namespace gh::pack

// Composes a loop from a seed: four chords, a bass, an accompaniment, light drums and a tune that repeats its motif.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "devtools/pack/sound/Sounds.h"
#include "devtools/pack/sound/Synth.h"

namespace gh::pack {
namespace {

using enum Timbre;

constexpr int kStepsInBar = 8;
constexpr int kDegrees = 7;
constexpr float kSongPeak = 0.3f;
constexpr float kTonic = 48;

// Degrees are counted from 0 to 6 and written as digits. A progression names the root of the chord
// for each of four bars, and may use degrees that the tune avoids: the pentatonic row keeps all
// seven for its chords, but the tune skips 3 and 6.
struct Scale {
    std::string_view name;
    std::array<int, kDegrees> semitones;
    std::string_view tuneDegrees;  // those that the tune may use
    std::array<std::string_view, 3> progressions;
};

constexpr Scale kScales[] = {
    {"major", {0, 2, 4, 5, 7, 9, 11}, "012456", {"0534", "0453", "0314"}},
    {"minor", {0, 2, 3, 5, 7, 8, 10}, "02346", {"0526", "0656", "0354"}},
    {"pentatonic", {0, 2, 4, 5, 7, 9, 11}, "01245", {"0514", "0504", "5140"}},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}, "012346", {"0303", "0263", "0613"}},
    {"hijaz", {0, 1, 4, 5, 7, 8, 10}, "012345", {"0106", "0061", "0310"}},
    {"blues", {0, 2, 4, 5, 7, 9, 10}, "02456", {"0030", "0343", "0630"}},
};

// Patterns have a letter for each eighth of a bar: a digit is that note of the chord, "k" a kick, "s" a snare,
// "h" a shaker, "t" a hand drum.
struct Mood {
    std::string_view name;
    // Only the default, which a recipe can override; it must match a name in kScales.
    std::string_view scale;
    float tempo;
    float swing;
    Timbre lead;
    Timbre backing;
    std::string_view bass;
    std::string_view accompaniment;
    std::string_view drums;
};

// The last three columns need exactly eight characters, because Accompany reads one for each step
// of the bar.
constexpr Mood kMoods[] = {
    {"lounge", "major", 104, 0.28f, Mallet, Keys, "0.1.2.1.", ".1.3..2.", "k.hhs.hh"},
    {"bright", "major", 124, 0, Mallet, Pluck, "0.2.0.2.", ".1.2.1.2", "khshkhsh"},
    {"calm", "major", 84, 0, Bell, Keys, "0.......", "012.3.2.", "........"},
    {"oriental", "pentatonic", 100, 0, Flute, Pluck, "0...2...", "0202.2.0", "k..t.t.."},
    {"desert", "hijaz", 104, 0, Flute, Pluck, "0..0..2.", "0.2.02.1", "kt.tk.t."},
    {"mystic", "dorian", 88, 0, Bell, Keys, "0.....2.", "0.2.3.2.", "k.....h."},
    {"western", "blues", 112, 0.25f, Pluck, Pluck, "0...2...", "..12..12", "k.thk.th"},
    {"tropical", "major", 116, 0, Mallet, Mallet, "0..2..0.", ".12.1.21", "khtskhth"},
    {"ocean", "pentatonic", 92, 0, Bell, Mallet, "0..2....", "0123.21.", "k.h...h."},
    {"epic", "minor", 112, 0, Brass, Pluck, "0.00.0.2", "02120212", "k.tks.tt"},
    {"tense", "minor", 138, 0, Square, Pluck, "00000020", "0.20.21.", "khshkksh"},
    {"festive", "pentatonic", 132, 0, Pluck, Mallet, "0.2.0.2.", ".2.0.2.0", "kttskhts"},
    {"retro", "major", 128, 0, Square, Square, "0.0.2.0.", "01210121", "khshkhsh"},
};

// Two bars; "x" starts a note.
constexpr std::string_view kRhythms[] = {
    "x.xxx.x.x..xx...", "x..xx.x.x.x.x...", "xx.xx.x.x.....x.",
    "x.x.xxx.x..x....", "x..x..x.xxx.x...", "x.xx.xx.x...x...",
};

// Looks a row up by its name member. The reference points into a constant table, so Composer can
// keep it for as long as it likes.
template <class Row, size_t N>
const Row& Named(const Row (&rows)[N], const std::string& name, std::string_view kind) {
    const auto found = std::ranges::find(rows, name, &Row::name);
    if (found == std::end(rows)) throw ContentError(fmt::format("unknown {} '{}'", kind, name));
    return *found;
}

class Composer {
public:
    // Members are set up in the order of their declaration, so dice_ has to stay above
    // progression_, which takes the first roll. Later rolls shape the motifs; one roll more or
    // less would change the tunes of existing seeds.
    Composer(const Mood& mood, const Scale& scale, float step, Synth& synth, float seed)
        : mood_(mood),
          scale_(scale),
          step_(step),
          synth_(synth),
          dice_(seed),
          progression_(scale.progressions[dice_.Below(static_cast<int>(scale.progressions.size()))]) {}

    void Compose(int bars) {
        const Motif theme = NewMotif();
        for (int bar = 0; bar < bars; ++bar) {
            Accompany(bar);
            // The theme is answered by something new every other time.
            if (bar % 2 == 0) PlayTune(bar, std::min(2, bars - bar), bar % 4 == 0 ? theme : NewMotif());
        }
    }

private:
    struct Motif {
        std::string_view rhythm;
        // There is a move for each of the sixteen steps, but only those where the rhythm has an
        // "x" are used.
        std::array<int, 2 * kStepsInBar> moves;  // in degrees, from the note before
    };

    Motif NewMotif() {
        // Steps of one degree are listed twice, so neighbouring notes are likelier than leaps or
        // repeats.
        constexpr int kMoves[] = {-2, -1, -1, 1, 1, 2, 0};
        Motif motif{kRhythms[dice_.Below(std::size(kRhythms))], {}};
        for (int& move : motif.moves) move = kMoves[dice_.Below(std::size(kMoves))];
        return motif;
    }

    int RootOf(int bar) const { return progression_[bar % progression_.size()] - '0'; }
    // Degrees run on through the octaves. In major, degree 9 is one octave plus degree 2, so 48 +
    // 12 + 4 = 64. Negative degrees would index outside the scale.
    float PitchOf(int degree) const {
        return kTonic + static_cast<float>(degree / kDegrees * 12 + scale_.semitones[degree % kDegrees]);
    }
    // Swing delays the odd steps only: at 0.28, step 3 sounds at 3.28 steps while step 4 stays on
    // time.
    float TimeOf(int step) const { return (static_cast<float>(step) + (step % 2 ? mood_.swing : 0)) * step_; }

    // Notes on steps divisible by four must belong to the chord of their bar; elsewhere any degree
    // allowed to the tune will do. Over root 5, degree 16 lies 4 above the root and so belongs to
    // the chord. Adding kDegrees keeps the remainder from going negative.
    bool Suits(int degree, int step) const {
        const int aboveRoot = (degree - RootOf(step / kStepsInBar) + kDegrees) % kDegrees;
        const bool inChord = aboveRoot == 0 || aboveRoot == 2 || aboveRoot == 4;
        const bool inScale =
            scale_.tuneDegrees.find(static_cast<char>('0' + degree % kDegrees)) != std::string_view::npos;
        return inScale && (inChord || step % 4 != 0);
    }

    void PlayTune(int bar, int bars, const Motif& motif) {
        constexpr int kLowest = 12;
        constexpr int kHighest = 21;
        int degree = 16;
        for (int i = 0; i < bars * kStepsInBar; ++i) {
            if (motif.rhythm[i] != 'x') continue;
            const int step = bar * kStepsInBar + i;
            degree = std::clamp(degree + motif.moves[i], kLowest, kHighest);
            // The search for a fitting note goes on in the direction of the move, but turns back
            // at either end of the range.
            const int direction = degree == kHighest || (motif.moves[i] < 0 && degree > kLowest) ? -1 : 1;
            // Seven tries visit each degree of the scale once, so the loop ends even if nothing
            // suits. It may stop slightly outside the range, and the clamp brings the next note
            // back in.
            for (int tries = 0; tries < kDegrees && !Suits(degree, step); ++tries) degree += direction;
            // Lasts until the next "x" or the end of the rhythm: an "x" at 12 with none after it
            // gives 4 steps.
            const auto steps = static_cast<float>(std::min(motif.rhythm.find('x', i + 1), motif.rhythm.size()) - i);
            // Sustained timbres stop where the next note begins; the others ring on for two more
            // steps and are played louder.
            const bool isHeld = mood_.lead == Flute || mood_.lead == Brass || mood_.lead == Square;
            synth_.Play(Note{mood_.lead, PitchOf(degree), TimeOf(step), (isHeld ? steps : steps + 2) * step_,
                             isHeld ? 0.4f : 0.75f, 0, isHeld ? 0.12f : 0});
        }
    }

    void Accompany(int bar) {
        // Indices 0 to 2 stack the chord in thirds, on degrees 0, 2 and 4 above the root; 3 is the
        // root an octave higher.
        const auto chordNote = [&](int index) { return PitchOf(RootOf(bar) + (index == 3 ? kDegrees : 2 * index)); };
        for (int index = 0; index < 3; ++index) {
            // One step longer than the bar, so that each chord overlaps the next and leaves no
            // gap.
            synth_.Play(Note{Pad, chordNote(index) + 12, TimeOf(bar * kStepsInBar), step_ * (kStepsInBar + 1), 0.12f});
        }
        for (int i = 0; i < kStepsInBar; ++i) {
            const float at = TimeOf(bar * kStepsInBar + i);
            if (mood_.bass[i] != '.')
                synth_.Play(Note{Bass, chordNote(mood_.bass[i] - '0') - 12, at, step_ * 1.9f, 0.55f});
            if (mood_.accompaniment[i] != '.') {
                synth_.Play(Note{mood_.backing, chordNote(mood_.accompaniment[i] - '0') + 12, at, step_ * 2, 0.22f});
            }
            Strike(mood_.drums[i], at);
        }
    }

    // Other characters, "." among them, match none of the tests and stay silent.
    void Strike(char drum, float at) {
        if (drum == 'k') synth_.Play(Note{Sine, 46, at, 0.2f, 0.7f, -16});
        if (drum == 't') synth_.Play(Note{Sine, 62, at, 0.1f, 0.35f, -5});
        if (drum == 's') synth_.Play(Noise{2400, 1600, at, 0.12f, 0.25f});
        if (drum == 'h') synth_.Play(Noise{6000, 6000, at, 0.04f, 0.1f, 0, 2});
    }

    const Mood& mood_;
    const Scale& scale_;
    float step_;  // seconds
    Synth& synth_;
    Dice dice_;
    std::string_view progression_;
};

}  // namespace

std::vector<float> ComposeSong(const Recipe& recipe) {
    const Mood& mood = Named(kMoods, recipe.Word("mood", "lounge"), "mood");
    const Scale& scale = Named(kScales, recipe.Word("scale", std::string(mood.scale)), "scale");
    const float tempo = recipe.Number("tempo", mood.tempo);
    // Part of a bar is dropped before the check: 8.9 becomes 8, and 0.5 becomes 0 and is refused.
    const float bars = std::floor(recipe.Number("bars", 8));
    if (tempo < 40 || tempo > 240 || bars < 1 || bars > 64)
        throw ContentError("tempo must be 40 to 240, and bars 1 to 64");

    // An eighth is half a beat, so 60 / tempo / 2 seconds. At 120 a step takes 0.25 seconds, a bar
    // 2, and eight bars 16.
    const float step = 30 / tempo;
    const float seed = recipe.Number("seed", 1);
    // The length is a whole number of bars, so the loop comes round on the beat.
    Synth synth(step * kStepsInBar * bars, recipe.Number("pitch", 0), seed, true);
    Composer(mood, scale, step, synth, seed).Compose(static_cast<int>(bars));
    // Comes after Compose, when all the notes are in, and before Finish turns them into the
    // result.
    synth.Reverberate(0.3f);
    return synth.Finish(kSongPeak * recipe.Number("volume", 1));
}

}  // namespace gh::pack

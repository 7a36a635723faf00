// The multiplier board (a lantern, a stone tablet), the bolts that raise it, and its flights to the step's win.
// Everything flies between nodes and not between points, so a turn of the device takes it along.
#pragma once

#include "core/audio/SysAudioHelper.h"
#include "engine/Build.h"

namespace gh::top_reel_cascade {

class MagnificationController : public Component {
public:
    static constexpr float kScoreScale = 1.5f;
    static constexpr float kCentreScale = 2.5f;

    // Adds "MultiplierBoard", on the picture of that name. `centre` is where a winning step collects its bolts.
    static MagnificationController& AddTo(Node& scene, Node& centre, Node& score, AudioTag boltSound);

    // Lying, a value of two digits is drawn this much smaller on the board, and the value that comes back from the
    // centre reaches the step's win at this scale (upright always at kScoreScale).
    float longValueScale = 1;
    float lyingScoreScale = kScoreScale;
    // The scale of the value at the centre, lying and upright, and of one that flies straight to the step's win
    // (upright also of one that comes back from the centre).
    float centreScale = kCentreScale;
    float uprightCentreScale = kCentreScale;
    float straightScoreScale = kScoreScale;
    float uprightScoreScale = kScoreScale;
    // Where the value that flies straight to the step's win ends, from the middle of the win, lying and upright; the
    // one that comes back from the centre ends in the middle.
    Vec2 straightScoreOffset{};
    Vec2 uprightStraightScoreOffset{};
    // Where bolts land, from their goal: the centre in a winning step, and the board's value, lying or upright.
    Vec2 centreLanding{};
    Vec2 lyingBoardLanding{};
    Vec2 uprightBoardLanding{};
    // A turn of the device ends at once what flies: a bolt to the board lands, and the value on its way to or from the
    // centre is there; at the centre it goes on to the win as one that the board did not show before. Otherwise they
    // fly on to where their goal now is.
    bool turnEndsFlights = false;
    // A turn lands every bolt that has appeared, in a winning step too; one that is still appearing stays with its
    // booster and flies on.
    bool turnLandsBoltsInFlight = false;

    // The flashes of a board that has a spot of its own for them: a bolt that lands flashes where it lands at
    // `landing`, on the board at the spot, `lyingSpot` or `uprightSpot` from its value, and the value flashes as it
    // changes under a bolt too, at `value`, unless it is still without the board in a winning step; the step's win
    // flashes at `lyingScore` or `uprightScore`; and the free game's first value is greeted at the spot alone. Unset, a
    // bolt flashes where it lands, 420 at the centre and 260 on the board, and the win at 420.
    struct Flashes {
        float value = 260, landing = 390;
        Vec2 lyingSpot{}, uprightSpot{};
        float lyingScore = 520, uprightScore = 260;
    };
    std::optional<Flashes> flashes;

    // What the board shows; at 0, nothing.
    int Value() const { return value_; }
    // It flashes as the value changes, or with `flash` whatever it was.
    void Set(int value, bool flash = false);
    // Where it is.
    void Amend(int value);
    // The value a free game starts at.
    void Begin(int value);

    // Each adds its boost when it lands: in a winning step at the centre, otherwise on the board.
    void Throw_LightBolt(Ref<Node> from, float rise, bool inWin);
    bool BoltsHaveLanded() const { return boltsInFlight_ == 0; }

    // Around the bolts of a winning step: the value comes to the centre, and goes on to the win and back to the board.
    Routine ToCentre();
    Routine CentreToScore();
    // For a winning step without bolts.
    Routine StraightToScore();

private:
    Routine Bolt(Ref<Node> from, float rise, bool inWin);
    Routine Fly(Ref<Node> to, float seconds, float scale, float alpha, Vec2 at = {});
    Routine HitScore();
    void Write();
    // What the text is drawn at on the board.
    float RestScale() const;
    void Flash(const Node& at, float size, Vec2 off = {});
    Vec2 Spot() const;

    AudioTag boltSound_;
    Ref<Node> layer_;
    Ref<Node> home_;
    Ref<Node> centre_;
    Ref<Node> score_;
    Ref<Node> glow_;
    Ref<Text> text_;
    int value_ = 0;
    int boltsInFlight_ = 0;
    bool wasShown_ = false;  // before this step's bolts
    bool portrait_ = false;
    int turns_ = 0;
};

}  // namespace gh::top_reel_cascade

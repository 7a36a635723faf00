// The two wheels of BlazeWhirl's free game: the round wheel lands once on the rounds granted, the fire wheel before
// each free round on its mode. The server decides both; a wheel only chooses a segment of that value and how it comes
// to rest there: a little before or after the segment's middle, or past it and back.
#pragma once

#include "slot/kit/PrizeWheel.h"

namespace gh::blaze_whirl {

inline constexpr int kWheelSegments = 12;

// A range of draws that lands on a segment, or runs past it and comes back.
struct WheelRow {
    int value;
    int draws;  // a draw g is taken from 0 up to this
    int lastDraw;
    float centre;  // of the segment, in degrees of the wheel's turn
    bool overshoot;
};
using WheelTable = std::vector<WheelRow>;

const WheelTable& RoundWheelTable();
const WheelTable& FireWheelTable();

struct WheelTarget {
    float endAngle = 0;
    std::optional<float> returnTo;  // after an overshoot
};
// With g the draw and r from 0 to 12: a landing lies 10 degrees before the centre to 2 after it, a turn further on.
// None for a value the table doesn't have.
std::optional<WheelTarget> TargetOf(const WheelTable& table, int value, int g, int r);
// Where a value's first segment lies, for a wheel that is set without turning.
std::optional<float> FirstCentreOf(const WheelTable& table, int value);
// Where a turn eases from: the wheel's angle as it stands, brought within one turn and counted back from a whole turn,
// in (-360, 0]. However far the wheel has turned before, each turn goes the same way round to its target.
float TurnStartAngle(float shownAngle);

class BlazeWheel : public Component {
public:
    static BlazeWheel& AddTo(NodeArg parent, std::string_view name, const WheelTable& table, Vec2 at, float diameter);

    // Turns to a segment of the value and lands. A value the table doesn't have keeps the last target.
    Routine Spin(int value);
    // Turns to the target, or without one to the last, and lands.
    Routine Turn(std::optional<WheelTarget> target);
    // Straight to the value's first segment.
    void Set(int value);
    void SetLabels(const std::vector<Phrase>& labels) { wheel_->SetLabels(labels); }

    void OnFrame() override;

private:
    std::optional<WheelTarget> Draw(int value) const;
    void ShowAngle(float angle);
    void MovePointer();
    void Land();

    const WheelTable* table_ = nullptr;
    Ref<PrizeWheel> wheel_;
    Ref<Node> pointer_;
    Ref<Node> highlight_;

    bool turning_ = false;
    float shownAngle_ = 0;
    float tempAngle_ = 0;
    float endAngle_ = 0;
    std::optional<float> returnTo_;
    std::optional<float> returnStarted_;  // the turn's clock when the way back began
    float maxSpeed_ = 0;
    float allTime_ = 0;
    bool touched_ = false;  // the pointer's sound has played for this segment
};

}  // namespace gh::blaze_whirl

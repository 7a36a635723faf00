/*
 * Turns a prize wheel to a segment of a given value and brings it to rest there. Spin draws a
 * target from the wheel's table, and Turn resets the turn's state, then waits while OnFrame moves
 * the wheel frame by frame until Land clears turning_. Two angles run side by side: shownAngle_ is
 * what the player sees, tempAngle_ is the eased angle that also drives the pointer and decides the
 * arrival.
 */
#include "games/slots/BlazeWhirl/Wheels.h"

#include "games/slots/BlazeWhirl/Sounds.h"

namespace gh::blaze_whirl {
namespace {

constexpr float kSegment = 30;
constexpr float kStartSpeed = 310;  // degrees a second, falling by kSpeedLoss each frame
constexpr float kSpeedLoss = 0.42f;
constexpr float kSpinUp = 0.1f;       // seconds of free turning before the easing takes over
constexpr float kEaseShare = 0.024f;  // of the way left, each 60th of a second
constexpr float kReferenceFrame = 1 / 60.f;
// Degrees from the target that count as there: the easing only ever covers a share of the way
// left, so it needs a cut-off. From 0 to 410 it takes about 224 frames of a 60th, or 3.7 seconds.
constexpr float kArrived = 1.8f;
constexpr float kReturnTime = 1.5f;

// The pointer's flick as a segment's border passes: from how far past a multiple of 30 degrees the wheel stands.
struct Flick {
    // The row holds up to and including this many degrees past the multiple of 30.
    float upTo;
    float angle;
    // Used instead of angle within the last 30 degrees before the target, where the pointer falls
    // back sooner.
    float nearAngle;
};
constexpr std::array<Flick, 18> kFlicks{{{9, -6, -6},
                                         {10, -13, -13},
                                         {10.5, -15, -15},
                                         {11, -18, -18},
                                         {11.5, -20, -20},
                                         {12, -23, -23},
                                         {12.5, -25, -25},
                                         {13, -28, -28},
                                         {13.5, -30, -30},
                                         {14, -31, -31},
                                         {14.5, -33, -33},
                                         {15, -36, -36},
                                         {16, -40, -40},
                                         {17, -43, -43},
                                         {18, -46, -46},
                                         {18.5, -34, -8},
                                         {19, -22, 0},
                                         {20, -10, 0}}};
constexpr float kFlickFrom = 8;

}  // namespace

// Of each value: D draws, and up to which draw a row holds, its segment, and whether it runs past.
const WheelTable& RoundWheelTable() {
    // The rows of one value must stay in ascending order of lastDraw, because TargetOf takes the
    // first that holds the draw. For 10, draw 201 skips the rows up to 200 and lands on the
    // segment at 180.
    static const WheelTable table{
        {5, 400, 74, 30, false},    {5, 400, 100, 30, true},   {5, 400, 174, 90, false},   {5, 400, 200, 90, true},
        {5, 400, 274, 150, false},  {5, 400, 300, 150, true},  {5, 400, 374, 210, false},  {5, 400, 399, 210, true},
        {10, 400, 74, 0, false},    {10, 400, 100, 0, true},   {10, 400, 174, 120, false}, {10, 400, 200, 120, true},
        {10, 400, 274, 180, false}, {10, 400, 300, 180, true}, {10, 400, 374, 300, false}, {10, 400, 399, 300, true},
        {15, 100, 74, 240, false},  {15, 100, 99, 240, true},  {88, 100, 74, 60, false},   {88, 100, 99, 60, true},
    };
    return table;
}

const WheelTable& FireWheelTable() {
    // The segments at 270, 300 and 330 have no row, so no value lands there.
    static const WheelTable table{
        {1, 200, 74, 30, false},   {1, 200, 99, 30, true},   {1, 200, 174, 180, false}, {1, 200, 199, 180, true},
        {2, 100, 74, 90, false},   {2, 100, 99, 90, true},   {3, 200, 74, 150, false},  {3, 200, 99, 150, true},
        {3, 200, 174, 240, false}, {3, 200, 199, 240, true}, {4, 100, 74, 60, false},   {4, 100, 99, 60, true},
        {5, 200, 74, 0, false},    {5, 200, 99, 0, true},    {5, 200, 174, 120, false}, {5, 200, 199, 120, true},
        {6, 100, 74, 210, false},  {6, 100, 99, 210, true},
    };
    return table;
}

// On the fire wheel, value 3 with draw 180 passes the rows of 74, 99 and 174 and takes that of
// 199: it runs to 240 + 372 = 612 and comes back to 600. The offset r counts only without an
// overshoot. A draw above the value's last row gives none as well.
std::optional<WheelTarget> TargetOf(const WheelTable& table, int value, int g, int r) {
    for (const WheelRow& row : table) {
        if (row.value == value && g <= row.lastDraw) {
            if (row.overshoot) {
                return WheelTarget{row.centre + 372, row.centre + 360};
            }
            return WheelTarget{row.centre + 350 + r, std::nullopt};
        }
    }
    return std::nullopt;
}

std::optional<float> FirstCentreOf(const WheelTable& table, int value) {
    const auto row = std::ranges::find(table, value, &WheelRow::value);
    return row == table.end() ? std::nullopt : std::optional(row->centre);
}

float TurnStartAngle(float shownAngle) {
    // fmod keeps the sign of its argument, so a turn is added to bring negative angles into 0 to
    // 360: -30 becomes 330, and 395 becomes 35.
    const float standing = std::fmod(std::fmod(shownAngle, 360.f) + 360.f, 360.f);
    // 35 gives -325; the outer fmod is for a wheel standing at 0, which would otherwise start at
    // -360.
    return std::fmod(standing - 360, 360.f);
}

BlazeWheel& BlazeWheel::AddTo(NodeArg parent, std::string_view name, const WheelTable& table, Vec2 at, float diameter) {
    Node& node = AddNode(parent, name, at, {diameter, diameter});
    BlazeWheel& wheel = node.Add<BlazeWheel>();
    // Only the address is kept, so the table must outlive the wheel, as the two static tables do.
    wheel.table_ = &table;
    AddImage(node, "Rim", "WheelRim", {}, Vec2(diameter, diameter) * 1.12f);
    wheel.wheel_ = PrizeWheel::AddTo(node, "Wheel", fmt::format("{}Disc", name), kWheelSegments, {}, diameter);
    wheel.pointer_ = wheel.wheel_->GetNode().Child("Pointer");
    // The glow turns about the hub, onto the segment at rest.
    wheel.highlight_ = Hidden(AddNode(node, "Highlight"));
    AddImage(wheel.highlight_, "Glow", "WheelGlow", {0, diameter * 0.3f}, {diameter * 0.3f, diameter * 0.42f})
        .additive = true;
    return wheel;
}

std::optional<WheelTarget> BlazeWheel::Draw(int value) const {
    const int draws = [&] {
        const auto row = std::ranges::find(*table_, value, &WheelRow::value);
        // All rows of a value carry the same draws, so the first will do. An unknown value gets 1
        // merely to have a range to draw from; TargetOf then returns none.
        return row == table_->end() ? 1 : row->draws;
    }();
    return TargetOf(*table_, value, Random::Range(0, draws), Random::Range(0, 13));
}

Routine BlazeWheel::Spin(int value) {
    return Turn(Draw(value));
}

Routine BlazeWheel::Turn(std::optional<WheelTarget> target) {
    tempAngle_ = TurnStartAngle(shownAngle_);
    GameAudio().PlaySound(BlazeWhirl_Sound::BZ_FreeGameSpin);
    highlight_->SetActive(false);
    maxSpeed_ = kStartSpeed;
    allTime_ = 0;
    returnStarted_.reset();
    // Without a target, endAngle_ keeps its last value. After an overshoot that is already the
    // segment's middle, and returnTo_ is empty, so the repeated turn goes there directly.
    if (target) {
        endAngle_ = target->endAngle;
        returnTo_ = target->returnTo;
    }
    turning_ = true;
    co_await Until([this] { return !turning_; });
}

void BlazeWheel::Set(int value) {
    // An unknown value leaves the wheel and its glow as they were. The next Turn sets out from
    // shownAngle_, so it starts from the segment set here.
    if (const std::optional<float> centre = FirstCentreOf(*table_, value)) {
        ShowAngle(*centre);
        highlight_->SetActive(true);
        highlight_->rotation.z = 0;
    }
}

void BlazeWheel::ShowAngle(float angle) {
    // The disc is turned by a difference, old minus new: from 20 to 25 degrees it turns by -5.
    // shownAngle_ has to follow each time, or the next difference would be wrong.
    wheel_->Turn(shownAngle_ - angle);
    shownAngle_ = angle;
}

void BlazeWheel::OnFrame() {
    if (!turning_) {
        return;
    }
    const float dt = Time::Delta();
    allTime_ += dt;
    // The first tenth of a second turns the wheel freely; then the eased angle, which sets out from where the turn
    // began, takes its place, so the wheel drops back from its spin-up onto it. The pointer follows the eased angle
    // throughout.
    if (allTime_ < kSpinUp) {
        ShowAngle(shownAngle_ + maxSpeed_ * 1.5f * dt);
        maxSpeed_ -= kSpeedLoss;
        MovePointer();
        return;
    }
    // Makes the easing independent of the frame rate: a frame of 1/60 second covers 0.024 of the
    // way left, one of 1/30 covers 1 - 0.976² = 0.047, the same as two short ones.
    const float share = 1 - std::pow(1 - kEaseShare, dt / kReferenceFrame);
    tempAngle_ += (endAngle_ - tempAngle_) * share;
    ShowAngle(tempAngle_);
    MovePointer();
    if (std::abs(tempAngle_ - endAngle_) > kArrived) {
        return;
    }
    // The first arrival of an overshoot only swaps the target for the way back. The wheel then
    // eases on until kReturnTime has passed, even if it is within kArrived earlier; a plain
    // landing has no returnStarted_ and ends at once.
    if (returnTo_) {
        endAngle_ = *returnTo_;
        returnTo_.reset();
        returnStarted_ = allTime_;
    } else if (!returnStarted_ || allTime_ - *returnStarted_ >= kReturnTime) {
        Land();
    }
}

void BlazeWheel::MovePointer() {
    // A turn may start below zero, hence the absolute value.
    const float past = std::abs(std::fmod(tempAngle_, kSegment));
    const bool near = std::abs(endAngle_ - tempAngle_) < kSegment;
    float angle = 0;
    if (past > kFlickFrom) {
        const auto flick = std::ranges::find_if(kFlicks, [past](const Flick& each) { return past <= each.upTo; });
        if (flick != kFlicks.end()) {
            angle = near ? flick->nearAngle : flick->angle;
        }
        // A slow wheel stays in the first row, 8 to 9 degrees past, for several frames; touched_
        // keeps the sound to one until the row of 18 clears it.
        if (flick == kFlicks.begin() && !touched_) {
            GameAudio().PlaySound(BlazeWhirl_Sound::BZ_FreeGameSpinTouch);
            touched_ = true;
        } else if (flick != kFlicks.end() && flick->upTo == 18) {
            touched_ = false;
        }
    }
    pointer_->rotation.z = angle;
}

void BlazeWheel::Land() {
    const float past = std::fmod(tempAngle_, kSegment);
    highlight_->SetActive(true);
    // Segment middles are multiples of 30, so the remainder tells how far off the middle the wheel
    // stopped. At 408.5, aimed at the segment of 60, it is 18.5, which becomes -11.5: the glow
    // leans back onto that segment rather than the one before.
    highlight_->rotation.z = past > 10 ? past - kSegment : past;
    // The pointer rests as the last frame's flick left it.
    turning_ = false;
    allTime_ = 0;
    if (!GameAudio().IsSoundPlaying(BlazeWhirl_Sound::BZ_Symbol_Normal)) {
        GameAudio().PlaySound(BlazeWhirl_Sound::BZ_Symbol_Normal);
    }
}

}  // namespace gh::blaze_whirl

/*
 * Moves six horses round a track by a script and makes them finish in the order of the placings. A
 * round needs Reset, then HorseRun, which sets the running order and the waypoints, then
 * Set_Start, which starts the clock. Update cuts each frame into steps; in a step StepHorse
 * advances the horse's tween, SelectPoint picks the target from the position, Perform moves
 * towards it and Gait tests the marker zones. Gait also counts the horses into the home stretch,
 * and the sixth turns the placings into timed tweens to marks spaced by place. The first horse at
 * the finish line ends the round.
 */
#include "games/arcade/GrandGallop/Race.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/Log.h"

namespace gh::grand_gallop {
namespace {

constexpr float kBaseSpeed = 10.5f;
// Fraction of a curve covered per second, not a distance: at 0.5 each of the two curves takes two
// seconds in every lane, so the outer lanes are not slower.
constexpr float kCurveSpeed = 0.5f;
constexpr float kArcSpeed = 12;
constexpr float kStretchSpeed = 12.9f;
// In track units. It must stay above the distance of one step, or a horse could jump over a
// waypoint: the stretch speed of 12.9 covers 0.215 in 1/60 s.
constexpr float kReach = 0.3f;
constexpr float kDashSeconds = 2;
constexpr float kArrival = 7.5f;
constexpr float kFallDelay = 2;
constexpr float kBoostLimit = 2.5f, kBoostRate = 2.2f, kBoostUnlock = 1.5f;
// In screen units, so 125 is 3.125 track units at the standard scale of 40.
constexpr float kShortcut = 125;
constexpr int kShortcutMarkers[] = {6, 14};
constexpr float kFinishMargin = 1.5f;
constexpr float kVibrateEvery = 0.5f;
constexpr float kGatesOpenAt = 1.5f, kRunAt = 2;
constexpr int kStretchGait = 8;
constexpr float kLongestStep = 1.f / 60;

constexpr std::array<int, kHorses> kPlainScript = {0, 1, 2, 3, 4, 5};
constexpr int kTrackModes = 3;

// Two rounds of interpolation give a quadratic curve: t = 0 is exactly a, t = 1 exactly c, and b
// only pulls the path towards itself without being touched.
Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, float t) {
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

bool Near(Vec2 a, Vec2 b) {
    return (a - b).Length() < kReach;
}

bool Holds(const std::vector<int>& horses, int number) {
    return std::ranges::find(horses, number) != horses.end();
}

// A line of markers across the lanes, half a lane apart, so that no horse slips between two zones.
std::vector<Vec2> Across(Vec2 centre, Vec2 outward, float from, float to) {
    std::vector<Vec2> markers;
    // The 0.01 keeps the last marker when `to` comes out a hair below a multiple of a half through
    // rounding, as it may when computed from lane widths of 1.1.
    for (float along = from; along <= to + 0.01f; along += 0.5f) markers.push_back(centre + outward * along);
    return markers;
}

}  // namespace

void XTween::Start(float fromX, float toX, float seconds) {
    *this = {.from = fromX, .to = toX, .duration = seconds, .elapsed = 0, .running = true};
}

// The new x comes from the start and the elapsed time, not from x, so whatever else moved x while
// the tween runs is overwritten. An idle tween returns x untouched, and a duration of zero or less
// lands on the target in the first step.
float XTween::Step(float x, float dt) {
    if (!running) return x;
    elapsed += dt;
    const float t = duration <= 0 ? 1 : std::min(1.f, elapsed / duration);
    if (t >= 1) running = false;
    return from + (to - from) * t;
}

Track Track::Standard() {
    constexpr float kInside = 5, kLaneWidth = 1.1f;
    constexpr Vec2 kBend{30, 0};
    Track track;
    for (int lane = 0; lane < kHorses; ++lane) {
        // Lanes are circles of radius r round the bend's centre, prolonged as straights: y = -r on
        // the way out, with x rising, and y = r on the way home, with x falling. The radii run
        // from 5 to 10.5.
        const float r = kInside + kLaneWidth * lane;
        track.start[lane] = {-34, -r};
        // Indexed by running position, not by lane: the front runner dashes to -26 and the sixth
        // only to -30.5, which strings the field out before the back straight.
        track.dashMarks[lane] = -26 - 0.9f * lane;
        track.A2[lane] = {-14, -r};
        track.A3[lane] = {0, -r};
        track.A4[lane] = {16, -r};
        track.P1[lane] = kBend + Vec2(0, -r);
        track.P2[lane] = kBend + Vec2(r, -r);
        track.P3[lane] = kBend + Vec2(r, 0);
        track.P4[lane] = kBend + Vec2(r, r);
        track.P5[lane] = kBend + Vec2(0, r);
        track.end[lane] = {-50, r};
        // The winner's mark lies just beyond the line and the others short of it, each further back, so that the
        // field spreads into its order as the winner nears the line, however far apart it entered the stretch.
        track.placeMarks[lane] = -29 + 2.8f * lane;
    }
    const float inner = kInside - 0.5f, outer = kInside + kLaneWidth * (kHorses - 1) + 1;
    const auto straight = [&](float x, float side) { return Across({x, 0}, {0, side}, inner, outer); };
    const auto radial = [&](float degrees) { return Across(kBend, Vec2::FromAngle(degrees), inner, outer); };
    // In the order in which a horse passes them, since Gait waits for one zone at a time: two on
    // the back straight, three on the bend, two on the home stretch.
    track.gaitZones = {straight(-20, -1), straight(8, -1), radial(-45),    radial(0),
                       radial(45),        straight(27, 1), straight(22, 1)};
    track.finish = straight(-28, 1);
    track.falls = straight(-5, 1);
    return track;
}

// Each position takes one of the entries not yet taken, every one as likely, so that repeated values are kept too.
std::vector<int> Shuffle(const std::vector<int>& items, Chance& chance) {
    // Holds the indexes not yet drawn. With items {4, 4, 6} and draws 1, 1, 0 it shrinks from {0,
    // 1, 2} to {0, 2} to {0}, and the result is {4, 6, 4}. The draw has to stay below the size of
    // `left`, or `pick` would point past its end.
    std::vector<int> left(items.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> result;
    result.reserve(items.size());
    while (!left.empty()) {
        const auto pick = left.begin() + chance.Range(0, static_cast<int>(left.size()));
        result.push_back(items[*pick]);
        left.erase(pick);
    }
    return result;
}

Race::Race(Track track) : track_(std::move(track)) {
    // Reset looks up each horse's gate by its index, so the indexes have to be there first.
    for (int index = 0; index < kHorses; ++index) horses_[index].index = index;
    Reset();
}

// The horses' waypoints, the running order and the lane table survive, because a script with an
// unknown mode falls back on them. The two public flags distribution_List and finishLine are
// lowered, so a caller raises them after this call, not before.
void Race::Reset() {
    for (RaceHorse& horse : horses_) {
        const int index = horse.index;
        const Waypoints way = horse.way;
        horse = {};
        horse.index = index;
        horse.way = way;
        horse.position = track_.start[index];
        horse.speed_01 = kBaseSpeed;
        horse.curve_Speed = kCurveSpeed;
    }
    accLock_ = {};
    _temp_speed_ = {};
    fallenHorses_.clear();
    roundOver = accelerate_ = afterRecordSpeed_ = distribution_List = finishLine = false;
    recordSpeed_ = once_spd02_ = onceAudio_ = true;
    vibrate = jackpotSign = deadHeatSign = false;
    point_count_ = startAccelerateCount_ = 0;
    first_place_.clear();
    second_place_.clear();
    fall_off_.clear();
    other_place_.clear();
    startClock_ = -1;
    gatesOpen_ = false;
    frame(LeaderFrame::Right);
}

void Race::HorseRun(const std::vector<int>& script) {
    std::vector<int> playable = script;
    // The horse indexes are used unchecked as array subscripts from here on, so a bad order has to
    // be replaced before anything is stored. The two zeros appended to the plain order fill
    // entries 6 and 7, the player mode and the track mode.
    if (!IsRunningOrder(playable)) {
        LogWarning("The race script {} cannot be run; the horses run in their own lanes", fmt::join(script, ","));
        playable.assign(kPlainScript.begin(), kPlainScript.end());
        playable.insert(playable.end(), {0, 0});
    }
    playerMode_ = playable[kHorses];
    trackMode_ = playable[kHorses + 1];
    ranking_num_.assign(playable.begin(), playable.begin() + kHorses);
    Set_Vector2();
}

// Fills slots_ with nine waypoints for each lane slot. A row names, for each stage of the track,
// the lane whose point the slot uses, so a slot can change lanes on the way; -1 marks an entry
// that the running order fills in. In every mode p4 and p5 equal the slot number, so the six slots
// leave the bend in six different lanes.
void Race::Follow_Point() {
    const std::vector<int>& r = ranking_num_;
    const Track& t = track_;
    struct Row {
        int a2, a3, a4, p1, p2, p3, p4, p5;
    };
    // Another track mode keeps the last race's table; before the first race, whose table is empty, the plain one.
    const bool known = trackMode_ >= 0 && trackMode_ < kTrackModes;
    if (!known && std::exchange(hasLaneTable_, true)) return;
    hasLaneTable_ = true;
    std::array<Row, kHorses> rows{};
    for (int i = 0; i < kHorses; ++i) {
        switch (known ? trackMode_ : 0) {
            case 0: {
                constexpr std::array<Row, kHorses> kMode0 = {{{0, 0, -1, 0, 0, 0, 0, 0},
                                                              {1, 1, -1, 1, 1, 1, 1, 1},
                                                              {2, 2, -1, 2, 2, 2, 2, 2},
                                                              {3, 5, -1, 3, 3, 3, 3, 3},
                                                              {4, 3, -1, 0, 2, 0, 4, 4},
                                                              {5, 2, -1, 0, 2, 0, 5, 5}}};
                rows[i] = kMode0[i];
                rows[i].a4 = r[i];
                break;
            }
            // With the order {2, 5, 0, 3, 1, 4}, slot 0 starts the back straight in lane 0, moves
            // to lane 2 for its next two waypoints, enters the bend in lane 0, is in lane 2
            // halfway round and comes home in lane 0.
            case 1: rows[i] = {i, r[i], r[i], i, i, r[i], i, i}; break;
            case 2: {
                constexpr std::array<Row, kHorses> kMode2 = {{{0, -1, -1, 3, 4, 0, 0, 0},
                                                              {1, -1, -1, 3, 4, 1, 1, 1},
                                                              {2, -1, -1, 3, 4, 2, 2, 2},
                                                              {-1, 4, -1, 5, 5, 5, 3, 3},
                                                              {-1, 4, -1, 5, 2, 4, 4, 4},
                                                              {-1, 0, -1, 5, 2, 4, 5, 5}}};
                rows[i] = kMode2[i];
                // The first three slots take their running-order lane at the second waypoint, the
                // last three already at the first.
                if (rows[i].a2 < 0) rows[i].a2 = r[i];
                if (rows[i].a3 < 0) rows[i].a3 = r[i];
                rows[i].a4 = r[i];
            }
        }
    }
    for (int i = 0; i < kHorses; ++i) {
        const Row& row = rows[i];
        // The end takes its y from the lane in which the slot leaves the bend, so the home stretch
        // is run level. The finishing tweens move x alone and rely on this.
        slots_[i] = {t.A2[row.a2], t.A3[row.a3], t.A4[row.a4],
                     t.P1[row.p1], t.P2[row.p2], t.P3[row.p3],
                     t.P4[row.p4], t.P5[row.p5], {t.end[i].x, t.P5[row.p5].y}};
    }
}

void Race::Set_Vector2() {
    // The horse at running position p gets flag p, which Perform turns into a dash to
    // dashMarks[p]. This comes before the early return below, so the dash follows the new order
    // even when the old waypoints stay. Flags left from an earlier script would compete with the
    // new ones, hence the Reset between two scripts.
    for (int position = 0; position < kHorses; ++position)
        horses_[ranking_num_[position]].firstDashChoose[position] = true;
    Follow_Point();
    // Another player mode hands out nothing, and the horses keep their waypoints; before the first race they have none,
    // and take their slots as in mode 0.
    const bool known = playerMode_ == 0 || playerMode_ == 1;
    if (!known && std::exchange(hasWaypoints_, true)) return;
    hasWaypoints_ = true;
    for (int slot = 0; slot < kHorses; ++slot) {
        // Mode 1 gives slot i to horse i; otherwise slot i goes to the horse at running position
        // i. With the order {5, 3, 1, 0, 2, 4}, slot 0 goes to horse index 5.
        horses_[playerMode_ == 1 ? slot : ranking_num_[slot]].way = slots_[slot];
    }
}

void Race::Set_Start() {
    startClock_ = 0;
}

// A long frame is taken in short steps, so that no horse runs past a zone or a waypoint between two of them.
void Race::Update(float dt, const Placings& placings, bool staked, int jackpot) {
    // A frame of 0.04 s becomes two steps of 1/60 s and a last one of about 0.0067 s. A dt of zero
    // or less does nothing.
    for (float left = dt; left > 0; left -= kLongestStep) Step(std::min(left, kLongestStep), placings, staked, jackpot);
}

void Race::Step(float dt, const Placings& placings, bool staked, int jackpot) {
    // A negative clock means that no start is under way. It counts from 0, opens the gates at 1.5
    // s and releases the horses at 2 s, then drops back to -1 so that the release happens once.
    if (startClock_ >= 0) {
        startClock_ += dt;
        if (!gatesOpen_ && startClock_ >= kGatesOpenAt) {
            gatesOpen_ = true;
            for (int gate = 0; gate < kHorses; ++gate) cue(RaceCue::Gun);
        }
        if (startClock_ >= kRunAt) {
            startClock_ = -1;
            cue(RaceCue::RaceSong);
            for (RaceHorse& horse : horses_) {
                horse.gait = 1;
                horse.IAnimState = AnimRun::Run02;
                horse.start_Run = true;
                horse.point = Point::Run_Start;
            }
        }
    }

    // The speeds are applied from the frame after the reset.
    if (recordSpeed_) {
        recordSpeed_ = false;
        afterRecordSpeed_ = true;
    }
    if (accelerate_) Accelerate(dt);
    // The running order is empty until the first HorseRun, and the size check keeps the loop from
    // indexing it then. The boosted speed counts only on the way to the three back-straight
    // waypoints; the later stages use fixed speeds or times.
    if (distribution_List && afterRecordSpeed_ && std::ssize(ranking_num_) == kHorses) {
        for (int position = 0; position < kHorses; ++position) {
            horses_[ranking_num_[position]].speed_01 = kBaseSpeed + _temp_speed_[position];
        }
    }

    for (RaceHorse& horse : horses_) StepHorse(horse, dt, placings, staked);

    // Tested after all horses have moved, so the whole field freezes in the same step. SelectPoint
    // sees gFX_Stop in the next one and parks each horse in Round_over.
    if (finishLine && roundOver) {
        vibrate = false;
        for (RaceHorse& horse : horses_) {
            horse.animSpeed = 0;
            horse.gFX_Stop = true;
        }
    }
    if (vibrate && staked) {
        // Winners and seconds are counted together: first {5, 2} with second {4} makes three, a
        // dead heat.
        const bool deadHeat = first_place_.size() + second_place_.size() > 2;
        if (deadHeat || jackpot != 0) {
            if (timer_ > 0) {
                timer_ -= dt;
            } else {
                timer_ = kVibrateEvery;
                cue(RaceCue::Vibrate);
            }
        }
        // Once on, a sign stays on until Reset, even if the jackpot passed to a later frame is 0.
        jackpotSign = jackpotSign || jackpot != 0;
        deadHeatSign = deadHeatSign || deadHeat;
    }
}

// The boosts start one after another down the running order: a position begins once the one ahead
// has passed 1.5, about 0.68 s after that one began at 2.2 a second. Each stops growing at about
// 2.5, so the front runner pulls away first and the others catch up in speed.
void Race::Accelerate(float dt) {
    for (int position = 0; position < kHorses; ++position) {
        if (position > 0 && !accLock_[position - 1]) return;
        float& boost = _temp_speed_[position];
        if (boost < kBoostLimit) boost += kBoostRate * dt;
        if (position < kHorses - 1 && boost > kBoostUnlock) accLock_[position] = true;
    }
}

void Race::StepHorse(RaceHorse& horse, float dt, const Placings& placings, bool staked) {
    if (horse.tween.running) horse.position.x = horse.tween.Step(horse.position.x, dt);
    if (!horse.start_Run) return;
    SelectPoint(horse);
    Perform(horse, dt);
    Gait(horse, placings, staked);
}

// The point changes only when the horse comes near a mark, and otherwise stays, so the horse keeps
// heading for its present target between two waypoints. The order matters: a nearby waypoint comes
// before a finishing place, and a frozen race overrides everything.
void Race::SelectPoint(RaceHorse& horse) {
    const auto dash = std::ranges::find(horse.firstDashPoint, true);
    if (dash != horse.firstDashPoint.end()) {
        const float mark = track_.dashMarks[dash - horse.firstDashPoint.begin()];
        if (std::abs(horse.position.x - mark) < kReach) horse.point = Point::AsPerformance_02;
    }
    const Waypoints& way = horse.way;
    const Vec2 at = horse.position;
    if (Near(at, way.asPerPoint_02)) {
        horse.point = Point::AsPerformance_03;
    } else if (Near(at, way.asPerPoint_03)) {
        horse.point = Point::AsPerformance_04;
    } else if (Near(at, way.asPerPoint_04)) {
        horse.point = Point::ToArc;
    } else if (Near(at, way.point_01)) {
        horse.point = Point::Curve_01;
    } else if (Near(at, way.point_03)) {
        horse.point = Point::Curve_02;
    } else if (Near(at, way.point_05)) {
        horse.point = Point::Run_End_Keep;
        // The home stretch leads back past the x values of the dash marks, and the test above
        // looks at x alone. A flag still set there would send the horse back to the first
        // waypoint.
        if (std::exchange(horse.staceLock, false)) {
            for (RaceHorse& other : horses_) other.firstDashPoint = {};
        }
    } else if (horse.Run_th) {
        for (int place = 0; place < kHorses; ++place) {
            if (horse.places[place]) horse.point = static_cast<Point>(static_cast<int>(Point::Run_1th) + place);
        }
    }
    if (horse.gFX_Stop) {
        horse.places = {};
        horse.point = Point::Round_over;
    }
}

void Race::Perform(RaceHorse& horse, float dt) {
    const Waypoints& way = horse.way;
    const auto moveTo = [&](Vec2 target, float speed) {
        horse.position = MoveTowards(horse.position, target, speed * dt);
    };
    switch (horse.point) {
        case Point::Run_Start: {
            // The flag is cleared once the dash has started, so later steps return here and leave
            // the movement to the tween instead of restarting it.
            const auto chosen = std::ranges::find(horse.firstDashChoose, true);
            if (chosen == horse.firstDashChoose.end()) return;
            const auto position = chosen - horse.firstDashChoose.begin();
            horse.tween.Start(horse.position.x, track_.dashMarks[position], kDashSeconds);
            horse.firstDashPoint[position] = true;
            *chosen = false;
            return;
        }
        case Point::AsPerformance_02:
            moveTo(way.asPerPoint_02, horse.speed_01);
            // templock lets each horse count once. The counter is compared before it is raised, so
            // the sixth horse to finish its dash sees 5 and starts the boosts for the whole field.
            if (std::exchange(horse.templock, false) && startAccelerateCount_++ == kHorses - 1) {
                accelerate_ = true;
                startAccelerateCount_ = 0;
            }
            return;
        case Point::AsPerformance_03: return moveTo(way.asPerPoint_03, horse.speed_01);
        case Point::AsPerformance_04: return moveTo(way.asPerPoint_04, horse.speed_01);
        case Point::ToArc: return moveTo(way.point_01, kArcSpeed);
        case Point::Curve_01:
            // The last addition can take the count past 1, and the clamp below then puts the horse
            // exactly on the curve's end, where SelectPoint passes it on.
            if (horse.count < 1) horse.count += horse.curve_Speed * dt;
            horse.position = Bezier(way.point_01, way.point_02, way.point_03, std::clamp(horse.count, 0.f, 1.f));
            return;
        case Point::Curve_02:
            if (horse.count_02 < 1) horse.count_02 += horse.curve_Speed * dt;
            horse.position = Bezier(way.point_03, way.point_04, way.point_05, std::clamp(horse.count_02, 0.f, 1.f));
            return;
        case Point::Run_End_Keep: return moveTo(way.point_End, kStretchSpeed);
        case Point::Run_FallOut:
            if (std::exchange(horse.arrivalShow, false)) {
                horse.tween.Start(horse.position.x, track_.placeMarks[0], horse.arrivalTime + kFallDelay);
            }
            return;
        case Point::Round_over:
            horse.tween.running = false;
            horse.arrivalShow = true;
            return;
        case Point::None: return;
        default: {
            const int place = static_cast<int>(horse.point) - static_cast<int>(Point::Run_1th);
            // The tween must start only once, since a restart in every step would keep setting its
            // elapsed time back to 0. All placed horses get the same duration whatever their
            // distance, which is how the field sorts itself by the spacing of the marks.
            if (std::exchange(horse.arrivalShow, false)) {
                horse.tween.Start(horse.position.x, track_.placeMarks[place], horse.arrivalTime);
            }
        }
    }
}

bool Race::InZone(const RaceHorse& horse, const std::vector<Vec2>& markers, float radius) const {
    return std::ranges::any_of(markers,
                               [&](Vec2 marker) { return (horse.position - marker).Length() * track_.scale < radius; });
}

void Race::Gait(RaceHorse& horse, const Placings& placings, bool staked) {
    const int stage = static_cast<int>(horse.IAnimState);
    const int gait = stage + 1;  // Run02 reaches gait 2, and so on
    // Only the next zone is tested, so gaits are taken strictly in turn. The zone of gait 8 moves
    // the state on to RunOver, and the horse is counted into the stretch there.
    if (horse.IAnimState >= AnimRun::Run02 && horse.IAnimState <= AnimRun::Run08 &&
        InZone(horse, track_.Zone(gait), track_.zoneRadius)) {
        horse.gait = gait;
        horse.IAnimState = static_cast<AnimRun>(stage + 1);
        if (gait == 2) frame(LeaderFrame::Under);
        if (gait == kStretchGait) {
            frame(LeaderFrame::Left);
            Point05_Counter(placings);
        }
    }
    // A horse that missed a zone on the way would wait for it for ever and never be counted, and
    // the placings need all six. Near the stretch it therefore jumps straight to RunOver, a state
    // in which neither this branch nor the one above can count it again.
    if (horse.IAnimState >= AnimRun::Run03 && horse.IAnimState <= AnimRun::Run07) {
        const std::vector<Vec2>& stretch = track_.Zone(kStretchGait);
        for (const int marker : kShortcutMarkers) {
            if ((horse.position - stretch.at(marker)).Length() * track_.scale >= kShortcut) continue;
            horse.gait = kStretchGait;
            frame(LeaderFrame::Left);
            horse.IAnimState = AnimRun::RunOver;
            Point05_Counter(placings);
            break;
        }
    }
    if (horse.IAnimState == AnimRun::RunOver && horse.fall_Off && InZone(horse, track_.falls, track_.zoneRadius)) {
        horse.IAnimState = AnimRun::RunFallOut;
    }
    // The radius of 51.5 screen units is 1.2875 track units. In the standard track the line is at
    // x = -28 and the second's mark at -26.2, 1.8 away, so a horse resting on that mark does not
    // trigger the finish. The frame call repeats in each step that a horse spends here.
    if (InZone(horse, track_.finish, track_.zoneRadius + kFinishMargin)) {
        if (!roundOver) cue(RaceCue::StopStretchSong);
        roundOver = true;
        frame(LeaderFrame::End);
    }
    if (horse.IAnimState == AnimRun::RunFallOut && std::exchange(horse.fallOutLock, false)) {
        horse.arrivalShow = true;
        horse.fall_Off = false;
        horse.hasFallen = true;
        if (staked) cue(RaceCue::FallYell);
        // Added before the callback, so the size is the icon slot: 1 for the first faller, 2 for
        // the next.
        fallenHorses_.push_back(horse.Number());
        fell(horse.Number(), static_cast<int>(fallenHorses_.size()));
        horse.point = Point::Run_FallOut;
    }
}

void Race::Point05_Counter(const Placings& placings) {
    if (std::exchange(onceAudio_, false)) cue(RaceCue::StretchSong);
    if (++point_count_ < kHorses) return;
    point_count_ = 0;
    Random_Speed_02(placings);
}

// Hands out the finishing places, once a round. The placings are copied, so later changes to the
// caller's lists have no effect on this race.
void Race::Random_Speed_02(const Placings& placings) {
    if (!std::exchange(once_spd02_, false)) return;
    first_place_ = placings.first;
    second_place_ = placings.second;
    fall_off_ = placings.fallen;
    other_place_ = placings.rest;
    placed(first_place_, second_place_);
    for (RaceHorse& horse : horses_) {
        const int number = horse.Number();
        horse.places[0] = Holds(first_place_, number);
        horse.places[1] = Holds(second_place_, number);
        horse.fall_Off = Holds(fall_off_, number);
        const auto rest = std::ranges::find(other_place_, number);
        const auto place = rest - other_place_.begin();
        // Places 0 and 1 belong to the winners and seconds, so the rest begin at 2: in {1, 3, 5,
        // 2} horse 1 gets place 2 and horse 2 gets place 5. The bound keeps a longer list inside
        // the array. A fallen horse in none of these lists has no place and runs on until the fall
        // zone.
        if (rest != other_place_.end() && place < kHorses - 2) horse.places[place + 2] = true;
        horse.arrivalTime = kArrival;
        horse.Run_th = true;
    }
    vibrate = true;
    other_place_.clear();
}

std::vector<int> Race::OrderOnTheStretch() const {
    std::vector<int> numbers;
    for (const RaceHorse& horse : horses_) numbers.push_back(horse.Number());
    // The home stretch runs towards smaller x, so ascending order puts the leader first. Horses
    // level with each other stay in number order.
    std::ranges::stable_sort(numbers, {}, [this](int number) { return horses_[number - 1].position.x; });
    return numbers;
}

}  // namespace gh::grand_gallop

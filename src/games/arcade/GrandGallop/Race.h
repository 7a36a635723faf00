// The race on the track. It decides nothing: the server's script gives the running order and the lanes, and its
// placings, read when the last horse enters the home stretch, send each horse to its finishing mark.
//
// A horse moves from waypoint to waypoint of its lane slot, and its gait changes at marker zones along the track:
//
//     gates -> start dash -> three waypoints of the back straight -> two curves -> home stretch -> its finishing mark
//
// Positions are in track units; marker zones are measured in screen units, `Track::scale` to a track unit.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "base/Chance.h"
#include "base/Math.h"
#include "games/arcade/GrandGallop/Rules.h"

namespace gh::grand_gallop {

template <class T>
using PerHorse = std::array<T, kHorses>;

// The placings of the round, horse numbers 1 to 6.
struct Placings {
    std::vector<int> first;  // more than one is a dead heat
    std::vector<int> second;
    std::vector<int> fallen;
    std::vector<int> rest;  // in finishing order
};

// Where everything stands. Lists of six are by lane slot, but `start` is by horse.
struct Track {
    float scale = 40;            // screen units to a track unit
    float zoneRadius = 50;       // of a marker zone, in screen units
    PerHorse<Vec2> start;        // in the gates
    PerHorse<float> dashMarks;   // by running position, the x that the start dash reaches
    PerHorse<Vec2> A2, A3, A4;   // the back straight
    PerHorse<Vec2> P1, P2, P3;   // the first curve: start, control point, end
    PerHorse<Vec2> P4, P5;       // the second curve
    PerHorse<Vec2> end;          // the end of the home stretch
    PerHorse<float> placeMarks;  // by place, the x that a horse finishes on
    // The zones of the gaits 2 to 8, the finish line and the falls.
    std::array<std::vector<Vec2>, 7> gaitZones;
    std::vector<Vec2> finish;
    std::vector<Vec2> falls;

    static Track Standard();
    // The gaits' zone lists as the race numbers them.
    const std::vector<Vec2>& Zone(int gait) const { return gaitZones.at(gait - 2); }
};

enum class Point {
    None,
    Run_Start,
    AsPerformance_02,
    AsPerformance_03,
    AsPerformance_04,
    ToArc,
    Curve_01,
    Curve_02,
    Run_End_Keep,
    Run_1th,
    Run_2th,
    Run_3th,
    Run_4th,
    Run_5th,
    Run_6th,
    Run_FallOut,
    Round_over,
};
enum class AnimRun { none, Run02, Run03, Run04, Run05, Run06, Run07, Run08, RunOver, RunFallOut };

// What the bottom bar frames: the two leaders by distance to one of three marks, or the winners.
enum class LeaderFrame { Right, Under, Left, End };

// The sounds and signs of the race, for the scene to play.
enum class RaceCue { Gun, RaceSong, StretchSong, StopStretchSong, FallYell, Vibrate };

struct Waypoints {
    Vec2 asPerPoint_02, asPerPoint_03, asPerPoint_04, point_01, point_02, point_03, point_04, point_05, point_End;
};

// Moves x alone, in a straight line over a fixed time.
struct XTween {
    float from = 0, to = 0, duration = 0, elapsed = 0;
    bool running = false;

    void Start(float fromX, float toX, float seconds);
    // The new x.
    float Step(float x, float dt);
};

struct RaceHorse {
    int index = 0;  // 0 to 5; the horse number is one more
    Vec2 position;
    Point point = Point::Run_Start;
    AnimRun IAnimState = AnimRun::none;
    Waypoints way;
    float speed_01 = 10.5f;
    float curve_Speed = 0.5f;
    float count = 0, count_02 = 0;
    PerHorse<bool> firstDashChoose{}, firstDashPoint{};
    bool start_Run = false;
    bool templock = true;
    bool staceLock = true;
    bool fallOutLock = true;
    bool fall_Off = false;
    PerHorse<bool> places{};  // finishes first ... sixth
    bool Run_th = false;
    float arrivalTime = 7.5f;
    bool arrivalShow = true;
    bool gFX_Stop = false;
    XTween tween;

    // For the picture: the gait (0 standing, 1 to 8), whether it has fallen, and how fast it moves its legs.
    int gait = 0;
    bool hasFallen = false;
    float animSpeed = 1;

    int Number() const { return index + 1; }
};

// A random order of `items`, drawn one position at a time.
std::vector<int> Shuffle(const std::vector<int>& items, Chance& chance);

class Race {
public:
    explicit Race(Track track = Track::Standard());

    // Raised by the round when betting opens: the speeds are applied, and the finish freezes the race.
    bool distribution_List = false;
    bool finishLine = false;

    bool roundOver = false;  // a horse has reached the finish
    bool vibrate = false;    // between the placings and the finish
    // The bottom bar's signs, switched on while a staked round has a jackpot or a dead heat.
    bool jackpotSign = false;
    bool deadHeatSign = false;

    std::function<void(RaceCue)> cue = [](RaceCue) {};
    std::function<void(LeaderFrame)> frame = [](LeaderFrame) {};
    // The placings have been read: the first and second places.
    std::function<void(const std::vector<int>&, const std::vector<int>&)> placed = [](auto&, auto&) {};
    // The horse number, and the icon slot it shows in from 1 on.
    std::function<void(int, int)> fell = [](int, int) {};

    // Everybody back in the gates.
    void Reset();
    // The script of the round: the running order of the horse indexes, the player mode and the track mode. One without
    // a running order of the six is replaced by a plain race; an unknown mode leaves the lanes of the last race.
    void HorseRun(const std::vector<int>& script);
    // The start: a second, then the gates open, and half a second later the horses go.
    void Set_Start();
    // One frame. The placings are read when the sixth horse enters the home stretch; `staked` makes a fall yell and
    // the dead heat or jackpot vibrate.
    void Update(float dt, const Placings& placings, bool staked, int jackpot);

    const Track& track() const { return track_; }
    const PerHorse<RaceHorse>& horses() const { return horses_; }
    const std::vector<int>& RunningOrder() const { return ranking_num_; }
    int PlayerMode() const { return playerMode_; }
    int TrackMode() const { return trackMode_; }
    bool GatesOpen() const { return gatesOpen_; }
    const std::vector<int>& FirstPlace() const { return first_place_; }
    const std::vector<int>& SecondPlace() const { return second_place_; }
    // The horses that have fallen, in turn.
    const std::vector<int>& Fallen() const { return fallenHorses_; }

    // The horses by x at this moment: those furthest along the home stretch first.
    std::vector<int> OrderOnTheStretch() const;

private:
    void Step(float dt, const Placings& placings, bool staked, int jackpot);
    void Follow_Point();
    void Set_Vector2();
    void StepHorse(RaceHorse& horse, float dt, const Placings& placings, bool staked);
    void SelectPoint(RaceHorse& horse);
    void Perform(RaceHorse& horse, float dt);
    void Gait(RaceHorse& horse, const Placings& placings, bool staked);
    void Point05_Counter(const Placings& placings);
    void Random_Speed_02(const Placings& placings);
    void Accelerate(float dt);
    bool InZone(const RaceHorse& horse, const std::vector<Vec2>& markers, float radius) const;

    Track track_;
    PerHorse<RaceHorse> horses_;
    std::vector<int> ranking_num_;
    int playerMode_ = 0, trackMode_ = 0;
    // The lane-slot table of this race.
    PerHorse<Waypoints> slots_{};
    bool hasLaneTable_ = false;
    bool hasWaypoints_ = false;

    PerHorse<float> _temp_speed_{};
    std::array<bool, kHorses - 1> accLock_{};
    std::vector<int> first_place_, second_place_, fall_off_, other_place_;
    std::vector<int> fallenHorses_;
    int point_count_ = 0;
    int startAccelerateCount_ = 0;
    bool recordSpeed_ = true, afterRecordSpeed_ = false;
    bool accelerate_ = false;
    bool once_spd02_ = true;
    bool onceAudio_ = true;
    float timer_ = 0.5f;
    float startClock_ = -1;  // the start sequence's seconds, while it runs
    bool gatesOpen_ = false;
};

}  // namespace gh::grand_gallop

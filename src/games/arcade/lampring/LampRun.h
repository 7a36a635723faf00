// Starts the runs of a ring and moves them every frame, and the comets that ride some of them.
#pragma once

#include "engine/Node.h"
#include "games/arcade/lampring/Lamp.h"

namespace gh {

// Glowing heads with trails, for a ring with cut corners laid out as RingPlaces lays it: `across` lamps along the top
// and the foot, and the rest up the sides.
class CometFactory : public Component {
public:
    // The lamps' places in this node's space, and a colour for each type of comet.
    CometFactory(std::vector<Vec2> lamps, int across, std::vector<Color> comets)
        : lamps_(std::move(lamps)), across_(across), comets_(std::move(comets)) {}

    // Null for an unknown type. A comet stays until its node is destroyed.
    Node* Create(std::shared_ptr<const Lamp> lamp, int type);
    // Between two lamps, or on a quarter ellipse round a corner.
    Vec2 PlaceOf(const Lamp& lamp) const;
    // From one lamp to the next, in world units.
    float LampSpacing() const;

private:
    std::vector<Vec2> lamps_;
    int across_;
    std::vector<Color> comets_;
};

class LampRun : public Component {
public:
    static constexpr float kShootSpeed = 50;  // lamps a second

    explicit LampRun(LampProperties ring = {}) : ring_(ring) {}

    LampManager mLampManager;
    Ref<CometFactory> comets;
    // Raised as Run and SubRun start, and as the trail of one of the other shapes ends.
    Event<> LampStop;

    // Of the run started last.
    LampState ReturnStatus() const { return temp_ ? temp_->state : LampState::None; }
    void ContinuRun() const;

    void Run(int start, int end, RunKind kind, bool lock);
    // Without the full rounds.
    void SubRun(int start, int end, RunKind kind, bool lock);
    // The direct way at one speed, without rounds: a way of 0 stops where it starts.
    void ShootRun(int start, int end, bool clockwise, float speed = kShootSpeed);

    void RunWithTail(int start, int end) { RunToStop(start, end, true); }
    void RunInverse(int start, int end) { RunToStop(start, end, false); }
    void RunInverseWithTail(int start, int end) { RunInverse(start, end); }
    // Two lights leave `end` in opposite directions and meet there again; the second form raises no LampStop.
    void RunStagger(int end, int comet);
    void RunStagger2(int end, int comet);
    // A second light follows from across the ring.
    void RunFollow(int start, int end, int comet, bool clockwise = true);
    void RunInverseFollow(int start, int end, int comet) { RunFollow(start, end, comet, false); }

    void OnCreate() override;
    void OnFrame() override;

private:
    std::shared_ptr<Lamp> Start(int start, int end, bool clockwise);
    void RunToStop(int start, int end, bool clockwise);
    void StartComet(int start, int end, bool clockwise, int comet);

    LampProperties ring_;
    std::shared_ptr<Lamp> temp_;
};

}  // namespace gh

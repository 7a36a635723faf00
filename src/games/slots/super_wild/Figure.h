// The super wild as it stands over the reels: a wheel with an arrow head at rest in each of the eight directions, the
// arrow each direction fires, and a tail mark per direction, of which as many show as the wild's level. The arrow
// show (BingoArt.h) and the free spins drive it.
#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "games/slots/super_wild/Rules.h"

namespace gh::super_wild {

class SuperWildGame;

// Of each direction, counter-clockwise from the right: up, up-right, right, down-right, down, down-left, left, up-left.
inline constexpr std::array<float, kDirections> kAngles{90, 45, 0, -45, -90, -135, 180, 135};

class SuperWild_Figure : public Component {
public:
    Ref<SuperWildGame> mQvGM;
    Ref<Node> wheel;
    std::array<Ref<Node>, kDirections> arrows{};
    std::array<Ref<Node>, kDirections> arrowHeads{};
    std::array<Ref<Node>, kDirections> arrowTails{};

    // 1: every head at rest again, its animation over; 0: every arrow put away and every head back.
    void Refresh(int play);
    // Shows min(level, 8) of the tails, each choice as likely as any other. Decoration: the arrows go by fireWays.
    void DisplayArrowTails();
    // The heads of the directions fired come alive, with the sound of the draw, and the tails go.
    void DisplayArrows();
    void ChangeHead();
    // A free spin's "Start": the wheel turns until every reel rests, then it ends ("End").
    void Start();
    // At rest, upright, with its heads.
    void Idle();

    void OnDisable() override { Refresh(1); }

private:
    bool Fires(int direction) const;
    Routine Turn();
};

}  // namespace gh::super_wild

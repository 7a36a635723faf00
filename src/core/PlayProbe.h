// What a running game tells of itself, so that a script can play it by pointer and check it afterwards. A game's
// manager implements this; nothing in the client calls it.
#pragma once

#include <optional>

#include "engine/Node.h"

namespace gh {

class PlayProbe {
public:
    // A tap on a node, or on a point of the screen when there is no node.
    struct Tap {
        Ref<Node> node;
        Vec2 point;
    };

    // A paid round could start now, and nothing of the last one is still being shown, counted or owed.
    virtual bool IsAtRest() const = 0;
    // How many rounds (fish: shots) the player has staked on since the scene opened. Free games don't count.
    virtual int PaidRounds() const = 0;
    // What a player would tap next to stake on a round: the spin button, a bet spot, a fish. Asked again and again
    // until PaidRounds grows; empty while there is nothing to do but wait.
    virtual std::optional<Tap> NextStakeTap() const = 0;
    // What a feature that waits for the player wants tapped: a start button, a card to pick. Empty when none waits.
    virtual std::optional<Tap> NextFeatureTap() const { return std::nullopt; }

    // Money, not scores. The credit is read from the label that shows it; the wins are of the last round.
    virtual double ShownCredit() const = 0;
    virtual double ServerWin() const = 0;
    // What the game worked out by itself; a game that works out nothing gives the win that it showed.
    virtual double LocalWin() const = 0;

protected:
    ~PlayProbe() = default;
};

}  // namespace gh

// CanopyCarnival's bonus game: a light runs round eight lamps, each a multiplier of the total bet, and stops on the
// prize of each draw that the server has sent. The last of the server's draws is its empty lamp.
#pragma once

#include "games/slots/twin_shape/TwinShapeGame.h"
#include "slot/kit/LampChase.h"

namespace gh::canopy_carnival {

constexpr int kLamps = 8;
// The board's multipliers, lamp by lamp round the ring.
constexpr int kBoard[kLamps] = {0, 200, 10, 2, 50, 5, 30, 80};

// The lamp of a multiplier. One that the board lacks is taken as the empty lamp, and logged.
int LampOf(int odds);

class CanopyCarnival_BonusGameManager : public Component {
public:
    static CanopyCarnival_BonusGameManager& AddTo(Node& scene, twin_shape::TwinShapeGame& game);

    // From the intro to the end of the settlement; the draws are the round store's.
    Routine Play(std::function<void()> introEnded);
    Ref<Node> WaitingButton() const { return waiting_ ? button_ : nullptr; }

private:
    Routine WaitForDraw();
    Routine Draw(int odds, bool last);
    Routine ShowPrize(int lamp);
    void Light(int lamp, bool all = false);
    void ShowScore();

    Ref<twin_shape::TwinShapeGame> game_;
    Ref<Node> root_;
    Ref<Node> button_;
    std::vector<Ref<Node>> lamps_;
    Ref<Text> totalScore_;
    Ref<Node> settlement_;
    Ref<Text> settlementWin_;
    LampChase chase_{kLamps};
    int totalOdds_ = 0;
    bool waiting_ = false;
    bool pressed_ = false;
};

}  // namespace gh::canopy_carnival

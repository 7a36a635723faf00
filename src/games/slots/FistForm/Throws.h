// FistForm's bonus game: five throws at eight targets on the dojo wall. The server sends only the total; the client
// shares it out among the throws at random, and the throws always add up to it.
#pragma once

#include "base/Chance.h"
#include "games/slots/twin_shape/TwinShapeGame.h"

namespace gh::fist_form {

constexpr int kThrows = 5;
constexpr int kTargets = 8;

struct ThrowPlan {
    std::vector<int> targets;  // five different ones, 1 to 8
    std::vector<int> odds;     // times the total bet; they add up to the total
};

// Throws 1 to 4 each take 0, or from 2 up to but not including 0.7 of what is left (0 where that range is empty);
// the fifth takes the rest.
ThrowPlan SplitThrows(int total, Chance& chance);

class FistForm_BonusGameManager : public Component {
public:
    static FistForm_BonusGameManager& AddTo(Node& scene, twin_shape::TwinShapeGame& game);

    // From the intro to the end of the settlement.
    Routine Play(int total);
    // The throw button, while it waits for a throw.
    Ref<Node> WaitingButton() const { return waiting_ ? throwButton_ : nullptr; }

private:
    void Reset();
    Routine WaitForThrow();
    Routine Throw(int index, const ThrowPlan& plan);

    Ref<twin_shape::TwinShapeGame> game_;
    Ref<Node> root_;
    Ref<Node> throwButton_;
    std::vector<Ref<Node>> targets_;
    std::vector<Ref<Text>> scores_;  // one per throw
    Ref<Text> odd_;                  // "*" and the sum so far
    Ref<Text> throwScore_;           // "*" and the throw in play
    Ref<Text> throwsLeft_;
    Ref<Node> settlement_;
    Ref<Text> settlementWin_;
    Ref<Node> ball_;
    int totalOdds_ = 0;
    bool waiting_ = false;
    bool thrown_ = false;
};

}  // namespace gh::fist_form

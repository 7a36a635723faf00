// The honey-tree mini game. The server has decided its total; the player picks a tree, and the bear climbs it, catches
// pots that each show a part of the total, grabs the honeycomb and falls.
#pragma once

#include "slot/kit/PickBoard.h"

namespace gh {
class Animator;
}

namespace gh::prize_grizzly {

class PrizeGrizzly_MiniGame : public Component {
public:
    static PrizeGrizzly_MiniGame& AddTo(Node& scene);

    // From the choice of a tree until the bear is back on the ground.
    Routine Play(double total, bool inFreeGame);
    // Fades the forest out.
    Routine Close();

    int PotCount() const { return static_cast<int>(display_score.size()); }

    Ref<PickBoard> trees;
    Ref<Text> countDown;  // under the end message

private:
    void BuildForest(Node& root);
    Routine SelectTree();
    Node& HangPot(int tree, int branch);
    Routine ScrollTo(float height, float speed);
    Routine Catch(Ref<Node> pot, double amount, bool inFreeGame);
    Routine Fall(Ref<Node> honeycomb);

    std::vector<double> display_score;
    Ref<Node> root_;
    Ref<Node> forest_;  // scrolls past the bear
    Ref<Node> pots_;
    Ref<Node> bear_;
    Ref<Animator> bearMoves_;
    Ref<Node> scoreboard_;
    Ref<Text> score_;
};

}  // namespace gh::prize_grizzly

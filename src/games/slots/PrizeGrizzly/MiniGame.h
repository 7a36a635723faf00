// The honey-tree mini game. The server has decided its total; the player picks a tree, and the bear climbs it, catches
// pots that each show a part of the total, grabs the honeycomb and falls.
#pragma once

#include "games/slots/PrizeGrizzly/Sounds.h"
#include "slot/kit/PickBoard.h"

namespace gh {
class Animator;
}

namespace gh::prize_grizzly {

class PrizeGrizzly_MiniGame : public Component {
public:
    static PrizeGrizzly_MiniGame& AddTo(Node& scene);

    // From the choice of a tree until the bear is back on the ground. The bear keeps quiet in the test mode.
    Routine Play(double total, bool inFreeGame, bool testMode = false);
    // Fades the forest out, the pots on the other trees gone at once.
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
    Routine DarkenShadow();
    void BearSound(PrizeGrizzly_Sound sound) const;

    std::vector<double> display_score;
    Ref<Node> root_;
    Ref<Node> forest_;  // scrolls past the bear
    Ref<Node> pots_;
    Ref<Node> bear_;
    Ref<Animator> bearMoves_;
    Ref<Node> scoreboard_;
    Ref<Text> score_;
    Ref<Node> shadow_;  // under the falling bear, at the foot of its tree
    RoutineHandle darkening_;
    bool quiet_ = false;
};

}  // namespace gh::prize_grizzly

// A seat's bet as a drop-down list: the room's bets, the highest at the top, of which only those within the room's
// limits are offered. It opens from the seat's bet, and the sea takes no shot while it is open.
#pragma once

#include <vector>

#include "engine/Node.h"

namespace gh {
class Button;
class Text;
}  // namespace gh

namespace gh::fish {

class BetPlaneController;

class BetList : public Component {
public:
    // Over the bet plate of the player's seat.
    static BetList& AddTo(Node& betPlate, BetPlaneController& bets);

    bool IsOpen() const;
    // Opens or closes it.
    void OpenBetList();
    // A release anywhere but on the list or on what opens it closes it.
    void CloseBetList();
    void PressBet(int index);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    void Close();

    BetPlaneController* bets_ = nullptr;
    Ref<Button> opener_;
    Ref<Node> list_;
    std::vector<Ref<Button>> levels_;
    std::vector<Ref<Text>> texts_;
};

}  // namespace gh::fish

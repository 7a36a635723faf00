// The Buddha palm. Shots fill its gauge; once the server allows it, it counts down from ten and strikes the middle of
// the sea, or at once when it is tapped. The other seats' palms strike here too.
#pragma once

#include "games/fish/seats/PlayerController.h"

namespace gh {
class Image;
class Text;
}  // namespace gh

namespace gh::fish {

// The palm button's pictures: the gauge filling, the palm allowed, and the flash of an energy report.
enum class PalmLook { Idle, Ready, Flash };

class BuddhaPalmControl : public Component {
public:
    // Follows the game's palm events.
    static BuddhaPalmControl& AddTo(Node& parent, Vec2 at);

    double bet = 100;  // what its hits say that they bet
    bool CanAttack = false;

    // From 0 to 1. Once the palm is allowed, the same energy twice starts the countdown.
    void SetEnergy(double energyPercent);
    void BuddhaPalmAttack();

private:
    void Flash();
    void ShowPalm(PalmLook look);
    Routine CountDown();
    Routine Attack(PlayerController& seat);

    bool IsAttack = false;
    double curPercent = 0;
    RoutineHandle countDown_;
    int strikes_ = 0;
    std::array<double, kMaxPlayer> wins_{};  // of each seat's strike so far
    Ref<Image> Energy, Palm;
    Ref<Node> SparkRoot;
    Ref<Text> CountDownText;
};

}  // namespace gh::fish

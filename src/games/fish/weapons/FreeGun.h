// A seat's extra gun, which the server fires: its text names the fish that it catches. It runs beside whatever weapon
// the seat holds, and sends nothing.
#pragma once

#include "games/fish/seats/PlayerController.h"

namespace gh::fish {

class FreeGun : public Component {
public:
    explicit FreeGun(PlayerController& seat) : seat_(seat) {}

    // "bet,win,count," and a list of fish.
    void Attack(const std::string& text);

    void OnCreate() override;

private:
    Routine PlayAttackAnim(std::vector<int> targets);

    PlayerController& seat_;
    Ref<Node> gun_, charge_;
    int volleys_ = 0;
};

}  // namespace gh::fish

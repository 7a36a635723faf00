// The hall's button for the one-time lobby bonus. The server sends no balance with the amount, so this adds it to the
// credit, once, when the coins have flown.
#pragma once

#include "engine/Build.h"

namespace gh {

class MoneyController;

class BonusRewardController : public Component {
public:
    static BonusRewardController& Add(Node& parent, Vec2 at);

    // For a player who signs out: what is still owed comes with the next sign-in's balance.
    void Forget();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void BonusBtnClick();
    Routine GetBonus();
    void PayOut();

    Ref<Button> BonusBtn;
    Ref<Text> credit;
    Ref<MoneyController> mMoneyController;
    RoutineHandle shower_;
    double creditAtReply_ = 0;
};

}  // namespace gh

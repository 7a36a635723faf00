// The promotion page, whose one tab shows the player's rebate and claims it.
#pragma once

#include "economy/promotions/PromotionPage.h"

namespace gh {

class Cashback : public PromotionPage {
public:
    // The page waits, without a tip, for as long as it is open: its back and its tabs' content come when the wallet
    // answers.
    Cashback() : PromotionPage("Promo") {
        waitsUntilClosed_ = true;
        showsLoadTipWhileAsking_ = false;
        hidesBackWhileAsking_ = true;
    }

    void OnFrame() override;

private:
    void BuildPage() override;
    void Ask() override;
    bool Take(const CommonInfoData& reply) override;
    void CheckPage() override;
    // A record without an open rebate leaves the detail empty; one that a broadcast has ended says so.
    void ShowRecord(bool broadcast);
    Routine GetReward();

    Ref<Node> row_;
    Ref<Text> infoText;
    Ref<Button> GetBtn;
    Ref<Text> CashbackDetailInfo;
    RoutineHandle claim_;
};

}  // namespace gh

// The promotion page, whose one tab shows the player's rebate and claims it.
#pragma once

#include "economy/promotions/PromotionPage.h"

namespace gh {

class Cashback : public PromotionPage {
public:
    Cashback() : PromotionPage("Promo") {}

    void OnFrame() override;

private:
    void BuildPage() override;
    void Ask() override;
    bool Take(const CommonInfoData& reply) override;
    void CheckPage() override;
    Routine GetReward();

    Ref<Node> row_;
    Ref<Text> infoText;
    Ref<Button> GetBtn;
    Ref<Text> CashbackDetailInfo;
    RoutineHandle claim_;
};

}  // namespace gh

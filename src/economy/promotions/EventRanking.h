// The ranking page: the running event and its six leaderboards, with the player's own entry below.
#pragma once

#include "core/store/Promotions.h"
#include "economy/promotions/PromotionPage.h"
#include "player/ui/RecycledList.h"

namespace gh {

// "A**D", "AB**EF": all but the ends of a name are hidden.
std::string MaskName(std::string_view name);

class EventRanking : public PromotionPage {
public:
    EventRanking() : PromotionPage("Rank") {
        waitsUntilClosed_ = true;
        keepsLoadTip_ = true;
        hidesBackWhileAsking_ = true;
    }

private:
    void BuildPage() override;
    void Ask() override;
    bool Take(const CommonInfoData& reply) override;
    void CheckPage() override;

    void BuildRow(Node& row) const;
    void ToggleEvent(int index);
    void FillRow(Node& row, const RankInfoElement& entry, const std::string& name, bool own) const;

    std::vector<Ref<Toggle>> toggles;
    Ref<Text> EventRankingDetailInfo;
    Ref<Image> Background;
    Ref<Node> titles_;
    Ref<RecycledList> rows_;
    Ref<Node> MyEventRanking;

    int chioceIndex = 0;
    RankDataInfo::Board curRankInfoElement;
};

}  // namespace gh

// The quest tab: the daily quest, a list of further quests, and the week's bar with its chest.
#pragma once

#include "player/PanelPage.h"
#include "player/shows/RewardShows.h"
#include "player/ui/RecycledList.h"

namespace gh {

class UserQuest : public PanelPage {
public:
    static PanelPage& Build(Node& page, PageLayout layout);

    void SendMessageToServer() override;

private:
    void BuildDay(PageLayout layout);
    void BuildWeek(PageLayout layout);
    void BuildRow(Node& row);
    void BuildShows();

    Routine WaitData();
    void CheckPage();
    void WeekQuestMessage(int count);
    // The mission's place in the reply; 0 is the daily quest. The button is the one tapped.
    void GetReward(int mission, Button& button);
    void GetWeekReward();
    void StartClaim(Routine claim);
    Routine WaitRewardData(RewardType type, int rewardUid, bool daily);
    Routine Present(bool daily);

    DayMissionInfo quest;  // as shown, so that a tap claims what the player sees
    // From a claim to the end of the next fetch of the tab: that fetch leaves the list where the player had it, where
    // any other goes back to the first quest.
    bool followsClaim_ = false;
    bool isGetAwardClicked = false;  // a weekly claim waits for its answer
    Ref<Node> dayCard_;
    Ref<Button> WeekQuest_Bt;
    Ref<Slider> QuestCount;
    std::vector<Ref<Node>> pips_;
    Ref<RecycledList> QusetList;

    Ref<RunningCredit> credit_;
    Ref<ItemShow> itemShow_;
    Ref<RedEnvelopeController> redEnvelopeController;
    Ref<LuckeyBagController> luckeyBagController;
    Ref<TreasureBoxManager> treasureBoxManager;
};

}  // namespace gh

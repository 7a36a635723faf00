// The lottery tab of the player-data panel. Tickets come from the server without a number; the player gives each four
// digits before the issue closes, and claims the winners after the draw.
#pragma once

#include "economy/lottery/LotteryController.h"
#include "economy/lottery/LotteryRewardEffectController.h"
#include "economy/lottery/Tickets.h"
#include "player/PanelPage.h"
#include "player/ui/RecycledList.h"

namespace gh {

class UserLottery : public PanelPage {
public:
    static PanelPage& Build(Node& page, PageLayout layout);

    // The current issue. Its header stands until the reply; the rows go at once, and come back from the top.
    void SendMessageToServer() override { StartRoutine(WaitGetData("", false)); }

private:
    void BuildHeader(Vec2 at, Vec2 size);
    void BuildTickets(PageLayout layout, Vec2 at, Vec2 size);
    void BuildRow(Node& row);

    Routine WaitGetData(std::string issue, bool keepPosition);
    void CheckPeriod();
    // What the header shows until an issue has come: placeholders, no issue buttons, picking closed.
    void Lottery_SeverNoResponse();
    void ShowTicket(Node& row, const LottoTicketData& ticket) const;
    void ChangePeriod(bool previous);
    Routine SendSelectTicketNumber(std::string number);
    Routine GetTikectReward(LottoTicketData ticket);

    LotteryTicket lotteryTicket;  // as shown
    SortedTickets tickets_;

    Ref<Text> TicketISSN_Tx;
    Ref<Text> AwardsTime_Tx;  // the issue id again, in the header
    Ref<Text> ClosureTime_Tx;
    Ref<Node> prizes_;
    std::array<Ref<Text>, 3> AwardsNb_Tx;
    std::array<Ref<Button>, 2> CheTicketPer_Bt;  // previous, next
    Ref<Text> TicketMes_Tx;
    Ref<LotteryController> picker_;
    Ref<RecycledList> UserTickets;
    std::array<float, 4> columnX_{};  // of the rows' columns, from their middle
    Ref<LotteryRewardEffectController> celebration_;
    // Over the picker: that the number asked for is sold out.
    Ref<Animator> ticketMessage_anim;
};

}  // namespace gh

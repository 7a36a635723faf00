// What the server last said for each tab of the player-data panel. RewardInGui writes a record and then its flag in
// MyPlayerData_Enum; the tab reads the record once it has seen the flag.
#pragma once

#include <string>
#include <vector>

#include "core/link/MyPlayerData_Enum.h"
#include "net/protocol/PlayerRecords.h"
#include "player/RewardClass.h"

namespace gh {

struct MemberRecord {
    bool getData = false;
    std::string nameText;
    int sexual = 0;
    std::vector<UserRankStru> tempUserData_Self;
};

// One issue of the lottery, with the player's tickets in the order of the reply.
struct LotteryTicket {
    std::string Issue;
    std::string Prev_ISSNID;  // empty when there is none
    std::string Next_ISSNID;
    std::string FirstPrize;  // empty before the draw
    std::string SecondPrize;
    std::string ThirdPrize;
    std::string ClosureTime;
    std::string CurrentTime;
    std::vector<LottoTicketData> lotteryDetials;
    std::string TicketMessage;  // the result of setting a number
};

struct MyPlayerData : Shared<MyPlayerData> {
    // Year, month, today, and then "0" or "1" for each day of the month.
    std::vector<std::string> SignInDataList;
    // Its first mission is the daily quest.
    DayMissionInfo quest;
    LotteryTicket lotteryTicket;
    MemberRecord memberInfo_Self;
    RewardClass rewardClass;
};

inline MyPlayerData_Enum& PanelFlags() {
    return MyPlayerData_Enum::Get();
}

}  // namespace gh

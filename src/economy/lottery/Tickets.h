// What the lottery tab works out from an issue's record.
#pragma once

#include <string>
#include <vector>

#include "player/MyPlayerData.h"

namespace gh {

namespace TicketStatus {
inline constexpr int NoNumber = 0;
inline constexpr int Numbered = 1;
inline constexpr int Missed = 2;
inline constexpr int Won = 3;
inline constexpr int Claimed = 4;
}  // namespace TicketStatus

// 1 to 3, or 4 for the special prize; 0 for any other text.
int PrizeLevel(const std::string& prizeType);

struct SortedTickets {
    std::vector<int> WaitLotteryTicketUID;  // those without a number, in the order of the reply
    int Win_Count = 0;
    // The winners of the first three prizes by prize, unclaimed before claimed, where a claimed one goes by its number
    // (third when it is neither of the first two); then the rest, the last of the reply first. An unclaimed winner of
    // any other prize is counted in Win_Count and not listed.
    std::vector<LottoTicketData> TotalTicketList;
};

SortedTickets CheckTicket(const LotteryTicket& issue);

// The server's time is past the closing time, or one of the two can't be read.
bool CompareTime(const LotteryTicket& issue);
// "06/15 23:30".
std::string ClosureTimeToShow(const LotteryTicket& issue);
// The numbers of the time stamp up to the hour, run together.
std::string GetTicketDate(const LottoTicketData& ticket);

}  // namespace gh

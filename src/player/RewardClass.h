// The result of a reward claim, read from the server's text. It credits nothing: the balance comes by other messages.
//
// A single result is "status,kind,..."; a weekly one is "1/kind,.../kind,...". The kinds are 0 stars, 1 red envelopes
// ("n,amount,..."), 2 tickets, 3 free games and 4 lucky bags ("n;amount_amount,n;tickets_tickets").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/protocol/Codes.h"

namespace gh {

GH_ENUM(RewardClass_Enum, None, FreeGame, RedEnvelope, Ticket, Star, LuckyBag);
GH_ENUM(UserDayCheckState_Enum, None, Success, RepeatLogin, NotPlayedGame);

struct RewardClass {
    // Empty for a malformed text.
    static std::optional<RewardClass> Read(RewardType type, std::string_view result);

    RewardType rewardType = RewardType::Mission;
    bool granted = false;
    std::vector<std::string> RewardDataList;  // the fields of the only segment, or of the last

    RewardClass_Enum rewardClass_Enum = RewardClass_Enum::None;
    UserDayCheckState_Enum userDayCheckState = UserDayCheckState_Enum::None;

    std::vector<double> RedEnvelopeMoneyList;
    // The contents of the bags, empty where one can't be read. A quest's bags are as many as announced, and the server
    // may leave the contents of the last ones out; a weekly reward lists its money bags' amounts only.
    std::vector<std::optional<double>> LuckeyBageMoneyList;
    std::vector<std::optional<int>> LuckeyBageTicketList;
    int LuckeyBag_M_Count = 0;
    int LuckeyBag_T_Count = 0;
    // Of a weekly reward: the money bags it announces. The chest shows none while it is below 1, whatever amounts
    // came with it.
    int LuckeyBage_Count = 0;

    // Of a weekly reward. Its ticket bags are counted into the tickets, which a weekly reward always names, if only
    // as 0; free games and stars are empty unless it gives them, and are written as the server sent them.
    std::optional<std::string> FreeGame;
    int Ticket = 0;
    std::optional<std::string> Star;

    // Fields 1 and 2 of a single result; empty when it is shorter.
    std::string Kind() const { return RewardDataList.size() > 1 ? RewardDataList[1] : ""; }
    std::string Amount() const { return RewardDataList.size() > 2 ? RewardDataList[2] : ""; }
};

}  // namespace gh

/*
 * Rounds money and copies an account into the UserData that replies carry.
 */
#include "server/Account.h"

#include <cmath>

#include "base/Numbers.h"

namespace gh::server {

// 0.1 + 0.2 becomes 0.3 again, as errors beyond the sixth decimal vanish.
double RoundMoney(double amount) {
    constexpr double kMillion = 1e6;
    return std::round(amount * kMillion) / kMillion;
}

UserData Account::ToUserData() const {
    return {.memberUniquelID = uid,
            .memberID = name,
            .Nickname = name,
            .Sex = sex,
            .Balnce = balance,
            .Energy = energy,
            .Star = star,
            .GameRedEnvelope = redEnvelope};
}

UserData Account::VerifiedUserData() const {
    UserData data = ToUserData();
    // A game without a bet gives 0; `find` adds no entry to the map.
    const auto bet = lastTotalBet.find(game);
    data.ExtInfo = "LasTotBet:" + FormatNumber(bet == lastTotalBet.end() ? 0 : bet->second);
    return data;
}

}  // namespace gh::server

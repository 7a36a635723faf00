// Deposits and withdrawals in play money. No gateway is called: an order is settled at once, so a deposit's reply names
// no page to pay on, and the credit has risen by the time it arrives.
#pragma once

#include <string_view>

#include "server/Account.h"

namespace gh::server {

// An order whose account number or card number ends in one of these is refused, or never answered, so that both can
// be tried.
inline constexpr std::string_view kRefusedNumber = "0000";
inline constexpr std::string_view kUnansweredNumber = "9999";

// Of an account.
struct Payments {
    std::vector<UserTransaction> records;  // oldest first
    bool payOutLimited = false;
    std::vector<std::string> channels{"paymentpro", "thaijustpay", "bitpayz", "heropay", "banktransfer"};
    // Where a gateway would have the player pay; a deposit's reply names it with the order when it is set.
    std::string paymentPage;
    // The channel information's comma-separated "info" in place of the usual one, when it is set.
    std::string channelInfo;
    // The banks of the channel information, by name and code.
    std::vector<std::pair<std::string, std::string>> banks{{"Harbour Bank", "HBR"},
                                                           {"Meridian Savings", "MRD"},
                                                           {"Northgate Credit Union", "NGC"},
                                                           {"Orchard Trust", "ORT"}};
    // Of a refused order. With any other than this one the client words the refusal itself.
    std::string refusalStatus = "100099";
};

}  // namespace gh::server

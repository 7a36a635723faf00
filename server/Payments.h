// Deposits and withdrawals in play money. No gateway is called: an order is settled at once, and a deposit's callback
// address is a page of the practice server's own.
#pragma once

#include <string_view>

#include "server/Account.h"

namespace gh::server {

inline constexpr std::string_view kPaymentPage = "practice-payment";
// An order whose account number or card number ends in one of these is refused, or never answered, so that both can
// be tried.
inline constexpr std::string_view kRefusedNumber = "0000";
inline constexpr std::string_view kUnansweredNumber = "9999";

// Of an account.
struct Payments {
    std::vector<UserTransaction> records;  // oldest first
    bool payOutLimited = false;
    std::vector<std::string> channels{"paymentpro", "thaijustpay", "bitpayz", "heropay", "banktransfer"};
};

}  // namespace gh::server

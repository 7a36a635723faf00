#include <array>

#include "base/Strings.h"
#include "net/protocol/Message.h"

namespace gh::Message {
namespace {

using Items = std::array<std::string, 3>;
using Labels = std::array<std::string_view, 3>;

// The text is cut at every comma and its first three items are kept, each with its label taken out wherever it stands.
// A comma inside a value cuts it there; what follows that comma takes the next item's place.
std::optional<Items> ReadItems(std::string_view text, const Labels& labels) {
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() < labels.size()) return std::nullopt;
    Items items;
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = Replace(parts[i], labels[i], "");
    return items;
}

}  // namespace

VnpayDepositRequest GetVnpayDepositRequest(std::string_view msg) {
    const auto items = ReadItems(msg, {"Status:", "Ret_Msg:", "Call_Back_Url:"});
    if (!items) return {};
    const auto& [status, message, address] = *items;
    return {.Status = status, .Ret_Msg = message, .Call_Back_Url = address};
}

VnpayPayoutRequest GetVnpayPayoutRequest(std::string_view msg) {
    const auto items = ReadItems(msg, {"Status:", "Ret_Msg:", "Transaction_ID:"});
    if (!items) return {};
    const auto& [status, message, transaction] = *items;
    return {.Status = status, .Ret_Msg = message, .Transaction_ID = transaction};
}

VnpayTransactionPre GetVnpayTransactionPre(std::string_view msg) {
    const auto items = ReadItems(msg, {"UserUID:", "StartDate:", "EndDate:"});
    if (!items) return {};
    const auto& [player, start, end] = *items;
    const auto uid = ParseInt(player);
    if (!uid) return {};
    return {.userUID = *uid, .startDate = start, .endDate = end};
}

}  // namespace gh::Message

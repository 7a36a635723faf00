#include <array>

#include "base/Strings.h"
#include "net/protocol/Message.h"

namespace gh::Message {
namespace {

using Items = std::array<std::string, 3>;
using Labels = std::array<std::string_view, 3>;

// An item runs up to the next item's label, so that a comma inside a value neither cuts it nor shifts the others. Where
// that label is missing, the next comma ends it.
std::optional<Items> ReadItems(std::string_view text, const Labels& labels) {
    Items items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (text.starts_with(labels[i])) text.remove_prefix(labels[i].size());
        if (i + 1 == items.size()) {
            items[i] = text;
            break;
        }
        std::size_t end = text.find("," + std::string(labels[i + 1]));
        if (end == std::string_view::npos) end = text.find(',');
        if (end == std::string_view::npos) return std::nullopt;
        items[i] = text.substr(0, end);
        text.remove_prefix(end + 1);
    }
    return items;
}

std::string UpToComma(const std::string& item) {
    return item.substr(0, item.find(','));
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
    return {.Status = status, .Ret_Msg = message, .Transaction_ID = UpToComma(transaction)};
}

VnpayTransactionPre GetVnpayTransactionPre(std::string_view msg) {
    const auto items = ReadItems(msg, {"UserUID:", "StartDate:", "EndDate:"});
    if (!items) return {};
    const auto& [player, start, end] = *items;
    const auto uid = ParseInt(player);
    if (!uid) return {};
    return {.userUID = *uid, .startDate = start, .endDate = UpToComma(end)};
}

}  // namespace gh::Message

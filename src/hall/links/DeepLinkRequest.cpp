/*
 * Reads a link in stages: QueryOf cuts out the query, ParseDeepLink splits it into pairs, and
 * Apply stores the names it knows over a copy of the kept request.
 */
#include "hall/links/DeepLinkRequest.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "platform/Links.h"

namespace gh {
namespace {

std::string_view QueryOf(std::string_view address) {
    // The fragment goes first, so that a "?" inside it is not taken for the start of the query.
    address = address.substr(0, address.find('#'));
    if (UrlScheme(address).empty()) return address.substr(address.starts_with('?') ? 1 : 0);
    const auto mark = address.find('?');
    return mark == std::string_view::npos ? std::string_view() : address.substr(mark + 1);
}

// Strips brackets at both ends only: "[12]" gives "12", and "[]" gives an empty text.
std::string WithoutBrackets(const std::string& value) {
    const auto first = value.find_first_not_of("[]");
    if (first == std::string::npos) return {};
    return value.substr(first, value.find_last_not_of("[]") - first + 1);
}

void Apply(DeepLinkRequest& request, const std::string& name, const std::string& value) {
    if (name == "Account") {
        request.Account = value;
    } else if (name == "ReferralCode") {
        request.ReferralCode = value;
    } else if (name == "DemoAccount") {
        request.DemoAccount = value;
    } else if (name == "DemoPassword") {
        request.DemoPassword = value;
    } else if (name == "GameType") {
        // One name serves two fields: "12" sets GameType, while "JILI" or "PlayTech,game,lobby"
        // goes to H5LinkedGameInfo.
        if (const auto code = ParseInt(value)) {
            request.GameType = *code;
            LogInfo("GameType: {}", value);
        } else {
            request.H5LinkedGameInfo = value;
            LogInfo("H5GameInfoes: {}", value);
        }
    }
}

}  // namespace

std::optional<DeepLinkRequest> ParseDeepLink(std::string_view address, const DeepLinkRequest& kept) {
    std::optional<DeepLinkRequest> request;
    for (const std::string& piece : SplitNonEmpty(QueryOf(Trim(address)), "&")) {
        const auto parts = Split(piece, '=');
        if (parts.size() != 2) continue;
        if (!request) request = kept;
        // Decoding comes after the splitting, so an encoded "&" or "=" stays part of its value. An
        // unknown name changes nothing, yet the link still counts as a request.
        Apply(*request, PercentDecode(parts[0]), WithoutBrackets(PercentDecode(parts[1])));
    }
    return request;
}

}  // namespace gh

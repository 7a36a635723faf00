// What a deep link asks for, such as "gamehall://open?Account=player01&GameType=12". A link never carries a usable
// password for a real account.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gh {

struct DeepLinkRequest {
    std::string Account;  // for whom the game is meant
    std::string DemoAccount;
    std::string DemoPassword;
    std::string ReferralCode;
    int GameType = 0;              // a GameServerCode; 0 for none
    std::string H5LinkedGameInfo;  // "provider[,game[,lobby]]"

    bool StartsDemo() const { return !DemoAccount.empty() && !DemoPassword.empty(); }
    bool operator==(const DeepLinkRequest&) const = default;
};

// Takes a whole address or a bare query. Nothing when it holds no "name=value" piece. Each name the link gives
// replaces that field of `kept`; the others keep what an earlier link set.
std::optional<DeepLinkRequest> ParseDeepLink(std::string_view address, const DeepLinkRequest& kept = {});

}  // namespace gh

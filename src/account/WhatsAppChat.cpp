/*
 * Turns a group lookup's reply into a chat link, returning false before any link is built when the
 * reply does not fit.
 */
#include "account/WhatsAppChat.h"

#include "base/Strings.h"
#include "platform/AppResources.h"
#include "platform/Links.h"

namespace gh {

// The reply's first text reads "<code>_<number>".
bool OpenWhatsAppChat(const GameData& lookupReply, std::string_view command) {
    constexpr std::string_view kFound = "10002";
    if (!lookupReply.webInfo || lookupReply.webInfo->CalculateInfo.empty()) {
        return false;
    }
    const auto parts = Split(lookupReply.webInfo->CalculateInfo.front(), '_');
    // "10002_555" gives the parts "10002" and "555" and goes on with phone 555; "10002" alone has
    // one part and fails.
    if (parts.size() < 2 || parts[0] != kFound) {
        return false;
    }
    return OpenLink(
        fmt::format("{}send?phone={}&text={}", TextSetting("WhatsAppAddress"), PercentEncode(parts[1]), command));
}

}  // namespace gh

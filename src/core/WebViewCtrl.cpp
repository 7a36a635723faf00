/*
 * Passes a link to the platform and logs a refusal with the host alone, keeping paths and queries
 * out of the log.
 */
#include "core/WebViewCtrl.h"

#include "core/TestLog.h"
#include "platform/Links.h"

namespace gh {

bool WebViewCtrl::LaunchURL(std::string_view url) {
    const bool opened = OpenLink(url);
    if (!opened) {
        TestLog::ShowText("Failed to open URL in browser: " + UrlHost(url));
    }
    return opened;
}

}  // namespace gh

// Opening outside addresses in the player's browser, and the little URL handling that goes with it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

// Opens `url` when its scheme is http, https or one of the setting "LinkSchemes", and it holds no control character.
// Otherwise, or when no browser can be started, logs a warning and returns false. Only the host is ever logged.
bool OpenLink(std::string_view url);

// In lower case; empty when there is none.
std::string UrlScheme(std::string_view url);
// Host and port without user, path or query: the part of an address that is fit for a log.
std::string UrlHost(std::string_view url);
bool IsWebAddress(std::string_view url);

// Hands a checked address to the outside world; false when that failed.
using LinkLauncher = std::function<bool(const std::string& url)>;
void UseLinkLauncher(LinkLauncher launcher);
// Starts xdg-open directly, with no shell in between.
bool LaunchInDesktopBrowser(const std::string& url);

// What would have been opened, when the client runs without a launcher.
const std::vector<std::string>& OpenedLinks();

}  // namespace gh

/*
 * Decides whether an address may leave the program, and hands it to the launcher that was set, or
 * to a list when there is none. OpenLink checks first, then launches or records, and logs the host
 * alone. The launcher and the list live in one shared LinkOpener. The URL helpers cut up text
 * without decoding it, and UrlHost and IsWebAddress both build on UrlScheme.
 */
#include "platform/Links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "base/Log.h"
#include "base/Shared.h"
#include "platform/AppResources.h"

namespace gh {
namespace {

struct LinkOpener : Shared<LinkOpener> {
    LinkLauncher launcher;
    std::vector<std::string> opened;
};

bool IsLetterOrDigitOr(char c, std::string_view others) {
    // The character functions of the C library are undefined for negative values, which a plain
    // char may hold, hence the cast.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || others.find(c) != std::string_view::npos;
}

bool MayOpen(std::string_view url) {
    if (std::ranges::any_of(url, [](unsigned char c) { return std::iscntrl(c) != 0; })) {
        return false;
    }
    const std::string scheme = UrlScheme(url);
    // A web address needs a host as well; a scheme from the setting is matched by itself, against
    // its lower-case form.
    return IsWebAddress(url) || (!scheme.empty() && std::ranges::count(ListSetting("LinkSchemes"), scheme) > 0);
}

}  // namespace

bool OpenLink(std::string_view url) {
    if (!MayOpen(url)) {
        LogWarning("Refused to open a link with the scheme \"{}\"", UrlScheme(url));
        return false;
    }
    auto& opener = LinkOpener::Get();
    if (!opener.launcher) {
        // Without a launcher the link counts as opened, and the result is true.
        opener.opened.emplace_back(url);
    } else if (!opener.launcher(std::string(url))) {
        LogWarning("No browser could be started for {}", UrlHost(url));
        return false;
    }
    LogInfo("Opened a link to {}", UrlHost(url));
    return true;
}

std::string UrlScheme(std::string_view url) {
    const size_t colon = url.find(':');
    // With no colon the test stops before front(), so an empty address is never read.
    if (colon == std::string_view::npos || std::isalpha(static_cast<unsigned char>(url.front())) == 0) {
        return {};
    }
    std::string scheme;
    for (const char c : url.substr(0, colon)) {
        if (!IsLetterOrDigitOr(c, "+-.")) {
            return {};
        }
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

std::string UrlHost(std::string_view url) {
    constexpr std::string_view kBeforeHost = "://";
    // UrlScheme changes case but not length, so its size is also the scheme's length in the
    // address. For "https" the prefix removed below is 5 + 3 = 8 characters.
    const size_t schemeLength = UrlScheme(url).size();
    if (schemeLength == 0 || !url.substr(schemeLength).starts_with(kBeforeHost)) {
        return {};
    }
    url.remove_prefix(schemeLength + kBeforeHost.size());
    // The path goes before the search for '@', so that one in a path or query isn't taken for the
    // end of the user part.
    url = url.substr(0, url.find_first_of("/\\?#"));
    if (const size_t at = url.rfind('@'); at != std::string_view::npos) {
        url.remove_prefix(at + 1);
    }
    return std::string(url);
}

bool IsWebAddress(std::string_view url) {
    const std::string scheme = UrlScheme(url);
    return (scheme == "http" || scheme == "https") && !UrlHost(url).empty();
}

void UseLinkLauncher(LinkLauncher launcher) {
    LinkOpener::Get().launcher = std::move(launcher);
}

bool LaunchInDesktopBrowser(const std::string& url) {
    std::string program = "xdg-open";
    // The argument array wants writable characters, so the address is copied.
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};

    // The browser must not inherit our sockets, or they would stay open for as long as it runs.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        return false;
    }
    // Waiting for the child keeps it from staying behind as a zombie; a detached thread does it so
    // that the caller goes on at once. The exit status is dropped: true means only that the
    // program started.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

const std::vector<std::string>& OpenedLinks() {
    return LinkOpener::Get().opened;
}

}  // namespace gh

/*
 * Reads the server option, brings the client up and drives its frames. The constructor starts the
 * services, then the log, the bundles, the window and the transport, and installs the layers
 * before it loads the first scene. Run then steps and presents in turn until the engine has quit.
 */
#include "app/Client.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/Strings.h"
#include "core/Install.h"
#include "core/SysManager.h"
#include "core/text/LocalizationManager.h"
#include "economy/Install.h"
#include "engine/Assets.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "hall/Install.h"
#include "lobby/Install.h"
#include "net/SocketController.h"
#include "platform/AppResources.h"
#include "platform/DataFolder.h"
#include "platform/LogFile.h"
#include "player/Install.h"
#include "resources/Install.h"
#include "rooms/GameDescriptor.h"
#include "slot/Install.h"
#include "tools/Install.h"

namespace gh {
namespace {

// Lowest first.
void InstallLayers() {
    InstallCore();
    InstallResources();
    InstallPlayer();
    InstallEconomy();
    InstallHall();
    InstallLobby();
    InstallSlot();
    InstallTools();
    for (const GameDescriptor& game : BuiltGames()) RegisterGame(game);
}

// ParseInt also takes spaces and a sign, as in " +42 ", hence the separate test for digits. An
// empty text passes that test but is refused because it parses to no number.
bool IsNumberUpTo(std::string_view text, int lowest, int highest) {
    const std::optional<int> number = ParseInt(text);
    const bool digitsOnly = std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
    return digitsOnly && number && *number >= lowest && *number <= highest;
}

// Split keeps empty pieces, so "10..0.1" has four of them and fails on the empty one.
bool IsDottedAddress(std::string_view text) {
    const std::vector<std::string> bytes = Split(text, '.');
    return bytes.size() == 4 &&
           std::ranges::all_of(bytes, [](const std::string& byte) { return IsNumberUpTo(byte, 0, 255); });
}

}  // namespace

ServerAddress ParseServerOption(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, ':');
    // The count is tested first, because the later tests read pieces 0 and 1.
    if (pieces.size() != 2 || !IsDottedAddress(pieces[0]) || !IsNumberUpTo(pieces[1], 1, 65535)) {
        throw std::runtime_error(fmt::format("--server takes IP:PORT, such as 127.0.0.1:10256, not \"{}\"", text));
    }
    return {pieces[0], pieces[1]};
}

Client::Client(ClientOptions options) : engine_(options.engine) {
    // Comes first because the services' options carry the data and assets folders, which the log
    // and the bundles below need.
    StartServices(std::move(options.services));
    if (options.logToFile) {
        logFile_ = std::make_unique<LogFile>(DataFolder());
    }
    MountPackagedBundles(AssetPath("bundles").parent_path());
    Presenter::Get().Open(options.window);
    if (options.transport) {
        SocketController::Get().UseTransport(std::move(options.transport));
    }

    InstallLayers();
    if (options.language) {
        Localization().SwitchLanguage(*options.language);
    }
    DontDesTool::Get().Start(options.server);
    Sys().DeepLinkActive(options.link);
    Scenes::Load(kLoadingScene);
}

// Defined here, where LogFile is a complete type, as the unique_ptr needs for deletion. Members go
// in reverse order, so the log outlives the engine.
Client::~Client() = default;

void Client::Run() {
    using SteadyClock = std::chrono::steady_clock;
    using Duration = std::chrono::duration<double>;
    constexpr auto kFrameTime = std::chrono::duration_cast<SteadyClock::duration>(Duration(Time::kFrame));

    // Set one frame back, so that the first Step is given about one frame's time instead of almost
    // none.
    auto last = SteadyClock::now() - kFrameTime;
    auto due = SteadyClock::now();
    while (!engine_.HasQuit()) {
        const auto now = SteadyClock::now();
        Step(Duration(now - std::exchange(last, now)).count());
        Presenter::Get().Present();
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + kFrameTime, SteadyClock::now());
        // At about 16.7 ms a frame, one that took 40 ms makes `due` the present moment: there is
        // no sleep, and the next deadline counts from there.
        std::this_thread::sleep_until(due);
    }
}

}  // namespace gh

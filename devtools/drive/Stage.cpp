/*
 * Owns a client and, unless the options name an outside server, a practice server in the same
 * process, and moves both on a frame at a time. Wait and WaitUntil loop over Frame, which starts
 * the client on demand, steps it and then advances the server. Killing the client leaves the
 * server, the keyring and the data folder in place for the next one.
 */
#include "devtools/drive/Stage.h"

#include <thread>

#include "app/Client.h"
#include "base/Strings.h"
#include "engine/Engine.h"
#include "engine/Presenter.h"
#include "platform/AppResources.h"
#include "platform/FolderHttpBackend.h"
#include "platform/SecretStore.h"
#include "server/PracticeServer.h"

namespace gh {
namespace {

TargetLanguage ParseLanguage(const std::string& name) {
    const auto languages = EnumValues<TargetLanguage>();
    for (const TargetLanguage language : languages) {
        if (ToLower(EnumName(language)) == ToLower(name)) return language;
    }
    throw std::runtime_error(fmt::format("there is no language \"{}\"; there are {}", name, Join(languages, ", ")));
}

}  // namespace

// The keyring lives as long as the stage, so it passes from one client to the next across
// KillClient.
Stage::Stage(StageOptions stageOptions)
    : options(std::move(stageOptions)), keyring_(std::make_shared<MemorySecretStore>()) {
    if (options.dataFolder.empty()) options.dataFolder = temporary_.Path();
    // With an outside server, server_ and downloads_ stay null, and the other methods tell the two
    // modes apart by server_.
    if (!options.server.empty()) return;
    server_ = std::make_unique<server::PracticeServer>(server::ServerOptions{
        .seed = options.seed,
        .content = ContentFolder(),
        .dealers = server::BuiltDealers(),
        .startDate = Engine::Options().startDate,
    });
    downloads_ = std::make_shared<FolderHttpBackend>(ContentFolder());
}

Stage::~Stage() = default;

void Stage::StartClient() {
    if (client_) return;
    ClientOptions client;
    if (!server_) client.server = ParseServerOption(options.server);
    client.services.dataFolder = options.dataFolder;
    client.services.assetsFolder = options.assetsFolder;
    client.services.http = downloads_;
    client.services.secrets = keyring_;
    client.window.width = options.width;
    client.window.height = options.height;
    client.window.offscreen = !options.window;
    if (!options.language.empty()) client.language = ParseLanguage(options.language);
    client.link = options.link;
    client.engine.seed = options.seed;
    client.engine.startDate = server_ ? server_->clock().Date() : DateTime::SystemNow();
    if (server_) client.transport = server_->InProcessTransport();
    if (options.intercept) client.transport = options.intercept(client.transport);
    client_ = std::make_unique<Client>(std::move(client));
    // Set after the client is built, so that the time this took doesn't count towards the first
    // frame.
    lastFrame_ = std::chrono::steady_clock::now();
}

void Stage::KillClient() {
    client_.reset();
    if (server_) server_->Advance(Time::kFrame);
}

void Stage::Frame() {
    StartClient();
    const double seconds = FrameSeconds();
    // Taken after FrameSeconds has slept, so that afterFrame is told the time of the client's step
    // without the pacing.
    const auto start = std::chrono::steady_clock::now();
    client_->Step(seconds);
    if (afterFrame) afterFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (server_) server_->Advance(Time::kFrame);
    if (!options.window) return;
    if (client_->GetEngine().HasQuit()) throw StepFailed("the window was closed");
    Presenter::Get().Present();
}

// Paces a frame and gives its length. The practice server without a window gets kFrame at once,
// with no sleep; with a window it gets kFrame after the sleep. An outside server runs in real
// time, so there the measured time since the last frame counts.
double Stage::FrameSeconds() {
    if (server_ && !options.window) return Time::kFrame;
    std::this_thread::sleep_until(lastFrame_ + std::chrono::duration<double>(Time::kFrame));
    const auto before = std::exchange(lastFrame_, std::chrono::steady_clock::now());
    // A window only paces the virtual clock, which stays exact however late a frame comes.
    return server_ ? Time::kFrame : std::chrono::duration<double>(lastFrame_ - before).count();
}

void Stage::Wait(double seconds) {
    StartClient();
    // Half a frame is taken off so that rounding can't add a step: at a fixed frame, a wait of two
    // frames ends 1.5 frames on, after two steps, and Wait(0) runs none.
    for (const double end = Time::UnscaledNow() + seconds - Time::kFrame / 2; Time::UnscaledNow() < end;) Frame();
}

void Stage::WaitUntil(const std::string& what, const std::function<bool()>& done, double timeout) {
    StartClient();
    // done is asked before the clock, so a condition already met costs no frame, and one met by
    // the last frame passes even when the time is up.
    for (const double end = Time::UnscaledNow() + timeout; !done(); Frame()) {
        if (Time::UnscaledNow() > end) throw StepFailed(fmt::format("timed out waiting for {}", what));
    }
}

server::PracticeServer& Stage::Server() {
    if (!server_) throw StepFailed("this needs the practice server in the same process: leave out --server");
    return *server_;
}

FolderHttpBackend& Stage::Downloads() {
    // Called for its exception: downloads_ is set only along with server_.
    Server();
    return *downloads_;
}

}  // namespace gh

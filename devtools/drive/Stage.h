// A client, with no window unless asked, and the server it plays against, stepped a frame at a time.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Files.h"

namespace gh {

class Client;
class FolderHttpBackend;
class MemorySecretStore;
class Transport;
namespace server {
class PracticeServer;
}

struct StageOptions {
    // "IP:PORT" of a real server, played against in real time. Empty: one in this process, on a virtual clock.
    std::string server;
    std::filesystem::path dataFolder;  // empty: a fresh temporary one
    std::filesystem::path assetsFolder;
    int width = 1366, height = 768;
    std::string language;
    std::uint64_t seed = 1;
    std::string link;
    // Shows each frame in a real window, at the pace of the real clock.
    bool window = false;
    // Stands between the client and the server in this process; optional.
    std::function<std::shared_ptr<Transport>(std::shared_ptr<Transport>)> intercept;
};

struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Stage {
public:
    static constexpr double kStepTimeout = 60;

    // The client starts with the first frame, so that the server and the options can be prepared before.
    explicit Stage(StageOptions options = {});
    ~Stage();

    void StartClient();
    // Ends the client without a word to the server. The next one finds the same data folder and keyring.
    void KillClient();

    void Frame();
    void Wait(double seconds);
    // Throws StepFailed, naming `what`, when the app's clock runs past the time-out.
    void WaitUntil(const std::string& what, const std::function<bool()>& done, double timeout = kStepTimeout);

    // These two throw StepFailed when the server is a real one.
    server::PracticeServer& Server();
    FolderHttpBackend& Downloads();
    MemorySecretStore& Keyring() { return *keyring_; }

    StageOptions options;
    // After each frame, with the seconds of real time that the client took over it.
    std::function<void(double)> afterFrame;

private:
    double FrameSeconds();

    TemporaryFolder temporary_;
    std::unique_ptr<server::PracticeServer> server_;
    std::shared_ptr<FolderHttpBackend> downloads_;
    std::shared_ptr<MemorySecretStore> keyring_;
    std::unique_ptr<Client> client_;
    std::chrono::steady_clock::time_point lastFrame_;
};

}  // namespace gh

// The whole client as one object. Only one exists at a time; when it ends, so do its nodes, links and stores, and the
// next starts afresh.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/DontDesTool.h"
#include "core/text/TargetLanguage.h"
#include "engine/Engine.h"
#include "platform/Services.h"
#include "platform/Window.h"

namespace gh {

class LogFile;
class Transport;

// The defaults give a client with no window and no sound that touches nothing of the user's.
struct ClientOptions {
    std::optional<ServerAddress> server;     // none: that of the text resource "IP"
    std::string link;                        // the deep link that started the app
    std::optional<TargetLanguage> language;  // none: the saved one
    ServiceOptions services;                 // data and assets folders, downloads, keyring, browser
    Engine::Options engine;                  // seed and date
    WindowOptions window;
    std::shared_ptr<Transport> transport;  // none: TCP
    bool logToFile = false;                // in the data folder
};

// Reads "IP:PORT" with a numeric address. Throws std::runtime_error with a line for the user.
ServerAddress ParseServerOption(std::string_view text);

class Client {
public:
    // The first Step opens the loading scene. Throws std::runtime_error, with one line for the user, when a folder, a
    // setting, the packaged content or the display is unusable.
    explicit Client(ClientOptions options);
    ~Client();

    Engine& GetEngine() { return engine_; }

    // One frame, `seconds` after the last. It draws nothing: see Presenter.
    void Step(double seconds = Time::kFrame) { engine_.Step(seconds); }
    // Steps and draws in real time, 60 frames a second, until the window is closed.
    void Run();

private:
    std::unique_ptr<LogFile> logFile_;
    Engine engine_;
};

}  // namespace gh

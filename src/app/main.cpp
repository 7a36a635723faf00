/*
 * Turns the command line into ClientOptions and runs one client until its window closes. Options
 * are read in a first try block and the client runs in a second, so that the exit status tells a
 * bad option from a failed start or run.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "app/Client.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadOption = 2;

int Fail(int status, const char* reason) {
    std::fprintf(stderr, "gamehall: %s\n", reason);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string server;
    std::string dataFolder;
    std::string assetsFolder;
    gh::ClientOptions options;

    CLI::App app("The game hall's client.", "gamehall");
    app.add_option("--server", server, "The login server, in place of the text resource \"IP\"")->type_name("IP:PORT");
    app.add_option("--data-dir", dataFolder, "Where preferences, log and downloads are kept")->type_name("DIR");
    app.add_option("--assets", assetsFolder, "Text resources and settings, in place of the packaged ones")
        ->type_name("DIR");
    app.add_option("LINK", options.link, "A deep link to open")->type_name("");
    try {
        app.parse(argc, argv);
        // Counts the option instead of testing the text, so an explicitly empty address is
        // refused, not ignored.
        if (app.count("--server") > 0) {
            options.server = gh::ParseServerOption(server);
        }
    } catch (const CLI::Success& help) {
        // Help arrives as an exception too. This handler must stand before the one for
        // std::exception, which would otherwise report it as a bad option.
        return app.exit(help);
    } catch (const std::exception& error) {
        return Fail(kBadOption, error.what());
    }

    try {
        // Replaces the whole services record, so the folders from the command line have to be
        // filled in afterwards.
        options.services = gh::DesktopServices();
        if (!dataFolder.empty()) {
            options.services.dataFolder = dataFolder;
        }
        options.services.assetsFolder = assetsFolder;
        options.engine = {.seed = std::random_device()(), .startDate = gh::DateTime::SystemNow()};
        options.window.offscreen = false;
        options.logToFile = true;
        // The client is a temporary: it is destroyed at the end of this statement, before main
        // returns its status.
        gh::Client(std::move(options)).Run();
    } catch (const std::exception& error) {
        return Fail(kFailed, error.what());
    }
    return 0;
}

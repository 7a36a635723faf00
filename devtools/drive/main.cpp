/*
 * Plays a script of steps on a client and tells the outcome by the exit code. The arguments are
 * parsed first; a request for the list is answered without a client, and otherwise the lines go
 * one by one to a Driver until one fails or the script ends. A failed step is reported with its
 * line number and a description of the screen. What goes wrong outside the steps is thrown up to
 * the entry point, which prints it and reports bad usage.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "base/Strings.h"
#include "devtools/drive/Driver.h"
#include "server/Dealer.h"

namespace gh {
namespace {

// kBadUsage also covers a client that fails to start and a script that can't be opened, since both
// are thrown outside the loop over the steps. kErrorsLogged means that the steps went through but
// the driver counted errors.
enum ExitCode { kSucceeded = 0, kStepFailed = 1, kBadUsage = 2, kErrorsLogged = 3 };

void ListGames() {
    for (const auto& dealer : server::BuiltDealers()) {
        // A dealer of two kinds gives two lines with the same scenarios.
        for (const GameKind kind : dealer.kinds) fmt::print("{} {}\n", kind, Join(dealer.scenarios, " "));
    }
}

void ReadSize(const std::string& text, StageOptions& options) {
    constexpr int kLeast = 64, kMost = 8192;
    const auto sides = Split(text, 'x');
    // What is no number becomes 0, which the lower limit then refuses.
    options.width = ParseInt(sides.front()).value_or(0);
    options.height = ParseInt(sides.back()).value_or(0);
    // The number of parts matters too: "800" has a single part, which is both front and back and
    // would otherwise pass as 800 by 800.
    if (sides.size() != 2 || std::min(options.width, options.height) < kLeast ||
        std::max(options.width, options.height) > kMost) {
        throw std::runtime_error(fmt::format("--size takes WxH, each from {} to {}", kLeast, kMost));
    }
}

int RunScript(std::istream& script, const StageOptions& options) {
    Driver driver(options);
    driver.StartClient();
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            // Flushed after each step, so that a program reading the output sees the result before
            // the next step runs.
            std::cout << driver.Do(line) << std::flush;
        } catch (const std::exception& failure) {
            // What follows these steps may be a password.
            const std::string step = SplitNonEmpty(line, " \t").at(0);
            const bool secret = step == "sign-in" || step == "type" || step == "fill";
            fmt::print(stderr, "line {}: {}: {}\n{}\n", number, secret ? step : line, failure.what(),
                       driver.DescribeScreen());
            return kStepFailed;
        }
    }
    driver.KillClient();
    return driver.Errors() == 0 ? kSucceeded : kErrorsLogged;
}

int Main(int argc, char** argv) {
    StageOptions options;
    std::string size = "1366x768", script;
    bool list = false, verbose = false;

    CLI::App app("The client, worked by a script of one step per line; without a window unless asked.",
                 "gamehall-drive");
    app.add_option("--server", options.server, "Play in real time against this server")->type_name("IP:PORT");
    app.add_option("--data-dir", options.dataFolder, "Where the client writes (default: a temporary folder)")
        ->type_name("DIR");
    app.add_option("--assets", options.assetsFolder, "Text resources and settings")->type_name("DIR");
    app.add_option("--size", size, "Of the window")->type_name("WxH");
    app.add_option("--language", options.language, "The language to start in")->type_name("NAME");
    app.add_option("--seed", options.seed, "Of the client's and the server's chance")->type_name("N");
    app.add_option("--link", options.link, "A deep link to start with")->type_name("LINK");
    app.add_flag("--window", options.window, "Show the frames in a window as they are played, in real time");
    app.add_flag("--list", list, "Print each built game and its scenarios");
    app.add_flag("--verbose", verbose, "Log everything, not only warnings and errors");
    app.add_option("SCRIPT", script, "Default: standard input");
    app.footer("Steps:\n" + Driver::StepList());
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Help arrives as an exception too, and exit() prints it and gives 0. Real parse errors
        // are not caught here and end as kBadUsage.
        return app.exit(help);
    }

    if (verbose) SetConsoleLogLevel(LogLevel::Debug);
    if (list) {
        ListGames();
        return kSucceeded;
    }
    // Comes after the list, so a bad size goes unnoticed when only the list is asked for.
    ReadSize(size, options);
    if (script.empty() || script == "-") return RunScript(std::cin, options);
    std::ifstream file(script);
    if (!file) throw std::runtime_error(fmt::format("can't read the script {}", script));
    return RunScript(file, options);
}

}  // namespace
}  // namespace gh

int main(int argc, char** argv) {
    try {
        return gh::Main(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "gamehall-drive: {}\n", failure.what());
        return gh::kBadUsage;
    }
}

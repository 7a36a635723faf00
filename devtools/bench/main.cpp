/*
 * Runs the chosen groups of measurements and prints their figures as lines or as one JSON object.
 * The same program also serves as its own child process: given an errand, it does only that and
 * leaves the result in a file.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Numbers.h"
#include "devtools/bench/Figures.h"

namespace gh::bench {
namespace {

constexpr std::pair<std::string_view, void (*)(Figures&)> kGroups[] = {
    {"sprites", MeasureSprites}, {"fish", MeasureFish},   {"decoding", MeasureDecoding}, {"games", MeasureGames},
    {"hall", MeasureHall},       {"start", MeasureStart}, {"memory", MeasureMemory},
};

int Main(int argc, char** argv) {
    bool json = false;
    std::string only, errand, dataFolder;
    std::vector<std::string> groups;
    // The choices for --only come from the table, so a new group needs only an entry there.
    for (const auto& group : kGroups) groups.emplace_back(group.first);

    CLI::App app("Measures speed and memory on the real scenes. Use an optimised build.", "gamehall-bench");
    app.add_flag("--json", json, "Print one object of name to number");
    app.add_option("--only", only, "One group of figures")->check(CLI::IsMember(groups));
    // An empty group name keeps an option out of the help text.
    app.add_option("--errand", errand)->group("");
    app.add_option("--data-dir", dataFolder)->group("");
    try {
        // Only a request such as --help is caught here. A wrong argument goes on to `main`, which
        // prints it and returns 1.
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }
    if (!errand.empty()) {
        RunErrand(errand, dataFolder);
        return 0;
    }

    Figures figures;
    for (const auto& [name, measure] : kGroups) {
        if (only.empty() || only == name) measure(figures);
    }
    auto object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : figures) {
        // The object keeps the order of measuring, and 1.23456 becomes 1.235.
        object[name] = RoundHalfAway(value, 3);
        if (!json) fmt::print("{:<18}{:>10}\n", name, FormatNumber(value, "0.###"));
    }
    if (json) fmt::print("{}\n", object.dump());
    return 0;
}

}  // namespace
}  // namespace gh::bench

int main(int argc, char** argv) {
    try {
        return gh::bench::Main(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "gamehall-bench: {}\n", failure.what());
        return 1;
    }
}

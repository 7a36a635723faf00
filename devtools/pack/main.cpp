/*
 * Reads the command line over the defaults of this build, then does one of three jobs: lists
 * figures, draws a contact sheet or packs everything. A search ends the program, so a sheet asked
 * for in the same call is not drawn. The other two jobs return the same kind of report, which is
 * printed and decides the exit status.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/Strings.h"
#include "devtools/pack/BuildLayout.h"
#include "devtools/pack/Cache.h"
#include "devtools/pack/art/Figures.h"

namespace {

// Warnings alone leave the status at 0; a single error makes it 1, even if files were written.
int Print(const gh::pack::PackReport& report) {
    for (const std::string& warning : report.warnings) fmt::print(stderr, "warning: {}\n", warning);
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    if (report.written > 0)
        fmt::print("Rendered {} pictures and sounds; wrote {} files\n", report.rendered, report.written);
    return report.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
    gh::pack::PackOptions options = gh::pack::OptionsOfThisBuild();
    std::vector<std::string> words;
    std::vector<std::string> sheet;

    CLI::App app("Turns the recipes of content/ and of the built games into bundles and the download tree.");
    app.add_option("--content", options.content, "The folder of shared recipes")->check(CLI::ExistingDirectory);
    app.add_option("--output", options.output, "Where the download tree is written");
    app.add_option("--figures", options.figures, "Where the icon sets are installed");
    app.add_option("--cache", options.cache, "Where rendered pictures and sounds are kept");
    app.add_option("--find", words, "Lists the figures whose name contains a word")->type_name("WORD");
    app.add_option("--sheet", sheet,
                   "Draws a contact sheet of a game, of a folder of content/, or of the 'games' tiles")
        ->expected(2)
        ->type_name("NAME FILE.png");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too and must end in success; real parse
        // errors pass on to the handler of main.
        return app.exit(help);
    }

    if (!words.empty()) {
        const gh::pack::Figures figures(options.figures);
        for (const std::string& word : words) fmt::print("{}: {}\n", word, gh::Join(figures.Search(word), " "));
        return 0;
    }
    // The option takes exactly two values, so a sheet that is not empty has both.
    return Print(sheet.empty() ? gh::pack::Pack(options) : gh::pack::WriteSheet(options, sheet[0], sheet[1]));
} catch (const std::exception& error) {
    fmt::print(stderr, "gamehall-pack: {}\n", error.what());
    return 1;
}

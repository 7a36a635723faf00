/*
 * Finds the build folder from the running program and turns its layout file into the packer's
 * options.
 */
#include "devtools/pack/BuildLayout.h"

#include "devtools/pack/Cache.h"
#include "devtools/pack/Recipe.h"

namespace gh::pack {

PackOptions OptionsOfThisBuild() {
    // Two levels up: a program at build/bin/tool gives build. This relies on Linux's /proc.
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const Json layout = Json::parse(ReadWhole(build / "pack-options.json"));
    const auto resolved = [&](const Json& path) { return (build / path.get<std::string>()).lexically_normal(); };
    PackOptions options{.content = resolved(layout.at("content")),
                        .output = build / "content",
                        .figures = build / "figures",
                        .cache = Cache::DefaultFolder()};
    for (const Json& game : layout.at("games")) {
        std::vector<std::filesystem::path> folders;
        for (const Json& folder : game) folders.push_back(resolved(folder));
        // The last folder is set apart from the others: [a, b, c] gives c, then {a, b}. Each game
        // needs at least one folder, or back() is undefined.
        options.games.push_back({folders.back(), {folders.begin(), folders.end() - 1}});
    }
    return options;
}

}  // namespace gh::pack

#include "devtools/pack/BuildLayout.h"

#include "devtools/pack/Cache.h"
#include "devtools/pack/Recipe.h"

namespace gh::pack {

PackOptions OptionsOfThisBuild() {
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const Json layout = Json::parse(ReadWhole(build / "pack-options.json"));
    PackOptions options{.content = layout.at("content").get<std::string>(),
                        .output = build / "content",
                        .figures = build / "figures",
                        .cache = Cache::DefaultFolder()};
    for (const Json& game : layout.at("games")) {
        auto folders = game.get<std::vector<std::string>>();
        options.games.push_back({folders.back(), {folders.begin(), folders.end() - 1}});
    }
    return options;
}

}  // namespace gh::pack

// Turns the content folder and the games' recipes into the packaged assets and the download tree.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gh::pack {

struct GameSource {
    std::filesystem::path folder;
    std::vector<std::filesystem::path> families;  // whose recipes it builds on, the most general first
};

struct PackOptions {
    std::filesystem::path content;
    std::vector<GameSource> games;
    std::filesystem::path output;
    std::filesystem::path figures;
    std::filesystem::path cache;
};

struct PackReport {
    std::vector<std::string> errors;  // all that these did not touch is packed nevertheless
    std::vector<std::string> warnings;
    int rendered = 0;  // pictures and sounds that were not in the cache
    int written = 0;   // files
};

PackReport Pack(const PackOptions& options);

// `name` is a game, a folder below the content folder, or "games" for the hall tiles.
PackReport WriteSheet(const PackOptions& options, const std::string& name, const std::filesystem::path& file);

}  // namespace gh::pack

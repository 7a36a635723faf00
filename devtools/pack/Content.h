// What recipe files hold, with includes, groups, ranges and translations spelt out.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "devtools/pack/Recipe.h"

namespace gh::pack {

// Collects faults from any thread, so that one run reports them all.
class Problems {
public:
    // Runs `step`; if that throws, notes the fault under `origin` and returns false.
    bool Guard(const std::string& origin, const std::function<void()>& step);
    void Add(const std::string& origin, const std::string& message);
    void Merge(const Problems& other);
    std::vector<std::string> All() const;

private:
    mutable std::mutex mutex_;
    std::set<std::string> lines_;
};

// A picture or a sound.
struct Asset {
    enum class Kind { Picture, Sound };

    Kind kind = Kind::Picture;
    Recipe recipe;
    Json palettes = Json::object();
    size_t translation = 0;
    std::filesystem::path replacement;  // a file that stands in for the recipe
    std::string page;                   // pictures of different groups never share a page
    std::string origin;                 // file and entry, for messages
    std::string key;                    // the same for assets that come out the same
};

struct Content {
    std::vector<std::string> scenes;
    std::map<std::string, Asset> pictures;
    std::map<std::string, Asset> sounds;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> data;

    // Takes what it lacks from `other`, and returns the names that both define differently.
    std::vector<std::string> Merge(const Content& other);
    // Changes whenever the packed result would.
    std::string Fingerprint() const;
};

// One entry of a game's "game" member, with what the client's traits say of that kind.
struct Edition {
    std::string kind;
    std::string folder;
    std::string music;
    std::vector<std::string> scenes;
    bool perBundle = false;
};

struct Game {
    std::vector<Edition> editions;
    Content content;
    Content forHall;  // tiles, titles and names
};

// All recipe files directly in a folder.
Content ReadFolder(const std::filesystem::path& folder, Problems& problems);
// A game's content.json, on top of those of its families.
Game ReadGame(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& families,
              Problems& problems);

}  // namespace gh::pack

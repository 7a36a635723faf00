/*
 * Looks up drawings by name in two Iconify sets and suggests near names when one is unknown. A
 * "gi:" prefix chooses the glyph set, and the keys of that set carry the prefix too, so a found
 * name can be used as it stands. Find and Search both go through Loaded, which parses a set once
 * and then hands out the same map.
 */
#include "devtools/pack/art/Figures.h"

#include <fmt/format.h>

#include "base/Strings.h"
#include "devtools/pack/Cache.h"
#include "devtools/pack/Recipe.h"

namespace gh::pack {
namespace {

constexpr std::string_view kGlyphPrefix = "gi:";
constexpr size_t kMostSuggestions = 8;

std::map<std::string, Figure> ReadSet(const std::filesystem::path& file, bool glyphs) {
    Json set = Json::parse(ReadWhole(file));
    const std::string prefix(glyphs ? kGlyphPrefix : "");
    std::map<std::string, Figure> figures;
    for (auto& [name, icon] : set.at("icons").items()) {
        figures[prefix + name] = {std::move(icon.at("body").get_ref<std::string&>()), set.at("width"), glyphs};
    }
    // Aliases come after the icons because they copy a figure already in the map. One whose parent
    // is not there yet is left out.
    for (const auto& [name, alias] : set.at("aliases").items()) {
        const auto parent = figures.find(prefix + alias.at("parent").get<std::string>());
        if (parent != figures.end()) figures[prefix + name] = parent->second;
    }
    return figures;
}

}  // namespace

const std::map<std::string, Figure>& Figures::Loaded(bool glyphs) const {
    Set& set = glyphs ? glyphs_ : pictures_;
    // If reading throws, the flag stays unset and the next call tries again. Afterwards the map no
    // longer changes, so references into it stay valid.
    std::call_once(set.read, [&] {
        const auto package = folder_ / "node_modules/@iconify-json" / (glyphs ? "game-icons" : "noto");
        set.figures = ReadSet(package / "icons.json", glyphs);
    });
    return set.figures;
}

const Figure& Figures::Find(const std::string& name) const {
    const bool isGlyph = name.starts_with(kGlyphPrefix);
    const auto& figures = Loaded(isGlyph);
    if (const auto found = figures.find(name); found != figures.end()) return found->second;

    std::vector<std::string> near = Search(name.substr(isGlyph ? kGlyphPrefix.size() : 0));
    // The parts are tried only until one matches: "gi:red-dragon" looks for "red-dragon", then
    // "red", then "dragon".
    for (const std::string& word : SplitNonEmpty(name.substr(isGlyph ? kGlyphPrefix.size() : 0), "-")) {
        if (near.empty()) near = Search(word);
    }
    near.resize(std::min(near.size(), kMostSuggestions));
    throw ContentError(
        fmt::format("unknown figure '{}'{}{}", name, near.empty() ? "" : "; try ", fmt::join(near, " ")));
}

std::vector<std::string> Figures::Search(const std::string& word) const {
    std::vector<std::string> names;
    for (const bool glyphs : {false, true}) {
        for (const auto& [name, figure] : Loaded(glyphs)) {
            const bool isVariant = name.find("skin-tone") != std::string::npos;
            if (!isVariant && name.find(word) != std::string::npos) names.push_back(name);
        }
    }
    return names;
}

}  // namespace gh::pack

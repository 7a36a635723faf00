/*
 * Turns JSON recipe files into finished tables of pictures, sounds, texts and data. A Reader first
 * opens a file and its includes, gathering values and palettes, and only then expands the entries,
 * so a value from the last file also reaches entries of the first. Assets pass from ReadAssets
 * through AddAsset, which adds blurred and translated variants, to Place, which looks for a
 * replacement file and computes the key. Merge and Fingerprint compare that key instead of the
 * whole asset. Faults are noted entry by entry, so one bad entry leaves the others standing.
 */
#include "devtools/pack/Content.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Strings.h"
#include "core/SceneNames.h"
#include "core/traits/Downloads.h"
#include "devtools/pack/Cache.h"
#include "devtools/pack/Traditional.h"
#include "devtools/pack/art/Picture.h"
#include "devtools/pack/sound/Sounds.h"
#include "engine/BundleFormat.h"
#include "platform/Files.h"

namespace gh::pack {
namespace {

namespace fs = std::filesystem;

constexpr char kTextsFolder[] = "texts";
constexpr char kGameFile[] = "content.json";
// The positions matter: a text written as an array is matched to them by index, and kSimplified
// and kTraditional are indices into this list. Names in the first language carry no mark.
constexpr std::string_view kLanguages[] = {"en", "zh", "tw", "vi", "th", "my"};
constexpr size_t kSimplified = 1;
constexpr size_t kTraditional = 2;
// Counts every file one Reader opens, families and repeated includes among them, not the depth.
// This is also what ends a circle of includes.
constexpr size_t kMostIncludes = 32;
constexpr int kLongestRange = 1000;

struct RecipeFile {
    fs::path path;
    Json json;
};

std::string Translated(const std::string& name, std::string_view language) {
    return language == kLanguages[0] ? name : fmt::format("{}{}{}", name, kLanguageMark, language);
}

void CheckMembers(const Json& object, std::initializer_list<std::string_view> known) {
    if (!object.is_object()) throw ContentError("expected an object");
    for (const auto& [key, value] : object.items()) {
        if (std::ranges::find(known, key) == known.end()) throw ContentError(fmt::format("unknown member '{}'", key));
    }
}

// Every "English|中文" in the parameters, its Chinese written in Traditional characters.
Json InTraditional(Json value) {
    if (value.is_string() && value.get<std::string>().find('|') != std::string::npos) {
        return ToTraditional(value.get<std::string>());
    }
    if (value.is_structured()) {
        for (Json& item : value) item = InTraditional(std::move(item));
    }
    return value;
}

// Works down through arrays and objects. Member names are left alone, and a replaced value stays a
// string even if it reads as a number.
Json Substituted(Json value, const std::string& from, const std::string& to) {
    if (value.is_string()) return Replace(value.get<std::string>(), from, to);
    if (value.is_structured()) {
        for (Json& item : value) item = Substituted(std::move(item), from, to);
    }
    return value;
}

// "0..2" and "0,1,2" both give 0, 1 and 2; "08..10" keeps its zero.
std::vector<std::string> RangeValues(const std::string& range) {
    const auto ends = Split(range, "..");
    if (ends.size() == 1) return Split(range, ',');
    const auto first = ParseInt(ends.front());
    const auto last = ParseInt(ends.back());
    if (!first || !last || *first < 0 || *last < *first || *last - *first > kLongestRange) {
        throw ContentError(fmt::format("bad range {{{}}}", range));
    }
    std::vector<std::string> values;
    // The width comes from the first end: "08..10" pads to two digits and gives 08, 09, 10, while
    // "8..10" gives 8, 9, 10.
    for (int value = *first; value <= *last; ++value)
        values.push_back(fmt::format("{:0{}}", value, ends.front().size()));
    return values;
}

// Calls `visit` with each name of "A B{1..3}" and the value that stands for {} in its recipe.
void ForEachName(const std::string& names, const std::function<void(const std::string&, const std::string&)>& visit) {
    for (const std::string& name : SplitNonEmpty(names, " ")) {
        const size_t open = name.find('{');
        const size_t close = name.find('}', open);
        // A name without braces stands for {} itself. "Card_{1..3}_Big" gives Card_1_Big with 1,
        // Card_2_Big with 2 and Card_3_Big with 3; only the first pair of braces is expanded.
        if (close == std::string::npos) {
            visit(name, name);
            continue;
        }
        for (const std::string& value : RangeValues(name.substr(open + 1, close - open - 1))) {
            visit(name.substr(0, open) + value + name.substr(close + 1), value);
        }
    }
}

// Reads a file and those it includes as one, later entries replacing earlier ones.
class Reader {
public:
    explicit Reader(Problems& problems) : problems_(problems) {}

    // Includes are opened before the file itself is appended, so files_ runs from the most basic
    // to the most specific, and what comes later wins. A file that fails is not appended, but a
    // file goes on when one of its includes fails, because that call has a guard of its own.
    void Open(const fs::path& file) {
        problems_.Guard(file.string(), [&] {
            if (++opened_ > kMostIncludes) throw ContentError("files include one another");
            Json json = Json::parse(ReadWhole(file), nullptr, true, true);
            // A file in a folder named "texts" may leave out the outer member: its whole object is
            // then taken as the section.
            if (file.parent_path().filename() == kTextsFolder && !json.contains("texts")) json = {{"texts", json}};
            CheckMembers(json, {"game", "include", "values", "palettes", "pictures", "sounds", "texts", "data"});
            for (const Json& included : json.value("include", Json::array())) {
                Open((file.parent_path() / included.get<std::string>()).lexically_normal());
            }
            values_.update(json.value("values", Json::object()));
            palettes_.update(json.value("palettes", Json::object()));
            files_.push_back({file, json});
        });
    }

    // Gives each file a Content of its own, then lays the result so far underneath, since Merge
    // only takes what is lacking. So an asset name repeated within one file is a fault, while
    // across files it is an override.
    Content Read() {
        Content content;
        for (const RecipeFile& file : files_) {
            Content own;
            ReadAssets(own, Asset::Kind::Picture, file, file.json.value("pictures", Json::object()), Json::object());
            ReadAssets(own, Asset::Kind::Sound, file, file.json.value("sounds", Json::object()), Json::object());
            ForEachEntry(file, file.json.value("texts", Json::object()),
                         [&](const std::string& key, const Json& text) { AddText(own, key, text); });
            ForEachEntry(file, file.json.value("data", Json::object()), [&](const std::string& name, const Json& data) {
                own.data[name] =
                    data.is_string() ? ReadWhole(file.path.parent_path() / data.get<std::string>()) : data.dump();
            });
            // If a later file redefines X, the earlier X and its translations must go first;
            // otherwise Merge would bring back an old Chinese version beside the new English one.
            DropTranslationsOf(own.pictures, content.pictures);
            DropTranslationsOf(own.texts, content.texts);
            own.Merge(content);
            content = std::move(own);
        }
        return content;
    }

    // Must follow Open(path): the last of files_ is then the game's own file, unless that failed,
    // and in that case no edition is read from a family's file instead. A missing "game" member
    // reads as {}, which ReadEdition refuses.
    void ReadEditions(const fs::path& path, Game& game) {
        if (files_.empty() || files_.back().path != path) return;
        const Json written = files_.back().json.value("game", Json::object());
        for (const Json& entry : written.is_array() ? written : Json::array({written})) {
            problems_.Guard(path.string() + ": game", [&] { ReadEdition(Valued(entry), path, game); });
        }
    }

private:
    template <class T>
    static void DropTranslationsOf(const std::map<std::string, T>& newer, std::map<std::string, T>& older) {
        std::erase_if(older, [&](const auto& entry) {
            return newer.contains(entry.first.substr(0, entry.first.find(kLanguageMark)));
        });
    }

    // Takes a string (English only), an array in the order of kLanguages, or an object by language
    // code. English is stored even when empty, so the unmarked name exists for DropTranslationsOf
    // to find.
    static void AddText(Content& content, const std::string& key, const Json& written) {
        const Json text = written.is_string() ? Json::array({written}) : written;
        if (text.is_object()) CheckMembers(text, {"en", "zh", "tw", "vi", "th", "my"});
        for (size_t i = 0; i < std::size(kLanguages); ++i) {
            const std::string words = text.is_object()  ? text.value(std::string(kLanguages[i]), "")
                                      : i < text.size() ? text.at(i).get<std::string>()
                                                        : "";
            if (i == 0 || !words.empty()) content.texts[Translated(key, kLanguages[i])] = words;
        }
        // Traditional that is not written is made from the Simplified; where it reads the same, the client falls
        // back on the Simplified.
        const auto simplified = content.texts.find(Translated(key, kLanguages[kSimplified]));
        const std::string traditional = Translated(key, kLanguages[kTraditional]);
        if (simplified != content.texts.end() && !content.texts.contains(traditional)) {
            std::string converted = ToTraditional(simplified->second);
            if (converted != simplified->second) content.texts[traditional] = std::move(converted);
        }
    }

    // Longer names first, so that $hero does not spoil $heroine.
    Json Valued(Json written) const {
        // The keys are sorted, so walking them backwards meets a longer name before its prefix. A
        // $name that a substituted value brings in is itself resolved only if it sorts earlier.
        for (auto value = values_.crbegin(); value != values_.crend(); ++value) {
            written = Substituted(std::move(written), "$" + value.key(), Join(WordsOf(*value), ","));
        }
        return written;
    }

    void ForEachEntry(const RecipeFile& file, const Json& section,
                      const std::function<void(const std::string&, const Json&)>& read) {
        if (!section.is_object())
            return problems_.Add(file.path.string(), "a section or a group's 'each' must be an object");
        for (const auto& entry : section.items()) {
            problems_.Guard(file.path.string() + ": " + entry.key(), [&] { read(entry.key(), entry.value()); });
        }
    }

    void ReadAssets(Content& content, Asset::Kind kind, const RecipeFile& file, const Json& section,
                    const Json& defaults) {
        ForEachEntry(file, section, [&](const std::string& names, const Json& written) {
            // A group: its members become defaults for what is under "each", on top of those of
            // the enclosing groups, so the innermost setting wins. "each" is taken out, or it
            // would reach the recipes as a default too.
            if (written.contains("each")) {
                Json inner = defaults;
                inner.update(written);
                inner.erase("each");
                return ReadAssets(content, kind, file, written.at("each"), inner);
            }
            const Grammar& grammar = kind == Asset::Kind::Picture ? PictureGrammar() : SoundGrammar();
            ForEachName(names, [&](const std::string& name, const std::string& value) {
                const Recipe recipe(grammar, Substituted(Valued(written), "{}", value),
                                    Substituted(Valued(defaults), "{}", value));
                AddAsset(content, name, {.kind = kind, .recipe = recipe, .origin = file.path.string() + ": " + name});
            });
        });
    }

    // One picture entry can yield up to six pictures: the plain one, its Simplified and
    // Traditional versions, and the same three again under "_Blur".
    void AddAsset(Content& content, const std::string& name, Asset asset) const {
        if (asset.kind == Asset::Kind::Sound) return Place(content.sounds, name, ".ogg", asset);
        asset.palettes = Valued(palettes_);
        if (asset.page.empty()) asset.page = asset.recipe.Word("page");
        if (asset.recipe.Switch("blurred")) {
            // Cleared before the copy is taken; with the switch still on, the recursive call would
            // call itself without end.
            asset.recipe.Set("blurred", false);
            Asset streaked = asset;
            streaked.recipe.Set("streak", true);
            AddAsset(content, name + "_Blur", streaked);
        }
        Place(content.pictures, name, ".png", asset);
        if (!IsTranslated(asset.recipe)) return;
        // Both Chinese versions carry kSimplified; the Traditional one differs only in its
        // parameters, whose characters are converted here.
        asset.translation = kSimplified;
        Asset traditional = asset;
        for (const auto& [key, value] : asset.recipe.Parameters().items()) {
            traditional.recipe.Set(key, InTraditional(value));
        }
        // Where the characters are the same, the client falls back on the Simplified picture.
        if (traditional.recipe.Parameters() != asset.recipe.Parameters()) {
            Place(content.pictures, Translated(name, kLanguages[kTraditional]), ".png", std::move(traditional));
        }
        Place(content.pictures, Translated(name, kLanguages[kSimplified]), ".png", std::move(asset));
    }

    void Place(std::map<std::string, Asset>& assets, const std::string& name, const char* extension,
               Asset asset) const {
        // There is no break on a hit: folders are tried in the order of files_ and the last match
        // stays. A game's own X.png thus beats its family's, and art/X.png beats X.png beside the
        // same recipe file.
        for (const RecipeFile& file : files_) {
            for (const fs::path& folder : {file.path.parent_path(), file.path.parent_path() / "art"}) {
                if (fs::exists(folder / (name + extension))) asset.replacement = folder / (name + extension);
            }
        }
        // The name and origin stay out, so two names with equal inputs get the same key. For a
        // replacement the file's content counts, not its path.
        const Json inputs = {PackerFingerprint(), asset.recipe.Parameters(), asset.palettes, asset.translation,
                             asset.replacement.empty() ? "" : Hash(ReadWhole(asset.replacement))};
        asset.key = Hash(inputs.dump());
        if (!assets.emplace(name, std::move(asset)).second)
            throw ContentError(fmt::format("'{}' is defined twice", name));
    }

    // The edition is appended last, so a game whose tile, title or name fails is noted and gets no
    // download.
    void ReadEdition(const Json& entry, const fs::path& path, Game& game) const {
        CheckMembers(entry, {"title", "tile", "kind", "scenes"});
        if (!entry.contains("title") || !entry.contains("tile")) throw ContentError("a game needs a title and a tile");
        const std::string kind = entry.value("kind", path.parent_path().filename().string());
        const auto known = EnumFromName<GameKind>(kind);
        if (!known || !kAllGames.Contains(*known))
            throw ContentError(fmt::format("'{}' is not the GameKind of a game", kind));
        const std::string origin = path.string() + ": game";
        const std::string title = entry.at("title");
        const Recipe tile(PictureGrammar(), entry.at("tile"), {{"template", "tile"}});
        const Recipe lettering(PictureGrammar(),
                               {{"template", "title"}, {"text", title}, {"size", "212x42"}, {"density", 1.5}});
        // The hall shows a few games at a time, so each game's tile and title have pages of their own.
        AddAsset(game.forHall, "Tile_" + kind, {.recipe = tile, .page = kind, .origin = origin});
        AddAsset(game.forHall, "Title_" + kind, {.recipe = lettering, .page = kind, .origin = origin});
        // A title "English|中文" becomes an array of two, which AddText files under the first two
        // languages.
        AddText(game.forHall, "GameName_" + kind, Split(title, '|'));
        game.editions.push_back({kind, Replace(GameFolder(*known), "/", ""), MusicFileName(*known),
                                 entry.value("scenes", std::vector{GameScense(*known)}),
                                 kPerBundleGames.Contains(*known)});
    }

    Problems& problems_;
    std::vector<RecipeFile> files_;
    size_t opened_ = 0;
    Json values_ = Json::object();
    Json palettes_ = Json::object();
};

const std::string& Identity(const std::string& text) {
    return text;
}

const std::string& Identity(const Asset& asset) {
    return asset.key;
}

template <class T>
void MergeTable(std::map<std::string, T>& into, const std::map<std::string, T>& from,
                std::vector<std::string>& clashes) {
    for (const auto& [name, value] : from) {
        const auto [kept, isNew] = into.emplace(name, value);
        if (!isNew && Identity(kept->second) != Identity(value)) clashes.push_back(name);
    }
}

template <class T>
Json Identities(const std::map<std::string, T>& table) {
    Json identities = Json::object();
    // Hashed because data may hold the raw bytes of a file, and dumping a Json string throws when
    // it is not valid UTF-8.
    for (const auto& [name, value] : table) identities[name] = Hash(Identity(value));
    return identities;
}

}  // namespace

// The lock is taken only in Add, after the step has ended, so a step may call Guard again. Only
// what derives from std::exception is caught.
bool Problems::Guard(const std::string& origin, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Add(origin, error.what());
        return false;
    }
}

void Problems::Merge(const Problems& other) {
    // Takes both mutexes without deadlock, whichever way round two threads merge. `other` must be
    // a different object, or one mutex would be locked twice.
    const std::scoped_lock lock(mutex_, other.mutex_);
    lines_.insert(other.lines_.begin(), other.lines_.end());
}

void Problems::Add(const std::string& origin, const std::string& message) {
    const std::lock_guard lock(mutex_);
    lines_.insert(origin + ": " + message);
}

std::vector<std::string> Problems::All() const {
    const std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
}

std::vector<std::string> Content::Merge(const Content& other) {
    std::vector<std::string> clashes;
    MergeTable(pictures, other.pictures, clashes);
    MergeTable(sounds, other.sounds, clashes);
    MergeTable(texts, other.texts, clashes);
    MergeTable(data, other.data, clashes);
    return clashes;
}

std::string Content::Fingerprint() const {
    return Hash(
        Json::array({PackerFingerprint(), scenes, Identities(pictures), Identities(sounds), texts, Identities(data)})
            .dump());
}

Content ReadFolder(const fs::path& folder, Problems& problems) {
    Content content;
    for (const fs::path& file : FilesIn(folder)) {
        if (file.extension() != ".json") continue;
        // A new Reader for each file keeps its values and palettes to itself. Two files may
        // include the same third one: both bring its entries, and equal definitions are no clash.
        Reader reader(problems);
        reader.Open(file);
        for (const std::string& name : content.Merge(reader.Read())) {
            problems.Add(file.string() + ": " + name, "another file of this folder defines it differently");
        }
    }
    return content;
}

// One Reader serves the families and the game, so the game sees the families' values and overrides
// their entries, as a later family does an earlier one's. A family without the file is skipped,
// while a game without it is a fault. Open everything before Read, which resolves entries against
// the final values.
Game ReadGame(const fs::path& folder, const std::vector<fs::path>& families, Problems& problems) {
    Reader reader(problems);
    for (const fs::path& family : families) {
        if (fs::exists(family / kGameFile)) reader.Open(family / kGameFile);
    }
    reader.Open(folder / kGameFile);
    Game game{.content = reader.Read()};
    reader.ReadEditions(folder / kGameFile, game);
    return game;
}

}  // namespace gh::pack

/*
 * Opens zip bundles, checks their index and finds assets by name among the mounted ones. FromFile
 * and FromBytes both end in Mount, which reads the whole index before it lists the scenes and puts
 * the bundle at the end of a shared list. The free functions search that list from its newest end.
 * The list holds weak references, so a bundle can be found as long as somebody owns it; packaged
 * ones are owned here. Textures and clips are created at the first request and kept by file.
 */
#include "engine/Bundle.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "base/Log.h"
#include "base/Shared.h"
#include "engine/BundleFormat.h"
#include "engine/Scenes.h"
#include "engine/Translations.h"
#include "platform/AudioClip.h"
#include "platform/Files.h"
#include "platform/Texture.h"
#include "platform/Zip.h"

namespace gh {
namespace {

// is_transparent, together with std::equal_to<>, lets the tables be searched by a string_view
// without building a std::string.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

constexpr float kLargestPageSide = 16384;

template <class T>
using Named = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

struct Mounts : Shared<Mounts> {
    std::vector<std::weak_ptr<Bundle>> mounted;  // oldest first
    std::vector<std::shared_ptr<Bundle>> packaged;
    std::vector<std::string> languages;  // to try before English
};

template <class T>
const T* Lookup(const Named<T>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

template <class T>
const T* LookupTranslated(const Named<T>& table, std::string_view name) {
    for (const std::string& language : Mounts::Get().languages) {
        if (const T* found = Lookup(table, std::string(name) + kLanguageMark + language)) return found;
    }
    return Lookup(table, name);
}

// Each bundle tries its translations and its plain name before an older bundle is asked, so
// English in a newer bundle wins over a translation in an older one. A result counts as found by
// its bool: a sound whose file could not be read is passed over and the search goes on, while an
// empty text is a valid find.
template <class T>
T SearchMounted(T (Bundle::*find)(std::string_view) const, std::string_view name) {
    const auto& mounted = Mounts::Get().mounted;
    for (auto mount = mounted.rbegin(); mount != mounted.rend(); ++mount) {
        const auto bundle = mount->lock();
        if (!bundle) continue;
        if (T found = ((*bundle).*find)(name)) return found;
    }
    return {};
}

template <class T>
T Reported(T found, std::string_view kind, std::string_view name) {
    if (!found) LogError("no mounted bundle has the {} \"{}\"", kind, name);
    return found;
}

}  // namespace

struct Bundle::Contents : Object {
    struct SpriteEntry {
        std::string file;
        int width = 0, height = 0;  // of its page
        Sprite sprite;              // all but its texture
    };
    struct SoundEntry {
        std::string file;
        float length = 0;
    };

    explicit Contents(ZipReader archive);

    std::string Listed(const nlohmann::json& file) const;
    SpriteEntry ReadSprite(const nlohmann::json& entry, const nlohmann::json& pages) const;
    std::optional<std::string> Read(const std::string& file) const { return ReadEntry(*zip, file); }
    static std::optional<std::string> ReadEntry(const ZipReader& zip, const std::string& file);

    std::shared_ptr<const ZipReader> zip;  // also held by the textures, which read their pages when decoded
    std::vector<std::string> scenes;
    Named<SpriteEntry> sprites;
    Named<SoundEntry> sounds;
    Named<std::string> texts;
    Named<std::string> dataFiles;
    Named<std::shared_ptr<Texture>> textures;  // by file, once asked for
    Named<std::shared_ptr<AudioClip>> clips;
};

// at() throws on a missing key and the conversions throw on a wrong type, so a faulty index ends
// the construction, and Mount turns the exception into a BundleError.
Bundle::Contents::Contents(ZipReader archive) : zip(std::make_shared<const ZipReader>(std::move(archive))) {
    const auto index = nlohmann::json::parse(zip->Read(kBundleIndexFile));
    if (index.at("format") != kBundleFormat) throw BundleError("it was packed for another version of the app");
    index.at("scenes").get_to(scenes);
    for (const auto& [name, entry] : index.at("sprites").items()) sprites[name] = ReadSprite(entry, index.at("pages"));
    for (const auto& [name, entry] : index.at("sounds").items()) {
        sounds[name] = {Listed(entry.at("file")), entry.at("length")};
    }
    for (const auto& [key, text] : index.at("texts").items()) texts[key] = text.get<std::string>();
    for (const auto& [name, file] : index.at("data").items()) dataFiles[name] = Listed(file);
}

// Checked while mounting, so a bundle that lacks a listed file is refused as a whole instead of
// failing later, when the file is first asked for.
std::string Bundle::Contents::Listed(const nlohmann::json& file) const {
    auto name = file.get<std::string>();
    if (!zip->Contains(name)) throw BundleError("it lacks the file " + name);
    return name;
}

Bundle::Contents::SpriteEntry Bundle::Contents::ReadSprite(const nlohmann::json& entry,
                                                           const nlohmann::json& pages) const {
    // The page must be an unsigned number: get_ref throws for another type, and at() for an index
    // past the last page.
    const auto& page = pages.at(entry.at("page").get_ref<const nlohmann::json::number_unsigned_t&>());
    const auto width = page.at("width").get<float>();
    const auto height = page.at("height").get<float>();
    // Keeps the divisions below from dividing by zero, and the sizes within what an int holds.
    if (!(width > 0 && height > 0 && width <= kLargestPageSide && height <= kLargestPageSide)) {
        throw BundleError("a page has no usable size");
    }
    // The rectangle is in the units of the page and becomes fractions of it: {256, 128, 512, 128}
    // on a 1024 by 512 page gives uvMin {0.25, 0.25} and uvMax {0.75, 0.5}. The native size is
    // listed apart and need not match the rectangle.
    const auto [x, y, w, h] = entry.at("rect").get<std::array<float, 4>>();
    const auto size = entry.at("size").get<std::array<float, 2>>();
    const auto [left, top, right, bottom] = entry.value("border", std::array<float, 4>{});
    return {Listed(page.at("file")),
            static_cast<int>(width),
            static_cast<int>(height),
            {.uvMin = {x / width, y / height},
             .uvMax = {(x + w) / width, (y + h) / height},
             .size = {size[0], size[1]},
             .border = {left, top, right, bottom}}};
}

// Static, with the archive passed in, because a texture may read its page after the Contents are
// gone. Damage is logged and becomes an empty result, so no ZipError reaches the code that draws
// or plays.
std::optional<std::string> Bundle::Contents::ReadEntry(const ZipReader& zip, const std::string& file) {
    try {
        return zip.Read(file);
    } catch (const ZipError& error) {
        LogError("a bundle is damaged: {}", error.what());
        return std::nullopt;
    }
}

Bundle::Bundle(std::unique_ptr<Contents> contents) : contents_(std::move(contents)) {}

Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::FromFile(const std::filesystem::path& file, std::uint8_t scramble) {
    if (std::error_code error; !std::filesystem::is_regular_file(file, error)) {
        throw BundleError("cannot read " + file.string());
    }
    // Entries are read from the file as they are asked for; a replaced file is still read as it was when opened.
    return Mount([&] { return ZipReader::FromFile(file, scramble); });
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes) {
    return Mount([&] { return ZipReader::FromBytes(std::move(bytes)); });
}

// Takes a function rather than an open archive so that opening happens inside the try, and its
// errors become BundleErrors as well. A bundle that fails here has not been listed or mounted yet.
std::shared_ptr<Bundle> Bundle::Mount(const std::function<ZipReader()>& open) {
    std::shared_ptr<Bundle> bundle;
    try {
        bundle.reset(new Bundle(std::make_unique<Contents>(open())));
    } catch (const std::exception& error) {
        throw BundleError(std::string("not a usable bundle: ") + error.what());
    }
    for (const std::string& scene : bundle->ScenePaths()) Scenes::List(*bundle->contents_, scene);
    auto& mounted = Mounts::Get().mounted;
    // Searches merely skip bundles that are gone; their entries are removed here, at the next
    // mounting.
    std::erase_if(mounted, [](const auto& mount) { return mount.expired(); });
    mounted.push_back(bundle);
    return bundle;
}

const std::vector<std::string>& Bundle::ScenePaths() const {
    return contents_->scenes;
}

Sprite Bundle::TryFindSprite(std::string_view name) const {
    const auto* entry = LookupTranslated(contents_->sprites, name);
    if (entry == nullptr) return {};
    // Sprites on the same page share one texture through this slot, which starts out empty. The
    // method is const, but constness does not pass through the unique_ptr, so the cache can still
    // be filled. The loader holds the archive itself, not the bundle, and so works after the
    // bundle is gone.
    auto& texture = contents_->textures[entry->file];
    if (!texture) {
        texture = std::make_shared<Texture>(
            [zip = contents_->zip, file = entry->file] { return Contents::ReadEntry(*zip, file); }, entry->width,
            entry->height);
    }
    Sprite sprite = entry->sprite;
    sprite.texture = texture;
    return sprite;
}

SoundClip Bundle::TryFindSound(std::string_view name) const {
    const auto* entry = Lookup(contents_->sounds, name);
    if (entry == nullptr) return {};
    auto& clip = contents_->clips[entry->file];
    if (!clip) {
        // If reading fails the slot stays empty: the result is false as a bool, and the next
        // request tries the file again.
        if (auto ogg = contents_->Read(entry->file)) clip = std::make_shared<AudioClip>(std::move(*ogg), entry->length);
    }
    return {clip, entry->length, std::string(name)};
}

std::optional<std::string> Bundle::TryFindText(std::string_view key) const {
    const std::string* text = LookupTranslated(contents_->texts, key);
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

std::optional<std::string> Bundle::TryFindData(std::string_view name) const {
    const std::string* file = Lookup(contents_->dataFiles, name);
    return file != nullptr ? contents_->Read(*file) : std::nullopt;
}

Sprite TryFindSprite(std::string_view name) {
    return SearchMounted(&Bundle::TryFindSprite, name);
}

SoundClip TryFindSound(std::string_view name) {
    return SearchMounted(&Bundle::TryFindSound, name);
}

std::optional<std::string> TryFindData(std::string_view name) {
    return SearchMounted(&Bundle::TryFindData, name);
}

std::optional<std::string> TryFindText(std::string_view key) {
    return SearchMounted(&Bundle::TryFindText, key);
}

// Asks for one language by its full key, whichever language is set. There is no falling back to
// the plain English text.
std::optional<std::string> TryFindTextIn(std::string_view code, std::string_view key) {
    return TryFindText(std::string(key) + kLanguageMark + std::string(code));
}

Sprite FindSprite(std::string_view name) {
    return Reported(TryFindSprite(name), "sprite", name);
}

SoundClip FindSound(std::string_view name) {
    return Reported(TryFindSound(name), "sound", name);
}

std::string FindData(std::string_view name) {
    // Data that is found but empty gives the same "" as missing data, but without the logged
    // error.
    return Reported(TryFindData(name), "data", name).value_or("");
}

void SetAssetLanguage(std::string_view code) {
    auto& languages = Mounts::Get().languages;
    languages.clear();
    // Plain names are the English ones, so "en" leaves the list empty. For "tw" it becomes "tw",
    // "zh", and LookupTranslated tries the plain name after both.
    if (code != "en") languages.emplace_back(code);
    if (code == "tw") languages.emplace_back("zh");
}

void MountPackagedBundles(const std::filesystem::path& assetsFolder) {
    for (const auto& file : FilesIn(assetsFolder / kPackagedBundleFolder)) {
        // Keeping the pointer is what keeps the bundle mounted, as the list of mounts would let it
        // go at once. Where two packaged bundles share a name, the order of FilesIn decides which
        // wins. If one file throws, those before it stay mounted.
        if (file.extension() == kBundleExtension) Mounts::Get().packaged.push_back(Bundle::FromFile(file));
    }
}

}  // namespace gh

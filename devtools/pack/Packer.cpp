/*
 * Plans what the output folder should hold as a list of products, skips those whose fingerprint
 * and files are still in place, and makes the rest in parallel. Plan reads the recipes on every
 * run, since the fingerprints come from what was read; only the products that are left go on to
 * the Studio. Stamps links one run to the next: it must be loaded before products are dropped and
 * saved after the last worker has finished. WriteSheet reads the same sources but writes just one
 * contact sheet and leaves the stamps alone.
 */
#include "devtools/pack/Packer.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>

#include "devtools/pack/BundleWriter.h"
#include "engine/BundleFormat.h"
#include "platform/Files.h"
#include "platform/Zip.h"

namespace gh::pack {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;  // bytes by path

constexpr char kAppFolder[] = "app";
constexpr char kDownloadFolder[] = "download";
constexpr char kTilesBundle[] = "games";
constexpr char kStampFile[] = ".stamps.json";

// Files of the output that are made together, and made again when their fingerprint changes.
struct Product {
    // Key of the stamps, so it must be unique among the products and stay the same between runs.
    std::string name;
    // A change that does not reach this leaves the old files in place.
    std::string fingerprint;
    Content content;  // to be rendered first
    // May run twice for one product, see Make, so it must not use up what it captured.
    std::function<Files(const Content&, Studio&, Problems&)> make;
};

// Under heavy load libzip has now and then refused to write an archive in memory ("Read-only archive"), and the same
// product made again came out whole; so a product whose archive can't be written is made once more before that counts
// as a fault. What the first attempt found is dropped with it.
Files Make(const Product& product, Studio& studio, Problems& problems) {
    try {
        Problems attempt;
        Files files = product.make(product.content, studio, attempt);
        problems.Merge(attempt);
        return files;
    } catch (const ZipError&) {
        return product.make(product.content, studio, problems);
    }
}

std::string VersionOf(const std::string& fingerprint) {
    // Each part reads four hexadecimal digits, giving 0 to 65535: a fingerprint that starts with
    // 00ff1234abcd becomes 1.255.4660.43981.
    const auto part = [&](size_t index) { return std::stoi(fingerprint.substr(4 * index, 4), nullptr, 16); };
    return fmt::format("1.{}.{}.{}", part(0), part(1), part(2));
}

std::string FingerprintOf(const Files& files) {
    std::string all;
    // Files is sorted by path, so the order in which a folder was listed does not matter.
    for (const auto& [path, bytes] : files) all += path + Hash(bytes);
    return Hash(all);
}

Files FilesBelow(const fs::path& folder) {
    Files files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder).string()] = ReadWhole(entry.path());
    }
    return files;
}

Files Below(const std::string& folder, Files files) {
    Files moved;
    for (auto& [path, bytes] : files) moved[folder + "/" + path] = std::move(bytes);
    return moved;
}

std::string Archive(Files files) {
    std::vector<ZipEntry> entries;
    for (auto& [path, bytes] : files) entries.push_back({path, std::move(bytes), false});
    return WriteZip(entries);
}

std::string Manifest(const Files& bundles) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& [name, bytes] : bundles) {
        const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
        list.push_back({{"Name", name}, {"Hash", Hash(bytes)}, {"CRC", crc}});
    }
    return nlohmann::ordered_json{{"AssetBundles", list}}.dump(2);
}

std::string Scrambled(std::string bytes) {
    for (char& byte : bytes) byte = static_cast<char>(byte ^ kSceneScrambleByte);
    return bytes;
}

// The files are ready already: the closure carries its own copy of them, and the empty Content
// leaves nothing to render.
Product Copied(const std::string& name, const Files& files) {
    return {name, FingerprintOf(files), {}, [files](const Content&, Studio&, Problems&) { return files; }};
}

Product PackagedBundle(const std::string& name, const Content& content) {
    const auto path = fmt::format("{}/{}/{}{}", kAppFolder, kPackagedBundleFolder, name, kBundleExtension);
    return {path, content.Fingerprint(), content, [path](const Content& own, Studio& studio, Problems& problems) {
                return Files{{path, WriteBundle(own, studio, problems)}};
            }};
}

// A folder whose pictures are served as plain files, and its sounds as one bundle.
Product LooseArchive(const std::string& name, const fs::path& source, const std::string& folder,
                     const std::vector<std::string>& archives, Problems& sourceProblems) {
    Files others = FilesBelow(source);
    // Recipes, sounds and art/ are inputs, not things to serve. Other files, loose PNGs included,
    // go out as they are, unless a recipe of the same name puts its picture in their place below.
    std::erase_if(others, [](const auto& file) {
        return file.first.ends_with(".json") || file.first.ends_with(".ogg") || file.first.starts_with("art/");
    });
    const Content content = ReadFolder(source, sourceProblems);
    const auto make = [=](const Content& own, Studio& studio, Problems& problems) {
        Files files = others;
        for (const auto& picture : own.pictures) {
            if (picture.second.translation != 0) continue;
            // Guarded one by one, so a picture that fails is noted and the archive is still made.
            // The right side of the assignment is evaluated first, so a throw leaves no empty
            // entry behind.
            problems.Guard(picture.second.origin,
                           [&] { files[picture.first + ".png"] = studio.Bytes(picture.second); });
        }
        if (!own.sounds.empty()) files["mainmusic.dat"] = WriteBundle({.sounds = own.sounds}, studio, problems);
        const std::string archive = Archive(Below(folder, files));
        Files copies;
        for (const std::string& file : archives) copies["Android/" + file] = archive;
        return copies;
    };
    return {name, Hash(content.Fingerprint() + FingerprintOf(others)), content, make};
}

// With perBundle the bundles stay separate files below Android/, in a folder for the kind, with
// two manifests. Without it they go into a single zip, and the pictures travel inside the scene
// bundle instead of one of their own.
Files MakeGame(const Edition& edition, const Content& content, Studio& studio, Problems& problems) {
    const auto bundle = [&](const Content& part) { return WriteBundle(part, studio, problems); };
    Content scene{.scenes = edition.scenes, .data = content.data};
    Files bundles{{"englishres", bundle({.texts = content.texts})}};
    if (edition.perBundle) {
        bundles["art"] = bundle({.pictures = content.pictures});
    } else {
        scene.pictures = content.pictures;
    }
    // Scrambled before the manifest is made, so that Hash and CRC describe the bytes that are
    // written.
    bundles["scean"] = Scrambled(bundle(scene));
    Files music{{edition.music, bundle({.sounds = content.sounds})}};

    Files files;
    // Must come before the merges, which move the entries out of `bundles` and `music` and would
    // leave the manifests empty.
    if (edition.perBundle) files = {{"patch.json", Manifest(bundles)}, {"musicPatch.json", Manifest(music)}};
    files.merge(bundles);
    files.merge(music);
    if (edition.perBundle) return Below("Android/" + edition.kind + "/Android", std::move(files));
    return {{"Android/" + edition.kind + ".zip", Archive(Below(edition.folder + "/Android", std::move(files)))}};
}

Product GameDownload(const Edition& edition, const Content& content) {
    const Json inputs = {content.Fingerprint(), edition.folder, edition.music, edition.scenes, edition.perBundle};
    // bind_front stores a copy of the edition, so the product outlives the list of games it was
    // planned from. The kind is not among the inputs because it is the product's name.
    return {edition.kind, Hash(inputs.dump()), content, std::bind_front(MakeGame, edition)};
}

std::vector<Game> ReadGames(const PackOptions& options, Problems& problems) {
    std::vector<Game> games(options.games.size());
    InParallel(games.size(), [&](size_t i) {
        const GameSource& source = options.games[i];
        // Each worker writes only its own slot and Problems locks itself, so no further lock is
        // needed. A game that throws leaves an empty Game, which adds no products.
        problems.Guard(source.folder.string(), [&] { games[i] = ReadGame(source.folder, source.families, problems); });
    });
    return games;
}

Content TilesOf(const std::vector<Game>& games) {
    Content tiles;
    for (const Game& game : games) tiles.Merge(game.forHall);
    return tiles;
}

std::vector<Product> PlanDownloads(const PackOptions& options, const std::vector<Game>& games, Problems& problems) {
    const fs::path source = options.content / kDownloadFolder;
    std::vector<Product> products{
        LooseArchive("Hall", source / "hall", "MainGame/Android", {"Hall.zip", "Hall1.zip", "Hall2.zip"}, problems),
        LooseArchive("Ads", source / "adverts", "AdvertisingPng", {"AdvertisingPng.zip"}, problems)};
    for (const Game& game : games) {
        for (const Edition& edition : game.editions) products.push_back(GameDownload(edition, game.content));
    }
    // Lists the downloads that need not be made again as well, so it is put together here, before
    // Pack drops those. Its own product is added afterwards and so is not listed.
    Json versions;
    for (const Product& product : products) {
        if (versions.contains(product.name)) problems.Add(product.name, "two games have this kind");
        versions[product.name] = VersionOf(product.fingerprint);
    }
    products.push_back(Copied("versions.json", {{"versions.json", versions.dump(2)}}));
    return products;
}

std::vector<Product> Plan(const PackOptions& options, Problems& problems, std::vector<std::string>& warnings) {
    const std::vector<Game> games = ReadGames(options, problems);
    std::vector<Product> products = PlanDownloads(options, games, problems);
    products.push_back(Copied("app/", Below(kAppFolder, FilesBelow(options.content / kAppFolder))));

    // The tiles start the bundle named by kTilesBundle; a content folder of that name is added to
    // it, with the tiles winning. The map also keeps bundles in name order, however the directory
    // is listed.
    std::map<std::string, Content> packaged{{kTilesBundle, TilesOf(games)}};
    for (const auto& entry : fs::directory_iterator(options.content)) {
        const std::string name = entry.path().filename();
        if (entry.is_directory() && name != kAppFolder && name != kDownloadFolder) {
            packaged[name].Merge(ReadFolder(entry.path(), problems));
        }
    }
    // Serves only to find names that two packaged bundles define differently. These are warnings,
    // and each bundle is still packed with all its own entries.
    Content all;
    for (const auto& [name, content] : packaged) {
        for (const std::string& clash : all.Merge(content)) {
            if (clash.find(kLanguageMark) != std::string::npos) continue;
            warnings.push_back(fmt::format("'{}' of the bundle {} hides that of another packaged bundle", clash, name));
        }
        products.push_back(PackagedBundle(name, content));
    }
    return products;
}

// What earlier runs wrote: for each product, its fingerprint and its files.
class Stamps {
public:
    // A missing or damaged stamp file parses to a discarded value and counts as no stamps, so
    // everything is made again. output_ must stay declared before old_, whose initializer reads
    // it.
    explicit Stamps(fs::path output)
        : output_(std::move(output)), old_(Json::parse(ReadFile(output_ / kStampFile).value_or(""), nullptr, false)) {
        if (!old_.is_object()) old_ = Json::object();
    }

    // An unknown product reads as an empty fingerprint, which matches no product, so "files" is
    // looked up only in a real stamp. Files are checked for existence, not content. Takes no lock,
    // so it must run before the workers start.
    bool KeepIfCurrent(const Product& product) {
        const Json stamp = old_.value(product.name, Json::object());
        const auto exists = [&](const Json& file) { return fs::exists(output_ / file.get<std::string>()); };
        if (stamp.value("fingerprint", "") != product.fingerprint || !std::ranges::all_of(stamp.at("files"), exists))
            return false;
        new_[product.name] = stamp;
        return true;
    }

    void Record(const std::string& name, const std::string& fingerprint, const Files& files) {
        const std::lock_guard lock(mutex_);
        new_[name] = {{"fingerprint", fingerprint}, {"files", Json::array()}};
        for (const auto& [path, bytes] : files) new_[name]["files"].push_back(path);
    }

    // Removes the files that are no longer made, too.
    void Save() const {
        // A product that was neither kept nor recorded, because it failed or left the plan, loses
        // its old files here. A file that moved to another product stays, as the sets are compared
        // across products.
        const std::set<std::string> kept = FilesOf(new_);
        for (const std::string& file : FilesOf(old_)) {
            if (const auto path = PathInside(output_, file); path && !kept.contains(file)) fs::remove(*path);
        }
        if (new_ != old_) WriteFileAtomically(output_ / kStampFile, new_.dump());
    }

private:
    static std::set<std::string> FilesOf(const Json& stamps) {
        std::set<std::string> files;
        for (const Json& stamp : stamps) files.merge(stamp.at("files").get<std::set<std::string>>());
        return files;
    }

    fs::path output_;
    Json old_;
    Json new_ = Json::object();
    std::mutex mutex_;
};

}  // namespace

PackReport Pack(const PackOptions& options) {
    PackReport report;
    Problems problems;
    Stamps stamps(options.output);
    std::vector<Product> products = Plan(options, problems, report.warnings);
    // Must come before pointers to the contents are taken below, since erasing moves the products
    // that remain.
    std::erase_if(products, [&](const Product& product) { return stamps.KeepIfCurrent(product); });

    Studio studio(options.cache, options.figures);
    std::vector<const Content*> contents;
    for (const Product& product : products) contents.push_back(&product.content);
    studio.Prepare(contents, problems);

    std::atomic<int> written = 0;
    InParallel(products.size(), [&](size_t i) {
        const Product& product = products[i];
        problems.Guard(product.name, [&] {
            // A list per product tells whether this one came out whole. Faults from reading the
            // recipes are already in `problems` and are met again in any case, as Plan reads
            // everything on each run.
            Problems own;
            const Files files = Make(product, studio, own);
            // Written before it is recorded: if a write throws, Guard notes it and the product
            // stays without a stamp.
            for (const auto& [path, bytes] : files) WriteFileAtomically(options.output / path, bytes);
            written += static_cast<int>(files.size());
            // What is incomplete gets no fingerprint, so that the next run meets its faults again.
            stamps.Record(product.name, own.All().empty() ? product.fingerprint : "", files);
            problems.Merge(own);
        });
    });
    stamps.Save();
    report.errors = problems.All();
    report.rendered = studio.RenderedCount();
    report.written = written;
    return report;
}

// A game's folder name is tried first, then the bundle of tiles, then a folder of the content. An
// unknown name throws ContentError to the caller, while faults in recipes go into the report.
PackReport WriteSheet(const PackOptions& options, const std::string& name, const fs::path& file) {
    Problems problems;
    Content content;
    const auto game = std::ranges::find(options.games, name,
                                        [](const GameSource& source) { return source.folder.filename().string(); });
    if (game != options.games.end()) {
        const Game read = ReadGame(game->folder, game->families, problems);
        content = read.content;
        content.Merge(read.forHall);
    } else if (name == kTilesBundle) {
        content = TilesOf(ReadGames(options, problems));
    } else if (fs::is_directory(options.content / name)) {
        content = ReadFolder(options.content / name, problems);
    } else {
        throw ContentError(
            fmt::format("'{}' is neither a built game nor a folder of {}", name, options.content.string()));
    }
    content.sounds.clear();
    Studio studio(options.cache, options.figures);
    WriteFileAtomically(file, WriteContactSheet(content, studio, problems));
    return {.errors = problems.All(), .rendered = studio.RenderedCount(), .written = 1};
}

}  // namespace gh::pack

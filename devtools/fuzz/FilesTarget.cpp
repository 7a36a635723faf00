// The first byte of an input says what the rest is.
#include <cstdlib>

#include "devtools/fuzz/Targets.h"
#include "engine/Bundle.h"
#include "engine/BundleFormat.h"
#include "engine/Engine.h"
#include "platform/Files.h"
#include "platform/Zip.h"
#include "resources/Manifest.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

// Feed picks the reader by this byte and Mutate leaves it in place, so an input stays of its kind
// however often it is changed.
constexpr char kArchive = 'A', kBundle = 'B', kIndex = 'I', kManifest = 'M';

// The file names match those that BundleAround packs, and each "a" is a name that Mount looks up.
// A change to one of the three has to be made in the others.
constexpr std::string_view kSampleIndex = R"({"format":1,"scenes":["Main"],
    "pages":[{"file":"page.png","width":4,"height":4}],
    "sprites":{"a":{"page":0,"rect":[0,0,2,2],"size":[8,8],"border":[1,1,1,1]}},
    "sounds":{"a":{"file":"sound.ogg","length":0.5}},"texts":{"a":"b","a@zh":"c"},"data":{"a":"data"}})";

// Lets an index be changed as plain JSON and still reach the bundle's reader inside a well-formed
// archive. The page and the sound are mere stubs of one byte.
std::string BundleAround(std::string_view index) {
    return WriteZip(
        {{kBundleIndexFile, std::string(index), false}, {"page.png", "x"}, {"sound.ogg", "x"}, {"data", "1"}});
}

// Aborts instead of throwing, so that no catch on the way can swallow the finding. The reason is
// logged first, since nothing runs after the abort.
void Require(bool holds, std::string_view what) {
    if (holds) return;
    LogError("{}", what);
    std::abort();
}

class FilesTarget : public FuzzTarget {
public:
    // The valid files come from the program's own writers, so the seeds follow a change of format.
    // The archive also holds a folder, a name that climbs out with ".." and an absolute one, to
    // start the search near those cases.
    std::vector<std::string> Seeds() override {
        const TemporaryFolder folder;
        WriteManifest(folder.Path() / "manifest", {{"scean", std::string(32, 'a'), 7}, {"art/a", "b", 0}});
        return {
            kArchive + WriteZip({{"game/"}, {"game/a", "some text, some text"}, {"../b", "c", false}, {"/c", "d"}}),
            kBundle + BundleAround(kSampleIndex),
            kIndex + std::string(kSampleIndex),
            kManifest + ReadFile(folder.Path() / "manifest").value(),
        };
    }

    // An empty input has no kind, and an unknown first byte matches no reader, so both are passed
    // over.
    void Feed(std::string_view input) override {
        if (input.empty()) return;
        const std::string body(input.substr(1));
        try {
            if (input[0] == kArchive) Unpack(body);
            if (input[0] == kBundle) Mount(body);
            if (input[0] == kIndex) Mount(BundleAround(body));
            if (input[0] == kManifest) ReadNames(body);
        } catch (const ZipError&) {
        } catch (const BundleError&) {
            // These two are how a bad file is refused; any other exception is a finding.
        }
    }

    // An archive's body is no JSON, so MutateJson hands it to the text mutator, while an index or
    // a manifest has one value changed. An empty input becomes a bare "A".
    std::string Mutate(std::string input, Chance& chance, const TextMutator& mutateText) const override {
        if (input.empty()) return {kArchive};
        return input[0] + MutateJson(input.substr(1), false, chance, mutateText);
    }

private:
    static void Unpack(const std::string& bytes) {
        const ZipReader archive = ZipReader::FromBytes(bytes);
        const TemporaryFolder outer;
        // The target lies one level down, so that an entry that climbs out of it lands in a folder
        // that can be counted.
        const fs::path target = outer.Path() / "target";
        fs::create_directory(target);
        for (std::size_t entry = 0; entry < archive.Names().size(); ++entry) {
            archive.Extract(entry, target);
            // Only "target" may be there: if "../b" were written as named, "b" would lie beside it
            // and the count would be 2.
            Require(std::distance(fs::directory_iterator(outer.Path()), {}) == 1, "an entry left its folder");
        }
    }

    // What the lookups find doesn't matter; they are made so that a wrong index has the chance to
    // do harm after it was accepted.
    static void Mount(const std::string& bytes) {
        const auto bundle = Bundle::FromBytes(bytes);
        bundle->TryFindSprite("a");
        bundle->TryFindSound("a");
        bundle->TryFindText("a");
        bundle->TryFindData("a");
    }

    void ReadNames(const std::string& text) const {
        const fs::path file = folder_.Path() / "manifest";
        // ReadManifest takes a path, so the text goes through a file, the same one for each input.
        // A manifest that gives no value counts as an empty one and passes.
        WriteFileAtomically(file, text);
        for (const AssetBundleLoadData& entry : ReadManifest(file).value_or(Manifest())) {
            // Normalised first, so that a climb hidden in the middle shows at the front:
            // "a/../../b" becomes "../b" and is a finding, while "a/../b" becomes "b" and passes.
            // An empty name has no first part to look at, hence the test before begin().
            const fs::path name = fs::path(entry.Name).lexically_normal();
            Require(name.is_relative() && (name.empty() || *name.begin() != ".."),
                    "a manifest's name leaves its folder");
        }
    }

    Engine engine_;
    TemporaryFolder folder_;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeFilesTarget() {
    return std::make_unique<FilesTarget>();
}

}  // namespace gh

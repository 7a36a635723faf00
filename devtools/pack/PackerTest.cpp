// Packs small content folders and reads the result with the client's own bundle code.
#include "devtools/pack/Packer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "base/Strings.h"
#include "devtools/pack/BuildLayout.h"
#include "devtools/pack/Cache.h"
#include "devtools/pack/art/Image.h"
#include "devtools/pack/sound/Sounds.h"
#include "engine/Bundle.h"
#include "engine/BundleFormat.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "platform/Files.h"
#include "platform/Texture.h"
#include "platform/Zip.h"
#include "tests/support/ExpectedErrors.h"

namespace gh::pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Has one entry for each section the tests read back. Each side of a '|' is a language, English
// first, and "Spin Stop" gives one recipe to two names. Other tests edit this text by replacing
// "round red", "gi:sun red" and "Sun|日", so those pieces must stay exactly as spelled.
constexpr char kGame[] = R"({
    "game": {"title": "Sun|日", "tile": "gi:sun red 40x40"},
    "pictures": {"Wild": "shape round red 20x10"},
    "sounds": {"Spin Stop": "click length=0.25"},
    "texts": {"win": ["Win", "赢"]},
    "data": {"Odds": [2, 3]}
})";

class PackerTest : public testing::Test {
protected:
    PackerTest() { Write("content/app/IP.txt", "local"); }

    std::filesystem::path At(const std::string& path) const { return folder_.Path() / path; }
    void Write(const std::string& path, const std::string& text) const { WriteFileAtomically(At(path), text); }
    // Reads the file afresh on each call, so the same call before and after a second pack compares
    // two builds.
    std::string Output(const std::string& path) const { return ReadWhole(options_.output / path); }
    std::string Version(const std::string& name) const { return Json::parse(Output("versions.json")).at(name); }

    // Appends the game last, which lets a test withdraw the newest one with pop_back(). The folder
    // name doubles as the game's name.
    void AddGame(const std::string& name, const std::string& recipes,
                 std::vector<std::filesystem::path> families = {}) {
        Write(name + "/content.json", recipes);
        options_.games.push_back({At(name), std::move(families)});
    }

    // Expects no errors but lets the test go on, and hands back the report for tests that look at
    // its counts.
    PackReport PackCleanly() const {
        PackReport report = Pack(options_);
        EXPECT_THAT(report.errors, IsEmpty());
        return report;
    }

    // Undoes the scrambling of a scene bundle. XOR with the same byte is its own inverse, so this
    // loop would scramble as well as restore. The copy taken by value is changed in place. The
    // caller has to hold the result, as the bundle's assets can be found only while it lives.
    static std::shared_ptr<Bundle> MountScenes(std::string bytes) {
        for (char& byte : bytes) byte = static_cast<char>(byte ^ kSceneScrambleByte);
        return Bundle::FromBytes(bytes);
    }

    // Must stay ahead of options_, whose initializer calls At() and so needs the folder to exist.
    // Members are destroyed in reverse order, so the folder also outlives the engine.
    TemporaryFolder folder_;
    // Filled by position, in the order of PackOptions: content, games, output, figures, cache.
    // Only the figures come from outside the temporary folder.
    PackOptions options_{At("content"), {}, At("out"), OptionsOfThisBuild().figures, At("cache")};
    Engine engine_;
};

// Each case is one section with a single faulty entry called Bad. ElementsAre with one matcher
// also fails if the fault causes a second error or if the good file beside it is blamed.
TEST_F(PackerTest, AFaultNamesItsFileAndEntryAndSparesTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("pictures": {"Bad": "symbl gi:sun"})", "unknown template 'symbl'"},
        {R"("pictures": {"Bad": "symbol gi:sunrize-sun"})", "unknown figure 'gi:sunrize-sun'; try"},
        {R"("pictures": {"Bad": "glow mauve"})", "unknown palette 'mauve'"},
        {R"("palettes": {"a": "b", "b": "a"}, "pictures": {"Bad": "glow a"})", "unknown palette 'a'"},
        {R"("pictures": {"Bad": "glow colour=red"})", "no parameter 'colour'"},
        {R"("pictures": {"Bad": "glow size=big"})", "size needs a number"},
        {R"("pictures": {"Bad": "glow 9000x9000"})", "1 to 4096 pixels"},
        {R"("pictures": {"Bad": "backdrop scenery=moat 8x8"})", "unknown scenery 'moat'"},
        {R"("pictures": {"Bad": "svg <g>"})", "bad SVG"},
        {R"("sounds": {"Bad": "kazoo"})", "unknown voice 'kazoo'"},
        {R"("sounds": {"Bad": "song polka"})", "unknown mood 'polka'"},
        {R"("data": {"Bad": "absent.txt"})", "cannot read"},
    };
    Write("content/common/good.json", R"({"pictures": {"Good": "glow 8x8"}})");
    for (const auto& [section, message] : cases) {
        // Overwrites the previous case, so there is one fault in the content at a time.
        Write("content/common/bad.json", "{" + section + "}");
        // The second run starts with the cache and output that the first one left, and has to
        // report the same error again instead of taking the entry as done.
        for (int run = 0; run < 2; ++run) {
            EXPECT_THAT(Pack(options_).errors, ElementsAre(AllOf(HasSubstr("bad.json: Bad: "), HasSubstr(message))));
        }
        EXPECT_TRUE(Bundle::FromBytes(Output("app/bundles/common.dat"))->TryFindSprite("Good")) << section;
    }
}

TEST_F(PackerTest, AGameArchiveHoldsWhatTheClientMounts) {
    AddGame("SunWyrm", kGame);
    PackCleanly();
    // Registered as Bundled, the scene can be loaded only while a mounted bundle holds it, which
    // the checks before and after scenes.reset() rely on.
    Scenes::Register("Scean005_SunWyrm_Main", [](Node&) {}, Scenes::Source::Bundled);
    MountPackagedBundles(options_.output / "app");
    const auto archive = ZipReader::FromBytes(Output("Android/SunWyrm.zip"));
    // The scene bundle is scrambled in the archive, so reading it as it stands must fail.
    EXPECT_THROW(Bundle::FromBytes(archive.Read("SunWyrm/Android/scean")), BundleError);
    auto scenes = MountScenes(archive.Read("SunWyrm/Android/scean"));
    // This variable and the next are not used again, but they keep their bundles mounted for the
    // lookups below.
    const auto texts = Bundle::FromBytes(archive.Read("SunWyrm/Android/englishres"));
    const auto music = Bundle::FromBytes(archive.Read("SunWyrm/Android/sunwyrmmusic.dat"));

    EXPECT_TRUE(Scenes::CanLoad("Scean005_SunWyrm_Main"));
    EXPECT_EQ(FindData("Odds"), "[2,3]");
    EXPECT_NEAR(FindSound("Spin").length, 0.25, 0.001);
    // Both names of the "Spin Stop" recipe share one clip instead of holding a copy each.
    EXPECT_EQ(FindSound("Spin").clip, FindSound("Stop").clip);
    EXPECT_TRUE(FindSprite("Tile_SunWyrm"));

    const Sprite englishTitle = FindSprite("Title_SunWyrm");
    // The recipe gives only 赢; the Traditional 贏 is derived from it by the packer.
    SetAssetLanguage("tw");
    EXPECT_EQ(TryFindText("win"), "贏");
    EXPECT_NE(FindSprite("Title_SunWyrm"), englishTitle);
    // The game has no Thai text, so the lookup falls back on the English title.
    SetAssetLanguage("th");
    EXPECT_EQ(TryFindText("GameName_SunWyrm"), "Sun");

    const Sprite wild = FindSprite("Wild");
    // Unmounts the scene bundle. The scene and the names are gone at once, while the sprite
    // fetched before still holds its texture. Its width in texture coordinates times the page
    // width gives back the 20 pixels of the 20x10 recipe.
    scenes.reset();
    EXPECT_FALSE(Scenes::CanLoad("Scean005_SunWyrm_Main"));
    EXPECT_FALSE(TryFindSprite("Wild"));
    EXPECT_NEAR((wild.uvMax.x - wild.uvMin.x) * static_cast<float>(wild.texture->Width()), 20, 0.01);
    // Has to be in place before the lookup, since FindSprite is expected to report the missing
    // name, which it is given here.
    const ExpectedErrors expected("Wild");
    EXPECT_FALSE(FindSprite("Wild"));
}

TEST_F(PackerTest, TraditionalLetteringIsMadeFromTheSimplified) {
    // Chosen so that both outcomes occur. 烈日神龙 and 免费 change in Traditional script, to 烈日神龍 and
    // 免費, while 新 and 百搭 read the same in both.
    AddGame("SunWyrm", R"({
        "game": {"title": "Sun Wyrm|烈日神龙", "tile": "gi:sun red 40x40 badge='NEW|新'"},
        "pictures": {"Free": "symbol gi:sun red 40x40 caption='FREE|免费'", "Wild": "symbol gi:sun red 40x40 caption='WILD|百搭'"}
    })");
    PackCleanly();
    // Lists the sprite names straight from a bundle's index, so a missing or surplus language
    // variant shows up, which a lookup with its fallback would hide.
    const auto spritesOf = [](const std::string& bundle) {
        const Json index = Json::parse(ZipReader::FromBytes(bundle).Read(kBundleIndexFile));
        std::vector<std::string> names;
        for (const auto& entry : index.at("sprites").items()) names.push_back(entry.key());
        return names;
    };
    // Only what reads differently gets a picture of its own; the rest falls back on the Simplified.
    EXPECT_THAT(
        spritesOf(Output("app/bundles/games.dat")),
        ElementsAre("Tile_SunWyrm", "Tile_SunWyrm@zh", "Title_SunWyrm", "Title_SunWyrm@tw", "Title_SunWyrm@zh"));
    const auto archive = ZipReader::FromBytes(Output("Android/SunWyrm.zip"));
    std::string scenes = archive.Read("SunWyrm/Android/scean");
    // Needed here because the index is read directly from the zip, without MountScenes.
    for (char& byte : scenes) byte = static_cast<char>(byte ^ kSceneScrambleByte);
    EXPECT_THAT(spritesOf(scenes), ElementsAre("Free", "Free@tw", "Free@zh", "Wild", "Wild@zh"));

    MountPackagedBundles(options_.output / "app");
    const auto mounted = MountScenes(archive.Read("SunWyrm/Android/scean"));
    SetAssetLanguage("zh");
    const Sprite simplifiedTitle = FindSprite("Title_SunWyrm");
    const Sprite simplifiedFree = FindSprite("Free");
    EXPECT_EQ(TryFindText("GameName_SunWyrm"), "烈日神龙");
    SetAssetLanguage("tw");
    EXPECT_EQ(TryFindText("GameName_SunWyrm"), "烈日神龍");
    EXPECT_NE(FindSprite("Title_SunWyrm"), simplifiedTitle);
    EXPECT_NE(FindSprite("Free"), simplifiedFree);
    SetAssetLanguage("en");

    // The same recipes give the same bytes, even without the cache.
    const std::string hall = Output("app/bundles/games.dat");
    // With both the cache and the output gone, nothing can be reused and every picture is drawn
    // again.
    std::filesystem::remove_all(options_.cache);
    std::filesystem::remove_all(options_.output);
    PackCleanly();
    EXPECT_EQ(Hash(Output("app/bundles/games.dat")), Hash(hall));
}

// One folder describes two editions through the array under "game", and builds on a family. The
// game's side of 12 replaces the family's 8 inside the family's own recipe, so Fish comes out at
// 12x12, while Net is replaced as a whole and becomes 16x16.
TEST_F(PackerTest, EditionsOfAFamilyAreServedAgainstManifests) {
    Write("family/content.json",
          R"({"values": {"side": 8}, "pictures": {"Fish": "glow size=$side", "Net": "glow 8x8"}})");
    AddGame("Tidelord", R"({
        "game": [{"title": "Tide", "tile": "gi:sun 40x40"},
                 {"title": "Tide 2", "tile": "gi:sun 40x40", "kind": "Tidelord2"}],
        "values": {"side": 12},
        "pictures": {"Net": "glow 16x16"}
    })",
            {At("family")});
    PackCleanly();

    std::vector<std::string> listed;
    // The order of the two manifests matters, as the names are collected in one list and compared
    // in sequence, with the music last.
    for (const std::string manifest : {"patch.json", "musicPatch.json"}) {
        const Json bundles = Json::parse(Output("Android/Tidelord2/Android/" + manifest)).at("AssetBundles");
        for (const Json& entry : bundles) {
            listed.push_back(entry.at("Name"));
            // Each listed hash must match the file lying beside the manifest under the listed
            // name.
            EXPECT_EQ(entry.at("Hash"), Hash(Output("Android/Tidelord2/Android/" + listed.back())));
        }
    }
    // The music bundle is named after the folder, Tidelord, even for the edition Tidelord2.
    EXPECT_THAT(listed, ElementsAre("art", "englishres", "scean", "tidelordmusic.dat"));
    const auto art = Bundle::FromBytes(Output("Android/Tidelord/Android/art"));
    EXPECT_EQ(FindSprite("Fish").size, Vec2(12, 12));
    EXPECT_EQ(FindSprite("Net").size, Vec2(16, 16));
}

TEST_F(PackerTest, OnlyWhatChangedIsMadeAgainAndVersionsFollowTheContent) {
    AddGame("Tangy7", kGame);
    AddGame("Nova97", kGame);
    PackCleanly();
    const std::string versionOne = Version("Tangy7");
    const std::string versionTwo = Version("Nova97");
    const std::string archive = Output("Android/Tangy7.zip");
    // Packing again without a change must leave every file alone.
    EXPECT_EQ(PackCleanly().written, 0);

    Write("Nova97/content.json", Replace(kGame, "round red", "round blue"));
    const PackReport edited = PackCleanly();
    // Only the picture whose recipe changed is drawn; everything else of both games comes from the
    // cache.
    EXPECT_EQ(edited.rendered, 1);
    // One of the two is versions.json, since Nova97 gets a new version in it.
    EXPECT_EQ(edited.written, 2);
    EXPECT_EQ(Version("Tangy7"), versionOne);
    EXPECT_NE(Version("Nova97"), versionTwo);

    // A lost file is made again, byte for byte even without the cache; a game that left the build is withdrawn.
    std::filesystem::remove_all(options_.cache);
    std::filesystem::remove(options_.output / "Android/Tangy7.zip");
    // Removes Nova97, the game added last. Tangy7 stays, so its deleted archive has to come back.
    options_.games.pop_back();
    PackCleanly();
    EXPECT_EQ(Hash(Output("Android/Tangy7.zip")), Hash(archive));
    EXPECT_FALSE(std::filesystem::exists(options_.output / "Android/Nova97.zip"));
}

// The first pack fills the cache from the recipes, so the second has to notice the new files
// although the recipes are unchanged.
TEST_F(PackerTest, AFileOfTheSameNameReplacesTheRecipe) {
    Write("content/common/a.json", R"({"pictures": {"Panel": "panel 64x64 border=9"}, "sounds": {"Click": "click"}})");
    PackCleanly();
    Write("content/common/art/Panel.png", EncodePng(Image(200, 100)));
    Write("content/common/Click.ogg", RenderSound(Recipe(SoundGrammar(), "bell length=2")));
    PackCleanly();
    MountPackagedBundles(options_.output / "app");
    const Sprite panel = FindSprite("Panel");
    // The pixels come from the 200x100 file, while the size of 64x64 and the border of 9 still
    // come from the recipe.
    EXPECT_GE(panel.texture->Width(), 200);
    EXPECT_EQ(panel.size, Vec2(64, 64));
    EXPECT_EQ(panel.border.top, 9);
    EXPECT_NEAR(FindSound("Click").length, 2, 0.001);

    // A replacement that cannot be read is an error of its own; the recipe does not quietly step
    // in.
    Write("content/common/art/Panel.png", "not a picture");
    EXPECT_THAT(Pack(options_).errors, ElementsAre(HasSubstr("Panel: bad PNG")));
}

// Pages group pictures by language and by the page group that a recipe names, so that a screen that shows only a
// group's decodes no others.
TEST_F(PackerTest, PicturesKeepTheirPixelsOverSeveralPagesAndEachLanguageAndGroupHasItsOwn) {
    // The two digits in a rectangle's name are also the red of its colour, read as hexadecimal, so
    // each picture can be recognised by its pixels.
    Write("content/common/a.json", R"({"pictures": {"group": {"template": "shape", "each": {
        "Tall{10..50}": "rect #{}0000 300x330", "Small{60..63}": "rect #{}0000 7x{}", "Huge{70}": "rect #{}0000 2100x9",
        "First{80..81}": "rect #{}0000 7x7 page=first"}},
        "Sign{1..3}": "title 'OPEN {}|开门 {}' gold 120x30"}})");
    PackCleanly();
    const auto zip = ZipReader::FromBytes(Output("app/bundles/common.dat"));
    const Json index = Json::parse(zip.Read(kBundleIndexFile));
    std::vector<Image> pages;
    for (const Json& page : index.at("pages")) pages.push_back(DecodePng(zip.Read(page.at("file").get<std::string>())));
    // Two pages of rectangles, the wide one on its own, one for the first group, and one for each language of the
    // signs.
    EXPECT_EQ(pages.size(), 7);
    // The names are 41 Tall, 4 Small, 1 Huge and 2 First, plus 3 signs in three forms each:
    // English, Simplified and the Traditional derived from it. 48 + 9 = 57.
    EXPECT_EQ(index.at("sprites").size(), 57);
    std::map<int, std::set<std::string>> kindsOfPage;
    for (const auto& [name, sprite] : index.at("sprites").items()) {
        const auto mark = name.find(kLanguageMark);
        const bool sign = name.starts_with("Sign");
        const bool first = name.starts_with("First");
        // Sorts each sprite under one label: its language suffix if it has one, "en" for a plain
        // sign, "first" for the named group, and empty for the rest. A page that collects two
        // labels has mixed what must be kept apart.
        kindsOfPage[sprite.at("page")].insert(mark != std::string::npos ? name.substr(mark)
                                              : sign                    ? "en"
                                              : first                   ? "first"
                                                                        : "");
        // Lettering has no single flat colour to compare.
        if (sign) continue;
        const Image& page = pages.at(sprite.at("page"));
        const auto [x, y, width, height] = sprite.at("rect").get<std::array<int, 4>>();
        // For Tall10 this is 0x10, or 16. Checking two opposite corners catches a rectangle that
        // is shifted, cut off or overlapped by a neighbour there.
        const int red = std::stoi(name.substr(name.size() - 2), nullptr, 16);
        EXPECT_EQ(page.At(x, y).r, red) << name;
        EXPECT_EQ(page.At(x + width - 1, y + height - 1).r, red) << name;
    }
    for (const auto& [page, kinds] : kindsOfPage) EXPECT_EQ(kinds.size(), 1) << "page " << page;
}

// The hall shows a few of the games at a time: each game's tile, and each language's title of it, is a page apart.
TEST_F(PackerTest, EachGamesTileAndTitleAreOnPagesOfTheirOwn) {
    AddGame("SunWyrm", kGame);
    // Tile and title both differ from the first game's, so no two of the pictures are alike.
    AddGame("Tangy7", Replace(Replace(kGame, "gi:sun red", "gi:sun blue"), "Sun|日", "Tangy|柑"));
    PackCleanly();
    const Json index =
        Json::parse(ZipReader::FromBytes(Output("app/bundles/games.dat")).Read(kBundleIndexFile)).at("sprites");
    std::set<int> pages;
    for (const auto& [name, sprite] : index.items()) pages.insert(sprite.at("page").get<int>());
    // As many pages as sprites means that no page is shared.
    EXPECT_EQ(pages.size(), index.size());
    // 日 and 柑 read the same in Traditional script, so no third title is made.
    EXPECT_EQ(pages.size(), 6);  // two tiles, and two titles in English and Chinese
}

// Keeps the documentation honest, too.
TEST(Sounds, EveryDocumentedVoiceAndMoodIsNeitherFaintNorLoud) {
    const std::string guide = ReadWhole(OptionsOfThisBuild().content / "../docs/content.md");
    const auto namesBetween = [&](std::string_view from, std::string_view to) {
        // Takes the text between the two markers and splits it at backticks, so the odd pieces are
        // the quoted names: "a `b` c `d`" gives b and d. A marker missing from the guide makes
        // at() throw.
        const auto pieces = Split(Split(Split(guide, from).at(1), to).at(0), '`');
        std::vector<std::string> names;
        for (size_t i = 1; i < pieces.size(); i += 2) names.push_back(pieces[i]);
        // Guards against a reworded guide that leaves the list nearly empty, with which the loops
        // below would pass without checking much.
        EXPECT_GT(names.size(), 10);
        return names;
    };
    const auto check = [](const std::string& name, const std::vector<float>& samples) {
        double energy = 0;
        for (const float sample : samples) energy += sample * sample;
        // The root mean square of the samples. An empty sound gives 0/0, which is not a number and
        // fails both comparisons.
        const double loudness = std::sqrt(energy / static_cast<double>(samples.size()));
        EXPECT_TRUE(loudness > 0.02 && loudness < 0.3) << name << " " << loudness;
    };
    // The list stops just before `silence`, which could not pass the lower bound.
    for (const std::string& voice : namesBetween("| For | Voices |", "`silence`"))
        check(voice, PlayVoice(Recipe(SoundGrammar(), voice)));
    for (const std::string& mood : namesBetween("Moods:", "It takes")) {
        check(mood, ComposeSong(Recipe(SoundGrammar(), "song bars=2 " + mood)));
    }
}

}  // namespace
}  // namespace gh::pack

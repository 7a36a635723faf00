/*
 * Runs the downloads against a server that answers from a temporary folder and from prepared
 * replies, stepping the engine until each routine has ended. Publish sets up the server's side,
 * FetchBundles runs an update and returns what was asked for, and Held reads the manifest that the
 * device keeps. The data folder lasts for a whole test, so a second fetch starts from what the
 * first one left.
 */
#include "resources/ResourceBase.h"

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/FolderHttpBackend.h"
#include "platform/Zip.h"
#include "resources/QvMainAssetBundle.h"
#include "resources/VersionRecord.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Downloader : public ResourceBase {
public:
    std::vector<float> shares;

private:
    // Keeps each share, so that a test can check the course of the bar.
    void OutLine(float share) override { shares.push_back(share); }
};

class Downloads : public testing::Test {
protected:
    Downloads() {
        UseDataFolder(root.Path() / "data");
        UseHttpBackend(server);
        loader.mGameKind = GameKind::Tidelord8;
    }

    void Finish(Routine routine) {
        // Requests and the failure flag are cleared for each run, so that a test sees only what
        // its latest fetch did.
        server->requested.clear();
        loader.IsFailed = false;
        const RoutineHandle running = loader.StartRoutine(std::move(routine));
        while (running.IsRunning()) engine.Step();
    }

    void FetchArchive(const char* local = "1") {
        Finish(loader.CheckDownLoadData("Game", "http://host/Game.zip", "2", local));
    }

    // Each entry is a name's letter and a hash's digit: "a1 b1".
    void Publish(const char* manifestName, const std::string& entries) {
        Manifest manifest;
        // An entry takes three characters with its space, so "a1 b1" is read at 0 and at 3. The
        // hash is also the file's content, which shows later which version was fetched.
        for (size_t at = 0; at < entries.size(); at += 3) {
            manifest.push_back({entries.substr(at, 1), entries.substr(at + 1, 1)});
            server->replies["Android/" + manifest.back().Name] = {.body = manifest.back().Hash};
        }
        WriteManifest(root.Path() / "Android" / manifestName, manifest);
    }

    // Returns the letters of the bundles that were asked for.
    std::string FetchBundles() {
        Finish(loader.CheckDownLoadMultipleData("http://host"));
        std::string letters;
        for (const std::string& path : server->requested) {
            // The manifests are requested every time and would only blur the result. The last
            // character is enough because the names have one letter.
            if (!path.ends_with(".json")) letters += path.back();
        }
        return letters;
    }

    std::string Held(const char* manifestName) const {
        std::string entries;
        for (const auto& entry : ReadManifest(bundles / manifestName).value_or(Manifest())) {
            entries += (entries.empty() ? "" : " ") + entry.Name + entry.Hash;
        }
        return entries;
    }

    // Members are built from the top down, and both the bundle folder and the server need root's
    // path, so root comes first.
    TemporaryFolder root;
    fs::path bundles = root.Path() / "data/Tidelord8/Android";
    std::shared_ptr<FolderHttpBackend> server = std::make_shared<FolderHttpBackend>(root.Path());
    Engine engine;
    Downloader& loader = Scenes::AddPersistent("Loader").Add<Downloader>();
};

TEST_F(Downloads, AnArchiveIsUnpackedOnceAndAgainWhenItsFolderIsGone) {
    // The first entry would land beside the data folder. It has to be skipped without failing the
    // rest.
    server->replies["Game.zip"] = {.body = WriteZip({{"../escaped", "x"}, {"Game/scean", "bytes"}})};
    FetchArchive();
    EXPECT_FALSE(loader.IsFailed);
    EXPECT_EQ(ReadFile(DataFolder() / "Game/scean"), "bytes");
    // The downloaded archive is gone again, and the next line shows that nothing was written
    // outside the data folder.
    EXPECT_TRUE(FilesIn(DataFolder()).empty());
    EXPECT_TRUE(FilesIn(root.Path()).empty());
    // The bar must not run backwards between the transfer and the unpacking.
    EXPECT_TRUE(std::ranges::is_sorted(loader.shares));
    EXPECT_THAT(loader.shares, testing::Contains(testing::FloatEq(0.475f)));

    // The device now has the server's version "2", so only a missing folder can cause a download.
    FetchArchive("2");
    EXPECT_TRUE(server->requested.empty());
    fs::remove_all(DataFolder() / "Game");
    FetchArchive("2");
    EXPECT_THAT(server->requested, ElementsAre("Game.zip"));
}

// A broken archive must not pass for an unpacked one: the caller would record the new version over old files.
TEST_F(Downloads, AnArchiveThatCannotBeReadFails) {
    const std::string whole = WriteZip({{"Game/scean", std::string(4000, 'x')}});
    // A zip has its directory at the end, so the halved one begins correctly but cannot be listed.
    for (const std::string& body : {std::string("not an archive"), whole.substr(0, whole.size() / 2)}) {
        server->replies["Game.zip"] = {.body = body};
        FetchArchive();
        EXPECT_TRUE(loader.IsFailed);
        EXPECT_FALSE(fs::exists(DataFolder() / "Game"));
    }
}

TEST_F(Downloads, OnlyNewChangedAndMissingBundlesAreFetched) {
    Publish(kBundleManifest, "a1 c1 d1 e1");
    Publish(kMusicManifest, "");
    EXPECT_EQ(FetchBundles(), "acde");
    EXPECT_EQ(FetchBundles(), "");

    Publish(kBundleManifest, "a1 b1 c2 e1");
    // Each letter is a case of its own: a is unchanged, b is new, c has another hash, d is dropped
    // by the server, and e has lost its file.
    fs::remove(bundles / "e");
    EXPECT_EQ(FetchBundles(), "bce");
    EXPECT_EQ(Held(kBundleManifest), "a1 b1 c2 e1");
    EXPECT_EQ(ReadFile(bundles / "c"), "2");
}

TEST_F(Downloads, MusicAfterANewEntryIsFetchedAgain) {
    Publish(kBundleManifest, "");
    Publish(kMusicManifest, "m1 n1");
    EXPECT_EQ(FetchBundles(), "mn");
    // A changed hash in the same place costs one download, and m before it is left alone.
    Publish(kMusicManifest, "m1 n2");
    EXPECT_EQ(FetchBundles(), "n");
    Publish(kMusicManifest, "l1 m1 n2");
    EXPECT_EQ(FetchBundles(), "lmn");
}

TEST_F(Downloads, AFailedBundleEndsTheDownloadWhichGoesOnFromThere) {
    Publish(kBundleManifest, "a1 b1 c1");
    Publish(kMusicManifest, "m1");
    server->replies["Android/b"].error = "reset";
    // The failed b is asked for, but neither c nor the music after it, and only a gets into the
    // manifest.
    EXPECT_EQ(FetchBundles(), "ab");
    EXPECT_TRUE(loader.IsFailed);
    EXPECT_EQ(Held(kBundleManifest), "a1");

    server->replies["Android/b"].error.clear();
    // a is not fetched a second time, because its entry was written before b failed.
    EXPECT_EQ(FetchBundles(), "bcm");
    EXPECT_FALSE(loader.IsFailed);
}

TEST_F(Downloads, HostileManifestsFetchNothing) {
    Publish(kMusicManifest, "");
    server->replies["Android/patch.json"].body =
        R"({"AssetBundles": [{"Name": "../../../x", "Hash": "1"}, {"Name": "/tmp/x", "Hash": "1"}]})";
    // Entries that lead out of the folder are dropped, and the manifest still counts as read.
    EXPECT_EQ(FetchBundles(), "");
    EXPECT_FALSE(loader.IsFailed);

    // Text that is no JSON, a name of the wrong type, and nesting so deep that a parser without a
    // limit could run out of stack.
    for (const std::string& body :
         {std::string("<html>"), std::string(R"({"AssetBundles": [{"Name": 1}]})"), std::string(200'000, '[')}) {
        server->replies["Android/patch.json"].body = body;
        EXPECT_EQ(FetchBundles(), "");
        EXPECT_TRUE(loader.IsFailed);
    }
}

TEST(PackagedVersions, OnlyWellFormedLinesWithAVersionAreRecorded) {
    RecordVersion(GameKind::JaguarNight, "kept");
    // Only the first line counts. The others have no version, a stray "\r" in the last field, a
    // code beyond 16 bits, no colon, or an empty version.
    GameResVersionSetting("a:14;1.2;x;\nb:7;0.0.0.0;x;\nc:8;1.3;x;\r\nd:99999;1.4;x;\n6;1.5;x;\ne:7;;x;");
    EXPECT_EQ(LocalVersion(GameKind::PrizeGrizzly), "1.2");
    EXPECT_EQ(LocalVersion(GameKind::JaguarNight), "kept");
    for (const GameKind kind : {GameKind::FairwayRally, GameKind::PorpoiseLagoon, GameKind::VRQ_EastwardTrek}) {
        EXPECT_EQ(LocalVersion(kind), kNoVersion);
    }
}

}  // namespace
}  // namespace gh

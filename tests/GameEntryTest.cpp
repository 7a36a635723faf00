// From a tap on a game's button to its lobby or seat, and everything that can go wrong on the way. It runs for the
// first built game that comes as one archive, and the first that comes bundle by bundle.
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/traits/Downloads.h"
#include "core/traits/Families.h"
#include "engine/Scenes.h"
#include "platform/AppResources.h"
#include "platform/FolderHttpBackend.h"
#include "platform/Zip.h"
#include "resources/QvGameResourceManager.h"
#include "resources/VersionRecord.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using server::Failure;
using testing::Contains;
using testing::IsEmpty;

// The map keeps one kind for each packaging: try_emplace ignores later dealers whose key is
// already there, so the first built game wins. False sorts before true, so the archive game comes
// first. With no dealers built the list is empty.
std::vector<GameKind> OneGameOfEachPackaging() {
    std::map<bool, GameKind> games;
    for (const auto& dealer : server::BuiltDealers()) {
        games.try_emplace(kPerBundleGames.Contains(dealer.kinds.front()), dealer.kinds.front());
    }
    std::vector<GameKind> kinds;
    for (const auto& game : games) kinds.push_back(game.second);
    return kinds;
}

class GameEntry : public ClientTest, public testing::WithParamInterface<GameKind> {
protected:
    // Each test starts from the same place as a restart in mid-test: signed in, with the game's
    // button in view and an empty list of requests.
    void SetUp() override { Restart(); }

    void Restart() {
        KillClient();
        SignIn();
        // One tap must enter the game: its row is brought to it and left to settle first.
        Tap(kFishGames.Contains(kind) ? "Category_Fish" : "Category_All");
        Wait(1);
        // The condition also does the scrolling: each check moves the row on, and the wait ends
        // once the tile exists and ScrollToward returns false.
        WaitUntil("the game's button in view", [&] {
            const Node* tile = Sight::Find(button);
            return tile != nullptr && !ScrollToward(*tile);
        });
        Wait(1);
        // Cleared last, so checks on the requested files see only what was asked for after this
        // restart.
        Downloads().requested.clear();
    }

    // The wait ends on any scene but the hall, the error scene included, so the assertion is
    // needed to tell a real entry from a failed one.
    void EnterByOneTap() {
        Tap(button);
        WaitUntil("the game or its lobby", [] { return Scenes::CurrentName() != kHallScene; });
        ASSERT_NE(Scenes::CurrentName(), kErrorScene);
    }

    // And lets the tip run out.
    void ExpectTip(ErrorMessage tip) {
        // The wait at the end matters to callers that go on to expect no tips, or that look for
        // the next one.
        WaitUntil("a tip", [] { return !Sys().ShowingTips().empty(); });
        EXPECT_THAT(Sys().ShowingTips(), Contains(tip));
        Wait(6);
    }

    // These fields are initialised in the order they are declared, and the later ones are built
    // from kind, perBundle and name, so that order must stay.
    const GameKind kind = GetParam();
    const bool perBundle = kPerBundleGames.Contains(kind);
    const std::string name = EnumName(kind);
    const std::string button = "Game_" + name;
    // What holds the game's scenes: on the server, and on the device.
    const std::string served = "Android/" + name + (perBundle ? "/Android/scean" : ".zip");
    // The parts are joined as plain text, with no separator added, so GameFolder has to bring its
    // own slashes.
    const fs::path folder = options.dataFolder.string() + GameFolder(kind) + "Android";
};

TEST_P(GameEntry, AGameIsDownloadedOnceForEachVersion) {
    EnterByOneTap();
    EXPECT_THAT(Downloads().requested, Contains(served));
    Restart();
    EnterByOneTap();
    EXPECT_THAT(Downloads().requested, IsEmpty());

    Server().versions[name] = "2";
    Restart();
    EnterByOneTap();
    // Each also holds for an empty list, so it is the version check below that shows the new
    // version arrived.
    EXPECT_THAT(Downloads().requested, testing::Each(testing::StartsWith("Android/" + name)));
    EXPECT_EQ(LocalVersion(kind), "2");
}

// A tap veils the button before anything else, a ready game's too, and the veil stays as the download left it while
// the game is asked for.
TEST_P(GameEntry, ATapVeilsTheButtonWhileTheGameIsAskedFor) {
    // The order matters: the first pass downloads the game, and the second finds it on the device
    // because Restart leaves the files alone.
    for (const bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "ready" : "to download");
        Restart();
        // The tap target goes with the download, the veil stays.
        const Node* tile = Sight::Find(button);
        ASSERT_NE(tile, nullptr);
        // The veil is reached through the tile's parent and held before the tap, since the tile
        // can't be looked up as a tap target afterwards.
        const Node& veil = *tile->Parent()->FindChild("Veil");
        const auto veiled = [&] { return veil.ActiveSelf(); };
        // Requests add up over both passes. Without this count the second pass would be satisfied
        // by the request of the first.
        const size_t selections = Server().Requests(OperationCode::SelectGame).size();
        Server().Fail(OperationCode::SelectGame, {.kind = Failure::Silence});
        EXPECT_FALSE(veiled());
        Tap(button);
        EXPECT_TRUE(veiled());
        WaitUntil("the game asked for",
                  [&] { return Server().Requests(OperationCode::SelectGame).size() > selections; });
        Wait(1);
        EXPECT_TRUE(veiled());
        EXPECT_EQ(Downloads().requested.empty(), ready);
    }
}

TEST_P(GameEntry, AFailedDownloadGivesTheButtonBackWithoutATipAndTheNextTapTriesAgain) {
    const std::string whole = ReadFile(ContentFolder() / served).value();
    // The second reply carries the complete file along with an error: a full body must still count
    // as a failed download.
    std::vector<FolderHttpBackend::Reply> failures{{.error = "HTTP 404"}, {.body = whole, .error = "reset"}};
    // Only an archive is refused for being short. Half a scene bundle passes as a download and
    // fails when it is loaded, as a later test shows.
    if (!perBundle) failures.push_back({.body = whole.substr(0, whole.size() / 2)});
    for (const auto& failure : failures) {
        Downloads().replies[served] = failure;
        Tap(button);
        Wait(1);
        WaitUntil("the button back", [&] { return Sight::FindTappable(button) != nullptr; });
        EXPECT_THAT(Sys().ShowingTips(), IsEmpty());
        EXPECT_EQ(LocalVersion(kind), kNoVersion);
    }
    // A failed download must end before the game server is asked for, whichever way it failed.
    EXPECT_THAT(Server().Requests(OperationCode::SelectGame), IsEmpty());
    Downloads().replies.clear();
    EnterByOneTap();
}

TEST_P(GameEntry, ADownloadThatIsCutShortLeavesNothingToTrust) {
    Downloads().replies[served] = {.body = "half of it", .stalls = true};
    Tap(button);
    // The pattern covers the buttons of the other games as well, so none of them may be tappable
    // while this download hangs.
    Wait(5);
    EXPECT_EQ(Sight::FindTappable("Game_*"), nullptr) << "one download at a time";
    Restart();
    EXPECT_FALSE(fs::exists(folder / "scean"));

    Tap(button);
    Wait(1);
    // The second way to cut a download short: the login link drops while the client keeps running,
    // and the player signs in again.
    Server().CloseLinks(server::LinkKind::Login);
    Tap("ReloginButton");
    SignIn();

    // Maintenance hides the button, and with it the download.
    Tap(button);
    Wait(1);
    // While the download hangs the button is untappable anyway, so the wait for status 1 can end
    // at once, and the 15 seconds give the hall time to take the status in. With status 0 the
    // button must return, which it can't do if the old download still holds it.
    for (const int status : {1, 0}) {
        Server().hall.gameStatus[ToInt(GameServerCodeOf(kind))] = status;
        WaitUntil("the status", [&] { return (Sight::FindTappable(button) != nullptr) == (status == 0); });
        Wait(15);
    }
    Downloads().replies.clear();
    EnterByOneTap();
}

// Choosing the category again hands its buttons their versions while one of them downloads: that one goes on as it
// is, and is not made a game to be downloaded a second time.
TEST_P(GameEntry, ChoosingTheCategoryAgainLeavesARunningDownloadAlone) {
    Downloads().replies[served] = {.body = "half of it", .stalls = true};
    Tap(button);
    Wait(1);
    const QvGameResourceManager* game = nullptr;
    // The tile is found by its state, and the assertion on its kind then proves that it is the one
    // tapped. The pointer is used again after the category is chosen, so the tile has to outlive
    // that tap.
    for (const auto* tile : Scenes::Current().FindAllInChildren<QvGameResourceManager>(true)) {
        if (tile->IsDownloading()) game = tile;
    }
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->mGameKind, kind);
    Tap(kFishGames.Contains(kind) ? "Category_Fish" : "Category_All");
    Wait(1);
    EXPECT_TRUE(game->IsDownloading());
    EXPECT_EQ(game->DownLoadButton->sprite, game->DownloadIcon[0]) << "the badge still says downloading";
    EXPECT_EQ(Sight::FindTappable("Game_*"), nullptr) << "one download at a time";
    Downloads().replies.clear();
}

TEST_P(GameEntry, ADamagedSceneOrTextsBundleEndsTheEntryAndIsFetchedAgain) {
    EnterByOneTap();
    for (const std::string& file : {"scean", "englishres"}) {
        SCOPED_TRACE(file);
        Restart();
        // The file is halved after the restart and before the tap. The recorded version is
        // untouched, so the game still passes for ready and the damage shows only when it is
        // loaded.
        fs::resize_file(folder / file, fs::file_size(folder / file) / 2);
        // Made before the tap, so that it counts the sounds of this entry alone.
        const SoundPlays plays;
        Tap(button);
        ExpectTip(ErrorMessage::DownloadError);
        EXPECT_EQ(Scenes::CurrentName(), kErrorScene);
        EXPECT_EQ(plays.Of(Sound::Lobby_Enter), 1) << "the load has ended, and the entry with it";
        if (kind == GameKind::AnchorOdyssey) {
            // Its link outlives a failed entry, so no connection tip comes: the error scene's own button leads back.
            EXPECT_FALSE(Sys().IsConnectionTipShown());
            Tap("BackToSignInButton");
            SignIn();
            Tap("Category_All");
            Wait(1);
        } else {
            EXPECT_EQ(TextOf("ConnectionStatus"), "The connection to the game server was lost.");
            EXPECT_EQ(TextOf("ErrorTip_ServerNotConnet/Panel/Ribbon/Title"), "Connection");
            EXPECT_EQ(TextOf("BackToHallButton/Label"), "Confirm");
            Tap("BackToHallButton");
        }
        EnterByOneTap();
        // A game in bundles must fetch the damaged file again by its own name, while an archive is
        // fetched whole.
        EXPECT_THAT(Downloads().requested, Contains(perBundle ? "Android/" + name + "/Android/" + file : served));
    }
}

TEST_P(GameEntry, AGameWithoutItsMusicOrItsTextsBundleIsEnteredAnyway) {
    EnterByOneTap();
    const std::string music = MusicFileName(kind);
    // Nothing is downloaded between passes, so damage carries over: the second pass removes the
    // music that the first one halved, and the third runs without music as well as without texts.
    for (const auto& [file, damaged] : {std::pair{music, true}, {music, false}, {std::string("englishres"), false}}) {
        SCOPED_TRACE(file + (damaged ? " damaged" : " missing"));
        Restart();
        if (damaged) {
            fs::resize_file(folder / file, fs::file_size(folder / file) / 2);
        } else {
            fs::remove(folder / file);
        }
        EnterByOneTap();
        EXPECT_THAT(Sys().ShowingTips(), IsEmpty());
        EXPECT_THAT(Downloads().requested, IsEmpty());
        EXPECT_NE(LocalVersion(kind), kNoVersion);
    }
}

// What the server hands out is read once: a bad game shows its tip, and only the next tap fetches it again.
TEST_P(GameEntry, AGameThatIsServedWithoutMusicIsSilentAndOneServedDamagedShowsTheTipOnce) {
    const std::string whole = ReadFile(ContentFolder() / served).value();
    // For a game in bundles the served file is the scene bundle itself, so it is simply halved and
    // both arguments are ignored. An archive is rebuilt with one entry dropped or halved, so it
    // still unpacks and the fault lies in the entry.
    const auto rewritten = [&](const std::string& file, bool drop) {
        if (perBundle) return whole.substr(0, whole.size() / 2);
        const ZipReader archive = ZipReader::FromBytes(whole);
        std::vector<ZipEntry> entries;
        for (const std::string& entry : archive.Names()) {
            std::string bytes = archive.Read(entry);
            // The slash makes the whole file name match, not just its ending.
            if (entry.ends_with("/" + file)) {
                if (drop) continue;
                bytes.resize(bytes.size() / 2);
            }
            entries.push_back({entry, std::move(bytes)});
        }
        return WriteZip(entries);
    };
    if (!perBundle) {
        Downloads().replies[served] = {.body = rewritten(MusicFileName(kind), true)};
        EnterByOneTap();
        EXPECT_FALSE(fs::exists(folder / MusicFileName(kind)));
        // The game just entered is on the device, so only a new version makes the next tap
        // download again.
        Server().versions[name] = "2";
        Restart();
    }
    Downloads().replies[served] = {.body = rewritten("scean", false)};
    Tap(button);
    ExpectTip(ErrorMessage::DownloadError);
    Wait(10);
    EXPECT_THAT(Sys().ShowingTips(), IsEmpty());
    // One request after the extra ten seconds shows that the client doesn't retry by itself. The
    // missing version below is what makes the next tap fetch the game.
    EXPECT_EQ(std::ranges::count(Downloads().requested, served), 1);
    EXPECT_EQ(LocalVersion(kind), kNoVersion);
    EXPECT_EQ(Scenes::CurrentName(), kErrorScene);
}

TEST_P(GameEntry, AServerThatFailsLeavesThePlayerInAWorkingHall) {
    struct Case {
        OperationCode request;
        Failure failure;
        std::optional<ErrorMessage> tip;  // none: nothing is shown, and nothing waits
    };
    for (const Case& test : {
             // ErrorMessage::None is a tip that has to appear, unlike the empty optional of the
             // next case, where none may. The cases share one client without a restart, so each
             // needs the one before to leave the button usable.
             Case{OperationCode::SelectGame, {.error = ErrorCode::GameServerNotWork}, ErrorMessage::None},
             Case{OperationCode::SelectGame, {.kind = Failure::Silence}, std::nullopt},
             Case{OperationCode::SendCodeToGameServer, {.kind = Failure::Silence}, ErrorMessage::ConnectTimeout},
             Case{OperationCode::SendCodeToGameServer, {.kind = Failure::CloseLink}, ErrorMessage::ConnectTimeout},
         }) {
        const size_t selections = Server().Requests(OperationCode::SelectGame).size();
        Server().Fail(test.request, test.failure);
        Tap(button);
        if (!test.tip) {
            // The spinner and the time-out wait for the game server alone.
            Wait(11);
            EXPECT_FALSE(Sys().IsLoadTipShown());
            EXPECT_THAT(Sys().ShowingTips(), IsEmpty());
            EXPECT_EQ(Server().Requests(OperationCode::SelectGame).size(), selections + 1);
            continue;
        }
        if (test.tip == ErrorMessage::ConnectTimeout) {
            Wait(5);
            EXPECT_TRUE(Sys().IsLoadTipShown());
            // A second tap while the spinner shows must do nothing: the count below still allows
            // one selection only.
            Tap(button);
        }
        ExpectTip(*test.tip);
        EXPECT_EQ(Server().Requests(OperationCode::SelectGame).size(), selections + 1);
        EXPECT_EQ(Server().account().gameLink, nullptr);
    }
    // Here the game server can't be reached at all. Once it accepts connections again, one tap
    // must enter without a restart.
    Server().refusesConnections = true;
    Tap(button);
    ExpectTip(ErrorMessage::None);
    Server().refusesConnections = false;
    EnterByOneTap();
}

TEST_P(GameEntry, APlayerWhoIsStillSeatedGoesStraightBackToTheSeat) {
    Enter(name);
    // Read before the restart, to be compared with the room that the new sign-in is given.
    const int room = MainUser().RoomIndex;
    Restart();
    EnterByOneTap();
    EXPECT_EQ(MainUser().InGameServer, Place::Seated);
    EXPECT_EQ(MainUser().RoomIndex, room);
    // EnterByOneTap returns at the first scene after the hall, so a stop in the lobby on the way
    // would fail here.
    EXPECT_THAT(Scenes::CurrentName(), testing::StartsWith("Scean005_"));
}

INSTANTIATE_TEST_SUITE_P(Packaging, GameEntry, testing::ValuesIn(OneGameOfEachPackaging()),
                         [](const auto& info) { return EnumName(info.param); });
// The list of games is empty when no dealer is built, and GoogleTest would otherwise report the
// suite as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GameEntry);

}  // namespace
}  // namespace gh

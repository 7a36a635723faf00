/*
 * Plays a player's stay in a room against a test server and checks what the server's messages do
 * to the shared stores, the scene, the tips and the log. A leaving test seats the player, arms a
 * failure for the quit request, starts the exit, and then pushes the replies itself in the order
 * to be proved. The failure has to be armed before the request goes out. Results are read from
 * global stores, so a check depends on the pushes before it.
 */
#include "base/Log.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "engine/Scenes.h"
#include "lobby/HistoryPage.h"
#include "rooms/DecoderSteps.h"
#include "tests/support/SeatTest.h"

namespace gh {
namespace {

using testing::Contains;
using testing::ElementsAre;
using RoomFrameTest = SeatTest;

// The list is flat, a key followed by its odds: {11, 6} is read into the map as 11 to 6, so an odd
// length leaves the last key without odds.
GameData PayTableReply(std::vector<int> list) {
    GameData reply(OperationCode::GetMagnificationForm);
    reply.gameInfo.Make().MagnificationForm = std::move(list);
    return reply;
}

GameData SettingsNotice(WebCode code, const RoomInfo& room) {
    GameData notice(OperationCode::Web);
    notice.webInfo.Make().Type = code;
    notice.mRoomInfo.push_back(room);
    return notice;
}

TEST_F(RoomFrameTest, DecodesGoodRoundsUntilThePlayerLeavesAndLeavesNothingBehind) {
    game.room.decode = decode::Cells;
    SitAt(GameKind::LadRegentHoard);
    GameData round(OperationCode::GameProcessBroadcast);
    round.gameInfo.Make().SlotIcon = {7, 8};
    // The round carries an error first, so its icons must not reach the store; the same round with
    // Ok then gives cell 0 the 7 and cell 1 the 8.
    round.errorCode = ErrorCode::IllegalUser;
    Push(round);
    EXPECT_TRUE(Round().SlotInfo.empty());
    round.errorCode = ErrorCode::Ok;
    Push(round);
    EXPECT_EQ(Round().SlotInfo, (CellMap{{0, 7}, {1, 8}}));

    // Emptied so that a later decode would show; the next two values are there for leaving to
    // reset.
    Round().SlotInfo.clear();
    Round().SubGameBonus = 3;
    Round().IgnoreBetCheck = true;
    Server().Fail(OperationCode::QuitRoom);
    Tap("ExitButton");
    // The player still counts as seated after the exit is tapped, yet a good round is no longer
    // decoded.
    Push(round);
    EXPECT_TRUE(Round().SlotInfo.empty());
    EXPECT_EQ(CountRequests(OperationCode::QuitRoom), 1);
    EXPECT_EQ(MainUser().InGameServer, Place::Seated);

    Push(GameData(OperationCode::QuitRoom));
    EXPECT_EQ(Scenes::CurrentName(), kSlotLobbyScene);
    EXPECT_EQ(Round().SubGameBonus, 0);
    EXPECT_FALSE(Round().IgnoreBetCheck);
    EXPECT_TRUE(Room().MagnificationForm.empty());
}

// A refused leave is asked for again on the next exit, with each quit handler held once: the first good reply ends
// the stay, and a later one finds no handler.
TEST_F(RoomFrameTest, ARefusedLeaveIsAskedForAgainAndOneGoodReplyEndsIt) {
    SitAt(GameKind::LadRegentHoard);
    Server().Fail(OperationCode::QuitRoom);
    Sys().mRoomGUI->ExitRoom();
    Wait(0.1);
    EXPECT_EQ(MainUser().InGameServer, Place::Seated);
    Sys().mRoomGUI->ExitRoom();
    Wait(0.1);
    EXPECT_EQ(CountRequests(OperationCode::QuitRoom), 2);
    EXPECT_EQ(MainUser().InGameServer, Place::Lobby);
    // This is the other quit code, which would lead to the hall if its handler were still held;
    // the place staying Lobby shows that the first good reply dropped this one as well.
    Push(GameData(OperationCode::QuitRoomNoLobby));
    EXPECT_EQ(MainUser().InGameServer, Place::Lobby);
}

// Some slots end the bought game's mode when the server sends the player back to the machine lobby, and only then.
struct BoughtModeOnLeaving {
    GameKind kind;
    OperationCode reply;
    int mode;
};

class RoomFrameLeaving : public SeatTest, public testing::WithParamInterface<BoughtModeOnLeaving> {};

TEST_P(RoomFrameLeaving, EndsTheBoughtModeOnlyWhereTheGameDoes) {
    const BoughtModeOnLeaving leave = GetParam();
    SitAt(leave.kind);
    // With no answer from the server, the reply pushed below is the first to reach the quit
    // handlers.
    Server().Fail(OperationCode::QuitRoom, {.kind = server::Failure::Silence});
    Sys().mRoomGUI->ExitRoom();
    Round().IndepGameMode = 1;
    // Neither 0 nor 1, so the check fails if no quit event reaches the subscribers.
    int mode = -1;
    // The mode is read inside the event, because leaving also resets round fields and a read after
    // Push could not tell which step cleared it.
    const auto note = [&mode](const GameData&) { mode = Round().IndepGameMode; };
    SocketController::Get().QuitRoomCompleted.Subscribe(note);
    SocketController::Get().QuitRoomNoLobbyCompleted.Subscribe(note);
    Push(GameData(leave.reply));
    EXPECT_EQ(mode, leave.mode);
}

// MightyJoker and Stonegaze run with both replies: the mode goes from 1 to 0 on QuitRoom and stays
// 1 on QuitRoomNoLobby.
INSTANTIATE_TEST_SUITE_P(Slots, RoomFrameLeaving,
                         testing::Values(BoughtModeOnLeaving{GameKind::MightyJoker, OperationCode::QuitRoom, 0},
                                         BoughtModeOnLeaving{GameKind::MightyJoker, OperationCode::QuitRoomNoLobby, 1},
                                         BoughtModeOnLeaving{GameKind::LadRegentHoard, OperationCode::QuitRoom, 1},
                                         BoughtModeOnLeaving{GameKind::Stonegaze, OperationCode::QuitRoom, 0},
                                         BoughtModeOnLeaving{GameKind::LuckyMaru3, OperationCode::QuitRoom, 0},
                                         BoughtModeOnLeaving{GameKind::Stonegaze, OperationCode::QuitRoomNoLobby, 1},
                                         BoughtModeOnLeaving{GameKind::TileGloryUltraSpread, OperationCode::QuitRoom,
                                                             1}));

TEST_F(RoomFrameTest, ReadsOnlyTheFirstGoodPayTable) {
    OpenLobby(GameKind::LadRegentHoard);
    // Armed before the seat is taken, so that the table asked for on sitting down does not come
    // and the pushed replies are the first.
    Server().Fail(OperationCode::GetMagnificationForm, {.kind = server::Failure::Silence});
    TakeSeat();
    const ExpectedErrors malformed("no odds");
    // Here 12 has no odds, and the next reply has no list; neither uses up the wait for a table.
    // {11, 6} is then taken, and {11, 7} comes too late to replace the 6.
    Push(PayTableReply({11, 5, 12}));
    GameData withoutList(OperationCode::GetMagnificationForm);
    withoutList.gameInfo.Make();
    Push(withoutList);
    Push(PayTableReply({11, 6}));
    Push(PayTableReply({11, 7}));
    EXPECT_EQ(Room().MagnificationForm, (std::map<int, int>{{11, 6}}));
}

TEST_F(RoomFrameTest, EachSettingsNoticeTakesItsOwnSteps) {
    int told = 0;
    game.room.onSettings = [&told] { ++told; };
    SitAt(GameKind::SkyFalcon);
    const RoomInfo room = {.MaxRateLimit = 77, .MinStartRateLimit = 500, .ExtData2 = {1, 2}, .IndepGameBetMulti = 60};

    // Both notices carry the same room, so the differences come from the code alone: this one
    // copies ExtData2 into JPGameInfo but leaves MinStartRateLimit at 0, though 500 was sent.
    Push(SettingsNotice(WebCode::RefreshSettingAll, room));
    EXPECT_EQ(Room().MaxRateLimit, 77);
    EXPECT_EQ(Room().IndepGameBetMulti, 60);
    EXPECT_THAT(Round().JPGameInfo, ElementsAre(1, 2));
    EXPECT_EQ(Room().MinStartRateLimit, 0);
    Push(SettingsNotice(WebCode::RefreshSettingOne, room));
    EXPECT_EQ(Room().MinStartRateLimit, 500);
    // One call for two notices, so only one of the codes runs the hook; read at the end, the count
    // does not tell which.
    EXPECT_EQ(told, 1);
}

// MightyDigger takes the first join reply without an error, writes its limits to the log, and then no other.
TEST_F(RoomFrameTest, MightyDiggerTakesOneGoodJoinReply) {
    SitAt(GameKind::MightyDigger);
    std::vector<std::string> warnings;
    const LogSink sink([&warnings](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    const auto joinReply = [](ErrorCode code, int roomIndex) {
        GameData reply(OperationCode::JoinRoom);
        reply.errorCode = code;
        reply.mRoomInfo.push_back({.RoomIndex = roomIndex,
                                   .MinRateLimit = 0.5,
                                   .MaxRateLimit = 100,
                                   .LineMinLimit = 5,
                                   .LineMaxLimit = 25,
                                   .BetUnit = "1_5_10"});
        return reply;
    };
    // The replies name seats 1, 2 and 3 past this one, so RoomIndex tells which was taken. The
    // refused one does not use up the single handling.
    const int seat = MainUser().RoomIndex;
    Push(joinReply(ErrorCode::CustomError, seat + 1));
    EXPECT_EQ(MainUser().RoomIndex, seat);
    EXPECT_TRUE(warnings.empty());
    Push(joinReply(ErrorCode::Ok, seat + 2));
    EXPECT_EQ(MainUser().RoomIndex, seat + 2);
    EXPECT_EQ(Room().LineMaxLimit, 25);
    EXPECT_THAT(warnings, ElementsAre("打印資訊LINEMIN:5,LINEMAX:25", "打印資訊MINRATE:0.5,MAXRATE:100"));
    Push(joinReply(ErrorCode::Ok, seat + 3));
    EXPECT_EQ(MainUser().RoomIndex, seat + 2);
}

TEST_F(RoomFrameTest, ABusyHistoryReplyShowsATipAndKeepsThePage) {
    SitAt(GameKind::LadRegentHoard);
    GameData reply(OperationCode::GetUserAccountData);
    reply.useraccountdata.Make().TotalPage = 4;
    // The part of PlayInfo after the semicolon, 25, becomes the row's lines.
    reply.usergameaccountdata.push_back({.SerialNo = "17", .PlayInfo = "10;25"});
    Push(reply);
    HistoryPage& page = HistoryPage::Get();
    EXPECT_TRUE(page.getData);

    // Set by hand, so that the check below can see the busy reply clear it.
    page.SearchType = true;
    GameData busy(OperationCode::GetUserAccountData);
    busy.errorCode = ErrorCode::CustomError;
    Push(busy);
    EXPECT_THAT(Sys().ShowingTips(), Contains(ErrorMessage::ServerBusy));
    EXPECT_FALSE(page.SearchType);
    EXPECT_EQ(page.rows.at(0).lines, "25");
}

TEST_F(RoomFrameTest, LeavingWithoutALinkDoesNotWaitForEver) {
    SitAt(GameKind::LadRegentHoard);
    // The link closes on the quit request, so no reply can end the stay; the room has to give up
    // by itself within the half second waited below.
    Server().Fail(OperationCode::QuitRoom, {.kind = server::Failure::CloseLink});
    Tap("ExitButton");
    Wait(0.5);
    EXPECT_THAT(Sys().ShowingTips(), Contains(ErrorMessage::ConnetError));
    EXPECT_EQ(MainUser().InGameServer, Place::Hall);
}

TEST_F(RoomFrameTest, MaintenanceEndsInTheErrorScene) {
    SitAt(GameKind::LadRegentHoard);
    Server().SetMaintenance(true);
    WaitForScene(kErrorScene);
}

TEST_F(RoomFrameTest, SomeTablesSignOutWhenOnlyTheLoginLinkIsLost) {
    SitAt(GameKind::Goalfest2022);
    Server().CloseLinks(server::LinkKind::Login);
    WaitForScene(kLoadingScene);
}

// TileTriumph tells the log of each step of leaving; a refused reply to go back to the lobby is told too.
struct LeavingLog {
    GameKind kind;
    OperationCode reply;
    std::vector<std::string> lines;
};

class RoomFrameLeavingLog : public SeatTest, public testing::WithParamInterface<LeavingLog> {};

TEST_P(RoomFrameLeavingLog, TellsTheStepsWhereTheGameDoes) {
    const LeavingLog& leave = GetParam();
    SitAt(leave.kind);
    std::vector<std::string> lines;
    // The sink refers to lines, which is declared first and so outlives it. The filter keeps other
    // debug output out of the exact comparison.
    const LogSink sink([&lines](LogLevel level, std::string_view line) {
        if (level == LogLevel::Debug && line.starts_with("Quit")) lines.emplace_back(line);
    });
    Server().Fail(OperationCode::QuitRoom, {.kind = server::Failure::Silence});
    Sys().mRoomGUI->ExitRoom();
    GameData refused(leave.reply);
    refused.errorCode = ErrorCode::IllegalUser;
    Push(refused);
    Push(GameData(leave.reply));
    EXPECT_EQ(lines, leave.lines);
}

// For TileTriumph the lobby reply gives two lines more than the other and ends in QuitA, not
// Quit@. The empty list fails if TileGloryUltraSpread logs any such line.
INSTANTIATE_TEST_SUITE_P(
    Slots, RoomFrameLeavingLog,
    testing::Values(LeavingLog{GameKind::TileTriumph, OperationCode::QuitRoom, {"Quit", "Quit", "Quit", "QuitA"}},
                    LeavingLog{GameKind::TileTriumph, OperationCode::QuitRoomNoLobby, {"Quit", "Quit@"}},
                    LeavingLog{GameKind::TileGloryUltraSpread, OperationCode::QuitRoom, {}}));

// Once the server has let the player go, the links are still watched until the next scene comes: a link lost in the
// wait for the hall brings the connection tip, and the player's place is the hall.
TEST_F(RoomFrameTest, ALinkLostWhileTheNextSceneIsAwaitedIsReported) {
    // This game waits half a second for the hall, as the last test shows, so the 0.2 seconds below
    // end inside that wait.
    SitAt(GameKind::PayoutTorrent);
    Server().Fail(OperationCode::QuitRoom, {.kind = server::Failure::Silence});
    Sys().mRoomGUI->ExitRoom();
    Push(GameData(OperationCode::QuitRoomNoLobby));
    Server().CloseLinks(server::LinkKind::Game);
    Sys().Maintenance = LinkState::Reconnecting;
    Wait(0.2);
    EXPECT_NE(Scenes::CurrentName(), kHallScene);
    EXPECT_THAT(Sys().ShowingTips(), Contains(ErrorMessage::ConnetError));
    EXPECT_EQ(MainUser().InGameServer, Place::Hall);
}

// A fish table waits three seconds before it loads the next scene; a link lost in that wait has put the player in the
// hall, and the hall is where the table goes, not its machine lobby.
TEST_F(RoomFrameTest, AFishTableCutOffInItsWaitGoesToTheHall) {
    SitAt(GameKind::Tidelord7);
    Server().Fail(OperationCode::QuitRoom, {.kind = server::Failure::Silence});
    Sys().mRoomGUI->ExitRoom();
    // QuitRoom alone would lead to the machine lobby, so ending in the hall shows that the lost
    // link changed the target.
    Push(GameData(OperationCode::QuitRoom));
    // One second into the three; the later 0.2 and 2 bring the total to 3.2, just past the wait.
    Wait(1);
    Server().CloseLinks(server::LinkKind::Game);
    Sys().Maintenance = LinkState::Reconnecting;
    Wait(0.2);
    EXPECT_THAT(Sys().ShowingTips(), Contains(ErrorMessage::ConnetError));
    Wait(2);
    EXPECT_EQ(Scenes::CurrentName(), kHallScene);
}

TEST_F(RoomFrameTest, SomeGamesWaitHalfASecondForTheHall) {
    SitAt(GameKind::PayoutTorrent);
    Server().Fail(OperationCode::QuitRoom, {.kind = server::Failure::Silence});
    Tap("ExitButton");
    Push(GameData(OperationCode::QuitRoomNoLobby));
    // Still inside the wait; 0.2 more make the 0.5 at which the hall must be there. The pair fails
    // if the wait drops below 0.3 or grows past 0.5.
    Wait(0.3);
    EXPECT_NE(Scenes::CurrentName(), kHallScene);
    Wait(0.2);
    EXPECT_EQ(Scenes::CurrentName(), kHallScene);
}

}  // namespace
}  // namespace gh

/*
 * Drives the room with pushed server messages and checks what ends up in NeighborList, the stores,
 * the log and the outgoing requests. The fixture installs a room whose own result step stores
 * nothing but the prize, and its helpers build messages that carry more than one state or game
 * kind should use, so that a wrong choice shows. Each test calls SitAt first, since the game kind
 * decides how the room reads its notices.
 */
#include "rooms/ArcadeRoom.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "engine/Engine.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/SeatTest.h"

namespace gh {
namespace {

class ArcadeRoomTest : public SeatTest {
protected:
    ArcadeRoomTest() {
        // Set in the constructor, so the room description is in place before a test calls SitAt.
        game.room = ArcadeRoomOf([](const GameData& round) { Round().Prize = round.gameInfo->Prize; });
    }

    // Dereferences the instance without a check, so call it only after SitAt.
    static ArcadeRoom& room() { return *ArcadeRoom::Instance(); }

    // The same arrival is told in both forms: the actor's own fields, and a list that also names
    // member 70 at seat 9. Whether 70 turns up in Seated() shows which form the room has read.
    void Arrive(int member, std::int16_t seat, std::int16_t roomIndex = 3) {
        GameData notice(OperationCode::RoomBroadcastActorAction);
        notice.roomActionInfo = RoomActionInfo{.memberUniquelID = member,
                                               .Roomindx = roomIndex,
                                               .Seatindex = seat,
                                               .RoomPlayerInfos = {{.Seatindex = 9, .memberUniquelID = 70},
                                                                   {.Seatindex = seat, .memberUniquelID = member}}};
        Push(notice);
    }

    static std::vector<std::pair<int, int>> Seated() {
        std::vector<std::pair<int, int>> seats;
        for (const NeighborData& one : room().NeighborList) seats.emplace_back(one.MemberUniquelID, one.Seat);
        return seats;
    }

    // The content is the same for every state, so differences in the stores come from the
    // decoder's choice by state and not from the message.
    void Announce(GameStateCode state, int historyLength = 0, ErrorCode error = ErrorCode::Ok) {
        GameData round(OperationCode::GameProcessBroadcast);
        round.errorCode = error;
        round.GameState = state;
        round.gameTimeInfo = GameTimeInfo{.Bettime = 20};
        round.gameInfo = GameInfo{.Prize = 7};
        round.userData = UserData{.Balnce = 55};
        round.mRoomInfo = {RoomInfo{.MinStartRateLimit = 4, .IsFastGame = true}};
        round.historyData = std::vector<HistoryInfo>(historyLength);
        Push(round);
    }

    // Does not resume afterwards, so two calls in a row make one longer pause.
    void Pause(double seconds) {
        room().OnPause(true);
        Wait(seconds);
    }
};

TEST_F(ArcadeRoomTest, SomeTablesReadOnlyWhoArrives) {
    SitAt(GameKind::QuirkyLemur);
    // Each ignored arrival fails a different check: 71 has no seat, 72 has room index 0, and the
    // second 73 is already listed.
    Arrive(71, 0);
    Arrive(72, 5, 0);
    Arrive(73, 6);
    Arrive(73, 7);
    EXPECT_THAT(Seated(), testing::ElementsAre(std::pair(73, 6)));
}

TEST_F(ArcadeRoomTest, OthersFollowTheListOfEverybody) {
    SitAt(GameKind::Goalfest2022);
    // 71 has no seat and is not added, but the list in the same notice still brings in 70.
    Arrive(71, 0);
    Arrive(73, 6);
    // Moves 73 from seat 6 to seat 7 in its existing record, so the order of the list stays.
    Arrive(73, 7);
    EXPECT_THAT(Seated(), testing::ElementsAre(std::pair(70, 9), std::pair(73, 7)));

    GameData leaving(OperationCode::RoomBroadcastActorQuit);
    leaving.roomActorQuitData.Make().memberUniquelID = 70;
    Push(leaving);
    EXPECT_THAT(Seated(), testing::ElementsAre(std::pair(73, 7)));
}

TEST_F(ArcadeRoomTest, TotalsTheSeatsOfEachUpdateAndStopsAtASeatThatDoesNotExist) {
    SitAt(GameKind::ApeRegent2);
    const auto update = [this](OrderedMap<int, std::vector<double>> seats) {
        GameData notice(OperationCode::RoomActorActionUpdate);
        notice.actorUpdataCode = ActorUpdataCode::UpdateBetInfo;
        notice.betInfo.Make().AllRoomActorBetinfo = std::move(seats);
        Push(notice);
    };
    const auto form = [](std::initializer_list<double> amounts) {
        BetForm expected = BlankBetForm();
        int field = 1;
        for (const double amount : amounts) expected[field++] = amount;
        return expected;
    };
    // The seats' records, as signing in makes them.
    for (int seat = kWholeTable; seat <= kTableSeats; ++seat) Players().NeighborBetInfo[seat];
    BetForm& wholeTable = Players().NeighborBetInfo[kWholeTable].EastwardTrek_BetForm;
    // A mark that only a finished update, or a broken one after a finished one, may replace.
    wholeTable[1] = 7;
    const ExpectedErrors noSuchSeat("The table has no seat 17");
    update({{2, {10}}, {17, {500}}});
    EXPECT_EQ(wholeTable, form({7})) << "a broken first update leaves the table's record as it was";
    EXPECT_EQ(Players().NeighborBetInfo[2].EastwardTrek_BetForm, form({10}));

    // A stale stake that the empty list for seat 3 has to clear; if it stayed, field 1 would total
    // 10 + 99 + 1 = 110 instead of 11.
    Players().NeighborBetInfo[3].EastwardTrek_BetForm[1] = 99;
    update({{2, {10, 0, 5}}, {3, {}}, {16, {1}}});
    update({{2, {10, 0, 5}}, {3, {}}, {16, {1}}});
    EXPECT_EQ(wholeTable, form({11, 0, 5})) << "each update counts afresh";
    EXPECT_EQ(Players().NeighborBetInfo[3].EastwardTrek_BetForm, BlankBetForm());

    // Seat 17 is placed before 16 on purpose: the update stops there, so 16 keeps its 1 and its
    // new 2 is not counted. Seat 2 sends only its first field, so its 5 from before remains in the
    // sum.
    update({{2, {20}}, {17, {500}}, {16, {2}}});
    EXPECT_EQ(wholeTable, form({20, 0, 5})) << "after a whole one, the sums up to the missing seat";
    EXPECT_EQ(Players().NeighborBetInfo[16].EastwardTrek_BetForm, form({1}));
    EXPECT_FALSE(Players().NeighborBetInfo.contains(17));
}

TEST_F(ArcadeRoomTest, EachStateStoresItsOwnShare) {
    SitAt(GameKind::Goalfest2022);
    Announce(GameStateCode::SetBetTime, 2);
    // Carries an error code, so it must not reach the decoder: the state stays SetBetTime and the
    // prize stays 0.
    Announce(GameStateCode::SetGameInfo, 2, ErrorCode::IllegalUser);
    EXPECT_EQ(Room().state, GameStateCode::SetBetTime);
    EXPECT_EQ(Room().BetTime, 20);
    EXPECT_EQ(Round().Prize, 0);
    EXPECT_FALSE(Room().IsFastGame);

    Announce(GameStateCode::SetGameInfo);
    EXPECT_EQ(Round().Prize, 7);
    EXPECT_EQ(MainUser().CurCredit(), 55);

    // The first list finds the history empty and is taken; the second finds 3 entries and is not.
    // A size of 3 also shows that the 2 entries sent with SetBetTime were never stored.
    Announce(GameStateCode::None, 3);
    Announce(GameStateCode::None, 5);
    EXPECT_EQ(Room().mHistroyInfo.size(), 3u) << "a list that the game has not taken stays";
    EXPECT_EQ(Room().MinStartRateLimit, 4);
    EXPECT_TRUE(Room().IsFastGame);
}

TEST_F(ArcadeRoomTest, LeavesOnceAfterElevenSecondsOfOnePause) {
    SitAt(GameKind::Goalfest2022);
    Pause(5);
    // 5 + 5.5 = 10.5 seconds of one pause, just short of eleven. If the second call restarted the
    // timer, this would still pass, but resuming here must cancel it for the 20 seconds that
    // follow.
    Pause(5.5);
    room().OnPause(false);
    Wait(20);
    // Pauses through the engine this time, so the test also covers the way from the engine to
    // OnPause.
    Engine::Current().SetPaused(true);
    Wait(10.5);
    EXPECT_EQ(CountRequests(OperationCode::QuitRoom), 0);

    // Now 30.5 seconds into the pause: the timer has fired once, at eleven, and does not repeat.
    Wait(20);
    EXPECT_EQ(CountRequests(OperationCode::QuitRoom), 1);
    EXPECT_EQ(MainUser().InGameServer, Place::Lobby);
}

// The limit counts in whole seconds and one more; a negative one never gives up the seat.
TEST_F(ArcadeRoomTest, ThePauseLimitIsTakenAsItsWholeSecondsPlusOne) {
    SitAt(GameKind::ApeRegent2);
    Sys().applicationPauseTime = -1;
    Pause(60);
    room().OnPause(false);
    EXPECT_EQ(CountRequests(OperationCode::QuitRoom), 0);

    // 2.5 becomes 2 + 1 = 3 seconds, so nothing is sent at 2.9 and the request is out at 3.1.
    Sys().applicationPauseTime = 2.5;
    Pause(2.9);
    EXPECT_EQ(CountRequests(OperationCode::QuitRoom), 0);
    Wait(0.2);
    EXPECT_EQ(CountRequests(OperationCode::QuitRoom), 1);
}

// Motrix tells the log of every verdict on the player's bet, and of a bet that is sent back.
class ArcadeRoomVerdictLog : public ArcadeRoomTest, public testing::WithParamInterface<GameKind> {};

TEST_P(ArcadeRoomVerdictLog, OnlyMotrixTellsTheVerdicts) {
    const bool motrix = GetParam() == GameKind::Motrix3D;
    SitAt(GetParam());
    std::vector<std::pair<LogLevel, std::string>> lines;
    const LogSink sink([&lines](LogLevel level, std::string_view line) {
        // Keeps only the two texts in question, so other log lines cannot disturb the comparison.
        if (line == "Error" || line == "BACK") lines.emplace_back(level, line);
    });
    std::optional<ExpectedErrors> told;
    // Filled only for Motrix3D, so told may be dereferenced only under the same condition.
    if (motrix) told.emplace("Error", ExpectedErrors::Match::Whole);
    for (const ErrorCode verdict : {ErrorCode::Ok, ErrorCode::InvalidMinStartRateLimit}) {
        GameData reply(OperationCode::VerificationUserBalance);
        reply.errorCode = verdict;
        Push(reply);
    }
    EXPECT_TRUE(UserInterfaceInfo().BackToWait);
    // Each verdict is an error line, whatever it says.
    const std::vector<std::pair<LogLevel, std::string>> motrixLines = {
        {LogLevel::Error, "Error"}, {LogLevel::Error, "Error"}, {LogLevel::Debug, "BACK"}};
    // At the other table the list must be empty, although BackToWait is set at both.
    EXPECT_EQ(lines, motrix ? motrixLines : decltype(lines){});
    if (motrix) EXPECT_EQ(told->Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Tables, ArcadeRoomVerdictLog, testing::Values(GameKind::Motrix3D, GameKind::Corvane));

}  // namespace
}  // namespace gh

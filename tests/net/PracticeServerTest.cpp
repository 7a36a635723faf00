// What the practice server answers, asked through the client's network layer.
#include "server/slots/SlotDealer.h"
#include "tests/support/WireTest.h"

namespace gh {
namespace {

using Practice = InProcessWireTest;

TEST_F(Practice, RefusesASignInWithTheTextOfItsReason) {
    server.AddAccount("frozen", "secret").blocked = true;
    const std::tuple<const char*, const char*, const char*> cases[] = {{"", "x", "帳密未輸入"},
                                                                       {"nobody", "x", "帳號有誤"},
                                                                       {"player01", "x", "密碼有誤"},
                                                                       {"frozen", "secret", "帳號凍結"}};
    for (const auto& [account, password, reason] : cases) EXPECT_EQ(*SignIn(account, password).DebugMessage, reason);
    EXPECT_EQ(SelectGame(GameServerCode::Corvane).errorCode, ErrorCode::IllegalUser);

    const GameData welcome = SignIn();
    EXPECT_EQ(welcome.userData->Balnce, 10'000);
    EXPECT_EQ(welcome.userData->SysTemText.size(), 18u);
}

TEST_F(Practice, ChecksARegistration) {
    Connect();
    // The rows run in order on one link and build on each other. Each of the first six departs in
    // one respect from a registration that would pass, the seventh creates annlee, and the eighth
    // is refused because that name is now taken. The sign-in at the end shows that its password
    // was not replaced.
    const std::array<const char*, 5> cases[] = {
        {"", "secret", "secret", "", "9004"},
        {"ann", "secret", "secret", "", "9005"},
        {"ann lee", "secret", "secret", "", "9010"},
        {"annlee", "short", "short", "", "9008"},
        {"annlee", "secret", "Secret", "", "9003"},
        {"annlee", "secret", "secret", "nobody", "9012"},
        {"annlee", "secret", "secret", "player01", "0"},
        {"annlee", "another", "another", "", "9002"},
    };
    for (const auto& [account, password, repeated, introducer, status] : cases) {
        Net::SendUserRegisteredData(account, password, repeated, "", "", introducer);
        EXPECT_EQ(*Await(net.UserRegisteredDataCompleted).Status, status);
    }
    EXPECT_EQ(SignIn("annlee", "secret").errorCode, ErrorCode::Ok);
}

TEST_F(Practice, LetsOnlyASignedInPlayerIntoAGameThatIsOpen) {
    SignIn();
    server.hall.gameStatus[ToInt(GameServerCode::Corvane)] = 1;
    for (const auto closed : {GameServerCode::Corvane, GameServerCode::Tidelord8, GameServerCode::JILI}) {
        EXPECT_EQ(SelectGame(closed).errorCode, ErrorCode::GameServerNotWork);
    }

    server::Account& other = server.AddAccount("other", "secret");
    // This account is already marked as being in the slot game but has never signed in, so the
    // refusal below cannot come from a wrong game.
    other.game = CoinTossDealer::kSlot;
    uid = other.uid;
    EnterGame(CoinTossDealer::kSlot);
    EXPECT_EQ(Await(net.VerificationCompleted).errorCode, ErrorCode::IllegalUser);
}

class Seated : public InProcessWireTest {
protected:
    // The games reach the base before the body signs in, so a derived fixture can swap the dealer
    // and still start seated. Its list has to offer kSlot, and the machine at index 4 is the one
    // that messages call RoomIndex 5.
    explicit Seated(std::vector<server::DealerDescriptor> dealers = CoinTossDealer::Games())
        : InProcessWireTest(std::move(dealers)) {
        SignIn();
        EnterGame(CoinTossDealer::kSlot);
        Await(net.VerificationCompleted);
        server.Rooms(CoinTossDealer::kSlot).at(4)->Seat(server.account(), 1);
    }

    // The scenario is set before the bet goes out, because the bet is what starts the round. The
    // bet is sent with level 1 and game mode 0.
    GameData Play(const std::string& scenario, double bet) {
        server.Deal(server.account(), scenario);
        Net::SendActorBetUpdate(1, bet, 0);
        return Await(net.GameProcessBroadcastCompleted);
    }

    GameData History(const std::string& day, int page) {
        Net::GetUserAccount(uid, day, day, page, 2);
        return Await(net.GetUserAccountDataCompleted);
    }
};

TEST_F(Seated, TheSeatOutlastsTheLinksButNotAnotherGame) {
    Play("lose", 2.5);
    Net::resetConnect();
    SignIn();
    EnterGame(CoinTossDealer::kSlot);
    // Coming back to a kept seat ends in the no-lobby event, where the fixture's first entry
    // raised VerificationCompleted.
    const GameData restored = Await(net.VerificationNoLobbyCompleted);
    EXPECT_EQ(restored.mRoomInfo.at(0).RoomIndex, 5);
    EXPECT_EQ(*restored.userData->ExtInfo, "LasTotBet:2.5");

    EnterGame(CoinTossDealer::kTable);
    EXPECT_THAT(*Await(net.VerificationNoLobbyCompleted).mRoomInfo.at(0).SeatArray,
                testing::ElementsAre(fmt::format("{},1", uid), "-1,0"));
    EXPECT_EQ(server.Rooms(CoinTossDealer::kSlot).at(4)->FirstFreeSeat(), 1);
}

// What a seat is owed goes with its player, who is sent to the hall rather than the lobby, and comes back with a seat:
// at the same machine, after a visit to another game too.
TEST_F(Seated, WhatTheSeatIsOwedComesBackWithThePlayer) {
    Play("free-games", 1);
    Net::SendQuitRoomRequst();
    // While free games are owed, a quit ends in the no-lobby event. At the end of this test the
    // same request ends in QuitRoomCompleted and frees the seat.
    Await(net.QuitRoomNoLobbyCompleted);
    for (const bool elsewhereFirst : {false, true}) {
        if (elsewhereFirst) {
            EnterGame(CoinTossDealer::kTable);
            Await(net.VerificationNoLobbyCompleted);
        }
        EnterGame(CoinTossDealer::kSlot);
        const GameData restored = Await(net.VerificationNoLobbyCompleted);
        EXPECT_EQ(restored.mRoomInfo.at(0).RoomIndex, 5);
        ASSERT_TRUE(restored.gameInfo);
        EXPECT_EQ(restored.gameInfo->FreeGameTotalRound, 3);
    }

    Play("lose", 1);
    Net::SendQuitRoomRequst();
    Await(net.QuitRoomCompleted);
    EXPECT_EQ(server.Rooms(CoinTossDealer::kSlot).at(4)->FirstFreeSeat(), 1);
}

TEST_F(Seated, OnlyABetThatThePlayerCanPayChangesTheBalance) {
    // The last bet is a cent above the opening 10'000. No reply is awaited here: the balance after
    // the winning round shows whether any of these counted. A win returns three times the bet, so
    // 10'000 - 10 + 30 = 10'020.
    for (const double bet : {-5.0, 0.0, 10'000.01}) Net::SendActorBetUpdate(1, bet, 0);
    Net::SendactorUpdatteCredit(1e9, uid);
    EXPECT_THROW(server.Deal(server.account(), "miracle"), std::invalid_argument);
    EXPECT_EQ(Play("win", 10).userData->Balnce, 10'020);
}

TEST_F(Seated, AJackpotIsPaidOnceWhenAskedForOrOnLeaving) {
    // A win pays Minor plus MinorBase, so this makes the two add up to 700 for a bet of 1.
    server.jackpots.info.Minor = 700 - server.jackpots.info.MinorBase;
    EXPECT_EQ(Play("jackpot", 1).gameInfo->JPType, JpAward::MINOR);
    for (const double amount : {700, 0}) {
        // The request names SUPER although MINOR was won, and the 700 is paid all the same. The
        // second pass gets 0 and leaves the balance at 10'000 - 1 + 700 = 10'699.
        Net::GetJPPoint(JpAward::SUPER);
        const GameData paid = Await(net.GetJPCompleted);
        EXPECT_EQ(paid.gameInfo->JPPoint, amount);
        EXPECT_EQ(paid.userData->Balnce, 10'699);
    }

    Play("jackpot", 0.5);
    // Choosing another game settles the jackpot without a request. The first win used up what
    // stood above the base, and half the bet earns half the base.
    SelectGame(GameServerCodeOf(CoinTossDealer::kTable));
    EXPECT_EQ(server.account().balance, 10'699 - 0.5 + server.jackpots.info.MinorBase / 2);
}

TEST_F(Seated, HistoryComesNewestFirstByDayAndPage) {
    // Each win adds twice its bet, so the balance runs 10'000, 10'002, 10'006, 10'012. The round
    // with bet 3 therefore heads page 1, and the bet of 1 is left alone on page 2.
    for (const double bet : {1, 2, 3}) Play("win", bet);
    const GameData first = History("2026年6月15日", 1);
    EXPECT_EQ(first.useraccountdata->TotalPage, 2);
    ASSERT_EQ(first.usergameaccountdata.size(), 2u);
    EXPECT_EQ(first.usergameaccountdata[0].startBalance, 10'006);
    EXPECT_EQ(first.usergameaccountdata[0].EndBalance, 10'012);
    EXPECT_EQ(History("2026/06/15", 2).usergameaccountdata.at(0).TotalBet, 1);
    EXPECT_TRUE(History("2026/06/14", 1).usergameaccountdata.empty());
}

// A slot of one cell, where a 2 opens a respin; "nine" asks for a board that it never deals.
class OneCellDealer : public server::SlotDealer {
public:
    explicit OneCellDealer(const server::DealerContext& context)
        : SlotDealer(context, Grid(1, 1), {{.symbol = 1}, {.symbol = 2}}) {}

    static std::vector<server::DealerDescriptor> Games() {
        // The dealer has no symbol 9 and the fit test turns down every board, so this scenario can
        // never be satisfied.
        const server::Scenario nine = {
            .name = "nine", .arrange = server::Put(9, {0}), .fits = [](const server::Spin&) { return false; }};
        return {server::DescribeSlot<OneCellDealer>({CoinTossDealer::kSlot}, server::DefaultRoom(), {nine})};
    }

protected:
    void Judge(server::Player&, server::Spin& spin) override { spin.respinFollows = spin.board.at(0) == 2; }
};

class SeatedAtASlot : public Seated {
protected:
    SeatedAtASlot() : Seated(OneCellDealer::Games()) {}
};

TEST_F(SeatedAtASlot, AScenarioThatNoBoardFitsIsDealtAPlainBoard) {
    // The fallback must show neither the arranged 9 nor a 2, which would open a respin, so each
    // round has to come out as 1.
    for (int round = 0; round < 3; ++round) {
        server.Deal(server.account(), "nine");
        Net::SendActorBetUpdate(std::vector<double>{1}, 0);
        EXPECT_THAT(*Await(net.GameProcessBroadcastCompleted).gameInfo->SlotIcon, testing::ElementsAre(1));
    }
}

TEST(ServerClock, RunsTimersInOrderEachAtItsOwnTime) {
    server::ServerClock clock({2026, 1, 1});
    std::vector<double> times;
    const server::TimerId ticks = clock.Every(2, [&] { times.push_back(clock.Now()); });
    // At 3 this sets a second timer for 4.5, which stops the ticks after 4 and before 6. If
    // callbacks saw the end of the advance as the present, the second timer would fall due after
    // 10 and no tick would be stopped.
    clock.After(3, [&] { clock.After(1.5, [&] { clock.Cancel(ticks); }); });
    clock.Advance(10);
    EXPECT_THAT(times, testing::ElementsAre(2, 4));
}

}  // namespace
}  // namespace gh

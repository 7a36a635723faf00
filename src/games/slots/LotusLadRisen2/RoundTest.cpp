#include "core/SysManager.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "games/slots/LotusLadRisen2/Manager.h"
#include "games/slots/LotusLadRisen2/Paytable.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh::lotus_lad_risen2 {
namespace {

class LotusLadRisen2Round : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("LotusLadRisen2");
    }

    static LotusLadRisen2_QvGM& Slot() { return *Scenes::Find<LotusLadRisen2_QvGM>(); }
};

// A VeryBig change plays 24 s of the states' clock, which runs at twice the wall clock's pace, and taps don't cut it.
TEST_F(LotusLadRisen2Round, AChangeCannotBeSkippedAndEndsOnTheFinalBoard) {
    Deal("change-very-big");
    Stake();
    PlayUntil("the change", [] { return Slot().changing; });
    const double start = Time::Now();
    while (Slot().changing) {
        Slot().點擊命令();
        Wait(0.5);
    }
    EXPECT_NEAR(Time::Now() - start, 12, 1);
    EXPECT_EQ(Slot().evaluation.change.trantype, Trantype::VeryBig);
    EXPECT_EQ(Slot().reels->mResult, Symbols(SymbolsOf(Round().SlotInfo)));
    EXPECT_EQ(Sight::Find("Paytable"), nullptr) << "the strip is hidden while a board changes";
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(LotusLadRisen2Round, FreeGamesAreSevenFourteenOrTwentyOneAndCostNothing) {
    for (const auto& [scenario, games] : {std::pair{"free-games-7", 7}, {"free-games-14", 14}, {"free-games-21", 21}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
        EXPECT_GE(Round().FreeGameRoundTotal, games);
        EXPECT_EQ(Sight::Find("Paytable"), nullptr) << "the strip is hidden in free games";
        const double balance = Server().account().balance;
        const auto rounds = Server().account().history[GameKind::LotusLadRisen2].size();
        PlayOut();
        EXPECT_FALSE(Slot().BonusTime);
        EXPECT_EQ(TextOf("PaytableAll8"), KMark(2500 * MainUser().TotalBet)) << "and back after them";
        EXPECT_GE(Server().account().history[GameKind::LotusLadRisen2].size(), rounds + games);
        EXPECT_GE(Server().account().balance, balance) << "no free game was charged";
        ExpectCreditSettled();
        Wait(1);
        EXPECT_NE(Sight::FindTappable("ExitButton"), nullptr);
    }
}

// Without the server the store's test board is played and paid by the game itself; the scatter switch starts the free
// game's counts once.
TEST_F(LotusLadRisen2Round, OfflineItPlaysTheTestBoardAndPaysItself) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    Slot().chk_ScatterAward = true;
    const int dealt = RoundsDealt();
    const double credit = MainUser().CurCredit();
    Play();
    EXPECT_EQ(RoundsDealt(), dealt);
    EXPECT_GT(Slot().LocalWin(), 0) << "a board of one symbol";
    EXPECT_NEAR(Slot().LocalWin(), Slot().ServerWin(), 1e-6);
    EXPECT_NEAR(MainUser().CurCredit(), credit + Slot().LocalWin(), 1e-6);
    EXPECT_FALSE(Slot().chk_ScatterAward);
    EXPECT_TRUE(Round().FreeGameAction);
    EXPECT_EQ(Round().FreeGameMultiplier, 1);
    Sys().IsRealResult = true;
}

// With the off-line switch a tap plays the listed board at once: nothing is asked of the server and no credit moves,
// while the board's own win is shown. Fifteen Lotuslad codes pay Lotuslad's all-of-a-kind award, 2500 total bets.
TEST_F(LotusLadRisen2Round, OffTheLineATapPlaysTheListedBoard) {
    Slot().Ting = true;
    Slot().cResult = Board(kGrid.CellCount(), 1);
    const int dealt = RoundsDealt();
    const double credit = MainUser().CurCredit();
    const double bet = MainUser().TotalBet;
    PlayUntil("rest", [] { return Slot().IsAtRest(); });
    ASSERT_TRUE(TryTap(Game().NextStakeTap()));
    PlayUntil("the off-line spin", [] { return !Slot()._S->Is<Slot_State_Reset>(); });
    PlayUntil("rest", [] { return Slot().IsAtRest(); });
    EXPECT_EQ(RoundsDealt(), dealt);
    EXPECT_EQ(Slot().reels->mResult, Board(kGrid.CellCount(), Lotuslad));
    EXPECT_NEAR(Slot().LocalWin(), 2500 * bet, 1e-6);
    EXPECT_NEAR(MainUser().ArtWinCredit(), 2500 * bet, 1e-6);
    EXPECT_EQ(MainUser().CurCredit(), credit);
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::lotus_lad_risen2

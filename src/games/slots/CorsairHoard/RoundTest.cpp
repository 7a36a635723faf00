#include "engine/Scenes.h"
#include "games/slots/two_way/TwoWayGame.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::corsair_hoard {
namespace {

class CorsairHoardRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("CorsairHoard");
    }

    static two_way::TwoWayGame& Slot() { return *Scenes::Find<two_way::TwoWayGame>(); }
};

// On a landscape screen the reels stand 204 apart, the middle one at the window's centre, and the window 6 above the
// middle of the room between the tool plane and the bet bar.
TEST_F(CorsairHoardRound, TheReelsStand204ApartAndHigh) {
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_FLOAT_EQ(Slot().reels->ReelAt(reel).GetNode().position.x, 204.f * (reel - 2)) << "reel " << reel;
    }
    constexpr float kRoomsMiddle = 18;
    EXPECT_FLOAT_EQ(Scenes::FindNode("Stage", true)->position.y, kRoomsMiddle + 6);
}

// Under a win the cells that don't win turn see-through, not grey; the winning ones stay as they are.
TEST_F(CorsairHoardRound, TheCellsThatDontWinFade) {
    Deal("win");
    Stake();
    PlayUntil("the win show", [] { return !Slot().winShow->Lit().empty(); });
    const Cells& lit = Slot().winShow->Lit();
    for (int cell = 0; cell < 15; ++cell) {
        const Color expected = std::ranges::count(lit, cell) > 0 ? kWhite : Gray(1, 100 / 255.f);
        EXPECT_EQ(Slot().reels->Front(cell).icon->GetNode().color, expected) << "cell " << cell;
    }
    PlayOut();
}

// A tap past the first second ends the celebration and closes the show, the marks of the winning paths with it and
// the right-hand marks, which come up only with line wins; the round's win stays written on the reels until the next
// spin.
TEST_F(CorsairHoardRound, ATapClosesTheShowButLeavesTheRoundsWin) {
    const auto count = [](auto&& what) {
        return std::ranges::count_if(Slot().reels->GetNode().Children(), [&](const Node* node) {
            return node->name == "LineMarker" && node->ActiveSelf() && what(*node);
        });
    };
    const auto up = [&] { return count([](const Node&) { return true; }); };
    const auto marked = [&] { return count([](const Node& node) { return node.scale.x != 1; }); };
    EXPECT_EQ(up(), two_way::kPaths) << "only the left-hand marks at rest";
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    EXPECT_EQ(up(), 2 * two_way::kPaths) << "with the line wins";
    ASSERT_GT(marked(), 0) << "the winning paths are marked";
    Wait(1.5);
    Tap("SpinButton");
    WaitUntil("the show's end", [] { return !Slot().winShow->AwardEnd; });
    EXPECT_TRUE(Slot().winShow->Lit().empty());
    EXPECT_EQ(marked(), 0) << "marks left behind";
    EXPECT_EQ(up(), two_way::kPaths);
    EXPECT_TRUE(Slot().winShow->ShowsAmount()) << "the round's win went with the show";
    PlayOut();
    EXPECT_TRUE(Slot().winShow->ShowsAmount());
    Deal("lose");
    Stake();
    WaitUntil("the spin", [] { return !Slot().reels->AtRest(); });
    EXPECT_FALSE(Slot().winShow->ShowsAmount()) << "kept into the next spin";
    PlayOut();
}

// A free spin costs nothing, so a credit short of the bet doesn't hold back its tap.
TEST_F(CorsairHoardRound, AFreeSpinIsPlayedThoughTheCreditIsShortOfTheBet) {
    Deal("free-games");
    Stake();
    PlayUntil("a free spin waiting for its tap", [] {
        return Slot().freeGame.bonusTime && Round().FreeGameRound == 1 && Slot()._S->Is<Slot_State_Reset>() &&
               Flags().準備完成 && !Flags().WaitServerLock && !Flags().IsOpenGame;
    });
    MainUser().SetCurCredit(MainUser().TotalBet / 2);
    const int dealt = RoundsDealt();
    Tap("SpinButton");
    WaitUntil("the free spin", [&] { return RoundsDealt() > dealt; });
    PlayOut();
}

// A run across all five reels is found from either end but paid once, and the free game's win grows by what was paid.
TEST_F(CorsairHoardRound, AFiveRunInAFreeSpinAddsOnceToTheFreeGamesWin) {
    Deal("free-games-five");
    Stake();
    PlayUntil("the free game", [] { return Slot().freeGame.bonusTime; });
    const double before = Slot().freeGame.bonusWin;
    PlayUntil("the free spin's wins", [] { return Round().FreeGameRound == 1 && !Slot().winShow->Lit().empty(); });
    const auto fives = std::ranges::count_if(Slot().outcome.wins, [](const Win& win) { return win.count == 5; });
    ASSERT_EQ(fives, 1) << "a five-run, listed once";
    EXPECT_DOUBLE_EQ(Slot().freeGame.bonusWin - before, GetWinCredit_OnlySlot());
    EXPECT_DOUBLE_EQ(Slot().freeGame.bonusWin - before, Slot().outcome.Total());
    PlayOut();
}

// The free game's own backdrop stands through its spins and fades eleven seconds after the settlement opens, though
// the round is over before.
TEST_F(CorsairHoardRound, TheFreeGamesFrameFadesElevenSecondsAfterTheSettlementOpens) {
    constexpr double kFrameTime = 11;
    constexpr double kFade = 0.8;
    constexpr double kMargin = 0.3;
    const auto frame = [] { return Scenes::FindNode("FreeBackdrop", true); };
    const auto frameUp = [&] { return frame()->ActiveInHierarchy() && frame()->alpha == 1; };
    ASSERT_NE(frame(), nullptr);
    EXPECT_FALSE(frame()->ActiveInHierarchy()) << "before the free game";
    Deal("free-games");
    Stake();
    PlayUntil("the third free spin", [] { return Round().FreeGameRound == 3 && !Slot().reels->AtRest(); });
    EXPECT_TRUE(frameUp()) << "through the free spins";
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    const double start = Time::Now();
    PlayOut();
    ASSERT_LT(Time::Now(), start + kFrameTime - kMargin) << "the round outlasted the frame";
    Wait(start + kFrameTime - kMargin - Time::Now());
    EXPECT_TRUE(frameUp()) << "gone too soon";
    Wait(kFade + 2 * kMargin);
    EXPECT_FALSE(frame()->ActiveInHierarchy()) << "still up";
}

}  // namespace
}  // namespace gh::corsair_hoard

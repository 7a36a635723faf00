// A won round turns every symbol to gold until its wins are closed: at the next spin, or when a free game opens.
#include "engine/Scenes.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

constexpr double kGameTimeout = 120;

class TarmacMonarchPlusRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("TarmacMonarchPlus");
    }

    // How many cells show a picture other than their symbol's own.
    static int Gilded() {
        const ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
        int gilded = 0;
        for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
            const CellView& view = reels.Cell(cell);
            gilded += view.icon->sprite == SymbolSprite(view.Symbol()) ? 0 : 1;
        }
        return gilded;
    }
};

TEST_F(TarmacMonarchPlusRound, TheGoldGoesWithTheWins) {
    Deal("wild-x3");
    Stake();
    PlayOut();
    EXPECT_EQ(Gilded(), 15) << "a win turns every symbol";

    Deal("free-games");
    Stake();
    WaitUntil(
        "the free game", [] { return Round().FreeGameAction && Scenes::Find<SlotGame>()->freeGame.bonusTime; },
        kGameTimeout);
    EXPECT_EQ(Gilded(), 0);
    PlayOut();
    ExpectCreditSettled();
}

// A landing reel only rings its stop: the scatters on it stand still until the wins show.
TEST_F(TarmacMonarchPlusRound, ScattersDontStirAsTheirReelLands) {
    const SlotGame& game = *Scenes::Find<SlotGame>();
    Deal("left-chain");
    Stake();
    PlayUntil("the spin", [&] { return !game.reels->AtRest(); });
    int stirred = 0;
    PlayUntil("the win show", [&] {
        for (int cell = 0; cell < game.reels->grid().CellCount(); ++cell) {
            const Animator* animator = game.reels->Cell(cell).face->Find<Animator>();
            stirred += animator != nullptr && animator->IsIn("Land");
        }
        return !game.winShow->Lit().empty();
    });
    EXPECT_TRUE(game.outcome.scatters.isWin) << "the chain pays";
    EXPECT_EQ(stirred, 0);
    PlayOut();
}

// The line numbers stand beside the reels only while lines' wins show, a winning path's own number larger; a spin
// takes them away, and a round without a line win doesn't bring them.
TEST_F(TarmacMonarchPlusRound, TheLineNumbersComeWithTheLinesWins) {
    const SlotGame& game = *Scenes::Find<SlotGame>();
    const Node& marks = game.reels->GetNode().Child("LineMarks");
    const auto shown = [&] {
        int count = 0;
        for (int path = 0; path < marks.ChildCount(); ++path) count += marks.Child(path).ActiveSelf();
        return count;
    };
    Wait(0.1);
    EXPECT_EQ(shown(), 0) << "at rest";
    Deal("five-both-ways");  // five on path 1, from both ends
    Stake();
    PlayOut();
    EXPECT_EQ(shown(), 9);
    for (int path = 1; path <= 9; ++path) {
        const bool won =
            std::ranges::any_of(game.outcome.wins, [path](const Win& win) { return (win.line - 1) % 9 + 1 == path; });
        EXPECT_EQ(marks.Child(path - 1).scale.x > 1, won) << "path " << path;
    }
    Deal("lose");
    Stake();
    PlayUntil("the spin", [&] { return !game.reels->AtRest(); });
    EXPECT_EQ(shown(), 0) << "while the reels spin";
    PlayOut();
    EXPECT_EQ(shown(), 0) << "after a round without a line win";
}

// A five of a kind in a free spin is won on its path from both ends, and adds to the free game's total once, as the
// server pays it once.
TEST_F(TarmacMonarchPlusRound, AFiveOfAKindAddsToTheFreeGamesTotalOnce) {
    const SlotGame& game = *Scenes::Find<SlotGame>();
    Deal("free-games");
    Stake();
    WaitUntil(
        "the first free spin",
        [&] { return game.freeGame.bonusTime && game._S->Is<Slot_State_Reset>() && Flags().準備完成; }, kGameTimeout);
    const double before = game.freeGame.bonusWin;
    Deal("five-both-ways");
    Tap("SpinButton");
    WaitUntil("its wins", [&] { return !game.winShow->Lit().empty(); }, kGameTimeout);
    ASSERT_TRUE(std::ranges::any_of(game.outcome.wins, [](const Win& win) { return win.line > 9; }))
        << "the five from the right";
    EXPECT_NEAR(game.freeGame.bonusWin - before, MainUser().GameWinCredit(), 1e-9);
    PlayOut();
    ExpectCreditSettled();
}

// The reels stand 192.5 apart, and the free game's board writes its multiplier as a bare number, 1 as well.
TEST_F(TarmacMonarchPlusRound, TheReelsStandApartAndTheFreeGameWritesItsMultiplier) {
    const SlotGame& game = *Scenes::Find<SlotGame>();
    EXPECT_FLOAT_EQ(game.reels->CellPosition(3).x - game.reels->CellPosition(0).x, 192.5f);
    EXPECT_FLOAT_EQ(game.reels->CellPosition(12).x, 385);
    for (const int multiplier : {1, 3}) {
        game.freeGamePanel->LocalUpdate({.bonusTime = true, .spins = 3, .mutiplier = multiplier});
        EXPECT_EQ(TextOf("FreeGameMultiplier"), std::to_string(multiplier));
    }
    game.freeGamePanel->LocalUpdate({});
}

class TarmacMonarchPlusOffline : public ClientTest {
protected:
    void SetUp() override { EnterInTestMode("TarmacMonarchPlus"); }
};

// Without the server the game plays in a room of its own: twenty bet units, nine lines and no fewer, a rate of 100 and
// a credit of 20000; and its wins are silent.
TEST_F(TarmacMonarchPlusOffline, ItPlaysInARoomOfItsOwnOfNineLinesAndItsWinsAreSilent) {
    EXPECT_EQ(Room().BetUnit.size(), 20U);
    EXPECT_EQ(Room().LineMinLimit(), 9);
    EXPECT_EQ(Room().LineMaxLimit, 9);
    EXPECT_EQ(UserInterfaceInfo().Rate, 100);
    EXPECT_EQ(MainUser().CurCredit(), 20000);
    const SoundPlays plays;
    Deal("wild-x3");
    Stake();
    PlayOut();
    EXPECT_GT(MainUser().GameWinCredit(), 0) << "the round won";
    for (const char* sound :
         {"TMPA_reelstart", "TMPA_reelstop", "TMPA_symbol_normal", "TMPA_symbol_wild", "TMPA_symbol_wild_Dingding"}) {
        EXPECT_EQ(plays.Of(sound), 0) << sound;
    }
}

}  // namespace
}  // namespace gh

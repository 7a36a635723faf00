#include <set>

#include "engine/Scenes.h"
#include "games/slots/TileTriumph/Manager.h"
#include "games/slots/TileTriumph/Rules.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh::tile_triumph {
namespace {

class TileTriumphRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("TileTriumph");
    }

    double& Balance() { return Server().account().balance; }
};

// A purchase that the credit no longer covers by the time its spin would go out is not staked as a plain spin, and
// its price comes back to the shown credit.
TEST_F(TileTriumphRound, APurchaseThatLapsesStakesNothing) {
    const double bet = MainUser().TotalBet;
    Deal("lose");
    Play();
    Tap("BuyButton");
    Tap("BuyConfirm");
    MainUser().SetCurCredit(10 * bet);
    Wait(3);
    EXPECT_EQ(Game().PaidRounds(), 1);
    EXPECT_TRUE(Game().IsAtRest());
    EXPECT_EQ(MainUser().ArtCredit(), 10 * bet);
}

// Three scatters win twelve free spins, which then play by themselves.
TEST_F(TileTriumphRound, ThreeScattersWinTwelveFreeSpins) {
    Deal("free-games");
    Stake();
    WaitUntil("the free game", [] { return Round().FreeGameRound >= 1; });
    EXPECT_EQ(Round().FreeGameRoundTotal, kFreeSpins);
    EXPECT_EQ(Game().PaidRounds(), 1);
    PlayOut();
    ExpectCreditSettled();
}

// Each winning tile of a step throws up its coins as the step pays.
TEST_F(TileTriumphRound, EachWinningTileThrowsUpCoins) {
    TileTriumph_QvGM& game = *Scenes::Find<TileTriumph_QvGM>();
    Deal("step");
    Stake();
    WaitUntil("the coins", [&] { return game.bursts->ChildCount() > 0; });
    ASSERT_FALSE(game.steps.empty());
    const tile_cascade::Step& step = game.steps.front();
    ASSERT_EQ(game.bursts->ChildCount(), std::ssize(step.winners));
    for (int k = 0; k < std::ssize(step.winners); ++k) {
        EXPECT_EQ(game.bursts->Child(k).position.XY(), game.reels->CellPosition(step.winners[k]));
    }
    PlayOut();
    EXPECT_EQ(game.bursts->ChildCount(), 0) << "the bursts are gone";
}

// The buy button shows the price in the base game, marks a purchase until its free spins begin, then counts them down,
// with a look of its own for the last, and shows the price again once the free game is over.
TEST_F(TileTriumphRound, TheBuyButtonMarksAPurchaseAndCountsTheFreeSpins) {
    TileTriumph_QvGM& game = *Scenes::Find<TileTriumph_QvGM>();
    const auto caption = [this] { return TextOf("BuyCaption"); };
    const auto shown = [](const char* name) { return Scenes::FindNode(name, true)->ActiveInHierarchy(); };
    EXPECT_TRUE(shown("BuyPrice"));
    EXPECT_FALSE(shown("BuySpins"));
    const std::string buy = caption();
    Tap("BuyButton");
    Tap("BuyConfirm");
    WaitUntil("the mark", [&] { return caption() != buy; });
    EXPECT_FALSE(shown("BuyPrice"));
    EXPECT_FALSE(shown("BuySpins"));
    const std::string bought = caption();
    std::set<int> counted;
    bool lastSpinShown = false;
    PlayUntil("the free game's end", [&] {
        if (game.freeGame.bonusTime && shown("BuySpins")) {
            EXPECT_EQ(TextOf("BuySpins"), std::to_string(game.freeGame.spins));
            counted.insert(game.freeGame.spins);
        }
        lastSpinShown = lastSpinShown || (game.freeGame.bonusTime && !shown("BuySpins") && caption() != bought);
        return !Round().FreeGameAction && Game().IsAtRest();
    });
    EXPECT_GE(counted.size(), 2u) << "the count goes down";
    EXPECT_TRUE(lastSpinShown);
    EXPECT_EQ(caption(), buy);
    EXPECT_TRUE(shown("BuyPrice"));
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::tile_triumph

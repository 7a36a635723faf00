#include "core/ui/Look.h"
#include "engine/Scenes.h"
#include "games/slots/Wingdancer/Manager.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::wingdancer {
namespace {

class WingdancerRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Wingdancer");
    }

    static Wingdancer_QvGM& Slot() { return *Scenes::Find<Wingdancer_QvGM>(); }
    static bool Moving(int cell) {
        const Animator* animator = Slot().reels->Front(cell).face->Find<Animator>();
        return animator != nullptr && animator->IsIn("Win");
    }
    static const Node& Border(int cell) { return Slot().reels->Front(cell).GetNode().Child("Frame"); }

    void PlayToTheShow(const std::string& scenario) {
        Deal(scenario);
        Stake();
        PlayUntil("the win show", [] { return Slot().winShow->bingoAnimPlay; });
    }
};

// A winning ladybird moves in its border, a rose beside it on the line does neither, and the line's win shows.
TEST_F(WingdancerRound, ALadybirdLineMovesAndShowsItsWin) {
    PlayToTheShow("ladybird");
    const Win& line = Slot().outcome.wins.at(0);
    ASSERT_GT(line.line, 0);
    for (int cell : line.cells) {
        EXPECT_EQ(Slot().reels->mResult.at(cell), 瓢蟲);
        EXPECT_TRUE(Border(cell).ActiveSelf()) << "cell " << cell;
        EXPECT_EQ(Border(cell).color, kWhite) << "a line's border";
        EXPECT_TRUE(Moving(cell)) << "cell " << cell;
    }
    EXPECT_EQ(TextOf("Tag"), ScoreText(line.amount));
    const Node& marks = Slot().reels->GetNode().Child("LineMarks");
    EXPECT_GT(marks.Child(line.line - 1).scale.x, 1) << "the winning line's number";
    EXPECT_EQ(marks.Child(line.line % 8).scale.x, 1);
    EXPECT_EQ(Sight::Find("RoundWinText"), nullptr) << "no full board";
    PlayOut();
}

// A board of roses borders every cell in the full board's colour and moves none; the full board's win shows.
TEST_F(WingdancerRound, AFullBoardOfRosesIsBorderedButStill) {
    PlayToTheShow("roses");
    for (int cell = 0; cell < classic::kCellCount; ++cell) {
        EXPECT_TRUE(Border(cell).ActiveSelf()) << "cell " << cell;
        EXPECT_EQ(Border(cell).color, look::kGold) << "cell " << cell;
        EXPECT_FALSE(Moving(cell)) << "cell " << cell;
    }
    const Win& board = Slot().outcome.wins.back();
    ASSERT_EQ(board.line, 0);
    EXPECT_EQ(TextOf("RoundWinText"), ScoreText(board.amount));
    PlayOut();
}

// A board of blue flowers wins its item and then a share of the pool, whose panel takes the items' place until it ends.
TEST_F(WingdancerRound, TheJackpotPanelTakesTheItemsPlace) {
    Deal("blue-flowers");
    Stake();
    PlayUntil("the jackpot panel", [] { return Slot().jackpotShow->GetNode().ActiveSelf(); });
    EXPECT_FALSE(Slot().itemBoard->GetNode().ActiveSelf());
    PlayUntil("its end", [] { return !Slot().jackpotShow->GetNode().ActiveSelf(); });
    EXPECT_TRUE(Slot().itemBoard->GetNode().ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// The plain game's song is asked for as the bonus game's exit begins, not once it has played.
TEST_F(WingdancerRound, ThePlainSongComesBackAsTheBonusGameLeaves) {
    Deal("series-3");
    Stake();
    PlayUntil("the bonus game", [] { return Slot().seriesPanel->ActiveSelf(); });
    const SoundPlays plays;
    PlayUntil("the exit", [] { return Slot().seriesAnim->IsIn("End"); });
    EXPECT_EQ(plays.Of(Wingdancer_Song::NormalGame), 1);
    PlayOut();
    ExpectCreditSettled();
}

// In the bonus game a line's box shows what the line pays at the bet, without the series' multiplier.
TEST_F(WingdancerRound, ASeriesLineShowsItsPayWithoutTheMultiplier) {
    Deal("series-3");
    Stake();
    PlayUntil("the bonus game", [] { return Slot().seriesPanel->ActiveSelf(); });
    PlayToTheShow("ladybird");
    ASSERT_EQ(Slot().stake.multiplier, 3);
    const auto line = std::ranges::find_if(Slot().outcome.wins, [](const Win& win) { return win.line > 0; });
    ASSERT_NE(line, Slot().outcome.wins.end());
    const double pay = AwardRate(AwardKey(line->symbol, line->count)) * Slot().stake.betUnit;
    EXPECT_EQ(TextOf("Tag"), ScoreText(pay));
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::wingdancer

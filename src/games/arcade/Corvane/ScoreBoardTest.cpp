#include <gmock/gmock.h>

#include <cmath>

#include "base/Strings.h"
#include "core/Stores.h"
#include "devtools/drive/Sight.h"
#include "engine/Time.h"
#include "engine/widgets/Text.h"
#include "games/arcade/TableSteps.h"
#include "games/arcade/lamp24/Game.h"
#include "games/arcade/lamp24/States.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"

namespace gh::lamp24 {
namespace {

class CorvaneScoreBoard : public ClientTest {
protected:
    void SetUp() override {
        if (!BuildsAll({GameKind::Corvane})) GTEST_SKIP() << "Corvane is not built";
        ClientTest::SetUp();
    }
    Lamp24Game& game() { return static_cast<Lamp24Game&>(Game()); }
};

double AmountOf(std::string text) {
    std::erase(text, ',');
    return ParseDouble(text).value_or(-1);
}

// The board counts the player's win up by 50 scores a frame and writes the win itself at the last step, never a figure
// past it, however the steps fall against the win.
TEST_F(CorvaneScoreBoard, CountsUpToTheWinAndNeverPastIt) {
    SignIn();
    Enter("Corvane");
    Deal("win");
    Stake();
    PlayUntil("the score board", [&] { return game()._s.Is<State_ScoreBoard>(); });
    // Steps of 5/3 of a credit, which no win of whole cents is a number of.
    UserInterfaceInfo().Rate = 30;
    const double win = MainUser().WinCredit() - MainUser().JPWinCredit;
    ASSERT_GT(win, 0);
    ASSERT_GT(std::fmod(win, 50 / UserInterfaceInfo().Rate), 0.01);

    const Text& shown = game().scoreBoard->GetNode().FindDescendant("WinScoreText")->Get<Text>();
    const double most = AmountOf(ScoreText(win));
    std::vector<std::string> figures;
    while (game()._s.Is<State_ScoreBoard>()) {
        PlayFor(Time::kFrame);
        if (figures.empty() || figures.back() != shown.GetText()) figures.push_back(shown.GetText());
        ASSERT_LE(AmountOf(shown.GetText()), most) << shown.GetText() << " of " << ScoreText(win);
    }
    EXPECT_GT(figures.size(), 5U) << "the win is counted, not written at once";
    EXPECT_EQ(figures.back(), ScoreText(win));
}

// The result plane writes 0 as every field's stake, as brightly on the winning fields, which no cover dims, as the
// odds.
TEST_F(CorvaneScoreBoard, ResultPlaneWritesItsStakesOfZeroUnfaded) {
    SignIn();
    Enter("Corvane");
    Deal("normal");
    Stake();
    PlayUntil("the result", [&] { return game()._s.Is<State_RelutCalculation>(); });
    const std::vector<int> winners = game().WinningFields();
    ASSERT_FALSE(winners.empty());
    for (int field = 1; field <= kResultKeys; ++field) {
        const Node& cell = *game().ResultPlane->GetNode().FindDescendant(fmt::format("Result{}", field));
        const Node& stake = cell.Child("Stake");
        EXPECT_EQ(Sight::TextOf(stake), StakeText(0)) << field;
        const bool won = std::ranges::count(winners, field) > 0;
        EXPECT_EQ(cell.Child("Cover").ActiveSelf(), !won) << field;
        if (won) EXPECT_FLOAT_EQ(stake.alpha, 1) << field;
    }
    PlayOut();
}

}  // namespace
}  // namespace gh::lamp24

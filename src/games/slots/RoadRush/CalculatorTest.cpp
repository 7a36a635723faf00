// The developer's calculator on RoadRush's screen, worked by taps as a developer works it.
#include "core/SysManager.h"
#include "engine/Scenes.h"
#include "games/slots/RoadRush/ResultEditor.h"
#include "tests/support/ClientTest.h"

namespace gh::road_rush {
namespace {

class RoadRushCalculator : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Sys().IsRealResult = false;
        Enter("RoadRush");
    }
    void TearDown() override {
        Sys().IsRealResult = true;
        ClientTest::TearDown();
    }
};

TEST_F(RoadRushCalculator, JudgesTheChosenCellsAtTheWrittenBetAndShowsTheTotalBet) {
    RoadRush_TestReult& calculator = *Scenes::Find<RoadRush_TestReult>();
    Tap("CalculatorButton");
    WaitFor("CalCu");
    std::array<int, 15> cells{};
    for (int number = 1; number <= 15; ++number) {
        cells[number - 1] = number <= 5 ? 方向盤 : number % 2 == 0 ? 輪胎 : 活塞;
        calculator.mDropdownList[number - 1]->SetValue(cells[number - 1]);
    }
    calculator.LineCount->SetValue(3);
    Fill("LineBet", "4");
    EXPECT_EQ(calculator.BetTotal->GetText(), "12");

    Tap("CalCu");
    // No wild is chosen, so nothing is drawn.
    const TestCalculation expected = CalCu(cells, 3, 4, PaysOf(Room().MagnificationForm), [] { return 1; });
    ASSERT_GT(expected.total, 0) << "five wheels along the top pay";
    EXPECT_EQ(calculator.mTextObject->GetText(), expected.text);
    EXPECT_DOUBLE_EQ(MainUser().WinCredit(), expected.total);

    // A bet that is no whole number ends the step with an error and changes nothing; an empty one is not read for
    // the total bet, but the judge reads it.
    for (const char* bet : {"", "-", "99999999999"}) {
        const ExpectedErrors errors(fmt::format("\"{}\" is no whole number", bet));
        Fill("LineBet", bet);
        Tap("CalCu");
        EXPECT_EQ(calculator.mTextObject->GetText(), expected.text) << bet;
        EXPECT_EQ(calculator.BetTotal->GetText(), "12") << bet;
        EXPECT_DOUBLE_EQ(MainUser().WinCredit(), expected.total);
    }
}

// PageDown hides the developer's panel and shows it again.
TEST_F(RoadRushCalculator, PageDownHidesAndShowsIt) {
    ASSERT_NE(Sight::Find("CalculatorButton"), nullptr);
    Press(Key::PageDown);
    Wait(0.1);
    EXPECT_EQ(Sight::Find("CalculatorButton"), nullptr);
    Press(Key::PageDown);
    Wait(0.1);
    EXPECT_NE(Sight::Find("CalculatorButton"), nullptr);
}

TEST_F(RoadRushCalculator, IsNotOnTheScreenOfRealResults) {
    Leave();
    Sys().IsRealResult = true;
    Enter("RoadRush");
    EXPECT_EQ(Scenes::Find<RoadRush_TestReult>(), nullptr);
}

}  // namespace
}  // namespace gh::road_rush

// Mighty8's celebration takes a tap once the score state has run a tenth of a second, counted from the state's start
// and not from the celebration's, so a tap just after a celebration begins ends it.
#include "core/audio/SysAudioHelper.h"
#include "games/slots/Mighty8/Manager.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::mighty8 {
namespace {

class Mighty8Round : public SlotRoundTest<Mighty8_QvGM_Test> {};

TEST_F(Mighty8Round, ATapJustAfterTheCelebrationStartsEndsIt) {
    SignIn();
    Enter("Mighty8");
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    const auto celebrating = [] { return GameAudio().IsSoundPlaying(Slot().cues.celebration); };
    ASSERT_TRUE(celebrating());
    Wait(0.03);
    Slot().mBetController->BetClick();
    Wait(0.1);
    EXPECT_FALSE(celebrating());
    PlayOut();
    ExpectCreditSettled();
}

// The big win's loop stops as the award art closes in the developers' test mode too, where nothing else would ever stop
// it.
TEST_F(Mighty8Round, ClosingTheAwardArtStopsTheBigWinsLoopInTestModeToo) {
    SignIn();
    Enter("Mighty8");
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    const auto celebrating = [] { return GameAudio().IsSoundPlaying(Slot().cues.celebration); };
    ASSERT_TRUE(celebrating());
    Slot().TsetStaticVar = true;
    Slot().關閉中獎動畫();
    Slot().TsetStaticVar = false;
    EXPECT_FALSE(celebrating());
    PlayOut();
    ExpectCreditSettled();
}

// The cells are told to stop a quarter of a second apart, and each sounds its stop as it takes it, not once it has
// landed.
TEST_F(Mighty8Round, EachCellSoundsItsStopAsItTakesIt) {
    SignIn();
    Enter("Mighty8");
    std::vector<double> stops;
    Object listener;
    SysAudio::onPlay.Subscribe(listener, [&stops](const AudioInfo& info) {
        if (info.clip.name == "Mighty8_SpinStop") stops.push_back(Time::Now());
    });
    Deal("lose");
    Stake();
    WaitUntil("the spin", [] { return UserInterfaceInfo().IsPlaying; });
    const double start = Time::Now();
    PlayOut();
    ASSERT_EQ(std::ssize(stops), classic::kCellCount);
    EXPECT_NEAR(stops.front() - start, 0.25, 0.05);
    for (std::size_t stop = 1; stop < stops.size(); ++stop) {
        EXPECT_NEAR(stops[stop] - stops[stop - 1], 0.25, 0.02) << stop;
    }
    ExpectCreditSettled();
}

// A tap within the score state's first tenth of a second ends the count-up at once, and the celebration that follows
// it as soon as that tenth has passed.
TEST_F(Mighty8Round, ATapInTheScoresFirstTenthEndsTheCelebrationAfterIt) {
    SignIn();
    Enter("Mighty8");
    Deal("big-win");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    Wait(0.03);
    ASSERT_LT(Slot().AnimRunTime, 0.1);
    Slot().mBetController->BetClick();
    Wait(0.2);
    EXPECT_FALSE(Slot().winShow->AwardEnd);
    EXPECT_FALSE(GameAudio().IsSoundPlaying(Slot().cues.celebration));
    PlayOut();
    ExpectCreditSettled();
}

// Beside the reels only the numbers of the won lines show, while the award art marks them, and no pay row lights up:
// the next spin hides them all again.
TEST_F(Mighty8Round, OnlyTheWonLinesNumbersShowAndNoPayRowLights) {
    const auto numbered = [] {
        std::vector<int> lines;
        const Node& marks = Slot().reels->GetNode().Child("LineMarks");
        for (int line = 1; line <= marks.ChildCount(); ++line) {
            if (marks.Child(line - 1).ActiveSelf()) {
                lines.push_back(line);
            }
        }
        return lines;
    };
    const auto litRows = [] {
        int lit = 0;
        for (const Ref<classic::AwardBoard>& board : Slot().boards) {
            const Node& node = board->GetNode();
            for (int row = 0; row < node.ChildCount(); ++row) {
                const Node* light = node.Child(row).FindChild("Light");
                lit += light != nullptr && light->ActiveSelf() ? 1 : 0;
            }
        }
        return lit;
    };
    SignIn();
    Enter("Mighty8");
    Wait(0.1);
    EXPECT_TRUE(numbered().empty()) << "before any spin";
    Deal("any-seven");
    Stake();
    WaitUntil("the award art", [] { return Slot().winShow->bingoAnimPlay; });
    Wait(0.1);
    std::vector<int> won;
    for (const Win& win : Slot().outcome.wins) {
        if (win.line > 0) {
            won.push_back(win.line);
        }
    }
    std::ranges::sort(won);
    ASSERT_FALSE(won.empty());
    EXPECT_EQ(numbered(), won);
    EXPECT_EQ(litRows(), 0);
    PlayOut();
    EXPECT_EQ(numbered(), won) << "until the next spin";
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    Wait(0.1);
    EXPECT_TRUE(numbered().empty());
    PlayOut();
}

// The bells of a count award, and every cell of nine different, are lit with their blurred pictures; other cells of a
// count award keep their own.
TEST_F(Mighty8Round, LitBellsAndNineDifferentShowTheirBlurredPictures) {
    const auto blurred = [] {
        std::vector<int> cells;
        for (int cell = 0; cell < classic::kCellCount; ++cell) {
            const int symbol = Slot().reels->mResult.at(cell);
            if (Slot().reels->Cell(cell).icon->sprite == BlurredSymbolSprite(symbol)) cells.push_back(cell);
        }
        return cells;
    };
    const auto cellsOf = [](int symbol) {
        std::vector<int> cells;
        for (int cell = 0; cell < classic::kCellCount; ++cell) {
            if (Slot().reels->mResult.at(cell) == symbol) cells.push_back(cell);
        }
        return cells;
    };
    SignIn();
    Enter("Mighty8");
    Deal("count");
    Stake();
    WaitUntil("the award art", [] { return Slot().winShow->bingoAnimPlay; });
    ASSERT_EQ(std::ssize(cellsOf(櫻桃)), 4);
    EXPECT_EQ(blurred(), cellsOf(銅鐘));
    PlayOut();
    Deal("nine-different");
    Stake();
    WaitUntil("the award art", [] { return Slot().winShow->bingoAnimPlay; });
    EXPECT_EQ(std::ssize(blurred()), classic::kCellCount);
    PlayOut();
}

}  // namespace
}  // namespace gh::mighty8

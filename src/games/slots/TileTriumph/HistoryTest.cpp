// Records as the server writes them, read as the history window shows them.
#include <gmock/gmock.h>

#include "core/SysManager.h"
#include "engine/Scenes.h"
#include "games/history/GameHistory.h"
#include "games/slots/TileCascade/Scene.h"
#include "games/slots/TileTriumph/Manager.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::tile_triumph {
namespace {

std::string Board() {
    std::string board = "8";
    for (int cell = 1; cell < 20; ++cell) {
        board += ",1";
    }
    return board;
}

// Four winning steps and the last board. The multiplier shows beside each winning step's title and after its ways,
// by the step and by whether a free game's spin has been played; a total gives no bet, not even a paid spin's.
TEST(TileTriumphHistory, StepsShowTheirMultiplierAndTotalsNoBet) {
    std::string cascade;
    for (int step = 0; step < 4; ++step) {
        cascade += Board() + "!" + std::to_string(step + 1) + "!84_3.5_1_7;";
    }
    cascade += Board() + "!5!;";
    struct Case {
        std::string mode;
        std::vector<std::string> badges;
        std::string title;
    };
    const Case cases[] = {
        {"0_0_0", {"", "Multiple2", "Multiple3", "Multiple5", ""}, ""},
        {"1_12_0", {"", "Multiple2", "Multiple3", "Multiple5", ""}, "(12-0)"},
        {"1_10_3", {"Multiple2", "Multiple4", "Multiple6", "Multiple10", ""}, "(10-3)"},
    };
    for (const Case& c : cases) {
        const HistoryRound round =
            tile_cascade::ReadRecord({.totalBet = 2, .result = cascade + c.mode, .bet = "2"}, TriumphEdition());
        ASSERT_EQ(round.steps.size(), 5u);
        std::vector<std::string> titles;
        std::vector<std::string> lines;
        for (const HistoryStep& step : round.steps) {
            titles.push_back(step.badge);
            lines.push_back(step.lines.empty() || step.lines[0].badges.empty() ? "" : step.lines[0].badges[0]);
        }
        EXPECT_EQ(titles, c.badges) << c.mode;
        EXPECT_EQ(lines, c.badges) << c.mode;
        EXPECT_EQ(round.steps[0].lines[0].label.Str(), "X 4");
        EXPECT_EQ(round.steps[0].lines[0].count.Str(), "NUM = 1");
        // The badges stand 53 x 32 beside the title and 50 x 30.5 after a way; from the fourth step of a played free
        // spin 64 x 32 and 60 x 30.
        const bool wider = c.mode == "1_10_3";
        EXPECT_EQ(round.steps[0].badgeSize, Vec2(53, 32)) << c.mode;
        EXPECT_EQ(round.steps[0].lines[0].badgeSize, c.badges[0].empty() ? Vec2() : Vec2(50, 30.5f)) << c.mode;
        EXPECT_EQ(round.steps[2].badgeSize, Vec2(53, 32)) << c.mode;
        EXPECT_EQ(round.steps[2].lines[0].badgeSize, Vec2(50, 30.5f)) << c.mode;
        EXPECT_EQ(round.steps[3].badgeSize, wider ? Vec2(64, 32) : Vec2(53, 32)) << c.mode;
        EXPECT_EQ(round.steps[3].lines[0].badgeSize, wider ? Vec2(60, 30) : Vec2(50, 30.5f)) << c.mode;
        EXPECT_EQ(round.steps[0].total->bet, 0) << c.mode;
        EXPECT_EQ(round.steps[1].title.Str(), c.title + "R-1") << c.mode;
        EXPECT_EQ(round.steps[0].title.Str(), c.title) << c.mode;
        EXPECT_EQ(round.listNote, c.title) << c.mode;
        EXPECT_EQ(round.note, "") << "the detail's title carries it";
        EXPECT_TRUE(round.stepsUnnumbered);
        EXPECT_THAT(round.steps[4].lines, testing::IsEmpty());
    }
}

// A round of mode 2 is marked with the ingot, in the list and the detail; no other round has a mark.
TEST(TileTriumphHistory, ModeTwoShowsTheIngotMark) {
    const std::string steps = Board() + "!1!;";
    for (const auto& [mode, ingot] :
         {std::pair("2_10_3", true), std::pair("1_10_3", false), std::pair("0_0_0", false)}) {
        const HistoryRound round = tile_cascade::ReadRecord({.result = steps + mode}, TriumphEdition());
        EXPECT_EQ(round.markPictures, ingot ? std::vector<std::string>{"Symbol9"} : std::vector<std::string>{}) << mode;
        EXPECT_THAT(round.marks, testing::IsEmpty()) << mode;
    }
}

// The ways are written smaller from four figures on.
TEST(TileTriumphHistory, ManyWaysAreWrittenSmaller) {
    const HistoryRound round = tile_cascade::ReadRecord(
        {.result = Board() + "!1!84_3.5_999_7,84_3.5_1000_7;" + Board() + "!1!;0_0_0", .bet = "2"}, TriumphEdition());
    ASSERT_EQ(round.steps[0].lines.size(), 2u);
    EXPECT_EQ(round.steps[0].lines[0].count.Str(), "NUM = 999");
    EXPECT_FLOAT_EQ(round.steps[0].lines[0].countScale, 1);
    EXPECT_EQ(round.steps[0].lines[1].count.Str(), "NUM = 1000");
    EXPECT_FLOAT_EQ(round.steps[0].lines[1].countScale, 18.f / 21.f);
    EXPECT_FLOAT_EQ(round.steps[0].lines[0].iconScale, 1);
}

class TileTriumphHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("TileTriumph");
    }
};

// Opening and closing put the period and the page size back to their first choices, as does the reset button.
TEST_F(TileTriumphHistoryWindow, OpeningClosingAndResetStartTheFiltersAgain) {
    const auto pick = [this] {
        Tap("HistoryPeriod");
        Tap("Option2");
        Tap("HistoryPageSize");
        Tap("Option1");
    };
    const auto first = [] {
        return Scenes::FindNode("HistoryPeriod")->Get<Dropdown>().GetValue() == 0 &&
               Scenes::FindNode("HistoryPageSize")->Get<Dropdown>().GetValue() == 0;
    };
    OpenTheRecords();
    pick();
    Tap("HistoryCloseButton");
    OpenTheRecords();
    EXPECT_TRUE(first()) << "opened again";
    pick();
    Tap("HistoryResetButton");
    EXPECT_TRUE(first()) << "reset";
    const UserAccountData asked = AskedQuery();
    EXPECT_EQ(asked.StartTime, Time::Date().Format("yyyy/MM/dd"));
    EXPECT_EQ(asked.DataUnitNum, 50);
}

TEST_F(TileTriumphHistoryWindow, TheRoundInPlayHoldsBackTheFirstOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::TileTriumph);
}

TEST_F(TileTriumphHistoryWindow, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GameKind::TileTriumph);
}

TEST_F(TileTriumphHistoryWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind::TileTriumph);
}

TEST_F(TileTriumphHistoryWindow, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::TileTriumph);
}

class TileTriumphPlayedHistoryWindow : public HistoryWindowTest {};

// The detail's badges fill the boxes that the steps give them: 53 x 32 beside the title and 50 x 30.5 after the way,
// on the fourth step of a played free spin 64 x 32 and 60 x 30.
TEST_F(TileTriumphPlayedHistoryWindow, TheDetailsBadgesFillTheirBoxes) {
    SignIn();
    Enter("TileTriumph");
    Play();
    std::string cascade;
    for (int step = 0; step < 4; ++step) {
        cascade += Board() + "!1!84_3.5_1_7;";
    }
    Server().account().history[GameKind::TileTriumph].front().Result = cascade + Board() + "!5!;1_10_3";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    EXPECT_EQ(TextOf("HistoryStepTitle"), "(10-3)");
    const auto box = [](const char* path) {
        const Node* badge = Sight::Find(path);
        return badge == nullptr ? Vec2() : badge->size * badge->scale.XY();
    };
    const auto filled = [](const char* path) {
        const Node* badge = Sight::Find(path);
        return badge != nullptr && !badge->Get<Image>().preserveAspect;
    };
    EXPECT_EQ(box("Page/Multiple2"), Vec2(53, 32)) << "the first step of a played free spin";
    EXPECT_EQ(box("HistoryLine0/Multiple2"), Vec2(50, 30.5f));
    Tap("HistoryNextStep");
    EXPECT_EQ(box("Page/Multiple4"), Vec2(53, 32));
    EXPECT_EQ(box("HistoryLine0/Multiple4"), Vec2(50, 30.5f));
    EXPECT_TRUE(filled("Page/Multiple4"));
    EXPECT_TRUE(filled("HistoryLine0/Multiple4"));
    Tap("HistoryNextStep");
    Tap("HistoryNextStep");
    EXPECT_EQ(TextOf("HistoryStepTitle"), "(10-3)R-3");
    EXPECT_EQ(box("Page/Multiple10"), Vec2(64, 32));
    EXPECT_EQ(box("HistoryLine0/Multiple10"), Vec2(60, 30));
}

TEST_F(TileTriumphPlayedHistoryWindow, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("TileTriumph");
}

TEST_F(TileTriumphPlayedHistoryWindow, APageTurnKeepsItsPage) {
    SignIn();
    Enter("TileTriumph");
    Play();
    ExpectAPageTurnKeepsItsPage(GameKind::TileTriumph, true);
}

}  // namespace
}  // namespace gh::tile_triumph

// How the records write a round of cascades: the step's multiplier apart, the free game's round in the titles, and
// long figures smaller.
#include <gtest/gtest.h>

#include "core/store/SysPlayerController.h"
#include "engine/Build.h"
#include "engine/Scenes.h"
#include "games/slots/LuckyMaru3/Manager.h"
#include "games/slots/TopReelCascade/Scene.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::lucky_maru3 {
namespace {

using top_reel_cascade::ReadRecord;

// A step of 34 cells of 10s, with its multiplier and wins "key_odds_ways_amount".
std::string Step(int multiplier, const std::string& wins) {
    std::string cells = "1";
    for (int cell = 1; cell < top_reel_cascade::kCellCount; ++cell) {
        cells += ",1";
    }
    return fmt::format("{}!{}!{};", cells, multiplier, wins);
}

HistoryRound Read(const std::string& result) {
    const top_reel_cascade::Edition& edition = MaruEdition();
    return ReadRecord({.totalBet = 2, .result = result, .bet = "2"}, edition.wildsInGold, edition.figureSides,
                      edition.records);
}

TEST(LuckyMaru3Records, AFreeGamesRoundLeadsEveryTitleAndThePagesAreNotNumbered) {
    const HistoryRound round = Read(Step(4, "45_0.2_1_1.6") + Step(1, "") + "1_10_3");
    ASSERT_EQ(round.steps.size(), 2u);
    EXPECT_EQ(round.steps[0].title.Str(), "(10-3)");
    EXPECT_EQ(round.steps[1].title.Str(), "(10-3)R-1");
    EXPECT_EQ(round.note, "") << "not among the marks as well";
    EXPECT_EQ(round.listNote, "(10-3)");
    EXPECT_TRUE(round.stepsUnnumbered);

    const HistoryRound paid = Read(Step(1, "45_0.2_1_0.4") + Step(1, "") + "0_0_0");
    EXPECT_EQ(paid.steps[0].title.Str(), "");
    EXPECT_EQ(paid.steps[1].title.Str(), "R-1");
    EXPECT_EQ(paid.listNote, "");
}

// A bought game's round is marked with the ingot, not a word; a free game that was won is not marked.
TEST(LuckyMaru3Records, ABoughtRoundBearsTheIngot) {
    for (const auto& [mode, ingot] : {std::pair{"2", true}, {"1", false}, {"0", false}}) {
        const HistoryRound round = Read(Step(1, "45_0.2_1_0.4") + Step(1, "") + mode + "_10_3");
        EXPECT_TRUE(round.marks.empty()) << mode;
        EXPECT_EQ(round.markPictures, ingot ? std::vector<std::string>{"Yuanbao"} : std::vector<std::string>{}) << mode;
    }
}

TEST(LuckyMaru3Records, TheStepsMultiplierStandsApartSmallerForTwoFigures) {
    struct Case {
        int multiplier;
        std::string times;
        float lineScale, boardScale;
    };
    for (const Case& c : {Case{4, "X 4", 0.6f, 0.65f}, Case{12, "X 12", 0.5f, 0.5f}, Case{1, "", 0.6f, 1}}) {
        SCOPED_TRACE(c.multiplier);
        const HistoryStep step = Read(Step(c.multiplier, "45_0.2_3_1.6") + "0_0_0").steps.at(0);
        ASSERT_EQ(step.lines.size(), 1u);
        EXPECT_EQ(step.lines[0].odds, "0.2");
        EXPECT_EQ(step.lines[0].oddsTimes, c.times);
        EXPECT_FLOAT_EQ(step.lines[0].oddsTimesScale, c.lineScale);
        EXPECT_EQ(step.boardNote, c.times);
        EXPECT_FLOAT_EQ(step.boardNoteScale, c.boardScale);
        EXPECT_EQ(step.lines[0].label.Str(), "X 5");
        EXPECT_EQ(step.lines[0].count.Str(), "NUM = 3");
    }
    EXPECT_EQ(Read(Step(4, "") + "0_0_0").steps.at(0).boardNote, "") << "a step without wins shows none";
}

TEST(LuckyMaru3Records, ALongCountAndALongTotalAreWrittenSmaller) {
    const HistoryStep few = Read(Step(1, "45_0.2_999_1") + "0_0_0").steps.at(0);
    const HistoryStep many = Read(Step(1, "45_0.2_1000_1") + "0_0_0").steps.at(0);
    EXPECT_FLOAT_EQ(few.lines.at(0).countScale, 1);
    EXPECT_FLOAT_EQ(many.lines.at(0).countScale, 18.f / 21);

    // By the length of the total's text: up to nine characters 25, then 22, 20, 20, 17, 17, 14, 14, and 25 again.
    const std::array<float, 9> sizes{25, 22, 20, 20, 17, 17, 14, 14, 25};
    double amount = 1;
    while (HistoryText(amount).size() < 9) {
        amount *= 10;
    }
    for (double win = amount; HistoryText(win).size() <= 17; win *= 10) {
        const std::size_t length = HistoryText(win).size();
        SCOPED_TRACE(HistoryText(win));
        const HistoryStep step = Read(Step(1, fmt::format("45_0.2_1_{}", win)) + "0_0_0").steps.at(0);
        ASSERT_TRUE(step.total);
        EXPECT_FLOAT_EQ(step.total->winScale, sizes.at(length - 9) / 25);
    }
}

// The total line stands under a step's wins only when they come to more than 0.
TEST(LuckyMaru3Records, OnlyAStepWhoseWinsComeToMoreThanNothingHasATotalLine) {
    const HistoryRound round = Read(Step(1, "45_0.2_1_0,35_0.1_1_0") + Step(1, "45_0.2_1_1.6,35_0.1_1_0") + "0_0_0");
    ASSERT_EQ(round.steps.size(), 2u);
    EXPECT_EQ(round.steps[0].lines.size(), 2u);
    EXPECT_TRUE(round.steps[0].untotalled);
    ASSERT_TRUE(round.steps[1].total);
    EXPECT_FALSE(round.steps[1].untotalled);
    EXPECT_DOUBLE_EQ(round.steps[1].total->win, 1.6);
    EXPECT_DOUBLE_EQ(round.steps[1].total->bet, 0) << "the bet only on the first page";
}

class LuckyMaru3HistoryWindow : public HistoryWindowTest {};

// The list's picture of a round outside the free game is drawn a tenth larger than a free game's, a bought one's too.
TEST_F(LuckyMaru3HistoryWindow, APaidRoundsPictureIsATenthLarger) {
    SignIn();
    Enter("LuckyMaru3");
    const std::string steps = Step(1, "45_0.2_1_0.4") + Step(1, "");
    for (const auto& [mode, scale] : {std::pair("0_0_0", 1.1f), {"1_10_3", 1.f}, {"2_10_0", 1.f}}) {
        SCOPED_TRACE(mode);
        const HistoryRound round = Read(steps + mode);
        ASSERT_TRUE(round.thumbnail);
        Node& area = AddNode(Scenes::Root(), "Thumbnail", {}, {220, 110});
        round.thumbnail(area);
        EXPECT_FLOAT_EQ(area.scale.x, scale);
        EXPECT_NE(area.FindDescendant("Board"), nullptr);
    }
}

// The pictures drawn on a step's board.
int Pictures(const HistoryStep& step) {
    Node& area = AddNode(Scenes::Root(), "Drawn", {}, {600, 400});
    step.picture(area);
    int pictures = 0;
    for (int index = 0; index < area.Child("Board").ChildCount(); ++index) {
        pictures += area.Child("Board").Child(index).name == "Picture";
    }
    area.Destroy();
    return pictures;
}

// A cell that is not a number is left empty, and so are those that a short step lacks; the empty pieces between a
// step's "!" are passed over.
TEST_F(LuckyMaru3HistoryWindow, AStepIsReadOverItsGapsAndUnreadCells) {
    SignIn();
    Enter("LuckyMaru3");
    const auto cells = [](int count, int unread) {
        std::string text;
        for (int cell = 0; cell < count; ++cell) {
            text += (cell > 0 ? "," : "") + std::string(cell == unread ? "x" : "1");
        }
        return text;
    };
    const int all = top_reel_cascade::kCellCount;
    EXPECT_EQ(Pictures(Read(cells(all, 3) + "!1!;0_0_0").steps.at(0)), all - 1) << "not drawn as a 10";
    EXPECT_EQ(Pictures(Read(cells(all, -1) + "!1!;0_0_0").steps.at(0)), all);
    EXPECT_EQ(Pictures(Read(cells(30, -1) + "!1!;0_0_0").steps.at(0)), 30) << "a short step";

    const HistoryStep gapped = Read(cells(all, -1) + "!!4!!45_0.2_1_1.6;0_0_0").steps.at(0);
    EXPECT_EQ(gapped.boardNote, "X 4");
    ASSERT_EQ(gapped.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(*gapped.lines[0].win, 1.6);
}

// A step's run of five cells is drawn as five single symbols; one of three as one tall symbol.
TEST_F(LuckyMaru3HistoryWindow, ARecordedRunOfFiveCellsIsDrawnAsFiveSymbols) {
    SignIn();
    Enter("LuckyMaru3");
    const auto drawn = [](const std::string& run) {
        std::string cells = "1";
        for (int cell = 1; cell < top_reel_cascade::kCellCount; ++cell) {
            cells += cell >= 6 && cell <= 10 ? run.substr(2 * (cell - 6), 1) == "T" ? ",14" : ",2" : ",1";
        }
        const HistoryRound round = Read(fmt::format("{}!1!;0_0_0", cells));
        Node& area = AddNode(Scenes::Root(), "Drawn", {}, {600, 400});
        round.steps.at(0).picture(area);
        int pictures = 0;
        for (int index = 0; index < area.Child("Board").ChildCount(); ++index) {
            pictures += area.Child("Board").Child(index).name == "Picture";
        }
        area.Destroy();
        return pictures;
    };
    const int cells = top_reel_cascade::kCellCount;
    EXPECT_EQ(drawn("2 T T T T"), cells) << "five single symbols";
    EXPECT_EQ(drawn("2 T T 2 2"), cells - 2) << "one of three";
}

}  // namespace
}  // namespace gh::lucky_maru3

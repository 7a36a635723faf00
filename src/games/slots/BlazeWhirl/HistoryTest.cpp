#include <gtest/gtest.h>

#include "games/slots/BlazeWhirl/Manager.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::blaze_whirl {
namespace {

HistoryRound Read(std::string_view mode, std::string_view rounds) {
    return ReadRecord({.result = fmt::format("2;1,2,3,4,11,5,6,7,8;6_0_8_0.8,1_0_1_0.1,;53_2_0.2,;{};{}", mode, rounds),
                       .bet = "0.1"});
}

// The odds rounds frame each line's and award's picture with their factor; the list's row shows the round numbers
// alone, and the rounds that place Feature cells mark them.
TEST(BlazeWhirlHistory, AFreeRoundFramesItsWinsByItsOddsAndMarksItsFeatureCells) {
    struct Case {
        std::string mode, rounds, frame;
        std::vector<int> marked;
    };
    const std::vector<Case> cases{
        {"1,", "5_2", "OddsFrame2", {}}, {"2,", "5_2", "OddsFrame3", {}},
        {"3,4,", "5_2", "", {4}},        {"4,0,8,", "5_2", "", {0, 8}},
        {"6,", "5_2", "", {}},           {"1,", "5_0", "", {}},  // the spin that started the free game shows no mode
        {"3,4,7,", "5_2", "", {4}},                              // one Feature cell marks only the first cell given
    };
    for (const Case& each : cases) {
        const HistoryRound round = Read(each.mode, each.rounds);
        SCOPED_TRACE(each.mode + ";" + each.rounds);
        EXPECT_TRUE(round.marks.empty());
        EXPECT_FALSE(round.free) << "a free round's grid sits on the plate of any other round";
        EXPECT_EQ(round.note, fmt::format("({})", each.rounds == "5_2" ? "5-2" : "5-0"));
        const HistoryStep& step = round.steps.at(0);
        ASSERT_EQ(step.lines.size(), 3u);
        for (const HistoryLine& line : step.lines) {
            EXPECT_EQ(line.iconFrame, each.frame);
        }
        for (int cell = 0; cell < classic::kCellCount; ++cell) {
            const bool marked = std::ranges::count(each.marked, cell) > 0;
            EXPECT_EQ(step.board.cells.at(cell).overlay, marked ? "FeatureMark" : "") << "cell " << cell;
        }
        EXPECT_EQ(static_cast<bool>(step.picture), !each.marked.empty())
            << "only a round that places Feature cells draws the free game's panel beside its grid";
        EXPECT_FLOAT_EQ(round.listNoteRise, 10) << "a free game's row raises its picture over its label";
        ASSERT_TRUE(step.total.has_value());
        EXPECT_DOUBLE_EQ(step.total->bet, each.rounds == "5_2" ? 0 : 0.8)
            << "a free round's total has no bet, the spin that started it all eight lines' bet";
        EXPECT_DOUBLE_EQ(step.total->win, 1.1);
    }
}

// A total line comes only under wins above 0; its bet is all eight lines' at the record's bet per line, whatever the
// record's total bet, and the second grid of a Feature re-spin counts both grids' wins without a bet.
TEST(BlazeWhirlHistory, TotalLinesComeOnlyUnderWinsAndBetAllEightLines) {
    struct Case {
        std::string result;
        std::vector<std::optional<std::pair<double, double>>> totals;  // bet and win of each grid's total line
    };
    const std::string cells = "1,2,3,4,5,6,7,8,9";
    const std::vector<Case> cases{
        {"0;" + cells + ";6_0_8_0.8,;53_2_0.2,", {std::pair(0.8, 1.0)}},
        {"0;" + cells + ";;", {std::nullopt}},
        {"1;" + cells + ";;;" + cells + ";6_0_8_0.8,;", {std::nullopt, std::pair(0.0, 0.8)}},
        {"1;" + cells + ";1_0_1_0.1,;;" + cells + ";;", {std::pair(0.8, 0.1), std::pair(0.0, 0.1)}},
        {"1;" + cells + ";;;" + cells + ";;", {std::nullopt, std::nullopt}},
        {"2;" + cells + ";;;1,;5_2", {std::nullopt}},
        {"2;" + cells + ";;;;5_0", {std::nullopt}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.result);
        const HistoryRound round = ReadRecord({.totalBet = 0.5, .result = each.result, .bet = "0.1"});
        EXPECT_FLOAT_EQ(round.listNoteRise, each.result.starts_with("2;") ? 10 : 0);
        ASSERT_EQ(round.steps.size(), each.totals.size());
        for (std::size_t i = 0; i < each.totals.size(); ++i) {
            const HistoryStep& step = round.steps[i];
            if (!each.totals[i]) {
                EXPECT_TRUE(step.untotalled) << "grid " << i;
                continue;
            }
            ASSERT_TRUE(step.total.has_value()) << "grid " << i;
            EXPECT_FALSE(step.untotalled);
            EXPECT_DOUBLE_EQ(step.total->bet, each.totals[i]->first) << "grid " << i;
            EXPECT_DOUBLE_EQ(step.total->win, each.totals[i]->second) << "grid " << i;
        }
    }
}

// A Feature re-spin's round shows both grids on the one page, each with its wins and total line below the other's,
// and no arrows to turn.
class BlazeWhirlRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("BlazeWhirl");
    }
};

TEST_F(BlazeWhirlRecords, AFeatureRespinShowsBothGridsTogether) {
    std::vector<UserGameAccountData>& records = Records(GameKind::BlazeWhirl, 1);
    const std::string cells = "1,2,3,4,11,5,6,7,8";
    records[0].Result = "1;" + cells + ";6_0_8_0.8,1_0_1_0.1,;;" + cells + ";2_0_2_0.2,;53_2_0.2,";
    records[0].PlayInfo = "0.1";
    records[0].TotalBet = 0.8;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.5);
    Tap("HistoryRow0");
    Wait(0.5);
    const Node* detail = Scenes::FindNode("HistoryDetail", true);
    ASSERT_NE(detail, nullptr);
    for (const std::string_view board : {"HistoryBoard0", "HistoryBoard1"}) {
        const Node* node = detail->FindDescendant(board, false);
        ASSERT_NE(node, nullptr) << board;
        EXPECT_TRUE(node->ActiveInHierarchy()) << board;
    }
    EXPECT_EQ(detail->FindDescendant("HistoryNextStep", false), nullptr);
    struct Table {
        std::string_view name;
        std::vector<std::string_view> lines;
    };
    for (const Table& table : {Table{"HistoryTable0", {"HistoryLine0", "HistoryLine1", "HistoryTotal"}},
                               Table{"HistoryTable1", {"HistoryLine0", "HistoryLine1", "HistoryTotal"}}}) {
        const Node* node = detail->FindDescendant(table.name, false);
        ASSERT_NE(node, nullptr) << table.name;
        for (const std::string_view line : table.lines) {
            EXPECT_NE(node->FindDescendant(line, false), nullptr) << table.name << " " << line;
        }
        EXPECT_EQ(node->FindDescendant("HistoryLine2", false), nullptr) << table.name;
    }
}

// The list's row of a free round that placed two Feature cells shows its cells alone, on the plate of a plain round;
// the detail marks the two cells.
TEST_F(BlazeWhirlRecords, AFreeRoundsRowShowsItsCellsAloneAndItsDetailMarksTheFeatureCells) {
    std::vector<UserGameAccountData>& records = Records(GameKind::BlazeWhirl, 2);
    const std::string cells = "1,2,3,4,11,5,6,7,8";
    records[0].Result = "2;" + cells + ";;;4,0,8,;5_2";  // the second row
    records[1].Result = "0;" + cells + ";;";
    for (UserGameAccountData& record : records) {
        record.PlayInfo = "0.1";
    }
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.5);
    const auto plate = [](std::string_view row) {
        const Node* node = Scenes::FindNode(row, true);
        EXPECT_NE(node, nullptr) << row;
        const Node* board = node == nullptr ? nullptr : node->FindDescendant("Board", false);
        EXPECT_NE(board, nullptr) << row;
        return board == nullptr ? Color{} : board->color;
    };
    EXPECT_EQ(plate("HistoryRow0"), plate("HistoryRow1"));
    EXPECT_EQ(Scenes::FindNode("HistoryRow1", true)->FindDescendant("FeatureMark", false), nullptr);
    Tap("HistoryRow1");
    Wait(0.5);
    const Node* detail = Scenes::FindNode("HistoryDetail", true);
    ASSERT_NE(detail, nullptr);
    const std::function<int(const Node&, std::string_view)> count = [&count](const Node& node, std::string_view name) {
        int found = node.name == name ? 1 : 0;
        for (const Node* child : node.Children()) {
            found += count(*child, name);
        }
        return found;
    };
    EXPECT_EQ(count(*detail, "FeatureMark"), 2);
    // The grid stands 75 to the right, and the free game's panel beside it holds a Feature symbol for each mark.
    const Node* grid = detail->FindDescendant("NormalResult", false);
    ASSERT_NE(grid, nullptr);
    EXPECT_FLOAT_EQ(grid->position.x, 75);
    const Node* panel = detail->FindDescendant("FreeGameResult", false);
    ASSERT_NE(panel, nullptr);
    EXPECT_LT(panel->position.x + panel->size.x / 2, grid->position.x - grid->size.x / 2 + 75);
    EXPECT_EQ(count(*panel, "FeatureCell"), 2);
    // The next row's detail, a plain round's, has its grid in place and no such panel.
    Tap("HistoryDetailCloseButton");
    Wait(0.5);
    Tap("HistoryRow0");
    Wait(0.5);
    detail = Scenes::FindNode("HistoryDetail", true);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->FindDescendant("FreeGameResult", false), nullptr);
    EXPECT_EQ(detail->FindDescendant("NormalResult", false), nullptr);
}

}  // namespace
}  // namespace gh::blaze_whirl

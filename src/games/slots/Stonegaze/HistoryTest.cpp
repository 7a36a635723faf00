// Records as the server writes them, read as the history window shows them.
#include <gmock/gmock.h>

#include "core/SysManager.h"
#include "core/store/SysPlayerController.h"
#include "engine/Scenes.h"
#include "games/slots/Stonegaze/History.h"
#include "tests/support/ClientTest.h"

namespace gh::stonegaze {
namespace {

constexpr const char* kCells = "1,2,3,4,5,6,7,8,9,1,2,3,0,4,5,6,7,8,9,0,1,2,3,4,5,6,7";
constexpr const char* kNoCash = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

std::vector<std::string> Labels(const HistoryStep& step) {
    std::vector<std::string> labels;
    for (const HistoryLine& line : step.lines) {
        labels.push_back(line.label.Str());
    }
    return labels;
}

// The awards come from the last written to the first, a trailing comma or not: the cash boxes' total, with its amount
// on the box, above the ways, which give their reels and ways.
TEST(StonegazeHistory, AwardsComeLastFirstWithTheCashAmountOnItsBox) {
    for (const std::string awards : {"93_2.5_24_150,131_0_0_80", "93_2.5_24_150,131_0_0_80,"}) {
        const HistoryRound round = ReadRecord(
            {.totalBet = 10, .result = fmt::format("{};{};0,0,0;{};1;", kCells, kNoCash, awards), .bet = "10"});
        ASSERT_EQ(round.steps.size(), 1u);
        const HistoryStep& spin = round.steps[0];
        EXPECT_THAT(Labels(spin), testing::ElementsAre(HistoryText(80), "x3  NUM:24")) << awards;
        EXPECT_EQ(spin.lines[1].icon, "Symbol9");
        EXPECT_EQ(spin.lines[1].odds, "2.5");
        EXPECT_EQ(spin.lines[0].odds, "-");
        EXPECT_FALSE(spin.lines[0].bet);
        EXPECT_EQ(spin.board.heights, (std::vector<int>{3, 3, 6, 6, 7}));
    }
}

// A free game's round and a bought one keep the usual plate; their counts are noted.
TEST(StonegazeHistory, FreeRoundsAreNotedOnTheUsualPlate) {
    for (const char* free : {"1_0_10_3", "2_x_3_10"}) {
        const HistoryRound round =
            ReadRecord({.totalBet = 10, .result = fmt::format("{};{};0;;1;{}", kCells, kNoCash, free), .bet = "10"});
        EXPECT_FALSE(round.free) << free;
        EXPECT_FALSE(round.note.empty()) << free;
    }
}

class StonegazeHistoryWindow : public ClientTest {};

// Closed while a query is out and opened again, the window stays busy for the rest of the five seconds, then says that
// the server is busy and searches again; the late reply draws nothing.
TEST_F(StonegazeHistoryWindow, AQueryOutAsTheWindowClosesKeepsItBusy) {
    SignIn();
    Enter("Stonegaze");
    Play();
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    const auto open = [this] {
        if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
        Tap("HistoryButton");
    };
    open();
    Tap("HistorySearchButton");
    Wait(2);
    EXPECT_TRUE(Sys().IsLoadTipShown());
    Tap("HistoryCloseButton");
    EXPECT_FALSE(Sys().IsLoadTipShown());
    HistoryPage::Get().rows.resize(4);  // the reply comes after all
    HistoryPage::Get().getData = true;
    Wait(4);
    open();
    const std::size_t asked = Server().Requests(OperationCode::GetUserAccountData).size();
    Tap("HistorySearchButton");
    Wait(2);
    EXPECT_EQ(Server().Requests(OperationCode::GetUserAccountData).size(), asked) << "still busy";
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
    Wait(1.2);
    EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy));
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 1);
}

}  // namespace
}  // namespace gh::stonegaze

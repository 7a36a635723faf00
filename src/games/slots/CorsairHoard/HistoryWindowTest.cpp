// The detail of a round in this game's records, as its players see it.
#include "tests/support/HistoryWindowTest.h"
#include "core/Stores.h"
#include "devtools/drive/Sight.h"

namespace gh {
namespace {

class CorsairHoardHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("CorsairHoard");
        Play();
    }

    void Open(std::string_view wins, double totalBet) {
        UserGameAccountData& record = Server().account().history[GameKind::CorsairHoard].back();
        record.Result = fmt::format("1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;{}", wins);
        record.PlayInfo = "10;9;0";
        record.TotalBet = totalBet;
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.2);
        Tap("HistoryRow0");
    }
};

// A line of either end is drawn by its picture alone, with its odds, bet and win: no arrow towards its end and no
// caption; the lines of both ends come by number and the total row sums them.
TEST_F(CorsairHoardHistoryWindow, ALineOfEitherEndShowsItsPictureWithoutArrowOrCaption) {
    Open("7_1_0_50;12_4_1_100,3_2_0_150;;", 90);
    const double wins[] = {150, 50, 100};
    for (int i = 0; i < 3; ++i) {
        const std::string line = fmt::format("HistoryLine{}", i);
        EXPECT_EQ(TextOf(line + "/Win"), HistoryText(wins[i])) << line;
        EXPECT_EQ(TextOf(line + "/Award"), "") << line << " has a caption";
        for (const char* arrow : {"Icon_Left", "Icon_Right"}) {
            EXPECT_EQ(Sight::Find(fmt::format("{}/{}", line, arrow)), nullptr) << line << " has an arrow";
        }
    }
    EXPECT_NE(Sight::Find("HistoryLine2/Symbol11"), nullptr) << "the wild line has no badge";
    EXPECT_EQ(TextOf("HistoryTotal/Bet"), HistoryText(90));
    EXPECT_EQ(TextOf("HistoryTotal/Win"), HistoryText(300));
}

}  // namespace
}  // namespace gh

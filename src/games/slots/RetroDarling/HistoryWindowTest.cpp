// RetroDarling's records as its players see them.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class RetroDarlingHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("RetroDarling");
    }
};

std::vector<std::string> TextsUnder(const Node& node) {
    std::vector<std::string> texts;
    if (const Text* text = node.Find<Text>()) texts.push_back(text->GetText());
    for (int child = 0; child < node.ChildCount(); ++child) {
        std::ranges::copy(TextsUnder(node.Child(child)), std::back_inserter(texts));
    }
    return texts;
}

// The stamps' awards are written on the detail's board; the list's miniature is the board alone.
TEST_F(RetroDarlingHistoryWindow, TheStampsAwardsAreTheDetailsAlone) {
    const std::string cells = "1,2,3,4,12,12,7,8,9,10,11,12,1,2,3,4,5,6,7,8";
    Records(GameKind::RetroDarling, 1).front().Result = cells + ";" + cells + ";;;0,1,3,0,0,0,0,0,0,0,0,0";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    const Node* miniature = Sight::Find("HistoryRow0");
    ASSERT_NE(miniature, nullptr);
    EXPECT_THAT(TextsUnder(*miniature), testing::Not(testing::Contains("3*")));
    Tap("HistoryRow0");
    const Node* board = Sight::Find("HistoryBoard");
    ASSERT_NE(board, nullptr);
    EXPECT_THAT(TextsUnder(*board), testing::Contains("3*"));
}

}  // namespace
}  // namespace gh

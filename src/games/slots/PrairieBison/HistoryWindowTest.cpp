// PrairieBison's records window: under a row's small reels the free game's counts and the respin's mark stand at
// their own places.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,1,2,3,4,5,6,7,8,9,1,2";

class PrairieBisonHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("PrairieBison");
        OpenTheRecords();
    }
    // The middle across of each of the first row's marks under its reels, from the middle of its result column.
    std::map<std::string, float> MarksOfTheFirstRow(std::string_view rest) {
        for (UserGameAccountData& record : Records(GameKind::PrairieBison, 1)) {
            record.Result = fmt::format("{};{}", kCells, rest);
        }
        Tap("HistorySearchButton");
        Wait(0.2);
        std::map<std::string, float> places;
        const Node* under = Scenes::FindNode("HistoryRow0")->Child("result").FindChild("Under");
        if (under == nullptr) return places;
        for (const Node* mark : under->Child("Marks").Children()) {
            places[mark->name] = under->position.x + mark->position.x;
        }
        return places;
    }
};

TEST_F(PrairieBisonHistoryWindow, TheFreeGamesCountsStandLeftOfTheRespinsMark) {
    struct Case {
        std::string_view rest;
        std::map<std::string, float> places;
    } cases[] = {
        {";2_4_12_1;;10_3", {{"Note", -35.5f}, {"Mark", 44.5f}}},  // a free spin with a great buffalo's respin
        {";;;10_3", {{"Note", 0}}},                                // a free spin alone
        {";2_4_12_1;;", {{"Mark", 44.5f}}},                        // a respin alone
        {";;;", {}},
    };
    for (const Case& c : cases) {
        const std::map<std::string, float> places = MarksOfTheFirstRow(c.rest);
        ASSERT_EQ(places.size(), c.places.size()) << c.rest;
        for (const auto& [name, x] : c.places) {
            ASSERT_TRUE(places.contains(name)) << c.rest << " " << name;
            EXPECT_NEAR(places.at(name), x, 0.01) << c.rest << " " << name;
        }
    }
}

// Over the detail's board the respin's title stands in the middle, 1.8 times as large where no free game's counts
// stand above it.
TEST_F(PrairieBisonHistoryWindow, TheRespinsTitleStandsLargerWithoutAFreeGame) {
    const auto title = [this](std::string_view rest) {
        MarksOfTheFirstRow(rest);
        Tap("HistoryRow0");
        const Node& marks = Scenes::FindNode("Above")->Child("Marks");
        const Node& mark = marks.Child("Mark");
        const Vec2 size = mark.size;
        const float x = marks.position.x + mark.position.x;
        Tap("HistoryDetailCloseButton");
        return std::pair{size, x};
    };
    const auto [alone, aloneX] = title(";2_4_12_1;;");
    const auto [withFree, withFreeX] = title(";2_4_12_1;;10_3");
    EXPECT_NEAR(alone.y / withFree.y, 1.8f, 0.01);
    EXPECT_NEAR(alone.x / withFree.x, 1.8f, 0.01);
    EXPECT_NEAR(aloneX, 0, 0.01);
    EXPECT_NEAR(withFreeX, 0, 0.01) << "the counts are the page's title, above it";
}

}  // namespace
}  // namespace gh

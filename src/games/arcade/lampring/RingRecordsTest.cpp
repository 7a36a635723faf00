// The records window of the rings of 26: EastwardTrek's, and those with results 1 to 24, ApeRegent2's and
// Goalfest2022's.
#include "tests/support/BuiltKinds.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class RingRecords : public HistoryWindowTest, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(std::string(EnumName(GetParam())));
    }
};

TEST_P(RingRecords, TheRowsStandSeventyApartInAContentTwentyTaller) {
    ExpectRowsApartInAContentTallerBy(GetParam(), 70, 20);
}

TEST_P(RingRecords, TheRoundInPlayHoldsBackTheFirstRecordOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GetParam());
}

TEST_P(RingRecords, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GetParam(), 70);
}

class RingRecordsClock : public HistoryWindowTest, public testing::WithParamInterface<GameKind> {};

// The query's five seconds stop while the window is closed and run on once it is open again.
TEST_P(RingRecordsClock, AQueryOutAsTheWindowClosesIsToldBusyOnceItsTimeHasRunOpen) {
    ExpectAQueryOutAsTheWindowClosesFreesTheSearch(GetParam(), true);
}

class EastwardTrekRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        if (BuiltKindsAmong({GameKind::VRQ_EastwardTrek}).empty()) GTEST_SKIP() << "EastwardTrek is not built";
        SignIn();
        Enter("VRQ_EastwardTrek");
    }
};

// Once a former list held records, the mark over the list shows at its top only over more than four rows.
TEST_F(EastwardTrekRecords, TheMarkOverTheTopNeedsMoreThanFourRows) {
    for (const int rows : {4, 5}) {
        SCOPED_TRACE(rows);
        Records(GameKind::VRQ_EastwardTrek, rows);
        OpenTheRecords();
        for (int search = 0; search < 2; ++search) {
            Tap("HistorySearchButton");
            Wait(0.2);
        }
        ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), rows);
        EXPECT_EQ(Sight::Find("MoreAbove") != nullptr, rows > 4);
        EXPECT_EQ(Sight::Find("MoreBelow"), nullptr);
        Tap("HistoryCloseButton");
    }
}

// A page whose only record is the round in play still writes its number, and sets the page size the pages turn at.
TEST_F(EastwardTrekRecords, AHeldBackPageWritesItsNumber) {
    ExpectAHeldBackPageWritesItsNumber(GameKind::VRQ_EastwardTrek);
}

TEST_F(EastwardTrekRecords, AHeldBackPageSetsThePageSizeThePagesTurnAt) {
    ExpectAHeldBackPageSetsThePageSizeThePagesTurnAt(GameKind::VRQ_EastwardTrek);
}

// ApeRegent2's and Goalfest2022's detail, opened again on the record it shows, keeps its lines where the player left
// them; another record opens at the top.
class RingDetail : public HistoryWindowTest, public testing::WithParamInterface<GameKind> {};

TEST_P(RingDetail, OpenedAgainOnItsRecordItStaysWhereItWasLeft) {
    SignIn();
    Enter(std::string(EnumName(GetParam())));
    const bool ape = GetParam() == GameKind::ApeRegent2;
    for (UserGameAccountData& record : Records(GetParam(), 2)) {
        record.Result = ape ? "1;5;;;" : "1;5;;";
        record.PlayInfo = std::string("2,3,4,5,6,7,8,9,10,11,12,13;1,1,1,1,1,1,1,1,1,1,1,1") + (ape ? ";;" : "");
    }
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    const auto lines = [] { return &Scenes::FindNode("HistoryLines")->Get<ScrollView>(); };
    Tap("HistoryRow0");
    Wait(0.2);
    lines()->SetNormalizedPosition({0, 0});
    const float scrolled = lines()->content->position.y;
    ASSERT_GT(scrolled, 0) << "the lines scroll";
    Tap("HistoryDetailCloseButton");
    Tap("HistoryRow0");
    Wait(0.2);
    EXPECT_FLOAT_EQ(lines()->content->position.y, scrolled) << "the same record is not drawn again";
    Tap("HistoryDetailCloseButton");
    Tap("HistoryRow1");
    Wait(0.2);
    EXPECT_LT(lines()->content->position.y, scrolled) << "another record opens at the top";
}

// The instantiations call this once the program runs: describing the games while statics are still being made
// would read tables that are not made yet.
std::vector<GameKind> Rings() {
    return BuiltKindsAmong({GameKind::VRQ_EastwardTrek, GameKind::ApeRegent2, GameKind::Goalfest2022});
}
const auto kRingName = [](const auto& info) { return std::string(EnumName(info.param)); };
INSTANTIATE_TEST_SUITE_P(Rings, RingRecords, testing::ValuesIn(Rings()), kRingName);
INSTANTIATE_TEST_SUITE_P(Rings, RingRecordsClock, testing::ValuesIn(Rings()), kRingName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RingRecords);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RingRecordsClock);
INSTANTIATE_TEST_SUITE_P(Rings, RingDetail,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::ApeRegent2, GameKind::Goalfest2022})), kRingName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RingDetail);

}  // namespace
}  // namespace gh

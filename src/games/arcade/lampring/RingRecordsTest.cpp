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

}  // namespace
}  // namespace gh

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

INSTANTIATE_TEST_SUITE_P(Rings, RingRecords,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::VRQ_EastwardTrek, GameKind::ApeRegent2,
                                                            GameKind::Goalfest2022})),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RingRecords);

}  // namespace
}  // namespace gh

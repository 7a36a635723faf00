// The records window of the four line games, as their player opens it.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class LineFourRecords : public HistoryWindowTest, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }
};

// Opened for the first time during a round, the window lists that round's record till the round is over; the next
// round's is held back.
TEST_P(LineFourRecords, TheFirstOpeningDuringARoundListsItsRecord) {
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Built, LineFourRecords,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::RetroDarling, GameKind::SkyFalcon,
                                                            GameKind::Strongroom, GameKind::Wendimere})),
                         [](const testing::TestParamInfo<GameKind>& info) { return EnumName(info.param); });

}  // namespace
}  // namespace gh

// The records window of CorsairHoard and MekongKitchen: the round in play, a busy server and a closing window.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::two_way {
namespace {

struct Game {
    std::string name;
    GameKind kind;
};

class TwoWayHistoryWindow : public HistoryWindowTest, public testing::WithParamInterface<Game> {
protected:
    void SetUp() override {
        SignIn();
        Enter(GetParam().name);
    }
};

TEST_P(TwoWayHistoryWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEachPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GetParam().kind);
}

TEST_P(TwoWayHistoryWindow, ABusyReplyIsToldAgainWhenTheQuerysTimeIsOut) {
    ExpectABusyReplyWaitsOutTheClock(GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Games, TwoWayHistoryWindow,
                         testing::Values(Game{"CorsairHoard", GameKind::CorsairHoard},
                                         Game{"MekongKitchen", GameKind::MekongKitchen}),
                         [](const testing::TestParamInfo<Game>& info) { return info.param.name; });

class TwoWayHistoryClosing : public HistoryWindowTest, public testing::WithParamInterface<std::string> {};

TEST_P(TwoWayHistoryClosing, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Games, TwoWayHistoryClosing, testing::Values("CorsairHoard", "MekongKitchen"));

}  // namespace
}  // namespace gh::two_way

// The round of the two-way games when the server grants a free game.
#include "engine/Scenes.h"
#include "games/slots/two_way/TwoWayGame.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::two_way {
namespace {

class TwoWayRound : public SlotRoundTest<TwoWayGame>, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }
};

// The round that opens the free game is still a round of the base game, and its win is celebrated as any other's.
TEST_P(TwoWayRound, TheRoundThatOpensTheFreeGameCelebratesItsOwnWin) {
    Deal("free-games-win");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    const float seconds = GetAwardShowTime(GetAwardShowType());
    ASSERT_GT(seconds, 0) << "the round wins eight times its bet";
    WaitUntil("its celebration", [] { return Slot().winShow->AwardEnd; });
    const double start = Time::Now();
    WaitUntil("its end", [] { return !Slot().winShow->AwardEnd; }, 60);
    EXPECT_GE(Time::Now() - start, seconds - 0.05);
    EXPECT_FALSE(IsFreeSpin());
    PlayUntil("the free game", [] { return Slot().freeGame.bonusTime; });
    PlayOut();
    ExpectCreditSettled();
}

const auto kKindName = [](const testing::TestParamInfo<GameKind>& kind) { return std::string(EnumName(kind.param)); };
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TwoWayRound);
INSTANTIATE_TEST_SUITE_P(Built, TwoWayRound,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::CorsairHoard, GameKind::MekongKitchen,
                                                            GameKind::ShinyChime})),
                         kKindName);

}  // namespace
}  // namespace gh::two_way

// The round's win written on the reels, in the games of the line that keep it until the next spin.
#include "base/Strings.h"
#include "games/slots/corsair_line/CorsairLineGame.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/SlotRoundTest.h"

namespace gh {
namespace {

class CorsairLineRoundsWin : public SlotRoundTest<CorsairLineGame>, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }
};

// A tap that ends a celebration closes the show, but the round's win stays written on the reels, through the round's
// end, until the next spin.
TEST_P(CorsairLineRoundsWin, StaysUntilTheNextSpin) {
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    Wait(1.5);
    Tap("SpinButton");
    WaitUntil("the show's end", [] { return !Slot().winShow->AwardEnd; });
    EXPECT_TRUE(Slot().winShow->ShowsAmount()) << "the round's win went with the show";
    PlayOut();
    EXPECT_TRUE(Slot().winShow->ShowsAmount());
    Deal("lose");
    Stake();
    WaitUntil("the spin", [] { return !Slot().reels->AtRest(); });
    EXPECT_FALSE(Slot().winShow->ShowsAmount()) << "kept into the next spin";
    PlayOut();
}

const auto kKindName = [](const testing::TestParamInfo<GameKind>& kind) { return std::string(EnumName(kind.param)); };
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CorsairLineRoundsWin);
INSTANTIATE_TEST_SUITE_P(Built, CorsairLineRoundsWin,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::CorsairHoard, GameKind::MekongKitchen,
                                                            GameKind::ShinyChime, GameKind::TarmacMonarchPlus,
                                                            GameKind::NewSkyhall})),
                         kKindName);

}  // namespace
}  // namespace gh

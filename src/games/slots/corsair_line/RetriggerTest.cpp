// The "again" message of a free game in the games of the line that count the added spins only once the wait after it
// is over.
#include <string>

#include "base/Strings.h"
#include "games/slots/corsair_line/CorsairLineGame.h"
#include "slot/RoundChecks.h"
#include "slot/kit/Banner.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/SlotRoundTest.h"

namespace gh {
namespace {

constexpr double kGameTimeout = 120;
constexpr double kMessage = 4;
constexpr double kAfterMessage = 3;
constexpr double kMargin = 0.3;

class CorsairLineRetrigger : public SlotRoundTest<CorsairLineGame>, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }
};

// The message stands for 4 s; the box goes on showing the spins left as they were until the 3 s wait after it is
// over, and only then counts the added ones.
TEST_P(CorsairLineRetrigger, TheBoxCountsTheAddedSpinsWhenTheWaitAfterTheMessageIsOver) {
    const auto announced = [] { return Scenes::Find<Banner>()->IsOpen(); };
    Deal("retrigger");
    Stake();
    WaitUntil("the free game", [] { return Slot().freeGame.bonusTime; }, kGameTimeout);
    PlayUntil("the retrigger", [&] { return announced() && Slot().freeGame.NewSpins() > 0; });
    const double opened = Time::Now();
    const std::string before = TextOf("FreeSpinsLeft");
    WaitUntil("the message's closing", [&] { return !announced(); });
    EXPECT_NEAR(Time::Now() - opened, kMessage, kMargin);
    Wait(kAfterMessage - kMargin);
    EXPECT_EQ(TextOf("FreeSpinsLeft"), before) << "counted too soon";
    Wait(2 * kMargin);
    EXPECT_EQ(TextOf("FreeSpinsLeft"), std::to_string(Round().FreeGameRoundTotal - Round().FreeGameRound));
    EXPECT_NE(TextOf("FreeSpinsLeft"), before);
    EXPECT_EQ(Slot().freeGame.spins, Round().FreeGameRoundTotal - Round().FreeGameRound);
    PlayOut();
    ExpectCreditSettled();
}

const auto kKindName = [](const testing::TestParamInfo<GameKind>& kind) { return std::string(EnumName(kind.param)); };
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CorsairLineRetrigger);
INSTANTIATE_TEST_SUITE_P(Built, CorsairLineRetrigger,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::AnchorOdyssey, GameKind::ShinyChime,
                                                            GameKind::TarmacMonarchPlus})),
                         kKindName);

}  // namespace
}  // namespace gh

// The free game as the player meets it: its box comes up once its opening is over.
#include "engine/Scenes.h"
#include "slot/kit/Banner.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

constexpr double kGameTimeout = 120;

class AnchorOdysseyRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("AnchorOdyssey");
    }
};

TEST_F(AnchorOdysseyRound, TheFreeGamesBoxComesUpWhenItsOpeningIsOver) {
    const auto box = [] { return Scenes::FindNode("FreeGameBox", true)->ActiveInHierarchy(); };
    const auto announced = [] { return Scenes::Find<Banner>()->IsOpen(); };
    Deal("free-games");
    Stake();
    WaitUntil("the opening", [&] { return Round().FreeGameAction && announced(); }, kGameTimeout);
    EXPECT_FALSE(box()) << "the title stays up meanwhile";
    WaitUntil("the end of the opening", [&] { return !announced(); });
    EXPECT_TRUE(box());
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh

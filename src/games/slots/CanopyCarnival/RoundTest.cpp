#include "engine/widgets/Button.h"
#include "games/slots/twin_shape/TwinShapeGame.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::canopy_carnival {
namespace {

class CanopyCarnivalRound : public SlotRoundTest<twin_shape::TwinShapeGame> {
protected:
    void SetUp() override {
        SignIn();
        Enter("CanopyCarnival");
    }
};

// The draw button is locked while the light runs and its prize shines, and free again for the next draw.
TEST_F(CanopyCarnivalRound, TheDrawButtonIsLockedWhileADrawRuns) {
    Deal("bonus");
    Stake();
    PlayUntil("the first draw", [] { return Slot().NextFeatureTap().has_value(); });
    const Ref<Node> node = Slot().NextFeatureTap()->node;
    const auto unlocked = [&node] { return node->Get<Button>().interactable; };
    EXPECT_TRUE(unlocked());
    Tap("DrawButton");
    Wait(0.5);
    EXPECT_FALSE(unlocked());
    WaitUntil("the next draw, or the settlement",
              [&node] { return Slot().NextFeatureTap().has_value() || !node->ActiveSelf(); });
    EXPECT_TRUE(unlocked());
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::canopy_carnival

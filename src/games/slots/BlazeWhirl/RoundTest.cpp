#include "engine/Scenes.h"
#include "games/slots/BlazeWhirl/Manager.h"
#include "tests/support/ClientTest.h"

namespace gh::blaze_whirl {
namespace {

class BlazeWhirlRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("BlazeWhirl");
    }

    static BlazeWhirl_QvGM& Slot() { return *Scenes::Find<BlazeWhirl_QvGM>(); }
};

// Under a win the cells that don't win turn see-through, not grey; the winning ones stay as they are.
TEST_F(BlazeWhirlRound, TheCellsThatDontWinFade) {
    Deal("cherry");
    Stake();
    PlayUntil("the win show", [] { return Slot().winShow->bingoAnimPlay; });
    const Cells& lit = Slot().winShow->Lit();
    ASSERT_FALSE(lit.empty());
    for (int cell = 0; cell < classic::kCellCount; ++cell) {
        const Color expected = std::ranges::count(lit, cell) > 0 ? kWhite : Gray(1, 0.6f);
        EXPECT_EQ(Slot().reels->Front(cell).icon->GetNode().color, expected) << "cell " << cell;
    }
    PlayOut();
}

}  // namespace
}  // namespace gh::blaze_whirl

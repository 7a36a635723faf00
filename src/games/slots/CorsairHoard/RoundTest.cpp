#include "engine/Scenes.h"
#include "games/slots/two_way/TwoWayGame.h"
#include "tests/support/ClientTest.h"

namespace gh::corsair_hoard {
namespace {

class CorsairHoardRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("CorsairHoard");
    }

    static two_way::TwoWayGame& Slot() { return *Scenes::Find<two_way::TwoWayGame>(); }
};

// Under a win the cells that don't win turn see-through, not grey; the winning ones stay as they are.
TEST_F(CorsairHoardRound, TheCellsThatDontWinFade) {
    Deal("win");
    Stake();
    PlayUntil("the win show", [] { return !Slot().winShow->Lit().empty(); });
    const Cells& lit = Slot().winShow->Lit();
    for (int cell = 0; cell < 15; ++cell) {
        const Color expected = std::ranges::count(lit, cell) > 0 ? kWhite : Gray(1, 100 / 255.f);
        EXPECT_EQ(Slot().reels->Front(cell).icon->GetNode().color, expected) << "cell " << cell;
    }
    PlayOut();
}

}  // namespace
}  // namespace gh::corsair_hoard

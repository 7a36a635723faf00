// A won round turns every symbol to gold until its wins are closed: at the next spin, or when a free game opens.
#include "engine/Scenes.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

constexpr double kGameTimeout = 120;

class TarmacMonarchPlusRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("TarmacMonarchPlus");
    }

    // How many cells show a picture other than their symbol's own.
    static int Gilded() {
        const ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
        int gilded = 0;
        for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
            const CellView& view = reels.Cell(cell);
            gilded += view.icon->sprite == SymbolSprite(view.Symbol()) ? 0 : 1;
        }
        return gilded;
    }
};

TEST_F(TarmacMonarchPlusRound, TheGoldGoesWithTheWins) {
    Deal("wild-x3");
    Stake();
    PlayOut();
    EXPECT_EQ(Gilded(), 15) << "a win turns every symbol";

    Deal("free-games");
    Stake();
    WaitUntil(
        "the free game", [] { return Round().FreeGameAction && Scenes::Find<SlotGame>()->freeGame.bonusTime; },
        kGameTimeout);
    EXPECT_EQ(Gilded(), 0);
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh

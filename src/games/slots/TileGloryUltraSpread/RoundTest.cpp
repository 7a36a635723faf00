#include <set>

#include "engine/Scenes.h"
#include "games/slots/TileGloryUltraSpread/Manager.h"
#include "games/slots/TileGloryUltraSpread/Rules.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh::tile_glory {
namespace {

class TileGloryRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("TileGloryUltraSpread");
    }

    static TileGloryUltraSpread_QvGM& Slot() { return *Scenes::Find<TileGloryUltraSpread_QvGM>(); }
    double& Balance() { return Server().account().balance; }
};

// A bet unit for each line and half of it again: the server takes it, and the shown credit loses it.
TEST_F(TileGloryRound, TheExtraBetCostsHalfTheBetMore) {
    const double unit = Room().GetBetUnitValue();
    const double before = Balance();
    UserInterfaceInfo().IsExtraBet = true;
    Deal("lose");
    Stake();
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_NEAR(Balance(), before - unit * MainUser().LineCount * 1.5, 1e-9);
    EXPECT_NEAR(MainUser().ArtCredit(), Balance(), 1e-9);
    PlayOut();
    UserInterfaceInfo().IsExtraBet = false;
}

// The super scatter's prize is in the server's win of the spin, but the shown credit leaves it out until the free
// game's award counts it in.
TEST_F(TileGloryRound, TheSuperScattersPrizeWaitsForItsAward) {
    Deal("super-scatter-1");
    Stake();
    WaitUntil("the award", [] { return Slot().superScatterPanel->ActiveSelf(); });
    const double prize = 50 * MainUser().TotalBet;
    EXPECT_NEAR(MainUser().ArtCredit(), MainUser().CurCredit() - prize, 1e-9);
    PlayOut();
    ExpectCreditSettled();
}

// From the second scatter's reel on, each reel after it runs on alone under its spotlight, slowing to a third of its
// speed, while the others are dimmed, those still waiting their turn and the landed tiles but for the scatters; at
// rest no light is left and nothing is dim.
TEST_F(TileGloryRound, TheTeaseLightsEachReelAfterTheSecondScatterInTurn) {
    Deal("tease");
    Stake();
    WaitUntil("the result", [] { return !Slot().steps.empty(); });
    const int second = Slot().steps.front().scatters.secondReel;
    ASSERT_GT(second, 0);
    const float fullSpeed = Slot().reels->ReelAt(0).speed;
    const auto passerDim = [](int reel) { return Slot().reels->ReelAt(reel).PasserAt(0).GetNode().color != kWhite; };
    const auto cellDim = [](int cell) { return Slot().reels->Front(cell).icon->GetNode().color != kWhite; };
    std::set<int> lit;
    std::set<int> slowed;
    std::set<int> waitedDim;  // reels seen dimmed, still spinning, while a reel before them was lit
    bool dimmed = false;
    bool scattersLit = true;
    WaitUntil("the reels to rest", [&] {
        for (int reel = 0; reel < std::ssize(Slot().spotlights); ++reel) {
            if (!Slot().spotlights[reel]->ActiveSelf()) continue;
            const Reel& column = Slot().reels->ReelAt(reel);
            if (!column.IsSpinning()) continue;  // its light fades out
            lit.insert(reel);
            if (column.speed < fullSpeed * 0.31f) slowed.insert(reel);
            EXPECT_FALSE(passerDim(reel)) << "reel " << reel << " under the spotlight";
            for (int later = reel + 1; later < Slot().reels->ReelCount(); ++later) {
                if (Slot().reels->ReelAt(later).IsSpinning() && passerDim(later)) waitedDim.insert(later);
            }
            for (int cell = 0; cell < Slot().reels->grid().CellCount(); ++cell) {
                if (Slot().reels->grid().ReelOf(cell) > second) continue;
                const bool scatter = Slot().edition.tiles.IsScatter(Slot().reels->mResult.at(cell));
                if (scatter)
                    scattersLit = scattersLit && !cellDim(cell);
                else
                    dimmed = dimmed || cellDim(cell);
            }
        }
        return Slot().reels->AtRest() && !Slot()._S->Is<Slot_State_RollRun>();
    });
    std::set<int> waiting;
    for (int reel = second + 2; reel < Slot().reels->ReelCount(); ++reel) waiting.insert(reel);
    EXPECT_EQ(waitedDim, waiting) << "the reels that wait their turn";
    EXPECT_TRUE(scattersLit) << "the landed scatters stay above the shade";
    std::set<int> after;
    for (int reel = second + 1; reel < Slot().reels->ReelCount(); ++reel) after.insert(reel);
    EXPECT_EQ(lit, after);
    EXPECT_EQ(slowed, after);
    EXPECT_TRUE(dimmed) << "the first reel is dimmed while the others run on";
    for (const Ref<Node>& light : Slot().spotlights) EXPECT_FALSE(light->ActiveSelf());
    EXPECT_EQ(Slot().reels->Front(0).icon->GetNode().color, kWhite);
    PlayOut();
}

// After a winning step the waiting tiles fall into the gaps as they are, and then every reel is home again with the
// next step's tiles: the next board on the reels, and above them what waits in that step, which shows beside the
// short reels.
TEST_F(TileGloryRound, TheWaitingTilesFallInAndTheNextStepWaitsAboveTheReels) {
    Deal("long-cascade");
    Stake();
    const tile_cascade::TileColumns& columns = *Slot().columns;
    const int reels = Slot().reels->ReelCount();
    int step = 0;
    int checked = 0;
    bool fell = false;
    WaitUntil("the cascade's end", [&] {
        for (int reel = 0; reel < reels; ++reel) {
            const int rows = Slot().reels->ReelAt(reel).Rows();
            for (int place = 0; place < rows; ++place) {
                const float home = columns.Home(reel, static_cast<float>(-1 - place)).y;
                fell = fell || columns.Waiting(reel, place).GetNode().position.y < home - 1;
            }
        }
        if (Slot().BingoTimes > step) {
            step = Slot().BingoTimes;
            ++checked;
            EXPECT_EQ(Slot().reels->mResult, Slot().steps.at(step).board);
            for (int reel = 0; reel < reels; ++reel) {
                const auto& waiting = columns.Plans().at(reel).waiting.at(step);
                for (int place = 0; place < std::ssize(waiting); ++place) {
                    const CellView& view = columns.Waiting(reel, place);
                    EXPECT_EQ(view.Symbol(), waiting[place]) << "reel " << reel << ", place " << place;
                    EXPECT_EQ(view.GetNode().position.XY(), columns.Home(reel, static_cast<float>(-1 - place)));
                }
            }
        }
        return !Slot()._S->Is<Slot_State_RollRun>() && Game().IsAtRest();
    });
    EXPECT_GE(checked, 2) << "the steps that followed a drop";
    EXPECT_TRUE(fell);
    EXPECT_TRUE(columns.Waiting(0, 0).GetNode().ActiveInHierarchy()) << "above the short first reel";
}

// The tiles beyond the short first reel run off with it as it starts and come back in with its tiles as it lands,
// kept off the reel's own window meanwhile; at rest they are home, and free to fall into it.
TEST_F(TileGloryRound, TheTilesBeyondAShortReelRunWithItsStrip) {
    const tile_cascade::TileColumns& columns = *Slot().columns;
    Deal("lose");
    Stake();
    WaitUntil("the spin", [] { return Slot().reels->ReelAt(0).IsSpinning(); });
    bool ranOff = false;
    bool cameBackIn = false;
    bool clipped = true;
    WaitUntil("the reels to rest", [&] {
        const Reel& reel = Slot().reels->ReelAt(0);
        const float y = columns.Strip(0).position.y;
        if (reel.IsSpinning()) {
            clipped = clipped && columns.ClipsOffTheReel(0);
            ranOff = ranOff || y < -Slot().reels->CellSize().y;
            cameBackIn = cameBackIn || (ranOff && y > 0);
        }
        return Slot().reels->AtRest() && !Slot()._S->Is<Slot_State_RollRun>();
    });
    EXPECT_TRUE(ranOff);
    EXPECT_TRUE(cameBackIn) << "from above, with the landing tiles";
    EXPECT_TRUE(clipped);
    EXPECT_FALSE(columns.ClipsOffTheReel(0));
    EXPECT_EQ(columns.Strip(0).position.XY(), Vec2());
    PlayOut();
}

// Each reel keeps what it showed in each step of the cascade.
TEST_F(TileGloryRound, EachReelKeepsItsStepsForTheDeveloper) {
    Deal("long-cascade");
    Play();
    const Board cells = SymbolsOf(Round().SlotInfo);
    const int steps = static_cast<int>(cells.size()) / kTiles.CellsPerStep();
    ASSERT_EQ(Slot().DebugReel_Result.size(), 5u);
    for (int reel = 0; reel < 5; ++reel) {
        ASSERT_EQ(std::ssize(Slot().DebugReel_Result[reel]), steps);
        const std::vector<int>& last = Slot().DebugReel_Result[reel].back().Result;
        ASSERT_EQ(std::ssize(last), kTiles.grid.Rows(reel));
        EXPECT_EQ(last.front(), cells[(steps - 1) * kTiles.CellsPerStep() + kTiles.grid.Cell(reel, 0)]);
    }
}

}  // namespace
}  // namespace gh::tile_glory

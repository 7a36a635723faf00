#include "slot/kit/FallingGrid.h"

#include "tests/support/CoreTest.h"

namespace gh {
namespace {

// A grid of 3 columns and 3 rows, 100 units a cell; no game is mounted, so the tiles carry their symbol as a label.
class FallingGridTest : public CoreTest {
protected:
    FallingGridTest() {
        grid.paint = [](CellView& tile, int symbol) { tile.SetLabel(std::to_string(symbol)); };
        grid.onLanded.Subscribe([this](int symbol) { landed.push_back(symbol); });
    }

    double StepUntilAtRest() {
        const double start = Time::Now();
        while (grid.IsAnimating() && Time::Now() < start + 10) engine.Step();
        return Time::Now() - start;
    }

    std::vector<int> Symbols() const {
        std::vector<int> symbols;
        for (int cell = 0; cell < 9; ++cell) symbols.push_back(grid.SymbolAt(cell));
        return symbols;
    }

    float HeightOf(int cell) const { return grid.TileAt(cell)->GetNode().position.y; }
    // Under the window's mask.
    bool Clipped(int cell) const { return grid.TileAt(cell)->GetNode().Parent()->Parent()->name == "Window"; }

    FallingGrid& grid = FallingGrid::AddTo(Scenes::Root(), "Grid", {}, {.columns = 3, .rows = 3, .size = {300, 300}});
    std::vector<int> landed;
};

// The new tiles fall three rows, 300 units: from 1200 a second, gathering 800 a second, in at most 0.3 s, and the
// columns start one gap apart. Each lands once, and the grid is at rest on the new symbols.
TEST_F(FallingGridTest, ASpinDropsTheOldTilesOutAndTheNewOnesInColumnByColumn) {
    grid.Show({1, 2, 3, 4, 5, 6, 7, 8, 9});
    grid.DropIn({11, 12, 13, 14, 15, 16, 17, 18, 19}, 0.1f);
    EXPECT_TRUE(grid.IsAnimating());
    engine.Step();
    const float above = grid.CellPosition(0).y + 300;  // three rows up
    EXPECT_LT(HeightOf(0), above) << "column 0 falls at once";
    EXPECT_FLOAT_EQ(HeightOf(2), above) << "column 2 waits for its turn";
    const double seconds = StepUntilAtRest();
    EXPECT_GT(seconds, 0.2 + 0.24);
    EXPECT_LT(seconds, 0.2 + 0.3 + FallingGrid::kLandTime + 0.1);
    EXPECT_EQ(Symbols(), (std::vector{11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(landed.size(), 9u);
    for (int cell = 0; cell < 9; ++cell) {
        EXPECT_FLOAT_EQ(grid.TileAt(cell)->GetNode().position.y, grid.CellPosition(cell).y);
    }
}

TEST_F(FallingGridTest, ASkipPutsEveryTileInPlaceAtOnce) {
    grid.Show({1, 2, 3, 4, 5, 6, 7, 8, 9});
    grid.DropIn({11, 12, 13, 14, 15, 16, 17, 18, 19}, 0.1f);
    engine.Step();
    grid.SkipAll();
    engine.Step();
    EXPECT_FALSE(grid.IsAnimating());
    EXPECT_EQ(Symbols(), (std::vector{11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_FLOAT_EQ(HeightOf(6), grid.CellPosition(6).y);
}

// Back to front, ordinary tiles, then wilds, then scatters, whatever their rows: also in a column that a skip puts
// in place before its turn to fall has come.
TEST_F(FallingGridTest, ASkipDrawsScattersOverWildsOverOrdinaryTiles) {
    constexpr int kWild = 11;
    constexpr int kScatter = 10;
    grid.layerOf = [](int symbol) { return symbol == kScatter ? 2 : symbol == kWild ? 1 : 0; };
    grid.Show({1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Column 2, from the bottom: a scatter, a wild, an ordinary tile.
    grid.DropIn({1, 2, kScatter, 4, 5, kWild, 7, 8, 3}, 0.1f);
    engine.Step();
    grid.SkipAll();
    const int scatter = grid.TileAt(2)->GetNode().SiblingIndex();
    const int wild = grid.TileAt(5)->GetNode().SiblingIndex();
    const int ordinary = grid.TileAt(8)->GetNode().SiblingIndex();
    EXPECT_GT(scatter, wild);
    EXPECT_GT(wild, ordinary);
}

// A skip once some tiles have landed leaves the grid at rest at the next frame, their landings still playing.
TEST_F(FallingGridTest, ASkipAfterTheFirstLandingsRestsAtOnce) {
    grid.Show({1, 2, 3, 4, 5, 6, 7, 8, 9});
    grid.DropIn({11, 12, 13, 14, 15, 16, 17, 18, 19}, 0.1f);
    while (landed.empty()) engine.Step();
    grid.SkipAll();
    engine.Step();
    EXPECT_FALSE(grid.IsAnimating());
    EXPECT_EQ(Symbols(), (std::vector{11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

// Column 0 loses its bottom tile: the two above fall a row, and a new one drops in from above. Column 1 loses its
// middle tile, where a new one appears. Column 2 keeps its tiles.
TEST_F(FallingGridTest, ACascadeErasesFallsAndFillsTheColumns) {
    grid.Show({1, 2, 3, 4, 5, 6, 7, 8, 9});
    grid.Score({0, 4}, [](int) { return true; });
    StepUntilAtRest();
    EXPECT_EQ(Symbols(), (std::vector{0, 2, 3, 4, 0, 6, 7, 8, 9})) << "erased tiles leave their cells empty";

    int appeared = 0;
    grid.onAppeared.Subscribe([&](int) { ++appeared; });
    EXPECT_FALSE(grid.Prepare(
        0, {{.symbol = 4, .from = 1, .to = 0}, {.symbol = 7, .from = 2, .to = 1}, {.symbol = 20, .from = 3, .to = 2}}));
    EXPECT_TRUE(grid.Prepare(
        1, {{.symbol = 2, .from = 0, .to = 0}, {.symbol = 30, .from = 1, .to = 1}, {.symbol = 8, .from = 2, .to = 2}}));
    EXPECT_FALSE(grid.Prepare(2, {}));
    EXPECT_EQ(appeared, 1);
    StepUntilAtRest();  // the new tile's appearance
    EXPECT_FLOAT_EQ(HeightOf(3), grid.CellPosition(6).y) << "prepared moves wait for their start";
    grid.StartMoves();
    StepUntilAtRest();
    EXPECT_EQ(Symbols(), (std::vector{4, 2, 3, 7, 30, 6, 20, 8, 9}));
    for (int cell = 0; cell < 9; ++cell) {
        EXPECT_FLOAT_EQ(grid.TileAt(cell)->GetNode().position.y, grid.CellPosition(cell).y) << cell;
    }
}

// A wild that appears on its own erased cell does not fall: with the option it lands there when the moves start, and
// the grid waits for that landing; without it, it only rests.
TEST_F(FallingGridTest, AWildAppearingInPlaceLandsWhenTheMovesStart) {
    for (const bool landsInPlace : {true, false}) {
        SCOPED_TRACE(landsInPlace);
        grid.appearedLandInPlace = landsInPlace;
        grid.Show({1, 2, 3, 4, 5, 6, 7, 8, 9});
        grid.Score({4}, [](int) { return true; });
        StepUntilAtRest();
        EXPECT_TRUE(grid.Prepare(1, {{.symbol = 30, .from = 1, .to = 1}}));
        StepUntilAtRest();  // the appearance
        landed.clear();
        grid.StartMoves();
        EXPECT_EQ(grid.IsAnimating(), landsInPlace);
        EXPECT_EQ(landed, landsInPlace ? std::vector{30} : std::vector<int>{});
        StepUntilAtRest();
        EXPECT_EQ(Symbols(), (std::vector{1, 2, 3, 4, 30, 6, 7, 8, 9}));
        EXPECT_EQ(landed, landsInPlace ? std::vector{30} : std::vector<int>{}) << "it lands once";
    }
}

}  // namespace
}  // namespace gh

namespace gh {
namespace {

// With the option, a tile is clipped by the window only while it falls: shown at rest, landed, or appearing on an
// erased cell it stands unclipped; a skip puts the falling tiles in place still clipped, as they have not landed.
// Without it every tile stays clipped.
TEST_F(FallingGridTest, OnlyFallingTilesAreClippedByTheWindow) {
    grid.restingUnmasked = true;
    grid.Show({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_FALSE(Clipped(4)) << "shown at rest";
    grid.DropIn({11, 12, 13, 14, 15, 16, 17, 18, 19}, 0.1f);
    engine.Step();
    EXPECT_TRUE(Clipped(0)) << "falling in";
    StepUntilAtRest();
    for (int cell = 0; cell < 9; ++cell) EXPECT_FALSE(Clipped(cell)) << "landed " << cell;
    EXPECT_FLOAT_EQ(HeightOf(4), grid.CellPosition(4).y) << "in its place";

    grid.Score({4}, [](int) { return true; });
    StepUntilAtRest();
    EXPECT_TRUE(grid.Prepare(1, {{.symbol = 30, .from = 1, .to = 1}}));
    EXPECT_FALSE(Clipped(4)) << "appearing";

    grid.DropIn({21, 22, 23, 24, 25, 26, 27, 28, 29}, 0.1f);
    engine.Step();
    grid.SkipAll();
    for (int cell = 0; cell < 9; ++cell) EXPECT_TRUE(Clipped(cell)) << "skipped " << cell;

    grid.restingUnmasked = false;
    grid.Show({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_TRUE(Clipped(4)) << "without the option";
}

}  // namespace
}  // namespace gh

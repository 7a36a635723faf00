// What waits above a reel in each step of a cascade, worked out by hand from the two ways of filling it.
#include "games/slots/TileCascade/Columns.h"

#include <gmock/gmock.h>

namespace gh::tile_cascade {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr int kScatter = 20;
const TileSet kTiles{.grid = Grid::OfHeights({4, 5}), .plainTiles = 9, .wild = 10, .scatter = kScatter};

// Fillers are 100, 101, ... in the order they are drawn; it notes whether a scatter was allowed.
struct Fillers {
    int next = 100;
    std::vector<bool> scatterAllowed;
    FillerDraw Draw() {
        return [this](int, bool allowed) {
            scatterAllowed.push_back(allowed);
            return next++;
        };
    }
};

// The plain tile that stands in for one a reel may not show.
constexpr int kPlain = 50;
PlainDraw Plain() {
    return [] { return kPlain; };
}

// Reel 1 (4 rows: cells 0-3) and reel 2 (5 rows: cells 4-8), top row first.
Board BoardOf(std::vector<int> first, std::vector<int> second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Step Removing(Cells cells) {
    Step step;
    step.removed = std::move(cells);
    return step;
}

bool IsFiller(int tile) {
    return tile >= 100;
}

// Rows 1 and 3 of the short reel leave: the two lowest waiting tiles carry the next board's rows 2 and 1, the one
// above them already shows what the lowest waiting place shows next, and the top one is drawn. The tile above the
// waiting tiles shows it too.
TEST(TileColumns, TheLowestWaitingTilesCarryTheNextBoardsNewTiles) {
    Fillers fillers;
    const std::vector<Board> boards{BoardOf({1, 1, 1, 1}, {1, 1, 1, 1, 1}), BoardOf({2, 3, 4, 5}, {1, 1, 1, 1, 1}),
                                    BoardOf({6, 7, 8, 9}, {1, 1, 1, 1, 1})};
    const std::vector<Step> steps{Removing({0, 2}), Removing({3})};
    const std::vector<ColumnPlan> plans = PlanNextBoards(kTiles, boards, steps, fillers.Draw(), Plain());
    const ColumnPlan& plan = plans[0];
    ASSERT_EQ(plan.waiting.size(), 3u);
    EXPECT_EQ(plan.waiting[0][0], 3) << "row 2 of the next board falls to row 2";
    EXPECT_EQ(plan.waiting[0][1], 2);
    EXPECT_EQ(plan.waiting[0][2], 6) << "the next step's lowest waiting tile";
    EXPECT_TRUE(IsFiller(plan.waiting[0][3]));
    EXPECT_EQ(plan.above[0], 6);
    EXPECT_EQ(plan.waiting[1][0], 6) << "one row leaves: the lowest carries the next board's top row";
    EXPECT_EQ(plan.waiting[1][1], plan.waiting[2][0]);
    EXPECT_THAT(plan.waiting[2], Each(testing::Truly(IsFiller))) << "the last step's are all drawn";
    EXPECT_TRUE(IsFiller(plan.below));
}

// All five rows of the tall reel leave: the five waiting tiles are the next board, its bottom row lowest.
TEST(TileColumns, AReelThatLosesEveryRowWaitsWithTheWholeNextColumn) {
    Fillers fillers;
    const std::vector<Board> boards{BoardOf({1, 1, 1, 1}, {1, 1, 1, 1, 1}), BoardOf({1, 1, 1, 1}, {2, 3, 4, 5, 6})};
    const std::vector<ColumnPlan> plans =
        PlanNextBoards(kTiles, boards, {Removing({4, 5, 6, 7, 8})}, fillers.Draw(), Plain());
    EXPECT_THAT(plans[1].waiting[0], ElementsAre(6, 5, 4, 3, 2));
    EXPECT_EQ(plans[1].above[0], plans[1].waiting[1][0]) << "the tile above takes the lowest waiting place";
}

// While a reel drops nothing, the tile just above it shows what it will show when the reel next drops.
TEST(TileColumns, TheTileAboveAReelThatDropsNothingStaysAsItIs) {
    Fillers fillers;
    const Board same = BoardOf({1, 1, 1, 1}, {1, 1, 1, 1, 1});
    const std::vector<Board> boards{same, same, same, BoardOf({7, 1, 1, 1}, {1, 1, 1, 1, 1})};
    const std::vector<Step> steps{Removing({4}), Removing({4}), Removing({0})};
    const std::vector<ColumnPlan> plans = PlanNextBoards(kTiles, boards, steps, fillers.Draw(), Plain());
    EXPECT_EQ(plans[0].waiting[0][0], plans[0].waiting[2][0]);
    EXPECT_EQ(plans[0].waiting[1][0], plans[0].waiting[2][0]);
    EXPECT_EQ(plans[0].waiting[2][0], 7);
}

// A reel whose server tiles hold a scatter draws none for its other tiles; one without may.
TEST(TileColumns, AReelWithAScatterDrawsNoOther) {
    Fillers withScatter;
    PlanNextBoards(kTiles, {BoardOf({1, kScatter, 1, 1}, {1, 1, 1, 1, 1})}, {}, withScatter.Draw(), Plain());
    Fillers without;
    PlanNextBoards(kTiles, {BoardOf({1, 1, 1, 1}, {1, 1, 1, 1, 1})}, {}, without.Draw(), Plain());
    // Reel 1 draws its four waiting tiles, the tile above and the tile below first.
    const std::vector<bool> first(withScatter.scatterAllowed.begin(), withScatter.scatterAllowed.begin() + 6);
    EXPECT_THAT(first, Each(false));
    EXPECT_TRUE(without.scatterAllowed.front());
}

// The tile below a reel keeps a face given for it, but for a second scatter of the reel, for which a filler without
// a scatter stands; a reel given none draws its own.
TEST(TileColumns, TheTileBelowKeepsItsGivenFaceButForASecondScatter) {
    struct Case {
        std::vector<int> reel;
        int face;
        int below;  // 0: a filler without a scatter
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, 7, 7},
        {{1, 2, 3, 4}, kScatter, kScatter},
        {{1, kScatter, 3, 4}, kScatter, 0},
        {{1, kScatter, 3, 4}, 6, 6},
    };
    for (const Case& test : cases) {
        Fillers fillers;
        const std::vector<ColumnPlan> plans =
            PlanNextBoards(kTiles, {BoardOf(test.reel, {1, 1, 1, 1, 1})}, {}, fillers.Draw(), Plain(), {test.face, 0});
        if (test.below == 0) {
            EXPECT_TRUE(IsFiller(plans[0].below)) << "given " << test.face;
            EXPECT_FALSE(fillers.scatterAllowed.at(5));
        } else {
            EXPECT_EQ(plans[0].below, test.below);
        }
        EXPECT_TRUE(IsFiller(plans[1].below));
    }
}

// The next board's tiles wait as the reel's strip may show them. Reel numbers from 0; 21 is the super scatter.
TEST(TileColumns, AWaitingTileOfTheNextBoardIsOneThatTheReelMayShow) {
    const TileSet tiles{
        .grid = Grid::OfHeights({4, 5, 5, 5, 4}), .plainTiles = 9, .wild = 10, .scatter = kScatter, .superScatter = 21};
    struct Case {
        int reel;
        bool scatterOnReel;
        int tile;
        int face;
    };
    const Case cases[] = {
        {2, true, 21, 21},
        {0, true, 21, kPlain},
        {0, true, kScatter, kScatter},
        {1, false, kScatter, kPlain},
        {4, false, 21, kPlain},
        {4, true, 14, 4},
        {0, false, 19, 9},
        {2, true, 14, 14},
        {3, false, 5, 5},
        {0, false, 10, 10},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(WaitingFace(tiles, test.reel, test.scatterOnReel, test.tile, Plain()), test.face)
            << "tile " << test.tile << " on reel " << test.reel << (test.scatterOnReel ? ", which has a scatter" : "");
    }
}

// On the short first reel, which is also an outer one here, the gold tiles of the next boards wait as plain ones,
// and a super scatter as a plain tile; the tile above shows what waits lowest in the next step.
TEST(TileColumns, TheNextBoardsTilesWaitAsTheReelMayShowThem) {
    TileSet tiles = kTiles;
    tiles.superScatter = 21;
    Fillers fillers;
    const std::vector<Board> boards{BoardOf({1, 1, 1, 1}, {1, 1, 1, 1, 1}), BoardOf({21, 13, 1, 1}, {16, 1, 1, 1, 1}),
                                    BoardOf({12, 1, 1, 1}, {1, 1, 1, 1, 1})};
    const std::vector<Step> steps{Removing({0, 1, 4}), Removing({0})};
    const std::vector<ColumnPlan> plans = PlanNextBoards(tiles, boards, steps, fillers.Draw(), Plain());
    EXPECT_EQ(plans[0].waiting[0][0], 3) << "gold 13 falls to row 2";
    EXPECT_EQ(plans[0].waiting[0][1], kPlain) << "no super scatter on the first reel";
    EXPECT_EQ(plans[0].waiting[1][0], 2);
    EXPECT_EQ(plans[0].above[0], 2);
    EXPECT_EQ(plans[1].waiting[0][0], 6) << "nor gold on the last";
}

// The opening board is drawn from the top of each reel: the tiles above it first, the farthest first, then its rows.
// Once a scatter has come, no further tile of the reel may be one.
TEST(TileColumns, TheOpeningBoardIsDrawnFromTheTilesAboveDown) {
    std::vector<bool> allowed;
    std::vector<int> drawn(2, 0);
    // Each reel's second draw is a scatter; the others are 100 and the number of the draw.
    const FillerDraw draw = [&](int reel, bool scatterAllowed) {
        allowed.push_back(scatterAllowed);
        return ++drawn.at(reel) == 2 ? kScatter : 100 + drawn[reel];
    };
    std::vector<std::vector<int>> waiting;
    const Board board = DrawStartBoard(kTiles, 2, draw, waiting);
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_THAT(waiting[0], ElementsAre(kScatter, 101)) << "the lowest first: the second drawn";
    EXPECT_THAT(waiting[1], ElementsAre(kScatter, 101));
    EXPECT_THAT(board, ElementsAre(103, 104, 105, 106, 103, 104, 105, 106, 107));
    EXPECT_THAT(allowed, ElementsAre(true, true, false, false, false, false,           // reel 1: 2 above, 4 rows
                                     true, true, false, false, false, false, false));  // reel 2: 2 above, 5 rows
}

// The queue: above the column wait, in order, every tile still to fall into it; a drop of all four rows takes the
// four waiting tiles as the new column and moves the tile above into the lowest waiting place. Past the queue's end
// come fillers without scatters, the same from step to step.
TEST(TileColumns, TheQueueHoldsEveryTileStillToFallThenFillers) {
    const TileSet tiles{.grid = Grid(1, 4), .plainTiles = 8, .wild = 9, .scatter = 10};
    Fillers fillers;
    const std::vector<Board> boards{{1, 2, 3, 4}, {5, 6, 7, 8}, {11, 6, 7, 8}};
    const std::vector<Step> steps{Removing({0, 1, 2, 3}), Removing({0})};
    const std::vector<ColumnPlan> plans = PlanQueue(tiles, boards, steps, fillers.Draw());
    const ColumnPlan& plan = plans[0];
    EXPECT_THAT(plan.waiting[0], ElementsAre(8, 7, 6, 5));
    EXPECT_EQ(plan.above[0], 11) << "the tile after them in the queue";
    EXPECT_EQ(plan.waiting[1][0], 11);
    EXPECT_EQ(plan.waiting[1][1], plan.waiting[2][0]) << "a filler keeps its place in the queue";
    EXPECT_TRUE(IsFiller(plan.waiting[1][1]));
    EXPECT_THAT(std::vector<bool>(fillers.scatterAllowed.begin(), fillers.scatterAllowed.end() - 1), Each(false));
}

}  // namespace
}  // namespace gh::tile_cascade

/*
 * Builds the game's scene and help pages and hands both over in a descriptor. BuildScene creates
 * the nodes, hides the ones that belong to a reveal or a win, and stores references to them in the
 * manager, which later shows, hides and plays them by tier. Control also runs back: the cover and
 * spell clips report to step counters in the manager, and its reveal routines wait on those. Clip
 * names and node order are therefore shared with Manager.cpp and must change together with it.
 */
#include "base/Numbers.h"
#include "games/slots/Q12Prize/History.h"
#include "games/slots/Q12Prize/Manager.h"
#include "games/slots/classic/History.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotLayers.h"

namespace gh {
namespace q12prize {
namespace {

using namespace classic;

// Sets the row order of both the line table and the whole-grid table. The mixed awards, any
// diamond and any fruit, are not single symbols and get rows of their own.
constexpr std::array kBestFirst{Crown,     BlueDiamond, RedDiamond, GreenDiamond, WaterMelon,
                                BrassBell, Orange,      BlueBerry,  Cherry};

// The rows leave here without values. Help fills in the bare rates, while the manager's
// RefreshPays finds the board's rows by key and writes rate times bet unit, so these keys and the
// ones it loops over have to match.
AwardTable PayTable() {
    AwardTable table{Tr("classic.lines")};
    for (int symbol : kBestFirst) {
        table.rows.push_back({.key = LineKey(symbol), .symbols = Board(kSide, symbol)});
    }
    table.rows.push_back({.key = LineKey(AnyDiamond), .symbols = {GreenDiamond, RedDiamond, BlueDiamond}});
    // Cherries pay for fewer than three, so these two rows show two symbols and one.
    table.rows.push_back({.key = Cherry_x2, .symbols = Board(2, Cherry)});
    table.rows.push_back({.key = Cherry_x1, .symbols = {Cherry}});
    return table;
}

std::vector<HelpPage> Help() {
    // Both tables are passed to their pages as functions, so the rates are looked up when a
    // function runs, not while the page list is put together.
    const auto lines = [] {
        AwardTable table = PayTable();
        for (AwardRow& row : table.rows) {
            row.value = PayText(AwardRate(row.key));
        }
        return std::vector{table};
    };
    const auto grids = [] {
        AwardTable table{Tr("q12.whole_grid")};
        for (int symbol : kBestFirst) {
            // One picture with a caption stands for nine equal cells. Nine oranges, for example,
            // show one orange, "×9" and the rate 100. No key is set, as the value is already
            // written here.
            table.rows.push_back({.symbols = {symbol}, .caption = "×9", .value = PayText(AwardRate(AllKey(symbol)))});
        }
        table.rows.push_back(
            {.symbols = {GreenDiamond, RedDiamond, BlueDiamond}, .value = PayText(AwardRate(AnyDiamond_All))});
        table.rows.push_back(
            {.symbols = {Cherry, BlueBerry, Orange, WaterMelon}, .value = PayText(AwardRate(AnyFruit_All))});
        return std::vector{table};
    };
    return {AwardsPage(Tr("slot.help.pays"), lines, Tr("q12.lines_note")),
            AwardsPage(Tr("classic.anywhere"), grids, Tr("q12.grid_note")),
            LinesPage(ThreeByThree(), EightLines(), Tr("classic.lines_note"))};
}

// --- Scene ---

void BuildScene(Node& scene) {
    constexpr Vec2 kGridWindow{540, 450};
    constexpr Vec2 kOffset{-70, 0};
    auto& game = AddGameManager<Q12Prize_QvGM_Test>(scene);
    Node& stage = BuildClassicScene(scene, game, kGridWindow, kOffset);

    const Vec2 cell = game.reels->CellSize();
    // The column's centre: half the grid window (270), a gap of 64, then half a cell, so its left
    // edge stands 64 to the right of the window.
    const float columnX = kGridWindow.x / 2 + 64 + cell.x / 2;
    const ReelLayout column{.grid = Grid(1, kSide), .size = {cell.x, kGridWindow.y}, .style = ReelStyle::PerCell};
    game.bonusReels = AddFramedReels(stage, "BonusReels", {columnX, 0}, column);
    // The backs go into this node beside the column's own, so their positions leave out columnX;
    // what is added to the stage needs it, as in the loop's first line.
    Node& lanes = game.bonusReels->GetNode().Parent()->Child("Lanes");
    // The machine's lights, round the grid.
    Node& lights = Hidden(AddImage(stage, "BingoMachine", "MachineLights", {}, kGridWindow + Vec2(100, 100)).GetNode());
    lights.Add<Animator>(Clip("Chase", 0.6).Looping().Blink(1, 0.35f));
    SetSorting(lights, SortingLayer::Default, kFeatureOrder);
    game.machineLights = lights;
    // A tier is a step of the reveal, not a place from the top: tier 0 is the middle cell.
    // kTierCell turns it into a cell of the column and kTierRows into a line number counted from
    // 1.
    for (int tier = 0; tier < kTiers; ++tier) {
        const Vec2 at = Vec2(columnX, 0) + game.bonusReels->CellPosition(kTierCell[tier]);
        // The cell's resting back, under its symbol.
        game.bonusBacks[tier] = AddImage(lanes, fmt::format("Back{}", tier), "BonusBack",
                                         game.bonusReels->CellPosition(kTierCell[tier]), cell - Vec2(6, 6));
        Node& gold =
            Hidden(AddImage(stage, fmt::format("Gold{}", tier), "BonusGold", at, cell + Vec2(10, 10)).GetNode());
        gold.Add<Animator>(Clip("Shine", 0.8).Looping().Pulse(0.05f));
        SetSorting(gold, SortingLayer::Default, kFeatureOrder);
        game.goldPanels[tier] = gold;
        Node& cover = AddImage(stage, fmt::format("Cover{}", tier), "BonusCover", at, cell - Vec2(8, 8)).GetNode();
        SetSorting(cover, SortingLayer::Default, kFeatureOrder);
        // A cover turns away like a card, and back.
        constexpr double kCoverTurn = 0.6;
        // MoveCovers begins coverSteps, plays the clips and waits for the call at 0.55 s, or at
        // most the clip's 0.6 s plus a second of grace. The covers share one counter because those
        // of one move start together.
        game.covers[tier] = cover.Add<Animator>()
                                .Add(Clip("Shut", 1))
                                .Add(Clip("Open", kCoverTurn)
                                         .Flip(0, 90)
                                         .Fade(1, 0)
                                         .Call(kCoverTurn - 0.05, [&game] { game.coverSteps.Reach(1); }))
                                .Add(Clip("Gone", 1).Fade(0, 0))
                                .Add(Clip("Close", kCoverTurn).Flip(90, 0).Fade(0, 1).Call(kCoverTurn - 0.05, [&game] {
                                    // A fake row's cover plays this clip directly from LineReveal,
                                    // which does not wait for the call.
                                    game.coverSteps.Reach(1);
                                }));
        // The resting clips matter to the manager: BeforeSpin closes each cover that is not in
        // "Shut", so "Close" has to end there or the cover would be closed again before the next
        // spin.
        game.covers[tier]->Then("Open", "Gone");
        game.covers[tier]->Then("Close", "Shut");
        // The spell swirls in and is cast; then it glows on the cell until the reveal is over.
        Node& magic = Hidden(AddImage(stage, fmt::format("Magic{}", tier), "MagicSpell", at, cell * 1.2f).GetNode());
        // CastMagic switches the node off and on to start the cast afresh, and the sound at 0
        // comes with it. The call at 0.85 s lets the covers open just before the cast ends. Each
        // tier has its own counter, since several rows can be cast on at once, and tier is
        // captured by value because the loop moves on.
        magic.Add<Animator>()
            .Add(Clip("Cast", 0.9)
                     .Call(0, [] { GameAudio().PlaySound(Q12Prize_Sound::Q12Prize_magic); })
                     .During(0, 0.6)
                     .Zoom(0.2f, 1.1f)
                     .Spin(1, Ease::OutQuad)
                     .FadeIn()
                     .During(0.6, 0.9)
                     .Zoom(1.1f, 1)
                     .Call(0.85, [&game, tier] { game.magicCast[tier].Reach(1); }))
            .Add(Clip("Glow", 1.2).Looping().Pulse(0.08f).Blink(1, 0.6f))
            .Then("Cast", "Glow");
        // One step above the covers and gold panels, so that the spell stays visible over both.
        SetSorting(magic, SortingLayer::Default, kFeatureOrder + 1);
        game.magic[tier] = magic;
        const Vec2 badge = at + Vec2(cell.x / 2 + 52, 0);
        // Badge numbers count tiers, not multipliers: tiers 0, 1 and 2 stand for 2, 3 and 5.
        AddImage(stage, fmt::format("TierBadge{}", tier), fmt::format("TierBadge{}", tier), badge, {86, 86});
        // Lit by GridReveal when the tier's cell matches; the purple one below is LineReveal's,
        // for a row's match. Both share the badge's centre and are larger, 110 against 86, so they
        // show round it.
        Node& grid = Hidden(AddImage(stage, fmt::format("GridLed{}", tier), "LedRed", badge, {110, 110}).GetNode());
        grid.Add<Animator>(Clip("Sparkle", 0.5).Looping().Pulse(0.1f));
        game.gridLeds[tier] = grid;
        Node& line = Hidden(AddImage(stage, fmt::format("LineLed{}", tier), "LedPurple", badge, {110, 110}).GetNode());
        line.Add<Animator>(Clip("Sparkle", 0.5).Looping().Pulse(0.1f));
        game.lineLeds[tier] = line;
        // Round the tier's row of the grid, over its cells.
        const PayLine& row = EightLines()[kTierRows[tier] - 1];
        const Vec2 middle = game.reels->CellPosition(row[1]);
        // From the first cell's centre to the last one's, plus one cell for the two outer halves,
        // which gives the row's full width.
        const Vec2 across{game.reels->CellPosition(row[2]).x - game.reels->CellPosition(row[0]).x + cell.x, cell.y};
        Node& frame = Hidden(
            AddImage(*game.reels, fmt::format("RowFrame{}", tier), "RowFrame", middle, across + Vec2(12, 8)).GetNode());
        SetSorting(frame, SortingLayer::Default, kFeatureOrder);
        game.rowFrames[tier] = frame;
    }
    Node& spotlight = Hidden(AddImage(scene, "Spotlight", "Spotlight", {}, {760, 760}).GetNode());
    spotlight.Add<Animator>(Clip("Sweep", 6).Looping().Spin(1));
    // Just under the banner, so the light falls behind the win panel that ShowScore opens with it.
    SetSorting(spotlight, SortingLayer::Default, kBannerOrder - 1);
    game.spotlight = spotlight;
    // Starts with no amounts; the manager writes them in OnStart and again at each bet change.
    game.payBoard = AwardBoard::AddTo(scene, "LinePays", {-kBoardX - 24, -8}, {kBoardWidth - 20, 404}, PayTable());
    game.boards = {game.payBoard};
    // The list's marks show the end it is scrolled to, the one over it only over more than three rows. Rows stand 125
    // apart, and a record held back for the round in play leaves 55 of its row's room under them. A round's win is
    // written as the other amounts are. A query out as the window closes frees the search, but its clock runs on once
    // the window is opened again. A reply is drawn at the page size chosen as it comes, and the pages turn at the size
    // of the page drawn last, or held back.
    GameHistory::AddTo(scene, {.read = ReadRecord,
                               .marksTheEndReached = true,
                               .goldWins = false,
                               .busyWaitsOutTheClock = true,
                               .holdsFirstOfEveryPage = true,
                               .heldPageWritesItsNumber = true,
                               .heldPageCountsAsDrawn = true,
                               .heldBackRoom = 55,
                               .clockThroughClosing = true,
                               .closeResetsPage = true,
                               .filtersResetOnOpen = true,
                               .pageTextTurnsAtOnce = true,
                               .detailNamesNoRecord = true,
                               .rowHeight = 125,
                               .pageSizeAtTheReply = true,
                               .turnsAtTheDrawnSize = true,
                               .turnsOnFromAnEmptyPage = true,
                               .topMarkOverRows = 3});
}

}  // namespace
}  // namespace q12prize

GameDescriptor DescribeQ12Prize() {
    using namespace q12prize;
    // The scene goes in as a function, while Help runs here, each time the game is described.
    return {.kinds = {GameKind::Q12Prize},
            .buildScene = BuildScene,
            .room = {.decode = decode::PlainRound},
            .sounds = SoundsOf<Q12Prize_Song, Q12Prize_Sound>(),
            .help = Help()};
}

}  // namespace gh

// The scene of the two games, their help and the reading of their records.
#include "games/history/GameHistory.h"
#include "games/history/SlotRecords.h"
#include "games/slots/maiden_line/MaidenGame.h"
#include "slot/kit/HelpPages.h"

namespace gh::maiden_line {
namespace {

constexpr Vec2 kWindow{930, 498};
constexpr Vec2 kHeroinePlace{-kSideColumnX, -95};
constexpr Vec2 kHeroineSize{190, 300};
constexpr float kOverlaySize = 64;
constexpr float kHeroineLove = 0.8f;  // seconds at her own pace
constexpr float kFrameBlink = 0.8f;   // seconds: the golden frames of reels and cells blink together
constexpr Vec2 kSmokePlace{0, -110};
constexpr Vec2 kSmokeSize{1700, 540};
constexpr float kSmokeDrift = 9;

// Upright the reels stand further apart, 1.25 times as large and 100 higher on their bed, and the lines, their numbers
// and the round's win stand 95 higher, 1.2 times as wide and 1.25 times as tall, drawn for the reels lying. The bed
// stands low enough upright that the larger frame's top is where the lying one's is, where the logo and the free-game
// box expect it, and the stage is drawn smaller to hold the wider frame. Lying, the scene stands as it was built.
constexpr float kFrameRim = 44;
constexpr float kUprightScale = 1.25f;
constexpr float kUprightSpan = 960;  // between the outer reels' middles
constexpr float kUprightReelsY = 100;
constexpr Vec2 kUprightLinesAt{1, 95};
constexpr Vec2 kUprightLinesScale{1.2f, kUprightScale};
constexpr float kUprightBedY = -kUprightReelsY - (kWindow.y + kFrameRim) * (kUprightScale - 1) / 2;
constexpr float kUprightSideRoom =
    ((kUprightSpan / kUprightScale + kWindow.x / 5 + kFrameRim) * kUprightScale - (kWindow.x + kFrameRim)) / 2;

Node& AddEffect(Node& parent, std::string_view name, Vec2 at, Vec2 size, const Clip& clip) {
    Image& image = AddImage(parent, name, name, at, size);
    image.GetNode().Add<Animator>(clip);
    return Hidden(image).GetNode();
}

}  // namespace

void MaidenGame::BuildScene(Node& scene) {
    Node& stage =
        BuildSlotScene(scene, *this,
                       {.reels = {.grid = kGrid, .size = kWindow, .style = ReelStyle::PerCell, .plainSymbols = HairPin},
                        .lines = kLines,
                        .sideRoom = kUprightSideRoom});
    AddLineMarks(*reels, LineTable(kLines.begin(), kLines.begin() + kPaths));
    // Where the art has smoke, it drifts low over the free game's ground and comes and goes with its background.
    if (freeGamePanel->scenery && TryFindSprite("FreeSmoke")) {
        Image& smoke = AddImage(*freeGamePanel->scenery, "FreeGameSmoke", "FreeSmoke", kSmokePlace, kSmokeSize);
        smoke.GetNode().Add<Animator>(Clip("Drift", kSmokeDrift).Looping().Bob({60, 12}));
    }

    const Vec2 cell = reels->CellSize();
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const Vec2 middle = reels->CellPosition(kGrid.Cell(reel, 1));
        const Vec2 column{cell.x, kWindow.y};
        falls_.push_back(AddEffect(stage, "Fall", middle, column, Clip("Fall", 0.6).Looping().Fade(0.4f, 1)));
        fires_.push_back(AddEffect(stage, "FireReel", middle, column, Clip("FireReel", 0.5).Looping().Pulse(0.04f)));
        goldFrames_.push_back(
            AddEffect(stage, "GoldFrame", middle, column, Clip("GoldFrame", kFrameBlink).Looping().Blink(1, 0.5f)));
    }
    for (int index = 0; index < kGrid.CellCount(); ++index) {
        const Vec2 at = reels->CellPosition(index);
        Image& frame = Hidden(AddImage(stage, fmt::format("CellFrame{}", index), "GoldFrame", at, cell));
        frame.GetNode().Add<Animator>(Clip("BingoAnim", kFrameBlink).Looping().Blink(1, 0.5f));
        frames_.push_back(frame.GetNode());
        overlays_.push_back(AddEffect(stage, "Odd2", at + Vec2(cell.x / 2 - kOverlaySize / 2, cell.y / 2 - 24),
                                      {kOverlaySize, 40}, Clip("Show", 0.35).Pop()));
        bursts_.push_back(AddEffect(stage, "GiveBurst", at, cell * 1.2f, Clip("Love", 0.3).Pop().Spin(0.25f)));
    }

    Image& heroine = AddImage(scene, "Heroine", "Heroine", {}, kHeroineSize);
    PlaceByOrientation(heroine, {kHeroinePlace}, {{-260, 520}, 0.8f});
    heroine_ = heroine.GetNode().Add<Animator>(Clip("Idle", 2).Looping().Bob({0, 6}));
    heroine_->Add(Clip("Open", 0.6).Hop(24))
        .Add(Clip("OpenAgain", 0.6).Pulse(0.15f, 2))
        .Add(Clip("Love", kHeroineLove).Sway(8, 2).Call(kHeroineLove, [this] { QYLoveDone = true; }));
    kissFrom_ = heroine.GetNode();

    Node& panel = Hidden(AddImage(stage, "FullBoard", "FullBoardPanel", {0, 20}, {620, 300})).GetNode();
    panel.Add<Animator>(Clip("Show", 0.4).Pop()).Add(Clip("Hide", 0.1).FadeOut());
    SetPhrase(AddText(panel, "FullBoardTitle", "", {0, 105}, {560, 60}, look::kTitle.Sized(48)),
              Tr("maiden.full_board"));
    fullBoardSymbol_ = AddImage(panel, "FullBoardSymbol", "Symbol1", {0, 0}, {130, 130});
    fullBoardWin_ = AddText(panel, "FullBoardWin", "", {0, -105}, {520, 64}, look::kGoldValue.Sized(52));
    fullBoard_ = panel;

    freeOpening_ = Hidden(AddImage(stage, "FreeOpening", "FreeOpening", {0, 20}, {640, 220})).GetNode();
    freeOpening_->Add<Animator>(Clip("Show", 0.5).Pop());

    AddReelBed(stage);

    // The free-game box's third figure, under its caption, is the free-game record's own multiplier, which nothing in
    // these games writes: it reads 0 whatever the free game's multiplier.
    freeGamePanel->multiplierText = [](int) { return std::string("0"); };
    freeGamePanel->NameMultiplier(Tr("slot.multiplier"));
    // The end panel takes the count of spins away, and so may the opening film; the box goes with the free game's
    // background.
    freeGamePanel->spinsUp = [this](const FreeGameTracker&) { return !countEmptied_ && !filmHidesRoundWin_; };

    // Rows 125 apart; the close button starts the list again; a query out as the window closes, or answered busy,
    // waits out its five seconds on the window's own clock; the round in play holds back the first record of every
    // page and leaves what the list takes off its row below the others; a reply is drawn at the page size chosen as it
    // comes, and the pages turn at the size last drawn; a round's win is written as the other amounts are; the list
    // scrolled to an end shows that end's mark, however little it scrolls, once the last reply before the list started
    // again held records (drawn or not, as one that came while the window was closed), the top's only over more than
    // three rows, and a mark stays till the list stands between its ends; and the window first opened during a round
    // lists that round. A button beside the search puts the period and the page size back to their first choices, the
    // dates to today only as the period moves. A reply without records leaves the page at 0 of the count it gives,
    // and the next page then asks for page 1.
    GameHistory::AddTo(scene, {.read = ReadRecord,
                               .marksTheEndReached = true,
                               .marksStayTillTheMiddle = true,
                               .goldWins = false,
                               .busyWaitsOutTheClock = true,
                               .busyThroughClosing = true,
                               .holdsFirstOfEveryPage = true,
                               .heldBackRoom = 55,
                               .clockThroughClosing = true,
                               .closeResetsPage = true,
                               .resetButton = true,
                               .resetDatesWithPeriodOnly = true,
                               .detailNamesNoRecord = true,
                               .rowHeight = 125,
                               .pageSizeAtTheReply = true,
                               .marksAfterAFormerList = true,
                               .formerListIsTheLastReply = true,
                               .turnsAtTheDrawnSize = true,
                               .turnsOnFromAnEmptyPage = true,
                               .topMarkOverRows = 3,
                               .firstOpeningListsRoundInPlay = true});
}

// The reels' window goes onto a bed, and the effects on the reels and their cells into a layer over it that stands and
// scales as the window does. As the game is turned the reels, with their effects, take the places of the way it is
// turned, and the lines, their numbers and the round's win theirs.
void MaidenGame::AddReelBed(Node& stage) {
    Node& window = *reels->GetNode().Parent();
    ReelPlaces lying;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) lying.x.push_back(reels->CellPosition(kGrid.Cell(reel, 0)).x);
    const ReelPlaces upright{{-480, -235, 0, 235, 480}, kUprightReelsY, kUprightScale};
    auto layReels = LayReelsOnBed(stage, *reels,
                                  {.lying = lying, .upright = upright, .uprightY = kUprightBedY, .marksFollow = false});
    Node& bed = stage.Child("ReelBed");
    Node& effects = AddNode(bed, "ReelEffects");
    // Each effect keeps its place from the middle of its cell, or of its reel's middle cell.
    struct Follower {
        Ref<Node> node;
        int cell;
        Vec2 offset;
    };
    std::vector<Follower> followers;
    const auto follow = [&](const std::vector<Ref<Node>>& nodes, auto cellOf) {
        for (int index = 0; index < std::ssize(nodes); ++index) {
            const int cell = cellOf(index);
            followers.push_back({nodes[index], cell, nodes[index]->position.XY() - reels->CellPosition(cell)});
        }
    };
    const auto middleOf = [](int reel) { return kGrid.Cell(reel, 1); };
    const auto itself = [](int cell) { return cell; };
    follow(falls_, middleOf);
    follow(fires_, middleOf);
    follow(goldFrames_, middleOf);
    follow(frames_, itself);
    follow(overlays_, itself);
    follow(bursts_, itself);
    // In the order they were drawn in.
    std::ranges::sort(followers, {}, [](const Follower& each) { return each.node->SiblingIndex(); });
    for (const Follower& each : followers) each.node->SetParent(effects);
    std::vector<Vec2> lyingCells;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) lyingCells.push_back(reels->CellPosition(cell));
    winShow->pathPoint = [lyingCells](int cell) { return lyingCells.at(cell); };
    WatchOrientation(bed, [this, &window, &effects, layReels, followers](bool turned) {
        layReels(turned);
        effects.position = window.position;
        effects.scale = window.scale;
        for (const Follower& each : followers) {
            const Vec2 at = reels->CellPosition(each.cell) + each.offset;
            each.node->position = {at.x, at.y, each.node->position.z};
        }
        // Within the reels, as though the layers stood on the bed.
        const float scale = window.scale.x;
        const Vec2 at = turned ? (kUprightLinesAt - Vec2(0, kUprightReelsY)) / scale : Vec2();
        const Vec2 size = turned ? kUprightLinesScale / scale : Vec2(1, 1);
        for (Node* layer :
             {reels->GetNode().FindChild("Lines"), reels->GetNode().FindChild("LineMarks"), &winShow->GetNode()}) {
            if (!layer) continue;
            layer->position = {at.x, at.y, layer->position.z};
            layer->scale = {size.x, size.y, 1};
        }
    });
}

std::vector<HelpPage> Help(std::string_view texts) {
    const auto text = [texts](std::string_view key) { return Tr(fmt::format("{}.help.{}", texts, key)); };
    PayTable lines;
    PayTable fullBoards;
    for (const int symbol : kPays.Symbols()) {
        // A full board is shown as the fifteen cells it takes.
        for (const auto& [count, pay] : kPays.PaysOf(symbol)) {
            if (count == kFullBoard) {
                fullBoards.Set(symbol, kGrid.CellCount(), pay);
            } else {
                lines.Set(symbol, count, pay);
            }
        }
    }
    return {PayTablePage(lines, Tr("maiden.help.pays")), PayTablePage(fullBoards, Tr("maiden.help.full_board")),
            FeaturesPage({{{Wild, Wildx2}, Tr("slot.wild"), Tr("maiden.help.wilds")},
                          {{Scatter}, Tr("slot.scatter"), Tr("maiden.help.scatter")},
                          {{Hero1}, text("open"), text("open_text")},
                          {{Scatter, Hero1}, text("love"), text("love_text")}}),
            LinesPage(kGrid, {kLines.begin(), kLines.begin() + kPaths}, Tr("slot.help.both_ways_note"))};
}

// "cells;awards;free game": an award is "line_prize_wild_odds_win", the prize being symbol x 10 + count; line 11
// names an award that lies on no line (the full board, the scatters). The free game is "flag_total_played", and no free
// game when the flag is empty.
HistoryRound ReadRecord(const HistoryRow& row) {
    enum Field { kCells = 0, kAwards = 1, kFree = 2 };
    enum AwardField { kLine = 0, kPrize = 1, kWild = 2, kOdds = 3, kWin = 4 };
    constexpr int kNoLine = 11;
    const RecordText parts(row.result, ';');
    if (parts.Count() < kFree + 1) {
        throw std::invalid_argument("fewer than three fields");
    }
    const Board board = CheckedBoard(parts.Cut(kCells, ','), kGrid, Hero1, Wildx2);
    HistoryStep spin{.board = HistoryBoard::Of(board, kGrid.Reels(), kGrid.MaxRows())};
    // A win of a million or more is written smaller, in its row and in the total.
    constexpr double kLongWin = 1'000'000;
    constexpr float kLongWinScale = 0.8f;
    double total = 0;
    for (const RecordText& entry : parts.Entries(kAwards)) {
        // An award that lacks its line, odds or wild mark still takes its row, left unfilled.
        if (!entry.Has(kLine) || !entry.Has(kOdds) || !entry.Has(kWild)) {
            spin.lines.push_back({.blank = true});
            continue;
        }
        const int line = entry.Int(kLine);
        const int prize = entry.Int(kPrize);
        HistoryLine shown;
        // A row names its line, or shows the symbol's picture alone; the count of the prize is not written.
        if (line == kNoLine) {
            shown = {.icon = fmt::format("Symbol{}", prize / 10),
                     .odds = entry[kOdds],
                     .bet = ParseDouble(row.bet),
                     .win = entry.Number(kWin)};
        } else if (line >= 1 && line <= kPaths) {
            shown = PayLineRow(kGrid, kLines, line, entry[kOdds], row, entry.Number(kWin));
        } else {
            throw std::invalid_argument("no such line");
        }
        // A wild that took part has a column of its own, which carries the odds in place of theirs.
        if (entry[kWild] == "1") {
            shown.badges.push_back(fmt::format("Symbol{}", Wild));
            shown.oddsOnBadge = true;
        }
        if (entry.Number(kWin) >= kLongWin) shown.winScale = kLongWinScale;
        total += entry.Number(kWin);
        spin.lines.push_back(std::move(shown));
    }
    if (total > 0) {
        spin.total = HistoryTotal{.bet = row.totalBet, .win = total, .winScale = total >= kLongWin ? kLongWinScale : 1};
    }
    // Rows 112 high, and the table scrolls as far as 112 for each piece of the awards and of the free game, the empty
    // one after a last "," included.
    constexpr float kDetailLine = 112;
    constexpr float kNotedBoardRise = 10;
    spin.lineHeight = kDetailLine;
    spin.tableLength = ListedLength(parts, {kAwards, kFree}, kDetailLine);
    // The list's small board keeps its place across and its size; over a free game's note it stands 10 higher.
    HistoryRound round{.steps = {spin}, .listNoteUnder = true, .listInset = kNotedBoardRise};
    // An empty flag means no free game, whatever follows it.
    if (const RecordText free = parts.Cut(kFree, '_'); free.Has(0)) {
        NoteFreeSpin(round, free, 1);
        // The boards keep their one background, free spins too.
        round.free = false;
    }
    return round;
}

}  // namespace gh::maiden_line

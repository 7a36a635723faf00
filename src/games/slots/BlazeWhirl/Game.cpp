/*
 * Turns the server's round data, the stored history records and the shared pay rates into what the
 * player of this slot sees. The descriptor at the end hands out the entry points: decoding writes
 * the shared Round() and BlazeRound state, which the game manager reads as a roll starts, and
 * scene building creates that manager and fills its references to boards, wheels, clips and
 * overlays. The manager later plays the clips by name, and the clips call back into its step
 * sequences, so names and step times here must agree with the manager's code. History reading
 * stands apart: it works from a record's text alone and keeps no state.
 */
#include "base/Numbers.h"
#include "games/slots/BlazeWhirl/Manager.h"
#include "games/slots/classic/History.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotLayers.h"

namespace gh {
namespace blaze_whirl {
namespace {

using namespace classic;

// The Feature fire's clip: the re-spin starts 2 s in, and its steps follow.
constexpr double kFeatureFire = 4;
constexpr std::array kFeatureSteps{2.1, 2.2, 3.2, 3.8};

// The first grid comes as WildMultiplier when a Feature re-spin follows; SlotIcon is then the grid after it.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    if (info.FreeGameAction == 1) {
        Round().Prize = info.BankerPlayer;
        decode::InFreeGame(round, {.multiplier = true});
        // StartRound reads this as the round's mode, and the fire wheel spins to it.
        Round().SCWild_X = info.FreeGameMode;
        // Round 0 is the spin that started the free game, which has no Feature cells to place. For
        // a later round in a Feature mode, StartRound takes its one or two cells from MainLamp and
        // drops the mode if too few arrive.
        if (info.FreeGameRound >= 1 && (info.FreeGameMode == kOneFeature || info.FreeGameMode == kTwoFeatures)) {
            Round().MainLamp = decode::ToCells(decode::Sent(info.PlayerFightMove, "PlayerFightMove"));
        }
    } else {
        decode::OutOfFreeGame({.multiplier = true});
    }
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    const std::vector<int>& first = decode::Sent(info.WildMultiplier, "WildMultiplier");
    // StartRound looks for a second grid when this flag is set, so it is written for every round,
    // including false, or a re-spin would carry over into the next one.
    BlazeRound::Get().respun = !first.empty();
    if (!first.empty()) {
        // The two fields hold the reverse of what their names suggest: SlotInfo gets the grid that
        // the reels stop on first, and SlotInfo_Frist the one that the manager copies into its
        // second grid for the re-spin.
        Round().SlotInfo_Frist = decode::ToCells(decode::SentBoard(info));
        Round().SlotInfo = decode::ToCells(first);
    } else {
        decode::SentCells(round);
    }
}

// --- Tables ---

std::string Amount(double rate) {
    return PayText(rate);
}

std::vector<AwardTable> LinePays() {
    AwardTable lines{Tr("classic.lines")};
    for (int symbol : {Blue7, Red7, Bar, Diamond, Bell, Watermelon, Plum, Orange, Cherry}) {
        lines.rows.push_back({.symbols = Board(kSide, symbol), .value = Amount(AwardRate(LineKey(symbol)))});
    }
    // The rates 100 and 1 are written out here, whereas the table above takes its own from
    // AwardRate by key, so a change to those pays has to be made in this place as well.
    AwardTable mixed{Tr("blaze.mixed_lines")};
    mixed.rows.push_back({.symbols = {Red7, Blue7, Wild}, .caption = Tr("blaze.any_7"), .value = Amount(100)});
    mixed.rows.push_back({.symbols = {Cherry}, .caption = Tr("blaze.or_two"), .value = Amount(1)});
    // This row has no value, since it explains the Wild instead of naming a pay.
    mixed.rows.push_back({.symbols = {Wild}, .caption = Tr("blaze.wild_note")});
    return {lines, mixed};
}

std::vector<AwardTable> Anywhere() {
    std::vector<AwardTable> tables;
    // One table is built for each range of counts, and each range gives both the heading and the
    // amounts in a row. The first heading reads "×3 / ×4 / ×5", the second "×6 / ×7 / ×8 / 9".
    for (const auto& [first, last] : {std::pair(3, 5), std::pair(6, 9)}) {
        std::string heading;
        for (int count = first; count <= last; ++count) {
            heading += (heading.empty() ? "" : " / ") + (count == 9 ? std::string("9") : fmt::format("×{}", count));
        }
        AwardTable& table = tables.emplace_back(AwardTable{heading});
        // The 8 stands for the two 7s together: its keys run from 83 to 89, and its row shows Red7
        // and Blue7 side by side. The other entries are plain symbols.
        for (int symbol : std::initializer_list<int>{8, Bar, Diamond, Bell, Watermelon, Plum, Orange, Cherry}) {
            std::string value;
            for (int count = first; count <= last; ++count) {
                // An award key is the symbol times ten plus the count, so three of symbol 5 are
                // looked up as 53.
                value += (value.empty() ? "" : " / ") + Amount(AwardRate(symbol * 10 + count));
            }
            table.rows.push_back({.symbols = symbol == 8 ? Board{Red7, Blue7} : Board{symbol}, .value = value});
        }
    }
    // Nine different symbols is a whole-grid award with no symbol of its own, so it closes the
    // second table as a caption and an amount.
    tables.back().rows.push_back({.caption = Tr("classic.nine_different"), .value = Amount(AwardRate(九不同))});
    return tables;
}

std::vector<HelpPage> Help() {
    return {AwardsPage(Tr("slot.help.pays"), LinePays, Tr("blaze.lines_note")),
            AwardsPage(Tr("classic.anywhere"), Anywhere, Tr("blaze.anywhere_note")),
            FeaturesPage({{{Feature}, Tr("blaze.feature"), Tr("blaze.feature_note")},
                          {{BlazeWhirl}, Tr("blaze.free_game"), Tr("blaze.free_note")},
                          {{Wild}, Tr("blaze.fire_wheel"), Tr("blaze.fire_note")}})};
}

// --- History: "kind;cells;lines;awards;five;six;seven" ---

HistoryLine AwardLine(int key) {
    // The special keys are tested before the general split, because they do not follow it: taken
    // as symbol and count, they would get the wrong picture or label. ReadGrid fills in odds, bet
    // and win afterwards.
    if (key == 九不同) {
        return {.label = Tr("classic.nine_different")};
    }
    if (key == Any7xAll) {
        return {.icon = SymbolPicture(Red7), .label = Tr("blaze.all_sevens")};
    }
    // The eight keys just below Any7xAll count 7s of either colour, with the count as the last
    // digit. They show the Red7 picture for both.
    if (key > Any7xAll - 9 && key < Any7xAll) {
        return {.icon = SymbolPicture(Red7), .label = fmt::format("7 × {}", key % 10)};
    }
    // Key 53, for example, gives the picture of symbol 5 and the label "× 3".
    return {.icon = SymbolPicture(key / 10), .label = fmt::format("× {}", key % 10)};
}

// The grid's fields from `first` on: cells, lines, awards.
HistoryStep ReadGrid(const RecordText& parts, int first, double lineBet) {
    enum LineField { kLine = 0, kLineOdds = 2, kLineWin = 3 };
    enum AwardField { kKey = 0, kOdds = 1, kWin = 2 };
    HistoryStep step{.board = HistoryBoard::Of(parts.Cut(first, ',').Ints(), kSide, kSide)};
    for (const RecordText& entry : parts.Entries(first + 1)) {
        HistoryLine& line = step.lines.emplace_back(LineRow(entry.Int(kLine)));
        line.odds = entry[kLineOdds];
        line.bet = lineBet;
        line.win = entry.Number(kLineWin);
    }
    // Awards join the same list behind the lines, so summing the wins or framing the pictures
    // later covers both kinds in one pass.
    for (const RecordText& entry : parts.Entries(first + 2)) {
        HistoryLine& line = step.lines.emplace_back(AwardLine(entry.Int(kKey)));
        line.odds = entry[kOdds];
        line.bet = lineBet;
        line.win = entry.Number(kWin);
    }
    return step;
}

double WinOf(const HistoryStep& step) {
    double win = 0;
    for (const HistoryLine& line : step.lines) {
        // A line without a win counts as 0.
        win += line.win.value_or(0);
    }
    return win;
}

// A grid's total line, which only a win above 0 brings; a bet of 0 reads "-".
void SetTotal(HistoryStep& step, double bet, double win) {
    // Exactly one of the two is set, so a step either carries a total or is marked as having none.
    if (win > 0) {
        step.total = HistoryTotal{.bet = bet, .win = win};
    } else {
        step.untotalled = true;
    }
}

// A free round that placed Feature cells: its grid stands 75 to the right, and the free game's panel at its left holds
// a framed Feature symbol for each of those cells, which the grid marks.
constexpr float kFeatureGridShift = 75;
constexpr float kFeaturePanelGap = 8;
constexpr Color kFeaturePanelColor = Rgb(0x7A1630, 0.9f);

HistoryPainter FeatureRoundPicture(HistoryBoard board, int featureCells) {
    // The painter runs after the record has been read, so it owns its board instead of referring
    // to the caller's. Marks put on the caller's board after this call would not show.
    return [board = std::move(board), featureCells](Node& area) {
        DrawHistoryBoard(AddNode(area, "NormalResult", {kFeatureGridShift, 0}, area.size), board);
        // All sizes of the panel derive from one symbol's side. With an area of 300 by 100 the
        // side is 30; for two cells the panel is 39 wide and 30 × 2.5 = 75 high, which leaves a
        // fifth of a side free above and below the symbols.
        const float side = std::min(area.size.x / 3, area.size.y) * 0.3f;
        const Vec2 panel{side * 1.3f, side * (0.3f + 1.1f * static_cast<float>(featureCells))};
        // Places the panel's right edge one gap left of the shifted grid. In a 300 wide area the
        // grid begins at 75 - 150 = -75, so a 39 wide panel is centred at -102.5 and ends at -83.
        const float x = kFeatureGridShift - area.size.x / 2 - kFeaturePanelGap - panel.x / 2;
        Node& free = AddBox(area, "FreeGameResult", kFeaturePanelColor, {x, 0}, panel, side * 0.15f).GetNode();
        for (int cell = 0; cell < featureCells; ++cell) {
            // Centres the column on the panel, the first cell on top: one symbol sits at 0, two at
            // plus and minus 0.55 of a side.
            const Vec2 at{0, side * 1.1f * ((static_cast<float>(featureCells) - 1) / 2 - static_cast<float>(cell))};
            Image& symbol = AddImage(free, "FeatureCell", SymbolPicture(Feature), at, {side, side});
            AddImage(symbol, "Frame", "FeatureMark", {}, {side, side});
        }
    };
}

HistoryRound ReadRound(const HistoryRow& row) {
    // The first field is the kind. Fields 1 to 3 hold a grid in each kind; "1" has a second grid
    // in fields 4 to 6, and "2" has the mode with its cells in field 4 and the round numbers in
    // field 5. Any other kind is read as a single plain grid.
    const RecordText parts(row.result, ';');
    const double lineBet = ParseDouble(row.bet).value_or(0);
    // The total line's bet is that of all eight lines at the record's bet per line.
    const double allLines = lineBet * EightLines().size();
    HistoryStep first = ReadGrid(parts, 1, lineBet);
    const std::string kind = parts[0];
    if (kind == "1") {
        HistoryStep second = ReadGrid(parts, 4, lineBet);
        second.title = Tr("blaze.feature");
        SetTotal(first, allLines, WinOf(first));
        // The re-spin costs nothing, and its total runs on from the first grid: wins of 0.1 and
        // then none give 0.1 under both.
        SetTotal(second, 0, WinOf(first) + WinOf(second));
        // The grid and its re-spin stand side by side, each with its wins.
        return {.steps = {first, second}, .stepsTogether = true};
    }
    if (kind != "2") {
        SetTotal(first, allLines, WinOf(first));
        return {.steps = {first}};
    }
    const RecordText free = parts.Cut(5, '_');
    // The spin that started the free game is stored with a second number of 0, as in "5_0". It was
    // paid for, so it keeps the full bet in its total and its mode field is not read.
    const bool freeRound = free[1] != "0";
    // A free round keeps the plate of any other round: only its label, its frames and its marks set it apart. In the
    // list, its picture stands 10 higher than that of any other round.
    constexpr float kNotedPictureRise = 10;
    HistoryRound round{.note = fmt::format("({}-{})", free[0], free[1]), .listNoteRise = kNotedPictureRise};
    if (freeRound) {
        // The mode comes first and the Feature cells follow: "4,0,8," is mode 4 with cells 0 and
        // 8. An empty field counts as mode 0, which marks nothing.
        const std::vector<int> mode = parts.Cut(4, ',').Ints();
        const int fireMode = mode.empty() ? 0 : mode.front();
        // The odds rounds frame every line's and award's picture with their factor.
        if (ModeFactor(fireMode) > 1) {
            for (HistoryLine& line : first.lines) {
                // Mode 1 gives "OddsFrame2" and mode 2 "OddsFrame3".
                line.iconFrame = fmt::format("OddsFrame{}", ModeFactor(fireMode));
            }
        }
        // A round of one Feature cell marks the first cell the record gives, one of two the first two.
        // The marks are the detail's: the list's row shows the cells alone.
        const int marked = fireMode == kOneFeature ? 1 : fireMode == kTwoFeatures ? 2 : 0;
        if (marked > 0) {
            // The capture copies the board before the loop below adds its marks, which is what
            // keeps them out of the list's picture.
            round.thumbnail = [cells = first.board](Node& area) { DrawHistoryBoard(area, cells); };
        }
        int placed = 0;
        // Index 0 is the mode, so the cells start at 1. Cells beyond the mode's number are
        // ignored: "3,4,7," marks cell 4 alone.
        for (int i = 1; i <= marked && i < std::ssize(mode); ++i) {
            // Indices outside the grid are skipped, as at() would throw on them; placed counts the
            // marks really set, so the panel holds just as many symbols.
            if (mode[i] >= 0 && mode[i] < classic::kCellCount) {
                first.board.cells.at(mode[i]).overlay = "FeatureMark";
                ++placed;
            }
        }
        if (marked > 0) {
            // This has to follow the marking, because the painter takes its own copy of the board.
            first.picture = FeatureRoundPicture(first.board, placed);
        }
        SetTotal(first, 0, WinOf(first));
    } else {
        SetTotal(first, allLines, WinOf(first));
    }
    // The step is copied into the round, so every change to it must be made before this.
    round.steps = {first};
    return round;
}

}  // namespace

// Every row's picture keeps 5 clear of the row's edges, so that a free round's, risen, stays within its row.
HistoryRound ReadRecord(const HistoryRow& row) {
    constexpr float kPictureInset = 5;
    // ReadRound returns from several places; setting the inset on its result covers them all.
    HistoryRound round = ReadRound(row);
    round.listInset = kPictureInset;
    return round;
}

namespace {

// --- Scene ---

AwardTable LineBoardTable() {
    AwardTable table{Tr("classic.lines")};
    // The order is a contract with the manager: a row's index is its key, OddChange writes
    // kOddTable's amount of the same index into it, and OddRowOf names the row to light. Row 9 is
    // three cherries and row 10 the shorter cherry line. The values stay empty here until
    // OddChange fills them.
    const std::array<Board, kOddTable.size()> symbols{
        Board(kSide, Blue7),      Board(kSide, Red7),    Board{Red7, Blue7, Wild},
        Board(kSide, Bar),        Board(kSide, Diamond), Board(kSide, Bell),
        Board(kSide, Watermelon), Board(kSide, Plum),    Board(kSide, Orange),
        Board(kSide, Cherry),     Board{Cherry}};
    for (int row = 0; row < std::ssize(symbols); ++row) {
        table.rows.push_back({.key = row, .symbols = symbols[row]});
    }
    return table;
}

AwardTable GridBoardTable() {
    AwardTable table{Tr("classic.anywhere")};
    table.rows.push_back({.key = Any7xAll, .symbols = {Red7, Blue7}, .caption = Tr("blaze.all")});
    // The 7s are listed from eight down to three under the row for a full grid of them. OddChange
    // finds each row by its key, not by its position.
    for (int count = 8; count >= 3; --count) {
        table.rows.push_back(
            {.key = Any7CountKey(count), .symbols = {Red7, Blue7}, .caption = fmt::format("×{}", count)});
    }
    table.rows.push_back({.key = 九不同, .caption = Tr("classic.nine_different")});
    // One row stands for nine of any symbol from 1 to 7; OddChange writes it as a range between
    // the pays of keys 19 and 79.
    table.rows.push_back({.key = kNineAlikeRow, .caption = Tr("classic.nine_alike")});
    return table;
}

// The opening's clip, which raises its three steps, and the free game's art round the reels.
void AddFreeGameArt(Node& scene, Node& stage, BlazeWhirl_QvGM& game) {
    // The steps call the manager's Step02, Step03 and Step04 in that order. The last must come
    // before the clip ends at 3.9, and the manager waits for the clip's length plus 1 s in case a
    // step fails to come.
    constexpr std::array kOpeningSteps{1.2, 2.7, 3.7};
    constexpr double kOpening = 3.9;
    const Vec2 window = kWindow;
    const Vec2 centre = game.reels->CellPosition(kCentre);

    Node& control = AddImage(stage, "SpinControl", "FireRing", centre, game.reels->CellSize() * 2.2f).GetNode();
    Clip opening = Clip("Z", kOpening)
                       .Call(0, [] { GameAudio().PlaySound(BlazeWhirl_Sound::BZ_GetBlazeWhirlGrow); })
                       .During(0, kOpeningSteps[0])
                       .Show()
                       .Zoom(0.5f, 1.4f)
                       .Spin(1.5f)
                       .FadeIn();
    for (int step = 1; step <= 3; ++step) {
        // The step number is captured by value, since the loop variable is gone by the time the
        // clip plays.
        opening.Call(kOpeningSteps[step - 1], [&game, step] { game.opening.Reach(step); });
    }
    game.spinControl = control.Add<Animator>().Add(Clip("Idel", 1).Looping().Fade(0, 0)).Add(opening);
    game.spinControl->Then("Z", "Idel");
    SetSorting(control, SortingLayer::Default, kFeatureOrder);

    Node& embers = Hidden(AddImage(scene, "FreeEmbers", "Embers", {0, -200}, {1366, 368}).GetNode());
    embers.Add<Animator>(Clip("Rise", 2.4).Looping().Bob({0, 14}).Blink(1, 0.7f));
    game.freeEmbers = embers;
    for (int side = 0; side < 2; ++side) {
        // The wings are 120 wide and centred 40 outside the window's edge, so each overlaps the
        // window by 20. One picture serves both sides, mirrored for the right.
        const float x = (side == 0 ? -1 : 1) * (window.x / 2 + 40);
        Node& wing = Hidden(
            AddImage(stage, side == 0 ? "WingLeft" : "WingRight", "FireWing", {x, 0}, {120, window.y}).GetNode());
        wing.scale.x = side == 0 ? 1 : -1;
        wing.Add<Animator>(Clip("Flare", 0.6).Looping().Squash(0.05f));
        game.openingWings[side] = wing;
    }
    Node& banner = Hidden(AddImage(stage, "FreeBanner", "FreeBanner", {0, window.y / 2 + 34}, {360, 70}).GetNode());
    banner.Add<Animator>(Clip("Glow", 1.2).Looping().Pulse(0.04f));
    game.freeBanner = banner;
    Node& frame = AddImage(stage, "FreeFrame", "FreeFrame", {}, window + Vec2(44, 44)).GetNode();
    // The manager plays "Y" as the free game opens, which runs on into the looping "On"; a resumed
    // game starts at "On" directly. "X" fades the frame out at the end and comes to rest in "Off".
    game.freeFrame = frame.Add<Animator>()
                         .Add(Clip("Off", 1).Fade(0, 0))
                         .Add(Clip("Y", 0.6).Zoom(1.15f, 1).FadeIn())
                         .Add(Clip("On", 1.6).Looping().Blink(1, 0.8f))
                         .Add(Clip("X", 0.8).FadeOut());
    game.freeFrame->Then("Y", "On");
    game.freeFrame->Then("X", "Off");
    Node& title = Hidden(AddImage(stage, "OpeningTitle", "FreeBanner", centre, {560, 110}).GetNode());
    title.Add<Animator>(Clip("Pop", 0.5).Pop());
    game.openingTitle = title;
    Node& win = AddImage(stage, "RoundWin", "RoundWinPill", {0, -window.y / 2 - 8}, {240, 50}).GetNode();
    game.roundWinText = AddText(win, "Amount", "", {}, {210, 40}, look::kGoldValue.Sized(30));
    // "S" pops the round's win up and holds it in "Shown"; the next free roll plays "H" only if it
    // finds it there. "Rest" is the invisible state.
    game.roundWin = win.Add<Animator>()
                        .Add(Clip("Rest", 1).Fade(0, 0))
                        .Add(Clip("S", 0.4).Pop())
                        .Add(Clip("Shown", 1).Looping())
                        .Add(Clip("H", 0.3).Shrink());
    game.roundWin->Then("S", "Shown");
    game.roundWin->Then("H", "Rest");
    for (Node* art :
         {&*game.freeBanner, &frame, &*game.openingTitle, &win, &*game.openingWings[0], &*game.openingWings[1]}) {
        SetSorting(*art, SortingLayer::Default, kFeatureOrder);
    }
}

void BuildScene(Node& scene) {
    constexpr Vec2 kBoardSize{kBoardWidth, 452};
    constexpr float kBoardY = -26;
    constexpr float kWheelDiameter = 250;
    auto& game = AddGameManager<BlazeWhirl_QvGM>(scene);
    // This comes before the overlays, which take their places and sizes from the reels' cells.
    Node& stage = BuildClassicScene(scene, game);

    game.lineBoard = AwardBoard::AddTo(scene, "LinePays", {kBoardX, kBoardY}, kBoardSize, LineBoardTable());
    game.gridBoard = AwardBoard::AddTo(scene, "GridPays", {-kBoardX, kBoardY}, kBoardSize, GridBoardTable());
    game.boards = {game.lineBoard, game.gridBoard};
    Node& odds = Hidden(AddImage(game.lineBoard, "OddFree", "OddsRibbon", {0, 0}, {kBoardWidth + 20, 96}).GetNode());
    odds.Add<Animator>(Clip("Throb", 0.5).Looping().Pulse(0.06f));
    game.oddFree = odds;

    // The panel has the grid board's place and size, because the manager shows one or the other:
    // the pays in the base game, the wheels in the free game.
    Node& wheels = Hidden(AddImage(scene, "WheelPanel", "BoardPanel", {-kBoardX, kBoardY}, kBoardSize).GetNode());
    game.wheelTitle = look::AddLabel(wheels, "WheelTitle", Tr("blaze.fire_wheel"), {0, 196}, {kBoardWidth - 24, 36},
                                     look::kTitle.Sized(23));
    game.wheelPanel = wheels;
    game.roundWheel = BlazeWheel::AddTo(wheels, "RoundWheel", RoundWheelTable(), {0, 36}, kWheelDiameter);
    // Both wheels share one spot, and ShowWheel activates one while it hides the other.
    game.fireWheel = BlazeWheel::AddTo(wheels, "FireWheel", FireWheelTable(), {0, 36}, kWheelDiameter);
    // By segment from the top, clockwise: the modes where the wheel's table lands, the rest filled in.
    const Phrase two("×2");
    const Phrase three("×3");
    // The twelve labels go by position, so they must be kept in step with the segments that
    // FireWheelTable lands on.
    game.fireWheel->SetLabels({Tr("blaze.wild"), two, Tr("blaze.features"), three, Tr("blaze.wild"),
                               Tr("blaze.one_feature"), two, Tr("blaze.wilds"), Tr("blaze.one_feature"), two, three,
                               Tr("blaze.wild")});
    const auto counter = [&](std::string_view name, const char* caption, float x) -> Text& {
        constexpr Vec2 kBox{140, 84};
        Node& box = AddImage(wheels, name, "ValueBox", {x, -170}, kBox).GetNode();
        look::AddLabel(box, "Caption", Tr(caption), {0, 22}, {kBox.x - 12, 26}, look::kValue.Sized(18));
        // The text must remain a direct child of its box: ShowCounters hides a counter by
        // switching off its text's parent.
        return AddText(box, "Value", "0", {0, -14}, {kBox.x - 12, 40}, look::kGoldValue.Sized(30));
    };
    game.roundsLeft = counter("RoundsLeft", "blaze.rounds_left", -74);
    game.freeTotalWin = counter("FreeTotalWin", "slot.total_win", 74);

    const Vec2 cell = game.reels->CellSize();
    const Vec2 centre = game.reels->CellPosition(kCentre);
    game.centreGlow = Hidden(AddImage(stage, "CentreGlow", "Glow", centre, cell * 1.6f).GetNode());
    game.centreGlow->Get<Image>().additive = true;
    game.centreGlow->Add<Animator>(Clip("Throb", 0.5).Looping().Pulse(0.15f));
    game.centreArt = Hidden(AddImage(stage, "CentreArt", "CentreArt", centre, cell * 1.5f).GetNode());
    game.centreArt->Add<Animator>(Clip("Grow", 0.5).Pop());
    game.burst = Hidden(AddImage(stage, "Burst", "Burst", centre, cell * 3.4f).GetNode());
    game.burst->Add<Animator>(Clip("Blast", 1.5).Zoom(0.3f, 1.4f).FadeOut());
    // The fire's steps: it has burnt, the cells turn again, they stop, it is over. The second Feature cell burns
    // along, without steps of its own.
    const auto fire = [&](const char* name, bool steps) {
        // The flame is at full strength until 3.6 s and fades over the last 0.4 s, while the
        // fourth step still comes at 3.8.
        Clip clip = Clip(name, kFeatureFire).Show().Pulse(0.08f, 9).During(kFeatureFire - 0.4, kFeatureFire).FadeOut();
        if (steps) {
            for (int step = 1; step <= 4; ++step) {
                clip.Call(kFeatureSteps[step - 1], [&game, step] { game.feature.Reach(step); });
            }
        }
        return clip;
    };
    for (int each = 0; each < kCellCount; ++each) {
        const Vec2 at = game.reels->CellPosition(each);
        // Each cell has its own flame node, which stays in place while the reel turns; the manager
        // also uses it as the target of the symbols that fly from the wheel. At rest it is faded
        // out by "Idle".
        Node& flame = AddImage(stage, fmt::format("Flame{}", each), "FeatureFlame", at, cell).GetNode();
        game.flames[each] =
            flame.Add<Animator>().Add(Clip("Idle", 1).Fade(0, 0)).Add(fire("0", true)).Add(fire("1", false));
        game.flames[each]->Then("0", "Idle");
        game.flames[each]->Then("1", "Idle");
        Node& ray = Hidden(
            AddImage(stage, fmt::format("Ray{}", each), "WildRay", at + Vec2(0, cell.y), {cell.x * 0.7f, cell.y * 3})
                .GetNode());
        ray.Add<Animator>(Clip("Fall", 0.8).Slide({0, cell.y * 2}, {0, 0}).Fade(0.3f, 1));
        game.rays[each] = ray;
    }
    Node& pop = Hidden(AddNode(stage, "OddsPop"));
    AddImage(pop, "Back", "Burst", {}, {360, 360});
    // The "×" is the art's; the factor is written beside it.
    look::AddLabel(pop, "Times", Phrase("×"), {-62, -6}, {110, 160}, look::kTitle.Sized(100));
    // AnimPrize23 writes the round's factor here before it shows the pop, so the "2" is a
    // placeholder.
    game.oddsPopText = &look::AddLabel(pop, "Factor", Phrase("2"), {40, 0}, {150, 160}, look::kTitle.Sized(120));
    pop.Add<Animator>(Clip("Pop", 0.5).Pop());
    game.oddsPop = pop;

    AddFreeGameArt(scene, stage, game);
    for (Node* overlay : {&*game.centreGlow, &*game.centreArt, &*game.burst, &*game.oddsPop}) {
        SetSorting(*overlay, SortingLayer::Default, kFeatureOrder);
    }
    for (int each = 0; each < kCellCount; ++each) {
        // The flames are held as animators and the rays as nodes, hence the different access; both
        // get the same order as the other overlays.
        SetSorting(game.flames[each]->GetNode(), SortingLayer::Default, kFeatureOrder);
        SetSorting(*game.rays[each], SortingLayer::Default, kFeatureOrder);
    }
    GameHistory::AddTo(scene,
                       classic::ClassicRecordPages(ReadRecord, {.pageTextAtOnce = true, .closeResetsFilters = true}));
}

}  // namespace
}  // namespace blaze_whirl

GameDescriptor DescribeBlazeWhirl() {
    using namespace blaze_whirl;
    // Scene building and decoding are passed as functions to be called later, whereas the help
    // pages are put together as this runs.
    return {.kinds = {GameKind::BlazeWhirl},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<BlazeWhirl_Song, BlazeWhirl_Sound>(),
            .help = Help()};
}

}  // namespace gh

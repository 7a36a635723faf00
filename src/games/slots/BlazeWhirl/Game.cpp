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

constexpr int kFeatureModeFirst = kOneFeature;

// The first grid comes as WildMultiplier when a Feature re-spin follows; SlotIcon is then the grid after it.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    if (info.FreeGameAction == 1) {
        Round().Prize = info.BankerPlayer;
        decode::InFreeGame(round, {.multiplier = true});
        Round().SCWild_X = info.FreeGameMode;
        if (info.FreeGameRound >= 1 && (info.FreeGameMode == kOneFeature || info.FreeGameMode == kTwoFeatures)) {
            Round().MainLamp = decode::ToCells(info.PlayerFightMove);
        }
    } else {
        decode::OutOfFreeGame({.multiplier = true});
    }
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    BlazeRound::Get().respun = !info.WildMultiplier.empty();
    if (!info.WildMultiplier.empty()) {
        Round().SlotInfo_Frist = decode::ToCells(info.SlotIcon);
        Round().SlotInfo = decode::ToCells(info.WildMultiplier);
    } else {
        decode::Cells(round);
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
    AwardTable mixed{Tr("blaze.mixed_lines")};
    mixed.rows.push_back({.symbols = {Red7, Blue7, Wild}, .caption = Tr("blaze.any_7"), .value = Amount(100)});
    mixed.rows.push_back({.symbols = {Cherry}, .caption = Tr("blaze.or_two"), .value = Amount(1)});
    mixed.rows.push_back({.symbols = {Wild}, .caption = Tr("blaze.wild_note")});
    return {lines, mixed};
}

std::vector<AwardTable> Anywhere() {
    std::vector<AwardTable> tables;
    for (const auto& [first, last] : {std::pair(3, 5), std::pair(6, 9)}) {
        std::string heading;
        for (int count = first; count <= last; ++count) {
            heading += (heading.empty() ? "" : " / ") + (count == 9 ? std::string("9") : fmt::format("×{}", count));
        }
        AwardTable& table = tables.emplace_back(AwardTable{heading});
        for (int symbol : std::initializer_list<int>{8, Bar, Diamond, Bell, Watermelon, Plum, Orange, Cherry}) {
            std::string value;
            for (int count = first; count <= last; ++count) {
                value += (value.empty() ? "" : " / ") + Amount(AwardRate(symbol * 10 + count));
            }
            table.rows.push_back({.symbols = symbol == 8 ? Board{Red7, Blue7} : Board{symbol}, .value = value});
        }
    }
    tables.back().rows.push_back({.caption = Tr("classic.nine_different"), .value = Amount(AwardRate(九不同))});
    return tables;
}

std::vector<HelpPage> Help() {
    return {AwardsPage(Tr("slot.help.pays"), LinePays, Tr("blaze.lines_note")),
            AwardsPage(Tr("classic.anywhere"), Anywhere, Tr("blaze.anywhere_note")),
            FeaturesPage({{{Feature}, Tr("blaze.feature"), Tr("blaze.feature_note")},
                          {{BlazeWhirl}, Tr("blaze.free_game"), Tr("blaze.free_note")},
                          {{Wild}, Tr("blaze.fire_wheel"), Tr("blaze.fire_note")}}),
            LinesPage(ThreeByThree(), EightLines(), Tr("classic.lines_note"))};
}

// --- History: "kind;cells;lines;awards;five;six;seven" ---

HistoryLine AwardLine(int key) {
    if (key == 九不同) {
        return {.label = Tr("classic.nine_different")};
    }
    if (key == Any7xAll) {
        return {.icon = SymbolPicture(Red7), .label = Tr("blaze.all_sevens")};
    }
    if (key > Any7xAll - 9 && key < Any7xAll) {
        return {.icon = SymbolPicture(Red7), .label = fmt::format("7 × {}", key % 10)};
    }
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
        win += line.win.value_or(0);
    }
    return win;
}

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const double lineBet = ParseDouble(row.bet).value_or(0);
    HistoryStep first = ReadGrid(parts, 1, lineBet);
    const std::string kind = parts[0];
    if (kind == "1") {
        HistoryStep second = ReadGrid(parts, 4, lineBet);
        second.title = Tr("blaze.feature");
        first.total = HistoryTotal{.bet = lineBet * EightLines().size(), .win = WinOf(first)};
        second.total = HistoryTotal{.win = WinOf(first) + WinOf(second)};
        return {.steps = {first, second}};
    }
    if (kind != "2") {
        return {.steps = {first}};
    }
    const RecordText free = parts.Cut(5, '_');
    const bool freeRound = free[1] != "0";
    HistoryRound round{.note = fmt::format("({}-{})", free[0], free[1]), .free = freeRound};
    if (freeRound) {
        const std::vector<int> mode = parts.Cut(4, ',').Ints();
        const int fireMode = mode.empty() ? 0 : mode.front();
        if (ModeFactor(fireMode) > 1) {
            round.marks.push_back(fmt::format("×{}", ModeFactor(fireMode)));
        }
        for (std::size_t i = 1; i < mode.size() && fireMode >= kFeatureModeFirst && fireMode <= kTwoFeatures; ++i) {
            first.board.cells.at(mode[i]).overlay = "FeatureMark";
        }
        first.total = HistoryTotal{.win = WinOf(first)};
    }
    round.steps = {first};
    return round;
}

// --- Scene ---

AwardTable LineBoardTable() {
    AwardTable table{Tr("classic.lines")};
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
    for (int count = 8; count >= 3; --count) {
        table.rows.push_back(
            {.key = Any7CountKey(count), .symbols = {Red7, Blue7}, .caption = fmt::format("×{}", count)});
    }
    table.rows.push_back({.key = 九不同, .caption = Tr("classic.nine_different")});
    table.rows.push_back({.key = kNineAlikeRow, .caption = Tr("classic.nine_alike")});
    return table;
}

void BuildScene(Node& scene) {
    constexpr Vec2 kBoardSize{kBoardWidth, 452};
    constexpr float kBoardY = -26;
    constexpr float kWheelDiameter = 250;
    auto& game = AddGameManager<BlazeWhirl_QvGM>(scene);
    Node& stage = BuildClassicScene(scene, game);

    game.lineBoard = AwardBoard::AddTo(scene, "LinePays", {kBoardX, kBoardY}, kBoardSize, LineBoardTable());
    game.gridBoard = AwardBoard::AddTo(scene, "GridPays", {-kBoardX, kBoardY}, kBoardSize, GridBoardTable());
    game.boards = {game.lineBoard, game.gridBoard};
    Node& odds = Hidden(AddImage(game.lineBoard, "OddFree", "OddsRibbon", {0, 0}, {kBoardWidth + 20, 96}).GetNode());
    odds.Add<Animator>(Clip("Throb", 0.5).Looping().Pulse(0.06f));
    game.oddFree = odds;

    Node& wheels = Hidden(AddImage(scene, "WheelPanel", "BoardPanel", {-kBoardX, kBoardY}, kBoardSize).GetNode());
    game.wheelTitle = look::AddLabel(wheels, "WheelTitle", Tr("blaze.fire_wheel"), {0, 196}, {kBoardWidth - 24, 36},
                                     look::kTitle.Sized(23));
    game.wheelPanel = wheels;
    game.roundWheel = BlazeWheel::AddTo(wheels, "RoundWheel", RoundWheelTable(), {0, 36}, kWheelDiameter);
    game.fireWheel = BlazeWheel::AddTo(wheels, "FireWheel", FireWheelTable(), {0, 36}, kWheelDiameter);
    // By segment from the top, clockwise: the modes where the wheel's table lands, the rest filled in.
    const Phrase two("×2");
    const Phrase three("×3");
    game.fireWheel->SetLabels({Tr("blaze.wild"), two, Tr("blaze.features"), three, Tr("blaze.wild"),
                               Tr("blaze.one_feature"), two, Tr("blaze.wilds"), Tr("blaze.one_feature"), two, three,
                               Tr("blaze.wild")});
    const auto counter = [&](std::string_view name, const char* caption, float x) -> Text& {
        constexpr Vec2 kBox{140, 84};
        Node& box = AddImage(wheels, name, "ValueBox", {x, -170}, kBox).GetNode();
        look::AddLabel(box, "Caption", Tr(caption), {0, 22}, {kBox.x - 12, 26}, look::kValue.Sized(18));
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
    for (int each = 0; each < kCellCount; ++each) {
        const Vec2 at = game.reels->CellPosition(each);
        Node& flame = Hidden(AddImage(stage, fmt::format("Flame{}", each), "FeatureFlame", at, cell).GetNode());
        flame.Add<Animator>(Clip("Burn", 0.4).Looping().Pulse(0.08f));
        game.flames[each] = flame;
        Node& ray = Hidden(
            AddImage(stage, fmt::format("Ray{}", each), "WildRay", at + Vec2(0, cell.y), {cell.x * 0.7f, cell.y * 3})
                .GetNode());
        ray.Add<Animator>(Clip("Fall", 0.8).Slide({0, cell.y * 2}, {0, 0}).Fade(0.3f, 1));
        game.rays[each] = ray;
    }
    Node& pop = Hidden(AddNode(stage, "OddsPop"));
    AddImage(pop, "Back", "Burst", {}, {360, 360});
    game.oddsPopText = &look::AddLabel(pop, "Factor", Phrase("×2"), {}, {300, 160}, look::kTitle.Sized(120));
    pop.Add<Animator>(Clip("Pop", 0.5).Pop());
    game.oddsPop = pop;

    for (Node* overlay : {&*game.centreGlow, &*game.centreArt, &*game.burst, &*game.oddsPop}) {
        SetSorting(*overlay, SortingLayer::Default, kFeatureOrder);
    }
    for (int each = 0; each < kCellCount; ++each) {
        SetSorting(*game.flames[each], SortingLayer::Default, kFeatureOrder);
        SetSorting(*game.rays[each], SortingLayer::Default, kFeatureOrder);
    }
    GameHistory::AddTo(scene, {.read = ReadRecord});
}

}  // namespace
}  // namespace blaze_whirl

GameDescriptor DescribeBlazeWhirl() {
    using namespace blaze_whirl;
    return {.kinds = {GameKind::BlazeWhirl},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<BlazeWhirl_Song, BlazeWhirl_Sound>(),
            .help = Help()};
}

}  // namespace gh

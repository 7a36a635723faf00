#include "base/Numbers.h"
#include "core/store/SysPlayerController.h"
#include "games/history/SlotRecords.h"
#include "games/slots/Wingdancer/Manager.h"
#include "games/slots/classic/History.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/Utilities.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace wingdancer {
namespace {

using namespace classic;

void DecodeRound(const GameData& round) {
    decode::Credit(round);
    decode::LogStoredFreeGame();
    decode::FreeGame(round, {.multiplier = true});
    Round().JpGamePoint = round.gameInfo->JpGamePoint;
    Round().JPGameGrandShow = round.gameInfo->JpGrand;
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
}

// --- Tables ---

Board SymbolsOfAward(int award) {
    if (award / 10 == 花全盤) {
        return {藍花, 紅花, 橘花};
    }
    if (award / 10 == 昆蟲全盤) {
        return {蜘蛛, 蚱蜢, 蜜蜂, 瓢蟲};
    }
    return {award / 10};
}

AwardTable LinePayTable() {
    AwardTable table{Tr("classic.lines")};
    for (int symbol : {Wingdancer, 藍花, 紅花, 橘花, 蜘蛛, 玫瑰, 蚱蜢, 蜜蜂, 瓢蟲}) {
        table.rows.push_back({.key = AwardKey(symbol, 3), .symbols = Board(kSide, symbol)});
    }
    table.rows.push_back({.key = AwardKey(瓢蟲, 2), .symbols = Board(2, 瓢蟲)});
    table.rows.push_back({.key = AwardKey(瓢蟲, 1), .symbols = {瓢蟲}});
    table.rows.push_back({.key = 花全盤x3, .symbols = {藍花, 紅花, 橘花}, .caption = Tr("wingdancer.mixed")});
    return table;
}

AwardTable ItemTable() {
    AwardTable table{Tr("wingdancer.bonus")};
    for (int item = 0; item < kItemCount; ++item) {
        const int award = ItemAward(item);
        table.rows.push_back({.key = award, .symbols = SymbolsOfAward(award), .caption = "×9"});
    }
    return table;
}

std::vector<AwardTable> LinePays() {
    AwardTable table = LinePayTable();
    for (AwardRow& row : table.rows) {
        row.value = PayText(AwardRate(row.key));
    }
    return {table};
}

std::vector<AwardTable> BoardPays() {
    AwardTable boards{Tr("wingdancer.full_boards")};
    for (int symbol : {藍花, 紅花, Wingdancer, 橘花, 蜘蛛, 瓢蟲, 玫瑰, 蚱蜢, 蜜蜂}) {
        boards.rows.push_back({.symbols = {symbol}, .caption = "×9", .value = PayText(AwardRate(AwardKey(symbol, 9)))});
    }
    boards.rows.push_back({.symbols = SymbolsOfAward(花全盤xAll), .value = PayText(AwardRate(花全盤xAll))});
    boards.rows.push_back({.symbols = SymbolsOfAward(昆蟲全盤xAll), .value = PayText(AwardRate(昆蟲全盤xAll))});
    AwardTable count{Tr("wingdancer.count")};
    for (int dancers = 9; dancers >= 2; --dancers) {
        count.rows.push_back({.symbols = {Wingdancer},
                              .caption = fmt::format("×{}", dancers),
                              .value = PayText(AwardRate(Wingdancer全盤x0 + dancers))});
    }
    return {boards, count};
}

std::vector<HelpPage> Help() {
    return {AwardsPage(Tr("slot.help.pays"), LinePays, Tr("wingdancer.lines_note")),
            AwardsPage(Tr("classic.anywhere"), BoardPays, Tr("wingdancer.boards_note")),
            FeaturesPage({{{藍花, 紅花, Wingdancer}, Tr("wingdancer.bonus"), Tr("wingdancer.bonus_note")},
                          {{玫瑰, 蜜蜂}, Tr("wingdancer.jackpot"), Tr("wingdancer.jackpot_note")},
                          {{Wingdancer}, Tr("wingdancer.series"), Tr("wingdancer.series_note")}}),
            LinesPage(ThreeByThree(), EightLines(), Tr("classic.lines_note"))};
}

// --- History: "cells;line_key_n_win,;key_win,;item_win;share_win;series_win;total_played_multiplier" ---

HistoryLine BoardLine(int key) {
    if (key > Wingdancer全盤x0 && key <= Wingdancer全盤x0 + 9) {
        return {.icon = SymbolPicture(Wingdancer),
                .label = fmt::format("× {}", key - Wingdancer全盤x0),
                .odds = PayText(AwardRate(key))};
    }
    HistoryLine line{.label = Tr("classic.nine_alike"), .odds = PayText(AwardRate(key))};
    line.icon = SymbolPicture(SymbolsOfAward(key).front());
    // Nine flowers of mixed kinds and nine insects have pictures of their own, unlike nine of one symbol.
    if (key == 花全盤xAll || key == 昆蟲全盤xAll) {
        line.label = Tr(key == 花全盤xAll ? "wingdancer.all_flowers" : "wingdancer.all_insects");
        line.icon = key == 花全盤xAll ? "AllFlowers" : "AllInsects";
    }
    return line;
}

// The picture of the series of a multiplier, of its award and of its badge.
std::string SeriesMark(int multiplier) {
    return multiplier >= 3 && multiplier <= 5 ? fmt::format("Series{}Mark", multiplier) : std::string("SeriesMark");
}

// The keys that have a full board's picture: nine of a symbol but the Wingdancer, of insects or of flowers, and the
// Wingdancer count.
bool HasBoardPicture(int key) {
    return (key % 10 == 9 && key >= AwardKey(藍花, 9) && key <= 昆蟲全盤xAll) || key == 花全盤xAll ||
           (key > Wingdancer全盤x0 && key <= Wingdancer全盤x0 + 9);
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    enum Piece { kCells, kLines, kBoards, kItem, kJackpot, kSeriesWon, kSeries };
    const RecordText parts(row.result, ';');
    const double lineBet = ParseDouble(row.bet).value_or(0);
    // Rows of 112; the table allows a row for every piece of the lines and the boards, the one after a last "," too.
    HistoryStep spin{.lineHeight = kDetailLine,
                     .tableLength = ListedLength(parts, {kLines, kBoards}, kDetailLine),
                     .board = ReadCells(parts)};
    for (const RecordText& entry : parts.Entries(kLines)) {
        // A line that carries a full board's key shows that board's picture in place of the line's.
        const int key = entry.Int(1);
        HistoryLine& line = spin.lines.emplace_back(HasBoardPicture(key) ? BoardLine(key) : LineRow(entry.Int(0)));
        line.odds = PayText(AwardRate(key));
        line.bet = lineBet;
        line.win = entry.Number(3);
    }
    for (const RecordText& entry : parts.Entries(kBoards)) {
        HistoryLine& line = spin.lines.emplace_back(BoardLine(entry.Int(0)));
        line.win = entry.Number(1);
    }
    const auto extra = [&](Piece piece, Phrase label, std::string icon) {
        const RecordText fields = parts.Cut(piece, '_');
        if (fields.Has(1) && fields.Number(1) > 0) {
            spin.lines.push_back({.icon = std::move(icon), .label = std::move(label), .win = fields.Number(1)});
        }
    };
    extra(kJackpot, Tr("history.jackpot"), "JackpotMark");
    extra(kItem, Tr("wingdancer.bonus"), "BonusItem");
    HistoryRound round;
    const RecordText won = parts.Cut(kSeriesWon, '_');
    if (won.Has(0)) {
        const int multiplier = won.Int(0) - FreeGameX3 + 3;
        spin.lines.push_back({.icon = SeriesMark(multiplier),
                              .label = Tr("wingdancer.series_won", multiplier),
                              .odds = PayText(AwardRate(won.Int(0))),
                              .win = won.Has(1) ? won.Number(1) : 0});
        // The round that wins a series is remembered by the series' nine tiles, in place of its cells.
        spin.board =
            HistoryBoard::Of({0, 1, 2, 3, 4, 5, 6, 7, 8}, kSide, kSide, fmt::format("Series{}Tile", multiplier));
    }
    if (const RecordText series = parts.Cut(kSeries, '_'); series.Has(2)) {
        round.note = fmt::format("( {} - {} )", series.Int(0) + 1, series.Int(1) + 1);
        round.listNote = fmt::format("{}-{}", series.Int(0) + 1, series.Int(1) + 1);
        // The round keeps the plate of any other round: its numbers and its badge set it apart.
        // A round that wins the next series shows that award in place of the multiplier, whose badge the detail
        // alone shows.
        if (!won.Has(0)) {
            round.marks = {fmt::format("X {}", series[2])};
            spin.badge = SeriesMark(series.Int(2));
            round.marksInDetail = true;
        }
    }
    // The total row, under wins above 0, gives the bet as the list's row writes it, read back as a plain number.
    double win = 0;
    for (const HistoryLine& line : spin.lines) {
        win += line.win.value_or(0);
    }
    if (win > 0) {
        std::string shown = UserInterfaceInfo().HistoryConvertRatioForText(row.totalBet);
        std::erase(shown, ',');
        spin.total = HistoryTotal{.bet = ParseDouble(shown).value_or(0), .win = win, .plainBet = true};
    }
    round.steps = {spin};
    return round;
}

namespace {

// --- Scene ---

void BuildScene(Node& scene) {
    constexpr Vec2 kLineBoard{kBoardWidth, 452};
    constexpr float kBoardY = -26;
    auto& game = AddGameManager<Wingdancer_QvGM>(scene);
    BuildClassicScene(scene, game, kWindow, {}, ReelStyle::Columns,
                      [&game](int line) { return game.LineNumberShown(line); });
    game.reelBack = game.reels->GetNode().Parent()->Child("Back").Get<Image>();

    game.poolText = look::AddJackpotPill(scene, "JackpotPool", Tr("wingdancer.jackpot"), look::Tone::Purple,
                                         {-kBoardX, 168}, {300, 62});
    game.itemBoard = AwardBoard::AddTo(scene, "BonusItems", {-kBoardX, -66}, {kBoardWidth, 388}, ItemTable());
    for (int item = 0; item < kItemCount; ++item) {
        Node& row = *game.itemBoard->Value(ItemAward(item)).GetNode().Parent();
        Node& glow = Hidden(AddImage(row, "ItemGlow", "ItemGlow", {}, row.size + Vec2(10, 10)).GetNode());
        glow.Add<Animator>(
            Clip("Index", 1.2).Looping().Pulse(0.04f).Blink(1, 0.5f).Call(1.15, [&game] { game.itemSteps.Reach(1); }));
        game.itemGlows[item] = glow;
    }
    game.lineBoard = AwardBoard::AddTo(scene, "LinePays", {kBoardX, kBoardY}, kLineBoard, LinePayTable());
    game.boards = {game.itemBoard, game.lineBoard};

    Node& series = Hidden(AddImage(scene, "SeriesPanel", "BoardPanel", {kBoardX, kBoardY}, kLineBoard).GetNode());
    look::AddLabel(series, "SeriesTitle", Tr("wingdancer.series"), {0, 180}, {kBoardWidth - 24, 40},
                   look::kTitle.Sized(26));
    AddImage(series, "SeriesEmblem", "Symbol1", {0, 70}, {150, 150});
    game.seriesFactor =
        AddText(series, "SeriesFactor", "X3", {0, -50}, {kBoardWidth - 24, 90}, look::kGoldValue.Sized(80));
    look::AddLabel(series, "SpinsCaption", Tr("wingdancer.spins_left"), {0, -128}, {kBoardWidth - 24, 32},
                   look::kValue.Sized(22));
    game.seriesSpins =
        AddText(series, "SeriesSpins", "0", {0, -178}, {kBoardWidth - 24, 60}, look::kGoldValue.Sized(48));
    game.seriesPanel = series;
    // The entries change the background a third of the way in and end with the spins counted down by one.
    constexpr double kEntry = 1.5;
    constexpr double kExit = 1.5;
    Animator& seriesAnim = series.Add<Animator>().Add(Clip("Idle", 1));
    for (int entry = 0; entry < 3; ++entry) {
        seriesAnim.Add(Clip(std::to_string(entry), kEntry)
                           .During(0, 0.6)
                           .Zoom(0.3f, 1, Ease::OutBack)
                           .FadeIn()
                           .On("SeriesFactor")
                           .During(0.6, kEntry)
                           .Pulse(0.2f, 2)
                           .Call(0.5, [&game] { game.seriesSteps.Reach(1); })
                           .Call(kEntry - 0.05, [&game] { game.seriesSteps.Reach(2); }));
        seriesAnim.Then(std::to_string(entry), "Idle");
    }
    seriesAnim.Add(
        Clip("End", kExit).During(0, 0.4).Pulse(0.06f).During(0.6, kExit).Shrink().Call(kExit - 0.05, [&game] {
            game.seriesSteps.Reach(1);
        }));
    game.seriesAnim = seriesAnim;

    // The jackpot's show lasts 6 s of the score state, whose clock runs double.
    constexpr double kJackpotShow = 3;
    Node& jackpot = Hidden(AddImage(scene, "JackpotShow", "JackpotRays", {-kBoardX, 168}, {420, 420}).GetNode());
    jackpot.Get<Image>().additive = true;
    game.jackpotShow = jackpot.Add<Animator>(Clip("WinJP", kJackpotShow)
                                                 .Spin(0.5f)
                                                 .During(0, 0.4)
                                                 .FadeIn()
                                                 .During(kJackpotShow - 0.5, kJackpotShow)
                                                 .FadeOut()
                                                 .Call(kJackpotShow - 0.05, [&game] { game.jackpotSteps.Reach(1); }));
    // A held-back record gives up 120 of its row; the search stays busy through a closing.
    HistoryDescriptor records =
        classic::ClassicRecordPages(ReadRecord, {.closeResetsFilters = true, .heldBackShare = 120});
    records.plainTotalBet = true;
    records.busyThroughClosing = true;
    GameHistory::AddTo(scene, std::move(records));
}

}  // namespace
}  // namespace wingdancer

GameDescriptor DescribeWingdancer() {
    using namespace wingdancer;
    return {.kinds = {GameKind::Wingdancer},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<Wingdancer_Song, Wingdancer_Sound>(),
            .help = Help(),
            // Its lobby greets a reader of English or Simplified Chinese.
            .addToLobby = GiveGreetingInReadersLanguage};
}

}  // namespace gh

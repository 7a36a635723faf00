#include "games/history/GameHistory.h"
#include "games/history/SlotRecords.h"
#include "games/slots/IngotStack/Manager.h"
#include "games/slots/IngotStack/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/Utilities.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace ingot_stack {
namespace {

enum FeatureAction { kBonus = 1, kRespin = 2, kGoldBoard = 3 };

// The feature's own fields before the cells: the roulette's award, or the second board of a respin or a gold board.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    switch (info.FreeGameAction) {
        case kBonus:
            store.SlotSmallGameAction = true;
            store.SlotSmallGameLevel = info.JpGameType;
            store.SlotSmallGameCredit = info.JpGamePoint;
            break;
        case kRespin:
        case kGoldBoard:
            store.SubGameInfo = info.FreeGameAction == kRespin ? 1 : 2;
            store.SlotSmallGameAction = false;
            store.SlotInfo_Frist = decode::ToCells(info.WildMultiplier);
            store.SlotSmallGameCredit = info.JpGamePoint;
            break;
        default:
            store.SlotSmallGameAction = false;
            store.SlotSmallGameLevel = 0;
            store.LeftWild_X.clear();
            store.SubGameInfo = 0;
            store.SlotSmallGameCredit = 0;
    }
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

std::vector<HelpPage> Help() {
    PayTable lines;
    for (int symbol = Seven; symbol <= AnyBar; ++symbol) {
        for (const auto& [count, pay] : kPays.PaysOf(symbol)) lines.Set(symbol, count, pay);
    }
    return {
        PayTablePage(lines),
        FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("ingot.help.wild")},
                      {{_3Bar, _2Bar, _1Bar}, Tr("ingot.any_bar"), Tr("ingot.help.any_bar")},
                      {{IngotStack}, Tr("ingot.respin"), Tr("ingot.help.ingot", kIngotLineOdds, kAllIngotLinesOdds)},
                      {{}, Tr("ingot.roulette"), Tr("ingot.help.roulette")}}),
        LinesPage(GoldGrid(), GoldLines(), Tr("ingot.help.gold_board")), LinesPage(classic::ThreeByThree(), Lines())};
}

// --- History: "cells;marks;lines;bonus;respin cells;respin lines;ingot lines;gold cells;groups" ---

enum Part { kCells, kMarks, kLines, kBonusPart, kRespinCells, kRespinLines, kIngotAwards, kGoldCells, kGroupAwards };
enum LineField { kLine, kKey, kUnread, kWin, kWild };

std::vector<HistoryLine> LineRows(const RecordText& parts, int part, const HistoryRow& row) {
    std::vector<HistoryLine> rows;
    const PayTable pays = PaysInUse(Room().MagnificationForm);
    for (const RecordText& entry : parts.Entries(part)) {
        if (!entry.Has(kWin)) break;
        const int key = entry.Int(kKey);
        HistoryLine line = PayLineRow(classic::ThreeByThree(), Lines(), entry.Int(kLine),
                                      FormatNumber(pays.Pay(key / 10, key % 10)), row, entry.Number(kWin));
        if (entry.Int(kWild) == 1) line.badges.push_back(fmt::format("Symbol{}", static_cast<int>(Wild)));
        rows.push_back(std::move(line));
    }
    return rows;
}

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const Board cells = parts.Cut(kCells, ',').Ints();
    if (std::ssize(cells) != kCellCount) throw std::invalid_argument("not a board of nine cells");
    HistoryStep spin = BoardStep(parts, kCells, classic::ThreeByThree());
    const RecordText marks = parts.Cut(kMarks, ',');
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (marks.Int(cell) == Scatter) spin.board.cells.at(cell).overlay = "ScatterMark";
    }
    spin.lines = LineRows(parts, kLines, row);
    if (const RecordText bonus = parts.Cut(kBonusPart, '_'); bonus.Has(1)) {
        spin.lines.push_back({.icon = "RouletteIcon",
                              .label = Tr("ingot.roulette"),
                              .odds = FormatNumber(bonus.Number(0)),
                              .win = bonus.Number(1)});
    }
    HistoryRound round{.steps = {spin}};
    if (parts.Has(kRespinCells)) {
        HistoryStep respin = BoardStep(parts, kRespinCells, classic::ThreeByThree());
        respin.title = Tr("ingot.respin");
        respin.lines = LineRows(parts, kRespinLines, row);
        for (const RecordText& award : parts.Entries(kIngotAwards)) {
            if (!award.Has(1)) break;
            respin.lines.push_back({.icon = fmt::format("Symbol{}", static_cast<int>(IngotStack)),
                                    .label = Tr("ingot.ingot_lines_count", IngotLinesOfAward(award.Int(0))),
                                    .win = award.Number(1)});
        }
        round.steps.push_back(std::move(respin));
    }
    if (parts.Has(kGoldCells)) {
        HistoryStep gold = BoardStep(parts, kGoldCells, GoldGrid());
        gold.title = Tr("ingot.gold_board");
        for (const RecordText& award : parts.Entries(kGroupAwards, ':', '_')) {
            if (!award.Has(2)) break;
            gold.lines.push_back({.icon = fmt::format("Symbol{}", static_cast<int>(IngotStack)),
                                  .label = Tr("ingot.frame", award.Int(0)),
                                  .win = award.Number(2)});
        }
        round.steps.push_back(std::move(gold));
    }
    return round;
}

void BuildScene(Node& scene) {
    auto& game = AddGameManager<IngotStack_QvGM>(scene);
    game.BuildScene(scene);
    GameHistory::AddTo(scene, {.read = ReadRecord});
}

}  // namespace
}  // namespace ingot_stack

GameDescriptor DescribeIngotStack() {
    using namespace ingot_stack;
    return {.kinds = {GameKind::IngotStack},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<IngotStack_Song, IngotStack_Sound>(),
            .help = Help(),
            .addToLobby = GiveGreetingInReadersLanguage};
}

}  // namespace gh

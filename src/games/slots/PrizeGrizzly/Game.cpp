#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/PrizeGrizzly/Manager.h"
#include "games/slots/PrizeGrizzly/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace prize_grizzly {
namespace {

void DecodeRound(const GameData& round) {
    decode::Credit(round);
    decode::FreeGame(round, {.multiplier = true, .betCheck = true});
    Round().Bonus = round.gameInfo->JpGamePoint;
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

// The record is "cells;lines;scatters;free spins;mini game". A line is "number_key_pay_win", a scatter win
// "key_pay_win".
HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryRound round{.steps = {BoardStep(parts, 0, kGrid)}};
    NoteFreeSpin(round, parts.Cut(3, '_'));
    const std::string tripled = round.free ? "\nFree × 3" : "";

    std::vector<HistoryLine>& rows = round.steps.front().lines;
    for (const RecordText& line : parts.Entries(1)) {
        rows.push_back(PayLineRow(kGrid, kLines, line.Int(0), line[2] + tripled, row, line.Number(3)));
    }
    for (const RecordText& win : parts.Entries(2)) {
        const int reels = win.Int(0) - kScatterKeyBase;
        rows.push_back(
            SymbolCountRow(Scatter, reels, FormatNumber(kPays.Pay(Scatter, reels)) + tripled, win.Number(2)));
    }
    if (parts.Number(4) > 0) {
        rows.push_back({.icon = "Pot",
                        .label = Tr("history.bonus"),
                        .odds = round.free ? "Free × 3" : "-",
                        .win = parts.Number(4)});
    }
    return round;
}

// The celebration writes the win whole: the bar has already counted it up.
constexpr CelebrationLook kCelebration{.countsUp = false};

void BuildScene(Node& scene) {
    auto& game = AddGameManager<PrizeGrizzly_QvGM>(scene);
    BuildSlotScene(scene, game,
                   {.reels = {.grid = kGrid, .plainSymbols = Nine}, .lines = kLines, .celebration = kCelebration});
    AddLineMarks(*game.reels, kLines);
    game.lineNumber = game.reels->GetNode().FindChild("LineMarks");
    game.miniGame_Controller = PrizeGrizzly_MiniGame::AddTo(scene);
    GameHistory::AddTo(scene, {.read = ReadRecord});
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("slot.help.line_and_scatter_pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("pz.wild", kFreeSpins, kFreeMultiplier)},
                          {{Scatter}, Tr("slot.scatter"), Tr("pz.scatter")}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace prize_grizzly

GameDescriptor DescribePrizeGrizzly() {
    using namespace prize_grizzly;
    return {.kinds = {GameKind::PrizeGrizzly},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<PrizeGrizzly_Song, PrizeGrizzly_Sound>(),
            .help = Help()};
}

}  // namespace gh

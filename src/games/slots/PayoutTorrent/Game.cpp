#include "games/history/SlotRecords.h"
#include "games/slots/PayoutTorrent/Manager.h"
#include "games/slots/PayoutTorrent/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace payout_torrent {
namespace {

void DecodeRound(const GameData& round) {
    decode::Credit(round);
    decode::LogFreeGame(round);
    Round().LeftWild_X = round.gameInfo->LeftWild_X;
    Round().FreeType = round.gameInfo->FreeGameType;
    Round().Bonus = round.gameInfo->Bonus;
    decode::FreeGame(round, decode::kFull.WithBetCheck().WithIndepMode());
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

// A board at `piece` of the record and its wins after it, each "line_key_multiplier_pay_win".
HistoryStep ReadStep(const RecordText& parts, int piece, const HistoryRow& row, bool doubledWilds) {
    Board board = parts.Cut(piece, ',').Ints();
    std::ranges::replace(board, Wild, doubledWilds ? Wildx2 : Wild);
    HistoryStep step{.board = HistoryBoard::Of(board, kGrid.Reels(), kGrid.MaxRows())};
    for (const RecordText& win : parts.Entries(piece + 1)) {
        const int line = win.Int(0);
        const std::string odds = win[3] + (win.Number(2) > 1 ? " × " + win[2] : "");
        step.lines.push_back(line > kBurstLineBase ? SymbolCountRow(PTA, line - kBurstLineBase, odds, win.Number(4))
                                                   : PayLineRow(kGrid, kLines, line, odds, row, win.Number(4)));
    }
    return step;
}

// The record is "cells;wins;respin cells;respin wins;mode_buffs_total_played".
HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const RecordText free = parts.Cut(4, '_');
    HistoryRound round;
    NoteFreeSpin(round, free, 2);
    const bool doubledWilds = round.free && Buffs::Of(free.Int(1)).x2;
    round.steps.push_back(ReadStep(parts, 0, row, doubledWilds));
    if (parts.Has(2)) {
        round.steps.push_back(ReadStep(parts, 2, row, doubledWilds));
        round.steps.back().title = Tr("history.respin");
    }
    if (free[0] == "2") {
        MarkBought(round, row.totalBet);
    }
    return round;
}

void AddPots(Node& scene, PayoutTorrent_QvGM& game) {
    using enum look::Tone;
    std::vector<JackpotSpot> pots;
    int bombs = kBurstCount;
    for (const look::Tone tone : {Teal, Green, Blue, Purple, Red}) {
        ++bombs;
        pots.push_back(
            {fmt::format("Pot{}", bombs), Tr("pta.pot", bombs), tone, [&game, bombs] { return game.Pot(bombs); }});
    }
    AddJackpotBar(scene, {0, 478}, Axis::Horizontal, pots, {140, 56});
}

void BuildScene(Node& scene) {
    auto& game = AddGameManager<PayoutTorrent_QvGM>(scene);
    BuildSlotScene(
        scene, game,
        {.reels = {.grid = kGrid, .size = {700, 430}, .plainSymbols = R777}, .lines = kLines, .offset = {0, -60}});
    AddPots(scene, game);
    game.crl_SmallGgame = PayoutTorrent_SmallGgameControl::AddTo(scene, *game.reels);
    game.freeGame_Controller = AddNode(scene, "FreeGameMessages").Add<PayoutTorrent_FreeGame>(game);
    game.indepGameManager = AddBuyPanel(scene, game, {0, 184}, std::nullopt);
    game.indepGameManager->formatPrice = false;
    GameHistory::AddTo(scene, {.read = ReadRecord});
}

std::vector<HelpPage> Help() {
    return {
        PayTablePage(kPays),
        FeaturesPage(
            {{{Wild}, Tr("slot.wild"), Tr("pta.help.wild")},
             {{PTA}, Tr("pta.torrent"), Tr("pta.help.burst")},
             {{Scatter}, Tr("slot.scatter"), Tr("pta.help.scatter", FreeSpinsFor(3), FreeSpinsFor(4), FreeSpinsFor(5))},
             {{Wildx2}, Tr("pta.roulette"), Tr("pta.help.buffs")}}),
        LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace payout_torrent

GameDescriptor DescribePayoutTorrent() {
    using namespace payout_torrent;
    return {.kinds = {GameKind::PayoutTorrent},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<PayoutTorrent_Song, PayoutTorrent_Sound>(),
            .help = Help()};
}

}  // namespace gh

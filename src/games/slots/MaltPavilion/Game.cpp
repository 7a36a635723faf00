#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/MaltPavilion/Manager.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace malt_pavilion {
namespace {

// The free game's fields come only with a broadcast that is one of its rounds; the mugs go to the boards while the
// game itself says a free game is on.
void DecodeRound(const GameData& round) {
    decode::Credit(round);
    MaltStore& malt = Malt();
    malt.freeGameInfo = {};
    Round().FreeGameRoundTotal = 0;
    Round().FreeGameRound = 0;
    const GameInfo& info = *round.gameInfo;
    (Round().FreeGameAction ? malt.free : malt.base).Set(MugsFrom(info.LeftWild_X));
    malt.ProstReset = info.OpenPrizeType;
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    if (info.FreeGameAction == 1) {
        malt.freeGameInfo = {.GroupUnlock = UnlockedBoards(info.LeftRollActor),
                             .TotalRound = info.FreeGameTotalRound,
                             .Round = info.FreeGameRound,
                             .BarrelGoldCnt = info.RightRollActor};
        Round().FreeGameRound = info.FreeGameRound;
        Round().FreeGameRoundTotal = malt.freeGameInfo.TotalRound;
    }
    if (Round().FreeGameAction) malt.freeGameInfo.GroupUnlock = UnlockedBoards(info.LeftRollActor);
    decode::Cells(round);
}

std::string OddsText(double odds) {
    return FormatNumber(odds, "#,##0");
}

PayTable LinePays() {
    const PayTable pays = PaysOf(Room().MagnificationForm);
    PayTable table;
    for (int symbol = Ham; symbol <= Wild; ++symbol) {
        for (int count = 3; count <= kReels; ++count) {
            if (const double odds = pays.Pay(symbol, count); odds > 0) table.Set(symbol, count, odds);
        }
    }
    return table;
}

std::vector<HelpPage> Help() {
    return {PayTablePage(LinePays, Tr("malt.line_pays")),
            FeaturesPage({{{Wild, WildProst}, Tr("slot.wild"), Tr("malt.wild")},
                          {{BeerCup_1, BeerCup_2, BeerCup_3}, Tr("malt.mugs_name"), Tr("malt.mugs")},
                          {{Scatter}, Tr("slot.scatter"), Tr("malt.scatter")},
                          {{GoldenScatter}, Tr("malt.golden_name"), Tr("malt.golden")}}),
            LinesPage(kGrid, kLines)};
}

// --- History: "cells;lines;scatters;free game". In a free round the boards are joined by "#", and so are their
// lines; a line is "line_symbol_odds_win", the free game "played_total_boards". ---

enum RecordPart { kBoardCells, kLineWins, kScatterWin, kFreeGame };

HistoryBoard BoardOf(const RecordText& cells) {
    return HistoryBoard::Of(cells.Ints(), kReels, 3);
}

void AddLines(HistoryStep& step, const RecordText& entries, const HistoryRow& row) {
    for (const RecordText& entry : entries.Entries(0)) {
        step.lines.push_back(PayLineRow(kGrid, kLines, entry.Int(0), OddsText(entry.Number(2)), row, entry.Number(3)));
    }
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const RecordText free = parts.Cut(kFreeGame, '_');
    HistoryRound round;
    if (!free.Has(0)) {
        HistoryStep step{.board = BoardOf(parts.Cut(kBoardCells, ','))};
        AddLines(step, RecordText(parts[kLineWins], ';'), row);
        round.steps.push_back(std::move(step));
        return round;
    }
    const RecordText boards = parts.Cut(kBoardCells, '#');
    const RecordText lines = parts.Cut(kLineWins, '#');
    for (int board = 0; board < std::min(boards.Count(), kBoards); ++board) {
        HistoryStep step{.title = Tr("malt.board", board + 1), .board = BoardOf(boards.Cut(board, ','))};
        AddLines(step, RecordText(lines[board], ';'), row);
        round.steps.push_back(std::move(step));
    }
    round.note = fmt::format("({}-{})", free[0], free[1]);
    round.free = true;
    return round;
}

}  // namespace malt_pavilion

GameDescriptor DescribeMaltPavilion() {
    using namespace malt_pavilion;
    return {.kinds = {GameKind::MaltPavilion},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<MaltPavilion_Song, MaltPavilion_Sound>(),
            .help = Help()};
}

}  // namespace gh

#include "games/slots/PrairieBison/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/PrairieBison/Rules.h"

namespace gh::prairie_bison {
namespace {

enum Part { kCells = 0, kWins = 1, kRespin = 2, kJackpot = 3, kFree = 4 };
enum LineField { kNumber = 0, kKey = 1, kOdds = 2, kWin = 3, kTimes = 4 };
enum RespinField { kWidth = 0, kArt = 2, kRespins = 3 };

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const RecordText free = parts.Cut(kFree, '_');
    const RecordText respin = parts.Cut(kRespin, '_');
    const bool bigWild = respin.Has(kWidth) && respin[kWidth] != "1";
    const bool respins = respin.Has(kRespins) && respin[kRespins] != "0";
    // The buffalo of the respin part decides the line rows' big-wild mark, where the part is there.
    const int art = respin.Int(kArt);

    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    for (const RecordText& entry : parts.Entries(kWins)) {
        if (!entry.Has(kNumber) || !entry.Has(kKey) || !entry.Has(kOdds) || !entry.Has(kWin)) {
            break;
        }
        const int line = std::clamp(entry.Int(kNumber), 1, static_cast<int>(std::ssize(kLines)));
        HistoryLine paid = PayLineRow(kGrid, kLines, line, entry[kOdds], row, entry.Number(kWin));
        const int times = entry.Int(kTimes);
        bool marked = times >= 2;
        if (times >= 2) {
            paid.label = fmt::format("X{}", times);
        }
        if (art == Buffalo_B || art == Buffalo_A) {
            marked = art == Buffalo_B;
        }
        if (marked) {
            paid.badges.push_back(fmt::format("Symbol{}", static_cast<int>(Buffalo_B)));
        }
        spin.lines.push_back(std::move(paid));
    }
    const RecordText jackpot = parts.Cut(kJackpot, ',');
    if (jackpot.Has(0)) {
        spin.lines.push_back({.label = Tr("pb.grand"), .win = jackpot.Number(0)});
    }

    const bool freeSpin = free.Has(1) && free[1] != "0";
    // The total of a free spin or of a round with a respin has no bet of its own.
    double won = 0;
    for (const HistoryLine& line : spin.lines) {
        won += line.win.value_or(0);
    }
    if (won > 0) {
        spin.total = HistoryTotal{.bet = freeSpin || respins ? 0 : row.totalBet, .win = won};
    }

    HistoryRound round{.steps = {spin}, .free = freeSpin};
    NoteFreeSpin(round, free);
    // The list writes the free game's counts without the brackets of the detail.
    if (free.Has(0)) {
        round.listNote = fmt::format("{}-{}", free[0], free[1]);
    }
    if (bigWild && respin[kRespins] != "0") {
        round.marks.push_back(Tr("pb.history.respin"));
    }
    return round;
}

}  // namespace gh::prairie_bison

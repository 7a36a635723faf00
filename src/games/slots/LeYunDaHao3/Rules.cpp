/*
 * Turns a finished board into money. AwardCal is the entry point: it copies the caller's scatter
 * record, adds up the ways on a base spin, and lets ScatterCal update the copy, whose rates then
 * pay a free spin. That record is the only state carried between spins, so the caller must hand
 * the returned scatters back in with the next free spin. Pays come from one map keyed by WaysKey
 * and ScatterKey, and a key it lacks pays 0.
 */
#include "games/slots/LeYunDaHao3/Rules.h"

#include <algorithm>

namespace gh::le_yun {
namespace {

// Indexed by the offset from Red_Scatter8 or EightTrigramsMirror8, so the order here must match
// both runs of the enum.
constexpr std::array kPrinted{8, 18, 38, 68, 88, 888};

Pays MakeMagnification() {
    // Key 0 is what WaysKey gives for fewer than three reels, so a short run finds a pay of 0.
    Pays pays{{0, 0}};
    const auto row = [&pays](int symbol, double x3, double x4, double x5) {
        pays[WaysKey(symbol, 3)] = x3;
        pays[WaysKey(symbol, 4)] = x4;
        pays[WaysKey(symbol, 5)] = x5;
    };
    row(Ace, 5, 8, 10);
    row(Queen, 5, 8, 10);
    row(King, 5, 8, 10);
    row(Lion, 50, 100, 500);
    row(Jade, 15, 50, 200);
    row(Ingot, 15, 25, 150);
    row(Firecrackers, 10, 20, 100);
    row(LuckyBag, 10, 15, 50);
    // Coin keys run 90-95 for the reds and 99-104 for the mirrors, clear of the highest ways key,
    // 85 for five LuckyBag.
    for (int i = 0; i < std::ssize(kPrinted); ++i) {
        pays[ScatterKey(Red_Scatter8 + i)] = kPrinted[i];
        pays[ScatterKey(EightTrigramsMirror8 + i)] = kPrinted[i];
    }
    return pays;
}

double PayOf(const Pays& pays, int key) {
    const auto found = pays.find(key);
    return found == pays.end() ? 0 : found->second;
}

bool IsCollector(int symbol) {
    return symbol == Green_Scatter || symbol == Gold_Scatter;
}

// The cells of the board in the order a spin looks at them: a free board reel by reel from its top row.
Cells WalkOrder(bool freeGame) {
    Cells order;
    if (freeGame) {
        order.assign(stepReelDict.begin(), stepReelDict.end());
    } else {
        for (int cell = 0; cell < kBaseCells; ++cell) order.push_back(cell);
    }
    return order;
}

// Adds to what the cell already holds, so a green holding 26 from an 8 and an 18 holds 52 after
// collecting them again.
void Collect(ScatterRecord& record, int cell) {
    record.ScatterValue.at(cell) += Collected(record, cell);
}

}  // namespace

const Grid kGrid(5, 3);
const Grid kFreeGrid(5, 4);
// Each group of four is one reel, top row first: reel 2, row 1 is index 9, which gives cell 6.
const std::array<int, kFreeCells> stepReelDict{15, 0, 1, 2, 16, 3, 4, 5, 17, 6, 7, 8, 18, 9, 10, 11, 19, 12, 13, 14};
const Pays Magnification = MakeMagnification();

int PrintedValue(int symbol) {
    if (IsRed(symbol)) return kPrinted.at(symbol - Red_Scatter8);
    if (IsMirror(symbol)) return kPrinted.at(symbol - EightTrigramsMirror8);
    return 0;
}

// The tables are swapped whole, not merged: a key missing from a server table of 81 entries pays
// 0, even if Magnification has it.
Pays PaysInUse(const std::map<int, int>& server) {
    return server.size() < kServerTableFrom ? Magnification : Pays(server.begin(), server.end());
}

void ScatterRecord::ResetNewScatterInfo() {
    rate_Scatter = 0;
    pos_newScatter.clear();
    pos_newGreenScatter.clear();
    pos_newGoldScatter.clear();
    pos_BonusScatter.clear();
    odds_BonusScatter.clear();
    pos_SpinAgain.clear();
}

std::vector<WaysWin> WaysWins(const Board& board, const Pays& pays, double betUnit) {
    std::vector<WaysWin> wins;
    for (int symbol = Ace; symbol <= LuckyBag; ++symbol) {
        WaysWin win{.symbol = symbol, .ways = 1};
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            Cells own, wilds;
            for (const int cell : kGrid.CellsOf(reel)) {
                if (board.at(cell) == symbol) {
                    own.push_back(cell);
                } else if (reel > 0 && board.at(cell) == Wild) {
                    wilds.push_back(cell);
                }
            }
            // Leaves before the product is touched, so ways keeps the count of the reels reached.
            // Two Aces, then an Ace and a wild, then one Ace, then nothing: 2 x 2 x 1 = 4 ways on
            // 3 reels, key 13.
            if (own.empty() && wilds.empty()) break;
            ++win.reels;
            win.ways *= static_cast<int>(own.size() + wilds.size());
            win.cells.insert(win.cells.end(), own.begin(), own.end());
            win.cells.insert(win.cells.end(), wilds.begin(), wilds.end());
        }
        win.odds = PayOf(pays, WaysKey(symbol, win.reels));
        if (win.odds < 1) continue;
        win.win = win.odds * betUnit * win.ways;
        wins.push_back(std::move(win));
    }
    return wins;
}

int Collected(const ScatterRecord& record, int cell) {
    const bool gold = record.ScatterName.at(cell) == Gold_Scatter;
    int sum = 0;
    for (int other = 0; other < kFreeCells; ++other) {
        const int name = record.ScatterName.at(other);
        if (other == cell || name == 0) continue;
        if (gold || IsRed(name) || IsMirror(name)) sum += record.ScatterValue.at(other);
    }
    return sum;
}

void ScatterCal(ScatterRecord& record, const Board& board, bool freeGame, const Pays& pays, double betUnit,
                const CoinBonus& bonus) {
    if (freeGame) {
        record.ResetNewScatterInfo();
    } else {
        record = {};
    }
    for (const int cell : WalkOrder(freeGame)) {
        const int symbol = board.at(cell);
        // Skips the ways symbols and wilds, and coins already recorded, which would otherwise be
        // counted and paid again.
        if (symbol < Red_Scatter8 || record.ScatterName.at(cell) != 0) continue;
        if (symbol == SpinAgain) {
            // Not entered in ScatterName, so it counts towards no total and leaves the cell open
            // to a later coin.
            record.pos_SpinAgain.push_back(cell);
            continue;
        }
        ++record.count_Scatter;
        record.pos_Scatter.push_back(cell);
        record.pos_newScatter.push_back(cell);
        record.ScatterName.at(cell) = symbol;
        if (IsRed(symbol)) {
            ++record.count_RedScatter;
        } else if (IsMirror(symbol)) {
            record.EightTrigramsPos = cell;
        } else {
            (symbol == Green_Scatter ? record.pos_newGreenScatter : record.pos_newGoldScatter).push_back(cell);
        }
        if (!IsCollector(symbol)) record.ScatterValue.at(cell) = static_cast<int>(PayOf(pays, ScatterKey(symbol)));
    }
    // Once set it stays set through the free game, as the running count is carried too.
    record.isWin = record.isWin || record.count_Scatter >= kScattersToStart;
    if (!record.isWin) return;

    // Greens first, so that the golds take in what they collected.
    for (const int cell : record.pos_newGreenScatter) Collect(record, cell);
    // Order matters among golds as well: with a red 8 and a green holding 8, the first gold takes
    // 16 and the second 32.
    for (const int cell : record.pos_newGoldScatter) Collect(record, cell);
    record.pos_BonusScatter = bonus.cells;
    record.odds_BonusScatter = bonus.odds;
    for (const int cell : bonus.cells) {
        if (IsCollector(record.ScatterName.at(cell))) Collect(record, cell);
    }

    // Must follow all collecting, since it pays the values the new cells end up with.
    for (const int cell : record.pos_newScatter) {
        const double money = betUnit * record.ScatterValue.at(cell);
        if (!freeGame) record.rate_Scatter_first += money;
        record.rate_Scatter += money;
    }
    for (std::size_t i = 0; i < bonus.cells.size(); ++i) {
        // A new cell's second collection is already in its value paid above; only coins from
        // earlier spins are paid by the bonus odds.
        if (std::ranges::count(record.pos_newScatter, bonus.cells[i]) == 0) {
            record.rate_Scatter += betUnit * bonus.odds.at(i);
        }
    }
    record.JPScore = bonus.jackpot;
    if (bonus.jackpot > 0) record.rate_Scatter += bonus.jackpot;
}

Award AwardCal(const Board& board, double betUnit, const Pays& pays, bool freeGame, int freeRound,
               const ScatterRecord& record, const CoinBonus& bonus) {
    Award award{.scatters = record};
    // A free spin pays its coins alone: the ways on its board win nothing.
    if (!freeGame) {
        award.ways = WaysWins(board, pays, betUnit);
        for (const WaysWin& win : award.ways) award.total += win.win;
    }
    ScatterCal(award.scatters, board, freeGame, pays, betUnit, bonus);
    if (freeGame) {
        award.total += award.scatters.rate_Scatter + (freeRound == 1 ? award.scatters.rate_Scatter_first : 0);
    }
    return award;
}

}  // namespace gh::le_yun

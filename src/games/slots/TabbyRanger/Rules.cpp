/*
 * Judges a board against the pay table and reads the spin game out of flat lists of numbers.
 * Evaluate takes the line wins from LineWinsOf, which walks a line and lets AwardKey decide
 * whether its run has an award, then adds the scatters. AwardPays and PaysFrom turn a pay table
 * into keyed awards and back with that same numbering. For the spin game, StartingLevels gives the
 * held cells that RaiseLevels changes round by round, so rounds must be applied in order;
 * SpinLists answers from its lists alone.
 */
#include "games/slots/TabbyRanger/Rules.h"

#include "slot/kit/rules/LineSets.h"

namespace gh::tabby_ranger {
namespace {

constexpr int kFirstCount = 3;
constexpr int kLastCount = 5;
constexpr std::size_t kRoomAwards = 30;

// An index outside the list gives T's zero value, so short or empty lists can be read without a
// size check first.
template <class T>
T EntryOf(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : T{};
}

// The symbol is the first that isn't a wild; any other symbol, or an empty cell, ends the run.
Win WalkTabbyLine(const Board& board, const PayLine& line) {
    // Wild here means that no other symbol has been met yet. A run of wilds alone keeps it, and
    // AwardKey gives that 0.
    Win run{.symbol = Wild};
    for (const int cell : line) {
        const int symbol = board.at(cell);
        if (symbol == Wild) {
            ++run.wilds;
        } else if (symbol != none && run.symbol == Wild) {
            run.symbol = symbol;
        }
        if (symbol != run.symbol && symbol != Wild) {
            break;
        }
        ++run.count;
        run.cells.push_back(cell);
    }
    return run;
}

Scatters Find(const Board& board, bool (*is)(int), int winsFrom) {
    Scatters found;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        for (const int cell : kGrid.CellsOf(reel)) {
            if (is(board.at(cell))) {
                found.cells.push_back(cell);
            }
        }
        // A running total, pushed even for a reel without a hit: finds in cells 1, 3, 7 and 13
        // give 1, 2, 3, 3, 4.
        found.upToReel.push_back(found.Count());
    }
    found.isWin = found.Count() >= winsFrom;
    return found;
}

}  // namespace

const Grid kGrid(5, 3);

const LineTable kLines = TwentyFiveLinesDipsFirst5x3();

const PayTable kPays{
    {TabbyRanger, 3, {500, 1500, 5000}},
    {Cat, 3, {300, 900, 3000}},
    {Rabbit, 3, {120, 360, 1200}},
    {Mouse, 3, {80, 240, 800}},
    {Hat, 3, {60, 180, 600}},
    {Gloves, 3, {40, 120, 400}},
    {A, 3, {20, 60, 200}},
    {K, 3, {16, 48, 160}},
    {Q, 3, {12, 36, 120}},
    {J, 3, {8, 24, 80}},
};

int AwardKey(int symbol, int count) {
    if (symbol < TabbyRanger || symbol > J || count < kFirstCount || count > kLastCount) {
        return 0;
    }
    // The keys run from 1 (TabbyRanger x3) to 30 (J x5: 9 x 3 + 3) without a gap, which the
    // reverse in PaysFrom relies on.
    return (symbol - 1) * 3 + (count - 2);
}

ServerPays AwardPays(const PayTable& pays) {
    ServerPays keyed;
    for (const int symbol : pays.Symbols()) {
        for (const auto& [count, pay] : pays.PaysOf(symbol)) {
            keyed[AwardKey(symbol, count)] = static_cast<int>(pay);
        }
    }
    return keyed;
}

PayTable PaysFrom(const ServerPays& room) {
    if (room.size() < kRoomAwards) {
        return kPays;
    }
    return PayTable::FromServer(room, [](int key) -> std::optional<PayTable::SymbolCount> {
        // Key 0 has to be refused: the division below would make it symbol 1 with a count of 2.
        if (key < 1 || key > AwardKey(J, kLastCount)) {
            return std::nullopt;
        }
        // Undoes AwardKey: key 24 gives 23 / 3 + 1 = 8, which is K, and 23 % 3 + 3 = 5.
        return PayTable::SymbolCount{(key - 1) / 3 + 1, (key - 1) % 3 + kFirstCount};
    });
}

std::vector<Win> LineWinsOf(const Board& board, const Stake& stake, const PayTable& pays) {
    return JudgeLines(kLines, stake.lines, [&](const PayLine& line) {
        Win run = WalkTabbyLine(board, line);
        if (AwardKey(run.symbol, run.count) == 0) {
            return Win{};
        }
        run.pay = pays.Pay(run.symbol, run.count);
        run.amount = run.pay > 0 ? stake.LineBet() * run.pay : 0;
        return run;
    });
}

Scatters FindScatters(const Board& board) {
    return Find(board, [](int symbol) { return symbol == Scatter; }, kFreeGameScatters);
}

Scatters FindBoots(const Board& board) {
    return Find(board, IsBoots, kSpinGameBoots);
}

Outcome Evaluate(const Board& board, const Stake& stake, const PayTable& pays, double lineFactor) {
    std::vector<Win> wins = LineWinsOf(board, stake, pays);
    for (Win& win : wins) {
        // Only the amount is scaled; `pay` keeps the table's odds.
        win.amount *= lineFactor;
    }
    return {.wins = std::move(wins), .scatters = FindScatters(board)};
}

int SpinLists::Level(int round, int cell) const {
    // `cell` must stay within 0 to 14, as only the combined index is checked: cell 15 of round 0
    // would read cell 0 of round 1.
    return EntryOf(levels, round * kCells + cell);
}

int SpinLists::Value(int cell) const {
    return EntryOf(values, cell);
}

double SpinLists::Amount(int cell) const {
    return EntryOf(amounts, cell);
}

std::vector<int> SpinLists::Round(int round) const {
    std::vector<int> cells(kCells);
    for (int cell = 0; cell < kCells; ++cell) {
        cells[cell] = Level(round, cell);
    }
    return cells;
}

double SpinLists::Win() const {
    double win = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        win += IsBoots(Level(kSpinRounds - 1, cell)) ? Amount(cell) : 0;
    }
    return win;
}

int SpinLists::FinalCount(int level) const {
    const std::vector<int> last = Round(kSpinRounds - 1);
    // LevelOf is 0 for whatever isn't boots, so level 0 counts the cells left without them.
    return static_cast<int>(std::ranges::count_if(last, [level](int symbol) { return LevelOf(symbol) == level; }));
}

LevelUps RaiseLevels(std::vector<int>& held, const std::vector<int>& round) {
    LevelUps ups;
    // A round's cell equals one `to` at most, so no cell can rise twice in one call. An empty cell
    // in the round matches no pass and leaves the held boots alone.
    const auto pass = [&](int from, int to, Cells& cells) {
        for (int cell = 0; cell < kCells; ++cell) {
            if (EntryOf(round, cell) == to && EntryOf(held, cell) == from) {
                held.at(cell) = to;
                cells.push_back(cell);
            }
        }
    };
    // Missing cells are added as none; without this, `at` would throw on a list that starts empty.
    held.resize(kCells);
    pass(none, Boots_spin, ups.locked);
    pass(Boots_spin, Boots_spinL2, ups.toLevel2);
    pass(Boots_spinL2, Boots_spinL3, ups.toLevel3);
    return ups;
}

std::vector<int> StartingLevels(const Board& board) {
    std::vector<int> held(kCells);
    for (int cell = 0; cell < kCells; ++cell) {
        held[cell] = EntryOf(board, cell) == Boots_spin ? Boots_spin : none;
    }
    return held;
}

}  // namespace gh::tabby_ranger

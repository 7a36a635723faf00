/*
 * Turns a spin's board and card marks into wins. 對獎規則試算 first picks the board to judge, then asks
 * FullBoard for one symbol over the whole grid; when that finds nothing, ReadLine reads each
 * played path and Price puts a value on it. Scatters are counted last, whichever branch ran.
 * ReadCardChanges and MarksOf translate between the flat mark list and the lists of reels and
 * cells. The grid, paths and pay table defined here are constants that these steps share.
 */
#include "games/slots/maiden_line/Rules.h"

#include <algorithm>

#include "slot/kit/rules/AllOfAKind.h"
#include "slot/kit/rules/LineSets.h"

namespace gh::maiden_line {
namespace {

// Used both by ReadLine and by the roles given to the full-board search, so the two double alike.
constexpr double kWildx2Odds = 2;
const SymbolRoles kRoles{
    .wilds = {{Wild, 1}, {Wildx2, kWildx2Odds}}, .scatters = {Scatter}, .stacking = WildStacking::Highest};

bool IsWild(int symbol) {
    return symbol == Wild || symbol == Wildx2;
}

// One reading of a line. Empty cells before the first symbol are passed over; leading wilds join the symbol after
// them, and a run of wilds alone reads as the wild read last. Any Wildx2 doubles the line, however many there are.
Win ReadLine(const Board& board, const PayLine& line) {
    // Starting as Wild lets the first ordinary symbol take the run over. A line that opens with a
    // scatter comes back as Wild with count 0.
    Win run{.symbol = Wild};
    for (int cell : line) {
        const int symbol = board.at(cell);
        if (symbol == Scatter) {
            break;
        }
        if (IsWild(run.symbol)) {
            if (symbol == None) {
                continue;
            }
            if (!IsWild(symbol)) {
                run.symbol = symbol;
            } else {
                // Wild, Wildx2, Hero1, Hero1, Item5 goes Wild, Wildx2, Hero1 and ends as Hero1
                // with count 4, wilds 2 and multiplier 2.
                run.symbol = symbol;
                ++run.wilds;
            }
        } else if (symbol == run.symbol || IsWild(symbol)) {
            run.wilds += IsWild(symbol);
        } else {
            break;
        }
        if (symbol == Wildx2) {
            run.multiplier = kWildx2Odds;
        }
        ++run.count;
    }
    run.cells.assign(line.begin(), line.begin() + run.count);
    return run;
}

// A missing key pays nothing; it tells so.
bool Price(Win& run, const Stake& stake, int count) {
    // A key found with a pay of 0 still returns true; only an absent key returns false.
    const std::optional<double> pay = kPays.Find(run.symbol, count);
    run.pay = pay.value_or(0);
    run.amount = run.pay > 0 ? run.multiplier * run.pay * stake.LineBet() : 0;
    return pay.has_value();
}

// Raises the voice for the character symbols, never lowering it.
int RaiseVoice(int sound, int symbol) {
    constexpr int kVoices = 4;
    // Hero1 gives 4 and Hero4 gives 1, which relies on the four heroes being numbered in a row.
    // Other symbols leave the sound as it was.
    return symbol >= Hero1 && symbol <= Hero4 ? std::max(sound, kVoices + 1 - symbol) : sound;
}

// The first scatter of each reel counts, so five at most.
Scatters CountScatters(const Board& board, const Stake& stake) {
    Scatters scatters;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        // Held in a local because `first` points into it.
        const Cells cells = kGrid.CellsOf(reel);
        if (const auto first = std::ranges::find_if(cells, [&](int cell) { return board.at(cell) == Scatter; });
            first != cells.end()) {
            scatters.cells.push_back(*first);
        }
        // A running count for each reel, win or not: scatters on reels 0, 2 and 3 give 1, 1, 2, 3,
        // 3.
        scatters.upToReel.push_back(scatters.Count());
    }
    scatters.isWin = scatters.Count() >= kFreeGameFrom;
    if (!scatters.isWin) {
        scatters.cells.clear();
        return scatters;
    }
    // Three or four scatters are a win with a pay of 0, since the table's Scatter row holds its
    // only figure, 500, at five.
    scatters.pay = kPays.Pay(Scatter, scatters.Count());
    scatters.amount = stake.totalBet * scatters.pay;
    return scatters;
}

}  // namespace

const Grid kGrid(5, 3);

// The first ten of the shared fifteen: the rows, the V shapes and the bends.
const LineTable kLines = BothWays({FifteenLines5x3().begin(), FifteenLines5x3().begin() + kPaths});

// Hero1's row holds 50 at index 3 for a run of three, and 25000 at index 6, the kFullBoard key.
const PayTable kPays{
    {Hero1, 0, {0, 0, 0, 50, 200, 1000, 25000}}, {Hero2, 0, {0, 0, 0, 20, 80, 400, 10000}},
    {Hero3, 0, {0, 0, 0, 15, 40, 200, 5000}},    {Hero4, 0, {0, 0, 0, 10, 30, 160, 4000}},
    {Item5, 0, {0, 0, 0, 7, 20, 100, 2500}},     {Item6, 0, {0, 0, 0, 5, 15, 60, 1500}},
    {Item7, 0, {0, 0, 0, 3, 10, 40, 1000}},      {HairPin, 0, {0, 0, 0, 2, 5, 20, 500}},
    {Scatter, 0, {0, 0, 0, 0, 0, 500}},          {Wild, 0, {0, 0, 0, 0, 0, 3000, 60000}},
    {Wildx2, 1, {0, 0, 0, 0, 3000, 60000}},
};

Stage CardChanges::Last() const {
    for (const Stage stage : {Stage::Love, Stage::Give, Stage::OpenAgain, Stage::Open}) {
        if (Has(stage)) return stage;
    }
    return Stage::None;
}

Stage CardChanges::First() const {
    for (const Stage stage : {Stage::Open, Stage::OpenAgain, Stage::Give, Stage::Love}) {
        if (Has(stage)) return stage;
    }
    return Stage::None;
}

// Entries past kMarkCount are ignored, a shorter list is read as far as it goes, and only the
// value 1 counts as a mark.
CardChanges ReadCardChanges(const std::vector<int>& marks) {
    constexpr int kOpenAgainFrom = 5, kGiveFrom = 10, kLoveFrom = 25;
    CardChanges changes;
    for (int entry = 0; entry < std::min<int>(std::ssize(marks), kMarkCount); ++entry) {
        if (marks[entry] != 1) {
            continue;
        }
        Stage stage = Stage::Love;
        if (entry < kOpenAgainFrom) {
            stage = Stage::Open;
            changes.open.push_back(entry);
        } else if (entry < kGiveFrom) {
            stage = Stage::OpenAgain;
            const int reel = entry - kOpenAgainFrom;
            changes.openAgain.push_back(reel);
            // Works because entries are read in ascending order, so the reel's first opening is
            // already listed. Marks 2 and 7 leave `open` empty and `openAgain` with reel 2, while
            // Stage::Open stays present.
            std::erase(changes.open, reel);
        } else if (entry < kLoveFrom) {
            stage = Stage::Give;
            changes.give.push_back(entry - kGiveFrom);
        } else {
            changes.love.push_back(entry - kLoveFrom);
        }
        changes.present[static_cast<int>(stage)] = true;
    }
    return changes;
}

// Built from the four lists alone; `present` is not consulted. Reels must be 0-4 and cells 0-14,
// because at() checks only against the whole list and a larger index could land in the next block.
// Give cell 3 becomes mark 13.
std::vector<int> MarksOf(const CardChanges& changes) {
    std::vector<int> marks(kMarkCount, 0);
    for (int reel : changes.open) marks.at(reel) = 1;
    for (int reel : changes.openAgain) marks.at(5 + reel) = 1;
    for (int cell : changes.give) marks.at(10 + cell) = 1;
    for (int cell : changes.love) marks.at(25 + cell) = 1;
    return marks;
}

std::optional<Win> FullBoard(const Board& board, const Stake& stake) {
    const std::optional<AllOfAKind> found = FindAllOfAKind(board, kRoles);
    if (!found) {
        return std::nullopt;
    }
    // The middle row is read first and names the symbol: when it is all wilds, the other rows must be too.
    const Win middle = ReadLine(board, kLines[0]);
    if (IsWild(middle.symbol) && !IsWild(found->symbol)) {
        return std::nullopt;
    }
    // On a board of wilds alone, the middle row's last wild names the win. The count is all 15
    // cells, while the pay is looked up under kFullBoard.
    Win win{.symbol = IsWild(found->symbol) ? middle.symbol : found->symbol,
            .count = kGrid.CellCount(),
            .wilds = found->wilds,
            .multiplier = found->multiplier};
    win.pay = kPays.Pay(win.symbol, kFullBoard);
    // Hero1 with a multiplier of 2 pays 2 x 25000 = 50000 line bets.
    win.amount = win.multiplier * win.pay * stake.LineBet();
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        win.cells.push_back(cell);
    }
    return win;
}

Evaluation 對獎規則試算(const Board& board, const Board& changed, const CardChanges& changes, const Stake& stake) {
    Evaluation result;
    // Both conditions must hold before `changed` is indexed; otherwise everything is judged on
    // `board`.
    result.judgedChanged = changes.Has(Stage::Love) && std::ssize(changed) == kGrid.CellCount();
    const Board& judged = result.judgedChanged ? changed : board;

    // Looks at the board as it landed even when the love has changed it; only lines and scatters
    // use `judged`.
    if (std::optional<Win> full = FullBoard(board, stake)) {
        result.allSame = true;
        result.allSameType = full->symbol;
        result.inWild = full->wilds > 0;
        result.specialSound = RaiseVoice(0, full->symbol);
        // Moved last, since the fields above are read from it.
        result.outcome.wins.push_back(std::move(*full));
    } else {
        // Ten lines give twenty readings; the cap keeps the index inside kLines.
        const int played = std::min<int>(2 * stake.lines, std::ssize(kLines));
        for (int line = 1; line <= played; ++line) {
            Win run = ReadLine(judged, kLines[line - 1]);
            run.line = line;
            // Price stands first in the condition so that it runs for every line: it also fills in
            // the pay and amount used below.
            if (!Price(run, stake, run.count) && !result.judgedChanged) {
                result.unpriced.emplace_back(run.symbol, run.count);
            }
            if (run.amount <= 0) {
                continue;
            }
            // A five is found from both ends; each reading pays half.
            if (run.count == std::ssize(kLines[0])) {
                // Five Hero1 without a doubling wild are worth 1000 line bets: 500 from each
                // direction.
                run.amount /= 2;
            }
            result.inWild = result.inWild || (!result.judgedChanged && run.wilds > 0);
            result.specialSound = RaiseVoice(result.specialSound, run.symbol);
            result.outcome.wins.push_back(std::move(run));
        }
    }
    result.outcome.scatters = CountScatters(judged, stake);
    return result;
}

}  // namespace gh::maiden_line

/*
 * Scores a grid into a list of wins and answers questions about that list and about the grid's
 * special cells. CalAllBingoLines drives the scoring: it puts each line in play through CalLTR,
 * then adds the counts and at most one whole-grid award, with rates found by key in AwardRate. The
 * functions from IsCountAward to RespinTitleAward read only those wins and tell their kinds apart
 * by line number and key, so the key layout and the line number 0 of awards off the lines must
 * stay in step with them.
 */
#include "games/slots/BlazeWhirl/Rules.h"

#include <map>

namespace gh::blaze_whirl {
namespace {

using namespace classic;

// symbol -> {line, x3 .. x8, all nine}
const std::map<int, std::array<double, 8>> kRates{
    {Cherry, {8, 0, 4, 8, 40, 100, 200, 400}},    {Orange, {12, 0, 6, 12, 60, 150, 300, 600}},
    {Plum, {16, 0, 8, 16, 80, 200, 400, 800}},    {Watermelon, {20, 0, 12, 24, 120, 250, 500, 1000}},
    {Bell, {30, 2, 18, 40, 160, 375, 750, 1500}}, {Diamond, {50, 3, 24, 50, 200, 500, 1000, 2000}},
    {Bar, {80, 4, 32, 60, 240, 600, 1600, 2400}}, {8, {100, 8, 80, 160, 400, 1000, 2000, 4000}},  // any 7
};
// AwardRate looks here before kRates, whose rows can't give these: they have no column 1, and the
// first number of row 8 is the rate of any 7s, not of three Red7.
const std::map<int, double> kSingleRates{{櫻桃1Line, 1}, {紅7_Line, 200}, {藍7_Line, 1000}, {九不同, 80}};

// The range of the count awards. Nine is left out because it is a whole-grid award.
constexpr int kFewest = 3;
constexpr int kMost = 8;

bool IsCherryLike(int symbol) {
    return symbol == Cherry || symbol == Wild;
}

struct LineMatch {
    int symbol = 0;
    int count = 0;
};

// The leading match of a line's three symbols, with the wilds standing in as the game's rules have them.
LineMatch Lead(const Board& c) {
    if (IsCherryLike(c[0]) && IsCherryLike(c[1]) && IsCherryLike(c[2])) {
        return {Cherry, 3};
    }
    if (IsCherryLike(c[0]) && IsCherryLike(c[1])) {
        // Two leading wilds name no symbol yet; WithWilds takes the third cell's, so Wild, Wild,
        // Bell becomes three Bells.
        return c[0] == Wild && c[1] == Wild ? LineMatch{0, 1} : LineMatch{Cherry, 2};
    }
    if (c[0] == Cherry) {
        return {Cherry, 1};
    }
    if (c[0] == Wild) {
        // A leading wild falls back to one cherry unless the line may still become more. Wild,
        // Plum, Orange gives {Cherry, 1} and pays 1, while Wild, Red7, Blue7 gives no symbol and
        // goes on to the any-7 rate.
        const bool mixedSevens = (c[1] == Red7 && c[2] == Blue7) || (c[1] == Blue7 && c[2] == Red7);
        if (c[1] == Wild || c[2] == Wild || c[1] == c[2] || mixedSevens) {
            return {0, 1};
        }
        return {Cherry, 1};
    }
    return {c[0], LeadingRun(c)};
}

// Wilds complete a line of one other symbol.
LineMatch WithWilds(const Board& c, LineMatch match) {
    const auto wilds = std::ranges::count(c, Wild);
    if (wilds == 1) {
        if (c[0] == Wild && c[1] == c[2]) {
            return {c[1], 3};
        }
        if (c[1] == Wild && c[0] == c[2]) {
            return {c[2], 3};
        }
        if (c[2] == Wild && c[0] == c[1]) {
            return {c[0], 3};
        }
        // A wild that completes nothing cuts the run to one cell: Cherry, Wild, Bell arrives as
        // two cherries and leaves as one.
        return {match.symbol, 1};
    }
    if (wilds == 2) {
        return {*std::ranges::find_if(c, [](int symbol) { return symbol != Wild; }), 3};
    }
    // Reached with no wild or with three; Lead has already made three wilds into three cherries.
    return match;
}

std::optional<Win> CalLTR(const Board& board, const PayLine& line, const Stake& stake) {
    const Board c = Along(board, line);
    const LineMatch match = WithWilds(c, Lead(c));
    int sevens = 0;
    while (sevens < kSide && IsAny7(c[sevens])) {
        ++sevens;
    }
    // The upper bound keeps out the triggers: BlazeWhirl, Wild, Wild comes back as three
    // BlazeWhirl but pays nothing.
    const bool plainThree = match.count == 3 && match.symbol >= Cherry && match.symbol <= Blue7;
    int key = 0;
    int shown = kSide;
    if (match.symbol == Cherry && match.count < 3) {
        key = 櫻桃1Line;
        shown = 1;
    } else if (plainThree) {
        // This must come before the any-7 branch, or three Red7 would pay 100 instead of 200.
        key = LineKey(match.symbol);
    } else if (sevens == kSide) {
        // A line of mixed 7s keeps its leading match: the 7 it starts with and the cells of its run, or no symbol and
        // the one cell when it starts with a wild.
        key = Any7Line;
        shown = match.count;
    } else {
        return std::nullopt;
    }
    return LineAward(line, match.symbol, shown, AwardRate(key), stake);
}

Win Award(int key, Cells cells, const Stake& stake, int factor) {
    const double rate = AwardRate(key);
    // The rate goes on in bet units, and only the amount takes the stake and the factor: rate 18
    // at a unit of 2, tripled, gives 108.
    return BoardAward(key, std::move(cells), rate, rate * stake.betUnit * factor);
}

// The symbol of nine alike, wilds standing in: one symbol besides them, and not a trigger.
std::optional<int> NineAlike(const Board& board) {
    std::optional<int> symbol;
    for (int each : board) {
        if (each == Wild) {
            continue;
        }
        if (symbol && *symbol != each) {
            return std::nullopt;
        }
        symbol = each;
    }
    if (!symbol || *symbol == BlazeWhirl || *symbol == Feature) {
        return std::nullopt;
    }
    return symbol;
}

// The range holds nine symbols, so on nine cells one of each leaves no room for a wild or a
// trigger.
bool NineDifferent(const Board& board) {
    for (int symbol = Cherry; symbol <= Blue7; ++symbol) {
        if (std::ranges::count(board, symbol) != 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

double AwardRate(int key) {
    if (const auto single = kSingleRates.find(key); single != kSingleRates.end()) {
        return single->second;
    }
    if (key == Any7Line) {
        return kRates.at(Any7Line / 10)[0];
    }
    const int column = key % 10;
    const auto row = kRates.find(key / 10);
    if (row == kRates.end() || key == 80 || key == 90 || (column > 0 && column < kFewest)) {
        return 0;
    }
    // Column 0 is the line rate, and 3 to 9 map to places 1 to 7. Key 37, seven Plum, reads row 3
    // at 7 - 3 + 1 = 5, which is 200.
    return row->second[column == 0 ? 0 : column - kFewest + 1];
}

bool IsAny7(int symbol) {
    return symbol == Red7 || symbol == Blue7 || symbol == Wild;
}

// Cells run down the columns, so 0, 1 and 2 are the left one. A corner has the block of four that
// reaches the centre; an edge cell has its whole side and the centre. Both results refer to static
// objects, so the reference stays valid.
const Cells& FeaturePattern(int cell) {
    static const std::array<Cells, kCellCount> kPatterns{Cells{0, 1, 3, 4}, Cells{0, 1, 2, 4}, Cells{1, 2, 4, 5},
                                                         Cells{0, 3, 4, 6}, Cells{},           Cells{2, 4, 5, 8},
                                                         Cells{3, 4, 6, 7}, Cells{4, 6, 7, 8}, Cells{4, 5, 7, 8}};
    static const Cells kNone;
    return cell >= 0 && cell < kCellCount ? kPatterns[cell] : kNone;
}

// With three or more Feature symbols, those between the first and the last are left out.
std::pair<std::optional<int>, std::optional<int>> FeatureCells(const Board& board) {
    const Cells cells = CellsWith(board, Feature);
    if (cells.empty()) {
        return {};
    }
    return {cells.front(), cells.size() > 1 ? std::optional(cells.back()) : std::nullopt};
}

Cells RespinCells(const Board& board) {
    const auto [first, last] = FeatureCells(board);
    Cells cells;
    for (const std::optional<int>& feature : {first, last}) {
        if (feature) {
            cells.insert(cells.end(), FeaturePattern(*feature).begin(), FeaturePattern(*feature).end());
        }
    }
    // unique drops only neighbouring duplicates, hence the sort. Features in cells 0 and 8 both
    // bring cell 4, so eight entries become seven.
    std::ranges::sort(cells);
    cells.erase(std::ranges::unique(cells).begin(), cells.end());
    return cells;
}

bool OpensFreeGame(const Board& board) {
    return board.size() > kCentre && board[kCentre] == BlazeWhirl;
}

int ModeFactor(int mode) {
    return mode == kDouble ? 2 : mode == kTriple ? 3 : 1;
}

Outcome CalAllBingoLines(const Board& board, const Stake& stake, int mode) {
    const int factor = ModeFactor(mode);
    Outcome outcome;
    // Lines count from 1, since 0 marks an award that belongs to no line.
    for (int line = 1; line <= std::min<int>(stake.lines, EightLines().size()); ++line) {
        if (std::optional<Win> win = CalLTR(board, EightLines()[line - 1], stake)) {
            win->line = line;
            win->amount *= factor;
            outcome.wins.push_back(*win);
        }
    }
    // The 7s are counted together further down. A wild counts for each symbol here, so one grid
    // can win several counts; those with a rate of 0, such as three Plum, are dropped.
    for (int symbol = Cherry; symbol <= Bar; ++symbol) {
        const Cells cells = CellsIn(board, {symbol, Wild});
        if (const int count = std::ssize(cells); count >= kFewest && count <= kMost) {
            if (Win win = Award(CountKey(symbol, count), cells, stake, factor); win.pay > 0) {
                outcome.wins.push_back(win);
            }
        }
    }
    const Cells sevens = CellsIn(board, {Red7, Blue7, Wild});
    const int count = std::ssize(sevens);
    // The first branch that fits is the only one taken. Wilds are among the 7s, so nine alike is
    // tried only with fewer than three of them; nine different holds just two 7s and gets through.
    if (count == kCellCount) {
        outcome.wins.push_back(Award(Any7xAll, sevens, stake, factor));
    } else if (count >= kFewest) {
        outcome.wins.push_back(Award(Any7CountKey(count), sevens, stake, factor));
    } else if (const std::optional<int> alike = NineAlike(board)) {
        outcome.wins.push_back(Award(CountKey(*alike, kCellCount), AllCells(), stake, factor));
    } else if (NineDifferent(board)) {
        outcome.wins.push_back(Award(九不同, AllCells(), stake, factor));
    }
    return outcome;
}

bool IsCountAward(const Win& win) {
    const int column = win.symbol % 10;
    return win.line == 0 && win.symbol / 10 >= Cherry && win.symbol / 10 <= Bar && column >= kFewest && column <= kMost;
}

std::vector<int> PrizeSymbols(const Outcome& outcome) {
    constexpr std::size_t kPlaces = 3;
    std::vector<int> prizes;
    for (const Win& win : outcome.wins) {
        if (!IsCountAward(win) || win.pay <= 0) {
            continue;
        }
        if (prizes.size() == kPlaces) {
            prizes.back() = win.symbol / 10;
        } else {
            prizes.push_back(win.symbol / 10);
        }
    }
    return prizes;
}

std::optional<Win> GridAward(const Outcome& outcome) {
    for (const Win& win : outcome.wins) {
        const bool sevens = win.symbol >= Any7CountKey(kFewest) && win.symbol <= Any7xAll;
        // The line check below matters here: a line of Blue7 carries the plain symbol 9, which
        // would otherwise pass for nine alike.
        const bool alike = win.symbol % 10 == 9 && win.symbol < Any7xAll;
        if (win.line == 0 && (sevens || win.symbol == 九不同 || alike)) {
            return win;
        }
    }
    return std::nullopt;
}

std::optional<Win> SpecialAward(const Outcome& outcome) {
    std::optional<Win> award = GridAward(outcome);
    // Drops keys 83 to 88 and keeps 89, all nine.
    if (award && award->symbol >= Any7CountKey(kFewest) && award->symbol <= Any7CountKey(kMost)) {
        return std::nullopt;
    }
    return award;
}

std::optional<Win> RespinTitleAward(const Outcome& outcome) {
    std::optional<Win> award = SpecialAward(outcome);
    if (award && award->symbol == 九不同) {
        return std::nullopt;
    }
    return award;
}

std::optional<int> AllOneSeven(const Board& board) {
    // Red7 is tried first, so a grid of nothing but wilds counts as red.
    for (int seven : {Red7, Blue7}) {
        if (std::ranges::all_of(board, [seven](int symbol) { return symbol == seven || symbol == Wild; })) {
            return seven;
        }
    }
    return std::nullopt;
}

}  // namespace gh::blaze_whirl

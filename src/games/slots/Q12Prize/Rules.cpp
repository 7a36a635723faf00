/*
 * Turns a settled grid and its bonus cells into the awards and the reveal state that goes with
 * them. CalAllBingoLines tries the whole grid first and scores the staked lines only when that
 * fails, so a whole-grid win never also pays its lines. Both paths write into one Scoring, form a
 * key from the winning symbol, look up its rate and multiply that by the bonus factor before
 * adding a win.
 */
#include "games/slots/Q12Prize/Rules.h"

#include <map>

namespace gh::q12prize {
namespace {

using namespace classic;

// Keys come from LineKey and AllKey: symbol 4 pays 20 for a line (key 40) and 100 for a whole grid
// (key 49). A symbol without an entry would still win, but at rate 0.
const std::map<int, double> kRates{{10, 10},          {Cherry_x1, 2},
                                   {Cherry_x2, 5},    {19, 200},
                                   {20, 10},          {29, 100},
                                   {30, 14},          {39, 100},
                                   {40, 20},          {49, 100},
                                   {50, 18},          {59, 100},
                                   {60, 50},          {69, 200},
                                   {70, 100},         {79, 300},
                                   {80, 200},         {89, 500},
                                   {90, 300},         {99, 2000},
                                   {100, 10},         {AnyDiamond_All, 100},
                                   {AnyFruit_All, 15}};
constexpr int kLineBonus = 5;
constexpr std::array kGridFactors{2, 3, 5};

bool RowIs(const Board& grid, int line, int symbol) {
    return std::ranges::all_of(EightLines()[line - 1], [&](int cell) { return grid[cell] == symbol; });
}

// Both the grid's award and its reveal, or nothing when the grid has none.
bool ScoreGrid(const Board& grid, const std::array<int, kTiers>& bonus, const Stake& stake, Scoring& scoring) {
    // Reads scoring.gridSymbol when called, so it must not be used before the symbol is settled
    // below.
    const auto fits = [&](int symbol) {
        if (scoring.gridSymbol == AnyFruit) {
            return IsFruit(symbol);
        }
        return scoring.gridSymbol == AnyDiamond ? IsDiamond(symbol) : symbol == grid[0];
    };
    if (AllAlike(grid) && grid[0] != None) {
        scoring.gridSymbol = grid[0];
    } else if (std::ranges::all_of(grid, IsFruit)) {
        scoring.gridSymbol = AnyFruit;
    } else if (std::ranges::all_of(grid, IsDiamond)) {
        scoring.gridSymbol = AnyDiamond;
    }
    // Each row that matches its bonus cell, from the middle, raises the multiplier.
    for (int tier = 0; tier < kTiers && RowIs(grid, kTierRows[tier], bonus[tier]); ++tier) {
        // Replaces the factor instead of compounding it: two matching rows give 3, not 2 × 3. The
        // first mismatch ends the climb.
        scoring.multiplier = kGridFactors[tier];
    }
    if (scoring.gridSymbol == None) {
        // The loop above also runs on a grid without an award, where a uniform middle row may have
        // raised the multiplier.
        scoring.multiplier = 1;
        return false;
    }
    // Counts leading bonus cells by the looser grid kind, so on a mixed grid more tiers can light
    // than raised the multiplier.
    int lit = 0;
    while (lit < kTiers && fits(bonus[lit])) {
        ++lit;
    }
    scoring.tiers = static_cast<Q12_BonusState>(lit);
    const int key = scoring.gridSymbol == AnyFruit ? AnyFruit_All : AllKey(scoring.gridSymbol);
    // For symbol 2 with two tiers matched: 100 × 3 = 300 times the total bet.
    const double rate = AwardRate(key) * scoring.multiplier;
    scoring.outcome.wins.push_back(BoardAward(key, AllCells(), rate, stake.totalBet * rate));
    return true;
}

void ScoreLine(const Board& grid, const std::array<int, kTiers>& bonus, int line, const Stake& stake,
               Scoring& scoring) {
    const PayLine& cells = EightLines()[line - 1];
    const Board c = Along(grid, cells);
    int cherryCode = 0;
    if (c[0] == Cherry) {
        cherryCode = c[1] == Cherry ? Cherry_x2 : Cherry_x1;
    }
    int run = LeadingRun(c);
    int symbol = c[0];
    bool mixedDiamonds = false;
    if (run == 3 && symbol == Cherry) {
        // Three cherries pay as a full line; a code left set would win the key choice below and
        // pay the short rate.
        cherryCode = 0;
    } else if (run < 3 && std::ranges::all_of(c, IsDiamond)) {
        mixedDiamonds = true;
        symbol = AnyDiamond;
        run = 3;
    }
    int factor = 1;
    const auto tier = std::ranges::find(kTierRows, line);
    // Short cherry wins have a run below 3, so they uncover no bonus cell and keep factor 1.
    if (run == 3 && symbol != None && tier != kTierRows.end()) {
        const int index = static_cast<int>(tier - kTierRows.begin());
        const int cell = bonus[index];
        const bool matched = mixedDiamonds ? IsDiamond(cell) : cell == c[0];
        scoring.lineBonus[index] = matched ? Q12_LineBonusState::Matched : Q12_LineBonusState::Fake;
        factor = matched ? kLineBonus : 1;
    }
    int key = 0;
    if (cherryCode != 0 && symbol == Cherry) {
        key = cherryCode;
        // The third cell is ignored: cherry, other, cherry counts as one cherry.
        run = cherryCode == Cherry_x2 ? 2 : 1;
    } else if (run == 3 && symbol >= Cherry && symbol <= AnyDiamond) {
        key = LineKey(symbol);
    } else {
        return;
    }
    const double rate = AwardRate(key) * factor;
    Win win = LineAward(cells, symbol, run, rate, stake);
    win.line = line;
    scoring.outcome.wins.push_back(win);
}

}  // namespace

int LineKey(int symbol) {
    return symbol * 10;
}

int AllKey(int symbol) {
    return symbol * 10 + 9;
}

double AwardRate(int key) {
    const auto rate = kRates.find(key);
    return rate == kRates.end() ? 0 : rate->second;
}

bool IsFruit(int symbol) {
    return symbol >= Cherry && symbol <= WaterMelon;
}

bool IsDiamond(int symbol) {
    return symbol >= GreenDiamond && symbol <= BlueDiamond;
}

std::array<int, kTiers> BonusCells(const std::vector<int>& twelve) {
    std::array<int, kTiers> bonus{};
    for (int tier = 0; tier < kTiers; ++tier) {
        // An answer too short to hold a bonus cell yields None for it instead of reading past the
        // end.
        bonus[tier] = kBonusKeys[tier] < std::ssize(twelve) ? twelve[kBonusKeys[tier]] : None;
    }
    return bonus;
}

Scoring CalAllBingoLines(const Board& grid, const std::array<int, kTiers>& bonus, const Stake& stake) {
    Scoring scoring;
    if (ScoreGrid(grid, bonus, stake, scoring)) {
        return scoring;
    }
    // Lines count from 1, and a stake above the table's size is capped to it.
    for (int line = 1; line <= std::min<int>(stake.lines, EightLines().size()); ++line) {
        ScoreLine(grid, bonus, line, stake, scoring);
    }
    return scoring;
}

}  // namespace gh::q12prize

/*
 * Judges a board in two passes: CalLTR prices the staked lines one by one, then CalSpecialLTR
 * looks at all nine cells, and its award, if any, follows the line wins in the same Outcome. Both
 * passes look up rates by award number, so kRates must keep the order of NV_Award. The lookups at
 * the end turn an award number back into its jackpot or symbol.
 */
#include "games/slots/Nova97/Rules.h"

namespace gh::nova97 {
namespace {

using namespace classic;

// By award, from 1. Nine green bars have no rate of their own, and take that of three.
constexpr double kRates[] = {
    300,  200, 50, 100, 50, 30,  10,  18, 20,  14, 10, 10, 5, 2,  // lines
    250,  60,  40, 40,  50, 40,  15,  40, 150,                    // all nine cells
    3,    7,   20, 40,  60, 100, 200,                             // blue sevens
    2,    5,   15, 25,  40, 70,  150,                             // red sevens
    1,    3,   10, 20,  30, 60,  80,                              // both
    1000, 500, 60, 50,
};
// Catches a missing or surplus rate, but not two that are swapped.
static_assert(std::size(kRates) == GreenBarx9);

const SymbolAwards* AwardsOf(int symbol) {
    const auto found = std::ranges::find(kSymbolAwards, symbol, &SymbolAwards::symbol);
    return found == kSymbolAwards.end() ? nullptr : &*found;
}

// Takes a board of any size: a line's three cells, or the single symbol that LineRate passes to
// stand for three alike.
double MixedRate(const Board& symbols) {
    if (AllIn(symbols, GroupOf(kAllSevens))) {
        return AwardRate(Blue7Red7x3);
    }
    return AllIn(symbols, GroupOf(kAllBars)) ? AwardRate(AnyBarx3) : 0;
}

// The order matters: three alike return first, so the cherry branch sees runs of one or two only.
// Cherry, Cherry, Orange pays 5; Cherry, Orange, Cherry has a run of one and pays 2. A line that
// wins nothing still yields a Win, at rate 0.
Win CalLTR(const Board& board, const PayLine& line, const Stake& stake) {
    const Board symbols = Along(board, line);
    const int run = LeadingRun(symbols);
    if (const SymbolAwards* awards = AwardsOf(symbols.front()); awards && run == kSide) {
        return LineAward(line, awards->symbol, kSide, LineRate(*awards), stake);
    }
    if (symbols.front() == Cherry) {
        return LineAward(line, Cherry, run, AwardRate(run == 1 ? Cherryx1 : Cherryx2), stake);
    }
    return LineAward(line, 0, kSide, MixedRate(symbols), stake);
}

// The total bet times the rate, however high the rate.
Win SpecialAward(int award, Cells cells, const Stake& stake) {
    // Nine oranges at a total bet of 8 and multiplier 5 give 8 × 40 × 5 = 1600.
    return BoardAward(award, std::move(cells), AwardRate(award), stake.totalBet * AwardRate(award) * stake.multiplier);
}

// Nine sevens of one colour are nine alike, which for sevens takes no rate: the lines pay them.
bool NineAlikeTakesNoRate(int symbol) {
    return symbol == Blue7 || symbol == Red7;
}

// The first match wins. Nine alike must come before the jackpots, or nine red bars would count as
// all bars.
std::optional<Win> CalSpecialLTR(const Board& board, const Stake& stake, const JackpotSettings& jackpots) {
    const Cells sevens = CellsIn(board, GroupOf(kAllSevens));
    if (const int count = std::ssize(sevens); count >= kFewestSevens && count <= kMostSevens) {
        const bool blue = IsIn(Blue7, board);
        const int first = blue && IsIn(Red7, board) ? AnyBlueRed7x2 : blue ? AnyBlue7x2 : AnyRed7x2;
        // Needs each run of sevens to be numbered without gaps: five sevens of both colours give
        // 38 + 5 - 2 = 41, rate 20.
        return SpecialAward(first + count - kFewestSevens, sevens, stake);
    }
    if (const SymbolAwards* awards = AwardsOf(board.at(0)); awards && AllAlike(board)) {
        if (NineAlikeTakesNoRate(awards->symbol)) {
            // Worth 0, yet returned, so that SpecialAwardOf can still name the award.
            return BoardAward(awards->nineAlike, AllCells(), 0, 0);
        }
        return SpecialAward(awards->nineAlike, AllCells(), stake);
    }
    for (int jackpot = 0; jackpot < kJackpotCount; ++jackpot) {
        // A group below its bet limit is passed over, and the board may end with no special award.
        if (AllIn(board, GroupOf(jackpot)) && Reaches(stake.totalBet, jackpots[jackpot].betLimit)) {
            // Sevens of both colours take no rate: they win their jackpot alone, which only the server knows.
            if (jackpot == kAllSevens) {
                return BoardAward(ALLAny7, AllCells(), 0, 0);
            }
            return SpecialAward(kJackpotAwards[jackpot], AllCells(), stake);
        }
    }
    return std::nullopt;
}

}  // namespace

// Indexed by Jackpot, so the order must match that enum. Bell is in no group: one bell rules out
// all three.
const Group& GroupOf(int jackpot) {
    static const std::array<Group, kJackpotCount> groups{
        {{Blue7, Red7}, {RedBar, GreenBar, BlueBar}, {Orange, Cherry, Watermelon, BlueBerry}}};
    return groups.at(jackpot);
}

JackpotSettings ReadJackpots(const std::vector<double>& figures) {
    constexpr std::size_t kFigures = 4;
    JackpotSettings jackpots;
    // Only complete sets of four are read: ten figures fill two jackpots and leave the third at
    // its zeros.
    for (std::size_t i = 0; i < jackpots.size() && (i + 1) * kFigures <= figures.size(); ++i) {
        const double* own = &figures[i * kFigures];
        jackpots[i] = {own[0], own[1], own[2], own[3]};
    }
    return jackpots;
}

double AwardRate(int award) {
    // Awards count from 1, hence the shift; 0 or a number past the table gives 0.
    return award >= 1 && award <= std::ssize(kRates) ? kRates[award - 1] : 0;
}

double LineRate(const SymbolAwards& awards) {
    // Three blue sevens pay 300 + 50 = 350, three red bars 100 + 10 = 110, three bells just 18.
    return AwardRate(awards.onLine) + MixedRate({awards.symbol});
}

Outcome CalAllBingoLines(const Board& board, const Stake& stake, const JackpotSettings& jackpots) {
    Outcome outcome;
    outcome.wins =
        JudgeLines(EightLines(), stake.lines, [&](const PayLine& line) { return CalLTR(board, line, stake); });
    if (const auto special = CalSpecialLTR(board, stake, jackpots)) {
        outcome.wins.push_back(*special);
    }
    return outcome;
}

int SpecialAwardOf(const Outcome& outcome) {
    const std::vector<Win> awards = BoardAwards(outcome);
    // The front is enough, since CalAllBingoLines adds at most one special award.
    return awards.empty() ? 0 : awards.front().symbol;
}

std::optional<int> JackpotOf(int award) {
    const auto found = std::ranges::find(kJackpotAwards, award);
    // The position in kJackpotAwards is the Jackpot value, so both must keep the same order.
    return found == kJackpotAwards.end() ? std::nullopt : std::optional<int>(found - kJackpotAwards.begin());
}

const SymbolAwards* NineAlikeOf(int award) {
    const auto found = std::ranges::find(kSymbolAwards, award, &SymbolAwards::nineAlike);
    // Points into a constant table, so the result stays valid and nobody has to free it.
    return found == kSymbolAwards.end() ? nullptr : &*found;
}

}  // namespace gh::nova97

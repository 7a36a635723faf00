/*
 * Scores the base game's lines, turns watch scores into shown values, and lays the server's flat
 * lists out as rounds for the watch game. PlanWatchGame is the centre of it: it reads the lists in
 * order, has WatchValue translate each score, has ShownCells choose where watches first appear,
 * and then counts the rows that filled. ColumnPays works on the finished plan and turns values
 * back into money through ValuePays. No state is kept between calls; chance enters through the
 * Draw the caller passes in.
 */
#include "games/slots/AnchorOdysseyPlus/Rules.h"

#include <algorithm>
#include <cmath>

#include "slot/kit/rules/LineSets.h"

namespace gh::anchor_odyssey_plus {
namespace {

// The wild stands in for every line symbol and multiplies nothing; the watch is no line symbol. An empty cell before
// the line's symbol is passed over, uncounted.
const SymbolRoles kRoles{.wilds = {{Wild, 1}}, .scatters = {Watch}, .passesOverLeadingEmpty = true};

// The order matters: a code's position here is its position in the odds list, so kMinor reads
// odds[2].
constexpr int kCodes[] = {kMini, kMajor, kMinor, kGrand};

// nearbyint follows the current rounding mode, whose default takes halves to the even neighbour:
// 2.5 gives 2, 3.5 gives 4.
int RoundToEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

const Grid kGrid(5, 3);

const LineTable kLines = TwentyFiveLines5x3();

// The three pays are for runs of 3, 4 and 5. Three hearts at a bet unit of 2 give 2 x 5 = 10.
const PayTable kPays{
    {Badge, 3, {100, 1000, 5000}}, {Captain, 3, {50, 100, 1000}}, {Hook, 3, {25, 100, 500}},
    {OilLamp, 3, {25, 100, 500}},  {Beer, 3, {15, 50, 200}},      {Telescop, 3, {15, 50, 200}},
    {Spade, 3, {10, 25, 150}},     {Diamond, 3, {10, 25, 150}},   {Heart, 3, {5, 20, 100}},
    {Club, 3, {5, 20, 100}},
};

std::optional<int> WatchOdds::At(int code) const {
    const auto found = std::ranges::find(kCodes, code);
    if (found == std::end(kCodes)) {
        return std::nullopt;
    }
    // A bought game reads the second four odds: kMinor is position 2, so it reads odds[6].
    const auto index = static_cast<std::size_t>((found - std::begin(kCodes)) + (bought ? 4 : 0));
    return index < odds.size() ? std::optional(odds[index]) : std::nullopt;
}

int WatchValue(int kind, double score, const WatchStake& stake, const WatchOdds& odds) {
    if (kind == kCreditWatch) {
        return stake.betUnit > 0 ? RoundToEven(score / stake.betUnit) : 0;
    }
    if (kind < 2 || kind > 5 || stake.betUnit <= 0 || stake.lines <= 0) {
        return 0;
    }
    // A score of 1000 at unit 2 on 25 lines is 1000 / 50 = 20. Rounding also absorbs the small
    // errors of fractional units such as 0.01.
    const int multiple = RoundToEven(score / (stake.betUnit * stake.lines));
    // The first match wins, so of two jackpots with equal odds the earlier in kCodes is returned.
    // Odds missing from a short list come back as nullopt, which equals no number.
    for (const int code : kCodes) {
        if (odds.At(code) == multiple) {
            return code;
        }
    }
    return 0;
}

std::string WatchFace(int value) {
    switch (value) {
        case kMini: return "MINI";
        case kMajor: return "MAJOR";
        case kMinor: return "MINOR";
        case kGrand: return "GRAND";
        // A watch whose odds match none of the jackpots shows 0.
        default: return value >= 0 ? std::to_string(value) : "";
    }
}

bool WrittenOnReels(int value) {
    constexpr int kReelCredits[] = {5, 10, 20, 50, 100, 250, 500};
    // The jackpot codes are -2 to -5. -1 falls through to the credits and is not found there.
    return value < kNoWatch ? value >= kGrand : std::ranges::find(kReelCredits, value) != std::end(kReelCredits);
}

double ValuePays(int value, const WatchStake& stake, const WatchOdds& odds) {
    if (value == kNoWatch) {
        return 0;
    }
    if (value < kNoWatch) {
        return odds.At(value).value_or(0) * stake.totalBet;
    }
    return value * stake.betUnit;
}

std::vector<Win> LineWinsOf(const Board& board, const Stake& stake) {
    return JudgeLines(kLines, stake.lines, [&](const PayLine& line) {
        Win run = WalkLine(board, line, kRoles);
        run.pay = run.symbol == Wild || run.symbol == Watch ? 0 : kPays.Pay(run.symbol, run.count);
        run.amount = stake.betUnit * run.pay;
        return run;
    });
}

int WatchCount(const Board& board) {
    return static_cast<int>(std::ranges::count(board, static_cast<int>(Watch)));
}

std::vector<int> ShownCells(const std::vector<int>& cells, int fullRows, const Draw& draw) {
    std::vector<int> shown = cells;
    std::vector<bool> done(cells.size(), false);
    // Walking from the back makes the column's last-listed watch the leader p, whose row decides
    // which case below applies.
    for (int p = std::ssize(cells) - 1; p >= 0; --p) {
        if (done[p]) {
            continue;
        }
        std::vector<int> group{p};
        for (int q = p - 1; q >= 0; --q) {
            if (!done[q] && ColumnOf(cells[q]) == ColumnOf(cells[p])) {
                group.push_back(q);
            }
        }
        for (const int member : group) {
            done[member] = true;
        }
        const int row0 = RowOf(cells[p]);
        const int count = std::ssize(group);
        // A leader on row 4 with two in its group gives 2 >= 6 - 4, so the group stays put.
        if (count >= kMostRows - row0) {
            continue;  // they reach the top row: none shows up above it
        }
        // 25 - 5 x row0 is the distance in cells to the top row. From row 4 it is 5, so a rise of
        // two rows is cut to one.
        const int up1 = std::min(25 - kColumns * row0, kColumns);
        const int up2 = std::min(25 - kColumns * row0, 2 * kColumns);
        // The member of the group on a row, if any.
        const auto onRow = [&](int row) -> int* {
            for (const int member : group) {
                if (RowOf(cells[member]) == row) {
                    return &shown[member];
                }
            }
            return nullptr;
        };
        if (row0 == fullRows + 1 && count == 1) {
            if (draw(2) == 1) {
                shown[p] += up1;
            }
        } else if (row0 == fullRows && count == 1) {
            const int r = draw(3);
            shown[p] += r == 1 ? up1 : r == 2 ? up2 : 0;
        } else if (row0 == fullRows && count == 2) {
            const int r = draw(3);
            int* low = onRow(fullRows);
            // Null when the second watch is not directly above the leader: with cells {11, 1} and
            // no full rows, a draw of 1 moves just the leader, to 6.
            int* high = onRow(fullRows + 1);
            if (r == 1) {
                for (int* cell : {low, high}) {
                    if (cell != nullptr) {
                        *cell += up1;
                    }
                }
            } else if (r == 2 && high != nullptr) {
                *high += up1;
            }
        }
    }
    return shown;
}

int OpenRowsFor(int fullRows) {
    return kRowsAtStart + std::clamp(fullRows, 0, kGrowingRows);
}

std::vector<WatchRound> PlanWatchGame(const WatchLists& lists, const WatchStake& stake, const WatchOdds& odds,
                                      const Draw& draw) {
    std::vector<WatchRound> rounds;
    std::array<bool, kFreeCells> taken{};
    int fullRows = 0;
    std::size_t next = 0;
    for (std::size_t r = 0; r < lists.perRound.size(); ++r) {
        WatchRound round{.spinsLeft = r < lists.spinsLeft.size() ? lists.spinsLeft[r] : 0,
                         .fullRowsBefore = fullRows,
                         .openRows = OpenRowsFor(fullRows)};
        std::vector<int> cells;
        // next runs on across rounds and advances past skipped entries too, so cells, scores and
        // kinds stay aligned. A skipped entry still uses up one of its round's count.
        for (int k = 0; k < lists.perRound[r] && next < lists.cells.size(); ++k, ++next) {
            const int cell = lists.cells[next];
            if (next >= lists.scores.size() || next >= lists.kinds.size() || cell < 0 || cell >= kFreeCells) {
                continue;
            }
            taken[cell] = true;
            cells.push_back(cell);
            round.landings.push_back({.cell = cell,
                                      .shownAt = cell,
                                      .fallsTo = cell,
                                      .value = WatchValue(lists.kinds[next], lists.scores[next], stake, odds),
                                      .score = lists.scores[next]});
        }
        // Must come before the rows are counted below, as it needs the full rows from before this
        // round. cells and landings grow together, so index k means the same watch in both.
        const std::vector<int> shown = ShownCells(cells, fullRows, draw);
        for (std::size_t k = 0; k < shown.size(); ++k) {
            round.landings[k].shownAt = shown[k];
        }
        // Rows count as full from the bottom without gaps. A complete row above an incomplete one
        // waits, and both are recorded in the round that closes the lower one.
        while (fullRows < kMostRows) {
            const int first = fullRows * kColumns;
            if (!std::all_of(taken.begin() + first, taken.begin() + first + kColumns, std::identity{})) {
                break;
            }
            round.rowsFilled.push_back(fullRows++);
        }
        rounds.push_back(std::move(round));
    }
    return rounds;
}

std::array<double, kColumns> ColumnPays(const std::vector<WatchRound>& rounds, const WatchStake& stake,
                                        const WatchOdds& odds) {
    std::array<double, kColumns> pays{};
    for (const WatchRound& round : rounds) {
        for (const WatchLanding& landing : round.landings) {
            // Uses the resting cell; a rise from ShownCells keeps the column anyway, since it adds
            // multiples of five.
            pays[ColumnOf(landing.cell)] += ValuePays(landing.value, stake, odds);
        }
    }
    return pays;
}

// Adds the raw scores, with no rounding to units and including entries PlanWatchGame leaves out,
// so it can differ from the sum of ColumnPays: a credit score of 5 at unit 2 counts 5 here but 2 x
// 2 = 4 there.
double WatchGameWin(const WatchLists& lists) {
    double win = 0;
    for (const double score : lists.scores) {
        win += score;
    }
    return win;
}

}  // namespace gh::anchor_odyssey_plus

/*
 * Judges a board in one pass through `AwardCal`: line wins first, then scatters, then chips,
 * gathered into one `Evaluation`. The lines are skipped while the chip game runs, and the chips
 * are recorded on each board but get a value only once the chip game is reported or the carried
 * record already wins. That record is the state between spins: the caller hands the last
 * `ChipAwardInfo` back as `previous`. Line pays and value chips share one `PayTable`, while tier
 * chips take their worth from `ChipTiers`.
 */
#include "games/slots/LusterTokens/Rules.h"

namespace gh::luster_tokens {
namespace {

// In the order of the chip symbols, since `ChipValue` and `kPays` index it by a chip's distance
// from the 10 chip of its colour.
constexpr std::array kChipValues{10, 25, 50, 100, 150, 200, 250};
constexpr int kTiers = 4;
constexpr int kCells = 15;

// Mini, Small, Medium, Big as the symbols order them.
constexpr int kFirstTier = BlueChipMini;

// Takes the line's number from 1. The first cell fixes the symbol and the run ends at the first
// cell that is neither it nor a wild: K W K W Ace counts four kings and pays 10 line bets. After a
// leading wild only wilds match, so W W K K K counts two.
Win SingleLineAward(const Board& board, int number, const Stake& stake, const PayTable& pays) {
    Win win{.line = number};
    const PayLine& line = kLines.at(number - 1);
    const int first = board.at(line.front());
    // Scatter, suitcase and chips are numbered from here up, so one comparison rules them all out
    // as a line's start.
    if (first >= Scatter) {
        return win;
    }
    win.symbol = first;
    for (const int cell : line) {
        const int symbol = board.at(cell);
        if (symbol != win.symbol && symbol != Wild) {
            break;
        }
        win.wilds += symbol == Wild ? 1 : 0;
        win.cells.push_back(cell);
        ++win.count;
    }
    win.pay = pays.Pay(win.symbol, win.count);
    win.multiplier = stake.multiplier;
    win.amount = win.pay > 0 ? stake.LineBet() * win.pay * stake.multiplier : 0;
    return win;
}

// Adds up the chips on the given cells by the symbols in `names`; a cell with none adds nothing. A
// tier chip's value is already an amount of money, so only the value chips are multiplied by the
// line bet.
double ChipsScoreJudge(const std::array<int, 15>& names, const Cells& cells, double lineBet, const PayTable& pays,
                       const ChipTiers& tiers) {
    double sum = 0;
    for (const int cell : cells) {
        const int symbol = names.at(cell);
        if (symbol == none) {
            continue;
        }
        const std::optional<int> tier = TierOf(symbol);
        sum +=
            tier ? tiers.Of(*tier) : pays.Pay((symbol + kChipKeyOffset) / 10, (symbol + kChipKeyOffset) % 10) * lineBet;
    }
    return sum;
}

// The green chips' groups from entry 3 of the chip game's list.
void ReadBonusGroups(const std::vector<int>& counts, ChipAwardInfo& chips) {
    // A group needs both its cell and its count, so a lone last entry ends the loop. For 3 1 0 0 2
    // 14 6 9 0 the groups are green cell 0 with 6 and 14, then green cell 9 with none.
    for (std::size_t entry = 3; entry + 1 < counts.size();) {
        // A negative count becomes 0, so the step below still moves on by at least two entries.
        const int dropped = std::max(counts[entry + 1], 0);
        chips.GreenBonusChip.push_back(counts[entry]);
        Cells group;
        for (int index = 0; index < dropped && entry + 2 + index < counts.size(); ++index) {
            group.push_back(counts[entry + 2 + index]);
        }
        std::ranges::sort(group);
        chips.BlueBonusChips.push_back(std::move(group));
        entry += dropped + 2;
    }
}

}  // namespace

const Grid kGrid(5, 3);

// One row per reel, from 0 at the top. Cells run down each reel in turn, so 0 1 2 1 0 is cells 0,
// 4, 8, 10 and 12. `kGrid` has to stay defined above, because it is used while this table is being
// built.
const LineTable kLines = LinesFromRows(
    kGrid, {
               {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}, {0, 0, 1, 0, 0},
               {2, 2, 1, 2, 2}, {1, 2, 2, 2, 1}, {1, 0, 0, 0, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {0, 1, 0, 1, 0},
               {2, 1, 2, 1, 2}, {1, 0, 1, 0, 1}, {1, 2, 1, 2, 1}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 2, 0, 2, 0},
               {2, 0, 2, 0, 2}, {1, 0, 2, 0, 1}, {1, 2, 0, 2, 1}, {0, 0, 2, 0, 0}, {2, 2, 0, 2, 2}, {0, 2, 2, 2, 0},
               {2, 0, 0, 0, 2}, {0, 2, 1, 2, 0}, {2, 0, 1, 0, 2}, {1, 1, 1, 1, 2}, {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0},
               {0, 1, 1, 1, 2}, {2, 1, 1, 1, 0}, {0, 1, 2, 1, 2}, {2, 1, 0, 1, 0}, {0, 0, 0, 0, 1}, {2, 2, 2, 2, 1},
               {0, 1, 0, 1, 2}, {2, 1, 2, 1, 0}, {1, 0, 1, 2, 1}, {1, 2, 1, 0, 1}, {1, 1, 0, 0, 0}, {1, 1, 2, 2, 2},
               {1, 0, 0, 1, 2}, {1, 2, 2, 1, 0}, {1, 0, 1, 2, 2}, {1, 2, 1, 0, 0}, {2, 1, 0, 0, 1}, {0, 1, 2, 2, 1},
               {0, 0, 1, 2, 1}, {2, 2, 1, 0, 1},
           });

const PayTable kPays = [] {
    PayTable pays{
        {Ace, 3, {5, 10, 50}},     {Jack, 3, {5, 10, 50}},       {Queen, 3, {5, 10, 50}},  {King, 3, {5, 10, 50}},
        {Poker, 3, {10, 25, 100}}, {Whisky, 3, {10, 25, 100}},   {Dice, 3, {10, 25, 100}}, {Boss, 3, {20, 60, 200}},
        {Wild, 3, {1, 1, 1}},      {Jackpot, 3, {40, 150, 500}},
    };
    for (int index = 0; index < std::ssize(kChipValues); ++index) {
        for (const int chip : {BlueChip10 + index, GreenChip10 + index}) {
            // The key is split into a symbol and a count: blue 50 is 15, its key 125, stored under
            // symbol 12 with count 5. `ChipsScoreJudge` splits it the same way, so the two must
            // change together. Lines never look up these rows, as they start below `Scatter`.
            const int key = chip + kChipKeyOffset;
            pays.Set(key / 10, key % 10, kChipValues[index]);
        }
    }
    return pays;
}();

PayTable LinePaysOf(const PayTable& pays) {
    PayTable lines;
    // Stops at `Wild` because the chip values sit under symbols 12 to 14.
    for (int symbol = Ace; symbol <= Wild; ++symbol) {
        for (const auto& [count, pay] : pays.PaysOf(symbol)) {
            lines.Set(symbol, count, pay);
        }
    }
    return lines;
}

bool IsChip(int symbol) {
    return symbol >= BlueChip10 && symbol <= GreenChipBig;
}

bool IsBlueChip(int symbol) {
    return symbol >= BlueChip10 && symbol <= BlueChipBig;
}

bool IsGreenChip(int symbol) {
    return symbol >= GreenChip10 && symbol <= GreenChipBig;
}

// Leaves any other symbol as it is, so `TierOf` and `ChipValue` can pass in either colour or no
// chip at all.
int GreenChipTransBlueChips(int symbol) {
    return IsGreenChip(symbol) ? symbol - kGreenOffset : symbol;
}

std::optional<int> TierOf(int symbol) {
    const int blue = GreenChipTransBlueChips(symbol);
    if (blue < kFirstTier || blue > BlueChipBig) {
        return std::nullopt;
    }
    return blue - kFirstTier;
}

// Gives 0 for tier chips and for symbols that are no chip.
int ChipValue(int symbol) {
    const int blue = GreenChipTransBlueChips(symbol);
    return blue >= BlueChip10 && blue < kFirstTier ? kChipValues.at(blue - BlueChip10) : 0;
}

ChipTiers ChipTiers::At(double totalBet, const std::vector<double>& roomList) {
    constexpr std::size_t kEntries = 5;
    if (roomList.size() < kEntries || totalBet < roomList[0]) {
        return {};
    }
    // The list runs from Big down to Mini, the reverse of the tier numbers in `Of`. With a bet of
    // 4 and the list 2, 1000, 200, 50, 10, Big is 4000 and Mini 40.
    return {.Big = totalBet * roomList[1],
            .Medium = totalBet * roomList[2],
            .Small = totalBet * roomList[3],
            .Mini = totalBet * roomList[4]};
}

double ChipTiers::Of(int tier) const {
    const std::array<double, kTiers> values{Mini, Small, Medium, Big};
    return tier >= 0 && tier < kTiers ? values[tier] : 0;
}

Evaluation AwardCal(const Board& final, const Board& first, const Stake& stake, const PayTable& pays,
                    const ChipRound& chipRound, const ChipAwardInfo& previous, const ChipTiers& tiers) {
    Evaluation result;
    if (!chipRound.running) {
        for (int line = 1; line <= std::min(stake.lines, static_cast<int>(std::ssize(kLines))); ++line) {
            if (Win win = SingleLineAward(final, line, stake, pays); win.amount > 0) {
                result.outcome.wins.push_back(std::move(win));
            }
        }
    }

    for (int cell = 0; cell < kCells; ++cell) {
        if (final.at(cell) == Scatter) {
            result.scatters.push_back(cell);
        }
        // Written for each cell, so a reel keeps the running total after its last cell: scatters
        // on cells 0, 4, 11 and 12 give 1, 2, 2, 3, 4.
        result.axis_Scatter.at(kGrid.ReelOf(cell)) = static_cast<int>(result.scatters.size());
    }
    result.outcome.scatters = CountScatters(final, kGrid, Scatter, kScattersToStart);

    ChipAwardInfo& chips = result.chips;
    // Held chips, their names and the count carry over, while the lists that describe a single
    // spin start empty. Outside a running game the record starts blank.
    if (chipRound.running) {
        chips = previous;
        chips.pos_newChips.clear();
        chips.newChipType.clear();
        chips.BlueBonusChips.clear();
        chips.GreenBonusChip.clear();
        chips.axis_Chip = {};
    }
    bool dropped = false;
    for (int cell = 0; cell < kCells; ++cell) {
        const int symbol = final.at(cell);
        // A held chip is already in the record; taking it again would count and pay it as new.
        if (!IsChip(symbol) || (chipRound.running && std::ranges::count(chips.pos_Chips, cell) > 0)) {
            continue;
        }
        const LTU_ChipType type = IsBlueChip(symbol) ? LTU_ChipType::Blue : LTU_ChipType::Green;
        ++chips.count_Chips;
        chips.pos_Chips.push_back(cell);
        chips.ChipName.at(cell) = symbol;
        chips.ChipType.at(cell) = type;
        // `first` is the board before the drop, so a new blue chip that differs from it there did
        // not land. It joins the held chips but not the new ones, because its pay comes through
        // `BlueBonusChips` and would otherwise be added twice.
        if (type == LTU_ChipType::Blue && chipRound.running && first.at(cell) != symbol) {
            dropped = true;  // a blue chip that a green one dropped, not one that landed
        } else {
            chips.pos_newChips.push_back(cell);
            chips.newChipType.push_back(type);
        }
    }
    if (dropped) {
        ReadBonusGroups(chipRound.counts, chips);
    }
    // New chips are in cell order, so the ranks rise from left to right: cells 3, 10 and 11 give
    // reel 1 rank 1 and reel 3 rank 2.
    int rank = 0;
    for (const int cell : chips.pos_newChips) {
        int& entry = chips.axis_Chip.at(kGrid.ReelOf(cell));
        if (entry == 0) {
            entry = ++rank;
        }
    }
    // New cells were appended after the held ones, so the order has to be restored.
    std::ranges::sort(chips.pos_Chips);

    if (chipRound.reported) {
        // Must be read before `isWin` is set: only a record that was not yet winning starts the
        // game.
        result.startsChipGame = !chips.isWin;
        chips.isWin = true;
    } else if (!chips.isWin) {
        chips.rate_Chips = chips.rate_singleRoundChips = 0;
        return result;
    }
    const double lineBet = stake.LineBet();
    double bonus = 0;
    for (const Cells& group : chips.BlueBonusChips) {
        bonus += ChipsScoreJudge(chips.ChipName, group, lineBet, pays, tiers);
    }
    chips.rate_Chips = ChipsScoreJudge(chips.ChipName, chips.pos_Chips, lineBet, pays, tiers);
    // A green 100 that drops two blue 50s at a line bet of 1 makes 100 + 50 + 50 = 200 for this
    // spin, while `rate_Chips` also counts the held chips. The stake's multiplier is not applied
    // to chips.
    chips.rate_singleRoundChips = bonus + ChipsScoreJudge(chips.ChipName, chips.pos_newChips, lineBet, pays, tiers);
    result.outcome.extra = chips.rate_singleRoundChips;
    return result;
}

}  // namespace gh::luster_tokens

/*
 * Settles the pays of a slot round and of the train of carts above its reels. A board is first
 * scored for line wins and its dynamites counted; the reels they stand on then decide whether a
 * blast is due, and the carts hit are priced separately. The remaining functions choose the dice
 * faces to show for a total and the order in which feature carts are taken up. They keep no state
 * between calls, so what was hit or awarded before must be passed in.
 */
#include "games/slots/MightyDigger/Rules.h"

#include <algorithm>

namespace gh::mighty_digger {

const Grid kGrid(kReels, kRows);

// Cells are numbered down each reel before moving to the next, so cell / kRows gives the reel: {1,
// 4, 7, 10, 13} is the middle row.
const LineTable kLines{
    {1, 4, 7, 10, 13}, {0, 3, 6, 9, 12},  {2, 5, 8, 11, 14}, {0, 3, 7, 9, 12},  {2, 5, 7, 11, 14},
    {0, 3, 8, 9, 12},  {2, 5, 6, 11, 14}, {0, 4, 6, 10, 12}, {2, 4, 8, 10, 14}, {0, 4, 7, 10, 12},
    {2, 4, 7, 10, 14}, {0, 4, 8, 10, 12}, {2, 4, 6, 10, 14}, {0, 5, 6, 11, 12}, {2, 3, 8, 9, 14},
    {0, 5, 8, 11, 12}, {2, 3, 6, 9, 14},  {1, 3, 6, 9, 13},  {1, 5, 8, 11, 13}, {1, 3, 7, 9, 13},
    {1, 5, 7, 11, 13}, {1, 4, 8, 10, 13}, {1, 4, 6, 10, 13}, {1, 3, 8, 9, 13},  {1, 5, 6, 11, 13},
};

const SymbolRoles kRoles{.wilds = {{WILD}}, .scatters = {Dynamite}};

const PayTable kPays{
    {Donkey, 3, {200, 600, 1200}}, {Pickaxe, 3, {60, 180, 600}}, {Miner, 3, {200, 600, 2000}},
    {Topaz, 3, {12, 36, 120}},     {Ruby, 3, {20, 60, 200}},     {Amethyst, 3, {16, 48, 160}},
    {Sapphire, 3, {8, 24, 80}},    {Kettle, 3, {40, 120, 400}},  {Lamp, 3, {80, 240, 800}},
    {WILD, 3, {200, 600, 2000}},
};

PayTable PaysFrom(const ServerPays& server) {
    return ServerPaysOr(kPays, server, kServerPaysFrom);
}

// A range test on the enumerators: an award placed between Ore and Large counts as an amount and
// is paid by PayCarts.
bool IsAmount(int award) {
    return award >= Ore && award <= Large;
}

bool IsDice(int award) {
    return award >= WinSpins && award <= Wilds;
}

// The same draw gives the same faces, and a negative draw counts as 0. With fewer than two dice
// the second face is 0.
std::array<int, 2> SplitDice(int total, int dice, int draw) {
    if (dice < 2) {
        return {std::clamp(total, 1, kDieFaces), 0};
    }
    total = std::clamp(total, 2, kMostDice);
    // A pair for a total that one die could show: a first face from 1 to 5 that is no more than the total; the whole
    // total as the first face shows as the total less one and one.
    if (total <= kDieFaces) {
        const int first = 1 + std::max(draw, 0) % std::min(kDieFaces - 1, total);
        return first == total ? std::array{total - 1, 1} : std::array{first, total - first};
    }
    // Both bounds keep the second face on the die too: a total of 9 allows a first face of 3 to 6,
    // so draw 5 gives 3 + 5 % 4 = 4 and the pair {4, 5}.
    const int lowest = std::max(1, total - kDieFaces);
    const int highest = std::min(kDieFaces, total - 1);
    const int first = lowest + std::max(draw, 0) % (highest - lowest + 1);
    return {first, total - first};
}

// Empty when a single die is shown and the total is more than it can show, so callers must check
// before reading the faces.
std::optional<std::array<int, 2>> FacesShown(int total, int shownDice, int draw) {
    if (shownDice < 2 && total > kDieFaces) {
        return std::nullopt;
    }
    return SplitDice(total, shownDice < 2 ? 1 : 2, draw);
}

CartPay PayCarts(const std::vector<int>& carts, const std::vector<int>& values, const std::vector<int>& hit,
                 const std::vector<int>& before, double totalBet, double jackpot) {
    CartPay pay;
    bool grand = false;
    for (const int reel : hit) {
        // Entry reel + 1 rides over the reel; a train cut short has plain carts where it ends.
        const auto at = static_cast<std::size_t>(reel + 1);
        const int cart = at < carts.size() ? carts[at] : 0;
        const int value = at < values.size() ? values[at] : 0;
        if (IsAmount(cart)) {
            // Values are multiples of the total bet: a value of 5 at a bet of 2 adds 10.
            pay.amounts += value * totalBet;
        }
        grand = grand || cart == GrandJackpot;
    }
    std::vector<int> all = before;
    all.insert(all.end(), hit.begin(), hit.end());
    // Duplicates must go before counting, and unique only drops neighbours, hence the sort. Reels
    // {0, 1} before and {1, 2, 3, 4} now make five distinct reels, a sweep.
    std::ranges::sort(all);
    const auto [first, last] = std::ranges::unique(all);
    all.erase(first, last);
    // Without a new hit there is no sweep, so reels completed earlier do not pay the jackpot
    // again. A grand cart and a sweep together still pay it once.
    const bool sweep = !hit.empty() && std::ssize(all) == kReels;
    pay.jackpot = grand || sweep ? jackpot : 0;
    return pay;
}

Outcome MightyDigger_WinCalculate::Evaluate(const Board& board, const Stake& stake) const {
    Outcome outcome{.wins = LineWins(board, kLines, kRoles, pays_, stake)};
    // Dynamites pay nothing of their own: what they blow up pays, and the server says which carts that is.
    outcome.scatters = CountScatters(board, kGrid, Dynamite, kGrid.CellCount() + 1);
    return outcome;
}

// Reels come out in ascending order, each at most once, which DynamitesWin needs to read the
// rightmost from back().
std::vector<int> DynamiteReels(const Board& board) {
    std::vector<int> reels;
    for (int reel = 0; reel < kReels; ++reel) {
        const auto first = board.begin() + reel * kRows;
        if (std::find(first, first + kRows, Dynamite) != first + kRows) {
            reels.push_back(reel);
        }
    }
    return reels;
}

bool DynamitesWin(const Board& board, const std::vector<int>& awarded) {
    const std::vector<int> reels = DynamiteReels(board);
    if (reels.empty()) {
        return false;
    }
    // Only the last reels are compared: dynamites on 1 and 3 win after an award of {1}, but not
    // after {1, 3}.
    return awarded.empty() || reels.back() != awarded.back();
}

std::vector<int> CartsTakenUp(const std::vector<int>& carts, int respinsLeft, int multiplier, bool wildsStand) {
    const auto award = [&carts](int reel) {
        const auto at = static_cast<std::size_t>(reel + 1);
        return at < carts.size() ? carts[at] : 0;
    };
    std::vector<int> reels;
    for (int reel = 0; reel < kReels; ++reel) {
        if ((award(reel) == WinSpins && respinsLeft > 0) || (award(reel) == Multiplier && multiplier >= 2)) {
            reels.push_back(reel);
        }
    }
    // Wilds go in a second pass so that they follow the spins and multipliers: Wilds on reel 0 and
    // a Multiplier of 2 on reel 3 give {3, 0}. The result is therefore not sorted by reel.
    for (int reel = 0; wildsStand && reel < kReels; ++reel) {
        if (award(reel) == Wilds) {
            reels.push_back(reel);
        }
    }
    return reels;
}

std::array<int, 6> DynamiteMarks(const Board& board) {
    std::array<int, 6> marks{};
    int count = 0;
    for (int cell = 0; cell < kReels * kRows; ++cell) {
        if (board.at(cell) == Dynamite) {
            // Numbers run from 1 across the board, and 0 means no dynamite. A second dynamite on a
            // reel overwrites the first one's number.
            marks.at(cell / kRows) = ++count;
        }
    }
    return marks;
}

}  // namespace gh::mighty_digger

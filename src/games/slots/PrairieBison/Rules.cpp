/*
 * Works out line wins, bonus scatters and full buffalo reels for a five-reel board, and converts
 * the pay table to and from flat integer keys. FindBigWild turns a board and its Feature into a
 * BigWild, which the caller then hands to CalAllBingoLines with the same board and feature. That
 * call overlays the wild reels, derives one multiplier for the whole board and lets CalLTR score
 * each line. Both paths go through LineBoard, so they agree on which reels are wild.
 */
#include "games/slots/PrairieBison/Rules.h"

#include <algorithm>

namespace gh::prairie_bison {
namespace {

constexpr int kFirstCount = 3;
constexpr int kLastCount = 5;

bool IsWild(int symbol) {
    return symbol == Buffalo_B || symbol == Buffalo_Wild;
}

bool IsFull(const Board& board, int reel, int symbol) {
    for (int row = 0; row < kRows; ++row) {
        if (board[reel * kRows + row] != symbol) {
            return false;
        }
    }
    return true;
}

}  // namespace

const Grid kGrid(5, kRows);

// Each line holds one cell per reel, left to right, numbered reel * kRows + row; in {0, 4, 9, 12,
// 16} the 9 is reel 2, row 1.
const LineTable kLines{
    {0, 4, 8, 12, 16},  {1, 5, 9, 13, 17},  {2, 6, 10, 14, 18}, {3, 7, 11, 15, 19}, {0, 4, 9, 12, 16},
    {3, 7, 10, 15, 19}, {0, 5, 8, 13, 16},  {3, 6, 11, 14, 19}, {0, 5, 9, 13, 16},  {3, 6, 10, 14, 19},
    {0, 5, 10, 13, 16}, {3, 6, 9, 14, 19},  {1, 4, 8, 12, 17},  {2, 7, 11, 15, 18}, {1, 4, 9, 12, 17},
    {2, 7, 10, 15, 18}, {1, 5, 8, 13, 17},  {2, 6, 11, 14, 18}, {1, 5, 10, 13, 17}, {2, 6, 9, 14, 18},
    {1, 6, 9, 14, 17},  {2, 5, 10, 13, 18}, {1, 6, 10, 14, 17}, {2, 5, 9, 13, 18},  {1, 6, 11, 14, 17},
    {2, 5, 8, 13, 18},  {0, 4, 8, 13, 18},  {3, 7, 11, 14, 17}, {0, 5, 8, 12, 16},  {3, 6, 11, 15, 19},
    {1, 6, 9, 12, 17},  {2, 5, 10, 15, 18}, {1, 4, 9, 14, 17},  {2, 7, 10, 13, 18}, {0, 5, 10, 15, 18},
    {3, 6, 9, 12, 17},  {1, 5, 10, 15, 19}, {2, 6, 9, 12, 16},  {1, 6, 11, 15, 19}, {2, 5, 8, 12, 16},
};

// Pays run from three of a kind upwards. Buffalo_Wild has no row, since CalLTR books runs of wilds
// under Buffalo_B.
const PayTable kPays{
    {Ten, 3, {2, 4, 25}},
    {J, 3, {2, 4, 25}},
    {Q, 3, {2, 4, 25}},
    {K, 3, {5, 10, 50}},
    {A, 3, {6, 15, 60}},
    {Chameleon, 3, {8, 20, 80}},
    {Eagle, 3, {15, 40, 150}},
    {Moose, 3, {10, 25, 100}},
    {Wolf, 3, {12, 30, 125}},
    {Buffalo_A, 3, {20, 80, 200}},
    {Buffalo_B, 3, {40, 200, 1000}},
};

// Packs symbol and count into 1 to 33, three keys per symbol, with 0 meaning no award. Buffalo_A
// takes 28 to 30 and Buffalo_B 31 to 33. SplitAwardKey must stay the exact inverse.
int AwardKey(int symbol, int count) {
    if (count < kFirstCount || count > kLastCount) {
        return 0;
    }
    if (symbol >= Ten && symbol <= Wolf) {
        return 3 * symbol - 5 + count;
    }
    if (symbol == Buffalo_A) {
        return 25 + count;
    }
    return symbol == Buffalo_B ? 28 + count : 0;
}

std::optional<PayTable::SymbolCount> SplitAwardKey(int key) {
    constexpr int kLastKey = 33;
    if (key < 1 || key > kLastKey) {
        return std::nullopt;
    }
    const int index = (key - 1) / 3;  // 0 for the tens, 9 for Buffalo_A, 10 for Buffalo_B
    // Symbol values skip one number after Wolf, hence the extra step: key 33 gives index 10,
    // symbol 12 and count 5.
    const int symbol = index < Wolf ? index + 1 : index + 2;
    return PayTable::SymbolCount{symbol, (key - 1) % 3 + kFirstCount};
}

PayTable PaysFrom(const ServerPays& server) {
    return server.empty() ? kPays : PayTable::FromServer(server, SplitAwardKey);
}

ServerPays AwardPays() {
    ServerPays pays;
    for (const int symbol : kPays.Symbols()) {
        for (const auto& [count, pay] : kPays.PaysOf(symbol)) {
            pays[AwardKey(symbol, count)] = static_cast<int>(pay);
        }
    }
    return pays;
}

// Held reels turn wild only when the feature's art is Buffalo_B; with other art, a free game still
// gets its wild middle reel. The board is taken by value, so the caller's copy keeps its symbols.
Board LineBoard(Board board, const Feature& feature) {
    if (!feature.heldReels.empty() && feature.art == Buffalo_B) {
        for (const int reel : feature.heldReels) {
            std::fill_n(board.begin() + reel * kRows, kRows, Buffalo_Wild);
        }
    } else if (feature.freeGame) {
        std::fill_n(board.begin() + kMiddleReel * kRows, kRows, Buffalo_Wild);
    }
    return board;
}

BigWild FindBigWild(Board board, const Feature& feature) {
    board = LineBoard(std::move(board), feature);
    if (feature.freeGame && !feature.respin) {
        // Replaces the Buffalo_Wild that LineBoard just put here, because the Buffalo_Wild pass
        // below is skipped outside a respin and the reel would go uncounted.
        std::fill_n(board.begin() + kMiddleReel * kRows, kRows, Buffalo_B);
    }
    BigWild big;
    // Counts every matching cell, but records a reel only if it is full. A later pass overwrites
    // wildslotNum, so a full Buffalo_B reel outranks the others.
    const auto pass = [&](int symbol, Cells& cells, int kind) {
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            for (int row = 0; row < kRows; ++row) {
                if (board[reel * kRows + row] == symbol) {
                    cells.push_back(reel * kRows + row);
                    ++big.wildTotalCount;
                }
            }
            if (IsFull(board, reel, symbol)) {
                big.wildAll.push_back(reel);
                big.wildslotNum = kind;
            }
        }
    };
    pass(Buffalo_A, big.allPosA, Buffalo_A);
    if (feature.respin) {
        pass(Buffalo_Wild, big.allPosC, feature.art);
    }
    pass(Buffalo_B, big.allPosB, Buffalo_B);
    // The passes append reels symbol by symbol, and the adjacency scan needs them ascending.
    std::ranges::sort(big.wildAll);

    // The first run of adjacent full reels, lowest reels first.
    const std::vector<int>& full = big.wildAll;
    // Full reels {1, 3, 4} give a count of 2 at position 3. Different buffalo symbols can share a
    // run, and a later, longer run is ignored.
    for (std::size_t first = 0; first < full.size();) {
        std::size_t last = first;
        while (last + 1 < full.size() && full[last + 1] == full[last] + 1) {
            ++last;
        }
        if (last > first) {
            big._bigWildCnt = static_cast<int>(last - first + 1);
            big._bigWildPos = full[first];
            big.isWildLineAnim = big._bigWildCnt;
            return big;
        }
        first = last + 1;
    }
    if (!full.empty()) {
        big._bigWildCnt = 1;
        big.isWildLineAnim = full.size() == 1 ? 1 : 0;
    }
    return big;
}

// During a respin the run must exceed the reels already held, so the same held reels don't count
// as growth again.
bool GrowsRespins(const BigWild& big, const Feature& feature) {
    return big.StartsRespins() && (!feature.respin || big._bigWildCnt > feature.HeldCount());
}

// With two reels held, a run of three pays times 3, while no growth keeps times 2.
int LineMultiplier(const BigWild& big, const Feature& feature) {
    if (GrowsRespins(big, feature)) {
        return big._bigWildCnt;
    }
    return feature.respin ? std::max(feature.HeldCount(), 1) : 1;
}

Outcome PrairieBison_WinCalculate::CalAllBingoLines(const Board& board, const Stake& stake, const Feature& feature,
                                                    const BigWild& big) const {
    const Board lines = LineBoard(board, feature);
    const int bonusRate = LineMultiplier(big, feature);
    Outcome outcome;
    outcome.wins =
        JudgeLines(kLines, stake.lines, [&](const PayLine& line) { return CalLTR(lines, line, stake, bonusRate); });
    // Bonus symbols count as the reels show them: none under the free game's middle reel or a held reel.
    outcome.scatters = CountScatters(lines, kGrid, Bonus);
    outcome.scatters.isWin = outcome.scatters.Reels() == kBonusReelsToStart;
    return outcome;
}

// Buffalo_B and Buffalo_Wild stand in for every symbol; a line of only those pays as Buffalo_B; a bonus ends it.
Win PrairieBison_WinCalculate::CalLTR(const Board& board, const PayLine& line, const Stake& stake,
                                      int bonusRate) const {
    Win run{.symbol = Buffalo_B};
    for (const int cell : line) {
        const int value = board[cell];
        // While run.symbol is still Buffalo_B, the first ordinary symbol is accepted and fixes
        // what the line pays. Buffalo_B, K, Buffalo_Wild, K, Q stops at Q as four K, worth 10 in
        // kPays.
        if (value == Bonus || (run.symbol != Buffalo_B && !IsWild(value) && value != run.symbol)) {
            break;
        }
        if (IsWild(value)) {
            ++run.wilds;
        } else {
            run.symbol = value;
        }
        ++run.count;
        run.cells.push_back(cell);
    }
    if (run.count < kFirstCount) {
        return {};
    }
    run.pay = pays_.Pay(run.symbol, run.count);
    run.multiplier = bonusRate;
    run.amount = stake.LineBet() * run.pay * bonusRate;
    return run;
}

}  // namespace gh::prairie_bison

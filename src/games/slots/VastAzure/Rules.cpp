/*
 * Judges a five-reel, three-row board into line wins and a shell win, and splits free-game totals
 * into shell awards. Evaluate takes its pays from a PayTable, either kPays or one that PaysFrom
 * builds from the room's keys. Those keys rest on kAwardIndex, which AwardKey reads forwards and
 * SplitKey backwards, so its shortest runs must agree with those in kPays. ShellAwards works apart
 * from the board, on totals alone.
 */
#include "games/slots/VastAzure/Rules.h"

#include <array>

namespace gh::vast_azure {
namespace {

// Wilds count one doubling however many there are, so their own multiplier is 1.
const SymbolRoles kRoles{.wilds = {{殺人鯨}}, .scatters = {貝殼}};

constexpr int kWildDoubling = 2;
constexpr int kFewestShellReels = 2;

// By symbol, from 1.
constexpr std::array<AwardIndex, kSymbolCount + 1> kAwardIndex{{
    {0, 0},
    {1, 2},
    {5, 2},
    {9, 3},
    {12, 3},
    {15, 3},
    {18, 3},
    {21, 3},
    {24, 2},
    {28, 3},
    {31, 3},
    {34, 3},
    {37, 2},
    {41, 2},
}};

// Equals the reels of kGrid; SplitKey takes it as the end of each symbol's keys.
constexpr int kLongestRun = 5;

// Runs of two pay only for these.
bool PaysTwo(int symbol) {
    return symbol == 鯊魚 || symbol == 海龜 || symbol == Nine;
}

// Undoes AwardKey by trying each symbol until the count falls within its paying runs. Key 26 gives
// 27 for 鯊魚, too long, but 26 - 24 + 2 = 4 for Nine. Keys of different symbols never overlap, so
// the first match is the only one; 0 and 45 match none.
std::optional<PayTable::SymbolCount> SplitKey(int key) {
    for (int symbol = 1; symbol <= kSymbolCount; ++symbol) {
        const AwardIndex index = kAwardIndex[symbol];
        const int count = key - index.firstKey + index.shortestRun;
        if (count >= index.shortestRun && count <= kLongestRun) {
            return PayTable::SymbolCount{symbol, count};
        }
    }
    return std::nullopt;
}

// The shell awards the pick can hold.
constexpr std::array<ShellAward, 5> kPresetShells{{{true, 7}, {true, 10}, {true, 15}, {false, 5}, {false, 8}}};

struct TotalSplit {
    int total;
    std::vector<int> shells;  // into kPresetShells
};

// Totals include the base: 25 spins are 8 + 7 + 10, and x15 is 2 + 5 + 8.
const std::vector<TotalSplit> kSpinSplits{{15, {0}}, {18, {1}}, {23, {2}}, {25, {0, 1}}, {30, {0, 2}}, {33, {1, 2}}};
const std::vector<TotalSplit> kMultiplierSplits{{7, {3}}, {10, {4}}, {15, {3, 4}}};

void AddSplit(std::vector<ShellAward>& awards, const std::vector<TotalSplit>& splits, int total) {
    const auto split = std::ranges::find(splits, total, &TotalSplit::total);
    if (split == splits.end()) return;
    for (const int shell : split->shells) awards.push_back(kPresetShells.at(shell));
}

}  // namespace

const Grid kGrid(5, 3);

// Cells are numbered down each reel, reel * 3 + row, so 0, 3, 6, 9, 12 is the top row.
const LineTable kLines{
    {1, 4, 7, 10, 13}, {0, 3, 6, 9, 12},  {2, 5, 8, 11, 14}, {0, 4, 8, 10, 12}, {2, 4, 6, 10, 14},
    {1, 3, 6, 9, 13},  {1, 5, 8, 11, 13}, {0, 3, 7, 11, 14}, {2, 5, 7, 9, 12},  {1, 5, 7, 9, 13},
    {1, 3, 7, 11, 13}, {0, 4, 7, 10, 12}, {2, 4, 7, 10, 14}, {0, 4, 6, 10, 12}, {2, 4, 8, 10, 14},
    {1, 4, 6, 10, 13}, {1, 4, 8, 10, 13}, {0, 3, 8, 9, 12},  {2, 5, 6, 11, 14}, {0, 5, 8, 11, 12},
    {2, 3, 6, 9, 14},  {1, 5, 6, 11, 13}, {1, 3, 8, 9, 13},  {0, 5, 6, 11, 12}, {2, 3, 8, 9, 14},
};

const PayTable kPays{
    {鯊魚, 2, {2, 25, 125, 750}}, {海龜, 2, {2, 25, 125, 750}}, {海馬, 3, {15, 75, 250}},
    {海星, 3, {15, 75, 250}},     {熱帶魚, 3, {20, 100, 400}},  {A, 3, {10, 50, 150}},
    {K, 3, {10, 50, 150}},        {Nine, 2, {2, 5, 25, 100}},   {Ten, 3, {5, 25, 100}},
    {J, 3, {5, 25, 100}},         {Q, 3, {5, 25, 100}},         {殺人鯨, 2, {5, 125, 1250, 2500}},
    {貝殼, 2, {2, 5, 20, 500}},
};

AwardIndex AwardIndexOf(int symbol) {
    if (symbol >= 0 && symbol <= kSymbolCount) return kAwardIndex[symbol];
    // -2 and -3 name a shortest run alone, with no key of its own.
    if (symbol == -2 || symbol == -3) return {.firstKey = 0, .shortestRun = -symbol};
    return {};
}

// The count must lie between the symbol's shortest run and five: two 海馬 would give 2 + 9 - 3 = 8,
// the key of five 海龜.
int AwardKey(int symbol, int count) {
    const AwardIndex index = AwardIndexOf(symbol);
    return count + index.firstKey - index.shortestRun;
}

PayTable PaysFrom(const ServerPays& room) {
    return room.empty() ? kPays : PayTable::FromServer(room, SplitKey);
}

Outcome Evaluate(const Board& board, const Stake& stake, const PayTable& pays) {
    Outcome outcome;
    outcome.wins = JudgeLines(kLines, stake.lines, [&](const PayLine& line) {
        Win run = WalkLine(board, line, kRoles);
        // Two wilds alone stop here, although kPays has an entry for them.
        if (run.count < 3 && !(run.count == 2 && PaysTwo(run.symbol))) return Win{};
        run.pay = pays.Pay(run.symbol, run.count);
        run.multiplier = run.wilds > 0 ? kWildDoubling : 1;
        run.amount = stake.betUnit * run.pay * run.multiplier * stake.multiplier;
        return run;
    });
    Scatters& shells = outcome.scatters;
    shells = CountScatters(board, kGrid, 貝殼, kFewestShellReels);
    // Rests on the reels alone, so a table without a shell pay still marks a win, with amount 0.
    shells.isWin = shells.Reels() >= kFewestShellReels;
    if (shells.isWin) {
        shells.pay = pays.Pay(貝殼, shells.Reels());
        shells.amount = stake.totalBet * shells.pay * stake.multiplier;
    }
    return outcome;
}

// Counts shells, not reels showing them: one on the first reel and two on the third jump from 1 to
// 3 and give 0. Two on the first reel also give 0, as that is its index.
int SecondShellReel(const Board& board) {
    int shells = 0;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        for (const int cell : kGrid.CellsOf(reel)) shells += board.at(cell) == 貝殼;
        if (shells == 2) return reel;
        if (shells > 2) return 0;
    }
    return 0;
}

std::vector<ShellAward> ShellAwards(int totalSpins, int multiplier) {
    std::vector<ShellAward> awards;
    AddSplit(awards, kSpinSplits, totalSpins);
    AddSplit(awards, kMultiplierSplits, multiplier);
    // Totals of 33 and x10 find three awards, 20 and x4 none; either way one award of each kind
    // takes their place.
    if (std::ssize(awards) != kPicks) {
        awards = {{true, totalSpins - kBaseFreeSpins}, {false, multiplier - kBaseMultiplier}};
    }
    return awards;
}

}  // namespace gh::vast_azure

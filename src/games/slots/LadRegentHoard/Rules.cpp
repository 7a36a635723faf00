/*
 * Prices a finished board in two passes. Each played line is walked for a run that the line table
 * prices, then the Cobra cells of the whole grid are counted and priced from the scatter table.
 * Both tables are chosen once, in the constructor, from the built-in pays or the server's, each by
 * its own threshold, so the two may come from different sources. Judging changes no member, so one
 * calculator can judge many boards.
 */
#include "games/slots/LadRegentHoard/Rules.h"

namespace gh::lad_regent_hoard {
namespace {

// A server table of 36 to 80 entries prices the lines while the scatter keeps its built-in pays;
// from 81 it prices both.
constexpr std::size_t kServerEntriesForLines = 36;
constexpr std::size_t kServerEntriesForScatter = 81;

// The cobra is no scatter to the walk: wilds before it count for it, and then pay nothing.
const SymbolRoles kRoles{.wilds = {{Pharaohx, 2}, {PharaohxX2, 2}, {PharaohxX3, 3}, {PharaohxX4, 4}}};

// Has to agree with the first count of each row in kPays, because every run that passes this limit
// is looked up there.
int ShortestRun(int symbol) {
    return symbol == Bracelet || symbol == Bastet ? 2 : 3;
}

}  // namespace

const Grid kGrid(5, 3);

// Cells are numbered down each reel, three to a reel: {0, 4, 8, 10, 12} goes top, middle, bottom,
// middle, top.
const LineTable kLines{
    {1, 4, 7, 10, 13}, {0, 3, 6, 9, 12},  {2, 5, 8, 11, 14}, {0, 4, 8, 10, 12}, {2, 4, 6, 10, 14},
    {1, 3, 7, 9, 13},  {1, 5, 7, 11, 13}, {0, 4, 6, 10, 12}, {2, 4, 8, 10, 14}, {1, 3, 6, 9, 13},
    {1, 5, 8, 11, 13}, {2, 5, 7, 11, 14}, {0, 3, 7, 9, 12},  {2, 4, 7, 10, 14}, {0, 4, 7, 10, 12},
    {0, 5, 6, 11, 12}, {2, 3, 8, 9, 14},  {1, 4, 6, 10, 13}, {1, 4, 8, 10, 13}, {2, 5, 6, 11, 14},
};

// A row's pays start at its shortest count: two Bracelets pay 5, five pay 1800.
const PayTable kPays{
    {A, 3, {5, 20, 150}},         {J, 3, {5, 15, 100}},       {K, 3, {5, 20, 150}},
    {Q, 3, {5, 15, 100}},         {Anka, 3, {20, 75, 750}},   {Bracelet, 2, {5, 100, 450, 1800}},
    {Staff, 3, {10, 25, 500}},    {Scarab, 3, {20, 75, 750}}, {Bastet, 2, {3, 50, 200, 1000}},
    {Horuseye, 3, {10, 25, 500}}, {Cobra, 3, {5, 25, 100}},
};

LadRegentHoard_WinCalculate::LadRegentHoard_WinCalculate(const ServerPays& server)
    : linePays_(ServerPaysOr(kPays, server, kServerEntriesForLines)),
      scatterPays_(ServerPaysOr(kPays, server, kServerEntriesForScatter)) {}

Award LadRegentHoard_WinCalculate::對獎規則試算(const Board& board, const Stake& stake) const {
    Award award;
    award.outcome.wins = JudgeLines(kLines, stake.lines, [&](const PayLine& line) {
        const Win run = WalkLine(board, line, kRoles);
        if (run.count > 0) {
            // Overwritten by each line that has a run, so a later run without a wild clears what
            // an earlier one set.
            award.wild = run.wilds > 0;
        }
        return SingleLineJudge(run, stake);
    });

    Scatters& scatters = award.outcome.scatters;
    scatters = CountScatters(board, kGrid, Cobra);
    if (scatters.isWin) {
        scatters.pay = scatterPays_.Require(Cobra, scatters.Count());
        // The stake's multiplier is left out: a total bet of 10 at a pay of 5 gives 50, in a
        // doubled free game too.
        scatters.amount = stake.totalBet * scatters.pay;
    }
    return award;
}

Win LadRegentHoard_WinCalculate::SingleLineJudge(Win run, const Stake& stake) const {
    if (run.symbol != Cobra && run.count >= ShortestRun(run.symbol)) {
        run.pay = linePays_.Require(run.symbol, run.count);
        run.amount = run.multiplier * (stake.LineBet() * run.pay) * stake.multiplier;
    }
    return run;
}

PayTable LadRegentHoard_WinCalculate::Pays() const {
    PayTable pays = linePays_;
    // The line table may hold other Cobra pays than those in force, so the scatter's are written
    // over them.
    for (const auto& [count, pay] : scatterPays_.PaysOf(Cobra)) {
        pays.Set(Cobra, count, pay);
    }
    return pays;
}

}  // namespace gh::lad_regent_hoard

/*
 * Scores this slot's spins for the server and writes them down for the history. The odds, grid and
 * pays go to the base dealer; Judge fills in a spin's outcome and free spins, and RecordText turns
 * that outcome into text that the history's reader takes apart by position, so the two must change
 * together.
 */
#include "base/Numbers.h"
#include "games/slots/LadRegentHoard/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace lad_regent_hoard;

const std::vector<int> kWildReels{1, 3};
const std::vector<SymbolOdds> kOdds{
    {A, 28},
    {J, 34},
    {K, 28},
    {Q, 34},
    {Anka, 14},
    {Bracelet, 8},
    {Staff, 18},
    {Scarab, 14},
    {Bastet, 10},
    {Horuseye, 18},
    {.symbol = Cobra, .weight = 6, .oncePerReel = true},
    {Pharaohx, 6, kWildReels},
    {PharaohxX2, 4, kWildReels},
    {PharaohxX3, 2, kWildReels},
    {PharaohxX4, 1, kWildReels},
};

// "line_key_pay_win_" and how many of each of the four wilds lie in the run.
std::string LineText(const Win& win, const Board& board) {
    std::string text =
        fmt::format("{}_{}_{}_{}", win.line, PayKey(win.symbol, win.count), win.pay, FormatNumber(win.amount));
    // The four wilds must keep consecutive values, from plain to ×4, since the history reads the
    // counts in this order: a single ×3 in the run gives _0_0_1_0.
    for (int wild = Pharaohx; wild <= PharaohxX4; ++wild) {
        text += fmt::format("_{}", std::ranges::count_if(win.cells, [&](int cell) { return board[cell] == wild; }));
    }
    return text + ',';
}

class LadRegentHoardDealer : public SlotDealer {
public:
    explicit LadRegentHoardDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

private:
    void Judge(Player&, Spin& spin) override {
        spin.outcome = calculator_.對獎規則試算(spin.board, spin.stake).outcome;
        // A scatter win gives the same number of spins however many scatters made it, within a
        // free game too.
        spin.freeSpinsWon = spin.outcome.scatters.isWin ? kFreeSpins : 0;
    }

    // "cells;lines;scatters;free spins"
    std::string RecordText(const Spin& spin) const override {
        std::string text = ListText(spin.board) + ';';
        for (const Win& win : spin.outcome.wins) {
            text += LineText(win, spin.board);
        }
        // This separator and the next are written even when nothing won, so a losing spin reads
        // "cells;;;" and its free spins stay the fourth field.
        text += ';';
        if (const Scatters& scatters = spin.outcome.scatters; scatters.isWin) {
            text += WinText(PayKey(Cobra, scatters.Count()), scatters.pay, scatters.amount);
        }
        return text + ';' + FreeSpinText(spin);
    }

    LadRegentHoard_WinCalculate calculator_;
};

// The wild at cell 4 fills the gap between the Ankas at cells 1 and 7, so the run passes through
// it.
Scenario WildWin(std::string name, int wild) {
    return {.name = std::move(name), .arrange = Both(Put(Anka, {1, 7}), Put(wild, {4})), .fits = IsSmallWin};
}

}  // namespace

DealerDescriptor DescribeLadRegentHoardDealer() {
    const Scenarios own{
        WildWin("wild", Pharaohx),
        WildWin("wild-x2", PharaohxX2),
        WildWin("wild-x3", PharaohxX3),
        WildWin("wild-x4", PharaohxX4),
        {.name = "anticipation", .arrange = Put(Cobra, {0, 5}), .fits = IsPlain},
    };
    return DescribeSlot<LadRegentHoardDealer>(
        {GameKind::LadRegentHoard}, DefaultRoom(std::ssize(kLines)),
        StockScenarios() + EveryShowScenarios() + FreeGameScenarios(Put(Cobra, {1, 6, 14})) + own);
}

}  // namespace gh::server

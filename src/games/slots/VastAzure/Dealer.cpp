/*
 * Deals the game on the server: it judges each spin by the game's own rules, draws the totals of a
 * free game when enough reels show shells, and writes the texts that record the spin. PayTable
 * gives the odds by award key, the same keys that RecordText writes for lines and shells.
 * DescribeVastAzureDealer ties the dealer to its game, room and scenarios, and the names of some
 * scenarios steer which free game totals Judge draws.
 */
#include "games/slots/VastAzure/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace vast_azure;

const std::vector<SymbolOdds> kOdds{
    {鯊魚, 7},
    {海龜, 7},
    {海馬, 10},
    {海星, 10},
    {熱帶魚, 9},
    {A, 14},
    {K, 14},
    {Nine, 15},
    {Ten, 16},
    {J, 16},
    {Q, 16},
    {殺人鯨, 5},
    {.symbol = 貝殼, .weight = 5, .oncePerReel = true},
};

struct FreeGameTotals {
    int spins;
    int multiplier;
};

// The totals a free game can start with, by the shape of the two shells that the pick splits them into.
const std::vector<FreeGameTotals> kTwoSpinAwards{{25, 2}, {30, 2}, {33, 2}};
// Holds each of 15, 18 and 23 spins with each of 7 and 10 as multiplier.
const std::vector<FreeGameTotals> kSpinsAndMultiplier{{15, 7}, {15, 10}, {18, 7}, {18, 10}, {23, 7}, {23, 10}};
const std::vector<FreeGameTotals> kTwoMultipliers{{8, 15}};

constexpr int kAwardKeys = 45;
constexpr int kFirstWildKey = 37;
constexpr int kLastWildKey = 40;
// The room sends the wild's odds at twice what the game's table holds: its wild run doubles them back.
constexpr int kWildKeyFactor = 2;

// Keeps no state of its own: Judge writes what a spin has won into the Spin, and RecordText reads
// it from there, so a spin has to be judged before it is recorded.
class VastAzureDealer : public SlotDealer {
public:
    explicit VastAzureDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds) {}

    // One entry per award key, from key 0.
    std::vector<int> PayTable() override {
        std::vector<int> odds(kAwardKeys, 0);
        // Relies on the symbols being numbered without gaps from the first to the last. Keys that
        // no pay maps to keep odds of 0, and a key of 45 or more throws at the at() below.
        for (int symbol = 鯊魚; symbol <= 貝殼; ++symbol) {
            for (const auto& [count, pay] : kPays.PaysOf(symbol)) {
                const int key = AwardKey(symbol, count);
                const int factor = key >= kFirstWildKey && key <= kLastWildKey ? kWildKeyFactor : 1;
                // The pay is cut to a whole number before it is doubled, so the table should hold
                // whole pays for the wild: 10 goes out as 20, but 2.5 would go out as 4.
                odds.at(key) = static_cast<int>(pay) * factor;
            }
        }
        return odds;
    }

private:
    void Judge(Player&, Spin& spin) override {
        spin.outcome = Evaluate(spin.board, spin.stake, kPays);
        // Shells count by the reels they stand on, not by their number. Too few for a free game
        // may still have won an amount, which Evaluate has already put into the outcome.
        if (spin.outcome.scatters.Reels() < kFreeGameShellReels) return;
        // More shells during a free game add a fixed number of spins and leave its multiplier as
        // it is; no new totals are drawn.
        if (spin.free) {
            spin.freeSpinsWon = kRetriggerSpins;
            return;
        }
        const FreeGameTotals totals = chance().Pick(TotalsFor(spin.scenario));
        spin.freeSpinsWon = totals.spins;
        spin.freeGame.multiplier = totals.multiplier;
    }

    // The names must match those in DescribeVastAzureDealer. Any other, "pick-mixed" and a spin
    // without a scenario included, draws from the mixed list.
    static const std::vector<FreeGameTotals>& TotalsFor(const std::string& scenario) {
        if (scenario == "pick-free-games") return kTwoSpinAwards;
        if (scenario == "pick-multipliers") return kTwoMultipliers;
        return kSpinsAndMultiplier;
    }

    // "cells;lines;shells;free game". A line is "line_key_odds_win_wild", with wild 1 when a wild doubled it, the
    // shells "key_odds_win", the free game "total_played" in a free game and "won_0" on the spin that won it.
    std::string RecordText(const Spin& spin) const override {
        std::string lines;
        for (const Win& win : spin.outcome.wins) {
            lines += WinText(win.line, AwardKey(win.symbol, win.count),
                             win.pay * win.multiplier * spin.stake.multiplier, win.amount, win.wilds > 0 ? 1 : 0);
        }
        const Scatters& shells = spin.outcome.scatters;
        const std::string shellWin =
            shells.isWin ? WinText(AwardKey(貝殼, shells.Reels()), shells.pay * spin.stake.multiplier, shells.amount)
                         : "";
        std::string free;
        // Asked first, so that a free spin which wins more spins still writes its progress: a
        // total of 18 with 3 played gives "18_3", while a paid spin that wins 18 gives "18_0". On
        // other spins the field stays empty but keeps its place after the last semicolon.
        if (spin.free) {
            free = fmt::format("{}_{}", spin.freeGame.total, spin.freeGame.played);
        } else if (spin.freeSpinsWon > 0) {
            free = fmt::format("{}_0", spin.freeSpinsWon);
        }
        return fmt::format("{};{};{};{}", ListText(spin.board), lines, shellWin, free);
    }

    // "bet unit;lines"
    std::string PlayInfo(const Spin& spin, double) const override {
        return fmt::format("{};{}", FormatNumber(spin.stake.betUnit), spin.stake.lines);
    }
};

// The test for an empty list is needed because all_of is true of no wins at all, which would let a
// losing spin through.
bool IsTwoRunWin(const Spin& spin) {
    return spin.IsPlain() && !spin.outcome.wins.empty() && !spin.outcome.scatters.isWin &&
           std::ranges::all_of(spin.outcome.wins, [](const Win& win) { return win.count == 2; });
}

bool PaysShellsAlone(const Spin& spin) {
    return spin.IsPlain() && spin.outcome.scatters.isWin;
}

}  // namespace

DealerDescriptor DescribeVastAzureDealer() {
    // The three cells have to lie on different reels, since Judge counts reels; two shells sharing
    // one would count once.
    const Scenario::Arrange threeShells = Put(貝殼, {0, 7, 14});
    const Scenario again{.arrange = threeShells, .fits = WinsFreeSpins};
    const Scenario small{.fits = IsSmallWin};
    // In "two-run" the Q stands beside the two sharks to end their run at two. The "pick"
    // scenarios share one arrangement and differ by the name that TotalsFor reads. "retrigger"
    // brings the shells again after a small win, which takes Judge through its branch for free
    // spins.
    const Scenarios own{
        {.name = "two-run", .arrange = Both(Put(鯊魚, {1, 4}), Put(Q, {7})), .fits = IsTwoRunWin},
        {.name = "wild-line", .arrange = Both(Put(海馬, {1, 7}), Put(殺人鯨, {4})), .fits = IsSmallWin},
        {.name = "two-shell-reels", .arrange = Put(貝殼, {2, 12}), .fits = PaysShellsAlone},
        {.name = "anticipation", .arrange = Put(貝殼, {0, 4}), .fits = IsPlain},
        {.name = "two-shells-on-a-reel", .arrange = Put(貝殼, {0, 1, 7}), .fits = IsPlain},
        {.name = "pick-free-games", .arrange = threeShells, .fits = WinsFreeSpins, .then = {small}},
        {.name = "pick-mixed", .arrange = threeShells, .fits = WinsFreeSpins, .then = {small}},
        {.name = "pick-multipliers", .arrange = threeShells, .fits = WinsFreeSpins, .then = {small}},
        {.name = "retrigger", .arrange = threeShells, .fits = WinsFreeSpins, .then = {small, again}},
    };
    return DescribeSlot<VastAzureDealer>({GameKind::VastAzure}, DefaultRoom(std::ssize(kLines)),
                                         StockScenarios() + FreeGameScenarios(threeShells) + own);
}

}  // namespace gh::server

/*
 * Settles each drawn board on the server: Judge redraws surplus scatters, draws the orbs'
 * multipliers, runs the extra reel and fills in the outcome. It leaves its Rounds in spin.detail,
 * from which RecordText writes the record and HasOrbs checks a scenario, so both need a spin that
 * Judge has handled. The descriptor at the end joins the dealer to the room and to arranged boards
 * for trying out the features.
 */
#include "games/slots/ring/Dealer.h"
#include "base/Numbers.h"
#include "games/slots/AbyssHexer/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace abyss_hexer;

const std::vector<SymbolOdds> kOdds{
    {J, 24},
    {Q, 24},
    {K, 24},
    {A, 22},
    {Princet, 20},
    {Princess, 14},
    {Witch, 10},
    {Logo, 7},
    {Wild, 6, {1, 2, 3}},
    {.symbol = Scatter, .weight = 5, .oncePerReel = true},
    {BBall, 12},
    {.symbol = PBall, .weight = 1, .oncePerReel = true},
};

constexpr int kBandWeights[] = {75, 20, 5};
constexpr int kLargestAdd = 10;
// At most this many scatters land during free games, which the free game does not renew.
constexpr int kMostFreeScatters = kFewestScatters - 1;

// What Judge drew for one spin, kept so that the record can be written later without drawing
// again.
struct Rounds {
    std::vector<int> multipliers;  // 15, or 30 with those after the extra reel
    std::vector<int> adds;
    Orbs orbs;
    double orbAward = 0;
};

class AbyssHexerDealer : public SlotDealer {
public:
    explicit AbyssHexerDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds) {}

private:
    int DrawMultiplier() { return ring::DrawMultiplier(chance(), kBandWeights, kLargestMultiplier); }

    void Judge(Player&, Spin& spin) override {
        if (spin.free) {
            // The first scatters found stay and each later one is drawn anew for its own reel:
            // where three are needed to win, a board with four keeps two and redraws two. This
            // comes before the multipliers are drawn, so that those match the final board.
            Cells scatters = CellsWith(spin.board, Scatter);
            for (int index = kMostFreeScatters; index < std::ssize(scatters); ++index) {
                spin.board[scatters[index]] = DrawSymbol(kGrid.ReelOf(scatters[index]));
            }
        }
        Rounds rounds;
        // One entry per cell, 0 where there is no orb, so that a cell's number is also its index
        // here.
        for (int symbol : spin.board) {
            rounds.multipliers.push_back(IsOrb(symbol) ? DrawMultiplier() : 0);
        }
        // This first count decides whether the extra reel runs at all.
        rounds.orbs = OrbCal(spin.board, rounds.multipliers);
        if (rounds.orbs.StartsFeature()) {
            int added = 0;
            for (int value = 0; value < kAddValues; ++value) {
                rounds.adds.push_back(chance().Range(1, kLargestAdd + 1));
                added += rounds.adds.back();
            }
            // Appends a second set of multipliers behind the first. With adds of 2, 5 and 7, an
            // orb of 3 becomes 17, one of 95 stops at the largest multiplier, and a cell without
            // an orb stays 0. The old value is copied out first because push_back may move the
            // vector's storage.
            for (int cell = 0; cell < kCells; ++cell) {
                const int before = rounds.multipliers[cell];
                rounds.multipliers.push_back(before > 0 ? std::min(before + added, kLargestMultiplier) : 0);
            }
            // Counted again with the longer list, since the orbs pay with what the extra reel
            // added to them.
            rounds.orbs = OrbCal(spin.board, rounds.multipliers);
            rounds.orbAward = RoundMoney(rounds.orbs.countRate * spin.stake.LineBet());
        }
        // Evaluate replaces the whole outcome, so the scatters and the orbs' award have to be set
        // after it.
        spin.outcome = Evaluate(spin.board, spin.stake);
        spin.outcome.scatters = CountScatters(spin.board, kGrid, Scatter);
        spin.outcome.extra = rounds.orbAward;
        spin.freeSpinsWon = spin.free ? 0 : FreeSpinsFor(spin.outcome.scatters.Count());
        spin.feature = rounds.orbs.StartsFeature();
        spin.info.WildMultiplier = rounds.multipliers;
        spin.info.LeftWild_X = rounds.adds;
        // The move comes last: the lines above still copy from rounds.
        spin.detail = std::move(rounds);
    }

    // "round?round;free game": the grid, and after the extra reel the grid again with its new multipliers and the
    // orbs' award on line 26, or 27 with a purple orb. A round is "cells!multipliers!awards".
    std::string RecordText(const Spin& spin) const override {
        // Throws std::bad_any_cast if the detail holds something other than Rounds.
        const auto& rounds = std::any_cast<const Rounds&>(spin.detail);
        const auto list = [](auto from, auto to) {
            std::string text = ListText(std::vector<int>(from, to));
            // Drops the last character of ListText's result, so that "!" directly follows the last
            // number.
            text.pop_back();
            return text;
        };
        const std::string cells = list(spin.board.begin(), spin.board.end());
        // Just the first 15 multipliers belong to this round; after the extra reel the list holds
        // 30.
        std::string text = cells + '!' + list(rounds.multipliers.begin(), rounds.multipliers.begin() + kCells) + '!';
        for (const Win& win : spin.outcome.wins) {
            text += WinText(win.line, PayKey(win.symbol, win.count), win.pay, win.amount);
        }
        // The line wins stay in the first round. The second has a single award with key 0, such as
        // "27_0_138_1.1,".
        if (rounds.orbs.StartsFeature()) {
            const int line = rounds.orbs.purplePostion >= 0 ? kPurpleAwardLine : kOrbAwardLine;
            text += '?' + cells + '!' + list(rounds.multipliers.begin() + kCells, rounds.multipliers.end()) + '!' +
                    WinText(line, 0, rounds.orbs.countRate, rounds.orbAward);
        }
        const FreeGame& free = spin.freeGame;
        // The ";" is written without a free game too, with an empty field after it. Spin 4 of 12
        // gives "1_12_4".
        return text + ';' + (free.total > 0 ? fmt::format("1_{}_{}", free.total, free.played) : "");
    }
};

// Asks for exactly this many orbs, so a board on which more have landed does not fit, nor one with
// a purple orb or enough scatters for free spins.
bool HasOrbs(const Spin& spin, int count) {
    const auto& rounds = std::any_cast<const Rounds&>(spin.detail);
    return rounds.orbs.orbCount() == count && rounds.orbs.purplePostion < 0 && !WinsFreeSpins(spin);
}

}  // namespace

DealerDescriptor DescribeAbyssHexerDealer() {
    const auto noScatters = [](const Spin& spin) { return spin.outcome.scatters.Count() == 0; };
    const Scenario quiet{.fits = noScatters};
    // One condition for each free spin that three scatters grant: for a grant of 12, eleven quiet
    // spins and then a small win.
    std::vector<Scenario> lastWins(FreeSpinsFor(3) - 1, quiet);
    lastWins.push_back({.fits = [=](const Spin& spin) { return IsSmallWin(spin) && noScatters(spin); }});
    const Scenarios own{
        {.name = "anticipation", .arrange = Put(Scatter, {1, 4, 10}), .fits = WinsFreeSpins},
        {.name = "orb-feature",
         .arrange = Put(BBall, {0, 4, 7, 9, 13, 14}),
         .fits = [](const Spin& spin) { return HasOrbs(spin, 6); }},
        {.name = "purple-orb",
         .arrange = Both(Put(PBall, {7}), Put(BBall, {1, 11})),
         .fits = [](const Spin& spin) { return !WinsFreeSpins(spin); }},
        {.name = "five-orbs",
         .arrange = Put(BBall, {0, 4, 8, 10, 12}),
         .fits = [](const Spin& spin) { return HasOrbs(spin, 5); }},
        {.name = "free-games-ending-quietly",
         .arrange = Put(Scatter, {2, 5, 8}),
         .fits = WinsFreeSpins,
         .then = std::vector<Scenario>(FreeSpinsFor(3), quiet)},
        {.name = "free-games-ending-on-a-win",
         .arrange = Put(Scatter, {2, 5, 8}),
         .fits = [=](const Spin& spin) { return WinsFreeSpins(spin) && spin.outcome.scatters.Count() == 3; },
         .then = lastWins},
    };
    return DescribeSlot<AbyssHexerDealer>({GameKind::AbyssHexer}, DefaultRoom(std::ssize(kLines)),
                                          StockScenarios() + FreeGameScenarios(Put(Scatter, {2, 5, 8}), false) + own);
}

}  // namespace gh::server

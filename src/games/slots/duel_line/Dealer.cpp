/*
 * Deals the rounds of the duel line slots: it draws duels for some reels, has the board paid with
 * them and writes the round as text for the history. A scenario may first put sides into
 * spin.info.SlotIcon; Judge reads them there and then overwrites the same list with the winners'
 * values. RecordText takes the duels from spin.detail, which Judge fills, so Judge has to run
 * first. The scenarios at the end set up named rounds with their duels and scatters arranged in
 * advance.
 */
#include "games/slots/duel_line/Dealer.h"

#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace duel_line;

const std::vector<SymbolOdds> kOdds{
    {J, 200},       {Q, 190},       {K, 170},       {A, 160},
    {Middle1, 110}, {Middle2, 110}, {Middle3, 110}, {High1, 70},
    {High2, 50},    {Top, 35},      {Wild, 25},     {.symbol = Scatter, .weight = 16, .oncePerReel = true},
};

constexpr int kDuelOneIn = 16;
// Zero has to stay out of this list, since a winner of 0 means a reel without a duel to the
// history and the board.
constexpr std::array kDuelValues{2, 3, 4, 5, 8, 10};
// Scatters pay these times the total bet, by count.
constexpr std::array kScatterPays{0, 0, 1, 4, 20, 100};

// The table that the server sends: every symbol with every count from 0 to 5, with the scatter's pays, so that it is
// large enough to replace the built-in one for scatters.
ServerPays ServerTable() {
    // The scatter's pays are indexed by count up to kReels, so kScatterPays needs kReels + 1
    // entries. Three scatters pay 4 times the total bet.
    ServerPays pays;
    for (int symbol = None; symbol <= Scatter; ++symbol) {
        for (int count = 0; count <= kReels; ++count) {
            pays[PayKey(symbol, count)] =
                static_cast<int>(symbol == Scatter ? kScatterPays[count] : kPays.Pay(symbol, count));
        }
    }
    return pays;
}

// A duel on a reel: the enemy's value, the player's side's, and the winner's.
struct ReelDuel {
    int enemy = 0, player = 0, winner = 0;
};
using Duels = std::array<ReelDuel, kReels>;

struct DuelSpin {
    Duels duels;
    DuelAward award;
};

class DuelLineDealer : public SlotDealer {
public:
    DuelLineDealer(const DealerContext& context, DuelRules rules)
        : SlotDealer(context, kGrid, kOdds, kPays), rules_(rules), table_(ServerTable()) {}

    std::vector<int> PayTable() override {
        std::vector<int> pairs;
        for (const auto& [key, pay] : table_) {
            pairs.insert(pairs.end(), {key, pay});
        }
        return pairs;
    }

private:
    // The winner is one of the two values by chance, not the higher one: 10 against 3 may end with
    // 3. Equal values, such as 5 and 5, give a winner of 5 that no longer tells the side.
    ReelDuel DrawDuel() {
        ReelDuel duel{.enemy = chance().Pick(kDuelValues), .player = chance().Pick(kDuelValues)};
        duel.winner = chance().OneIn(2) ? duel.enemy : duel.player;
        return duel;
    }

    void Judge(Player&, Spin& spin) override {
        Duels duels;
        // This refers to the very list that is overwritten with the winners below, so whatever
        // depends on the arrangement has to be decided before that. An empty list means that
        // nothing was arranged; five zeros mean that no duel may come.
        const std::vector<int>& arranged = spin.info.SlotIcon;
        for (int reel = 0; reel < kReels; ++reel) {
            if (!arranged.empty()) {
                // An arranged duel: 1 lets the enemy win, 2 the player's side, 0 none.
                const int side = reel < std::ssize(arranged) ? arranged[reel] : 0;
                if (side != 0) {
                    duels[reel] = DrawDuel();
                    duels[reel].winner = side == 1 ? duels[reel].enemy : duels[reel].player;
                }
            } else if (chance().OneIn(kDuelOneIn)) {
                duels[reel] = DrawDuel();
            }
        }
        if (spin.free && spin.freeGame.total > 0) {
            // Free spins keep to one duel at most, so that a series stays in proportion.
            for (int reel = 1; reel < kReels && arranged.empty(); ++reel) {
                // With the later reels cleared, a duel drawn for reel 0 is the one that can stay.
                // Arranged duels skip this loop, which lets a scenario put one on another reel.
                duels[reel] = {};
            }
        }
        std::vector<int> winners, enemies, players;
        for (const ReelDuel& duel : duels) {
            winners.push_back(duel.winner);
            enemies.push_back(duel.enemy);
            players.push_back(duel.player);
        }
        const double multiplier = spin.freeGame.total > 0 ? spin.freeGame.multiplier : 1;
        DuelAward award = AwardCal(spin.board, winners, spin.stake, rules_, ScatterPays(table_), multiplier);
        spin.outcome = award.outcome;
        spin.freeSpinsWon = award.scatterTrigger ? kFreeSpins : 0;
        spin.info.MagnificationForm = spin.board;
        spin.info.SlotIcon = winners;
        spin.info.EnemyFightMove = enemies;
        spin.info.PlayerFightMove = players;
        spin.detail = DuelSpin{duels, std::move(award)};
    }

    // "cells;awards;free game;duels"
    std::string RecordText(const Spin& spin) const override {
        const auto& [duels, award] = std::any_cast<const DuelSpin&>(spin.detail);
        std::string awards;
        for (const Win& win : spin.outcome.wins) {
            awards += WinText(win.line, PayKey(win.symbol, win.count), win.pay, win.multiplier, win.amount);
        }
        const Scatters& scatters = spin.outcome.scatters;
        if (scatters.amount > 0) {
            awards += WinText(0, PayKey(Scatter, scatters.Count()), scatters.pay, 1, scatters.amount);
        }
        std::string enemy, player, winner;
        for (const ReelDuel& duel : duels) {
            enemy += std::to_string(duel.enemy) + ',';
            player += std::to_string(duel.player) + ',';
            winner += std::to_string(duel.winner) + ',';
        }
        const std::string free = spin.freeGame.total > 0 ? "1_" + FreeSpinText(spin) : "";
        // A duel of 4 against 8 on reel 1, won by the 8, ends the record with
        // 0,4,0,0,0,_0,8,0,0,0,_0,8,0,0,0, and ReadDuels takes the three lists in that order.
        return fmt::format("{};{};{};{}_{}_{}", ListText(spin.board), awards, free, enemy, player, winner);
    }

    DuelRules rules_;
    ServerPays table_;
};

// Duels on the given reels; `side` 1 lets the enemy win, 2 the player's side.
Scenario::Arrange DuelsOn(std::vector<int> reels, int side) {
    // Even with no reels given, the list gets its kReels zeros, and being non-empty it keeps Judge
    // from drawing duels by chance. The reels must lie from 0 to kReels - 1, as the index is not
    // checked.
    return [reels = std::move(reels), side](Spin& spin) {
        spin.info.SlotIcon.assign(kReels, 0);
        for (const int reel : reels) {
            spin.info.SlotIcon[reel] = side;
        }
    };
}

Scenario Plain(Scenario scenario) {
    if (!scenario.arrange) {
        scenario.arrange = DuelsOn({}, 0);
    }
    const Scenario::Fits fits = scenario.fits;
    scenario.fits = [fits](const Spin& spin) { return (!fits || fits(spin)) && !WinsFreeSpins(spin); };
    return scenario;
}

Scenario Duel(std::string name, std::vector<int> reels, int side) {
    return {.name = std::move(name), .arrange = DuelsOn(std::move(reels), side), .fits = IsPlain};
}

Scenario ScattersOn(std::string name, Cells cells, Scenarios then = {}) {
    // The count is taken before cells is moved from. The test asks for exactly that many, so a
    // board with one more scatter does not fit.
    const int count = static_cast<int>(cells.size());
    return {.name = std::move(name),
            .arrange = Both(DuelsOn({}, 0), Put(Scatter, std::move(cells))),
            .fits = [count](const Spin& spin) { return spin.outcome.scatters.Count() == count; },
            .then = std::move(then)};
}

}  // namespace

DealerDescriptor DescribeDuelLineDealer(GameKind kind, DuelRules rules) {
    const Cells trigger{2, 8, 14};
    // Ten free spins get nine entries here: index 0 is the first spin, and the push_back below
    // adds the tenth.
    Scenarios freeSpins(kFreeSpins - 1, Plain({}));
    Scenarios retrigger = freeSpins;
    retrigger[2] = ScattersOn("", {0, 6, 22});
    Scenarios duelInFree = freeSpins;
    duelInFree[0] = Duel("", {1}, 2);
    duelInFree.push_back(Duel("", {3}, 1));  // the last free spin holds a duel
    Scenarios own{
        Plain({.name = "lose", .arrange = DuelsOn({}, 0), .fits = IsLoss}),
        Plain({.name = "win",
               .arrange = DuelsOn({}, 0),
               .fits = [](const Spin& spin) { return IsSmallWin(spin) && spin.Win() > 0; }}),
        Duel("duel", {2}, 2),
        Duel("duel-enemy", {1}, 1),
        Duel("duel-two", {1, 3}, 2),
        Duel("duel-five", {0, 1, 2, 3, 4}, 1),
        ScattersOn("two-scatters", {0, 6}),
        {.name = "anticipation",
         .arrange = Both(DuelsOn({}, 0), Put(Scatter, {0, 6})),
         .fits = [](const Spin& spin) { return spin.outcome.scatters.Count() == 2 && !WinsFreeSpins(spin); }},
        ScattersOn("free-games", trigger, freeSpins),
        {.name = "scatters-alone",
         .arrange = Both(DuelsOn({}, 0), Put(Scatter, trigger)),
         .fits = [](const Spin& spin) { return spin.outcome.scatters.Count() == 3 && spin.outcome.wins.empty(); },
         .then = freeSpins},
        ScattersOn("retrigger", trigger, retrigger),
        ScattersOn("free-duels", trigger, duelInFree),
        ScattersOn("scatter-pay", {0, 6, 12, 18}, freeSpins),
    };
    // The lambda holds its own copy of rules, so it can still make a dealer after this function
    // has returned.
    return DescribeSlot(
        {kind}, DefaultRoom(std::ssize(kLines)), StockScenarios() + own,
        [rules](const DealerContext& context) { return std::make_unique<DuelLineDealer>(context, rules); });
}

}  // namespace gh::server

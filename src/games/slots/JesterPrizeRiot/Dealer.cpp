/*
 * Deals this game's spins on the server, prices them and writes them to the record. Judge first
 * clears the board of scatters that don't count, then sets the multiplier and free spins, draws
 * the strongroom values and prices the result. Settle comes after it and keeps, for the player,
 * which reels have given a scatter. Between the two, LeftWild_X carries the reels collected before
 * the spin, and ExtData2 the strongroom values that pricing and record both read.
 */
#include "games/slots/JesterPrizeRiot/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SingleBetRoom.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace jester_prize_riot;

constexpr int kFreeSpins = 8;
constexpr int kSpinsPerScatter = 2;
constexpr int kBuyMultiple = 60;
// Strongroom values are stored times ten: a drawn 3 goes into ExtData2 as 30.
constexpr int kTenths = 10;

const std::vector<SymbolOdds> kOdds{
    {J, 30},
    {Q, 30},
    {K, 24},
    {A, 24},
    {Rabbit, 16},
    {Seal, 13},
    {Bear, 10},
    {Elephant, 8},
    {Magician, 7},
    {Logo, 5},
    {.symbol = Scatter, .weight = 5, .oncePerReel = true},
};
// Paired by index with the weights below, so both lists must keep the same length. The weights add
// up to 1000: a cell stays without a value 760 times in 1000 and gets 30 once.
constexpr std::array kValues{0, 1, 2, 3, 5, 10, 20, 30};
constexpr std::array kValueWeights{760, 120, 60, 30, 18, 8, 3, 1};

// The reels that have given their scatter to the running free game: 1 or 0 each.
struct Collected {
    std::vector<int> reels = std::vector<int>(kGrid.Reels());
};

Strongroom StrongroomOf(const Spin& spin) {
    return Strongroom(std::vector<int>(spin.info.ExtData2.begin(), spin.info.ExtData2.end()));
}

class JesterPrizeRiotDealer : public SlotDealer {
public:
    explicit JesterPrizeRiotDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds) {}

private:
    void Judge(Player& player, Spin& spin) override {
        // A paid spin starts from an empty collection, whatever the player's last free game has
        // left in the state.
        const std::vector<int> collected = spin.free ? player.State<Collected>().reels : Collected().reels;
        // A reel gives one scatter to a free game, and no more.
        std::vector<int> given = collected;
        for (int cell : CellsWith(spin.board, Scatter)) {
            // Marks the reel and reads its earlier mark in one step, so a second scatter on one
            // reel in the same spin is redrawn too.
            if (std::exchange(given[kGrid.ReelOf(cell)], 1) == 1) {
                spin.board[cell] = DrawSymbol(kGrid.ReelOf(cell));
            }
        }
        const int landed = std::ssize(CellsWith(spin.board, Scatter));
        // Counts old and new scatters together: with three collected and one landed the multiplier
        // is that for four, while the spins won are for the new one alone, 2. A free spin without
        // a scatter wins none.
        const int multiplier = MultiplierFor(landed + std::ranges::count(collected, 1));
        if (multiplier > 0) {
            spin.stake.multiplier = spin.freeGame.multiplier = multiplier;
            spin.freeSpinsWon = spin.free ? landed * kSpinsPerScatter : kFreeSpins;
        }
        // The collection from before this spin, not `given`: Settle adds the new reels itself.
        spin.info.LeftWild_X = collected;
        // Needs the final board, as a scatter's cell gets no value, and the multiplier, which a
        // free spin's values are copied with. Pricing in turn needs the values.
        DrawValues(spin);
        spin.outcome = AwardCal(spin.board, StrongroomOf(spin), spin.stake, spin.free);
    }

    // A scenario may have put the first nine.
    void DrawValues(Spin& spin) {
        auto& tenths = spin.info.ExtData2;
        // Goes on from the values already there, so a scenario's own are kept and just the missing
        // ones are drawn.
        for (int index = std::ssize(tenths); index < kStrongroomCells; ++index) {
            const bool carries = spin.board[kFirstStrongroomCell + index] != Scatter;
            tenths.push_back(carries ? kTenths * kValues[chance().Weighted(kValueWeights)] : 0);
        }
        // A free spin's list holds a second, multiplied set behind the plain one: 20 at a
        // multiplier of 5 comes again as 100, kStrongroomCells places on.
        for (int index = 0; spin.free && index < kStrongroomCells; ++index) {
            tenths.push_back(tenths[index] * spin.freeGame.multiplier);
        }
    }

    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        std::vector<int>& collected = player.State<Collected>().reels;
        // After a paid spin this empties the collection, so a new free game begins with just the
        // reels that started it.
        collected = spin.info.LeftWild_X;
        for (int cell : spin.outcome.scatters.cells) {
            collected[kGrid.ReelOf(cell)] = 1;
        }
        broadcast.Bonus = spin.stake.totalBet;
    }

    // "cells;strongroom values;wins;free game"
    std::string RecordText(const Spin& spin) const override {
        const Strongroom strongroom = StrongroomOf(spin);
        // Includes the multiplier, so the amounts written are final, while pays and values stand
        // bare.
        const double bet = spin.stake.totalBet * spin.stake.multiplier;
        std::string text = ListText(spin.board) + ';';
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            text += fmt::format("{},", strongroom.ValueAt(cell) * kTenths);
        }
        text += ';';
        for (const Win& win : spin.outcome.wins) {
            text += WinText(PayKey(win.symbol, win.count), win.pay, win.ways, win.pay * win.ways * bet);
            for (int cell : strongroom.Collected(spin.board, win.symbol)) {
                // A value of 3 at a bet of 20 is written as 30, once, for 60.
                const int value = strongroom.ValueAt(cell);
                text += WinText(kStrongroomKey, value * kTenths, 1, value * bet);
            }
        }
        text += ';';
        // Outside a free game this last field stays empty. Otherwise it opens with 2 for a bought
        // game and 1 for one that was won.
        if (const FreeGame& game = spin.freeGame; game.total > 0) {
            text +=
                fmt::format("{}_{}_{}_{}", game.bought ? 2 : 1, ScattersFor(game.multiplier), game.total, game.played);
        }
        return text;
    }
};

// Three magicians in the middle row, the third with a value, among a badge of each kind.
void PutPrizes(Spin& spin) {
    Put(Magician, {1, 4, 7})(spin);
    // In tenths, from the first strongroom cell on: the second entry gives the third magician 10.
    spin.info.ExtData2 = std::vector<double>{0, 100, 0, 50, 0, 200, 0, 0, 300};
}

Scenario::Fits Lands(int scatters) {
    return [scatters](const Spin& spin) { return spin.outcome.scatters.Count() == scatters; };
}

bool Wins(const Spin& spin) {
    return spin.IsPlain() && spin.Win() > 0;
}

}  // namespace

DealerDescriptor DescribeJesterPrizeRiotDealer() {
    // Cells run down the reels, three to a reel, so these are on reels 0, 1 and 2. Scatters added
    // in later spins, in cells 10 and 13, need reels that haven't given yet, or Judge would redraw
    // them.
    const auto trigger = Put(Scatter, {1, 3, 8});
    const Scenario prizes{.arrange = PutPrizes, .fits = Wins};
    const Scenarios own{
        {.name = "strongroom", .arrange = PutPrizes, .fits = IsSmallWin},
        {.name = "anticipation", .arrange = Put(Scatter, {0, 5}), .fits = IsPlain},
        {.name = "free-games", .arrange = trigger, .fits = Lands(kScattersToStart), .then = {prizes}},
        {.name = "free-games-x10", .arrange = Put(Scatter, {1, 3, 8, 10, 12}), .fits = WinsFreeSpins, .then = {prizes}},
        {.name = "upgrade",
         .arrange = trigger,
         .fits = Lands(kScattersToStart),
         .then = {{.arrange = Both(PutPrizes, Put(Scatter, {10})), .fits = Lands(1)}, {.arrange = Put(Scatter, {13})}}},
        {.name = "buy", .arrange = trigger, .fits = WinsFreeSpins},
    };
    return DescribeSlot<JesterPrizeRiotDealer>({GameKind::JesterPrizeRiot}, SingleBetRoom(kBuyMultiple),
                                               StockScenarios() + own);
}

}  // namespace gh::server

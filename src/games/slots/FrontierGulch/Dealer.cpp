/*
 * Deals FrontierGulch's spins on the server: Judge scores a board of weighted symbols, and in a
 * free spin first redraws it so that the middle reel holds only wilds and barrels. One table of
 * barrel odds feeds the pay table, the scoring and the round's info. Judge keeps the Award in the
 * spin's detail, where RecordText later finds the barrels. The scenarios at the end place chosen
 * symbols to bring about set outcomes.
 */
#include "games/slots/corsair_line/Dealer.h"

#include "games/slots/FrontierGulch/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace frontier_gulch;

constexpr int kMiddleReel = 2;
// Stands above kOdds because globals in one file are initialised in order and kOdds reads it.
const std::vector<int> kWildReel{kMiddleReel};
// The entries open to every reel have weights adding up to 1135; the middle reel's own nine add
// 102.
const std::vector<SymbolOdds> kOdds{
    {Jack, 210},
    {Queen, 210},
    {King, 170},
    {Ace, 170},
    {Dynamite, 130},
    {Horses, 90},
    {Revolver, 60},
    {Purse, 40},
    {Wanted, 25},
    {.symbol = Scatter, .weight = 30, .oncePerReel = true},
    {Wildx1, 40, kWildReel},
    {Wildx2, 24, kWildReel},
    {Wildx4, 10, kWildReel},
    {Wildx8, 4, kWildReel},
    {BarrelMini, 12, kWildReel},
    {BarrelSmall, 6, kWildReel},
    {BarrelMedium, 3, kWildReel},
    {BarrelLarge, 2, kWildReel},
    {BarrelUltra, 1, kWildReel},
};

// Five sizes from BarrelMini to BarrelUltra, then the same five for a bought game: BarrelUltra
// pays 200, or 250 when bought.
constexpr BarrelOdds kBarrelOdds{4, 8, 15, 40, 200, 6, 12, 25, 60, 250};

class FrontierGulchDealer : public SlotDealer {
public:
    explicit FrontierGulchDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

    std::vector<int> PayTable() override {
        std::vector<int> pairs = SlotDealer::PayTable();
        // Each size adds two pairs of key and odds, one from each half of kBarrelOdds: size 0
        // gives kBarrelKey with 4 and kBoughtBarrelKey with 6.
        for (int size = 0; size < kBarrelSizes; ++size) {
            pairs.insert(pairs.end(), {kBarrelKey + size, kBarrelOdds[size]});
            pairs.insert(pairs.end(), {kBoughtBarrelKey + size, kBarrelOdds[kBarrelSizes + size]});
        }
        return pairs;
    }

private:
    // In a feature the middle reel has only wilds and barrels, and no scatter lands.
    void DealFeatureBoard(Board& board) {
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            const int reel = kGrid.ReelOf(cell);
            // Redraws until the symbol is allowed, so the allowed ones keep their relative
            // weights: barrels have 24 of the middle reel's 102. The comparison needs the ordinary
            // symbols numbered below Wildx1.
            while (board[cell] == Scatter || (reel == kMiddleReel && board[cell] < Wildx1)) {
                board[cell] = DrawSymbol(reel);
            }
        }
    }

    void Judge(Player&, Spin& spin) override {
        // Must come before the scoring. It also removes the scatters, so a free spin wins no
        // further free spins.
        if (spin.free) {
            DealFeatureBoard(spin.board);
        }
        const Award award = 對獎規則試算(spin.board, spin.stake, kBarrelOdds, IsBought(spin));
        spin.outcome = award.outcome;
        // RecordText casts this back to Award, and the cast throws if another type is stored.
        spin.detail = award;
        spin.freeSpinsWon = spin.outcome.scatters.isWin ? kBaseSpins + chance().Pick(kCoinSpins) : 0;
        spin.info.LeftWild_X = std::vector<int>(kBarrelOdds.begin(), kBarrelOdds.end());
    }

    void Settle(Player&, const Spin& spin, GameInfo& broadcast) override { SendAsIndependentGame(spin, broadcast); }

    // "cells;lines;scatters;free game;bought game;barrels"
    std::string RecordText(const Spin& spin) const override {
        std::string lines, barrels;
        for (const Win& win : spin.outcome.wins) {
            lines += WinText(win.line, PayKey(win.symbol, win.count), win.pay, win.amount, win.multiplier);
        }
        for (const Win& barrel : std::any_cast<const Award&>(spin.detail).barrels) {
            // The distance from BarrelMini is the barrel's size, which gives the same key as in
            // PayTable.
            barrels += WinText(kBarrelKey + barrel.symbol - BarrelMini, barrel.pay, barrel.amount);
        }
        const Scatters& scatters = spin.outcome.scatters;
        // Free-spin text goes in the fourth field, or in the fifth for a bought game; the other
        // stays empty so that later fields keep their place.
        return fmt::format(
            "{};{};{};{};{};{}", ListText(spin.board), lines,
            scatters.isWin ? WinText(PayKey(Scatter, scatters.Count()), scatters.pay, scatters.amount) : "",
            IsBought(spin) ? "" : FreeSpinText(spin), IsBought(spin) ? FreeSpinText(spin) : "", barrels);
    }
};

Scenario Through(std::string name, int wild) {
    return {.name = std::move(name), .arrange = Both(Put(Dynamite, {1, 4}), Put(wild, {7})), .fits = IsPlain};
}

Scenario Feature(std::string name, Cells scatters) {
    // Counted before scatters is moved away. The check wants exactly this many, so a board where
    // chance adds another doesn't fit.
    const int count = static_cast<int>(scatters.size());
    return {.name = std::move(name),
            .arrange = Put(Scatter, std::move(scatters)),
            .fits = [count](const Spin& spin) { return spin.outcome.scatters.Count() == count; },
            .then = {Through("", BarrelSmall)}};
}

// A free game whose every spin wins, the last included.
Scenario EachSpinWins(std::string name, Cells scatters) {
    Scenario feature = Feature(std::move(name), std::move(scatters));
    // Enough winning spins for the longest free game, provided kCoinSpins ends with its largest
    // number.
    feature.then.assign(kBaseSpins + kCoinSpins.back(), Through("", BarrelSmall));
    return feature;
}

}  // namespace

DealerDescriptor DescribeFrontierGulchDealer() {
    const Scenarios own{
        Through("wild", Wildx1),
        Through("wild-x8", Wildx8),
        Through("barrel", BarrelMini),
        Through("ultra-barrel", BarrelUltra),
        Feature("free-games", {0, 8, 13}),
        EachSpinWins("free-games-each-win", {0, 8, 13}),
        Feature("four-scatters", {0, 4, 8, 13}),
        Feature("buy", {2, 4, 9}),
        {.name = "big-win-scatters",
         .arrange = Put(Scatter, {0, 4}),
         .fits =
             [](const Spin& spin) { return IsPlain(spin) && spin.Rate() >= 30 && spin.outcome.scatters.Count() == 2; },
         .rich = true},
    };
    return DescribeSlot<FrontierGulchDealer>({GameKind::FrontierGulch}, DefaultRoom(std::ssize(kLines)),
                                             StockScenarios() + own);
}

}  // namespace gh::server

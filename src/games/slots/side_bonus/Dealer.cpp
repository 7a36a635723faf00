/*
 * Deals the server's rounds for the side bonus slots. Judge settles a board that is already drawn
 * and leaves every result in the Spin, and RecordText then turns that Spin into the line that
 * ReadRecord parses for the history. Judge has to run first, because the record takes the sides'
 * wins from the jackpot fields it fills. The descriptor at the end joins this dealer to its room
 * settings and to the named scenarios that tests deal.
 */
#include "games/slots/side_bonus/Dealer.h"

#include "base/Numbers.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace side_bonus;

constexpr int kFreeSpins = 7;
constexpr std::array kMultipliers{2, 3, 5};
// Matched by index with kMultipliers, so both need the same length. The weights add up to 10: 2
// comes half the time, 3 in four of ten and 5 in one of ten, 2.7 on average.
constexpr std::array kMultiplierWeights{5, 4, 1};
// The sides' values, in steps that a fifth of them keeps in whole cents. The room shows the same bounds.
constexpr double kValueStep = 0.05;
constexpr double kLeftLow = 0.5, kLeftHigh = 2.5;
constexpr double kRightLow = 0.1, kRightHigh = 0.55;

// Weights are relative. Those listed add up to 195, so raising one lowers the chance of the other
// symbols.
const std::vector<SymbolOdds> kOdds{
    {1, 8},
    {2, 10},
    {3, 12},
    {4, 16},
    {5, 20},
    {6, 20},
    {7, 20},
    {8, 24},
    {9, 24},
    {10, 24},
    {Wild, 6, {1, 2, 3}},
    {.symbol = Scatter, .weight = 5, .oncePerReel = true},
    {L_Bonus, 3},
    {R_Bonus, 3},
};

bool IsSide(int symbol) {
    return symbol == L_Bonus || symbol == R_Bonus;
}

class SideBonusDealer : public SlotDealer {
public:
    SideBonusDealer(const DealerContext& context, ServerTableSizes sizes)
        : SlotDealer(context, kGrid, kOdds, kPays), calculator_({}, sizes) {}

private:
    // Draws a whole number of steps above `low`, so a value lies on the 0.05 grid. The left side
    // spans 40 steps and the right 9. Rounding the quotient matters, since a floating-point result
    // just under 9 would be cut to 8; the + 1 lets `high` itself be drawn.
    double DrawValue(double low, double high) {
        const int steps = static_cast<int>(std::lround((high - low) / kValueStep));
        return RoundMoney(low + kValueStep * chance().Range(0, steps + 1));
    }

    void Judge(Player&, Spin& spin) override {
        // Free rounds bring no side bonus symbols.
        for (int& symbol : spin.board) {
            // A redraw can bring another side symbol, hence a loop and not a single test. This
            // comes before the counts and the award below, which read the board as it stands here.
            while (spin.free && IsSide(symbol)) {
                symbol = DrawSymbol(0);
            }
        }
        // Both values are drawn each round, even when no side symbol fell; the number of symbols
        // on the board then decides each side's win.
        SideBonusValues values{.left = DrawValue(kLeftLow, kLeftHigh), .right = DrawValue(kRightLow, kRightHigh)};
        values.leftWin = RoundMoney(SideBonusWin(values.left, std::ssize(CellsWith(spin.board, L_Bonus))));
        values.rightWin = RoundMoney(SideBonusWin(values.right, std::ssize(CellsWith(spin.board, R_Bonus))));
        const SideBonusAward award = calculator_.AwardCal(spin.board, spin.stake, spin.free, values);
        spin.outcome = award.outcome;
        // DecodeRound reads these four fields by the same mapping, values in the first two and
        // wins in the last two, so a change here needs one there.
        spin.info.JpGrand = values.left;
        spin.info.JpMajor = values.right;
        spin.info.JpMinor = award.left.win;
        spin.info.JpMini = award.right.win;

        const int scatters = spin.outcome.scatters.Count();
        // A base spin wins seven rounds however far its scatters pass the threshold, and only here
        // is the multiplier drawn. In a free round two scatters add two rounds and leave the
        // multiplier alone.
        if (!spin.free && scatters >= kScattersToStart) {
            spin.freeSpinsWon = kFreeSpins;
            spin.freeGame.multiplier = kMultipliers[chance().Weighted(kMultiplierWeights)];
        } else if (spin.free) {
            spin.freeSpinsWon = scatters;  // a round more for each
        }
        spin.feature = award.left.IsWin() || award.right.IsWin();
    }

    // "cells;line_key_odds_win_wilds,...;key_win;key_win;key_odds_win;total_played". The sides' keys are 130 and 140
    // with the count, the scatters' 120 with theirs.
    std::string RecordText(const Spin& spin) const override {
        std::string text = ListText(spin.board) + ';';
        for (const Win& win : spin.outcome.wins) {
            text += WinText(win.line, PayKey(win.symbol, win.count), win.pay, win.amount, win.wilds);
        }
        text += ';';
        const auto side = [&](int symbol, double win) {
            // The cap keeps a side's key inside its own range: ten left symbols uncapped would
            // give 140, where the right side's keys begin.
            const int count = std::min<int>(std::ssize(CellsWith(spin.board, symbol)), kMostBonusSymbols);
            return count > 0 && !spin.free ? fmt::format("{}_{}", PayKey(symbol, count), FormatNumber(win)) : "";
        };
        // Both semicolons are written even when a side is empty, because the reader finds each
        // part by its position. Two left symbols and no right one give 132, an underscore and the
        // win, then two semicolons.
        text += side(L_Bonus, spin.info.JpMinor) + ';' + side(R_Bonus, spin.info.JpMini) + ';';
        if (const Scatters& scatters = spin.outcome.scatters; scatters.isWin) {
            text += fmt::format("{}_{}_{}", PayKey(Scatter, scatters.Count()), FormatNumber(scatters.pay),
                                FormatNumber(scatters.amount));
        }
        return text + ';' + FreeSpinText(spin);
    }

    SideBonusCalculator calculator_;
};

}  // namespace

DealerDescriptor DescribeSideBonusDealer(SideBonusDealing dealing) {
    // Cells are numbered down each reel, three to a reel, so 1, 6 and 14 put one scatter each on
    // the first, third and fifth reels.
    const auto trigger = Put(Scatter, {1, 6, 14});
    const Scenario win{.fits = IsSmallWin};
    const auto wins = [](const Spin& spin) { return spin.Win() > 0; };
    // Tests ask for these by name. `arrange` places symbols, `fits` is the condition on the spin,
    // and `then` does the same for the rounds that follow: "small-settlement" wants a loss in each
    // of the seven free rounds.
    const Scenarios own{
        // Line 2 (the top row): a wild after the first symbol doubles it.
        {.name = "wild-double", .arrange = Both(Put(4, {0, 6}), Put(Wild, {3})), .fits = IsPlain},
        {.name = "two-scatters", .arrange = Put(Scatter, {0, 8}), .fits = IsPlain},
        {.name = "tension", .arrange = Put(Scatter, {2, 4}), .fits = IsPlain},
        {.name = "more-spins",
         .arrange = trigger,
         .fits = WinsFreeSpins,
         .then = {{.arrange = Put(Scatter, {7}), .fits = wins}, win}},
        {.name = "left-bonus", .arrange = Put(L_Bonus, {1, 9}), .fits = wins},
        {.name = "right-bonus", .arrange = Put(R_Bonus, {5, 13}), .fits = wins},
        {.name = "both-bonuses", .arrange = Both(Put(L_Bonus, {0}), Put(R_Bonus, {14})), .fits = wins},
        // The left side's symbols beside the doubled top row of "wild-double".
        {.name = "bonus-and-line",
         .arrange = Both(Both(Put(4, {0, 6}), Put(Wild, {3})), Put(L_Bonus, {1, 10})),
         .fits = wins},
        {.name = "small-settlement",
         .arrange = trigger,
         .fits = WinsFreeSpins,
         .then = std::vector<Scenario>(kFreeSpins, {.fits = IsLoss})},
        {.name = "big-settlement",
         .arrange = trigger,
         .fits = WinsFreeSpins,
         .then = {{.fits = PaysBetween(20, 60), .rich = true}}},
    };
    RoomInfo room = DefaultRoom(std::ssize(kLines));
    // The order is left low, left high, right low, right high, from the same constants that Judge
    // draws between.
    room.ExtData2 = {kLeftLow, kLeftHigh, kRightLow, kRightHigh};
    return DescribeSlot({dealing.kind}, room, StockScenarios() + FreeGameScenarios(trigger, false) + own,
                        [sizes = dealing.serverTable](const DealerContext& context) {
                            // `sizes` is the lambda's own copy, since `dealing` ends with this
                            // function while dealers are made later.
                            return std::make_unique<SideBonusDealer>(context, sizes);
                        });
}

}  // namespace gh::server

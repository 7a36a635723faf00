/*
 * Deals the spins of JaguarNight on the server: the base dealer draws boards from the symbol odds,
 * Judge prices each board and grants free rounds, and RecordText writes the result as text. That
 * text is what ReadRecord in History.cpp takes apart by position, so the two must change together.
 * The descriptor at the end adds scripted boards that bring up particular outcomes on demand.
 */
#include "base/Numbers.h"
#include "games/slots/JaguarNight/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace jaguar_night;

constexpr int kFreeRounds = 8;
constexpr int kMoreRounds = 5;
// Paired by index with the weights below, so both arrays need the same length: of 10 parts, 2
// takes 6, 3 takes 3 and 5 takes 1.
constexpr std::array kMultipliers{2, 3, 5};
constexpr std::array kMultiplierWeights{6, 3, 1};
// A free game whose last round shows three moons, and gets no more rounds for them.
constexpr std::string_view kMoonsOnTheLastRound = "moons-on-the-last-round";

// The weights are relative and total 190, so 黑豹 has a share of 5 in 190.
const std::vector<SymbolOdds> kOdds{
    {飛蛾, 10},
    {貓頭鷹, 9},
    {白狼, 9},
    {藍花, 12},
    {紅花, 12},
    {A, 18},
    {K, 18},
    {Q, 22},
    {J, 22},
    {Nine, 24},
    {Ten, 24},
    {黑豹, 5},
    {.symbol = 月海, .weight = 5, .oncePerReel = true},
};

class JaguarNightDealer : public SlotDealer {
public:
    explicit JaguarNightDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

private:
    void Judge(Player&, Spin& spin) override {
        spin.outcome = calculator_.對獎規則試算(spin.board, spin.stake);
        if (spin.outcome.scatters.Count() < kMoonsToStart) {
            return;
        }
        // The multiplier is drawn only by the spin that starts the free game; moons in a free
        // round add rounds and leave it alone.
        if (!spin.free) {
            spin.freeSpinsWon = kFreeRounds;
            spin.freeGame.multiplier = kMultipliers[chance().Weighted(kMultiplierWeights)];
        } else if (spin.scenario != kMoonsOnTheLastRound) {
            spin.freeSpinsWon = kMoreRounds;
        }
    }

    // "cells;line_key_odds_win_panthers,...;key_moons_win;total_played"
    std::string RecordText(const Spin& spin) const override {
        std::string text = ListText(spin.board) + ';';
        for (const Win& win : spin.outcome.wins) {
            text += WinText(win.line, PayKey(win.symbol, win.count), win.pay, win.amount, win.wilds);
        }
        // Written even when no line won, so that the moons stay the third part of the record.
        text += ';';
        if (const Scatters& moons = spin.outcome.scatters; moons.isWin) {
            text += WinText(PayKey(月海, moons.Count()), moons.Count(), moons.amount);
        }
        return text + ';' + FreeSpinText(spin);
    }

    JaguarNight_WinCalculate calculator_;
};

}  // namespace

DealerDescriptor DescribeJaguarNightDealer() {
    const auto trigger = Put(月海, {1, 6, 14});
    const Scenario win{.fits = IsSmallWin};
    const Scenario moons{.arrange = trigger, .fits = WinsFreeSpins};
    Scenario lastRound{.name = std::string(kMoonsOnTheLastRound), .arrange = trigger, .fits = WinsFreeSpins};
    // Seven small wins and then the moons fill the eight rounds; the last step repeats the name
    // because Judge compares it to withhold the extra five.
    lastRound.then.assign(kFreeRounds - 1, win);
    lastRound.then.push_back({.name = lastRound.name, .arrange = trigger});

    const Scenarios own{
        {.name = "panther-double", .arrange = Both(Put(黑豹, {4}), Put(A, {1, 7})), .fits = IsPlain},
        {.name = "five-panthers", .arrange = Put(黑豹, {1, 4, 7, 10, 13}), .fits = IsPlain},
        {.name = "two-moons", .arrange = Put(月海, {0, 5}), .fits = IsPlain},
        {.name = "moons-and-a-line", .arrange = Both(Put(月海, {0, 5}), Put(A, {1, 4, 7})), .fits = IsPlain},
        {.name = "extension", .arrange = trigger, .fits = WinsFreeSpins, .then = {win, moons}},
        lastRound,
    };
    return DescribeSlot<JaguarNightDealer>({GameKind::JaguarNight}, DefaultRoom(std::ssize(kLines)),
                                           StockScenarios() + FreeGameScenarios(trigger, false) + own);
}

}  // namespace gh::server

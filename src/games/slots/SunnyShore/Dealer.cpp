#include "base/Numbers.h"
#include "games/slots/SunnyShore/Rules.h"
#include "server/slots/LastFreeSpinDealer.h"
#include "server/slots/RecordTexts.h"

namespace gh::server {
namespace {

using namespace sunny_shore;

constexpr int kBoughtGames = 10;
constexpr int kBuyMultiple = 60;
constexpr std::array kMultipliers{1, 2, 3};
constexpr std::array kMultiplierWeights{6, 3, 1};

const std::vector<SymbolOdds> kOdds{
    {Cherry, 30}, {Lemon, 30}, {Orange, 26},
    {Pium, 22},   {Grape, 16}, {Watermelon, 10},
    {R7, 6},      {Beauty, 5}, {.symbol = Starfish, .weight = 5, .oncePerReel = true},
};

class SunnyShoreDealer : public LastFreeSpinDealer {
public:
    explicit SunnyShoreDealer(const DealerContext& context) : LastFreeSpinDealer(context, kGrid, kOdds, kPays) {}

private:
    void Judge(Player&, Spin& spin) override {
        const int starfish = std::ssize(CellsWith(spin.board, Starfish));
        spin.freeSpinsWon = FreeGamesFor(starfish);
        if (spin.bought && spin.freeSpinsWon == 0) {
            spin.freeSpinsWon = kBoughtGames;
        }
        // A new free game draws its multiplier, which already counts on the spin that wins it.
        if (!spin.free && spin.freeSpinsWon > 0) {
            const bool highest = spin.scenario == "multiplier";
            spin.freeGame.multiplier =
                highest ? kMultipliers.back() : kMultipliers[chance().Weighted(kMultiplierWeights)];
            spin.stake.multiplier = spin.freeGame.multiplier;
        }
        spin.outcome = calculator_.AwardCal(spin.board, spin.stake);
    }

    // "cells;line_key_odds_win,...;kind_total_played", the kind 1 for a free game won and 2 for one bought.
    std::string RecordText(const Spin& spin) const override {
        std::string text = ListText(spin.board) + ';';
        for (const Win& win : spin.outcome.wins) {
            text += WinText(win.line, PayKey(win.symbol, win.count), win.pay, win.amount);
        }
        text += ';';
        if (spin.freeGame.total > 0) {
            text += fmt::format("{}_{}", spin.freeGame.bought ? 2 : 1, FreeSpinText(spin));
        }
        return text;
    }

    SunnyShore_WinCalculate calculator_;
};

Scenario::Fits Lands(int starfish) {
    return [starfish](const Spin& spin) { return spin.outcome.scatters.Count() == starfish; };
}

}  // namespace

DealerDescriptor DescribeSunnyShoreDealer() {
    const Scenario win{.fits = IsSmallWin};
    const auto trigger = Put(Starfish, {1, 6, 14});
    const Scenarios own{
        // Three wilds lead the top line into a lemon: they pay as wilds.
        {.name = "wild-best-run", .arrange = Both(Put(Beauty, {0, 4, 8}), Put(Lemon, {12})), .fits = IsPlain},
        {.name = "teaser", .arrange = Put(Starfish, {0, 5, 10}), .fits = Lands(3), .then = {win}},
        {.name = "free-games-15", .arrange = Put(Starfish, {1, 6, 14, 19}), .fits = Lands(4), .then = {win}},
        {.name = "free-games-20", .arrange = Put(Starfish, {1, 6, 10, 14, 19}), .fits = Lands(5), .then = {win}},
        {.name = "multiplier", .arrange = trigger, .fits = Lands(3), .then = {win, win}},
        // Sevens across the top line beside the starfish: a big win on the spin that wins the free games.
        {.name = "big-win-free-games",
         .arrange = Both(Put(R7, {0, 4, 8, 12, 16}), trigger),
         .fits = [](const Spin& spin) { return spin.outcome.scatters.Count() == 3 && spin.Rate() >= 50; },
         .then = {win}},
        {.name = "buy", .fits = WinsFreeSpins, .then = {win}},
    };
    RoomInfo room = DefaultRoom(std::ssize(kLines));
    room.IndepGameBetMulti = kBuyMultiple;
    room.IndepMaxRateLimit = room.MaxRateLimit;
    return DescribeSlot<SunnyShoreDealer>({GameKind::SunnyShore}, room,
                                          StockScenarios() + FreeGameScenarios(trigger) + own);
}

}  // namespace gh::server

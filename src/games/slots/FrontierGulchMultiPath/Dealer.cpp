/*
 * Deals and scores one spin of a six-reel ways slot, then writes it as the text that History.cpp
 * reads back. Judge first cuts the reels to random heights, then counts scatters, grants free
 * spins and a multiplier, and only then settles the wins, because each step reads what the one
 * before left in the spin. The descriptor at the end joins the dealer to its room settings and to
 * named scenarios, which arrange certain cells and accept only spins that fit.
 */
#include "games/slots/FrontierGulchMultiPath/Rules.h"
#include "server/slots/LastFreeSpinDealer.h"
#include "server/slots/RecordTexts.h"

namespace gh::server {
namespace {

using namespace frontier_gulch_multi_path;

constexpr int kLines = 50;
constexpr int kBuyMultiple = 80;
constexpr int kMoreFreeSpins = 5;
// By the scatters that start the game: 3, 4, 5 and 6.
constexpr std::array kFreeSpins{8, 10, 12, 15};
// Paired by index with the weights below, so both lists must keep the same length and order. The
// weights add up to 16: a multiplier of 1 comes 8 times in 16, and 5 once in 16.
constexpr std::array kMultipliers{1, 2, 3, 5};
constexpr std::array kMultiplierWeights{8, 5, 2, 1};
// Of each height from 2 to 7.
constexpr std::array kHeightWeights{6, 9, 10, 9, 6, 4};
// Cells are numbered down each reel, seven to a reel, so cell 8 is the second row of the second
// reel and cell 22 the second row of the fourth.
constexpr std::array kTopCells{0, 7, 14, 21, 28, 35};  // of each reel

const std::vector<SymbolOdds> kOdds{
    {J, 30},       {Q, 30},        {K, 28},
    {A, 28},       {Exploder, 20}, {Pistol, 16},
    {Purse, 16},   {CowboyF, 10},  {CowboyH, 9},
    {CowboyO, 8},  {Sheriff, 6},   {BadgeX2, 4},
    {BadgeX3, 2},  {BadgeX5, 1},   {.symbol = Scatter, .weight = 2, .oncePerReel = true},
    {ScatterJ, 1}, {ScatterA, 1},  {ScatterPurse, 1},
};

bool HasMarked(const Board& board) {
    return std::ranges::any_of(board, [](int symbol) { return IsMarked(symbol); });
}

class FrontierGulchMultiPathDealer : public LastFreeSpinDealer {
public:
    explicit FrontierGulchMultiPathDealer(const DealerContext& context)
        : LastFreeSpinDealer(context, kGrid, kOdds, kPays) {}

private:
    void Judge(Player&, Spin& spin) override {
        CutReels(spin);
        // Counted after the cut, so a scatter in a removed row neither starts nor extends a free
        // game. This first result serves for its scatters alone.
        const int scatters = std::ssize(AwardCal(spin.board, spin.stake, spin.free).scatters.cells);
        if (spin.free && scatters >= kScattersToExtend) {
            spin.freeSpinsWon = kMoreFreeSpins;
        } else if (!spin.free && scatters >= kScattersToStart) {
            // Three scatters give index 0 and 8 spins, six give index 3 and 15 spins; a higher
            // count is held at the last entry.
            spin.freeSpinsWon =
                kFreeSpins.at(std::min<std::size_t>(scatters - kScattersToStart, kFreeSpins.size() - 1));
            // The multiplier is drawn with the free game, and pays the spin that wins it too.
            spin.freeGame.multiplier = spin.scenario == "free-games-x5"
                                           ? kMultipliers.back()
                                           : kMultipliers[chance().Weighted(kMultiplierWeights)];
            spin.stake.multiplier = spin.freeGame.multiplier;
        }
        // Scored again because the stake may have gained its multiplier since the first scoring;
        // the board is the same.
        spin.outcome = AwardCal(spin.board, spin.stake, spin.free);
    }

    // Each reel is cut to a height of its own; what an arrangement put in a reel's first rows stays.
    void CutReels(Spin& spin) {
        const bool tallest = spin.scenario == "heights";
        for (int reel = 0; reel < kReels; ++reel) {
            // The weighted draw gives an index from 0 to 5, so heights run from 2 to 7. In the
            // "heights" scenario the reels alternate between 7 and 6 instead. No reel is shorter
            // than 2, which is why scenarios can rely on cells in the first two rows.
            const int height = tallest ? kRows - reel % 2 : kLowest + chance().Weighted(kHeightWeights);
            for (int row = height; row < kRows; ++row) {
                spin.board[kGrid.Cell(reel, row)] = None;
            }
        }
    }

    // "reels;awards;free game": the reels "c,c,c_c,c,..." from the top, awards "key_ways_odds_win," and the free
    // game "mode_total_played", the mode 1 for one that was won and 2 for one that was bought.
    std::string RecordText(const Spin& spin) const override {
        std::string text;
        for (int reel = 0; reel < kReels; ++reel) {
            // Stops at the reel's own height, so the emptied rows are not written and the reader
            // gets the height by counting the codes.
            for (int row = 0; row < HeightOf(spin.board, reel); ++row) {
                text += fmt::format("{}{}", row > 0 ? "," : "", spin.board[kGrid.Cell(reel, row)]);
            }
            text += reel + 1 < kReels ? "_" : ";";
        }
        for (const Win& win : spin.outcome.wins) {
            // A marked symbol is recorded under its base symbol. The history splits the key by
            // ten: 13 is symbol 1 on three reels, 154 is symbol 15 four times.
            text += WinText(PayKey(BaseOf(win.symbol), win.count), win.ways, win.pay, win.amount);
        }
        if (const Scatters& scatters = spin.outcome.scatters; scatters.isWin) {
            text += WinText(PayKey(Scatter, scatters.Count()), 0, scatters.pay, scatters.amount);
        }
        // Drops the comma after the last award. Without awards the text ends in the reels' ";" and
        // nothing is dropped, so the awards piece stays empty between two separators.
        if (!text.empty() && text.back() == ',') {
            text.pop_back();
        }
        text += ';';
        if (spin.freeGame.total > 0) {
            text += fmt::format("{}_{}", spin.freeGame.bought ? 2 : 1, FreeSpinText(spin));
        }
        return text;
    }
};

Scenario::Fits Lands(int scatters) {
    // The count is captured by value, since the returned check is called after this function has
    // ended. It asks for exactly this many scatters, not at least as many.
    return [scatters](const Spin& spin) { return spin.outcome.scatters.Count() == scatters; };
}

bool WinsWithBadge(const Spin& spin, int badge) {
    // The badge has to stand in a cell of a winning way; one that merely shows on the board does
    // not count.
    return IsPlain(spin) && std::ranges::any_of(spin.outcome.wins, [&](const Win& win) {
               return std::ranges::any_of(win.cells, [&](int cell) { return spin.board[cell] == badge; });
           });
}

}  // namespace

DealerDescriptor DescribeFrontierGulchMultiPathDealer() {
    // The top cells of the first, third and fifth reels, which survive every cut.
    const auto trigger = Put(Scatter, {0, 14, 28});
    const auto badges = Both(Put(BadgeX2, {8}), Put(BadgeX3, {22}));
    const Scenario win{.fits = IsSmallWin};
    // Refuses spins that win more free spins, so a scripted free game is not lengthened by its
    // badge spins.
    const Scenario withBadges{.arrange = badges, .fits = [](const Spin& spin) { return spin.freeSpinsWon == 0; }};
    Scenarios own{
        {.name = "heights", .fits = IsPlain},
        {.name = "scatter-marks",
         .arrange = Put(ScatterK, {1}),
         .fits = [](const Spin& spin) { return IsPlain(spin) && HasMarked(spin.board); }},
        {.name = "anticipation", .arrange = Put(Scatter, {0, 7}), .fits = IsPlain},
        {.name = "free-games-x5", .arrange = trigger, .fits = Lands(3), .then = {withBadges, withBadges, win}},
        {.name = "more-free-games",
         .arrange = trigger,
         .fits = Lands(3),
         // The scatters that win them are shown after the spin's ways.
         .then = {win,
                  {.arrange = Put(Scatter, {1, 15}),
                   .fits = [](const Spin& spin) { return WinsFreeSpins(spin) && !spin.outcome.wins.empty(); }}}},
        {.name = "buy", .arrange = trigger, .fits = WinsFreeSpins, .then = {withBadges}},
        // The trigger's scatters are shown after its ways.
        {.name = "free-games-after-ways",
         .arrange = trigger,
         .fits = [](const Spin& spin) { return Lands(3)(spin) && !spin.outcome.wins.empty(); },
         .then = {win}},
    };
    for (const auto& [badge, name] : {std::pair{BadgeX2, "badge-x2"}, {BadgeX3, "badge-x3"}, {BadgeX5, "badge-x5"}}) {
        own.push_back({.name = name, .arrange = Put(badge, {8}), .fits = [badge](const Spin& spin) {
                           return WinsWithBadge(spin, badge);
                       }});
    }
    // Runs to 6, one scatter on top of each reel, which is also as many top cells as the list
    // holds.
    for (int count = kScattersToStart; count <= 6; ++count) {
        own.push_back({.name = fmt::format("scatters-{}", count),
                       .arrange = Put(Scatter, Cells(kTopCells.begin(), kTopCells.begin() + count)),
                       .fits = Lands(count),
                       .then = {win}});
    }
    RoomInfo room = DefaultRoom(kLines);
    room.IndepGameBetMulti = kBuyMultiple;
    room.IndepMaxRateLimit = room.MaxRateLimit;
    return DescribeSlot<FrontierGulchMultiPathDealer>({GameKind::FrontierGulchMultiPath}, room,
                                                      StockScenarios() + FreeGameScenarios(trigger, false) + own);
}

}  // namespace gh::server

/*
 * Deals a spin as a whole cascade: the drawn board is dressed with long and framed symbols,
 * judged, and refilled until a board wins nothing. Judge leaves the boards end to end in
 * spin.info.SlotIcon and the calculator in spin.detail, which Settle, RecordText and the scenarios
 * read, so it has to run before them. A free game's multiplier passes from spin to spin in
 * spin.freeGame. The bet's PlayMode carries either the extra bet or the level of a purchase, and
 * price, scatters and record all depend on which.
 */
#include "games/slots/TopReelCascade/Dealer.h"

#include <fmt/ranges.h>

#include "base/Numbers.h"
#include "games/slots/TopReelCascade/Rules.h"
#include "server/slots/SingleBetRoom.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace top_reel_cascade;

constexpr double kExtraBetShare = 0.5;  // of the bet
// Goes to the room's description; a house with buy levels is charged by those instead, in Price.
constexpr int kBuyMultiple = 75;
constexpr int kExtraScatterOneIn = 3;

const std::vector<SymbolOdds> kOdds{
    {1, 40},
    {2, 40},
    {3, 40},
    {4, 32},
    {5, 32},
    {6, 22},
    {7, 22},
    {8, 22},
    {9, 22},
    {10, 20},
    {kBooster, 7},
    {kWild, 3, {1, 2, 3, 4}},
    {.symbol = kScatter, .weight = 7, .oncePerReel = true},
};

// The numbers 0, 1 and 2 are written into the records, so the order must stay.
enum RecordMode { kPaid, kFree, kBought };

// In twentieths of the bet, so that wins come to whole cents.
gh::PayTable InHundredths(const CascadeHouse& house) {
    constexpr int kTwentieth = 5;
    gh::PayTable pays;
    for (int symbol : house.pays.Symbols()) {
        for (const auto& [reels, pay] : house.pays.PaysOf(symbol)) {
            // A pay of 0.33 at full share is 33 hundredths, 6.6 twentieths, rounded to 7 and
            // stored as 35. The floor of one twentieth keeps a low share from rounding a pay down
            // to nothing.
            pays.Set(symbol, reels, kTwentieth * std::max(RoundToInt(pay * house.share * 100 / kTwentieth), 1));
        }
    }
    return pays;
}

// The first and last columns are out, and so is any reel numbered below them; Dress leaves such
// reels as they are.
bool IsMiddleColumn(int reel) {
    return reel > 1 && reel < kColumns;
}

// Throws std::bad_any_cast on a spin that Judge has not yet filled.
const std::vector<GameResult>& StepsOf(const Spin& spin) {
    return std::any_cast<const WinCalculate&>(spin.detail).Steps();
}

class CascadeDealer : public SlotDealer {
public:
    // The base and pays_ both start from the same rounded table; Judge reckons with pays_.
    CascadeDealer(const DealerContext& context, const CascadeHouse& house)
        : SlotDealer(context, kGrid, kOdds, InHundredths(house)),
          pays_(PaysInForce({}, InHundredths(house).ToServer())),
          carry_(house.carry),
          buyLevels_(house.buyLevels) {}

private:
    void Judge(Player&, Spin& spin) override {
        Board ids = spin.board;
        // A purchase above the first level is sure of its scatter, while an extra bet gets one in
        // a third of its spins.
        if (spin.bought ? BuyLevel(spin) > 0 : HasExtraBet(spin) && chance().OneIn(kExtraScatterOneIn)) {
            AddScatter(ids);
        }
        // Dressing follows the scatter, which could otherwise land inside a long symbol and cut
        // it.
        for (int reel = 1; reel <= kColumns; ++reel) {
            Dress(ids, reel, kRows);
        }

        WinCalculate cascade(pays_, spin.stake.totalBet, spin.free ? spin.freeGame.multiplier : 0, carry_);
        std::vector<int> allIds = ids;
        // The losing board is judged and kept as well, so there is one board in allIds for each
        // step: two wins make three boards.
        while (cascade.Check_GameResult(DecodeSteps(ids).front()).IsWin()) {
            ids = Refill(ids, cascade.Steps().back());
            allIds.insert(allIds.end(), ids.begin(), ids.end());
        }

        spin.outcome.extra = cascade.Total();
        // Free spins are read off the last step, the board on which the cascade came to rest.
        spin.freeSpinsWon = cascade.Steps().back().Scatter_Info.FreeGame_WinSpin;
        // A spin outside the free game sets the multiplier that a free game would start with; a
        // free spin hands on what its cascade reached.
        spin.freeGame.multiplier = spin.free ? cascade.Meter() : kFreeGameMultiplier;
        spin.info.SlotIcon = allIds;
        // Moved last, since the lines above still read the cascade.
        spin.detail = std::move(cascade);
    }

    // The multiplier goes out as a number of boosters; the spin that wins the free game counts its first one too. The
    // free game's win leaves that spin out.
    void Settle(Player&, const Spin& spin, GameInfo& broadcast) override {
        const bool opensFreeGame = !spin.free && spin.freeSpinsWon > 0;
        // A meter of three times kBoost goes out as 3, or as 4 from the spin that opens the free
        // game.
        broadcast.FreeGameMultiplier = std::any_cast<const WinCalculate&>(spin.detail).Meter() / kBoost + opensFreeGame;
        broadcast.FreeGameTotalWin = spin.freeGame.totalWin - spin.freeGame.featureWin;
    }

    double Price(const Spin& spin) const override {
        if (spin.bought && !buyLevels_.empty()) {
            return spin.stake.totalBet * buyLevels_.at(BuyLevel(spin));
        }
        // An extra bet on a total of 2 costs 3. Purchases and free spins have no extra bet, so
        // their factor is 1.
        return SlotDealer::Price(spin) * (HasExtraBet(spin) ? 1 + kExtraBetShare : 1);
    }

    // "cells!multiplier!wins;" per step, then "mode_free spins_played".
    std::string RecordText(const Spin& spin) const override {
        std::string text;
        const std::vector<int>& allIds = spin.info.SlotIcon;
        for (int index = 0; const GameResult& step : StepsOf(spin)) {
            std::vector<std::string> wins;
            for (const Win& win : step.wins) {
                wins.push_back(fmt::format("{}_{}_{}_{}", PayKey(win.symbol, win.count), FormatNumber(win.pay),
                                           win.ways, FormatNumber(win.amount * step.Multiplier)));
            }
            text += fmt::format("{}!{}!{};", fmt::join(BoardAt(allIds, index++, kCellCount), ","), step.Multiplier,
                                fmt::join(wins, ","));
        }
        const FreeGame& game = spin.freeGame;
        // The total is asked first: without free spins the mode is kPaid, even for a purchase.
        const int mode = game.total == 0 ? kPaid : game.bought ? kBought : kFree;
        return text + fmt::format("{}_{}_{}", mode, game.total, game.played);
    }

    std::string PlayInfo(const Spin& spin, double jackpotWin) const override {
        return fmt::format("{}!{}", SlotDealer::PlayInfo(spin, jackpotWin), HasExtraBet(spin) ? spin.bet.PlayMode : 0);
    }

    // On a purchase PlayMode is the level, so it must not count as an extra bet too.
    static bool HasExtraBet(const Spin& spin) { return spin.bet.PlayMode > 0 && !spin.bought && !spin.free; }
    // From 0. A purchase sends it in the extra bet's place.
    int BuyLevel(const Spin& spin) const {
        // PlayMode 1 is level 0 and 2 is level 1; anything outside the list goes to its nearest
        // end. With no levels the inner max keeps the upper bound at 0, as std::clamp needs, and
        // Judge adds no scatter.
        return std::clamp(spin.bet.PlayMode - 1, 0, std::max<int>(std::ssize(buyLevels_) - 1, 0));
    }

    // On the last column that has none.
    void AddScatter(Board& ids) {
        // If every column already has a scatter, the board stays as it is.
        for (int reel = kColumns; reel >= 1; --reel) {
            if (std::ranges::none_of(CellsOfReel(reel), [&](int cell) { return ids[cell] == kScatter; })) {
                ids[chance().Pick(CellsOfReel(reel))] = kScatter;
                return;
            }
        }
    }

    // Lets the symbols in the top `rows` cells of a middle column grow over plain ones below, and frames some.
    void Dress(Board& ids, int reel, int rows) {
        // Weights for 0 to 3 further cells, so half of the draws leave a symbol single.
        constexpr std::array kLengthOdds{50, 30, 14, 6};
        // The index is cast to Box, so the weights must keep that enum's order.
        constexpr std::array kBoxOdds{60, 0, 28, 12};
        const Cells& cells = CellsOfReel(reel);
        for (int row = 0; row < rows && IsMiddleColumn(reel); ++row) {
            int& id = ids[cells[row]];
            if (id > kBooster) {
                continue;
            }
            const int top = row;
            // Growth stops at the last new row, so that after a refill it cannot run over symbols
            // that have landed. From row 1 of 3, a draw of 3 reaches only row 2.
            const int lowest = std::min(row + chance().Weighted(kLengthOdds), rows - 1);
            while (row < lowest && ids[cells[row + 1]] <= kPlainSymbols) {
                // This moves the loop's own row on, so the next turn starts below the grown
                // symbol.
                ids[cells[++row]] = kSameAsAbove;
            }
            // A symbol that could not grow gets no frame, whatever length was drawn.
            if (row > top) {
                id = CellId(id, static_cast<Box>(chance().Weighted(kBoxOdds)));
            }
        }
    }

    // Takes the board by value, because the framed winners are changed in place before anything
    // falls.
    Board Refill(Board ids, const GameResult& step) {
        for (int head : step.changing) {
            const bool turnsWild = step.board[head].box == Box::Gold;
            // Only the top cell is rewritten. A gold symbol turns wild; one in another frame
            // becomes a random plain symbol in gold, which turns wild if it wins again.
            ids[CellsUnder(step.board, head).front()] =
                turnsWild ? kWild : CellId(chance().Range(1, kPlainSymbols + 1), Box::Gold);
        }
        Board next(kCellCount);
        for (int reel = kTopReel; reel <= kColumns; ++reel) {
            int gaps = 0;
            for (int cell : CellsOfReel(reel)) {
                if (std::ranges::count(step.removed, cell) > 0) {
                    // Each removed cell opens a gap at the top of its reel, not where it stood:
                    // two removed cells mean new symbols in the reel's first two cells, and the
                    // survivors land below.
                    const int gap = CellsOfReel(reel)[gaps++];
                    next[gap] = DrawSymbol(kGrid.ReelOf(gap));
                } else {
                    next[step.LandingCell(cell)] = ids[cell];
                }
            }
            // Only the new cells are dressed; the survivors keep their lengths and frames.
            Dress(next, reel, gaps);
        }
        return next;
    }

    gh::PayTable pays_;
    top_reel_cascade::Carry carry_;
    std::vector<int> buyLevels_;
};

// A small win with such a step.
Scenario WithStep(std::string name, std::function<bool(const GameResult&)> has) {
    // The test is captured by value, as the scenario outlives this call.
    return {.name = std::move(name),
            .fits = [has](const Spin& spin) { return IsSmallWin(spin) && std::ranges::any_of(StepsOf(spin), has); }};
}

Scenario FrameWin(std::string name, Box box) {
    return WithStep(std::move(name), [box](const GameResult& step) {
        return std::ranges::any_of(step.changing, [&](int head) { return step.board[head].box == box; });
    });
}

// No reel deals copper frames; this one puts a two-cell symbol 7 in copper at the top of the second column, with a 7
// on the first and the third to win with it.
Scenario CopperFrameWin() {
    constexpr int kSeven = 7;
    Scenario scenario = FrameWin("copper-frame", Box::Copper);
    // Frame and second cell are laid by hand, the second right under the first, because Dress
    // gives copper no weight.
    scenario.arrange = [](Spin& spin) {
        Put(kSeven, {CellsOfReel(1)[0], CellsOfReel(3)[0]})(spin);
        Put(CellId(kSeven, Box::Copper), {CellsOfReel(2)[0]})(spin);
        Put(kSameAsAbove, {CellsOfReel(2)[1]})(spin);
    };
    return scenario;
}

Scenarios OwnScenarios() {
    // The losing last board counts as a step, so five steps are four wins.
    constexpr int kLongCascade = 5;
    const Scenario::Arrange trigger = Put(kScatter, {1, 8, 15, 20});
    const Scenario boost{.arrange = Put(kBooster, {31}), .fits = IsLoss};
    const Scenario win{.fits = IsSmallWin};
    const Scenario again{.arrange = trigger, .fits = WinsFreeSpins};
    // A win, and new boosters on the board it leaves.
    const Scenario boostAfterWin{.fits = [](const Spin& spin) {
        // More than one step means that the last board was left by a win and is not the first one
        // dealt.
        return IsSmallWin(spin) && StepsOf(spin).size() > 1 && !StepsOf(spin).back().newBoosters.empty();
    }};
    // Crowded boards would cascade into absurd sums.
    const Scenario big{.arrange = Put(kBooster, {0, 1, 7, 11, 13, 19}), .fits = PaysBetween(50, 1000)};
    return {
        {.name = "cascade",
         .fits = [](const Spin& spin) { return IsSmallWin(spin) && std::ssize(StepsOf(spin)) >= kLongCascade; }},
        WithStep("top-reel",
                 [](const GameResult& step) { return std::ranges::count(step.removed, kTopReel, ReelOfCell) > 1; }),
        CopperFrameWin(),
        FrameWin("silver-frame", Box::Silver),
        FrameWin("gold-frame", Box::Gold),
        WithStep("multiplier", [](const GameResult& step) { return step.newBoosters.size() > 1; }),
        WithStep("multiplier-grows",
                 [](const GameResult& step) {
                     // More than the new boosters give by themselves, so part of it was there
                     // before this step.
                     return !step.newBoosters.empty() && step.Multiplier > kBoost * std::ssize(step.newBoosters);
                 }),
        {.name = "multiplier-starts-again",
         .fits =
             [](const Spin& spin) {
                 int most = 0;
                 for (const GameResult& step : StepsOf(spin)) {
                     // Multipliers of 4 and then 2 on a winning step show the fresh start; a
                     // losing step with a lower one does not count.
                     if (step.IsWin() && step.Multiplier < most) {
                         return IsSmallWin(spin);
                     }
                     most = std::max(most, step.Multiplier);
                 }
                 return false;
             }},
        {.name = "anticipation", .arrange = Put(kScatter, {5, 2, 14}), .fits = IsPlain},
        {.name = "free-games", .arrange = trigger, .fits = WinsFreeSpins, .then = {boost, win}},
        {.name = "free-games-boost-after-win", .arrange = trigger, .fits = WinsFreeSpins, .then = {boostAfterWin}},
        {.name = "retrigger", .arrange = trigger, .fits = WinsFreeSpins, .then = {win, again}},
        {.name = "free-games-big-win", .arrange = trigger, .fits = WinsFreeSpins, .then = {big}},
        {.name = "buy", .arrange = trigger, .fits = WinsFreeSpins},
        {.name = "big-win", .arrange = big.arrange, .fits = big.fits},
    };
}

}  // namespace

DealerDescriptor DescribeTopReelCascade(const CascadeHouse& house) {
    RoomInfo room = SingleBetRoom(kBuyMultiple);
    // The doubled braces come out single. Levels of 75 and 100 would be written as "75_100", and
    // no levels as an empty string.
    room.ExtInfo = fmt::format(R"({{"EXBET":"{}","INDEP":"{}"}})", kExtraBetShare, fmt::join(house.buyLevels, "_"));
    // The house is captured by value, since dealers are made after this function has returned.
    return DescribeSlot({house.kind}, room, StockScenarios() + OwnScenarios(), [house](const DealerContext& context) {
        return std::make_unique<CascadeDealer>(context, house);
    });
}

}  // namespace gh::server

/*
 * Plays one spin out as a cascade of screens. Judge takes the dealt board, lets new big jokers
 * copy themselves, asks AwardCal what wins, replaces the winning cells and goes round again until
 * a screen does not cascade or the step limit is reached. The screens collect in two flat boards,
 * from which a final AwardCal builds the round kept in `spin.detail`. RecordText and the scenario
 * tests read that round back through RoundOf, so Judge must have run before them.
 */
#include <fmt/ranges.h>

#include "games/slots/MightyJoker/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace mighty_joker;

constexpr int kBetLines = 20;
constexpr int kBuyMultiple = 50;
// A round has at most 16 screens, so at most 15 rounds of refills. The sixteenth ends the loop
// even if it wins, and is still part of the round.
constexpr int kMostSteps = 16;
constexpr int kBigJokerOneIn = 5;  // of the golden cards that turn
constexpr int kCopiesAtMost = 3;

// Golden cards land on reels 2 to 4, jokers never on the first.
const std::vector<SymbolOdds> kOdds{
    {Diamond, 30},
    {Club, 30},
    {Heart, 26},
    {Spade, 26},
    {J, 22},
    {Q, 18},
    {K, 15},
    {A, 12},
    {Diamond_G, 2, {1, 2, 3}},
    {Club_G, 2, {1, 2, 3}},
    {Heart_G, 2, {1, 2, 3}},
    {Spade_G, 2, {1, 2, 3}},
    {J_G, 2, {1, 2, 3}},
    {Q_G, 1, {1, 2, 3}},
    {K_G, 1, {1, 2, 3}},
    {A_G, 1, {1, 2, 3}},
    {Wild_G, 3, {1, 2, 3, 4}},
    {Wild_R, 1, {1, 2, 3}},
    {.symbol = Scatter, .weight = 6, .oncePerReel = true},
};

// The cards that are dealt into emptied cells: no joker, which arrives only by a golden card turning.
constexpr std::array kRefillWeights{30, 30, 26, 26, 22, 18, 15, 12};
// Drawn only after the scatter draw has failed: on a middle reel without a scatter, a refilled
// cell is golden with a chance of 39/40 × 1/9, about 10.8%.
constexpr int kRefillGoldenOneIn = 9;
constexpr int kRefillScatterOneIn = 40;

// Throws std::bad_any_cast unless Judge has stored a CascadeRound. The reference points into the
// spin and lasts no longer than its `detail`.
const CascadeRound& RoundOf(const Spin& spin) {
    return std::any_cast<const CascadeRound&>(spin.detail);
}

// The values are written into the record as numbers, 0, 1 and 2, so their order is part of the
// record's format.
enum RecordMode { kPaid, kFree, kBought };

// Keeps no state of its own: what Judge works out goes into the spin, and RecordText reads it from
// there.
class MightyJokerDealer : public SlotDealer {
public:
    explicit MightyJokerDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

private:
    // Plays the cascade out: each screen's big jokers that are new to it copy themselves, its wins go, golden cards
    // among them turn into jokers where they stand, and every other emptied cell is dealt a new card.
    void Judge(Player&, Spin& spin) override {
        Board before = spin.board;
        // On the opening screen every big joker counts as new; on later ones, only those that a
        // golden card has just turned into.
        Cells fresh = CellsWith(before, Wild_R);
        // Screens lie end to end in both boards, so screen n starts at n × kCellsPerStep. The two
        // must grow together to stay in step.
        Board paidScreens, beforeScreens;
        for (int step = 0;; ++step) {
            const Board paid = Copied(before, fresh);
            paidScreens.insert(paidScreens.end(), paid.begin(), paid.end());
            beforeScreens.insert(beforeScreens.end(), before.begin(), before.end());
            // Judges this screen alone, to learn whether it cascades and which cells go. The
            // amount paid comes from the AwardCal over all screens after the loop.
            const CascadeRound screen = AwardCal(paid, before, spin.stake.LineBet(), spin.free);
            if (!screen.Cascades() || step + 1 == kMostSteps) {
                break;
            }
            // Starts from the screen with its copies, so cells outside the wins carry over as they
            // are. Tests below read `paid`, the screen that won, while changes go to `next`.
            Board next = paid;
            // Copies made on this screen are not put back in, so a copied joker never copies
            // itself in turn.
            fresh.clear();
            for (const MightyJoker_AwardLineInfo& win : screen.steps.front().wins) {
                for (int reel = 0; reel < win.allCount; ++reel) {
                    for (int cell : win.reelInfoList.at(reel).wildPos) {
                        // Cells listed as wild are dealt again, so a joker that helped a win does
                        // not stay for the next screen.
                        next[cell] = Refill(next, cell);
                    }
                    for (int cell : win.reelInfoList.at(reel).prizePos) {
                        if (IsGolden(paid[cell])) {
                            // The golden card is not refilled but turns in place: one time in five
                            // into a big joker, which copies itself on the next screen, otherwise
                            // into a small one.
                            next[cell] = chance().OneIn(kBigJokerOneIn) ? Wild_R : Wild_G;
                            if (next[cell] == Wild_R) fresh.push_back(cell);
                        } else if (next[cell] == paid[cell]) {
                            next[cell] = Refill(next, cell);
                        }
                    }
                }
            }
            before = std::move(next);
        }
        // Must come before the two boards are moved into `spin.info`, as it reads both. Likewise
        // `round` is moved into `detail` only after its total and scatters have been read.
        CascadeRound round = AwardCal(paidScreens, beforeScreens, spin.stake.LineBet(), spin.free);
        spin.outcome.extra = round.Total();
        spin.freeSpinsWon = FreeGamesFor(round.LastScatters().Count());
        spin.info.SlotIcon = std::move(paidScreens);
        spin.info.LeftWild_X = std::move(beforeScreens);
        spin.detail = std::move(round);
    }

    // Each new big joker copies itself onto up to three cards.
    Board Copied(const Board& before, const Cells& fresh) {
        Board paid = before;
        for (std::size_t origin = 0; origin < fresh.size(); ++origin) {
            Cells cards;
            for (int cell = 0; cell < kCellsPerStep; ++cell) {
                // PlainCard lets golden cards through as well, so a copy may cover one. Cells
                // already made jokers by an earlier origin are left out, as the list is built anew
                // from `paid` each time.
                if (IsCard(PlainCard(paid[cell]))) cards.push_back(cell);
            }
            chance().Shuffle(cards);
            // Held to the number of cards left: a draw of 3 with two cards left covers both, and
            // with none left nothing is copied. The shuffle makes the first `copies` entries
            // distinct random cells.
            const int copies = std::min<int>(chance().Range(1, kCopiesAtMost + 1), std::ssize(cards));
            for (int copy = 0; copy < copies; ++copy) {
                paid[cards[copy]] = Wild_R;
            }
        }
        return paid;
    }

    int Refill(const Board& screen, int cell) {
        const int reel = kGrid.ReelOf(cell);
        const Cells own = kGrid.CellsOf(reel);
        // Looks at the screen as refilled so far, so a scatter dealt a moment ago on this reel
        // also rules out a second.
        const bool hasScatter = std::ranges::any_of(own, [&](int each) { return screen[each] == Scatter; });
        if (!hasScatter && chance().OneIn(kRefillScatterOneIn)) {
            return Scatter;
        }
        // The weights follow the card codes from Diamond to A, so the drawn index is the offset
        // from Diamond. They add up to 179, which gives an ace 12 times in 179.
        const int card = Diamond + chance().Weighted(kRefillWeights);
        // Reels count from 0 here, so 1 to 3 are the reels 2 to 4 on which golden cards may land.
        const bool golden = reel >= 1 && reel <= 3 && chance().OneIn(kRefillGoldenOneIn);
        return golden ? card + kGoldenOffset : card;
    }

    // "cells!multiplier!key_pay_ways_win,...;" per screen, then "mode_total_played".
    std::string RecordText(const Spin& spin) const override {
        std::string text;
        for (const CascadeStep& step : RoundOf(spin).steps) {
            std::vector<std::string> wins;
            for (const MightyJoker_AwardLineInfo& win : step.wins) {
                wins.push_back(fmt::format("{}_{}_{}_{}", PayKey(win.slot_Award, win.allCount),
                                           FormatNumber(kPays.Pay(win.slot_Award, win.allCount)), win.countLineCount,
                                           FormatNumber(win.totalRate)));
            }
            // A screen without wins leaves its last field empty and ends in "!;".
            text += fmt::format("{}!{}!{};", fmt::join(step.paid, ","), step.multiplier, fmt::join(wins, ","));
        }
        const FreeGame& game = spin.freeGame;
        // A total of 0 means a paid spin, whatever `bought` says. A bought game of 10 spins with 3
        // played ends the record with "2_10_3".
        const int mode = game.total == 0 ? kPaid : game.bought ? kBought : kFree;
        return text + fmt::format("{}_{}_{}", mode, game.total, game.played);
    }
};

int StepsOf(const Spin& spin) {
    return static_cast<int>(RoundOf(spin).steps.size());
}

// A win of `winning` steps, then the screen that wins nothing, and no free game.
Scenario::Fits Cascade(int winning) {
    return [winning](const Spin& spin) {
        // Cascade(2) needs three screens. Results whose rate is 50 or more are turned down too.
        return spin.freeSpinsWon == 0 && StepsOf(spin) == winning + 1 && spin.Rate() < 50;
    };
}

bool AnyStep(const Spin& spin, const std::function<bool(const CascadeStep&)>& has) {
    return std::ranges::any_of(RoundOf(spin).steps, has);
}

// Three aces from the left, the middle one golden: it wins, turns into a joker and flips on the next screen.
const Scenario::Arrange kGoldenAce = Both(Put(A, {1}), Both(Put(A_G, {5}), Put(A, {10})));
// A big joker on reel 2 beside kings.
const Scenario::Arrange kBigJoker = Both(Put(K, {0, 9}), Put(Wild_R, {6}));
const Scenario::Arrange kThreeScatters = Put(Scatter, {2, 7, 13});
const Scenario::Arrange kFourScatters = Put(Scatter, {2, 7, 13, 16});
// Has no arrangement, so it takes any deal that wins no free spins. It fills the spins that follow
// a trigger.
const Scenario kPlain{.fits = [](const Spin& spin) { return spin.freeSpinsWon == 0; }};
const Scenario kAgain{.arrange = kThreeScatters, .fits = WinsFreeSpins};

}  // namespace

DealerDescriptor DescribeMightyJokerDealer() {
    const Scenarios own{
        {.name = "cascade-2", .arrange = Put(Q, {0, 5, 10}), .fits = Cascade(2)},
        {.name = "cascade-5", .arrange = Both(Put(Q, {0, 5, 10}), Put(J, {1, 4, 11})), .fits = Cascade(5)},
        {.name = "golden-flip",
         .arrange = kGoldenAce,
         .fits =
             [](const Spin& spin) {
                 // The step count is tested first because at(1) throws when there is no second
                 // screen. `before` shows that screen ahead of its own copies.
                 return spin.freeSpinsWon == 0 && StepsOf(spin) >= 2 &&
                        std::ranges::count(RoundOf(spin).steps.at(1).before, Wild_G) +
                                std::ranges::count(RoundOf(spin).steps.at(1).before, Wild_R) >
                            0;
             }},
        {.name = "big-joker",
         .arrange = kBigJoker,
         .fits =
             [](const Spin& spin) {
                 // One step with such a joker is enough, on whichever screen it comes.
                 return spin.freeSpinsWon == 0 && AnyStep(spin, [](const CascadeStep& step) {
                            return std::ranges::any_of(step.jokers,
                                                       [](const auto& joker) { return !joker.initWilds.empty(); });
                        });
             }},
        {.name = "anticipation", .arrange = Put(Scatter, {1, 6}), .fits = IsPlain},
        // A win beside two scatters, and one refill, dealt slowly reel by reel.
        {.name = "tense-refill",
         .arrange = Both(Put(Q, {0, 1, 4, 5, 10}), Put(Scatter, {3, 7})),
         .fits =
             [](const Spin& spin) { return Cascade(1)(spin) && RoundOf(spin).steps.front().scatters.Count() >= 2; }},
        {.name = "free-games", .arrange = kThreeScatters, .fits = WinsFreeSpins, .then = {kPlain, kPlain}},
        {.name = "retrigger", .arrange = kThreeScatters, .fits = WinsFreeSpins, .then = {kPlain, kAgain}},
        // Ten free rounds, played to the end: with auto play on, it comes back afterwards.
        {.name = "free-games-10",
         .arrange = kThreeScatters,
         .fits = [](const Spin& spin) { return spin.freeSpinsWon == FreeGamesFor(3); },
         .then = Scenarios(FreeGamesFor(3), kPlain)},
        // Fifteen: auto play stays off afterwards.
        {.name = "free-games-15",
         .arrange = kFourScatters,
         .fits = [](const Spin& spin) { return spin.freeSpinsWon == FreeGamesFor(4); },
         .then = Scenarios(FreeGamesFor(4), kPlain)},
        {.name = "buy", .arrange = kThreeScatters, .fits = WinsFreeSpins, .then = {kPlain}},
    };
    RoomInfo room = DefaultRoom(kBetLines);
    room.IndepGameBetMulti = kBuyMultiple;
    room.IndepMaxRateLimit = room.MaxRateLimit;
    return DescribeSlot<MightyJokerDealer>({GameKind::MightyJoker}, room, StockScenarios() + own);
}

}  // namespace gh::server

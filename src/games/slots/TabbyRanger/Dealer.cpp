/*
 * Deals this slot's spins on the server: weighted symbols, line wins, free spins and a spin game
 * opened by boots. Judge evaluates a board and, if boots open the spin game, deals all its rounds
 * at once into the spin's info. Settle then keeps a copy of that broadcast in the player's Owed,
 * which answers a seat taken again until OnGameEnd clears it. A filled LeftWild_X is what Settle
 * and RecordText go by to know that a spin game took place. The scenarios at the end arrange
 * boards and name the outcome that a requested spin must have.
 */
#include "games/slots/TabbyRanger/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace tabby_ranger;

const std::vector<int> kWildReels{1, 3};
const std::vector<int> kScatterReels{0, 2, 4};
// The weights add up to 114 on reels 1 and 3, which take the wild, and to 112 on reels 0, 2 and 4,
// which take the scatter. With one scatter at most on each of its reels, a dealt board holds no
// more than three.
const std::vector<SymbolOdds> kOdds{
    {TabbyRanger, 4},
    {Cat, 5},
    {Rabbit, 7},
    {Mouse, 8},
    {Hat, 9},
    {Gloves, 10},
    {A, 13},
    {K, 14},
    {Q, 15},
    {J, 16},
    {.symbol = Wild, .weight = 7, .reels = kWildReels},
    {.symbol = Scatter, .weight = 5, .reels = kScatterReels, .oncePerReel = true},
    {Boots_spin, 6},
};
constexpr int kFreeSpins = 10;
// The middle cell of reels 0, 2 and 4: cells are numbered down each reel, three to a reel.
const Cells kScatterCells{1, 7, 13};

// What a boots cell pays at the end, in multiples of the total bet, by its level.
const int kLevel1Values[] = {1, 1, 2, 2, 3, 5};
const int kLevel2Values[] = {5, 8, 10, 15};
const int kLevel3Values[] = {20, 25, 50, 100};

// Matches the beginning of the name, so a new scenario whose name extends one used in RisesFor
// takes over its odds.
bool Named(const Spin& spin, std::string_view name) {
    return spin.scenario.starts_with(name);
}

// What the spin that opened the spin game needs kept until its game end.
struct Owed {
    // Its presence is the sign that a settlement is still owed; the other two members mean
    // something only along with it.
    std::optional<GameInfo> broadcast;
    int lines = 0;
    double betUnit = 0;
};

class TabbyRangerDealer : public SlotDealer {
public:
    explicit TabbyRangerDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

    // Flattens the pays into one list that alternates key and pay, so its length is always even.
    std::vector<int> PayTable() override {
        std::vector<int> pairs;
        for (const auto& [key, pay] : AwardPays(kPays)) {
            pairs.push_back(key);
            pairs.push_back(pay);
        }
        return pairs;
    }

    // A seat taken again before a spin game's end shows its settlement; once it has been shown the free game's
    // broadcast no longer carries its total.
    bool Owes(Player& player) override {
        return SlotDealer::Owes(player) || player.State<Owed>().broadcast.has_value();
    }

    void FillSeatReply(Player& player, GameData& reply) override {
        // The base goes first: its reply is what gets overwritten below, and betInfo must be there
        // by then.
        SlotDealer::FillSeatReply(player, reply);
        const Owed& owed = player.State<Owed>();
        if (owed.broadcast) {
            reply.gameInfo = *owed.broadcast;
            reply.betInfo->LevelInfo = owed.lines;
            reply.betInfo->PlayInfo = owed.betUnit;
        } else if (reply.gameInfo) {
            reply.gameInfo->Bonus = 0;
        }
    }

    void OnGameEnd(Player& player, bool isGameEnd) override {
        // Cleared whatever isGameEnd says; after this Owes rests on the base class alone.
        player.State<Owed>() = {};
        SlotDealer::OnGameEnd(player, isGameEnd);
    }

private:
    // The odds that a held boots rises a level in a round, and that an empty cell catches one, as 1 in n.
    struct Rises {
        // In all three members 0 means never.
        int toLevel2 = 6;
        int toLevel3 = 7;
        int catches = 9;
    };

    Rises RisesFor(const Spin& spin) const {
        if (Named(spin, "boots-no-level-3")) {
            return {.toLevel2 = 5, .toLevel3 = 0};
        }
        if (Named(spin, "boots-two-level-3")) {
            return {.toLevel2 = 3, .toLevel3 = 3};
        }
        if (Named(spin, "boots-small-win") || Named(spin, "boots-under-eight-bets")) {
            // Nothing rises and nothing is caught, so the six boots laid by the scenario stay at
            // level 1 and pay 1 to 5 each, 6 to 30 total bets together. That range reaches both
            // sides of the limit of 8 that parts these two scenarios.
            return {.toLevel2 = 0, .toLevel3 = 0, .catches = 0};
        }
        return {};
    }

    // Round by round: empty cells may catch boots, and held boots may rise one level.
    SpinLists DealSpinGame(const Spin& spin) {
        const Rises rises = RisesFor(spin);
        std::vector<int> held = StartingLevels(spin.board);
        SpinLists lists;
        // The test for 0 comes first, so a change that is switched off makes no draw.
        const auto oneIn = [this](int n) { return n > 0 && chance().OneIn(n); };
        for (int round = 0; round < kSpinRounds; ++round) {
            for (int& level : held) {
                // The chain lets a cell take one step a round at most: boots caught in this round
                // can reach level 2 in the next and level 3 in the one after. Level 3 matches no
                // branch and stays.
                if (level == none) {
                    level = oneIn(rises.catches) ? Boots_spin : none;
                } else if (level == Boots_spin) {
                    level = oneIn(rises.toLevel2) ? Boots_spinL2 : level;
                } else if (level == Boots_spinL2) {
                    level = oneIn(rises.toLevel3) ? Boots_spinL3 : level;
                }
            }
            // Every round adds the whole board, so the list holds kSpinRounds boards end to end,
            // the last one being the final state.
            lists.levels.insert(lists.levels.end(), held.begin(), held.end());
        }
        for (const int level : held) {
            // Values are drawn once, from the final levels. Empty cells get 0 rather than being
            // left out, which keeps values and amounts in step with the board's cells.
            const int value = level == Boots_spinL3   ? chance().Pick(kLevel3Values)
                              : level == Boots_spinL2 ? chance().Pick(kLevel2Values)
                              : level == Boots_spin   ? chance().Pick(kLevel1Values)
                                                      : 0;
            lists.values.push_back(value);
            // A value of 5 at a total bet of 20 pays 100.
            lists.amounts.push_back(value * spin.stake.totalBet);
        }
        return lists;
    }

    void Judge(Player&, Spin& spin) override {
        // A bought spin must open the free game, so missing scatters are laid over whatever was
        // dealt. This has to come before Evaluate, which would otherwise count lines and scatters
        // of a board that is no longer shown.
        if (spin.bought && FindScatters(spin.board).Count() < kFreeGameScatters) {
            for (const int cell : kScatterCells) {
                spin.board[cell] = Scatter;
            }
        }
        spin.outcome = Evaluate(spin.board, spin.stake, kPays);
        // The same scatters give a different number of spins inside a free game than outside it.
        spin.freeSpinsWon = spin.outcome.scatters.isWin ? (spin.free ? kRetriggerSpins : kFreeSpins) : 0;
        if (!FindBoots(spin.board).isWin) {
            return;
        }
        const SpinLists lists = DealSpinGame(spin);
        spin.info.LeftWild_X = lists.levels;
        spin.info.WildMultiplier = lists.values;
        spin.info.ExtData2 = lists.amounts;
        spin.info.Bonus = lists.Win();
        spin.info.JpGamePoint = 0;
        // Kept apart from the line wins; RecordText takes the spin game's win from here.
        spin.outcome.extra = lists.Win();
        spin.feature = true;
    }

    // A bought free game counts its rounds as the independent game's too; its free-game members stay.
    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        if (spin.freeGame.bought) {
            broadcast.GameMode = 1;
            broadcast.IndepGameThisRound = spin.freeGame.played;
            // After 3 of 10 spins this sends 3 played and 7 left.
            broadcast.IndepGameRestRound = spin.freeGame.total - spin.freeGame.played;
        }
        Owed& owed = player.State<Owed>();
        // Emptied on every spin, so a settlement never outlives the spin it belongs to.
        owed = {};
        if (!spin.info.LeftWild_X.empty()) {
            // Copied after the changes above, so a seat taken again sees the same round counts.
            owed = {.broadcast = broadcast, .lines = spin.stake.lines, .betUnit = spin.stake.betUnit};
        }
    }

    // "cells;lines;spin game;jackpot;free game". A line is "number_0_odds_win"; the spin game "last levels,_values,_
    // win", the lists joined with commas; a free spin's free game "bought_played_total".
    std::string RecordText(const Spin& spin) const override {
        std::string lines;
        for (const Win& win : spin.outcome.wins) {
            lines += WinText(win.line, 0, win.pay, win.amount);
        }
        std::string game;
        if (!spin.info.LeftWild_X.empty()) {
            // The amounts are left out, as the text takes only the last round's levels, the values
            // and the win.
            const SpinLists lists{.levels = *spin.info.LeftWild_X, .values = *spin.info.WildMultiplier};
            game = fmt::format("{}_{}_{}", ListText(lists.Round(kSpinRounds - 1)), ListText(lists.values),
                               FormatNumber(spin.outcome.extra));
        }
        // The third of ten bought spins reads "1_3_10"; a paid spin leaves the field empty.
        const std::string free =
            spin.free ? fmt::format("{}_{}_{}", spin.freeGame.bought ? 1 : 0, spin.freeGame.played, spin.freeGame.total)
                      : "";
        // The fourth field, the jackpot, is always empty, but its separator stays so that the free
        // game remains the fifth.
        return fmt::format("{};{};{};;{}", ListText(spin.board), lines, game, free);
    }
};

bool OpensSpinGame(const Spin& spin) {
    // Spins that also win free spins are left to OpensBoth.
    return spin.feature && spin.freeSpinsWon == 0;
}

Scenario::Fits Level3s(int least, int most) {
    return [least, most](const Spin& spin) {
        // Must come first: without a spin game there are no levels to read below.
        if (!OpensSpinGame(spin)) {
            return false;
        }
        const SpinLists lists{.levels = *spin.info.LeftWild_X};
        // Both bounds are included, so (0, 0) asks for none at all.
        const int level3s = lists.FinalCount(3);
        return level3s >= least && level3s <= most;
    };
}

// A spin game whose round wins 8 to 50 total bets: celebrated without a show.
bool WinsEightToFiftyBets(const Spin& spin) {
    const double bets = spin.outcome.Total() / spin.stake.totalBet;
    // Exactly 8 bets belongs here and exactly 50 does not. The total takes in line wins as well as
    // the boots.
    return OpensSpinGame(spin) && bets >= 8 && bets < 50;
}

// A spin game whose round wins less than 8 total bets: neither celebrated nor shown.
bool WinsUnderEightBets(const Spin& spin) {
    return OpensSpinGame(spin) && spin.outcome.Total() / spin.stake.totalBet < 8;
}

bool FiveCats(const Spin& spin) {
    return IsPlain(spin) &&
           std::ranges::any_of(spin.outcome.wins, [](const Win& win) { return win.symbol == Cat && win.count == 5; });
}

bool OpensBoth(const Spin& spin) {
    return spin.feature && spin.freeSpinsWon > 0;
}

bool Anticipates(const Spin& spin) {
    // Scatters land on reels 0, 2 and 4 only, so with two down by reel 2 the last reel decides.
    return IsPlain(spin) && spin.outcome.scatters.UpTo(2) == 2;
}

}  // namespace

DealerDescriptor DescribeTabbyRangerDealer() {
    const Scenario::Arrange scatters = Put(Scatter, kScatterCells);
    const Scenario::Arrange boots = Put(Boots_spin, {0, 2, 4, 8, 10, 12});
    // Both sets of boots keep clear of cells 1, 7 and 13, so here neither arrangement overwrites
    // the other.
    const Scenario::Arrange bootsAndScatters = Both(Put(Boots_spin, {0, 2, 3, 6, 11, 14}), scatters);
    const Scenario win{.fits = IsSmallWin};
    const Scenario spinGame{.arrange = boots, .fits = OpensSpinGame};
    const Scenario bootsOnLastSpin{.arrange = Put(Boots_spin, {0, 2, 4, 8, 10, 12}),
                                   .fits = [](const Spin& spin) { return spin.feature && spin.freeSpinsWon == 0; }};
    // Nine small wins, then the boots appended below as the tenth and last spin.
    Scenarios lastWithBoots(kFreeSpins - 1, win);
    lastWithBoots.push_back(bootsOnLastSpin);
    // The names of some boots scenarios also choose the odds in RisesFor, so renaming one here
    // changes how its spin game is dealt. The buy scenarios need no arrangement, because Judge
    // lays the scatters of a bought spin itself.
    const Scenarios own{
        {.name = "five-cats", .arrange = Put(Cat, {1, 4, 7, 10, 13}), .fits = FiveCats},
        {.name = "boots", .arrange = boots, .fits = OpensSpinGame},
        {.name = "boots-no-level-3", .arrange = boots, .fits = Level3s(0, 0)},
        {.name = "boots-one-level-3", .arrange = boots, .fits = Level3s(1, 1)},
        {.name = "boots-two-level-3", .arrange = boots, .fits = Level3s(2, 3)},
        {.name = "boots-small-win", .arrange = boots, .fits = WinsEightToFiftyBets},
        {.name = "boots-under-eight-bets", .arrange = boots, .fits = WinsUnderEightBets},
        {.name = "boots-with-scatters", .arrange = bootsAndScatters, .fits = OpensBoth, .then = {win}},
        {.name = "free-games-with-boots", .arrange = scatters, .fits = WinsFreeSpins, .then = {win, spinGame}},
        {.name = "free-games-boots-on-last-spin", .arrange = scatters, .fits = WinsFreeSpins, .then = lastWithBoots},
        {.name = "anticipation", .arrange = Put(Scatter, {1, 7}), .fits = Anticipates},
        {.name = "buy", .fits = WinsFreeSpins},
        {.name = "buy-with-boots", .fits = WinsFreeSpins, .then = {win, spinGame}},
        {.name = "buy-boots-on-last-spin", .fits = WinsFreeSpins, .then = lastWithBoots},
    };
    return DescribeSlot<TabbyRangerDealer>({GameKind::TabbyRanger}, DefaultRoom(std::ssize(kLines)),
                                           StockScenarios() + FreeGameScenarios(scatters) + own);
}

}  // namespace gh::server

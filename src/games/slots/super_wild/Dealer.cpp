/*
 * Deals and judges the spins of the super-wild slots. DealBoards puts the super wild on the drawn
 * board, picks its arrow directions and works out the burned board; Judge pays that board and
 * copies the result into the message fields. The Deal then travels in the spin's detail, where
 * Settle, RecordText and the scenario checks read it, so those need a judged spin. Level and lamps
 * pass from one free spin to the next in the player's FreeState, which Judge reads and only Settle
 * writes.
 */
#include "games/slots/super_wild/Dealer.h"

#include "games/slots/super_wild/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server::super_wild {
namespace {

using namespace gh::super_wild;

// Weights are relative and add up to 186; N10 weighs ten times as much as Wild. SuperWild has no
// entry, as DealBoards places it itself.
const std::vector<SymbolOdds> kOdds{
    {N10, 30},
    {J, 30},
    {Q, 26},
    {K, 26},
    {A, 24},
    {Minor, 16},
    {Middle, 12},
    {Major, 9},
    {Hero, 6},
    {Wild, 3, {1, 2, 3, 4}},
    {.symbol = Scatter, .weight = 4, .oncePerReel = true},
};

constexpr int kSuperWildOneIn = 5;
// Cells count from 0, so this is the last of the 25.
constexpr int kCornerCell = 24;
constexpr int kFirstLevel = 1;
constexpr int kLargestPlus = 3;

// What lasts from free spin to free spin.
struct FreeState {
    int level = kFirstLevel;
    int lamps = 0;
};

// What Judge decided beyond the board.
struct Deal {
    Board first;
    Board final;
    int coordinate = -1;
    std::vector<int> fireWays;
    int level = 0;
    int lamps = 0;
    int plus = 0;
    int scatters = 0;
};

class SuperWildDealer : public SlotDealer {
public:
    explicit SuperWildDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

private:
    // Shuffles all eight directions, keeps the first few and sorts them: a shuffle that begins 6,
    // 1, 4 with a count of 3 gives 1, 4, 6. No direction comes twice, and the clamp gives at least
    // one and at most eight.
    std::vector<int> DrawDirections(int count) {
        std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7};
        chance().Shuffle(all);
        all.resize(std::clamp(count, 1, kDirections));
        std::ranges::sort(all);
        return all;
    }

    // Scatters are spared, so the super wild does not take away one that was already counted. A
    // board of nothing but scatters gives -1, which stands for no super wild.
    int DrawCoordinate(const Board& board) {
        Cells free;
        for (int cell = 0; cell < kCells; ++cell) {
            if (board[cell] != Scatter) free.push_back(cell);
        }
        return free.empty() ? -1 : chance().Pick(free);
    }

    Deal DealBoards(Player& player, const Spin& spin) {
        Deal deal{.first = spin.board};
        deal.scatters = static_cast<int>(std::ranges::count(deal.first, static_cast<int>(Scatter)));
        const bool corner = spin.scenario == "super-wild-corner";
        if (spin.free) {
            const FreeState& state = player.State<FreeState>();
            const Lamps lamps = CollectScatters(state.lamps, deal.scatters);
            deal.lamps = lamps.lit;
            // Stays 0 without a level-up; LevelsUp and CollectsWithoutLevelUp tell the two cases
            // apart by this.
            deal.plus = lamps.levelUps > 0 ? chance().Range(1, kLargestPlus + 1) : 0;
            // One draw serves all level-ups of the spin. From level 2, a plus of 3 and one
            // level-up give 5; from level 7 the sum of 10 is cut to 8, one arrow for each
            // direction.
            deal.level = std::min(state.level + deal.plus * lamps.levelUps, kDirections);
            deal.coordinate = DrawCoordinate(deal.first);
            deal.fireWays = DrawDirections(deal.level);
        } else if (corner) {
            deal.coordinate = kCornerCell;
            deal.fireWays = DrawDirections(kDirections);
            deal.level = kDirections;
        } else if (spin.scenario == "super-wild" || (spin.scenario.empty() && chance().OneIn(kSuperWildOneIn))) {
            // Reached by the named scenario, or by one spin in five when no scenario is set;
            // another scenario keeps its board without a super wild.
            deal.coordinate = DrawCoordinate(deal.first);
            deal.fireWays = DrawDirections(chance().Range(1, kDirections + 1));
            deal.level = static_cast<int>(deal.fireWays.size());
        }
        if (deal.coordinate >= 0) {
            // The fixed corner may land on a scatter, unlike a drawn cell. The covered scatter
            // must not count towards the free spins.
            if (deal.first[deal.coordinate] == Scatter) --deal.scatters;
            // Set before burning, so both boards are made from the one that has the super wild in
            // place.
            deal.first[deal.coordinate] = SuperWild;
            deal.final = Burned(deal.first, deal.coordinate, deal.fireWays);
        } else {
            deal.final = deal.first;
        }
        return deal;
    }

    void Judge(Player& player, Spin& spin) override {
        Deal deal = DealBoards(player, spin);
        spin.outcome = Evaluate(deal.final, deal.first, spin.stake);
        // A free spin wins spins by its level-ups, any other spin by its scatters. The lamps are
        // still those from before this spin, since Settle has not run, so this finds the same
        // level-ups as DealBoards did.
        spin.freeSpinsWon =
            spin.free ? CollectScatters(player.State<FreeState>().lamps, deal.scatters).levelUps * kLevelUpSpins
                      : (deal.scatters >= kTriggerScatters ? kFreeSpins : 0);
        // The field names do not tell what they carry here: SlotIcon is the board after the
        // arrows, MagnificationForm the one before, IndepGameRestRound the super wild's cell or
        // -1, and the lit lamps go out twice, as GameMode and Prize.
        spin.info.SlotIcon = deal.final;
        spin.info.MagnificationForm = deal.first;
        spin.info.IndepGameRestRound = deal.coordinate;
        spin.info.PlayerFightMove = deal.fireWays;
        spin.info.RightRollActor = deal.level;
        spin.info.BankerPlayer = deal.plus;
        spin.info.IndepGameThisRound = deal.scatters;
        spin.info.GameMode = deal.lamps;
        spin.info.Prize = deal.lamps;
        // Moved last, because the fields above still read from it.
        spin.detail = std::move(deal);
    }

    // A free game begins at the first level with its lamps out, and each free spin leaves its level and lamps.
    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        FreeState& state = player.State<FreeState>();
        if (!spin.free) {
            state = {};
            if (spin.freeGame.total > 0) broadcast.RightRollActor = kFirstLevel;
            return;
        }
        const auto& deal = std::any_cast<const Deal&>(spin.detail);
        // After the last free spin the state goes back to level 1 with no lamps.
        state = spin.freeGame.HasSpinsLeft() ? FreeState{deal.level, deal.lamps} : FreeState{};
    }

    // "cells;line_key_odds_win,...;mode_total_played": mode 1 in a free game, 2 for a bought spin.
    std::string RecordText(const Spin& spin) const override {
        const auto& deal = std::any_cast<const Deal&>(spin.detail);
        std::string text = ListText(deal.final);
        // Drops the list's last character, so that the cells run straight up to the ";".
        text.pop_back();
        text += ';';
        for (const Win& win : spin.outcome.wins) {
            text += WinText(win.line, PayKey(win.symbol, win.count), win.pay, win.amount);
        }
        text += ';';
        // A plain spin writes neither, and its empty last field makes the history show no
        // counters.
        if (spin.bought) {
            text += "2_0_0";
        } else if (spin.free) {
            text += "1_" + FreeSpinText(spin);
        }
        return text;
    }
};

// The cast throws if the detail holds no Deal.
bool HasSuperWild(const Spin& spin) {
    return std::any_cast<const Deal&>(spin.detail).coordinate >= 0;
}

bool CollectsWithoutLevelUp(const Spin& spin) {
    const auto& deal = std::any_cast<const Deal&>(spin.detail);
    return deal.scatters > 0 && deal.plus == 0;
}

bool LevelsUp(const Spin& spin) {
    return std::any_cast<const Deal&>(spin.detail).plus > 0;
}

}  // namespace

DealerDescriptor DescribeDealer(GameKind kind) {
    const Scenario::Arrange trigger = Put(Scatter, {1, 11, 21});
    // Wraps a spin in a scenario that first wins the free game with the trigger board, then plays
    // the given spin inside it.
    const auto freeGameThen = [&](std::string name, Scenario spin) {
        return Scenario{.name = std::move(name), .arrange = trigger, .fits = WinsFreeSpins, .then = {std::move(spin)}};
    };
    // DealBoards compares the names "super-wild" and "super-wild-corner" as text, so a change here
    // must be made there too.
    const Scenarios own{
        {.name = "super-wild",
         .arrange = Put(Wild, {5, 15}),
         .fits = [](const Spin& spin) { return HasSuperWild(spin) && spin.freeSpinsWon == 0; }},
        {.name = "super-wild-corner", .fits = [](const Spin& spin) { return spin.freeSpinsWon == 0; }},
        freeGameThen("free-collect", {.name = "collect", .arrange = Put(Scatter, {8}), .fits = CollectsWithoutLevelUp}),
        freeGameThen("level-up", {.name = "level", .arrange = Put(Scatter, {3, 8, 13}), .fits = LevelsUp}),
        {.name = "buy", .arrange = trigger, .fits = WinsFreeSpins},
    };
    return DescribeSlot<SuperWildDealer>({kind}, DefaultRoom(std::ssize(kLines)),
                                         StockScenarios() + FreeGameScenarios(trigger, false) + own);
}

}  // namespace gh::server::super_wild

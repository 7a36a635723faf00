/*
 * Deals a spin of a line slot in which enough watches on the board open a watch game, decided to
 * its end within the same round. Judge settles the board, draws a kind and a score for its watches
 * and has DealWatchGame play out the rounds into lists that go out with the spin. Settle then
 * stores a copy of the broadcast in the player's Owed state, which FillSeatReply replays and
 * OnGameEnd clears. RecordText and the scenario checks near the end read the lists Judge filled,
 * so Judge has to run before them.
 */
#include <cmath>
#include <numeric>

#include "games/slots/AnchorOdysseyPlus/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace anchor_odyssey_plus;

const std::vector<SymbolOdds> kOdds{
    {Badge, 4},  {Captain, 6},  {Hook, 9},   {OilLamp, 9}, {Beer, 12}, {Telescop, 12},
    {Spade, 15}, {Diamond, 15}, {Heart, 18}, {Club, 18},   {Wild, 4},  {Watch, 7},
};
// Mini, major, minor and grand, in multiples of the lines played: for a game that was won, then for one bought.
const std::vector<int> kWatchOdds{10, 100, 25, 1000, 15, 150, 40, 1500};
// Repeats weight the draw: 10 fills three of the eleven places and 500 just one. The values count
// in bet units, not in total bets.
const int kCreditValues[] = {5, 5, 10, 10, 10, 20, 20, 50, 100, 250, 500};
// A catch sets the count back to this number and a miss takes one off, so the game ends after
// three misses in a row unless the grid fills first.
constexpr int kSpinsPerWatch = 3;
constexpr int kJackpotOneIn = 12;

// Matches by prefix, so "grows-to-six" also covers the scenario "grows-to-six-rows" below. A new
// scenario whose name starts like one tested here takes on its behaviour.
bool Named(const Spin& spin, std::string_view name) {
    return spin.scenario.starts_with(name);
}

// What the watch game needs of the spin that opened it.
struct Dealt {
    // Left empty when there was no watch game. Settle tells the two cases apart by perRound, which
    // has at least its round 0 entry once a game is dealt.
    WatchLists lists;
    double watchWin = 0;
};

class AnchorOdysseyPlusDealer : public SlotDealer {
public:
    explicit AnchorOdysseyPlusDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

    // A dealt watch game stays owed until OnGameEnd, or until a later spin without one is settled.
    bool Owes(Player& player) override {
        return SlotDealer::Owes(player) || player.State<Owed>().broadcast.has_value();
    }

    void FillSeatReply(Player& player, GameData& reply) override {
        const Owed& owed = player.State<Owed>();
        if (!owed.broadcast) {
            return;
        }
        // The copy comes first, since the lines after it overwrite its win and mode for the
        // replay. The stored broadcast stays as it was, so the seat can be taken again more than
        // once.
        reply.gameInfo = *owed.broadcast;
        reply.gameInfo->FreeGameTotalWin = owed.win;
        reply.gameInfo->GameMode = owed.bought ? 1 : 0;
        reply.betInfo->LevelInfo = owed.lines;
        reply.betInfo->PlayInfo = owed.betUnit;
    }

    // The watch game is shown whole before its end comes back; until then a seat taken again replays its result.
    void OnGameEnd(Player& player, bool isGameEnd) override {
        // Cleared whatever isGameEnd says, and before the base class runs, so Owes no longer
        // counts the watch game from there on.
        player.State<Owed>() = {};
        SlotDealer::OnGameEnd(player, isGameEnd);
    }

private:
    // Kept per player between calls. The win, the stake and the bought flag sit beside the
    // broadcast because FillSeatReply has no spin to read them from. Without a broadcast nothing
    // is owed and the other fields don't count.
    struct Owed {
        std::optional<GameInfo> broadcast;
        double win = 0;
        bool bought = false;
        int lines = 0;
        double betUnit = 0;
    };

    WatchOdds OddsFor(const Spin& spin) const { return {.odds = kWatchOdds, .bought = spin.bought}; }

    // A credit of a few bet units, or now and then one of the four jackpots.
    std::pair<int, double> DrawWatch(const Spin& spin) {
        const bool jackpot = Named(spin, "special-watches") || chance().OneIn(kJackpotOneIn);
        if (!jackpot) {
            return {kCreditWatch, chance().Pick(kCreditValues) * spin.stake.betUnit};
        }
        // Range leaves out its upper bound, as the pick from `empty` further down also relies on,
        // so kind runs from 2 to 5. The table holds four odds for a won game, then four for a
        // bought one: kind 3 in a bought game reads index 1 + 4 = 5, which is 150. At a bet unit
        // of 0.1 and 20 lines that scores 150 * 0.1 * 20 = 300.
        const int kind = chance().Range(2, 6);
        const int odds = kWatchOdds[(kind - 2) + (spin.bought ? 4 : 0)];
        return {kind, odds * spin.stake.betUnit * spin.stake.lines};
    }

    // Round 0 is the board's own watches. In every round after it the open empty cells may catch watches; one that
    // does gives the spins back.
    WatchLists DealWatchGame(const Spin& spin, const std::vector<int>& kinds, const std::vector<double>& scores) {
        WatchLists lists;
        // Indexed by grid cell from the bottom row up, so the open part of the grid is always a
        // leading run of this array.
        std::array<bool, kFreeCells> taken{};
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (spin.board[cell] == Watch) {
                // Cells are added in board order, the order in which Judge drew kinds and scores.
                // Entry k of the three lists must describe the same watch, here and for the
                // catches below.
                lists.cells.push_back(FreeCellOf(cell));
                taken[FreeCellOf(cell)] = true;
            }
        }
        lists.kinds = kinds;
        lists.scores = scores;
        lists.perRound.push_back(std::ssize(lists.cells));
        lists.spinsLeft.push_back(kSpinsPerWatch);
        const bool grows = Named(spin, "grows-to-six") || Named(spin, "buy-and-grow");
        int spins = kSpinsPerWatch;
        int fullRows = 0;
        while (spins > 0 && fullRows < kMostRows) {
            const int openRows = kRowsAtStart + std::min(fullRows, kGrowingRows);
            std::vector<int> empty;
            for (int cell = 0; cell < openRows * kColumns; ++cell) {
                if (!taken[cell]) {
                    empty.push_back(cell);
                }
            }
            int catches = 0;
            // The growing scenarios catch 2 to 4 watches a round, so they never run out of spins
            // before the grid is full. Other games catch 1 or 2 in about one round of three. Both
            // are capped by the cells still empty.
            if (grows) {
                catches = std::min<int>(std::ssize(empty), chance().Range(2, 5));
            } else if (chance().OneIn(3)) {
                catches = std::min<int>(std::ssize(empty), chance().Range(1, 3));
            }
            for (int k = 0; k < catches; ++k) {
                const int at = chance().Range(0, std::ssize(empty));
                const int cell = empty[at];
                // Taking the cell out of `empty` keeps two catches of one round from landing on
                // the same cell.
                empty.erase(empty.begin() + at);
                taken[cell] = true;
                lists.cells.push_back(cell);
                const auto [kind, score] = DrawWatch(spin);
                lists.kinds.push_back(kind);
                lists.scores.push_back(score);
            }
            // For example miss, catch, miss, miss, miss gives 2, 3, 2, 1, 0 and ends the game.
            spins = catches > 0 ? kSpinsPerWatch : spins - 1;
            // Rows count as full only in an unbroken run from the bottom. If the third row fills
            // before the second, neither counts until the second is full, and then this loop takes
            // both at once. The rows they open can catch from the next round on.
            while (fullRows < kMostRows && std::all_of(taken.begin() + fullRows * kColumns,
                                                       taken.begin() + (fullRows + 1) * kColumns, std::identity{})) {
                ++fullRows;
            }
            lists.perRound.push_back(catches);
            lists.spinsLeft.push_back(spins);
        }
        return lists;
    }

    void Judge(Player&, Spin& spin) override {
        // A purchase has to open the watch game, so a board short of watches gets them planted in
        // three columns. This comes before the draws and the line wins, because both must see the
        // final board. The scenario that shows a refund is left alone.
        if (spin.bought && !Named(spin, "buy-without-watch-game") && WatchCount(spin.board) < kWatchesForFreeGame) {
            for (const int cell : {1, 7, 13}) {
                spin.board[cell] = Watch;
            }
        }
        std::vector<int> kinds;
        std::vector<double> scores;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (spin.board[cell] == Watch) {
                const auto [kind, score] = DrawWatch(spin);
                kinds.push_back(kind);
                scores.push_back(score);
            }
        }
        spin.outcome = {.wins = LineWinsOf(spin.board, spin.stake)};
        spin.info.WildMultiplier = kinds;
        spin.info.ExtData2 = scores;
        // The watch game's other lists go out empty without one: a bought spin's room reads them all.
        for (WireList<int>* list :
             {&spin.info.EnemyFightMove, &spin.info.LeftWild_X, &spin.info.PlayerFightMove, &spin.info.RightWild_X}) {
            *list = kPresent;
        }
        if (WatchCount(spin.board) < kWatchesForFreeGame) {
            // A purchase that brought no watch game is given back.
            spin.refunded = spin.bought;
            // Settle casts the detail to Dealt without asking, and std::any_cast throws on an
            // empty value, so a spin without a watch game needs one too.
            spin.detail = Dealt{};
            return;
        }
        const WatchLists lists = DealWatchGame(spin, kinds, scores);
        spin.info.EnemyFightMove = lists.perRound;
        spin.info.LeftWild_X = lists.cells;
        spin.info.ExtData2 = lists.scores;
        spin.info.WildMultiplier = lists.kinds;
        spin.info.RightWild_X = lists.spinsLeft;
        // One entry per round, with round 0 for rows the board's own watches filled. The sum can
        // pass the number of rows the grid may grow by, which is why RecordText caps it.
        std::vector<int> rowsAdded;
        for (const WatchRound& round : PlanWatchGame(lists, {spin.stake.betUnit, spin.stake.lines, spin.stake.totalBet},
                                                     OddsFor(spin), [](int) { return 0; })) {
            rowsAdded.push_back(std::ssize(round.rowsFilled));
        }
        spin.info.PlayerFightMove = rowsAdded;
        spin.outcome.extra = WatchGameWin(lists);
        spin.feature = true;
        spin.detail = Dealt{.lists = lists, .watchWin = spin.outcome.extra};
    }

    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        const Dealt& dealt = std::any_cast<const Dealt&>(spin.detail);
        if (dealt.lists.perRound.empty()) {
            player.State<Owed>() = {};
            return;
        }
        // The whole watch game is dealt in this one round.
        broadcast.FreeGameAction = 1;
        // Both counts include round 0, so a game with five rounds of spins after it reports 6.
        broadcast.FreeGameTotalRound = broadcast.FreeGameRound = std::ssize(dealt.lists.perRound);
        // Stored after the free game fields are set, so that a replay carries them as well.
        player.State<Owed>() = {.broadcast = broadcast,
                                .win = spin.Win(),
                                .bought = spin.bought,
                                .lines = spin.stake.lines,
                                .betUnit = spin.stake.betUnit};
    }

    // "cells;line awards;watches;bought". A line award is "line,0,odds,win", the awards joined by "_". The watches of
    // a round without the watch game are "count_kind_value_kind_value...", for the board's watches in cell order; those
    // of a watch game "rows_win_kinds_values_credits": the rows the grid ended with, the game's win, the grid's cells
    // from the bottom row (kind 0 an empty cell), joined by commas, and the credits' sum. A credit's value is in bets
    // per line, a jackpot's is its odds. The last part is 1 for a bought watch game.
    std::string RecordText(const Spin& spin) const override {
        std::vector<std::string> awards;
        for (const Win& win : spin.outcome.wins) {
            awards.push_back(fmt::format("{},0,{},{}", win.line, FormatNumber(win.pay), FormatNumber(win.amount)));
        }
        const std::vector<int> kinds = spin.info.WildMultiplier;
        const std::vector<double> scores = spin.info.ExtData2;
        const auto value = [&](std::size_t k) {
            // Undoes the scaling of DrawWatch: a credit was multiplied by the bet unit alone, a
            // jackpot by the lines too. Rounding matters because the division may give 49.999...,
            // which the cast would cut to 49.
            const double unit = spin.stake.betUnit * (kinds[k] == kCreditWatch ? 1 : spin.stake.lines);
            return static_cast<int>(std::nearbyint(scores[k] / unit));
        };
        const std::size_t watches = std::min(kinds.size(), scores.size());
        std::string watchPart;
        const std::vector<int> rounds = spin.info.EnemyFightMove;
        // Judge leaves this list empty without a watch game and otherwise puts round 0 in it.
        if (rounds.empty()) {
            if (watches > 0) {
                watchPart = std::to_string(watches);
                for (std::size_t k = 0; k < watches; ++k) {
                    watchPart += fmt::format("_{}_{}", kinds[k], value(k));
                }
            }
        } else {
            const std::vector<int> added = *spin.info.PlayerFightMove;
            // Rows filled may outnumber rows added: with four filled and room to grow by three,
            // the grid still ends three rows taller.
            const int rows = kRowsAtStart + std::min(std::accumulate(added.begin(), added.end(), 0), kGrowingRows);
            std::vector<int> gridKinds(rows * kColumns, 0);
            std::vector<int> gridValues(rows * kColumns, 0);
            int credits = 0;
            const std::vector<int> cells = *spin.info.LeftWild_X;
            for (std::size_t k = 0; k < watches && k < cells.size(); ++k) {
                if (cells[k] >= 0 && cells[k] < rows * kColumns) {
                    gridKinds[cells[k]] = kinds[k];
                    gridValues[cells[k]] = value(k);
                    // Jackpots keep their odds in gridValues but stay out of this sum, so credits
                    // of 50 and 20 beside a jackpot give 70.
                    credits += kinds[k] == kCreditWatch ? value(k) : 0;
                }
            }
            watchPart = fmt::format("{}_{}_{}_{}_{}", rows, FormatNumber(spin.outcome.extra), ListText(gridKinds),
                                    ListText(gridValues), credits);
        }
        return fmt::format("{};{};{};{}", ListText(spin.board), fmt::join(awards, "_"), watchPart,
                           spin.bought && !rounds.empty() ? "1" : "");
    }
};

bool TwoWatches(const Spin& spin) {
    return WatchCount(spin.board) == 2 && IsPlain(spin);
}

bool OpensWatchGame(const Spin& spin) {
    return spin.feature;
}

bool GrowsToSix(const Spin& spin) {
    // Read before `feature` is tested, which works because Judge gives this list a value on every
    // spin.
    const auto& rounds = *spin.info.PlayerFightMove;
    return spin.feature && std::accumulate(rounds.begin(), rounds.end(), 0) >= kGrowingRows;
}

// The spin's own watches fill the grid's two bottom rows.
bool FillsTwoRowsAtOnce(const Spin& spin) {
    const auto& rounds = *spin.info.PlayerFightMove;
    return spin.feature && !rounds.empty() && rounds.front() >= 2;
}

// Counts the board's own watches together with those caught later.
bool HasDrops(const Spin& spin) {
    return spin.feature && std::ssize(*spin.info.LeftWild_X) >= 8;
}

}  // namespace

DealerDescriptor DescribeAnchorOdysseyPlusDealer() {
    // Board cells run down each column of three, so 0, 7 and 14 lie on a diagonal and 2, 5, 8, 11
    // and 14 are the bottom row. The plain "buy" scenario arranges nothing and leaves it to Judge
    // to plant the watches.
    const Scenario::Arrange three = Put(Watch, {0, 7, 14});
    const Scenarios own{
        {.name = "line", .arrange = Put(Badge, {1, 4, 7}), .fits = IsPlain},
        {.name = "two-watches", .arrange = Put(Watch, {2, 10}), .fits = TwoWatches},
        {.name = "watch-game", .arrange = three, .fits = OpensWatchGame},
        {.name = "watch-game-and-line", .arrange = Both(three, Put(Badge, {2, 5, 8})), .fits = OpensWatchGame},
        {.name = "grows-to-six-rows", .arrange = Put(Watch, {2, 5, 8, 11, 14}), .fits = GrowsToSix},
        {.name = "two-rows-at-once",
         .arrange = Put(Watch, {1, 2, 4, 5, 7, 8, 10, 11, 13, 14}),
         .fits = FillsTwoRowsAtOnce},
        {.name = "drops", .arrange = three, .fits = HasDrops},
        {.name = "special-watches", .arrange = Put(Watch, {0, 4, 8, 9}), .fits = OpensWatchGame},
        {.name = "buy", .fits = OpensWatchGame},
        {.name = "buy-and-grow", .fits = GrowsToSix},
        {.name = "buy-without-watch-game", .arrange = Put(Badge, {1, 4, 7}), .fits = IsPlain},
    };
    RoomInfo room = DefaultRoom(std::ssize(kLines));
    room.ExtData1 = kWatchOdds;
    return DescribeSlot<AnchorOdysseyPlusDealer>({GameKind::AnchorOdysseyPlus}, room, StockScenarios() + own);
}

}  // namespace gh::server

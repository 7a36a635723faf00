#include "games/slots/SunnyShoreFiesta/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace sunny_shore_fiesta;

constexpr int kLines = 20;
constexpr int kBuyMultiple = 100;
constexpr int kWildOneIn = 4;           // an erased run that brings a new wild
constexpr int kScatterOddsPerBet = 25;  // how records write a scatter's odds
constexpr double kBigWinRate = 50;
constexpr double kSmallWinRate = 8;

// The board is drawn in the grid's own numbering, a row at a time: "once per reel" is once per row.
const std::vector<SymbolOdds> kOdds{
    {Shell, 6},      {Starfish, 8},  {Crab, 10},     {Coconut, 13},
    {Pineapple, 16}, {Hibiscus, 19}, {Flipflop, 22}, {.symbol = Scatter, .weight = 1, .oncePerReel = true},
    {Wild, 1},       {Wild + 1, 1},
};

// The cascade under way: the grid on screen, the cells that its clusters erase, and the round so far.
struct Chain {
    std::vector<int> grid;
    std::vector<int> erased;
    std::string scenario;
    bool bought = false;
    double won = 0;                     // by the round's steps so far
    double featureWin = 0;              // of the round that won the running free games
    std::optional<RoundRecord> record;  // the round's history row, written once its last step stands
};

bool Pays(const Spin& spin) {
    return !spin.outcome.wins.empty();
}

class SunnyShoreFiestaDealer : public SlotDealer {
public:
    explicit SunnyShoreFiestaDealer(const DealerContext& context) : SlotDealer(context, Grid(kSize, kSize), kOdds) {}

private:
    // A cascade step follows from the grid before it, whatever the scenario.
    bool RespinsTakeScenarios() const override { return false; }

    void Judge(Player& player, Spin& spin) override {
        const Chain& chain = player.State<Chain>();
        if (spin.respin) {
            spin.board = Collapse(chain);
            spin.bought = chain.bought;
        }
        SunnyShoreFiesta_Calculate calculator;
        calculator.SetTable(spin.board);
        calculator.CalculateGroupWin();
        spin.outcome = Evaluate(calculator, spin.stake);
        spin.respinFollows = Pays(spin);
        if (!spin.respinFollows) {
            const int scatters = spin.outcome.scatters.Count();
            spin.freeSpinsWon =
                spin.freeGame.total > 0 ? (scatters >= kScattersToStart ? kMoreFreeGames : 0) : FreeGamesFor(scatters);
        }
    }

    // The survivors of each column fall, in their order; a run of erased cells may leave a new wild where it was;
    // new symbols fill the column from above.
    std::vector<int> Collapse(const Chain& chain) {
        std::vector<int> next(kCells);
        bool wildDue = chain.scenario == "wild-chain";
        for (int column = 0; column < kSize; ++column) {
            std::vector<int> fallen;
            for (int row = 0; row < kSize;) {
                const int cell = CellOf(row, column);
                if (std::ranges::count(chain.erased, cell) == 0) {
                    fallen.push_back(chain.grid.at(cell));
                    ++row;
                    continue;
                }
                while (row < kSize && std::ranges::count(chain.erased, CellOf(row, column)) > 0) ++row;
                // A new wild takes the run's place, unless a wild stands right above it: the two would read as
                // one run of new wilds.
                const bool wildAbove = row < kSize && IsWild(chain.grid.at(CellOf(row, column)));
                if (!wildAbove && (std::exchange(wildDue, false) || chance().OneIn(kWildOneIn))) {
                    fallen.push_back(Wild + chance().Range(0, 3));
                }
            }
            // What drops in from above is never a wild: a wild only appears on an erased cell.
            while (std::ssize(fallen) < kSize) {
                int symbol = DrawSymbol(0);
                while (IsWild(symbol)) symbol = DrawSymbol(0);
                fallen.push_back(symbol);
            }
            for (int row = 0; row < kSize; ++row) next[CellOf(row, column)] = fallen[row];
        }
        return next;
    }

    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        Chain& chain = player.State<Chain>();
        if (!spin.respin) {
            chain = {.scenario = spin.scenario, .bought = spin.bought, .featureWin = chain.featureWin};
        }
        chain.grid = spin.board;
        chain.erased.clear();
        for (const Win& win : spin.outcome.wins) {
            chain.erased.insert(chain.erased.end(), win.cells.begin(), win.cells.end());
        }
        chain.won += spin.Win();
        const FreeGame& game = spin.freeGame;
        if (game.total > 0 && game.played == 0) {
            chain.featureWin = chain.won;  // the whole round that won the free games
        }
        if (game.total > 0) {
            broadcast.FreeGameFeatureWin = chain.featureWin;
            broadcast.FreeGameTotalWin = game.totalWin - game.featureWin + chain.featureWin;
            // A free game whose cascade is still owed is taken up again from its start.
            if (spin.respinFollows && game.played > 0) broadcast.FreeGameRound = game.played - 1;
        }
        // What a seat taken up again shows: the credit with this step paid, and the round's win so far.
        broadcast.JpGrand = player.account.balance + spin.Win();
        broadcast.JpMultiplier = chain.won;
    }

    // A round is one row: the bet and the set part of its first step, then every step, and the win of them all.
    void RecordSpin(Player& player, const Spin& spin, const RoundRecord& step) override {
        std::optional<RoundRecord>& round = player.State<Chain>().record;
        if (!round) {
            round = step;
        } else {
            round->win += step.win;
            round->jackpotWin += step.jackpotWin;
            round->result += ';' + step.result.substr(step.result.find('|') + 1);
        }
        if (!spin.respinFollows) Record(player, *std::exchange(round, std::nullopt));
    }

    // "kind;total_played;bet|cells_wins", a win "symbol,cells,odds,multiplier,win"; the round's later steps follow,
    // each after a ";".
    std::string RecordText(const Spin& spin) const override {
        const FreeGame& game = spin.freeGame;
        const bool inFreeGame = game.total > 0 && game.played > 0;
        const int kind = spin.bought || game.bought ? 2 : inFreeGame ? 1 : 0;
        std::string text = fmt::format("{};{};{}|", kind, game.total > 0 ? FreeSpinText(spin) : "",
                                       spin.respin || inFreeGame ? 0 : Price(spin));
        for (int cell = 0; cell < kCells; ++cell) {
            text += fmt::format("{}{}", cell > 0 ? "," : "", spin.board[cell]);
        }
        std::vector<std::string> wins;
        for (const Win& win : spin.outcome.wins) {
            const int multiplier = win.wilds > 0 ? static_cast<int>(win.multiplier) : 0;
            wins.push_back(fmt::format("{},{},{},{},{}", win.symbol, win.count, win.pay * std::max(multiplier, 1),
                                       multiplier, FormatNumber(win.amount)));
        }
        if (const Scatters& scatters = spin.outcome.scatters; scatters.isWin) {
            wins.push_back(fmt::format("{},{},{},0,{}", static_cast<int>(Scatter), scatters.Count(),
                                       scatters.pay * kScatterOddsPerBet, FormatNumber(scatters.amount)));
        }
        if (!wins.empty()) text += '_' + Join(wins, "~");
        return text;
    }
};

Scenario::Fits Scatters(int count) {
    return [count](const Spin& spin) { return !Pays(spin) && spin.outcome.scatters.Count() == count; };
}

bool SharesAWild(const Spin& spin) {
    for (const Win& one : spin.outcome.wins) {
        for (const Win& other : spin.outcome.wins) {
            if (&one == &other || one.symbol == other.symbol) continue;
            for (int cell : one.cells) {
                if (IsWild(spin.board[cell]) && std::ranges::count(other.cells, cell) > 0) return true;
            }
        }
    }
    return false;
}

}  // namespace

DealerDescriptor DescribeSunnyShoreFiestaDealer() {
    // One scatter a row, in no two neighbouring cells.
    const auto scatters = [](int count) {
        constexpr std::array kCells{CellOf(0, 1), CellOf(1, 4), CellOf(2, 0), CellOf(3, 3),
                                    CellOf(4, 6), CellOf(5, 2), CellOf(6, 5)};
        return Put(Scatter, Cells(kCells.begin(), kCells.begin() + count));
    };
    const auto crabs = Put(Crab, {CellOf(0, 0), CellOf(0, 1), CellOf(0, 2), CellOf(1, 1), CellOf(1, 2)});
    const Scenario retriggered{.arrange = scatters(3), .fits = Scatters(3)};
    Scenarios own{
        {.name = "win", .fits = [](const Spin& spin) { return Pays(spin) && spin.Rate() < kSmallWinRate; }},
        {.name = "big-win", .fits = [](const Spin& spin) { return spin.Rate() >= kBigWinRate; }, .rich = true},
        {.name = "jackpot", .fits = IsLoss, .jackpot = JpAward::MINOR},
        {.name = "cluster", .arrange = crabs, .fits = Pays},
        {.name = "wild-chain", .arrange = crabs, .fits = Pays},
        {.name = "shared-wild",
         .arrange = Both(
             Put(Shell, {CellOf(3, 0), CellOf(3, 1), CellOf(3, 2), CellOf(2, 2)}),
             Both(Put(Wild, {CellOf(3, 3)}), Put(Starfish, {CellOf(3, 4), CellOf(3, 5), CellOf(2, 4), CellOf(1, 4)}))),
         .fits = SharesAWild},
        {.name = "free-games", .arrange = scatters(3), .fits = Scatters(3)},
        {.name = "retrigger", .arrange = scatters(3), .fits = Scatters(3), .then = {retriggered}},
        {.name = "buy", .arrange = scatters(3), .fits = WinsFreeSpins},
    };
    for (int count = kScattersToStart; count <= kMostScatters; ++count) {
        own.push_back({.name = fmt::format("scatters-{}", count), .arrange = scatters(count), .fits = Scatters(count)});
    }
    RoomInfo room = DefaultRoom(kLines);
    room.IndepGameBetMulti = kBuyMultiple;
    room.IndepMaxRateLimit = room.MaxRateLimit;
    return DescribeSlot<SunnyShoreFiestaDealer>({GameKind::SunnyShoreFiesta}, room, StockScenarios() + own);
}

}  // namespace gh::server

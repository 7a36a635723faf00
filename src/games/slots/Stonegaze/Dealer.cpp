#include "games/slots/Stonegaze/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SingleBetRoom.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace stonegaze;

constexpr int kBuyMultiple = 50;
// The ten bounds of the levels over the room's bet units, two to a level: 0.2 and 0.4 are level 0, 1 and 2 level 1,
// 4 and 10 level 2, 20 and 40 level 3, 100 and 200 level 4.
const std::vector<double> kLevelBounds{0, 0.4, 0.4, 2, 2, 10, 10, 40, 40, 200};
// The highest extra payout of each level, in bet units.
const std::vector<int> kLevelPayouts{50, 100, 250, 500, 1000};
// Mini, Minor, Major and Grand, in bet units.
const std::vector<double> kJackpotBoard{20, 50, 200, 1000};

const std::vector<SymbolOdds> kOdds{
    {Emerald, 30},   {Sapphire, 30}, {Amethyst, 26},          {Ruby, 26},
    {Dagger, 18},    {Flute, 18},    {Hand_armor, 12},        {Shield, 12},
    {Stonegaze, 14}, {Logo, 7},      {Wild, 5, {1, 2, 3, 4}}, {.symbol = Scatter, .weight = 4, .oncePerReel = true},
};
constexpr std::array kCashValues{0.5, 1.0, 2.0, 3.0, 5.0, 10.0};
constexpr std::array kCashWeights{30, 30, 18, 10, 8, 4};
// How many cells reels 2 to 4 show, from 3 to 7.
constexpr std::array kHeightWeights{70, 12, 8, 6, 4};

// The jackpot a scenario names: "jackpot-mini" ... "jackpot-grand"; the box over a wild is a Mini.
int JackpotOfScenario(const std::string& name) {
    const std::array names{"jackpot-mini", "jackpot-minor", "jackpot-major", "jackpot-grand"};
    for (int index = 0; index < std::ssize(names); ++index) {
        if (name == names[index]) return index + 1;
    }
    return name == "jackpot-on-wild" ? 1 : 0;
}

class StonegazeDealer : public SlotDealer {
public:
    explicit StonegazeDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

    void FillSeatReply(Player& player, GameData& reply) override {
        SlotDealer::FillSeatReply(player, reply);
        if (!reply.gameInfo) reply.gameInfo = GameInfo{};
        reply.gameInfo->RightWild_X = kLevelPayouts;
        std::string bounds = "levels!";
        for (double bound : kLevelBounds) bounds += FormatNumber(bound) + ',';
        bounds.pop_back();
        reply.gameInfo->ExtData3 = std::vector<std::string>{bounds};
        reply.extraData = ExtraData{};
        reply.extraData->Data5 = kJackpotBoard;
    }

private:
    void Judge(Player&, Spin& spin) override {
        const bool full =
            spin.bought || spin.freeGame.bought || spin.scenario == "expansion-3087" || spin.scenario == "low-scatters";
        for (int reel = 2; reel < kReels; ++reel) {
            const int height = full ? kMostRows : kLeastRows + chance().Weighted(kHeightWeights);
            for (int row = height; row < kMostRows; ++row) {
                spin.board[kGrid.Cell(reel, row)] = None;
            }
        }
        if (spin.scenario == "expansion-3087" || spin.scenario == "243-ways") {
            for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
                if (spin.board[cell] == Scatter) spin.board[cell] = Ruby;
            }
        }
        if (spin.scenario == "243-ways") {
            for (int reel = 2; reel < kReels; ++reel) {
                for (int row = kLeastRows; row < kMostRows; ++row) spin.board[kGrid.Cell(reel, row)] = None;
            }
        }
        DrawCash(spin);
        DrawJackpot(spin);
        const Outcome ways = AwardCal(spin.board, spin.info.ExtData2, spin.stake.totalBet);
        spin.outcome = ways;
        spin.outcome.extra = JackpotWin(ways, spin.info.LeftWild_X, kJackpotBoard, spin.stake.betUnit);
        const bool wins = !spin.free || spin.scenario == "free-games-again";
        spin.freeSpinsWon = wins ? FreeGamesFor(spin.outcome.scatters.Count()) : 0;
        spin.info.RightWild_X = kLevelPayouts;
    }

    // Outside free games only the Stonegaze symbols carry cash; in them every paying symbol of reels 2 to 4 may.
    void DrawCash(Spin& spin) {
        std::vector<double>& cash = spin.info.ExtData2;
        cash.assign(kGrid.CellCount(), 0);
        const bool cashRound = spin.scenario == "cash";
        for (int cell = kGrid.Cell(2, 0); cell < kGrid.CellCount(); ++cell) {
            const int symbol = spin.board[cell];
            const bool carries = symbol == Stonegaze
                                     ? chance().OneIn(2)
                                     : spin.free && symbol >= Emerald && symbol <= Logo && chance().OneIn(8);
            if (carries || (cashRound && symbol == Stonegaze)) {
                cash[cell] = spin.stake.totalBet * kCashValues[chance().Weighted(kCashWeights)];
            }
        }
    }

    // A box lands on reel 4 only in the scenario that asks for it, on a Stonegaze symbol that wins.
    void DrawJackpot(Spin& spin) {
        spin.info.LeftWild_X = std::vector<int>(kMostRows, 0);
        const int jackpot = spin.scenario == "free-games-with-jackpot" ? 1 : JackpotOfScenario(spin.scenario);
        if (jackpot > 0) {
            spin.info.LeftWild_X[0] = jackpot;
            spin.info.ExtData2[kFirstJackpotCell] = 0;
        }
    }

    // "cells;cash;jackpots;awards;level;free game"
    std::string RecordText(const Spin& spin) const override {
        std::string text = ListText(spin.board) + ';';
        for (double value : spin.info.ExtData2) text += FormatNumber(value) + ',';
        text += ';' + ListText(spin.info.LeftWild_X) + ';';
        // The awards are read from the last one back, up to an empty entry: none may follow the last.
        std::string awards;
        double cash = 0;
        for (const Win& win : spin.outcome.wins) {
            const double own = CashOf(win, spin.board, spin.info.ExtData2);
            cash += own;
            awards += WinText(PayKey(win.symbol, win.count), win.pay, win.ways, win.amount - own);
        }
        if (cash > 0) awards += WinText(kCashCode, 0, 0, cash);
        for (int cell : WonJackpotCells(spin.outcome, spin.info.LeftWild_X)) {
            const int kind = static_cast<int>(JackpotAt(spin.info.LeftWild_X, cell)) - 2;
            awards += WinText(kMiniCode + 10 * kind, 0, 0, kJackpotBoard[kind] * spin.stake.betUnit);
        }
        if (!awards.empty()) awards.pop_back();
        text += awards;
        text += fmt::format(";{};", LevelOf(spin.stake.betUnit, kLevelBounds) + 1);
        if (const FreeGame& game = spin.freeGame; game.total > 0) {
            text += fmt::format("{}_0_{}_{}", game.bought ? 2 : 1, game.total, game.played);
        }
        return text;
    }
};

// The Stonegaze symbol across the window, on all five reels.
const Scenario::Arrange kStonegazeRun = Put(Stonegaze, {1, 4, 6, 13, 20});

Scenario::Fits Scatters(int count) {
    return [count](const Spin& spin) { return spin.outcome.scatters.Count() == count; };
}

bool IsWaysWin(const Spin& spin) {
    return IsPlain(spin) && !spin.outcome.wins.empty();
}

}  // namespace

DealerDescriptor DescribeStonegazeDealer() {
    const auto onlyWays = [](int ways) {
        return [ways](const Spin& spin) { return IsWaysWin(spin) && WaysOf(HeightsOf(spin.board)) == ways; };
    };
    const Scenario winning{.arrange = kStonegazeRun, .fits = IsWaysWin};
    Scenarios own{
        {.name = "243-ways", .arrange = kStonegazeRun, .fits = onlyWays(243)},
        {.name = "expansion-3087", .arrange = kStonegazeRun, .fits = onlyWays(3087)},
        {.name = "cash",
         .arrange = kStonegazeRun,
         .fits =
             [](const Spin& spin) {
                 return IsWaysWin(spin) && CashOf(spin.outcome.wins.front(), spin.board, spin.info.ExtData2) > 0;
             }},
        {.name = "free-games", .arrange = Put(Scatter, {0, 3, 6}), .fits = Scatters(3), .then = {winning}},
        {.name = "free-games-with-ways",
         .arrange = Both(Put(Scatter, {0, 3, 6}), Put(Stonegaze, {1, 4, 7, 14, 21})),
         .fits = [](const Spin& spin) { return spin.outcome.scatters.Count() == 3 && !spin.outcome.wins.empty(); }},
        {.name = "free-games-with-jackpot",
         .arrange = Both(Put(Scatter, {0, 3, 6}), kStonegazeRun),
         .fits =
             [](const Spin& spin) {
                 return spin.outcome.scatters.Count() == 3 &&
                        !WonJackpotCells(spin.outcome, spin.info.LeftWild_X).empty();
             }},
        // The first free round wins seven more.
        {.name = "more-free-games",
         .arrange = Put(Scatter, {0, 3, 6}),
         .fits = Scatters(3),
         .then = {{.name = "free-games-again", .arrange = Put(Scatter, {0, 3, 6}), .fits = Scatters(3)}}},
        {.name = "free-games-10", .arrange = Put(Scatter, {0, 3, 6, 13}), .fits = Scatters(4)},
        {.name = "free-games-15", .arrange = Put(Scatter, {0, 3, 6, 13, 20}), .fits = Scatters(5)},
        // On the first reel, in a lower row of the third and of the last: only the first two are counted by the
        // last reel's third row.
        {.name = "low-scatters", .arrange = Put(Scatter, {0, 10, 24}), .fits = Scatters(3)},
        // Only the Stonegaze ways win, through a wild above the symbol on the third reel.
        {.name = "wild-over-stonegaze",
         .arrange = Both(Put(Stonegaze, {1, 4, 7, 13, 20}), Put(Wild, {6})),
         .fits = [](const Spin& spin) { return IsWaysWin(spin) && spin.outcome.wins.size() == 1; }},
        // The Stonegaze ways run over three reels, and another Stonegaze stands on the last.
        {.name = "stonegaze-past-the-run",
         .arrange = Put(Stonegaze, {1, 4, 7, 20}),
         .fits =
             [](const Spin& spin) {
                 return IsWaysWin(spin) && spin.outcome.wins.size() == 1 &&
                        spin.outcome.wins.front().symbol == Stonegaze && spin.outcome.wins.front().count == 3 &&
                        spin.board[kFirstJackpotCell] == Stonegaze;
             }},
        // The Stonegaze ways run through a wild on the last reel that carries a jackpot box.
        {.name = "jackpot-on-wild",
         .arrange = Both(Put(Stonegaze, {1, 4, 7, 14}), Put(Wild, {kFirstJackpotCell})),
         .fits =
             [](const Spin& spin) {
                 return IsWaysWin(spin) && spin.board[kFirstJackpotCell] == Wild &&
                        !WonJackpotCells(spin.outcome, spin.info.LeftWild_X).empty();
             }},
        {.name = "buy", .arrange = Put(Scatter, {0, 3, 6}), .fits = WinsFreeSpins, .then = {winning}},
    };
    for (const char* name : {"jackpot-mini", "jackpot-minor", "jackpot-major", "jackpot-grand"}) {
        own.push_back({.name = name, .arrange = kStonegazeRun, .fits = [](const Spin& spin) {
                           return IsWaysWin(spin) && !WonJackpotCells(spin.outcome, spin.info.LeftWild_X).empty();
                       }});
    }
    return DescribeSlot<StonegazeDealer>({GameKind::Stonegaze}, SingleBetRoom(kBuyMultiple), StockScenarios() + own);
}

}  // namespace gh::server

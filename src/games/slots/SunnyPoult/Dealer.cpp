#include "games/slots/level_ways/Dealer.h"
#include "base/Numbers.h"
#include "games/slots/SunnyPoult/Rules.h"
#include "server/slots/RecordTexts.h"

namespace gh::server {
namespace {

using namespace sunny_poult;

const std::vector<SymbolOdds> kOdds{
    {Nine, 28},     {Ten, 28},    {J, 26},       {K, 26},      {Q, 24},     {A, 24},
    {招財進寶, 14}, {鞭炮, 12},   {黃金鞭炮, 5}, {銀元寶, 12}, {金元寶, 4}, {龍牌, 10},
    {黃金龍牌, 3},  {白公雞, 10}, {黃金公雞, 2}, {SCATTER, 5}, {福倒, 5},
};

// Normal to super, in credits.
constexpr std::array kEggPrizes{30.0, 90.0, 300.0, 1200.0};
constexpr int kEggOneIn = 250;

// Lanterns enough for a free game that the server does not grant; and the same with eggs.
constexpr const char* kFreeGameRefused = "free-games-refused";
constexpr const char* kFreeGameRefusedWithEggs = "free-games-refused-eggs";
// Eggs whose pools have grown since the prize was won: each pool is sent a tenth above its prize.
constexpr const char* kEggPoolsGrown = "eggs-pools-grown";
constexpr double kPoolsGrowth = 1.1;

int LevelOf(const Spin& spin) {
    return spin.stake.lines;
}

// The board shows each of the four symbols in the form the level gives it: golden once the level has gilded it,
// plain before.
void FormsOfLevel(Board& board, int level) {
    constexpr std::array<std::pair<int, int>, 4> kGolden{
        {{黃金鞭炮, 鞭炮}, {金元寶, 銀元寶}, {黃金龍牌, 龍牌}, {黃金公雞, 白公雞}}};
    for (int i = 0; i < std::ssize(kGolden); ++i) {
        const auto [golden, plain] = kGolden[i];
        if (i < level - 1) {
            std::ranges::replace(board, plain, golden);
        } else {
            std::ranges::replace(board, golden, plain);
        }
    }
}

class SunnyPoultDealer : public LevelWaysDealer {
public:
    explicit SunnyPoultDealer(const DealerContext& context) : LevelWaysDealer(context, kGrid, kOdds, {}, kEggPrizes) {}

    // The pay table as the game reads it: the pay of each key at the key's position.
    std::vector<int> PayTable() override {
        constexpr int kKeys = 56;
        std::vector<int> pays(kKeys, 0);
        for (const auto& [key, pay] : gameRateDict) pays.at(key) = static_cast<int>(pay);
        return pays;
    }

private:
    void Judge(Player&, Spin& spin) override {
        FormsOfLevel(spin.board, LevelOf(spin));
        Award award = CalAll(spin.board, spin.stake);
        spin.outcome = std::move(award.outcome);
        // A free game brings no more free games.
        const bool refused = spin.scenario == kFreeGameRefused || spin.scenario == kFreeGameRefusedWithEggs;
        spin.freeSpinsWon = spin.free || refused ? 0 : award.freeGames;
        int tier = spin.info.JpGameType;
        if (tier == 0 && spin.scenario.empty() && LevelOf(spin) >= 2 && chance().OneIn(kEggOneIn)) {
            tier = chance().Range(1, std::min(LevelOf(spin), kTopLevel));
        }
        spin.info.JpGameType = tier;
        spin.info.JpGamePoint = Prize(tier);
        // Every round brings the four amounts again.
        spin.info.JpMini = Prize(1);
        spin.info.JpMinor = Prize(2);
        spin.info.JpMajor = Prize(3);
        spin.info.JpGrand = Prize(4);
        if (spin.scenario == kEggPoolsGrown) {
            for (double* pool : {&spin.info.JpMini, &spin.info.JpMinor, &spin.info.JpMajor, &spin.info.JpGrand}) {
                *pool *= kPoolsGrowth;
            }
        }
        spin.outcome.extra = spin.info.JpGamePoint;
        spin.feature = tier >= 1;
    }

    // "cells;key_ways_odds_win,...;straight_win;tier_win;total_played"
    std::string RecordText(const Spin& spin) const override {
        std::string text = ListText(spin.board) + ';';
        std::string straight = "0_0";
        for (const Win& win : spin.outcome.wins) {
            if (win.symbol == 小順子 || win.symbol == 大順子) {
                straight = fmt::format("{}_{}", win.symbol == 小順子 ? 1 : 2, FormatNumber(win.amount));
            } else {
                text += WinText(PayKeyOf(win.symbol, win.count), win.ways, win.pay, win.amount);
            }
        }
        text += ';' + straight + ';';
        text += fmt::format("{}_{};", spin.info.JpGameType, FormatNumber(spin.info.JpGamePoint));
        return text + FreeSpinText(spin);
    }

    // The level, the bet unit and the jackpot's win.
    std::string PlayInfo(const Spin& spin, double jackpotWin) const override {
        return fmt::format("{};{};{}", LevelOf(spin), FormatNumber(spin.stake.betUnit), FormatNumber(jackpotWin));
    }
};

Scenario::Arrange Eggs(int tier) {
    return [tier](Spin& spin) { spin.info.JpGameType = tier; };
}

bool HasEggs(const Spin& spin) {
    return spin.info.JpGameType >= 1 && spin.freeSpinsWon == 0;
}

Scenario::Fits FreeGamesOf(int games) {
    return [games](const Spin& spin) { return spin.freeSpinsWon == games && !HasEggs(spin); };
}

// What the round wins of its own, its prize left out.
double OwnRate(const Spin& spin) {
    return (spin.Win() - spin.outcome.extra) / spin.stake.totalBet;
}

bool HasStraight(const Spin& spin, int symbol) {
    return std::ranges::any_of(spin.outcome.wins, [symbol](const Win& win) { return win.symbol == symbol; });
}

RoomInfo SunnyPoultRoom() {
    RoomInfo room = DefaultRoom();
    room.LevelUnit = "1_2_3_4_5";
    room.DefaultLevel = 1;
    room.BetUnit = "0.01_0.02_0.05_0.1_0.2";
    room.DefaultBet = 0.02;
    return room;
}

}  // namespace

DealerDescriptor DescribeSunnyPoultDealer() {
    Scenarios own{
        {.name = "ways", .arrange = Put(A, {0, 4, 7}), .fits = IsSmallWin},
        {.name = "small-straight",
         .arrange = PutBoard(BoardFromRows(
             {{Nine, 招財進寶, J, 鞭炮, Q}, {龍牌, Ten, 白公雞, K, 銀元寶}, {招財進寶, 鞭炮, 龍牌, 白公雞, SCATTER}})),
         .fits = [](const Spin& spin) { return HasStraight(spin, 小順子); }},
        {.name = "big-straight",
         .arrange = PutBoard(BoardFromRows(
             {{A, 招財進寶, J, 鞭炮, Q}, {龍牌, Ten, 白公雞, K, 銀元寶}, {招財進寶, 鞭炮, 龍牌, 白公雞, SCATTER}})),
         .fits = [](const Spin& spin) { return HasStraight(spin, 大順子); }},
    };
    // Lanterns chained from the first reel through a wild on the second to the third; the fifth's, after a reel
    // without, carries nothing on.
    own.push_back(
        {.name = "lantern-chain",
         .arrange = PutBoard(BoardFromRows(
             {{SCATTER, Nine, J, K, SCATTER}, {Ten, 福倒, SCATTER, Q, A}, {招財進寶, 鞭炮, 龍牌, 白公雞, 銀元寶}})),
         .fits = FreeGamesOf(10)});
    // A wild on the fourth reel, and nothing that wins.
    own.push_back({.name = "lone-wild",
                   .arrange = PutBoard(BoardFromRows(
                       {{Nine, K, 招財進寶, 福倒, Q}, {J, 鞭炮, 龍牌, A, 銀元寶}, {招財進寶, 白公雞, J, K, Ten}}))});
    // A way of aces through a wild on the third reel, and nothing else that wins; the same with a lantern on the first
    // reel.
    for (const auto& [name, lantern] : {std::pair{"wild-way", 鞭炮}, {"wild-way-lantern", SCATTER}}) {
        own.push_back(
            {.name = name,
             .arrange = PutBoard(BoardFromRows(
                 {{A, A, 福倒, K, 龍牌}, {lantern, 龍牌, 銀元寶, Nine, K}, {招財進寶, 白公雞, 招財進寶, Q, 鞭炮}})),
             .fits = [](const Spin& spin) { return std::ssize(spin.outcome.wins) == 1 && !HasEggs(spin); }});
    }
    // One way of nines over the first three reels, and nothing else that wins: the least a round can win.
    own.push_back(
        {.name = "least-win",
         .arrange = PutBoard(BoardFromRows(
             {{Nine, Nine, Nine, K, 龍牌}, {鞭炮, 龍牌, 銀元寶, A, K}, {招財進寶, 白公雞, 招財進寶, Q, 鞭炮}})),
         .fits = [](const Spin& spin) { return std::ssize(spin.outcome.wins) == 1 && !HasEggs(spin); }});
    // Two lanterns on the first reel alone, and nothing that wins.
    own.push_back({.name = "lone-lantern",
                   .arrange = PutBoard(BoardFromRows(
                       {{SCATTER, K, 招財進寶, Q, Nine}, {J, 鞭炮, 龍牌, A, 銀元寶}, {SCATTER, 白公雞, J, K, Ten}}))});
    for (const auto& [reels, games] : {std::pair{3, 10}, {4, 15}, {5, 20}}) {
        Cells scatters, wilds;
        for (int reel = 0; reel < reels; ++reel) {
            scatters.push_back(reel == 1 ? kGrid.Cell(reel, 1) : kGrid.Cell(reel, reel % 3));
            wilds.push_back(kGrid.Cell(reel, (reel + 1) % 3));
        }
        own.push_back({.name = fmt::format("free-scatter-{}", games),
                       .arrange = Put(SCATTER, scatters),
                       .fits = FreeGamesOf(games)});
        own.push_back(
            {.name = fmt::format("free-wild-{}", games), .arrange = Put(福倒, wilds), .fits = FreeGamesOf(games)});
    }
    own.push_back({.name = kFreeGameRefused, .arrange = Put(SCATTER, {1, 4, 7}), .fits = [](const Spin& spin) {
                       return spin.freeSpinsWon == 0 && CalAll(spin.board, spin.stake).freeGames == 10 &&
                              !HasEggs(spin);
                   }});
    own.push_back(
        {.name = kFreeGameRefusedWithEggs,
         .arrange = Both(Put(SCATTER, {1, 4, 7}), Eggs(2)),
         .fits = [](const Spin& spin) { return HasEggs(spin) && CalAll(spin.board, spin.stake).freeGames == 10; }});
    // Scatters with wilds over four reels, and the wilds alone over three, which set the count: both runs shine.
    own.push_back({.name = "free-scatters-and-wilds",
                   .arrange = PutBoard(BoardFromRows(
                       {{SCATTER, 福倒, SCATTER, SCATTER, K}, {福倒, SCATTER, 福倒, Nine, Q}, {A, Ten, J, Q, A}})),
                   .fits = FreeGamesOf(10)});
    for (int tier = 1; tier <= 4; ++tier) {
        own.push_back({.name = fmt::format("eggs-{}", tier), .arrange = Eggs(tier), .fits = HasEggs});
    }
    // A round of eggs that wins something of its own, its prize enough to be celebrated, one that wins its prize
    // alone, and a free game opened by a round that is celebrated.
    own.push_back({.name = "eggs-win", .arrange = Eggs(2), .fits = [](const Spin& spin) {
                       return HasEggs(spin) && OwnRate(spin) > 0;
                   }});
    own.push_back({.name = kEggPoolsGrown, .arrange = Eggs(2), .fits = [](const Spin& spin) {
                       return HasEggs(spin) && OwnRate(spin) > 0;
                   }});
    own.push_back({.name = "eggs-alone", .arrange = Eggs(2), .fits = [](const Spin& spin) {
                       return HasEggs(spin) && OwnRate(spin) == 0;
                   }});
    own.push_back({.name = "free-games-celebrated",
                   .arrange = Put(SCATTER, {1, 4, 7}),
                   .fits = [](const Spin& spin) { return FreeGamesOf(10)(spin) && OwnRate(spin) >= 50; },
                   .rich = true});
    // A round that wins something of its own beside the server's jackpot.
    own.push_back({.name = "jackpot-win", .fits = IsSmallWin, .jackpot = JpAward::MINOR});
    // A round of eggs that brings the server's jackpot as well, and wins something of its own.
    own.push_back({.name = "eggs-jackpot",
                   .arrange = Eggs(2),
                   .fits = [](const Spin& spin) { return HasEggs(spin) && OwnRate(spin) > 0; },
                   .jackpot = JpAward::MINOR});
    // A free game whose first spin wins enough to be celebrated.
    own.push_back({.name = "free-big-win",
                   .arrange = Put(SCATTER, {1, 4, 7}),
                   .fits = FreeGamesOf(10),
                   .then = {{.fits = PaysBetween(50, 1e9), .rich = true}}});
    // A free game whose last spin wins enough to be celebrated.
    Scenarios lastCelebrated(9);
    lastCelebrated.push_back({.fits = PaysBetween(50, 1e9), .rich = true});
    own.push_back({.name = "free-last-big-win",
                   .arrange = Put(SCATTER, {1, 4, 7}),
                   .fits = FreeGamesOf(10),
                   .then = lastCelebrated});
    return DescribeSlot<SunnyPoultDealer>({GameKind::SunnyPoult}, SunnyPoultRoom(),
                                          StockScenarios() + FreeGameScenarios(Put(SCATTER, {1, 4, 7}), false) + own);
}

}  // namespace gh::server

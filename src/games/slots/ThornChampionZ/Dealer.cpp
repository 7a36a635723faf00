#include "games/slots/ThornChampionZ/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/RoomWithPays.h"
#include "server/slots/SingleBetRoom.h"

namespace gh::server {
namespace {

using namespace thorn_champion;
using server::Spin;

constexpr int kBuyMultiple = 50;
constexpr std::array kFreeGamesForScatters{8, 10, 12};  // for 3, 4 and 5
constexpr int kExtraGames = 5;
// The jackpots, in bets: Mini to Grand.
const std::vector<double> kJackpots{10, 25, 50, 200, 1000};
// The pool of roses still to come, which a golden rose fills again: blue, red, orange, golden.
constexpr std::array<int, kRoseTypes> kFullPool{40, 25, 12, 3};
// One in so many roses carries a jackpot, and one in so many orange roses free games.
constexpr int kJackpotRose = 25;
constexpr int kFreeGameRose = 6;
constexpr std::array kRoseFreeGames{3, 5, 8};
// Credits in bets, by colour.
constexpr std::array<std::array<double, 3>, 3> kCredits{{{0.5, 1, 2}, {2, 3, 5}, {5, 10, 20}}};

const std::vector<SymbolOdds> kOdds{
    {J, 30},
    {Q, 30},
    {K, 28},
    {A, 28},
    {Fan, 18},
    {Mask, 15},
    {Horse, 12},
    {Lady, 9},
    {Championz, 7},
    {Logo, 5},
    {Scatter, 3, {}, true},
    {Wild, 4, {1, 2, 3, 4}},
    {BlueRose, 4},
    {RedRose, 2},
    {OrangeRose, 1},
    {GoldenRose, 1, {2}},
};

using Pool = std::array<int, kRoseTypes>;

struct Garden {
    Pool pool = kFullPool;
    int energy = 0;  // the meter's steps; full at kFullMeter, and the spin after that blooms
    bool blooms = false;
};
constexpr int kFullMeter = 3;
constexpr int kWildRaisesMeter = 2;  // one in so many spins with wilds
constexpr int kBloomWilds = 4;

// What the server tells of the roses: their prizes, free games and credits, cell by cell.
struct RoseDeal {
    std::vector<int> prizes = std::vector<int>(15, 0);
    std::vector<int> freeGames = std::vector<int>(15, 0);
    std::vector<double> credits = std::vector<double>(15, 0);
};

const RoseDeal* DealOf(const Spin& spin) {
    return std::any_cast<RoseDeal>(&spin.detail);
}

int JackpotCode(TCZ_Jackpot level) {
    return kMiniCode + (static_cast<int>(level) - 1) * kCodeStep;
}

int CreditCode(TCZ_RoseType type) {
    switch (type) {
        case TCZ_RoseType::RedRose: return kRedRoseCredit;
        case TCZ_RoseType::OrangeRose: return kOrangeRoseCredit;
        default: return kBlueRoseCredit;
    }
}

class ThornChampionZDealer : public RoomWithPaysDealer {
public:
    explicit ThornChampionZDealer(const DealerContext& context) : RoomWithPaysDealer(context, kGrid, kOdds, kPays) {}

    void FillRoomReply(GameData& reply) override { reply.extraData = ExtraData{.Data5 = kJackpots}; }

    // The seat tells the pool even when no spin is owed.
    void FillSeatReply(Player& player, GameData& reply) override {
        SlotDealer::FillSeatReply(player, reply);
        if (!reply.gameInfo) {
            reply.gameInfo = GameInfo();
        }
        const Pool& pool = player.State<Garden>().pool;
        reply.gameInfo->LeftWild_X = std::vector<int>(pool.begin(), pool.end());
    }

private:
    void Judge(Player& player, Spin& spin) override {
        const Garden& garden = player.State<Garden>();
        KeepToPool(garden.pool, spin.board);
        if (garden.blooms) {
            Bloom(spin.board);
        }
        RoseDeal deal;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (IsRose(spin.board[cell])) {
                DealRose(spin, RoseTypeOf(spin.board[cell]), cell, deal);
            }
        }
        const std::vector<TCZ_RoseInfo> roses = RoseInfo(spin.board, deal.prizes, deal.freeGames, deal.credits);
        spin.outcome = AwardCal(spin.board, roses, spin.stake.totalBet);
        const int scatters = spin.outcome.scatters.Count();
        spin.outcome.scatters.isWin = scatters >= 3;
        if (spin.outcome.scatters.isWin) {
            spin.freeSpinsWon = spin.free ? kExtraGames : kFreeGamesForScatters.at(std::min(scatters, 5) - 3);
        }
        for (const TCZ_RoseInfo& rose : roses) {
            spin.freeSpinsWon += rose.freeGame_Amount;
        }
        spin.detail = deal;
    }

    // A full meter brings wilds to reels 2 to 4.
    void Bloom(Board& board) {
        for (int i = 0; i < kBloomWilds; ++i) {
            board.at(chance().Range(kGrid.MaxRows(), kGrid.MaxRows() * 4)) = Wild;
        }
    }

    // A colour that has run out lands no more roses until a golden one fills the pool.
    void KeepToPool(Pool pool, Board& board) {
        for (int& symbol : board) {
            if (IsRose(symbol) && pool.at(static_cast<int>(RoseTypeOf(symbol)) - 1)-- <= 0) {
                symbol = J;
            }
        }
    }

    void DealRose(const Spin& spin, TCZ_RoseType type, int cell, RoseDeal& deal) {
        const double bet = spin.stake.totalBet;
        const std::string& scenario = spin.scenario;
        int level = 0;
        if (scenario.starts_with("rose-jackpot-")) {
            level = scenario.back() - '0';
        } else if (type == TCZ_RoseType::GoldenRose) {
            level = chance().Range(3, kJackpotLevels + 1);
        } else if (scenario.empty() && chance().OneIn(kJackpotRose)) {
            level = std::min(chance().Range(1, 4), chance().Range(1, 4));
        }
        const bool freeGames = scenario.starts_with("rose-free-games") ||
                               (scenario.empty() && type == TCZ_RoseType::OrangeRose && chance().OneIn(kFreeGameRose));
        if (level > 0) {
            deal.prizes[cell] = kFirstJackpotPrize + level - 1;
            deal.credits[cell] = bet * kJackpots.at(level - 1);
        } else if (freeGames && !spin.free) {
            deal.prizes[cell] = kFreeGamePrize;
            deal.freeGames[cell] = kRoseFreeGames.at(chance().Range(0, 3));
        } else {
            const auto& credits = kCredits.at(std::min(static_cast<int>(type), 3) - 1);
            deal.credits[cell] = bet * credits.at(chance().Range(0, 3));
        }
    }

    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        Pool& pool = player.State<Garden>().pool;
        bool golden = false;
        for (int symbol : spin.board) {
            if (IsRose(symbol)) {
                --pool.at(static_cast<int>(RoseTypeOf(symbol)) - 1);
                golden = golden || symbol == GoldenRose;
            }
        }
        if (golden) {
            pool = kFullPool;
        }
        Garden& garden = player.State<Garden>();
        garden.blooms = false;
        if (spin.scenario.starts_with("meter-full")) {
            garden.energy = kFullMeter;
        } else if (!CellsWith(spin.board, Wild).empty() && chance().OneIn(kWildRaisesMeter)) {
            ++garden.energy;
        }
        broadcast.GameMode = garden.energy;
        if (garden.energy >= kFullMeter) {
            garden.energy = 0;
            garden.blooms = true;
        }

        const RoseDeal& deal = *DealOf(spin);
        broadcast.PlayerFightMove = deal.prizes;
        broadcast.EnemyFightMove = deal.freeGames;
        std::string credits;
        for (double credit : deal.credits) {
            credits += FormatNumber(credit) + ',';
        }
        credits.pop_back();
        broadcast.ExtData3 = std::vector<std::string>{"R!" + credits + "!"};
        broadcast.LeftWild_X = std::vector<int>(pool.begin(), pool.end());
        broadcast.Bonus = spin.stake.totalBet;
    }

    // "cells!free games of the cells!ways!rose cells!rose totals;kind_a_b".
    std::string RecordText(const Spin& spin) const override {
        const RoseDeal& deal = *DealOf(spin);
        std::string text = ListText(spin.board);
        text.back() = '!';
        text += ListText(deal.freeGames);
        text.back() = '!';
        for (const Win& win : spin.outcome.wins) {
            text += WinText(PayKey(win.symbol, win.count), win.ways, win.pay, win.amount);
        }
        text += '!';
        std::string totals;
        for (const TCZ_RoseInfo& rose : RoseInfo(spin.board, deal.prizes, deal.freeGames, deal.credits)) {
            const int code = rose.jackpot != TCZ_Jackpot::None ? JackpotCode(rose.jackpot) : CreditCode(rose.type);
            if (rose.freeGame_Amount == 0) {
                text += WinText(rose.pos, code, rose.award_Rate);
                totals += WinText(code, rose.award_Rate);
            }
        }
        // The roses' totals end without a ",": they are read from the last entry back.
        if (!totals.empty()) {
            totals.pop_back();
        }
        text += '!' + totals;
        if (spin.freeGame.total > 0) {
            text += fmt::format(";{}_{}_{}", spin.freeGame.bought ? 2 : 1, spin.freeGame.played, spin.freeGame.total);
        }
        return text;
    }
};

Scenario::Arrange ScattersOn(Cells cells) {
    return Put(Scatter, std::move(cells));
}

// The rose's show alone: no way wins beside it, which would put it back to its symbol as they light.
Scenario RoseScenario(std::string name, int symbol, Scenarios then = {}) {
    return {.name = std::move(name),
            .arrange = Put(symbol, {7}),
            .fits = [](const Spin& spin) { return spin.outcome.wins.empty(); },
            .then = std::move(then)};
}

}  // namespace

DealerDescriptor DescribeThornChampionZDealer() {
    const Scenario::Arrange trigger = ScattersOn({1, 7, 13});
    const Scenario extra{.arrange = ScattersOn({0, 4, 10}), .fits = WinsFreeSpins};
    const Scenarios own{
        {.name = "ways", .arrange = Put(Lady, {0, 4, 7}), .fits = IsSmallWin},
        // A wild in the middle of a way, with cells to its right and below it.
        {.name = "wild-ways", .arrange = Both(Put(Lady, {0, 7}), Put(Wild, {4})), .fits = IsSmallWin},
        {.name = "anticipation", .arrange = ScattersOn({1, 4}), .fits = IsPlain},
        // Three scatters before the fourth reel, so that it is held with the higher notice.
        {.name = "anticipation-three", .arrange = ScattersOn({1, 4, 7})},
        // Both scatters on the second reel.
        {.name = "two-scatters-on-one-reel", .arrange = ScattersOn({3, 4}), .fits = IsPlain},
        RoseScenario("rose-credit", BlueRose),
        // A rose beside a way of ladies.
        {.name = "rose-and-ways", .arrange = Both(Put(Lady, {0, 4, 8}), Put(BlueRose, {7})), .fits = IsSmallWin},
        RoseScenario("rose-jackpot-1", RedRose),
        RoseScenario("rose-jackpot-2", RedRose),
        RoseScenario("rose-jackpot-3", OrangeRose),
        RoseScenario("rose-jackpot-4", OrangeRose),
        RoseScenario("rose-jackpot-5", GoldenRose),
        RoseScenario("golden-rose", GoldenRose),
        RoseScenario("rose-free-games", OrangeRose, {{.arrange = Put(BlueRose, {4})}}),
        // Two scatters beside it, too few for their own show.
        {.name = "rose-free-games-two-scatters",
         .arrange = Both(Put(OrangeRose, {7}), ScattersOn({0, 3})),
         .fits = [](const Spin& spin) { return spin.outcome.wins.empty(); }},
        {.name = "extra-games", .arrange = trigger, .then = {extra}},
        // A way of ladies in the spin that wins the free game.
        {.name = "free-games-and-ways",
         .arrange = Both(trigger, Put(Lady, {0, 4, 8})),
         .fits = [](const Spin& spin) { return WinsFreeSpins(spin) && !spin.outcome.wins.empty(); }},
        // A rose beside the scatters that win the free game: its show comes between the reels and theirs.
        {.name = "scatters-and-rose", .arrange = Both(trigger, Put(BlueRose, {4}))},
        {.name = "meter-full", .arrange = Put(Wild, {4, 10})},
        // The spin that fills the meter wins the free game too, and something on its ways.
        {.name = "meter-full-free-games",
         .arrange = Both(trigger, Put(Wild, {4, 10})),
         .fits = [](const Spin& spin) { return WinsFreeSpins(spin) && spin.Win() > 0; }},
        {.name = "buy", .arrange = ScattersOn({7, 10, 13})},
    };
    return DescribeSlot<ThornChampionZDealer>({GameKind::ThornChampionZ}, SingleBetRoom(kBuyMultiple),
                                              StockScenarios() + FreeGameScenarios(trigger) + own);
}

}  // namespace gh::server

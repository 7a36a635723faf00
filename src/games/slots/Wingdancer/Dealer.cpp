/*
 * Judges, settles and records rounds on a three-by-three board, with a jackpot pool kept in the
 * player's state. Judge prices the board and leaves the item and jackpot amounts in the spin's
 * detail; Settle then moves the pool by them, and RecordText writes them out. Judge has to come
 * first, because the other two cast that detail and the cast throws if it holds no WingSpin.
 */
#include "games/slots/classic/Dealer.h"
#include "games/slots/Wingdancer/Rules.h"

#include "base/Numbers.h"

namespace gh::server {
namespace {

using namespace wingdancer;

const std::vector<SymbolOdds> kOdds{{Wingdancer, 4}, {藍花, 6},  {紅花, 7},  {蜘蛛, 10}, {橘花, 9},
                                    {玫瑰, 11},      {蚱蜢, 12}, {蜜蜂, 13}, {瓢蟲, 10}};
constexpr double kBetBase = 0.25;
constexpr double kPoolFloor = 20;
constexpr double kPoolStart = 60;
constexpr double kPoolShare = 0.02;  // of every bet
constexpr int kSeriesSpins = 5;
constexpr int kSeriesOdds = 120;  // one plain round in so many opens a series

// The pool grows with the bets and pays out the shares that full boards win.
struct Pool {
    double amount = kPoolStart;
};

// Amounts fixed when the round is judged, so that the win, the pool's deduction and the record all
// use the same figures.
struct WingSpin {
    double item = 0;
    double jackpot = 0;
};

class WingdancerDealer : public SlotDealer {
public:
    explicit WingdancerDealer(const DealerContext& context) : SlotDealer(context, classic::ThreeByThree(), kOdds) {}

private:
    // The spins of the series are paid like any other.
    bool IsPaid(const Spin& spin) const override { return !spin.respin; }

    void Judge(Player& player, Spin& spin) override {
        spin.outcome = CalAllBingoLines(spin.board, spin.stake);
        const int award = OverAllAward(spin.outcome);
        WingSpin detail;
        if (const std::optional<int> item = ItemOf(award)) {
            detail.item = ItemScore(*item, spin.stake.totalBet, kBetBase);
        }
        // The share is taken from the pool as it stood before this bet's contribution: a share of
        // 0.1 of a pool of 60 pays 6. Rounding here keeps the paid and the deducted amount equal.
        if (const std::optional<JackpotShare> share = JackpotShareOf(award, spin.stake.totalBet, kBetBase)) {
            detail.jackpot = RoundAmount(player.State<Pool>().amount * share->share);
        }
        spin.outcome.extra += detail.item + detail.jackpot;
        spin.detail = detail;
        // A free spin leaves before the draw below, so a series cannot open another one.
        if (spin.free) {
            return;
        }
        const bool named = spin.scenario.starts_with("series-");
        // A scenario named for a series skips the draw and takes its multiplier from the last
        // character, so "series-4" gives 4. Any other named scenario opens none, and a drawn
        // series gets 3, 4 or 5.
        if (named || (spin.scenario.empty() && chance().OneIn(kSeriesOdds))) {
            spin.freeSpinsWon = kSeriesSpins;
            spin.freeGame.multiplier = named ? spin.scenario.back() - '0' : chance().Range(3, 6);
        }
    }

    static double RoundAmount(double amount) { return std::round(amount * 100) / 100; }

    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        Pool& pool = player.State<Pool>();
        const auto& detail = std::any_cast<const WingSpin&>(spin.detail);
        // The floor applies before the bet's share is added: a pool of 60 that pays 50 on a bet of
        // 10 becomes 20 + 0.2 = 20.2. The pool itself stays unrounded, so shares below a cent
        // still add up; only the broadcast figure is rounded.
        pool.amount = std::max(pool.amount - detail.jackpot, kPoolFloor) + spin.stake.totalBet * kPoolShare;
        broadcast.JpGamePoint = detail.jackpot;
        broadcast.JpGrand = RoundAmount(pool.amount);
    }

    void FillSeatReply(Player& player, GameData& reply) override {
        SlotDealer::FillSeatReply(player, reply);
        reply.gameInfo.Make().JpGrand = RoundAmount(player.State<Pool>().amount);
    }

    // "cells;line_key_n_win,;key_win,;item_win;share_win;series_win;total_played_multiplier", the last two counted
    // from 0 less one.
    std::string RecordText(const Spin& spin) const override {
        const auto& detail = std::any_cast<const WingSpin&>(spin.detail);
        std::string lines;
        std::string boards;
        for (const Win& win : spin.outcome.wins) {
            // Wins without a line number go to the boards piece, where the symbol field is written
            // as the award key that the history reader looks up.
            if (win.line > 0) {
                lines += fmt::format("{}_{}_{}_{},", win.line, AwardKey(win.symbol, win.count), win.count,
                                     FormatNumber(win.amount));
            } else {
                boards += fmt::format("{}_{},", win.symbol, FormatNumber(win.amount));
            }
        }
        const FreeGame& series = spin.freeGame;
        // The key encodes the multiplier as an offset: 5 gives FreeGameX3 + 2, which the history
        // reader turns back into 5.
        const std::string won =
            spin.freeSpinsWon > 0 ? fmt::format("{}_0", FreeGameX3 + series.multiplier - 3) : std::string();
        // The second of five spins at multiplier 3 is written "4_1_3"; the reader adds the ones
        // back and shows 5 and 2.
        const std::string played =
            spin.free ? fmt::format("{}_{}_{}", series.total - 1, series.played - 1, series.multiplier) : std::string();
        return fmt::format("{};{};{};0_{};0_{};{};{}", ListText(spin.board), lines, boards, FormatNumber(detail.item),
                           FormatNumber(detail.jackpot), won, played);
    }
};

}  // namespace

DealerDescriptor DescribeWingdancerDealer() {
    const Board rest{玫瑰, 蚱蜢, 蜘蛛, 蜜蜂, 蜘蛛, 玫瑰, 蚱蜢, 玫瑰, 蜜蜂};
    const auto middleRow = [&](int a, int b, int c) {
        // The resting board is laid first and cells 1, 4 and 7 then replace its middle row; the
        // other order would overwrite them.
        return Both(PutBoard(rest), Both(Put(a, {1}), Both(Put(b, {4}), Put(c, {7}))));
    };
    Scenarios own{
        {.name = "ladybird", .arrange = middleRow(瓢蟲, 玫瑰, 蜜蜂)},
        {.name = "two-ladybirds", .arrange = middleRow(瓢蟲, 瓢蟲, 蜜蜂)},
        {.name = "mixed-flowers", .arrange = middleRow(藍花, 紅花, 橘花)},
        {.name = "roses", .arrange = Fill(玫瑰)},
        {.name = "blue-flowers", .arrange = Fill(藍花)},
        {.name = "nine-flowers", .arrange = FillFrom({藍花, 紅花, 橘花})},
        {.name = "nine-insects", .arrange = FillFrom({蜘蛛, 蚱蜢, 蜜蜂})},
        {.name = "count", .arrange = Both(PutBoard(rest), Put(Wingdancer, {0, 2, 4}))},
        {.name = "nine-wingdancers", .arrange = Fill(Wingdancer)},
        // On one line at the smallest line bet, below 0.08 of the bet base: every item shows 0, and the flowers' item
        // pays nothing.
        {.name = "least-bet-flowers", .arrange = FillFrom({藍花, 紅花, 橘花})},
    };
    // Judge reads just one digit from the name, so these multipliers must stay below 10.
    for (int multiplier = 3; multiplier <= 5; ++multiplier) {
        own.push_back({.name = fmt::format("series-{}", multiplier), .arrange = PutBoard(rest)});
    }
    RoomInfo room = ClassicRoom(8, "0.01_0.02_0.05_0.1_0.2_0.5");
    room.MinStartRateLimit = kBetBase;
    room.IndepMinRateLimit = kPoolFloor;
    return DescribeSlot<WingdancerDealer>({GameKind::Wingdancer}, room, StockScenarios() + own);
}

}  // namespace gh::server

#include "games/slots/classic/Dealer.h"

#include "base/Numbers.h"
#include "games/slots/Tumblewick/Rules.h"

namespace gh::server {
namespace {

using namespace tumblewick;

const std::vector<SymbolOdds> kOdds{{紅猴子, 28}, {藍牛, 20},  {老虎, 13},  {大象, 9}, {帽子, 8},
                                    {綠小丑, 7},  {灰小丑, 6}, {紫小丑, 5}, {帳篷, 4}};

class TumblewickDealer : public SlotDealer {
public:
    explicit TumblewickDealer(const DealerContext& context) : SlotDealer(context, classic::ThreeByThree(), kOdds) {}

private:
    void Judge(Player& player, Spin& spin) override {
        if (spin.free && spin.scenario.empty()) {
            spin.board = DrawFreeBoard(kFreeSymbols.at(player.State<FreeSpins>().Current().value_or(0)).symbol);
        }
        spin.outcome = CalAllBingoLines(spin.board, spin.stake, settings.MinStartRateLimit, spin.free);
        spin.freeSpinsWon = spin.free ? 0 : FreeSpins::WonBy(spin.outcome).Total();
    }

    // Blanks, the symbol being played, and now and then another free symbol.
    Board DrawFreeBoard(int played) {
        constexpr std::array kWeights{62, 16, 22};
        Board board(classic::kCellCount);
        for (int& symbol : board) {
            const std::array<int, 3> choices{blank, played, chance().Pick(kFreeSymbols).symbol};
            symbol = choices[chance().Weighted(kWeights)];
        }
        return board;
    }

    // The spins left go along as pairs of code and count, for a player who comes back.
    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        FreeSpins& left = player.State<FreeSpins>();
        if (spin.free) {
            left.CountDown();
        } else {
            left = FreeSpins::WonBy(spin.outcome);
        }
        std::vector<int> pairs;
        for (std::size_t entry = 0; entry < kFreeSymbols.size(); ++entry) {
            if (left.counts[entry] > 0) {
                pairs.insert(pairs.end(), {kFreeSymbols[entry].symbol + kResumeCodeOffset, left.counts[entry]});
            }
        }
        broadcast.EnemyFightMove = pairs;
    }

    // "cells;lines;award;second award;total_played", an award being "key_win_bet in hundredths"
    std::string RecordText(const Spin& spin) const override {
        std::array<std::string, 2> awards;
        std::ranges::transform(classic::BoardAwards(spin.outcome), awards.begin(), [&](const Win& win) {
            return fmt::format("{}_{}_{:.0f}", win.symbol, FormatNumber(win.amount), spin.stake.totalBet * 100);
        });
        const FreeGame& free = spin.freeGame;
        return fmt::format("{};{};{};{}", CellsAndLinesText(spin), awards[0], awards[1],
                           free.total > 0 ? fmt::format("{}_{}", free.total, free.played) : "");
    }
};

}  // namespace

DealerDescriptor DescribeTumblewickDealer() {
    const Scenario::Arrange hats = Put(帽子, {1, 4, 7});
    const Scenarios own{
        {.name = "all-different", .arrange = FillFrom({老虎, 帳篷, 藍牛, 綠小丑, 大象, 帽子, 紫小丑, 紅猴子, 灰小丑})},
        {.name = "nine-alike", .arrange = Fill(老虎)},
        {.name = "all-animals", .arrange = FillFrom({大象, 老虎, 藍牛, 紅猴子})},
        // Lines 3 and 6 meet at the cell where both would write their wins; all animals, too.
        {.name = "lines-on-one-cell",
         .arrange = PutBoard({紅猴子, 紅猴子, 紅猴子, 大象, 老虎, 紅猴子, 藍牛, 大象, 紅猴子})},
        {.name = "all-clowns", .arrange = PutBoard({7, 7, 8, 9, 8, 9, 9, 7, 9})},
        {.name = "free-games", .arrange = Put(帳篷, {1, 4, 7})},
        // The last line to win is one of animals.
        {.name = "two-free-symbols", .arrange = FillFrom({綠小丑, 帽子, 藍牛})},
        {.name = "all-blank", .arrange = hats, .then = {{.name = "blanks", .arrange = Fill(blank)}}},
    };
    // With all eight lines, each bet opens a band.
    RoomInfo room = ClassicRoom(8, "0.04_0.08_0.16_0.2_0.3_0.6_0.9");
    room.MinStartRateLimit = 2;
    return DescribeSlot<TumblewickDealer>({GameKind::Tumblewick3}, room, StockScenarios() + own);
}

}  // namespace gh::server

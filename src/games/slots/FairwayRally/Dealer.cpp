/*
 * Deals FairwayRally's rounds on the server: prices the lines and the animals' runs of a board,
 * writes the record text and describes the room with its test scenarios. Judge leaves its animal
 * prize in the spin's detail, and RecordText reads it back from there, so a spin must be judged
 * before it is recorded.
 */
#include "games/slots/FairwayRally/Rules.h"
#include "server/slots/SlotDealer.h"

#include "base/Numbers.h"

namespace gh::server {
namespace {

using namespace fairway;

const std::vector<SymbolOdds> kOdds{{白球, 5},  {橙球, 7}, {球車, 9}, {球袋, 10}, {風旗, 11}, {啤酒, 12},
                                    {球鞋, 13}, {雙球, 2}, {地鼠, 3}, {鯰魚, 3},  {鴨子, 3}};
constexpr int kSmallGameType = 3;
constexpr double kPrizePerReel = 10;  // times the total bet

struct FairwaySpin {
    double prize = 0;
    int award = 0;  // animal x 10 + reels
};

class FairwayRallyDealer : public SlotDealer {
public:
    explicit FairwayRallyDealer(const DealerContext& context) : SlotDealer(context, FiveByThree(), kOdds) {}

    // The game's own pays, keyed as its awards are: symbol x 10 + count, for every symbol and count 0 to 5.
    std::vector<int> PayTable() override {
        // A flat list of award and rate in turn. Symbol 4 five times gives award 45 followed by
        // its rate; a count stays below 10, so no two awards share a key.
        std::vector<int> pairs;
        for (int symbol = 白球; symbol <= 鴨子; ++symbol) {
            for (int count = 0; count <= kReels; ++count) {
                const int award = symbol * 10 + count;
                pairs.push_back(award);
                pairs.push_back(static_cast<int>(AwardRate(award)));
            }
        }
        return pairs;
    }

private:
    // Only the dearest animal run pays, and the first found keeps a tie. At a total bet of 50,
    // three reels of animal 9 pay 50 x 10 x 3 = 1500 as award 93.
    void Judge(Player&, Spin& spin) override {
        spin.outcome = CalAllBingoLines(spin.board, spin.stake);
        FairwaySpin detail;
        for (const AnimalRun& run : AnimalRuns(spin.board)) {
            const double prize = spin.stake.totalBet * kPrizePerReel * run.reels;
            if (prize > detail.prize) {
                detail = {.prize = prize, .award = run.animal * 10 + run.reels};
            }
        }
        // Added to extra, apart from the line wins, so that the total holds both and the lines can
        // still be told alone.
        spin.outcome.extra += detail.prize;
        spin.feature = detail.prize > 0;
        if (spin.feature) {
            // The client takes a jackpot type of 3 or more as the small game, and the point beside
            // it as its prize.
            spin.info.JpGameType = kSmallGameType;
            spin.info.JpGamePoint = detail.prize;
        }
        spin.detail = detail;
    }

    // "cells;L line_award_win,;R line_award_win,;animal_award_win,"
    std::string RecordText(const Spin& spin) const override {
        std::array<std::string, 2> lines;
        for (const Win& win : spin.outcome.wins) {
            // The comparison serves as the index: lines up to kLinePairs go to the first field,
            // later ones to the second.
            lines[win.line > kLinePairs] +=
                fmt::format("{}_{}_{},", win.line, win.symbol * 10 + win.count, FormatNumber(win.amount));
        }
        const auto& detail = std::any_cast<const FairwaySpin&>(spin.detail);
        const std::string animals =
            detail.prize > 0 ? fmt::format("{}_{},", detail.award, FormatNumber(detail.prize)) : std::string();
        // All four fields are written even when empty, since the history window finds each by its
        // place.
        return fmt::format("{};{};{};{}", ListText(spin.board), lines[0], lines[1], animals);
    }
};

}  // namespace

DealerDescriptor DescribeFairwayRallyDealer() {
    // No line wins and no animals: rows of shoes, flags and beer across, and carts and bags in between.
    const Board rest{球鞋, 風旗, 啤酒, 球車, 球袋, 球鞋, 風旗, 啤酒, 球車, 球袋, 球鞋, 風旗, 啤酒, 球車, 球袋};
    const auto middle = [&](std::array<int, kReels> row) {
        Board board = rest;
        for (int reel = 0; reel < kReels; ++reel) {
            // Cells run reel by reel, three to a reel, so the middle row is cells 1, 4, 7, 10 and
            // 13.
            board[reel * 3 + 1] = row[reel];
        }
        return PutBoard(board);
    };
    const Scenarios own{
        {.name = "l-line", .arrange = middle({白球, 白球, 白球, 球鞋, 啤酒})},
        {.name = "r-line", .arrange = middle({啤酒, 球鞋, 球車, 球車, 球車})},
        {.name = "double-ball", .arrange = middle({雙球, 雙球, 雙球, 啤酒, 球鞋})},
        {.name = "five-alike", .arrange = middle({橙球, 橙球, 橙球, 橙球, 橙球})},
        {.name = "small-game", .arrange = Both(PutBoard(rest), Put(地鼠, {0, 4, 8}))},
        // Its lines celebrated as a big win, and gophers along the top of reels 0 to 2.
        {.name = "small-game-big-win",
         .arrange = Put(地鼠, {0, 3, 6}),
         .fits =
             [](const Spin& spin) {
                 // The animal prize is taken off first: at a total bet of 2 the lines alone must
                 // reach 100.
                 return spin.feature && spin.outcome.Total() - spin.outcome.extra >= 50 * spin.stake.totalBet;
             },
         .rich = true},
    };
    RoomInfo room = DefaultRoom(kLinePairs);
    room.LineMinLimit = 1;
    return DescribeSlot<FairwayRallyDealer>({GameKind::FairwayRally}, room, StockScenarios() + own);
}

}  // namespace gh::server

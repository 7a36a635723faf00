/*
 * Describes a slot dealer that judges each spin, writes its record text and offers named scenarios
 * that force given results. Judge stores the outcome and the feature spins won in the spin, and
 * RecordText reads that outcome, so judging comes first. The pay table and the chest award's
 * record both pass their keys through ServerKey, so the two agree.
 */
#include "games/slots/streak_line/Dealer.h"

#include "games/slots/streak_line/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace streak_line;

constexpr int kFeatureSpins = 5;
// The server keeps the chest award where the chest's line keys would be, and those the other way round.
constexpr int kChestLineKeys = 120;
constexpr int kChestAwardKeys = 130;

// Reels count from 0, so the wild belongs to the second and fourth. The plain weights sum to 228,
// against 9 each for wild and chest.
const std::vector<SymbolOdds> kOdds{
    {1, 10},
    {2, 14},
    {3, 18},
    {4, 18},
    {5, 24},
    {6, 24},
    {7, 28},
    {8, 28},
    {9, 32},
    {10, 32},
    {.symbol = Wild, .weight = 9, .reels = {1, 3}, .oncePerReel = true},
    {.symbol = Chest, .weight = 9, .oncePerReel = true},
};

// Swaps two blocks of ten keys and leaves the rest alone: 122 becomes 132, 133 becomes 123, 114
// stays. Applying it twice gives the key back.
int ServerKey(int key) {
    if (key >= kChestLineKeys && key < kChestAwardKeys) return key + 10;
    if (key >= kChestAwardKeys && key < kChestAwardKeys + 10) return key - 10;
    return key;
}

// Matches on the number of reels, not of chests, and captures it by value because the check
// outlives this call.
Scenario::Fits ChestReels(int reels) {
    return [reels](const Spin& spin) {
        return spin.IsPlain() && spin.outcome.scatters.isWin && spin.outcome.scatters.Reels() == reels;
    };
}

class StreakLineDealer : public SlotDealer {
public:
    explicit StreakLineDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds) {}

    std::vector<int> PayTable() override {
        std::vector<int> pairs;
        for (const auto& [key, odds] : kPays) {
            pairs.push_back(ServerKey(key));
            pairs.push_back(odds);
        }
        return pairs;
    }

private:
    void Judge(Player&, Spin& spin) override {
        // The namespace is spelled out because this member hides the free function of the same
        // name.
        const Judgement judgement = streak_line::Judge(spin.board, spin.stake, spin.free);
        spin.outcome = judgement.outcome;
        spin.freeSpinsWon = judgement.streak ? kFeatureSpins : 0;
    }

    // "cells;line_award_count_win,...;award_reels_win,;total_played"
    std::string RecordText(const Spin& spin) const override {
        // The spin keeps its board as dealt; only the record shows the wild reels.
        const Board board = spin.free ? WithStreakReelsWild(spin.board) : spin.board;
        std::string lines;
        for (const Win& win : spin.outcome.wins) {
            lines += WinText(win.line, PayKey(win.symbol, win.count), win.count, win.amount);
        }
        const Scatters& chests = spin.outcome.scatters;
        // Without a chest win the field is empty but its semicolon stays, so later fields keep
        // their place.
        const std::string chest =
            chests.isWin ? WinText(ServerKey(PayKey(ChestAward, chests.Reels())), chests.Reels(), chests.amount) : "";
        return fmt::format("{};{};{};{}", ListText(board), lines, chest, FreeSpinText(spin));
    }
};

}  // namespace

DealerDescriptor DescribeStreakLineDealer(GameKind kind) {
    // Cells run down each reel, three to a reel, so 4 and 10 are the middles of the second and
    // fourth. The streak scenario's follow-up list has one entry per feature spin, four empty and
    // a fifth arranged, so its length is tied to kFeatureSpins.
    const Scenario::Arrange streak = Put(Wild, {4, 10});
    const Scenarios own{
        {.name = "chests-3", .arrange = Put(Chest, {0, 7, 13}), .fits = ChestReels(3)},
        {.name = "chests-4", .arrange = Put(Chest, {0, 7, 10, 13}), .fits = ChestReels(4)},
        {.name = "chests-5", .arrange = Put(Chest, {0, 4, 7, 10, 13}), .fits = ChestReels(5)},
        // Two chests on the first reel: four chests on three reels.
        {.name = "chests-stacked", .arrange = Put(Chest, {0, 1, 7, 13}), .fits = ChestReels(3)},
        {.name = "warning", .arrange = Put(Wild, {4}), .fits = IsPlain},
        {.name = "free-games", .arrange = streak, .fits = WinsFreeSpins},
        // The first feature spin is dealt a wild on the second reel, under the wild that stands there.
        {.name = "feature-wild", .arrange = streak, .fits = WinsFreeSpins, .then = {{.arrange = Put(Wild, {4})}}},
        // The feature's last spin lands a line of the best symbol across the wild reels.
        {.name = "streak",
         .arrange = streak,
         .fits = WinsFreeSpins,
         .then = {{}, {}, {}, {}, {.arrange = Put(1, {1, 7, 13})}}},
    };
    return DescribeSlot<StreakLineDealer>({kind}, DefaultRoom(kLineCount), StockScenarios() + own);
}

}  // namespace gh::server

/*
 * Settles a drawn board into its final one and gives the outcome, the client's lists and the
 * stored record for a slot with splitting, expanding and, optionally, bag features. Judge works in
 * order: purple Fa split, golden reels and bats fill reels, bags are drawn, then the resulting
 * board is paid. It leaves its working in spin.detail, from which RecordText later writes the text
 * that ReadRecord parses. The descriptor at the end pairs a dealer factory with scenarios, some of
 * which steer the dealer by their names.
 */
#include "games/slots/riches_sage/Dealer.h"

#include "games/slots/riches_sage/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace riches_sage;
using enum PurpleFaChangeType;

// The weights are relative: the listed ones sum to 146 on reels 1 to 3, and to 144 on reels 0 and
// 4, where 紫發 is not offered. Keeping 紫發 on the middle reels is what lets ShapeFor fall back on
// 紫發橫.
const std::vector<SymbolOdds> kOdds{
    {RichesSage, 6},
    {福神, 9},
    {童子, 12},
    {童女, 14},
    {鼓, 18},
    {玉佩, 20},
    {鞭炮, 24},
    {銅錢, 28},
    {.symbol = 金發, .weight = 5, .oncePerReel = true},
    {.symbol = 銀發, .weight = 3, .oncePerReel = true},
    {.symbol = 舞獅, .weight = 5, .oncePerReel = true},
    {.symbol = 紫發, .weight = 2, .reels = {1, 2, 3}, .oncePerReel = true},
};

constexpr int kFreeSpins = 8;
constexpr int kBatChance = 5;            // one reel in so many
constexpr int kBagChance = 8;            // one paid spin in so many opens bags
// Must equal the number of values SplitValues writes for one split; the purple-twice scenario
// takes 2 * 4 = 8 values as proof of two splits.
constexpr std::size_t kSplitValues = 4;  // sent for each purple Fa

// The working of one spin, handed from Judge to RecordText. The bats are empty on a paid spin and
// hold one 0 or 1 for each reel on a free one.
struct Deal {
    Board first;
    std::vector<PurpleSplit> splits;
    std::vector<int> bats;
    Bags bags;
    Judgement judgement;
};

// Flattens the splits into one list, four values each in the order type, first Fa, second Fa,
// cell, so split n starts at index 4 * n.
std::vector<int> SplitValues(const std::vector<PurpleSplit>& splits) {
    std::vector<int> values;
    for (const PurpleSplit& split : splits) {
        values.insert(values.end(), {static_cast<int>(split.type), split.Fa_1, split.Fa_2, split.cell});
    }
    return values;
}

// Judge must have run on a spin before RecordText reads it, since the record is built from the
// Deal that Judge stores.
class SageDealer : public SlotDealer {
public:
    SageDealer(const DealerContext& context, bool luckyBags)
        : SlotDealer(context, kGrid, kOdds, kPays), luckyBags_(luckyBags) {}

private:
    // A purple scenario forces its shape by name, with no test of whether it fits the cell.
    // Otherwise shapes are drawn until TargetsOf accepts one, and eight failures end in the
    // fallback, so the loop is bounded.
    PurpleFaChangeType ShapeFor(const Spin& spin, int cell) {
        if (spin.scenario == "purple-horizontal") return 紫發橫;
        if (spin.scenario == "purple-diagonal") return 紫發正斜;
        if (spin.scenario == "purple-anti-diagonal") return 紫發反斜;
        if (spin.scenario == "purple-upright") return 紫發直;
        for (int tries = 0; tries < 8; ++tries) {
            const auto shape = static_cast<PurpleFaChangeType>(chance().Range(2, 5));
            if (TargetsOf({.type = shape, .cell = cell})) return shape;
        }
        return 紫發橫;  // always fits on the middle reels
    }

    // An ordinary draw opens two bags, an amount and a multiple; each bag scenario keeps just its
    // own kind.
    std::vector<LuckyBag> DrawBags(const Spin& spin) {
        const bool credit = spin.scenario == "bag-credit";
        const bool multiple = spin.scenario == "bag-multiplier";
        // A bag scenario skips the chance and opens its bag even in a free spin; without one, free
        // spins never have bags.
        if (!credit && !multiple && (spin.free || chance().Range(0, kBagChance) != 0)) return {};
        std::vector<LuckyBag> bags;
        const int cell = chance().Range(0, kBagCells);
        // The bet is cut to whole units and raised to at least 1, so a bet of 0.5 counts as 1 and
        // 12.9 as 12.
        const int units = std::max(1, static_cast<int>(spin.stake.totalBet));
        if (!multiple) bags.push_back({.cell = cell, .item = kBagAmount, .value = units * chance().Range(1, 6)});
        if (!credit)
            bags.push_back({.cell = (cell + 7) % kBagCells, .item = kBagMultiple, .value = chance().Range(2, 6)});
        return bags;
    }

    void Judge(Player&, Spin& spin) override {
        Deal deal{.first = spin.board};
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (deal.first[cell] != 紫發) continue;
            const bool goldFirst = chance().Range(0, 2) == 0;
            deal.splits.push_back({.type = ShapeFor(spin, cell),
                                   .Fa_1 = goldFirst ? 金發 : 銀發,
                                   .Fa_2 = goldFirst ? 銀發 : 金發,
                                   .cell = cell});
        }
        // Kept unchanged beside the working copy, so that the feature flag below can tell whether
        // any reel was altered after the splits.
        const Board shown = Split(deal.first, deal.splits);
        Board board = shown;
        if (spin.free) {
            // The zeros are set before the scenario is tested, so a free spin without bats still
            // reports one entry for each reel.
            deal.bats.assign(kGrid.Reels(), 0);
            if (spin.scenario != "no-bats") {
                for (int& bat : deal.bats) bat = chance().Range(0, kBatChance) == 0 ? 1 : 0;
            }
        }
        // Worked out once, before any reel is filled, so the 金發 written in the loop cannot make
        // further reels golden.
        const GoldenRows golden = GoldenReels(board, deal.bats);
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            // The list is empty on a paid spin, so the emptiness test must come before the index.
            const bool batted = !deal.bats.empty() && deal.bats[reel] == 1;
            if ((Expands(golden, spin.free) && golden[reel] > 0) || batted) {
                for (const int cell : kGrid.CellsOf(reel)) board[cell] = 金發;
            }
        }
        if (luckyBags_) deal.bags = BagsOf(DrawBags(spin));

        // The qualifier is needed because this method's own name hides the namespace function.
        // Payment is judged on the filled board.
        deal.judgement = riches_sage::Judge(board, spin.stake);
        spin.outcome = deal.judgement.outcome;
        if (luckyBags_) {
            const double wins = spin.outcome.Total();
            // Adds just what the bags bring beyond the board's wins. The copy in deal.judgement
            // stays without it, and RecordText relies on that.
            spin.outcome.extra += WithBags(wins, deal.bags) - wins;
        }
        // Counted on the first board, so a lion covered by a filled reel still counts towards the
        // free spins.
        const int lions = static_cast<int>(std::ranges::count(deal.first, static_cast<int>(舞獅)));
        spin.freeSpinsWon = lions >= kFreeGameLions ? kFreeSpins : 0;
        spin.feature = !deal.splits.empty() || board != shown || !deal.bags.bags.empty();

        spin.board = board;
        spin.info.SlotIcon = board;
        // Carries the first board, while SlotIcon carries the final one; the scenario checks below
        // compare the two.
        spin.info.WildMultiplier = deal.first;
        spin.info.LeftWild_X = SplitValues(deal.splits);
        spin.info.PlayerFightMove = deal.bats;
        if (luckyBags_) {
            std::vector<int> bags;
            for (const LuckyBag& bag : deal.bags.bags) bags.insert(bags.end(), {bag.item, bag.value, bag.cell});
            spin.info.RightWild_X = bags;
        }
        // The type stored here must stay Deal, as RecordText casts to exactly that and would throw
        // on another.
        spin.detail = deal;
    }

    // "board;wins from the left;wins from the right;[bags;]lions;free", a win "line_key_win," with line 0 for the
    // lions, the bags "multiple_win", the lions "S_count" when three or more count, the free game "total_played".
    std::string RecordText(const Spin& spin) const override {
        const Deal& deal = std::any_cast<const Deal&>(spin.detail);
        std::string left, right;
        // The key holds symbol and count as the history splits them, by 10: 15 is symbol 1 five
        // times.
        for (const Win& win : deal.judgement.outcome.wins) {
            (win.line <= kPaths ? left : right) += WinText(win.line, PayKey(win.symbol, win.count), win.amount);
        }
        const Lions& lions = deal.judgement.lions;
        if (lions.count >= kFreeGameLions && lions.odds > 0) {
            right += WinText(0, kLionKey + lions.count, lions.odds);
        }
        std::string text = ListText(spin.board) + ';' + left + ';' + right + ';';
        if (luckyBags_) {
            // Starts from the outcome without bags, the same total Judge began with, so the
            // recorded bag win matches the amount added to the spin.
            const double wins = deal.judgement.outcome.Total();
            if (!deal.bags.bags.empty()) {
                text += fmt::format("{}_{}", deal.bags.multiple, FormatNumber(WithBags(wins, deal.bags) - wins));
            }
            // Written even when no bag opened: the reader finds the parts by position, and a
            // missing separator would shift the lions and the free game.
            text += ';';
        }
        if (lions.count >= kFreeGameLions) text += fmt::format("S_{}", lions.count);
        return text + ';' + FreeSpinText(spin);
    }

    bool luckyBags_;
};

// Lions on reels 0, 2 and 4, under no golden reel.
Scenario::Arrange Lions() {
    // Cells run down each reel in threes, so cell 7 is on reel 7 / 3 = 2.
    return Put(舞獅, {1, 7, 13});
}

bool Splits(const Spin& spin) {
    return !spin.info.LeftWild_X.empty();
}

}  // namespace

DealerDescriptor DescribeSageDealer(GameKind kind, bool luckyBags) {
    // A win of 0 passes too, so this check does not ask the arranged board to pay.
    const auto anyWin = [](const Spin& spin) { return spin.Win() >= 0; };
    // Compares 金發 on the first and the final board: one such cell that fills its reel of three
    // gives 1 < 3.
    const auto expands = [](const Spin& spin) {
        return std::ranges::count(spin.info.WildMultiplier, static_cast<int>(金發)) <
               std::ranges::count(spin.info.SlotIcon, static_cast<int>(金發));
    };
    const Scenario goldenFree{.name = "golden", .arrange = Put(金發, {4}), .fits = expands};
    const Scenario allOver{
        .name = "all-over",
        .arrange = PutBoard({福神, 福神, 福神, 福神, 金發, 福神, 福神, 福神, 福神, 福神, 銀發, 福神, 福神, 福神, 福神}),
        .fits = anyWin};
    Scenarios own{
        {.name = "purple-horizontal", .arrange = Put(紫發, {7}), .fits = Splits},
        {.name = "purple-diagonal", .arrange = Put(紫發, {4}), .fits = Splits},
        {.name = "purple-anti-diagonal", .arrange = Put(紫發, {10}), .fits = Splits},
        // A split of a shape the reels have no show for: the purple Fa only turns silver.
        {.name = "purple-upright", .arrange = Put(紫發, {7}), .fits = Splits},
        {.name = "purple-twice",
         .arrange = Put(紫發, {4, 10}),
         .fits = [](const Spin& spin) { return spin.info.LeftWild_X.size() >= 2 * kSplitValues; }},
        {.name = "golden-expansion", .arrange = Put(金發, {1, 10}), .fits = expands},
        {.name = "golden-free-spin", .arrange = Lions(), .fits = WinsFreeSpins, .then = {goldenFree}},
        // The lion on reel 2 lies under its golden reel.
        {.name = "lion-under-golden",
         .arrange = Both(Put(舞獅, {0, 7, 14}), Put(金發, {4, 8})),
         .fits = WinsFreeSpins,
         .then = {{.fits = IsSmallWin}}},
        // Two lions on reels 0 and 1, and no third.
        {.name = "two-lions",
         .arrange = Put(舞獅, {1, 4}),
         .fits =
             [](const Spin& spin) {
                 // Exactly two, so a board on which the draw added a third lion is refused.
                 return std::ranges::count(spin.info.WildMultiplier, static_cast<int>(舞獅)) == 2;
             }},
        // Lions with Fa fill the board, which has no award of its own.
        {.name = "all-over-lions",
         .arrange =
             PutBoard({舞獅, 舞獅, 舞獅, 金發, 舞獅, 舞獅, 舞獅, 舞獅, 舞獅, 舞獅, 舞獅, 舞獅, 舞獅, 舞獅, 舞獅}),
         .fits = anyWin},
        allOver,
        // Every free spin all over, the last one too.
        {.name = "all-over-free-game",
         .arrange = Lions(),
         .fits = WinsFreeSpins,
         .then = std::vector<Scenario>(kFreeSpins, allOver)},
    };
    // These have no arrangement; DrawBags recognises their names, so the strings must match there.
    if (luckyBags) {
        own.push_back({.name = "bag-credit", .fits = anyWin});
        own.push_back({.name = "bag-multiplier", .fits = anyWin});
    }
    const Scenarios scenarios = StockScenarios() + FreeGameScenarios(Lions()) + own;
    // The flag is captured by value, so the factory can still run after this function has
    // returned.
    return DescribeSlot({kind}, DefaultRoom(kPaths), scenarios, [luckyBags](const DealerContext& context) {
        return std::make_unique<SageDealer>(context, luckyBags);
    });
}

}  // namespace gh::server

/*
 * Plays the server's side of the two-way slots: it judges each board, grants free spins where the
 * round's scenario asks for them, and writes the round's history text. Judge puts the outcome and
 * any grant into the Spin, and RecordText later works the same board and stake out again for the
 * parts the Spin doesn't hold. The scenarios at the end arrange boards or set conditions on the
 * judged spin, and their names decide whether Judge grants anything.
 */
#include "games/slots/two_way/Dealer.h"

#include "games/slots/two_way/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace two_way;

// Without Wild the weights add up to 233; with its 10, on the reels it is limited to, they come to
// 243. A changed weight therefore shifts the share of every other symbol.
const std::vector<SymbolOdds> kOdds{
    {牌9, 36},
    {牌10, 36},
    {牌J, 30},
    {牌Q, 30},
    {牌K, 26},
    {牌A, 22},
    {船舵, 14},
    {船錨, 14},
    {海圖, 10},
    {雙刀, 7},
    {.symbol = Wild, .weight = 10, .reels = {1, 3}, .oncePerReel = true},
    {.symbol = Scatter, .weight = 8, .oncePerReel = true},
};

// No board wins free spins in these games, but a server may grant some.
constexpr std::string_view kGranted = "free-games";
constexpr std::string_view kGrantedOnAWin = "free-games-win";  // to a round that wins enough to be celebrated
constexpr std::string_view kGrantedWithMore = "retrigger";
constexpr std::string_view kGrantedAgain = "again";
constexpr std::string_view kGrantedForABigTotal = "free-games-big-total";  // the first free spin wins 50 times the bet
constexpr int kGrantedSpins = 5;

// Every scenario whose name begins as kGranted's does, a game's own too.
bool IsGranted(const Spin& spin) {
    // The last name counts on a free spin alone, so a paid round that carries it is granted
    // nothing.
    return spin.scenario.starts_with(kGranted) || spin.scenario == kGrantedWithMore ||
           (spin.free && spin.scenario == kGrantedAgain);
}

// Two lines whose wins end on one cell.
bool EndsTwoLinesOnOneCell(const Spin& spin) {
    // Reads the judged wins, so Judge must have run. The count includes the win itself, hence 2
    // for a shared end. Each win needs at least one cell, as back() on an empty list is undefined.
    const std::vector<Win>& wins = spin.outcome.wins;
    return IsSmallWin(spin) && std::ranges::any_of(wins, [&](const Win& win) {
               return std::ranges::count_if(
                          wins, [&](const Win& other) { return other.cells.back() == win.cells.back(); }) >= 2;
           });
}

// A chain that pays nothing gives an empty field, which keeps the record at five fields.
std::string ChainText(const Win& chain) {
    return chain.amount > 0 ? WinText(AwardNumber(Scatter, chain.count), chain.wilds, chain.amount) : "";
}

class TwoWayDealer : public SlotDealer {
public:
    explicit TwoWayDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

private:
    void Judge(Player&, Spin& spin) override {
        spin.outcome = 對獎規則試算(spin.board, spin.stake).outcome;
        if (IsGranted(spin)) {
            spin.freeSpinsWon = kGrantedSpins;
            // A paid spin starts the free game at 2; a grant during it keeps the multiplier
            // already running.
            spin.freeGame.multiplier = spin.free ? spin.freeGame.multiplier : 2;
        }
    }

    // "cells;lines from the left;from the right;left chain;right chain"
    std::string RecordText(const Spin& spin) const override {
        // Judged again because the two chains are in the Award, while the Spin keeps just its
        // outcome.
        const Award award = 對獎規則試算(spin.board, spin.stake);
        std::string left, right;
        // Line numbers up to kPaths run from the left, higher ones from the right.
        for (const Win& win : award.outcome.wins) {
            (win.line <= kPaths ? left : right) +=
                WinText(PathOf(win.line), AwardNumber(win.symbol, win.count), win.wilds, win.amount);
        }
        return fmt::format("{};{};{};{};{}", ListText(spin.board), left, right, ChainText(award.leftChain),
                           ChainText(award.rightChain));
    }
};

}  // namespace

DealerDescriptor DescribeTwoWayDealer(GameKind kind, const Scenarios& more) {
    const Scenarios own{
        {.name = "both-ways", .arrange = Both(Put(海圖, {1, 4}), Put(船錨, {8, 11, 14})), .fits = IsSmallWin},
        {.name = "five-of-a-kind", .arrange = Put(牌9, {0, 4, 8, 10, 12}), .fits = IsSmallWin},
        {.name = "wild", .arrange = Both(Put(船舵, {1, 7}), Put(Wild, {4})), .fits = IsSmallWin},
        {.name = "lines-on-one-cell", .arrange = Put(牌A, {0, 1, 4, 7}), .fits = EndsTwoLinesOnOneCell},
        {.name = "two-chains", .arrange = Both(Put(Scatter, {0, 5, 13}), Put(Wild, {9})), .fits = IsSmallWin},
        {.name = "full-chain", .arrange = Put(Scatter, {0, 4, 6, 11, 13})},
        {.name = std::string(kGranted), .then = {{.fits = IsSmallWin}}},
        {.name = std::string(kGrantedOnAWin),
         .fits = [](const Spin& spin) { return spin.Rate() >= 8; },
         .rich = true,
         .then = {{.fits = IsSmallWin}}},
        {.name = std::string(kGrantedForABigTotal), .then = {{.fits = PaysBetween(50, 100), .rich = true}}},
        // The first free spin is granted more.
        {.name = std::string(kGrantedWithMore), .then = {{.name = std::string(kGrantedAgain)}}},
    };
    return DescribeSlot<TwoWayDealer>({kind}, DefaultRoom(kPaths), StockScenarios() + own + more);
}

}  // namespace gh::server

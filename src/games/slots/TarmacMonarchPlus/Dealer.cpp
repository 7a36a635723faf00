/*
 * Deals this game's spins on the server: a board is drawn from weighted symbols, judged by the
 * shared rules, tied to a day or night phase and written out as a record. Judge keeps only the
 * outcome in the spin, so the code that needs the two scatter chains apart judges the same board
 * again. Scenario names steer both the boards that are arranged and what Judge and Settle do,
 * which is why the names used in both places are constants.
 */
#include "games/slots/TarmacMonarchPlus/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace tarmac_monarch_plus;

// The weights keep no fixed total: they add up to 219 on a reel that takes no wild and 235 on one
// that takes all three, so changing one shifts the share of the others.
const std::vector<SymbolOdds> kOdds{
    {方向盤, 34},
    {輪胎, 34},
    {活塞, 28},
    {骰子, 28},
    {火星塞, 22},
    {加油站, 22},
    {油桶, 14},
    {黃卡車, 14},
    {藍卡車, 9},
    {紫卡車, 6},
    {.symbol = Scatter, .weight = 8, .oncePerReel = true},
    {.symbol = Wild, .weight = 9, .reels = {1, 2, 3}, .oncePerReel = true},
    {.symbol = Wildx3, .weight = 4, .reels = {1, 2, 3}, .oncePerReel = true},
    {.symbol = Wildx4, .weight = 3, .reels = {1, 2, 3}, .oncePerReel = true},
};

// No board wins free spins in this game, but a server may grant some.
constexpr std::string_view kGranted = "free-games";
constexpr std::string_view kGrantedWithMore = "retrigger";
constexpr std::string_view kGrantedAgain = "again";
constexpr std::string_view kGrantedToTheEnd = "last-free-spin";
// The "last-free-spin" scenario lists one follow-up for each of these spins, so its list has to
// change with this number.
constexpr int kGrantedSpins = 5;
constexpr int kFreeMultiplier = 2;

// Night falls and day breaks after so many paid spins, unless a scenario says which it is.
constexpr int kSpinsPerPhase = 6;
constexpr std::string_view kNight = "night";
constexpr std::string_view kDay = "day";
// Kept for each player between spins; a new one starts by day with nothing counted.
struct Phase {
    bool night = false;
    int paidSpins = 0;
};

// "again" counts only within free spins, as the follow-up of "retrigger"; asked for on a paid spin
// it grants nothing.
bool IsGranted(const Spin& spin) {
    return spin.scenario == kGranted || spin.scenario == kGrantedWithMore || spin.scenario == kGrantedToTheEnd ||
           (spin.free && spin.scenario == kGrantedAgain);
}

// A win without wilds gives 0, not its multiplier, so a reader can tell it from a line that a wild
// took part in.
int WildText(const Win& win) {
    return win.wilds > 0 ? static_cast<int>(win.multiplier) : 0;
}

// A chain that pays nothing leaves its field empty; the semicolons around it still stand, so the
// other fields keep their places.
std::string ChainText(const Win& chain) {
    return chain.amount > 0 ? WinText(AwardNumber(Scatter, chain.count), WildText(chain), chain.amount) : "";
}

class TarmacMonarchPlusDealer : public SlotDealer {
public:
    explicit TarmacMonarchPlusDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

private:
    void Judge(Player&, Spin& spin) override {
        spin.outcome = 對獎規則試算(spin.board, spin.stake).outcome;
        if (IsGranted(spin)) {
            spin.freeSpinsWon = kGrantedSpins;
            // A grant on a paid spin starts at 2; one during free spins keeps the multiplier
            // already running.
            spin.freeGame.multiplier = spin.free ? spin.freeGame.multiplier : kFreeMultiplier;
        }
    }

    // The phase goes out with every spin, in BankerPlayer.
    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        Phase& phase = player.State<Phase>();
        if (spin.scenario == kNight || spin.scenario == kDay) {
            // Naming the phase also sets the count back to 0, so the light next changes on the
            // sixth paid spin after this one.
            phase = {.night = spin.scenario == kNight};
        } else if (IsPaid(spin) && ++phase.paidSpins % kSpinsPerPhase == 0) {
            // The sixth paid spin itself already goes out as night, and the twelfth as day again.
            // Spins that aren't paid leave the count alone.
            phase.night = !phase.night;
        }
        broadcast.BankerPlayer = phase.night ? 1 : 0;
    }

    // "cells;lines from the left;from the right;left chain;right chain". A line is "number_award_wild_win", a chain
    // "award_wild_win"; wild is the factor of the wilds in it, or 0.
    std::string RecordText(const Spin& spin) const override {
        const Award award = 對獎規則試算(spin.board, spin.stake);
        std::string left, right;
        for (const Win& win : award.outcome.wins) {
            (win.line <= kPaths ? left : right) +=
                WinText(PathOf(win.line), AwardNumber(win.symbol, win.count), WildText(win), win.amount);
        }
        return fmt::format("{};{};{};{};{}", ListText(spin.board), left, right, ChainText(award.leftChain),
                           ChainText(award.rightChain));
    }
};

bool HasFactor(const Spin& spin, double factor) {
    return IsSmallWin(spin) &&
           std::ranges::any_of(spin.outcome.wins, [&](const Win& win) { return win.multiplier == factor; });
}

bool ChainsFrom(const Spin& spin, bool fromTheLeft) {
    const Award award = 對獎規則試算(spin.board, spin.stake);
    return IsPlain(spin) && (fromTheLeft ? award.leftChain : award.rightChain).amount > 0;
}

bool FiveFromBothEnds(const Spin& spin) {
    const auto onLine = [&](int line) { return std::ranges::count(spin.outcome.wins, line, &Win::line) > 0; };
    return IsPlain(spin) && onLine(2) && onLine(2 + kPaths);
}

// A wild in a chain isn't enough by itself: the scatters must pay as well.
bool ChainsWithAWild(const Spin& spin) {
    const Award award = 對獎規則試算(spin.board, spin.stake);
    return IsPlain(spin) && (award.leftChain.wilds > 0 || award.rightChain.wilds > 0) && spin.outcome.scatters.isWin;
}

}  // namespace

DealerDescriptor DescribeTarmacMonarchPlusDealer() {
    const auto winsSomething = [](const Spin& spin) { return spin.Win() > 0; };
    // The 20 in "fire" goes with kFireRate in the game, the win in total bets that sets the road
    // alight.
    const Scenarios own{
        {.name = "wild-x2",
         .arrange = Both(Put(油桶, {1, 7}), Put(Wild, {4})),
         .fits = [](const Spin& spin) { return HasFactor(spin, 2); }},
        {.name = "wild-x3",
         .arrange = Both(Put(黃卡車, {1, 4}), Put(Wildx3, {7})),
         .fits = [](const Spin& spin) { return HasFactor(spin, 3); }},
        {.name = "wild-x4",
         .arrange = Both(Put(藍卡車, {1, 4}), Put(Wildx4, {7})),
         .fits = [](const Spin& spin) { return HasFactor(spin, 4); }},
        {.name = "five-both-ways", .arrange = Put(加油站, {0, 3, 6, 9, 12}), .fits = FiveFromBothEnds},
        {.name = "left-chain",
         .arrange = Put(Scatter, {0, 4, 8}),
         .fits = [](const Spin& spin) { return ChainsFrom(spin, true); }},
        {.name = "right-chain",
         .arrange = Put(Scatter, {14, 10}),
         .fits = [](const Spin& spin) { return ChainsFrom(spin, false); }},
        {.name = "chain-with-wild", .arrange = Both(Put(Scatter, {1}), Put(Wildx3, {3})), .fits = ChainsWithAWild},
        {.name = "fire", .fits = PaysBetween(20, 1e9), .rich = true},
        {.name = std::string(kNight), .fits = IsSmallWin},
        {.name = std::string(kDay), .fits = IsSmallWin},
        {.name = std::string(kGranted), .then = {{.fits = IsSmallWin}}},
        {.name = std::string(kGrantedWithMore), .then = {{.fits = IsSmallWin}, {.name = std::string(kGrantedAgain)}}},
        {.name = std::string(kGrantedToTheEnd), .then = {{}, {}, {}, {}, {.fits = winsSomething}}},
    };
    return DescribeSlot<TarmacMonarchPlusDealer>({GameKind::TarmacMonarchPlus}, DefaultRoom(kPaths),
                                                 StockScenarios() + own);
}

}  // namespace gh::server

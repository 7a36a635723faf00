/*
 * Scores a board by ways and holds the tables that go with it. AwardCal walks each paying symbol
 * over the board, turns the length of its run into a key with PayKeyOf and looks that key up in
 * the table it was given; a missing key, or a pay of zero or less, is no win. The functions keep
 * no state between calls.
 */
#include "games/slots/ProsperOak/Rules.h"

#include <map>

namespace gh::prosper_oak {
namespace {

const SymbolRoles kRoles{.wilds = {{Wild}, {FeatureWild}}};

// Groups 2 to 4 and 7 to 9 stay unused, so the keys of kPays jump from 6 to 16 and from 21 to 31.
// Wilds and big cells get -1, which PayKeyOf turns into 0.
int GroupOf(int symbol) {
    if (symbol == Eight) return 0;
    if (symbol >= J && symbol <= A) return 1;
    if (symbol == Monkey) return 5;
    if (symbol >= Horse && symbol <= Dragon) return 6;
    if (symbol >= GDHorse && symbol <= GDDragon) return 10 + symbol - GDHorse;
    if (symbol == SCATTER) return 14;
    return -1;
}

int BigFormOfSymbol(int symbol) {
    if (symbol == Monkey) return MonkeyBig;
    if (symbol >= GDHorse && symbol <= GDDragon) return HorseBig + symbol - GDHorse;
    return 0;
}

}  // namespace

const Grid kGrid(5, 3);

const std::map<int, double> kPays{
    {1, 2},   {2, 3},   {3, 5},    {4, 5},    {5, 10},   {6, 15},   {16, 10}, {17, 15}, {18, 88},
    {19, 10}, {20, 15}, {21, 30},  {31, 15},  {32, 25},  {33, 100}, {34, 20}, {35, 45}, {36, 125},
    {37, 35}, {38, 88}, {39, 180}, {40, 150}, {41, 180}, {42, 300}, {43, 5},  {44, 10}, {45, 50},
};

int PayKeyOf(int symbol, int reels) {
    const int group = GroupOf(symbol);
    // The monkey over four reels: 3 x 5 + 4 - 2 = 17. A count above five would run into the next
    // group's keys.
    return group < 0 || reels < kScattersToStart ? 0 : 3 * group + reels - 2;
}

int FreeSpinsOf(PO_FreeType type) {
    constexpr int kSpins[] = {0, 12, 10, 8, 6, 4};
    return kSpins[static_cast<int>(type)];
}

int AnimalOf(PO_FreeType type) {
    // Horse is 2 in PO_FreeType, hence the offset. None has no animal and must not be passed.
    return type == PO_FreeType::Monkey ? Monkey : GDHorse + static_cast<int>(type) - 2;
}

int BigFormOf(PO_FreeType type) {
    return MonkeyBig + static_cast<int>(type) - 1;
}

Outcome AwardCal(const Board& board, const Stake& stake, bool freeGame, const std::map<int, double>& pays) {
    Outcome outcome;
    const WayReels reels = ReelsOf(kGrid);
    for (int symbol = SCATTER; symbol <= GDDragon; ++symbol) {
        if (symbol == Wild || symbol == FeatureWild) {
            continue;
        }
        WaysOptions options{.wildWays = {{FeatureWild, kFeatureWildWays}}, .wildsAloneRun = true};
        if (const int big = BigFormOfSymbol(symbol); freeGame && big != 0) {
            options.tall.push_back({symbol, big, Eight});
        }
        Win run = WalkWays(board, reels, symbol, kRoles, options);
        const auto pay = pays.find(PayKeyOf(symbol, run.count));
        if (pay == pays.end() || pay->second <= 0) {
            continue;
        }
        run.pay = pay->second;
        if (symbol == SCATTER) {
            run.amount = run.pay * stake.totalBet * run.ways;
            outcome.scatters = {.cells = run.cells, .isWin = true, .pay = run.pay, .amount = run.amount};
        } else {
            run.amount = run.pay * stake.betUnit * run.ways;
            outcome.wins.push_back(std::move(run));
        }
    }
    return outcome;
}

std::vector<int> StripAt(int level) {
    std::vector<int> strip{SCATTER, Wild, FeatureWild, Eight, J, K, Q, A, Monkey, Horse, Tiger, Phoenix, Dragon};
    for (int step = 0; step < std::clamp(level, 1, kTopLevel) - 1; ++step) {
        // The strip lists symbols in order from 1, so Horse sits at index Horse - 1 = 9. Level 3
        // takes two steps and gilds indexes 9 and 10.
        strip[Horse - 1 + step] = GDHorse + step;
    }
    return strip;
}

}  // namespace gh::prosper_oak

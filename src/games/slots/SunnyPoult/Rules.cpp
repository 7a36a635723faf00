#include "games/slots/SunnyPoult/Rules.h"

#include <algorithm>

namespace gh::sunny_poult {
namespace {

const SymbolRoles kRoles{.wilds = {{福倒}}};

int PaySymbolOf(int symbol) {
    switch (symbol) {
        case Ten:
        case J: return Nine;
        case Q:
        case A: return K;
        case 銀元寶: return 鞭炮;
        case 白公雞: return 龍牌;
        default: return symbol;
    }
}

std::map<int, double> MakeRates() {
    std::map<int, double> rates;
    const auto row = [&rates](int symbol, double x3, double x4, double x5) {
        rates[AwardKey(symbol, 3)] = x3;
        rates[AwardKey(symbol, 4)] = x4;
        rates[AwardKey(symbol, 5)] = x5;
    };
    row(Nine, 5, 10, 50);
    row(K, 5, 15, 60);  // K, Q and A, which the table would otherwise leave unpaid
    row(招財進寶, 10, 20, 100);
    row(鞭炮, 10, 25, 120);  // 鞭炮 and 銀元寶, likewise
    row(黃金鞭炮, 15, 30, 150);
    row(金元寶, 25, 50, 250);
    row(龍牌, 20, 40, 200);  // 龍牌 and 白公雞, likewise
    row(黃金龍牌, 40, 80, 400);
    row(黃金公雞, 50, 100, 500);
    row(SCATTER, 10, 15, 20);
    return rates;
}

struct Candidate {
    std::vector<int> values;
    Cells cells;
};

// Candidates grow reel by reel: a cell extends each one that lacks its value, or, when an earlier cell of the reel
// has extended it already, branches from it. Repeats of the last value taken from a reel add nothing.
Cells FirstStraight(const Board& board, int low) {
    const int high = low + 4;
    std::vector<Candidate> candidates;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        int last = -1;
        for (const int cell : kGrid.CellsOf(reel)) {
            const int value = board[cell];
            if (value == last || value < low || value > high) continue;
            last = value;
            if (reel == 0) {
                candidates.push_back({{value}, {cell}});
                continue;
            }
            const std::size_t before = candidates.size();
            for (std::size_t i = 0; i < before; ++i) {
                Candidate& candidate = candidates[i];
                if (std::ranges::find(candidate.values, value) != candidate.values.end()) continue;
                if (std::ssize(candidate.values) == reel) {
                    candidate.values.push_back(value);
                    candidate.cells.push_back(cell);
                } else if (std::ssize(candidate.values) == reel + 1) {
                    Candidate branch{{candidate.values.begin(), candidate.values.end() - 1},
                                     {candidate.cells.begin(), candidate.cells.end() - 1}};
                    branch.values.push_back(value);
                    branch.cells.push_back(cell);
                    candidates.push_back(std::move(branch));
                }
            }
        }
    }
    for (const Candidate& candidate : candidates) {
        if (std::ssize(candidate.values) >= kGrid.Reels()) return candidate.cells;
    }
    return {};
}

}  // namespace

const Grid kGrid(5, 3);
const std::map<int, double> gameRateDict = MakeRates();

int PayKeyOf(int symbol, int reels) {
    return reels < 3 || symbol < Nine || symbol > SCATTER ? 0 : AwardKey(PaySymbolOf(symbol), std::min(reels, 5));
}

int FreeGamesFor(int reels) {
    return reels >= 5 ? 20 : reels == 4 ? 15 : reels == 3 ? 10 : 0;
}

Cells FindStraight(const Board& board, int low) {
    return FirstStraight(board, low);
}

Award CalAll(const Board& board, const Stake& stake, const std::map<int, double>& pays) {
    Award award;
    Outcome& outcome = award.outcome;
    const WayReels reels = ReelsOf(kGrid);
    // A reel counts for a symbol when it holds the symbol or a wild: wilds alone on the leading reels make a run of
    // every symbol.
    const WaysOptions ways{.wildsAloneRun = true};
    for (int symbol = Nine; symbol <= 黃金公雞; ++symbol) {
        Win run = WalkWays(board, reels, symbol, kRoles, ways);
        const auto pay = pays.find(PayKeyOf(symbol, run.count));
        if (run.count < 3 || pay == pays.end() || pay->second <= 0) continue;
        run.pay = pay->second;
        run.amount = run.pay * stake.betUnit * run.ways;
        outcome.wins.push_back(std::move(run));
    }
    // SCATTER, with wilds for it, then the 福倒 alone; the later one that reaches three reels sets the count, and the
    // cells of both show.
    for (int symbol : {SCATTER, 福倒}) {
        const Win run = WalkWays(board, reels, symbol, kRoles);
        if (const int games = FreeGamesFor(run.count); games > 0) {
            award.freeGames = games;
            Cells& cells = outcome.scatters.cells;
            cells.insert(cells.end(), run.cells.begin(), run.cells.end());
            std::ranges::sort(cells);
            cells.erase(std::ranges::unique(cells).begin(), cells.end());
            outcome.scatters.isWin = true;
        }
    }
    // Only the big straight pays when both are there.
    struct Straight {
        int low, symbol, rate;
    };
    for (const Straight& straight : {Straight{2, 大順子, kBigStraightRate}, Straight{1, 小順子, kSmallStraightRate}}) {
        const auto [low, symbol, rate] = straight;
        if (Cells cells = FirstStraight(board, low); !cells.empty()) {
            outcome.wins.push_back({.symbol = symbol,
                                    .count = kGrid.Reels(),
                                    .ways = 1,
                                    .pay = static_cast<double>(rate),
                                    .amount = rate * stake.totalBet,
                                    .cells = std::move(cells)});
            break;
        }
    }
    return award;
}

std::vector<int> SymbolsAt(int level) {
    std::vector<int> symbols{Nine, Ten, J, K, Q, A, 招財進寶, 鞭炮, 銀元寶, 龍牌, 白公雞, SCATTER, 福倒};
    const int golden = std::clamp(level, 1, kTopLevel) - 1;
    constexpr std::array<std::pair<int, int>, 4> kGolden{
        {{鞭炮, 黃金鞭炮}, {銀元寶, 金元寶}, {龍牌, 黃金龍牌}, {白公雞, 黃金公雞}}};
    for (int i = 0; i < golden; ++i) {
        std::ranges::replace(symbols, kGolden[i].first, kGolden[i].second);
    }
    return symbols;
}

std::vector<int> FreeSpinSymbolsAt(int level) {
    std::vector<int> symbols = SymbolsAt(level);
    std::erase_if(symbols, [](int symbol) { return (symbol >= Nine && symbol <= A) || symbol == SCATTER; });
    return symbols;
}

}  // namespace gh::sunny_poult

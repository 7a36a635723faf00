/*
 * Judges a settled board in two separate ways. CalAllBingoLines walks each staked line and, unless
 * the run fills it, its twin from the right, and turns runs into wins at the room's rates or the
 * table here. AnimalRuns ignores lines and asks only which reels hold an animal. Nothing is kept
 * between calls but constant tables.
 */
#include "games/slots/FairwayRally/Rules.h"

#include <algorithm>
#include <map>

namespace gh::fairway {
namespace {

// symbol -> pays for runs of 2 to 5
const std::map<int, std::array<double, 4>> kRates{
    {白球, {5, 50, 200, 1000}}, {橙球, {5, 25, 100, 500}}, {球車, {3, 25, 100, 250}}, {球袋, {2, 20, 80, 200}},
    {風旗, {2, 15, 50, 150}},   {啤酒, {2, 5, 25, 100}},   {球鞋, {2, 5, 10, 50}},    {雙球, {25, 100, 500, 2000}},
};
constexpr int kLeastAnimalRun = 3;

bool IsBall(int symbol) {
    return symbol == 白球 || symbol == 橙球;
}

// The run from the line's first cell: a double ball counts for either ball, and takes the first ball it meets.
Win WalkRun(const Board& board, const PayLine& line) {
    int symbol = board[line.front()];
    int count = 1;
    // Blanks and animals would otherwise match their own kind and form a run; a count of 1 pays
    // nothing.
    if (symbol == none || IsAnimal(symbol)) {
        return {.symbol = symbol, .count = 1};
    }
    for (std::size_t i = 1; i < line.size(); ++i) {
        const int s = board[line[i]];
        if (s == symbol || (IsBall(symbol) && s == 雙球)) {
            ++count;
        } else if (symbol == 雙球 && IsBall(s)) {
            symbol = s;
            ++count;
        } else {
            break;
        }
    }
    return {.symbol = symbol, .count = count, .cells = Cells(line.begin(), line.begin() + count)};
}

int RunFrom(const Board& board, int animal, int from, int step, std::array<bool, kReels>& marks) {
    marks = {};
    int count = 0;
    for (int reel = from; reel >= 0 && reel < kReels; reel += step) {
        const Cells cells = FiveByThree().CellsOf(reel);
        if (std::ranges::none_of(cells, [&](int cell) { return board[cell] == animal; })) {
            break;
        }
        marks[reel] = true;
        ++count;
    }
    return count;
}

}  // namespace

const Grid& FiveByThree() {
    static const Grid grid(kReels, 3);
    return grid;
}

const LineTable& FairwayLines() {
    static const LineTable lines = [] {
        // Cells are numbered reel by reel, three to a reel, so 1, 4, 7, 10, 13 is the middle row.
        const LineTable left{
            {1, 4, 7, 10, 13}, {0, 3, 6, 9, 12}, {2, 5, 8, 11, 14}, {0, 4, 8, 10, 12}, {2, 4, 6, 10, 14}};
        return BothWays(left);
    }();
    return lines;
}

double AwardRate(int key) {
    // 白球 * 10 + 3 finds the row of 白球 and its entry 1, which is 50.
    const auto row = kRates.find(key / 10);
    const int count = key % 10;
    return row == kRates.end() || count < 2 || count > kReels ? 0 : row->second[count - 2];
}

bool IsAnimal(int symbol) {
    return symbol == 地鼠 || symbol == 鯰魚 || symbol == 鴨子;
}

std::vector<AnimalRun> AnimalRuns(const Board& board) {
    std::vector<AnimalRun> runs;
    for (int animal : {地鼠, 鯰魚, 鴨子}) {
        AnimalRun left{.animal = animal};
        AnimalRun right{.animal = animal};
        left.reels = RunFrom(board, animal, 0, 1, left.onReel);
        right.reels = RunFrom(board, animal, kReels - 1, -1, right.onReel);
        // Runs of three from both ends would share the middle reel and so fill all five; a tie
        // that counts is thus the same run.
        const AnimalRun& run = right.reels > left.reels ? right : left;
        if (run.reels >= kLeastAnimalRun) {
            runs.push_back(run);
        }
    }
    return runs;
}

Outcome CalAllBingoLines(const Board& board, const Stake& stake, const SentPays& sent) {
    Outcome outcome;
    const bool usesSent = sent.size() >= kSentPaysInUse;
    const auto rate = [&](int key) {
        // A key absent from the sent table falls back to the game's own rate.
        const auto found = usesSent ? sent.find(key) : sent.end();
        return found != sent.end() ? found->second : AwardRate(key);
    };
    const auto judge = [&](int line) {
        Win win = WalkRun(board, FairwayLines()[line - 1]);
        win.line = line;
        win.pay = win.count < 2 ? 0 : rate(win.symbol * 10 + win.count);
        win.amount = win.pay * stake.betUnit;
        if (win.amount > 0) {
            outcome.wins.push_back(win);
        }
        return win.count;
    };
    for (int pair = 1; pair <= std::clamp(stake.lines, 1, kLinePairs); ++pair) {
        // A run of five reads the same from the right and would be paid twice.
        if (judge(pair) <= kReels - 1) {
            judge(pair + kLinePairs);
        }
    }
    return outcome;
}

}  // namespace gh::fairway

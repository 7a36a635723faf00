/*
 * Turns a finished board into its wins and prepares the effects that lead up to it. Judge reads
 * each played path from both ends through ReadLine, keeps the better reading, then adds what
 * CountLions and CheckOverAll find; VoicedSymbol works on that result afterwards. Split,
 * GoldenReels and BagsOf work apart from the judging, on the purple Fa, the golden reels and the
 * lucky bags. Nothing is kept between calls, so the pay table in use has to be handed in each
 * time.
 */
#include "games/slots/riches_sage/Rules.h"

#include <algorithm>

#include "slot/kit/rules/AllOfAKind.h"
#include "slot/kit/rules/LineSets.h"

namespace gh::riches_sage {
namespace {

bool IsFa(int symbol) {
    return symbol == 金發 || symbol == 銀發;
}

}  // namespace

const Grid kGrid(5, 3);

const LineTable kLines = NinePathsBothWays5x3();

// Each row lists its pays from the count given first: 福神 pays 20 for three, 80 for four, 400 for
// five and 1000 for the all-over six. The lion has no row, so under this table lions pay nothing.
const PayTable kPays{
    {RichesSage, 3, {50, 200, 1000, 2500}},
    {福神, 3, {20, 80, 400, 1000}},
    {童子, 3, {15, 40, 200, 500}},
    {童女, 3, {10, 30, 160, 400}},
    {鼓, 3, {7, 20, 100, 250}},
    {玉佩, 3, {5, 15, 60, 150}},
    {鞭炮, 3, {3, 10, 40, 100}},
    {銅錢, 3, {2, 5, 20, 50}},
    {金發, 5, {5000, 5000}},
    {銀發, 5, {5000, 5000}},
};

// The run starts as golden Fa and takes the first other symbol it meets, after which only that
// symbol or a Fa carries it on. From 金發, 銀發, 童子, 童子, 鼓 it turns silver, then 童子, and stops at 鼓
// with a count of 4, which pays 40 times the line bet.
Win ReadLine(const Board& board, int line, const PayTable& pays, double lineBet) {
    // Lines count from 1, the table from 0; a line outside 1 to 18 throws here.
    const PayLine& cells = kLines.at(line - 1);
    Win win{.line = line, .symbol = 金發};
    for (const int cell : cells) {
        const int symbol = board.at(cell);
        if (IsFa(win.symbol)) {
            if (symbol == none) continue;
            if (symbol != 金發) win.symbol = symbol;
        } else if (symbol != win.symbol && !IsFa(symbol)) {
            break;
        }
        ++win.count;
    }
    win.pay = pays.Pay(win.symbol, win.count);
    win.amount = lineBet * win.pay;
    win.cells.assign(cells.begin(), cells.begin() + win.count);
    return win;
}

Lions CountLions(const Board& board, const PayTable& pays) {
    Lions lions;
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (board[cell] == 金發 || board[cell] == 舞獅) {
            ++lions.count;
            lions.cells.push_back(cell);
            lions.any = lions.any || board[cell] == 舞獅;
        }
    }
    // A count with no key, six and more with the game's own table, pays nothing.
    lions.odds = lions.any ? pays.Pay(舞獅, lions.count) : 0;
    return lions;
}

AllOver CheckOverAll(const Board& board) {
    // Gold first: a board of Fa alone is the golden Fa's, whatever silver is among them.
    static const SymbolRoles kFa{.wilds = {{金發}, {銀發}}};
    AllOver all;
    // A board of another size, an empty one included, is never all over.
    const std::optional<AllOfAKind> found =
        std::ssize(board) == kGrid.CellCount() ? FindAllOfAKind(board, kFa) : std::nullopt;
    all.isOverAll = found.has_value();
    if (found) all.symbol = found->symbol;
    // Lions with Fa fill the board too, but have no award of their own.
    if (found && all.symbol >= RichesSage && all.symbol <= 銀發) all.key = PayKey(all.symbol, kAllOver);
    return all;
}

Judgement Judge(const Board& board, const Stake& stake, const PayTable& pays) {
    Judgement judgement;
    const double lineBet = stake.LineBet();
    double bigAwardOdds = 0;
    // The cap keeps path + kPaths within the 18 lines of the table.
    for (int path = 1; path <= std::min(stake.lines, kPaths); ++path) {
        Win left = ReadLine(board, path, pays, lineBet);
        Win right = ReadLine(board, path + kPaths, pays, lineBet);
        // Both readings are weighed before either is moved into the wins below. The strict
        // comparison keeps the first of equals.
        for (const Win* reading : {&left, &right}) {
            if (reading->amount > bigAwardOdds) {
                bigAwardOdds = reading->amount;
                judgement.bigAward = reading->symbol;
            }
        }
        // Of two readings that pay, the greater; a tie goes to the one from the right.
        if (right.amount > 0 && right.amount >= left.amount) {
            judgement.outcome.wins.push_back(std::move(right));
        } else if (left.amount > 0) {
            judgement.outcome.wins.push_back(std::move(left));
        }
    }
    judgement.lions = CountLions(board, pays);
    if (judgement.lions.count >= kFreeGameLions) {
        judgement.outcome.extra = judgement.lions.odds;
    }
    judgement.allOver = CheckOverAll(board);
    return judgement;
}

int VoicedSymbol(const Judgement& judgement, const Board& board) {
    const auto holds = [&](int cell) { return board.at(cell) == judgement.bigAward; };
    if (judgement.bigAward == none) return none;
    if (judgement.allOver.isOverAll) {
        return std::ranges::find(board, judgement.bigAward) != board.end() ? judgement.bigAward : none;
    }
    for (const Win& win : judgement.outcome.wins) {
        if (std::ranges::any_of(win.cells, holds)) return judgement.bigAward;
    }
    return none;
}

PayTable PaysInUse(const std::map<int, int>& room) {
    return ServerPaysOr(kPays, room, kServerTableFrom);
}

std::optional<SplitTargets> TargetsOf(const PurpleSplit& split) {
    struct Shape {
        // The second side is the same step with its sign turned.
        int reels, rows;  // from the purple Fa to the first side; the second lies opposite
    };
    std::optional<Shape> shape;
    switch (split.type) {
        case PurpleFaChangeType::紫發橫: shape = Shape{-1, 0}; break;
        case PurpleFaChangeType::紫發正斜: shape = Shape{1, -1}; break;
        case PurpleFaChangeType::紫發反斜: shape = Shape{-1, -1}; break;
        default: return std::nullopt;
    }
    // Checked first, since the reel and row of a cell off the grid would mean nothing.
    if (split.cell < 0 || split.cell >= kGrid.CellCount()) return std::nullopt;
    const int reel = kGrid.ReelOf(split.cell);
    const int row = kGrid.RowOf(split.cell);
    const auto at = [&](int sign) -> std::optional<int> {
        const int r = reel + sign * shape->reels;
        const int w = row + sign * shape->rows;
        // The reel is tested before the row, because Rows needs a reel that exists.
        if (r < 0 || r >= kGrid.Reels() || w < 0 || w >= kGrid.Rows(r)) return std::nullopt;
        return kGrid.Cell(r, w);
    };
    const std::optional<int> first = at(1);
    const std::optional<int> second = at(-1);
    if (!first || !second) return std::nullopt;
    SplitTargets targets;
    // From cell 7 split sideways, the sides are 4 and 10. Silver then gold gives golden 10 and
    // silver 4; two golden halves both get 4, two silver ones both 10.
    targets.golden = split.Fa_1 == 金發 ? *first : *second;
    targets.silver = split.Fa_2 == 銀發 ? *second : *first;
    targets.Fa_1_Postion = split.Fa_1 == 金發 ? targets.golden : targets.silver;
    targets.Fa_2_Postion = split.Fa_2 == 金發 ? targets.golden : targets.silver;
    return targets;
}

// Every purple Fa turns silver; only a split with two cells beside it to land in sends its halves there.
Board Split(Board board, const std::vector<PurpleSplit>& splits) {
    for (const PurpleSplit& split : splits) {
        if (split.cell < 0 || split.cell >= std::ssize(board)) continue;
        // Written before the halves, and whatever the cell held; a later split may overwrite it.
        board.at(split.cell) = 銀發;
        const std::optional<SplitTargets> targets = TargetsOf(split);
        if (!targets) continue;
        board.at(targets->Fa_1_Postion) = split.Fa_1;
        board.at(targets->Fa_2_Postion) = split.Fa_2;
    }
    return board;
}

GoldenRows GoldenReels(const Board& board, const std::vector<int>& bats) {
    GoldenRows rows{};
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        const int reel = kGrid.ReelOf(cell);
        // Any entry but 0 marks the reel, and a list too short for a reel leaves it unmarked.
        const bool batted = !bats.empty() && reel < std::ssize(bats) && bats[reel] != 0;
        // Cells run down each reel in turn, so the first golden Fa met is the topmost and later
        // ones are passed over.
        if (board[cell] == 金發 && rows.at(reel) == 0 && !batted) {
            rows[reel] = kGrid.RowOf(cell) + 1;
        }
    }
    return rows;
}

int CountReels(const GoldenRows& rows) {
    return static_cast<int>(std::ranges::count_if(rows, [](int row) { return row > 0; }));
}

bool Expands(const GoldenRows& rows, bool freeGame) {
    return CountReels(rows) > (freeGame ? 0 : 1);
}

// Multipliers add up, so bags of 2 and 3 give 5, not 6. A bag of an unknown positive item stays in
// the list but adds nothing.
Bags BagsOf(std::vector<LuckyBag> bags) {
    Bags all;
    for (const LuckyBag& bag : bags) {
        if (bag.item <= 0) continue;
        if (bag.item == kBagAmount) all.amount += bag.value;
        if (bag.item == kBagMultiple) all.multiple += bag.value;
        all.bags.push_back(bag);
    }
    return all;
}

// The credit is multiplied along with the wins: 20 with 500 credit and a multiplier of 3 makes
// 1560, of which SageGame::Evaluate books 1540 as extra.
double WithBags(double wins, const Bags& bags) {
    return (wins + bags.amount) * (bags.multiple > 0 ? bags.multiple : 1);
}

}  // namespace gh::riches_sage

/*
 * Deals and judges a classic three-by-three slot with a bonus column beside it. A spin's board has
 * twelve cells, the grid's nine first and the three bonus cells after them, and both are split
 * apart again before scoring. Judge and RecordText each call CalAllBingoLines on the same board
 * and stake, so a record agrees with the outcome without the scoring being stored. The descriptor
 * at the end adds arranged boards for particular results to the stock scenarios.
 */
#include "games/slots/classic/Dealer.h"
#include "games/slots/Q12Prize/Rules.h"

#include "base/Numbers.h"

namespace gh::server {
namespace {

using namespace q12prize;

// The bonus column is drawn as a fourth reel.
const std::vector<SymbolOdds> kOdds{{Cherry, 16},     {BlueBerry, 14},  {Orange, 13},
                                    {WaterMelon, 12}, {BrassBell, 11},  {GreenDiamond, 7},
                                    {RedDiamond, 6},  {BlueDiamond, 4}, {Crown, 3}};

// A matched row's pay already contains this factor; RecordText divides by it to get the line's own
// odd back.
constexpr double kRowBonus = 5;

// The board must hold at least the grid's cells, since the copy does not check its length.
Board GridOf(const Board& twelve) {
    return Board(twelve.begin(), twelve.begin() + classic::kCellCount);
}

class Q12PrizeDealer : public SlotDealer {
public:
    explicit Q12PrizeDealer(const DealerContext& context) : SlotDealer(context, Grid(4, classic::kSide), kOdds) {}

private:
    // Only the outcome is kept on the spin. The row bonuses and the multiplier are dropped, so
    // RecordText has to score the board again.
    void Judge(Player&, Spin& spin) override {
        spin.outcome = CalAllBingoLines(GridOf(spin.board), BonusCells(spin.board), spin.stake).outcome;
    }

    // "twelve cells;line_x_odd_win_bonus,;award_x_win_tier,": a line's odd before its row's bonus, and its bonus 1 when
    // the row's bonus cell matched, else 0; an award's tier is its multiplier.
    std::string RecordText(const Spin& spin) const override {
        const Scoring scoring = CalAllBingoLines(GridOf(spin.board), BonusCells(spin.board), spin.stake);
        std::string lines;
        std::string awards;
        for (const Win& win : scoring.outcome.wins) {
            // A win with no line number is an award for the whole grid, and goes into the record's
            // third part.
            if (win.line > 0) {
                const int tier = win.line <= kTiers ? win.line - 1 : -1;
                const bool bonus = tier >= 0 && scoring.lineBonus[tier] == Q12_LineBonusState::Matched;
                // A matched row with a pay of 50 is recorded with odd 10, while its amount stays
                // the full win.
                const double odd = bonus ? win.pay / kRowBonus : win.pay;
                lines +=
                    fmt::format("{}_0_{}_{}_{},", win.line, FormatNumber(odd), FormatNumber(win.amount), bonus ? 1 : 0);
            } else {
                awards += fmt::format("{}_0_{}_{},", win.symbol, FormatNumber(win.amount), scoring.multiplier);
            }
        }
        std::string cells;
        for (int cell : spin.board) {
            cells += (cells.empty() ? "" : ",") + std::to_string(cell);
        }
        // Both semicolons are written even when nothing won, so a record splits into three parts
        // either way. Lines and awards end in a comma, the cells do not.
        return fmt::format("{};{};{}", cells, lines, awards);
    }
};

// Twelve cells: the grid by columns, then the bonus column top, middle, bottom.
Scenario::Arrange Cells12(Board grid, int q11, int q10, int q12) {
    // The middle bonus cell is the second argument: "line-bonus" passes Crown, BrassBell, Crown to
    // match a middle row of bells.
    grid.insert(grid.end(), {q11, q10, q12});
    return PutBoard(std::move(grid));
}

}  // namespace

DealerDescriptor DescribeQ12PrizeDealer() {
    // No line wins: columns Crown/Orange/GreenDiamond, BlueBerry/BrassBell/Orange, WaterMelon/Crown/BlueBerry.
    const Board rest{Crown, Orange, GreenDiamond, BlueBerry, BrassBell, Orange, WaterMelon, Crown, BlueBerry};
    // Cells run down the columns, so the middle row is cells 1, 4 and 7, and the top row 0, 3 and
    // 6.
    const auto middle = [&](int a, int b, int c) {
        Board grid = rest;
        grid[1] = a;
        grid[4] = b;
        grid[7] = c;
        return grid;
    };
    // The middle row is three watermelons as well, and the scenario's middle bonus cell matches
    // them.
    const Board fruit{Cherry, WaterMelon, Orange, BlueBerry, WaterMelon, Cherry, Orange, WaterMelon, BlueBerry};
    // Each row and column mixes the three colours, but the diagonal of cells 2, 4 and 6 is all
    // blue.
    const Board diamonds{GreenDiamond, RedDiamond,  BlueDiamond,  RedDiamond, BlueDiamond,
                         GreenDiamond, BlueDiamond, GreenDiamond, RedDiamond};
    // The top and middle rows win, and neither bonus cell matches.
    Board twoRows = middle(BrassBell, BrassBell, BrassBell);
    twoRows[0] = twoRows[3] = twoRows[6] = Orange;
    Board diagonal = rest;
    diagonal[0] = diagonal[4] = diagonal[8] = WaterMelon;
    // The all-alike boards differ in how many bonus cells equal the grid's symbol: none, one for
    // x2, two for x3 and three for x5.
    const Scenarios own{
        {.name = "diagonal", .arrange = Cells12(diagonal, Crown, Crown, Crown)},
        {.name = "cherry", .arrange = Cells12(middle(Cherry, Orange, WaterMelon), Crown, Crown, Crown)},
        {.name = "line", .arrange = Cells12(middle(BrassBell, BrassBell, BrassBell), Crown, Crown, Crown)},
        {.name = "line-bonus", .arrange = Cells12(middle(BrassBell, BrassBell, BrassBell), Crown, BrassBell, Crown)},
        {.name = "two-rows-shut", .arrange = Cells12(twoRows, Crown, Crown, Crown)},
        {.name = "any-diamond",
         .arrange = Cells12(middle(GreenDiamond, RedDiamond, BlueDiamond), Cherry, RedDiamond, Crown)},
        {.name = "all-alike", .arrange = Cells12(Board(9, Orange), Cherry, Crown, Cherry)},
        {.name = "all-alike-x2", .arrange = Cells12(Board(9, Orange), Cherry, Orange, Cherry)},
        {.name = "all-alike-x3", .arrange = Cells12(Board(9, Orange), Orange, Orange, BrassBell)},
        {.name = "all-alike-x5", .arrange = Cells12(Board(9, Crown), Crown, Crown, Crown)},
        {.name = "all-bells-x3", .arrange = Cells12(Board(9, BrassBell), BrassBell, BrassBell, Crown)},
        {.name = "all-fruit", .arrange = Cells12(fruit, Cherry, WaterMelon, Crown)},
        {.name = "all-diamonds", .arrange = Cells12(diamonds, GreenDiamond, RedDiamond, BlueDiamond)},
    };
    return DescribeSlot<Q12PrizeDealer>({GameKind::Q12Prize}, ClassicRoom(8, "0.01_0.02_0.05_0.1_0.2_0.5"),
                                        StockScenarios() + own);
}

}  // namespace gh::server

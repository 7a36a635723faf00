/*
 * Turns a board of symbols into line wins, Tai-Chi scatters and jackpot units, and picks the
 * awards of the small game. JudgedBoard comes first, since it sets the free game's wild on the
 * centre cell that Evaluate and JackPotAwards then read. Nothing here keeps state between calls:
 * the draw and the jackpot amount are arguments. The wild arithmetic rests on the numeric order of
 * the symbol enum, so a symbol added or moved there changes results here.
 */
#include "games/slots/BambooCubFortune/Rules.h"

#include <algorithm>

namespace gh::bamboo_cub {
namespace {

constexpr int kFirstPaidCount = 3;
constexpr int kDrawSplit = 600;

// Checked before the cub and wild rules, so a cub never stands in for one of these: cub, cub, JP1
// stops at two cells.
bool EndsLine(int symbol) {
    return symbol == Tai_Chi || symbol == JP1 || symbol == JP2 || symbol == JP3;
}

// From the left: BambooCub counts for the symbol it meets first; a free-game wild before that symbol is passed
// over, after it it counts and multiplies.
Win WalkBambooLine(const Board& board, const PayLine& line) {
    Win run{.symbol = BambooCub};
    for (const int cell : line) {
        const int symbol = board.at(cell);
        if (EndsLine(symbol)) {
            break;
        }
        // BambooCub here means that no other symbol has been met yet. Cub, cub, Ace becomes an Ace
        // run of three, as the cubs' cells are already in it.
        if (run.symbol == BambooCub) {
            if (symbol == None || IsFreeWild(symbol)) {
                continue;
            }
            run.symbol = symbol;
        } else if (IsFreeWild(symbol)) {
            // Set, not multiplied up: were two wilds on one line, the later one would decide.
            run.multiplier = WildMultiplier(symbol);
            ++run.wilds;
        } else if (symbol != run.symbol && symbol != BambooCub) {
            break;
        }
        run.cells.push_back(cell);
    }
    run.count = static_cast<int>(run.cells.size());
    return run;
}

}  // namespace

// Cells run down each reel in turn, so a cell is reel * 3 + row and the centre, 7, is the middle
// of the third reel.
const Grid kGrid(kReels, kRows);

// Line 9 ends on the top cell of the last reel.
const LineTable kLines{
    {1, 4, 7, 10, 13}, {0, 3, 6, 9, 12},  {2, 5, 8, 11, 14}, {0, 3, 7, 9, 12},  {2, 5, 7, 11, 14},
    {1, 4, 8, 10, 13}, {1, 4, 6, 10, 13}, {0, 4, 7, 10, 12}, {1, 3, 6, 9, 12},  {1, 5, 8, 11, 13},
    {2, 4, 7, 10, 14}, {0, 4, 6, 10, 12}, {1, 3, 7, 9, 13},  {1, 5, 7, 11, 13}, {2, 4, 8, 10, 14},
    {0, 4, 8, 10, 12}, {2, 4, 6, 10, 14}, {0, 5, 8, 11, 12}, {2, 3, 6, 9, 14},  {0, 5, 6, 11, 12},
};

const PayTable kPays{
    {BambooCub, 3, {125, 1250, 5000}}, {Crap, 3, {50, 300, 1000}}, {Lantem, 3, {50, 300, 1000}},
    {Bamboo, 3, {30, 100, 500}},       {Peony, 3, {20, 75, 300}},  {Blue_WhitePorcelain, 3, {20, 75, 300}},
    {Ace, 3, {15, 40, 200}},           {King, 3, {10, 25, 150}},   {Quee, 3, {10, 25, 150}},
    {Jack, 3, {5, 20, 100}},           {Ten, 3, {5, 20, 100}},     {JPWin, 3, {1, 3, 10, 30, 100, 300, 900}},
};

int WildOf(BambooCubFortune_FreeType type) {
    return type == BambooCubFortune_FreeType::None ? None : JPWin + static_cast<int>(type);
}

BambooCubFortune_FreeType FreeTypeOfPick(int bamboo) {
    return static_cast<BambooCubFortune_FreeType>(std::clamp(bamboo, 0, 2) + 1);
}

int WildMultiplier(int wild) {
    // The wilds are 17, 18 and 19 in the enum, which gives 1, 3 and 5.
    return IsFreeWild(wild) ? wild * 2 - 33 : 1;
}

bool IsFreeWild(int symbol) {
    return symbol >= WILDx1 && symbol <= WILDx5;
}

Board JudgedBoard(Board board, BambooCubFortune_FreeType centre) {
    if (centre != BambooCubFortune_FreeType::None) {
        board.at(kCentreCell) = WildOf(centre);
    }
    return board;
}

JackPotInformation JackPotAwards(const Board& judged, bool freePlay, double serverJackpot) {
    JackPotInformation jackpot;
    for (int cell = 0; cell < std::ssize(judged); ++cell) {
        int units = 0;
        switch (judged[cell]) {
            case JP1:
            case WILDx5: units = 1; break;
            case JP2:
            case WILDx3: units = 2; break;
            case JP3:
            case WILDx1: units = 3; break;
            // Goes on with the cell loop, so a cell without units is not listed as a jackpot
            // position.
            default: continue;
        }
        jackpot.JackPot_count += units;
        jackpot.JackPotPostion.push_back(cell);
    }
    jackpot.awarded = freePlay ? serverJackpot > 0 : jackpot.JackPot_count >= kLowestGrade;
    jackpot.JackPot_score = jackpot.awarded ? serverJackpot : 0;
    return jackpot;
}

Scatters CountTaiChi(const Board& board) {
    Scatters scatters;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        for (const int cell : kGrid.CellsOf(reel)) {
            if (board.at(cell) == Tai_Chi) {
                scatters.cells.push_back(cell);
                break;
            }
        }
        scatters.upToReel.push_back(scatters.Count());
    }
    if (scatters.Count() < kTaiChiToStart) {
        // Drops the cells and running counts too, so one or two Tai-Chi leave no trace in the
        // result.
        return {};
    }
    scatters.isWin = true;
    return scatters;
}

Outcome Evaluate(const Board& judged, const Stake& stake) {
    Outcome outcome;
    outcome.wins = JudgeLines(kLines, stake.lines, [&](const PayLine& line) {
        Win run = WalkBambooLine(judged, line);
        // A run of one or two is never looked up, as the pay rows begin at three.
        run.pay = run.count >= kFirstPaidCount ? kPays.Pay(run.symbol, run.count) : 0;
        run.amount = stake.LineBet() * run.multiplier * run.pay * stake.multiplier;
        return run;
    });
    outcome.scatters = CountTaiChi(judged);
    return outcome;
}

std::array<int, kBlessingPicks> SetBlessing(int level, int draw) {
    const bool first = draw < kDrawSplit;
    switch (std::clamp(level, kLowestGrade, kHighestGrade)) {
        case 3: return {1, 1, 1};
        case 4: return {2, 1, 1};
        // The draw matters only for levels 5 to 7; both lists add up to the level, as 3+1+1 and
        // 2+2+1 do.
        case 5: return first ? std::array{3, 1, 1} : std::array{2, 2, 1};
        case 6: return first ? std::array{3, 2, 1} : std::array{2, 2, 2};
        case 7: return first ? std::array{3, 3, 1} : std::array{3, 2, 2};
        case 8: return {3, 3, 2};
        default: return {3, 3, 3};
    }
}

}  // namespace gh::bamboo_cub

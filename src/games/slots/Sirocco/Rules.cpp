/*
 * Scores one board against fixed tables of lines and pays. Evaluate scans for lamp wilds first,
 * because new ones in a free game raise the multiplier that the line wins then use; ring scatters,
 * lamps and the played lines follow. The free-game record is passed in by reference and carries
 * the multiplier and award from call to call, so evaluating the same board twice adds its wins
 * twice. The level functions work separately, on wins already scored.
 */
#include "games/slots/Sirocco/Rules.h"

namespace gh::sirocco {
namespace {

constexpr int kNoLevel = 10000;
constexpr int kLevelCount = 5;

bool StandsIn(int symbol) {
    return symbol == None || symbol == Wild || symbol == LampWild;
}

// All four cells of the reel are lamp wilds.
bool CheckRoll(const Board& board, int reel) {
    const Cells cells = kGrid.CellsOf(reel);
    return std::ranges::all_of(cells, [&](int cell) { return board.at(cell) == LampWild; });
}

// The line's symbol is its first that no wild stands for; a ring scatter or a lamp ends the run.
Win LineAward(const Board& board, int number, const Stake& stake, int multiplier) {
    Win win{.line = number, .symbol = Wild};
    for (const int cell : kLines.at(number - 1)) {
        const int symbol = board.at(cell);
        if (symbol == RingScatter || symbol == Lamp) {
            break;
        }
        // Until a symbol is known, empty cells and both wilds keep the run open. After that an
        // empty cell breaks it: None, Spade, Spade, Knife counts 3, but Spade, Spade, None stops
        // at 2.
        if (win.symbol == Wild) {
            win.symbol = StandsIn(symbol) ? Wild : symbol;
        } else if (symbol != win.symbol && symbol != Wild && symbol != LampWild) {
            break;
        }
        win.wilds += symbol == Wild || symbol == LampWild ? 1 : 0;
        win.cells.push_back(cell);
        ++win.count;
    }
    win.pay = kPays.Pay(win.symbol, win.count);
    win.multiplier = multiplier;
    win.amount = win.pay > 0 ? stake.LineBet() * win.pay * multiplier : 0;
    return win;
}

// A full reel is recorded once and leaves the multiplier alone. On a mixed reel each lamp wild
// counts: two on reel 2 record that reel twice and add 2 to exOdds.
Sirocco_ReSpinInfo CheckLampWilds(const Board& board, bool inFreeGame, int* exOdds) {
    Sirocco_ReSpinInfo record;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        for (const int cell : kGrid.CellsOf(reel)) {
            if (board.at(cell) != LampWild) {
                continue;
            }
            record.IsLampSpriteLeft = true;
            record.ReSpinLeft = std::max(record.ReSpinLeft, reel);
            record.LampSprite_Position.push_back(reel);
            if (CheckRoll(board, reel)) {
                break;  // a standing sprite: the rest of its reel is not scanned
            }
            record.IsLampSpriteExtend = true;
            record.LampExtend_Position.push_back(cell);
            if (inFreeGame && exOdds != nullptr) {
                ++*exOdds;
            }
        }
    }
    return record;
}

}  // namespace

// Stays above kLines, whose initializer reads it: objects in one source file are initialized in
// order of definition.
const Grid kGrid(5, 4);

const LineTable kLines =
    LinesFromRows(kGrid, {
                             {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {3, 3, 3, 3, 3}, {0, 1, 0, 1, 0},
                             {1, 0, 1, 0, 1}, {1, 2, 1, 2, 1}, {2, 1, 2, 1, 2}, {2, 3, 2, 3, 2}, {3, 2, 3, 2, 3},
                             {0, 3, 0, 3, 0}, {3, 0, 3, 0, 3}, {0, 0, 1, 0, 0}, {1, 1, 2, 1, 1}, {2, 2, 3, 2, 2},
                             {3, 3, 2, 3, 3}, {2, 2, 1, 2, 2}, {1, 1, 0, 1, 1}, {0, 0, 3, 0, 0}, {3, 3, 0, 3, 3},
                         });

const PayTable kPays{
    {Sirocco, 3, {250, 1000, 5000}}, {Princess, 3, {100, 400, 2000}}, {Carpet, 3, {50, 200, 1000}},
    {SilverCup, 3, {25, 100, 500}},  {Knife, 3, {25, 100, 500}},      {Ruby, 3, {15, 50, 200}},
    {MoneyBag, 3, {15, 50, 200}},    {Club, 3, {5, 20, 100}},         {Diamond, 3, {10, 25, 150}},
    {Heart, 3, {5, 20, 100}},        {Spade, 3, {10, 25, 150}},
};

bool Sirocco_ReSpinInfo::LampExtend_inRollCheck(int reel) const {
    return std::ranges::any_of(LampExtend_Position, [&](int cell) { return kGrid.ReelOf(cell) == reel; });
}

// With no multiplier to raise, this changes nothing outside its result. It also leaves out the
// minimum of one respin that Evaluate gives for ring scatters.
Sirocco_ReSpinInfo ReSpingCheck(const Board& board) {
    return CheckLampWilds(board, false, nullptr);
}

Evaluation Evaluate(const Board& board, const Stake& stake, int mode, Sirocco_FreeGameInfo& freeGame) {
    Evaluation result;
    result.respin = CheckLampWilds(board, mode >= static_cast<int>(Mode::FreeGame), &freeGame.ExOdds);

    Sirocco_ScatterInfo& scatter = result.scatter;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        if (board.at(cell) == RingScatter) {
            ++scatter.Scat_Count;
            scatter.Scat_Postion.push_back(cell);
        }
        // Cells are numbered down each reel in turn, so a reel's last cell leaves the running
        // total there. Scatters at cells 0, 5 and 17 give 1, 2, 2, 2, 3; the sixth entry stays 0.
        scatter.Scat_Axis.at(kGrid.ReelOf(cell)) = scatter.Scat_Count;
    }
    if (scatter.Scat_Count >= kScattersToStart) {
        scatter.isBingo = true;
        // Raises 0 to 1 but keeps a larger value, such as 3 from a lamp wild on reel 3.
        result.respin.ReSpinLeft = std::max(result.respin.ReSpinLeft, 1);
    }
    result.outcome.scatters = CountScatters(board, kGrid, RingScatter, kScattersToStart);

    // The lamp fields are replaced at each call, whereas Award accumulates.
    freeGame.LampList = CellsWith(board, Lamp);
    freeGame.LampNum = static_cast<int>(freeGame.LampList.size());
    freeGame.IsLamp = freeGame.LampNum > 0;

    double sum = 0;
    // Line numbers start at 1, and the cap keeps LineAward's lookup inside the table.
    for (int line = 1; line <= std::min(stake.lines, static_cast<int>(std::ssize(kLines))); ++line) {
        Win win = LineAward(board, line, stake, freeGame.ExOdds);
        if (win.amount > 0) {
            sum += win.amount;
            result.outcome.wins.push_back(std::move(win));
        }
    }
    freeGame.Award += sum;
    return result;
}

std::optional<int> CalculateSingleAwardLineLevel(int symbol, int count) {
    // Indexed by symbol value, so it must follow the enum's order; the range check below keeps
    // None and everything past Spade out.
    static constexpr std::array<int, Spade + 1> kLevels{kNoLevel, 1, 2, 3, 3, 4, 4, 4, 5, 5, 5, 5};
    if (symbol < Sirocco || symbol > Spade || count < kScattersToStart) {
        return std::nullopt;
    }
    return kLevels.at(symbol);
}

std::vector<int> CalculateAwardLinesLevels(const std::vector<Win>& wins) {
    std::vector<int> levels;
    for (const Win& win : wins) {
        const std::optional<int> level = CalculateSingleAwardLineLevel(win.symbol, win.count);
        // Keeps first appearances: Princess, Sirocco, Wild, Princess gives 2, 1.
        if (level && *level <= kLevelCount && std::ranges::count(levels, *level) == 0) {
            levels.push_back(*level);
        }
    }
    return levels;
}

}  // namespace gh::sirocco

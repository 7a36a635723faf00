/*
 * Turns a board and the server's rose data into wins. RoseInfo pairs each rose cell with its
 * credit and prize, and its result goes to AwardCal, which adds those credits to the ways wins and
 * the scatters. TCZ_EnergyMeter stands apart and keeps its own state from one call to the next.
 */
#include "games/slots/ThornChampionZ/Rules.h"

#include "base/Log.h"
#include "base/Strings.h"

namespace gh::thorn_champion {
namespace {

constexpr int kFirstWayReels = 3;

// Reads past the end give a zero value, so short server lists are fine. Only the upper end is
// checked: cell must not be negative.
template <typename T>
T At(const std::vector<T>& list, int cell) {
    return cell < std::ssize(list) ? list[cell] : T{};
}

// One kind across adjacent reels from the first, wilds standing in for it. Wilds alone count for every kind.
Win WalkKind(const Board& board, int kind) {
    Win win{.symbol = kind};
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        Cells onReel;
        for (int cell : kGrid.CellsOf(reel)) {
            if (board.at(cell) == kind || board.at(cell) == Wild) {
                onReel.push_back(cell);
                win.wilds += board.at(cell) == Wild;
            }
        }
        // A reel without the kind ends the run, so matches further right never count.
        if (onReel.empty()) {
            break;
        }
        ++win.count;
        // Ways multiply reel by reel: 2, 1 and 3 matching cells give a factor of 6.
        win.ways *= std::ssize(onReel);
        win.cells.insert(win.cells.end(), onReel.begin(), onReel.end());
    }
    return win;
}

}  // namespace

const Grid kGrid(5, 3);

const PayTable kPays{
    {J, kFirstWayReels, {0.2, 0.4, 1}},           {Q, kFirstWayReels, {0.2, 0.4, 1}},
    {K, kFirstWayReels, {0.2, 0.4, 1}},           {A, kFirstWayReels, {0.2, 0.4, 1}},
    {Fan, kFirstWayReels, {0.3, 0.6, 1.3}},       {Mask, kFirstWayReels, {0.5, 1, 2.3}},
    {Horse, kFirstWayReels, {0.8, 1.5, 3.3}},     {Lady, kFirstWayReels, {1.1, 2.5, 5.3}},
    {Championz, kFirstWayReels, {1.7, 3.6, 8.8}}, {Logo, kFirstWayReels, {2.3, 5.1, 12.8}},
};

bool IsRose(int symbol) {
    return symbol >= BlueRose && symbol <= GoldenRose;
}

// Relies on both enums listing the roses in the same order, right after Wild: BlueRose is 13, Wild
// 12, so the type is 1.
TCZ_RoseType RoseTypeOf(int symbol) {
    return IsRose(symbol) ? static_cast<TCZ_RoseType>(symbol - Wild) : TCZ_RoseType::None;
}

int RoseSymbol(TCZ_RoseType type) {
    // Without the None case, type 0 would come back as Wild.
    return type == TCZ_RoseType::None ? None : static_cast<int>(type) + Wild;
}

std::vector<double> ReadRoseCredits(const std::string& text) {
    std::vector<double> credits;
    for (const std::string& piece : Split(text, ',')) {
        if (const std::optional<double> credit = ParseDouble(piece)) {
            credits.push_back(*credit);
        }
    }
    return credits;
}

std::vector<TCZ_RoseInfo> RoseInfo(const Board& board, const std::vector<int>& prizes,
                                   const std::vector<int>& freeGames, const std::vector<double>& credits) {
    std::vector<TCZ_RoseInfo> roses;
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (!IsRose(board[cell])) {
            continue;
        }
        TCZ_RoseInfo rose{.type = RoseTypeOf(board[cell]), .pos = cell, .award_Rate = At(credits, cell)};
        const int prize = At(prizes, cell);
        if (prize >= kFirstJackpotPrize && prize < kFirstJackpotPrize + kJackpotLevels) {
            // The + 1 skips TCZ_Jackpot::None: prize 2 becomes Mini (1), prize 6 Grand (5).
            rose.jackpot = static_cast<TCZ_Jackpot>(prize - kFirstJackpotPrize + 1);
        } else if (prize == kFreeGamePrize) {
            rose.freeGame_Amount = At(freeGames, cell);
        } else if (prize != 0 && prize != 1) {
            // A prize number the game doesn't know: the rose carries neither a jackpot nor free games.
            LogError("兄弟你給錯數字了( ◑ ''/''/ ◐  )");
        }
        roses.push_back(rose);
    }
    return roses;
}

int TCZ_EnergyMeter::DrawTheWild(int serverCount) {
    const int energy = serverCount - curGrowthStage;
    if (energy >= 1) {
        // Brings the stage level with the server's count; a lower count leaves it unchanged.
        curGrowthStage += energy;
    }
    // From stage 1, a count of 4 returns 3, sets the bloom and resets the stage to 0. isBloom then
    // stays set until Bloomed().
    if (curGrowthStage >= maxGrowthStage) {
        isBloom = true;
        curGrowthStage = 0;
    }
    return energy;
}

Outcome AwardCal(const Board& board, const std::vector<TCZ_RoseInfo>& roses, double totalBet, bool roundsAdded) {
    Outcome outcome;
    for (int kind : kPays.Symbols()) {
        Win win = WalkKind(board, kind);
        win.pay = kPays.Pay(kind, win.count);
        if (win.pay > 0) {
            // Three reels of J in 2 ways at a total bet of 10 pay 0.2 * 10 * 2 = 4.
            win.amount = win.pay * totalBet * win.ways;
            outcome.wins.push_back(std::move(win));
        }
    }
    outcome.scatters = CountScatters(board, kGrid, Scatter);
    outcome.scatters.isWin = outcome.scatters.isWin || roundsAdded;
    for (const TCZ_RoseInfo& rose : roses) {
        // Credits are summed as they come, not multiplied by totalBet; jackpots and free games add
        // nothing here.
        outcome.extra += rose.award_Rate;
    }
    return outcome;
}

}  // namespace gh::thorn_champion

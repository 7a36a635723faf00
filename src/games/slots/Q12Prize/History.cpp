#include "games/slots/Q12Prize/History.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/Q12Prize/Rules.h"
#include "games/slots/classic/History.h"

namespace gh::q12prize {
namespace {

using namespace classic;

enum Piece { kCellsPiece, kLinesPiece, kAwardsPiece };
enum LineField { kLine, kLineX, kOdd, kLineWin, kBonus };
enum AwardField { kAward, kAwardX, kAwardWin, kTier };
constexpr int kGridCells = 9;
constexpr int kEmptyCell = 0;  // a bonus cell the record leaves out
constexpr int kLinesOfTheTotal = 8;
constexpr float kDetailLine = 112;  // of the detail's rows
constexpr float kBadgeScale = 0.45f;
constexpr Vec2 kBonusBadge{210 * kBadgeScale, 51 * kBadgeScale};
constexpr float kBonusBadgeAt = -39;
constexpr float kRisenLine = 11.4f;                  // the line's picture over a bonus badge
constexpr float kUsualRise = 12;                     // of a picture over its badges, in the detail's rows
constexpr float kLowLine = -3;                       // the line's picture without one
constexpr Vec2 kAwardPicture{86, 58};                // the detail's room for an award's picture
constexpr float kLinePicture = 86 * 0.8f;            // a line's square picture, with or without its badge
constexpr Vec2 kTierPicture{128 * 0.7f, 73 * 0.7f};  // a tier's bonus picture, in that room
constexpr float kTierPictureAt = -3.5f;

int SymbolOfAward(int key) {
    return key == AnyFruit_All ? Orange : key == AnyDiamond_All ? RedDiamond : key / 10;
}

// The tier's own picture: the multipliers 2, 3 and 5 have one each, every other tier shares the bonus picture.
std::string TierPicture(int tier) {
    constexpr std::array kMultipliers{2, 3, 5};
    const auto* found = std::ranges::find(kMultipliers, tier);
    return found == kMultipliers.end() ? std::string("TierBadgeAny")
                                       : fmt::format("TierBadge{}", found - kMultipliers.begin());
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    std::vector<int> cells = parts.Cut(kCellsPiece, ',').Ints();
    for (int cell = kGridCells; cell < std::ssize(cells); ++cell) {
        if (cells[cell] == kEmptyCell) {
            cells[cell] = -1;
        }
    }
    HistoryStep spin{.board = HistoryBoard::Of(cells, 4, kSide)};
    spin.lineHeight = kDetailLine;
    spin.tableLength = ListedLength(parts, {kLinesPiece, kAwardsPiece}, kDetailLine);
    const double lineBet = ParseDouble(row.bet).value_or(0);
    // The total row adds what the record says each award won, whatever its rows show.
    double totalWin = 0;
    for (const RecordText& entry : parts.Entries(kLinesPiece)) {
        HistoryLine& line = spin.lines.emplace_back(LineRow(entry.Int(kLine)));
        line.iconScale = kLinePicture / kAwardPicture.y;
        const bool bonus = entry.Int(kBonus) != 0;
        if (entry.Int(kOdd) != 0) {
            line.odds = bonus ? entry[kOdd] + " x5" : entry[kOdd];
        }
        // The line's bonus badge stands under its picture, which rises over it; without one the picture sits a little
        // low.
        if (bonus) {
            line.badges = {"LineBonusBadge"};
            line.badgesUnderIcon = true;
            line.badgeSize = kBonusBadge;
            line.badgesUnderAt = kBonusBadgeAt;
            line.iconShift = {0, kRisenLine - kUsualRise};
        } else {
            line.iconShift = {0, kLowLine};
        }
        line.bet = lineBet;
        line.win = entry.Number(kLineWin);
        totalWin += entry.Number(kLineWin);
    }
    // The rate's own win on the total bet (a line's share of it as the bet), then what the tier adds.
    const double totalBet = row.totalBet;
    for (const RecordText& entry : parts.Entries(kAwardsPiece)) {
        const int key = entry.Int(kAward);
        const double rate = AwardRate(key);
        const double share = totalBet / kLinesOfTheTotal;
        totalWin += entry.Number(kAwardWin);
        spin.lines.push_back({.icon = SymbolPicture(SymbolOfAward(key)),
                              .odds = FormatNumber(rate),
                              .bet = share != 0 ? std::optional(share) : std::nullopt,
                              .win = rate * share * kLinesOfTheTotal});
        // Tiers 0 and 1 add nothing; every tier without a picture of its own shows the same bonus picture.
        if (const int tier = entry.Int(kTier); tier != 0 && tier != 1) {
            HistoryLine& bonus = spin.lines.emplace_back(
                HistoryLine{.icon = TierPicture(tier), .win = entry.Number(kAwardWin) - rate * totalBet});
            bonus.iconShift = {0, kTierPictureAt};
            bonus.iconStretch = {kTierPicture.x / kAwardPicture.x, kTierPicture.y / kAwardPicture.y};
        }
    }
    if (totalWin > 0) {
        spin.total = HistoryTotal{.bet = totalBet, .win = totalWin};
    } else {
        spin.untotalled = true;
    }
    // The list shows the grid alone; the detail the bonus column too.
    std::vector<int> grid = parts.Cut(kCellsPiece, ',').Ints();
    grid.resize(kGridCells, -1);
    HistoryRound round{.steps = {spin}};
    round.thumbnail = [board = HistoryBoard::Of(grid, kSide, kSide)](Node& area) { DrawHistoryBoard(area, board); };
    return round;
}

}  // namespace gh::q12prize

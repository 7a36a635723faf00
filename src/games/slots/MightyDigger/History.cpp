#include "games/slots/MightyDigger/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/MightyDigger/Rules.h"

namespace gh::mighty_digger {
namespace {

enum Part { kCells = 0, kWins = 1, kCarts = 2, kSuperBonus = 3, kFeatures = 4, kGrand = 5 };
enum LineField { kNumber = 0, kKey = 1, kLineOdds = 2, kLineWin = 3 };
enum CartField { kAward = 0, kCartOdds = 1, kCartWin = 2 };
enum FeatureField { kGranted = 0, kMultiplier = 1, kRespinsLeft = 2 };

// Of the detail's rows; the table allows one for every entry of the line wins and the cart awards alike.
constexpr float kDetailLine = 112;
// The list's small reels stand higher beside the marker.
constexpr float kMarkedBoardRise = 10;

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const RecordText super = parts.Cut(kSuperBonus, '_');
    const RecordText features = parts.Cut(kFeatures, '_');
    // A super-bonus round with a counter of 0 is marked as one, but keeps the usual reels and its total bet.
    const bool superBonus = super.Has(0) && super[0] != "0";
    const bool respin = features.Has(kGranted) && features[kRespinsLeft] != "0";
    const int bonus = features.Int(kGranted);
    const int wild = features.Int(kMultiplier);

    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    spin.lineHeight = kDetailLine;
    spin.tableLength = ListedLength(parts, {kWins, kCarts}, kDetailLine);
    for (const RecordText& entry : parts.Entries(kWins)) {
        if (!entry.Has(kNumber) || !entry.Has(kKey) || !entry.Has(kLineOdds) || !entry.Has(kLineWin)) {
            continue;  // an entry short of its values has no row; the list goes on
        }
        const int line = std::clamp(entry.Int(kNumber), 1, static_cast<int>(std::ssize(mighty_digger::kLines)));
        HistoryLine paid =
            PayLineRow(kGrid, mighty_digger::kLines, line, entry[kLineOdds], row, entry.Number(kLineWin));
        // In the bonus the lines carry its multiplier beside their odds.
        if (bonus >= 1 && wild >= 2) {
            paid.odds += fmt::format(" X{}", wild);
        }
        spin.lines.push_back(std::move(paid));
    }
    // An empty list of cart awards shows none. The dice, the grand jackpot and the super bonus that a cart carries
    // have no row of their own. A cart's picture carries its odds.
    for (const RecordText& entry : parts.Entries(kCarts)) {
        if (!entry.Has(kAward) || !entry.Has(kCartOdds) || !entry.Has(kCartWin)) {
            continue;
        }
        const int award = std::max(entry.Int(kAward), static_cast<int>(Ore));
        if (award > Large) {
            continue;
        }
        spin.lines.push_back({.icon = fmt::format("Award{}", award),
                              .iconText = entry[kCartOdds],
                              .odds = entry[kCartOdds],
                              .bet = award <= Gold ? ParseDouble(row.bet) : std::nullopt,
                              .win = entry.Number(kCartWin)});
    }
    const RecordText grand = parts.Cut(kGrand, ',');
    if (grand.Has(0)) {
        spin.lines.push_back({.icon = "AwardGrand", .win = grand.Number(0)});  // its picture alone
    }

    double won = 0;
    for (const HistoryLine& line : spin.lines) {
        won += line.win.value_or(0);
    }
    if (won > 0) {
        // The total of a super-bonus spin or a respin has no bet of its own; any other gives its total bet, even
        // one of 0, as the bonus's last respin does.
        const bool betless = superBonus || respin;
        spin.total = HistoryTotal{.bet = betless ? 0 : row.totalBet, .win = won, .zeroBetShown = !betless};
    }

    HistoryRound round{.steps = {spin}, .free = superBonus};
    // The list's marker: the super bonus's counter, then the bonus's or else the respins'.
    std::string marker;
    if (super.Has(0)) {
        marker = fmt::format("(SB-{}) ", super[0]);
    }
    if (features.Has(kGranted)) {
        if (bonus >= 1) {
            marker += fmt::format("(B-{})", features[kGranted]);
        } else if (features[kRespinsLeft] != "0") {
            marker += fmt::format("R-{}", features[kRespinsLeft]);
        }
    }
    round.listNote = marker;
    round.listNoteRise = kMarkedBoardRise;
    // The detail's: one of the super bonus, the bonus and the respins.
    if (super.Has(0)) {
        if (superBonus) {
            round.detailMarks.push_back(Tr("md.superbonus"));
        }
    } else if (features.Has(kGranted)) {
        if (features[kGranted] != "0") {
            round.detailMarks.push_back(Tr("history.bonus"));
        } else if (respin) {
            round.detailMarks.push_back(Tr("md.respin"));
        }
    }
    return round;
}

}  // namespace gh::mighty_digger

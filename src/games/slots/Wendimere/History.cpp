#include "games/slots/Wendimere/History.h"

#include "core/ui/Look.h"
#include "games/history/HistoryPictures.h"
#include "games/history/SlotRecords.h"
#include "games/slots/Wendimere/Rules.h"

namespace gh::wendimere {
namespace {

enum Field { kCells, kAwards, kFeature, kSecondCells };
enum LineField { kLine, kUnread, kWilds, kOdds, kWin };
enum WheelField { kLeast = 1, kMost = 2, kWheelOdds = 4, kWheelWin = 5 };
enum QuickField { kQuickWin = 1 };
enum FeatureField { kKind, kFeatureTotal, kRound };

constexpr std::string_view kWheelEntry = "26";
constexpr std::string_view kQuickEntry = "27";
// The kinds as the record writes them.
constexpr std::string_view kWheelKind = "1";
constexpr std::string_view kQuickKind = "2";
constexpr std::string_view kFreeKind = "3";
// The round that opens the menu.
constexpr std::string_view kOpeningRound = "0";

HistoryLine AwardLine(const RecordText& award, const HistoryRow& row) {
    if (award[0] == kWheelEntry) {
        return {
            .icon = "MenuWheel", .label = Tr("wm.wheel"), .odds = award[kWheelOdds], .win = award.Number(kWheelWin)};
    }
    if (award[0] == kQuickEntry) {
        return {.icon = "MenuQuick", .label = Tr("wm.quick_prize"), .win = award.Number(kQuickWin)};
    }
    HistoryLine line =
        PayLineRow(kGrid, kLines, award.Int(kLine), FormatNumber(award.Number(kOdds), "N0"), row, award.Number(kWin));
    // The wilds' multiplier stands on a badge in the odds cell, under the odds.
    if (award.Int(kWilds) >= 2) {
        line.oddsTimes = "×" + award[kWilds];
        line.oddsTimesUnder = true;
    }
    return line;
}

// The wheel's picture with its least prize on one label and its most on the other, as the award text writes them.
HistoryPainter WheelPicture(std::string least, std::string most) {
    return [least = std::move(least), most = std::move(most)](Node& area) {
        constexpr float kPlaces = 3;
        const float width = std::min(area.size.x / kPlaces, area.size.y * 1.5f);
        if (!AddRecordPicture(area, "MenuWheel", {-width, 0}, {width, area.size.y})) LogWarning("No picture MenuWheel");
        const TextStyle style = look::kGoldValue.Sized(width * 0.32f);
        look::AddLabel(area, "WheelMin", least, {0, 0}, {width, area.size.y}, style);
        look::AddLabel(area, "WheelMax", most, {width, 0}, {width, area.size.y}, style);
    };
}

// The first award of a wheel's or a quick prize's round is its prize.
RecordText Prize(const RecordText& parts) {
    return parts.Cut(kAwards, ',').Cut(0, '_');
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    for (const RecordText& award : parts.Entries(kAwards)) {
        spin.lines.push_back(AwardLine(award, row));
    }

    HistoryRound round;
    const RecordText feature = parts.Cut(kFeature, '_');
    std::optional<HistoryStep> second;
    if (feature.Has(kKind)) {
        round.note = "B-" + feature[kRound];
        // Only a free spin sets the detail's colour, as a plain spin does; the other feature rounds leave it as it was.
        round.detailKeepsColour = true;
        if (feature[kRound] == kOpeningRound) {
            round.free = true;
            if (parts.Has(kSecondCells)) {
                second = BoardStep(parts, kSecondCells, kGrid);
            }
        } else if (feature[kKind] == kWheelKind) {
            const RecordText prize = Prize(parts);
            spin.picture = WheelPicture(prize[kLeast], prize[kMost]);
        } else if (feature[kKind] == kQuickKind) {
            spin.picture = PictureRow({"MenuQuick"}, HistoryText(Prize(parts).Number(kQuickWin)));
        } else if (feature[kKind] == kFreeKind) {
            round.free = true;
            round.detailKeepsColour = false;
        }
    }
    if (spin.picture) {
        spin.board = {};
    }
    round.steps.push_back(std::move(spin));
    if (second) {
        round.steps.push_back(std::move(*second));
    }
    return round;
}

}  // namespace gh::wendimere

#include "games/slots/SkyFalcon/History.h"

#include "core/ui/Look.h"
#include "games/history/SlotRecords.h"
#include "games/slots/SkyFalcon/Rules.h"

namespace gh::sky_falcon {
namespace {

enum Field { kCells, kWays, kSeries };

// Over each reel that holds bomb wilds, their count; the marker as wide as the reel and a third as high.
HistoryPainter BombedBoard(HistoryBoard board, std::vector<int> booms) {
    return [board = std::move(board), booms = std::move(booms)](Node& area) {
        constexpr float kMarkerHeight = 0.34f;  // of a cell
        Node& place = AddNode(area, "Bombed", {0, 0}, area.size * Vec2(1, 1 - kMarkerHeight / kGrid.MaxRows()));
        place.position.y = -area.size.y * kMarkerHeight / kGrid.MaxRows() / 2;
        DrawHistoryBoard(place, board);
        if (place.ChildCount() == 0) return;
        const Vec2 drawn = place.Child(place.ChildCount() - 1).size;
        const float side = drawn.x / (kGrid.Reels() + 0.12f);
        for (int reel = 0; reel < std::ssize(booms); ++reel) {
            if (booms[reel] < 1) continue;
            const Vec2 at{(reel + 0.5f - kGrid.Reels() / 2.0f) * side, (drawn.y + side * kMarkerHeight) / 2};
            Node& marker = AddImage(place, fmt::format("BoomMarker{}", reel), "BoomMarker", at,
                                    {side * 0.96f, side * kMarkerHeight})
                               .GetNode();
            AddText(marker, "Count", fmt::format("BOMB x{}", booms[reel]), {}, marker.size * 0.9f,
                    look::kValue.Sized(side * kMarkerHeight * 0.56f));
        }
    };
}

HistoryLine WayRow(const RecordText& way, const HistoryRow& row) {
    // An entry without its award key or its win leaves its line empty, and adds nothing.
    if (!way.Has(kWaysKey) || !way.Has(kWaysWin)) {
        return {.blank = true};
    }
    const int key = way.Int(kWaysKey);
    return {.icon = fmt::format("Symbol{}", key / 10),
            .label = fmt::format("×{}   Num : {}", key % 10, way[kWaysCount]),
            .odds = FormatNumber(way.Number(kWaysOdds), "N0"),
            .bet = ParseDouble(row.bet),
            .win = way.Number(kWaysWin)};
}

// A bought record's total bet is its price, a hundred total bets, whatever the room's multiple.
constexpr double kPriceInTotalBets = 100;

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    std::vector<int> cells = parts.Cut(kCells, ',').Ints();
    const std::vector<int> booms = BoomsPerReel(cells);
    std::ranges::replace(cells, static_cast<int>(Boom_Wild), static_cast<int>(Wild));
    HistoryStep spin{.board = HistoryBoard::Of(cells, kGrid.Reels(), kGrid.MaxRows())};
    for (const RecordText& way : parts.Entries(kWays)) {
        spin.lines.push_back(WayRow(way, row));
    }
    HistoryRound round;
    const RecordText series = parts.Cut(kSeries, '_');
    if (series.Has(0)) {
        // The series' place and its bombs are all that mark a bought spin: its board keeps the usual colour.
        round.note = fmt::format("{}-{}", series[0], series[1]);
        if (std::ranges::any_of(booms, [](int count) { return count > 0; })) {
            spin.picture = BombedBoard(spin.board, booms);
        }
    }
    round.steps.push_back(std::move(spin));
    if (series.Has(0)) {
        TotalBought(round, row.totalBet, kPriceInTotalBets);
    }
    return round;
}

}  // namespace gh::sky_falcon

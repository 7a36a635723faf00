#include "games/slots/Wendimere/History.h"

#include "core/ui/Look.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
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
    // The wheel's prize and the quick prize are told by their pictures alone.
    if (award[0] == kWheelEntry) {
        return {.icon = "MenuWheel", .odds = award[kWheelOdds], .win = award.Number(kWheelWin)};
    }
    if (award[0] == kQuickEntry) {
        return {.icon = "MenuQuick", .win = award.Number(kQuickWin)};
    }
    // A line's entry without its line, its second field or its win leaves its line empty, and adds nothing.
    if (!award.Has(kLine) || !award.Has(kUnread) || !award.Has(kWin)) {
        return {.blank = true};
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

// The row's two boards side by side, which the player swipes between, with an arrow at each end that leads away from
// the view; a tap still opens the record's detail.
class RowBoards : public ScrollView {
public:
    Ref<Node> previousArrow, nextArrow;

    void OnPress(const PointerEvent& event) override {
        swiped_ = false;
        ScrollView::OnPress(event);
    }

    void OnDragBegin(const PointerEvent& event) override {
        swiped_ = true;
        ScrollView::OnDragBegin(event);
    }

    void OnClick(const PointerEvent& event) override {
        if (swiped_) return;
        for (Node* node = GetNode().Parent(); node != nullptr; node = node->Parent()) {
            if (Button* row = node->Find<Button>()) return row->OnClick(event);
        }
    }

    void OnLateFrame() override {
        ScrollView::OnLateFrame();
        const float at = NormalizedPosition().x;
        previousArrow->SetActive(at > kArrowEnd);
        nextArrow->SetActive(at < 1 - kArrowEnd);
    }

private:
    static constexpr float kArrowEnd = 0.01f;  // of the travel, within which an end counts as reached
    bool swiped_ = false;                      // the press became a swipe, which opens nothing
};

HistoryPainter TwoBoards(HistoryBoard first, HistoryBoard second) {
    return [first = std::move(first), second = std::move(second)](Node& area) {
        RowBoards& view = AddScrollView<RowBoards>(area, "RowBoards", {}, area.size, Axis::Horizontal);
        view.vertical = false;
        view.movement = ScrollView::Movement::Clamped;
        view.content->size = {area.size.x * 2, area.size.y};
        for (int board = 0; board < 2; ++board) {
            const Vec2 at{area.size.x * (static_cast<float>(board) - 0.5f), 0};
            Node& place = AddNode(view.content, fmt::format("RowBoard{}", board), at, area.size);
            DrawHistoryBoard(place, board == 0 ? first : second, true);
        }
        const float side = area.size.y * 0.3f;
        const Vec2 end{(area.size.x - side) / 2, 0};
        view.previousArrow = AddImage(area, "RowPreviousBoard", "Icon_Left", -end, {side, side}).GetNode();
        view.nextArrow = AddImage(area, "RowNextBoard", "Icon_Right", end, {side, side}).GetNode();
        view.previousArrow->SetActive(false);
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
    // The detail shows a second board whenever the record holds one; the list's row only for the round that opens the
    // menu.
    std::optional<HistoryStep> second;
    if (parts.Has(kSecondCells)) {
        second = BoardStep(parts, kSecondCells, kGrid);
    }
    bool opening = false;
    if (feature.Has(kKind)) {
        round.note = "B-" + feature[kRound];
        // Only a free spin sets the detail's colour, as a plain spin does; the other feature rounds leave it as it was.
        round.detailKeepsColour = true;
        if (feature[kRound] == kOpeningRound) {
            round.free = true;
            opening = true;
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
    if (second && opening) {
        round.thumbnail = TwoBoards(spin.board, second->board);
    }
    round.steps.push_back(std::move(spin));
    if (second) {
        round.steps.push_back(std::move(*second));
    }
    return round;
}

}  // namespace gh::wendimere

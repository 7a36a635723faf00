/*
 * Draws the detail of one history record on a sheet: marks, boards and a table of award lines for
 * the steps of its round. Open stores the row and the round, then picks one of the ways to show
 * them: a page replaced at each turn, three panels reused by a pager, or a scrolling strip with a
 * page or a board for every step. These ways end in DrawPage, DrawTogether or DrawInARow, unless
 * the round brings its own drawing function. Drawing helpers pass up false when a picture could
 * not be added, and the method that began the drawing then raises PictureMissing with the row.
 * Handlers and later turns read round_, row_ and step_, so these must be set before anything is
 * drawn.
 */
#include "games/history/HistoryDetail.h"

#include <algorithm>
#include <array>

#include "base/Strings.h"
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Layout.h"
#include "games/history/RoundPager.h"
#include "games/history/SnapPager.h"

namespace gh {
namespace {

// From the middle of the body, which is the sheet below its heading.
struct DetailLayout {
    // Positions are middles and y grows upwards, so a box's top edge is its middle plus half its
    // height.
    Vec2 board, boardSize;
    Vec2 table, tableSize;
    float titleY, marksY, pagerY;
};
// The board spans x from -643 to -33 and the table from -14 to 646, so the two stand side by side
// with 19 between them.
constexpr DetailLayout kLandscape{{-338, -8}, {610, 440}, {316, -16}, {660, 596}, 290, 244, -276};
// The board's foot is at 70 and the table's top at -52. The pager at 24 stands in that gap, above
// the table's headings, whose middles are at -34.
constexpr DetailLayout kPortrait{{0, 290}, {690, 440}, {0, -332}, {708, 560}, 586, 540, 24};

constexpr float kHeadingHeight = 90;
constexpr float kLineHeight = 72;
// Where a line's picture and its badges stand when the badges go under it.
constexpr float kIconRaised = 12;
// A picture 58 high raised by 12 ends at -17, and a 38 badge here starts at -16.5, so the two just
// touch.
constexpr float kBadgesUnder = -35.5f;
// Where a line's picture and label stand when its count goes under them.
constexpr float kCountRaised = 10;
// Measured from the middle to each side: two badges of 38 stand 40 apart, which leaves 2 between
// them.
constexpr float kBadgesApart = 20;
constexpr float kThreeUnderScale = 0.8f;  // of three badges under the picture, which would not fit at full size
// The least sideways distance of a drag, from press to release, that turns the page.
constexpr float kSwipe = 60;
// Used column by column, in the order of kColumns, wherever the caller left a heading empty.
constexpr std::array kDefaultHeadings{"history.award", "history.odds", "history.bet", "history.win"};
// The middle and the width of each column, as shares of the table's width.
constexpr std::array<Vec2, 4> kColumns{{{-0.28, 0.42}, {0.02, 0.16}, {0.195, 0.17}, {0.39, 0.2}}};

// Only a missing amount becomes a dash; a zero is still an amount and is written as one.
std::string AmountText(std::optional<double> amount) {
    return amount ? HistoryText(*amount) : "-";
}

// As the number itself reads, with a point and no separators: "30", "1.5".
std::string PlainNumber(double amount) {
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 reads "0.3". From 1e15 up the
    // format turns to an exponent.
    return fmt::format("{:.15g}", amount);
}

// Draws a small grid of the reels in place of, or over, a line's picture, with the cells of the
// winning path lit. The path must not be empty, because its largest row is taken; DrawAward checks
// that before calling.
bool DrawPath(Node& parent, const HistoryLine& line, int rows, Vec2 at, Vec2 size) {
    const std::vector<int>& path = line.path;
    // One column for each entry of the path. The rows come from the line, or else from the board,
    // but never fewer than the path reaches: rows of 3 with a path of 0, 3, 1 give 4.
    const Vec2 cells{path.size(), std::max(line.pathRows > 0 ? line.pathRows : rows, std::ranges::max(path) + 1)};
    // Square cells that fit both ways: 5 reels by 3 rows in 86 by 58 give the smaller of 17.2 and
    // 19.3. The floor of 1 avoids dividing by zero when no row is reached.
    const float side = std::min(size.x / cells.x, size.y / std::max(cells.y, 1.0f));
    // A cell is lit by the main path or by one of the further paths. Those may be shorter than the
    // main one, hence the length check before indexing.
    const auto lit = [&line](int reel, int row) {
        return line.path[reel] == row || std::ranges::any_of(line.alsoPaths, [&](const std::vector<int>& more) {
                   return reel < std::ssize(more) && more[reel] == row;
               });
    };
    bool whole = true;
    for (int reel = 0; reel < std::ssize(path); ++reel) {
        for (int row = 0; row < cells.y; ++row) {
            // Row 0 is at the top and the grid is centred: with 5 reels and 3 rows, the first cell
            // stands 2 cells left of the middle and 1 above it.
            const Vec2 place = Vec2(reel + 0.5f - cells.x / 2, cells.y / 2 - row - 0.5f) * side;
            // The first picture being set switches the whole grid to pictures: entry 0 for lit
            // cells and entry 1 for the others. Otherwise plain boxes are drawn.
            if (!line.pathPictures[0].empty()) {
                whole &= AddRecordPicture(parent, line.pathPictures[lit(reel, row) ? 0 : 1], at + place,
                                          Vec2(side, side) * 0.92f);
                continue;
            }
            const Color color = lit(reel, row) ? look::kGold : Rgb(0x150C34);
            AddBox(parent, "Dot", color, at + place, Vec2(side, side) * 0.86f, side * 0.16f);
        }
    }
    return whole;
}

// Fills the first column from both ends: a picture moves the left edge inwards, badges beside it
// move the right edge, and the label and count share what remains between. Order matters, since
// the text boxes are worked out from the final left and right.
bool DrawAward(Node& card, const HistoryLine& line, int rows, float height) {
    constexpr Vec2 kPicture{86, 58};
    constexpr float kBadge = 38;
    float left = 10 - card.size.x / 2;
    // The column's right edge. On a card 660 wide it is (-0.28 + 0.21) * 660 = -46.2, while the
    // left edge starts at -320.
    float right = (kColumns[0].x + kColumns[0].y / 2) * card.size.x;
    const bool anyBadge = std::ranges::any_of(line.badges, [](const std::string& badge) { return !badge.empty(); });
    const bool badgesUnder = line.badgesUnderIcon && anyBadge;
    // Where badges keep fixed places and the first place is empty, the picture stays in the middle
    // of the line. Reading the first badge is allowed here because badgesUnder already means there
    // is at least one.
    const bool raised = badgesUnder && (!line.badgesInTheirPlaces || !line.badges.front().empty());
    const bool countUnder = line.countUnder && !line.count.IsEmpty();
    const float cellLeft = left;
    // Badges under the picture win over a count under it when both ask for a height. The line's
    // own shift is added last, and the badges underneath follow its sideways part.
    const Vec2 picture = Vec2{left + kPicture.x / 2, raised       ? kIconRaised
                                                     : countUnder ? kCountRaised
                                                                  : 0} +
                         line.iconShift;
    bool whole = AddRecordPicture(card, line.icon, picture, kPicture * line.iconScale);
    // The picture's node is looked up by the picture's own name. Where no such child was added,
    // the stretch is simply skipped.
    if (Node* icon = line.icon.empty() ? nullptr : card.FindChild(line.icon)) {
        icon->scale = {line.iconStretch.x, line.iconStretch.y, 1};
    }
    if (!line.iconText.empty()) {
        const TextStyle style = look::kGoldValue.Sized(20);
        // The text's height is a share of the picture's: 0 puts it in the middle and 0.5 puts it
        // 29 above, on the upper edge.
        AddText(card, "IconText", line.iconText, picture + Vec2(0, kPicture.y * line.iconTextHeight),
                {kPicture.x, kPicture.y * 0.5f}, line.iconTextColor ? style.Colored(*line.iconTextColor) : style)
            .GetNode()
            .scale = {line.iconTextScale, line.iconTextScale, 1};
    }
    // The `&=` does not short-circuit, so the remaining pictures are still drawn after one has
    // failed.
    if (!line.path.empty()) whole &= DrawPath(card, line, rows, picture, kPicture * line.iconScale);
    if (!line.iconFrame.empty()) whole &= AddRecordPicture(card, line.iconFrame, picture, kPicture);
    // The mark is 23.2 square and moved by (31.4, 17.4), which sets it flush in the picture's
    // upper right corner.
    if (!line.iconMark.empty()) {
        const float side = kPicture.y * 0.4f;
        whole &= AddRecordPicture(card, line.iconMark, picture + (kPicture - Vec2(side, side)) / 2, {side, side});
    }
    // The text gives way by the unscaled width, so an enlarged or shifted picture does not move
    // the label. A frame, mark or text without a picture or path takes no room.
    if (!line.path.empty() || !line.icon.empty()) left += kPicture.x;

    // Badges in this place leave the right edge alone, so the label keeps the full width of the
    // column.
    if (badgesUnder) {
        // One in the middle under the picture, two either side of it; three smaller, a badge apart, the first on the
        // left.
        const bool two = !line.badgesInTheirPlaces && line.badges.size() == 2;
        // Fixed places use the three slots whatever the number of badges, so a lone badge in the
        // first slot stands on the left rather than in the middle.
        const bool three = line.badgesInTheirPlaces || line.badges.size() > 2;
        const float side = three ? kBadge * kThreeUnderScale : kBadge;
        // A badge of a size of its own fills that box.
        const bool sized = line.badgeSize.x > 0 && line.badgeSize.y > 0;
        const Vec2 box = sized ? line.badgeSize : Vec2{side, side};
        const float y = line.badgesUnderAt.value_or(kBadgesUnder);
        for (std::size_t index = 0; index < std::min<std::size_t>(line.badges.size(), 3); ++index) {
            // An empty name keeps its slot open; the badges after it do not move up.
            if (line.badges[index].empty()) continue;
            // Three slots are at -30.4, 0 and 30.4 from the picture's middle. The step stays at
            // the badge's usual side even where the badges have a size of their own.
            const float x = three ? (static_cast<float>(index) - 1) * side
                            : two ? (index == 0 ? -kBadgesApart : kBadgesApart)
                                  : 0;
            whole &= AddRecordPicture(card, line.badges[index], {picture.x + x, y}, box);
        }
    } else if (line.badgesStacked && !line.badges.empty()) {
        // Three at three quarters of the size, 20 apart; two 15 either side of the middle.
        const bool three = line.badges.size() > 2;
        const float side = three ? kBadge * 0.75f : kBadge;
        // In the order of the badges, three go middle, upper, lower and two go upper, lower. At
        // 28.5 high and 20 apart, neighbours among three overlap by 8.5.
        const std::array<float, 3> heights = three                     ? std::array{0.f, 20.f, -20.f}
                                             : line.badges.size() == 2 ? std::array{15.f, -15.f, 0.f}
                                                                       : std::array{0.f, 0.f, 0.f};
        // A stack takes the width of one full badge from the label, however many it holds.
        right -= kBadge;
        for (std::size_t index = 0; index < std::min<std::size_t>(line.badges.size(), 3); ++index) {
            whole &= AddRecordPicture(card, line.badges[index], {right + kBadge / 2, heights[index]}, {side, side});
        }
    } else {
        const bool sized = line.badgeSize.x > 0 && line.badgeSize.y > 0;
        const Vec2 box = sized ? line.badgeSize : Vec2{kBadge, kBadge};
        // Room is taken for every entry, empty names included. Two badges of 38 move a right edge
        // of -46.2 to -122.2, and the first then stands at -103.2.
        right -= box.x * line.badges.size();
        // Where the badges carry the odds, they rise and the odds stand under them, a little wider than they are.
        constexpr float kOddsSize = 18;
        constexpr float kRisen = 12;
        const bool oddsUnder = line.oddsOnBadge;
        float x = right + box.x / 2;
        for (const std::string& badge : line.badges) {
            // The count before and after tells whether a picture was really added. Without that
            // check the last child could be some other node, with no Image to fetch.
            const int before = card.ChildCount();
            whole &= AddRecordPicture(card, badge, {x, oddsUnder ? kRisen : 0}, box);
            if (sized && card.ChildCount() > before)
                card.Child(card.ChildCount() - 1).Get<Image>().preserveAspect = false;
            x += box.x;
        }
        if (oddsUnder && !line.badges.empty()) {
            const float width = box.x * static_cast<float>(line.badges.size());
            // With a badge 38 high raised by 12, the odds' middle falls at 12 - 19 - 9 - 2 = -18,
            // which leaves 2 between them and the badge.
            AddText(card, "BadgeOdds", line.odds, {right + width / 2, kRisen - kBadge / 2 - kOddsSize / 2 - 2},
                    {width + 24, kOddsSize + 4}, look::kValue.Sized(kOddsSize));
        }
    }
    constexpr float kLabelSize = 23;
    // Without a count the label has all the room between picture and badges, and the method ends
    // here.
    if (line.count.IsEmpty()) {
        TextStyle style = look::kButtonText.Sized(kLabelSize).Aligned(Align::Left);
        style.wrap = !line.labelOneLine;
        Node& label = look::AddLabel(card, "Award", line.label, {(left + right) / 2 + 4, 0},
                                     {right - left - 8, height - 10}, style)
                          .GetNode();
        // Narrowed from its left end, where it starts.
        label.scale.x = line.labelWidth;
        // Scaling pulls both ends towards the middle, so the label is moved back by half of what
        // it lost: 200 wide at 0.8 loses 20 at each end and shifts left by 20.
        label.position.x -= (1 - line.labelWidth) * label.size.x / 2;
        return whole;
    }
    if (countUnder) {
        // The label beside the risen picture, the count under both.
        const float half = (height - 10) / 2;
        look::AddLabel(card, "Award", line.label, {(left + right) / 2 + 4, kCountRaised}, {right - left - 8, half},
                       look::kButtonText.Sized(kLabelSize).Aligned(Align::Left));
        // Starts from the cell's own left edge, not from the right of the picture, so the count is
        // centred under picture and label together.
        look::AddLabel(card, "Count", line.count, {(cellLeft + right) / 2, kCountRaised - half},
                       {right - cellLeft - 8, half}, look::kButtonText.Sized(kLabelSize * line.countScale));
        return whole;
    }
    // The reels take a third of the room, the count the rest.
    const float split = left + (right - left) / 3;
    TextStyle award = look::kButtonText.Sized(kLabelSize).Aligned(Align::Left);
    award.wrap = !line.countOneLine;
    // Copied from the label's style after its wrapping is set, so countOneLine holds for both
    // texts.
    TextStyle count = award.Sized(kLabelSize * line.countScale);
    look::AddLabel(card, "Award", line.label, {(left + split) / 2 + 4, 0}, {split - left - 8, height - 10}, award);
    look::AddLabel(card, "Count", line.count, {(split + right) / 2, 0}, {right - split - 8, height - 10}, count);
    return whole;
}

// Adds one card to the list and fills its four columns. The total at the foot of the table goes
// through here as well, as a line with `lit` set.
bool AddLine(ScrollView& list, std::string_view name, const HistoryLine& line, int rows, float height) {
    const float width = list.GetNode().size.x;
    Node& card = AddImage(list.content, name, line.lit ? "History_Lit" : "Card", {}, {width, height}).GetNode();
    // A blank line is a card without text or pictures. It keeps its height in the list, so the
    // lines after it stay in place.
    if (line.blank) {
        return true;
    }
    constexpr float kValueSize = 23;
    // The scale changes the letters only. The box stays as wide as the column, and the captured
    // card and width are those of this line.
    const auto addText = [&](const char* textName, const std::string& text, int column, Color color, float y = 0,
                             float scale = 1) -> Text& {
        return AddText(card, textName, text, {kColumns[column].x * width, y}, {kColumns[column].y * width, height - 8},
                       look::kValue.Sized(kValueSize * scale).Colored(color));
    };
    // These odds belong with the badges, where DrawAward writes them for badges side by side. The
    // empty text keeps a node named "Odds" in the card. A line without badges falls through and
    // writes its odds in the column as usual.
    if (line.oddsOnBadge && !line.badges.empty()) {
        addText("Odds", "", 1, kWhite);
    } else if (line.oddsTimes.empty()) {
        addText("Odds", line.odds, 1, kWhite).GetNode().scale.x = line.oddsWidth;
    } else if (line.oddsTimesUnder) {
        constexpr float kRaised = 12;
        const Vec2 cell = kColumns[1] * width;
        addText("Odds", line.odds, 1, kWhite, kRaised).GetNode().scale.x = line.oddsWidth;
        // The plate is added before the multiplier so that the text is drawn over it. Both stand
        // at -18, under odds raised by 12.
        AddBox(card, "OddsTimesPlate", Rgb(0x150C34), {cell.x, -1.5f * kRaised}, {cell.y * 0.7f, height * 0.34f},
               height * 0.1f);
        addText("OddsTimes", line.oddsTimes, 1, look::kGold, -1.5f * kRaised, line.oddsTimesScale);
    } else {
        // The odds in the cell's left three fifths, the multiplier in the rest.
        const Vec2 cell = kColumns[1] * width;
        const float left = cell.x - cell.y / 2;
        AddText(card, "Odds", line.odds, {left + cell.y * 0.3f, 0}, {cell.y * 0.6f, height - 8},
                look::kValue.Sized(kValueSize));
        AddText(card, "OddsTimes", line.oddsTimes, {left + cell.y * 0.8f, 0}, {cell.y * 0.4f, height - 8},
                look::kValue.Sized(kValueSize * line.oddsTimesScale).Colored(look::kGold));
    }
    // The plain form needs both the flag and a bet; a missing bet is still written as a dash.
    const std::string bet = line.plainBet && line.bet ? PlainNumber(*line.bet) : AmountText(line.bet);
    if (line.betNote.IsEmpty()) {
        addText("Bet", bet, 2, kWhite);
    } else {
        constexpr float kRaised = 12;
        addText("Bet", bet, 2, kWhite, kRaised);
        look::AddLabel(card, "BetNote", line.betNote, {kColumns[2].x * width, -2 * kRaised},
                       {kColumns[2].y * width, height / 2}, look::kButtonText.Sized(kValueSize * 0.75f));
    }
    // The win is shown as one share and how often it came: 30 with 3 times gives the text for 10
    // over "x3". A single time is spelled out only where the line asks for it, and a line without
    // a win goes to the branch below.
    if ((line.winTimes > 1 || (line.winTimes == 1 && line.showsWinTimesOfOne)) && line.win) {
        constexpr float kRaised = 12;
        addText("Win", AmountText(*line.win / line.winTimes), 3, look::kGold, kRaised);
        addText("WinTimes", fmt::format("x{}", line.winTimes), 3, kWhite, -2 * kRaised);
    } else {
        // The prefix goes only before a real amount, so a missing win stays a bare dash.
        addText("Win", (line.win ? line.winPrefix : "") + AmountText(line.win), 3, look::kGold, 0, line.winScale)
            .GetNode()
            .scale.x = line.winWidth;
    }
    return DrawAward(card, line, rows, height);
}

// An amount as the list writes it, read back as a number: "1,234.50" is 1234.5.
double AsListed(double amount) {
    std::string listed = HistoryText(amount);
    std::erase(listed, ',');
    // Text that cannot be read as a number counts as 0.
    return ParseDouble(listed).value_or(0);
}

// Decides whether a step has a total. A step marked as untotalled has none, even if it carries
// one; next comes its own total; last, the wins are added up. Wins of 10, none and 5 give 15
// against the row's bet, while a sum of 0 or less gives no total.
std::optional<HistoryTotal> TotalOf(const HistoryStep& step, const HistoryRow& row) {
    if (step.untotalled) return std::nullopt;
    if (step.total) return step.total;
    double win = 0;
    for (const HistoryLine& line : step.lines) win += line.win.value_or(0);
    if (win <= 0) return std::nullopt;
    return HistoryTotal{row.totalBet, win};
}

}  // namespace

// Builds the sheet once, hidden, and hands back the component on its panel. Later calls of Open
// fill the same body again, so the options set here hold for all records shown in it.
HistoryDetail& HistoryDetail::AddTo(Node& window, const std::array<Phrase, 4>& headings, bool panels,
                                    bool plainTotalBet, bool snapping) {
    const HistorySheet sheet =
        AddHistorySheet(window, "HistoryDetail", Tr("history.detail"), "HistoryDetailCloseButton");
    HistoryDetail& detail = Hidden(sheet.panel).Add<HistoryDetail>();
    detail.headings_ = headings;
    detail.panels_ = panels;
    detail.snapping_ = snapping;
    detail.plainTotalBet_ = plainTotalBet;
    detail.subtitle_ = sheet.subtitle;
    // Leaves 90 free at the top and 20 at the foot and sides. In a panel 800 high the body is 690
    // high with its middle at -35, so it runs from -380 to 310.
    detail.body_ =
        AddNode(sheet.panel, "Body", {0, 10 - kHeadingHeight / 2}, sheet.panel.size - Vec2(40, kHeadingHeight + 20));
    // Closing only hides the panel. What was drawn stays in the body, which lets Open show the
    // same record again without drawing it.
    sheet.close.onClick.Subscribe(detail, [&detail] { detail.SetActive(false); });
    return detail;
}

// Takes copies of the row and the round, since pages are drawn from them long after this call,
// when the player turns a step.
void HistoryDetail::Open(const HistoryRow& row, const HistoryRound& round) {
    // Both the serial number and the time must match. The page then comes back as it was left,
    // with the step that was in view, and the round passed in is not looked at.
    if (keepsItsRecord && drawn_ && row.serialNO == row_.serialNO && row.logTime == row_.logTime) {
        return SetActive(true);
    }
    drawn_ = true;
    row_ = row;
    round_ = round;
    // Such a round takes its free state from the last record opened without this flag. Only
    // records without it update lastFree_, so several flagged ones in a row all show the same
    // state.
    if (round_.detailKeepsColour) {
        round_.free = lastFree_;
    } else {
        lastFree_ = round_.free;
    }
    // The ways of opening read step 0 without asking, so a round with no steps gets one empty
    // step.
    if (round_.steps.empty()) round_.steps.emplace_back();
    subtitle_->SetText(namesItsRecord ? fmt::format("{}    {}", row.serialNO, row.logTime) : "");
    SetActive(true);
    // A page of its own wins over panels and snapping. Together or in a row counts only from two
    // steps up; a single step is opened in the usual way.
    const bool ownPage = round_.detail || ((round_.stepsTogether || round_.stepsInARow) && round_.steps.size() >= 2);
    if (panels_ && !ownPage) {
        OpenPanels();
    } else if (snapping_ && !ownPage && snapBoardsAlone) {
        OpenSnappingBoards();
    } else if (snapping_ && !ownPage) {
        OpenSnapping();
    } else {
        ShowStep(0);
    }
}

// Clears the body and gives an empty page of its full size. References to nodes of the previous
// page, its pagers and arrows included, must not be used after this call. The old children are
// hidden first, so none is seen beside the new page should it outlast the call.
Node& HistoryDetail::NewPage() {
    for (Node* old : body_->Children()) old->SetActive(false);
    body_->DestroyChildren();
    return AddNode(body_, "Page", {}, body_->size);
}

void HistoryDetail::ShowStep(int index) {
    // An index past either end is ignored, so a swipe on the first or last step needs no check of
    // its own.
    if (index < 0 || index >= std::ssize(round_.steps)) return;
    step_ = index;
    Node& page = NewPage();
    // The round's own function draws everything and reports nothing back, so PictureMissing is not
    // raised on this path.
    if (round_.detail) return round_.detail(page);
    if (round_.stepsTogether && round_.steps.size() >= 2) {
        if (!DrawTogether(page)) PictureMissing.Raise(row_);
        return;
    }
    if (round_.stepsInARow && round_.steps.size() >= 2) {
        if (!DrawInARow(page)) PictureMissing.Raise(row_);
        return;
    }
    if (!DrawPage(page, index, true)) PictureMissing.Raise(row_);
}

// Shows the first two steps on one page: boards side by side with their titles, tables one above
// the other. Further steps are not drawn, and ShowStep makes sure that there are at least two.
bool HistoryDetail::DrawTogether(Node& page) {
    const DetailLayout& layout = Screen::IsPortrait() ? kPortrait : kLandscape;
    constexpr float kGap = 16;
    constexpr float kTitleHeight = 44;
    // A stand-alone round that carries only the note and the marks, as DrawMarks takes a round.
    // The marks meant for the detail follow the round's general ones, without changing round_.
    HistoryRound marks{.note = round_.note, .marks = round_.marks, .markPictures = round_.markPictures};
    marks.marks.insert(marks.marks.end(), round_.detailMarks.begin(), round_.detailMarks.end());
    marks.markPictures.insert(marks.markPictures.end(), round_.detailMarkPictures.begin(),
                              round_.detailMarkPictures.end());
    DrawMarks(AddNode(page, "Above", {layout.board.x, layout.marksY}), marks, {130, 36}, Axis::Horizontal);
    // Each board is a square that fits half the width and leaves room for the title: the smaller
    // of 297 and 396 in landscape, of 337 and 396 in portrait.
    const float side = std::min((layout.boardSize.x - kGap) / 2, layout.boardSize.y - kTitleHeight);
    const float tableHeight = (layout.tableSize.y - kGap) / 2;
    bool whole = true;
    for (int index = 0; index < 2; ++index) {
        const HistoryStep& step = round_.steps[index];
        // The first board goes left and its table on top, which is why the table's offset uses the
        // sign the other way round. In landscape the boards are at x -494.5 and -181.5, the tables
        // at y 137 and -169.
        const float sign = index == 0 ? -1.0f : 1.0f;
        const Vec2 at{layout.board.x + sign * (side + kGap) / 2, layout.board.y - kTitleHeight / 2};
        look::AddLabel(page, fmt::format("HistoryStepTitle{}", index), step.title,
                       {at.x, at.y + side / 2 + kTitleHeight / 2}, {side, kTitleHeight}, look::kTitle.Sized(26));
        // A step may state for itself whether it is free; otherwise the round's state holds. The
        // other ways of drawing boards follow the same rule.
        whole &= DrawStep(AddNode(page, fmt::format("HistoryBoard{}", index), at, {side, side}), step,
                          step.free.value_or(round_.free));
        const Vec2 table{layout.table.x, layout.table.y - sign * (tableHeight + kGap) / 2};
        Node& half = AddNode(page, fmt::format("HistoryTable{}", index), table, {layout.tableSize.x, tableHeight});
        whole &= AddTable(half, step, {}, half.size);
    }
    return whole;
}

// Gives every step a column, left to right, with its board in the upper 45 percent of the page and
// its table below. Columns narrow as steps are added.
bool HistoryDetail::DrawInARow(Node& page) {
    constexpr float kGap = 16;
    constexpr float kTitleHeight = 40;
    constexpr float kArrow = 36;
    constexpr float kHeadings = 40;  // over each table
    constexpr float kBoardShare = 0.45f;
    const int count = static_cast<int>(round_.steps.size());
    const Vec2 size = page.size;
    // There is a gap before, between and after the columns, so 3 steps on a page 1300 wide get
    // (1300 - 64) / 3 = 412 each.
    const float column = (size.x - kGap * static_cast<float>(count + 1)) / static_cast<float>(count);
    const float band = size.y * kBoardShare;
    // The arrow's width and a gap are kept out of the board's width, as the arrow stands beside
    // it.
    const float side = std::min(column - kArrow - kGap, band - kTitleHeight);
    const float top = size.y / 2;
    const float tableHeight = size.y - band - kHeadings - kGap;
    const auto pictured = [](const HistoryStep& step) { return step.picture || !step.board.heights.empty(); };
    // Arrows are for following one board to the next, so they need at least two steps with
    // something to show. Once wanted, each column gets one to the left of its board's place.
    const bool arrows = std::ranges::count_if(round_.steps, pictured) >= 2;
    bool whole = true;
    for (int index = 0; index < count; ++index) {
        const HistoryStep& step = round_.steps[index];
        const float x = -size.x / 2 + kGap + column / 2 + static_cast<float>(index) * (column + kGap);
        const Vec2 at{x, top - kTitleHeight - side / 2};
        if (pictured(step)) {
            look::AddLabel(page, fmt::format("HistoryStepTitle{}", index), step.title, {x, top - kTitleHeight / 2},
                           {column, kTitleHeight}, look::kTitle.Sized(24));
            whole &= DrawStep(AddNode(page, fmt::format("HistoryBoard{}", index), at, {side, side}), step,
                              step.free.value_or(round_.free));
        }
        if (arrows) {
            AddImage(page, fmt::format("HistoryBoardArrow{}", index), "Icon_Right",
                     {x - side / 2 - (kArrow + kGap) / 2, at.y}, {kArrow, kArrow})
                .preserveAspect = true;
        }
        // Aligned below the band and the headings even for a step without a board, so that all
        // tables start at the same height.
        Node& table = AddNode(page, fmt::format("HistoryTable{}", index), {x, top - band - kHeadings - tableHeight / 2},
                              {column, tableHeight});
        whole &= AddTable(table, step, {}, table.size);
    }
    return whole;
}

// Draws one step into the given page. With `swipe` the board answers to drags and the page gets
// its own arrows; pagers that scroll pass false and bring their own. The last two flags leave out
// the board or the table, but a step with nothing pictured shows its table in either case.
bool HistoryDetail::DrawPage(Node& page, int index, bool swipe, bool withBoard, bool withTable) {
    const DetailLayout& layout = Screen::IsPortrait() ? kPortrait : kLandscape;
    const HistoryStep& step = round_.steps[index];
    const bool pictured = step.picture || !step.board.heights.empty();
    // Without a board the title, badge and marks move to the middle, over a table that is centred
    // too.
    const float x = pictured ? layout.board.x : 0;
    const Text& title = look::AddLabel(page, "HistoryStepTitle", step.title, {x, layout.titleY}, {600, 44},
                                       look::kTitle.Sized(30 * step.titleScale));
    bool whole = true;
    if (!step.boardNote.empty() && pictured) {
        constexpr float kNoteSize = 44;
        const Vec2 note{layout.board.x + layout.boardSize.x / 2 - 60, layout.titleY};
        AddText(page, "HistoryBoardNote", step.boardNote, note, {120, 44},
                look::kTitle.Sized(kNoteSize * step.boardNoteScale));
    }
    if (!step.badge.empty()) {
        // After the title's words, or in their place.
        const bool sized = step.badgeSize.x > 0 && step.badgeSize.y > 0;
        const Vec2 box = sized ? step.badgeSize : Vec2{64, 38};
        // Either clears the title's real width or keeps a fixed 36 from its middle. A title 200
        // wide with a badge of 64 puts the badge's middle at 100 + 8 + 32 = 140 to the right.
        const float words = step.badgeClearsTitle ? title.PreferredWidth() / 2 + 8 : 36;
        const float badgeX = step.title.Str().empty() ? x : x + words + box.x / 2;
        const int before = page.ChildCount();
        whole = AddRecordPicture(page, step.badge, {badgeX, layout.titleY}, box);
        if (sized && page.ChildCount() > before) page.Child(page.ChildCount() - 1).Get<Image>().preserveAspect = false;
    }
    HistoryRound marks{.marks = round_.marks, .markPictures = round_.markPictures};
    marks.marks.insert(marks.marks.end(), round_.detailMarks.begin(), round_.detailMarks.end());
    marks.markPictures.insert(marks.markPictures.end(), round_.detailMarkPictures.begin(),
                              round_.detailMarkPictures.end());
    // With panels the note is left out of the marks unless panelsWriteTheNote asks for it.
    if (!panels_ || panelsWriteTheNote) marks.note = round_.note;
    DrawMarks(AddNode(page, "Above", {x, layout.marksY}), marks, Vec2(130, 36) * round_.detailMarksScale,
              Axis::Horizontal);

    if (pictured && !withBoard) {
        whole &= AddTable(page, step, layout.table, layout.tableSize);
    } else if (pictured) {
        Node* board = nullptr;
        if (swipe) {
            PointerArea& area = AddPointerArea(page, "HistoryBoard", layout.board, layout.boardSize);
            area.onDragEnd.Subscribe(*this, [this](const PointerEvent& drag) {
                const float moved = drag.position.x - drag.pressPosition.x;
                // A drag to the left goes on a step, one to the right goes back. ShowStep replaces
                // the page that holds this very area, so nothing may follow it in the handler.
                if (std::abs(moved) >= kSwipe) ShowStep(moved < 0 ? step_ + 1 : step_ - 1);
            });
            board = &area.GetNode();
        } else {
            board = &AddNode(page, "HistoryBoard", layout.board, layout.boardSize);
        }
        whole &= DrawStep(*board, step, step.free.value_or(round_.free));
        if (withTable) whole &= AddTable(page, step, layout.table, layout.tableSize);
        if (swipe) AddPager(page, {x, layout.pagerY});
    } else {
        whole &= AddTable(page, step, {0, -36}, {std::min(page.size.x, 900.0f), page.size.y - 186});
        if (swipe) AddPager(page, {0, 24 - page.size.y / 2});
    }
    return whole;
}

// The panels hold the rounds before, at and after the pager's, as far as the record has them; the first opens in the
// middle, with the second beside it.
void HistoryDetail::OpenPanels() {
    // Only three panels exist for any number of steps. The pager moves them and TurnPanels refills
    // them, so a long round costs no more nodes than a short one.
    Node& page = NewPage();
    const Vec2 size = page.size;
    RoundPager& pager = AddScrollView<RoundPager>(page, "HistoryPager", {}, size, Axis::Horizontal);
    pager.content->size = {3 * size.x, size.y};
    for (int panel = 0; panel < std::ssize(panelNodes_); ++panel) {
        // Panels 0, 1 and 2 stand one page left, in the middle and one page right.
        panelNodes_[panel] =
            AddNode(pager.content, fmt::format("HistoryPanel{}", panel), {(panel - 1) * size.x, 0}, size);
    }
    const DetailLayout& layout = Screen::IsPortrait() ? kPortrait : kLandscape;
    const bool pictured = round_.steps[0].picture || !round_.steps[0].board.heights.empty();
    // The arrows lie on the still page, not in the scrolled content, at the place step 0 calls
    // for. They do not move if a later step has no board.
    const Vec2 at = pictured ? Vec2(layout.board.x, layout.pagerY) : Vec2(0, 24 - size.y / 2);
    Button& previous = look::AddIconButton(page, "HistoryPreviousStep", "Icon_Left", at - Vec2(104, 0), 54);
    Button& next = look::AddIconButton(page, "HistoryNextStep", "Icon_Right", at + Vec2(104, 0), 54);
    previous.onClick.Subscribe(*this, [&pager] { pager.Step(-1); });
    next.onClick.Subscribe(*this, [&pager] { pager.Step(1); });
    previous_ = previous.GetNode();
    next_ = next.GetNode();

    // Set before Start, so that no turn can come without a handler. The pager counts its pages
    // from 1 here, unlike the step indices.
    pager.turned = [this](int onPage, int) { TurnPanels(onPage); };
    pager.Start(static_cast<int>(round_.steps.size()));
    DrawPanel(1, 0);
    // The first step has nothing before it, and panel 0 stays empty until the pager turns.
    previous_->SetActive(false);
    next_->SetActive(round_.steps.size() >= 2);
    if (round_.steps.size() >= 2) DrawPanel(2, 1);
}

// Every step has its page, the first in view; the arrows stand where the one-page pager would.
void HistoryDetail::OpenSnapping() {
    Node& page = NewPage();
    const Vec2 size = page.size;
    const int count = static_cast<int>(round_.steps.size());
    SnapPager& pager = AddScrollView<SnapPager>(page, "HistoryPager", {}, size, Axis::Horizontal);
    pager.content->size = {static_cast<float>(count) * size.x, size.y};
    bool whole = true;
    for (int index = 0; index < count; ++index) {
        // The strip is centred on the content's middle: three pages 1000 wide stand at -1000, 0
        // and 1000, two at -500 and 500.
        const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * size.x;
        whole &= DrawPage(AddNode(pager.content, fmt::format("HistoryPage{}", index), {x, 0}, size), index, false);
    }
    const DetailLayout& layout = Screen::IsPortrait() ? kPortrait : kLandscape;
    const bool pictured = round_.steps[0].picture || !round_.steps[0].board.heights.empty();
    const Vec2 at = pictured ? Vec2(layout.board.x, layout.pagerY) : Vec2(0, 24 - size.y / 2);
    Button& previous = look::AddIconButton(page, "HistoryPreviousStep", "Icon_Left", at - Vec2(104, 0), 54);
    Button& next = look::AddIconButton(page, "HistoryNextStep", "Icon_Right", at + Vec2(104, 0), 54);
    previous.onClick.Subscribe(*this, [&pager] { pager.Previous(); });
    next.onClick.Subscribe(*this, [&pager] { pager.Next(); });
    pager.previousArrow = previous.GetNode();
    pager.nextArrow = next.GetNode();
    // All of these are handed over before the pager is started, so it begins with the right
    // behaviour.
    pager.jumps = snapsAtOnce;
    pager.locksArrows = !snapArrowsHide;
    pager.rampPerSecond = snapRampPerSecond;
    pager.arrowsFollowView = snapArrowsFollowView;
    pager.glides = snapGlides;
    pager.letGoStays = snapLetGoStays;
    // Where the pager does not glide, the arrows begin locked but keep their full colour.
    if (!snapGlides) {
        for (Button* arrow : {&previous, &next}) {
            arrow->interactable = false;
            arrow->dimsWhenLocked = false;
        }
    }
    pager.arrowsShowByView = snapArrowsShowByView;
    // The pages' own titles are hidden and one title on the still page takes their place, so it
    // does not scroll with them. Its text is changed at each turn.
    if (snapTitleStays) {
        for (Node* drawn : pager.content->Children()) {
            if (Node* title = drawn->FindChild("HistoryStepTitle")) title->SetActive(false);
        }
        const HistoryStep& first = round_.steps[0];
        Ref<Text> title =
            look::AddLabel(page, "HistoryStepTitle", first.title, {pictured ? layout.board.x : 0, layout.titleY},
                           {600, 44}, look::kTitle.Sized(30 * first.titleScale));
        pager.turned.Subscribe(*this, [this, title](int step) {
            // The step counts from 0 here. The title is held by a Ref and checked first, because a
            // redrawn page takes the label with it.
            if (title) SetPhrase(*title, round_.steps.at(step).title);
        });
    }
    // The buttons need both of their labels and at least two pages to go between.
    if (round_.pageButtons.size() >= 2 && count >= 2) AddPageButtons(page, pager, at);
    if (snapStartDelay > 0) {
        pager.StartAfter(count, snapStartDelay);
    } else {
        pager.Start(count);
    }
    step_ = 0;
    if (!whole) PictureMissing.Raise(row_);
}

// Outside the arrows, the first page's button on the left, the last page's on the right.
void HistoryDetail::AddPageButtons(Node& page, SnapPager& pager, Vec2 at) {
    // From the middle between the arrows: 104 to an arrow's middle, 27 for half of it, 16 of gap
    // and 80 for half of this button, 227 in all.
    constexpr float kOut = 104 + 27 + 16 + 80;
    constexpr Vec2 kSize{160, 50};
    Button& first = look::AddPill(page, "HistoryFirstPageButton", round_.pageButtons[0], at - Vec2(kOut, 0), kSize,
                                  look::Tone::Dark);
    Button& last = look::AddPill(page, "HistoryLastPageButton", round_.pageButtons[1], at + Vec2(kOut, 0), kSize,
                                 look::Tone::Dark);
    // Drawn again, the detail goes: its page and this button with it, once the tap is over.
    first.onClick.Subscribe(*this, [this] { After(0, [this] { OpenSnapping(); }); });
    // Draws only the last page again, where it stands. The pager may be held by reference because
    // it lives on the same page as the button.
    last.onClick.Subscribe(*this, [this, &pager] { RedrawLastPage(pager); });
}

// Replaces the last step's page inside the strip and leaves the other pages as they are. The new
// node takes the old name, so the next tap finds it again.
void HistoryDetail::RedrawLastPage(SnapPager& pager) {
    const int index = static_cast<int>(round_.steps.size()) - 1;
    const std::string name = fmt::format("HistoryPage{}", index);
    Node* old = pager.content->FindChild(name);
    if (old == nullptr) return;
    // Place and size are copied before the old node is destroyed.
    const Vec3 at = old->position;
    const Vec2 size = old->size;
    old->SetActive(false);
    old->Destroy();
    Node& page = AddNode(pager.content, name, {at.x, at.y}, size);
    const bool whole = DrawPage(page, index, false);
    // DrawPage writes a title again, which must be hidden once more where the still title stands
    // for all pages.
    if (snapTitleStays) {
        if (Node* title = page.FindChild("HistoryStepTitle")) title->SetActive(false);
    }
    if (!whole) PictureMissing.Raise(row_);
}

// Only the boards scroll; the table stays still and shows the first step's lines for all of them.
void HistoryDetail::OpenSnappingBoards() {
    Node& page = NewPage();
    const DetailLayout& layout = Screen::IsPortrait() ? kPortrait : kLandscape;
    const int count = static_cast<int>(round_.steps.size());
    bool whole = true;
    if (snapBoardsTitled) {
        // The view reaches from the board's foot to the top of its title, and each step's page is drawn as a whole
        // page would be, without its table, so that in view it stands where that page's title, marks and board do.
        constexpr float kTitleHalf = 22;
        const float top = layout.titleY + kTitleHalf;
        // In landscape the top is 312 and the foot -228, so the view is 540 high with its middle
        // at 42.
        const float foot = layout.board.y - layout.boardSize.y / 2;
        const Vec2 at{layout.board.x, (top + foot) / 2};
        const Vec2 size{layout.boardSize.x, top - foot};
        whole &= AddTable(page, round_.steps[0], layout.table, layout.tableSize);
        SnapPager& pager = AddScrollView<SnapPager>(page, "HistoryPager", at, size, Axis::Horizontal);
        pager.content->size = {static_cast<float>(count) * size.x, size.y};
        for (int index = 0; index < count; ++index) {
            const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * size.x;
            // Taking away the view's own place cancels its offset. With the view at (-338, 42) a
            // page in view sits at (338, -42) inside it, which is the middle of the whole page
            // again.
            Node& drawn = AddNode(pager.content, fmt::format("HistoryPage{}", index), Vec2(x, 0) - at, page.size);
            whole &= DrawPage(drawn, index, false, true, false);
        }
        return StartSnappingBoards(page, pager, whole);
    }
    // Title, marks and table of the first step are drawn on the still page, without its board,
    // which comes in the strip below.
    whole &= DrawPage(page, 0, false, false);
    SnapPager& pager = AddScrollView<SnapPager>(page, "HistoryPager", layout.board, layout.boardSize, Axis::Horizontal);
    pager.content->size = {static_cast<float>(count) * layout.boardSize.x, layout.boardSize.y};
    for (int index = 0; index < count; ++index) {
        const HistoryStep& step = round_.steps[index];
        const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * layout.boardSize.x;
        Node& board = AddNode(pager.content, fmt::format("HistoryPage{}", index), {x, 0}, layout.boardSize);
        whole &= DrawStep(board, step, step.free.value_or(round_.free));
    }
    StartSnappingBoards(page, pager, whole);
}

// The common end of both kinds of board strip: adds the arrows, passes the settings on and starts
// the pager. `whole` carries the result of the drawing done so far, so a missing picture is raised
// once for the whole strip.
void HistoryDetail::StartSnappingBoards(Node& page, SnapPager& pager, bool whole) {
    const DetailLayout& layout = Screen::IsPortrait() ? kPortrait : kLandscape;
    const int count = static_cast<int>(round_.steps.size());
    const Vec2 at{layout.board.x, layout.pagerY};
    Button& previous = look::AddIconButton(page, "HistoryPreviousStep", "Icon_Left", at - Vec2(104, 0), 54);
    Button& next = look::AddIconButton(page, "HistoryNextStep", "Icon_Right", at + Vec2(104, 0), 54);
    previous.onClick.Subscribe(*this, [&pager] { pager.Previous(); });
    next.onClick.Subscribe(*this, [&pager] { pager.Next(); });
    pager.previousArrow = previous.GetNode();
    pager.nextArrow = next.GetNode();
    pager.jumps = snapsAtOnce;
    pager.locksArrows = !snapArrowsHide;
    pager.rampPerSecond = snapRampPerSecond;
    pager.letGoStays = snapLetGoStays;
    pager.Start(count);
    // A single step has nowhere to turn, so both arrows can be taken away altogether.
    if (count < 2 && snapLoneStepArrowless) {
        previous.GetNode().SetActive(false);
        next.GetNode().SetActive(false);
    }
    step_ = 0;
    if (!whole) PictureMissing.Raise(row_);
}

void HistoryDetail::TurnPanels(int onPage) {
    const int count = static_cast<int>(round_.steps.size());
    // With a single step the arrows keep the state OpenPanels gave them, which is hidden.
    if (count >= 2) {
        previous_->SetActive(onPage > 1);
        next_->SetActive(onPage < count);
    }
    step_ = onPage - 1;
    for (int panel = 0; panel < std::ssize(panelNodes_); ++panel) {
        // Panel 1 holds the page in view and its neighbours the ones beside it: on page 3 of 5 the
        // panels show 2, 3 and 4. On page 5 the third would be 6, which does not exist, so that
        // panel is left as it was.
        const int round = onPage - 1 + panel;
        if (round >= 1 && round <= count) DrawPanel(panel, round - 1);
    }
}

// Refills one panel with the step of the given index, counted from 0. The panel's node itself is
// kept, since the pager's content and panelNodes_ go on using it.
void HistoryDetail::DrawPanel(int panel, int index) {
    Node& node = *panelNodes_[panel];
    for (Node* old : node.Children()) old->SetActive(false);
    node.DestroyChildren();
    if (!DrawPage(node, index, false)) PictureMissing.Raise(row_);
}

// Builds headings, lines, total and filler for one step, with `at` measured from the middle of
// `page`. The row's bet is the only thing taken from outside the step for the total.
bool HistoryDetail::AddTable(Node& page, const HistoryStep& step, Vec2 at, Vec2 size) const {
    ScrollView& list = look::AddList(page, "HistoryLines", at, size);
    list.sharesDragsWithOuter = panels_ && panelTablesShareDrags;
    const float width = list.GetNode().size.x;
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        const Phrase heading = headings_[column].IsEmpty() ? Tr(kDefaultHeadings[column]) : headings_[column];
        // The headings are children of the page, 18 above the list's upper edge, so they stay put
        // while the lines scroll.
        look::AddLabel(page, "Heading", heading, at + Vec2(kColumns[column].x * width, size.y / 2 + 18),
                       {kColumns[column].y * width, 28}, look::kLabel);
    }

    bool whole = true;
    // The tallest reel, used for a path whose line gives no number of rows. Without a board it is
    // 0, and the path's own highest row decides.
    const int rows = step.board.heights.empty() ? 0 : std::ranges::max(step.board.heights);
    const float height = step.lineHeight > 0 ? step.lineHeight : kLineHeight;
    for (std::size_t index = 0; index < step.lines.size(); ++index) {
        whole &= AddLine(list, fmt::format("HistoryLine{}", index), step.lines[index], rows, height);
    }
    const std::optional<HistoryTotal> total = TotalOf(step, row_);
    if (total) {
        // Judged as the list would write it, if asked: a bet so small that its text reads as 0 is
        // then treated as 0 in the next line.
        const double shown = totalBetAsListed ? AsListed(total->bet) : total->bet;
        // A bet of zero or below is left as a dash unless the total allows it by the flag for its
        // kind.
        const bool written = shown > 0 || total->zeroBetShown || (shown < 0 && total->negativeBetShown);
        const std::optional<double> bet = written ? std::optional(shown) : std::nullopt;
        AddLine(list, "HistoryTotal",
                {.label = step.totalLabel.IsEmpty() ? Tr("history.total") : step.totalLabel,
                 .odds = total->odds,
                 .bet = bet,
                 .plainBet = plainTotalBet_ || total->plainBet,
                 .win = total->win,
                 .winScale = total->winScale,
                 .winWidth = total->winWidth,
                 .lit = true},
                rows, height);
    } else if (step.lines.empty() && saysNoWin) {
        // Said only when there is neither a line nor a total; a step with lines but no win shows
        // just its lines.
        look::AddLabel(page, "NoWin", Tr("history.noWin"), at, {size.x, 60}, look::kNote.Sized(24));
    }
    const float spacing = list.content->Get<LinearLayout>().spacing;
    const auto rowCount = static_cast<float>(step.lines.size() + (total ? 1 : 0));
    // With lines of 72, a spacing of 8, three lines and a total this is 4 * 80 = 320. A table
    // length of 500 then gets an empty node of 180 at its end.
    const float rowsLength = rowCount * (height + spacing);  // with the gap before the room
    if (step.tableLength > rowsLength) AddNode(list.content, "Room", {}, {width, step.tableLength - rowsLength});
    return whole;
}

// Adds the count and the arrows for the way that replaces its page at each turn. They are built
// for the present step_, so they are right only until ShowStep draws the next page with new ones.
void HistoryDetail::AddPager(Node& page, Vec2 at) {
    const int count = static_cast<int>(round_.steps.size());
    if (count < 2) return;
    if (!round_.stepsUnnumbered) {
        AddText(page, "HistoryStepText", fmt::format("{}/{}", step_ + 1, count), at, {130, 44}, look::kValue.Sized(28));
    }
    const auto arrow = [&](const char* name, const char* icon, Vec2 where, int to) {
        const bool leads = to >= 0 && to < count;
        // At either end the arrow is left out, or kept but locked where the round asks for that. A
        // locked arrow gets no handler.
        if (!leads && !round_.arrowsLockAtTheEnds) return;
        Button& button = look::AddIconButton(page, name, icon, where, 54);
        button.interactable = leads;
        if (leads) button.onClick.Subscribe(*this, [this, to] { ShowStep(to); });
    };
    arrow("HistoryPreviousStep", "Icon_Left", at - Vec2(104, 0), step_ - 1);
    arrow("HistoryNextStep", "Icon_Right", at + Vec2(104, 0), step_ + 1);
}

}  // namespace gh

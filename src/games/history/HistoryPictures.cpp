/*
 * Draws the pictures of the history: boards of symbols, covers, marks and the sheet that holds a
 * record. DrawStep lets a step's own painter draw or falls back to DrawHistoryBoard, which
 * measures the board in cells, picks the cell size that fits the area, then draws the cells and
 * the covers over them. A missing symbol, overlay or cover picture doesn't stop the drawing: the
 * rest is still drawn and false is passed up. BoardSquare and PictureRow return painters that hold
 * their own data and can be run later.
 */
#include "games/history/HistoryPictures.h"

#include <numeric>
#include <stdexcept>

#include "core/ui/Look.h"
#include "engine/draw/Screen.h"

namespace gh {
namespace {

constexpr Color kBoardColor = Rgb(0x0C0620, 0.9f);
constexpr Color kFreeBoardColor = Rgb(0x7A1630, 0.9f);
constexpr Color kMarkColor = Rgb(0xB4204A);
constexpr float kBoardMargin = 0.06f;  // of a cell
constexpr float kDimmed = 0.35f;

// The rows `first` to `last` (from 0 at the top) of a picture `rows` cells tall.
bool AddRecordSlice(Node& parent, const std::string& sprite, int first, int last, int rows, Vec2 size) {
    Sprite slice = TryFindSprite(sprite);
    if (!slice) return false;
    // For rows 1 to 3 of a picture 3 rows tall with v from 0 to 0.9, a share is 0.3 and the slice
    // runs from 0.3 to 0.9. uvMax is counted from the moved uvMin, so uvMin has to change first.
    const float share = (slice.uvMax.y - slice.uvMin.y) / static_cast<float>(rows);
    slice.uvMin.y += share * static_cast<float>(first);
    slice.uvMax.y = slice.uvMin.y + share * static_cast<float>(last - first);
    // The sprite's own size shrinks along with the slice, as preserveAspect would otherwise fit it
    // with the proportions of the whole picture.
    slice.size.y *= static_cast<float>(last - first) / static_cast<float>(rows);
    AddImage(parent, sprite, slice, {}, size).preserveAspect = true;
    return true;
}

// `rows` is the reel's height; a clipped cell draws the part of its picture within rows 0 to `rows`. Each row is
// `tall` times as high as a cell is wide.
bool DrawCell(Node& board, const HistoryCell& cell, Vec2 topLeft, float side, int row, int rows, float tall) {
    // The row where the picture begins, above the reel if negative. A clipped cell in row 1 with
    // lift 2 and span 3 begins at -1: in a reel of 3 rows it covers rows 0 and 1, and is cut from
    // rows 1 to 3 of its picture.
    const int top = row - cell.lift;
    const int first = cell.clipped ? std::max(top, 0) : top;
    const int last = cell.clipped ? std::min(top + cell.span, rows) : top + cell.span;
    const Vec2 size{side, side * tall * static_cast<float>(last - first)};
    // `topLeft` is the corner of the uncut picture, so the node moves down by the rows cut off
    // above, then by half its size to its middle.
    Node& node = AddNode(board, "Cell",
                         topLeft + Vec2(0, side * tall * static_cast<float>(top - first)) + Vec2(size.x, -size.y) / 2);
    node.alpha = cell.dim ? kDimmed : 1;
    // A clipped cell without a sprite is a blank one, not a missing picture, just as
    // AddRecordPicture treats it.
    const bool symbolFound = cell.clipped ? cell.sprite.empty() || AddRecordSlice(node, cell.sprite, first - top,
                                                                                  last - top, cell.span, size)
                                          : AddRecordPicture(node, cell.sprite, {}, size);
    // A blank cell counts as found but adds no child, so there may be nothing to scale or tint.
    if (symbolFound && node.ChildCount() > 0) {
        node.Child(0).scale = {cell.scale.x, cell.scale.y, 1};
        if (cell.tint) node.Child(0).color = *cell.tint;
    }
    // An empty overlay adds no child either. Without this count, the symbol would be taken for the
    // overlay and get its scale.
    const int before = node.ChildCount();
    const bool overlayFound = AddRecordPicture(node, cell.overlay, cell.overlayShift * side, size);
    if (overlayFound && node.ChildCount() > before) {
        node.Child(node.ChildCount() - 1).scale = {cell.overlayScale.x, cell.overlayScale.y, 1};
    }
    // Place, size and font are shares of the cell's width, so the text keeps its proportions on a
    // small thumbnail; textWidth then stretches it sideways alone.
    if (!cell.text.empty()) {
        const TextStyle style = look::kGoldValue.Sized(side * 0.32f * cell.textScale);
        AddText(node, "Value", cell.text, {side * cell.textAcross, side * cell.textHeight}, {side, side * 0.44f},
                cell.textColor ? style.Colored(*cell.textColor) : style)
            .GetNode()
            .scale.x = cell.textWidth;
    }
    return symbolFound && overlayFound;
}

bool DrawCover(Node& board, const HistoryCover& cover, int rows, Vec2 topLeft, float side) {
    // Measured in square cells, without the stretching of reels that fill the window.
    const Vec2 size{side * cover.reels, side * rows};
    Node& node = AddNode(board, "Cover", topLeft + Vec2(size.x, -size.y) / 2);
    bool found = true;
    if (!cover.frame.empty()) {
        const Sprite picture = TryFindSprite(cover.frame);
        if (picture) {
            // The frame is stretched over the covered reels, while the figure and the mark keep
            // their proportions.
            Image& frame = AddImage(node, cover.frame, picture, {}, size);
            if (cover.frameColor) frame.GetNode().color = *cover.frameColor;
        }
        found = static_cast<bool>(picture);
    }
    // `&=` still runs the call after a missing frame, so the figure and the mark are drawn all the
    // same.
    found &= AddRecordPicture(node, cover.figure, {}, size * 0.9f);
    // Sits in the middle of the lowest cell: with 3 rows of 100, at -100 from the cover's centre.
    found &= AddRecordPicture(node, cover.mark, {0, (side - size.y) / 2}, {side, side});
    if (!cover.text.empty()) {
        AddText(node, "Value", cover.text, {}, {size.x, side * 0.44f}, look::kGoldValue.Sized(side * 0.32f));
    }
    return found;
}

}  // namespace

HistoryBoard HistoryBoard::Of(const std::vector<int>& ids, int reels, int rows, std::string_view prefix) {
    // 5 reels of 3 rows become the heights {3, 3, 3, 3, 3}.
    return Of(ids, std::vector<int>(reels, rows), prefix);
}

// The ids run down one reel after the other: with heights {3, 4}, ids 0 to 2 are the first reel
// and 3 to 6 the second. Too few ids throw, and those left over are ignored. A negative id makes a
// blank cell.
HistoryBoard HistoryBoard::Of(const std::vector<int>& ids, std::vector<int> heights, std::string_view prefix) {
    const int count = std::accumulate(heights.begin(), heights.end(), 0);
    if (std::ssize(ids) < count) throw std::invalid_argument(fmt::format("{} of {} cells", ids.size(), count));
    HistoryBoard board{.heights = std::move(heights)};
    for (int cell = 0; cell < count; ++cell) {
        board.cells.push_back({.sprite = ids[cell] < 0 ? "" : fmt::format("{}{}", prefix, ids[cell])});
    }
    return board;
}

bool AddRecordPicture(Node& parent, const std::string& sprite, Vec2 at, Vec2 size) {
    // No name means no picture is wanted, which is a success; false is kept for a name that isn't
    // found.
    if (sprite.empty()) return true;
    const Sprite picture = TryFindSprite(sprite);
    if (picture) AddImage(parent, sprite, picture, at, size).preserveAspect = true;
    return static_cast<bool>(picture);
}

bool DrawHistoryBoard(Node& area, const HistoryBoard& board, bool free) {
    // Also protects the search for the tallest reel below, which needs at least one.
    if (board.heights.empty()) return true;
    // The window's height is a count of cells here, either given or that of the tallest reel.
    // Reels that don't fill it are centred: one of 3 beside one of 5 begins 1 cell down.
    const bool fixedWindow = board.reelsFill && board.windowRows > 0;
    const Vec2 cells{board.heights.size(), fixedWindow ? board.windowRows : std::ranges::max(board.heights)};
    // Rows of pictures that stand out of the window above and below it, to fit them in too.
    float above = 0;
    float below = 0;
    std::size_t next = 0;
    // A reel's top, from the window's, and the height of its cells.
    const auto reelTop = [&](int height) { return board.reelsFill ? 0 : (cells.y - height) / 2; };
    // A reel of 4 cells that fills a window of 6 gets cells 1.5 times as high as they are wide.
    const auto tallness = [&](int height) { return board.reelsFill && height > 0 ? cells.y / height : 1; };
    for (const int height : board.heights) {
        const float tall = tallness(height);
        for (int row = 0; row < height && next < board.cells.size(); ++row) {
            // Counted on before the skip, since a clipped cell takes up its place in `cells` too.
            // It can't stand out of its reel, so it needs no extra room.
            const HistoryCell& cell = board.cells[next++];
            if (cell.clipped) continue;
            above = std::max(above, cell.lift - row * tall - reelTop(height));
            // A picture of span 2 in the last row of a window of 3 reaches 1 cell below it.
            below = std::max(below, reelTop(height) + (row + cell.span) * tall - cell.lift - cells.y);
        }
    }
    const Vec2 framed = cells + Vec2(2, 2) * kBoardMargin;
    // The largest cell that fits both ways. In an area of 512 by 400, 5 reels of 3 rows get
    // min(512 / 5.12, 400 / 3.12) = 100; with one cell standing out above, the height decides and
    // it is about 97.
    const float side = std::min(area.size.x / framed.x, area.size.y / (framed.y + above + below));
    // Shifted so that the plate together with what stands out of it is centred in the area. The
    // plate is the one child added to `area`, and BoardSquare reads its size from there.
    Node& node = AddBox(area, "Board", free ? board.freePlate.value_or(kFreeBoardColor) : kBoardColor,
                        {0, (below - above) / 2 * side}, framed * side, side * 0.15f)
                     .GetNode();

    bool whole = true;
    // The second pass has to go through the cells in the same order as the first.
    next = 0;
    for (int reel = 0; reel < std::ssize(board.heights); ++reel) {
        const int height = board.heights[reel];
        const float tall = tallness(height);
        const float top = cells.y / 2 - reelTop(height);
        for (int row = 0; row < height && next < board.cells.size(); ++row) {
            const HistoryCell& cell = board.cells[next++];
            // In cells from the plate's centre, y upwards, then scaled; the lift raises the corner
            // above the cell's own row.
            const Vec2 topLeft = Vec2(reel - cells.x / 2, top - row * tall + cell.lift) * side;
            whole &= DrawCell(node, cell, topLeft, side, row, height, tall);
        }
    }
    for (const HistoryCover& cover : board.covers) {
        // A cover that reaches past the reels is left out without counting as a missing picture.
        // The check comes before the iterators below, which would otherwise leave `heights`.
        if (cover.reel < 0 || cover.reels < 1 || cover.reel + cover.reels > std::ssize(board.heights)) continue;
        const auto covered = board.heights.begin() + cover.reel;
        // As high as the tallest reel it covers, and centred on the plate.
        const int rows = *std::max_element(covered, covered + cover.reels);
        whole &= DrawCover(node, cover, rows, Vec2(cover.reel - cells.x / 2, rows / 2.0f) * side, side);
    }
    return whole;
}

bool DrawStep(Node& area, const HistoryStep& step, bool free) {
    if (!step.picture) return DrawHistoryBoard(area, step.board, free);
    // A painter returns nothing, so its step counts as whole whatever it drew.
    step.picture(area);
    return true;
}

// Made for up to four boards, left to right and then down; a fifth would land on the third. Those
// numbered from `open` on are darkened and captioned.
HistoryPainter BoardSquare(std::vector<HistoryBoard> boards, int open, Phrase closed, bool free) {
    return [boards = std::move(boards), open, closed = std::move(closed), free](Node& area) {
        const Vec2 half = area.size * 0.5f;
        for (int number = 0; number < std::ssize(boards); ++number) {
            const Vec2 at{(number % 2 == 0 ? -0.5f : 0.5f) * half.x, (number < 2 ? 0.5f : -0.5f) * half.y};
            Node& place = AddNode(area, fmt::format("Board{}", number), at, half * 0.96f);
            DrawHistoryBoard(place, boards[number], free);
            // A board without reels leaves its place empty, and then there is no plate to cover.
            if (number < open || place.ChildCount() == 0) continue;
            // Takes the plate's size, so the shade covers the board and not the whole quarter.
            const Vec2 board = place.Child(place.ChildCount() - 1).size;
            AddBox(place, "Closed", kBlack.WithAlpha(0.55f), {}, board, 12);
            if (!closed.IsEmpty()) {
                look::AddLabel(place, "Caption", closed, {}, {board.x, board.y * 0.3f},
                               look::kGoldValue.Sized(board.y * 0.16f));
            }
        }
    };
}

HistoryPainter PictureRow(std::vector<std::string> sprites, Phrase words) {
    return [sprites = std::move(sprites), words = std::move(words)](Node& area) {
        // The words count as one more place. 3 pictures and words in an area of 400 by 100 get
        // places 100 wide, with middles at -150, -50, 50 and 150.
        const float places = static_cast<float>(sprites.size()) + (words.IsEmpty() ? 0 : 1);
        // max() avoids dividing by zero when there is nothing to show, and the cap keeps a few
        // pictures from spreading too far apart.
        const float width = std::min(area.size.x / std::max(places, 1.0f), area.size.y * 1.5f);
        float x = (1 - places) * width / 2;
        for (const std::string& sprite : sprites) {
            // A missing picture is logged and leaves a gap, so the others stay where they belong.
            if (!AddRecordPicture(area, sprite, {x, 0}, {width, area.size.y})) LogWarning("No picture {}", sprite);
            x += width;
        }
        if (words.IsEmpty()) return;
        look::AddLabel(area, "Words", words, {x, 0}, {width, area.size.y}, look::kGoldValue.Sized(width * 0.32f));
    };
}

void DrawMarks(Node& parent, const HistoryRound& round, Vec2 markSize, Axis axis) {
    constexpr float kGap = 3;
    // The gap is 9 in a row and 3 in a column. The row under a list thumbnail counts on it: marks
    // 71 wide plus 9 make its pitch of 80.
    LinearLayout& line =
        axis == Axis::Horizontal ? AddRow(parent, "Marks", {}, 3 * kGap) : AddColumn(parent, "Marks", {}, kGap);
    const TextStyle style = look::kValue.Sized(markSize.y * 0.68f);
    if (!round.listIcon.empty()) {
        // The note narrows to make room for the picture after it.
        LinearLayout& noted = AddRow(line, "Noted", {}, 0);
        noted.GetNode().size = markSize;
        // With marks of 76 by 24, the note gets 52 and the icon 24. The icon is drawn even when
        // the note is empty.
        AddText(noted, "Note", round.note, {}, markSize - Vec2(markSize.y, 0), style.Colored(look::kGold));
        AddImage(noted, "NoteIcon", round.listIcon, {}, {markSize.y, markSize.y});
        // The inner row is laid out before the line that contains it.
        noted.Apply();
    } else if (!round.note.empty()) {
        AddText(line, "Note", round.note, {}, markSize, style.Colored(look::kGold));
    }
    for (const Phrase& mark : round.marks) {
        Image& plate = AddBox(line, "Mark", kMarkColor, {}, markSize, markSize.y / 2);
        look::AddLabel(plate, "Words", mark, {}, markSize - Vec2(10, 0), style);
    }
    // A picture stands a little taller than a mark's plate, as wide as it is tall.
    constexpr float kPictureHeight = 1.4f;
    for (const std::string& picture : round.markPictures) {
        AddImage(line, "MarkPicture", picture, {}, Vec2(markSize.y, markSize.y) * kPictureHeight).preserveAspect = true;
    }
    // Comes after all the children are added, so that the layout takes them all in.
    line.Apply();
}

// The subtitle comes back empty for the caller to fill, together with the panel and the close
// button.
HistorySheet AddHistorySheet(Node& parent, std::string_view name, const Phrase& title, std::string_view closeName) {
    const Vec2 size = Screen::Size() - Vec2(24, 24);
    const Vec2 corner = size / 2 - Vec2(46, 46);
    const float titleWidth = 240;
    // What the title and the close button leave over. On a screen 1280 wide the panel is 1256 and
    // this is 886: the title ends at -358, the subtitle runs from -350 to 536 and the button
    // begins at 552.
    const float subtitleWidth = size.x - titleWidth - 130;
    Node& panel = look::AddPanel(parent, name, {}, size).GetNode();
    look::AddLabel(panel, "Title", title, {30 + (titleWidth - size.x) / 2, corner.y}, {titleWidth, 56},
                   look::kTitle.Aligned(Align::Left));
    Text& subtitle = AddText(panel, "Subtitle", "", {corner.x - 46 - subtitleWidth / 2, corner.y}, {subtitleWidth, 56},
                             look::kBody.Aligned(Align::Right));
    // Whatever the caller writes there is shown literally.
    subtitle.style.tags = false;
    return {panel, subtitle, look::AddCloseButton(panel, closeName, corner, 60)};
}

}  // namespace gh

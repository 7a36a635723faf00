/*
 * Builds the help pages for pays, lines, ways and features. Each page is a title and a callback
 * that draws on the node it is given, so the layout follows that node's size at the time of
 * drawing. The callbacks own their data and can run after the function that made them has
 * returned. Tiles shares a page out among equal cards, and the helpers place a card's parts from
 * its centre, with y growing upwards.
 */
#include "slot/kit/HelpPages.h"

#include "base/Numbers.h"
#include "core/ui/Look.h"
#include "slot/kit/WinShow.h"

namespace gh {
namespace {

constexpr float kNoteHeight = 48;
constexpr Vec2 kCardGap{10, 10};

// Equal tiles that fill a page above its note, in as many columns as keep them nearest to `aspect`.
class Tiles {
public:
    Tiles(Node& page, int count, float aspect, const Phrase& note) : count_(count) {
        room_ = page.size - Vec2(0, kNoteHeight);
        // The height of the largest tile of this aspect that fits a cell. Ten tiles of aspect 2 in
        // a room of 1000 by 500 score 100 in two columns and 125 in three; four also score 125,
        // and a tie keeps the fewer columns.
        const auto scaleWith = [&](int columns) { return std::min(PitchOf(columns).x / aspect, PitchOf(columns).y); };
        for (int columns = 2; columns <= count; ++columns) {
            if (scaleWith(columns) > scaleWith(columns_)) {
                columns_ = columns;
            }
        }
        look::AddLabel(page, "HelpNote", note, {0, -room_.y / 2}, {room_.x, kNoteHeight});
    }

    Vec2 Size() const { return PitchOf(columns_) - kCardGap; }
    Vec2 At(int index) const {
        const int row = index / columns_;
        // A short last row is centred: of 7 tiles in 3 columns, the seventh stands alone at x 0.
        const int inRow = std::min(columns_, count_ - row * columns_);
        const Vec2 pitch = PitchOf(columns_);
        return {(index % columns_ - (inRow - 1) / 2.f) * pitch.x, (room_.y + kNoteHeight) / 2 - (row + 0.5f) * pitch.y};
    }

private:
    Vec2 PitchOf(int columns) const {
        // Rounds up, so 7 tiles in 3 columns take 3 rows; the floor of 1 avoids dividing by 0 when
        // there are no tiles.
        const int rows = std::max((count_ + columns - 1) / columns, 1);
        return {room_.x / columns, room_.y / rows};
    }

    int count_;
    int columns_ = 1;
    Vec2 room_;
};

void AddSymbol(NodeArg parent, int symbol, Vec2 at, float side) {
    AddImage(parent, "Symbol", SymbolSprite(symbol), at, {side, side}).preserveAspect = true;
}

void AddPayCard(Node& page, Vec2 at, Vec2 size, int symbol, const std::map<int, double>& pays) {
    Image& card = look::AddCard(page, fmt::format("Pays{}", symbol), at, size);
    const float side = std::min(size.y - 20, size.x * 0.46f);
    AddSymbol(card, symbol, {(side - size.x) / 2 + 10, 0}, side);

    // The count and the pay side by side, so that a long pay shrinks rather than run over its count.
    constexpr float kCountWidth = 34;
    // The 44 is 10 left of the picture, 18 between it and the row, and 16 at the right edge.
    const Vec2 row{size.x - side - 44, std::min(34.f, (size.y - 14) / pays.size())};
    const Vec2 count{kCountWidth, row.y};
    const Vec2 payBox{row.x - kCountWidth, row.y};
    // Starts at the lowest row and climbs. The map runs from the smallest count up, so the largest
    // ends on top: three rows of 34 stand at -34, 0 and 34.
    Vec2 place{size.x / 2 - 16 - row.x / 2, row.y * (1.f - pays.size()) / 2};
    for (const auto& [times, pay] : pays) {
        AddText(card, "Count", fmt::format("{}×", times), place - Vec2((row.x - count.x) / 2, 0), count,
                look::kLabel.Sized(21).Aligned(Align::Left));
        AddText(card, "Pay", FormatNumber(pay, "#,##0.##"), place + Vec2((row.x - payBox.x) / 2, 0), payBox,
                look::kValue.Sized(25).Aligned(Align::Right));
        place.y += row.y;
    }
}

void AddDiagram(NodeArg parent, const Grid& grid, const Cells& lit, Color color, Vec2 at, Vec2 room) {
    const float pitch = std::min(room.x / grid.Reels(), room.y / grid.MaxRows());
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        const int reel = grid.ReelOf(cell);
        // Each reel is centred on its own number of rows, with row 0 on top, so reels of unequal
        // height line up by their middles.
        const Vec2 place{reel - (grid.Reels() - 1) / 2.f, (grid.Rows(reel) - 1) / 2.f - grid.RowOf(cell)};
        const bool on = std::ranges::count(lit, cell) > 0;
        AddBox(parent, "Cell", on ? color : kBlack.WithAlpha(0.4f), at + place * pitch, Vec2(pitch, pitch) * 0.86f,
               pitch / 7);
    }
}

void AddFeatureCard(Node& page, const FeatureNote& note, Vec2 at, Vec2 size) {
    constexpr float kMargin = 18;
    Image& card = look::AddCard(page, "Feature", at, size);
    const int count = static_cast<int>(note.symbols.size());
    // A card more than three times as wide as high has its pictures in one row, any other in two
    // columns at most.
    const int columns = size.x > size.y * 3 ? count : std::min(count, 2);
    // With no symbols `columns` is 0, so the division is skipped here and guarded by the maximum
    // below.
    const int rows = count == 0 ? 1 : (count + columns - 1) / columns;
    const float side = std::min({150.f, (size.y - kMargin) / rows, size.x * 0.38f / std::max(columns, 1)});
    const float pictures = count == 0 ? 0 : size.x * 0.38f;
    for (int i = 0; i < count; ++i) {
        const Vec2 place{i % columns - (columns - 1) / 2.f, (rows - 1) / 2.f - i / columns};
        AddSymbol(card, note.symbols[i], Vec2((pictures - size.x) / 2 + kMargin, 0) + place * side, side);
    }
    // Three margins: left of the pictures, between them and the text, and at the right. A card
    // 1000 wide gives the pictures 380 and the text 566.
    const float width = size.x - pictures - 3 * kMargin;
    const float x = size.x / 2 - kMargin - width / 2;
    const float height = std::min(size.y - kMargin, size.x > size.y * 3 ? 170.f : 280.f);
    look::AddLabel(card, "FeatureName", note.name, {x, height / 2 - 22}, {width, 40},
                   look::kTitle.Sized(30).Aligned(Align::Left));
    look::AddLabel(card, "FeatureText", note.text, {x, -22}, {width, height - 48},
                   look::kBody.Sized(24).Aligned(Align::Left, VAlign::Top));
}

}  // namespace

HelpPage PayTablePage(std::function<PayTable()> pays, Phrase note) {
    return {Tr("slot.help.pays"), [pays = std::move(pays), note = std::move(note)](Node& page) {
                // Asked for at each drawing, so the page shows the pays as they stand then.
                const PayTable table = pays();
                const std::vector<int> symbols = table.Symbols();
                const Tiles tiles(page, std::ssize(symbols), 1.9f, note);
                for (int i = 0; i < std::ssize(symbols); ++i) {
                    AddPayCard(page, tiles.At(i), tiles.Size(), symbols[i], table.PaysOf(symbols[i]));
                }
            }};
}

HelpPage PayTablePage(PayTable pays, Phrase note) {
    return PayTablePage([pays = std::move(pays)] { return pays; }, std::move(note));
}

HelpPage LinesPage(Grid grid, LineTable lines, Phrase note) {
    return {Tr("slot.help.lines"), [grid, lines = std::move(lines), note = std::move(note)](Node& page) {
                // The 1.5 cells on top of the reels widen the card for the line's number: 5 reels
                // by 3 rows give about 2.17.
                const Tiles tiles(page, std::ssize(lines), (grid.Reels() + 1.5f) / grid.MaxRows(), note);
                const Vec2 size = tiles.Size();
                const float number = size.x * 0.2f;
                for (int line = 1; line <= std::ssize(lines); ++line) {
                    Image& card = look::AddCard(page, fmt::format("Line{}", line), tiles.At(line - 1), size);
                    AddText(card, "Number", std::to_string(line), {(number - size.x) / 2 + 6, 0}, {number, size.y},
                            look::kGoldValue.Sized(26));
                    // Moved right by half the number's width, to centre the diagram in what the
                    // number leaves free.
                    AddDiagram(card, grid, lines[line - 1], LineColor(line), {number / 2, 0},
                               size - Vec2(number + 20, 16));
                }
            }};
}

HelpPage WaysPage(Grid grid) {
    return {Tr("slot.help.ways"), [grid](Node& page) {
                // Reels 0, 1 and 2 in a row, with two cells on reel 1 when it has more than one
                // row.
                const Cells paying{grid.Cell(0, 0), grid.Cell(1, 0), grid.Cell(1, grid.Rows(1) - 1), grid.Cell(2, 1)};
                // Skips from reel 1 to the last reel. This takes at least four reels, as with
                // three the last would be next to reel 1 and nothing would be broken.
                const Cells broken{grid.Cell(0, 1), grid.Cell(1, 0), grid.Cell(grid.Reels() - 1, 1)};
                const Tiles tiles(page, 2, 1.2f, Tr("slot.help.ways_note"));
                for (const bool pays : {true, false}) {
                    Image& card = look::AddCard(page, "Example", tiles.At(pays ? 0 : 1), tiles.Size());
                    AddDiagram(card, grid, pays ? paying : broken, pays ? look::kGood : look::kBad, {0, 30},
                               tiles.Size() - Vec2(80, 140));
                    look::AddLabel(card, "Verdict", Tr(pays ? "slot.help.ways_pays" : "slot.help.ways_broken"),
                                   {0, 50 - tiles.Size().y / 2}, {tiles.Size().x - 40, 64});
                }
            }};
}

HelpPage FeaturesPage(std::vector<FeatureNote> notes, Phrase title) {
    return {std::move(title), [notes = std::move(notes)](Node& page) {
                const float pitch = page.size.y / notes.size();
                for (int i = 0; i < std::ssize(notes); ++i) {
                    // The first note is on top: three notes on a page 600 high stand at 200, 0 and
                    // -200, each 190 high.
                    AddFeatureCard(page, notes[i], {0, page.size.y / 2 - (i + 0.5f) * pitch},
                                   {page.size.x, pitch - kCardGap.y});
                }
            }};
}

}  // namespace gh

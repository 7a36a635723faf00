/*
 * Builds a panel of award rows and keeps references to each row's strip, light and value text, so
 * that later calls can find a row by its key. Light and Clear switch the lights and Dim sets a
 * flag for the whole board, while Tint works out from both whether a row is grey. AwardsPage
 * reuses the same board for help pages, laying several side by side.
 */
#include "games/slots/classic/AwardBoard.h"

#include "base/Numbers.h"
#include "slot/kit/CellView.h"

namespace gh::classic {
namespace {

constexpr float kMargin = 12;
constexpr float kTitleHeight = 32;
constexpr float kTallestRow = 86;
constexpr float kValueShare = 0.36f;
constexpr Color kDimmedRow = Gray(0.5f);

}  // namespace

std::string PayText(double pay) {
    return FormatNumber(pay, "#,##0.##");
}

AwardBoard& AwardBoard::AddTo(NodeArg parent, std::string_view name, Vec2 at, Vec2 size, const AwardTable& table) {
    AwardBoard& board = AddImage(parent, name, "BoardPanel", at, size).GetNode().Add<AwardBoard>();
    const float width = size.x - 2 * kMargin;
    const float top = size.y / 2 - kMargin - kTitleHeight;
    look::AddLabel(board, "BoardTitle", table.title, {0, top + kTitleHeight / 2}, {width, kTitleHeight},
                   look::kTitle.Sized(23));

    // Rows share the height under the title but never exceed kTallestRow: 368 left for four rows
    // would be 92 each, so they get 86. Coordinates run from the panel's centre, with y falling
    // row by row.
    const float pitch = std::min((size.y - 2 * kMargin - kTitleHeight) / table.rows.size(), kTallestRow);
    float y = top - pitch / 2;
    for (const AwardRow& row : table.rows) {
        board.AddRow(row, {0, y}, {width, pitch - 2});
        y -= pitch;
    }
    return board;
}

void AwardBoard::AddRow(const AwardRow& row, Vec2 at, Vec2 size) {
    constexpr float kInset = 8;
    constexpr float kCorner = 7;
    Image& strip = AddBox(*this, fmt::format("Award{}", row.key), kBlack.WithAlpha(0.3f), at, size, kCorner);
    Node& light = Hidden(AddBox(strip, "Light", look::kGold.WithAlpha(0.7f), {}, size, kCorner).GetNode());
    light.Add<Animator>(Clip("Flash", 0.6).Looping().Blink(1, 0.3f));

    // Without a caption the amounts take all the width the symbols leave, so that long ones need not shrink.
    const int symbols = std::max<int>(row.symbols.size(), 1);
    const float shared = size.x * kValueShare;
    // Symbols are squares no taller than the row. At 292 x 40 with three symbols they take 120,
    // which leaves 292 - 24 - 120 = 148 for the value instead of the usual 105.
    const float leftOver = size.x - 3 * kInset - std::min(size.y, (size.x - 2 * kInset - shared) / symbols) * symbols;
    const float valueWidth = row.caption.IsEmpty() && !row.symbols.empty() ? std::max(shared, leftOver) : shared;
    const float right = size.x / 2 - kInset - valueWidth;
    float left = kInset - size.x / 2;
    const float side = std::min(size.y, (right - left) / symbols);
    for (int symbol : row.symbols) {
        AddImage(strip, "Symbol", SymbolSprite(symbol), {left + side / 2, 0}, {side, side}).preserveAspect = true;
        left += side;
    }
    const float letters = std::min(size.y * 0.72f, 26.f);
    if (!row.caption.IsEmpty()) {
        look::AddLabel(strip, "Caption", row.caption, {(left + right + kInset) / 2, 0}, {right - left - kInset, size.y},
                       look::kValue.Sized(letters * 0.85f).Aligned(Align::Left));
    }
    Text& value = AddText(strip, "Value", row.value, {right + valueWidth / 2, 0}, {valueWidth, size.y},
                          look::kGoldValue.Sized(letters).Aligned(Align::Right));
    rows_.push_back({row.key, strip.GetNode(), light, value});
}

void AwardBoard::Light(int key) {
    // Should two rows share a key, only the first lights. The light goes on before Tint, which
    // reads its state.
    if (const auto row = std::ranges::find(rows_, key, &Row::key); row != rows_.end()) {
        row->light->SetActive(true);
        Tint(*row);
    }
}

void AwardBoard::Clear() {
    // Dimming outlasts this: on a dimmed board a row that was lit turns grey here.
    for (Row& row : rows_) {
        row.light->SetActive(false);
        Tint(row);
    }
}

void AwardBoard::Dim(bool on) {
    dimmed_ = on;
    for (Row& row : rows_) {
        Tint(row);
    }
}

void AwardBoard::Tint(Row& row) {
    const bool grey = dimmed_ && !row.light->ActiveSelf();
    // The remembered state spares the row's children from being recoloured when nothing changes.
    if (grey == row.greyed) {
        return;
    }
    row.greyed = grey;
    for (int index = 0; index < row.strip->ChildCount(); ++index) {
        // The light is itself a child of the strip and is passed over, so it keeps its own gold.
        if (Node& part = row.strip->Child(index); &part != &*row.light) {
            part.color = grey ? kDimmedRow : kWhite;
        }
    }
}

Text& AwardBoard::Value(int key) const {
    // The key must have a row: for an unknown one the index equals the size, and at() throws.
    return *rows_.at(std::ranges::find(rows_, key, &Row::key) - rows_.begin()).value;
}

HelpPage AwardsPage(Phrase title, std::function<std::vector<AwardTable>()> tables, Phrase note) {
    return {std::move(title), [tables = std::move(tables), note = std::move(note)](Node& page) {
                constexpr float kNoteHeight = 64;
                constexpr float kWidest = 460;
                const std::vector<AwardTable> shown = tables();
                const float pitch = std::min(page.size.x / shown.size(), kWidest);
                // Centres the group: two tables at a pitch of 460 stand at -230 and 230. The float
                // 1.f matters, since an integer 1 minus an unsigned size would wrap round. Half
                // the note's height lifts the boards clear of the note at the bottom.
                Vec2 at{pitch * (1.f - shown.size()) / 2, kNoteHeight / 2};
                for (const AwardTable& table : shown) {
                    AwardBoard::AddTo(page, "Awards", at, {pitch - kMargin, page.size.y - kNoteHeight}, table);
                    at.x += pitch;
                }
                look::AddLabel(page, "HelpNote", note, {0, (kNoteHeight - page.size.y) / 2},
                               {page.size.x, kNoteHeight});
            }};
}

}  // namespace gh::classic

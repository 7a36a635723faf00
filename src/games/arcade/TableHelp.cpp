/*
 * Lays out the odds page as a centred grid filled column by column, with the odds the room's pay
 * table holds at the moment the page is built.
 */
#include "games/arcade/TableHelp.h"

#include "core/Stores.h"
#include "core/ui/Look.h"

namespace gh {

void AddOddsCards(Node& page, int fields, const std::function<std::string(int field)>& picture, const Phrase& note,
                  Vec2 card, float pitch) {
    constexpr int kRows = 3;
    constexpr float kTop = 186, kRowPitch = 146;
    const float columns = static_cast<float>((fields + kRows - 1) / kRows);
    for (int field = 1; field <= fields; ++field) {
        // With 15 fields there are 5 columns, so field 5 falls in column 1, row 1: x = (1 - 2) *
        // 230 = -230 at the default pitch, y = 186 - 146 = 40.
        const Vec2 at{((field - 1) / kRows - (columns - 1) / 2) * pitch, kTop - (field - 1) % kRows * kRowPitch};
        Image& cell = look::AddCard(page, "Field", at, card);
        AddImage(cell, "Lamp", picture(field), {-card.x * 0.22f, 0}, {108, 108});
        // Pay table keys start at 0, fields at 1.
        const auto odds = Room().MagnificationForm.find(field - 1);
        const std::string text = odds == Room().MagnificationForm.end() ? "-" : fmt::format("×{}", odds->second);
        AddText(cell, "Odds", text, {card.x * 0.25f, 0}, {card.x * 0.44f, 60}, look::kGoldValue.Sized(44));
    }
    look::AddLabel(page, "Note", note, {0, -224}, {1100, 70});
}

}  // namespace gh

/*
 * Builds the strip once, then keeps its amounts in step with the bet. AddTo lays out captions,
 * icons and empty texts, and records each text with its symbol and count in the component's table.
 * OnFrame walks that table, multiplies each pay by the bet it is quoted in and writes the result
 * through KMark. A change of bet therefore needs no notice to the strip.
 */
#include "games/slots/LotusLadRisen2/Paytable.h"

#include <cmath>

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "games/slots/LotusLadRisen2/Rules.h"

namespace gh::lotus_lad_risen2 {
namespace {

constexpr Vec2 kSize{720, 130};
constexpr float kIcon = 32;
constexpr float kCaptions = 56;  // the column that names the rows
constexpr float kIconY = 44;
constexpr float kFirstRowY = 16;
// Four rows at this pitch centre on 16, -6, -28 and -50, so the last ends at -61, just inside the
// strip's lower edge at -65.
constexpr float kRowPitch = 22;
// The rows: the board all of one symbol, then five, four and three on a line.
constexpr std::array kCounts{kAllOfAKind, 5, 4, 3};

// Up to fifteen significant digits, as a plain number prints.
std::string Plain(double number) {
    return fmt::format("{:.15g}", number);
}

}  // namespace

std::string KMark(double amount) {
    if (amount >= 1000) {
        // Three decimals of a thousand are whole units, so the amount is rounded to a unit first:
        // 1234.5678 becomes 1235, then "1.235K". The threshold is tested before rounding, so 999.5
        // stays "999.5".
        return Plain(std::nearbyint(amount / 1000 * 1000) / 1000) + "K";
    }
    return Plain(amount);
}

LotusLadRisen2_Paytable& LotusLadRisen2_Paytable::AddTo(Node& parent, Vec2 at) {
    Image& strip = AddImage(parent, "Paytable", "BannerPanel", at, kSize);
    auto& table = strip.GetNode().Add<LotusLadRisen2_Paytable>();
    // The columns, like the loop below, rely on the symbols from WaterBottle to Wild being
    // numbered without gaps.
    const int count = Wild - WaterBottle + 1;
    const float left = -kSize.x / 2 + 16;
    const float pitch = (kSize.x - 32 - kCaptions) / count;
    for (std::size_t row = 0; row < kCounts.size(); ++row) {
        const int onLine = kCounts[row];
        Text& caption = AddText(strip, fmt::format("PaytableRow{}", row), fmt::format("×{}", onLine),
                                {left + kCaptions / 2, kFirstRowY - row * kRowPitch}, {kCaptions, kRowPitch},
                                look::kLabel.Sized(15));
        if (onLine == kAllOfAKind) {
            SetPhrase(caption, Tr("llr.paytable.all"));
        }
    }
    for (int symbol = WaterBottle; symbol <= Wild; ++symbol) {
        const float x = left + kCaptions + (symbol - WaterBottle + 0.5f) * pitch;
        AddImage(strip, "Icon", fmt::format("Symbol{}", symbol), {x, kIconY}, {kIcon, kIcon}).preserveAspect = true;
        for (std::size_t row = 0; row < kCounts.size(); ++row) {
            const int onLine = kCounts[row];
            // A count that pays nothing gets neither text nor entry, which leaves its place blank,
            // as for four wilds on a line.
            if (kPays.Pay(symbol, onLine) <= 0) {
                continue;
            }
            const bool all = onLine == kAllOfAKind;
            const std::string name =
                all ? fmt::format("PaytableAll{}", symbol) : fmt::format("Paytable{}x{}", symbol, onLine);
            Text& amount = AddText(strip, name, "", {x, kFirstRowY - row * kRowPitch}, {pitch, kRowPitch},
                                   all ? look::kGoldValue.Sized(17) : look::kValue.Sized(15));
            table.table_.push_back({symbol, onLine, amount});
        }
    }
    return table;
}

void LotusLadRisen2_Paytable::OnFrame() {
    const double totalBet = MainUser().TotalBet;
    // At least one line, so that a line count of zero can't divide the bet by zero.
    const int lines = std::max(MainUser().LineCount, 1);
    for (const Entry& entry : table_) {
        // At a total bet of 1.5 on 15 lines, a pay of 1000 on a line reads 1000 x 0.1, "100",
        // while a whole board's 2500 reads 2500 x 1.5, "3.75K".
        const double bet = entry.count == kAllOfAKind ? totalBet : totalBet / lines;
        entry.text->SetText(KMark(kPays.Pay(entry.symbol, entry.count) * bet));
    }
}

}  // namespace gh::lotus_lad_risen2

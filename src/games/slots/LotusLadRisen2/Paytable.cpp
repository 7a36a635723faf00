#include "games/slots/LotusLadRisen2/Paytable.h"

#include <cmath>

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "games/slots/LotusLadRisen2/Rules.h"

namespace gh::lotus_lad_risen2 {
namespace {

constexpr Vec2 kSize{700, 70};
constexpr float kIcon = 36;

// Up to fifteen significant digits, as a plain number prints.
std::string Plain(double number) {
    return fmt::format("{:.15g}", number);
}

}  // namespace

std::string KMark(double amount) {
    if (amount >= 1000) {
        return Plain(std::nearbyint(amount / 1000 * 1000) / 1000) + "K";
    }
    return Plain(amount);
}

LotusLadRisen2_Paytable& LotusLadRisen2_Paytable::AddTo(Node& parent, Vec2 at) {
    Image& strip = AddImage(parent, "Paytable", "BannerPanel", at, kSize);
    auto& table = strip.GetNode().Add<LotusLadRisen2_Paytable>();
    const int count = Wild - WaterBottle + 1;
    const float pitch = (kSize.x - 40) / count;
    for (int symbol = WaterBottle; symbol <= Wild; ++symbol) {
        const float x = (symbol - WaterBottle - (count - 1) / 2.0f) * pitch;
        AddImage(strip, "Icon", fmt::format("Symbol{}", symbol), {x, 12}, {kIcon, kIcon}).preserveAspect = true;
        Text& amount =
            AddText(strip, fmt::format("PaytableAll{}", symbol), "", {x, -20}, {pitch, 24}, look::kGoldValue.Sized(18));
        table.table_.emplace_back(symbol, amount);
    }
    return table;
}

void LotusLadRisen2_Paytable::OnFrame() {
    const double bet = MainUser().TotalBet;
    for (const auto& [symbol, text] : table_) {
        text->SetText(KMark(kPays.Pay(symbol, kAllOfAKind) * bet));
    }
}

}  // namespace gh::lotus_lad_risen2

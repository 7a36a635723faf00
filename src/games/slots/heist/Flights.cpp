/*
 * Builds the moving parts of a steal: coins that fly between cells as nodes of the current scene,
 * and values that count on a cell. Coins share one node name, by which GatherCoins finds those
 * that stayed. Each call returns its tween at once, so the caller does the waiting.
 */
#include "games/slots/heist/Flights.h"

#include <limits>

#include "core/Stores.h"
#include "engine/Build.h"
#include "engine/Scenes.h"
#include "slot/kit/SlotLayers.h"
#include "slot/kit/ValueLabels.h"

namespace gh::heist {
namespace {

constexpr const char* kCoin = "HeistCoin";

// A colour threshold that makes every positive value gold, or none.
double GoldAbove(bool gold) {
    return gold ? 0 : std::numeric_limits<double>::infinity();
}

void ShowCount(CellView& view, double value, bool gold, double shortenFrom, bool plain) {
    ShowCellValue(view, value, GoldAbove(gold), shortenFrom);
    // Zero and below keep what ShowCellValue wrote; the plain text replaces positive values alone.
    if (plain && value > 0) {
        view.label->SetText(CountText(value, shortenFrom, true));
    }
}

}  // namespace

Tween FlyCoin(const HeistFlights& flights, int place, Node& from, Node& to) {
    // A zero leaveFrom means the giving node's own world position, not an offset to convert.
    const Vec2 start = flights.leaveFrom == Vec2{} ? from.WorldPosition().XY() : from.ToWorld(flights.leaveFrom);
    Node& coin = AddNode(Scenes::Current(), kCoin, start);
    SetSorting(coin, SortingLayer::Default, kFeatureOrder + 1);
    AddImage(coin, "Picture", flights.look(place), {}, {flights.size, flights.size}).preserveAspect = true;
    if (!flights.coinsStay) {
        coin.DestroyAfter(flights.flight);
    }
    const Vec2 landing = to.ToWorld(to.RectSize() * flights.landAt);
    return Tweens::MoveWorld(coin, Vec3(landing.x, landing.y, to.WorldPosition().z), flights.flight)
        .SetEase(Ease::InExpo);
}

void GatherCoins() {
    for (Node* child : Scenes::Current().Children()) {
        if (child->name == kCoin) {
            child->Destroy();
        }
    }
}

std::string CountText(double value, double shortenFrom, bool plain) {
    return plain ? UserInterfaceInfo().CreditConvertRatioForText_Symbol(value, false, false, shortenFrom)
                 : CellValueText(value, shortenFrom);
}

Tween CountValue(CellView& view, double from, double to, float seconds, bool gold, double shortenFrom,
                 double countedShortenFrom, bool plain, std::function<void()> then) {
    // The cell may be destroyed while the count runs, so both callbacks test the reference first.
    const Ref<CellView> cell(view);
    return Tweens::Value(view, from, to, seconds,
                         [cell, gold, shortenFrom, plain](double value) {
                             if (cell) ShowCount(*cell, value, gold, shortenFrom, plain);
                         })
        .SetEase(Ease::Linear)
        .OnComplete([cell, to, gold, countedShortenFrom, plain, then = std::move(then)] {
            // The end value is written once more with its own threshold: with 5000 here, 1500 is
            // shortened while it counts and written in full at the end. `then` runs even if the
            // cell is gone.
            if (cell) ShowCount(*cell, to, gold, countedShortenFrom, plain);
            if (then) then();
        });
}

}  // namespace gh::heist

#include "games/slots/heist/Flights.h"

#include <limits>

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

}  // namespace

Tween FlyCoin(const HeistFlights& flights, int place, Node& from, Node& to) {
    Node& coin = AddNode(Scenes::Current(), kCoin, from.WorldPosition().XY());
    SetSorting(coin, SortingLayer::Default, kFeatureOrder + 1);
    AddImage(coin, "Picture", flights.look(place), {}, {flights.size, flights.size}).preserveAspect = true;
    if (!flights.coinsStay) {
        coin.DestroyAfter(flights.flight);
    }
    return Tweens::MoveWorld(coin, to.WorldPosition(), flights.flight).SetEase(Ease::InExpo);
}

void GatherCoins() {
    for (Node* child : Scenes::Current().Children()) {
        if (child->name == kCoin) {
            child->Destroy();
        }
    }
}

Tween CountValue(CellView& view, double from, double to, float seconds, bool gold, double shortenFrom,
                 double countedShortenFrom, std::function<void()> then) {
    const Ref<CellView> cell(view);
    return Tweens::Value(view, from, to, seconds,
                         [cell, gold, shortenFrom](double value) {
                             if (cell) ShowCellValue(*cell, value, GoldAbove(gold), shortenFrom);
                         })
        .SetEase(Ease::Linear)
        .OnComplete([cell, to, gold, countedShortenFrom, then = std::move(then)] {
            if (cell) ShowCellValue(*cell, to, GoldAbove(gold), countedShortenFrom);
            if (then) then();
        });
}

}  // namespace gh::heist

#include "games/slots/level_ways/JackpotDeck.h"

#include <algorithm>

namespace gh {
namespace {

// At levels 2 to 4, of the tiers up to the level - 1, the deck keeps its first so many entries.
constexpr int kKeptAtLevel[] = {0, 0, 3, 5, 7};

}  // namespace

std::vector<int> JackpotDeck(int tier, int level) {
    if (!IsLocalJackpot(tier)) {
        return {};
    }
    std::vector<int> deck;
    for (int prize = 0; prize < kJackpotPrizes; ++prize) {
        deck.insert(deck.end(), prize == tier - 1 ? 3 : 2, prize);
    }
    if (level >= 2 && level <= 4 && tier <= level - 1) {
        deck.resize(kKeptAtLevel[level]);
    }
    return deck;
}

int DrawPrize(std::vector<int>& deck, Chance& random) {
    const int last = std::max(static_cast<int>(deck.size()) - 2, 0);
    const int index = random.Range(0, last + 1);
    const int prize = deck.at(index);
    deck.erase(deck.begin() + index);
    return prize;
}

int TimesPicked(const std::vector<int>& picks, int prize) {
    return static_cast<int>(std::ranges::count(picks, prize));
}

}  // namespace gh

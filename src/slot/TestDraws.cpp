/*
 * Rolls percentage chances into a spin's extra-bet and buy flags, holding the draws back during
 * free games.
 */
#include "slot/TestDraws.h"

#include "core/Stores.h"

namespace gh {
namespace {

// With a total of 10, round 3 counts as inside free games; round 10 doesn't, nor does a total of
// 0.
bool InFreeGames() {
    return Round().FreeGameRoundTotal >= 1 && Round().FreeGameRoundTotal != Round().FreeGameRound;
}

float DrawPercent() {
    return Random::Between(0, 100);
}

void Draw(const TestChance& chance, bool& flag, std::string_view label) {
    if (!chance.on || InFreeGames()) return;
    flag = DrawPercent() < chance.percent;
    LogDebug("{}: {}", label, flag ? "Success" : "failed");
}

}  // namespace

void ExtraBetTest::RandomExtraBet() const {
    Draw(chance, UserInterfaceInfo().IsExtraBet, "ExtraBet");
}

void BuyIndepGameTest::RandomBuyIndepGame() const {
    Draw(chance, UserInterfaceInfo().IsBuyIndepGame, "Buy Indep");
}

void EBIFMixTest::RandomMixed() {
    if (!extraBet.on && !buy.on) {
        TestIndepActive = false;
        return;
    }
    if (InFreeGames()) return;

    const float draw = DrawPercent();
    // With both on, a second draw picks what to try. At mixWeight 50, a 30 tries the extra bet; a
    // first draw of 60 against its 50 percent then clears both flags.
    const bool triesExtraBet = extraBet.on && (!buy.on || DrawPercent() < mixWeight);
    UserInterfaceInfo().IsExtraBet = triesExtraBet && draw < extraBet.percent;
    TestIndepActive = !triesExtraBet && draw < buy.percent;
}

}  // namespace gh

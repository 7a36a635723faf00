// What the testers' panels do to a spin: switch the extra bet on, or buy the feature, by chance. None of these exists
// unless the test switchboard has created it, so a game asks first:
//
//     if (const auto mixed = EBIFMixTest::Instance()) mixed->RandomMixed();
#pragma once

#include "engine/Component.h"

namespace gh {

struct TestChance {
    bool on = false;
    float percent = 50;
};

class ExtraBetTest : public Component, public Singleton<ExtraBetTest> {
public:
    TestChance chance;

    // Sets or clears IsExtraBet, except during free games.
    void RandomExtraBet() const;
};

class BuyIndepGameTest : public Component, public Singleton<BuyIndepGameTest> {
public:
    TestChance chance;

    // Sets or clears IsBuyIndepGame, except during free games.
    void RandomBuyIndepGame() const;
};

class EBIFMixTest : public Component, public Singleton<EBIFMixTest> {
public:
    TestChance extraBet, buy;
    // With both on, the percentage of spins that try the extra bet; the rest try to buy.
    float mixWeight = 50;
    // The last draw has this spin buy the feature.
    bool TestIndepActive = false;

    // Sets or clears IsExtraBet and TestIndepActive, never both, except during free games.
    void RandomMixed();
};

}  // namespace gh

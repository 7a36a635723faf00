#include "core/Stores.h"
#include "devtools/drive/Sight.h"
#include "slot/RoundFlags.h"
#include "slot/kit/SlotGame.h"
#include "slot/panel/BetController.h"
#include "slot/panel/BetSettingController.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"

namespace gh::super_wild {
namespace {

class SuperWildRound : public ClientTest, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }
};

// Both games buy alike: a confirmed purchase keeps its dialog 0.2 s under the change-over, which goes after 0.5 s,
// leaves the spin button ready at once, and holds the bet unit until the bought round is over; a cancel closes the
// dialog at once.
TEST_P(SuperWildRound, APurchaseHoldsTheBetUnitUntilItsRoundIsOver) {
    const auto shown = [](const char* name) {
        const Node* node = Sight::Find(name);
        return node != nullptr && node->ActiveInHierarchy();
    };
    Stake();
    Tap("BuyButton");
    ASSERT_TRUE(shown("BuyConfirm"));
    EXPECT_FALSE(Flags().準備完成) << "the spin button is dead under the dialog";
    Tap("BuyCancel");
    EXPECT_FALSE(shown("BuyConfirm")) << "a cancel closes at once";
    EXPECT_TRUE(Flags().準備完成);
    EXPECT_EQ(Round().SCWild_X, 0);

    Tap("BuyButton");
    Tap("BuyConfirm");
    EXPECT_EQ(Round().SCWild_X, 1);
    EXPECT_TRUE(BetLocks::Now(false).higherBet);
    EXPECT_TRUE(BetLocks::Now(false).lowerBet);
    EXPECT_TRUE(shown("Transition"));
    PlayFor(0.1);
    EXPECT_TRUE(shown("BuyConfirm")) << "the dialog stays under the change-over";
    EXPECT_TRUE(Flags().準備完成) << "the spin button is ready as soon as the purchase is confirmed";
    PlayFor(0.2);
    EXPECT_FALSE(shown("BuyConfirm"));
    EXPECT_TRUE(shown("Transition"));
    PlayFor(0.3);
    EXPECT_FALSE(shown("Transition"));
    PlayOut();
    EXPECT_EQ(Round().SCWild_X, 0) << "the bet unit is free after the bought round";
    ExpectCreditSettled();
}

// The dialog opens over an open bet setting plane and leaves it open, through a cancel as well.
TEST_P(SuperWildRound, TheBuyDialogLeavesTheBetSettingPlaneOpen) {
    const auto shown = [](const char* name) {
        const Node* node = Sight::Find(name);
        return node != nullptr && node->ActiveInHierarchy();
    };
    Tap("BetButton");
    PlayFor(0.5);
    ASSERT_TRUE(shown("BetSettingPlane"));
    Tap("BuyButton");
    PlayFor(0.5);
    ASSERT_TRUE(shown("BuyConfirm"));
    EXPECT_TRUE(shown("BetSettingPlane"));
    Tap("BuyCancel");
    PlayFor(0.5);
    EXPECT_TRUE(shown("BetSettingPlane"));
}

// An auto play armed and not yet started waits under the dialog, through a cancel as well: the spin button keeps its
// start face.
TEST_P(SuperWildRound, AnArmedAutoPlayWaitsUnderTheBuyDialog) {
    const auto shown = [](const char* name) {
        const Node* node = Sight::Find(name);
        return node != nullptr && node->ActiveInHierarchy();
    };
    const BetController& bets = *Scenes::Find<SlotGame>()->mBetController;
    Tap("AutoButton");
    PlayFor(0.5);
    ASSERT_EQ(bets.AllMode, BetButtonMode::AutoStart);
    Tap("BuyButton");
    PlayFor(0.5);
    EXPECT_TRUE(shown("BuyConfirm"));
    EXPECT_EQ(bets.AllMode, BetButtonMode::AutoStart);
    Tap("BuyCancel");
    PlayFor(0.5);
    EXPECT_FALSE(shown("BuyConfirm"));
    EXPECT_EQ(bets.AllMode, BetButtonMode::AutoStart);
}

// The settlement names its two rows under the free game's total the game's win and the feature's win.
TEST_P(SuperWildRound, TheSettlementNamesTheGameAndTheFeatureWin) {
    Deal("free-games");
    Stake();
    std::vector<std::string> captions;
    PlayUntil("the settlement", [&] {
        for (const Node* caption : Sight::FindAll("BannerCaption")) captions.push_back(Sight::TextOf(*caption));
        return !captions.empty();
    });
    EXPECT_EQ(captions, (std::vector<std::string>{"Game win", "Feature win"}));
    PlayOut();
    ExpectCreditSettled();
}

INSTANTIATE_TEST_SUITE_P(Built, SuperWildRound,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::ShireOutlaw, GameKind::SilkWarrior})),
                         [](const auto& kind) { return EnumName(kind.param); });

}  // namespace
}  // namespace gh::super_wild

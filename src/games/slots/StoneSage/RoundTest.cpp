#include "core/audio/SysAudioHelper.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "games/slots/StoneSage/Manager.h"
#include "games/slots/StoneSage/Sounds.h"
#include "slot/kit/ValueLabels.h"
#include "tests/support/ClientTest.h"

namespace gh::stone_sage {
namespace {

class StoneSageRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("StoneSage");
    }

    std::vector<UserGameAccountData>& Records() { return Server().account().history[GameKind::StoneSage]; }
};

// The coin loop belongs to the respin's end: a big win is celebrated without it.
TEST_F(StoneSageRound, ABigWinIsCelebratedWithoutTheCoinLoop) {
    const StoneSage_QvGM& slot = *Scenes::Find<StoneSage_QvGM>();
    Deal("big-win");
    Stake();
    PlayUntil("the celebration", [&] { return slot.mBigWinArtController->IsOpen; });
    EXPECT_FALSE(GameAudio().IsSoundPlaying(StoneSage_Sound::SS_snd_coin_loop));
    PlayOut();
    ExpectCreditSettled();
}

// The respin's three boards come with the spin that starts it: they are played without a request or a stake, and the
// exit opens once the last has been shown.
TEST_F(StoneSageRound, ARespinIsPlayedBackFromOneResult) {
    const double before = Server().account().balance;
    const double bet = MainUser().TotalBet;
    Deal("respin-3");
    Stake();
    PlayUntil("the respin", [] { return Round().RightRollActor == 3; });
    const double after = Server().account().balance;
    PlayOut();
    ASSERT_EQ(Records().size(), 1u) << "one request";
    EXPECT_NEAR(Records().front().TotalBet, bet, 1e-9);
    EXPECT_NEAR(after, before - bet + Records().front().TotalWin, 1e-6) << "the whole respin is paid at once";
    EXPECT_EQ(Round().RightRollActor, 0);
    ExpectCreditSettled();
    Wait(1);
    EXPECT_NE(Sight::FindTappable("ExitButton"), nullptr);
}

// Taken up again half way through a respin, its boards wait for a spin press and are played once more without a
// request or a charge. The seat's store keeps no peach values: the peaches show none, and the win shown at the end is
// the respin's whole award as the server paid it.
TEST_F(StoneSageRound, ARespinLeftHalfWayIsPlayedAgainAtAPressWithBarePeaches) {
    Deal("respin-3");
    Stake();
    PlayUntil("the respin going on", [] { return Round().RightRollActor == 3 && UserInterfaceInfo().IsPlaying; });
    PlayFor(3);
    const double paid = Server().account().balance;
    const int dealt = RoundsDealt();
    const double award = Round().JpBonusPoint;
    KillClient();
    SignIn();
    TakeSeat("StoneSage");
    WaitUntil("the game's controls", [this] {
        TryTap("InformationEnterButton");
        return Sight::FindTappable("SpinButton") != nullptr;
    });
    Wait(8);
    EXPECT_FALSE(UserInterfaceInfo().IsPlaying) << "the respin started without a press";
    EXPECT_EQ(Round().RightRollActor, 3);
    Tap("SpinButton");
    bool valueShown = false;
    WaitUntil(
        "the respin's end",
        [&] {
            const StoneSage_QvGM& game = *Scenes::Find<StoneSage_QvGM>();
            for (int cell = 0; cell < heist::kCells; ++cell) {
                valueShown = valueShown || !game.reels->Front(cell).label->GetText().empty();
            }
            return Game().IsAtRest();
        },
        kRoundTimeout);
    EXPECT_FALSE(valueShown) << "a value was made up for a peach";
    EXPECT_EQ(RoundsDealt(), dealt) << "the respin asked the server again";
    EXPECT_NEAR(Server().account().balance, paid, 1e-6) << "the respin was charged again";
    EXPECT_NEAR(MainUser().ArtWinCredit(), award, 1e-6);
    EXPECT_EQ(Round().RightRollActor, 0);
    ExpectCreditSettled();
}

// With the extra bet on, a spin costs half its bet again: shown at the start, and charged by the server alike.
TEST_F(StoneSageRound, TheExtraBetCostsHalfTheBetAgain) {
    const double bet = MainUser().TotalBet;
    const double before = Server().account().balance;
    UserInterfaceInfo().IsExtraBet = true;
    Deal("lose");
    Stake();
    PlayUntil("the reels", [] { return UserInterfaceInfo().IsPlaying; });
    EXPECT_NEAR(MainUser().ArtCredit(), before - 1.5 * bet, 1e-6);
    PlayOut();
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_NEAR(Records().front().TotalBet, 1.5 * bet, 1e-6);
    EXPECT_NEAR(Server().account().balance, before - 1.5 * bet, 1e-6);
    ExpectCreditSettled();
}

// The information pages greet the player as the seat is taken; the opening film waits for them to be closed, and no
// round can be staked meanwhile.
TEST_F(StoneSageRound, ThePagesGreetThePlayerAndTheOpeningFollowsThem) {
    Leave();
    TakeSeat("StoneSage");
    WaitFor("InformationEnterButton");
    EXPECT_FALSE(Game().IsAtRest());
    EXPECT_EQ(Sight::Find("OpeningLogo"), nullptr) << "the film began under the pages";
    Tap("InformationEnterButton");
    WaitFor("OpeningLogo");
    EXPECT_EQ(Sight::Find("InformationEnterButton"), nullptr);
    Play();
    ExpectCreditSettled();
}

// The blue monkeys eat as each peach opens on its plate and sends an ingot to every one of them; their takes count up
// peach by peach to the sum of all, and they laugh once they have it.
TEST_F(StoneSageRound, TheMonkeysEatAndLaughThroughASteal) {
    const auto game = [] { return Scenes::Find<StoneSage_QvGM>(); };
    const auto posing = [&](std::string_view clip) {
        for (int cell = 0; cell < heist::kCells; ++cell) {
            const Skeleton* figure = game()->reels->Front(cell).Figure();
            if (figure != nullptr && figure->AnimationName() == clip) return true;
        }
        return false;
    };
    Deal("big-steal");
    Stake();
    PlayUntil("the monkeys eating", [&] { return posing("SS_Symbol_Eat"); });
    bool opened = false;
    std::set<std::string> counted;
    PlayUntil("the monkeys laughing", [&] {
        opened = opened || Sight::Find("PeachBig") != nullptr;
        counted.insert(std::string(game()->reels->Front(game()->Award().blue.cells.front()).label->GetText()));
        return posing("SS_Symbol_Laugh");
    });
    EXPECT_TRUE(opened) << "no peach opened";
    double sum = 0;
    for (const heist::Strongroom& peach : game()->Award().strongrooms) {
        sum += peach.value;
        EXPECT_TRUE(counted.contains(CellValueText(sum, 10000))) << "the take did not pass " << sum;
    }
    for (const int cell : game()->Award().blue.cells) {
        EXPECT_EQ(game()->reels->Front(cell).label->GetText(), CellValueText(sum, 10000));
    }
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::stone_sage

#include "base/Strings.h"
#include "core/SysManager.h"
#include "devtools/drive/Sight.h"
#include "games/slots/LinguineRosso/Manager.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::linguine_rosso {
namespace {

class LinguineRossoRound : public SlotRoundTest<LinguineRosso_QvGM> {
protected:
    void SetUp() override {
        SignIn();
        Enter("LinguineRosso");
    }

    const UserGameAccountData& LastRow() { return Server().account().history[GameKind::LinguineRosso].back(); }

    // What the last round's feature won, in total bets, as its record says.
    int MultipleOfLastRow() { return std::stoi(Split(Split(LastRow().Result, ';').at(2), '_').at(1)); }

    static bool FeatureShows() { return Sight::Find("Features") != nullptr; }
};

// The feature comes with the round that starts it: its respins stake nothing, and its win stays out of the credit
// until it settles.
TEST_F(LinguineRossoRound, AFeatureIsStakedOnceAndItsWinWaitsForItsEnd) {
    const int dealt = RoundsDealt();
    Deal("respin-game");
    Stake();
    PlayUntil("the respin board", FeatureShows);
    const double win = MainUser().WinCredit();
    ASSERT_GT(win, 0);
    EXPECT_NEAR(Sight::ShownCredit(), Server().account().balance - win, 1e-6);
    // The feature's panel shows the lines' win until the feature settles, then the whole win.
    const auto panelWin = [] {
        const Node* shown = Sight::Find("FreeGameWin");
        return shown != nullptr ? Sight::TextOf(*shown) : "";
    };
    EXPECT_NE(panelWin(), ScoreText(win));
    PlayUntil("the whole win on the feature's panel", [&] { return FeatureShows() && panelWin() == ScoreText(win); });
    PlayUntil("the end of the feature", [] { return !FeatureShows(); });
    PlayOut();
    ExpectCreditSettled();
    EXPECT_EQ(RoundsDealt(), dealt + 1);
    // The win worked out here holds the lines and what the tomatoes won, as the server's does.
    EXPECT_NEAR(Slot().LocalWin(), win, 1e-6);
    EXPECT_GE(win, MultipleOfLastRow() * MainUser().TotalBet - 1e-6);

    // Every respin told the server that it had been shown: a seat taken up now has nothing left to show.
    KillClient();
    SignIn();
    TakeSeat("LinguineRosso");
    Wait(1);
    EXPECT_EQ(Sight::Find("BannerHeadline"), nullptr) << "a game end is missing";
    Leave();
}

// A seat taken up in the middle of a feature shows what it won, once, and stakes nothing.
TEST_F(LinguineRossoRound, ASeatTakenUpInAFeatureShowsItsWinOnce) {
    Deal("four-board");
    Stake();
    PlayUntil("the four boards", FeatureShows);
    const int dealt = RoundsDealt();
    const int multiple = MultipleOfLastRow();
    KillClient();
    SignIn();
    TakeSeat("LinguineRosso");
    EXPECT_EQ(TextOf("BannerHeadline"), fmt::format("x{}", multiple));
    WaitUntilGone("BannerHeadline");
    EXPECT_EQ(Round().FreeGameMultiplier, 0);
    ExpectCreditSettled();
    Leave();

    TakeSeat("LinguineRosso");
    Wait(1);
    EXPECT_EQ(Sight::Find("BannerHeadline"), nullptr) << "the recap played again";
    EXPECT_EQ(RoundsDealt(), dealt);
    Leave();
}

// Without the server the game plays the store's test board and pays it itself.
TEST_F(LinguineRossoRound, OfflineItPlaysTheTestBoardAndPaysItsLines) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    const int dealt = RoundsDealt();
    const double credit = MainUser().CurCredit();
    Stake();
    PlayOut();
    EXPECT_EQ(RoundsDealt(), dealt);
    // Every cell holds a mille-feuille: each of the 25 lines pays 100 line bets.
    EXPECT_NEAR(Slot().LocalWin(), 100 * MainUser().TotalBet, 1e-6);
    EXPECT_NEAR(MainUser().CurCredit(), credit + 100 * MainUser().TotalBet, 1e-6);
}

}  // namespace
}  // namespace gh::linguine_rosso

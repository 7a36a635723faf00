#include "core/text/LocalizationManager.h"
#include "engine/Scenes.h"
#include "games/slots/SunnyShoreFiesta/History.h"
#include "games/slots/SunnyShoreFiesta/Manager.h"
#include "games/slots/SunnyShoreFiesta/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundFlags.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::sunny_shore_fiesta {
namespace {

class SunnyShoreFiestaRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("SunnyShoreFiesta");
    }

    static SunnyShoreFiesta_QvGM& Slot() { return *Scenes::Find<SunnyShoreFiesta_QvGM>(); }

    void Buy() {
        Tap("BuyButton");
        Tap("BuyConfirm");
        WaitUntil("the bubble", [] { return Flags().準備完成; });
    }
};

// A main round taken up again ignores the free-game counts that the store holds from before: the seat writes them
// only for a free game.
TEST_F(SunnyShoreFiestaRound, AMainRoundTakenUpAgainReadsNoOtherRoundsFreeGames) {
    Deal("cluster");
    Stake();
    PlayUntil("a cascade under way", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>() && Slot().CountWin > 0; });
    KillClient();
    SignIn();
    Round().FreeGameRoundTotal = 10;
    Round().FreeGameRound = 2;
    Round().FeatureWin = 5;
    Round().FreeGameTotalWin = 9;
    TakeSeat("SunnyShoreFiesta");
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_EQ(Slot().FreeGameRestNum, 0);
    EXPECT_EQ(Slot().FGFirstSetWin, 0);
    EXPECT_EQ(Slot().FGTotalWin, 0);
    PlayOut();
    ExpectCreditSettled();
}

// The free games go on where they stood, in the bought look, and end where the server's end.
TEST_F(SunnyShoreFiestaRound, BoughtFreeGamesTakenUpAgainKeepTheirCountAndLook) {
    Deal("buy");
    Buy();
    Tap("SpinButton");
    PlayUntil("the second free game", [] { return Slot().freeGame.bonusTime && Slot().FreeGameRestNum == 8; });
    KillClient();
    SignIn();
    TakeSeat("SunnyShoreFiesta");
    EXPECT_TRUE(Slot().freeGame.bonusTime);
    EXPECT_GT(Slot().FreeGameRestNum, 0);
    EXPECT_TRUE(Slot().BuyFreeGameModeFlag);
    EXPECT_TRUE(Slot().UIManager->ReelBackGround[2]->ActiveSelf());
    PlayUntil("the end of the free games", [] { return !Slot().freeGame.bonusTime; });
    EXPECT_EQ(Round().FreeGameRound, Round().FreeGameRoundTotal) << "the client counted as the server did";
    PlayOut();
    ExpectCreditSettled();
}

// With auto-buy on and the credit for it, the end of a bought feature buys the next; without, bought mode ends.
TEST_F(SunnyShoreFiestaRound, AutoBuyBuysTheNextFeature) {
    UserInterfaceInfo().IsBuyIndepGame = true;
    Deal("buy");
    Buy();
    Tap("SpinButton");
    PlayUntil("the end of the free games", [] {
        return Slot()._S->Is<Slot_State_Reset>() && !Slot().freeGame.bonusTime && Slot().buyPanel != nullptr &&
               Slot().IsBuySpin();
    });
    EXPECT_TRUE(Slot().BuyFreeSocketFlag);
    UserInterfaceInfo().IsBuyIndepGame = false;
    Deal("buy");
    Tap("SpinButton");
    PlayUntil("the end of the next free games", [] {
        return Slot()._S->Is<Slot_State_Reset>() && !Slot().freeGame.bonusTime && !Slot().BuyFreeSocketFlag;
    });
    EXPECT_FALSE(Slot().IsBuySpin());
    EXPECT_FALSE(Slot().UIManager->BuyFreeButtonMaskObj->ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// A purchase that the credit no longer covers goes out as an ordinary spin, and leaves nothing bought.
TEST_F(SunnyShoreFiestaRound, ALapsedPurchaseEndsBoughtMode) {
    Buy();
    const double balance = *ServerBalance();
    MainUser().SetCurCredit(MainUser().TotalBet * 2);
    Deal("lose");
    Tap("SpinButton");
    PlayUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(Slot().BuyFreeSocketFlag);
    EXPECT_FALSE(Slot().UIManager->BuyFreeButtonMaskObj->ActiveSelf());
    PlayOut();
    EXPECT_NEAR(*ServerBalance(), balance - MainUser().TotalBet, 1e-9) << "charged as an ordinary spin";
    ExpectCreditSettled();
}

// A main round taken up again holds the spin button for its second, a tap then asking for nothing, and gives the exit
// back when the main game's idle comes.
TEST_F(SunnyShoreFiestaRound, ARecoveredRoundHoldsItsSecondAndThenFreesTheExit) {
    Deal("cluster");
    Stake();
    PlayUntil("a cascade under way", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>() && Slot().CountWin > 0; });
    KillClient();
    SignIn();
    // Seated as the game appears, without the quiet wait that TakeSeat gives a new seat.
    WaitUntil("the game", [this] {
        if (TryTap("Game_SunnyShoreFiesta") || TryTap("EnterButton") || TryTap("Seat_*")) Wait(0.05);
        return Scenes::Find<SunnyShoreFiesta_QvGM>() != nullptr && Slot()._S != nullptr;
    });
    const int dealt = RoundsDealt();
    Wait(0.3);
    EXPECT_FALSE(Flags().準備完成) << "the spin button is lit through the recovery";
    Slot().點擊命令();
    EXPECT_TRUE(MainPlaneManager::Instance()->ExitButton.IsLock);
    Wait(1);
    EXPECT_FALSE(Flags().WaitServerLock || Flags().IsOpenGame) << "a tap in the recovery asked for a spin";
    EXPECT_EQ(RoundsDealt(), dealt);
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>() && Flags().準備完成);
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock) << "the exit stayed locked after the recovery";
    PlayOut();
    ExpectCreditSettled();
}

// Free games taken up again with none left end where they stood: through the end panel and the wave the credit shown
// is still the one the seat gave, and the main game that follows shows the player's credit to its own music.
TEST_F(SunnyShoreFiestaRound, FreeGamesTakenUpAgainWithNoneLeftEndInTheMainGame) {
    Deal("free-games");
    Stake();
    PlayUntil("the last free game", [] { return Slot().freeGame.bonusTime && Slot().FreeGameRestNum == 1; });
    KillClient();
    SignIn();
    WaitUntil("the game", [this] {
        if (TryTap("Game_SunnyShoreFiesta") || TryTap("EnterButton") || TryTap("Seat_*")) Wait(0.05);
        return Scenes::Find<SunnyShoreFiesta_QvGM>() != nullptr && Slot()._S != nullptr;
    });
    ASSERT_TRUE(Slot().freeGame.bonusTime);
    // As a seat that gives every free game played, and a credit to show of its own.
    Slot().PlusFreeGameRestNum(-Slot().FreeGameRestNum);
    const double held = MainUser().CurCredit() - 1;
    Round().IndepGameFeatureWin = held;
    MainUser().SetArtCredit(held);
    PlayUntil("the wave out", [] { return Slot().UIManager->Wave->ActiveSelf(); });
    EXPECT_NEAR(MainUser().ArtCredit(), held, 1e-9) << "the seat's credit gave way before the main game";
    PlayUntil("the main game",
              [] { return !Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_Reset>() && Flags().準備完成; });
    Wait(1.5);
    EXPECT_NEAR(MainUser().ArtCredit(), MainUser().CurCredit(), 1e-9);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(SunnyShoreFiesta_Song::NormalGameBGM));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(SunnyShoreFiesta_Song::FreeGameBGM));
    PlayOut();
    ExpectCreditSettled();
}

// A tap during a step's count locks the spin button until the next step's show lights it again; a tap while the
// columns move into the next grid does nothing.
TEST_F(SunnyShoreFiestaRound, ACascadeStepTakesTapsAfresh) {
    Deal("big-win");
    Stake();
    PlayUntil("the first step's count, with the next grid in",
              [] { return Slot().UIManager->CountWin->ActiveSelf() && !Flags().WaitServerLock; });
    Wait(0.05);
    Slot().mBetController->BetClick();
    EXPECT_FALSE(Flags().準備完成);
    PlayUntil("the columns moving",
              [] { return !Slot().UIManager->CountWin->ActiveSelf() && Slot().ReelsController->IsAnimating(); });
    PlayUntil("the next step's count", [] { return Slot().UIManager->CountWin->ActiveSelf(); });
    EXPECT_TRUE(Flags().準備完成) << "the next step's show held the spin button dead";
    PlayUntil("the columns moving again",
              [] { return !Slot().UIManager->CountWin->ActiveSelf() && Slot().ReelsController->IsAnimating(); });
    Slot().mBetController->BetClick();
    EXPECT_TRUE(Flags().準備完成) << "a tap while the columns moved locked the spin button";
    PlayOut();
    ExpectCreditSettled();
}

// Through the end panel and the wave out of free games the spin button is dead.
TEST_F(SunnyShoreFiestaRound, TheSpinButtonIsDeadThroughTheFreeGamesEnd) {
    Deal("free-games");
    Stake();
    PlayUntil("the wave out", [] { return Slot().FreeGameRestNum == 0 && Slot().UIManager->Wave->ActiveSelf(); });
    EXPECT_FALSE(Flags().準備完成);
    PlayOut();
    ExpectCreditSettled();
}

// A round's steps are one history row: its bet, the win of every step, and a page for each step.
TEST_F(SunnyShoreFiestaRound, ARoundIsOneRecordOfAllItsSteps) {
    const double before = *ServerBalance();
    Deal("cluster");
    Stake();
    PlayOut();
    const auto& rows = Server().account().history[GameKind::SunnyShoreFiesta];
    ASSERT_EQ(rows.size(), 1u);
    const UserGameAccountData& row = rows[0];
    EXPECT_EQ(row.TotalBet, MainUser().TotalBet);
    EXPECT_GT(row.TotalWin, 0);
    EXPECT_NEAR(row.startBalance, before, 1e-9);
    EXPECT_NEAR(row.EndBalance, before - row.TotalBet + row.TotalWin, 1e-9);

    const HistoryRound round = ReadRecord({.totalBet = row.TotalBet, .result = *row.Result});
    ASSERT_GE(round.steps.size(), 2u) << "a winning step and the step after it";
    double won = 0;
    for (const HistoryStep& step : round.steps) won += step.total ? step.total->win : 0;
    EXPECT_NEAR(won, row.TotalWin, 1e-9);
    EXPECT_EQ(round.steps[0].total->bet, row.TotalBet);
    for (std::size_t index = 1; index < round.steps.size(); ++index) {
        if (round.steps[index].total) EXPECT_EQ(round.steps[index].total->bet, 0) << index;
    }
    EXPECT_FALSE(round.steps.back().total) << "the last step won nothing, and has no total row";
    ExpectCreditSettled();
}

// The step's win is counted beside the grid, so that it hides none of the tiles whose clusters it counts, and clear
// of the free games' box and the buy button in the same column.
TEST_F(SunnyShoreFiestaRound, TheStepsWinStandsClearOfTheGridAndTheSideColumn) {
    Deal("cluster");
    Stake();
    PlayUntil("a step's win", [] { return Slot().UIManager->CountWin->ActiveInHierarchy(); });
    const Rect plate = Slot().UIManager->CountWin->WorldRect();
    for (const char* piece : {"Grid", "FreeGameBox", "BuyButton"}) {
        const Node* node = Scenes::FindNode(piece, true);
        ASSERT_NE(node, nullptr) << piece;
        EXPECT_FALSE(plate.Overlaps(node->WorldRect())) << piece;
    }
    PlayOut();
    ExpectCreditSettled();
}

// The step's win is shown and written as it stands, at its own size, until the tiles stop.
TEST_F(SunnyShoreFiestaRound, TheStepsWinStandsStillAtItsSize) {
    Deal("cluster");
    Stake();
    PlayUntil("a step's win", [] { return Slot().UIManager->CountWin->ActiveInHierarchy(); });
    const Node& plate = *Slot().UIManager->CountWin;
    for (int frame = 0; frame < 20 && plate.ActiveSelf(); ++frame) {
        EXPECT_EQ(plate.scale, Vec3(1, 1, 1)) << "frame " << frame;
        Wait(0.02);
    }
    PlayOut();
    ExpectCreditSettled();
}

// Without auto play each free game waits for the spin button, as the first spin did.
TEST_F(SunnyShoreFiestaRound, EachFreeGameWaitsForTheSpinButton) {
    Deal("free-games");
    Stake();
    PlayUntil("the first free game's idle",
              [] { return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_Reset>() && Flags().準備完成; });
    const int left = Slot().FreeGameRestNum;
    const int dealt = RoundsDealt();
    Wait(3);
    EXPECT_EQ(Slot().FreeGameRestNum, left);
    EXPECT_EQ(RoundsDealt(), dealt) << "a free game went out untapped";
    Tap("SpinButton");
    PlayUntil("the free game", [left] { return Slot().FreeGameRestNum == left - 1; });
    PlayOut();
    ExpectCreditSettled();
}

// A tap on a big win closes it and ends the round at once, in its first second too.
TEST_F(SunnyShoreFiestaRound, ATapOnABigWinEndsTheRound) {
    Deal("big-win");
    Stake();
    PlayUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    Wait(0.3);
    Tap("SpinButton");
    Wait(0.2);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>()) << "the round held on with nothing shown";
    PlayOut();
    ExpectCreditSettled();
}

// Two clusters that pay in one step sound their win once.
TEST_F(SunnyShoreFiestaRound, ClustersOfOneStepSoundTheirWinOnce) {
    SoundPlays plays;
    Deal("shared-wild");
    Stake();
    PlayUntil("the first step's win", [] { return Slot().UIManager->CountWin->ActiveSelf(); });
    EXPECT_EQ(plays.Of(SunnyShoreFiesta_Sound::wildscore), 1);
    PlayOut();
    ExpectCreditSettled();
}

// Each skip of the falling grid is heard, a second one on top of the first as well.
TEST_F(SunnyShoreFiestaRound, EverySkipIsHeard) {
    Deal("cluster");
    Stake();
    PlayUntil("the grid falling", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    SoundPlays plays;
    Slot().QuickResult();
    Slot().QuickResult();
    EXPECT_EQ(plays.Of(SunnyShoreFiesta_Sound::Skip), 2);
    PlayOut();
    ExpectCreditSettled();
}

// The wave turns the scene as it covers it, halfway through: the night, and the free games' box, come in at once.
TEST_F(SunnyShoreFiestaRound, TheWaveTurnsTheSceneHalfwayThrough) {
    const auto box = [] { return Scenes::FindNode("FreeGameBox", true)->ActiveSelf(); };
    const auto night = [] {
        const Node& scenery = *Slot().UIManager->BG_Night;
        return scenery.ActiveSelf() ? scenery.alpha : 0.f;
    };
    Deal("free-games");
    Stake();
    PlayUntil("the wave in", [] { return Slot().UIManager->Wave->ActiveSelf(); });
    Wait(0.6);
    EXPECT_FALSE(box());
    EXPECT_EQ(night(), 0);
    Wait(0.3);
    EXPECT_TRUE(box());
    EXPECT_EQ(night(), 1);
    PlayUntil("the wave out", [] { return Slot().FreeGameRestNum == 0 && Slot().UIManager->Wave->ActiveSelf(); });
    Wait(0.6);
    EXPECT_TRUE(box());
    EXPECT_EQ(night(), 1);
    Wait(0.3);
    EXPECT_FALSE(box());
    EXPECT_EQ(night(), 0);
    PlayOut();
    ExpectCreditSettled();
}

// The buy button writes its price as plainly as it allows, widened or narrowed as if it had four characters.
TEST_F(SunnyShoreFiestaRound, TheBuyPriceIsPlainAndFittedToFourCharacters) {
    EXPECT_EQ(TextOf("BuyPrice"), "20");
    EXPECT_FLOAT_EQ(Scenes::FindNode("BuyPrice")->scale.x, 2);
    EXPECT_FLOAT_EQ(Scenes::FindNode("BuyPrice")->scale.y, 1);
}

// The buy button greys its picture to half and fades its white price to half while it can't be pressed; it keeps its
// look under the cover of a purchase that waits for its spin.
TEST_F(SunnyShoreFiestaRound, TheBuyButtonGreysItsPictureAndFadesItsPrice) {
    const Node& button = *Scenes::FindNode("BuyButton");
    const Node& price = *Scenes::FindNode("BuyPrice");
    const auto expectLit = [&](bool lit, const char* when) {
        EXPECT_EQ(button.color, lit ? kWhite : Gray(0.5f)) << when;
        EXPECT_EQ(price.color, lit ? kWhite : Gray(1, 0.5f)) << when;
        EXPECT_EQ(price.Get<Text>().style.color, kWhite) << when;
    };
    expectLit(true, "at idle");
    Deal("lose");
    Stake();
    Wait(0.05);
    expectLit(false, "through a spin");
    PlayOut();
    const double credit = MainUser().CurCredit();
    MainUser().SetCurCredit(MainUser().TotalBet * Room().IndepGameBetMulti - 0.01);
    Wait(0.05);
    expectLit(false, "with the credit one unit short");
    MainUser().SetCurCredit(MainUser().TotalBet * Room().IndepGameBetMulti);
    Wait(0.05);
    expectLit(true, "with the credit at the price");
    MainUser().SetCurCredit(credit);
    Buy();
    Wait(0.05);
    expectLit(true, "under the cover of a purchase");
}

// The end panel writes its two wins side by side, the smaller and the lower the longer the longer of them is.
TEST(SunnyShoreFiestaSettlement, TheLongerWinSetsTheScaleAndPlaceOfBoth) {
    struct Case {
        std::size_t longest;
        float scale;
        Vec2 gameWin, featureWin;  // the band's middle is where wins of six characters stand
    };
    const Case cases[] = {{1, 1, {-162.6f, 0}, {160.7f, 0}},
                          {6, 1, {-162.6f, 0}, {160.7f, 0}},
                          {7, 0.875f, {-162.6f, -6.4f}, {160.7f, -6.4f}},
                          {8, 0.875f, {-162.6f, -6.4f}, {160.7f, -6.4f}},
                          {9, 0.75f, {-162.6f, -7.6f}, {160.7f, -7.6f}},
                          {10, 0.75f, {-162.6f, -7.6f}, {160.7f, -7.6f}},
                          {11, 0.625f, {-150.6f, -14.4f}, {170.7f, -14.4f}},
                          {14, 0.625f, {-150.6f, -14.4f}, {170.7f, -14.4f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longest);
        EXPECT_FLOAT_EQ(SettlementScale(c.longest), c.scale);
        const std::array<Vec2, 2> places = SettlementPlaces(c.longest);
        EXPECT_NEAR(places[0].x, c.gameWin.x, 1e-3);
        EXPECT_NEAR(places[0].y, c.gameWin.y, 1e-3);
        EXPECT_NEAR(places[1].x, c.featureWin.x, 1e-3);
        EXPECT_NEAR(places[1].y, c.featureWin.y, 1e-3);
    }
}

// The free games' win, and the end panel's, are money texts; the box narrows a win of more than five characters.
TEST_F(SunnyShoreFiestaRound, TheFreeGamesWinIsNarrowedPastFiveCharacters) {
    Localization().TxtMoneyUnit = "$";
    Deal("free-games");
    Stake();
    PlayUntil("the first free game's idle",
              [] { return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_Reset>() && Flags().準備完成; });
    const Node& win = *Scenes::FindNode("FreeGameWin");
    EXPECT_EQ(win.Get<Text>().GetText(), CreditText(Slot().FGFirstSetWin));
    EXPECT_TRUE(win.Get<Text>().GetText().starts_with("$"));
    EXPECT_FLOAT_EQ(win.scale.x, 1) << win.Get<Text>().GetText();
    Slot().FGFirstSetWin = 1234.5;  // "$1,234.50"
    Tap("SpinButton");
    PlayUntil("the free game", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(win.Get<Text>().GetText(), CreditText(Slot().FGFirstSetWin + Slot().FGTotalWin));
    EXPECT_FLOAT_EQ(win.scale.x, 5.f / 9);
    EXPECT_FLOAT_EQ(win.scale.y, 1);
    PlayUntil("the end panel", [] { return Scenes::FindNode("BannerValue", true) != nullptr; });
    EXPECT_EQ(TextOf("BannerValue"), CreditText(Slot().FGTotalWin));
    EXPECT_FLOAT_EQ(Scenes::FindNode("BannerValue")->scale.x, 0.75f) << "the feature's win has nine characters";
    // Side by side, the free games' win on the left, lowered for nine characters.
    const std::vector<Node*> values = Sight::FindAll("BannerValue");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[1]->position.x - values[0]->position.x, 160.7f + 162.6f, 1e-3);
    EXPECT_FLOAT_EQ(values[0]->position.y, values[1]->position.y);
    Slot().FGFirstSetWin = 0;  // the credit the server settles holds none of it
    PlayOut();
}

// A cluster's win floats up from the cluster, easing out, and shrinks with it: after 0.6 s, at 1 - 0.6^3 of its rise
// of half a world unit and of its shrink to 0.8.
TEST_F(SunnyShoreFiestaRound, AClustersWinRisesHalfAWorldUnitAsItShrinks) {
    Deal("cluster");
    Stake();
    PlayUntil("a cluster's win", [] { return Sight::Find("GroupScore") != nullptr; });
    const Node& text = *Sight::Find("GroupScore");
    const float start = text.position.y;
    Wait(0.6);
    ASSERT_TRUE(text.ActiveSelf()) << "the tiles still animate";
    const float eased = 1 - std::pow(0.6f, 3.f);
    EXPECT_NEAR(text.position.y - start, 38.4f * eased, 2);
    EXPECT_NEAR(text.scale.x, 1 - 0.2f * eased, 0.01f);
    PlayOut();
}

// The pay table gives each of the eleven cluster sizes of every symbol a row as tall as a line game's pay.
TEST_F(SunnyShoreFiestaRound, ThePayTableGivesEveryClusterSizeARowLargeEnoughToRead) {
    constexpr float kReadable = 28;
    Tap("MenuButton");
    Tap("HelpButton");
    WaitFor("HelpPage");
    const Node& content = Scenes::FindNode("HelpPage")->Child("Content");
    int pays = 0;
    for (int index = 0; index < content.ChildCount(); ++index) {
        const Node& node = content.Child(index);
        if (node.name != "Pay") continue;
        ++pays;
        EXPECT_GE(node.WorldRect().max.y - node.WorldRect().min.y, kReadable);
    }
    EXPECT_EQ(pays, (Flipflop - Shell + 1) * (kLongestCount - kMinCluster + 1));
}

}  // namespace
}  // namespace gh::sunny_shore_fiesta

// Strongroom's bought series starts at the player's tap, and so does each of its rounds; it costs the price that its
// button showed and its dialog checked, and ends after its last bonus game.
#include <map>

#include "engine/Scenes.h"
#include "engine/motion/Animator.h"
#include "games/slots/Strongroom/Manager.h"
#include "games/slots/Strongroom/Rules.h"
#include "games/slots/Strongroom/Sounds.h"
#include "games/slots/line_four/BoughtLineGame.h"
#include "lobby/MainPlaneManager.h"
#include "slot/SlotStates.h"
#include "slot/kit/Banner.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

constexpr double kSeriesTimeout = 900;

class StrongroomRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Strongroom");
    }
};

// The settlement draws its figures narrower as they grow longer, their height kept: the two wins by the longer of
// them, over the width of a short win (0.7), the total by itself over the width of a short total (0.85). The wins keep
// to the right edge of their rows.
TEST_F(StrongroomRound, TheSettlementDrawsLongFiguresNarrower) {
    const struct {
        const char *bonus, *round, *total;
        float winsWidth, totalWidth;
    } cases[] = {
        {"24.04", "39.60", "63.64", 1, 1},
        {"24.04", "39,600", "9,999.99", 0.5f / 0.7f, 1},
        {"1,234.567", "0", "12,345.67", 0.4f / 0.7f, 0.65f / 0.85f},
        {"0", "12,345.6789", "1,234,567.89", 0.3f / 0.7f, 0.6f / 0.85f},
    };
    Banner& banner = *Scenes::Find<Banner>();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.total);
        banner.Open({.title = "TOTAL WIN", .headline = test.total, .rows = {{"a", test.bonus}, {"b", test.round}}});
        strongroom::NarrowSettlementFigures(banner);
        const Node& total = banner.Headline()->GetNode();
        EXPECT_FLOAT_EQ(total.scale.x, test.totalWidth);
        EXPECT_FLOAT_EQ(total.scale.y, 1);
        for (const Node* win : total.Parent()->Children()) {
            if (win->name != "BannerValue") continue;
            EXPECT_FLOAT_EQ(win->scale.x, test.winsWidth);
            EXPECT_FLOAT_EQ(win->scale.y, 1);
            const Node& row = *total.Parent()->FindChild("BannerCaption");
            EXPECT_NEAR(win->position.x + win->size.x * win->scale.x / 2, row.position.x + row.size.x / 2, 0.01);
        }
    }
    banner.Close();
}

TEST_F(StrongroomRound, ABoughtSeriesCostsThePriceItShowed) {
    const double before = Server().account().balance;
    const double price = Room().GetBetUnitValue() * Room().LineMaxLimit * Room().IndepGameBetMulti;
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(3);
    EXPECT_EQ(Server().account().balance, before) << "nothing is bought before the spin button is tapped";
    Tap("SpinButton");
    WaitUntil(
        "the first bonus game", [] { return Round().IndepGameMode == 1 && Round().SlotSmallGameAction; },
        kSeriesTimeout);
    EXPECT_NEAR(Server().account().balance, before - price + MainUser().WinCredit(), 1e-6);
    PlayUntil(
        "the normal game",
        [] { return Round().IndepGameMode == 0 && !MainPlaneManager::Instance()->ExitButton.IsLock; }, kSeriesTimeout);
    ExpectCreditSettled();
}

// After its first round the series waits for the player: no round goes out by itself, none costs anything, and the
// tap sends the next one. Under auto play the rounds follow each other.
TEST_F(StrongroomRound, TheSeriesNextRoundWaitsForTheTap) {
    const auto& game = *Scenes::Find<BoughtLineGame>();
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(3);
    Tap("SpinButton");
    const auto waitsAfter = [&](int round) {
        return [&game, round] { return Round().IndepGameThisRound == round && game.NextFeatureTap().has_value(); };
    };
    WaitUntil("the first round's end", waitsAfter(1), kSeriesTimeout);
    const int dealt = RoundsDealt();
    const double credit = MainUser().ArtCredit();
    Wait(5);
    EXPECT_EQ(RoundsDealt(), dealt) << "no round goes out by itself";
    EXPECT_TRUE(game.NextFeatureTap()) << "the spin button waits for the tap";
    EXPECT_FALSE(game.IsAtRest()) << "the series goes on";
    Tap("SpinButton");
    WaitUntil(
        "the second round's spin", [&] { return Round().IndepGameThisRound == 2 && game._S->Is<Slot_State_RollRun>(); },
        kSeriesTimeout);
    EXPECT_EQ(MainUser().ArtCredit(), credit) << "a later round costs nothing";
    UserInterfaceInfo().AutoStart_Times(1);
    WaitUntil(
        "the third round's spin, by auto play",
        [&] { return Round().IndepGameThisRound == 3 && game._S->Is<Slot_State_RollRun>(); }, kSeriesTimeout);
    EXPECT_EQ(UserInterfaceInfo().AutoTime, 0) << "counted";
    PlayUntil("the normal game", [&] { return Round().IndepGameMode == 0 && game.IsAtRest(); }, kSeriesTimeout);
}

// The series' total comes up as its last bonus game ends. Bought again, the next series opens under it; otherwise
// auto play stops there, and once the total closes, before it is celebrated, the buy button is back and the player
// may leave, while the series' backdrop stays until the next round starts.
TEST_F(StrongroomRound, TheSeriesEndsAsItsTotalCloses) {
    using Step = BoughtLineGame::IndepGameStep;
    const auto& game = *Scenes::Find<BoughtLineGame>();
    const auto total = [&] { return game.Step() != Step::Playing && Sight::Find("BannerHeadline") != nullptr; };
    const auto lastTotal = [&] { return Round().IndepGameRestRound == 0 && Round().IndepGameMode == 1 && total(); };
    const auto backdrop = [] { return Scenes::FindNode("FreeBackdrop", true)->ActiveSelf(); };
    const auto exitLocked = [] { return MainPlaneManager::Instance()->ExitButton.IsLock; };
    const Node& button = *Scenes::FindNode("BuyButton", true);
    for (const bool again : {true, false}) {
        SCOPED_TRACE(again ? "bought again" : "not bought again");
        UserInterfaceInfo().IsBuyIndepGame = again;
        SoundPlays plays;
        Tap("BuyButton");
        Tap("BuyConfirm");
        Wait(3);
        Tap("SpinButton");
        PlayUntil("the series' total", lastTotal, kSeriesTimeout);
        EXPECT_TRUE(exitLocked());
        EXPECT_FALSE(button.ActiveSelf());
        if (again) {
            EXPECT_EQ(game.Step(), Step::Start);
            EXPECT_EQ(plays.Of(strongroom::Strongroom_Sound::IntoBuyGame), 2) << "the next series opens";
            WaitUntil("the total's end", [&] { return !total(); }, kSeriesTimeout);
            EXPECT_TRUE(exitLocked());
            EXPECT_FALSE(button.ActiveSelf());
            EXPECT_EQ(Round().IndepGameMode, 1);
            UserInterfaceInfo().IsBuyIndepGame = false;
            Tap("SpinButton");
            WaitUntil("the next series' first round", [] { return Round().IndepGameThisRound == 1; }, kSeriesTimeout);
            PlayUntil("the normal game", [&] { return Round().IndepGameMode == 0 && game.IsAtRest(); }, kSeriesTimeout);
            continue;
        }
        EXPECT_EQ(game.Step(), Step::End);
        Round().IndepGameWinAcc = 100 * MainUser().TotalBet;  // a total celebrated for a while
        WaitUntil("the total's end", [&] { return !total(); }, kSeriesTimeout);
        Wait(0.1);
        EXPECT_EQ(game.Step(), Step::None);
        EXPECT_FALSE(game.IsAtRest()) << "the total's celebration";
        EXPECT_FALSE(exitLocked());
        EXPECT_TRUE(button.ActiveSelf());
        EXPECT_FALSE(Round().IgnoreBetCheck);
        EXPECT_TRUE(backdrop());
        WaitUntil("the normal game", [&] { return game.IsAtRest(); }, kSeriesTimeout);
        EXPECT_TRUE(backdrop()) << "until the next round starts";
        Deal("lose");
        Play();
        EXPECT_FALSE(backdrop());
    }
}

// From the series' second round on, each round's show leaves its win at the series' win so far, not at its own.
TEST_F(StrongroomRound, ALaterRoundOfTheSeriesEndsAtTheSeriesWinSoFar) {
    const auto& game = *Scenes::Find<SlotGame>();
    struct Shown {
        double win = 0, seriesSoFar = 0, roundWin = 0;
    };
    std::map<int, Shown> lastShown;  // by the series' round, as its show leaves off
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(3);
    Tap("SpinButton");
    PlayUntil(
        "the series' end",
        [&] {
            if (game._S->Is<Slot_State_ScoreAnimation>() && Round().IndepGameThisRound >= 1) {
                lastShown[Round().IndepGameThisRound] = {MainUser().ArtWinCredit(), Round().IndepGameWinAcc,
                                                         MainUser().GameWinCredit()};
            }
            return Round().IndepGameMode == 0 && game.IsAtRest();
        },
        kSeriesTimeout);
    ASSERT_EQ(lastShown.size(), static_cast<std::size_t>(strongroom::kSeriesRounds));
    EXPECT_NEAR(lastShown[1].win, lastShown[1].roundWin, 1e-9);
    for (int round = 2; round <= strongroom::kSeriesRounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_GT(lastShown[round].seriesSoFar, lastShown[round].roundWin) << "the rounds before won something";
        EXPECT_NEAR(lastShown[round].win, lastShown[round].seriesSoFar, 1e-9);
    }
}

// The buy button can be pressed through a paid round and through auto play, as at rest. Opening it ends auto play; a
// purchase confirmed while a round is shown leaves that round a paid one to its end, its bonus game's settlement its
// own, and the bought mode begins once it is over: the series' first spin goes out at the next tap.
TEST_F(StrongroomRound, TheBuyButtonIsLiveThroughAPaidRoundAndAutoPlay) {
    using Step = BoughtLineGame::IndepGameStep;
    const auto& game = *Scenes::Find<BoughtLineGame>();
    const Button& button = Scenes::FindNode("BuyButton", true)->Get<Button>();
    const int first = RoundsDealt();
    Deal("lose");
    UserInterfaceInfo().AutoStart_Times(5);
    Tap("SpinButton");
    WaitUntil("auto play's first round", [&] { return RoundsDealt() > first; });
    Deal("bonus-x2");
    WaitUntil("auto play's next spin", [&] { return RoundsDealt() > first + 1 && game._S->Is<Slot_State_RollRun>(); });
    ASSERT_TRUE(UserInterfaceInfo().CheckAuto());
    EXPECT_TRUE(button.interactable) << "through the spin, under auto play";
    ASSERT_TRUE(TryTap("BuyButton"));
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto()) << "opening it ends auto play";
    const int dealt = RoundsDealt();
    Tap("BuyConfirm");
    EXPECT_EQ(game.Step(), Step::Start);
    bool shownAsBought = false;
    bool settledAsPaid = false;  // the settlement's rows, the bonus win and the round's, with the purchase standing
    WaitUntil(
        "the round's end",
        [&] {
            shownAsBought |= Round().IndepGameMode != 0 && !game._S->Is<Slot_State_Reset>();
            settledAsPaid |= Sight::Find("BannerValue") != nullptr && game.Step() == Step::Start;
            return game.NextFeatureTap().has_value();  // the spin button waits for the purchase's spin
        },
        kRoundTimeout);
    EXPECT_FALSE(shownAsBought) << "the round shown is a paid one";
    EXPECT_TRUE(settledAsPaid) << "the bonus game's settlement is the round's own";
    EXPECT_EQ(game.Step(), Step::Start) << "the purchase waits for its spin";
    EXPECT_EQ(Round().IndepGameMode, 1) << "the bought mode begins after the round";
    EXPECT_EQ(RoundsDealt(), dealt) << "auto play went no further";
    ExpectCreditSettled();
    Tap("SpinButton");
    WaitUntil("the purchase", [&] { return game.purchase > 0 && Round().IndepGameThisRound == 1; });
    EXPECT_DOUBLE_EQ(game.purchase, Room().GetBetUnitValue() * 5000);
    EXPECT_EQ(game.Step(), Step::Playing);
    PlayUntil("the normal game", [&] { return Round().IndepGameMode == 0 && game.IsAtRest(); }, kSeriesTimeout);
}

// The purchase goes out at 5000 bet units, even where the room's multiplier makes the price it shows another.
TEST_F(StrongroomRound, APurchaseGoesOutAtFiveThousandBetUnits) {
    Room().IndepGameBetMulti = 80;
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(3);
    Tap("SpinButton");
    const auto& game = *Scenes::Find<BoughtLineGame>();
    WaitUntil("the purchase", [&] { return game.purchase > 0; });
    EXPECT_DOUBLE_EQ(game.purchase, Room().GetBetUnitValue() * 5000);
    EXPECT_NE(game.purchase, game.Price());
}

// The spin button is live from the purchase on: a tap while the series' opening still plays sends the purchase.
TEST_F(StrongroomRound, TheSpinButtonIsLiveThroughTheSeriesOpening) {
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(0.2);
    ASSERT_TRUE(Scenes::FindNode("Banner", true)->ActiveInHierarchy()) << "the opening plays";
    Tap("SpinButton");
    const auto& game = *Scenes::Find<BoughtLineGame>();
    WaitUntil("the purchase", [&] { return game.purchase > 0 && Round().IndepGameMode == 1; }, 1);
    EXPECT_EQ(game.Step(), BoughtLineGame::IndepGameStep::Playing);
}

TEST_F(StrongroomRound, APurchaseTheCreditNoLongerCoversIsDroppedAtTheTap) {
    const double before = Server().account().balance;
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(3);
    MainUser().SetCurCredit(1);  // the credit has gone elsewhere meanwhile
    Tap("SpinButton");
    Wait(2);
    EXPECT_EQ(Server().account().balance, before) << "neither the purchase nor a plain spin went out";
    EXPECT_EQ(Round().IndepGameMode, 0);
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock);
}

// The credit is checked at the tap against the price the button showed, not against the 5000 bet units that go out:
// where the room's multiplier makes the price less, a credit between the two still sends the purchase.
TEST_F(StrongroomRound, APurchaseGoesOutWhileTheCreditCoversThePriceShown) {
    Room().IndepGameBetMulti = 30;
    const double unit = Room().GetBetUnitValue();
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(3);
    MainUser().SetCurCredit(unit * 3000);  // above the 1500 bet units shown, below the 5000 sent
    Tap("SpinButton");
    const auto& game = *Scenes::Find<BoughtLineGame>();
    WaitUntil("the purchase", [&] { return game.purchase > 0; });
    EXPECT_DOUBLE_EQ(game.purchase, unit * 5000);
    EXPECT_EQ(game.Step(), BoughtLineGame::IndepGameStep::Playing);
    EXPECT_EQ(Round().IndepGameMode, 1);
}

// The bonus game's entry sound and its song come in as the board's wilds light up, before the wheel is up.
TEST_F(StrongroomRound, TheBonusGameIsHeardAsItsWildsLightUp) {
    using strongroom::Strongroom_Song;
    using strongroom::Strongroom_Sound;
    SoundPlays plays;
    Deal("bonus-x2");
    Stake();
    WaitUntil("the wilds", [&] { return plays.Of(Strongroom_Sound::ChangWild) > 0; }, kRoundTimeout);
    EXPECT_FALSE(Scenes::FindNode("Vault", true)->ActiveSelf()) << "the wheel comes up after the wilds";
    EXPECT_EQ(plays.Of(Strongroom_Sound::IntoBonusGame), 1);
    EXPECT_GE(plays.Of(Strongroom_Song::BonusGame), 1);
    PlayOut();
}

// The bonus game's song, and a bought series' song, play on once the bonus game is over, a celebration's song aside:
// the game's song is checked again only as the next spin starts.
TEST_F(StrongroomRound, TheBonusGamesSongPlaysOnUntilTheNextSpin) {
    using strongroom::Strongroom_Song;
    const auto& game = *Scenes::Find<BoughtLineGame>();
    {
        SCOPED_TRACE("a bonus game");
        SoundPlays plays;
        Deal("bonus-spins-1");
        Stake();
        PlayOut();
        EXPECT_EQ(plays.Of(Strongroom_Song::NormalGame), 0);
        Deal("lose");
        Stake();
        PlayOut();
        EXPECT_EQ(plays.Of(Strongroom_Song::NormalGame), 1) << "the next spin brings the normal game's song back";
    }
    {
        SCOPED_TRACE("a bought series");
        SoundPlays plays;
        Tap("BuyButton");
        Tap("BuyConfirm");
        Wait(3);
        Tap("SpinButton");
        PlayUntil("the normal game", [&] { return Round().IndepGameMode == 0 && game.IsAtRest(); }, kSeriesTimeout);
        Wait(3);
        EXPECT_EQ(plays.Of(Strongroom_Song::NormalGame), 0);
    }
}

// The round's win sound is chosen as it starts, from the last board judged: in a round with a bonus game that of its
// last bonus spin. Every win show of the round sounds it, the round's own lines too.
TEST_F(StrongroomRound, EveryWinShowOfABonusRoundSoundsItsLastBoard) {
    using strongroom::Strongroom_Sound;
    SoundPlays plays;
    Deal("bonus-spins-3");
    Stake();
    PlayOut();
    const std::vector<int>* lists[] = {&Round().LeftWild_X, &Round().RightWild_X, &Round().WheelInfo};
    std::optional<Board> last;
    for (const std::vector<int>* list : lists) {
        if (!list->empty() && list->front() != 0) last = *list;
    }
    ASSERT_TRUE(last) << "the round had bonus spins";
    const Strongroom_Sound expected =
        strongroom::WinSoundOf(strongroom::StrongroomLines(*last, {.lines = 50, .betUnit = 1}));
    int shows = 0;
    for (const Strongroom_Sound kind :
         {Strongroom_Sound::Strongroom, Strongroom_Sound::Seven, Strongroom_Sound::Bar, Strongroom_Sound::OtherBingo}) {
        SCOPED_TRACE(EnumName(kind));
        if (kind != expected) EXPECT_EQ(plays.Of(kind), 0);
        shows += plays.Of(kind);
    }
    EXPECT_GE(shows, 2) << "the round's lines and its bonus spins' are shown";
    EXPECT_EQ(plays.Of(expected), shows);
}

// Through the bonus game the reels stay faded, turning or standing on a grid; they come back once it is over.
TEST_F(StrongroomRound, TheReelsStayFadedThroughTheBonusGame) {
    const Color faded = Gray(1, 75 / 255.f);
    Deal("bonus-spins-3");
    Stake();
    const Node& vault = *Scenes::FindNode("Vault", true);
    const auto& game = *Scenes::Find<BoughtLineGame>();
    const ReelSet& reels = *game.reels;
    WaitUntil("a bonus spin", [&] { return vault.ActiveSelf() && !game.reels->AtRest(); }, kRoundTimeout);
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        EXPECT_EQ(reels.ReelAt(reel).PasserAt(0).GetNode().color, faded) << "reel " << reel << " turning";
    }
    WaitUntil("its grid", [&] { return game.reels->AtRest(); }, kRoundTimeout);
    Wait(0.5);
    for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
        const bool lit = std::ranges::count(game.winShow->Lit(), cell) > 0;
        EXPECT_EQ(reels.Cell(cell).icon->GetNode().color, lit ? kWhite : faded) << "cell " << cell;
    }
    WaitUntil("the base game", [&] { return !vault.ActiveSelf() && game.IsAtRest(); }, kRoundTimeout);
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        EXPECT_EQ(reels.ReelAt(reel).PasserAt(0).GetNode().color, kWhite) << "reel " << reel << " after";
    }
    ExpectCreditSettled();
}

// A press of the spin button while a bonus spin turns ends the win show alone: the reels turn on until the wheel has
// shown its award.
TEST_F(StrongroomRound, APressDuringABonusSpinLeavesItsReelsTurning) {
    Deal("bonus-x2");
    Stake();
    const auto& game = *Scenes::Find<BoughtLineGame>();
    const Node& vault = *Scenes::FindNode("Vault", true);
    const Node& wonSegment = *Scenes::FindNode("WonSegment", true);
    WaitUntil("the bonus spin", [&] { return vault.ActiveSelf() && !game.reels->AtRest(); }, kRoundTimeout);
    Tap("SpinButton");
    ASSERT_TRUE(Flags().跳過滾動紀錄) << "the press reached the game";
    WaitUntil("the wheel's award", [&] { return wonSegment.ActiveSelf(); }, kRoundTimeout);
    EXPECT_FALSE(game.reels->AtRest()) << "the reels wait for the award";
    PlayOut();
    ExpectCreditSettled();
}

// The badge is away while the wheel turns, and each bonus spin's board brings up that spin's own win.
TEST_F(StrongroomRound, EachBonusSpinsWinStandsOnTheBadgeOnceItsBoardIsDown) {
    Deal("bonus-x5");
    Stake();
    const auto& game = *Scenes::Find<BoughtLineGame>();
    const Node& vault = *Scenes::FindNode("Vault", true);
    const Node& badge = game.reels->GetNode().Child("WinShow/RoundWinText");
    WaitUntil("the bonus spin", [&] { return vault.ActiveSelf() && !game.reels->AtRest(); }, kRoundTimeout);
    EXPECT_FALSE(badge.ActiveSelf());
    const double win = Round().JPGameInfo.at(0);
    ASSERT_GT(win, 0) << "the x5 wilds on line 2 pay";
    WaitUntil("its board", [&] { return game.reels->AtRest(); }, kRoundTimeout);
    Wait(0.2);
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(badge.Get<Text>().GetText(), ScoreText(win));
    PlayOut();
}

// As the wheel gives a bonus spin its award, the wilds of the board before it stand in front of the turning reels and
// take the award on: a multiplier award turns them into its wild, the others write their word on them. Each goes as its
// reel lands. Before a further spin's award, a finished bonus board's wilds play their own award.
TEST_F(StrongroomRound, TheWildsTakeOnTheWheelsAwardWhileTheBonusSpinTurns) {
    struct Case {
        const char* scenario;
        int symbol;
        std::string word;
    };
    const Case cases[] = {{"bonus-x5", strongroom::Wildx5, ""},
                          {"bonus-win", strongroom::Wild, "WIN x2"},
                          {"bonus-spins-3", strongroom::Wild, "SPIN"}};
    constexpr int kWildCell = 5;  // the dealt boards hold wilds on cells 5 and 10
    for (const Case& test : cases) {
        SCOPED_TRACE(test.scenario);
        Deal(test.scenario);
        Stake();
        const auto& game = *Scenes::Find<BoughtLineGame>();
        const ReelSet& reels = *game.reels;
        const Node& wonSegment = *Scenes::FindNode("WonSegment", true);
        const auto held = [&] { return &reels.Front(kWildCell) != &reels.Cell(kWildCell); };
        WaitUntil("the award", held, kRoundTimeout);
        EXPECT_TRUE(wonSegment.ActiveSelf()) << "the wheel has stopped on it";
        Wait(0.5);
        ASSERT_TRUE(held());
        EXPECT_FALSE(reels.AtRest());
        EXPECT_EQ(reels.Front(kWildCell).Symbol(), test.symbol);
        EXPECT_EQ(reels.Front(kWildCell).label->GetNode().ActiveSelf() ? reels.Front(kWildCell).label->GetText() : "",
                  test.word);
        WaitUntil("its board", [&] { return reels.AtRest(); }, kRoundTimeout);
        EXPECT_FALSE(held()) << "gone as its reel landed";
        if (test.scenario == std::string_view("bonus-spins-3")) {
            WaitUntil("the next turn", held, kRoundTimeout);
            EXPECT_FALSE(wonSegment.ActiveSelf()) << "before the wheel's next award";
            EXPECT_EQ(reels.Front(kWildCell).label->GetText(), "SPIN") << "the finished board's own award";
        }
        PlayOut();
        EXPECT_FALSE(held());
    }
}

// The vault looks up as the wheel comes up and as each further spin starts; the wheel plays each award's own
// animation as it gives it.
TEST_F(StrongroomRound, TheWheelPlaysEachAwardsOwnAnimation) {
    {
        SoundPlays plays;
        Deal("bonus-spins-3");
        Stake();
        const Node& vault = *Scenes::FindNode("Vault", true);
        WaitUntil("the wheel", [&] { return vault.ActiveSelf(); }, kRoundTimeout);
        EXPECT_EQ(vault.Get<Animator>().StateName(), "LookUp");
        WaitUntil(
            "a further spin", [&] { return plays.Of(strongroom::Strongroom_Sound::WheelSpin) > 0; }, kRoundTimeout);
        EXPECT_EQ(vault.Get<Animator>().StateName(), "LookUp");
        PlayOut();
    }
    const std::pair<const char*, const char*> cases[] = {{"bonus-x2", "AllWilds_x2"}, {"bonus-x3", "AllWilds_x3"},
                                                         {"bonus-x5", "AllWilds_x5"}, {"bonus-x8", "AllWilds_x8"},
                                                         {"bonus-win", "AllWins_x2"}, {"bonus-spins-3", "WheelSpin"}};
    for (const auto& [scenario, clip] : cases) {
        SCOPED_TRACE(scenario);
        SoundPlays plays;
        Deal(scenario);
        Stake();
        WaitUntil("the award", [&] { return plays.Of(strongroom::Strongroom_Sound::BonusAward) > 0; }, kRoundTimeout);
        EXPECT_EQ(Scenes::FindNode("Vault", true)->Get<Animator>().StateName(), clip);
        PlayOut();
    }
}

// Two Wild_S light the reels between them for a while after the round lands. The round's lines light up and sound as
// the win is shown, under that light, and its win is written once the light is over; in turbo too, where the light
// outlasts the reels' settling.
TEST_F(StrongroomRound, TheLinesLightUpUnderTheWildSLight) {
    auto& game = *Scenes::Find<SlotGame>();
    UserInterfaceInfo().IsQuick = true;
    SoundPlays plays;
    Deal("wild-s");
    Stake();
    WaitUntil("the landing",
              [&] { return plays.Of(strongroom::Strongroom_Sound::WildHit) > 0 && game.reels->AtRest(); });
    ASSERT_GT(MainUser().GameWinCredit(), 0) << "the round pays a line";
    WaitUntil("the lines", [&] { return !game.winShow->Lit().empty(); });
    EXPECT_TRUE(game.reels->HintShown(2)) << "the light still runs";
    EXPECT_LT(MainUser().ArtWinCredit(), MainUser().GameWinCredit()) << "the win is written after the light";
    WaitUntil("the win", [] { return MainUser().ArtWinCredit() == MainUser().GameWinCredit(); });
    EXPECT_FALSE(game.reels->HintShown(2));
    UserInterfaceInfo().IsQuick = false;
}

// A Wild_S on the second reel lights that reel as it lands, before the fourth has landed; alone, its light goes by
// itself without the hit, and the round does not wait for it.
TEST_F(StrongroomRound, AWildSOnTheSecondReelLightsItAsItLands) {
    auto& game = *Scenes::Find<SlotGame>();
    // As the third reel lands, the fourth still turning.
    auto litBeforeTheFourth = std::make_shared<bool>(false);
    auto landings = std::make_shared<int>(0);
    game.reels->onLanded.Subscribe([litBeforeTheFourth, landings, &reels = *game.reels](int reel) {
        ++*landings;
        if (reel == 2) *litBeforeTheFourth = reels.HintShown(1);
    });
    for (const bool joined : {true, false}) {
        SCOPED_TRACE(joined ? "wild-s" : "wild-s-alone");
        SoundPlays plays;
        *litBeforeTheFourth = false;
        *landings = 0;
        Deal(joined ? "wild-s" : "wild-s-alone");
        Stake();
        WaitUntil("the landing", [&] { return *landings == 5; });
        EXPECT_TRUE(*litBeforeTheFourth);
        EXPECT_EQ(plays.Of(strongroom::Strongroom_Sound::WildHit) > 0, joined);
        WaitUntil("the light goes", [&] { return !game.reels->HintShown(1); });
        PlayOut();
    }
}

}  // namespace
}  // namespace gh

#include <map>
#include <optional>
#include <set>

#include "core/ui/Look.h"
#include "devtools/drive/Sight.h"
#include "engine/Assets.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "games/slots/MightyDigger/Manager.h"
#include "games/slots/MightyDigger/Sounds.h"
#include "games/slots/MightyDigger/Train.h"
#include "slot/RoundChecks.h"
#include "slot/celebration/Slot_ArtWinController.h"
#include "slot/kit/NumberLabel.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/SlotRoundTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::mighty_digger {
namespace {

// Runs on every frame of the scene that it is added to.
class EachFrame : public Component {
public:
    explicit EachFrame(std::function<void()> run) : run_(std::move(run)) {}
    void OnFrame() override { run_(); }

private:
    std::function<void()> run_;
};

class MightyDiggerRound : public SlotRoundTest<MightyDigger_QvGM> {
protected:
    void SetUp() override {
        SignIn();
        Enter("MightyDigger");
    }

    static const Animator& Tunnel() { return Slot().train->GetNode().Child("TunnelIn").Get<Animator>(); }

    const std::vector<UserGameAccountData>& Records() { return Server().account().history[GameKind::MightyDigger]; }

    // Plays the scenario's round until its respins stand with the ore cart held over reel 4, then leaves and takes
    // the seat again, so that the respin bonus is taken up.
    void TakeUpTheRespinsWithTheOreCartHeld(const std::string& scenario) {
        Deal(scenario);
        Stake();
        PlayUntil(
            "the ore cart held in the respins",
            [] {
                const std::vector<int>& respins = Round().LeftWild_X;
                return Slot().Bonus().respinTime && Slot()._S->Is<Slot_State_Reset>() && !Round().OpenPrizeType &&
                       respins.size() >= 2 && respins[0] > respins[1] && std::ssize(Round().WheelInfo) > 4 &&
                       Round().WheelInfo.at(4) == 1;
            },
            3 * kRoundTimeout);
        KillClient();
        SignIn();
        TakeSeat("MightyDigger");
        ASSERT_TRUE(Slot().Bonus().respinTime);
    }
};

// A settlement's amount is drawn smaller from a million credits up, and smaller again from a hundred million.
TEST(MightyDiggerSettlement, AnAmountIsScaledByItsSize) {
    const std::vector<std::pair<double, Vec2>> cases{
        {0, {0.9f, 0.7f}},         {999'999, {0.9f, 0.7f}},    {1e6, {0.8f, 0.6f}},
        {2'500'000, {0.8f, 0.6f}}, {99'999'999, {0.8f, 0.6f}}, {1e8, {0.7f, 0.5f}},
    };
    for (const auto& [amount, scale] : cases) {
        EXPECT_FLOAT_EQ(ChangeTxtSclae(amount).x, scale.x) << amount;
        EXPECT_FLOAT_EQ(ChangeTxtSclae(amount).y, scale.y) << amount;
    }
}

// A bar's figure takes its scale from its number, against limits a hundred times higher in scores than in money; a
// smaller number, or a figure that is no number, leaves the scale it has.
TEST(MightyDiggerBar, AFigureIsScaledByItsNumber) {
    const Vec3 kept{0.7f, 0.7f, 1};
    struct Case {
        std::string_view figure;
        bool inScores;
        Vec3 scale;
    };
    for (const Case& c :
         {Case{"2500000", false, {1.2f, 1.2f, 1}}, Case{"1000000", false, {1.2f, 1.2f, 1}},
          Case{"25000", false, {1.5f, 1.5f, 1}}, Case{"10000", false, {1.5f, 1.5f, 1}}, Case{"2500", false, kept},
          Case{"9999.5", false, kept}, Case{"2500000", true, {1.5f, 1.5f, 1}}, Case{"100000000", true, {1.2f, 1.2f, 1}},
          Case{"25000", true, kept}, Case{"X3", false, kept}, Case{"25000X", false, kept}, Case{"", false, kept},
          Case{"1,000,000.00", false, {1.2f, 1.2f, 1}}, Case{"10,000.00", false, {1.5f, 1.5f, 1}},
          Case{"9,999.99", false, kept}}) {
        const Vec3 scale = FigureScale(c.figure, c.inScores, kept);
        EXPECT_EQ(scale.x, c.scale.x) << c.figure << (c.inScores ? " in scores" : " in money");
        EXPECT_EQ(scale.y, c.scale.y) << c.figure;
        EXPECT_EQ(scale.z, 1) << c.figure;
    }
}

// The bar's figures grow as the panel is refreshed: in money at 1.5 from 10,000 and at 1.2 from a million; a smaller
// figure keeps the size it had.
TEST_F(MightyDiggerRound, TheBarsFiguresGrowByWhatTheyRead) {
    auto& game = Slot();
    const float usual = Scenes::FindNode("TotalBetText", true)->scale.x;
    const auto winScaleAt = [&](double win) {
        MainUser().SetArtWinCredit(win);
        game.LocalUpdate();
        const Vec3 scale = Scenes::FindNode("WinText", true)->scale;
        EXPECT_FLOAT_EQ(scale.x, scale.y) << win;
        return scale.x;
    };
    EXPECT_FLOAT_EQ(winScaleAt(9'999), usual);
    EXPECT_FLOAT_EQ(winScaleAt(25'000), 1.5f);
    EXPECT_FLOAT_EQ(winScaleAt(2'000'000), 1.2f);
    EXPECT_FLOAT_EQ(winScaleAt(9'999), 1.2f) << "a smaller figure keeps its size";
    MainUser().SetArtCredit(50'000);
    game.LocalUpdate();
    EXPECT_FLOAT_EQ(Scenes::FindNode("CreditText", true)->scale.x, 1.5f) << "the credit as well";
}

// The respins of a dice cart cost nothing, and the train stands while they run; the next paid spin moves it on.
TEST_F(MightyDiggerRound, RespinsCostNothingAndTheTrainStandsWhileTheyRun) {
    Deal("die-respins");
    Stake();
    WaitUntil("the respin bonus", [] { return Slot().Bonus().respinTime; });
    const std::vector<int> train = Round().RightWild_X;
    const std::size_t before = Records().size();
    PlayUntil("the respins", [&] {
        EXPECT_EQ(Round().RightWild_X, train);
        return !Slot().Bonus().respinTime && Slot()._S->Is<Slot_State_Reset>();
    });
    ASSERT_EQ(Records().size(), before + 3) << "three respins";
    for (std::size_t record = before; record < Records().size(); ++record) {
        EXPECT_EQ(Records()[record].TotalBet, 0);
    }
    ExpectCreditSettled();

    EXPECT_FALSE(Tunnel().IsIn("Tunnel")) << "the tunnel stays still with the train";
    Deal("lose");
    Stake();
    WaitUntil("the train moving", [] { return Tunnel().IsIn("Tunnel"); });
    PlayOut();
    const std::vector<int> moved = Round().RightWild_X;
    ASSERT_EQ(moved.size(), train.size());
    EXPECT_TRUE(std::equal(train.begin() + 1, train.end(), moved.begin())) << "one cart along";
}

// A round that blows up a cart settles its own win, then blows the cart up and turns it over, and celebrates nothing.
// The round after it is owed: it starts by itself, costs nothing, holds the blown-up cart's reel as it was, and pays
// and celebrates what the cart carries, five total bets for a small prize.
TEST_F(MightyDiggerRound, ABlownUpCartIsPaidByTheUnchargedRoundAfterItWhichHoldsItsReel) {
    constexpr int kFramesOfNoTime = 2;
    const auto lit = [] { return Slot().train->CartOver(2).Child("Glow").ActiveSelf(); };
    Deal("cart-small");
    Stake();
    const int dealt = RoundsDealt();
    WaitForState<Slot_State_ScoreAnimation>();
    const Board blasted = Slot().reels->mResult;
    const double blastWin = MainUser().WinCredit();
    EXPECT_DOUBLE_EQ(Slot().outcome.extra, 0) << "the cart pays nothing yet";
    int celebrating = 0;
    WaitUntil("the cart blown up", [&] {
        celebrating += Slot().winShow->AwardEnd ? 1 : 0;
        return lit();
    });
    EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), blastWin) << "the round's own win is settled first";
    EXPECT_LE(celebrating, kFramesOfNoTime);

    WaitForState<Slot_State_RollRun>();
    EXPECT_EQ(RoundsDealt(), dealt + 1) << "the award round goes out by itself";
    EXPECT_FALSE(Slot().reels->ReelAt(2).IsSpinning());
    EXPECT_TRUE(Slot().reels->ReelAt(0).IsSpinning());
    for (const int cell : Slot().reels->CellsOf(2)) {
        EXPECT_EQ(Slot().reels->mResult.at(cell), blasted.at(cell)) << cell;
    }
    EXPECT_DOUBLE_EQ(Slot().outcome.extra, 5 * MainUser().TotalBet) << "the small prize";
    EXPECT_EQ(Records().back().TotalBet, 0);
    WaitForState<Slot_State_ScoreAnimation>();
    const double scored = Time::Now();
    WaitUntil("the award's celebration", [] { return Slot().winShow->AwardEnd; });
    EXPECT_GE(Time::Now() - scored, 1.5 - 0.05) << "3 s of the state's clock, which runs at twice the pace";
    celebrating = 0;
    WaitUntil("the award round's end", [&] {
        celebrating += Slot().winShow->AwardEnd ? 1 : 0;
        return Slot()._S->Is<Slot_State_Reset>();
    });
    EXPECT_GT(celebrating, kFramesOfNoTime) << "the award celebrated";
    EXPECT_FALSE(lit()) << "the award is over";
    EXPECT_EQ(Slot().Bonus().bonusWin, blastWin + MainUser().WinCredit()) << "the award's win, the blast's included";
    PlayOut();
    EXPECT_EQ(RoundsDealt(), dealt + 1);
    ExpectCreditSettled();
}

// An award round that blows up another cart pays the carts it was owed, celebrates nothing and turns the new cart
// over; the game is then owed one more award round, which starts by itself, costs nothing, holds the reels of both
// carts as they were, pays the new cart and celebrates the whole award. What each blast leaves of its dynamite stays
// in sight while its reel is held. The first cart leaves the miner standing; the one blown up in the award excites
// him until the next spin.
TEST_F(MightyDiggerRound, AnAwardRoundThatBlowsUpAnotherCartOwesAnotherWhichPaysIt) {
    constexpr int kFramesOfNoTime = 2;
    constexpr int kDynamiteOf2 = 7;
    constexpr int kDynamiteOf4 = 13;
    const auto lit = [](int reel) { return Slot().train->CartOver(reel).Child("Glow").ActiveSelf(); };
    const auto blastLeft = [](int cell) { return Slot().bombEnds.at(cell)->ActiveSelf(); };
    const auto excited = [] {
        const TrackEntry* clip = Slot().miner->Current();
        return clip != nullptr && clip->Name() == "excited" && clip->Loops();
    };
    const auto cellsOf = [](int reel) {
        std::vector<int> cells;
        for (const int cell : Slot().reels->CellsOf(reel)) {
            cells.push_back(Slot().reels->mResult.at(cell));
        }
        return cells;
    };
    Deal("cart-in-award");
    Stake();
    const int dealt = RoundsDealt();
    WaitForState<Slot_State_ScoreAnimation>();
    const std::vector<int> blasted = cellsOf(2);
    double award = MainUser().WinCredit();
    bool excitedByTheFirst = false;
    WaitUntil("the first award round", [&] {
        excitedByTheFirst = excitedByTheFirst || excited();
        return Slot()._S->Is<Slot_State_RollRun>();
    });
    EXPECT_FALSE(excitedByTheFirst);
    EXPECT_TRUE(blastLeft(kDynamiteOf2));
    WaitForState<Slot_State_ScoreAnimation>();
    EXPECT_EQ(RoundsDealt(), dealt + 1);
    EXPECT_DOUBLE_EQ(Slot().outcome.extra, 5 * MainUser().TotalBet) << "the small prize";
    EXPECT_TRUE(std::ranges::count(cellsOf(4), Dynamite) > 0);
    const std::vector<int> blastedInAward = cellsOf(4);
    award += MainUser().WinCredit();
    int celebrating = 0;
    WaitUntil("the new cart blown up", [&] {
        celebrating += Slot().winShow->AwardEnd ? 1 : 0;
        return lit(4);
    });
    EXPECT_LE(celebrating, kFramesOfNoTime);
    EXPECT_TRUE(lit(2));
    EXPECT_TRUE(excited());
    EXPECT_TRUE(blastLeft(kDynamiteOf4));
    EXPECT_TRUE(blastLeft(kDynamiteOf2));
    bool excitedToTheEnd = false;
    WaitUntil("the next award round", [&] {
        const bool rolls = Slot()._S->Is<Slot_State_RollRun>();
        excitedToTheEnd = rolls ? excitedToTheEnd : excited();
        return rolls;
    });
    EXPECT_TRUE(excitedToTheEnd) << "through the cart's reveal";
    EXPECT_EQ(Slot().miner->AnimationName(), "idle");
    EXPECT_TRUE(blastLeft(kDynamiteOf2) && blastLeft(kDynamiteOf4)) << "held";
    EXPECT_EQ(RoundsDealt(), dealt + 2) << "the next award round goes out by itself";
    EXPECT_EQ(Records().back().TotalBet, 0);
    EXPECT_FALSE(Slot().reels->ReelAt(2).IsSpinning());
    EXPECT_FALSE(Slot().reels->ReelAt(4).IsSpinning());
    EXPECT_TRUE(Slot().reels->ReelAt(0).IsSpinning());
    EXPECT_EQ(cellsOf(2), blasted);
    EXPECT_EQ(cellsOf(4), blastedInAward);
    EXPECT_DOUBLE_EQ(Slot().outcome.extra, 5 * MainUser().TotalBet) << "the Ore cart's five";
    WaitForState<Slot_State_ScoreAnimation>();
    award += MainUser().WinCredit();
    const double scored = Time::Now();
    WaitUntil("the award's celebration", [] { return Slot().winShow->AwardEnd; });
    EXPECT_GE(Time::Now() - scored, 1.5 - 0.05) << "3 s of the state's clock";
    celebrating = 0;
    WaitUntil("the award's end", [&] {
        celebrating += Slot().winShow->AwardEnd ? 1 : 0;
        return Slot()._S->Is<Slot_State_Reset>();
    });
    EXPECT_GT(celebrating, kFramesOfNoTime);
    EXPECT_FALSE(lit(2) || lit(4)) << "the award is over";
    EXPECT_FALSE(blastLeft(kDynamiteOf2) || blastLeft(kDynamiteOf4));
    EXPECT_EQ(Slot().reels->Cell(kDynamiteOf4).Symbol(), Dynamite) << "the cell shows its symbol again";
    EXPECT_NEAR(Slot().Bonus().bonusWin, award, 1e-9) << "the three rounds' wins";
    PlayOut();
    EXPECT_EQ(RoundsDealt(), dealt + 2);
    ExpectCreditSettled();
}

// In the respins every reel spins: a cart blown up by a respin excites the miner, and what its blast leaves of the
// dynamite stays in sight only until the next respin starts.
TEST_F(MightyDiggerRound, ARespinsBlastLeavesItsMarkUntilTheNextRespin) {
    constexpr int kDynamiteOf4 = 13;
    const Node& blastLeft = *Slot().bombEnds.at(kDynamiteOf4);
    Deal("cart-during-respins");
    Stake();
    WaitUntil("the respin's blast", [&] { return Slot().Bonus().respinTime && blastLeft.ActiveSelf(); }, kRoundTimeout);
    EXPECT_EQ(Slot().miner->AnimationName(), "excited");
    EXPECT_TRUE(Slot().miner->Current()->Loops());
    WaitForState<Slot_State_RollRun>();
    EXPECT_TRUE(Slot().reels->ReelAt(4).IsSpinning());
    EXPECT_FALSE(blastLeft.ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// A respin that blows up a further cart counts its win up to the server's and celebrates it first; then the cart goes
// off and turns over its award, and the flow leaves its cart sequence for the round's end.
TEST_F(MightyDiggerRound, ARespinCountsItsWinBeforeItBlowsUpAFurtherCart) {
    Deal("cart-during-respins");
    Stake();
    std::vector<std::string> steps;
    std::optional<double> shownAtBlast;
    PlayUntil(
        "the respin bonus's end",
        [&] {
            const std::string text = Slot().StartReciprocalText->GetText();
            if (steps.empty() || steps.back() != text) {
                steps.push_back(text);
            }
            if (text == "再中Respin結算流程從RespinGame進入SmallGame" && !shownAtBlast) {
                shownAtBlast = MainUser().ArtWinCredit();
                EXPECT_DOUBLE_EQ(*shownAtBlast, MainUser().WinCredit());
                EXPECT_GT(*shownAtBlast, 0);
            }
            return shownAtBlast && Slot().IsAtRest();
        },
        3 * kRoundTimeout);
    const std::vector<std::string> respin{"再中Respin結算流程從RespinGame進入SmallGame", "RespinGame入場動畫流程開始",
                                          "RespinGame入場動畫流程結束", "結算流程從SmallGame進入End"};
    const auto found = std::ranges::search(steps, respin).begin();
    ASSERT_NE(found, steps.end()) << fmt::format("{}", fmt::join(steps, " | "));
    // Its score has gone on past the celebration, whether it had one or not.
    EXPECT_TRUE(found[-1].starts_with("結算流程從Score進入")) << found[-1];
    PlayOut();
    ExpectCreditSettled();
}

// Every wild that lands sends a coin to the bowl. The respins spin every reel, so the wilds planted for them land and
// send theirs with each respin. The bowl shows the server's level, which counts the same coins: the practice server
// fills a level with every six, up to the fourth.
TEST_F(MightyDiggerRound, EveryWildThatLandsSendsACoinThePlantedOnesWithEachRespin) {
    constexpr int kCoinsPerLevel = 6;
    constexpr int kTopLevel = 4;
    int coins = 0;
    // Each coin is counted once, as it takes off.
    const auto countCoins = [&coins] {
        for (Node* node : Scenes::Current().Children()) {
            if (node->name == "Flier" && node->Child("Picture").Get<Image>().sprite == FindSprite("Coin")) {
                node->name = "CountedCoin";
                ++coins;
            }
        }
    };
    const auto atRest = [] { return Slot()._S->Is<Slot_State_Reset>() && !Flags().WaitServerLock; };
    Deal("die-wilds");
    Stake();
    WaitUntil("the respin bonus", [&] {
        countCoins();
        return Slot().Bonus().respinTime && atRest();
    });
    const Cells planted = Round().EnemyFightMove;
    ASSERT_FALSE(planted.empty());
    int respins = 0;
    while (Slot().Bonus().respins > 0) {
        WaitForState<Slot_State_RollRun>();
        const int before = coins;
        WaitUntil("the respin's reels landed", [&] {
            countCoins();
            return Slot()._S->Is<Slot_State_ScoreAnimation>();
        });
        for (const int cell : planted) {
            EXPECT_EQ(Slot().reels->mResult.at(cell), WILD) << cell;
        }
        EXPECT_GE(coins - before, std::ssize(planted)) << "respin " << respins;
        WaitUntil("the respin over", [&] {
            countCoins();
            return atRest();
        });
        ++respins;
    }
    EXPECT_GE(respins, 1);
    Wait(1);
    countCoins();
    const int level = std::min(coins / kCoinsPerLevel, kTopLevel);
    EXPECT_EQ(Round().BankerPlayer, level) << coins << " coins";
    EXPECT_EQ(Slot().bowl->sprite, FindSprite(fmt::format("Bowl{}", level)));
    PlayOut();
    ExpectCreditSettled();
}

// The planted wilds stand over the reels while each respin turns; its score takes them away, to show the wilds that
// landed under them, and the next respin plants them again.
TEST_F(MightyDiggerRound, ARespinsScoreShowsTheLandedWildsInPlaceOfThePlantedOnes) {
    const auto planted = [](int cell) { return Slot().reels->Front(cell).Symbol() == FakeWild; };
    Deal("die-wilds");
    Stake();
    WaitUntil(
        "the respin bonus", [] { return Slot().Bonus().respinTime && Slot()._S->Is<Slot_State_Reset>(); },
        kRoundTimeout);
    int respins = 0;
    while (Slot().Bonus().respins > 0) {
        WaitForState<Slot_State_RollRun>();
        const Cells cells = Round().EnemyFightMove;
        ASSERT_FALSE(cells.empty());
        for (const int cell : cells) EXPECT_TRUE(planted(cell)) << "turning, respin " << respins << ", cell " << cell;
        WaitForState<Slot_State_ScoreAnimation>();
        Wait(0.1);
        for (const int cell : cells) {
            EXPECT_FALSE(planted(cell)) << "in the score, respin " << respins << ", cell " << cell;
            EXPECT_EQ(Slot().reels->Front(cell).Symbol(), WILD);
        }
        WaitUntil("the respin over", [] { return Slot()._S->Is<Slot_State_Reset>() && !Flags().WaitServerLock; });
        ++respins;
    }
    EXPECT_GE(respins, 2);
    PlayOut();
    ExpectCreditSettled();
}

// The wilds that a dice cart plants play their animation as they land on their cells, and stand still once it is
// over, before the respins begin.
TEST_F(MightyDiggerRound, PlantedWildsPlayTheirAnimationAsTheyLandThenStandStill) {
    const auto planted = [](int cell) { return Slot().reels->Front(cell).Symbol() == FakeWild; };
    const auto animating = [](int cell) {
        const Animator* moves = Slot().reels->Front(cell).face->Find<Animator>();
        return moves != nullptr && moves->IsIn("Win");
    };
    Deal("die-wilds");
    Stake();
    WaitUntil(
        "the wilds landed", [&] { return !Round().EnemyFightMove.empty() && planted(Round().EnemyFightMove.front()); },
        kRoundTimeout);
    const Cells cells = Round().EnemyFightMove;
    for (const int cell : cells) {
        EXPECT_TRUE(planted(cell)) << cell;
        EXPECT_TRUE(animating(cell)) << "landing, cell " << cell;
    }
    Wait(0.7);
    for (const int cell : cells) {
        EXPECT_TRUE(planted(cell)) << cell;
        EXPECT_FALSE(animating(cell)) << "after the landing, cell " << cell;
    }
    PlayOut();
    ExpectCreditSettled();
}

// Taken up between the two award rounds, the game can't tell which of the two carts lit is still to pay: the round
// that pays takes their pay from the server's win, and agrees with it.
TEST_F(MightyDiggerRound, TakenUpBetweenTwoAwardRoundsTheNextPaysWhatTheServerPays) {
    const auto lit = [](int reel) { return Slot().train->CartOver(reel).Child("Glow").ActiveSelf(); };
    Deal("cart-in-award");
    Stake();
    WaitUntil("the new cart blown up", [&] { return lit(4); }, kRoundTimeout);
    const int dealt = RoundsDealt();
    KillClient();
    SignIn();
    TakeSeat("MightyDigger");
    Wait(3);
    EXPECT_EQ(RoundsDealt(), dealt) << "it waits for a tap";
    EXPECT_TRUE(lit(2) && lit(4));
    Tap("SpinButton");
    WaitForState<Slot_State_ScoreAnimation>();
    EXPECT_DOUBLE_EQ(Slot().outcome.Total(), MainUser().WinCredit());
    EXPECT_GE(Slot().outcome.extra, 5 * MainUser().TotalBet - 1e-9) << "the Ore cart's five";
    PlayOut();
    EXPECT_EQ(RoundsDealt(), dealt + 1);
    EXPECT_FALSE(lit(2) || lit(4));
    ExpectCreditSettled();
}

// As the carts blown up open on their awards, an amount's cart and a dice cart hop open; the grand jackpot's and the
// super bonus's stand as they are.
TEST_F(MightyDiggerRound, OnlyAnAmountsCartAndADiceCartHopOpenOnTheirAwards) {
    MineTrain& train = *Slot().train;
    train.Paint({0, Small, GrandJackpot, SuperBonus, WinSpins, Ore}, {0, 5, 0, 0, 3, 2});
    for (int reel = 0; reel < kReels; ++reel) {
        train.ShowAward(reel);
    }
    const auto clip = [&train](int reel) -> std::string {
        for (const char* name : {"Minecart_AwardEndAni", "Minecart_AwardDiceEndAni", "Minecart_AwardTwoDiceEndAni"}) {
            if (train.CartOver(reel).Get<Animator>().IsIn(name)) return name;
        }
        return "";
    };
    EXPECT_EQ(clip(0), "Minecart_AwardEndAni");
    EXPECT_EQ(clip(1), "") << "the grand jackpot's";
    EXPECT_EQ(clip(2), "") << "the super bonus's";
    EXPECT_EQ(clip(3), "Minecart_AwardDiceEndAni");
    EXPECT_EQ(clip(4), "Minecart_AwardEndAni");
}

// Left after a cart was blown up, the game is taken up with its award round owed: the cart lit and standing open on its
// award, its frame flashed, the win so far in the credit's place, and the round waiting for a tap. It then costs
// nothing and holds the cart's reel.
TEST_F(MightyDiggerRound, AnAwardRoundOwedIsTakenUpAndWaitsForATap) {
    Deal("cart-small");
    Stake();
    WaitUntil("the cart blown up", [] { return Slot().train->CartOver(2).Child("Glow").ActiveSelf(); });
    const double blastWin = MainUser().WinCredit();
    const int dealt = RoundsDealt();
    KillClient();
    SignIn();
    TakeSeat("MightyDigger");
    Wait(3);
    EXPECT_EQ(RoundsDealt(), dealt) << "no round goes out by itself";
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>());
    EXPECT_TRUE(Slot().train->CartOver(2).Child("Glow").ActiveSelf());
    EXPECT_TRUE(Slot().train->CartOver(2).Child("FrameEffect").ActiveSelf()) << "its frame has flashed";
    EXPECT_TRUE(Slot().train->CartOver(2).Get<Animator>().IsIn("Minecart_AwardEndAni_Idle")) << "it stands open";
    EXPECT_EQ(TextOf("BonusTotal"), ScoreText(blastWin)) << "in the credit's place";
    const double balance = ServerBalance().value();
    Tap("SpinButton");
    WaitForState<Slot_State_RollRun>();
    EXPECT_FALSE(Slot().reels->ReelAt(2).IsSpinning());
    PlayOut();
    EXPECT_EQ(RoundsDealt(), dealt + 1);
    EXPECT_EQ(Records().back().TotalBet, 0);
    EXPECT_GE(Records().back().TotalWin, 5 * MainUser().TotalBet - 1e-9) << "the small prize";
    EXPECT_NEAR(ServerBalance().value(), balance + Records().back().TotalWin, 1e-6);
    ExpectCreditSettled();
}

// A cart blown up on the last spin of the super bonus is paid by the round after it before the super bonus settles.
// Its total holds every round from the blast that won it, as the server counts them, and so does that of a super
// bonus taken up between the last spin and its award.
TEST_F(MightyDiggerRound, ACartBlownUpOnTheLastFreeSpinIsPaidBeforeTheSuperBonusSettles) {
    const auto lastCartLit = [] {
        return Slot().freeGame.bonusTime && IsLastFreeSpin() && Slot().train->CartOver(2).Child("Glow").ActiveSelf();
    };
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "taken up again" : "played on");
        const std::size_t before = Records().size();
        Deal("cart-on-last-free-spin");
        Stake();
        const int dealt = RoundsDealt();
        PlayUntil("the last free spin's cart blown up", lastCartLit);
        if (leaves) {
            KillClient();
            SignIn();
            TakeSeat("MightyDigger");
            EXPECT_TRUE(Slot().freeGame.bonusTime) << "the super bonus taken up";
        }
        PlayUntil("the settlement", [] { return !Slot().freeGame.bonusTime; });
        EXPECT_EQ(RoundsDealt(), dealt + 5) << "the award of the blast, three free spins and the award of the last";
        EXPECT_EQ(Records().back().TotalBet, 0);
        EXPECT_GE(Records().back().TotalWin, 5 * MainUser().TotalBet - 1e-9) << "the small prize";
        double total = 0;
        for (std::size_t record = before; record < Records().size(); ++record) {
            total += Records()[record].TotalWin;
        }
        EXPECT_NEAR(Slot().freeGame.bonusWin, total, 1e-6);
        PlayOut();
        EXPECT_EQ(RoundsDealt(), dealt + 5);
        ExpectCreditSettled();
    }
}

// While a feature runs its total takes the credit's place, counted up with each of its rounds; the credit comes back
// as soon as the feature's last round is over.
TEST_F(MightyDiggerRound, TheCreditGivesWayToTheFeaturesTotalWhileItRuns) {
    const auto creditShown = [] { return Scenes::FindNode("CreditText") != nullptr; };
    const auto total = [this] { return TextOf("BonusTotal"); };
    ASSERT_TRUE(creditShown());
    Deal("die-respins");
    Stake();
    WaitUntil("the respin bonus", [] { return Slot().Bonus().respinTime; });
    EXPECT_FALSE(creditShown());
    int rounds = 0;
    PlayUntil("the respins", [&] {
        if (Slot()._S->Is<Slot_State_Reset>() && Slot().Bonus().respinTime && !creditShown()) {
            EXPECT_EQ(total(), ScoreText(Slot().Bonus().bonusWin));
            ++rounds;
        }
        return !Slot().Bonus().respinTime && Slot()._S->Is<Slot_State_Reset>();
    });
    EXPECT_GT(rounds, 0);
    EXPECT_TRUE(creditShown());

    Deal("super-bonus");
    Stake();
    PlayUntil("the super bonus", [] { return Slot().freeGame.bonusTime; });
    EXPECT_FALSE(creditShown());
    PlayUntil("a free spin's score", [] {
        return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_ScoreAnimation>() && MainUser().ArtWinCredit() > 0;
    });
    EXPECT_LT(Scenes::FindNode("BonusTotal")->Get<NumberLabel>().Value(), Slot().freeGame.bonusWin + 1e-9);
    PlayUntil("the settlement", [] { return !Slot().freeGame.bonusTime; });
    EXPECT_EQ(total(), ScoreText(Slot().freeGame.bonusWin));
    PlayOut();
    EXPECT_TRUE(creditShown());
    ExpectCreditSettled();
}

// The respin bonus celebrates once, its whole win after its last respin: neither the round that opens it nor the
// respins before the last celebrate their own wins. The last respin stands 3 s of the state's clock, which runs at
// twice the pace, before it celebrates.
TEST_F(MightyDiggerRound, TheRespinBonusCelebratesItsWholeWinAtItsEnd) {
    constexpr int kFramesOfNoTime = 2;
    Deal("die-multiplier");
    Stake();
    // Each round's win, and whether it celebrated: a celebration of no time ends in the frame after it starts.
    std::vector<std::pair<double, bool>> rounds;
    bool scoring = false;
    bool opened = false;
    int celebrating = 0;
    double scored = 0;
    double beforeCelebration = 0;  // of the last round
    // The respins spin by themselves: no tap cuts a celebration short.
    WaitUntil(
        "the respins",
        [&] {
            if (Slot()._S->Is<Slot_State_ScoreAnimation>()) {
                scored = scoring ? scored : Time::Now();
                scoring = true;
                if (Slot().winShow->AwardEnd && celebrating++ == 0) {
                    beforeCelebration = Time::Now() - scored;
                }
            } else if (scoring) {
                rounds.emplace_back(MainUser().WinCredit(), celebrating > kFramesOfNoTime);
                scoring = false;
                celebrating = 0;
            }
            opened = opened || Slot().Bonus().respinTime;
            return opened && !Slot().Bonus().respinTime && Slot()._S->Is<Slot_State_Reset>();
        },
        kRoundTimeout);
    ASSERT_GE(rounds.size(), 4u) << "the blast, the award round and the respins";
    double total = 0;
    for (std::size_t round = 0; round + 1 < rounds.size(); ++round) {
        EXPECT_FALSE(rounds[round].second) << "round " << round << " won " << rounds[round].first;
        total += rounds[round].first;
    }
    total += rounds.back().first;
    EXPECT_TRUE(rounds.back().second) << "the bonus won " << total;
    EXPECT_GE(beforeCelebration, 1.5 - 0.05);
    ExpectCreditSettled();
}

// As the respins end and the carts take their plain look, a dice cart's figure fades out where it stood.
TEST_F(MightyDiggerRound, ADiceCartsFigureFadesOutAsTheAwardIsCleared) {
    Deal("two-dice");
    Stake();
    WaitUntil("the respin bonus", [] { return Slot().Bonus().respinTime; });
    WaitUntil("its end", [] { return !Slot().Bonus().respinTime; }, kRoundTimeout);
    const Node* out = Slot().train->GetNode().FindChild("DiceTextOut");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->Get<Text>().GetText(), "X9");
    EXPECT_EQ(Slot().train->CartOver(2).Child("Value").Get<Text>().GetText(), "") << "the cart itself is plain";
    Wait(1);
    EXPECT_EQ(Slot().train->GetNode().FindChild("DiceTextOut"), nullptr) << "gone once faded";
}

// Two dice show a total above six, on faces of the multiplier's own set that add up to it, and its figure is written in
// the multiplier's own hand; the multiplier cart's total multiplies the respin's lines.
TEST_F(MightyDiggerRound, TwoDiceShowTheirTotalAndTheMultiplierTakesIt) {
    Deal("two-dice");
    Stake();
    const Node& cart = Slot().train->CartOver(2);
    WaitUntil("the respin bonus", [] { return Slot().Bonus().respinTime; });
    EXPECT_EQ(Slot().Bonus().mutiplier, 9);
    EXPECT_TRUE(cart.Child("Dice").Child("Die0").ActiveSelf()) << "two dice";
    EXPECT_EQ(cart.Child("Value").Get<Text>().GetText(), "X9");
    const auto faceOf = [&cart](std::string_view die) {
        for (int face = 1; face <= 6; ++face) {
            if (cart.Child("Dice").Child(die).Get<Image>().sprite == FindSprite(fmt::format("Die122_{}", face))) {
                return face;
            }
        }
        return 0;
    };
    EXPECT_EQ(faceOf("Die0") + faceOf("Die1"), 9) << faceOf("Die0") << " and " << faceOf("Die1");
    EXPECT_GT(faceOf("Die0"), 0);
    EXPECT_GT(faceOf("Die1"), 0);
    EXPECT_FALSE(cart.Child("Value").Get<Text>().style.color == look::kGoldValue.color) << "the plain gold hand";
    PlayOut();
    EXPECT_EQ(Slot().Bonus().mutiplier, 1) << "back to none when the respins are over";
    ExpectCreditSettled();
}

// A feature's total grows by the server's win of each round, not by the client's own pricing: with a room pay table
// that the server doesn't use, the two differ, and the respin bonus's total and the super bonus's follow the server.
TEST_F(MightyDiggerRound, AFeaturesTotalGrowsByTheServersWinOfEachRound) {
    const ExpectedErrors differs("伺服器分數有異");
    ServerPays doubled = kPays.ToServer();
    for (auto& [key, rate] : doubled) {
        rate *= 2;
    }
    doubled[Ore] = 1;  // one key over the local table's thirty: the room's table is used
    ASSERT_GE(doubled.size(), static_cast<std::size_t>(kServerPaysFrom));
    Room().MagnificationForm = doubled;
    struct Case {
        const char* scenario;
        bool superBonus;
    };
    for (const Case test : {Case{"die-multiplier", false}, Case{"free-games", true}}) {
        SCOPED_TRACE(test.scenario);
        const auto running = [&test] {
            return test.superBonus ? Slot().freeGame.bonusTime : Slot().Bonus().respinTime;
        };
        const auto total = [&test] { return test.superBonus ? Slot().freeGame.bonusWin : Slot().Bonus().bonusWin; };
        Deal(test.scenario);
        Stake();
        bool scoring = false;
        bool inFeature = false;  // the round on screen rolled inside the feature
        double before = 0;
        double most = 0;
        int lineWins = 0;
        bool opened = false;
        WaitUntil(
            "the feature",
            [&] {
                const bool inScore = Slot()._S->Is<Slot_State_ScoreAnimation>();
                if (Slot()._S->Is<Slot_State_RollRun>()) {
                    inFeature = running();
                    before = most = total();
                }
                if (inScore) {
                    most = std::max(most, total());
                } else if (scoring && inFeature) {
                    lineWins += Slot().outcome.wins.empty() ? 0 : 1;
                    EXPECT_NEAR(most - before, MainUser().WinCredit(), 1e-6)
                        << "the client priced " << Slot().outcome.Total();
                }
                scoring = inScore;
                opened = opened || running();
                return opened && !running() && Slot()._S->Is<Slot_State_Reset>();
            },
            kRoundTimeout);
        EXPECT_GT(lineWins, 0) << "a round of the feature whose lines win";
        PlayOut();
    }
}

// A dice cart's title stands, with nothing dimming the train, from 0.6 s after the award until its dice have shaken
// 3 s more and fall; it shows only the rows of the kinds the dice give, the lowest at the bottom.
TEST_F(MightyDiggerRound, TheDiceTitleStandsThroughTheShake) {
    const Node& title = *Slot().awardTitle;
    const Node& cart = Slot().train->CartOver(2);
    Deal("die-wilds");
    Stake();
    WaitUntil("the title", [&title] { return title.ActiveSelf(); }, kRoundTimeout);
    const double shown = Time::Now();
    EXPECT_TRUE(title.Child("Wilds").ActiveSelf());
    EXPECT_FLOAT_EQ(title.Child("Wilds").position.y, -4);
    EXPECT_FALSE(title.Child("Respins").ActiveSelf());
    EXPECT_FALSE(title.Child("Multiplier").ActiveSelf());
    EXPECT_FALSE(Slot().banner->IsOpen());
    Wait(3 + 1.5);
    EXPECT_TRUE(title.ActiveSelf()) << "in the middle of the shake";
    EXPECT_TRUE(title.Get<Animator>().IsIn("BonusIn"));
    EXPECT_FALSE(Slot().banner->IsOpen());
    EXPECT_EQ(cart.Child("Value").Get<Text>().GetText(), "") << "the dice not yet fallen";
    WaitUntil("the title going", [&title] { return title.Get<Animator>().IsIn("BonusOut"); });
    EXPECT_NEAR(Time::Now() - shown, 6, 0.1);
    EXPECT_EQ(cart.Child("Value").Get<Text>().GetText(), "4") << "as the dice fall";
    PlayOut();
    ExpectCreditSettled();
}

// Dice carts blown up together are paid by one award round, whose title shows a row for each kind that they give,
// stacked from the bottom: wilds, respins, multiplier. Its caption stands over the highest row, and its panel holds
// them all.
TEST_F(MightyDiggerRound, DiceCartsBlownUpTogetherShareATitleWithARowForEachKind) {
    struct Case {
        const char* scenario;
        std::map<std::string, float> rows;  // those shown, at their heights
        int respins;
        int multiplier;
    };
    const Node& title = *Slot().awardTitle;
    for (const Case& test : {Case{"two-dice-carts", {{"Wilds", -4}, {"Respins", 73}}, 3, 1},
                             Case{"three-dice-carts", {{"Wilds", -4}, {"Respins", 73}, {"Multiplier", 147}}, 3, 3}}) {
        SCOPED_TRACE(test.scenario);
        Deal(test.scenario);
        Stake();
        WaitUntil("the title", [&title] { return title.ActiveSelf(); }, kRoundTimeout);
        float top = 0;
        for (const char* row : {"Wilds", "Respins", "Multiplier"}) {
            const Node& node = title.Child(row);
            const auto shown = test.rows.find(row);
            ASSERT_EQ(node.ActiveSelf(), shown != test.rows.end()) << row;
            if (node.ActiveSelf()) {
                EXPECT_FLOAT_EQ(node.position.y, shown->second) << row;
                top = std::max(top, node.position.y + node.size.y / 2);
            }
        }
        const Node& caption = title.Child("Caption");
        const Node& back = title.Child("Back");
        EXPECT_GT(caption.position.y - caption.size.y / 2, top - 1) << "over the rows";
        EXPECT_LT(back.position.y - back.size.y / 2, -4 - kTitleRow.y / 2);
        EXPECT_GT(back.position.y + back.size.y / 2, caption.position.y + caption.size.y / 2);
        WaitUntil("the respins", [] { return Slot().Bonus().respinTime; });
        EXPECT_EQ(Slot().Bonus().respins, test.respins);
        EXPECT_EQ(Slot().Bonus().mutiplier, test.multiplier);
        EXPECT_EQ(std::ssize(Round().EnemyFightMove), 4) << "the wilds cart's";
        PlayOut();
        ExpectCreditSettled();
    }
}

// The miner stands in full view: clear of the jackpots' column above him, the bet bar below and the floating button
// beside him, and inside the screen, at every shape of it.
TEST_F(MightyDiggerRound, TheMinerStandsClearOfTheJackpotsAndTheBetBar) {
    for (const Vec2 size : {Vec2{1366, 768}, Vec2{1024, 768}, Vec2{1600, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Presenter::Get().GetWindow().Resize(size.x, size.y);
        Wait(0.1);
        const Rect miner = Screen::RectOf(Slot().miner->GetNode());
        EXPECT_TRUE(Rect::Around({}, Screen::Size()).Contains(miner.Centre()));
        for (const Node* pill : Sight::Find("GameJackpots")->Children()) {
            EXPECT_FALSE(miner.Overlaps(Screen::RectOf(*pill))) << pill->name;
        }
        EXPECT_FALSE(miner.Overlaps(Screen::RectOf(Sight::Find("H_Plane")->Child("Back"))));
        EXPECT_FALSE(miner.Overlaps(Screen::RectOf(*Sight::Find("浮動按鈕"))));
    }
}

// On a 1366x768 screen the jackpots' captions and amounts are large enough to read, and their pills stand on the
// screen, clear of each other, of the logo above them and of the lines' numbers beside them.
TEST_F(MightyDiggerRound, TheJackpotsAreLargeEnoughToReadAndStandClearOfTheLogoAndTheLines) {
    constexpr float kReadableCaption = 14;  // pixels of the em
    constexpr float kReadableAmount = 20;
    Presenter::Get().GetWindow().Resize(1366, 768);
    Wait(0.1);
    const float pixels = Screen::ViewportSize().y / Screen::Size().y;
    const auto fitted = [pixels](const Node& text) {
        return text.Get<Text>().FittedSize() * Screen::RectOf(text).Height() / text.size.y * pixels;
    };
    const Rect screen = Rect::Around({}, Screen::Size());
    const Rect logo = Screen::RectOf(*Sight::Find("Logo"));
    const std::vector<Node*> marks = Sight::Find("LineMarks")->Children();
    ASSERT_FALSE(marks.empty());
    const std::vector<Node*> pills = Sight::Find("GameJackpots")->Children();
    ASSERT_EQ(pills.size(), kJackpotOdds.size() + 1);
    for (std::size_t at = 0; at < pills.size(); ++at) {
        const Node& pill = *pills[at];
        SCOPED_TRACE(pill.name);
        const Rect box = Screen::RectOf(pill);
        EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max));
        EXPECT_FALSE(box.Overlaps(logo));
        for (const Node* mark : marks) {
            EXPECT_FALSE(box.Overlaps(Screen::RectOf(*mark))) << mark->name;
        }
        if (at > 0) {
            EXPECT_FALSE(box.Overlaps(Screen::RectOf(*pills[at - 1])));
        }
        EXPECT_GE(fitted(pill.Child("Caption")), kReadableCaption);
        EXPECT_GE(fitted(pill.Child(pill.name.substr(0, pill.name.size() - 3))), kReadableAmount);
    }
}

// A bomb rises from the dynamite to its cart turning a quarter one way, and falls back, to a little above where it
// rose from, turning the other way. Of two dynamites on the reel, it rises from the lower.
TEST_F(MightyDiggerRound, TheBombsTurnOneWayUpAndTheOtherDown) {
    for (const std::string scenario : {"cart-small", "two-dynamites"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        WaitUntil("the bomb", [] { return Scenes::FindNode("Bomb") != nullptr; }, kRoundTimeout);
        const Node* bomb = Scenes::FindNode("Bomb");
        const float from = bomb->WorldPosition().y;
        int lowest = -1;
        for (const int cell : Slot().reels->CellsOf(2)) {
            if (Slot().reels->mResult.at(cell) == Dynamite) lowest = cell;
        }
        ASSERT_GE(lowest, 0);
        // Seen a frame on its way up, a cell's height short of the next dynamite up.
        const float dynamite = Slot().reels->Cell(lowest).GetNode().WorldPosition().y;
        EXPECT_GE(from, dynamite - 1) << "from the lowest dynamite";
        EXPECT_LT(from, dynamite + Slot().reels->CellSize().y / 2);
        EXPECT_EQ(std::ssize(Sight::FindAll("Bomb")), 1) << "one bomb a reel";
        const float cart = Slot().train->CartOver(2).WorldPosition().y;
        float top = from;
        float turnAtTop = 0;
        float least = 0;
        float last = from;
        WaitUntil("the bomb's flight", [&] {
            bomb = Scenes::FindNode("Bomb");
            if (bomb == nullptr) {
                return true;
            }
            last = bomb->WorldPosition().y;
            if (last > top) {
                top = last;
                turnAtTop = bomb->rotation.z;
            }
            least = std::min(least, bomb->rotation.z);
            return false;
        });
        // Sampled a frame at a time, it may be seen a little short of where it goes.
        EXPECT_NEAR(top, cart, 3);
        EXPECT_NEAR(turnAtTop, 90, 1);
        EXPECT_NEAR(least, -90, 1);
        EXPECT_GT(last, from) << "it falls back short of the dynamite";
        PlayOut();
    }
}

// A cart's bomb rises as its dynamite goes off, with the blast's star, and the cart starts to show its award once the
// bomb's flight of 0.9 s is over.
TEST_F(MightyDiggerRound, TheBombRisesAsTheDynamiteGoesOff) {
    Deal("cart-small");
    Stake();
    WaitUntil("the blast", [] { return Scenes::Current().FindDescendant("BombStar") != nullptr; }, kRoundTimeout);
    const double blast = Time::Now();
    EXPECT_NE(Scenes::FindNode("Bomb"), nullptr) << "the bomb rises with the star";
    const Node& title = Slot().train->CartOver(2).Child("DiceTitle");
    WaitUntil("the award", [&] { return title.ActiveInHierarchy(); });
    EXPECT_NEAR(Time::Now() - blast, 0.9, 0.03);
    PlayOut();
    ExpectCreditSettled();
}

// As the seat is taken, the carts over the reels pull in by one place to where they stand, the last out of the tunnel,
// steadily and without a shake; the cart gone stays out of sight, neither tunnel puffs and the bowl stands still.
TEST_F(MightyDiggerRound, TheTrainPullsInAsTheSceneOpens) {
    KillClient();
    SignIn();
    struct Sample {
        float x, y, alpha, goneAlpha, bowl;
        bool puffs;
    };
    std::vector<Sample> samples;
    const Object watch;
    Scenes::Loaded().Once(watch, [&] {
        Scenes::Current().Add<EachFrame>([&] {
            const auto* game = Scenes::Find<MightyDigger_QvGM>();
            if (game == nullptr || !game->train) return;
            const Node& train = game->train->GetNode();
            const Node& last = game->train->CartOver(kReels - 1);
            samples.push_back({last.position.x, last.position.y, last.alpha, train.Child("Cart0").alpha,
                               game->bowl->GetNode().scale.x,
                               train.Child("TunnelIn").Get<Animator>().IsIn("Tunnel") ||
                                   train.Child("TunnelOut").Get<Animator>().IsIn("Tunnel")});
        });
    });
    TakeSeat("MightyDigger");
    const MineTrain& train = *Slot().train;
    const float pitch = train.CartOver(1).position.x - train.CartOver(0).position.x;
    const float at = train.CartOver(kReels - 1).position.x;
    ASSERT_GT(samples.size(), 2u);
    EXPECT_NEAR(samples.front().x - at, pitch, pitch / 10) << "from a place to the right";
    EXPECT_LT(samples.front().alpha, 0.1f) << "out of the tunnel";
    EXPECT_FLOAT_EQ(samples.back().x, at);
    EXPECT_FLOAT_EQ(samples.back().alpha, 1);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(samples[i].goneAlpha, 0) << "the cart gone, frame " << i;
        EXPECT_FALSE(samples[i].puffs) << "frame " << i;
        EXPECT_EQ(samples[i].y, samples.front().y) << "frame " << i;
        EXPECT_EQ(samples[i].bowl, samples.front().bowl) << "frame " << i;
        if (i > 0) EXPECT_LE(samples[i].x, samples[i - 1].x) << "frame " << i;
    }
}

// The stopped reels rest a second of the state's clock, which runs at twice the pace, before the score; a round
// rests 0.1 s at its end, and 1.5 s while auto play goes on.
TEST_F(MightyDiggerRound, TheReelsRestBeforeTheScoreAndAutoPlayRestsLongerAtTheEnd) {
    const auto rests = [this] {
        WaitUntil("the reels at rest", [] { return Slot()._S->Is<Slot_State_RollRun>() && Slot().reels->AtRest(); });
        const double stopped = Time::Now();
        WaitForState<Slot_State_ScoreAnimation>();
        const double scored = Time::Now();
        WaitUntil("the round's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        return std::pair{scored - stopped, Time::Now() - scored};
    };
    Deal("lose");
    Stake();
    const auto [beforeScore, atEnd] = rests();
    EXPECT_NEAR(beforeScore, 0.5, 0.05);
    PlayOut();

    Deal("lose");
    Deal("lose");
    Tap("AutoButton");
    Tap("SpinButton");
    const auto [autoBeforeScore, autoAtEnd] = rests();
    EXPECT_NEAR(autoBeforeScore, 0.5, 0.05);
    EXPECT_NEAR(autoAtEnd - atEnd, (1.5 - 0.1) / 2, 0.05);
    Tap("AutoButton");
    PlayOut();
}

// A round that pays a cart shows its win beside the reels, which fades as the next spin starts; a plain round
// shows nothing there.
TEST_F(MightyDiggerRound, ACartRoundShowsItsWinBesideTheReelsUntilTheNextSpin) {
    const Node& text = *Slot().bonusWinText;
    Deal("lose");
    Stake();
    PlayOut();
    EXPECT_FALSE(text.ActiveSelf());

    Deal("cart-small");
    Stake();
    WaitUntil("the win beside the reels", [&text] { return text.ActiveSelf(); });
    EXPECT_EQ(text.Child("Value").Get<Text>().GetText(),
              UserInterfaceInfo().ScoreConvertRatioForText(MainUser().WinCredit()));
    PlayOut();
    EXPECT_EQ(text.alpha, 1);
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    Wait(0.5);
    EXPECT_EQ(text.alpha, 0);
    PlayOut();
}

// A winning spin of the super bonus shows its win beside the reels too, clear of the super bonus's box, of its
// multiplier and of the respin bonus's box, when that is up as well.
TEST_F(MightyDiggerRound, ASuperBonusSpinShowsItsWinBesideTheReels) {
    const Node& text = *Slot().bonusWinText;
    const auto clear = [&text] {
        const Rect shown = Screen::RectOf(text.Child("Panel"));
        return !shown.Overlaps(Screen::RectOf(Slot().freeGamePanel->GetNode().Child("FreeGameBox"))) &&
               !shown.Overlaps(Screen::RectOf(*Sight::Find("FreeGameMultiplier"))) &&
               !(Slot().bonusBox->ActiveSelf() && shown.Overlaps(Screen::RectOf(Slot().bonusBox->Child("Panel"))));
    };
    Deal("cart-in-super-bonus");
    Stake();
    int alone = 0;
    int besideTheBox = 0;
    PlayUntil("the settlement", [&] {
        if (text.ActiveSelf() && Round().FreeGameAction && Round().FreeGameRound > 0) {
            ++(Slot().bonusBox->ActiveSelf() ? besideTheBox : alone);
            if (Slot()._S->Is<Slot_State_ScoreAnimation>() && text.Get<Animator>().IsIn("BonusWinEffect")) {
                EXPECT_EQ(text.Child("Value").Get<Text>().GetText(),
                          UserInterfaceInfo().ScoreConvertRatioForText(MainUser().WinCredit()));
            }
            EXPECT_TRUE(clear());
        }
        return Slot().banner->IsOpen() && IsLastFreeSpin();
    });
    EXPECT_GT(alone, 0);
    EXPECT_GT(besideTheBox, 0);
    PlayOut();
    ExpectCreditSettled();
}

// The cart award that wins the super bonus stands through its opening: its carts stay lit, the train stays where it is
// as the super bonus's first spin starts, that spin holds the reel whose cart was blown up, as an award round does,
// and it stands 3 s of the state's clock before its carts go out.
TEST_F(MightyDiggerRound, TheCartAwardThatWinsTheSuperBonusStandsUntilItsFirstSpinEnds) {
    const auto lit = [] {
        int carts = 0;
        for (int reel = 0; reel < kReels; ++reel) carts += Slot().train->CartOver(reel).Child("Glow").ActiveSelf();
        return carts;
    };
    Deal("super-bonus");
    Stake();
    PlayUntil("the opening", [] { return Slot().opening->ActiveSelf(); });
    EXPECT_GT(lit(), 0);
    PlayUntil("the first spin", [] { return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(Slot().reels->ReelAt(2).IsSpinning()) << "the reel of the cart that won the super bonus stands";
    for (const int reel : {0, 1, 3, 4}) {
        EXPECT_TRUE(Slot().reels->ReelAt(reel).IsSpinning()) << reel;
    }
    const float trainAt = Slot().train->CartOver(0).position.x;
    Wait(0.3);
    EXPECT_FLOAT_EQ(Slot().train->CartOver(0).position.x, trainAt) << "the train stands";
    EXPECT_GT(lit(), 0);
    WaitForState<Slot_State_ScoreAnimation>();
    EXPECT_GT(lit(), 0);
    const double scored = Time::Now();
    std::set<std::string> steps;
    WaitUntil("the first spin over", [this, &steps] {
        steps.insert(TextOf("StartReciprocalText"));
        return Slot()._S->Is<Slot_State_Reset>();
    });
    EXPECT_GE(Time::Now() - scored, 3 / 2.0) << "it stood as an award round, on a clock of twice the pace";
    EXPECT_EQ(lit(), 0);
    EXPECT_TRUE(steps.contains("無繼續中Respin結算流程從RespinGame進入End"));
    EXPECT_FALSE(steps.contains("結算流程從RespinGame進入End"));
    PlayOut();
    ExpectCreditSettled();
}

// More spins won in the super bonus open no banner: its box counts them as the server does.
TEST_F(MightyDiggerRound, MoreSpinsOfTheSuperBonusComeWithoutABanner) {
    Deal("super-bonus-again");
    Stake();
    PlayUntil("the super bonus", [] { return Slot().freeGame.bonusTime && !Slot().banner->IsOpen(); });
    int mostTotal = 0;
    int bannersInIt = 0;
    bool open = false;
    PlayUntil("the settlement", [&] {
        mostTotal = std::max(mostTotal, Round().FreeGameRoundTotal);
        if (Slot().banner->IsOpen() && !open && !IsLastFreeSpin()) {
            ++bannersInIt;
        }
        open = Slot().banner->IsOpen();
        return open && IsLastFreeSpin();
    });
    EXPECT_EQ(mostTotal, 6) << "the super bonus was given three more spins";
    EXPECT_EQ(Slot().freeGame.total, 6);
    EXPECT_EQ(bannersInIt, 0);
    PlayOut();
    ExpectCreditSettled();
}

// The grand jackpot's amount shortens in thousands from 10,000 and in millions from a million.
TEST_F(MightyDiggerRound, TheGrandJackpotShortensLargeAmounts) {
    const Text& grand = Scenes::FindNode("GameJackpots")->Child("GrandBox/Grand").Get<Text>();
    const std::vector<double> room = Round().JPGameInfo;
    for (const auto& [odds, unit] : {std::pair{100.0, ""}, std::pair{100'000.0, "k"}, std::pair{10'000'000.0, "m"}}) {
        SCOPED_TRACE(odds);
        Round().JPGameInfo = {odds, 0, 0, 0, 1, 0, 0, 0, 1};
        Wait(0.6);
        const std::string shown = grand.GetText();
        EXPECT_EQ(shown.find_first_of("km"), std::string_view(unit).empty() ? std::string::npos : shown.size() - 1)
            << shown;
        EXPECT_TRUE(shown.ends_with(unit)) << shown;
    }
    Round().JPGameInfo = room;
}

// The carts that a round blows up go off together: the first, third and fifth reels' blasts sound in one frame.
TEST_F(MightyDiggerRound, TheCartsThatARoundBlowsUpGoOffTogether) {
    const SoundPlays plays;
    Deal("three-dice-carts");
    Stake();
    const std::array blasts{MightyDigger_Sound::MD_reel1, MightyDigger_Sound::MD_reel3, MightyDigger_Sound::MD_reel5};
    std::map<std::size_t, double> heard;
    PlayUntil("the blasts", [&] {
        for (std::size_t reel = 0; reel < blasts.size(); ++reel) {
            if (!heard.contains(reel) && plays.Of(blasts[reel]) > 0) heard[reel] = Time::Now();
        }
        return heard.size() == blasts.size();
    });
    EXPECT_EQ(heard.at(0), heard.at(1));
    EXPECT_EQ(heard.at(1), heard.at(2));
    PlayOut();
    ExpectCreditSettled();
}

// As the respins end, their box leaves by the frame's way out, with its last figures; the next respin bonus brings it
// back whole, where it stood.
TEST_F(MightyDiggerRound, TheRespinBoxLeavesByTheFramesWayOut) {
    Node& box = *Slot().bonusBox;
    for (int bonus = 0; bonus < 2; ++bonus) {
        Deal("die-respins");
        Stake();
        PlayUntil("the respin bonus", [] { return Slot().Bonus().respinTime; });
        EXPECT_EQ(box.alpha, 1) << "bonus " << bonus;
        EXPECT_EQ(box.scale.x, 1) << "bonus " << bonus;
        EXPECT_EQ(box.position, Vec3(kBonusBoxAt.x, kBonusBoxAt.y, 0)) << "bonus " << bonus;
        PlayUntil("the respins' end", [] { return !Slot().Bonus().respinTime; });
        EXPECT_TRUE(box.ActiveSelf());
        EXPECT_TRUE(box.Get<Animator>().IsIn("BonusFrameOut"));
        EXPECT_EQ(box.Child("Respins").Get<Text>().GetText(), "0") << "its figures stay as it goes";
        EXPECT_NE(box.Child("Win").Get<Text>().GetText(), UserInterfaceInfo().ScoreConvertRatioForText(0));
        const double out = Time::Now();
        WaitUntil("the box gone", [&] { return Time::Now() - out > 0.6; });
        EXPECT_FALSE(box.ActiveSelf());
        PlayOut();
        ExpectCreditSettled();
    }
}

// The respins cart counts its respins down with each respin, to 0 on the last, and the count sounds as it steps.
TEST_F(MightyDiggerRound, TheRespinsCartCountsDownToNought) {
    const SoundPlays plays;
    const Text& count = Slot().train->CartOver(2).Child("Value").Get<Text>();
    Deal("die-respins");
    Stake();
    const Animator& steps = count.GetNode().Get<Animator>();
    std::vector<std::string> counts;
    int stepped = 0;
    PlayUntil("the respins' end", [&] {
        if (Slot().Bonus().respinTime && (counts.empty() || counts.back() != count.GetText())) {
            counts.push_back(count.GetText());
            stepped += steps.IsIn("DiceTxtChange") ? 1 : 0;
        }
        return counts.size() > 1 && !Slot().Bonus().respinTime;
    });
    EXPECT_EQ(counts, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(stepped, 3) << "each step down plays the count's change, the first count none";
    EXPECT_EQ(plays.Of(MightyDigger_Sound::MD_minerDiceTxtAward), 3);
    PlayOut();
    ExpectCreditSettled();
}

// Over a dice cart its dice come up in stars as its award turns over, and roll as they shake; over a grand-jackpot
// cart, fire goes up with the fire's sound.
TEST_F(MightyDiggerRound, ACartsEffectsMarkItsDiceAndItsJackpot) {
    std::set<std::string> seen;
    const auto look = [&seen] {
        for (int reel = 0; reel < kReels; ++reel) {
            const Node& effect = Slot().train->CartOver(reel).Child("Effect");
            if (effect.ActiveSelf() && !effect.Get<Animator>().IsIn("Idle")) {
                seen.emplace(effect.Get<Animator>().StateName());
            }
        }
    };
    Deal("die-respins");
    Stake();
    PlayUntil("the respin bonus", [&] {
        look();
        return Slot().Bonus().respinTime;
    });
    PlayOut();
    EXPECT_EQ(seen, (std::set<std::string>{"DiceStar", "DiceRoll"}));

    seen.clear();
    const SoundPlays plays;
    Deal("cart-grand-jackpot");
    Stake();
    PlayUntil("the fire", [&] {
        look();
        return seen.contains("Fire");
    });
    EXPECT_EQ(plays.Of(MightyDigger_Sound::MD_minerFire), 1);
    PlayOut();
    EXPECT_EQ(seen, std::set<std::string>{"Fire"});
    ExpectCreditSettled();
}

// The dice shake without their roll, which comes as they fall on their faces.
TEST_F(MightyDiggerRound, TheDiceRollAsTheyFallOnTheirFaces) {
    const Node& effect = Slot().train->CartOver(2).Child("Effect");
    const auto rolling = [&effect] { return effect.ActiveSelf() && effect.Get<Animator>().IsIn("DiceRoll"); };
    const SoundPlays plays;
    Deal("die-respins");
    Stake();
    bool rolledInTheShake = false;
    PlayUntil("the shake", [&] { return plays.Of(MightyDigger_Sound::MD_minerDiceRollAward) > 0; });
    PlayUntil("the faces", [&] {
        rolledInTheShake = rolledInTheShake || (rolling() && !Slot().Bonus().respinTime);
        return Slot().Bonus().respinTime;
    });
    EXPECT_FALSE(rolledInTheShake);
    EXPECT_TRUE(rolling());
    PlayOut();
    ExpectCreditSettled();
}

// A blown-up cart, once the bomb has flown up to it, shows its win title and starts to show its award, a pair of dice
// with a clip of its own; it then opens with the clip of its award: an amount, a die or a pair. A dice cart's dice
// then turn up and stand lit until they shake; they roll out, one die or two, as they fall, and a wilds cart's count
// fades in again as its wilds land.
TEST_F(MightyDiggerRound, ACartPlaysTheClipsOfItsAwardAndItsDice) {
    struct Case {
        const char* scenario;
        std::vector<std::string> cart;
        std::vector<std::string> dice;
    };
    for (const Case& test : {
             Case{"cart-small", {"Minecart_AwardAni", "Minecart_AwardEndAni"}, {}},
             Case{"die-wilds",
                  {"Minecart_AwardAni", "Minecart_AwardDiceEndAni", "Minecart_AwardDiceAwardEndLoopAni", "TwoDiceShake",
                   "Minecart_AwardDiceAwardAni"},
                  {"TwoDiceTurn", "OneDiceRoll_small", "DiceTxtFadIn_wild_end2"}},
             Case{"two-dice",
                  {"Minecart_AwardAni", "Minecart_AwardAni_twoDice", "Minecart_AwardTwoDiceEndAni",
                   "Minecart_AwardTwoDiceAwardEndLoopAni", "TwoDiceShake", "Minecart_AwardTwoDiceAwardAni"},
                  {"TwoDiceTurn", "TwoDiceRoll_small"}},
         }) {
        SCOPED_TRACE(test.scenario);
        const Node& cart = Slot().train->CartOver(2);
        std::vector<std::string> cartClips, diceClips, frameClips;
        Deal(test.scenario);
        Stake();
        // What the last round left playing is no clip of this one's.
        const std::string cartBefore{cart.Get<Animator>().StateName()};
        const std::string diceBefore{cart.Child("Dice").Get<Animator>().StateName()};
        const std::string frameBefore{cart.Child("FrameEffect").Get<Animator>().StateName()};
        int starBursts = 0;
        bool starBursting = false;
        const auto note = [](std::vector<std::string>& clips, const Animator& animator, const std::string& before) {
            const std::string now{animator.StateName()};
            if (now == "Idle" || now == "Blast" || (clips.empty() && now == before)) return;
            if (clips.empty() || clips.back() != now) clips.push_back(now);
        };
        // The title and the cart's clip as the status text names the step where the award starts to show.
        bool titled = false;
        std::string clipAtStatus;
        const auto noteBoth = [&] {
            note(cartClips, cart.Get<Animator>(), cartBefore);
            note(diceClips, cart.Child("Dice").Get<Animator>(), diceBefore);
            note(frameClips, cart.Child("FrameEffect").Get<Animator>(), frameBefore);
            // A star bursts at the dynamite as it goes off and again as the blast ends.
            const Node* star = Scenes::Current().FindDescendant("BombStar");
            const bool bursting = star != nullptr && star->Get<Animator>().IsIn("BombStar") &&
                                  star->Get<Animator>().NormalizedTime() < 0.5;
            starBursts += bursting && !starBursting;
            starBursting = bursting;
            if (clipAtStatus.empty() && Slot().StartReciprocalText->GetText() == "RespinGame入場動畫流程開始") {
                clipAtStatus = cart.Get<Animator>().StateName();
                const Node& title = cart.Child("DiceTitle");
                titled = title.ActiveInHierarchy() && title.Get<Animator>().IsIn("DiceWinTitle");
            }
        };
        PlayUntil("the clips", [&] {
            noteBoth();
            return cartClips.size() >= test.cart.size() && diceClips.size() >= test.dice.size();
        });
        const double until = Time::Now() + 1;
        PlayUntil("a while after them", [&] {
            noteBoth();
            return Time::Now() >= until;
        });
        EXPECT_EQ(cartClips, test.cart);
        EXPECT_EQ(diceClips, test.dice);
        EXPECT_TRUE(titled) << "the win title shows as the award starts to show";
        EXPECT_EQ(frameClips, (std::vector<std::string>{"MincartAwardBombEffect", "MincartAwardEffect"}));
        EXPECT_EQ(starBursts, 2);
        EXPECT_TRUE(clipAtStatus.starts_with("Minecart_AwardAni")) << clipAtStatus;
        PlayOut();
        EXPECT_FALSE(cart.Child("DiceTitle").ActiveSelf()) << "a new train shows no title";
    }
    ExpectCreditSettled();
}

// Every dynamite goes off with its reel's sound: two on one reel sound twice, in one frame.
TEST_F(MightyDiggerRound, EachDynamiteOfAReelSoundsItsBlast) {
    const SoundPlays plays;
    Deal("two-dynamites");
    Stake();
    PlayUntil("the blast", [&] { return plays.Of(MightyDigger_Sound::MD_reel3) > 0; });
    EXPECT_EQ(plays.Of(MightyDigger_Sound::MD_reel3), 2);
    PlayOut();
    EXPECT_EQ(plays.Of(MightyDigger_Sound::MD_reel3), 2) << "no more after the blast";
    ExpectCreditSettled();
}

// A coin into the bowl excites the miner once, and he holds the last pose of his jump until the next spin.
TEST_F(MightyDiggerRound, ACoinExcitesTheMinerOnceAndHeHoldsHisLastPose) {
    Deal("bowl-level");
    Stake();
    WaitUntil("a coin", [] {
        const TrackEntry* clip = Slot().miner->Current();
        return clip != nullptr && clip->Name() == "excited" && !clip->Loops();
    });
    Wait(2);
    const TrackEntry* clip = Slot().miner->Current();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "excited");
    EXPECT_TRUE(clip->IsComplete());
    PlayOut();
}

// The seven texts shimmer from frame to frame about their odds times the total bet; from a result's arrival to the
// reels' start each holds the figure it last read, whatever the bet.
TEST_F(MightyDiggerRound, TheJackpotTextsHoldTheirFiguresWhileAResultWaitsForTheReels) {
    const double bet = MainUser().TotalBet;
    MainUser().TotalBet = 2;
    std::vector<double> shown;
    for (std::size_t level = 0; level < kJackpotOdds.size(); ++level) {
        const double text = Slot().JackpotText(level);
        EXPECT_GE(text, kJackpotOdds[level] * 2) << level;
        EXPECT_LE(text, kJackpotOdds[level] * 2 * 1.02 + 1e-9) << level;
        shown.push_back(text);
    }
    Flags().IsOpenGame = true;
    MainUser().TotalBet = 5;
    for (int frame = 0; frame < 3; ++frame) {
        for (std::size_t level = 0; level < kJackpotOdds.size(); ++level) {
            EXPECT_EQ(Slot().JackpotText(level), shown[level]) << level;
        }
    }
    Flags().IsOpenGame = false;
    EXPECT_GE(Slot().JackpotText(6), kJackpotOdds[6] * 5) << "the bet as it is, once the reels have started";
    MainUser().TotalBet = bet;
}

// The grand jackpot's amount is written every half second: a bet changed just after a writing shows half a second
// later, not at once.
TEST_F(MightyDiggerRound, TheGrandJackpotIsWrittenEveryHalfSecond) {
    const std::vector<double> room = Round().JPGameInfo;
    const double bet = MainUser().TotalBet;
    Round().JPGameInfo = {100, 0, 0, 0, 1, 0, 0, 0, 1};  // a factor of 1
    MainUser().TotalBet = 2;
    WaitUntil("a writing", [] { return Slot().GrandJackpotText() == 200; });
    MainUser().TotalBet = 3;
    Wait(0.3);
    EXPECT_EQ(Slot().GrandJackpotText(), 200);
    Wait(0.3);
    EXPECT_EQ(Slot().GrandJackpotText(), 300);
    MainUser().TotalBet = bet;
    Round().JPGameInfo = room;
}

// The super bonus's settlement sounds as its banner closes, 3.3 s after it opens, not as it opens; its amounts are
// drawn at their sizes' scale, and the normal game comes back 4 s after it has closed.
TEST_F(MightyDiggerRound, TheSettlementSoundsAsItCloses) {
    Deal("super-bonus");
    Stake();
    const auto status = [] { return Slot().StartReciprocalText->GetText(); };
    double scored = 0;
    PlayUntil("the settlement", [&] {
        if (!Slot()._S->Is<Slot_State_ScoreAnimation>()) {
            scored = 0;
        } else if (scored == 0) {
            scored = Time::Now();
        }
        return Slot().banner->IsOpen() && Round().FreeGameAction && Round().FreeGameRound == Round().FreeGameRoundTotal;
    });
    // The last spin, which blows up no carts, opens it as its score starts, with its win settled.
    const double open = Time::Now();
    EXPECT_LT(open - scored, 0.1);
    EXPECT_EQ(MainUser().ArtWinCredit(), MainUser().WinCredit());
    EXPECT_FALSE(GameAudio().IsSoundPlaying(MightyDigger_Sound::MD_FreeGame_settlement));
    // Its game win and feature win are drawn at the scale of their amounts.
    const Node& card = Slot().banner->GetNode().Child("BannerRoot/BannerCard");
    std::vector<Vec3> scales;
    for (int i = 0; i < card.ChildCount(); ++i) {
        if (card.Child(i).name == "BannerValue") scales.push_back(card.Child(i).scale);
    }
    ASSERT_EQ(scales.size(), 2u);
    for (const auto& [scale, amount] :
         {std::pair{scales[0], Slot().freeGame.GameWin()}, std::pair{scales[1], Slot().freeGame.FeatureWin}}) {
        EXPECT_FLOAT_EQ(scale.x, ChangeTxtSclae(amount).x);
        EXPECT_FLOAT_EQ(scale.y, ChangeTxtSclae(amount).y);
    }
    const std::string total = TextOf("BonusTotal");
    // It closes after 3.3 s with its sound, which ends the super bonus; the score goes on 7 s of the state's clock
    // after it opened, and stands as long again before the whole win is celebrated.
    WaitUntil("the settlement closed", [] { return !Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - open, 3.3, 0.1);
    EXPECT_TRUE(GameAudio().IsSoundPlaying(MightyDigger_Sound::MD_FreeGame_settlement));
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    WaitUntil("the way to the score", [&] { return status() == "結算流程從FreeGameSettlement進入Score"; });
    EXPECT_NEAR(Time::Now() - open, 3.5, 0.1);
    WaitUntil("the score's end", [&] { return status() != "結算流程從FreeGameSettlement進入Score"; });
    EXPECT_NEAR(Time::Now() - open, 7, 0.1);
    EXPECT_TRUE(Slot().freeGamePanel->GetNode().Child("FreeGameBox").ActiveSelf()) << "the super bonus's look";
    EXPECT_EQ(Slot().emblem->sprite, FindSprite("EmblemFree")) << "the super bonus's look";
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(MightyDigger_Song::MD_FreeGame_BGM));
    EXPECT_EQ(TextOf("BonusTotal"), total) << "its total in the credit's place";
    // The normal game's look and music come 4 s after it has closed; the super bonus's music stops at once.
    WaitUntil("the normal game's music",
              [] { return GameAudio().IsSpecialSongPlaying(MightyDigger_Song::MD_NormalGame_BGM); });
    EXPECT_NEAR(Time::Now() - open, 7.3, 0.1);
    EXPECT_EQ(status(), "FreeGame結算動畫流程結束");
    EXPECT_FALSE(Slot().freeGamePanel->GetNode().Child("FreeGameBox").ActiveSelf());
    EXPECT_EQ(Slot().emblem->sprite, FindSprite("Emblem"));
    for (const auto& song : GameAudio().Player().SoundingNow(AudioInfo::AudioType::music)) {
        EXPECT_NE(song.name, AudioTag(MightyDigger_Song::MD_FreeGame_BGM).name) << "fading: " << song.fadingOut;
    }
    PlayOut();
    ExpectCreditSettled();
}

// The super bonus opens 3 s of the state's clock, which runs at twice the pace, after the round that won it, and
// its opening stands 3 s and 11.4 s of that clock; both stand the round's celebration time longer. It sounds its title
// as it starts, with no music, and the super bonus's music comes in as its clip ends.
TEST_F(MightyDiggerRound, TheSuperBonusOpensAWhileAfterItsRoundAndStandsOnTheStateClock) {
    for (const char* scenario : {"super-bonus", "super-bonus-big-win"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        float celebrated = 0;
        WaitUntil(
            "the score of the round that wins it, past its celebration",
            [&celebrated] {
                const Slot_ArtWinController& celebration = *Slot().mBigWinArtController;
                if (celebration.IsOpen && IsTriggerSpin()) {
                    celebrated = GetAwardShowTime(static_cast<int>(celebration._WinKind) + 1);
                }
                return Slot().StartReciprocalText->GetText() == "結算流程從RespinGame進入FreeGameOpening";
            },
            kRoundTimeout);
        EXPECT_EQ(celebrated > 0, std::string_view(scenario) == "super-bonus-big-win");
        const double ended = Time::Now();
        WaitUntil("the opening", [] { return Slot().banner->IsOpen(); }, kRoundTimeout);
        const double opened = Time::Now();
        EXPECT_NEAR(opened - ended, (celebrated + 3) / 2, 0.1);
        EXPECT_TRUE(Slot()._S->Is<Slot_State_ScoreAnimation>()) << "the round ends after its opening";
        WaitUntil("the opening's title",
                  [] { return GameAudio().IsSoundPlaying(MightyDigger_Sound::MD_FreeGame_title); });
        EXPECT_LT(Time::Now() - opened, 0.1) << "as it starts";
        EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(MightyDigger_Song::MD_NormalGame_BGM));
        WaitUntil("the super bonus's music", [] {
            EXPECT_TRUE(Slot().banner->IsOpen());
            return GameAudio().IsSpecialSongPlaying(MightyDigger_Song::MD_FreeGame_BGM);
        });
        EXPECT_NEAR(Time::Now() - opened, 6.9, 0.1) << "as the opening's clip ends";
        EXPECT_FALSE(GameAudio().IsSoundPlaying(MightyDigger_Sound::MD_FreeGame_title));
        EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(MightyDigger_Song::MD_NormalGame_BGM));
        WaitUntil("the opening closed", [] { return !Slot().banner->IsOpen(); }, kRoundTimeout);
        EXPECT_NEAR(Time::Now() - opened, (celebrated + 3 + 11.4) / 2, 0.1);
        EXPECT_TRUE(Slot()._S->Is<Slot_State_ScoreAnimation>());
        WaitUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
        PlayOut();
        ExpectCreditSettled();
    }
}

// The round that wins the super bonus celebrates what the cart award that won it has paid, by that win's own kind. The
// super bonus's rounds celebrate nothing until it has settled; then it celebrates its whole win.
TEST_F(MightyDiggerRound, TheSuperBonusIsCelebratedAsItIsWonAndOnceItHasSettled) {
    const Slot_ArtWinController& celebration = *Slot().mBigWinArtController;
    const auto kindOf = [](double win) {
        const int type = GetAwardShowType(win);
        return type >= kFirstCelebratedType ? static_cast<WinKind>(type - 1) : WinKind::None;
    };
    Deal("super-bonus-big-win");
    Stake();
    // Each round's win adds up from the blast, until the super bonus is won.
    double award = 0;
    bool scoring = false;
    PlayUntil("the celebration of the round that wins the super bonus", [&] {
        const bool nowScoring = Slot()._S->Is<Slot_State_ScoreAnimation>();
        if (scoring && !nowScoring) {
            award += MainUser().WinCredit();
        }
        scoring = nowScoring;
        EXPECT_FALSE(celebration.IsOpen && !IsTriggerSpin()) << "a celebration before the super bonus is won";
        return celebration.IsOpen;
    });
    award += MainUser().WinCredit();
    ASSERT_TRUE(IsTriggerSpin());
    EXPECT_EQ(celebration._WinKind, kindOf(award));
    WaitUntil("the amount counted", [&] { return TextOf("BigWinText") == ScoreText(award); });
    EXPECT_EQ(TextOf("BonusTotal"), ScoreText(award)) << "in the credit's place";

    PlayUntil("the settlement", [&] {
        EXPECT_FALSE(celebration.IsOpen && Slot().freeGame.bonusTime) << "a super-bonus round celebrated";
        return Slot().banner->IsOpen() && IsLastFreeSpin();
    });
    PlayUntil("the whole bonus celebrated", [&] { return celebration.IsOpen; });
    EXPECT_FALSE(Slot().banner->IsOpen()) << "after the settlement";
    const double total = Slot().freeGame.bonusWin;
    EXPECT_GE(total, award);
    EXPECT_EQ(celebration._WinKind, kindOf(total));
    WaitUntil("the total counted", [&] { return TextOf("BigWinText") == ScoreText(total); });
    PlayOut();
    ExpectCreditSettled();
}

// Each round of the super bonus pulses its spins left as it starts.
TEST_F(MightyDiggerRound, EachSuperBonusRoundPulsesItsSpinsLeft) {
    const Node& box = Slot().freeGamePanel->GetNode().Child("FreeGameBox");
    const Animator& spins = box.Child("FreeSpinsLeft").Get<Animator>();
    Deal("free-games");
    Stake();
    int pulses = 0;
    float last = 0;
    std::vector<std::string> played;
    PlayUntil("the settlement", [&] {
        if (spins.IsIn("SpinsAni") && spins.NormalizedTime() < last) ++pulses;
        last = spins.IsIn("SpinsAni") ? spins.NormalizedTime() : 2;
        EXPECT_FALSE(spins.IsIn("SpinsAni") && !Round().FreeGameAction) << "outside the super bonus";
        // Under the spins left, the box counts the spins played: none as it opens, then the server's count as each
        // spin starts.
        if (box.ActiveInHierarchy()) {
            const std::string text = box.Child("FreeGameWin").Get<Text>().GetText();
            if (played.empty() || played.back() != text) played.push_back(text);
        }
        return Slot().banner->IsOpen() && IsLastFreeSpin();
    });
    EXPECT_GE(pulses, Round().FreeGameRoundTotal);
    std::vector<std::string> counted{"0"};
    for (int spin = 1; spin <= Round().FreeGameRoundTotal; ++spin) counted.push_back(std::to_string(spin));
    EXPECT_EQ(played, counted);
    EXPECT_EQ(box.Child("FreeGameWinCaption").Get<Text>().GetText(), Tr("md.played").Str());
    PlayOut();
    ExpectCreditSettled();
}

// In the super bonus a round that blows up a cart is marked as a respin bonus on the award's title, once its carts have
// turned over their awards and before the award pays; the super bonus's box only brings its spins left down.
TEST_F(MightyDiggerRound, ACartBlownUpInTheSuperBonusIsMarkedOnTheAwardTitle) {
    const Node& title = *Slot().awardTitle;
    const Animator& mark = title.Get<Animator>();
    const Animator& box = Slot().freeGamePanel->GetNode().Child("FreeGameBox").Get<Animator>();
    Deal("cart-in-super-bonus");
    Stake();
    double revealed = -1;
    bool revealing = false;
    WaitUntil(
        "the mark",
        [&] {
            const bool now = Slot().StartReciprocalText->GetText() == "RespinGame入場動畫流程開始";
            if (now && !revealing) revealed = Time::Now();
            revealing = now;
            return mark.IsIn("RespinBonus");
        },
        kRoundTimeout);
    EXPECT_TRUE(Slot().freeGame.bonusTime);
    EXPECT_NEAR(Time::Now() - revealed, 6, 0.1) << "as the carts' awards have turned over";
    EXPECT_TRUE(title.ActiveInHierarchy());
    EXPECT_EQ(title.Child("Caption").Get<Text>().GetText(), Tr("md.respin").Str());
    for (const char* row : {"Wilds", "Respins", "Multiplier"}) {
        EXPECT_FALSE(title.Child(row).ActiveSelf()) << row;
    }
    EXPECT_FALSE(box.IsIn("RespinBonus"));
    const double marked = Time::Now();
    WaitUntil("the mark's end", [&title] { return !title.ActiveSelf(); });
    EXPECT_NEAR(Time::Now() - marked, kRespinBonusMark, 0.1);
    EXPECT_EQ(Slot().freeGame.spins, Round().FreeType) << "the spins left as the server counts them";
    PlayOut();
    // A cart blown up by the award round that pays the first is not marked.
    Deal("cart-in-award-in-super-bonus");
    Stake();
    bool again = false;
    int marks = 0;
    float last = 2;
    PlayUntil("the settlement", [&] {
        again = again || Slot().StartReciprocalText->GetText() == "再中Respin結算流程從RespinGame進入SmallGame";
        const float now = mark.IsIn("RespinBonus") ? mark.NormalizedTime() : 2;
        marks += again && now < last ? 1 : 0;
        last = now;
        return Slot().banner->IsOpen() && IsLastFreeSpin();
    });
    EXPECT_TRUE(again);
    EXPECT_EQ(marks, 0);
    PlayOut();
    ExpectCreditSettled();
}

// Taken up in the middle of the respins, the bonus goes on where it was: its respins, multiplier and wilds.
TEST_F(MightyDiggerRound, ARespinBonusIsTakenUpWhereItWas) {
    Deal("die-wilds");
    Stake();
    WaitUntil("the respin bonus", [] { return Slot().Bonus().respinTime && Slot()._S->Is<Slot_State_Reset>(); });
    const Cells wilds = Round().EnemyFightMove;
    ASSERT_FALSE(wilds.empty());
    KillClient();
    SignIn();
    TakeSeat("MightyDigger");
    // The respins go on by themselves, and the server counts one as soon as it is dealt while the screen counts it
    // when it is shown: the two agree between respins, before the next goes out.
    WaitUntil("the bonus taken up, between respins", [] {
        return Slot().Bonus().respinTime && Slot()._S->Is<Slot_State_Reset>() && !Flags().WaitServerLock &&
               !Flags().IsOpenGame;
    });
    const std::vector<int>& respins = Round().LeftWild_X;
    ASSERT_GE(respins.size(), 2u);
    EXPECT_GE(Slot().Bonus().respins, 1);
    EXPECT_EQ(Slot().Bonus().respins, respins[0] - respins[1]) << "as the server counts them";
    // The last respin's score has shown the wilds that landed; the next respin plants them again.
    for (const int cell : wilds) {
        EXPECT_EQ(Slot().reels->Front(cell).Symbol(), WILD) << cell;
    }
    EXPECT_EQ(TextOf("BonusTotal"), ScoreText(Slot().Bonus().bonusWin)) << "in the credit's place";
    WaitForState<Slot_State_RollRun>();
    for (const int cell : wilds) {
        EXPECT_EQ(Slot().reels->Front(cell).Symbol(), FakeWild) << cell;
    }
    PlayOut();
    EXPECT_FALSE(Slot().Bonus().respinTime);
    ExpectCreditSettled();
}

// A super bonus taken up goes on with its own music, its spins left and played, and its look.
TEST_F(MightyDiggerRound, ASuperBonusIsTakenUpWithItsMusic) {
    Deal("free-games");
    Stake();
    WaitUntil(
        "a spin of the super bonus played",
        [] { return Round().FreeGameAction && Round().FreeGameRound >= 1 && Slot()._S->Is<Slot_State_Reset>(); },
        kRoundTimeout);
    KillClient();
    SignIn();
    TakeSeat("MightyDigger");
    WaitUntil("the super bonus taken up", [] { return Slot().freeGame.bonusTime; });
    Wait(0.1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(MightyDigger_Song::MD_FreeGame_BGM));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(MightyDigger_Song::MD_NormalGame_BGM));
    const Node& box = Slot().freeGamePanel->GetNode().Child("FreeGameBox");
    EXPECT_TRUE(box.ActiveSelf());
    EXPECT_EQ(box.Child("FreeGameWin").Get<Text>().GetText(), std::to_string(Round().FreeGameRound));
    PlayOut();
    ExpectCreditSettled();
}

// A respin bonus taken up labels and lights its carts by what they give, held or not: the respins' carts while
// respins remain, the multiplier's from 2 up, and the wilds' while their wilds stand. A cart blown up beside them
// that gives none of these keeps its plain look, though its reel is held.
TEST_F(MightyDiggerRound, ARespinBonusTakenUpLabelsItsCartsByWhatTheyGive) {
    // Between two respins, and for "dice-beside-ore" once its ore cart has been paid and respins are still to come.
    const auto ready = [](bool oreHeld) {
        return [oreHeld] {
            if (!Slot().Bonus().respinTime || !Slot()._S->Is<Slot_State_Reset>() || Round().OpenPrizeType) {
                return false;
            }
            if (!oreHeld) return true;
            // Respins still to come as the server counts them, so that the bonus is taken up.
            const std::vector<int>& respins = Round().LeftWild_X;
            if (respins.size() < 2 || respins[0] <= respins[1]) return false;
            for (int reel = 0; reel < 5; ++reel) {
                if (std::ssize(Round().WheelInfo) > reel && Round().WheelInfo.at(reel) == 1 &&
                    Round().RightWild_X.at(reel + 1) == Ore) {
                    return true;
                }
            }
            return false;
        };
    };
    for (const char* scenario :
         {"die-respins", "die-multiplier", "two-dice-carts", "three-dice-carts", "dice-beside-ore"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        const bool oreHeld = std::string_view(scenario) == "dice-beside-ore";
        if (oreHeld) {
            PlayUntil("the ore cart held in the respins", ready(true), 3 * kRoundTimeout);
        } else {
            WaitUntil("the respin bonus", ready(false));
        }
        KillClient();
        SignIn();
        TakeSeat("MightyDigger");
        ASSERT_TRUE(Slot().Bonus().respinTime);
        const std::vector<int>& carts = Round().RightWild_X;
        // As the screen counts them: the server counts a respin already once it is dealt.
        const int left = Slot().Bonus().respins;
        const int multiplier = Slot().Bonus().mutiplier;
        for (int reel = 0; reel < 5; ++reel) {
            const Node& cart = Slot().train->CartOver(reel);
            const int award = carts.at(reel + 1);
            std::string text;
            if (award == WinSpins && left > 0) {
                text = std::to_string(left);
            } else if (award == Multiplier && multiplier >= 2) {
                text = fmt::format("X{}", multiplier);
            }
            const bool lit = !text.empty() || (award == Wilds && !Round().EnemyFightMove.empty());
            if (IsDice(award)) EXPECT_EQ(Sight::TextOf(cart.Child("Value")), text) << "cart " << reel;
            EXPECT_EQ(cart.Child("Glow").ActiveSelf(), lit) << "cart " << reel;
        }
        PlayOut();
        ExpectCreditSettled();
    }
}

// As the respins open in play, the carts blown up lose their blasts' glow, and only the dice carts they run on stay
// lit: the ore cart blown up beside a dice cart keeps its plain look through the respins.
TEST_F(MightyDiggerRound, TheRespinsLightOnlyTheirDiceCarts) {
    Deal("dice-beside-ore");
    Stake();
    PlayUntil(
        "the first respin", [] { return Slot().Bonus().respinTime && Slot()._S->Is<Slot_State_RollRun>(); },
        3 * kRoundTimeout);
    const std::vector<int>& carts = Round().RightWild_X;
    int dice = 0;
    int plain = 0;
    for (int reel = 0; reel < 5; ++reel) {
        if (std::ssize(Round().WheelInfo) <= reel || Round().WheelInfo.at(reel) != 1) continue;
        const bool isDice = IsDice(carts.at(reel + 1));
        (isDice ? dice : plain) += 1;
        EXPECT_EQ(Slot().train->CartOver(reel).Child("Glow").ActiveSelf(), isDice) << "cart " << reel;
    }
    EXPECT_GT(dice, 0);
    EXPECT_GT(plain, 0) << "the ore cart is held beside the dice";
    PlayOut();
    ExpectCreditSettled();
}

// The win show lights the winning lines alone: the dynamites that blow up their carts are left to their blasts, which
// wait for the score; their sound rings as the score starts.
TEST_F(MightyDiggerRound, TheWinShowLeavesTheDynamitesToTheirBlasts) {
    const SoundPlays plays;
    Deal("super-bonus-big-win");
    Stake();
    bool blasted = false;
    std::set<int> lit;
    std::optional<double> scored, heard;
    PlayUntil("the round that blows up the cart", [&] {
        for (const int cell : Slot().winShow->Lit()) {
            if (Slot().reels->mResult.at(cell) == Dynamite) lit.insert(cell);
        }
        blasted = blasted || Slot().outcome.scatters.isWin;
        if (!scored && Slot()._S->Is<Slot_State_ScoreAnimation>()) scored = Time::Now();
        if (!heard && plays.Of(MightyDigger_Sound::MD_symbol_scatter) > 0) heard = Time::Now();
        return blasted && Slot()._S->Is<Slot_State_Reset>();
    });
    EXPECT_TRUE(lit.empty()) << "a dynamite lit";
    ASSERT_TRUE(scored && heard);
    EXPECT_NEAR(*heard, *scored, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// A respin bonus taken up counts only its dice carts as awarded: when a respin blows up the small prize over reel 0,
// the dynamite standing under the ore cart held over reel 4 goes off with it, with reel 4's blast, and that cart is
// not blown up again.
TEST_F(MightyDiggerRound, ARespinBonusTakenUpSetsOffTheDynamiteUnderTheOreCartBesideIt) {
    TakeUpTheRespinsWithTheOreCartHeld("dice-beside-ore-blast");
    if (HasFatalFailure()) return;
    ASSERT_EQ(Round().RightWild_X.at(5), Ore);
    SoundPlays plays;
    WaitUntil("the respin that blows up the small prize",
              [] { return Round().OpenPrizeType && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    ASSERT_EQ(DynamiteReels(Slot().reels->mResult).back(), 4);
    WaitUntil("the small prize's blast", [&] { return plays.Of(MightyDigger_Sound::MD_reel1) > 0; });
    Wait(0.1);
    EXPECT_EQ(plays.Of(MightyDigger_Sound::MD_reel5), 1) << "the dynamite under the held ore cart goes off too";
    EXPECT_EQ(Round().RightWild_X.at(5), Ore);
    PlayOut();
    ExpectCreditSettled();
}

// The dynamites sound as the win show starts while no cart has been awarded. In an award round they sound only when
// the highest reel with a dynamite is not the reel of the cart awarded last: the blown-up cart over reel 0 goes
// without the sound, for the held reel 2 keeps its dynamite.
TEST_F(MightyDiggerRound, TheDynamitesSoundUnlessTheirHighestReelHoldsTheCartAwardedLast) {
    Deal("cart-below-in-award");
    Stake();
    SoundPlays plays;
    WaitForState<Slot_State_ScoreAnimation>();
    EXPECT_TRUE(Slot().outcome.scatters.isWin);
    WaitUntil("the blast's sound", [&] { return plays.Of(MightyDigger_Sound::MD_symbol_scatter) > 0; });

    WaitForState<Slot_State_RollRun>();
    plays.Clear();
    WaitForState<Slot_State_ScoreAnimation>();
    ASSERT_EQ(DynamiteReels(Slot().reels->mResult), (std::vector<int>{0, 2}));
    EXPECT_FALSE(Slot().outcome.scatters.isWin);
    Wait(0.5);
    EXPECT_EQ(plays.Of(MightyDigger_Sound::MD_symbol_scatter), 0);
    PlayOut();
    ExpectCreditSettled();
}

// A respin bonus taken up counts only the dice carts it runs on as awarded: the ore cart blown up beside the respins'
// cart, over reel 4, is not the cart awarded last, so a dynamite standing on its reel sounds as the wins are shown.
TEST_F(MightyDiggerRound, ARespinBonusTakenUpSoundsTheDynamitesOverTheOreCartBesideIt) {
    TakeUpTheRespinsWithTheOreCartHeld("dice-beside-ore-dynamite");
    if (HasFatalFailure()) return;
    ASSERT_EQ(Round().RightWild_X.at(3), WinSpins);
    ASSERT_EQ(Round().RightWild_X.at(5), Ore);
    // The respin dealt before the client went away comes first; the one after it lands the dynamite.
    SoundPlays plays;
    WaitUntil("the second respin's score", [] {
        return Round().LeftWild_X.size() >= 2 && Round().LeftWild_X[1] >= 2 &&
               Slot()._S->Is<Slot_State_ScoreAnimation>();
    });
    const std::vector<int> reels = DynamiteReels(Slot().reels->mResult);
    ASSERT_FALSE(reels.empty()) << ::testing::PrintToString(Slot().reels->mResult) << " respins "
                                << ::testing::PrintToString(Round().LeftWild_X) << " wheel "
                                << ::testing::PrintToString(Round().WheelInfo);
    ASSERT_EQ(reels.back(), 4);
    EXPECT_TRUE(Slot().outcome.scatters.isWin);
    WaitUntil("the dynamites' sound", [&] { return plays.Of(MightyDigger_Sound::MD_symbol_scatter) > 0; });
    PlayOut();
    ExpectCreditSettled();
}

// A big win's loop silences both songs until the next idle.
TEST_F(MightyDiggerRound, ABigWinSilencesTheSongs) {
    const Slot_ArtWinController& celebration = *Slot().mBigWinArtController;
    Deal("super-bonus-big-win");
    Stake();
    PlayUntil("the big win", [&] { return celebration.IsOpen; });
    EXPECT_TRUE(GameAudio().IsSoundPlaying(MightyDigger_Sound::MD_megawin));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(MightyDigger_Song::MD_NormalGame_BGM));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(MightyDigger_Song::MD_FreeGame_BGM));
    PlayOut();
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(MightyDigger_Song::MD_NormalGame_BGM));
    ExpectCreditSettled();
}

// The respin bonus's last respin, celebrated as a big win, leaves the game silent as its bonus ends: the game's song
// comes back only with the idle after the next round.
TEST_F(MightyDiggerRound, TheSongComesBackARoundAfterTheRespinsEndOnABigWin) {
    const Slot_ArtWinController& celebration = *Slot().mBigWinArtController;
    Deal("sweep-dice");
    Stake();
    PlayUntil("the last respin's big win", [&] { return Slot().Bonus().respinTime && celebration.IsOpen; });
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(MightyDigger_Song::MD_NormalGame_BGM));
    PlayUntil("the respin bonus over", [] { return !Slot().Bonus().respinTime && Slot()._S->Is<Slot_State_Reset>(); });
    PlayFor(1);
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(MightyDigger_Song::MD_NormalGame_BGM));
    Deal("lose");
    Stake();
    PlayOut();
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(MightyDigger_Song::MD_NormalGame_BGM));
    ExpectCreditSettled();
}

// An amount cart writes its number, 0 as well; a cart whose number the train lacks, and a dice cart before its dice
// fall, write none.
TEST_F(MightyDiggerRound, AnAmountCartWritesItsNumber) {
    Slot().train->Paint({0, Ore, Large, Gold, WinSpins, Small}, {0, 5, 0, 12, 4});
    const std::vector<std::string> written{"5", "0", "12", "", ""};
    for (int reel = 0; reel < kReels; ++reel) {
        EXPECT_EQ(Sight::TextOf(Slot().train->CartOver(reel).Child("Value")), written.at(reel)) << "cart " << reel;
    }
}

// A seat without a stored result opens on symbols drawn alike from the donkey to the wild, the dynamite among them.
TEST_F(MightyDiggerRound, WithoutAStoredResultTheReelsOpenOnAnySymbolTheDynamiteAndTheWildIncluded) {
    std::set<int> shown;
    for (int visit = 0; visit < 4; ++visit) {
        ASSERT_TRUE(Round().SlotInfo.empty());
        ASSERT_EQ(std::ssize(Slot().reels->mResult), kGrid.CellCount());
        for (const int symbol : Slot().reels->mResult) {
            EXPECT_GE(symbol, Donkey);
            EXPECT_LE(symbol, WILD);
            shown.insert(symbol);
        }
        Leave();
        Enter("MightyDigger");
    }
    EXPECT_TRUE(shown.contains(Donkey));
    EXPECT_TRUE(shown.contains(Dynamite) || shown.contains(WILD));
}

// While a cart award is owed the game's song, once silenced, does not come back.
TEST_F(MightyDiggerRound, TheSongWaitsWhileACartAwardIsOwed) {
    SlotGame& game = Slot();
    GameAudio().StopSong(MightyDigger_Song::MD_NormalGame_BGM, false);
    Round().OpenPrizeType = true;
    EXPECT_FALSE(game.CheckBGM());
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(MightyDigger_Song::MD_NormalGame_BGM));
    Round().OpenPrizeType = false;
    EXPECT_TRUE(game.CheckBGM());
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(MightyDigger_Song::MD_NormalGame_BGM));
}

// Nor does the base game's song come in the super bonus.
TEST_F(MightyDiggerRound, TheSongWaitsThroughTheSuperBonus) {
    SlotGame& game = Slot();
    GameAudio().StopSong(MightyDigger_Song::MD_NormalGame_BGM, false);
    Round().FreeType = 3;
    EXPECT_FALSE(game.CheckBGM());
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(MightyDigger_Song::MD_NormalGame_BGM));
    Round().FreeType = 0;
    EXPECT_TRUE(game.CheckBGM());
    EXPECT_FALSE(game.CheckBGM()) << "once it plays";
}

// A seat taken up again: an owed award comes first; a respin bonus runs on by its multiplier, its respins or its
// wilds, but not once its respins are all played.
TEST(MightyDiggerTakenUp, AnOwedAwardOrARespinBonusStillRunning) {
    using enum TakenUp;
    const struct {
        bool owed;
        std::vector<int> respins;  // granted, played, multiplier
        bool wilds;
        TakenUp taken;
    } cases[] = {
        {true, {3, 3, 1}, false, CartAward}, {true, {}, false, CartAward},       {true, {4, 1, 2}, true, CartAward},
        {false, {3, 1, 1}, false, Respins},  {false, {2, 1, 1}, false, Respins}, {false, {1, 0, 2}, false, Respins},
        {false, {1, 0, 1}, true, Respins},   {false, {1, 0, 1}, false, Nothing}, {false, {3, 3, 2}, true, Nothing},
        {false, {0, 0, 1}, false, Nothing},  {false, {}, false, Nothing},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& c = cases[index];
        EXPECT_EQ(WhatIsTakenUp(c.owed, c.respins, c.wilds), c.taken) << "case " << index;
    }
}

// A seat's super bonus is taken up with the spins the server counts left of it; with none counted it is not taken up,
// even with the free game's flag set, nor once its spins are all played.
TEST(MightyDiggerTakenUp, ASuperBonusByTheSpinsTheServerCountsLeft) {
    const struct {
        int serverSpinsLeft;
        bool running;
        int played, total;
        int spins;
    } cases[] = {
        {3, true, 2, 5, 3},  {2, true, 2, 5, 2}, {0, true, 2, 5, 0},
        {3, false, 0, 0, 0}, {3, true, 5, 5, 0}, {0, false, 0, 0, 0},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& c = cases[index];
        EXPECT_EQ(SuperBonusTakenUp(c.serverSpinsLeft, c.running, c.played, c.total), c.spins) << "case " << index;
    }
}

// A dynamite's landing sound is not started again while it still rings from the reel before.
TEST_F(MightyDiggerRound, ADynamiteLandingDoesNotCutTheOneBefore) {
    Deal("sweep");
    Stake();
    const auto landings = StartsUntilTheReelsRest(MightyDigger_Sound::MD_symbol_stopScatter);
    EXPECT_GT(landings.heard, 0);
    EXPECT_FALSE(landings.cut);
    PlayOut();
    ExpectCreditSettled();
}

// What runs past on the reels: any symbol but the planted wild on the first, middle and last, and on the second and
// fourth all but the wild too.
TEST_F(MightyDiggerRound, TheSecondAndFourthReelsRunWithoutWilds) {
    for (int reel = 0; reel < kReels; ++reel) {
        SCOPED_TRACE(reel);
        std::set<int> seen;
        for (int draw = 0; draw < 400; ++draw) {
            seen.insert(Slot().reels->spinSymbol(reel));
        }
        const int last = reel == 1 || reel == 3 ? Dynamite : WILD;
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), last);
        EXPECT_EQ(std::ssize(seen), last);
    }
}

// The bowl is empty as the game opens, whatever level the round store kept; a wild that lands flares on its cell as
// its coin flies, and the bowl takes the server's level as the coin lands.
TEST_F(MightyDiggerRound, TheBowlOpensEmptyAndEachLandingWildFlares) {
    Leave();
    Round().BankerPlayer = 3;
    Enter("MightyDigger");
    EXPECT_EQ(Round().BankerPlayer, 0);
    EXPECT_EQ(Slot().bowl->sprite, FindSprite("Bowl0"));

    const std::set<int>& flared = WatchLandings(WILD);
    Deal("bowl-level");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    const std::set<int> wilds = CellsHolding(WILD);
    ASSERT_FALSE(wilds.empty());
    EXPECT_EQ(flared, wilds);
    PlayOut();
    EXPECT_EQ(Slot().bowl->sprite, FindSprite(fmt::format("Bowl{}", Round().BankerPlayer)));
    ExpectCreditSettled();
}

// Each coin bows up over the straight way from its cell to the bowl, and ends its flight as high over the bowl's middle
// as its own arc, drawn from -5 to 4: not every coin ends on the middle.
TEST_F(MightyDiggerRound, ACoinBowsUpOverTheReelsAndEndsItsArcsHeightFromTheBowl) {
    struct Flight {
        Vec2 from, last;
        float highest = 0;  // over the straight way from the cell to the bowl
    };
    std::map<const Node*, Flight> flights;
    const Vec2 bowl = Slot().bowl->GetNode().WorldPosition().XY();
    // Whether a coin is in flight.
    const auto watch = [&] {
        bool flying = false;
        for (const Node* node : Scenes::Current().Children()) {
            if (node->name != "Flier" || node->Child("Picture").Get<Image>().sprite != FindSprite("Coin")) continue;
            flying = true;
            const Vec2 at = node->position.XY();
            Flight& flight = flights.try_emplace(node, Flight{.from = at, .last = at}).first->second;
            flight.last = at;
            const float share = (at.x - flight.from.x) / (bowl.x - flight.from.x);
            flight.highest = std::max(flight.highest, at.y - std::lerp(flight.from.y, bowl.y, share));
        }
        return flying;
    };
    Deal("bowl-level");
    Stake();
    PlayUntil("a coin", watch);
    PlayUntil("the coins' landing", [&] { return !watch(); });
    ASSERT_GE(flights.size(), 2u);
    bool offTheMiddle = false;
    for (const auto& [node, flight] : flights) {
        EXPECT_GT(flight.highest, 10) << "a coin bows up over its way";
        EXPECT_NEAR(flight.last.x, bowl.x, 1);
        const float over = flight.last.y - bowl.y;
        EXPECT_GE(over, -5.1f);
        EXPECT_LE(over, 4.1f);
        offTheMiddle = offTheMiddle || std::abs(over) >= 0.5f;
    }
    EXPECT_TRUE(offTheMiddle);
    PlayOut();
    ExpectCreditSettled();
}

// An amount cart writes its number as it stands; a dice cart says over its dice what they give. Before they roll, a
// pair of dice are two pictures, the left one the picture of a die alone; a die alone stands right of the middle.
TEST_F(MightyDiggerRound, ACartWritesItsNumberAndADiceCartWhatItsDiceGive) {
    struct Case {
        const char* scenario;
        const char* value;           // before the cart is blown up
        const char* plate;           // none for an amount cart
        const char* left = nullptr;  // the dice's pictures, none where hidden
        const char* right = nullptr;
        float rightX = 0;  // where the right picture stands; the left one stands at -14
    };
    const Node& cart = Slot().train->CartOver(2);
    for (const Case& test : {Case{"cart-small", "5", nullptr}, Case{"cart-large", "20", nullptr},
                             Case{"die-respins", "", "Plate121", nullptr, "Dice121", 31.5f},
                             Case{"two-dice", "", "Plate122", "Dice122", "Dice122Pair", 17.5f},
                             Case{"die-wilds", "", "Plate123", nullptr, "Dice123", 31.5f}}) {
        SCOPED_TRACE(test.scenario);
        Deal(test.scenario);
        Stake();
        WaitForState<Slot_State_ScoreAnimation>();
        EXPECT_EQ(cart.Child("Value").Get<Text>().GetText(), test.value);
        ASSERT_EQ(cart.Child("Plate").ActiveSelf(), test.plate != nullptr);
        if (test.plate != nullptr) {
            EXPECT_EQ(cart.Child("Plate").Get<Image>().sprite, FindSprite(test.plate));
            const Node& dice = cart.Child("Dice");
            ASSERT_EQ(dice.Child("Die0").ActiveSelf(), test.left != nullptr);
            if (test.left != nullptr) {
                EXPECT_EQ(dice.Child("Die0").Get<Image>().sprite, FindSprite(test.left));
                EXPECT_FLOAT_EQ(dice.Child("Die0").position.x, -14);
            }
            EXPECT_EQ(dice.Child("Die1").Get<Image>().sprite, FindSprite(test.right));
            EXPECT_FLOAT_EQ(dice.Child("Die1").position.x, test.rightX);
        }
        PlayOut();
    }
    ExpectCreditSettled();
}

// A wilds cart's wilds come out over it and stand there 1.2 s, then fly 1.2 s to their cells, which then show them;
// each fades out over its cell as it lands.
TEST_F(MightyDiggerRound, TheDiceWildsStandOverTheirCartBeforeTheyFly) {
    const auto texts = [] {
        std::vector<const Node*> found;
        for (const Node* node : Scenes::Current().Children()) {
            if (node->name == "WildText") found.push_back(node);
        }
        return found;
    };
    Deal("die-wilds");
    Stake();
    WaitUntil("the wilds", [&] { return !texts().empty(); }, kRoundTimeout);
    const double out = Time::Now();
    const Cells cells = Round().EnemyFightMove;
    ASSERT_EQ(texts().size(), cells.size());
    const Vec3 cart = Slot().train->CartOver(2).WorldPosition();
    Wait(1.1);
    for (const Node* text : texts()) {
        EXPECT_NEAR(text->WorldPosition().x, cart.x, 0.5);
        EXPECT_NEAR(text->WorldPosition().y, cart.y, 0.5);
        EXPECT_FLOAT_EQ(text->alpha, 1) << "in full view until it lands";
    }
    float nearest = 1e9f;
    WaitUntil("the wilds landed", [&] {
        for (std::size_t i = 0; i < texts().size() && i < cells.size(); ++i) {
            const Vec3 cell = Slot().reels->Cell(cells[i]).GetNode().WorldPosition();
            nearest = std::min(nearest, std::abs(texts()[i]->WorldPosition().y - cell.y));
        }
        return Slot().reels->Front(cells.front()).Symbol() == FakeWild;
    });
    EXPECT_NEAR(Time::Now() - out, 2.4, 0.1);
    EXPECT_LT(nearest, 10) << "they reach their cells";
    Wait(0.2);
    ASSERT_EQ(texts().size(), cells.size()) << "they fade out over their cells";
    for (const Node* text : texts()) {
        EXPECT_LT(text->alpha, 0.9f);
        EXPECT_GT(text->alpha, 0.1f);
    }
    WaitUntil("the wilds faded out", [&] { return texts().empty(); });
    EXPECT_NEAR(Time::Now() - out, 2.8, 0.1);
    for (const int cell : cells) {
        EXPECT_EQ(Slot().reels->Front(cell).Symbol(), FakeWild) << cell;
    }
    PlayOut();
    ExpectCreditSettled();
}

// A blast shakes the stage for half a second, each jolt from a half to one hundredth of the screen's size, and puts
// it back.
TEST_F(MightyDiggerRound, ABlastShakesTheStageByAHundredthOfTheScreen) {
    const Node& stage = *Slot().stage;
    const Vec3 home = stage.position;
    const Vec2 screen = Screen::Size();
    Deal("cart-small");
    Stake();
    WaitUntil("the shake", [&] { return stage.position != home; }, kRoundTimeout);
    const double start = Time::Now();
    Vec2 least{0, 0}, most{0, 0};
    WaitUntil("the shake's end", [&] {
        const Vec3 off = stage.position - home;
        least = {std::min(least.x, off.x), std::min(least.y, off.y)};
        most = {std::max(most.x, off.x), std::max(most.y, off.y)};
        return stage.position == home;
    });
    EXPECT_NEAR(Time::Now() - start, 0.5, 0.05);
    EXPECT_GE(least.x, -0.005f * screen.x - 0.01f);
    EXPECT_LE(most.x, 0.01f * screen.x + 0.01f);
    EXPECT_GE(least.y, -0.005f * screen.y - 0.01f);
    EXPECT_LE(most.y, 0.01f * screen.y + 0.01f);
    EXPECT_GT(most.x, 0.005f * screen.x) << "a jolt of more than a few points";
    PlayOut();
}

// A reel held in an award round still takes its turn: the others stop as far apart, and as late, as in a paid spin.
TEST_F(MightyDiggerRound, AHeldReelTakesItsTurnInTheStops) {
    const auto secondsToLastStop = [this] {
        WaitForState<Slot_State_RollRun>();
        const double start = Time::Now();
        WaitUntil("the last reel told to stop", [] { return Slot().reels->getResult; });
        return Time::Now() - start;
    };
    Deal("lose");
    Stake();
    const double paid = secondsToLastStop();
    PlayOut();
    Deal("cart-small");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    const double award = secondsToLastStop();
    EXPECT_FALSE(Slot().reels->ReelAt(2).IsSpinning()) << "the award round";
    EXPECT_NEAR(award, paid, 0.03);
    PlayOut();
    ExpectCreditSettled();
}

// Through a dice cart's award the miner stands in his own clips, the awards and the dice ringing beside him.
TEST_F(MightyDiggerRound, TheMinerStandsInHisOwnClipsThroughADiceAward) {
    SoundPlays plays;
    std::set<std::string> clips;
    Deal("die-respins");
    Stake();
    PlayUntil("the respin bonus", [&clips] {
        if (const TrackEntry* playing = Slot().miner->Current(0)) {
            clips.insert(playing->Name());
        }
        return Slot().Bonus().respinTime;
    });
    for (const std::string& clip : clips) {
        EXPECT_TRUE(clip == "idle" || clip == "excited" || clip == "sad") << clip;
    }
    EXPECT_GT(plays.Of(MightyDigger_Sound::MD_minerAward1), 0);
    EXPECT_GT(plays.Of(MightyDigger_Sound::MD_minerDiceRollAward), 0);
    EXPECT_GT(plays.Of(MightyDigger_Sound::MD_minerAward2), 0);
    // The dice cart chimes as it turns over, and its dice roll out on their faces.
    EXPECT_EQ(plays.Of(MightyDigger_Sound::MD_minerDiceAward), 1);
    EXPECT_EQ(plays.Of(MightyDigger_Sound::MD_minerRollAward), 1);
    PlayOut();
    ExpectCreditSettled();
}

// The reels' stop is named as the first reel is let go, before it lands; in turbo, and after a quick stop, the reels
// are let go without it.
// A spin click at rest with a credit short of the bet sends nothing, and so leaves no round waiting for a result that
// the server would never deal: once the credit covers the bet, the next tap plays.
TEST_F(MightyDiggerRound, ASpinClickWithACreditShortOfTheBetSendsNothing) {
    const double bet = MainUser().TotalBet;
    const int dealt = RoundsDealt();
    MainUser().SetCurCredit(Server().account().balance = bet / 2);
    Slot().點擊命令();
    Wait(2);
    EXPECT_EQ(RoundsDealt(), dealt);
    EXPECT_FALSE(Flags().WaitServerLock) << "no bet is on its way";
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>());
    EXPECT_EQ(Slot().StartReciprocalText->GetText(), "初始化-無進入任何流程");
    MainUser().SetCurCredit(Server().account().balance = 100);
    Deal("lose");
    Tap("SpinButton");
    PlayOut();
    EXPECT_EQ(RoundsDealt(), dealt + 1);
    ExpectCreditSettled();
}

TEST_F(MightyDiggerRound, TheStatusNamesTheStopAsTheReelsTakeTheirTurns) {
    const auto status = [] { return Slot().StartReciprocalText->GetText(); };
    Deal("lose");
    Slot().點擊命令();
    WaitUntil("the reels' stop named", [&status] { return status() == "滾輪全停止"; });
    EXPECT_TRUE(Slot().reels->ReelAt(0).IsToldToStop());
    EXPECT_EQ(Slot().reels->rollEnd, 0);
    PlayOut();
    const auto named = [this, &status] {
        bool seen = false;
        PlayUntil("the round's end", [&] {
            seen = seen || status() == "滾輪全停止";
            return Slot().IsAtRest();
        });
        return seen;
    };
    UserInterfaceInfo().IsQuick = true;
    Deal("lose");
    Slot().點擊命令();
    EXPECT_FALSE(named());
    UserInterfaceInfo().IsQuick = false;
    Deal("lose");
    Slot().點擊命令();
    WaitForState<Slot_State_RollRun>();
    Slot().點擊命令();
    EXPECT_FALSE(named());
}

// Over the reels, the flow writes the name of each step it takes, from the scene's start on.
TEST_F(MightyDiggerRound, TheStatusTextNamesEachStepOfTheFlow) {
    const Text& status = *Slot().StartReciprocalText;
    EXPECT_EQ(status.GetNode().position, Vec3(-144, 130, 0));
    EXPECT_EQ(status.GetText(), "初始化-無進入任何流程");
    std::vector<std::string> steps;
    const auto playOut = [this, &steps] {
        steps.clear();
        PlayUntil("the round's end", [&steps] {
            const std::string text = Slot().StartReciprocalText->GetText();
            if (steps.empty() || steps.back() != text) {
                steps.push_back(text);
            }
            return Slot().IsAtRest();
        });
    };
    Deal("lose");
    Slot().點擊命令();
    playOut();
    EXPECT_EQ(steps, (std::vector<std::string>{"初始化-無進入任何流程", "開始一局遊戲", "啟動遊戲", "滾輪全停止",
                                               "離開滾輪跑動流程，進入結算流程", "結算流程從Score進入RespinGame",
                                               "結算流程從RespinGame進入End"}));
    // A cart blown up, and the award round that pays it, which starts by itself.
    Deal("cart-small");
    Slot().點擊命令();
    playOut();
    const std::vector<std::string> cart{"第一次中Respin結算流程從RespinGame進入SmallGame",
                                        "RespinGame入場動畫流程開始",
                                        "RespinGame入場動畫流程結束",
                                        "結算流程從SmallGame進入End",
                                        "自動開始一局遊戲",
                                        "自動啟動遊戲"};
    EXPECT_NE(std::ranges::search(steps, cart).begin(), steps.end()) << fmt::format("{}", fmt::join(steps, " | "));
    // The award round's score goes on to its celebration, and names no other way on.
    const std::vector<std::string> awardEnd{"離開滾輪跑動流程，進入結算流程", "結算流程從Score進入Award",
                                            "無繼續中Respin結算流程從RespinGame進入End"};
    EXPECT_TRUE(std::ranges::equal(steps | std::views::drop(steps.size() - awardEnd.size()), awardEnd))
        << fmt::format("{}", fmt::join(steps, " | "));
    ExpectCreditSettled();
    // A dice cart: its award is turned over, then its dice sequence opens and, without wilds, ends so.
    Deal("die-respins");
    Slot().點擊命令();
    playOut();
    const std::vector<std::string> dice{"BonusGame入場動畫流程開始", "BonusGame入場動畫(不含Wild)流程結束"};
    EXPECT_NE(std::ranges::search(steps, dice).begin(), steps.end()) << fmt::format("{}", fmt::join(steps, " | "));
}

// The last of the five carts settles the round's win before they turn over, and the flow names the grand jackpot's
// steps: on to the score, or, with dice among the five, on to their dice and the round's end, uncelebrated, the respins
// that follow celebrating at theirs. The super bonus's settlement leads on to the score of its whole win.
TEST_F(MightyDiggerRound, TheFlowNamesTheGrandJackpotsStepsAndTheSettlementsWayToTheScore) {
    struct Case {
        std::string scenario;
        std::vector<std::string> steps;
        bool sweep;
    };
    const std::vector<Case> cases{
        {"sweep", {"結算流程從SmallGame進入GrandJackpot", "結算流程從GrandJackpot進入Score"}, true},
        {"sweep-dice",
         {"結算流程從SmallGame進入GrandJackpot", "結算流程從GrandJackpot進入GrandJackpotSmallGame",
          "BonusGame入場動畫流程開始", "BonusGame入場動畫(不含Wild)流程結束", "結算流程從GrandJackpotSmallGame進入End",
          "自動開始一局遊戲"},
         true},
        {"free-games", {"FreeGame結算動畫流程開始", "結算流程從FreeGameSettlement進入Score"}, false},
    };
    for (const Case& c : cases) {
        Deal(c.scenario);
        const SoundPlays plays;
        Stake();
        std::vector<std::string> steps;
        std::optional<bool> settledAtReveal;
        bool celebratedFirstRound = false;
        bool firstRound = true;
        PlayUntil("the round's end", [&] {
            const std::string text = Slot().StartReciprocalText->GetText();
            if (steps.empty() || steps.back() != text) {
                steps.push_back(text);
                if (text == "RespinGame入場動畫流程開始" && !settledAtReveal) {
                    settledAtReveal = MainUser().ArtWinCredit() == MainUser().WinCredit();
                }
            }
            firstRound = firstRound && text != "自動開始一局遊戲";
            celebratedFirstRound = celebratedFirstRound || (firstRound && plays.Of(MightyDigger_Sound::MD_megawin) > 0);
            return Slot().IsAtRest() && !Slot().Bonus().respinTime && !Slot().freeGame.bonusTime;
        });
        EXPECT_NE(std::ranges::search(steps, c.steps).begin(), steps.end())
            << c.scenario << ": " << fmt::format("{}", fmt::join(steps, " | "));
        if (c.sweep) {
            EXPECT_EQ(settledAtReveal, std::optional(true)) << c.scenario;
        }
        if (c.scenario == "sweep-dice") {
            EXPECT_FALSE(celebratedFirstRound) << "the round that opens the respins";
        }
        ExpectCreditSettled();
    }
}

// The grand jackpot's settlement writes its level, above the seven jackpots', and its win with thousands and two
// decimals.
TEST_F(MightyDiggerRound, TheJackpotSettlementWritesItsLevelAndItsWin) {
    Deal("cart-grand-jackpot");
    Stake();
    PlayUntil("the settlement", [] {
        const Node* title = Scenes::FindNode("BannerTitle");
        return Slot().banner->IsOpen() && title && title->Get<Text>().GetText() == Tr("md.grand").Str();
    });
    ASSERT_GT(Round().Bonus, 0);
    EXPECT_EQ(Slot().banner->Headline()->GetText(), FormatNumber(static_cast<float>(Round().Bonus), "N2"));
    EXPECT_EQ(Scenes::FindNode("BannerNote")->Get<Text>().GetText(), "7");
    PlayOut();
    ExpectCreditSettled();
}

// A wild that lands in a round of the super bonus sends no coin to the bowl.
TEST_F(MightyDiggerRound, NoCoinFliesInTheSuperBonussRounds) {
    int coins = 0;
    int wilds = 0;
    std::set<int> rounds;
    Deal("super-bonus");
    Stake();
    PlayUntil("the super bonus's end", [&] {
        if (Round().FreeGameRound < 1) {
            return false;
        }
        for (Node* node : Scenes::Current().Children()) {
            if (node->name == "Flier" && node->Child("Picture").Get<Image>().sprite == FindSprite("Coin")) {
                node->name = "CountedCoin";
                ++coins;
            }
        }
        if (Slot()._S->Is<Slot_State_ScoreAnimation>() && rounds.insert(Round().FreeGameRound).second) {
            wilds += static_cast<int>(CellsHolding(WILD).size());
        }
        return Slot().IsAtRest();
    });
    ASSERT_GT(wilds, 0);
    EXPECT_EQ(coins, 0);
    PlayOut();
    ExpectCreditSettled();
}

// With more than two carts blown up, the award round holds back each reel still free whose dynamite mark is at most 5:
// the running count of the board's dynamites, in cell order, at the reel's last one, 0 for a reel without any.
TEST_F(MightyDiggerRound, TheAwardRoundHoldsBackTheFreeReelsWhoseMarkIsAtMostFive) {
    const auto marks = [](const Board& board) {
        std::array<int, kReels> mark{};
        int count = 0;
        for (int cell = 0; cell < kReels * 3; ++cell) {
            if (board.at(cell) == Dynamite) {
                mark.at(cell / 3) = ++count;
            }
        }
        return mark;
    };
    Object watcher;
    std::vector<int> hinted;
    Slot().reels->onHold.Subscribe(watcher, [&hinted](int reel) { hinted.push_back(reel); });
    Deal("anticipation");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    EXPECT_TRUE(hinted.empty()) << "the round that blows up the carts";
    PlayUntil("the award round's reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    const std::array<int, kReels> mark = marks(Slot().reels->mResult);
    WaitForState<Slot_State_ScoreAnimation>();
    std::vector<int> expected;
    for (const int reel : {3, 4}) {  // the carts of reels 0 to 2 are blown up
        if (mark.at(reel) <= 5) {
            expected.push_back(reel);
        }
    }
    EXPECT_EQ(hinted, expected) << fmt::format("marks {}", fmt::join(mark, " "));
    EXPECT_FALSE(expected.empty());
    PlayOut();
    ExpectCreditSettled();
}

// A landing wild's coin flies to the bowl in a second, and the bowl takes it with a jolt.
TEST_F(MightyDiggerRound, ACoinFliesToTheBowlInASecond) {
    const auto coin = [] {
        for (Node* node : Scenes::Current().Children()) {
            if (node->name == "Flier" && node->Child("Picture").Get<Image>().sprite == FindSprite("Coin")) {
                return node;
            }
        }
        return static_cast<Node*>(nullptr);
    };
    Deal("bowl-level");
    Stake();
    WaitUntil("a coin", [&coin] { return coin() != nullptr; }, kRoundTimeout);
    const double start = Time::Now();
    const Ref<Node> first = *coin();
    WaitUntil("its landing", [&first] { return !first; });
    EXPECT_NEAR(Time::Now() - start, 1, 0.05);
    EXPECT_TRUE(Slot().bowl->GetNode().Get<Animator>().IsIn("Hit"));
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::mighty_digger

#include "core/SysManager.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "games/slots/HoardOfTolan/Manager.h"
#include "games/slots/HoardOfTolan/Sounds.h"
#include "games/slots/TopReelCascade/FakeDrop.h"
#include "games/slots/TopReelCascade/Scene.h"
#include "platform/Preferences.h"
#include "slot/SlotStates.h"
#include "slot/TestDraws.h"
#include "tests/support/SlotRoundTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::hoard_of_tolan {
namespace {

class HoardOfTolanRound : public SlotRoundTest<HoardOfTolan_QvGM> {
protected:
    void SetUp() override {
        SignIn();
        Enter("HoardOfTolan");
    }

    static HoardOfTolan_QvGM& Slot() { return *Scenes::Find<HoardOfTolan_QvGM>(); }
    double& Balance() { return Server().account().balance; }
};

// Before the first spin the reels show what they would run past: no wild, a scatter and a chieftain on a reel at most,
// a scatter single and unframed, and only the middle columns tall or framed, with no symbol reaching above the top row.
TEST_F(HoardOfTolanRound, TheFirstBoardIsDrawnAsTheSpinningReelsDraw) {
    using namespace top_reel_cascade;
    bool tall = false, framed = false, scatter = false, chieftain = false;
    for (int draw = 0; draw < 300; ++draw) {
        const Board ids = FirstBoard();
        const Pieces board = DecodeSteps(ids).at(0);
        for (int reel = kTopReel; reel <= kColumns; ++reel) {
            const Cells& cells = CellsOfReel(reel);
            const bool middle = reel > 1 && reel < kColumns;
            ASSERT_NE(ids[cells.front()], kSameAsAbove) << "reel " << reel;
            int scatters = 0, chieftains = 0;
            for (int cell : cells) {
                const Piece& piece = board[cell];
                ASSERT_TRUE((piece.symbol >= 1 && piece.symbol <= kBooster) || piece.symbol == kScatter) << cell;
                if (!middle || piece.symbol == kScatter) {
                    ASSERT_EQ(piece.length, 1) << cell;
                    ASSERT_EQ(piece.box, Box::None) << cell;
                }
                scatters += piece.symbol == kScatter ? 1 : 0;
                chieftains += piece.symbol == kBooster && piece.IsHead() ? 1 : 0;
                tall |= piece.length > 1;
                framed |= piece.box != Box::None;
            }
            ASSERT_LE(scatters, 1) << "reel " << reel;
            ASSERT_LE(chieftains, 1) << "reel " << reel;
            scatter |= scatters > 0;
            chieftain |= chieftains > 0;
        }
    }
    EXPECT_TRUE(tall && framed && scatter && chieftain);

    // The reels opened on such a board.
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int symbol = Slot().window->TileAt(cell).piece().symbol;
        EXPECT_TRUE((symbol >= 1 && symbol <= kBooster) || symbol == kScatter) << "cell " << cell << ": " << symbol;
    }
}

// No price is written on the buy button or in the dialog, which stays up through the fireworks.
TEST_F(HoardOfTolanRound, TheSecondLevelIsChargedOnceAndTheNextSpinIsOrdinary) {
    const double bet = MainUser().TotalBet;
    const double before = Balance();
    EXPECT_EQ(TextOf("BuyPrice"), "");
    Tap("BuyButton");
    Wait(0.3);
    EXPECT_EQ(Sight::Find("BuyLevelPrice"), nullptr);
    SoundPlays plays;
    Tap("BuyConfirm2");
    Wait(0.5);
    EXPECT_TRUE(Slot().buyPanel->IsOpen()) << "through the fireworks";
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(Slot().buyPanel->IsOpen());
    EXPECT_EQ(plays.Of(HoardOfTolan_Sound::HOT_snd_buy_indepgame), 1);
    for (const Sound bang : {Sound::FireWork1, Sound::FireWork2, Sound::FireWork3, Sound::FireWork4}) {
        EXPECT_EQ(plays.Of(bang), 0) << "the fireworks go off in silence";
    }
    EXPECT_NEAR(MainUser().ArtCredit(), before - 100 * bet, 1e-9);
    EXPECT_NEAR(Balance(), before - 100 * bet + Game().ServerWin(), 1e-9);
    EXPECT_GE(Round().FreeGameRoundTotal, 12);
    EXPECT_EQ(TextOf("BuyLevelTag"), "X100");
    const Node& glow = *Slot().Panel_Effect;
    PlayUntil("the glow to fade", [&glow] { return glow.alpha < 1; });
    Wait(1);
    EXPECT_NEAR(glow.alpha, 0.5f, 0.02f) << "it fades out evenly over 2 s";
    PlayOut();

    const double after = Balance();
    Deal("lose");
    Play();
    EXPECT_NEAR(Balance(), after - bet, 1e-9);
}

// A room that sells one level, or none, has both buttons buy at its IndepGameBetMulti, and shows no multiple.
TEST_F(HoardOfTolanRound, WithOneLevelBothButtonsBuyAtTheRoomsMultiple) {
    for (const std::vector<double>& levels : {std::vector<double>{75}, std::vector<double>{}}) {
        Leave();
        afterFrame = [&levels](double) {
            if (Scenes::Find<HoardOfTolan_QvGM>() == nullptr) {
                Room().IndepGameBetMultiLevel = levels;
            }
        };
        TakeSeat("HoardOfTolan");
        afterFrame = nullptr;
        Tap("InformationEnterButton");
        const double bet = MainUser().TotalBet;
        const double before = MainUser().ArtCredit();
        Tap("BuyButton");
        Wait(0.3);
        EXPECT_NE(Sight::FindTappable("BuyConfirm"), nullptr) << levels.size();
        Tap("BuyConfirm2");
        WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        EXPECT_NEAR(MainUser().ArtCredit(), before - Room().IndepGameBetMulti * bet, 1e-9) << levels.size();
        EXPECT_EQ(TextOf("BuyLevelTag"), "") << levels.size();
        PlayOut();
        ExpectCreditSettled();
    }
}

// A level that the credit no longer covers as its spin goes out is not bought: the spin goes out as an ordinary one at
// the bet, with no bought level.
TEST_F(HoardOfTolanRound, ALevelThatTheCreditDoesNotCoverIsNeverStaked) {
    const double bet = MainUser().TotalBet;
    Balance() = 81 * bet;
    Deal("lose");
    Play();
    Tap("BuyButton");
    Wait(0.5);
    EXPECT_EQ(Sight::FindTappable("BuyConfirm2"), nullptr);

    Deal("lose");
    Tap("BuyConfirm");
    Balance() = 10 * bet;
    MainUser().SetCurCredit(10 * bet);
    WaitUntil("the spin", [] { return Slot().PaidRounds() == 2; }, 4);
    EXPECT_FALSE(Slot().IsBuySpin());
    EXPECT_EQ(TextOf("BuyLevelTag"), "");
    PlayOut();
    EXPECT_NEAR(Balance(), 9 * bet, 1e-9) << "charged as an ordinary spin";
    ExpectCreditSettled();
}

// A purchase that the testers' panel draws goes out only when the credit covers the level drawn, which is never
// lowered; otherwise the spin is an ordinary one, and shows no bought level or glow.
TEST_F(HoardOfTolanRound, ATestersPurchaseThatTheCreditDoesNotCoverIsAnOrdinarySpin) {
    const double bet = MainUser().TotalBet;
    Balance() = 51 * bet;
    Deal("lose");
    Play();
    Scenes::Current().AddChild("Testers").Add<BuyIndepGameTest>().chance = {.on = true, .percent = 100};
    for (int spin = 0; spin < 4; ++spin) {
        const double before = Balance();
        const int dealt = RoundsDealt();
        Deal("lose");
        Stake();
        EXPECT_EQ(TextOf("BuyLevelTag"), "") << spin;
        EXPECT_EQ(Slot().Panel_Effect->alpha, 0) << spin;
        PlayOut();
        EXPECT_NEAR(Balance(), before - bet, 1e-9) << spin;
        EXPECT_EQ(RoundsDealt(), dealt + 1) << spin;
    }

    Balance() += 1000 * bet;
    Deal("lose");
    Play();
    const int dealt = RoundsDealt();
    Stake();
    PlayOut();
    EXPECT_GT(RoundsDealt(), dealt + 1) << "covered, it is bought, with its free spins";
}

// With the mixed panel and the buy panel both up, the buy panel draws for the purchase once the mixed one has drawn
// for the extra bet; through the bought game neither draws.
TEST_F(HoardOfTolanRound, TheBuyPanelDrawsAfterTheMixedPanelHasDrawnForTheExtraBet) {
    Balance() += 1000 * MainUser().TotalBet;
    Deal("lose");
    Play();
    Node& testers = Scenes::Current().AddChild("Testers");
    testers.Add<EBIFMixTest>().extraBet = {.on = true, .percent = 0};
    testers.Add<BuyIndepGameTest>().chance = {.on = true, .percent = 100};
    Stake();
    WaitUntil("the bought free game", [] { return Round().FreeGameRound >= 1; });
    EXPECT_FALSE(UserInterfaceInfo().IsExtraBet);
    // Through the bought game the buy flag is the player's own, and left alone.
    UserInterfaceInfo().IsBuyIndepGame = true;
    PlayOut();
    EXPECT_TRUE(UserInterfaceInfo().IsBuyIndepGame);
}

// The purchase takes its price off the shown credit at once, and a level that this no longer covers greys out in the
// dialog through the fireworks.
TEST_F(HoardOfTolanRound, ALevelIsJudgedAgainstTheShownCredit) {
    const double price = MainUser().TotalBet * Room().IndepGameBetMultiLevel.at(0);
    Balance() = 1.5 * price;
    Deal("lose");
    Play();
    const double before = MainUser().ArtCredit();
    ASSERT_GE(before, price);
    ASSERT_LT(before, 2 * price);
    Tap("BuyButton");
    Wait(0.3);
    const Node& first = *Sight::Find("BuyConfirm");
    EXPECT_EQ(first.color, kWhite);
    Tap("BuyConfirm");
    Wait(0.3);
    ASSERT_TRUE(Slot().buyPanel->IsOpen()) << "through the fireworks";
    EXPECT_NEAR(MainUser().ArtCredit(), before - price, 1e-9);
    EXPECT_FALSE(first.Get<Button>().interactable);
    EXPECT_EQ(first.color, Gray(0.5f));
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(HoardOfTolanRound, TheBuyButtonOpensWhatCannotBeBoughtWithEveryLevelGreyed) {
    const double bet = MainUser().TotalBet;
    const double balance = Balance();
    const double mostBet = Room().IndepMaxRateLimit;
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"the credit is short", [this, bet] { Balance() = 50 * bet; }},
        {"the bet is above the room's range", [bet] { Room().IndepMaxRateLimit = bet / 2; }},
    };
    for (const auto& [why, arrange] : cases) {
        SCOPED_TRACE(why);
        arrange();
        Deal("lose");
        Play();
        Tap("BuyButton");
        Wait(0.3);
        EXPECT_TRUE(Slot().buyPanel->IsOpen());
        EXPECT_EQ(Sight::FindTappable("BuyConfirm"), nullptr);
        EXPECT_EQ(Sight::FindTappable("BuyConfirm2"), nullptr);
        for (const char* level : {"BuyConfirm", "BuyConfirm2"}) {
            const Node& button = *Sight::Find(level);
            EXPECT_EQ(button.color, Gray(0.5f)) << level << ": drawn at half";
            EXPECT_FALSE(button.Get<Button>().dimsWhenLocked) << level << ", and no darker";
        }
        Tap("BuyCancel");
        Wait(0.3);
        EXPECT_FALSE(Slot().buyPanel->IsOpen());
        EXPECT_TRUE(Game().IsAtRest());
        Balance() = balance;
        Room().IndepMaxRateLimit = mostBet;
    }
}

// Through a paid spin the buy button stays live and whole: it opens the dialog, whose levels are drawn by the credit
// but can't be bought until the spin is over, and it leaves auto play as it is. The next spin closes the dialog.
TEST_F(HoardOfTolanRound, ThroughAPaidSpinTheBuyButtonOpensADialogThatSellsNothing) {
    Deal("cascade");
    Stake();
    UserInterfaceInfo().Auto = true;
    UserInterfaceInfo().AutoTime = 2;
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    const Button& button = *Slot().buyPanel->button;
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(button.GetNode().color, kWhite);
    Tap("BuyButton");
    Wait(0.1);
    ASSERT_TRUE(Slot().buyPanel->IsOpen());
    for (const char* level : {"BuyConfirm", "BuyConfirm2"}) {
        const Node& shown = *Sight::Find(level);
        EXPECT_FALSE(shown.Get<Button>().interactable) << level;
        EXPECT_EQ(shown.color, kWhite) << level << ": the credit covers it";
    }
    EXPECT_TRUE(UserInterfaceInfo().Auto);
    WaitUntil("the next spin", [] { return Slot()._S->Is<Slot_State_RollRun>() && Slot().PaidRounds() == 2; }, 60);
    EXPECT_FALSE(Slot().buyPanel->IsOpen());
    UserInterfaceInfo().AutoReset();
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(HoardOfTolanRound, ATapEndsTheTeaseButEveryStepIsShown) {
    Deal("anticipation");
    Stake();
    WaitFor("Reel3Hint");
    const auto dimmed = [] {
        int count = 0;
        for (int cell = 0; cell < top_reel_cascade::kCellCount; ++cell) {
            count += Slot().window->TileAt(cell).Body().Child("Picture").Child("Figure").color != kWhite;
        }
        return count;
    };
    EXPECT_GT(dimmed(), 0) << "the landed reels are darkened under the tease";
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_EQ(dimmed(), 0) << "the tap lights them again at once";
    WaitUntil("the reels to rest", [] { return Slot().window->AtRest(); }, 2.2);
    PlayOut();

    Deal("cascade");
    Stake();
    WaitFor("StepScoreText");
    Tap("SpinButton");
    WaitUntil("the fourth step", [] { return Slot().BingoTime_Now == 3; }, 60);
}

// A tap while the reels turn counts the scatters of the spin's last board: two reels land with one and a third gets
// one in the cascade, so the scatters on screen show themselves, with their sound. Before any tease the round does
// not wait for them: the score follows the reels as ever, while they are still being shown.
TEST_F(HoardOfTolanRound, ATapShowsTheScattersWhenTheLastBoardHoldsThreeReelsOfThem) {
    using namespace top_reel_cascade;
    // By reel: the first reel's cells, then those of each column with the top reel's cell above it first.
    const std::vector<int> lands{1, 2, kScatter, 3, 4,  kScatter, 1, 5, 6, 7, 8, 6, 1, 9, 10, 5, 6,
                                 7, 7, 8,        9, 10, 5,        8, 2, 3, 4, 6, 9, 1, 2, 3,  4, 5};
    const std::vector<int> falls{2, 3, kScatter, 4, 2,  kScatter, kScatter, 6, 7, 8, 9, 6, 1, 9, 10, 5, 6,
                                 7, 7, 8,        9, 10, 5,        8,        2, 3, 4, 6, 9, 1, 2, 3,  4, 5};
    std::vector<int> ids = lands;
    ids.insert(ids.end(), falls.begin(), falls.end());

    Server().Fail(OperationCode::RoomActorActionUpdate, {.kind = server::Failure::Silence});
    Tap("SpinButton");
    WaitUntil("the bet", [] { return Flags().WaitServerLock; });
    GameData round(OperationCode::GameProcessBroadcast);
    round.gameServerCode = GameServerCodeOf(GameKind::HoardOfTolan);
    round.userData = Server().account().ToUserData();
    round.gameInfo = GameInfo{.SlotIcon = ids};
    Server().account().gameLink->Send(round);
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    ASSERT_EQ(Slot().steps.front().Scatter_Info.Scatter_Count, 2);
    ASSERT_EQ(Slot().steps.back().Scatter_Info.Scatter_Count, 3);
    SoundPlays plays;
    Tap("SpinButton");
    WaitUntil("the reels to land", [] { return Slot().window->columns->AtRest(); });
    Wait(0.1);
    EXPECT_EQ(plays.Of(HoardOfTolan_Sound::HOT_snd_scatter_appear), 1);
    EXPECT_FALSE(Slot().window->IsSpotLight) << "no spotlight before a tease";
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, 1);
    EXPECT_TRUE(Slot().window->ShowsOffScatters()) << "the round goes on beside them";
}

// Once the last teased column has landed with a scatter, the reels hold on it; a tap then shows every scatter of the
// board again, with one sound, and the round waits for that show before it rests.
TEST_F(HoardOfTolanRound, ATapAfterTheLastTeasedColumnShowsEveryScatterAgain) {
    using namespace top_reel_cascade;
    // By cell: the first column, the top reel's cell above the second, the second column, and so on. Scatters on the
    // top reel and on columns 1, 3 and 6, so columns 4 to 6 are teased; no symbol of the first column is on the second.
    const std::vector<int> ids{1, 2,  kScatter, 3, 4, kScatter, 5, 6,  7, 8, 9, 10, 5, 6,  kScatter, 7, 8,
                               9, 10, 5,        6, 7, 8,        9, 10, 5, 6, 7, 8,  9, 10, kScatter, 5, 6};
    Server().Fail(OperationCode::RoomActorActionUpdate, {.kind = server::Failure::Silence});
    Tap("SpinButton");
    WaitUntil("the bet", [] { return Flags().WaitServerLock; });
    GameData round(OperationCode::GameProcessBroadcast);
    round.gameServerCode = GameServerCodeOf(GameKind::HoardOfTolan);
    round.userData = Server().account().ToUserData();
    round.gameInfo = GameInfo{.SlotIcon = ids};
    Server().account().gameLink->Send(round);
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    ASSERT_EQ(Slot().steps.size(), 1u);
    ASSERT_EQ(Slot().steps.front().Scatter_Info.Spot_Light_ReelNum, 3);
    WaitUntil(
        "the last column's tease",
        [] { return Sight::Find("Reel5Hint") != nullptr && Sight::Find("Reel5Hint")->ActiveInHierarchy(); }, 15);
    WaitUntil("the last column to land", [] { return !Slot().window->columns->ReelAt(kColumns - 1).IsSpinning(); }, 5);
    Wait(0.3);
    ASSERT_TRUE(Slot().window->IsSpotLight) << "the reels hold on the last column's scatter";

    SoundPlays plays;
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_EQ(plays.Of(HoardOfTolan_Sound::HOT_snd_scatter_appear), 1);
    for (int cell : Slot().steps.front().Scatter_Info.cells) {
        EXPECT_TRUE(Slot().window->TileAt(cell).Body().Get<Animator>().IsIn("Appear")) << "cell " << cell;
    }
    EXPECT_TRUE(Slot().window->IsSpotLight) << "the round waits for the show";
    WaitUntil("the reels to rest", [] { return Slot().window->AtRest(); }, 2);
}

// The columns still to be teased spin in the dark, each until its light comes on; the dark is gone once the reels
// rest, and at once when a tap cuts the tease short.
TEST_F(HoardOfTolanRound, TheColumnsAfterTheTeasedOneSpinInTheDark) {
    const auto dark = [](int column) {
        const Node* shade = Sight::Find(fmt::format("Reel{}TeaseShade", column));
        return shade != nullptr && shade->ActiveInHierarchy();
    };
    Deal("anticipation");
    Stake();
    WaitFor("Reel3Hint");
    EXPECT_TRUE(Slot().window->columns->ReelAt(5).IsSpinning());
    for (int column = 0; column < top_reel_cascade::kColumns; ++column) {
        EXPECT_EQ(dark(column), column > 3) << column;
    }
    WaitFor("Reel4Hint");
    EXPECT_FALSE(dark(4));
    EXPECT_TRUE(dark(5));
    WaitUntil("the reels to rest", [] { return Slot().window->AtRest(); }, 15);
    for (int column = 0; column < top_reel_cascade::kColumns; ++column) {
        EXPECT_FALSE(dark(column)) << column;
    }
    PlayOut();

    Deal("anticipation");
    Stake();
    WaitFor("Reel3Hint");
    Tap("SpinButton");
    Wait(0.05);
    EXPECT_FALSE(dark(5)) << "the tap ends the dark";
    PlayOut();
}

TEST_F(HoardOfTolanRound, ScattersLandHalfLitUnderTheTease) {
    const auto part = [](int cell, const char* name) {
        return Slot().window->TileAt(cell).Body().Child("Picture").Child(name).color;
    };
    Deal("anticipation");
    Stake();
    WaitFor("Reel3Hint");
    for (int scatter : {2, 5, 14}) {
        EXPECT_EQ(part(scatter, "Plate"), Gray(0.5f)) << scatter;
        EXPECT_EQ(part(scatter, "Figure"), kWhite) << scatter;
    }
    WaitUntil("the reels to rest", [] { return Slot().window->AtRest(); }, 15);
    EXPECT_EQ(part(2, "Plate"), kWhite);
    PlayOut();
}

// It is told to stop and eases in half a second to a sixth of its pace, at which it lands and bounces; its light fades
// out in half a second from the overshoot, before the slow bounce is over.
TEST_F(HoardOfTolanRound, ATeasedColumnLandsSlowlyAndItsLightFadesFromTheOvershoot) {
    constexpr float kLandingPace = 0.2f / 1.2f;
    Deal("anticipation");
    Stake();
    Node& light = WaitFor("Reel3Hint");
    Reel& teased = Slot().window->columns->ReelAt(3);
    PlayUntil("the stop", [&teased] { return teased.IsToldToStop(); });
    Wait(0.25);
    EXPECT_NEAR(teased.pace, (1 + kLandingPace) / 2, 0.05);

    PlayUntil("the overshoot", [&light] { return light.Child(0).alpha < 1; });
    EXPECT_TRUE(teased.IsSpinning());
    const float from = light.Child(0).alpha;
    Wait(0.2);
    EXPECT_NEAR(light.Child(0).alpha, from - 0.4f, 0.05f);
    PlayUntil("the landing", [&teased] { return !teased.IsSpinning(); });
    EXPECT_NEAR(teased.pace, kLandingPace, 1e-4);
    EXPECT_FALSE(light.ActiveSelf());
    PlayOut();
    Deal("lose");
    Stake();
    Wait(0.1);
    EXPECT_EQ(teased.pace, 1) << "the next spin runs at full pace";
    PlayOut();
}

// The middle columns run tall and framed symbols past as the board has them; the outer ones run single, unframed ones.
// Every reel, the columns as the top one, runs scatters and chieftains past, but never two of a kind at once; a
// scatter is single and unframed, and a chieftain on a middle column is framed now and then.
TEST_F(HoardOfTolanRound, TheMiddleColumnsSpinTallSymbols) {
    using namespace top_reel_cascade;
    bool tall = false, scatterOnAColumn = false, framedChieftain = false;
    // The passing symbols are drawn by chance: spin until each kind has gone by, a dozen spins at most.
    for (int spin = 0; spin < 12 && !(tall && scatterOnAColumn && framedChieftain); ++spin) {
        Deal("lose");
        Stake();
        PlayUntil("the spin", [] { return !Slot().window->AtRest(); });
        PlayUntil("the reels to rest", [&] {
            for (int reel = kTopReel; reel <= kColumns; ++reel) {
                const std::vector<Piece>& passing = Slot().window->Passing(reel);
                const bool middle = reel > 1 && reel < kColumns;
                for (const Piece& piece : passing) {
                    tall |= middle && piece.length > 1;
                    EXPECT_TRUE(middle || (piece.length == 1 && piece.box == Box::None)) << "reel " << reel;
                    if (piece.symbol == kScatter) {
                        scatterOnAColumn |= reel != kTopReel;
                        EXPECT_TRUE(piece.length == 1 && piece.box == Box::None) << "reel " << reel;
                    }
                    framedChieftain |= piece.symbol == kBooster && piece.box != Box::None;
                }
                for (const int symbol : {kBooster, kScatter}) {
                    EXPECT_LE(
                        std::ranges::count_if(
                            passing, [symbol](const Piece& piece) { return piece.symbol == symbol && piece.IsHead(); }),
                        1)
                        << "reel " << reel << ", symbol " << symbol;
                }
            }
            return Slot().window->AtRest();
        });
        PlayOut();
    }
    EXPECT_TRUE(tall);
    EXPECT_TRUE(scatterOnAColumn);
    EXPECT_TRUE(framedChieftain);
}

// Above a column's new symbols one more falls, the lowest new one of its next drop, and shows through the gap as the
// column overshoots; it is gone once the column rests.
TEST_F(HoardOfTolanRound, ASymbolFallsAboveTheNewOnesAndFillsTheOvershoot) {
    using namespace top_reel_cascade;
    Deal("cascade");
    Stake();
    const auto fakeOf = [](int reel) { return FakeAbove(Slot(), reel); };
    int reel = 0;
    PlayUntil("a drop", [&] { return (reel = ReelWithFakeShowing(Slot())) != 0; });
    ASSERT_GE(Slot().steps.size(), 3u) << "a drop follows the next one";
    const GameResult& next = Slot().steps.at(1);
    const auto count = std::ranges::count(next.removed, reel, [](int cell) { return ReelOfCell(cell); });
    Node& fake = *fakeOf(reel);
    if (count > 0) {
        const Piece expected = Slot().steps.at(2).board.at(CellsOfReel(reel).at(count - 1));
        EXPECT_EQ(fake.Child("Piece/Picture/Plate").Get<Image>().sprite,
                  FindSprite(fmt::format("Plate{}", expected.symbol)))
            << "reel " << reel;
    }
    Node& window = Slot().window->columns->ReelAt(reel - 1).GetNode();
    EXPECT_TRUE(window.Get<Mask>().Enabled()) << "it waits above the window, out of sight";
    Node& plate = fake.Child("Piece/Picture/Plate");
    PlayUntil("the overshoot", [&] { return Screen::RectOf(plate).min.y < Screen::RectOf(window).max.y - 10; });
    EXPECT_TRUE(fake.ActiveSelf());
    PlayUntil("the rest", [&fake] { return !fake.ActiveSelf(); });
    PlayOut();
}

// The top reel's extra symbol waits beside its window, the last new one of its next drop or a random one, comes in as
// far as the overshoot with the new ones and goes back; it is gone once the reel rests.
TEST_F(HoardOfTolanRound, TheTopReelsExtraSymbolFollowsItsNewOnesThroughTheOvershoot) {
    using namespace top_reel_cascade;
    Deal("top-reel");
    Stake();
    Reel& top = Slot().window->top->ReelAt(0);
    const auto fakeOf = [&top] { return top.Cell(0).GetNode().Parent()->FindChild("FakeIcon"); };
    PlayUntil("the top reel's drop", [&] {
        const Node* fake = fakeOf();
        return fake != nullptr && fake->ActiveSelf();
    });
    Node& fake = *fakeOf();
    const Vec2 start{fake.position.x, fake.position.y};
    EXPECT_EQ(start, top.RowPosition(-1)) << "beside the window";
    EXPECT_TRUE(top.GetNode().Get<Mask>().Enabled()) << "out of sight";
    const std::size_t step = Slot().BingoTime_Now;
    if (step + 2 < Slot().steps.size()) {
        const Cells& removed = Slot().steps.at(step + 1).removed;
        const auto count = std::ranges::count(removed, kTopReel, [](int cell) { return ReelOfCell(cell); });
        if (count > 0) {
            const Piece expected = Slot().steps.at(step + 2).board.at(CellsOfReel(kTopReel).at(count - 1));
            EXPECT_EQ(fake.Child("Piece/Picture/Plate").Get<Image>().sprite,
                      FindSprite(fmt::format("Plate{}", expected.symbol)));
        }
    }
    const Vec2 inward = top.RowPosition(0) - top.RowPosition(-1);
    float furthest = 0;
    PlayUntil("the rest", [&] {
        furthest = std::max(furthest, Dot(Vec2{fake.position.x, fake.position.y} - start, inward) / inward.Length());
        return !fake.ActiveSelf();
    });
    EXPECT_NEAR(furthest, 20, 2) << "as far as the overshoot";
    PlayOut();
}

// Every reel's extra symbol comes in at each drop, one that loses nothing too: a column's from one place above its
// last, the top reel's from beside its window; the drop waits for the columns' to rest.
TEST_F(HoardOfTolanRound, EveryReelsExtraSymbolComesInAtEachDrop) {
    using namespace top_reel_cascade;
    Deal("cascade");
    Stake();
    PlayUntil("a drop", [] { return ReelWithFakeShowing(Slot()) != 0; });
    const Cells& removed = Slot().steps.at(Slot().BingoTime_Now).removed;
    const bool oneLosesNothing = ExpectEveryReelsFakeFrom(Slot(), removed, [](int reel, int falls) {
        return reel == kTopReel ? -1.f : static_cast<float>(-1 - std::max(falls, 1));
    });
    EXPECT_TRUE(oneLosesNothing) << "the scenario keeps a reel whole";
    PlayOut();
}

// Each column that is not teased sounds its stop as it overshoots, and the score follows half a second after the last
// overshoot.
TEST_F(HoardOfTolanRound, ColumnsSoundTheirStopAsTheyOvershoot) {
    SoundPlays plays;
    std::array<bool, top_reel_cascade::kColumns> overshot{};
    for (int column = 0; column < top_reel_cascade::kColumns; ++column) {
        Slot().window->columns->ReelAt(column).onCellsIn.Subscribe(plays,
                                                                   [&overshot, column] { overshot.at(column) = true; });
    }
    Deal("cascade");
    Stake();
    for (int column = 0; column < top_reel_cascade::kColumns; ++column) {
        PlayUntil("the overshoot", [&overshot, column] { return overshot.at(column); });
        EXPECT_EQ(plays.Of(HoardOfTolan_Sound::HOT_snd_reel_stop), column + 1) << "column " << column;
        EXPECT_TRUE(Slot().window->columns->ReelAt(column).IsSpinning());
    }
    const double lastOvershoot = Time::Now();
    PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_NEAR(Time::Now() - lastOvershoot, 0.5, 0.05);
    EXPECT_EQ(plays.Of(HoardOfTolan_Sound::HOT_snd_reel_stop), top_reel_cascade::kColumns);
    PlayOut();
}

// A tease holds the score until it is over, and half a second more: after the teased column rests, and after a tap
// that cuts the tease short has shown the scatters off.
TEST_F(HoardOfTolanRound, AfterATeaseTheScoreFollowsItsEndByHalfASecond) {
    const auto fromTheTeasesEnd = [this] {
        WaitUntil("the reels to rest", [] { return Slot().window->AtRest(); }, 30);
        const double ended = Time::Now();
        PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        return Time::Now() - ended;
    };
    Deal("anticipation");
    Stake();
    WaitUntil("the tease", [] { return Slot().window->IsSpotLight; }, 30);
    EXPECT_NEAR(fromTheTeasesEnd(), 0.5, 0.05);
    PlayOut();

    Deal("anticipation");
    Stake();
    WaitFor("Reel3Hint");
    Tap("SpinButton");
    EXPECT_NEAR(fromTheTeasesEnd(), 0.5, 0.05) << "after a tap";
    PlayOut();
}

// Seated again in the middle of a free game whose last board the store still holds, the reels show a fresh board
// of their own.
TEST_F(HoardOfTolanRound, ATakenUpFreeGameOpensOnAFreshBoard) {
    using namespace top_reel_cascade;
    Leave();
    // As the seat's reply leaves it when a free game is owed.
    afterFrame = [](double) {
        if (Scenes::Find<HoardOfTolan_QvGM>() != nullptr) {
            return;
        }
        for (int key = 0; key < kCellCount; ++key) {
            Round().SlotInfo[key] = kScatter;
        }
        Round().FreeGameAction = true;
        Round().FreeGameRound = 1;
        Round().FreeGameRoundTotal = 10;
    };
    TakeSeat("HoardOfTolan");
    afterFrame = nullptr;
    for (int reel = kTopReel; reel <= kColumns; ++reel) {
        EXPECT_LE(Slot().window->CellsShowing(reel, kScatter).size(), 1u) << "reel " << reel;
    }
}

// Seated again in a free game that the seat reports running, with neither the panel nor the opening to hold it, the
// first spin waits for the player's tap.
TEST_F(HoardOfTolanRound, ATakenUpFreeGameWaitsForATapToSpin) {
    using namespace top_reel_cascade;
    Prefs().SetInt("HOT_OpeningAnimSwitch", 1);
    Prefs().SetInt("IsSkip", 1);
    Leave();
    afterFrame = [](double) {
        if (Scenes::Find<HoardOfTolan_QvGM>() != nullptr) {
            return;
        }
        for (int key = 0; key < kCellCount; ++key) {
            Round().SlotInfo[key] = 1;
        }
        Round().FreeGameAction = true;
        Round().FreeGameRound = 1;
        Round().FreeGameRoundTotal = 10;
    };
    TakeSeat("HoardOfTolan");
    afterFrame = nullptr;
    Wait(3);
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>()) << "the first spin went out by itself";
    Tap("SpinButton");
    PlayUntil("the spin", [] { return !Slot()._S->Is<Slot_State_Reset>(); });
}

// Under counted auto play a paid spin takes one spin off the count; the spin that wins free games takes none.
TEST_F(HoardOfTolanRound, TheSpinThatWinsFreeGamesLeavesTheAutoCountAsItIs) {
    Deal("lose");
    Stake();
    UserInterfaceInfo().Auto = true;
    UserInterfaceInfo().AutoTime = 10;
    Deal("lose");
    WaitUntil("a counted spin", [] { return Slot()._S->Is<Slot_State_RollRun>() && Slot().PaidRounds() == 2; }, 60);
    const int left = UserInterfaceInfo().AutoTime;
    EXPECT_LT(left, 10);
    Deal("free-games");
    WaitUntil("the winning spin", [] { return Slot()._S->Is<Slot_State_RollRun>() && Slot().PaidRounds() == 3; }, 60);
    ASSERT_TRUE(Round().FreeGameAction);
    EXPECT_EQ(UserInterfaceInfo().AutoTime, left);
    UserInterfaceInfo().AutoReset();
    PlayOut();
}

TEST_F(HoardOfTolanRound, TurningWhileTheMultiplierFliesLosesNothing) {
    Deal("multiplier-grows");
    Stake();
    PlayUntil("a bolt", [] { return !Slot().magnificationController->BoltsHaveLanded(); });
    Press(Key::F2);
    PlayOut();
    EXPECT_TRUE(Screen::IsPortrait());
    EXPECT_EQ(TextOf("MultiplierText"), fmt::format("X{}", Slot().steps.back().Multiplier));
    Play();
    ExpectCreditSettled();
    Leave();
    // Once the game has been opened, the key goes on turning whatever comes after it.
    EXPECT_TRUE(Sys().HVTransIsButton);
    EXPECT_EQ(UserInterfaceInfo().GameOientation, Orientation::Horizontal);
    Press(Key::F2);
    EXPECT_EQ(UserInterfaceInfo().GameOientation, Orientation::Vertical);
    Press(Key::F2);
    EXPECT_EQ(UserInterfaceInfo().GameOientation, Orientation::Horizontal);
}

// The buy button stays through the free game and takes its face and count of spins 5 s into the wipe, or at a turn
// before; the free game's box stays away, and the button shows no price.
TEST_F(HoardOfTolanRound, TheOpeningShowsTheFreeSpinsOnTheBuyButtonLateAndATurnEndsItsWipe) {
    const auto boxShown = [] { return Slot().freeGamePanel->GetNode().Child("FreeGameBox").ActiveSelf(); };
    const auto ownFace = [own = Slot().buyPanel->button->GetNode().Get<Image>().sprite] {
        return Slot().buyPanel->button->GetNode().Get<Image>().sprite == own;
    };
    EXPECT_EQ(TextOf("BuyPrice"), "");
    const auto freeArt = [] { return Slot().scenery->GetNode().Child("FreeBackdrop").Get<Image>().fillAmount; };
    Deal("free-games");
    Stake();
    WaitFor("BannerHeadline");
    Wait(4.5);
    EXPECT_TRUE(ownFace()) << "the button turns 5 s into the wipe";
    EXPECT_EQ(TextOf("BuyPrice"), "");
    EXPECT_TRUE(Slot().buyPanel->button->GetNode().ActiveSelf());
    EXPECT_GT(freeArt(), 0.3f);
    EXPECT_LT(freeArt(), 0.9f);
    for (const char* window : {"ReelsWindow", "TopReelWindow"}) {
        const Image& frame = Slot().window->GetNode().Child(window).Child("Frame/FreeFrame").Get<Image>();
        EXPECT_EQ(frame.GetNode().alpha, 1) << window << ": the frames are wiped over with the backdrop";
        EXPECT_FLOAT_EQ(frame.fillAmount, freeArt()) << window;
    }

    Press(Key::F2);
    Wait(0.1);
    EXPECT_EQ(freeArt(), 1) << "a turn ends the wipe";
    Wait(0.5);
    EXPECT_FALSE(ownFace()) << "and, once the screen has turned, refreshes the button: the face of free spins";
    EXPECT_EQ(TextOf("BuyPrice"), std::to_string(Round().FreeGameRoundTotal));
    Wait(0.6);
    EXPECT_FALSE(ownFace());
    EXPECT_EQ(TextOf("BuyPrice"), std::to_string(Round().FreeGameRoundTotal));
    EXPECT_FALSE(boxShown());
    PlayOut();
    ExpectCreditSettled();
    EXPECT_TRUE(ownFace());
    EXPECT_EQ(TextOf("BuyPrice"), "");
}

// The glow of a bought game fades out over two seconds as its free game ends, and a turn of the device puts it out.
TEST_F(HoardOfTolanRound, ATurnPutsOutTheFadingGlowOfABoughtGame) {
    const Node& glow = *Slot().Panel_Effect;
    Deal("buy");
    Tap("BuyButton");
    Wait(0.3);
    Tap("BuyConfirm");
    PlayUntil("the glow", [&] { return glow.alpha == 1; });
    PlayUntil("its fade", [&] { return glow.alpha > 0 && glow.alpha < 0.9f; });
    Press(Key::F2);
    Wait(0.6);  // until the screen has turned
    EXPECT_EQ(glow.alpha, 0);
    PlayOut();
    EXPECT_EQ(glow.alpha, 0);
    ExpectCreditSettled();
}

// The bought game is over once its closing begins: a turn under the end panel puts its glow out and takes its level's
// tag away, and neither comes back with the fade.
TEST_F(HoardOfTolanRound, ATurnUnderTheEndPanelEndsTheGlowAndTagOfABoughtGame) {
    const Node& glow = *Slot().Panel_Effect;
    Deal("buy");
    Tap("BuyButton");
    Wait(0.3);
    Tap("BuyConfirm2");
    PlayUntil("the free game", [] { return Slot().freeGame.bonusTime; });
    const std::string tag = TextOf("BuyLevelTag");
    EXPECT_EQ(tag.front(), 'X');
    PlayUntil("the closing", [] { return !CheckFreeGame() && Slot().banner->IsOpen(); });
    EXPECT_EQ(glow.alpha, 1);
    EXPECT_EQ(TextOf("BuyLevelTag"), tag) << "until a turn";
    Press(Key::F2);
    Wait(0.6);  // until the screen has turned
    EXPECT_EQ(glow.alpha, 0);
    EXPECT_EQ(TextOf("BuyLevelTag"), "");
    Wait(5);  // past the fade's start
    EXPECT_EQ(glow.alpha, 0);
    EXPECT_EQ(TextOf("BuyLevelTag"), "");
    PlayOut();
    ExpectCreditSettled();
}

// Taps as the last free spin's show ends and through the free game's closing start nothing: no paid spin goes out
// under the end panel, and the next one waits until the free game has closed.
TEST_F(HoardOfTolanRound, TapsThroughAFreeGamesClosingStartNothing) {
    ExpectTapsThroughAFreeGamesClosingStartNothing();
}

// The step's score stands 245 below the middle of the screen in both layouts; a turn does not move it.
TEST_F(HoardOfTolanRound, TheScoreStandsBelowTheMiddleOfTheScreen) {
    const Node& score = Slot().bingoScoreManager->GetNode();
    for (const Orientation orientation : {Orientation::Vertical, Orientation::Horizontal}) {
        SCOPED_TRACE(orientation == Orientation::Vertical ? "upright" : "lying");
        UserInterfaceInfo().GameOientation = orientation;
        Frame();
        EXPECT_NEAR(score.WorldPosition().x, 0, 0.01f);
        EXPECT_NEAR(score.WorldPosition().y, -245, 0.01f);
    }
}

// Each count-up of a step's win runs its whole half second, the one after the multiplier too, though the step's
// winners go and the score fades out before it is over: the shown win never rises faster than a steady count.
TEST_F(HoardOfTolanRound, AMultipliedWinCountsOnAsTheScoreFades) {
    Deal("multiplier-grows");
    Stake();
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    double steepest = 0;
    bool multiplied = false;
    for (const top_reel_cascade::GameResult& step : Slot().steps) {
        steepest = std::max({steepest, step.original_totalWin, step.count_totalWin - step.original_totalWin});
        multiplied |= step.count_totalWin > step.original_totalWin;
    }
    ASSERT_TRUE(multiplied);
    steepest /= StepScore::Target_Time;
    double lastTime = Time::Now(), lastWin = MainUser().ArtWinCredit(), fastest = 0;
    afterFrame = [&](double) {
        const double now = Time::Now(), win = MainUser().ArtWinCredit();
        if (now > lastTime && Slot()._S->Is<Slot_State_ScoreAnimation>()) {
            fastest = std::max(fastest, (win - lastWin) / (now - lastTime));
        }
        lastTime = now;
        lastWin = win;
    };
    PlayUntil("the next reset", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    afterFrame = nullptr;
    EXPECT_GT(fastest, 0);
    EXPECT_LE(fastest, steepest * 1.05);
}

// The score counts up in single precision: every figure in passing is one a float holds, and the last is the amount
// itself. The shown win rises with it.
TEST_F(HoardOfTolanRound, TheScoreCountsUpInSinglePrecisionAndEndsOnTheAmount) {
    constexpr double kAmount = 1'234'567.89;
    WaitUntil("rest", [] { return Slot().IsAtRest(); });
    MainUser().SetArtWinCredit(0);
    Slot().bingoScoreManager->Count(kAmount);
    int passing = 0;
    for (double shown = 0; shown < kAmount - 1; shown = MainUser().ArtWinCredit()) {
        Wait(0.05);
        const double now = MainUser().ArtWinCredit();
        if (now > 0 && now < kAmount - 1) {
            ++passing;
            EXPECT_NEAR(now, static_cast<float>(now), 1e-6) << "a figure in passing: " << now;
        }
    }
    EXPECT_GT(passing, 3);
    EXPECT_NEAR(MainUser().ArtWinCredit(), kAmount, 1e-6);
}

// Upright the free game's panels are drawn a quarter larger than lying.
TEST_F(HoardOfTolanRound, UprightTheEndPanelIsAQuarterLarger) {
    Press(Key::F2);
    Wait(0.6);
    ASSERT_TRUE(Screen::IsPortrait());
    Deal("free-games");
    Stake();
    const auto card = [] { return Sight::Find("BannerCard"); };
    PlayUntil("the end panel", [] { return Sight::Find("BannerCaption") != nullptr; });
    Wait(0.5);
    EXPECT_FLOAT_EQ(card()->scale.x, 1.25f);
    Press(Key::F2);
    Wait(0.6);
    EXPECT_FLOAT_EQ(card()->scale.x, 1);
    PlayOut();
}

TEST_F(HoardOfTolanRound, TheRoundGoesOnUnderTheFreeGamesClosingCelebration) {
    Deal("free-games-big-win");
    Play();
    ASSERT_TRUE(Slot().CloseCelebrate_Button->GetNode().ActiveSelf()) << "a big celebration of the whole free game";
    EXPECT_TRUE(Game().IsAtRest());
    EXPECT_EQ(Sight::FindTappable("BuyButton"), nullptr) << "greyed out while it shows";
    EXPECT_EQ(Slot().buyPanel->button->GetNode().color, Gray(0.5f));
    EXPECT_FALSE(Slot().buyPanel->button->dimsWhenLocked) << "to half, and no darker";
    ExpectCreditSettled();

    Deal("lose");
    Tap("SpinButton");
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(Slot().CloseCelebrate_Button->GetNode().ActiveSelf()) << "the spin ends it";
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();
    ExpectCreditSettled();
    EXPECT_NE(Sight::FindTappable("BuyButton"), nullptr);
    EXPECT_EQ(Slot().buyPanel->button->GetNode().color, kWhite);
}

// The free game's panel shows the spins that the scatters award, and each free spin counts down from them, whatever
// total the server keeps.
TEST_F(HoardOfTolanRound, ThePanelAndTheCountFollowTheScattersAward) {
    constexpr int kServersTotal = 12;
    Deal("free-games");
    Stake();
    afterFrame = [](double) {
        if (Round().FreeGameAction) {
            Round().FreeGameRoundTotal = kServersTotal;
        }
    };
    WaitFor("BannerHeadline");
    EXPECT_EQ(Slot().steps.back().Scatter_Info.FreeGame_WinSpin, 10);
    EXPECT_EQ(TextOf("BannerHeadline"), "10");
    PlayUntil("the first free spin", [] { return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(TextOf("BuyPrice"), "9");
    afterFrame = nullptr;
    PlayOut();
    ExpectCreditSettled();
}

// A retrigger opens the start panel again with the spins the scatters award, as the first one does, but without the
// note of the multiplier's start.
TEST_F(HoardOfTolanRound, ARetriggerOpensTheStartPanelWithItsAward) {
    Deal("retrigger");
    Stake();
    PlayUntil("the panel of more spins", [] { return IsFreeSpin() && Slot().banner->IsOpen(); });
    EXPECT_EQ(TextOf("BannerTitle"), "FREE SPINS");
    EXPECT_EQ(TextOf("BannerHeadline"), std::to_string(Slot().steps.back().Scatter_Info.FreeGame_WinSpin));
    const Node* note = Sight::Find("BannerNote");
    EXPECT_TRUE(note == nullptr || Sight::TextOf(*note).empty());
    PlayOut();
    ExpectCreditSettled();
}

// A silver frame flips through the symbols in silver for 0.7 s, and stops in gold on what the next board has there.
TEST_F(HoardOfTolanRound, ASilverFrameFlipsInSilverAndStopsInGold) {
    using namespace top_reel_cascade;
    Deal("silver-frame");
    Stake();
    PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const std::vector<GameResult>& steps = Slot().steps;
    int index = 0, head = -1;
    for (; head < 0; ++index) {
        ASSERT_LT(index, std::ssize(steps));
        for (int cell : steps[index].changing) {
            if (head < 0 && steps[index].board[cell].box == Box::Silver) {
                head = cell;
            }
        }
    }
    --index;
    const Tile& tile = Slot().window->TileAt(head);
    const int was = steps[index].board[head].symbol;
    PlayUntil("the flip", [&] { return Slot().BingoTime_Now == index && tile.piece().symbol != was; });
    const double flipped = Time::Now();
    EXPECT_EQ(tile.piece().box, Box::Silver);
    PlayUntil("the stop", [&] { return tile.piece().box == Box::Gold; });
    EXPECT_NEAR(Time::Now() - flipped, 0.7, 0.1);
    EXPECT_EQ(tile.piece().symbol, steps.at(index + 1).board[steps[index].LandingCell(head)].symbol);
    PlayOut();
}

// A copper frame flips in silence, and its step ends as one without a switch; a silver one sounds each flip, and its
// step ends with the switch.
TEST_F(HoardOfTolanRound, OnlyASilverFrameSoundsItsSwitch) {
    using namespace top_reel_cascade;
    for (const bool silver : {false, true}) {
        SCOPED_TRACE(silver ? "silver" : "copper");
        SoundPlays plays;
        Deal(silver ? "silver-frame" : "copper-frame");
        Stake();
        PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        int changing = 0;
        for (GameResult& step : Slot().steps) {
            for (Piece& piece : step.board) {
                if (!silver && piece.box == Box::Silver) {
                    piece.box = Box::Copper;
                }
            }
            for (int head : step.changing) {
                changing += step.board[head].box != Box::Gold ? 1 : 0;
            }
        }
        ASSERT_GT(changing, 0);
        PlayOut();
        EXPECT_EQ(plays.Of(HoardOfTolan_Sound::HOT_snd_card_switch) > 0, silver);
        EXPECT_EQ(plays.Of(HoardOfTolan_Sound::HOT_snd_card_bingo_only_switch) > 0, silver);
    }
}

// Under a winning step only its winners are lit: wilds, scatters and chieftains that take no part are as dark as the
// rest, and so is such a chieftain as it throbs for its bolt.
TEST_F(HoardOfTolanRound, OnlyTheWinnersAreLitUnderAWinningStep) {
    using namespace top_reel_cascade;
    Deal("multiplier");
    Stake();
    PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const GameResult& step = Slot().steps.at(0);
    const auto lit = [](int cell) {
        return Slot().window->TileAt(cell).Body().Child("Picture").Child("Figure").color == kWhite;
    };
    const auto expectOnlyWinnersLit = [&](const char* when) {
        int dark = 0;
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (!step.board[cell].IsHead()) {
                continue;
            }
            const bool winner = std::ranges::binary_search(step.winners, cell);
            EXPECT_EQ(lit(cell), winner) << when << ": cell " << cell << ", symbol " << step.board[cell].symbol;
            dark += !winner && step.board[cell].symbol > kPlainSymbols ? 1 : 0;
        }
        return dark;
    };
    const auto darkened = [&] {
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (!lit(cell)) {
                return true;
            }
        }
        return false;
    };
    PlayUntil("the winners lit", [&] { return std::ranges::all_of(step.winners, lit) && darkened(); });
    Wait(0.15);
    const int darkHeroes = expectOnlyWinnersLit("lit");
    PlayUntil("a bolt", [] { return !Slot().magnificationController->BoltsHaveLanded(); });
    expectOnlyWinnersLit("throbbing");
    EXPECT_GT(darkHeroes, 0) << "a wild, a scatter or a chieftain without a part";
    PlayOut();
}

// A winning wild plays "Play" where the multiplier raised its step's win and "Fire" where it did not; a plain winner
// pulses as ever, and a gold frame turns wild with "Play".
TEST_F(HoardOfTolanRound, AWinningWildPlaysByTheMultiplierAndAGoldFrameTurnsWildWithPlay) {
    using namespace top_reel_cascade;
    const auto clipOf = [](int cell) {
        return std::string(Slot().window->TileAt(cell).Body().Get<Animator>().StateName());
    };
    for (const bool multiplied : {false, true}) {
        SCOPED_TRACE(multiplied ? "multiplied" : "not multiplied");
        Deal(multiplied ? "win" : "gold-frame");
        Stake();
        PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        GameResult& step = Slot().steps.at(0);
        ASSERT_FALSE(step.winners.empty());
        const auto plain = std::ranges::find_if(step.winners, [&](int head) {
            return step.board[head].box == Box::None && step.board[head].symbol <= kPlainSymbols;
        });
        const auto gold =
            std::ranges::find_if(step.changing, [&](int head) { return step.board[head].box == Box::Gold; });
        ASSERT_NE(plain, step.winners.end());
        ASSERT_EQ(gold != step.changing.end(), !multiplied) << "a gold frame in the first round only";
        const int wild = *plain, other = step.winners.front() == wild ? step.winners.back() : step.winners.front();
        ASSERT_NE(wild, other);
        step.board[wild].symbol = kWild;
        step.count_totalWin = step.original_totalWin * (multiplied ? 2 : 1);
        PlayUntil("the winners lit", [&] {
            return Slot()._S->Is<Slot_State_ScoreAnimation>() && std::ranges::all_of(step.winners, [](int head) {
                       return Slot().window->TileAt(head).Body().Child("Glow").ActiveSelf();
                   });
        });
        EXPECT_EQ(clipOf(wild), multiplied ? "Play" : "Fire");
        if (step.board[other].symbol <= kPlainSymbols && step.board[other].box == Box::None) {
            EXPECT_EQ(clipOf(other), "Win");
        }
        if (gold != step.changing.end()) {
            PlayUntil("the gold frame turned", [&] { return Slot().window->TileAt(*gold).piece().symbol == kWild; });
            EXPECT_EQ(clipOf(*gold), "Play");
        }
        PlayOut();
    }
}

// The spin that wins the free game runs tall symbols past its teased middle columns too, and its scatters swell with
// their plates and frames half grey, lit again as the free game goes on.
TEST_F(HoardOfTolanRound, TheScattersThatWinFreeGamesSwellHalfGrey) {
    using namespace top_reel_cascade;
    Deal("free-games");
    Stake();
    PlayUntil("the spin", [] { return !Slot().window->AtRest(); });
    bool tallUnderTease = false;
    PlayUntil("the reels to rest", [&] {
        for (int reel : {4, 5}) {  // the third scatter is on the third column
            tallUnderTease |=
                std::ranges::any_of(Slot().window->Passing(reel), [](const Piece& piece) { return piece.length > 1; });
        }
        return Slot().window->AtRest();
    });
    EXPECT_TRUE(tallUnderTease);
    const auto part = [](const char* name) {
        return Slot().window->TileAt(1).Body().Child("Picture").Child(name).color;
    };
    PlayUntil("the hit", [&] { return part("Plate") == Gray(0.5f); });
    const double hit = Time::Now();
    EXPECT_EQ(part("Box"), Gray(0.5f));
    EXPECT_EQ(part("Figure"), kWhite);
    // The other symbols are dark for the hit only, and lit again as the scatters' plates are.
    int plain = 0;
    while (Slot().window->TileAt(plain).piece().symbol > kPlainSymbols ||
           !Slot().window->TileAt(plain).piece().IsHead()) {
        ++plain;
    }
    const auto plainFigure = [plain] {
        return Slot().window->TileAt(plain).Body().Child("Picture").Child("Figure").color;
    };
    EXPECT_NE(plainFigure(), kWhite);
    PlayUntil("the plates lit", [&] { return part("Plate") == kWhite; });
    EXPECT_NEAR(Time::Now() - hit, 1.2, 0.05);
    EXPECT_EQ(plainFigure(), kWhite);
    PlayOut();
    ExpectCreditSettled();
}

// A free spin that ends on a board without a win, whose chieftains have all counted in an earlier step, rests on it
// for half a second.
TEST_F(HoardOfTolanRound, AFreeSpinRestsOnChieftainsThatHaveCounted) {
    Deal("free-games");
    Stake();
    PlayUntil("the first free spin", [] { return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_RollRun>(); });
    ASSERT_FALSE(Slot().steps.back().newBoosters.empty());
    Slot().steps.back().newBoosters.clear();  // as if they had counted before
    PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const double score = Time::Now();
    PlayUntil("the next reset", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    EXPECT_GE(Time::Now() - score, 0.5);
    PlayOut();
}

// Chieftains fire column by column; in a column its rows fire from the top, and the top reel's cell over it last.
TEST_F(HoardOfTolanRound, ChieftainsFireByColumnWithTheTopReelsCellLast) {
    Deal("multiplier-grows");
    Stake();
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    // Cell 5 is the top reel's over the second column, 8 and 7 are that column's third and second rows, 2 the first
    // column's.
    Slot().steps.at(0).newBoosters = {2, 5, 7, 8};
    std::vector<Vec3> starts;
    std::size_t bolts = 0;
    afterFrame = [&](double) {
        const std::vector<Node*> flying = Sight::FindAll("Bolt");
        for (std::size_t index = bolts; index < flying.size(); ++index) {
            starts.push_back(flying[index]->WorldPosition());
        }
        bolts = std::max(bolts, flying.size());
    };
    PlayUntil("the bolts", [&] { return starts.size() == 4; });
    afterFrame = nullptr;
    for (std::size_t index = 0; const int cell : {2, 7, 8, 5}) {
        const Vec3 from = Slot().window->TileAt(cell).Body().WorldPosition();
        EXPECT_NEAR(starts[index].x, from.x, 1) << "bolt " << index;
        EXPECT_NEAR(starts[index].y, from.y, 1) << "bolt " << index;
        ++index;
    }
    PlayOut();
}

// The tablet keeps what it shows over the steps of a spin, and over a free game: only a landing bolt changes it, by 2.
// A later step that the chieftains' chain multiplies less, or not at all, leaves it standing until the next paid spin.
TEST_F(HoardOfTolanRound, TheTabletKeepsItsValueOverTheSteps) {
    const top_reel_cascade::MagnificationController& board = *Slot().magnificationController;
    std::vector<int> shown;
    afterFrame = [&](double) {
        if (shown.empty() || shown.back() != board.Value()) {
            shown.push_back(board.Value());
        }
    };
    Deal("big-win");
    Stake();
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    int bolts = 0;
    bool lessLater = false;
    for (const top_reel_cascade::GameResult& step : Slot().steps) {
        bolts += 2 * static_cast<int>(step.newBoosters.size());
        lessLater |= bolts > 0 && step.IsWin() && step.Multiplier < bolts;
    }
    ASSERT_TRUE(lessLater) << "the scenario has a step that the chain multiplies less than the tablet shows";
    PlayUntil("the next reset", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    EXPECT_EQ(board.Value(), bolts);
    for (std::size_t index = 1; index < shown.size(); ++index) {
        EXPECT_EQ(shown[index] - shown[index - 1], 2) << "paid spin, change " << index;
    }

    shown.clear();
    Deal("free-games");
    Stake();
    PlayUntil("the free game's tablet", [&] { return Slot().freeGame.bonusTime && board.Value() > 0; });
    shown = {board.Value()};
    PlayUntil("the free game's end", [] { return !Slot().freeGame.bonusTime; });
    afterFrame = nullptr;
    ASSERT_GE(shown.size(), 3U);
    EXPECT_EQ(shown.back(), 0) << "cleared as the free game ends";
    for (std::size_t index = 1; index + 1 < shown.size(); ++index) {
        EXPECT_EQ(shown[index] - shown[index - 1], 2) << "free game, change " << index;
    }
    PlayOut();
}

// Over the lying rest of one digit: lying, two digits at 1 / 1.4, the middle at 3 / 1.4 and the way to the win at
// 2 / 1.4; upright the rest and the middle alike, and the way to the win at two thirds of them.
// From the centre the value ends in the middle of the win, straight it ends 37 below it, upright 51 below and 5 to the
// left.
TEST_F(HoardOfTolanRound, TheTabletsValueKeepsItsProportions) {
    top_reel_cascade::MagnificationController& board = *Slot().magnificationController;
    const Node& text = board.GetNode().Child("MultiplierHome/MultiplierText");
    const Node& win = Slot().bingoScoreManager->GetNode();
    const auto fromWin = [&] { return (text.WorldPosition() - win.WorldPosition()).XY(); };
    struct Case {
        bool upright;
        float longRest, centre, toWin;
        Vec2 straight;
    };
    for (const Case& c : {Case{false, 1 / 1.4f, 3 / 1.4f, 2 / 1.4f, {0, -37}}, Case{true, 1, 1, 2 / 3.f, {-5, -51}}}) {
        if (c.upright != Screen::IsPortrait()) {
            Press(Key::F2);
            Wait(0.5);
        }
        board.Set(4);
        EXPECT_FLOAT_EQ(text.scale.x, 1) << c.upright;
        board.Set(12);
        EXPECT_FLOAT_EQ(text.scale.x, c.longRest) << c.upright;
        board.StartRoutine(board.ToCentre());
        Wait(0.55);
        EXPECT_NEAR(text.scale.x, c.centre, 1e-3) << c.upright;
        board.StartRoutine(board.CentreToScore());
        Wait(0.36);
        EXPECT_NEAR(text.scale.x, c.toWin, 1e-3) << c.upright;
        EXPECT_NEAR(fromWin().Length(), 0, 0.5f) << c.upright;
        Wait(0.2);
        board.StartRoutine(board.StraightToScore());
        Wait(0.42);
        EXPECT_NEAR(text.scale.x, c.toWin, 1e-3) << c.upright;
        EXPECT_NEAR(fromWin().x, c.straight.x, 0.5f) << c.upright;
        EXPECT_NEAR(fromWin().y, c.straight.y, 0.5f) << c.upright;
        Wait(0.2);
    }
}

// Bolts come down 30 above the middle in a winning step and 70 above the tablet's value otherwise. A turn lands at once
// every bolt that has appeared; one that is still appearing flies on.
TEST_F(HoardOfTolanRound, BoltsComeDownAboveTheirGoalsAndATurnLandsThoseInFlight) {
    top_reel_cascade::MagnificationController& board = *Slot().magnificationController;
    const Node& centre = Slot().window->GetNode().Child("Centre");
    const Node& home = board.GetNode().Child("MultiplierHome");
    const auto landing = [&](Node& from, bool inWin) {
        board.Throw_LightBolt(from, 250, inWin);
        Vec3 last;
        PlayUntil("the landing", [&] {
            if (const Node* bolt = Sight::Find("Bolt")) {
                last = bolt->WorldPosition();
            }
            return board.BoltsHaveLanded();
        });
        return last;
    };
    const Vec3 inWin = landing(Slot().window->TileAt(14).Body(), true);
    EXPECT_NEAR(inWin.x, centre.WorldPosition().x, 4);
    EXPECT_NEAR(inWin.y, centre.WorldPosition().y + 30, 4);
    const Vec3 onBoard = landing(Slot().window->TileAt(30).Body(), false);
    EXPECT_NEAR(onBoard.x, home.WorldPosition().x, 20);
    EXPECT_NEAR(onBoard.y, home.WorldPosition().y + 70, 20);

    board.Throw_LightBolt(Slot().window->TileAt(14).Body(), 250, true);
    Wait(0.5);
    Press(Key::F2);
    Wait(0.06);
    EXPECT_TRUE(board.BoltsHaveLanded()) << "a turn lands it";
    board.Throw_LightBolt(Slot().window->TileAt(14).Body(), 250, true);
    Wait(0.1);
    Press(Key::F2);
    Wait(0.1);
    EXPECT_FALSE(board.BoltsHaveLanded()) << "it was still appearing";
    PlayUntil("the landing", [&] { return board.BoltsHaveLanded(); });
}

// A bolt that lands on the tablet flashes on its value and, half as large again, at the tablet's spot 85 to the left
// and 51 above; at the centre of a winning step once, half as large again. A reset flashes on the value, and the free
// game's first value at the spot alone.
TEST_F(HoardOfTolanRound, ALandingFlashesAtTheTabletsSpotHalfAsLargeAgain) {
    top_reel_cascade::MagnificationController& board = *Slot().magnificationController;
    const Vec2 home = board.GetNode().Child("MultiplierHome").WorldPosition().XY();
    const Vec2 centre = Slot().window->GetNode().Child("Centre").WorldPosition().XY();
    const auto flashes = [this] {
        std::vector<std::pair<Vec2, float>> seen;
        for (Node* flash : Scenes::FindNode("Bolts")->Children()) {
            if (flash->name == "Flash") seen.emplace_back(flash->WorldPosition().XY(), flash->size.x);
        }
        Wait(0.5);
        return seen;
    };
    const auto expect = [](const std::vector<std::pair<Vec2, float>>& seen, std::vector<std::pair<Vec2, float>> wanted,
                           const char* what) {
        ASSERT_EQ(seen.size(), wanted.size()) << what;
        for (std::size_t index = 0; index < seen.size(); ++index) {
            EXPECT_NEAR(seen[index].first.x, wanted[index].first.x, 0.5f) << what << index;
            EXPECT_NEAR(seen[index].first.y, wanted[index].first.y, 0.5f) << what << index;
            EXPECT_FLOAT_EQ(seen[index].second, wanted[index].second) << what << index;
        }
    };
    board.Throw_LightBolt(Slot().window->TileAt(30).Body(), 250, false);
    PlayUntil("the landing", [&] { return board.BoltsHaveLanded(); });
    expect(flashes(), {{home, 260}, {home + Vec2(-84.79f, 51), 390}}, "on the board");
    board.Throw_LightBolt(Slot().window->TileAt(14).Body(), 250, true);
    PlayUntil("the landing", [&] { return board.BoltsHaveLanded(); });
    expect(flashes(), {{centre, 390}}, "at the centre");
    board.Set(0);
    expect(flashes(), {{home, 260}}, "the reset");
    board.Begin(2);
    expect(flashes(), {{home + Vec2(-84.79f, 51), 390}}, "the free game's first");
    EXPECT_EQ(board.Value(), 2);
}

// The princess stands beside the reels only upright. As a free game's panel opens she goes with it 0.75 s later, and is
// back once two loops of 2.5 s have passed since she jumped.
TEST_F(HoardOfTolanRound, ThePrincessStandsByTheReelsOnlyUprightAndGoesWithTheStartPanel) {
    const Node& place = *Slot().mascot->GetNode().Parent();
    const Node& figure = Slot().mascot->GetNode();
    EXPECT_EQ(place.scale.x, 0) << "lying";
    Press(Key::F2);
    Wait(0.5);
    EXPECT_EQ(place.scale.x, 1) << "upright";
    Deal("free-games");
    Stake();
    WaitFor("BannerHeadline");
    const double opened = Time::Now();
    PlayUntil("she goes", [&] { return !figure.ActiveSelf(); });
    EXPECT_NEAR(Time::Now() - opened, 5.f / 12 + 1.f / 3, 0.05);
    PlayUntil("she is back", [&] { return figure.ActiveSelf(); });
    EXPECT_NEAR(Time::Now() - opened, 5.f / 12 + 5, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// Upright, once she has gone with a free game's panel she keeps still, until the device has been laid down and stood
// up again.
TEST_F(HoardOfTolanRound, ThePrincessKeepsStillAfterTheStartPanelUntilTheDeviceIsLaidDown) {
    const Node& figure = Slot().mascot->GetNode();
    const auto moves = [this](double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            if (Slot().mascot->IsIn("Hand")) return true;
            Wait(0.1);
        }
        return false;
    };
    Press(Key::F2);
    Wait(0.5);
    EXPECT_TRUE(moves(12)) << "at rest she moves now and then";
    Deal("free-games");
    Stake();
    WaitFor("BannerHeadline");
    PlayUntil("she goes", [&] { return !figure.ActiveSelf(); });
    PlayUntil("she is back", [&] { return figure.ActiveSelf(); });
    Wait(0.5);
    EXPECT_FALSE(moves(15));
    Press(Key::F2);
    Wait(0.5);
    Press(Key::F2);
    EXPECT_TRUE(moves(1)) << "she moves as she comes into sight";
    PlayOut();
    ExpectCreditSettled();
}

// Lying, out of sight, her loops start as the panel opens: she goes with it a third of a second later and is back
// after two loops.
TEST_F(HoardOfTolanRound, LyingThePrincessLoopsStartAsTheStartPanelOpens) {
    const Node& figure = Slot().mascot->GetNode();
    Deal("free-games");
    Stake();
    WaitFor("BannerHeadline");
    const double opened = Time::Now();
    PlayUntil("she goes", [&] { return !figure.ActiveSelf(); });
    EXPECT_NEAR(Time::Now() - opened, 1.f / 3, 0.05);
    PlayUntil("she is back", [&] { return figure.ActiveSelf(); });
    EXPECT_NEAR(Time::Now() - opened, 5, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// A symbol's figure is drawn a tenth larger for each cell more that the symbol is tall, a chieftain's too.
TEST_F(HoardOfTolanRound, TallerSymbolsHaveATenthLargerFigureForEachCell) {
    using namespace top_reel_cascade;
    Tile& tile = Slot().window->TileAt(10);
    const auto side = [&tile](int symbol, int length) {
        tile.Show({.symbol = symbol, .length = length, .part = length});
        return tile.Body().Child("Picture/Figure").size.y;
    };
    for (int symbol : {5, kBooster}) {
        const float single = side(symbol, 1);
        for (int length = 2; length <= kLongest; ++length) {
            EXPECT_NEAR(side(symbol, length) / single, 1 + 0.1f * (length - 1), 1e-4) << symbol << " " << length;
        }
    }
}

// A chieftain about to fire swells to 1.2 and back three times in straight lines, a tenth of a second each way.
TEST_F(HoardOfTolanRound, AChieftainThrobsInStraightLines) {
    top_reel_cascade::Tile& tile = Slot().window->TileAt(0);
    const Node& figure = tile.Body().Child("Picture/Figure");
    const float rest = figure.scale.x;
    tile.Play("Throb");
    std::vector<float> seen{1};
    for (double start = Time::Now(); Time::Now() - start < 0.6 - 1e-6;) {
        Wait(0.02);
        seen.push_back(figure.scale.x / rest);
    }
    EXPECT_NEAR(*std::ranges::max_element(seen), 1.2f, 1e-3);
    EXPECT_NEAR(seen.back(), 1, 1e-3);
    for (std::size_t at = 2; at < seen.size(); ++at) {
        const float before = seen[at - 1] - seen[at - 2], now = seen[at] - seen[at - 1];
        if (before * now > 0) {
            EXPECT_NEAR(now, before, 1e-3) << "frame " << at;
        }
    }
}

// Every board of the records stands in the frame of its reels: a free game's round in the free game's frame, in the
// list's picture and on each page of the detail.
TEST_F(HoardOfTolanRound, TheRecordsBoardStandsInTheFrameOfItsRound) {
    using namespace top_reel_cascade;
    std::string cells = "1";
    for (int cell = 1; cell < kCellCount; ++cell) {
        cells += ",1";
    }
    const auto frame = [](const HistoryPainter& picture) -> const Image* {
        Node& area = AddNode(Scenes::Current(), "Area", {}, {600, 400});
        picture(area);
        const Node* found = area.Child("Board").FindChild("Frame");
        return found != nullptr ? &found->Get<Image>() : nullptr;
    };
    for (const auto& [mode, sprite] : {std::pair("0_0_0", "ReelFrame"), {"1_10_3", "FreeReelFrame"}}) {
        SCOPED_TRACE(mode);
        const std::string result = fmt::format("{0}!1!;{0}!1!;{1}", cells, mode);
        const Edition& edition = TolanEdition();
        const HistoryRound round = ReadRecord({.totalBet = 2, .result = result, .bet = "2"}, edition.wildsInGold,
                                              edition.figureSides, edition.records);
        ASSERT_EQ(round.steps.size(), 2u);
        std::vector<HistoryPainter> pictures{round.steps[0].picture, round.steps[1].picture};
        pictures.push_back(round.thumbnail ? round.thumbnail : round.steps[0].picture);
        for (const HistoryPainter& picture : pictures) {
            const Image* drawn = frame(picture);
            ASSERT_NE(drawn, nullptr);
            EXPECT_EQ(drawn->sprite, FindSprite(sprite));
        }
    }
}

class HoardOfTolanOpening : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        TakeSeat("HoardOfTolan");
    }
};

TEST_F(HoardOfTolanOpening, ATurnEndsThePanUnderWayAtItsGoal) {
    HoardOfTolan_QvGM& game = *Scenes::Find<HoardOfTolan_QvGM>();
    PlayUntil("the opening", [&game] { return game.opening->screen->ActiveSelf(); });
    Node& backdrop = game.opening->screen->Child("Film/Background");
    Wait(1);
    Press(Key::F2);
    Wait(0.05);
    EXPECT_LT((backdrop.position.XY() - Vec2(300, -500)).Length(), 30) << "at the first pan's goal, upright";
    EXPECT_NEAR(backdrop.scale.x, 2, 0.05);
    const double turnedAt = Time::Now();
    PlayUntil("the game to be ready", [this] { return Game().IsAtRest(); });
    EXPECT_LT(Time::Now() - turnedAt, 9.5) << "the rest of the first pan is cut";
}

// The film covers the floating button; the backdrop starts high on the left, and the princess rises to her place.
TEST_F(HoardOfTolanOpening, TheFilmCoversAllAndEveryoneIsInPlace) {
    HoardOfTolan_QvGM& game = *Scenes::Find<HoardOfTolan_QvGM>();
    PlayUntil("the opening", [&game] { return game.opening->screen->ActiveSelf(); });
    Node& backdrop = game.opening->screen->Child("Film/Background");
    EXPECT_LT((backdrop.position.XY() - Vec2(1400, -500)).Length(), 30);
    EXPECT_NEAR(backdrop.scale.x, 3, 0.05);
    EXPECT_EQ(Sight::FindTappable("浮動按鈕"), nullptr) << "under the film";

    PlayUntil("the princess", [&game] { return game.opening->screen->FindChild("Film/Mascot") != nullptr; });
    Node& princess = game.opening->screen->Child("Film/Mascot");
    EXPECT_LT((princess.position.XY() - Vec2(-100, -381)).Length(), 10);
    EXPECT_NEAR(princess.scale.x, 2, 0.05);
    Wait(1.05);
    EXPECT_LT((princess.position.XY() - Vec2(-100, -121)).Length(), 1);
    EXPECT_FLOAT_EQ(princess.scale.x, 1.2f);
    PlayUntil("the game to be ready", [this] { return Game().IsAtRest(); });
}

// Lying down the title hangs 15 below the top edge at one and a half times its size, and the enter button stands 32
// above the bottom one; upright the title is 600 above the middle at three and a half times its size, and the button
// 600 below it. Both fit the screen, and the switch keeps clear of the button.
TEST_F(HoardOfTolanOpening, TheInformationPanelPlacesItsTitleAndEnterButtonByOrientation) {
    InformationPanelCtrl& panel = *Scenes::Find<HoardOfTolan_QvGM>()->information;
    ASSERT_TRUE(panel.canvasObj->ActiveSelf());
    Node& title = panel.titleImage->GetNode();
    Node& enter = panel.btn_enter->GetNode();
    EXPECT_NEAR(Screen::RectOf(title).max.y, 384 - 15, 1);
    EXPECT_FLOAT_EQ(title.scale.x, 1.5f);
    EXPECT_NEAR(Screen::RectOf(enter).min.y, -384 + 32, 1);

    Press(Key::F2);
    Wait(0.1);
    ASSERT_TRUE(Screen::IsPortrait());
    EXPECT_NEAR(Screen::RectOf(title).Centre().y, 600, 1);
    EXPECT_FLOAT_EQ(title.scale.x, 3.5f);
    EXPECT_LE(Screen::RectOf(title).Width(), 768);
    EXPECT_NEAR(Screen::RectOf(enter).Centre().y, -600, 1);
    EXPECT_GT(Screen::RectOf(panel.toggle_DSNT->GetNode()).min.y, Screen::RectOf(enter).max.y);
}

// Every page, the brand's adverts too, is drawn at 0.8 lying down and at 1.2 upright, where its card still fits the
// screen.
TEST_F(HoardOfTolanOpening, TheInformationPanelsPagesAreSmallerLyingThanUpright) {
    InformationPanelCtrl& panel = *Scenes::Find<HoardOfTolan_QvGM>()->information;
    ASSERT_TRUE(panel.canvasObj->ActiveSelf());
    ASSERT_GT(panel.items.size(), 3U);
    for (const Ref<Node>& page : panel.items) {
        EXPECT_FLOAT_EQ(page->scale.x, 0.8f) << page->name;
    }
    Press(Key::F2);
    Wait(0.1);
    ASSERT_TRUE(Screen::IsPortrait());
    for (const Ref<Node>& page : panel.items) {
        EXPECT_FLOAT_EQ(page->scale.x, 1.2f) << page->name;
    }
    EXPECT_EQ(panel.basePanel->GetNode().size, Vec2(768, 1820)) << "the backdrop, upright";
    const Rect card = Screen::RectOf(panel.items.front()->Child("Content/Card"));
    EXPECT_GE(card.min.x, -384);
    EXPECT_LE(card.max.x, 384);
}

class HoardOfTolanOffline : public ClientTest {
protected:
    void SetUp() override { EnterInTestMode("HoardOfTolan"); }
};

// Without the server a spin lands as the reels draw, with a scatter on a reel now and then; four reels with one put
// the round into free games at a multiplier of 3, which play out.
TEST_F(HoardOfTolanOffline, FourReelsWithAScatterStartFreeGames) {
    int total = 0, multiplier = 0, scatters = 0;
    afterFrame = [&](double) {
        if (total == 0 && Round().FreeGameAction) {
            total = Round().FreeGameRoundTotal;
            multiplier = Round().FreeGameMultiplier;
            scatters = Scenes::Find<HoardOfTolan_QvGM>()->steps.back().Scatter_Info.Scatter_Count;
        }
    };
    for (int spin = 0; spin < 300 && total == 0; ++spin) {
        Play();
    }
    afterFrame = nullptr;
    ASSERT_GE(scatters, 4);
    EXPECT_EQ(total, 2 * scatters + 2);
    EXPECT_EQ(multiplier, 3);
    EXPECT_FALSE(Round().FreeGameAction) << "they have played out";
}

}  // namespace
}  // namespace gh::hoard_of_tolan

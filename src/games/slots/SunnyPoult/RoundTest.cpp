#include "core/SceneNames.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/Scenes.h"
#include "engine/widgets/Dropdown.h"
#include "games/history/GameHistory.h"
#include "games/slots/SunnyPoult/Manager.h"
#include "games/slots/SunnyPoult/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/RoundFlags.h"
#include "slot/SlotStates.h"
#include "slot/jackpot/State_JPAward.h"
#include "slot/kit/CellView.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::sunny_poult {
namespace {

constexpr double kSongFade = 1.1;

class SunnyPoultRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("SunnyPoult");
    }

    static SunnyPoult_QvGM& Slot() { return *Scenes::Find<SunnyPoult_QvGM>(); }
    void WaitForRoll() {
        WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    }
    void WaitForScore() {
        WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
    }
    static bool Picking() { return Slot().jackpotPick->root->ActiveSelf(); }
    static Node& RoundWinFigure() { return Slot().reels->GetNode().Child("WinShow/RoundWinText"); }
    // The rounds that the client has told the server it has shown.
    int GameEnds() {
        return static_cast<int>(std::ranges::count(Server().Requests(OperationCode::RoomActorActionUpdate),
                                                   ActorUpdataCode::UpdateGameState, &GameData::actorUpdataCode));
    }
};

// The eggs open over the round's wins, which stay lit through them and after them until the next spin; only the
// celebration is closed.
TEST_F(SunnyPoultRound, TheRoundsWinsStayLitThroughTheEggs) {
    Deal("eggs-win");
    Stake();
    PlayUntil("the eggs", [] { return Picking(); });
    const std::vector<int> lit = Slot().winShow->Lit();
    ASSERT_FALSE(lit.empty()) << "the round wins something of its own";
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();
    WaitUntil("rest", [this] { return Game().IsAtRest(); });
    EXPECT_EQ(Slot().winShow->Lit(), lit) << "still lit at rest";
    Deal("lose");
    Stake();
    WaitForRoll();
    EXPECT_TRUE(Slot().winShow->Lit().empty()) << "the next spin clears them";
    PlayOut();
    ExpectCreditSettled();
}

// A round with eggs and the server's jackpot plays its eggs first; the jackpot show follows with the prize in the
// shown credit, and the round's wins stay lit through the show, and after it, until the next spin.
TEST_F(SunnyPoultRound, TheEggsComeBeforeTheServersJackpotShowAndTheWinsStayLitThroughBoth) {
    const auto jackpotShow = [] { return Slot()._S->Is<State_JPAward>(); };
    const auto figureShown = [] { return RoundWinFigure().ActiveSelf(); };
    Deal("eggs-jackpot");
    Stake();
    PlayUntil("the eggs or the jackpot show", [&] { return Picking() || jackpotShow(); });
    EXPECT_TRUE(Picking()) << "the eggs first";
    const std::vector<int> lit = Slot().winShow->Lit();
    ASSERT_FALSE(lit.empty()) << "the round wins something of its own";
    PlayUntil("the jackpot show", jackpotShow);
    EXPECT_FALSE(Picking());
    EXPECT_NEAR(Game().ShownCredit(), MainUser().CurCredit() - MainUser().JPWinCredit, 0.005)
        << "the eggs' prize is in";
    PlayOut();
    WaitUntil("rest", [this] { return Game().IsAtRest(); });
    EXPECT_EQ(Slot().winShow->Lit(), lit) << "still lit at rest";

    Deal("jackpot-win");
    Stake();
    PlayUntil("the jackpot show", jackpotShow);
    const std::vector<int> litBefore = Slot().winShow->Lit();
    ASSERT_FALSE(litBefore.empty());
    EXPECT_TRUE(figureShown());
    PlayOut();
    WaitUntil("rest", [this] { return Game().IsAtRest(); });
    EXPECT_EQ(Slot().winShow->Lit(), litBefore) << "still lit at rest";
    EXPECT_TRUE(figureShown()) << "the round's figure over the reels too";
    Deal("lose");
    Stake();
    WaitForRoll();
    EXPECT_TRUE(Slot().winShow->Lit().empty()) << "the next spin clears them";
    EXPECT_FALSE(figureShown());
    PlayOut();
    ExpectCreditSettled();
}

// A round that wins tells the server so as the score's wait ends; a server jackpot's show, for a round with a win of
// its own, comes half a second after that.
TEST_F(SunnyPoultRound, TheServerHearsOfAWinBeforeTheWaitForTheJackpotShow) {
    const struct {
        const char* scenario;
        double waitAfter;
    } kCases[] = {{"win", 0}, {"jackpot-win", 0.5}};
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.scenario);
        Deal(test.scenario);
        const int ends = GameEnds();
        Stake();
        WaitForScore();
        PlayUntil("the message", [&] { return GameEnds() > ends; });
        const double sent = Time::Now();
        EXPECT_EQ(GameEnds(), ends + 1);
        WaitUntil("the score's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        EXPECT_NEAR(Time::Now() - sent, test.waitAfter, 0.1);
        PlayOut();
        EXPECT_EQ(GameEnds(), ends + 1) << "once";
        ExpectCreditSettled();
    }
}

// Every round celebrates its own win and lets the celebration run on while the game waits: the score holds it only
// a moment, and the next round closes it.
TEST_F(SunnyPoultRound, ARoundsCelebrationRunsOnUntilTheNextRound) {
    const auto celebrating = [] { return Slot().mBigWinArtController->IsOpen; };
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", celebrating, kRoundTimeout);
    const double start = Time::Now();
    WaitUntil("rest", [this] { return Game().IsAtRest(); });
    EXPECT_LT(Time::Now() - start, 4) << "the celebration's own ten seconds are not waited for";
    EXPECT_TRUE(celebrating());
    Deal("lose");
    Stake();
    WaitForRoll();
    EXPECT_FALSE(celebrating());
    PlayOut();
    ExpectCreditSettled();
}

// The round that opens the free game celebrates its own win, and the celebration plays on under the announcement
// until the first free round starts. The announcement opens with the score, shows 4 s, and the first free round
// starts 1.4 s after it.
TEST_F(SunnyPoultRound, TheOpeningRoundsCelebrationPlaysOnUnderTheAnnouncement) {
    const auto celebrating = [] { return Slot().mBigWinArtController->IsOpen; };
    Deal("free-games-celebrated");
    Stake();
    WaitUntil("the announcement", [] { return Slot().banner->IsOpen(); }, kRoundTimeout);
    const double opened = Time::Now();
    EXPECT_TRUE(Slot()._S->Is<Slot_State_ScoreAnimation>()) << "announced with the score";
    WaitUntil("the celebration", celebrating);
    bool closed = false;
    PlayUntil("the first free round", [&] {
        if (Slot()._S->Is<Slot_State_RollRun>()) return true;
        closed |= !celebrating();
        return false;
    });
    EXPECT_FALSE(closed) << "closed before the first free round";
    EXPECT_NEAR(Time::Now() - opened, 5.4, 0.1) << "4 s of announcement, and 1.4 s after it";
    EXPECT_TRUE(IsFreeSpin());
    EXPECT_FALSE(celebrating());
    PlayOut();
    ExpectCreditSettled();
}

// A round of eggs celebrates its own win, by the kind of all that the server pays it; the celebration is closed
// before the eggs.
TEST_F(SunnyPoultRound, ARoundOfEggsCelebratesItsOwnWinUntilTheEggs) {
    const auto celebrating = [] { return Slot().mBigWinArtController->IsOpen; };
    Deal("eggs-win");
    Stake();
    WaitUntil("the celebration", celebrating, kRoundTimeout);
    Wait(1.0);  // the figure's count, 0.8 s; the eggs come half a second after it
    ASSERT_TRUE(celebrating());
    EXPECT_EQ(TextOf("BigWinText"), ScoreText(Game().ServerWin() - Round().JpGamePoint)) << "the prize is left out";
    PlayUntil("the eggs", [] { return Slot().jackpotPick->root->ActiveSelf(); });
    EXPECT_FALSE(celebrating());
    PlayOut();
    ExpectCreditSettled();
}

// A round of eggs that wins nothing of its own has no win sound; its prize is celebrated by the kind of the server's
// win, without an amount, and the celebration is closed as the eggs come.
TEST_F(SunnyPoultRound, ARoundThatWinsOnlyItsEggsIsCelebratedWithoutAnAmountUntilTheEggs) {
    Deal("eggs-alone");
    Stake();
    bool sounded = false;
    bool celebrated = false;
    bool amountShown = false;
    PlayUntil("the eggs", [&] {
        sounded |= GameAudio().IsSoundPlaying(SunnyPoult_Sound::WinBGM_01);
        const Slot_ArtWinController& show = *Slot().mBigWinArtController;
        celebrated |= show.IsOpen;
        amountShown |= show.IsOpen && show.GetNode().FindDescendant("MoneyPlate")->ActiveSelf();
        return Slot().jackpotPick->root->ActiveSelf();
    });
    EXPECT_FALSE(sounded);
    ASSERT_GE(Game().ServerWin() / MainUser().TotalBet, PLGameData::CelebrateBet[3]) << "the prize is celebrated";
    EXPECT_TRUE(celebrated);
    EXPECT_FALSE(amountShown);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();
    ExpectCreditSettled();
}

// The win and the credit keep their figures for 0.8 s of the score and then take the server's at once; in turbo they
// take them as the score begins.
TEST_F(SunnyPoultRound, TheWinShowsWholeOnceItsWaitIsOver) {
    struct Case {
        bool turbo;
        double unchangedUntil, shownBy;
    };
    for (const Case& test : {Case{false, 0.7, 0.9}, Case{true, 0, 0.05}}) {
        SCOPED_TRACE(test.turbo ? "turbo" : "no turbo");
        UserInterfaceInfo().IsQuick = test.turbo;
        Deal("big-win");
        Stake();
        WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
        if (test.unchangedUntil > 0) {
            Wait(test.unchangedUntil);
            EXPECT_EQ(MainUser().ArtWinCredit(), 0) << "no count-up";
        }
        Wait(test.shownBy - test.unchangedUntil);
        EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), Game().ServerWin());
        PlayOut();
        ExpectCreditSettled();
    }
}

// A press since the last round's score, the one that started the round included, leaves the score no wait after its
// figures; a round that auto play starts by itself waits 0.6 s for its celebration.
TEST_F(SunnyPoultRound, APressLeavesTheScoreNoWaitAfterItsFigures) {
    const auto afterFigures = [this] {
        WaitForScore();
        WaitUntil("the figures", [this] { return MainUser().ArtWinCredit() == Game().ServerWin(); });
        const double shown = Time::Now();
        WaitUntil("the score's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        return Time::Now() - shown;
    };
    Deal("win");
    Stake();
    UserInterfaceInfo().AutoStart_Times(2);  // the rounds after this one
    Deal("win");
    EXPECT_LT(afterFigures(), 0.1) << "the round the press started";
    EXPECT_NEAR(afterFigures(), 0.6, 0.1) << "the round auto play started";
    UserInterfaceInfo().AutoReset();
    PlayOut();
    ExpectCreditSettled();
}

// The win sounds only above a hundredth: one way of nines at a bet unit of 0.002 wins 0.01 and is silent, at 0.01 it
// wins 0.05 and sounds.
TEST_F(SunnyPoultRound, AWinOfAHundredthIsNotHeard) {
    struct Case {
        const char* units;
        double win;
        int sounds;
    };
    for (const Case& test : {Case{"0.002", 0.01, 0}, Case{"0.01", 0.05, 1}}) {
        SCOPED_TRACE(test.units);
        Room().SettingBetUnit(test.units);
        MainUser().BetUnitIndex = 0;
        SoundPlays plays;
        Deal("least-win");
        Stake();
        WaitUntil("rest", [this] { return Game().IsAtRest(); }, kRoundTimeout);
        EXPECT_DOUBLE_EQ(Game().ServerWin(), test.win);
        EXPECT_EQ(plays.Of(SunnyPoult_Sound::WinBGM_01), test.sounds);
    }
}

// A free round celebrates its own win; the free game's total is not celebrated, and the last round's celebration
// is closed before the settlement.
TEST_F(SunnyPoultRound, FreeRoundsCelebrateTheirOwnWinAndTheTotalNone) {
    const auto celebrating = [] { return Slot().mBigWinArtController->IsOpen; };
    Deal("free-big-win");
    Stake();
    PlayUntil("the first free round's celebration", [&] { return IsFreeSpin() && celebrating(); });
    EXPECT_EQ(Round().FreeGameRound, 1);
    PlayUntil("the settlement", [] { return Slot().banner->IsOpen(); });
    EXPECT_FALSE(celebrating());
    bool celebrated = false;
    PlayUntil("the free game's end", [&] {
        celebrated |= celebrating();
        return Game().IsAtRest();
    });
    EXPECT_FALSE(celebrated) << "no celebration of the total";
    ExpectCreditSettled();
}

// The eggs show their prize on a panel of their own; no celebration follows them.
TEST_F(SunnyPoultRound, NoCelebrationFollowsTheEggs) {
    Deal("eggs-4");
    Stake();
    PlayUntil("the eggs", [] { return Slot().jackpotPick->root->ActiveSelf(); });
    bool celebrated = false;
    PlayUntil("rest", [&] {
        celebrated |= Slot().mBigWinArtController->IsOpen;
        return Game().IsAtRest();
    });
    EXPECT_FALSE(celebrated);
    ExpectCreditSettled();
}

// The spin button takes no tap while the eggs or the free game's settlement show.
TEST_F(SunnyPoultRound, TheSpinButtonWaitsForTheEggsAndTheSettlement) {
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"eggs-4", [] { return Slot().jackpotPick->root->ActiveSelf(); }},
        {"free-scatter-10", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); }},
    };
    for (const auto& [scenario, showing] : cases) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the show", showing);
        const int dealt = RoundsDealt();
        TryTap("SpinButton");
        Wait(1);
        EXPECT_EQ(RoundsDealt(), dealt);
        PlayOut();
        ExpectCreditSettled();
    }
}

// Taken up again, a free game waits for the first tap; the spins after it start by themselves, free.
TEST_F(SunnyPoultRound, AResumedFreeGameWaitsForTheFirstTapOnly) {
    Deal("free-scatter-10");
    Stake();
    PlayUntil("the third free spin", [] { return Round().FreeGameRound == 3; });
    KillClient();
    SignIn();
    TakeSeat("SunnyPoult");
    const int dealt = RoundsDealt();
    Wait(4);
    EXPECT_EQ(RoundsDealt(), dealt) << "no spin starts by itself";
    EXPECT_TRUE(IsFreeSpin() || Round().FreeGameAction);

    const double credit = Server().account().balance;
    Tap("SpinButton");
    PlayUntil("two more free spins", [&] { return RoundsDealt() >= dealt + 2; });
    PlayOut();
    EXPECT_EQ(Round().FreeGameAction, false);
    EXPECT_GE(Server().account().balance, credit) << "the free spins cost nothing";
    ExpectCreditSettled();
}

// Taken up again after the server has dealt the last free spin, the game opens at rest, and the next tap is a paid
// spin.
TEST_F(SunnyPoultRound, AFreeGameWhoseSpinsAreAllDealtIsNotTakenUpAgain) {
    Deal("free-scatter-10");
    Stake();
    PlayUntil("the last free spin", [] { return Round().FreeGameAction && Round().FreeGameRound == 10; });
    KillClient();
    SignIn();
    TakeSeat("SunnyPoult");
    const int dealt = RoundsDealt();
    Wait(4);
    EXPECT_EQ(RoundsDealt(), dealt) << "no spin starts by itself";
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_TRUE(Game().IsAtRest());
    ExpectCreditSettled();

    const double credit = Server().account().balance;
    Play();
    EXPECT_LT(Server().account().balance, credit + Game().ServerWin() + 1e-9) << "the next spin is paid";
}

// A free game taken up with spins left: its box counts on from the seat's total less the win of the spin that won it,
// with the spins left.
TEST_F(SunnyPoultRound, AFreeGameTakenUpCountsOnWithoutTheWinningSpinsWin) {
    GameInfoGlobal& round = Round();
    round.FreeGameAction = true;
    round.FreeGameRoundTotal = 10;
    round.FreeGameRound = 3;
    round.FeatureWin = 2;
    round.FreeGameTotalWin = 12;
    const Object listener;
    bool loaded = false;
    Scenes::Loaded().Subscribe(listener, [&](const std::string&) { loaded = true; });
    Scenes::Load(GameScense(GameKind::SunnyPoult));
    WaitUntil("the scene", [&] { return loaded; });
    Wait(1);
    EXPECT_EQ(TextOf("FreeGameWin"), ScoreText(10));
    EXPECT_EQ(TextOf("FreeSpinsLeft"), "7");
}

// A seat that comes with a free game whose spins have all been played shows the free game's result at once, with the
// base song and the exit locked, and no spin starts under it; once it has closed, the exit and the round are as after
// any free game, and the next spin is paid.
TEST_F(SunnyPoultRound, AFreeGameTakenUpWithNoSpinLeftShowsItsResultAtOnce) {
    GameInfoGlobal& round = Round();
    round.FreeGameAction = true;
    round.FreeGameRoundTotal = round.FreeGameRound = 10;
    round.FeatureWin = 2;
    round.FreeGameTotalWin = 12;
    const Object listener;
    bool loaded = false;
    Scenes::Loaded().Subscribe(listener, [&](const std::string&) { loaded = true; });
    SoundPlays plays;
    Scenes::Load(GameScense(GameKind::SunnyPoult));
    WaitUntil("the scene", [&] { return loaded; });
    const double opened = Time::Now();
    WaitUntil("the result", [] { return Slot().banner->IsOpen(); });
    EXPECT_LT(Time::Now() - opened, 0.1) << "at once";
    // The seat's total less the winning spin's win, then the seat's total and the winning spin's win.
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(10));
    std::vector<std::string> rows;
    for (const Node* value : Sight::FindAll("BannerValue")) rows.push_back(Sight::TextOf(*value));
    EXPECT_EQ(rows, (std::vector<std::string>{ScoreText(12), ScoreText(2)}));
    EXPECT_EQ(plays.Of(SunnyPoult_Sound::big_win_01), 1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(SunnyPoult_Song::BGM_01));
    EXPECT_TRUE(Slot().freeGame.bonusTime);
    EXPECT_EQ(Slot().freeGame.spins, 0);
    EXPECT_TRUE(MainPlaneManager::Instance()->ExitButton.IsLock);

    const int dealt = RoundsDealt();
    TryTap("SpinButton");
    Wait(1);
    EXPECT_EQ(RoundsDealt(), dealt) << "no spin under the result";
    EXPECT_TRUE(Slot().banner->IsOpen());
    WaitUntil("rest", [this] { return Game().IsAtRest(); }, kRoundTimeout);
    EXPECT_NEAR(Time::Now() - opened, 6.3, 0.15) << "5 s of result, and 1.3 s after it";
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock);
    ExpectCreditSettled();

    const double credit = Server().account().balance;
    Play();
    EXPECT_LT(Server().account().balance, credit + Game().ServerWin() + 1e-9) << "the next spin is paid";
}

// A reel that carries on the lanterns of the first reel, through a wild too, plays the lantern's sound as it lands and
// brings up its hint frame with the hint sound for 2 s, but in turbo; after a reel without, a lantern carries nothing
// on. A tap that stops the reels at once leaves only the first reel's lantern sounding.
TEST_F(SunnyPoultRound, TheLanternsOfTheFirstReelHintAtEachReelThatCarriesThemOn) {
    struct Case {
        const char* name;
        bool turbo, stopAtOnce;
        std::vector<int> hinted;
        int lanternSounds;
    };
    const Case cases[] = {
        {"as usual", false, false, {1, 2}, 3}, {"turbo", true, false, {}, 3}, {"stopped at once", false, true, {}, 1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        UserInterfaceInfo().IsQuick = test.turbo;
        ReelSet& reels = *Slot().reels;
        Object watcher;
        std::vector<int> hinted;
        reels.onHold.Subscribe(watcher, [&hinted](int reel) { hinted.push_back(reel); });
        SoundPlays plays;
        Deal("lantern-chain");
        Stake();
        if (test.stopAtOnce) {
            WaitForRoll();
            Tap("SpinButton");
        }
        WaitForScore();
        EXPECT_EQ(hinted, test.hinted);
        EXPECT_EQ(plays.Of(SunnyPoult_Sound::Speed), std::ssize(test.hinted));
        EXPECT_EQ(plays.Of(SunnyPoult_Sound::scatter), test.lanternSounds);
        const Node& lastHint = reels.GetNode().Child(reels.ReelAt(2).GetNode().name + "Hint");
        EXPECT_EQ(lastHint.ActiveSelf(), !test.hinted.empty());
        Wait(2);
        EXPECT_FALSE(lastHint.ActiveSelf()) << "2 s after its reel landed";
        UserInterfaceInfo().IsQuick = false;
        PlayOut();
        ExpectCreditSettled();
    }
}

// As its reel lands, the lantern that carries the chain on opens, the lowest of its reel: not the wild that carries it,
// nor a lantern after a reel without one; and the first reel's opens whether a free game follows or not.
TEST_F(SunnyPoultRound, TheLanternThatCarriesTheChainOpensAsItsReelLands) {
    struct Case {
        const char* scenario;
        std::vector<int> opened;
    };
    const Case cases[] = {{"lantern-chain", {kGrid.Cell(0, 0), kGrid.Cell(2, 1)}},
                          {"lone-lantern", {kGrid.Cell(0, 2)}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.scenario);
        ReelSet& reels = *Slot().reels;
        Object watcher;
        std::vector<int> opened;
        reels.onLanded.Subscribe(watcher, [&reels, &opened](int reel) {
            for (const int cell : reels.CellsOf(reel)) {
                const Animator* clip = reels.Cell(cell).face->Find<Animator>();
                if (clip != nullptr && clip->IsIn("Land") && clip->NormalizedTime() < 0.1f) opened.push_back(cell);
            }
        });
        Deal(test.scenario);
        Stake();
        WaitForScore();
        EXPECT_EQ(opened, test.opened);
        PlayOut();
        ExpectCreditSettled();
    }
}

// The round's win shows in large figures over the reels once the count is over, its prize left out, until the next
// spin, or until the score ends half a second before the eggs. A free spin that wins shows its own win there too.
TEST_F(SunnyPoultRound, TheRoundsWinShowsOverTheReelsOnceCounted) {
    const auto shown = [] { return RoundWinFigure().ActiveSelf(); };
    Deal("win");
    Stake();
    WaitForScore();
    Wait(0.7);
    EXPECT_FALSE(shown()) << "counting";
    Wait(0.2);
    EXPECT_TRUE(shown());
    EXPECT_EQ(RoundWinFigure().Get<Text>().GetText(), ScoreText(Game().ServerWin()));
    PlayOut();
    EXPECT_TRUE(shown()) << "at rest";
    Deal("lose");
    Stake();
    WaitForRoll();
    EXPECT_FALSE(shown()) << "the next spin";
    PlayOut();

    Deal("eggs-win");
    Stake();
    WaitUntil("the figure", shown, kRoundTimeout);
    EXPECT_EQ(RoundWinFigure().Get<Text>().GetText(), ScoreText(Game().ServerWin() - Round().JpGamePoint));
    WaitUntil("the figure's end", [&] { return !shown(); });
    const double hidden = Time::Now();
    WaitUntil("the eggs", Picking);
    EXPECT_NEAR(Time::Now() - hidden, 0.5, 0.1) << "the figure goes half a second before the eggs";
    PlayOut();

    Deal("free-big-win");
    Stake();
    PlayUntil("the first free spin", IsFreeSpin);
    int freeSpinsShown = 0;
    bool wasShown = false;
    PlayUntil("the free game's end", [&] {
        const bool now = IsFreeSpin() && shown();
        if (now && !wasShown) {
            ++freeSpinsShown;
            EXPECT_EQ(RoundWinFigure().Get<Text>().GetText(), ScoreText(Slot().LocalTotalWin)) << "its own win";
        }
        wasShown = now;
        return Game().IsAtRest();
    });
    EXPECT_GT(freeSpinsShown, 0);
    ExpectCreditSettled();
}

// Free spins run past no letters and no lanterns: the money bag, the wild and the four symbols that the level gilds,
// in the form the level gives them.
TEST_F(SunnyPoultRound, FreeSpinsRunPastTheirOwnSymbols) {
    const auto passers = [] {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) seen.insert(Slot().reels->spinSymbol(0));
        return seen;
    };
    EXPECT_TRUE(passers().contains(Nine) && passers().contains(SCATTER));
    Deal("free-scatter-10");
    Stake();
    PlayUntil("a free spin", IsFreeSpin);
    const std::map<int, std::set<int>> kByLevel{{1, {招財進寶, 鞭炮, 銀元寶, 龍牌, 白公雞, 福倒}},
                                                {2, {招財進寶, 黃金鞭炮, 銀元寶, 龍牌, 白公雞, 福倒}},
                                                {3, {招財進寶, 黃金鞭炮, 金元寶, 龍牌, 白公雞, 福倒}},
                                                {4, {招財進寶, 黃金鞭炮, 金元寶, 黃金龍牌, 白公雞, 福倒}},
                                                {5, {招財進寶, 黃金鞭炮, 金元寶, 黃金龍牌, 黃金公雞, 福倒}}};
    EXPECT_EQ(passers(), kByLevel.at(MainUser().LineCount)) << "level " << MainUser().LineCount;
    PlayOut();
    ExpectCreditSettled();
}

// At the top level the rooster is golden all through a free game: on what runs past and on every board.
TEST_F(SunnyPoultRound, TheTopLevelsFreeSpinsShowOnlyTheGoldenRooster) {
    MainUser().LineCount = kTopLevel;
    Wait(0.1);
    Deal("free-scatter-10");
    Stake();
    std::set<int> seen;
    std::set<int> boards;
    PlayUntil("the free game's end", [&] {
        if (IsFreeSpin()) {
            seen.insert(Slot().reels->spinSymbol(0));
            for (const int symbol : Slot().reels->mResult) boards.insert(symbol);
        }
        return Game().IsAtRest() && !Slot().freeGame.bonusTime;
    });
    EXPECT_TRUE(seen.contains(黃金公雞));
    EXPECT_FALSE(seen.contains(白公雞)) << "running past";
    EXPECT_FALSE(boards.contains(白公雞)) << "on the boards";
    MainUser().LineCount = 1;
    Wait(0.1);
}

// The free game's box comes up 0.7 s after its 4 s announcement has closed; its result shows 5 s, and the game is at
// rest 1.3 s after that.
TEST_F(SunnyPoultRound, TheFreeGamesPanelsKeepTheirTimes) {
    const auto announcing = [] { return Slot().banner->IsOpen(); };
    Deal("free-scatter-10");
    Stake();
    WaitUntil("the announcement", announcing, kRoundTimeout);
    const double announced = Time::Now();
    const auto boxUp = [] { return Slot().freeGamePanel->GetNode().Child("FreeGameBox").ActiveSelf(); };
    const Node& backdrop = *Slot().freeGamePanel->scenery;
    WaitUntil("the free game's box", boxUp);
    EXPECT_NEAR(Time::Now() - announced, 4.7, 0.1);
    EXPECT_TRUE(backdrop.ActiveSelf() && backdrop.alpha == 1) << "the free backdrop takes the base one's place at once";

    PlayUntil("the result", [&] { return IsLastFreeSpin() && announcing(); });
    const double opened = Time::Now();
    EXPECT_TRUE(boxUp());
    WaitUntil("the result closes", [&] { return !announcing(); });
    EXPECT_NEAR(Time::Now() - opened, 5, 0.1);
    EXPECT_FALSE(boxUp()) << "the box closes with the result";
    EXPECT_TRUE(backdrop.ActiveSelf());
    WaitUntil("rest", [this] { return Game().IsAtRest(); });
    EXPECT_NEAR(Time::Now() - opened, 6.3, 0.15);
    EXPECT_FALSE(backdrop.ActiveSelf()) << "the base backdrop is back at once as the free game ends";
    ExpectCreditSettled();
}

// A free spin's win joins the free game's box with the spin's final figures, 0.8 s into its score, not as the score
// begins; in turbo at once.
TEST_F(SunnyPoultRound, TheFreeGamesBoxTakesEachSpinsWinWithItsFinalFigures) {
    const Text& boxWin = Slot().freeGamePanel->GetNode().Child("FreeGameBox/FreeGameWin").Get<Text>();
    Deal("free-scatter-10");
    Stake();
    for (const bool turbo : {false, true}) {
        SCOPED_TRACE(turbo);
        PlayUntil("a free spin that wins",
                  [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>() && Slot().outcome.Total() > 0; });
        UserInterfaceInfo().IsQuick = turbo;
        const std::string before = boxWin.GetText();
        WaitForScore();
        const double scored = Time::Now();
        if (!turbo) EXPECT_EQ(boxWin.GetText(), before) << "as the score begins";
        WaitUntil("the box's new win", [&] { return boxWin.GetText() != before; });
        EXPECT_NEAR(Time::Now() - scored, turbo ? 0 : 0.8, 0.06);
    }
    UserInterfaceInfo().IsQuick = false;
    PlayOut();
    ExpectCreditSettled();
}

// Lanterns that the server does not grant a free game for are announced all the same; the game is at rest only once
// the announcement is over, and no free spin follows.
TEST_F(SunnyPoultRound, AFreeGameTheServerRefusesIsAnnouncedAndNotPlayed) {
    const auto announcing = [] { return Slot().banner->IsOpen(); };
    Deal("free-games-refused");
    Stake();
    WaitUntil("the announcement", announcing, kRoundTimeout);
    const double announced = Time::Now();
    EXPECT_FALSE(Round().FreeGameAction);
    WaitUntil("rest", [this] { return Game().IsAtRest(); });
    EXPECT_NEAR(Time::Now() - announced, 5.4, 0.15);
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_FALSE(Slot().freeGamePanel->GetNode().Child("FreeGameBox").ActiveSelf());
    ExpectCreditSettled();
}

// In a round of eggs whose free game the server refuses, the eggs come as the score ends, under the announcement, as
// they do under a granted free game's; no free spin follows them.
TEST_F(SunnyPoultRound, TheEggsOfARoundWhoseFreeGameIsRefusedComeUnderItsAnnouncement) {
    Deal("free-games-refused-eggs");
    Stake();
    WaitUntil("the announcement", [] { return Slot().banner->IsOpen(); }, kRoundTimeout);
    EXPECT_FALSE(Round().FreeGameAction);
    WaitUntil("the eggs", [] { return Slot().jackpotPick->root->ActiveSelf(); }, kRoundTimeout);
    EXPECT_TRUE(Slot().banner->IsOpen()) << "the announcement shows still";
    PlayOut();
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    ExpectCreditSettled();
}

// The base song comes back as the free game's result shows, where the last spin's celebration had replaced it: without
// it the celebration's song would play on to the next spin.
TEST_F(SunnyPoultRound, TheBaseSongComesBackWithTheFreeGamesResult) {
    Deal("free-last-big-win");
    Stake();
    bool celebrationSong = false;
    PlayUntil("the result", [&] {
        celebrationSong |= IsLastFreeSpin() && (GameAudio().IsSpecialSongPlaying(SunnyPoult_Song::BGM_02) ||
                                                GameAudio().IsSpecialSongPlaying(SunnyPoult_Song::BGM_03));
        return IsLastFreeSpin() && Slot().banner->IsOpen();
    });
    EXPECT_TRUE(celebrationSong) << "the last spin celebrated";
    Wait(kSongFade);  // the celebration's song fades out first
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(SunnyPoult_Song::BGM_01));
    EXPECT_TRUE(Slot().banner->IsOpen());
    PlayOut();
    ExpectCreditSettled();
}

// The free game's result opens over the last free spin's wins: its big-win show closes, while its cells stay lit and
// its figure stays over the reels until the next spin.
TEST_F(SunnyPoultRound, TheFreeGamesResultOpensOverTheLastSpinsWins) {
    Deal("free-last-big-win");
    Stake();
    PlayUntil("the result", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    EXPECT_FALSE(Slot().winShow->Lit().empty());
    EXPECT_TRUE(RoundWinFigure().ActiveSelf());
    EXPECT_EQ(RoundWinFigure().Get<Text>().GetText(), ScoreText(Slot().LocalTotalWin));
    PlayOut();
    EXPECT_TRUE(RoundWinFigure().ActiveSelf()) << "at rest after the free game";
    Deal("lose");
    Stake();
    WaitForRoll();
    EXPECT_FALSE(RoundWinFigure().ActiveSelf()) << "the next spin";
    EXPECT_TRUE(Slot().winShow->Lit().empty());
    PlayOut();
    ExpectCreditSettled();
}

// Three alike: 2 s later the other eggs open with JP_END; 2 s after that the egg song stops and the prize shows with
// JP_award; the eggs close 4.2 s later and the base song comes back. The vessel's sound plays once, and the bet bar
// is put away while the eggs are picked.
TEST_F(SunnyPoultRound, TheEggsShowTheirPrizeInTheirOwnTime) {
    SoundPlays plays;
    Deal("eggs-1");
    Stake();
    PlayUntil("the eggs", Picking);
    int picks = 0;
    double lastPick = 0, othersOpen = 0, prize = 0;
    std::optional<bool> eggSongAfterPrize;
    bool barAway = false;
    PlayUntil("the eggs' end", [&] {
        barAway |= !Slot().playPanel->ActiveSelf();
        if (plays.Of(SunnyPoult_Sound::JP_choose) > picks) {
            picks = plays.Of(SunnyPoult_Sound::JP_choose);
            lastPick = Time::Now();
        }
        if (othersOpen == 0 && plays.Of(SunnyPoult_Sound::JP_END) > 0) othersOpen = Time::Now();
        if (prize == 0 && plays.Of(SunnyPoult_Sound::JP_award) > 0) prize = Time::Now();
        if (prize > 0 && !eggSongAfterPrize && Time::Now() - prize > kSongFade) {
            eggSongAfterPrize = GameAudio().IsSpecialSongPlaying(SunnyPoult_Song::BGM_jp);
        }
        return !Picking();
    });
    EXPECT_NEAR(othersOpen - lastPick, 2, 0.1);
    EXPECT_NEAR(prize - lastPick, 4, 0.1);
    EXPECT_EQ(eggSongAfterPrize, false) << "faded out";
    EXPECT_NEAR(Time::Now() - lastPick, 8.2, 0.1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(SunnyPoult_Song::BGM_01));
    EXPECT_EQ(plays.Of(SunnyPoult_Sound::LTUjpStart), 1);
    EXPECT_TRUE(barAway);
    EXPECT_TRUE(Slot().playPanel->ActiveSelf()) << "back";
    PlayOut();
    ExpectCreditSettled();
}

// Untouched, the first egg opens by itself 5 s after the picking begins; a pick by hand starts a wait of 9 s to the
// next, its count-down showing over the last 5.
TEST_F(SunnyPoultRound, EggsOpenByThemselvesFiveSecondsInAndNineAfterAPick) {
    Deal("eggs-4");
    Stake();
    WaitUntil("the picking", [] { return Slot().jackpotPick->WaitingItem() != nullptr; }, kRoundTimeout);
    SoundPlays plays;
    const auto opened = [&plays] { return plays.Of(SunnyPoult_Sound::JP_choose); };
    const double start = Time::Now();
    WaitUntil("the first egg", [&] { return opened() == 1; });
    EXPECT_NEAR(Time::Now() - start, 5, 0.1);
    Wait(1);
    ASSERT_TRUE(TryTap(Slot().NextFeatureTap()));
    WaitUntil("the pick", [&] { return opened() == 2; });
    const double picked = Time::Now();
    Wait(3.5);
    EXPECT_EQ(TextOf("PickCountDown"), "") << "hidden for 4 s";
    Wait(1);
    EXPECT_EQ(TextOf("PickCountDown"), "5");
    WaitUntil("the next egg", [&] { return opened() == 3; });
    EXPECT_NEAR(Time::Now() - picked, 9, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// The eggs' clock runs on through the visit: in the next egg game the first egg opens by itself 7 s in, its
// count-down hidden for the first 2 s.
TEST_F(SunnyPoultRound, TheEggsClockRunsOnIntoTheNextEggGame) {
    Deal("eggs-1");
    Stake();
    PlayOut();
    Deal("eggs-4");
    Stake();
    WaitUntil("the picking", [] { return Slot().jackpotPick->WaitingItem() != nullptr; }, kRoundTimeout);
    SoundPlays plays;
    const double start = Time::Now();
    Wait(1.5);
    EXPECT_EQ(TextOf("PickCountDown"), "") << "hidden";
    Wait(0.6);
    EXPECT_EQ(TextOf("PickCountDown"), "5");
    WaitUntil("the first egg", [&] { return plays.Of(SunnyPoult_Sound::JP_choose) == 1; });
    EXPECT_NEAR(Time::Now() - start, 7, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// While an egg opens the others take no tap; once it has opened they do.
TEST_F(SunnyPoultRound, NoEggOpensWhileAnotherDoes) {
    Deal("eggs-4");
    Stake();
    WaitUntil("the picking", [] { return Slot().jackpotPick->WaitingItem() != nullptr; }, kRoundTimeout);
    SoundPlays plays;
    const auto opened = [&plays] { return plays.Of(SunnyPoult_Sound::JP_choose); };
    ASSERT_TRUE(TryTap(Slot().NextFeatureTap()));
    WaitUntil("the pick", [&] { return opened() == 1; });
    Wait(0.1);
    TryTap(Slot().NextFeatureTap());
    Wait(0.1);
    EXPECT_EQ(opened(), 1) << "while the first turns";
    Wait(0.2);
    ASSERT_TRUE(TryTap(Slot().NextFeatureTap()));
    WaitUntil("the second pick", [&] { return opened() == 2; });
    PlayOut();
    ExpectCreditSettled();
}

// An opened egg shows its prize's picture, tinted by the prize, without a word; nothing is written until the prize is
// found. The count-down to the egg that opens by itself rounds to the nearest second, down to 0.
TEST_F(SunnyPoultRound, OpenedEggsAreTintedByTheirPrizeAndSayNothing) {
    Deal("eggs-4");
    Stake();
    WaitUntil("the picking", [] { return Slot().jackpotPick->WaitingItem() != nullptr; }, kRoundTimeout);
    Wait(4.75);
    EXPECT_EQ(TextOf("PickCountDown"), "0");
    SoundPlays plays;
    PickBoard& board = *Slot().jackpotPick;
    constexpr Color kSuperTint{1, 1, 128 / 255.0f};
    PlayUntil("the three alike", [&] {
        if (plays.Of(SunnyPoult_Sound::JP_END) > 0) return true;
        EXPECT_EQ(board.note->GetText(), "");
        return false;
    });
    int supers = 0;
    for (int egg = 0; egg < Slot().style.coins; ++egg) {
        EXPECT_EQ(board.Item(egg).label->GetText(), "");
        supers += board.Item(egg).image->GetNode().color == kSuperTint ? 1 : 0;
    }
    EXPECT_EQ(supers, 3) << "the super prize's eggs";
    PlayUntil("the prize", [&] { return plays.Of(SunnyPoult_Sound::JP_award) > 0; });
    EXPECT_EQ(TextOf("EggPrizePanel/Amount"), ScoreText(Round().JpGamePoint)) << "on the prize's panel";
    EXPECT_EQ(board.note->GetText(), "");
    PlayOut();
    ExpectCreditSettled();
}

// The eggs hold back the named prize's own amount, as its label shows it, though the server's win holds less of it:
// the credit after the count is lower by that amount until the eggs pay it, and the win shows the round's own.
TEST_F(SunnyPoultRound, TheEggsHoldBackAndPayTheNamedPrizesAmount) {
    Deal("eggs-pools-grown");
    Stake();
    PlayUntil("the eggs", Picking);
    const double pool = Round().JPGameMinorShow;
    ASSERT_GT(pool, Round().JpGamePoint + 1) << "the pools have grown";
    const double own = Game().ServerWin() - Round().JpGamePoint;
    ASSERT_GT(own, 0);
    EXPECT_NEAR(MainUser().ArtCredit(), MainUser().CurCredit() - pool, 0.005);
    EXPECT_NEAR(MainUser().ArtWinCredit(), own, 0.005);
    PlayUntil("the prize", [] { return Slot().jackpotPick->root->FindDescendant("EggPrizePanel") != nullptr; });
    EXPECT_EQ(TextOf("EggPrizePanel/Amount"), ScoreText(pool));
    PlayOut();
    WaitUntil("rest", [this] { return Game().IsAtRest(); });
    EXPECT_NEAR(MainUser().ArtWinCredit(), own + pool, 0.005) << "the win takes what the eggs paid";
    ExpectCreditSettled();
}

// The level's sound plays as the level turns between odd and even from 2 up: not from 2 to 4, from 3 to 5 or down
// to 1.
TEST_F(SunnyPoultRound, TheLevelSoundsAsItTurnsBetweenOddAndEven) {
    struct Step {
        int level, sounds;
    };
    for (const Step step : {Step{2, 1}, {4, 0}, {5, 1}, {3, 0}, {2, 1}, {1, 0}, {3, 0}, {4, 1}}) {
        SoundPlays plays;
        MainUser().LineCount = step.level;
        Wait(0.1);
        EXPECT_EQ(plays.Of(SunnyPoult_Sound::JP_open), step.sounds) << "to level " << step.level;
    }
    MainUser().LineCount = 1;
    Wait(0.1);
}

// As the score begins every wild plays its effect, and stops it a second later, a winning one keeping its frame; with a
// lantern on the first reel only the winning wilds play, through the score. Other winning symbols are framed alone.
TEST_F(SunnyPoultRound, WildsPlayTheirEffectForASecondUnlessTheFirstReelShowsALantern) {
    const struct {
        const char* deal;
        int wild;
        bool wins, playsOn;
    } tests[] = {{"lone-wild", kGrid.Cell(3, 0), false, false},
                 {"wild-way", kGrid.Cell(2, 0), true, false},
                 {"wild-way-lantern", kGrid.Cell(2, 0), true, true}};
    const auto playing = [](int cell) {
        const Animator* effect = Slot().reels->Front(cell).face->Find<Animator>();
        return effect != nullptr && effect->IsIn("Win");
    };
    for (const auto& test : tests) {
        SCOPED_TRACE(test.deal);
        Deal(test.deal);
        Stake();
        WaitForScore();
        Wait(0.1);
        const Cells& lit = Slot().winShow->Lit();
        EXPECT_EQ(std::ranges::count(lit, test.wild) > 0, test.wins);
        EXPECT_EQ(playing(test.wild), test.wins || !test.playsOn) << "as the score begins";
        if (test.wins) {
            for (const int ace : {kGrid.Cell(0, 0), kGrid.Cell(1, 0)}) {
                EXPECT_GT(std::ranges::count(lit, ace), 0) << "framed";
                EXPECT_FALSE(playing(ace)) << "and nothing more";
            }
        }
        Wait(1);
        EXPECT_EQ(playing(test.wild), test.playsOn) << "a second later";
        EXPECT_EQ(std::ranges::count(Slot().winShow->Lit(), test.wild) > 0, test.wins) << "still framed";
        PlayOut();
        ExpectCreditSettled();
    }
}

// The developer's board of the reels is hidden as the game opens, and the key C shows and hides it; it keeps the
// symbol chosen for each cell, in cell order.
TEST_F(SunnyPoultRound, KeyCShowsAndHidesTheVirtualPanel) {
    _VirtualPanelControl& panel = *Slot().virPanel;
    EXPECT_FALSE(panel.GetNode().ActiveSelf());
    ASSERT_EQ(panel.finalPanel.size(), 15u);
    Press(Key::C);
    EXPECT_TRUE(panel.GetNode().ActiveSelf());
    panel.GetNode().Child("Cell14").Get<Dropdown>().SetValue(福倒);
    EXPECT_EQ(panel.finalPanel.back(), 福倒);
    EXPECT_EQ(panel.finalPanel.front(), 0);
    Press(Key::C);
    EXPECT_FALSE(panel.GetNode().ActiveSelf());
}

// A seat without a last board opens on symbols of level 1's base game: no golden ones.
TEST_F(SunnyPoultRound, ASeatWithoutALastBoardOpensOnLevelOnesSymbols) {
    ASSERT_TRUE(Round().SlotInfo.empty());
    const std::set<int> levelOne{Nine, Ten, J, K, Q, A, 招財進寶, 鞭炮, 銀元寶, 龍牌, 白公雞, SCATTER, 福倒};
    for (const int symbol : Slot().reels->mResult) {
        EXPECT_TRUE(levelOne.contains(symbol)) << symbol;
    }
}

// The egg prizes stay in sight through the rounds and the free games.
TEST_F(SunnyPoultRound, TheEggPrizesStayInSight) {
    const auto shown = [] { return Slot().jackpotPanel->bar->ActiveInHierarchy(); };
    Deal("free-scatter-10");
    Stake();
    WaitForRoll();
    EXPECT_TRUE(shown()) << "rolling";
    PlayUntil("a free spin", IsFreeSpin);
    EXPECT_TRUE(shown()) << "in a free spin";
    PlayOut();
    ExpectCreditSettled();
}

// The nest of golden eggs stands beside the reels outside free games and is put away through one.
TEST_F(SunnyPoultRound, TheTreasureBoxIsPutAwayThroughAFreeGame) {
    const auto shown = [] { return Slot().treasureBox->ActiveInHierarchy(); };
    EXPECT_TRUE(shown());
    Deal("free-scatter-10");
    Stake();
    WaitForRoll();
    EXPECT_TRUE(shown()) << "rolling";
    PlayUntil("a free spin", IsFreeSpin);
    EXPECT_FALSE(shown()) << "in a free spin";
    PlayOut();
    EXPECT_TRUE(shown());
    ExpectCreditSettled();
}

// The board of golden symbols shows only while the game waits for a spin.
TEST_F(SunnyPoultRound, TheGoldenBoardShowsOnlyWhileTheGameWaits) {
    const auto shown = [] { return Slot().goldBoard->ActiveSelf(); };
    EXPECT_TRUE(shown());
    Deal("win");
    Stake();
    WaitForRoll();
    EXPECT_FALSE(shown()) << "rolling";
    WaitForScore();
    EXPECT_FALSE(shown()) << "scoring";
    PlayOut();
    EXPECT_TRUE(shown());

    // The round that wins a free game is open while it is scored; the announcement runs on beyond its score, and the
    // board is back under it until the first free spin.
    Deal("free-scatter-10");
    Stake();
    WaitUntil("the announcement", [] { return Slot().banner->IsOpen(); }, kRoundTimeout);
    const double announced = Time::Now();
    EXPECT_FALSE(shown()) << "as the round that won it is scored";
    WaitUntil("the score's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
    EXPECT_LT(Time::Now() - announced, 4);
    Wait(0.1);
    EXPECT_TRUE(shown()) << "under the announcement, once its round has been scored";
    WaitUntil("the first free spin", IsFreeSpin, kRoundTimeout);
    EXPECT_NEAR(Time::Now() - announced, 5.4, 0.15);
    // Through the free game's result too, the banner's next showing: its round is open until the result has closed.
    bool shownInResult = false;
    WaitUntil(
        "the free game's end",
        [&] {
            shownInResult |= Slot().banner->IsOpen() && shown();
            return Game().IsAtRest();
        },
        kRoundTimeout * 12);
    EXPECT_FALSE(shownInResult);
    EXPECT_TRUE(shown());

    // And through the eggs.
    Deal("eggs-2");
    Stake();
    WaitUntil("the eggs", Picking, kRoundTimeout);
    bool shownInEggs = false;
    WaitUntil(
        "the eggs' end",
        [&] {
            shownInEggs |= shown();
            return !Picking();
        },
        kRoundTimeout);
    EXPECT_FALSE(shownInEggs);
    PlayOut();
    EXPECT_TRUE(shown());
    ExpectCreditSettled();
}

// Each level from 2 on shows one more of the four symbols in its golden form on the lit back; the others show their
// plain form on the plain back.
TEST_F(SunnyPoultRound, TheGoldenBoardShowsEachSymbolInTheLevelsForm) {
    constexpr std::array kPlain{鞭炮, 銀元寶, 龍牌, 白公雞};
    constexpr std::array kGolden{黃金鞭炮, 金元寶, 黃金龍牌, 黃金公雞};
    for (const int level : {2, 1, 5, 3, 4}) {
        MainUser().LineCount = level;
        Wait(0.1);
        for (int slot = 0; slot < 4; ++slot) {
            const bool golden = level >= slot + 2;
            EXPECT_TRUE(Slot().goldIcons[slot]->sprite == SymbolSprite(golden ? kGolden[slot] : kPlain[slot]))
                << "level " << level << ", slot " << slot;
            EXPECT_TRUE(Slot().goldBacks[slot]->sprite == FindSprite(golden ? "GoldBack1" : "GoldBack0"))
                << "level " << level << ", slot " << slot;
        }
    }
    MainUser().LineCount = 1;
    Wait(0.1);
}

// The records list the round that is being played as well.
TEST_F(SunnyPoultRound, TheRecordsShowTheRoundInPlay) {
    Deal("lose");
    Stake();
    PlayOut();
    Deal("win");
    Stake();
    WaitUntil("the round", [] { return UserInterfaceInfo().IsPlaying; });
    GameHistory& history = *Scenes::Find<GameHistory>(true);
    history.SetActive(true);
    history.SearchResult();
    WaitUntil("the records", [] { return !HistoryPage::Get().SearchType; });
    ASSERT_TRUE(UserInterfaceInfo().IsPlaying);
    EXPECT_EQ(history.RowCount(), 2);
    history.SetActive(false);
    PlayOut();
    ExpectCreditSettled();
}

// The score starts 0.6 s after the last reel has been told to stop, in turbo too, not from the reels' landing.
TEST_F(SunnyPoultRound, TheScoreStartsSixTenthsAfterTheLastReelIsToldToStop) {
    for (const bool turbo : {false, true}) {
        SCOPED_TRACE(turbo ? "turbo" : "normal");
        UserInterfaceInfo().IsQuick = turbo;
        double told = 0;
        const Object listener;
        Slot().reels->onToldToStop.Subscribe(listener, [&told](int) {
            if (!Slot().reels->getResult) told = Time::Now();
        });
        Deal("win");
        Stake();
        WaitForScore();
        EXPECT_NEAR(Time::Now() - told, 0.6, 0.05);
        UserInterfaceInfo().IsQuick = false;
        PlayOut();
    }
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::sunny_poult

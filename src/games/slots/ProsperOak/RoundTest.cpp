#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "core/audio/SysAudioHelper.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/widgets/Text.h"
#include "games/slots/ProsperOak/Manager.h"
#include "games/slots/ProsperOak/Sounds.h"
#include "rooms/GameDescriptor.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/jackpot/State_JPAward.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
GameDescriptor DescribeProsperOak();

namespace prosper_oak {
namespace {

// The help has its four pages: the pays, the wilds and the free game, the big animals and the levels, the ways.
TEST(ProsperOakHelp, HasFourPages) {
    EXPECT_EQ(DescribeProsperOak().help.size(), 4u);
}

constexpr double kScoreHoldThenEggs = 0.6 + 1;
constexpr double kLeastScoreThenEggs = 0.1 + 1;

// What the round's local jackpot holds back until its eggs are open: the won label's shown amount and the bonus.
double HeldPrize() {
    const GameInfoGlobal& round = Round();
    const std::array shown{round.JPGameMiniShow, round.JPGameMinorShow, round.JPGameMajorShow, round.JPGameGrandShow};
    return shown.at(round.JpGameType - 1) + round.JpBonusPoint;
}

// The server's win of a round of eggs without its jackpot and bonus.
double OwnWin() {
    return Scenes::Find<ProsperOak_QvGM>()->SeverTotalWin - HeldPrize();
}

// Boards worked by hand, cell = 3 x reel + row.
TEST(ProsperOakWinCells, RunsFrameTheirCellsAndTheirWildsAndEveryWildPlaysItsEffect) {
    const struct {
        const char* what;
        Board board;
        bool freeGame;
        std::set<int> framed, animated, once;
    } kCases[] = {
        // J and A run over three reels through the wild and the feature wild, which no run of its own frames; the
        // feature wild plays on, and each wild once, the runs' and the stray one on the last reel alike.
        {"a feature wild in runs",
         {J, Wild, K, FeatureWild, Q, Q, J, A, A, Horse, Horse, Horse, Tiger, Wild, Tiger},
         false,
         {0, 1, 6, 7, 8},
         {3},
         {1, 13}},
        // The golden phoenix on the first reel keeps the stray wild still, and the runs' wild plays on.
        {"the golden phoenix first",
         {J, Wild, GDPhoenix, FeatureWild, Q, Q, J, A, A, Horse, Horse, Horse, Tiger, Wild, Tiger},
         false,
         {0, 1, 6, 7, 8},
         {1, 3},
         {}},
        // Three feature wilds make a run of their own, which frames them.
        {"a run of feature wilds",
         {FeatureWild, J, K, FeatureWild, Q, A, FeatureWild, Horse, Tiger, Eight, Eight, Eight, Eight, Eight, Eight},
         false,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
         {0, 3, 6},
         {}},
        // The tiger's big cells run in a free game, its blanks unframed; outside one they are nothing.
        {"a big tiger in a free game",
         {Eight, Eight, TigerBig, TigerBig, TigerBig, TigerBig, TigerBig, Eight, Eight, J, K, Q, J, K, Q},
         true,
         {2, 3, 4, 5, 6},
         {},
         {}},
        {"a big tiger outside one",
         {Eight, Eight, TigerBig, TigerBig, TigerBig, TigerBig, TigerBig, Eight, Eight, J, K, Q, J, K, Q},
         false,
         {},
         {},
         {}},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.what);
        const WinCells lit = WinCellsOf(test.board, test.freeGame);
        EXPECT_EQ(lit.framed, test.framed);
        EXPECT_EQ(lit.animated, test.animated);
        EXPECT_EQ(lit.once, test.once);
    }
}

class ProsperOakRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("ProsPerOak");
    }

    static ProsperOak_QvGM& Slot() { return *Scenes::Find<ProsperOak_QvGM>(); }
};

// Scatters on the first three reels chain on at the second and the third: each of them lights up as it is told to
// stop, with the anticipation sound, and the reel after it waits 2 s; no held reel lights up.
TEST_F(ProsperOakRound, AReelThatCarriesTheChainOnLightsUpAndTheNextWaits) {
    Deal("free-games");
    Stake();
    const ReelSet& reels = *Slot().reels;
    WaitUntil("the spin", [&] { return reels.ReelAt(0).IsSpinning(); });
    hearing.Report();
    std::array<double, 5> told{-1, -1, -1, -1, -1};
    std::array<bool, 5> litWhenTold{};
    std::array<bool, 5> lit{};
    int sounds = 0;
    WaitUntil("the reels to rest", [&] {
        for (int reel = 0; reel < 5; ++reel) {
            const bool frame = Scenes::FindNode(fmt::format("Reel{}Hint", reel)) != nullptr;
            lit[reel] = lit[reel] || frame;
            if (told[reel] < 0 && reels.ReelAt(reel).IsToldToStop()) {
                told[reel] = Time::Now();
                litWhenTold[reel] = frame;
            }
        }
        for (std::string heard = hearing.Report(); heard.find(" Speed") != std::string::npos;
             heard.erase(0, heard.find(" Speed") + 1)) {
            ++sounds;
        }
        return reels.AtRest();
    });
    EXPECT_EQ(lit, (std::array{false, true, true, false, false}));
    EXPECT_EQ(litWhenTold, (std::array{false, true, true, false, false}));
    EXPECT_EQ(sounds, 2);
    EXPECT_NEAR(told[2] - told[1], 2, 0.03);
    EXPECT_NEAR(told[3] - told[2], 2, 0.03);
    EXPECT_NEAR(told[4] - told[3], 0.5, 0.03);
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(ProsperOakRound, TheChosenAnimalGivesItsSpinsAndGoesOutWithEveryFreeSpin) {
    for (const PO_FreeType type : {PO_FreeType::Monkey, PO_FreeType::Tiger, PO_FreeType::Dragon}) {
        Do("sounds");
        Deal("free-games");
        Stake();
        WaitUntil("the choice", [] { return Slot().freeChoice->WaitingItem() != nullptr; });
        EXPECT_THAT(Do("sounds"), testing::HasSubstr(" FG_begining")) << "the choice opens with its cue";
        ASSERT_GE(MainUser().LineCount, static_cast<int>(type)) << "the level allows the animal";
        EXPECT_EQ(Slot().FreeType, PO_FreeType::None) << "no animal before the choice";
        Tap(fmt::format("Pick{}", static_cast<int>(type) - 1));
        WaitUntil("the first free spin", [] { return IsFreeSpin(); });
        EXPECT_EQ(Round().FreeType, static_cast<int>(type)) << "the server has the animal";
        EXPECT_EQ(Round().FreeGameRoundTotal, FreeSpinsOf(type));
        PlayOut();
        EXPECT_FALSE(Round().FreeGameAction);
        EXPECT_EQ(Slot().FreeType, PO_FreeType::None) << "the animal is forgotten with the free game";
    }
}

// The pictures that run past stand on the base game's strip back, and on the free game's once an animal is chosen;
// the base game's comes back with the first spin after the free game. The bet bar is away through the choice.
TEST_F(ProsperOakRound, TheRunningPicturesStandOnTheFreeGamesStripBackInAFreeGame) {
    const auto backs = [](const char* sprite) {
        return std::ranges::all_of(Slot().stripBacks,
                                   [&](const Ref<Image>& back) { return back->sprite == FindSprite(sprite); });
    };
    Deal("free-games");
    Stake();
    WaitUntil("the spin", [] { return Slot().reels->ReelAt(0).IsSpinning(); }, kRoundTimeout);
    EXPECT_TRUE(backs("StripBack"));
    WaitUntil("the choice", [] { return Slot().freeChoice->WaitingItem() != nullptr; });
    EXPECT_FALSE(Slot().playPanel->ActiveSelf()) << "the choice covers the screen";
    Tap("Pick0");
    WaitUntil("the first free spin", [] { return IsFreeSpin() && Slot().reels->ReelAt(0).IsSpinning(); });
    EXPECT_TRUE(Slot().playPanel->ActiveSelf());
    EXPECT_TRUE(backs("FreeStripBack"));
    PlayOut();
    Deal("lose");
    Stake();
    WaitUntil("the spin", [] { return Slot().reels->ReelAt(0).IsSpinning(); }, kRoundTimeout);
    EXPECT_TRUE(backs("StripBack"));
    PlayOut();
}

// At level 3 the choice counts down from 30 after a pause of 4 s, to the nearest second, a tap on a covered card
// changing nothing, and then takes the tiger, the highest animal the level allows, with its 8 free spins; every other
// card is covered then.
TEST_F(ProsperOakRound, TheChoiceCountsDownAfterAPauseAndTakesTheHighestAnimalTheLevelAllows) {
    Tap("BetButton");
    Tap("LinesMinus");
    Tap("LinesMinus");
    Tap("BetButton");
    ASSERT_EQ(MainUser().LineCount, 3);
    Deal("free-games");
    Stake();
    WaitUntil("the choice", [] { return Slot().freeChoice->WaitingItem() != nullptr; }, kRoundTimeout);
    const double opened = Time::Now();
    const auto count = [this] { return TextOf("PickCountDown"); };
    Wait(3.9);
    EXPECT_EQ(count(), "") << "nothing is counted in the pause";
    Wait(0.2);
    EXPECT_EQ(count(), "30");
    Wait(0.5);
    EXPECT_EQ(count(), "29") << "29.4 s left: the count is rounded to the nearest second";
    Tap("Pick4");
    Wait(1);
    EXPECT_EQ(count(), "28") << "the covered dragon takes no time back";
    WaitUntil("the choice made", [] { return Slot().FreeType != PO_FreeType::None; }, 60);
    for (int card = 0; card < 5; ++card) {
        EXPECT_EQ(Slot().freeChoice->Item(card).GetNode().alpha < 1, card != 2) << "only the tiger is uncovered";
    }
    WaitUntil("the first free spin", [] { return IsFreeSpin(); }, 60);
    EXPECT_NEAR(Time::Now() - opened, 34, 1.5);
    EXPECT_EQ(Round().FreeType, static_cast<int>(PO_FreeType::Tiger));
    EXPECT_EQ(Round().FreeGameRoundTotal, 8);
    PlayOut();
    ExpectCreditSettled();
}

// The free game's result stands five seconds on its cue, and the base game's song comes back with it.
TEST_F(ProsperOakRound, TheResultOfAFreeGameBringsTheBaseSongBack) {
    Deal("free-games");
    Stake();
    PlayUntil("the result", [] { return GameAudio().IsSoundPlaying(ProsPerOak_Sound::big_win_01); });
    EXPECT_TRUE(Slot().banner->IsOpen());
    const double opened = Time::Now();
    // The free game's song fades out first.
    WaitUntil("the base game's song", [] { return GameAudio().IsSpecialSongPlaying(ProsPerOak_Song::BGM_01); });
    EXPECT_LT(Time::Now() - opened, 1.5);
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(ProsPerOak_Song::BGM_free));
    const Node& box = Slot().freeGamePanel->GetNode().Child("FreeGameBox");
    Wait(4.9 - (Time::Now() - opened));
    EXPECT_TRUE(Slot().banner->IsOpen()) << "the result stands five seconds";
    EXPECT_TRUE(box.ActiveSelf());
    // The panel takes its normal face as the result closes; normal play follows a second later.
    Wait(0.2);
    EXPECT_FALSE(Slot().banner->IsOpen());
    EXPECT_FALSE(box.ActiveSelf());
    EXPECT_TRUE(Slot().freeGame.bonusTime);
    PlayOut();
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(ProsPerOak_Song::BGM_01));
    ExpectCreditSettled();
}

// The gold animals light with the level as soon as it changes, while the game is idle too; a level the game doesn't
// have changes nothing.
TEST_F(ProsperOakRound, TheGoldAnimalsFollowTheLevelAtOnce) {
    const auto lit = [] {
        std::vector<bool> icons;
        for (const Ref<Node>& icon : Slot().goldIcons) icons.push_back(icon->alpha == 1);
        return icons;
    };
    for (const auto& [level, icons] : {std::pair{2, std::vector{true, false, false, false}},
                                       {4, std::vector{true, true, true, false}},
                                       {7, std::vector{true, true, true, false}},
                                       {1, std::vector{false, false, false, false}},
                                       {5, std::vector{true, true, true, true}}}) {
        MainUser().LineCount = level;
        Wait(0.05);
        EXPECT_EQ(lit(), icons) << "level " << level;
    }
}

// While the room is busy the round neither ends nor goes on to its jackpot; it does once the room is at rest.
// A round's celebration starts with its song as the score begins and runs on into the idle game: the score waits only
// a moment for it. The base song, still fading out for the celebration's as the game comes to rest, counts as playing
// there, so the celebration's song plays on until the next round comes to rest.
TEST_F(ProsperOakRound, ARoundsCelebrationRunsOnIntoTheIdleGame) {
    const auto celebrating = [] { return Slot().mBigWinArtController->IsOpen; };
    const auto playing = [](ProsPerOak_Song song) { return GameAudio().IsSpecialSongPlaying(song); };
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", celebrating, kRoundTimeout);
    const double start = Time::Now();
    WaitUntil("rest", [this] { return Game().IsAtRest(); });
    EXPECT_LT(Time::Now() - start, 4) << "the celebration's own ten seconds are not waited for";
    EXPECT_TRUE(celebrating());
    WaitUntil("its song", [&] { return playing(ProsPerOak_Song::BGM_02); });
    Wait(3);
    EXPECT_TRUE(playing(ProsPerOak_Song::BGM_02)) << "at rest";
    EXPECT_FALSE(playing(ProsPerOak_Song::BGM_01));
    EXPECT_TRUE(celebrating());
    Deal("lose");
    Stake();
    WaitUntil("the spin", [] { return Slot().reels->ReelAt(0).IsSpinning(); }, kRoundTimeout);
    EXPECT_TRUE(playing(ProsPerOak_Song::BGM_02)) << "through the next round";
    PlayOut();
    WaitUntil("the base song", [&] { return playing(ProsPerOak_Song::BGM_01); });
    ExpectCreditSettled();
}

// The server's win is written over the reels from the score to the next spin, through the free game's result too; a
// round without one writes nothing, and the free game's choice takes it away.
TEST_F(ProsperOakRound, TheWinIsWrittenOverTheReelsUntilTheNextSpin) {
    const auto written = [] {
        const Node* amount = Scenes::FindNode("RoundWinText", true);
        return amount != nullptr && amount->ActiveInHierarchy() ? amount->Get<Text>().GetText() : std::string();
    };
    Deal("win");
    Stake();
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
    Wait(0.05);
    EXPECT_EQ(written(), ScoreText(Game().ServerWin()));
    PlayOut();
    EXPECT_EQ(written(), ScoreText(Game().ServerWin())) << "at rest";
    Deal("lose");
    Stake();
    WaitUntil("the spin", [] { return Slot().reels->ReelAt(0).IsSpinning(); }, kRoundTimeout);
    EXPECT_EQ(written(), "") << "the spin";
    PlayOut();
    EXPECT_EQ(written(), "");
    Deal("free-games");
    Stake();
    WaitUntil("the choice", [] { return Slot().freeChoice->WaitingItem() != nullptr; }, kRoundTimeout);
    EXPECT_EQ(written(), "");
    PlayOut();
    ASSERT_GT(Game().ServerWin(), 0) << "the last free spin's";
    EXPECT_EQ(written(), ScoreText(Game().ServerWin())) << "after the free game's result";
    // A round of eggs writes the server's win without the jackpot and its bonus until the eggs open, and nothing when
    // it won only the jackpot.
    for (const char* scenario : {"eggs-alone", "eggs-small-win"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
        Wait(0.05);
        ASSERT_GT(HeldPrize(), 0);
        EXPECT_EQ(written(), OwnWin() > 0 ? ScoreText(OwnWin()) : "");
        EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), OwnWin()) << "the panel's win";
        PlayUntil("the eggs", [] { return Slot().jackpotPick->root->ActiveSelf(); });
        EXPECT_EQ(written(), "");
        PlayOut();
    }
}

// There is no count-up: the win shows whole as the score begins.
TEST_F(ProsperOakRound, TheScoreShowsTheWholeWinAtOnce) {
    Deal("big-win");
    Stake();
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
    Wait(0.05);
    EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), Game().ServerWin());
    PlayOut();
    ExpectCreditSettled();
}

// A round of eggs celebrates by the kind of the server's win without its prize and bonus: neither a grand alone nor
// a small win beside it is celebrated, though the whole win would be; a big win beside a prize is. The celebration is
// closed before the eggs.
TEST_F(ProsperOakRound, ARoundOfEggsCelebratesByTheKindOfItsOwnWin) {
    const auto celebrating = [] { return Slot().mBigWinArtController->IsOpen; };
    for (const auto& [scenario, celebrated] : {std::pair{"eggs-alone", false},
                                               {"eggs-grand-alone", false},
                                               {"eggs-grand-small-win", false},
                                               {"eggs-big-win", true}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        WaitUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); }, kRoundTimeout);
        const int kind = GetAwardShowType(OwnWin());
        ASSERT_EQ(kind >= kFirstCelebratedType, celebrated) << "the own win's kind";
        if (std::string_view(scenario).starts_with("eggs-grand")) {
            ASSERT_GE(GetAwardShowType(Game().ServerWin()), kFirstCelebratedType)
                << "the whole win would be celebrated";
        }
        bool seen = false;
        bool sung = false;
        const ProsPerOak_Song song = kind == kFirstCelebratedType ? ProsPerOak_Song::BGM_02 : ProsPerOak_Song::BGM_03;
        PlayUntil("the eggs", [&] {
            seen |= celebrating();
            sung |= GameAudio().IsSpecialSongPlaying(song);
            return Slot().jackpotPick->root->ActiveSelf();
        });
        EXPECT_EQ(seen, celebrated);
        EXPECT_EQ(sung, celebrated) << "the celebration's song";
        EXPECT_FALSE(celebrating());
        PlayOut();
        ExpectCreditSettled();
    }
}

// The score of a round that the server paid anything of its own holds 0.6 s; one that won only its jackpot ends after
// 0.1 s. The eggs open 1 s after the score.
TEST_F(ProsperOakRound, TheEggsOpenASecondAfterTheScore) {
    for (const auto& [scenario, score] :
         {std::pair{"eggs-alone", kLeastScoreThenEggs}, {"eggs-small-win", kScoreHoldThenEggs}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
        const double scored = Time::Now();
        PlayUntil("the eggs", [] { return Slot().jackpotPick->root->ActiveSelf(); });
        EXPECT_NEAR(Time::Now() - scored, score, 0.1);
        PlayOut();
        ExpectCreditSettled();
    }
}

// The score holds back from the shown credit and the shown win the won jackpot's shown amount and the bonus, whatever
// amount the round names for its label; the text over the reels writes the same win. Once the eggs are over, the shown
// win takes the jackpot but not the bonus, which only the credit takes.
TEST_F(ProsperOakRound, TheScoreHoldsBackTheShownJackpotAndTheBonus) {
    Deal("eggs-bonus");
    Stake();
    WaitUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); }, kRoundTimeout);
    ASSERT_EQ(Round().JpGameType, 4);
    ASSERT_GT(Round().JpBonusPoint, 0);
    Round().JpGamePoint = 1;  // a label amount apart from the shown grand
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
    Wait(0.05);
    const double held = Round().JPGameGrandShow + Round().JpBonusPoint;
    EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), Game().ServerWin() - held);
    EXPECT_EQ(Scenes::FindNode("WinText")->Get<Text>().GetText(), ScoreText(Game().ServerWin() - held));
    EXPECT_LT(MainUser().ArtWinCredit(), Game().ServerWin());
    EXPECT_DOUBLE_EQ(MainUser().ArtCredit(), MainUser().CurCredit() - held);
    const double bonus = Round().JpBonusPoint;
    PlayOut();
    EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), Game().ServerWin() - bonus);
    ExpectCreditSettled();
}

// The eggs close their round: its score holds until they are over, and a shared jackpot of the same round shows only
// after them.
TEST_F(ProsperOakRound, ASharedJackpotShowsAfterTheEggs) {
    Deal("eggs-jackpot");
    Stake();
    bool eggsSeen = false, eggsOverFirst = false;
    PlayUntil("the shared jackpot's show", [&] {
        const bool eggs = Slot().jackpotPick->root->ActiveSelf();
        if (eggs) {
            eggsSeen = true;
            EXPECT_TRUE(Slot()._S->Is<Slot_State_ScoreAnimation>()) << "the round's score holds through the eggs";
        }
        const bool shared = Slot()._S->Is<State_JPAward>();
        if (shared) eggsOverFirst = eggsSeen && !eggs;
        return shared;
    });
    EXPECT_TRUE(eggsOverFirst);
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(ProsperOakRound, ARoundEndsOnlyWhileTheRoomIsAtRest) {
    for (const char* scenario : {"lose", "eggs"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Room().state = GameStateCode::SetBetTime;
        Stake();
        Wait(8);
        EXPECT_TRUE(Slot()._S->Is<Slot_State_ScoreAnimation>()) << "the round waits for the room";
        EXPECT_FALSE(Slot().jackpotPick->root->ActiveSelf()) << "no jackpot before the room is at rest";
        Room().state = GameStateCode::None;
        PlayOut();
        ExpectCreditSettled();
    }
}

// The deciding egg stands alone for 3 s, the others open, and half a second later the result holds 9.5 s; the bet bar
// is away meanwhile.
TEST_F(ProsperOakRound, TheEggsCloseOnTheirOwnTimings) {
    Deal("eggs");
    Stake();
    const PickBoard& board = *Slot().jackpotPick;
    PlayUntil("the eggs", [&] { return board.root->ActiveSelf() && board.WaitingItem() != nullptr; });
    EXPECT_FALSE(Slot().playPanel->ActiveSelf()) << "the eggs cover the screen";
    std::size_t left = board.Left().size();
    double decided = Time::Now();
    PlayUntil("the result", [&] {
        if (board.Left().size() != left) {
            left = board.Left().size();
            decided = Time::Now();
        }
        return board.note->GetText().find(ScoreText(Round().JpGamePoint)) != std::string::npos;
    });
    EXPECT_NEAR(Time::Now() - decided, 3.5, 0.1) << "from the deciding egg";
    const double shown = Time::Now();
    PlayUntil("the eggs closed", [&] { return !board.root->ActiveSelf(); });
    EXPECT_NEAR(Time::Now() - shown, 9.5, 0.1);
    EXPECT_TRUE(Slot().playPanel->ActiveSelf()) << "the bet bar comes back as the eggs close";
    PlayOut();
    ExpectCreditSettled();
}

// As the eggs close, the eggs left show their kind by its picture alone.
TEST_F(ProsperOakRound, TheEggsLeftShowTheirKindByItsPictureAlone) {
    Deal("eggs");
    SoundPlays plays;
    Stake();
    PlayUntil("the result", [&] { return plays.Of(ProsPerOak_Sound::JP_award) > 0; });
    const PickBoard& board = *Slot().jackpotPick;
    ASSERT_FALSE(board.Left().empty());
    for (const int egg : board.Left()) {
        EXPECT_EQ(board.Item(egg).label->GetText(), "") << "egg " << egg;
    }
    PlayOut();
    ExpectCreditSettled();
}

// As the eggs close, those that are not the prize's fade, an egg that shows the bonus greyed as well; with a bonus in
// the round its eggs stand with the prize's.
TEST_F(ProsperOakRound, TheEggsThatAreNotThePrizesAreMarkedByTheirKind) {
    for (const char* scenario : {"eggs", "eggs-bonus"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        SoundPlays plays;
        Stake();
        PlayUntil("the result", [&] { return plays.Of(ProsPerOak_Sound::JP_award) > 0; });
        Wait(4);  // the marks stay while the result shows
        const PickBoard& board = *Slot().jackpotPick;
        const bool bonusRound = Round().JpBonusPoint > 0;
        const std::string prize = fmt::format("EggPrize{}", Round().JpGameType);
        int bonusMarks = 0;
        for (int egg = 0; egg < 18; ++egg) {
            const Button& item = board.Item(egg);
            const bool isBonus = item.image->sprite == FindSprite("EggPrize0");
            const bool opened = std::ranges::count(board.Left(), egg) == 0;
            const bool standsOut = opened && (item.image->sprite == FindSprite(prize) || (bonusRound && isBonus));
            EXPECT_EQ(item.GetNode().alpha < 1, !standsOut) << "egg " << egg;
            const Color tint = item.image->GetNode().color;
            const bool greyed = tint.r < 0.6f && tint.g < 0.6f && tint.b < 0.6f;
            EXPECT_EQ(greyed, !standsOut && isBonus) << "egg " << egg;
            bonusMarks += greyed ? 1 : 0;
        }
        if (!bonusRound) EXPECT_GT(bonusMarks, 0) << "the round's eggs show the bonus somewhere";
        PlayOut();
        ExpectCreditSettled();
    }
}

// The result names the prize with its own amount, and a bonus found three times beside it with its own.
TEST_F(ProsperOakRound, TheEggsResultWritesThePrizeAndTheBonusApart) {
    Deal("eggs-bonus");
    SoundPlays plays;
    Stake();
    PlayUntil("the result", [&] { return plays.Of(ProsPerOak_Sound::JP_award) > 0; });
    const std::string result = Slot().jackpotPick->note->GetText();
    EXPECT_THAT(result, testing::HasSubstr(ScoreText(Round().JPGameGrandShow)));
    EXPECT_THAT(result, testing::HasSubstr(ScoreText(Round().JpBonusPoint)));
    EXPECT_THAT(result, testing::Not(testing::HasSubstr(ScoreText(Round().JPGameGrandShow + Round().JpBonusPoint))));
    PlayOut();
    ExpectCreditSettled();
}

// A bonus found three times stays out of sight, its amount and its picture, until the result shows it with the prize.
TEST_F(ProsperOakRound, TheBonusFoundShowsOnlyWithTheResult) {
    Deal("eggs-bonus");
    SoundPlays plays;
    Stake();
    // The grand's third card comes only after the third bonus: the bonus is always found first.
    PlayUntil("the third bonus egg", [] {
        const PickBoard& board = *Slot().jackpotPick;
        int bonuses = 0;
        for (int egg = 0; egg < 18; ++egg) {
            const bool opened = std::ranges::count(board.Left(), egg) == 0;
            bonuses += opened && board.Item(egg).image->sprite == FindSprite("EggPrize0") ? 1 : 0;
        }
        return bonuses >= 3;
    });
    const std::string bonus = ScoreText(Round().JpBonusPoint);
    PlayUntil("the result", [&] {
        if (plays.Of(ProsPerOak_Sound::JP_award) > 0) return true;
        EXPECT_FALSE(Slot().resultBonus->GetNode().ActiveInHierarchy())
            << "the bonus's picture shows before the result";
        EXPECT_THAT(Slot().jackpotPick->note->GetText(), testing::Not(testing::HasSubstr(bonus)));
        return false;
    });
    EXPECT_TRUE(Slot().resultBonus->GetNode().ActiveInHierarchy());
    EXPECT_THAT(Slot().jackpotPick->note->GetText(), testing::HasSubstr(bonus));
    PlayOut();
    ExpectCreditSettled();
}

// The result shows the won prize's picture before its amount, and the bonus's picture beside it only once the bonus
// has been found three times; a new pick game starts without them.
TEST_F(ProsperOakRound, TheEggsResultShowsThePicturesOfWhatWasFound) {
    for (const auto& [scenario, bonus] : {std::pair{"eggs", false}, std::pair{"eggs-bonus", true}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        SoundPlays plays;
        Stake();
        PlayUntil("the eggs", [] { return Slot().jackpotPick->root->ActiveSelf(); });
        EXPECT_FALSE(Slot().resultPrize->GetNode().ActiveSelf());
        EXPECT_FALSE(Slot().resultBonus->GetNode().ActiveSelf());
        PlayUntil("the result", [&] { return plays.Of(ProsPerOak_Sound::JP_award) > 0; });
        const Node& note = Slot().jackpotPick->note->GetNode();
        const Node& prize = Slot().resultPrize->GetNode();
        EXPECT_TRUE(prize.ActiveSelf());
        EXPECT_EQ(Slot().resultPrize->sprite, FindSprite(fmt::format("EggPrize{}", Round().JpGameType)));
        EXPECT_LT(prize.LocalPosition().x, note.LocalPosition().x);
        EXPECT_EQ(Slot().resultBonus->GetNode().ActiveSelf(), bonus);
        if (bonus) {
            EXPECT_EQ(Slot().resultBonus->sprite, FindSprite("EggPrize0"));
            EXPECT_GT(Slot().resultBonus->GetNode().LocalPosition().x, note.LocalPosition().x);
        }
        PlayOut();
        ExpectCreditSettled();
    }
}

// Two rows below the window, the monkey shows its head in the bottom cell; it then rises whole over its reel, each cell
// with its slice.
TEST_F(ProsperOakRound, ABigAnimalLandsAsItsSlicesAndRisesOverItsReel) {
    Deal("nudge-2");
    Stake();
    WaitUntil("the choice", [] { return Slot().freeChoice->WaitingItem() != nullptr; });
    Tap("Pick0");
    WaitUntil("the free spin's score", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const Sprite tall = FindSprite("Symbol18_Tall");
    const Cells reel = kGrid.CellsOf(1);
    const auto sprite = [](int cell) { return Slot().reels->Cell(cell).icon->sprite; };
    EXPECT_EQ(sprite(reel[0]), FindSprite("Blank"));
    EXPECT_EQ(sprite(reel[2]), tall) << "the head, under two blanks";
    Wait(1);
    for (int row = 0; row < 3; ++row) {
        const CellView& view = Slot().reels->Cell(reel[row]);
        EXPECT_EQ(view.icon->sprite, tall) << "row " << row;
        EXPECT_NEAR(view.icon->GetNode().position.y, view.GetNode().size.y * (row - 1), 0.5)
            << "slice " << row + 1 << " in place";
    }
    PlayOut();
}

// The tree stands at the stage it had as the game was entered, whatever the rounds say, and at its first once the eggs
// close.
TEST_F(ProsperOakRound, TheTreeKeepsItsStageOfTheEntryUntilTheEggs) {
    const auto stage = [](int n) { return Slot().tree->sprite == FindSprite(fmt::format("MoneyTree{}", n)); };
    MainUser().LineCount = 5;
    Deal("win");
    Stake();
    PlayOut();
    ASSERT_EQ(Round().TreeType, 2) << "the server's stage at level 5";
    EXPECT_TRUE(stage(0));
    Slot().tree->SetSprite("MoneyTree2");
    Deal("eggs");
    Stake();
    PlayOut();
    EXPECT_TRUE(stage(0));
    ExpectCreditSettled();
}

// Entered without a stored result, the reels show symbols from the scatter to the monkey and the gold animals, never
// an ordinary animal.
TEST_F(ProsperOakRound, TheFirstBoardHasNoOrdinaryAnimal) {
    const Board& board = Slot().reels->mResult;
    ASSERT_EQ(std::ssize(board), 15);
    for (const int symbol : board) {
        EXPECT_TRUE((symbol >= SCATTER && symbol <= PO_slotName::Monkey) || (symbol >= GDHorse && symbol <= GDDragon))
            << symbol;
    }
}

// A stored board is shown as it stands; its big animals, where no free game is on, keep the scene's own pictures,
// which are the opening symbols. In a free game they are their small animals.
TEST_F(ProsperOakRound, AStoredBoardShowsItsBigAnimalsOnlyInAFreeGame) {
    struct Peek : SlotGame {
        static void FirstBoard(SlotGame& game) { (game.*&Peek::ShowFirstBoard)(); }
    };
    const Board stored{J, K, Q, TigerBig, TigerBig, TigerBig, A, Eight, Eight, J, K, Q, A, J, K};
    Round().SlotInfo.clear();
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) Round().SlotInfo[cell] = stored[cell];
    for (const bool freeGame : {false, true}) {
        SCOPED_TRACE(freeGame ? "in a free game" : "after it");
        Round().FreeGameAction = freeGame;
        Peek::FirstBoard(Slot());
        const Board& shown = Slot().reels->mResult;
        ASSERT_EQ(std::ssize(shown), kGrid.CellCount());
        int animals = 0;  // of the big one's three cells, those that show its small animal
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (stored[cell] != TigerBig) {
                EXPECT_EQ(shown[cell], stored[cell]) << "cell " << cell;
                continue;
            }
            animals += shown[cell] == GDTiger ? 1 : 0;
            EXPECT_LT(shown[cell], MonkeyBig) << "cell " << cell;
            EXPECT_NE(shown[cell], Tiger) << "cell " << cell << ": an opening symbol";
        }
        if (freeGame) {
            EXPECT_EQ(animals, 3);
        } else {
            EXPECT_LT(animals, 3) << "the opening symbols, drawn at random";
        }
    }
    Round().FreeGameAction = false;
}

// The tree eats once as the game opens. A wild's five coins set off for the tree 0.1 s apart, and the tree eats once
// the fifth is on its way.
TEST_F(ProsperOakRound, TheTreeEatsTheWildsCoinsOnceTheLastSetsOff) {
    EXPECT_EQ(Slot().treeMeals, 1) << "as the game opened";
    Deal("feature-wild");
    Stake();
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_EQ(Slot().treeMeals, 1);
    Wait(0.44);
    EXPECT_EQ(Slot().treeMeals, 1) << "the fifth coin is still to go";
    Wait(0.12);
    EXPECT_EQ(Slot().treeMeals, 2);
    PlayOut();
}

// A wild's coins run their curve at full pace for 0.75 s and at a fifth of it after that: they reach the tree and are
// gone 3 s after they set off, each on an arc of its own.
TEST(ProsperOakCoins, ACoinSlowsAfterThreeQuartersOfASecondAndLandsAtThree) {
    EXPECT_FLOAT_EQ(CoinFlightSeconds(), 3);
    const struct {
        float seconds, share;
    } kCases[] = {{0, 0}, {0.6f, 0.5f}, {0.75f, 0.625f}, {1.75f, 0.95f / 1.2f}, {3, 1}, {4, 1}};
    for (const auto& c : kCases) EXPECT_NEAR(CoinFlightShare(c.seconds), c.share, 1e-5) << c.seconds << " s";
    const Vec3 from{-300, -100, 0}, to{300, 200, 0};
    EXPECT_NEAR(CoinFlightAt(from, to, 0, 0.6f).y, 50, 1e-3) << "no arc: the straight way";
    EXPECT_LT(CoinFlightAt(from, to, -5, 0.6f).y, 50) << "a negative height dips below it";
    EXPECT_GT(CoinFlightAt(from, to, 4, 0.6f).y, 50);
    EXPECT_NEAR(CoinFlightAt(from, to, 4, 3).x, to.x, 1e-3);
    EXPECT_NEAR(CoinFlightAt(from, to, 4, 3).y, to.y, 1e-3);
}

TEST_F(ProsperOakRound, AWildsCoinsStayOnTheirWayForThreeSeconds) {
    const auto coins = [] {
        int count = 0;
        for (const Node* node : Scenes::Current().Children()) count += node->name == "TreeCoin" ? 1 : 0;
        return count;
    };
    Deal("feature-wild");
    Stake();
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    Wait(0.5);
    const int flying = coins();
    EXPECT_GT(flying, 0);
    EXPECT_EQ(flying % 5, 0) << "five a wild";
    Wait(2.3);
    EXPECT_EQ(coins(), flying) << "2.8 s after the first set off, none has landed";
    Wait(0.7);
    EXPECT_EQ(coins(), 0);
    PlayOut();
}

// A scatter rings on the first reel, and on a later one while the run goes on, whether or not it pays; in
// turbo none rings. A scatter pay sounds beside the round's win.
TEST_F(ProsperOakRound, AScatterRingsOnARunAndItsPaySoundsBesideTheWin) {
    const struct {
        const char* scenario;
        int rings;
        bool pays;
        bool turbo = false;
    } kCases[] = {{"scatter-pair", 2, false},
                  {"scatter-stray", 0, false},
                  {"free-games", 3, true},
                  {"scatter-pair", 0, false, true},
                  {"free-games", 0, true, true}};
    for (const auto& test : kCases) {
        SCOPED_TRACE(fmt::format("{}{}", test.scenario, test.turbo ? " in turbo" : ""));
        UserInterfaceInfo().IsQuick = test.turbo;
        Deal(test.scenario);
        SoundPlays plays;
        Stake();
        WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
        Wait(0.1);
        if (test.pays) ASSERT_EQ(std::ranges::count(Slot().reels->mResult, SCATTER), 3) << "the arranged run alone";
        EXPECT_EQ(plays.Of(ProsPerOak_Sound::scatter), test.rings);
        EXPECT_EQ(plays.Of(ProsPerOak_Sound::Scatter_win), test.pays ? 1 : 0);
        if (test.pays) EXPECT_EQ(plays.Of(ProsPerOak_Sound::WinBGM_01), 1) << "the win's own sound too";
        PlayOut();
        ExpectCreditSettled();
    }
    UserInterfaceInfo().IsQuick = false;
}

// A reel sounds its stop, and a scatter of a run rings and lights its opening over its row, as the reel is told to
// stop: before it lands. A tap that stops the reels sounds the stop once, and rings no scatter of the reels it stops.
TEST_F(ProsperOakRound, AReelSoundsItsStopAsItIsToldToStop) {
    Deal("scatter-pair");
    SoundPlays plays;
    Stake();
    const ReelSet& reels = *Slot().reels;
    const auto openings = [] {
        return std::ranges::count_if(Slot().scatterOpenings, [](const Ref<Node>& node) { return node->ActiveSelf(); });
    };
    WaitUntil("the first reel told to stop", [&] { return reels.ReelAt(0).IsToldToStop(); }, kRoundTimeout);
    EXPECT_TRUE(reels.ReelAt(0).IsSpinning()) << "it has not landed yet";
    EXPECT_EQ(plays.Of(ProsPerOak_Sound::SlotMid), 1);
    EXPECT_EQ(plays.Of(ProsPerOak_Sound::scatter), 1);
    const Cells first = kGrid.CellsOf(0);
    const int scatterCell =
        *std::ranges::find(first, static_cast<int>(SCATTER), [&](int cell) { return reels.mResult.at(cell); });
    EXPECT_TRUE(Slot().scatterOpenings.at(scatterCell)->ActiveSelf());
    EXPECT_EQ(openings(), 1);
    WaitUntil("the second reel told to stop", [&] { return reels.ReelAt(1).IsToldToStop(); });
    EXPECT_TRUE(reels.ReelAt(1).IsSpinning()) << "it has not landed yet";
    EXPECT_EQ(plays.Of(ProsPerOak_Sound::scatter), 2);
    PlayOut();

    Deal("scatter-pair");
    SoundPlays tapped;
    Stake();
    WaitUntil("the spin", [&] { return reels.ReelAt(0).IsSpinning(); }, kRoundTimeout);
    Slot().點擊命令();
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_EQ(tapped.Of(ProsPerOak_Sound::SlotMid), 1);
    EXPECT_EQ(tapped.Of(ProsPerOak_Sound::scatter), 0);
    EXPECT_EQ(openings(), 0);
    PlayOut();

    // A tap while a reel's stop still sounds sounds the stop again for the reels it stops.
    Deal("lose");
    Stake();
    WaitUntil("the first reel told to stop", [&] { return reels.ReelAt(0).IsToldToStop(); }, kRoundTimeout);
    GameAudio().PlaySound_Loop(ProsPerOak_Sound::SlotMid);  // still sounding, however long the clip
    Wait(0.05);
    ASSERT_TRUE(GameAudio().IsSoundPlaying(ProsPerOak_Sound::SlotMid));
    SoundPlays late;
    Slot().點擊命令();
    GameAudio().StopSound(ProsPerOak_Sound::SlotMid);
    EXPECT_EQ(late.Of(ProsPerOak_Sound::SlotMid), 1);
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_EQ(late.Of(ProsPerOak_Sound::SlotMid), 1);
    PlayOut();
}

// The reels are told to stop 0.2 s, 0.4 s, and then every 0.5 s after they start, and the score begins once they have
// rested 0.6 s.
TEST_F(ProsperOakRound, TheReelsStopOnTheirTimesAndTheScoreFollows) {
    Deal("scatter-stray");
    Stake();
    const ReelSet& reels = *Slot().reels;
    WaitUntil("the spin", [&] { return reels.ReelAt(0).IsSpinning(); }, kRoundTimeout);
    const double started = Time::Now();
    std::array<double, 5> told{-1, -1, -1, -1, -1};
    WaitUntil("the reels to rest", [&] {
        for (int reel = 0; reel < 5; ++reel) {
            if (told[reel] < 0 && reels.ReelAt(reel).IsToldToStop()) told[reel] = Time::Now() - started;
        }
        return reels.AtRest();
    });
    const std::array kTold{0.2, 0.4, 0.9, 1.4, 1.9};
    for (int reel = 0; reel < 5; ++reel) EXPECT_NEAR(told[reel], kTold[reel], 0.04) << "reel " << reel;
    const double rested = Time::Now();
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_NEAR(Time::Now() - rested, 0.6, 0.05);
    PlayOut();
}

// A won round's score ends 0.6 s after it began, one without a win 0.1 s after, give or take a few frames.
TEST_F(ProsperOakRound, TheScoreEndsOnItsTimes) {
    for (const auto& [scenario, lasts] : {std::pair{"win", 0.6}, {"lose", 0.1}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
        const double began = Time::Now();
        WaitUntil("the idle game", [] { return Slot()._S->Is<Slot_State_Reset>(); });
        EXPECT_NEAR(Time::Now() - began, lasts, 0.07) << "a few frames";
        PlayOut();
    }
}

// The eggs come a second after their round's score with their own sound and song; the count-down shows nothing for 4 s
// and then
// runs from 5, after every pick again; the deciding egg makes only the pick's sound, the prize's waits for the result,
// and the game's song is back as the eggs close.
TEST_F(ProsperOakRound, TheEggsOpenOnTheirSongAndCountDownOverTheLastFiveSeconds) {
    Deal("eggs");
    SoundPlays plays;
    Stake();
    const PickBoard& board = *Slot().jackpotPick;
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
    const double scored = Time::Now();
    const double untilEggs = OwnWin() > 0 ? kScoreHoldThenEggs : kLeastScoreThenEggs;
    WaitUntil("the eggs' sound", [&] { return plays.Of(ProsPerOak_Sound::LTUjpStart) > 0; });
    EXPECT_NEAR(Time::Now() - scored, untilEggs, 0.1) << "a second after the score";
    PlayUntil("the eggs", [&] { return board.root->ActiveSelf() && board.WaitingItem() != nullptr; });
    EXPECT_EQ(plays.Of(ProsPerOak_Sound::LTUjpStart), 1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(ProsPerOak_Song::BGM_jp));
    for (int pick = 0; pick < 2; ++pick) {
        SCOPED_TRACE(pick);
        const auto count = [this] { return TextOf("PickCountDown"); };
        Wait(3.9);
        EXPECT_EQ(count(), "") << "nothing is counted in the pause";
        Wait(0.2);
        EXPECT_EQ(count(), "5");
        ASSERT_TRUE(TryTap(Slot().NextFeatureTap()));
        Wait(0.05);
    }
    PlayUntil("three alike", [&] { return Slot().jackpotPick->WaitingItem() == nullptr; });
    EXPECT_EQ(plays.Of(ProsPerOak_Sound::JP_award), 0) << "not with the deciding egg";
    PlayUntil("the eggs closed", [&] { return !board.root->ActiveSelf(); });
    EXPECT_EQ(plays.Of(ProsPerOak_Sound::JP_award), 1);
    const double closed = Time::Now();
    // The eggs' song fades out first.
    WaitUntil("the base song", [] { return GameAudio().IsSpecialSongPlaying(ProsPerOak_Song::BGM_01); });
    EXPECT_LT(Time::Now() - closed, 1.5);
    PlayOut();
    ExpectCreditSettled();
}

// A big animal that stands partly off the window slides over its reel, for 5.5 s with its wins lit; one shown by a
// single row makes the slide's sound. An animal that stands whole doesn't move, and the score goes on.
TEST_F(ProsperOakRound, OnlyABigAnimalPartlyOffTheWindowSlides) {
    const struct {
        const char* scenario;
        bool slides, sounds;
    } kCases[] = {{"big-animal-whole", false, false}, {"nudge-1", true, false}, {"nudge-2", true, true}};
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.scenario);
        Deal(test.scenario);
        Stake();
        WaitUntil("the choice", [] { return Slot().freeChoice->WaitingItem() != nullptr; }, kRoundTimeout);
        Tap("Pick0");
        SoundPlays plays;
        WaitUntil(
            "the free spin's score", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); },
            kRoundTimeout);
        Wait(0.1);
        EXPECT_FALSE(Slot().winShow->Lit().empty()) << "the wins are lit at once";
        const double start = Time::Now();
        WaitUntil("the win's sound", [&] { return plays.Of(ProsPerOak_Sound::WinBGM_01) > 0; }, 10);
        EXPECT_NEAR(Time::Now() - start, test.slides ? 5.4 : 0, 0.15);
        EXPECT_EQ(plays.Of(ProsPerOak_Sound::Free_up), test.sounds ? 1 : 0);
        PlayOut();
        ExpectCreditSettled();
    }
}

// A free spin's scatter win sounds as its score starts, while the big animal slides; the win's own sound waits for it.
TEST_F(ProsperOakRound, AFreeSpinsScatterWinSoundsBeforeTheBigAnimalSlides) {
    Deal("nudge-under-scatters");
    Stake();
    WaitUntil("the choice", [] { return Slot().freeChoice->WaitingItem() != nullptr; }, kRoundTimeout);
    Tap("Pick0");
    SoundPlays plays;
    WaitUntil(
        "the free spin's score", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); },
        kRoundTimeout);
    Wait(0.1);
    ASSERT_TRUE(Slot().outcome.scatters.isWin) << "the arranged scatters";
    EXPECT_EQ(plays.Of(ProsPerOak_Sound::Scatter_win), 1);
    EXPECT_EQ(plays.Of(ProsPerOak_Sound::WinBGM_01), 0) << "the animal slides first";
    PlayOut();
    EXPECT_EQ(plays.Of(ProsPerOak_Sound::Scatter_win), 1);
    ExpectCreditSettled();
}

// The four jackpots stay in sight through a spin and through a free game's choice and spins.
TEST_F(ProsperOakRound, TheJackpotsStayInSight) {
    Deal("free-games");
    Stake();
    const auto shown = [] { return Scenes::FindNode("LocalJackpot0Box") != nullptr; };
    WaitUntil("the spin", [] { return Slot().reels->ReelAt(0).IsSpinning(); }, kRoundTimeout);
    EXPECT_TRUE(shown()) << "in the spin";
    WaitUntil("the choice", [] { return Slot().freeChoice->WaitingItem() != nullptr; }, kRoundTimeout);
    EXPECT_TRUE(shown()) << "at the choice";
    Tap("Pick0");
    WaitUntil("a free spin", [] { return IsFreeSpin() && Slot().reels->ReelAt(0).IsSpinning(); }, kRoundTimeout);
    EXPECT_TRUE(shown()) << "in the free spins";
    // The free game's box stands beside them in the same column, not over them.
    const Node& box = Slot().freeGamePanel->GetNode().Child("FreeGameBox");
    ASSERT_TRUE(box.ActiveInHierarchy());
    for (int prize = 0; prize < 4; ++prize) {
        EXPECT_FALSE(box.WorldRect().Overlaps(Scenes::FindNode(fmt::format("LocalJackpot{}Box", prize))->WorldRect()))
            << "prize " << prize;
    }
    PlayOut();
    ExpectCreditSettled();
}

// Only a reel whose big cells stand at one end and blanks fill the rest holds an animal shifted off the window.
TEST(ProsperOakBigAnimal, StandsShiftedOnlyWithItsCellsAtOneEnd) {
    constexpr int B = TigerBig;
    const struct {
        std::array<int, 3> reel;
        bool shifted;
    } kCases[] = {{{Eight, Eight, B}, true}, {{Eight, B, B}, true},  {{B, Eight, Eight}, true},
                  {{B, B, Eight}, true},     {{B, Eight, B}, false}, {{Eight, B, Eight}, false},
                  {{B, B, B}, false},        {{Eight, B, J}, false}, {{Eight, Eight, Eight}, false}};
    for (const auto& test : kCases) {
        Board board(15, J);
        std::ranges::copy(test.reel, board.begin() + 6);  // the third reel
        EXPECT_EQ(StandsShifted(board, 2), test.shifted) << test.reel[0] << "," << test.reel[1] << "," << test.reel[2];
    }
}

// The gold animals' heading shows only while the game waits for a spin outside free games and auto play.
TEST_F(ProsperOakRound, TheGoldHeadingShowsOnlyWhileTheGameWaitsForASpin) {
    const auto shown = [] { return Slot().goldObject->ActiveInHierarchy(); };
    Wait(0.1);
    EXPECT_TRUE(shown()) << "idle";
    Deal("eggs");
    Stake();
    WaitUntil("the spin", [] { return Slot().reels->ReelAt(0).IsSpinning(); }, kRoundTimeout);
    EXPECT_FALSE(shown()) << "in the spin";
    PlayUntil("the eggs", [] { return Slot().jackpotPick->root->ActiveSelf(); });
    EXPECT_FALSE(shown()) << "in the eggs";
    PlayOut();
    Wait(0.1);
    EXPECT_TRUE(shown()) << "after the eggs";
    Deal("free-games");
    Stake();
    WaitUntil("the choice", [] { return Slot().freeChoice->WaitingItem() != nullptr; }, kRoundTimeout);
    EXPECT_FALSE(shown()) << "at the choice";
    Tap("Pick0");
    bool seen = false;
    PlayUntil("the free game's end", [&] {
        seen |= shown();
        return IsFreeSpin();
    });
    PlayUntil("the free game's end", [&] {
        seen |= shown();
        return !IsFreeSpin() && Slot()._S->Is<Slot_State_Reset>() && Flags().準備完成;
    });
    EXPECT_FALSE(seen) << "in the free game";
    Wait(0.1);
    EXPECT_TRUE(shown()) << "after the free game";
    UserInterfaceInfo().Auto = true;
    Wait(0.1);
    EXPECT_FALSE(shown()) << "in auto play";
    UserInterfaceInfo().Auto = false;
}

// The gold heading goes only once the spin's result is in: a server that keeps the player waiting leaves it up.
TEST_F(ProsperOakRound, TheGoldHeadingStaysUpWhileTheResultIsAwaited) {
    const auto shown = [] { return Slot().goldObject->ActiveInHierarchy(); };
    Wait(0.1);
    ASSERT_TRUE(shown());
    Server().FallSilent(server::LinkKind::Game);
    ASSERT_TRUE(TryTap("SpinButton"));
    Wait(0.5);
    ASSERT_TRUE(Flags().WaitServerLock) << "the result is still awaited";
    EXPECT_TRUE(shown());
}

// A jackpot label that the level unlocks only loses its cover; it does not swell.
TEST_F(ProsperOakRound, AnUnlockedJackpotLabelOnlyLightsUp) {
    MainUser().LineCount = 1;
    Wait(0.1);
    MainUser().LineCount = 5;
    float swell = 0;
    for (int step = 0; step < 12; ++step) {
        Wait(0.04);
        for (int prize = 0; prize < 4; ++prize) {
            const Node* label = Scenes::FindNode(fmt::format("LocalJackpot{}Box", prize));
            ASSERT_TRUE(label) << prize;
            EXPECT_EQ(label->alpha, 1) << prize;
            swell = std::max(swell, std::abs(label->scale.x - 1));
        }
    }
    EXPECT_EQ(swell, 0);
}

// An egg takes its kind's tint as it opens: the bonus and the grand yellow, the mini blue, the minor red, the major
// green; the eggs still closed stay white. Nothing is written under them, not even a kind that has turned up twice.
TEST_F(ProsperOakRound, AnOpenedEggTakesTheTintOfItsKind) {
    constexpr float kHalf = 128.0f / 255;
    const std::array<Color, 5> kTints{Color{1, 1, kHalf, 1}, Color{kHalf, kHalf, 1, 1}, Color{1, kHalf, kHalf, 1},
                                      Color{kHalf, 1, kHalf, 1}, Color{1, 1, kHalf, 1}};
    Deal("eggs-bonus");  // the grand, which no five picks can find; six picks of five kinds turn one up twice
    Stake();
    const PickBoard& board = *Slot().jackpotPick;
    PlayUntil("the eggs", [&] { return board.root->ActiveSelf() && board.WaitingItem() != nullptr; });
    bool pair = false;
    for (int pick = 0; pick < 6; ++pick) {
        ASSERT_TRUE(TryTap(Slot().NextFeatureTap()));
        Wait(0.5);
        std::array<int, 5> times{};
        for (int egg = 0; egg < 18; ++egg) {
            const Image& image = *board.Item(egg).image;
            int kind = -1;
            for (int k = 0; k < 5; ++k) {
                if (image.sprite == FindSprite(fmt::format("EggPrize{}", k))) kind = k;
            }
            if (kind >= 0) ++times.at(kind);
            EXPECT_EQ(image.GetNode().color, kind < 0 ? kWhite : kTints.at(kind)) << "egg " << egg << ", kind " << kind;
        }
        EXPECT_EQ(std::accumulate(times.begin(), times.end(), 0), pick + 1);
        pair = pair || std::ranges::max(times) >= 2;
        EXPECT_EQ(board.note->GetText(), "");
    }
    EXPECT_TRUE(pair) << "a kind has turned up twice";
    PlayOut();
    ExpectCreditSettled();
}

// Once the prize is found, the eggs of the prize and, with a bonus, those of the bonus stand out; the other opened eggs
// and those left closed are marked.
TEST_F(ProsperOakRound, TheBonusEggsStandWithThePrizes) {
    Deal("eggs-bonus");
    Stake();
    const PickBoard& board = *Slot().jackpotPick;
    PlayUntil("the eggs", [&] { return board.root->ActiveSelf() && board.WaitingItem() != nullptr; });
    while (board.WaitingItem() != nullptr) {
        ASSERT_TRUE(TryTap(Slot().NextFeatureTap()));
        Wait(0.4);
    }
    ASSERT_GT(Round().JpBonusPoint, 0);
    Wait(3.6);
    int bonusEggs = 0;
    for (int egg = 0; egg < 18; ++egg) {
        const Image& image = *board.Item(egg).image;
        const bool stands = image.sprite == FindSprite("EggPrize0") || image.sprite == FindSprite("EggPrize4");
        bonusEggs += image.sprite == FindSprite("EggPrize0") && board.Item(egg).GetNode().alpha == 1;
        if (!stands) EXPECT_LT(board.Item(egg).GetNode().alpha, 1) << "egg " << egg;
    }
    EXPECT_GE(bonusEggs, 3) << "the three bonus eggs that unlocked the grand";
    PlayOut();
    ExpectCreditSettled();
}

// The slide takes its 5.5 s whatever the player taps: a quick stop of the reels, or taps through the slide itself.
TEST_F(ProsperOakRound, TapsDoNotCutTheBigAnimalsSlideShort) {
    Deal("nudge-2");
    Stake();
    WaitUntil("the choice", [] { return Slot().freeChoice->WaitingItem() != nullptr; }, kRoundTimeout);
    Tap("Pick0");
    WaitUntil("the free spin", [] { return IsFreeSpin() && Slot().reels->ReelAt(0).IsSpinning(); }, kRoundTimeout);
    SoundPlays plays;
    Wait(0.1);
    ASSERT_TRUE(TryTap("SpinButton"));
    WaitUntil("the free spin's score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
    const double start = Time::Now();
    for (int tap = 0; tap < 3; ++tap) {
        Wait(1);
        TryTap("SpinButton");
    }
    WaitUntil("the win's sound", [&] { return plays.Of(ProsPerOak_Sound::WinBGM_01) > 0; }, 10);
    EXPECT_NEAR(Time::Now() - start, 5.4, 0.15);
    PlayOut();
    ExpectCreditSettled();
}

// The score frames what the runs frame and plays the effects of the wilds, each wild for 1.7 s only.
TEST_F(ProsperOakRound, TheScoreFramesTheRunsAndPlaysTheWildsEffects) {
    Deal("feature-wild");
    Stake();
    PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    Wait(0.1);
    const Board board = Slot().reels->mResult;
    const WinCells lit = WinCellsOf(board, false);
    ASSERT_TRUE(lit.animated.contains(4)) << "the arranged feature wild";
    const auto pulses = [](int cell) {
        const auto* face = Slot().reels->Cell(cell).face->Find<Animator>();
        return face != nullptr && face->IsIn("Win");
    };
    for (int cell = 0; cell < 15; ++cell) {
        SCOPED_TRACE(fmt::format("cell {}", cell));
        EXPECT_EQ(Slot().reels->Cell(cell).GetNode().Child("Frame").ActiveSelf(), lit.framed.contains(cell));
        EXPECT_EQ(pulses(cell), lit.animated.contains(cell) || lit.once.contains(cell));
    }
    Wait(1.7);
    for (const int cell : lit.once) EXPECT_FALSE(pulses(cell)) << "cell " << cell;
    for (const int cell : lit.animated) EXPECT_TRUE(pulses(cell)) << "cell " << cell;
    PlayOut();
    ExpectCreditSettled();
}

// The frames stay through the free game's choice, with their effects, and through the eggs, whose opening stops the
// effects; the next spin puts them out.
TEST_F(ProsperOakRound, TheFramesStayThroughTheChoiceAndTheEggsUntilTheNextSpin) {
    const auto framed = [](int cell) { return Slot().reels->Cell(cell).GetNode().Child("Frame").ActiveSelf(); };
    const auto pulses = [](int cell) {
        const auto* face = Slot().reels->Cell(cell).face->Find<Animator>();
        return face != nullptr && face->IsIn("Win");
    };
    Deal("free-games");
    Stake();
    WaitUntil("the choice", [] { return Slot().freeChoice->WaitingItem() != nullptr; }, kRoundTimeout);
    for (int cell = 0; cell < 15; ++cell) {
        if (Slot().reels->mResult.at(cell) != SCATTER) continue;
        EXPECT_TRUE(framed(cell)) << "scatter " << cell;
        EXPECT_TRUE(pulses(cell)) << "scatter " << cell;
    }
    PlayOut();

    Deal("eggs-small-win");
    Stake();
    const PickBoard& board = *Slot().jackpotPick;
    PlayUntil("the eggs", [&] { return board.root->ActiveSelf(); });
    const WinCells lit = WinCellsOf(Slot().reels->mResult, false);
    ASSERT_FALSE(lit.framed.empty());
    for (int cell = 0; cell < 15; ++cell) {
        EXPECT_EQ(framed(cell), lit.framed.contains(cell)) << "cell " << cell;
        EXPECT_FALSE(pulses(cell)) << "cell " << cell;
    }
    PlayOut();
    for (const int cell : lit.framed) EXPECT_TRUE(framed(cell)) << "cell " << cell << " after the eggs";
    Deal("lose");
    Stake();
    WaitUntil("the spin", [] { return Slot().reels->ReelAt(0).IsSpinning(); });
    for (int cell = 0; cell < 15; ++cell) EXPECT_FALSE(framed(cell)) << "cell " << cell << " in the next spin";
    PlayOut();
    ExpectCreditSettled();
}

// While an egg opens, a tap on another opens nothing.
TEST_F(ProsperOakRound, AnEggThatOpensTakesNoOtherPick) {
    Deal("eggs-bonus");
    Stake();
    const PickBoard& board = *Slot().jackpotPick;
    PlayUntil("the eggs", [&] { return board.root->ActiveSelf() && board.WaitingItem() != nullptr; });
    Tap("Pick0");
    TryTap("Pick1");
    Wait(0.5);
    EXPECT_EQ(std::ssize(board.Left()), 17);
    Tap("Pick1");
    Wait(0.5);
    EXPECT_EQ(std::ssize(board.Left()), 16) << "once the first is open";
    PlayOut();
    ExpectCreditSettled();
}

// Once the free game is over, the reels keep its last board as it landed, its blanks and its animal's slices, until the
// next spin.
TEST_F(ProsperOakRound, TheFreeGamesLastBoardStaysUntilTheNextSpin) {
    Deal("free-games");
    Stake();
    PlayUntil("the last free spin's score",
              [] { return IsFreeSpin() && FreeGameEnd() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    WaitUntil("the free game's result", [] { return Slot()._S->Is<Slot_State_Reset>(); }, 30);
    ASSERT_TRUE(Slot().freeGame.bonusTime);
    std::vector<Sprite> landed;
    for (int cell = 0; cell < 15; ++cell) landed.push_back(Slot().reels->Cell(cell).icon->sprite);
    PlayOut();
    ASSERT_FALSE(Slot().freeGame.bonusTime);
    const Board& board = Slot().reels->mResult;
    ASSERT_TRUE(std::ranges::any_of(board, [](int symbol) { return symbol == Eight || symbol >= MonkeyBig; }));
    for (int cell = 0; cell < 15; ++cell) {
        EXPECT_TRUE(Slot().reels->Cell(cell).icon->sprite == landed.at(cell)) << "cell " << cell;
        if (board.at(cell) == Eight) EXPECT_TRUE(Slot().reels->Cell(cell).icon->sprite == FindSprite("Blank"));
    }
}

// The last free spin's eggs are picked before the free game's result comes up, never under it: the result's end goes
// back to normal play, which must not come while the eggs are still open.
TEST_F(ProsperOakRound, TheLastFreeSpinsEggsComeBeforeTheFreeGamesResult) {
    Deal("last-free-eggs");
    Stake();
    PlayUntil("its eggs", [] { return Slot().jackpotPick->root->ActiveSelf(); });
    ASSERT_TRUE(FreeGameEnd());
    EXPECT_FALSE(Slot().banner->IsOpen());
    PlayUntil("the free game's result", [] { return Slot().banner->IsOpen(); });
    EXPECT_FALSE(Slot().jackpotPick->root->ActiveSelf());
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>());
    PlayOut();
    ExpectCreditSettled();
}

// A spin that wins the free game and a local jackpot too shows its eggs first, and the choice only once they have
// closed: the jackpot that the server paid is never passed over, and the credit comes out whole.
TEST_F(ProsperOakRound, TheEggsOfTheSpinThatWinsTheFreeGameComeBeforeTheChoice) {
    Deal("scatter-eggs");
    Stake();
    PlayUntil("its eggs", [] { return Slot().jackpotPick->root->ActiveSelf(); });
    ASSERT_GE(Round().JpGameType, 1);
    EXPECT_FALSE(Slot().freeChoice->root->ActiveSelf()) << "no choice under the eggs";
    PlayUntil("the choice", [] { return Slot().freeChoice->WaitingItem() != nullptr; });
    EXPECT_FALSE(Slot().jackpotPick->root->ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// The free game's totals leave a local jackpot out, the eggs' to pay: of the spin that won the free game, and of the
// last free spin.
TEST_F(ProsperOakRound, TheFreeGamesTotalsLeaveTheLocalJackpotOut) {
    Deal("scatter-eggs");
    Stake();
    PlayUntil("the free game", [] { return Slot().freeGame.bonusTime; });
    ASSERT_GE(Round().JpGameType, 1);
    EXPECT_NEAR(Slot().freeGame.FeatureWin, Game().ServerWin() - HeldPrize(), 1e-9);
    EXPECT_NEAR(Slot().freeGame.bonusWin, Slot().freeGame.FeatureWin, 1e-9);
    PlayOut();
    ExpectCreditSettled();

    Deal("last-free-eggs");
    Stake();
    PlayUntil("the last free spin",
              [] { return IsFreeSpin() && FreeGameEnd() && Slot()._S->Is<Slot_State_RollRun>(); });
    const double before = Slot().freeGame.bonusWin;
    PlayUntil("its eggs", [] { return Slot().jackpotPick->root->ActiveSelf(); });
    ASSERT_GE(Round().JpGameType, 1);
    EXPECT_NEAR(Slot().freeGame.bonusWin - before, Game().ServerWin() - HeldPrize(), 1e-9);
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace prosper_oak
}  // namespace gh

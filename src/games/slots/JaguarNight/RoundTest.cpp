// JaguarNight's settlement comes after the last free round has been shown and ended, brings the base song back at
// once, and the game rests twelve seconds before the next round. Every round celebrates its own win, and a tap in a
// celebration's first tenth of a second is dropped. A show plays the lines' cue and the moons' side by side, writes
// every line's amount and the moons', and only the animals, flowers, panther and moon move. A big win silences the
// songs until the next idle, and the free game's song and box wait for its opening to end; the box counts more rounds
// only once their message has gone.
#include "core/SceneNames.h"
#include "core/SysManager.h"
#include "core/audio/SysAudio.h"
#include "core/audio/SysAudioHelper.h"
#include "devtools/drive/Sight.h"
#include "engine/Time.h"
#include "games/slots/JaguarNight/Manager.h"
#include "games/slots/JaguarNight/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "tests/support/SlotRoundTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::jaguar_night {
namespace {

class JaguarNightRound : public SlotRoundTest<JaguarNight_QvGM_Test> {
protected:
    void SetUp() override {
        SignIn();
        Enter("JaguarNight");
    }

    // The rounds that the client has told the server it has shown.
    int GameEnds() {
        return static_cast<int>(std::ranges::count(Server().Requests(OperationCode::RoomActorActionUpdate),
                                                   ActorUpdataCode::UpdateGameState, &GameData::actorUpdataCode));
    }

    // A tap on the spin button, which passes it on only when the game lets it.
    static void TapSpin() { Slot().mBetController->BetClick(); }

    // Waits for the next celebration and returns how long it stood.
    double CelebrationSeconds() {
        WaitUntil("a celebration", [] { return Slot().winShow->AwardEnd; });
        const double start = Time::Now();
        WaitUntil("its end", [] { return !Slot().winShow->AwardEnd; });
        return Time::Now() - start;
    }
};

// The box stays up with its last figures through the settlement and the rest after it, and goes as the rest ends; the
// base song starts again as the settlement closes.
TEST_F(JaguarNightRound, TheSettlementBringsTheBaseSongBackAndTheGameRestsTwelveSeconds) {
    const auto boxShown = [] { return Scenes::FindNode("FreeGameBox", true)->ActiveInHierarchy(); };
    Deal("free-games");
    Stake();
    PlayUntil("the last free round's show",
              [] { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_TRUE(boxShown());
    WaitUntil("the settlement", [] { return Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    EXPECT_TRUE(boxShown()) << "the box stays as the settlement opens";
    EXPECT_EQ(TextOf("FreeSpinsLeft"), "0");
    SoundPlays plays;
    Wait(1.5);  // the free game's song fades out first
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(JaguarNight_Song::JN_NormalGameBGM));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(JaguarNight_Song::JN_FreeGameBGM));
    EXPECT_EQ(plays.Of(JaguarNight_Song::JN_NormalGameBGM), 0);
    WaitUntil("the end of the settlement", [] { return !Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - opened, 6, 0.3);
    EXPECT_EQ(plays.Of(JaguarNight_Song::JN_NormalGameBGM), 1) << "the base song starts again";
    // The free game's scenery fades in the last second of the rest.
    const Node& scenery = *Slot().freeGamePanel->scenery;
    Wait(4.8);
    EXPECT_EQ(scenery.alpha, 1);
    EXPECT_TRUE(boxShown()) << "the box stays through the rest";
    Wait(0.7);
    EXPECT_LT(scenery.alpha, 0.75);
    WaitUntil("rest", [] { return Slot().IsAtRest(); });
    EXPECT_FALSE(boxShown());
    EXPECT_GE(Time::Now() - opened, 12 - 0.3);
    ExpectCreditSettled();
}

// The last free round counts up, celebrates and ends like the others; its settlement opens at the idle after it.
TEST_F(JaguarNightRound, TheLastFreeRoundEndsBeforeItsSettlementOpens) {
    Deal("free-games");
    Stake();
    PlayUntil("the last free round's show",
              [] { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const int ends = GameEnds();
    bool openInTheShow = false;
    WaitUntil("the settlement", [&] {
        openInTheShow = openInTheShow || (Slot()._S->Is<Slot_State_ScoreAnimation>() && Slot().banner->IsOpen());
        return Slot().banner->IsOpen();
    });
    EXPECT_FALSE(openInTheShow);
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>());
    EXPECT_EQ(GameEnds(), ends + 1) << "the last round has been ended";
    EXPECT_EQ(MainUser().ArtWinCredit(), MainUser().GameWinCredit()) << "and its win counted up";
    PlayUntil("the free game's end", [] { return !Slot().freeGame.bonusTime && Slot().IsAtRest(); });
    ExpectCreditSettled();
}

// More rounds stand 4 s; the box counts them only as the game goes on, 3 s after they close.
TEST_F(JaguarNightRound, MoreRoundsAreCountedAsTheGameGoesOnAfterThem) {
    const auto spinsLeft = [] { return Sight::TextOf(*Sight::Find("FreeSpinsLeft")); };
    Deal("extension");
    Stake();
    PlayUntil("more rounds", [] { return Slot().freeGame.bonusTime && Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    const std::string before = spinsLeft();
    WaitUntil("their close", [] { return !Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - opened, 4, 0.3);
    Wait(2.5);
    EXPECT_EQ(spinsLeft(), before);
    WaitUntil("the count", [&] { return spinsLeft() != before; });
    EXPECT_NEAR(Time::Now() - opened, 7, 0.3);
    EXPECT_EQ(spinsLeft(), std::to_string(Round().FreeGameRoundTotal - Round().FreeGameRound));
    PlayUntil("the free game's end", [] { return !Slot().freeGame.bonusTime && Slot().IsAtRest(); });
    ExpectCreditSettled();
}

// The round that opens the free game and each free round are celebrated by what they alone won.
TEST_F(JaguarNightRound, TheRoundThatOpensTheFreeGameAndEachFreeRoundCelebrateTheirOwnWin) {
    Deal("free-games");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    ASSERT_GT(MainUser().GameWinCredit(), 0) << "three moons pay";
    EXPECT_GE(CelebrationSeconds(), 0.5 - 0.05);
    PlayUntil("the first free round's show", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    ASSERT_GT(MainUser().GameWinCredit(), 0);
    EXPECT_GE(CelebrationSeconds(), 0.5 - 0.05);
    PlayUntil("the free game's end", [] { return !Slot().freeGame.bonusTime && Slot().IsAtRest(); });
    ExpectCreditSettled();
}

// The guard counts from the celebration's start, though the count-up before it ran near two seconds.
TEST_F(JaguarNightRound, ATapInACelebrationsFirstTenthIsDroppedAndALaterOneEndsIt) {
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    const auto celebrating = [] { return GameAudio().IsSoundPlaying(Slot().cues.celebration); };
    ASSERT_TRUE(celebrating());
    Wait(0.05);
    TapSpin();
    Wait(0.3);
    EXPECT_TRUE(celebrating()) << "dropped";
    TapSpin();
    Wait(0.1);
    EXPECT_FALSE(celebrating()) << "ended";
    PlayOut();
    ExpectCreditSettled();
}

// The celebration holds the round for its whole time from its own start, whatever the count-up before it took, and
// the game end goes a tenth of a second after it.
TEST_F(JaguarNightRound, ACelebrationStandsItsWholeTimeAfterTheCountUp) {
    Deal("big-win");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    const double scoring = Time::Now();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    const double start = Time::Now();
    ASSERT_GT(start - scoring, 1) << "the count-up ran first";
    const int ends = GameEnds();
    const float seconds = GetAwardShowTime(GetAwardShowType());
    ASSERT_EQ(seconds, 15) << "a win of more than a hundred bets";
    WaitUntil("the game end", [&] { return GameEnds() > ends; });
    EXPECT_NEAR(Time::Now() - start, seconds + 0.1, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(JaguarNightRound, LinesAndMoonsShowTheirOwnAmountsAndCuesAndOnlyTheFiguresMove) {
    SoundPlays plays;
    Deal("moons-and-a-line");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    Wait(0.1);
    const Outcome& outcome = Slot().outcome;
    ASSERT_FALSE(outcome.wins.empty());
    ASSERT_TRUE(outcome.scatters.isWin);
    EXPECT_EQ(plays.Of(JaguarNight_Sound::JN_symbol_normal), 1);
    EXPECT_EQ(plays.Of(JaguarNight_Sound::JN_symbol_reverazid), 1);

    std::vector<std::string> tags;
    for (const Node* tag : Sight::FindAll("Tag")) tags.push_back(Sight::TextOf(*tag));
    EXPECT_EQ(tags.size(), outcome.wins.size() + 1) << "one amount a line, and the moons'";
    for (const Win& win : outcome.wins) EXPECT_THAT(tags, testing::Contains(ScoreText(win.amount)));
    EXPECT_THAT(tags, testing::Contains(ScoreText(outcome.scatters.amount)));

    const Node& marks = Slot().reels->GetNode().Child("LineMarks");
    const auto lit = [&](int line) { return marks.Child(line - 1).Child("Lit").ActiveSelf(); };
    for (int line = 1; line <= marks.ChildCount(); ++line) {
        const bool wins = std::ranges::any_of(outcome.wins, [&](const Win& win) { return win.line == line; });
        EXPECT_EQ(lit(line), wins) << "line " << line << "'s number";
    }
    for (const int cell : Slot().winShow->Lit()) {
        const int symbol = Slot().reels->mResult.at(cell);
        const Animator* animator = Slot().reels->Front(cell).face->Find<Animator>();
        const bool moving = animator != nullptr && animator->IsIn("Win");
        EXPECT_EQ(moving, symbol <= 紅花 || symbol >= 黑豹) << "cell " << cell << " symbol " << symbol;
        EXPECT_TRUE(Slot().reels->Front(cell).GetNode().Child("Frame").ActiveSelf()) << cell;
    }
    PlayOut();
    Deal("lose");
    Play();
    for (int line = 1; line <= marks.ChildCount(); ++line) EXPECT_FALSE(lit(line)) << "out with the next spin";
    ExpectCreditSettled();
}

TEST_F(JaguarNightRound, ABigWinSilencesBothSongsUntilTheNextIdle) {
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    Wait(1.5);  // the song fades out
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(JaguarNight_Song::JN_NormalGameBGM));
    PlayOut();
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(JaguarNight_Song::JN_NormalGameBGM));
    ExpectCreditSettled();
}

// A big win's celebration and the free game's opening cut the songs off at once: none of them is left fading under
// the celebration's loop or the title sound.
TEST_F(JaguarNightRound, ABigWinAndTheFreeGamesOpeningCutTheSongsOff) {
    const auto sounding = [] {
        std::vector<std::string> songs;
        for (const auto& song : GameAudio().Player().SoundingNow(AudioInfo::AudioType::music)) {
            songs.push_back(song.name);
        }
        return songs;
    };
    ASSERT_THAT(sounding(), testing::ElementsAre("JN_NormalGameBGM"));
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    EXPECT_THAT(sounding(), testing::IsEmpty());
    PlayOut();
    ASSERT_THAT(sounding(), testing::ElementsAre("JN_NormalGameBGM"));
    Deal("free-games");
    Stake();
    WaitUntil("the opening", [] { return Slot().banner->IsOpen(); });
    EXPECT_THAT(sounding(), testing::IsEmpty());
    PlayUntil("the free game's end", [] { return !Slot().freeGame.bonusTime && Slot().IsAtRest(); });
    ExpectCreditSettled();
}

// A moon lands as still as any symbol; it moves only once the win show lights it.
TEST_F(JaguarNightRound, MoonsLandStill) {
    int moonsLanded = 0;
    Object watcher;
    Slot().reels->onLanded.Subscribe(watcher, [&](int reel) {
        for (const int cell : Slot().reels->CellsOf(reel)) {
            if (Slot().reels->mResult.at(cell) != 月海) continue;
            ++moonsLanded;
            const Animator* moves = Slot().reels->Cell(cell).face->Find<Animator>();
            EXPECT_FALSE(moves != nullptr && moves->IsIn("Land")) << "cell " << cell;
        }
    });
    Deal("free-games");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    EXPECT_GE(moonsLanded, kMoonsToStart);
    PlayUntil("the free game's end", [] { return !Slot().freeGame.bonusTime && Slot().IsAtRest(); });
    ExpectCreditSettled();
}

// The title sound plays alone while the opening stands; the box and the free game's song come as it ends.
TEST_F(JaguarNightRound, TheFreeGamesSongAndBoxComeAsItsOpeningEnds) {
    const auto boxShown = [] {
        const Ref<Node> box = Scenes::FindNode("FreeGameBox", true);
        return box && box->ActiveInHierarchy();
    };
    SoundPlays plays;
    Deal("free-games");
    Stake();
    WaitUntil("the opening", [] { return Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    EXPECT_EQ(plays.Of(JaguarNight_Sound::JN_FreeGame_title), 1);
    EXPECT_EQ(plays.Of(JaguarNight_Song::JN_FreeGameBGM), 0);
    EXPECT_FALSE(boxShown());
    Wait(1.5);
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(JaguarNight_Song::JN_NormalGameBGM));
    EXPECT_FALSE(boxShown());
    WaitUntil("the box", boxShown);
    EXPECT_NEAR(Time::Now() - opened, Slot().times.opening, 0.3);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(JaguarNight_Song::JN_FreeGameBGM));
    PlayUntil("the free game's end", [] { return !Slot().freeGame.bonusTime && Slot().IsAtRest(); });
    ExpectCreditSettled();
}

// Back at a seat whose free game still runs, the base song is under way as the game starts and fades out, and the free
// game's song comes in after it.
TEST_F(JaguarNightRound, AResumedFreeGamesSongComesInAsTheBaseSongFadesOut) {
    Deal("free-games");
    Stake();
    WaitUntil("the free game", [] { return Slot().freeGame.bonusTime; });
    KillClient();
    SignIn();
    std::vector<std::string> heard;
    Object watcher;
    SysAudio::onPlay.Subscribe(watcher, [&](const AudioInfo& info) {
        if (info.audioType != AudioInfo::AudioType::music) return;
        std::string playing;
        for (const auto& song : GameAudio().Player().SoundingNow(AudioInfo::AudioType::music)) {
            playing += fmt::format(" {}{}", song.name, song.fadingOut ? " fading" : "");
        }
        heard.push_back(info.clip.name + " over" + playing);
    });
    TakeSeat("JaguarNight");
    EXPECT_TRUE(Scenes::FindNode("FreeGameBox", true)->ActiveInHierarchy());
    EXPECT_THAT(heard, testing::ElementsAre("JN_NormalGameBGM over", "JN_FreeGameBGM over JN_NormalGameBGM fading"));
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(JaguarNight_Song::JN_FreeGameBGM));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(JaguarNight_Song::JN_NormalGameBGM));
}

// The reels stand a little closer together than an even spread of their window, and each reel's lane and hint frame
// stand with it.
TEST_F(JaguarNightRound, TheReelsStandAtTheirPlacesWithTheirLanesAndHintFrames) {
    const std::array reelX{-384.5f, -192.f, 0.f, 192.f, 384.5f};
    ReelSet& reels = *Slot().reels;
    const Node& lanes = reels.GetNode().Parent()->Child("Lanes");
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        const Node& node = reels.ReelAt(reel).GetNode();
        EXPECT_EQ(node.position, Vec3(reelX.at(reel), 0, 0)) << reel;
        EXPECT_EQ(node.scale, Vec3(1, 1, 1)) << reel;
        EXPECT_EQ(reels.GetNode().Child(node.name + "Hint").position.x, reelX.at(reel)) << reel;
        EXPECT_EQ(lanes.Child(reel).position.x, reelX.at(reel)) << reel;
    }
}

// The free game's box writes its rounds left, its multiplier as a bare whole number, 1 included, and its win.
TEST_F(JaguarNightRound, TheFreeGamesBoxWritesEveryMultiplierAsABareNumber) {
    Slot().AnimEnd = true;
    for (const int multiplier : {1, 2, 5}) {
        Slot().freeGamePanel->LocalUpdate({.bonusTime = true, .spins = 4, .mutiplier = multiplier, .bonusWin = 3});
        EXPECT_EQ(TextOf("FreeGameMultiplier"), std::to_string(multiplier));
        EXPECT_EQ(TextOf("FreeSpinsLeft"), "4");
        EXPECT_EQ(TextOf("FreeGameWin"), ScoreText(3));
    }
}

// A seat that comes with a free game whose rounds have all been played takes it up with the box and the wins the seat
// stored, and settles it at once: the free rounds' win, the starting round's and their sum.
TEST_F(JaguarNightRound, AFreeGameTakenUpWithNoRoundLeftSettlesTheStoredWins) {
    GameInfoGlobal& round = Round();
    round.FreeGameAction = true;
    round.FreeGameRoundTotal = round.FreeGameRound = 8;
    round.FeatureWin = 2;
    round.FreeGameTotalWin = 12;
    const Object listener;
    bool loaded = false;
    Scenes::Loaded().Subscribe(listener, [&](const std::string&) { loaded = true; });
    SoundPlays plays;
    Scenes::Load(GameScense(GameKind::JaguarNight));
    WaitUntil("the scene", [&] { return loaded; });
    WaitUntil("the settlement", [] { return Slot().banner->IsOpen(); });
    EXPECT_TRUE(Scenes::FindNode("FreeGameBox", true)->ActiveInHierarchy()) << "the box stays through the settlement";
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(12));
    std::vector<std::string> values;
    Node& card = *Scenes::FindNode("BannerCard");
    for (int index = 0; index < card.ChildCount(); ++index) {
        if (Node& child = card.Child(index); child.name == "BannerValue") {
            values.push_back(child.Get<Text>().GetText());
        }
    }
    EXPECT_THAT(values, testing::ElementsAre(ScoreText(10), ScoreText(2)));
    EXPECT_EQ(plays.Of(JaguarNight_Sound::JN_FreeGame_settlement), 1);
    WaitUntil("rest", [] { return Slot().IsAtRest(); });
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(JaguarNight_Song::JN_NormalGameBGM));
}

// Without the server the game plays in a room of its own, on the store's test board of wolves, which it pays itself,
// and without its songs and its reel and line sounds.
class JaguarNightOffline : public JaguarNightRound {
protected:
    void SetUp() override {
        UseAsset("settings.json", R"({"TsetStaticVar": true})");
        JaguarNightRound::SetUp();
        Sys().IsRealResult = false;
    }
};

TEST_F(JaguarNightOffline, ItPlaysInARoomOfItsOwnAndPaysTheTestBoardSilently) {
    EXPECT_EQ(Room().BetUnit.size(), 20U);
    EXPECT_EQ(Room().LineMaxLimit, 15);
    EXPECT_EQ(MainUser().CurCredit(), 20'000);
    const SoundPlays plays;
    const int dealt = RoundsDealt();
    Stake();
    PlayUntil("rest", [] { return Slot().IsAtRest(); });
    EXPECT_EQ(RoundsDealt(), dealt);
    // Every line holds five wolves: 750 line bets each.
    EXPECT_NEAR(Slot().LocalWin(), 750 * MainUser().TotalBet, 1e-6);
    for (const JaguarNight_Sound sound :
         {JaguarNight_Sound::JN_reelstart, JaguarNight_Sound::JN_reelstop, JaguarNight_Sound::JN_symbol_normal}) {
        EXPECT_EQ(plays.Of(sound), 0) << EnumName(sound);
    }
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(JaguarNight_Song::JN_NormalGameBGM));
}

}  // namespace
}  // namespace gh::jaguar_night

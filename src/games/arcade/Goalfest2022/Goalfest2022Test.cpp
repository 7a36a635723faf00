#include <array>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudio.h"
#include "core/audio/SysAudioHelper.h"
#include "core/notices/Marquees.h"
#include "core/text/LocalizationManager.h"
#include "devtools/drive/Hearing.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Text.h"
#include "games/arcade/Goalfest2022/ArtSource.h"
#include "games/arcade/Goalfest2022/History.h"
#include "games/arcade/Goalfest2022/Manager.h"
#include "games/arcade/Goalfest2022/MusicMessage.h"
#include "games/arcade/Goalfest2022/Sounds.h"
#include "games/arcade/Goalfest2022/States.h"
#include "games/arcade/lampring/LampRingTest.h"
#include "games/arcade/panel/BetBoard.h"
#include "net/protocol/GameData.h"
#include "rooms/ArcadeRoom.h"
#include "tests/support/SoundPlays.h"

namespace gh::goalfest2022 {
namespace {

using testing::ElementsAre;

class Goalfest2022Test : public LampRingTest<QvGM> {
protected:
    Goalfest2022Test() : LampRingTest("Goalfest2022") {}
};

TEST_F(Goalfest2022Test, TheKicksLightTheLampsTheServerDealt) {
    Sit();
    // An ordinary prize after the special ones runs to its own main lamp, not to one a special round left behind.
    const char* kScenarios[] = {
        "win", "shoot-light-top-4", "shoot-light-bottom-21", "all-prize-50", "all-prize-special", "tier-3", "win"};
    for (const char* scenario : kScenarios) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayTo<State_ScoardBoard>();
        // An ordinary prize's kick comes now, the others' before; a ball takes under three seconds.
        PlayFor(4);
        EXPECT_FALSE(game().mSoccerControl->IsShooting());
        const std::vector<int> won = game().result.WonLamps();
        LampBoard& ring = *game().mLampControl.board;
        for (const int lamp : won) EXPECT_TRUE(ring.IsUncovered(lamp)) << lamp;
        // The lamp an ordinary prize's ball reaches loses its cover.
        if (game().AwardKind == GameType::Normal) {
            for (const int lamp : won) EXPECT_FALSE(ring.IsCovered(lamp)) << lamp;
        }
        EXPECT_THAT(ring.WinLamps(), testing::UnorderedElementsAreArray(won));
        // A special lamp has its own effect; the others that of the prize.
        for (const int lamp : won) {
            const bool special = lamp == kUpperSpecialLamp || lamp == kLowerSpecialLamp;
            const char* effect = special                                    ? "Special"
                                 : game().AwardKind == GameType::ShootLight ? "ShootLight"
                                 : game().AwardKind == GameType::AllPrize   ? "AllPrizes"
                                                                            : "Normal";
            EXPECT_TRUE(ring.ShowsWinEffect(lamp, effect)) << lamp << " " << effect;
        }
        if (game().AwardKind == GameType::ShootLight) {
            EXPECT_EQ(won.size(), game().result.SubLightCount() + 1u);
            EXPECT_EQ(game().result.SpecialLamp(), std::string_view(scenario).find("top") != std::string_view::npos
                                                       ? kUpperSpecialLamp
                                                       : kLowerSpecialLamp);
        }

        PlayUntil("the transition", [this] { return game().mSceneTransitions->IsOpen(); });
        PlayOut();
        ExpectCreditSettled();
    }

    ExpectRecordsRead(std::ssize(kScenarios));
}

// The big-win and carousel strips make way for the show, come back with the result and stand over the transition; the
// system messages' strip keeps the game's place throughout.
TEST_F(Goalfest2022Test, TheSystemStripKeepsItsPlaceWhileTheOtherTwoMakeWay) {
    Sit();
    const Vec2 own = PlaceOf(SystemMarqueeManager::Instance());
    ASSERT_EQ(PlaceOf(MarqueeManager::Instance()), own);
    Deal("lose");
    Stake();
    PlayTo<State_OpenAward>();
    ExpectMarqueesAside({0, 220}, own, "the show");
    PlayTo<State_RelutCalculation>();
    ExpectMarqueesAside(own, own, "the result");
    PlayUntil("the transition", [this] { return game().mSceneTransitions->IsOpen(); });
    ExpectMarqueesAside({0, 360}, own, "the transition");
}

// The tips read Chinese under simplified Chinese alone, and English under every other language, traditional Chinese
// too.
TEST_F(Goalfest2022Test, TheTipsReadSimplifiedChineseOrEnglish) {
    Sit();
    struct Case {
        TargetLanguage language;
        std::array<const char*, 4> words;
    };
    constexpr std::array kTips{TipStatus::WaittingPlayer, TipStatus::SameStatus, TipStatus::OpenAward,
                               TipStatus::Result};
    const std::array<const char*, 4> english{"Waiting for other players", "Collecting all bets", "Drawing the result",
                                             "RESULT"};
    const Case kCases[] = {
        {TargetLanguage::Chinese_Simple, {"等待其他玩家", "同步押注中", "开奖中", "本局结算"}},
        {TargetLanguage::Chinese_Traditional, english},
        {TargetLanguage::Thailand, english},
        {TargetLanguage::English, english},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(ToInt(c.language));
        LocalizationManager::Get().SwitchLanguage(c.language);
        for (std::size_t tip = 0; tip < kTips.size(); ++tip) {
            game().Status->TipPlaneSet(kTips[tip]);
            const Node* words = Sight::Find("TipText");
            ASSERT_NE(words, nullptr) << tip;
            EXPECT_EQ(Sight::TextOf(*words), c.words[tip]) << tip;
        }
    }
    LocalizationManager::Get().SwitchLanguage(TargetLanguage::English);
}

// Bet time opens the player's own seat: each field shows the stake of the seat chosen, and under it the whole
// table's; another seat stays chosen once it is.
// A ball has arrived once it is within half a world unit of its lamp: one kicked to a lamp 400 design units off,
// covering a twentieth of the way left each frame, lands in its 46th frame of a sixtieth of a second, where half a
// design unit would take 131.
TEST_F(Goalfest2022Test, ABallLandsWithinHalfAWorldUnitOfItsLamp) {
    Sit();
    SoccerControl& balls = SoccerControl::AddTo(game().GetNode(), {{400, 0}}, 1);
    std::optional<double> landed;
    const double kicked = Time::Now();
    balls.arrived = [&](const std::vector<int>& lamps) {
        EXPECT_THAT(lamps, ElementsAre(0));
        landed = Time::Now() - kicked;
    };
    balls.ShootSoccer({0});
    PlayUntil("the ball lands", [&] { return landed.has_value(); });
    EXPECT_NEAR(*landed, 46 / 60.0, 0.01);
}

TEST_F(Goalfest2022Test, TheSeatPanelShowsTheChosenSeatOverTheWholeTable) {
    Sit();
    PlayTo<State_BetTime>();
    PlayerInfoController& seats = *game().mPlayerInfo;
    EXPECT_EQ(seats.PointIndex(), MainUser().SeatID);
    Stake();
    PlayFor(0.2f);
    BetBoard& board = *game().mBetPlaneController->board;
    const auto shown = [&](int field, const char* line) { return board.Cell(field).Child(line).Get<Text>().GetText(); };
    const BetForm& own = MainUser().EastwardTrek_BetForm;
    const int staked =
        static_cast<int>(std::ranges::find_if(own, [](const auto& entry) { return entry.second > 0; })->first);
    const BetForm& table = Players().NeighborBetInfo.at(0).EastwardTrek_BetForm;
    EXPECT_EQ(shown(staked, "Stake"), StakeText(own.at(staked)));
    EXPECT_EQ(shown(staked, "SeatStake"), StakeText(table.at(staked)));

    int other = 0;
    PlayUntil("a neighbour's stake", [&] {
        for (int seat = 1; seat <= kTableSeats && other == 0; ++seat) {
            const auto& record = Players().NeighborBetInfo.at(seat);
            const bool stakes =
                std::ranges::any_of(record.EastwardTrek_BetForm, [](const auto& e) { return e.second > 0; });
            if (seat != MainUser().SeatID && record.mSeatStatus == SeatStatus::Seat && stakes) other = seat;
        }
        return other != 0;
    });
    seats.OpenPlayerInfo(other);
    PlayFor(0.2f);
    EXPECT_EQ(seats.PointIndex(), other);
    const BetForm& theirs = Players().NeighborBetInfo.at(other).EastwardTrek_BetForm;
    for (int field = 1; field <= kResultKeys; ++field) {
        EXPECT_EQ(shown(field, "Stake"), StakeText(theirs.at(field))) << field;
        EXPECT_EQ(shown(field, "SeatStake"), StakeText(table.at(field))) << field;
    }
    PlayOut();
    ExpectCreditSettled();
}

// From a stake of 10,000 on, the whole table's stake under a field stands aside and smaller, and back below it.
TEST_F(Goalfest2022Test, LargeTableStakesStandAsideAndSmaller) {
    Sit();
    PlayTo<State_BetTime>();
    BetBoard& board = *game().mBetPlaneController->board;
    const auto line = [&](int field) -> Node& { return board.Cell(field).Child("SeatStake"); };
    const Vec3 at = line(1).position;
    board.SetSeatForm({{1, 9999}, {2, 10000}});
    EXPECT_EQ(line(1).position, at);
    EXPECT_EQ(line(1).scale.x, 1);
    EXPECT_EQ(line(2).position, at + Vec3(7.5f, 0, 0));
    EXPECT_EQ(line(2).scale, Vec3(0.8f, 0.8f, 0.8f));
    board.SetSeatForm({{2, 50}});
    EXPECT_EQ(line(2).position, at);
    EXPECT_EQ(line(2).scale.x, 1);
}

// A developer's room of its own: units of 0.1 to 10, credit at a display rate of 100, and odds of its own.
TEST_F(Goalfest2022Test, TheTestModeSeedsARoomOfItsOwn) {
    UseAsset("settings.json", R"({"TsetStaticVar": true})");
    Sit();
    EXPECT_EQ(UserInterfaceInfo().Rate, 100);
    EXPECT_EQ(Room().ConversionRaito, 100);
    EXPECT_THAT(Room().BetUnit, ElementsAre(0.1, 0.5, 1, 5, 10));
    EXPECT_EQ(Game().ShownCredit(), 20000);
    EXPECT_EQ(Room().MagnificationForm.size(), 12u);
    EXPECT_EQ(MainUser().SeatID, 5);
}

TEST_F(Goalfest2022Test, TheJackpotsAreWorthTheShareTheBetWins) {
    ExpectJackpotsWorthTheShareTheBetWins();
}

TEST_F(Goalfest2022Test, ASeatShowsWhetherItIsTakenAndItsNumber) {
    ExpectSeatsShowOnlyWhetherTaken();
}

TEST_F(Goalfest2022Test, TheBetPanelWritesBareOdds) {
    ExpectBareBettingOdds();
}

TEST_F(Goalfest2022Test, ADevelopersKeyHFillsTheStripAtAnyMomentOfTheRound) {
    ExpectKeyHFillsTheStripAtAnyMoment<State_OpenAward>();
}

TEST_F(Goalfest2022Test, AChipsValueIsNarrowedByItsLength) {
    ExpectChipValuesNarrowed(0.8f);
}

// Every reset covers every lamp, under the white veil. An ordinary prize's stop blinks its lamp's cover, on and off
// four times in 1.6 s, and leaves it off; the other lamps stay covered until the next reset covers it again.
TEST_F(Goalfest2022Test, AStopBlinksItsLampsCoverAndLeavesItOff) {
    Sit();
    Deal("win");
    Stake();
    PlayTo<State_OpenAward>();
    LampBoard& board = *game().mLampControl.board;
    const Node& firstLamp = board.GetNode().Child("Lamp0");
    EXPECT_EQ(firstLamp.Child("Cover").SiblingIndex(), firstLamp.Child("Veil").SiblingIndex() - 1) << "under the veil";
    EXPECT_EQ(firstLamp.Child("Cover").color, Gray(1, 140 / 255.f));
    ExpectTheStopBlinksItsCover(
        board,
        [&] {
            const auto& runs = board.run->mLampManager.GetLamps();
            return runs.empty() ? -1 : runs.front()->EndLamp();
        },
        2);
}

TEST_F(Goalfest2022Test, AllPrizesMarkTheRingFromTheLampAfterTheSpecialOne) {
    Sit();
    Deal("all-prize-40");
    Stake();
    PlayTo<State_OASub>();
    const int special = game().result.SpecialLamp();
    PlayFor(2.5f + 0.3f);
    EXPECT_FALSE(game().mLampControl.board->IsUncovered(special)) << "the special lamp is covered for the marks";
    EXPECT_TRUE(game().mLampControl.board->IsCovered(special)) << "the special lamp is covered for the marks";
    PlayFor(5.2f);
    EXPECT_EQ(game().AwardKind, GameType::AllPrize);
    PlayTo<State_ScoardBoard>();
    // The board stays for 4 + 13 seconds, and the result follows 2 seconds later.
    PlayFor(18.5f);
    EXPECT_TRUE(game()._s.Is<State_ScoardBoard>());
    PlayFor(1);
    EXPECT_FALSE(game()._s.Is<State_ScoardBoard>());
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(Goalfest2022Test, AFastTablePlaysTheShowAndSettlesTheWinAtOnce) {
    Sit();
    Deal("fast");
    Stake();
    PlayUntil("betting to end", [&] { return !game()._s.Is<State_BetTime>(); });
    EXPECT_FALSE(game()._s.Is<State_RelutCalculation>());
    PlayOut();
    ExpectCreditSettled();
}

// Each fault reaches the show in the state-3 store; the round still ends and pays what the server paid.
// An ordinary prize's main lamp stands in the middle; the shoot light's board stands on its left, and it moves to the
// right; all prizes' board stands on the left alone. The main lamp's board takes its colour, and its odds stand as a
// bare number.
TEST_F(Goalfest2022Test, TheScoreBoardsStandByThePrize) {
    Sit();
    const struct {
        const char* scenario;
        bool main, award;
        float mainX;
    } kRounds[] = {{"lose", true, false, 0}, {"shoot-light-top-8", true, true, 325}, {"all-prize-50", false, true, 0}};
    for (const auto& [scenario, main, award, mainX] : kRounds) {
        Deal(scenario);
        Stake();
        PlayUntil("the score board", [this] { return game().mScoreBoardController->GetNode().ActiveSelf(); });
        PlayFor(0.5f);  // as the boards come in
        const Node& board = game().mScoreBoardController->GetNode();
        EXPECT_EQ(board.Child("MainLight").ActiveSelf(), main) << scenario;
        if (main) EXPECT_EQ(board.Child("MainLight").position, Vec3(mainX, 0, 0)) << scenario;
        if (main) {
            const auto odds = Room().MagnificationForm.find(FieldOf(game().result.MainLight()) - 1);
            ASSERT_NE(odds, Room().MagnificationForm.end()) << scenario;
            EXPECT_EQ(board.Child("MainLight").Child("MainOdds").Get<Text>().GetText(), std::to_string(odds->second))
                << "a bare number";
            const char* const kColours[] = {"BoardRed", "BoardGreen", "BoardYellow"};
            EXPECT_EQ(board.Child("MainLight").Get<Image>().sprite,
                      FindSprite(kColours[ColourOf(game().result.MainLight())]))
                << "the main lamp's colour";
        }
        EXPECT_EQ(board.Child("AwardBoard").ActiveSelf(), award) << scenario;
        if (award) EXPECT_EQ(board.Child("AwardBoard").position, Vec3(-325, 0, 0)) << scenario;
        // The prize's word picture and its figure, with no emblem beside them.
        if (award) EXPECT_FALSE(board.Child("AwardBoard").Child("Emblem").ActiveSelf()) << scenario;
        PlayOut();
    }
}

// The closing pose of a special prize is struck between its boards, and the figure is back at its place for the next
// show.
TEST_F(Goalfest2022Test, TheClosingPoseStandsClearOfTheBoards) {
    Sit();
    const Node& player = game().mSoccerPlayerController->GetNode();
    const Vec3 home = player.position;
    for (const char* scenario : {"all-prize-40", "shoot-light-top-8"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the show", [this] { return game().AwardObject->ActiveSelf(); });
        PlayFor(0.1f);
        EXPECT_EQ(player.position, home) << "the figure is back at its place for the next show";
        PlayUntil("the score board", [this] { return game().mScoreBoardController->GetNode().ActiveSelf(); });
        PlayFor(1);
        const Rect figure = player.Child("Figure").WorldRect();
        const Node& board = game().mScoreBoardController->GetNode();
        for (const char* side : {"AwardBoard", "MainLight", "LotteryBoard"}) {
            if (!board.Child(side).ActiveSelf()) continue;
            const Rect drawn = board.Child(side).WorldRect();
            EXPECT_TRUE(figure.max.x <= drawn.min.x || figure.min.x >= drawn.max.x) << side;
        }
        PlayOut();
    }
}

TEST_F(Goalfest2022Test, ARoundSettlesWhateverIsWrongWithItsResult) {
    Sit();
    const std::function<void()> kFaults[] = {
        [] { ServerLamps::Get().main.clear(); },
        [] { Round().Prize = 9; },
        [] { ServerLamps::Get().main = {{kSpecial, 0}}; },
        [] { ServerLamps::Get().sub[31] = 0; },
        [] { Room().MagnificationForm.clear(); },
        [] { Round().LeftRollActor = 0, Round().RightRollActor = 9; },
        [] { Round().FreeType = 12; },
    };
    ExpectEachFaultSettles("shoot-light-top-8", kFaults);
}

// An ordinary round and a shoot light on the special result play their show: the score board has the special lamp
// with the odds that the table keeps after the twelve fields', past 99 as they come, and no lamp past the ring is
// lit.
TEST_F(Goalfest2022Test, AnOrdinaryRoundOrAShootLightOnTheSpecialResultShowsItsOdds) {
    Sit();
    for (const auto& [scenario, kind] :
         {std::pair("win", GameType::Normal), {"shoot-light-top-4", GameType::ShootLight}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the result", [] { return Room().state == GameStateCode::SetGameInfo; });
        ServerLamps::Get().main = {{kSpecial, 0}};
        Room().MagnificationForm[kResultKeys] = 133;
        PlayTo<State_ScoardBoard>();
        EXPECT_EQ(game().AwardKind, kind);
        EXPECT_EQ(game().result.MainLight(), kSpecial);
        const Node& main = game().mScoreBoardController->GetNode().Child("MainLight");
        EXPECT_TRUE(main.ActiveSelf());
        EXPECT_EQ(main.Child("MainOdds").Get<Text>().GetText(), "133");
        EXPECT_EQ(main.Child("MainLamp").Get<Image>().sprite, FindSprite("LampSpecialUp"));
        for (const int lamp : game().mLampControl.board->WinLamps()) EXPECT_LT(lamp, ring26::kLamps);
        PlayOut();
        ExpectCreditSettled();
    }
}

TEST(Goalfest2022Win, TiersBeginAtFiveTwentyFiftyAndAHundredTimesTheStake) {
    const std::pair<double, int> kWins[] = {{4.99, -1}, {5, 0}, {19.99, 0}, {20, 1}, {50, 2}, {99.99, 2}, {100, 3}};
    for (const auto& [win, tier] : kWins) EXPECT_EQ(TierOf(win, 1).tier, tier) << win;
    EXPECT_EQ(TierOf(100, 1).seconds, 12);
    EXPECT_EQ(TierOf(5, 1).seconds, 5);
    EXPECT_EQ(TierOf(30, 0).tier, -1);
}

TEST(Goalfest2022Record, FoldsTheLowerLampsAndPaysEveryFieldForAllPrizes) {
    const HistoryRound shots = ReadRecord({.totalBet = 12,
                                           .totalWin = 160,
                                           .result = "2;17;5,13;",
                                           .bet = "2,0,0,0,10,0,0,0,0,0,0,0",
                                           .odds = "40,20,11,7,8,12,7,4,25,13,8,4"});
    const HistoryStep& step = shots.steps.at(0);
    EXPECT_THAT(step.lines.at(4).badges, ElementsAre("StarMain", "StarSide"));
    EXPECT_EQ(step.lines.at(4).win, 160);
    EXPECT_EQ(step.lines.at(0).win, 80);

    const HistoryRound all = ReadRecord({.totalBet = 12,
                                         .totalWin = 36,
                                         .result = "3;25;;3",
                                         .bet = "2,0,0,0,10,0,0,0,0,0,0,0",
                                         .odds = "40,20,11,7,8,12,7,4,25,13,8,4"});
    for (const HistoryLine& line : all.steps.at(0).lines) {
        EXPECT_EQ(line.odds, "3");
        EXPECT_TRUE(line.lit);
    }
    EXPECT_EQ(all.steps.at(0).lines.at(4).win, 30);

    // Under all prizes a further lamp still pays its field again at the multiplier and lights its star; only the main
    // lamp's line has the main star. The lines carry no words, only their stars.
    const HistoryRound sides = ReadRecord({.totalBet = 12,
                                           .totalWin = 66,
                                           .result = "3;5;5,17,6;3",
                                           .bet = "2,0,0,0,10,0,0,0,0,0,0,0",
                                           .odds = "40,20,11,7,8,12,7,4,25,13,8,4"});
    const std::vector<HistoryLine>& lines = sides.steps.at(0).lines;
    EXPECT_THAT(lines.at(4).badges, ElementsAre("StarMain", "StarSide", "StarSide"));
    EXPECT_EQ(lines.at(4).win, 3 * 10 * 3);
    EXPECT_THAT(lines.at(5).badges, ElementsAre("StarSide"));
    EXPECT_EQ(lines.at(5).win, 0);
    EXPECT_TRUE(lines.at(0).badges.empty());
    EXPECT_EQ(lines.at(0).win, 3 * 2);
    for (const HistoryLine& line : lines) EXPECT_TRUE(line.label.IsEmpty());
}

// A line's stars stand in one column: the main lamp's and at most two further ones, or two further ones alone; every
// hit pays all the same.
TEST(Goalfest2022Record, TheStarsStandInOneColumnThreeAtMost) {
    const HistoryRound round = ReadRecord({.totalBet = 20,
                                           .totalWin = 640,
                                           .result = "2;5;5,17,5,17,6,18,6;",
                                           .bet = "0,0,0,0,10,10,0,0,0,0,0,0",
                                           .odds = "40,20,11,7,8,12,7,4,25,13,8,4"});
    const HistoryLine& main = round.steps.at(0).lines.at(4);
    EXPECT_THAT(main.badges, ElementsAre("StarMain", "StarSide", "StarSide"));
    EXPECT_TRUE(main.badgesStacked);
    EXPECT_EQ(main.win, 5 * 8 * 10);
    const HistoryLine& further = round.steps.at(0).lines.at(5);
    EXPECT_THAT(further.badges, ElementsAre("StarSide", "StarSide"));
    EXPECT_TRUE(further.badgesStacked);
    EXPECT_EQ(further.win, 3 * 12 * 10);
}

// A record shows one picture: the shoot light's, all prizes' or an ordinary prize's main lamp; a kind of no other
// shows none.
TEST_F(Goalfest2022Test, ARecordShowsOnePicture) {
    Sit();
    const struct {
        const char* result;
        std::string picture;
    } kRecords[] = {{"2;17;5,13;", ArtSource::Prize(GameType::ShootLight)},
                    {"3;25;;3", ArtSource::Prize(GameType::AllPrize)},
                    {"1;14;;", ArtSource::Lamp(14)},
                    {"4;14;;", ""},
                    {"0;14;;", ""}};
    for (const auto& [result, picture] : kRecords) {
        const HistoryRound round =
            ReadRecord({.result = result, .bet = "0,0,0,0,0,0,0,0,0,0,0,0", .odds = "40,20,11,7,8,12,7,4,25,13,8,4"});
        Node& area = AddNode(game().GetNode(), "Area", {}, {300, 100});
        round.steps.at(0).picture(area);
        ASSERT_EQ(area.ChildCount(), picture.empty() ? 0 : 1) << result;
        if (!picture.empty()) EXPECT_EQ(area.Children().front()->name, picture) << result;
        area.Destroy();
    }
}

TEST_F(Goalfest2022Test, OpeningTheTableStopsTheHallsSongAlone) {
    ExpectHallSoundPlaysOnAsTheTableOpens();
}

TEST_F(Goalfest2022Test, TheWaitForTheNextBetTimeAlwaysWaitsForTheOtherPlayers) {
    ExpectResetTips(TipStatus::WaittingPlayer, TipStatus::WaittingPlayer);
}

// Once betting has closed the tip says the bets are being gathered, and then that the result is being drawn.
TEST_F(Goalfest2022Test, OnceBettingHasClosedTheTipsFollowTheBetsAndTheResult) {
    ExpectClosedBetsTips(TipStatus::SameStatus, TipStatus::OpenAward);
}

TEST_F(Goalfest2022Test, TheStakedFieldsLightAsTheBetsAreAllIn) {
    ExpectStakedFieldsLightAsTheBetsAreAllIn<State_OpenAward>();
}

TEST_F(Goalfest2022Test, ACancelSendsTheEmptyFormFromTheSeatsRecordAndThenFromTheForm) {
    ExpectCancelSendsTheEmptyForm(2);
}

TEST_F(Goalfest2022Test, AutoRepeatsLastRoundOnlyWhileTheCreditCoversItBeforeTheLimit) {
    ExpectAutoRepeatsOnlyWhatTheCreditCoversUncut();
}

TEST_F(Goalfest2022Test, RepeatIsEnabledForLastRoundsStakesBeyondTheCredit) {
    ExpectRepeatBeyondTheCredit(true);
}

// The run's tick starts again only once it has ended: a light that stops while it still sounds adds none.
TEST_F(Goalfest2022Test, TheRunsTickNeverStartsOverItself) {
    Sit();
    constexpr std::string_view kTick = "Goalfest2022_LightRun_Main";
    for (const char* scenario : {"win", "shoot-light-top-4", "all-prize-50"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayTo<State_OpenAward>();
        // A tick that outlasts the whole run.
        GameAudio().PlaySound_Loop(kTick);
        Object listener;
        int ticks = 0;
        SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) { ticks += info.clip.name == kTick; });
        PlayTo<State_ScoardBoard>();
        EXPECT_EQ(ticks, 0);
        GameAudio().StopSound(kTick);
        PlayOut();
    }
}

TEST_F(Goalfest2022Test, TheCuesPickTheirClips) {
    Sit();
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string heard;
    };
    const Case kCases[] = {
        {"six seconds left", [] { MusicMessage::BetTime(6); }, "Goalfest2022_BetOut5"},
        {"five seconds left", [] { MusicMessage::BetTime(5); }, "Goalfest2022_BetIn5"},
        {"an ordinary award lights", [] { MusicMessage::LightUp_Award(GameType::Normal); }, ""},
        {"the shoot light lights", [] { MusicMessage::LightUp_Award(GameType::ShootLight); },
         "Goalfest2022_LightUp_ShootLight"},
        {"green Brazil below", [] { MusicMessage::MainLightVocal(14); }, "Goalfest2022_Vocal_GreenBrazil"},
        {"yellow UK", [] { MusicMessage::MainLightVocal(12); }, "Goalfest2022_Vocal_YellowUK"},
        {"red Argentina below", [] { MusicMessage::MainLightVocal(19); }, "Goalfest2022_Vocal_RedArgentina"},
        {"the special result", [] { MusicMessage::MainLightVocal(kSpecial); }, ""},
        {"all prizes on the board", [] { MusicMessage::ScoreBoardSound(GameType::AllPrize); },
         "Goalfest2022_ScoreBoard_Special"},
        {"a cheer for the shoot light", [] { MusicMessage::Cheer(GameType::ShootLight); },
         "Goalfest2022_Vocal_Cheer_Normal"},
    };
    Hearing hearing;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        GameAudio().Player().AllStop();
        hearing.Report();
        c.call();
        const std::string report = hearing.Report();
        EXPECT_EQ(report.substr(0, report.find('\n')), c.heard.empty() ? "sounds:" : "sounds: " + c.heard);
    }

    // No song for level 0; a special song already playing is not started again.
    GameAudio().Player().AllStop();
    MusicMessage::SpecialAwardWinBGM(0);
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying("Goalfest2022_SpecialAwardTimeBGM_Min"));
    Object listener;
    int started = 0;
    SysAudio::onPlay.Subscribe(
        listener, [&](const AudioInfo& info) { started += info.clip.name == "Goalfest2022_SpecialAwardTimeBGM_Max"; });
    MusicMessage::SpecialAwardWinBGM(3);
    PlayFor(0.5f);
    MusicMessage::SpecialAwardWinBGM(3);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying("Goalfest2022_SpecialAwardTimeBGM_Max"));
    EXPECT_EQ(started, 1);
}

// The deck opens on the room's second unit and has the double button. After the fifth unit comes the eraser: with it a
// field kicks and is taken back, with or without a stake, and the form is sent, but nothing sounds.
TEST_F(Goalfest2022Test, TheSixthChipIsAnEraserThatTakesAFieldBackSilently) {
    Sit();
    PlayTo<State_BetTime>();
    EXPECT_EQ(MainUser().BetUnitIndex, 1);
    EXPECT_GT(WaitFor("Eraser").position.x, WaitFor("Chip4").position.x);
    Tap("Bet1");
    Tap("Bet2");
    const double second = MainUser().EastwardTrek_BetForm.at(2);
    Tap("DoubleButton");
    EXPECT_DOUBLE_EQ(MainUser().EastwardTrek_BetForm.at(2), 2 * second);

    Tap("Eraser");
    const auto sent = [this] {
        Wait(0.1);
        return std::ranges::count_if(
            Server().Requests(OperationCode::RoomActorActionUpdate),
            [](const GameData& request) { return request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo; });
    };
    const auto before = sent();
    SoundPlays plays;
    Tap("Bet1");
    Tap("Bet3");
    EXPECT_EQ(MainUser().EastwardTrek_BetForm.at(1), 0);
    EXPECT_DOUBLE_EQ(MainUser().EastwardTrek_BetForm.at(2), 2 * second);
    EXPECT_TRUE(game().mBetPlaneController->board->Cell(3).Get<Animator>().IsIn("ButtonKick"));
    EXPECT_EQ(sent(), before + 2);
    EXPECT_EQ(plays.Of(Goalfest2022_Sound::Goalfest2022_Bet), 0);

    Tap("Chip0");
    Tap("Bet1");
    EXPECT_GT(MainUser().EastwardTrek_BetForm.at(1), 0) << "a unit bets again";
    EXPECT_EQ(plays.Of(Goalfest2022_Sound::Goalfest2022_Bet), 1);
    PlayOut();
    ExpectCreditSettled();
}

// All prizes write their multiplier in every field of the result plane, an ordinary prize the table's odds; a
// celebrated win's tier stands in place of the result's title, and its count sounds until the round has ended.
TEST_F(Goalfest2022Test, TheResultPlaneWritesTheRoundsOddsUnderTheTierOrTheTitle) {
    Sit();
    const struct {
        const char* scenario;
        bool celebrated;
    } kRounds[] = {{"all-prize-50", true}, {"lose", false}};
    for (const auto& [scenario, celebrated] : kRounds) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayTo<State_RelutCalculation>();
        PlayFor(0.1f);
        const Node& board = game().ResultPlane->GetNode().Child("ResultBoard");
        const bool allPrizes = game().AwardKind == GameType::AllPrize;
        for (int field = 1; field <= kResultKeys; ++field) {
            const int odds = allPrizes ? game().result.AllPrizesOdds() : Room().MagnificationForm.at(field - 1);
            EXPECT_EQ(board.Child(fmt::format("Result{}", field)).Child("Odds").Get<Text>().GetText(),
                      std::to_string(odds))
                << field;
        }
        EXPECT_EQ(game().YouWinBoard->ActiveSelf(), celebrated);
        EXPECT_EQ(game().Status->Shown(), celebrated ? std::nullopt : std::optional(TipStatus::Result));
        EXPECT_EQ(HallAudio().IsSoundPlaying(Sound::MoneySound), celebrated);
        PlayFor(9);  // the count is over, and the game end still to come
        EXPECT_EQ(HallAudio().IsSoundPlaying(Sound::MoneySound), celebrated);
        // The transition covers the table only; the win board above it stays until the reset.
        PlayUntil("the transition", [this] { return game().mSceneTransitions->IsOpen(); });
        EXPECT_EQ(game().YouWinBoard->ActiveSelf(), celebrated);
        PlayTo<State_ArtReset>();
        EXPECT_FALSE(game().YouWinBoard->ActiveSelf());
        EXPECT_FALSE(HallAudio().IsSoundPlaying(Sound::MoneySound));
        PlayOut();
        ExpectCreditSettled();
    }
}

// The win is rated by the round's own win: five times the bet is celebrated, but not once a jackpot or a sub-game
// bonus brings it there.
TEST_F(Goalfest2022Test, TheWinIsRatedWithoutItsJackpotAndSubGameBonus) {
    Sit();
    const struct {
        double win, jackpot, bonus;
        bool celebrated;
    } kWins[] = {{50, 0, 0, true}, {60, 15, 0, false}, {60, 0, 15, false}, {49.9, 0, 0, false}};
    MainUser().TotalBet = 10;
    for (const auto& [win, jackpot, bonus, celebrated] : kWins) {
        MainUser().SetWinCredit(win);
        MainUser().JPWinCredit = jackpot;
        Round().SubGameBonus = bonus;
        EXPECT_EQ(game().ResultTip(), celebrated ? std::nullopt : std::optional(TipStatus::Result))
            << win << " " << jackpot << " " << bonus;
    }
    Round().SubGameBonus = 0;
}

// Twelve rounds fill the strip's twelve cells, shoot lights with their lamps' count as well; a prize's picture is
// 138 at 0.8 where a main lamp's is 60 at 1.5, and the newest round has no frame of its own.
TEST_F(Goalfest2022Test, TheStripShowsTwelveRoundsOfAnyKind) {
    Sit();
    std::vector<HistoryInfo> rounds(12);
    for (std::size_t index = 0; index < rounds.size(); ++index) {
        rounds[index].PrizType = ToInt(index % 2 == 0 ? GameType::ShootLight : GameType::Normal);
        rounds[index].MainLamp = {2};
        rounds[index].BankPlayer = 4;
    }
    game().ShowHistory(rounds);
    EXPECT_EQ(TextOf("Past10/Figure"), "4");
    WaitFor("Past11");
    PlayFor(0.1f);  // the strip that was drawn before is gone
    const Node* prize = Sight::Find("Past0/Picture");
    const Node* lamp = Sight::Find("Past1/Picture");
    ASSERT_TRUE(prize && lamp);
    EXPECT_FLOAT_EQ(prize->size.x / lamp->size.x, 138 * 0.8f / (60 * 1.5f));
    EXPECT_EQ(Sight::Find("Newest"), nullptr);
}

// A round of a kind outside the table takes a prize's cell, at a prize's size, without a figure: not a main lamp with
// its odds.
TEST_F(Goalfest2022Test, ARoundOfAnUnknownKindTakesABarePrizeCell) {
    Sit();
    std::vector<HistoryInfo> rounds(2);
    for (HistoryInfo& round : rounds) {
        round.MainLamp = {2};
        round.JP1 = 46;
    }
    rounds[0].PrizType = ToInt(GameType::None);
    rounds[1].PrizType = ToInt(GameType::Normal);
    game().ShowHistory(rounds);
    WaitFor("Past1");
    PlayFor(0.1f);
    EXPECT_EQ(TextOf("Past1/Figure"), "46");
    EXPECT_EQ(Sight::Find("Past0/Figure"), nullptr);
    const Node& strip = *game().mHistoryManager->GetNode().FindChild("Slots");
    const Node& bare = strip.Child("Past0").Child("Picture");
    const Node& lamp = strip.Child("Past1").Child("Picture");
    EXPECT_FLOAT_EQ(bare.size.x / lamp.size.x, 138 * 0.8f / (60 * 1.5f));
}

// While bets are taken a bet or a tool brings the player's own seat back and the tools sound, a double beyond the
// credit too; outside the bet time the tools are silent.
TEST_F(Goalfest2022Test, ABetOrAToolBringsTheOwnSeatBackAndToolsAreSilentOutsideTheBetTime) {
    Server().account().balance = 3.5;
    Sit();
    PlayTo<State_BetTime>();
    const int own = MainUser().SeatID;
    Tap("Chip2");
    for (const char* press : {"Bet1", "Bet2", "DoubleButton"}) {
        Tap("SeatPage0");
        ASSERT_EQ(game().mPlayerInfo->PointIndex(), 0);
        Tap(press);
        EXPECT_EQ(game().mPlayerInfo->PointIndex(), own) << press;
    }
    SoundPlays plays;
    Tap("DoubleButton");
    EXPECT_EQ(MainUser().TotalBet, 2) << "four is beyond the credit";
    EXPECT_EQ(plays.Of(Goalfest2022_Sound::Goalfest2022_BetFunction), 1);

    PlayUntil("the bets to close", [this] { return !game().mBetPlaneController->IsBet; });
    for (const char* tool : {"DoubleButton", "CancelButton"}) {
        Tap(tool);
        EXPECT_EQ(plays.Of(Goalfest2022_Sound::Goalfest2022_BetFunction), 1) << tool;
    }
    PlayOut();
    ExpectCreditSettled();
}

// In the bet time a tool with nothing to do still brings the own seat back and sounds, and changes nothing.
TEST_F(Goalfest2022Test, AToolWithNothingToDoBringsTheOwnSeatBackAndSounds) {
    Sit();
    PlayTo<State_BetTime>();
    ASSERT_EQ(MainUser().CalTotalBeforeBet(), 0);
    const int own = MainUser().SeatID;
    SoundPlays plays;
    for (const char* tool : {"AutoButton", "CancelButton", "RepeatButton", "DoubleButton"}) {
        Tap("SeatPage0");
        ASSERT_EQ(game().mPlayerInfo->PointIndex(), 0);
        plays.Clear();
        Tap(tool);
        EXPECT_EQ(game().mPlayerInfo->PointIndex(), own) << tool;
        EXPECT_EQ(plays.Of(Goalfest2022_Sound::Goalfest2022_BetFunction), 1) << tool;
    }
    EXPECT_EQ(MainUser().TotalBet, 0);
    EXPECT_FALSE(UserInterfaceInfo().Auto);
    PlayOut();
    ExpectCreditSettled();
}

// A double needs a credit of twice the stakes before the room's limit cuts them: stakes of 60 and 40 under a limit of
// 80 stay as they are with a credit of 199, and go to the limit with 200.
TEST_F(Goalfest2022Test, TheDoubleNeedsTwiceTheStakesUncut) {
    Server().account().balance = 199;
    Sit();
    PlayTo<State_BetTime>();
    Room().MinRateLimit = 0;
    Room().MaxRateLimit = 80;
    for (int chip = 0; chip < 5 && Room().GetBetUnitValue() != 10; ++chip) Tap(fmt::format("Chip{}", chip));
    for (const auto [field, taps] : {std::pair{"Bet1", 6}, {"Bet2", 4}}) {
        for (int tap = 0; tap < taps; ++tap) Tap(field);
    }
    ASSERT_EQ(MainUser().TotalBet, 100);
    const BetForm& form = MainUser().EastwardTrek_BetForm;
    for (const auto [credit, doubled] : {std::pair{199., 60.}, {200., 80.}}) {
        MainUser().SetCurCredit(credit);
        Tap("DoubleButton");
        EXPECT_DOUBLE_EQ(form.at(1), doubled) << credit;
    }
    EXPECT_DOUBLE_EQ(form.at(2), 80);
}

// A field hit without a stake is uncovered, without a frame.
TEST_F(Goalfest2022Test, AFieldHitWithoutAStakeIsUncoveredUnframed) {
    const ResultCell cells[] = {{3, false, true}, {7, false, false}, {5, true, false}};
    ExpectResultCellsWithOneStake(cells);
}

// With the setting IsRealResult off the rounds play the scene's scripted results in turn, from the first.
TEST_F(Goalfest2022Test, TheScriptedRoundsPlayInTurnFromTheFirst) {
    UseAsset("settings.json", R"({"IsRealResult": false})");
    Sit();
    std::vector<int> mainLamps;
    for (int round = 0; round < 2; ++round) {
        PlayTo<State_OpenAwardOf<QvGM>>();
        mainLamps.push_back(game().result.mainResult.begin()->first);
        PlayTo<State_BetTime>();
    }
    EXPECT_THAT(mainLamps, ElementsAre(5, 1));
    EXPECT_EQ(game().mResultEditor->GameListIndex, 2) << "the reset before the third round has moved on to its entry";
}

// A test round of all prizes, as a server's, shows and pays the value of its main lamp, whatever multiplier its row
// names besides; the row is read afresh at every round. At odds of 60 the special result starts from lamp 4.
TEST_F(Goalfest2022Test, ATestRoundOfAllPrizesPaysTheValueOfItsMainLamp) {
    UseAsset("settings.json", R"({"IsRealResult": false})");
    Sit();
    auto& editor = dynamic_cast<RowEditorOf<LampEditor>&>(*game().mResultEditor);
    editor.EditorList = {{.gameType = GameType::AllPrize, .mainKey = kSpecial, .mainValue = 60, .allPrizesOdds = 50}};
    PlayTo<State_OpenAwardOf<QvGM>>();
    EXPECT_EQ(game().result.AllPrizesOdds(), 60);
    EXPECT_THAT(game().PlaneOdds(), testing::Each(testing::Pair(testing::_, 60)));
    EXPECT_THAT(game().result.WonLamps(), ElementsAre(kUpperSpecialLamp));
}

// The seat page on view is clear and every other one is dimmed to half.
TEST_F(Goalfest2022Test, TheSeatsNotOnViewAreDimmedToHalf) {
    Sit();
    PlayTo<State_BetTime>();
    PlayFor(0.1);
    const int shown = MainUser().SeatID;
    for (int page = 0; page <= kTableSeats; ++page) {
        const Node& dimmer = WaitFor(fmt::format("SeatPage{}", page)).Child("Dimmer");
        EXPECT_FLOAT_EQ(dimmer.color.a * dimmer.alpha, page == shown ? 0 : 0.5f) << page;
    }
}

}  // namespace
}  // namespace gh::goalfest2022

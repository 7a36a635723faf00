#include <array>
#include <climits>
#include <iterator>
#include <sstream>

#include "core/Stores.h"
#include "core/audio/HallSounds.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/LocalizationManager.h"
#include "devtools/drive/Hearing.h"
#include "devtools/drive/Sight.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "games/arcade/Rapidora/ArtSource.h"
#include "games/arcade/Rapidora/History.h"
#include "games/arcade/Rapidora/HistoryStrip.h"
#include "games/arcade/Rapidora/Manager.h"
#include "games/arcade/Rapidora/MusicMessage.h"
#include "games/arcade/Rapidora/States.h"
#include "games/arcade/TableGameTest.h"
#include "rooms/ArcadeRoom.h"
#include "slot/celebration/Slot_ArtWinController.h"
#include "tests/support/ExpectedErrors.h"

namespace gh::rapidora {
namespace {

using testing::ElementsAre;

class RapidoraTest : public TableGameTest<QvGM> {
protected:
    RapidoraTest() : TableGameTest("Rapidora") {}
};

// Every prize kind ends on the score board with its lamps lit and the spin-award board on its prize, and pays what
// the server paid; the records of them all read back.
// The pools as they stand, at the share that the bet wins, and never a level's increment on top.
TEST_F(RapidoraTest, TheJackpotsAreWorthTheShareTheBetWins) {
    ExpectJackpotsWorthTheShareTheBetWins();
}

TEST_F(RapidoraTest, EachPrizeLightsItsLampsAndSettles) {
    Sit();
    const char* kScenarios[] = {"normal", "shoot-light-6", "big-three", "big-four",  "grand",
                                "bonus",  "bingo-7",       "lottery",   "jackpot-x3"};
    for (const char* scenario : kScenarios) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayTo<State_ScoardBoard>();
        const LampBoard& board = *game().mLampControl.board;
        for (const int lamp : game().WinLampsOfTheShow()) EXPECT_TRUE(board.IsUncovered(lamp)) << lamp;
        if (game().AwardKind == GameType::ShootLight) {
            EXPECT_EQ(game().result.SubLightCount(), 6);
            EXPECT_EQ(game().plan.special, kUpperSpecialLamp) << "six shoots or more start from the upper lamp";
        }
        if (game().AwardKind != GameType::Normal) {
            EXPECT_EQ(game().mSpinAwardBoardController->Highlighted(), SpinAwardSlotOf(game().AwardKind));
        }
        PlayOut();
        ExpectCreditSettled();
    }

    ExpectRecordsRead(std::ssize(kScenarios));
}

// The board opens two seconds after the special run stops, and the main run starts once it spins; it stops on the
// round's prize, and closes after the shoots, which go 1.5 s apart from 2 s in.
TEST_F(RapidoraTest, TheShootsComeOnTheirTimelineWhileTheBoardShowsThePrize) {
    Sit();
    Deal("shoot-light-5");
    Stake();
    PlayUntil("the main run", [this] {
        const auto* award = game()._s.As<State_OpenAward>();
        return award && game().mSpinAwardBoardController->IsSpin;
    });
    EXPECT_EQ(game().mLampControl.board->run->ReturnStatus(), LampState::SpeedUp);
    PlayTo<State_OASub>();
    EXPECT_FLOAT_EQ(game()._s.As<State_OASub>()->FirstRunTime(), 2 + 1.5f * 5);
    EXPECT_EQ(game().plan.special, kLowerSpecialLamp);
    PlayFor(2.1);
    EXPECT_EQ(game().mSpinAwardBoardController->Highlighted(), 0) << "it has slowed to a stop on the shoot light";
    EXPECT_EQ(game().mLampControl.SubLampCount(), 4) << "the first shoot has gone";
    PlayFor(1.5);
    EXPECT_EQ(game().mLampControl.SubLampCount(), 3);
    EXPECT_TRUE(game().mLampControl.board->IsUncovered(game().plan.sub.front()))
        << "a shoot lights its lamp as it lands";
    EXPECT_FALSE(game().mLampControl.board->IsUncovered(game().plan.sub.back()));
    PlayTo<State_ScoardBoard>();
    // Two boards, three seconds each, and two more.
    PlayFor(7.9);
    EXPECT_TRUE(game()._s.Is<State_ScoardBoard>());
    PlayFor(0.2);
    EXPECT_FALSE(game()._s.Is<State_ScoardBoard>());
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(RapidoraTest, ALotteryOpensTheBingoBoardAndThenItsOwn) {
    Sit();
    Deal("lottery");
    Stake();
    PlayTo<State_OpenBonus>();
    EXPECT_EQ(game().mSpinAwardBoardController->Highlighted(), 1) << "the bonus prizes' slot";
    const BonusBoard& bonus = *game().mBonusBoardController;
    // Each board heads its ladder with the name of its prizes.
    const auto heading = [&bonus](const char* board) {
        return bonus.GetNode().Child(board).Child("LadderCaption").Get<Text>().GetText();
    };
    EXPECT_EQ(heading("BingoBoard"), "BINGO PRIZES");
    EXPECT_EQ(heading("LotteryBoard"), "LOTTERY PRIZES");
    PlayUntil("the bingo's seats", [&] { return bonus.state() == BonusBoard::State::SpinScore; });
    for (int seat = 1; seat <= kSeats; ++seat) {
        const bool winner = std::ranges::count(game().result.bingo.seats, seat) > 0;
        EXPECT_EQ(bonus.SeatLit(seat), winner) << seat;
    }
    PlayUntil("the bingo's prize", [&] { return bonus.state() == BonusBoard::State::Award; });
    EXPECT_EQ(bonus.AwardIndex(), LadderStep(Round().EnemyFightMove, game().result.bingo.amount));
    EXPECT_FLOAT_EQ(bonus.VocalWaitTime(), 4.5f + 1.5f * game().result.bingo.seats.size());
    // The prize won is drawn over its neighbours.
    const Node& prizes = bonus.GetNode().Child("BingoBoard").Child("Prizes");
    EXPECT_EQ(prizes.Child(prizes.ChildCount() - 1).name, fmt::format("Prize{}", bonus.AwardIndex()));
    PlayUntil("the lottery", [&] { return bonus.state() == BonusBoard::State::SpinScore; });
    for (const int seat : game().result.lottery.seats) EXPECT_TRUE(bonus.SeatLit(seat)) << seat;
    PlayTo<State_ScoardBoard>();
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(RapidoraTest, AFastTableGoesFromTheBetsToTheResult) {
    Sit();
    Deal("fast");
    Stake();
    PlayUntil("betting to end", [&] { return !game()._s.Is<State_BetTime>(); });
    EXPECT_TRUE(game()._s.Is<State_RelutCalculation>());
    PlayOut();
    ExpectCreditSettled();
}

// Each fault reaches the show in the state-3 store; the round still ends and pays what the server paid.
TEST_F(RapidoraTest, ARoundSettlesWhateverIsWrongWithItsResult) {
    Sit();
    const std::function<void()> kFaults[] = {
        [] { ServerLamps::Get().main.clear(); },  [] { Round().Prize = 9; },
        [] { ServerLamps::Get().sub[14] = 0; },   [] { Room().MagnificationForm.clear(); },
        [] { Round().RightWild_X = {0, 17, 3}; }, [] { Round().EnemyFightMove.clear(); },
        [] { Round().JpGameType = 7; },
    };
    ExpectEachFaultSettles("lottery", kFaults);
}

// The developer's results play in turn; with the list emptied, the error is logged and the round shows the last one
// again.
TEST_F(RapidoraTest, WithoutATestResultTheRoundShowsTheLastAgain) {
    SignIn();
    Sys().IsRealResult = false;
    Enter("Rapidora");
    Stake();
    PlayTo<State_ScoardBoard>();
    const GameType kind = game().AwardKind;
    const std::vector<int> lamps = game().WinLampsOfTheShow();
    ASSERT_NE(kind, GameType::None);
    PlayOut();
    game().mResultEditor->GameList.clear();
    {
        const ExpectedErrors noResults("測試結果未給值");
        Stake();
        PlayTo<State_ScoardBoard>();
    }
    EXPECT_EQ(game().AwardKind, kind);
    EXPECT_EQ(game().WinLampsOfTheShow(), lamps);
    PlayOut();
}

// A celebrated win stands over the result plane with "YOU WIN" in place of its title, its word and its amount at once,
// and no shade; coins fall in every tier, only a mega and a super win bring fireworks, and the big win alone is
// without the money's loop. A stake on the winning key wins 30 to 46 times over: a big win.
TEST_F(RapidoraTest, ACelebratedWinFollowsItsTierOverTheResultPlane) {
    Sit();
    Deal("win");
    Stake();
    PlayUntil("the celebration", [this] { return game().mArtWinController->IsOpen; }, 120);
    PlayFor(1.2);
    EXPECT_EQ(game().mArtWinController->_WinKind, WinKind::BigWin);
    EXPECT_EQ(game().Status->Shown(), TipStatus::YouWin);
    const Node& show = *Sight::Find("BingoAwardShow");
    EXPECT_EQ(show.FindDescendant("Shade"), nullptr);
    EXPECT_NE(Sight::Find("Word"), nullptr);
    EXPECT_EQ(Sight::Find("Emblem"), nullptr) << "it would stand over the title";
    EXPECT_EQ(Sight::TextOf(*Sight::Find("BigWinText")), ScoreText(MainUser().WinCredit()));

    struct Tier {
        WinKind kind;
        bool fireWorks, moneyLoop;
    };
    constexpr Tier kTiers[] = {{WinKind::BigWin, false, false},
                               {WinKind::YouWin_Golden, false, true},
                               {WinKind::MegaWin, true, true},
                               {WinKind::SuperWin, true, true}};
    for (const Tier& tier : kTiers) {
        SCOPED_TRACE(ToInt(tier.kind));
        if (tier.kind != WinKind::BigWin) {
            game().mArtWinController->StopShow();
            game().mArtWinController->PlayAward(tier.kind, 600);
            Wait(1.2);
        }
        EXPECT_NE(Sight::Find("CoinRain"), nullptr);
        EXPECT_EQ(Sight::Find("FireWork") != nullptr, tier.fireWorks);
        EXPECT_EQ(HallAudio().IsSoundPlaying(Sound::MoneySound), tier.moneyLoop);
        EXPECT_FALSE(HallAudio().IsSoundPlaying(Sound::JPLight));
    }
    game().mArtWinController->StopShow();
    PlayOut();
    ExpectCreditSettled();
}

// A win below five times the stake is not celebrated, and the plane keeps its title.
TEST_F(RapidoraTest, AnUncelebratedResultKeepsItsTitle) {
    Sit();
    Deal("lose");
    Stake();
    PlayTo<State_RelutCalculation>();
    EXPECT_FALSE(game().mArtWinController->IsOpen);
    EXPECT_EQ(game().Status->Shown(), TipStatus::Result);
    PlayOut();
    ExpectCreditSettled();
}

// The big prizes' own light shows blink their lamps without the flash with which a run stops.
TEST_F(RapidoraTest, TheBigPrizesShowsBlinkWithoutTheStopsFlash) {
    Sit();
    for (const char* scenario : {"big-three", "big-four", "grand"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayTo<State_OASub>();
        const Animator& flash = game().mLampControl.board->GetNode().FindDescendant("BingoFX")->Get<Animator>();
        const auto flashing = [&flash] { return flash.IsIn("LightBingoFX") && flash.NormalizedTime() < 1; };
        // The main run's stop has flashed by the time the show begins, 2 s in.
        PlayFor(2.05);
        EXPECT_FALSE(flashing());
        PlayFor(1.5);
        EXPECT_FALSE(flashing());
        PlayOut();
        ExpectCreditSettled();
    }
}

// A lamp away from the light shows through its cover, 140/255 of it hidden, and through the black mask over it, 0.7
// deep. The running light clears the mask alone: the lamp under it keeps its cover, and a lamp that a show uncovers
// away from the light stays under the mask.
TEST_F(RapidoraTest, ADarkLampShowsThroughItsCoverAndTheMask) {
    Sit();
    Deal("normal");
    Stake();
    PlayTo<State_OpenAward>();
    LampBoard& board = *game().mLampControl.board;
    const auto layers = [&board](int lamp) {
        const Node& node = board.GetNode().Child(fmt::format("Lamp{}", lamp));
        return std::pair(node.Child("Picture").color.r, node.Child("DarkMask").alpha);
    };
    const auto& lights = board.run->mLampManager.GetLamps();
    PlayUntil("the main run", [&lights] { return !lights.empty() && lights.front()->state == LampState::MaxSpeed; });
    const int head = lights.front()->location;
    const int across = (head + kRingLamps / 2) % kRingLamps;
    constexpr float kCovered = 1 - 140 / 255.f;
    EXPECT_NEAR(layers(across).first, kCovered, 1e-3);
    EXPECT_NEAR(layers(across).second, 0.7f, 1e-3);
    EXPECT_NEAR(layers(head).first, kCovered, 1e-3) << "the light leaves the cover on";
    EXPECT_NEAR(layers(head).second, 0, 1e-3);

    board.Uncover(across);
    PlayFor(0.02);
    EXPECT_NEAR(layers(across).first, 1, 1e-3);
    EXPECT_NEAR(layers(across).second, 0.7f, 1e-3) << "uncovered, but veiled away from the light";
    board.Cover(across);
    PlayOut();
    ExpectCreditSettled();
}

// A run's stop blinks its lamp four times in 1.6 s, dark even while the light still stands on it as its trail closes
// up, and leaves it lit.
TEST_F(RapidoraTest, EveryBlinkOfAStopIsSeen) {
    Sit();
    Deal("normal");
    Stake();
    const LampControl& lamps = game().mLampControl;
    PlayUntil("the main run's stop", [&] { return game()._s.Is<State_OpenAward>() && lamps.MainRunHasStopped(); });
    const Node& picture = lamps.board->GetNode().Child(fmt::format("Lamp{}/Picture", game().plan.main.front()));
    const auto dark = [&picture] { return picture.color.r < 0.5f; };
    int blinks = 0;
    bool wasDark = false, darkUnderTheLight = false;
    for (int step = 0; step < 85; ++step) {
        PlayFor(0.02);
        if (dark() && !wasDark) ++blinks;
        if (dark() && lamps.board->run->ReturnStatus() == LampState::End) darkUnderTheLight = true;
        wasDark = dark();
    }
    EXPECT_EQ(blinks, 4);
    EXPECT_TRUE(darkUnderTheLight);
    EXPECT_FALSE(dark());

    // A lamp shown as won in the dark of a blink is lit at once.
    LampBoard& board = *game().mLampControl.board;
    board.Blink(game().plan.main.front(), 4);
    PlayFor(0.3);
    ASSERT_TRUE(dark());
    board.ShowWinLamp(game().plan.main.front());
    PlayFor(0.02);
    EXPECT_FALSE(dark());
    PlayOut();
    ExpectCreditSettled();
}

// A shoot's arrival flashes where the main run's stop flashed: the flash is not moved onto the shoot's lamp, which
// lights at once.
TEST_F(RapidoraTest, AShootsArrivalFlashesWhereTheStopFlashed) {
    Sit();
    Deal("shoot-light-5");
    Stake();
    PlayTo<State_OASub>();
    const LampBoard& board = *game().mLampControl.board;
    const Node& flash = *board.GetNode().FindDescendant("BingoFX");
    const Vec3 stoppedAt = board.GetNode().Child(fmt::format("Lamp{}", game().plan.main.front())).position;
    ASSERT_EQ(flash.position, stoppedAt);
    const int first = game().plan.sub.front();
    PlayUntil("the first shoot's arrival", [&] { return board.IsUncovered(first); });
    const Animator& flashing = flash.Get<Animator>();
    EXPECT_TRUE(flashing.IsIn("LightBingoFX") && flashing.NormalizedTime() < 0.1f);
    EXPECT_EQ(flash.position, stoppedAt);
    EXPECT_NE(flash.position, board.GetNode().Child(fmt::format("Lamp{}", first)).position);
    PlayOut();
    ExpectCreditSettled();
}

// A shoot to the lamp the light stands on goes nowhere, and its arrival is neither heard nor seen; the next one's is.
TEST_F(RapidoraTest, AShootThatGoesNowhereArrivesUnheard) {
    Sit();
    Deal("shoot-light");
    Stake();
    PlayUntil("the result", [] { return Room().state == GameStateCode::SetGameInfo; });
    const auto [key, half] = *ServerLamps::Get().main.begin();
    ServerLamps::Get().sub.clear();
    ServerLamps::Get().sub[key] = half;
    ServerLamps::Get().sub[key % kResultKeys + 1] = 0;
    PlayTo<State_OASub>();
    Hearing hearing;
    PlayTo<State_ScoardBoard>();
    const std::string heard = hearing.Report();
    int arrivals = 0;
    for (auto at = heard.find("Rapidora_LightUp_ShootLight"); at != std::string::npos;
         at = heard.find("Rapidora_LightUp_ShootLight", at + 1)) {
        ++arrivals;
    }
    EXPECT_EQ(arrivals, 1) << heard;
    PlayOut();
    ExpectCreditSettled();
}

// The history strip stands on the bet panel: it is seen through the bet time and goes with the panel through the show,
// the result and the wait for the next bet time.
TEST_F(RapidoraTest, TheHistoryStripIsSeenOnlyWithTheBetPanel) {
    Sit();
    const auto seen = [this] { return game().mHistoryManager->GetNode().ActiveInHierarchy(); };
    PlayTo<State_BetTime>();
    EXPECT_TRUE(seen());
    Deal("normal");
    Stake();
    PlayTo<State_OpenAward>();
    EXPECT_FALSE(seen()) << "the lamp show";
    PlayTo<State_ScoardBoard>();
    EXPECT_FALSE(seen()) << "the score board";
    PlayTo<State_RelutCalculation>();
    EXPECT_FALSE(seen()) << "the result";
    PlayTo<State_ArtReset>();
    EXPECT_FALSE(seen()) << "the wait for the next bet time";
    PlayTo<State_BetTime>();
    EXPECT_TRUE(seen());
    EXPECT_GT(game().mHistoryManager->ShownCount(), 0);
}

// A cabinet key held on into the next bet time starts afresh there: its first bet comes a whole 0.18 s after the bet
// time opens, whatever time it had held before.
TEST_F(RapidoraTest, AHeldCabinetKeyStartsAfreshAtEachBetTime) {
    Sit();
    WaitUntil("the bet time", [this] { return game().mBetPlaneController->IsBet; }, 60);
    const auto keyTwo = [] { return MainUser().EastwardTrek_BetForm.at(2); };
    Input::InjectKey(Key::R, true);
    WaitUntil("the key's first bet", [&] { return keyTwo() > 0; });
    Wait(0.08);
    game().mBetPlaneController->OpenBetting();
    ASSERT_EQ(keyTwo(), 0);
    const double opened = Time::Now();
    WaitUntil("the bet in the new bet time", [&] { return keyTwo() > 0; });
    EXPECT_NEAR(Time::Now() - opened, 0.18, 0.03);
    Input::InjectKey(Key::R, false);
}

// With the developer's setting on, key H fills the strip with made-up rounds, in the lamp show as in bet time.
TEST_F(RapidoraTest, ADevelopersKeyHFillsTheStripAtAnyMomentOfTheRound) {
    Sit();
    game().TsetStaticVar = true;
    Deal("lose");
    Stake();
    PlayTo<State_OpenAward>();
    game().ShowHistory({});
    ASSERT_EQ(game().mHistoryManager->ShownCount(), 0);
    Press(Key::H);
    EXPECT_GT(game().mHistoryManager->ShownCount(), 0);
    PlayOut();
    ExpectCreditSettled();
}

// The repeat button stands ready whenever last round had stakes, and beyond the credit its press only sounds; a double
// beyond the credit is silent; a taken seat sounds as it is chosen; once betting has closed the buttons are silent.
TEST_F(RapidoraTest, TheToolsAndSeatsSoundOnlyAsTheyMayAct) {
    Server().account().balance = 3;
    Sit();
    Room().MinRateLimit = 2;
    Hearing hearing;
    const auto calls = [&hearing] { return hearing.Report().find("Rapidora_BetFunction") != std::string::npos; };
    MainUser().EastwardTrek_BeforeBetForm[1] = 50;
    Tap("RepeatButton");
    EXPECT_TRUE(calls());
    EXPECT_EQ(MainUser().TotalBet, 0);

    Tap("Bet1");
    ASSERT_EQ(MainUser().EastwardTrek_BetForm.at(1), 2) << "the room's minimum";
    calls();
    Tap("DoubleButton");
    EXPECT_FALSE(calls()) << "four is beyond the credit";
    EXPECT_EQ(MainUser().EastwardTrek_BetForm.at(1), 2);
    Tap(fmt::format("SeatPage{}", MainUser().SeatID));
    EXPECT_TRUE(calls());

    PlayUntil("the bets to close", [this] { return !game().mBetPlaneController->IsBet; });
    calls();
    Tap("CancelButton");
    EXPECT_FALSE(calls());
    EXPECT_EQ(MainUser().EastwardTrek_BetForm.at(1), 2);
    PlayOut();
    ExpectCreditSettled();
}

// The eraser takes a field back as a bet is placed: the field kicks, the bet sounds and the form goes, whether or not
// the field held a stake.
TEST_F(RapidoraTest, TheEraserTakesAFieldBackAsABetIsPlaced) {
    Sit();
    Tap("Bet1");
    Tap("Eraser");
    const auto sent = [this] {
        Wait(0.1);
        return std::ranges::count_if(
            Server().Requests(OperationCode::RoomActorActionUpdate),
            [](const GameData& request) { return request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo; });
    };
    const auto before = sent();
    Hearing hearing;
    Tap("Bet1");
    Tap("Bet2");
    EXPECT_EQ(MainUser().EastwardTrek_BetForm.at(1), 0);
    EXPECT_EQ(MainUser().EastwardTrek_BetForm.at(2), 0);
    EXPECT_TRUE(game().mBetPlaneController->board->Cell(2).Get<Animator>().IsIn("ButtonKick"));
    EXPECT_EQ(sent(), before + 2);
    std::istringstream heard(hearing.Report());
    EXPECT_EQ(std::ranges::count(std::istream_iterator<std::string>(heard), std::istream_iterator<std::string>(),
                                 std::string("Rapidora_Bet")),
              2);
    PlayOut();
    ExpectCreditSettled();
}

// The double asks the credit for every stake twice over, before the room's limit cuts the doubled stakes.
TEST_F(RapidoraTest, TheDoubleIsMeasuredBeforeTheLimitCutsIt) {
    Server().account().balance = 25;
    Sit();
    Room().MinRateLimit = 0;
    Room().MaxRateLimit = 20;
    const auto stakeTo = [this](double stake) {
        Tap("CancelButton");
        while (MainUser().EastwardTrek_BetForm.at(1) < stake) Tap("Bet1");
        ASSERT_EQ(MainUser().EastwardTrek_BetForm.at(1), stake);
    };
    Tap("Chip2");
    ASSERT_EQ(Room().GetBetUnitValue(), 1);
    Hearing hearing;
    const auto sounded = [&hearing] { return hearing.Report().find("Rapidora_BetFunction") != std::string::npos; };

    stakeTo(15);
    sounded();
    Tap("DoubleButton");
    EXPECT_FALSE(sounded()) << "30 is beyond the credit, though the limit would make it 20";
    EXPECT_EQ(MainUser().EastwardTrek_BetForm.at(1), 15);

    stakeTo(12);
    sounded();
    Tap("DoubleButton");
    EXPECT_TRUE(sounded());
    EXPECT_EQ(MainUser().EastwardTrek_BetForm.at(1), 20) << "24, within the limit";
    EXPECT_EQ(MainUser().TotalBet, 20);
    PlayOut();
    ExpectCreditSettled();
}

// A tool with nothing to do still takes its tap and sounds; taking the stakes back sends the empty form once and
// gives the display the whole credit.
TEST_F(RapidoraTest, TheToolsSoundWithNothingToDoAndACancelSendsOneForm) {
    Sit();
    Hearing hearing;
    for (const char* tool : {"CancelButton", "DoubleButton", "AutoButton"}) {
        Tap(tool);
        EXPECT_NE(hearing.Report().find("Rapidora_BetFunction"), std::string::npos) << tool;
    }
    EXPECT_FALSE(UserInterfaceInfo().Auto);

    const auto sent = [this] {
        Wait(0.1);
        return std::ranges::count_if(
            Server().Requests(OperationCode::RoomActorActionUpdate),
            [](const GameData& request) { return request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo; });
    };
    Tap("Bet1");
    Tap("Bet7");
    const auto before = sent();
    Tap("CancelButton");
    EXPECT_EQ(sent(), before + 1);
    EXPECT_EQ(MainUser().TotalBet, 0);
    EXPECT_EQ(MainUser().ArtCredit(), MainUser().CurCredit());
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(RapidoraTest, TheBetKeysWriteBareOdds) {
    ExpectBareBettingOdds();
}

// The result plane writes the odds of the twelve keys as the bet keys do: "38", not "x38".
TEST_F(RapidoraTest, TheResultPlaneWritesBareOdds) {
    Sit();
    Deal("win");
    Stake();
    PlayTo<State_RelutCalculation>();
    const Node& board = game().ResultPlane->GetNode().Child("ResultBoard");
    for (int field = 1; field <= kResultKeys; ++field) {
        EXPECT_EQ(Sight::TextOf(board.Child(fmt::format("Result{}", field)).Child("Odds")),
                  std::to_string(Room().MagnificationForm.at(field - 1)))
            << field;
    }
    PlayOut();
    ExpectCreditSettled();
}

// A seat's page shows only whether it is taken, in one picture for everybody: it writes no number, and the player's
// own seat stands on the plate of every other.
TEST_F(RapidoraTest, ASeatShowsWhetherItIsTakenByItsPictureAlone) {
    Sit();
    PlayFor(0.1);
    const ArcadeRoom& room = *ArcadeRoom::Instance();
    int taken = 0;
    for (int seat = 1; seat <= kTableSeats; ++seat) {
        const Node& page = *Sight::Find(fmt::format("SeatPage{}", seat));
        const bool occupied = room.NeighborAt(seat) != nullptr;
        taken += occupied;
        EXPECT_EQ(page.Child("Picture").Get<Image>().sprite,
                  FindSprite(occupied ? "Table_SeatTaken" : "Table_SeatFree"))
            << seat;
        EXPECT_EQ(Sight::TextOf(page.Child("Name")), "") << seat;
        EXPECT_EQ(page.Get<Image>().sprite, FindSprite("Table_Seat")) << seat;
    }
    EXPECT_GT(taken, 1) << "the player and somebody else";
    PlayOut();
    ExpectCreditSettled();
}

// The page on view is clear and every other one is dimmed to half, the whole table's as well once a seat is chosen.
TEST_F(RapidoraTest, TheSeatsNotOnViewAreDimmedToHalf) {
    Sit();
    PlayTo<State_BetTime>();
    PlayFor(0.1);
    const auto darkness = [](int page) {
        const Node& dimmer = Sight::Find(fmt::format("SeatPage{}", page))->Child("Dimmer");
        return dimmer.color.a * dimmer.alpha;
    };
    EXPECT_EQ(darkness(kWholeTable), 0);
    for (const int page : {1, 9, kTableSeats}) EXPECT_FLOAT_EQ(darkness(page), 0.5f) << page;
    const int seat = MainUser().SeatID;
    game().mPlayerInfo->OpenPlayerInfo(seat);
    EXPECT_EQ(darkness(seat), 0);
    EXPECT_FLOAT_EQ(darkness(kWholeTable), 0.5f);
    PlayOut();
}

// Only a taken seat's page takes a tap: the whole table's page, once a seat is on view, and a free seat's leave the
// view as it is, without a sound.
TEST_F(RapidoraTest, OnlyATakenSeatsPageTakesATap) {
    Sit();
    PlayTo<State_BetTime>();
    PlayFor(0.1);
    Hearing hearing;
    const auto calls = [&hearing] { return hearing.Report().find("Rapidora_BetFunction") != std::string::npos; };
    const int seat = MainUser().SeatID;
    Tap(fmt::format("SeatPage{}", seat));
    EXPECT_EQ(game().mPlayerInfo->PointIndex(), seat);
    EXPECT_TRUE(calls());
    Tap(fmt::format("SeatPage{}", kWholeTable));
    EXPECT_EQ(game().mPlayerInfo->PointIndex(), seat);
    const ArcadeRoom& room = *ArcadeRoom::Instance();
    for (int other = 1; other <= kTableSeats; ++other) {
        if (room.NeighborAt(other) != nullptr) continue;
        Tap(fmt::format("SeatPage{}", other));
        EXPECT_EQ(game().mPlayerInfo->PointIndex(), seat) << other;
        break;
    }
    EXPECT_FALSE(calls());
    PlayOut();
}

// The bet panel shows what its keys, units and clock hold and no more: a key its odds and stake without a cabinet key's
// cap, the chosen unit by its colour alone, and the count as a plain number, white to the end, without a ring.
TEST_F(RapidoraTest, ThePanelShowsItsCountChosenUnitAndKeysPlainly) {
    Sit();
    PlayTo<State_BetTime>();
    PlayFor(0.1);
    for (int key = 1; key <= kResultKeys; ++key) EXPECT_EQ(Sight::Find(fmt::format("Bet{}/Key", key)), nullptr) << key;

    Tap("Chip1");
    const Node& chosen = *Sight::Find("Chip1");
    const Node& other = *Sight::Find("Chip2");
    EXPECT_FALSE(chosen.Child("Chosen").ActiveSelf());
    EXPECT_EQ(chosen.scale, other.scale);
    EXPECT_NE(chosen.color, other.color);

    const Node& clock = *Sight::Find("BetTime");
    EXPECT_FALSE(clock.Child("Ring").ActiveSelf());
    for (const int seconds : {14, 3, 0}) {
        SCOPED_TRACE(seconds);
        game().mBetClock->SetTime(seconds);
        const Node& digits = clock.Child("BetSeconds");
        EXPECT_EQ(Sight::TextOf(digits), std::to_string(seconds));
        EXPECT_EQ(digits.color, kWhite);
        EXPECT_EQ(digits.scale, Vec3(1, 1, 1));
    }
    game().mBetClock->SetTime(120);
    EXPECT_EQ(Sight::TextOf(clock.Child("BetSeconds")), "120");
    PlayOut();
}

// The auto, cancel and repeat buttons read Chinese under simplified Chinese and English under every other language;
// the double reads the same in every one.
TEST_F(RapidoraTest, TheToolsAreWordedInSimplifiedChineseOrInEnglish) {
    Sit();
    struct Case {
        TargetLanguage language;
        std::array<const char*, 3> words;
    };
    const Case kCases[] = {
        {TargetLanguage::Chinese_Simple, {"自动", "取消", "续押"}},
        {TargetLanguage::Chinese_Traditional, {"AUTO", "CANCEL", "REPEAT"}},
        {TargetLanguage::Vietnamese, {"AUTO", "CANCEL", "REPEAT"}},
        {TargetLanguage::English, {"AUTO", "CANCEL", "REPEAT"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(ToInt(c.language));
        LocalizationManager::Get().SwitchLanguage(c.language);
        const char* kButtons[] = {"AutoButton", "CancelButton", "RepeatButton"};
        for (int tool = 0; tool < 3; ++tool) {
            EXPECT_EQ(Sight::TextOf(Sight::Find(kButtons[tool])->Child("Label")), c.words[tool]) << kButtons[tool];
        }
        EXPECT_EQ(Sight::TextOf(Sight::Find("DoubleButton")->Child("Label")), "DOUBLE");
    }
    LocalizationManager::Get().SwitchLanguage(TargetLanguage::English);
}

// The score board's boards stand where the kind and the multiple put them, and count for its time.
TEST_F(RapidoraTest, TheScoreBoardLaysItsBoardsOutByKindAndMultiple) {
    Sit();
    ScoreBoard& board = *game().mScoreBoardController;
    struct Case {
        GameType kind;
        int multiple;
        int boards;
        std::map<std::string, Vec2> shown;
    };
    const Case kCases[] = {
        {GameType::Normal, 1, 1, {{"MainLight", {0, -50}}}},
        {GameType::Normal, 2, 2, {{"MainLight", {236.5f, -50}}, {"JackpotBoard", {-221.5f, -50}}}},
        {GameType::ShootLight,
         3,
         3,
         {{"AwardBoard", {-310, -50}}, {"JackpotBoard", {0, -50}}, {"MainLight", {310, -50}}}},
        {GameType::Bingo,
         1,
         2,
         {{"MainLight", {236.5f, 16}}, {"AwardBoard", {-221.5f, 16}}, {"BingoBoard", {-430, -190}}}},
        {GameType::Lottery,
         1,
         2,
         {{"MainLight", {236.5f, 16}},
          {"AwardBoard", {-221.5f, 16}},
          {"BingoBoard", {-430, -190}},
          {"LotteryBoard", {90, -190}}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(fmt::format("kind {} x{}", ToInt(c.kind), c.multiple));
        board.SetClose();
        board.SetAwrdBoard(c.kind);
        board.SetMainBoard(4, 12, c.multiple);
        board.OpenScoreBoard();
        EXPECT_EQ(board.BoardCount, c.boards);
        EXPECT_EQ(Sight::TextOf(board.GetNode().Child("MainLight").Child("Odds")), "12");
        for (const char* name : {"MainLight", "AwardBoard", "BingoBoard", "LotteryBoard", "JackpotBoard"}) {
            const Node& part = board.GetNode().Child(name);
            const auto at = c.shown.find(name);
            EXPECT_EQ(part.ActiveSelf(), at != c.shown.end()) << name;
            if (at != c.shown.end()) EXPECT_EQ(part.position.XY(), at->second) << name;
        }
    }
    // The odds are written as sent, 0 included; only a key missing from the table has none.
    const Node& odds = board.GetNode().Child("MainLight").Child("Odds");
    board.SetMainBoard(4, 0, 1);
    EXPECT_EQ(Sight::TextOf(odds), "0");
    board.SetMainBoard(4, std::nullopt, 1);
    EXPECT_EQ(Sight::TextOf(odds), "-");
}

// Chinese voices under simplified Chinese, English ones under any other language.
TEST_F(RapidoraTest, TheVoicesSpeakTheLanguageOfTheScreen) {
    Sit();
    struct Case {
        TargetLanguage language;
        std::function<void()> call;
        const char* voice;
    };
    const Case kCases[] = {
        {TargetLanguage::Chinese_Simple, [] { MusicMessage::ThreeBonusVocal_Seat(3); }, "Rapidora_Vocal_3"},
        {TargetLanguage::English, [] { MusicMessage::ThreeBonusVocal_Seat(16); }, "Rapidora_Vocal_16_EN"},
        {TargetLanguage::Chinese_Traditional, [] { MusicMessage::AwardVocal(GameType::Lottery); },
         "Rapidora_Award_Bonus_EN"},
        {TargetLanguage::Chinese_Simple, [] { MusicMessage::ThreeBonusVocal_Award(GameType::Bingo); },
         "Rapidora_Award_Bingo"},
        {TargetLanguage::Vietnamese, [] { MusicMessage::ThreeBonusVocal_LuckySeatWin(); },
         "Rapidora_ThreeBonus_LuckySeatWin_EN"},
        {TargetLanguage::Chinese_Simple, [] { MusicMessage::MainLightVocal(8); }, "Rapidora_Vocal_Green"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.voice);
        GameAudio().Player().AllStop();
        LocalizationManager::Get().currentLanguage = c.language;
        c.call();
        EXPECT_TRUE(GameAudio().IsSoundPlaying(c.voice));
    }
    // The logo follows the colour 0.7 s later.
    PlayFor(0.75);
    EXPECT_TRUE(GameAudio().IsSoundPlaying("Rapidora_Vocal_Toyota"));
}

// The records list shows a plain round's lamp, or a prize alone, and nothing beside it; the detail shows the lamp
// with the prize, the lucky seats' prizes all by the bonus's picture, and a jackpot multiple of 1 or more.
TEST_F(RapidoraTest, TheRecordsListShowsALampOrAPrizeAloneAndTheDetailItsJackpot) {
    Sit();
    const auto drawn = [this](const HistoryPainter& painter) {
        Node& area = AddNode(game().GetNode(), "Area", {}, {300, 100});
        painter(area);
        std::vector<std::string> names;
        for (const Node* child : area.Children()) names.push_back(child->name);
        area.Destroy();
        return names;
    };
    struct Case {
        std::string result;
        std::vector<std::string> list, detail, marks;
    };
    const std::string lamp = ArtSource::Lamp(5);
    const std::vector<Case> cases{
        {"1;5;;0;0", {lamp}, {lamp}, {}},
        {"3;5;2,8;1;0", {ArtSource::Prize(GameType::BigThree)}, {ArtSource::Prize(GameType::BigThree), lamp}, {"X1"}},
        {"7;5;;3;200", {ArtSource::Prize(GameType::Bingo)}, {ArtSource::Prize(GameType::Bonus), lamp}, {"X3"}}};
    for (const Case& record : cases) {
        SCOPED_TRACE(record.result);
        const HistoryRound round =
            ReadRecord({.result = record.result, .bet = "1,0,0,0,0,0,0,0,0,0,0,0", .odds = "5,5,5,5,5,5,5,5,5,5,5,5"});
        EXPECT_TRUE(round.listBare);
        ASSERT_TRUE(round.thumbnail);
        EXPECT_EQ(drawn(round.thumbnail), record.list);
        EXPECT_EQ(drawn(round.steps.at(0).picture), record.detail);
        std::vector<std::string> marks;
        for (const Phrase& mark : round.marks) marks.push_back(mark.Str());
        EXPECT_EQ(marks, record.marks);
    }
}

// A multiple of 2 or more is written before each win ("2X"), which stays what the odds pay; a multiple of 1 is not.
// A field that a further lamp won shows that lamp's star in place of the main one, and the bonus writes its amount
// over its picture.
TEST(RapidoraRecord, TheMultipleIsWrittenBeforeEveryWinAndTheLuckySeatsHaveRowsOfTheirOwn) {
    const HistoryRound round = ReadRecord({.totalBet = 12,
                                           .totalWin = 1708,
                                           .result = "8;5;5,7;2;800",
                                           .bet = "2,0,0,0,10,0,1,0,0,0,0,0",
                                           .odds = "46,38,30,24,20,16,14,12,10,8,7,5",
                                           .bonusWin = "800",
                                           .bingoWin = "",
                                           .lottoWin = "54"});
    EXPECT_THAT(round.marks, ElementsAre("X2"));
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_THAT(lines.at(4).badges, ElementsAre("StarSide")) << "the further lamp's star takes the main star's place";
    EXPECT_EQ(lines.at(4).win, 200);
    EXPECT_EQ(lines.at(4).winPrefix, "2X");
    EXPECT_TRUE(lines.at(4).label.IsEmpty());
    EXPECT_THAT(lines.at(6).badges, ElementsAre("StarSide"));
    EXPECT_EQ(lines.at(6).win, 14);
    EXPECT_FALSE(lines.at(0).win) << "a field that did not win shows no win";
    EXPECT_EQ(lines.at(12).win, 800);
    EXPECT_EQ(lines.at(12).winPrefix, "2X");
    EXPECT_EQ(lines.at(12).odds, "-");
    EXPECT_FALSE(lines.at(12).bet);
    EXPECT_EQ(lines.at(12).iconText, HistoryText(800));
    EXPECT_EQ(lines.at(13).win, 54);
    EXPECT_TRUE(lines.at(13).iconText.empty());

    const HistoryRound once = ReadRecord({.result = "1;5;;1;0", .bet = "0,0,0,0,10", .odds = "46,38,30,24,20"});
    EXPECT_THAT(once.marks, ElementsAre("X1"));
    EXPECT_EQ(once.steps.at(0).lines.at(4).win, 200);
    EXPECT_EQ(once.steps.at(0).lines.at(4).winPrefix, "");
    EXPECT_THAT(once.steps.at(0).lines.at(4).badges, ElementsAre("StarMain"));
}

// A field's win is worked in single precision: 9999.99 staked at 40 is 9999.990234375 x 40 = 399999.609375, which
// rounds to 399999.625 in single precision and writes 399,999.62, where the exact product writes 399,999.60.
TEST(RapidoraRecord, AFieldsWinIsWorkedInSinglePrecision) {
    const HistoryRound round = ReadRecord({.result = "1;5;;0;0", .bet = "0,0,0,0,9999.99", .odds = "46,38,30,24,40"});
    EXPECT_EQ(round.steps.at(0).lines.at(4).win, 399999.625);
}

TEST(RapidoraStrip, EntriesTakeTheRoomOfWhatTheyShowAndThoseBeyondTheEndAreHidden) {
    const auto entry = [](GameType kind, int jackpot = 0) { return HistoryObj{.AwardKind = kind, .jackpot = jackpot}; };
    // 80, 160 and 160 to the left of each other; then the lottery's 560 would reach past -521.
    EXPECT_THAT(Arrangement({entry(GameType::Normal), entry(GameType::Normal, 3), entry(GameType::ShootLight),
                             entry(GameType::Normal), entry(GameType::Lottery), entry(GameType::Normal)}),
                ElementsAre(0.f, -80.f, -240.f, -400.f, std::nullopt, std::nullopt));
    EXPECT_THAT(Arrangement({entry(GameType::Bingo), entry(GameType::Normal), entry(GameType::Normal),
                             entry(GameType::Normal)}),
                ElementsAre(0.f, -380.f, -460.f, std::nullopt));
    EXPECT_THAT(PartPlaces(entry(GameType::Bingo, 2)), ElementsAre(0, -80, -160, -370, -545));
    EXPECT_TRUE(Arrangement({}).empty());
}

// A developer's made-up entries stay below each upper bound: no key 12, no lottery, no multiple of 4, no seat 16, and
// at most ten bingo seats, two lottery seats and ten further results; the lower bounds are all reached.
TEST_F(RapidoraTest, MadeUpStripEntriesStayBelowEachUpperBound) {
    Sit();
    struct Range {
        const char* figure;
        int lowest, highest;
        int (*of)(const HistoryObj&);
    };
    const Range kRanges[] = {
        {"main light", 1, 11, [](const HistoryObj& e) { return e.MainLight; }},
        {"kind", 1, 7, [](const HistoryObj& e) { return ToInt(e.AwardKind); }},
        {"multiple", 0, 3, [](const HistoryObj& e) { return e.jackpot; }},
        {"bonus", 100, 4998, [](const HistoryObj& e) { return static_cast<int>(e.bonus.amount); }},
        {"bingo", 300, 1498, [](const HistoryObj& e) { return static_cast<int>(e.bingo.amount); }},
        {"lottery", 3000, 49998, [](const HistoryObj& e) { return static_cast<int>(e.lottery.amount); }},
        {"bingo seats", 2, 10, [](const HistoryObj& e) { return static_cast<int>(e.bingo.seats.size()); }},
        {"lottery seats", 1, 2, [](const HistoryObj& e) { return static_cast<int>(e.lottery.seats.size()); }},
        {"further results", 1, 10, [](const HistoryObj& e) { return e.SubLightCount; }},
        {"lowest bingo seat", 1, 15, [](const HistoryObj& e) { return std::ranges::min(e.bingo.seats); }},
        {"highest bingo seat", 1, 15, [](const HistoryObj& e) { return std::ranges::max(e.bingo.seats); }},
    };
    std::vector<HistoryObj> entries;
    for (int draw = 0; draw < 4000; ++draw) entries.push_back(HistoryObj::RandomInfo());
    for (const Range& range : kRanges) {
        SCOPED_TRACE(range.figure);
        int lowest = INT_MAX, highest = INT_MIN;
        for (const HistoryObj& entry : entries) {
            lowest = std::min(lowest, range.of(entry));
            highest = std::max(highest, range.of(entry));
        }
        EXPECT_GE(lowest, range.lowest);
        EXPECT_LE(highest, range.highest);
    }
    for (const HistoryObj& entry : entries) {
        for (const int seat : entry.lottery.seats) ASSERT_TRUE(std::ranges::count(entry.bingo.seats, seat) > 0);
    }
    EXPECT_EQ(std::ranges::max(entries, {}, [](const HistoryObj& e) { return e.MainLight; }).MainLight, 11);
}

TEST(RapidoraStrip, ARecordsSeatTextsAreItsLuckySeats) {
    HistoryInfo record;
    record.MainLamp = {7};
    record.PrizType = 7;
    record.SubLamp = std::vector<int>{};
    record.ExtInfo = {{"Bonus", "3,11,12"}, {"Bingo", "3,11"}, {"Lotto", ""}};
    const HistoryObj entry = HistoryObj::Of(record);
    EXPECT_EQ(entry.MainLight, 7);
    EXPECT_EQ(entry.AwardKind, GameType::Bingo);
    EXPECT_THAT(entry.bingo.seats, ElementsAre(3, 11));
    EXPECT_TRUE(entry.lottery.seats.empty());
}

}  // namespace
}  // namespace gh::rapidora

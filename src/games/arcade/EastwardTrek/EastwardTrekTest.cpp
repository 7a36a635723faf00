#include <set>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/ui/DatePicker.h"
#include "core/ui/Look.h"
#include "engine/Engine.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/motion/Particles.h"
#include "engine/widgets/Dropdown.h"
#include "games/arcade/EastwardTrek/ArtSource.h"
#include "games/arcade/EastwardTrek/CoinInEFX.h"
#include "games/arcade/EastwardTrek/History.h"
#include "games/arcade/EastwardTrek/Manager.h"
#include "games/arcade/EastwardTrek/States.h"
#include "games/arcade/TableGameTest.h"
#include "games/history/GameHistory.h"
#include "lobby/MainPlaneManager.h"
#include "lobby/tool/JackpotFigures.h"
#include "rooms/ArcadeRoom.h"
#include "tests/support/HistoryWindowTest.h"
#include "tests/support/LobbyTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::eastward_trek {
namespace {

using testing::ElementsAre;

class EastwardTrekTest : public TableGameTest<QvGM> {
protected:
    EastwardTrekTest() : TableGameTest("VRQ_EastwardTrek") {}
    static double StakeOn(int field) { return MainUser().EastwardTrek_BetForm.at(field); }

    void PlayToNextBetTime() {
        PlayTo<State_RelutCalculation>();
        PlayTo<State_BetTime>();
    }
    void TapAll(std::initializer_list<const char*> names) {
        for (const char* name : names) Tap(name);
    }

    std::vector<std::vector<double>> SentForms() {
        Wait(0.1);
        std::vector<std::vector<double>> forms;
        for (const GameData& request : Server().Requests(OperationCode::RoomActorActionUpdate)) {
            if (request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo) forms.push_back(request.betInfo->Info);
        }
        return forms;
    }
};

// The lamp show's deck wears its own lit frame; inside it the ring's lamps are the only lights, round an arena whose
// edge is plain.
TEST_F(EastwardTrekTest, OpeningTheTableStopsTheHallsSongAlone) {
    ExpectHallSoundPlaysOnAsTheTableOpens();
}

TEST_F(EastwardTrekTest, TheLampShowWearsOneLitFrameRoundItsDeck) {
    Sit();
    const Node& deck = *game().AwardObject;
    int lit = 0;
    const auto count = [&](const auto& self, const Node& node) -> void {
        for (const Node* child : node.Children()) {
            if (child->name == "Bulbs") {
                ++lit;
                EXPECT_GT(child->size.x, deck.size.x) << "a lit frame inside the deck's own";
            }
            self(self, *child);
        }
    };
    count(count, deck);
    EXPECT_EQ(lit, 1);
}

TEST_F(EastwardTrekTest, BetsByTouchAndKeyKeepToTheLimitsAndTheCredit) {
    Server().account().balance = 66;
    Sit();
    Room().MinRateLimit = 5;
    Room().MaxRateLimit = 60;
    TapAll({"Bet15", "Bet15"});
    EXPECT_EQ(StakeOn(15), 6) << "the room's minimum, then the chip";

    Tap("Chip4");
    Press(Key::H);
    Press(Key::H);
    EXPECT_EQ(StakeOn(9), 50) << "a second 50 is beyond the credit";
    TapAll({"Chip3", "Bet9"});
    EXPECT_EQ(Game().ShownCredit(), 0);
    EXPECT_THAT(SentForms().back(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 60, 0, 0, 0, 0, 0, 6));

    const std::size_t sent = SentForms().size();
    EXPECT_EQ(Game().PaidRounds(), 1);
    Tap("CancelButton");
    EXPECT_EQ(SentForms().size(), sent + 2);
    EXPECT_EQ(Game().PaidRounds(), 0) << "stakes taken back leave the round unpaid for";
    ExpectCreditSettled();
    TapAll({"Chip4", "Bet1", "Chip3", "Bet1", "Chip2", "Bet1"});
    EXPECT_EQ(StakeOn(1), 60);
}

// Below four characters a chip's value is drawn at 0.6 of its width, at four 0.5, and from five 0.45.
TEST_F(EastwardTrekTest, TheChipsValuesAreNarrowedByTheirLength) {
    Sit();
    const struct {
        double unit;
        const char* text;
        float width;
    } kChips[] = {
        {5, "5.00", 0.5f}, {100, "100.00", 0.45f}, {1500, "1.5k", 0.5f}, {12'500, "12.5k", 0.45f}, {1000, "1k", 0.6f}};
    Room().BetUnit.clear();
    for (const auto& chip : kChips) Room().BetUnit.push_back(chip.unit);
    Tap("Chip0");
    for (std::size_t chip = 0; chip < std::size(kChips); ++chip) {
        const Node& value = *Sight::Find(fmt::format("Chip{}/Value", chip));
        EXPECT_EQ(Sight::TextOf(value), kChips[chip].text);
        EXPECT_FLOAT_EQ(value.scale.x, kChips[chip].width) << kChips[chip].text;
        EXPECT_FLOAT_EQ(value.scale.y, 1);
    }
}

// The chip in hand is told by its colour alone: no larger than the others, and with no ring around it.
TEST_F(EastwardTrekTest, TheChipInHandIsToldByItsColourAlone) {
    Sit();
    Tap("Chip1");
    const Node& chosen = *Sight::Find("Chip1");
    const Node& other = *Sight::Find("Chip3");
    EXPECT_NE(chosen.color, other.color);
    for (const Node* chip : {&chosen, &other}) {
        EXPECT_FLOAT_EQ(chip->scale.x, 1);
        EXPECT_FALSE(chip->Child("Chosen").ActiveSelf());
    }
}

TEST_F(EastwardTrekTest, NothingChangesTheStakesOnceBettingHasClosed) {
    Sit();
    Play();
    Tap("Bet2");
    PlayUntil("betting to close", [&] { return !game().mBetPlaneController->IsBet; });
    const std::size_t sent = SentForms().size();
    TapAll({"CancelButton", "RepeatButton", "Bet3"});
    EXPECT_EQ(SentForms().size(), sent);
    EXPECT_EQ(StakeOn(2), 1);
    EXPECT_EQ(MainUser().TotalBet, 1);
    EXPECT_TRUE(MainPlaneManager::Instance()->ExitButton.IsLock);
}

// Auto and cancel stay pressable without stakes: the press only sounds, and turns nothing on.
TEST_F(EastwardTrekTest, AutoAndCancelWithoutStakesOnlySound) {
    Sit();
    PlayUntil("the bet time", [&] { return game().IsAtRest(); });
    const std::size_t sent = SentForms().size();
    for (const char* button : {"AutoButton", "CancelButton"}) {
        SoundPlays plays;
        Tap(button);
        EXPECT_EQ(plays.Of(EastwardTrek_Sound::Bet1), 1) << button;
    }
    EXPECT_FALSE(UserInterfaceInfo().Auto);
    EXPECT_EQ(SentForms().size(), sent);

    Tap("Bet2");
    SoundPlays plays;
    Tap("AutoButton");
    EXPECT_EQ(plays.Of(EastwardTrek_Sound::Bet1), 1);
    EXPECT_TRUE(UserInterfaceInfo().Auto) << "with a stake the press turns auto on";
}

TEST_F(EastwardTrekTest, RepeatAndAutoStakeAgainUntilTheCreditRunsShort) {
    Server().account().balance = 3.5;
    Sit();
    for (int round = 0; round < 3; ++round) Deal("lose");
    Tap("Bet4");
    PlayToNextBetTime();
    EXPECT_EQ(StakeOn(4), 0);
    TapAll({"RepeatButton", "AutoButton"});
    PlayToNextBetTime();
    EXPECT_EQ(StakeOn(4), 1);
    EXPECT_EQ(Game().ShownCredit(), 0.5);

    PlayToNextBetTime();
    EXPECT_EQ(StakeOn(4), 0);
    EXPECT_FALSE(UserInterfaceInfo().Auto);
    EXPECT_EQ(Server().account().balance, 0.5);
    ExpectCreditSettled();
}

TEST_F(EastwardTrekTest, ABetBelowTheStartIsDroppedAndOneBeyondTheBalanceCostsTheSeat) {
    Sit();
    TapAll({"Chip0", "Bet1"});
    PlayTo<State_OpenAward>();
    EXPECT_EQ(StakeOn(1), 0);
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock);
    ExpectCreditSettled();

    PlayOut();
    TapAll({"Chip4", "Bet1"});
    Server().account().balance = 10;
    WaitFor("LobbyExitButton");
    EXPECT_EQ(Server().Requests(OperationCode::QuitRoom).size(), 1u);
    EXPECT_EQ(Server().account().balance, 10);
}

// A linked bonus's board opens on the number it showed last, and only then rolls, a step every 0.2 s.
TEST_F(EastwardTrekTest, TheLinkedBonusBoardOpensOnItsLastNumber) {
    Sit();
    std::string last = "00000";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Deal("linked-bonus");
        Stake();
        PlayTo<State_ScoreBoard>();
        PlayFor(0.15f);
        EXPECT_EQ(game().mScoreBoardController->LotteryText(), last);
        PlayFor(4);
        last = game().mScoreBoardController->LotteryText();
        PlayOut();
    }
}

TEST_F(EastwardTrekTest, TheShowEndsOnWhatTheServerDealt) {
    Sit();
    for (const char* scenario : {"tie", "duel-lost", "duel-won", "fairy-blossoms", "linked-bonus"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayTo<State_ScoreBoard>();
        std::vector<int> dealt;
        for (const auto* lamps : {&Round().MainLamp, &Round().SubLamp}) {
            for (const auto& [key, half] : *lamps) dealt.push_back(ToLampIndex(key, half));
        }
        EXPECT_THAT(game().mLampControl.board->WinLamps(), testing::UnorderedElementsAreArray(dealt));
        EXPECT_EQ(ToInt(game().mRollController->ShownOutcome()), Round().BankerPlayer);
        EXPECT_EQ(ToInt(WaitFor("LeftRoll").Get<RollObject>().Shown()), Round().LeftRollActor);
        EXPECT_EQ(ToInt(WaitFor("RightRoll").Get<RollObject>().Shown()), Round().RightRollActor);
        const int mainKey = Round().MainLamp.begin()->first;
        EXPECT_EQ(TextOf("MainOdds"), fmt::format("{:02}", Room().MagnificationForm.at(mainKey - 1)));

        PlayOut();
        EXPECT_THAT(Room().mHistroyInfo.front().MainLamp, ElementsAre(mainKey));
    }

    ExpectRecordsRead(5);
}

// Two equal foes light the windows' rays; a round without a match puts them out again.
TEST_F(EastwardTrekTest, TheRollsLightsBlinkForAMatchAndGoOutWithoutOne) {
    Sit();
    for (const auto& [scenario, clip] : {std::pair{"duel-lost", "FightLight_AwardBingo"},
                                         {"tie", "FightLight_Dis"},
                                         {"duel-won", "FightLight_AwardBingo"},
                                         {"banker", "FightLight_Dis"}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayTo<State_ScoreBoard>();
        EXPECT_EQ(Round().LeftRollActor == Round().RightRollActor, std::string_view(clip) != "FightLight_Dis");
        EXPECT_EQ(game().mRollController->GetNode().Child("FightLights").Get<Animator>().StateName(), clip);
        PlayOut();
    }
}

// The foe's blows leave the Wukoun as he is; a foe struck by him gives way to its three pieces, its figure hidden,
// until its turn ends, and at its fall it stays in pieces.
TEST_F(EastwardTrekTest, TheWukounKeepsHisLookAndAStruckFoeFallsToPieces) {
    ExpectHeroUnhurtAndStruckFoeInPieces();
}

// A move its side has no strike for stays at the head of its list: that side strikes no more. A foe so stuck lets
// the Wukoun strike his every move; a second power-up in the super Wukoun's list powers him up again; a winner so
// stuck has the loser fall at his next turn, where the duel would never end.
TEST_F(EastwardTrekTest, AMoveThatCannotBeMadeStaysAndItsSideStrikesNoMore) {
    using S = EastwardTrek_Sound;
    Sit();
    const struct {
        const char* what;
        std::vector<int> foe, wukoun;
        bool super;
        int foeSkills, wukounStrikes, powerUps;
    } kDuels[] = {{"stuck foe", {5, 1, 1}, {0, 0}, false, 0, 2, 0},
                  {"second power-up", {0, 0, 0, 0}, {0, 3, 1}, true, 0, 0, 2},
                  {"stuck winner", {1, 1, 1}, {0, 3, 0}, false, -1, 1, 0}};
    game().AwardObject->SetActive(true);
    FightController& fight = *game().mFightController;
    for (const auto& duel : kDuels) {
        SCOPED_TRACE(duel.what);
        SoundPlays plays;
        fight.ActionSetting(duel.foe, duel.wukoun);
        fight.FightRun(EFighterlType::Spider, true, duel.super);
        PlayUntil("the duel's end", [&] { return plays.Of(S::Fight_WukounWin_01) > 0; });
        if (duel.foeSkills >= 0) EXPECT_EQ(plays.Of(S::Fight_Spider_Skill), duel.foeSkills);
        if (!duel.super) EXPECT_EQ(plays.Of(S::Fight_NomaAtk_01), duel.wukounStrikes);
        EXPECT_EQ(plays.Of(S::Fight_WukounChange_01), duel.powerUps);
        EXPECT_EQ(plays.Of(S::Fight_Lose), 0);
        fight.Close();
    }
}

// Each prize's word takes its own size, drawn for a screen 1920 wide.
TEST_F(EastwardTrekTest, EachPrizesWordHasItsOwnSize) {
    Sit();
    for (const auto& [scenario, drawn] :
         {std::pair("two-lamps", Vec2(480, 142)), {"fairy-blossoms", {512, 103}}, {"linked-bonus", {512, 105}}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayTo<State_OpenAward>();
        const Vec2 size = game().AwardWordRotation->Child("Word").size;
        EXPECT_NEAR(size.x, drawn.x * 1366 / 1920, 0.01);
        EXPECT_NEAR(size.y, drawn.y * 1366 / 1920, 0.01);
        PlayOut();
    }
}

// The result's banner is half as tall as the waiting one, and the tips of the closed bets keep the banner as it was.
TEST_F(EastwardTrekTest, EachTipHasItsBannersSize) {
    Sit();
    Stake();
    const auto expectBanner = [this](TipStatus status, Vec2 size) {
        PlayUntil("the tip", [&] { return game().Status->Shown() == status; });
        EXPECT_EQ(WaitFor("TipPlane/Banner").size, size) << ToInt(status);
    };
    expectBanner(TipStatus::ConnectServer, {730, 182});
    expectBanner(TipStatus::Result, {730, 91});
    expectBanner(TipStatus::WaittingPlayer, {730, 182});
    PlayOut();
}

TEST_F(EastwardTrekTest, TheOddsAreBareNumbersOnThePanelAndOnTheResult) {
    const auto expectOdds = [this](const char* cells) {
        for (int field = 1; field <= kBetFieldCount; ++field) {
            EXPECT_EQ(TextOf(fmt::format(fmt::runtime(cells), field)),
                      std::to_string(Room().MagnificationForm.at(field - 1)));
        }
    };
    Sit();
    Deal("lose");
    PlayUntil("the pay table", [] { return !Room().MagnificationForm.empty(); });
    PlayFor(0.1);
    expectOdds("Bet{}/Odds");
    Stake();
    PlayTo<State_RelutCalculation>();
    PlayFor(0.1);
    expectOdds("Result{}/Odds");
    PlayOut();
}

// The result plane writes every stake at full strength: a winning field without a stake, which no cover lies over,
// shows its 0 as brightly as the staked winner does its stake.
TEST_F(EastwardTrekTest, TheResultPlaneWritesAStakeOfNothingAsBrightlyAsAnyOther) {
    Sit();
    Deal("banker");
    PlayUntil("the pay table", [] { return !Room().MagnificationForm.empty(); });
    Tap(fmt::format("Bet{}", kBankerField));
    PlayTo<State_RelutCalculation>();
    PlayFor(0.1);
    int unstakedWinners = 0;
    for (int field = 1; field <= kBetFieldCount; ++field) {
        const Node& cell = WaitFor(fmt::format("Result{}", field));
        if (cell.Child("Cover").ActiveSelf()) continue;
        EXPECT_EQ(cell.Child("Stake").alpha, 1) << "field " << field;
        if (StakeOn(field) <= 0) ++unstakedWinners;
    }
    EXPECT_GT(unstakedWinners, 0) << "the main lamp's field is won without a stake";
    PlayOut();
}

// Every reset covers every lamp. A stop blinks its lamp's cover, on and off four times in 1.6 s, and leaves it off;
// the other lamps stay covered. The special lamp of the round's first run ends uncovered but not lit, the won lamps
// lit with their won pictures, and the next reset covers them all again.
// The covers are the ring's dark: a lamp whose cover is off is lit, and one a light has stopped on stays so until the
// next reset.
TEST_F(EastwardTrekTest, EachStopBlinksItsLampsCoverAndLeavesItOff) {
    Sit();
    LampBoard& board = *game().mLampControl.board;
    const auto dark = [&board](int lamp) {
        const Node& node = board.GetNode().Child(fmt::format("Lamp{}", lamp));
        const Node& cover = node.Child("Cover");
        const bool underBlack = cover.ActiveSelf() && cover.color.r < 0.01f && cover.color.a > 0.69f;
        return node.Child("Picture").color.r < 0.31f || underBlack;
    };
    const auto covered = [&board] {
        std::vector<int> lamps;
        for (int lamp = 0; lamp < board.LampCount(); ++lamp) {
            if (board.IsCovered(lamp)) lamps.push_back(lamp);
        }
        return lamps;
    };
    const auto allBut = [&board](std::initializer_list<int> open) {
        std::vector<int> lamps;
        for (int lamp = 0; lamp < board.LampCount(); ++lamp) {
            if (std::ranges::count(open, lamp) == 0) lamps.push_back(lamp);
        }
        return lamps;
    };

    Deal("tie");
    Stake();
    PlayTo<State_OpenAward>();
    EXPECT_EQ(covered(), allBut({}));
    PlayUntil("the stop", [&] { return board.run->ReturnStatus() >= LampState::End; });
    const auto& [key, half] = *Round().MainLamp.begin();
    const int stop = ToLampIndex(key, half);
    const double stopped = Time::Now();
    const auto at = [&](double seconds) { PlayUntil("a time", [&] { return Time::Now() >= stopped + seconds; }); };
    for (int blink = 0; blink < 4; ++blink) {
        at(0.3 + 0.4 * blink);
        EXPECT_TRUE(board.IsCovered(stop)) << blink;
        at(0.5 + 0.4 * blink);
        EXPECT_FALSE(board.IsCovered(stop)) << blink;
    }
    at(2);
    EXPECT_EQ(covered(), allBut({stop}));
    // Uncovered, the stopped lamp still falls dark with the rest once its light's trail has gone.
    PlayUntil("the trail's end", [&] { return board.run->ReturnStatus() == LampState::TrailEnd; });
    PlayFor(0.1);
    const std::vector<int> lit = board.WinLamps();
    for (int lamp = 0; lamp < board.LampCount(); ++lamp) {
        EXPECT_EQ(dark(lamp), std::ranges::count(lit, lamp) == 0) << "lamp " << lamp;
    }
    PlayOut();

    Deal("two-lamps");
    Stake();
    PlayTo<State_ScoreBoard>();
    PlayFor(2);
    ASSERT_TRUE(game().HasSpecialRun());
    const std::vector<int> won = board.WinLamps();
    for (int lamp = 0; lamp < board.LampCount(); ++lamp) {
        const bool wins = std::ranges::count(won, lamp) > 0;
        EXPECT_EQ(board.IsCovered(lamp), !wins && lamp != kLowerSpecialLamp) << "lamp " << lamp;
        // The special lamp is never lit as won: its cover gone, it lies in the dark with the rest.
        EXPECT_EQ(dark(lamp), !wins) << "lamp " << lamp;
    }
    // A won lamp takes its won picture until the ring is reset.
    const auto& [wonKey, wonHalf] = *Round().MainLamp.begin();
    const auto picture = [&board, lamp = ToLampIndex(wonKey, wonHalf)] {
        return board.GetNode().Child(fmt::format("Lamp{}", lamp)).Child("Picture").Get<Image>().sprite;
    };
    EXPECT_EQ(picture(), FindSprite(ArtSource::WonLamp(wonKey)));
    PlayOut();
    PlayTo<State_BetTime>();
    EXPECT_EQ(picture(), FindSprite(ArtSource::Lamp(wonKey)));
    EXPECT_EQ(covered(), allBut({}));
    for (const int lamp : won) EXPECT_FALSE(board.IsUncovered(lamp)) << "lamp " << lamp;
}

// While a main lamp is left, the further runs wait; and a round's lamps are its own, so that a main lamp left over
// from the last round is not run to in the next.
TEST_F(EastwardTrekTest, EachRoundRunsToItsOwnLamps) {
    Sit();
    LampControl& lamps = game().mLampControl;
    const auto& running = lamps.board->run->mLampManager.GetLamps();
    const auto lastEnd = [&running] { return running.back()->EndLamp(); };

    lamps.Plan({5, 8}, {3}, kLowerSpecialLamp);
    lamps.FirstLampTime();
    ASSERT_FALSE(running.empty());
    EXPECT_EQ(lastEnd(), 5);
    const std::size_t started = running.size();
    lamps.SecondLampTime();
    EXPECT_EQ(running.size(), started);

    lamps.Plan({10}, {}, kLowerSpecialLamp);
    lamps.FirstLampTime();
    EXPECT_EQ(lastEnd(), 10);
    EXPECT_EQ(lamps.StartLamp(), 10);
}

// The score board has the main lamp with its odds and no outcome beside them, and a prize's board its title alone; the
// strip of past rounds marks none as the newest.
TEST_F(EastwardTrekTest, TheBoardsShowOnlyTheLampItsOddsAndThePrizesTitle) {
    Sit();
    for (const char* scenario : {"tie", "fairy-blossoms"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayTo<State_ScoreBoard>();
        PlayFor(0.5);
        EXPECT_NE(Sight::Find("MainLamp"), nullptr);
        EXPECT_EQ(Sight::Find("MainLight/Outcome"), nullptr);
        EXPECT_EQ(Sight::Find("AwardBoard/Emblem"), nullptr);
        EXPECT_EQ(Sight::Find("AwardBoard/Caption") != nullptr, Round().Prize != ToInt(EGameType::一般獎));
        EXPECT_EQ(WaitFor("MainLight").position.x, 0) << "the main lamp's board stays in the middle";
        PlayOut();
    }
    PlayTo<State_BetTime>();
    EXPECT_NE(Sight::Find("Past0"), nullptr);
    EXPECT_EQ(Sight::Find("Newest"), nullptr);
}

// The main lamp's board is framed and filled in the colour of the round's main result, and holds its character alone,
// not the ring's lamp with a rim of its own.
TEST_F(EastwardTrekTest, TheMainLampsBoardTakesItsResultsColour) {
    Sit();
    for (const char* scenario : {"lose", "two-lamps", "linked-bonus"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayTo<State_ScoreBoard>();
        const char* const kBoards[] = {"BoardRed", "BoardGreen", "BoardYellow"};
        EXPECT_EQ(WaitFor("MainLight").Get<Image>().sprite, FindSprite(kBoards[ColourOf(game().MainLight())]));
        EXPECT_EQ(WaitFor("MainLamp").Get<Image>().sprite, FindSprite(ArtSource::Char(game().MainLight())));
        EXPECT_EQ(game().mScoreBoardController->GetNode().Child("AwardBoard").Get<Image>().sprite, FindSprite("Board"))
            << "the prize's board keeps its own";
        PlayOut();
    }
}

// The hero's places and speeds along the scenery were drawn for a screen 1920 wide, and are brought to ours as the
// boards' are: he rests at 430, leaps left at 1500 a second to -1500, comes back in at 980 and walks at 200 a second.
TEST_F(EastwardTrekTest, TheHeroRidesTheSceneryAtPlacesBroughtToOurScreen) {
    constexpr float kToOurs = 1366.f / 1920;
    Sit();
    Node& hero = WaitFor("WukoungObject");
    // The bet time has begun: he stands at rest, a frame's walk past it at most.
    EXPECT_LE(hero.position.x, 430 * kToOurs);
    EXPECT_GT(hero.position.x, 430 * kToOurs - 200 * kToOurs * 0.05);
    UpSceneControl& scenery = *game().mUpSceneControler;
    scenery.mMonKeyState = MonkeyState::ToFight;
    PlayFor(0.05);
    const float leapFrom = hero.position.x;
    PlayFor(0.5);
    EXPECT_NEAR(leapFrom - hero.position.x, 0.5 * 1500 * kToOurs, 1500 * kToOurs * 0.05);
    PlayFor(2);
    EXPECT_LT(hero.position.x, -1500 * kToOurs);
    EXPECT_GT(hero.position.x, -1500 * kToOurs - 1500 * kToOurs * 0.05) << "he stops once past the exit";
    scenery.mMonKeyState = MonkeyState::ToNomal;
    PlayFor(0.02);
    EXPECT_NEAR(hero.position.x, 980 * kToOurs, 200 * kToOurs * 0.05);
    PlayFor(1);
    EXPECT_NEAR(hero.position.x, (980 - 200) * kToOurs, 200 * kToOurs * 0.1);
    PlayFor(5);
    EXPECT_LT(hero.position.x, 430 * kToOurs);
    EXPECT_GT(hero.position.x, 430 * kToOurs - 200 * kToOurs * 0.05) << "he stops once at rest";
}

// The boards stand where they were placed for a screen 1920 wide, brought to ours: the main lamp's low in the middle,
// the prize's low on the left, and the bonus's higher on the right.
TEST_F(EastwardTrekTest, TheBoardsStandInTheirPlaces) {
    Sit();
    Deal("linked-bonus");
    Stake();
    PlayTo<State_ScoreBoard>();
    PlayFor(0.5);
    for (const auto& [board, drawn] :
         {std::pair("MainLight", Vec2(0, -50)), {"AwardBoard", {-400, -50}}, {"LotteryBoard", {350, 20}}}) {
        const Vec3 at = WaitFor(board).position;
        EXPECT_NEAR(at.x, drawn.x * 1366 / 1920, 0.01) << board;
        EXPECT_NEAR(at.y, drawn.y * 1366 / 1920, 0.01) << board;
    }
    PlayOut();
}

// The page on view is clear and every other one is dimmed to half.
TEST_F(EastwardTrekTest, TheSeatsNotOnViewAreDimmedToHalf) {
    Sit();
    PlayFor(0.1);
    const auto darkness = [this](int page) {
        const Node& dimmer = WaitFor(fmt::format("SeatPage{}", page)).Child("Dimmer");
        return dimmer.color.a * dimmer.alpha;
    };
    EXPECT_EQ(darkness(0), 0);
    EXPECT_FLOAT_EQ(darkness(1), 0.5f);
    EXPECT_FLOAT_EQ(darkness(16), 0.5f);
}

// The first seat page is the player's own: it is marked as the player's, and its second line under each field shows
// the whole table's stakes, which every change of the money shown writes there again. Every page has the version's
// seat background behind its picture, at the seat-icon size drawn for a screen 1920 wide.
TEST_F(EastwardTrekTest, TheFirstSeatPageIsThePlayersOwn) {
    Sit();
    PlayTo<State_BetTime>();
    PlayFor(0.1);
    ASSERT_EQ(game().mPlayerInfo->PointIndex(), kWholeTable);
    const Node& own = WaitFor("SeatPage0");
    EXPECT_EQ(own.Get<Image>().sprite, FindSprite("Table_SeatOwn"));
    EXPECT_EQ(Sight::TextOf(own.Child("Name")), "ME");
    BetForm& table = Players().NeighborBetInfo[kWholeTable].EastwardTrek_BetForm;
    Tap("Bet1");
    ASSERT_GT(StakeOn(1), 0);
    PlayFor(0.5);
    ASSERT_EQ(table.at(1), StakeOn(1)) << "the server's sums have come back";
    // Another seat's stake on a field the player left alone.
    table[2] = 7;
    PlayFor(0.1);
    EXPECT_EQ(TextOf("Bet2/SeatStake"), StakeText(7));
    EXPECT_EQ(TextOf("Bet1/SeatStake"), StakeText(StakeOn(1)));

    PlayTo<State_OpenAward>();
    table[3] = 9;
    MainUser().SetArtCredit(MainUser().ArtCredit() + 1);
    const Text& third = game().mBetPlaneController->board->Cell(3).Child("SeatStake").Get<Text>();
    EXPECT_EQ(third.GetText(), StakeText(9)) << "the money shown changed outside the bet time";

    for (int page = 0; page <= kTableSeats; ++page) {
        const Node& background = WaitFor(fmt::format("SeatPage{}", page)).Child("RegionalImage");
        EXPECT_EQ(background.Get<Image>().sprite, FindSprite("SeatPlane")) << page;
        EXPECT_NEAR(background.size.x, 50 * 1366.f / 1920, 0.01) << page;
        EXPECT_NEAR(background.size.y, 48 * 1366.f / 1920, 0.01) << page;
    }
}

// The help's jackpot page writes the shares that the two bets win as percentages.
TEST_F(EastwardTrekTest, TheJackpotSharesAreWrittenAsPercentages) {
    Sit();
    Tap("HelpButton");
    for (int page = 0; page < 10 && Sight::Find("HalfJackpotBetRow") == nullptr; ++page) Tap("HelpNextButton");
    EXPECT_EQ(TextOf("HalfJackpotBetRow/Share"), "50%");
    EXPECT_EQ(TextOf("WholeJackpotBetRow/Share"), "100%");
    EXPECT_EQ(TextOf("HalfJackpotBet"), "@" + ScoreText(SpRank().HalfJPGetMinBet));
}

// The help marks its pages by a row of dots, the current one filled, and writes no page number; it does not turn past
// its last page, and opens again on the first.
TEST_F(EastwardTrekTest, TheHelpMarksItsPagesByDots) {
    Sit();
    Tap("HelpButton");
    const auto filled = [] {
        std::vector<int> current;
        for (int dot = 0; const Node* node = Sight::Find(fmt::format("HelpPageDot{}", dot)); ++dot) {
            if (node->Get<Image>().sprite == FindSprite("Circle")) current.push_back(dot);
            EXPECT_TRUE(node->Get<Image>().sprite == FindSprite("Circle") ||
                        node->Get<Image>().sprite == FindSprite("Ring"));
        }
        return current;
    };
    EXPECT_EQ(Sight::Find("HelpPageNumber"), nullptr);
    ASSERT_NE(Sight::Find("HelpPageDot2"), nullptr);
    EXPECT_THAT(filled(), ElementsAre(0));
    Tap("HelpNextButton");
    EXPECT_THAT(filled(), ElementsAre(1));
    for (int page = 0; page < 10 && WaitFor("HelpNextButton").Get<Button>().interactable; ++page) Tap("HelpNextButton");
    const int last = filled().at(0);
    EXPECT_NE(Sight::Find(fmt::format("HelpPageDot{}", last)), nullptr);
    EXPECT_EQ(Sight::Find(fmt::format("HelpPageDot{}", last + 1)), nullptr);
    Tap("HelpCloseButton");
    Tap("HelpButton");
    EXPECT_THAT(filled(), ElementsAre(0));
}

// The characters on the bet panel and on the result plane take their art's size, drawn for a screen 1920 wide; the
// banker, player and tie keep theirs.
TEST_F(EastwardTrekTest, TheCharactersTakeTheirArtsSize) {
    Sit();
    PlayFor(0.1);
    for (const char* cells : {"Bet{}", "Result{}"}) {
        const auto icon = [cells](int field) {
            const Node* cell = Scenes::FindNode(fmt::format(fmt::runtime(cells), field), true);
            return cell != nullptr ? cell->Child("Icon").size : Vec2();
        };
        EXPECT_NEAR(icon(7).x, 108.f * 1366 / 1920, 0.01) << cells;
        EXPECT_NEAR(icon(7).y, 98.f * 1366 / 1920, 0.01) << cells;
        EXPECT_GT(icon(kBankerField).x, 0) << cells;
        EXPECT_EQ(icon(kBankerField).x, icon(kBankerField).y) << cells;
    }
}

// As the window reports it: the app is paused while it is minimised, and the table is left after eleven seconds of
// one pause, counted in real time though the game's clock stands still.
TEST_F(EastwardTrekTest, APauseOfElevenSecondsLeavesTheTableOnce) {
    const auto minimise = [](bool minimised) {
        using enum InputEvent::Type;
        Presenter::Get().GetWindow().Inject({.type = minimised ? Minimized : Restored});
    };
    Sit();
    minimise(true);
    Wait(10.5);
    minimise(false);
    Wait(20);
    EXPECT_EQ(Server().Requests(OperationCode::QuitRoom).size(), 0u) << "resuming ends the pause";

    minimise(true);
    Wait(11.5);
    EXPECT_TRUE(Engine::Current().IsPaused());
    EXPECT_EQ(Server().Requests(OperationCode::QuitRoom).size(), 1u);
    minimise(false);
    WaitFor("LobbyExitButton");
    Wait(20);
    EXPECT_EQ(Server().Requests(OperationCode::QuitRoom).size(), 1u);
    EXPECT_EQ(MainUser().CurCredit(), Server().account().balance);
}

TEST_F(EastwardTrekTest, AFastRoundSkipsTheShow) {
    Sit();
    Deal("fast");
    Stake();
    PlayUntil("betting to end", [&] { return !game()._s.Is<State_BetTime>(); });
    EXPECT_TRUE(game()._s.Is<State_RelutCalculation>());
    EXPECT_EQ(Sight::FindAll("WinMark").size(), 1u);
    PlayFor(5.1);
    ExpectCreditSettled();
}

// The staked fields light their lamps as the bets are all in, so that a player whose stake the server refused sees
// them lit through the show, though his stakes are cleared before it.
TEST_F(EastwardTrekTest, TheStakedFieldsLightAsTheBetsAreAllIn) {
    Sit();
    for (const char* scenario : {"refused", "lose"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        std::size_t staked = 0;
        for (const auto& [field, stake] : MainUser().EastwardTrek_BetForm) {
            if (stake > 0 && field <= kResultKeys) ++staked;
        }
        ASSERT_GT(staked, 0u);
        PlayTo<State_OpenAward>();
        if (std::string(scenario) == "refused") EXPECT_EQ(MainUser().TotalBet, 0) << "the stakes stand";
        EXPECT_EQ(Sight::FindAll("BetLight").size(), 2 * staked) << "a lamp for each half of a staked field";
        PlayOut();
    }
}

TEST_F(EastwardTrekTest, ARoundSettlesWhateverIsMissingFromItsResult) {
    Sit();
    const std::function<void()> kFaults[] = {
        [] { ServerLamps::Get().main.clear(); }, [] { Round().Prize = 40; },
        [] { Round().BankerPlayer = 0; },        [] { Room().MagnificationForm.clear(); },
        [] { Round().EnemyFightMove = {1}; },    [] { Round().EnemyFightMove = Round().PlayerFightMove = {}; },
    };
    ExpectEachFaultSettles("two-lamps", kFaults);
}

TEST_F(EastwardTrekTest, ATableEnteredInMidRoundIsJoinedAtItsNextBetTime) {
    SignIn();
    WaitUntil("the lobby", [&] {
        if (TryTap("Game_VRQ_EastwardTrek")) Wait(1);
        return Sight::Find("LobbyExitButton") != nullptr;
    });
    TapAll({"RecordButton", "HistoryCloseButton", "Seat_2_1", "EnterButton", "BetLimitInfoCloseButton"});
    EXPECT_EQ(Room().state, GameStateCode::GetAllRoomPlayerDone);
    EXPECT_EQ(TextOf("TipText"), "Waiting for other players");
    PlayOut();
    EXPECT_EQ(TextOf("RoomAndSeat"), "02_01");

    const NeighborData neighbour = ArcadeRoom::Instance()->NeighborList.back();
    const Node& page = *Sight::Find(fmt::format("SeatPage{}", neighbour.Seat));
    EXPECT_EQ(page.Child("Picture").Get<Image>().sprite, FindSprite("Table_SeatTaken")) << "one picture for everybody";
    EXPECT_EQ(Sight::TextOf(page.Child("Name")), std::to_string(neighbour.Seat)) << "and no name";
    Tap(fmt::format("SeatPage{}", neighbour.Seat));
    EXPECT_EQ(game().mPlayerInfo->PointIndex(), neighbour.Seat);
    server::Dealer& table = *Server().account().dealer;
    table.Unseat(*table.PlayerAt(neighbour.Seat));
    Wait(0.2);
    EXPECT_EQ(game().mPlayerInfo->PointIndex(), kWholeTable);
}

// The lying layout has no seat panel: its fields write the player's own stake and no second line under it.
TEST_F(EastwardTrekTest, TheLyingLayoutsFieldsWriteThePlayersStakeAlone) {
    SignIn();
    TableVersion::Get().mBetPlaneVersion = BetPlaneVersion::Horizontal;
    Enter("VRQ_EastwardTrek");
    PlayTo<State_BetTime>();
    Tap("Bet1");
    ASSERT_GT(StakeOn(1), 0);
    PlayFor(0.5);
    ASSERT_GT(Players().NeighborBetInfo[kWholeTable].EastwardTrek_BetForm.at(1), 0);
    MainUser().SetArtCredit(MainUser().ArtCredit() + 1);
    PlayFor(0.1);
    EXPECT_EQ(TextOf("Bet1/Stake"), StakeText(StakeOn(1)));
    EXPECT_EQ(Scenes::FindNode("SeatStake", true), nullptr);
}

TEST_F(EastwardTrekTest, TheOtherLayoutAndArtPlayTestResultsInTurn) {
    SignIn();
    TableVersion::Get().mBetPlaneVersion = BetPlaneVersion::Horizontal;
    TableVersion::Get().mRegionalVersion = RegionalVersion::Islam;
    Sys().IsRealResult = false;
    Enter("VRQ_EastwardTrek");
    TapAll({"UnitUp", "UnitUp", "UnitUp", "UnitDown", "Bet1"});
    EXPECT_EQ(StakeOn(1), 10);
    // The one chip of this layout shows the unit as its plain number.
    EXPECT_EQ(TextOf("Unit/Value"), FormatNumber(Room().GetBetUnitValue()));

    for (const GameType kind : {GameType::二連, GameType::連線彩金, GameType::一般獎}) {
        PlayTo<State_ScoreBoard>();
        EXPECT_EQ(game().AwardKind, kind);
        PlayOut();
    }
    ExpectCreditSettled();
}

// With the test results, key H makes up ten rounds, none of them an ordinary one: each takes a prize's room, so that
// the upright strip has room for five.
TEST_F(EastwardTrekTest, KeyHFillsTheStripWithRoundsThatEachTakeAPrizesRoom) {
    SignIn();
    Sys().IsRealResult = false;
    Enter("VRQ_EastwardTrek");
    for (int press = 0; press < 4; ++press) {
        SCOPED_TRACE(press);
        Press(Key::H);
        PlayFor(0.1);
        EXPECT_NE(Sight::Find("Past4"), nullptr);
        EXPECT_EQ(Sight::Find("Past5"), nullptr);
    }
}

// In a real game key H only bets, on field 9: the strip keeps the server's rounds.
TEST_F(EastwardTrekTest, InARealGameKeyHOnlyBetsOnItsField) {
    Sit();
    PlayToNextBetTime();
    Node* newest = Sight::Find("Past0");
    ASSERT_NE(newest, nullptr);
    const Ref<Node> shown = *newest;
    Press(Key::H);
    PlayFor(0.1);
    EXPECT_GT(StakeOn(9), 0);
    EXPECT_TRUE(shown);
}

// A round only watched is not the player's, so the records go on listing the last one played.
TEST_F(EastwardTrekTest, OnlyAStakedRoundCountsAsPlaying) {
    Sit();
    PlayTo<State_OpenAward>();
    EXPECT_FALSE(UserInterfaceInfo().IsPlaying);
    PlayTo<State_BetTime>();
    Tap("Bet4");
    PlayTo<State_OpenAward>();
    EXPECT_TRUE(UserInterfaceInfo().IsPlaying);
}

// Each cell of the board and each lamp of the ring has pictures, shapes and texts over each other; drawn in
// layers, the screen takes a few calls whatever the number of cells.
TEST_F(EastwardTrekTest, TheBoardTheRingAndTheResultAreDrawnInFewCalls) {
    constexpr int kMostCalls = 40;
    Sit();
    Deal("fairy-blossoms");
    Stake();
    const auto calls = [] {
        Presenter::Get().Present();
        return Presenter::Get().DrawCalls();
    };
    EXPECT_LE(calls(), kMostCalls) << "the bet panel";
    PlayTo<State_OpenAward>();
    int most = 0;
    while (!game()._s.Is<State_RelutCalculation>()) {
        Wait(0.25);
        most = std::max(most, calls());
    }
    EXPECT_LE(most, kMostCalls) << "the lamp show";
    Wait(1);
    EXPECT_LE(calls(), kMostCalls) << "the result plane";
}

TEST_F(EastwardTrekTest, CometsStayOnTheRingAndStopWithTheirLights) {
    Sit();
    game().AwardObject->SetActive(true);
    LampRun& run = *game().mLampControl.board->run;
    int stops = 0;
    run.LampStop.Subscribe(run, [&] { ++stops; });
    run.RunInverseFollow(2, 6, 0);
    const Node& comet = WaitFor("Comet");
    Vec3 last = comet.position;
    WaitUntil("the stop", [&] {
        EXPECT_LT(Distance(std::exchange(last, comet.position), comet.position), 150);
        return stops == 1;
    });
    EXPECT_LT(Distance(comet.position, WaitFor("Lamp6").position), 1);
}

// A comet's trail is twice the lamp's trail length of the ring behind it, measured in lamps whatever its speed, until
// it draws into the stop with twice the lamps left.
TEST_F(EastwardTrekTest, ACometsTrailIsMeasuredInLampsAsItSlowsDown) {
    Sit();
    game().AwardObject->SetActive(true);
    LampRun& run = *game().mLampControl.board->run;
    run.RunInverseFollow(2, 6, 0);
    const Trail& trail = WaitFor("Comet").Get<Trail>();
    const Lamp& lamp = *run.mLampManager.GetLamps().back();
    const float spacing = run.comets->LampSpacing();
    const auto trailOf = [&](float left) { return 2 * std::min(lamp.properties.trailLength, left) * spacing; };
    float before = lamp.totalDistance - lamp.currDistance;
    int checked = 0;
    WaitUntil("the stop", [&] {
        const float left = lamp.totalDistance - lamp.currDistance;
        if (lamp.state == LampState::SlowDown) {
            // The trail may be a frame behind the lamp.
            EXPECT_GE(trail.Length(), trailOf(left) - 0.5f) << left;
            EXPECT_LE(trail.Length(), trailOf(before) + 0.5f) << left;
            ++checked;
        }
        before = left;
        return lamp.state >= LampState::End;
    });
    EXPECT_GT(checked, 20);
}

TEST_F(EastwardTrekTest, CoinsDrawnInVanishAtTheirTarget) {
    Sit();
    Node& effect = game().GetNode().AddChild("CoinIn");
    effect.Add<EastwardTrek_CoinInEFX>().UseParticle({200, 0}, {0, 50});
    Wait(1);
    EXPECT_EQ(effect.ChildCount(), 10);
    Wait(3);
    EXPECT_EQ(effect.ChildCount(), 0);
}

// The list has a few rows that it hands round as it scrolls: each must show the record it stands for now.
TEST_F(EastwardTrekTest, AReusedHistoryRowShowsOnlyItsOwnRecord) {
    Sit();
    constexpr int kRecords = 40;
    // Every fifth record names no main lamp, and so has no picture at all.
    const auto mainLampOf = [](int serial) { return serial % 5 == 0 ? 0 : (serial - 1) % kResultKeys + 1; };
    std::vector<UserGameAccountData>& records = Server().account().history[GameKind::VRQ_EastwardTrek];
    records.clear();
    for (int serial = kRecords; serial >= 1; --serial) {
        UserGameAccountData& record = records.emplace_back();
        record.SerialNo = std::to_string(serial);
        record.LogTime = Time::Date().Format("yyyy/MM/dd");
        record.TotalBet = 1;
        record.Result = fmt::format("1;{};{};0;0", serial % 3 + 1, mainLampOf(serial));
        record.PlayInfo = "46,40,25,23,20,12,13,11,7,8,7,4,2,2,8;1,0,0,0,0,0,0,0,0,0,0,0,0,0,0;0;0";
    }
    TapAll({"MenuButton", "HistoryButton"});
    auto& history = MainPlaneManager::Instance()->historyObj->Get<GameHistory>();
    history.SearchResult();
    WaitUntil("the records", [&] { return history.RowCount() == kRecords; });

    std::set<int> seen;
    constexpr int kSteps = 10;
    for (int step = 0; step <= kSteps; ++step) {
        WaitFor("HistoryList").Get<ScrollView>().SetVerticalPosition(1 - static_cast<float>(step) / kSteps);
        Wait(0.1);
        for (int index = 0; index < kRecords; ++index) {
            const std::string row = fmt::format("HistoryRow{}", index);
            if (Scenes::FindNode(row) == nullptr) continue;
            const int serial = std::stoi(TextOf(row + "/serial"));
            std::vector<std::string> pictures;
            for (const Node* picture : WaitFor(row + "/result/Thumbnail").Children()) pictures.push_back(picture->name);
            std::vector<std::string> expected;
            if (mainLampOf(serial) != 0) {
                expected = {ArtSource::Lamp(mainLampOf(serial)),
                            ArtSource::ZXH(static_cast<EGameResultZXH>(serial % 3 + 1))};
            }
            EXPECT_EQ(pictures, expected) << row;
            seen.insert(index);
        }
    }
    ASSERT_EQ(seen.size(), std::size_t{kRecords}) << "every row has been scrolled into view";

    const Node& last = WaitFor(fmt::format("HistoryRow{}", kRecords - 1));
    const int serial = std::stoi(last.Child("serial").Get<Text>().GetText());
    Tap(last.name);
    // The detail draws that row's record: its main lamp and its outcome.
    const Node& detail = WaitFor("HistoryDetail");
    if (mainLampOf(serial) != 0) {
        EXPECT_NE(detail.FindDescendant(ArtSource::Lamp(mainLampOf(serial)), false), nullptr);
    }
    EXPECT_NE(detail.FindDescendant(ArtSource::ZXH(static_cast<EGameResultZXH>(serial % 3 + 1)), false), nullptr);
    EXPECT_EQ(history.Misreadings(), 0);
}

TEST(EastwardTrekRecord, TheTotalLeavesOutTheLinkedBonusThatHasItsOwnLine) {
    const struct {
        const char* bonusField;
        const char* bonusWin;
        double totalWin;
        double shownTotal;
        bool bonusLine;
    } cases[] = {{"1200", "126", 194, 68, true}, {"0", "0", 68, 68, false}, {"0", "20", 88, 68, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.bonusField);
        const HistoryRound round = ReadRecord({.totalBet = 10.5,
                                               .totalWin = each.totalWin,
                                               .result = fmt::format("12;2;3;5,0;{}", each.bonusField),
                                               .bet = "1,0,2,0,0.5,0,0,0,0,0,0,0,3,4,0",
                                               .odds = "46,40,25,23,20,12,13,11,7,8,7,4,2,2,8",
                                               .bonusWin = each.bonusWin});
        const HistoryStep& step = round.steps.at(0);
        ASSERT_TRUE(step.total.has_value());
        EXPECT_EQ(step.total->bet, 10.5);
        EXPECT_EQ(step.total->win, each.shownTotal);
        ASSERT_EQ(step.lines.size(), std::size_t{kBetFieldCount} + (each.bonusLine ? 1 : 0));
        if (each.bonusLine) EXPECT_EQ(step.lines.back().odds, HistoryText(1200));
    }
}

TEST(EastwardTrekRecord, PricesTheWinningFieldsAndTheBonus) {
    const HistoryRound round = ReadRecord({.result = "12;2;3;5,0;1200",
                                           .bet = "1,0,2,0,0.5,0,0,0,0,0,0,0,3,4,0",
                                           .odds = "46,40,25,23,20,12,13,11,7,8,7,4,2,2,8",
                                           .bonusWin = "126"});
    std::map<int, double> wins;
    std::map<int, std::vector<std::string>> stars;
    int row = 0;
    for (const HistoryLine& line : round.steps.at(0).lines) {
        ++row;
        if (line.win) wins[row] = *line.win;
        if (!line.badges.empty()) stars[row] = line.badges;
        EXPECT_TRUE(line.label.IsEmpty() || row == 16) << row;
    }
    EXPECT_EQ(wins, (std::map<int, double>{{3, 50}, {5, 10}, {14, 8}, {16, 126}}));
    const std::map<int, std::vector<std::string>> marked{{3, {"WinStarMain"}}, {5, {"WinStarSide"}}};
    EXPECT_EQ(stars, marked) << "the main lamp's star, and the further lamp's";
}

// In the list an ordinary round shows its main lamp and outcome, a special award its picture and the outcome; the
// detail of either has all it won.
TEST_F(EastwardTrekTest, TheRecordsListShowsASpecialAwardWithoutItsMainLamp) {
    Sit();
    const auto sprites = [](const HistoryPainter& painter) {
        Node& area = AddNode(Scenes::Root(), "Area", {}, {200, 60});
        painter(area);
        std::vector<Sprite> shown;
        for (const Image* image : area.FindAllInChildren<Image>()) shown.push_back(image->sprite);
        area.Destroy();
        return shown;
    };
    const auto read = [](const char* result) {
        return ReadRecord({.result = result, .bet = "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0", .odds = "46,40,25"});
    };
    const HistoryRound ordinary = read("1;2;3;0;0");
    EXPECT_FALSE(ordinary.thumbnail);
    EXPECT_THAT(sprites(ordinary.steps.at(0).picture),
                ElementsAre(FindSprite(ArtSource::Lamp(3)), FindSprite(ArtSource::ZXH(EGameResultZXH::Xian))));

    const HistoryRound special = read("7;1;3;5,9;0");
    ASSERT_TRUE(special.thumbnail);
    EXPECT_THAT(sprites(special.thumbnail), ElementsAre(FindSprite(ArtSource::SpAward(GameType::仙女散花)),
                                                        FindSprite(ArtSource::ZXH(EGameResultZXH::Zhuang))));
    EXPECT_EQ(sprites(special.steps.at(0).picture).size(), 3u);

    const HistoryRound noLamp = read("1;2;0;0;0");
    ASSERT_TRUE(noLamp.thumbnail);
    EXPECT_THAT(sprites(noLamp.thumbnail), testing::IsEmpty()) << "not even the outcome";
}

// The error tips keep their text out of sight while the records window is up, as under the tips and the help.
TEST_F(EastwardTrekTest, TheRecordsWindowHoldsTheErrorTipsBack) {
    Sit();
    PlayTo<State_BetTime>();
    PlayFor(0.1);
    EXPECT_FALSE(Sys().instruOn);
    Tap("MenuButton");
    Tap("HistoryButton");
    PlayFor(0.1);
    EXPECT_TRUE(Sys().instruOn);
    Tap("HistoryCloseButton");
    PlayFor(0.1);
    EXPECT_FALSE(Sys().instruOn);
}

// The readouts' own jackpots: nothing below the bet that wins half of one, half of each pool or the whole of it, and
// never a level's increments on top; the tool plane's bar keeps its own figures.
TEST_F(EastwardTrekTest, TheJackpotsAreWorthNothingBelowTheBetThatWinsHalfOfOne) {
    Sit();
    PlayTo<State_BetTime>();
    WaitForTheRegularBroadcast();
    ExpectTheReadoutsOwnJackpotLabels(*this, false);
    MainUser().TotalBet = 0;
}

// A bet that reaches a share of the jackpots asks for the sparkles once; they play out and are put away, and do not
// start over while the share holds.
TEST_F(EastwardTrekTest, TheJackpotSparklesOfAShareReachedPlayOutOnce) {
    Sit();
    PlayTo<State_BetTime>();
    PlayFor(0.1);
    ASSERT_EQ(MainUser().TotalBet, 0);
    Tap("Bet1");
    ASSERT_GE(MainUser().TotalBet, SpRank().HalfJPGetMinBet);
    EXPECT_TRUE(game().mUIManager->IsEffect());
    PlayFor(0.1);
    EXPECT_TRUE(Sys().JPEffect->ActiveSelf());
    PlayFor(4);
    EXPECT_FALSE(game().mUIManager->IsEffect());
    EXPECT_FALSE(Sys().JPEffect->ActiveSelf());
}

// The records open with a click and close with the cancelling one.
TEST_F(EastwardTrekTest, TheRecordsClickAsTheyOpenAndClose) {
    Sit();
    PlayFor(0.1);
    Tap("MenuButton");
    SoundPlays plays;
    Tap("HistoryButton");
    EXPECT_EQ(plays.Of(Sound::ButtonClick), 1);
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 0);
    plays.Clear();
    Tap("HistoryCloseButton");
    EXPECT_EQ(plays.Of(Sound::ButtonClick), 0);
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 1);
}

// The machine hall's record button opens the records with the hall's click and closes them with its cancel.
class EastwardTrekHall : public LobbyTest {
protected:
    void SetUp() override { SignIn(); }
};

TEST_F(EastwardTrekHall, TheRecordButtonClicksAsItOpensAndCancelsAsItCloses) {
    OpenLobby(GameKind::VRQ_EastwardTrek, "Arcade");
    SoundPlays plays;
    Tap("RecordButton");
    EXPECT_EQ(plays.Of(Sound::ButtonClick), 1);
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 0);
    plays.Clear();
    Tap("HistoryCloseButton");
    EXPECT_EQ(plays.Of(Sound::ButtonClick), 0);
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 1);
}

// Both buttons light for a tenth of a second as they are tapped, then show the window open or the sound off; the
// window comes back on today's dates whatever the player chose.
TEST_F(EastwardTrekHall, ItsButtonsLightAsTheyAreTappedAndTheRecordsComeBackOnToday) {
    OpenLobby(GameKind::VRQ_EastwardTrek, "Arcade");
    UserInterfaceInfo().IsMute = false;
    const auto lit = [](const char* button, const Sprite& sprite) {
        return Sight::Find(button)->Get<Image>().sprite == sprite;
    };
    const Sprite litPill = look::PillSprite(look::Tone::Gold);
    const Sprite litRound = look::RoundSprite(look::Tone::Gold);

    Tap("HallMuteButton");
    EXPECT_TRUE(UserInterfaceInfo().IsMute);
    Wait(0.2);
    EXPECT_TRUE(lit("HallMuteButton", litRound)) << "muted";
    Tap("HallMuteButton");
    EXPECT_TRUE(lit("HallMuteButton", litRound)) << "lit as it was tapped";
    Wait(0.2);
    EXPECT_FALSE(lit("HallMuteButton", litRound));

    Tap("RecordButton");
    const std::string today = WaitFor("HistoryEndDate").Get<DatePicker>().DateText();
    WaitFor("HistoryPeriod").Get<Dropdown>().SetValue(3);
    ASSERT_NE(WaitFor("HistoryStartDate").Get<DatePicker>().DateText(), today);
    Tap("HistoryCloseButton");
    EXPECT_TRUE(lit("RecordButton", litPill)) << "lit as it was tapped";
    Wait(0.2);
    EXPECT_FALSE(lit("RecordButton", litPill));
    Tap("RecordButton");
    EXPECT_EQ(WaitFor("HistoryStartDate").Get<DatePicker>().DateText(), today);
    Wait(0.2);
    EXPECT_TRUE(lit("RecordButton", litPill)) << "open";
}

// The hall shows the table's records window: its close button starts the list again, and the rows stand 70 apart.
TEST_F(EastwardTrekHall, TheRecordsCloseButtonStartsTheListAgain) {
    std::vector<UserGameAccountData>& records = Server().account().history[GameKind::VRQ_EastwardTrek];
    records.assign(
        3, {.Result = "1;1;3;0;0", .PlayInfo = "2,2,2,2,2,2,2,2,2,2,2,2,2,2,2;1,0,0,0,0,0,0,0,0,0,0,0,0,0,0;0;0"});
    for (std::size_t index = 0; index < records.size(); ++index) {
        records[index].SerialNo = std::to_string(3 - index);
        records[index].LogTime = Time::Date().Format("yyyy/MM/dd");
    }
    OpenLobby(GameKind::VRQ_EastwardTrek, "Arcade");
    Tap("RecordButton");
    Tap("HistorySearchButton");
    Wait(0.2);
    auto& history = MainPlaneManager::Instance()->historyObj->Get<GameHistory>();
    ASSERT_EQ(history.RowCount(), 3);
    EXPECT_FLOAT_EQ(WaitFor("HistoryRow1").WorldPosition().y - WaitFor("HistoryRow0").WorldPosition().y, -70);
    Tap("HistoryCloseButton");
    Tap("RecordButton");
    EXPECT_EQ(history.RowCount(), 0);
    EXPECT_EQ(WaitFor("HistoryPageText").Get<Text>().GetText(), "0/0");
}

// The records open each time on today and fifty to a page, whatever the player chose before closing them.
TEST_F(EastwardTrekTest, TheRecordsOpenOnTodayAndTheFirstPageSize) {
    Sit();
    PlayFor(0.1);
    const auto open = [this] {
        Tap("MenuButton");
        Tap("HistoryButton");
        PlayFor(0.1);
    };
    open();
    WaitFor("HistoryPeriod").Get<Dropdown>().SetValue(3);
    WaitFor("HistoryPageSize").Get<Dropdown>().SetValue(1);
    const std::string today = WaitFor("HistoryEndDate").Get<DatePicker>().DateText();
    ASSERT_NE(WaitFor("HistoryStartDate").Get<DatePicker>().DateText(), today);
    Tap("HistoryCloseButton");
    PlayFor(0.1);

    open();
    EXPECT_EQ(WaitFor("HistoryPeriod").Get<Dropdown>().GetValue(), 0);
    EXPECT_EQ(WaitFor("HistoryPageSize").Get<Dropdown>().GetValue(), 0);
    EXPECT_EQ(WaitFor("HistoryStartDate").Get<DatePicker>().DateText(), today);
    EXPECT_EQ(WaitFor("HistoryEndDate").Get<DatePicker>().DateText(), today);
}

TEST_F(EastwardTrekTest, RepeatStaysEnabledForLastRoundsStakesBeyondTheCreditButPlacesNothing) {
    ExpectRepeatBeyondTheCredit(true);
}

// Repeat weighs last round's stakes against the credit whole, and places them cut to the room's limit.
TEST_F(EastwardTrekTest, RepeatNeedsTheCreditForLastRoundsWholeStakes) {
    Sit();
    PlayUntil("the bet time", [&] { return game().IsAtRest(); });
    const double credit = MainUser().CurCredit();
    Room().MaxRateLimit = 10;
    BetForm& last = MainUser().EastwardTrek_BeforeBetForm;
    last[1] = credit + 1;
    Tap("RepeatButton");
    EXPECT_EQ(MainUser().CalTotalBet(), 0) << "beyond the credit before the cut";
    last[1] = credit;
    Tap("RepeatButton");
    EXPECT_EQ(StakeOn(1), 10);
    EXPECT_THAT(SentForms().back(), ElementsAre(10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));

    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::eastward_trek

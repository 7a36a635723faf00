#include <numeric>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/notices/Marquees.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Text.h"
#include "games/arcade/GrandGallop/BetPlane.h"
#include "games/arcade/GrandGallop/Camera.h"
#include "games/arcade/GrandGallop/History.h"
#include "games/arcade/GrandGallop/Manager.h"
#include "games/arcade/GrandGallop/Sounds.h"
#include "games/arcade/GrandGallop/View.h"
#include "games/history/GameHistory.h"
#include "lobby/HistoryPage.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "platform/Files.h"
#include "rooms/ArcadeRoom.h"
#include "rooms/PayTableReaders.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::grand_gallop {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class GrandGallopTest : public ClientTest {
protected:
    void Sit() {
        SignIn();
        Enter("GrandGallop");
        WaitForOdds();
    }

    void UseSettings(const std::string& json) { UseAsset("settings.json", json); }

    GrandGallopGM& game() { return static_cast<GrandGallopGM&>(Game()); }
    static double StakeOn(int pair) { return MainUser().EastwardTrek_BetForm.at(BetKeyOf(pair)); }
    void TapPair(int pair) { Tap(fmt::format("Bet{}", BetKeyOf(pair))); }

    void WaitForOdds() {
        PlayUntil("the odds", [this] { return game()._s.Is<State_BetTime>() && !Room().MagnificationForm.empty(); });
        Wait(0.1);
    }
    void PlayToNextBetTime() {
        PlayUntil("the result", [this] { return game()._s.Is<State_RelutCalculation>(); });
        PlayUntil("the next bet time", [this] { return game()._s.Is<State_BetTime>(); });
        WaitForOdds();
    }
    // The horses cross the line in the server's order, and the bar frames the winning pairs.
    void RunToTheFinish() {
        PlayUntil("the finish", [&] { return game().race.horses()[0].gFX_Stop; }, 120);
        const GallopRoom& room = GallopRoom::Get();
        const std::vector<int> order = game().race.OrderOnTheStretch();
        const std::size_t leaders = room.Horse_1St.size();
        EXPECT_THAT(std::vector(order.begin(), order.begin() + leaders),
                    testing::UnorderedElementsAreArray(room.Horse_1St));
        if (!room.Horse_2Nd.empty()) EXPECT_EQ(order[leaders], room.Horse_2Nd.front());
        Wait(0.1);
        EXPECT_THAT(game().bar->FramedPairs(),
                    testing::UnorderedElementsAreArray(WinningPairs(room.Horse_1St, room.Horse_2Nd)));
    }
    // The pair that has this multiplier now.
    static int PairAt(int multiplier) {
        for (int pair = 0; pair < kPairs; ++pair) {
            if (MultiplierOf(pair) == multiplier) return pair;
        }
        return -1;
    }
    std::vector<double> LastSentForm() {
        Wait(0.1);
        const auto requests = Server().Requests(OperationCode::RoomActorActionUpdate);
        for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
            if (request->actorUpdataCode == ActorUpdataCode::UpdateBetInfo) return request->betInfo->Info;
        }
        return {};
    }
};

TEST_F(GrandGallopTest, ChipsTheEraserAndDoubleKeepToTheLimitsAndTheCredit) {
    Server().account().balance = 28;
    Sit();
    Room().MinRateLimit = 5;
    Room().MaxRateLimit = 15;
    TapPair(GGR_2_4);
    EXPECT_EQ(StakeOn(GGR_2_4), 10) << "the chosen chip is the room's second unit";
    Tap("Chip0");
    TapPair(GGR_1_6);
    EXPECT_EQ(StakeOn(GGR_1_6), 5) << "a first chip below the room's minimum is raised to it";
    TapPair(GGR_1_6);
    EXPECT_EQ(StakeOn(GGR_1_6), 6);

    Tap("DoubleButton");
    EXPECT_EQ(StakeOn(GGR_2_4), 15) << "at most the room's largest stake";
    EXPECT_EQ(StakeOn(GGR_1_6), 12);
    Tap("DoubleButton");
    EXPECT_EQ(StakeOn(GGR_1_6), 12) << "30 is beyond the credit of 28";

    Tap("Eraser");
    TapPair(GGR_2_4);
    EXPECT_EQ(StakeOn(GGR_2_4), 0);
    EXPECT_EQ(MainUser().TotalBet, 12);
    EXPECT_EQ(Game().ShownCredit(), 16);
    std::vector<double> expected(kPairs);
    expected[GGR_1_6] = 12;
    EXPECT_THAT(LastSentForm(), ElementsAreArray(expected));

    Tap("SeatPage0");
    EXPECT_FALSE(Sight::FindTappable("CancelButton")) << "out of sight on another view";
    Tap("Chip0");
    TapPair(GGR_5_6);
    EXPECT_EQ(MainUser().TotalBet, 12) << "another view than the player's own seat takes no stakes";
    Tap(fmt::format("SeatPage{}", MainUser().SeatID));
    Tap("CancelButton");
    EXPECT_EQ(MainUser().TotalBet, 0);
    ExpectCreditSettled();
}

// A chip below the room's smallest stake, on a pair whose stake is below it too, is raised to it, also where stake
// and chip together would reach it.
TEST_F(GrandGallopTest, AChipOnAPairBelowTheMinimumIsRaisedToIt) {
    Sit();
    Room().MinRateLimit = 1;
    Tap("Chip0");
    for (int tap = 0; tap < 3; ++tap) TapPair(GGR_3_5);
    EXPECT_EQ(StakeOn(GGR_3_5), 3);
    Room().MinRateLimit = 4;
    TapPair(GGR_3_5);
    EXPECT_EQ(StakeOn(GGR_3_5), 7);
    TapPair(GGR_3_5);
    EXPECT_EQ(StakeOn(GGR_3_5), 8);
    EXPECT_EQ(MainUser().TotalBet, 8);
}

// Double with no stake on the board still sends the form, empty; a stake flies no coins.
TEST_F(GrandGallopTest, DoubleSendsAnEmptyFormAndAStakeFliesNoCoinsNorStirsItsPair) {
    Sit();
    const auto updates = [this] {
        return std::ranges::count_if(Server().Requests(OperationCode::RoomActorActionUpdate), [](const auto& request) {
            return request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo;
        });
    };
    const auto before = updates();
    Tap("DoubleButton");
    Wait(0.1);
    EXPECT_EQ(updates(), before + 1);
    EXPECT_THAT(LastSentForm(), ElementsAreArray(std::vector<double>(kPairs)));
    TapPair(GGR_4_6);
    Wait(0.3);
    const Node& coins = *Sight::Find("BetCoins");
    EXPECT_TRUE(std::ranges::none_of(coins.Children(), [](const Node* coin) { return coin->ActiveSelf(); }));
    const Animator& pair = Sight::Find(fmt::format("Bet{}", BetKeyOf(GGR_4_6)))->Get<Animator>();
    EXPECT_FALSE(pair.IsIn("ButtonKick")) << "a stake";
    Tap("Eraser");
    TapPair(GGR_4_6);
    EXPECT_FALSE(pair.IsIn("ButtonKick")) << "an erase";
}

// A chip wants more credit left on show than the chip itself; the eraser sounds and sends on a bare pair too; the
// chosen chip is lit green; auto and double are ready before any stake.
TEST_F(GrandGallopTest, AChipLeavesCreditInHandAndTheEraserAlwaysSends) {
    Server().account().balance = 20;
    Sit();
    EXPECT_TRUE(Sight::Find("AutoButton")->Get<Toggle>().interactable);
    EXPECT_TRUE(Sight::Find("DoubleButton")->Get<Button>().interactable);
    TapPair(GGR_2_4);
    TapPair(GGR_2_4);
    EXPECT_EQ(StakeOn(GGR_2_4), 10) << "10 left on show is not more than the chip of 10";
    Tap("Chip0");
    TapPair(GGR_2_4);
    EXPECT_EQ(StakeOn(GGR_2_4), 11);
    const auto tint = [](const char* chip) { return Sight::Find(chip)->color; };
    EXPECT_EQ(tint("Chip0"), Rgb(0x00FF00));
    EXPECT_EQ(tint("Chip1"), kWhite);
    EXPECT_EQ(tint("Eraser"), kWhite);

    Tap("Eraser");
    EXPECT_EQ(tint("Eraser"), Rgb(0x00FF00));
    EXPECT_EQ(tint("Chip0"), kWhite);
    // By its colour alone: no larger than the others, with no ring.
    EXPECT_FLOAT_EQ(Sight::Find("Eraser")->scale.x, 1);
    EXPECT_FALSE(Sight::Find("Eraser")->Child("Chosen").ActiveSelf());
    SoundPlays plays;
    const std::size_t sent = Server().Requests(OperationCode::RoomActorActionUpdate).size();
    TapPair(GGR_5_6);
    EXPECT_EQ(plays.Of(static_cast<GrandGallop_Sound>(ToInt(GrandGallop_Sound::GrandGallop_Bet1) + GGR_5_6)), 1);
    Wait(0.1);
    EXPECT_EQ(Server().Requests(OperationCode::RoomActorActionUpdate).size(), sent + 1);
    EXPECT_EQ(StakeOn(GGR_2_4), 11);
    PlayOut();
    ExpectCreditSettled();
}

// Each bet time puts the player's own seat on view, and its tab clicks once as it does.
TEST_F(GrandGallopTest, EachBetTimeClicksAsItPutsTheOwnSeatOnView) {
    Sit();
    PlayUntil("the result", [this] { return game()._s.Is<State_RelutCalculation>(); });
    SoundPlays plays;
    PlayUntil("the next bet time", [this] { return game()._s.Is<State_BetTime>(); });
    Wait(0.1);
    EXPECT_EQ(plays.Of(GrandGallop_Sound::GrandGallop_Button), 1);
    EXPECT_EQ(game().mPlayerInfo->PointIndex(), MainUser().SeatID);
    PlayOut();
}

TEST_F(GrandGallopTest, RepeatAndAutoFollowTheMultiplierNotThePair) {
    Sit();
    const int low = PairAt(3), high = PairAt(1000);
    Tap("Chip0");
    TapPair(low);
    Tap("Chip1");
    TapPair(high);
    PlayToNextBetTime();

    Tap("Chip0");
    TapPair(PairAt(5));
    Tap("RepeatButton");
    EXPECT_EQ(StakeOn(PairAt(5)), 0) << "the repeat puts last round's bets in place of this round's";
    EXPECT_EQ(StakeOn(PairAt(3)), 1);
    EXPECT_EQ(StakeOn(PairAt(1000)), 10);
    EXPECT_EQ(MainUser().TotalBet, 11);
    Tap("AutoButton");
    EXPECT_TRUE(UserInterfaceInfo().Auto);
    PlayToNextBetTime();
    EXPECT_EQ(StakeOn(PairAt(3)), 1) << "auto placed the stakes when the odds came";
    EXPECT_EQ(StakeOn(PairAt(1000)), 10);

    Tap("AutoButton");
    EXPECT_FALSE(UserInterfaceInfo().Auto) << "the flag follows the toggle";
    PlayToNextBetTime();
    EXPECT_EQ(MainUser().TotalBet, 0);
    ExpectCreditSettled();
}

// Every button of the board sounds the same click; a stake sounds its pair's own.
TEST_F(GrandGallopTest, TheBoardsButtonsClickAndAStakeSoundsItsPair) {
    Sit();
    SoundPlays plays;
    Tap("Chip0");
    TapPair(GGR_3_4);
    EXPECT_EQ(plays.Of(static_cast<GrandGallop_Sound>(ToInt(GrandGallop_Sound::GrandGallop_Bet1) + GGR_3_4)), 1);
    for (const char* button : {"DoubleButton", "AutoButton", "AutoButton", "CancelButton"}) Tap(button);
    EXPECT_EQ(plays.Of(GrandGallop_Sound::GrandGallop_Button), 5);
    // The seat pages click too, the whole table's as well as the player's own.
    Tap("SeatPage0");
    Tap(fmt::format("SeatPage{}", MainUser().SeatID));
    EXPECT_EQ(plays.Of(GrandGallop_Sound::GrandGallop_Button), 7);
    EXPECT_EQ(plays.Of(GrandGallop_Sound::GrandGallop_BetFunction), 0);
    PlayOut();
}

// With nothing from last round to repeat, repeat is still lit on the player's own seat: it clicks, and the stakes on
// the board stay as they are.
TEST_F(GrandGallopTest, RepeatWithNothingToRepeatClicksAndLeavesTheStakes) {
    Sit();
    ASSERT_TRUE(Sight::FindTappable("RepeatButton")) << "lit in the first bet time";
    Tap("Chip0");
    TapPair(GGR_2_6);
    SoundPlays plays;
    Tap("RepeatButton");
    EXPECT_EQ(plays.Of(GrandGallop_Sound::GrandGallop_Button), 1);
    EXPECT_EQ(StakeOn(GGR_2_6), 1);
    EXPECT_EQ(MainUser().TotalBet, 1);
    EXPECT_THAT(LastSentForm(), testing::Contains(1.0));
    PlayOut();
    ExpectCreditSettled();
}

// Cancel comes into sight with the odds, still until the first stake; the eraser taking the last stake off, or another
// seat's view, puts it out of sight until the player stakes again.
TEST_F(GrandGallopTest, CancelStandsStillFromTheOddsUntilTheFirstStake) {
    Sit();
    ASSERT_TRUE(Sight::Find("CancelButton")) << "in sight as the odds are in";
    EXPECT_FALSE(Sight::FindTappable("CancelButton"));
    TapPair(GGR_2_5);
    EXPECT_TRUE(Sight::FindTappable("CancelButton"));
    Tap("Eraser");
    TapPair(GGR_2_5);
    Wait(0.05);
    EXPECT_FALSE(Sight::Find("CancelButton")) << "no stake left";
    Tap("Chip0");
    TapPair(GGR_2_5);
    Wait(0.05);
    EXPECT_TRUE(Sight::FindTappable("CancelButton"));
    Tap("CancelButton");
    Wait(0.05);
    EXPECT_FALSE(Sight::Find("CancelButton")) << "taken back";
    PlayToNextBetTime();
    PlayUntil("the bet panel home", [this] { return game().camera->state() == RaceCamera::State::None; });
    ASSERT_TRUE(Sight::Find("CancelButton")) << "in sight again as the next odds come";
    Tap("SeatPage0");
    Tap(fmt::format("SeatPage{}", MainUser().SeatID));
    Wait(0.05);
    EXPECT_FALSE(Sight::Find("CancelButton")) << "back on the own seat without a stake";
    PlayOut();
}

// After the first round repeat takes a tap only while last round left stakes and the credit covers them: without
// them it is still.
TEST_F(GrandGallopTest, RepeatIsStillAfterARoundWithoutStakes) {
    Sit();
    const auto panelHome = [this] {
        PlayUntil("the bet panel home", [this] { return game().camera->state() == RaceCamera::State::None; });
    };
    PlayToNextBetTime();
    panelHome();
    ASSERT_TRUE(Sight::FindTappable("DoubleButton"));
    ASSERT_TRUE(Sight::Find("RepeatButton"));
    EXPECT_FALSE(Sight::FindTappable("RepeatButton"));
    TapPair(GGR_1_3);
    PlayToNextBetTime();
    panelHome();
    EXPECT_TRUE(Sight::FindTappable("RepeatButton")) << "last round's stake is covered";
    PlayOut();
}

// On another seat's view, and once betting has closed, the chips and the tools take no tap and stay silent.
TEST_F(GrandGallopTest, ChipsAndToolsAreStillOutsideThePlayersOwnBetting) {
    Sit();
    TapPair(GGR_1_6);
    SoundPlays plays;
    Tap("SeatPage0");
    EXPECT_EQ(plays.Of(GrandGallop_Sound::GrandGallop_Button), 1) << "the page's own click";
    for (const char* control : {"Chip0", "Eraser"}) Tap(control);
    EXPECT_EQ(plays.Of(GrandGallop_Sound::GrandGallop_Button), 1);
    // Of the tools only repeat stays in sight there, and takes no tap.
    for (const char* tool : {"DoubleButton", "AutoButton", "CancelButton"}) {
        EXPECT_FALSE(Sight::Find(tool)) << tool;
    }
    ASSERT_TRUE(Sight::Find("RepeatButton"));
    EXPECT_FALSE(Sight::FindTappable("RepeatButton"));
    EXPECT_EQ(MainUser().BetUnitIndex, 1);
    EXPECT_FALSE(UserInterfaceInfo().Auto);
    Tap(fmt::format("SeatPage{}", MainUser().SeatID));
    TapPair(GGR_1_6);
    EXPECT_EQ(StakeOn(GGR_1_6), 20) << "the chip in hand is still the room's second unit";

    PlayUntil("betting to close", [&] { return !game().mBetPlaneController->IsBet; });
    plays.Clear();
    Tap("Chip0");
    EXPECT_EQ(plays.Of(GrandGallop_Sound::GrandGallop_Button), 0);
    for (const char* tool : {"DoubleButton", "AutoButton", "CancelButton", "RepeatButton"}) {
        EXPECT_FALSE(Sight::Find(tool)) << tool << " is out of sight once betting has closed";
    }
    EXPECT_EQ(StakeOn(GGR_1_6), 20);
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(GrandGallopTest, KeysStakeOnlyWhileBettingIsOpen) {
    Sit();
    Press(Key::F4);
    Press(Key::V);
    EXPECT_EQ(StakeOn(GGR_1_6), 10);
    EXPECT_EQ(StakeOn(GGR_5_6), 10);
    PlayUntil("betting to close", [&] { return !game().mBetPlaneController->IsBet; });
    Press(Key::F4);
    EXPECT_FALSE(Sight::FindTappable("DoubleButton"));
    EXPECT_EQ(StakeOn(GGR_1_6), 10);
    EXPECT_EQ(MainUser().TotalBet, 20);
}

// Each cell shows one figure: the stake of the seat on view, which for the whole table is everybody's.
// The seat's page is framed while it is on view.
TEST_F(GrandGallopTest, TheSeatOnViewReplacesTheStakesOnTheBoardAndIsFramed) {
    Sit();
    TapPair(GGR_1_6);
    const int own = MainUser().SeatID;
    int other = 0;
    for (int seat = 1; seat <= kTableSeats && other == 0; ++seat) {
        if (seat != own && Players().NeighborBetInfo[seat].mSeatStatus == SeatStatus::Seat) other = seat;
    }
    ASSERT_NE(other, 0) << "the dealer seats neighbours";
    EXPECT_EQ(Sight::Find("SeatStake"), nullptr);
    const auto shown = [&](int view) {
        Tap(fmt::format("SeatPage{}", view));
        Wait(0.05);
        const BetForm& form =
            view == own ? MainUser().EastwardTrek_BetForm : Players().NeighborBetInfo.at(view).EastwardTrek_BetForm;
        for (int pair = 0; pair < kPairs; ++pair) {
            const int key = BetKeyOf(pair);
            EXPECT_EQ(TextOf(fmt::format("Bet{}/Stake", key)), StakeText(form.contains(key) ? form.at(key) : 0))
                << "seat " << view << ", pair " << pair;
        }
        // Its page is framed, and no other.
        for (int page = 0; page <= kTableSeats; ++page) {
            EXPECT_EQ(Sight::Find(fmt::format("SeatPage{}/ChosenMark", page)) != nullptr, page == view)
                << "seat " << view << ", page " << page;
        }
    };
    for (const int view : {other, kWholeTable, own}) shown(view);
    EXPECT_EQ(TextOf(fmt::format("Bet{}/Stake", BetKeyOf(GGR_1_6))), StakeText(10));
    Tap(fmt::format("SeatPage{}", other));
    TapPair(GGR_2_4);
    EXPECT_EQ(StakeOn(GGR_2_4), 0) << "another seat's stakes on view take none";
}

// Another seat's stakes are those of the moment its page was tapped: a bet of that seat shows once its page is tapped
// again. The whole table's follow the table.
TEST_F(GrandGallopTest, ASeatOnViewShowsItsStakesAsTheyWereWhenItsPageWasTapped) {
    Sit();
    const int own = MainUser().SeatID;
    int other = 0;
    for (int seat = 1; seat <= kTableSeats && other == 0; ++seat) {
        if (seat != own && Players().NeighborBetInfo[seat].mSeatStatus == SeatStatus::Seat) other = seat;
    }
    ASSERT_NE(other, 0) << "the dealer seats neighbours";
    const std::string stakeOf = fmt::format("Bet{}/Stake", BetKeyOf(GGR_3_4));
    const auto bet = [](int seat, double stake) {
        Players().NeighborBetInfo[seat].EastwardTrek_BetForm[BetKeyOf(GGR_3_4)] = stake;
    };
    bet(other, 5);
    Tap(fmt::format("SeatPage{}", other));
    Wait(0.05);
    EXPECT_EQ(TextOf(stakeOf), StakeText(5));
    bet(other, 7);
    Wait(0.1);
    EXPECT_EQ(TextOf(stakeOf), StakeText(5)) << "as the page was tapped";
    Tap(fmt::format("SeatPage{}", other));
    Wait(0.05);
    EXPECT_EQ(TextOf(stakeOf), StakeText(7)) << "tapped again";

    Tap(fmt::format("SeatPage{}", kWholeTable));
    bet(kWholeTable, 9);
    Wait(0.1);
    EXPECT_EQ(TextOf(stakeOf), StakeText(9)) << "the whole table's follow it";
}

// The result plane lights the bet level in hand green, as the bet panel does, and marks the seat view tapped; the
// whole table's loses its mark as betting closes.
TEST_F(GrandGallopTest, TheResultPlaneLightsTheLevelInHandAndMarksTheSeatViewTapped) {
    Sit();
    EXPECT_THAT(game().resultViews->Marked(), ElementsAre(kWholeTable));
    Tap("Chip2");
    TapPair(GGR_1_6);
    // The plane comes up from out of sight as the result begins.
    PlayUntil("the result", [this] { return game()._s.Is<State_RelutCalculation>(); }, 120);
    Wait(2);
    EXPECT_EQ(game().resultLevels->Chosen(), 4);
    for (int level = 1; level <= 4; ++level) {
        EXPECT_EQ(Sight::Find(fmt::format("ResultLevels/Level{}", level))->color, level == 4 ? Rgb(0x00FF00) : kWhite)
            << "level " << level;
    }
    // The eraser is labelled as the level of nothing, on the plane and on the bet panel, the units after it.
    EXPECT_EQ(TextOf("ResultLevels/Level1/Value"), ScoreText(0));
    EXPECT_EQ(TextOf("ResultLevels/Level2/Value"), ScoreText(Room().GetBetUnitValue(0)));
    ASSERT_NE(Scenes::FindNode("ScorePanel/Eraser", true), nullptr);
    EXPECT_EQ(Scenes::FindNode("ScorePanel/Eraser", true)->Child("Value").Get<Text>().GetText(), ScoreText(0));
    EXPECT_THAT(game().resultViews->Marked(), testing::IsEmpty());
    SoundPlays plays;
    Tap("ResultView3");
    EXPECT_THAT(game().resultViews->Marked(), ElementsAre(3));
    Tap("ResultView0");
    game().resultViews->Choose(17);
    EXPECT_THAT(game().resultViews->Marked(), ElementsAre(kWholeTable));
    EXPECT_EQ(plays.Of(GrandGallop_Sound::GrandGallop_Button), 0) << "the views are silent";
    PlayOut();
    ExpectCreditSettled();
}

// The units are written whole on the chips and on the result plane's levels, a thousand and more too.
TEST_F(GrandGallopTest, ChipsAndResultLevelsWriteTheUnitsWhole) {
    Sit();
    Room().BetUnit = {1'000, 25'000, 1'500'000};
    Tap("Chip1");
    Wait(0.1);
    const auto valueOf = [](const std::string& path) {
        const Node* node = Scenes::FindNode(path, true);
        return node ? node->Child("Value").Get<Text>().GetText() : std::string("(none)");
    };
    EXPECT_EQ(valueOf("ScorePanel/Eraser"), "0.00");
    EXPECT_EQ(valueOf("ScorePanel/Chip0"), "1,000.00");
    EXPECT_EQ(valueOf("ScorePanel/Chip1"), "25,000.00");
    EXPECT_EQ(valueOf("ScorePanel/Chip2"), "1,500,000.00");
    PlayUntil("the result", [this] { return game()._s.Is<State_RelutCalculation>(); }, 120);
    Wait(2);
    EXPECT_EQ(valueOf("ResultLevels/Level1"), "0.00");
    EXPECT_EQ(valueOf("ResultLevels/Level2"), "1,000.00");
    EXPECT_EQ(valueOf("ResultLevels/Level4"), "1,500,000.00");
    PlayOut();
}

// Taken seats are marked on the result plane as betting closes: the player's own in red, the others by whether their
// stakes reach the room's smallest start.
TEST_F(GrandGallopTest, TheResultPlaneMarksTheSeatsOfTheRound) {
    Sit();
    const int own = MainUser().SeatID;
    for (const double smallestStart : {0.0, 1e9}) {
        Stake();
        Room().MinStartRateLimit = smallestStart;
        PlayUntil("betting to close", [&] { return !game().mBetPlaneController->IsBet; });
        EXPECT_EQ(game().resultSeats->ShownSprite(own), "GG_SeatRed");
        int taken = 0, free = 0;
        for (int seat = 1; seat <= kTableSeats; ++seat) {
            if (seat == own) continue;
            const bool seated = Players().NeighborBetInfo[seat].mSeatStatus == SeatStatus::Seat;
            (seated ? taken : free) += 1;
            EXPECT_EQ(game().resultSeats->ShownSprite(seat), !seated              ? ""
                                                             : smallestStart == 0 ? "GG_SeatGreen"
                                                                                  : "GG_SeatYellow")
                << "seat " << seat << " with a smallest start of " << smallestStart;
        }
        EXPECT_GT(taken, 0);
        EXPECT_GT(free, 0);
        PlayToNextBetTime();
    }
}

// The result plane's row: this round's winners first, their odds with thousands separators, then the earlier rounds'
// entries with plain odds; an earlier round without a pair leaves its cell blank.
TEST_F(GrandGallopTest, TheResultRowWritesThisRoundsOddsGrouped) {
    Sit();
    game().resultRounds->Show({{.mainLamp = {GGR_5_6}, .subLamp = {1000}, .jackpot = 3},
                               {.mainLamp = {GGR_1_6, kNoPair, GGR_2_4}, .subLamp = {1000, 0, 20}}},
                              1);
    const Node& row = game().resultRounds->GetNode();
    const auto text = [&](int cell, std::string_view part) {
        return row.Child(fmt::format("Round{}", cell)).Child(part).Get<Text>().GetText();
    };
    EXPECT_EQ(text(0, "Pair"), "5-6");
    EXPECT_EQ(text(0, "Odds"), "1,000");
    EXPECT_EQ(text(0, "Jackpot"), "JP x3");
    EXPECT_EQ(text(1, "Pair"), "1-6");
    EXPECT_EQ(text(1, "Odds"), "1000");
    EXPECT_EQ(text(1, "Jackpot"), " ");
    for (const std::string_view part : {"Pair", "Odds", "Jackpot"}) EXPECT_EQ(text(2, part), " ") << part;
    EXPECT_EQ(text(3, "Odds"), "20");
}

// Beside the result row stand the round's three predictions, written with this round's winners: the next round's
// card does not change them while the plane is still on show.
TEST_F(GrandGallopTest, TheResultRowShowsTheRoundsPredictions) {
    Sit();
    game().ResultPlane->SetActive(true);
    RaceCard& card = RaceCard::Get();
    std::tie(card.Starter, card.Finisher, card.Sprinter) = std::tuple{4, 1, 6};
    game().resultRounds->Show({{.mainLamp = {GGR_1_4}, .subLamp = {5}}}, 1);
    const Node& predictions = game().resultRounds->GetNode().Child("Predictions");
    const auto texts = [&] {
        std::vector<std::string> shown;
        for (const std::string_view name : {"Starter", "Finisher", "Sprinter"})
            shown.push_back(predictions.Child(name).Get<Text>().GetText());
        return shown;
    };
    EXPECT_THAT(texts(), ElementsAre("4", "1", "6"));
    std::tie(card.Starter, card.Finisher, card.Sprinter) = std::tuple{2, 3, 5};
    Wait(0.2);
    EXPECT_THAT(texts(), ElementsAre("4", "1", "6"));
}

// On the result row this round's entries go out and come back every 0.6 s, starting 0.6 s after they are written:
// their texts vanish while the card stays, and the earlier rounds' entries stay lit.
TEST_F(GrandGallopTest, TheResultRowBlinksThisRoundsTextsOnly) {
    Sit();
    game().ResultPlane->SetActive(true);
    game().resultRounds->Show({{.mainLamp = {GGR_5_6, GGR_1_2}, .subLamp = {1000, 3}, .jackpot = 2},
                               {.mainLamp = {GGR_1_6}, .subLamp = {20}}},
                              1);
    const Node& row = game().resultRounds->GetNode();
    const auto lit = [&](int cell) {
        int shown = 0;
        for (const std::string_view part : {"Pair", "Odds", "Jackpot"})
            shown += row.Child(fmt::format("Round{}", cell)).Child(part).ActiveSelf() ? 1 : 0;
        return shown;
    };
    for (const auto& [after, thisRound] : {std::pair{0.3, 3}, {0.6, 0}, {0.6, 3}, {0.6, 0}}) {
        Wait(after);
        for (const int cell : {0, 1}) EXPECT_EQ(lit(cell), thisRound) << "cell " << cell;
        EXPECT_EQ(lit(2), 3);
        EXPECT_TRUE(row.Child("Round0").ActiveSelf());
        EXPECT_EQ(row.Child("Round0").alpha, 1);
    }
}

// The first winner leaves the result row as the last round left it for 0.6 s; then this round's entries are written,
// out of sight, and come in 0.6 s later. A round that reports no winning pair changes nothing on the row.
TEST_F(GrandGallopTest, TheResultRowTakesThisRoundsWinnersOnTheFirstBeatOfTheirBlink) {
    Sit();
    game().ResultPlane->SetActive(true);
    game().resultRounds->Show({{.mainLamp = {GGR_3_6}, .subLamp = {50}}});
    const Node& first = game().resultRounds->GetNode().Child("Round0");
    const auto pair = [&] { return first.Child("Pair").Get<Text>().GetText(); };
    GallopRoom& room = GallopRoom::Get();
    room.Horse_1St.clear();
    room.Horse_2Nd.clear();
    game().ReportWinners();
    Wait(1.0);
    EXPECT_EQ(pair(), "3-6");

    game().ResetArt();
    room.Horse_1St = {1};
    room.Horse_2Nd = {2};
    game().ReportWinners();
    for (const auto& [after, shown, lit] : {std::tuple{0.3, "3-6", true}, {0.4, "1-2", false}, {0.6, "1-2", true}}) {
        Wait(after);
        EXPECT_EQ(pair(), shown) << after;
        EXPECT_EQ(first.Child("Pair").ActiveSelf(), lit) << after;
    }
}

// The result plane writes the stakes of the seat on view on the bet panel: another seat's, when the player looks at
// it, and the player's own again once back on the own seat.
TEST_F(GrandGallopTest, TheResultPlaneWritesTheStakesOfTheSeatOnView) {
    Sit();
    TapPair(GGR_1_6);
    const int own = MainUser().SeatID;
    int other = 0;
    for (int seat = 1; seat <= kTableSeats && other == 0; ++seat) {
        if (seat != own && Players().NeighborBetInfo[seat].mSeatStatus == SeatStatus::Seat) other = seat;
    }
    ASSERT_NE(other, 0) << "the dealer seats neighbours";
    Tap(fmt::format("SeatPage{}", other));
    PlayUntil("the result plane", [this] { return game().ResultPlane->GetNode().ActiveSelf(); }, 180);
    Wait(0.1);
    const Node& board = game().ResultPlane->GetNode().Child("ResultBoard");
    const auto expectStakes = [&](const BetForm& form) {
        for (int pair = 0; pair < kPairs; ++pair) {
            const int key = BetKeyOf(pair);
            EXPECT_EQ(board.Child(fmt::format("Result{}", key)).Child("Stake").Get<Text>().GetText(),
                      StakeText(form.contains(key) ? form.at(key) : 0))
                << "pair " << pair;
        }
    };
    expectStakes(Players().NeighborBetInfo.at(other).EastwardTrek_BetForm);
    game().mPlayerInfo->OpenPlayerInfo(own);
    Wait(0.05);
    expectStakes(MainUser().EastwardTrek_BetForm);
    PlayOut();
}

// The result plane writes a stake whole, in the score form, from 10,000 on too, where the bet panel shortens it.
TEST_F(GrandGallopTest, TheResultPlaneWritesALargeStakeWhole) {
    Server().account().balance = 30000;
    Sit();
    Room().MaxRateLimit = 20000;
    Tap("Chip2");
    TapPair(GGR_3_4);
    for (int times = 0; times < 7; ++times) Tap("DoubleButton");
    ASSERT_EQ(StakeOn(GGR_3_4), 12800);
    PlayUntil("the result plane", [this] { return game().ResultPlane->GetNode().ActiveSelf(); }, 180);
    Wait(0.1);
    const Node& cell =
        game().ResultPlane->GetNode().Child("ResultBoard").Child(fmt::format("Result{}", BetKeyOf(GGR_3_4)));
    EXPECT_EQ(cell.Child("Stake").Get<Text>().GetText(), ScoreText(12800));
    EXPECT_EQ(ScoreText(12800), "12,800.00");
    PlayOut();
}

// The result plane writes the odds as bare numbers with separators, and the winners' odds go out and come back every
// 0.6 s, starting 0.6 s after the plane opens, while the others stay.
TEST_F(GrandGallopTest, TheResultPlaneBlinksTheWinnersOddsWrittenWithSeparators) {
    Sit();
    PlayUntil("the result plane", [this] { return game().ResultPlane->GetNode().ActiveSelf(); }, 180);
    const std::vector<int> won = game().WinningFields();
    ASSERT_FALSE(won.empty());
    const Node& board = game().ResultPlane->GetNode().Child("ResultBoard");
    const auto odds = [&](int field) -> const Node& {
        return board.Child(fmt::format("Result{}", field)).Child("Odds");
    };
    EXPECT_EQ(odds(BetKeyOf(PairAt(1000))).Get<Text>().GetText(), "1,000");
    EXPECT_EQ(odds(BetKeyOf(PairAt(3))).Get<Text>().GetText(), "3");
    for (const auto& [after, winnersLit] : {std::pair{0.3, true}, {0.6, false}, {0.6, true}, {0.6, false}}) {
        Wait(after);
        for (int field = 1; field <= kPairs; ++field) {
            const bool winner = std::ranges::count(won, field) > 0;
            EXPECT_EQ(odds(field).ActiveSelf(), !winner || winnersLit) << "field " << field << " after " << after;
        }
    }
}

// The winners' odds and this round's row start blinking as the bar frames the winners at the finish, out of sight,
// long before the plane comes up.
TEST_F(GrandGallopTest, TheWinnersBlinkFromTheFinish) {
    Sit();
    RunToTheFinish();
    ASSERT_FALSE(game()._s.Is<State_RelutCalculation>());
    ASSERT_TRUE(game().ResultPlane->GetNode().ActiveSelf());
    const Node& board = game().ResultPlane->GetNode().Child("ResultBoard");
    const int winner = game().WinningFields().front();
    const Node& odds = board.Child(fmt::format("Result{}", winner)).Child("Odds");
    EXPECT_TRUE(odds.ActiveSelf());
    Wait(0.6);
    EXPECT_FALSE(odds.ActiveSelf());
}

// Only the blinking odds tell the winners on the result plane: the staked winner and the losers all stand uncovered
// and unframed, their odds and stakes as bright, a stake of nothing too.
TEST_F(GrandGallopTest, TheResultPlaneCoversAndFramesNoPair) {
    Sit();
    Deal("win");
    Stake();
    PlayUntil("the result plane", [this] { return game().ResultPlane->GetNode().ActiveSelf(); }, 180);
    ASSERT_GT(MainUser().WinCredit(), 0);
    const Node& board = game().ResultPlane->GetNode().Child("ResultBoard");
    for (int field = 1; field <= kPairs; ++field) {
        const Node& cell = board.Child(fmt::format("Result{}", field));
        EXPECT_FALSE(cell.Child("Cover").ActiveSelf()) << field;
        EXPECT_FALSE(cell.Child("WinMark").ActiveSelf()) << field;
        EXPECT_EQ(cell.Child("Odds").alpha, 1) << field;
        EXPECT_EQ(cell.Child("Stake").alpha, 1) << field;
    }
}

// The race's jackpot show leaves the tool plane as the round has it: the menu stays free through the show, and the
// history opened and closed during it gives the menu back.
TEST_F(GrandGallopTest, TheJackpotShowLeavesTheMenuFree) {
    Sit();
    Deal("jackpot");
    Stake();
    PlayUntil("the jackpot show", [this] { return game()._s.Is<State_JPAward>(); }, 180);
    Wait(1.5);
    MainPlaneManager& plane = *MainPlaneManager::Instance();
    EXPECT_FALSE(plane.OtherButton.IsLock) << "as the show begins";
    plane.HistoryButtonClick();
    ASSERT_TRUE(plane.OtherButton.IsLock) << "the history window locks the menu";
    plane.CloseHis();
    EXPECT_FALSE(plane.OtherButton.IsLock) << "and gives it back as it closes";
    PlayUntil("the next bet time", [this] { return game()._s.Is<State_BetTime>(); }, 180);
    EXPECT_FALSE(plane.OtherButton.IsLock);
}

// The jackpot show counts its frames from its start; while the room waits for every game end it reports when the count
// is 0 or past 50, and then every 51 frames. Meanwhile the waiting panel is back in the middle of the screen.
TEST_F(GrandGallopTest, TheJackpotShowReportsTheGameEndByItsOwnAge) {
    struct Show : GallopJPAward {
        using GallopJPAward::GallopJPAward;
        using GallopJPAward::KeepTableGoing;
    };
    struct Case {
        int framesBefore;  // of the show, before the room waits
        int framesWaiting;
        int reports;
    };
    Sit();
    for (const Case& test :
         {Case{0, 1, 1}, Case{0, 52, 2}, Case{20, 31, 0}, Case{20, 32, 1}, Case{60, 1, 1}, Case{60, 52, 2}}) {
        const std::size_t before = Server().Requests(OperationCode::RoomActorActionUpdate).size();
        Show show(game()._s, game());
        Node& waiting = *game().GetNode().Parent()->FindDescendant("WaitingPanel");
        waiting.position = {0, -900};
        waiting.SetActive(false);
        for (int frame = 0; frame < test.framesBefore; ++frame) show.KeepTableGoing();
        EXPECT_FALSE(waiting.ActiveSelf()) << "not before the room waits";
        const GameStateCode state = Room().state;
        Room().state = GameStateCode::GetAllRoomPlayerDone;
        for (int frame = 0; frame < test.framesWaiting; ++frame) show.KeepTableGoing();
        Room().state = state;
        EXPECT_TRUE(waiting.ActiveSelf());
        EXPECT_EQ(waiting.position.XY(), Vec2());
        Wait(0.1);
        const auto requests = Server().Requests(OperationCode::RoomActorActionUpdate);
        const auto reports = std::count_if(requests.begin() + before, requests.end(), [](const auto& request) {
            return request.actorUpdataCode == ActorUpdataCode::UpdateGameState;
        });
        EXPECT_EQ(reports, test.reports) << test.framesBefore << " frames, then " << test.framesWaiting << " waiting";
    }
}

// Both marquees move up out of the race's way, and come back to the game's own place for the result.
TEST_F(GrandGallopTest, TheMarqueesMakeWayForTheRace) {
    Sit();
    Stake();
    const auto places = [] {
        return std::vector{MarqueeManager::Instance()->GetNode().position.XY(),
                           CarouselMarqueeManager::Instance()->GetNode().position.XY()};
    };
    const std::vector<Vec2> own = places();
    PlayUntil("the race", [&] { return game().camera->state() == RaceCamera::State::Start_CamFollow01; });
    for (const Vec2 place : places()) {
        EXPECT_FLOAT_EQ(place.x, 0);
        EXPECT_FLOAT_EQ(place.y, RaceCamera::kRaceMarqueeY);
    }
    PlayUntil("the result", [&] { return game().camera->state() == RaceCamera::State::Ending_PanelMove; });
    Wait(0.05);
    for (std::size_t strip = 0; strip < own.size(); ++strip) {
        EXPECT_FLOAT_EQ(places()[strip].x, own[strip].x);
        EXPECT_FLOAT_EQ(places()[strip].y, own[strip].y);
    }
    EXPECT_NE(own[0].y, RaceCamera::kRaceMarqueeY);
}

// Auto goes off with the stakes, or the same short stake would be placed and taken back every round.
TEST_F(GrandGallopTest, ATotalBelowTheSmallestStartIsTakenBackWhenTheRaceStarts) {
    Sit();
    Tap("Chip0");
    TapPair(GGR_3_4);
    Tap("AutoButton");
    ASSERT_TRUE(UserInterfaceInfo().Auto);
    Room().MinStartRateLimit = 5;
    PlayUntil("the race", [&] { return game().camera->state() != RaceCamera::State::None; });
    EXPECT_THAT(LastSentForm(), ElementsAreArray(std::vector<double>(kPairs)));
    EXPECT_FALSE(UserInterfaceInfo().Auto);
    EXPECT_FALSE(game().betPlane->GetNode().Child("AutoButton").Get<Toggle>().IsOn());
    PlayOut();
    EXPECT_EQ(Server().account().balance, 10'000);
    ExpectCreditSettled();
    PlayToNextBetTime();
    EXPECT_EQ(MainUser().CalTotalBet(), 0) << "auto placed the stake again";
}

// Below the room's smallest start, a short stake or none at all, the race start takes the stakes back and reports one
// empty form; at the smallest start nothing is sent.
TEST_F(GrandGallopTest, TheRaceStartReportsOneEmptyFormBelowTheSmallestStart) {
    struct Case {
        int chips;
        double smallestStart;
        long emptyForms;
    };
    Sit();
    for (const Case test : {Case{0, 5, 1}, Case{1, 5, 1}, Case{0, 0, 0}, Case{1, 1, 0}}) {
        for (int chip = 0; chip < test.chips; ++chip) {
            Tap("Chip0");
            TapPair(GGR_3_4);
        }
        Room().MinStartRateLimit = test.smallestStart;
        PlayUntil("the count's end", [this] { return !game().mBetPlaneController->IsBet; });
        const auto emptyForms = [this] {
            const auto requests = Server().Requests(OperationCode::RoomActorActionUpdate);
            return std::ranges::count_if(requests, [](const GameData& request) {
                return request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo &&
                       std::ranges::all_of(request.betInfo->Info, [](double stake) { return stake == 0; });
            });
        };
        const auto before = emptyForms();
        PlayUntil("the race", [&] { return game().camera->state() != RaceCamera::State::None; });
        Wait(0.5);
        EXPECT_EQ(emptyForms() - before, test.emptyForms)
            << test.chips << " chips, smallest start " << test.smallestStart;
        PlayToNextBetTime();
    }
}

// A round joined locks the exit as the race starts, a second after the count, and not before.
TEST_F(GrandGallopTest, TheExitLocksAsTheRaceStarts) {
    Sit();
    Deal("lose");
    Stake();
    const ToolButton& exit = MainPlaneManager::Instance()->ExitButton;
    PlayUntil("the count's end", [this] { return !game().mBetPlaneController->IsBet; });
    const double closed = Time::Now();
    Wait(0.5);
    EXPECT_FALSE(exit.IsLock);
    PlayUntil("the race", [&] { return game().camera->state() != RaceCamera::State::None; });
    EXPECT_NEAR(Time::Now() - closed, 1, 0.1);
    EXPECT_TRUE(exit.IsLock);
    PlayOut();
}

// The bet panel's predictions are the room's every frame: until the next round's odds come in, the last round's.
TEST_F(GrandGallopTest, ThePredictionsKeepTheLastRoundsUntilTheOddsComeIn) {
    Sit();
    const RaceCard card = RaceCard::Get();
    PlayUntil("the result", [this] { return game()._s.Is<State_RelutCalculation>(); });
    Server().Fail(OperationCode::GetMagnificationForm, {.kind = server::Failure::Silence, .times = 1});
    PlayUntil("the next bet time", [this] { return game()._s.Is<State_BetTime>(); });
    Wait(0.5);
    ASSERT_TRUE(Room().MagnificationForm.empty());
    const int numbers[] = {card.Starter, card.Finisher, card.Sprinter};
    for (int prediction = 0; prediction < 3; ++prediction) {
        EXPECT_EQ(TextOf(fmt::format("Prediction{}", prediction)), std::to_string(numbers[prediction]));
    }
}

// The game end goes out in the frame that the win has been counted into the credit.
TEST_F(GrandGallopTest, TheGameEndIsReportedAsTheCountEnds) {
    const auto gameEnds = [this] {
        const auto requests = Server().Requests(OperationCode::RoomActorActionUpdate);
        return std::ranges::count(requests, ActorUpdataCode::UpdateGameState, &GameData::actorUpdataCode);
    };
    Sit();
    Deal("win");
    Stake();
    PlayUntil("the win", [&] { return game()._s.Is<State_RelutCalculation>() && MainUser().ArtWinCredit() > 0; });
    PlayUntil("the count's end", [&] { return MainUser().ArtWinCredit() <= 0; });
    const auto before = gameEnds();
    const double counted = Time::Now();
    PlayUntil("the game end", [&] { return gameEnds() > before; });
    EXPECT_LT(Time::Now() - counted, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// A second after the count ends, as the race starts, connecting; then waiting for the others. The plane closes with
// the result and stays closed through the count.
TEST_F(GrandGallopTest, TheTipsFollowTheRaceStartAndLeaveTheResultBare) {
    Sit();
    Deal("win");
    Stake();
    PlayUntil("the count's end", [&] { return !game().mBetPlaneController->IsBet; });
    const double closed = Time::Now();
    EXPECT_FALSE(game().Status->IsShown());
    std::vector<TipStatus> shown;
    PlayUntil("the result", [&] {
        const auto tip = game().Status->Shown();
        if (tip && shown.empty()) EXPECT_NEAR(Time::Now() - closed, 1, 0.05);
        if (tip && (shown.empty() || shown.back() != *tip)) shown.push_back(*tip);
        return game()._s.Is<State_RelutCalculation>();
    });
    EXPECT_THAT(shown, ElementsAre(TipStatus::ConnectServer, TipStatus::SameStatus));
    EXPECT_EQ(game().Status->GetNode().Child("Banner").size, Vec2(730, 182)) << "as the waiting tip left it";
    PlayUntil("the next round", [&] {
        if (!game()._s.Is<State_RelutCalculation>()) return true;
        EXPECT_FALSE(game().Status->IsShown());
        return false;
    });
    PlayOut();
    ExpectCreditSettled();
}

// The race runs to the server's placings, the bar frames the winners, and the shown credit ends as the server's.
TEST_F(GrandGallopTest, EachFinishComesInTheServersOrder) {
    Sit();
    for (const char* scenario : {"win", "dead-heat", "fall", "jackpot-multiple"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        RunToTheFinish();
        if (std::string_view(scenario) == "fall") {
            const GallopRoom& room = GallopRoom::Get();
            EXPECT_EQ(game().race.Fallen(), std::vector(room.Horse_Fall.begin(), room.Horse_Fall.end()));
        }
        PlayOut();
        ExpectCreditSettled();
    }
}

// The gates stay in sight through the start: each closed gate's picture gives way to an open one, and the reset
// closes them again.
TEST_F(GrandGallopTest, TheGatesOpenAtTheGunAndCloseAtTheReset) {
    Sit();
    const auto gatesShow = [](std::string_view sprite) {
        for (int gate = 1; gate <= kHorses; ++gate) {
            const Node* node = Sight::Find(fmt::format("Gate{}", gate));
            if (node == nullptr || node->Get<Image>().sprite != FindSprite(sprite)) return false;
        }
        return true;
    };
    EXPECT_TRUE(gatesShow("GG_Gate"));
    Deal("win");
    Stake();
    PlayUntil("the gates", [this] { return game().race.GatesOpen(); }, 60);
    Wait(0.1);
    EXPECT_TRUE(gatesShow("GG_GateOpen"));
    PlayToNextBetTime();
    EXPECT_TRUE(gatesShow("GG_Gate"));
}

// A race watched before any bet time of this client's is silent: no gun, no race song and no home-stretch song; the
// race after a bet time has them all.
TEST_F(GrandGallopTest, ARaceBeforeAnyBetTimeHasNoGunAndNoSongs) {
    Sit();
    const auto toTheStart = [this] {
        Stake();
        PlayUntil("the start", [this] { return game().camera->performanceSrtat; }, 60);
    };
    toTheStart();
    const auto raceSongs = [](const SoundPlays& plays) {
        using enum GrandGallop_Song;
        return plays.Of(GrandGallop_PlayingBGM_01) + plays.Of(GrandGallop_PlayingBGM_02) +
               plays.Of(GrandGallop_PlayingBGM_03) + plays.Of(GrandGallop_PlayingBGM_04);
    };
    for (const bool betTimeSeen : {false, true}) {
        SCOPED_TRACE(betTimeSeen ? "after a bet time" : "before any bet time");
        GrandGallopGM::noBetMusic = betTimeSeen;
        SoundPlays plays;
        ASSERT_FALSE(game().race.GatesOpen());
        ASSERT_FALSE(game().race.horses()[0].gFX_Stop);
        PlayUntil("the finish", [&] { return game().race.horses()[0].gFX_Stop; }, 120);
        EXPECT_EQ(plays.Of(GrandGallop_Sound::GrandGallop_Gun), betTimeSeen ? kHorses : 0);
        EXPECT_EQ(raceSongs(plays), betTimeSeen ? 1 : 0);
        EXPECT_EQ(plays.Of(GrandGallop_Song::GrandGallop_HourceRun), betTimeSeen ? 1 : 0);
        PlayToNextBetTime();
        toTheStart();
    }
}

// The home-stretch song takes the music channel as the first horse enters the stretch: the race song ends at once,
// with no fade, and so do the songs after it as the next comes in.
TEST_F(GrandGallopTest, TheRaceSongsGiveWayAtOnce) {
    Sit();
    Stake();
    const auto music = [] {
        std::vector<std::string> names;
        for (const auto& song : GameAudio().Player().SoundingNow(AudioInfo::AudioType::music)) {
            names.push_back(song.fadingOut ? song.name + " fading" : song.name);
        }
        return names;
    };
    using enum GrandGallop_Song;
    for (const GrandGallop_Song next : {GrandGallop_HourceRun, GrandGallop_GrayScreenBGM}) {
        SCOPED_TRACE(EnumName(next));
        SoundPlays plays;
        PlayUntil("the song", [&] { return plays.Of(next) > 0; }, 120);
        Wait(0.1);
        EXPECT_THAT(music(), ElementsAre(EnumName(next)));
    }
}

// Each lane table, with the lanes by running order or by horse, runs through the scene and its camera to the finish.
TEST_F(GrandGallopTest, EveryTrackAndPlayerModeRunsToTheServersFinish) {
    Sit();
    for (int playerMode = 0; playerMode < 2; ++playerMode) {
        for (int trackMode = 0; trackMode < 3; ++trackMode) {
            SCOPED_TRACE(fmt::format("player mode {}, track mode {}", playerMode, trackMode));
            std::vector<int> script = RaceCard::Get().ranking_location;
            script.at(kHorses) = playerMode;
            script.at(kHorses + 1) = trackMode;
            game().race.HorseRun(script);
            ASSERT_EQ(game().race.TrackMode(), trackMode);
            ASSERT_EQ(game().race.PlayerMode(), playerMode);
            Stake();
            RunToTheFinish();
            PlayToNextBetTime();
        }
    }
    ExpectCreditSettled();
}

// From the frame the race froze: the gray screen 2 s later and for 9 s, then the pan to the finish, which lets the win
// be counted 2 s and 4 s after it has arrived.
TEST_F(GrandGallopTest, TheCameraSetsThePaceOfTheRoundsEnd) {
    Sit();
    Deal("win");
    Stake();
    PlayUntil("the finish", [&] { return game().race.horses()[0].gFX_Stop; });
    const double frozen = Time::Now();
    const auto since = [&] { return Time::Now() - frozen; };
    PlayUntil("the gray screen", [] { return Sight::Find("ResultGray") != nullptr; });
    EXPECT_NEAR(since(), 2, 0.05);
    PlayUntil("the ending pan", [&] { return game()._s.Is<State_RelutCalculation>(); });
    EXPECT_NEAR(since(), 11, 0.05);
    EXPECT_EQ(Sight::Find("ResultGray"), nullptr);
    PlayUntil("the camera's rest", [&] { return game().camera->state() == RaceCamera::State::ReadyToRestart; });
    const double rested = Time::Now();
    const double credit = Game().ShownCredit();
    PlayUntil("the count", [&] { return Game().ShownCredit() > credit; });
    EXPECT_NEAR(Time::Now() - rested, 4, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// The result plane stands where the ending pan left it through the reset, its blinking stopped and the round's stakes
// kept, until the next odds come in; then it slides down and away as the bet panel comes back.
TEST_F(GrandGallopTest, TheResultPlaneStandsThroughTheResetAndSlidesAway) {
    Sit();
    Deal("win");
    Stake();
    PlayUntil("the result", [&] { return game()._s.Is<State_RelutCalculation>(); }, 180);
    const Node& plane = game().ResultPlane->GetNode();
    const Node& odds =
        plane.Child("ResultBoard").Child(fmt::format("Result{}", game().WinningFields().front())).Child("Odds");
    const Node& row = game().resultRounds->GetNode().Child("Round0").Child("Pair");
    const auto staked =
        std::ranges::find_if(MainUser().EastwardTrek_BetForm, [](auto entry) { return entry.second > 0; });
    ASSERT_NE(staked, MainUser().EastwardTrek_BetForm.end());
    const std::string roundStake = StakeText(staked->second);
    const Text& stake =
        plane.Child("ResultBoard").Child(fmt::format("Result{}", staked->first)).Child("Stake").Get<Text>();
    ASSERT_EQ(stake.GetText(), roundStake);
    PlayUntil("the reset", [&] { return game()._s.Is<State_ArtReset>(); });
    ASSERT_TRUE(plane.ActiveSelf());
    const float standing = plane.position.y;
    for (int beat = 0; beat < 4; ++beat) {
        EXPECT_TRUE(odds.ActiveSelf()) << beat;
        EXPECT_TRUE(row.ActiveSelf()) << beat;
        EXPECT_EQ(stake.GetText(), roundStake) << beat;
        EXPECT_EQ(plane.position.y, standing) << beat;
        Wait(0.3);
    }
    PlayUntil("the slide", [&] { return game().camera->state() == RaceCamera::State::Result_To_Score; });
    Wait(0.1);
    EXPECT_TRUE(plane.ActiveSelf());
    EXPECT_LT(plane.position.y, standing);
    EXPECT_GT(plane.position.y, standing - 900);
    PlayUntil("the bet panel home", [&] { return game().camera->state() == RaceCamera::State::None; });
    Wait(0.5);
    EXPECT_NEAR(plane.position.y, standing - 900, 1) << "below the screen";
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(GrandGallopTest, AFastRoomCountsTheWinWithoutTheRaceState) {
    Sit();
    Deal("fast");
    Stake();
    bool raced = false;
    PlayUntil("the result", [&] {
        raced = raced || game()._s.Is<State_Race>();
        return game()._s.Is<State_RelutCalculation>();
    });
    EXPECT_FALSE(raced);
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(GrandGallopTest, ARoomEnteredInMidRoundIsJoinedAtItsNextBetTime) {
    SignIn();
    WaitUntil("the lobby", [&] {
        if (TryTap("Game_GrandGallop")) Wait(1);
        return Sight::Find("LobbyExitButton") != nullptr;
    });
    for (const char* name : {"Seat_2_1", "EnterButton", "BetLimitInfoCloseButton"}) Tap(name);
    EXPECT_NE(Room().state, GameStateCode::SetBetTime);
    EXPECT_TRUE(Sight::Find("WaitingPanel") != nullptr);
    WaitForOdds();
    Stake();
    PlayOut();
    ExpectCreditSettled();
}

// Once the player has left, the waiting race camera starts no bet-time song while the room says goodbye.
TEST_F(GrandGallopTest, LeavingStartsNoSongOnTheWayOut) {
    Sit();
    ASSERT_EQ(game().camera->state(), RaceCamera::State::None);
    Wait(0.5);
    ASSERT_TRUE(GameAudio().IsSpecialSongPlaying(GrandGallop_Song::GrandGallop_BetBGM_slow));
    SoundPlays plays;
    Tap("ExitButton");
    WaitUntil("the lobby", [&] {
        EXPECT_EQ(plays.Of(GrandGallop_Song::GrandGallop_BetBGM_slow), 0) << "the bet-time song came back";
        return Sight::Find("LobbyExitButton") != nullptr;
    });
    EXPECT_FALSE(RaceCamera::exitroom_WithOutMusic);
}

// A developer's room of its own: credit at a display rate of 100 from the start, and odds that the board deals
// itself, which the cells, the bottom bar and the gray screen all show. The predictions, the server's, stay blank.
TEST_F(GrandGallopTest, TheTestModeDealsTheOddsItself) {
    UseSettings(R"({"TsetStaticVar": true})");
    SignIn();
    Enter("GrandGallop");
    EXPECT_EQ(Game().ShownCredit(), 20000);
    EXPECT_EQ(UserInterfaceInfo().Rate, 100);
    EXPECT_EQ(Room().ConversionRaito, 100);
    WaitForOdds();

    const std::vector<int> served = Server().Rooms(GameKind::GrandGallop).at(Sys().roomNumber - 1)->PayTable();
    std::vector<int> steps, ladder(kPairs);
    std::iota(ladder.begin(), ladder.end(), 0);
    for (int pair = 0; pair < kPairs; ++pair) {
        steps.push_back(Room().MagnificationForm.at(pair));
        EXPECT_EQ(TextOf(fmt::format("Bet{}/Odds", BetKeyOf(pair))), std::to_string(Multiplier(steps[pair])));
        EXPECT_EQ(game().bar->Sequence().at(steps[pair]), pair) << "the bar orders the pairs by these steps";
    }
    EXPECT_THAT(steps, testing::UnorderedElementsAreArray(ladder));
    EXPECT_NE(steps, std::vector(served.begin(), served.begin() + kPairs));
    for (int prediction = 0; prediction < 3; ++prediction) {
        EXPECT_EQ(TextOf(fmt::format("Prediction{}", prediction)), " ");
    }

    Deal("win");
    TapPair(GGR_1_6);
    PlayUntil("the gray screen", [] { return Sight::Find("ResultGray") != nullptr; });
    const GallopRoom& room = GallopRoom::Get();
    int highest = 0;
    for (const int pair : WinningPairs(room.Horse_1St, room.Horse_2Nd)) {
        highest = std::max(highest, Multiplier(steps[pair]));
    }
    EXPECT_EQ(TextOf("ResultGray/Board/Odd"), std::to_string(highest));
    PlayOut();
    ExpectCreditSettled();
}

// With IsRealResult off the bet time is counted here from the seconds it began with, unannounced. A count held up by a
// pause closes betting after the server has, and one that runs ahead closes it first; either way the round goes on
// with the server's states.
TEST_F(GrandGallopTest, WithoutRealResultsTheBetTimeIsCountedHere) {
    UseSettings(R"({"IsRealResult": false})");
    SignIn();
    Enter("GrandGallop");
    WaitForOdds();
    Stake();
    TableGame::PauseGame(true);
    Wait(4);
    TableGame::PauseGame(false);
    Wait(0.1);
    EXPECT_NEAR(std::stoi(TextOf("BetTime/BetSeconds")), Room().BetTime + 4, 1) << "the count stood still meanwhile";
    PlayUntil("the server to close the bets", [] { return Room().state >= GameStateCode::GetAllBetInfo; });
    EXPECT_TRUE(game().mBetPlaneController->IsBet);
    PlayOut();
    ExpectCreditSettled();

    Stake();
    Time::SetScale(2);
    PlayUntil("betting to close", [&] { return !game().mBetPlaneController->IsBet; });
    Time::SetScale(1);
    EXPECT_EQ(Room().state, GameStateCode::SetBetTime);
    EXPECT_GT(Room().BetTime, 2) << "the server still takes bets";
    PlayOut();
    ExpectCreditSettled();
}

// The list's row pictures the winning pair alone; the dead heat and the jackpot multiple are badges over the detail.
TEST_F(GrandGallopTest, TheRecordsBadgeADeadHeatAndAJackpotOverTheDetailOnly) {
    Sit();
    std::vector<UserGameAccountData>& records = Server().account().history[GameKind::GrandGallop];
    records.clear();
    UserGameAccountData& record = records.emplace_back();
    record.SerialNo = "7";
    record.LogTime = Time::Date().Format("yyyy/MM/dd");
    record.TotalBet = 10;
    record.Result = "1;5,6;2";
    record.PlayInfo = "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14;0,0,0,10,0,0,0,0,0,0,0,0,0,0,0;0";
    Tap("MenuButton");
    Tap("HistoryButton");
    auto& history = MainPlaneManager::Instance()->historyObj->Get<GameHistory>();
    history.SearchResult();
    WaitUntil("the record", [&] { return history.RowCount() == 1; });

    std::vector<std::string> pictures;
    for (const Node* picture : WaitFor("HistoryRow0/result/Thumbnail").Children()) pictures.push_back(picture->name);
    EXPECT_THAT(pictures, ElementsAre(fmt::format("GG_Pair{}", GGR_1_5)));
    EXPECT_EQ(Scenes::FindNode("HistoryRow0/result/Side/Marks/Mark"), nullptr);

    Tap("HistoryRow0");
    std::vector<std::string> badges;
    for (const Node* mark : WaitFor("Above/Marks").Children()) {
        badges.push_back(mark->Child("Words").Get<Text>().GetText());
    }
    EXPECT_THAT(badges, ElementsAre("MUTLTIPLEX 1-5,6", "JP X 2"));
    // The pair's picture is the list's: in the detail only its line's icon shows it.
    const std::vector<Image*> shown = Scenes::FindNode("HistoryDetail")->FindAllInChildren<Image>();
    EXPECT_EQ(std::ranges::count_if(
                  shown, [](const Image* image) { return image->GetNode().name == fmt::format("GG_Pair{}", GGR_1_5); }),
              1);
    EXPECT_EQ(history.Misreadings(), 0);
}

// Five seconds without a reply free the search and nothing more: no busy tip, the loading tip stays, and the late
// reply is still drawn. Closing the window then puts the loading tip away.
TEST_F(GrandGallopTest, AnUnansweredQueryOnlyFreesTheSearch) {
    Sit();
    std::vector<UserGameAccountData>& records = Server().account().history[GameKind::GrandGallop];
    records.assign(2, {});
    for (UserGameAccountData& record : records) {
        record.LogTime = Time::Date().Format("yyyy/MM/dd");
        record.Result = "3;1;0";
    }
    Tap("MenuButton");
    Tap("HistoryButton");
    auto& history = MainPlaneManager::Instance()->historyObj->Get<GameHistory>();
    for (const bool answered : {true, false}) {
        Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
        Tap("HistorySearchButton");
        Wait(4.8);
        EXPECT_TRUE(HistoryPage::Get().SearchType);
        Wait(0.4);
        EXPECT_FALSE(HistoryPage::Get().SearchType) << "a new search may be sent";
        EXPECT_TRUE(Sys().IsLoadTipShown());
        EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
        if (!answered) break;
        const UserAccountData asked = *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata;
        SocketController::GetUserAccount(MainUser().UniquelID, asked.StartTime, asked.EndTime, 1, asked.DataUnitNum);
        Wait(0.2);
        EXPECT_EQ(history.RowCount(), 2);
        EXPECT_FALSE(Sys().IsLoadTipShown());
    }
    Tap("HistoryCloseButton");
    EXPECT_FALSE(Sys().IsLoadTipShown());
}

// The dead-heat badge counts the horses placed, an empty second place as one horse 0: three or more show it, as
// first and second places joined by "-".
TEST_F(GrandGallopTest, TheDeadHeatBadgeCountsThreeHorsesPlaced) {
    Sit();
    struct Case {
        const char* result;
        std::vector<std::string> badges;
    };
    const Case cases[] = {{"3;1;0", {}},
                          {"2,4;;2", {"MUTLTIPLEX 2,4-0", "JP X 2"}},
                          {"1;5,6;0", {"MUTLTIPLEX 1-5,6"}},
                          {"1,2;3;0", {"MUTLTIPLEX 1,2-3"}},
                          {"1;;0", {}}};
    for (const Case& test : cases) {
        HistoryRow row;
        row.result = test.result;
        std::vector<std::string> badges;
        for (const Phrase& mark : ReadRecord(row).marks) badges.push_back(mark.Str());
        EXPECT_EQ(badges, test.badges) << test.result;
    }
}

}  // namespace
}  // namespace gh::grand_gallop

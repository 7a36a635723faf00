// How the family's round answers the player, and what is this game's own.
#include <set>

#include "core/audio/HallSounds.h"
#include "devtools/drive/Sight.h"
#include "engine/Input.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Particles.h"
#include "games/slots/LuckyMaru3/Manager.h"
#include "games/slots/LuckyMaru3/Sounds.h"
#include "games/slots/TopReelCascade/FakeDrop.h"
#include "games/slots/TopReelCascade/Scene.h"
#include "platform/Preferences.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotGameStates.h"
#include "tests/support/SlotRoundTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::lucky_maru3 {
namespace {

class LuckyMaru3Round : public SlotRoundTest<LuckyMaru3_QvGM> {
protected:
    void SetUp() override {
        SignIn();
        Enter("LuckyMaru3");
    }

    static LuckyMaru3_QvGM& Slot() { return *Scenes::Find<LuckyMaru3_QvGM>(); }
    static int Lantern() { return Slot().magnificationController->Value(); }
    double& Balance() { return Server().account().balance; }

    template <class S>
    void WaitForState() {
        PlayUntil("the state", [] { return Slot()._S->Is<S>(); });
    }

    double SecondsOfRoll(const std::string& scenario) {
        Deal(scenario);
        Stake();
        WaitForState<Slot_State_RollRun>();
        const double start = Time::Now();
        WaitUntil("the reels to rest", [] { return Slot().window->AtRest(); });
        const double seconds = Time::Now() - start;
        PlayOut();
        return seconds;
    }

    static void ExpectLastBoard() {
        for (int cell = 0; cell < top_reel_cascade::kCellCount; ++cell) {
            EXPECT_EQ(Slot().window->TileAt(cell).piece(), Slot().steps.back().board[cell]) << "cell " << cell;
        }
    }
};

TEST_F(LuckyMaru3Round, EachSpeedHasItsRhythmAndThreeCoinsTease) {
    constexpr double kLanding = 0.4;
    EXPECT_NEAR(SecondsOfRoll("lose"), 6 * 0.3 + kLanding, 0.2);
    Tap("TurboButton");
    EXPECT_NEAR(SecondsOfRoll("lose"), 6 * 0.2 + kLanding, 0.2);
    Tap("TurboButton");
    EXPECT_LT(SecondsOfRoll("lose"), 1);
    EXPECT_GT(SecondsOfRoll("anticipation"), 3 * 2);
    Tap("TurboButton");
    EXPECT_LT(SecondsOfRoll("anticipation"), 0.1);
}

// Each column that is not teased sounds its stop as it overshoots, before it settles; the top reel has no stop sound.
TEST_F(LuckyMaru3Round, ColumnsSoundTheirStopAsTheyOvershoot) {
    SoundPlays plays;
    std::vector<int> stopsHeard;  // at each overshoot, in turn
    for (int column = 0; column < top_reel_cascade::kColumns; ++column) {
        Slot().window->columns->ReelAt(column).onCellsIn.Subscribe(
            plays, [&] { stopsHeard.push_back(plays.Of(LuckyMaru3_Sound::LMU_snd_reel_stop)); });
    }
    Deal("lose");
    Stake();
    PlayOut();
    EXPECT_EQ(stopsHeard, (std::vector{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(plays.Of(LuckyMaru3_Sound::LMU_snd_reel_stop), top_reel_cascade::kColumns);
}

// The score comes half a second after the last column's overshoot; after a tease, half a second after the teased
// column has rested.
TEST_F(LuckyMaru3Round, TheScoreFollowsTheLastOvershootOrTheTeasedColumnsRest) {
    SoundPlays owner;
    double lastOvershoot = 0;
    Slot().window->columns->ReelAt(top_reel_cascade::kColumns - 1).onCellsIn.Subscribe(owner, [&] {
        lastOvershoot = Time::Now();
    });
    Deal("lose");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    EXPECT_NEAR(Time::Now() - lastOvershoot, 0.5, 0.05);
    PlayOut();

    Deal("anticipation");
    Stake();
    WaitForState<Slot_State_RollRun>();
    WaitUntil("the reels to rest", [] { return Slot().window->AtRest(); }, 30);
    const double rested = Time::Now();
    WaitForState<Slot_State_ScoreAnimation>();
    EXPECT_NEAR(Time::Now() - rested, 0.5, 0.05);
    PlayOut();
}

// A teased column is told to stop and eases in half a second to a sixth of its pace, at which it lands; the light over
// it fades out in half a second from the overshoot.
TEST_F(LuckyMaru3Round, ATeasedColumnLandsSlowlyAndItsLightFadesFromTheOvershoot) {
    constexpr float kLandingPace = 0.2f / 1.2f;
    Deal("anticipation");
    Stake();
    WaitForState<Slot_State_RollRun>();
    const int column = Slot().steps.front().Scatter_Info.Spot_Light_ReelNum;  // the reel after the third coin's
    const Node& light = *Slot().window->columns->GetNode().FindChild(fmt::format("Reel{}Hint", column));
    Reel& reel = Slot().window->columns->ReelAt(column);
    SoundPlays owner;
    double overshoot = 0;
    reel.onCellsIn.Subscribe(owner, [&] { overshoot = Time::Now(); });
    WaitUntil("the light", [&] { return light.ActiveSelf(); });
    WaitUntil("the stop", [&] { return reel.IsToldToStop(); });
    Wait(0.25);
    EXPECT_NEAR(reel.pace, (1 + kLandingPace) / 2, 0.05);
    WaitUntil("the overshoot", [&] { return overshoot > 0; });
    WaitUntil("a quarter of a second", [&] { return Time::Now() - overshoot >= 0.25; });
    EXPECT_TRUE(light.ActiveSelf());
    EXPECT_NEAR(light.Child("Frame").alpha, 0.5, 0.15);
    WaitUntil("the light to go", [&] { return !light.ActiveSelf(); });
    EXPECT_NEAR(Time::Now() - overshoot, 0.5, 0.1);
    EXPECT_EQ(light.Child("Frame").alpha, 1);
    WaitUntil("the landing", [&] { return !reel.IsSpinning(); });
    EXPECT_NEAR(reel.pace, kLandingPace, 1e-4);
    PlayOut();
    Deal("lose");
    Stake();
    Wait(0.1);
    EXPECT_EQ(reel.pace, 1) << "the next spin runs at full pace";
    PlayOut();
}

// The glow behind a teased column outlasts its light's fade only until the next column is teased; it goes as the
// reels come to rest.
TEST_F(LuckyMaru3Round, TheGlowBehindATeasedColumnGoesAsTheNextIsTeased) {
    Deal("anticipation");
    Stake();
    WaitForState<Slot_State_RollRun>();
    const int teased = Slot().steps.front().Scatter_Info.Spot_Light_ReelNum;
    ASSERT_LT(teased, top_reel_cascade::kColumns - 1) << "two columns to tease";
    const Node& columns = Slot().window->columns->GetNode();
    const auto glow = [&](int column) { return columns.FindChild(fmt::format("Reel{}TeaseGlow", column)); };
    const Node& light = *columns.FindChild(fmt::format("Reel{}Hint", teased));
    WaitUntil("the light", [&] { return light.ActiveSelf(); });
    ASSERT_NE(glow(teased), nullptr);
    EXPECT_TRUE(glow(teased)->ActiveSelf());
    EXPECT_FALSE(light.Child("Light").ActiveSelf()) << "one glow, not two";
    WaitUntil("the landing", [&] { return !Slot().window->columns->ReelAt(teased).IsSpinning(); });
    Frame();
    EXPECT_FALSE(light.ActiveSelf()) << "the light has faded out from the overshoot";
    EXPECT_FALSE(glow(teased)->ActiveSelf());
    EXPECT_TRUE(glow(teased + 1)->ActiveSelf());
    WaitUntil("the reels to rest", [] { return Slot().window->AtRest(); });
    for (int column = 0; column < top_reel_cascade::kColumns; ++column) {
        EXPECT_FALSE(glow(column)->ActiveSelf()) << column;
    }
    PlayOut();
}

// The tease sets the columns still turning to the speed they already spin at: none of them turns faster under it.
TEST_F(LuckyMaru3Round, TheTeasedColumnsKeepTheirSpeedAsTheTeaseBegins) {
    constexpr int kColumns = top_reel_cascade::kColumns;
    Deal("anticipation");
    Stake();
    WaitForState<Slot_State_RollRun>();
    const int teased = Slot().steps.front().Scatter_Info.Spot_Light_ReelNum;
    const ReelSet& columns = *Slot().window->columns;
    const float turning = columns.ReelAt(kColumns - 1).speed;
    const Node& light = *columns.GetNode().FindChild(fmt::format("Reel{}Hint", teased));
    WaitUntil("the light", [&] { return light.ActiveSelf(); });
    for (int column = teased; column < kColumns; ++column) {
        EXPECT_FLOAT_EQ(columns.ReelAt(column).speed, turning) << column;
    }
    PlayOut();
}

// The tease darkens none of the symbols that have landed before it.
TEST_F(LuckyMaru3Round, TheTeaseLeavesTheLandedSymbolsLit) {
    Deal("anticipation");
    Stake();
    WaitUntil("the tease", [] { return Slot().window->IsSpotLight; });
    Wait(0.5);
    ASSERT_TRUE(Slot().window->IsSpotLight);
    for (int cell = 0; cell < top_reel_cascade::kCellCount; ++cell) {
        EXPECT_EQ(Slot().window->TileAt(cell).Body().Child("Picture/Figure").color, kWhite) << "cell " << cell;
    }
    PlayOut();
}

TEST_F(LuckyMaru3Round, TheShownWinReachesTheTotalStepByStep) {
    Deal("multiplier-grows");
    Stake();
    WaitUntil(
        "the last step", [] { return Slot().BingoTime_Now > 0 && !Slot().steps[Slot().BingoTime_Now].IsWin(); }, 60);
    ExpectLastBoard();
    EXPECT_EQ(Lantern(), Slot().steps.back().Multiplier);

    PlayOut();
    Deal("cascade");
    Stake();
    WaitForState<Slot_State_RollRun>();
    WaitUntil("the third step", [] { return Slot().BingoTime_Now == 2; }, 60);
    Slot().bingoScoreManager->ScoreEnd();
    const auto& steps = Slot().steps;
    EXPECT_NEAR(MainUser().ArtWinCredit(),
                steps[0].count_totalWin + steps[1].count_totalWin + steps[2].original_totalWin, 1e-6);
}

// At the end of each winning step it shows what that step's win was multiplied by, which may be less than before.
TEST_F(LuckyMaru3Round, TheLanternShowsWhatEachStepIsMultipliedBy) {
    for (const char* scenario : {"multiplier-grows", "multiplier-starts-again", "multiplier"}) {
        Deal(scenario);
        Stake();
        WaitForState<Slot_State_RollRun>();
        std::map<int, int> shown;
        WaitUntil(
            "rest",
            [&] {
                shown[Slot().BingoTime_Now] = Lantern();
                return Game().IsAtRest();
            },
            60);
        const auto& steps = Slot().steps;
        for (int index = 0; index < std::ssize(steps) && steps[index].IsWin(); ++index) {
            const int multiplier = steps[index].Multiplier;
            EXPECT_EQ(shown[index], multiplier > 1 ? multiplier : 0) << scenario << ", step " << index;
            EXPECT_EQ(steps[index].count_totalWin, multiplier * steps[index].original_totalWin);
        }
        PlayOut();
    }
}

// Lying, the lantern draws X10 and more at four fifths; a value that comes back from the centre reaches the win at
// the size it has on the lantern.
TEST_F(LuckyMaru3Round, TheLanternDrawsTwoDigitsSmallerAndReachesTheWinAtItsOwnSize) {
    const Node& text = Slot().magnificationController->GetNode().Child("MultiplierHome/MultiplierText");
    for (const auto& [value, scale] : {std::pair(8, 1.f), {10, 0.8f}, {24, 0.8f}, {2, 1.f}}) {
        Slot().magnificationController->Set(value);
        EXPECT_FLOAT_EQ(text.scale.x, scale) << value;
    }
    Slot().magnificationController->Set(0);

    Deal("multiplier-grows");
    Stake();
    const Node& score = Slot().bingoScoreManager->GetNode();
    float reached = 0;
    WaitUntil(
        "the value back on the lantern",
        [&] {
            if (text.Parent() == &score) {
                reached = text.scale.x;
            }
            return reached > 0 && text.Parent() != &score;
        },
        60);
    EXPECT_FLOAT_EQ(reached, 1);
    PlayOut();
}

// The step's score stands 245 below the middle of the screen lying down, and upright 510.836 above its bottom edge,
// moved as the screen turns.
TEST_F(LuckyMaru3Round, TheScoreStandsWhereEachLayoutPutsIt) {
    const Node& score = Slot().bingoScoreManager->GetNode();
    for (const auto& [orientation, place] : {std::pair(Orientation::Vertical, Vec2(0, 510.836f - 1366.f / 2)),
                                             std::pair(Orientation::Horizontal, Vec2(0, -245))}) {
        SCOPED_TRACE(orientation == Orientation::Vertical ? "upright" : "lying");
        UserInterfaceInfo().GameOientation = orientation;
        Frame();
        EXPECT_NEAR(score.WorldPosition().x, place.x, 0.01f);
        EXPECT_NEAR(score.WorldPosition().y, place.y, 0.01f);
    }
}

// Upright the value rests on the lantern a third larger than it reaches the win at, and grows by a quarter at the
// centre.
TEST_F(LuckyMaru3Round, UprightTheLanternsValueShrinksOnItsWayToTheWin) {
    UserInterfaceInfo().GameOientation = Orientation::Vertical;
    Frame();
    const Node& text = Slot().magnificationController->GetNode().Child("MultiplierHome/MultiplierText");
    const Node& centre = Slot().window->GetNode().Child("Centre");
    const Node& score = Slot().bingoScoreManager->GetNode();
    Deal("multiplier-grows");
    Stake();
    float atCentre = 0, reached = 0;
    WaitUntil(
        "the value back on the lantern",
        [&] {
            if (text.Parent() == &centre) {
                atCentre = std::max(atCentre, text.scale.x);
            }
            if (text.Parent() == &score) {
                reached = text.scale.x;
            }
            return reached > 0 && text.Parent() != &score;
        },
        60);
    const float rest = text.scale.x;
    EXPECT_FLOAT_EQ(rest, 1);
    EXPECT_FLOAT_EQ(reached, rest * 1.5f / 2);
    EXPECT_FLOAT_EQ(atCentre, rest * 2.5f / 2);
    UserInterfaceInfo().GameOientation = Orientation::Horizontal;
    PlayOut();
}

// The cats of a step jump reel by reel, a column's from the top, and a cat of the top reel after those of the column
// below it: of a cat above the second column and one in its first row, the lower one throws first.
TEST_F(LuckyMaru3Round, TheCatsOfAColumnJumpBeforeTheCatAboveIt) {
    using namespace top_reel_cascade;
    const int above = CellsOfReel(kTopReel).back(), below = CellsOfReel(2).front();
    Deal("multiplier");
    Stake();
    WaitForState<Slot_State_RollRun>();
    Slot().steps.front().newBoosters = {above, below};
    std::optional<Vec3> first;
    WaitUntil(
        "the first bolt",
        [&] {
            if (const Node* bolt = Sight::Find("Bolt")) {
                first = bolt->WorldPosition();
            }
            return first.has_value();
        },
        60);
    const Vec3 from = Slot().window->TileAt(below).Body().WorldPosition();
    EXPECT_NEAR(first->x, from.x, 2);
    EXPECT_NEAR(first->y, from.y, 2);
    PlayOut();
}

// Upright, a value that flies straight to the win ends 56 below where one that comes back from the centre ends; lying
// both end in the same place.
TEST_F(LuckyMaru3Round, UprightAValueStraightToTheWinEndsBelowOneFromTheCentre) {
    top_reel_cascade::MagnificationController& lantern = *Slot().magnificationController;
    const Node& text = lantern.GetNode().Child("MultiplierHome/MultiplierText");
    const Node& score = Slot().bingoScoreManager->GetNode();
    const auto end = [&](bool fromCentre) {
        lantern.Set(4);
        if (fromCentre) {
            lantern.StartRoutine(lantern.ToCentre());
            Wait(0.6);
        }
        lantern.StartRoutine(fromCentre ? lantern.CentreToScore() : lantern.StraightToScore());
        std::optional<Vec3> last;
        WaitUntil("the value back on the lantern", [&] {
            if (text.Parent() == &score) {
                last = text.WorldPosition();
            }
            return last && text.Parent() != &score;
        });
        return *last;
    };
    for (const auto& [orientation, below] : {std::pair(Orientation::Horizontal, 0.f), {Orientation::Vertical, 56.f}}) {
        SCOPED_TRACE(orientation == Orientation::Vertical ? "upright" : "lying");
        UserInterfaceInfo().GameOientation = orientation;
        Wait(0.1);
        const Vec3 fromCentre = end(true);
        const Vec3 straight = end(false);
        EXPECT_NEAR(straight.x, fromCentre.x, 0.5f);
        EXPECT_NEAR(fromCentre.y - straight.y, below, 0.5f);
    }
    UserInterfaceInfo().GameOientation = Orientation::Horizontal;
    lantern.Set(0);
}

// A lantern that shows a value flies to the middle for a step's cats, and on to the win in a third of a second; turned
// on its way there or while it waits, it goes on as a value that the lantern did not show, and takes 0.45 s.
TEST_F(LuckyMaru3Round, ALanternTurnedAtTheMiddleGoesOnAsANewValue) {
    const Node& text = Slot().magnificationController->GetNode().Child("MultiplierHome/MultiplierText");
    const Node& home = Slot().magnificationController->GetNode().Child("MultiplierHome");
    const Node& centre = Slot().window->GetNode().Child("Centre");
    const Node& score = Slot().bingoScoreManager->GetNode();
    for (const auto& [turned, flight] : {std::pair(false, 1.0 / 3), {true, 0.45}}) {
        SCOPED_TRACE(turned ? "turned" : "still");
        Deal("multiplier-grows");
        Stake();
        const Node* was = text.Parent();
        WaitUntil(
            "a shown value on its way to the middle",
            [&] {
                const bool set = std::exchange(was, text.Parent()) != &centre && text.Parent() == &centre;
                return set && Slot().magnificationController->Value() > 0;
            },
            60);
        if (turned) {
            UserInterfaceInfo().GameOientation = Orientation::Vertical;
        }
        WaitUntil("its flight to the win", [&] { return text.Parent() == &score; }, 10);
        const double left = Time::Now();
        WaitUntil("its return", [&] { return text.Parent() == &home; }, 10);
        constexpr double kRest = 0.05;
        EXPECT_NEAR(Time::Now() - left, flight + kRest, 0.05);
        UserInterfaceInfo().GameOientation = Orientation::Horizontal;
        PlayOut();
    }
}

// A bolt on its way to the lantern lands at once, with its sound, when the device turns.
TEST_F(LuckyMaru3Round, ABoltToTheLanternLandsAtOnceWhenTheDeviceTurns) {
    top_reel_cascade::MagnificationController& lantern = *Slot().magnificationController;
    lantern.Throw_LightBolt(Slot().window->TileAt(0).Body(), 250, false);
    Wait(0.2);
    ASSERT_FALSE(lantern.BoltsHaveLanded());
    SoundPlays sounds;
    UserInterfaceInfo().GameOientation = Orientation::Vertical;
    Frame();
    Frame();
    EXPECT_TRUE(lantern.BoltsHaveLanded());
    EXPECT_EQ(lantern.Value(), 2);
    EXPECT_EQ(sounds.Of(LuckyMaru3_Sound::LMU_snd_light_bolt_display), 1);
    UserInterfaceInfo().GameOientation = Orientation::Horizontal;
}

// Bolts come down 30 above the middle in a winning step, and otherwise above the lantern's value: 63 lying and 32
// upright. They are thrown without a rise from the top reel, so that the last frame of a flight lies close to its end.
TEST_F(LuckyMaru3Round, BoltsComeDownAboveTheirGoals) {
    top_reel_cascade::MagnificationController& lantern = *Slot().magnificationController;
    const Node& centre = Slot().window->GetNode().Child("Centre");
    const Node& home = lantern.GetNode().Child("MultiplierHome");
    const auto landing = [&](bool inWin) {
        lantern.Throw_LightBolt(Slot().window->TileAt(11).Body(), 0, inWin);
        Vec3 last;
        PlayUntil("the landing", [&] {
            if (const Node* bolt = Sight::Find("Bolt")) {
                last = bolt->WorldPosition();
            }
            return lantern.BoltsHaveLanded();
        });
        return last;
    };
    for (const auto& [orientation, aboveHome] :
         {std::pair(Orientation::Horizontal, Vec2(0.49f, 63)), std::pair(Orientation::Vertical, Vec2(0, 32))}) {
        SCOPED_TRACE(orientation == Orientation::Vertical ? "upright" : "lying");
        UserInterfaceInfo().GameOientation = orientation;
        Wait(0.1);
        const Vec3 inWin = landing(true);
        EXPECT_NEAR(inWin.x, centre.WorldPosition().x, 6);
        EXPECT_NEAR(inWin.y, centre.WorldPosition().y + 30, 6);
        const Vec3 onLantern = landing(false);
        EXPECT_NEAR(onLantern.x, home.WorldPosition().x + aboveHome.x, 8);
        EXPECT_NEAR(onLantern.y, home.WorldPosition().y + aboveHome.y, 8);
    }
    UserInterfaceInfo().GameOientation = Orientation::Horizontal;
}

// The lantern's value on its way to the win is there at once when the device turns, and back on the lantern.
TEST_F(LuckyMaru3Round, TheLanternsValueEndsItsFlightWhenTheDeviceTurns) {
    const Node& text = Slot().magnificationController->GetNode().Child("MultiplierHome/MultiplierText");
    const Node& score = Slot().bingoScoreManager->GetNode();
    Deal("multiplier-grows");
    Stake();
    WaitUntil("the flight to the win", [&] { return text.Parent() == &score; }, 60);
    UserInterfaceInfo().GameOientation = Orientation::Vertical;
    Wait(0.1);
    EXPECT_NE(text.Parent(), &score);
    EXPECT_EQ(text.Parent(), &Slot().magnificationController->GetNode().Child("MultiplierHome"));
    UserInterfaceInfo().GameOientation = Orientation::Horizontal;
    PlayOut();
}

TEST_F(LuckyMaru3Round, ATapDuringTheRollOrTheShowEndsOnTheLastBoardWithItsLantern) {
    for (const bool duringShow : {false, true}) {
        Deal("multiplier-grows");
        Stake();
        WaitForState<Slot_State_RollRun>();
        if (duringShow) {
            WaitFor("StepScoreText");
        }
        Tap("TouchArea");
        WaitUntil("rest", [this] { return Game().IsAtRest(); }, duringShow ? 6 : 1.5);
        ExpectLastBoard();
        EXPECT_EQ(Lantern(),
                  duringShow ? Slot().steps.back().Multiplier : top_reel_cascade::kBoost * Round().FreeGameMultiplier);
        ExpectCreditSettled();
    }
    Tap("TouchArea");
    Wait(1);
    EXPECT_EQ(Server().account().roundsPlayed, 2);
}

// A tap sounds the reels' stop once; under the tease each column sounds it once more, a frame later.
TEST_F(LuckyMaru3Round, ATapUnderTheTeaseSoundsEveryColumnsStop) {
    using top_reel_cascade::kColumns;
    struct Case {
        const char* scenario;
        bool teased;
    };
    for (const Case& tap : {Case{"lose", false}, Case{"anticipation", true}}) {
        SCOPED_TRACE(tap.scenario);
        Deal(tap.scenario);
        Stake();
        WaitForState<Slot_State_RollRun>();
        if (tap.teased) {
            PlayUntil("the tease", [] { return Slot().window->IsSpotLight; });
        }
        SoundPlays plays;
        Tap("TouchArea");
        Wait(0.2);
        EXPECT_EQ(plays.Of(LuckyMaru3_Sound::LMU_snd_reel_stop), tap.teased ? 1 + kColumns : 1);
        PlayOut();
    }
}

// A tap lets the cats of the reels that have begun to land wave once more where the last board still holds one, a
// column still in its landing too; the reels that were still turning land without a wave.
TEST_F(LuckyMaru3Round, ATapWavesTheCatsOfTheReelsThatHaveLanded) {
    using namespace top_reel_cascade;
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    std::array<bool, kColumns> begun{};
    Object probe;
    for (int column = 0; column < kColumns; ++column) {
        Slot().window->columns->ReelAt(column).onMayStop.Subscribe(probe, [&begun, column] { begun[column] = true; });
    }
    PlayUntil("the first column's rest", [] { return !Slot().window->columns->ReelAt(0).IsSpinning(); });
    int landingColumn = 0;
    PlayUntil("a column's landing", [&] {
        for (int column = 1; column < kColumns - 1; ++column) {
            if (begun[column] && Slot().window->columns->ReelAt(column).IsSpinning()) landingColumn = column;
        }
        return landingColumn > 0;
    });
    ASSERT_FALSE(Slot().window->columns->ReelAt(kColumns - 1).IsToldToStop());
    const Piece cat{.symbol = kBooster};
    const int landed = CellsOfReel(1).front(), landing = CellsOfReel(landingColumn + 1).front(),
              turning = CellsOfReel(kColumns).front();
    for (int cell : {landed, landing, turning}) {
        Slot().steps.front().board.at(cell) = Slot().steps.back().board.at(cell) = cat;
        Slot().window->TileAt(cell).Play("Idle");
    }
    const auto waves = [](int cell) { return Slot().window->TileAt(cell).Body().Get<Animator>().IsIn("Hand"); };
    Tap("TouchArea");
    Wait(0.1);
    EXPECT_TRUE(waves(landed));
    EXPECT_TRUE(waves(landing));
    EXPECT_FALSE(waves(turning));
    PlayOut();
}

// A tap in the roll leaves the lantern at 2 for each cat the server counted, whatever the steps showed; the spin that
// wins the free game counts one for the free game's opening, which the lantern leaves out. Without cats it stays.
TEST_F(LuckyMaru3Round, ATapInTheRollLightsTheLanternFromTheServersCount) {
    using top_reel_cascade::kBoost;
    struct Case {
        const char* scenario;
        bool freeSpin;  // tap in the free game's first spin rather than the one dealt
        int lessCats;
    };
    for (const Case& tap : {Case{"multiplier-starts-again", false, 0}, Case{"lose", false, 0},
                            Case{"free-games", false, 1}, Case{"free-games", true, 0}}) {
        Deal(tap.scenario);
        Stake();
        if (tap.freeSpin) {
            PlayUntil("the first free spin", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
        } else {
            WaitForState<Slot_State_RollRun>();
        }
        const int before = Lantern();
        Tap("TouchArea");
        WaitUntil("the last board", [] { return Slot().window->AtRest(); }, 1.5);
        const int cats = Round().FreeGameMultiplier;
        EXPECT_EQ(Lantern(), cats > 0 ? kBoost * std::max(cats - tap.lessCats, 0) : before) << tap.scenario;
        PlayOut();
    }
}

// A tap in a free spin's show skips to its last board, whose new cats still jump and raise the lantern; a tap in the
// roll leaves them still.
TEST_F(LuckyMaru3Round, ASkippedFreeSpinStillCountsTheCatsOfItsLastBoard) {
    const auto catsToCome = [] {
        const auto& steps = Slot().steps;
        return IsFreeSpin() && steps.size() > 1 && steps.front().IsWin() && !steps.back().IsWin()
                   ? steps.back().newBoosters.size()
                   : 0;
    };
    for (const bool inTheRoll : {false, true}) {
        SCOPED_TRACE(inTheRoll ? "in the roll" : "in the show");
        Deal("free-games-boost-after-win");
        Stake();
        PlayUntil("a free spin that ends on new cats", [&] {
            return catsToCome() > 0 &&
                   (inTheRoll ? Slot()._S->Is<Slot_State_RollRun>() : Sight::Find("StepScoreText") != nullptr);
        });
        // The step in hand goes on to its end, with its own cats.
        const std::size_t cats =
            inTheRoll ? 0 : catsToCome() + Slot().steps.at(Slot().BingoTime_Now).newBoosters.size();
        SoundPlays plays;
        Tap("TouchArea");
        WaitUntil("the show's end", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        WaitUntil("the spin's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        EXPECT_EQ(plays.Of(LuckyMaru3_Sound::LMU_snd_cat_appear), cats);
        EXPECT_EQ(Lantern(), top_reel_cascade::kBoost * Round().FreeGameMultiplier);
        PlayOut();
    }
}

// The coins' hit darkens the other symbols, and they are lit again as it ends, before the free game's panel opens.
TEST_F(LuckyMaru3Round, TheDarkOfTheCoinsHitEndsWithIt) {
    const auto dimmed = [] {
        int count = 0;
        for (int cell = 0; cell < top_reel_cascade::kCellCount; ++cell) {
            count += Slot().window->TileAt(cell).Body().Child("Picture").Child("Figure").color != kWhite;
        }
        return count;
    };
    SoundPlays plays;
    Deal("free-games");
    Stake();
    PlayUntil("the coins' hit", [&plays] { return plays.Of(LuckyMaru3_Sound::LMU_snd_scatter_trriger) > 0; });
    EXPECT_GT(dimmed(), 0) << "under the hit";
    WaitUntil("the free game's opening panel", [] { return Slot().banner->IsOpen(); });
    EXPECT_EQ(dimmed(), 0) << "as the panel opens";
    PlayOut();
}

// Outside a free game the song gives way to the silent one as the coins' hit begins, not only as the panel opens.
TEST_F(LuckyMaru3Round, TheCoinsHitSilencesTheSongAsItBegins) {
    SoundPlays plays;
    Deal("free-games");
    Stake();
    PlayUntil("the coins' hit", [&plays] { return plays.Of(LuckyMaru3_Sound::LMU_snd_scatter_trriger) > 0; });
    EXPECT_FALSE(Slot().banner->IsOpen());
    EXPECT_TRUE(GameAudio().IsSongPlayingOnOrWaiting(LuckyMaru3_Song::LMU_bgm_none));
    EXPECT_FALSE(GameAudio().IsSongPlayingOnOrWaiting(LuckyMaru3_Song::LMU_bgm_normal));
    PlayOut();
}

// The score counts up in single precision: every figure in passing is one a float holds, and the last is the amount
// itself. The shown win rises with it.
TEST_F(LuckyMaru3Round, TheScoreCountsUpInSinglePrecisionAndEndsOnTheAmount) {
    constexpr double kAmount = 1'234'567.89;
    WaitUntil("rest", [this] { return Game().IsAtRest(); });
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

// The opening panel writes the spins that the coins award by the game's rule, whatever the server's count has grown by.
TEST_F(LuckyMaru3Round, TheOpeningPanelWritesTheSpinsThatTheCoinsAward) {
    constexpr int kOdd = 3;
    Deal("free-games");
    Stake();
    WaitForState<Slot_State_RollRun>();
    PlayUntil("the result", [] { return !Slot().steps.empty(); });
    const int awarded = Slot().steps.back().Scatter_Info.FreeGame_WinSpin;
    ASSERT_GT(awarded, 0);
    Round().FreeGameRoundTotal += kOdd;  // a count that the coins do not give
    WaitUntil("the free game's opening panel", [] { return Slot().banner->IsOpen(); });
    EXPECT_EQ(TextOf("BannerTitle"), "FREE SPINS");
    EXPECT_EQ(TextOf("BannerHeadline"), std::to_string(awarded));
    Round().FreeGameRoundTotal -= kOdd;
    PlayOut();
}

// The free game's opening greets the lantern's value even when the lantern shows it already.
TEST_F(LuckyMaru3Round, TheFreeGameGreetsALanternThatShowsItsValueAlready) {
    const auto flashing = [] {
        const Node& layer = *Scenes::FindNode("Bolts", true);
        int count = 0;
        for (int child = 0; child < layer.ChildCount(); ++child) {
            count += layer.Child(child).name == "Flash";
        }
        return count;
    };
    SoundPlays plays;
    Deal("free-games");
    Stake();
    WaitUntil("the free game's opening panel", [] { return Slot().banner->IsOpen(); });
    Slot().magnificationController->Amend(2);
    const int cats = plays.Of(LuckyMaru3_Sound::LMU_snd_cat_appear);
    WaitUntil("the opening", [&] { return plays.Of(LuckyMaru3_Sound::LMU_snd_cat_appear) > cats; });
    EXPECT_EQ(Lantern(), 2);
    EXPECT_GT(flashing(), 0);
    PlayOut();
}

// The free game's start greets the lantern with one effect where it shows a value already, whatever that value, and
// with a second one on the value where it comes up on a bare lantern.
TEST_F(LuckyMaru3Round, TheFreeGameGreetsAShownLanternWithOneEffect) {
    const auto flashing = [] {
        const Node& layer = *Scenes::FindNode("Bolts", true);
        int count = 0;
        for (int child = 0; child < layer.ChildCount(); ++child) {
            count += layer.Child(child).name == "Flash";
        }
        return count;
    };
    for (const auto [shown, flashes] : {std::pair{0, 2}, std::pair{4, 1}}) {
        SCOPED_TRACE(shown);
        SoundPlays plays;
        Deal("free-games");
        Stake();
        WaitUntil("the free game's opening panel", [] { return Slot().banner->IsOpen(); });
        Slot().magnificationController->Amend(shown);
        const int cats = plays.Of(LuckyMaru3_Sound::LMU_snd_cat_appear);
        WaitUntil("the panel's close", [&] { return plays.Of(LuckyMaru3_Sound::LMU_snd_cat_appear) > cats; });
        EXPECT_EQ(Lantern(), 2);
        EXPECT_EQ(flashing(), flashes);
        PlayOut();
    }
}

TEST_F(LuckyMaru3Round, TappingThroughAFreeGameKeepsTheLanternRight) {
    Deal("free-games");
    Stake();
    while (!Game().IsAtRest() && !HasFailure()) {
        Slot().TouchReels();
        Wait(Random::Between(0.1f, 4));
    }
    EXPECT_EQ(Errors(), 0);
    ExpectCreditSettled();
}

// A tap as the last but one free spin's show ends comes before the free game has looked at its spins: it starts
// nothing, and the last free spin plays on the lantern as the server counts it, before the free game closes.
TEST_F(LuckyMaru3Round, ATapAsAFreeSpinEndsWaitsForTheFreeGamesCheck) {
    Deal("free-games");
    Stake();
    PlayUntil("the last but one free spin's show", [] {
        return Slot()._S->Is<Slot_State_ScoreAnimation>() && Round().FreeGameRound == Round().FreeGameRoundTotal - 1;
    });
    PlayUntil("its end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    ASSERT_FALSE(Slot()._S->As<SlotGame_State_Reset>()->IsWaitingForTap())
        << "the free game has not yet looked at its spins";
    Slot().mBetController->BetClick();
    Server().Advance(Time::kFrame);  // the server answers before the next frame
    PlayUntil("the last free spin's roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_TRUE(Slot().freeGame.bonusTime) << "the free game is still on";
    EXPECT_TRUE(IsLastFreeSpin());
    PlayOut();
    EXPECT_EQ(Errors(), 0);
    ExpectCreditSettled();
}

// The panel of more free spins closes with the cat's sound, and the next free spin starts a second after it has gone.
// The cat's own jumps wait for a round's end, and from the first free spin on for the closing of the free game.
TEST_F(LuckyMaru3Round, TheCatMakesNoGestureOfItsOwnThroughAFreeGame) {
    UserInterfaceInfo().GameOientation = Orientation::Vertical;
    Deal("free-games");
    Stake();
    PlayUntil("the first free spin", [] { return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_RollRun>(); });
    int jumping = 0;
    WaitUntil(
        "its closing",
        [&] {
            jumping += Slot().mascot->IsIn("Jump");
            return FreeGameEnd();
        },
        300);
    EXPECT_EQ(jumping, 0);
    PlayOut();
    PlayUntil("a jump between rounds", [] { return Slot().mascot->IsIn("Jump"); });
}

// The spin that wins a free game ends its round with its show, so that through the free game's opening, before the
// first free spin, the upright cat waves or jumps of its own as it does between rounds.
TEST_F(LuckyMaru3Round, TheCatGesturesOfItsOwnThroughAFreeGamesOpening) {
    UserInterfaceInfo().GameOientation = Orientation::Vertical;
    Deal("free-games");
    Stake();
    WaitUntil("the free game's opening panel", [] { return Slot().banner->IsOpen(); });
    bool gestured = false;
    WaitUntil(
        "the first free spin",
        [&] {
            if (Slot().IsGameRunning) return true;
            gestured = gestured || Slot().mascot->IsIn("Jump") || Slot().mascot->IsIn("Hand");
            return false;
        },
        60);
    EXPECT_TRUE(gestured);
    EXPECT_TRUE(Slot().freeGame.bonusTime);
    PlayOut();
    EXPECT_EQ(Errors(), 0);
}

// Upright, the cat waves as a spin starts, cheers a winning step and a free game's opening panel, and now and then
// gestures between rounds; turned, it stands still.
TEST_F(LuckyMaru3Round, TheCatGesturesOnlyUpright) {
    for (const Orientation orientation : {Orientation::Horizontal, Orientation::Vertical}) {
        const bool upright = orientation == Orientation::Vertical;
        SCOPED_TRACE(upright ? "upright" : "turned");
        UserInterfaceInfo().GameOientation = orientation;
        std::set<std::string> gestures;
        const auto watch = [&gestures] {
            for (const char* gesture : {"Hand", "Win", "Jump"}) {
                if (Slot().mascot->IsIn(gesture)) {
                    gestures.insert(gesture);
                }
            }
        };
        Deal("free-games");
        Stake();
        WaitUntil("the free game's opening panel", [&] {
            watch();
            return Slot().banner->IsOpen();
        });
        EXPECT_EQ(Slot().mascot->IsIn("Win"), upright) << "on the opening panel";
        PlayOut();
        const double until = Time::Now() + 15;
        WaitUntil("a while between rounds", [&] {
            watch();
            return Time::Now() >= until;
        });
        EXPECT_EQ(gestures.contains("Hand"), upright);
        EXPECT_EQ(gestures.contains("Win"), upright);
        EXPECT_EQ(gestures.empty(), !upright);
    }
}

// Above a column's new symbols one more falls, the lowest new one of its next drop, and shows through the gap as the
// column overshoots; it is gone once the column rests.
TEST_F(LuckyMaru3Round, ASymbolFallsAboveTheNewOnesAndFillsTheOvershoot) {
    using namespace top_reel_cascade;
    Deal("cascade");
    Stake();
    const auto fakeOf = [](int reel) { return FakeAbove(Slot(), reel); };
    PlayUntil("a drop", [&] { return ReelWithFakeShowing(Slot()) != 0; });
    const std::size_t step = Slot().BingoTime_Now;
    const Cells& removed = Slot().steps.at(step).removed;
    const auto dropping = std::ranges::find_if(removed, [](int cell) { return ReelOfCell(cell) != kTopReel; });
    ASSERT_NE(dropping, removed.end()) << "a column drops";
    const int reel = ReelOfCell(*dropping);
    Node& fake = *fakeOf(reel);
    const Sprite& plate = fake.Child("Piece/Picture/Plate").Get<Image>().sprite;
    if (step + 2 < Slot().steps.size()) {
        const auto count =
            std::ranges::count(Slot().steps.at(step + 1).removed, reel, [](int cell) { return ReelOfCell(cell); });
        ASSERT_GT(count, 0) << "reel " << reel;
        const Piece expected = Slot().steps.at(step + 2).board.at(CellsOfReel(reel).at(count - 1));
        EXPECT_EQ(plate, FindSprite(fmt::format("Plate{}", expected.symbol))) << "reel " << reel;
    } else {
        EXPECT_NE(plate, FindSprite(fmt::format("Plate{}", kBooster))) << "a plain one at random";
    }
    Node& window = Slot().window->columns->ReelAt(reel - 1).GetNode();
    Node& picture = fake.Child("Piece/Picture/Plate");
    PlayUntil("the overshoot", [&] { return Screen::RectOf(picture).min.y < Screen::RectOf(window).max.y - 10; });
    EXPECT_TRUE(fake.ActiveSelf());
    PlayUntil("the rest", [&fake] { return !fake.ActiveSelf(); });
    PlayOut();
}

// Every reel's symbol falls at each drop: above as many places as new symbols come in, one where none do; the top
// reel's as a column's.
TEST_F(LuckyMaru3Round, EveryReelsSymbolFallsFromAboveItsNewOnes) {
    using namespace top_reel_cascade;
    Deal("cascade");
    Stake();
    PlayUntil("a drop", [] { return ReelWithFakeShowing(Slot()) != 0; });
    const Cells& removed = Slot().steps.at(Slot().BingoTime_Now).removed;
    const bool oneLosesNothing = ExpectEveryReelsFakeFrom(
        Slot(), removed, [](int, int falls) { return static_cast<float>(-1 - std::max(falls, 1)); });
    EXPECT_TRUE(oneLosesNothing) << "the scenario keeps a reel whole";
    PlayOut();
}

// Upright, the cat waves as the reels start to spin; at the fastest speed they don't spin, and it doesn't.
TEST_F(LuckyMaru3Round, TheCatWavesOnlyAtASpinThatTurns) {
    UserInterfaceInfo().GameOientation = Orientation::Vertical;
    Tap("TurboButton");
    Tap("TurboButton");
    for (const bool spins : {true, false}) {
        SCOPED_TRACE(spins ? "turbo" : "fastest");
        WaitUntil("the cat at rest", [] { return Slot().mascot->IsIn("Idle"); });
        Deal("lose");
        Stake();
        bool waved = Slot().mascot->IsIn("Hand");
        WaitUntil("the show", [&] {
            waved |= Slot().mascot->IsIn("Hand");
            return Slot()._S->Is<Slot_State_ScoreAnimation>();
        });
        EXPECT_EQ(waved, spins);
        PlayOut();
        Tap("TurboButton");
    }
}

// Upright, the cat cheers a step with cats to count as they start, no earlier than the lantern's turn before them.
TEST_F(LuckyMaru3Round, TheCatCheersAStepWithCatsAsTheyStart) {
    UserInterfaceInfo().GameOientation = Orientation::Vertical;
    Deal("multiplier");
    Stake();
    PlayUntil("a cat of a winning step", [] {
        const auto& steps = Slot().steps;
        return Slot().BingoTime_Now < std::ssize(steps) && steps[Slot().BingoTime_Now].IsWin() &&
               !steps[Slot().BingoTime_Now].newBoosters.empty() && Sight::Find("StepScoreText") != nullptr;
    });
    SoundPlays plays;
    double cheered = -1;
    WaitUntil("the first cat", [&] {
        if (cheered < 0 && Slot().mascot->IsIn("Win")) {
            cheered = Time::Now();
        }
        return plays.Of(LuckyMaru3_Sound::LMU_snd_cat_appear) > 0;
    });
    ASSERT_GE(cheered, 0);
    EXPECT_LE(Time::Now() - cheered, 0.55 + 0.05);
    PlayOut();
}

// The free game's closing celebration lets the round go on: the next spin may start under it, and ends it.
TEST_F(LuckyMaru3Round, TheRoundGoesOnUnderTheFreeGamesClosingCelebration) {
    Deal("free-games-big-win");
    Play();
    ASSERT_TRUE(Slot().CloseCelebrate_Button->GetNode().ActiveSelf()) << "a big celebration of the whole free game";
    EXPECT_TRUE(Game().IsAtRest());
    const Button& buy = *Slot().buyPanel->button;
    EXPECT_FALSE(buy.interactable) << "the buy button is dimmed and dead until the celebration is over";
    EXPECT_EQ(buy.GetNode().color, Gray(0.5f)) << "drawn at half";
    ExpectCreditSettled();

    Deal("lose");
    Tap("SpinButton");
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(Slot().CloseCelebrate_Button->GetNode().ActiveSelf()) << "the spin ends it";
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();
    ExpectCreditSettled();
}

// The lantern keeps the free game's value until the closing panel has gone and 0.6 s more.
TEST_F(LuckyMaru3Round, TheLanternOutlastsTheFreeGamesClosingPanel) {
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    ASSERT_GT(Lantern(), 0);
    WaitUntil("the lantern to go", [] { return Lantern() == 0; });
    EXPECT_NEAR(Time::Now() - opened, 0.5 + 4 + 0.4 + 0.6, 0.15);
    EXPECT_FALSE(Slot().banner->IsOpen());
    PlayOut();
}

// The closing panel's amounts follow a switch between money and scores from the moment it opens.
TEST_F(LuckyMaru3Round, TheClosingPanelRewritesItsAmountsOnASwitchAsItOpens) {
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    const std::string before = TextOf("BannerHeadline");
    UserInterfaceInfo().IsRate = !UserInterfaceInfo().IsRate;
    Wait(0.1);
    const std::string switched = TextOf("BannerHeadline");
    EXPECT_NE(switched, before) << "switched while the panel opens";
    UserInterfaceInfo().IsRate = !UserInterfaceInfo().IsRate;
    Wait(1);
    EXPECT_EQ(TextOf("BannerHeadline"), before) << "and back while it stands";
    PlayOut();
}

// ... and on through its fade, until it has gone. A switch writes the three amounts again on the card that stands: it
// does not open anew.
TEST_F(LuckyMaru3Round, TheClosingPanelRewritesItsAmountsOnASwitchWhileItFades) {
    const auto figures = [](const Node& card) {
        std::vector<std::string> shown{card.Child("BannerHeadline").Get<Text>().GetText()};
        for (const Node* child : card.Children()) {
            if (child->name == "BannerValue") shown.push_back(child->Get<Text>().GetText());
        }
        return shown;
    };
    const auto shown = [](std::string_view name) -> Node& {
        Node* node = Scenes::FindNode(name);
        if (node == nullptr) throw std::runtime_error("no " + std::string(name) + " is shown");
        return *node;
    };
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    const Node* standing = &shown("BannerCard");
    UserInterfaceInfo().IsRate = !UserInterfaceInfo().IsRate;
    Wait(0.1);
    EXPECT_EQ(&shown("BannerCard"), standing) << "the card that stands takes the new amounts";
    UserInterfaceInfo().IsRate = !UserInterfaceInfo().IsRate;

    WaitUntil("the panel to fade", [] { return !Slot().banner->IsOpen(); });
    Wait(0.1);
    const Node& card = shown("BannerCard");
    const std::vector<std::string> before = figures(card);
    ASSERT_EQ(before.size(), 3U) << "the total, the game win and the feature win";
    UserInterfaceInfo().IsRate = !UserInterfaceInfo().IsRate;
    Wait(0.1);
    ASSERT_GT(shown("BannerRoot").alpha, 0) << "still fading";
    const std::vector<std::string> switched = figures(card);
    for (std::size_t figure = 0; figure < before.size(); ++figure) {
        EXPECT_NE(switched[figure], before[figure]) << "figure " << figure << " written again as it fades";
    }
    PlayOut();
}

// A panel shows what is left of the server's total; each free spin counts down from the spins the coins award, and a
// retrigger adds its award to them.
TEST_F(LuckyMaru3Round, EachFreeSpinCountsDownFromTheCoinsAward) {
    constexpr int kServersExtra = 3;
    Deal("retrigger");
    Stake();
    int panels = 0, awarded = 0, checked = 0;
    bool open = false;
    afterFrame = [&](double) {
        if (Round().FreeGameAction && Round().FreeGameRoundTotal % 2 == 0) {
            Round().FreeGameRoundTotal += kServersExtra;  // the server's total is odd, the coins' awards even
        }
        if (const bool now = Slot().banner->IsOpen(); std::exchange(open, now) != now && now) {
            ++panels;
            awarded += Slot().steps.back().Scatter_Info.FreeGame_WinSpin;
        }
    };
    PlayUntil("a free spin after the retrigger", [&] {
        if (!Slot()._S->Is<Slot_State_RollRun>() || !Slot().freeGame.bonusTime) {
            return false;
        }
        EXPECT_EQ(TextOf("BuyPrice"), std::to_string(awarded - Round().FreeGameRound)) << Round().FreeGameRound;
        ++checked;
        return panels == 2;
    });
    EXPECT_GT(checked, 1);
    afterFrame = nullptr;
    PlayOut();
    ExpectCreditSettled();
}

// Through a free game the idle asks for the next free spin before it checks auto play: a counted auto play whose count
// the triggering spin used up stays on through the free spins, and ends after them.
TEST_F(LuckyMaru3Round, AnAutoPlayUsedUpOnTheTriggerEndsOnlyAfterTheFreeGame) {
    Deal("free-games");
    Stake();
    UserInterfaceInfo().Auto = true;
    UserInterfaceInfo().AutoTime = 0;
    PlayUntil("the first free spin", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_TRUE(UserInterfaceInfo().Auto);
    PlayUntil("auto play's end", [] { return !UserInterfaceInfo().Auto; });
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_FALSE(Round().FreeGameAction);
    PlayOut();
}

TEST_F(LuckyMaru3Round, MoreFreeSpinsCloseWithTheCatAndASecondsPause) {
    Deal("retrigger");
    Stake();
    PlayUntil("the panel of more spins", [] { return IsFreeSpin() && Slot().banner->IsOpen(); });
    // It is the start panel again, with the spins the coins award.
    EXPECT_EQ(TextOf("BannerTitle"), "FREE SPINS");
    EXPECT_EQ(TextOf("BannerHeadline"), std::to_string(Slot().steps.back().Scatter_Info.FreeGame_WinSpin));
    SoundPlays plays;
    WaitUntil("its closing", [] { return !Slot().banner->IsOpen(); });
    EXPECT_EQ(plays.Of(LuckyMaru3_Sound::LMU_snd_cat_appear), 1);
    const double closed = Time::Now();
    const int played = Round().FreeGameRound;
    WaitUntil("the next free spin", [played] { return Round().FreeGameRound > played; });
    EXPECT_NEAR(Time::Now() - closed, 0.4 + 1, 0.25);
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(LuckyMaru3Round, AFreeGameResumesWithItsLanternAndSettlesWithTheWholeWin) {
    const double before = Balance() - MainUser().TotalBet;
    Deal("free-games");
    Stake();
    PlayUntil("the third free spin", [] { return Round().FreeGameRound == 3; });
    const int lantern = top_reel_cascade::kBoost * Round().FreeGameMultiplier;
    ASSERT_GE(lantern, 4);
    KillClient();
    SignIn();
    TakeSeat("LuckyMaru3");
    EXPECT_EQ(Lantern(), lantern);
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(Balance() - before));
    PlayOut();
    EXPECT_FALSE(Round().IgnoreBetCheck);
}

TEST_F(LuckyMaru3Round, TheExtraBetIsChargedAndNeedsTheCreditForIt) {
    const double bet = MainUser().TotalBet;
    const double before = MainUser().CurCredit();
    UserInterfaceInfo().IsExtraBet = true;
    Balance() = 2.7 * bet;
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    EXPECT_NEAR(MainUser().ArtCredit(), before - 1.5 * bet, 1e-9);
    PlayOut();
    EXPECT_NEAR(Balance(), 1.2 * bet, 1e-9);

    Tap("SpinButton");
    WaitFor("BannerTitle");
    EXPECT_TRUE(Game().IsAtRest());
    EXPECT_EQ(Game().PaidRounds(), 1);
}

// The middle columns run tall symbols, some framed; no column runs a scatter, and none runs two cats at once, nor
// the top reel two scatters.
TEST_F(LuckyMaru3Round, TheReelsRunTallSymbolsAndOneCatOrCoinAtATime) {
    using namespace top_reel_cascade;
    std::set<int> tallIn, framedIn;
    const auto look = [&] {
        for (int reel = kTopReel; reel <= kColumns; ++reel) {
            const std::vector<Piece>& passing = Slot().window->Passing(reel);
            const auto heads = [&](int symbol) {
                return std::ranges::count_if(passing, [&](const Piece& p) { return p.symbol == symbol && p.IsHead(); });
            };
            EXPECT_LE(heads(kBooster), 1) << "reel " << reel;
            EXPECT_LE(heads(kScatter), reel == kTopReel ? 1 : 0) << "reel " << reel;
            for (int passer = 0; passer < std::ssize(passing); ++passer) {
                const Piece& piece = passing[passer];
                if (piece.length > 1) {
                    tallIn.insert(reel);
                }
                if (piece.box != Box::None) {
                    framedIn.insert(reel);
                }
                if (piece.IsHead() && piece.length > 1) {
                    const Reel& spinning =
                        reel == kTopReel ? Slot().window->top->ReelAt(0) : Slot().window->columns->ReelAt(reel - 1);
                    const Node* drawn = spinning.PasserAt(passer).GetNode().FindChild("Piece");
                    EXPECT_TRUE(drawn != nullptr && drawn->ActiveSelf()) << "reel " << reel;
                }
            }
        }
    };
    for (int spin = 0; spin < 3 && !HasFailure(); ++spin) {
        Deal("lose");
        Stake();
        WaitForState<Slot_State_RollRun>();
        WaitUntil("rest", [&] {
            look();
            return Slot().window->AtRest();
        });
        PlayOut();
    }
    const std::set middle{2, 3, 4, 5};
    EXPECT_EQ(tallIn, middle);
    EXPECT_FALSE(framedIn.empty());
    EXPECT_TRUE(std::ranges::includes(middle, framedIn));
}

// A symbol's figure is drawn a tenth larger for each cell it is longer; a cat of one cell is drawn at four fifths of a
// taller one, whatever its length.
TEST_F(LuckyMaru3Round, ATallSymbolsFigureGrowsATenthACell) {
    top_reel_cascade::Tile& tile = Slot().window->TileAt(top_reel_cascade::CellsOfReel(3).back());
    const auto figure = [&](int symbol, int length) {
        tile.Show({.symbol = symbol, .length = length, .part = length});
        return tile.Body().Child("Picture/Figure").size.y;
    };
    for (int length = 1; length <= top_reel_cascade::kLongest; ++length) {
        EXPECT_NEAR(figure(7, length), figure(7, 1) * (1 + 0.1 * (length - 1)), 1e-3) << length;
        if (length > 1) {
            EXPECT_NEAR(figure(top_reel_cascade::kBooster, 1), 0.8 * figure(top_reel_cascade::kBooster, length), 1e-3)
                << length;
        }
    }
}

// A silver frame flips through the symbols in gold; a gold one turns wild, and a wild wears a gold frame.
TEST_F(LuckyMaru3Round, WinningFramesTurnGoldOrWildInGold) {
    using top_reel_cascade::Box;
    const auto frame = [](int cell) {
        return Slot().window->TileAt(cell).GetNode().Child("Body/Picture/Box").Get<Image>().sprite;
    };
    for (const auto& [scenario, box] : {std::pair("silver-frame", Box::Silver), {"gold-frame", Box::Gold}}) {
        Deal(scenario);
        Stake();
        WaitForState<Slot_State_RollRun>();
        const auto& steps = Slot().steps;
        int index = 0, head = -1;
        for (; head < 0 && index < std::ssize(steps); ++index) {
            for (int cell : steps[index].changing) {
                if (steps[index].board[cell].box == box) {
                    head = cell;
                    break;
                }
            }
        }
        ASSERT_GE(head, 0) << scenario;
        const int step = index - 1;
        const auto changed = [&] {
            const top_reel_cascade::Piece& shown = Slot().window->TileAt(head).piece();
            return Slot().window->AtRest() && Slot().BingoTime_Now == step && shown != steps[step].board[head];
        };
        WaitUntil("the frame's change", changed, 60);
        EXPECT_EQ(frame(head), FindSprite("BoxGold")) << scenario;
        if (box == Box::Gold) {
            EXPECT_EQ(Slot().window->TileAt(head).piece().symbol, top_reel_cascade::kWild);
        }
        PlayOut();
    }
}

// Turned, the floating button starts from the right, beside the end of the bet bar.
// A copper frame flips through the symbols in silver, and ends in gold as the flips end.
TEST_F(LuckyMaru3Round, ACopperFrameFlipsInSilverAndEndsInGold) {
    const auto frame = [](int cell) {
        return Slot().window->TileAt(cell).GetNode().Child("Body/Picture/Box").Get<Image>().sprite;
    };
    Deal("copper-frame");
    Stake();
    WaitForState<Slot_State_RollRun>();
    const auto& steps = Slot().steps;
    const int head = top_reel_cascade::CellsOfReel(2)[1];
    ASSERT_EQ(steps.front().board[head].box, top_reel_cascade::Box::Copper);
    WaitUntil("the flips", [&] { return Slot().window->AtRest() && frame(head) != FindSprite("BoxCopper"); }, 60);
    const double flipped = Time::Now();
    EXPECT_EQ(frame(head), FindSprite("BoxSilver"));
    WaitUntil("the gold", [&] { return frame(head) == FindSprite("BoxGold"); });
    EXPECT_NEAR(Time::Now() - flipped, 0.7, 0.1);
    PlayOut();
}

// Only a silver frame sounds its flips, and a step's win ends with the sound of a switch only when a silver frame wins
// in it: a copper frame flips in silence and its step ends as a plain one. For the copper case every silver frame of
// the round is made copper before the show.
TEST_F(LuckyMaru3Round, OnlyASilverFrameSoundsItsSwitch) {
    using top_reel_cascade::Box;
    using enum LuckyMaru3_Sound;
    for (const bool silver : {false, true}) {
        SCOPED_TRACE(silver ? "silver" : "copper");
        SoundPlays plays;
        Deal(silver ? "silver-frame" : "copper-frame");
        Stake();
        WaitForState<Slot_State_RollRun>();
        int silverSteps = 0, plainSteps = 0, flipping = 0;
        for (top_reel_cascade::GameResult& step : Slot().steps) {
            for (top_reel_cascade::Piece& piece : step.board) {
                if (!silver && piece.box == Box::Silver) {
                    piece.box = Box::Copper;
                }
            }
            const auto framed = [&](Box box) {
                return std::ranges::count_if(step.changing, [&](int head) { return step.board[head].box == box; });
            };
            flipping += static_cast<int>(framed(silver ? Box::Silver : Box::Copper));
            if (step.IsWin()) {
                ++(framed(Box::Silver) > 0 ? silverSteps : plainSteps);
            }
        }
        ASSERT_GT(flipping, 0);
        PlayOut();
        EXPECT_EQ(plays.Of(LMU_snd_card_bingo_only_switch), silverSteps);
        EXPECT_EQ(plays.Of(LMU_snd_card_bingoEnd), plainSteps);
        EXPECT_EQ(plays.Of(LMU_snd_card_switch) > 0, silver);
    }
}

TEST_F(LuckyMaru3Round, TheFloatingButtonStartsFromTheRight) {
    Wait(1.2);
    const Node* floating = Sight::Find("浮動按鈕");
    ASSERT_NE(floating, nullptr);
    EXPECT_GT(floating->position.x, 0);
}

TEST_F(LuckyMaru3Round, TheBuyButtonDrawsALongerPriceSmaller) {
    Room().IndepGameBetMulti = 100;
    const auto scaleFor = [this](double totalBet) {
        MainUser().TotalBet = totalBet;
        Frame();
        return Sight::Find("BuyPrice")->scale.x;
    };
    const float whole = scaleFor(2);  // 200.00
    for (const auto& [totalBet, scale] : {std::pair(20.0, 0.25f), {200.0, 0.22f}, {2000.0, 0.2f}, {20000.0, 0.2f}}) {
        EXPECT_NEAR(scaleFor(totalBet) / whole, scale / 0.3f, 1e-4) << TextOf("BuyPrice");
    }
}

// The dialog's price is drawn at 0.9 beyond nine characters, and at 1 otherwise, whenever the price or the shown credit
// changes while it is open; opening it leaves the price as it was drawn last.
// A big win's celebration draws the buy button and its price at half, and the button is whole again once it is over.
TEST_F(LuckyMaru3Round, TheBuyButtonIsDrawnAtHalfThroughABigWin) {
    // The tint, and how much darker the button draws itself while locked.
    const auto drawn = [](const char* name) {
        const Node* node = Sight::Find(name);
        const float brightness = node->Get<Button>().GetFeedback().brightness;
        return Color(node->color.r * brightness, node->color.g * brightness, node->color.b * brightness);
    };
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().CloseCelebrate_Button->GetNode().ActiveSelf(); });
    Frame();
    EXPECT_EQ(drawn("BuyButton"), Gray(0.5f));
    EXPECT_EQ(Sight::Find("BuyPrice")->color, Gray(0.5f));
    PlayOut();
    EXPECT_EQ(drawn("BuyButton"), kWhite);
    EXPECT_EQ(Sight::Find("BuyPrice")->color, kWhite);
}

// Dead through a spin, the buy button and its price stay whole while the shown credit covers the price; short of it,
// or with the bet outside the room's range, they are drawn at half, between rounds as well. The player's credit does
// not count: only the shown one.
TEST_F(LuckyMaru3Round, TheBuyButtonKeepsTheTintOfWhatTheShownCreditCovers) {
    const BuyPanel& panel = *Slot().buyPanel;
    const auto button = [] { return &Sight::Find("BuyButton")->Get<Button>(); };
    const auto drawn = [&button] {
        const float brightness = button()->GetFeedback().brightness;
        const Color tint = button()->GetNode().color;
        return Color(tint.r * brightness, tint.g * brightness, tint.b * brightness);
    };
    const auto price = [] { return Sight::Find("BuyPrice")->color; };
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    Frame();
    EXPECT_FALSE(button()->interactable);
    EXPECT_EQ(drawn(), kWhite) << "the shown credit covers the price";
    EXPECT_EQ(price(), kWhite);
    MainUser().SetArtCredit(panel.Price() - 0.01);
    Frame();
    EXPECT_EQ(drawn(), Gray(0.5f));
    EXPECT_EQ(price(), Gray(0.5f));
    PlayOut();

    MainUser().SetCurCredit(1e6);
    struct Case {
        double shown;
        double maxLimit;
        bool lit;
    };
    const double bet = MainUser().TotalBet;
    for (const Case& at : {Case{panel.Price() - 0.01, 1e6, false}, Case{panel.Price(), 1e6, true},
                           Case{panel.Price(), bet - 0.01, false}, Case{1e6, bet, true}}) {
        SCOPED_TRACE(at.shown);
        MainUser().SetArtCredit(at.shown);
        Room().IndepMaxRateLimit = at.maxLimit;
        Frame();
        EXPECT_EQ(button()->interactable, at.lit);
        EXPECT_EQ(drawn(), at.lit ? kWhite : Gray(0.5f));
        EXPECT_EQ(price(), at.lit ? kWhite : Gray(0.5f));
    }
}

// While the dialog is up, a shown credit short of the price, or a bet outside the room's range, draws its confirm
// button at half and leaves it dead: a tap on it buys nothing and the dialog stays.
TEST_F(LuckyMaru3Round, TheBuyDialogsConfirmIsDeadWhileThePurchaseDoesNotStand) {
    BuyPanel& panel = *Slot().buyPanel;
    const Button& confirm = panel.dialog.panel->Child("BuyConfirm").Get<Button>();
    const double bet = MainUser().TotalBet;
    Tap("BuyButton");
    Frame();
    EXPECT_TRUE(confirm.interactable);
    EXPECT_EQ(confirm.GetNode().color, kWhite);
    const Vec2 onConfirm = Input::FindTapPoint(confirm.GetNode()).value();
    const double shown = MainUser().ArtCredit();
    struct Case {
        double shown;
        double maxLimit;
        bool lit;
    };
    for (const Case& at : {Case{panel.Price() - 0.01, 1e6, false}, Case{panel.Price(), 1e6, true},
                           Case{shown, bet - 0.01, false}, Case{shown, bet, true}}) {
        SCOPED_TRACE(at.shown);
        MainUser().SetArtCredit(at.shown);
        Room().IndepMaxRateLimit = at.maxLimit;
        Frame();
        EXPECT_EQ(confirm.interactable, at.lit);
        EXPECT_EQ(confirm.GetNode().color, at.lit ? kWhite : Gray(0.5f));
        EXPECT_FALSE(confirm.GetFeedback().brightness < 1) << "drawn by its tint alone";
        if (!at.lit) {
            Tap(onConfirm);
            Frame();
            EXPECT_TRUE(panel.IsOpen());
            EXPECT_FALSE(Slot().IsBuySpin());
            EXPECT_DOUBLE_EQ(MainUser().ArtCredit(), at.shown);
        }
    }
    Tap("BuyCancel");
}

TEST_F(LuckyMaru3Round, TheBuyDialogDrawsALongPriceSmallerAsItChanges) {
    Room().IndepGameBetMulti = 100;
    Room().IndepMaxRateLimit = 1e6;
    MainUser().SetCurCredit(1e7);
    MainUser().SetArtCredit(1e7);
    const Node& price = *Scenes::FindNode("BuyDialogPrice", true);
    struct Case {
        double totalBet;
        float asItOpens, afterAChange;
    };
    for (const Case& open : {Case{2000, 1, 0.9f}, Case{2, 0.9f, 1}}) {
        MainUser().TotalBet = open.totalBet;
        Frame();
        Tap("BuyButton");
        Frame();
        EXPECT_FLOAT_EQ(price.scale.x, open.asItOpens) << TextOf("BuyDialogPrice");
        MainUser().AddArtCredit(-1);
        Frame();
        EXPECT_FLOAT_EQ(price.scale.x, open.afterAChange) << TextOf("BuyDialogPrice");
        Tap("BuyCancel");
    }
}

// A winner is drawn whole for half a second, then fades to half in another; removed, it is gone at once.
TEST_F(LuckyMaru3Round, WinnersFadeToHalfAndGoAtOnce) {
    Deal("win");
    Stake();
    WaitForState<Slot_State_RollRun>();
    ASSERT_TRUE(Slot().steps.front().IsWin());
    const int winner = Slot().steps.front().winners.front();
    const Node& picture = Slot().window->TileAt(winner).GetNode().Child("Body/Picture");
    WaitUntil("its win", [&] { return Slot().window->TileAt(winner).GetNode().Child("Body/Glow").ActiveSelf(); });
    Wait(0.4);
    EXPECT_NEAR(picture.alpha, 1, 1e-3);
    Wait(0.35);
    EXPECT_NEAR(picture.alpha, 0.75, 0.1);
    Wait(0.35);
    EXPECT_NEAR(picture.alpha, 0.5, 1e-3);
    WaitUntil("its removal", [&] { return !picture.ActiveSelf(); }, 5);
    PlayOut();
}

// The records' boards draw a wild in its gold frame, as the reels do.
TEST_F(LuckyMaru3Round, TheRecordsBoardsDrawWildsInGold) {
    using namespace top_reel_cascade;
    Board ids(kCellCount, CellId(1));
    ids[kCellCount - 1] = CellId(kWild);
    Node& area = AddNode(Scenes::Current(), "Area", {}, {600, 400});
    DrawBoard(area, DecodeSteps(ids).front(), true);
    const auto& pictures = area.Child("Board").Children();
    ASSERT_EQ(std::ssize(pictures), kCellCount);
    EXPECT_EQ(pictures.back()->Child("Box").Get<Image>().sprite, FindSprite("BoxGold"));
    EXPECT_FALSE(pictures.front()->Child("Box").Get<Image>().sprite) << "a plain symbol has none";
}

// The detail's board lies on the game's backdrop, a free game's on the free game's; the list's picture has none.
TEST_F(LuckyMaru3Round, TheRecordsBoardLiesOnTheBackdropOfItsRound) {
    using namespace top_reel_cascade;
    std::string cells = "1";
    for (int cell = 1; cell < kCellCount; ++cell) {
        cells += ",1";
    }
    const auto ground = [](const HistoryPainter& picture) -> Node* {
        Node& area = AddNode(Scenes::Current(), "Area", {}, {600, 400});
        picture(area);
        return area.Child("Board").FindChild("Ground");
    };
    for (const auto& [mode, backdrop] : {std::pair("0_0_0", "Backdrop"), {"1_10_3", "FreeBackdrop"}}) {
        SCOPED_TRACE(mode);
        const std::string result = fmt::format("{0}!1!;{0}!1!;{1}", cells, mode);
        const HistoryRound round = ReadRecord({.totalBet = 2, .result = result, .bet = "2"}, true,
                                              MaruEdition().figureSides, MaruEdition().records);
        ASSERT_EQ(round.steps.size(), 2u);
        for (const HistoryStep& step : round.steps) {
            const Node* under = ground(step.picture);
            ASSERT_NE(under, nullptr);
            EXPECT_EQ(under->Get<Image>().sprite, FindSprite(backdrop));
            EXPECT_EQ(under->SiblingIndex(), 0) << "under the symbols";
        }
        ASSERT_TRUE(round.thumbnail);
        EXPECT_EQ(ground(round.thumbnail), nullptr);
    }
}

// From the purchase to the free game's end the buy button is locked and wears the face of free spins running, with no
// price: in the free game it counts the spins left instead.
TEST_F(LuckyMaru3Round, ABoughtGameTurnsTheBuyButtonIntoTheSpinsLeft) {
    const auto button = [] { return Sight::Find("BuyButton"); };
    const auto wears = [&](const char* sprite) { return button()->Get<Image>().sprite == FindSprite(sprite); };
    const std::string price = TextOf("BuyPrice");
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    Frame();
    EXPECT_TRUE(wears("FreeSpinsActice"));
    EXPECT_EQ(TextOf("BuyPrice"), "");
    PlayUntil("a free spin", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    ASSERT_NE(button(), nullptr) << "it stays through the free game";
    EXPECT_TRUE(wears("FreeSpinsActice"));
    EXPECT_FALSE(button()->Get<Button>().interactable);
    EXPECT_EQ(TextOf("BuyPrice"), std::to_string(Round().FreeGameRoundTotal - Round().FreeGameRound));
    EXPECT_EQ(Sight::Find("FreeGameBox"), nullptr) << "the button counts the spins";
    PlayOut();
    EXPECT_FALSE(wears("FreeSpinsActice"));
    EXPECT_EQ(TextOf("BuyPrice"), price);
}

// Through free spins the buy button keeps the tint it had as they began, whatever the shown credit does; a big win's
// celebration dims it and tints it afresh by the shown credit as it ends. The spins left stay whole on a dimmed button.
TEST_F(LuckyMaru3Round, ThroughFreeSpinsTheBuyButtonHoldsItsTintAndItsCountStaysWhole) {
    const BuyPanel& panel = *Slot().buyPanel;
    Slot_ArtWinController& celebration = *Slot().mBigWinArtController;
    const auto tint = [] { return Sight::Find("BuyButton")->color; };
    const auto count = [] { return Sight::Find("BuyPrice")->color; };
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("a free spin", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    Frame();
    ASSERT_EQ(tint(), kWhite);
    MainUser().SetArtCredit(panel.Price() - 0.01);
    Frame();
    EXPECT_EQ(tint(), kWhite) << "a shown credit short of the price leaves the tint as it was";
    celebration.PlayAward(WinKind::BigWin, 1);
    Frame();
    EXPECT_EQ(tint(), Gray(0.5f));
    EXPECT_EQ(count(), kWhite) << "the spins left are drawn whole";
    celebration.StopShow();
    Frame();
    EXPECT_EQ(tint(), Gray(0.5f)) << "tinted afresh by the short credit";
    EXPECT_EQ(count(), kWhite);
    MainUser().SetArtCredit(1e6);
    Frame();
    EXPECT_EQ(tint(), Gray(0.5f)) << "and held so through the free spins";
    PlayOut();
    celebration.StopShow();
    MainUser().SetArtCredit(panel.Price());
    Frame();
    EXPECT_EQ(tint(), kWhite) << "outside free spins the tint follows the shown credit";
    EXPECT_EQ(count(), kWhite);
    MainUser().SetArtCredit(panel.Price() - 0.01);
    Frame();
    EXPECT_EQ(count(), Gray(0.5f)) << "and so does the price";
}

// As a free game's closing show begins the buy button's tint follows the shown credit again, though the button stays
// dead and keeps its count until the show is over.
TEST_F(LuckyMaru3Round, TheClosingShowTintsTheBuyButtonByTheShownCredit) {
    const BuyPanel& panel = *Slot().buyPanel;
    const auto tint = [] { return Sight::Find("BuyButton")->color; };
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("a free spin", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    Frame();
    ASSERT_EQ(tint(), kWhite);
    PlayUntil("the closing show", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    ASSERT_TRUE(Slot().freeGame.bonusTime);
    MainUser().SetArtCredit(panel.Price() - 0.01);
    Frame();
    EXPECT_EQ(tint(), Gray(0.5f)) << "short of the price at once";
    EXPECT_FALSE(Sight::Find("BuyButton")->Get<Button>().interactable);
    EXPECT_EQ(TextOf("BuyPrice"), "0") << "the spins left until the slide back ends";
    MainUser().SetArtCredit(panel.Price());
    Frame();
    EXPECT_EQ(tint(), kWhite) << "covered again";
    PlayOut();
}

// The reels open on what they would run past: the columns draw no coin and at most one cat each, the top row at most
// one cat and one coin; only the middle columns hold tall symbols or frames, and never a framed cat.
TEST_F(LuckyMaru3Round, TheFirstBoardIsDrawnAsTheSpinningReelsDraw) {
    using namespace top_reel_cascade;
    bool topCoin = false, framedSingle = false, tall = false;
    for (int draw = 0; draw < 300; ++draw) {
        const Pieces board = DecodeSteps(Slot().edition.firstBoard()).at(0);
        for (int reel = kTopReel; reel <= kColumns; ++reel) {
            const bool middle = reel > 1 && reel < kColumns;
            int coins = 0, cats = 0;
            for (int cell : CellsOfReel(reel)) {
                const Piece& piece = board[cell];
                ASSERT_TRUE((piece.symbol >= 1 && piece.symbol <= kBooster) || piece.symbol == kScatter) << cell;
                if (!middle) {
                    ASSERT_EQ(piece.length, 1) << cell;
                    ASSERT_EQ(piece.box, Box::None) << cell;
                }
                if (piece.symbol == kBooster) ASSERT_EQ(piece.box, Box::None) << cell;
                coins += piece.symbol == kScatter ? 1 : 0;
                cats += piece.symbol == kBooster && piece.IsHead() ? 1 : 0;
                framedSingle |= piece.length == 1 && piece.box != Box::None;
                tall |= piece.length > 1;
            }
            ASSERT_EQ(coins, reel == kTopReel ? coins : 0) << "reel " << reel;
            ASSERT_LE(coins, 1);
            ASSERT_LE(cats, 1) << "reel " << reel;
            topCoin |= reel == kTopReel && coins > 0;
        }
    }
    EXPECT_TRUE(topCoin && framedSingle && tall);
}

// The glow of a bought game fades out evenly as the free game closes.
TEST_F(LuckyMaru3Round, ABoughtGamesGlowFadesOutEvenly) {
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    const Node& glow = *Slot().Panel_Effect;
    PlayUntil("the glow", [&glow] { return glow.alpha == 1; });
    PlayUntil("its fade", [&glow] { return glow.alpha < 1; });
    Wait(1);
    EXPECT_NEAR(glow.alpha, 0.5f, 0.02f) << "halfway through its 2 s";
    PlayOut();
    EXPECT_EQ(glow.alpha, 0);
}

// A turn keeps the glow through the bought game. Once its closing show has begun, a turn puts the glow out at once:
// before the fade it comes back whole as the fade begins, and in the middle of the fade it stays out.
TEST_F(LuckyMaru3Round, ATurnPutsOutTheGlowOfABoughtGameOnceItsClosingHasBegun) {
    const Node& glow = *Slot().Panel_Effect;
    bool upright = false;
    const auto turn = [this, &upright] {
        upright = !upright;
        Presenter::Get().GetWindow().Resize(upright ? 768 : 1366, upright ? 1366 : 768);
        Wait(0.3);  // until the screen has turned
    };
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("a free spin", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    turn();
    EXPECT_EQ(glow.alpha, 1) << "the bought game runs";
    PlayUntil("the closing show", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    ASSERT_EQ(glow.alpha, 1);
    turn();
    EXPECT_EQ(glow.alpha, 0) << "out at once";
    PlayUntil("its fade", [&glow] { return glow.alpha > 0; });
    EXPECT_NEAR(glow.alpha, 1, 0.02f) << "back whole as the fade begins";
    Wait(1);
    ASSERT_GT(glow.alpha, 0);
    turn();
    EXPECT_EQ(glow.alpha, 0) << "out in the middle of the fade";
    Wait(0.5);
    EXPECT_EQ(glow.alpha, 0);
    PlayOut();
    EXPECT_EQ(glow.alpha, 0);
    turn();
}

// The dialog stays up over the purchase's fireworks, its confirm button lit but dead, and goes as they end. The
// purchase is heard by its own sound, and the fireworks go off in silence.
TEST_F(LuckyMaru3Round, TheBuyDialogStaysUpThroughThePurchase) {
    const BuyPanel& panel = *Slot().buyPanel;
    const auto confirm = [&panel] { return &panel.dialog.panel->Child("BuyConfirm").Get<Button>(); };
    const double before = MainUser().ArtCredit();
    Deal("buy");
    Tap("BuyButton");
    SoundPlays plays;
    Tap("BuyConfirm");
    Frame();
    ASSERT_TRUE(Slot().Fireworks->ActiveSelf());
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_FALSE(confirm()->interactable);
    EXPECT_FALSE(confirm()->dimsWhenLocked);
    EXPECT_DOUBLE_EQ(MainUser().ArtCredit(), before - panel.Price()) << "the price is off the shown credit already";
    WaitUntil("the fireworks to end", [] { return !Slot().Fireworks->ActiveSelf(); });
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(plays.Of(LuckyMaru3_Sound::LMU_snd_buy_indepgame), 1);
    for (const Sound bang : {Sound::FireWork1, Sound::FireWork2, Sound::FireWork3, Sound::FireWork4}) {
        EXPECT_EQ(plays.Of(bang), 0) << "the fireworks go off in silence";
    }
    PlayOut();
    Tap("BuyButton");
    EXPECT_TRUE(confirm()->interactable) << "lit and live for the next purchase";
    EXPECT_EQ(confirm()->GetNode().color, kWhite);
    Tap("BuyCancel");
}

// Opening the dialog closes the win show alone: the bet plane stays open under it, through a cancel as well, and
// makes no sound of its own.
TEST_F(LuckyMaru3Round, TheBuyDialogLeavesTheBetPlaneOpen) {
    const auto shown = [](const char* name) {
        const Node* node = Sight::Find(name);
        return node != nullptr && node->ActiveInHierarchy();
    };
    Tap("BetButton");
    PlayFor(0.5);
    ASSERT_TRUE(shown("BetSettingPlane"));
    SoundPlays played;
    Tap("BuyButton");
    PlayFor(0.5);
    ASSERT_TRUE(shown("BuyConfirm"));
    EXPECT_TRUE(shown("BetSettingPlane"));
    EXPECT_EQ(played.Of(LuckyMaru3_Sound::LMU_snd_click_buypanel), 1);
    EXPECT_EQ(played.Of(gh::Sound::Test_設定面板開關), 0) << "the bet plane doesn't close";
    EXPECT_EQ(played.Of(gh::Sound::Test_次數面板開關), 0);
    Tap("BuyCancel");
    PlayFor(0.5);
    EXPECT_TRUE(shown("BetSettingPlane"));
}

TEST_F(LuckyMaru3Round, TheBuyButtonWritesALargePriceInFull) {
    Room().IndepGameBetMulti = 100;
    MainUser().TotalBet = 2000;
    Frame();
    EXPECT_EQ(TextOf("BuyPrice"), UserInterfaceInfo().CreditConvertRatioForText_Symbol(200'000, true, true, 1e8));
    EXPECT_EQ(TextOf("BuyPrice").find('k'), std::string::npos);
}

// The wave ends as the coins start to rain, the cat moving a fifth faster, and the rain is gone when the logo comes in
// over the black.
TEST_F(LuckyMaru3Round, TheOpeningCatStandsUnderTheCoinsWhichStopForTheLogo) {
    Leave();
    TakeSeat("LuckyMaru3");
    Tap("InformationEnterButton");
    WaitUntil("the coins", [] { return Sight::Find("Film/CoinRain") != nullptr; });
    Frame();
    const Animator& cat = Sight::Find("Film/Mascot/MascotFigure")->Get<Animator>();
    EXPECT_FALSE(cat.IsIn("Win"));
    EXPECT_FALSE(cat.IsIn("Hand"));
    EXPECT_FLOAT_EQ(cat.speed, 1.2f);
    WaitUntil("the logo", [] { return Sight::Find("OpeningLogo") != nullptr; });
    EXPECT_EQ(Sight::Find("Film/CoinRain"), nullptr);
    PlayOut();
}

// Night falls over the opening's backdrop as the cat comes down from its jump; a turn of the device meanwhile makes it
// night at once, and a turn before leaves the day as it is.
TEST_F(LuckyMaru3Round, ATurnEndsTheOpeningsNightfall) {
    Leave();
    TakeSeat("LuckyMaru3");
    Tap("InformationEnterButton");
    WaitUntil("the opening", [] { return Sight::Find("Film/Background/FreeBackdrop") != nullptr; });
    const Image& night = Sight::Find("Film/Background/FreeBackdrop")->Get<Image>();
    UserInterfaceInfo().GameOientation = Orientation::Vertical;
    Wait(0.1);
    EXPECT_EQ(night.fillAmount, 0) << "before the jump";
    UserInterfaceInfo().GameOientation = Orientation::Horizontal;
    WaitUntil("nightfall", [&night] { return night.fillAmount > 0; });
    ASSERT_LT(night.fillAmount, 0.5f);
    UserInterfaceInfo().GameOientation = Orientation::Vertical;
    Frame();
    Frame();
    EXPECT_EQ(night.fillAmount, 1);
    UserInterfaceInfo().GameOientation = Orientation::Horizontal;
    PlayOut();
}

// Upright the petals of the opening start from a box a fifth as large as lying down, and they follow a turn.
TEST_F(LuckyMaru3Round, TheOpeningsPetalsFallFromANarrowerPlaceUpright) {
    Leave();
    TakeSeat("LuckyMaru3");
    Tap("InformationEnterButton");
    WaitUntil("the petals", [] { return Sight::Find("Film/Petals") != nullptr; });
    const Particles& petals = Sight::Find("Film/Petals")->Get<Particles>();
    EXPECT_EQ(petals.style.area, Vec2(1366, 1200));
    UserInterfaceInfo().GameOientation = Orientation::Vertical;
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(petals.style.area.x, 1366.f / 5);
    EXPECT_FLOAT_EQ(petals.style.area.y, 1200.f / 5);
    UserInterfaceInfo().GameOientation = Orientation::Horizontal;
    Frame();
    Frame();
    EXPECT_EQ(petals.style.area, Vec2(1366, 1200));
    PlayOut();
}

// A run that the server carries on from the foot of one column into the next draws its symbol at both ends: the head
// over the next column's top, and the part at the foot whole from its own place, its middle half a cell lower. A part
// whose head lies in its own column draws nothing.
TEST_F(LuckyMaru3Round, APartCutAtTheFootOfAColumnDrawsItsSymbolFromItsPlace) {
    using namespace top_reel_cascade;
    std::vector<int> ids(kCellCount, 1);
    const Cells& fifth = CellsOfReel(5);
    const int foot = fifth.back(), top = CellsOfReel(6).front();
    ASSERT_EQ(top, foot + 1) << "the wire runs from the foot of one column to the top of the next";
    ids[foot] = 7;
    ids[top] = kSameAsAbove;
    ids[fifth[1]] = 5;
    ids[fifth[2]] = kSameAsAbove;
    Slot().window->Show(DecodeSteps(ids, Runs::AsSent).at(0));
    const auto drawn = [](int cell) { return Slot().window->TileAt(cell).Body().Child("Picture").ActiveSelf(); };

    const Tile& cut = Slot().window->TileAt(foot);
    ASSERT_EQ(cut.piece(), (Piece{.symbol = 7, .length = 2, .part = 1}));
    EXPECT_TRUE(drawn(foot));
    const float cell = cut.GetNode().Parent()->size.y;
    EXPECT_NEAR(cut.GetNode().position.y, -cell / 2, 0.01);
    EXPECT_TRUE(drawn(top)) << "the head";
    EXPECT_NEAR(Slot().window->TileAt(top).GetNode().position.y, cell / 2, 0.01);
    EXPECT_FALSE(drawn(fifth[1])) << "its head is the cell below";
    EXPECT_TRUE(drawn(fifth[2]));
}

// In the developer's test mode a board of four coin reels or more sets up a free game of the spins they give, at 3;
// three coin reels, a free game already running, or real play set up none.
TEST_F(LuckyMaru3Round, TheTestModeSetsUpTheFreeGameOfFourCoinReels) {
    using namespace top_reel_cascade;
    // Each column its own symbol, so that nothing wins; coins in the top row and on the first columns.
    const auto board = [](int coinReels) {
        Board ids(kCellCount);
        for (int reel = kTopReel; reel <= kColumns; ++reel) {
            for (int cell : CellsOfReel(reel)) ids[cell] = reel == kTopReel ? kColumns + 1 : reel;
        }
        for (int reel = kTopReel; reel < coinReels; ++reel) ids[CellsOfReel(reel).front()] = kScatter;
        return ids;
    };
    const struct {
        bool testMode;
        int coinReels;
        bool inFreeGame;
        int spins;  // 0: no free game
    } cases[] = {
        {true, 4, false, 10}, {true, 7, false, 16}, {true, 3, false, 0}, {true, 4, true, 0}, {false, 4, false, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.testMode << " " << test.coinReels << " " << test.inFreeGame);
        Round().FreeGameAction = false;
        Round().FreeGameRoundTotal = Round().FreeGameMultiplier = 0;
        Slot().TsetStaticVar = test.testMode;
        Slot().freeGame.bonusTime = test.inFreeGame;
        Slot().Evaluate(board(test.coinReels));
        Slot().TsetStaticVar = Slot().freeGame.bonusTime = false;
        EXPECT_EQ(Round().FreeGameAction, test.spins > 0);
        EXPECT_EQ(Round().FreeGameRoundTotal, test.spins);
        EXPECT_EQ(Round().FreeGameMultiplier, test.spins > 0 ? 3 : 0);
    }
    Round().FreeGameAction = false;
}

// The test mode's boards: a cat and a wild at most on each reel, and wilds among them; tall and framed symbols, single
// ones framed too, only on the middle columns, none taller than the rows above its foot.
TEST_F(LuckyMaru3Round, TheTestModeDrawsItsOwnBoards) {
    using namespace top_reel_cascade;
    constexpr int kBoards = 400;
    Slot().TsetStaticVar = true;
    int wilds = 0, framedSingles = 0, tall = 0;
    for (int board = 0; board < kBoards; ++board) {
        const Pieces pieces = DecodeSteps(Slot().ResultBoard()).front();
        for (int reel = kTopReel; reel <= kColumns; ++reel) {
            SCOPED_TRACE(testing::Message() << "board " << board << " reel " << reel);
            const bool middle = reel > 1 && reel < kColumns;
            const Cells& cells = CellsOfReel(reel);
            int cats = 0, reelWilds = 0;
            for (int row = 0; row < std::ssize(cells); ++row) {
                const Piece& piece = pieces.at(cells[row]);
                if (!piece.IsHead()) continue;
                cats += piece.symbol == kBooster ? 1 : 0;
                reelWilds += piece.symbol == kWild ? 1 : 0;
                EXPECT_NE(piece.symbol, kScatter);
                if (piece.symbol == kWild) continue;
                EXPECT_TRUE(middle || (piece.length == 1 && piece.box == Box::None));
                framedSingles += piece.length == 1 && piece.box != Box::None ? 1 : 0;
                tall += piece.length > 1 ? 1 : 0;
            }
            EXPECT_LE(cats, 1);
            EXPECT_LE(reelWilds, 1);
            wilds += reelWilds;
        }
    }
    Slot().TsetStaticVar = false;
    EXPECT_GT(wilds, 0);
    EXPECT_GT(framedSingles, 0);
    EXPECT_GT(tall, 0);
}

// Taps through the free game's closing start nothing: the next paid spin waits until the free game has closed.
TEST_F(LuckyMaru3Round, TapsThroughAFreeGamesClosingStartNothing) {
    ExpectTapsThroughAFreeGamesClosingStartNothing();
}

// A purchase that the real credit no longer covers as its spin goes out is played as an ordinary spin at the bet: the
// price comes back to the shown credit, nothing is bought, and the server charges the bet alone.
TEST_F(LuckyMaru3Round, ALapsedPurchaseGoesOutAsAnOrdinarySpin) {
    ExpectALapsedPurchaseGoesOutAsAnOrdinarySpin();
}

TEST_F(LuckyMaru3Round, TheOpeningIsSkippedForTheRestOfTheDay) {
    const auto opens = [this] {
        Leave();
        TakeSeat("LuckyMaru3");
        Tap("InformationEnterButton");
        Wait(1);
        return Sight::Find("OpeningSkipToggle") != nullptr;
    };
    ASSERT_TRUE(opens());
    Tap("OpeningSkipToggle");
    PlayOut();
    EXPECT_FALSE(opens());

    for (const auto& [key, value] : {std::pair("LMU_LastResetDate", "2001-01-01"), {"LMUPlayerID", "somebody"}}) {
        Prefs().SetString(key, value);
        ASSERT_TRUE(opens()) << key;
        EXPECT_EQ(Prefs().GetInt("LMUOpeningAnimSwitch"), 0);
        Tap("OpeningSkipToggle");
        PlayOut();
    }
}

}  // namespace
}  // namespace gh::lucky_maru3

namespace gh::lucky_maru3 {
namespace {

class LuckyMaru3Information : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        TakeSeat("LuckyMaru3");
    }
};

// Lying down the title hangs 15 below the top edge at twice its size and the enter button stands 32 above the bottom
// edge; upright the title is 600 above the middle at four times its size and the button 600 below it. The title fits
// the screen, and the switch keeps clear of the button.
TEST_F(LuckyMaru3Information, ThePanelPlacesItsTitleAndEnterButtonByOrientation) {
    InformationPanelCtrl& panel = *Scenes::Find<LuckyMaru3_QvGM>()->information;
    ASSERT_TRUE(panel.canvasObj->ActiveSelf());
    Node& title = panel.titleImage->GetNode();
    Node& enter = panel.btn_enter->GetNode();
    EXPECT_NEAR(Screen::RectOf(title).max.y, 384 - 15, 1);
    EXPECT_FLOAT_EQ(title.scale.x, 2);
    EXPECT_NEAR(Screen::RectOf(enter).min.y, -384 + 32, 1);

    Sys().SetGameOrientation(Orientation::Vertical);
    Wait(0.1);
    ASSERT_TRUE(Screen::IsPortrait());
    EXPECT_NEAR(Screen::RectOf(title).Centre().y, 600, 1);
    EXPECT_FLOAT_EQ(title.scale.x, 4);
    EXPECT_LE(Screen::RectOf(title).Width(), 768);
    EXPECT_NEAR(Screen::RectOf(enter).Centre().y, -600, 1);
    EXPECT_GT(Screen::RectOf(panel.toggle_DSNT->GetNode()).min.y, Screen::RectOf(enter).max.y);
}

// The brand's pictures are drawn at 0.8 lying down and 1.2 upright, the game's own pages at 0.5 and 1; upright the
// backdrop is 1820 high on the screen's width of 768.
TEST_F(LuckyMaru3Information, ThePanelsOwnPagesAreSmallerThanItsPictures) {
    InformationPanelCtrl& panel = *Scenes::Find<LuckyMaru3_QvGM>()->information;
    ASSERT_TRUE(panel.canvasObj->ActiveSelf());
    const auto expectScales = [&panel](float own, float picture) {
        int adverts = 0;
        for (const Ref<Node>& page : panel.items) {
            const bool advert = page->name.starts_with("AdsSprite");
            adverts += advert;
            const Node* content = page->FindChild("Content");
            const float scale = page->scale.x * (content ? content->scale.x : 1);
            EXPECT_FLOAT_EQ(scale, advert ? picture : own) << page->name;
        }
        EXPECT_GT(adverts, 0);
    };
    expectScales(0.5f, 0.8f);
    Sys().SetGameOrientation(Orientation::Vertical);
    Wait(0.1);
    ASSERT_TRUE(Screen::IsPortrait());
    expectScales(1, 1.2f);
    EXPECT_EQ(panel.basePanel->GetNode().size, Vec2(768, 1820));
}

// Upright the window the pages show through grows by 300 across and 500 down, so that the pictures drawn at 1.2 are
// whole; lying down it is the page window again.
TEST_F(LuckyMaru3Information, UprightThePagesWindowIsLarger) {
    InformationPanelCtrl& panel = *Scenes::Find<LuckyMaru3_QvGM>()->information;
    const Vec2 lying{InformationPanelCtrl::kPageWidth, InformationPanelCtrl::kPageSize.y};
    EXPECT_EQ(panel.GetNode().size, lying);
    Sys().SetGameOrientation(Orientation::Vertical);
    Wait(0.1);
    EXPECT_EQ(panel.GetNode().size, lying + Vec2(300, 500));
    Sys().SetGameOrientation(Orientation::Horizontal);
    Wait(0.1);
    EXPECT_EQ(panel.GetNode().size, lying);
}

class LuckyMaru3Opening : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        TakeSeat("LuckyMaru3");
    }
};

// The film stands over the system layer's floating button and marquee.
TEST_F(LuckyMaru3Opening, TheFilmCoversTheFloatingButton) {
    LuckyMaru3_QvGM& game = *Scenes::Find<LuckyMaru3_QvGM>();
    PlayUntil("the opening", [&game] { return game.opening->screen->ActiveSelf(); });
    Wait(1);
    EXPECT_EQ(Sight::FindTappable("浮動按鈕"), nullptr) << "under the film";
    PlayUntil("the game to be ready", [this] { return Game().IsAtRest(); });
    EXPECT_NE(Sight::FindTappable("浮動按鈕"), nullptr) << "back once the film is over";
}

}  // namespace
}  // namespace gh::lucky_maru3

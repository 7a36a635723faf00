// The win effects and the dimming of a won board; the bought game as the player meets it: it ends at its last round
// whether or not that round respins, it can be bought again by itself, and it is taken up again after the client was
// lost.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <utility>

#include "core/audio/SysAudio.h"
#include "core/store/SysPlayerController.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Skeleton.h"
#include "games/slots/VenomFruit/Rules.h"
#include "games/slots/VenomFruit/WinEffects.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/kit/Banner.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/HoldBoard.h"
#include "slot/kit/SlotGame.h"
#include "slot/panel/BetSettingController.h"
#include "tests/support/BuyButtonChecks.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"
#include "tests/support/TestRoom.h"

namespace gh {
namespace {

constexpr double kGameTimeout = 600;

class VenomFruitRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("VenomFruit");
    }
    void TearDown() override {
        UserInterfaceInfo().IsBuyIndepGame = false;
        ClientTest::TearDown();
    }

    void Buy() {
        Tap("BuyButton");
        Tap("BuyConfirm");
        Wait(3.5);
        Tap("SpinButton");
    }
    static SlotGame& Slot() { return *Scenes::Find<SlotGame>(); }
    static bool ExitIsLocked() { return MainPlaneManager::Instance()->ExitButton.IsLock; }
    static bool InBoughtGame() { return Round().IndepGameMode == 1; }
    static bool AtLastRound() { return InBoughtGame() && Round().IndepGameRestRound == 0; }
    static bool BackToNormal() { return !InBoughtGame() && Round().SCWild_X == 0 && !ExitIsLocked(); }
    // The respin's board, once it shows.
    Node& WaitForTheAppleBoard() {
        Node* node = nullptr;
        WaitUntil(
            "the respin board",
            [&] {
                node = Scenes::FindNode("AppleBoard", true);
                return node && node->ActiveInHierarchy();
            },
            kGameTimeout);
        return *node;
    }
};

// With the developer's test switch on the game sits in the test room: twenty bet units from 1, no least bet, nine
// lines at most, a hundred to the coin, 20000 to play.
class VenomFruitTestMode : public VenomFruitRound {
protected:
    void SetUp() override {
        UseAsset("settings.json", R"({"TsetStaticVar": true})");
        VenomFruitRound::SetUp();
    }
};

TEST_F(VenomFruitTestMode, TheGameSitsInTheTestRoom) {
    ExpectTheSeatedNineLineTestRoom();
}

// The reels' roll rings as a round opens, but doesn't start again over itself when the last one still plays.
TEST_F(VenomFruitRound, TheRollDoesNotStartAgainWhileItPlays) {
    const AudioTag roll = "VenomFruit_Roll";
    for (const bool playing : {false, true}) {
        GameAudio().StopSound(roll);
        if (playing) GameAudio().PlaySound(roll);
        ASSERT_EQ(GameAudio().IsSoundPlaying(roll), playing);
        SoundPlays plays;
        Stake();
        WaitUntil("the reels roll", [] { return !Slot().reels->AtRest(); });
        EXPECT_EQ(plays.Of(roll), playing ? 0 : 1) << "the roll " << (playing ? "still plays" : "is over");
        EXPECT_TRUE(GameAudio().IsSoundPlaying(roll));
        PlayOut();
    }
}

// The reels turn back inside a lit outline, which is gone once the second board is shown; the apple respin is
// announced before its flames come up.
TEST_F(VenomFruitRound, TheFeaturesAnnounceThemselves) {
    const auto shown = [](std::string_view node) { return Scenes::FindNode(node, true)->ActiveInHierarchy(); };
    Deal("reverse");
    Stake();
    WaitUntil("the outline", [&] { return shown("ReverseOutline"); });
    WaitUntil("the second board", [&] { return !shown("ReverseOutline"); }, kGameTimeout);
    EXPECT_TRUE(Slot().reels->AtRest());
    PlayOut();

    Deal("respin-none");
    Stake();
    WaitUntil("the respin board", [&] { return shown("AppleBoard"); }, kGameTimeout);
    EXPECT_FALSE(shown("Flames")) << "the announcement comes first";
    WaitUntil("the flames", [&] { return shown("Flames"); }, kGameTimeout);
    PlayOut();
    ExpectCreditSettled();
}

// The cells of the apple respin spin together and stop together once the spin's time is up, however many there are:
// no column stops before another. The flames fade out as the respin's end comes up.
TEST_F(VenomFruitRound, TheRespinsCellsStopTogetherWhenTheSpinsTimeIsUp) {
    Deal("respin");
    Stake();
    Node* node = &WaitForTheAppleBoard();
    const ReelSet& cells = *node->Get<HoldBoard>().reels;
    const auto spinning = [&] {
        int count = 0;
        for (int cell = 0; cell < cells.ReelCount(); ++cell) {
            count += cells.ReelAt(cell).IsSpinning() ? 1 : 0;
        }
        return count;
    };
    std::vector<double> spins;
    double start = 0;
    int wasSpinning = 0;
    WaitUntil(
        "the respin's end",
        [&] {
            const int now = spinning();
            if (wasSpinning == 0 && now > 0) {
                start = Time::Now();
            } else if (wasSpinning > 0 && now < wasSpinning) {
                EXPECT_EQ(now, 0) << "cells still turning after another stopped, spin " << spins.size() + 1;
                spins.push_back(Time::Now() - start);
            }
            wasSpinning = now;
            return Slot().banner->IsOpen() && !spins.empty();
        },
        kGameTimeout);
    ASSERT_GE(spins.size(), 3u) << "the closing spins at least";
    for (const double seconds : spins) {
        EXPECT_GE(seconds, 0.7 - 0.02);
    }
    const Node& flames = *Scenes::FindNode("Flames", true);
    EXPECT_TRUE(flames.ActiveSelf()) << "they play their way out";
    Wait(0.6);
    EXPECT_FALSE(flames.ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// The apples respin on the reels' cells: each line's number stays in sight where it stands beside the reels, over the
// respin board's frame.
TEST_F(VenomFruitRound, TheLinesNumbersStandBesideTheRespinBoard) {
    Deal("respin");
    Stake();
    Node* board = nullptr;
    WaitUntil(
        "the respin board",
        [&] {
            board = Scenes::FindNode("AppleBoard", true);
            return board && board->ActiveInHierarchy();
        },
        kGameTimeout);
    const Node* over = board->FindDescendant("LineMarks");
    ASSERT_NE(over, nullptr);
    const Node& beside = *Slot().reels->GetNode().FindDescendant("LineMarks");
    ASSERT_EQ(over->ChildCount(), beside.ChildCount());
    for (int line = 0; line < beside.ChildCount(); ++line) {
        EXPECT_TRUE(over->Child(line).ActiveInHierarchy()) << line + 1;
        EXPECT_EQ(over->Child(line).WorldPosition(), beside.Child(line).WorldPosition()) << line + 1;
    }
    PlayOut();
    ExpectCreditSettled();
}

// The respin board frames nothing, from its opening to its end: neither a column full of apples nor the cell that a
// column still lacks.
TEST_F(VenomFruitRound, TheRespinBoardFramesNoCellAndNoColumn) {
    Deal("respin-many");
    Stake();
    Node* board = nullptr;
    WaitUntil(
        "the respin board",
        [&] {
            board = Scenes::FindNode("AppleBoard", true);
            return board && board->ActiveInHierarchy();
        },
        kGameTimeout);
    const Node& frames = *board->FindDescendant("HoldFrames");
    int most = 0;
    WaitUntil(
        "the respin's end",
        [&] {
            most = std::max(most, frames.ChildCount());
            return !board->ActiveInHierarchy();
        },
        kGameTimeout);
    EXPECT_EQ(most, 0);
    PlayOut();
    ExpectCreditSettled();
}

// Of two respin apples only the last becomes an apple and stays; the first spins with the other cells, and comes back
// as the server's apple only with the closing spins.
TEST_F(VenomFruitRound, OnlyTheLastRespinAppleStaysThroughTheRespin) {
    Deal("respin-two");
    Stake();
    Node* node = &WaitForTheAppleBoard();
    HoldBoard& board = node->Get<HoldBoard>();
    EXPECT_FALSE(board.IsHeld(1));
    EXPECT_TRUE(board.IsHeld(4));
    std::vector<int> caught;
    board.onCaught.Subscribe(board, [&](int cell) { caught.push_back(cell); });
    bool spun = false;
    bool cameBack = false;  // as an apple, from a closing spin
    int spinsAfter = 0;
    bool wasSpinning = false;
    bool turnedUp = false;  // its card played its appearing, as an appear round's apple does
    WaitUntil(
        "the respin's end",
        [&] {
            const bool spinning = board.reels->ReelAt(1).IsSpinning();
            spun = spun || spinning;
            spinsAfter += cameBack && spinning && !wasSpinning ? 1 : 0;
            cameBack = cameBack || (!spinning && board.reels->mResult.at(1) == venom_fruit::Apple);
            wasSpinning = spinning;
            const Skeleton* card = board.reels->Cell(1).Figure();
            turnedUp = turnedUp || (cameBack && card && card->AnimationName() == "hit");
            return !node->ActiveInHierarchy();
        },
        kGameTimeout);
    EXPECT_TRUE(spun);
    EXPECT_TRUE(cameBack);
    EXPECT_EQ(spinsAfter, 0) << "the apple that a closing spin brings stays";
    EXPECT_FALSE(turnedUp) << "it lands in its card idling, with no appearing";
    EXPECT_EQ(std::ranges::count(caught, 1), 0) << "not one of the apples that come one by one";
    EXPECT_EQ(Slot().reels->mResult.at(1), venom_fruit::Apple) << "the server's apple in the end";
    PlayOut();
    ExpectCreditSettled();
}

// The respin board's apples idle in their cards from its opening. An apple that a respin's spin brings turns up in
// its card 0.15 s after its cell stops and writes its multiplier 0.3 s after, not as it lands.
TEST_F(VenomFruitRound, ARespunAppleTurnsUpInItsCardAndWritesItsMultiplierAfterItsStop) {
    Deal("respin-many");
    Stake();
    Node* node = &WaitForTheAppleBoard();
    HoldBoard& board = node->Get<HoldBoard>();
    for (int cell = 0; cell < 15; ++cell) {
        if (board.reels->mResult.at(cell) == venom_fruit::Apple) {
            EXPECT_NE(board.reels->Cell(cell).Figure(), nullptr) << "the card of apple " << cell;
        }
    }
    const auto label = [&](int cell) { return board.reels->Cell(cell).label->GetText(); };
    double stopped = 0;
    Object listener;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
        if (info.clip.name == "VenomFruit_ReelStop") {
            stopped = Time::Now();
        }
    });
    Cells coming;
    board.onCaught.Subscribe(board, [&](int cell) { coming.push_back(cell); });
    // When each cell's label was last put up and its card last turned up, from the stop before.
    std::map<int, double> written;
    std::map<int, double> carded;
    std::array<bool, 15> up{};
    std::array<bool, 15> card{};
    WaitUntil(
        "the respin's end",
        [&] {
            for (int cell = 0; cell < 15; ++cell) {
                const bool now = !label(cell).empty();
                if (now && !up[cell]) {
                    written[cell] = Time::Now() - stopped;
                }
                up[cell] = now;
                const bool figure = board.reels->Cell(cell).Figure() != nullptr;
                if (figure && !card[cell]) {
                    carded[cell] = Time::Now() - stopped;
                }
                card[cell] = figure;
            }
            return !node->ActiveInHierarchy();
        },
        kGameTimeout);
    ASSERT_FALSE(coming.empty());
    int labelled = 0;
    for (const int cell : coming) {
        ASSERT_TRUE(carded.contains(cell)) << cell;
        EXPECT_NEAR(carded[cell], 0.15, 0.05) << cell;
        const auto odds = Round().SlotInfo_Frist.find(cell);
        if (odds == Round().SlotInfo_Frist.end() || odds->second < 2) {
            continue;
        }
        ++labelled;
        ASSERT_TRUE(written.contains(cell)) << cell;
        EXPECT_NEAR(written[cell], 0.3, 0.05) << cell;
    }
    EXPECT_GT(labelled, 0) << "no apple of a multiplier from 2 came";
    PlayOut();
    ExpectCreditSettled();
}

// A multiplier that a respin's cell has written stands over the cell, where it was, for as long as the cell spins.
TEST_F(VenomFruitRound, ARespinsMultipliersStayOverTheirSpinningCells) {
    Deal("respin-many");
    Stake();
    Node* node = &WaitForTheAppleBoard();
    const ReelSet& cells = *node->Get<HoldBoard>().reels;
    // What each cell's label showed, and where, as the cell last rested.
    std::array<std::optional<std::pair<std::string, Vec3>>, 15> atRest{};
    int checked = 0;
    WaitUntil(
        "the respin's end",
        [&] {
            for (int cell = 0; cell < 15; ++cell) {
                const Text& label = *cells.Cell(cell).label;
                const bool shown = label.GetNode().ActiveInHierarchy() && !label.GetText().empty();
                if (!cells.ReelAt(cell).IsSpinning()) {
                    atRest[cell] = shown ? std::optional(std::pair(label.GetText(), label.GetNode().WorldPosition()))
                                         : std::nullopt;
                    continue;
                }
                if (!atRest[cell]) {
                    continue;
                }
                ++checked;
                EXPECT_TRUE(shown) << "cell " << cell;
                EXPECT_EQ(label.GetText(), atRest[cell]->first) << "cell " << cell;
                const Vec3 at = label.GetNode().WorldPosition();
                EXPECT_NEAR(at.x, atRest[cell]->second.x, 0.5f) << "cell " << cell;
                EXPECT_NEAR(at.y, atRest[cell]->second.y, 0.5f) << "cell " << cell;
            }
            return !node->ActiveInHierarchy() || ::testing::Test::HasFailure();
        },
        kGameTimeout);
    EXPECT_GT(checked, 0) << "no cell spun under a multiplier";
    PlayOut();
    ExpectCreditSettled();
}

// A cell that a respin's spin stops writes its multiplier from 2 on, 0.3 s later, whether or not it holds an apple yet;
// a cell of a smaller multiplier writes none while it is not an apple.
TEST_F(VenomFruitRound, ARespinsCellsWriteTheirMultipliersBeforeTheyTurnIntoApples) {
    Deal("respin-many");
    Stake();
    Node* node = &WaitForTheAppleBoard();
    const ReelSet& cells = *node->Get<HoldBoard>().reels;
    const auto odds = [](int cell) {
        return Round().SlotInfo_Frist.contains(cell) ? Round().SlotInfo_Frist.at(cell) : 0;
    };
    int early = 0;
    WaitUntil(
        "the respin's end",
        [&] {
            for (int cell = 0; cell < 15 && node->ActiveInHierarchy(); ++cell) {
                const std::string label = cells.Cell(cell).label->GetText();
                if (cells.mResult.at(cell) == venom_fruit::Apple || label.empty()) {
                    continue;
                }
                EXPECT_GE(odds(cell), 2) << cell;
                EXPECT_EQ(label, fmt::format("*{}", odds(cell))) << cell;
                ++early;
            }
            return !node->ActiveInHierarchy();
        },
        kGameTimeout);
    EXPECT_GT(early, 0) << "no multiplier stood before its apple";
    PlayOut();
    ExpectCreditSettled();
}

// The respin collects its apples one by one: each plays for 2 s and then idles again, while the respin goes on to its
// end.
TEST_F(VenomFruitRound, ACollectedApplePlaysFor2sAndThenIdlesAgain) {
    Deal("respin-none");
    SoundPlays plays;
    Stake();
    WaitUntil("the closing spins", [&] { return plays.Of("VenomFruit_Fire") > 0; }, kGameTimeout);
    HoldBoard& board = Scenes::FindNode("AppleBoard", true)->Get<HoldBoard>();
    const auto state = [&](int cell) -> std::string {
        const Animator* animator = board.reels->Cell(cell).face->Find<Animator>();
        return animator ? std::string(animator->StateName()) : std::string();
    };
    int first = -1;
    for (int cell = 0; cell < 15 && first < 0; ++cell) {
        first = board.reels->mResult.at(cell) == venom_fruit::Apple ? cell : -1;
    }
    ASSERT_GE(first, 0);
    WaitUntil("its collection", [&] { return state(first) == "Win"; }, kGameTimeout);
    Wait(1.9);
    EXPECT_EQ(state(first), "Win");
    Wait(0.2);
    EXPECT_EQ(state(first), "Idle") << "2 s after it was collected";
    EXPECT_TRUE(board.GetNode().ActiveInHierarchy()) << "the respin has not ended";
    PlayOut();
    ExpectCreditSettled();
}

// When each sound of the respin rings, from its first flame going out on.
class RespinSounds : public Object {
public:
    RespinSounds() {
        SysAudio::onPlay.Subscribe(*this, [this](const AudioInfo& info) {
            if (info.clip.name == "VenomFruit_Fire" && !start_) {
                start_ = Time::Now();
            }
            if (start_) {
                at_[info.clip.name].push_back(Time::Now() - *start_);
            }
        });
    }
    const std::vector<double>& At(const std::string& name) { return at_[name]; }

private:
    std::optional<double> start_;
    std::map<std::string, std::vector<double>> at_;
};

// A step of the apple respin keeps its clock, however long the cells take to land: each spin costs a flame as it
// starts, its cells stop 0.85 s later with the stop sound and, when one turns into an apple, the apple's sound; 1.5 s
// after that the flames come back, and the next step starts 2 s later. The three closing spins stop 0.7 s after they
// start, and 2 s after each stop comes the next.
TEST_F(VenomFruitRound, TheApplesRespinKeepsTheClockOfItsSteps) {
    Deal("respin");
    Stake();
    RespinSounds sounds;
    WaitUntil("the collection", [&] { return !sounds.At("VenomFruit_GetApplePrize01").empty(); }, kGameTimeout);
    const std::vector<double>& spins = sounds.At("VenomFruit_Fire");
    const std::vector<double>& stops = sounds.At("VenomFruit_ReelStop");
    const std::vector<double>& back = sounds.At("VenomFruit_FireAdd");
    ASSERT_GE(spins.size(), 4u);
    ASSERT_EQ(stops.size(), spins.size());
    const std::size_t closing = spins.size() - 3;
    ASSERT_GT(back.size(), 0u);
    ASSERT_LE(back.size(), closing) << "an empty spin brings none, nor do the closing spins";
    for (std::size_t spin = 0; spin < spins.size(); ++spin) {
        SCOPED_TRACE(spin);
        EXPECT_NEAR(stops[spin] - spins[spin], spin < closing ? 0.85 : 0.7, 0.03);
        if (spin + 1 < spins.size()) {
            EXPECT_NEAR(spins[spin + 1] - stops[spin], spin < closing ? 3.5 : 2, 0.03);
        }
    }
    // The flames come back 1.5 s after a stop that brought an apple, which rang the apple's sound as it stopped.
    const auto near = [](const std::vector<double>& times, double at) {
        return std::ranges::any_of(times, [at](double time) { return std::abs(time - at) < 0.03; });
    };
    for (const double flames : back) {
        EXPECT_TRUE(near(stops, flames - 1.5)) << flames;
        EXPECT_TRUE(near(sounds.At("VenomFruit_Symbol_Apple"), flames - 1.5)) << flames;
    }
    PlayOut();
    ExpectCreditSettled();
}

// The apple respin ends on its character over the big win of its total: the character goes after 4.3 s, the big win
// after 6.8 s, and the round goes on meanwhile.
TEST_F(VenomFruitRound, TheRespinsEndingGoesBeforeItsBigWin) {
    Deal("respin");
    Stake();
    SoundPlays plays;
    WaitUntil("the end", [&] { return plays.Of("VenomFruit_GetApplePrize02") > 0; }, kGameTimeout);
    ASSERT_TRUE(Slot().banner->IsOpen());
    const auto figure = [] { return Scenes::FindNode("BannerCard/Emblem", true); };
    ASSERT_NE(figure(), nullptr);
    Wait(4.2);
    EXPECT_TRUE(figure()->ActiveSelf());
    Wait(0.2);
    EXPECT_FALSE(figure()->ActiveSelf());
    EXPECT_TRUE(Slot().banner->IsOpen());
    Wait(2.3);
    EXPECT_TRUE(Slot().banner->IsOpen());
    EXPECT_FALSE(Scenes::FindNode("AppleBoard", true)->ActiveInHierarchy()) << "the round has gone on";
    Wait(0.2);
    EXPECT_FALSE(Slot().banner->IsOpen());
    PlayOut();
    ExpectCreditSettled();
}

// Scatters that the reels bring back in a reverse game announce their free games a second after the grey sky starts
// to clear, as the outline has gone.
TEST_F(VenomFruitRound, AReverseGamesScattersAnnounceTheirGamesASecondAfterTheSkyClears) {
    Node& outline = *Scenes::FindNode("ReverseOutline", true);
    Deal("reverse-scatters");
    Stake();
    WaitUntil("the outline", [&] { return outline.ActiveInHierarchy(); }, kGameTimeout);
    WaitUntil(
        "the sky clearing",
        [&] {
            const TrackEntry* playing = outline.Get<Skeleton>().Current(0);
            return playing && playing->Name() == "out";
        },
        kGameTimeout);
    const double clearing = Time::Now();
    WaitUntil("the announcement", [] { return Slot().banner->IsOpen(); }, kGameTimeout);
    EXPECT_NEAR(Time::Now() - clearing, 1, 0.1);
    EXPECT_EQ(Slot().banner->Headline()->GetText(), "7");
    PlayOut();
    ExpectCreditSettled();
}

// A free spin that turns back to scatters lasts a second longer for their announcement: it ends two seconds after the
// grey sky starts to clear, and the next free spin goes out half a second later.
TEST_F(VenomFruitRound, AFreeSpinThatTurnsBackToScattersEndsTwoSecondsAfterTheSkyClears) {
    Node& outline = *Scenes::FindNode("ReverseOutline", true);
    Deal("free-games-reverse-scatters");
    Stake();
    WaitUntil(
        "the free spin that turns back", [] { return Round().FreeGameRound == 1 && Round().BankerPlayer == 1; },
        kGameTimeout);
    WaitUntil(
        "the sky clearing",
        [&] {
            const TrackEntry* playing = outline.Get<Skeleton>().Current(0);
            return outline.ActiveInHierarchy() && playing && playing->Name() == "out";
        },
        kGameTimeout);
    const double clearing = Time::Now();
    WaitUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); }, kGameTimeout);
    EXPECT_NEAR(Time::Now() - clearing, 2, 0.1);
    WaitUntil("the next free spin", [] { return !Slot().reels->AtRest(); }, kGameTimeout);
    EXPECT_NEAR(Time::Now() - clearing, 2.5, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// Scatters on the board that a reverse round's reels stop on announce their games as the reels begin to turn back,
// 2.3 s after the last reel was told to stop, in a won game and in a bought one alike.
TEST_F(VenomFruitRound, AReverseRoundsOwnScattersAnnounceTheirGamesAsTheReelsTurnBack) {
    double lastTold = 0;
    Object watch;
    Slot().reels->onToldToStop.Subscribe(watch, [&](int) { lastTold = Time::Now(); });
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "won");
        Deal(bought ? "buy-with-reverse" : "reverse-after-scatters");
        if (bought) {
            Buy();
        } else {
            Stake();
        }
        WaitUntil("the spin", [] { return !Slot().reels->AtRest(); });
        WaitUntil("the announcement", [] { return Slot().banner->IsOpen(); }, kGameTimeout);
        ASSERT_EQ(Round().BankerPlayer, 1);
        EXPECT_NEAR(Time::Now() - lastTold, 2.3, 0.05);
        EXPECT_EQ(Slot().banner->Headline()->GetText(), "7");
        EXPECT_TRUE(Scenes::FindNode("ReverseOutline", true)->ActiveInHierarchy()) << "the reels turn back meanwhile";
        PlayUntil("the normal game", BackToNormal, kGameTimeout);
    }
    ExpectCreditSettled();
}

// Each reel that lands backwards puts out the reverse game's call and rings its end, and no reel stop besides.
TEST_F(VenomFruitRound, TheReelsThatTurnBackLandOnTheReverseGamesEndAlone) {
    Deal("reverse");
    Stake();
    SoundPlays plays;
    WaitUntil("the reels turning back", [&] { return plays.Of("VenomFruit_ReverseGame_Start") > 0; }, kGameTimeout);
    plays.Clear();
    PlayOut();
    EXPECT_EQ(plays.Of("VenomFruit_ReverseGame_End"), 5);
    EXPECT_EQ(plays.Of("VenomFruit_ReelStop"), 0);
    ExpectCreditSettled();
}

// A tap while the reels turn back ends no more than the win show's animations: they run their course, each landing on
// the reverse game's end alone, and ring no landing.
TEST_F(VenomFruitRound, ATapDoesNotCutTheReelsTurningBackShort) {
    Deal("reverse");
    Stake();
    WaitUntil("the turn", [] { return Slot().reels->ReelAt(4).backwards; }, kGameTimeout);
    SoundPlays plays;
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_FALSE(Slot().reels->AtRest());
    EXPECT_EQ(plays.Of("VenomFruit_ReverseGame_End"), 0);
    WaitUntil("the second board", [] { return Slot().reels->AtRest(); }, kGameTimeout);
    EXPECT_EQ(plays.Of("VenomFruit_ReverseGame_End"), 5);
    for (int note = 1; note <= 5; ++note) {
        EXPECT_EQ(plays.Of(fmt::format("VenomFruit_apple_appear{}", note)), 0) << "apple note " << note;
        EXPECT_EQ(plays.Of(fmt::format("VenomFruit_scatter_appear{}", note)), 0) << "scatter note " << note;
    }
    PlayOut();
    ExpectCreditSettled();
}

// The reels turn back one after another a fifth of a second apart at a twenty-fifth of their pace, and gather pace
// by 6 % of it every fifth of a second, sixteen times, to their full pace.
TEST_F(VenomFruitRound, TheReelsTurnBackSlowlyAndEverFaster) {
    Deal("reverse");
    Stake();
    WaitUntil("the spin", [] { return !Slot().reels->AtRest(); });
    const float full = Slot().reels->ReelAt(0).speed;
    const auto pace = [&](int reel) { return Slot().reels->ReelAt(reel).speed / full; };
    WaitUntil("the turn", [] { return Slot().reels->ReelAt(0).backwards; }, kGameTimeout);
    const double turned = Time::Now();
    EXPECT_NEAR(pace(0), 0.04f, 1e-4);
    Wait(0.1);
    EXPECT_FALSE(Slot().reels->ReelAt(1).backwards) << "the next reel a fifth of a second later";
    WaitUntil("the last reel's turn", [] { return Slot().reels->ReelAt(4).backwards; }, 2);
    EXPECT_NEAR(Time::Now() - turned, 0.8, 0.05);
    Wait(0.2 * 10 + 0.1);  // ten steps after the last reel has turned
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_NEAR(pace(reel), 0.64f, 1e-3) << "reel " << reel;
    }
    Wait(0.2 * 6);
    EXPECT_NEAR(pace(4), 1, 1e-3);
    PlayOut();
    ExpectCreditSettled();
}

// A reel that lands backwards raises its apples over their neighbours as it stops, a multiplier of 1 too, before
// their cards turn up.
TEST_F(VenomFruitRound, TheReelsThatTurnBackRaiseTheirApplesAsTheyStop) {
    using namespace venom_fruit;
    const auto raised = [](int cell) {
        const Canvas* canvas = Slot().reels->Front(cell).GetNode().Find<Canvas>();
        return canvas && canvas->overrideSorting;
    };
    int apples = 0;
    for (int round = 0; round < 8 && apples == 0; ++round) {
        Deal("reverse");
        Stake();
        SoundPlays plays;
        WaitUntil("the reels turning back", [&] { return plays.Of("VenomFruit_ReverseGame_Start") > 0; }, kGameTimeout);
        int landed = 0;
        WaitUntil(
            "the second board",
            [&] {
                for (; landed < plays.Of("VenomFruit_ReverseGame_End"); ++landed) {
                    for (const int cell : kGrid.CellsOf(landed)) {
                        if (Slot().reels->mResult.at(cell) == Apple) {
                            ++apples;
                            EXPECT_TRUE(raised(cell)) << "as reel " << landed << " stops, cell " << cell;
                        }
                    }
                }
                return landed == kGrid.Reels();
            },
            kGameTimeout);
        PlayOut();
    }
    EXPECT_GT(apples, 0) << "no second board brought an apple";
    ExpectCreditSettled();
}

// The multipliers of the board that turns back go with it: a cell of the second board writes its own, "*" and the
// multiplier for an apple from 2 up, and none otherwise, whatever the first board wrote there.
TEST_F(VenomFruitRound, TheSecondBoardWritesOnlyItsOwnMultipliers) {
    using namespace venom_fruit;
    const auto label = [](int cell) -> std::optional<std::string> {
        const Text& text = *Slot().reels->Front(cell).label;
        return text.GetNode().ActiveInHierarchy() && !text.GetText().empty() ? std::optional(text.GetText())
                                                                             : std::nullopt;
    };
    int replaced = 0;
    for (int round = 0; round < 4 && replaced == 0; ++round) {
        Deal("reverse-after-apples");
        Stake();
        WaitUntil("the first board", [] { return Slot().reels->AtRest(); }, kGameTimeout);
        std::vector<std::optional<std::string>> first;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            first.push_back(label(cell));
        }
        WaitUntil("the turn", [] { return Slot().reels->ReelAt(0).backwards; }, kGameTimeout);
        WaitUntil("the second board", [] { return Slot().reels->AtRest(); }, kGameTimeout);
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            const int odds = Round().SlotInfo_Frist.contains(cell) ? Round().SlotInfo_Frist.at(cell) : 0;
            const bool own = Slot().reels->mResult.at(cell) == Apple && odds >= 2;
            EXPECT_EQ(label(cell), own ? std::optional(fmt::format("*{}", odds)) : std::nullopt) << "cell " << cell;
            replaced += first[cell] && !own ? 1 : 0;
        }
        PlayOut();
    }
    EXPECT_GT(replaced, 0) << "no first board's multiplier stood where the second board writes none";
    ExpectCreditSettled();
}

// An apple is drawn over its neighbours a tenth of a second after its reel stops, and turns up in its card a quarter
// of a second after that; on a reel that turns back, a quarter of a second after the reel stops.
TEST_F(VenomFruitRound, AnApplesCardTurnsUpAQuarterAfterTheAppleIsRaised) {
    using namespace venom_fruit;
    const auto carded = [](int cell) {
        CellView& view = Slot().reels->Front(cell);
        const Canvas* canvas = view.GetNode().Find<Canvas>();
        return view.Figure() != nullptr && canvas && canvas->overrideSorting;
    };
    // The delay from each reel's stop to each apple's card.
    const auto delays = [&] {
        std::vector<double> stops(kGrid.Reels(), 0);
        int landed = 0;
        Object listener;
        Slot().reels->onLanded.Subscribe(listener, [&](int reel) {
            stops.at(reel) = Time::Now();
            ++landed;
        });
        std::map<int, double> found;
        WaitUntil(
            "every reel's stop",
            [&] {
                for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
                    const int reel = kGrid.ReelOf(cell);
                    if (stops[reel] > 0 && !found.contains(cell) && carded(cell) &&
                        Slot().reels->mResult.at(cell) == Apple) {
                        found[cell] = Time::Now() - stops[reel];
                    }
                }
                return landed >= kGrid.Reels() && Time::Now() > std::ranges::max(stops) + 0.5;
            },
            kGameTimeout);
        return found;
    };
    Deal("apples");
    Stake();
    const std::map<int, double> landed = delays();
    ASSERT_GE(landed.size(), 4U) << "the four apples";
    for (const auto& [cell, delay] : landed) {
        EXPECT_NEAR(delay, 0.35, 0.04) << cell;
    }
    PlayOut();
    int backwards = 0;
    for (int round = 0; round < 8 && backwards == 0; ++round) {
        Deal("reverse-after-apples");
        Stake();
        SoundPlays plays;
        WaitUntil("the reels turning back", [&] { return plays.Of("VenomFruit_ReverseGame_Start") > 0; }, kGameTimeout);
        for (const auto& [cell, delay] : delays()) {
            ++backwards;
            EXPECT_NEAR(delay, 0.25, 0.04) << cell;
        }
        PlayOut();
    }
    EXPECT_GT(backwards, 0) << "no second board brought an apple";
    ExpectCreditSettled();
}

// A free game's end brings its big win with the coins' sounds, over the end panel, 2.3 s after what follows its last
// spin has begun (a second later when that spin turns the reels back, over the reverse game), and takes it away 3.9 s
// later; the panel stands 6.3 s.
TEST_F(VenomFruitRound, AFreeGamesBigWinGoesBeforeItsEndPanel) {
    const Node& bigWin = *Scenes::FindNode("FreeGameBigWin", true);
    const Node& outline = *Scenes::FindNode("ReverseOutline", true);
    for (const auto& [scenario, after] :
         {std::pair{"free-games", 2.6}, std::pair{"free-games-reverse-on-last-spin", 3.6}}) {
        SCOPED_TRACE(scenario);
        std::vector<double> told;
        Object watch;
        Slot().reels->onToldToStop.Subscribe(watch, [&](int) { told.push_back(Time::Now()); });
        SoundPlays plays;
        Deal(scenario);
        Stake();
        WaitUntil(
            "the last free spin",
            [] {
                return Round().FreeGameAction && Round().FreeGameRound == Round().FreeGameRoundTotal &&
                       Slot()._S->Is<Slot_State_RollRun>();
            },
            kGameTimeout);
        told.clear();
        plays.Clear();
        WaitUntil("the end", [&] { return plays.Of("VenomFruit_MoneySoundBGM") > 0; }, kGameTimeout);
        const double start = Time::Now();
        ASSERT_GE(told.size(), 5U);
        EXPECT_NEAR(start - told[4], after, 0.05);
        EXPECT_EQ(outline.ActiveInHierarchy(), Round().BankerPlayer == 1) << "over the reverse game";
        EXPECT_TRUE(bigWin.ActiveInHierarchy());
        EXPECT_EQ(plays.Of("VenomFruit_GetApplePrize02"), 1);
        WaitUntil("the big win's end", [&] { return !bigWin.ActiveInHierarchy(); }, 10);
        EXPECT_NEAR(Time::Now() - start, 3.9, 0.1);
        EXPECT_TRUE(Slot().banner->IsOpen());
        WaitUntil("the panel's end", [] { return !Slot().banner->IsOpen(); }, 10);
        EXPECT_NEAR(Time::Now() - start, 6.3, 0.1);
        PlayOut();
    }
    ExpectCreditSettled();
}

// A won free game whose last spin respins ends once the respin is over: its end panel and big win never come over the
// apples, and follow two seconds after the respin's board has gone.
TEST_F(VenomFruitRound, AFreeGameWhoseLastSpinRespinsEndsAfterTheRespin) {
    const Node& bigWin = *Scenes::FindNode("FreeGameBigWin", true);
    const auto respinShown = [] { return Scenes::FindNode("AppleBoard", true)->ActiveInHierarchy(); };
    Deal("free-games-respin-on-last-spin");
    Stake();
    WaitUntil(
        "the last free spin",
        [] {
            return Round().FreeGameAction && Round().FreeGameRound == Round().FreeGameRoundTotal &&
                   Slot()._S->Is<Slot_State_ScoreAnimation>();
        },
        kGameTimeout);
    WaitUntil("the respin", respinShown, 30);
    std::optional<double> respinEnded;
    WaitUntil(
        "the end panel",
        [&] {
            EXPECT_FALSE(bigWin.ActiveInHierarchy() && respinShown()) << "over the apples";
            if (!respinShown() && !respinEnded) respinEnded = Time::Now();
            return bigWin.ActiveInHierarchy();
        },
        kGameTimeout);
    ASSERT_TRUE(respinEnded);
    EXPECT_NEAR(Time::Now() - *respinEnded, 2, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// A won free game's last round writes its win under the buy button, and the win goes as the end panel comes: the
// panel stands with nothing there, and so does the next spin.
TEST_F(VenomFruitRound, TheLastFreeRoundsWinGoesAsTheEndPanelComes) {
    const Text& roundWin = Scenes::FindNode("RoundWin", true)->Get<Text>();
    const auto shown = [&] { return roundWin.GetNode().ActiveInHierarchy() && !roundWin.GetText().empty(); };
    SoundPlays plays;
    Deal("free-games-won-on-last-spin");
    Stake();
    WaitUntil(
        "the last free spin",
        [] {
            return Round().FreeGameAction && Round().FreeGameRound == Round().FreeGameRoundTotal &&
                   Slot()._S->Is<Slot_State_ScoreAnimation>();
        },
        kGameTimeout);
    plays.Clear();
    bool written = false;
    WaitUntil(
        "the end panel",
        [&] {
            written = written || shown();
            return plays.Of("VenomFruit_MoneySoundBGM") > 0;
        },
        kGameTimeout);
    ASSERT_GT(MainUser().GameWinCredit(), 0);
    EXPECT_TRUE(written) << "the last round's win";
    EXPECT_FALSE(shown()) << "as the panel comes";
    WaitUntil("the panel's end", [&] {
        EXPECT_FALSE(shown());
        return !Slot().banner->IsOpen();
    });
    PlayOut();
    EXPECT_FALSE(shown());
    ExpectCreditSettled();
}

// As a won free game's end panel comes, the game's total comes up under the buy button, where the last round's win
// was, and stays until the next spin.
TEST_F(VenomFruitRound, AWonFreeGamesTotalComesUpUnderTheBuyButtonWithItsEndPanel) {
    const Text& total = Scenes::FindNode("FreeGameTotal", true)->Get<Text>();
    const auto shown = [&] { return total.GetNode().ActiveInHierarchy() && !total.GetText().empty(); };
    SoundPlays plays;
    Deal("free-games-won-on-last-spin");
    Stake();
    WaitUntil("the end panel", [&] {
        if (plays.Of("VenomFruit_MoneySoundBGM") > 0) {
            return true;
        }
        EXPECT_FALSE(shown()) << "not before its end panel";
        return false;
    });
    ASSERT_TRUE(Slot().banner->IsOpen());
    const Text* headline = Slot().banner->Headline();
    ASSERT_NE(headline, nullptr);
    EXPECT_TRUE(shown());
    EXPECT_EQ(total.GetText(), headline->GetText()) << "the panel's total";
    PlayOut();
    EXPECT_TRUE(shown()) << "until the next spin";
    Deal("lose");
    Stake();
    WaitUntil("the next spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(shown()) << "the next spin takes it down";
    PlayOut();
}

// The free game's total is celebrated after its end panel; a tap in its first second doesn't end that celebration,
// one after it does at once: here a free game whose respin makes its total a big win.
TEST_F(VenomFruitRound, ATapAfterItsFirstSecondEndsTheFreeGamesTotal) {
    Deal("free-games-with-respin");
    Stake();
    WaitUntil("the free game", [] { return Round().FreeGameAction; }, kGameTimeout);
    WaitUntil(
        "its total's celebration", [] { return Slot().winShow->AwardEnd && !Round().FreeGameAction; }, kGameTimeout);
    ASSERT_GT(GetAwardShowTime(GetAwardShowType(Slot().freeGame.bonusWin)), 2) << "the total lingers";
    Wait(0.1);
    Tap("SpinButton");
    Wait(1);
    EXPECT_TRUE(Slot().winShow->AwardEnd) << "a tap in the first second";
    Tap("SpinButton");
    const double tapped = Time::Now();
    WaitUntil("its end", [] { return !Slot().winShow->AwardEnd; }, 10);
    EXPECT_LT(Time::Now() - tapped, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// A tap after the first second ends a big win's celebration and its show, but the round's wins play on on the reels
// until the next spin.
TEST_F(VenomFruitRound, ASkippedCelebrationLeavesTheWinsOnTheReels) {
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; }, kGameTimeout);
    ASSERT_TRUE(Slot().mBigWinArtController->IsOpen);
    Wait(1.2);
    Tap("SpinButton");
    WaitUntil("the rest", [] { return Slot().IsAtRest(); }, 10);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen) << "the big win's show is closed";
    for (const Win& win : Slot().outcome.wins) {
        for (int cell : win.cells) {
            EXPECT_NE(Slot().reels->Front(cell).Figure(), nullptr) << "cell " << cell << " plays on";
        }
    }
    ExpectCreditSettled();
}

// A reverse game's round counts its win up and ends without a celebration, even one of many times the bet.
TEST_F(VenomFruitRound, AReverseGamesRoundIsNotCelebrated) {
    Deal("reverse-big-win");
    Stake();
    WaitUntil("the spin", [] { return !Slot().reels->AtRest(); });
    bool celebrated = false;
    WaitUntil(
        "the next round's rest",
        [&] {
            celebrated = celebrated || Slot().winShow->AwardEnd || Slot().mBigWinArtController->IsOpen;
            return Slot().IsAtRest();
        },
        kGameTimeout);
    ASSERT_GE(MainUser().GameWinCredit(), 8 * MainUser().TotalBet) << "a win that is celebrated in any other round";
    EXPECT_FALSE(celebrated);
    EXPECT_EQ(MainUser().ArtWinCredit(), MainUser().GameWinCredit());
    ExpectCreditSettled();
}

// Each winning cell plays its symbol's effect in place of its picture. A won board is dimmed but for the apples that
// pay, and so is a board whose scatters win free games though they pay nothing; a respin round's is not dimmed at all.
TEST_F(VenomFruitRound, WinningCellsPlayTheirEffectsOverADimmedBoard) {
    using namespace venom_fruit;
    const auto view = [](int cell) -> CellView& { return Slot().reels->Front(cell); };
    const auto dimmed = [&](int cell) { return view(cell).icon->GetNode().color != kWhite; };

    Deal("wild-line");
    Stake();
    PlayOut();
    Cells lit;
    for (const Win& win : Slot().outcome.wins) {
        lit.insert(lit.end(), win.cells.begin(), win.cells.end());
    }
    ASSERT_FALSE(lit.empty());
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const bool wins = std::ranges::count(lit, cell) > 0;
        EXPECT_EQ(view(cell).Figure() != nullptr, wins) << "cell " << cell;
        if (!wins) {
            EXPECT_TRUE(dimmed(cell)) << "cell " << cell;
        }
    }
    for (int cell : lit) {
        const std::string_view clip = view(cell).Figure()->AnimationName();
        const int symbol = view(cell).Symbol();
        const bool character = symbol == Witch || symbol == Queen || symbol == SnowWhite;
        EXPECT_EQ(clip, symbol == Badge ? "7" : character ? "loop" : "hit") << "cell " << cell;
    }
    // The characters play at 0.75 of their pace, the respin apple's card at its own, the others at 0.8.
    const std::pair<int, float> paces[] = {{Witch, 0.75f}, {SymbolQ, 0.8f}, {Scatter, 0.8f}, {ReSpinApple, 1}};
    for (const auto& [symbol, pace] : paces) {
        EXPECT_FLOAT_EQ(PlayWinEffect(view(0), symbol).timeScale, pace) << "symbol " << symbol;
    }

    // Only the pictures go grey: an apple's card that does not pay, and its multiplier, keep their colours.
    int darkApples = 0;
    for (int round = 0; round < 12 && darkApples == 0; ++round) {
        Deal("win");
        Stake();
        PlayOut();
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (Slot().reels->mResult.at(cell) != Apple || !dimmed(cell)) {
                continue;
            }
            ++darkApples;
            EXPECT_EQ(view(cell).label->GetNode().color, kWhite) << "the multiplier of apple " << cell;
            const Skeleton* card = view(cell).Figure();
            ASSERT_NE(card, nullptr) << "the card of apple " << cell;
            EXPECT_EQ(card->GetNode().color, kWhite) << "the card of apple " << cell;
            for (const Node* part : card->GetNode().Children()) {
                EXPECT_NE(part->color, Gray(0.4f)) << part->Path();
            }
        }
    }
    EXPECT_GT(darkApples, 0) << "no apple stood behind a win";

    // Paying apples stay lit, each with its own multiplier, and no amount is written over any of them.
    Deal("apples");
    Stake();
    PlayOut();
    int apples = 0;
    const Node& tags = Slot().reels->GetNode().Child("WinShow/Tags");
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        if (Slot().reels->mResult.at(cell) == Apple && kGrid.ReelOf(cell) < 4) {
            ++apples;
            EXPECT_FALSE(dimmed(cell)) << "an apple that pays, cell " << cell;
        }
    }
    EXPECT_GT(apples, 0);
    ASSERT_GT(Slot().outcome.extra, 0) << "the apples paid";
    EXPECT_EQ(tags.ChildCount(), 0) << "an amount over the apples";

    Deal("free-games");
    Stake();
    WaitUntil("the spin", [] { return !Slot().reels->AtRest(); });
    WaitUntil(
        "the scatters' show", [] { return Slot().winShow->bingoAnimPlay || Slot().reels->AtRest(); }, kGameTimeout);
    Wait(0.5);
    ASSERT_TRUE(Slot().outcome.scatters.isWin);
    ASSERT_EQ(Slot().outcome.Total(), 0) << "scatters that pay nothing";
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const int symbol = Slot().reels->mResult.at(cell);
        const bool scatter = symbol == Scatter;
        // An apple stands in its card, as it turned up when its reel stopped.
        EXPECT_EQ(view(cell).Figure() != nullptr, scatter || symbol == Apple || symbol == ReSpinApple)
            << "cell " << cell;
        if (!scatter) {
            EXPECT_TRUE(dimmed(cell)) << "cell " << cell;
        }
    }
    PlayOut();

    Deal("respin");
    Stake();
    PlayOut();
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        EXPECT_FALSE(dimmed(cell)) << "cell " << cell;
    }
    ExpectCreditSettled();
}

// The next spin puts the last round's wins out as its bet goes, before the server has answered: no cell plays its
// effect and the board is lit again.
TEST_F(VenomFruitRound, TheNextSpinPutsTheWinsOutAsItsBetGoes) {
    using namespace venom_fruit;
    const auto view = [](int cell) -> CellView& { return Slot().reels->Front(cell); };
    Deal("wild-line");
    Stake();
    PlayOut();
    const auto any = [](const auto& holds) {
        return std::ranges::any_of(std::views::iota(0, kGrid.CellCount()), holds);
    };
    ASSERT_TRUE(any([&](int cell) { return view(cell).Figure() != nullptr; })) << "the wins are lit";
    ASSERT_TRUE(any([&](int cell) { return view(cell).icon->GetNode().color != kWhite; })) << "over a dimmed board";

    Deal("lose");
    Slot().發出開始訊號();
    ASSERT_TRUE(Flags().WaitServerLock) << "the bet has gone";
    ASSERT_FALSE(Flags().IsOpenGame) << "and nothing has come back yet";
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        EXPECT_EQ(view(cell).Figure(), nullptr) << "cell " << cell;
        EXPECT_EQ(view(cell).icon->GetNode().color, kWhite) << "cell " << cell;
    }
    PlayOut();
    ExpectCreditSettled();
}

// Landed apples are drawn over their neighbours, a lower one over the one above, and a scatter's landing over every
// apple; while the respin's board is up nothing of the reels is drawn over it, and the next round puts every cell back.
TEST_F(VenomFruitRound, ApplesAndLandingsAreDrawnOverTheirNeighbours) {
    using namespace venom_fruit;
    const auto raised = [](int cell) -> std::optional<int> {
        const Canvas* canvas = Slot().reels->Front(cell).GetNode().Find<Canvas>();
        return canvas && canvas->overrideSorting ? std::optional(canvas->order) : std::nullopt;
    };
    const auto landed = [&](const std::string& scenario) {
        Deal(scenario);
        Stake();
        WaitUntil("the spin", [] { return !Slot().reels->AtRest(); });
        WaitUntil("the stop", [] { return Slot().reels->AtRest(); }, kGameTimeout);
        Wait(0.5);
    };

    landed("apples");
    std::optional<int> highestApple;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const int symbol = Slot().reels->mResult.at(cell);
        if (symbol == Apple || symbol == ReSpinApple) {
            ASSERT_TRUE(raised(cell)) << "cell " << cell;
            highestApple = std::max(highestApple.value_or(0), *raised(cell));
            if (kGrid.RowOf(cell) > 0 && Slot().reels->mResult.at(cell - 1) == Apple) {
                EXPECT_GT(*raised(cell), *raised(cell - 1)) << "a lower apple covers the one above, cell " << cell;
            }
        } else if (symbol != Scatter) {
            EXPECT_FALSE(raised(cell)) << "cell " << cell;
        }
    }
    ASSERT_TRUE(highestApple);
    PlayOut();

    landed("anticipation");
    int scatters = 0;
    int landing = 0;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const int symbol = Slot().reels->mResult.at(cell);
        if (symbol == Scatter) {
            ++scatters;
            landing = std::max(landing, raised(cell).value_or(0));
            EXPECT_GT(raised(cell).value_or(0), *highestApple) << "cell " << cell;
        } else if (symbol != Apple && symbol != ReSpinApple) {
            EXPECT_FALSE(raised(cell)) << "raised by the last round, cell " << cell;
        }
    }
    EXPECT_GT(scatters, 0);
    EXPECT_GT(Slot().winShow->GetNode().Get<Canvas>().order, landing) << "the round's win and tags over all";
    PlayOut();

    Deal("respin-none");
    Stake();
    const auto shown = [](std::string_view node) { return Scenes::FindNode(node, true)->ActiveInHierarchy(); };
    WaitUntil("the respin board", [&] { return shown("AppleBoard"); }, kGameTimeout);
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        EXPECT_FALSE(raised(cell)) << "over the respin's board, cell " << cell;
    }
    PlayOut();
}

// An apple's multiplier from 2 on is written on it, in one of three hands: plain up to 5, another from 6, a third from
// 30. A multiplier of 1 is written on the label as the last stop left it: seen where an apple put it up, else not; a
// respin apple leaves the label as it was, and any other symbol takes it down.
TEST_F(VenomFruitRound, AnApplesMultiplierIsWrittenInTheHandOfItsSize) {
    using namespace venom_fruit;
    std::map<int, std::optional<Color>> hands;  // the foot colour of each size's hand: 0 up to 5, 1 from 6, 2 from 30
    std::array<std::optional<std::string>, 15> left;  // what each cell's label showed after the last stop
    int ones = 0;
    for (int round = 0; round < 40 && (hands.size() < 3 || ones < 2); ++round) {
        Deal("apples");
        Stake();
        WaitUntil("the spin", [] { return !Slot().reels->AtRest(); });
        WaitUntil("the stop", [] { return Slot().reels->AtRest(); }, kGameTimeout);
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            const Text& label = *Slot().reels->Front(cell).label;
            const int symbol = Slot().reels->mResult.at(cell);
            const int odds = Round().SlotInfo_Frist.contains(cell) ? Round().SlotInfo_Frist.at(cell) : 0;
            const std::optional<std::string> before =
                std::exchange(left[cell], label.GetNode().ActiveSelf() ? std::optional(label.GetText()) : std::nullopt);
            if (symbol == ReSpinApple) {
                EXPECT_EQ(left[cell], before) << "a respin apple leaves the label, cell " << cell;
                continue;
            }
            if (symbol == Apple && odds < 2) {
                ones += before.has_value() ? 1 : 0;
                EXPECT_EQ(left[cell], before ? std::optional(fmt::format("*{}", odds)) : std::nullopt)
                    << "a multiplier of 1 on the label as it stands, cell " << cell;
                continue;
            }
            if (symbol != Apple) {
                EXPECT_FALSE(label.GetNode().ActiveSelf()) << "cell " << cell;
                continue;
            }
            EXPECT_EQ(label.GetText(), fmt::format("*{}", odds));
            const int size = odds >= 30 ? 2 : odds >= 6 ? 1 : 0;
            const auto [hand, first] = hands.try_emplace(size, label.style.gradient);
            EXPECT_EQ(hand->second, label.style.gradient) << "*" << odds << " in the same hand as others of its size";
        }
        PlayOut();
    }
    ASSERT_EQ(hands.size(), 3u);
    EXPECT_GT(ones, 0) << "a multiplier of 1 came on a label left up";
    EXPECT_NE(hands[0], hands[1]);
    EXPECT_NE(hands[1], hands[2]);
    EXPECT_NE(hands[0], hands[2]);
}

// The scatters' win calls the free game at once, and the free game's opening calls it no more.
TEST_F(VenomFruitRound, TheScattersWinCallsTheFreeGame) {
    SoundPlays plays;
    Deal("free-games-10");
    Stake();
    WaitUntil("the scatters' win", [&] { return plays.Of("VenomFruit_Symbol_Scatter01") > 0; }, kGameTimeout);
    EXPECT_EQ(plays.Of("VenomFruit_FreeGameStart"), 1) << "with the scatters' sound";
    EXPECT_EQ(plays.Of("VenomFruit_Symbol_Normal"), 0);
    WaitUntil("the first free spin", [] { return Slot().freeGame.bonusTime && !Slot().reels->AtRest(); }, kGameTimeout);
    EXPECT_EQ(plays.Of("VenomFruit_FreeGameStart"), 1) << "not again as the free game opens";
    PlayOut();
    ExpectCreditSettled();
}

// Through a free game the win meter carries the game's total, which only rises, and keeps it after the game until the
// next spin brings the real meter back.
TEST_F(VenomFruitRound, AFreeGamesWinMeterCarriesItsTotalUntilTheNextSpin) {
    Deal("free-games");
    Stake();
    WaitUntil("the first free spin", [] { return Round().FreeGameRound > 0; }, kGameTimeout);
    double shown = MainUser().ArtWinCredit();
    bool fell = false;
    WaitUntil(
        "the base game",
        [&] {
            fell = fell || MainUser().ArtWinCredit() < shown - 1e-9;
            shown = MainUser().ArtWinCredit();
            return !Slot().freeGame.bonusTime && Slot().IsAtRest();
        },
        kGameTimeout);
    EXPECT_FALSE(fell);
    ASSERT_GT(Round().FreeGameTotalWin, MainUser().GameWinCredit()) << "the scenario wins more than its last round";
    EXPECT_NEAR(MainUser().ArtWinCredit(), Round().FreeGameTotalWin, 0.001);
    Wait(1);
    EXPECT_NEAR(MainUser().ArtWinCredit(), Round().FreeGameTotalWin, 0.001);
    Deal("lose");
    Stake();
    WaitUntil("the reels roll", [] { return !Slot().reels->AtRest(); });
    Wait(0.1);
    EXPECT_EQ(MainUser().ArtWinCredit(), 0);
    PlayOut();
    ExpectCreditSettled();
}

// In a free game the round's win is written under the buy button as its wins are shown, and taken down as the next
// spin starts, each win with its show; a round that won nothing writes nothing. After a reverse game it writes both
// boards' win.
TEST_F(VenomFruitRound, AFreeGameWritesEachRoundsWinUnderTheBuyButton) {
    const auto roundWin = [] { return &Scenes::FindNode("RoundWin", true)->Get<Text>(); };
    for (const char* scenario : {"free-games", "free-games-with-reverse"}) {
        Deal(scenario);
        Stake();
        WaitUntil("the first free spin", [] { return Round().FreeGameRound > 0; }, kGameTimeout);
        int written = 0;
        bool reverseWritten = false;
        int round = Round().FreeGameRound;
        std::string last;
        // The text as it stood at the last look, and whether it was in view.
        std::string polled = roundWin()->GetText();
        bool wasShown = roundWin()->GetNode().ActiveInHierarchy();
        WaitUntil(
            "the base game",
            [&] {
                const std::string text = roundWin()->GetText();
                if (Round().FreeGameRound != round && !Slot().reels->AtRest()) {
                    EXPECT_EQ(text, "") << "the next spin takes it down";
                    round = Round().FreeGameRound;
                }
                const bool whole = text == ScoreText(Slot().LocalTotalWin, kShowInCurrentUnit);
                if (!text.empty() && text != last) {
                    ++written;
                    EXPECT_TRUE(roundWin()->GetNode().ActiveInHierarchy());
                    // Each win written in view comes up with its show.
                    const Animator& show = roundWin()->GetNode().Get<Animator>();
                    EXPECT_TRUE(!wasShown || text == polled || (show.IsIn("Show") && show.NormalizedTime() < 1))
                        << scenario << ": " << text;
                    // A reverse game's round writes its first board's win before the second board's is in.
                    EXPECT_TRUE(whole || Round().BankerPlayer == 1) << scenario << ": " << text;
                    reverseWritten = reverseWritten || (whole && Round().BankerPlayer == 1);
                }
                last = text;
                wasShown = roundWin()->GetNode().ActiveInHierarchy();
                polled = text;
                return !Slot().freeGame.bonusTime && Slot().IsAtRest();
            },
            kGameTimeout);
        EXPECT_GT(written, 0) << scenario;
        EXPECT_EQ(reverseWritten, std::string_view(scenario) == "free-games-with-reverse");
        EXPECT_TRUE(roundWin()->GetNode().ActiveInHierarchy()) << "the normal game keeps it in view";
    }
}

// A switch between money and score writes a bought round's win under the buy button again in the new unit; a free
// game's round win keeps the unit it was written in.
TEST_F(VenomFruitRound, ABoughtRoundsWinIsWrittenAgainInTheNewUnit) {
    const Text& roundWin = Scenes::FindNode("RoundWin", true)->Get<Text>();
    const auto flip = [this] {
        UserInterfaceInfo().IsRate = !UserInterfaceInfo().IsRate;
        Wait(0.05);
    };
    Deal("buy");
    Buy();
    PlayUntil(
        "a bought round's win",
        [&] { return InBoughtGame() && Round().IndepGameThisRound > 0 && !roundWin.GetText().empty(); }, kGameTimeout);
    const std::string before = roundWin.GetText();
    flip();
    EXPECT_EQ(roundWin.GetText(), ScoreText(Slot().LocalTotalWin, kShowInCurrentUnit));
    EXPECT_NE(roundWin.GetText(), before) << "the units differ in this room";
    flip();
    EXPECT_EQ(roundWin.GetText(), before);
    PlayOut();
    Deal("free-games");
    Stake();
    PlayUntil(
        "a free round's win", [&] { return Round().FreeGameRound > 0 && !roundWin.GetText().empty(); }, kGameTimeout);
    const std::string free = roundWin.GetText();
    flip();
    EXPECT_EQ(roundWin.GetText(), free);
    flip();
    PlayOut();
    ExpectCreditSettled();
}

// The normal game writes the round's win under the buy button too, with its show, and the next spin takes it down; a
// confirmed purchase takes it down as well.
TEST_F(VenomFruitRound, TheNormalGameWritesTheRoundsWinUnderTheBuyButton) {
    const Text& roundWin = Scenes::FindNode("RoundWin", true)->Get<Text>();
    EXPECT_TRUE(roundWin.GetNode().ActiveInHierarchy()) << "in view from the start";
    EXPECT_EQ(roundWin.GetText(), "");
    for (const char* scenario : {"win", "lose"}) {
        Deal(scenario);
        Stake();
        WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kGameTimeout);
        Wait(0.1);
        const double win = Slot().LocalTotalWin;
        EXPECT_EQ(roundWin.GetText(), win > 0 ? ScoreText(win, kShowInCurrentUnit) : "") << scenario;
        EXPECT_TRUE(roundWin.GetNode().ActiveInHierarchy()) << scenario;
        if (win > 0) {
            EXPECT_TRUE(roundWin.GetNode().Get<Animator>().IsIn("Show")) << scenario;
        }
        PlayOut();
    }
    Deal("win");
    Stake();
    PlayOut();
    ASSERT_FALSE(roundWin.GetText().empty());
    Tap("BuyButton");
    Tap("BuyConfirm");
    EXPECT_EQ(roundWin.GetText(), "") << "the confirmation takes it down";
    UserInterfaceInfo().IsBuyIndepGame = false;
}

// The rounds left out of all stand on the buy panel from the free game's entry to its end, while the free game's box
// writes only the rounds left.
TEST_F(VenomFruitRound, AFreeGameCountsItsRoundsOnTheBuyPanel) {
    const auto plate = [] { return Scenes::FindNode("SpinsLeft", true); };
    Deal("free-games");
    Stake();
    EXPECT_FALSE(plate()->ActiveInHierarchy()) << "not before the free game is entered";
    WaitUntil("the free game's entry", [&] { return plate()->ActiveInHierarchy(); }, kGameTimeout);
    EXPECT_EQ(Round().FreeGameRound, 0);
    EXPECT_EQ(plate()->Parent(), &Scenes::Find<BuyPanel>()->GetNode());
    const int total = Round().FreeGameRoundTotal;
    std::vector<std::string> counts;
    WaitUntil(
        "the base game",
        [&] {
            if (plate()->ActiveInHierarchy()) {
                if (const std::string text = TextOf("SpinsLeftText"); counts.empty() || counts.back() != text) {
                    counts.push_back(text);
                }
                EXPECT_EQ(TextOf("FreeSpinsLeft").find('/'), std::string::npos) << TextOf("FreeSpinsLeft");
            }
            return !Slot().freeGame.bonusTime && Slot().IsAtRest();
        },
        kGameTimeout);
    std::vector<std::string> expected;
    for (int left = total; left >= 0; --left) expected.push_back(fmt::format("{} / {}", left, total));
    EXPECT_EQ(counts, expected);
    EXPECT_FALSE(plate()->ActiveInHierarchy()) << "gone with the free game";
}

// What follows the spin begins 0.3 s after the last reel was told to stop, and keeps its times from there: an apple
// respin rings in with its song at once and opens its board 2.8 s later; a reverse game holds the credit a second
// before the reels turn back, a second after that.
TEST_F(VenomFruitRound, WhatFollowsTheSpinKeepsItsTimesFromTheLastReelToldToStop) {
    struct Case {
        std::string_view scenario, sound;
        double after;
    };
    for (const Case& each :
         {Case{"respin", "VenomFruit_ReSpinStart", 0.3}, Case{"reverse", "VenomFruit_ReverseGame_Start", 2.3}}) {
        double lastTold = 0;
        Object watch;
        Slot().reels->onToldToStop.Subscribe(watch, [&](int) { lastTold = Time::Now(); });
        SoundPlays plays;
        Deal(std::string(each.scenario));
        Stake();
        WaitUntil("its call", [&] { return plays.Of(each.sound) > 0; }, kGameTimeout);
        ASSERT_GT(lastTold, 0);
        EXPECT_NEAR(Time::Now() - lastTold, each.after, 0.03) << each.scenario;
        if (each.scenario == "respin") {
            WaitUntil("the respin board", [] { return Scenes::FindNode("AppleBoard", true)->ActiveInHierarchy(); });
            EXPECT_NEAR(Time::Now() - lastTold, 3.1, 0.05);
            EXPECT_TRUE(GameAudio().IsSpecialSongPlaying("VenomFruit_BGM_RespinGameBGM"));
        }
        PlayOut();
    }
    ExpectCreditSettled();
}

// A respin round's line win starts counting up on the win meter as the respin rings in, not once its board opens.
TEST_F(VenomFruitRound, ARespinRoundsLineWinCountsFromTheRespinsCall) {
    SoundPlays plays;
    Deal("respin-after-lines");
    Stake();
    WaitUntil("the respin's call", [&] { return plays.Of("VenomFruit_ReSpinStart") > 0; }, kGameTimeout);
    const double called = Time::Now();
    WaitUntil("the line win's count", [] { return MainUser().ArtWinCredit() > 0; }, 1);
    EXPECT_LT(Time::Now() - called, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// A respin round shows the wins of the board its reels stopped on as its score begins, before the respin: every
// winning line's cells play, the respin apple opens its card, nothing dims, and the lines' sound rings.
TEST_F(VenomFruitRound, ARespinRoundShowsItsBoardsWinsBeforeTheRespin) {
    using namespace venom_fruit;
    const auto view = [](int cell) -> CellView& { return Slot().reels->Front(cell); };
    SoundPlays plays;
    Deal("respin-after-lines");
    Stake();
    WaitUntil("the round's score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kGameTimeout);
    Wait(0.1);
    ASSERT_FALSE(Scenes::FindNode("AppleBoard", true)->ActiveInHierarchy()) << "the respin is yet to open";
    EXPECT_EQ(plays.Of("VenomFruit_Symbol_Normal") + plays.Of("VenomFruit_Symbol_Wild"), 1);
    EXPECT_EQ(plays.Of("VenomFruit_Symbol_Apple"), 0);
    ASSERT_FALSE(Slot().outcome.wins.empty());
    for (const Win& win : Slot().outcome.wins) {
        for (const int cell : win.cells) {
            EXPECT_NE(view(cell).Figure(), nullptr) << "cell " << cell;
        }
    }
    const Board& board = Slot().reels->mResult;
    const auto respinApple = std::ranges::find(board, static_cast<int>(ReSpinApple));
    ASSERT_NE(respinApple, board.end());
    EXPECT_NE(view(static_cast<int>(respinApple - board.begin())).Figure(), nullptr) << "the respin apple's card";
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        EXPECT_EQ(view(cell).icon->GetNode().color, kWhite) << "cell " << cell;
    }
    PlayOut();
    ExpectCreditSettled();
}

// A respin round's lines are shown once, before the respin: as the respin ends, the reels take the server's board with
// its apples, and no line plays or rings again.
TEST_F(VenomFruitRound, ARespinRoundsLinesAreNotShownAgainAfterTheRespin) {
    using namespace venom_fruit;
    SoundPlays plays;
    const auto rung = [&] { return plays.Of("VenomFruit_Symbol_Normal") + plays.Of("VenomFruit_Symbol_Wild"); };
    const auto respin = [] { return Scenes::FindNode("AppleBoard", true)->ActiveInHierarchy(); };
    Deal("respin-after-lines");
    Stake();
    WaitUntil("the lines' sound", [&] { return rung() > 0; }, kGameTimeout);
    ASSERT_FALSE(respin()) << "before the respin";
    EXPECT_FALSE(Slot().winShow->Lit().empty()) << "the lines, before the respin";
    WaitUntil("the respin board", respin, kGameTimeout);
    EXPECT_TRUE(Slot().winShow->Lit().empty()) << "their effects go out under the respin's board";
    WaitUntil("the respin's end", [&] { return !respin(); }, kGameTimeout);
    const int apples = plays.Of("VenomFruit_Symbol_Apple");
    Wait(1);
    EXPECT_TRUE(Slot().winShow->Lit().empty()) << "no line lit again";
    EXPECT_EQ(rung(), 1);
    EXPECT_EQ(plays.Of("VenomFruit_Symbol_Apple"), apples) << "the apples rang with their collection alone";
    PlayOut();
    ExpectCreditSettled();
}

// Outside a free game the win meter counts up to a respin round's line win in plain whole figures, and the round's
// whole win takes their place in the display's form as the respin ends.
TEST_F(VenomFruitRound, ARespinRoundsLineWinCountsUpInPlainWholeFigures) {
    const auto shown = [](std::string_view node) { return Scenes::FindNode(node, true)->ActiveInHierarchy(); };
    SoundPlays plays;
    Deal("respin-after-badges");
    Stake();
    WaitUntil("the respin's call", [&] { return plays.Of("VenomFruit_ReSpinStart") > 0; }, kGameTimeout);
    std::vector<std::string> written;
    WaitUntil(
        "the respin board",
        [&] {
            if (const std::string text = TextOf("WinText"); written.empty() || written.back() != text) {
                written.push_back(text);
            }
            return shown("AppleBoard");
        },
        kGameTimeout);
    const double lineWin = MainUser().ArtWinCredit();
    ASSERT_GE(lineWin, 3);
    ASSERT_NE(FormatNumber(lineWin), ScoreText(lineWin));
    ASSERT_GE(written.size(), 3U);
    EXPECT_EQ(written.back(), FormatNumber(lineWin));
    for (const std::string& text : written) {
        EXPECT_EQ(text.find_first_of(".,"), std::string::npos) << text;
    }
    WaitUntil("the respin's end", [&] { return plays.Of("VenomFruit_GetApplePrize02") > 0; }, kGameTimeout);
    Wait(0.5);
    EXPECT_EQ(TextOf("WinText"), ScoreText(MainUser().GameWinCredit()));
    PlayOut();
    ExpectCreditSettled();
}

// A bought game's rounds come outside a free game, as a spin's do: through the respin the win meter writes its line
// win as a plain number, 0 without any, and as the respin ends the round's win counts up on it at once, not once the
// round settles.
TEST_F(VenomFruitRound, ARespinsWinMeterCountsOutsideAFreeGameABoughtOneToo) {
    const auto shown = [](std::string_view node) { return Scenes::FindNode(node, true)->ActiveInHierarchy(); };
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "spun");
        SoundPlays plays;
        if (bought) {
            Deal("buy-ending-in-respin");
            Buy();
            WaitUntil("the bought game", [] { return InBoughtGame() && Round().IndepGameRestRound > 0; }, kGameTimeout);
            PlayUntil("the last round's respin", [&] { return AtLastRound() && shown("AppleBoard"); }, kGameTimeout);
        } else {
            Deal("respin");
            Stake();
            WaitUntil("the respin board", [&] { return shown("AppleBoard"); }, kGameTimeout);
        }
        ASSERT_EQ(Round().FreeGameAction, false);
        const std::string midway = TextOf("WinText");
        EXPECT_NE(midway, ScoreText(0));
        EXPECT_EQ(midway.find_first_of(".,"), std::string::npos) << midway;
        WaitUntil("the respin's end", [&] { return plays.Of("VenomFruit_GetApplePrize02") > 0; }, kGameTimeout);
        Wait(0.5);
        EXPECT_EQ(TextOf("WinText"), ScoreText(MainUser().GameWinCredit()));
        PlayOut();
        WaitUntil("the normal game", BackToNormal, kGameTimeout);
        ExpectCreditSettled();
    }
}

// The exit opens 0.3 s after what follows the last spin of a won free game begins, before its end panel, and as the
// respin of a bought game's last spin ends, before its total is celebrated: the buy button and the reels' frame then
// look as in the normal game.
TEST_F(VenomFruitRound, TheExitOpensAsTheLastSpinOfAGameStops) {
    Deal("free-games");
    Tap("SpinButton");
    WaitUntil(
        "the last free spin",
        [] {
            return Round().FreeGameAction && Round().FreeGameRound == Round().FreeGameRoundTotal &&
                   Slot()._S->Is<Slot_State_RollRun>() && !Slot().reels->getResult;
        },
        kGameTimeout);
    EXPECT_TRUE(ExitIsLocked());
    WaitUntil("its stop", [] { return Slot().reels->getResult; }, kGameTimeout);
    const double stopped = Time::Now();
    WaitUntil("the exit", [] { return !ExitIsLocked(); }, 5);
    EXPECT_NEAR(Time::Now() - stopped, 0.6, 0.05);
    EXPECT_TRUE(Slot().freeGame.bonusTime) << "before the free game's end";
    EXPECT_FALSE(Slot().banner->IsOpen()) << "before its end panel";
    PlayOut();

    const auto shown = [](std::string_view node) { return Scenes::FindNode(node, true)->ActiveInHierarchy(); };
    const auto face = [] { return Scenes::FindNode("BuyButton")->Get<Image>().sprite; };
    const auto frame = [] { return Slot().reels->GetNode().Parent()->Child("Frame").Get<Image>().sprite; };
    const Sprite normalFace = face();
    const Sprite normalFrame = frame();
    const std::string price = TextOf("BuyPrice");
    Deal("buy-ending-in-respin");
    Buy();
    WaitUntil("the bought game", [] { return InBoughtGame() && Round().IndepGameRestRound > 0; }, kGameTimeout);
    PlayUntil("the last round", AtLastRound, kGameTimeout);
    PlayUntil("its respin", [&] { return shown("AppleBoard"); }, kGameTimeout);
    EXPECT_TRUE(ExitIsLocked());
    EXPECT_NE(frame(), normalFrame);
    WaitUntil("the respin's end", [&] { return !shown("AppleBoard"); }, kGameTimeout);
    Wait(0.1);
    EXPECT_FALSE(ExitIsLocked());
    EXPECT_TRUE(InBoughtGame()) << "before the bought game's total";
    EXPECT_EQ(face(), normalFace) << "the normal game's look comes back with the exit";
    EXPECT_EQ(TextOf("BuyPrice"), price);
    EXPECT_EQ(frame(), normalFrame);
    // The button takes taps again: its dialog ends the celebration of the total.
    WaitUntil("the total's celebration", [] { return Slot().winShow->AwardEnd; }, kGameTimeout);
    Tap("BuyButton");
    EXPECT_TRUE(Scenes::Find<BuyPanel>()->IsOpen());
    WaitUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); }, 5);
    Tap("BuyCancel");
    WaitUntil("the normal game", BackToNormal, kGameTimeout);
    ExpectCreditSettled();
}

// A bought game's rounds after its first are the player's to spin, at the turbo he set; a won free game spins its
// rounds by itself. The exit stays held through the game that he paid for.
TEST_F(VenomFruitRound, ABoughtGamesRoundsWaitForThePlayersSpinAtHisTurbo) {
    UserInterfaceInfo().IsQuick = true;
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(3.5);
    Tap("SpinButton");
    WaitUntil("the bought game", [] { return InBoughtGame() && Slot().freeGame.bonusTime; }, kGameTimeout);
    WaitUntil("its first round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); }, kGameTimeout);
    const int played = Round().IndepGameThisRound;
    Wait(5);
    EXPECT_EQ(Round().IndepGameThisRound, played) << "no round goes out by itself";
    EXPECT_TRUE(Slot().reels->AtRest());
    EXPECT_TRUE(UserInterfaceInfo().IsQuick) << "turbo as he set it";
    EXPECT_TRUE(ExitIsLocked());
    Tap("SpinButton");
    WaitUntil("the next bought round", [&] { return Round().IndepGameThisRound > played; }, 5);
    PlayUntil("the normal game", BackToNormal, kGameTimeout);
    EXPECT_TRUE(UserInterfaceInfo().IsQuick);
    ExpectCreditSettled();
}

// Only a bought game marks the bet unit as held: a free game won on a spin leaves the bet-unit buttons to the panel,
// free again at its last spin, while a bought one holds them until it is over.
TEST_F(VenomFruitRound, OnlyABoughtGameHoldsTheBetUnit) {
    Deal("free-games");
    Tap("SpinButton");
    WaitUntil("the free game", [] { return Slot().freeGame.bonusTime; }, kGameTimeout);
    EXPECT_EQ(Round().SCWild_X, 0);
    EXPECT_TRUE(ExitIsLocked());
    WaitUntil(
        "its last spin", [] { return Round().FreeGameAction && Round().FreeGameRound == Round().FreeGameRoundTotal; },
        kGameTimeout);
    EXPECT_EQ(Round().SCWild_X, 0);
    EXPECT_FALSE(BetLocks::Now(false).higherBet);
    PlayOut();
    EXPECT_FALSE(ExitIsLocked());

    Deal("buy");
    Buy();
    WaitUntil("the bought game", [] { return InBoughtGame() && Round().IndepGameRestRound > 0; }, kGameTimeout);
    EXPECT_EQ(Round().SCWild_X, 1);
    EXPECT_TRUE(BetLocks::Now(false).higherBet);
    PlayOut();
    WaitUntil("the normal game", BackToNormal, kGameTimeout);
}

// In a free game an apple respin's round adds to the total on the win meter a tenth of a second after the respin ends,
// over half a second, before the round's own celebration.
TEST_F(VenomFruitRound, AFreeGamesTotalTakesARespinsWinAsTheRespinEnds) {
    Deal("free-games-with-respin");
    Stake();
    WaitUntil(
        "the free spin that respins", [] { return Round().FreeGameAction && Round().FreeGameRound == 1; },
        kGameTimeout);
    SoundPlays plays;
    WaitUntil("the respin's end", [&] { return plays.Of("VenomFruit_GetApplePrize02") > 0; }, kGameTimeout);
    const double ended = Time::Now();
    const double before = MainUser().ArtWinCredit();
    const double total = Slot().freeGame.bonusWin + Slot().LocalTotalWin;
    ASSERT_GT(total, before);
    WaitUntil("the total to count", [&] { return MainUser().ArtWinCredit() > before + 1e-9; }, 5);
    EXPECT_NEAR(Time::Now() - ended, 0.1, 0.05);
    WaitUntil("the total", [&] { return std::abs(MainUser().ArtWinCredit() - total) < 1e-6; }, 5);
    EXPECT_NEAR(Time::Now() - ended, 0.6, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// As a free spin's respin ends, the round's whole win goes up under the buy button with its flourish, and stays there
// through the next spin.
TEST_F(VenomFruitRound, TheRespinsEndWritesTheRoundsWinUnderTheBuyButton) {
    const auto roundWin = [] { return &Scenes::FindNode("RoundWin", true)->Get<Text>(); };
    Deal("free-games-with-respin");
    Stake();
    WaitUntil(
        "the free spin that respins", [] { return Round().FreeGameAction && Round().FreeGameRound == 1; },
        kGameTimeout);
    SoundPlays plays;
    WaitUntil("the collection", [&] { return plays.Of("VenomFruit_GetApplePrize01") > 0; }, kGameTimeout);
    EXPECT_EQ(roundWin()->GetText(), "") << "not before the respin's end";
    WaitUntil("the respin's end", [&] { return plays.Of("VenomFruit_GetApplePrize02") > 0; }, kGameTimeout);
    Wait(0.05);
    ASSERT_GT(Slot().LocalTotalWin, 0);
    EXPECT_EQ(roundWin()->GetText(), ScoreText(Slot().LocalTotalWin, kShowInCurrentUnit));
    EXPECT_TRUE(roundWin()->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(roundWin()->GetNode().Get<Animator>().IsIn("Show"));
    PlayOut();
    ExpectCreditSettled();
}

// In a free game a reverse game's round adds to the total on the win meter a second after the sky starts to clear.
TEST_F(VenomFruitRound, AFreeGamesTotalCountsUpOnceItsReverseGameIsOver) {
    Deal("free-games-with-reverse");
    Stake();
    WaitUntil(
        "the reverse game",
        [] { return Round().FreeGameAction && Round().FreeGameRound > 0 && Round().BankerPlayer == 1; }, kGameTimeout);
    const Node& sky = *Scenes::FindNode("FreeReverseSky", true);
    WaitUntil("the grey sky", [&] { return sky.alpha > 0.99f; }, kGameTimeout);
    const double total = MainUser().ArtWinCredit();
    WaitUntil("the sky to clear", [&] { return sky.alpha < 0.99f; }, kGameTimeout);
    const double clearing = Time::Now();
    WaitUntil("the total to count", [&] { return MainUser().ArtWinCredit() > total + 1e-9; }, kGameTimeout);
    EXPECT_NEAR(Time::Now() - clearing, 1.0, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// The reverse game greys the backdrop on show and clears it again: the normal game's, and in a free game the free
// game's own.
TEST_F(VenomFruitRound, TheReverseGameGreysTheBackdropOnShow) {
    const Node& sky = *Scenes::FindNode("ReverseSky", true);
    const Node& freeSky = *Scenes::FindNode("FreeReverseSky", true);
    struct Case {
        const char* scenario;
        const Node& greys;
        const Node& stays;
    };
    for (const Case& test : {Case{"reverse", sky, freeSky}, Case{"free-games-with-reverse", freeSky, sky}}) {
        SCOPED_TRACE(test.scenario);
        Deal(test.scenario);
        Stake();
        WaitUntil("the grey sky", [&] { return test.greys.alpha > 0.99f; }, kGameTimeout);
        EXPECT_EQ(test.stays.alpha, 0);
        WaitUntil("the sky to clear", [&] { return test.greys.alpha < 0.01f; }, kGameTimeout);
        PlayOut();
        ExpectCreditSettled();
    }
}

// After a reverse game the win meter writes the server's win as a plain number, and keeps it until the next spin.
TEST_F(VenomFruitRound, AReverseGamesWinStaysOnTheMeterAsAPlainNumber) {
    Deal("reverse");
    Stake();
    PlayOut();
    const double win = MainUser().GameWinCredit();
    ASSERT_GT(win, 0);
    ASSERT_NE(FormatNumber(win), ScoreText(win)) << "a win whose two forms differ";
    EXPECT_EQ(TextOf("WinText"), FormatNumber(win));
    Deal("lose");
    Stake();
    WaitUntil("the reels roll", [] { return !Slot().reels->AtRest(); });
    Wait(0.1);
    EXPECT_EQ(TextOf("WinText"), ScoreText(0));
    PlayOut();
}

// As the sky clears the win meter counts up from 0 to the server's win: frame by frame it never stands above the
// figure that follows, the settled win among them.
TEST_F(VenomFruitRound, AReverseGamesWinCountsUpFromNothingOnTheMeter) {
    Deal("reverse");
    Stake();
    const double win = MainUser().GameWinCredit();
    ASSERT_GT(win, 0);
    ASSERT_NE(FormatNumber(win), ScoreText(win)) << "a win whose two forms differ";
    std::vector<std::string> figures;
    WaitUntil(
        "the plain number",
        [&] {
            const std::string text = TextOf("WinText");
            if (figures.empty() || figures.back() != text) figures.push_back(text);
            return text == FormatNumber(win);
        },
        kGameTimeout);
    std::vector<double> values;
    for (std::string figure : figures) {
        std::erase(figure, ',');
        values.push_back(std::stod(figure));
    }
    EXPECT_TRUE(std::ranges::is_sorted(values)) << testing::PrintToString(figures);
    EXPECT_GT(figures.size(), 4U) << "a count, not a jump";
    PlayOut();
}

// A round that turns back and respins: as the sky clears the win meter writes the server's win as a plain number over
// the respin's line win, and as the respin ends it counts up to the round's win in the meter's own form.
TEST_F(VenomFruitRound, AReverseGameBesideARespinWritesItsWinOnTheMeterUntilTheRespinEnds) {
    Deal("reverse-with-respin");
    Stake();
    ASSERT_EQ(Round().BankerPlayer, 1);
    const double win = MainUser().GameWinCredit();
    ASSERT_GT(win, 0);
    ASSERT_NE(FormatNumber(win), ScoreText(win)) << "a win whose two forms differ";
    const Text& roundWin = Scenes::FindNode("RoundWin", true)->Get<Text>();
    WaitUntil("the sky clears", [&] { return !roundWin.GetText().empty(); }, kGameTimeout);
    Wait(0.5);
    ASSERT_TRUE(Scenes::FindNode("AppleBoard", true)->ActiveInHierarchy()) << "the respin still plays";
    EXPECT_EQ(TextOf("WinText"), FormatNumber(win));
    PlayOut();
    EXPECT_EQ(TextOf("WinText"), ScoreText(win));
}

// The respin's end writes the round's whole win, its lines with its apples.
TEST_F(VenomFruitRound, TheRespinsEndWritesTheRoundsWholeWin) {
    Deal("respin-after-lines");
    Stake();
    SoundPlays plays;
    WaitUntil("the respin's end", [&] { return plays.Of("VenomFruit_GetApplePrize02") > 0; }, kGameTimeout);
    Wait(0.1);
    ASSERT_TRUE(Slot().banner->IsOpen());
    EXPECT_EQ(Slot().banner->Headline()->GetText(), ScoreText(Slot().LocalTotalWin));
    EXPECT_NEAR(Slot().LocalTotalWin, MainUser().GameWinCredit(), 0.001);
    PlayOut();
    ExpectCreditSettled();
}

// A big win brings its song and none of the coins that ring through the respin's and the free game's own big wins.
TEST_F(VenomFruitRound, ABigWinPlaysItsSongAlone) {
    SoundPlays plays;
    Deal("big-win");
    Stake();
    PlayOut();
    ASSERT_GT(plays.Of("VenomFruit_BigWin"), 0) << "a big win";
    EXPECT_EQ(plays.Of("VenomFruit_MoneySound"), 0);
    EXPECT_EQ(plays.Of("VenomFruit_MoneySoundBGM"), 0);
    ExpectCreditSettled();
}

// A won round's meter counts up to the server's win in a quarter of a second as its celebration begins; the credit
// stands settled meanwhile.
TEST_F(VenomFruitRound, TheWinMeterCountsUpToTheServersWin) {
    Deal("wild-line");
    Stake();
    WaitUntil("the count-up", [] { return MainUser().ArtWinCredit() > 0; }, kGameTimeout);
    const double start = Time::Now();
    const double win = MainUser().GameWinCredit();
    EXPECT_LT(MainUser().ArtWinCredit(), win / 2);
    double lowest = MainUser().ArtCredit();
    WaitUntil("the whole win", [&] {
        lowest = std::min(lowest, MainUser().ArtCredit());
        return MainUser().ArtWinCredit() >= win;
    });
    EXPECT_NEAR(Time::Now() - start, 0.25, 0.05);
    EXPECT_NEAR(lowest, MainUser().CurCredit(), 0.001) << "the credit is not counted again";
    PlayOut();
    ExpectCreditSettled();
}

// An apple respin's round counts its win up from 0 as the respin ends, with the second apple prize, over a quarter of a
// second; the line win that it counted before the respin does not stand in for it, and the credit, which waited through
// the respin, shows its settled figure at once.
TEST_F(VenomFruitRound, ARespinsWinCountsUpAsTheRespinEnds) {
    Deal("respin-after-lines");
    Stake();
    SoundPlays plays;
    double lineWin = 0;
    WaitUntil(
        "the respin's end",
        [&] {
            const bool ended = plays.Of("VenomFruit_GetApplePrize02") > 0;
            lineWin = ended ? lineWin : MainUser().ArtWinCredit();
            return ended;
        },
        kGameTimeout);
    const double win = MainUser().GameWinCredit();
    const double before = MainUser().CurCredit() - win;
    ASSERT_GT(lineWin, 0) << "the line win, counted before the respin";
    ASSERT_LT(lineWin, win);
    EXPECT_LT(MainUser().ArtWinCredit(), lineWin) << "the count starts from 0";
    const double start = Time::Now();
    double lowest = MainUser().ArtCredit();
    ASSERT_LT(before, MainUser().CurCredit());
    WaitUntil(
        "the whole win",
        [&] {
            lowest = std::min(lowest, MainUser().ArtCredit());
            return MainUser().ArtWinCredit() >= win;
        },
        1);
    EXPECT_NEAR(Time::Now() - start, 0.25, 0.05);
    EXPECT_NEAR(lowest, MainUser().CurCredit(), 0.001) << "settled from the respin's end";
    EXPECT_NEAR(MainUser().ArtCredit(), MainUser().CurCredit(), 0.001);
    EXPECT_TRUE(Scenes::FindNode("AppleBoard", true)->ActiveInHierarchy()) << "the respin still stands";
    PlayOut();
    ExpectCreditSettled();
}

// In a free game the win meter counts up to the free game's total as the server has it, whatever the client made of
// the round's wins.
TEST_F(VenomFruitRound, AFreeGamesWinMeterCountsUpToTheServersTotal) {
    Deal("free-games-10");
    Stake();
    WaitUntil(
        "a free round that wins",
        [] { return Round().FreeGameRound > 0 && !Slot().reels->AtRest() && Slot().LocalTotalWin > 0; }, kGameTimeout);
    const double clients = Slot().freeGame.bonusWin + Slot().LocalTotalWin;
    ASSERT_NEAR(Round().FreeGameTotalWin, clients, 0.001) << "the practice server agrees with the client";
    Round().FreeGameTotalWin += 1.25;
    const std::string servers = ScoreText(Round().FreeGameTotalWin);
    WaitUntil("the reels rest", [] { return Slot().reels->AtRest(); }, kGameTimeout);
    Wait(1.5);
    EXPECT_EQ(TextOf("WinText"), servers);
    PlayOut();
}

// The free game's box writes its total only as the game and each of its rounds open, whole: what the free rounds
// before have won, not the round that won the game. Through a round it stands still, whatever the round wins.
TEST_F(VenomFruitRound, TheFreeGamesBoxWritesItsTotalAsEachFreeRoundOpens) {
    Deal("free-games-10");
    Stake();
    const auto box = [] { return Scenes::FindNode("FreeGameWin", true)->Get<Text>().GetText(); };
    WaitUntil("the box", [] { return Scenes::FindNode("FreeGameBox", true)->ActiveInHierarchy(); }, kGameTimeout);
    EXPECT_EQ(box(), "0.00") << "the round that won the game is not counted";
    EXPECT_EQ(TextOf("FreeGameMultiplier"), "0") << "no round sets the multiplier";
    double won = 0;
    int rounds = 0;
    while (Round().FreeGameAction && Round().FreeGameRound < Round().FreeGameRoundTotal) {
        WaitUntil("the spin", [] { return !Slot().reels->AtRest(); }, kGameTimeout);
        const std::string opened = box();
        EXPECT_EQ(opened, FormatNumber(won, "N2")) << "round " << rounds + 1;
        bool stood = true;
        WaitUntil(
            "the round's end",
            [&] {
                stood = stood && box() == opened;
                return Slot()._S->Is<Slot_State_Reset>();
            },
            kGameTimeout);
        EXPECT_TRUE(stood) << "round " << rounds + 1;
        won += Slot().LocalTotalWin;
        ++rounds;
    }
    EXPECT_GT(won, 0) << "no free round won";
    PlayOut();
}

// The title stands on its rays; while the free game's box is up the rays give way to it and the lettering stays, and
// they are back once the box has gone.
TEST_F(VenomFruitRound, TheTitlesRaysGiveWayWhileTheFreeGamesBoxIsUp) {
    const Node& title = *Scenes::FindNode("Logo", true);
    ASSERT_EQ(title.ChildCount(), 2) << "the rays, then the lettering";
    const auto box = [] { return Scenes::FindNode("FreeGameBox", true)->ActiveInHierarchy(); };
    EXPECT_TRUE(title.Child("Back").ActiveInHierarchy());
    Deal("free-games-10");
    Stake();
    WaitUntil("the box", box, kGameTimeout);
    EXPECT_FALSE(title.Child("Back").ActiveInHierarchy());
    EXPECT_TRUE(title.Child("Lettering").ActiveInHierarchy());
    PlayOut();
    WaitUntil("the box goes", [&box] { return !box(); }, kGameTimeout);
    EXPECT_TRUE(title.Child("Back").ActiveInHierarchy());
    EXPECT_TRUE(title.Child("Lettering").ActiveInHierarchy());
}

// The free game's win is written as it stands, with thousands and two decimals, in a hall that shows scores too.
TEST_F(VenomFruitRound, TheFreeGamesWinHasGroupsAndTwoDecimals) {
    UserInterfaceInfo().IsRate = true;
    Room().ConversionRaito = 100;
    ASSERT_NE(ScoreText(1234.5), "1,234.50");
    Slot().freeGamePanel->LocalUpdate({.bonusTime = true, .spins = 3, .bonusWin = 1234.5});
    EXPECT_EQ(TextOf("FreeGameWin"), "1,234.50");
}

// 3.6 s after what follows the stops of the round that won or bought it, the free game opens: the scatters play on over
// the dimmed board until the first free spin, and its box, its announcement and its song come at once, a bought game's
// with the buy call. The round ends at 5 s and the first free spin goes out half a second later.
TEST_F(VenomFruitRound, TheFreeGameOpensWithItsSong3Point6sAfterTheRoundThatWonOrBoughtIt) {
    const auto box = [] { return Scenes::FindNode("FreeGameBox", true)->ActiveInHierarchy(); };
    const auto announced = [] { return Scenes::Find<Banner>()->IsOpen(); };
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "won");
        SoundPlays plays;
        if (bought) {
            Deal("buy");
            Buy();
        } else {
            Deal("free-games-10");
            Stake();
        }
        double told = 0;
        Object listener;
        Slot().reels->onToldToStop.Subscribe(listener, [&told](int reel) {
            if (reel == venom_fruit::kGrid.Reels() - 1) {
                told = Time::Now();
            }
        });
        WaitUntil("the spin", [] { return !Slot().reels->AtRest(); }, kGameTimeout);
        WaitUntil("the stop", [] { return Slot().reels->AtRest(); }, kGameTimeout);
        const double shown = Time::Now() + 0.1;  // the wins are shown a step after the stop
        const int buyCalls = plays.Of("VenomFruit_BuyFree");
        const int songs = plays.Of("VenomFruit_BGM_FreeGameBGM");
        WaitUntil("the box", box, 10);
        // What follows the spin begins 0.3 s after the last reel is told to stop.
        EXPECT_NEAR(Time::Now() - (told + 0.3), 3.6, 0.05);
        EXPECT_TRUE(announced());
        for (int cell : Slot().outcome.scatters.cells) {
            EXPECT_NE(Slot().reels->Front(cell).Figure(), nullptr) << "scatter " << cell << " plays on";
        }
        EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, venom_fruit::kGrid.CellCount()), [](int cell) {
            return Slot().reels->Front(cell).icon->GetNode().color != kWhite;
        })) << "over the dimmed board";
        EXPECT_EQ(plays.Of("VenomFruit_BGM_FreeGameBGM") - songs, 1);
        EXPECT_EQ(plays.Of("VenomFruit_BuyFree") - buyCalls, bought ? 1 : 0);
        if (bought) {
            Wait(3);
            EXPECT_TRUE(Slot().reels->AtRest()) << "a bought game's rounds wait for the player's spin";
        } else {
            WaitUntil("the first free spin", [] { return !Slot().reels->AtRest(); }, 10);
            EXPECT_NEAR(Time::Now() - shown, 5.5, 0.25);
        }
        PlayOut();
        ExpectCreditSettled();
    }
}

// A bought game opens with the first of its rounds whose scatters call it. A first round without them is held its five
// seconds and opens nothing: no box, counter, frame, song or buy call, nor a word of its own. The round that calls it
// opens it 3.6 s after its stops.
TEST_F(VenomFruitRound, ABoughtGameOpensWithTheFirstOfItsRoundsWhoseScattersCallIt) {
    const auto shown = [](const char* node) { return Scenes::FindNode(node, true)->ActiveInHierarchy(); };
    const auto wears = [](const char* look) {
        return Scenes::FindNode("Frame", true)->Get<Image>().sprite == FindSprite(look);
    };
    const auto inScore = [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); };
    const auto atRest = [] { return Slot()._S->Is<Slot_State_Reset>(); };
    SoundPlays plays;
    Deal("buy-opened-later");
    Buy();
    const int buyCalls = plays.Of("VenomFruit_BuyFree");
    bool announced = false;
    const auto watching = [&announced](const std::function<bool()>& until) {
        return [&announced, until] {
            announced |= Scenes::Find<Banner>()->IsOpen();
            return until();
        };
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        WaitUntil("the stop", inScore, kGameTimeout);
        ASSERT_TRUE(InBoughtGame());
        ASSERT_TRUE(Slot().outcome.scatters.cells.empty());
        const double stopped = Time::Now();
        WaitUntil("the round's end", watching(atRest), kGameTimeout);
        if (round == 0) {
            EXPECT_NEAR(Time::Now() - stopped, 5, 0.2) << "the first bought round is held";
        }
        Wait(1);
        EXPECT_FALSE(announced);
        EXPECT_FALSE(shown("FreeGameBox"));
        EXPECT_FALSE(shown("SpinsLeft"));
        EXPECT_TRUE(wears("ReelFrame"));
        EXPECT_EQ(plays.Of("VenomFruit_BGM_FreeGameBGM"), 0);
        EXPECT_EQ(plays.Of("VenomFruit_BuyFree"), buyCalls);
        Tap("SpinButton");
    }
    WaitUntil("the stop of the round that calls it", inScore, kGameTimeout);
    ASSERT_EQ(std::ssize(Slot().outcome.scatters.cells), 3);
    const double stopped = Time::Now() - 0.1;  // the wins are shown a step after the stop
    WaitUntil("the box", [&] { return shown("FreeGameBox"); }, 10);
    EXPECT_NEAR(Time::Now() - stopped, 3.6, 0.15);
    EXPECT_TRUE(shown("SpinsLeft"));
    EXPECT_TRUE(wears("IndepReelFrame"));
    EXPECT_EQ(plays.Of("VenomFruit_BGM_FreeGameBGM"), 1);
    EXPECT_EQ(plays.Of("VenomFruit_BuyFree"), buyCalls + 1);
    PlayUntil("the normal game", BackToNormal, kGameTimeout);
    ExpectCreditSettled();
}

// A round that buys or wins the free game with its scatters and respins or turns back besides opens the game as any
// does, 3.6 s after its stops (a second later when it turns back), while the respin or the reverse game still plays:
// its counter, frame, song and a bought game's buy call come then, once. A round that respins calls no free games.
TEST_F(VenomFruitRound, ARoundThatOpensTheGameAndRespinsOrTurnsBackOpensItMeanwhile) {
    const auto shown = [](const char* node) { return Scenes::FindNode(node, true)->ActiveInHierarchy(); };
    const auto wears = [](const char* look) {
        return Scenes::FindNode("Frame", true)->Get<Image>().sprite == FindSprite(look);
    };
    struct Case {
        const char* scenario;
        bool bought, respins;
    };
    for (const auto& [scenario, bought, respins] :
         {Case{"buy-with-respin", true, true}, Case{"buy-with-reverse", true, false},
          Case{"free-games-won-with-respin", false, true}}) {
        SCOPED_TRACE(scenario);
        SoundPlays plays;
        Deal(scenario);
        if (bought) {
            Buy();
        } else {
            Stake();
        }
        WaitUntil("the stop", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kGameTimeout);
        ASSERT_EQ(bought ? Round().IndepGameThisRound : Round().FreeGameRound, 0);
        ASSERT_EQ(std::ssize(Slot().outcome.scatters.cells), 3);
        const double stopped = Time::Now() - 0.1;  // the wins are shown a step after the stop
        const int buyCalls = plays.Of("VenomFruit_BuyFree");
        WaitUntil("the opening", [&] { return shown("SpinsLeft"); }, 10);
        EXPECT_NEAR(Time::Now() - stopped, respins ? 3.6 : 4.6, 0.15);
        EXPECT_EQ(shown("AppleBoard"), respins) << "the respin plays on";
        EXPECT_EQ(shown("ReverseOutline"), !respins) << "the reverse game plays on";
        EXPECT_TRUE(wears(bought ? "IndepReelFrame" : "FreeReelFrame"));
        EXPECT_EQ(TextOf("SpinsLeftText"), bought ? "7 + 7" : "7 / 7");
        EXPECT_EQ(Scenes::FindNode("SpinsLeft", true)->Get<Animator>().IsIn("1"), !bought)
            << "a won game's rounds left come up growing";
        EXPECT_EQ(plays.Of("VenomFruit_BGM_FreeGameBGM"), 1);
        EXPECT_EQ(plays.Of("VenomFruit_BuyFree"), buyCalls + (bought ? 1 : 0));
        bool called = false;
        WaitUntil(
            "the round's end",
            [&] {
                const Text* headline = Slot().banner->Headline();
                called |= headline != nullptr && headline->GetText() == "7";
                return Slot()._S->Is<Slot_State_Reset>();
            },
            kGameTimeout);
        if (respins) {
            EXPECT_FALSE(called);
        }
        EXPECT_TRUE(shown("SpinsLeft"));
        EXPECT_EQ(plays.Of("VenomFruit_BGM_FreeGameBGM"), 1);
        EXPECT_EQ(plays.Of("VenomFruit_BuyFree"), buyCalls + (bought ? 1 : 0)) << "opened once";
        PlayUntil("the normal game", BackToNormal, kGameTimeout);
        ExpectCreditSettled();
    }
}

// A won free game opens, as a bought one does, with the first of its rounds whose scatters call it: the spin that won
// it without them and the free spin after it show no box, counter, frame or song of it, and the free spin that shows
// three opens it 3.6 s after its stops.
TEST_F(VenomFruitRound, AWonFreeGameOpensWithTheFirstOfItsRoundsWhoseScattersCallIt) {
    const auto shown = [](const char* node) { return Scenes::FindNode(node, true)->ActiveInHierarchy(); };
    const auto wears = [](const char* look) {
        return Scenes::FindNode("Frame", true)->Get<Image>().sprite == FindSprite(look);
    };
    const auto inScore = [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); };
    SoundPlays plays;
    Deal("free-games-opened-later");
    Stake();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        WaitUntil("the stop", inScore, kGameTimeout);
        ASSERT_TRUE(Round().FreeGameAction);
        ASSERT_EQ(Round().FreeGameRound, round);
        ASSERT_TRUE(Slot().outcome.scatters.cells.empty());
        WaitUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); }, kGameTimeout);
        EXPECT_FALSE(shown("FreeGameBox"));
        EXPECT_FALSE(shown("SpinsLeft"));
        EXPECT_TRUE(wears("ReelFrame"));
        EXPECT_EQ(plays.Of("VenomFruit_BGM_FreeGameBGM"), 0);
    }
    WaitUntil("the stop of the round that calls it", inScore, kGameTimeout);
    ASSERT_EQ(std::ssize(Slot().outcome.scatters.cells), 3);
    const double stopped = Time::Now() - 0.1;  // the wins are shown a step after the stop
    WaitUntil("the box", [&] { return shown("FreeGameBox"); }, 10);
    EXPECT_NEAR(Time::Now() - stopped, 3.6, 0.15);
    EXPECT_TRUE(shown("SpinsLeft"));
    EXPECT_TRUE(wears("FreeReelFrame"));
    EXPECT_EQ(plays.Of("VenomFruit_BGM_FreeGameBGM"), 1);
    PlayOut();
    ExpectCreditSettled();
}

// A won free game yet to open whose free spin shows its scatters only on the board that it turns back to opens 3.6 s
// after the grey sky starts to clear.
TEST_F(VenomFruitRound, AFreeGameYetToOpenOpensAfterTheReverseGameThatBringsItsScatters) {
    const auto shown = [](const char* node) { return Scenes::FindNode(node, true)->ActiveInHierarchy(); };
    Node& outline = *Scenes::FindNode("ReverseOutline", true);
    Deal("free-games-opened-later-by-reverse");
    Stake();
    WaitUntil(
        "the sky clearing",
        [&] {
            const TrackEntry* playing = outline.Get<Skeleton>().Current(0);
            return outline.ActiveInHierarchy() && playing && playing->Name() == "out";
        },
        kGameTimeout);
    ASSERT_EQ(Round().FreeGameRound, 1);
    ASSERT_LT(std::ssize(Slot().outcome.scatters.cells), 3);
    EXPECT_FALSE(shown("SpinsLeft"));
    const double clearing = Time::Now();
    WaitUntil("the opening", [&] { return shown("SpinsLeft"); }, 10);
    EXPECT_NEAR(Time::Now() - clearing, 3.6, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// A bought game whose first round shows its scatters only on the board that it turns back to opens with its next round,
// whatever that round shows, 3.6 s after what follows that round's spin has begun; the first round opens nothing.
TEST_F(VenomFruitRound, ABoughtGameThatTurnsBackToItsScattersOpensWithItsNextRound) {
    const auto shown = [](const char* node) { return Scenes::FindNode(node, true)->ActiveInHierarchy(); };
    double lastTold = 0;
    Object watch;
    Slot().reels->onToldToStop.Subscribe(watch, [&](int) { lastTold = Time::Now(); });
    SoundPlays plays;
    Deal("reverse-scatters-bought");
    Buy();
    WaitUntil("the stop", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kGameTimeout);
    ASSERT_EQ(Round().BankerPlayer, 1);
    ASSERT_LT(std::ssize(Slot().outcome.scatters.cells), 3);
    WaitUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); }, kGameTimeout);
    EXPECT_FALSE(shown("SpinsLeft"));
    EXPECT_EQ(plays.Of("VenomFruit_BGM_FreeGameBGM"), 0);
    Tap("SpinButton");
    WaitUntil("the next round's stop", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kGameTimeout);
    ASSERT_TRUE(Slot().outcome.scatters.cells.empty());
    WaitUntil("the opening", [&] { return shown("SpinsLeft"); }, 10);
    EXPECT_NEAR(Time::Now() - lastTold, 3.9, 0.1);
    EXPECT_EQ(plays.Of("VenomFruit_BGM_FreeGameBGM"), 1);
    PlayUntil("the normal game", BackToNormal, kGameTimeout);
    ExpectCreditSettled();
}

// A purchase leaves the reels in their frame until the bought game opens, 3.6 s after its first round, when the bought
// game's frame comes with its box; a won free game's frame comes the same way.
TEST_F(VenomFruitRound, TheGamesFrameComesWithItsOpening) {
    const auto wears = [](const char* look) {
        return Scenes::FindNode("Frame", true)->Get<Image>().sprite == FindSprite(look);
    };
    const auto box = [] { return Scenes::FindNode("FreeGameBox", true)->ActiveInHierarchy(); };
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "won");
        if (bought) {
            Deal("buy");
            Tap("BuyButton");
            Tap("BuyConfirm");
            Wait(0.5);
            EXPECT_TRUE(wears("ReelFrame")) << "at the confirmation";
            Wait(3);
            Tap("SpinButton");
        } else {
            Deal("free-games-10");
            Stake();
        }
        WaitUntil("the stop", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kGameTimeout);
        EXPECT_TRUE(wears("ReelFrame")) << "through the round that opens it";
        WaitUntil("the box", box, 10);
        EXPECT_TRUE(wears(bought ? "IndepReelFrame" : "FreeReelFrame"));
        PlayOut();
        ExpectCreditSettled();
    }
}

// The apple respin's board lies over the reels in the frame that they wear: a free game's in a free game, a bought
// game's in a bought game.
TEST_F(VenomFruitRound, TheApplesRespinKeepsTheFrameOfTheGameItIsPlayedIn) {
    const auto shown = [](std::string_view node) { return Scenes::FindNode(node, true)->ActiveInHierarchy(); };
    const auto respinFrame = [] {
        return Scenes::FindNode("AppleBoardWindow", true)->Child("Frame").Get<Image>().sprite;
    };
    const auto reelsFrame = [] { return Slot().reels->GetNode().Parent()->Child("Frame").Get<Image>().sprite; };
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "won");
        if (bought) {
            Deal("buy-ending-in-respin");
            Buy();
            WaitUntil("the bought game", [] { return InBoughtGame() && Round().IndepGameRestRound > 0; }, kGameTimeout);
            PlayUntil("the last round", AtLastRound, kGameTimeout);
            PlayUntil("its respin", [&] { return shown("AppleBoard"); }, kGameTimeout);
        } else {
            Deal("free-games-with-respin");
            Stake();
            WaitUntil("the respin", [&] { return shown("AppleBoard"); }, kGameTimeout);
        }
        const Sprite look = FindSprite(bought ? "IndepReelFrame" : "FreeReelFrame");
        EXPECT_EQ(reelsFrame(), look);
        EXPECT_EQ(respinFrame(), look);
        PlayOut();
        ExpectCreditSettled();
    }
}

// The button's price is written larger or smaller for its length. Opening the dialog leaves the round's wins on the
// reels; the confirmation takes the round's amount away.
TEST_F(VenomFruitRound, TheBuyDialogLeavesTheWinsAndThePriceFitsItsLength) {
    const Node& price = *Scenes::FindNode("BuyPrice", true);
    const float base = price.scale.x;
    const int multiple = Room().IndepGameBetMulti;
    ASSERT_EQ(TextOf("BuyPrice"), "25");
    for (const auto& [times, text, scale] : {std::tuple{100, "2500", 1.3f},
                                             {1000, "25000", 1.25f},
                                             {10020, "250.5k", 1.f},
                                             {4010, "100.25k", 0.8f},
                                             {400100, "10002.5k", 0.8f},
                                             {1, "25", 0.8f},
                                             {100, "2500", 1.3f},
                                             {1, "25", 1.3f}}) {
        Room().IndepGameBetMulti = multiple * times;
        Wait(0.1);
        ASSERT_EQ(TextOf("BuyPrice"), text);
        EXPECT_FLOAT_EQ(price.scale.x, base * scale) << text;
        EXPECT_FLOAT_EQ(price.scale.y, price.scale.x) << text;
    }

    Deal("wild-line");
    Stake();
    PlayOut();
    // The round's win is written under the buy button alone, never over the reels.
    EXPECT_FALSE(Slot().winShow->ShowsAmount());
    const Cells lit = Slot().outcome.wins.front().cells;
    Tap("BuyButton");
    for (int cell : lit) {
        EXPECT_NE(Slot().reels->Front(cell).Figure(), nullptr) << "the dialog leaves the wins: cell " << cell;
    }
    Tap("BuyConfirm");
    EXPECT_FALSE(Slot().winShow->ShowsAmount());
    Wait(3.5);
    Tap("SpinButton");
    PlayOut();
    ExpectCreditSettled();
}

// A reverse game's round shows and rings its first board's wins as the reels stop, its best character speaking, with
// the board dimmed behind them; the board turns back and lands dim, its apples lit again once the game is over. The
// second board's wins, lines or scatters, ring nothing and light no cell: the win meter tells them.
TEST_F(VenomFruitRound, AReverseGameRingsTheFirstBoardsWinsAsTheReelsStop) {
    Deal("reverse-after-snow-white");
    SoundPlays atStop;
    Stake();
    WaitUntil("the first board's wins", [] { return !Slot().winShow->Lit().empty(); });
    int dimmed = 0;
    for (int cell = 0; cell < venom_fruit::kGrid.CellCount(); ++cell) {
        dimmed += Slot().reels->Front(cell).icon->GetNode().color != kWhite ? 1 : 0;
    }
    EXPECT_GT(dimmed, 0) << "the board behind the first board's wins";
    WaitUntil("the reverse game", [] { return Scenes::FindNode("ReverseOutline", true)->ActiveInHierarchy(); });
    EXPECT_EQ(atStop.Of("VenomFruit_Symbol_Normal"), 1);
    EXPECT_EQ(atStop.Of("VenomFruit_ReSpinEnd_SnowWhiteEnd"), 1);
    for (const char* scenario : {"", "reverse-scatters"}) {
        if (*scenario != 0) {
            Deal(scenario);
            Stake();
            WaitUntil("the reverse game", [] { return Scenes::FindNode("ReverseOutline", true)->ActiveInHierarchy(); });
        }
        WaitUntil("the reels turning back", [] { return !Slot().reels->AtRest(); });
        SoundPlays after;
        WaitUntil("the sky clearing", [] { return !Scenes::FindNode("ReverseOutline", true)->ActiveInHierarchy(); });
        Wait(1.5);
        for (const char* sound : {"VenomFruit_Symbol_Normal", "VenomFruit_Symbol_Wild", "VenomFruit_Symbol_Scatter01",
                                  "VenomFruit_FreeGameStart", "VenomFruit_ReSpinEnd_SnowWhiteEnd",
                                  "VenomFruit_ReSpinEnd_WitchEnd", "VenomFruit_ReSpinEnd_QueenEnd"}) {
            EXPECT_EQ(after.Of(sound), 0) << scenario << " " << sound;
        }
        EXPECT_TRUE(Slot().winShow->Lit().empty()) << scenario;
        if (*scenario == 0) {
            // The board dimmed behind the first board's wins lands dim, but for its apples once the game is over.
            for (int cell = 0; cell < venom_fruit::kGrid.CellCount(); ++cell) {
                const bool apple = Slot().reels->mResult.at(cell) == venom_fruit::Apple;
                EXPECT_EQ(Slot().reels->Front(cell).icon->GetNode().color == kWhite, apple) << "cell " << cell;
            }
        }
        PlayOut();
        ExpectCreditSettled();
    }
    Stake();
    for (int cell = 0; cell < venom_fruit::kGrid.CellCount(); ++cell) {
        EXPECT_EQ(Slot().reels->Front(cell).icon->GetNode().color, kWhite) << "the next spin, cell " << cell;
    }
    PlayOut();
}

// The apples that pay on a board ring their prize with their card's sound, on a board that the reels then turn back
// from too; only a round that respins keeps the prize back for the respin's collection.
TEST_F(VenomFruitRound, PayingApplesRingTheirPrizeUnlessTheRoundRespins) {
    for (const char* scenario : {"apples", "reverse-after-apples"}) {
        SoundPlays plays;
        Deal(scenario);
        Stake();
        WaitUntil("the apples' win", [&] { return plays.Of("VenomFruit_Symbol_Apple") > 0; }, kGameTimeout);
        Wait(0.1);
        EXPECT_EQ(Round().BankerPlayer == 1, std::string_view(scenario) != "apples");
        EXPECT_EQ(plays.Of("VenomFruit_Symbol_Apple"), 1) << scenario;
        EXPECT_EQ(plays.Of("VenomFruit_GetApplePrize01"), 1) << scenario;
        PlayOut();
        ExpectCreditSettled();
    }
}

// The developer's test switch silences the scatters' win and its call of the free game, and a wild line rings as any
// other line; without it each rings its own.
TEST_F(VenomFruitRound, TheTestSwitchSilencesTheScattersAndTheWildsWin) {
    struct Case {
        const char* scenario;
        bool testMode;
        std::map<std::string_view, int> rings;
    };
    const Case cases[] = {
        {"wild-line", false, {{"VenomFruit_Symbol_Wild", 1}, {"VenomFruit_Symbol_Normal", 0}}},
        {"wild-line", true, {{"VenomFruit_Symbol_Wild", 0}, {"VenomFruit_Symbol_Normal", 1}}},
        {"free-games-10", false, {{"VenomFruit_Symbol_Scatter01", 1}, {"VenomFruit_FreeGameStart", 1}}},
        {"free-games-10",
         true,
         {{"VenomFruit_Symbol_Scatter01", 0}, {"VenomFruit_FreeGameStart", 0}, {"VenomFruit_Symbol_Normal", 0}}},
    };
    for (const Case& c : cases) {
        Slot().TsetStaticVar = c.testMode;
        SoundPlays plays;
        Deal(c.scenario);
        Stake();
        WaitUntil("the round's score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kGameTimeout);
        Wait(0.2);
        for (const auto& [sound, rings] : c.rings) {
            EXPECT_EQ(plays.Of(sound), rings) << c.scenario << (c.testMode ? " in test mode: " : ": ") << sound;
        }
        Slot().TsetStaticVar = false;
        PlayOut();
    }
}

// The confirmation's first ring puts out the reverse game's call, as a reel that lands backwards does.
TEST_F(VenomFruitRound, ConfirmingAPurchasePutsOutTheReverseGamesCall) {
    const AudioTag call = "VenomFruit_ReverseGame_Start";
    GameAudio().PlaySound(call);
    ASSERT_TRUE(GameAudio().IsSoundPlaying(call));
    SoundPlays plays;
    Tap("BuyButton");
    Tap("BuyConfirm");
    EXPECT_FALSE(GameAudio().IsSoundPlaying(call));
    EXPECT_EQ(plays.Of("VenomFruit_ReverseGame_End"), 1) << "at once";
    Wait(2);
    EXPECT_EQ(plays.Of("VenomFruit_ReverseGame_End"), 3) << "and twice more, 0.85 s apart";
}

// A round whose reels turn back and then respin opens the respin apple's card with its first board's wins, and writes
// nothing under the buy button until the respin has ended.
TEST_F(VenomFruitRound, AReverseGameThatRespinsOpensTheRespinApplesCard) {
    using namespace venom_fruit;
    Deal("reverse-with-respin");
    Stake();
    WaitUntil("the round's score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kGameTimeout);
    Wait(0.1);
    ASSERT_EQ(Round().BankerPlayer, 1);
    const Board& board = Slot().reels->mResult;
    const auto respinApple = std::ranges::find(board, static_cast<int>(ReSpinApple));
    ASSERT_NE(respinApple, board.end());
    const Skeleton* card = Slot().reels->Front(static_cast<int>(respinApple - board.begin())).Figure();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->Current(), nullptr);
    EXPECT_EQ(card->AnimationName(), "hit") << "the respin apple's card opens";
    EXPECT_LT(card->Current()->TrackTime(), 0.2f) << "as the score begins, not as the apple landed";
    const Text& roundWin = Scenes::FindNode("RoundWin", true)->Get<Text>();
    WaitUntil("the respin", [] { return Scenes::FindNode("AppleBoard", true)->ActiveInHierarchy(); }, kGameTimeout);
    EXPECT_EQ(roundWin.GetText(), "");
    PlayOut();
    ExpectCreditSettled();
}

// A round that turns back and respins runs both at once: the respin rings in as the reverse game is started, a second
// after what follows the stops, and opens 2.8 s later while the reels still turn back. As the sky clears the round's
// win goes up under the buy button, and the second board's scatters call their free games a second later, the respin
// still playing.
TEST_F(VenomFruitRound, AReverseGameThatRespinsRunsTheRespinBesideIt) {
    for (const bool scatters : {false, true}) {
        SCOPED_TRACE(scatters ? "the second board's scatters win free games" : "no scatters");
        Deal(scatters ? "reverse-with-respin-scatters" : "reverse-with-respin");
        double told = 0;
        Object listener;
        Slot().reels->onToldToStop.Subscribe(listener, [&told](int reel) {
            if (reel == venom_fruit::kGrid.Reels() - 1) {
                told = Time::Now();
            }
        });
        SoundPlays plays;
        Stake();
        ASSERT_EQ(Round().BankerPlayer, 1);
        WaitUntil("the respin's call", [&] { return plays.Of("VenomFruit_ReSpinStart") > 0; }, kGameTimeout);
        EXPECT_NEAR(Time::Now() - told, 1.3, 0.05);
        const auto respinShown = [] { return Scenes::FindNode("AppleBoard", true)->ActiveInHierarchy(); };
        WaitUntil("the respin", respinShown, kGameTimeout);
        EXPECT_NEAR(Time::Now() - told, 4.1, 0.05);
        EXPECT_FALSE(Slot().reels->AtRest()) << "the reels still turn back";
        const Text& roundWin = Scenes::FindNode("RoundWin", true)->Get<Text>();
        WaitUntil("the round's win", [&] { return !roundWin.GetText().empty(); }, kGameTimeout);
        EXPECT_TRUE(respinShown()) << "as the reverse game ends, beside the respin";
        if (scatters) {
            const auto called = [] {
                const Text* headline = Slot().banner->Headline();
                return headline != nullptr && headline->GetText() == "7";
            };
            WaitUntil("the free games' call", called, kGameTimeout);
            EXPECT_TRUE(respinShown());
        }
        PlayOut();
        ExpectCreditSettled();
        if (!scatters) {
            SCOPED_TRACE("the next spin");
            const std::string won = roundWin.GetText();
            ASSERT_FALSE(won.empty());
            Deal("lose");
            Tap("SpinButton");
            WaitUntil("the spin", [] { return !Slot().reels->AtRest(); }, kGameTimeout);
            EXPECT_EQ(roundWin.GetText(), won) << "the respin's win stays under the buy button";
            PlayOut();
        }
    }
}

// A spin that the server answers with an error and no round leaves the game waiting in its reset state, the credit
// as it was: the wait has no end of its own.
TEST_F(VenomFruitRound, ASpinWithoutARoundKeepsTheGameWaiting) {
    const double credit = MainUser().ArtCredit();
    Deal("no-round");
    Tap("SpinButton");
    Wait(3);
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>());
    EXPECT_TRUE(Flags().WaitServerLock) << "still waiting";
    EXPECT_FALSE(Flags().IsOpenGame);
    EXPECT_DOUBLE_EQ(MainUser().ArtCredit(), credit);
    EXPECT_DOUBLE_EQ(Server().account().balance, credit) << "nothing was taken";
}

// The price, not the total bet, must lie within the room's range for buying, taken as many times over as the price is
// the bet: with twice as many lines at most as are played it is twice the price of the played lines.
TEST_F(VenomFruitRound, ThePriceMustLieWithinTheRoomsRangeForBuying) {
    const BuyPanel& buy = *Scenes::Find<BuyPanel>();
    const double bet = MainUser().TotalBet;
    const int lines = Room().LineMaxLimit;
    const double lowest = Room().IndepMinRateLimit;
    const double highest = Room().IndepMaxRateLimit;
    ASSERT_EQ(lines, MainUser().LineCount);
    for (const auto& [most, from, to, buyable] :
         {std::tuple{1, 1.0, 1.0, true}, {2, 1.0, 1.5, false}, {2, 1.5, 2.0, true}, {1, 1.5, 2.0, false}}) {
        Room().LineMaxLimit = lines * most;
        Room().IndepMinRateLimit = bet * from;
        Room().IndepMaxRateLimit = bet * to;
        Wait(0.1);
        EXPECT_EQ(buy.button->interactable, buyable) << most << " times the lines, from " << from << " to " << to;
    }
    Room().LineMaxLimit = lines;
    Room().IndepMinRateLimit = lowest;
    Room().IndepMaxRateLimit = highest;
}

// The price reads as a plain amount, and nothing in a bought game. A free game's box counts the rounds left out of
// all; a bought game's the rounds left, then all it has had.
TEST_F(VenomFruitRound, ThePriceIsPlainAndTheBoxesCountTheirRounds) {
    const double price = Room().GetBetUnitValue() * Room().LineMaxLimit * Room().IndepGameBetMulti;
    EXPECT_EQ(TextOf("BuyPrice"), UserInterfaceInfo().CreditConvertRatioForText_Symbol(price, false, true, 100'000));

    Deal("free-games-10");
    Tap("SpinButton");
    WaitUntil("the third free game", [] { return Round().FreeGameAction && Round().FreeGameRound == 3; }, kGameTimeout);
    Wait(0.5);
    EXPECT_EQ(TextOf("SpinsLeftText"), "7 / 10");
    PlayOut();

    Buy();
    PlayUntil("the third round", [] { return InBoughtGame() && Round().IndepGameThisRound == 3; }, kGameTimeout);
    EXPECT_EQ(TextOf("BuyPrice"), "") << "a bought game's button reads nothing";
    Wait(0.5);
    EXPECT_EQ(TextOf("SpinsLeftText"),
              fmt::format("{} + {}", Round().IndepGameRestRound, 3 + Round().IndepGameRestRound));
    EXPECT_TRUE(Scenes::FindNode("SpinsLeft", true)->ActiveInHierarchy());
    PlayOut();
    ExpectCreditSettled();
}

// A free game's box writes the rounds left, its win and, in a row of its own under its caption, the multiplier that
// no round sets: the 0 stands inside the box, not below it on its own.
TEST_F(VenomFruitRound, TheFreeGamesBoxWritesItsMultiplierInARowOfItsOwn) {
    Deal("free-games-10");
    Tap("SpinButton");
    WaitUntil(
        "the second free game", [] { return Round().FreeGameAction && Round().FreeGameRound == 2; }, kGameTimeout);
    const Ref<Node> box = Scenes::FindNode("FreeGameBox", true);
    ASSERT_TRUE(box->ActiveInHierarchy());
    const Node& multiplier = box->Child("FreeGameMultiplier");
    EXPECT_EQ(multiplier.Get<Text>().GetText(), "0");
    EXPECT_TRUE(multiplier.ActiveInHierarchy());
    const Ref<Node> caption = box->FindChild("FreeGameMultiplierCaption");
    ASSERT_TRUE(caption) << "the multiplier is named";
    EXPECT_TRUE(caption->ActiveInHierarchy());
    for (const Node* figure : {&multiplier, static_cast<const Node*>(&*caption)}) {
        EXPECT_LE(std::abs(figure->position.y) + figure->size.y / 2, box->size.y / 2) << figure->name << " in the box";
        EXPECT_LE(std::abs(figure->position.x) + figure->size.x / 2, box->size.x / 2) << figure->name << " in the box";
    }
    PlayOut();
    ExpectCreditSettled();
}

// The round that buys the game takes 100 total bets off the shown credit, whatever price the room's multiple makes;
// the server's credit puts it right as the round settles.
// While the developer's own results stand in for the rounds, a purchase still goes to the server, with its price,
// and the spin after it is an ordinary one.
TEST_F(VenomFruitRound, APurchaseGoesOutWhileResultsAreNotReal) {
    const auto modes = [this](std::size_t from) {
        std::vector<std::pair<int, double>> sent;
        for (std::size_t k = from; k < Server().requests().size(); ++k) {
            const GameData* request = std::get_if<GameData>(&Server().requests()[k]);
            if (request && request->betInfo)
                sent.emplace_back(request->betInfo->GameMode, request->betInfo->IndepPlayInfo);
        }
        return sent;
    };
    const double price = Room().GetBetUnitValue() * Room().LineMaxLimit * Room().IndepGameBetMulti;
    const std::size_t before = Server().requests().size();
    Sys().IsRealResult = false;
    Deal("buy");
    Buy();
    WaitUntil("the bought round", [] { return Slot()._S->Is<Slot_State_RollRun>(); }, kGameTimeout);
    Sys().IsRealResult = true;
    const auto sent = modes(before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 1);
    EXPECT_DOUBLE_EQ(sent[0].second, price);
    PlayOut();
}

TEST_F(VenomFruitRound, TheBoughtRoundTakes100TotalBetsOffTheShownCredit) {
    Room().IndepGameBetMulti = 60;
    const double before = MainUser().ArtCredit();
    Deal("buy");
    Buy();
    WaitUntil("the bought round", [] { return Slot()._S->Is<Slot_State_RollRun>(); }, kGameTimeout);
    EXPECT_NEAR(before - MainUser().ArtCredit(), 100 * MainUser().TotalBet, 1e-6);
    PlayOut();
    ExpectCreditSettled();
}

// The buy button wears its bought face and reads nothing from the confirmation until the bought game ends, and in
// the normal game while the apples respin; then its price and its own face come back.
TEST_F(VenomFruitRound, TheBuyButtonWearsItsBoughtFaceInABoughtGameAndInARespin) {
    const auto face = [] { return Scenes::FindNode("BuyButton")->Get<Image>().sprite; };
    const auto shown = [](std::string_view node) { return Scenes::FindNode(node, true)->ActiveInHierarchy(); };
    const Sprite normal = face();
    const Sprite bought = FindSprite("BuyButtonBought");
    const std::string price = TextOf("BuyPrice");
    ASSERT_NE(normal, bought);

    Deal("respin-none");
    Stake();
    WaitUntil("the respin board", [&] { return shown("AppleBoard"); }, kGameTimeout);
    Wait(0.1);
    EXPECT_EQ(face(), bought);
    EXPECT_EQ(TextOf("BuyPrice"), "");
    WaitUntil("the respin's end", [&] { return !shown("AppleBoard"); }, kGameTimeout);
    PlayOut();
    EXPECT_EQ(face(), normal);
    EXPECT_EQ(TextOf("BuyPrice"), price);

    Deal("buy-ending-in-respin");
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(0.1);
    EXPECT_EQ(face(), bought) << "from the confirmation";
    EXPECT_EQ(TextOf("BuyPrice"), "");
    Wait(3.4);
    Tap("SpinButton");
    PlayUntil("the last round", AtLastRound, kGameTimeout);
    PlayUntil("its respin", [&] { return shown("AppleBoard"); }, kGameTimeout);
    Wait(0.1);
    EXPECT_EQ(face(), bought) << "through the bought game's respin";
    EXPECT_EQ(TextOf("BuyPrice"), "");
    WaitUntil("the normal game", BackToNormal, kGameTimeout);
    Wait(0.1);
    EXPECT_EQ(face(), normal);
    EXPECT_EQ(TextOf("BuyPrice"), price);
}

// Once the buy button takes taps after the stop it goes on taking them, through the round's end, until the game is at
// rest: it is never covered for a frame as the show gives way to the next round, won or lost.
TEST_F(VenomFruitRound, TheBuyButtonStaysUncoveredFromTheStopToTheRest) {
    const BuyPanel& buy = *Scenes::Find<BuyPanel>();
    ExpectUsableFromTheStopToTheRest(*this, Slot(), {"lose", "win"}, [&] { return buy.button->interactable; });
}

// Outside a free or bought game the buy button takes taps again 0.6 s after the reels are told to stop (0.3 s after a
// quick stop, a second later when they are to turn back, and only once the apples have respun), through the round's
// show; a celebration gives way to its dialog, and the round ends under it.
TEST_F(VenomFruitRound, TheBuyButtonTakesTapsSoonAfterTheStopAndItsDialogEndsACelebration) {
    const BuyPanel& buy = *Scenes::Find<BuyPanel>();
    const auto buyable = [&] { return buy.button->interactable; };
    const auto shown = [](std::string_view node) { return Scenes::FindNode(node, true)->ActiveInHierarchy(); };
    for (const auto& [scenario, quick, after] :
         {std::tuple{"wild-line", false, 0.6}, {"wild-line", true, 0.3}, {"reverse", false, 1.6}}) {
        Deal(scenario);
        Stake();
        WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>() && !Slot().reels->getResult; });
        EXPECT_FALSE(buyable());
        if (quick) Tap("SpinButton");
        WaitUntil("the stop", [] { return Slot().reels->getResult; });
        const double stopped = Time::Now();
        WaitUntil("the button", buyable);
        EXPECT_NEAR(Time::Now() - stopped, after, 0.05) << scenario << (quick ? " stopped at once" : "");
        EXPECT_FALSE(Slot()._S->Is<Slot_State_Reset>());
        PlayOut();
    }

    Deal("respin-none");
    Stake();
    WaitUntil("the respin board", [&] { return shown("AppleBoard"); }, kGameTimeout);
    bool buyableInRespin = false;
    WaitUntil(
        "the respin's end",
        [&] {
            buyableInRespin |= buyable();
            return !shown("AppleBoard");
        },
        kGameTimeout);
    EXPECT_FALSE(buyableInRespin);
    WaitUntil("the button", buyable);
    EXPECT_TRUE(Slot()._S->Is<Slot_State_ScoreAnimation>()) << "in the respin round's show";
    PlayOut();

    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    ASSERT_GT(GetAwardShowTime(GetAwardShowType()), 2);
    Wait(1.1);
    const double start = Time::Now();
    Tap("BuyButton");
    EXPECT_TRUE(buy.IsOpen());
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    EXPECT_FALSE(Slot().winShow->Lit().empty()) << "the wins stay lit";
    WaitUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    EXPECT_LT(Time::Now() - start, 1.5) << "no longer than the reels' end delay";
    Tap("BuyCancel");
    PlayOut();
    ExpectCreditSettled();
}

// After an apple respin the song of the game goes on: the orchard's in a free game too, the free game's in a bought
// one. The respin of a bought game's last round ends in the normal game, to the orchard's song.
TEST_F(VenomFruitRound, AfterAnAppleRespinTheOrchardsSongPlaysButInABoughtGame) {
    const auto shown = [](std::string_view node) { return Scenes::FindNode(node, true)->ActiveInHierarchy(); };
    enum class Kind { Free, Bought, BoughtsLast };
    for (const Kind kind : {Kind::Free, Kind::Bought, Kind::BoughtsLast}) {
        const bool bought = kind != Kind::Free;
        SCOPED_TRACE(kind == Kind::Free ? "in a free game" : kind == Kind::Bought ? "in a bought game" : "its last");
        if (kind == Kind::Free) {
            Deal("free-games-with-respin");
            Tap("SpinButton");
        } else {
            Deal(kind == Kind::Bought ? "buy-with-respin" : "buy-ending-in-respin");
            Buy();
            if (kind == Kind::BoughtsLast) {
                PlayUntil("the last round", AtLastRound, kGameTimeout);
            }
        }
        PlayUntil("the respin board", [&] { return shown("AppleBoard"); }, kGameTimeout);
        EXPECT_TRUE(GameAudio().IsSpecialSongPlaying("VenomFruit_BGM_RespinGameBGM"));
        // The bought game's opening brings its song while the first round's respin plays on.
        WaitUntil(
            "the respin's end",
            [&] { return !shown("AppleBoard") && !GameAudio().IsSpecialSongPlaying("VenomFruit_BGM_RespinGameBGM"); },
            kGameTimeout);
        ASSERT_TRUE(bought ? InBoughtGame() : Round().FreeGameAction);
        EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(kind == Kind::Bought ? "VenomFruit_BGM_FreeGameBGM"
                                                                          : "VenomFruit_BGM_NormalGameBGM"));
        if (kind == Kind::Bought) {
            PlayOut();
            continue;
        }
        SoundPlays plays;
        WaitUntil("the end of the game", [] { return !Slot().freeGame.bonusTime; }, kGameTimeout);
        EXPECT_EQ(plays.Of("VenomFruit_BGM_FreeGameBGM"), bought ? 0 : 1) << "a free game's end panel goes to its song";
        PlayOut();
    }
    ExpectCreditSettled();
}

// A free game taken up again opens to its song and switches turbo off, and its end does not switch it back on. Its box
// reads 0 for the multiplier, whatever the server's, as it does in every free game.
TEST_F(VenomFruitRound, AResumedFreeGameGivesNoTurboBack) {
    Deal("free-games-10");
    Tap("SpinButton");
    WaitUntil("a free game", [] { return Round().FreeGameAction && Round().FreeGameRound == 2; }, kGameTimeout);
    KillClient();
    SignIn();
    UserInterfaceInfo().IsQuick = true;
    TakeSeat("VenomFruit");
    Wait(1);
    EXPECT_FALSE(CheckQuick());
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying("VenomFruit_BGM_FreeGameBGM")) << "to the free game's song";
    ASSERT_NE(Round().FreeGameMultiplier, 0) << "the server sends a multiplier";
    EXPECT_EQ(TextOf("FreeGameMultiplier"), "0") << "not the server's multiplier";
    WaitUntil("the normal game", [] { return !Round().FreeGameAction && !ExitIsLocked(); }, kGameTimeout);
    PlayOut();
    EXPECT_FALSE(CheckQuick());
    EXPECT_EQ(Scenes::FindNode("FreeGameMultiplier", true)->Get<Text>().GetText(), "0") << "after the game too";
    ExpectCreditSettled();
}

// Bought again by itself, a game whose last round respins taps the spin button 5 s after the respin is over: the tap
// cuts the celebration of its total short, and the player's next spin buys the next game.
TEST_F(VenomFruitRound, ABoughtGameThatEndsInARespinIsWoundUpAndAutoBuyBuysTheNext) {
    UserInterfaceInfo().IsBuyIndepGame = true;
    Deal("buy-ending-in-respin");
    const double before = Server().account().balance;
    Buy();
    WaitUntil("the first round", [] { return InBoughtGame() && Round().IndepGameThisRound == 0; });
    Wait(1);
    EXPECT_LE(MainUser().ArtCredit(), before - 100 * MainUser().TotalBet) << "the price leaves the shown credit";
    EXPECT_TRUE(ExitIsLocked());
    PlayUntil("the last round", AtLastRound, kGameTimeout);
    SoundPlays plays;
    WaitUntil("the respin's end", [&] { return plays.Of("VenomFruit_GetApplePrize02") > 0; }, kGameTimeout);
    const double respinEnded = Time::Now();
    WaitUntil("the total's celebration", [] { return Slot().winShow->AwardEnd; }, kGameTimeout);
    WaitUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); }, kGameTimeout);
    EXPECT_NEAR(Time::Now() - respinEnded, 4.7 + 5, 0.3) << "cut short 5 s after the respin is over";
    const double afterOne = Server().account().balance;
    Wait(3);
    EXPECT_EQ(Server().account().balance, afterOne) << "nothing bought by itself";
    EXPECT_TRUE(InBoughtGame()) << "the next spin buys";
    Tap("SpinButton");
    WaitUntil(
        "the next game's first round", [] { return InBoughtGame() && Round().IndepGameThisRound == 0; }, kGameTimeout);
    EXPECT_LT(Server().account().balance, afterOne) << "bought again";

    UserInterfaceInfo().IsBuyIndepGame = false;
    PlayUntil("its last round", AtLastRound, kGameTimeout);
    WaitUntil("the normal game", BackToNormal, kGameTimeout);
    ExpectCreditSettled();
}

// Bought again by itself, a game whose last round respins keeps the respin's song (or a big win's) through the 5 s
// after the respin is over; the bought game's song comes with the tap.
TEST_F(VenomFruitRound, ABoughtGameBoughtAgainKeepsTheRespinsSongUntilItsTap) {
    UserInterfaceInfo().IsBuyIndepGame = true;
    Deal("buy-ending-in-respin");
    Buy();
    WaitUntil("the first round", [] { return InBoughtGame() && Round().IndepGameThisRound == 0; });
    Wait(1);
    PlayUntil("the last round", AtLastRound, kGameTimeout);
    SoundPlays plays;
    WaitUntil("the respin's end", [&] { return plays.Of("VenomFruit_GetApplePrize02") > 0; }, kGameTimeout);
    plays.Clear();
    Wait(4.7 + 4);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying("VenomFruit_BGM_RespinGameBGM") ||
                GameAudio().IsSpecialSongPlaying("VenomFruit_BigWin"));
    EXPECT_FALSE(GameAudio().IsSongPlayingOnOrWaiting("VenomFruit_BGM_FreeGameBGM")) << "not before the tap";
    EXPECT_EQ(plays.Of("VenomFruit_BGM_FreeGameBGM"), 0) << "not before the tap";
    Wait(1 + 0.3);
    EXPECT_TRUE(GameAudio().IsSongPlayingOnOrWaiting("VenomFruit_BGM_FreeGameBGM")) << "with the tap";

    WaitUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); }, kGameTimeout);
    Tap("SpinButton");
    WaitUntil(
        "the next game's first round", [] { return InBoughtGame() && Round().IndepGameThisRound == 0; }, kGameTimeout);
    UserInterfaceInfo().IsBuyIndepGame = false;
    PlayUntil("its last round", AtLastRound, kGameTimeout);
    WaitUntil("the normal game", BackToNormal, kGameTimeout);
    ExpectCreditSettled();
}

// A game left at its third round is played out on return; the exit is held from 0.2 s after the scene opens.
TEST_F(VenomFruitRound, AGameLeftAtItsThirdRoundIsPlayedOutOnReturn) {
    Buy();
    PlayUntil("the third round", [] { return InBoughtGame() && Round().IndepGameThisRound == 3; }, kGameTimeout);
    EXPECT_EQ(TextOf("BuyPrice"), "") << "a bought game's button reads nothing";
    KillClient();
    SignIn();
    UserInterfaceInfo().IsQuick = true;
    Tap("Game_VenomFruit");
    WaitFor("SpinsLeft");
    Wait(0.1);
    EXPECT_FALSE(ExitIsLocked());
    Wait(0.15);
    EXPECT_TRUE(ExitIsLocked());
    EXPECT_TRUE(UserInterfaceInfo().IsQuick) << "a bought game taken up leaves turbo on";
    PlayUntil("the last round", AtLastRound, kGameTimeout);
    WaitUntil("the normal game", BackToNormal, kGameTimeout);
    ExpectCreditSettled();
}

TEST_F(VenomFruitRound, AFreeGameLeftHalfWayIsPlayedOutOnReturn) {
    Deal("free-games-10");
    Tap("SpinButton");
    WaitUntil(
        "the fourth free game", [] { return Round().FreeGameAction && Round().FreeGameRound == 4; }, kGameTimeout);
    KillClient();
    SignIn();
    TakeSeat("VenomFruit");
    WaitUntil("the last free game", [] { return Round().FreeGameRound == 10; }, kGameTimeout);
    WaitUntil("the normal game", [] { return !Round().FreeGameAction && !ExitIsLocked(); }, kGameTimeout);
    ExpectCreditSettled();
}

// Each reel that brings an apple rings one note higher than the last, and each scatter that comes up rings its own,
// on a reel with an apple too. Reels that land all at once, by turbo or by a tap, ring one note between them: an
// apple's if the board holds one.
TEST_F(VenomFruitRound, LandingsRingAReelAtATimeOrOnceTogether) {
    using namespace venom_fruit;
    const auto rung = [](const SoundPlays& plays, std::string_view kind) {
        std::vector<int> notes;
        for (int note = 1; note <= 5; ++note) {
            notes.push_back(plays.Of(fmt::format("VenomFruit_{}_appear{}", kind, note)));
        }
        return notes;
    };
    const auto reelsWith = [](int symbol) {
        int count = 0;
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            const Cells cells = kGrid.CellsOf(reel);
            count += std::ranges::any_of(cells, [&](int cell) { return Slot().reels->mResult.at(cell) == symbol; });
        }
        return count;
    };
    // A tap rings the board's note again after turbo has rung it.
    enum class Stop { InTurn, Turbo, Tapped, TurboTapped };
    for (const Stop stop : {Stop::InTurn, Stop::Turbo, Stop::Tapped, Stop::TurboTapped}) {
        SCOPED_TRACE(static_cast<int>(stop));
        UserInterfaceInfo().IsQuick = stop == Stop::Turbo || stop == Stop::TurboTapped;
        SoundPlays plays;
        Deal("apple-and-scatter");
        Stake();
        if (stop == Stop::Tapped || stop == Stop::TurboTapped) {
            WaitUntil("the spin", [] { return !Slot().reels->AtRest(); });
            Tap("SpinButton");
        }
        PlayOut();
        const std::vector<int> apples = rung(plays, "apple");
        const std::vector<int> scatters = rung(plays, "scatter");
        const int appleReels = reelsWith(Apple);
        ASSERT_GE(appleReels, 1);
        if (stop == Stop::InTurn) {
            for (int note = 0; note < 5; ++note) {
                EXPECT_EQ(apples[note], note < appleReels ? 1 : 0) << "apple note " << note + 1;
            }
            EXPECT_EQ(scatters[0], 1) << "beside the apple on its reel";
        } else {
            EXPECT_EQ(apples, (std::vector{1, stop == Stop::TurboTapped ? 1 : 0, 0, 0, 0}));
            EXPECT_EQ(scatters, (std::vector{0, 0, 0, 0, 0}));
        }
    }
    UserInterfaceInfo().IsQuick = false;
    ExpectCreditSettled();
}

// What follows the stops comes 0.3 s after the last reel is told to stop, and a winning round ends 2.5 s after that;
// in turbo every reel is told to stop as the spin starts. Each apple note rings as its reel is told to stop.
TEST_F(VenomFruitRound, AWinningRoundEndsAfterItsStopsAndApplesRingAsTheirReelsAreToldToStop) {
    struct Orders : Object {
        std::vector<double> at;
    } orders;
    Slot().reels->onToldToStop.Subscribe(orders, [&](int) { orders.at.push_back(Time::Now()); });
    struct Notes : Object {
        std::vector<double> at;
    } notes;
    SysAudio::onPlay.Subscribe(notes, [&](const AudioInfo& info) {
        if (info.clip.name.starts_with("VenomFruit_apple_appear")) notes.at.push_back(Time::Now());
    });
    for (const bool turbo : {false, true}) {
        SCOPED_TRACE(turbo ? "turbo" : "in turn");
        UserInterfaceInfo().IsQuick = turbo;
        orders.at.clear();
        notes.at.clear();
        Deal("apples");
        Stake();
        const double spun = Time::Now();
        WaitUntil("five orders to stop", [&] { return orders.at.size() >= 5; }, kGameTimeout);
        ASSERT_GT(Slot().outcome.Total(), 0);
        const double lastOrder = orders.at.back();
        if (turbo) {
            EXPECT_LT(lastOrder - spun, 0.05) << "told to stop at once";
        }
        ASSERT_FALSE(notes.at.empty());
        EXPECT_LE(notes.at.front(), lastOrder + 0.001) << "the first apple note rings as its reel is told to stop";
        EXPECT_TRUE(std::ranges::count(orders.at, notes.at.front()) > 0);
        WaitUntil("the next round", [] { return Slot()._S->Is<Slot_State_Reset>(); }, kGameTimeout);
        EXPECT_NEAR(Time::Now() - lastOrder, 2.8, 0.1);
    }
    UserInterfaceInfo().IsQuick = false;
    ExpectCreditSettled();
}

// A round that won nothing but rang a landing lets it be seen for a second more before it ends.
TEST_F(VenomFruitRound, ARoundThatRangALandingAndWonNothingLingers) {
    Deal("anticipation");
    Stake();
    WaitUntil("the spin", [] { return !Slot().reels->AtRest(); });
    WaitUntil("the stop", [] { return Slot().reels->AtRest(); }, kGameTimeout);
    ASSERT_EQ(Slot().outcome.Total(), 0);
    const double stopped = Time::Now();
    WaitUntil("the next round", [] { return Slot()._S->Is<Slot_State_Reset>(); }, kGameTimeout);
    EXPECT_GT(Time::Now() - stopped, 0.9);
    EXPECT_LT(Time::Now() - stopped, 1.6);
    ExpectCreditSettled();
}

// A held reel's anticipation sounds until the reel is told to stop in its turn, 2 s after its hint frame; a tap stops
// the reel at once but leaves the sound to ring on. It is played once more late in the hold, as a clip longer than the
// hold would still sound then.
TEST_F(VenomFruitRound, TheAnticipationStopsWithItsReelInTurnAndRingsOnThroughATap) {
    const AudioTag anticipation = "VenomFruit_BuyFreeCheck";
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped ? "quick stop" : "in turn");
        int held = -1;
        double hinted = 0;
        std::vector<int> told;
        Object watch;
        Slot().reels->onHold.Subscribe(watch, [&](int reel) {
            if (held < 0) {
                held = reel;
                hinted = Time::Now();
            }
        });
        Slot().reels->onToldToStop.Subscribe(watch, [&](int reel) { told.push_back(reel); });
        Deal("anticipation");
        Stake();
        WaitUntil("the hold", [&] { return held >= 0; }, kGameTimeout);
        EXPECT_TRUE(GameAudio().IsSoundPlaying(anticipation));
        Wait(tapped ? 0.5 : 1.7);
        GameAudio().PlaySound(anticipation);
        if (tapped) {
            Tap("SpinButton");
        }
        WaitUntil("the held reel told to stop", [&] { return std::ranges::count(told, held) > 0; });
        EXPECT_NEAR(Time::Now() - hinted, tapped ? 0.5 : 2, 0.1);
        EXPECT_EQ(GameAudio().IsSoundPlaying(anticipation), tapped)
            << (tapped ? "cut short by the tap over reel " : "still sounding over the stopped reel ") << held;
        PlayOut();
    }
    ExpectCreditSettled();
}

// One or two scatters open nothing: their landings go out half a second after what follows the stops begins, which is
// 0.3 s after the last reel is told to stop, and at once on a quick stop, whether or not the reels have come to rest.
TEST_F(VenomFruitRound, LoneScattersLandingsGoOutHalfASecondAfterWhatFollowsTheStops) {
    double lastTold = 0;
    Object watch;
    Slot().reels->onToldToStop.Subscribe(watch, [&](int) { lastTold = Time::Now(); });
    const auto landing = [] {
        return std::ranges::any_of(Slot().outcome.scatters.cells,
                                   [](int cell) { return !Slot().reels->Front(cell).icon->GetNode().ActiveSelf(); });
    };
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped ? "quick stop" : "in turn");
        Deal("anticipation");
        Stake();
        WaitUntil("a landing", landing, kGameTimeout);
        ASSERT_EQ(std::ssize(Slot().outcome.scatters.cells), 2);
        if (tapped) {
            Tap("SpinButton");
        }
        const double begins = tapped ? Time::Now() : 0;
        WaitUntil("the landings go out", [&] { return !landing(); }, kGameTimeout);
        EXPECT_NEAR(Time::Now() - (tapped ? begins : lastTold + 0.3), 0.5, 0.05);
        PlayOut();
    }
    ExpectCreditSettled();
}

// The scatters announce the free games a second after what follows the spin has begun, 1.3 s after the last reel was
// told to stop, for four seconds.
TEST_F(VenomFruitRound, TheScattersAnnounceTheFreeGamesASecondAfterWhatFollowsTheSpin) {
    const auto announced = [] { return Scenes::Find<Banner>()->IsOpen(); };
    double lastTold = 0;
    Object watch;
    Slot().reels->onToldToStop.Subscribe(watch, [&](int) { lastTold = Time::Now(); });
    Deal("free-games-10");
    Stake();
    WaitUntil("the spin", [] { return !Slot().reels->AtRest(); });
    WaitUntil("the announcement", announced, kGameTimeout);
    EXPECT_EQ(Slot().banner->Headline()->GetText(), "10");
    EXPECT_NEAR(Time::Now() - lastTold, 1.3, 0.05);
    const double opened = Time::Now();
    WaitUntil("its end", [&] { return !announced(); }, 10);
    EXPECT_NEAR(Time::Now() - opened, 4, 0.15);
    PlayOut();
    ExpectCreditSettled();
}

// Through a won free game the buy button is covered; once what follows its last spin has begun, 0.6 s after the last
// reel was told to stop, it is drawn lit with its price, though it takes no tap until the game is over.
TEST_F(VenomFruitRound, AWonFreeGamesLastSpinLightsTheBuyButtonThoughItTakesNoTap) {
    const Button& buy = Scenes::FindNode("BuyButton")->Get<Button>();
    double lastTold = 0;
    Object watch;
    Slot().reels->onToldToStop.Subscribe(watch, [&](int) { lastTold = Time::Now(); });
    Deal("free-games-won-on-last-spin");
    Stake();
    const auto spinning = [](bool last) {
        return [last] {
            return Round().FreeGameAction && (Round().FreeGameRound == Round().FreeGameRoundTotal) == last &&
                   Round().FreeGameRound > 0 && !Slot().reels->AtRest();
        };
    };
    WaitUntil("a free spin", spinning(false), kGameTimeout);
    WaitUntil("its stop", [] { return Slot().reels->AtRest(); }, kGameTimeout);
    Wait(1);
    EXPECT_TRUE(buy.dimsWhenLocked) << "covered";
    EXPECT_FALSE(buy.interactable);
    WaitUntil("the last free spin", spinning(true), kGameTimeout);
    WaitUntil("the lit button", [&] { return !buy.dimsWhenLocked; }, 10);
    EXPECT_NEAR(Time::Now() - lastTold, 0.6, 0.05);
    EXPECT_EQ(TextOf("BuyPrice"), "25");
    bool dead = true;
    WaitUntil(
        "the free game's end",
        [&] {
            dead &= !buy.interactable;
            EXPECT_FALSE(buy.dimsWhenLocked);
            return !Round().FreeGameAction;
        },
        kGameTimeout);
    EXPECT_TRUE(dead);
    PlayOut();
    EXPECT_TRUE(buy.interactable);
    ExpectCreditSettled();
}

// Scatters that come up again in a free game announce their games in the same way.
TEST_F(VenomFruitRound, ScattersInAFreeGameAnnounceTheirGamesToo) {
    const auto announced = [] { return Scenes::Find<Banner>()->IsOpen(); };
    double lastTold = 0;
    Object watch;
    Slot().reels->onToldToStop.Subscribe(watch, [&](int) { lastTold = Time::Now(); });
    Deal("retrigger");
    Stake();
    WaitUntil("the free round that wins more", [] { return Round().FreeGameRound == 2; }, kGameTimeout);
    WaitUntil("its spin", [] { return !Slot().reels->AtRest(); });
    ASSERT_GE(std::ranges::count(Slot().reels->mResult, static_cast<int>(venom_fruit::Scatter)), 3);
    EXPECT_FALSE(announced());
    WaitUntil("the announcement", announced, 10);
    EXPECT_NEAR(Time::Now() - lastTold, 1.3, 0.05);
    const double opened = Time::Now();
    WaitUntil("its end", [&] { return !announced(); }, 10);
    EXPECT_NEAR(Time::Now() - opened, 4, 0.15);
    PlayOut();
    ExpectCreditSettled();
}

// A bought game ends on a plain panel of four seconds, 1.3 s after what follows its last round's spin has begun:
// none of the free game's coins or closing call.
TEST_F(VenomFruitRound, ABoughtGameEndsOnAPlainPanel) {
    const auto panel = [] { return Scenes::FindNode("BoughtEndPanel")->Get<Banner>().IsOpen(); };
    double lastTold = 0;
    Object watch;
    Slot().reels->onToldToStop.Subscribe(watch, [&](int) { lastTold = Time::Now(); });
    Deal("buy");
    Buy();
    WaitUntil("the bought game", [] { return InBoughtGame() && Round().IndepGameRestRound > 0; }, kGameTimeout);
    PlayUntil("the last round", AtLastRound, kGameTimeout);
    WaitUntil("its stop", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kGameTimeout);
    SoundPlays plays;
    WaitUntil("the end panel", panel, 10);
    const double opened = Time::Now();
    EXPECT_NEAR(opened - lastTold, 1.6, 0.05);
    WaitUntil("its end", [&] { return !panel(); }, 10);
    EXPECT_NEAR(Time::Now() - opened, 4, 0.15);
    for (const char* sound : {"VenomFruit_MoneySound", "VenomFruit_MoneySoundBGM", "VenomFruit_FreeGameEnd"}) {
        EXPECT_EQ(plays.Of(sound), 0) << sound;
    }
    WaitUntil("the normal game", BackToNormal, kGameTimeout);
    ExpectCreditSettled();
}

// A bought game whose last spin respins shows its end panel 1.3 s after what follows the spin has begun, over the
// respin's opening, and celebrates its total as the respin ends.
TEST_F(VenomFruitRound, ABoughtGamesEndPanelComesOverItsLastRespin) {
    const auto panel = [] { return Scenes::FindNode("BoughtEndPanel")->Get<Banner>().IsOpen(); };
    const auto shown = [](std::string_view node) { return Scenes::FindNode(node, true)->ActiveInHierarchy(); };
    double lastTold = 0;
    Object watch;
    Slot().reels->onToldToStop.Subscribe(watch, [&](int) { lastTold = Time::Now(); });
    Deal("buy-ending-in-respin");
    Buy();
    WaitUntil("the bought game", [] { return InBoughtGame() && Round().IndepGameRestRound > 0; }, kGameTimeout);
    PlayUntil("the last round", AtLastRound, kGameTimeout);
    WaitUntil("its stop", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kGameTimeout);
    WaitUntil("the end panel", panel, 10);
    EXPECT_NEAR(Time::Now() - lastTold, 1.6, 0.05);
    EXPECT_FALSE(shown("AppleBoard")) << "before the respin opens";
    WaitUntil("its end", [&] { return !panel(); }, 10);
    EXPECT_TRUE(shown("AppleBoard")) << "over the respin";
    WaitUntil("the respin's end", [&] { return !shown("AppleBoard"); }, kGameTimeout);
    const double ended = Time::Now();
    WaitUntil("the total's celebration", [] { return Slot().winShow->AwardEnd; }, kGameTimeout);
    EXPECT_LT(Time::Now() - ended, 0.5);
    EXPECT_FALSE(panel());
    WaitUntil("the normal game", BackToNormal, kGameTimeout);
    ExpectCreditSettled();
}

// A bought game's last spin holds its total back until 120 s after its stop, whatever the player taps, and then
// celebrates it for 120 s and the celebration's own time. A tap made meanwhile, or in the celebration's first second,
// doesn't end it; one after that does.
TEST_F(VenomFruitRound, ABoughtGamesTotalWaits120sThenCelebratesUnlessSkipped) {
    const auto panel = [] { return Scenes::FindNode("BoughtEndPanel")->Get<Banner>().IsOpen(); };
    for (const bool skips : {false, true}) {
        SCOPED_TRACE(skips ? "skipped" : "waited");
        Deal("buy");
        Buy();
        WaitUntil("the bought game", [] { return InBoughtGame() && Round().IndepGameRestRound > 0; }, kGameTimeout);
        PlayUntil("the last round", AtLastRound, kGameTimeout);
        WaitUntil("its stop", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kGameTimeout);
        const double stopped = Time::Now();
        WaitUntil("the end panel", panel, 10);
        WaitUntil("its end", [&] { return !panel(); }, 10);
        Wait(2);
        if (skips) {
            Tap("SpinButton");
        }
        WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd || BackToNormal(); }, kGameTimeout);
        EXPECT_GT(Time::Now() - stopped, 119.5) << "the total is held back";
        if (skips) {
            Wait(0.5);
            Tap("SpinButton");
            Wait(0.3);
            EXPECT_TRUE(Slot().winShow->AwardEnd) << "the tap made meanwhile, and one in the first second";
            Wait(0.5);
            Tap("SpinButton");
        }
        WaitUntil("the normal game", BackToNormal, kGameTimeout);
        if (skips) {
            EXPECT_LT(Time::Now() - stopped, 123);
        } else {
            EXPECT_GT(Time::Now() - stopped, 240);
        }
        ExpectCreditSettled();
    }
}

// A free spin between the first and the last that respins celebrates its own win when its kind lingers; one that
// doesn't respin is not celebrated.
TEST_F(VenomFruitRound, AFreeSpinThatRespinsCelebratesItsOwnWin) {
    Deal("free-games-with-respin");
    Stake();
    const auto respinSpin = [] { return Round().FreeGameAction && Round().FreeGameRound == 1; };
    WaitUntil("the free spin that respins", respinSpin, kGameTimeout);
    WaitUntil("its stop", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kGameTimeout);
    const int type = GetAwardShowType();
    ASSERT_GE(type, 2) << "the scenario's respin lingers";
    bool celebrated = false;
    WaitUntil(
        "the next free spin",
        [&] {
            celebrated = celebrated || Slot().winShow->AwardEnd;
            return !respinSpin();
        },
        kGameTimeout);
    EXPECT_TRUE(celebrated);
    celebrated = false;
    WaitUntil(
        "the spin after it",
        [&] {
            celebrated = celebrated || Slot().winShow->AwardEnd;
            return Round().FreeGameRound != 2;
        },
        kGameTimeout);
    EXPECT_FALSE(celebrated) << "a free spin without a respin";
    PlayOut();
}

// The reels stop 0.15 s apart, and 0.4 s apart in the free rounds; the round that wins the free game keeps the usual
// pace.
TEST_F(VenomFruitRound, TheReelsOfAFreeRoundStopFurtherApart) {
    struct Stops : Object {
        std::vector<double> at;
    } stops;
    Slot().reels->onMayStop.Subscribe(stops, [&](int) { stops.at.push_back(Time::Now()); });
    const auto gap = [&] {
        stops.at.clear();
        WaitUntil("the spin", [] { return !Slot().reels->AtRest(); }, kGameTimeout);
        WaitUntil("two reels told to stop", [&] { return stops.at.size() >= 2; }, 10);
        return stops.at[1] - stops.at[0];
    };
    Deal("free-games-10");
    Stake();
    EXPECT_LT(gap(), 0.25) << "the round that wins it";  // a reel is painted as its cells next pass out of sight
    WaitUntil("a free round", [] { return Round().FreeGameAction && Round().FreeGameRound > 0; }, kGameTimeout);
    WaitUntil("at rest", [] { return Slot().reels->AtRest(); }, kGameTimeout);
    EXPECT_NEAR(gap(), 0.4, 0.1) << "a free round";
    PlayOut();
}

// The reels turn back 2.3 s after the last of them was told to stop, whenever it lands; once the sky has cleared the
// round goes on a second more.
TEST_F(VenomFruitRound, TheReelsTurnBackTwoSecondsAfterTheyStop) {
    SoundPlays plays;
    double lastTold = 0;
    Object watch;
    Slot().reels->onToldToStop.Subscribe(watch, [&](int) { lastTold = Time::Now(); });
    Deal("reverse");
    Stake();
    WaitUntil("the spin", [] { return !Slot().reels->AtRest(); });
    WaitUntil("the stop", [] { return Slot().reels->AtRest(); }, kGameTimeout);
    WaitUntil("the turn", [&] { return plays.Of("VenomFruit_ReverseGame_Start") > 0; }, 10);
    EXPECT_NEAR(Time::Now() - lastTold, 2.3, 0.03);
    WaitUntil("the first reel back", [&] { return plays.Of("VenomFruit_ReverseGame_End") > 0; }, kGameTimeout);
    EXPECT_FALSE(Slot().reels->AtRest()) << "each reel rings the end as it lands, the first among them";
    WaitUntil("the second board", [&] { return plays.Of("VenomFruit_ReverseGame_End") == 5; }, kGameTimeout);
    const double landed = Time::Now();
    WaitUntil("the next round", [] { return Slot()._S->Is<Slot_State_Reset>(); }, kGameTimeout);
    EXPECT_NEAR(Time::Now() - landed, 2, 0.2)
        << "the turn ends 0.8 s after the last reel was told to stop, which it lands a third of, then half a second "
           "to clear the sky, and one more";
    ExpectCreditSettled();
}

// Upright the panel is left as it stands: a free game played upright leaves the free game's box hidden, and once the
// screen lies again the next refresh shows it. A box that stood when the screen was turned stays, reading what it read.
TEST_F(VenomFruitRound, UprightTheFreeGamesBoxIsLeftAsItStands) {
    const auto turn = [this](bool upright) {
        UserInterfaceInfo().GameOientation = upright ? Orientation::Vertical : Orientation::Horizontal;
        Screen::SetPortrait(upright);
        Wait(0.6);
    };
    Deal("free-games");
    Stake();
    turn(true);
    PlayUntil("a free spin", [] { return Slot().freeGame.bonusTime && Round().FreeGameRound > 1; }, kGameTimeout);
    const Node& box = Slot().freeGamePanel->GetNode().Child("FreeGameBox");
    EXPECT_FALSE(box.ActiveSelf());
    turn(false);
    PlayUntil("the next free spin's refresh", [&box] { return box.ActiveSelf(); }, kGameTimeout);

    const std::string spins = TextOf("FreeSpinsLeft");
    const int round = Round().FreeGameRound;
    turn(true);
    PlayUntil(
        "two more free spins", [round] { return Round().FreeGameRound >= round + 2 || !Slot().freeGame.bonusTime; },
        kGameTimeout);
    EXPECT_TRUE(box.ActiveSelf());
    EXPECT_EQ(TextOf("FreeSpinsLeft"), spins);
    turn(false);
    PlayOut();
}

}  // namespace
}  // namespace gh

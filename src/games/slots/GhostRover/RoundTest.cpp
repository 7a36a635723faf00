#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "games/slots/GhostRover/Manager.h"
#include "games/slots/GhostRover/RulesRespin.h"
#include "games/slots/GhostRover/TireFace.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/HistoryWindowTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::ghost_rover {
namespace {

// The columns of the hold-and-spin stage whose piece of this name is showing, one piece to a column.
std::vector<int> ColumnsShowing(std::string_view name) {
    std::vector<int> columns;
    const Node& stage = *Scenes::FindNode("RespinStage", true);
    for (int child = 0, column = 0; child < stage.ChildCount(); ++child) {
        if (const Node& piece = stage.Child(child); piece.name == name) {
            if (piece.ActiveSelf()) columns.push_back(column);
            ++column;
        }
    }
    return columns;
}

class GhostRoverRound : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("GhostRover");
    }

    static GhostRover_QvGM& Slot() { return *Scenes::Find<GhostRover_QvGM>(); }
    static bool ShowsBanner(const std::string& title) {
        return Slot().banner->IsOpen() && Sight::TextOf(*Sight::Find("BannerTitle")) == title;
    }
    double Balance() { return Server().account().balance; }
    // The rounds that the client has told the server it has shown.
    int GameEnds() {
        return static_cast<int>(std::ranges::count(Server().Requests(OperationCode::RoomActorActionUpdate),
                                                   ActorUpdataCode::UpdateGameState, &GameData::actorUpdataCode));
    }
};

// Symbols of one kind landing in one frame sound once, and again in the next frame; a song already playing is left as
// it is.
TEST_F(GhostRoverRound, LandingsOfAFrameSoundOnceAndASongPlayingIsNotStartedAgain) {
    SoundPlays plays;
    music::OncePerFrame landing;
    for (int tire = 0; tire < 5; ++tire) {
        landing.Play(bonus_appear);
    }
    landing.Play(wild_appear);
    EXPECT_EQ(plays.Of(bonus_appear), 1);
    EXPECT_EQ(plays.Of(wild_appear), 1) << "each kind has its own";
    Wait(0.05);
    landing.Play(bonus_appear);
    EXPECT_EQ(plays.Of(bonus_appear), 2) << "the next frame's";

    music::BGMCtrl(bgm_respin);
    Wait(0.05);
    music::BGMCtrl(bgm_respin);
    EXPECT_EQ(plays.Of(bgm_respin), 1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(bgm_respin));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(bgm_base)) << "stopped at once";
}

// The board that brings the tires ends as a round before the game opens, and every board and wheel after it as one of
// its own once scored: all of them before the closing board, and none after it.
TEST_F(GhostRoverRound, EveryBoardAndWheelEndsAsARound) {
    for (const char* scenario : {"respin", "respin-boost"}) {
        SCOPED_TRACE(scenario);
        const int before = GameEnds();
        Deal(scenario);
        Stake();
        PlayUntil("the opening board", [] { return ShowsBanner("FLAME RESPIN"); });
        EXPECT_EQ(GameEnds(), before + 1);
        PlayUntil("the closing board", [] { return ShowsBanner("TOTAL WIN"); });
        const GhostRover_RespinGameInfo& game = Slot().RespinGameManager->Info();
        const int rounds = 1 + static_cast<int>(std::ssize(game.respins) + std::ssize(game.wheels));
        EXPECT_EQ(GameEnds(), before + rounds);
        PlayOut();
        EXPECT_EQ(GameEnds(), before + rounds);
    }
    Leave();
}

TEST_F(GhostRoverRound, TheTiresCollectedAreTheWinAndTheCreditWaitsForThem) {
    for (const char* scenario : {"respin-boost", "respin-grand"}) {
        SCOPED_TRACE(scenario);
        const double before = Balance() - MainUser().TotalBet;
        Deal(scenario);
        Stake();
        PlayUntil("the closing board", [] { return ShowsBanner("TOTAL WIN"); });
        EXPECT_NEAR(Game().ShownCredit(), before, 0.005);
        double ways = 0;
        for (const Win& win : Slot().outcome.wins) {
            ways += win.amount;
        }
        EXPECT_NEAR(Slot().RespinGameManager->winMoney + ways, Balance() - before, 0.005);
        PlayOut();
        ExpectCreditSettled();
    }
    Leave();
}

// A collected value grows out of nothing to its full size in half a second, never past it, before it floats up.
TEST_F(GhostRoverRound, ACollectedValueGrowsToItsSizeWithoutSwellingPastIt) {
    Deal("respin");
    Stake();
    PlayUntil("a collected value", [] { return Scenes::FindNode("ColloctScoreText", true) != nullptr; });
    const double shown = Time::Now();
    float largest = 0;
    float atHalf = 0;
    PlayUntil("its growth", [&] {
        if (const Node* text = Scenes::FindNode("ColloctScoreText", true)) {
            largest = std::max(largest, text->scale.x);
            if (Time::Now() - shown <= 0.5) atHalf = text->scale.x;
        }
        return Time::Now() - shown > 0.6;
    });
    EXPECT_LE(largest, 1.001f);
    EXPECT_NEAR(atHalf, 1, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// Each hold-and-spin board rests half a second before the next one spins, whether or not a new tire reset the respins.
TEST_F(GhostRoverRound, EachHoldAndSpinBoardRestsHalfASecondBeforeTheNext) {
    const GhostRover_RespinGameManager& respins = *Slot().RespinGameManager;
    Deal("respin");
    Stake();
    PlayUntil("the first respin", [&] { return respins.IsSpinning(); });
    SoundPlays plays;
    for (int board = 1; board <= 2; ++board) {
        WaitUntil("the board to rest", [&] { return !respins.IsSpinning(); });
        const double rest = Time::Now();
        WaitUntil("the next board", [&] { return respins.IsSpinning(); });
        EXPECT_NEAR(Time::Now() - rest, 0.5, 0.05) << "after board " << board;
    }
    EXPECT_GT(plays.Of(respin_reset_3), 0) << "a new tire came";
    PlayOut();
}

// Every board that brings a new tire brings the respins back to three, except the one that fills the board with wheels
// to come: it goes straight on to the boost, and the lamps keep the respins that were left.
TEST_F(GhostRoverRound, TheTireThatFillsTheBoardGoesStraightOnToTheBoost) {
    const auto lit = [] {
        int lamps = 0;
        const Node& counter = *Scenes::FindNode("RespinTimes", true);
        for (int plate = 0; plate < counter.ChildCount(); ++plate) {
            const Node& row = counter.Child(plate).Child("Lamps");
            for (int lamp = 0; lamp < row.ChildCount(); ++lamp) lamps += row.Child(lamp).Child("On").ActiveSelf();
        }
        return lamps;
    };
    SoundPlays plays;
    Deal("respin-grand");
    Stake();
    PlayUntil("the boost", [&] { return plays.Of(respin_board_change) > 0; });
    const GhostRover_RespinGameInfo& info = Slot().RespinGameManager->Info();
    ASSERT_TRUE(info.IsFull());
    ASSERT_FALSE(info.wheels.empty());
    ASSERT_FALSE(info.respins.back().caught.empty()) << "the last board fills it";
    const auto bringing =
        std::ranges::count_if(info.respins, [](const auto& respin) { return !respin.caught.empty(); });
    EXPECT_EQ(plays.Of(respin_reset_3), bringing - 1) << "all but the filling board";
    EXPECT_EQ(lit(), 2 * info.respins.back().RespinTimes) << "the respins left, on both sides";
    PlayOut();
}

// With no wheels to come, the tire that fills the board brings the respins back to three like any other.
TEST_F(GhostRoverRound, WithNoWheelsTheFillingTireResetsTheRespinsToo) {
    const GhostRover_RespinGameManager& respins = *Slot().RespinGameManager;
    SoundPlays plays;
    Deal("respin-full");
    Stake();
    PlayUntil("the first respin", [&] { return respins.IsSpinning(); });
    PlayOut();
    const GhostRover_RespinGameInfo& info = respins.Info();
    ASSERT_TRUE(info.IsFull());
    ASSERT_TRUE(info.wheels.empty());
    const auto bringing =
        std::ranges::count_if(info.respins, [](const auto& respin) { return !respin.caught.empty(); });
    EXPECT_EQ(plays.Of(respin_reset_3), bringing) << "every board that brought a tire, the filling one too";
}

// A multiplied jackpot's board comes up with its amount; its multiplier's label follows, alone, as the board has
// appeared, and writes the bare figure.
TEST_F(GhostRoverRound, AMultipliedJackpotsLabelFollowsItsBoard) {
    Deal("respin-boost");
    Stake();
    PlayUntil("the Mini", [] { return ShowsBanner("MINI"); });
    const Node& root = Slot().banner->GetNode().Child("BannerRoot");
    const Node& label = root.Child(root.ChildCount() - 1).Child("BannerNote");
    EXPECT_FALSE(label.ActiveSelf());
    WaitUntil("the label", [&] { return label.ActiveSelf(); }, 0.5);
    const std::string figure = Sight::TextOf(label);
    EXPECT_TRUE(figure == "2" || figure == "3" || figure == "4" || figure == "5") << figure;
    PlayOut();
}

// A jackpot tire that a wheel multiplies writes the multiplier as its bare figure at the left of its name, which steps
// to the right, and the money it has won besides under it; a money tire writes its total alone.
TEST_F(GhostRoverRound, AMultipliedJackpotTireWritesItsFigureBesideItsName) {
    Deal("respin-boost");
    Stake();
    PlayUntil("the collection", [] { return Sight::Find("CollectScoreText") != nullptr; });
    const ReelSet& board = Scenes::FindNode("RespinReels", true)->Get<ReelSet>();
    bool multiplied = false;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const CellView& view = board.Cell(cell);
        const std::string figure = Sight::TextOf(view.face->Child("TireMult"));
        const std::string label = Sight::TextOf(view.label->GetNode());
        EXPECT_EQ(figure.find("×"), std::string::npos) << "cell " << cell;
        EXPECT_EQ(label.find("×"), std::string::npos) << "cell " << cell;
        if (!figure.empty()) {
            multiplied = true;
            EXPECT_TRUE(figure == "2" || figure == "3" || figure == "4" || figure == "5") << figure;
            EXPECT_TRUE(label.empty() || label.starts_with("+")) << label;
            const Node& name = view.face->Child("TireName");
            const Node& mult = view.face->Child("TireMult");
            EXPECT_TRUE(name.ActiveSelf());
            EXPECT_GT(name.position.x, 0) << "the name steps right";
            EXPECT_LE(mult.position.x + mult.size.x / 2, name.position.x - name.size.x / 2) << "clear of the name";
            EXPECT_GT(name.position.y, view.label->GetNode().position.y) << "over the money";
        }
    }
    EXPECT_TRUE(multiplied) << "the scenario multiplies a jackpot tire";
    PlayOut();
}

// As a wheel spins, the lamp that stood for it flickers on both sides, and goes out a second and a half later.
TEST_F(GhostRoverRound, AWheelsLampFlickersAsItSpinsAndThenGoesOut) {
    const auto flickering = [] {
        int lamps = 0;
        const Node& counter = *Scenes::FindNode("BoostTimes", true);
        for (int plate = 0; plate < counter.ChildCount(); ++plate) {
            const Node& row = counter.Child(plate).Child("Lamps");
            for (int lamp = 0; lamp < row.ChildCount(); ++lamp) {
                const Node& light = row.Child(lamp).Child("On");
                lamps += light.ActiveInHierarchy() && light.Get<Animator>().IsIn(kBoostSpinRun);
            }
        }
        return lamps;
    };
    Deal("respin-boost");
    Stake();
    PlayUntil("a wheel's spin", [&] { return flickering() > 0; });
    EXPECT_EQ(flickering(), 2);
    Wait(1.4);
    EXPECT_EQ(flickering(), 2);
    Wait(0.2);
    EXPECT_EQ(flickering(), 0);
    PlayOut();
}

// Outside a free game the shown win waits for the closing, and the collection counts in the free game's win text,
// the reels' hidden; once the game has closed the reels' win text shows that count and the box is gone.
TEST_F(GhostRoverRound, TheShownWinWaitsForTheClosingWhileTheFreeGamesWinTextCounts) {
    const GhostRover_RespinGameManager& respins = *Slot().RespinGameManager;
    Deal("respin-boost");
    Stake();
    PlayUntil("the boost", [] { return Sight::Find("BoostTimes") != nullptr; });
    EXPECT_TRUE(Sight::Find("FreeGameBox") == nullptr) << "not before the collection";
    PlayUntil("the first tire collected", [&] { return respins.winMoney > 0; });
    EXPECT_EQ(MainUser().ArtWinCredit(), 0);
    EXPECT_FALSE(Slot().winShow->ShowsAmount());
    ASSERT_TRUE(Sight::Find("FreeGameBox") != nullptr);
    EXPECT_EQ(TextOf("FreeGameWin"), ScoreText(respins.winMoney));
    EXPECT_TRUE(Sight::Find("FreeSpinsLeft") == nullptr) << "no free spins to count";
    PlayUntil("the closing board", [] { return ShowsBanner("TOTAL WIN"); });
    EXPECT_EQ(MainUser().ArtWinCredit(), 0);
    EXPECT_EQ(TextOf("FreeGameWin"), ScoreText(respins.winMoney));
    PlayUntil("the closing board's end", [] { return !Slot().banner->IsOpen(); });
    Frame();
    EXPECT_NEAR(MainUser().ArtWinCredit(), MainUser().GameWinCredit(), 0.005);
    EXPECT_TRUE(Sight::Find("FreeGameBox") == nullptr);
    EXPECT_TRUE(Slot().winShow->ShowsAmount());
    EXPECT_EQ(TextOf("RoundWinText"), ScoreText(respins.winMoney));
    PlayOut();
}

// A round that wins nothing leaves the round's win text empty, so that a free game whose last spin wins nothing closes
// without waiting on it; a win leaves its amount there.
TEST_F(GhostRoverRound, ARoundWithoutAWinLeavesTheWinTextEmpty) {
    for (const auto& [scenario, holds] : {std::pair{"win", true}, {"lose", false}, {"win", true}}) {
        Deal(scenario);
        Stake();
        PlayOut();
        EXPECT_EQ(Slot().WinTextState(), holds) << scenario;
    }
}

// A tire without a value of its own is counted with what a wheel gave it, and shows nothing as it is collected: the
// first column is full, its top tire without a value, and the one wheel adds half a bet to each full column's tires.
TEST_F(GhostRoverRound, ATireWithoutAValueOfItsOwnIsCountedWithoutAShow) {
    constexpr double kBet = 1;
    Board base(kGrid.CellCount(), J);
    std::vector<double> values(kGrid.CellCount(), 0);
    for (int cell : {0, 1, 2, 4, 7, 10}) {
        base[cell] = Tire;
        values[cell] = cell == 0 ? 0 : 1;
    }
    std::vector<int> cells;
    for (int board = 0; board <= kRespins; ++board) {
        cells.insert(cells.end(), base.begin(), base.end());  // no respin catches a tire
    }
    const auto game = GhostRover_RespinGameInfo::Read(cells, values, std::vector<int>(kWheelValues, Score1), {}, kBet);
    ASSERT_EQ(game.FullColumns(), std::vector{0});
    SoundPlays plays;
    GhostRover_RespinGameManager& respins = *Slot().RespinGameManager;
    const RoutineHandle play = respins.StartRoutine(respins.Play(game));
    WaitUntil("the game's end", [&] { return !play.IsRunning(); }, 120);
    respins.Close();
    EXPECT_EQ(plays.Of(respin_pots_jiesuan), 5) << "the tire without a value is not collected on show";
    EXPECT_EQ(plays.Of(respin_pots_res), 5);
    EXPECT_NEAR(respins.winMoney, 5 * kBet + 3 * 0.5 * kBet, 1e-9);
}

// In a free game the box holds the board's wins before the hold-and-spin game opens, stays in sight over it, and
// takes the game's win as it closes.
TEST_F(GhostRoverRound, AFreeGamesBoxCountsTheBoardBeforeAHoldAndSpinGameAndItsWinAfter) {
    Deal("free-bonus-sticky");  // its second free spin brings tires
    Stake();
    PlayUntil("the hold-and-spin opening", [] { return ShowsBanner("FLAME RESPIN"); });
    ASSERT_TRUE(Slot().freeGame.bonusTime);
    const double before = Slot().freeGame.bonusWin;  // with whatever the board that brings the tires won
    PlayUntil("the board", [] { return Sight::Find("RespinReels") != nullptr; });
    EXPECT_TRUE(Sight::Find("FreeGameWin") != nullptr);
    EXPECT_EQ(TextOf("FreeGameWin"), ScoreText(before));
    PlayUntil("the closing board's end", [] { return ShowsBanner("TOTAL WIN"); });
    PlayUntil("the closing board's end", [] { return !Slot().banner->IsOpen(); });
    Frame();
    EXPECT_EQ(TextOf("FreeGameWin"), ScoreText(before + Slot().RespinGameManager->winMoney));
    PlayOut();
}

// The buy button goes as a hold-and-spin game opens in a free game and comes back as it closes: it stands, without
// taking a press, through the free spins left, and the next free game's opening takes it away again.
TEST_F(GhostRoverRound, AHoldAndSpinGamesClosingBringsTheBuyButtonBackInAFreeGame) {
    const auto buyShown = [] { return Slot().IndepGameManager->button->GetNode().ActiveInHierarchy(); };
    Deal("free-bonus-sticky");  // its second free spin brings tires
    Stake();
    PlayUntil("the hold-and-spin opening", [] { return ShowsBanner("FLAME RESPIN"); });
    EXPECT_FALSE(buyShown()) << "through the free game";
    PlayUntil("the closing board", [] { return ShowsBanner("TOTAL WIN"); });
    PlayUntil("the closing board's end", [] { return !Slot().banner->IsOpen(); });
    ASSERT_TRUE(Slot().freeGame.bonusTime);
    EXPECT_TRUE(buyShown()) << "as the hold-and-spin game closes";
    PlayUntil("the next free spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_TRUE(buyShown()) << "through the free spins left";
    EXPECT_FALSE(Slot().IndepGameManager->button->interactable);
    PlayOut();
    EXPECT_TRUE(buyShown());
}

// As the count of wheels comes up, each new lamp plays its start on both sides.
TEST_F(GhostRoverRound, EachBoostLampStartsAsTheWheelsAreCounted) {
    const auto starting = [] {
        int lamps = 0;
        const Node& counter = *Scenes::FindNode("BoostTimes", true);
        for (int plate = 0; plate < counter.ChildCount(); ++plate) {
            const Node& row = counter.Child(plate).Child("Lamps");
            for (int lamp = 0; lamp < row.ChildCount(); ++lamp) {
                const Node& light = row.Child(lamp).Child("On");
                lamps += light.ActiveInHierarchy() && light.Get<Animator>().IsIn(kBoostSpinStart);
            }
        }
        return lamps;
    };
    SoundPlays plays;
    Deal("respin-boost");
    Stake();
    PlayUntil("the first lamp", [&] { return plays.Of(respin_board_1) > 0; });
    EXPECT_EQ(starting(), 2);
    PlayUntil("the second lamp", [&] { return plays.Of(respin_board_2) > 0; });
    EXPECT_EQ(starting(), 2) << "the first has gone on to glow";
    PlayOut();
}

// A wheel's value swells to twice its size as it takes off.
TEST_F(GhostRoverRound, AWheelsValueSwellsToTwiceItsSizeAsItTakesOff) {
    Deal("respin-boost");
    Stake();
    PlayUntil("a value's flight", [] { return Scenes::FindNode("BonusAwardText", true) != nullptr; });
    float largest = 0;
    float heightAtLargest = 0;
    while (const Node* flier = Scenes::FindNode("BonusAwardText", true)) {
        if (flier->scale.x > largest) {
            largest = flier->scale.x;
            heightAtLargest = Screen::RectOf(*flier).Centre().y;
        }
        Frame();
    }
    EXPECT_NEAR(largest, 2, 0.01);
    // It grows on its way down to 0.9 of the camera's units above the middle, 76.8 pixels each.
    EXPECT_NEAR(heightAtLargest, 69.12f, 1);
    PlayOut();
}

// A spark flies straight to its meter, pointing the way; each dash it adds lights the frame beside it, and a level
// above the last dash goes on sounding the last one.
TEST_F(GhostRoverRound, AMetersSparkFliesStraightAndItsDashesLightTheirFrame) {
    Meter& meter = *Slot().drifter_DashBoard.bonus;
    const Node& wild = Slot().reels->Cell(0).GetNode();
    const Vec3 from = wild.WorldPosition(), to = meter.GetNode().WorldPosition();
    meter.LevelIndex = 7;
    SoundPlays plays;
    meter.ParticleShow(Slot().reels->Cell(0).GetNode());
    Frame();
    ASSERT_NE(Scenes::FindNode("DashParticle", true), nullptr);
    const Node& spark = *Scenes::FindNode("DashParticle", true);
    EXPECT_NEAR(spark.rotation.z, std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi, 0.01);
    Wait(0.5);
    const Vec3 at = spark.WorldPosition() - from, way = to - from;
    EXPECT_GT(std::hypot(at.x, at.y), 0.3f * std::hypot(way.x, way.y)) << "on its way";
    EXPECT_NEAR((at.x * way.y - at.y * way.x) / std::hypot(way.x, way.y), 0, 1) << "off the straight line";

    Wait(0.55);
    ASSERT_NE(meter.GetNode().FindChild("Dashes/NextDash"), nullptr);
    const Animator& frame = meter.GetNode().FindChild("Dashes/NextDash")->Get<Animator>();
    EXPECT_TRUE(frame.IsIn(kAddDashFrame));
    Wait(7 * 0.3);
    EXPECT_EQ(meter.CurLevel(), 5);
    for (const GhostRover_Sound level : {meter_levelup1, meter_levelup2, meter_levelup3, meter_levelup4}) {
        EXPECT_EQ(plays.Of(level), 1) << ToInt(level);
    }
    EXPECT_EQ(plays.Of(meter_levelup5), 3);
    EXPECT_EQ(plays.Of(meter_res2), 1);
}

// Free spins cost nothing: a player whose credit is gone plays them all.
TEST_F(GhostRoverRound, FreeSpinsNeedNoCredit) {
    Deal("free-sticky");
    Stake();
    PlayUntil("the free game", [] { return Slot().freeGame.bonusTime; });
    Server().account().balance = 0;
    MainUser().SetCurCredit(0);
    PlayUntil("the last free spin", [] { return IsLastFreeSpin(); });
    PlayOut();
    EXPECT_FALSE(Round().IgnoreBetCheck) << "the bet is checked again once the free game is over";
}

// The opening lights a pipe for each kind of the free game; once it is over the left pipe alone burns, in both
// colours for a free game of both kinds, and the base game has none.
TEST_F(GhostRoverRound, TheLeftPipeAloneBurnsOnceTheOpeningIsOver) {
    const auto burning = [] {
        std::vector<bool> burns;
        for (const auto& pipe : Slot().drifter_DashBoard.pipes) burns.push_back(pipe.flame->IsEmitting());
        return burns;
    };
    for (const char* scenario : {"free-bonus", "free-bonus-sticky"}) {
        SCOPED_TRACE(scenario);
        const bool both = std::string_view(scenario) == "free-bonus-sticky";
        Deal(scenario);
        Stake();
        PlayUntil("the opening", [] { return Slot().freeGame.bonusTime && Slot().banner->IsOpen(); });
        EXPECT_EQ(burning(), (std::vector{true, both}));
        PlayUntil("the first free spin", [] { return IsFreeSpin() && !Slot().banner->IsOpen(); });
        Wait(1);
        EXPECT_EQ(burning(), (std::vector{true, false}));
        const ParticleStyle& left = Slot().drifter_DashBoard.pipes.front().flame->style;
        EXPECT_EQ(left.color != left.otherColor, both);
        PlayOut();
        EXPECT_EQ(burning(), (std::vector{false, false}));
    }
}

// An added spin flies straight to the counter in an eighth of a second, bursts there and rests there as long again.
TEST_F(GhostRoverRound, AnAddedSpinFliesStraightToTheCounterAndBurstsThere) {
    Deal("free-sticky");
    Stake();
    PlayUntil("an added spin", [] { return Scenes::FindNode("SpinParticle", true) != nullptr; });
    const Node& particle = *Scenes::FindNode("SpinParticle", true);
    const Vec3 from = particle.WorldPosition();
    const Vec3 to = Slot().freeGamePanel->GetNode().Child("FreeGameBox/FreeSpinsLeft").WorldPosition();
    Wait(0.06);
    const Vec3 at = particle.WorldPosition() - from, way = to - from;
    EXPECT_GT(std::hypot(at.x, at.y), 0.2f * std::hypot(way.x, way.y)) << "on its way";
    EXPECT_NEAR((at.x * way.y - at.y * way.x) / std::hypot(way.x, way.y), 0, 1) << "off the straight line";
    EXPECT_EQ(Scenes::FindNode("SpinParticleEnd", true), nullptr);
    Wait(0.08);
    EXPECT_NE(Scenes::FindNode("SpinParticleEnd", true), nullptr);
    EXPECT_LT(Distance(particle.WorldPosition().XY(), to.XY()), 1);
    PlayOut();
}

// The boost frames the wheel's elements over the full columns, still dark; the respins' counter stays up beside the
// boost's, and the wheel stays through the collection.
TEST_F(GhostRoverRound, TheBoostFramesTheFullColumnsOnTheDarkWheelWhichStaysToTheEnd) {
    const auto framed = [] { return ColumnsShowing("AwardFrame"); };
    SoundPlays plays;
    Deal("respin-boost");
    Stake();
    PlayUntil("the boost", [&] { return plays.Of(respin_boost_start) > 0; });
    EXPECT_EQ(framed(), Slot().RespinGameManager->Info().FullColumns());
    const ReelSet& wheel = Scenes::FindNode("BoostWheel", true)->Get<ReelSet>();
    for (int cell = 0; cell < kGrid.Reels(); ++cell) {
        EXPECT_NE(wheel.Cell(cell).icon->GetNode().color, kWhite) << "element " << cell;
    }
    EXPECT_TRUE(Scenes::FindNode("RespinTimes", true)->ActiveInHierarchy());
    PlayUntil("the collection", [] { return Sight::Find("CollectScoreText") != nullptr; });
    EXPECT_TRUE(wheel.GetNode().ActiveInHierarchy());
    EXPECT_EQ(framed(), Slot().RespinGameManager->Info().FullColumns());
    PlayOut();
}

// As the held tires turn into the game's, each value comes up large three tenths of a second later and settles.
TEST_F(GhostRoverRound, TheHeldTiresValuesComeUpLargeAndSettle) {
    SoundPlays plays;
    Deal("respin");
    Stake();
    PlayUntil("the tires' turn", [&] { return plays.Of(respin_lizheng) > 0; });
    const ReelSet& board = Scenes::FindNode("RespinReels", true)->Get<ReelSet>();
    const Node& label = board.Cell(TiresOn(Slot().RespinGameManager->Info().base).front()).label->GetNode();
    EXPECT_FALSE(label.ActiveSelf());
    Wait(0.32);
    EXPECT_TRUE(label.ActiveSelf());
    EXPECT_GT(label.scale.x, 1.3f);
    Wait(0.22);
    EXPECT_EQ(label.scale.x, 1);
    PlayOut();
}

// The boost lights every tire of the full columns with its sparks; the wheel writes its largest sum in a face of its
// own.
TEST_F(GhostRoverRound, TheBoostSparksTheFullColumnsAndSetsItsLargestSumApart) {
    SoundPlays plays;
    Deal("respin-boost");
    Stake();
    PlayUntil("the boost", [&] { return plays.Of(respin_boost_start) > 0; });
    const ReelSet& board = Scenes::FindNode("RespinReels", true)->Get<ReelSet>();
    const std::vector<int> full = Slot().RespinGameManager->Info().FullColumns();
    ASSERT_FALSE(full.empty());
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        EXPECT_EQ(board.Cell(cell).GetNode().FindChild("TireParticle") != nullptr,
                  std::ranges::count(full, kGrid.ReelOf(cell)) > 0)
            << "cell " << cell;
    }
    PlayUntil("the first wheel's stop", [&] { return plays.Of(respin_wheel_stop) > 0; });
    const ReelSet& wheel = Scenes::FindNode("BoostWheel", true)->Get<ReelSet>();
    bool seven = false;
    for (int cell = 0; cell < kGrid.Reels(); ++cell) {
        const bool largest = wheel.mResult.at(cell) == Score7;
        seven = seven || largest;
        EXPECT_EQ(wheel.Cell(cell).label->style.color == look::kGoldLight, largest) << "element " << cell;
    }
    EXPECT_TRUE(seven) << "the scenario's first wheel has one";
    PlayOut();
}

// The tires left out of the boost, and every tire once it is paid, are drawn at half their brightness.
TEST_F(GhostRoverRound, TiresOutOfTheBoostAndPaidOnesAreAtHalfBrightness) {
    SoundPlays plays;
    Deal("respin-boost");
    Stake();
    PlayUntil("the boost", [&] { return plays.Of(respin_boost_start) > 0; });
    const ReelSet& board = Scenes::FindNode("RespinReels", true)->Get<ReelSet>();
    const std::vector<int> full = Slot().RespinGameManager->Info().FullColumns();
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const bool lit = std::ranges::count(full, kGrid.ReelOf(cell)) > 0;
        EXPECT_EQ(board.Cell(cell).icon->GetNode().color, lit ? kWhite : Gray(0.5f)) << "cell " << cell;
        EXPECT_EQ(board.Cell(cell).label->GetNode().color, lit ? kWhite : Gray(0.5f)) << "cell " << cell;
    }
    const GhostRover_RespinGameManager& respins = *Slot().RespinGameManager;
    const int first = respins.Info().tires.front();
    PlayUntil("the first tire paid", [&] { return respins.winMoney > 0; });
    PlayUntil("its mask", [&] { return board.Cell(first).icon->GetNode().color != kWhite; });
    EXPECT_EQ(board.Cell(first).icon->GetNode().color, Gray(0.5f));
    PlayOut();
}

// A quick stop drops the stop sound that a column which has just stopped still owes, and sounds once for them all.
TEST_F(GhostRoverRound, AQuickStopSoundsTheStopOnce) {
    SoundPlays plays;
    Deal("respin");
    Stake();
    GhostRover_RespinGameManager& respins = *Slot().RespinGameManager;
    PlayUntil("the first respin", [&] { return respins.IsSpinning(); });
    const ReelSet& board = Scenes::FindNode("RespinReels", true)->Get<ReelSet>();
    PlayUntil("the first column's stop", [&] { return board.ReelAt(0).IsToldToStop(); });
    const int before = plays.Of(reel_stop);
    respins.QuickResult();
    Wait(0.5);
    EXPECT_EQ(plays.Of(reel_stop) - before, 1);
    PlayOut();
}

// On the base reels too, a quick stop drops the stop sound still owed by the reel that has just stopped.
TEST_F(GhostRoverRound, AQuickStopOfTheReelsSoundsTheStopOnce) {
    SoundPlays plays;
    Deal("lose");
    Stake();
    const ReelSet& reels = Scenes::FindNode("Reels", true)->Get<ReelSet>();
    PlayUntil("the second reel's stop", [&] { return reels.ReelAt(1).IsToldToStop(); });
    const int before = plays.Of(reel_stop);
    Slot().QuickResult();
    Wait(0.5);
    EXPECT_EQ(plays.Of(reel_stop) - before, 1);
    PlayOut();
}

// A tire that a respin brings covers its cell as its column is told to stop, while the reel still runs into place; the
// column that it fills is framed, with its sound, in the same frame.
TEST_F(GhostRoverRound, ATireLandsAndFillsItsColumnAsTheColumnIsToldToStop) {
    SoundPlays plays;
    Deal("respin-grand");
    Stake();
    GhostRover_RespinGameManager& respins = *Slot().RespinGameManager;
    PlayUntil("the first respin", [&] { return respins.IsSpinning(); });
    // The first catch that fills its column.
    Cells held = TiresOn(respins.Info().base);
    int cell = -1;
    for (const auto& respin : respins.Info().respins) {
        for (int caught : respin.caught) {
            held.push_back(caught);
            if (cell < 0 && std::ranges::count(FullColumnsOf(held), kGrid.ReelOf(caught)) > 0) {
                cell = caught;
            }
        }
    }
    ASSERT_GE(cell, 0);
    const ReelSet& board = Scenes::FindNode("RespinReels", true)->Get<ReelSet>();
    int appeared = 0, full = 0;
    PlayUntil("its stop", [&] {
        if (IsTire(board.mResult.at(cell)) && board.ReelAt(cell).IsToldToStop()) {
            return true;
        }
        appeared = plays.Of(bonus_appear);
        full = plays.Of(respin_reel_full);
        return false;
    });
    EXPECT_TRUE(board.ReelAt(cell).IsSpinning()) << "still running into place";
    EXPECT_EQ(plays.Of(bonus_appear), appeared + 1);
    EXPECT_EQ(plays.Of(respin_reel_full), full + 1);
    EXPECT_NE(Scenes::FindNode("ColumnFrame", true), nullptr);
    PlayOut();
}

// The wheel's gear turns slowly from the opening, fast as the wheel spins, and slows from the stop that is asked three
// and a half seconds in; what runs past carries its sums.
TEST_F(GhostRoverRound, TheWheelsGearKeepsItsPaceAndWhatRunsPastCarriesItsSums) {
    SoundPlays plays;
    Deal("respin-boost");
    Stake();
    PlayUntil("the board", [] { return Sight::Find("RespinReels") != nullptr; });
    const Animator& gear = Scenes::FindNode("Gear", true)->Get<Animator>();
    EXPECT_TRUE(gear.IsIn(kGearIdle));
    PlayUntil("a wheel's spin", [&] { return plays.Of(respin_wheel_spin) > 0; });
    EXPECT_TRUE(gear.IsIn(kGearSpins));
    Wait(1);
    const Reel& ring = Scenes::FindNode("BoostWheel", true)->Get<ReelSet>().ReelAt(0);
    int sums = 0;
    for (int passer = 0; passer < ring.PasserCount(); ++passer) {
        sums += !Sight::TextOf(ring.PasserAt(passer).GetNode().Child("Value")).empty();
    }
    EXPECT_GT(sums, 0);
    Wait(2.4);
    EXPECT_TRUE(gear.IsIn(kGearSpins));
    Wait(0.2);
    EXPECT_TRUE(gear.IsIn(kGearStops));
    PlayUntil("the next wheel", [&] { return plays.Of(respin_wheel_spin) > 1; });
    EXPECT_TRUE(gear.IsIn(kGearSpins));
    PlayOut();
}

// A plain tire that shows its win sparks; a tire wild does not.
TEST_F(GhostRoverRound, APlainTiresWinSparks) {
    const GhostRover_QvGM& slot = Slot();
    Deal("respin");
    Stake();
    PlayUntil("the tires' show",
              [&] { return !slot.winShow->Lit().empty() && slot.winShow->Lit() == TiresOn(slot.reels->mResult); });
    for (const int cell : slot.winShow->Lit()) {
        EXPECT_EQ(slot.reels->Front(cell).GetNode().FindChild("TireParticle") != nullptr,
                  slot.reels->mResult[cell] == Tire)
            << "cell " << cell;
    }
    PlayOut();
}

// Once the wheel has stopped, the elements over the full columns take their awarded look, until it spins again.
TEST_F(GhostRoverRound, TheElementsThatWinTheirValueLookAwardedUntilTheWheelSpinsAgain) {
    const auto awarded = [] { return ColumnsShowing("AwardedBg"); };
    SoundPlays plays;
    Deal("respin-boost");
    Stake();
    PlayUntil("the boost", [&] { return plays.Of(respin_boost_start) > 0; });
    EXPECT_TRUE(awarded().empty());
    PlayUntil("the first wheel's stop", [&] { return plays.Of(respin_wheel_stop) > 0; });
    EXPECT_EQ(awarded(), Slot().RespinGameManager->Info().FullColumns());
    PlayUntil("the next wheel", [&] { return plays.Of(respin_wheel_spin) > 1; });
    EXPECT_TRUE(awarded().empty());
    PlayOut();
}

// The tires that run past a spinning cell are money tires with a made-up sum, or the three jackpots' without one;
// never the Grand, which no cell holds.
TEST_F(GhostRoverRound, TheTiresRunningPastCarryTheirSumsAndNeverTheGrand) {
    const auto is = [](const Image& picture, BigAward kind) {
        const int tire = TirePicture(kind);
        return picture.sprite == SymbolSprite(tire) || picture.sprite == BlurredSymbolSprite(tire);
    };
    Deal("respin");
    Stake();
    PlayUntil("the first respin", [] { return Slot().RespinGameManager->IsSpinning(); });
    const ReelSet& board = Scenes::FindNode("RespinReels", true)->Get<ReelSet>();
    std::map<BigAward, int> seen;
    // A few tires run past in each spin; the game's spins are watched until a money tire has been seen among them.
    constexpr int kFrames = 3000;
    for (int frame = 0; frame < kFrames && seen[BigAward::None] == 0; ++frame) {
        for (int cell = 0; cell < kGrid.CellCount() && Slot().RespinGameManager->IsSpinning(); ++cell) {
            const Reel& reel = board.ReelAt(cell);
            for (int passer = 0; passer < reel.PasserCount(); ++passer) {
                const Image& picture = reel.PasserAt(passer);
                if (!picture.GetNode().ActiveInHierarchy()) continue;
                const std::string sum = Sight::TextOf(picture.GetNode().Child("Value"));
                for (const BigAward kind : {BigAward::None, BigAward::Mini, BigAward::Minor, BigAward::Major}) {
                    if (is(picture, kind)) {
                        ++seen[kind];
                        EXPECT_EQ(sum.empty(), kind != BigAward::None);
                    }
                }
                EXPECT_FALSE(is(picture, BigAward::Grand));
            }
        }
        Frame();
    }
    EXPECT_GT(seen[BigAward::None], 0);
    PlayOut();
}

TEST_F(GhostRoverRound, APressClosesTheGrandsBoardWhichPaysWhatWasAdvertised) {
    const std::string advertised = TextOf("GrandJackpot");
    Deal("respin-grand");
    Stake();
    PlayUntil("the Grand", [] { return ShowsBanner("GRAND"); });
    EXPECT_EQ(TextOf("BannerHeadline"), advertised);
    Tap(Vec2(0, 0));
    WaitUntil("it to close", [] { return !Slot().banner->IsOpen(); }, 0.5);
}

// The opening puts the round's win text away for the free game's, which starts from the trigger's win; the spins and
// the backdrop come up as the opening ends, and the round's win text stays away through every free spin's win.
TEST_F(GhostRoverRound, AFreeGamesWinTakesThePlaceOfTheRoundsFromItsOpening) {
    const WinShow& show = *Slot().winShow;
    Deal("free-sticky");
    Stake();
    PlayUntil("the opening board", [] { return ShowsBanner("FREE SPINS"); });
    ASSERT_GT(MainUser().GameWinCredit(), 0) << "the trigger's wilds win";
    EXPECT_FALSE(show.ShowsAmount());
    EXPECT_TRUE(Sight::Find("FreeGameBox") != nullptr);
    EXPECT_EQ(TextOf("FreeGameWin"), ScoreText(MainUser().GameWinCredit()));
    EXPECT_TRUE(Sight::Find("FreeSpinsLeft") == nullptr) << "the spins come up with the backdrop";
    PlayUntil("the opening's end", [] { return !Slot().banner->IsOpen() && Sight::Find("FreeSpinsLeft") != nullptr; });
    EXPECT_EQ(TextOf("FreeSpinsLeft"), fmt::format("0/{}", Round().FreeGameRoundTotal));
    bool roundWinShown = false;
    PlayUntil("the closing board", [&] {
        roundWinShown = roundWinShown || show.ShowsAmount();
        return ShowsBanner("TOTAL WIN");
    });
    EXPECT_FALSE(roundWinShown);
    PlayOut();
}

TEST_F(GhostRoverRound, AHeldWildSettlesWithItsSoundAsItsWinShows) {
    SoundPlays plays;
    Deal("free-sticky");
    Stake();
    int beforeTheWin = 0;
    PlayUntil("a win beside a held wild", [&] {
        if (!Slot().reels->AtRest()) beforeTheWin = plays.Of(sticky_wild_lizheng);
        const auto held = [](int cell) { return Sight::Find(fmt::format("Pin{}", cell)) != nullptr; };
        return Round().FreeGameRound > 0 && std::ranges::any_of(Slot().winShow->Lit(), held);
    });
    EXPECT_EQ(plays.Of(sticky_wild_lizheng), beforeTheWin + 1);
}

// Its opening lights the tires, unframed unless wild, with the buy button put away until the game has closed; the
// running total has gone before the closing board.
TEST_F(GhostRoverRound, TheHoldAndSpinGameShowsItsTiresWithTheBuyButtonAway) {
    const GhostRover_QvGM& slot = Slot();
    Deal("respin");
    Stake();
    PlayUntil("the tires' show",
              [&] { return !slot.winShow->Lit().empty() && slot.winShow->Lit() == TiresOn(slot.reels->mResult); });
    for (const int cell : slot.winShow->Lit()) {
        EXPECT_EQ(slot.reels->Front(cell).GetNode().Child("Frame").ActiveSelf(), slot.reels->mResult[cell] != Tire)
            << "cell " << cell;
    }
    EXPECT_EQ(Sight::Find("BuyButton"), nullptr);
    PlayUntil("the closing board", [] { return ShowsBanner("TOTAL WIN"); });
    EXPECT_EQ(Sight::Find("CollectScoreText"), nullptr);
    EXPECT_EQ(Sight::Find("BuyButton"), nullptr);
    PlayOut();
    EXPECT_NE(Sight::Find("BuyButton"), nullptr);
}

// The opening and the closing board put the hand at the buy button away, a bought game's too, and it stays away
// with the button back until the buy dialog is answered.
TEST_F(GhostRoverRound, TheHoldAndSpinGamePutsTheBuyHintAwayUntilTheDialogIsAnswered) {
    const auto board = [] { return Sight::Find("RespinReels") != nullptr; };
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("the bought hold-and-spin game", board);
    ASSERT_NE(Sight::Find("BuyButton"), nullptr);
    EXPECT_EQ(Sight::Find("FingerTouch"), nullptr);
    PlayOut();

    Deal("respin");
    Stake();
    PlayUntil("the closing board", [] { return ShowsBanner("TOTAL WIN"); });
    PlayOut();
    ASSERT_NE(Sight::Find("BuyButton"), nullptr);
    EXPECT_EQ(Sight::Find("FingerTouch"), nullptr);
    Tap("BuyButton");
    Tap("BuyCancel");
    EXPECT_NE(Sight::Find("FingerTouch"), nullptr);
}

TEST_F(GhostRoverRound, AColumnFullFromTheStartSoundsAsTheGameIsSetUp) {
    SoundPlays plays;
    Deal("respin");
    Stake();
    PlayUntil("the opening board", [] { return Slot().banner->IsOpen(); });
    const std::size_t full = FullColumnsOf(TiresOn(Slot().reels->mResult)).size();
    ASSERT_GT(full, 0u);
    EXPECT_EQ(plays.Of(respin_reel_full), full);
    PlayUntil("the board", [] { return Sight::Find("RespinReels") != nullptr; });
    Frame();
    EXPECT_EQ(plays.Of(respin_reel_full), full) << "once only";
}

TEST_F(GhostRoverRound, ATapDuringTheWinShowSkipsTheCelebration) {
    Deal("big-win");
    Stake();
    PlayUntil("the win show", [] { return Slot().winShow->bingoAnimPlay; });
    Tap("SpinButton");
    PlayUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); }, 2);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    EXPECT_TRUE(Slot().winShow->ShowsAmount());
}

TEST_F(GhostRoverRound, APurchaseBuysOneRound) {
    Deal("buy");
    Play();
    const double before = Balance();
    Deal("lose");
    Play();
    EXPECT_NEAR(Balance(), before - MainUser().TotalBet, 0.005);
}

// The "bought" mark comes up with the confirm, while the bought spin waits for its result, and not with a cancel.
TEST_F(GhostRoverRound, TheBoughtMarkComesUpAsThePurchaseIsConfirmed) {
    Tap("BuyButton");
    Tap("BuyCancel");
    Wait(0.5);
    EXPECT_EQ(Sight::Find("BoughtMark"), nullptr);

    Server().Fail(OperationCode::RoomActorActionUpdate, {.kind = server::Failure::Silence});
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    WaitUntil("the bought spin's bet", [] { return Flags().WaitServerLock; }, kRoundTimeout);
    EXPECT_NE(Sight::Find("BoughtMark"), nullptr);
}

// The hand beside the buy button steps aside while the dialog asks, and the bet plane stays open under it.
TEST_F(GhostRoverRound, TheBuyDialogPutsTheHintAwayAndLeavesTheBetPlane) {
    ASSERT_NE(Sight::Find("FingerTouch"), nullptr);
    Tap("BetButton");
    ASSERT_NE(Sight::Find("BetSettingPlane"), nullptr);
    Tap("BuyButton");
    EXPECT_EQ(Sight::Find("FingerTouch"), nullptr);
    EXPECT_NE(Sight::Find("BetSettingPlane"), nullptr);
    Tap("BuyCancel");
    EXPECT_NE(Sight::Find("FingerTouch"), nullptr);
    EXPECT_NE(Sight::Find("BetSettingPlane"), nullptr);
}

TEST_F(GhostRoverRound, TheBuyButtonWritesItsPriceWithoutNumberFormat) {
    Room().IndepGameBetMulti = 50;
    MainUser().TotalBet = 5;
    Frame();
    const InterfaceInfomation& display = UserInterfaceInfo();
    EXPECT_EQ(TextOf("BuyPrice"), display.CreditConvertRatioForText_Symbol(250, false, true, 100'000));
    EXPECT_NE(TextOf("BuyPrice"), display.CreditConvertRatioForText_Symbol(250, true, true, 100'000));
}

TEST_F(GhostRoverRound, AStickyGameHoldsItsWildsAddsSpinsAndEmptiesItsMeter) {
    const Meter& meter = *Slot().drifter_DashBoard.sticky;
    const double before = Balance() - MainUser().TotalBet;
    Deal("free-sticky");
    Stake();
    PlayUntil("the third free spin", [] { return Round().FreeGameRound == 3 && !Slot().reels->AtRest(); });
    EXPECT_EQ(meter.CurLevel(), 5);
    EXPECT_NE(Sight::Find("Pin4"), nullptr);
    const int told = Round().FreeGameRoundTotal - std::ssize(CellsWith(Slot().reels->mResult, Spin));
    EXPECT_GE(told, 9);
    EXPECT_EQ(TextOf("FreeSpinsLeft"), fmt::format("3/{}", told));

    PlayUntil("the closing board", [] { return !CheckFreeGame() && ShowsBanner("TOTAL WIN"); });
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(Balance() - before));
    EXPECT_FALSE(Slot().winShow->ShowsAmount()) << "the last spin's win goes before the closing board";
    PlayOut();
    EXPECT_EQ(meter.CurLevel(), 0);
    Deal("lose");
    Play();
    EXPECT_EQ(Sight::Find("Pin4"), nullptr);
}

// The detail of a round with a hold-and-spin game turns to that game's board as a second page, by the arrows or a
// drag; it counts no pages.
TEST_F(GhostRoverRound, AHoldAndSpinRoundsDetailTurnsToItsBoardWithoutAPageCount) {
    Deal("respin");
    Play();
    ExpectTheDetailTurnsToItsSecondBoardWithoutAPageCount();
}

// The record page's list says nothing of itself: before the first search, nor when a period has no rounds.
TEST_F(GhostRoverRound, TheRecordPagesEmptyListStandsWithoutAWord) {
    ExpectAnEmptyListStandsWithoutAWord(GameKind::GhostRover);
}

// The test mode deals its own boards. A base board holds blue and orange wilds and tires; six tires or more bring the
// hold-and-spin boards after it, whose held tires stay while the other cells are drawn again from the ordinary symbols
// and tires, until three boards in a row catch none; a full column brings a boost wheel of seven values from 1 to 11.
// Each tire has a value from the game's list, other cells none. A free game draws from the lists of its type (one of an
// unknown type from the sticky-bonus game's), and a sticky one keeps the orange wilds on their cells.
TEST_F(GhostRoverRound, TheTestModeDrawsBoardsFromTheGamesLists) {
    const std::set<double> worths{0.5, 0.75, 1, 2, 3, 5, 10, 20};
    const auto drawn = [] {
        Slot().SetResult();
        return SymbolsOf(Round().SlotInfo);
    };
    Round().FreeGameAction = false;
    int holdAndSpins = 0;
    for (int draw = 0; draw < 300; ++draw) {
        const std::vector<int> cells = drawn();
        ASSERT_EQ(cells.size() % 15, 0u);
        const Board base = BoardAt(cells, 0, 15);
        for (int cell = 0; cell < 15; ++cell) {
            ASSERT_TRUE(base[cell] == Wild_Blue || base[cell] == WIld_Orange || base[cell] == Tire) << base[cell];
            const double worth = Round().JPGameInfo.at(cell);
            EXPECT_EQ(worth > 0, cells.size() > 15 ? IsTire(cells[cells.size() - 15 + cell]) : IsTire(base[cell]));
            if (worth > 0) EXPECT_TRUE(worths.contains(worth)) << worth;
        }
        Cells held = TiresOn(base);
        if (std::ssize(held) < kTiresForRespins) {
            EXPECT_EQ(cells.size(), 15u) << "no hold-and-spin boards";
            EXPECT_TRUE(Round().LeftWild_X.empty());
            continue;
        }
        ++holdAndSpins;
        int without = 0;
        for (std::size_t step = 1; step < cells.size() / 15; ++step) {
            ASSERT_LT(without, kRespins) << "a board after three that caught nothing";
            const Board respin = BoardAt(cells, static_cast<int>(step), 15);
            bool caught = false;
            for (int cell = 0; cell < 15; ++cell) {
                if (std::ranges::find(held, cell) != held.end()) {
                    EXPECT_EQ(respin[cell], Tire) << "a held tire stays";
                } else {
                    EXPECT_TRUE(respin[cell] >= J && (respin[cell] <= EvilSpirit || respin[cell] == Tire));
                    if (respin[cell] == Tire) {
                        held.push_back(cell);
                        caught = true;
                    }
                }
            }
            without = caught ? 0 : without + 1;
        }
        EXPECT_TRUE(without == kRespins || std::ssize(held) == 15) << "the boards end where the counting does";
        const std::vector<int>& wheels = Round().LeftWild_X;
        EXPECT_EQ(wheels.size(), FullColumnsOf(held).empty() ? 0u : 7u);
        EXPECT_TRUE(std::ranges::all_of(wheels, [](int value) { return value >= 1 && value <= 11; }));
    }
    EXPECT_GT(holdAndSpins, 0);

    const std::map<int, std::set<int>> lists{
        {2, {WIld_Orange, Tire, Spin}}, {3, {Tire, TireWild_Blue, Spin}}, {4, {Tire, TireWild_Orange, Spin}}};
    Round().FreeGameAction = true;
    Round().FreeGameRoundTotal = 6;
    for (const auto& [kind, symbols] : lists) {
        SCOPED_TRACE(kind);
        Round().SCWild_X = kind;
        Slot().reels->mResult.assign(15, Tire);
        Slot().reels->mResult[4] = WIld_Orange;
        Slot().reels->mResult[9] = TireWild_Orange;
        for (int draw = 0; draw < 20; ++draw) {
            const Board board = BoardAt(drawn(), 0, 15);
            for (int cell = 0; cell < 15; ++cell) {
                if ((kind == 2 || kind == 4) && (cell == 4 || cell == 9)) {
                    EXPECT_EQ(board[cell], Slot().reels->mResult[cell]) << "the sticky orange wild stays";
                } else {
                    EXPECT_TRUE(symbols.contains(board[cell])) << board[cell];
                }
            }
        }
    }
}

// Every test round that finds no free game running credits its own win and starts a six-spin sticky-bonus free game,
// which plays to its end without the server.
TEST_F(GhostRoverRound, TheTestModeStartsASixSpinStickyBonusFreeGameByItself) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    const int dealt = RoundsDealt();
    Stake();
    PlayUntil("the free game", [] { return Slot().freeGame.bonusTime; });
    EXPECT_EQ(Round().FreeGameRoundTotal, 6);
    EXPECT_EQ(FreeGameTypeOf(Round().SCWild_X), FreeGameType::BonusSticky);
    PlayOut();
    EXPECT_EQ(Round().FreeGameRound, 6);
    EXPECT_EQ(RoundsDealt(), dealt) << "the server dealt nothing";
}

// The test mode prices each board at a total bet of 0.88, whatever the player's bet, and credits that win.
TEST_F(GhostRoverRound, TheTestModePricesItsBoardsAtItsOwnTotalBet) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    Stake();
    const double bet = MainUser().TotalBet;
    PlayUntil("the board rolls", [] { return !Slot().reels->AtRest(); });
    EXPECT_DOUBLE_EQ(Slot().stake.totalBet, 0.88);
    const Outcome priced = AwardCal(Slot().reels->mResult, PaysInForce(Room().MagnificationForm), 0.88);
    EXPECT_DOUBLE_EQ(Slot().outcome.Total() - Slot().outcome.extra, priced.Total());
    EXPECT_DOUBLE_EQ(MainUser().TotalBet, bet) << "the player's bet stays";
    EXPECT_NE(bet, 0.88);
}

}  // namespace
}  // namespace gh::ghost_rover

// What IngotStack's screen does beside the round: the jackpot labels follow the size of the top jackpot, and the
// board's centre decoration stands down while the centre ingot lights a feature's opening.
#include <set>

#include "core/Stores.h"
#include "core/notices/Marquees.h"
#include "core/text/LocalizationManager.h"
#include "devtools/drive/Sight.h"
#include "games/slots/IngotStack/Manager.h"
#include "games/slots/IngotStack/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/Utilities.h"
#include "tests/support/LobbyTest.h"
#include "tests/support/SlotRoundTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::ingot_stack {
namespace {

TEST(IngotStackJackpotLabels, StandByTheSizeOfTheTopJackpot) {
    struct Case {
        int label;
        double top;
        float shift, scale;
    };
    const Case cases[] = {
        {0, 200'000, 10.6f, 1.15f / 1.3f},
        {0, 100'000, 1.9f, 1.25f / 1.3f},
        {0, 50'000, 1.9f, 1.25f / 1.3f},
        {0, 10'000, 0, 1},
        {0, 0, 0, 1},
        {1, 100'001, 12.9f, 0.9f / 1.1f},
        {3, 10'001, 3.1f, 1.05f / 1.1f},
        {5, 10'000, 0, 1},
    };
    for (const Case& c : cases) {
        const JackpotLabelPlace place = PlaceOfJackpotLabel(c.label, c.top);
        EXPECT_FLOAT_EQ(place.shift, c.shift) << c.label << " at " << c.top;
        EXPECT_FLOAT_EQ(place.scale, c.scale) << c.label << " at " << c.top;
    }
}

// A frame of 1/32 s keeps the sums exact: 127 frames at 18.75 degrees, then the easing from 360 less the angle the
// wheel had, a 32nd of the way that is left each frame, 191 frames until it is within a degree.
TEST(IngotStackRoulette, TurnsAtSpeedForFourSecondsThenEasesInFrameByFrame) {
    constexpr float kFrame = 1.f / 32;
    RouletteTurn turn{.endAngle = RouletteAngle(9)};
    float angle = 0;
    for (int frame = 0; frame < 127; ++frame) ASSERT_FALSE(turn.Step(angle, kFrame)) << frame;
    EXPECT_FLOAT_EQ(angle, -221.25f);
    EXPECT_FLOAT_EQ(turn.tempAngle, 221.25f);
    EXPECT_FALSE(turn.Step(angle, kFrame));
    EXPECT_FLOAT_EQ(angle, 221.25f - 423.75f / 32) << "from the four-second mark the wheel stands at the eased angle";
    float left = angle - turn.endAngle;
    int eased = 1;
    for (bool arrived = false; !arrived; ++eased) {
        arrived = turn.Step(angle, kFrame);
        ASSERT_LT(angle - turn.endAngle, left) << "it slows down onto the sector without passing it";
        ASSERT_GT(angle - turn.endAngle, 0);
        left = angle - turn.endAngle;
    }
    EXPECT_EQ(eased, 191);
    EXPECT_LE(std::abs(angle - RouletteAngle(9)), 1);

    // A frame that runs backwards moves nothing; one of a second or more covers the whole way.
    RouletteTurn late{.endAngle = RouletteAngle(4), .allTime = 5, .tempAngle = 100};
    EXPECT_FALSE(late.Step(angle, -0.5f));
    EXPECT_FLOAT_EQ(angle, 100);
    EXPECT_TRUE(late.Step(angle, 3));
    EXPECT_FLOAT_EQ(angle, -90);
}

// In the machine lobby the game's own tip stands in for the hall's greeting: a Vietnamese reader, whom the greeting
// would reach in English, has none.
using IngotStackLobby = LobbyTest;

TEST_F(IngotStackLobby, GivesItsOwnTipInPlaceOfTheHallsGreeting) {
    if (!Server().Describe(GameKind::IngotStack)) GTEST_SKIP() << "IngotStack is not built";
    SignIn();
    NumberTheGreetings();
    Localization().SwitchLanguage(TargetLanguage::Vietnamese);
    OpenLobby(GameKind::IngotStack);
    const Slot_GameHallManager* hall = Scenes::Find<Slot_GameHallManager>();
    ASSERT_NE(hall, nullptr);
    EXPECT_TRUE(hall->tip);
    EXPECT_FALSE(GivesANumberedGreeting());
    Localization().SwitchLanguage(TargetLanguage::English);
    MarqueeManager::SetGreetings({});
}

class IngotStackScene : public SlotRoundTest<IngotStack_QvGM> {
protected:
    void SetUp() override {
        if (!Server().Describe(GameKind::IngotStack)) GTEST_SKIP() << "IngotStack is not built";
        SignIn();
        Enter("IngotStack");
    }
    static Node& Label(int index) { return *Scenes::FindNode(fmt::format("IngotJackpot{}", index)); }
    // Which of the jackpot bar's six lights are on: the full frame's, then those of lines 5 down to 1.
    static std::vector<bool> JackpotLights() {
        std::vector<bool> lit;
        for (int spot = 0; spot < 6; ++spot) {
            lit.push_back(Scenes::FindNode(fmt::format("IngotJackpot{}Box", spot))->Child("Light").ActiveSelf());
        }
        return lit;
    }
    static bool Framed(const CellView& view) { return view.GetNode().Child("Frame").ActiveSelf(); }
    static bool Landing(const CellView& view) {
        const auto* animator = view.face->Find<Animator>();
        return animator != nullptr && animator->IsIn("Land");
    }
    static Board CellsOf(const CellMap& map, int count) {
        Board cells = SymbolsOf(map);
        cells.resize(count);
        return cells;
    }
};

// A seat without a known board opens on symbols drawn from the seven to the ingot: never a wild.
TEST_F(IngotStackScene, ABoardWithoutAResultShowsNoWild) {
    ReelSet& reels = *Slot().reels;
    std::set<int> seen(reels.mResult.begin(), reels.mResult.end());
    for (int board = 0; board < 300; ++board) {
        reels.ShowRandom();
        seen.insert(reels.mResult.begin(), reels.mResult.end());
    }
    EXPECT_EQ(seen, (std::set<int>{Seven, _3Bar, _2Bar, _1Bar, Lemon, Cherry, Plum, IngotStack}));
}

TEST_F(IngotStackScene, TheJackpotLabelsShrinkAndMoveRightAsTheTopJackpotGrows) {
    const Vec3 full = Label(0).position, line = Label(1).position;
    Round().JPGameInfo = {1000, 500, 400, 300, 200, 100};
    MainUser().TotalBet = 200;  // the top is 200000
    Wait(0.1);
    EXPECT_FLOAT_EQ(Label(0).position.x - full.x, 10.6f);
    EXPECT_FLOAT_EQ(Label(0).scale.x, 1.15f / 1.3f);
    EXPECT_FLOAT_EQ(Label(1).position.x - line.x, 12.9f);
    EXPECT_FLOAT_EQ(Label(1).scale.y, 0.9f / 1.1f);
    MainUser().TotalBet = 5;  // 5000
    Wait(0.1);
    EXPECT_FLOAT_EQ(Label(0).position.x, full.x);
    EXPECT_FLOAT_EQ(Label(5).scale.x, 1);
}

TEST_F(IngotStackScene, TheGoldBoardSendsTheHallsMarqueesAway) {
    Node& system = SystemMarqueeManager::Instance()->GetNode();
    ASSERT_TRUE(system.ActiveSelf());
    Deal("gold-part");
    Stake();
    PlayUntil("the gold board", [] { return Scenes::FindNode("GoldReelsWindow", true)->ActiveSelf(); });
    EXPECT_FALSE(system.ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(IngotStackScene, TheCentreDecorationStandsDownWhileTheCentreIngotLights) {
    Node& decoration = *Scenes::FindNode("BingoMain", true);
    EXPECT_TRUE(decoration.ActiveSelf());
    for (const char* scenario : {"respin-some", "gold-part"}) {
        Deal(scenario);
        Stake();
        PlayUntil("the centre ingot's light", [&] { return !decoration.ActiveSelf(); });
        PlayOut();
        EXPECT_TRUE(decoration.ActiveSelf()) << scenario;
    }
}

// In the respin the decoration stays down through the roll, and comes back as the second board's show begins, a second
// and a half after the reels came to rest.
TEST_F(IngotStackScene, TheRespinKeepsTheCentreDecorationDownUntilTheSecondBoardsShow) {
    Node& decoration = *Scenes::FindNode("BingoMain", true);
    Deal("respin-some");
    Stake();
    SoundPlays plays;
    PlayUntil("the respin's roll", [&] { return plays.Of(IngotStack_Sound::IngotStack9_Roll) > 0; });
    bool upInTheRoll = false;
    PlayUntil("the respin's landing", [&] {
        upInTheRoll = upInTheRoll || decoration.ActiveSelf();
        return Slot().reels->AtRest();
    });
    EXPECT_FALSE(upInTheRoll);
    const double landed = Time::Now();
    PlayUntil("the decoration back", [&] { return decoration.ActiveSelf(); });
    EXPECT_NEAR(Time::Now() - landed, 1.5, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// The features keep the wall clock's time, though the states' clock runs at twice its pace: the respin's ingot lines
// show for four and a half seconds.
TEST_F(IngotStackScene, TheRespinsIngotLinesShowForFourAndAHalfSeconds) {
    Deal("respin-some");
    Stake();
    PlayUntil("the ingot lines", [] { return GameAudio().IsSoundPlaying("IngotStackGameBingo"); });
    const double shown = Time::Now();
    PlayUntil("the respin's end", [] { return Round().SubGameInfo == 0; });
    EXPECT_NEAR(Time::Now() - shown, 4.5, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// The bet goes out as the room's lines: the lines played take the line bet, and the others of the room's limit 0.
TEST_F(IngotStackScene, TheBetGoesOutForTheRoomsLinesWithZerosForThoseNotPlayed) {
    Room().LineMaxLimit = 8;
    MainUser().LineCount = 5;
    Slot().OnCreate();
    EXPECT_EQ(Room().LineMaxLimit, 8);
    const double unit = Room().GetBetUnitValue();
    EXPECT_EQ(Slot_QvGM_Base::LineBets(), (std::vector<double>{unit, unit, unit, unit, unit, 0, 0, 0}));
}

// A respin's credit is held back from the shown credit with the line win of the respin's board, until the respin pays.
TEST_F(IngotStackScene, ARespinHoldsBackItsBoardsLineWinWithItsCredit) {
    double lineWin = 0;
    for (int round = 0; round < 40 && lineWin == 0; ++round) {
        Deal("respin-some");
        Stake();
        PlayUntil("the score", [] { return Round().SubGameBonus > 0; });
        const double lineBet = Room().GetBetUnitValue();
        for (const Win& win : LineWins(CellsOf(Round().SlotInfo_Frist, kCellCount), MainUser().LineCount,
                                       PaysInUse(Room().MagnificationForm), lineBet)) {
            lineWin += win.amount;
        }
        EXPECT_DOUBLE_EQ(Round().SubGameBonus, Round().SlotSmallGameCredit + lineWin);
        EXPECT_DOUBLE_EQ(Slot().localTotalWin_2nd, lineWin);
        PlayOut();
        ExpectCreditSettled();
    }
    EXPECT_GT(lineWin, 0) << "no respin's board won a line";
}

// The wheel turns four seconds at speed and eases onto the award's sector; the sector lifts off the wheel while the
// award plays, and is back on it once the award has paid.
TEST_F(IngotStackScene, TheWheelStopsOnTheAwardsSectorWhichLiftsOffWhileItsAwardPlays) {
    Deal("roulette-122");  // the medium award has one sector, the ninth
    Stake();
    Text& score = Scenes::FindNode("RouletteScore", true)->Get<Text>();
    const PrizeWheel& wheel = Scenes::FindNode("Wheel", true)->Get<PrizeWheel>();
    float lastAngle = wheel.Angle();
    PlayUntil("the wheel turning", [&] { return std::exchange(lastAngle, wheel.Angle()) != wheel.Angle(); });
    const double turning = Time::Now();
    PlayUntil("the award", [&] { return !score.GetText().empty(); });
    EXPECT_GT(Time::Now() - turning, RouletteTurn::kAtSpeed);
    EXPECT_LE(std::abs(wheel.Angle() - RouletteAngle(9)), 1);
    EXPECT_EQ(wheel.SegmentAtPointer(), WheelSegment(9));
    const std::vector<Node*> sectors = Scenes::FindNode("Wheel")->Child("Disc").Children();
    ASSERT_EQ(std::ssize(sectors), kSectors);
    for (int segment = 0; segment < kSectors; ++segment) {
        EXPECT_EQ(sectors[segment]->ActiveSelf(), segment != WheelSegment(9)) << segment;
    }
    const Node& layer = *Scenes::FindNode("Roulette", true);
    PlayUntil("the wheel's leaving", [&] { return !layer.ActiveSelf(); });
    EXPECT_TRUE(sectors[WheelSegment(9)]->ActiveSelf());
    EXPECT_EQ(Round().SubGameBonus, 0) << "the award has paid";
    PlayOut();
    ExpectCreditSettled();
}

// The wheel rattles as it starts to turn, once its entrance has brought it in place, not as it comes in.
TEST_F(IngotStackScene, TheRouletteRattlesAsTheWheelStartsToTurn) {
    SoundPlays plays;
    Deal("roulette-124");
    Stake();
    const PrizeWheel& wheel = Scenes::FindNode("Wheel", true)->Get<PrizeWheel>();
    const Animator& entrance = Scenes::FindNode("Roulette", true)->Get<Animator>();
    PlayUntil("the wheel's entrance", [&] { return entrance.IsIn("Enter"); });
    const float still = wheel.Angle();
    PlayUntil("the rattle", [&] { return plays.Of(IngotStack_Sound::BonusGame_Roll) > 0; });
    EXPECT_FALSE(entrance.IsIn("Enter") && entrance.NormalizedTime() < 1) << "the rattle came as the wheel came in";
    const double rattle = Time::Now();
    PlayUntil("the wheel turning", [&] { return wheel.Angle() != still; });
    EXPECT_LT(Time::Now() - rattle, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// The roulette locks the exit as it starts. Once the wheel has left, the exit stays locked through the rest of the
// round, and the player may leave again once the game is idle.
TEST_F(IngotStackScene, TheRoulettesExitLockLastsTheRoundAndNoLonger) {
    const ToolButton& exit = MainPlaneManager::Instance()->ExitButton;
    Deal("roulette-121");
    Stake();
    PlayUntil("the roulette", [] { return Slot().feature == Feature::Bonus; });
    EXPECT_TRUE(exit.IsLock);
    const Node& layer = *Scenes::FindNode("Roulette", true);
    PlayUntil("the wheel", [&] { return layer.ActiveSelf(); });
    PlayUntil("the wheel gone", [&] { return !layer.ActiveSelf(); });
    EXPECT_TRUE(exit.IsLock) << "after the wheel has left";
    PlayOut();
    Wait(0.5);
    EXPECT_FALSE(exit.IsLock) << "at idle";
}

// The roulette's song, the gold board's and the big win's play on through the celebration and the idle after it; the
// base song comes back as the next round starts.
TEST_F(IngotStackScene, AFeaturesSongPlaysOnUntilTheNextRoundStarts) {
    const std::pair<const char*, IngotStack_Song> cases[] = {
        {"roulette-125", IngotStack_Song::BonusGame},
        {"gold-part", IngotStack_Song::IngotStackGame25},
        {"big-win", IngotStack_Song::NormalGame_YouWin},
    };
    for (const auto& [scenario, song] : cases) {
        Deal(scenario);
        Stake();
        PlayUntil("the feature's song", [song] { return GameAudio().IsSpecialSongPlaying(song); });
        SoundPlays plays;
        PlayOut();
        Wait(3);
        EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(song)) << scenario;
        EXPECT_EQ(plays.Of(IngotStack_Song::NormalGame), 0) << scenario;
        Deal("lose");
        Stake();
        WaitUntil("the next roll", [] { return !Slot().reels->AtRest(); });
        EXPECT_EQ(plays.Of(IngotStack_Song::NormalGame), 1) << scenario;
        PlayOut();
    }
}

// In the respin the ingots of the first board stand: only the new ones land, and a reel that brings any chimes once.
// The ingot lines are framed and light their jackpots, and the win counts up from the landing, through the award.
TEST_F(IngotStackScene, InTheRespinOnlyTheNewIngotsLandAndTheIngotLinesAreAwarded) {
    Deal("respin-some");
    Stake();
    SoundPlays plays;
    PlayUntil("the respin's roll", [&] { return plays.Of(IngotStack_Sound::IngotStack9_Roll) > 0; });
    const Board first = CellsOf(Round().SlotInfo, kCellCount), second = CellsOf(Round().SlotInfo_Frist, kCellCount);
    const Cells marks = ScatterMarks(SymbolsOf(Round().SlotInfo));  // they land again, as in every spin
    plays.Clear();
    std::set<int> landed;
    PlayUntil("the respin's landing", [&] {
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (Landing(Slot().reels->Cell(cell)) && std::ranges::count(marks, cell) == 0) landed.insert(cell);
        }
        return Slot().reels->AtRest();
    });
    Wait(0.5);
    std::set<int> fresh;
    std::set<int> reelsWithFresh;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (second[cell] == IngotStack && first[cell] != IngotStack) {
            fresh.insert(cell);
            reelsWithFresh.insert(cell / 3);
        }
    }
    ASSERT_FALSE(fresh.empty());
    EXPECT_EQ(landed, fresh);
    EXPECT_EQ(plays.Of(IngotStack_Sound::IngotStackHIt), std::ssize(reelsWithFresh));

    const double landing = Time::Now();
    PlayUntil("the ingot lines", [&] { return plays.Of(IngotStack_Sound::IngotStackGameBingo) > 0; });
    const std::vector<int> lines = IngotLines(second, MainUser().LineCount);
    ASSERT_FALSE(lines.empty());
    std::vector<bool> lights(6, false);
    for (const int line : lines) {
        lights[std::ssize(lines) >= 5 ? 0 : 6 - line] = true;
        for (const int cell : Lines()[line - 1]) EXPECT_TRUE(Framed(Slot().reels->Front(cell))) << line;
    }
    EXPECT_EQ(JackpotLights(), lights);
    EXPECT_TRUE(Scenes::FindNode("Scoreboard")->ActiveSelf());
    PlayUntil("the win counted up", [] { return MainUser().ArtWinCredit() >= MainUser().WinCredit(); });
    EXPECT_LT(Time::Now() - landing, 3.5) << "the win counts up through the award";
    PlayOut();
    EXPECT_EQ(JackpotLights(), lights) << "they stay lit until the next spin";
    Deal("lose");
    Play();
    EXPECT_EQ(JackpotLights(), std::vector<bool>(6, false));
    EXPECT_FALSE(Scenes::FindNode("Scoreboard", true)->ActiveSelf());
    ExpectCreditSettled();
}

// The gold board rolls in silence; as each group's light comes on every ingot goes dark, and the group's lines of three
// light up bright with their jackpots, with no path drawn along them. The win counts up in the credit; no amount is
// written over the board.
TEST_F(IngotStackScene, EachGoldGroupDarkensTheIngotsAndLightsItsLinesAndJackpots) {
    Deal("gold-part");
    SoundPlays plays;
    Stake();
    PlayUntil("a group that wins", [&] { return plays.Of(IngotStack_Sound::IngotStackGameBingo) > 0; });
    EXPECT_EQ(plays.Of(IngotStack_Sound::RollStart), 1) << "only the spin itself";
    const ReelSet& gold = Scenes::FindNode("GoldReels")->Get<ReelSet>();
    const Board final = CellsOf(Round().SlotInfo_Frist, kGoldCells);
    std::set<int> lit;
    std::vector<bool> lights(6, false);
    const std::vector<int> wins = GoldWins(final);
    const int group = wins.front() / kGroupLines;
    int inGroup = 0;
    for (const int line : wins) {
        if (line / kGroupLines != group) continue;
        ++inGroup;
        lit.insert(GoldLines()[line].begin(), GoldLines()[line].end());
        lights[5 - line % kGroupLines] = true;
    }
    if (inGroup >= kGroupLines) {
        lights.assign(6, false);
        lights[0] = true;
    }
    for (int cell = 0; cell < kGoldCells; ++cell) {
        if (final[cell] != IngotStack) continue;
        const bool bright = gold.Front(cell).icon->GetNode().color == kWhite;
        EXPECT_EQ(bright, lit.contains(cell)) << cell;
    }
    EXPECT_EQ(JackpotLights(), lights);
    EXPECT_FALSE(Scenes::FindNode("GoldReels")->FindDescendant("RoundWinText")->ActiveSelf());
    EXPECT_TRUE(Scenes::FindNode("GoldReels")->Child("Lines").Get<LineArt>().paths.empty());
    PlayOut();
    ExpectCreditSettled();
}

// The gold board opens with the first board's win show still up: it closes as the transition takes the boards away.
// On the gold board the first board's ingots play in the middle until the first roll, which rolls the first board's
// symbols away.
TEST_F(IngotStackScene, TheGoldBoardKeepsTheFirstWinShowUpUntilItsTransitionAndOpensOnPlayingIngots) {
    SoundPlays plays;
    bool lineWon = false;
    for (int round = 0; round < 60 && !lineWon; ++round) {
        Deal("gold-part");
        Stake();
        plays.Clear();
        PlayUntil("the gold opening", [&] { return plays.Of(IngotStack_Sound::IngotStackBingo) > 0; });
        lineWon = !Slot().outcome.wins.empty();
        if (lineWon) {
            EXPECT_FALSE(Slot().winShow->Lit().empty()) << "the first board's lines are still up";
            PlayUntil("the transition", [&] { return plays.Of(IngotStack_Sound::IngotStack25_Into) > 0; });
            EXPECT_TRUE(Slot().winShow->Lit().empty());
        }
        PlayUntil("the gold board", [] { return Scenes::FindNode("GoldReelsWindow", true)->ActiveSelf(); });
        const ReelSet& gold = Scenes::FindNode("GoldReels")->Get<ReelSet>();
        const Board first = CellsOf(Round().SlotInfo, kCellCount);
        for (int cell = 0; cell < kCellCount; ++cell) {
            const auto* animator = gold.Cell(GoldCellOf(cell)).face->Find<Animator>();
            EXPECT_EQ(animator != nullptr && animator->IsIn("Win"), first[cell] == IngotStack) << cell;
        }
        // They roll away from the board as it opened.
        PlayUntil("the first roll", [&] { return !gold.AtRest(); });
        for (int cell = 0; cell < kCellCount; ++cell)
            EXPECT_EQ(gold.Cell(GoldCellOf(cell)).Symbol(), first[cell]) << cell;
        PlayOut();
        ExpectCreditSettled();
    }
    EXPECT_TRUE(lineWon) << "no gold board's first board won a line";
}

// The first board's ingots play on the gold board for 1.2 s; then its light sounds and the first roll begins.
TEST_F(IngotStackScene, TheGoldBoardsLightSoundsAfterItsIngotsHavePlayedAsTheFirstRollBegins) {
    Deal("gold-part");
    Stake();
    SoundPlays plays;
    PlayUntil("the gold board", [] { return Scenes::FindNode("GoldReelsWindow", true)->ActiveSelf(); });
    const double shown = Time::Now();
    PlayUntil("the light", [&] { return plays.Of(IngotStack_Sound::IngotStack25_Light) > 0; });
    EXPECT_NEAR(Time::Now() - shown, 1.2, 0.1);
    const double light = Time::Now();
    const ReelSet& gold = Scenes::FindNode("GoldReels")->Get<ReelSet>();
    PlayUntil("the first roll", [&] { return !gold.AtRest(); });
    EXPECT_LT(Time::Now() - light, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// A column of the gold board that lands an ingot chimes as it comes to rest, not as it is told to stop: each chime
// falls in a frame in which a column has just come to rest.
TEST_F(IngotStackScene, AGoldColumnChimesAsItComesToRestOnAnIngot) {
    Deal("gold-part");
    SoundPlays plays;
    Stake();
    PlayUntil("the gold board", [] { return Scenes::FindNode("GoldReelsWindow", true)->ActiveSelf(); });
    const ReelSet& gold = Scenes::FindNode("GoldReels")->Get<ReelSet>();
    // Per cell, whether it has turned since its column last came to rest.
    std::vector<bool> turned(kGoldCells, false);
    const int before = plays.Of(IngotStack_Sound::IngotStackHIt);
    int chimes = before;
    PlayUntil("the awards", [&] {
        int rested = 0;
        for (int column = 0; column < kGoldSide; ++column) {
            const auto cells = std::views::iota(column * kGoldSide, (column + 1) * kGoldSide);
            const bool atRest = std::ranges::none_of(cells, [&](int cell) { return gold.ReelAt(cell).IsSpinning(); });
            if (!atRest || std::ranges::none_of(cells, [&](int cell) { return turned[cell]; })) continue;
            ++rested;
            for (const int cell : cells) turned[cell] = false;
        }
        for (int cell = 0; cell < kGoldCells; ++cell) {
            if (gold.ReelAt(cell).IsSpinning()) turned[cell] = true;
        }
        const int now = plays.Of(IngotStack_Sound::IngotStackHIt);
        EXPECT_LE(now - chimes, rested) << "a chime while its column still turns";
        chimes = now;
        return plays.Of(IngotStack_Sound::IngotStackGameBingo) > 0 || Round().SubGameInfo == 0;
    });
    EXPECT_GT(chimes, before);
    PlayOut();
    ExpectCreditSettled();
}

// An ingot line of the respin that starts on an empty cell lights and frames its ingots only.
TEST_F(IngotStackScene, ARespinsIngotLineAfterAnEmptyCellLightsItsIngotsOnly) {
    Deal("respin-all");
    Stake();
    PlayUntil("the score", [] { return Round().SubGameBonus > 0; });
    // The top row's first cell given as empty: the line stays an ingot line, of two.
    const int empty = Lines()[1].front();
    Round().SlotInfo_Frist[empty] = None;
    SoundPlays plays;
    PlayUntil("the ingot lines", [&] { return plays.Of(IngotStack_Sound::IngotStackGameBingo) > 0; });
    EXPECT_EQ(std::ranges::count(Slot().winShow->Lit(), empty), 0);
    EXPECT_FALSE(Framed(Slot().reels->Front(empty)));
    for (const int cell : Lines()[1] | std::views::drop(1)) EXPECT_TRUE(Framed(Slot().reels->Front(cell))) << cell;
    PlayOut();
}

// The test scene plays the ingot lines without their chime.
TEST_F(IngotStackScene, TheTestSceneAwardsIngotLinesWithoutTheirChime) {
    Deal("respin-some");
    Stake();
    SoundPlays plays;
    PlayUntil("the respin's roll", [&] { return plays.Of(IngotStack_Sound::IngotStack9_Roll) > 0; });
    Slot().TsetStaticVar = true;
    PlayUntil("the respin's end", [] { return Round().SubGameInfo == 0; });
    Slot().TsetStaticVar = false;
    EXPECT_EQ(plays.Of(IngotStack_Sound::IngotStackGameBingo), 0);
    PlayOut();
}

// A gold group releases its jackpots in single precision; one that the room's list lacks releases nothing, and the
// feature's end pays it with the rest.
TEST_F(IngotStackScene, AGoldGroupReleasesOnlyTheJackpotsTheRoomLists) {
    Round().JPGameInfo = {};
    Deal("gold-part");
    Stake();
    PlayUntil("the score", [] { return Round().SubGameBonus > 0; });
    const double held = Round().SubGameBonus;
    PlayUntil("a group that wins", [] { return GameAudio().IsSoundPlaying("IngotStackGameBingo"); });
    Wait(0.5);
    EXPECT_DOUBLE_EQ(Round().SubGameBonus, held);
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::ingot_stack

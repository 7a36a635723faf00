#include "core/BetFormulas.h"
#include "core/Stores.h"
#include "core/audio/HallSounds.h"
#include "core/audio/SysAudioHelper.h"
#include "core/ui/Look.h"
#include "devtools/drive/Sight.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Toggle.h"
#include "games/arcade/QuirkyLemur/BetPlane.h"
#include "games/arcade/QuirkyLemur/History.h"
#include "games/arcade/QuirkyLemur/Manager.h"
#include "games/arcade/QuirkyLemur/ResultEditor.h"
#include "games/arcade/QuirkyLemur/Sounds.h"
#include "games/arcade/QuirkyLemur/View.h"
#include "games/arcade/TableSteps.h"
#include "games/arcade/panel/BetBoard.h"
#include "games/arcade/panel/ReadoutsTest.h"
#include "net/protocol/Messages.h"
#include "platform/Device.h"
#include "rooms/ArcadeRoom.h"
#include "rooms/GameDescriptor.h"
#include "slot/celebration/Slot_ArtWinController.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/SoundPlays.h"

namespace gh {
GameDescriptor DescribeQuirkyLemur();
}

namespace gh::quirky_lemur {
namespace {

class QuirkyLemurTest : public ClientTest {
protected:
    void Sit() {
        SignIn();
        Enter("QuirkyLemur");
        WaitForOdds();
    }
    QuirkyLemurGM& game() { return static_cast<QuirkyLemurGM&>(Game()); }
    static double StakeOn(int pair) { return MainUser().EastwardTrek_BetForm.at(BetKeyOf(pair)); }
    void TapPair(int pair) { Tap(fmt::format("Bet{}", BetKeyOf(pair))); }

    void WaitForOdds() {
        PlayUntil("the odds", [this] { return game()._s.Is<State_BetTime>() && game().oddsApplied; });
    }
    void PlayToNextBetTime() {
        PlayUntil("the result", [this] { return game()._s.Is<State_RelutCalculation>(); });
        PlayUntil("the next bet time", [this] { return game()._s.Is<State_BetTime>(); });
        WaitForOdds();
    }
    // The pair that has this multiplier now.
    static int PairAt(int multiplier) {
        for (int pair = 0; pair < kPairs; ++pair) {
            if (Room().MagnificationForm.at(pair) == multiplier) return pair;
        }
        return -1;
    }
};

// The steps arrive first, and the stakes, the count's sound and the keys' odds wait a tenth of a second for the
// multipliers; until then the keys keep last round's.
TEST_F(QuirkyLemurTest, StakesWaitForTheOddsToBecomeMultipliers) {
    Sit();
    PlayUntil("the next bet time",
              [this] { return game()._s.Is<State_BetTime>() && Room().MagnificationForm.empty(); });
    const auto oddsText = [this](int pair) { return TextOf(fmt::format("Bet{}/Odds", BetKeyOf(pair))); };
    std::vector<std::string> lastRounds;
    for (int pair = 0; pair < kPairs; ++pair) lastRounds.push_back(oddsText(pair));
    PlayUntil("the steps", [] { return !Room().MagnificationForm.empty(); });
    const std::map<int, int> steps(Room().MagnificationForm.begin(), Room().MagnificationForm.end());
    Wait(QuirkyLemurGM::kOddsSettle / 2);
    for (int pair = 0; pair < kPairs; ++pair) EXPECT_EQ(oddsText(pair), lastRounds[pair]) << "pair " << pair;
    SoundPlays plays;
    Press(Key::F5);
    EXPECT_EQ(StakeOn(QL_1_5), 0) << "no stake before the odds are taken";
    EXPECT_FALSE(game().oddsApplied);
    EXPECT_EQ(plays.Of(QuirkyLemur_Sound::QL_BetTime_Out10), 0) << "the count sounds from the odds on";
    Wait(QuirkyLemurGM::kOddsSettle);
    ASSERT_TRUE(game().oddsApplied);
    Wait(0.02);
    EXPECT_EQ(plays.Of(QuirkyLemur_Sound::QL_BetTime_Out10), 1);
    for (int pair = 0; pair < kPairs; ++pair) {
        EXPECT_EQ(Room().MagnificationForm.at(pair), Multiplier(steps.at(pair))) << "pair " << pair;
    }
    Wait(0.05);
    EXPECT_EQ(TextOf(fmt::format("Bet{}/Odds", BetKeyOf(QL_2_5))), fmt::format("x{}", Multiplier(steps.at(QL_2_5))));
    Press(Key::F5);
    EXPECT_EQ(StakeOn(QL_1_5), 5) << "the room's second unit";
}

// A tapped pair takes its stake from the opening of the bet time, before the round's odds have come; the cabinet keys
// wait for them, and then stake whichever seat is on view, where the taps stake only on the own seat's page.
TEST_F(QuirkyLemurTest, TapsStakeFromTheOpeningAndKeysFromTheOddsOnAnyPage) {
    Sit();
    PlayUntil("the next bet time",
              [this] { return game()._s.Is<State_BetTime>() && Room().MagnificationForm.empty(); });
    Press(Key::F5);
    EXPECT_EQ(StakeOn(QL_1_5), 0) << "no key before the odds";
    TapPair(QL_2_5);
    EXPECT_EQ(StakeOn(QL_2_5), 5) << "the room's second unit";
    EXPECT_FALSE(game().oddsApplied);
    WaitForOdds();
    int other = 1;
    while (other == MainUser().SeatID || Players().NeighborBetInfo[other].mSeatStatus != SeatStatus::Seat) ++other;
    ASSERT_LE(other, kTableSeats);
    Tap(fmt::format("SeatPage{}", other));
    Wait(0.05);
    TapPair(QL_3_4);
    EXPECT_EQ(StakeOn(QL_3_4), 0) << "a tap on another seat's page";
    Press(Key::F5);
    EXPECT_EQ(StakeOn(QL_1_5), 5) << "a key on another seat's page";
}

// The readouts' own jackpots are the pools at the share that the stake wins, the bet read through its text, and the
// tool plane's bar keeps its own figures.
TEST_F(QuirkyLemurTest, TheJackpotsAreWorthTheShareTheStakeWins) {
    Sit();
    WaitForTheRegularBroadcast();
    ExpectTheReadoutsOwnJackpotLabels(*this, true);
}

TEST_F(QuirkyLemurTest, RepeatAndAutoFollowTheMultiplierNotThePair) {
    Sit();
    const int low = PairAt(3), high = PairAt(1000);
    Tap("Chip0");
    TapPair(low);
    Tap("Chip2");
    TapPair(high);
    PlayToNextBetTime();
    Tap("RepeatButton");
    EXPECT_EQ(StakeOn(PairAt(3)), 1);
    EXPECT_EQ(StakeOn(PairAt(1000)), 10);
    EXPECT_EQ(MainUser().TotalBet, 11);
    Tap("AutoButton");
    PlayToNextBetTime();
    EXPECT_EQ(StakeOn(PairAt(3)), 1) << "auto placed the stakes when the odds came";
    EXPECT_EQ(StakeOn(PairAt(1000)), 10);
    EXPECT_EQ(MainUser().TotalBet, 11) << "and sent them";
}

// With auto on, last round's stakes stay on the board as the bet time opens, unsent, until the odds let auto place
// them again.
TEST_F(QuirkyLemurTest, AutosStakesStayOnTheBoardUntilTheOddsCome) {
    Sit();
    Tap("Chip2");
    TapPair(QL_2_4);
    const int multiplier = Room().MagnificationForm.at(QL_2_4);
    Tap("AutoButton");
    ASSERT_TRUE(UserInterfaceInfo().Auto);
    PlayUntil("the result", [this] { return game()._s.Is<State_RelutCalculation>(); });
    PlayUntil("the next bet time", [this] { return game()._s.Is<State_BetTime>(); });
    ASSERT_FALSE(game().oddsApplied);
    EXPECT_EQ(StakeOn(QL_2_4), 10) << "kept as the bet time opens";
    EXPECT_EQ(MainUser().TotalBet, 0) << "and not staked yet";
    Wait(0.02);
    ASSERT_FALSE(game().oddsApplied);
    EXPECT_FALSE(game().betPlane->StakeMark(QL_2_4).ActiveSelf()) << "the markers wait for the stakes to be placed";
    WaitForOdds();
    Wait(0.05);
    EXPECT_EQ(StakeOn(PairAt(multiplier)), 10);
    EXPECT_TRUE(game().betPlane->StakeMark(PairAt(multiplier)).ActiveSelf());
    EXPECT_EQ(MainUser().CalTotalBet(), 10);
    EXPECT_EQ(MainUser().TotalBet, 10);
}

// Repeat puts last round's stakes in place of the board's: a pair whose multiplier no stake of last round stood at is
// emptied as well, not left with what was put on it this round.
TEST_F(QuirkyLemurTest, RepeatEmptiesAPairThatNoStakeOfLastRoundMatches) {
    Sit();
    LemurBetPlane& plane = *game().betPlane;
    const int repeated = PairAt(3), unmatched = PairAt(1000);
    for (int pair = 0; pair < kPairs; ++pair) {
        plane.autoOdd[pair] = Room().MagnificationForm.at(pair);
        plane.autoBet[pair] = 0;
    }
    constexpr int kOffTheLadder = 7;
    plane.autoOdd[unmatched] = kOffTheLadder;
    plane.autoBet[repeated] = 5;
    MainUser().EastwardTrek_BeforeBetForm[BetKeyOf(repeated)] = 5;
    Tap("Chip0");
    TapPair(unmatched);
    ASSERT_EQ(StakeOn(unmatched), 1);
    Tap("RepeatButton");
    EXPECT_EQ(StakeOn(repeated), 5);
    EXPECT_EQ(StakeOn(unmatched), 0) << "no stake of last round goes to it";
    EXPECT_EQ(MainUser().TotalBet, 5);
}

// Repeat goes by last round's total: beyond the credit it places nothing, even where less of it has a pair to go to
// now; within the credit it places what the multipliers give, nothing too, emptying the board. It never places more
// than the credit.
TEST_F(QuirkyLemurTest, RepeatGoesByLastRoundsTotalAndNeverBeyondTheCredit) {
    constexpr int kOffTheLadder = 7;
    struct Case {
        const char* name;
        double matched, unmatched;  // last round's stakes at a multiplier there is now, and at one there is not
        double placed;              // what the matched one places now, where it differs from what it was
        double credit;
        bool repeats;
    };
    const Case cases[] = {
        {"last round beyond the credit", 5, 50, 5, 20, false},
        {"nothing of last round has a pair now", 0, 5, 0, 20, true},
        {"within the credit", 5, 5, 5, 20, true},
        {"placing more than the credit", 5, 0, 30, 20, false},
    };
    Sit();
    LemurBetPlane& plane = *game().betPlane;
    const int matched = PairAt(3), unmatched = PairAt(1000), board = PairAt(20);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        for (int pair = 0; pair < kPairs; ++pair) {
            plane.autoOdd[pair] = Room().MagnificationForm.at(pair);
            plane.autoBet[pair] = 0;
        }
        plane.autoOdd[unmatched] = kOffTheLadder;
        plane.autoBet[matched] = test.placed;
        plane.autoBet[unmatched] = test.unmatched;
        MainUser().ResetBetForm();
        MainUser().EastwardTrek_BeforeBetForm = BlankBetForm();
        MainUser().EastwardTrek_BeforeBetForm[BetKeyOf(matched)] = test.matched;
        MainUser().EastwardTrek_BeforeBetForm[BetKeyOf(unmatched)] = test.unmatched;
        MainUser().SetCurCredit(test.credit);
        Tap("Chip0");
        TapPair(board);
        ASSERT_EQ(StakeOn(board), 1);
        const SoundPlays plays;
        Tap("RepeatButton");
        EXPECT_EQ(plays.Of(QuirkyLemur_Sound::QL_BetFunction), 1);
        EXPECT_EQ(StakeOn(board), test.repeats ? 0 : 1);
        EXPECT_EQ(StakeOn(matched), test.repeats ? test.placed : 0);
        EXPECT_EQ(MainUser().TotalBet, test.repeats ? test.placed : 1);
    }
}

// Auto whose last stakes the credit no longer covers is turned off as the odds come, and stakes nothing: its key
// shows auto off, not locked, and the other tools look as the bet time opened them until a press changes them.
TEST_F(QuirkyLemurTest, AutoBeyondTheCreditIsOnlyTurnedOff) {
    Sit();
    TapPair(QL_1_6);
    Tap("AutoButton");
    ASSERT_TRUE(UserInterfaceInfo().Auto);
    PlayUntil("the result", [this] { return game()._s.Is<State_RelutCalculation>(); });
    PlayUntil("the next bet time", [this] { return game()._s.Is<State_BetTime>(); });
    ASSERT_FALSE(game().oddsApplied);
    MainUser().SetCurCredit(CorrectionPrecision(MainUser().CalTotalBeforeBet() / 2));
    WaitForOdds();
    Wait(0.05);
    EXPECT_FALSE(UserInterfaceInfo().Auto);
    EXPECT_EQ(MainUser().CalTotalBet(), 0);
    const Toggle& autoKey = Sight::Find("AutoButton")->Get<Toggle>();
    EXPECT_FALSE(autoKey.IsOn());
    EXPECT_FALSE(autoKey.looksLocked) << "off, not locked";
    EXPECT_FALSE(Sight::Find("CancelButton")->Get<Button>().looksLocked);
    EXPECT_FALSE(Sight::Find("DoubleButton")->Get<Button>().looksLocked);
}

// The keys' stake texts are drawn smaller from six characters on, and at their size again once they are short: the
// frames of the bet time see to it.
TEST_F(QuirkyLemurTest, LongStakeTextsAreDrawnSmaller) {
    Sit();
    Tap("Chip0");
    TapPair(QL_1_6);
    BetBoard& board = *game().betPlane->board;
    const auto line = [&](const char* name) -> Text& { return board.Cell(BetKeyOf(QL_1_6)).Child(name).Get<Text>(); };
    const float stakeSize = line("Stake").style.size, seatSize = line("SeatStake").style.size;

    board.SetSeatForm({{BetKeyOf(QL_1_6), 123456}});
    game().betPlane->ChageFontSize();
    ASSERT_GE(line("SeatStake").GetText().size(), 6u);
    EXPECT_FLOAT_EQ(line("SeatStake").style.size, seatSize * 30 / 36);
    EXPECT_EQ(line("Stake").style.size, stakeSize) << "the player's own stake is short";

    PlayFor(0.02);
    ASSERT_LT(line("SeatStake").GetText().size(), 6u) << line("SeatStake").GetText();
    EXPECT_EQ(line("SeatStake").style.size, seatSize);
}

// With TsetStaticVar on, a developer's room of its own: units of 0.01 to 10, credit at a display rate of 100, and a
// record for each of keys 0 to 17 of the seat table; the odds are the server's, as multipliers of the ladder.
TEST_F(QuirkyLemurTest, TheTestModeSeedsARoomOfItsOwn) {
    UseAsset("settings.json", R"({"TsetStaticVar": true})");
    Sit();
    EXPECT_EQ(UserInterfaceInfo().Rate, 100);
    EXPECT_EQ(Room().ConversionRaito, 100);
    EXPECT_THAT(Room().BetUnit, testing::ElementsAre(0.01, 0.1, 0.5, 1, 5, 10));
    EXPECT_EQ(Game().ShownCredit(), 20000);
    for (int key = 0; key <= 17; ++key) EXPECT_TRUE(Players().NeighborBetInfo.contains(key)) << key;
    ASSERT_EQ(Room().MagnificationForm.size(), std::size_t{kPairs});
    for (const auto& [pair, odds] : Room().MagnificationForm) {
        EXPECT_THAT(kOddsLadder, testing::Contains(odds)) << pair;
    }
}

// The race ends in the server's order, the result board writes the pair lower number first, and once its end clip
// has run the panel comes back with the race first in the strip and its keys marked.
TEST_F(QuirkyLemurTest, TheRaceFinishesInTheServersOrderAndTheStripTakesIt) {
    Sit();
    Deal("normal");
    Stake();
    PlayUntil("the finish", [this] { return game().race.stage() == LampState::End; }, 120);
    const Placings placings = RoundPlacings();
    ASSERT_EQ(placings.first.size(), 1u);
    ASSERT_EQ(placings.second.size(), 1u);
    const int first = placings.first[0] - 1, second = placings.second[0] - 1;
    PlayUntil("the result", [this] { return game()._s.Is<State_RelutCalculation>(); });
    for (int monkey = 0; monkey < kMonkeys; ++monkey) {
        if (monkey != first) EXPECT_GT(game().race.Height(first), game().race.Height(monkey)) << monkey;
        if (monkey != first && monkey != second) EXPECT_GT(game().race.Height(second), game().race.Height(monkey));
    }
    const int pair = *PairOf(placings.first[0], placings.second[0]);
    EXPECT_TRUE(game().race.LitIcons()[BoardIconOf(pair)]);
    EXPECT_EQ(game().scoreBoard->FirstText() + "-" + game().scoreBoard->SecondText(), TransAwardToString({pair}));
    EXPECT_EQ(game().scoreBoard->OddText(), std::to_string(Room().MagnificationForm.at(pair)));

    PlayUntil("the board's end", [this] { return game().IsEnd; });
    EXPECT_TRUE(game().betPlane->GetNode().ActiveSelf());
    EXPECT_TRUE(game().betPlane->KeyWins(pair));
    EXPECT_EQ(game().history->PairText(0), TransAwardToString({pair}));
    PlayToNextBetTime();
    const auto [a, b] = kPairMonkeys[pair];
    EXPECT_TRUE(game().betPlane->NumberLit(a - 1)) << "the last race's monkeys are lit by the board";
    EXPECT_TRUE(game().betPlane->NumberLit(b + 4));
    EXPECT_FALSE(game().betPlane->KeyWins(pair));
    EXPECT_EQ(game().mResultEditor->GameListIndex, -1) << "the server's races leave the editor alone";
}

// Each race of the strip shows its pairs, the sum of its odds as a bare number, and a tag: "Jackpot" with its multiple
// whatever the pairs, or "Multiplex" for several pairs; an empty list hides every race.
TEST_F(QuirkyLemurTest, TheStripShowsEachRacesPairsOddsAndTag) {
    Sit();
    struct Case {
        QuirkyLemur_HistoryObj race;
        std::string pairs, odds, tag, multiple;
    };
    const std::vector<Case> cases{
        {{.AwardList = {QL_2_5}, .OddsList = {20}}, "2-5", "20", "", ""},
        {{.AwardList = {QL_2_5, QL_2_6}, .OddsList = {8, 4}, .jackpot = 3}, "2-56", "12", "Jackpot", "X3"},
        {{.AwardList = {QL_1_6, QL_2_6}, .OddsList = {7}}, "12-6", "7", "Multiplex", ""}};
    std::vector<QuirkyLemur_HistoryObj> list;
    for (const Case& entry : cases) list.push_back(entry.race);
    game().history->SetHistory(list);
    const Node& strip = game().history->GetNode();
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        const Node& race = *strip.FindDescendant(fmt::format("Race{}", index));
        EXPECT_TRUE(race.ActiveSelf());
        EXPECT_EQ(race.Child("Pairs").Get<Text>().GetText(), cases[index].pairs);
        EXPECT_EQ(race.Child("Odds").Get<Text>().GetText(), cases[index].odds);
        const Node& tag = race.Child("Tag");
        EXPECT_EQ(tag.ActiveSelf(), !cases[index].tag.empty());
        if (!tag.ActiveSelf()) continue;
        EXPECT_EQ(tag.Child("Text").Get<Text>().GetText(), cases[index].tag);
        EXPECT_EQ(tag.Child("Multiple").ActiveSelf(), !cases[index].multiple.empty());
        if (!cases[index].multiple.empty())
            EXPECT_EQ(tag.Child("Multiple").Get<Text>().GetText(), cases[index].multiple);
    }
    game().history->SetHistory({});
    for (int index = 0; index < kHistoryEntries; ++index) {
        EXPECT_FALSE(strip.FindDescendant(fmt::format("Race{}", index))->ActiveSelf()) << index;
    }
}

// The records list shows a race's rank alone; its detail keeps the rank, the total odds and the tag.
TEST_F(QuirkyLemurTest, TheRecordsListShowsTheRankAlone) {
    Sit();
    const HistoryRound round = ReadRecord(
        {.result = "2,5;;0", .bet = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", .odds = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"});
    EXPECT_TRUE(round.listBare);
    ASSERT_TRUE(round.thumbnail);
    Node& area = AddNode(game().GetNode(), "Area", {}, {300, 100});
    round.thumbnail(area);
    ASSERT_EQ(area.ChildCount(), 1);
    EXPECT_EQ(area.Child("Words").Get<Text>().GetText(), "25-0");
    area.Destroy();
    EXPECT_EQ(round.note, "25-0");
    EXPECT_FALSE(round.steps.at(0).picture) << "the detail shows no picture of the pairs that won";
    ASSERT_EQ(round.marks.size(), 2u);
    // Only {2,5} wins, at the ladder's first step: the total odds stand as a bare number.
    EXPECT_EQ(round.marks[0].Str(), "3");
    EXPECT_EQ(round.marks[1].Str(), "Multiplex");
    // A jackpot's label and its multiple are marks of their own.
    const HistoryRound jackpot = ReadRecord(
        {.result = "2,5;;3", .bet = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", .odds = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"});
    ASSERT_EQ(jackpot.marks.size(), 3u);
    EXPECT_EQ(jackpot.marks[1].Str(), "Jackpot");
    EXPECT_EQ(jackpot.marks[2].Str(), "X3");
}

// The result shows whole either way up: every key of the staircase above the credit bar, no status ribbon, and the
// result board, its title and the celebration's amount clear of the keys and of one another.
TEST_F(QuirkyLemurTest, TheResultShowsWholeUnderTheJackpotsAndAboveTheCredit) {
    Sit();
    Deal("win");
    Press(Key::F4);  // a twenty-fold win, celebrated
    PlayUntil("the result board", [this] { return game().scoreBoard->GetNode().ActiveInHierarchy(); }, 120);
    Wait(1);
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "upright" : "landscape");
        Screen::SetPortrait(upright);
        Wait(0.1);
        const Rect credit = Sight::Find("Readouts")->WorldRect();
        // No status ribbon comes with the result.
        EXPECT_FALSE(Sight::Find("TipPlane")->Child("Banner").ActiveInHierarchy());
        std::vector<Rect> board;
        for (const char* part : {"Plate", "YouWin", "MoneyPlate"}) {
            const Node* shown = Sight::Find(part);
            ASSERT_NE(shown, nullptr) << part;
            board.push_back(shown->WorldRect());
            EXPECT_FALSE(board.back().Overlaps(credit)) << part;
        }
        EXPECT_FALSE(board[0].Overlaps(board[1]));
        EXPECT_FALSE(board[0].Overlaps(board[2]));
        EXPECT_FALSE(board[1].Overlaps(board[2]));
        const Node& keys = *game().ResultPlane->GetNode().FindDescendant("ResultBoard");
        const Rect screen = Sight::Find("Readouts")->Parent()->WorldRect();
        for (int key = 1; key <= kPairs; ++key) {
            const Rect cell = keys.Child(fmt::format("Result{}", key)).WorldRect();
            EXPECT_GE(cell.min.y, screen.min.y) << key;
            EXPECT_FALSE(cell.Overlaps(credit)) << key;
            for (const Rect& part : board) EXPECT_FALSE(cell.Overlaps(part)) << key;
        }
    }
    Screen::SetPortrait(false);
    PlayOut();
}

// Through the result show the board stands alone over the finished race: no board of the pairs covers the monkeys, and
// the pairs come back, the winners lit, only with the bet panel after the board's end.
TEST_F(QuirkyLemurTest, TheResultBoardStandsOverTheRaceUntilItsEnd) {
    Sit();
    Deal("win");
    Press(Key::F4);
    PlayUntil("the result board", [this] { return game().scoreBoard->GetNode().ActiveInHierarchy(); }, 120);
    // Early in the show, halfway and near its sixth second.
    for (const float wait : {0.1f, 2.5f, 2.5f}) {
        Wait(wait);
        ASSERT_FALSE(game().IsEnd);
        EXPECT_FALSE(game().ResultPlane->GetNode().ActiveInHierarchy());
        EXPECT_FALSE(game().betPlane->GetNode().ActiveInHierarchy());
        EXPECT_TRUE(game().view->GetNode().ActiveInHierarchy());
    }
    PlayUntil("the board's end", [this] { return game().IsEnd; }, 120);
    EXPECT_FALSE(game().ResultPlane->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(game().betPlane->GetNode().ActiveInHierarchy());
    PlayOut();
}

// The board titles the win itself: no shade or tier word over the table, and the amount stands at once. A big win
// brings the coins without fireworks or a sound; a super win the fireworks and the money's and jackpot lights' loops.
// Each in a first round, whose odds the seed keeps.
class QuirkyLemurCelebration : public QuirkyLemurTest,
                               public testing::WithParamInterface<std::pair<const char*, WinKind>> {};

TEST_P(QuirkyLemurCelebration, FollowsTheTierWithoutCoveringTheTable) {
    Sit();
    Deal(GetParam().first);
    Press(Key::F4);  // the second unit on the pair the scenarios let win
    PlayUntil("the result board", [this] { return game().scoreBoard->GetNode().ActiveInHierarchy(); }, 120);
    Wait(2.5);
    const Node& show = *Sight::Find("BingoAwardShow");
    const Slot_ArtWinController& celebration = show.Get<Slot_ArtWinController>();
    ASSERT_TRUE(celebration.IsOpen);
    ASSERT_EQ(celebration._WinKind, GetParam().second);
    const bool super = GetParam().second == WinKind::SuperWin;
    EXPECT_NE(Sight::Find("YouWin"), nullptr);
    EXPECT_EQ(show.FindDescendant("Shade"), nullptr);
    EXPECT_EQ(Sight::Find("Word"), nullptr);
    EXPECT_EQ(Sight::TextOf(*Sight::Find("BigWinText")), ScoreText(MainUser().WinCredit() - MainUser().JPWinCredit));
    EXPECT_NE(Sight::Find("CoinFountain"), nullptr);
    EXPECT_NE(Sight::Find("CoinRain"), nullptr);
    EXPECT_EQ(Sight::Find("FireWork") != nullptr, super);
    EXPECT_EQ(HallAudio().IsSoundPlaying(Sound::MoneySound), super);
    EXPECT_EQ(HallAudio().IsSoundPlaying(Sound::JPLight), super);
    PlayToNextBetTime();
    EXPECT_FALSE(HallAudio().IsSoundPlaying(Sound::JPLight));
    EXPECT_FALSE(HallAudio().IsSoundPlaying(Sound::MoneySound));
}

// A twenty-fold win, and a hundred-fold one.
INSTANTIATE_TEST_SUITE_P(Tiers, QuirkyLemurCelebration,
                         testing::Values(std::pair{"win", WinKind::BigWin},
                                         std::pair{"ape-regent-jp-multi", WinKind::SuperWin}));

// The race song fades at the board's end, and the result's fanfare plays once as a sound, which the reset stops.
TEST_F(QuirkyLemurTest, TheResultsFanfareIsASoundThatTheResetStops) {
    Sit();
    Deal("lose");
    Stake();
    PlayUntil("the board's end", [this] { return game().IsEnd; }, 120);
    EXPECT_TRUE(GameAudio().IsSoundPlaying(QuirkyLemur_Sound::QL_EndAward));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(QuirkyLemur_Song::QL_EndAward));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(QuirkyLemur_Song::QL_RunBGM));
    PlayUntil("the reset", [this] { return game()._s.Is<State_ArtReset>(); });
    EXPECT_FALSE(GameAudio().IsSoundPlaying(QuirkyLemur_Sound::QL_EndAward));
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(QuirkyLemur_Song::QL_BetBGM));
}

// The seats' names show who has reached the smallest stake: green, yellow below it, grey for a free seat, and red for
// the seat on view; beside the limits stands how many players the room has.
TEST_F(QuirkyLemurTest, SeatNamesAreColouredByTheirStakesAndTheSeatOnView) {
    constexpr Color kRed{1, 0, 0, 1}, kGrey{0.502f, 0.502f, 0.502f, 1}, kYellow{1, 1, 0, 1}, kGreen{0, 1, 0, 1};
    Sit();
    const int own = MainUser().SeatID;
    const auto name = [](int seat) { return Sight::Find(fmt::format("SeatPage{}", seat))->Child("Name").color; };
    int free = 1;
    while (free == own || Players().NeighborBetInfo[free].mSeatStatus == SeatStatus::Seat) ++free;
    ASSERT_LE(free, kTableSeats);
    Wait(0.05);
    EXPECT_EQ(name(own), kRed) << "on view";
    EXPECT_EQ(name(free), kGrey);
    Tap(fmt::format("SeatPage{}", free));
    Wait(0.05);
    EXPECT_EQ(name(free), kRed) << "a free seat on view";
    EXPECT_EQ(name(own), kYellow) << "no stake yet";
    Tap(fmt::format("SeatPage{}", own));
    Tap("Chip2");
    TapPair(QL_1_6);
    ASSERT_GE(MainUser().TotalBet, Room().MinRateLimit);
    Tap(fmt::format("SeatPage{}", free));
    Wait(0.05);
    EXPECT_EQ(name(own), kGreen);
    EXPECT_FALSE(Sight::Find(fmt::format("SeatPage{}", own))->Child("StartLamp").ActiveSelf()) << "the name alone";
    EXPECT_EQ(TextOf("Players"), std::to_string(ArcadeRoom::Instance()->NeighborList.size()));
    EXPECT_GT(ArcadeRoom::Instance()->NeighborList.size(), 1u);
}

// A seat's page keeps one picture whether the seat is free or taken, and whoever sits there: only its name's colour
// changes with the seat.
TEST_F(QuirkyLemurTest, EverySeatKeepsOnePictureWhateverItsState) {
    const auto picture = [](int seat) {
        return Sight::Find(fmt::format("SeatPage{}", seat))->Child("Picture").Get<Image>().sprite;
    };
    Sit();
    Wait(0.05);
    const Sprite chair = picture(1);
    int taken = 0, free = 0;
    for (int seat = 1; seat <= kTableSeats; ++seat) {
        EXPECT_EQ(picture(seat), chair) << "seat " << seat;
        (Players().NeighborBetInfo[seat].mSeatStatus == SeatStatus::Seat ? taken : free) += 1;
    }
    EXPECT_GT(taken, 1) << "others sit at the table";
    EXPECT_GT(free, 0);
}

// A lost round reports its game end three seconds after the result board's end.
TEST_F(QuirkyLemurTest, ALostRoundEndsThreeSecondsAfterTheBoard) {
    Sit();
    Deal("lose");
    Stake();
    PlayUntil("the board's end", [this] { return game().IsEnd; }, 120);
    const double boardEnded = Time::Now();
    const std::size_t reported = Server().Requests(OperationCode::RoomActorActionUpdate).size();
    PlayUntil("the game end", [&] {
        const auto requests = Server().Requests(OperationCode::RoomActorActionUpdate);
        return std::any_of(requests.begin() + reported, requests.end(), [](const auto& request) {
            return request.actorUpdataCode == ActorUpdataCode::UpdateGameState;
        });
    });
    EXPECT_NEAR(Time::Now() - boardEnded, 3, 0.1);
}

// With a table too short for the race's orders, the cabinet keys take no bets, a tap takes its stake as in any bet
// time, and the bet time ends with its count all the same.
TEST_F(QuirkyLemurTest, ATooShortTableLeavesTheRoundWithoutOddsAndTheCountEndsIt) {
    const ExpectedErrors shortTable("獲取倍率表Error!");
    Sit();
    Deal("short-pay-table");
    Stake();
    PlayUntil("the result", [this] { return game()._s.Is<State_RelutCalculation>(); });
    PlayUntil("a bet time without odds", [this] {
        return game()._s.Is<State_BetTime>() && Room().BetTime < 10 && Room().MagnificationForm.empty();
    });
    Press(Key::F5);
    EXPECT_EQ(MainUser().TotalBet, 0);
    TapPair(QL_1_6);
    EXPECT_EQ(StakeOn(QL_1_6), 5);
    PlayUntil("the race", [this] { return game()._s.Is<QuirkyLemur_OpenAward>(); });
    PlayToNextBetTime();
    ExpectCreditSettled();
}

// The board stands alone over the race's end, with no status tip, and as the game end goes its places are emptied;
// the sum of the odds stays until the next round.
TEST_F(QuirkyLemurTest, TheResultBoardHasNoTipAndEmptiesItsPlacesAtTheGameEnd) {
    Sit();
    Deal("lose");
    Stake();
    PlayUntil("the result", [this] { return game()._s.Is<State_RelutCalculation>(); }, 120);
    Wait(0.05);
    EXPECT_EQ(game().Status->Shown(), std::nullopt);
    EXPECT_NE(game().scoreBoard->FirstText(), "");
    EXPECT_NE(game().scoreBoard->SecondText(), "");
    PlayUntil("the board's end", [this] { return game().IsEnd; }, 120);
    EXPECT_NE(game().scoreBoard->FirstText(), "") << "until the game end";
    const std::size_t reported = Server().Requests(OperationCode::RoomActorActionUpdate).size();
    PlayUntil("the game end", [&] {
        const auto requests = Server().Requests(OperationCode::RoomActorActionUpdate);
        return std::any_of(requests.begin() + reported, requests.end(), [](const auto& request) {
            return request.actorUpdataCode == ActorUpdataCode::UpdateGameState;
        });
    });
    EXPECT_EQ(game().scoreBoard->FirstText(), "");
    EXPECT_EQ(game().scoreBoard->SecondText(), "");
    EXPECT_NE(game().scoreBoard->OddText(), "");
    EXPECT_EQ(game().Status->Shown(), std::nullopt);
}

// With the remover in hand a pair is taken back whether or not it holds a stake: each press sounds the stake and
// sends the form.
TEST_F(QuirkyLemurTest, TheRemoverTakesBackAnyPairWithTheStakesSound) {
    Sit();
    TapPair(QL_1_6);
    ASSERT_GT(StakeOn(QL_1_6), 0);
    Tap("Eraser");
    Wait(0.05);
    const auto betUpdates = [this] {
        const auto requests = Server().Requests(OperationCode::RoomActorActionUpdate);
        return std::count_if(requests.begin(), requests.end(), [](const auto& request) {
            return request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo;
        });
    };
    const auto before = betUpdates();
    SoundPlays plays;
    TapPair(QL_1_6);
    TapPair(QL_2_5);
    Wait(0.05);
    EXPECT_EQ(StakeOn(QL_1_6), 0);
    EXPECT_EQ(StakeOn(QL_2_5), 0);
    EXPECT_EQ(plays.Of(QuirkyLemur_Sound::QL_Bet), 2);
    EXPECT_EQ(betUpdates(), before + 2);
}

// A jackpot of several pairs shakes the device for the pairs that hold a stake as the race starts: a pair staked and
// taken back again holds none, however often it was tapped.
class QuirkyLemurShake : public QuirkyLemurTest, public testing::WithParamInterface<bool> {};

TEST_P(QuirkyLemurShake, FollowsThePairsThatHoldAStake) {
    const bool takenBack = GetParam();
    Sit();
    Deal("ape-regent-jp-multi");
    for (int pair = 0; pair < kPairs; ++pair) {
        for (int tap = 0; tap < 3; ++tap) TapPair(pair);
    }
    if (takenBack) {
        Tap("Eraser");
        for (int pair = 0; pair < kPairs; ++pair) TapPair(pair);
    }
    Wait(0.05);
    ASSERT_EQ(MainUser().CalTotalBet() > 0, !takenBack);
    const int before = VibrationRequests();
    PlayUntil("the result", [this] { return game()._s.Is<State_RelutCalculation>(); }, 120);
    EXPECT_EQ(VibrationRequests() > before, !takenBack);
}

INSTANTIATE_TEST_SUITE_P(Stakes, QuirkyLemurShake, testing::Bool(),
                         [](const auto& info) { return info.param ? "TakenBack" : "Held"; });

// The unit in hand, the remover too, is told by its colour alone: no larger than the others, and with no ring.
TEST_F(QuirkyLemurTest, TheUnitInHandIsToldByItsColourAlone) {
    Sit();
    for (const char* name : {"Chip1", "Eraser"}) {
        Tap(name);
        const Node& chosen = *Sight::Find(name);
        const Node& other = *Sight::Find("Chip3");
        EXPECT_NE(chosen.color, other.color) << name;
        for (const Node* chip : {&chosen, &other}) {
            EXPECT_FLOAT_EQ(chip->scale.x, 1) << name;
            EXPECT_FALSE(chip->Child("Chosen").ActiveSelf()) << name;
        }
    }
}

// A pair that holds a stake of the player's is marked with its odds, until the stake is taken back.
TEST_F(QuirkyLemurTest, AStakedPairIsMarkedWithItsOdds) {
    Sit();
    const LemurBetPlane& panel = *game().betPlane;
    EXPECT_FALSE(panel.StakeMark(QL_2_5).ActiveSelf());
    TapPair(QL_2_5);
    Wait(0.05);
    ASSERT_TRUE(panel.StakeMark(QL_2_5).ActiveSelf());
    EXPECT_EQ(Sight::TextOf(panel.StakeMark(QL_2_5).Child("Odds")),
              fmt::format("x{}", Room().MagnificationForm.at(QL_2_5)));
    EXPECT_FALSE(panel.StakeMark(QL_1_6).ActiveSelf());
    Tap("CancelButton");
    Wait(0.05);
    EXPECT_FALSE(panel.StakeMark(QL_2_5).ActiveSelf());
}

// The bet panel plays its open clip as a status tip comes up, and its close clip as the tips close (which the round
// does only while the panel is put away).
TEST_F(QuirkyLemurTest, TheBetPanelPlaysItsTransitionWithTheTips) {
    Sit();
    const Animator& transition = game().betPlane->GetNode().Get<Animator>();
    Stake();
    PlayUntil("the bets' close", [this] { return game().Status->Shown() == TipStatus::ConnectServer; }, 40);
    EXPECT_TRUE(transition.IsIn("OpenGameAni"));
    game().Status->TipPlaneClosse();
    EXPECT_TRUE(transition.IsIn("CloseGameAni"));
    PlayOut();
}

// Cancel takes every stake back and sends the empty form once.
TEST_F(QuirkyLemurTest, CancelSendsTheEmptyFormOnce) {
    Sit();
    TapPair(QL_1_6);
    TapPair(QL_2_5);
    Wait(0.05);
    const auto betUpdates = [this] {
        const auto requests = Server().Requests(OperationCode::RoomActorActionUpdate);
        return std::count_if(requests.begin(), requests.end(), [](const auto& request) {
            return request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo;
        });
    };
    const auto before = betUpdates();
    Tap("CancelButton");
    Wait(0.05);
    EXPECT_EQ(MainUser().TotalBet, 0);
    EXPECT_EQ(Game().ShownCredit(), MainUser().CurCredit());
    EXPECT_EQ(betUpdates(), before + 1);
}

// After the race the panel is back, and once the win is counted its tools act until the reset: the double doubles the
// stakes and the cancel takes them back, each sending its form, and what the cancel leaves is what the next round
// repeats. While the win is counted they only sound.
TEST_F(QuirkyLemurTest, TheToolsActOnThePanelThatComesBackAfterTheRace) {
    Sit();
    Deal("win");
    TapPair(QL_1_6);
    const double stake = StakeOn(QL_1_6);
    ASSERT_GT(stake, 0);
    PlayUntil("the count", [this] { return game().IsEnd && MainUser().ArtWinCredit() > 0; }, 120);
    const auto sent = [this] { return Server().Requests(OperationCode::RoomActorActionUpdate).size(); };
    std::size_t before = sent();
    SoundPlays plays;
    Tap("CancelButton");
    Wait(0.05);
    EXPECT_EQ(StakeOn(QL_1_6), stake) << "the win is still being counted";
    EXPECT_EQ(sent(), before);
    EXPECT_EQ(plays.Of(QuirkyLemur_Sound::QL_BetFunction), 1);
    PlayUntil("the counted win", [this] { return game().betPlane->toolsActOutsideBetTime; }, 120);
    EXPECT_EQ(Game().ShownCredit(), MainUser().CurCredit());
    Tap("DoubleButton");
    Wait(0.05);
    EXPECT_EQ(StakeOn(QL_1_6), 2 * stake);
    EXPECT_EQ(sent(), before + 1);
    before = sent();
    Tap("CancelButton");
    Wait(0.05);
    EXPECT_EQ(StakeOn(QL_1_6), 0);
    EXPECT_EQ(MainUser().TotalBet, 0);
    EXPECT_EQ(sent(), before + 1);
    PlayToNextBetTime();
    EXPECT_EQ(MainUser().CalTotalBeforeBet(), 0) << "nothing is left to repeat";
    TapPair(QL_2_5);
    Tap("CancelButton");
    EXPECT_EQ(StakeOn(QL_2_5), 0) << "in the bet time as before";
}

// Every tap of a tool sounds, also one that has nothing to do: auto, cancel, double and repeat with nothing staked in
// a first round. None of them stakes or turns auto on; the double alone sends its form, empty.
TEST_F(QuirkyLemurTest, AToolWithNothingToDoStillSounds) {
    Sit();
    Wait(0.05);
    const std::size_t sent = Server().Requests(OperationCode::RoomActorActionUpdate).size();
    SoundPlays plays;
    for (const char* tool : {"AutoButton", "CancelButton", "DoubleButton", "RepeatButton"}) {
        SCOPED_TRACE(tool);
        const int before = plays.Of(QuirkyLemur_Sound::QL_BetFunction);
        Tap(tool);
        EXPECT_EQ(plays.Of(QuirkyLemur_Sound::QL_BetFunction), before + 1);
    }
    Wait(0.05);
    EXPECT_FALSE(UserInterfaceInfo().Auto);
    EXPECT_EQ(MainUser().TotalBet, 0);
    const auto requests = Server().Requests(OperationCode::RoomActorActionUpdate);
    ASSERT_EQ(requests.size(), sent + 1);
    EXPECT_EQ(requests.back().actorUpdataCode, ActorUpdataCode::UpdateBetInfo);
}

// Repeat looks ready whenever last round had stakes, also beyond the credit: its tap then only sounds.
TEST_F(QuirkyLemurTest, RepeatLooksReadyBeyondTheCreditAndItsTapOnlySounds) {
    Sit();
    const Button& repeat = Sight::Find("RepeatButton")->Get<Button>();
    EXPECT_TRUE(repeat.looksLocked) << "nothing to repeat yet";
    TapPair(QL_1_6);
    PlayToNextBetTime();
    MainUser().SetCurCredit(CorrectionPrecision(MainUser().CalTotalBeforeBet() / 2));
    Wait(0.05);
    EXPECT_FALSE(repeat.looksLocked);
    SoundPlays plays;
    Tap("RepeatButton");
    EXPECT_EQ(plays.Of(QuirkyLemur_Sound::QL_BetFunction), 1);
    EXPECT_EQ(MainUser().TotalBet, 0);
}

// Repeat takes its look as bet time opens, before the round's odds have come, and keeps it through the bet time: ready
// after a round with stakes, locked after one without.
TEST_F(QuirkyLemurTest, RepeatTakesItsLookAsBetTimeOpens) {
    Sit();
    const Button& repeat = Sight::Find("RepeatButton")->Get<Button>();
    TapPair(QL_1_6);
    for (const bool staked : {true, false}) {
        SCOPED_TRACE(staked ? "after stakes" : "after none");
        PlayUntil("the result", [this] { return game()._s.Is<State_RelutCalculation>(); });
        PlayUntil("the next bet time", [this] { return game()._s.Is<State_BetTime>(); });
        Frame();
        EXPECT_FALSE(game().oddsApplied);
        EXPECT_EQ(repeat.looksLocked, !staked);
        WaitForOdds();
        EXPECT_EQ(repeat.looksLocked, !staked);
    }
}

// While another seat's stakes are on view, neither the chips nor the tools take a tap; the player's own seat brings
// them back. The chips and the eraser only refuse the tap: they keep their brightness, and the chip in hand its colour.
TEST_F(QuirkyLemurTest, WatchingAnotherSeatLocksTheChipsAndTheTools) {
    Sit();
    TapPair(QL_1_6);
    const int unit = MainUser().BetUnitIndex;
    const Color chosen = Sight::Find(fmt::format("Chip{}", unit))->color;
    int other = 1;
    while (other == MainUser().SeatID || Players().NeighborBetInfo[other].mSeatStatus != SeatStatus::Seat) ++other;
    ASSERT_LE(other, kTableSeats);
    Tap(fmt::format("SeatPage{}", other));
    Wait(0.05);
    for (const char* key : {"Chip0", "Chip1", "Eraser"}) {
        const Button& button = Sight::Find(key)->Get<Button>();
        EXPECT_FALSE(button.interactable) << key;
        EXPECT_EQ(button.GetFeedback().brightness, 1.f) << key << " is not dimmed";
    }
    EXPECT_EQ(Sight::Find(fmt::format("Chip{}", unit))->color, chosen);
    SoundPlays plays;
    EXPECT_FALSE(TryTap("Chip0"));
    EXPECT_FALSE(TryTap("CancelButton"));
    EXPECT_FALSE(TryTap("DoubleButton"));
    Wait(0.05);
    EXPECT_EQ(MainUser().BetUnitIndex, unit);
    EXPECT_EQ(plays.Of(QuirkyLemur_Sound::QL_BetUnit), 0);
    EXPECT_EQ(plays.Of(QuirkyLemur_Sound::QL_BetFunction), 0);
    EXPECT_GT(StakeOn(QL_1_6), 0);
    Tap(fmt::format("SeatPage{}", MainUser().SeatID));
    Wait(0.05);
    EXPECT_TRUE(TryTap("Chip0"));
    EXPECT_TRUE(TryTap("CancelButton"));
    EXPECT_EQ(MainUser().BetUnitIndex, 0);
    EXPECT_EQ(plays.Of(QuirkyLemur_Sound::QL_BetFunction), 1);
    EXPECT_EQ(StakeOn(QL_1_6), 0);
}

// The panel has the sixteen seats and no page of the whole table; a free seat is put on view as a taken one, with a
// stake of 0 on every pair and the panel locked, and stays on view, undimmed as every other seat, until the player's
// own seat is chosen again.
TEST_F(QuirkyLemurTest, AnyOfTheSixteenSeatsGoesOnViewAndStaysThere) {
    Sit();
    EXPECT_EQ(Sight::Find(fmt::format("SeatPage{}", kWholeTable)), nullptr) << "no page of the whole table";
    TapPair(QL_1_6);
    ASSERT_GT(StakeOn(QL_1_6), 0);
    int free = 1;
    while (free == MainUser().SeatID || Players().NeighborBetInfo[free].mSeatStatus == SeatStatus::Seat) ++free;
    ASSERT_LE(free, kTableSeats);
    Tap(fmt::format("SeatPage{}", free));
    Wait(0.5);
    EXPECT_EQ(game().mPlayerInfo->PointIndex(), free) << "still on view after the seats are refreshed";
    EXPECT_EQ(TextOf(fmt::format("Bet{}/Stake", BetKeyOf(QL_1_6))),
              TextOf(fmt::format("Bet{}/Stake", BetKeyOf(QL_1_2))))
        << "the free seat's stakes, none";
    EXPECT_FALSE(TryTap("CancelButton"));
    for (int seat = 1; seat <= kTableSeats; ++seat) {
        const Node& dimmer = Sight::Find(fmt::format("SeatPage{}", seat))->Child("Dimmer");
        EXPECT_EQ(dimmer.color.a * dimmer.alpha, 0) << "seat " << seat;
    }
    Tap(fmt::format("SeatPage{}", MainUser().SeatID));
    Wait(0.05);
    EXPECT_TRUE(TryTap("CancelButton"));
    EXPECT_EQ(StakeOn(QL_1_6), 0);
}

// The ApeRegent's jackpot spins as a bare number from 0 to 5 and stops on the multiple; its wave sounds the monkeys'
// laugh with a single first place too.
TEST_F(QuirkyLemurTest, TheApeRegentsJackpotIsABareNumberAndItsWaveLaughs) {
    Sit();
    Deal("ape-regent-jp");
    Stake();
    PlayUntil("the race", [this] { return game()._s.Is<QuirkyLemur_OpenAward>(); }, 120);
    SoundPlays plays;
    const auto text = [](const char* name) {
        const Node* node = Sight::Find(name);
        return node ? Sight::TextOf(*node) : std::string();
    };
    PlayUntil("the spin", [&] { return !text("Spin").empty(); }, 60);
    EXPECT_THAT(text("Spin"), testing::MatchesRegex("[0-5]"));
    PlayUntil("the multiple", [&] { return !text("Multiple").empty(); }, 30);
    EXPECT_EQ(text("Multiple"), std::to_string(Round().JpGameType));
    PlayUntil("the result", [this] { return game()._s.Is<State_RelutCalculation>(); }, 60);
    EXPECT_EQ(plays.Of(QuirkyLemur_Sound::QL_monkeyLaugh), 1);
}

// The clock ticks through its last five seconds, and at 0 stands still in their colour.
TEST_F(QuirkyLemurTest, TheClockTicksItsLastSecondsAndStandsStillAtZero) {
    Sit();
    Node& digits = *game().mBetClock->GetNode().FindDescendant("BetSeconds");
    const auto shows = [&](const char* seconds) { return digits.Get<Text>().GetText() == seconds; };
    PlayUntil("6 seconds", [&] { return shows("6"); }, 40);
    EXPECT_FALSE(digits.Get<Animator>().IsIn("Tick"));
    PlayUntil("5 seconds", [&] { return shows("5"); }, 2);
    EXPECT_TRUE(digits.Get<Animator>().IsIn("Tick"));
    PlayUntil("0 seconds", [&] { return shows("0"); }, 6);
    EXPECT_TRUE(digits.Get<Animator>().IsIn("Idle"));
    EXPECT_EQ(digits.color, look::kBad) << "the last seconds' colour";
}

}  // namespace
}  // namespace gh::quirky_lemur

namespace gh::quirky_lemur {
namespace {

// The foot's money texts step down as their amounts grow, by scores or by the amount after the currency sign.
// How to play, then the race's events over the odds ladder.
// A pair's stake is read, and its win worked, in single precision: 9999.99 is 9999.990234375, and at the ladder's 20
// it wins 199999.8046875, which rounds to 199999.8125 in single precision (199,999.81, not 199,999.80). Pair {3,5} is
// the eleventh of the record's ascending order.
TEST(QuirkyLemurRecord, APairsStakeAndWinAreInSinglePrecision) {
    const HistoryRound round = ReadRecord(
        {.result = "3;5;0", .bet = "0,0,0,0,0,0,0,0,0,0,9999.99,0,0,0,0", .odds = "0,0,0,0,0,0,0,0,0,0,5,0,0,0,0"});
    const HistoryLine& pair = round.steps.at(0).lines.at(10);
    ASSERT_TRUE(pair.lit);
    EXPECT_EQ(pair.bet, 9999.990234375);
    EXPECT_EQ(pair.win, 199999.8125);
}

TEST(QuirkyLemurHelp, HasTwoPages) {
    EXPECT_EQ(DescribeQuirkyLemur().help.size(), 2u);
}

TEST(QuirkyLemurFoot, MoneyTextsStepDownAsTheirAmountsGrow) {
    struct Case {
        std::string_view text;
        bool inScores;
        std::optional<float> share;
    };
    for (const Case& each :
         {Case{"999,999", true, 1.f}, Case{"1,000,000", true, 33.f / 36}, Case{"1,000,000,000", true, 30.f / 36},
          Case{"$9,999.99", false, 1.f}, Case{"$10,000.00", false, 33.f / 36}, Case{"$10,000,000.00", false, 30.f / 36},
          Case{"5,000,000", false, 1.f}, Case{".........", true, std::nullopt}}) {
        SCOPED_TRACE(each.text);
        const std::optional<float> share = MoneyTextShare(each.text, each.inScores);
        ASSERT_EQ(share.has_value(), each.share.has_value());
        if (share) EXPECT_FLOAT_EQ(*share, *each.share);
    }
}

}  // namespace
}  // namespace gh::quirky_lemur

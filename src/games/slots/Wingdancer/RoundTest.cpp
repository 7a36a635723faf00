#include "core/notices/Marquees.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/Look.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "games/slots/Wingdancer/Manager.h"
#include "slot/SlotStates.h"
#include "slot/Utilities.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::wingdancer {
namespace {

class WingdancerRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Wingdancer");
    }

    static Wingdancer_QvGM& Slot() { return *Scenes::Find<Wingdancer_QvGM>(); }
    static bool Moving(int cell) {
        const Animator* animator = Slot().reels->Front(cell).face->Find<Animator>();
        return animator != nullptr && animator->IsIn("Win");
    }
    static const Node& Border(int cell) { return Slot().reels->Front(cell).GetNode().Child("Frame"); }

    void PlayToTheShow(const std::string& scenario) {
        Deal(scenario);
        Stake();
        PlayUntil("the win show", [] { return Slot().winShow->bingoAnimPlay; });
    }
};

// A winning ladybird moves in its border, a rose beside it on the line does neither, and the line's win shows.
TEST_F(WingdancerRound, ALadybirdLineMovesAndShowsItsWin) {
    PlayToTheShow("ladybird");
    const Win& line = Slot().outcome.wins.at(0);
    ASSERT_GT(line.line, 0);
    for (int cell : line.cells) {
        EXPECT_EQ(Slot().reels->mResult.at(cell), 瓢蟲);
        EXPECT_TRUE(Border(cell).ActiveSelf()) << "cell " << cell;
        EXPECT_EQ(Border(cell).color, kWhite) << "a line's border";
        EXPECT_TRUE(Moving(cell)) << "cell " << cell;
    }
    EXPECT_EQ(TextOf("Tag"), ScoreText(line.amount));
    const Node& marks = Slot().reels->GetNode().Child("LineMarks");
    EXPECT_GT(marks.Child(line.line - 1).scale.x, 1) << "the winning line's number";
    EXPECT_EQ(marks.Child(line.line % 8).scale.x, 1);
    EXPECT_EQ(Sight::Find("RoundWinText"), nullptr) << "no full board";
    PlayOut();
}

// A board of roses borders every cell in the full board's colour and moves none; the full board's win shows.
TEST_F(WingdancerRound, AFullBoardOfRosesIsBorderedButStill) {
    PlayToTheShow("roses");
    for (int cell = 0; cell < classic::kCellCount; ++cell) {
        EXPECT_TRUE(Border(cell).ActiveSelf()) << "cell " << cell;
        EXPECT_EQ(Border(cell).color, look::kGold) << "cell " << cell;
        EXPECT_FALSE(Moving(cell)) << "cell " << cell;
    }
    const Win& board = Slot().outcome.wins.back();
    ASSERT_EQ(board.line, 0);
    EXPECT_EQ(TextOf("RoundWinText"), ScoreText(board.amount));
    PlayOut();
}

// A board of blue flowers wins its item and then a share of the pool, whose panel takes the items' place until it ends.
TEST_F(WingdancerRound, TheJackpotPanelTakesTheItemsPlace) {
    Deal("blue-flowers");
    Stake();
    PlayUntil("the jackpot panel", [] { return Slot().jackpotShow->GetNode().ActiveSelf(); });
    EXPECT_FALSE(Slot().itemBoard->GetNode().ActiveSelf());
    PlayUntil("its end", [] { return !Slot().jackpotShow->GetNode().ActiveSelf(); });
    EXPECT_TRUE(Slot().itemBoard->GetNode().ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// The plain game's song is asked for as the bonus game's exit begins, not once it has played.
TEST_F(WingdancerRound, ThePlainSongComesBackAsTheBonusGameLeaves) {
    Deal("series-3");
    Stake();
    PlayUntil("the bonus game", [] { return Slot().seriesPanel->ActiveSelf(); });
    const SoundPlays plays;
    PlayUntil("the exit", [] { return Slot().seriesAnim->IsIn("End"); });
    EXPECT_EQ(plays.Of(Wingdancer_Song::NormalGame), 1);
    PlayOut();
    ExpectCreditSettled();
}

// After a big win's song the plain game's is asked for once as the game comes to rest, and plays on: asked again while
// the big win's song fades, it would start, fade out and start over.
TEST_F(WingdancerRound, ThePlainSongComesBackOnceAfterABigWin) {
    Deal("big-win");
    Stake();
    PlayUntil("the big win's song", [] { return GameAudio().IsSpecialSongPlaying(Wingdancer_Song::MegaWin); });
    const SoundPlays plays;
    PlayOut();
    Wait(3);
    EXPECT_EQ(plays.Of(Wingdancer_Song::NormalGame), 1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Wingdancer_Song::NormalGame));
}

// In the bonus game a line's box shows what the line pays at the bet, without the series' multiplier.
TEST_F(WingdancerRound, ASeriesLineShowsItsPayWithoutTheMultiplier) {
    Deal("series-3");
    Stake();
    PlayUntil("the bonus game", [] { return Slot().seriesPanel->ActiveSelf(); });
    PlayToTheShow("ladybird");
    ASSERT_EQ(Slot().stake.multiplier, 3);
    const auto line = std::ranges::find_if(Slot().outcome.wins, [](const Win& win) { return win.line > 0; });
    ASSERT_NE(line, Slot().outcome.wins.end());
    const double pay = AwardRate(AwardKey(line->symbol, line->count)) * Slot().stake.betUnit;
    EXPECT_EQ(TextOf("Tag"), ScoreText(pay));
    PlayOut();
    ExpectCreditSettled();
}

// The machine lobby's tip is a greeting drawn from seventeen: the next even entry for a reader of Simplified Chinese,
// the next odd one for a reader of English, and none in the other languages.
using WingdancerLobby = ClientTest;

TEST_F(WingdancerLobby, GivesAGreetingInTheReadersLanguageAndNoneInOthers) {
    SignIn();
    Tap("Category_Slots");
    WaitUntil("the machine lobby", [&] {
        if (Sight::Find("Seat_*") != nullptr) return true;
        TryTap("Game_Wingdancer");
        return false;
    });
    const Slot_GameHallManager* hall = Scenes::Find<Slot_GameHallManager>();
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(hall->tip) << "the lobby gives its own greeting";
    std::vector<std::pair<std::string, SystemTextColor>> greetings;
    for (int index = 0; index < 18; ++index) greetings.emplace_back(fmt::format("tip{}", index), SystemTextColor::None);
    MarqueeManager::SetGreetings(std::move(greetings));
    Players().AnnoInfo.BigWinMarqueeFg = true;
    const TargetLanguage language = Localization().currentLanguage;
    struct Case {
        TargetLanguage language;
        int parity;  // of the entry, -1 for none
    };
    for (const Case& each : {Case{TargetLanguage::English, 1}, Case{TargetLanguage::Chinese_Simple, 0},
                             Case{TargetLanguage::Chinese_Traditional, -1}}) {
        Localization().currentLanguage = each.language;
        for (int time = 0; time < 4; ++time) {
            const std::size_t before = MarqueeManager::Queued().size();
            hall->tip();
            if (each.parity < 0) {
                EXPECT_EQ(MarqueeManager::Queued().size(), before);
                continue;
            }
            ASSERT_EQ(MarqueeManager::Queued().size(), before + 1);
            const std::string tip = MarqueeManager::Queued().back().chinese->text;
            EXPECT_EQ(std::stoi(tip.substr(3)) % 2, each.parity) << tip;
        }
    }
    Localization().currentLanguage = language;
    MarqueeManager::SetGreetings({});
}

// The line wins count up by a hundredth of themselves and a bet unit each step of the state, and the credit rises with
// them; the board's item then counts on from there.
TEST_F(WingdancerRound, TheCreditCountsUpWithTheWin) {
    Deal("big-win");
    Stake();
    // The credit before the count: its first step may come in the very frame that the score begins.
    double credit = 0;
    WaitUntil("the reels", [&] {
        if (MainUser().ArtWinCredit() <= 0) credit = MainUser().ArtCredit();
        return Slot()._S->Is<Slot_State_ScoreAnimation>();
    });
    // The credit is read to its last decimal, the win as it stands.
    const double rounding = 0.5 * std::pow(10, -UserInterfaceInfo().CreditRound) + 1e-9;
    int steps = 0;
    double last = -1;
    PlayUntil("the count", [&] {
        const double win = MainUser().ArtWinCredit();
        const bool settled = MainUser().ArtCredit() - credit >= MainUser().GameWinCredit() - 1e-6;
        if (win > 0 && !settled) {
            EXPECT_NEAR(MainUser().ArtCredit() - credit, win, rounding);
            steps += win != last;
            last = win;
        }
        return win >= MainUser().GameWinCredit();
    });
    // Some 100 steps at most, of a frame or a fixed step each.
    EXPECT_GT(steps, 20);
    EXPECT_LE(steps, 100);
    PlayOut();
    ExpectCreditSettled();
}

// A press while the line wins count up ends their count: their total shows at once.
TEST_F(WingdancerRound, APressEndsTheLineWinsCount) {
    Deal("big-win");
    Stake();
    PlayUntil("the count", [] { return MainUser().ArtWinCredit() > 0; });
    const double lines = Slot().outcome.Total() - Slot().outcome.extra;
    ASSERT_LT(MainUser().ArtWinCredit(), lines / 2);
    Slot().點擊命令();
    PlayFor(0.05);
    EXPECT_NEAR(MainUser().ArtWinCredit(), lines, 1e-9);
    PlayOut();
    ExpectCreditSettled();
}

// A full board's item lights up with its sounds as the score starts, while the lines' win still counts up.
TEST_F(WingdancerRound, TheItemComesUpWithTheScore) {
    Deal("roses");
    Stake();
    SoundPlays plays;
    PlayUntil("the count", [] { return MainUser().ArtWinCredit() > 0; });
    ASSERT_GT(Slot().outcome.Total() - Slot().outcome.extra, 2 * MainUser().ArtWinCredit()) << "the lines' count runs";
    EXPECT_EQ(plays.Of(Wingdancer_Sound::OverAllBingo), 1);
    EXPECT_TRUE(std::ranges::any_of(Slot().itemGlows, [](const Ref<Node>& glow) { return glow->ActiveSelf(); }));
    PlayOut();
    ExpectCreditSettled();
}

// The jackpot counts into the shown win while its panel shows, up to the round's win as the server sent it.
TEST_F(WingdancerRound, TheJackpotCountsIntoTheWinWhileItsPanelShows) {
    Deal("nine-wingdancers");
    Stake();
    PlayUntil("the jackpot panel", [] { return Slot().banner->IsOpen(); });
    ASSERT_GT(Round().JpGamePoint, 0);
    const double before = MainUser().ArtWinCredit();
    EXPECT_LT(before, MainUser().GameWinCredit());
    double reached = before;
    PlayUntil("the panel's end", [&] {
        reached = std::max(reached, MainUser().ArtWinCredit());
        return !Slot().banner->IsOpen();
    });
    EXPECT_GT(reached, before + Round().JpGamePoint / 2) << "from " << before;
    PlayOut();
    ExpectCreditSettled();
}

// A series taken up again shows one spin more than are left, and counts down from there spin by spin.
TEST_F(WingdancerRound, ASeriesTakenUpAgainCountsOneSpinMore) {
    Deal("series-3");
    Play();
    Play();
    const int left = Round().FreeGameRoundTotal - Round().FreeGameRound;
    EXPECT_EQ(TextOf("SeriesSpins"), std::to_string(left));
    KillClient();
    SignIn();
    Enter("Wingdancer");
    EXPECT_EQ(TextOf("SeriesSpins"), std::to_string(left + 1));
    Play();
    EXPECT_EQ(TextOf("SeriesSpins"), std::to_string(left));
}

// Without the server the game plays nine symbols of its own on the test room and books their win as the credit.
TEST_F(WingdancerRound, WithoutTheServerTheGamePlaysItsOwnSymbolsAndPaysThem) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    Slot().UseTestRoom();
    MainUser().ResetAllInfo();  // as the game's start does after its creation
    Slot().押注變更();
    EXPECT_EQ(Room().LineMaxLimit, 8);
    EXPECT_DOUBLE_EQ(Room().GetBetUnitValue(), 0.01);
    EXPECT_DOUBLE_EQ(MainUser().CurCredit(), 20000);
    for (int round = 0; round < 4; ++round) {
        const double credit = MainUser().CurCredit();
        Stake();
        WaitUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        for (int cell = 0; cell < classic::kCellCount; ++cell) {
            const int symbol = Slot().reels->mResult.at(cell);
            EXPECT_TRUE(symbol >= Wingdancer && symbol <= 瓢蟲) << "cell " << cell << ": " << symbol;
        }
        PlayOut();
        EXPECT_DOUBLE_EQ(MainUser().CurCredit(), credit + Slot().LocalTotalWin);
    }
    EXPECT_EQ(Server().account().roundsPlayed, 0);
}

// The numbers of the lines played go away with a bet change and while the reels turn, and come back as the score
// begins; those of the lines not played stay.
TEST_F(WingdancerRound, ThePlayedLinesNumbersComeBackWithTheScore) {
    MainUser().LineCount = 5;
    Slot().押注變更();
    const auto shown = [] {
        std::vector<int> lines;
        const Node& marks = Slot().reels->GetNode().Child("LineMarks");
        for (int index = 0; index < marks.ChildCount(); ++index) {
            if (marks.Child(index).ActiveSelf()) {
                lines.push_back(index + 1);
            }
        }
        return lines;
    };
    const std::vector<int> unplayed{6, 7, 8};
    const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8};
    PlayFor(0.1);
    EXPECT_EQ(shown(), unplayed) << "after the bet change";
    Deal("lose");
    Stake();
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    PlayFor(0.1);
    EXPECT_EQ(shown(), unplayed) << "while the reels turn";
    PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    PlayFor(0.1);
    EXPECT_EQ(shown(), all) << "in the score";
    PlayOut();
    PlayFor(0.1);
    EXPECT_EQ(shown(), all) << "at rest after the round";
}

}  // namespace
}  // namespace gh::wingdancer

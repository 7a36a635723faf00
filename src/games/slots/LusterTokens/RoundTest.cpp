#include "core/BetFormulas.h"
#include "core/SceneNames.h"
#include "core/SysManager.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "games/slots/LusterTokens/Manager.h"
#include "games/slots/LusterTokens/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "rooms/GameDescriptor.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
GameDescriptor DescribeLusterTokens();

namespace luster_tokens {
namespace {

// The help has its four pages: the pays, the free games' symbols, the chip game and the lines.
TEST(LusterTokensHelp, HasFourPages) {
    EXPECT_EQ(DescribeLusterTokens().help.size(), 4u);
}

class LusterTokensRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("LusterTokens");
    }

    static LusterTokens_QvGM& Slot() { return *Scenes::Find<LusterTokens_QvGM>(); }
    int Rounds() { return static_cast<int>(Server().account().history[GameKind::LusterTokens].size()); }
    double Staked() {
        double staked = 0;
        for (const auto& row : Server().account().history[GameKind::LusterTokens]) staked += row.TotalBet;
        return staked;
    }
};

// The five reels stand about the window's middle, 192 apart, the outer two half a point further out; their lanes, hint
// frames and the cells that lines are drawn through go with them.
TEST_F(LusterTokensRound, TheReelsStandAboutTheMiddleTheOuterTwoHalfAPointOut) {
    constexpr std::array kX{-384.5f, -192.f, 0.f, 192.f, 384.5f};
    const Node& lanes = *Scenes::FindNode("ReelsWindow/Lanes");
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        EXPECT_NEAR(Scenes::FindNode(fmt::format("Reel{}", reel))->position.x, kX[reel], 0.01) << reel;
        EXPECT_NEAR(Scenes::FindNode(fmt::format("Reel{}Hint", reel), true)->position.x, kX[reel], 0.01) << reel;
        EXPECT_NEAR(lanes.Child(reel).position.x, kX[reel], 0.01) << reel;
        EXPECT_NEAR(Slot().reels->CellPosition(reel * 3).x, kX[reel], 0.01) << reel;
    }
}

// The room's least bet for tier chips is 1; the default bet of 0.5 lies below it.
TEST_F(LusterTokensRound, TierChipsPayAtTheLiveBetFromTheRoomsLeastOn) {
    EXPECT_EQ(TextOf("BigScore"), ScoreText(0));
    Deal("tier-big");
    Play();
    EXPECT_NEAR(Slot().TotalScore, Server().account().balance - 10000 + MainUser().TotalBet, 1e-6);
    ExpectCreditSettled();

    MainUser().TotalBet = SetLineAndResult(MainUser().LineCount, ++MainUser().BetUnitIndex).totalBet;
    ASSERT_DOUBLE_EQ(MainUser().TotalBet, 1);
    Frame();
    EXPECT_EQ(TextOf("BigScore"), ScoreText(1000));
    EXPECT_EQ(TextOf("MiniScore"), ScoreText(20));
    const double before = Server().account().balance;
    Deal("tier-big");
    Play();
    EXPECT_GE(Server().account().balance - before, 1000 - MainUser().TotalBet)
        << "the Big chip paid 1000 times the bet";
    ExpectCreditSettled();
}

// The chips that land sound the rank of their reel among the reels with new chips; in turbo each landing sounds the
// first chip sound alone.
TEST_F(LusterTokensRound, NewChipsSoundTheirReelsRankButInTurbo) {
    const std::array chipSounds{LusterTokens_Sound::LTU_symbol_chipstop_01, LusterTokens_Sound::LTU_symbol_chipstop_02,
                                LusterTokens_Sound::LTU_symbol_chipstop_03, LusterTokens_Sound::LTU_symbol_chipstop_04,
                                LusterTokens_Sound::LTU_symbol_chipstop_05};
    for (const bool turbo : {false, true}) {
        SCOPED_TRACE(turbo ? "turbo" : "one by one");
        UserInterfaceInfo().IsQuick = turbo;
        SoundPlays plays;
        Deal("chip-game");
        Stake();
        PlayUntil("the landing", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        const int reels =
            static_cast<int>(std::ranges::count_if(Slot().chipAward.axis_Chip, [](int rank) { return rank > 0; }));
        ASSERT_GE(reels, 2);
        for (int rank = 1; rank <= 5; ++rank) {
            EXPECT_EQ(plays.Of(chipSounds[rank - 1]) > 0, turbo ? rank == 1 : rank <= reels) << "chip sound " << rank;
        }
        PlayOut();
    }
    UserInterfaceInfo().IsQuick = false;
}

// The reels stop 0.25 s apart in the base game, the spin that wins the free games or the chip game included (the server
// has already reported them), and 0.5 s apart once those run. The reel that completes three scatters waits 0.5 s and
// then 2 s more.
TEST_F(LusterTokensRound, ReelsStopAtTheBaseGamesPaceUntilTheFeatureRuns) {
    for (const std::string scenario : {"anticipation", "chip-game"}) {
        SCOPED_TRACE(scenario);
        struct Told {
            int reel;
            double at;
            bool running;
        };
        std::vector<Told> told;
        const Object owner;
        Slot().reels->onToldToStop.Subscribe(owner, [&](int reel) {
            told.push_back({reel, Time::Now(), Slot().freeGame.bonusTime || Slot().MiniGameTime});
        });
        Deal(scenario);
        Stake();
        PlayUntil("the first spin's stops", [&] { return told.size() >= 5; });
        ASSERT_FALSE(told[0].running);
        for (int reel = 1; reel < 4; ++reel) EXPECT_NEAR(told[reel].at - told[reel - 1].at, 0.25, 0.03) << reel;
        EXPECT_NEAR(told[4].at - told[3].at, scenario == "anticipation" ? 2.5 : 0.25, 0.03);
        PlayUntil("a spin of the feature", [&] { return told.size() >= 10; });
        for (std::size_t at = 6; at < 9; ++at) {
            ASSERT_TRUE(told[at].running);
            EXPECT_NEAR(told[at].at - told[at - 1].at, 0.5, 0.03) << told[at].reel;
        }
        PlayOut();
    }
}

// A chip that lands on a reel jumps for 0.7 s, and a quick stop of the reels still spinning doesn't cut its jump short.
TEST_F(LusterTokensRound, ALandedChipJumpsForSevenTenthsOfASecond) {
    for (const bool quickStop : {false, true}) {
        SCOPED_TRACE(quickStop ? "quick stop" : "one by one");
        Deal("chip-game");
        Stake();
        const auto jumping = [](int cell) {
            const Animator* moves = Slot().reels->Cell(cell).face->Find<Animator>();
            return moves && moves->StateName().starts_with("Land") && moves->NormalizedTime() < 1;
        };
        int cell = -1;
        PlayUntil("a chip's landing", [&] {
            for (const int each : Slot().chipAward.pos_newChips) {
                if (jumping(each)) cell = each;
            }
            return cell >= 0;
        });
        const double start = Time::Now();
        if (quickStop) {
            ASSERT_TRUE(Slot()._S->Is<Slot_State_RollRun>());
            Slot().點擊命令();
        }
        PlayUntil("the jump's end", [&] { return !jumping(cell); });
        EXPECT_NEAR(Time::Now() - start, 0.7, 0.05);
        PlayOut();
    }
}

// The chips stay on the board through the chip game's spins, which cost nothing, and the exit stays shut.
TEST_F(LusterTokensRound, TheChipGameHoldsItsChipsAndEnds) {
    Deal("chip-game");
    Stake();
    PlayUntil("the chip game", [] { return Slot().MiniGameTime && Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_GE(Slot().chipAward.count_Chips, 6);
    EXPECT_TRUE(Round().SlotSmallGameAction);
    EXPECT_EQ(Sight::FindTappable("ExitButton"), nullptr);
    PlayOut();
    EXPECT_FALSE(Slot().MiniGameTime);
    EXPECT_FALSE(Round().SlotSmallGameAction);
    EXPECT_GE(Rounds(), 4);
    EXPECT_NEAR(Staked(), MainUser().TotalBet, 1e-6);
    ExpectCreditSettled();
    Wait(1);
    EXPECT_NE(Sight::FindTappable("ExitButton"), nullptr);
}

// Through the chip game's spins the symbols that run past are masked but for the chips; in the base game none is.
TEST_F(LusterTokensRound, TheChipGameMasksWhatRunsPastButTheChips) {
    struct Seen {
        int masked = 0, plain = 0, chipsMasked = 0;
    };
    std::array<Seen, 2> seen{};  // base game, chip game
    const auto dress = Slot().reels->dressPasser;
    Slot().reels->dressPasser = [&](int reel, int passer, int symbol) {
        if (dress) dress(reel, passer, symbol);
        Seen& now = seen.at(Slot().MiniGameTime ? 1 : 0);
        const bool masked = Slot().reels->ReelAt(reel).PasserAt(passer).GetNode().color != kWhite;
        if (IsChip(symbol)) {
            now.chipsMasked += masked ? 1 : 0;
        } else {
            ++(masked ? now.masked : now.plain);
        }
    };
    Deal("chip-game");
    Stake();
    PlayOut();
    EXPECT_EQ(seen[0].masked, 0);
    EXPECT_GT(seen[0].plain, 0);
    EXPECT_GT(seen[1].masked, 0);
    EXPECT_EQ(seen[1].plain, 0);
    EXPECT_EQ(seen[0].chipsMasked + seen[1].chipsMasked, 0);
}

// The panel of the chip game's spins shows once its opening is over, not under it; as the game ends, its chips spin
// round and rest grey before the total shows.
TEST_F(LusterTokensRound, TheChipPanelWaitsForTheOpeningAndTheChipsEndGrey) {
    const Node& panel = *Scenes::FindNode("ChipGamePanel", true);
    Deal("chip-game");
    Stake();
    bool shownInOpening = false;
    PlayUntil("the first chip spin", [&] {
        shownInOpening = shownInOpening || (Slot().MiniGameTime && panel.ActiveSelf() && !Slot().MiniGameAnimEnd);
        return Slot().MiniGameTime && Slot()._S->Is<Slot_State_RollRun>();
    });
    EXPECT_FALSE(shownInOpening);
    EXPECT_TRUE(panel.ActiveSelf());

    PlayUntil("the closing", [] { return Slot().MiniGameTime && !Round().SlotSmallGameAction; });
    const Cells held = Slot().chipAward.pos_Chips;
    ASSERT_FALSE(held.empty());
    const auto grey = [&] {
        return std::ranges::all_of(held,
                                   [](int cell) { return Slot().reels->Front(cell).icon->GetNode().color.r < 1; });
    };
    Wait(0.5);
    EXPECT_FALSE(grey());
    Wait(0.7);
    EXPECT_TRUE(grey()) << "a second into the closing";
    EXPECT_TRUE(panel.ActiveSelf()) << "until the closing refreshes it";
    PlayOut();
    EXPECT_FALSE(panel.ActiveSelf());
    ExpectCreditSettled();
}

// The chips that start the chip game count into the shown win one step a frame, not a fixed step: each step adds a
// hundredth of the win and a bet unit.
TEST_F(LusterTokensRound, TheStartingChipsCountUpEveryFrame) {
    Deal("chip-game");
    Stake();
    SoundPlays plays;
    PlayUntil("the starting chips' jump", [&] { return plays.Of(LusterTokens_Sound::LTU_chip_getchip) > 0; });
    const double held = MainUser().ArtWinCredit();
    PlayUntil("their count-up", [&] { return MainUser().ArtWinCredit() > held; });
    const double win = MainUser().GameWinCredit();
    const double step = win / 100 + Room().GetBetUnitValue();
    constexpr int kFrames = 30;
    ASSERT_GT(win, (kFrames + 2) * step) << "the count-up lasts beyond the frames looked at";
    const double from = MainUser().ArtWinCredit();
    for (int frame = 0; frame < kFrames; ++frame) Frame();
    EXPECT_NEAR(MainUser().ArtWinCredit() - from, kFrames * step, step / 2);
    PlayOut();
    ExpectCreditSettled();
}

// A full board gives the spins back, but the panel tells the new count only as the show ends and refreshes it.
TEST_F(LusterTokensRound, AFullBoardsSpinsShowOnlyAsItsShowEnds) {
    Deal("full-board");
    Stake();
    std::string shown;
    PlayUntil("the full board's show", [&] {
        if (Slot().chipAward.count_Chips == kGrid.CellCount() && Slot()._S->Is<Slot_State_Reset>()) return true;
        shown = TextOf("ChipSpins");
        return false;
    });
    Wait(0.5);
    ASSERT_NE(std::to_string(Slot().chipSpins), shown) << "the count is given back as the show starts";
    Wait(5);
    EXPECT_EQ(TextOf("ChipSpins"), shown) << "through the show";
    PlayUntil("the next chip spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(TextOf("ChipSpins"), std::to_string(Slot().chipSpins));
}

// The songs stop at once, with no fade: the base game's as the chip game opens, the chip game's before its closing
// celebration.
TEST_F(LusterTokensRound, TheChipGameStopsItsSongsAtOnce) {
    const auto silent = [] { return GameAudio().Player().SoundingNow(AudioInfo::AudioType::music).empty(); };
    Deal("chip-game");
    Stake();
    SoundPlays plays;
    PlayUntil("the chip game's opening", [&] { return plays.Of(LusterTokens_Sound::LTU_chip_spin_intro) > 0; });
    EXPECT_TRUE(silent()) << "the base game's song";
    PlayUntil("the closing celebration", [] { return Slot().chk_ChipAwardEnd; });
    EXPECT_TRUE(silent()) << "the chip game's song";
    PlayOut();
    ExpectCreditSettled();
}

// A green chip drops its blue ones while the new chips still jump: one green chip and two blue ones hold the spin
// for 0.5 + 1.5 + 2 x 1 s, and the spin ends 0.1 s after that, with no wait for the jump before it.
TEST_F(LusterTokensRound, TheBlueChipsDropWhileTheNewChipsJump) {
    Deal("green-drop");
    Stake();
    PlayUntil("a chip spin that drops blue chips", [] {
        return Slot().MiniGameTime && Slot()._S->Is<Slot_State_ScoreAnimation>() &&
               Slot().chipAward.BlueBonusChips.size() == 1 && Slot().chipAward.BlueBonusChips[0].size() == 2;
    });
    const double start = Time::Now();
    PlayUntil("the end of its score", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_GE(Time::Now() - start, 4 - 0.05);
    EXPECT_LT(Time::Now() - start, 4.3) << "the drop waited for the new chips' jump";
    PlayOut();
    ExpectCreditSettled();
}

// The free game's box stays through the settlement and its celebration while the frame fades, and goes with them.
TEST_F(LusterTokensRound, TheFreeGamesBoxStaysUntilTheClosingCelebrationEnds) {
    const Node& box = *Scenes::FindNode("FreeGameBox", true);
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", [] { return Slot().freeGame.bonusTime && Slot().chk_FGSettlement; });
    PlayUntil("the frame's fade", [] { return !Slot().freeGame.bonusTime; });
    Wait(1.4);
    EXPECT_TRUE(box.ActiveSelf()) << "while the frame fades";
    PlayUntil("the end of the celebration", [] { return Slot().IsAtRest(); });
    EXPECT_FALSE(box.ActiveSelf());
    ExpectCreditSettled();
}

// Free spins won in free spins are counted into the spins left as the next one starts.
TEST_F(LusterTokensRound, TheSpinsLeftFollowTheServersCountAfterMoreFreeGames) {
    Deal("retrigger");
    Stake();
    int firstTotal = 0;
    PlayUntil("a free spin after more were won", [&] {
        if (Slot().freeGame.bonusTime && firstTotal == 0) firstTotal = Round().FreeGameRoundTotal;
        return firstTotal > 0 && Round().FreeGameRoundTotal > firstTotal && Slot()._S->Is<Slot_State_RollRun>();
    });
    EXPECT_EQ(Slot().freeGame.spins, Round().FreeGameRoundTotal - Round().FreeGameRound);
    EXPECT_EQ(TextOf("FreeSpinsLeft"), std::to_string(Round().FreeGameRoundTotal - Round().FreeGameRound));
    PlayOut();
    EXPECT_EQ(Round().FreeGameRound, Round().FreeGameRoundTotal);
    ExpectCreditSettled();
}

// Through a free game the logo's second part gives way, and the box shows the spins and the win without the
// multiplier; both come back as it closes.
TEST_F(LusterTokensRound, TheLogosSecondPartGivesWayInFreeGames) {
    const Node& part = *Scenes::FindNode("LogoTitle", true);
    EXPECT_TRUE(part.ActiveSelf());
    Deal("free-games");
    Stake();
    PlayUntil("a free spin", [] { return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(part.ActiveSelf());
    ASSERT_GT(Round().FreeGameMultiplier, 0);
    EXPECT_EQ(Scenes::FindNode("FreeGameMultiplier", true)->Get<Text>().GetText(), "");
    PlayOut();
    EXPECT_TRUE(part.ActiveSelf());
    ExpectCreditSettled();
}

// A chip game won in a free spin is played out, and then the free game goes on where it stood.
TEST_F(LusterTokensRound, AChipGameInsideAFreeGameLetsTheFreeGameGoOn) {
    Deal("free-chip-game");
    Stake();
    PlayUntil("the chip game", [] { return Slot().MiniGameTime; });
    EXPECT_TRUE(Slot().freeGame.bonusTime);
    const int freeRound = Round().FreeGameRound;
    PlayUntil("the end of the chip game", [] { return !Slot().MiniGameTime; });
    PlayUntil("the next free spin", [&] { return Round().FreeGameRound > freeRound; });
    EXPECT_TRUE(Round().FreeGameAction);
    PlayOut();
    EXPECT_EQ(Round().FreeGameRound, Round().FreeGameRoundTotal);
    EXPECT_NEAR(Staked(), MainUser().TotalBet, 1e-6);
    ExpectCreditSettled();
}

// A chip spin of a free game that wins nothing waits its 0.3 s in the score, as any free spin without a win does.
TEST_F(LusterTokensRound, AChipSpinOfAFreeGameThatWinsNothingWaitsAsAFreeSpinDoes) {
    Deal("free-chip-game");
    Stake();
    PlayUntil("the chip game", [] { return Slot().MiniGameTime; });
    int measured = 0;
    for (;;) {
        PlayUntil("a chip spin's score, or the chip game's end", [] {
            return !Slot().MiniGameTime || (Slot()._S->Is<Slot_State_ScoreAnimation>() && Slot().freeGame.bonusTime);
        });
        if (!Slot().MiniGameTime) {
            break;
        }
        const bool plain = Slot().chipAward.pos_newChips.empty() && Slot().chipAward.BlueBonusChips.empty();
        const double start = Time::Now();
        PlayUntil("the end of its score", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        if (plain && MainUser().GameWinCredit() == 0) {
            EXPECT_GE(Time::Now() - start, 0.4 - 0.05);
            EXPECT_LT(Time::Now() - start, 0.6);
            ++measured;
        }
    }
    EXPECT_GT(measured, 0) << "no chip spin of the free game went without a win";
    PlayOut();
    ExpectCreditSettled();
}

// The reel that brings the scatters to three is held back with its hint frame; the others are not.
TEST_F(LusterTokensRound, TheReelThatCompletesThreeScattersIsHeld) {
    Deal("anticipation");
    Stake();
    bool held = false;
    bool others = false;
    PlayUntil("the free games", [&] {
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            const Node* hint = Scenes::FindNode(fmt::format("Reel{}Hint", reel));
            if (hint != nullptr && hint->ActiveSelf()) (reel == 4 ? held : others) = true;
        }
        return Slot().freeGame.bonusTime;
    });
    EXPECT_TRUE(held);
    EXPECT_FALSE(others);
    PlayOut();
    ExpectCreditSettled();
}

// A closing celebration that the button may close takes the tap; a flag left standing without it lets the spin go.
TEST_F(LusterTokensRound, TheSpinButtonClosesABigClosingCelebrationAndOtherwiseSpins) {
    Slot().chk_FGSettlement = true;
    Slot().YouWinState = true;
    const int rounds = Rounds();
    Slot().點擊命令();
    Wait(1);
    EXPECT_EQ(Rounds(), rounds);
    EXPECT_FALSE(Slot().chk_FGSettlement);

    Slot().chk_FGSettlement = true;
    Slot().YouWinState = false;
    Deal("lose");
    Slot().點擊命令();
    PlayOut();
    EXPECT_EQ(Rounds(), rounds + 1);
}

// The win under the reels outlasts a celebration cut short by the spin button; only the next roll takes it away.
TEST_F(LusterTokensRound, TheWinUnderTheReelsStaysUntilTheReelsRollAgain) {
    const auto winShown = [] {
        const Node* text = Sight::Find("RoundWinText");
        return text != nullptr && text->ActiveInHierarchy();
    };
    Deal("big-win");
    Stake();
    PlayUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    ASSERT_TRUE(winShown());
    Wait(1.2);  // past the celebration's first second, which drops a tap
    Tap("SpinButton");
    Wait(0.5);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    EXPECT_TRUE(winShown());
    PlayOut();
    EXPECT_TRUE(winShown());
    EXPECT_EQ(TextOf("RoundWinText"), ScoreText(MainUser().GameWinCredit()));

    Deal("lose");
    Stake();
    PlayOut();
    EXPECT_FALSE(winShown());
}

// In test mode, without the server, the game plays random boards with no wild on the first reel and pays them itself.
TEST_F(LusterTokensRound, OfflineItPlaysRandomBoardsAndPaysThem) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    const int dealt = RoundsDealt();
    for (int spin = 0; spin < 8; ++spin) {
        SCOPED_TRACE(spin);
        const double credit = MainUser().CurCredit();
        Play();
        const Board& board = Slot().reels->mResult;
        EXPECT_EQ(std::ranges::count(board.begin(), board.begin() + 3, static_cast<int>(Wild)), 0);
        EXPECT_TRUE(std::ranges::all_of(board, [](int symbol) { return symbol >= Ace && symbol <= BlueChipBig; }));
        EXPECT_NEAR(Slot().LocalWin(), Slot().ServerWin(), 1e-6);
        if (Round().FreeGameRoundTotal == 0) {
            EXPECT_NEAR(MainUser().CurCredit(), credit + Slot().LocalWin(), 1e-6) << "a spin without free games";
        }
    }
    EXPECT_EQ(RoundsDealt(), dealt);
    Sys().IsRealResult = true;
}

// The settlement's celebration is of the kind that the free spins won, without the spin that started them, though it
// shows both: a start worth a hundred bets and free spins worth one are celebrated as a win of one bet.
TEST_F(LusterTokensRound, TheSettlementIsCelebratedByWhatTheFreeSpinsWon) {
    Deal("free-games");
    Stake();
    const double bet = MainUser().TotalBet;
    PlayUntil("the last free spin's score", [] {
        return Slot().freeGame.bonusTime && Round().FreeGameRound == Round().FreeGameRoundTotal &&
               Slot()._S->Is<Slot_State_ScoreAnimation>();
    });
    Slot().freeGame.FeatureWin = 100 * bet;
    Slot().freeGame.bonusWin = 101 * bet;
    bool closable = false;
    PlayUntil("the settlement's end", [&] {
        closable = closable || Slot().YouWinState;
        return !Slot().freeGame.bonusTime && Slot().IsAtRest();
    });
    EXPECT_FALSE(closable) << "a celebration of one bet can't be closed by the button";
    ExpectCreditSettled();
}

// A seat that comes with a free game whose spins have all been played takes it up with the wins it stored, and
// settles it at once to the free game's song: the free spins' win, the starting spin's and their sum, with the logo's
// second part away.
TEST_F(LusterTokensRound, AFreeGameTakenUpWithNoSpinLeftSettlesTheStoredWins) {
    GameInfoGlobal& round = Round();
    round.FreeGameAction = true;
    round.FreeGameRoundTotal = round.FreeGameRound = 8;
    round.FreeGameMultiplier = 2;
    round.FeatureWin = 2;
    round.FreeGameTotalWin = 12;
    const Object listener;
    bool loaded = false;
    Scenes::Loaded().Subscribe(listener, [&](const std::string&) { loaded = true; });
    Scenes::Load(GameScense(GameKind::LusterTokens));
    WaitUntil("the scene", [&] { return loaded; });
    WaitUntil("the settlement", [] { return Slot().banner->IsOpen(); });
    EXPECT_FALSE(Scenes::FindNode("LogoTitle", true)->ActiveSelf());
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(12));
    std::vector<std::string> values;
    Node& card = *Scenes::FindNode("BannerCard");
    for (int index = 0; index < card.ChildCount(); ++index) {
        if (Node& child = card.Child(index); child.name == "BannerValue") {
            values.push_back(child.Get<Text>().GetText());
        }
    }
    EXPECT_THAT(values, testing::ElementsAre(ScoreText(10), ScoreText(2)));
    // The free game's song, once the song of the scene before has faded.
    WaitUntil("the free game's song", [] {
        return GameAudio().IsSpecialSongPlaying(LusterTokens_Song::LTU_FreeBGM) || !Slot().banner->IsOpen();
    });
    EXPECT_TRUE(Slot().banner->IsOpen());
    WaitUntil("rest", [] { return Slot().IsAtRest(); });
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_TRUE(Scenes::FindNode("LogoTitle", true)->ActiveSelf());
    WaitUntil("the base game's song",
              [] { return GameAudio().IsSpecialSongPlaying(LusterTokens_Song::LTU_normalBGM); });
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock);
}

}  // namespace

}  // namespace luster_tokens
}  // namespace gh

#include "core/text/CreditDisplay.h"
#include "core/ui/Look.h"
#include "engine/Scenes.h"
#include "engine/motion/Animator.h"
#include "games/slots/AbyssHexer/Manager.h"
#include "games/slots/AbyssHexer/Sounds.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::abyss_hexer {
namespace {

class AbyssHexerRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("AbyssHexer");
    }
};

// Another game may have left values in the store that some games hold back from the count-up; this one holds nothing
// back, so the shown win ends on the server's.
TEST_F(AbyssHexerRound, TheCountUpEndsOnTheWholeWinWhateverAnotherGameLeftInTheStore) {
    Round().LeftRollActor = 40;
    Round().RightRollActor = 25;
    Deal("win");
    Stake();
    PlayOut();
    ExpectCreditSettled();
    EXPECT_NEAR(MainUser().ArtWinCredit(), MainUser().GameWinCredit(), 0.005);
    EXPECT_GT(MainUser().ArtWinCredit(), 0);
}

// The free game opens on its own sounds: the scatters' hit, the opening a second later and its song three seconds
// after that. It ends on its ending sound with the base game's song half a second later, and the last spin's lines
// and veil stand through the ending, the total's celebration and the idle after it, until the next spin.
TEST_F(AbyssHexerRound, TheFreeGameOpensAndEndsOnItsOwnSoundsAndLeavesTheLastWinOnShow) {
    using enum AbyssHexer_Sound;
    using enum AbyssHexer_Song;
    constexpr double kFade = 1.1;  // a song gives way to the next over a second
    SoundPlays plays;
    Deal("free-games-ending-on-a-win");
    Stake();
    PlayUntil("the opening", [&] { return plays.Of(snd_bonus_opening_1) > 0; });
    EXPECT_GE(plays.Of(snd_scatter_hit), 1);
    Wait(2.7);
    EXPECT_EQ(plays.Of(bgm_bonus), 0) << "the free game's song came too soon";
    Wait(0.6);
    EXPECT_EQ(plays.Of(bgm_bonus), 1);
    Wait(kFade);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(bgm_bonus));

    const AbyssHexer_PanelControl& panel = *Scenes::Find<AbyssHexer_PanelControl>();
    const AbyssHexer_QvGM& game = *Scenes::Find<AbyssHexer_QvGM>();
    bool lastSpinVeiled = false;
    PlayUntil("the ending", [&] {
        if (game._S->Is<Slot_State_ScoreAnimation>()) {
            lastSpinVeiled = panel.Filter->ActiveSelf();
        }
        return plays.Of(snd_bonus_ending_1) > 0;
    });
    ASSERT_TRUE(lastSpinVeiled) << "the last free spin should win on its lines";
    EXPECT_TRUE(panel.Filter->ActiveSelf()) << "the last spin's win went as the free game ended";
    const int normalSongs = plays.Of(bgm_normal_reel);
    Wait(0.3);
    EXPECT_EQ(plays.Of(bgm_normal_reel), normalSongs) << "the base game's song came too soon";
    Wait(0.5);
    EXPECT_EQ(plays.Of(bgm_normal_reel), normalSongs + 1);
    Wait(kFade);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(bgm_normal_reel));
    PlayOut();
    ExpectCreditSettled();
    EXPECT_TRUE(panel.Filter->ActiveSelf()) << "the idle after the free game closed the last spin's win";
    EXPECT_FALSE(panel.free->ActiveSelf());
}

// The purple orb turns the scenery at once as it lands, and the orbs' end turns it back at once. As the orbs pay,
// each frame tells the size of its multiplier (from 9, from 6, below 6) and the largest stands over the others
// until the orbs' end.
TEST_F(AbyssHexerRound, ThePurpleSceneryTurnsAtOnceAndTheOrbsPayByTheSizeOfTheirMultipliers) {
    using enum AbyssHexer_Sound;
    SoundPlays plays;
    const AbyssHexer_PanelControl& panel = *Scenes::Find<AbyssHexer_PanelControl>();
    AbyssHexer_QvGM& game = *Scenes::Find<AbyssHexer_QvGM>();
    ASSERT_TRUE(panel.purpleScenery);
    // The node that holds every cell of the window, and each cell's nodes below it.
    const auto above = [](const Node* node) {
        std::vector<const Node*> chain;
        for (; node != nullptr; node = node->Parent()) {
            chain.push_back(node);
        }
        return chain;
    };
    const std::vector<const Node*> lastCell = above(&game.reels->FrontCell(kCells - 1).GetNode());
    const auto below = [&](int cell) {
        std::vector<const Node*> chain;
        for (const Node* node : above(&game.reels->FrontCell(cell).GetNode())) {
            if (std::ranges::count(lastCell, node) > 0) {
                break;
            }
            chain.push_back(node);
        }
        return chain;
    };
    const auto places = [&] {
        std::vector<int> places;
        for (int cell = 0; cell < kCells; ++cell) {
            for (const Node* node : below(cell)) {
                places.push_back(node->SiblingIndex());
            }
        }
        return places;
    };
    const std::vector<int> before = places();
    Deal("purple-orb");
    Stake();
    PlayUntil("the purple orb", [&] { return plays.Of(snd_reel_spin_delay_2) > 0; });
    EXPECT_EQ(panel.purpleScenery->alpha, 1);
    EXPECT_TRUE(panel.purpleScenery->ActiveSelf());

    PlayUntil("the payout", [&] { return plays.Of(snd_payout_2) > 0; });
    const Orbs& orbs = game.orbInfo;
    ASSERT_GE(orbs.orbCount(), 3);
    const auto tint = [](int multiplier) {
        return multiplier >= 9 ? kMultiplierColors[4] : multiplier >= 6 ? look::kGold : Rgb(0x7CD8FF);
    };
    for (const Orbs::Orb& orb : orbs.orbPositionRate) {
        ASSERT_TRUE(orb.after);
        const Node& frame = *game.reels->FrontCell(orb.cell).GetNode().FindChild("Frame");
        SCOPED_TRACE(testing::Message() << "orb x" << *orb.after);
        EXPECT_TRUE(frame.ActiveSelf());
        EXPECT_EQ(frame.color, tint(*orb.after));
    }
    // Of orbs that share the largest multiplier, the last stands over all.
    int largest = -1;
    for (const Orbs::Orb& orb : orbs.orbPositionRate) {
        largest = orb.after == orbs.maxRate ? orb.cell : largest;
    }
    ASSERT_GE(largest, 0);
    for (const Node* node : below(largest)) {
        EXPECT_EQ(node->SiblingIndex(), std::ssize(node->Parent()->Children()) - 1)
            << node->name << " is not drawn over its siblings";
    }

    PlayUntil("the orbs' end", [&] { return plays.Of(snd_extra_ending_2) > 0; });
    Wait(1.05);
    EXPECT_EQ(panel.purpleScenery->alpha, 0);
    EXPECT_FALSE(panel.purpleScenery->ActiveSelf());
    EXPECT_EQ(places(), before) << "the largest orb stays over the others";
    PlayOut();
    ExpectCreditSettled();
}

// A scatter or an orb that comes to rest lights a glow behind its cell, the purple orb one of its own; the glows
// stand through the orb feature and go as the next spin starts.
TEST_F(AbyssHexerRound, ScattersAndOrbsLightAGlowBehindTheirCellsAsTheyLand) {
    AbyssHexer_QvGM& game = *Scenes::Find<AbyssHexer_QvGM>();
    const auto backing = [&](int cell) -> const Image& {
        return *game.reels->FrontCell(cell).GetNode().FindChild("Backing")->Find<Image>();
    };
    for (int cell = 0; cell < kCells; ++cell) {
        ASSERT_NE(game.reels->FrontCell(cell).GetNode().FindChild("Backing"), nullptr)
            << "no glow behind cell " << cell;
    }
    Deal("purple-orb");
    Stake();
    PlayUntil("the orb feature", [&] { return game._S->Is<Slot_State_ScoreAnimation>(); });
    const Board& board = game.reels->mResult;
    ASSERT_GT(std::ranges::count(board, PBall), 0);
    for (int cell = 0; cell < kCells; ++cell) {
        SCOPED_TRACE(testing::Message() << "cell " << cell << ", symbol " << board[cell]);
        const bool lit = board[cell] == Scatter || IsOrb(board[cell]);
        EXPECT_EQ(backing(cell).GetNode().ActiveSelf(), lit);
        if (lit) {
            EXPECT_EQ(backing(cell).sprite, FindSprite(board[cell] == PBall ? "PurpleBacking" : "OrbBacking"));
        }
    }
    PlayOut();
    const int purple = static_cast<int>(std::ranges::find(board, PBall) - board.begin());
    EXPECT_TRUE(backing(purple).GetNode().ActiveSelf()) << "the glow went before the next spin";
    Deal("lose");
    Stake();
    PlayUntil("the next roll", [&] { return game._S->Is<Slot_State_RollRun>(); });
    for (int cell = 0; cell < kCells; ++cell) {
        EXPECT_FALSE(backing(cell).GetNode().ActiveSelf()) << "cell " << cell;
    }
    PlayOut();
    ExpectCreditSettled();
}

// The free games' banner goes as the opening ends, also when the presentation's routines are stopped under it (as a
// purple orb landing on the first free spin does), instead of standing over the reels through the free game.
TEST_F(AbyssHexerRound, TheFreeGamesBannerGoesInItsTimeWhenTheOpeningIsCutShort) {
    const AbyssHexer_PanelControl& panel = *Scenes::Find<AbyssHexer_PanelControl>();
    AbyssHexer_QvGM& game = *Scenes::Find<AbyssHexer_QvGM>();
    SoundPlays plays;
    Deal("free-games");
    Stake();
    PlayUntil("the opening", [&] { return plays.Of(AbyssHexer_Sound::snd_bonus_opening_1) > 0; });
    EXPECT_TRUE(panel.Shown(11));
    game.bingoArtController->StopAllRoutines();
    Wait(5.1);
    EXPECT_FALSE(panel.Shown(11)) << "the banner stayed";
    PlayOut();
    ExpectCreditSettled();
}

// Three scatters in a free spin settle the free game as its last spin does: its ending and the celebration of its
// total. While the server still owes free spins, the free game then opens again on those scatters and plays on by
// itself, each spin free; on the last spin it only ends.
TEST_F(AbyssHexerRound, ScattersInAFreeSpinSettleTheFreeGameAndOpenItAgainWhileSpinsRemain) {
    using enum AbyssHexer_Sound;
    AbyssHexer_QvGM& game = *Scenes::Find<AbyssHexer_QvGM>();
    const AbyssHexer_PanelControl& panel = *Scenes::Find<AbyssHexer_PanelControl>();
    SoundPlays plays;
    // The practice server deals no third scatter in a free spin: the shown spin is given three.
    const auto threeScatters = [&] {
        game.count_Scatter = kFewestScatters;
        game.bingoArtController->grid.scatters = {0, 4, 8};
    };
    Deal("free-games-ending-quietly");
    Stake();
    PlayUntil("a free spin's score", [&] {
        return game._S->Is<Slot_State_ScoreAnimation>() && Round().FreeGameAction && Round().FreeGameRound == 2;
    });
    threeScatters();
    PlayUntil("the ending", [&] { return plays.Of(snd_bonus_ending_1) > 0; });
    PlayUntil("the opening again", [&] { return plays.Of(snd_bonus_opening_1) > 1; }, 30);
    PlayUntil("the next free spin", [&] { return game._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(Round().FreeGameRound, 3) << "the server's next free spin";
    EXPECT_EQ(panel.free_Text->GetText(), fmt::format("3/{}", Round().FreeGameRoundTotal));
    EXPECT_NEAR(MainUser().ArtCredit(), MainUser().CurCredit(), 0.005) << "a free spin costs nothing";

    PlayUntil("the last free spin's score", [&] {
        return game._S->Is<Slot_State_ScoreAnimation>() && Round().FreeGameAction &&
               Round().FreeGameRound == Round().FreeGameRoundTotal;
    });
    threeScatters();
    const int endings = plays.Of(snd_bonus_ending_1);
    PlayOut();
    EXPECT_EQ(plays.Of(snd_bonus_ending_1), endings + 1);
    EXPECT_EQ(plays.Of(snd_bonus_opening_1), 2) << "a finished free game opened again";
    EXPECT_FALSE(game.freeGame.bonusTime);
    ExpectCreditSettled();
}

// A free spin moves the counter's figure before its slash on by one; what stands after the slash is left as the
// opening wrote it, even where the store's count of spins granted has changed.
TEST_F(AbyssHexerRound, AFreeSpinMovesOnOnlyTheSpinsPlayedOfTheCounter) {
    const AbyssHexer_QvGM& game = *Scenes::Find<AbyssHexer_QvGM>();
    const AbyssHexer_PanelControl& panel = *Scenes::Find<AbyssHexer_PanelControl>();
    Deal("free-games");
    Stake();
    PlayUntil("the first free spin's score", [&] {
        return game._S->Is<Slot_State_ScoreAnimation>() && Round().FreeGameAction && Round().FreeGameRound == 1;
    });
    const int total = Round().FreeGameRoundTotal;
    ASSERT_GT(total, 2);
    EXPECT_EQ(panel.free_Text->GetText(), fmt::format("1/{}", total));
    const std::string granted = fmt::format("/{}", total + 5);
    panel.free_Text->SetText("1" + granted);
    PlayUntil("the second free spin", [&] { return game._S->Is<Slot_State_RollRun>() && Round().FreeGameRound == 2; });
    EXPECT_EQ(panel.free_Text->GetText(), "2" + granted);
    PlayOut();
    ExpectCreditSettled();
}

// Three scatters in the base game: the figure plays its free-spin pose once, it doesn't loop it.
TEST_F(AbyssHexerRound, TheFigurePlaysItsFreeSpinPoseOnceOnThreeScatters) {
    SoundPlays plays;
    const AbyssHexer_PanelControl& panel = *Scenes::Find<AbyssHexer_PanelControl>();
    Deal("free-games");
    Stake();
    PlayUntil("the scatters' win", [&] { return plays.Of(AbyssHexer_Sound::snd_scatter_hit) > 0; });
    EXPECT_EQ(panel.Playing(6), "freespin");
    EXPECT_TRUE(panel.GOskeletons[6]->Get<Animator>().IsIn("hit"));
    PlayOut();
    ExpectCreditSettled();
}

// The extra reel's add writes each orb's new value in the look of its size, where and as large as the orb's figures
// stood: a hundred reached by the add is not drawn smaller and lower, as one that lands does.
TEST_F(AbyssHexerRound, AnOrbRaisedToAHundredKeepsThePlaceAndSizeOfItsFigures) {
    using enum AbyssHexer_Sound;
    SoundPlays plays;
    AbyssHexer_QvGM& game = *Scenes::Find<AbyssHexer_QvGM>();
    Deal("orb-feature");
    Stake();
    PlayUntil("the extra reel", [&] { return plays.Of(snd_extra_reel_spin) > 0; });
    Orbs::Orb& orb = game.bingoArtController->grid.orbs.orbPositionRate.at(0);
    ASSERT_LT(orb.multiplier, kLargestMultiplier);
    orb.after = kLargestMultiplier;
    const Node& label = game.reels->FrontCell(orb.cell).label->GetNode();
    const Vec3 scale = label.scale;
    const Vec3 place = label.position;
    PlayUntil("the payout", [&] { return plays.Of(snd_payout_2) > 0; });
    EXPECT_EQ(game.reels->FrontCell(orb.cell).label->GetText(), "x100");
    EXPECT_EQ(label.scale, scale);
    EXPECT_EQ(label.position, place);
    PlayOut();
}

// The spin that wins the free games already comes with the free game's flag, at round 0: its lines are priced at the
// free game's multiplier, as the free spins' are, and so is the round's local win.
TEST_F(AbyssHexerRound, TheSpinThatWinsTheFreeGamesPaysItsLinesAtTheFreeGamesMultiplier) {
    AbyssHexer_QvGM& game = *Scenes::Find<AbyssHexer_QvGM>();
    Deal("free-games");
    Stake();
    PlayUntil("the trigger's result", [] { return Round().FreeGameAction; });
    ASSERT_EQ(Round().FreeGameRound, 0);
    Round().FreeGameMultiplier = 3;
    // A line of five Js, away from the scatters, so that the trigger wins on a line; the server paid another board.
    const ExpectedErrors mismatch("伺服器分數有異");
    for (const int cell : kLines[0]) Round().SlotInfo[cell] = J;
    PlayUntil("the trigger's score", [&] { return game._S->Is<Slot_State_ScoreAnimation>(); });
    const std::vector<Win>& wins = game.bingoArtController->grid.wins;
    ASSERT_FALSE(wins.empty());
    const double lineBet = MainUser().TotalBet / MainUser().LineCount;
    double total = 0;
    for (const Win& win : wins) {
        EXPECT_NEAR(win.amount, win.pay * lineBet * 3, 1e-9) << "line " << win.line;
        total += win.amount;
    }
    EXPECT_NEAR(game.LocalTotalWin, total, 1e-9);
    Round().FreeGameMultiplier = 1;
    PlayOut();
}

// Back at the machine in the middle of a free game, the counter reads the round played and the rounds won, the
// shown win is the free game's so far, and the rounds left play on by themselves.
TEST_F(AbyssHexerRound, AFreeGameLeftHalfwayGoesOnWhereItWas) {
    Deal("free-games");
    Stake();
    PlayUntil("the second free round", [] { return Round().FreeGameAction && Round().FreeGameRound >= 2; });
    KillClient();
    SignIn();
    TakeSeat("AbyssHexer");
    const int round = Round().FreeGameRound;
    const int total = Round().FreeGameRoundTotal;
    ASSERT_LT(round, total);
    AbyssHexer_QvGM& game = *Scenes::Find<AbyssHexer_QvGM>();
    EXPECT_EQ(game.crl_Panel->free_Text->GetText(), fmt::format("{}/{}", round, total));
    EXPECT_TRUE(game.crl_Panel->free->ActiveInHierarchy());
    EXPECT_NEAR(MainUser().ArtWinCredit(), Round().FreeGameTotalWin, 0.005);
    EXPECT_TRUE(game.freeGame.bonusTime);
    PlayUntil("the last free round", [&] { return Round().FreeGameRound == total; });
    PlayOut();
    ExpectCreditSettled();
}

// A landed orb's figures are drawn smaller and lower only for a hundred itself; any other value, above a hundred too,
// stands at full size where two figures stand.
TEST_F(AbyssHexerRound, OnlyAHundredIsDrawnSmallerAndLower) {
    AbyssHexer_QvGM& game = *Scenes::Find<AbyssHexer_QvGM>();
    CellView& front = game.reels->FrontCell(4);
    const Node& label = front.label->GetNode();
    const auto look = [&](int multiplier) {
        AbyssHexer_BingoArtControl::WriteMultiplier(front, multiplier);
        return std::pair(label.scale, label.position);
    };
    const auto usual = look(42);
    const auto hundred = look(kLargestMultiplier);
    EXPECT_LT(hundred.first.x, usual.first.x);
    EXPECT_LT(hundred.second.y, usual.second.y);
    EXPECT_EQ(look(120), usual);
    EXPECT_EQ(front.label->GetText(), "x120");
}

// The greeting plays once the loading cover is gone, at a seat and offline alike.
class AbyssHexerGreeting : public ClientTest {};

TEST_F(AbyssHexerGreeting, PlaysOnceAtEveryStartOfTheSceneOfflineToo) {
    SoundPlays plays;
    SignIn();
    Enter("AbyssHexer");
    WaitUntil("the greeting at a seat", [&] { return plays.Of(AbyssHexer_Sound::snd_welcome) > 0; });
    Wait(1);
    EXPECT_EQ(plays.Of(AbyssHexer_Sound::snd_welcome), 1);
    KillClient();
    plays.Clear();
    EnterInTestMode("AbyssHexer");
    WaitUntil("the greeting offline", [&] { return plays.Of(AbyssHexer_Sound::snd_welcome) > 0; });
    Wait(1);
    EXPECT_EQ(plays.Of(AbyssHexer_Sound::snd_welcome), 1);
}

class AbyssHexerOffline : public ClientTest {
protected:
    void SetUp() override { EnterInTestMode("AbyssHexer"); }
};

TEST_F(AbyssHexerOffline, ItPlaysInARoomOfItsOwnOfOneToTenLines) {
    EXPECT_EQ(Room().BetUnit.size(), 20U);
    EXPECT_EQ(Room().LineMinLimit(), 1);
    EXPECT_EQ(Room().LineMaxLimit, 10);
    EXPECT_EQ(MainUser().CurCredit(), 20000);
}

}  // namespace
}  // namespace gh::abyss_hexer

// RetroDarling's stamps as the round shows them: a full counter writes each stamp's value on the lips that landed on
// it, and the free game's box counts its spins alone until the settlement is over.
#include "engine/Scenes.h"
#include "games/slots/RetroDarling/Manager.h"
#include "games/slots/RetroDarling/Rules.h"
#include "games/slots/RetroDarling/Sounds.h"
#include "games/slots/RetroDarling/Stamps.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

class RetroDarlingRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("RetroDarling");
    }
};

// The stamps award before the round's lines, which are lit at once after them, however many lips were stamped.
TEST_F(RetroDarlingRound, TheLinesLightAsTheStampsAward) {
    Deal("stamp-award-all");
    Stake();
    const auto& game = *Scenes::Find<SlotGame>();
    const Node& tags = game.reels->GetNode().Child("WinShow/Tags");
    WaitUntil("the awards", [&] { return tags.ChildCount() > 0; }, kRoundTimeout);
    EXPECT_TRUE(game.winShow->bingoAnimPlay);
    PlayOut();
}

// Cars lit without a line win don't hold the round's end for their animation: it ends half a second of the state's
// clock into the score.
TEST_F(RetroDarlingRound, CarsLitWithoutALineWinEndTheRoundAtOnce) {
    Deal("anticipation");
    Stake();
    const auto& game = *Scenes::Find<SlotGame>();
    WaitUntil("the score", [&] { return game._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
    float clock = 0;
    WaitUntil("the round's end", [&] {
        if (!game._S->Is<Slot_State_ScoreAnimation>()) return true;
        clock = game.AnimRunTime;
        return false;
    });
    ASSERT_FALSE(game.winShow->Lit().empty()) << "the cars";
    ASSERT_EQ(MainUser().GameWinCredit(), 0) << "no line win";
    EXPECT_NEAR(clock, 0.5f, 0.05f);
    PlayOut();
}

// A lit car plays its animation without a frame; a line's cells, lips and darlings alike, are framed.
TEST_F(RetroDarlingRound, ALitCarTakesNoWinFrame) {
    const auto& game = *Scenes::Find<SlotGame>();
    const auto framed = [&](int cell) { return game.reels->Front(cell).GetNode().Child("Frame").ActiveSelf(); };
    for (const auto& [scenario, car] : {std::pair{"anticipation", true}, std::pair{"wild-line", false}}) {
        Deal(scenario);
        Stake();
        WaitUntil("the show", [&] { return !game.winShow->Lit().empty(); }, kRoundTimeout);
        for (const int cell : game.winShow->Lit()) {
            const bool isCar = game.reels->Front(cell).Symbol() == retro_darling::跑車;
            EXPECT_EQ(framed(cell), !isCar) << scenario << " cell " << cell;
            if (car) EXPECT_TRUE(isCar) << scenario << " lights its cars alone";
        }
        PlayOut();
    }
}

// Entered without stamp values, the first round's values are written as they come, without a pop or its sound; from
// then on a value that changes pops with the sound.
TEST_F(RetroDarlingRound, TheFirstStampValuesAreWrittenWithoutTheirSound) {
    ASSERT_TRUE(Round().WheelInfo.empty()) << "a new player enters without stamp values";
    const Node& stamps = Scenes::Find<retro_darling::StampBoard>()->GetNode();
    const auto written = [&] {
        std::vector<std::string> texts;
        for (int stamp = 0; stamp < retro_darling::kStamps; ++stamp) {
            texts.push_back(stamps.Child(fmt::format("Stamp{}/Value", stamp)).Get<Text>().GetText());
        }
        return texts;
    };
    const auto expected = [] {
        std::vector<std::string> texts;
        for (const int value : Round().WheelInfo) texts.push_back(retro_darling::StampText(value));
        return texts;
    };
    std::vector<int> last;
    int changes = 0;
    // A full counter starts a new cycle of stamps.
    const std::vector<const char*> deals{"lose", "stamp-award", "lose", "lose"};
    for (int round = 0; round < std::ssize(deals); ++round) {
        Deal(deals[round]);
        const SoundPlays plays;
        Stake();
        PlayOut();
        const std::vector<int> values = Round().WheelInfo;
        ASSERT_EQ(std::ssize(values), retro_darling::kStamps);
        const bool changed = !last.empty() && values != last;
        EXPECT_EQ(plays.Of(retro_darling::RetroDarling_Sound::StampEffect), changed ? 1 : 0) << "round " << round;
        EXPECT_EQ(written(), expected()) << "round " << round;
        changes += changed ? 1 : 0;
        last = values;
    }
    EXPECT_GT(changes, 0) << "the deals change a stamp";
}

// The award reads every value followed by "*", a 1 too, which the stamp itself leaves blank.
TEST_F(RetroDarlingRound, AFullCounterWritesEveryStampsValueOnItsLips) {
    Deal("stamp-award-all");
    Stake();
    const auto& game = *Scenes::Find<SlotGame>();
    const Node& tags = game.reels->GetNode().Child("WinShow/Tags");
    WaitUntil("the awards", [&] { return tags.ChildCount() == retro_darling::kStamps; }, kRoundTimeout);
    std::vector<std::string> shown;
    for (const Node* tag : tags.Children()) {
        shown.push_back(tag->Get<Text>().GetText());
    }
    std::vector<std::string> values;
    for (const int value : Round().WheelInfo) {
        values.push_back(fmt::format("{}*", value));
    }
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(values));
    EXPECT_THAT(values, testing::Contains("1*")) << "the deal holds a stamp of 1";
    PlayOut();
}

// The wild's hit on the stamps is heard once with lips on stamps, and not at all with a full counter and none there.
TEST_F(RetroDarlingRound, TheStampsAreHitOnlyByLipsOnThem) {
    for (const auto& [scenario, hits] : {std::pair{"stamp-award", 1}, std::pair{"stamp-award-bare", 0}}) {
        Deal(scenario);
        const SoundPlays plays;
        Stake();
        PlayOut();
        EXPECT_EQ(Round().RightRollActor, retro_darling::kNormalStampCycle) << scenario;
        EXPECT_EQ(plays.Of(retro_darling::RetroDarling_Sound::WildHit), hits) << scenario;
    }
}

// A free game left with sticky wilds comes back with them: each stays on its cell, its stamp under a wild.
TEST_F(RetroDarlingRound, AFreeGameTakenUpAgainKeepsItsStickyWilds) {
    const auto stuck = [] {
        Cells cells;
        for (int stamp = 0; stamp < std::ssize(Round().LeftWild_X); ++stamp) {
            if (Round().LeftWild_X[stamp] == 1) {
                cells.push_back(retro_darling::kFirstStampCell + stamp);
            }
        }
        return cells;
    };
    Deal("sticky-wilds");
    Stake();
    PlayUntil("a sticky wild", [&] {
        return !stuck().empty() && Round().FreeGameAction && Round().FreeGameRound < Round().FreeGameRoundTotal;
    });
    const Cells cells = stuck();
    KillClient();
    SignIn();
    TakeSeat("RetroDarling");
    const auto& game = *Scenes::Find<SlotGame>();
    for (const int cell : cells) {
        EXPECT_EQ(game.reels->Front(cell).Symbol(), retro_darling::嘴唇_FreeGame) << "cell " << cell;
        const Node& stamp = *Sight::Find(fmt::format("Stamp{}", cell - retro_darling::kFirstStampCell));
        EXPECT_TRUE(stamp.Get<Image>().sprite == FindSprite("StampWild")) << "cell " << cell;
    }
    PlayOut();
}

TEST_F(RetroDarlingRound, TheFreeGamesBoxCountsItsSpinsAlone) {
    Deal("free-games-10");
    Stake();
    const Node& box = *Scenes::FindNode("FreeGameBox", true);
    WaitUntil("the free game", [&] { return box.ActiveInHierarchy(); }, kRoundTimeout);
    EXPECT_TRUE(box.Child("FreeSpinsLeft").ActiveSelf());
    EXPECT_FALSE(box.Child("FreeGameWin").ActiveSelf());
    EXPECT_FALSE(box.Child("FreeGameWinCaption").ActiveSelf());
    // Once the settlement is over the box goes, before the total's celebration and the way back.
    using Step = retro_darling::RetroDarling_QvGM::FreeGame_Enum;
    const auto& game = *Scenes::Find<retro_darling::RetroDarling_QvGM>();
    PlayUntil("the settlement", [&] { return game.Step() == Step::Settlement; });
    EXPECT_TRUE(box.ActiveInHierarchy());
    ASSERT_GT(Round().FreeGameTotalWin, 0) << "the deal's free game wins";
    const double bet = std::exchange(MainUser().TotalBet, 1e-4);  // so that the total is celebrated for a while
    WaitUntil("the celebration", [&] { return game.Step() == Step::End; }, kRoundTimeout);
    MainUser().TotalBet = bet;
    EXPECT_FALSE(box.ActiveInHierarchy());
    PlayOut();
}

// The settlement's end starts the transition out, over the celebration; only at its end is the free game over on
// screen: its scenery, its counter and its sticky wilds stay until then.
TEST_F(RetroDarlingRound, TheFreeGameClosesAtTheEndOfItsTransitionOut) {
    SoundPlays plays;
    Deal("free-games-10");
    Stake();
    using Step = retro_darling::RetroDarling_QvGM::FreeGame_Enum;
    const auto& game = *Scenes::Find<retro_darling::RetroDarling_QvGM>();
    const Node& transitions = *Scenes::FindNode("Transitions", true);
    const Node& counter = *Scenes::FindNode("StampCounter/Count", true);
    PlayUntil("the settlement's end", [&] { return game.Step() == Step::End; });
    EXPECT_TRUE(transitions.ActiveInHierarchy());
    EXPECT_EQ(plays.Of(retro_darling::RetroDarling_Sound::FreeGame_End), 1);
    EXPECT_TRUE(game.freeGame.bonusTime);
    EXPECT_EQ(counter.Get<Text>().GetText(), fmt::format("{}/5", Round().Prize));
    Wait(1.2f);
    EXPECT_EQ(game.Step(), Step::End) << "the transition still plays";
    WaitUntil("the transition's end", [&] { return game.Step() == Step::None; });
    EXPECT_FALSE(transitions.ActiveInHierarchy());
    EXPECT_FALSE(game.freeGame.bonusTime);
    EXPECT_EQ(counter.Get<Text>().GetText(), fmt::format("{}/10", Round().RightRollActor));
    PlayOut();
}

// A stamp shows nothing for a value of 1 and the value followed by "*" for any other; the settlement draws its game
// and feature wins smaller past 8 characters, and smaller again past 10.
TEST(RetroDarlingStamps, TextsAndSettlementFigures) {
    for (const auto& [value, text] : {std::pair{1, ""}, std::pair{3, "3*"}, std::pair{10, "10*"}, std::pair{0, "0*"}}) {
        EXPECT_EQ(retro_darling::StampText(value), text) << value;
    }
    using Game = retro_darling::RetroDarling_QvGM;
    for (const auto& [length, scale] :
         {std::pair{8, 1.f}, std::pair{9, 0.8f}, std::pair{10, 0.8f}, std::pair{11, 0.65f}}) {
        EXPECT_FLOAT_EQ(Game::SettlementFigureScale(length), scale) << length;
    }
}

// The settlement sets its game win and feature win side by side, the game win on the left, under the total.
TEST_F(RetroDarlingRound, SettlementSetsItsTwoWinsSideBySide) {
    const BannerText text = retro_darling::RetroDarling_QvGM::SettlementBanner(600, 200);
    EXPECT_EQ(text.headline, ScoreText(800));
    ASSERT_EQ(text.rows.size(), 2u);
    EXPECT_EQ(text.rows[0].value, ScoreText(600));
    EXPECT_EQ(text.rows[1].value, ScoreText(200));
    ASSERT_EQ(text.rowPlaces.size(), 2u);
    EXPECT_LT(text.rowPlaces[0].x, 0);
    EXPECT_GT(text.rowPlaces[1].x, 0);
    EXPECT_FLOAT_EQ(text.rowPlaces[0].y, text.rowPlaces[1].y);
}

// With the free game's counter full, a stamp whose lips award it takes its plain picture, a sticky wild's stamp too.
TEST_F(RetroDarlingRound, AnAwardingStampTakesItsPlainPictureUnderAStickyWild) {
    Deal("sticky-wilds");
    Stake();
    const auto& game = *Scenes::Find<SlotGame>();
    const Node& tags = game.reels->GetNode().Child("WinShow/Tags");
    const auto sticky = [&](int cell) { return game.reels->Front(cell).Symbol() == retro_darling::嘴唇_FreeGame; };
    PlayUntil("an award over a sticky wild", [&] {
        return Round().FreeGameAction && Round().Prize == retro_darling::kFreeStampCycle && tags.ChildCount() > 0 &&
               sticky(5);
    });
    const Node& stamp = *Sight::Find(fmt::format("Stamp{}", 5 - retro_darling::kFirstStampCell));
    EXPECT_TRUE(stamp.Get<Image>().sprite == FindSprite("Stamp"));
    PlayOut();
}

}  // namespace
}  // namespace gh

// The mugs as they are drawn and as they move at a round's start, over the base reels and over a free game's board, and
// what a full mug sets off over the boards.
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "games/slots/MaltPavilion/Manager.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh::malt_pavilion {
namespace {

class MaltPavilionMugs : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("MaltPavilion");
    }

    static MaltPavilion_QvGM& Slot() { return *Scenes::Find<MaltPavilion_QvGM>(); }
    static MugRow& Row(bool free) { return free ? *Slot().boardMugs.at(0) : *Slot().baseMugs; }
    static Node& MugNode(const MugRow& row, int reel) { return row.GetNode().Child(fmt::format("Mug{}", reel + 1)); }
    static float Fill(const MugRow& row, int reel) { return MugNode(row, reel).Child("Beer").Get<Image>().fillAmount; }
    static float Fill(bool free, int reel) { return Fill(Row(free), reel); }
    // The count's text, or nothing while it is hidden.
    static std::optional<std::string> Count(const MugRow& row, int reel) {
        const Node& count = MugNode(row, reel).Child("Count");
        if (!count.ActiveSelf()) return std::nullopt;
        return count.Get<Text>().GetText();
    }
    static std::optional<std::string> Count(bool free, int reel) { return Count(Row(free), reel); }
    static std::string Clip(const MugRow& row, int reel) {
        return std::string(MugNode(row, reel).Get<Animator>().StateName());
    }
    static MugList Mugs(const std::vector<int>& now, const std::vector<int>& before = {}) {
        return {.now = MugsFrom(now), .before = MugsFrom(before)};
    }
};

// Pairs 0,0  0,2  0,3  1,3  1,0: the fills of their levels, the count of the Wild Prost reel on its first round (and
// over a board, of the full mug too), and the covers of the two Wild Prost reels. A pair outside the eight kinds
// leaves its mug as it was.
TEST_F(MaltPavilionMugs, ARedrawShowsEachMugAsItStands) {
    for (const bool free : {false, true}) {
        SCOPED_TRACE(free ? "a board" : "the base reels");
        Row(free).Redraw(Mugs({0, 0, 0, 2, 0, 3, 1, 3, 1, 0}));
        const std::vector<float> fills{0, 0.66f, 1, 1, 0};
        for (int reel = 0; reel < kReels; ++reel) EXPECT_FLOAT_EQ(Fill(free, reel), fills[reel]) << reel;
        EXPECT_EQ(Count(free, 0), std::nullopt);
        EXPECT_EQ(Count(free, 2).has_value(), free);
        EXPECT_EQ(Count(free, 3), "3");
        EXPECT_EQ(Count(free, 4), std::nullopt);
        for (int reel = 0; reel < kReels; ++reel) EXPECT_EQ(Row(free).Covers(reel), reel >= 3) << reel;

        Row(free).Redraw(Mugs({0, 4, 2, 0, 0, 3, 1, 4, 1, 0}));
        EXPECT_FLOAT_EQ(Fill(free, 1), 0.66f);
        EXPECT_TRUE(Row(free).Covers(3));
        EXPECT_EQ(Count(free, 3), "3");
    }
}

// At a round's start, against the round before: a Wild Prost reel on its first round counts down from the full mug it
// had, the reel after its last round ends, and a reset ends every Wild Prost reel that stands; a mug that has emptied
// lifts its cover over the base reels only, and against a list of the round before shorter than the row no reel ends. A
// cover that comes up leaves its mug at the second level; one that goes plays its end first, over the reel's symbols.
TEST_F(MaltPavilionMugs, ARoundStartCountsDownAndEndsTheWildProstReels) {
    struct Case {
        const char* what;
        bool free;
        std::vector<int> before, now;
        bool reset;
        int reel;
        float fill;
        std::optional<std::string> count;
        bool covered;
    };
    const std::vector<int> five{0, 0, 0, 0, 0, 0, 0, 0};
    const auto with = [&](std::vector<int> mug) {
        mug.insert(mug.end(), five.begin(), five.end());
        return mug;
    };
    const std::vector<Case> cases{
        // The count takes "2" and keeps whether it shows: hidden after a redraw of a full base mug, shown on a board.
        {"full, then Wild Prost", false, with({0, 3}), with({1, 3}), false, 0, 0.66f, std::nullopt, true},
        {"full, then Wild Prost on a board", true, with({0, 3}), with({1, 3}), false, 0, 0.66f, "2", true},
        {"after its last round", false, with({1, 0}), with({0, 1}), false, 0, 0, std::nullopt, false},
        {"reset", false, with({1, 2}), with({1, 1}), true, 0, 0, std::nullopt, false},
        {"emptied", false, with({1, 1}), with({0, 0}), false, 0, 0, std::nullopt, false},
        {"emptied on a board", true, with({1, 1}), with({0, 0}), false, 0, 0.42f, "1", true},
        {"after a short list", false, {1, 0}, with({0, 2}), false, 0, 0, std::nullopt, true},
        {"Wild Prost out of an empty mug", false, with({0, 0}), with({1, 3}), false, 0, 0.66f, std::nullopt, true},
        // A reset ends the Wild Prost reels that stand, not one whose overlay is only now coming up: that one's count
        // goes, and its start fills the mug again.
        {"reset as it turns Wild Prost", false, with({0, 3}), with({1, 3}), true, 0, 0.66f, std::nullopt, true},
        {"reset as it turns Wild Prost on its second level", false, with({0, 0}), with({1, 2}), true, 0, 0.66f,
         std::nullopt, true},
    };
    constexpr float kClips = 0.5f;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const ReelSet& reels = each.free ? Slot().boards->Reels(0) : *Slot().reels;
        Row(each.free).Redraw(Mugs(each.before));
        const bool wasCovered = Row(each.free).Covers(each.reel);
        Row(each.free).StartRound(Mugs(each.now, each.before), each.reset);
        if (wasCovered && !each.covered) {
            EXPECT_TRUE(Row(each.free).Covers(each.reel));
            EXPECT_TRUE(reels.Front(each.reel * 3).GetNode().Get<Animator>().IsIn("End"));
        }
        Wait(kClips);
        EXPECT_FLOAT_EQ(Fill(each.free, each.reel), each.fill);
        EXPECT_EQ(Count(each.free, each.reel), each.count);
        EXPECT_EQ(Row(each.free).Covers(each.reel), each.covered);
    }
}

// The mugs rock every 6 s: those of the boards, which are hidden when the scene starts, and the base mugs after a free
// game has hidden them.
TEST_F(MaltPavilionMugs, TheMugsRockEverySixSecondsWhetherTheyWereShownOrNot) {
    const auto rocksAgain = [this](const MugRow& row) {
        const Animator& clips = MugNode(row, 0).Get<Animator>();
        const auto rocking = [&] { return clips.IsIn("Loop") && clips.NormalizedTime() < 1; };
        WaitUntil("the rocking's end", [&] { return !rocking(); });
        WaitUntil("the next rocking", rocking, 6.5);
    };
    Deal("free-games");
    Stake();
    PlayUntil("the first free spin", [] { return Round().FreeGameRound == 1; });
    rocksAgain(*Slot().boardMugs.at(0));
    PlayOut();
    rocksAgain(*Slot().baseMugs);
}

// A free game taken up on entering holds the seat's mugs for its boards: the base mugs it hands back at its end, which
// were never set rocking, stand still, while those of the boards rock.
TEST_F(MaltPavilionMugs, TheBaseMugsOfAFreeGameTakenUpOnEnteringStandStill) {
    Deal("free-games");
    Stake();
    PlayUntil("the second free spin", [] { return Round().FreeGameRound == 2; });
    KillClient();
    SignIn();
    TakeSeat("MaltPavilion");
    const Animator& board = MugNode(*Slot().boardMugs.at(0), 0).Get<Animator>();
    WaitUntil("a board's mug rocking", [&] { return board.IsIn("Loop") && board.NormalizedTime() < 1; }, 6.5);
    PlayOut();
    const Animator& base = MugNode(*Slot().baseMugs, 0).Get<Animator>();
    constexpr float kLook = 0.1f;
    for (float waited = 0; waited < 7; waited += kLook) {
        Wait(kLook);
        ASSERT_FALSE(base.IsIn("Loop") && base.NormalizedTime() < 1) << "after " << waited << " s";
    }
}

// In the free game a mug that fills up counts again every Wild Prost reel on its first round, over all the boards and
// not only its own; a Wild Prost reel further on in its count is left as it stands.
TEST_F(MaltPavilionMugs, AMugThatFillsOnOneBoardCountsAgainTheNewWildProstReelsOfEveryBoard) {
    const auto rolling = [](int round) {
        return [round] { return Round().FreeGameRound == round && Slot()._S->Is<Slot_State_RollRun>(); };
    };
    const MugRow& first = *Slot().boardMugs.at(0);
    const MugRow& second = *Slot().boardMugs.at(1);
    Deal("wild-prost-boards");
    Stake();
    // The first board's second mug filled in the first free spin; its reel is Wild Prost now, counted down to 2.
    PlayUntil("the second free spin", rolling(2));
    EXPECT_EQ(Count(first, 1), "2");
    EXPECT_FLOAT_EQ(Fill(first, 1), 0.66f);
    WaitUntil("the second board's fourth mug fills", [&] { return Count(second, 3) == "3"; });
    EXPECT_EQ(Count(first, 1), "3");
    EXPECT_FLOAT_EQ(Fill(first, 1), 1);
    EXPECT_EQ(Clip(first, 1), "Reciprocal");

    PlayUntil("the third free spin", rolling(3));
    EXPECT_EQ(Count(second, 3), "2");
    WaitUntil("the first board's fifth mug fills", [&] { return Count(first, 4) == "3"; });
    EXPECT_EQ(Count(second, 3), "3");
    EXPECT_FLOAT_EQ(Fill(second, 3), 1);
    EXPECT_EQ(Clip(second, 3), "Reciprocal");
    EXPECT_EQ(Count(first, 1), "2") << "on its second round";
    EXPECT_FLOAT_EQ(Fill(first, 1), 0.66f);
    PlayOut();
    ExpectCreditSettled();
}

// The boards are drawn small, most of all upright; their counts must still be read at a glance there.
TEST_F(MaltPavilionMugs, ABoardsMugCountStandsTwentyFourUnitsTallEitherWayUp) {
    constexpr float kReadable = 24;
    const auto height = [](const MugRow& row) {
        const Text& count = MugNode(row, 0).Child("Count").Get<Text>();
        return count.style.size * count.GetNode().WorldScale().y;
    };
    Deal("free-games");
    Stake();
    PlayUntil("the first free spin", [] { return Round().FreeGameRound == 1; });
    for (const bool upright : {false, true}) {
        Screen::SetPortrait(upright);
        Wait(0.1);
        for (const Ref<MugRow>& row : Slot().boardMugs) EXPECT_GE(height(*row), kReadable) << upright;
    }
    PlayOut();
}

}  // namespace
}  // namespace gh::malt_pavilion

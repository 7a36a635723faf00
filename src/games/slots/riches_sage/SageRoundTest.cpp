/*
 * Checks the round decoder and the pure rules beside it without running a game. The fixture feeds
 * hand-made GameData through DecodeRound and reads the results back from the static Broadcast()
 * and the shared Round(), so it has to wipe both kinds of state after each test. The backdrop and
 * stop schedule tests need no fixture: they walk tables of inputs and expected results.
 */
#include "games/slots/riches_sage/SageGame.h"
#include "games/slots/riches_sage/SageRound.h"

#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"
#include "core/store/SysPlayerController.h"
#include "core/text/LocalizationManager.h"

namespace gh::riches_sage {
namespace {

class SageRoundTest : public testing::Test {
protected:
    void TearDown() override {
        // The record is a function-local static that outlives the test, so its splits, bags and
        // bats would otherwise still be there when the next test starts.
        Broadcast() = {};
        DropSharedState();
    }

    static void Decode(GameInfo info, bool luckyBags = true) {
        GameData round;
        round.userData = UserData{};
        // Every round gets a full board of one symbol, since a round without its first board is
        // not played. Whatever a test sets in SlotIcon or WildMultiplier is overwritten here.
        info.SlotIcon = std::vector<int>(kGrid.CellCount(), 銅錢);
        info.WildMultiplier = info.SlotIcon;
        round.gameInfo = std::move(info);
        DecodeRound(round, luckyBags);
    }
};

// What one round carried is never shown again with the next: the splits, the bags and their sums, and the bats.
TEST_F(SageRoundTest, EachBroadcastReplacesTheSplitsBagsAndBats) {
    // The eleven split values make two groups of four with three left over. The bag values make
    // three full groups: item 1 with 50 goes to the amount, item 2 with 3 to the multiple, and
    // item 0 is dropped.
    Decode({.LeftRollActor = 0,
            .PlayerFightMove = std::vector{0, 1, 0, 0, 1},
            .FreeGameAction = 1,
            .FreeGameTotalRound = 8,
            .FreeGameRound = 2,
            .LeftWild_X = std::vector<int>{2, 金發, 銀發, 7, 3, 銀發, 金發, 4, 9, 9, 9},
            .RightWild_X = std::vector{1, 50, 4, 2, 3, 7, 0, 9, 9}});
    const SageRound& sage = Broadcast();
    ASSERT_EQ(std::ssize(sage.purpleFaChangeInformation), 2);  // the short third group is dropped
    EXPECT_EQ(sage.purpleFaChangeInformation[1].type, PurpleFaChangeType::紫發正斜);
    EXPECT_EQ(sage.purpleFaChangeInformation[1].cell, 4);
    EXPECT_EQ(std::ssize(sage.luckyBags.bags), 2);  // the third has no item
    EXPECT_EQ(sage.luckyBags.amount, 50);
    EXPECT_EQ(sage.luckyBags.multiple, 3);
    EXPECT_EQ(sage.BatChangePosition, (std::vector{0, 1, 0, 0, 1}));
    EXPECT_EQ(Round().FreeGameRoundTotal, 8);

    // Both lists are now too short for even one group, so empty results prove that the old entries
    // were replaced. The reference taken above still sees this, because Broadcast() returns the
    // same object each time.
    Decode({.FreeGameAction = 0, .LeftWild_X = std::vector{2, 9}, .RightWild_X = std::vector{1, 9}});
    EXPECT_TRUE(sage.purpleFaChangeInformation.empty());
    EXPECT_TRUE(sage.luckyBags.bags.empty());
    EXPECT_EQ(sage.luckyBags.amount, 0);
    EXPECT_EQ(sage.luckyBags.multiple, 0);
    EXPECT_TRUE(sage.BatChangePosition.empty());
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_EQ(std::ssize(Round().SlotInfo_Frist), kGrid.CellCount());
}

TEST_F(SageRoundTest, RichesSage2KeepsNoBags) {
    // The three values form one complete bag, so only the false flag can keep the list empty.
    Decode({.RightWild_X = std::vector{1, 50, 4}}, false);
    EXPECT_TRUE(Broadcast().luckyBags.bags.empty());
}

// A bag of credit reads its amount in money as it stands, ungrouped and without decimals, after the money sign.
TEST_F(SageRoundTest, ACreditBagReadsItsAmountPlainWithTheMoneySign) {
    Localization().TxtMoneyUnit = "$";
    EXPECT_EQ(BagCreditText(12500), "$12500");
    EXPECT_EQ(BagCreditText(500), "$500");
}

// The hour is rounded up: a second past six o'clock is seven.
TEST(SageBackdrop, TheHourRoundedUpChoosesTheBackdrop) {
    struct Case {
        int hour, minute, second;
        bool afternoon;
        BgTimeEnum time;
    };
    // Worked through: 18:00:00 stays 18 and is morning, while 18:00:01 counts as 19 and is
    // evening. 6:00:00 stays 6, still evening, and 6:30 counts as 7, morning. With the afternoon
    // flag, 14:00:01 counts as 15 and turns to afternoon.
    const Case cases[] = {
        {18, 0, 0, false, BgTimeEnum::Morning},  {18, 0, 1, false, BgTimeEnum::Evening},
        {6, 30, 0, false, BgTimeEnum::Morning},  {6, 0, 0, false, BgTimeEnum::Evening},
        {23, 30, 0, false, BgTimeEnum::Evening}, {14, 0, 1, true, BgTimeEnum::Afternoon},
        {14, 0, 0, true, BgTimeEnum::Morning},   {18, 0, 1, true, BgTimeEnum::Evening},
    };
    for (const Case& test : cases) {
        const DateTime now{.hour = test.hour, .minute = test.minute, .second = test.second};
        EXPECT_EQ(TimeOfDay(now, test.afternoon), test.time) << test.hour << ":" << test.minute << ":" << test.second;
    }
}

// The seconds before each reel's stop order, and the reels that wait a frame first (f) or are held for a lion (h).
TEST(SageStops, EachEditionStopsItsReelsOnItsOwnSchedule) {
    // The editions differ in lionSuspense alone, so differing rows for the same kind of spin come
    // from that flag.
    const Edition two{}, five{.lionSuspense = true};
    struct Case {
        const char* what;
        // A reference, so both editions must be declared before the table and outlive it.
        const Edition& edition;
        std::vector<int> lionReels;
        bool free;
        std::vector<int> bats;
        std::array<float, 5> seconds;
        std::string marks;  // per reel: f, h, or -
    };
    // An empty bat list is valid input, also in a free spin. With suspense, lions on reels 0, 1
    // and 3 hold reels 2 to 4, the ones after the second lion, for 2.25 s each, while two lions in
    // a base spin hold none. In the last row the hold starts at reel 3, where the bat is.
    const Case cases[] = {
        {"2, no lion", two, {}, false, {}, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, "-----"},
        {"2, a lion", two, {3}, false, {}, {0.5f, 0.25f, 0.25f, 0.25f, 0.25f}, "-----"},
        {"2, free", two, {}, true, {0, 1, 1, 0, 0}, {0.5f, 0.4f, 0.4f, 0.4f, 0.4f}, "-ff--"},
        {"2, free, three lions", two, {0, 2, 4}, true, {}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, "-----"},
        {"5, two lions", five, {0, 1}, false, {}, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, "-----"},
        {"5, three lions", five, {0, 1, 3}, false, {}, {0.5f, 0.25f, 2.25f, 2.25f, 2.25f}, "--hhh"},
        {"5, free, no bats", five, {}, true, {}, {0, 0, 0, 0, 0}, "-----"},
        {"5, free, bats", five, {}, true, {1, 0, 0, 0, 0}, {0, 0.4f, 0.4f, 0.4f, 0.4f}, "f----"},
        {"5, free, two lions", five, {0, 1}, true, {0, 0, 0, 1, 0}, {0.5f, 0.4f, 0.4f, 2.25f, 2.25f}, "---hh"},
    };
    for (const Case& test : cases) {
        const std::array<StopWait, 5> waits = StopSchedule(test.edition, test.lionReels, test.free, test.bats);
        std::string marks;
        for (int reel = 0; reel < 5; ++reel) {
            EXPECT_FLOAT_EQ(waits[reel].seconds, test.seconds[reel]) << test.what << ", reel " << reel;
            // Held wins over frame, so a reel that has both shows only as h in the marks.
            marks += waits[reel].held ? 'h' : waits[reel].frame ? 'f' : '-';
        }
        EXPECT_EQ(marks, test.marks) << test.what;
        // The marks hide the frame wait of a held reel, so it is checked apart for the bat on reel
        // 3. The std::string makes this compare text; two const char* would compare addresses.
        if (std::string(test.what) == "5, free, two lions") EXPECT_TRUE(waits[3].frame) << "a bat's reel held too";
    }
}

}  // namespace
}  // namespace gh::riches_sage

/*
 * Checks what the player stores keep, replace or drop: on signing out, while a win is counted up,
 * and when texts from the server are read. The configuration, announcement and promotion tests
 * feed in broken or partial texts and pin down how much of each survives. Several tests call the
 * same setter repeatedly, because what is left over from the earlier call is the point.
 */
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "engine/Engine.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::Pair;

class PlayerStoreTest : public testing::Test {
    Engine engine_;
};

TEST_F(PlayerStoreTest, SigningOutKeepsWhatTheNextSignInOverwrites) {
    Players().NomalSignin("ann");
    Players().WriteInfo(16, SeatStatus::Lock);
    Players().CustomServiceInfo.ZaloLink = "https://example.com/";
    MainUser().LoginStatus = true;
    SpRank().SetCurMega(7);

    Players().ReseatAllData();
    EXPECT_FALSE(MainUser().LoginStatus);
    EXPECT_EQ(SpRank().Mega(), 0);
    EXPECT_EQ(Players().NeighborBetInfo.at(0).mSeatStatus, SeatStatus::Seat);
    // This seat was locked above, so its status shows that the seats really were reset.
    EXPECT_EQ(Players().NeighborBetInfo.at(16).mSeatStatus, SeatStatus::NoneSeat);
    EXPECT_EQ(Players().CustomServiceInfo.ZaloLink, "https://example.com/");
    // 16 was accepted above, and 17 is the first index past the end.
    EXPECT_THROW(Players().WriteInfo(17, SeatStatus::Seat), std::out_of_range);
}

// A win counted into the shown credit a frame at a time ends where the whole win would.
TEST_F(PlayerStoreTest, AWinCountedInSmallStepsAddsUpToTheWin) {
    constexpr int kFrames = 60;
    MainUser().SetArtCredit(10'025.88);
    // Each step is about 0.0433. Adding to a credit rounded to three places would gain 0.043 a
    // frame, 2.58 in the end, and miss the win by 0.02.
    for (int frame = 0; frame < kFrames; ++frame) MainUser().AddArtCredit(2.6 / kFrames);
    EXPECT_NEAR(MainUser().ArtCredit(), 10'028.48, 1e-9);
}

TEST_F(PlayerStoreTest, ReadsTheGameConfiguration) {
    Players().GameConfigSetting("old=1");
    // The new text replaces the old map, so "old" is gone. The later "a" wins, spaces and the line
    // break are trimmed, a value runs on past its second equals sign, and "stray" is dropped for
    // having none.
    Players().GameConfigSetting("a=0; a = 1;;\nb=x=y ;stray");
    // An empty text leaves the configuration as it was.
    Players().GameConfigSetting("");
    EXPECT_THAT(Players().GameConfig, ElementsAre(Pair("a", "1"), Pair("b", "x=y")));
}

TEST_F(PlayerStoreTest, AnnouncementsSurviveBadPieces) {
    AnnouncementInfo& info = Players().AnnoInfo;
    // The empty post and the one whose type is "x" are skipped, together with the block that
    // follows "x". Types 1 and 3 are stored; the second 1 then stops the filling, so type 4 is not
    // reached.
    info.SetAnnouncementInfo(
        "1;0;1,3#PS#1;2.5;0\f1\r\nHello\r\n\r\n\nAgain\f2\r\n\r\n\f9\nNine#AP##AP#x;1;1\f1\nLost#AP#3;8;1"
        "#AP#1;1;1#AP#4;1;1",
        5);
    EXPECT_TRUE(info.CarouseMarqueeFg);
    EXPECT_FALSE(info.BigWinMarqueeFg);
    EXPECT_EQ(info.announcePostTable->TypeSequence, "1,3");
    ASSERT_THAT(info.AnnoPostInfoes, ElementsAre(testing::Key(1), testing::Key(3))) << "a repeated type ends the map";
    const AnnoPostInfo& first = info.AnnoPostInfoes.at(1);
    EXPECT_EQ(first.DisplayDuration, 2.5);
    ASSERT_EQ(first.LangList.size(), 3u) << "a line of a lone carriage return is a line";
    EXPECT_THAT(first.LangList[0].Msg, ElementsAre("Hello", "", "Again"));
    EXPECT_THAT(first.LangList[1].Msg, ElementsAre(""));
    // A language number without a name of its own is still kept as a block.
    EXPECT_EQ(first.LangList[2].LangEm, static_cast<TargetLanguage>(9));

    // Serial number 5 has been handled already, so the text is ignored; read, its leading 0 would
    // have turned the carousel off.
    info.SetAnnouncementInfo("0;1;2#PS#2;1;1", 5);
    EXPECT_TRUE(info.CarouseMarqueeFg) << "the same serial number";
    // A new serial number with no posts clears the table but leaves the flag from before.
    info.SetAnnouncementInfo("0;1;2#PS#", 6);
    EXPECT_FALSE(info.announcePostTable);
    EXPECT_TRUE(info.CarouseMarqueeFg);
}

// A block is cut into lines first and loses its carriage returns after: a lone one is an empty line, not no line.
TEST_F(PlayerStoreTest, AnAnnouncementLineOfALoneCarriageReturnIsAnEmptyLine) {
    struct Case {
        const char* block;
        std::vector<std::string> lines;  // none: the block is dropped
    };
    // "1\n\n\n" has only empty lines after the language, so the block goes. In the fourth case the
    // first line is a lone carriage return, which names no language. In the last, carriage returns
    // inside a line vanish too, which joins A and B.
    for (const auto& [block, lines] : {Case{"1\r\nA\r\n\r\nB\r\n", {"A", "", "B"}}, Case{"1\r\n\r\n", {""}},
                                       Case{"1\n\n\n", {}}, Case{"\r\n1\r\nA", {}}, Case{"1\nA\r\rB", {"AB"}}}) {
        const auto table = AnnouncePost::AnnoPostDecodeTest(std::string("1;1;1#PS#1;6;0\f") + block);
        ASSERT_TRUE(table) << block;
        // The post stays even when its only block is dropped.
        ASSERT_EQ(table->AnnoPostList.size(), 1u) << block;
        const std::vector<AnnPostLang>& blocks = table->AnnoPostList[0].LangList;
        if (lines.empty()) {
            EXPECT_TRUE(blocks.empty()) << block;
        } else {
            ASSERT_EQ(blocks.size(), 1u) << block;
            EXPECT_EQ(blocks[0].LangEm, TargetLanguage::English) << block;
            EXPECT_EQ(blocks[0].Msg, lines) << block;
        }
    }
}

TEST_F(PlayerStoreTest, AShortAnnouncementHeadKeepsWhatItHasAndThePostsAreRead) {
    struct Case {
        const char* head;
        bool carousel;
        bool bigWins;
        std::optional<std::string> sequence;
    };
    // A missing third part gives no sequence, while an empty one gives an empty sequence. The
    // flags are on for 1 and off for 0 and 2, and a fourth part is ignored.
    for (const auto& [head, carousel, bigWins, sequence] :
         {Case{"1", true, false, std::nullopt}, Case{"0;1", false, true, std::nullopt}, Case{"1;2;", true, false, ""},
          Case{"2;1;4,1;extra", false, true, "4,1"}}) {
        const auto table = AnnouncePost::AnnoPostDecodeTest(std::string(head) + "#PS#3;8;1\f1\nLine");
        ASSERT_TRUE(table) << head;
        EXPECT_EQ(table->Action, carousel) << head;
        EXPECT_EQ(table->BigWinBroadcastFg, bigWins) << head;
        EXPECT_EQ(table->TypeSequence, sequence) << head;
        ASSERT_EQ(table->AnnoPostList.size(), 1u) << head;
        EXPECT_EQ(table->AnnoPostList[0].DisplayMode, 1) << head;
    }
}

TEST_F(PlayerStoreTest, PromotionsKeepAbsentKeysAndZeroBadOnes) {
    RebateInfo rebate;
    rebate.SetInfo({{"Rebate", "1.5"}, {"ValidBets", "9"}, {"RebateClaimDateEnd", "2026/07/01 10:30:00"}}, "E01");
    rebate.SetInfo({{"ValidBets", "many"}}, "E02");
    // The absent map returns early, so not even the code "E03" is stored.
    rebate.SetInfo({}, "E03");
    EXPECT_EQ(rebate.Rebate, 1.5);
    EXPECT_EQ(rebate.ValidBets, 0);
    EXPECT_EQ(rebate.RebateClaimDateEnd, (DateTime{2026, 7, 1, 10, 30}));
    EXPECT_EQ(rebate.GetAwardInfo, "E02");

    RankDataInfo rank;
    // "2,bob" lacks a value and is dropped, as is the player's own "9,me". "x,cy,3" is kept with
    // rank 0.
    rank.SetInfo({{"TopOdds", "1,ann,5,6,7,繁|简|Bear;2,bob;x,cy,3"}, {"TopOdds_M", "9,me"}}, "");
    ASSERT_EQ(rank.TopOddsInfo.size(), 2u);
    EXPECT_EQ(rank.TopOddsInfo[0].GetGameName(TargetLanguage::Burmese), "Bear");
    EXPECT_EQ(rank.TopOddsInfo[0].GetGameName(TargetLanguage::Thailand), "");
    EXPECT_EQ(rank.TopOddsInfo[1].Rank, 0);
    EXPECT_FALSE(rank.TopOddsInfo_Self);
}

// The ranking map is logged a line per key it holds, in the order the keys are read; others are not.
TEST_F(PlayerStoreTest, TheRankingMapLogsEachKeyItHoldsInTheOrderItIsRead) {
    std::vector<std::string> lines;
    const LogSink sink([&lines](LogLevel, std::string_view text) { lines.emplace_back(text); });
    RankDataInfo rank;
    // RankStat is given last here but must be logged first.
    rank.SetInfo({{"Tiger_M", "2,me,3"}, {"Unknown", "x"}, {"RankStat", "1"}}, "");
    EXPECT_THAT(lines, testing::ElementsAre(testing::EndsWith("RankStat : 1"), testing::EndsWith("Tiger_M : 2,me,3")));
}

}  // namespace
}  // namespace gh

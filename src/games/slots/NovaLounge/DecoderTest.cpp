// NovaLounge's decoder: its prize and grand jackpot, and a free-game step that leaves the rounds added alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Shared.h"
#include "core/Stores.h"
#include "rooms/GameDescriptor.h"
#include "tests/support/RoomDecode.h"

namespace gh::nova_lounge {
namespace {

class NovaLoungeDecoder : public testing::Test {
protected:
    void SetUp() override {
        GameInfoGlobal& store = Round();
        store.FreeGameRoundAdd = 2;
        store.FreeGameMultiplier = 5;
        store.FreeGameTotalWin = 40;
        store.FeatureWin = 4;
    }
    void TearDown() override { DropSharedState(); }

    static void Decode(GameInfo info) { DecodeRound(GameKind::NovaLounge, std::move(info)); }
    static void Decode(const GameData& round) { DecodeRound(GameKind::NovaLounge, round); }
};

// A free round copies its counts, multiplier and wins but not the rounds it adds; the bet check is waived while rounds
// remain, and only mode 1 is a bought game. The round after the free game clears all but the wins.
TEST_F(NovaLoungeDecoder, AFreeRoundKeepsTheRoundsAddedAndTheRoundAfterItClearsThem) {
    std::vector<std::string> lines;
    const LogSink sink([&](LogLevel level, std::string_view line) {
        if (level <= LogLevel::Info) lines.emplace_back(line);
    });
    struct Case {
        int played;
        int mode;
        bool ignoreBetCheck;
        int indepMode;
    };
    for (const Case& round : {Case{5, 1, true, 1}, Case{8, 2, false, 0}}) {
        SCOPED_TRACE(round.played);
        Decode({.Prize = 7,
                .LeftRollActor = 3,
                .SlotIcon = std::vector(15, 1),
                .FreeGameAction = 1,
                .FreeGameTotalRound = 8,
                .FreeGameRound = round.played,
                .FreeGameMultiplier = 3,
                .FreeGameTotalWin = 60,
                .FreeGameFeatureWin = 6,
                .FreeGameMode = round.mode,
                .JpGrand = 1250.5});
        const GameInfoGlobal& store = Round();
        EXPECT_EQ(std::tuple(store.Prize, store.JPGameGrandShow), std::tuple(7, 1250.5));
        EXPECT_EQ(std::tuple(store.FreeGameAction, store.FreeGameRoundTotal, store.FreeGameRound),
                  std::tuple(true, 8, round.played));
        EXPECT_EQ(store.FreeGameMultiplier, 3);
        EXPECT_EQ(store.FreeGameRoundAdd, 2);
        EXPECT_EQ(std::tuple(store.FreeGameTotalWin, store.FeatureWin), std::tuple(60.0, 6.0));
        EXPECT_EQ(store.IgnoreBetCheck, round.ignoreBetCheck);
        EXPECT_EQ(store.IndepGameMode, round.indepMode);
        EXPECT_EQ(store.SlotInfo.size(), 15u);
    }
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "FreeGame[1] 中獎局數=3, 已玩局數=5, 總局數=8");
    EXPECT_EQ(lines[1], "因:7");

    Round().IgnoreBetCheck = true;
    Round().IndepGameMode = 1;
    Decode({.Prize = 0,
            .LeftRollActor = 3,
            .SlotIcon = std::vector(15, 1),
            .FreeGameTotalRound = 8,
            .FreeGameRound = 8,
            .FreeGameMultiplier = 3});
    const GameInfoGlobal& store = Round();
    EXPECT_EQ(std::tuple(store.FreeGameAction, store.FreeGameRoundTotal, store.FreeGameRound), std::tuple(false, 0, 0));
    EXPECT_EQ(std::tuple(store.FreeGameMultiplier, store.FreeGameRoundAdd), std::tuple(0, 0));
    EXPECT_EQ(std::tuple(store.IgnoreBetCheck, store.IndepGameMode), std::tuple(false, 0));
    EXPECT_EQ(std::tuple(store.FreeGameTotalWin, store.FeatureWin), std::tuple(60.0, 6.0));
}

// The credit comes first; a broadcast without its round record stops at the free-game log line, its first use of the
// record, and leaves the game waiting.
TEST_F(NovaLoungeDecoder, ABroadcastWithoutItsRoundRecordStoresTheCreditAndStops) {
    Round().Prize = 4;
    Round().FreeGameRound = 2;
    GameData round;
    round.userData.Make().Balnce = 12.5;
    round.userData->Star = 3;
    EXPECT_THROW(Decode(round), std::exception);
    EXPECT_EQ(MainUser().CurCredit(), 12.5);
    EXPECT_EQ(MainUser().Star, 3);
    EXPECT_EQ(std::tuple(Round().Prize, Round().FreeGameRound), std::tuple(4, 2));
    EXPECT_TRUE(Round().SlotInfo.empty());
}

}  // namespace
}  // namespace gh::nova_lounge

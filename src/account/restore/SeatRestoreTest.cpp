/*
 * Checks RestoreSeat from the outside: the fixture holds a room, a round and a bet, Restore packs
 * them into a reply, and the tests read the outcome back from the shared stores. The stores keep
 * their content between two restores, so the tests that walk through whole sets of games drop it
 * before each game. Within one test, changes to the fixture's room and game pile up from block to
 * block.
 */
#include "account/restore/SeatRestore.h"

#include <gmock/gmock.h>

#include <numeric>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/store/FishGameInfoGlobal.h"
#include "core/traits/Families.h"

namespace gh {
namespace {

using enum GameKind;
using testing::ElementsAre;

// Counting(15) holds 1 to 15, so the last cell's symbol equals the number of cells and a shifted
// or cut board shows up.
std::vector<int> Counting(int count, int from = 1) {
    std::vector<int> list(count);
    std::iota(list.begin(), list.end(), from);
    return list;
}

// A player who left after three of ten free games.
class SeatRestore : public testing::Test {
protected:
    SeatRestore() {
        room.RoomIndex = 4;
        room.BetUnit = "0.1_0.5";
        room.LevelUnit = "8_18_38";
        room.LineMinLimit = 20;
        room.LineMaxLimit = 25;
        game.FreeGameAction = 1;
        game.FreeGameRound = 3;
        game.FreeGameTotalRound = 10;
        game.FreeGameTotalWin = 42;
        game.Bonus = 5;
        reply.betInfo = BetInfo{.LevelInfo = 2, .PlayInfo = 0.5};
    }

    // Room and round are copied into the reply at each call, so a test changes them first and
    // restores afterwards. SlotIcon is overwritten every time.
    bool Restore(GameKind kind, int cells) {
        game.SlotIcon = Counting(cells);
        reply.mRoomInfo = std::vector{room};
        reply.gameInfo = game;
        return RestoreSeat(kind, reply);
    }

    GameData reply;
    RoomInfo room;
    GameInfo game;
};

TEST_F(SeatRestore, EachGameNeedsItsOwnNumberOfCells) {
    const std::pair<KindSet, int> boards[] = {
        {{Tumblewick3, Wingdancer, Nova97, BlazeWhirl, TrioSerpents, IngotStack}, 9},
        {{VastAzure, PrizeGrizzly, PorpoiseLagoon, SunnyPoult, SunWyrm, LeYunDaHao3, PayoutTorrent, Wendimere,
          AnchorOdysseyPlus, MightyDigger, GhostRover, MiserFrostHoard},
         15},
        {{NewSkyhall}, 18},
        {{PrairieBison, Tangy7, Strongroom, SunnyShore, Sirrocco, SkyFalcon, GalleryCaper, RetroDarling, MightyJoker,
          TileTriumph},
         20},
        {{TileGloryUltraSpread}, 23},
        {{ShireOutlaw, SilkWarrior, GalleryCaper2, StoneSage}, 25},
        {{Stonegaze}, 27},
        {{LuckyMaru3, HoardOfTolan}, 30},
    };
    for (const auto& [kinds, cells] : boards) {
        for (const GameKind kind : kinds.Kinds()) {
            SCOPED_TRACE(EnumName(kind));
            // Without the drop, the 0.5 of the game before could still stand in BetValue and hide
            // that a short board ends the restore. With 14 cells where 15 are needed, RestoreSeat
            // still returns true, but the map is empty and the bet unread.
            DropSharedState();
            ASSERT_TRUE(Restore(kind, cells - 1));
            EXPECT_TRUE(Round().SlotInfo.empty());
            EXPECT_EQ(Round().BetValue, 0);
            ASSERT_TRUE(Restore(kind, cells));
            EXPECT_EQ(Round().SlotInfo.at(cells - 1), cells);
            EXPECT_EQ(Round().BetValue, 0.5);
            // LevelInfo is 2; these two games store it one higher.
            EXPECT_EQ(Round().BetLine, (KindSet{SunnyPoult, SunWyrm}.Contains(kind) ? 3 : 2));
        }
    }
}

TEST_F(SeatRestore, EveryGameHasARowThatSurvivesABareReply) {
    room.BetTime = 30;
    room.ExtData2 = std::vector{7.0};
    for (const GameKind kind : kAllGames.Kinds()) {
        SCOPED_TRACE(EnumName(kind));
        DropSharedState();
        // The fixture's member is itself the loop variable, which works because Restore sends a
        // copy of `game`. The 49 cells exceed the largest board listed above, 30.
        for (game.FreeGameAction = 0; game.FreeGameAction <= 4; ++game.FreeGameAction) {
            game.GameMode = game.FreeGameAction;
            EXPECT_TRUE(Restore(kind, 49));
        }
        EXPECT_EQ(MainUser().RoomIndex, 4);
        if (kSlotGames.Contains(kind)) {
            EXPECT_EQ(Room().LineMaxLimit, kLevelGames.Contains(kind) ? 3 : 25);
        }
        // Comparing two truths checks both directions: arcade games must take the 30 and the
        // others must not.
        EXPECT_EQ(Room().BetTime == 30, kArcadeGames.Contains(kind));
        EXPECT_EQ(FishGameInfoGlobal::Get().defaultBet == 7, kFishGames.Contains(kind));
    }
}

TEST_F(SeatRestore, FreeGamesGoOnOrAreReportedAsPlayedOut) {
    struct Case {
        GameKind kind;
        int action;
        bool goesOn, playedOut, skipsBetCheck;
        int cells = 15;
    };
    // One action number differs in meaning by game: 2 lets VastAzure go on, is reported as played
    // out by GhostRover, and sets none of the three flags for PorpoiseLagoon. The cases share the
    // stores, so a restore must also leave no flag of the case before it.
    for (const Case& test : {Case{VastAzure, 2, true, false, false}, Case{PorpoiseLagoon, 2, false, false, false},
                             Case{PayoutTorrent, 1, true, false, true}, Case{JesterPrizeRiot, 1, false, true, true},
                             Case{JesterPrizeRiot, 2, false, false, true}, Case{GhostRover, 2, false, true, true},
                             Case{RoadRush, 1, false, false, false}, Case{TileTriumph, 1, false, true, true, 20},
                             Case{TileGloryUltraSpread, 1, false, true, true, 23}}) {
        SCOPED_TRACE(EnumName(test.kind));
        game.FreeGameAction = test.action;
        Restore(test.kind, test.cells);
        EXPECT_EQ(Round().FreeGameAction, test.goesOn);
        EXPECT_EQ(Round().PreGameUnFinished, test.playedOut);
        EXPECT_EQ(Round().PreGameWin, test.playedOut ? 42 : 0);
        EXPECT_EQ(Round().PreGameTotalBet, test.playedOut ? 5 : 0);
        EXPECT_EQ(Round().IgnoreBetCheck, test.skipsBetCheck);
    }
}

TEST_F(SeatRestore, MembersCarryEachGamesOwnMeanings) {
    // The numbers 1 to 5 are dealt out in turn: 1 and 3 to the left, 2 and 4 to the right, and the
    // fifth is left over.
    game.EnemyFightMove = Counting(5);
    Restore(Tumblewick3, 9);
    EXPECT_THAT(Round().LeftWild_X, ElementsAre(1, 3));
    EXPECT_THAT(Round().RightWild_X, ElementsAre(2, 4));

    // One list of 25 holds two boards: the first 20 symbols go to SlotInfo_Frist, and the last
    // five are numbered from 0 again.
    Restore(RetroDarling, 25);
    EXPECT_EQ(Round().SlotInfo_Frist.size(), 20U);
    EXPECT_EQ(Round().SlotInfo, (std::map<int, int>{{0, 21}, {1, 22}, {2, 23}, {3, 24}, {4, 25}}));

    game.ExtData3 = std::vector<std::string>{"a!1.5,x,3!9"};
    Restore(Stonegaze, 27);
    EXPECT_THAT(Round().JPGameInfo, ElementsAre(1.5, 3));

    game.GameMode = 1;
    game.WildMultiplier = Counting(20, 0);
    game.RightWild_X = Counting(20, 100);
    Restore(Strongroom, 20);
    // SlotIcon starts at 1 and WildMultiplier at 0, so a 100 in the first cell points to
    // RightWild_X as the source.
    EXPECT_EQ(Round().SlotInfo.at(0), 100);

    game.FreeGameAction = 2;
    game.JpMini = 8;
    Restore(PrairieBison, 20);
    // The win comes from JpMini here, not from the 42 in FreeGameTotalWin.
    EXPECT_EQ(Round().FreeGameTotalWin, 8);
    EXPECT_TRUE(Round().SlotSmallGameAction);

    // GalleryCaper's free game goes on at the multiple it won, which scatters sharing a reel leave above what its open
    // windows give.
    game.FreeGameAction = 1;
    game.FreeGameMultiplier = 3;
    Restore(GalleryCaper, 20);
    EXPECT_EQ(Round().FreeGameMultiplier, 3);

    // Set beforehand to show that this restore leaves SubGameInfo alone. The mode of 2 is no copy
    // either, since GameMode is still 1.
    Round().SubGameInfo = 1;
    game.FreeGameAction = 4;
    Restore(LeYunDaHao3, 15);
    EXPECT_EQ(std::pair(Round().IndepGameMode, Round().SubGameInfo), std::pair(2, 1));
}

TEST_F(SeatRestore, FindsThePlayersSeatAtASharedTable) {
    MainUser().UniquelID = 77;
    // Seats count from 1 and unreadable entries count too, so 77 sits in seat 3. The entry 770
    // shows that the whole number before the comma is compared.
    room.SeatArray = std::vector<std::string>{"-1,0", "garbage", "77,1", "770,1"};
    Restore(Rapidora, 0);
    EXPECT_EQ(Sys().seatNumber, 3);
    EXPECT_EQ(Sys().roomNumber, 4);
}

TEST_F(SeatRestore, RefusesAReplyWithoutAUsableRoom) {
    EXPECT_FALSE(RestoreSeat(VastAzure, GameData()));
    // One unreadable piece refuses the whole list of bets, even though 0.1 can be read.
    room.BetUnit = "0.1_x";
    EXPECT_FALSE(Restore(VastAzure, 15));
}

}  // namespace
}  // namespace gh

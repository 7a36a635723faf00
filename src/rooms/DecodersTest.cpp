// What the games' round decoders make of a board sent empty, and of a round sent without one.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Shared.h"
#include "core/Stores.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "tests/support/RoomDecode.h"

namespace gh {
namespace {

using enum GameKind;

class Decoders : public testing::Test {
protected:
    void TearDown() override { DropSharedState(); }

    static bool Built(GameKind kind) {
        return std::ranges::any_of(
            BuiltGames(), [kind](const GameDescriptor& game) { return std::ranges::count(game.kinds, kind) > 0; });
    }
    // A round with every list the decoders read present, and the board as given.
    static GameData RoundWithBoard(WireList<int> board) {
        GameData round;
        round.userData = UserData{.Balnce = 40, .GameRedEnvelope = 2};
        round.gameInfo = GameInfo{.MagnificationForm = kPresent,
                                  .EnemyFightMove = kPresent,
                                  .PlayerFightMove = kPresent,
                                  .SlotIcon = std::move(board),
                                  .WildMultiplier = kPresent,
                                  .LeftWild_X = kPresent,
                                  .RightWild_X = {0, 0},
                                  .ExtData2 = kPresent};
        return round;
    }
    // A board sent empty replaces the last one by an empty map after the round's other stores.
    static void ExpectEmptyBoardPublished(GameKind kind) {
        if (!Built(kind)) return;
        SCOPED_TRACE(static_cast<int>(kind));
        Round().SlotInfo = {{0, 9}};
        Round().GameRedEnvelopeActor = false;
        EXPECT_NO_THROW(DecodeRound(kind, RoundWithBoard(kPresent)));
        EXPECT_TRUE(Round().SlotInfo.empty());
        EXPECT_TRUE(Round().GameRedEnvelopeActor);
        EXPECT_EQ(MainUser().CurCredit(), 40);
        DropSharedState();
    }
};

// A board sent empty is published as an empty map, replacing the last one, after every other store of the round;
// a round without a board is refused before the map. The waiting game goes on waiting either way.
TEST_F(Decoders, AnEmptyBoardIsPublishedEmptyAndOnlyAMissingOneIsRefused) {
    EXPECT_EQ(decode::SentBoard(GameInfo{.SlotIcon = {4, 7}}), (std::vector<int>{4, 7}));
    EXPECT_THROW(decode::SentBoard(GameInfo{}), std::exception);

    for (const GameKind kind :
         {PrizeGrizzly,  LadRegentHoard,    PayoutTorrent, JesterPrizeRiot, GhostRover,           LuckyMaru3,
          AnchorOdyssey, TarmacMonarchPlus, ShinyChime,    NewSkyhall,      Tumblewick3,          BlazeWhirl,
          Wingdancer,    GroovyGibbom,      AbyssHexer,    Sirrocco,        MaltPavilion,         PorpoiseLagoon,
          TileTriumph,   AnchorOdysseyPlus, RoadRush,      SilkWarrior,     TileGloryUltraSpread, Stonegaze,
          VastAzure,     LusterTokens,      Tangy7,        FistForm,        CanopyCarnival}) {
        ExpectEmptyBoardPublished(kind);
    }
}

TEST_F(Decoders, TheFullAndCountingFormsPublishAnEmptyBoardToo) {
    for (const GameKind kind :
         {ShadowBlade, FrontierGulch3, FrontierGulch3H, ThornChampionZ, GalleryCaper2, StoneSage, MiserFrostHoard,
          CorsairHoard, MekongKitchen, MoonlitSpecter, CrimsonMaiden, GalleryCaper, HoardOfTolan}) {
        ExpectEmptyBoardPublished(kind);
    }
}

// A round sent without its round record still brings the credit: the decoder stops only at the first step that needs
// the record, and the board is not published.
TEST_F(Decoders, ARoundWithoutItsRecordStillBringsTheCredit) {
    for (const GameKind kind : {ProsPerOak, LeYunDaHao3, SunWyrm, TimberFiesta}) {
        if (!Built(kind)) continue;
        SCOPED_TRACE(static_cast<int>(kind));
        Round().SlotInfo = {{0, 9}};
        GameData round;
        round.userData = UserData{.Balnce = 40};
        EXPECT_THROW(DecodeRound(kind, round), std::exception);
        EXPECT_EQ(MainUser().CurCredit(), 40);
        EXPECT_EQ(Round().SlotInfo, (decltype(Round().SlotInfo){{0, 9}}));
        DropSharedState();
    }
}

}  // namespace
}  // namespace gh

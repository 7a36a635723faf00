/*
 * Feeds hand-built server messages through the room's decoder and checks what they leave in the
 * shared round store. Each test fills a GameInfo, passes it to Decode and reads the outcome from
 * Round(), since the decoder's effect is seen there and not in a return value. The store outlives
 * a single decoding, which lets a second, sparser message show what is kept and what is reset, so
 * the tests that decode end by dropping the shared state.
 */
#include <gtest/gtest.h>

#include "core/Stores.h"
#include "rooms/GameDescriptor.h"

namespace gh {

GameDescriptor DescribeMightyDigger();

namespace mighty_digger {
namespace {

// Builds a new GameData on each call, so whatever survives from one call to the next can only come
// from the shared store. An exception from the decoder passes through to the caller, which the
// refusal test relies on.
void Decode(GameInfo info) {
    GameData round;
    round.userData = UserData{};
    round.gameInfo = std::move(info);
    DescribeMightyDigger().room.decode(round);
}

// The help has seven pages of the game's own; the jackpot's page comes after them.
TEST(MightyDiggerRoom, TheHelpHasSevenPages) {
    EXPECT_EQ(DescribeMightyDigger().help.size(), 7u);
}

// The respin values keep four entries; lists a broadcast leaves out keep the last round's.
TEST(MightyDiggerRoom, ListsChangeOnlyWithTheBroadcastsThatCarryThem) {
    GameInfo bonus;
    // Six entries go in and the check below expects the first four, so the two nines must be cut
    // off.
    bonus.LeftWild_X = {3, 1, 2, 0, 9, 9};
    bonus.EnemyFightMove = {4, 7};
    bonus.RightRollActor = 5;
    bonus.RightWild_X = {116, 121, 122, 123, 124, 125};
    // The store keeps these numbers under another name: the 4 at index 3 is read back as
    // PlayerFightMove.at(3), while the message's own PlayerFightMove arrives in WheelInfo.
    bonus.WildMultiplier = {1, 3, 2, 4, 0, 0};
    bonus.PlayerFightMove = {1, 0, 0, 0, 0};
    bonus.OpenPrizeType = true;
    bonus.JpGamePoint = 80.5;
    bonus.BankerPlayer = 2;
    bonus.SlotIcon = std::vector<int>(15, 1);
    Decode(bonus);
    // A reference, so the checks after the second Decode see the updated store.
    const GameInfoGlobal& store = Round();
    EXPECT_EQ(store.LeftWild_X, (std::vector<int>{3, 1, 2, 0}));
    EXPECT_TRUE(store.SlotSmallGameAction);
    EXPECT_EQ(store.EnemyFightMove, (std::vector<int>{4, 7}));
    EXPECT_EQ(store.RightRollActor, 5);
    EXPECT_EQ(store.RightWild_X.at(5), 125);
    EXPECT_EQ(store.PlayerFightMove.at(3), 4);
    EXPECT_EQ(store.WheelInfo, (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_TRUE(store.OpenPrizeType);
    EXPECT_DOUBLE_EQ(store.Bonus, 80.5);
    EXPECT_EQ(store.BankerPlayer, 2);
    EXPECT_EQ(store.SlotInfo.size(), 15u);

    // Only the cells are sent: the lists must stay, while the flags and the bonus amount fall back
    // to false and 0.
    GameInfo plain;
    plain.SlotIcon = std::vector<int>(15, 2);
    Decode(plain);
    EXPECT_FALSE(store.SlotSmallGameAction);
    EXPECT_EQ(store.LeftWild_X, (std::vector<int>{3, 1, 2, 0}));
    EXPECT_EQ(store.EnemyFightMove, (std::vector<int>{4, 7}));
    EXPECT_EQ(store.RightWild_X.at(0), 116);
    EXPECT_EQ(store.WheelInfo.size(), 5u);
    EXPECT_FALSE(store.OpenPrizeType);
    EXPECT_DOUBLE_EQ(store.Bonus, 0);
    DropSharedState();
}

TEST(MightyDiggerRoom, TheSuperBonusCountsAndOutsideItEverythingIsZero) {
    GameInfo free;
    free.FreeGameAction = 1;
    free.FreeGameTotalRound = 3;
    free.FreeGameRound = 1;
    free.FreeGameMultiplier = 2;
    free.LeftRollActor = 3;
    free.FreeGameType = 2;
    free.SlotIcon = std::vector<int>(15, 1);
    Decode(free);
    const GameInfoGlobal& store = Round();
    EXPECT_TRUE(store.FreeGameAction);
    EXPECT_EQ(store.FreeType, 2);
    EXPECT_EQ(store.FreeGameMultiplier, 2);
    EXPECT_EQ(store.FreeGameRoundAdd, 3);

    // Unlike the lists, the free game's values must not outlast a message that leaves them out.
    GameInfo plain;
    plain.SlotIcon = std::vector<int>(15, 1);
    Decode(plain);
    EXPECT_FALSE(store.FreeGameAction);
    EXPECT_EQ(store.FreeType, 0);
    EXPECT_EQ(store.FreeGameRound, 0);
    EXPECT_EQ(store.FreeGameRoundTotal, 0);
    EXPECT_EQ(store.FreeGameMultiplier, 0);
    EXPECT_EQ(store.FreeGameRoundAdd, 0);
    DropSharedState();
}

// Fewer than four respin values, or a train without its numbers, end the decoding before the cells are published.
TEST(MightyDiggerRoom, AShortRespinListOrATrainWithoutNumbersIsRefused) {
    GameInfo shortList;
    shortList.LeftWild_X = {3, 1};
    shortList.SlotIcon = std::vector<int>(15, 1);
    EXPECT_ANY_THROW(Decode(shortList));
    EXPECT_TRUE(Round().SlotInfo.empty());

    GameInfo train;
    train.RightWild_X = {116, 117, 118, 119, 120, 121};
    train.SlotIcon = std::vector<int>(15, 1);
    // Seeded so that finding the list empty afterwards proves the decoder cleared it, not that it
    // was never filled.
    Round().PlayerFightMove = {9, 9};
    EXPECT_ANY_THROW(Decode(train));
    EXPECT_TRUE(Round().SlotInfo.empty());
    // The awards were stored, and the numbers emptied, before the numbers were missed.
    EXPECT_EQ(Round().RightWild_X, *train.RightWild_X);
    EXPECT_TRUE(Round().PlayerFightMove.empty());
    DropSharedState();
}

}  // namespace
}  // namespace mighty_digger
}  // namespace gh

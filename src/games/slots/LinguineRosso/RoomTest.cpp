#include <gtest/gtest.h>

#include "core/Stores.h"
#include "games/slots/LinguineRosso/Rules.h"
#include "rooms/GameDescriptor.h"

namespace gh {

GameDescriptor DescribeLinguineRosso();

namespace linguine_rosso {
namespace {

std::vector<int> Repeated(int length, int value) {
    return std::vector<int>(length, value);
}

std::vector<int> Joined(std::initializer_list<std::vector<int>> runs) {
    std::vector<int> list;
    for (const std::vector<int>& run : runs) {
        if (!list.empty()) list.push_back(-1);
        list.insert(list.end(), run.begin(), run.end());
    }
    return list;
}

void Decode(GameInfo info) {
    GameData round;
    round.userData = UserData{};
    if (!info.SlotIcon.has_value()) info.SlotIcon = Repeated(kCells, Gratin);
    if (!info.MagnificationForm.has_value()) info.MagnificationForm = Repeated(kCells, 0);
    round.gameInfo = std::move(info);
    DescribeLinguineRosso().room.decode(round);
}

// The screens of a feature are cut out of the two lists at the separators, by their length.
TEST(LinguineRossoRoom, CutsTheFeaturesScreensByTheirLength) {
    Decode({.EnemyFightMove = Repeated(kFourBoardCells, Pizza),
            .PlayerFightMove = Joined({Repeated(kCells, 2), Repeated(kCells, 3)}),
            .FreeGameMultiplier = 2});
    const GameInfoGlobal& store = Round();
    EXPECT_TRUE(store.FreeGameAction);
    EXPECT_EQ(store.FreeGameMultiplier, 2);
    ASSERT_EQ(store.LeftWild_X.size(), 30u);
    EXPECT_EQ(store.LeftWild_X.front(), 2);
    EXPECT_EQ(store.LeftWild_X.back(), 3);
    EXPECT_TRUE(store.RightWild_X.empty());
    EXPECT_EQ(store.EnemyFightMove.size(), 60u);
    EXPECT_TRUE(store.WheelInfo.empty());
    EXPECT_EQ(store.SlotInfo.size(), 15u);

    // A run of another length joins the next one; one left over at the end is dropped.
    Decode({.EnemyFightMove = Joined({Repeated(10, Pizza), Repeated(5, Chef), Repeated(7, Lady)}),
            .PlayerFightMove = Joined({Repeated(10, 1), Repeated(5, 4)}),
            .FreeGameMultiplier = 5});
    EXPECT_EQ(store.LeftWild_X.size(), 15u);
    ASSERT_EQ(store.WheelInfo.size(), 15u);
    EXPECT_EQ(store.WheelInfo.back(), Chef);

    // Without a multiplier nothing is cut, and the lists of the last round are gone.
    Decode(
        {.EnemyFightMove = Repeated(kCells, Pizza), .PlayerFightMove = Repeated(kCells, 1), .FreeGameMultiplier = 0});
    EXPECT_FALSE(store.FreeGameAction);
    EXPECT_EQ(store.FreeGameMultiplier, 0);
    EXPECT_TRUE(store.LeftWild_X.empty() && store.WheelInfo.empty());
    DropSharedState();
}

// The board's values come only from a list of exactly 15.
TEST(LinguineRossoRoom, TakesTheBoardsValuesOnlyFromFifteen) {
    Decode({.MagnificationForm = Repeated(kCells, 7)});
    EXPECT_EQ(Round().PlayerFightMove, Repeated(kCells, 7));
    Decode({.MagnificationForm = Repeated(kCells - 1, 9)});
    EXPECT_EQ(Round().PlayerFightMove, Repeated(kCells, 7));
    DropSharedState();
}

// A round without its values, or a feature without its symbols, ends the decoding with an error, and the board is not
// published; the feature's marks and its values' screens are stored before the symbols are missed.
TEST(LinguineRossoRoom, ARoundWithoutItsValuesOrAFeatureWithoutItsSymbolsIsRefused) {
    GameData round;
    round.userData = UserData{};
    round.gameInfo = GameInfo{.SlotIcon = Repeated(kCells, Gratin)};
    EXPECT_THROW(DescribeLinguineRosso().room.decode(round), std::exception);
    EXPECT_TRUE(Round().SlotInfo.empty());

    round.gameInfo = GameInfo{.MagnificationForm = Repeated(kCells, 2),
                              .PlayerFightMove = Repeated(kCells, 3),
                              .SlotIcon = Repeated(kCells, Gratin),
                              .FreeGameMultiplier = 2};
    EXPECT_THROW(DescribeLinguineRosso().room.decode(round), std::exception);
    EXPECT_TRUE(Round().FreeGameAction);
    EXPECT_EQ(Round().FreeGameMultiplier, 2);
    EXPECT_EQ(Round().LeftWild_X, Repeated(kCells, 3));
    EXPECT_TRUE(Round().SlotInfo.empty());
    DropSharedState();
}

}  // namespace
}  // namespace linguine_rosso
}  // namespace gh

// ThornChampionZ's decoder: the rose credits come between the first two "!" of the first extra text.
#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"
#include "rooms/GameDescriptor.h"

namespace gh::thorn_champion {
namespace {

// Gives the tests one way to push a reply through the game's real decoder and look at what it
// leaves in Round().
class ThornChampionZDecoder : public testing::Test {
protected:
    // Decoding writes into the shared Round(), so it is dropped after each test and no test starts
    // from another's credits.
    void TearDown() override { DropSharedState(); }

    // Finds the game by its kind among the built ones; if none has it, nothing is decoded and the
    // expectations fail. The reply is moved into the round, so it serves one matching game.
    static void Decode(GameInfo info) {
        info.SlotIcon = std::vector<int>(15, 1);
        for (const GameDescriptor& game : BuiltGames()) {
            if (std::ranges::count(game.kinds, GameKind::ThornChampionZ) == 0) continue;
            GameData round;
            round.userData = UserData{};
            round.gameInfo = std::move(info);
            game.room.decode(round);
        }
    }
};

TEST_F(ThornChampionZDecoder, TheCreditsAreThePieceAfterTheFirstMark) {
    struct Case {
        std::string text;
        std::vector<double> credits;
    };
    const Case cases[] = {
        {"R!0,2.5,40", {0, 2.5, 40}},
        {"R!1,2!tail", {1, 2}},
        {"no mark at all", {}},  // read as none, and the round still comes out
    };
    for (const Case& c : cases) {
        // The stale 9 tells credits that were cleared from credits that were merely left alone.
        Round().SlotSymbolBonus = {9};
        Round().SlotInfo.clear();
        Decode({.ExtData3 = std::vector{c.text}});
        EXPECT_EQ(Round().SlotSymbolBonus, c.credits) << c.text;
        EXPECT_EQ(Round().SlotInfo.size(), 15u) << c.text;
    }
}

TEST_F(ThornChampionZDecoder, WithoutTheTextTheLastCreditsStayAndTheRosesPrizesArrive) {
    Round().SlotSymbolBonus = {3, 4};
    // With no ExtData3 the credits step returns before it writes, so 3 and 4 survive.
    Decode({.EnemyFightMove = std::vector{0, 8},
            .PlayerFightMove = std::vector{0, -1},
            .LeftWild_X = std::vector{4, 3, 2, 1},
            .GameMode = 1});
    EXPECT_EQ(Round().SlotSymbolBonus, (std::vector<double>{3, 4}));
    EXPECT_EQ(Round().PlayerFightMove, (std::vector{0, -1}));
    EXPECT_EQ(Round().EnemyFightMove, (std::vector{0, 8}));
    EXPECT_EQ(Round().LeftWild_X, (std::vector{4, 3, 2, 1}));
    EXPECT_EQ(Round().Prize, 1);
}

}  // namespace
}  // namespace gh::thorn_champion

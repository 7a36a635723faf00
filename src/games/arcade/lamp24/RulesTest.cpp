#include <gmock/gmock.h>

#include <numeric>

#include "games/arcade/lamp24/rules/Round.h"

namespace gh::lamp24 {
namespace {

using testing::ElementsAre;

// Odds by pay-table key: 10 for key 0, 11 for key 1, ..., 21 for key 11.
std::map<int, int> PayTable() {
    std::map<int, int> odds;
    for (int key = 0; key < kResultKeys; ++key) odds[key] = 10 + key;
    return odds;
}

// As MightyNugget numbers them, and Motrix.
const PrizeKinds kFlameKinds{GameType::None,           GameType::Normal,    GameType::ShootLight,
                             GameType::LightningBonus, GameType::AllPrizes, GameType::FlameDoubled};
const PrizeKinds kSuperKinds{GameType::None, GameType::Normal, GameType::ShootLight, GameType::SuperBonus,
                             GameType::AllPrizes};

RoundRecord Record(ServerRound round, const PrizeKinds& kinds = kFlameKinds) {
    const auto record = MakeRecord(round, PayTable(), kinds);
    EXPECT_TRUE(record);
    return record.value_or(RoundRecord{});
}

TEST(Round24, TheMainResultGivesItsLampFieldAndOdds) {
    // 24 is the yellow tiger of the left half, on lamp 0, under key 11.
    const RoundRecord left = Record({.prize = 1, .main = {{24, 0}}});
    EXPECT_EQ(left.AwardKind, GameType::Normal);
    EXPECT_THAT(left.mainLamp, ElementsAre(0));
    EXPECT_EQ(left.MainLightMagnification, 21);
    EXPECT_EQ(left.ScoreBoardNumber(), 21);
    EXPECT_THAT(left.WinningFields(), ElementsAre(12));

    const RoundRecord red = Record({.prize = 1, .main = {{13, 0}}});
    EXPECT_THAT(red.mainLamp, ElementsAre(13));
    EXPECT_EQ(red.MainLightMagnification, 10);

    // Two main results stop two runs, in the server's order; the second is the main light.
    const RoundRecord two = Record({.prize = 1, .main = {{20, 0}, {3, 0}}});
    EXPECT_THAT(two.mainLamp, ElementsAre(20, 3));
    EXPECT_EQ(two.mMainLight, 3);
    EXPECT_THAT(two.WinningFields(), ElementsAre(8, 3));
}

TEST(Round24, EachPrizeKindShowsItsNumber) {
    const RoundRecord shoot = Record({.prize = 2, .main = {{5, 0}}, .sub = {{3, 0}, {20, 0}}});
    EXPECT_EQ(shoot.AwardKind, GameType::ShootLight);
    EXPECT_THAT(shoot.subLamp, ElementsAre(3, 20));
    EXPECT_THAT(shoot.mSubLight, ElementsAre(3, 20));
    EXPECT_EQ(shoot.ScoreBoardNumber(), 2);
    EXPECT_THAT(shoot.WinningFields(), ElementsAre(5, 3, 8));

    // The values are lamps for the ring to mark, and values for the lamps to show, whatever their size.
    const RoundRecord all = Record({.prize = 4, .main = {{7, 5}}, .sub = {{1, 1}, {2, 9}, {3, 17}, {4, 40}}});
    EXPECT_EQ(all.AllPrizeMagnificationan, 5);
    EXPECT_EQ(all.ScoreBoardNumber(), 5);
    EXPECT_THAT(all.subLamp, ElementsAre(1, 9, 17));
    EXPECT_THAT(all.allPrizesValues, ElementsAre(1, 9, 17, 40));
    EXPECT_EQ(all.WinningFields().size(), 12u);

    // Odds 10 on key 0, and 20 more.
    const RoundRecord lightning = Record({.prize = 3, .main = {{1, 0}}, .bonus = 20});
    EXPECT_EQ(lightning.ScoreBoardNumber(), 30);
    EXPECT_TRUE(lightning.IsSpecialDoor());

    const RoundRecord flame = Record({.prize = 5, .main = {{2, 0}}, .bonus = 2});
    EXPECT_EQ(flame.DoubleBonus, 2);
    EXPECT_EQ(flame.ExtraBonus, 0);

    EXPECT_EQ(Record({.prize = 1, .main = {{9, 0}}, .maxOdds = true}).AwardKind, GameType::MaxOdds);

    // The super bonus is a kind 3 too: its extra, 20, on odds of 19.
    const RoundRecord super = Record({.prize = 3, .main = {{10, 0}}, .bonus = 20}, kSuperKinds);
    EXPECT_EQ(super.AwardKind, GameType::SuperBonus);
    EXPECT_EQ(super.ScoreBoardNumber(), 39);
    EXPECT_FALSE(super.IsSpecialDoor());
}

// With the odds 10 + key: a lightning's extra is added, the flame doubles, all prizes pays its multiplier everywhere.
TEST(Round24, EachKindPaysItsFields) {
    struct Case {
        ServerRound round;
        std::vector<std::pair<int, double>> pays;  // field, multiplier; the others 0
    };
    for (const Case& test :
         {Case{{.prize = 1, .main = {{14, 0}}}, {{2, 11}}},
          Case{{.prize = 2, .main = {{1, 0}}, .sub = {{15, 0}, {6, 0}}}, {{1, 10}, {3, 12}, {6, 15}}},
          Case{{.prize = 3, .main = {{12, 0}}, .bonus = 20}, {{12, 41}}},
          Case{{.prize = 5, .main = {{4, 0}}, .bonus = 2}, {{4, 26}}},
          Case{{.prize = 4, .main = {{7, 5}}, .sub = {{1, 3}}}, {{1, 5}, {7, 5}, {12, 5}}}}) {
        const std::array<double, kResultKeys> pays = Pays(Record(test.round), PayTable());
        for (const auto& [field, pay] : test.pays) EXPECT_EQ(pays.at(field - 1), pay) << "field " << field;
        const double total = std::accumulate(pays.begin(), pays.end(), 0.0);
        double expected = 0;
        for (const auto& [field, pay] : test.pays) expected += pay;
        if (test.round.prize != 4) EXPECT_EQ(total, expected) << "only the winners pay";
    }
}

TEST(Round24, ARoundThatCannotBeShownHasNoRecord) {
    EXPECT_FALSE(MakeRecord({.prize = 6, .main = {{1, 0}}}, PayTable(), kFlameKinds));
    EXPECT_FALSE(MakeRecord({.prize = 5, .main = {{1, 0}}}, PayTable(), kSuperKinds));
    EXPECT_FALSE(MakeRecord({.prize = -1, .main = {{1, 0}}}, PayTable(), kFlameKinds));
    EXPECT_FALSE(MakeRecord({.prize = 0, .main = {{1, 0}}}, PayTable(), kFlameKinds));
    EXPECT_FALSE(MakeRecord({.prize = 1}, PayTable(), kFlameKinds));
    EXPECT_FALSE(MakeRecord({.prize = 1, .main = {{25, 0}}}, PayTable(), kFlameKinds));
    // Without the pay table's entry the odds are unknown, and the round is shown all the same.
    const auto record = MakeRecord({.prize = 1, .main = {{4, 0}}}, {}, kFlameKinds);
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->MainLightMagnification);
}

}  // namespace
}  // namespace gh::lamp24

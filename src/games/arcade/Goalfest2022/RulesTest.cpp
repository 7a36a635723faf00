/*
 * Pins down the round's rules with small hand-made records, without a scene, sound or server.
 * Round builds a record, and the tests compare its lamps, fields, win and board times with values
 * worked out by hand. Several cases sit on either side of a limit, so a shifted bound shows up
 * here.
 */
#include <gmock/gmock.h>

#include "games/arcade/Goalfest2022/Rules.h"

namespace gh::goalfest2022 {
namespace {

using testing::ElementsAre;

// By default there are no further lamps, and top 0 means the lower special lamp. allPrizesOdds
// stays empty, so the odds come from the main lamp's value.
RtBaseGame Round(GameType kind, LightDictionary main, LightDictionary sub = {}, int top = 0) {
    return {.gameType = kind, .mainResult = std::move(main), .subResult = std::move(sub), .TopOrDownLamp = top};
}

TEST(Goalfest2022Rules, EachResultHasItsLampAndTheSpecialOneNone) {
    // The pairs surround the gaps in the numbering: 3 to 4 steps over lamp 4, and 15 to 16 over
    // lamp 17, the two special lamps. Result 24 closes the circle on lamp 0.
    const std::pair<int, int> kLamps[] = {{1, 1}, {3, 3}, {4, 5}, {15, 16}, {16, 18}, {23, 25}, {24, 0}, {25, 26}};
    for (const auto& [result, lamp] : kLamps) EXPECT_EQ(LampOf(result), lamp) << result;
    EXPECT_EQ(FieldOf(17), 5);
    EXPECT_EQ(TeamOf(17), EAnimalType::Spain);
    EXPECT_EQ(ColourOfResult(14), 1);
}

TEST(Goalfest2022Rules, ARoundThatCannotBeShownHasNoKind) {
    EXPECT_EQ(Round(GameType::Normal, {}).AwardKind(), std::nullopt);
    EXPECT_EQ(Round(GameType::None, {{2, 0}}).AwardKind(), std::nullopt);
    // 4 is one past AllPrize, as a server might send a kind the client doesn't know.
    EXPECT_EQ(Round(static_cast<GameType>(4), {{2, 0}}).AwardKind(), std::nullopt);
    // One bad further lamp is enough to refuse the round, though its main lamp is good.
    EXPECT_EQ(Round(GameType::ShootLight, {{2, 0}}, {{52, 0}}).AwardKind(), std::nullopt);
    EXPECT_EQ(Round(GameType::Normal, {{-1, 0}}).AwardKind(), std::nullopt);
}

// A key past the results lands where the ring begins again, and is shown there: 26 on lamp 0, 31 on lamp 5; 0 is lamp
// 0 too, and has no odds.
TEST(Goalfest2022Rules, AKeyPastTheResultsPlaysOnTheLampItLandsOn) {
    const RtBaseGame shot = Round(GameType::ShootLight, {{2, 0}}, {{26, 0}, {31, 0}});
    EXPECT_EQ(shot.AwardKind(), GameType::ShootLight);
    EXPECT_THAT(shot.WonLamps(), ElementsAre(2, 0, 5));
    EXPECT_EQ(Round(GameType::Normal, {{0, 0}}).AwardKind(), GameType::Normal);
    EXPECT_EQ(OddsKeyOf(0), -1);
    // 30 - 12 - 1 = 17, while the table's keys end at 12, the special result's.
    EXPECT_EQ(OddsKeyOf(30), 17) << "no entry of the table's";
}

// Every kind may come on the special result: its odds are the table's thirteenth, it runs to the place past the last
// lamp, where the ring begins again, and only all prizes win a lamp by it.
TEST(Goalfest2022Rules, EveryKindPlaysOnTheSpecialResult) {
    for (const GameType kind : {GameType::Normal, GameType::ShootLight, GameType::AllPrize}) {
        EXPECT_EQ(Round(kind, {{kSpecial, 50}}).AwardKind(), kind) << ToInt(kind);
    }
    // 25 - 12 - 1 = 12, just after the fields' keys 0 to 11; the next two lines check both ends of
    // that range.
    EXPECT_EQ(OddsKeyOf(kSpecial), 12);
    EXPECT_EQ(OddsKeyOf(13), 0);
    EXPECT_EQ(OddsKeyOf(12), 11);
    EXPECT_THAT(Round(GameType::Normal, {{kSpecial, 0}}).WonLamps(), testing::IsEmpty());
    const RtBaseGame shot = Round(GameType::ShootLight, {{kSpecial, 50}}, {{1, 0}, {24, 0}}, 1);
    EXPECT_EQ(shot.StartLamp(), 0) << "the odds of 50 choose a start for all prizes alone";
    EXPECT_EQ(shot.SpecialLamp(), 4);
    // The special result adds no lamp in front, so the list begins with the further ones; 0 is the
    // lamp of result 24.
    EXPECT_THAT(shot.WonLamps(), ElementsAre(1, 0));
    EXPECT_THAT(shot.WinningFields(), ElementsAre(1, 12));
}

TEST(Goalfest2022Rules, TheShootLightLeavesTheWonLampForItsSpecialLamp) {
    // The further lamps are deliberately out of numeric order: 24 before 16 must give lamp 0
    // before lamp 18, which a dictionary sorted by key would turn round.
    const RtBaseGame top = Round(GameType::ShootLight, {{7, 0}}, {{1, 0}, {24, 0}, {16, 0}}, 1);
    EXPECT_EQ(top.SpecialLamp(), 4);
    EXPECT_EQ(top.StartLamp(), 8);
    EXPECT_THAT(top.WonLamps(), ElementsAre(8, 1, 0, 18));
    EXPECT_THAT(top.WinningFields(), ElementsAre(7, 1, 12, 4));
    // Only 1 chooses the upper lamp; 7 shows that other non-zero values don't.
    for (const int other : {0, 2, 7}) EXPECT_EQ(Round(GameType::ShootLight, {{7, 0}}, {}, other).SpecialLamp(), 17);
}

TEST(Goalfest2022Rules, AllPrizesOnTheSpecialResultStartAtTheLampOfTheirOdds) {
    EXPECT_EQ(Round(GameType::AllPrize, {{kSpecial, 50}}).StartLamp(), 17);
    EXPECT_EQ(Round(GameType::AllPrize, {{kSpecial, 60}}).StartLamp(), 4);
    // SpecialLamp follows TopOrDownLamp alone, whatever the kind or the odds.
    EXPECT_EQ(Round(GameType::AllPrize, {{kSpecial, 40}}, {}, 1).SpecialLamp(), 4);
    // Result 9 stands on lamp 10, as lamp 4 is skipped on the way. The further lamp 3 must leave
    // no trace in the won lamps.
    const RtBaseGame all = Round(GameType::AllPrize, {{9, 40}}, {{3, 0}});
    EXPECT_THAT(all.WonLamps(), ElementsAre(10)) << "no kicks go to further lamps";
    EXPECT_EQ(all.WinningFields().size(), std::size_t{kResultKeys});
    // Two main lamps: the odds are the last one's.
    EXPECT_EQ(Round(GameType::AllPrize, {{9, 40}, {2, 60}}).AllPrizesOdds(), 60);
}

// In the shoot light case results 13 and 1 both hit field 1. Paying it for each of them would give
// 240 instead of 160.
TEST(Goalfest2022Rules, WinsPayTheFieldsHitOrEveryFieldAtTheOddsOfAllPrizes) {
    std::vector<double> stakes(kResultKeys, 0);
    stakes[0] = 2;
    stakes[4] = 10;
    // The 5s stand on fields without a stake, so they add nothing to a right sum but leave the
    // table full.
    std::vector<int> odds(kResultKeys, 5);
    odds[0] = 40;
    odds[4] = 8;
    // Field 5 and field 1 by its lower lamp 13: 10 x 8 + 2 x 40.
    EXPECT_DOUBLE_EQ(Round(GameType::ShootLight, {{17, 0}}, {{13, 0}, {1, 0}}).Win(stakes, odds), 160);
    // 12 staked, at 50.
    EXPECT_DOUBLE_EQ(Round(GameType::AllPrize, {{kSpecial, 50}}).Win(stakes, odds), 600);
    // With no odds at all, the stake of 10 on field 5 is multiplied by 0, and the empty vector
    // isn't read.
    EXPECT_DOUBLE_EQ(Round(GameType::Normal, {{5, 0}}).Win(stakes, {}), 0);
}

TEST(Goalfest2022Rules, TheScoreBoardStaysByTheSizeOfThePrize) {
    struct Case {
        RtBaseGame round;
        float wait, open;
        int level;
    };
    // Keys 1 to count are all different, so the round has exactly count further lamps; the main
    // lamp 24 is not counted among them.
    const auto shots = [](int count) {
        LightDictionary sub;
        for (int result = 1; result <= count; ++result) sub[result] = 0;
        return Round(GameType::ShootLight, {{24, 0}}, sub);
    };
    // The counts 2 and 3, and 20 and 21, straddle a step of the table, and the odds 49, 50 and 60
    // take the three branches of all prizes.
    const Case kCases[] = {{Round(GameType::Normal, {{5, 0}}), 0, 8, 0},
                           {shots(2), 4, 8, 1},
                           {shots(3), 4, 13, 1},
                           {shots(8), 4, 23, 1},
                           {shots(10), 4, 33, 2},
                           {shots(13), 4, 43, 2},
                           {shots(20), 4, 53, 2},
                           {shots(21), 4, 63, 3},
                           {Round(GameType::AllPrize, {{2, 49}}), 4, 13, 1},
                           {Round(GameType::AllPrize, {{2, 50}}), 4, 33, 2},
                           {Round(GameType::AllPrize, {{2, 60}}), 4, 63, 3}};
    for (const Case& c : kCases) {
        const BoardTimes times = c.round.ScoreBoardTimes();
        EXPECT_EQ(times.wait, c.wait);
        // All cases share this line, so the message tells which one failed by its lamps and odds.
        EXPECT_EQ(times.open, c.open) << c.round.SubLightCount() << " lamps, odds " << c.round.AllPrizesOdds();
        EXPECT_EQ(times.waitLevel, c.level);
    }
}

}  // namespace
}  // namespace gh::goalfest2022

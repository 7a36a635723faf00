#include <gmock/gmock.h>

#include "games/arcade/ApeRegent2/Rules.h"

namespace gh::ape_regent2 {
namespace {

using testing::ElementsAre;

RtBaseGame Round(EGameType kind, LightDictionary main, LightDictionary sub = {}) {
    return {.gameType = kind, .mainResult = std::move(main), .subResult = std::move(sub)};
}

TEST(ApeRegent2Rules, EachResultHasItsLampFieldColourAndCharacter) {
    struct Case {
        int result, lamp, field, colour;
        EAnimalType animal;
    };
    // The special lamps 4 and 17 carry no result; 24 wraps round to lamp 0.
    const Case kCases[] = {{1, 1, 1, 0, EAnimalType::StoneSage},   {3, 3, 3, 2, EAnimalType::StoneSage},
                           {4, 5, 4, 0, EAnimalType::Child},       {12, 13, 12, 2, EAnimalType::MoWang},
                           {13, 14, 1, 0, EAnimalType::StoneSage}, {15, 16, 3, 2, EAnimalType::StoneSage},
                           {16, 18, 4, 0, EAnimalType::Child},     {20, 22, 8, 1, EAnimalType::WuJing},
                           {23, 25, 11, 1, EAnimalType::MoWang},   {24, 0, 12, 2, EAnimalType::MoWang}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(LampOf(c.result), c.lamp);
        EXPECT_EQ(FieldOf(c.result), c.field);
        EXPECT_EQ(ColourOfResult(c.result), c.colour);
        EXPECT_EQ(AnimalOf(c.result), c.animal);
    }
}

TEST(ApeRegent2Rules, PastRoundsSplitOneCharacterAndOneColourByTheFirstFurtherLamp) {
    using enum EGameType;
    EXPECT_EQ(TransEGameTypeToGameType(腳色全中, 20), GameType::悟淨全中);
    EXPECT_EQ(TransEGameTypeToGameType(腳色全中, 1), GameType::StoneSage全中);
    EXPECT_EQ(TransEGameTypeToGameType(顏色全中, 17), GameType::綠燈全中);
    EXPECT_EQ(TransEGameTypeToGameType(顏色全中, 8), GameType::綠燈全中);
    // Without a further lamp that tells the character or the colour, the round has no kind to show.
    EXPECT_EQ(TransEGameTypeToGameType(顏色全中, 0), GameType::None);
    EXPECT_EQ(TransEGameTypeToGameType(顏色全中, 25), GameType::None);
    EXPECT_EQ(TransEGameTypeToGameType(腳色全中, 0), GameType::None);
    EXPECT_EQ(TransEGameTypeToGameType(腳色全中, -1), GameType::None);
    EXPECT_EQ(TransEGameTypeToGameType(腳色全中, 25), GameType::None);
    EXPECT_EQ(TransEGameTypeToGameType(腳色全中, 24), GameType::牛魔王全中);
    EXPECT_EQ(TransEGameTypeToGameType(封神, 0), GameType::封神);
    EXPECT_EQ(TransEGameTypeToGameType(四海歸一, 0), GameType::四海歸一);
    EXPECT_EQ(TransEGameTypeToGameType(半壁江山, 0), GameType::半壁江山);
    EXPECT_EQ(TransEGameTypeToGameType(點石成金, 0), GameType::點石成金);
    EXPECT_EQ(TransEGameTypeToGameType(static_cast<EGameType>(16), 0), GameType::None);
}

TEST(ApeRegent2Rules, LampsInARowAreCountedWhateverKindTheServerNames) {
    EXPECT_EQ(Round(EGameType::二連, {{5, 0}}, {{6, 0}, {7, 0}}).AwardKind(), GameType::三連);
    EXPECT_EQ(Round(EGameType::四連, {{5, 0}}, {{6, 0}}).AwardKind(), GameType::二連);
    EXPECT_EQ(Round(EGameType::三連, {{5, 0}}, {{6, 0}, {7, 0}, {8, 0}}).AwardKind(), GameType::四連);
    EXPECT_EQ(Round(EGameType::二連, {{5, 0}}, {{6, 0}, {7, 0}, {8, 0}, {9, 0}}).AwardKind(), std::nullopt);
    EXPECT_EQ(Round(EGameType::二連, {{5, 0}}).AwardKind(), std::nullopt);
}

TEST(ApeRegent2Rules, ARoundThatCannotBeShownHasNoKind) {
    EXPECT_EQ(Round(EGameType::一般獎, {}).AwardKind(), std::nullopt);
    EXPECT_EQ(Round(EGameType::一般獎, {{52, 0}}).AwardKind(), std::nullopt);
    EXPECT_EQ(Round(EGameType::封神, {{2, 0}}, {{-1, 0}}).AwardKind(), std::nullopt);
    EXPECT_EQ(Round(EGameType::None, {{2, 0}}).AwardKind(), std::nullopt);
    EXPECT_EQ(Round(static_cast<EGameType>(40), {{2, 0}}).AwardKind(), std::nullopt);
}

// A key past the results lands where the ring begins again and is run to there: 25 on lamp 25, 26 on lamp 0, and 0
// on lamp 0. A lower lamp's odds are those of the upper lamp twelve before it; a key past them has none.
TEST(ApeRegent2Rules, AKeyPastTheResultsPlaysOnTheLampItLandsOn) {
    const RtBaseGame round = Round(EGameType::封神, {{25, 0}}, {{26, 0}, {0, 0}});
    EXPECT_EQ(round.AwardKind(), GameType::封神);
    EXPECT_THAT(round.MainLamps(), ElementsAre(25));
    EXPECT_THAT(round.SubLamps(), ElementsAre(0, 0));
    EXPECT_EQ(OddsKeyOf(13), 0);
    EXPECT_EQ(OddsKeyOf(24), 11);
    EXPECT_EQ(OddsKeyOf(25), 12);
}

TEST(ApeRegent2Rules, OneCharacterAndOneColourComeFromTheRecord) {
    RtBaseGame animal = Round(EGameType::腳色全中, {{10, 0}}, {{11, 0}, {24, 0}});
    animal.resultAnimal = EAnimalType::MoWang;
    EXPECT_EQ(animal.AwardKind(), GameType::牛魔王全中);
    RtBaseGame colour = Round(EGameType::顏色全中, {{3, 0}}, {{6, 0}});
    colour.resultColor = 2;
    EXPECT_EQ(colour.AwardKind(), GameType::黃燈全中);
}

TEST(ApeRegent2Rules, TheRunsGoToTheLampsAndTheSpecialLampOfTheKind) {
    // Two main lamps: both are run to, and the second is the main light.
    const RtBaseGame two = Round(EGameType::一般獎, {{20, 0}, {3, 0}}, {{7, 0}});
    EXPECT_THAT(two.MainLamps(), ElementsAre(22, 3));
    EXPECT_EQ(two.MainLight(), 3);
    EXPECT_TRUE(two.SubLamps().empty()) << "an ordinary prize runs no further lamps";
    EXPECT_THAT(two.WinningFields(), ElementsAre(8, 3));

    const RtBaseGame seal = Round(EGameType::封神, {{16, 0}}, {{1, 0}, {13, 0}});
    EXPECT_THAT(seal.SubLamps(), ElementsAre(1, 14));
    EXPECT_THAT(seal.WinningFields(), ElementsAre(4, 1)) << "both halves of a pair hit one field once";

    EXPECT_EQ(SpecialLampOf(EGameType::封神), 17);
    EXPECT_EQ(SpecialLampOf(EGameType::顏色全中), 17);
    for (const EGameType kind : {EGameType::四海歸一, EGameType::連線彩金, EGameType::半壁江山, EGameType::點石成金}) {
        EXPECT_EQ(SpecialLampOf(kind), 4);
    }
}

TEST(ApeRegent2Rules, WinsPayTheFieldsHitTheMidasMultiplierAndTheBonus) {
    std::vector<double> stakes(kResultKeys, 0);
    stakes[0] = 2;   // red StoneSage
    stakes[4] = 10;  // green Child
    std::vector<int> odds(kResultKeys, 5);
    odds[0] = 40;
    odds[4] = 8;

    // Result 13 is the lower red StoneSage: 2 x 40.
    EXPECT_DOUBLE_EQ(Round(EGameType::一般獎, {{13, 0}}).Win(stakes, odds), 80);
    // Main lamp 5 at three times its odds, 10 x 8 x 3.
    RtBaseGame midas = Round(EGameType::點石成金, {{5, 0}});
    midas.MainLampDouble = 3;
    EXPECT_DOUBLE_EQ(midas.Win(stakes, odds), 240);
    // A further lamp on field 1 pays once: 10 x 8 + 2 x 40.
    EXPECT_DOUBLE_EQ(Round(EGameType::七十二變, {{17, 0}}, {{1, 0}, {13, 0}}).Win(stakes, odds), 160);
    // The bonus of 300 pays 3 for each of the 12 staked; nothing is staked on field 10.
    RtBaseGame bonus = Round(EGameType::連線彩金, {{10, 0}});
    bonus.LotteryBonus = 300;
    stakes[9] = 0;
    EXPECT_DOUBLE_EQ(bonus.Win(stakes, odds), 36);
    // A short pay table pays nothing for the fields it lacks.
    EXPECT_DOUBLE_EQ(Round(EGameType::一般獎, {{5, 0}}).Win(stakes, {40}), 0);
}

}  // namespace
}  // namespace gh::ape_regent2

#include "games/fish/Tidelord8/DealerKings.h"

#include "games/fish/dealer/BigCatches.h"

namespace gh::server::fishing {

void AddKings(Table& table) {
    using enum EFishType;
    for (const EFishType type :
         {KillerWhale, GoldenWhale, GaintClownFish, GaintWingdancerFish, GaintPufferFish, GeneralLobster, CritKingSquid,
          Buddha, Activy_DragonBoat, Activy_MoonRabbit, Activy_DanceLion}) {
        AddBigFish(table, type);
    }
    // Every king has a scene of its own. The seas come round twice, each time with another of their kings, so that no
    // sea follows itself; the angler fish darkens its own.
    table.stages = {{King_Mermaid, BackgroundType::Crocodile},
                    {King_RedDragon, BackgroundType::RedDragon},
                    {King_GoldenSpiderCrab, BackgroundType::SpiderCrab},
                    {King_IcePhoenix, BackgroundType::Phoenix},
                    {King_ThunderDragon, BackgroundType::Vampire},
                    {King_Poseidon, BackgroundType::RockSkull},
                    {King_IceDragon, BackgroundType::GhostShip},
                    {King_AnglerFish, BackgroundType::AnglerFish},
                    {King_Octopus, BackgroundType::Octopus},
                    {King_Crocodile, BackgroundType::Crocodile},
                    {King_FireDragon, BackgroundType::RedDragon},
                    {King_SpiderCrab, BackgroundType::SpiderCrab},
                    {King_Phoenix, BackgroundType::Phoenix},
                    {King_Vampire, BackgroundType::Vampire},
                    {King_RockSkull, BackgroundType::RockSkull},
                    {King_GhostShip, BackgroundType::GhostShip},
                    {King_DragonTurtle, BackgroundType::Octopus}};
    // A scene lasts about one run of its king, so that a player meets all seventeen in a quarter of an hour.
    table.stageTime = 50;
    for (const Stage& stage : table.stages) AddKing(table, stage.king);
    AddAwakeningAnswers(table);
    CountOctopusByOnes(table);
    AddBuddhaPalm(table);
    table.plainResult = PlainResult(table.numbering);
}

}  // namespace gh::server::fishing

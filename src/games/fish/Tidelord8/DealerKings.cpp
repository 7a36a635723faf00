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
    table.stages = {{King_Mermaid, BackgroundType::Crocodile},           {King_RedDragon, BackgroundType::RedDragon},
                    {King_GoldenSpiderCrab, BackgroundType::SpiderCrab}, {King_IcePhoenix, BackgroundType::Phoenix},
                    {King_ThunderDragon, BackgroundType::Vampire},       {King_Poseidon, BackgroundType::RockSkull},
                    {King_IceDragon, BackgroundType::GhostShip}};
    for (const Stage& stage : table.stages) AddKing(table, stage.king);
    AddAwakeningAnswers(table);
    AddBuddhaPalm(table);
    table.plainResult = PlainResult(table.numbering);
}

}  // namespace gh::server::fishing

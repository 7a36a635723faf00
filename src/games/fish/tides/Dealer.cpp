/*
 * Builds the practice server's table by laying the Tidelord rules over the stock table. Numbering
 * and groups are replaced first, then the fish, stages and kings are added, and the finished table
 * is moved into the descriptor.
 */
#include "games/fish/tides/Dealer.h"

#include "games/fish/dealer/BigCatches.h"
#include "games/fish/dealer/FishDealer.h"
#include "games/fish/tides/Rules.h"

namespace gh::server {

DealerDescriptor DescribeTidelordTable(GameKind kind) {
    using enum fishing::EFishType;
    fishing::Table table = fishing::StockTable();
    table.numbering = tidelord::Numbering();
    table.groups = tidelord::Groups();
    fishing::AddGiantFish(table);
    for (const fishing::EFishType type : {KillerWhale, GoldenWhale}) fishing::AddBigFish(table, type);
    // Stages that the stock table brings would otherwise stay in front of the edition's own.
    table.stages.clear();
    for (const tidelord::KingStage& stage : tidelord::StagesOf(kind)) {
        table.stages.push_back({stage.king, stage.background});
        fishing::AddKing(table, stage.king);
    }
    fishing::AddAwakeningAnswers(table);
    fishing::AddLateKing(table);
    // "scene-change" sends the next "Start" at once; this one lets the fish swim through an "End" and a "Title".
    table.scenarios.push_back(
        {.name = "stage-change", .then = [](fishing::FishDealer& dealer, Player&, double) { dealer.EndStageIn(3); }});
    // Made from the numbering set above, so it has to come after that assignment.
    table.plainResult = fishing::PlainResult(table.numbering);
    return fishing::DescribeTable({kind}, Entry::Table, std::move(table));
}

}  // namespace gh::server

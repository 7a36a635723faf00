/*
 * Builds the dealer's table from the stock one, with this edition's numbering, big fish and king
 * stages, then moves it into the descriptor.
 */
#include "games/fish/Tidelord7/Rules.h"
#include "games/fish/dealer/BigCatches.h"
#include "games/fish/dealer/FishDealer.h"

namespace gh::server {

DealerDescriptor DescribeTidelord7Dealer() {
    using enum fishing::EFishType;
    fishing::Table table = fishing::StockTable();
    table.numbering = tidelord7::Numbering();
    for (const fishing::EFishType type : {KillerWhale, GoldenWhale, GaintClownFish, GaintWingdancerFish,
                                          GaintPufferFish, GeneralLobster, CritKingSquid}) {
        fishing::AddBigFish(table, type);
    }
    // Without this, any stock stages would stay ahead of those from kStages, and their kings would
    // be added below too.
    table.stages.clear();
    for (const tidelord7::KingStage& stage : tidelord7::kStages) table.stages.push_back({stage.king, stage.background});
    for (const fishing::Stage& stage : table.stages) fishing::AddKing(table, stage.king);
    fishing::AddLateKing(table);
    fishing::AddAwakeningAnswers(table);
    // Reads the numbering set above, so it must follow that assignment.
    table.plainResult = fishing::PlainResult(table.numbering);
    return fishing::DescribeTable({GameKind::Tidelord7}, Entry::Table, std::move(table));
}

}  // namespace gh::server

/*
 * Fills one fish table in steps, then moves it into the dealer's descriptor.
 */
#include "games/fish/Tidelord8/DealerKings.h"
#include "games/fish/dealer/FishDealer.h"

namespace gh::server {

DealerDescriptor DescribeTidelord8Dealer() {
    fishing::Table table = fishing::StockTable();
    fishing::AddChainFish(table);
    // Assigns the table's stages, stage time and plain result outright, so values set for them
    // earlier are lost.
    fishing::AddKings(table);
    return fishing::DescribeTable({GameKind::Tidelord8}, Entry::MachineLobby, std::move(table));
}

}  // namespace gh::server

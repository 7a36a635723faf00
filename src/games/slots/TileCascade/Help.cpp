// The help pages, drawn from the game's own tables.
#include "games/slots/TileCascade/Scene.h"
#include "slot/kit/HelpPages.h"

namespace gh::tile_cascade {
namespace {

// Builds the pay table, feature and ways pages for one edition. The feature notes quote kLadder
// and kFreeLadder, the tables that the on-screen rungs read, so changed multipliers show in both.
std::string LadderText(const Ladder& ladder) {
    return fmt::format("×{} ×{} ×{} ×{}", ladder[0], ladder[1], ladder[2], ladder[3]);
}

Phrase FreeGameText(const Edition& edition) {
    // At zero the edition fixes no spin count, so the other text is given none.
    if (edition.fixedFreeSpins > 0) {
        return Tr("tile.free_text", edition.scatter, edition.fixedFreeSpins, LadderText(kFreeLadder));
    }
    return Tr("tile.free_reels_text", edition.scatter, LadderText(kFreeLadder));
}

}  // namespace

std::vector<HelpPage> Help(const Edition& edition) {
    const TileSet& tiles = edition.tiles;
    std::vector<FeatureNote> notes{
        {{tiles.wild, 1 + TileSet::kGold}, Tr("tile.wild"), Tr("tile.wild_text", edition.wild, edition.scatter)},
        {{tiles.scatter, tiles.scatter}, Tr("slot.free_spins"), FreeGameText(edition)},
        {{1, 2}, Tr("tile.cascade"), Tr("tile.cascade_text", LadderText(kLadder))}};
    if (tiles.superScatter != 0) {
        notes.push_back({{tiles.superScatter}, edition.superScatter, Tr("tile.super_text", edition.superScatter)});
    }
    // The callback holds the edition by reference, so the edition must outlive it; PaysOf chooses
    // between the server's pays and the edition's at each call.
    return {PayTablePage([&edition] { return TileCascadeGame::PaysOf(edition); }, Tr("tile.pays_note")),
            FeaturesPage(std::move(notes)), WaysPage(tiles.grid)};
}

}  // namespace gh::tile_cascade

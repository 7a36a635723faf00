// The scene, the help and the history that the tile games share.
//
// Beyond the kit's pictures, a game's content gives "Symbol<id>" for every tile, gold and wild ones included, "Sweep"
// (what crosses the screen as the free game opens and closes) and "WideLogo"; the family's own content gives the rest.
#pragma once

#include "games/history/HistoryRound.h"
#include "games/slots/TileCascade/Manager.h"
#include "lobby/HistoryPage.h"
#include "lobby/help/HelpPage.h"

namespace gh::tile_cascade {

struct TileLayout {
    Vec2 window;
    Vec2 offset = {};
    bool extraBet = false;
    // The free spins' box stands where the buy button stood, which gives way to it through the free game.
    bool freeBoxAtBuy = false;
};

// Returns the stage, whose origin is the middle of the reels.
Node& BuildTileScene(Node& scene, TileCascadeGame& game, const TileLayout& layout);

std::vector<HelpPage> Help(const Edition& edition);

// A record is "tiles!multiplier!wins;" per step, then "mode_free spins_played". A win is "key_pay_ways_amount"; a
// key that is no whole number is a super scatters' prize.
HistoryRound ReadRecord(const HistoryRow& row, const Edition& edition);

}  // namespace gh::tile_cascade

// TileTriumph: five reels of four mahjong tiles, ways from the first reel, a cascade whose multiplier climbs, twelve
// free spins on three scatters, and a free game for sale.
#pragma once

#include "games/slots/TileCascade/Manager.h"

namespace gh::tile_triumph {

const tile_cascade::Edition& TriumphEdition();

class TileTriumph_QvGM : public tile_cascade::TileCascadeGame {
public:
    TileTriumph_QvGM();

    // The number on the buy button while it counts the free spins.
    Ref<Text> buttonSpins;

    // The buy button keeps its full colour while a round merely has it locked: it greys, its price aside, only while
    // the total bet lies outside the room's limits for buying, the shown credit is short of the price, or a big win is
    // celebrated.
    bool BuyButtonLit() const;

private:
    void DressBuyButton() override;
    void PlayWinSounds(const tile_cascade::Step& step) override;
    void PlayCoinSounds(const tile_cascade::Step& step) override;
    void PlayScatterLanded(int count) override;
    void PlayLanding(int reel, int scatters) override;
    std::vector<float> StopWaits(int speedLevel) const override;
    void StartRound() override;
    void RollStart() override;
    Routine ReelStop() override;
    float FreeSpinsPanelTime() const override { return 3; }
    void ReConnect() override;

    Routine BingoSymbolSound(std::vector<int> tiles);
};

}  // namespace gh::tile_triumph

// TileGloryUltraSpread: reels of 4, 5, 5, 5 and 4 mahjong tiles, ways from the first reel, a cascade whose multiplier
// climbs, free spins by the reels that show a scatter, super scatters that pay up to 100,000 times the bet, a tease, a
// middle reel that turns gold in the free game, an extra bet and a free game for sale.
#pragma once

#include "engine/widgets/Image.h"
#include "games/slots/TileCascade/Manager.h"
#include "slot/kit/NumberLabel.h"

namespace gh::tile_glory {

const tile_cascade::Edition& GloryEdition();

// What one reel shows in each step of a spin, kept for a developer to look at.
struct TileGloryUltraSpread_DebugResult {
    std::vector<int> Result;
};

class TileGloryUltraSpread_QvGM : public tile_cascade::TileCascadeGame {
public:
    // A purchase that the credit no longer covers as its spin goes out is played as an ordinary spin. A free spin
    // goes on by itself before auto play is looked at: auto play stands through the free game, as it stood when the
    // free game was won.
    TileGloryUltraSpread_QvGM() : TileCascadeGame(GloryEdition()) {
        lapsedPurchaseSpinsPlain = true;
        spinsByItselfBeforeAutoCheck = true;
    }

    // --- Wired by the scene ---
    Ref<Node> superScatterPanel;
    Ref<Text> superScatterOdds;
    Ref<NumberLabel> superScatterWin;
    Ref<Button> superScatterSkip;
    std::array<Ref<Node>, 2> dragons;  // on the reels' frame, left then right
    Ref<Image> reelFrame;              // the game box: its base or free game's look
    Ref<Node> freeLadderLine;          // draws itself along the free game's ladder as it comes in
    Ref<Node> freeLadderBar;           // the free game's ladder stands on it, its rungs shown or not
    Ref<Node> goldDragon;              // over the middle reel as it turns gold

    // Per reel, one record a step.
    std::vector<std::vector<TileGloryUltraSpread_DebugResult>> DebugReel_Result;

    // The super scatters' count-up is cut short.
    void SupperScatter_Skip() { skipped_ = true; }

private:
    void OnStart() override;
    double ExtraStake() const override;
    // The spin that wins a free game, or buys one, takes its stake but no round of auto play.
    void 局數計數() override;
    void StartRound() override;
    // As the reels start, the tiles resting on them turn to their running look, and run out of the window so.
    void RollStart() override;
    void PlayWinSounds(const tile_cascade::Step& step) override;
    void PlayCoinSounds(const tile_cascade::Step& step) override;
    void PlayScatterLanded(int count) override;
    void PlayLanding(int reel, int scatters) override;
    void OnStepLit(const tile_cascade::Step& step) override;
    void LocalUpdate() override;
    // Every tile of the reels, in view and beyond them, at the tiles' own proportions.
    void ScaleTiles();
    Routine Dragon_WIN();
    Routine PaceDragons();
    // Once the screen has turned.
    void PlaceEnergyBar(Orientation orientation);
    std::vector<float> StopWaits(int speedLevel) const override;
    float FreeSpinsPanelTime() const override;
    Routine ShowAward() override;
    Routine OpenFirstFreeSpin() override;
    Routine FreeLadderComesIn();
    Routine RaiseGoldDragon(float show);

    void KeepDebugResult();
    bool skipped_ = false;
    std::string_view dragonLook_;  // the colour the dragons wear
};

}  // namespace gh::tile_glory

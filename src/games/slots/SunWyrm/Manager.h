// SunWyrm: 243 ways on five reels of three, a bet level that turns the mid symbols golden and unlocks the bowl's four
// prizes, bats that fly from the wilds, and ten free spins for three scatters. The round is the family's; here is
// where this game differs.
#pragma once

#include "games/slots/SunWyrm/Rules.h"
#include "games/slots/level_ways/LevelWaysGame.h"
#include "games/slots/level_ways/UncheckedSpins.h"

namespace gh::sun_wyrm {

class SunWyrm_QvGM : public LevelWaysGame {
public:
    SunWyrm_QvGM();

    void OnStart() override;

    Ref<Node> dragon;                   // announces the free game while the reels of its trigger spin run
    Ref<Node> batNest;                  // where the bats fly
    std::vector<Ref<Node>> moneyTrees;  // stand beside the reels at a free spin's presentation
    double freeGameWin = 0;             // the trees show only from 50 on

private:
    // The spin goes out whatever the credit; a bet that the server refuses leaves the game idle as it was.
    void 點擊命令() override;
    Routine WaitServer() override;
    bool HasResult() const override;

    void ShowFirstBoard() override;
    Outcome Evaluate(const Board& board) override;
    void ReelRoll() override;
    Routine ShowScore() override;
    Routine ShowFeatures() override;
    Routine ShowRetrigger() override;
    void 關閉中獎動畫() override;

    void MoneyTreeAnim(bool state);

    Routine AnnounceFreeGame();
    Routine FlyBats();
    int PoolSymbol() const;

    UncheckedSpins spins_;
    std::vector<int> pool_;  // what the reels show before the first result, by the level at the start
};

void BuildScene(Node& scene);

}  // namespace gh::sun_wyrm

// The round of TimberFiesta and HarborSkipper. Beside the reels stand a left and a right bonus value, which flicker
// at random until the first reel lands and then show the server's. A spin's bonus symbols collect their side's
// value, and each side that wins has its own settlement before the win is counted. Free rounds wait for the spin
// button; a scatter in one brings the rounds that the server adds.
#pragma once

#include "games/history/GameHistory.h"
#include "games/slots/side_bonus/Rules.h"
#include "games/slots/side_bonus/SideSettlement.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/SlotScene.h"

namespace gh::side_bonus {

struct SideBonusLook {
    ServerTableSizes serverTable;
    // Nets behind the reels, the pictures "Net" and "FreeNet": free ones from the start of a free game until its
    // settlement. A free game the scene opens into keeps the normal nets.
    bool nets = false;
    // A free game's settlement stays this long, and its celebration follows this much later: by default 4 s, then
    // 2 s and a fade of 1 s.
    float settlementShown = 4;
    float afterSettlement = 2 + 1;
};

class SideBonusGame : public SlotGame {
public:
    explicit SideBonusGame(SideBonusLook look);

    // Set by the game with `cues`: a side that wins, and its settlement.
    AudioTag lightning, bonus;

    void BuildScene(Node& scene);
    void OnStart() override;

    // What the two counters show now.
    double ShownLeft() const { return shown_.left; }
    double ShownRight() const { return shown_.right; }
    const SideSettlement& Settlements() const { return settlements_; }

protected:
    void OnFrame() override;

private:
    bool SpinsByItself() const override { return false; }
    bool WonFreeSpins() const override;
    Routine OpenFreeGame() override;
    Routine ShowRetrigger() override;
    Routine ShowSettlement() override;
    Routine Celebrate() override;
    void FishnetBG_Change(bool free);
    void StartRound() override;
    Outcome Evaluate(const Board& board) override;
    bool Anticipates(int reel) const override;
    void OnReelLanded(int reel) override;
    void QuickResult() override;
    void 關閉中獎動畫() override;
    Routine ShowFeatures() override;
    void Highlight(CellView& view, int cell, bool on) const;
    void FlickerOrShow();

    SideBonusLook look_;
    SideBonus left_{.symbol = L_Bonus};
    SideBonus right_{.symbol = R_Bonus};
    SideSettlement settlements_;
    std::vector<Ref<Image>> fishnet_BG;
    SideBonusValues shown_;
    SideBonusValues real_;  // of the last spin outside a free game
    bool flicker_ = true;
    double nextFlicker_ = 0;
};

void DecodeRound(const GameData& round);
// The pays at `sizes`, the features and the lines; the texts "<prefix>.wild" and "<prefix>.scatter" are the game's.
std::vector<HelpPage> Help(ServerTableSizes sizes, std::string_view prefix);
HistoryRound ReadRecord(const HistoryRow& row);

template <class Game>
GameDescriptor Describe(GameKind kind, GameSounds sounds, std::vector<HelpPage> help) {
    return {.kinds = {kind},
            .buildScene = [](Node& scene) { AddGameManager<Game>(scene).BuildScene(scene); },
            .room = {.decode = DecodeRound},
            .sounds = std::move(sounds),
            .help = std::move(help)};
}

}  // namespace gh::side_bonus

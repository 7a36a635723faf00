// Tumblewick: a circus of nine cells whose bonuses grow with the bet, and whose free game plays the symbols that won it
// one after the other. The player starts each free spin.
#pragma once

#include "base/Shared.h"
#include "games/history/HistoryRound.h"
#include "games/slots/Tumblewick/Rules.h"
#include "games/slots/classic/ClassicSlot.h"
#include "lobby/HistoryPage.h"

namespace gh::tumblewick {

GH_ENUM(Tumblewick_Song, TU_FreeGameBGM, TU_NormalGameBGM);
GH_ENUM(Tumblewick_Sound, None, TU_reelstart, TU_reelroll, TU_reelstop, TU_symbol_free, TU_symbol_normal, TU_megawin,
        TU_threshold);

// The keys of the boards' rows. Those of the nine-alike bonuses are their awards' numbers.
inline constexpr int kBandRow = 100;  // plus a BandAward
inline constexpr int kFreeRow = 200;  // plus an entry of kFreeSymbols

inline double StartRate() {
    return Round().JPGameMajorShow;
}

// A record is "cells;lines;award;second award;total_played", an award being "key_win_bet in hundredths".
HistoryRound ReadRecord(const HistoryRow& row);

class Tumblewick_QvGM_Test : public classic::ClassicSlot {
public:
    Tumblewick_QvGM_Test();

    Ref<classic::AwardBoard> symbolBoard;
    Ref<classic::AwardBoard> bandBoard;
    Ref<classic::AwardBoard> freeBoard;

    void OnStart() override;
    void OnFrame() override;
    bool CheckBGM() override;
    void 關閉中獎動畫() override;

private:
    void Resume() override;
    void OnIdle() override;
    Routine BeforeSpin() override;
    Routine OpenFreeGame() override;
    bool SpinsByItself() const override { return false; }
    void LocalUpdate() override;
    void SpecialThreshold();

    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;

    void ShowWins() override;
    Routine ShowFeatures() override { return {}; }
    Routine Celebrate() override;
    void CelebratAnim_Start(int type, float seconds, double win) override;

    FreeSpins spinCount_;
    bool freeSpinPlayed_ = false;  // and not yet counted down
};

// The band on the board. It outlives the game's scene, so that coming back at the same band plays no sound.
struct BandShown : Shared<BandShown> {
    int band = 0;
};

}  // namespace gh::tumblewick

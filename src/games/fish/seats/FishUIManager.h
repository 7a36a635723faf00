// The fish games' screen manager: a row at the top of the player's credit in the money form, the bet, the win, and the
// four jackpots and their sum as much as the player's bet can win of them: nothing below the bet that wins half, half
// of each up to the bet that wins all, at the level the bet reaches. The tool plane's jackpot bar writes figures of its
// own.
#pragma once

#include "core/UIManager.h"

namespace gh::fish {

class FishUIManager : public UIManager {
public:
    // NumberText, in this order.
    enum Index { kCredit, kTotalBet, kWin, kSuper, kMega, kMajor, kMinor, kSum, kTextCount };

    // The row of the credit, the bet and the win.
    Ref<Node> UpPlaneInfomation;

    // Shows the credit as a score and the bet and win as 0 until the next frame's texts.
    void ResetInfoValue();

    void MoneyUnitChange() override;
    // Leaves the room once it has a game state, to the hall's leaving sound, and silences the game at once. The tool
    // plane's own leave button goes through the tool plane instead, which also closes what the game has open.
    void ExitHome() override;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void DressJackpotBar();
};

}  // namespace gh::fish

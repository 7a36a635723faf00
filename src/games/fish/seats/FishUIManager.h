// The fish games' screen manager: the player's credit in the money form, the bet and the win in a row at the top, and
// the four jackpots and their sum in the tool plane's jackpot bar, all worth what the player's bet can win.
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
    void BindJackpotBar();
};

}  // namespace gh::fish

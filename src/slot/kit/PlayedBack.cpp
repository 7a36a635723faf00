#include "slot/kit/PlayedBack.h"

namespace gh {

Routine PlayedBackGame::WaitServer() {
    if (!HasNextStep()) {
        return SlotGame::WaitServer();
    }
    // The board is in hand already.
    Flags().IsOpenGame = true;
    return Routine();
}

std::vector<Board> PlayedBackGame::ResultBoards() const {
    return {SymbolsOf(Round().SlotInfo)};
}

void PlayedBackGame::StartRound() {
    if (HasNextStep()) {
        ++step_;
    } else {
        step_ = 0;
        boards_ = ResultBoards();
        if (boards_.empty()) {
            boards_.push_back(SymbolsOf(Round().SlotInfo));
        }
    }
    SlotGame::StartRound();
}

// A board played back keeps the win shown so far: it is part of the round that the first board began.
void PlayedBackGame::OnIdle() {
    if (HasNextStep()) {
        MainUser().SetArtCredit(heldCredit_);
    }
    SlotGame::OnIdle();
}

void PlayedBackGame::RollStart() {
    if (!PlaysBack()) {
        SlotGame::RollStart();
        heldCredit_ = MainUser().ArtCredit();
        return;
    }
    UserInterfaceInfo().IsPlaying = true;
    LocalTotalWin = 0;
    SeverTotalWin = GetWinCredit_OnlySlot();
    mBetController->ControlPanelButton(true);
    能量條.更新能量條內容();
    mBetController->SettingAutoStatus();
}

void PlayedBackGame::局數計數() {
    if (!PlaysBack()) {
        SlotGame::局數計數();
    }
}

}  // namespace gh

#include "slot/kit/PlayedBack.h"

namespace gh {

Routine PlayedBackGame::WaitServer() {
    if (!HasNextStep() && !replay_) {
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
    replaying_ = std::exchange(replay_, false) || (replaying_ && HasNextStep());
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
    if (!PlaysBack() && !replaying_) {
        SlotGame::RollStart();
        heldCredit_ = MainUser().ArtCredit();
        return;
    }
    if (!PlaysBack()) {
        // The stored result is paid already: the credit goes back to what it was before its win, to count up again.
        MainUser().SetArtCredit(CreditBeforeShows() - GetWinCredit_OnlySlot());
        heldCredit_ = MainUser().ArtCredit();
    }
    UserInterfaceInfo().IsPlaying = true;
    LocalTotalWin = 0;
    SeverTotalWin = GetWinCredit_OnlySlot();
    mBetController->ControlPanelButton(true);
    能量條.更新能量條內容();
    mBetController->SettingAutoStatus();
}

void PlayedBackGame::局數計數() {
    if (!PlaysBack() && !replaying_) {
        SlotGame::局數計數();
    }
}

}  // namespace gh

// The opening and the closing of the three free games. Both hold the idle state.
#include "games/slots/GhostRover/Manager.h"
#include "platform/Device.h"

namespace gh::ghost_rover {
namespace {

// In seconds.
constexpr float kMeterTime = 2;
constexpr float kSecondPulse = 1;
constexpr float kLastWinTime = 2;
constexpr float kBoardTime = 4;
constexpr float kBoardCloses = 0.8f;

// By FreeGameType.
constexpr std::array kNotes{"slot.free_spins", "rover.sticky_note", "rover.bonus_note", "rover.both_note"};

}  // namespace

Routine GhostRover_QvGM::BeforeSpin() {
    if (!FreeGameEnd()) {
        co_await SingleBetGame::BeforeSpin();
        co_return;
    }
    FreeRunEnd();
    co_await StartRoutine(EndAnim());
    freeGame.bonusTime = false;
    LocalUpdate();
    _S->NextStep();
}

void GhostRover_QvGM::LocalUpdate() {
    SingleBetGame::LocalUpdate();
    IndepGameManager->button->SetActive(!freeGame.bonusTime || buyBackInFreeGame_);
    drifter_DashBoard.Burn(freeGame.bonusTime || freeGameOpening_ ? freeGameType_ : FreeGameType::None,
                           freeGameOpening_);
}

// A restored seat doesn't tell the type; the next spin does.
void GhostRover_QvGM::ReConnect() {
    music::PlayGameSong(freeGame.bonusTime);
    LocalUpdate();
}

Routine GhostRover_QvGM::OpenFreeGame() {
    const int type = static_cast<int>(freeGameType_);
    freeGame.Begin(SeverTotalWin, SeverTotalWin);
    UserInterfaceInfo().FreeAutoStart(true);
    buyBackInFreeGame_ = false;
    IndepGameManager->button->SetActive(false);
    music::PlayNumber(meter_show1, meter_show3, type);
    for (const Ref<Meter>& meter : drifter_DashBoard.MetersOf(freeGameType_)) {
        meter->EnterGame();
    }
    freeGameOpening_ = true;
    // The round's win gives way to the free game's, which starts from it.
    winShow->HideAmount();
    LocalUpdate();
    if (freeGameType_ != FreeGameType::None) {
        Vibrate();  // with its pipe
    }
    if (freeGameType_ == FreeGameType::BonusSticky) {
        After(kSecondPulse, [] { Vibrate(); });
    }
    co_await Seconds(kMeterTime);

    music::Play(board_free_enter_open);
    music::PlayNumber(board_free_enter_vo1, board_free_enter_vo3, type);
    BannerText board = FreeSpinsWonText(freeGame.total);
    board.note = Tr(kNotes.at(type));
    banner->Open(board);
    co_await Seconds(kBoardTime);

    music::Play(board_free_enter_close);
    banner->Close();
    co_await Seconds(kBoardCloses);
    music::PlayGameSong(true);
    freeGameOpening_ = false;
    LocalUpdate();
}

Routine GhostRover_QvGM::EndAnim() {
    // Hidden through the free game, the round's win text still holds the last amount written to it.
    if (WinTextState()) {
        co_await Seconds(kLastWinTime);
        winShow->HideAmount();
    }
    music::Play(board_free_exit_open);
    music::PlayAny(board_free_exit_vo1, board_free_exit_vo5);
    banner->Open(TotalWinText(freeGame.bonusWin));
    co_await Seconds(kBoardTime);

    music::Play(board_free_exit_close);
    banner->Close();
    co_await Seconds(kBoardCloses);

    music::PlayGameSong(false);
    for (const Ref<Meter>& meter : drifter_DashBoard.MetersOf(freeGameType_)) {
        meter->ResetDash();
    }
    OpenCelebrateAnimation(freeGame.bonusWin);
    MainUser().SetArtWinCredit(freeGame.bonusWin);
}

}  // namespace gh::ghost_rover

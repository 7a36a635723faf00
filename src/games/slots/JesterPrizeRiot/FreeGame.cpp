// The boards that open, raise and close the free game.
#include "games/slots/JesterPrizeRiot/Manager.h"
#include "games/slots/JesterPrizeRiot/Sounds.h"

namespace gh::jester_prize_riot {
namespace {

// The round goes on under the start board before it closes, and the first free spin may start under it.
constexpr float kUnderStartBoard = 3;
constexpr float kStartBoardTime = 5;
// The backdrop goes back to the base game's this long into the end board, which stays up a second more.
constexpr float kEndBoardBackdrop = 5;
constexpr float kEndBoardTime = 6;

// The boards carry the multiplier alone, and the end board the total with it; no count of spins.
std::string MultiplierText(int multiplier) {
    return fmt::format("×{}", multiplier);
}

BannerText StartText(int multiplier) {
    return {.title = Tr("slot.free_spins"), .headline = MultiplierText(multiplier)};
}

BannerText UpgradeText(int from, int to) {
    return {.title = Tr("jpr.upgrade"),
            .headline = from == to ? MultiplierText(to) : fmt::format("×{} → ×{}", from, to)};
}

}  // namespace

void JesterPrizeRiot_QvGM::LocalUpdate() {
    SingleBetGame::LocalUpdate();
    indepMgr->button->SetActive(!freeGame.bonusTime || buyButtonUntilStart_);
}

// The rest of the free game's box stays until the backdrop goes.
void JesterPrizeRiot_QvGM::ShowSpinsLeft(bool on) {
    Node& box = freeGamePanel->GetNode().Child("FreeGameBox");
    box.Child("FreeSpinsLeft").SetActive(on);
    box.Child("FreeSpinsLeftCaption").SetActive(on);
}

void JesterPrizeRiot_QvGM::ReConnect() {
    curScatterTimes = freeGame.bonusTime ? ScattersFor(freeGame.mutiplier) : 0;
    ShowClowns(curScatterTimes);
    MainUser().SetArtWinCredit(freeGame.bonusTime ? freeGame.bonusWin : 0);
    if (freeGame.bonusTime && IsTriggerSpin()) {
        UserInterfaceInfo().IsQuick = false;
        UserInterfaceInfo().QuickSpeedLevel = 0;
        UserInterfaceInfo().AutoReset();
        mBetController->SwitchTurbo();
    }
    LocalUpdate();
    CheckBGM();
}

Routine JesterPrizeRiot_QvGM::StartFreeGame() {
    const int multiplier = Round().FreeGameMultiplier;
    music::FreeGameBGM(multiplier);
    const int before = MultiplierFor(curScatterTimes);
    curScatterTimes = (IsTriggerSpin() ? 0 : curScatterTimes) + outcome.scatters.Count();
    ShowClowns(curScatterTimes);
    if (startBoard_.IsRunning()) {
        startBoard_.Stop();
        freeGame.Recount();
    }
    if (std::exchange(buyButtonUntilStart_, false)) {
        indepMgr->button->SetActive(false);
    }
    boardZoom->Play("bg_zoomOut");
    if (IsTriggerSpin()) {
        music::FreeGameOpening(multiplier);
        banner->Open(StartText(multiplier));
    } else {
        music::Play(JPR_snd_bonus_retriggered);
        banner->Open(UpgradeText(before, multiplier));
    }
    startBoard_ = StartRoutine(CloseStartBoard(Round().FreeGameRoundTotal, multiplier));
    co_await StateSeconds(kUnderStartBoard);
    關閉中獎動畫();
}

// Until it closes the spins left are counted from the total before it; the next spin may be out by then.
Routine JesterPrizeRiot_QvGM::CloseStartBoard(int total, int multiplier) {
    co_await Seconds(kStartBoardTime);
    banner->Close();
    freeGame.total = total;
    freeGame.spins = std::max(total - Round().FreeGameRound, 0);
    freeGame.mutiplier = multiplier;
    LocalUpdate();
}

Routine JesterPrizeRiot_QvGM::EndFreeGame() {
    music::StopBGM();
    music::Play(JPR_snd_bonus_ending_1);
    decor.indepReelFX->SetActive(false);
    HideRoundWinText();
    ShowSpinsLeft(false);
    BannerText board = TotalWinText(Round().FreeGameTotalWin);
    board.note = Phrase(MultiplierText(Round().FreeGameMultiplier));
    banner->Open(board);
    co_await Seconds(kEndBoardBackdrop);
    freeGame.bonusTime = false;
    LocalUpdate();
    ShowSpinsLeft(true);
    indepMgr->button->SetActive(false);
    co_await Seconds(kEndBoardTime - kEndBoardBackdrop);
    banner->Close();
    Round().FreeGameRoundTotal = Round().FreeGameRound = 0;
    curScatterTimes = 0;
    decor.clowns->Show(0);
    indepMgr->button->SetActive(true);
}

}  // namespace gh::jester_prize_riot

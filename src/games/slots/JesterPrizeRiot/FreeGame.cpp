// The boards that open, raise and close the free game.
#include "games/slots/JesterPrizeRiot/Manager.h"
#include "games/slots/JesterPrizeRiot/Sounds.h"

namespace gh::jester_prize_riot {
namespace {

constexpr float kStartBoardTime = 3;
constexpr float kEndBoardTime = 5;
constexpr float kAfterEndBoard = 1;

BannerText UpgradeText(int from, int to, int moreSpins) {
    return {.title = Tr("jpr.upgrade"),
            .headline = from == to ? fmt::format("×{}", to) : fmt::format("×{} → ×{}", from, to),
            .note = moreSpins > 0 ? Tr("jpr.more_spins", moreSpins) : Phrase()};
}

}  // namespace

void JesterPrizeRiot_QvGM::LocalUpdate() {
    SingleBetGame::LocalUpdate();
    indepMgr->button->SetActive(!freeGame.bonusTime);
}

void JesterPrizeRiot_QvGM::ReConnect() {
    curScatterTimes = freeGame.bonusTime ? ScattersFor(freeGame.mutiplier) : 0;
    decor.clowns->Show(curScatterTimes);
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
    curScatterTimes = (IsTriggerSpin() ? 0 : curScatterTimes) + outcome.scatters.Count();
    decor.clowns->Show(curScatterTimes);
    if (IsTriggerSpin()) {
        music::FreeGameOpening(multiplier);
        banner->Open(FreeSpinsWonText(freeGame.spins, multiplier));
    } else {
        music::Play(JPR_snd_bonus_retriggered);
        banner->Open(UpgradeText(freeGame.mutiplier, multiplier, freeGame.NewSpins()));
    }
    co_await StateSeconds(kStartBoardTime);
    banner->Close();
    freeGame.Recount();
    LocalUpdate();
}

Routine JesterPrizeRiot_QvGM::EndFreeGame() {
    music::StopBGM();
    music::Play(JPR_snd_bonus_ending_1);
    decor.indepReelFX->SetActive(false);
    winShow->ShowAmount(0);
    BannerText board = TotalWinText(Round().FreeGameTotalWin);
    board.note = Tr("jpr.played", Round().FreeGameRoundTotal, Round().FreeGameMultiplier);
    banner->Open(board);
    co_await Seconds(kEndBoardTime);
    banner->Close();
    freeGame.bonusTime = false;
    LocalUpdate();
    co_await Seconds(kAfterEndBoard);
    Round().FreeGameRoundTotal = Round().FreeGameRound = 0;
    curScatterTimes = 0;
    decor.clowns->Show(0);
}

}  // namespace gh::jester_prize_riot

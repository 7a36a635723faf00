// How a free game opens on its scatters, is extended, is taken up again and closes, with its bought twin. Each show is
// a figure whose clips run to their end, also when the figure is hidden, so that every wait on one ends.
#include "games/slots/MightyJoker/Figures.h"
#include "games/slots/MightyJoker/Manager.h"
#include "games/slots/MightyJoker/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "platform/Device.h"
#include "slot/RoundChecks.h"

namespace gh::mighty_joker {
namespace {

// Seconds.
constexpr float kPulseGap = 0.5f;
constexpr float kAfterPulses = 2;
constexpr int kScattersBeforePulses = 2;
constexpr float kBoardPace = 1.7f;
constexpr float kBoardLightAfter = 0.5f;

// Plays the three parts of a show on one track, and ends with the last.
Routine PlayThrough(Skeleton& show, std::string_view start, std::string_view loop, std::string_view end) {
    show.SetAnimation(0, start, false);
    show.AddAnimation(0, loop, false);
    TrackEntry& last = show.AddAnimation(0, end, false);
    co_await last.Finished();
}

}  // namespace

// The scatters of the last screen light up, the phone pulses once for each past the second, and the free game opens
// or grows.
Routine MightyJoker_QvGM::ScatterWin(bool bought) {
    GameAudio().PlaySound(MJ_FG_Ring);
    GameAudio().PlaySound(MJ_Scatter_rotate);
    const MightyJoker_ScatterAwardInfo& scatters = round.LastScatters();
    raised_ = scatters.pos_Scatter;
    for (int cell : scatters.pos_Scatter) {
        PaintFigure(cell, Scatter, "Win", true);
    }
    for (int pulse = kScattersBeforePulses; pulse < scatters.Count(); ++pulse) {
        Vibrate();
        co_await Seconds(kPulseGap);
    }
    co_await Seconds(kAfterPulses);
    const GameInfoGlobal& store = Round();
    const bool running =
        store.FreeGameAction && store.FreeGameRound != 0 && store.FreeGameRound != store.FreeGameRoundTotal;
    co_await (running ? ExtraRoundAnim(bought) : FGStartAnim(bought));
}

Routine MightyJoker_QvGM::FGStartAnim(bool bought) {
    Skeleton& show = bought ? *shows.indepStartSke : *shows.FGStartSke;
    sound::StopBGM();
    for (const Ref<Text>& count : shows.startCount) count->SetText(std::to_string(Round().FreeGameRoundTotal));
    show.GetNode().SetActive(true);
    shows.blackMask->SetActive(true);
    GameAudio().PlaySound(MJ_freegame_board_voice1_en);
    HideCombo();
    if (roundWin->GetNode().Child("StepScorePlate").ActiveSelf()) roundWin->ScoreEnd();
    ReturnScatter();
    GameAudio().PlaySound(MJ_FG_Start);
    co_await PlayThrough(show, "Declare1_Start", "Declare1_Loop", "Declare1_End");
    show.GetNode().SetActive(false);
    shows.blackMask->SetActive(false);
    freeGame.Begin(LocalTotalWin, LocalTotalWin);
    co_await Flash();
    co_await DelaySkeAnim();
    MulImage(0, false);
}

// The counter's board comes in at its quick pace; its light runs from half a second in until it stands, and then the
// ladder stands at its first rung of the free rounds.
Routine MightyJoker_QvGM::DelaySkeAnim() {
    Animator& board = *shows.FGStartBoard;
    board.speed = kBoardPace;
    board.Play("ShowNum");
    co_await Seconds(kBoardLightAfter);
    shows.BoardFX->GetNode().SetActive(true);
    shows.BoardFX->SetAnimation(0, "Start", true);
    co_await Seconds(board.ClipLength("ShowNum") / kBoardPace - kBoardLightAfter);
    board.speed = 1;
    shows.BoardFX->GetNode().SetActive(false);
}

// More rounds: the counter shows them as the show begins.
Routine MightyJoker_QvGM::ExtraRoundAnim(bool bought) {
    Skeleton& show = bought ? *shows.indepFreeGame_More : *shows.FreeGame_More;
    for (const Ref<Text>& count : shows.moreCount) {
        count->SetText(std::to_string(Round().FreeGameRoundTotal - freeGame.total));
    }
    show.GetNode().SetActive(true);
    shows.blackMask->SetActive(true);
    GameAudio().PlaySound(MJ_freegame_board_voice2_en);
    HideCombo();
    if (roundWin->GetNode().Child("StepScorePlate").ActiveSelf()) roundWin->ScoreEnd();
    ReturnScatter();
    show.SetAnimation(0, "Start", false);
    freeGame.Recount();
    LocalUpdate();
    GameAudio().PlaySound(MJ_FG_Start);
    show.AddAnimation(0, "Loop", false);
    TrackEntry& end = show.AddAnimation(0, "End", false);
    co_await end.Finished();
    show.GetNode().SetActive(false);
    shows.blackMask->SetActive(false);
}

// The settlement shows the free game's total, and the flash closes the free game.
Routine MightyJoker_QvGM::FGEndAnim(bool bought) {
    shows.blackMask->SetActive(true);
    HideCombo();
    if (roundWin->GetNode().Child("StepScorePlate").ActiveSelf()) roundWin->ScoreEnd();
    ReturnScatter();
    for (const Ref<Text>& total : shows.totalWin) total->SetText(ScoreText(Round().FreeGameTotalWin));
    Skeleton& show = bought ? *shows.indepSettlement : *shows.settlement;
    sound::StopBGM();
    show.GetNode().SetActive(true);
    GameAudio().PlaySound(MJ_FG_End);
    co_await PlayThrough(show, "EndProfit_Start", "EndProfit_Loop", "EndProfit_End");
    show.GetNode().SetActive(false);
    shows.blackMask->SetActive(false);
    ArmPurchase(0);
    co_await Flash();
}

// After the flash the screen is the free game's, or the base game's again once the last round has been played.
Routine MightyJoker_QvGM::Flash() {
    shows.bling->GetNode().SetActive(true);
    co_await shows.bling->SetAnimation(0, "Start", false).Finished();
    shows.bling->GetNode().SetActive(false);
    GameInfoGlobal& store = Round();
    if (store.FreeGameAction && store.FreeGameRound != 0) {
        store.FreeGameAction = false;
        store.IndepGameMode = 0;
        freeGame.bonusTime = false;
        MainPlaneManager::Instance()->LockExit(false);
    }
    ShowBoards();
    ShowLadder();
    LocalUpdate();
    CheckBGM();
    ReturnScatter();
}

// The boards of a free game, or of a bought one, while it runs.
void MightyJoker_QvGM::ShowBoards() {
    const bool bought = Round().IndepGameMode == 1 && CheckFreeGame();
    ShowBought(bought, bought);
}

void MightyJoker_QvGM::ShowBought(bool on, bool running) {
    indepGameManager->button->SetActive(!on && !CheckFreeGame());
    shows.indepBG->SetActive(on);
    shows.indepTopBoard->SetActive(on);
    shows.activeAnim->SetActive(on);
    if (on) {
        shows.activeAnim->Get<Animator>().Play("Active");
    }
    const bool frames = on && running;
    shows.frameAnim->GetNode().SetActive(frames);
    shows.mulAnim->GetNode().SetActive(frames);
    if (frames) {
        shows.frameAnim->Play("FrameActive");
        shows.mulAnim->Play("MulActive");
    }
}

}  // namespace gh::mighty_joker

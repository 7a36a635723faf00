/*
 * Runs one round of the slot as a chain of states: each begins its work in Enter, polls it in
 * UpdateLogic and hands over with Go, which builds the next state afresh. What passes between them
 * lies outside the states, in the game's mailroom, the round store and the shared flags, so the
 * order in which flags are cleared and raised matters. Free spins run through the same reel and
 * award states as base spins; bonusTime, raised by Free_Start and dropped by Free_End, turns them
 * onto their own branches. ScoreAnimation_End is the junction where a round goes on to the
 * jackpot, into or out of the free game, or back to the start.
 */
#include "games/slots/super_wild/States.h"

#include "core/Stores.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "games/slots/super_wild/BingoArt.h"
#include "games/slots/super_wild/SuperWildGame.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/SlotStates.h"
#include "slot/jackpot/State_JPAward.h"

namespace gh::super_wild {
namespace {

// The pause after the fifth reel has landed.
constexpr int kRollPauseStep = 2;
constexpr float kEndDelay = 0.1f;
constexpr float kSkipGate = 1;

float FrameTime() {
    return Time::Delta();
}

SuperWild_BingoArtControl& Art(SuperWildGame& game) {
    return *game.bingoArtController;
}

void Show(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

// IsOpenGame has to be down before a new spin is asked for, or Reset_AutoCheck would take the last
// round's flag for the new one and leave at once. 跳過滾動紀錄 is not touched here; RollRun and the
// score states clear it.
void ClearRound() {
    Flags().IsOpenGame = false;
    Flags().準備完成 = false;
    Flags().按鈕點擊紀錄 = false;
}

}  // namespace

std::unique_ptr<Tritonix::Tx_BaseState> SuperWild_StateMachine::GetInitialState() {
    return std::make_unique<Reset_AutoCheck>(*this);
}

// The state's name is made through mQvGM in the base initialiser, so the machine must know its
// game before it builds a state.
SuperWildState::SuperWildState(std::string_view suffix, SuperWild_StateMachine& machine)
    : Tx_BaseState(machine.mQvGM->Named(suffix), machine, *machine.mQvGM), _sm(machine), game(*machine.mQvGM) {}

// Adds a frame's time on each call, so an UpdateLogic calls it once and returns while it answers
// false.
bool SuperWildState::Stepping() {
    wait += FrameTime();
    return CanNext();
}

// --- Idle ---

void Reset_AutoCheck::Enter() {
    SuperWildState::Enter();
    game.CheckBGM();
    // Comes before the start signal further down, which may only be answered by a fresh
    // IsOpenGame.
    ClearRound();
    單局初始化();
    if (!game.bonusTime && !game.IsBuySpin()) {
        Round().SCWild_X = 0;  // a purchase's round is over: the bet unit is free again
    }
    game.SetBetController();
    Flags().準備完成 = true;
    // Free spins and auto play start without a tap. The requested mark makes the game's IsIdle
    // answer false, although the state is the one that otherwise waits for the player.
    if (game.CheckAutoContinue() || game.bonusTime) {
        requested = true;
        game.發出開始訊號();
    } else {
        game.mBetController->SettingAutoStatus();
    }
}

void Reset_AutoCheck::UpdateLogic() {
    // The signal alone does not start the reels: the state stays here until IsOpenGame is raised.
    if (Flags().IsOpenGame) {
        Go<Reset_StartWait>();
    }
}

void Reset_StartWait::Enter() {
    SuperWildState::Enter();
    // Fills the mailroom, the stake and the reels' board, which RollRun's StartReels then
    // evaluates and spins. The two can't change places.
    game.StartRollRound();
    Go<RollRun>();
}

// --- Reels ---

void RollRun::Enter() {
    SuperWildState::Enter();
    Flags().準備完成 = false;
    Flags().按鈕點擊紀錄 = false;
    // A tap during the roll raises this flag, so one left over from the last round must go before
    // the reels start.
    Flags().跳過滾動紀錄 = false;
    game.StartReels();
    Flags().準備完成 = true;
}

void RollRun::UpdateLogic() {
    if (!game.ReelsStopped()) {
        return;
    }
    // Counts only from the moment the reels stand still, so the pause is the same after a quick
    // stop and a full roll.
    reelTime += FrameTime();
    if (reelTime <= PLGameData::StepTimeUnite[kRollPauseStep]) {
        return;
    }
    LogInfo("離開ROLLRUN");
    reelTime = 0;
    // Scatters in the free game go first, because Free_Again picks between the arrows and the
    // lines itself. With one scatter and a super wild on cell 7 the way is Free_Again, Arrow,
    // Award; the same board in the base game goes straight to Arrow. A negative coordinate means
    // no super wild, and cell 0 is a real one.
    if (game.ScatterCount() >= 1 && game.bonusTime) {
        Go<Free_Again>();
    } else if (game.mailroom.coordinate < 0) {
        Go<ScoreAnimation_Award>();
    } else {
        Go<ScoreAnimation_Arrow>();
    }
}

void ScoreAnimation_Arrow::Enter() {
    SuperWildState::Enter();
    Flags().準備完成 = true;
    Art(game).ChangeSlotStart();
    Flags().跳過滾動紀錄 = false;
}

// Waits for the art controller alone. The tap handler has no branch for this state, so a tap
// doesn't shorten it.
void ScoreAnimation_Arrow::UpdateLogic() {
    if (!Art(game).changeAnimPlay) {
        Go<ScoreAnimation_Award>();
    }
}

// --- Wins ---

void ScoreAnimation_Award::Enter() {
    SuperWildState::Enter();
    Flags().準備完成 = true;
    // StartRollRound only counted the box down by one; this sets it by the mailroom's figures.
    // With 10 spins in all and 3 played it shows 7.
    if (game.bonusTime) {
        game.ShowSpinsLeft(game.mailroom.FreeGameRoundTotal - game.mailroom.FreeGameRound);
    }
    Art(game).AwardAnimationStart();
    Flags().跳過滾動紀錄 = false;
}

void ScoreAnimation_Award::UpdateLogic() {
    const bool done = CheckArtWinCredit(false);
    // Both the credit count and the line show must be over, unless a tap has set skip, which cuts
    // through both.
    if (!((done && !Art(game).bingoAnimPlay) || game.skip)) {
        return;
    }
    CheckWinCredit();
    CheckArtWinCredit(true);
    LogInfo("算分結束{}", game.SeverTotalWin);
    // A free spin gets no celebration of its own; Free_End asks for one for the whole free game.
    if (game.bonusTime) {
        Go<ScoreAnimation_End>();
        return;
    }
    const int type = GetAwardShowType();
    if (GetAwardShowTime(type) > 0) {
        Go<ScoreAnimation_Bigwin>(false);
    } else {
        Go<ScoreAnimation_End>();
    }
}

void ScoreAnimation_Award::Exit() {
    Flags().準備完成 = false;
    Flags().按鈕點擊紀錄 = false;
    // Left standing, skip would end the next spin's award in its first frame.
    game.skip = false;
}

void ScoreAnimation_Bigwin::Enter() {
    SuperWildState::Enter();
    AnimRunTime = 0;
    // The settlement is always shown with the free game's total as its amount, but only games with
    // settlementByTotal also pick the kind of show by the bonus scale. The others go by
    // GetAwardShowType even here.
    const bool ofTotal = Bonus && game.variant.settlementByTotal;
    const int type = ofTotal ? GetBonusAwardShowType() : GetAwardShowType();
    // A small win outside auto play gets no show. AwardTime stays 0, so while AwardEnd is down
    // UpdateLogic moves on as soon as its clock has run at all.
    if (type <= 1 && UserInterfaceInfo().AutoTime < 1) {
        return;
    }
    AwardTime += GetAwardShowTime(type);
    const double amount = Bonus ? game.mailroom.FreeGameTotalWin : MainUser().GameWinCredit();
    Art(game).CelebrateAnimation_Start(type, AwardTime, amount);
}

// A celebration of half a second can't be cut short. A longer one takes a tap once the gate is passed: in the one
// game when it lasts over a second, in the other a second after it began.
void ScoreAnimation_Bigwin::UpdateLogic() {
    AnimRunTime += FrameTime();
    if (Art(game).AwardEnd) {
        // For a show of 3 seconds, AwardTime opens the gate from the first frame, while
        // AnimRunTime opens it after 1 second. A show of 0.5 seconds never passes by AwardTime.
        const float gate = game.variant.gateOnEntry ? AnimRunTime : AwardTime;
        if (gate > kSkipGate) {
            Flags().準備完成 = true;
            if (Flags().跳過滾動紀錄) {
                game.關閉中獎動畫();
                Go<ScoreAnimation_End>();
                return;
            }
        } else {
            // A tap before the gate is dropped, not saved up, or it would end the show the moment
            // the gate opened.
            Flags().跳過滾動紀錄 = false;
        }
    }
    // While AwardEnd is up, running out of time is not enough: a recorded button press is needed
    // too. A skip that gets this far was made with AwardEnd down, since the block above has used
    // or cleared any other.
    if ((AnimRunTime > AwardTime && (!Art(game).AwardEnd || Flags().按鈕點擊紀錄)) || Flags().跳過滾動紀錄) {
        Go<ScoreAnimation_End>();
    }
}

// 跳過滾動紀錄 is left as it is: after a skipped show, ScoreAnimation_End reads it and drops its own
// delay.
void ScoreAnimation_Bigwin::Exit() {
    Flags().準備完成 = false;
    Flags().按鈕點擊紀錄 = false;
}

// --- The round's end ---

// The game end is told the server when the state fires, and again before the next state, except on the way to the
// free game's settlement.
void ScoreAnimation_End::UpdateLogic() {
    AnimRunTime += FrameTime();
    if (AnimRunTime <= kEndDelay && !Flags().跳過滾動紀錄) {
        return;
    }
    SocketController::SendActorGameEnd(false);
    Flags().準備完成 = false;
    const Mailroom& mail = game.mailroom;
    // The jackpot is asked first because JP comes back to a new ScoreAnimation_End, where the
    // other branches get their turn. A round with a jackpot that also triggers the free game goes
    // JP, End, Free_Start.
    if (CheckJackPocket()) {
        SendTime_GameEnd();
        game.關閉中獎動畫();
        // The show runs on the manager's own machine and must be entered before JP, which takes
        // its absence as the sign that it is over.
        game._S->Enter<State_JPAward>();
        Go<JP>();
    } else if (game.ScatterCount() >= kTriggerScatters && !game.bonusTime && CheckFreeGame() && !FreeGameEnd()) {
        SendTime_GameEnd();
        Go<Free_Start>();
    } else if (game.bonusTime && mail.FreeGameRoundTotal == mail.FreeGameRound) {
        // This state is met again after the settlement's celebration; by then bonusTime is down,
        // so the round falls through to Reset_AutoCheck.
        Go<Free_End>();
    } else {
        SendTime_GameEnd();
        Go<Reset_AutoCheck>();
    }
}

void JP::UpdateLogic() {
    if (game._S->Is<State_JPAward>()) {
        return;
    }
    // Cleared before the return to ScoreAnimation_End, which asks for a jackpot again.
    MainUser().JPKind = JpAward::None;
    Go<ScoreAnimation_End>();
}

// --- The free game ---

void Free_Start::Enter() {
    SuperWildState::Enter();
    game.關閉中獎動畫();
    Show(game.crl_Panel.Win, false);
    MainPlaneManager::Instance()->LockExit(true);
    ClearRound();
    // Must be up before the spins are shown, as ShowSpinsLeft copies it to the box, and before
    // Reset_AutoCheck, which then starts the free spins by itself.
    game.bonusTime = true;
    waitEnd = 0.5f;
}

void Free_Start::UpdateLogic() {
    if (!Stepping()) {
        return;
    }
    const Mailroom& mail = game.mailroom;
    // Each case does its part once and sets the wait before the next: 0.5, 3, 0.2, 3, 1 and 0
    // seconds, about 7.7 in all.
    switch (step) {
        case 0:
            game.music.BonusIn();
            Show(game.crl_Panel.Black, true);
            game.banner->Open(FreeSpinsWonText(mail.FreeGameRoundTotal));
            NextStep(3);
            break;
        case 1:
            GameAudio().PlaySound(game.Sound("freegame_start2"));
            game.banner->Close();
            NextStep(0.2f);
            break;
        case 2:
            Show(game.crl_Panel.Transition, true);
            game.banner->Open({.title = Tr("sw.level"), .headline = std::to_string(mail.level)});
            game.music.FreeGameBGM();
            game.ShowSpinsLeft(mail.FreeGameRoundTotal - mail.FreeGameRound);
            NextStep(3);
            break;
        case 3:
            game.banner->Close();
            Show(game.crl_Panel.Black, false);
            NextStep(1);
            break;
        case 4: NextStep(0); break;
        default: Go<Reset_AutoCheck>(); break;
    }
}

void Free_Start::Exit() {
    Show(game.crl_Panel.Black, false);
    // No step takes the transition down; it stays up until the state is left.
    Show(game.crl_Panel.Transition, false);
    game.banner->Close();
}

void Free_Again::Enter() {
    SuperWildState::Enter();
    Show(game.crl_Panel.Win, false);
    ClearRound();
}

// The scatters light lamps; when they went past the third, the lamps go out but those the server still counts, and
// the wheel turns to the level's gain. With no super wild to fire, the line show follows.
void Free_Again::UpdateLogic() {
    if (!Stepping()) {
        return;
    }
    const Mailroom& mail = game.mailroom;
    switch (step) {
        case 0:
            Art(game).SingleScatterAwardStart();
            NextStep(1.5f);
            break;
        case 1:
            // Returning without NextStep keeps the step, so this case is asked again on the next
            // frame until the lamp show ends.
            if (Art(game).changeAnimPlay) {
                return;
            }
            // With no lamp lit, two scatters give mini 2, and 2 <= 2 means no wheel. With two
            // lamps lit, two scatters go past the third; if mini is then 1, 2 > 1 and the wheel
            // turns.
            if (game.ScatterCount() <= mail.mini) {
                ToArrowsOrLines();
                return;
            }
            game.crl_Panel.mini->Show(mail.mini);
            NextStep(0.5f);
            break;
        case 2:
            GameAudio().PlaySound(game.Sound("wheel_start"));
            game.crl_Panel.rLevel_Text->SetText(std::to_string(mail.level));
            Show(game.crl_Panel.Roaming, true);
            GameAudio().PlaySound_Loop(game.Sound("wheel_loop"));
            // The changing figures are only for show; the real gain is written in the next step.
            game.InvokeRepeating("RandomRoaming", 0, 0.15, [&panel = game.crl_Panel] {
                panel.plus_Text->SetText(fmt::format("+{}", Random::Range(1, 4)));
            });
            // Three full turns, in the same 2.5 seconds the step waits.
            Tweens::Rotate(*game.crl_Panel.wheelFace, -1080, 2.5);
            NextStep(2.5f);
            break;
        case 3:
            GameAudio().StopSound(game.Sound("wheel_loop"));
            GameAudio().PlaySound(game.Sound("wheel_end"));
            // Stopped before the real gain is written, or the next repeat would overwrite it.
            game.CancelInvoke("RandomRoaming");
            game.crl_Panel.plus_Text->SetText(fmt::format("+{}", mail.plus));
            NextStep(4);
            break;
        case 4:
            game.music.FreegetFree();
            game.ShowSpinsLeft(mail.FreeGameRoundTotal - mail.FreeGameRound);
            NextStep(1);
            break;
        case 5: NextStep(0); break;
        default: ToArrowsOrLines(); break;
    }
}

void Free_Again::ToArrowsOrLines() {
    if (game.mailroom.coordinate >= 0) {
        Go<ScoreAnimation_Arrow>();
    } else {
        Go<ScoreAnimation_Award>();
    }
}

void Free_Again::Exit() {
    // Covers a state left while the wheel still turns; the repeat belongs to the game and would
    // outlive the state.
    game.CancelInvoke("RandomRoaming");
    Show(game.crl_Panel.Roaming, false);
}

void Free_End::Enter() {
    SuperWildState::Enter();
    game.關閉中獎動畫();
    Show(game.crl_Panel.Win, false);
    ClearRound();
}

void Free_End::UpdateLogic() {
    if (!Stepping()) {
        return;
    }
    switch (step) {
        case 0: {
            GameAudio().PlaySound(game.Sound("freegame_end"));
            game.music.FreeGameOver();
            Show(game.crl_Panel.Black, true);
            const double feature = Round().FeatureWin;
            const double total = Round().FreeGameTotalWin;
            // The total includes the feature's win, so that is taken off for the first figure: a
            // total of 500 with a feature of 120 reads 380 and 120.
            game.banner->Open(GameAndFeatureWinText(total - feature, feature));
            NextStep(5);
            break;
        }
        case 1:
            game.banner->Close();
            Show(game.crl_Panel.Black, false);
            game.LowerFreeBackdrop();
            NextStep(0.15f);
            break;
        case 2:
            GameAudio().PlaySound(game.Sound("freegame_start2"));
            Show(game.crl_Panel.Transition, true);
            Show(game.crl_Panel.Win, false);
            game.CloseFreeBox();
            game.crl_Panel.mini->Show(0);
            NextStep(1.6f);
            break;
        case 3:
            // StartRollRound and Resume go by this mark. Left up, the next base spin would be
            // staked with the free game's multiplier.
            Round().FreeGameAction = false;
            NextStep(0);
            break;
        default: Go<ScoreAnimation_Bigwin>(true); break;
    }
}

// The free game is over, and its last scatters open no other. The exit stays locked through the celebration of its
// total: it opens with the bet panel once the round has ended.
void Free_End::Exit() {
    Show(game.crl_Panel.Black, false);
    Show(game.crl_Panel.Transition, false);
    game.banner->Close();
    // While this is up and all spins are played, ScoreAnimation_End leads back to Free_End, so the
    // settlement would repeat without end.
    game.bonusTime = false;
    game.ForgetScatters();
}

}  // namespace gh::super_wild

#include "games/slots/MightyJoker/Manager.h"

#include "core/SysManager.h"
#include "games/slots/MightyJoker/Figures.h"
#include "games/slots/MightyJoker/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"

namespace gh::mighty_joker {
namespace {

// Seconds. The reels stop one after another from 0.666 s on, or all at once then in turbo; a reel after two
// scatters runs on for its slow stop.
constexpr float kFirstStop = 0.666f;
constexpr float kStopGap = 0.16f;
constexpr float kSlowStop = 1.2f;
constexpr float kFreeRoundGap = 0.5f;
constexpr int kRestoredAfterMultiplesOf = 10;
// For play without a server: a golden card now and then on the middle cells, one small joker a reel at most.
constexpr int kGoldenFrom = 5, kGoldenTo = 15;

Board RandomCards() {
    Board cells(kCellsPerStep);
    for (int& code : cells) code = Random::Range(Diamond, A + 1);
    return cells;
}

Board OfflineScreen() {
    Board cells(kCellsPerStep);
    for (int reel = 0; reel < kReels; ++reel) {
        bool joker = false;
        for (int cell : kGrid.CellsOf(reel)) {
            int code = Random::Range(Diamond, Wild_G + 1);
            if (code == Wild_G && std::exchange(joker, true)) code = Random::Range(Diamond, A + 1);
            if (IsCard(code) && cell >= kGoldenFrom && cell <= kGoldenTo && Random::Range(0, 2) == 0) {
                code += kGoldenOffset;
            }
            cells[cell] = code;
        }
    }
    return cells;
}

}  // namespace

MightyJoker_QvGM::MightyJoker_QvGM() {
    cues = {.normalSong = MJ_MG_BGM,
            .freeSong = MJ_FG_BGM,
            .reelStop = MJ_DrawSingleCard,
            .anticipation = MJ_NearWin,
            .freeGameStart = MJ_FG_Start,
            .settlement = MJ_FG_End};
    tick = Tick::Frame;
    times.settle = 步驟時間單位[3];
    times.skipGuard = 0;
    times.endHold = 0.1f;
    rhythm = {
        .lead = kFirstStop - kStopGap, .gap = kStopGap, .turboWait = kFirstStop, .holdLead = 0, .hold = kSlowStop};
}

bool MightyJoker_QvGM::IsFreeRound() {
    return Round().FreeGameAction && Round().FreeGameRound != 0;
}

// --- Set-up ---

void MightyJoker_QvGM::OnCreate() {
    SlotGame::OnCreate();
    if (TsetStaticVar) {
        Room().ConversionRaito = UserInterfaceInfo().Rate = 100;
        MainUser().SetCurCredit(20000);
        MainUser().LineCount = 20;
    }
}

void MightyJoker_QvGM::OnStart() {
    // The spin's first held reel calls out; a slow refill has its own call.
    reels->onHold.Subscribe(*this, [this] {
        if (_S->Is<Slot_State_RollRun>() && !std::exchange(prewin_, true)) GameAudio().PlaySound(MJ_prewin_voice1_en);
    });
    indepGameManager->offered = [this] { return !IsBuySpin() && !CheckFreeGame(); };
    // The hints at the buy button stand aside while its dialog is open.
    const auto point = [this](bool on) {
        for (const Ref<Node>& finger : fingers) finger->SetActive(on);
    };
    indepGameManager->onConfirm.Subscribe(*this, [this, point] {
        point(true);
        ShowBought(true, false);
    });
    indepGameManager->onCancel.Subscribe(*this, [this, point] {
        point(true);
        ShowBought(false, false);
    });
    // The buy dialog closes the bet plane and ends auto play, and leaves the win show and a celebration as they are.
    indepGameManager->onOpen.Subscribe(*this, [this, point] {
        point(false);
        mBetController->BetPlaneCloseReset();
    });
    // The base game's song comes as the opening has played: it is not yet over while it tells so.
    opening->onPlayed.Subscribe(*this, [this] { SlotGame::CheckBGM(); });
    // An anticipation's frame stays up until its reel has landed.
    reels->hintsUntilLanded = true;
    // The win show keeps the step's winners; the figures light themselves.
    winShow->highlight = [](CellView&, int, bool) {};
    SlotGame::OnStart();
    MulImage(0, false);
}

// The buy button's price is written in white: bright from the idle state's start, and at half strength from the
// round's start. The idle state brightens it as it makes the button live, before the bet and the credit may lock the
// button again, so a locked button at rest keeps a bright price.
void MightyJoker_QvGM::OnFrame() {
    SlotGame::OnFrame();
    if (Node* price = indepGameManager->button->GetNode().FindChild("BuyPrice")) {
        Text& text = price->Get<Text>();
        text.style.color = kWhite.WithAlpha(_S && _S->Is<Slot_State_Reset>() ? 1 : 0.5f);
        text.style.gradient.reset();
    }
}

// The last screen the seat knows, or cards at random: a first screen of nothing but diamonds is no screen the server
// dealt, whether the round cascaded from it or not. On this first screen a scatter plays its idle once, as the jokers
// do.
void MightyJoker_QvGM::ShowFirstBoard() {
    const Board stored = SymbolsOf(Round().SlotInfo);
    const auto first = stored.begin();
    const auto end = first + std::min<std::ptrdiff_t>(std::ssize(stored), kCellsPerStep);
    const bool known = std::ssize(stored) >= kCellsPerStep &&
                       std::all_of(first, end, [](int code) { return code >= Diamond && code < kCodes; });
    const bool blank = std::all_of(first, end, [](int code) { return code == Diamond; });
    reels->Show(known && !blank ? BoardAt(stored, 0, kCellsPerStep) : RandomCards());
    for (int cell = 0; cell < kCellsPerStep; ++cell) {
        if (reels->mResult.at(cell) == Scatter) PaintFigure(cell, Scatter, "Idle", false);
    }
}

// A free game taken up again: its boards, and the win so far; its next round is asked for by itself. The seat is
// told of it as of a game left unfinished, with its counts. One whose rounds are all played waits for a tap.
void MightyJoker_QvGM::Resume() {
    GameInfoGlobal& store = Round();
    if (FreeGameToTakeUp()) {
        store.FreeGameAction = true;
    }
    if (CheckFreeGame() && store.FreeGameRound == store.FreeGameRoundTotal) {
        store.FreeGameAction = false;
    }
    SlotGame::Resume();
    if (CheckFreeGame()) {
        ShowBoards();
        MainUser().SetArtWinCredit(Round().FreeGameTotalWin);
        MulImage(0, false);
    }
}

bool MightyJoker_QvGM::FreeGameToTakeUp() {
    const GameInfoGlobal& store = Round();
    return !store.FreeGameAction && store.PreGameUnFinished && store.FreeGameRound < store.FreeGameRoundTotal;
}

bool MightyJoker_QvGM::CheckBGM() {
    return opening->IsOver() && SlotGame::CheckBGM();
}

// Free rounds play by themselves with turbo and auto play off; both come back after a free game of 10, 20 ...
// rounds, whose counts the next broadcast has not yet cleared.
void MightyJoker_QvGM::OnIdle() {
    SlotGame::OnIdle();
    const GameInfoGlobal& store = Round();
    if (store.FreeGameAction) {
        Flags().準備完成 = false;
        if (store.FreeGameRound == 0) {
            suspended_.Suspend(BetControllerKind);
        }
    } else if (store.FreeGameRoundTotal >= 1 && store.FreeGameRoundTotal == store.FreeGameRound &&
               store.FreeGameRoundTotal % kRestoredAfterMultiplesOf == 0) {
        suspended_.GiveBack(BetControllerKind);
    }
}

// Nothing spins behind the opening; each free round is asked for half a second after the last; and while the
// testers' automatic buying is on, every round outside a free game is a purchase, started by itself.
Routine MightyJoker_QvGM::BeforeSpin() {
    if (!opening->IsOver()) {
        Flags().準備完成 = false;
        co_await Until([this] { return opening->IsOver(); });
        Flags().準備完成 = true;
    }
    co_await SlotGame::BeforeSpin();
    if (freeGame.bonusTime && !FreeGameEnd()) {
        Flags().準備完成 = false;
        co_await Seconds(kFreeRoundGap);
    } else if (TestIndep()) {
        // Sent as a purchase while the credit covers it when the bet goes out, else as an ordinary spin.
        ArmPurchase(indepGameManager->Price());
    }
}

bool MightyJoker_QvGM::TestIndep() {
    return UserInterfaceInfo().IsBuyIndepGame && Round().FreeGameRound == Round().FreeGameRoundTotal;
}

bool MightyJoker_QvGM::SpinsByItself() const {
    return freeGame.bonusTime || TestIndep();
}

// A round the testers' automatic buying starts is paid for all the same.
bool MightyJoker_QvGM::NextSpinIsFree() const {
    return freeGame.bonusTime || Slot_QvGM_Base::NextSpinIsFree();
}

// A bought free game is paid from the shown credit as it is asked for, not when its cells come in.
Routine MightyJoker_QvGM::WaitServer() {
    if (!Sys().IsRealResult) {
        After(0, [] {
            for (int key = 0; int code : OfflineScreen()) Round().SlotInfo[key++] = code;
        });
    }
    Routine waiting = SlotGame::WaitServer();
    if (purchase > 0) {
        MainUser().AddArtCredit(-purchase);
    }
    return waiting;
}

bool MightyJoker_QvGM::HasResult() const {
    return std::ssize(Round().SlotInfo) > kCellsPerStep - 1;
}

// --- The roll ---

// A free round keeps the win shown so far running; a bought round locks the exit as a free game does.
void MightyJoker_QvGM::RollStart() {
    const double shown = MainUser().ArtWinCredit();
    SlotGame::RollStart();
    if (IsFreeRound()) {
        MainUser().SetArtWinCredit(shown);
    }
    if (CheckFreeGame() || purchase > 0) {
        MainPlaneManager::Instance()->LockExit(true);
    }
    ReturnScatter();
    scatterNum_ = 0;
    prewin_ = false;
    if (CheckFreeGame()) {
        chk_ScatterAward = false;
        LogInfo("FreeGame {}/{}", Round().FreeGameRound, Round().FreeGameRoundTotal);
    }
}

// A round that carries a free game, the one that wins it included, is no spin of auto play: only the round that
// opens it is paid for, and its stake comes off the shown credit.
void MightyJoker_QvGM::局數計數() {
    if (!Round().FreeGameAction) {
        SlotGame::局數計數();
    } else if (Round().FreeGameRound == 0) {
        CreditDeducten();
    }
}

// A bought round was paid as it was asked for.
double MightyJoker_QvGM::CreditDeducten() {
    return purchase > 0 ? MainUser().ArtCredit() : SlotGame::CreditDeducten();
}

// A cascade lands on its first screen before the copies; a round of one screen on that screen.
Board MightyJoker_QvGM::ResultBoard() const {
    if (TsetStaticVar) {
        return BoardAt(SymbolsOf(Round().SlotInfo), 0, kCellsPerStep);
    }
    const Board cells = SymbolsOf(Round().SlotInfo);
    const Board& before = Round().LeftWild_X;
    const bool cascade = std::ssize(cells) > kCellsPerStep && std::ssize(before) >= kCellsPerStep;
    return BoardAt(cascade ? before : cells, 0, kCellsPerStep);
}

Outcome MightyJoker_QvGM::Evaluate(const Board&) {
    const Board cells = SymbolsOf(Round().SlotInfo);
    round = AwardCal(cells, TsetStaticVar ? cells : Round().LeftWild_X, stake.LineBet(), IsFreeRound());
    if (TsetStaticVar) {
        BookFreeGameOffline();
    }
    Outcome whole;
    whole.extra = round.Total();
    return whole;
}

// Without a server the free game is counted here: 10 rounds, and 10 more for each retrigger.
void MightyJoker_QvGM::BookFreeGameOffline() {
    constexpr int kRounds = 10;
    if (round.steps.empty() || !round.LastScatters().isWin) {
        return;
    }
    GameInfoGlobal& store = Round();
    store.FreeGameRoundAdd = 0;
    if (store.FreeGameAction) {
        store.FreeGameRoundTotal += kRounds;
        return;
    }
    store.FreeGameAction = true;
    store.FreeGameRoundTotal = kRounds;
    store.FreeGameRound = 0;
    store.FreeGameMultiplier = 1;
    chk_ScatterAward = false;
    LogInfo("FreeGame won offline");
}

// The first screen's scatters decide which reels run on.
bool MightyJoker_QvGM::Anticipates(int reel) const {
    return !round.steps.empty() && round.steps.front().scatters.Anticipates(reel);
}

// The reels stop from left to right, or in turbo all at once. After a reel that holds two scatters or more with those
// before it, the next one waits for it to land; otherwise a short gap.
Routine MightyJoker_QvGM::ReelStop() {
    co_await Seconds(kFirstStop);
    if (CheckQuick()) {
        for (int reel = 0; reel < kReels; ++reel) StartRoutine(RollStop(reel));
        DealAll();
        co_return;
    }
    const std::array<int, kReels> upTo =
        round.steps.empty() ? std::array<int, kReels>{} : round.steps.front().scatters.Axis_Scatter;
    for (int reel = 0; reel < kReels; ++reel) {
        StartRoutine(RollStop(reel));
        if (upTo.at(reel) <= 1) {
            co_await Seconds(kStopGap);
        } else {
            co_await NextFrame();
            co_await Until([this, reel] { return !reels->ReelAt(reel).IsSpinning(); });
        }
        GameAudio().PlaySound(cues.reelStop);
        decks.at(reel)->SetAnimation(0, "Start", false);
    }
}

// Every deck deals at once, to one stop sound.
void MightyJoker_QvGM::DealAll() {
    for (const Ref<Skeleton>& deck : decks) deck->SetAnimation(0, "Start", false);
    GameAudio().PlaySound(cues.reelStop);
}

Routine MightyJoker_QvGM::RollStop(int reel) {
    Reel& one = reels->ReelAt(reel);
    if (!one.IsSpinning() || one.IsToldToStop()) {
        co_return;
    }
    // The reel's deck deals on until the reel has its turn.
    decks.at(reel)->SetAnimation(0, "Start", true);
    if (Anticipates(reel)) {
        reels->ShowHint(reel, true);
        co_await Seconds(kSlowStop);
        if (!one.IsSpinning() || one.IsToldToStop()) {
            co_return;
        }
    }
    reels->Stop(reel);
}

// A press stops every reel at once; those with anticipation still show their frames until they land. A frame already
// up stays as it is: its near-win has sounded.
void MightyJoker_QvGM::QuickResult() {
    for (int reel = 0; reel < kReels; ++reel) {
        const Reel& one = reels->ReelAt(reel);
        if (one.IsSpinning() && !one.IsToldToStop() && Anticipates(reel) && !reels->HintShown(reel)) {
            reels->ShowHint(reel, true);
        }
    }
    SlotGame::QuickResult();
    DealAll();
}

void MightyJoker_QvGM::PaintCell(CellView&, int cell) {
    const int code = reels->mResult.at(cell);
    PaintFigure(cell, code, IsJoker(code) ? "Idle" : code == Scatter ? "Idle" : "Front", code == Scatter);
}

// Each scatter that lands calls out its count; the stop sound and the deck keep the stop order's time.
void MightyJoker_QvGM::OnReelLanded(int reel) {
    for (int cell : reels->CellsOf(reel)) {
        if (reels->mResult.at(cell) == Scatter) {
            sound::ScatterSE(++scatterNum_);
        }
    }
}

void MightyJoker_QvGM::LocalUpdate() {
    SlotGame::LocalUpdate();
    indepGameManager->button->SetActive(!CheckFreeGame());
    if (Node* logo = GetNode().Parent()->FindChild("Logo")) logo->SetActive(!freeGame.bonusTime);
}

void MightyJoker_QvGM::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    AllClose();
}

}  // namespace gh::mighty_joker

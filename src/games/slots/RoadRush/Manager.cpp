#include "games/slots/RoadRush/Manager.h"

#include <map>

#include "core/BetFormulas.h"
#include "engine/Input.h"
#include "games/slots/RoadRush/ResultEditor.h"
#include "games/slots/RoadRush/Sounds.h"
#include "net/SocketController.h"
#include "rooms/DecoderSteps.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"

namespace gh::road_rush {
namespace {

// Seconds.
constexpr float kReelGap = 0.5f;
constexpr float kAfterStops = 0.3f;
constexpr double kCountUpLimit = 2;
constexpr double kCountUpLimitInAuto = 1;
constexpr double kBeforeJackpot = 1;
constexpr double kCountStride = 0.1;  // a hundredth of a unit, ten at a time
constexpr double kLeastWin = 0.01;
constexpr double kCloseEnough = 0.00001;

}  // namespace

RoadRush_QvGM::RoadRush_QvGM() {
    cues = {.normalSong = RoadRush_Song::BGM_01, .reelStart = RoadRush_Sound::SlotStart};
    rhythm = {.lead = 0, .gap = kReelGap, .turboWait = kReelGap};
    times.settle = kAfterStops;
}

void RoadRush_QvGM::OnStart() {
    reels->spinSymbol = [](int) { return Random::Range(方向盤, Scatter + 1); };
    // Every winning cell is lit; only wilds and scatters play their animation, each its own, over the cell.
    winShow->highlight = [this](CellView& view, int cell, bool on) {
        view.Frame(on);
        Node& special = *specialIcons.at(cell);
        const bool plays = on && (view.Symbol() == Wild || view.Symbol() == Scatter);
        special.SetActive(plays);
        if (plays) special.Get<Animator>().Play(view.Symbol() == Scatter ? "ScatterBingo" : "WildBingo");
    };
    if (TsetStaticVar) {
        UseTestRoom();
    }
    // Every visit starts on all nine paths at the lowest bet unit, when the credit covers more than that.
    PLGameData& player = MainUser();
    if (player.CurCredit() > kPaths * Room().GetBetUnitValue(0)) {
        player.LineCount = kPaths;
        player.BetUnitIndex = 0;
        player.TotalBet = SetLineAndResult(kPaths, 0).totalBet;
    }
    SlotGame::OnStart();
    CheckBGM();
    Linelight();
    winTip->GetNode().Get<Animator>().Play("WinTipOpen");
    if (mVirPanel) StartRoutine(WatchPanelKey());
}

Routine RoadRush_QvGM::WatchPanelKey() {
    for (;; co_await NextFrame()) {
        if (Input::KeyDown(Key::PageDown)) mVirPanel->SetActive(!mVirPanel->ActiveSelf());
    }
}

// Fifteen of the nine plain symbols, at random.
void RoadRush_QvGM::ShowFirstBoard() {
    Board board(kGrid.CellCount());
    for (int& symbol : board) symbol = Random::Range(方向盤, 藍卡車 + 1);
    reels->Show(board);
}

void RoadRush_QvGM::UseTestRoom() {
    constexpr int kTestRate = 100;
    constexpr double kTestRatio = 25;
    constexpr double kTestCredit = 5000;
    constexpr int kTestOdds = 10;
    Room().TestProJectSetting("1_2_3_4_5", 5, 1, kPaths);
    UserInterfaceInfo().Rate = kTestRate;
    Room().ConversionRaito = kTestRatio;
    PLGameData& player = MainUser();
    player.SetCurCredit(kTestCredit);
    player.SetArtCredit(kTestCredit);
    player.LineCount = kPaths;
    player.BetUnitIndex = 0;
    player.TotalBet = kPaths * Room().GetBetUnitValue(0);
    Room().MagnificationForm = {{0, 0}};
    for (int number = 1; AwardOf(number); ++number) {
        Room().MagnificationForm[number] = kTestOdds;
    }
}

// The song of a celebration plays on until the next round starts.
void RoadRush_QvGM::OnIdle() {
    Linelight();
}

void RoadRush_QvGM::StartRound() {
    LampsOff();
    winShow->Clear();
    winShow->EndAnimState();
    showTapped_ = false;
    SlotGame::StartRound();
    Linelight();
    CheckBGM();
}

void RoadRush_QvGM::點擊命令() {
    if (_S->Is<Slot_State_RollRun>()) {
        QuickResult();
        Flags().準備完成 = false;
    } else if (_S->Is<Slot_State_ScoreAnimation>()) {
        showTapped_ = true;
    } else {
        SlotGame::點擊命令();
    }
}

bool RoadRush_QvGM::CheckAutoContinue() {
    InterfaceInfomation& display = UserInterfaceInfo();
    const PLGameData& player = MainUser();
    const bool covered = CorrectionPrecision(player.CurCredit()) >= Room().GetBetUnitValue() * player.LineCount;
    const bool overTheLimit = player.TotalBet > Room().MaxRateLimit;
    bool goesOn = false;
    if (display.CheckAutoType() == kAutoEndless) {
        goesOn = covered || overTheLimit;
    } else if (display.CheckAutoType() == kAutoCounted && display.AutoTime >= 1) {
        goesOn = covered && !overTheLimit;
        if (!goesOn) LogInfo("final : {}", overTheLimit ? display.AutoTime : 0);
    }
    if (goesOn) return true;
    mBetController->ControlPanelButton(false);
    display.AutoReset();
    return false;
}

// Without the server, the developer's boards are played in turn when there are any.
Routine RoadRush_QvGM::WaitServer() {
    const std::optional<Board> board =
        !Sys().IsRealResult && ResultEditor ? ResultEditor->NextBoard() : std::optional<Board>();
    developersBoard_ = board.has_value();
    if (!board) {
        co_await SlotGame::WaitServer();
        co_return;
    }
    Flags().WaitServerLock = true;
    Round().SlotInfo = decode::ToCells(*board);
    co_await Until([this] { return HasResult(); });
    Flags().IsOpenGame = true;
    Flags().WaitServerLock = false;
}

Outcome RoadRush_QvGM::Evaluate(const Board& board) {
    const int played = MainUser().LineCount;
    const Multipliers multipliers =
        developersBoard_
            ? DrawnMultipliers(board, played,
                               [] { return Random::Range(kLeastDrawnMultiplier, kMostDrawnMultiplier + 1); })
            : Multipliers{.left = Round().LeftWild_X, .right = Round().RightWild_X};
    if (!Sys().IsRealResult && !developersBoard_) {
        judgement = {};  // results that are not real come from the developer's boards alone; there are none left
    } else if (std::ssize(board) != kGrid.CellCount()) {
        LogError("伺服器傳送資訊錯誤,數量不足15個,實際接收到的數量:{}", board.size());
        judgement = {};
    } else {
        judgement = Judge(board, PaysOf(Room().MagnificationForm), multipliers, Room().GetBetUnitValue(), played);
    }
    if (developersBoard_) MainUser().SetWinCredit(judgement.outcome.Total());
    // Each path's win from each end waits beside its lamp, hidden until it lights.
    for (int path = 1; path <= kPaths; ++path) {
        for (const bool fromLeft : {true, false}) {
            const int line = fromLeft ? path : path + kPaths;
            const auto win = std::ranges::find(judgement.outcome.wins, line, &Win::line);
            LampSide& side = fromLeft ? left : right;
            side.wins.at(path - 1)->SetText(
                UserInterfaceInfo().ScoreConvertRatioForText(win == judgement.outcome.wins.end() ? 0 : win->amount));
        }
    }
    return judgement.outcome;
}

void RoadRush_QvGM::OnReelLanded(int) {
    PlayOnce(RoadRush_Sound::SlotMid);
}

bool RoadRush_QvGM::ReelsAtRest() const {
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        const Reel& shown = reels->ReelAt(reel);
        if (shown.IsSpinning() && !shown.IsToldToStop()) return false;
    }
    return true;
}

void RoadRush_QvGM::Linelight() {
    for (int path = 1; path <= kPaths; ++path) {
        const bool played = path <= MainUser().LineCount;
        for (LampSide* side : {&left, &right}) {
            side->lamps.at(path - 1)->SetActive(played);
        }
    }
}

void RoadRush_QvGM::LampsOff() {
    for (LampSide* side : {&left, &right}) {
        for (int path = 0; path < kPaths; ++path) {
            side->lamps.at(path)->SetActive(false);
            side->wins.at(path)->GetNode().Parent()->SetActive(false);
        }
    }
}

// A winning path lights its lamps at both ends and its win at the end it was read from; wilds that held a reel's place
// in a scatter run light too. A wild carries the multiplier of the last multiplied run that holds it, the paths from
// the left taken first, then those from the right, then the scatters: the wilds of a scatter run are in every path's
// show, and last in the scatters' own, with the server's scatter multiplier.
void RoadRush_QvGM::ShowLamps() {
    LampsOff();
    winShow->ShowAll(judgement.outcome);
    std::map<int, int> tags;  // wild cell: its multiplier
    const auto tag = [&](const Cells& cells, int multiplier) {
        if (multiplier <= 1) return;
        for (int cell : cells) {
            if (reels->mResult.at(cell) == Wild) tags[cell] = multiplier;
        }
    };
    for (const bool fromLeft : {true, false}) {
        for (const Win& win : judgement.outcome.wins) {
            if ((win.line <= kPaths) != fromLeft) continue;
            const int path = (win.line - 1) % kPaths;
            for (LampSide* side : {&left, &right}) {
                side->lamps.at(path)->SetActive(true);
            }
            (fromLeft ? left : right).wins.at(path)->GetNode().Parent()->SetActive(true);
            tag(win.cells, win.multiplier);
            tag(judgement.scatterWilds, win.multiplier);
        }
    }
    tag(judgement.scatterWilds, Round().SCWild_X);
    for (const auto& [cell, multiplier] : tags) winShow->ShowTag(cell, fmt::format("X{}", multiplier));
    winShow->ShowCells(judgement.scatterWilds);
}

void RoadRush_QvGM::CountStep() {
    PLGameData& player = MainUser();
    if (LocalTotalWin - player.ArtWinCredit() > kCloseEnough) {
        player.SetArtWinCredit(player.ArtWinCredit() + kCountStride);
        player.AddArtCredit(kCountStride);
    }
}

void RoadRush_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType) {
        GameAudio().PlaySong(type == kFirstCelebratedType ? RoadRush_Song::BGM_02 : RoadRush_Song::BGM_03);
    }
}

Routine RoadRush_QvGM::ShowScore() {
    const double serverWin = GetWinCredit_OnlySlot();
    const double serverCredit = MainUser().CurCredit() - MainUser().JPWinCredit;
    Flags().crossGameLock = true;
    Flags().準備完成 = false;
    // A tap before the show begins skips the lamps and the sounds.
    if (!std::exchange(showTapped_, false)) {
        ShowLamps();
        if (LocalTotalWin > 0) {
            GameAudio().PlaySound(RoadRush_Sound::WinBGM_01);
            if (judgement.outcome.scatters.amount > 0) GameAudio().PlaySound(RoadRush_Sound::Wild);
        }
    }
    Flags().crossGameLock = false;
    Flags().準備完成 = true;
    co_await NextFrame();

    if (!showTapped_) {
        const int type = GetAwardShowType();
        if (type >= kFirstCelebratedType) {
            CelebratAnim_Start(type, GetAwardShowTime(type), serverWin);
        }
    }
    // To the client's total, at a tenth a frame, for two seconds at most (one in auto play); then the server's. Turbo,
    // or a win too small to count, ends the show at once; a tap runs its time out.
    const double start = Time::Now();
    bool atOnce = false;
    co_await EachTick([&] {
        if (CheckQuick() || LocalTotalWin < kLeastWin) return atOnce = true;
        const double elapsed = showTapped_ ? kCountUpLimit : Time::Now() - start;
        const double limit = UserInterfaceInfo().CheckAuto() ? kCountUpLimitInAuto : kCountUpLimit;
        if (elapsed >= limit || MainUser().ArtWinCredit() >= serverWin) return true;
        CountStep();
        return false;
    });
    MainUser().SetArtWinCredit(serverWin);
    MainUser().SetArtCredit(serverCredit);
    SocketController::SendActorGameEnd(true);
    if (std::abs(serverWin - LocalTotalWin) > kCloseEnough) {
        LogError("Client WinCredit != Server WinCredit");
    } else {
        LogInfo("Client WinCredit == Server WinCredit");
    }
    SeverTotalWin = serverWin;
    // A show cut short by turbo or a small win lets the button be pressed while the room is busy; one that ran out
    // holds it.
    Flags().crossGameLock = !atOnce;
    Flags().準備完成 = atOnce;

    // The next round waits while the room is busy; a jackpot after a win waits a second more.
    co_await Until([] { return Room().state == GameStateCode::None; });
    if (MainUser().JPKind != JpAward::None && LocalTotalWin > 0) {
        co_await Seconds(kBeforeJackpot);
    }
    Flags().crossGameLock = false;
    Flags().準備完成 = true;
}

}  // namespace gh::road_rush

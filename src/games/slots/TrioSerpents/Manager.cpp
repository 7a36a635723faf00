#include "games/slots/TrioSerpents/Manager.h"

#include "core/SysManager.h"
#include "games/slots/TrioSerpents/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/SlotStates.h"
#include "slot/kit/Stacks.h"

namespace gh::trio_serpents {
namespace {

using enum TrioSerpents_Song;
using enum TrioSerpents_Sound;
using classic::kSide;

// Seconds.
constexpr float kStopStep = 0.5f;
constexpr float kStopGap = 2 * kStopStep;
constexpr float kHeldStopGap = 6 * kStopStep;
constexpr float kStopSoundDelay = 0.2f;
constexpr float kLandingDelay = 0.4f;
constexpr float kStay = 0.5f;
constexpr float kStayAfterSkip = 0.3f;
constexpr float kStayBeforeWheel = 3.5f;
constexpr float kWheelEndTime = 5;
constexpr float kJackpotRefresh = 0.5f;

constexpr double kSpecialWinRatio = 8;  // the win over the total bet

const std::vector<double> kOfflineJackpots{10, 1250, 0.77, 1.33, 270, 0.88, 1.39, 80, 1.11, 1.19};

JackpotTable Jackpots() {
    return JackpotTable::From(Sys().IsRealResult ? Round().JPGameInfo : kOfflineJackpots);
}

bool WheelIsOwed() {
    return SerpentRound::Get().SmallOP == SerpentRound::kSpinsLeft;
}

// By the win over the total bet. It is logged only: the time runs down in the score state alone, which a jackpot spin
// leaves at once, so the show stays up until the next spin closes it.
float JackpotShowTime(double ratio) {
    if (CheckQuick()) {
        return ratio < 15 ? 10 : ratio < 30 ? 3 : ratio < 200 ? 5 : ratio < 500 ? 8 : 10;
    }
    return ratio <= 30 ? 30 : ratio < 200 ? 15 : ratio < 500 ? 20 : 30;
}

// Without a server, the client deals the wheels itself.
void DealOfflineWheels(SerpentRound& round, SpinWheel::PlayMode mode) {
    if (mode == SpinWheel::kTurn) {
        round.results = {Random::Range(UP, X7), Random::Range(X5, X1), Random::Range(X5, X1)};
        ++round.GameTimes;
    }
    if (mode == SpinWheel::kTakeWin || round.GameTimes >= round.TotalTime) {
        round.SmallOP = SerpentRound::kWheelOver;
    }
}

}  // namespace

std::string LineLog(const Win& win, const Board& board) {
    constexpr std::array kAwards{"None",   "None",    "BAR1x3",     "BAR2x3",     "BAR3x3",
                                 "Drumx3", "Ingotx3", "Dragon_Gx3", "Dragon_Bx3", "Dragon_Yx3"};
    const bool dragons = win.wilds == kSide;
    const bool mixed = dragons && std::ranges::any_of(Lines().at(win.line - 1),
                                                      [&](int cell) { return board.at(cell) != win.symbol; });
    const char* award = mixed ? "Dragon_Anyx3" : kAwards.at(win.symbol);
    return fmt::format("Line{:02}: {}  x{} {}", win.line, award, win.multiplier, win.amount);
}

Phrase JackpotName(int jackpot) {
    constexpr std::array kNames{"slot.minor", "slot.major", "slot.grand"};
    return Tr(kNames.at(jackpot));
}

TrioSerpents_QvGM::TrioSerpents_QvGM() {
    cues = {.normalSong = BGM_01, .reelStart = SlotStart, .anticipation = Speed};
}

void TrioSerpents_QvGM::OnStart() {
    // What runs past is drawn as it comes in, so that a dragon's slices follow one another.
    reels->spinPasser = [this](int reel, int passer) {
        const Passing passing = strip_.Next(reel, Random::Source());
        passerParts_.at(reel)[passer] = passing.part;
        return passing.symbol;
    };
    reels->dressPasser = [this](int reel, int passer, int symbol) {
        if (const int part = passerParts_.at(reel)[passer]; part > 0) {
            reels->ReelAt(reel).PasserAt(passer).SetSprite(
                StackSlice(FindSprite(fmt::format("Symbol{}_Tall", symbol)), part, kDragonHeight));
        }
    };
    // The slices of a dragon would come apart if they pulsed.
    winShow->highlight = [](CellView& view, int, bool on) {
        view.Frame(on);
        view.Pulse(on && !IsDragon(view.Symbol()));
    };
    winShow->dims = true;
    wheel->request = [this](SpinWheel::PlayMode mode) { return WaitDragonServer(mode); };
    ExpectTap(wheel->spinButton->GetNode());
    SlotGame::OnStart();
    InvokeRepeating("UPdateJP", 0, kJackpotRefresh, [this] { UPdateJP(); });
}

// Without a stored result the reels open on their running strips at rest: a symbol, a blank between, a symbol.
void TrioSerpents_QvGM::ShowFirstBoard() {
    if (HasResult()) {
        SlotGame::ShowFirstBoard();
        return;
    }
    constexpr int kSpacerRow = 1;
    Board board;
    for (int cell = 0; cell < reels->grid().CellCount(); ++cell) {
        board.push_back(cell % kSide == kSpacerRow ? Blank : Random::Range(Sactter, Ingot + 1));
    }
    reels->Show(board);
}

// --- Idle ---

// A seat that is taken up again brings the wheel game in the free-game fields. They are cleared, since no broadcast of
// this game does so and a count left there would make every spin look free.
void TrioSerpents_QvGM::Resume() {
    GameInfoGlobal& seat = Round();
    SerpentRound& round = SerpentRound::Get();
    ResetSpinGame = seat.FreeType == 1 && seat.FreeGameRound < seat.FreeGameRoundTotal;
    round.SmallOP = ResetSpinGame ? SerpentRound::kSpinsLeft : SerpentRound::kNoWheel;
    if (ResetSpinGame) {
        std::copy_n(seat.LeftWild_X.begin(), std::min(seat.LeftWild_X.size(), round.results.size()),
                    round.results.begin());
        round.Bouns = seat.FreeGameMultiplier;
        round.GameTimes = seat.FreeGameRound;
        round.TotalTime = seat.FreeGameRoundTotal;
        round.WinScore = seat.JpGamePoint;
        MainPlaneManager::Instance()->LockExit(true);
    }
    seat.FreeType = 0;
    seat.FreeGameRound = 0;
    seat.FreeGameRoundTotal = 0;
}

Routine TrioSerpents_QvGM::BeforeSpin() {
    if (std::exchange(ResetSpinGame, false)) {
        UserInterfaceInfo().IsPlaying = true;
        mBetController->ControlPanelButton(true);
        co_await PlayWheel(true);
        SendTime_GameEnd();
        EndRound();
    }
}

// --- Roll ---

Outcome TrioSerpents_QvGM::Evaluate(const Board& board) {
    constexpr int kOfflineWheelSpins = 5;
    SerpentRound& round = SerpentRound::Get();
    if (!Sys().IsRealResult) {
        round.JPrandom = Jackpots().Draw(stake.totalBet, Random::Between);
    }
    Outcome result = CalAllBingoLines(board, stake, round.JPrandom);
    for (const Win& win : result.wins) {
        LogInfo("{}", LineLog(win, board));
    }
    if (!Sys().IsRealResult) {
        round.SmallOP = result.scatters.isWin ? SerpentRound::kSpinsLeft : SerpentRound::kNoWheel;
        round.GameTimes = 0;
        round.TotalTime = kOfflineWheelSpins;
    }
    result.scatters.isWin = WheelIsOwed();
    times.settle = WheelIsOwed() ? kStayBeforeWheel : kStay;
    rollEnded_ = false;
    return result;
}

Routine TrioSerpents_QvGM::ReelStop() {
    constexpr int kLastReel = kSide - 1;
    co_await Seconds(kStopStep);
    if (CheckQuick()) {
        co_await Seconds(kStopStep);
        StopAllAtOnce();
        rollEnded_ = true;
        co_return;
    }
    for (int reel = 0; reel < kSide; ++reel) {
        // Two scatters in a row light the middle reel half a second after it stops, and hold the last one back.
        const bool held = reel == kLastReel && ChainsScatters(reel - 1);
        if (held) {
            constexpr float kLead = kStopStep - kStopSoundDelay;
            co_await Seconds(kLead);
            reels->ShowHint(reel - 1, true);
            co_await Seconds(kHeldStopGap - kLead);
        } else {
            co_await Seconds(kStopGap);
        }
        reels->Stop(reel);
        if (held) {
            reels->ShowHint(reel - 1, false);
        }
        reels->StartRoutine(ShowLanding(reel));
        co_await Seconds(kStopSoundDelay);
        if (!ChainsScatters(reel) && !IsAllDragons(reel)) {
            GameAudio().PlaySound(SlotMid);
        }
    }
    rollEnded_ = true;
}

// Also once the reels have stopped: the effects still to come give way to the one of a stop of all at once.
void TrioSerpents_QvGM::QuickResult() {
    times.settle = kStayAfterSkip;
    reels->StopAllRoutines();
    StopAllAtOnce();
    rollEnded_ = true;
}

// Only one reel's effect is heard.
void TrioSerpents_QvGM::StopAllAtOnce() {
    reels->StopAll();
    for (int reel = 0; reel < kSide; ++reel) {
        if (IsAllDragons(reel)) {
            reels->StartRoutine(ShowLanding(reel));
            return;
        }
    }
    GameAudio().PlaySound(SlotMid);
}

Routine TrioSerpents_QvGM::ShowLanding(int reel) {
    co_await Seconds(kLandingDelay);
    if (IsAllDragons(reel)) {
        PlayDragonColumn(reel);
        StartRoutine(MoneyBuild(reel));
    }
    for (int cell : reels->CellsOf(reel)) {
        if (ChainsScatters(reel) && reels->mResult.at(cell) == Sactter) {
            reels->Cell(cell).Land();
            GameAudio().PlaySound(Scatter);
        }
    }
}

Routine TrioSerpents_QvGM::MoneyBuild(int reel) {
    constexpr int kCoins = 5;
    constexpr Vec2 kTarget{0, 280};
    constexpr Vec2 kUprightTarget{0, 500};
    const bool upright = UserInterfaceInfo().GameOientation == Orientation::Vertical;
    const Vec2 target = upright ? kUprightTarget : kTarget;
    const Vec2 start = reels->ReelAt(reel).GetNode().WorldPosition().XY();
    for (int coin = 0; coin < kCoins; ++coin) {
        coins->Buid(start, target, Random::Range(-5, 5), 1.2f, 0.2f);
        co_await Seconds(0.1);
    }
}

void TrioSerpents_QvGM::PaintCell(CellView& view, int cell) {
    const int symbol = reels->mResult.at(cell);
    const int part = IsDragon(symbol) ? StackPart(reels->mResult, reels->grid(), cell, kDragonHeight) : 0;
    ShowStackPart(view, symbol, part, kDragonHeight);
}

// By the colour of the middle dragon: "G" green, "B" blue, "R" the yellow one.
void TrioSerpents_QvGM::PlayDragonColumn(int reel) {
    constexpr std::array kClips{"G", "B", "R"};
    const int symbol = reels->mResult.at(reels->CellsOf(reel).at(1));
    if (!IsDragon(symbol)) return;
    const int colour = symbol - Dragon_G;
    Node& column = *dragonColumns.at(reel);
    for (int each = 0; each < std::ssize(kClips); ++each) {
        column.Child(fmt::format("Light{}", each)).SetActive(each == colour);
    }
    column.SetActive(true);
    column.Get<Animator>().Play(kClips.at(colour));
    GameAudio().PlaySound(Dragonstop);
}

void TrioSerpents_QvGM::HideDragonColumns() {
    for (const Ref<Node>& column : dragonColumns) {
        if (column) column->SetActive(false);
    }
}

bool TrioSerpents_QvGM::IsAllDragons(int reel) const {
    return std::ranges::all_of(classic::Along(reels->mResult, reels->CellsOf(reel)), IsDragon);
}

// This reel and every one before it shows a scatter.
bool TrioSerpents_QvGM::ChainsScatters(int reel) const {
    return reel < 0 || (outcome.scatters.On(reel) > 0 && ChainsScatters(reel - 1));
}

// --- Score ---

// The line show's shade comes with a winning line only: the scatters of a wheel game alone light up over the board.
// The scatters light up whenever the round brings a wheel mode, one with spins left or one at its last spin.
Routine TrioSerpents_QvGM::ShowScore() {
    for (const Win& win : outcome.wins) {
        winShow->ShowWin(win);
    }
    if (SerpentRound::Get().SmallOP != SerpentRound::kNoWheel) {
        winShow->ShowCells(outcome.scatters.cells, false);
    }
    // A full column of dragons keeps its light over the shade; a dragon off the lines is shaded as any cell.
    for (int reel = 0; reel < kSide; ++reel) {
        if (!IsAllDragons(reel)) continue;
        for (int cell : reels->CellsOf(reel)) reels->Cell(cell).Dim(false);
    }
    PlaySpecialWin();
    SettleWin();
    EndStep();
    co_await HoldEnd();
    co_await Until([] { return Room().state == GameStateCode::None; });
    if (WheelIsOwed()) {
        co_await PlayWheel(false);
    }
}

void TrioSerpents_QvGM::PlaySpecialWin() {
    if (const auto jackpot = JackpotOf(reels->mResult)) {
        const float seconds = JackpotShowTime(CalculateAwardRate(LocalTotalWin));
        LogInfo("JP大獎動畫秒數 : {}", seconds);
        GameAudio().PlaySound(Win_AllWild);
        GameAudio().PlaySong(BGM_03);
        banner->Open({.title = JackpotName(*jackpot),
                      .headline = ScoreText(MainUser().WinCredit()),
                      .emblem = fmt::format("Symbol{}", reels->mResult.front())});
    } else if (LocalTotalWin > 0) {
        GameAudio().PlaySound(Win_01);
        // The client's own win over the bet opens the show; the server's win chooses the celebration.
        if (CalculateAwardRate(LocalTotalWin) < kSpecialWinRatio) {
            return;
        }
        if (const int type = GetAwardShowType(); type >= kFirstCelebratedType) {
            mBigWinArtController->PlayAward(static_cast<WinKind>(type - 1), LocalTotalWin);
            GameAudio().PlaySong(BGM_02);
        }
    }
}

void TrioSerpents_QvGM::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    HideDragonColumns();
    banner->Close();
}

// --- The wheel game ---

Routine TrioSerpents_QvGM::PlayWheel(bool resumed) {
    Flags().準備完成 = false;
    mBigWinArtController->StopShow();
    MainPlaneManager::Instance()->LockExit(true);
    GameAudio().PlaySong(BGM_jp);
    co_await wheel->Play(MainUser().TotalBet, resumed);

    const double win = SerpentRound::Get().WinScore;
    Routine total = banner->Show(TotalWinText(win), kWheelEndTime);
    co_await total;
    wheel->Close();
    MainUser().AddArtWinCredit(win);
    MainUser().AddArtCredit(win);
    MainPlaneManager::Instance()->LockExit(false);
}

Routine TrioSerpents_QvGM::WaitDragonServer(SpinWheel::PlayMode mode) {
    if (!Sys().IsRealResult) {
        DealOfflineWheels(SerpentRound::Get(), mode);
        co_return;
    }
    Round().SlotInfo.clear();
    SocketController::SendActorBetUpdate(LineBets(), static_cast<int>(mode));
    co_await Until([this] { return HasResult(); });
}

// --- Jackpots: the server's values during a spin, lively figures in between ---

void TrioSerpents_QvGM::UPdateJP() {
    const JackpotTable table = Jackpots();
    const bool live = !_S->Is<Slot_State_Reset>() && classic::Reaches(MainUser().TotalBet, table.BetLimit);
    const JackpotValues values = live ? SerpentRound::Get().JPrandom : table.Draw(MainUser().TotalBet, Random::Between);
    for (std::size_t jackpot = 0; jackpot < values.size(); ++jackpot) {
        JPScoreText[jackpot]->SetText(ScoreText(values[jackpot]));
    }
}

}  // namespace gh::trio_serpents

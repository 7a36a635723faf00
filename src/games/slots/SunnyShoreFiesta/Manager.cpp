#include "games/slots/SunnyShoreFiesta/Manager.h"

#include "base/Numbers.h"
#include "engine/motion/Tween.h"
#include "games/slots/SunnyShoreFiesta/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"

namespace gh::sunny_shore_fiesta {
namespace {

using enum SunnyShoreFiesta_Song;
using enum SunnyShoreFiesta_Sound;

constexpr float kAutoBigWin = 1;  // the longest celebration in auto play
constexpr double kCountSlow = 0.5;
constexpr float kFloatTime = 1.5f;
constexpr float kFloatRise = 38.4f;  // half a unit of the scene's world, ten of which span its height
constexpr int kBoughtMode = 1;

// The decorative first grid: diagonal runs of the seven symbols, a little shaken.
std::vector<int> StartGrid() {
    std::vector<int> grid;
    int base = Random::Range(0, kSize) + kSize;
    for (int row = 0; row < kSize; ++row, ++base) {
        for (int column = 0; column < kSize; ++column) {
            const int shake = Random::Range(-1, 2);
            grid.push_back((base + column + 2 * shake) % kSize + Shell);
        }
    }
    return grid;
}

}  // namespace

SunnyShoreFiesta_QvGM::SunnyShoreFiesta_QvGM() {
    cues = {.normalSong = NormalGameBGM, .freeSong = FreeGameBGM, .reelStart = reelstart, .celebration = {}};
    tick = Tick::Frame;
    times.settle = 步驟時間單位[1];
}

void SunnyShoreFiesta_QvGM::OnStart() {
    ReelsController->paint = [this](CellView& tile, int symbol) { PaintTile(tile, symbol); };
    ReelsController->layerOf = [](int symbol) { return symbol == Scatter ? 2 : IsWild(symbol) ? 1 : 0; };
    ReelsController->onLanded.Subscribe(*this, [this](int symbol) { OnTileLanded(symbol); });
    ReelsController->onAppeared.Subscribe(*this, [] { PlayOnce(wildgener); });
    // A wild that appears where it stays lands there once the columns move, with the wild's stop sound.
    ReelsController->appearedLandInPlace = true;
    // A tile is clipped by the window only while it falls in or out.
    ReelsController->restingUnmasked = true;
    ReelsController->onErased.Subscribe(*this, [] { PlayOnce(erase); });
    reels->GetNode().SetActive(false);  // the grid stands in its place
    buyPanel->onOpen.Subscribe(*this, [] { GameAudio().PlaySound(BuyFreeButton); });
    buyPanel->onCancel.Subscribe(*this, [] { GameAudio().PlaySound(BuyFreeButton_X); });
    buyPanel->onConfirm.Subscribe(*this, [this] { BuyConfirmed(); });
    buyPanel->offered = [this] { return !freeGame.bonusTime && !BuyFreeSocketFlag; };
    // The button looks as it did when the main game's idle began, when the price is in reach: under the cover of a
    // purchase, in auto play, through a recovery. A round, and the free games, grey it.
    buyPanel->litWhileLocked = [this] {
        return !freeGame.bonusTime && _S && _S->Is<Slot_State_Reset>() && !Flags().IsOpenGame &&
               CheckBuyFreeAvailable();
    };
    // The free games' win, narrowed to the width of five characters.
    freeGamePanel->winText = [](double win) { return CreditText(win); };
    freeGamePanel->winFit = [](std::size_t length) {
        constexpr float kFitted = 5;
        return Vec2(length > kFitted ? kFitted / static_cast<float>(length) : 1, 1);
    };
    UIManager->onTurn = [this](bool toFreeGame) {
        freeGame.bonusTime = toFreeGame;
        LocalUpdate();
    };
    SlotGame::OnStart();
    if (DebugCtrl) {
        DebugCtrl->CloseAllDisplayObj();
        DebugCtrl->SetActive(DebugMode);
    }
}

void SunnyShoreFiesta_QvGM::OnFrame() {
    SlotGame::OnFrame();
    if (!DebugMode || !DebugCtrl || !_S) {
        return;
    }
    const bool free = freeGame.bonusTime;
    const char* state = _S->Is<Slot_State_Reset>()            ? (free ? "FGReset" : "Reset")
                        : _S->Is<Slot_State_RollRun>()        ? (free ? "FGRollRun" : "RollRun")
                        : _S->Is<Slot_State_ScoreAnimation>() ? (free ? "FGScoreAnimation" : "ScoreAnimation")
                                                              : "JPAward";
    DebugCtrl->SetStateDisplay(fmt::format("SunnyShoreFiesta_State_{}", state), subState_);
}

// --- The spin ---

void SunnyShoreFiesta_QvGM::PaintTile(CellView& tile, int symbol) const {
    // 8 and 9 have no pay, and share the scatter's and the wild's pictures.
    const int picture = symbol == 8 ? Scatter : symbol == 9 || IsWild(symbol) ? Wild : symbol;
    tile.Show(picture);
    tile.SetLabel(IsWild(symbol) ? fmt::format("X{}", WildMultiplier(symbol)) : "");
}

void SunnyShoreFiesta_QvGM::OnTileLanded(int symbol) const {
    PlayOnce(IsWild(symbol) ? wildonrollstop : symbol == Scatter ? scatteronrollstop : reelstop);
}

void SunnyShoreFiesta_QvGM::ShowFirstBoard() {
    const bool held = std::ssize(Round().WheelInfo) >= kCells;
    const std::vector<int> grid = held ? Round().WheelInfo : StartGrid();
    ReelsController->Show(grid);
    reels->mResult = grid;
}

// The main game's idle gives the exit back, as a purchase or a recovery may have locked it; a free game's keeps it.
void SunnyShoreFiesta_QvGM::OnIdle() {
    CheckBGM();
    UIManager->SetShowGirlState(freeGame.bonusTime ? 1 : 2, 1);
    if (!freeGame.bonusTime && !recovered_) {
        MainPlaneManager::Instance()->IndepLockExit(false);
    }
}

bool SunnyShoreFiesta_QvGM::CheckBGM() {
    if (mBigWinArtController && mBigWinArtController->IsOpen) {
        return false;
    }
    const AudioTag song = !freeGame.bonusTime   ? AudioTag(NormalGameBGM)
                          : BuyFreeGameModeFlag ? BuyFreeGameBGM
                                                : FreeGameBGM;
    if (GameAudio().IsSpecialSongPlaying(song)) {
        return false;
    }
    GameAudio().PlaySong(song);
    return true;
}

bool SunnyShoreFiesta_QvGM::NextSpinIsFree() const {
    return freeGame.bonusTime && FreeGameRestNum > 0;
}

// The grid goes out empty; the room appends the new one.
Routine SunnyShoreFiesta_QvGM::WaitServer() {
    if (DebugMode && DebugCtrl) DebugCtrl->SetSocketDisplay(false, false);
    Round().WheelInfo.clear();
    const bool armed = IsBuySpin();
    Routine wait = SlotGame::WaitServer();
    if (armed && purchase == 0) {
        // The purchase lapsed: the spin goes out as an ordinary one.
        EndBoughtMode();
    }
    if (purchase > 0) {
        BuyFreeGameModeFlag = true;
        featurePrice_ = purchase;
    }
    if (DebugMode && DebugCtrl) DebugCtrl->SetSocketDisplay(true, false);
    co_await wait;
    if (DebugMode && DebugCtrl) {
        DebugCtrl->SetDataDisplay({}, Round().WheelInfo, {}, {}, {}, {}, {});
        DebugCtrl->SetSocketDisplay(false, true);
    }
}

// Every request of a bought game, its free games and cascade steps included, carries the mode and the price.
void SunnyShoreFiesta_QvGM::SendBet() {
    const bool bought = BuyFreeSocketFlag && featurePrice_ > 0;
    SocketController::SendActorBetUpdate(LineBets(), bought ? kBoughtMode : 0, bought ? featurePrice_ : 0.0);
}

bool SunnyShoreFiesta_QvGM::HasResult() const {
    return std::ssize(Round().WheelInfo) > kCells - 1;
}

Board SunnyShoreFiesta_QvGM::ResultBoard() const {
    return {Round().WheelInfo.begin(), Round().WheelInfo.begin() + kCells};
}

void SunnyShoreFiesta_QvGM::StartRound() {
    SlotGame::StartRound();
    buyPanel->button->interactable = false;
    if (freeGame.bonusTime) {
        PlusFreeGameRestNum(-1);
        LocalUpdate();
    }
}

// Free games charge nothing and count no auto play.
void SunnyShoreFiesta_QvGM::局數計數() {
    if (!freeGame.bonusTime) {
        SlotGame::局數計數();
    }
}

void SunnyShoreFiesta_QvGM::PlusFreeGameRestNum(int n) {
    FreeGameRestNum = std::max(FreeGameRestNum + n, 0);
    freeGame.spins = FreeGameRestNum;
}

// The first grid of a round.
Outcome SunnyShoreFiesta_QvGM::Evaluate(const Board& board) {
    Calculator.SetTable(board);
    CalculateFirstCount();
    return {};
}

void SunnyShoreFiesta_QvGM::CalculateFirstCount() {
    const double w = Room().GetBetUnitValue() * Calculator.CalculateGroupWin();
    CountWin = LocalTotalWin = SetWin = w;
}

void SunnyShoreFiesta_QvGM::SetRespin() {
    Calculator.SetTable(Round().WheelInfo);
    const auto draw = [](int top) { return Random::Range(0, top + 1); };
    for (int column = 0; column < kSize; ++column) {
        std::vector<FallingGrid::Move> moves;
        if (const auto transitions = Calculator.CalculateReelTransion(column, draw)) {
            for (const ReelTransition& t : *transitions) {
                LogDebug("Type: {}  Start: {}  End: {}", t.TypeIndex, t.StartIndexInRoll, t.EndIndexInRoll);
                moves.push_back({.symbol = t.TypeIndex, .from = t.StartIndexInRoll, .to = t.EndIndexInRoll});
            }
        }
        ReelsController->Prepare(column, moves);
    }
    const double w = Room().GetBetUnitValue() * Calculator.CalculateGroupWin();
    CountWin = LocalTotalWin = w;
    SetWin += w;
}

bool SunnyShoreFiesta_QvGM::CalculateScatter() {
    const double s = Room().GetBetUnitValue() * Calculator.ScatterOdds();
    CountWin += s;
    SetWin += s;
    LocalTotalWin = CountWin;
    return s > 0;
}

void SunnyShoreFiesta_QvGM::ReelRoll() {
    ReelsController->DropIn(reels->mResult, CheckQuick() ? 0 : 步驟時間單位[1]);
}

bool SunnyShoreFiesta_QvGM::ReelsAtRest() const {
    return !ReelsController->IsAnimating();
}

void SunnyShoreFiesta_QvGM::QuickResult() {
    ReelsController->SkipAll();
    // The landing sounds are cut, and every skip is heard, even one on top of the last.
    GameAudio().StopSound(reelstop);
    GameAudio().StopSound(scatteronrollstop);
    GameAudio().PlaySound(Skip);
}

// The spin button: a spin from idle, a skip of the falling grid, and the end of a celebration. A cascade's steps are
// never skipped, and a tap while the next grid comes in and its columns move does nothing. Through a recovery the
// button only closes a celebration.
void SunnyShoreFiesta_QvGM::點擊命令() {
    if (recovering_) {
        if (mBigWinArtController->IsOpen) 關閉中獎動畫();
        Flags().準備完成 = false;
        return;
    }
    if (respinning_) {
        return;
    }
    if (_S->Is<Slot_State_Reset>()) {
        Slot_QvGM_Base::點擊命令();
        return;
    }
    if (_S->Is<Slot_State_RollRun>()) {
        QuickResult();
    } else if (_S->Is<Slot_State_ScoreAnimation>()) {
        if (mBigWinArtController->IsOpen) 關閉中獎動畫();
    } else {
        return;
    }
    Flags().跳過滾動紀錄 = true;
    Flags().準備完成 = false;
}

void SunnyShoreFiesta_QvGM::關閉中獎動畫() {
    Slot_QvGM_Base::關閉中獎動畫();
    GameAudio().StopSound(Bigwin);
}

// --- The score ---

SunnyShoreFiesta_QvGM::StepFigures SunnyShoreFiesta_QvGM::TakeFigures() const {
    return {.win = GetWinCredit_OnlySlot(), .credit = CreditBeforeShows()};
}

void SunnyShoreFiesta_QvGM::GeneralScoreAnimation() {
    ReelsController->Score(Calculator.GetScoreList(), [](int) { return true; });
    for (const Group& group : Calculator.GetWinGroup()) {
        Vec2 sum{};
        for (int cell : group.subs) sum += ReelsController->CellPosition(cell);
        UIManager->CallGroupWin(Room().GetBetUnitValue() * group.Odds, sum / static_cast<float>(group.subs.size()));
        PlayOnce(group.WildOdds >= 1 ? wildscore : normalscore);
    }
}

void SunnyShoreFiesta_QvGM::GeneralScatterAnimation() {
    const std::vector<int> scatters = Calculator.GetScatterList();
    if (std::ssize(scatters) < kScattersToStart) {
        return;
    }
    ReelsController->Score(scatters, {});
    Vec2 sum{};
    for (int cell : scatters) sum += ReelsController->CellPosition(cell);
    UIManager->CallGroupWin(Room().GetBetUnitValue() * ScatterPay(std::ssize(scatters)),
                            sum / static_cast<float>(scatters.size()));
    GameAudio().PlaySound(scatterscore);
}

// The shown win counts on to the round's; the shown credit ends at the server's credit after this step.
bool SunnyShoreFiesta_QvGM::CheckArtWinCredit(bool End, double SlowTime) {
    const double stride = figures_.win / 100 + Room().GetBetUnitValue() * SlowTime;
    return CountUpStep(End, SetWin, stride, figures_.credit);
}

Routine SunnyShoreFiesta_QvGM::CountStep(StepFigures figures) {
    figures_ = figures;
    co_await EachTick([this] { return CheckArtWinCredit(false, kCountSlow) && !ReelsController->IsAnimating(); });
    SeverTotalWin = figures.win;
    if (RoundHalfEven(LocalTotalWin, 4) != RoundHalfEven(SeverTotalWin, 4)) {
        ReportWinMismatch();
    }
    CheckArtWinCredit(true, 1);
}

Routine SunnyShoreFiesta_QvGM::ShowScore() {
    startsFreeGames_ = endsFreeGames_ = respinning_ = false;
    co_await Cascade();
    if (startsFreeGames_) {
        co_await EnterFreeGames();
    } else if (freeGame.bonusTime && FreeGameRestNum <= 0) {
        co_await ExitFreeGames();
    } else if (!freeGame.bonusTime) {
        co_await BigWin();
    }
}

// Each step that pays a cluster asks for the next grid while its win shows, and moves the columns into it.
Routine SunnyShoreFiesta_QvGM::Cascade() {
    for (;;) {
        // Each step's show takes taps afresh, as the spin that began it did.
        Flags().準備完成 = true;
        Flags().按鈕點擊紀錄 = false;
        Flags().跳過滾動紀錄 = false;
        const StepFigures figures = TakeFigures();
        const bool free = freeGame.bonusTime;
        subState_ = "Start";
        if (CountWin > 0) {
            UIManager->SetShowGirlState(free ? 1 : 2, 2);
            GeneralScoreAnimation();
            UIManager->CallTotalCountWin(CountWin);
            if (free) {
                FGTotalWin += CountWin;
                LocalUpdate();
            }
            RequestStep();
            subState_ = "Score";
            co_await CountStep(figures);
            respinning_ = true;
            subState_ = "WaitSocket";
            co_await StepArrived();
            SetRespin();
            subState_ = "WildGener";
            co_await Until([this] { return !ReelsController->IsAnimating(); });
            ReelsController->StartMoves();
            subState_ = "ReSupply";
            co_await Until([this] { return !ReelsController->IsAnimating(); });
            respinning_ = false;
            continue;
        }
        const bool scatters = CalculateScatter();
        if (scatters) {
            GeneralScatterAnimation();
            UIManager->CallTotalCountWin(CountWin);
            if (free) {
                FGTotalWin += CountWin;
                PlusFreeGameRestNum(kMoreFreeGames);  // always five, whatever the count
            } else {
                PlusFreeGameRestNum(Calculator.GetFreeGameAdd());
            }
            LocalUpdate();
        }
        co_await CountStep(figures);
        if (scatters) {
            GameAudio().PlaySound(FrreGameTimePlus);
            const std::string text = free ? fmt::format("+ {}", kMoreFreeGames) : std::to_string(FreeGameRestNum);
            co_await banner->Show({.title = Tr("ssf.free_games"), .headline = Phrase(text)}, 2);
            startsFreeGames_ = !free;
        }
        co_return;
    }
}

Routine SunnyShoreFiesta_QvGM::BigWin() {
    subState_ = "BigWin";
    if (BuyFreeGameModeFlag) {
        EndBoughtMode();  // a bought round that opened no free game
    }
    Flags().跳過滾動紀錄 = false;
    AnimRunTime = 0;
    const int level = GetAwardShowType(SetWin);
    float wait = 0;
    if (level > 1) {
        wait =
            UserInterfaceInfo().CheckAuto() ? std::min(kAutoBigWin, GetAwardShowTime(level)) : GetAwardShowTime(level);
    }
    co_await PlayBigWin(level, wait, SetWin);
}

// Celebrated from the golden win up. The round waits until the time is up or a tap has closed the show, so a win that
// is not celebrated holds it for nothing.
Routine SunnyShoreFiesta_QvGM::PlayBigWin(int level, float seconds, double win) {
    if (level >= kFirstCelebratedType) {
        mBigWinArtController->PlayAward(static_cast<WinKind>(level - 1), win);
        GameAudio().PlaySong(Bigwin);
    }
    Flags().準備完成 = true;
    AnimRunTime = 0;
    co_await EachTick([this, seconds] { return AnimRunTime > seconds || !mBigWinArtController->IsOpen; });
    if (mBigWinArtController->IsOpen) {
        關閉中獎動畫();
    }
    Flags().準備完成 = false;
}

// Only a main round that opens no free game tells the server it has been shown.
std::optional<bool> SunnyShoreFiesta_QvGM::GameEndAfterScore() const {
    if (freeGame.bonusTime || startsFreeGames_ || endsFreeGames_) {
        return std::nullopt;
    }
    return false;
}

// --- The screen ---

void SunnyShoreFiesta_UIManager::ChangeReelBG(int index) {
    for (int i = 0; i < std::ssize(ReelBackGround); ++i) {
        ReelBackGround[i]->SetActive(i == index);
    }
}

// At once, cutting short the box's own fade of the night.
void SunnyShoreFiesta_UIManager::ChangeBG(bool night) {
    Tweens::Kill(*BG_Night);
    BG_Night->alpha = night ? 1 : 0;
    BG_Night->SetActive(night);
}

void SunnyShoreFiesta_UIManager::SetShowGirlState(int sg, int p) {
    Dancer->Play(p == 2 ? "Cheer" : sg == 1 ? "Night" : "Day", 0);
}

void SunnyShoreFiesta_UIManager::CallTotalCountWin(double credit) {
    CountWin->SetActive(true);
    CountWinText->SetText(CreditText(credit));
    StartRoutine([this]() -> Routine {
        co_await Until([this] { return !grid->IsAnimating(); });
        CountWin->SetActive(false);
    });
}

void SunnyShoreFiesta_UIManager::CallGroupWin(double credit, Vec2 at) {
    const auto idle =
        std::ranges::find_if(floating, [](const Ref<Text>& text) { return !text->GetNode().ActiveSelf(); });
    if (idle == floating.end()) {
        return;  // more clusters than texts: the rest show no amount
    }
    Text& text = **idle;
    text.SetText(CreditText(credit));
    text.GetNode().position = at;
    text.GetNode().scale = Vec3(1, 1, 1);
    text.SetActive(true);
    StartRoutine([this, &text, at]() -> Routine {
        float timer = 0;
        while (grid->IsAnimating()) {
            timer += Time::Delta();
            const float a = 1 - std::pow(1 - std::clamp(timer / kFloatTime, 0.f, 1.f), 3.f);
            text.GetNode().position = at + Vec2(0, kFloatRise * a);
            text.GetNode().scale = Vec3(1, 1, 1) * (1 - 0.2f * a);
            co_await NextFrame();
        }
        text.SetActive(false);
    });
}

Routine SunnyShoreFiesta_UIManager::PlayWave(bool toFreeGame, bool bought) {
    constexpr float kWaveTime = 1.6f;
    ++AnimatingCompNum;
    GameAudio().PlaySound(wave);
    Wave->SetActive(true);
    Wave->position = Vec2(-1500, 0);
    Tweens::Move(*Wave, Vec3(1500, 0, 0), kWaveTime).SetEase(Ease::InOutSine);
    co_await Seconds(kWaveTime / 2);
    if (onTurn) onTurn(toFreeGame);
    ChangeBG(toFreeGame);
    if (toFreeGame) {
        SetShowGirlState(1, 1);
        ChangeReelBG(bought ? 2 : 1);
        GameAudio().PlaySong(bought ? BuyFreeGameBGM : FreeGameBGM);
    } else {
        SetShowGirlState(2, 1);
        BuyFreeButtonMaskObj->SetActive(false);
        ChangeReelBG(0);
    }
    co_await Seconds(kWaveTime / 2);
    Wave->SetActive(false);
    --AnimatingCompNum;
}

Routine SunnyShoreFiesta_UIManager::PlayBubble() {
    constexpr float kBubbleTime = 1.2f;
    ++AnimatingCompNum;
    GameAudio().PlaySound(bubble);
    Bubble->SetActive(true);
    Tweens::Scale(*Bubble, 0.2f, kBubbleTime).From().SetEase(Ease::OutBack);
    co_await Seconds(kBubbleTime);
    Bubble->SetActive(false);
    Flags().準備完成 = true;
    --AnimatingCompNum;
}

}  // namespace gh::sunny_shore_fiesta

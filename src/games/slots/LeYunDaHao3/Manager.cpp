#include "games/slots/LeYunDaHao3/Manager.h"

#include "base/Numbers.h"
#include "engine/motion/Tween.h"
#include "games/slots/LeYunDaHao3/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/Offline.h"
#include "slot/RoundChecks.h"
#include "slot/kit/CellView.h"
#include "slot/kit/SlotScene.h"

namespace gh::le_yun {
namespace {

using enum LeYunDaHao3_Sound;
using Song = LeYunDaHao3_Song;

constexpr float kBaseStopGap = 0.25f;
constexpr float kTurboWait = 0.5f;
constexpr float kFreeStopGap = 0.45f;
constexpr float kPrewinHold = 2;
constexpr int kPrewinFrom = 14;    // coins held before the spin, from which each free reel is held back
constexpr float kTriggerShow = 2;  // the least a round that opens the free game is held
constexpr float kOpening = 2.5f;
constexpr float kCurtainMove = 0.7f;
constexpr float kCurtainClosed = 2;
constexpr float kCurtainRaised = 0.02f;  // of its height
constexpr float kBoughtLogoDrop = -35;   // below the bought game's mark
constexpr float kExtraBetLogo = 2;
constexpr float kUnlockFade = 1.2f;
constexpr float kSettlement = 4;
constexpr float kAfterSettlement = 3;  // from the panel's closing to the curtain's
constexpr float kSpinAgainFlight = 1;
constexpr float kSpinAgainWait = 1.5f;
constexpr float kJackpotBoard = 4;
constexpr int kTestJackpot = 10'000;
constexpr int kTestFirstReelCells = 3;  // where test mode puts no red coin of 8
constexpr float kValueFlight = 0.25f;
constexpr float kAfterFlight = 0.15f;
constexpr float kMirrorChange = 1.2f;
constexpr float kAfterCollector = 0.5f;
constexpr double kExtraBetCoverage = 1 + kExtraBetShare;  // the credit must exceed this times the total bet

// For each collecting cell, the other cells in the order their values fly in, nearest first.
const std::map<int, std::array<int, 19>> ScatterAwardPosDict{
    {0, {15, 1, 16, 3, 4, 2, 5, 17, 6, 7, 8, 18, 9, 10, 11, 19, 12, 13, 14}},
    {1, {0, 2, 3, 4, 5, 15, 16, 17, 6, 7, 8, 18, 9, 10, 11, 19, 12, 13, 14}},
    {2, {1, 4, 5, 0, 3, 6, 7, 8, 15, 16, 17, 18, 9, 10, 11, 19, 12, 13, 14}},
    {3, {15, 0, 1, 16, 4, 17, 6, 7, 2, 5, 8, 18, 9, 10, 11, 19, 12, 13, 14}},
    {4, {0, 1, 2, 3, 5, 6, 7, 8, 15, 16, 17, 18, 9, 10, 11, 19, 12, 13, 14}},
    {5, {1, 2, 4, 7, 8, 0, 3, 6, 9, 10, 11, 15, 16, 17, 18, 19, 12, 13, 14}},
    {6, {16, 3, 4, 17, 7, 18, 9, 10, 15, 0, 1, 2, 5, 8, 11, 19, 12, 13, 14}},
    {7, {3, 4, 5, 6, 8, 9, 10, 11, 15, 0, 1, 2, 16, 17, 18, 19, 12, 13, 14}},
    {8, {4, 5, 7, 10, 11, 0, 1, 2, 3, 6, 9, 12, 13, 14, 15, 16, 17, 18, 19}},
    {9, {17, 6, 7, 18, 10, 19, 12, 13, 16, 3, 4, 5, 8, 11, 14, 15, 0, 1, 2}},
    {10, {6, 7, 8, 9, 11, 12, 13, 14, 16, 3, 4, 5, 17, 18, 19, 15, 0, 1, 2}},
    {11, {7, 8, 10, 13, 14, 3, 4, 5, 6, 9, 12, 15, 0, 1, 2, 16, 17, 18, 19}},
    {12, {18, 9, 10, 19, 13, 17, 6, 7, 8, 11, 14, 16, 3, 4, 5, 15, 0, 1, 2}},
    {13, {9, 10, 11, 12, 14, 17, 6, 7, 8, 18, 19, 16, 3, 4, 5, 15, 0, 1, 2}},
    {14, {10, 11, 13, 6, 7, 8, 9, 12, 16, 3, 4, 5, 17, 18, 19, 15, 0, 1, 2}},
    {15, {0, 16, 3, 1, 4, 17, 6, 7, 2, 5, 8, 18, 9, 10, 11, 19, 12, 13, 14}},
    {16, {15, 0, 3, 17, 6, 1, 4, 7, 18, 9, 10, 2, 5, 8, 11, 19, 12, 13, 14}},
    {17, {16, 3, 6, 18, 9, 15, 0, 1, 4, 7, 10, 19, 12, 13, 2, 5, 8, 11, 14}},
    {18, {17, 6, 9, 19, 12, 16, 3, 4, 7, 10, 13, 15, 0, 1, 2, 5, 8, 11, 14}},
    {19, {18, 9, 12, 17, 6, 7, 10, 13, 16, 3, 4, 5, 8, 11, 14, 15, 0, 1, 2}},
};

AudioTag StopSoundOf(int symbol) {
    if (IsRed(symbol)) return LYDH3_Scatter_Stop;
    if (symbol == Green_Scatter) return LYDH3_GreenScatter_Stop;
    if (symbol == Gold_Scatter) return LYDH3_GoldScatter_Stop;
    if (symbol == SpinAgain) return LYDH3_Spin_Stop;
    if (IsMirror(symbol)) return LYDH3_EightTrigramsMirror_Stop;
    return {};
}

}  // namespace

LeYunDaHao3_QvGM::LeYunDaHao3_QvGM() {
    cues = {.normalSong = Song::LYDH3_MainGame_BGM,
            .freeSong = Song::LYDH3_FreeGame_BGM,
            .reelStart = LYDH3_Roll_Start,
            .reelStop = LYDH3_Normal_Stop,
            .anticipation = LYDH3_Jackpot_LightningFramePrewin,
            .win = LYDH3_Normal_Win,
            .scatterWin = LYDH3_Freegame_Trigger,
            .freeGameStart = LYDH3_FetaureGame_Alarm,
            .winBesideScatterWin = true,
            .winInFreeSpins = false};
    tick = Tick::FixedStep;
    rhythm = {.gap = kBaseStopGap, .turboWait = kTurboWait};
    times.opening = 0;
    levelBet = true;
}

void LeYunDaHao3_QvGM::OnStart() {
    // Each board paints its own result, whichever is in play.
    for (const Ref<ReelSet>& set : {baseReels, freeReels}) {
        set->paint = [set](CellView& view, int cell) { view.Show(set->mResult.at(cell)); };
    }
    freeReels->onLanded.Subscribe(*this, &LeYunDaHao3_QvGM::OnReelLanded);
    freeReels->onHold.Subscribe(*this, [this] { GameAudio().PlaySound(cues.anticipation); });
    const auto plain = [](int) { return Random::Range(Ace, LuckyBag + 1); };
    baseReels->spinSymbol = plain;
    freeReels->spinSymbol = plain;
    freeReels->ShowRandom();

    buyPanel->price = [] {
        const double six = MainUser().TotalBet * Room().IndepGameBetMulti;
        return UserInterfaceInfo().IsExtraBet ? six * kEightSpinPriceShare : six;
    };
    buyPanel->offered = [this] { return CanBuyGame && !StepByStepTime() && !IsBuySpin(); };
    buyPanel->onConfirm.Subscribe(*this, [this] {
        buysEight_ = UserInterfaceInfo().IsExtraBet;
        UserInterfaceInfo().IsExtraBetLock = true;
        GameAudio().PlaySound(LYDH3_IndepTransitional);
    });
    buyPanel->onCancel.Subscribe(*this, [this] { ClearPurchase(); });

    CanBuyGame = true;
    IsRandomJp = true;
    spins_.Listen(*this);
    SlotGame::OnStart();
}

void LeYunDaHao3_QvGM::OnFrame() {
    SlotGame::OnFrame();
    JackpotUpdate();
    ShowExtraLogo();
    NameOffer();
}

// With the extra bet on, the game of eight spins is the one for sale; without it, the game of six.
void LeYunDaHao3_QvGM::NameOffer() {
    const int spins = UserInterfaceInfo().IsExtraBet ? kFreeSpins + kExtraBetSpins : kFreeSpins;
    if (spins == offeredSpins_) return;
    offeredSpins_ = spins;
    SetPhrase(buyPanel->button->GetNode().Child("BuyCaption").Get<Text>(), Tr("ly.buy", spins));
}

// A figure drawn each frame from the room's range for the bet, until the reels have stopped; then the broadcast's.
// Test mode draws below 10,000 and then stays at 10,000.
void LeYunDaHao3_QvGM::JackpotUpdate() {
    if (TsetStaticVar) {
        JpScore = IsRandomJp ? Random::Range(0, kTestJackpot) : kTestJackpot;
    } else if (IsRandomJp) {
        const GameInfoGlobal& round = Round();
        const bool bought = IsBuy6Spin || IsBuy8Spin;
        const double bonus = bought ? round.RBonus : round.LBonus;
        const double lower = bought ? round.RBonus_L : round.LBonus_L;
        const double upper = bought ? round.RBonus_U : round.LBonus_U;
        const int low = static_cast<int>(RoundHalfEven(MainUser().TotalBet * bonus * lower, 0));
        const int high = static_cast<int>(RoundHalfEven(MainUser().TotalBet * bonus * upper, 0));
        JpScore = high > low ? Random::Range(low, high) : low;
    } else {
        JpScore = Round().JPGameGrandShow;
    }
    if (jackpotText) jackpotText->SetText(ScoreText(JpScore));
}

void LeYunDaHao3_QvGM::ShowExtraLogo() {
    const bool on = UserInterfaceInfo().IsExtraBet || IsExtraBet || IsBuy8Spin;
    extraLogo->SetActive(on);
    if (on) extraLogo->position.y = IsBuy8Spin ? kBoughtLogoDrop : 0;
}

bool LeYunDaHao3_QvGM::CheckBGM() {
    const AudioTag song = !freeGame.bonusTime         ? AudioTag(Song::LYDH3_MainGame_BGM)
                          : Round().IndepGameMode < 1 ? AudioTag(Song::LYDH3_FreeGame_BGM)
                                                      : AudioTag(Song::LYDH3_IndepGame_BGM);
    if (!GameAudio().IsSpecialSongPlaying(song)) GameAudio().PlaySong(song);
    return true;
}

void LeYunDaHao3_QvGM::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    if (freeWins) freeWins->Clear();
    if (GameAudio().IsSpecialSongPlaying(Song::LYDH3_YouWin_BGM)) {
        GameAudio().StopSong(Song::LYDH3_YouWin_BGM);
        CheckBGM();
    }
}

Routine LeYunDaHao3_QvGM::Celebrate() {
    if (CheckFreeGame() && IsLastFreeSpin()) {
        totalDue_ = true;
        co_return;
    }
    if (freeGame.bonusTime) co_return;
    EndStep();
    const double win = GetWinCredit_OnlySlot();
    const int type = GetAwardShowType(win);
    const float seconds = GetAwardShowTime(type);
    CelebratAnim_Start(type, seconds, win);
    co_await HoldCelebration(triggered_ && seconds < 1 ? kTriggerShow : seconds);
}

Routine LeYunDaHao3_QvGM::ShowFeatures() {
    settlementDue_ = IsLastFreeSpin();
    return {};
}

Routine LeYunDaHao3_QvGM::BeforeSpin() {
    if (std::exchange(settlementDue_, false)) {
        FreeRunEnd();
        // As a routine of its own, so that its failure doesn't leave the state held.
        co_await StartRoutine(ShowSettlement());
        _S->NextStep();
    }
    co_await SlotGame::BeforeSpin();
    if (std::exchange(totalDue_, false)) {
        const int type = GetAwardShowType(freeGame.GameWin());
        CelebratAnim_Start(type, GetAwardShowTime(type), freeGame.bonusWin);
    }
}

// A celebrated win has its own song over the mode's, which comes back when the show closes.
void LeYunDaHao3_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type < kFirstCelebratedType) return;
    GameAudio().PlaySong(Song::LYDH3_YouWin_BGM);
    for (const AudioTag& song : {AudioTag(Song::LYDH3_MainGame_BGM), AudioTag(Song::LYDH3_FreeGame_BGM),
                                 AudioTag(Song::LYDH3_IndepGame_BGM)}) {
        GameAudio().StopSong(song);
    }
}

// --- Boards ---

int LeYunDaHao3_QvGM::KitCell(int cell) {
    const auto found = std::ranges::find(stepReelDict, cell);
    return static_cast<int>(found - stepReelDict.begin());
}

void LeYunDaHao3_QvGM::UseBoard(bool free) {
    reels = free ? freeReels : baseReels;
    winShow = free ? freeWins : baseWins;
    freeWindow->SetActive(free);
    baseWindow->SetActive(!free);
}

// A seat taken up in a free game keeps under the free board the base board that won it, where the store has it.
void LeYunDaHao3_QvGM::ShowFirstBoard() {
    const CellMap& cells = Round().SlotInfo;
    if (std::ssize(cells) == kBaseCells) {
        SlotGame::ShowFirstBoard();
        return;
    }
    baseReels->ShowRandom();
    const CellMap& first = Round().SlotInfo_Frist;
    if (std::ssize(cells) < kFreeCells || first.empty()) return;
    Board board = baseReels->mResult;
    for (const auto& [cell, symbol] : first) {
        if (cell < kBaseCells && symbol != 0) board.at(cell) = symbol;
    }
    baseReels->Show(board);
}

Board LeYunDaHao3_QvGM::SetResult() const {
    const bool free = StepByStepTime();
    Board cells(free ? kFreeCells : kBaseCells);
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        int symbol = Random::Range(Ace, free ? SpinAgain + 1 : Red_Scatter888 + 1);
        if (symbol == Red_Scatter8 && cell < kTestFirstReelCells) symbol = LuckyBag;
        if (free && IsRed(symbol)) symbol = Ace;
        cells[cell] = symbol;
    }
    if (free) cells.front() = EightTrigramsMirror38;
    return cells;
}

Board LeYunDaHao3_QvGM::ResultBoard() const {
    if (!testBoard_.empty()) {
        Board board;
        for (int cell = 0; cell < std::ssize(testBoard_); ++cell) {
            board.push_back(testBoard_.at(StepByStepTime() ? stepReelDict.at(cell) : cell));
        }
        return board;
    }
    const CellMap& cells = Round().SlotInfo;
    Board board;
    if (StepByStepTime()) {
        for (const int cell : stepReelDict) board.push_back(cells.at(cell));
    } else {
        for (int cell = 0; cell < kBaseCells; ++cell) board.push_back(cells.at(cell));
    }
    return board;
}

// --- The spin ---

Routine LeYunDaHao3_QvGM::WaitServer() {
    IsExtraBet = UserInterfaceInfo().IsExtraBet && !NextSpinIsFree();
    if (IsExtraBet && !(MainUser().CurCredit() > kExtraBetCoverage * MainUser().TotalBet)) {
        IsExtraBet = false;
        UserInterfaceInfo().IsExtraBet = false;
    }
    CanBuyGame = false;
    spins_.Begin();
    co_await SlotGame::WaitServer();
    if (spins_.Refused()) CanBuyGame = true;
    spins_.End();
}

// The result is in once the store holds a base board's cells: a free board's come in the same broadcast.
bool LeYunDaHao3_QvGM::HasResult() const {
    return spins_.Refused() || std::ssize(Round().SlotInfo) >= kBaseCells;
}

void LeYunDaHao3_QvGM::點擊命令() {
    if (!spins_.Tap(*this)) SlotGame::點擊命令();
}

int LeYunDaHao3_QvGM::PlayMode() const {
    return IsExtraBet ? 1 : 0;
}

void LeYunDaHao3_QvGM::SendBet() {
    IsBuy6Spin = purchase > 0 && !buysEight_;
    IsBuy8Spin = purchase > 0 && buysEight_;
    const int mode = IsBuy6Spin ? 1 : IsBuy8Spin ? 2 : 0;
    const int level = static_cast<int>(CalculateLineValue(MainUser().LineCount));
    SocketController::SendActorBetUpdate(level, Room().GetBetUnitValue(), PlayMode(), mode, purchase);
}

// A bought spin costs its price alone; otherwise the extra bet adds half the total bet.
double LeYunDaHao3_QvGM::CreditDeducten() {
    const double extra = purchase == 0 && IsExtraBet ? kExtraBetShare * MainUser().TotalBet : 0;
    MainUser().AddArtCredit(-extra);
    return SlotGame::CreditDeducten();
}

void LeYunDaHao3_QvGM::StartRound() {
    if (!StepByStepTime()) IsRandomJp = true;
    testBoard_ = TsetStaticVar ? SetResult() : Board{};
    SlotGame::StartRound();
}

Outcome LeYunDaHao3_QvGM::Evaluate(const Board& board) {
    const bool free = StepByStepTime();
    Board cells(free ? kFreeCells : kBaseCells, 0);
    for (int cell = 0; cell < std::ssize(board); ++cell) cells.at(free ? stepReelDict.at(cell) : cell) = board[cell];
    const GameInfoGlobal& round = Round();
    // The bonus cells, their odds and the jackpot are the server's; test mode has none.
    const CoinBonus bonus =
        free && !TsetStaticVar ? CoinBonus{round.LeftWild_X, round.EnemyFightMove, round.JpGamePoint} : CoinBonus{};
    const Award award = AwardCal(cells, stake.betUnit, PaysInUse(Room().MagnificationForm), free, round.FreeGameRound,
                                 free ? ScatterAwardInfo : ScatterRecord{}, bonus);
    AwardWinningInfo = award.ways;
    ScatterAwardInfo = award.scatters;
    triggered_ = !free && award.scatters.isWin;
    if (TsetStaticVar && triggered_) {
        offline::GrantFreeSpins(kFreeSpins);
        LogInfo("免費遊戲基礎數值設定 : 總局數{}，加成Rate{}", Round().FreeGameRoundTotal, Round().FreeGameMultiplier);
    }

    Outcome result;
    double ways = 0;
    for (const WaysWin& win : award.ways) {
        Win shown{.symbol = win.symbol, .count = win.reels, .ways = win.ways, .pay = win.odds, .amount = win.win};
        for (const int cell : win.cells) shown.cells.push_back(free ? KitCell(cell) : cell);
        result.wins.push_back(std::move(shown));
        ways += win.win;
    }
    if (triggered_) {
        result.scatters = {.cells = award.scatters.pos_Scatter, .isWin = true};
    }
    result.extra = award.total - ways;
    return result;
}

Routine LeYunDaHao3_QvGM::ReelStop() {
    if (!StepByStepTime()) return SlotGame::ReelStop();
    const ScatterRecord& record = ScatterAwardInfo;
    const int held = record.count_Scatter - static_cast<int>(record.pos_newScatter.size());
    const StopRhythm free{.gap = kFreeStopGap, .turboWait = -1, .holdLead = 0, .hold = kPrewinHold};
    return reels->StopInTurn(free, [held](int) { return held >= kPrewinFrom; });
}

// A reel that brings a new coin plays its landing; the free game's at most one a reel, the base game's one a spin.
void LeYunDaHao3_QvGM::OnReelLanded(int reel) {
    PlayOnce(cues.reelStop);
    const Cells& fresh = StepByStepTime() ? ScatterAwardInfo.pos_newScatter : ScatterAwardInfo.pos_Scatter;
    for (const int cell : reels->CellsOf(reel)) {
        const int server = StepByStepTime() ? stepReelDict.at(cell) : cell;
        if (std::ranges::count(fresh, server) == 0) continue;
        reels->Cell(cell).Land();
        PlayOnce(StopSoundOf(reels->mResult.at(cell)));
        break;
    }
}

// --- The free game ---

Routine LeYunDaHao3_QvGM::OpenFreeGame() {
    GameAudio().StopSong(Song::LYDH3_MainGame_BGM);
    GameAudio().PlaySound(cues.freeGameStart);
    GameAudio().PlaySound(LYDH3_FetaureGame_Board);
    co_await banner->Show(FreeSpinsWonText(kFreeSpins), kOpening);
    GameAudio().StopSound(LYDH3_FetaureGame_Board);
    GameAudio().PlaySound(LYDH3_FetaureGame_BGMEnd);
    co_await CloseCurtain();
    UseBoard(true);
    ReelCopy();
    topLock->SetActive(true);
    topLock->alpha = 1;
    boughtMark->SetActive(IsBuy6Spin || IsBuy8Spin);
    buyPanel->button->GetNode().SetActive(false);
    UserInterfaceInfo().IsExtraBetLock = true;  // as a free game taken up again has it, until the game ends
    freeGame.Begin(LocalTotalWin, LocalTotalWin);
    freeGame.spins = kFreeSpins;
    freeGame.total = kFreeSpins;
    CheckBGM();
    LocalUpdate();
    co_await Seconds(kCurtainClosed);
    co_await OpenCurtain();
    if (TopRowOpen()) {
        GameAudio().PlaySound(LYDH3_ExtarBet_Trigger);
        co_await banner->Show(MoreFreeSpinsText(kExtraBetSpins), kExtraBetLogo);
        freeGame.Recount();
        LocalUpdate();
        co_await OpenTopRow();
    }
    freeGame.Recount();
    LocalUpdate();
}

Routine LeYunDaHao3_QvGM::OpenTopRow() {
    GameAudio().PlaySound(LYDH3_Unlock);
    co_await Tweens::Fade(*topLock, 0, kUnlockFade);
    topLock->SetActive(false);
}

// The curtain drops from the top of the window, and rises again.
Routine LeYunDaHao3_QvGM::CloseCurtain() {
    GameAudio().PlaySound(LYDH3_CloseCurtain);
    curtain->SetActive(true);
    curtain->scale.y = kCurtainRaised;
    co_await Tweens::ScaleY(*curtain, 1, kCurtainMove).SetEase(Ease::OutBounce);
}

Routine LeYunDaHao3_QvGM::OpenCurtain() {
    GameAudio().PlaySound(LYDH3_OpenCurtain);
    co_await Tweens::ScaleY(*curtain, kCurtainRaised, kCurtainMove).SetEase(Ease::InQuad);
    curtain->SetActive(false);
}

void LeYunDaHao3_QvGM::ReelCopy() {
    freeReels->UnpinAll();
    shownValues_.clear();
    Board board(kFreeCells, 0);
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        board.at(4 * reel) = Random::Range(Ace, LuckyBag + 1);
        for (int row = 0; row < 3; ++row) board.at(4 * reel + row + 1) = baseReels->mResult.at(3 * reel + row);
    }
    freeReels->Show(board);
    for (const int cell : ScatterAwardInfo.pos_Scatter) {
        PinCoin(cell, ScatterAwardInfo.ScatterName.at(cell), ScatterAwardInfo.ScatterValue.at(cell));
    }
}

void LeYunDaHao3_QvGM::PinCoin(int cell, int symbol, int value) {
    freeReels->Pin(KitCell(cell), symbol);
    shownValues_[cell] = value;
    ShowCoinValue(cell, value);
}

// A red coin or a mirror has its value printed; a collector shows what it has taken in.
void LeYunDaHao3_QvGM::ShowCoinValue(int cell, int value) {
    const int symbol = ScatterAwardInfo.ScatterName.at(cell);
    if (symbol != Green_Scatter && symbol != Gold_Scatter) return;
    freeReels->Front(KitCell(cell)).SetLabel(value > 0 ? std::to_string(value) : "");
}

// Takes up a free game left unfinished: its board, its coins with the values they hold, and how it came.
void LeYunDaHao3_QvGM::Resume() {
    SlotGame::Resume();
    if (!freeGame.bonusTime) return;
    const GameInfoGlobal& round = Round();
    IsRandomJp = false;
    IsBuy6Spin = round.IndepGameMode == 1;
    IsBuy8Spin = round.IndepGameMode == 2;
    IsExtraBet = !IsBuy6Spin && !IsBuy8Spin && round.SubGameInfo == 1;
    UseBoard(true);
    freeReels->Show(ResultBoard());
    ScatterRecord record{.isWin = true};
    for (const int cell : stepReelDict) {
        const int symbol = round.SlotInfo.at(cell);
        if (!IsCoin(symbol)) continue;
        ++record.count_Scatter;
        if (IsRed(symbol)) ++record.count_RedScatter;
        if (IsMirror(symbol)) record.EightTrigramsPos = cell;
        record.pos_Scatter.push_back(cell);
        record.ScatterName.at(cell) = symbol;
        record.ScatterValue.at(cell) = cell < std::ssize(round.PlayerFightMove) ? round.PlayerFightMove[cell] : 0;
    }
    ScatterAwardInfo = record;
    for (const int cell : record.pos_Scatter) PinCoin(cell, record.ScatterName.at(cell), record.ScatterValue.at(cell));
    topLock->SetActive(!TopRowOpen());
    topLock->alpha = 1;
    boughtMark->SetActive(IsBuy6Spin || IsBuy8Spin);
    buyPanel->button->GetNode().SetActive(false);
    UserInterfaceInfo().IsExtraBetLock = true;
    if (TopRowOpen()) UserInterfaceInfo().IsExtraBet = true;
    CheckBGM();
    LocalUpdate();
}

Routine LeYunDaHao3_QvGM::ShowRetrigger() {
    freeGame.Recount();
    LocalUpdate();
    co_return;
}

Routine LeYunDaHao3_QvGM::ShowScore() {
    IsRandomJp = false;
    ShowWins();
    Flags().跳過滾動紀錄 = false;
    if (StepByStepTime()) {
        co_await CollectionShow();
        freeGame.spins = Round().FreeGameRoundTotal - Round().FreeGameRound;
        LocalUpdate();
    }
    co_await ShowFeatures();
    co_await CountUp();
    // A base spin that wins, or opens the free game, shows it for the whole highlight time before its celebration.
    if (!StepByStepTime() && (!outcome.wins.empty() || triggered_)) {
        co_await Until([this] { return !winShow->bingoAnimPlay; });
    }
    co_await Celebrate();
    CanBuyGame = true;
    co_await HoldEnd();
}

Routine LeYunDaHao3_QvGM::CollectionShow() {
    const ScatterRecord record = ScatterAwardInfo;
    for (const int cell : record.pos_newScatter) PinCoin(cell, record.ScatterName.at(cell), 0);
    for (const int cell : record.pos_newScatter) {
        if (!IsMirror(record.ScatterName.at(cell))) continue;
        shownValues_[cell] = PrintedValue(record.ScatterName.at(cell));
        ShowCoinValue(cell, shownValues_[cell]);
    }
    for (const int cell : record.pos_SpinAgain) freeReels->Pin(KitCell(cell), SpinAgain);
    if (!record.pos_newScatter.empty()) co_await Seconds(1);

    for (const int cell : record.pos_SpinAgain) co_await SpinAnim(cell);
    if (record.JPScore > 0) co_await JackpotShow(record.JPScore);
    for (const int cell : record.pos_newGreenScatter) co_await Collect(cell, false);
    for (const int cell : record.pos_newGoldScatter) co_await Collect(cell, false);
    if (!record.pos_BonusScatter.empty()) {
        Node& mirror = freeReels->Front(KitCell(record.EightTrigramsPos)).GetNode();
        for (const int cell : record.pos_BonusScatter) {
            GameAudio().PlaySound(LYDH3_EightTrigramsMirror_Change);
            Tweens::PunchScale(mirror, {0.3f, 0.3f, 0}, kMirrorChange);
            co_await Seconds(kMirrorChange);
            GameAudio().PlaySound(LYDH3_Freegame_Increase_Scatterprice);
            co_await Fly("CoinSpark", mirror, freeReels->Front(KitCell(cell)).GetNode(), kValueFlight);
            GameAudio().PlaySound(LYDH3_EightTrigramsMirror_Hit);
            co_await Collect(cell, true);
        }
        GameAudio().PlaySound(LYDH3_EightTrigramsMirror_Lose);
    }
    // The values drawn are the client's sums; they end as the calculation has them.
    for (const int cell : record.pos_Scatter) {
        if (shownValues_[cell] != record.ScatterValue.at(cell)) {
            shownValues_[cell] = record.ScatterValue.at(cell);
            ShowCoinValue(cell, shownValues_[cell]);
        }
    }
    for (const int cell : record.pos_SpinAgain) freeReels->Unpin(KitCell(cell));
}

Routine LeYunDaHao3_QvGM::SpinAnim(int cell) {
    GameAudio().PlaySound(LYDH3_Freegame_Increase_Spin);
    Node& badge = freeReels->Front(KitCell(cell)).GetNode();
    Tweens::PunchScale(badge, {0.25f, 0.25f, 0}, kSpinAgainFlight);
    co_await Fly("Symbol18", badge, spinCounter, kSpinAgainFlight, 72);
    GameAudio().PlaySound(LYDH3_Freegame_Collect_SpinPlus);
    ++freeGame.spins;
    LocalUpdate();
    co_await Seconds(kSpinAgainWait);
}

Routine LeYunDaHao3_QvGM::JackpotShow(double jackpot) {
    GameAudio().PlaySound(LYDH3_Jackpot_Trigger);
    for (const auto& [cell, value] : shownValues_) {
        Tweens::PunchScale(freeReels->Front(KitCell(cell)).GetNode(), {0.2f, 0.2f, 0}, 1);
    }
    co_await Seconds(1);
    GameAudio().PlaySound(LYDH3_Jackpot_BoardTrigger);
    GameAudio().StopSong(freeGame.bonusTime && Round().IndepGameMode >= 1 ? AudioTag(Song::LYDH3_IndepGame_BGM)
                                                                          : AudioTag(Song::LYDH3_FreeGame_BGM));
    GameAudio().PlaySong(Song::LYDH3_Jackpot_BGM);
    co_await banner->Show({.title = Tr("ly.jackpot"), .headline = ScoreText(jackpot)}, kJackpotBoard);
    GameAudio().StopSong(Song::LYDH3_Jackpot_BGM);
    CheckBGM();
}

Routine LeYunDaHao3_QvGM::Collect(int collector, bool bonus) {
    const ScatterRecord& record = ScatterAwardInfo;
    const bool gold = record.ScatterName.at(collector) == Gold_Scatter;
    std::vector<int> reds, greens, golds;
    for (const int cell : ScatterAwardPosDict.at(collector)) {
        const int name = record.ScatterName.at(cell);
        if (IsRed(name)) reds.push_back(cell);
        if (name == Green_Scatter) greens.push_back(cell);
        if (name == Gold_Scatter && (bonus || shownValues_[cell] >= 1)) golds.push_back(cell);
    }
    for (const int cell : reds) co_await FlyValue(cell, collector);
    if (record.EightTrigramsPos >= 0) co_await FlyValue(record.EightTrigramsPos, collector);
    if (gold) {
        for (const int cell : greens) co_await FlyValue(cell, collector);
        for (const int cell : golds) co_await FlyValue(cell, collector);
    }
    co_await Seconds(kAfterCollector);
}

Routine LeYunDaHao3_QvGM::FlyValue(int from, int to) {
    GameAudio().PlaySound(LYDH3_Scatter_Show);
    Node& source = freeReels->Front(KitCell(from)).GetNode();
    Node& target = freeReels->Front(KitCell(to)).GetNode();
    Tweens::PunchScale(source, {0.2f, 0.2f, 0}, kValueFlight);
    co_await Fly("CoinSpark", source, target, kValueFlight, 56);
    GameAudio().PlaySound(LYDH3_Scatter_Hit);
    shownValues_[to] += shownValues_[from];
    ShowCoinValue(to, shownValues_[to]);
    Tweens::PunchScale(target, {0.3f, 0.3f, 0}, kAfterFlight * 2);
    co_await Seconds(kAfterFlight);
}

// The free game's three wins, then the curtain closes over the free board and opens on the base game.
Routine LeYunDaHao3_QvGM::ShowSettlement() {
    LocalUpdate();
    SettleWin();
    GameAudio().StopSong(Round().IndepGameMode >= 1 ? AudioTag(Song::LYDH3_IndepGame_BGM)
                                                    : AudioTag(Song::LYDH3_FreeGame_BGM));
    GameAudio().PlaySong(Song::LYDH3_Settlement_BGM);
    banner->Open(SettlementText(freeGame.GameWin(), freeGame.FeatureWin));
    co_await Seconds(kSettlement);
    banner->Close();
    co_await Seconds(kAfterSettlement);
    co_await CloseCurtain();
    GameAudio().StopSong(Song::LYDH3_Settlement_BGM);
    freeReels->UnpinAll();
    shownValues_.clear();
    UseBoard(false);
    topLock->SetActive(false);
    boughtMark->SetActive(false);
    ClearPurchase();
    co_await Seconds(kCurtainClosed);
    co_await OpenCurtain();
    buyPanel->button->GetNode().SetActive(true);
    freeGame.bonusTime = false;
    LocalUpdate();
}

bool LeYunDaHao3_QvGM::TopRowOpen() const {
    return IsExtraBet || IsBuy8Spin;
}

void LeYunDaHao3_QvGM::ClearPurchase() {
    IsBuy6Spin = false;
    IsBuy8Spin = false;
    buysEight_ = false;
    UserInterfaceInfo().IsExtraBetLock = false;
}

}  // namespace gh::le_yun

#include "games/slots/SunnyShore/Manager.h"

#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "games/slots/SunnyShore/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/Offline.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/panel/BetController.h"

namespace gh::sunny_shore {
namespace {

using enum SunnyShore_Sound;

constexpr float kStopGap = 0.2f;
constexpr float kFreeStopGap = 0.25f;
constexpr float kTurboWait = 0.1f;
constexpr float kTeaserLead = 0.25f;
constexpr float kTeaserTime = 2;
constexpr float kCountUp = 1;
// The line show lasts a second, and half a second more with three starfish or in a free game; a spin without a line
// win or three starfish ends it at once, or after the half second in a free game.
constexpr float kLineShow = 1;
constexpr float kStarfishShow = 0.5f;
// The start banner closes after 5 s and the wave sweeps in; the counters may show 1.5 s later, and 2 s after that
// the first free spin starts with the free games' song.
constexpr float kOpening = 5;
constexpr float kWaveToCounters = 1.5f;
constexpr float kCountersToSpin = 2;
// The banner for more free games: its counters refreshed at 1.2 s, its end at 2.9 s, and the next spin 0.2 s later.
constexpr float kRetriggerCount = 1.2f;
constexpr float kRetrigger = 2.9f;
constexpr float kAfterRetrigger = 0.2f;
// The settlement closes after 5 s with a quicker wave; the series is over 1 s later, its celebration starts 1 s
// after that, and the next spin may be asked for 1 s into it.
constexpr float kSettlement = 5;
constexpr float kAfterSettlement = 1;
constexpr float kBeforeCelebration = 1;
constexpr float kCelebrationLead = 1;
constexpr float kOpeningWave = 1;
constexpr float kSettlementWave = 1.2f;

// The reels blur every symbol, the wild and the starfish too.
int SpinSymbol(int) {
    return Random::Range(Cherry, Starfish + 1);
}

bool ThreeStarfish(const Outcome& outcome) {
    return outcome.scatters.Count() >= kStarfishToStart;
}

}  // namespace

SunnyShore_QvGM::SunnyShore_QvGM() {
    using enum SunnyShore_Song;
    // The teaser's sound and the win sounds are played by the game itself.
    cues = {.normalSong = PB_NormalGameBGM,
            .freeSong = PB_FreeGameBGM,
            .reelStart = PB_reelstart,
            .reelStop = PB_reelstop,
            .celebration = PB_megawin,
            .freeGameStart = PB_FreeGame_title,
            .retrigger = PB_FreeGame_title,
            .settlement = PB_FreeGame_settlement};
    tick = Tick::FixedStep;
    times.countUpSlow = kCountUp;
    times.settle = 0;                // the score follows on the first step after the last reel has landed
    times.endHoldTakesPress = true;  // a press that is still recorded ends the round at once
    rhythm.holdLead = kTeaserLead;
    rhythm.hold = kTeaserTime;
}

// Test mode has a room of its own.
void SunnyShore_QvGM::OnCreate() {
    SlotGame::OnCreate();
    if (TsetStaticVar) {
        offline::UseTestRoom(std::ssize(kLines));
    }
}

void SunnyShore_QvGM::OnStart() {
    reels->spinSymbol = SpinSymbol;
    reels->hintsUntilLanded = true;  // a teaser frame goes with its reel's stop
    reels->onHold.Subscribe(*this, [this] { Roll(); });
    winShow->highlight = [this](CellView& view, int cell, bool on) { Highlight(view, cell, on); };
    WireBuyPanel();
    SlotGame::OnStart();
    Round().SCWild_X = 0;
}

// Buying is open between spins, auto play or not (the game counts as at rest for it then), and closed while a series
// runs. A confirmed purchase waits for the spin button, with the bet level held, until its series is settled. A
// confirm goes through though the credit has meanwhile fallen below the price.
void SunnyShore_QvGM::WireBuyPanel() {
    IndepGameManager->shortPurchaseSpinsPlain = true;
    IndepGameManager->windingUp = [this] { return CanBuyGame(); };
    IndepGameManager->offered = [this] { return !IsBoughtSeries && !CheckFreeGame(); };
    IndepGameManager->onOpen.Subscribe(*this, [] { GameAudio().PlaySound(PB_reelstart); });
    IndepGameManager->onCancel.Subscribe(*this, [] { GameAudio().PlaySound(PB_reelstop); });
    IndepGameManager->onConfirm.Subscribe(*this, [this] {
        GameAudio().PlaySound(PB_BuySpin);
        IsBoughtSeries = BoughtLook = true;
        Round().SCWild_X = 1;
    });
}

bool SunnyShore_QvGM::CanBuyGame() const {
    return _S && _S->Is<Slot_State_Reset>() && !settling_ && !Flags().WaitServerLock && !Flags().IsOpenGame &&
           MainPlaneManager::Instance()->LoadGame;
}

// A tap that asks for a spin turns the spin button to its stop face until the reels have stopped.
void SunnyShore_QvGM::點擊命令() {
    const bool asks = _S->Is<Slot_State_Reset>() && !Flags().IsOpenGame;
    SlotGame::點擊命令();
    if (asks && (Flags().WaitServerLock || Flags().IsOpenGame)) {
        Flags().CanQuickClick = true;
    }
}

// The title keeps its name; what wins the free games gives way to their counters.
void SunnyShore_QvGM::LocalUpdate() {
    SlotGame::LocalUpdate();
    if (horizontalTitle) {
        horizontalTitle->Child(0).SetActive(!freeGame.bonusTime);
    }
}

// A seat taken inside a series, or after its last spin before it was settled, which the idle game then does.
void SunnyShore_QvGM::Resume() {
    if (!CheckFreeGame()) {
        return;
    }
    MainPlaneManager::Instance()->LockExit(true);
    freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
    LocalUpdate();
    IsBoughtSeries = Round().IndepGameMode == 1;
}

Outcome SunnyShore_QvGM::Evaluate(const Board& board) {
    // The free game's multiplier counts from the spin that wins it, as the server's flag is up from then on. A 0 counts
    // as 1: its lines still pay and light, as the server credits them.
    stake.multiplier = CheckFreeGame() ? std::max(Round().FreeGameMultiplier, 1) : 1;
    Outcome result = SunnyShore_WinCalculate(Room().MagnificationForm).AwardCal(board, stake);
    if (TsetStaticVar && result.scatters.isWin) {
        offline::GrantFreeSpins(FreeGamesFor(result.scatters.Count()));
    }
    return result;
}

// A purchase that lapsed before its spin went out, because the bet changed, gives the bet level back.
void SunnyShore_QvGM::OnIdle() {
    SlotGame::OnIdle();
    if (!IsBuySpin() && !CheckFreeGame()) {
        IsBoughtSeries = BoughtLook = false;
        Round().SCWild_X = 0;
    }
}

// The spin's lights stay on behind the banner that opens a series or brings more games, and the loop of the big win
// that opened it sounds on under the banner.
void SunnyShore_QvGM::FreeRunStart() {
    LogInfo("進入免費遊戲");
    keepsLights_ = true;
    SlotGame::FreeRunStart();
    keepsLights_ = false;
}

void SunnyShore_QvGM::關閉中獎動畫() {
    if (keepsLights_) {
        Slot_QvGM_Base::關閉中獎動畫();  // the big win's loop plays on until the next spin
        winShow->EndAnimState();
        return;
    }
    LogInfo("強制關閉動畫");
    winMarks_ = false;
    SlotGame::關閉中獎動畫();
}

bool SunnyShore_QvGM::ShowsLineMark(int line) const {
    return winMarks_ && std::ranges::find(outcome.wins, line, &Win::line) != outcome.wins.end();
}

// Three starfish open a series, or bring more games inside one; a bought series opens on its first spin whatever
// that spin shows.
bool SunnyShore_QvGM::WonFreeSpins() const {
    if (!CheckFreeGame()) {
        return false;
    }
    return ThreeStarfish(outcome) || (!freeGame.bonusTime && Round().IndepGameMode == 1);
}

// The series is settled in the idle game after its last spin, once that spin's end has gone out. Its lights stay on
// behind the settlement; the celebration that closes it plays on until its time is up or the next spin starts.
Routine SunnyShore_QvGM::BeforeSpin() {
    if (!FreeGameEnd()) {
        co_await SlotGame::BeforeSpin();
        co_return;
    }
    keepsLights_ = true;
    FreeRunEnd();
    keepsLights_ = false;
    settling_ = true;
    co_await StartRoutine(ShowSettlement());
    settling_ = false;
    _S->NextStep();
}

int SunnyShore_QvGM::Announced(int serverCount) const {
    const int games = FreeGamesFor(outcome.scatters.Count());
    return games > 0 ? games : serverCount;
}

// The base song stops for the title's sound; the free games' frame comes with the wave, the counters after it, and
// the free games' song with the first free spin.
Routine SunnyShore_QvGM::OpenFreeGame() {
    freeGame.Begin(LocalTotalWin, LocalTotalWin);
    freeGame.bonusTime = false;
    LocalUpdate();
    // A bought series' counters come with its banner, in the place of what wins free games.
    if (Round().IndepGameMode == 1 && !ThreeStarfish(outcome)) {
        freeGamePanel->GetNode().Child("FreeGameBox").SetActive(true);
        horizontalTitle->Child(0).SetActive(false);
    }
    GameAudio().StopSong(cues.normalSong);
    GameAudio().PlaySound(cues.freeGameStart);
    co_await banner->Show(FreeSpinsWonText(Announced(freeGame.spins), freeGame.mutiplier), kOpening);
    PlayWave(kOpeningWave);
    FadeScenery();
    co_await Seconds(kWaveToCounters);
    freeGame.bonusTime = true;
    co_await Seconds(kCountersToSpin);
    LocalUpdate();
    CheckBGM();
}

// The title's sound lasts as long as the banner. The counters are refreshed while it shows, with the count they had;
// the new total is taken up as it closes, and the next spin writes it.
Routine SunnyShore_QvGM::ShowRetrigger() {
    GameAudio().PlaySound(cues.retrigger);
    banner->Open(MoreFreeSpinsText(Announced(freeGame.NewSpins())));
    co_await Seconds(kRetriggerCount);
    LocalUpdate();
    co_await Seconds(kRetrigger - kRetriggerCount);
    banner->Close();
    GameAudio().StopSound(cues.retrigger);
    const int shown = freeGame.spins;
    freeGame.Recount();
    freeGame.spins = shown;
    co_await Seconds(kAfterRetrigger);
}

// In test mode the store's test fill, which is shorter than the board, releases the spin, and the board is drawn here.
bool SunnyShore_QvGM::HasResult() const {
    return TsetStaticVar ? Slot_QvGM_Base::HasResult() : SlotGame::HasResult();
}

// A purchase that the credit doesn't cover as its spin is asked for lets that spin go out as a plain one, and stays
// armed, its look and the bet lock with it, for the next spin the credit covers.
Routine SunnyShore_QvGM::WaitServer() {
    const bool waits = IsBuySpin() && !NextSpinIsFree() && !PurchaseStands();
    Routine wait = SlotGame::WaitServer();
    if (waits) {
        ArmPurchase(MainUser().TotalBet * Room().IndepGameBetMulti);
    }
    return wait;
}

// Every spin of a bought series asks in buy mode with the price, its free spins too, as long as the credit covers the
// price; the server charges only the spin that buys.
void SunnyShore_QvGM::SendBet() {
    const double price = MainUser().TotalBet * Room().IndepGameBetMulti;
    if (purchase <= 0 && IsBoughtSeries && NextSpinIsFree() &&
        CorrectionPrecision(MainUser().CurCredit()) >= CorrectionPrecision(price)) {
        SocketController::SendActorBetUpdate(LineBets(), 1, price);
        return;
    }
    SlotGame::SendBet();
}

Board SunnyShore_QvGM::ResultBoard() const {
    return TsetStaticVar ? SetResult() : SlotGame::ResultBoard();
}

void SunnyShore_QvGM::StartRound() {
    SlotGame::StartRound();
    if (CheckFreeGame()) {
        LogInfo("免費遊戲已玩局數：{}", Round().FreeGameRound);
    }
}

// Turbo stops the reels at once, except in free games.
Routine SunnyShore_QvGM::ReelStop() {
    rollEnd_ = 0;
    rhythm.gap = freeGame.bonusTime ? kFreeStopGap : kStopGap;
    rhythm.turboWait = freeGame.bonusTime ? -1 : kTurboWait;
    return SlotGame::ReelStop();
}

// A reel is held when it completes three to five starfish and the reels before it already show two.
bool SunnyShore_QvGM::Anticipates(int reel) const {
    const int upTo = outcome.scatters.UpTo(reel);
    return reel >= 1 && FollowsScatters(reel) && upTo >= kStarfishToStart && upTo <= kGrid.Reels();
}

// Every stop sounds, but once the player has skipped only the last; in turbo a stop still sounding is not restarted.
// A starfish that lands ends the teaser's sound with its own.
void SunnyShore_QvGM::OnReelLanded(int reel) {
    const int landed = rollEnd_++;
    if (CheckQuick()) {
        PlayOnce(cues.reelStop);
    } else if (!Flags().跳過滾動紀錄 || landed == kGrid.Reels() - 1) {
        GameAudio().PlaySound(cues.reelStop);
    }
    if (outcome.scatters.On(reel) > 0) {
        GameAudio().StopSound(PB_reelroll);
        GameAudio().PlaySound(PB_symbol_Scatter);
    }
    for (int cell : reels->CellsOf(reel)) {
        if (std::ranges::count(outcome.scatters.cells, cell) > 0) {
            reels->Cell(cell).Land();
        }
    }
}

// Silent in turbo, and stopped once the player has skipped.
void SunnyShore_QvGM::Roll() {
    if (CheckQuick()) {
        return;
    }
    if (Flags().跳過滾動紀錄) {
        GameAudio().StopSound(PB_reelroll);
    } else if (!GameAudio().IsSoundPlaying(PB_reelroll)) {
        GameAudio().PlaySound(PB_reelroll);
    }
}

Routine SunnyShore_QvGM::ShowScore() {
    LogInfo("離開ROLLRUN");
    Flags().CanQuickClick = false;
    GameAudio().StopSound(PB_reelroll);
    return SlotGame::ShowScore();
}

// All winning lines light together. The line sound plays for them, the wild's for a beauty among their cells, and
// the starfish's for three or more starfish, which are lit too.
void SunnyShore_QvGM::ShowWins() {
    const bool lines = !outcome.wins.empty();
    const bool starfish = ThreeStarfish(outcome);
    winShow->ShowAll(outcome);
    winMarks_ = lines;
    freeGame.BonusWinAdd(outcome.Total());
    if (freeGame.bonusTime) {
        LocalUpdate();  // the series' win grows as its lines light
    }
    if (lines) {
        GameAudio().PlaySound(PB_symbol_normal);
    }
    // The beauty's call, and with it twice her sparkle.
    if (outcome.HasWildWin() && !GameAudio().IsSoundPlaying(PB_symbol_wild)) {
        GameAudio().PlaySound(PB_symbol_wild);
        GameAudio().PlaySound(PB_symbol_wild_1, 2);
    }
    if (starfish) {
        GameAudio().PlaySound(PB_symbol_Scatter);
    }
    const float seconds = (starfish || freeGame.bonusTime ? kStarfishShow : 0) + (lines || starfish ? kLineShow : 0);
    if (seconds > 0) {
        winShow->HighlightFor(seconds);
    } else {
        winShow->EndAnimState();
    }
}

// The series is settled after its last spin (BeforeSpin).
Routine SunnyShore_QvGM::ShowFeatures() {
    return Routine();
}

// The celebration's time, and its skip guard, count from the end of the count-up.
Routine SunnyShore_QvGM::CountUp() {
    co_await SlotGame::CountUp();
    LogInfo("算分結束{}", FormatNumber(SeverTotalWin));
    AnimRunTime = 0;
}

// The board holds 5 s and closes with a quicker wave; a second later the series is over, and a second after that it
// is celebrated by what its free spins won, showing that with the spin that won them. Buying opens as the celebration
// starts, and the next spin may be asked for a second into it.
Routine SunnyShore_QvGM::ShowSettlement() {
    GameAudio().PlaySound(cues.settlement);
    banner->Open(SettlementText(freeGame.GameWin(), freeGame.FeatureWin));
    if (Node* board = IsBoughtSeries ? banner->GetNode().FindDescendant("Panel", false) : nullptr) {
        board->Get<Image>().sprite = FindSprite("BuyBannerPanel");  // a bought series' board is its own
    }
    co_await Seconds(kSettlement);
    banner->Close();
    PlayWave(kSettlementWave);
    co_await Seconds(kAfterSettlement);
    freeGame.bonusTime = false;
    Round().SCWild_X = 0;
    FadeScenery(false);
    co_await Seconds(kBeforeCelebration);
    LogInfo("中獎倍率: {}", FormatNumber(CalculateAwardRate(freeGame.GameWin())));
    const int type = GetAwardShowType(freeGame.GameWin());
    CelebratAnim_Start(type, GetAwardShowTime(type), freeGame.bonusWin);
    if (UserInterfaceInfo().IsBuyIndepGame) {
        Round().SCWild_X = 1;
    } else if (IsBoughtSeries && mBetController->NowMode == BetButtonMode::AutoStop) {
        mBetController->PanelButten();
    }
    IsBoughtSeries = BoughtLook = false;
    LocalUpdate();      // the counters give way to what wins free games as the celebration starts
    settling_ = false;  // a new series may be bought from here on
    co_await Seconds(kCelebrationLead);
}

// No free spin is celebrated, the last one neither: its series is, once settled. Below a big win the celebration is
// its time alone, with no big-win show to guard: a press ends the round at once, and what the show lit stays lit.
Routine SunnyShore_QvGM::Celebrate() {
    if (freeGame.bonusTime) {
        co_return;
    }
    const double win = GetWinCredit_OnlySlot();
    const int type = GetAwardShowType(win);
    if (type >= kFirstCelebratedType) {
        co_await CelebrateWin(win);
        co_return;
    }
    const float seconds = GetAwardShowTime(type);
    CelebratAnim_Start(type, seconds, win);
    co_await EachTick([this, seconds] { return Flags().跳過滾動紀錄 || AnimRunTime > seconds; });
    EndStep();
}

// A big win brings the base song back once the free games are over.
void SunnyShore_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    SlotGame::CelebratAnim_Start(type, seconds, win);
    winShow->AwardEnd = type >= kFirstCelebratedType;  // only a big-win show counts as one playing
    LogInfo("{}  強制停秒: {}", type - 1, seconds);
    if (type >= kFirstCelebratedType && !freeGame.bonusTime) {
        CheckBGM();
    }
}

// The free games' shore comes in behind the wave that opens a series, and goes a second after the one that closes
// it, ahead of the counters.
void SunnyShore_QvGM::FadeScenery(bool in) {
    constexpr double kFadeTime = 0.8;
    if (const Ref<Node>& scenery = freeGamePanel->scenery) {
        Tweens::Kill(*scenery);
        scenery->SetActive(true);
        Tweens::Fade(*scenery, in ? 1 : 0, kFadeTime).OnComplete([node = scenery] {
            node->SetActive(node->alpha > 0);
        });
    }
}

void SunnyShore_QvGM::PlayWave(float speed) {
    Wave->GetNode().SetActive(true);
    Wave->SetFloat("Speed", speed);
    Wave->Play("Wave");
    GameAudio().PlaySound(PB_Wave);
    After(1 / speed, [wave = Wave] { wave->GetNode().SetActive(false); });
}

// Every lit cell wears the win frame; only the beauty and the starfish play their animation.
void SunnyShore_QvGM::Highlight(CellView& view, int cell, bool on) const {
    const int symbol = reels->mResult.at(cell);
    view.Frame(on, symbol == Starfish ? look::kBad : symbol == Beauty ? look::kGood : kWhite);
    // Only the beauty and the starfish play an animation of their own; any other symbol rests in its frame.
    view.Pulse(on && (symbol == Beauty || symbol == Starfish));
}

Board SetResult() {
    constexpr int kMostWilds = 3;
    Board board(kGrid.CellCount());
    std::vector<bool> hasStarfish(kGrid.Reels());
    int wilds = 0;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const int reel = cell / kGrid.MaxRows();
        if (cell % kGrid.MaxRows() == 0) {
            wilds = 0;
        }
        const int draw = Random::Range(Cherry, Starfish + 1);
        if (hasStarfish[reel]) {
            board[cell] = draw == Starfish ? R7 : draw;
        } else if (draw == Beauty) {
            board[cell] = ++wilds <= kMostWilds ? Beauty : R7;
        } else {
            hasStarfish[reel] = hasStarfish[reel] || draw == Starfish;
            board[cell] = draw;
        }
    }
    return board;
}

}  // namespace gh::sunny_shore

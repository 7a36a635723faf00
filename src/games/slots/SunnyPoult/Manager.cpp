#include "games/slots/SunnyPoult/Manager.h"

#include "core/ui/Look.h"
#include "engine/motion/Tween.h"
#include "games/slots/SunnyPoult/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/SlotStates.h"
#include "slot/kit/Banner.h"
#include "slot/kit/CellView.h"
#include "slot/kit/SlotScene.h"

namespace gh::sunny_poult {
namespace {

using enum SunnyPoult_Sound;

// Reel 0 is told to stop 0.2 s into the spin and each next one 0.2 s later; in turbo all at 0.1 s.
constexpr float kStopGap = 0.2f;
constexpr float kTurboStop = 0.1f;
constexpr float kLanternHint = 2;
constexpr int kCoinsPerWild = 5;
constexpr float kCoinGap = 0.1f;
constexpr Vec2 kCoinsTarget{0, 280};
constexpr Vec2 kCoinsTargetUpright{0, 500};
constexpr float kBeforeOthersOpen = 2;
constexpr float kBeforePrize = 2;
constexpr float kPrizeShows = 4.2f;
constexpr Vec2 kPrizePanel{420, 320};
constexpr float kPrizePicture = 150;
constexpr float kBeforeEggsStart = 2;
constexpr float kFigures = 0.8f;
constexpr float kFiguresInAutoPlay = 0.5f;
constexpr double kLeastWin = 0.01;
constexpr float kLongerHold = 0.5f;
constexpr float kBeforeEggs = 0.5f;
constexpr float kAnnouncement = 4;
constexpr float kAfterAnnouncement = 1.4f;
constexpr float kBeforeFreeGameBox = 0.7f;
constexpr double kAfterToldToStop = 0.6;  // the roll's end, on the state's clock from there
constexpr float kWildEffect = 1;

// An opened egg is tinted by the prize it shows: blue, red, none and yellow from the smallest.
constexpr Color kNormalTint{128 / 255.0f, 128 / 255.0f, 1};
constexpr Color kSecondTint{1, 128 / 255.0f, 128 / 255.0f};
constexpr Color kSuperTint{1, 1, 128 / 255.0f};

LocalJackpotStyle EggStyle() {
    return {.names = {Tr("sp.normal"), Tr("sp.second"), Tr("sp.first"), Tr("sp.super")},
            .tones = {look::Tone::Green, look::Tone::Blue, look::Tone::Purple, look::Tone::Red},
            .amounts = {[] { return Round().JPGameMiniShow; }, [] { return Round().JPGameMinorShow; },
                        [] { return Round().JPGameMajorShow; }, [] { return Round().JPGameGrandShow; }},
            .title = Tr("sp.eggs"),
            .coin = "Egg",
            .prize = "EggPrize",
            .vessel = "Treasurebox",
            .levelUp = JP_open,
            .topLevel = JP_open,
            .opening = LTUjpStart,
            .pick = JP_choose,
            .coins = 9,
            .columns = 3,
            .mostPicks = 9,
            .idleSeconds = 5,
            .autoOpenSeconds = 9,
            .autoInOrder = false,
            .waitsAfterEveryPick = true,
            .refusesTapsWhileTurning = true,
            .levelSoundOnParity = true,
            .namesPicks = false,
            .pickTints = {kNormalTint, kSecondTint, std::nullopt, kSuperTint},
            .unlockJumps = false};
}

}  // namespace

SunnyPoult_QvGM::SunnyPoult_QvGM() : LevelWaysGame(EggStyle()) {
    cues = {.reelStart = SlotStart,
            .reelStop = SlotMid,
            .anticipation = Speed,
            .win = WinBGM_01,
            .freeGameStart = FG_begining,
            .retrigger = FG_begining,
            .settlement = big_win_01};
    tick = Tick::FixedStep;
    rhythm = {.gap = kStopGap, .turboWait = kTurboStop};
    times.message = 5;  // the free game's result, and 1.3 s after it closes
    times.afterMessage = 1.3f;
    times.endHold = 0;  // the round ends as its score does
    celebratesEachRound = true;
    celebratesPrizeAlone = true;
    celebrationSongs = {SunnyPoult_Song::BGM_02, SunnyPoult_Song::BGM_03};
    celebratesUnderAnnouncement = true;
    prizesHideInRounds = false;
    resultOverLastWins = true;
    pickOverLastWins = true;
}

void SunnyPoult_QvGM::OnStart() {
    reels->spinSymbol = [this](int) { return PoolSymbol(); };
    LevelWaysGame::OnStart();
    // A quick stop tells the landed reels again; only a reel that still turned counts.
    reels->onToldToStop.Subscribe(*this, [this](int) {
        if (!reels->getResult) lastToldToStop_ = Time::Now();
    });
    // The box closes with the result, the free backdrop gives way only as the free game ends; both without a fade.
    freeGamePanel->boxUp = [this](const FreeGameTracker& game) { return game.bonusTime && !resultClosing_; };
    freeGamePanel->sceneryFade = 0;
    jackpotPick->countDownRounds = true;  // from 5 for half a second, to 0 for the last half
    winShow->highlight = [this](CellView& view, int cell, bool on) {
        view.Frame(on);
        const bool plays = on && std::ranges::count(playing_, cell) > 0;
        if (plays || !on) view.Pulse(plays);
    };
    GameAudio().PlaySong(SunnyPoult_Song::BGM_01);
    LightGoldIcons();
}

void SunnyPoult_QvGM::OnFrame() {
    LevelWaysGame::OnFrame();
    if (virPanel) virPanel->CheckKey();
}

void SunnyPoult_QvGM::點擊命令() {
    pressed_ = true;
    LevelWaysGame::點擊命令();
}

void SunnyPoult_QvGM::ShowFirstBoard() {
    const Board stored = SymbolsOf(Round().SlotInfo);
    if (std::ssize(stored) == kGrid.CellCount() &&
        std::ranges::all_of(stored, [](int symbol) { return symbol >= Nine && symbol <= 福倒; })) {
        reels->Show(stored);
        return;
    }
    Board board(kGrid.CellCount());
    for (int& symbol : board) symbol = Random::Source().Pick(SymbolsAt(1));
    reels->Show(std::move(board));
}

int SunnyPoult_QvGM::PoolSymbol() const {
    const int level = MainUser().LineCount;
    return Random::Source().Pick(freeGame.bonusTime ? FreeSpinSymbolsAt(level) : SymbolsAt(level));
}

void SunnyPoult_QvGM::TickStates(float dt) {
    LevelWaysGame::TickStates(dt);
    LightGoldIcons();
    // The egg board brings up a nest of its own.
    if (treasureBox) treasureBox->SetActive(!freeGame.bonusTime && !jackpotPick->root->ActiveSelf());
    if (!goldBoard) return;
    // A round is open from its result until what it won has been shown: the eggs and the free game's result. The
    // announcement of a free game outlasts its round's score, and the board comes back under it once the score is over.
    const bool open = Flags().IsOpenGame || roundOpen_;
    goldBoard->SetActive(!open && !UserInterfaceInfo().Auto);
}

// Each level from 2 on turns one more of the four symbols golden; the board is painted again as the level changes.
void SunnyPoult_QvGM::LightGoldIcons() {
    const int level = MainUser().LineCount;
    if (level == goldLevel_ || level < 1 || level > kTopLevel) return;
    goldLevel_ = level;
    for (int slot = 0; slot < std::ssize(goldIcons); ++slot) {
        const bool golden = level >= slot + 2;
        if (goldIcons[slot]) goldIcons[slot]->SetSprite(SymbolSprite((golden ? 黃金鞭炮 : 鞭炮) + 2 * slot));
        if (goldBacks[slot]) goldBacks[slot]->SetSprite(golden ? "GoldBack1" : "GoldBack0");
    }
}

void SunnyPoult_QvGM::Resume() {
    LevelWaysGame::Resume();
    resumedWaiting_ = freeGame.bonusTime;
    if (freeGame.bonusTime) TakeUpFigures();
    if (!CheckFreeGame() || !FreeGameEnd()) return;
    // Every free spin has been played: the free game is taken up only to show its result, at once.
    MainPlaneManager::Instance()->LockExit(true);
    freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
    TakeUpFigures();
    if (!GameAudio().IsSpecialSongPlaying(SunnyPoult_Song::BGM_01)) {
        GameAudio().PlaySong(SunnyPoult_Song::BGM_01);
    }
    HoldSettlement();
}

// A free game taken up again counts its win on from the seat's total less the win of the spin that won it; its result
// writes that count as the free game's total, the seat's total with the later spins' wins under it, and the winning
// spin's own win.
void SunnyPoult_QvGM::TakeUpFigures() {
    freeGame.bonusWin = Round().FreeGameTotalWin - Round().FeatureWin;
    takenUp_ = true;
    LocalUpdate();
}

// The base song comes back with the round after a celebration.
void SunnyPoult_QvGM::StartRound() {
    StopWildsForASecond();
    roundOpen_ = true;
    resumedWaiting_ = false;
    stoppedAtOnce_ = false;
    LevelWaysGame::StartRound();
    if (!GameAudio().IsSpecialSongPlaying(SunnyPoult_Song::BGM_01)) {
        GameAudio().PlaySong(SunnyPoult_Song::BGM_01);
    }
}

bool SunnyPoult_QvGM::SpinsByItself() const {
    return LevelWaysGame::SpinsByItself() && !resumedWaiting_;
}

void SunnyPoult_QvGM::QuickResult() {
    stoppedAtOnce_ = true;
    LevelWaysGame::QuickResult();
}

bool SunnyPoult_QvGM::ReelsAtRest() const {
    return LevelWaysGame::ReelsAtRest() && Time::Now() - lastToldToStop_ >= kAfterToldToStop - times.settle;
}

// The lanterns chain from the first reel on: a reel carries the chain on when the reel before it shows a lantern or a
// wild, and it shows a lantern itself, or a wild while the first reel shows a lantern.
bool SunnyPoult_QvGM::ContinuesLanterns(int reel) const {
    const Board& board = reels->mResult;
    const auto shows = [&](int at, auto... symbols) {
        return std::ranges::any_of(reels->CellsOf(at), [&](int cell) { return ((board.at(cell) == symbols) || ...); });
    };
    if (reel == 0) return shows(0, SCATTER);
    return shows(reel - 1, SCATTER, 福倒) && (shows(reel, SCATTER) || (shows(0, SCATTER) && shows(reel, 福倒)));
}

// In place of the kit's landing, which opens every cell of a free game's run, wilds too: here only the lantern that
// carries the chain on opens, the lowest of its reel, free game or not.
void SunnyPoult_QvGM::OnReelLanded(int reel) {
    PlayOnce(cues.reelStop);
    if (!ContinuesLanterns(reel) || (reel > 0 && stoppedAtOnce_)) return;
    if (reel > 0 && !UserInterfaceInfo().IsQuick) {
        reels->ShowHint(reel, true);  // and its sound, Speed
        After(kLanternHint, [this, reel] { reels->ShowHint(reel, false); });
    }
    const Cells cells = reels->CellsOf(reel);
    const auto lowest =
        std::find_if(cells.rbegin(), cells.rend(), [this](int cell) { return reels->mResult.at(cell) == SCATTER; });
    if (lowest != cells.rend()) reels->Cell(*lowest).Land();
    GameAudio().PlaySound(scatter);
}

void SunnyPoult_QvGM::ShowWins() {
    const Board& board = reels->mResult;
    const auto plays = [&board](int cell) { return board.at(cell) == SCATTER || board.at(cell) == 福倒; };
    playing_.clear();
    StopWildsForASecond();
    for (const Win& win : outcome.wins) {
        if (win.symbol == 大順子 || win.symbol == 小順子) continue;  // a straight's cells are only framed
        std::ranges::copy_if(win.cells, std::back_inserter(playing_), plays);
    }
    if (outcome.scatters.isWin) std::ranges::copy_if(outcome.scatters.cells, std::back_inserter(playing_), plays);
    LevelWaysGame::ShowWins();
    const Cells firstReel = reels->CellsOf(0);
    if (std::ranges::none_of(firstReel, [&board](int cell) { return board.at(cell) == SCATTER; })) {
        for (int cell = 0; cell < std::ssize(board); ++cell) {
            if (board[cell] != 福倒) continue;
            wilds_.push_back(cell);
            reels->Front(cell).Pulse(true);
        }
        if (!wilds_.empty()) wildsForASecond_ = StartRoutine(WildsForASecond());
    }
    if (freeGame.bonusTime) return;
    bool first = true;
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (board[cell] != 福倒) continue;
        if (std::exchange(first, false)) GameAudio().PlaySound(wild_coin01);
        if (!HasLocalJackpot()) StartRoutine(CoinsFrom(cell));
    }
}

Routine SunnyPoult_QvGM::WildsForASecond() {
    co_await Seconds(kWildEffect);
    for (int cell : std::exchange(wilds_, {})) reels->Front(cell).Pulse(false);
}

// The next spin ends the effects that still play.
void SunnyPoult_QvGM::StopWildsForASecond() {
    if (wildsForASecond_.IsRunning()) wildsForASecond_.Stop();
    for (int cell : std::exchange(wilds_, {})) reels->Front(cell).Pulse(false);
}

Routine SunnyPoult_QvGM::CoinsFrom(int cell) {
    const Vec2 from = reels->Cell(cell).GetNode().WorldPosition().XY();
    for (int coin = 0; coin < kCoinsPerWild; ++coin) {
        const Vec2 to =
            UserInterfaceInfo().GameOientation == Orientation::Vertical ? kCoinsTargetUpright : kCoinsTarget;
        if (coins) coins->Buid(from, to, Random::Range(-5, 5), 1.2f, 0.2f);
        co_await Seconds(kCoinGap);
    }
}

std::optional<bool> SunnyPoult_QvGM::GameEndAfterScore() const {
    return std::nullopt;
}

AudioTag SunnyPoult_QvGM::WinSound() const {
    return RoundOwnWin() > kLeastWin ? LevelWaysGame::WinSound() : AudioTag();
}

double SunnyPoult_QvGM::LocalJackpotPool() const {
    return HasLocalJackpot() ? style.amounts.at(Round().JpGameType - 1)() : 0;
}

Outcome SunnyPoult_QvGM::Evaluate(const Board& board) {
    const ServerPays& server = Room().MagnificationForm;
    const std::map<int, double> pays =
        server.empty() ? gameRateDict : std::map<int, double>(server.begin(), server.end());
    Award award = CalAll(board, stake, pays);
    freeGamesScored_ = award.freeGames;
    award.outcome.extra = LocalJackpotPrize();
    return std::move(award.outcome);
}

Routine SunnyPoult_QvGM::ShowScore() {
    if (!freeGame.bonusTime && (WonFreeSpins() || freeGamesScored_ > 0)) {
        announcement_ = StartRoutine(Announce(freeGamesScored_ > 0 ? freeGamesScored_ : freeGame.NewSpins()));
    }
    co_await LevelWaysGame::ShowScore();
    // The server hears of a round that wins as the score's wait ends, before the wait for a jackpot show.
    if (!HasLocalJackpot() && MainUser().GameWinCredit() > 0) SocketController::SendActorGameEnd(true);
    if (HasLocalJackpot()) {
        winShow->HideAmount();  // the round's figure goes as its score ends, before the wait for the eggs
    }
    if ((HasLocalJackpot() || CheckJackPocket()) && RoundOwnWin() > 0) {
        co_await StateSeconds(kBeforeEggs);
    }
    pressed_ = false;
    // The eggs come before the server's jackpot show, which follows the score.
    if (CheckJackPocket()) co_await PlayHeldLocalJackpot();
}

// The server's jackpot show follows the score with the round's wins still lit, and its figure over the reels; they go
// with the next spin. Only the celebration closes.
void SunnyPoult_QvGM::關閉中獎動畫() {
    if (_S && _S->Is<Slot_State_ScoreAnimation>() && CheckJackPocket()) {
        mBigWinArtController->StopShow();
        return;
    }
    LevelWaysGame::關閉中獎動畫();
}

// A free game that the server has not granted: its announcement runs out before the next spin may start. The round's
// eggs come as its score ends all the same, under the announcement, as they do when the free game is granted.
Routine SunnyPoult_QvGM::BeforeSpin() {
    const bool refused = announcement_.IsRunning() && !WonFreeSpins();
    if (refused) roundOpen_ = HasLocalJackpot();  // the score is over; eggs still to come keep the round open
    co_await LevelWaysGame::BeforeSpin();
    if (refused && announcement_.IsRunning()) {
        Flags().準備完成 = false;
        MainPlaneManager::Instance()->LockExit(true);
        co_await Until([this] { return !announcement_.IsRunning(); });
        MainPlaneManager::Instance()->LockExit(false);
        Flags().準備完成 = true;
    }
    roundOpen_ = false;
}

Routine SunnyPoult_QvGM::CountUp() {
    figuresAtOnce_ = UserInterfaceInfo().IsQuick || RoundOwnWin() < kLeastWin;
    if (!figuresAtOnce_) {
        co_await StateSecondsOrSkip(UserInterfaceInfo().CheckAuto() ? kFiguresInAutoPlay : kFigures);
    }
    SettleWin();
    winShow->ShowAmount(RoundOwnWin());
    if (freeGame.bonusTime) {
        LocalUpdate();  // the free game's box takes the spin's win with the final figures
    }
}

float SunnyPoult_QvGM::RoundCelebrationHold() const {
    return pressed_ ? 0 : LevelWaysGame::RoundCelebrationHold() + (figuresAtOnce_ ? kLongerHold : 0);
}

Routine SunnyPoult_QvGM::Announce(int spins) {
    GameAudio().PlaySound(cues.freeGameStart);
    co_await banner->Show(FreeSpinsWonText(spins), kAnnouncement);
    co_await Seconds(kBeforeFreeGameBox);
    announcedBox_ = true;
    co_await Seconds(kAfterAnnouncement - kBeforeFreeGameBox);
}

// The free game's box comes up 0.7 s after the announcement has closed.
Routine SunnyPoult_QvGM::OpenFreeGame() {
    roundOpen_ = false;  // the round that won it has been shown: what is left is the announcement
    co_await Until([this] { return announcedBox_ || !announcement_.IsRunning(); });
    announcedBox_ = false;
    takenUp_ = false;
    freeGame.Begin(LocalTotalWin, LocalTotalWin);
    LocalUpdate();
    co_await Until([this] { return !announcement_.IsRunning(); });
}

Routine SunnyPoult_QvGM::ShowSettlement() {
    if (!GameAudio().IsSpecialSongPlaying(SunnyPoult_Song::BGM_01)) {
        GameAudio().PlaySong(SunnyPoult_Song::BGM_01);
    }
    RoutineHandle closing = After(times.message, [this] {
        resultClosing_ = true;
        LocalUpdate();
    });
    RoutineHandle shown = StartRoutine(LevelWaysGame::ShowSettlement());
    if (std::exchange(takenUp_, false)) {
        BannerText text = SettlementText(freeGame.bonusWin + freeGame.FeatureWin, freeGame.FeatureWin);
        text.headline = ScoreText(freeGame.bonusWin);
        banner->Rewrite(text);
    }
    co_await Until([&shown] { return !shown.IsRunning(); });
    closing.Stop();
    resultClosing_ = false;
}

// The eggs' clock runs on from the last game of the visit: from the pick that found it, through the 2 s before the
// other eggs open, it has come 2 s into the 4 s that hide the count-down.
float SunnyPoult_QvGM::FirstPickWait() const {
    return eggsFound_ ? style.autoOpenSeconds - kBeforeOthersOpen : style.idleSeconds;
}

Routine SunnyPoult_QvGM::ShowFound(int prize, double amount) {
    PickBoard& board = *jackpotPick;
    eggsFound_ = true;
    co_await Seconds(kBeforeOthersOpen);
    GameAudio().PlaySound(JP_END);
    // The picks of other prizes are covered; the eggs left show a prize the level has unlocked.
    for (int index = 0; index < std::ssize(Picks()); ++index) {
        if (Picks()[index] != prize) board.Dim(PickedCoins()[index]);
    }
    const int highest = std::max(MainUser().LineCount - 2, 0);
    for (const int coin : std::vector(board.Left())) {
        const int shown = Random::Range(0, highest + 1);
        board.Reveal(coin, fmt::format("{}{}", style.prize, shown));
        board.Dim(coin);
    }
    co_await Seconds(kBeforePrize);
    GameAudio().StopSong(SunnyPoult_Song::BGM_jp);
    GameAudio().PlaySound(JP_award);
    // The prize's panel over the eggs: its picture, its name and its amount. The winning eggs stay as they are.
    Node& panel = AddNode(*board.root, "EggPrizePanel", {}, kPrizePanel);
    look::AddPanel(panel, "Plate", {}, kPrizePanel);
    AddImage(panel, "Prize", fmt::format("{}{}", style.prize, prize), {0, 40}, {kPrizePicture, kPrizePicture});
    AddText(panel, "Name", KindName(prize).Str(), {0, -70}, {kPrizePanel.x, 44}, look::kGoldValue);
    AddText(panel, "Amount", ScoreText(amount), {0, -114}, {kPrizePanel.x, 44}, look::kValue.Sized(38));
    panel.DestroyAfter(kPrizeShows);
    co_await Seconds(kPrizeShows);
}

// The eggs' round ends when their prize has been added, once the room is at rest.
Routine SunnyPoult_QvGM::PlayLocalJackpot(int tier, double prize) {
    GameAudio().PlaySong(SunnyPoult_Song::BGM_jp);
    RoutineHandle hiding = After(kBeforeEggsStart, [this] {
        if (playPanel) playPanel->SetActive(false);
    });
    co_await LevelWaysGame::PlayLocalJackpot(tier, prize);
    hiding.Stop();
    if (playPanel) playPanel->SetActive(true);
    SocketController::SendActorGameEnd(true);
    GameAudio().PlaySong(SunnyPoult_Song::BGM_01);
    co_await Until([] { return Room().state == GameStateCode::None; });
}

}  // namespace gh::sunny_poult

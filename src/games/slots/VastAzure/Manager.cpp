#include "games/slots/VastAzure/Manager.h"

#include <array>

#include "games/slots/VastAzure/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/kit/LineScores.h"

namespace gh::vast_azure {
namespace {

using Song = VastAzure_Song;
using Sound = VastAzure_Sound;

constexpr float kStopGap = 0.5f;           // between the reels' stops, and before all stop together in turbo
constexpr float kHeldStop = 2;             // before each reel after the second shell
constexpr float kMessageTime = 5;          // the re-trigger and settlement messages
constexpr float kNoAutoShortening = 0.4f;  // a celebration without auto play is that much shorter

constexpr Color kLineCells{1, 1, 0, 1};
constexpr Color kShellCells{212 / 255.f, 45 / 255.f, 0, 1};
constexpr Color kFreeGameCells{0, 1, 0, 1};

// The sea creatures, the wild and the shell move as they win; the cards only light.
bool Animates(int symbol) {
    return (symbol >= 鯊魚 && symbol <= 熱帶魚) || symbol == 殺人鯨 || symbol == 貝殼;
}

}  // namespace

VastAzure_QvGM_Test::VastAzure_QvGM_Test() {
    cues = {.normalSong = Song::BGM_NormalGame,
            .freeSong = Song::FreeGameBGM,
            .reelStart = Sound::RollStart,
            .reelStop = Sound::RollStop,
            .anticipation = Sound::ShellLine,
            .win = Sound::OtherBingo,
            .scatterWin = Sound::Scatter,
            .celebration = Sound::MegaWin,
            .retrigger = Sound::FreeGetFree};
    times.settle = 0.5f;
    // A tap is taken from the score's first second on, however long its count-up held the celebration back.
    times.guardOnStateClock = true;
    times.countUpSlow = 0.5;
    times.message = kMessageTime;
    times.afterMessage = 0;
    // A free spin that waits for a press costs nothing: a credit below the bet must not leave it unplayable.
    freeSpinsNeedNoCredit = true;
    times.endHoldTakesPress = true;  // a press that is still recorded ends the round at once
}

void VastAzure_QvGM_Test::OnCreate() {
    SlotGame::OnCreate();
    if (TsetStaticVar) UseTestRoom();
}

void VastAzure_QvGM_Test::UseTestRoom() {
    constexpr int kTestRate = 100;
    constexpr double kTestCredit = 20000;
    constexpr double kTestRatio = 100;
    constexpr double kTestMaxBet = 150;
    Room().TestProJectSetting("1_2_3_4_5_6_7_8_9_10_11_12_13_14_15_16_17_18_19_20_21_22_23_24_25", 5, 25, 25);
    UserInterfaceInfo().Rate = kTestRate;
    MainUser().SetCurCredit(kTestCredit);
    Room().ConversionRaito = kTestRatio;
    Room().MaxRateLimit = kTestMaxBet;
}

Board VastAzure_QvGM_Test::ResultBoard() const {
    if (!TsetStaticVar) return SlotGame::ResultBoard();
    Board board(kGrid.CellCount());
    for (int& symbol : board) symbol = Random::Range(鯊魚, 殺人鯨 + 1);
    return board;
}

void VastAzure_QvGM_Test::OnStart() {
    winShow->highlight = [this](CellView& view, int, bool on) {
        const bool shell = view.Symbol() == 貝殼;
        view.Frame(on, freeGame.bonusTime ? kFreeGameCells : shell ? kShellCells : kLineCells);
        view.Pulse(on && Animates(view.Symbol()));
    };
    const auto freeGameLook = [this](const FreeGameTracker& game) { return game.bonusTime || titlePlaying_; };
    freeGamePanel->boxUp = freeGamePanel->sceneryUp = freeGameLook;
    banner->onClosed.Subscribe(*this, [this] { bannerClosed_ = true; });
    // Every symbol runs past a rolling reel, the shell too; the first screen shows none.
    reels->spinSymbol = [](int) { return Random::Range(鯊魚, 貝殼 + 1); };
    SlotGame::OnStart();
    // A frame stays on its reel until the reel has landed; the anticipation's own sound takes over from the rolling
    // one.
    reels->hintsUntilLanded = true;
    reels->onMayStop.Subscribe(*this, &VastAzure_QvGM_Test::OnReelTakesStop);
    reels->onHold.Subscribe(*this, [] { GameAudio().StopSound(Sound::Roll); });
}

// --- The round ---

Outcome VastAzure_QvGM_Test::Evaluate(const Board& board) {
    static constexpr std::array<std::string_view, kSymbolCount + 1> kNames{
        "none", "鯊魚", "海龜", "海馬", "海星", "熱帶魚", "A", "K", "Nine", "Ten", "J", "Q", "殺人鯨", "貝殼"};
    Outcome outcome = vast_azure::Evaluate(board, stake, PaysFrom(Room().MagnificationForm));
    // A diagnostic of each winning line, as the developer reads the round.
    for (const Win& win : outcome.wins) LogInfo("Line{:02}  {} {}", win.line, kNames.at(win.symbol), win.amount);
    return outcome;
}

void VastAzure_QvGM_Test::StartRound() {
    winMarks_ = false;
    SlotGame::StartRound();
    const Board& board = reels->mResult;
    shellReels_ = CountScatters(board, kGrid, 貝殼).Reels();
    secondShellReel_ = SecondShellReel(board);
    if (freeGame.bonusTime) {
        // The server's count holds a re-trigger's games already; they are told of when its message closes.
        const int retriggered = shellReels_ >= kFreeGameShellReels ? kRetriggerSpins : 0;
        freeGame.spins = std::max(Round().FreeGameRoundTotal - Round().FreeGameRound - retriggered, 0);
        LocalUpdate();
    }
}

void VastAzure_QvGM_Test::ReelRoll() {
    shellReelsStopped_ = 0;
    SlotGame::ReelRoll();
    if (!CheckQuick()) GameAudio().PlaySound(Sound::Roll);
}

void VastAzure_QvGM_Test::QuickResult() {
    SlotGame::QuickResult();
    GameAudio().StopSound(Sound::Roll);
}

// Half a second before each reel, and 2 s before each one after the reel on which the shells come to two. Turbo
// stops them all together.
Routine VastAzure_QvGM_Test::ReelStop() {
    if (CheckQuick()) {
        co_await Seconds(kStopGap);
        reels->StopAll();
        co_return;
    }
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const bool held = secondShellReel_ != 0 && reel > secondShellReel_;
        co_await Seconds(held ? kHeldStop : kStopGap);
        reels->Stop(reel);
    }
}

// Once a second reel with a shell has stopped, the next reel shows its frame until it lands, held or not; neither
// turbo nor a quick stop shows any.
void VastAzure_QvGM_Test::OnReelTakesStop(int reel) {
    if (CheckQuick() || Flags().跳過滾動紀錄) return;
    const Cells cells = kGrid.CellsOf(reel);
    if (std::ranges::any_of(cells, [this](int cell) { return reels->mResult.at(cell) == 貝殼; })) ++shellReelsStopped_;
    if (shellReelsStopped_ >= 2 && reel + 1 < kGrid.Reels()) reels->ShowHint(reel + 1, true);
}

// --- The score ---

void VastAzure_QvGM_Test::押注變更() {
    winMarks_ = false;
}

bool VastAzure_QvGM_Test::ShowsLineMark(int line) const {
    if (line > MainUser().LineCount) return false;
    return !winMarks_ || std::ranges::find(outcome.wins, line, &Win::line) != outcome.wins.end();
}

void VastAzure_QvGM_Test::ShowWins() {
    winMarks_ = true;
    winShow->ShowAll(outcome);
    // Each line has its amount, and the shells theirs, even where runs end on one cell.
    Cells tagged;  // a cell for each amount written on it
    for (const Win& win : outcome.wins) {
        winShow->ShowWin(win);
        ShowScoreOnOwnCell(*winShow, tagged, win.cells, win.amount);
    }
    if (outcome.scatters.isWin) ShowScoreOnOwnCell(*winShow, tagged, outcome.scatters.cells, outcome.scatters.amount);
    freeGame.BonusWinAdd(outcome.Total());
    LocalUpdate();
    if (!outcome.wins.empty()) GameAudio().PlaySound(Sound::OtherBingo);
    // The killer whale calls as it moves in a winning line.
    if (outcome.HasWildWin()) GameAudio().PlaySound(Sound::Wild);
    if (outcome.scatters.isWin) GameAudio().PlaySound(Sound::Scatter);
    winShow->HighlightFor(times.highlight);
}

// Every spin is celebrated by its own win, free spins too.
Routine VastAzure_QvGM_Test::Celebrate() {
    const int type = GetAwardShowType(GetWinCredit_OnlySlot());
    const float seconds = GetAwardShowTime(type) - (UserInterfaceInfo().CheckAuto() ? 0 : kNoAutoShortening);
    CelebratAnim_Start(type, seconds, SeverTotalWin);
    co_await HoldCelebration(seconds);
}

void VastAzure_QvGM_Test::CelebratAnim_Start(int type, float seconds, double win) {
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType) GameAudio().StopSong(Song::BGM_NormalGame, false);
}

void VastAzure_QvGM_Test::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    GameAudio().StopSound(Sound::MegaWin);
}

// --- Free games: opened, grown and ended on the server's counts ---

void VastAzure_QvGM_Test::Resume() {
    SlotGame::Resume();
    if (!freeGame.bonusTime && CheckFreeGame() && FreeGameEnd()) {
        freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
        MainPlaneManager::Instance()->LockExit(true);
        LocalUpdate();
    }
}

Routine VastAzure_QvGM_Test::BeforeSpin() {
    if (FreeGameEnd()) {
        FreeRunEnd();
        if (freeGame.bonusTime) {
            co_await StartRoutine(ShowSettlement());
            StartRoutine(PlayFreeGameTitle());
        }
        freeGame.bonusTime = false;
        _S->NextStep();
    } else if (WonFreeSpins()) {
        // The re-trigger's message comes over the spin's win show, which stays until the next spin; the shell pick
        // takes the reels without it.
        if (freeGame.bonusTime) {
            HoldIdleState();
        } else {
            FreeRunStart();
        }
        co_await StartRoutine(freeGame.bonusTime ? ShowRetrigger() : OpenFreeGame());
        _S->NextStep();
    }
    LocalUpdate();
}

Routine VastAzure_QvGM_Test::OpenFreeGame() {
    const double featureWin = LocalTotalWin;
    GameAudio().StopSong(Song::BGM_NormalGame, false);
    GameAudio().PlaySound(Sound::BonusIn);
    co_await PlayShellPick();
    freeGame.Begin(featureWin, featureWin);
    CheckBGM();
    LocalUpdate();
}

Routine VastAzure_QvGM_Test::ShowSettlement() {
    GameAudio().PlaySong(Song::BGM_NormalGame);
    GameAudio().PlaySound(Sound::FreeGameOver);
    co_await banner->Show(SettlementText(freeGame.GameWin(), freeGame.FeatureWin), kMessageTime);
}

// Once the settlement has gone. The game goes on meanwhile; the base game's look comes back as the title ends.
Routine VastAzure_QvGM_Test::PlayFreeGameTitle() {
    titlePlaying_ = true;
    // The settlement is fading out; the title follows it.
    bannerClosed_ = false;
    co_await Until([this] { return bannerClosed_; });
    freeGameTitle->SetActive(true);
    freeGameTitle->Play("Play");
    co_await freeGameTitle->Finished();
    freeGameTitle->SetActive(false);
    titlePlaying_ = false;
    LocalUpdate();
}

std::optional<PlayProbe::Tap> VastAzure_QvGM_Test::NextFeatureTap() const {
    if (const Ref<Node> shell = shells->WaitingItem()) return Tap{.node = shell};
    return SlotGame::NextFeatureTap();
}

}  // namespace gh::vast_azure

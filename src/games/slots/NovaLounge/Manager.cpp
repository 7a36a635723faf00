#include "games/slots/NovaLounge/Manager.h"

#include <cmath>

#include "core/audio/GameMusic.h"
#include "core/text/Phrase.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "games/slots/NovaLounge/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "platform/AppResources.h"
#include "slot/Offline.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"

namespace gh::nova_lounge {
namespace {

using enum NovaLounge_Sound;

constexpr int kBoughtMode = 1;  // the game mode of a request that buys
constexpr float kStopGap = 0.25f;
constexpr float kFreeStopGap = 0.5f;
// A bird may call in the last physics step of every 550 of the game's time.
constexpr double kBirdEvery = 550 * Time::kFixedStep;
constexpr double kBirdWindow = 549 * Time::kFixedStep;
constexpr Vec3 kTitlePlace{2.5f, 281.5f, 0};
constexpr Vec3 kCanopyPlace{0, 275.5f, 0};
constexpr int kTestRoomLines = 10;
constexpr float kTestMarkDraw = 10;
constexpr int kTestLastSymbol = Waitress;
constexpr float kBuyLookFade = 0.5f;
constexpr float kBuyReelBackAfter = 1;
constexpr float kWaveTime = 1.6f;
constexpr float kWaveSweep = 1500;  // from off the screen's left to off its right
// A spin's show lasts this long, half a second more in a free game, and a board's time more for each board that its
// cups fill. The cups of one board fill together, a while after their symbols light; a full board is taken in at the
// end of its time, and the next board's symbols light then.
constexpr float kShowTime = 1.6f;
constexpr float kFreeShowLead = 0.5f;
constexpr float kCupFills = 0.7f;
constexpr float kBoardTime = 1.6f;

// The free game's boards, in seconds from the board's opening.
struct FreeGameSteps {
    float titleSound;  // the title's sound, in place of the base song
    float close;       // the board closes and the wave sweeps
    float panel;       // the free game's panel
    float reelBack;    // the reels' background
    float song;        // the free game's song, and the first free spin
};
constexpr FreeGameSteps kOpening{.titleSound = 0.5f, .close = 3, .panel = 4.5f, .reelBack = 5, .song = 6};

struct MoreGamesSteps {
    float sound;  // the added games' sound, over the music turned down
    float close;  // the board closes and the panel counts the games
    float on;     // the music's full volume again, and the next free spin
};
constexpr MoreGamesSteps kMoreGames{.sound = 1, .close = 4, .on = 4.2f};
constexpr float kMusicTurnedDownBy = 0.5f;

struct SettlementSteps {
    float sound;      // the free game's song stops and the settlement's sound plays
    float close;      // the board closes and the wave sweeps
    float baseLook;   // the panel goes and the reels' background is the base game's again
    float celebrate;  // the free game is celebrated
};
constexpr SettlementSteps kSettlement{.sound = 1.5f, .close = 5, .baseLook = 6.5f, .celebrate = 8};
constexpr float kSongAfterCelebration = 0.5f;
constexpr int kMultiplierKept = 99;  // a free game's multiplier that reaches it is no longer taken from the server

}  // namespace

NovaLounge_QvGM::NovaLounge_QvGM() {
    cues = {.normalSong = NovaLounge_Song::NL_NormalGameBGM,
            .freeSong = NovaLounge_Song::NL_FreeGameBGM,
            .reelStart = NL_reelstart,
            .reelStop = NL_reelstop,
            .win = NL_symbol_normal,
            .scatterWin = NL_Scatter_Anime,
            .celebration = NL_megawin,
            .freeGameStart = NL_FreeGame_title,
            .retrigger = NL_FreeGame_getfree,
            .settlement = NL_FreeGame_settlement};
    tick = Tick::FixedStep;
    times.settle = 0.5f;
    times.endHoldTakesPress = true;  // a press that is still recorded ends the round at once
    celebrationSilencesSongs = true;
}

bool NovaLounge_QvGM::CheckDeepLine() const {
    return std::ranges::any_of(deepLine, [](bool on) { return on; });
}

void NovaLounge_QvGM::OnCreate() {
    SlotGame::OnCreate();
    if (TsetStaticVar) {
        offline::UseTestRoom(kTestRoomLines);
        coutnumber = static_cast<float>(IntSetting("coutnumber", static_cast<int>(coutnumber)));
    }
}

Board NovaLounge_QvGM::SetResult() const {
    const auto draw = [this] {
        const int symbol = Random::Range(Q, kTestLastSymbol + 1);
        return coutnumber < Random::Between(0, kTestMarkDraw) ? symbol + kCupMark : symbol;
    };
    Board board = reels->mResult;
    if (!respin || std::ssize(board) != kGrid.CellCount()) {
        board.assign(kGrid.CellCount(), 0);
        std::ranges::generate(board, draw);
        return board;
    }
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        if (!beforeDeepLine[reel]) continue;
        const int top = kGrid.Cell(reel, 0);
        board[top + 2] = board[top + 1];
        board[top + 1] = board[top];
        board[top] = draw();
    }
    return board;
}

void NovaLounge_QvGM::OnStart() {
    reels->spinSymbol = [](int) { return Random::Range(Q, CoffeePot); };
    // A confirmed purchase can't be bought again; from it to the end of the free game it bought the button stands
    // unmasked, though it does nothing.
    indepGameManager->offered = [this] {
        return !freeGame.bonusTime && !closingFreeGame_ && !CheckDeepLine() && !IsBuySpin();
    };
    indepGameManager->litWhileLocked = [this] { return boughtLook_; };
    // A round that ends a chain outside free games may be bought from as its show starts, unless it was bought; and on
    // from the round's end, without a frame's break, until the next spin is asked for.
    indepGameManager->windingUp = [this] {
        const bool betweenRounds = _S && _S->Is<Slot_State_Reset>() && !Flags().WaitServerLock && !Flags().IsOpenGame;
        return _S && (_S->Is<Slot_State_ScoreAnimation>() || betweenRounds) && !Round().FreeGameAction && purchase == 0;
    };
    // A confirmed purchase locks the bet's steppers, and waits for the spin button.
    indepGameManager->onConfirm.Subscribe(*this, [this] {
        GameAudio().PlaySound(NL_BuySpin);
        indepTransitional->alpha = 1;
        indepTransitional->SetActive(true);
        indepTransitional->Get<Animator>().Play("Transition");
        mBetController->ControlPanelButton(true);
        boughtSeries_ = true;
    });
    // The dialog closes the win show, and a celebration's silence with it: the game's song comes back at once.
    indepGameManager->onOpen.Subscribe(*this, [this] {
        CheckBGM();
        GameAudio().PlaySound(NL_reelstart);
    });
    indepGameManager->onCancel.Subscribe(*this, [this] {
        PlayOnce(NL_reelstop);
        boughtSeries_ = IsBuySpin();
    });
    ShowCups(0);
    ShowSpinsToWin();
    freeGamePanel->winShown = [this](const FreeGameTracker&) {
        return lineWinShown_ ? std::optional(lineWin_) : std::nullopt;
    };
    SlotGame::OnStart();
    winShow->drawsPaths = false;  // a winning line is shown on its cells alone
    DoForward();
}

// The title and the canopy stand above the scene, on the system's own node, when there is one.
void NovaLounge_QvGM::DoForward() {
    Node* system = Scenes::Root().FindChild("SysManager");
    if (system == nullptr) {
        return;
    }
    for (const auto& [node, place] : {std::pair{Canopy, kCanopyPlace}, std::pair{Title, kTitlePlace}}) {
        if (!node) continue;
        node->SetParent(*system);
        node->position = place;
        node->SetScale(1);
    }
}

void NovaLounge_QvGM::OnFixedStep() {
    SlotGame::OnFixedStep();
    BirdSound();
}

void NovaLounge_QvGM::OnDestroy() {
    for (const Ref<Node>& node : {Title, Canopy}) {
        if (node) node->Destroy();
    }
    SlotGame::OnDestroy();
}

void NovaLounge_QvGM::OnFrame() {
    SlotGame::OnFrame();
    ShowBoughtLook();
    ShowFreeReelBack();
}

// A tap that asks for a spin turns the spin button to its stop face until the reels have stopped.
void NovaLounge_QvGM::點擊命令() {
    const bool asks = _S->Is<Slot_State_Reset>() && !Flags().IsOpenGame;
    SlotGame::點擊命令();
    if (asks && (Flags().WaitServerLock || Flags().IsOpenGame)) {
        Flags().CanQuickClick = true;
    }
}

// A free game that was not bought has a background of its own behind the reels.
void NovaLounge_QvGM::ShowFreeReelBack() {
    const bool on = freeGame.bonusTime && !boughtLook_ && !freeReelBackWaits_;
    if (freeReelBack->ActiveSelf() != on) freeReelBack->SetActive(on);
}

void NovaLounge_QvGM::PlayWave() {
    Tweens::Kill(*wave);
    wave->SetActive(true);
    GameAudio().PlaySound(NL_Wave);
    wave->position = Vec2(-kWaveSweep, 0);
    Tweens::Move(*wave, Vec3(kWaveSweep, 0, 0), kWaveTime).SetEase(Ease::InOutSine).OnComplete([node = wave] {
        node->SetActive(false);
    });
}

// From the confirmed purchase to the end of the free game it bought: the mark, the base background's own look and,
// a moment after the purchase, the reels' background.
void NovaLounge_QvGM::ShowBoughtLook() {
    const bool bought = IsBuySpin() || purchase > 0 || (freeGame.bonusTime && Round().IndepGameMode == 1);
    if (bought == boughtLook_) return;
    boughtLook_ = bought;
    buyGameInFreeGameUI->SetActive(bought);
    Tweens::Kill(*buyBackdrop);
    buyBackdrop->SetActive(true);
    Tweens::Fade(*buyBackdrop, bought ? 1 : 0, kBuyLookFade).OnComplete([node = buyBackdrop] {
        node->SetActive(node->alpha > 0);
    });
    buyReelBackTimer_.Stop();
    if (!bought) {
        buyReelBack->SetActive(false);
        indepTransitional->SetActive(false);
    } else if (freeGame.bonusTime) {
        buyReelBack->SetActive(true);  // taken up again in a bought free game
    } else {
        buyReelBackTimer_ = After(kBuyReelBackAfter, [node = buyReelBack] { node->SetActive(true); });
    }
}

// Now and then a bird calls outside the lounge, or keeps quiet.
void NovaLounge_QvGM::BirdSound() {
    // Once in a window, though several steps of one frame read the same time.
    const double now = Time::Now();
    const auto cycle = static_cast<std::int64_t>(now / kBirdEvery);
    if (std::fmod(now, kBirdEvery) <= kBirdWindow || cycle == birdCycle_) {
        return;
    }
    birdCycle_ = cycle;
    static constexpr std::array kBirds{NL_bird1, NL_bird2, NL_bird3};
    static constexpr std::array kNames{"NL_bird1", "NL_bird2", "NL_bird3"};
    if (const int bird = Random::Range(0, 4); bird < std::ssize(kBirds)) {
        GameAudio().PlaySound(kBirds[bird]);
        LogInfo("{}", kNames[bird]);
    }
}

// A seat left between a win and its respin comes back with the winning board, and the respin goes out by itself.
// One left in a free game shows the free game's win so far.
void NovaLounge_QvGM::Resume() {
    SlotGame::Resume();
    boughtSeries_ = freeGame.bonusTime && Round().IndepGameMode == 1;
    if (freeGame.bonusTime) {
        roundWin_ = Round().FreeGameTotalWin;
        LocalTotalWin = roundWin_;
        MainUser().SetArtWinCredit(roundWin_);
    }
    const Board board = SymbolsOf(Round().SlotInfo);
    if (std::ssize(board) == kGrid.CellCount()) {
        deepLine = AwardCal(board, {.totalBet = 1, .lines = MainUser().LineCount}).deepLine;
        cupsBefore_ = Round().Prize;
        ShowCups(cupsBefore_);
        ShowSpinsToWin();
    }
}

void NovaLounge_QvGM::LocalUpdate() {
    if (freeGame.bonusTime && shownSpins_ == 0 && freeGame.spins == 1 && !CheckDeepLine()) {
        spinPlus->SetActive(true);
        spinPlus->Get<Animator>().Play("SpinPlus");
    }
    SlotGame::LocalUpdate();
    if (freeGame.bonusTime) {
        shownSpins_ = freeGame.spins;
    }
    // What the cups would win belongs to the base game's title: it stands down while the free game's panel is up.
    horizontalTitleSpin->GetNode().SetActive(!freeGame.bonusTime);
}

// No free game opens or closes while a respin is owed: the chain ends first. The settlement opens once the last free
// spin's round has ended; the game goes on half a second into the free game's celebration, and only then may the
// player leave.
Routine NovaLounge_QvGM::BeforeSpin() {
    if (!freeGame.bonusTime) {
        ShowSpinsToWin();
    }
    if (CheckDeepLine()) {
        co_return;
    }
    if (!FreeGameEnd()) {
        co_await SlotGame::BeforeSpin();
        co_return;
    }
    FreeRunEnd();
    lineWinShown_ = false;
    MainPlaneManager::Instance()->LockExit(true);
    closingFreeGame_ = true;
    // As routines of their own, so that a failure doesn't leave the state held.
    co_await StartRoutine(ShowSettlement());
    co_await StartRoutine(CelebrateFreeGame());
    closingFreeGame_ = false;
    MainPlaneManager::Instance()->LockExit(false);
    _S->NextStep();
    LocalUpdate();
}

// The requests of a bought series, its respins and free spins too, go out as bought with the price while the credit
// covers it; the server has those spins owed and charges them nothing.
void NovaLounge_QvGM::SendBet() {
    const double price = MainUser().TotalBet * Room().IndepGameBetMulti;
    if (purchase == 0 && boughtSeries_ && CorrectionPrecision(MainUser().CurCredit()) >= CorrectionPrecision(price)) {
        SocketController::SendActorBetUpdate(LineBets(), kBoughtMode, price);
        return;
    }
    SlotGame::SendBet();
}

// A bought spin that has brought no free game, and owes no respin, ends its series.
// Between rounds the credit shown is the one the server reported with the round of this game that has ended. The
// store may still hold another game's figure until the first round here, and after a jackpot's show the credit stays
// the balance, which holds the jackpot that the reported credit lacks.
void NovaLounge_QvGM::OnIdle() {
    if (creditReported_ && Round().JPGameGrandShow != 0) {
        MainUser().SetArtCredit(Round().JPGameGrandShow);
    }
    SlotGame::OnIdle();
    if (!IsBuySpin() && !Round().FreeGameAction && !CheckDeepLine()) {
        boughtSeries_ = false;
    }
}

// A respin charges nothing, keeps the free-spin count and adds its win to the chain's.
void NovaLounge_QvGM::RollStart() {
    respin = CheckDeepLine();
    beforeDeepLine = deepLine;
    lineWin_ = 0;
    lineWinShown_ = false;
    if (!respin && !freeGame.bonusTime) {
        roundWin_ = 0;
    }
    const double shownWin = MainUser().ArtWinCredit();
    const double localWin = LocalTotalWin;
    SlotGame::RollStart();
    // The chain's wins, and the free game's with the chain that won it, add up as the server's do.
    if (respin || freeGame.bonusTime) {
        MainUser().SetArtWinCredit(shownWin);
        LocalTotalWin = localWin;
    }
    if (!respin) {
        chainWin_ = 0;
        cupsBefore_ = 0;
        ShowCups(0);
    } else if (cupsLastSpin_ > 0 && cupsLastSpin_ % kCupsPerBoard == 0) {
        CollectBoard();  // a board that the spin before filled, even if its show was cut short
    }
    cupsLastSpin_ = 0;
    // Each free spin flares the multiplier and takes it up again, until it has reached 99.
    if (freeGame.bonusTime && freeGame.mutiplier < kMultiplierKept) {
        if (freeGame.mutiplier != 0) {
            horizontalMultiplierSFX->SetActive(true);
            horizontalMultiplierSFX->Get<Animator>().Play("Burst");
        }
        freeGame.mutiplier = Round().FreeGameMultiplier;
    }
}

void NovaLounge_QvGM::局數計數() {
    if (!respin) {
        SlotGame::局數計數();
    }
}

// Whenever the round is in a free game, the spin that wins it included: the free game's multiplier, which a 0 from the
// server makes 1 for the rest of the round; offline, the free game's own.
double NovaLounge_QvGM::LineMultiplier() {
    if (!Round().FreeGameAction) return 1;
    if (TsetStaticVar) return freeGame.mutiplier;
    if (Round().FreeGameMultiplier == 0) Round().FreeGameMultiplier = 1;
    return Round().FreeGameMultiplier;
}

Outcome NovaLounge_QvGM::Evaluate(const Board& board) {
    Stake lines = stake;
    lines.multiplier = LineMultiplier();
    Award award = AwardCal(board, lines, respin ? &beforeDeepLine : nullptr);
    deepLine = award.deepLine;
    if (TsetStaticVar) {
        // Without the server the chain's cups are counted here.
        Round().Prize = (respin ? Round().Prize : 0) + award.outcome.scatters.Count();
    }
    chainWin_ += award.outcome.Total();
    roundWin_ += award.outcome.Total();
    lineWin_ = std::accumulate(award.outcome.wins.begin(), award.outcome.wins.end(), 0.0,
                               [](double sum, const Win& win) { return sum + win.amount; });
    if (freeGame.bonusTime) {
        SlotGame::LocalUpdate();
    }
    return award.outcome;
}

// A respin moves only the winning reels, which stop together.
void NovaLounge_QvGM::ReelRoll() {
    if (!respin) {
        SlotGame::ReelRoll();
        return;
    }
    std::vector<int> moving;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        if (beforeDeepLine[reel]) {
            moving.push_back(reel);
        }
    }
    reels->ReelRoll(moving, ReelStop());
}

void NovaLounge_QvGM::QuickResult() {
    if (!respin) {
        SlotGame::QuickResult();
    }
}

// Turbo stops a spin's reels at once outside free games; a respin's reels run their own motion, turbo or not.
Routine NovaLounge_QvGM::ReelStop() {
    const float gap = freeGame.bonusTime ? kFreeStopGap : kStopGap;
    const bool turboStops = !freeGame.bonusTime && !respin;
    rhythm = {.lead = respin ? 1.f : 0.f, .gap = respin ? 0 : gap, .turboWait = turboStops ? 0.f : -1.f};
    return SlotGame::ReelStop();
}

// A respun reel lands with the respin's sound in place of the reel stop's; reels that land together sound it once.
void NovaLounge_QvGM::OnReelLanded(int reel) {
    if (!respin) {
        SlotGame::OnReelLanded(reel);
        return;
    }
    PlayOnce(NL_respin);
    for (int cell : reels->CellsOf(reel)) {
        if (std::ranges::count(outcome.scatters.cells, cell) > 0) {
            reels->Cell(cell).Land();
        }
    }
}

// A cup shows as a badge over its base symbol; the cups that moved down in a respin have lost their glow, and only
// the one that entered the top row keeps it. The board the scene opens on shows the base symbols alone.
void NovaLounge_QvGM::ShowFirstBoard() {
    firstBoard_ = true;
    SlotGame::ShowFirstBoard();
    firstBoard_ = false;
}

void NovaLounge_QvGM::PaintCell(CellView& view, int cell) {
    const int symbol = reels->mResult.at(cell);
    view.Show(firstBoard_ ? BaseOf(symbol) : symbol);
    if (respin && HasCup(symbol) && kGrid.RowOf(cell) > 0 && beforeDeepLine.at(kGrid.ReelOf(cell))) {
        view.icon->SetSprite(fmt::format("Symbol{}_Spent", symbol));
    }
}

// The free games the chain's cups would give. It is written between rounds outside free games and as added games
// are announced, and through a round keeps what it read as the round began.
void NovaLounge_QvGM::ShowSpinsToWin() {
    SetPhrase(*horizontalTitleSpin, Tr("nl.spins_to_win", FreeGamesFor(cupsBefore_)));
}

// A full board that has not been taken in stays full: a cup that falls to it fills one that is full already.
void NovaLounge_QvGM::ShowCups(int collected, bool lamps) {
    horizontalScatter->SetText(std::to_string(collected));
    if (lamps) {
        const int onBoard = collected % kCupsPerBoard;
        boardFull_ = collected > 0 && (boardFull_ || onBoard == 0);
        cups->Show(boardFull_ ? kCupsPerBoard : onBoard);
    }
}

// The board takes its full cups in and stands empty for the next.
void NovaLounge_QvGM::CollectBoard() {
    collectBoard->Get<Animator>().Play("CollectKanban");
    cups->Show(0);
    boardFull_ = false;
}

// The lines light and the cups fill while the win counts up; the show goes on once both are done and its time is up.
// The settlement follows the last free spin once its win has counted up and its respins are over.
Routine NovaLounge_QvGM::ShowScore() {
    Flags().CanQuickClick = false;
    creditReported_ = !CheckJackPocket();
    const int found = std::ssize(outcome.scatters.cells);
    const int boards = (cupsBefore_ + found) / kCupsPerBoard - cupsBefore_ / kCupsPerBoard;
    times.highlight = (freeGame.bonusTime ? kFreeShowLead : 0) + kShowTime + kBoardTime * boards;
    ShowWins();
    lineWinShown_ = lineWin_ > 0;
    LocalUpdate();
    Flags().跳過滾動紀錄 = false;
    cupsFilled_ = 0;
    cupsFilling_ = StartRoutine(FillCups());
    co_await CountUp();
    // The round goes on once the win has counted up and the spin's cups have filled; the lines' show and a full
    // board's taking in run on by themselves until the next spin closes them.
    co_await Until([this, found] { return cupsFilled_ >= found; });
    cupsBefore_ = Round().Prize;
    cupsLastSpin_ = found;
    ShowCups(cupsBefore_, false);
    co_await Celebrate();
    co_await HoldEnd();
}

// The spin's marked symbols light a board at a time, its cups fill together, and a board they fill is taken in at
// the end of its time before the next board's symbols light.
Routine NovaLounge_QvGM::FillCups() {
    const Cells& found = outcome.scatters.cells;
    int collected = cupsBefore_;
    for (std::size_t next = 0; next < found.size();) {
        const std::size_t room = kCupsPerBoard - collected % kCupsPerBoard;
        const std::size_t batch = std::min(room, found.size() - next);
        for (std::size_t k = 0; k < batch; ++k) {
            reels->Cell(found[next + k]).Land();
        }
        co_await StateSeconds(kCupFills);
        for (std::size_t k = 0; k < batch; ++k) {
            GameAudio().PlaySound(NL_Scatter_Anime);
        }
        next += batch;
        collected += static_cast<int>(batch);
        cupsFilled_ += static_cast<int>(batch);
        ShowCups(collected);
        if (collected % kCupsPerBoard == 0) {
            co_await StateSeconds(kBoardTime - kCupFills);
            CollectBoard();
        }
    }
}

// A skip ends the show at once, with every cup of the spin counted; the cups that had not filled yet stay empty.
void NovaLounge_QvGM::SkipShow() {
    SlotGame::SkipShow();
    cupsFilled_ = static_cast<int>(std::ssize(outcome.scatters.cells));
    if (cupsFilling_.IsRunning()) {
        cupsFilling_.Stop();
        ShowCups(Round().Prize, false);
    }
}

// Closing the win show ends the cups' show too: a full board that was still to be taken in stays as it stands.
void NovaLounge_QvGM::關閉中獎動畫() {
    cupsFilling_.Stop();
    SlotGame::關閉中獎動畫();
}

// The win counts up to the server's win of the round, and ends on the credit that the server reported with it.
bool NovaLounge_QvGM::CheckArtWinCredit(bool End, double SlowTime) {
    const double credit = Round().JPGameGrandShow != 0 ? Round().JPGameGrandShow : CreditBeforeShows();
    return CountUpStep(End, GetWinCredit_OnlySlot(), CountUpStride(SlowTime), credit);
}

// The title board tells the games the cups won, and nothing more; the wave brings the free game's panel, half a second
// later its reels' background, then its song.
Routine NovaLounge_QvGM::OpenFreeGame() {
    const double featureWin = roundWin_;  // the whole chain's that won it
    lineWinShown_ = false;
    banner->Open(FreeSpinsWonText(FreeGamesFor(Round().Prize), 1));
    co_await Seconds(kOpening.titleSound);
    GameAudio().StopSong(cues.normalSong);
    GameAudio().PlaySound(cues.freeGameStart);
    co_await Seconds(kOpening.close - kOpening.titleSound);
    banner->Close();
    PlayWave();
    co_await Seconds(kOpening.panel - kOpening.close);
    freeReelBackWaits_ = true;
    freeGame.Begin(featureWin, featureWin);
    LocalUpdate();
    co_await Seconds(kOpening.reelBack - kOpening.panel);
    freeReelBackWaits_ = false;
    if (boughtLook_) buyReelBack->SetActive(true);  // a bought free game's, after one bought again at a settlement
    co_await Seconds(kOpening.song - kOpening.reelBack);
    CheckBGM();
}

// The title board again, with the games the cups won, its sound a second later over the music turned down, and the
// panel counting them as it closes.
Routine NovaLounge_QvGM::ShowRetrigger() {
    lineWinShown_ = false;
    LocalUpdate();
    ShowSpinsToWin();
    banner->Open(FreeSpinsWonText(FreeGamesFor(Round().Prize), 1));
    co_await Seconds(kMoreGames.sound);
    GameAudio().PlaySound(cues.retrigger);
    SetGameMusicVolume(GameMusicVolume() - kMusicTurnedDownBy);
    co_await Seconds(kMoreGames.close - kMoreGames.sound);
    banner->Close();
    // The server's spins left are taken before the panel is written, so that it shows them with the added games at
    // once; written first, it would keep the count from before them and count down from that.
    const int multiplier = freeGame.mutiplier;
    freeGame.Recount();
    if (multiplier >= kMultiplierKept) freeGame.mutiplier = multiplier;
    LocalUpdate();
    co_await Seconds(kMoreGames.on - kMoreGames.close);
    SetGameMusicVolume(1);
}

// The settlement's board shows the free spins' win, the feature's and their sum; the wave takes the free game away.
Routine NovaLounge_QvGM::ShowSettlement() {
    const bool bought = std::exchange(boughtSeries_, false);
    SettleWin();
    // The last free spin's round has already ended: the credit shown stays the balance, not the one its count-up
    // would end on.
    MainUser().SetArtCredit(MainUser().CurCredit());
    // The server's figures: its total of the free game, the chain that won it included, and that chain's win.
    freeGame.FeatureWin = Round().FeatureWin;
    freeGame.bonusWin = Round().FreeGameTotalWin;
    banner->Open(SettlementText(freeGame.GameWin(), freeGame.FeatureWin));
    co_await Seconds(kSettlement.sound);
    GameAudio().StopSong(cues.freeSong);
    GameAudio().PlaySound(cues.settlement);
    co_await Seconds(kSettlement.close - kSettlement.sound);
    banner->Close();
    PlayWave();
    co_await Seconds(kSettlement.baseLook - kSettlement.close);
    if (bought && UserInterfaceInfo().IsBuyIndepGame) {
        // Buying again is switched on: the purchase stands for the next spin, and the auto play that ran through the
        // free game runs on into it. The reels' background is the base game's until the next free game opens.
        ArmPurchase(MainUser().TotalBet * Room().IndepGameBetMulti);
        boughtSeries_ = true;
        buyReelBack->SetActive(false);
    } else if (boughtLook_ && UserInterfaceInfo().CheckAuto()) {
        // A bought free game's end ends the auto play that ran through it.
        mBetController->BetPlaneCloseReset();
    }
    freeGame.bonusTime = false;
    LocalUpdate();
    ShowSpinsToWin();  // back in the base game, the board tells what the last chain's cups would give
    co_await Seconds(kSettlement.celebrate - kSettlement.baseLook);
}

// Respins, free games and the spins that win them get no celebration; the chain's end celebrates the chain.
Routine NovaLounge_QvGM::Celebrate() {
    if (CheckDeepLine() || freeGame.bonusTime || CheckFreeGame() || Round().Prize >= kCupsToStart) {
        return Routine();
    }
    // Ranked by the server's win of the round; the chain's win is the one shown.
    return CelebrateWin(GetWinCredit_OnlySlot(), chainWin_);
}

// A finished free game is ranked on its free spins' win and shows its total; the base song comes back half a second
// in, big win or not, and the celebration runs on by itself.
Routine NovaLounge_QvGM::CelebrateFreeGame() {
    const int type = GetAwardShowType(freeGame.GameWin());
    CelebratAnim_Start(type, GetAwardShowTime(type), freeGame.bonusWin);
    co_await Seconds(kSongAfterCelebration);
    if (!GameAudio().IsSpecialSongPlaying(cues.normalSong)) GameAudio().PlaySong(cues.normalSong);
}

}  // namespace gh::nova_lounge

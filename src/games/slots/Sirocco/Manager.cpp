#include "games/slots/Sirocco/Manager.h"

#include "core/SysManager.h"
#include "core/ui/Look.h"
#include "engine/Scenes.h"
#include "games/slots/Sirocco/Amounts.h"
#include "games/slots/Sirocco/Sounds.h"
#include "lobby/MachineNumberShow.h"
#include "lobby/MainPlaneManager.h"
#include "slot/Offline.h"
#include "slot/SlotStates.h"

namespace gh::sirocco {
namespace {

using enum Sirocco_Sound;

constexpr int kCells = 20;
constexpr int kTestRoomLines = 15;
constexpr int kBoughtGameBets = 100;   // a bought free game's price, in bets on every played line
constexpr Vec2 kTesterAt{-594, -205};  // under the buy button
constexpr Vec2 kTesterSize{150, 70};

bool IsBoard(const CellMap& cells) {
    return std::ssize(cells) >= kCells;
}

}  // namespace

Sirocco_QvGM::Sirocco_QvGM() {
    cues = {.normalSong = Sirocco_Song::Sirocco_NormalGameBGM,
            .reelStart = Sirocco_reelstart,
            .reelStop = Sirocco_reelstop};
    times.settle = 0.1f;
}

void Sirocco_QvGM::OnCreate() {
    SlotGame::OnCreate();
    if (TsetStaticVar) {
        UseTestRoom();
        cues.reelStart = {};
    }
}

void Sirocco_QvGM::UseTestRoom() {
    offline::UseTestRoom(kTestRoomLines);
    MainUser().InGameServer = Place::Seated;
}

void Sirocco_QvGM::OnStart() {
    reels->spinSymbol = [](int) { return Random::Range(Sirocco, Spade + 1); };
    winShow->highlight = [this](CellView& view, int cell, bool on) {
        const int reel = kGrid.ReelOf(cell);
        if (LampSpritePool->StandsOn(reel)) {
            LampSpritePool->PlayScoreAnimation(reel);
            return;
        }
        view.Frame(on);
        view.Pulse(on);
    };
    // The lit cells are the whole show: no line is drawn, and the win is told by the panel alone.
    winShow->drawsPaths = false;
    // The free game's multiplier reads "1X" and up from its start.
    freeGamePanel->multiplierText = [](int multiplier) { return fmt::format("{}X", std::max(multiplier, 1)); };
    WireBuyPanel();
    // The free game's backdrop follows the game's own switches, over their own time, not the panel's.
    backdrop_ = std::exchange(freeGamePanel->scenery, {});
    if (TsetStaticVar || MachineNumberShow::Instance()) {
        AddTesterSwitch();
    }
    // The free game counts no spins: the box holds its running win and multiplier, and the collected lamps stand
    // above the reels.
    freeGamePanel->spinsUp = [](const FreeGameTracker&) { return false; };
    // The summary darkens its shade in its own way; every other banner has the stock one.
    const Ref<Node> shade = banner->GetNode().Child("BannerRoot").Child("BannerShade");
    banner->onClosed.Subscribe(*this, [shade, color = shade->color] {
        shade->color = color;
        shade->alpha = 1;
    });
    SlotGame::OnStart();
    reels->hintsUntilLanded = true;
}

// --- For testers ---

void Sirocco_QvGM::AddTesterSwitch() {
    Image& plate = AddBox(Scenes::Current(), "Tester1", kWhite, kTesterAt, kTesterSize, 10);
    SetSorting(plate, SortingLayer::Sys);
    Tester1 = plate.GetNode().Add<Button>();
    Tester1->image = plate;
    Tester1->label = AddText(plate, "Label", "", {}, kTesterSize, look::kButtonText.Sized(20).Colored(kBlack));
    Tester1->onClick.Subscribe(*this, &Sirocco_QvGM::TesterCallIgnoreFGAuto);
    PaintTesterSwitch();
}

void Sirocco_QvGM::TesterCallIgnoreFGAuto() {
    TesterIgnoreFGAuto = !TesterIgnoreFGAuto;
    PaintTesterSwitch();
}

void Sirocco_QvGM::PaintTesterSwitch() {
    if (!Tester1) {
        return;
    }
    Tester1->GetNode().color = TesterIgnoreFGAuto ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    Tester1->label->SetText(TesterIgnoreFGAuto ? "FreeGame\nAutoKeep" : "FreeGame\nAutoReset");
}

// --- Taking up a round that was left ---

// The board on the reels is the stored one when it is whole, else random symbols, also when a respin or a free game
// is stored with an empty board. The store keeps the game mode of the last round it was sent, so a free game is taken
// up only while the store also holds one running: the last spin of a finished free game leaves its mode behind.
void Sirocco_QvGM::Resume() {
    const int mode = Round().LeftRollActor;
    LogInfo("Flag {}", mode);
    ShowStoredBoard();
    const bool freeMode = mode == static_cast<int>(Mode::FreeGame) || mode == static_cast<int>(Mode::BoughtFreeGame);
    if (freeMode && Round().FreeGameAction) {
        Round().IgnoreBetCheck = true;
        Round().FreeGameAction = true;
        SiroccoGM_FreeGameInfo = {.Mode = mode,
                                  .Award = Round().FreeGameTotalWin,
                                  .FeatureWin = Round().FeatureWin,
                                  .BetUnit = Round().BetValue,
                                  .ExOdds = std::max(Round().FreeGameMultiplier, 1)};
        Round().SCWild_X = 1;
        MainPlaneManager::Instance()->IndepLockExit(true);
        freeRunning_ = true;
        GameAudio().PlaySong(mode == static_cast<int>(Mode::FreeGame) ? Sirocco_Song::Sirocco_FreeGameBGM
                                                                      : Sirocco_Song::Sirocco_BuyFreeGameBGM);
        CollectLampPool->AddToActivePool(std::min(Round().RightRollActor, kMaxLampCount));
        FreeGameLook(true, mode == static_cast<int>(Mode::BoughtFreeGame));
        if (backdrop_) {
            backdrop_->alpha = 1;
            backdrop_->SetActive(true);
        }
        boughtLook_ = mode == static_cast<int>(Mode::BoughtFreeGame);
        totalFreeGameWin_ = Round().FeatureWin + Round().FreeGameTotalWin;
        LocalUpdate();
    } else if (mode == static_cast<int>(Mode::Respin)) {
        Round().IgnoreBetCheck = true;
        Round().SCWild_X = 1;
        MainPlaneManager::Instance()->IndepLockExit(true);
    }
    CheckBGM();
}

void Sirocco_QvGM::ShowStoredBoard() {
    if (!IsBoard(Round().SlotInfo)) {
        return;
    }
    SiroccoGM_ReSpinInfo = ReSpingCheck(SymbolsOf(Round().SlotInfo));
    Round().BankerPlayer = SiroccoGM_ReSpinInfo.ReSpinLeft;
    for (const int reel : SiroccoGM_ReSpinInfo.LampSprite_Position) {
        LampSpritePool->DisconnectionActiveLampSprite(reel);
    }
}

// --- Idle ---

void Sirocco_QvGM::OnIdle() {
    Lock = false;
    Flags().準備完成 = false;
}

bool Sirocco_QvGM::NextSpinIsFree() const {
    return freeRunning_ || SiroccoGM_ReSpinInfo.ReSpinLeft >= 1;
}

// The player is held at the machine while a respin is due; auto play or a skip starts the next spin by itself.
void Sirocco_QvGM::HoldForRespin() {
    if (SiroccoGM_ReSpinInfo.ReSpinLeft < 1) {
        Round().SCWild_X = 0;
        mBetController->ControlPanelButton(true);
        if (UserInterfaceInfo().CheckAuto()) {
            MainPlaneManager::Instance()->IndepLockExit(true);
        }
    } else {
        Round().SCWild_X = 1;
        mBetController->ControlPanelButton(false);
        MainPlaneManager::Instance()->IndepLockExit(true);
    }
}

Routine Sirocco_QvGM::BeforeSpin() {
    startsByItself_ = false;
    if (freeRunning_) {
        if (SiroccoGM_ReSpinInfo.ReSpinLeft == 0 && LampCount() == 0) {
            co_await FreeGameExit();
            // Back in the base game the idle state holds the player as after any spin.
            HoldForRespin();
        } else {
            Flags().準備完成 = true;
            co_return;
        }
    } else {
        HoldForRespin();
        if (scatterInfo.isBingo) {
            co_await FreeGameEnter();
            Flags().準備完成 = true;
            co_return;
        }
    }
    Flags().準備完成 = true;
    co_await Until([this] { return !AutoDelay; });
    // A due respin carries a counted auto run on, even when its count is spent and the panel has let it go.
    countedAutoRun_ = countedAutoRun_ && SiroccoGM_ReSpinInfo.ReSpinLeft > 0;
    startsByItself_ = std::exchange(NextGame, false) || (countedAutoRun_ && CheckBetCredit());
    LocalUpdate();
}

void Sirocco_QvGM::點擊命令() {
    if (_S->Is<Slot_State_Reset>() && (AutoDelay || UIBuyFreeSpin->IsOpen())) {
        return;
    }
    SlotGame::點擊命令();
}

void Sirocco_QvGM::發出開始訊號() {
    if (Lock || Flags().WaitServerLock || Flags().IsOpenGame) {
        return;
    }
    Lock = true;
    SlotGame::發出開始訊號();
}

// --- The request ---

Routine Sirocco_QvGM::WaitServer() {
    Round().SlotInfo_Frist.clear();
    Round().LeftRollActor = -1;
    if (!Sys().IsRealResult) {
        StartRoutine(DealTestRound());
    }
    return SlotGame::WaitServer();
}

// Without the server the base stores a test board of too few cells and no game mode. A frame later the reels draw a
// board of their own in its place, and the round takes the game mode that the server would give it: the free game's
// own in a free game, one that opens a free game on three ring scatters (a bought spin always has them), a respin
// while a lamp wild stands right of the first reel.
Routine Sirocco_QvGM::DealTestRound() {
    co_await NextFrame();
    SetRandomResult();
    Board board = reels->mResult;
    const bool bought = purchase > 0;
    if (bought && !freeRunning_) {
        std::vector<int> plain;
        for (int cell = 0; cell < std::ssize(board); ++cell) {
            if (board[cell] != LampWild && board[cell] != Wild && board[cell] != RingScatter) {
                plain.push_back(cell);
            }
        }
        while (!plain.empty() && std::ranges::count(board, static_cast<int>(RingScatter)) < kScattersToStart) {
            const int pick = Random::Range(0, static_cast<int>(plain.size()));
            board[plain[pick]] = RingScatter;
            plain.erase(plain.begin() + pick);
        }
    }
    Mode mode = Mode::Normal;
    if (freeRunning_) {
        mode = static_cast<Mode>(SiroccoGM_FreeGameInfo.Mode);
    } else if (std::ranges::count(board, static_cast<int>(RingScatter)) >= kScattersToStart) {
        mode = bought ? Mode::BoughtFreeGame : Mode::FreeGame;
    } else if (ReSpingCheck(board).ReSpinLeft >= 1) {
        mode = Mode::Respin;
    }
    CellMap cells;
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        cells[cell] = board[cell];
    }
    if (mode == Mode::Respin) {
        Round().SlotInfo_Frist = cells;
    }
    Round().SlotInfo = std::move(cells);
    Round().LeftRollActor = static_cast<int>(mode);
}

// A bought spin asks for its free game at a hundred bets on every played line, whatever multiple of the total bet the
// room prices it at on the button; the spin takes that price from the shown credit too.
void Sirocco_QvGM::SendBet() {
    if (purchase > 0) {
        purchase = Room().GetBetUnitValue() * kBoughtGameBets * MainUser().LineCount;
    }
    SlotGame::SendBet();
}

// The game mode comes after the board; a respin round also waits for its second board.
bool Sirocco_QvGM::HasResult() const {
    const int mode = Round().LeftRollActor;
    if (mode < 0) {
        return false;
    }
    if (mode == static_cast<int>(Mode::Respin)) {
        return IsBoard(Round().SlotInfo) && IsBoard(Round().SlotInfo_Frist);
    }
    return IsBoard(Round().SlotInfo);
}

void Sirocco_QvGM::StartRound() {
    startsByItself_ = false;
    winShow->Clear();
    LoopStandingSprites();
    UIBuyFreeSpin->button->interactable = false;
    SlotGame::StartRound();
}

// A counted auto run whose count runs out as this spin starts is switched off by the bet panel; the respins this spin
// brings still go on by themselves. One the player stops goes no further.
void Sirocco_QvGM::RollStart() {
    const bool paid = SiroccoGM_ReSpinInfo.ReSpinLeft < 1;
    const bool counted = UserInterfaceInfo().CheckAutoType() == kAutoCounted;
    SlotGame::RollStart();
    if (paid) {
        countedAutoRun_ = counted && !UserInterfaceInfo().CheckAuto();
    }
    if (!freeRunning_ && Round().LeftRollActor > 0) {
        MainPlaneManager::Instance()->IndepLockExit(true);
    }
}

// A respin, a free spin or a spin the server grants costs nothing; a purchase costs its price.
void Sirocco_QvGM::局數計數() {
    if (freeRunning_ || Round().FreeGameRound != 0 || Round().SpinsGameRound != 0 ||
        SiroccoGM_ReSpinInfo.ReSpinLeft >= 1) {
        return;
    }
    if (UserInterfaceInfo().CheckAutoType() == kAutoCounted) {
        --UserInterfaceInfo().AutoTime;
    }
    BuyFreeGame = false;
    CreditDeducten();
}

// A respin round whose board grows a lamp wild shows the board as it landed.
Board Sirocco_QvGM::ResultBoard() const {
    const Board board = SymbolsOf(Round().SlotInfo);
    if (Round().LeftRollActor == static_cast<int>(Mode::Respin) && ReSpingCheck(board).IsLampSpriteExtend) {
        return SymbolsOf(Round().SlotInfo_Frist);
    }
    return board;
}

// The box beside the reels: the free game's win and its multiplier.
void Sirocco_QvGM::LocalUpdate() {
    freeGame.bonusTime = freeRunning_;
    freeGame.spins = LampCount();
    freeGame.mutiplier = SiroccoGM_FreeGameInfo.ExOdds - risesToCome_;
    freeGame.bonusWin = totalFreeGameWin_;
    SlotGame::LocalUpdate();
    NarrowAmount(freeGamePanel->GetNode().Child("FreeGameBox").Child("FreeGameWin").Get<Text>(),
                 AmountPlace::RunningWin);
}

void Sirocco_QvGM::SetLampActive(int count) {
    CollectLampPool->AddToActivePool(count);
    LocalUpdate();
}

void Sirocco_QvGM::SetLampDeActive(int count) {
    CollectLampPool->RemoveFroActivePool(count);
    LocalUpdate();
}

void Sirocco_QvGM::關閉中獎動畫() {
    if (GameAudio().IsSpecialSongPlaying(Sirocco_Song::Sirocco_megawin)) {
        GameAudio().StopSong(Sirocco_Song::Sirocco_megawin);
        GameAudio().PlaySong(Sirocco_Song::Sirocco_NormalGameBGM);
    }
    SlotGame::關閉中獎動畫();
    LoopStandingSprites();
}

void Sirocco_QvGM::關閉大獎動畫() {
    if (GameAudio().IsSpecialSongPlaying(Sirocco_Song::Sirocco_megawin)) {
        GameAudio().StopSong(Sirocco_Song::Sirocco_megawin);
        GameAudio().PlaySong(Sirocco_Song::Sirocco_NormalGameBGM);
    }
    Slot_QvGM_Base::關閉中獎動畫();
}

bool Sirocco_QvGM::CheckBGM() {
    const AudioTag song = freeRunning_ ? (SiroccoGM_FreeGameInfo.Mode == static_cast<int>(Mode::BoughtFreeGame)
                                              ? Sirocco_Song::Sirocco_BuyFreeGameBGM
                                              : Sirocco_Song::Sirocco_FreeGameBGM)
                                       : Sirocco_Song::Sirocco_NormalGameBGM;
    if (GameAudio().IsSpecialSongPlaying(song) || GameAudio().IsSpecialSongPlaying(Sirocco_Song::Sirocco_megawin)) {
        return false;
    }
    GameAudio().PlaySong(song);
    return true;
}

// --- Buying ---

void Sirocco_QvGM::押注變更() {
    if (BuyFreeGame && IsBuySpin()) {
        ArmPurchase(UIBuyFreeSpin->Price());
    }
}

// The one price is the total bet times the room's multiple: shown, checked, sent and taken alike.
bool Sirocco_QvGM::BuyOffered() const {
    return !IsBuySpin() && !freeRunning_ && SiroccoGM_ReSpinInfo.ReSpinLeft <= 0;
}

void Sirocco_QvGM::WireBuyPanel() {
    UIBuyFreeSpin->offered = [this] { return BuyOffered(); };
    // From the confirmation through the bought free game the button stands without its price, dimmed.
    UIBuyFreeSpin->caption = [this]() -> std::optional<std::string> {
        return boughtLook_ ? std::optional<std::string>("") : std::nullopt;
    };
    // Opening the panel ends a celebration, but the wins behind it stay lit.
    UIBuyFreeSpin->keepsWinShow = true;
    UIBuyFreeSpin->onOpen.Subscribe(*this, [this] {
        關閉大獎動畫();
        GameAudio().PlaySound(Sirocco_CallBuyFreeButton);
    });
    UIBuyFreeSpin->onCancel.Subscribe(*this, [this] {
        GameAudio().PlaySound(Sirocco_BuyFreeButtonNo);
        if (BuyFreeGame && !IsBuySpin()) {
            // The purchase lapsed before its spin went out.
            BuyFreeGame = false;
            Round().FreeGameAction = false;
            Round().SCWild_X = 0;
            Round().IndepGameMode = 0;
            ChangaBGWhenEndFreeGame();
        }
    });
    UIBuyFreeSpin->onConfirm.Subscribe(*this, [this] {
        MainPlaneManager::Instance()->IndepLockExit(true);
        // The free game's end buys the next one by itself, without the panel and without a word.
        if (!buysByItself_) {
            GameAudio().PlaySound(Sirocco_BuyFreeButtonYes);
        }
        Round().FreeGameAction = true;
        BuyFreeGame = true;
        Round().SCWild_X = 1;
        Round().IndepGameMode = 1;
        boughtLook_ = true;
        mBetController->ControlPanelButton(false);
        GameAudio().StopSong(cues.normalSong);
        GameAudio().PlaySong(Sirocco_Song::Sirocco_BuyFreeGameBGM);
        StartRoutine(PlayGeneralFree());
    });
}

std::optional<PlayProbe::Tap> Sirocco_QvGM::NextFeatureTap() const {
    return IsBuySpin() && IsIdle() ? SpinButtonTap() : SlotGame::NextFeatureTap();
}

}  // namespace gh::sirocco

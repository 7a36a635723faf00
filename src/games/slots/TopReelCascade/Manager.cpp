#include "games/slots/TopReelCascade/Manager.h"

#include "core/SysManager.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "platform/Device.h"
#include "slot/SlotStates.h"
#include "slot/TestDraws.h"

namespace gh::top_reel_cascade {
namespace {

constexpr int kBoughtMode = 1;

// For the first look at the reels, and for play without a server.
Board RandomCells() {
    constexpr int kBoosterOneIn = 20;
    Board ids(kCellCount);
    for (int reel = kTopReel; reel <= kColumns; ++reel) {
        const Cells& cells = CellsOfReel(reel);
        const bool middle = reel > 1 && reel < kColumns;
        for (int row = 0; row < std::ssize(cells);) {
            const int symbol = Random::Source().OneIn(kBoosterOneIn) ? kBooster : Random::Range(1, kPlainSymbols + 1);
            const Box box = Random::Source().Pick(std::array{Box::Gold, Box::Silver, Box::None, Box::None, Box::None});
            const int length = middle ? Random::Range(1, std::min(kRows - row, kLongest) + 1) : 1;
            for (int part = 0; part < length; ++part) {
                ids[cells[row++]] = part > 0 ? kSameAsAbove : CellId(symbol, length > 1 ? box : Box::None);
            }
        }
    }
    return ids;
}

}  // namespace

CascadeGame::CascadeGame(const Edition& game) : edition(game) {
    tick = Tick::FixedStep;
    times.settle = 步驟時間單位[2];
}

// --- Set-up ---

void CascadeGame::OnCreate() {
    SlotGame::OnCreate();
    if (TsetStaticVar) {
        Room().TestProJectSetting("1_2_3_4_5_6_7_8_9_10_11_12_13_14_15_16_17_18_19_20", 0, 1, 40);
        Room().ConversionRaito = UserInterfaceInfo().Rate = 100;
        MainUser().SetCurCredit(20000);
        MainUser().LineCount = 10;
    }
}

void CascadeGame::OnStart() {
    SlotGame::OnStart();
    if (const std::vector<double> levels = BuyLevels(); !levels.empty()) {
        buyPanel->OfferLevels(levels);
    }
    opening->onPlayed.Subscribe(*this, [this] { CheckBGM(); });
    CheckBGM();
    Vibrate();
}

// The shared jackpots never sparkle over these games.
void CascadeGame::OnLateFrame() {
    Sys().JPEffect->SetActive(false);
}

Vec3 CascadeGame::紅包錨點位置(bool IsVertical) const {
    return IsVertical ? Vec3(-310, -581) : Vec3(-620, -225);
}

void CascadeGame::ShowFirstBoard() {
    const std::vector<Pieces> stored = DecodeSteps(SymbolsOf(Round().SlotInfo));
    window->Show(CheckFreeGame() && !stored.empty() ? stored.back() : DecodeSteps(RandomCells()).front());
}

std::optional<PlayProbe::Tap> CascadeGame::NextFeatureTap() const {
    if (information->canvasObj->ActiveSelf()) {
        return Tap{.node = information->btn_enter->GetNode()};
    }
    return SlotGame::NextFeatureTap();
}

void CascadeGame::TouchReels() {
    if (Flags().準備完成 && !_S->Is<Slot_State_Reset>()) {
        點擊命令();
    }
}

// --- The bet ---

double CascadeGame::SpinPrice() const {
    const double extra = UserInterfaceInfo().IsExtraBet ? Room().GetBetUnitValue() * Room().GetExtraBetUnitValue() : 0;
    return MainUser().TotalBet + extra;
}

// The shared bet check knows nothing of the extra bet, and a bet that the server refuses is never answered.
void CascadeGame::發出開始訊號() {
    if (!opening->IsOver()) {
        return;
    }
    const bool affordable = CorrectionPrecision(MainUser().CurCredit()) >= CorrectionPrecision(SpinPrice());
    if (affordable || NextSpinIsFree() || IsBuySpin()) {
        SlotGame::發出開始訊號();
        return;
    }
    mBetController->IndepGameAutoReset();
    mBetController->ControlPanelButton(false);
    Flags().準備完成 = true;
    banner->StartRoutine(banner->Show({.title = Tr("cascade.no_credit"), .note = Tr("cascade.no_credit_note")}, 2));
}

void CascadeGame::StartIndepGame() {
    IndepGameLevel = buyPanel->level + 1;
    StartRoutine(Purchase(buyPanel->Price()));
}

Routine CascadeGame::Purchase(double price) {
    constexpr float kFireworksTime = 1.2f;
    Flags().準備完成 = false;
    GameAudio().PlaySound(edition.sounds.buy);
    ArmPurchase(price);
    prepaid_ = true;
    MainUser().AddArtCredit(-price);
    MainUser().SetArtWinCredit(0);
    LocalUpdate();
    Fireworks->SetActive(true);
    co_await Seconds(kFireworksTime);
    Fireworks->SetActive(false);

    Flags().準備完成 = true;
    if (CorrectionPrecision(MainUser().CurCredit()) >= CorrectionPrecision(price)) {
        點擊命令();
    }
    // If it has not gone out, nothing else is staked in its place.
    if (IsBuySpin()) {
        ArmPurchase(0);
        prepaid_ = false;
        IndepGameLevel = 0;
        MainUser().SetArtCredit(MainUser().CurCredit());
        LocalUpdate();
    }
}

void CascadeGame::DrawForTesters() {
    InterfaceInfomation& display = UserInterfaceInfo();
    const auto mixed = EBIFMixTest::Instance();
    const auto extraTest = ExtraBetTest::Instance();
    const auto buyTest = BuyIndepGameTest::Instance();
    const bool bought = IsBuySpin() || IndepGameLevel > 0;
    if (mixed && (!display.IsExtraBet || !bought)) {
        mixed->RandomMixed();
    }
    if (!mixed && extraTest && !display.IsExtraBet) {
        extraTest->RandomExtraBet();
    }
    if (!mixed && buyTest && !bought) {
        buyTest->RandomBuyIndepGame();
    }
    const bool drawn = (buyTest && std::exchange(display.IsBuyIndepGame, false)) || (mixed && mixed->TestIndepActive);
    if (drawn && !bought && !NextSpinIsFree()) {
        const std::vector<double> levels = BuyLevels();
        IndepGameLevel = Random::Range(1, std::ssize(levels) + 1);
        ArmPurchase(MainUser().TotalBet * (levels.empty() ? Room().IndepGameBetMulti : levels.at(IndepGameLevel - 1)));
    }
}

Routine CascadeGame::WaitServer() {
    DrawForTesters();
    if (!Sys().IsRealResult) {
        After(0, [] {
            for (int key = 0; int id : RandomCells()) {
                Round().SlotInfo[key++] = id;
            }
        });
    }
    return SlotGame::WaitServer();
}

// A purchase with a choice of levels sends the level in the extra bet's place.
void CascadeGame::SendBet() {
    int extraBet = UserInterfaceInfo().IsExtraBet ? MainUser().ExtraBetUnitIndex + 1 : 0;
    if (purchase > 0 && !BuyLevels().empty()) {
        extraBet = IndepGameLevel;
    }
    const std::vector<double> bets{Room().GetBetUnitValue()};
    SocketController::SendActorBetUpdate(bets, extraBet, purchase > 0 ? kBoughtMode : 0, purchase);
}

bool CascadeGame::HasResult() const {
    return std::ssize(Round().SlotInfo) >= kCellCount;
}

double CascadeGame::CreditDeducten() {
    if (!std::exchange(prepaid_, false)) {
        MainUser().AddArtCredit(purchase > 0 ? -purchase : -SpinPrice());
    }
    return MainUser().ArtCredit();
}

// --- The roll ---

// The shown win adds up over a free game.
void CascadeGame::RollStart() {
    const double soFar = freeGame.bonusTime ? freeGame.bonusWin : 0;
    SlotGame::RollStart();
    MainUser().SetArtWinCredit(soFar);
    if (purchase > 0 && CheckFreeGame()) {
        MainPlaneManager::Instance()->LockExit(true);
    }
    if (!freeGame.bonusTime) {
        magnificationController->Set(0);
    }
    BingoTime_Now = 0;
    IsBingoArtSkip = false;
    LocalUpdate();
}

Board CascadeGame::ResultBoard() const {
    return TsetStaticVar ? RandomCells() : SlotGame::ResultBoard();
}

Outcome CascadeGame::Evaluate(const Board& board) {
    WinCalculate cascade(PaysInForce(edition.pays, Room().MagnificationForm), stake.totalBet,
                         freeGame.bonusTime ? magnificationController->Value() : 0, edition.carry);
    for (Pieces& step : DecodeSteps(board)) {
        cascade.Check_GameResult(std::move(step));
    }
    steps = cascade.Steps();
    lastMultiplier = freeGame.bonusTime ? cascade.Meter() : OnBoard(steps.back().Multiplier);
    Outcome whole;
    whole.extra = cascade.Total();
    return whole;
}

void CascadeGame::ReelRoll() {
    window->ReelRoll(steps.front(), edition.paces.at(SpeedLevel()));
}

void CascadeGame::PaintCell(CellView&, int cell) {
    window->PaintColumnCell(cell);
}

bool CascadeGame::ReelsAtRest() const {
    return window->AtRest();
}

}  // namespace gh::top_reel_cascade

#include "base/Strings.h"
#include "games/slots/SunnyShoreFiesta/Manager.h"
#include "games/slots/SunnyShoreFiesta/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"

namespace gh::sunny_shore_fiesta {
namespace {

using enum SunnyShoreFiesta_Song;
using enum SunnyShoreFiesta_Sound;

constexpr float kRecoveryWait = 1;
constexpr float kSettlementTime = 3.5f;
constexpr float kAutoBuyCelebration = 0.1f;

}  // namespace

// The longer the free games' win or the feature's, the smaller both are written: in full from six characters down,
// and at 7/8, 6/8 and 5/8 of that for up to eight, up to ten and more.
float SettlementScale(std::size_t longest) {
    constexpr float kFull = 0.8f;
    const float scale = longest > 10 ? 0.5f : longest > 8 ? 0.6f : longest > 6 ? 0.7f : kFull;
    return scale / kFull;
}

std::array<Vec2, 2> SettlementPlaces(std::size_t longest) {
    // The band's middle is where the shortest wins stand.
    constexpr float kShortHeight = 40;
    const auto at = [](float left, float right, float height) {
        return std::array{Vec2(left, height - kShortHeight), Vec2(right, height - kShortHeight)};
    };
    return longest > 10  ? at(-150.6f, 170.7f, 25.6f)
           : longest > 8 ? at(-162.6f, 160.7f, 32.4f)
           : longest > 6 ? at(-162.6f, 160.7f, 33.6f)
                         : at(-162.6f, 160.7f, kShortHeight);
}

// --- Recovery: the seat's reply held a grid ---

void SunnyShoreFiesta_QvGM::Resume() {
    const GameInfoGlobal& round = Round();
    if (std::ssize(round.WheelInfo) < kCells) {
        return;
    }
    recovered_ = true;
    MainPlaneManager::Instance()->IndepLockExit(true);
    mBetController->ControlPanelButton(true);
    MainUser().SetArtCredit(round.IndepGameFeatureWin);
    Calculator.SetTable(round.WheelInfo);
    CalculateFirstCount();
    SetWin = round.IndepGameWinAcc;
    const bool free = round.LeftRollActor == 1;
    const bool bought = round.IndepGameMode == 1;
    // The free-game counts of the reply stand only for a free game: otherwise they may be another round's.
    FreeGameRestNum = free ? std::max(round.FreeGameRoundTotal - round.FreeGameRound, 0) : 0;
    FGFirstSetWin = free ? round.FeatureWin : 0;
    FGTotalWin = free ? round.FreeGameTotalWin - round.FeatureWin : 0;
    if (bought) {
        BuyFreeSocketFlag = BuyFreeGameModeFlag = true;
        featurePrice_ = MainUser().TotalBet * Room().IndepGameBetMulti;
        UIManager->BuyFreeButtonMaskObj->SetActive(true);
    }
    if (free) {
        freeGame.Grant(FreeGameRestNum, FGFirstSetWin);
        freeGame.spins = FreeGameRestNum;
        Round().IgnoreBetCheck = true;
        UIManager->SetShowGirlState(1, 1);
        UIManager->ChangeBG(true);
        UIManager->ChangeReelBG(bought ? 2 : 1);
        MainPlaneManager::Instance()->LockExit(true);
    } else {
        UIManager->SetShowGirlState(2, 1);
        if (bought) {
            // The next spin goes out, and is charged, as the bought one; only the button's cover says so.
            ArmPurchase(featurePrice_);
        }
    }
    CheckBGM();
    LocalUpdate();
    LogInfo("DisconnectionRecover");
}

// A second on the restored grid, then the main game's next spin, or the free games where they stood. The spin button
// is dead through it, and through the end of free games that had none left.
Routine SunnyShoreFiesta_QvGM::BeforeSpin() {
    if (!std::exchange(recovered_, false)) {
        co_return;
    }
    recovering_ = true;
    HoldIdleState();
    MainPlaneManager::Instance()->IndepLockExit(true);
    subState_ = "DisconnectionRecover";
    MainUser().SetArtCredit(Round().IndepGameFeatureWin);
    co_await Seconds(kRecoveryWait);
    if (freeGame.bonusTime) {
        Round().IndepGameMode = 1;
        if (FreeGameRestNum < 1) {
            // The seat's credit stays through the end panel, the wave and the celebration.
            co_await ExitFreeGames();
            // ...and the main game begins as after any other free games: its pose, its music, the exit given back.
            OnIdle();
        }
    }
    MainUser().SetArtCredit(MainUser().CurCredit());
    if (!freeGame.bonusTime) {
        MainPlaneManager::Instance()->IndepLockExit(false);
    }
    recovering_ = false;
    _S->NextStep();
    LocalUpdate();
}

void SunnyShoreFiesta_QvGM::LocalUpdate() {
    freeGame.spins = FreeGameRestNum;
    freeGame.FeatureWin = FGFirstSetWin;
    freeGame.bonusWin = FGTotalWin + FGFirstSetWin;
    SlotGame::LocalUpdate();
}

// --- Into and out of the free games ---

Routine SunnyShoreFiesta_QvGM::EnterFreeGames() {
    subState_ = "FGEnter";
    FGFirstSetWin = SetWin;
    FGTotalWin = 0;
    Round().IndepGameMode = 1;
    Round().IgnoreBetCheck = true;
    MainPlaneManager::Instance()->LockExit(true);
    freeGame.Grant(FreeGameRestNum, SetWin);
    co_await UIManager->PlayWave(true, BuyFreeGameModeFlag);
    LocalUpdate();
}

// The spin button is dead through the end panel and the wave, and lit again for the celebration.
Routine SunnyShoreFiesta_QvGM::ExitFreeGames() {
    endsFreeGames_ = true;
    Flags().準備完成 = false;
    subState_ = "PlayFGEndDisplay";
    const double total = FGTotalWin + FGFirstSetWin;
    GameAudio().PlaySound(FreeGameEnd);
    const std::string gameWin = CreditText(FGTotalWin);
    const std::string featureWin = CreditText(FGFirstSetWin);
    const std::size_t longest = std::max(DecodeUtf8(gameWin).size(), DecodeUtf8(featureWin).size());
    const std::array<Vec2, 2> places = SettlementPlaces(longest);
    BannerText text{.title = BuyFreeGameModeFlag ? Tr("ssf.bought_over") : Tr("slot.total_win"),
                    .headline = CreditText(total),
                    .rows = {{Tr("slot.game_win"), gameWin}, {Tr("slot.feature_win"), featureWin}},
                    .rowValueScale = SettlementScale(longest),
                    .rowPlaces = {places.begin(), places.end()}};
    co_await banner->Show(text, kSettlementTime);

    subState_ = "PlayWave";
    co_await UIManager->PlayWave(false, false);

    subState_ = "BigWin";
    const int level = GetAwardShowType(total);
    float seconds = 0;
    if (level > 1) {
        GameAudio().StopSong(BuyFreeGameModeFlag ? AudioTag(BuyFreeGameBGM) : AudioTag(FreeGameBGM));
        seconds = GetAwardShowTime(level);
        if (UserInterfaceInfo().IsBuyIndepGame && BuyFreeGameModeFlag) {
            seconds = std::min(seconds, kAutoBuyCelebration);
        }
    }
    co_await PlayBigWin(level, seconds, total);

    subState_ = "End";
    Round().FreeGameAction = false;
    Round().IgnoreBetCheck = false;
    FGTotalWin = FGFirstSetWin = 0;
    Round().IndepGameMode = 0;
    MainPlaneManager::Instance()->LockExit(false);
    const bool bought = BuyFreeGameModeFlag;
    EndBoughtMode();
    if (bought) {
        if (UserInterfaceInfo().IsBuyIndepGame && CheckBuyFreeAvailable()) {
            BuyConfirmed();  // auto-buy: the next feature at once
            ArmPurchase(buyPanel->Price());
        } else {
            UserInterfaceInfo().AutoReset();
        }
    }
    LocalUpdate();
}

// --- The purchase ---

void SunnyShoreFiesta_QvGM::BuyConfirmed() {
    Round().IndepGameMode = 1;
    UIManager->BuyFreeButtonMaskObj->SetActive(true);
    BuyFreeSocketFlag = true;
    featurePrice_ = buyPanel->Price();
    MainPlaneManager::Instance()->IndepLockExit(true);
    mBetController->ControlPanelButton(false);
    GameAudio().PlaySound(BuyFreeButton_O);
    UIManager->ChangeReelBG(2);
    Flags().準備完成 = false;
    UIManager->StartRoutine(UIManager->PlayBubble());
}

// A purchase is spent by the round it bought; one that lapsed, or bought no free game, leaves nothing armed.
void SunnyShoreFiesta_QvGM::EndBoughtMode() {
    BuyFreeSocketFlag = BuyFreeGameModeFlag = false;
    featurePrice_ = 0;
    ArmPurchase(0);
    if (!freeGame.bonusTime) {
        Round().IndepGameMode = 0;
        UIManager->BuyFreeButtonMaskObj->SetActive(false);
        UIManager->ChangeReelBG(0);
    }
}

// The credit covers the price, and the price lies within the room's limits for buying.
bool SunnyShoreFiesta_QvGM::CheckBuyFreeAvailable() const {
    const double multiple = Room().IndepGameBetMulti;
    const double price = Room().GetBetUnitValue() * (MainUser().LineCount * multiple);
    const double lowest = Room().IndepMinRateLimit * multiple;
    const double highest = Room().IndepMaxRateLimit * multiple;
    return CorrectionPrecision(MainUser().CurCredit()) >= CorrectionPrecision(price) && price >= lowest &&
           price <= highest;
}

}  // namespace gh::sunny_shore_fiesta

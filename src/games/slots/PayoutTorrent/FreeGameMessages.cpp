#include "games/slots/PayoutTorrent/FreeGameMessages.h"

#include <utility>

#include "engine/motion/Tween.h"
#include "games/slots/PayoutTorrent/Manager.h"

namespace gh::payout_torrent {
namespace {

using Flow = FreeGameFlow_enum;
using Kind = FreeGameMessage_enum;

// In seconds.
constexpr double kStartTime = 3;
constexpr double kSettlementTime = 5;
constexpr double kExtraSpinsTime = 4;
constexpr double kAfterSettlement = 3;
constexpr double kAfterExtraSpins = 0.2;
constexpr double kWaveTime = 1;
constexpr double kBeforeFirstSpin = 2;
// A settlement folds back twice as fast as it opened; the other messages as fast.
constexpr float kSettlementClosingSpeed = 2;

std::string Dollars(double amount) {
    return "$" + FormatNumber(amount);
}

}  // namespace

PayoutTorrent_FreeGame::PayoutTorrent_FreeGame(PayoutTorrent_QvGM& game) : mQvGM(game) {}

void PayoutTorrent_FreeGame::_Awake() {
    TakeBackdrop();
    initital_Parameter();
    mQvGM->_S->NextStep();
}

void PayoutTorrent_FreeGame::initital_Parameter() {
    freeGameFlow_enum = Flow::Anim;
    freeGameMessage_enum = Kind::FreeGame_msg;
    mQvGM->freeGame.Recount();
    SetBonusTime(CheckFreeGame());
}

void PayoutTorrent_FreeGame::FindAndSetBous() {
    mQvGM->freeGame.Recount();
    mQvGM->freeGame.spins = Round().FreeGameRoundTotal;
    SetBonusTime(true);
}

void PayoutTorrent_FreeGame::OpneSGMessage(Kind kind) {
    TakeBackdrop();
    Banner& banner = *mQvGM->banner;
    switch (kind) {
        case Kind::None: break;
        case Kind::FreeGame_Start:
            CountSpins();
            banner.Open(FreeSpinsWonText(mQvGM->freeGame.spins));
            shown_ = kind;
            StartRoutine(CloseLater());
            break;
        case Kind::FreeGame_msg:
            FindAndSetBous();
            // Only a settlement goes; a start or extra-spins message stands.
            if (shown_ == Kind::Settlement) CloseBanner();
            break;
        case Kind::Settlement:
            GameWin -= FeatureWin;
            TotalWin = GameWin + FeatureWin;
            banner.Open(
                {.title = Tr("slot.total_win"),
                 .headline = Dollars(TotalWin),
                 .rows = {{Tr("slot.game_win"), Dollars(GameWin)}, {Tr("slot.feature_win"), Dollars(FeatureWin)}}});
            shown_ = kind;
            mQvGM->chk_FGSettlement = true;
            StartRoutine(CloseLater());
            break;
        case Kind::FreeGame_ag:
            banner.Open(MoreFreeSpinsText(Round().FreeGameRoundAdd));
            shown_ = kind;
            StartRoutine(CloseExtraSpinsLater());
            break;
    }
}

// The start's closing takes any message down; the settlement's and the extra spins' each their own.
void PayoutTorrent_FreeGame::CloseSGMessage(Kind kind) {
    const bool extraSpinsShown = shown_ == Kind::FreeGame_Start || shown_ == Kind::FreeGame_ag;
    if (kind == Kind::Settlement && shown_ == Kind::Settlement) {
        CloseBanner(kSettlementClosingSpeed);
    } else if (kind == Kind::FreeGame_Start || (kind == Kind::FreeGame_ag && extraSpinsShown)) {
        CloseBanner();
    }
    switch (kind) {
        case Kind::None: break;
        case Kind::FreeGame_Start:
            StartRoutine(BeginLater());
            PlayWave();
            break;
        case Kind::FreeGame_msg: freeGameFlow_enum = Flow::FreeGame; break;
        case Kind::Settlement:
            freeGameFlow_enum = Flow::FreeGame_end;
            PlayWave();
            NextStepAfter(kAfterSettlement);
            break;
        case Kind::FreeGame_ag: NextStepAfter(kAfterExtraSpins); break;
    }
    freeGameMessage_enum = Kind::None;
}

// A settlement's closing waits longer and celebrates, once: the mark goes with its celebration, so the next free
// game's messages close at their own pace.
Routine PayoutTorrent_FreeGame::CloseLater() {
    co_await Seconds(mQvGM->chk_FGSettlement ? kSettlementTime : kStartTime);
    CloseSGMessage(freeGameMessage_enum);
    co_await Seconds(kWaveTime);
    const bool running = Round().FreeGameRoundTotal != Round().FreeGameRound;
    mQvGM->freeBackImage = running;
    SetBonusTime(running);
    if (std::exchange(mQvGM->chk_FGSettlement, false)) {
        OpenCelebrateAnimation();
    } else {
        co_await Seconds(1);
    }
    CountSpins();
}

Routine PayoutTorrent_FreeGame::CloseExtraSpinsLater() {
    co_await Seconds(kExtraSpinsTime);
    CloseSGMessage(freeGameMessage_enum);
    CountSpins();
}

Routine PayoutTorrent_FreeGame::BeginLater() {
    co_await Seconds(kWaveTime);
    mQvGM->freeBackImage = true;
    initital_Parameter();
    NextStepAfter(kBeforeFirstSpin);
}

// The free spins alone choose the celebration, which shows the whole win.
void PayoutTorrent_FreeGame::OpenCelebrateAnimation() {
    LogInfo("中獎倍率: {}", FormatNumber(CalculateAwardRate(GameWin)));
    const int type = GetAwardShowType(GameWin);
    mQvGM->CelebratAnim_Start(type, GetAwardShowTime(type), TotalWin);
}

// The free game's box follows the flag.
void PayoutTorrent_FreeGame::SetBonusTime(bool running) {
    mQvGM->freeGame.bonusTime = running;
    mQvGM->LocalUpdate();
}

void PayoutTorrent_FreeGame::CountSpins() {
    mQvGM->freeGame.Recount();
    mQvGM->LocalUpdate();
}

// A flash over the reels, under which the backdrop changes.
void PayoutTorrent_FreeGame::PlayWave() {
    Image& wave = AddBox(*mQvGM->reels, "Wave", look::kGold.WithAlpha(0.6f), {}, mQvGM->reels->GetNode().size, 14);
    wave.additive = true;
    Tweens::Fade(wave.GetNode(), 0, kWaveTime).OnComplete([node = Ref<Node>(wave.GetNode())] { node->Destroy(); });
}

// From the first call on, the backdrop stands as it stood until a message changes it.
void PayoutTorrent_FreeGame::TakeBackdrop() {
    if (!mQvGM->freeBackImage) mQvGM->freeBackImage = mQvGM->freeGame.bonusTime;
}

void PayoutTorrent_FreeGame::CloseBanner(float speed) {
    mQvGM->banner->CloseBackwards(speed);
    shown_ = Kind::None;
}

void PayoutTorrent_FreeGame::NextStepAfter(double seconds) {
    After(seconds, [this] { mQvGM->_S->NextStep(); });
}

}  // namespace gh::payout_torrent

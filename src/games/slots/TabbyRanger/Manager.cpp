#include "games/slots/TabbyRanger/Manager.h"

#include "base/Strings.h"
#include "core/notices/Marquees.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Pointer.h"
#include "games/slots/TabbyRanger/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/SlotStates.h"
#include "slot/kit/BarFigures.h"

namespace gh::tabby_ranger {
namespace {

using enum TabbyRanger_Sound;
using Song = TabbyRanger_Song;

constexpr Color kFaded = Gray(1, 75 / 255.f);  // a cell behind a win

// The reels stop 0.2 s apart, 0.3 s in a free game; in turbo all stop together after 0.15 s. Reel 4 waits the third
// step time and then the fifth with its hint frame up.
constexpr float kStopGap = 0.2f;
constexpr float kFreeStopGap = 0.3f;
constexpr StopRhythm kRhythm{.gap = kStopGap,
                             .turboWait = 0.15f,
                             .holdLead = Slot_QvGM_Base::步驟時間單位[2],
                             .hold = Slot_QvGM_Base::步驟時間單位[4]};
constexpr int kHintReel = 4;

constexpr float kFreeTitle = 3;
constexpr float kBuyGuard = 1.1f;
// A purchase asks the server for so many bet units, whatever the room's lines and multiple, which price the button.
constexpr double kPurchaseUnits = 2500;
// What the round of a purchase takes off the shown credit, in total bets.
constexpr double kPurchaseBets = 100;

// The settlement's count-up: s grows by (v + 10) a second while v grows by the second, for at most 2.5 s.
constexpr double kCountUpLongest = 2.5;
constexpr double kCountUpBase = 10;
// Once counted the settlement stands 6 s, and 2 s more as its message closes; then it goes at once.
constexpr float kSettlementShown = 6;
constexpr float kSettlementClosing = 2;

// The marquees stand lower from the end of the free game's title until its settlement has closed.
constexpr float kMarqueeY = 304.5f;
constexpr float kFreeGameMarqueeY = 252.5f;

// The pause before the next round, on the state's clock: longer under auto play after boots or scatters.
constexpr float kEndPause = 1;
constexpr float kEndPauseScatters = 1.5f;
constexpr float kEndPauseBoots = 2;

// The wind-up of a bought free game after its last spin's stops, in seconds.
constexpr float kWindUpCheck = 0.3f;
constexpr float kWindUpLead = 1.5f;
constexpr float kWindUpStep = 1;

// The bar's figures, by the value they read, largest first.
struct FigureStep {
    double from;
    float scale;
};
constexpr FigureStep kFigureSteps[] = {{100'000'000, 1.2f}, {1'000'000, 1.5f}};

}  // namespace

TabbyRanger_QvGM::TabbyRanger_QvGM() {
    cues = {.normalSong = Song::TRA_NormalGame_BGM,
            .freeSong = Song::TRA_FreeGame_BGM,
            .reelStart = TRA_reelstart,
            .reelStop = TRA_reelstop,
            .celebration = TRA_megawin,
            .freeGameStart = TRA_FreeGame_title,
            .settlement = TRA_FreeGame_settlement};
    rhythm = kRhythm;
    times.settle = 步驟時間單位[1];
    times.skipGuard = 0.1f;
    times.countUpSlow = 0.5;
    tick = Tick::Both;
}

double TabbyRanger_QvGM::BuyPrice() {
    return Room().GetBetUnitValue() * (Room().LineMaxLimit * Room().IndepGameBetMulti);
}

Vec2 TabbyRanger_QvGM::BuyPriceScale(double price) {
    struct Step {
        double below;
        float width;
    };
    constexpr Step kSteps[] = {{1'000'000, 0.8f}, {10'000'000, 0.75f}};
    constexpr float kWidest = 0.6f;
    constexpr float kHeight = 0.8f;
    for (const Step& step : kSteps) {
        if (price < step.below) {
            return {step.width, kHeight};
        }
    }
    return {kWidest, kHeight};
}

void TabbyRanger_QvGM::押注變更() {
    SlotGame::押注變更();
    plainPrice_ = false;
    shortUncovered_ = false;
    // A purchase confirmed and not yet sent stays, at the price of the new bet.
    if (IsBuySpin() && Round().IndepGameMode == 1 && !freeGame.bonusTime) {
        ArmPurchase(BuyPrice());
    }
}

void TabbyRanger_QvGM::CoinBuild(int index, int index2, int type) {
    constexpr float kFlight = 1;
    constexpr float kQuickSpeed = 1;
    const auto maxHeight = static_cast<float>(Random::Range(-5, 5));
    const Vec3 start = Accumulate_StartPosition.at(index);
    const Vec3 end = Accumulate_StartPosition.at(index2);
    if (type == 1) {
        accumulate->BuidBig(start, end, maxHeight, kFlight, kQuickSpeed);
    } else {
        accumulate->BuidSmall(start, end, maxHeight, kFlight, kQuickSpeed);
    }
}

void TabbyRanger_QvGM::LocalUpdate() {
    SlotGame::LocalUpdate();
    ForEachBarFigure(*this, [](Text& figure, std::string_view reads) {
        std::string digits(reads);
        std::erase(digits, ',');
        const std::optional<double> value = ParseDouble(digits);
        for (const FigureStep& step : kFigureSteps) {
            if (value && *value >= step.from) {
                ScaleWithinRoom(figure, step.scale);
                return;
            }
        }
    });
}

void TabbyRanger_QvGM::局數計數() {
    const GameInfoGlobal& round = Round();
    if (round.IndepGameMode != 1) {
        SlotGame::局數計數();
        return;
    }
    if (round.FreeGameRound == 0) {
        MainUser().AddArtCredit(-kPurchaseBets * MainUser().TotalBet);
    }
}

void TabbyRanger_QvGM::OnCreate() {
    SlotGame::OnCreate();
    Room().SetLineMinLimit(std::ssize(kLines));
}

void TabbyRanger_QvGM::OnStart() {
    buy_->price = &BuyPrice;
    buy_->offered = [this] { return !IsBuySpin() && Round().IndepGameMode == 0; };
    buy_->onConfirm.Subscribe(*this, [this] { ArmBoughtGame(); });
    buy_->priceScale = [](std::size_t) { return BuyPriceScale(BuyPrice()); };
    // The price itself must lie within the room's limits for buying, each taken the room's multiple for a bought game.
    buy_->inRange = [] {
        const double multiple = Room().IndepGameBetMulti;
        const double price = CorrectionPrecision(BuyPrice());
        return price >= CorrectionPrecision(Room().IndepMinRateLimit * multiple) &&
               price <= CorrectionPrecision(Room().IndepMaxRateLimit * multiple);
    };
    // Through a bought game a picture of its own covers the button, its price included.
    buy_->face = [this]() -> std::optional<std::string> {
        return boughtFace_ ? std::optional<std::string>("BuyButtonBought") : std::nullopt;
    };
    // Once a bought game has gone back to the base game the button is uncovered, where the price allows, though it
    // takes no tap for a second more.
    // Once the last free spin's win has counted up it is uncovered whatever the price, until it is tapped, the bet
    // changes or the next spin is asked for; short of the price it takes no tap then, and is covered by one.
    buy_->litWhileLocked = [this] {
        return boughtFace_ || (buyHeld_ && Round().IndepGameMode == 0 && buy_->IsAffordable()) ||
               (shortUncovered_ && Round().IndepGameMode == 0 && !IsBuySpin());
    };
    PointerArea& shortTap = buy_->button->GetNode().Add<PointerArea>();
    shortTap.takesDrags = false;
    shortTap.onClick.Subscribe(*this, [this](const PointerEvent&) { shortUncovered_ = false; });
    buy_->caption = [this]() -> std::optional<std::string> {
        if (boughtFace_) {
            return std::string();
        }
        if (!plainPrice_) {
            return std::nullopt;
        }
        const InterfaceInfomation& display = UserInterfaceInfo();
        return display.CreditConvertRatioForText(BuyPrice(), display.IsRate, false, true);
    };
    // Once a base spin's reels are down the button can be pressed again, through the win show and under auto play,
    // which the dialog then ends; so it can once the last free spin's win has counted up under the free game's
    // settlement, until the next spin. It closes only a big win's celebration.
    // Through a spin game it stays locked until the spin game's settlement, unless a bought game it was played in has
    // gone back to the base game meanwhile. From the stop it stays lit, without a frame's break as the show gives way
    // to the next round, until the next spin is asked for.
    buy_->windingUp = [this] {
        const bool betweenRounds = _S && _S->Is<Slot_State_Reset>() && !Flags().WaitServerLock && !Flags().IsOpenGame;
        const bool afterBaseStop = _S && (_S->Is<Slot_State_ScoreAnimation>() || betweenRounds) && reels->AtRest() &&
                                   !playsSpinGame_ && !freeGame.bonusTime && !Round().FreeGameAction;
        const bool settling = freeGameSettled_ && IsLastFreeSpin() && !buyHeld_;
        // From a spin game's settlement on, in the base game or on a free game's last spin, until the next spin, it
        // shows whether the price is affordable. Before a free game's last spin it stays locked: a purchase armed there
        // would go out with the next free spin.
        const bool spinSettled = buyAtSpinSettlement_ && (!Round().FreeGameAction || IsLastFreeSpin()) && !buyHeld_;
        // A second after a bought game has gone back to the base game it wakes, as far as the price allows, through a
        // spin game that its last spin opened too.
        return (((afterBaseStop || settling) && !bonus.spinTime) || spinSettled || boughtWoundUp_) &&
               Round().IndepGameMode == 0 && !IsBuySpin() && MainPlaneManager::Instance()->LoadGame;
    };
    buy_->keepsWinShow = true;
    // A bet plane the player has open stays open under the dialog.
    buy_->leavesAnOpenBetPlane = true;
    // ...and auto play as it stands: a count armed on the auto plane, which the dialog closes, stays armed under it.
    buy_->keepsAutoPlay = true;
    buy_->givesWayToArmedAuto = false;
    buy_->shortConfirmStaysOpen = true;
    buy_->onOpen.Subscribe(*this, [this] {
        plainPrice_ = false;
        UserInterfaceInfo().IsAutoSetting = false;
        if (mBetController->AllMode == BetButtonMode::AutoStop) {
            mBetController->PanelButten();
        }
    });
    buy_->onCancel.Subscribe(*this, [this] {
        if (!IsBuySpin() && Round().IndepGameMode == 1 && !freeGame.bonusTime) {
            EndBoughtMode();
        }
    });
    // The roll sounds as the last reel is held, half a second before its hint frame.
    reels->onHoldBegins.Subscribe(*this, [] { GameAudio().PlaySound(TRA_reelroll); });
    SlotGame::OnStart();
    // Every reel rings its stop as it is told to stop (the spin game's cells as their turns come, SpinRound), each
    // reel of a quick stop again, stopped or not; a ring still sounding is not started again, so stops that come
    // together ring once.
    reels->onToldToStop.Subscribe(*this, [this](int) { PlayOnce(cues.reelStop); });
    // Every boots that a cell of the spin game catches rings.
    board_->onCaught.Subscribe(*this, [](int) { GameAudio().PlaySound(TRA_BootsHit); });
    freeGamePanel->boxUp = [this](const FreeGameTracker& game) { return game.bonusTime && AnimEnd; };
    // The box writes the spins left and the win, and no multiplier, whatever the free game's is.
    freeGamePanel->multiplierText = [](int) { return std::string(); };
    // A paying line fades the other cells; no line is drawn.
    winShow->drawsPaths = false;
    winShow->dimming = {.picture = kFaded, .label = kFaded};
}

void TabbyRanger_QvGM::點擊命令() {
    if (_S && _S->Is<Slot_State_Reset>() && IsBuySpin() && !PurchaseStands()) {
        ArmPurchase(0);
        EndBoughtMode();
    }
    SlotGame::點擊命令();
}

// --- Taking up what the seat left ---

void TabbyRanger_QvGM::Resume() {
    PlayGameSong(cues.normalSong);
    GameInfoGlobal& round = Round();
    round.IndepGameMode = round.Prize != 0 ? 1 : 0;
    if (round.IndepGameThisRound == kBoughtGameRounds) {
        round.IndepGameMode = round.IndepGameThisRound = 0;
    }
    round.SCWild_X = round.HSAWild_X = round.IndepGameMode;
    const bool spinsLeft = round.FreeGameAction && round.FreeGameRound != round.FreeGameRoundTotal;
    restoresSpinGame_ = round.LBonus > 0;
    if (!spinsLeft) {
        return;
    }
    // The settlement will count what the free spins won, without the spin that opened the game. For a bought game the
    // seat's total already holds its win so far: it is taken once, not added to itself again.
    freeGame.Begin(0, round.FreeGameTotalWin - round.FeatureWin);
    // A bought one has a reel background of its own until it is over.
    ShowBackdrop(round.IndepGameMode > 0 ? 3 : 1);
    PlayGameSong(cues.freeSong);
    if (round.IndepGameMode > 0) {
        buyHeld_ = true;
        boughtFace_ = true;
        ShowBoughtLook();
        After(0.2, [] { MainPlaneManager::Instance()->IndepLockExit(true); });
        mBetController->ControlPanelButton(false);
    } else {
        MainPlaneManager::Instance()->LockExit(true);
        freeGame.mutiplier = 1;
    }
    // The free game's box fades in, as it does when a free game opens.
    AnimEnd = true;
    LocalUpdate();
    freeGamePanel->GetNode().Child("FreeGameBox").Get<Animator>().Play("FadeIn");
}

// The free game's song and the others change only where a feature opens or closes, so that a big win's fanfare,
// which silences the free game's song, is not talked over.
void TabbyRanger_QvGM::OnIdle() {}

Routine TabbyRanger_QvGM::BeforeSpin() {
    if (std::exchange(restoresSpinGame_, false)) {
        co_await RestoreSpinSettlement();
    }
    const bool ends = FreeGameEnd();
    co_await SlotGame::BeforeSpin();
    scattersWon_ = false;
    if (ends) {
        ShowBackdrop(0);
        PlayGameSong(cues.normalSong);
    }
}

// --- Free games ---

// The backdrop and the free game's box turn to the free game's with its title; the box fades in again and the song
// comes as the title ends.
Routine TabbyRanger_QvGM::OpenFreeGame() {
    freeGame.Begin(LocalTotalWin, LocalTotalWin);
    ShowBackdrop(1);
    GameAudio().PlaySound(TRA_FreeGame_title);
    AnimEnd = true;
    LocalUpdate();
    Routine title = banner->Show(FreeSpinsWonText(freeGame.spins, freeGame.mutiplier), kFreeTitle);
    co_await title;
    freeGame.Recount();
    PlaceMarquees(0, kFreeGameMarqueeY, Sys().mGameKind);
    LocalUpdate();
    freeGamePanel->GetNode().Child("FreeGameBox").Get<Animator>().Play("FadeIn");
    PlayGameSong(cues.freeSong);
}

// Ten more, shown at once by the free game's box alone.
Routine TabbyRanger_QvGM::ShowRetrigger() {
    freeGame.spins += kRetriggerSpins;
    freeGame.total = Round().FreeGameRoundTotal;
    LocalUpdate();
    freeGamePanel->GetNode().Child("FreeGameBox").Get<Animator>().Play("Again");
    co_return;
}

// On the last free spin: the panel counts the free spins' win up, stays, and closes itself.
Routine TabbyRanger_QvGM::ShowSettlement() {
    // The free game's box goes as its settlement opens.
    AnimEnd = false;
    LocalUpdate();
    SetPhrase(*settlement_.title, Tr("tr.free_games"));
    settlement_.boughtMark->SetActive(IsBought());
    // The amount is blank until the count starts, once the shown win has counted up.
    settlement_.amount->GetNode().Get<Text>().SetText("");
    settlement_.root->SetActive(true);
    settlement_.root->Get<Animator>().Play("Show");
    GameAudio().PlaySound(TRA_FreeGame_settlement);
    co_await EachTick([this] { return !winShow->bingoAnimPlay || CheckArtWinCredit(false, times.countUpSlow); });
    freeGameSettled_ = true;
    shortUncovered_ = true;
    SettleWin();
    settlementWin_->SetText(ScoreText(MainUser().GameWinCredit()));
    settlementWin_->GetNode().SetActive(true);
    co_await CountSettlement(freeGame.GameWin());
    settlement_.root->Get<Animator>().Play("Counted");
    co_await Seconds(kSettlementShown + kSettlementClosing);
    settlement_.root->SetActive(false);
    settlementWin_->GetNode().SetActive(false);
    freeGame.bonusTime = false;
    PlaceMarquees(0, kMarqueeY, Sys().mGameKind);
    LocalUpdate();
    if (std::exchange(FreeSpinGameEnd, false)) {
        StartWindUp();
    }
    EndStep();
}

Routine TabbyRanger_QvGM::CountSettlement(double amount) {
    double shown = 0;
    double speed = 0;
    double time = 0;
    while (true) {
        const double dt = Time::Delta();
        time += dt;
        speed += dt;
        if (shown < amount) {
            shown = time < kCountUpLongest ? shown + (speed + kCountUpBase) * dt : amount;
        }
        shown = std::min(shown, amount);
        settlement_.amount->Set(shown);
        if (shown >= amount) {
            co_return;
        }
        co_await NextFrame();
    }
}

// --- The spin ---

// The buy button stays awake after a settlement until the next spin is asked for.
Routine TabbyRanger_QvGM::WaitServer() {
    ++nextRoundMoves_;
    buyAtSpinSettlement_ = false;
    freeGameSettled_ = false;
    boughtWoundUp_ = false;
    shortUncovered_ = false;
    const bool armed = IsBuySpin();
    Routine wait = SlotGame::WaitServer();
    if (armed && purchase == 0) {
        EndBoughtMode();  // the purchase lapsed: the spin goes out as an ordinary one
    }
    co_await wait;
}

void TabbyRanger_QvGM::SendBet() {
    if (purchase > 0) {
        SocketController::SendActorBetUpdate(LineBets(), 1, Room().GetBetUnitValue() * kPurchaseUnits);
    } else {
        SlotGame::SendBet();
    }
}

Outcome TabbyRanger_QvGM::Evaluate(const Board& board) {
    // Only the offline test mode applies the free game's multiplier here; otherwise the server's win holds it.
    const double lineFactor = TsetStaticVar && Round().FreeGameAction ? freeGame.mutiplier : 1;
    Outcome result = tabby_ranger::Evaluate(board, stake, PaysFrom(Room().MagnificationForm), lineFactor);
    boots_ = FindBoots(board);
    lists_ = StoredLists();
    playsSpinGame_ = boots_.isWin;
    result.extra = playsSpinGame_ ? lists_.Win() : 0;
    // Kept apart from anything the spin game shows later, this decides whether the free game opens.
    scattersWon_ = result.scatters.isWin;
    return result;
}

void TabbyRanger_QvGM::ReelRoll() {
    rhythm.gap = freeGame.bonusTime ? kFreeStopGap : kStopGap;
    SlotGame::ReelRoll();
}

Routine TabbyRanger_QvGM::ReelStop() {
    co_await SlotGame::ReelStop();
    StartWindUp();
}

// Exactly two scatters on the first three reels hold the last reel.
bool TabbyRanger_QvGM::Anticipates(int reel) const {
    return reel == kHintReel && outcome.scatters.Count() > 1 && outcome.scatters.UpTo(2) == 2;
}

void TabbyRanger_QvGM::QuickResult() {
    if (board_->GetNode().ActiveInHierarchy()) {
        cellsQuick_ = true;
        board_->reels->QuickResult();
        return;
    }
    SlotGame::QuickResult();
    StartWindUp();
}

bool TabbyRanger_QvGM::ReelsAtRest() const {
    return SlotGame::ReelsAtRest() && board_->reels->AtRest();
}

// A scatter rings as it lands; the first boots of a reel rings once, higher levels every time.
void TabbyRanger_QvGM::OnReelLanded(int reel) {
    for (const int cell : reels->CellsOf(reel)) {
        const int symbol = reels->mResult.at(cell);
        if (symbol == Scatter) {
            reels->Cell(cell).Land();
            GameAudio().PlaySound(TRA_ScatterHit);
        } else if (symbol == Boots_spin) {
            reels->Cell(cell).Land();
            if (!std::exchange(bootsHeard_[kGrid.ReelOf(cell)], true)) {
                GameAudio().PlaySound(TRA_BootsHit);
            }
        } else if (IsBoots(symbol)) {
            reels->Cell(cell).Land();
            GameAudio().PlaySound(TRA_BootsHit);
        }
    }
    if (reels->rollEnd >= kGrid.Reels()) {
        std::ranges::fill(bootsHeard_, false);
    }
}

// --- The score ---

// The win show, then the spin game if six boots came; the last free spin's settlement; the count-up and the
// celebration. After a spin game outside a free game only a win of eight bets or more is celebrated. A spin game's
// round goes on as its settlement goes, to its celebration and the round's pause, and the next round may start while
// the game comes back from the spin game beside it (BackToGame).
Routine TabbyRanger_QvGM::ShowScore() {
    ShowWins();
    Flags().跳過滾動紀錄 = false;
    if (playsSpinGame_) {
        co_await PlaySpinGame();
        if (!Round().FreeGameAction) {
            SettleWin();
            const double win = GetWinCredit_OnlySlot();
            const int type = GetAwardShowType(win);
            const float seconds = type >= 2 ? GetAwardShowTime(type) : 0;
            CelebratAnim_Start(type, seconds, win);
            co_await HoldCelebrationFrom(1, seconds);
            co_await HoldEnd();
            co_return;
        }
    }
    if (IsLastFreeSpin()) {
        co_await ShowSettlement();
    }
    co_await CountUp();
    co_await Celebrate();
    co_await HoldEnd();
}

// Every paying line and winning scatters lit, the rest dimmed while a line pays; five cats bring the kitty out.
void TabbyRanger_QvGM::ShowWins() {
    winShow->dims = !outcome.wins.empty();
    winShow->ShowAll(outcome);
    double lines = 0;
    bool wild = false;
    bool kitty = false;
    for (const Win& win : outcome.wins) {
        lines += win.amount;
        wild = wild || win.wilds > 0;
        kitty = kitty || (win.symbol == Cat && win.count == 5);
    }
    freeGame.BonusWinAdd(lines);
    LocalUpdate();
    if (kitty) {
        BigWinKitty();
    }
    // The wild line's sound is the one named "normal", and the other way round.
    if (wild) {
        GameAudio().PlaySound(TRA_symbol_normal);
    } else if (!outcome.wins.empty()) {
        GameAudio().PlaySound(TRA_symbol_wild);
    }
    if (outcome.scatters.isWin) {
        GameAudio().PlaySound(TRA_symbol_scatter);
    }
    winShow->HighlightFor(步驟時間單位[4]);
}

void TabbyRanger_QvGM::BigWinKitty() {
    if (kitty_->ActiveSelf()) {
        return;
    }
    GameAudio().PlaySound(TRA_NormalGame_winkitty);
    kitty_->SetActive(true);
    kitty_->Get<Animator>().Play("Show");
}

// In a free game only its last spin celebrates, and that the whole game's win.
Routine TabbyRanger_QvGM::Celebrate() {
    int type = 0;
    double amount = freeGame.bonusWin;
    if (freeGame.bonusTime || Round().FreeGameAction) {
        type = IsLastFreeSpin() ? GetAwardShowType(amount) : 0;
    } else {
        amount = GetWinCredit_OnlySlot();
        type = GetAwardShowType(amount);
    }
    const float seconds = GetAwardShowTime(type);
    CelebratAnim_Start(type, seconds, amount);
    co_await HoldCelebrationFrom(times.skipGuard, seconds);
}

Routine TabbyRanger_QvGM::HoldCelebrationFrom(float guard, float seconds) {
    const float usual = std::exchange(times.skipGuard, guard);
    co_await HoldCelebration(seconds);
    times.skipGuard = usual;
}

// A big win's fanfare silences the free game's song.
void TabbyRanger_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType) {
        GameAudio().StopSong(cues.freeSong);
    }
}

void TabbyRanger_QvGM::TickStates(float dt) {
    stateTime_ += dt;
    SlotGame::TickStates(dt);
}

// The pause is looked at again on every frame, so that auto play stopped during it shortens it at once. Auto play
// that can't go on frees the bet panel's buttons, and is switched off only by the next idle. After a spin game the
// boots and scatters that count are those of its last round's cells, as they took that round: the cells it caught or
// raised.
float TabbyRanger_QvGM::EndPause() {
    if (!AutoPlayGoesOn()) {
        mBetController->ControlPanelButton(false);
        return kEndPause;
    }
    const int boots = playsSpinGame_ ? FindBoots(lastSpinCells_).Count() : boots_.Count();
    const int scatters = playsSpinGame_ ? FindScatters(lastSpinCells_).Count() : outcome.scatters.Count();
    return boots > 0 ? kEndPauseBoots : scatters > 0 ? kEndPauseScatters : kEndPause;
}

Routine TabbyRanger_QvGM::HoldEnd() {
    const double start = stateTime_;
    co_await Until([this, start] { return stateTime_ - start > EndPause(); });
    if (spinRound == kSpinRounds) {
        spinRound = 0;
        bonus.spinTime = false;
    }
}

void TabbyRanger_QvGM::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    kitty_->SetActive(false);
    winShow->dims = false;
}

std::optional<PlayProbe::Tap> TabbyRanger_QvGM::NextFeatureTap() const {
    return IsBuySpin() && IsIdle() ? SpinButtonTap() : SlotGame::NextFeatureTap();
}

void TabbyRanger_QvGM::PlayGameSong(const AudioTag& song) {
    for (const Song each : {Song::TRA_SpinGame_BGM, Song::TRA_NormalGame_BGM, Song::TRA_FreeGame_BGM}) {
        if (const AudioTag other = each; other.name != song.name) {
            GameAudio().StopSong(other, false);
        }
    }
    GameAudio().PlaySong(song);
}

// Only the reel background: 0 the base game's, 1 a free game's, which is the same, 2 the spin game's sky.
void TabbyRanger_QvGM::ShowReelBackground(int entry) {
    spinBackdrop_->SetActive(entry == 2);
    boughtReelBack_->SetActive(false);
}

// 0 the base game, 1 a free game, 2 the spin game, which is drawn over a free game's, 3 a bought free game taken up
// again: the free game's backdrop, with a reel background of its own.
void TabbyRanger_QvGM::ShowBackdrop(int entry) {
    spinBackdrop_->SetActive(entry == 2);
    if (entry == 2) {
        return;
    }
    const bool free = entry == 1 || entry == 3;
    if (freeBackdrop_) {
        Tweens::Kill(*freeBackdrop_);
        freeBackdrop_->alpha = free ? 1 : 0;
        freeBackdrop_->SetActive(free);
    }
    boughtReelBack_->SetActive(entry == 3);
}

// --- The bought game ---

void TabbyRanger_QvGM::ShowBoughtLook() {
    boughtFrame_->SetActive(true);
    Flash(boughtFlash_, "ReelAni");
    Flash(boughtChoose_, "ChooseFrameAni");
}

void TabbyRanger_QvGM::Flash(const Ref<Node>& node, std::string_view clip) {
    node->SetActive(true);
    Animator& animator = node->Get<Animator>();
    animator.Play(clip);
    After(animator.ClipLength(clip), [node] {
        if (node) {
            node->SetActive(false);
        }
    });
}

// The seat is held until the bought game is over, and no spin is taken for a moment.
void TabbyRanger_QvGM::ArmBoughtGame() {
    ++nextRoundMoves_;
    Round().IgnoreBetCheck = true;
    ShowBoughtLook();
    Flags().準備完成 = false;
    After(kBuyGuard, [] { Flags().準備完成 = true; });
    MainPlaneManager::Instance()->IndepLockExit(true);
    buyHeld_ = true;
    boughtFace_ = true;
    GameAudio().PlaySound(TRA_FreeGame_BuyFreeOP);
    // The bet panel goes on as ever: the bet may still change before the spin that sends the purchase.
    Round().HSAWild_X = 1;
    Round().IndepGameMode = 1;
    mBetController->ControlPanelButton(false);
}

void TabbyRanger_QvGM::EndBoughtMode() {
    GameInfoGlobal& round = Round();
    round.SCWild_X = round.HSAWild_X = round.IndepGameMode = round.IndepGameThisRound = round.Prize = 0;
    round.IgnoreBetCheck = false;
    boughtFrame_->SetActive(false);
    MainPlaneManager::Instance()->IndepLockExit(false);
    buyHeld_ = false;
    boughtFace_ = false;
}

void TabbyRanger_QvGM::StartWindUp() {
    if (!windUp_.IsRunning()) {
        windUp_ = StartRoutine(WindUpBoughtGame());
    }
}

// After the last spin of a bought free game: bought again with auto buy on, else back to the base game.
Routine TabbyRanger_QvGM::WindUpBoughtGame() {
    co_await Seconds(kWindUpCheck);
    const GameInfoGlobal& round = Round();
    if (round.FreeGameRound != round.FreeGameRoundTotal || !IsBought()) {
        co_return;
    }
    co_await Seconds(kWindUpLead);
    if (UserInterfaceInfo().IsBuyIndepGame) {
        ArmPurchase(BuyPrice());
        FreeSpinGameEnd = false;
        co_return;
    }
    Round().SCWild_X = Round().HSAWild_X = Round().IndepGameMode = Round().IndepGameThisRound = Round().Prize = 0;
    boughtFrame_->SetActive(false);
    // The base game's backdrop comes back under the settlement, and under a spin game that the last spin opened; the
    // button writes its price whole.
    ShowBackdrop(0);
    plainPrice_ = true;
    boughtFace_ = false;
    shortUncovered_ = false;  // the button shows again whether the price is affordable
    mBetController->ControlPanelButton(true);
    co_await Seconds(kWindUpStep);
    MainPlaneManager::Instance()->IndepLockExit(false);
    buyHeld_ = false;
    boughtWoundUp_ = true;
    co_await Seconds(kWindUpStep);
    if (mBetController->AllMode == BetButtonMode::AutoStop) {
        mBetController->PanelButten();
    }
    FreeSpinGameEnd = false;
}

}  // namespace gh::tabby_ranger

#include "games/slots/JesterPrizeRiot/Manager.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "games/slots/JesterPrizeRiot/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "platform/Device.h"

namespace gh::jester_prize_riot {
namespace {

constexpr int kLargestDecoy = 10;
constexpr float kIdleMusicAfter = 5;
constexpr float kAnticipationLead = 0.1f;
constexpr float kAnticipationTime = 1.5f;
// After a reel is told to stop, its light goes out so much later; with two scatters or more, light and frame go
// together.
constexpr float kReelLightLingers = 0.3f;
constexpr float kAnticipationLingers = 0.2f;
constexpr float kClownsAfterStop = 0.2f;
// From the confirmation of a purchase.
constexpr float kPurchaseSpinAfter = 0.5f;
constexpr float kBuyDialogStays = 1.25f;
// The dialog plays its way out at the confirmation, and is gone before it closes.
constexpr float kBuyDialogOut = 0.5f;
// A landed scatter that waits for more: its landing, then its beat.
constexpr std::string_view kScatterLands = "ScatterLand";
constexpr std::string_view kScatterWaits = "ScatterWait";
constexpr float kScatterLandTime = 0.45f;
constexpr float kScatterBeat = 0.8f;
constexpr std::string_view kRoundWinShows = "Show";
constexpr std::string_view kRoundWinHides = "Hide";
constexpr float kRoundWinHideTime = 0.25f;
// The buy button's looks: lit, still, and pressed, the press giving way to the lit look.
constexpr std::string_view kBuyButtonLit = "stay";
constexpr std::string_view kBuyButtonOff = "off";
constexpr std::string_view kBuyButtonPress = "click";
constexpr float kBuyButtonPressTime = 0.183f;
constexpr float kBuyButtonBreath = 1.2f;

}  // namespace

JesterPrizeRiot_QvGM::JesterPrizeRiot_QvGM() {
    tick = Tick::FixedStep;
    times.settle = 0;
}

void JesterPrizeRiot_QvGM::OnStart() {
    reels->hintLingers = kAnticipationLingers;
    winShow->dims = true;
    winShow->dimming = {.picture = Gray(0.25f), .label = Gray(0.25f)};  // the darkened cells' tint
    // The round's win stays up when the show closes, until the reels start again.
    winShow->clearsAmount = false;
    // The figure pops up as it is shown; it also shrinks away.
    roundWinAnimator_ = winShow->GetNode().FindChild("RoundWinText")->Get<Animator>();
    roundWinAnimator_->Add(
        Clip(std::string(kRoundWinHides), kRoundWinHideTime).Shrink().FadeOut().SetActiveAt(kRoundWinHideTime, false));
    // A scatter plays its own animation, without a frame.
    // A winning cell's badge goes with it in a free game; outside one only a magician's stays, pumping.
    winShow->highlight = [this](CellView& view, int cell, bool on) {
        view.Frame(on && reels->mResult.at(cell) != Scatter);
        view.Pulse(on);
        if (const Ref<Badge>& badge = decor.badges[cell]; badge && on) {
            badge->OnWin(CheckFreeGame() || reels->mResult.at(cell) == Magician, CheckFreeGame());
        } else if (badge) {
            badge->OffWin();
        }
    };
    reels->spinSymbol = [](int) { return Random::Range(J, Scatter + 1); };
    reels->dressPasser = [this](int reel, int passer, int) { RollDecoy(reel, passer); };
    WireBuyPanel();
    SingleBetGame::OnStart();
    CheckBGM();
    Vibrate();
}

void JesterPrizeRiot_QvGM::WireBuyPanel() {
    indepMgr->button->GetNode()
        .Add<Animator>(Clip(std::string(kBuyButtonOff), 1))
        .Add(Clip(std::string(kBuyButtonLit), kBuyButtonBreath).Looping().Breathe(0.04f, Ease::InOutQuad))
        .Add(Clip(std::string(kBuyButtonPress), kBuyButtonPressTime).Squash(0.1f))
        .Then(std::string(kBuyButtonPress), std::string(kBuyButtonLit));
    indepMgr->button->onClick.Subscribe(*this,
                                        [this] { indepMgr->button->GetNode().Get<Animator>().Play(kBuyButtonPress); });
    indepMgr->onOpen.Subscribe(*this, [this] {
        Tweens::Kill(*indepMgr->dialog.root);
        indepMgr->dialog.root->alpha = 1;
        FTA_R->SetActive(false);
        FTA_L->SetActive(false);
        music::Play(JPR_snd_buy_open);
    });
    indepMgr->onCancel.Subscribe(*this, [this] {
        music::Play(JPR_snd_buy_close);
        decor.indepReelFX->SetActive(false);
        ShowSidePieces();
    });
    indepMgr->onConfirm.Subscribe(*this, [this] {
        music::Play(JPR_snd_buy);
        decor.indepReelFX->SetActive(true);
        indepMgr->dialog.panel->Child("BuyConfirm").Get<Button>().dimsWhenLocked = true;
        Tweens::Fade(*indepMgr->dialog.root, 0, kBuyDialogOut);
        // A purchase that the credit no longer covers by then goes out as an ordinary spin.
        After(kPurchaseSpinAfter, [this] {
            點擊命令();
            if (IsBuySpin()) {
                ArmPurchase(0);  // nothing went out
            }
        });
        After(kBuyDialogStays, [this] {
            indepMgr->EndPurchase();
            ShowSidePieces();
        });
    });
    ShowSidePieces();
}

void JesterPrizeRiot_QvGM::ShowSidePieces() {
    const bool leftHand = UserInterfaceInfo().BetUIOientation == BetUIKind::Left;
    FTA_L->SetActive(leftHand);
    FTA_R->SetActive(!leftHand);
}

void JesterPrizeRiot_QvGM::OnFrame() {
    SingleBetGame::OnFrame();
    AnimateBuyButton();
}

// The button under its dialog counts as lit, as it is drawn.
void JesterPrizeRiot_QvGM::AnimateBuyButton() {
    const bool lit = indepMgr->CanBuy() || (indepMgr->litWhileLocked && indepMgr->litWhileLocked());
    if (std::exchange(buyButtonLit_, lit) == lit) {
        return;
    }
    Animator& animator = indepMgr->button->GetNode().Get<Animator>();
    if (!lit) {
        animator.Play(kBuyButtonOff);
    } else if (!animator.IsIn(kBuyButtonPress)) {
        animator.Play(kBuyButtonLit);
    }
}

// A board of nothing but J stands for a seat without a last round.
void JesterPrizeRiot_QvGM::ShowFirstBoard() {
    strongroom_ = Strongroom(Round().SlotInfo.empty() ? std::vector<int>() : Round().RightWild_X);
    if (SymbolsOf(Round().SlotInfo) == Board(kGrid.CellCount(), J)) {
        reels->ShowRandom();
    } else {
        SingleBetGame::ShowFirstBoard();
    }
}

bool JesterPrizeRiot_QvGM::CheckBGM() {
    if (freeGame.bonusTime) {
        music::FreeGameBGM(Round().FreeGameMultiplier);
    } else {
        GameAudio().PlaySong(JPR_bgm_normal_reel);
    }
    return true;
}

void JesterPrizeRiot_QvGM::OnIdle() {
    idleMusic_ = After(kIdleMusicAfter, [this] {
        isNoSpin_ = true;
        music::Idle();
    });
}

// A purchase leaves the shown credit with the request, and an ordinary bet when the reels start.
void JesterPrizeRiot_QvGM::SendBet() {
    MainUser().AddArtCredit(-purchase);
    SingleBetGame::SendBet();
}

double JesterPrizeRiot_QvGM::CreditDeducten() {
    return purchase > 0 ? MainUser().ArtCredit() : SingleBetGame::CreditDeducten();
}

void JesterPrizeRiot_QvGM::StartRound() {
    idleMusic_.Stop();
    strongroom_ = Strongroom(Round().RightWild_X);
    SingleBetGame::StartRound();
    if (std::exchange(isNoSpin_, false)) {
        CheckBGM();
    }
    if (CheckFreeGame()) {
        MainPlaneManager::Instance()->LockExit(true);
    } else {
        decor.indepReelFX->SetActive(false);
    }
}

// The shown win grows over the whole free game.
void JesterPrizeRiot_QvGM::RollStart() {
    const double winSoFar = IsFreeSpin() ? MainUser().ArtWinCredit() : 0;
    SingleBetGame::RollStart();
    MainUser().SetArtWinCredit(winSoFar);
}

// The spin that wins the free game is paid for, but uses up no auto spin.
void JesterPrizeRiot_QvGM::局數計數() {
    if (IsTriggerSpin()) {
        CreditDeducten();
    } else {
        SingleBetGame::局數計數();
    }
}

Outcome JesterPrizeRiot_QvGM::Evaluate(const Board& board) {
    // The multiplier already applies to the spin that wins it.
    stake.multiplier = CheckFreeGame() ? std::max(Round().FreeGameMultiplier, 1) : 1;
    return AwardCal(board, strongroom_, stake, Round().FreeGameRoundTotal != 0);
}

void JesterPrizeRiot_QvGM::ReelRoll() {
    HideRoundWinText();
    const std::vector<int>& collected = Round().LeftWild_X;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        decor.ScatterAwardWinning_BG[reel]->SetActive(IsFreeSpin() && reel < std::ssize(collected) &&
                                                      collected[reel] != 1);
    }
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        for (int passer = 0; passer < reels->ReelAt(reel).PasserCount(); ++passer) {
            RollDecoy(reel, passer);
        }
    }
    curAxis_ = 0;
    stopFollowUps_.clear();
    CalmScatters();
    ShowClowns(curScatterTimes);
    if (curScatterTimes == kMostScatters) {
        music::Play(JPR_snd_mega_reel);
    } else if (Round().FreeGameMultiplier >= 1) {
        music::Play(JPR_snd_reel);
    } else {
        music::Play(Random::Range(0, 2) == 1 ? JPR_snd_reel_spin_1 : JPR_snd_reel_spin_2);
    }
    SingleBetGame::ReelRoll();
}

// A picture passing a row whose cell holds a strongroom value carries a made-up one, new with every symbol it takes.
void JesterPrizeRiot_QvGM::RollDecoy(int reel, int passer) {
    for (const Decor::Decoy& decoy : decor.decoys) {
        if (kGrid.ReelOf(decoy.cell) == reel && decoy.passer == passer) {
            decoy.badge->Show(strongroom_.ValueAt(decoy.cell) > 0 ? Random::Range(1, kLargestDecoy + 1) : 0);
        }
    }
}

// Every reel after the one that brings the second scatter.
bool JesterPrizeRiot_QvGM::Anticipates(int reel) const {
    const int scatters = outcome.scatters.UpTo(reel);
    return scatters > 2 || (scatters == 2 && outcome.scatters.UpTo(reel - 1) != 1);
}

Routine JesterPrizeRiot_QvGM::ReelStop() {
    const float gap = PLGameData::RollStopTimeUnite[SpeedLevel()] / kGrid.Reels();
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        if (Anticipates(reel)) {
            co_await Seconds(kAnticipationLead);
            if (!IsFreeSpin()) {
                reels->ShowHint(reel, true);
                decor.ScatterAwardWinning_BG[reel]->SetActive(true);
                music::ReelDelay(outcome.scatters.UpTo(reel));
            }
            co_await Seconds(kAnticipationTime);
        } else {
            co_await Seconds(gap);
        }
        reels->Stop(reel);
        DimReelLight(reel);
        LightClowns(reel);
        PlayStopSound();
    }
}

void JesterPrizeRiot_QvGM::QuickResult() {
    LogInfo("快速結果");
    SingleBetGame::QuickResult();
    for (RoutineHandle& followUp : std::exchange(stopFollowUps_, {})) followUp.Stop();
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        DimReelLight(reel);
        LightClowns(reel);
    }
    PlayStopSound();
}

void JesterPrizeRiot_QvGM::DimReelLight(int reel) {
    const float lingers = outcome.scatters.UpTo(reel) >= 2 ? kAnticipationLingers : kReelLightLingers;
    stopFollowUps_.push_back(After(lingers, [this, reel] { decor.ScatterAwardWinning_BG[reel]->SetActive(false); }));
}

// The clowns count the scatters a moment after each reel is told to stop, before it has come to rest.
void JesterPrizeRiot_QvGM::LightClowns(int reel) {
    stopFollowUps_.push_back(After(kClownsAfterStop, [this, reel] {
        const int scatters = outcome.scatters.UpTo(reel);
        if (std::exchange(curAxis_, scatters) == 0 && scatters == 1) decor.GreetClowns();
        ShowClowns(std::max(curScatterTimes + scatters, decor.clowns->Lit()));
        // In a free spin it stays as it was until a scatter lands, and then counts the one it brings as well.
        if (!IsFreeSpin()) {
            decor.LightTop(scatters);
        } else if (scatters > 0) {
            decor.LightTopInFreeSpin(curScatterTimes, scatters + 1);
        }
    }));
}

void JesterPrizeRiot_QvGM::PlayStopSound() const {
    music::Play(curScatterTimes == kMostScatters ? JPR_snd_mega_stop : JPR_snd_reel_stop);
}

void JesterPrizeRiot_QvGM::PaintCell(CellView& view, int cell) {
    SingleBetGame::PaintCell(view, cell);
    if (const Ref<Badge>& badge = decor.badges[cell]) {
        badge->Show(strongroom_.ValueAt(cell));
    }
}

void JesterPrizeRiot_QvGM::OnReelLanded(int reel) {
    const int scatters = outcome.scatters.UpTo(reel);
    for (int cell : kGrid.CellsOf(reel)) {
        if (reels->mResult.at(cell) == Scatter) {
            reels->Cell(cell).Land();
            if (ScatterWaits(reel)) WaitOnScatter(cell);
            music::ScatterAppear(scatters);
        }
        if (const JPR_ExBonus kind = ExBonusOf(strongroom_.ValueAt(cell)); kind != JPR_ExBonus::None) {
            decor.badges[cell]->Hit();
            music::Play(kind == JPR_ExBonus::Normal ? JPR_snd_paybox : JPR_snd_paybox_gold);
        }
    }
}

// While the reels after it may still bring the third: a spin of two scatters or more, neither a free spin nor one of
// a bought free game, and not on the last reel.
bool JesterPrizeRiot_QvGM::ScatterWaits(int reel) const {
    const int scatters = outcome.scatters.Count();
    return reel < kGrid.Reels() - 1 && scatters >= 2 && scatters <= kMostScatters && !IsFreeSpin() &&
           Round().IndepGameMode != 1;
}

// The scatter's landing goes on into a slow beat that lasts until the win show or the next spin takes the cell.
void JesterPrizeRiot_QvGM::WaitOnScatter(int cell) {
    Animator& animator = reels->Cell(cell).face->Get<Animator>();
    if (!animator.HasState(kScatterLands)) {
        animator.Add(Clip(std::string(kScatterLands), kScatterLandTime).Pulse(0.25f).Sway(6, 2))
            .Add(Clip(std::string(kScatterWaits), kScatterBeat).Looping().Pulse(0.08f))
            .Then(std::string(kScatterLands), std::string(kScatterWaits));
    }
    animator.Play(kScatterLands);
}

// A scatter that waits for more stops beating and stands at rest.
void JesterPrizeRiot_QvGM::CalmScatters() {
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        if (const Animator* beat = reels->Cell(cell).face->Find<Animator>();
            beat != nullptr && (beat->IsIn(kScatterLands) || beat->IsIn(kScatterWaits))) {
            reels->Cell(cell).Pulse(false);
        }
    }
}

void JesterPrizeRiot_QvGM::ShowRoundWinText(double win) {
    winShow->ShowAmount(win);
    if (win > 0) {
        roundWinAnimator_->Play(kRoundWinShows);
    }
}

// The figure plays its way out and is hidden at the end.
void JesterPrizeRiot_QvGM::HideRoundWinText() {
    if (winShow->ShowsAmount() && !roundWinAnimator_->IsIn(kRoundWinHides)) {
        roundWinAnimator_->Play(kRoundWinHides);
    }
}

void JesterPrizeRiot_QvGM::ShowClowns(int lit) {
    decor.clowns->Show(lit, CheckFreeGame() && curScatterTimes > 0 ? curScatterTimes - 1 : 0);
}

// The cells brighten and the clowns go back to what the free game's multiplier shows; the round's win stays up.
void JesterPrizeRiot_QvGM::關閉中獎動畫() {
    SingleBetGame::關閉中獎動畫();
    decor.allWinClown->SetActive(false);
    decor.StillClowns();
    // Not once the free game's end has put its counts back to 0.
    const bool freeGameOn = CheckFreeGame() && (freeGame.bonusTime || Round().FreeGameRoundTotal != 0);
    const int scatters = freeGameOn ? ScattersFor(Round().FreeGameMultiplier) : 0;
    decor.clowns->Show(scatters, std::max(scatters - 1, 0));
    if (!freeGameOn) {
        decor.LightTop(0);
    }
}

}  // namespace gh::jester_prize_riot

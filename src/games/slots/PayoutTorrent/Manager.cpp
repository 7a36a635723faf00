#include "games/slots/PayoutTorrent/Manager.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "games/slots/PayoutTorrent/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "platform/AppResources.h"
#include "slot/Offline.h"

namespace gh::payout_torrent {
namespace {

using enum PayoutTorrent_Sound;

constexpr float kStopGap = 0.25f;
constexpr float kFreeStopGap = 0.5f;
constexpr float kTurboWait = 0.5f;
constexpr float kSuspense = 4;
constexpr float kCueDelay = 0.25f;  // from a reel's stop to its bombs' or scatters' sound
constexpr int kTestRoomLines = 10;

}  // namespace

PayoutTorrent_QvGM::PayoutTorrent_QvGM() {
    cues = {.normalSong = PayoutTorrent_Song::PTA_NormalGame,
            .freeSong = PayoutTorrent_Song::PTA_FreeGame,
            .reelStart = PTA_ReelStart,
            .reelStop = PTA_ReelStop,
            .anticipation = PTA_Payout,
            .celebration = PTA_BigWinLoop};
    tick = Tick::Both;
    times.settle = 0.5f;
    times.endHoldTakesPress = true;  // a press that is still recorded ends the round at once
}

void PayoutTorrent_QvGM::OnCreate() {
    SlotGame::OnCreate();
    if (TsetStaticVar) {
        offline::UseTestRoom(kTestRoomLines);
        coutPTA = IntSetting("coutPTA");
    }
}

void PayoutTorrent_QvGM::OnStart() {
    reels->spinSymbol = [](int) { return Random::Range(Grenade, Scatter + 1); };
    winShow->dims = true;
    freeGamePanel->showsWin = false;  // the free game's box counts the spins left; its win is the bet panel's
    freeGamePanel->sceneryUp = [this](const FreeGameTracker& game) { return freeBackImage.value_or(game.bonusTime); };
    freeGamePanel->sceneryFade = 0;  // the free game's backdrop and back planes take their place at once
    winShow->frames = false;         // a winning symbol plays its animation, with no border
    // The x3 buff bursts the win box before it counts the win up.
    winBox_ = winShow->GetNode().FindChild("RoundWinText");
    winBox_->Get<Animator>().Add(Clip("BurstWin", 0.5).Pulse(0.3f).Shake(8, 6));
    AddWinPlate();
    Round().SCWild_X = 0;
    // The roulette takes the banner's shade away from under the free spins' words; the next banner has it again.
    banner->onClosed.Subscribe(*this, [this] { banner->GetNode().Child("BannerRoot/BannerShade").SetActive(true); });
    AddBombReelMarks();
    WireBuyPanel();
    AddDebugOverlay();
    SlotGame::OnStart();
}

void PayoutTorrent_QvGM::AddBombReelMarks() {
    const Color kBombGlow = Rgb(0xFF6A1A);
    constexpr Vec2 kRim{22, 22};
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        const Node& column = reels->ReelAt(reel).GetNode();
        Node& mark = Hidden(AddNode(reels->GetNode(), fmt::format("BombReel{}", reel), column.position.XY()));
        AddBox(mark, "Glow", kBombGlow.WithAlpha(0.3f), {}, column.size, 14).additive = true;
        AddImage(mark, "Rim", "WinFrame", {}, column.size + kRim).GetNode().color = kBombGlow;
        mark.Add<Animator>(Clip("Glow", 0.6).Looping().Blink(1, 0.5f));
        mark.SetSiblingIndex(winShow->GetNode().SiblingIndex());  // under the win box
        bombReelMarks_.emplace_back(mark);
    }
}

// SCWild_X locks the bet panel, from a purchase or a trigger to the end of the free game.
void PayoutTorrent_QvGM::WireBuyPanel() {
    indepGameManager->windingUp = [this] { return celebratesFreeGame_ && !CheckJackPocket(); };
    indepGameManager->offered = [this] { return !confirmed_ && !freeGame.bonusTime; };
    indepGameManager->onOpen.Subscribe(*this, [this] {
        GameAudio().PlaySound(PTA_ReelStart);
        if (celebratesFreeGame_) {
            times.skipGuard = 0;
            Flags().跳過滾動紀錄 = true;
        }
    });
    indepGameManager->onCancel.Subscribe(*this, [] { PlayOnce(PTA_ReelStop); });
    indepGameManager->onConfirm.Subscribe(*this, [this] {
        confirmed_ = true;
        Round().SCWild_X = 1;
        winShow->ShowAmount(0);
        mBetController->ControlPanelButton(true);
        crl_SmallGgame->buyTransition->SetActive(true);
        crl_SmallGgame->buyTransition->Get<Animator>().Play("Flare");
        GameAudio().PlaySound(PTA_electric);
        After(0.5, [this] {
            GameAudio().PlaySound(PTA_Fire);
            ShowFreeGameScenery();
        });
    });
}

// The win is written on a box of its own, which keeps the figure clear of the symbols under it.
void PayoutTorrent_QvGM::AddWinPlate() {
    winPlate_ = Hidden(AddImage(*winBox_->Parent(), "RoundWinBox", "WinPlate", winBox_->position.XY())).GetNode();
    winPlate_->SetSiblingIndex(winBox_->SiblingIndex());
}

// The box comes and goes with the figure, takes its pop and shake, and is as wide as the figure is long, within the
// reels.
void PayoutTorrent_QvGM::FitWinPlate() {
    constexpr float kMargin = 36;  // on either side of the figure
    constexpr float kLeast = 240;
    constexpr float kHeight = 88;
    winPlate_->SetActive(winBox_->ActiveSelf());
    if (!winBox_->ActiveSelf()) {
        return;
    }
    const float room = winBox_->size.x;  // the reels' width, within which a long figure shrinks
    const float wide = std::clamp(winBox_->Get<Text>().PreferredWidth() + 2 * kMargin, kLeast, room);
    winPlate_->size = {wide, kHeight};
    winPlate_->position = winBox_->position;
    winPlate_->scale = winBox_->scale;
    winPlate_->alpha = winBox_->alpha;
}

bool PayoutTorrent_QvGM::CanBuyGame() const {
    return !confirmed_ && (IsAtRest() || indepGameManager->windingUp());
}

// The free game's backdrop comes up before the free game that was bought, and goes with its end.
void PayoutTorrent_QvGM::ShowFreeGameScenery() {
    if (const Ref<Node> scenery = freeGamePanel->scenery; scenery && !freeGame.bonusTime) {
        Tweens::Kill(*scenery);
        scenery->alpha = 1;
        scenery->SetActive(true);
    }
}

// Through a free game the buy button stays, locked, beside the free game's box, which makes room for it.
void PayoutTorrent_QvGM::OnFrame() {
    constexpr float kBoxScale = 0.75f;
    constexpr float kBoxX = -70;
    constexpr float kButtonBesideBox = 255;
    SlotGame::OnFrame();
    FitWinPlate();
    const Ref<Node>& scenery = freeGamePanel->scenery;
    crl_SmallGgame->ChangeImage(scenery && scenery->ActiveSelf() ? scenery->alpha : 0);
    // The bought game's art stands from the purchase's confirmation; the free game's follows half a second later.
    crl_SmallGgame->burn->SetActive(InBoughtGame());
    if (!InBoughtGame()) {
        crl_SmallGgame->buyTransition->SetActive(false);
    }
    Node& box = freeGamePanel->GetNode();
    box.position.x = kBoxX;
    box.scale = {kBoxScale, kBoxScale, 1};
    // The box stays a second past the settlement; the button stays beside it until it goes.
    const Node* freeGameBox = box.FindChild("FreeGameBox");
    const bool boxUp = freeGameBox != nullptr && freeGameBox->ActiveSelf();
    indepGameManager->button->GetNode().position.x = freeGame.bonusTime || boxUp ? kButtonBesideBox : 0;
}

// A seat that was left between a burst and its respin comes back with the burst's board. Outside a free game that
// respin waits for a tap, since only the server knows for certain that it costs nothing.
void PayoutTorrent_QvGM::Resume() {
    SlotGame::Resume();
    if (freeGame.bonusTime) {
        LogInfo("斷線回復");
        MainUser().SetArtWinCredit(Round().FreeGameTotalWin);
        ShowResumedFreeGame();
    }
    const Cells bombs = CellsWith(SymbolsOf(Round().SlotInfo), PTA);
    if (std::ssize(bombs) <= kBurstCount) {
        return;
    }
    TurnBombsWild(bombs);
    respin = true;
    respinAwaitsTap_ = !freeGame.bonusTime;
    if (respinAwaitsTap_) {
        Round().IgnoreBetCheck = true;
        Round().SCWild_X = 1;
        banner->Open({.title = Tr("slot.respin"), .note = Tr("pta.respin_owed")});
    }
}

void PayoutTorrent_QvGM::ShowResumedFreeGame() {
    Round().SCWild_X = 1;
    bought_ = Round().IndepGameMode == 1;
    crl_SmallGgame->OpenBuff(Buffs::Of(Round().FreeType));
    crl_SmallGgame->lights->SetActive(Buffs::Of(Round().FreeType).blast);
}

void PayoutTorrent_QvGM::TurnBombsWild(const Cells& bombs) {
    for (const int cell : bombs) {
        reels->Pin(cell, PTA).FlipTo(ActiveBuffs().x2 ? Wildx2 : Wild);
    }
}

Buffs PayoutTorrent_QvGM::ActiveBuffs() const {
    return Buffs::Of(IsFreeSpin() ? Round().FreeType : 0);
}

double PayoutTorrent_QvGM::Pot(int bombs) const {
    const std::vector<int>& pays = Round().LeftWild_X;
    const int entry = (InBoughtGame() ? kBoughtPots : 0) + bombs - kBurstCount;
    return entry < std::ssize(pays) ? MainUser().TotalBet * pays[entry] : 0;
}

// --- Idle ---

void PayoutTorrent_QvGM::OnIdle() {
    SlotGame::OnIdle();
    CurrentStep = "StartWait";  // a respin is sent at once, as any spin that plays by itself
    if (!IsOwedASpin()) {
        bought_ = false;
        Round().SCWild_X = IsBuySpin() ? 1 : 0;
    }
}

// The shows open and close the free game. Only one that was over when the scene opened is left to close here.
Routine PayoutTorrent_QvGM::BeforeSpin() {
    return FreeGameEnd() && !IsOwedASpin() ? SlotGame::BeforeSpin() : Routine();
}

// The spins of a bought game are marked as bought too, as long as the credit would cover the price.
void PayoutTorrent_QvGM::SendBet() {
    const double price = indepGameManager->Price();
    if (bought_ && IsOwedASpin() && MainUser().CurCredit() >= price) {
        SocketController::SendActorBetUpdate(LineBets(), 1, price);
    } else {
        SlotGame::SendBet();
    }
}

// Respins and free spins add to the win that is showing.
void PayoutTorrent_QvGM::RollStart() {
    const double shownWin = MainUser().ArtWinCredit();
    confirmed_ = false;
    SlotGame::RollStart();
    CurrentStep = "rollEnd";
    if (IsOwedASpin()) {
        MainUser().SetArtWinCredit(shownWin);
    } else {
        bought_ = purchase > 0;
    }
    if (CheckFreeGame()) {
        MainPlaneManager::Instance()->LockExit(true);
    }
    if (std::exchange(respinAwaitsTap_, false)) {
        ResumeWithRespin();
    }
}

// The respin's result tells what went before it: a burst, or a whole free game whose last spin burst.
void PayoutTorrent_QvGM::ResumeWithRespin() {
    banner->Close();
    const bool endsFreeGame = IsLastFreeSpin();
    const double wonBefore = (endsFreeGame ? Round().FreeGameTotalWin : Round().Bonus) - GetWinCredit_OnlySlot();
    MainUser().SetArtWinCredit(wonBefore);
    if (endsFreeGame) {
        freeGame.Begin(Round().FeatureWin, wonBefore);
        ShowResumedFreeGame();
    }
}

void PayoutTorrent_QvGM::局數計數() {
    if (!IsOwedASpin()) {
        SlotGame::局數計數();
    }
}

Board PayoutTorrent_QvGM::ResultBoard() const {
    return TsetStaticVar ? SetResult() : SlotGame::ResultBoard();
}

// --- Roll ---

Outcome PayoutTorrent_QvGM::Evaluate(const Board& board) {
    award_ = {};
    stake.multiplier = CheckFreeGame() ? Round().FreeGameMultiplier : 1;
    award_ = AwardCal(board, stake, ActiveBuffs(), Round().LeftWild_X);
    if (TsetStaticVar) {
        GrantLocalFreeGame();
    }
    return award_.outcome;
}

// Turbo doesn't hurry a free game, though it keeps the held reel's roll sound quiet there.
Routine PayoutTorrent_QvGM::ReelStop() {
    // A free game's reels wait twice as long before each stop, but the held reel's light and roll sound still come
    // up at the ordinary gap: the extra wait follows the hold.
    const float gap = freeGame.bonusTime ? kFreeStopGap : kStopGap;
    rhythm = {.gap = gap,
              .turboWait = freeGame.bonusTime ? -1 : kTurboWait,
              .holdLead = kStopGap,
              .hold = kSuspense + gap - kStopGap};
    cues.anticipation = CheckQuick() ? AudioTag() : AudioTag(PTA_Payout);
    stopsInTurn_.assign(kGrid.Reels(), rhythm.turboWait < 0 || !CheckQuick());
    stopCues_.clear();
    for (const Ref<Node>& mark : bombReelMarks_) {
        mark->SetActive(false);
    }
    if (stopsInTurn_.front()) {
        stopCues_.push_back(StartRoutine(StopCues(gap)));
    }
    return SlotGame::ReelStop();
}

bool PayoutTorrent_QvGM::Anticipates(int reel) const {
    return reel == kGrid.Reels() - 1 && outcome.scatters.isWin;
}

// Closing the win show puts the blast's lights back to their glow.
void PayoutTorrent_QvGM::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    if (crl_SmallGgame) {
        crl_SmallGgame->IdleLights();
    }
}

void PayoutTorrent_QvGM::QuickResult() {
    GameAudio().StopSound(PTA_Payout);
    for (RoutineHandle& cue : stopCues_) {
        cue.Stop();
    }
    for (int reel = 0; reel < std::ssize(stopsInTurn_); ++reel) {
        stopsInTurn_[reel] = stopsInTurn_[reel] && reels->ReelAt(reel).IsToldToStop();
    }
    SlotGame::QuickResult();
}

void PayoutTorrent_QvGM::PaintCell(CellView& view, int cell) {
    const int symbol = reels->mResult.at(cell);
    view.Show(symbol == Wild && ActiveBuffs().x2 ? Wildx2 : symbol);
}

// Beside the reels' stops, a quarter of a second into each reel's turn: a reel with a bomb is marked and sounds it a
// quarter of a second later, and one with a scatter rings then. The held last reel's mark gives way to the hold's
// light, and it rings at the hold's end, whether it brings a scatter or not. A free game's turns are twice as long.
Routine PayoutTorrent_QvGM::StopCues(float gap) {
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        co_await Seconds(kStopGap);
        const bool held = Anticipates(reel);
        const auto holds = [this, reel](int symbol) {
            return std::ranges::any_of(reels->CellsOf(reel),
                                       [&](int cell) { return reels->mResult.at(cell) == symbol; });
        };
        if (holds(PTA)) {
            bombReelMarks_.at(reel)->SetActive(!held);
            stopCues_.push_back(After(kCueDelay, [] { GameAudio().PlaySound(PTA_Ba); }));
        }
        if (held) {
            co_await Seconds(kSuspense);
            GameAudio().PlaySound(PTA_BingoSCtoRe);
        } else if (holds(Scatter)) {
            stopCues_.push_back(After(kCueDelay, [] { GameAudio().PlaySound(PTA_BingoSCtoRe); }));
        }
        co_await Seconds(gap - kStopGap);
    }
}

void PayoutTorrent_QvGM::OnReelLanded(int reel) {
    SlotGame::OnReelLanded(reel);
    const bool inTurn = reel < std::ssize(stopsInTurn_) && stopsInTurn_[reel];
    for (const int cell : reels->CellsOf(reel)) {
        reels->Unpin(cell);
        if (inTurn && reels->mResult.at(cell) == PTA) {
            reels->Cell(cell).Land();
        }
    }
}

}  // namespace gh::payout_torrent

#include "games/slots/MiserFrostHoard/Manager.h"

#include "core/ui/Look.h"
#include "games/slots/MiserFrostHoard/BallFont.h"
#include "games/slots/MiserFrostHoard/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "platform/Device.h"
#include "slot/RoundChecks.h"
#include "slot/TestDraws.h"
#include "slot/kit/SingleBetGame.h"
#include "slot/panel/BetPlanes.h"

namespace gh::miser_frost_hoard {
namespace {

using enum MiserFrostHoard_Sound;

constexpr float kAllAfter = 0.1f;  // at the second fastest speed, before all reels are let go
constexpr int kBoughtMode = 1;
constexpr double kBigLineWinBets = 10;
constexpr Color kDark = Gray(0.25f);  // what the reels dim to behind a win, a ball award or a star gone dark
constexpr CellDimming kDarkCell{.picture = kDark, .label = kDark};
constexpr Vec2 kReelFrameRim{6, 6};
// The figure that a ball running past reads, and its blurred colours.
constexpr int kRunningBallValue = 11;
constexpr Color kRunningBallTop = Rgb(0xC8DCEE);
constexpr Color kRunningBallFoot = Rgb(0x7FA8CC);

// The bet bar's tips on turbo and auto play stand aside while the buy panel is open.
void HoldBarTips(const std::vector<Ref<BetController>>& panels, bool held) {
    for (const Ref<BetController>& panel : panels) {
        if (auto* plane =
                panel && panel->planeManager ? dynamic_cast<PlaneManager_H_3rd*>(&*panel->planeManager) : nullptr) {
            plane->HoldTips(held);
        }
    }
}

// State seconds.
constexpr float kStartLead = 0.1f;  // from the score's start to its first show, but on a sequence's last step
constexpr float kLineWait = 0.5f;
constexpr float kRespinBalls = 2;
constexpr float kRespinSymbol = 3.33f;
constexpr float kRespinOpening = 2;
constexpr float kBallsLead = 0.332f;  // from the balls' award to the stars'
constexpr float kStars = 2.1f;
constexpr float kLevel = 0.8f;
constexpr float kBallCount = 2;
constexpr float kValueCountUp = 2;  // seconds
constexpr float kAfterBalls = 2;
constexpr float kRespinEnd = 8;
constexpr float kBuyButtonBack = 3;  // into the closing, before the base music is back
constexpr float kRespinDressOff = 6;
constexpr float kRespinChangeGap = 0.2f;
constexpr float kRespinScreenOpens = 0.5f;  // into the opening, the respin backdrop comes up
constexpr float kFlipTurn = 0.25f;          // the flip has turned its back, and the ball is drawn

// The reels that take their respin pictures together, from the middle outward; -1 for none.
constexpr std::array<std::array<int, 2>, 3> kRespinChangeWaves{{{2, -1}, {3, 1}, {0, 4}}};

// The multipliers of the stars' table each have a star award of their own, which writes the multiplier; any other
// value, the one stored for more stars than the table holds among them, plays the plain star award.
constexpr std::array kStarAwardMultipliers{2, 3, 5, 10, 20};

constexpr std::array kLevelSounds{snd_payout_2, snd_payout_3, snd_payout_4, snd_payout_5};
constexpr std::array kLevelFrom{0, 3, 10, 20};

int SpinSymbol(int) {
    return Random::Range(Balance, Respin + 1);
}

// A sound that is still playing gives way to another; one that has ended plays nothing.
void GiveWay(MiserFrostHoard_Sound playing, MiserFrostHoard_Sound next) {
    if (GameAudio().IsSoundPlaying(playing)) {
        GameAudio().StopSound(playing);
        GameAudio().PlaySound(next);
    }
}

// The same for a sound's ending, which follows it in the list.
void EndSound(MiserFrostHoard_Sound sound) {
    GiveWay(sound, static_cast<MiserFrostHoard_Sound>(static_cast<int>(sound) + 1));
}

}  // namespace

int BallLevel(int value) {
    int level = 1;
    while (level < std::ssize(kLevelFrom) && value >= kLevelFrom[level]) {
        ++level;
    }
    return level;
}

void StarTreeCount::Spin(int stars, const std::vector<int>& starsUpTo, bool sequence) {
    shown = sequence ? stars : 0;
    upTo = sequence ? starsUpTo : std::vector<int>{};
}

int StarTreeCount::Release(int reel, int stars, const std::vector<int>& starsUpTo, int most) {
    const int here = starsUpTo.at(reel);
    if (here < 1) {
        return 0;
    }
    int light = 0;
    if (stars > shown) {
        const int before = reel < std::ssize(upTo) ? upTo[reel] : 0;
        if (here - before >= 1) {
            const int count = std::clamp(here + shown - before, 1, most);
            if (shown < count) {
                light = count;
                shown = count;
            }
        }
    }
    if (reel < std::ssize(upTo)) {
        upTo[reel] = here;
    }
    return light;
}

MiserFrostHoard_QvGM::MiserFrostHoard_QvGM()
    : idleSong_(MiserFrostHoard_Song::bgm_nospin, MiserFrostHoard_Song::bgm_normal_reel) {
    using enum MiserFrostHoard_Song;
    // The stop sound goes with the reel's release (ReelStop), not with its landing.
    cues = {.normalSong = bgm_normal_reel, .reelStart = snd_reel_spin_1, .win = snd_payout_1};
    tick = Tick::FixedStep;
    // The songs change at set moments: the idle music, the respin sequence's opening and its closing. Between the
    // steps of a sequence nothing restarts the base game's song.
    songAtIdle = false;
}

// The test switch's room: twenty bet units, nine or ten lines, a hundred to the coin and a thousand credits.
void MiserFrostHoard_QvGM::OnCreate() {
    PlayedBackGame::OnCreate();
    if (!TsetStaticVar) {
        return;
    }
    constexpr double kTestCredit = 1000;
    constexpr int kTestRate = 100;
    Room().TestProJectSetting("1_2_3_4_5_6_7_8_9_10_11_12_13_14_15_16_17_18_19_20", 0, 9, 10);
    Room().ConversionRaito = UserInterfaceInfo().Rate = kTestRate;
    MainUser().SetCurCredit(kTestCredit);
}

void MiserFrostHoard_QvGM::OnStart() {
    reels->spinSymbol = SpinSymbol;
    reels->dressPasser = [this](int reel, int passer, int symbol) { DressPasser(reel, passer, symbol); };
    Node& window = *reels->GetNode().Parent();
    frame_ = window.Child("Frame").Get<Image>();
    // Each reel has a frame of its own too, over its lane.
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        const Node& lane = reels->ReelAt(reel).GetNode();
        reelFrames_.push_back(AddImage(window, fmt::format("ReelFrame{}", reel), "ReelFrame", lane.position.XY(),
                                       lane.size + kReelFrameRim));
        // It flashes while a respin ball plays, until it is set again.
        reelFrames_.back()->GetNode().Add<Animator>().Add(Clip("Stay", 1)).Add(Clip("Hit", 0.5).Looping().Pulse(0.03f));
    }
    // The bought round takes the button away; the end of its respin sequence brings it back.
    indepMgr->hidden = [this] { return buyHidden_; };
    indepMgr->onConfirm.Subscribe(*this, [this] { buyHidden_ = true; });
    indepMgr->onCancel.Subscribe(*this, [this] { buyHidden_ = false; });
    // The bet bar's tips give way to the panel while it is open, and come back as it closes either way.
    indepMgr->onOpen.Subscribe(*this, [this] { HoldBarTips(BetControllerKind, true); });
    indepMgr->onCancel.Subscribe(*this, [this] { HoldBarTips(BetControllerKind, false); });
    indepMgr->onConfirm.Subscribe(*this, [this] { HoldBarTips(BetControllerKind, false); });
    freeGamePanel->NameSpins(Tr("mfh.respins_left"));
    freeGamePanel->showsWin = false;
    // The steps left are counted at every roll, but the respin screen writes no count: the box stays hidden from the
    // opening to the closing.
    freeGamePanel->boxUp = [](const FreeGameTracker&) { return false; };
    // The respin backdrop comes up half a second into the opening and goes with the closing's dress, at once.
    freeGamePanel->sceneryUp = [this](const FreeGameTracker&) { return respinScreen_; };
    freeGamePanel->sceneryFade = 0;
    PlayedBackGame::OnStart();
    // The reels go dark behind the winning lines until the next spin, and only the winning cells stay bright.
    winShow->dims = true;
    winShow->dimming = kDarkCell;
    CoinBallClose();
    GameAudio().PlaySound(snd_welcome);
    Vibrate();
}

void MiserFrostHoard_QvGM::OnLateFrame() {
    if (Sys().JPEffect && Sys().JPEffect->ActiveSelf()) {
        Sys().JPEffect->SetActive(false);
    }
}

std::vector<Board> MiserFrostHoard_QvGM::ResultBoards() const {
    const Board cells = SymbolsOf(Round().SlotInfo);
    const int declared = Round().FreeGameRoundTotal >= 1 ? Round().FreeGameRoundTotal + 1 : 1;
    std::vector<Board> boards;
    for (int step = 0; step < std::min<int>(declared, std::ssize(cells) / kCells); ++step) {
        boards.push_back(BoardAt(cells, step, kCells));
    }
    return boards;
}

// Five seconds without a spin, and the quiet music plays until the next; also where a ball win has silenced the base
// game's song.
void MiserFrostHoard_QvGM::OnIdle() {
    PlayedBackGame::OnIdle();
    idleSong_.Idle(*this);
    quietAfterBalls_.Stop();
    quietAfterBalls_ = After(IdleSong::kAfter, [this] {
        using enum MiserFrostHoard_Song;
        for (const MiserFrostHoard_Song song : {bgm_normal_reel, bgm_nospin, bgm_respin}) {
            if (GameAudio().IsSpecialSongPlaying(song)) return;
        }
        silenced_ = true;
        GameAudio().PlaySong(bgm_nospin);
    });
}

void MiserFrostHoard_QvGM::StartRound() {
    idleSong_.Spin();
    quietAfterBalls_.Stop();
    if (std::exchange(silenced_, false)) {
        GameAudio().StopSong(MiserFrostHoard_Song::bgm_nospin);
        GameAudio().PlaySong(MiserFrostHoard_Song::bgm_normal_reel);
    }
    PlayedBackGame::StartRound();
    if (Step() == 0) {
        // The values of each board, 15 apiece; what did not arrive is no ball value.
        const std::vector<int>& sent = Round().WheelInfo;
        values_.assign(Boards().size(), std::vector<int>(kCells, 0));
        // A respin round whose values did not come beyond its own spin's carries none.
        const bool none = Steps() > 0 && std::ssize(sent) <= kCells;
        for (int index = 0; !none && index < std::min<int>(std::ssize(sent), std::ssize(values_) * kCells); ++index) {
            values_[index / kCells][index % kCells] = sent[index];
        }
        roundLocal_ = 0;
        // A respin sequence, or a bought round, is played to its end: the player cannot leave between its steps.
        if (Round().FreeGameAction || purchase > 0) {
            MainPlaneManager::Instance()->LockExit(true);
        }
    }
    HoldShownOver();
    // The round's own spin wears the base pictures; its respin steps their respin ones.
    respinArt_ = Step() > 0;
    changedToRespin_ = false;
    ShowRespinFrame(Step() > 0);
    turnedBalls_.clear();
    for (int cell = 0; cell < kCells; ++cell) {
        Stand(cell, false);
    }
    if (Step() == 0) {
        starTree->Show(0);
    }
    respinCount_.bonusTime = Steps() > 0 && Step() > 0;
    respinCount_.spins = StepsLeft();
    LocalUpdate();
}

Outcome MiserFrostHoard_QvGM::Evaluate(const Board& board) {
    award_ = MiserFrostHoard_WinCalculate().AwardCal(board, values_.at(Step()), stake);
    if (Step() == 0) {
        tree_.Spin(static_cast<int>(award_.balls.stars.size()), award_.balls.starsUpToReel,
                   Round().FreeGameRoundTotal >= 1);
    }
    if (award_.balls.isWin) {
        Round().FreeGameMultiplier = award_.balls.multiplier;
    }
    // The balls pay only where they are shown paying.
    if (!BallsPay()) {
        award_.outcome.extra = 0;
    }
    roundLocal_ += award_.outcome.Total();
    return award_.outcome;
}

Routine MiserFrostHoard_QvGM::ReelStop() {
    const auto& times = PLGameData::RollStopTimeUnite;
    const int level = SpeedLevel();
    const auto release = [this](int reel) {
        reels->Stop(reel);
        // A round that carries a respin sequence frames each reel for it as it is let go.
        ShowRespinFrame(reel, Round().FreeGameAction);
        GameAudio().PlaySound(snd_reel_stop_1);
        TreeStarAppear(reel);
    };
    if (times[level] > times[times.size() - 2]) {
        const float delay = times[level + 1] / reels->ReelCount();
        for (int reel = 0; reel < reels->ReelCount(); ++reel) {
            co_await Seconds(delay);
            release(reel);
        }
        co_return;
    }
    if (level == static_cast<int>(times.size()) - 2) {
        co_await Seconds(kAllAfter);
    }
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        release(reel);
    }
}

void MiserFrostHoard_QvGM::QuickResult() {
    PlayedBackGame::QuickResult();
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        ShowRespinFrame(reel, Round().FreeGameAction);
        TreeStarAppear(reel);
    }
}

void MiserFrostHoard_QvGM::TreeStarAppear(int reel) {
    const std::vector<int>& upTo = award_.balls.starsUpToReel;
    if (Step() > 0) {
        const int stars = static_cast<int>(award_.balls.stars.size());
        if (const int light = tree_.Release(reel, stars, upTo, starTree->Count())) starTree->Show(light);
        return;
    }
    const int stars = std::min(upTo.at(reel), starTree->Count());
    if (stars < 1) {
        return;
    }
    const bool landedHere = reel == 0 || upTo.at(reel) != upTo.at(reel - 1);
    if (landedHere) {
        starTree->Show(stars);
    }
}

void MiserFrostHoard_QvGM::CoinBallAward(const char* clip) {
    bigCoin->GetNode().SetActive(true);
    bigCoin->Play(clip);
}

void MiserFrostHoard_QvGM::CoinBallClose() {
    bigCoin->GetNode().SetActive(false);
}

bool MiserFrostHoard_QvGM::BallsPay() const {
    if (Steps() > 0) {
        return IsLastStep();
    }
    return award_.balls.isWin && !award_.balls.HasRespin();
}

void MiserFrostHoard_QvGM::ShowBallValue(CellView& view, int value, int least) const {
    if (value < least) {
        view.SetLabel("");
        return;
    }
    const BallFont font = NumSelect(value).value();
    view.label->style = view.label->style.Colored(font.top, font.foot);
    view.SetLabel(fmt::format("x{}", value));
}

void MiserFrostHoard_QvGM::PaintCell(CellView& view, int cell) {
    const int symbol = std::ranges::count(turnedBalls_, cell) > 0 ? Scatter : reels->mResult.at(cell);
    // A cell without a symbol keeps the picture it had.
    if (symbol == MiserFrostHoard_slotName::None) return;
    view.Show(symbol);
    DressCell(view, symbol);
    if (HeldOver(cell, symbol)) {
        view.icon->SetSprite(FindSprite(fmt::format("HeldSymbol{}", symbol)));
    }
    const int value = values_.empty() ? 0 : values_.at(Step()).at(cell);
    if (changedToRespin_ && (symbol == Scatter || symbol == Respin)) {
        // The reels that have just changed into their respin pictures write every ball's value, a ball of 1 too.
        ShowBallValue(view, value, 1);
    } else if (symbol == Scatter || symbol == AllWinStar) {
        // A ball or a star that lands writes a value from 2 up; a respin ball writes none.
        ShowBallValue(view, value);
    }
}

bool MiserFrostHoard_QvGM::HeldOver(int cell, int symbol) const {
    if (Step() < 1 || symbol < Scatter) {
        return false;
    }
    const int before = Boards().at(Step() - 1).at(cell);
    return before == symbol || before == Respin;
}

void MiserFrostHoard_QvGM::DressCell(CellView& view, int symbol) const {
    if (respinArt_ && symbol != MiserFrostHoard_slotName::None) {
        view.icon->SetSprite(FindSprite(fmt::format("RespinSymbol{}", symbol)));
    }
}

void MiserFrostHoard_QvGM::DressPasser(int reel, int passer, int symbol) const {
    Image& picture = reels->ReelAt(reel).PasserAt(passer);
    if (respinArt_) {
        picture.SetSprite(FindSprite(fmt::format("RespinSymbol{}_Blur", symbol)));
    }
    // A ball running past always reads the same figure, in the blurred look of a value from 10 to 19.
    Node& node = picture.GetNode();
    Node* value = node.FindChild("Value");
    if (symbol != Scatter) {
        if (value != nullptr) value->SetActive(false);
        return;
    }
    if (value == nullptr) {
        const TextStyle style = kOverSymbol.Colored(kRunningBallTop, kRunningBallFoot);
        value = &AddText(node, "Value", fmt::format("x{}", kRunningBallValue), {}, node.size, style).GetNode();
    }
    value->SetActive(true);
}

void MiserFrostHoard_QvGM::ShowRespinFrame(bool on) {
    for (int reel = 0; reel < std::ssize(reelFrames_); ++reel) {
        ShowRespinFrame(reel, on);
    }
}

// The window's frame is in the respin art once every reel's is.
void MiserFrostHoard_QvGM::ShowRespinFrame(int reel, bool on) {
    reelFrames_.at(reel)->SetSprite(on ? "ReelFrameRespin" : "ReelFrame");
    reelFrames_.at(reel)->GetNode().Get<Animator>().Play("Stay");
    const bool all = std::ranges::all_of(
        reelFrames_, [](const Ref<Image>& frame) { return frame->sprite == FindSprite("ReelFrameRespin"); });
    frame_->SetSprite(all ? "ReelFrameRespin" : "ReelFrame");
}

Routine MiserFrostHoard_QvGM::ChangeToRespinArt() {
    respinArt_ = true;
    changedToRespin_ = true;
    for (std::size_t wave = 0; wave < kRespinChangeWaves.size(); ++wave) {
        if (wave > 0) co_await Seconds(kRespinChangeGap);
        for (const int reel : kRespinChangeWaves[wave]) {
            if (reel < 0) continue;
            for (const int cell : reels->CellsOf(reel)) {
                reels->Repaint(cell);
                reels->Cell(cell).Land();
            }
        }
    }
    ShowRespinFrame(true);
}

void MiserFrostHoard_QvGM::TurnIntoBall(int cell) {
    turnedBalls_.push_back(cell);
    reels->Cell(cell).FlipTo(Scatter);
    After(kFlipTurn, [this, cell] { reels->Repaint(cell); });
}

void MiserFrostHoard_QvGM::HoldShownOver() {
    reels->UnpinAll();
    if (Step() < 1) return;
    const Board& before = Boards().at(Step() - 1);
    const Board& now = Boards().at(Step());
    for (int cell = 0; cell < kCells; ++cell) {
        if (before.at(cell) < Scatter || now.at(cell) < Scatter) continue;
        const CellView& shown = reels->Cell(cell);
        CellView& held = reels->Pin(cell, shown.Symbol());
        held.icon->SetSprite(shown.icon->sprite);
        held.label->style = shown.label->style;
        held.SetLabel(shown.label->GetNode().ActiveSelf() ? shown.label->GetText() : "");
    }
}

void MiserFrostHoard_QvGM::OnReelLanded(int reel) {
    SlotGame::OnReelLanded(reel);
    for (const int cell : reels->CellsOf(reel)) {
        reels->Unpin(cell);
    }
    int first = MiserFrostHoard_slotName::None;
    // One that stays on show from the step before lands no more.
    for (const int cell : reels->CellsOf(reel)) {
        const int symbol = reels->mResult.at(cell);
        if (symbol < Scatter || ShownBefore(cell)) continue;
        reels->Cell(cell).Land();
        if (first == MiserFrostHoard_slotName::None) first = symbol;
    }
    // A reel rings once, for the first ball, star or respin ball on it that was not on show already.
    const int starsSoFar = award_.balls.starsUpToReel.at(reel);
    if (first == Scatter || first == Respin) {
        GameAudio().PlaySound(static_cast<MiserFrostHoard_Sound>(static_cast<int>(snd_ball_appear_1) + reel));
    } else if (first == AllWinStar && starsSoFar >= 1 && starsSoFar <= 5) {
        GameAudio().PlaySound(
            static_cast<MiserFrostHoard_Sound>(static_cast<int>(snd_scatter_appear_1) + starsSoFar - 1));
    }
}

bool MiserFrostHoard_QvGM::ShownBefore(int cell) const {
    return Step() >= 1 && Boards().at(Step() - 1).at(cell) >= Scatter;
}

void MiserFrostHoard_QvGM::LocalUpdate() {
    freeGamePanel->LocalUpdate(respinCount_);
}

Routine MiserFrostHoard_QvGM::WaitServer() {
    const auto mixed = EBIFMixTest::Instance();
    if (mixed && !HasNextStep()) {
        mixed->RandomMixed();
        if (mixed->TestIndepActive && !IsBuySpin()) {
            ArmPurchase(indepMgr->Price());
            buyHidden_ = PurchaseStands();
        }
    }
    const bool sends = !HasNextStep() && !ReplayPending();
    Routine wait = PlayedBackGame::WaitServer();
    // A purchase leaves the shown credit as it goes out, not when its round comes in.
    if (sends && purchase > 0) {
        MainUser().AddArtCredit(-purchase);
        paidAtSend_ = true;
    }
    return wait;
}

double MiserFrostHoard_QvGM::CreditDeducten() {
    if (std::exchange(paidAtSend_, false)) {
        return MainUser().ArtCredit();
    }
    return PlayedBackGame::CreditDeducten();
}

// The spin that opens a respin sequence takes its stake from the shown credit while the server counts no step played
// yet, but it is no round of auto play: the auto count stays as it was.
void MiserFrostHoard_QvGM::局數計數() {
    if (Round().FreeGameAction && !PlaysBack()) {
        if (Round().FreeGameRound == 0) {
            CreditDeducten();
        }
        return;
    }
    PlayedBackGame::局數計數();
}

// One bet unit, which is the total bet, or a purchase as game mode 1 at its price.
void MiserFrostHoard_QvGM::SendBet() {
    SocketController::SendActorBetUpdate(std::vector{Room().GetBetUnitValue()}, purchase > 0 ? kBoughtMode : 0,
                                         purchase);
}

// Once the last step of a sequence has been shown the store stops saying that one is pending.
Routine MiserFrostHoard_QvGM::BeforeSpin() {
    if (!HasNextStep() && Round().FreeGameRoundTotal >= 1 && Steps() > 0) {
        Round().FreeGameRoundTotal = 0;
        Round().FreeGameAction = false;
        MainPlaneManager::Instance()->LockExit(false);
    }
    LocalUpdate();
    co_return;
}

// The press that stopped the reels stays recorded through the show, so that the round ends without its last moment;
// only the balls' show forgets it.
Routine MiserFrostHoard_QvGM::ShowScore() {
    const bool opens = Steps() > 0 && Step() == 0 && award_.balls.HasRespin();
    if (!(PlaysBack() && IsLastStep())) {
        co_await StateSeconds(kStartLead);
    }
    // Lines are shown only on a spin that neither opens a sequence nor pays its balls.
    if (Steps() == 0 && !BallsPay()) {
        co_await ShowLines();
    }
    if (opens) {
        co_await ShowRespinSymbol(true);
        co_await OpenRespin();
    } else if (Steps() > 0 && !IsLastStep()) {
        co_await ShowRespinSymbol(false);
    } else if (BallsPay()) {
        co_await ShowBalls();
        CoinBallClose();
        if (Steps() > 0) {
            // The sequence's closing celebrates its total on a clock of its own, however small the total.
            co_await CloseRespin();
            EndStep();
            co_await StandCelebration(Round().FreeGameTotalWin);
        } else {
            co_await CelebrateBigWin(GetWinCredit_OnlySlot());
        }
        CloseBigWin();
    } else {
        Settle();
        CoinBallClose();
        co_await CelebrateBigWin(GetWinCredit_OnlySlot());
        CloseBigWin();
    }
    if (Steps() == 0) {
        buyHidden_ = false;  // a bought round without a respin sequence
    }
    co_await HoldEnd();
}

Routine MiserFrostHoard_QvGM::CelebrateBigWin(double win) {
    if (GetAwardShowType(win) >= kFirstCelebratedType) {
        co_await StandCelebration(win);
    }
}

Routine MiserFrostHoard_QvGM::StandCelebration(double win) {
    const int type = GetAwardShowType(win);
    const float seconds = GetAwardShowTime(type);
    CelebratAnim_Start(type, seconds, win);
    const float from = AnimRunTime;
    co_await EachTick([this, from, seconds] {
        Flags().準備完成 = true;
        return AnimRunTime - from > seconds || Flags().按鈕點擊紀錄;
    });
    EndStep();
}

Routine MiserFrostHoard_QvGM::HoldEnd() {
    co_await StateSecondsOrSkip(times.endHold);
}

Routine MiserFrostHoard_QvGM::ShowLines() {
    if (outcome.wins.empty()) {
        // Without a line, the balls and stars and the misers rest in their standing loop until the next spin.
        for (const Cells* cells : {&award_.balls.paying, &award_.balls.stars, &award_.misers}) {
            for (const int cell : *cells) {
                Stand(cell, true);
            }
        }
        EndStep();
        co_return;
    }
    double lines = 0;
    for (const Win& win : outcome.wins) lines += win.amount;
    const bool big = lines >= kBigLineWinBets * stake.totalBet;
    winShow->ShowAll({.wins = outcome.wins});
    GameAudio().PlaySound(big ? snd_payout_big : snd_payout_1);
    // The win is counted in as soon as the lines are drawn.
    co_await StateSeconds(0);
    Settle();
    ShowRoundWinText();
    if (big) {
        CoinBallAward("Hit");
        GameAudio().PlaySound(snd_coin_pump);
    }
    EndSound(big ? snd_payout_big : snd_payout_1);
    EndStep();
    co_await StateSeconds(kLineWait);
}

void MiserFrostHoard_QvGM::Stand(int cell, bool on) {
    Node& icon = reels->Cell(cell).icon->GetNode();
    Animator* stand = icon.Find<Animator>();
    if (stand == nullptr) {
        if (!on) return;
        stand = &icon.Add<Animator>().Add(Clip("Still", 1)).Add(Clip("Stand", 1.6).Looping().Squash(0.04f));
    }
    stand->Play(on ? "Stand" : "Still");
}

void MiserFrostHoard_QvGM::ShowRoundWinText() {
    if (LocalTotalWin > 0) {
        winShow->ShowAmount(GetWinCredit_OnlySlot());
    }
}

// On the spin that opens a sequence every ball lights first; then the respin ball that drives the step plays, and
// turns into a ball.
Routine MiserFrostHoard_QvGM::ShowRespinSymbol(bool opening) {
    winShow->Clear();  // the balls take the window: no line stays drawn
    if (opening) {
        // Each plays its award once.
        for (const int cell : award_.balls.all) {
            reels->Cell(cell).Frame(true);
            reels->Cell(cell).Land();
        }
        GameAudio().PlaySound(snd_ball_hit);
        co_await StateSeconds(kRespinBalls);
    }
    if (!award_.balls.respins.empty()) {
        const int cell = award_.balls.respins.front();
        // As it plays, the respin ball writes a value from 2 up, which it did not as it landed.
        ShowBallValue(reels->Cell(cell), values_.at(Step()).at(cell));
        reels->Cell(cell).Land();
        Vibrate();
        GameAudio().PlaySound(PlaysBack() ? snd_respin_hit_2 : snd_respin_hit_1);
        // The reels' frames flash, on the opening spin in the base art, until the reels change into their respin art.
        ShowRespinFrame(PlaysBack());
        for (const Ref<Image>& frame : reelFrames_) {
            frame->GetNode().Get<Animator>().Play("Hit");
        }
    }
    co_await StateSeconds(kRespinSymbol);
    winShow->Clear();
    if (!award_.balls.respins.empty()) {
        TurnIntoBall(award_.balls.respins.front());
    }
}

Routine MiserFrostHoard_QvGM::OpenRespin() {
    winShow->HideAmount();
    GameAudio().PlaySong(MiserFrostHoard_Song::bgm_respin);
    GameAudio().PlaySound(snd_respin_opening_1);
    // The count is set, hidden.
    respinCount_ = {.bonusTime = false, .spins = StepsLeft(), .total = Steps()};
    LocalUpdate();
    After(kRespinScreenOpens, [this] {
        respinScreen_ = true;
        LocalUpdate();
    });
    // The banner comes up with the opening's sound, while the reels change under it.
    banner->Open({.title = Tr("slot.respin")});
    RoutineHandle change = StartRoutine(ChangeToRespinArt());
    // A tap ends the rest of the opening.
    const float from = AnimRunTime;
    co_await EachTick([this, from] {
        Flags().準備完成 = true;
        return AnimRunTime - from > kRespinOpening || Flags().按鈕點擊紀錄;
    });
    banner->Close();
    // A tap before the change is through finishes it at once: the first respin step rolls on reels that have all
    // changed.
    if (change.IsRunning()) {
        change.Stop();
        for (int cell = 0; cell < kCells; ++cell) {
            reels->Repaint(cell);
        }
        ShowRespinFrame(true);
    }
}

// The stars light, then each ball climbs its levels in the order of its value, while the big coin rises with the
// highest. A ball of value 0 climbs none, and holds nothing up.
Routine MiserFrostHoard_QvGM::ShowBalls() {
    const Balls& balls = award_.balls;
    Flags().跳過滾動紀錄 = false;
    winShow->Clear();  // the balls take the window: no line stays drawn
    GameAudio().PlaySound(snd_ball_hit);
    // Six balls or more play their award over the dimmed reels, each ball writing its value, a ball of 1 included;
    // fewer stand in their loop.
    if (balls.isWin) {
        Vibrate();
        for (int cell = 0; cell < kCells; ++cell) {
            reels->Cell(cell).Dim(std::ranges::count(balls.all, cell) == 0, kDarkCell);
        }
        for (const int cell : balls.paying) {
            reels->Cell(cell).Land();
            if (reels->mResult.at(cell) == Scatter) {
                ShowBallValue(reels->Cell(cell), values_.at(Step()).at(cell), 1);
            }
        }
    } else {
        for (const int cell : balls.all) {
            Stand(cell, true);
        }
    }
    co_await StateSeconds(kBallsLead);
    if (!balls.stars.empty()) {
        for (const int cell : balls.stars) {
            reels->Cell(cell).Frame(true);
            reels->Cell(cell).Land();
        }
        // Each star plays its multiplier, once.
        const int multiplier = Round().FreeGameMultiplier;
        const bool written = std::ranges::count(kStarAwardMultipliers, multiplier) > 0;
        for (const int cell : balls.stars) {
            reels->Cell(cell).SetLabel(written ? fmt::format("x{}", multiplier) : "");
        }
        GameAudio().PlaySound(snd_scatter_hit);
        co_await StateSeconds(kStars);
    }
    // The stars go dark as the balls start to climb.
    for (const int cell : balls.stars) {
        CellView& star = reels->Cell(cell);
        star.Pulse(false);
        star.Frame(false);
        star.SetLabel("");
        star.Dim(true, kDarkCell);
    }
    Cells order = balls.paying;
    const std::vector<int>& sent = values_.at(Step());
    std::ranges::stable_sort(order, {}, [&](int cell) { return sent.at(cell); });
    int highest = 0;
    for (const int cell : order) {
        highest = std::max(highest, balls.values.at(cell) > 0 ? BallLevel(balls.values.at(cell)) : 0);
    }
    // The chain silences the respin song on the last step of a sequence, and the base game's after a spin whose balls
    // pay.
    GameAudio().StopSong(Steps() > 0 ? MiserFrostHoard_Song::bgm_respin : MiserFrostHoard_Song::bgm_normal_reel, false);
    GameAudio().PlaySound_Loop(snd_coin_loop);
    // Where stars multiply them, the tree pays through the chain, and the balls' figures count up from the values sent
    // to their own in two seconds.
    if (!balls.stars.empty()) {
        starTree->GetNode().Get<Animator>().Play("Pay");
        for (const int cell : order) {
            const int value = balls.values.at(cell);
            if (value <= 0) continue;
            Tweens::Value(*this, sent.at(cell), value, kValueCountUp,
                          [this, cell](double shown) { ShowBallValue(reels->Cell(cell), static_cast<int>(shown), 1); })
                .SetEase(Ease::Linear)
                .OnComplete([this, cell, value] { ShowBallValue(reels->Cell(cell), value); });
        }
    }
    int reached = 0;
    // The first level's payout loops from the chain's start; each level further gives it way to the next, played
    // once, while the one before still plays.
    for (int level = 1; level <= highest; ++level) {
        if (level == 1) {
            GameAudio().PlaySound_Loop(kLevelSounds.front());
        } else {
            GiveWay(kLevelSounds.at(level - 2), kLevelSounds.at(level - 1));
        }
        // The coin comes in once the first level is through, and beats harder as the chain climbs to the third and
        // the fourth.
        if (level >= 3) CoinBallAward(level == 3 ? "Loop2" : "Loop3");
        for (const int cell : order) {
            const int value = balls.values.at(cell);
            if (value > 0 && BallLevel(value) >= level) {
                CellView& ball = reels->Cell(cell);
                ball.Frame(true);
                ball.Land();
            }
        }
        reached = level;
        co_await StateSeconds(kLevel);
        // The balls whose level this is end here, one level after another, and stay in their ending.
        for (const int cell : order) {
            const int value = balls.values.at(cell);
            if (value > 0 && BallLevel(value) == level) {
                reels->Cell(cell).Pulse(true);
            }
        }
        if (level == 1) {
            CoinBallAward("In");
            GameAudio().PlaySound_Loop(snd_coin_loop);
        }
    }
    if (reached > 0) EndSound(kLevelSounds.at(reached - 1));
    co_await StateSeconds(kBallCount);  // the balls end
    if (reached > 0) CoinBallAward("Out");
    if (!balls.stars.empty()) starTree->GetNode().Get<Animator>().Play("PayOnce");
    GiveWay(snd_coin_loop, snd_coin_end);
    Settle();
    ShowRoundWinText();
    co_await StateSeconds(kAfterBalls);
}

Routine MiserFrostHoard_QvGM::CloseRespin() {
    winShow->HideAmount();
    CoinBallClose();
    GameAudio().StopSong(MiserFrostHoard_Song::bgm_respin, false);
    GameAudio().PlaySound(snd_respin_ending);
    // The pop-up writes two lines alone, with no title or caption: the multiple, which adds up the step's values, a
    // star's as it was sent too, and the sequence's win under it.
    banner->Open({.headline = Phrase(fmt::format("x{}", award_.balls.ValueSum())),
                  .note = Phrase(ScoreText(Round().FreeGameTotalWin)),
                  .untitled = true});
    co_await StateSeconds(kBuyButtonBack);
    buyHidden_ = false;
    co_await StateSeconds(kRespinDressOff - kBuyButtonBack);
    CheckBGM();
    banner->Close();
    ShowRespinFrame(false);
    respinCount_ = {};
    respinScreen_ = false;
    LocalUpdate();
    co_await StateSeconds(kRespinEnd - kRespinDressOff);
}

// The device buzzes through every celebration, a small one without its show too, in pieces of ten seconds until it
// ends or the player taps.
void MiserFrostHoard_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    PlayedBackGame::CelebratAnim_Start(type, seconds, win);
    StartRoutine(CelebrateVibration(seconds));
}

void MiserFrostHoard_QvGM::CloseBigWin() {
    if (mBigWinArtController->IsOpen) {
        mBigWinArtController->StopShow();
    }
}

void MiserFrostHoard_QvGM::Settle() {
    LocalTotalWin = roundLocal_;
    SettleWin();
}

}  // namespace gh::miser_frost_hoard

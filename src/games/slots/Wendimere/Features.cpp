// What ties the features to the round: the kind sent as play mode, the rounds that go out by themselves, a feature
// taken up again when the scene opens, and the quick prize and free spins.
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/slots/Wendimere/Manager.h"
#include "games/slots/Wendimere/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotLayers.h"

namespace gh::wendimere {
namespace {

using Sound = Wendimere_Sound;
using Song = Wendimere_Song;

// In seconds.
constexpr float kQuickTransition = 1.2f;
constexpr float kQuickIn = 0.8f;
constexpr float kQuickPayout = 5.25f;
constexpr float kQuickEnding = 0.75f;
constexpr float kQuickLoop = 3;
constexpr float kQuickOut = 0.5f;
constexpr float kFreeOpening = 2.5f;
constexpr float kFreeWinShown = 0.7f;  // of the state's clock
constexpr float kFreeSettlement = 5;
constexpr float kFreeEndSound = 3.75f;

// The quick prize counts up by a 480th of its whole each tick of the states, frame and fixed step alike.
constexpr double kQuickCountSteps = 480;

}  // namespace

// --- The round ---

// The feature kind goes out with every bet; the menu's own kinds are never a request's.
void Wendimere_QvGM::SendBet() {
    const int kind = static_cast<int>(wendimereBonusGameKind);
    SocketController::SendActorBetUpdate(LineBets(), kind > 0 ? kind : 0);
}

// The wheel's next spin, the quick prize picked, and the next free spin go out by themselves.
bool Wendimere_QvGM::SpinsByItself() const {
    switch (wendimereBonusGameKind) {
        case Kind_t::PocketWatchWheel: return wheelInfo_.Round < wheelInfo_.TotalRound;
        case Kind_t::QuickPrize: return true;
        case Kind_t::FreeSpins: return freeGame.bonusTime;
        default: return false;
    }
}

// The menu's song is its screen's own, not the round's: a round that opens the menu plays the normal song.
AudioTag Wendimere_QvGM::BackgroundSong() const {
    switch (wendimereBonusGameKind) {
        case Kind_t::PocketWatchWheel: return Song::WheelGame;
        case Kind_t::QuickPrize: return Song::QuickGame;
        case Kind_t::FreeSpins: return Song::FreeGame;
        default: return Song::NormalGame;
    }
}

// Between rounds a tap starts nothing while a feature is under way: its rounds go out by themselves.
void Wendimere_QvGM::點擊命令() {
    if (_S && _S->Is<Slot_State_Reset>() && wendimereBonusGameKind != Kind_t::none) {
        return;
    }
    LineFourGame::點擊命令();
}

// The menu is picked from as a player who takes a quick prize sure to pay enough, otherwise the wheel where it is
// offered, and otherwise the free spins.
std::optional<PlayProbe::Tap> Wendimere_QvGM::NextFeatureTap() const {
    if (menu_->ActiveInHierarchy() && !isLockMenu_) {
        if (offer_.QuickGameMin >= kTemptingQuickPrize * stake.totalBet) {
            return Tap{.node = &quickButton_->GetNode()};
        }
        return Tap{.node = wheelOffered_ ? &wheelButton_->GetNode() : &freeButton_->GetNode()};
    }
    return LineFourGame::NextFeatureTap();
}

void Wendimere_QvGM::FinalAmounts(double win) {
    CountUpStep(true, win, 0, CreditBeforeShows());
}

// The feature is over: back to the base game, its song and an open exit.
void Wendimere_QvGM::EndFeature() {
    wendimereBonusGameKind = Kind_t::none;
    BonusGameBg(wendimereBonusGameKind);
    Round().FreeGameAction = false;
    MainPlaneManager::Instance()->LockExit(false);
    CheckBGM();
}

// --- Taken up again ---

// A menu still to be picked from opens again, with the offer that the verification kept; a wheel or free spins left
// unfinished go on at their next round. A quick prize is not taken up: its round has been paid.
void Wendimere_QvGM::Resume() {
    const GameInfoGlobal& store = Round();
    const bool unfinished = store.FreeGameRound != store.FreeGameRoundTotal;
    switch (static_cast<Kind_t>(store.FreeType)) {
        case Kind_t::Menu:
            if (store.JPGameInfo.size() >= ValuesNeeded(store.FreeType)) {
                offer_ = MenuOffer(store.JPGameInfo, {});
                wendimereBonusGameKind = Kind_t::Menu;
                reconnect_ = Reconnect::Menu;
            }
            break;
        case Kind_t::Heart:
            if (store.JPGameInfo.size() >= ValuesNeeded(store.FreeType)) {
                heartStages_ = HeartStages(store.JPGameInfo);
                offer_ = heartStages_[2].offer;
                wendimereBonusGameKind = Kind_t::Heart;
                reconnect_ = Reconnect::HeartMenu;
            }
            break;
        case Kind_t::PocketWatchWheel:
            if (unfinished) {
                wheelInfo_ = {.Max = store.JPGameMinorShow,
                              .Min = store.JPGameMiniShow,
                              .AwardKind = store.Prize,
                              .TotalRound = store.FreeGameRoundTotal,
                              .Round = store.FreeGameRound,
                              .TotalWin = store.FreeGameTotalWin,
                              .FeatureWin = store.FeatureWin};
                wendimereBonusGameKind = Kind_t::PocketWatchWheel;
                reconnect_ = Reconnect::Wheel;
            }
            break;
        case Kind_t::FreeSpins:
            if (unfinished) {
                ReadFreeRecord();
                MainUser().SetArtWinCredit(freeInfo_.TotalWin);
                wendimereBonusGameKind = Kind_t::FreeSpins;
                reconnect_ = Reconnect::FreeSpins;
            }
            break;
        default: break;
    }
    if (reconnect_ != Reconnect::None) {
        MainPlaneManager::Instance()->LockExit(true);
    }
}

// A wheel's settlement still leaving is waited for. Then what the scene took up plays before the next round: the menu
// waits for its pick, the wheel comes up, or the free spins open as a pick opens them; the round that follows is the
// feature's first.
Routine Wendimere_QvGM::BeforeSpin() {
    if (!isWheelGameEnd_) {
        co_await Until([this] { return isWheelGameEnd_; });
    }
    switch (std::exchange(reconnect_, Reconnect::None)) {
        case Reconnect::Menu:
            co_await FeatureMenu(MenuPath::ScatterResumed);
            co_await AfterPick(false);
            break;
        case Reconnect::HeartMenu:
            co_await FeatureMenu(MenuPath::HeartsResumed);
            co_await AfterPick(false);
            break;
        case Reconnect::Wheel: co_await WheelIntro(); break;
        case Reconnect::FreeSpins:
            // The free spins open again with the pick's transition, and its sound.
            GameAudio().PlaySound(Sound::FreespinOpening);
            co_await FreeSpinsTransition();
            break;
        case Reconnect::None: break;
    }
    // The wheel's next spin and the quick prize's round go out without a look at auto play, which neither stops nor
    // lets the bet panel go in the middle of them; a free spin or a base spin asks it first.
    spinsByItselfBeforeAutoCheck = IsFeatureRound();
}

// --- The quick prize ---

void Wendimere_QvGM::BuildQuickPrize(Node& scene) {
    Node& panel = Hidden(AddCanvas(scene, "QuickPrize", SortingLayer::Default, kFeatureOrder));
    quickPanel_ = panel;
    AddShade(panel, "QuickShade", kBlack.WithAlpha(0.72f));
    Node& card = AddNode(panel, "QuickCard");
    card.Add<Animator>()
        .Add(Clip("In", kQuickIn).Pop().FadeIn())
        .Add(Clip("Loop", 1.2).Looping().Pulse(0.04f))
        .Add(Clip("Out", kQuickOut).FadeOut());
    AddImage(card, "QuickCardPanel", "QuickPanel", {}, {640, 420});
    AddImage(card, "QuickFigure", "MenuQuick", {0, 120}, {170, 170});
    look::AddLabel(card, "QuickTitle", Tr("wm.quick_prize"), {0, 10}, {560, 64}, look::kTitle.Sized(50));
    quickTotalText_ = AddText(card, "QuickPrizeTotal", "", {0, -90}, {560, 100}, look::kGoldValue.Sized(80));
    // The transition into the prize: the money bag comes up out of the shade, turning, before the panel.
    Node& transition = Hidden(AddImage(panel, "QuickTransition", "MenuQuick", {}, {300, 300})).GetNode();
    transition.Add<Animator>(Clip("Hit", kQuickTransition)
                                 .Zoom(0.2f, 1.6f, Ease::OutBack)
                                 .Turn(-30, 0)
                                 .Fade(Curve{{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}}));
}

// The prize's song and backdrop come with the pick, and its transition plays over the shade at once; the panel
// follows on its own clock, whether or not the prize's round has come in yet.
void Wendimere_QvGM::OpenQuickPrize() {
    if (quickStep_ != QuickStep::None) {
        return;
    }
    quickStep_ = QuickStep::Start;
    MainPlaneManager::Instance()->LockExit(true);
    BonusGameBg(Kind_t::QuickPrize);
    CheckBGM();
    Node& transition = quickPanel_->Child("QuickTransition");
    quickPanel_->Child("QuickCard").SetActive(false);
    quickPanel_->Child("QuickShade").SetActive(true);
    transition.SetActive(true);
    quickPanel_->SetActive(true);
    transition.Get<Animator>().Play("Hit");
    StartRoutine(QuickPrizePanel());
}

// The panel stays up for nine seconds and its way out, whatever the amount, 0 too; the round's show counts the prize
// up on it meanwhile. As it goes the base game comes back: exit, touch hints, backdrop and song.
Routine Wendimere_QvGM::QuickPrizePanel() {
    co_await Seconds(kQuickTransition);
    Node& card = quickPanel_->Child("QuickCard");
    // The shade is the transition's: the panel stands over the reels without it.
    quickPanel_->Child("QuickTransition").SetActive(false);
    quickPanel_->Child("QuickShade").SetActive(false);
    quickTotalText_->SetText("0");
    quickStep_ = QuickStep::Settlement;
    card.SetActive(true);
    Animator& cardMotion = card.Get<Animator>();
    cardMotion.Play("In");
    GameAudio().PlaySound(Sound::QuickPrizeRise);
    GameAudio().PlaySound(Sound::QuickPrizePayout);
    co_await Seconds(kQuickPayout);
    GameAudio().PlaySound(Sound::QuickPrizeEnding1);
    co_await Seconds(kQuickEnding);
    cardMotion.Play("Loop");
    co_await Seconds(kQuickLoop);
    GameAudio().PlaySound(Sound::QuickPrizeEnding2);
    cardMotion.Play("Out");
    co_await Seconds(kQuickOut);
    quickPanel_->SetActive(false);
    ShowTouchHints(true);
    EndFeature();
    quickStep_ = QuickStep::End;
}

// The prize counts up on the panel and into the shown win from the moment the panel is up, or from its round's coming
// in if that is later; its celebration follows once the count is done and the panel has gone.
Routine Wendimere_QvGM::QuickPrizeRound() {
    quickInfo_.TotalWin = Round().FreeGameTotalWin;
    quickInfo_.FeatureWin = Round().FeatureWin;
    quickInfo_.Min = static_cast<int>(offer_.QuickGameMin);
    quickInfo_.Max = static_cast<int>(offer_.QuickGameMax);
    SeverTotalWin = GetWinCredit_OnlySlot();
    LocalTotalWin = SeverTotalWin;
    OpenQuickPrize();
    const double target = quickInfo_.TotalWin + quickInfo_.FeatureWin;
    co_await Until([this] { return quickStep_ != QuickStep::Start; });
    quickCount_ = QuickCount{.target = target, .stride = target / kQuickCountSteps};
    StepQuickCount();
    co_await Until([this] { return !quickCount_ && quickStep_ == QuickStep::End; });
    quickStep_ = QuickStep::None;
    FinalAmounts(target);
    quickTotalText_->SetText(ScoreText(target, 0));
    CheckWinCredit();
    MainPlaneManager::Instance()->LockExit(false);
    co_await CelebrateWhole(target);
}

void Wendimere_QvGM::TickStates(float dt) {
    LineFourGame::TickStates(dt);
    StepQuickCount();
}

void Wendimere_QvGM::StepQuickCount() {
    if (!quickCount_) {
        return;
    }
    QuickCount& count = *quickCount_;
    if (CountUpStep(false, count.target, count.stride, CreditBeforeShows())) {
        quickTotalText_->SetText(ScoreText(count.target, 0));  // the count is done: its final amounts
        quickCount_.reset();
    } else {
        count.counted = std::min(count.counted + count.stride, count.target);
        quickTotalText_->SetText(ScoreText(count.counted, 0));
    }
    // The WIN box and the credit are written at once too, so that they read what the panel reads on every tick.
    MainPlaneManager::Instance()->MoneyUnitChange();
}

// --- The free spins ---

void Wendimere_QvGM::ReadFreeRecord() {
    const GameInfoGlobal& store = Round();
    freeInfo_ = {.isFreeGame = true,
                 .TotalRound = store.FreeGameRoundTotal,
                 .Round = store.FreeGameRound,
                 .TotalWin = store.FreeGameTotalWin,
                 .FeatureWin = store.FeatureWin};
}

// The spins offered, or those left to a player who comes back, open over the reels; then the counter shows and the
// first goes out by itself.
Routine Wendimere_QvGM::FreeSpinsTransition() {
    if (!freeInfo_.isFreeGame) {
        freeInfo_ = {.TotalRound = static_cast<int>(offer_.FreeGameTimes), .FeatureWin = SeverTotalWin};
    }
    MainPlaneManager::Instance()->LockExit(true);
    wendimereBonusGameKind = Kind_t::FreeSpins;
    BonusGameBg(wendimereBonusGameKind);
    co_await banner->Show(FreeSpinsWonText(freeInfo_.TotalRound - freeInfo_.Round), kFreeOpening);
    freeGame.bonusTime = freeInfo_.TotalRound > freeInfo_.Round;
    freeGame.total = freeInfo_.TotalRound;
    freeGame.spins = freeInfo_.TotalRound - freeInfo_.Round;
    freeGame.FeatureWin = freeInfo_.FeatureWin;
    freeGame.bonusWin = freeInfo_.FeatureWin + freeInfo_.TotalWin;
    LocalUpdate();
    CheckBGM();
    ShowTouchHints(true);
    if (!freeGame.bonusTime) {
        EndFeature();
    }
}

// The shown win is the free game's whole so far; after the last spin its settlement.
Routine Wendimere_QvGM::FreeSpinScore() {
    ReadFreeRecord();
    FinalAmounts(freeInfo_.TotalWin + freeInfo_.FeatureWin);
    freeGame.bonusWin = freeInfo_.TotalWin + freeInfo_.FeatureWin;
    LocalUpdate();
    if (SeverTotalWin > 0) {
        co_await HoldAward(kFreeWinShown);
    }
    if (freeInfo_.Round >= freeInfo_.TotalRound) {
        co_await FreeSpinsSettlement();
    }
}

Routine Wendimere_QvGM::FreeSpinsSettlement() {
    const double total = freeInfo_.TotalWin + freeInfo_.FeatureWin;
    HideWinBadge();
    GameAudio().PlaySound(Sound::FreespinEnding);
    StartRoutine([]() -> Routine {
        co_await Seconds(kFreeEndSound);
        GameAudio().PlaySound(Sound::FreespinEndTransition);
    }());
    freeGame.bonusTime = false;
    LocalUpdate();
    // The whole alone, and no celebration after it: the round ends once the panel has gone.
    co_await banner->Show(TotalWinText(total), kFreeSettlement);
    freeInfo_ = {};
    EndFeature();
}

Routine Wendimere_QvGM::CelebrateWhole(double whole) {
    co_await CelebrateLevel(GetAwardShowType(MainUser().GameWinCredit()), whole);
}

}  // namespace gh::wendimere

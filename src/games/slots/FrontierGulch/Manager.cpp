#include "games/slots/FrontierGulch/Manager.h"

#include "base/Numbers.h"
#include "core/SysManager.h"
#include "engine/motion/Tween.h"
#include "games/slots/FrontierGulch/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/SlotStates.h"

namespace gh::frontier_gulch {
namespace {

using enum FrontierGulch_Sound;

constexpr int kMiddleReel = 2;
constexpr float kStopGap = 0.15f;
constexpr float kFeatureStopGap = 0.4f;
constexpr double kBigWinIntroFrom = 30;  // times the total bet
constexpr float kBigWinIntroTime = 1.2f;
constexpr float kBarrelTime = 3.6f;
constexpr double kBuyAfterStop = 0.3;
// A feature spin's box and a feature's end, from the last stop order: the box's win and the end's sound, then the
// panel, shown this long. The total is celebrated so long after its show began.
constexpr float kEndAfterStop = 0.3f;
constexpr double kEndPanelAfterStop = 1.3;
constexpr float kEndPanelTime = 4;
constexpr float kBackToNormalAfter = 1;  // a bought game's, from its panel's closing
constexpr double kEndCelebrationAfter = 7;

constexpr float kOpeningDelay = 3.6f;
// From the reels' stop: when the count-down appears, and when the top coin is taken.
constexpr double kCountDownFrom = 10;
constexpr double kChoiceTime = 20;
constexpr double kAutoChoiceTime = 13;
// The coins that were not shot, and their spins.
constexpr Color kMissedCoin = Gray(0.3f);

// The backgrounds' pictures, the middle one first; the scene swaps its two backgrounds so often, each fading so long.
constexpr std::array<std::string_view, 3> kBackImages = {"Backdrop_Dusk", "Backdrop", "Backdrop_Night"};
constexpr double kBgSwapEvery = 10;
constexpr double kBgFade = 1;
constexpr int kBgDraws = 21;

void Play(std::initializer_list<FrontierGulch_Sound> sounds) {
    for (const FrontierGulch_Sound sound : sounds) {
        GameAudio().PlaySound(sound);
    }
}

// In a feature the middle reel blurs only wilds and barrels.
int SpinSymbol(int reel, bool inFeature) {
    const int first = inFeature && reel == kMiddleReel ? Wildx1 : Jack;
    return Random::Range(first, BarrelUltra) + (reel % 2 == 0 ? 1 : 0);
}

}  // namespace

Vec2 BuyPriceScale(double price) {
    constexpr float kSmallest = 1.5f;
    const float scale = price < 1e3 ? kSmallest : price < 1e4 ? 1.35f : price < 1e7 ? 1.2f : 1;
    return {scale / kSmallest, scale / kSmallest};
}

FrontierGulch_QvGM::FrontierGulch_QvGM() {
    cues = {.normalSong = FrontierGulch_Song::FGR_NormalGameBGM,
            .freeSong = FrontierGulch_Song::FGR_FreeGameBGM,
            .reelStart = FGR_Roll1,
            .reelStop = FGR_RollStop,
            .celebration = FGR_MegaWin02};
    megaWinSong = FrontierGulch_Song::FGR_megawin;
    rhythm.turboWait = 0;
    endDelay = 1.3f;
    closingCountsUp = true;
    resumedFeatureForgetsTurbo = true;
    resumedBoughtLocksExitAfter = 0.2f;
    boughtRoundTakesBets = 100;
    times.countUpSlow = 0.5;
    // Only a bought game holds the bet unit.
    wonFeatureHoldsBetUnit = false;
}

void FrontierGulch_QvGM::OnCreate() {
    IndepLineGame::OnCreate();
    // The test mode starts and stops its reels without their sounds.
    if (TsetStaticVar) {
        cues.reelStart = cues.reelStop = {};
        UseTestRoom();
    }
    Room().SetLineMinLimit(std::ssize(kLines));
}

void FrontierGulch_QvGM::OnStart() {
    reels->spinSymbol = [this](int reel) { return SpinSymbol(reel, freeGame.bonusTime); };
    reels->onMayStop.Subscribe(*this, &FrontierGulch_QvGM::AnnounceScatters);
    buyFreeSpin->onOpen.Subscribe(*this, [] { Play({FGR_BuyFree}); });
    buyFreeSpin->onConfirm.Subscribe(*this, [this] {
        Play({FGR_FreeGameOP03, FGR_IndepGameStart});
        TotalWinText->SetActive(false);
    });
    // Opening the dialog closes only a celebration; the round's wins stay lit.
    buyFreeSpin->keepsWinShow = true;
    buyFreeSpin->windingUp = [this] { return BuyableInShow(); };
    buyFreeSpin->litWhileLocked = [this, bought = buyFreeSpin->litWhileLocked] {
        return buyUncovered_ || (bought && bought());
    };
    IndepLineGame::OnStart();
    // Behind a win the reels' pictures are half transparent; the winning cells play without a frame.
    winShow->dimming = {.picture = Gray(1, 0.5f), .label = Gray(1, 0.5f)};
    winShow->frames = false;
    if (!freeGame.bonusTime) {
        Play({FGR_GameStart});
    }
    InvokeRepeating("BgChange", kBgSwapEvery, kBgSwapEvery, [this] { BgChange(); });
}

void FrontierGulch_QvGM::BgChange() {
    BgChange(Random::Range(0, kBgDraws));
}

void FrontierGulch_QvGM::BgChange(int draw) {
    if (draw == 0) {
        BgNum = (BgNum + 1) % std::ssize(kBackImages);
    }
    Image& coming = Bgindex == 1 ? *BG01 : *BG02;
    Image& going = Bgindex == 1 ? *BG02 : *BG01;
    coming.SetSprite(FindSprite(kBackImages[BgNum]));
    Tweens::Fade(coming.GetNode(), 1, kBgFade);
    Tweens::Fade(going.GetNode(), 0, kBgFade);
    Bgindex = Bgindex == 1 ? 0 : 1;
}

void FrontierGulch_QvGM::OnFrame() {
    if ((barrelOddsDue_ || !barrelOddsTaken_) && GetNewMagnificationForm()) {
        barrelOddsDue_ = false;
    }
    IndepLineGame::OnFrame();
    Wood->SetActive(IsBuySpin());
    if (std::exchange(shownRate_, UserInterfaceInfo().IsRate) != UserInterfaceInfo().IsRate) {
        MoneyUnitChanged();
    }
}

// A bought game writes its win so far, and the spin's beside the buy button, again in the new unit.
void FrontierGulch_QvGM::MoneyUnitChanged() {
    if (!IsBought() || Round().IndepGameThisRound == 0) {
        return;
    }
    LocalUpdate();
    if (TotalWinText->GetNode().ActiveSelf()) {
        TotalWinText->SetText(ScoreText(LocalTotalWin));
    }
}

void FrontierGulch_QvGM::押注變更() {
    IndepLineGame::押注變更();
    RefreshBarrelOdds();
}

// In a feature too: every round's broadcast brings the odds that price its barrels.
void FrontierGulch_QvGM::RefreshBarrelOdds() {
    barrelOddsDue_ = !GetNewMagnificationForm();
}

// The server's odds come with the pay table and with every round. A list that is too short changes nothing yet.
bool FrontierGulch_QvGM::GetNewMagnificationForm() {
    if (Round().LeftWild_X.size() < barrelOdds_.size()) {
        return false;
    }
    std::copy_n(Round().LeftWild_X.begin(), barrelOdds_.size(), barrelOdds_.begin());
    barrelOddsTaken_ = true;
    return true;
}

double FrontierGulch_QvGM::BarrelPrize(int size) const {
    return Room().GetBetUnitValue() * Room().LineMaxLimit * barrelOdds_.at(size);
}

double FrontierGulch_QvGM::BuyPrice() {
    return Room().GetBetUnitValue() * (Room().LineMaxLimit * Room().IndepGameBetMulti);
}

bool FrontierGulch_QvGM::BuyPriceInRange() {
    const double price = CorrectionPrecision(BuyPrice());
    return price >= CorrectionPrecision(Room().IndepMinRateLimit * Room().IndepGameBetMulti) &&
           price <= CorrectionPrecision(Room().IndepMaxRateLimit * Room().IndepGameBetMulti);
}

// The feature's box bears the title of the bought game or of the free game that was won.
void FrontierGulch_QvGM::LocalUpdate() {
    freeGamePanel->NameSpins(Tr(IsBought() ? "fgr.bought_spins" : "slot.free_spins"));
    IndepLineGame::LocalUpdate();
    BoomMoneyPanel->SetActive(!freeGame.bonusTime);
    ironReelUp_ = ironReelUp_ && freeGame.bonusTime;
    IronReel->SetActive(ironReelUp_);
}

void FrontierGulch_QvGM::SendBet() {
    constexpr double kBoughtUnits = 2000;
    if (purchase <= 0) {
        IndepLineGame::SendBet();
        return;
    }
    SocketController::SendActorBetUpdate(LineBets(), 1, kBoughtUnits * Room().GetBetUnitValue());
}

// Either song plays on into the other, or comes in over the one that fades; a song starts only where neither plays,
// after a celebration's, say, and by the independent game's mode alone: the base game's at 0, the bought game's at 1,
// none at any other.
bool FrontierGulch_QvGM::CheckBGM() {
    if (GameAudio().IsSongPlayingOnOrWaiting(cues.freeSong) || GameAudio().IsSongPlayingOnOrWaiting(cues.normalSong)) {
        return false;
    }
    if (Round().IndepGameMode == 0) {
        GameAudio().PlaySong(cues.normalSong);
    } else if (IsBought()) {
        GameAudio().PlaySong(cues.freeSong);
    }
    return true;
}

// A won free game's song is the free game's while the round store still has it running, whatever plays.
void FrontierGulch_QvGM::CheckBGMInFreeGame() {
    GameAudio().PlaySong(Round().FreeGameAction ? cues.freeSong : cues.normalSong);
}

// A won free game taken up with the seat brings its song in.
void FrontierGulch_QvGM::Resume() {
    IndepLineGame::Resume();
    if (freeGame.bonusTime && !IsBought()) {
        CheckBGMInFreeGame();
    }
    ironReelUp_ = freeGame.bonusTime;
    IronReel->SetActive(ironReelUp_);
}

// A purchase goes to the server even while the developer's own results stand in for its rounds.
Routine FrontierGulch_QvGM::WaitServer() {
    Routine wait = IndepLineGame::WaitServer();  // takes up the armed purchase
    if (purchase <= 0 || Sys().IsRealResult) {
        return wait;
    }
    return SendPurchaseAndWait();
}

// --- Roll ---

Outcome FrontierGulch_QvGM::Evaluate(const Board& board) {
    barrels_.clear();
    Award award = 對獎規則試算(board, stake, barrelOdds_, IsBought());
    barrels_ = std::move(award.barrels);
    return std::move(award.outcome);
}

Routine FrontierGulch_QvGM::ReelStop() {
    bigWinIntro_ =
        CorrectionPrecision(GetWinCredit_OnlySlot()) >= CorrectionPrecision(kBigWinIntroFrom * stake.totalBet);
    if (!bigWinIntro_) {
        rhythm.gap = freeGame.bonusTime ? kFeatureStopGap : kStopGap;
        co_await IndepLineGame::ReelStop();
        co_return;
    }
    Play({FGR_BigWinAnim01, FGR_BigWinAnim_New});
    BigWinSpine->SetActive(true);
    co_await Seconds(kBigWinIntroTime);
    BigWinSpine->SetActive(false);
    reels->StopAll();
    ReelEndSetAnim(endDelay);
}

// A quick stop sounds the next scatter once, when the board holds any, in place of the reels' own announcements.
void FrontierGulch_QvGM::QuickResult() {
    if (BigWinSpine->ActiveSelf()) {
        return;
    }
    if (!std::exchange(quickStopped_, true) && std::ranges::count(reels->mResult, Scatter) > 0) {
        SoundScatter();
    }
    IndepLineGame::QuickResult();
}

void FrontierGulch_QvGM::ReelEndSetAnim(float seconds) {
    stopOrderedAt_ = Time::Now();
    autoAtStop_ = mBetController->NowMode == BetButtonMode::AutoStop;
    IndepLineGame::ReelEndSetAnim(barrels_.empty() ? seconds : kBarrelTime);
    if (freeGame.bonusTime && !IsBought()) {
        freeGame.spins = SpinsLeft();
        LocalUpdate();
    }
    // Shortly after the stop order, before the show begins, a feature's box takes in the spin's win, and the last
    // spin of a won free game sounds its end.
    featureSpinStopped_.Stop();
    featureSpinStopped_ = After(kEndAfterStop, [this] {
        if (!freeGame.bonusTime) {
            return;
        }
        FreeGameTracker shown = freeGame;
        shown.bonusWin += LocalTotalWin;
        freeGamePanel->LocalUpdate(shown);
        if (!IsBought() && SpinsLeft() <= 0) {
            // The won free game gives the exit back with its end's sound, before its end panel, and uncovers the buy
            // button, which takes no tap until the panel has closed.
            buyUncovered_ = true;
            EndRoundHold();
            MainPlaneManager::Instance()->IndepLockExit(false);
            Play({FGR_FreeGameEnd});
        }
    });
}

// Not before the show has begun: a purchase confirmed earlier would make the round being shown look bought. From then
// on, without a frame's break, until the next spin is asked for.
bool FrontierGulch_QvGM::BuyableInShow() const {
    const bool betweenRounds = _S->Is<Slot_State_Reset>() && !Flags().WaitServerLock && !Flags().IsOpenGame;
    return !freeGame.bonusTime && !IsFeatureRound() && stopOrderedAt_ &&
           Time::Now() >= *stopOrderedAt_ + kBuyAfterStop && (_S->Is<Slot_State_ScoreAnimation>() || betweenRounds);
}

// As its reel leaves the spin, each scatter sounds higher than the last. When turbo stops the reels together, only
// the first is heard; after the big win's intro or a quick stop, none.
void FrontierGulch_QvGM::AnnounceScatters(int reel) {
    const auto cells = reels->CellsOf(reel);
    const bool holdsOne = std::ranges::any_of(cells, [this](int cell) { return reels->mResult.at(cell) == Scatter; });
    if (holdsOne && !bigWinIntro_ && !quickStopped_ && !(CheckQuick() && scattersSounded_ > 0)) {
        SoundScatter();
    }
}

void FrontierGulch_QvGM::SoundScatter() {
    constexpr int kPitches = 5;
    if (++scattersSounded_ <= kPitches) {
        GameAudio().PlaySound(fmt::format("FGR_scatter_appear{}", scattersSounded_));
    }
}

// --- Score ---

// A won free game's box keeps its spins left while the reels turn; they are counted down as the reels are told to
// stop. A bought game counts them as the round starts.
void FrontierGulch_QvGM::StartRound() {
    stopOrderedAt_.reset();
    buyUncovered_ = false;
    scattersSounded_ = 0;
    quickStopped_ = false;
    TotalWinText->SetActive(false);
    RefreshBarrelOdds();
    const int shownSpins = freeGame.spins;
    IndepLineGame::StartRound();
    if (freeGame.bonusTime && !IsBought()) {
        freeGame.spins = shownSpins;
        LocalUpdate();
    }
}

// A barrel outshines the scatters; it shows its size, and its prize only on the board beside the reels. The spin's
// win is written beside the buy button, not over the reels.
void FrontierGulch_QvGM::ShowWins() {
    for (const Win& win : outcome.wins) {
        winShow->ShowWin(win);
    }
    for (const Win& barrel : barrels_) {
        winShow->ShowCells(barrel.cells);
    }
    if (barrels_.empty() && outcome.scatters.isWin) {
        winShow->ShowCells(outcome.scatters.cells);
    }
    TotalWinText->SetText(LocalTotalWin > 0 ? ScoreText(LocalTotalWin) : "");
    TotalWinText->SetActive(true);
    PlayWinSounds();
}

void FrontierGulch_QvGM::PlayWinSounds() {
    const auto isPlaying = [](FrontierGulch_Sound sound) { return GameAudio().IsSoundPlaying(sound); };
    // In the test mode only a barrel is heard.
    if (!barrels_.empty()) {
        Play({FGR_symbol_barrel, FGR_symbol_barrel02});
    } else if (TsetStaticVar) {
        return;
    } else if (outcome.scatters.isWin) {
        Play({FGR_symbol_scatter, FGR_symbol_scatter_2, FGR_FreeGameStart});
    } else if (outcome.wins.empty() || isPlaying(FGR_symbol_scatter)) {
        return;
    } else if (outcome.HasWildWin()) {
        Play({FGR_symbol_wild, FGR_symbol_wild02});
    } else if (!isPlaying(FGR_symbol_wild) && !isPlaying(FGR_symbol_barrel)) {
        Play({FGR_symbol_normal});
    }
}

bool FrontierGulch_QvGM::CelebratesWildly() const {
    return std::ranges::count(barrels_, BarrelUltra, &Win::symbol) > 0;
}

// --- The feature ---

// The server has decided the number of spins; the coin only chooses where it is shown.
// The opening and the choice's clock count from the stop order of the round that opened the feature, and the choice is
// auto play's when auto play ran then.
Routine FrontierGulch_QvGM::OpenFeature() {
    const double startedAt = stopOrderedAt_.value_or(Time::Now());
    const bool automatic = stopOrderedAt_ ? autoAtStop_ : mBetController->NowMode == BetButtonMode::AutoStop;
    co_await Until([startedAt] { return Time::Now() >= startedAt + kOpeningDelay; });
    關閉中獎動畫();
    GameAudio().PlaySong(cues.freeSong);
    freeGame.spins = kBaseSpins;
    LocalUpdate();
    Play({FGR_FreeGameOP01, FGR_FreeGameOP03});
    if (IsBought()) {
        Play({FGR_BuyFree});
    }
    co_await ChooseCoin(startedAt, automatic);
    co_await RevealCoins();
}

// The middle reel makes way for the three coins, one on each of its cells.
Routine FrontierGulch_QvGM::ChooseCoin(double startedAt, bool automatic) {
    Reel& middle = reels->ReelAt(kMiddleReel);
    for (int coin = 0; coin < std::ssize(kCoinSpins); ++coin) {
        coins->Item(coin).GetNode().SetWorldPosition(middle.Cell(coin).GetNode().WorldPosition());
    }
    middle.GetNode().SetActive(false);
    coins->Open();
    const RoutineHandle pick = StartRoutine(coins->Pick(0));
    while (pick.IsRunning()) {
        const double waited = Time::Now() - startedAt;
        const double left = (automatic ? kAutoChoiceTime : kChoiceTime) - waited;
        if (left < 0) {
            coins->Item(0).onClick.Raise();
        } else if (waited > kCountDownFrom) {
            coins->note->SetText(std::to_string(std::lround(left)));
        }
        co_await NextFrame();
    }
    coins->note->SetText("");
}

// Eight seconds from the shot to the end of the round.
Routine FrontierGulch_QvGM::RevealCoins() {
    const int shot = coins->picked;
    const std::array<int, 3> values = CoinValues(CoinSpins(Round().IndepGameRestRound, Round().FreeGameRoundTotal),
                                                 shot, Random::Range(0, kCoinDraws));
    Play({FGR_BigWinAnim, FGR_BigWinAnim_Hit});
    Node& coin = coins->Item(shot).GetNode();
    Node& blast = AddImage(coin, "Shot", "Burst", {}, {260, 260}).GetNode();
    Tweens::Fade(blast, 0, 0.6);
    blast.DestroyAfter(0.6);
    co_await Tweens::Shake(coin, Vec2(16, 16), 1);

    Play({FGR_FreeGameOP02});
    coins->Reveal(shot, "CoinShot", std::to_string(values[shot]));
    co_await Seconds(2);
    Play({FGR_FreeGameOP02});
    for (const int other : coins->Left()) {
        coins->Reveal(other, "CoinShot", std::to_string(values[other]));
        const Button& coin = coins->Item(other);
        coin.image->GetNode().color = coin.label->GetNode().color = kMissedCoin;
    }
    co_await Seconds(2);

    coins->Close();
    reels->ReelAt(kMiddleReel).GetNode().SetActive(true);
    for (int coin = 0; coin < std::ssize(kCoinSpins); ++coin) {
        coins->Item(coin).image->GetNode().color = coins->Item(coin).label->GetNode().color = kWhite;
    }
    Play({FGR_FreeGameOP});
    // The feature's spins in all; the later rounds count them down. Its frame comes over the reels.
    freeGame.spins = IsBought() ? Round().IndepGameRestRound : Round().FreeGameRoundTotal;
    ironReelUp_ = true;
    LocalUpdate();
    // The spins are written in the feature's box alone; the round ends eight seconds after the shot.
    co_await Seconds(3);
}

// The end's sound and panel keep time with the reels' last stop order, the total's celebration with the show.
Routine FrontierGulch_QvGM::CloseFeature() {
    const double shownAt = Time::Now();
    const double stopped = stopOrderedAt_.value_or(shownAt);
    const auto until = [](double at) { return Until([at] { return Time::Now() >= at; }); };
    BannerText end = SettlementText(freeGame.GameWin(), freeGame.FeatureWin);
    if (IsBought()) {
        end.note = Tr("fgr.bought");
    }
    co_await until(stopped + kEndPanelAfterStop);
    // The panel takes the last spin's win away from beside the buy button.
    TotalWinText->SetActive(false);
    Routine panel = banner->Show(end, kEndPanelTime);
    co_await panel;
    if (IsBought() && UserInterfaceInfo().IsBuyIndepGame) {
        // Another bought game follows: the feature's look stays.
        co_await until(shownAt + kEndCelebrationAfter);
        co_return;
    }
    // The feature's look goes with its panel, before its total is celebrated: the box, its backdrop, and the barrels'
    // prizes come back.
    freeGame.bonusTime = false;
    LocalUpdate();
    if (IsBought()) {
        // The buy button comes back a second later; the bet buttons and the exit as the game comes to rest.
        co_await Seconds(kBackToNormalAfter);
        Round().IndepGameMode = Round().IndepGameThisRound = 0;
        // With the buy button the player may leave again, while the total is still to be celebrated.
        EndRoundHold();
        MainPlaneManager::Instance()->IndepLockExit(false);
    } else {
        // A won free game takes up its song again, by the round store as the last free spin left it, and the buy
        // button is free at once.
        CheckBGMInFreeGame();
        Round().FreeGameAction = false;
        buyUncovered_ = false;
    }
    co_await until(shownAt + kEndCelebrationAfter);
}

std::optional<PlayProbe::Tap> FrontierGulch_QvGM::NextFeatureTap() const {
    if (const Ref<Node> coin = coins->WaitingItem()) {
        return Tap{.node = coin};
    }
    return IndepLineGame::NextFeatureTap();
}

}  // namespace gh::frontier_gulch

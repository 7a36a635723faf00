#include "base/Log.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "games/slots/Sirocco/Amounts.h"
#include "games/slots/Sirocco/Manager.h"
#include "games/slots/Sirocco/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/kit/SlotScene.h"

namespace gh::sirocco {
namespace {

using enum Sirocco_Sound;

constexpr float kShowLines = 1;
constexpr float kLampZip = 0.5f;
constexpr float kAfterLamps = 0.5f;
constexpr float kEndHold = 0.02f;
constexpr double kCountUpSlow = 0.5;
constexpr float kOpening = 6;
constexpr float kSummary = 7.5f;
// The summary fades in over its first 1.3 s, stands, and fades out from 6.3 s to 7.4 s. Its shade darkens at the same
// pace but only to 0.8, so it clears first, at about 7.18 s.
constexpr float kSummaryFadeIn = 1.3f;
constexpr float kSummaryKeep = 6.3f;
constexpr float kSummaryFadeOut = 7.4f;
constexpr float kSummaryShade = 0.8f;
// A collected lamp shrinks to nothing in 15 frames.
constexpr int kZipFrames = 15;
constexpr float kBuyOpening = 3.6f;
constexpr float kBuySound = 0.75f;
constexpr float kBuyChange = 2.5f;
constexpr float kAutoBuyDelay = 3.6f;
constexpr float kFinalCelebration = 0.01f;
constexpr float kBackdropFade = 0.5f;
constexpr float kTrailStep = 1.f / 60;
constexpr int kTrailSteps = 35;
constexpr int kTrailStepsPerRow = 7;

bool Skipped() {
    return Flags().跳過滾動紀錄;
}

void FadeScenery(const Ref<Node>& scenery, bool in) {
    if (!scenery) return;
    Tweens::Kill(*scenery);
    scenery->SetActive(true);
    Tweens::Fade(*scenery, in ? 1 : 0, kBackdropFade).SetEase(Ease::Linear).OnComplete([node = scenery] {
        node->SetActive(node->alpha > 0);
    });
}

Node* LiveCard(Node& summary) {
    for (int child = summary.ChildCount() - 1; child >= 0; --child) {
        Node& card = summary.Child(child);
        if (card.name == "BannerCard" && !card.IsBeingDestroyed()) return &card;
    }
    return nullptr;
}

// The summary's alpha `seconds` after it opened, of its shade or of the rest of it.
float SummaryAlpha(double seconds, float most) {
    const auto t = static_cast<float>(seconds);
    if (t < kSummaryFadeIn) return std::min(t / kSummaryFadeIn, most);
    if (t <= kSummaryKeep) return most;
    return std::max(most - (t - kSummaryKeep) / (kSummaryFadeOut - kSummaryKeep), 0.f);
}

// The total bet lies within the room's limits for buying, and the credit covers the price.
bool CheckBuyFreeAvailable(const BuyPanel& panel) {
    const double bet = CorrectionPrecision(MainUser().TotalBet);
    return CorrectionPrecision(MainUser().CurCredit()) >= CorrectionPrecision(panel.Price()) &&
           bet >= Room().IndepMinRateLimit && bet <= Room().IndepMaxRateLimit;
}

}  // namespace

// Draws the amount at its length's scale within the room it had.
void NarrowAmount(Text& amount, AmountPlace place) {
    Node& node = amount.GetNode();
    const Vec2 room{node.size.x * node.scale.x, node.size.y * node.scale.y};
    const Vec2 scale = AmountScale(place, DecodeUtf8(amount.GetText()).size());
    node.scale = {scale.x, scale.y, 1};
    node.size = {room.x / scale.x, room.y / scale.y};
}

// The count-up runs while the wins are lit; a tap ends both, once the lamps of a free spin have been collected.
Routine Sirocco_QvGM::ShowScore() {
    const bool inFreeGame = freeRunning_;
    Flags().跳過滾動紀錄 = false;
    if (inFreeGame) {
        AddTotalFGWin(LocalTotalWin);
    }
    RoutineHandle wins = StartRoutine(inFreeGame ? ShowFreeWins() : ShowBaseWins());
    bool hurried = false;
    co_await EachTick([&] {
        // A tap in a free spin pops the lamps at double rate.
        if (inFreeGame && Skipped() && !std::exchange(hurried, true)) {
            SetLampFaster();
        }
        const bool counted = CheckArtWinCredit(false, kCountUpSlow);
        const bool over = (counted && !wins.IsRunning()) || (Skipped() && couldBeEnd_);
        return over && (inFreeGame || !LampSpritePool->CheckAnyCoroutine());
    });
    wins.Stop();
    SettleWin();
    EndStep();

    const bool skipped = Skipped();
    if (!inFreeGame && !scatterInfo.isBingo) {
        const double win = GetWinCredit_OnlySlot();
        const int type = GetAwardShowType(win);
        const float seconds = GetAwardShowTime(type);
        if (type >= kFirstCelebratedType) {
            mBigWinArtController->PlayAward(static_cast<WinKind>(type - 1), win);
            GameAudio().PlaySong(Sirocco_Song::Sirocco_megawin);
        }
        winShow->CelebrateFor(seconds);
        if (seconds > 0) {
            Flags().準備完成 = true;
            co_await Until([this, seconds] { return (!winShow->AwardEnd && AnimRunTime > seconds) || Skipped(); });
            EndStep();
        }
    }
    co_await Until([this] { return AnimRunTime > kEndHold || Skipped(); });
    Round().IgnoreBetCheck = SiroccoGM_ReSpinInfo.ReSpinLeft > 0 || inFreeGame;
    // A skipped show starts the next spin by itself, but not after a jackpot's show.
    NextGame = (skipped || Skipped()) && (inFreeGame || !CheckJackPocket()) && CheckBetCredit();
}

float Sirocco_QvGM::TrailScale() const {
    constexpr float kRowPitch = 136;
    return reels->CellSize().y / kRowPitch;
}

Wait Sirocco_QvGM::TrailsLanded(std::vector<Tween>& trails, std::function<bool()> hurried) {
    constexpr float kFaster = 3;
    return Until([&trails, hurried = std::move(hurried), faster = false]() mutable {
        if (!faster && hurried()) {
            faster = true;
            for (Tween& trail : trails) trail.SetTimeScale(kFaster);
        }
        return std::ranges::none_of(trails, [](const Tween& trail) { return trail.IsActive(); });
    });
}

// The new lamp wilds grow into sprites; then every winning line at once, or the ring scatters.
Routine Sirocco_QvGM::ShowBaseWins() {
    couldBeEnd_ = true;
    if (SiroccoGM_ReSpinInfo.IsLampSpriteExtend) {
        for (const int cell : SiroccoGM_ReSpinInfo.LampExtend_Position) {
            LampSpritePool->ActiveLampSprite(kGrid.ReelOf(cell), kGrid.RowOf(cell));
        }
    }
    co_await Until([this] { return !LampSpritePool->CheckAnyCoroutine(); });
    LightWins();
    if (scatterInfo.isBingo) {
        winShow->ShowCells(scatterInfo.Scat_Postion);
        GameAudio().StopSound(Sirocco_reelroll, true);
        if (!TsetStaticVar) {
            GameAudio().PlaySound(Sirocco_symbol_scatter);
        }
        co_await Seconds(kShowLines);
    } else if (!outcome.wins.empty()) {
        PlayLineSound();
        co_await Seconds(kShowLines);
    }
}

// The lamps on the board fly to the collected ones, then the lines light up.
Routine Sirocco_QvGM::ShowFreeWins() {
    couldBeEnd_ = false;
    if (SiroccoGM_FreeGameInfo.IsLamp) {
        for (const int cell : SiroccoGM_FreeGameInfo.LampList) {
            StartRoutine(ZipLamp(reels->Cell(cell)));
        }
        co_await Seconds(kLampZip);
        GameAudio().PlaySound(Sirocco_LampTransforVFX);
        const int slot = std::min(LampCount(), CollectLampPool->Count() - 1);
        std::vector<Tween> trails;
        for (const int cell : SiroccoGM_FreeGameInfo.LampList) {
            trails.push_back(LightTrail(reels->Cell(cell).GetNode(), CollectLampPool->Socket(slot),
                                        (kTrailSteps + kTrailStepsPerRow * (slot % 4)) * kTrailStep, TrailScale()));
        }
        // A tap doesn't cut the collection short, but the trails fly the rest of their way faster.
        co_await TrailsLanded(trails, Skipped);
        GameAudio().PlaySound(Sirocco_LampGet);
        SetLampActive(SiroccoGM_FreeGameInfo.LampNum);
    }
    LightWins();
    if (!outcome.wins.empty()) {
        PlayLineSound();
    }
    couldBeEnd_ = true;
    co_await Seconds(kAfterLamps);
}

// The lamp on the board shrinks away and its cell stays empty.
Routine Sirocco_QvGM::ZipLamp(CellView& cell) {
    Node& icon = cell.icon->GetNode();
    for (int frame = 1; frame <= kZipFrames; ++frame) {
        const float left = 1 - static_cast<float>(frame) / kZipFrames;
        icon.scale = {left, left, 1};
        co_await NextFrame();
    }
    cell.Show(Sirocco_slotName::None);
    icon.scale = {1, 1, 1};
}

Routine Sirocco_QvGM::ShowAllWins() {
    winShow->bingoAnimPlay = true;
    co_await ShowBaseWins();
    winShow->bingoAnimPlay = false;
}

void Sirocco_QvGM::AllOff() {
    winShow->Clear();
    winShow->EndAnimState();
    LoopStandingSprites();
}

// Putting a cell out on a reel that a sprite stands on sets the sprite looping its win instead.
void Sirocco_QvGM::LoopStandingSprites() {
    for (const int reel : SiroccoGM_ReSpinInfo.LampSprite_Position) {
        LampSpritePool->PlayScoreAnimation(reel);
    }
}

void Sirocco_QvGM::LightWins() {
    for (const Win& win : outcome.wins) {
        winShow->ShowWin(win);
    }
}

// One sound for the best line of the spin; none in test mode.
void Sirocco_QvGM::PlayLineSound() {
    if (TsetStaticVar) {
        return;
    }
    static const std::array kLevels{Sirocco_symbol_sirocco, Sirocco_symbol_princess, Sirocco_symbol_big,
                                    Sirocco_symbol_middle, Sirocco_symbol_normal};
    const std::vector<int> levels = CalculateAwardLinesLevels(outcome.wins);
    if (!levels.empty()) {
        GameAudio().PlaySound(kLevels.at(std::ranges::min(levels) - 1));
    }
}

// --- The free game ---

Routine Sirocco_QvGM::FreeGameEnter() {
    Round().IgnoreBetCheck = true;
    mBetController->ControlPanelButton(false);
    MainPlaneManager::Instance()->IndepLockExit(true);
    Flags().準備完成 = false;
    NextGame = false;
    Round().FreeGameAction = true;
    winShow->Clear();
    LoopStandingSprites();
    const int mode = Round().LeftRollActor;
    if (mode == static_cast<int>(Mode::FreeGame)) {
        GameAudio().StopSong(cues.normalSong);
        GameAudio().PlaySong(Sirocco_Song::Sirocco_FreeGameBGM);
        NormalChangeFG(false);
        SiroccoGM_FreeGameInfo = {.Mode = mode, .BetUnit = Room().GetBetUnitValue()};
    } else if (mode == static_cast<int>(Mode::BoughtFreeGame)) {
        SiroccoGM_FreeGameInfo = {.Mode = mode, .BetUnit = Room().GetBetUnitValue() * Room().IndepGameBetMulti};
    }
    if (mode == static_cast<int>(Mode::FreeGame) || mode == static_cast<int>(Mode::BoughtFreeGame)) {
        SiroccoGM_FreeGameInfo.FeatureWin = LocalTotalWin;
        freeRunning_ = true;
        AddTotalFGWin(LocalTotalWin);
    }
    GameAudio().PlaySound(Sirocco_BuyFreeOP);
    openingArt->SetActive(true);
    co_await banner->Show({.title = Tr("sir.free_game"),
                           .headline = Tr("sir.lamps_won", LampCount()),
                           .note = Tr("sir.free_game.note"),
                           .emblem = "LampIcon"},
                          kOpening);
    openingArt->SetActive(false);
}

// The summary, then the celebration of the whole free game; with auto-buy a new one is bought at once.
Routine Sirocco_QvGM::FreeGameExit() {
    Round().IgnoreBetCheck = false;
    NextGame = false;
    Flags().準備完成 = false;
    const Sirocco_FreeGameInfo record = SiroccoGM_FreeGameInfo;
    freeRunning_ = false;
    banner->Open(SettlementText(record.Award, record.FeatureWin));
    ChangaBGWhenEndFreeGame();
    LocalUpdate();
    LogWarning("Your total score in this FreeGame round {}", record.Award);
    if (GameAudio().IsSpecialSongPlaying(Sirocco_Song::Sirocco_FreeGameBGM)) {
        GameAudio().StopSong(Sirocco_Song::Sirocco_FreeGameBGM);
        GameAudio().PlaySound(Sirocco_GeneralFreeED);
    } else if (GameAudio().IsSpecialSongPlaying(Sirocco_Song::Sirocco_BuyFreeGameBGM)) {
        GameAudio().StopSong(Sirocco_Song::Sirocco_BuyFreeGameBGM);
        GameAudio().PlaySound(Sirocco_BuyFreeED);
    }
    Node& summary = banner->GetNode().Child("BannerRoot");
    // The card that opened this frame; the one before it is still there until the frame ends.
    Node* card = LiveCard(summary);
    if (card) {
        card->Get<Animator>().Play("Open", 1);
        // Two pictures only, the shade and the panel, under the words.
        for (const char* picture : {"Rays", "Emblem"}) {
            if (Node* node = card->FindChild(picture)) node->SetActive(false);
        }
        if (Node* total = card->FindChild("BannerHeadline")) {
            NarrowAmount(*total->Find<Text>(), AmountPlace::SummaryTotal);
        }
        for (int child = 0; child < card->ChildCount(); ++child) {
            if (card->Child(child).name == "BannerValue") {
                NarrowAmount(card->Child(child).Get<Text>(), AmountPlace::SummaryPart);
            }
        }
    }
    // The shade is drawn black at the alpha it is given here; the banner's close puts its own back.
    Node& shade = summary.Child("BannerShade");
    shade.color = kBlack;
    const double opened = Time::Now();
    for (double seconds = 0; seconds < kSummary; seconds = Time::Now() - opened) {
        shade.alpha = SummaryAlpha(seconds, kSummaryShade);
        if (card) card->alpha = SummaryAlpha(seconds, 1);
        co_await NextFrame();
    }
    shade.alpha = 0;
    banner->Close();
    if (TesterIgnoreFGAuto) {
        GameAudio().PlaySong(cues.normalSong);
        LeaveFreeGame(record);
        co_return;
    }

    const double win = record.Award + record.FeatureWin;
    const int type = GetAwardShowType(win);
    if (!UserInterfaceInfo().IsBuyIndepGame) {
        if (type >= kFirstCelebratedType) {
            mBigWinArtController->PlayAward(static_cast<WinKind>(type - 1), win);
            GameAudio().PlaySong(Sirocco_Song::Sirocco_megawin);
        }
        co_await Seconds(kFinalCelebration);
        if (type <= 1) {
            GameAudio().PlaySong(cues.normalSong);
        }
    }
    LeaveFreeGame(record);
    // Also when the free game's end has bought the next one: its own start raises the flag again.
    Round().FreeGameAction = false;
}

// Back to the base game, or with auto-buy into the next bought free game.
void Sirocco_QvGM::LeaveFreeGame(const Sirocco_FreeGameInfo& record) {
    const bool autoBuy = UserInterfaceInfo().IsBuyIndepGame;
    if (autoBuy && CheckBuyFreeAvailable(*UIBuyFreeSpin)) {
        關閉大獎動畫();
        buysByItself_ = true;
        UIBuyFreeSpin->onConfirm.Raise();
        buysByItself_ = false;
        StartRoutine(SetAutoDelayTime(kAutoBuyDelay));
    } else {
        if (autoBuy) {
            GameAudio().PlaySong(cues.normalSong);
        }
        if (record.Mode == static_cast<int>(Mode::BoughtFreeGame)) {
            UserInterfaceInfo().AutoReset();
        }
    }
    Flags().按鈕點擊紀錄 = false;
    mBetController->ControlPanelButton(true);
    MainPlaneManager::Instance()->IndepLockExit(false);
    // The bet is free again, also while a purchase made here waits for its spin.
    Round().SCWild_X = 0;
    if (!IsBuySpin()) {
        Round().IndepGameMode = 0;
    }
    SiroccoGM_FreeGameInfo = {.BetUnit = Room().GetBetUnitValue()};
    // The last spin's ring scatters are spent: only the server opens the next free game.
    scatterInfo = {};
    totalFreeGameWin_ = 0;
    LocalUpdate();
}

// The purchase's own opening; the screen changes to the free game 3.25 s in, with three lamps.
Routine Sirocco_QvGM::PlayGeneralFree() {
    Flags().準備完成 = false;
    openingArt->SetActive(true);
    co_await Seconds(kBuySound);
    GameAudio().PlaySound(Sirocco_BuyFreeSFX);
    co_await Seconds(kBuyChange);
    NormalChangeFG(true);
    co_await Seconds(kBuyOpening - kBuySound - kBuyChange);
    openingArt->SetActive(false);
}

void Sirocco_QvGM::NormalChangeFG(bool bought) {
    FadeScenery(backdrop_, true);
    FreeGameLook(true, bought);
    boughtLook_ = bought;
    SetLampActive(bought ? kLampsBought : kLampsWon);
    Flags().準備完成 = bought;
    totalFreeGameWin_ = 0;
    SiroccoGM_FreeGameInfo.ExOdds = 1;
    LocalUpdate();
}

void Sirocco_QvGM::ChangaBGWhenEndFreeGame() {
    FadeScenery(backdrop_, false);
    FreeGameLook(false, false);
    boughtLook_ = false;
    SetLampDeActive(LampCount());
}

// The free game's title stands still in the logo's place while its frame is on; the logo's frames run again from the
// first once it is off.
void Sirocco_QvGM::FreeGameLook(bool on, bool bought) {
    if (freeGameInterface) {
        freeGameInterface->SetSprite(!on ? "ReelFrame" : bought ? "BuyFreeReelFrame" : "FreeReelFrame");
    }
    if (logo) {
        logo->SetSprite(on ? "FreeTitle" : "Logo");
    }
    if (logoAnimation) {
        logoAnimation->SetEnabled(!on);
    }
}

void Sirocco_QvGM::AddTotalFGWin(double win) {
    totalFreeGameWin_ += win;
    LocalUpdate();
}

Routine Sirocco_QvGM::SetAutoDelayTime(float seconds) {
    AutoDelay = true;
    co_await Seconds(seconds);
    AutoDelay = false;
}

}  // namespace gh::sirocco

#include "core/text/CreditDisplay.h"
#include "games/slots/GalleryCaper/Manager.h"
#include "games/slots/GalleryCaper/Music.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/SlotStates.h"

namespace gh::gallery_caper {
namespace {

using Music = GalleryCaper_MusicMessage;

// The free game's pace, in seconds.
constexpr float kOpeningPopup = 5;
constexpr float kThiefPoints = 2.33f;
constexpr float kAllOpenPause = 1;
constexpr float kClosingPopup = 4;
constexpr float kChangeOdds = 1;
constexpr float kOddsChanged = 0.667f;
constexpr float kWindowTexts = 1.7f;
constexpr float kRetrigger = 3.33f;
constexpr float kMoreSpins = 2.33f;
constexpr float kSpinEnd = 0.5f;
constexpr float kWithScatterTime = 3;  // a free spin whose windows open waits this before its first stop
constexpr float kTeaseTime = 2.7f;
constexpr float kResumeWait = 0.2f;
constexpr int kTeaseDraws = 1000;
constexpr int kTeaseFrom = 501;

// The free game's level, and what it multiplies the rubies by: bonus, mega or ultra for 3, 4 or 5. Any other count
// is no level, and its rubies keep the multiple they had, so nothing is written.
Phrase LevelNote(int open) {
    switch (open) {
        case 3: return Tr("gc.bonus_note");
        case 4: return Tr("gc.mega_note");
        case 5: return Tr("gc.ultra_note");
        default: return {};
    }
}

// The pool of the multiple's flourish: x3, x5, x10.
int PoolOf(double multiple) {
    return multiple == 10 ? 2 : multiple == 5 ? 1 : multiple == 3 ? 0 : -1;
}

}  // namespace

// --- The opening: the windows that opened it stay open, the thief points at the closed ones ---

Routine GalleryCaper_QvGM::FGEnter() {
    GalleryCaper_UIManager& ui = *mUIManager;
    ui.CountWinObj->SetActive(false);
    OnFreeGame = true;
    FreeGameLeft = kFreeSpinsAtStart;
    FreeGameFeatureWin = LocalTotalWin;
    FreeGameWin = 0;
    OverWriteFGScatterArray(outcome.scatters.cells);
    const int count = outcome.scatters.Count();
    FreeGameRubyMultiple = RubyMultipleFor(count);
    BannerText popup = FreeSpinsWonText(FreeGameLeft);
    popup.note = LevelNote(count);
    banner->Open(popup);
    Music::FGOpening(count);
    Round().IgnoreBetCheck = true;
    MainPlaneManager::Instance()->LockExit(true);
    LogInfo("FGEnter State");
    co_await Seconds(kOpeningPopup);

    Music::PlayFGBGM(count);
    banner->Close();
    ui.BG_SideLight->Play("bonus");
    ui.BG_Dog->Play("bonus_1");
    ui.BG_CCTV_Left->Play("bonus");
    ChangeLook(true);
    float phase = kAllOpenPause;
    if (GetFGScatterArrayOpenNum() < kReels) {
        phase = kThiefPoints;
        Music::FGScatterNotHitAxis();
        LightClosedReels(ui.ThiefReel, "hit_");
    }
    for (const int cell : outcome.scatters.cells) {
        reels->Cell(cell).Land();
    }
    co_await Seconds(phase);

    ui.HideAll(ui.ThiefReel);
    ui.HideAll(ui.ReelEffLight);
    LightClosedReels(ui.ReelEffLight, "loop_");
}

// Each closed reel, in order, takes the first of the pair that isn't showing yet.
void GalleryCaper_QvGM::LightClosedReels(std::array<Ref<Animator>, 2>& pair, const char* prefix) {
    for (const int reel : ClosedReels(FGScatterArray)) {
        for (Ref<Animator>& figure : pair) {
            if (!figure->GetNode().ActiveSelf()) {
                mUIManager->PlayOverReel(*figure, reel, fmt::format("{}{}", prefix, reel + 1));
                break;
            }
        }
    }
}

// --- A free spin ---

// Before the reels move: the lights of the closed reels, the windows this spin opens, and the omen.
void GalleryCaper_QvGM::PrepareFreeSpin() {
    GalleryCaper_UIManager& ui = *mUIManager;
    const auto lit = std::ranges::count_if(ui.ReelEffLight,
                                           [](const Ref<Animator>& light) { return light->GetNode().ActiveSelf(); });
    if (lit + GetFGScatterArrayOpenNum() != kReels) {
        LightClosedReels(ui.ReelEffLight, "loop_");
    }
    AFGScatterArray = FGScatterArray;
    LogInfo("FGRollRun State");
    ui.HideAll(ui.ThiefOmen);
    const std::vector<int> opened = OverWriteFGScatterArray(outcome.scatters.cells);
    const auto showOmens = [&](const std::vector<int>& on, const char* suffix) {
        for (std::size_t k = 0; k < std::min<std::size_t>(on.size(), ui.ThiefOmen.size()); ++k) {
            ui.PlayOverReel(*ui.ThiefOmen[k], on[k], fmt::format("{}{}", on[k] + 1, suffix));
        }
    };
    if (!opened.empty()) {
        showOmens(opened, "_open");
        Music::FGRollOmen(true);
        ui.CallRollerBlackPanel(opened);
        reelTimeAdd_ = kWithScatterTime;
        return;
    }
    std::vector<int> open = GetFGScatterArrayOpenList();
    const int r = Random::Range(0, kTeaseDraws);
    if (open.size() == 2 && r >= kTeaseFrom) {
        open.erase(open.begin() + Random::Range(0, 2));
    } else if (open.size() == 1 && r < kTeaseFrom) {
        open.clear();
    } else if (open.size() > 2) {
        open.clear();
    }
    if (!open.empty()) {
        showOmens(open, "_off");
        Music::FGRollOmen(false);
        ui.CallRollerBlackPanel(open);
        reelTimeAdd_ = kTeaseTime;
    }
}

// Lines; then every ruby, its odds multiplied before the player's eyes; then the windows, three more spins and the
// free game's level; then the end of the spin goes to the server, and after the last spin the closing follows.
Routine GalleryCaper_QvGM::FreeScore() {
    GalleryCaper_UIManager& ui = *mUIManager;
    normalScore_ = 0;
    for (const Win& win : lines_) {
        normalScore_ += win.amount;
    }
    rubyScore_ = RubyWin(rubies_, kRubiesToPayInFreeGame, FreeGameRubyMultiple, stake);
    CheckWinCredit();
    LogInfo("FGScoreAnimation State");

    Flags().跳過滾動紀錄 = false;
    if (!lines_.empty()) {
        ClearLineShow();
        ui.HideAll(ui.ReelEffLight);
        ShowCountWin(normalScore_, true);
    }
    StartLineShow();
    co_await EachTick([this] { return CountTo(0, normalScore_, false, 0.5); });
    CountTo(normalScore_, normalScore_, true, 1);
    Music::NoramlAwardEnd(1);
    FreeGameWin += normalScore_;
    LocalUpdate();

    const bool hasRubies = rubies_.Count() > 0;
    if (hasRubies) {
        ShowCountWin(rubyScore_, false);
        Music::OnRubyMulti();
        ui.HideAll(ui.ReelEffLight);
        ClearLineShow();
        // The board darkens behind the rubies while their multiple is shown, as it stays through their pay.
        for (int cell = 0; cell < kCells; ++cell) {
            reels->Cell(cell).Dim(std::ranges::count(rubies_.cells, cell) == 0);
        }
        const int pool = PoolOf(FreeGameRubyMultiple);
        for (std::size_t k = 0; k < rubies_.cells.size(); ++k) {
            if (pool >= 0) {
                ui.multiplePools[pool]->AwakeVFX(rubies_.cells[k] + 1);
            }
            CellView& view = reels->Cell(rubies_.cells[k]);
            view.Frame(true, look::kGold.WithAlpha(0.9f));
            view.SetLabel(rubies_.odds[k] > 0 ? fmt::format("×{}", rubies_.odds[k]) : "");
        }
        AnimRunTime = 0;
        co_await Until([this] { return AnimRunTime > kChangeOdds; });
        for (const Ref<GalleryCaper_VFXpool>& each : ui.multiplePools) {
            each->RecycleAllVFX();
        }
        Music::OnRubyHit();
        for (std::size_t k = 0; k < rubies_.cells.size(); ++k) {
            CellView& view = reels->Cell(rubies_.cells[k]);
            const int odds = static_cast<int>(std::lround(rubies_.odds[k] * FreeGameRubyMultiple));
            view.SetLabel(odds > 0 ? fmt::format("×{}", odds) : "");
            view.Land();
        }
        AnimRunTime = 0;
        co_await Until([this] { return AnimRunTime > kOddsChanged; });
        Music::OnRubyHit();
        co_await PayRubies(FreeGameRubyMultiple);
    }

    if (outcome.scatters.Count() > 0) {
        ScatterShow(!hasRubies);
        const int open = GetFGScatterArrayOpenNum();
        co_await Until([this] { return AnimRunTime > kWindowTexts; });
        ShowWindowTexts(open);
        if (open >= kScattersForFreeGame) {
            FreeGameRubyMultiple = RubyMultipleFor(open);
            LocalUpdate();
        }
        co_await Until([this] { return AnimRunTime > kRetrigger; });
        Music::FGRetriggered(open);
        BannerText more = MoreFreeSpinsText(kFreeSpinsPerScatterSpin);
        more.note = LevelNote(open);
        banner->Open(more);
        // The windows wait, their overlay put away, while the extra spins are announced.
        for (const int cell : outcome.scatters.cells) {
            CellView& view = reels->Cell(cell);
            view.Pulse(false);
            view.Frame(false);
        }
        AnimRunTime = 0;
        co_await Until([this] { return AnimRunTime > kMoreSpins; });
        FreeGameLeft += kFreeSpinsPerScatterSpin;
        LocalUpdate();
        banner->Close();
        Music::PlayFGBGM(open);
        for (const int cell : outcome.scatters.cells) {
            reels->Cell(cell).Land();
        }
    }

    co_await Until([this] { return AnimRunTime > kSpinEnd; });
    SocketController::SendActorGameEnd(false);
    endSent_ = true;
    Flags().準備完成 = false;
    if (FreeGameLeft < 1) {
        co_await FGExit();
    }
}

// --- The closing: the total, its celebration, and the gallery by day again ---

Routine GalleryCaper_QvGM::FGExit() {
    GalleryCaper_UIManager& ui = *mUIManager;
    closing_ = true;
    cutCelebration_ = false;
    const int open = GetFGScatterArrayOpenNum();
    ui.CountWinObj->SetActive(false);
    ui.HideAll(ui.ReelEffLight);
    ui.HideAll(ui.ThiefOmen);
    const double total = FreeGameWin + FreeGameFeatureWin;
    // The total alone, as a credit, under the level that the windows reached.
    BannerText closing{.title = Tr("gc.caper_over"), .headline = CreditText(total), .note = LevelNote(open)};
    banner->Open(closing);
    Music::StopFGBGM();
    Music::FGEnding(open);
    Flags().準備完成 = false;
    Round().IgnoreBetCheck = false;
    LogInfo("FGExit State");
    co_await Seconds(kClosingPopup);

    banner->Close();
    const int type = GetAwardShowType(total);
    const float seconds = GetAwardShowTime(type);
    PlayBigWin(type, seconds, total);
    Flags().準備完成 = true;
    ui.BG_SideLight->Play("stay");
    ui.BG_Dog->Play("stay_1");
    ui.BG_CCTV_Left->Play("stay");
    ChangeLook(false);
    const double until = Time::Now() + seconds;
    co_await Until([this, until] { return (Time::Now() > until || cutCelebration_) && CheckBigWin(); });

    OnFreeGame = false;
    ResetScatterCount();
    Round().FreeGameAction = false;
    MainPlaneManager::Instance()->LockExit(false);
    closing_ = false;
    Flags().準備完成 = false;
    LocalUpdate();
}

void GalleryCaper_QvGM::ChangeLook(bool freeGame) {
    fgLook_ = freeGame;
    mUIManager->BGChange(freeGame);
    LocalUpdate();
}

// --- A seat taken up again ---

// The store holds the round the seat had reached: a free game goes on where the server has it.
void GalleryCaper_QvGM::Resume() {
    const GameInfoGlobal& round = Round();
    if (std::ssize(round.SlotInfo) < kCells) {
        return;
    }
    resuming_ = true;
    FreeGameFeatureWin = round.FeatureWin;
    FreeGameWin = round.FreeGameTotalWin;
    FreeGameLeft = std::max(round.FreeGameRoundTotal - round.FreeGameRound, 0);
    OnFreeGame = round.FreeGameAction;
    FGScatterArray = OnFreeGame ? WindowsOfType(round.RightRollActor) : Windows{};
    ScatterCount = GetFGScatterArrayOpenNum();
    // Scatters that shared reels open fewer reels than they count: the server's multiple holds where it sends one.
    FreeGameRubyMultiple =
        OnFreeGame && round.FreeGameMultiplier > 0 ? round.FreeGameMultiplier : RubyMultipleFor(ScatterCount);
    if (OnFreeGame) {
        Round().IgnoreBetCheck = true;
        MainPlaneManager::Instance()->LockExit(true);
    }
}

void GalleryCaper_QvGM::ShowDisconnection() {
    GalleryCaper_UIManager& ui = *mUIManager;
    MainPlaneManager::Instance()->IndepLockExit(true);
    UserInterfaceInfo().IsPlaying = true;
    Flags().準備完成 = false;
    if (!OnFreeGame) {
        Music::PlayNormalBGM();
        ChangeLook(false);
        return;
    }
    ChangeLook(true);
    ui.BG_Window_Light->GetNode().SetActive(true);
    ui.BG_Window_Light->Show(std::min(ScatterCount, 4));
    ShowWindowTexts(ScatterCount);
    LightClosedReels(ui.ReelEffLight, "loop_");
    Music::PlayFGBGM(ScatterCount);
}

Routine GalleryCaper_QvGM::BeforeSpin() {
    if (!std::exchange(resuming_, false)) {
        co_return;
    }
    LogInfo("Disconnection State");
    ShowDisconnection();
    co_await Seconds(kResumeWait);
    if (!OnFreeGame) {
        // A fresh idle, which takes the spin button again.
        _S->ToResetState();
    } else if (FreeGameLeft < 1) {
        // No spin is left: the closing, and then a jackpot still to be shown or a fresh idle with the main game's
        // song, as after any free game.
        co_await FGExit();
        EndRound();
    }
}

// In the idle state of a free game a tap asks for nothing: the free spins go out by themselves.
void GalleryCaper_QvGM::點擊命令() {
    if (_S && _S->Is<Slot_State_Reset>() && (OnFreeGame || resuming_ || closing_)) {
        if (closing_) {
            SkipShow();
        }
        Flags().準備完成 = false;
        return;
    }
    SlotGame::點擊命令();
}

}  // namespace gh::gallery_caper

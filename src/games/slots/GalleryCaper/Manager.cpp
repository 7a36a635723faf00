#include "games/slots/GalleryCaper/Manager.h"

#include <cmath>

#include "core/text/CreditDisplay.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "games/slots/GalleryCaper/Music.h"
#include "games/slots/GalleryCaper/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/SlotStates.h"

namespace gh::gallery_caper {
namespace {

using Music = GalleryCaper_MusicMessage;

constexpr int kOmenDraws = 1000;
constexpr int kOmenAbove = 500;
constexpr float kRandomOmenGap = 0.5f;  // added to every stop interval
constexpr float kThiefOmenHold = 1;     // added before the first stop
constexpr float kDarkening = 1;
constexpr float kDogEvery = 3;
constexpr double kCountSlow = 0.5;
constexpr float kFreeShowExtra = 0.5f;
constexpr float kWindowTextsAt = 1.7f;  // after the windows' hit, the level's text lights
constexpr float kFreeGameAt = 3.33f;    // and then the free game opens

// The least time a line of the symbol stays on screen.
constexpr float LineShowTime(int symbol) {
    switch (symbol) {
        case J:
        case Q:
        case K:
        case A: return 1;
        case painting:
        case statue:
        case crown:
        case Wild: return 1.333f;
        case dog:
        case guard: return 2;
        case logo: return 1.5f;
        default: return 0;
    }
}

// The ruby show's sound level, and how long its count-up runs at least, by the largest odds.
struct RubyBand {
    int level;
    float limit;
};
constexpr RubyBand BandOf(int highest) {
    return highest < 11   ? RubyBand{1, 1.1f}
           : highest < 21 ? RubyBand{2, 2.2f}
           : highest < 51 ? RubyBand{3, 4.2f}
                          : RubyBand{4, 5.2f};
}

std::string OddsText(int odds) {
    return odds > 0 ? fmt::format("×{}", odds) : "";
}

constexpr Color kRubyGlow = Rgb(0xFF4D6D);

// A ruby's award under its odds: it swells once and settles, before its pay.
const Clip& RubyAwardClip() {
    static const Clip clip = Clip("hit", 0.6).Zoom(Curve{{0, 1}, {0.35f, 1.18f}, {1, 1}});
    return clip;
}

// A ruby's pay grows with its odds: the small pay below 11, the big pay's three sizes above.
const char* RubyPayClip(int odds) {
    return odds < 11 ? "hit" : odds < 21 ? "hit_1" : odds <= 50 ? "hit_2" : "hit_3";
}

// The glow behind a ruby that plays its pay once and then, paid, keeps shining.
Animator& RubyPayFigureOf(CellView& view) {
    if (Node* figure = view.face->FindChild("RubyPay")) {
        return figure->Get<Animator>();
    }
    Image& glow = AddImage(*view.face, "RubyPay", "Glow", {}, view.GetNode().size * 1.3f);
    glow.GetNode().color = kRubyGlow.WithAlpha(0.85f);
    glow.GetNode().SetSiblingIndex(0);
    glow.GetNode().SetActive(false);
    Animator& clips = glow.GetNode().Add<Animator>();
    clips.Add(Clip("hit", 0.8).Zoom(0.7f, 1).Fade(Curve{{0, 0}, {0.3f, 1}, {1, 0.6f}}))
        .Add(Clip("hit_1", 1).Zoom(0.6f, 1.15f).Fade(Curve{{0, 0}, {0.25f, 1}, {1, 0.6f}}).Pulse(0.08f, 2))
        .Add(Clip("hit_2", 1.2).Zoom(0.5f, 1.3f).Spin(0.25f).Fade(Curve{{0, 0}, {0.2f, 1}, {1, 0.7f}}).Pulse(0.1f, 3))
        .Add(Clip("hit_3", 1.5)
                 .Zoom(0.4f, 1.45f)
                 .Spin(0.5f)
                 .Shake(6, 6)
                 .Fade(Curve{{0, 0}, {0.15f, 1}, {1, 0.8f}})
                 .Pulse(0.12f, 4))
        .Add(Clip("after_pay", 1.2).Looping().Fade(Curve{{0, 0.35f}, {0.5f, 0.8f}, {1, 0.35f}}));
    return clips;
}

}  // namespace

GalleryCaper_QvGM::GalleryCaper_QvGM() {
    cues = {.normalSong = GalleryCaper_Song::bgm_normal_reel};
    tick = Tick::Frame;
    times.settle = 步驟時間單位[1];
}

// --- The window flags ---

std::vector<int> GalleryCaper_QvGM::OverWriteFGScatterArray(const Cells& scatterCells) {
    std::vector<int> reels;
    for (const int cell : scatterCells) {
        if (cell >= 0 && cell < kCells) {
            FGScatterArray[cell / kRows] = true;
            reels.push_back(cell / kRows);
        }
    }
    return reels;
}

std::vector<int> GalleryCaper_QvGM::GetFGScatterArrayOpenList() const {
    std::vector<int> open;
    for (int reel = 0; reel < kReels; ++reel) {
        if (FGScatterArray[reel]) open.push_back(reel);
    }
    return open;
}

std::vector<int> GalleryCaper_QvGM::ClosedReels(const Windows& windows) const {
    std::vector<int> closed;
    for (int reel = 0; reel < kReels; ++reel) {
        if (!windows[reel]) closed.push_back(reel);
    }
    return closed;
}

void GalleryCaper_QvGM::AddScatterCount() {
    ++ScatterCount;
    Music::OnScatterStop(ScatterCount);
    GalleryCaper_UIManager& ui = *mUIManager;
    ui.BG_Window_Light->GetNode().SetActive(true);
    ui.BG_Window_Light->Show(std::min(ScatterCount, 4));
    ui.BG_Thief->GetNode().SetActive(true);
    // A free game counts on past five windows; the thief leaps no higher than for the fifth.
    ui.BG_Thief->Play(fmt::format("{}_thief_{}", std::min(ScatterCount, kReels), Random::Range(1, 6)));
}

void GalleryCaper_QvGM::ResetScatterCount() {
    ScatterCount = 0;
    FreeGameRubyMultiple = 1;
    GalleryCaper_UIManager& ui = *mUIManager;
    ui.BG_Window_Light->Show(0);
    ui.BG_Window_Light->GetNode().SetActive(false);
    ui.BG_Thief->GetNode().SetActive(false);
    ui.StopRoutine("LoopThief");
    for (const Ref<Animator>& text : ui.WindowTexts) {
        text->Play("on");
    }
    FGScatterArray = {};
}

// --- The scene's start ---

void GalleryCaper_QvGM::OnStart() {
    SlotGame::OnStart();
    // The spin counter stands there as soon as it is shown, with nothing to bring it in.
    freeGamePanel->GetNode().Child("FreeGameBox").Get<Animator>().SetController(nullptr);
    StartRoutine(Music::Welcome());
    DebugCtrl->CloseAllDisplayObj();
    DebugCtrl->SetActive(DebugMode);
}

// A round in the store is shown as it ended; otherwise a face of plain symbols.
void GalleryCaper_QvGM::ShowFirstBoard() {
    if (std::ssize(Round().SlotInfo) >= kCells) {
        const Board board = ResultBoard();
        rubies_ = FindRubies(board, Round().RightWild_X);
        reels->Show(board);
        return;
    }
    rubies_ = {};
    Board face(kCells);
    for (int& symbol : face) {
        symbol = Random::Range(J, logo + 1);
    }
    reels->Show(face);
    ChangeLook(false);
}

void GalleryCaper_QvGM::OnFrame() {
    SlotGame::OnFrame();
    QueueDogIdle();
    PlayQueuedDogIdle();
}

// Every few seconds the dog picks its next idle, which follows once the one he is in has played its loop through.
void GalleryCaper_QvGM::QueueDogIdle() {
    if (Time::Now() <= rtime_) {
        return;
    }
    rtime_ = static_cast<float>(Time::Now()) + kDogEvery;
    const int r = Random::Range(0, 10);
    const Animator& dog = *mUIManager->BG_Dog;
    dogNext_ = OnFreeGame ? (r == 9   ? "bonus_3"
                             : r == 8 ? "bonus_2"
                                      : "bonus_1")
                          : (r == 9   ? "stay_4"
                             : r == 8 ? "stay_3"
                             : r == 7 ? "stay_2"
                                      : "stay_1");
    dogAfter_ = std::string(dog.StateName());
    dogLoop_ = std::floor(dog.NormalizedTime());
    dogSeen_ = dog.NormalizedTime();
}

void GalleryCaper_QvGM::PlayQueuedDogIdle() {
    if (dogNext_.empty()) {
        return;
    }
    Animator& dog = *mUIManager->BG_Dog;
    const float now = dog.NormalizedTime();
    if (dog.StateName() != dogAfter_ || now < dogSeen_) {
        dogNext_.clear();  // the dog was set to another motion meanwhile, which drops what was queued
        return;
    }
    dogSeen_ = now;
    if (std::floor(now) > dogLoop_) {
        dog.Play(std::exchange(dogNext_, {}));
    }
}

// --- Idle ---

void GalleryCaper_QvGM::OnIdle() {
    if (OnFreeGame || resuming_) {
        return;
    }
    MainPlaneManager::Instance()->IndepLockExit(false);
    Music::PlayNormalBGM();
    ScatterCount = 0;
}

bool GalleryCaper_QvGM::CheckBGM() {
    return false;  // the states start every song themselves
}

bool GalleryCaper_QvGM::NextSpinIsFree() const {
    return OnFreeGame && FreeGameLeft > 0;
}

// The cells and the ruby odds go out empty; the room stores the cells last.
Routine GalleryCaper_QvGM::WaitServer() {
    LogInfo("WaitServer");
    if (DebugMode) DebugCtrl->SetSocketDisplay(false, false);
    Round().LeftWild_X.clear();
    if (DebugMode) DebugCtrl->SetSocketDisplay(true, false);
    co_await SlotGame::WaitServer();
    if (DebugMode) {
        DebugCtrl->SetDataDisplay(Round().SlotInfo, {}, {}, {}, {}, {}, Round().RightWild_X);
        DebugCtrl->SetSocketDisplay(true, true);
    }
    LogInfo("WaitServer End");
}

Board GalleryCaper_QvGM::ResultBoard() const {
    Board board(kCells, None);
    for (const auto& [cell, symbol] : Round().SlotInfo) {
        if (cell >= 0 && cell < kCells && symbol >= None && symbol <= Scatter) {
            board[cell] = symbol;
        }
    }
    return board;
}

void GalleryCaper_QvGM::StartRound() {
    if (!OnFreeGame) {
        ResetScatterCount();
    }
    endSent_ = false;
    SlotGame::StartRound();
    rubies_ = FindRubies(reels->mResult, Round().RightWild_X);
    mUIManager->CountWinObj->SetActive(false);
    if (OnFreeGame) {
        FreeGameLeft = std::max(FreeGameLeft - 1, 0);
        LocalUpdate();
    }
    MainPlaneManager::Instance()->IndepLockExit(true);
}

// A free spin is not charged. A bought round is charged only in the round that buys it, a hundred bets.
void GalleryCaper_QvGM::局數計數() {
    if (OnFreeGame) {
        return;
    }
    if (UserInterfaceInfo().CheckAutoType() == kAutoCounted) {
        --UserInterfaceInfo().AutoTime;
    }
    if (Round().IndepGameMode != 1) {
        CreditDeducten();
    } else if (Round().IndepGameThisRound == 1) {
        constexpr int kBoughtBets = 100;
        MainUser().AddArtCredit(-kBoughtBets * MainUser().TotalBet);
    }
}

Outcome GalleryCaper_QvGM::Evaluate(const Board& board) {
    Outcome result = gallery_caper::Evaluate(board, stake, rubies_.odds, OnFreeGame, FreeGameRubyMultiple);
    lines_ = result.wins;
    return result;
}

// --- Roll ---

void GalleryCaper_QvGM::ReelRoll() {
    reelTimeAdd_ = 0;
    if (OnFreeGame) {
        PrepareFreeSpin();
    }
    Music::RollStart();
    SlotGame::ReelRoll();
}

// The reels stop an interval apart; the first waits longer when an omen holds the window back.
Routine GalleryCaper_QvGM::ReelStop() {
    GalleryCaper_UIManager& ui = *mUIManager;
    float t = 步驟時間單位[2] * 0.5f;
    float timeAdd = reelTimeAdd_;
    const bool thiefOmen = OnFreeGame && !AFGScatterArrayBool();
    const bool possible = outcome.scatters.Count() >= kScattersForFreeGame || thiefOmen;
    const bool omen = possible && Random::Range(0, kOmenDraws) > kOmenAbove;
    if (omen && thiefOmen) {
        timeAdd += kThiefOmenHold;
        ui.CallAllRollerBlackPanel(true);
        const std::vector<int> closed = ClosedReels(AFGScatterArray);
        for (std::size_t k = 0; k < std::min<std::size_t>(closed.size(), 2); ++k) {
            const int reel = closed[k];
            ui.RollerBlackPanel[reel]->SetActive(false);
            const bool opens = outcome.scatters.On(reel) > 0;
            ui.PlayOverReel(*ui.ReelThiefOmen[k], reel, fmt::format("{}{}", reel + 1, opens ? "_open" : "_off"));
            Music::ReelThiefT(opens);
        }
    } else if (omen) {
        ui.BG_random_omen->GetNode().SetActive(true);
        ui.BG_random_omen->Play("hit");
        t += kRandomOmenGap;
        Music::FGHitOmen();
        ui.StartRoutine(ui.UIBlackPanel(kDarkening), "UIBlackPanel");
    }
    if (!omen && !OnFreeGame && UserInterfaceInfo().IsQuick) {
        co_await Seconds(t);
        reels->StopAll();
        co_return;
    }
    for (int reel = 0; reel < kReels; ++reel) {
        co_await Seconds(reel == 0 ? t + timeAdd : t);
        if (reel == 0) {
            ui.CallAllRollerBlackPanel(false);
        }
        reels->Stop(reel);
    }
}

void GalleryCaper_QvGM::QuickResult() {
    GalleryCaper_UIManager& ui = *mUIManager;
    if (!OnFreeGame) {
        ui.BG_random_omen->GetNode().SetActive(false);
    }
    ui.StopRoutine("UIBlackPanel");
    ui.CallAllRollerBlackPanel(false);
    ui.BG_Black->alpha = 0;
    SlotGame::QuickResult();
    if (!OnFreeGame && rubies_.Count() > 0) {
        Music::OnRubyStop();
    }
}

void GalleryCaper_QvGM::PaintCell(CellView& view, int cell) {
    const int symbol = reels->mResult.at(cell);
    view.Show(symbol);
    if (symbol != ruby) {
        return;
    }
    const auto at = std::ranges::find(rubies_.cells, cell);
    view.SetLabel(at == rubies_.cells.end() ? "" : OddsText(rubies_.odds[at - rubies_.cells.begin()]));
}

// A reel's stop sound is its first special cell's: none for a window, which has its own, and the ruby's after the
// stop for a ruby. Rubies and windows then land.
void GalleryCaper_QvGM::OnReelLanded(int reel) {
    const bool hurried = UserInterfaceInfo().IsQuick || Flags().跳過滾動紀錄;
    if (hurried && GameAudio().IsSoundPlaying(GalleryCaper_Sound::snd_diamond_appear)) {
        Music::StopRoll();
    } else {
        bool sounded = false;
        for (const int cell : reels->CellsOf(reel)) {
            const int symbol = reels->mResult.at(cell);
            if (symbol == Scatter) {
                sounded = true;
                break;
            }
            if (symbol == ruby) {
                Music::StopRoll();
                Music::OnRubyStop();
                sounded = true;
                break;
            }
        }
        if (!sounded) Music::StopRoll();
    }
    for (const int cell : reels->CellsOf(reel)) {
        const int symbol = reels->mResult.at(cell);
        if (symbol == ruby || symbol == Scatter) {
            reels->Cell(cell).Land();
        }
        if (symbol == Scatter) {
            AddScatterCount();
        }
    }
}

// --- Score ---

void GalleryCaper_QvGM::ShowCountWin(double amount, bool shown) {
    mUIManager->CountWin->SetText(ScoreText(amount));
    mUIManager->CountWinObj->SetActive(shown);
}

// The paying lines light, with the pay sound, for at least the time of their slowest symbol.
void GalleryCaper_QvGM::StartLineShow() {
    playTime_ = 0;
    if (!lines_.empty()) {
        winShow->dims = true;
        winShow->ShowAll(Outcome{.wins = lines_});
        Music::NoramlAward(1, true);
        for (const Win& win : lines_) {
            playTime_ = std::max(playTime_, LineShowTime(win.symbol));
        }
    }
    if (OnFreeGame) {
        playTime_ += kFreeShowExtra;
    }
}

void GalleryCaper_QvGM::ClearLineShow() {
    winShow->Clear();
    CalmCells();
}

void GalleryCaper_QvGM::CalmCells() {
    for (int cell = 0; cell < kCells; ++cell) {
        CellView& view = reels->Cell(cell);
        view.Calm();
        if (Node* pay = view.face->FindChild("RubyPay")) {
            pay->SetActive(false);
        }
    }
}

Animator* GalleryCaper_QvGM::RubyPayFigure(int cell) const {
    Node* figure = reels->Cell(cell).face->FindChild("RubyPay");
    return figure != nullptr && figure->ActiveSelf() ? &figure->Get<Animator>() : nullptr;
}

bool GalleryCaper_QvGM::CountTo(double from, double to, bool end, double slow) {
    PLGameData& user = MainUser();
    if (end || to <= user.ArtWinCredit()) {
        user.SetArtWinCredit(to);
        user.SetArtCredit(user.CurCredit() - user.JPWinCredit - Round().SubGameBonus - normalScore_ - rubyScore_ + to);
        return true;
    }
    const double stride = (to - from) / 100 + Room().GetBetUnitValue() * slow;
    user.AddArtWinCredit(stride);
    user.AddArtCredit(stride);
    return false;
}

Routine GalleryCaper_QvGM::ShowScore() {
    GalleryCaper_UIManager& ui = *mUIManager;
    ui.BG_random_omen->GetNode().SetActive(false);
    ui.BG_Black->alpha = 0;
    ui.HideAll(ui.ThiefOmen);
    ui.HideAll(ui.ReelThiefOmen);
    ui.CallAllRollerBlackPanel(false);
    Music::StopScatterSFX();
    Music::StopRollStart();
    AnimRunTime = 0;
    return OnFreeGame ? FreeScore() : MainScore();
}

std::optional<bool> GalleryCaper_QvGM::GameEndAfterScore() const {
    if (triggers_ || endSent_) {
        return std::nullopt;  // the opening spin tells the server nothing; a free spin has told it already
    }
    return false;
}

void GalleryCaper_QvGM::SkipShow() {
    if (closing_) {
        if (!CheckBigWin()) {
            StopBigWin();
            cutCelebration_ = true;
        }
    } else if (OnFreeGame) {
        winShow->EndAnimState();  // the free spin's show takes no shortcut
    } else {
        StopBigWin();
    }
}

// Lines, then six rubies or more, then the windows that open the free game or the celebration.
Routine GalleryCaper_QvGM::MainScore() {
    triggers_ = outcome.scatters.Count() >= kScattersForFreeGame;
    normalScore_ = 0;
    for (const Win& win : lines_) {
        normalScore_ += win.amount;
    }
    const bool rubiesPay = rubies_.Count() >= kRubiesToPayInMainGame;
    rubyScore_ = rubiesPay ? RubyWin(rubies_, kRubiesToPayInMainGame, 1, stake) : 0;
    CheckWinCredit();
    LogInfo("ScoreAnimation State");

    Flags().跳過滾動紀錄 = false;
    if (!lines_.empty()) {
        ClearLineShow();
        ShowCountWin(normalScore_, true);
    }
    StartLineShow();
    AnimRunTime = 0;
    co_await EachTick([this] {
        return CountTo(0, normalScore_, false, kCountSlow) || AnimRunTime >= playTime_ || Flags().跳過滾動紀錄;
    });
    CountTo(normalScore_, normalScore_, true, 1);
    Music::NoramlAwardEnd(1);

    if (rubiesPay) {
        ShowCountWin(rubyScore_, false);
        Music::OnRubyHit();
        ClearLineShow();
        co_await PayRubies(1);
    }
    if (triggers_) {
        ScatterShow(!rubiesPay);
        co_await Until([this] { return AnimRunTime > kWindowTextsAt; });
        ShowWindowTexts(ScatterCount);
        co_await Until([this] { return AnimRunTime > kFreeGameAt; });
        for (const int cell : outcome.scatters.cells) {
            reels->Cell(cell).Pulse(false);
        }
        co_await FGEnter();
        co_return;
    }

    RestAnimations();
    const int level = GetAwardShowType();
    PlayBigWin(level, GetAwardShowTime(level), LocalTotalWin);
    Flags().跳過滾動紀錄 = false;
    Flags().準備完成 = true;
    co_await Until([this] { return CheckBigWin() || Flags().跳過滾動紀錄; });
    Flags().準備完成 = false;
    Flags().跳過滾動紀錄 = false;
}

// The rubies light with their odds, times the free game's multiple, and each plays its award once; then their win
// counts up after the lines'.
Routine GalleryCaper_QvGM::PayRubies(double multiple) {
    for (int cell = 0; cell < kCells; ++cell) {
        reels->Cell(cell).Dim(std::ranges::count(rubies_.cells, cell) == 0);
    }
    for (std::size_t k = 0; k < rubies_.cells.size(); ++k) {
        CellView& view = reels->Cell(rubies_.cells[k]);
        view.Frame(true, look::kGold.WithAlpha(0.9f));
        view.SetLabel(OddsText(static_cast<int>(std::lround(rubies_.odds[k] * multiple))));
        view.PlayOwn(RubyAwardClip());
    }
    AnimRunTime = 0;
    co_await Until([this] { return AnimRunTime > 1.2f; });

    // Every ruby pays, the largest odds setting the pace.
    ShowCountWin(rubyScore_, true);
    rubyMaxOdd_ = 0;
    for (std::size_t k = 0; k < rubies_.cells.size(); ++k) {
        const int odds = static_cast<int>(std::lround(rubies_.odds[k] * multiple));
        rubyMaxOdd_ = std::max(rubyMaxOdd_, odds);
        CellView& view = reels->Cell(rubies_.cells[k]);
        view.SetLabel(OddsText(odds));
        Animator& pay = RubyPayFigureOf(view);
        pay.GetNode().SetActive(true);
        pay.Play(RubyPayClip(odds));
    }
    const RubyBand band = BandOf(rubyMaxOdd_);
    if (band.level >= 3) {
        Music::NoramlAward(band.level, true);
    }
    Music::OnRubyCount(band.level);
    AnimRunTime = 0;
    const double lines = normalScore_;
    co_await EachTick([this, lines, band] {
        const bool counted = CountTo(lines, lines + rubyScore_, false, kCountSlow);
        return counted && AnimRunTime > band.limit;
    });
    Music::NoramlAwardEnd(3);
    Music::NoramlAwardEnd(4);
    CountTo(lines, lines + rubyScore_, true, 1);
    if (OnFreeGame) {
        FreeGameWin += rubyScore_;
        LocalUpdate();
    }
    // Paid, every ruby shines on.
    for (const int cell : rubies_.cells) {
        reels->Cell(cell).Pulse(true);
        RubyPayFigureOf(reels->Cell(cell)).Play("after_pay");
    }
    Music::RubyAward(band.level);
    GalleryCaper_UIManager& ui = *mUIManager;
    ui.VFX_PayOut->GetNode().SetActive(true);
    ui.VFX_PayOut->Play("hit");
    AnimRunTime = 0;
    co_await Until([this] { return AnimRunTime > 2; });
    ui.VFX_PayOut->GetNode().SetActive(false);
}

void GalleryCaper_QvGM::ShowWindowTexts(int open) {
    GalleryCaper_UIManager& ui = *mUIManager;
    if (open >= 3 && open <= 5) {
        for (int level = 3; level < open; ++level) {
            ui.WindowText(level)->Play("on");
        }
        ui.WindowText(open)->Play("loop");
    }
}

// The windows light: the window text of the level flashes, the window light shows how many, and each window cell
// plays its win with a glow behind it.
void GalleryCaper_QvGM::ScatterShow(bool fromLines) {
    GalleryCaper_UIManager& ui = *mUIManager;
    if (fromLines) {
        ui.CountWinObj->SetActive(false);
    }
    if (OnFreeGame) {
        Music::StopFGBGM();
    } else {
        Music::StopNormalBGM();
        ScatterCount = outcome.scatters.Count();
    }
    Music::ScatterHit();
    if (fromLines) {
        ClearLineShow();
    }
    ui.HideAll(ui.ReelEffLight);
    const int level = OnFreeGame ? GetFGScatterArrayOpenNum() : ScatterCount;
    if (Animator* text = ui.WindowText(level)) {
        text->Play("hit");
    }
    ui.BG_Window_Light->GetNode().SetActive(true);
    ui.BG_Window_Light->Show(std::min(level, 4));
    ui.BG_Thief->GetNode().SetActive(false);
    // After the rubies' pay, the paid rubies stay lit beside the windows.
    for (int cell = 0; cell < kCells; ++cell) {
        const bool lit = std::ranges::count(outcome.scatters.cells, cell) > 0 ||
                         (!fromLines && std::ranges::count(rubies_.cells, cell) > 0);
        reels->Cell(cell).Dim(!lit);
    }
    for (const int cell : outcome.scatters.cells) {
        CellView& view = reels->Cell(cell);
        view.Frame(true, look::kGold);
        view.Pulse(true);
    }
    AnimRunTime = 0;
}

// What stays lit after a round without the free game: the rubies and windows glow, and the thief keeps still.
void GalleryCaper_QvGM::RestAnimations() {
    const auto rest = [this](int cell) {
        CellView& view = reels->Cell(cell);
        view.Dim(false);  // over the lines' dimming
        view.Frame(true, look::kGold.WithAlpha(0.6f));
        view.Pulse(true);
    };
    if (rubies_.Count() < kRubiesToPayInMainGame) {
        std::ranges::for_each(rubies_.cells, rest);
    }
    std::ranges::for_each(outcome.scatters.cells, rest);
    Animator& thief = *mUIManager->BG_Thief;
    if (outcome.scatters.Count() > 0 && thief.GetNode().ActiveSelf()) {
        const std::string current(thief.StateName());
        if (!current.empty() && current.find('3') == std::string::npos && !current.ends_with("_loop")) {
            mUIManager->StartRoutine(LoopThiefAfter(current), "LoopThief");
        }
    }
}

// The thief's loop follows the leap he is in once it has played through, unless he has been set to another.
Routine GalleryCaper_QvGM::LoopThiefAfter(std::string leap) {
    Animator& thief = *mUIManager->BG_Thief;
    co_await thief.Finished();
    if (thief.StateName() == leap && thief.GetNode().ActiveSelf()) {
        thief.Play(leap + "_loop");
    }
}

// --- The celebration ---

void GalleryCaper_QvGM::PlayBigWin(int level, float waitsecond, double winScore) {
    if (level < kFirstCelebratedType) {
        return;
    }
    mUIManager->CountWinObj->SetActive(false);
    mBigWinArtController->PlayAward(static_cast<WinKind>(level - 1), winScore);
    Music::PlayBigWinBGM();
    bigWinPlaying_ = true;
    bigWin_ = StartRoutine(WaitBigWin(waitsecond));
}

Routine GalleryCaper_QvGM::WaitBigWin(float seconds) {
    co_await Seconds(seconds);
    mBigWinArtController->StopShow();
    bigWinPlaying_ = false;
}

void GalleryCaper_QvGM::StopBigWin() {
    if (!bigWinPlaying_) {
        return;
    }
    Music::StopBigWinBGM();
    mBigWinArtController->StopShow();
    bigWin_.Stop();
    bigWinPlaying_ = false;
}

void GalleryCaper_QvGM::關閉中獎動畫() {
    StopBigWin();
    SlotGame::關閉中獎動畫();
    CalmCells();
}

void GalleryCaper_QvGM::LocalUpdate() {
    FreeGameTracker shown{.bonusTime = fgLook_,
                          .spins = FreeGameLeft,
                          .mutiplier = static_cast<int>(FreeGameRubyMultiple),
                          .FeatureWin = FreeGameFeatureWin,
                          .bonusWin = FreeGameFeatureWin + FreeGameWin};
    freeGamePanel->LocalUpdate(shown);
}

}  // namespace gh::gallery_caper

#include "games/slots/FrontierGulchMultiPath/Manager.h"

#include <array>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/Input.h"
#include "games/slots/FrontierGulchMultiPath/CellLook.h"
#include "games/slots/FrontierGulchMultiPath/Sounds.h"
#include "lobby/MachineNumberShow.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/Offline.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"

namespace gh::frontier_gulch_multi_path {
namespace {

using enum FrontierGulchMultiPath_Song;
using enum FrontierGulchMultiPath_Sound;

// The stops, in seconds: a reel after each gap, another gap more in a free game; in turbo all at once.
constexpr float kStopGap = 0.25f;
constexpr float kTurboWait = 0.52f;
// A reel that may bring the scatter that is still wanted.
constexpr float kHoldLead = 0.2f;
constexpr float kHoldRise = 0.3f;
constexpr float kHold = 3.5f;
constexpr float kHoldFade = 0.2f;
// A free game's badges slide to the next spin's places.
constexpr float kSlide = 1.5f;
constexpr float kTurboSlide = 1;
// In seconds: the settlement's stand, the wait after it, and the moment its song changes.
constexpr float kSettlementShown = 5;
constexpr float kSongBack = 1.5f;
// The settlement closes as it opened, backwards and two and a half times as fast.
constexpr float kSettlementClosingSpeed = 2.5f;
// From the settlement's closing: the free game is over a second in, and its celebration starts half a second later.
constexpr float kOverAfterClosing = 1;
constexpr float kCelebrationAfterOver = 0.5f;
constexpr float kPayoutPerReel = 0.1f;
constexpr float kScattersAfterWays = 2.1f;
constexpr float kScattersShown = 2;
constexpr float kFreeSpinShowEnd = 0.5f;
// The free game's opening: its banner's time, a second more to its box and song, as the banner goes, and a second more
// to the first spin.
constexpr float kOpeningBanner = 3;
constexpr float kOpeningToSong = 1;
constexpr float kOpeningToSpin = 1;
// More free games: the count taken up, the banner closed, the next spin.
constexpr float kMoreCounted = 2;
constexpr float kMoreClosed = 4;
constexpr float kMoreToSpin = 0.5f;
constexpr float kGallopAfterHorn = 1;
constexpr float kTransitional = 0.5f;  // the flash of a confirmed purchase
constexpr int kTestRoomLines = 10;
// The settlement's figures are squeezed across by a tenth for each character beyond these: the two wins, the total.
constexpr std::size_t kWinRoom = 6;
constexpr std::size_t kTotalRoom = 9;
constexpr float kSqueeze = 0.9f;
// A cell's height on a reel of 2 to 7 cells: they fill the reel's 497 within a few points.
constexpr std::array<float, kRows - kLowest + 1> kCellHeight{249, 166, 125, 100, 83, 71};

// As a banner of free games opens: the song of the game under it stops for its horn; its gallop follows
// (kGallopAfterHorn).
void BonusIn(bool free) {
    GameAudio().StopSong(free ? AudioTag(FGMP_bgm_freegame) : AudioTag(FGMP_bgm_normal));
    GameAudio().PlaySound(FGMP_freegame);
}

// As a banner of free games gives way: its sound to its closing one, and the free game's song again.
void BonusInEnd() {
    GameAudio().StopSound(FGMP_feergame_start);
    GameAudio().PlaySound(FGMP_feergame_end);
    GameAudio().PlaySong(FGMP_bgm_freegame);
}

// Narrower, in a box as much wider, so that it is drawn within the same width and never cut.
void Squeeze(Text& text, std::size_t room) {
    const std::size_t length = DecodeUtf8(text.GetText()).size();
    if (length <= room) {
        return;
    }
    const float scale = std::pow(kSqueeze, static_cast<float>(length - room));
    Node& node = text.GetNode();
    node.scale.x = scale;
    node.size.x /= scale;
}

// The round's states go by this game's names, as its testers know them.
std::string StateName(const State& state) {
    constexpr std::string_view kKitStates = "SlotGame_State_";
    std::string name = ReadableTypeName(typeid(state).name());
    if (name.starts_with(kKitStates)) {
        name.replace(0, kKitStates.size(), "FrontierGulchMultiPath_State_");
    }
    return name;
}

}  // namespace

FrontierGulchMultiPath_QvGM::FrontierGulchMultiPath_QvGM() {
    // A hold plays its own rising sound and its long one (ReelStop); a landing scatter rings nothing of its own.
    cues = {.normalSong = FGMP_bgm_normal,
            .freeSong = FGMP_bgm_freegame,
            .reelStart = FGMP_ReelStart,
            .reelStop = FGMP_ReelStop,
            .win = FGMP_bingo_payout_1,
            .celebration = FGMP_bigwin,
            .freeGameStart = FGMP_feergame_start,
            .retrigger = FGMP_feergame_start,
            .freeGameEnd = FGMP_freegameout};
    tick = Tick::FixedStep;
    times.settle = 步驟時間單位[2];
    times.opening = kOpeningBanner;
    times.endHoldTakesPress = true;  // a press that is still recorded ends the round at once
    // The settlement stands for five seconds; a second and a half in, the base game's song takes over from the free
    // game's with the sound of the way out. The free game is over a second after it has closed, and its celebration
    // starts half a second later.
    times.message = kSettlementShown;
    times.closingSongStop = kSongBack;
    times.closingSong = kSongBack;
}

void FrontierGulchMultiPath_QvGM::OnCreate() {
    SlotGame::OnCreate();
    if (TsetStaticVar) {
        offline::UseTestRoom(kTestRoomLines);
    }
}

void FrontierGulchMultiPath_QvGM::OnStart() {
    reels->onMayStop.Subscribe(*this, [this](int reel) { FitReel(reel); });
    // A rolling reel runs past at a height of its own, drawn afresh once its resting cells are out of sight.
    passing_.resize(kReels);
    for (int reel = 0; reel < kReels; ++reel) {
        passing_[reel].resize(reels->ReelAt(reel).PasserCount());
        reels->ReelAt(reel).onCellsOut.Subscribe(*this, [this, reel] {
            reels->ReelAt(reel).ShowRows(Random::Range(kLowest, kRows + 1));
            for (int passer = 0; passer < std::ssize(passing_[reel]); ++passer) {
                if (passing_[reel][passer].first != FrontierGulchMultiPath_slotName::None) {
                    DressPasser(reel, passer);
                }
            }
        });
    }
    // ...dressed as a cell of that height is.
    reels->dressPasser = [this](int reel, int passer, int symbol) {
        passing_.at(reel).at(passer) = {symbol, reels->ReelAt(reel).PasserAt(passer).sprite};
        DressPasser(reel, passer);
    };
    // A held reel's effect goes a moment after the reel is told to stop.
    reels->hintLingers = kHoldFade;
    SlotGame::OnStart();
    indepGameManager->offered = [this] { return CanBuyGame && !Round().FreeGameAction; };
    // From the show of a spin on, and through auto play, as long as no free game runs or is on its way.
    indepGameManager->windingUp = [this] {
        return CanBuyGame && !freeGame.bonusTime && _S && !_S->Is<Slot_State_RollRun>();
    };
    // Uncovered, though it does nothing, from a confirmed purchase through the series it buys, and in every free game
    // from the end of its opening until it is over.
    indepGameManager->litWhileLocked = [this] {
        return BoughtSeriesStands() || boughtSeries_ || (freeGame.bonusTime && freeGameUp_);
    };
    indepGameManager->onConfirm.Subscribe(*this, [this] {
        boughtSeries_ = countHidden_ = true;
        GameAudio().PlaySound(FGMP_buyfreegame);
        GameAudio().PlaySound(FGMP_buyfreegame2);
        Round().SCWild_X = 1;
        LocalUpdate();
        Node& flash = *indepTransitional;
        Tweens::Kill(flash);
        flash.alpha = 1;
        flash.SetActive(true);
        Tweens::Fade(flash, 0, kTransitional).OnComplete([&flash] { flash.SetActive(false); });
    });
    // The dialog takes the last spin's win out of the box.
    indepGameManager->onOpen.Subscribe(*this, [this] {
        spinWinShown_ = false;
        LocalUpdate();
        GameAudio().PlaySound(FGMP_ReelStart);
    });
    // A purchase confirmed before keeps the bet held.
    indepGameManager->onCancel.Subscribe(*this, [this] {
        PlayOnce(FGMP_ReelStop);
        if (!freeGame.bonusTime && !IsBuySpin()) {
            boughtSeries_ = false;
            Round().SCWild_X = 0;
        }
        LocalUpdate();
    });
    // The box writes the spin's own win, from its show to the next spin.
    freeGamePanel->NameWin(Tr("fgmp.spin_win"));
    freeGamePanel->winShown = [this](const FreeGameTracker&) {
        return spinWinShown_ ? std::optional(LocalTotalWin) : std::nullopt;
    };
    // The box has the spins left and the spin's win, and no multiplier.
    freeGamePanel->multiplierText = [](int) { return std::string(); };
    freeGamePanel->boxUp = [this](const FreeGameTracker& game) { return BoxUp(game); };
    freeGamePanel->sceneryUp = [this](const FreeGameTracker& game) { return game.bonusTime && freeGameUp_; };
    StartRoutine(RunDebugDisplay());
}

// Only when the testers' machine-number display was there as the game opened; the left Control key shows and hides it.
Routine FrontierGulchMultiPath_QvGM::RunDebugDisplay() {
    Node& box = *debugText->GetNode().Parent();
    const bool actDebug = MachineNumberShow::Instance() != nullptr;
    for (bool shown = false;; co_await NextFrame()) {
        if (Input::KeyDown(Key::LeftControl)) {
            shown = !shown;
        }
        box.SetActive(shown && actDebug);
        if (box.ActiveSelf()) {
            debugText->SetText(DisPalyDebug());
        }
    }
}

std::string FrontierGulchMultiPath_QvGM::DisPalyDebug() const {
    const GameInfoGlobal& round = Round();
    const State* state = _S ? _S->state() : nullptr;
    std::string text;
    const auto line = [&text](std::string_view label, const auto& value) {
        text += fmt::format("{}{}\r\n", label, value);
    };
    line("FreeType：", round.FreeType);
    line("FreeGameTotalWin：", FormatNumber(round.FreeGameTotalWin));
    line("FeatureWin：", FormatNumber(round.FeatureWin));
    line("BonusTime：", freeGame.bonusTime ? "True" : "False");
    line("LocalTotalWin：", FormatNumber(LocalTotalWin));
    line("GameWinCredit：", FormatNumber(MainUser().GameWinCredit()));
    line("Bonus：", FormatNumber(round.Bonus));
    line("CanBuyGame：", CanBuyGame ? "True" : "False");
    line("IsBuySpin：", BuysTheSpins() ? "True" : "False");
    line("FreeGameAction：", round.FreeGameAction ? "True" : "False");
    line("_S.state：", state ? StateName(*state) : "");
    return text;
}

// --- The board ---

Vec2 FrontierGulchMultiPath_QvGM::CellSizeOf(int reel, int height) const {
    const Vec2 reelSize = reels->ReelAt(reel).GetNode().size;
    if (height < kLowest || height > kRows) {
        return {reelSize.x, reelSize.y / std::max(height, 1)};
    }
    return {reelSize.x, kCellHeight[height - kLowest]};
}

// The cells are stacked from the top of the reel, each as tall as its reel's height has them.
Vec2 FrontierGulchMultiPath_QvGM::RowSpot(int reel, int row, int height) const {
    const float top = reels->ReelAt(reel).GetNode().size.y / 2;
    return {0, top - (static_cast<float>(row) + 0.5f) * CellSizeOf(reel, height).y};
}

Vec2 FrontierGulchMultiPath_QvGM::SpotOf(int reel, int row, int height) const {
    return reels->ReelAt(reel).GetNode().position.XY() + RowSpot(reel, row, height);
}

Vec2 FrontierGulchMultiPath_QvGM::BadgeSize(int reel, int height) const {
    return SymbolRoom(CellSizeOf(reel, height));
}

void FrontierGulchMultiPath_QvGM::PaintCell(CellView& view, int cell) {
    SlotGame::PaintCell(view, cell);
    const int symbol = reels->mResult.at(cell);
    DressCell(view, symbol, HeightOf(reels->mResult, kGrid.ReelOf(cell)), freeGame.bonusTime);
}

void FrontierGulchMultiPath_QvGM::DressPasser(int reel, int passer) {
    const int height = reels->ReelAt(reel).ShownRows();
    const auto& [symbol, picture] = passing_[reel][passer];
    frontier_gulch_multi_path::DressPasser(reels->ReelAt(reel).PasserAt(passer), symbol, picture, height,
                                           freeGame.bonusTime, CellSizeOf(reel, height));
}

void FrontierGulchMultiPath_QvGM::FitReel(int reel) {
    const int height = HeightOf(reels->mResult, reel);
    Reel& shown = reels->ReelAt(reel);
    shown.ShowRows(height);
    for (int row = 0; row < std::min(height, kRows); ++row) {
        CellView& view = shown.Cell(row);
        view.Resize(CellSizeOf(reel, height));
        view.GetNode().position = RowSpot(reel, row, height);
    }
}

void FrontierGulchMultiPath_QvGM::ShowBoard(const Board& board) {
    reels->mResult = board;
    for (int reel = 0; reel < kReels; ++reel) {
        FitReel(reel);
    }
    reels->Show(board);
    ShowWays(WaysOf(board));
}

void FrontierGulchMultiPath_QvGM::ShowWays(int ways) {
    ways_ = ways;
    multiPaths->SetText(FormatNumber(ways));
}

// The seat's last result, or reels of random heights.
void FrontierGulchMultiPath_QvGM::ShowFirstBoard() {
    Board board = SymbolsOf(Round().SlotInfo);
    if (std::ssize(board) != kGrid.CellCount()) {
        board.assign(kGrid.CellCount(), FrontierGulchMultiPath_slotName::None);
        for (int reel = 0; reel < kReels; ++reel) {
            const int height = Random::Range(kLowest, kRows + 1);
            for (int row = 0; row < height; ++row) {
                board[kGrid.Cell(reel, row)] = Random::Range(J, Sheriff + 1);
            }
        }
    }
    ShowBoard(board);
    // No spin has been played here yet, so a free game taken up again has no badges to slide on its first spin.
    past_.assign(kGrid.CellCount(), FrontierGulchMultiPath_slotName::None);
}

// A free game taken up again shows its box, its song and its win, and holds the bet and the exit. One whose last spin
// the server still holds, as it does until that spin has been shown, is taken up too: the idle game settles it.
void FrontierGulchMultiPath_QvGM::Resume() {
    if (!CheckFreeGame()) {
        return;
    }
    MainPlaneManager::Instance()->LockExit(true);
    freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
    MainUser().SetArtWinCredit(Round().FreeGameTotalWin);
    LocalTotalWin = Round().FreeGameTotalWin;
    openingOver_ = freeGameUp_ = true;
    boughtSeries_ = Round().IndepGameMode == 1;
    LocalUpdate();
    CanBuyGame = false;
    Round().SCWild_X = 1;
    CheckBGM();
}

bool FrontierGulchMultiPath_QvGM::BoughtSeriesStands() const {
    return IsBuySpin() || purchase > 0;
}

bool FrontierGulchMultiPath_QvGM::BoxUp(const FreeGameTracker& game) const {
    return (game.bonusTime && openingOver_) || boughtSeries_ || BoughtSeriesStands();
}

// From a confirmed purchase the box stands outside the free game too, with no count of spins until the free game
// opens; a purchase that auto-buy repeats keeps the count of the series before. Its win, caption and
// all, is there only while a spin's win is shown.
void FrontierGulchMultiPath_QvGM::LocalUpdate() {
    SlotGame::LocalUpdate();
    Node& box = freeGamePanel->GetNode().Child("FreeGameBox");
    box.Child("FreeGameWinCaption").SetActive(spinWinShown_);
    if (!freeGame.bonusTime && BoxUp(freeGame) && countHidden_) {
        box.Child("FreeSpinsLeft").Get<Text>().SetText("");
    }
}

// --- The spin ---

void FrontierGulchMultiPath_QvGM::StartRound() {
    const double soFar = MainUser().ArtWinCredit();
    // A free spin's show runs on to its end as the next spin starts: its payout is silenced, but its closing sound
    // still comes at its time.
    if (!freeGame.bonusTime) {
        payout_.Stop();
    }
    showCut_.Stop();
    GameAudio().StopSound(FGMP_bingo_payout_1);
    spinWinShown_ = false;
    if (!freeGame.bonusTime && purchase <= 0) {
        boughtSeries_ = false;  // a purchase that lapsed
    }
    SlotGame::StartRound();
    LocalUpdate();
    CanBuyGame = false;
    // A free spin counts on from the free game's win.
    if (freeGame.bonusTime) {
        MainUser().SetArtWinCredit(soFar);
    }
    ShowWays(0);
    if (freeGame.bonusTime) {
        LockPastBadges();
    }
}

Outcome FrontierGulchMultiPath_QvGM::Evaluate(const Board& board) {
    constexpr int kTestFreeSpins = 3;
    Stake priced = stake;
    priced.multiplier = Round().FreeGameAction ? Round().FreeGameMultiplier : 1;
    Outcome outcome = AwardCal(board, priced, freeGame.bonusTime);
    if (TsetStaticVar && outcome.scatters.isWin) {
        offline::GrantFreeSpins(kTestFreeSpins);
        LogInfo("免費遊戲基礎數值設定 : 總局數{}，加成Rate{}", kTestFreeSpins, Round().FreeGameMultiplier);
    }
    return outcome;
}

// The reels' roll sounds, outside turbo, until they land or the player stops them.
void FrontierGulchMultiPath_QvGM::ReelRoll() {
    if (!CheckQuick()) {
        GameAudio().PlaySound(TFI_reelroll);
    }
    SlotGame::ReelRoll();
    if (freeGame.bonusTime) {
        SlideBadges();
    }
    past_ = reels->mResult;
}

Routine FrontierGulchMultiPath_QvGM::ReelStop() {
    const bool free = freeGame.bonusTime;
    if (CheckQuick() && !free) {
        co_await Seconds(kTurboWait);
        reels->StopAll();
        co_return;
    }
    for (int reel = 0; reel < kReels; ++reel) {
        co_await Seconds(kStopGap);
        if (Anticipates(reel)) {
            co_await Seconds(kHoldLead);
            GameAudio().PlaySound(FGMP_longbingo_Start);
            co_await Seconds(kHoldRise);
            reels->ShowHint(reel, true);
            GameAudio().PlaySound(FGMP_longbingo);
            co_await Seconds(kHold);
            reels->Stop(reel);  // its effect lingers for kHoldFade
            co_await Seconds(kHoldFade);
            continue;
        }
        if (free) {
            co_await Seconds(kStopGap);
        }
        reels->Stop(reel);
    }
}

// Two scatters on the reels before, or one in a free game, may bring the next.
bool FrontierGulchMultiPath_QvGM::Anticipates(int reel) const {
    const int before = outcome.scatters.UpTo(reel - 1);
    return reel > 0 && (before >= kScattersToExtend || (freeGame.bonusTime && before == 1));
}

// The free spins of a bought series go out as its purchase did, with the game mode and the price, while the credit
// covers the price; otherwise as plain spins. The purchase itself goes out as the kit sends it.
void FrontierGulchMultiPath_QvGM::SendBet() {
    const double price = MainUser().TotalBet * Room().IndepGameBetMulti;
    const bool covered = CorrectionPrecision(MainUser().CurCredit()) >= CorrectionPrecision(price);
    if (purchase > 0 || !freeGame.bonusTime || !BuysTheSpins() || !covered) {
        SlotGame::SendBet();
        return;
    }
    MainPlaneManager::Instance()->LockExit(true);
    constexpr int kBoughtMode = 1;
    SocketController::SendActorBetUpdate(LineBets(), kBoughtMode, price);
}

// Every reel at once, and every held reel's effect with it.
void FrontierGulchMultiPath_QvGM::QuickResult() {
    GameAudio().StopSound(FGMP_longbingo);
    GameAudio().StopSound(TFI_reelroll);
    SlotGame::QuickResult();
    for (int reel = 0; reel < kReels; ++reel) {
        reels->ShowHint(reel, false);
    }
}

void FrontierGulchMultiPath_QvGM::點擊命令() {
    const bool asks = _S->Is<Slot_State_Reset>() && !Flags().IsOpenGame;
    SlotGame::點擊命令();
    if (asks && (Flags().WaitServerLock || Flags().IsOpenGame)) {
        Flags().CanQuickClick = true;
    }
}

// The spin button has its spin face again as the reels' show begins.
Routine FrontierGulchMultiPath_QvGM::ShowScore() {
    Flags().CanQuickClick = false;
    return SlotGame::ShowScore();
}

void FrontierGulchMultiPath_QvGM::發出開始訊號() {
    CanBuyGame = false;
    SlotGame::發出開始訊號();
}

// The win show closes with its payout's sound, which ends here without its closing sound.
void FrontierGulchMultiPath_QvGM::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    GameAudio().StopSound(FGMP_bingo_payout_1);
    PlayMarks(false);
}

void FrontierGulchMultiPath_QvGM::OnReelLanded(int reel) {
    if (GameAudio().IsSoundPlaying(FGMP_longbingo)) {
        GameAudio().StopSound(FGMP_longbingo);
    }
    const int height = HeightOf(reels->mResult, reel);
    ShowWays(ways_ == 0 ? height : ways_ * height);
    SlotGame::OnReelLanded(reel);
}

// --- Sliding badges ---

// The badges of the last spin stand where they were while the reels start.
void FrontierGulchMultiPath_QvGM::LockPastBadges() {
    HideBadges();
    for (int reel = 0; reel < kReels; ++reel) {
        const int height = HeightOf(past_, reel);
        int order = 0;
        for (int row = 0; row < height; ++row) {
            const int symbol = past_[kGrid.Cell(reel, row)];
            if (!IsBadge(symbol)) continue;
            Image& badge = *badges_.at(reel * kRows + order++);
            badge.SetSprite(SymbolSprite(symbol));
            badge.GetNode().position = SpotOf(reel, row, height);
            badge.GetNode().size = BadgeSize(reel, height);
            badge.SetActive(true);
        }
    }
}

// Each goes to the new badge of the same order on its reel; one that has none there is gone.
void FrontierGulchMultiPath_QvGM::SlideBadges() {
    const float seconds = CheckQuick() ? kTurboSlide : kSlide;
    const Board& next = reels->mResult;
    for (int reel = 0; reel < kReels; ++reel) {
        const int height = HeightOf(next, reel);
        std::vector<int> rows;
        for (int row = 0; row < height; ++row) {
            if (IsBadge(next[kGrid.Cell(reel, row)])) rows.push_back(row);
        }
        for (int order = 0; order < kRows; ++order) {
            Image& badge = *badges_.at(reel * kRows + order);
            if (!badge.GetNode().ActiveSelf()) continue;
            if (order >= std::ssize(rows)) {
                badge.SetActive(false);
                continue;
            }
            const int row = rows[order];
            badge.SetSprite(SymbolSprite(next[kGrid.Cell(reel, row)]));
            const Vec2 spot = SpotOf(reel, row, height);
            Tweens::Move(badge.GetNode(), Vec3(spot.x, spot.y, 0), seconds).SetEase(Ease::InOutQuad);
            Tweens::Resize(badge.GetNode(), BadgeSize(reel, height), seconds);
        }
    }
}

void FrontierGulchMultiPath_QvGM::HideBadges() {
    if (badges_.empty()) {
        for (int index = 0; index < kReels * kRows; ++index) {
            Image& badge = Hidden(AddImage(badgeLayer, "SlidingBadge", SymbolSprite(BadgeX2)));
            badge.preserveAspect = true;
            badges_.push_back(badge);
        }
    }
    for (const Ref<Image>& badge : badges_) {
        badge->SetActive(false);
    }
}

// --- Free games ---

// The box and the song come only after the banner; a bought series' box stands through it, with the count.
Routine FrontierGulchMultiPath_QvGM::OpenFreeGame() {
    spinWinShown_ = countHidden_ = false;
    openingOver_ = false;
    freeGame.Begin(LocalTotalWin, LocalTotalWin);
    // The base game's board stays as it is under the banner, its win show's last cells too, until the free game runs.
    freeGame.bonusTime = false;
    LocalUpdate();
    GameAudio().PlaySound(cues.freeGameStart);
    BonusIn(false);
    After(kGallopAfterHorn, [] { GameAudio().PlaySound(FGMP_freegame2); });
    // The banner stands until its box and song come, a second after its own time, and goes with them at once.
    banner->Open(FreeSpinsWonText(freeGame.spins, freeGame.mutiplier));
    co_await Seconds(times.opening + kOpeningToSong);
    banner->CloseOver(0);
    freeGame.bonusTime = true;
    BonusInEnd();
    openingOver_ = freeGameUp_ = true;
    LocalUpdate();
    co_await Seconds(kOpeningToSpin);
}

Routine FrontierGulchMultiPath_QvGM::ShowRetrigger() {
    spinWinShown_ = false;
    LocalUpdate();
    GameAudio().PlaySound(cues.retrigger);
    BonusIn(true);
    After(kGallopAfterHorn, [] { GameAudio().PlaySound(FGMP_freegame2); });
    // A banner of its own for each count of scatters that won them.
    BannerText text = MoreFreeSpinsText(freeGame.NewSpins());
    text.note = Tr("fgmp.more_scatters", outcome.scatters.Count());
    banner->Open(text);
    co_await Seconds(kMoreCounted);
    // The spins won are taken up into the box with their own sound.
    GameAudio().PlaySound(TFI_FreeGame_getfree);
    freeGame.Recount();
    LocalUpdate();
    co_await Seconds(kMoreClosed - kMoreCounted);
    banner->CloseOver(0);
    co_await Seconds(kMoreToSpin);
    BonusInEnd();
}

// --- The score ---

// A free game counts up to its whole win so far.
bool FrontierGulchMultiPath_QvGM::CheckArtWinCredit(bool End, double SlowTime) {
    const double target = freeGame.bonusTime ? Round().FreeGameTotalWin : GetWinCredit_OnlySlot();
    return CountUpStep(End, target, CountUpStride(SlowTime), CreditBeforeShows());
}

// Each figure of a way has its own shot, the pistol its gun and a badge its chime; every cell of every way plays.
void FrontierGulchMultiPath_QvGM::ShowWins() {
    HideBadges();
    bool plainWin = false;
    for (const Win& win : outcome.wins) {
        for (int cell : win.cells) {
            OpenForWin(reels->Cell(cell), reels->mResult.at(cell), HeightOf(reels->mResult, kGrid.ReelOf(cell)));
            const int symbol = BaseOf(reels->mResult.at(cell));
            const auto sound = symbol == Sheriff   ? FGMP_gun4
                               : symbol == CowboyO ? FGMP_gun3
                               : symbol == CowboyH ? FGMP_gun2
                               : symbol == CowboyF ? FGMP_gun1
                               : symbol == Pistol  ? FGMP_bingo_Gun
                               : IsBadge(symbol)   ? FGMP_wild
                                                   : FrontierGulchMultiPath_Sound::None;
            if (sound != FrontierGulchMultiPath_Sound::None) PlayOnce(sound);
            plainWin = plainWin || symbol <= Exploder;
        }
    }
    // The letters' and the dynamite's clip has its ring, which a gunshot of the figures or the pistol drowns.
    if (plainWin && !GameAudio().IsSoundPlaying(FGMP_bingo) && !GameAudio().IsSoundPlaying(FGMP_gun1) &&
        !GameAudio().IsSoundPlaying(FGMP_bingo_Gun)) {
        GameAudio().PlaySound(FGMP_bingo);
    }
    // The ways first, and the scatters after them. The count-up waits for the show only in a free game or for the
    // scatters that start one; elsewhere the win is written at once and the show goes on into the idle.
    Outcome ways = outcome;
    ways.scatters.isWin = false;
    winShow->ShowAll(ScattersFollowWays() ? ways : outcome);
    CanBuyGame = true;  // offered again from the show on
    freeGame.BonusWinAdd(outcome.Total());
    GameAudio().PlaySound(WinSound());
    if (freeGame.bonusTime || outcome.scatters.Count() >= kScattersToStart) {
        winShow->HighlightFor(AwardShowSeconds());
    }
    payout_.Stop();
    payout_ = StartRoutine(SoundPayout());
    spinWinShown_ = !outcome.wins.empty() || (!freeGame.bonusTime && outcome.scatters.isWin);
    LocalUpdate();
}

// The ways' payout sounds a tenth of a second for each reel of the longest, and gives way to its end; the scatters,
// shown in their place, follow two seconds after it.
Routine FrontierGulchMultiPath_QvGM::SoundPayout() {
    // The spin's own game: the free game that a base spin wins may open while its scatters still wait their turn.
    const bool free = freeGame.bonusTime;
    const bool shown = ScattersShown();
    const bool follow = ScattersFollowWays();
    if (!outcome.wins.empty()) {
        co_await Seconds(PayoutSeconds());
        GameAudio().StopSound(FGMP_bingo_payout_1);
        GameAudio().PlaySound(FGMP_bingo_payout_1_end);
    }
    if (!shown) {
        co_return;
    }
    if (follow) {
        co_await Seconds(kScattersAfterWays);
        winShow->Clear();
        for (const Win& win : outcome.wins) {
            for (int cell : win.cells) PaintCell(reels->Cell(cell), cell);
        }
        if (!free) {
            winShow->ShowCells(outcome.scatters.cells);
        }
    }
    // In a free game only the scatter marks play, and a scatter itself rests.
    if (free) {
        PlayMarks(true);
    }
    GameAudio().PlaySound(free ? FGMP_mscatter : FGMP_scatter);
}

void FrontierGulchMultiPath_QvGM::PlayMarks(bool on) {
    if (on) {
        for (int cell : outcome.scatters.cells) PlayMark(reels->Cell(cell), reels->mResult.at(cell), true);
        return;
    }
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        PlayMark(reels->Cell(cell), reels->mResult.at(cell), false);
    }
}

bool FrontierGulchMultiPath_QvGM::ScattersShown() const {
    return outcome.scatters.Count() >= (freeGame.bonusTime ? kScattersToExtend : kScattersToStart);
}

bool FrontierGulchMultiPath_QvGM::ScattersFollowWays() const {
    return ScattersShown() && !outcome.wins.empty();
}

float FrontierGulchMultiPath_QvGM::PayoutSeconds() const {
    int longest = 0;
    for (const Win& win : outcome.wins) longest = std::max(longest, win.count);
    return kPayoutPerReel * static_cast<float>(longest);
}

float FrontierGulchMultiPath_QvGM::WaysClipSeconds() const {
    float longest = 0;
    for (const Win& win : outcome.wins) {
        for (int cell : win.cells) {
            if (const auto* animator = reels->Cell(cell).face->Find<Animator>()) {
                longest = std::max(longest, animator->ClipLength("Win"));
            }
        }
    }
    return longest;
}

// The ways' payout, the scatters two seconds after it and two more of them, the longest clip of the ways' cells, and
// half a second more in a free game.
float FrontierGulchMultiPath_QvGM::AwardShowSeconds() const {
    float seconds = outcome.wins.empty() ? 0 : PayoutSeconds();
    if (ScattersShown()) {
        seconds += (ScattersFollowWays() ? kScattersAfterWays : 0) + kScattersShown;
    }
    return seconds + WaysClipSeconds() + (freeGame.bonusTime ? kFreeSpinShowEnd : 0);
}

void FrontierGulchMultiPath_QvGM::EndPayout() {
    if (GameAudio().IsSoundPlaying(FGMP_bingo_payout_1)) {
        GameAudio().PlaySound(FGMP_bingo_payout_1_end);
    }
    GameAudio().StopSound(FGMP_bingo_payout_1);
}

AudioTag FrontierGulchMultiPath_QvGM::WinSound() const {
    return outcome.wins.empty() ? AudioTag() : AudioTag(FGMP_bingo_payout_1);
}

// A tap ends the payout, with its end, and whatever was still to sound.
void FrontierGulchMultiPath_QvGM::SkipShow() {
    SlotGame::SkipShow();
    payout_.Stop();
    EndPayout();
}

// The last free spin is shown and ends as any other; the free game closes in the idle after it, where its settlement
// stands, and its celebration goes on as the next round may start.
Routine FrontierGulchMultiPath_QvGM::BeforeSpin() {
    if (!freeGame.bonusTime || !FreeGameEnd()) {
        co_await SlotGame::BeforeSpin();
        co_return;
    }
    FreeRunEnd();
    spinWinShown_ = false;
    co_await ShowSettlement();
    co_await Seconds(kCelebrationAfterOver);
    CanBuyGame = true;
    _S->NextStep();
    CelebrateFreeGame();
}

// The free spins' own win, the spin that won them, and both, as the server counted them; a bought series on a
// panel of its own.
Routine FrontierGulchMultiPath_QvGM::ShowSettlement() {
    FreeGameClosing();
    freeGame.FeatureWin = Round().FeatureWin;
    freeGame.bonusWin = Round().FreeGameTotalWin;
    LocalUpdate();
    // The box stands under the settlement, and goes as it closes, unless the series was bought.
    openingOver_ = false;
    BannerText text = SettlementText(freeGame.GameWin(), freeGame.FeatureWin);
    if (Round().IndepGameMode == 1) {
        text.panel = "BannerPanelBought";
    }
    banner->Open(text);
    if (Text* total = banner->Headline()) {
        Squeeze(*total, kTotalRoom);
        for (Node* row : total->GetNode().Parent()->Children()) {
            if (row->name == "BannerValue") Squeeze(row->Get<Text>(), kWinRoom);
        }
    }
    co_await Seconds(times.message);
    banner->CloseBackwards(kSettlementClosingSpeed);
    LocalUpdate();
    co_await Seconds(kOverAfterClosing);
    const bool bought = boughtSeries_;
    freeGame.bonusTime = false;
    freeGameUp_ = boughtSeries_ = false;
    LocalUpdate();
    CheckBGM();
    // With auto-buy on the bet stays held and a bought series buys the next spin too, its box standing with the spins
    // left; otherwise a bought series ends auto play.
    const bool autoBuy = UserInterfaceInfo().IsBuyIndepGame;
    Round().SCWild_X = autoBuy ? 1 : 0;
    if (autoBuy && bought) {
        ArmPurchase(indepGameManager->Price());
        boughtSeries_ = true;
        LocalUpdate();
    }
    // It is stopped as a tap on the spin button would, which shows its own face again at once.
    if (!autoBuy && Round().IndepGameMode == 1 && mBetController->NowMode == BetButtonMode::AutoStop) {
        mBetController->IndepGameAutoReset();
    }
}

// By the free spins' own win, showing the whole. Its time over, its show stays, as a base spin's does, until the next
// spin or the buy dialog closes it.
void FrontierGulchMultiPath_QvGM::CelebrateFreeGame() {
    const double total = freeGame.bonusWin;
    const int type = GetAwardShowType(total - freeGame.FeatureWin);
    CelebratAnim_Start(type, GetAwardShowTime(type), total);
}

// No free spin is celebrated; the base game's spins are, when they start no free game.
Routine FrontierGulchMultiPath_QvGM::Celebrate() {
    if (freeGame.bonusTime || CheckFreeGame()) {
        co_return;
    }
    CanBuyGame = true;
    const int type = GetAwardShowType(GetWinCredit_OnlySlot());
    // Counted or endless auto play; the auto plane's switch alone plays no spin.
    const bool autoPlay = UserInterfaceInfo().CheckAuto();
    const float seconds = type <= 2 && !autoPlay ? 0 : GetAwardShowTime(type);
    CelebratAnim_Start(type, seconds, GetWinCredit_OnlySlot());
    // The celebration's end cuts the ways' payout short, its sound left to ring out without its closing one.
    showCut_.Stop();
    showCut_ = After(seconds, [this] { payout_.Stop(); });
    co_await HoldCelebration(seconds);
}

}  // namespace gh::frontier_gulch_multi_path

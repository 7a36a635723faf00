#include "games/slots/GhostRover/Manager.h"

#include "engine/Scenes.h"
#include "engine/motion/Particles.h"
#include "platform/Device.h"
#include "slot/Offline.h"
#include "slot/kit/SlotScene.h"

namespace gh::ghost_rover {
namespace {

// Seconds for all five reels, by the speed; from kAllTogetherFrom on they stop together, after a fifth of it.
constexpr std::array<float, kSpeedLevels> reelStopTime{1.5f, 1, 0.5f, 0.1f};
constexpr int kAllTogetherFrom = 2;
constexpr float kStopSoundShare = 0.75f;
constexpr float kQuickStopSoundDelay = 0.15f;
constexpr int kTiresToAnticipate = 3;
constexpr float kAnticipationLead = 0.3f;
constexpr float kAnticipationTime = PLGameData::StepTimeUnite[4];
constexpr float kSpinFlightTime = 0.125f;
constexpr float kSpinParticleSize = 64;
constexpr int kFirstVoicedType = 2;

// What the test mode draws the boards from.
const std::vector<int> rndNormalNumber{Wild_Blue, WIld_Orange, Tire};
const std::vector<int> rndRespinNumber{J, Q, K, A, Collar, Gloves, Motorcycle, Girl, EvilSpirit, Tire};
const std::vector<int> rndBonusGameNumber{Tire, TireWild_Blue, Spin};
const std::vector<int> rndStickyGameNumber{WIld_Orange, Tire, Spin};
const std::vector<int> rndStickyBonusGameNumber{Tire, TireWild_Orange, Spin};
const std::vector<double> rndRespinScoreMult{0.5, 0.75, 1, 2, 3, 5, 10, 20};
// Every test round that finds no free game running starts one of these.
constexpr int kTestFreeSpins = 6;
constexpr int kTestFreeGameKind = static_cast<int>(FreeGameType::BonusSticky) + 1;
constexpr double kTestTotalBet = 0.88;

const std::vector<int>& FreeGameNumbers(FreeGameType type) {
    switch (type) {
        case FreeGameType::Bonus: return rndBonusGameNumber;
        case FreeGameType::Sticky: return rndStickyGameNumber;
        default: return rndStickyBonusGameNumber;
    }
}

bool IsOrangeWild(int symbol) {
    return symbol == WIld_Orange || symbol == TireWild_Orange;
}

}  // namespace

GhostRover_QvGM::GhostRover_QvGM() {
    cues.anticipation = reel_notify1;
    tick = Tick::Both;
    times.settle = times.highlight = 步驟時間單位[2];
    times.skipGuard = -1;          // a tap during the win show, before the celebration begins, cuts it short too
    freeSpinsNeedNoCredit = true;  // free rounds cost nothing, so the credit never holds them back
}

void GhostRover_QvGM::OnCreate() {
    SingleBetGame::OnCreate();
    if (TsetStaticVar) {
        constexpr int kTestLines = 50;
        constexpr int kTestLineLimit = 5;
        offline::UseTestRoom(kTestLines);
        MainUser().TotalBet = 1;
        MainUser().LineCount = 1;
        Room().LineMaxLimit = kTestLineLimit;
    }
}

void GhostRover_QvGM::OnStart() {
    reels->spinSymbol = [](int) { return Random::Range(Wild_Blue, Tire + 1); };
    // The round's win stays up through the show's close and a skipped celebration, until the reels roll again or a
    // free game opens.
    winShow->clearsAmount = false;
    // A free game's box shows its win from the opening on; its spins and its backdrop come up as the opening ends.
    const auto opened = [this](const FreeGameTracker& game) { return game.bonusTime && !freeGameOpening_; };
    freeGamePanel->spinsUp = opened;
    freeGamePanel->sceneryUp = opened;
    // Outside a free game the box comes up with the hold-and-spin collection's count alone.
    freeGamePanel->boxUp = [this](const FreeGameTracker& game) {
        return game.bonusTime || RespinGameManager->ShowsFreeWin();
    };
    freeGamePanel->winShown = [this](const FreeGameTracker& game) {
        return game.bonusTime ? game.bonusWin : RespinGameManager->winMoney;
    };
    // A winning cell is framed, except a plain tire, whose animation plays alone.
    winShow->highlight = [this](CellView& view, int cell, bool on) {
        const bool tire = reels->mResult.at(cell) == Tire;
        view.Frame(on && !tire);
        view.Pulse(on);
        if (on && tire) {
            TireParticle(view);
        }
    };
    music::PlayGameSong(false);
    music::Play(welcome);
    music::PlayAny(winvo1, winvo4);
    Vibrate();
    SingleBetGame::OnStart();
    if (TsetStaticVar) {
        MainUser().TotalBet = 1;
    }
}

void GhostRover_QvGM::ShowFirstBoard() {
    reels->ShowRandom();
}

void GhostRover_QvGM::OnIdle() {
    FreeGameActive->SetActive(false);
    WaiveBetCheck();
}

void GhostRover_QvGM::StartRound() {
    if (TsetStaticVar) {
        SetResult();
    }
    freeGameType_ = FreeGameTypeOf(Round().SCWild_X);
    drifter_DashBoard.sticky->LevelIndex = Round().LeftRollActor;
    drifter_DashBoard.bonus->LevelIndex = Round().RightRollActor;
    FreeGameActive->SetActive(purchase > 0);
    SingleBetGame::StartRound();
    // The test mode prices its boards at a total bet of its own, whatever the player's.
    if (TsetStaticVar) {
        stake.totalBet = kTestTotalBet;
    }
}

// Free spins use up auto spins too.
void GhostRover_QvGM::局數計數() {
    if (IsFreeSpin() && UserInterfaceInfo().CheckAutoType() == kAutoCounted) {
        --UserInterfaceInfo().AutoTime;
    }
    SingleBetGame::局數計數();
}

// A base board from its three fillers, a free game's from those of its type, keeping the orange wilds of a sticky
// one. Six tires or more are followed by the hold-and-spin boards: held tires stay, the other cells are drawn again
// until three respins in a row bring no tire, and a full column earns a boost wheel. Each tire has a value drawn.
void GhostRover_QvGM::SetResult() {
    constexpr int kWheelHighest = 11;
    GameInfoGlobal& round = Round();
    const int cells = kGrid.CellCount();
    const FreeGameType type = FreeGameTypeOf(round.SCWild_X);
    const bool free = CheckFreeGame();
    const bool keepsOrange = type == FreeGameType::Sticky || type == FreeGameType::BonusSticky;
    const auto value = [](int symbol) { return IsTire(symbol) ? Random::Source().Pick(rndRespinScoreMult) : 0.0; };

    Board board(cells);
    std::vector<double> values(cells);
    for (int cell = 0; cell < cells; ++cell) {
        const int before = cell < std::ssize(reels->mResult) ? reels->mResult[cell] : 0;
        if (free && keepsOrange && IsOrangeWild(before)) {
            board[cell] = before;
        } else {
            board[cell] = Random::Source().Pick(free ? FreeGameNumbers(type) : rndNormalNumber);
        }
        values[cell] = value(board[cell]);
    }
    std::vector<int> boards = board;
    std::vector<int> wheels;
    Cells held = TiresOn(board);
    if (std::ssize(held) >= kTiresForRespins) {
        for (int left = kRespins; left > 0 && std::ssize(held) < cells;) {
            Board respin(cells);
            --left;
            for (int cell = 0; cell < cells; ++cell) {
                if (std::ranges::find(held, cell) != held.end()) {
                    respin[cell] = Tire;
                    continue;
                }
                respin[cell] = Random::Source().Pick(rndRespinNumber);
                if (respin[cell] == Tire) {
                    held.push_back(cell);
                    values[cell] = value(Tire);
                    left = kRespins;
                }
            }
            boards.insert(boards.end(), respin.begin(), respin.end());
        }
        if (!FullColumnsOf(held).empty()) {
            for (int i = 0; i < kWheelValues; ++i) {
                wheels.push_back(Random::Range(1, kWheelHighest + 1));
            }
        }
    }
    round.SlotInfo.clear();
    for (int cell = 0; cell < std::ssize(boards); ++cell) {
        round.SlotInfo[cell] = boards[cell];
    }
    round.JPGameInfo = std::move(values);
    round.LeftWild_X = std::move(wheels);
}

Board GhostRover_QvGM::ResultBoard() const {
    return BoardAt(SymbolsOf(Round().SlotInfo), 0, kGrid.CellCount());
}

Outcome GhostRover_QvGM::Evaluate(const Board& board) {
    GameInfoGlobal& round = Round();
    Outcome award = AwardCal(board, PaysInForce(Room().MagnificationForm), stake.totalBet);
    respinGameInfo_.reset();
    if (award.scatters.isWin) {
        respinGameInfo_ = GhostRover_RespinGameInfo::Read(
            SymbolsOf(round.SlotInfo), round.JPGameInfo, round.LeftWild_X,
            {round.LBonus, round.LBonusWin, round.LBonus_L, round.LBonus_U}, stake.totalBet);
        award.extra = respinGameInfo_->Win();
    }
    // The test mode credits the win itself, and keeps a free game running.
    if (TsetStaticVar) {
        round.JpGameType = 0;
        round.SCWild_X = kTestFreeGameKind;
        if (!round.FreeGameAction) {
            offline::GrantFreeSpins(kTestFreeSpins);
            LogInfo("免費遊戲基礎數值設定 : 總局數{}，加成Rate{}", round.FreeGameRoundTotal, round.FreeGameMultiplier);
        }
    }
    return award;
}

// A sticky wild stays in front of its reel for as long as the server's boards have it.
void GhostRover_QvGM::ReelRoll() {
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        if (!IsFixed(cell)) {
            continue;
        }
        if (reels->mResult.at(cell) != StickySymbol(freeGameType_)) {
            reels->Cell(cell).Show(reels->Front(cell).Symbol());
            reels->Unpin(cell);
        } else {
            reels->Cell(cell).Show(0);
            reels->Front(cell).Land();
            PlayOnce(sticky_wild_lizheng);
        }
    }
    if (WonFreeSpins()) {
        drifter_DashBoard.PipeCtrl();
        music::Play(dianchang);
    }
    winShow->HideAmount();
    SingleBetGame::ReelRoll();
}

Routine GhostRover_QvGM::ReelStop() {
    const float unit = reelStopTime[SpeedLevel()] / kGrid.Reels();
    if (SpeedLevel() >= kAllTogetherFrom) {
        co_await Seconds(unit);
        reels->StopAll();
        PlayStopSoundAfter(unit * kStopSoundShare);
        co_return;
    }
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        if (Anticipates(reel)) {
            co_await Seconds(kAnticipationLead);
            reels->ShowHint(reel, true);
            PlayRespinPreAnim(reel);
            co_await Seconds(kAnticipationTime);
        } else {
            co_await Seconds(unit);
        }
        reels->Stop(reel);
        PlayStopSoundAfter(unit * kStopSoundShare);
    }
    ResetRespinPreAnim();
}

// The tires that are certain before the reel stops: those to its left, and the sticky ones.
bool GhostRover_QvGM::Anticipates(int reel) const {
    const auto certain = [this, reel](int cell) { return kGrid.ReelOf(cell) < reel || IsFixed(cell); };
    return std::ranges::count_if(outcome.scatters.cells, certain) >= kTiresToAnticipate;
}

void GhostRover_QvGM::PlayRespinPreAnim(int reel) {
    for (int cell : outcome.scatters.cells) {
        if (kGrid.ReelOf(cell) < reel || IsFixed(cell)) {
            reels->Front(cell).Pulse(true);
        }
    }
}

void GhostRover_QvGM::ResetRespinPreAnim() {
    for (int cell : outcome.scatters.cells) {
        reels->Front(cell).Pulse(false);
    }
}

void GhostRover_QvGM::QuickResult() {
    if (RespinGameManager->IsSpinning()) {
        return RespinGameManager->QuickResult();
    }
    // The stop sounds that the reels stopped so far still owe are dropped: the quick stop sounds once for all.
    for (RoutineHandle& sound : stopSounds_) {
        sound.Stop();
    }
    stopSounds_.clear();
    SingleBetGame::QuickResult();
    PlayStopSoundAfter(kQuickStopSoundDelay);
    ResetRespinPreAnim();
}

void GhostRover_QvGM::WinTextShow(double win) {
    winTextHolds_ = win != 0;
    winShow->ShowAmount(win);
}

void GhostRover_QvGM::PlayStopSoundAfter(float seconds) {
    std::erase_if(stopSounds_, [](const RoutineHandle& sound) { return !sound.IsRunning(); });
    stopSounds_.push_back(After(seconds, [] { music::Play(reel_stop); }));
}

bool GhostRover_QvGM::ReelsAtRest() const {
    return reels->AtRest() && !RespinGameManager->IsSpinning();
}

void GhostRover_QvGM::PaintCell(CellView& view, int cell) {
    view.Show(IsFixed(cell) ? 0 : reels->mResult.at(cell));
}

void GhostRover_QvGM::OnReelLanded(int reel) {
    for (int cell : kGrid.CellsOf(reel)) {
        if (reels->mResult.at(cell) >= Wild_Blue && !IsFixed(cell)) {
            PlayAppearAnim(cell);
        }
    }
}

void GhostRover_QvGM::PlayAppearAnim(int cell) {
    const int symbol = reels->mResult[cell];
    CellView& view =
        symbol == StickySymbol(freeGameType_) && IsFreeSpin() ? reels->Pin(cell, symbol) : reels->Cell(cell);
    view.Land();
    switch (symbol) {
        case Wild_Blue: landing_.Play(wild_appear); break;
        case Tire: landing_.Play(bonus_appear); break;
        case TireWild_Blue: landing_.Play(wild_to_bonus); break;
        case Spin: music::Play(scatter_appear); break;
        default: landing_.Play(sticky_wild_appear);
    }
    if (!freeGame.bonusTime && (symbol == Wild_Blue || symbol == WIld_Orange)) {
        (symbol == Wild_Blue ? drifter_DashBoard.bonus : drifter_DashBoard.sticky)->ParticleShow(view.GetNode());
    }
}

Routine GhostRover_QvGM::ShowScore() {
    Flags().跳過滾動紀錄 = false;
    ShowWins();
    co_await While([this] { return winShow->bingoAnimPlay; });
    if (respinGameInfo_) {
        // In a free game its box takes the board's wins before the hold-and-spin game, and that game's as it closes.
        if (freeGame.bonusTime) {
            freeGame.BonusWinAdd(outcome.Total() - outcome.extra);
            LocalUpdate();
        }
        co_await ShowRespinGame();
        freeGame.BonusWinAdd(RespinGameManager->winMoney);
    } else {
        SettleWin();
        WinTextShow(SeverTotalWin);
        if (freeGame.bonusTime) {
            winShow->HideAmount();  // the free game's box shows the win in its place
        }
        freeGame.BonusWinAdd(SeverTotalWin);
    }
    if (freeGame.bonusTime) {
        LocalUpdate();
    }
    EndStep();
    if (!freeGame.bonusTime && !respinGameInfo_) {
        co_await CelebrateWin(SeverTotalWin);
    }
    co_await StateSecondsOrSkip(times.endHold);
    if (freeGame.bonusTime) {
        freeGame.Recount();
    }
}

std::optional<bool> GhostRover_QvGM::GameEndAfterScore() const {
    if (respinGameInfo_) {
        return std::nullopt;
    }
    return SingleBetGame::GameEndAfterScore();
}

void GhostRover_QvGM::ShowWins() {
    for (int cell : CellsWith(reels->mResult, Spin)) {
        PlayAddSpinAnim(cell);
    }
    bool holdsSticky = false;
    for (const Win& win : outcome.wins) {
        winShow->ShowWin(win);
        holdsSticky = holdsSticky || std::ranges::any_of(win.cells, [this](int cell) { return IsFixed(cell); });
    }
    // A held wild settles on its cell again before it plays its win.
    if (holdsSticky) {
        PlayOnce(sticky_wild_lizheng);
    }
    if (!outcome.wins.empty()) {
        music::PlayAny(winvo1, winvo8);
        winShow->HighlightFor(times.highlight);
    }
}

// The spin flies straight to the count of spins, and bursts there as it is counted.
void GhostRover_QvGM::PlayAddSpinAnim(int cell) {
    reels->Cell(cell).Land();
    Vibrate();
    music::Play(scatter_collect);
    const Vec3 to = freeGamePanel->GetNode().Child("FreeGameBox/FreeSpinsLeft").WorldPosition();
    Node& particle = AddNode(Scenes::Current(), "SpinParticle", reels->Cell(cell).GetNode().WorldPosition().XY());
    SetSorting(particle, SortingLayer::Default, kFeatureOrder + 1);
    AddImage(particle, "Picture", SymbolSprite(Spin), {}, {kSpinParticleSize, kSpinParticleSize}).preserveAspect = true;
    particle.DestroyAfter(kSpinFlightTime * 2);
    Tweens::Move(particle, to, kSpinFlightTime);
    After(kSpinFlightTime, [this, to] {
        PlayOnce(scatter_res);
        if (freeGame.NewSpins() > 0) {
            ++freeGame.total;
            ++freeGame.spins;
        }
        LocalUpdate();
        Node& burst = AddNode(Scenes::Current(), "SpinParticleEnd", to.XY());
        SetSorting(burst, SortingLayer::Default, kFeatureOrder + 1);
        burst.Add<Particles>(ParticleStyle{.sprite = "Spark",
                                           .burst = 14,
                                           .life = {0.25f, 0.45f},
                                           .speed = {120, 300},
                                           .size = {20, 40},
                                           .color = look::kGold,
                                           .additive = true});
        burst.DestroyAfter(kSpinFlightTime + 0.45);
    });
}

// The shown credit leaves the round's win out until the game has closed.
Routine GhostRover_QvGM::ShowRespinGame() {
    if (purchase <= 0) {
        IndepGameManager->button->SetActive(false);
    }
    // As a routine of its own, so that its screen is put away even if it fails.
    co_await StartRoutine(RespinGameManager->Play(*respinGameInfo_));
    RespinGameManager->Close();
    // The buy button comes back as the game closes, inside a free game too, where it stands through the free spins
    // left without taking a press.
    buyBackInFreeGame_ = freeGame.bonusTime;
    IndepGameManager->button->SetActive(true);
    FreeGameActive->SetActive(false);
    music::PlayGameSong(freeGame.bonusTime);
    SettleWin();
    OpenCelebrateAnimation(RespinGameManager->winMoney);
}

void GhostRover_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    SingleBetGame::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstVoicedType) {
        music::PlayAny(bigwin_vo1, bigwin_vo2);
        winShow->StartRoutine(CelebrateVibration(seconds));
    }
}

// After a feature nothing waits for the celebration: it lasts until the next spin.
void GhostRover_QvGM::OpenCelebrateAnimation(double win) {
    const int type = GetAwardShowType(win);
    Flags().按鈕點擊紀錄 = false;
    CelebratAnim_Start(type, GetAwardShowTime(type), win);
}

}  // namespace gh::ghost_rover

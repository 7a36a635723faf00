#include "games/slots/BlazeWhirl/Manager.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/notices/Marquees.h"
#include "lobby/MainPlaneManager.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotScene.h"

namespace gh::blaze_whirl {
namespace {

using enum BlazeWhirl_Sound;
using namespace classic;

// In seconds, on the wall clock unless said otherwise.
constexpr float kStopGap = 0.2f;
constexpr std::array kStopOrder{0, 1, 2, 5, 8, 7, 6, 3};  // round the centre, which stops last
constexpr float kTriggerHold = 2;
constexpr float kEndWait = 0.67f;
constexpr Color kDarkCell = Gray(1, 0.6f);    // every cell under a win: see-through, not grey
constexpr Color kBlazeFrame = Rgb(0xFF8A2A);  // the frame of the BlazeWhirl symbol, unlike the others' border
constexpr float kTurboEndWait = 0.5f;
constexpr float kWinHold = 1.3f;
constexpr float kFreeLead = 1;    // from the fire wheel's landing to the mode's effect
constexpr float kFreeEffect = 3;  // the effect, before the cells stop
constexpr float kFeatureLead = 2;
constexpr float kAutoNextRound = 0.5f;
constexpr float kRoundWheelHold = 1.5f;
constexpr float kSettlementShown = 3;
constexpr float kSettlementClosing = 3;
// On the state's clock.
constexpr float kSpecialTime = 10;
constexpr float kFeatureSpecialTime = 8;
constexpr float kLastRoundTime = 7;
constexpr float kSettlementTime = 12;
constexpr float kTriggerRoundTime = 15;
constexpr float kFreeRoundTime = 3;
constexpr float kFeatureTime = 9;
constexpr float kScoreTime = 0.7f;
constexpr float kClipGrace = 1;  // past a clip's length, should its events not come

// The cells' faces as the scene holds them, before any round.
constexpr std::array kSceneFaces{Bar, Bell, Diamond, Watermelon, BlazeWhirl, Plum, Orange, Cherry, Red7};

constexpr std::array kRowOfSymbol{-1, 9, 8, 7, 6, 5, 4, 3, 1, 0};  // by symbol; a line of cherries is row 9
constexpr int kShortCherryRow = 10;

void RaiseTo(int& level, int to) {
    level = std::max(level, to);
}

int LineLevel(int symbol) {
    switch (symbol) {
        case Bell: return 1;
        case Diamond: return 2;
        case Cherry:
        case Orange:
        case Plum:
        case Watermelon: return 0;
        default: return 3;  // Bar and the 7s
    }
}

// The line board's amounts shrink as they grow longer, the longest more in width than in height.
Vec2 LineAmountScale(std::size_t letters) {
    if (letters <= 5) {
        return {0.75f, 0.75f};
    }
    if (letters == 6) {
        return {0.7f, 0.7f};
    }
    return letters <= 8 ? Vec2{0.6f, 0.62f} : Vec2{0.5f, 0.62f};
}

void PlayWinSound(int level) {
    constexpr std::array kSounds{BZ_Symbol_Normal, BZ_Symbol_Bell,    BZ_Symbol_DiamondNew, BZ_Symbol_DiamondNew,
                                 BZ_Symbol_Wild,   BZ_Symbol_Feature, BZ_Symbol_BlazeWhirl};
    if (level == 7) {
        GameAudio().PlaySong(BlazeWhirl_Song::BZ_Symbol_AllSame);
    } else if (level >= 0 && level < std::ssize(kSounds)) {
        GameAudio().PlaySound(kSounds[level]);
    }
}

}  // namespace

std::optional<int> OddRowOf(const Win& line) {
    if (line.symbol == Cherry && line.count < kSide) {
        return kShortCherryRow;
    }
    if (line.count == kSide && line.symbol >= Cherry && line.symbol <= Blue7) {
        return kRowOfSymbol[line.symbol];
    }
    return std::nullopt;
}

int SoundLevelOf(const Outcome& outcome, const Board& board, int mode, bool freeGame) {
    int level = -1;
    for (const Win& win : outcome.wins) {
        if (win.line > 0) {
            RaiseTo(level, win.symbol == 0 ? 3 : LineLevel(win.symbol));
        }
    }
    // Three to eight 7s sound as a Bar line does; the other whole-grid awards as all of a kind.
    if (GridAward(outcome)) {
        RaiseTo(level, SpecialAward(outcome) ? 7 : 3);
    }
    // The counts anywhere: the first of Bell, Diamond, and Bar or the 7s decides.
    const std::vector<int> prizes = PrizeSymbols(outcome);
    if (std::ranges::count(prizes, Bell) > 0) {
        RaiseTo(level, 1);
    } else if (std::ranges::count(prizes, Diamond) > 0) {
        RaiseTo(level, 2);
    } else if (std::ranges::count(prizes, Bar) > 0) {
        RaiseTo(level, 3);
    }
    if (FeatureCells(board).first && !freeGame) {
        RaiseTo(level, 5);
    }
    if (OpensFreeGame(board)) {
        RaiseTo(level, 6);
    }
    if (freeGame && (mode == kOneRay || mode == kTwoRays)) {
        RaiseTo(level, 4);
    }
    return level;
}

Cells AwardArtCells(const Win& win, const Board& board, bool freeGameRuns) {
    const bool sevens = win.symbol >= Any7CountKey(3) && win.symbol <= Any7xAll;
    if (sevens) {
        if (win.symbol == Any7xAll && AllOneSeven(board)) {
            return AllCells();
        }
        return CellsIn(board, {Red7, Blue7});
    }
    if (IsCountAward(win)) {
        const int symbol = win.symbol / 10;
        return freeGameRuns ? CellsIn(board, {symbol, Wild}) : CellsIn(board, {symbol});
    }
    return win.cells;
}

BlazeWhirl_QvGM::BlazeWhirl_QvGM() {
    cues = {.normalSong = BlazeWhirl_Song::BZ_BGM_Normal,
            .freeSong = BlazeWhirl_Song::BZ_BGM_FreeGame,
            .reelStart = BZ_reelstart};
    tick = Tick::Both;
    // The songs are looked at as each roll starts, so a win's song plays on until the next spin.
    songAtIdle = false;
}

void BlazeWhirl_QvGM::OnStart() {
    // Cells 1 and 3 run the better symbols, the more so in a free game.
    reels->spinSymbol = [this](int cell) {
        if (cell == 1 || cell == 3) {
            return Random::Range(freeGame.bonusTime ? Bell : Cherry, Blue7 + 1);
        }
        return Random::Range(Orange, Red7 + 1);
    };
    ClassicSlot::OnStart();
    shownInRate_ = UserInterfaceInfo().IsRate;
    BGMPlay();
    winShow->dimming = {.picture = kDarkCell, .label = kDarkCell};
    // A line's cells only play their symbol; the whole-grid awards, the Feature and the BlazeWhirl cells are framed
    // too. Under a win every cell is dimmed, the winning ones as well: they play their symbol see-through.
    winShow->highlight = [this](CellView& view, int cell, bool on) {
        const bool framed = on && std::ranges::count(framed_, cell) > 0;
        view.Frame(framed, reels->mResult.at(cell) == BlazeWhirl ? kBlazeFrame : kWhite);
        view.Pulse(on);
        if (on && dark_) {
            view.Dim(true, winShow->dimming);
        }
    };
    OddChange();
}

// The money-unit switch redraws the pay boards in the new unit as the bet pays them, over an odds round's multiplied
// line pays as well.
void BlazeWhirl_QvGM::OnFrame() {
    ClassicSlot::OnFrame();
    if (std::exchange(shownInRate_, UserInterfaceInfo().IsRate) != UserInterfaceInfo().IsRate) {
        OddChange();
    }
}

// A seat without a whole grid stored: outside a free game cells 0 to 7 take random faces of Cherry to Blue7, and the
// corner 8 keeps its face of the scene; in a free game every cell keeps its own.
void BlazeWhirl_QvGM::ShowFirstBoard() {
    if (std::ssize(Round().SlotInfo) >= kCellCount) {
        ClassicSlot::ShowFirstBoard();
        return;
    }
    Board faces(kSceneFaces.begin(), kSceneFaces.end());
    if (!Round().FreeGameAction) {
        for (int cell = 0; cell < kCellCount - 1; ++cell) {
            faces[cell] = Random::Range(Cherry, Blue7 + 1);
        }
    }
    reels->Show(faces);
}

// --- Taps ---

void BlazeWhirl_QvGM::點擊命令() {
    // Free rounds run whole, and their reels take no press. The round that opens the free game runs whole too, but its
    // press counts: the spin button goes dead, as after any stop.
    if (_S->Is<Slot_State_RollRun>() && IsFreeRound()) {
        return;
    }
    ClassicSlot::點擊命令();
}

void BlazeWhirl_QvGM::QuickResult() {
    if (IsFreeRound() || blazeWhirlPoz_) {
        return;
    }
    quick_ = true;
    stopRun_.Stop();
    ClassicSlot::QuickResult();
    // The stop routine has ended with it: a Feature fire starts at the press, the wins come up 0.2 s after it.
    if (!finalShown_) {
        StartReelShow();
        finalStep_.Stop();
        finalStep_ = StartRoutine([](BlazeWhirl_QvGM& game) -> Routine {
            co_await Seconds(kStopGap);
            game.FinalStep();
        }(*this));
    }
}

bool BlazeWhirl_QvGM::IsFreeRound() const {
    return IsFreeSpin();
}

// --- The free game ---

// Only the free game's song, while the free spins run and it isn't playing already; the base game's song comes back
// at the free game's end (BGMBacktoNormal) and as a roll starts (BGMPlay).
bool BlazeWhirl_QvGM::CheckBGM() {
    if (!freeGame.bonusTime || GameAudio().IsSpecialSongPlaying(BlazeWhirl_Song::BZ_BGM_FreeGame)) {
        return false;
    }
    GameAudio().PlaySong(BlazeWhirl_Song::BZ_BGM_FreeGame);
    return true;
}

// The base game's song takes over from the free game's; a win's song that plays instead plays on until the next roll.
void BlazeWhirl_QvGM::BGMBacktoNormal() {
    if (GameAudio().IsSpecialSongPlaying(BlazeWhirl_Song::BZ_BGM_FreeGame)) {
        GameAudio().PlaySong(BlazeWhirl_Song::BZ_BGM_Normal);
    }
}

// Neither of the two songs plays (a win's song has taken over, or none has begun): the one of the round's game. Once a
// free game has ended and before the next round's result, nothing.
void BlazeWhirl_QvGM::BGMPlay() {
    using enum BlazeWhirl_Song;
    if (GameAudio().IsSpecialSongPlaying(BZ_BGM_Normal) || GameAudio().IsSpecialSongPlaying(BZ_BGM_FreeGame)) {
        return;
    }
    if (Round().FreeGameAction) {
        GameAudio().PlaySong(BZ_BGM_FreeGame);
    } else if (Round().FreeGameRound == 0) {
        GameAudio().PlaySong(BZ_BGM_Normal);
    }
}

// The free game's song takes over from the base game's; a win's song that plays instead is left to end its turn.
void BlazeWhirl_QvGM::FreeGameBGMCheck() {
    if (GameAudio().IsSpecialSongPlaying(BlazeWhirl_Song::BZ_BGM_Normal)) {
        GameAudio().PlaySong(BlazeWhirl_Song::BZ_BGM_FreeGame);
    }
}

// The whole of the free game's art at once: on resume, and off at its end.
void BlazeWhirl_QvGM::ShowFreeArt(bool on) {
    wheelPanel->SetActive(on);
    gridBoard->GetNode().SetActive(!on);
    freeGamePanel->scenery->SetActive(on);
    freeGamePanel->scenery->alpha = 1;
    freeEmbers->SetActive(on);
    freeBanner->SetActive(on);
    freeFrame->Play(on ? "On" : "X");
    for (const Ref<Node>& wing : openingWings) {
        wing->SetActive(false);
    }
    openingTitle->SetActive(false);
    if (!on) {
        burst->SetActive(false);
        roundWin->Play("Rest");
    }
}

// --- The opening, step by step as its clip raises them ---

void BlazeWhirl_QvGM::Step02() {
    roundWheel->GetNode().SetActive(true);
    freeGamePanel->scenery->SetActive(true);
    freeGamePanel->scenery->alpha = 1;
    freeEmbers->SetActive(true);
    burst->SetActive(true);
    GameAudio().PlaySound(BZ_FreeGameBoom);
    gridBoard->GetNode().SetActive(false);
    blazeWhirlPoz_ = false;
    centreGlow->SetActive(false);
}

void BlazeWhirl_QvGM::Step03() {
    centreArt->SetActive(false);
    ShowCentreSymbol(true);
    burst->SetActive(false);
    openingTitle->SetActive(true);
    PlaceMarquees(GameKind::BlazeWhirl);
    FreeGameBGMCheck();
    // All the award art closes, the lines' number lamps too; the cells stay dimmed until the first free round rolls.
    winShow->Clear();
    lineBoard->Clear();
    ClearLineMarks();
    CloseAllSame();
    for (const Ref<Node>& wing : openingWings) {
        wing->SetActive(true);
    }
    freeFrame->Play("Y");
    wheelPanel->SetActive(true);
    ShowWheel(false);
    ShowCounters(false);
    LocalUpdate();
}

void BlazeWhirl_QvGM::Step04() {
    openingTitle->SetActive(false);
    spinControl->Play("Idel");
}

void BlazeWhirl_QvGM::ShowCentreSymbol(bool on) {
    reels->ReelAt(kCentre).GetNode().alpha = on ? 1 : 0;
}

void BlazeWhirl_QvGM::ShowCounters(bool on) {
    for (const Ref<Text>& counter : {roundsLeft, freeTotalWin}) {
        counter->GetNode().Parent()->SetActive(on);
    }
}

void BlazeWhirl_QvGM::ShowWheel(bool fire) {
    roundWheel->GetNode().SetActive(!fire);
    fireWheel->GetNode().SetActive(fire);
    SetPhrase(*wheelTitle, Tr(fire ? "blaze.fire_wheel" : "blaze.round_wheel"));
}

// The counters under the wheel stand in for the kit's free-game box. Upright, the win lines are drawn 1.2 times as
// wide and 1.25 times as tall, 95 higher and a point right; lying, at their own size over the reels.
void BlazeWhirl_QvGM::LocalUpdate() {
    constexpr Vec3 kUprightLinesAt{1, 95, 0};
    constexpr Vec3 kUprightLinesScale{1.2f, 1.25f, 1};
    if (Node* lines = reels->GetNode().FindChild("Lines")) {
        const bool upright = UserInterfaceInfo().GameOientation == Orientation::Vertical;
        lines->position = upright ? kUprightLinesAt : Vec3{};
        lines->scale = upright ? kUprightLinesScale : Vec3{1, 1, 1};
    }
    roundsLeft->SetText(std::to_string(freeGame.bonusTime ? freeGame.spins : 0));
    freeTotalWin->SetText(ScoreText(freeGame.bonusTime ? freeGame.bonusWin : freeLocalFeatureWin_));
}

void BlazeWhirl_QvGM::Resume() {
    ClassicSlot::Resume();
    if (!freeGame.bonusTime) {
        return;
    }
    ShowFreeArt(true);
    ShowWheel(true);
    ShowCounters(true);
    if (Round().FreeGameRound != 0) {
        fireWheel->Set(Round().SCWild_X);
    }
    freeLocalFeatureWin_ = Round().FeatureWin;
    CheckBGM();
    // The rounds play themselves without turbo, as in a free game begun here; what the player had before it is not
    // known, so nothing comes back at its end.
    SuspendedAuto{}.Suspend({mBetController});
}

// A free round starts by itself half a second after the one before has ended, or after a free game is taken up again;
// the first, after the round wheel, as soon as the wheel's result has stood.
Routine BlazeWhirl_QvGM::BeforeSpin() {
    const bool opening = !freeGame.bonusTime && WonFreeSpins();
    co_await ClassicSlot::BeforeSpin();
    if (!opening && SpinsByItself()) {
        Flags().準備完成 = false;
        co_await Seconds(kAutoNextRound);
    }
}

// The trigger's round has ended: the round wheel grants the rounds, and 1.5 s after it lands the first round starts.
Routine BlazeWhirl_QvGM::OpenFreeGame() {
    ChangeQuickImg();
    Flags().準備完成 = false;
    co_await Seconds(kAutoNextRound);
    ShowWheel(false);
    co_await roundWheel->Spin(Round().FreeGameRoundTotal);
    co_await Seconds(kRoundWheelHold);
    ShowCounters(true);
    ShowWheel(true);
    for (const Ref<Node>& wing : openingWings) {
        wing->SetActive(false);
    }
    freeBanner->SetActive(true);
    burst->SetActive(false);
    burst->SetActive(true);
    GameAudio().PlaySound(BZ_FreeGameBoom);
    // The free total that the counter, the settlement and the celebration show starts from the client's figure of the
    // trigger's win.
    freeGame.Begin(freeLocalFeatureWin_, freeLocalFeatureWin_);
    CheckBGM();
    LocalUpdate();
}

void BlazeWhirl_QvGM::ChangeQuickImg() {
    suspendedAuto_.Suspend({mBetController});
}

// A free game taken up again saved nothing to give back, and the turbo button shows the setting either way.
void BlazeWhirl_QvGM::GiveBackTurboAndAuto() {
    suspendedAuto_.GiveBack({mBetController});
    mBetController->SwitchTurbo();
}

// The settlement shows for 3 s and takes 3 s to close; then the screen returns to the base game.
Routine BlazeWhirl_QvGM::ShowSettlement() {
    LocalUpdate();
    banner->Open(SettlementText(freeGame.bonusWin - freeLocalFeatureWin_, freeLocalFeatureWin_));
    co_await Seconds(kSettlementShown);
    banner->CloseOver(kSettlementClosing);
    co_await Seconds(kSettlementClosing);
    freeGame.bonusTime = false;
    CheckBGM();
    BackToNormal();
}

void BlazeWhirl_QvGM::BackToNormal() {
    freeLocalFeatureWin_ = 0;
    Round().FreeGameAction = false;
    ShowFreeArt(false);
    PlaceMarquees(GameKind::BlazeWhirl);
    LocalUpdate();
    BGMBacktoNormal();
    if (oddsMultiplied_) {
        OddChange();
    }
}

// --- Roll ---

void BlazeWhirl_QvGM::StartRound() {
    ClassicSlot::StartRound();
    BGMPlay();
    const int mode = Round().SCWild_X;
    mode_ = IsFreeRound() && mode >= kDouble && mode <= kTwoRays ? mode : kNoMode;
    lamps_.clear();
    for (const auto& [index, cell] : Round().MainLamp) {
        if (cell >= 0 && cell < kCellCount && std::ssize(lamps_) < 2) {
            lamps_.push_back(cell);
        }
    }
    const int wanted = mode_ == kOneFeature ? 1 : mode_ == kTwoFeatures ? 2 : 0;
    lamps_.resize(std::min<std::size_t>(lamps_.size(), wanted));
    if (std::ssize(lamps_) < wanted) {
        mode_ = kNoMode;  // a Feature mode without its cells shows nothing
    }
    second_.clear();
    if (!IsFreeRound() && BlazeRound::Get().respun && std::ssize(Round().SlotInfo_Frist) == kCellCount) {
        second_ = SymbolsOf(Round().SlotInfo_Frist);
    }
    blazeWhirlPoz_ = !IsFreeRound() && OpensFreeGame(reels->mResult);
    quick_ = false;
    reelEnd_.Stop();
    finalStep_.Stop();
    finalShown_ = false;
    reelShowStarted_ = false;
    dark_ = false;
    animEnd_ = false;
}

void BlazeWhirl_QvGM::局數計數() {
    if (UserInterfaceInfo().CheckAutoType() == kAutoCounted) {
        --UserInterfaceInfo().AutoTime;
    }
    if (Round().FreeGameRound == 0) {
        CreditDeducten();
    }
}

Outcome BlazeWhirl_QvGM::Evaluate(const Board& board) {
    Outcome wins = CalAllBingoLines(board, stake, mode_);
    secondWins_ = second_.empty() ? Outcome() : CalAllBingoLines(second_, stake, mode_);
    wins.extra += secondWins_.Total();
    return wins;
}

void BlazeWhirl_QvGM::ReelRoll() {
    if (oddsMultiplied_) {
        OddChange();
    }
    if (!IsFreeRound()) {
        GameAudio().PlaySound_Loop(BZ_reelrool);
    }
    needChange_ = mode_ == kOneFeature || mode_ == kTwoFeatures;
    rollEnd_ = 0;
    if (IsFreeRound() && Round().FreeGameRound > 1 && roundWin->IsIn("Shown")) {
        roundWin->Play("H");
    }
    ClassicSlot::ReelRoll();
}

void BlazeWhirl_QvGM::PaintCell(CellView& view, int cell) {
    view.Show(needChange_ && std::ranges::count(lamps_, cell) > 0 ? static_cast<int>(Feature)
                                                                  : reels->mResult.at(cell));
}

// Each reel reports its stop; the ninth ends the roll's sound.
void BlazeWhirl_QvGM::OnReelLanded(int) {
    if (++rollEnd_ >= kCellCount) {
        GameAudio().StopSound(BZ_reelrool);
        GameAudio().PlaySound(BZ_reelstop);
    }
}

void BlazeWhirl_QvGM::StopCell(int cell) {
    if (reels->ReelAt(cell).IsSpinning()) {
        reels->Stop(cell);
    }
}

// The stop runs as a routine of the game's own, so that the score can tell whether it is still under way.
Routine BlazeWhirl_QvGM::ReelStop() {
    stopRun_.Stop();
    stopRun_ = StartRoutine([](BlazeWhirl_QvGM& game) -> Routine {
        if (game.IsFreeRound()) {
            co_await game.FireWheelRound();
        }
        co_await game.StopRoundTheCentre();
        game.FinalStep();
    }(*this));
    co_await stopRun_;
}

// The reels turn until the fire wheel has landed on the round's mode; then its effect plays and they stop.
Routine BlazeWhirl_QvGM::FireWheelRound() {
    co_await fireWheel->Spin(Round().SCWild_X);
    const Cells wilds = CellsWith(reels->mResult, Wild);
    switch (mode_) {
        case kDouble:
        case kTriple: StartRoutine(AnimPrize23(mode_ == kDouble ? 2 : 3)); break;
        case kOneFeature:
        case kTwoFeatures:
            for (int cell : lamps_) {
                StartRoutine(AnimPrize(cell, true));
            }
            break;
        case kOneRay:
        case kTwoRays:
            // Two rays fly a second wild: the first to the first wild cell, the other to the last; one ray flies only
            // to the last.
            if (mode_ == kTwoRays && wilds.size() > 1) {
                StartRoutine(AnimPrize(wilds.front(), false));
            }
            if (!wilds.empty()) {
                StartRoutine(AnimPrize(wilds.back(), false));
            }
            break;
        default: break;
    }
    co_await Seconds(kFreeLead);
    switch (mode_) {
        case kDouble:
        case kTriple: StartRoutine(FreeSetX23Anim(mode_ == kDouble ? 2 : 3)); break;
        case kOneFeature:
        case kTwoFeatures: {
            const int symbol = reels->mResult.at(lamps_.front());
            for (int cell : lamps_) {
                StopCell(cell);
            }
            StartRoutine(FreeSetAnim(symbol));
            break;
        }
        case kOneRay:
        case kTwoRays: {
            // The rays fall on the first two wild cells; one ray stops only the first of them early.
            const std::vector<int> cast(wilds.begin(), wilds.begin() + std::min<int>(wilds.size(), 2));
            for (int cell : std::span(cast).first(std::min<int>(cast.size(), mode_ - kTwoFeatures))) {
                StopCell(cell);
            }
            StartRoutine(SetWildRay(cast));
            break;
        }
        default: break;
    }
    co_await Seconds(kFreeEffect);
}

Routine BlazeWhirl_QvGM::StopRoundTheCentre() {
    co_await Seconds(kStopGap);
    if (CheckQuick() && !blazeWhirlPoz_) {
        reels->StopAll();
    } else {
        for (std::size_t i = 0; i < kStopOrder.size(); ++i) {
            if (i > 0) {
                co_await Seconds(kStopGap);
            }
            StopCell(kStopOrder[i]);
        }
        co_await Seconds(kStopGap);
        if (blazeWhirlPoz_) {
            Flags().準備完成 = false;
            MainPlaneManager::Instance()->LockExit(true);
            GameAudio().PlaySound(BZ_GetBlazeWhirl);
            centreGlow->SetActive(true);
            freeLocalFeatureWin_ = LocalTotalWin;
            co_await Seconds(kTriggerHold);
            StopCell(kCentre);
            // The big art takes the centre's place as soon as its reel is told to stop.
            ShowCentreSymbol(false);
            centreArt->SetActive(true);
        } else {
            StopCell(kCentre);
        }
    }
    co_await Seconds(CheckQuick() ? kTurboEndWait : kEndWait);
}

Routine BlazeWhirl_QvGM::AnimPrize(int cell, bool feature) {
    const std::string sprite = fmt::format("Symbol{}", feature ? static_cast<int>(Feature) : static_cast<int>(Wild));
    // To the cell's place, which stands still while the reel under it turns.
    co_await Fly(sprite, fireWheel->GetNode(), flames.at(cell)->GetNode(), 1.5f, 96);
    if (feature) {
        GameAudio().PlaySound(BZ_Symbol_Feature);
        co_await Seconds(0.3f);
        GameAudio().PlaySound(BZ_FireRun);
    } else {
        PlayOnce(BZ_Symbol_Diamond);
    }
}

Routine BlazeWhirl_QvGM::AnimPrize23(int factor) {
    oddsPopText->SetText(std::to_string(factor));
    oddsPop->SetActive(true);
    co_await Seconds(2.1f);
    oddsPop->SetActive(false);
}

Routine BlazeWhirl_QvGM::FreeSetX23Anim(int factor) {
    co_await Seconds(1);
    oddFree->SetActive(true);
    GameAudio().PlaySound(BZ_FireRun);
    FreeGameX23FlyInReel(factor);
    co_await Seconds(2.5f);
    oddFree->SetActive(false);
}

// The Feature cells land as Feature and burn; the fire's steps turn them again onto the symbol that the grid holds at
// the first of them, and then stop every reel.
Routine BlazeWhirl_QvGM::FreeSetAnim(int symbol) {
    for (int cell : lamps_) {
        reels->mResult.at(cell) = symbol;
    }
    BeginFeatureSteps(lamps_);
    for (std::size_t i = 0; i < lamps_.size(); ++i) {
        flames[lamps_[i]]->Play(i == 0 ? "0" : "1");
    }
    co_await FinishFeatureSteps();
}

void BlazeWhirl_QvGM::BeginFeatureSteps(std::vector<int> turning) {
    featureCells_ = std::move(turning);
    feature.Begin({[this] { FeatureStep01(); }, [this] { FeatureStep02(); }, [this] { FeatureStep03(); },
                   [this] { FeatureStep04(); }});
}

// Until the fire's last step, and the reels it stopped at rest.
Routine BlazeWhirl_QvGM::FinishFeatureSteps() {
    co_await feature.Finish(flames[0]->ClipLength("0") + kClipGrace);
    co_await Until([this] { return reels->AtRest(); });
}

void BlazeWhirl_QvGM::FeatureStep01() {
    needChange_ = false;
}

// In a free round the Feature cells turn again; a base-game re-spin is turning already.
void BlazeWhirl_QvGM::FeatureStep02() {
    if (!IsFreeRound()) {
        return;
    }
    for (int cell : featureCells_) {
        reels->ReelAt(cell).Spin();
    }
}

void BlazeWhirl_QvGM::FeatureStep03() {
    for (int cell = 0; cell < kCellCount; ++cell) {
        StopCell(cell);
    }
}

void BlazeWhirl_QvGM::FeatureStep04() {
    GameAudio().StopSound(BZ_reelrool);
    GameAudio().PlaySound(BZ_reelstop);
    Flags().準備完成 = true;
}

Routine BlazeWhirl_QvGM::SetWildRay(std::vector<int> cells) {
    co_await Seconds(0.3f);
    for (int cell : cells) {
        rays[cell]->SetActive(true);
    }
    co_await Seconds(0.8f);
    for (int cell : cells) {
        rays[cell]->SetActive(false);
    }
}

// --- Score ---

void BlazeWhirl_QvGM::ShowWins() {
    ShowGridWins(outcome, reels->mResult, LocalTotalWin - secondWins_.Total() != 0);
    // The free game's total follows the server's win of each round, whatever the round's own figure says.
    freeGame.BonusWinAdd(SeverTotalWin);
    if (IsFreeRound()) {
        roundWinText->SetText(ScoreText(LocalTotalWin));
        roundWin->Play("S");
    }
    LocalUpdate();
}

// `dark`: the round has won so far, so every cell dims, those that light up as well.
void BlazeWhirl_QvGM::ShowGridWins(const Outcome& wins, const Board& board, bool dark) {
    winShow->dims = dark;
    dark_ = dark;
    Cells marked = CellsWith(board, Feature);
    // The BlazeWhirl in the centre plays every BlazeWhirl of the grid, wherever it stands.
    if (OpensFreeGame(board)) {
        const Cells whirls = CellsWith(board, BlazeWhirl);
        marked.insert(marked.end(), whirls.begin(), whirls.end());
    }
    framed_ = marked;
    // A count award whose symbol the art's three places no longer hold shows no cells of its own.
    const std::vector<int> prizes = PrizeSymbols(wins);
    const auto shown = [&prizes](const Win& win) {
        return !IsCountAward(win) || std::ranges::count(prizes, win.symbol / 10) > 0;
    };
    const bool freeGameRuns = freeGame.bonusTime || IsFreeRound();
    for (const Win& win : wins.wins) {
        if (win.line == 0 && shown(win)) {
            const Cells cells = AwardArtCells(win, board, freeGameRuns);
            framed_.insert(framed_.end(), cells.begin(), cells.end());
        }
    }
    for (const Win& win : wins.wins) {
        if (win.line == 0 && !shown(win)) {
            continue;
        }
        if (win.line > 0) {
            winShow->ShowWin(win);
            if (const std::optional<int> row = OddRowOf(win)) {
                lineBoard->Light(*row);
                MarkLine(win.line, true);
            }
        } else {
            // The awards anywhere light no row of their board: only the line pays do.
            winShow->ShowCells(AwardArtCells(win, board, freeGameRuns));
        }
    }
    if (!marked.empty()) {
        winShow->ShowCells(marked);
    }
    if (dark && winShow->Lit().empty()) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            reels->Front(cell).Dim(true, winShow->dimming);
        }
    }
    PlayWinSound(SoundLevelOf(wins, board, mode_, freeGame.bonusTime || IsFreeRound()));
    winShow->bingoAnimPlay = true;
}

// The end of the reels' stop: the first grid's wins light up and sound, the opening or the Feature re-spin starts,
// and the reels' part ends 1.3 s after the wins came up, or at once without them or after a quick stop, whatever the
// opening or the re-spin still plays. Once a round.
void BlazeWhirl_QvGM::FinalStep() {
    if (std::exchange(finalShown_, true)) {
        return;
    }
    ShowWins();
    StartReelShow();
    reelEnd_ = StartRoutine([](BlazeWhirl_QvGM& game, bool hold) -> Routine {
        if (hold) {
            co_await Seconds(kWinHold);
        }
        game.animEnd_ = true;
    }(*this, LocalTotalWin - secondWins_.Total() > 0 && !quick_));
}

// The opening or the Feature re-spin, once a round.
void BlazeWhirl_QvGM::StartReelShow() {
    if (std::exchange(reelShowStarted_, true)) {
        return;
    }
    reelShow_ = StartRoutine([](BlazeWhirl_QvGM& game) -> Routine {
        if (game.blazeWhirlPoz_) {
            co_await game.Opening();
        } else if (!game.second_.empty()) {
            co_await game.FeatureRespin();
        }
    }(*this));
}

// The score state's steps, after the reels' own show has started: titles, the free game's pauses, the settlement,
// the celebration, and the wait for the reels' show to end.
Routine BlazeWhirl_QvGM::ShowScore() {
    rollEnd_ = 0;  // the roll has handed over: the stops of a re-spin are counted afresh
    Flags().跳過滾動紀錄 = false;
    const bool lastRound = IsLastFreeSpin();
    const bool special = SpecialAward(outcome).has_value();
    RoutineHandle settlement;
    if (special) {
        co_await SpecialTitle(outcome, reels->mResult, kSpecialTime);
        if (lastRound) {
            settlement = StartRoutine(ShowSettlement());
        }
        co_await StateSeconds(kSpecialTime);
    } else if (lastRound) {
        co_await StateSeconds(kLastRoundTime);
        settlement = StartRoutine(ShowSettlement());
        co_await StateSeconds(kSettlementTime);
    } else if (CheckFreeGame()) {
        co_await StateSeconds(IsTriggerSpin() ? kTriggerRoundTime : kFreeRoundTime);
    } else if (!second_.empty()) {
        co_await StateSeconds(kFeatureTime);
        co_await Until([this] { return !reelShow_.IsRunning() || animEnd_; });
        if (RespinTitleAward(secondWins_)) {
            co_await SpecialTitle(secondWins_, reels->mResult, kFeatureSpecialTime);
            co_await StateSeconds(kFeatureSpecialTime);
        }
    } else {
        co_await StateSeconds(kScoreTime);
    }

    SettleWin();
    EndStep();
    if (lastRound) {
        co_await CelebrateRound(freeGame.bonusWin > 0 ? freeGame.bonusWin : 0);
    } else if (!CheckFreeGame()) {
        co_await CelebrateRound(GetWinCredit_OnlySlot());
    }
    // The celebration starts on time, the settlement closing under it after a title; the round ends only once the
    // settlement has gone, so that the next one never starts under it.
    co_await settlement;
    Flags().準備完成 = true;
    // The reels' stop may still run its timed waits, the cells at rest.
    co_await Until([this] { return !stopRun_.IsRunning() && !finalStep_.IsRunning(); });
    FinalStep();  // should it have ended without
    co_await Until([this] { return animEnd_ || Flags().跳過滾動紀錄; });
    EndStep();
    if (lastRound) {
        GiveBackTurboAndAuto();  // once the free game's total has been celebrated without them
    }
}

Routine BlazeWhirl_QvGM::CelebrateRound(double win) {
    const int type = GetAwardShowType(win);
    if (type > 1 || UserInterfaceInfo().CheckAuto()) {
        co_await CelebrateWin(win);
    }
}

void BlazeWhirl_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    ClassicSlot::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType) {
        GameAudio().PlaySong(BlazeWhirl_Song::BZ_BigWin);
    }
}

// The title of a whole-grid award, with the round's win so far.
Routine BlazeWhirl_QvGM::SpecialTitle(const Outcome& wins, const Board& board, float seconds) {
    const Win award = *SpecialAward(wins);
    BannerText title{.headline = ScoreText(LocalTotalWin)};
    if (award.symbol == Any7xAll && !AllOneSeven(board)) {
        title.title = Tr("blaze.all_sevens");
        title.emblem = fmt::format("Symbol{}", static_cast<int>(Red7));
    } else if (award.symbol == 九不同) {
        title.title = Tr("classic.nine_different");
    } else {
        const int symbol = award.symbol == Any7xAll ? *AllOneSeven(board) : award.symbol / 10;
        title.title = Tr("blaze.all_of_a_kind");
        title.emblem = fmt::format("Symbol{}", symbol);
    }
    MainUser().SetArtWinCredit(LocalTotalWin);
    banner->Open(title);
    co_await StateSeconds(seconds);
    banner->Close();
    CloseAllSame();
}

// Every cell's animation and frame stop; the dimming stays as it is.
void BlazeWhirl_QvGM::CloseAllSame() {
    for (int cell = 0; cell < kCellCount; ++cell) {
        CellView& view = reels->Front(cell);
        winShow->highlight(view, cell, false);
        view.Dim(dark_, winShow->dimming);
    }
}

// The trigger's opening, whose clip brings up the free game's art and its music in three steps.
Routine BlazeWhirl_QvGM::Opening() {
    opening.Begin({[this] { Step02(); }, [this] { Step03(); }, [this] { Step04(); }});
    spinControl->Play("Z");
    co_await opening.Finish(spinControl->ClipLength("Z") + kClipGrace);
}

// The Feature cells burn, and their patterns turn again onto the second grid, which then shows its own wins.
// The fire's steps then stop them, and the second grid shows its own wins.
Routine BlazeWhirl_QvGM::FeatureRespin() {
    // The first and the last Feature cell burn; the cells that turn again are the patterns of the Feature cells that
    // the second grid holds, or of the first grid's where the second holds none.
    const auto [first, last] = FeatureCells(reels->mResult);
    Cells respun = RespinCells(second_);
    if (respun.empty()) {
        respun = RespinCells(reels->mResult);
    }
    BeginFeatureSteps(respun);
    for (const std::optional<int>& cell : {first, last}) {
        if (cell) {
            flames[*cell]->Play("0");
        }
    }
    co_await Seconds(kFeatureLead);
    Flags().準備完成 = false;
    winShow->Clear();
    lineBoard->Clear();
    gridBoard->Clear();
    ClearLineMarks();
    reels->mResult = second_;
    GameAudio().PlaySound(BZ_FireRun);
    GameAudio().PlaySound_Loop(BZ_reelrool);
    for (int cell : respun) {
        reels->ReelAt(cell).Spin();
    }
    co_await FinishFeatureSteps();
    // The first grid's wins count towards the dimming too.
    ShowGridWins(secondWins_, second_, LocalTotalWin != 0);
    Flags().準備完成 = true;
}

void BlazeWhirl_QvGM::關閉中獎動畫() {
    ClassicSlot::關閉中獎動畫();
    ClearLineMarks();
    GameAudio().StopSong(BlazeWhirl_Song::BZ_BigWin);
    centreArt->SetActive(false);
    ShowCentreSymbol(true);
    centreGlow->SetActive(false);
}

// --- The pay boards ---

void BlazeWhirl_QvGM::OddChange() {
    const double unit = Room().GetBetUnitValue();
    for (int row = 0; row < std::ssize(kOddTable); ++row) {
        Text& text = lineBoard->Value(row);
        text.SetText(ScoreText(unit * kOddTable[row]));
        const Vec2 scale = LineAmountScale(text.GetText().size());
        text.GetNode().scale.x = scale.x;
        text.GetNode().scale.y = scale.y;
    }
    for (int key : kGridRows) {
        if (key == kNineAlikeRow) {
            gridBoard->Value(key).SetText(
                fmt::format("{}–{}", ScoreText(unit * AwardRate(19)), ScoreText(unit * AwardRate(79))));
        } else {
            gridBoard->Value(key).SetText(ScoreText(unit * AwardRate(key)));
        }
    }
    oddsMultiplied_ = false;
}

// Each amount as it stands, multiplied and written as a plain figure: "100.00" becomes "300", "1,000" "3000".
void BlazeWhirl_QvGM::FreeGameX23FlyInReel(int factor) {
    for (int row = 0; row < std::ssize(kOddTable); ++row) {
        Text& text = lineBoard->Value(row);
        if (const std::optional<double> shown = ParseDouble(Replace(text.GetText(), ",", ""))) {
            text.SetText(FormatNumber(*shown * factor));
        }
    }
    oddsMultiplied_ = true;
}

}  // namespace gh::blaze_whirl

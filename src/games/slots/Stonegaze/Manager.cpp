#include "games/slots/Stonegaze/Manager.h"

#include <ranges>

#include "core/store/SysPlayerController.h"
#include "engine/Build.h"
#include "games/slots/Stonegaze/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "platform/AppResources.h"
#include "platform/Device.h"
#include "slot/Offline.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/celebration/Effects.h"
#include "slot/kit/SlotLayers.h"
#include "slot/kit/ValueLabels.h"
#include "slot/panel/BetController.h"
#include "slot/panel/BetPlanes.h"

namespace gh::stonegaze {
namespace {

// In seconds: each jackpot that the ways run through; the Stonegaze symbol's cells are framed one by one after a
// while, and the show waits for them by a share of each; the frames go; the jackpot's pulses; the scatters' pulses.
constexpr CellDimming kDark{.picture = Gray(0.25f), .label = Gray(0.25f)};  // the reels behind a win
constexpr float kJackpotShow = 1.7f;
constexpr float kFramesAfter = 0.5f;
constexpr float kFrameEach = 0.1f;
constexpr float kFramedWait = 0.2f;
constexpr float kFramesHold = 0.5f;
constexpr float kFramesGone = 0.5f;
constexpr float kJackpotPulse = 0.3f;
constexpr float kFreeStart = 4;
constexpr std::array kFreeGameCounts{7, 10, 15};
// In seconds: a held reel; how much later each reel stops in free games; the wait before all stop at the second
// fastest speed. Past this many scatters no reel is held.
constexpr float kHeld = 1.33f;
constexpr float kFreeLater = 0.2f;
constexpr float kAllTogether = 0.3f;
constexpr int kMostHeldScatters = 5;
constexpr float kScatterPulse = 0.5f;
constexpr float kScatterHold = 1;
constexpr float kScatterLanding = 0.45f;  // the landing's own beat
constexpr double kOneLook = 0;            // every value box is drawn alike, whatever its value
constexpr double kBigWaysWin = 10;        // times the total bet: the coin shower
constexpr float kCoinsOut = 0.5f;         // seconds: the shower's way out, its last coins fading as they fall
// In seconds after the count: a win waits, a big win longer; the last free round's win, big or not.
constexpr float kPayoutHold = 0.5f;
constexpr float kPayoutBig = 1;
constexpr float kPayoutLastFree = 1;
constexpr float kBeforeScore = 0.1f;  // from the end of the award to the win's writing, outside the last free round
// In seconds, in the round that wins free games: before its ways are shown; between them and the scatters, when it
// has any; the scatters with the win's payout, before the free games open.
constexpr float kFreeStartLead = 0.1f;
constexpr float kBeforeScatters = 2;
constexpr float kScattersShown = 2;
// In seconds: the bought game's opening after its banner, and the ways counting up to 3087.
constexpr float kBoughtOpening = 7;
constexpr float kWaysCountUp = 0.667f;
constexpr int kLeastWays = 243;
constexpr float kFilmRise = 1.6f;
constexpr float kFilmDivide = 1.2f;
constexpr float kDividedApart = 0.36f;  // of the window's width, to either side
constexpr float kDividedAlpha = 0.4f;
constexpr float kDivideRoll = 0.6f;
// The reels from this one on grow, and carry lines between their rows; a line slides in over this many seconds.
constexpr int kFirstGrowingReel = 2;
constexpr float kDividerIn = 0.25f;
constexpr float kDividerThickness = 4;
constexpr int kFirstLevelPicture = 13;  // the Stonegaze symbol of levels 1 to 4; level 0 is the symbol's own
// In seconds: the free games' closing comes this long after their last round is scored, and the round waits this long
// after the end banner before the celebration; the base game's song starts this long into the closing.
constexpr float kClosingLead = 1.33f;
constexpr float kAfterClosing = 7 - kClosingLead - 3;
constexpr float kClosingSong = 3 + 1.33f;
constexpr float kEndBannerOut = 1;  // from the backdrop's going to the end banner's
// In seconds: a base-game expansion waits, then its omen plays; the reels' effects come up and the ways count after
// a while, and they go a while after that. In free games there is no omen, and the reels may stop as the ways count.
constexpr float kExpansionLead = 0.5f;
constexpr float kOmen = 3;
constexpr float kEffectsBeforeWays = 0.5f;
constexpr float kEffectsAfterWays = 1.667f;
constexpr Color kJadeLight = Rgb(0x7FE8B4);
constexpr float kBoughtLightIn = 0.3f;  // seconds
// From these amounts on, a cell's cash and a level's highest extra payout are written in thousands.
constexpr double kBoxShortFrom = 10'000;
constexpr double kPayoutShortFrom = 1'000;

const char* JackpotName(Stonegaze_Jackpot kind) {
    switch (kind) {
        case Stonegaze_Jackpot::Mini: return "MINI";
        case Stonegaze_Jackpot::Minor: return "MINOR";
        case Stonegaze_Jackpot::Major: return "MAJOR";
        case Stonegaze_Jackpot::Grand: return "GRAND";
        default: return "";
    }
}

// The delay sound of a held reel: reels 2, 3 and 4 have one each, the first two none.
AudioTag ReelDelay(int reel) {
    constexpr std::array kDelays{SG_snd_reel_delay, SG_snd_reel_delay_2, SG_snd_reel_delay_3};
    const int index = reel - kFirstGrowingReel;
    return index >= 0 && index < std::ssize(kDelays) ? AudioTag(kDelays[index]) : AudioTag();
}

AudioTag JackpotSound(Stonegaze_Jackpot kind) {
    switch (kind) {
        case Stonegaze_Jackpot::Mini: return SG_snd_prog_mini;
        case Stonegaze_Jackpot::Minor: return SG_snd_prog_minor;
        case Stonegaze_Jackpot::Major: return SG_snd_prog_major;
        case Stonegaze_Jackpot::Grand: return SG_snd_prog_grand;
        default: return {};
    }
}

// The start banner of a count that the game has one for; any other count has the usual one.
BannerText FreeGameOpening(int rounds, bool bought) {
    BannerText text = FreeSpinsWonText(rounds);
    if (std::ranges::count(kFreeGameCounts, rounds) == 0) {
        return text;
    }
    text.emblem = fmt::format("FreeStart{}{}", bought ? "Buy" : "", rounds);
    text.note = Tr(bought ? "sg.free_bought" : fmt::format("sg.free_{}", rounds));
    return text;
}

// The end banner: the free games' total in the player's credit, written short from ten million; a bought game's
// banner has its own crown.
BannerText FreeGameClosingText(double total, bool bought) {
    constexpr double kTotalShortFrom = 10'000'000;
    BannerText text = TotalWinText(total);
    text.headline = UserInterfaceInfo().CreditConvertRatioForText_Symbol(total, true, true, kTotalShortFrom);
    if (bought) {
        text.emblem = "FreeEndBuy";
    }
    return text;
}

}  // namespace

Stonegaze_QvGM::Stonegaze_QvGM() : idleSong_(SG_bgm_nospin, SG_bgm_normal_reel, SG_snd_bridge) {
    buysOnTheBuyFlag = true;
    // A held reel sounds its own delay (ReelDelay), the ways award its own hits and the scatters' their own
    // (ScatterAward); the coin loop belongs to the coin shower alone. A reel's stop sounds as it is told to stop, not
    // as it lands (ReelStop, QuickResult).
    cues = {.normalSong = SG_bgm_normal_reel,
            .freeSong = SG_bgm_bonus_reel,
            .reelStart = SG_snd_reel_spin_1,
            .freeGameStart = SG_snd_bonus_opening_1,
            .settlement = SG_snd_bonus_ending,
            .freeGameEnd = SG_snd_coin_end};
    times.afterMessage = kAfterClosing;
    times.closingSong = kClosingSong;
    // The free games' song stops on the chink of coins before the end banner rings in.
    times.closingSongStopsAtOnce = true;
    times.skipGuard = 0;  // a tap ends a celebration at once
    settlementBreakdown = false;
    freeGameAuto = FreeGameAuto::BackAtIdle;
    tick = Tick::FixedStep;
}

// The test switch's room: twenty bet units, nine or ten lines, a hundred to the coin and a thousand credits.
void Stonegaze_QvGM::OnCreate() {
    SingleBetGame::OnCreate();
    if (!TsetStaticVar) {
        return;
    }
    constexpr double kTestCredit = 1000;
    constexpr int kTestRate = 100;
    Room().TestProJectSetting("1_2_3_4_5_6_7_8_9_10_11_12_13_14_15_16_17_18_19_20", 0, 9, 10);
    Room().ConversionRaito = UserInterfaceInfo().Rate = kTestRate;
    MainUser().SetCurCredit(kTestCredit);
    toggleState = BoolSetting("toggleState", false);
}

Board Stonegaze_QvGM::ResultBoard() const {
    return TsetStaticVar ? SetResult() : SingleBetGame::ResultBoard();
}

// The framework's test data holds fewer cells than a board of this game; the test switch's board stands in for it.
bool Stonegaze_QvGM::HasResult() const {
    return TsetStaticVar ? !Round().SlotInfo.empty() : SingleBetGame::HasResult();
}

Board Stonegaze_QvGM::SetResult() const {
    if (std::exchange(toggleState, false)) {
        return {Scatter, 1, 1, Scatter, 1, 1, Scatter, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0};
    }
    constexpr int kEndsOneIn = 5;  // a growing reel ends at each of its lower cells with this chance
    Board board;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const bool lower = kGrid.ReelOf(cell) >= kFirstGrowingReel && kGrid.RowOf(cell) >= kLeastRows;
        const bool ended = lower && (board.back() == None || Random::Range(0, kEndsOneIn) == 0);
        board.push_back(ended ? None : Random::Range(Emerald, Ruby + 1));
    }
    return board;
}

void Stonegaze_QvGM::OnStart() {
    reels->spinSymbol = [this](int reel) { return SpinSymbol(reel); };
    reels->dressPasser = [this](int reel, int passer, int) { DressPasser(reel, passer); };
    // A reel takes the round's height as soon as its resting cells are out of sight, or at the latest as it lands.
    // The lines between its rows slide in as it begins to stop.
    reels->onMayStop.Subscribe(*this, [this](int reel) {
        SetStripRows(reel, reelCount[reel]);
        ShowDivider(reel);
        lastReelLands_ = lastReelLands_ || reel == kReels - 1;
    });
    for (int reel = 0; reel < kReels; ++reel) {
        reels->ReelAt(reel).onCellsOut.Subscribe(*this, [this, reel] { SetStripRows(reel, reelCount[reel]); });
    }
    // Behind a win the reels stay dark until the next spin, and the winning cells go on pulsing, unframed.
    winShow->dims = true;
    winShow->dimming = kDark;
    winShow->frames = false;
    freeGamePanel->showsWin = false;
    // The bet bar's tips beside the buttons give way to the panel while it is open, and come back as it is cancelled,
    // or once a confirmed one has played its way out.
    indepMgr->onOpen.Subscribe(*this, [this] {
        GameAudio().PlaySound(SG_snd_qs_open);
        OpenLevel();
        HoldBarTips(true);
    });
    indepMgr->onCancel.Subscribe(*this, [this] {
        GameAudio().PlaySound(SG_snd_qs_close);
        HoldBarTips(false);
    });
    indepMgr->onConfirm.Subscribe(*this, [this] {
        GameAudio().PlaySound(SG_snd_qs_click);
        After(indepMgr->closesOver, [this] { HoldBarTips(false); });
    });
    // Gone from the confirmation, and through any free game until its end banner leaves; the round that wins one
    // keeps it, locked, until its award begins.
    indepMgr->hidden = [this] {
        return IsBuySpin() || (purchase > 0 && !IsAtRest()) ||
               (((CheckFreeGame() && !freeStartAwaited_) || freeGame.bonusTime) && closing_ != Closing::BannerGone);
    };
    freeGamePanel->boxUp = [this](const FreeGameTracker& game) { return game.bonusTime && closing_ == Closing::None; };
    freeGamePanel->sceneryUp = [this](const FreeGameTracker& game) {
        return game.bonusTime && closing_ != Closing::BannerGone;
    };
    // The free games' backdrop comes up with their banner and goes as the end banner leaves, at once.
    freeGamePanel->sceneryFade = 0;
    SingleBetGame::OnStart();
    AddDividers();
    AddExpansionEffects();
    AddBoughtSpinLight();
    AddIndepScale();
    GameAudio().PlaySound(SG_snd_welcome);
    CheckBGM();
    ShowLevel();
    Vibrate();
}

void Stonegaze_QvGM::HoldBarTips(bool held) {
    for (const Ref<BetController>& panel : BetControllerKind) {
        if (auto* plane =
                panel && panel->planeManager ? dynamic_cast<PlaneManager_H_3rd*>(&*panel->planeManager) : nullptr) {
            plane->HoldTips(held);
        }
    }
}

void Stonegaze_QvGM::OnLateFrame() {
    SingleBetGame::OnLateFrame();
    if (Sys().JPEffect && Sys().JPEffect->ActiveSelf()) {
        Sys().JPEffect->SetActive(false);
    }
}

// The level goes as the spin is asked for, not as its result comes in.
void Stonegaze_QvGM::發出開始訊號() {
    SingleBetGame::發出開始訊號();
    CloseLevel();
}

void Stonegaze_QvGM::點擊命令() {
    const bool closes =
        _S && (_S->Is<Slot_State_Reset>() || _S->Is<Slot_State_RollRun>() || _S->Is<Slot_State_ScoreAnimation>());
    if (_S && _S->Is<Slot_State_RollRun>() && lastReelLands_) {
        // The last reel is stopping already: the tap asks only for a quick end, and the spin button stays free.
        Flags().跳過滾動紀錄 = true;
        Flags().準備完成 = true;
        CloseLevel();
        return;
    }
    SingleBetGame::點擊命令();
    if (closes) {
        CloseLevel();
    }
}

void Stonegaze_QvGM::押注變更() {
    SingleBetGame::押注變更();
    OpenLevel();
}

// A bet changed between rounds brings the level in, with its highest extra payout while the bet is being set.
void Stonegaze_QvGM::OpenLevel() {
    if (UserInterfaceInfo().IsPlaying || UserInterfaceInfo().CheckAuto()) {
        return;
    }
    const bool setting = UserInterfaceInfo().IsBetSetting;
    FrameLevel(setting);
    MarkLevel(setting);
    levelPayout->GetNode().SetActive(setting);
    // A display already in, or on its way in, stays as it is: only a closed one slides in.
    if (setting) {
        levelPanel->PlayUnlessCurrent("In");
    }
    levelOpen_ = true;
    // The level the display opens at sounds when it is another than the last it opened at, the first opening
    // measured from the lowest.
    const int level = SetStonegazeLevel();
    if (std::exchange(curRange_, level) != level) {
        GameAudio().PlaySound(SG_snd_change_bet_1_1);
    }
}

void Stonegaze_QvGM::MarkLevel(bool open) {
    const int level = SetStonegazeLevel();
    for (int mark = 0; mark < kLevels; ++mark) {
        if (levelMarks.at(mark)) {
            levelMarks.at(mark)->Play(mark != level ? "Still" : open ? "Select" : "On");
        }
    }
}

// Opened with the bet setting panel, the frame reaches down 497.1 over the extra payout and stands 24.3 to the right,
// and the level with its lamps and payout 23; compact, it holds the level and its lamps alone. Both forms are 257.3
// wide and share their top edge.
void Stonegaze_QvGM::FrameLevel(bool open) {
    struct Form {
        Vec2 frameAt, frameSize;
        float markerX;
    };
    static constexpr float kFrameTop = 3.7f + 75.4f / 2;
    static constexpr float kOpenHeight = 497.1f;
    static constexpr Form kCompact{{0, 3.7f}, {257.3f, 75.4f}, 0};
    static constexpr Form kOpen{{24.3f, kFrameTop - kOpenHeight / 2}, {257.3f, kOpenHeight}, 23};
    const Form& form = open ? kOpen : kCompact;
    levelFrame->position = {form.frameAt.x, form.frameAt.y, 0};
    levelFrame->size = form.frameSize;
    for (Node* marker : {&levelLamps->GetNode(), &levelText->GetNode(), &levelPayout->GetNode()}) {
        marker->position.x = form.markerX;
    }
    ShowLevel();
}

void Stonegaze_QvGM::CloseLevel() {
    FrameLevel(false);
    MarkLevel(false);
    levelOpen_ = false;
    levelPayout->GetNode().SetActive(false);
    // Every spin command closes it; one already gone stays gone rather than showing to slide out again.
    levelPanel->PlayUnlessCurrent("Out");
}

int Stonegaze_QvGM::SetStonegazeLevel() {
    return LevelOf(Room().GetBetUnitValue(), Round().JPGameInfo);
}

int Stonegaze_QvGM::LevelPicture() {
    const int level = SetStonegazeLevel();
    return level > 0 ? kFirstLevelPicture + level - 1 : Stonegaze;
}

// What runs past: any symbol, the Stonegaze in the level's picture, and on a reel of more than three rows a wild in
// the place of a scatter.
int Stonegaze_QvGM::SpinSymbol(int reel) const {
    const int symbol = Random::Range(Emerald, Scatter + 1);
    if (symbol == Scatter && stripRows_.at(reel) > kLeastRows) {
        return Wild;
    }
    return symbol == Stonegaze ? LevelPicture() : symbol;
}

void Stonegaze_QvGM::SetStripRows(int reel, int rows) {
    stripRows_.at(reel) = rows;
    reels->ReelAt(reel).ShowRows(rows);
}

// A board that the room sent short of a jackpot leaves that jackpot as it was last written; it is told once a size.
double Stonegaze_QvGM::JackpotPrize(Stonegaze_Jackpot kind) {
    auto& written = jackpotsWritten_;
    const size_t index = static_cast<size_t>(kind) - static_cast<size_t>(Stonegaze_Jackpot::Mini);
    const std::vector<double>& board = Round().JackpotBoard;
    if (index >= written.size()) {
        return 0;
    }
    if (index >= board.size()) {
        if (std::exchange(jackpotsToldShort_, board.size() + 1) != board.size() + 1) {
            LogWarning("The jackpot board holds {} of its {} values", board.size(), written.size());
        }
        return written[index];
    }
    written[index] = board[index] * Room().GetBetUnitValue();
    return written[index];
}

// The stored round's cells, as many as there are, set the reels' heights; a seat without a round (nearly every cell
// empty) shows three to a reel. A round of nothing but the first symbol counts as none and shows random symbols at
// its heights. The stored round's symbols come back without their cash and jackpot boxes.
void Stonegaze_QvGM::ShowFirstBoard() {
    Board stored = SymbolsOf(Round().SlotInfo);
    stored.resize(kGrid.CellCount(), None);
    const bool blank = std::ranges::all_of(stored, [](int symbol) { return symbol <= Emerald; });
    cash_.clear();
    jackpots_.clear();
    SetReelCount(HeightsOf(stored));
    if (blank) {
        reels->ShowRandom();
    } else {
        reels->Show(stored);
    }
    for (int reel = 0; reel < kReels; ++reel) {
        SetStripRows(reel, reelCount[reel]);
    }
    ShowWays(waysCount);
}

// A purchase leaves the shown credit as the request goes out, and takes no bet when the reels start.
void Stonegaze_QvGM::SendBet() {
    MainUser().AddArtCredit(-purchase);
    SingleBetGame::SendBet();
}

double Stonegaze_QvGM::CreditDeducten() {
    return purchase > 0 ? MainUser().ArtCredit() : SingleBetGame::CreditDeducten();
}

// Left alone for five seconds, the game turns to quieter music; the next spin brings the reels' back. Once a round
// has been played, the round's win goes from over the reels then, and the level drifts in as a hint.
void Stonegaze_QvGM::OnIdle() {
    SingleBetGame::OnIdle();
    idleSong_.Idle(*this);
    levelHint_.Stop();
    levelHint_ = After(IdleSong::kAfter, [this] {
        if (!firstRoll_) {
            return;
        }
        winShow->HideAmount();
        if (!levelOpen_) {
            levelPanel->Play("SlowlyIn");
        }
    });
}

void Stonegaze_QvGM::StartRound() {
    RestJackpotPlaces();
    idleSong_.Spin();
    levelHint_.Stop();
    firstRoll_ = true;
    scattersAwait_ = true;
    lastReelLands_ = false;
    freeStartAwaited_ = true;
    closing_ = Closing::None;
    RestingLook(false);
    HideDividers();
    RollDivideAway();
    cash_ = Round().SlotSymbolBonus;
    jackpots_ = Round().LeftWild_X;
    SingleBetGame::StartRound();
    SetReelCount(HeightsOf(reels->mResult));
    waysShown_ = kLeastWays;
    if (ways3) {
        ways3->Play("Reset");
    }
    ShowWays(kLeastWays);
    if (isReelChange) {
        GameAudio().PlaySound(SG_snd_ways_1);
    }
    if (Round().IndepGameMode == 1 && Round().FreeGameRound == 0) {
        boughtSpinLight_->SetActive(true);
        boughtSpinLight_->alpha = 0;
        Tweens::Fade(*boughtSpinLight_, 1, kBoughtLightIn);
    }
}

void Stonegaze_QvGM::RollStart() {
    const double shown = MainUser().ArtWinCredit();
    SingleBetGame::RollStart();
    if (IsFreeSpin()) {
        MainUser().SetArtWinCredit(shown);
    }
}

// A free game's step adds the round's whole win and a bet unit, so the figure reaches the total at once.
bool Stonegaze_QvGM::CheckArtWinCredit(bool End, double SlowTime) {
    if (!Round().FreeGameAction) {
        return SingleBetGame::CheckArtWinCredit(End, SlowTime);
    }
    return CountUpStep(End, Round().FreeGameTotalWin, GetWinCredit_OnlySlot() + Room().GetBetUnitValue(),
                       CreditBeforeShows());
}

void Stonegaze_QvGM::AddDividers() {
    Node& set = reels->GetNode();
    for (int reel = kFirstGrowingReel; reel < kReels; ++reel) {
        const Node& strip = reels->ReelAt(reel).GetNode();
        Node& divider =
            AddNode(*set.Parent(), fmt::format("Divider{}", reel), set.position.XY() + strip.position.XY(), strip.size);
        for (int line = 1; line < kMostRows; ++line) {
            AddImage(divider, fmt::format("Line{}", line), "DivideLine", {}, {strip.size.x, kDividerThickness});
        }
        divider.SetActive(false);
        dividers_[reel] = divider;
    }
}

// Over the reels: the omen, the game's emblem in a turning light; over each reel that can grow, a column of light.
void Stonegaze_QvGM::AddExpansionEffects() {
    Node& set = reels->GetNode();
    const Vec2 window = set.size;
    Node& sign = AddNode(*set.Parent(), "Omen", set.position.XY());
    SetSorting(sign, SortingLayer::Default, kFeatureOrder);
    AddTurningRays(sign, {}, window.y * 1.4f).color = kJadeLight;
    AddImage(sign, "OmenGaze", "Emblem", {}, {window.y * 0.7f, window.y * 0.7f}).preserveAspect = true;
    sign.SetActive(false);
    omen = sign;
    for (int reel = kFirstGrowingReel; reel < kReels; ++reel) {
        const Node& strip = reels->ReelAt(reel).GetNode();
        Node& column = AddNode(*set.Parent(), fmt::format("ReelExtend{}", reel),
                               set.position.XY() + strip.position.XY(), strip.size);
        SetSorting(column, SortingLayer::Default, kFeatureOrder);
        Image& beam = AddImage(column, "Beam", "Beam", {}, strip.size);
        beam.additive = true;
        beam.GetNode().color = kJadeLight.WithAlpha(0.4f);
        AddBox(column, "Light", kJadeLight.WithAlpha(0.22f), {}, strip.size, 14).additive = true;
        // The light comes up, and then shimmers until it goes.
        column.Add<Animator>()
            .Add(Clip("In", kEffectsBeforeWays))
            .Add(Clip("Loop", 1.2).Looping().On("Light").Blink(1, 0.45f))
            .Then("In", "Loop");
        column.SetActive(false);
        extensions.at(reel) = column;
    }
}

void Stonegaze_QvGM::AddBoughtSpinLight() {
    Node& set = reels->GetNode();
    Node& light = AddNode(*set.Parent(), "BoughtSpinLight", set.position.XY(), set.size);
    SetSorting(light, SortingLayer::Default, kFeatureOrder);
    AddTurningRays(light, {}, set.size.x).color = kJadeLight.WithAlpha(0.35f);
    AddBox(light, "Glow", kJadeLight.WithAlpha(0.16f), {}, set.size, 22).additive = true;
    light.SetActive(false);
    boughtSpinLight_ = light;
}

void Stonegaze_QvGM::AddIndepScale() {
    constexpr float kFrom = 1.08f;
    constexpr float kTime = 0.8f;
    Node& window = *reels->GetNode().Parent();
    Node& scene = *GetNode().Parent();
    for (Node* node : {scene.FindChild("Backdrop"), scene.FindChild("FreeBackdrop"), window.FindChild("Frame")}) {
        if (node == nullptr) continue;
        Animator* animator = node->Find<Animator>();
        if (animator == nullptr) {
            animator = &node->Add<Animator>().Add(Clip("Rest", 1));
        }
        animator->Add(Clip("IndepScaleSmall", kTime).Zoom(kFrom, 1));
        indepScale_.emplace_back(*animator);
    }
}

// The lines slide in between the rows of a reel as it begins to stop.
void Stonegaze_QvGM::ShowDivider(int reel) {
    const Ref<Node>& divider = dividers_.at(reel);
    if (!divider) {
        return;
    }
    const int rows = reelCount[reel];
    const bool freeRound = Round().FreeGameAction && Round().FreeGameRound >= 1;
    divider->SetActive(freeRound || rows > kLeastRows);
    const float height = divider->size.y;
    for (int line = 1; line < kMostRows; ++line) {
        Node& bar = divider->Child(fmt::format("Line{}", line));
        bar.SetActive(line < rows);
        bar.position.y = height / 2 - height * static_cast<float>(line) / static_cast<float>(rows);
        bar.scale.x = 0;
        Tweens::ScaleX(bar, 1, kDividerIn).SetEase(Ease::OutQuad);
    }
}

void Stonegaze_QvGM::HideDividers() {
    for (const Ref<Node>& divider : dividers_) {
        if (divider) divider->SetActive(false);
    }
}

void Stonegaze_QvGM::SetReelCount(const Heights& heights) {
    reelCount = heights;
    isReelChange = std::ranges::any_of(heights, [](int height) { return height > kLeastRows; });
    waysCount = WaysOf(heights);
}

void Stonegaze_QvGM::ShowWays(int ways) {
    if (wayNum) {
        wayNum->SetText(std::to_string(ways));
    }
}

void Stonegaze_QvGM::ShowLevel() {
    if (!levelText) {
        return;
    }
    const int level = SetStonegazeLevel();
    const std::vector<int>& payouts = Round().RightWild_X;
    const std::string upTo = level < std::ssize(payouts)
                                 ? UserInterfaceInfo().CreditConvertRatioForText_Symbol(
                                       Room().GetBetUnitValue() * payouts[level], true, true, kPayoutShortFrom)
                                 : std::string("......");
    SetPhrase(*levelText, Tr("sg.level", level + 1));
    if (levelNumber) {
        levelNumber->SetText(std::to_string(3 * level + 1));
        levelNumber->GetNode().position.x = levelLamps->GetNode().position.x + levelLamps->Socket(level).position.x;
    }
    SetPhrase(*levelPayout, Tr("sg.extra_up_to", upTo));
    levelLamps->Show(level + 1);
}

Outcome Stonegaze_QvGM::Evaluate(const Board& board) {
    Outcome result = AwardCal(board, cash_, stake.totalBet);
    result.extra = JackpotWin(result, jackpots_, Round().JackpotBoard, stake.betUnit);
    if (TsetStaticVar && result.scatters.isWin) {
        offline::GrantFreeSpins(FreeGamesFor(result.scatters.Count()));
    }
    return result;
}

// A round whose reels grow holds them first while the expansion plays (in free games only its first moments). At the
// two slower speeds the reels stop one by one, a share of the speed's time apart. A reel is held back while two to
// five scatters are in sight up to it, unless it brought the second itself; outside free games it shows its frame
// and its delay sound. In free games every reel stops a little later. At the faster speeds all stop together.
Routine Stonegaze_QvGM::ReelStop() {
    const auto& times = PLGameData::RollStopTimeUnite;
    const int level = std::clamp(UserInterfaceInfo().QuickSpeedLevel, 0, static_cast<int>(times.size()) - 1);
    if (isReelChange) {
        StartExpansion();
        co_await Until([this] { return !isChange_; });
    }
    if (times[times.size() - 2] >= times[level]) {
        if (level == static_cast<int>(times.size()) - 2) {
            co_await Seconds(kAllTogether);
        } else {
            co_await NextFrame();
        }
        reels->StopAll();
        GameAudio().PlaySound(SG_snd_reel_stop);
        boughtSpinLight_->SetActive(false);
        co_return;
    }
    const float gap = times[level + 1] / kReels;
    // Every round of free games stops later, the one that wins them and the bought one included; only the free
    // rounds themselves hold a reel without its frame and sound.
    const bool freeGame = Round().FreeGameAction;
    const bool freeRound = freeGame && Round().FreeGameRound >= 1;
    for (int reel = 0; reel < kReels; ++reel) {
        const int seen = outcome.scatters.UpTo(reel);
        if (seen < 2) {
            co_await Seconds(gap);
        } else if (seen > kMostHeldScatters) {
            co_await NextFrame();
        } else if (reel >= 1 && seen == 2 && outcome.scatters.UpTo(reel - 1) == 1) {
            co_await Seconds(gap);
            co_await NextFrame();
        } else {
            if (!freeRound) {
                reels->ShowHint(reel, true);
                GameAudio().PlaySound(ReelDelay(reel));
            }
            co_await Seconds(kHeld);
        }
        if (freeGame) {
            co_await Seconds(kFreeLater);
        }
        reels->Stop(reel);
        GameAudio().PlaySound(SG_snd_reel_stop);
    }
    boughtSpinLight_->SetActive(false);
}

// The reels stop at once, with one stop sound; an expansion under way starts again from its beginning, omen and all,
// the omen standing as it was meanwhile.
// Once the last reel has begun to land there is nothing left to stop: a tap then only asks for the round to end soon.
void Stonegaze_QvGM::QuickResult() {
    if (lastReelLands_) {
        return;
    }
    const bool spinning = !reels->AtRest();
    expansion_.Stop();
    HideExtensions();
    SingleBetGame::QuickResult();
    if (spinning) {
        GameAudio().PlaySound(SG_snd_reel_stop);
    }
    if (spinning && isReelChange) {
        StartExpansion();
    }
}

void Stonegaze_QvGM::StartExpansion() {
    isChange_ = true;
    const bool free = Round().FreeGameRound >= 1;
    expansion_ = StartRoutine(free ? FreeReelExtand() : NormalReelExtand());
}

// The omen announces that reels will grow; their effects rise on each of them together, and the ways count up.
Routine Stonegaze_QvGM::NormalReelExtand() {
    co_await Seconds(kExpansionLead);
    omen->SetActive(true);
    omen->SetScale(0.3f);
    Tweens::Scale(*omen, 1, 0.6).SetEase(Ease::OutBack);
    GameAudio().PlaySound(SG_snd_reel_expand_1_1);
    co_await Seconds(kOmen);
    omen->SetActive(false);
    ShowExtensions();
    co_await Seconds(kEffectsBeforeWays);
    CountWaysTo(waysCount);
    co_await Seconds(kEffectsAfterWays);
    HideExtensions();
    isChange_ = false;
}

Routine Stonegaze_QvGM::FreeReelExtand() {
    ShowExtensions();
    co_await Seconds(kEffectsBeforeWays);
    isChange_ = false;
    CountWaysTo(waysCount);
    co_await Seconds(kEffectsAfterWays);
    HideExtensions();
}

// A column of light rises over every reel that grows this round, taller the more rows it takes.
void Stonegaze_QvGM::ShowExtensions() {
    for (int reel = kFirstGrowingReel; reel < kReels; ++reel) {
        const Ref<Node>& effect = extensions.at(reel);
        if (!effect || reelCount[reel] <= kLeastRows) {
            continue;
        }
        effect->SetActive(true);
        effect->alpha = 0;
        effect->scale.y = static_cast<float>(reelCount[reel]) / kMostRows;
        Tweens::Fade(*effect, 1, kEffectsBeforeWays);
        Tweens::ScaleY(*effect, 1, kEffectsBeforeWays).SetEase(Ease::OutQuad);
        effect->Get<Animator>().Play("In");
    }
    GameAudio().PlaySound(SG_snd_reel_expand_1);
}

// The omen is not among them: a quick stop leaves it up until the expansion, played again, shows it anew.
void Stonegaze_QvGM::HideExtensions() {
    for (const Ref<Node>& effect : extensions) {
        if (effect) {
            Tweens::Kill(*effect);
            effect->SetActive(false);
        }
    }
}

void Stonegaze_QvGM::PaintCell(CellView& view, int cell) {
    const int symbol = reels->mResult.at(cell);
    view.Show(symbol == Stonegaze ? LevelPicture() : symbol);
    const Stonegaze_Jackpot mark = MarkOf(cell);
    const double value = mark == Stonegaze_Jackpot::Normal ? cash_.at(cell) : 0;
    ShowCellValue(view, value, kOneLook);
    if (value > 0) {
        view.SetLabel(UserInterfaceInfo().CreditConvertRatioForText_Symbol(value, false, true, kBoxShortFrom));
    } else if (mark != Stonegaze_Jackpot::None) {
        view.SetLabel(JackpotName(mark));
    }
    // The strip's box at this place takes the dress on a Stonegaze symbol, or in a free round; a cell without a mark
    // leaves it as it was.
    const int reel = kGrid.ReelOf(cell);
    if (reel >= kFirstGrowingReel && mark != Stonegaze_Jackpot::None &&
        (symbol == Stonegaze || Round().FreeGameRound >= 1)) {
        stripBoxes_.at(reel).at(kGrid.RowOf(cell) + 1) = view.label->GetText();
    }
}

void Stonegaze_QvGM::DressPasser(int reel, int passer) {
    if (reel < kFirstGrowingReel) {
        return;
    }
    Node& picture = reels->ReelAt(reel).PasserAt(passer).GetNode();
    const std::string& box = passer < std::ssize(stripBoxes_[reel]) ? stripBoxes_[reel][passer] : std::string();
    // Once the reel is told to stop, what comes in is the round's own: its boxes are the cells'.
    const bool shown =
        passer >= 1 && passer <= stripRows_.at(reel) && !box.empty() && !reels->ReelAt(reel).IsToldToStop();
    Node* label = picture.FindChild("StripBox");
    if (label == nullptr) {
        if (!shown) {
            return;
        }
        label = &AddText(picture, "StripBox", "", {}, {}).GetNode();
    }
    label->SetActive(shown);
    if (shown) {
        // Written as the reel's cells write theirs at its height.
        const Text& cellLabel = *reels->Cell(kGrid.Cell(reel, 0)).label;
        Text& text = label->Get<Text>();
        text.style = cellLabel.style;
        label->size = cellLabel.GetNode().size;
        PaintValue(text, 1, kOneLook);
        text.SetText(box);
    }
}

Stonegaze_Jackpot Stonegaze_QvGM::MarkOf(int cell) const {
    if (const Stonegaze_Jackpot jackpot = JackpotAt(jackpots_, cell); jackpot != Stonegaze_Jackpot::None) {
        return jackpot;
    }
    const int symbol = reels->mResult.at(cell);
    const bool carries = kGrid.ReelOf(cell) >= kFirstGrowingReel && symbol != None && symbol != Wild &&
                         symbol != Scatter && cell < std::ssize(cash_) && cash_[cell] > 0;
    return carries ? Stonegaze_Jackpot::Normal : Stonegaze_Jackpot::None;
}

void Stonegaze_QvGM::OnReelLanded(int reel) {
    SingleBetGame::OnReelLanded(reel);
    // Each scatter that lands sounds the count of scatters up to its reel's third row: one in a lower row of a grown
    // reel is not yet counted on its own reel. A count past five has no sound.
    constexpr std::array kAppear{SG_snd_scatter_appear_1, SG_snd_scatter_appear_2, SG_snd_scatter_appear_3,
                                 SG_snd_scatter_appear_4, SG_snd_scatter_appear_5};
    const int seen = outcome.scatters.UpTo(reel);
    // A scatter that lands among two to five, counted as far as the last reel's third row, goes on beating after its
    // landing, until the round is scored.
    const int scatters = outcome.scatters.UpTo(kReels - 1);
    for (int cell : kGrid.CellsOf(reel)) {
        if (reels->mResult.at(cell) == Scatter && seen >= 1 && seen <= std::ssize(kAppear)) {
            GameAudio().PlaySound(kAppear.at(seen - 1));
        }
        if (reels->mResult.at(cell) == Scatter && scatters >= 2 && scatters <= kMostHeldScatters) {
            After(kScatterLanding, [this, cell] {
                if (scattersAwait_) {
                    reels->Cell(cell).Pulse(true);
                }
            });
        }
        // A jackpot box comes up as its reel lands.
        if (const Stonegaze_Jackpot mark = MarkOf(cell); mark >= Stonegaze_Jackpot::Mini) {
            BoxMotion(reels->Cell(cell)).Play("Appear");
            GameAudio().PlaySound(SG_snd_prog_appear);
        }
    }
}

// The round that wins free games, or more of them, shows its ways, and 2 s after them its scatters as its win is
// written and paid; the free games open 2 s later. The last free round pays its win before the free games close.
Routine Stonegaze_QvGM::ShowScore() {
    Flags().跳過滾動紀錄 = false;
    scattersAwait_ = false;
    for (int cell : outcome.scatters.cells) {
        reels->Cell(cell).Pulse(false);
    }
    const bool winsFreeGames = WinsFreeGames();
    if (winsFreeGames) {
        co_await StateSeconds(kFreeStartLead);
        freeStartAwaited_ = false;
    }
    co_await AwardShow();
    ShowWins();
    if (winsFreeGames) {
        if (!outcome.wins.empty()) {
            ShowRoundWinText();
            co_await StateSeconds(kBeforeScatters);
        }
        winShow->HideAmount();
        // Turbo and auto play go as the scatters win, not as the free games open; they come back at the idle after
        // the free games' closing.
        if (!freeGame.bonusTime) {
            autoAtScatters_.Suspend(BetControllerKind);
        }
        RoutineHandle scatters = StartRoutine(ScatterAward());
        co_await CountUp();
        co_await Payout();
        scatters.Stop();
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            reels->Cell(cell).Dim(false);
        }
        RestJackpotPlaces();
        co_await AnnounceFreeGames();
    } else {
        if (!IsLastFreeSpin()) {
            co_await ShowFeatures();
            co_await StateSeconds(kBeforeScore);
            // A tap during the award asks only that the round end at once: the spin button rests from here, and the
            // click it left is forgotten, so the payout still holds.
            EndStep();
        }
        co_await CountUp();
        ShowRoundWinText();
        co_await Payout();
        if (IsLastFreeSpin()) {
            co_await ShowFeatures();
        }
    }
    co_await Celebrate();
    co_await HoldEnd();
    freeStartAwaited_ = false;
}

void Stonegaze_QvGM::ShowWins() {
    SingleBetGame::ShowWins();
    // Without ways the scatters' award follows at once, and lights them itself.
    if (!outcome.scatters.isWin || outcome.wins.empty()) {
        return;
    }
    for (int cell : outcome.scatters.cells) {
        reels->Cell(cell).Pulse(false);
        reels->Cell(cell).Dim(true, kDark);
    }
}

Routine Stonegaze_QvGM::BeforeSpin() {
    const bool ending = FreeGameEnd();
    co_await SingleBetGame::BeforeSpin();
    if (ending) {
        autoAtScatters_.GiveBack(BetControllerKind);
    }
}

void Stonegaze_QvGM::RestJackpotPlaces() {
    for (const Ref<Animator>& place : jpBoarder) {
        place->Play("Rest");
    }
}

void Stonegaze_QvGM::ShowRoundWinText() {
    if (LocalTotalWin > 0) {
        winShow->ShowAmount(GetWinCredit_OnlySlot());
    }
}

bool Stonegaze_QvGM::WinsFreeGames() const {
    return Round().FreeGameAction && !IsLastFreeSpin() && (Round().FreeGameRound == 0 || outcome.scatters.isWin);
}

Routine Stonegaze_QvGM::CountUp() {
    SettleWin();
    co_return;
}

Routine Stonegaze_QvGM::Payout() {
    const bool pays = !outcome.wins.empty();
    const bool big = std::exchange(bigAward_, false) && pays;
    const AudioTag payout = big ? SG_snd_payout_2 : SG_snd_payout_1;
    if (pays) {
        GameAudio().PlaySound(payout);
        if (big) {
            CoinShow();
        }
    }
    if (WinsFreeGames()) {
        co_await StateSeconds(kScattersShown);
    } else if (!pays) {
        co_return;
    } else if (IsLastFreeSpin()) {
        co_await StateSeconds(kPayoutLastFree);
    } else if (!(Flags().跳過滾動紀錄 && Flags().按鈕點擊紀錄)) {
        co_await StateSeconds(kPayoutHold + (big ? kPayoutBig : 0));
    }
    if (!pays) {
        co_return;
    }
    if (big) {
        CoinOut();
    }
    if (GameAudio().IsSoundPlaying(payout)) {
        GameAudio().StopSound(payout);
        GameAudio().PlaySound(big ? SG_snd_payout_2_end : SG_snd_payout_1_end);
    }
}

// Coins pour down over the screen while the big win is paid; as the loop gives way to its end the shower goes out,
// the coins still falling fading away within half a second, so that none fall on over the next spin. The coin sound
// plays once, as every effect does: the shower's end rings its own only while it still sounds.
void Stonegaze_QvGM::CoinShow() {
    if (payCoin) {
        Node& rain = payCoin->GetNode();
        Tweens::Kill(rain);
        rain.alpha = 1;
        rain.SetActive(true);
        payCoin->Play();
    }
    GameAudio().PlaySound(SG_snd_coin_loop);
}

void Stonegaze_QvGM::CoinOut() {
    if (payCoin) {
        payCoin->Stop();
        Node& rain = payCoin->GetNode();
        Tweens::Fade(rain, 0, kCoinsOut).OnComplete([&rain] { rain.SetActive(false); });
    }
    if (GameAudio().IsSoundPlaying(SG_snd_coin_loop)) {
        GameAudio().StopSound(SG_snd_coin_loop);
        GameAudio().PlaySound(SG_snd_coin_end);
    }
}

// The device buzzes through a celebration in pieces of ten seconds until it ends or the player taps.
void Stonegaze_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    SingleBetGame::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType) {
        StartRoutine(CelebrateVibration(seconds));
        LogInfo("{}  強制停秒: {}", EnumName(static_cast<WinKind>(type - 1)), seconds);
    }
}

// The reels darken and the ways' cells light up in frames, the Stonegaze symbol's one after another; the frames go;
// the jackpot boxes that the ways run through come up one by one, a box as often as ways run through it.
Routine Stonegaze_QvGM::AwardShow() {
    if (outcome.wins.empty()) {
        RestingLook(true);
        co_return;
    }
    const double ways = std::accumulate(outcome.wins.begin(), outcome.wins.end(), 0.0,
                                        [](double sum, const Win& win) { return sum + win.amount; });
    bigAward_ = ways >= kBigWaysWin * stake.totalBet;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        reels->Cell(cell).Dim(true, kDark);
    }
    const Win* run = nullptr;
    for (const Win& win : outcome.wins) {
        if (win.symbol == Stonegaze && run == nullptr) {
            run = &win;
            continue;
        }
        for (int cell : win.cells) {
            reels->Cell(cell).Dim(false);
            BorderIn(cell);
        }
    }
    GameAudio().PlaySound(SG_snd_symbol_hit);
    if (run != nullptr) {
        // By every Stonegaze in the window, those on the reels past the way's run too.
        const auto own = std::ranges::count(reels->mResult, Stonegaze);
        StartRoutine(FrameInTurn(run->cells));
        co_await Seconds(kFramedWait * static_cast<float>(own) + kFramesAfter);
    }
    co_await Seconds(kFramesHold);
    for (const Win& win : outcome.wins) {
        for (int cell : win.cells) {
            BorderOut(cell);
        }
    }
    GameAudio().PlaySound(SG_snd_symbol_hit_2);
    co_await Seconds(kFramesGone);
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        reels->Cell(cell).Frame(false);
    }
    std::vector<int> jackpots = WonJackpotCells(outcome, jackpots_);
    std::ranges::sort(jackpots);
    for (int cell : jackpots) {
        JackpotAppear(cell);
        co_await Seconds(kJackpotShow);
    }
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        reels->Cell(cell).Dim(false);
    }
}

void Stonegaze_QvGM::RestingLook(bool on) {
    for (const Ref<Animator>& stay : resting_) {
        if (stay) {
            stay->Play("Still");
        }
    }
    resting_.clear();
    if (!on) {
        return;
    }
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const int symbol = reels->mResult.at(cell);
        if (symbol == Scatter || (symbol == Stonegaze && reelCount[kGrid.ReelOf(cell)] == kLeastRows)) {
            Rest(cell);
        }
    }
}

void Stonegaze_QvGM::Rest(int cell) {
    PlayOnPicture(cell, "Stay");
}

// The picture's own motions: at rest, breathing, or the scatter's win, which plays once.
void Stonegaze_QvGM::PlayOnPicture(int cell, const char* clip) {
    constexpr float kScatterHit = 0.7f;  // seconds, one beat of a winning cell's pulse
    Node& picture = reels->Cell(cell).icon->GetNode();
    Animator* motion = picture.Find<Animator>();
    if (motion == nullptr) {
        motion = &picture.Add<Animator>()
                      .Add(Clip("Still", 0.05f).Zoom(1, 1))
                      .Add(Clip("Stay", 1.6f).Looping().Pulse(0.04f))
                      .Add(Clip("Hit", kScatterHit).Pulse(0.1f));
    }
    motion->Play(clip);
    resting_.emplace_back(*motion);
}

// Reel by reel, the Stonegaze symbols first and then the wilds; a reel's wilds are left out from the first that
// another way has framed already.
Routine Stonegaze_QvGM::FrameInTurn(Cells cells) {
    std::vector<int> queue;
    for (int reel = 0; reel < kReels; ++reel) {
        const auto onReel = [reel](int cell) { return kGrid.ReelOf(cell) == reel; };
        for (int cell : cells | std::views::filter(onReel)) {
            if (reels->mResult.at(cell) != Wild) {
                queue.push_back(cell);
            }
        }
        for (int cell : cells | std::views::filter(onReel)) {
            if (reels->mResult.at(cell) != Wild) {
                continue;
            }
            if (reels->Cell(cell).GetNode().Child("Frame").ActiveSelf()) {
                break;  // another way's
            }
            queue.push_back(cell);
        }
    }
    for (int cell : cells) {
        reels->Cell(cell).Dim(false);
    }
    co_await Seconds(kFramesAfter);
    for (int cell : queue) {
        BorderIn(cell);
        GameAudio().PlaySound(SG_snd_symbol_hit);
        co_await Seconds(kFrameEach);
    }
}

// A border comes in once, and then glows round and round until it plays its way out; one that glows already, around
// a wild on two ways, stays as it is.
void Stonegaze_QvGM::BorderIn(int cell) {
    CellView& view = reels->Cell(cell);
    Node& border = view.GetNode().Child("Frame");
    if (border.ActiveSelf()) {
        return;
    }
    view.Frame(true);
    BorderMotion(border).Play("In");
}

void Stonegaze_QvGM::BorderOut(int cell) {
    Node& border = reels->Cell(cell).GetNode().Child("Frame");
    if (border.ActiveSelf()) {
        BorderMotion(border).Play("Out");
    }
}

// Its way out is over before the frames are put away.
Animator& Stonegaze_QvGM::BorderMotion(Node& border) {
    constexpr float kIn = 0.3f;   // seconds
    constexpr float kOut = 0.4f;  // seconds, within kFramesGone
    Animator& motion = border.Get<Animator>();
    if (!motion.HasState("In")) {
        motion.Add(Clip("In", kIn).Pop().FadeIn()).Add(Clip("Out", kOut).Zoom(1, 1.15f).FadeOut()).Then("In", "Glow");
    }
    return motion;
}

// The box pumps, and the picture under it with it only when it is the Stonegaze symbol; its place over the reels
// lights up, and the device beats once for Mini, twice for Minor, three times for the others.
void Stonegaze_QvGM::JackpotAppear(int cell) {
    const Stonegaze_Jackpot kind = JackpotAt(jackpots_, cell);
    const int index = static_cast<int>(kind) - static_cast<int>(Stonegaze_Jackpot::Mini);
    if (index < 0 || index >= std::ssize(jpBoarder)) {
        return;
    }
    jpBoarder.at(index)->Play("Hit");
    if (reels->mResult.at(cell) == Stonegaze) {
        reels->Cell(cell).Land();
    } else {
        PumpBox(reels->Cell(cell));
    }
    GameAudio().PlaySound(JackpotSound(kind));
    StartRoutine(JackpotVibration(kind));
}

Animator& Stonegaze_QvGM::BoxMotion(CellView& view) {
    constexpr float kPump = 0.45f;    // seconds, as a landing's
    constexpr float kAppear = 0.35f;  // seconds
    Node& box = view.label->GetNode();
    if (Animator* motion = box.Find<Animator>()) {
        return *motion;
    }
    return box.Add<Animator>()
        .Add(Clip("Still", 0.05f).Zoom(1, 1))
        .Add(Clip("Appear", kAppear).Pop())
        .Add(Clip("Pump", kPump).Pulse(0.25f));
}

void Stonegaze_QvGM::PumpBox(CellView& view) {
    BoxMotion(view).Play("Pump");
}

Routine Stonegaze_QvGM::JackpotVibration(Stonegaze_Jackpot kind) {
    const int pulses = kind == Stonegaze_Jackpot::Mini ? 1 : kind == Stonegaze_Jackpot::Minor ? 2 : 3;
    for (int pulse = 0; pulse < pulses; ++pulse) {
        if (pulse > 0) {
            co_await Seconds(kJackpotPulse);
        }
        Vibrate();
    }
}

// Three scatters or more win on darkened reels, the ways' lights put out, each scatter's win playing once, and the
// device beats once for each scatter past two, as far as the last reel's third row; fewer are left at rest.
Routine Stonegaze_QvGM::ScatterAward() {
    if (outcome.scatters.Count() < kScattersToStart) {
        for (int cell : outcome.scatters.cells) {
            Rest(cell);
        }
        co_return;
    }
    winShow->Clear();
    GameAudio().PlaySound(SG_snd_scatter_hit);
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        reels->Cell(cell).Dim(std::ranges::count(outcome.scatters.cells, cell) == 0, kDark);
    }
    for (int cell : outcome.scatters.cells) {
        PlayOnPicture(cell, "Hit");
    }
    for (int pulse = 0; pulse < outcome.scatters.UpTo(kReels - 1) - 2; ++pulse) {
        Vibrate();
        co_await Seconds(kScatterPulse);
    }
    // The reels stay dark until the free games' opening closes the award.
    co_await Seconds(kScatterHold);
}

// Seven, ten and fifteen free games each open with a banner of their own, and a bought game with its own again; a
// bought game then plays its film, over a backdrop and reel frame that settle in smaller, and seven seconds after the
// banner its ways count up to the full 3087.
// The base game's song goes with the opening, and the free games' comes once the banner, or the bought game's film,
// has played.
Routine Stonegaze_QvGM::OpenFreeGame() {
    freeGame.Begin(LocalTotalWin, LocalTotalWin);
    return FreeGameStart();
}

// Free games won again in a free round open as the first did, banner, song and all, for their new total.
Routine Stonegaze_QvGM::ShowRetrigger() {
    freeGame.Recount();
    return FreeGameStart();
}

Routine Stonegaze_QvGM::FreeGameStart() {
    const bool bought = Round().IndepGameMode == 1;
    GameAudio().StopSong(SG_bgm_normal_reel);
    GameAudio().PlaySound(bought ? SG_snd_bonus_opening_2 : SG_snd_bonus_opening_1);
    LocalUpdate();
    co_await banner->Show(FreeGameOpening(Round().FreeGameRoundTotal, bought), kFreeStart);
    if (!bought) {
        GameAudio().PlaySong(SG_bgm_bonus_reel);
        co_await StateSecondsOrSkip(times.endHold);
        co_return;
    }
    for (const Ref<Animator>& scale : indepScale_) {
        scale->Play("IndepScaleSmall");
    }
    const RoutineHandle film = StartRoutine(BoughtFilm());
    co_await Seconds(kBoughtOpening);
    CountWaysFromLeast(WaysOf({3, 3, kMostRows, kMostRows, kMostRows}));
    GameAudio().PlaySong(SG_bgm_bonus_reel);
    co_await Until([&film] { return !film.IsRunning(); });
    co_await StateSecondsOrSkip(times.endHold);
}

// The last free round's win goes from over the reels as the closing starts. A while later the free games' song stops
// on the chink of coins, and their count goes as the end banner comes up with their total; as the banner leaves, so
// do their backdrop and the buy button's absence.
Routine Stonegaze_QvGM::ShowSettlement() {
    winShow->HideAmount();
    co_await Seconds(kClosingLead);
    closing_ = Closing::Banner;
    After(times.message, [this] {
        closing_ = Closing::BannerGone;
        LocalUpdate();
    });
    FreeGameClosing();
    LocalUpdate();
    SettleWin();
    GameAudio().PlaySound(SG_snd_bonus_ending);
    banner->Open(FreeGameClosingText(Round().FreeGameTotalWin, Round().IndepGameMode == 1));
    if (endCoin) {
        endCoin->GetNode().SetActive(true);
        endCoin->Play();
    }
    co_await Seconds(times.message);
    // The end banner fades out over the second after the backdrop has gone.
    banner->CloseOver(kEndBannerOut);
    if (endCoin) {
        endCoin->Stop();
    }
    co_await Seconds(times.afterMessage);
    freeGame.bonusTime = false;
    LocalUpdate();
}

// The last free round's celebration is of the free games' total as the server counts it; a win, or a total, too
// small to celebrate holds nothing. The celebration's art goes as its time is up, or as a tap cuts it short.
Routine Stonegaze_QvGM::Celebrate() {
    const double win = IsLastFreeSpin() ? Round().FreeGameTotalWin : GetWinCredit_OnlySlot();
    if (GetAwardShowType(win) < kFirstCelebratedType) {
        co_return;
    }
    co_await (IsLastFreeSpin() ? CelebrateWin(win) : SingleBetGame::Celebrate());
    if (mBigWinArtController->IsOpen) {
        CloseBigWin();
    }
}

void Stonegaze_QvGM::CloseBigWin() {
    Slot_QvGM_Base::關閉中獎動畫();
}

// The free games open within the round that wins them, so that the round is ended only once their banner, or the
// bought game's film, has played; the idle that follows finds them begun and announces nothing more.
Routine Stonegaze_QvGM::AnnounceFreeGames() {
    if (!SingleBetGame::WonFreeSpins()) {
        co_return;
    }
    const bool retrigger = freeGame.bonusTime;
    關閉中獎動畫();
    MainPlaneManager::Instance()->LockExit(true);
    co_await StartRoutine(retrigger ? ShowRetrigger() : OpenFreeGame());
}

// A round that wins free games holds its tenth of a second after their opening instead (FreeGameStart).
Routine Stonegaze_QvGM::HoldEnd() {
    if (!WinsFreeGames()) {
        co_await StateSecondsOrSkip(times.endHold);
    }
}

// The level's Stonegaze rises over the reels in a turning light, then splits down the middle, its halves drawing
// apart to either side.
Routine Stonegaze_QvGM::BoughtFilm() {
    const std::string picture = fmt::format("Symbol{}", LevelPicture());
    const Vec2 window = reels->GetNode().size;
    const float side = window.y * 0.8f;
    Node& film = AddNode(reels->GetNode(), "BoughtFilm", {});
    SetSorting(film, SortingLayer::Default, kFeatureOrder);
    Node& rays = AddTurningRays(film, {}, side * 1.6f);
    Node& whole = AddImage(film, "BoughtGaze", picture, {}, {side, side}).GetNode();
    whole.SetScale(0.2f);
    GameAudio().PlaySound(SG_snd_reel_expand_2_1);
    Tweens::Scale(whole, 1, kFilmRise).SetEase(Ease::OutBack);
    co_await Seconds(kFilmRise);

    GameAudio().PlaySound(SG_snd_reel_expand_2_2);
    whole.SetActive(false);
    Node& divide = AddNode(reels->GetNode(), "BoughtDivide", {});
    SetSorting(divide, SortingLayer::Default, kFeatureOrder);
    for (const auto& [name, fill, away] :
         {std::tuple{"BoughtGazeLeft", Fill::FromLeft, -1.f}, std::tuple{"BoughtGazeRight", Fill::FromRight, 1.f}}) {
        Image& half = AddImage(divide, name, picture, {}, {side, side});
        half.fill = fill;
        half.fillAmount = 0.5f;
        Tweens::MoveX(half.GetNode(), away * window.x * kDividedApart, kFilmDivide).SetEase(Ease::OutQuad);
        Tweens::Fade(half.GetNode(), kDividedAlpha, kFilmDivide);
    }
    indepDivide_ = divide;
    Tweens::Fade(rays, 0, kFilmDivide);
    co_await Seconds(kFilmDivide);
    film.Destroy();
}

// The halves of the bought game's Stonegaze wait at the sides of the reels; they roll away with the first free round
// and are gone by the second.
void Stonegaze_QvGM::RollDivideAway() {
    if (!indepDivide_ || !Round().FreeGameAction) {
        return;
    }
    if (Round().FreeGameRound >= 2) {
        indepDivide_->Destroy();
        return;
    }
    if (Round().FreeGameRound == 1) {
        const float width = reels->GetNode().size.x;
        for (Node* half : indepDivide_->Children()) {
            Tweens::MoveX(*half, half->position.x < 0 ? -width : width, kDivideRoll).SetEase(Ease::InQuad);
            Tweens::Fade(*half, 0, kDivideRoll);
        }
    }
}

// The ways count up from where the counter stands to `ways`, ending on it exactly; halves round to the even
// neighbour. An expansion played again after a quick stop so counts from the round's ways to themselves.
void Stonegaze_QvGM::CountWaysTo(int ways) {
    if (ways3) {
        ways3->Play("Hit");
    }
    GameAudio().PlaySound(SG_snd_ways_2);
    ShowWays(static_cast<int>(std::nearbyint(waysShown_)));
    Tweens::Value(*this, waysShown_, ways, kWaysCountUp, [this](double shown) {
        waysShown_ = shown;
        ShowWays(static_cast<int>(std::nearbyint(shown)));
    }).OnComplete([this, ways] {
        waysShown_ = ways;
        ShowWays(ways);
    });
}

// The bought game's opening counts the full reels' ways from the least, whatever the counter showed.
void Stonegaze_QvGM::CountWaysFromLeast(int ways) {
    waysShown_ = kLeastWays;
    CountWaysTo(ways);
}

}  // namespace gh::stonegaze

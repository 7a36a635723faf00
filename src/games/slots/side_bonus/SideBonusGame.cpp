#include "games/slots/side_bonus/SideBonusGame.h"

#include "core/ui/Look.h"
#include "engine/motion/Tween.h"
#include "lobby/MainPlaneManager.h"
#include "slot/Offline.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/kit/LineScores.h"
#include "slot/kit/SlotScene.h"
#include "slot/kit/UprightTitle.h"

namespace gh::side_bonus {
namespace {

constexpr float kStopGap = 0.5f;
constexpr float kTurboWait = 0.5f;
constexpr float kFlickerEvery = 0.1f;
// A winning line's mark and a line symbol that won blink, on and off for this long each.
constexpr double kBlink = 0.2;
// A side's settlement opens 1 s after its symbols light, rings 0.4 s later, stays 5 s (3 s in auto play), and the
// show goes on 1 s after it has closed.
constexpr float kSettleOpening = 1;
constexpr float kSettleRing = 0.4f;
constexpr float kSettleShown = 5;
constexpr float kSettleShownInAuto = 3;
constexpr float kSettleAfter = 1;
constexpr int kMostScattersHeld = 5;
constexpr Vec2 kPillSize{164, 56};
// Upright, the two values stand side by side between the title and the reels' frame.
constexpr Vec2 kLeftPillUpright{-180, 215};
constexpr Vec2 kRightPillUpright{180, 215};
constexpr float kNetAlpha = 0.6f;
constexpr int kLastStartSymbol = Scatter;
// Each tick of the count-up adds a hundredth of the win and this many bet units.
constexpr double kCountUpSlow = 0.4;
// A free spin's show lasts a second.
constexpr float kFreeSpinShow = 1;
// The free game's opening message stays 4 s; its decoration fades in or out in 1 s.
constexpr float kFreeGameMessage = 4;
constexpr float kDecorationFade = 1;
constexpr std::string_view kMoreSpinMark = "+1";
constexpr float kMoreSpinMarkAbove = 44;  // over the scatters' win on the same cell

// The frames of a win: a line symbol green, a wild yellow, a scatter red.
constexpr Color kLineFrame = Rgb(0x00FF00);
constexpr Color kWildFrame = Rgb(0xFFEB04);
constexpr Color kScatterFrame = Rgb(0xFF0000);

// Without the server: the room, the bounds of the sides' values, and the free game that three scatters fake.
constexpr int kTestLines = 25;
constexpr std::array kTestLeft{500, 2500};
constexpr std::array kTestRight{80, 550};
constexpr int kTestFreeSpins = 7;
constexpr int kTestMultiplier = 3;
// What a reel's second scatter is drawn as: the eighth symbol on the second and fourth reels, the seventh elsewhere.
constexpr int kSecondScatterOnWildReel = 8;
constexpr int kSecondScatter = 7;

// The reels' frame stands this much wider than their window, both sides together.
constexpr float kReelFrameRim = 44;

int TestValue(const std::array<int, 2>& bounds) {
    return Random::Range(bounds[0], bounds[1]);
}

}  // namespace

SideBonusGame::SideBonusGame(SideBonusLook look) : look_(look) {
    tick = Tick::FixedStep;
    // A free round waits for the spin button, which the credit must not hold back.
    freeSpinsNeedNoCredit = true;
    rhythm.gap = kStopGap;
    rhythm.turboWait = kTurboWait;
    rhythm.holdLead = kStopGap;
    times.settle = 0.5f;
    times.highlight = 2;
    times.countUpSlow = kCountUpSlow;
    times.endHoldTakesPress = true;  // a press that is still recorded ends the round at once
}

void SideBonusGame::BuildScene(Node& scene) {
    // Reels shown before any result hold the symbols 1 to 12.
    ReelLayout reelLayout{.grid = kGrid, .plainSymbols = kLastStartSymbol};
    if (look_.reelWindow != Vec2{}) {
        reelLayout.size = look_.reelWindow;
    }
    // A window drawn larger upright takes the room that it grows by beside the frame.
    const float sideRoom =
        look_.uprightReelScale > 0 ? (reelLayout.size.x + kReelFrameRim) * (look_.uprightReelScale - 1) / 2 : 0;
    Node& stage = BuildSlotScene(scene, *this, {.reels = reelLayout, .lines = kLines, .sideRoom = sideRoom});
    reels->spinSymbol = [this](int reel) {
        if (!look_.plainSpinOnOuterReels || reel % 2 == 1) {
            return Random::Range(kFirstLineSymbol, R_Bonus + 1);
        }
        const int drawn = Random::Range(kFirstLineSymbol, kLastLineSymbol + 2);
        return drawn > kLastLineSymbol ? int{Scatter} : drawn;
    };
    AddLineMarks(*reels, kLines, [this](int line) { return LineMarkShown(line); });
    if (look_.nets) {
        // Between the lanes' shade and the frame.
        Node& window = *reels->GetNode().Parent();
        Node& nets = AddNode(window, "Nets");
        nets.SetSiblingIndex(2);
        nets.alpha = kNetAlpha;
        for (int reel = 0; reel < reels->ReelCount(); ++reel) {
            const Node& node = reels->ReelAt(reel).GetNode();
            fishnet_BG.push_back(AddImage(nets, "Net", "Net", node.position.XY(), node.size));
        }
    }
    std::vector<std::function<void(bool)>> placeReels;
    if (look_.reelsX != decltype(look_.reelsX){}) {
        Node& lanes = reels->GetNode().Parent()->Child("Lanes");
        for (int reel = 0; reel < reels->ReelCount(); ++reel) {
            Node& node = reels->ReelAt(reel).GetNode();
            // Its lane, hint frame and net go with it; by the reel, which shows, for the hint frame, which may not.
            std::vector<Ref<Node>> placed{node, reels->GetNode().Child(node.name + "Hint"), lanes.Child(reel)};
            if (!fishnet_BG.empty()) {
                placed.push_back(fishnet_BG.at(reel)->GetNode());
            }
            auto place = [placed, flat = look_.reelsX.at(reel), upright = look_.uprightReelsX.at(reel)](bool portrait) {
                for (const Ref<Node>& each : placed) {
                    each->position.x = portrait ? upright : flat;
                }
            };
            if (look_.uprightReelScale > 0) {
                placeReels.push_back(std::move(place));
            } else {
                WatchOrientation(node, std::move(place));
            }
        }
    }
    if (look_.uprightReelScale > 0) {
        Node& window = *reels->GetNode().Parent();
        Node& bed = AddNode(stage, "ReelBed");
        window.SetParent(bed);
        // The frame's top stays where it was, so that what stands above the reels keeps its room.
        const float frameHalf = window.Child("Frame").size.y / 2;
        const float bedY = -(look_.uprightReelsY + frameHalf * (look_.uprightReelScale - 1));
        layReels_ = [this, &bed, &window, placeReels = std::move(placeReels), bedY](bool upright) {
            bed.position.y = upright ? bedY : 0;
            window.position.y = upright ? look_.uprightReelsY : 0;
            window.SetScale(upright ? look_.uprightReelScale : 1);
            for (const auto& place : placeReels) {
                place(upright);
            }
        };
        layReels_(false);
    }
    // The free game's backdrop comes and goes with its messages, not with its box.
    decoration_ = std::exchange(freeGamePanel->scenery, nullptr);
    const std::vector<JackpotSpot> sides{
        {"LeftBonus", Tr("sbn.left"), look::Tone::Teal, [this] { return ShownLeft(); }},
        {"RightBonus", Tr("sbn.right"), look::Tone::Purple, [this] { return ShownRight(); }},
    };
    Node& left = AddJackpotBar(scene, {}, Axis::Horizontal, {sides[0]}, kPillSize);
    Node& right = AddJackpotBar(scene, {}, Axis::Horizontal, {sides[1]}, kPillSize);
    PlaceByOrientation(left, {{-kSideColumnX, -60}}, {kLeftPillUpright});
    PlaceByOrientation(right, {{kSideColumnX, -190}}, {kRightPillUpright});
    settlements_.Build(stage, left, right);
    BoxTakesTitleUpright(*freeGamePanel, scene.Child("Logo"), look_.boxOnTitleBack);
    if (layReels_) {
        // The title too keeps the place of the last refresh as the screen turns, and takes that of the way the game is
        // turned at the next.
        Node& title = scene.Child("Logo");
        titleLaidUpright_ = false;
        WatchOrientation(title, [this, &title](bool portrait) {
            titlePlaces_.at(portrait) = Placement{title.position.XY(), title.scale.x};
            if (titleLaidUpright_ && *titleLaidUpright_ != portrait && titlePlaces_.at(*titleLaidUpright_)) {
                const Placement& laid = *titlePlaces_.at(*titleLaidUpright_);
                title.position = {laid.at.x, laid.at.y, title.position.z};
                title.SetScale(laid.scale);
            }
        });
        layReels_ = [this, &title, reels = std::move(layReels_)](bool upright) {
            reels(upright);
            titleLaidUpright_ = upright;
            if (const std::optional<Placement>& place = titlePlaces_.at(upright)) {
                title.position = {place->at.x, place->at.y, title.position.z};
                title.SetScale(place->scale);
            }
        };
    }
    HistoryDescriptor history{
        .read = [reading = RecordReading{.wildMarksDoubledLines = look_.wildMarksDoubledLines,
                                         .stopsAtUnreadableEntry = look_.historyStopsAtUnreadableEntry,
                                         .linePitch = look_.historyLinePitch,
                                         .roomBeyondLines = look_.historyRoomBeyondLines,
                                         .sideCountAsRecorded = look_.historySideCountAsRecorded,
                                         .freeBoardRise = look_.historyFreeBoardRise,
                                         .wildUnderLine = look_.historyWildUnderLine,
                                         .lineHeight = look_.historyLineHeight}](const HistoryRow& row) {
            return ReadRecord(row, reading);
        }};
    if (look_.historyWaitsOutClosing) history = LineSlotRecords(std::move(history.read));
    history.detailNamesNoRecord = true;
    DescribeHistory(history);
    GameHistory::AddTo(scene, std::move(history));
}

void SideBonusGame::OnStart() {
    // A winning line shows by its blinking mark, its cells and its amount; no path is drawn along it.
    winShow->drawsPaths = false;
    winShow->highlight = [this](CellView& view, int cell, bool on) { Highlight(view, cell, on); };
    // The free game's box holds the spins left and the win, and no multiplier.
    freeGamePanel->multiplierText = [](int) { return std::string(); };
    winShow->onEnded.Subscribe(*this, [this] {
        bonusSettleShow_ = false;
        blinkStopped_ = look_.blinkEndsWithShow && showEndStopsBlink_;
    });
    SlotGame::OnStart();
}

void SideBonusGame::OnFrame() {
    SlotGame::OnFrame();
    FlickerOrShow();
    BlinkCells();
}

// While the reels are idle, and until the first of them lands, the counters flicker within the room's bounds, at
// most every tenth of a second; then they show the server's values.
void SideBonusGame::FlickerOrShow() {
    if (!flicker_) {
        shown_ = real_;
        return;
    }
    if (Time::Now() < nextFlicker_) {
        return;
    }
    nextFlicker_ = Time::Now() + kFlickerEvery;
    shown_.left = Flicker(L_Bonus);
    shown_.right = Flicker(R_Bonus);
}

// Within the room's bounds, both included; without the server, a whole number of the test bounds.
double SideBonusGame::Flicker(int side) const {
    if (TsetStaticVar) {
        return TestValue(side == L_Bonus ? kTestLeft : kTestRight);
    }
    const double low = side == L_Bonus ? Round().LBonus_L : Round().RBonus_L;
    const double high = side == L_Bonus ? Round().LBonus_U : Round().RBonus_U;
    return Random::Between(static_cast<float>(std::min(low, high)), static_cast<float>(std::max(low, high)));
}

// --- Without the server ---

void SideBonusGame::OnCreate() {
    SlotGame::OnCreate();
    if (TsetStaticVar) {
        offline::UseTestRoom(kTestLines);
    }
}

Board TestBoard(bool freeGame) {
    const int upper = (freeGame ? Scatter : R_Bonus) + 1;
    Board board(kGrid.CellCount());
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const bool wildReel = reel % 2 == 1;
        bool scatter = false;
        for (int row = 0; row < kGrid.Rows(reel); ++row) {
            int symbol = Random::Range(kFirstLineSymbol, upper);
            if (!wildReel && symbol == Wild) {
                symbol = kLastLineSymbol;
            }
            if (symbol == Scatter && scatter) {
                symbol = wildReel ? kSecondScatterOnWildReel : kSecondScatter;
            }
            scatter = scatter || symbol == Scatter;
            board[kGrid.Cell(reel, row)] = symbol;
        }
    }
    return board;
}

Board SideBonusGame::ResultBoard() const {
    return TsetStaticVar && look_.drawsOffline ? TestBoard(freeGame.bonusTime) : SlotGame::ResultBoard();
}

// --- The free game ---

// A free game the player left goes on as it was, with its box and song at once; one with no spins left is settled
// before the next spin.
void SideBonusGame::Resume() {
    if (!CheckFreeGame()) {
        return;
    }
    MainPlaneManager::Instance()->LockExit(true);
    freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
    freeGame.bonusTime = true;
    AnimEnd = true;
    FadeDecoration(true);
    LocalUpdate();
}

void SideBonusGame::OnIdle() {
    flicker_ = true;
    SlotGame::OnIdle();
}

// After every round: the end of a free game, its start, or the spins a scatter brought.
Routine SideBonusGame::BeforeSpin() {
    const int scatters = outcome.scatters.Count();
    Routine show;
    if (FreeGameEnd()) {
        FreeRunEnd();
        show = ShowSettlement();
    } else if (!freeGame.bonusTime && scatters >= kScattersToStart && CheckFreeGame()) {
        FreeRunStart();
        show = OpenFreeGame();
    } else if (freeGame.bonusTime && scatters >= 1) {
        show = MoreSpins();
    } else {
        chk_FGSettlement = false;
        LocalUpdate();
        co_return;
    }
    // As a routine of its own, so that its failure doesn't leave the state held.
    co_await StartRoutine(std::move(show));
    _S->NextStep();
    LocalUpdate();
}

// The message stays 4 s; when it closes the decoration comes in, and a little later the box and the free game's song.
Routine SideBonusGame::OpenFreeGame() {
    chk_FGSettlement = YouWinState = false;
    GameAudio().StopSong(cues.normalSong, !look_.songsStopAtOnce);
    GameAudio().PlaySound(cues.freeGameStart);
    freeGame.FeatureWin = freeGame.bonusWin = LocalTotalWin;
    freeGame.Recount();
    LocalUpdate();
    banner->Open(FreeSpinsWonText(freeGame.total, freeGame.mutiplier));
    co_await Seconds(kFreeGameMessage);
    banner->Close();
    FadeDecoration(true);
    co_await Seconds(look_.freeGameIn);
    freeGame.bonusTime = true;
    AnimEnd = true;
    freeGame.Recount();
    LocalUpdate();
    GameAudio().PlaySong(cues.freeSong);
    FishnetBG_Change(true);
}

// The count of spins left takes what the server added.
Routine SideBonusGame::MoreSpins() {
    if (look_.retriggerSound) {
        GameAudio().StopSong(cues.normalSong, !look_.songsStopAtOnce);
        GameAudio().PlaySound(cues.freeGameStart);
    }
    freeGame.Recount();
    co_return;
}

// The three wins with the base song, then the decoration fades, and the free spins' own win is celebrated with the
// spin that won them. A tap closes a celebration of type 2 or more, and asks for no spin; the spin that the next tap
// asks for rolls when the celebration's time is up.
Routine SideBonusGame::ShowSettlement() {
    if (look_.boxThroughSettlement) {
        LocalUpdate();
        AnimEnd = false;  // the box goes at the next refresh, once the decoration has faded
    } else {
        AnimEnd = false;
        LocalUpdate();
    }
    FishnetBG_Change(false);
    const double featureWin = freeGame.FeatureWin;
    const double gameWin = freeGame.bonusWin - featureWin;
    const double totalWin = gameWin + featureWin;
    banner->Open(SettlementText(gameWin, featureWin));
    chk_FGSettlement = true;
    GameAudio().PlaySong(cues.normalSong);
    GameAudio().PlaySound(cues.settlement);
    co_await Seconds(look_.settlementShown);
    if (!GameAudio().IsSpecialSongPlaying(cues.normalSong)) {
        GameAudio().PlaySong(cues.normalSong);
    }
    banner->Close();
    freeGame.bonusTime = Round().FreeGameRoundTotal != Round().FreeGameRound;
    co_await Seconds(look_.afterSettlement);
    FadeDecoration(false);
    co_await Seconds(kDecorationFade);
    LocalUpdate();

    const int type = GetAwardShowType(gameWin);
    LogInfo("中獎倍率: {}", CalculateAwardRate(gameWin));
    const float seconds = GetAwardShowTime(type);
    CelebratAnim_Start(type, seconds, totalWin);
    Flags().準備完成 = true;
    YouWinState = type > 1;
    celebrationClosed_ = false;
    // Unless closing it lets the round go on, the celebration holds the state for its whole time: a tap after the
    // closing asks for the next spin, which rolls once that time is up.
    if (look_.closedCelebrationGoesOn) {
        co_await Until([this, until = Time::Now() + seconds] { return Time::Now() >= until || celebrationClosed_; });
    } else {
        co_await Seconds(seconds);
    }
    freeGame.spins = Round().FreeGameRoundTotal - Round().FreeGameRound;
    // The next tap spins, whatever the celebration was.
    chk_FGSettlement = false;
}

void SideBonusGame::點擊命令() {
    if (_S->Is<Slot_State_Reset>() && chk_FGSettlement) {
        if (YouWinState) {
            關閉中獎動畫();
            chk_FGSettlement = YouWinState = false;
            celebrationClosed_ = true;
        }
        return;
    }
    const bool asks = _S->Is<Slot_State_Reset>() && !Flags().IsOpenGame;
    SlotGame::點擊命令();
    if (look_.stopFaceAfterTap && asks && (Flags().WaitServerLock || Flags().IsOpenGame)) {
        Flags().CanQuickClick = true;
    }
}

// The box shows once the free game has opened, until its settlement.
void SideBonusGame::LocalUpdate() {
    if (layReels_) {
        layReels_(UserInterfaceInfo().GameOientation == Orientation::Vertical);
    }
    FreeGameTracker shown = freeGame;
    shown.bonusTime = freeGame.bonusTime && AnimEnd;
    freeGamePanel->LocalUpdate(shown);
}

void SideBonusGame::FadeDecoration(bool in) {
    if (!decoration_) {
        return;
    }
    Tweens::Kill(*decoration_);
    decoration_->SetActive(true);
    Tweens::Fade(*decoration_, in ? 1 : 0, kDecorationFade).OnComplete([node = decoration_] {
        node->SetActive(node->alpha > 0);
    });
}

void SideBonusGame::FishnetBG_Change(bool free) {
    for (const Ref<Image>& net : fishnet_BG) {
        net->SetSprite(free ? "FreeNet" : "Net");
    }
}

// --- The round ---

void SideBonusGame::StartRound() {
    flicker_ = true;
    SlotGame::StartRound();
}

Outcome SideBonusGame::Evaluate(const Board& board) {
    SideBonusValues values{Round().LBonus, Round().RBonus, Round().LBonusWin, Round().RBonusWin};
    if (TsetStaticVar) {
        values.left = TestValue(kTestLeft);
        values.right = TestValue(kTestRight);
        values.leftWin = SideBonusWin(values.left, std::ssize(CellsWith(board, L_Bonus)));
        values.rightWin = SideBonusWin(values.right, std::ssize(CellsWith(board, R_Bonus)));
    }
    SideBonusAward award = SideBonusCalculator(Room().MagnificationForm, look_.serverTable)
                               .AwardCal(board, stake, freeGame.bonusTime, values);
    if (TsetStaticVar && !freeGame.bonusTime && award.outcome.scatters.Count() >= kScattersToStart) {
        offline::GrantFreeSpins(kTestFreeSpins);
        Round().FreeGameMultiplier = kTestMultiplier;
        LogInfo("免費遊戲基礎數值設定 : 總局數{}，加成Rate{}", kTestFreeSpins, kTestMultiplier);
    }
    // In a free game the sides are not judged, and keep the values of the spin before.
    if (!freeGame.bonusTime) {
        left_ = std::move(award.left);
        right_ = std::move(award.right);
        real_ = values;
    } else {
        left_.cells.clear();
        right_.cells.clear();
    }
    return std::move(award.outcome);
}

bool SideBonusGame::Anticipates(int reel) const {
    return !freeGame.bonusTime && reel >= 1 && FollowsScatters(reel) &&
           outcome.scatters.UpTo(reel) <= kMostScattersHeld;
}

// Left to right, half a second apart; a reel with two scatters before it is held 2 s longer in its hint frame, which
// may stay a while after it has been released. In turbo all stop together.
Routine SideBonusGame::ReelStop() {
    if (CheckQuick()) {
        co_await Seconds(rhythm.turboWait);
        reels->StopAll();
        co_return;
    }
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        co_await Seconds(rhythm.gap);
        if (!Anticipates(reel)) {
            reels->Stop(reel);
            continue;
        }
        reels->ShowHint(reel, true);
        co_await Seconds(rhythm.hold);
        reels->ReelAt(reel).Stop();
        if (look_.holdTail > 0) {
            co_await Seconds(look_.holdTail);
        }
        reels->Stop(reel);
    }
}

void SideBonusGame::OnReelLanded(int reel) {
    flicker_ = false;
    SlotGame::OnReelLanded(reel);
}

void SideBonusGame::QuickResult() {
    flicker_ = false;
    SlotGame::QuickResult();
}

// --- The score ---

// The win counts up while the show runs: at once in a free game, for as long as a side's settlement stays.
Routine SideBonusGame::ShowScore() {
    if (look_.stopFaceAfterTap) {
        Flags().CanQuickClick = false;
    }
    ShowWins();
    Flags().跳過滾動紀錄 = false;
    co_await EachTick([this] {
        const bool done = CheckArtWinCredit(false, times.countUpSlow);
        return !winShow->bingoAnimPlay || (done && !bonusSettleShow_);
    });
    SettleWin();
    LogInfo("算分結束 {}", SeverTotalWin);
    // A tap that ended the show doesn't end the celebration too: the celebration's clock starts afresh.
    EndStep();
    co_await Celebrate();
    co_await HoldEnd();
}

// Lines and scatters light with their amounts. In a free game one scatter is enough to show, with its amount (0 when
// it pays nothing), and each shown is marked with the spin it may bring; there the show lasts a second. Each side with
// symbols has its settlement.
void SideBonusGame::ShowWins() {
    const bool free = freeGame.bonusTime;
    for (const Win& win : outcome.wins) {
        winShow->ShowWin(win);
    }
    ShowEachLineScore(*winShow, outcome.wins);
    markedLines_.clear();
    for (const Win& win : outcome.wins) {
        markedLines_.push_back(win.line);
    }
    blinkStart_ = Time::Now();
    blinkStopped_ = false;
    showEndStopsBlink_ = free || left_.IsWin() || right_.IsWin();
    if (!outcome.wins.empty()) {
        GameAudio().PlaySound(cues.win);
    }
    if (outcome.HasWildWin()) {
        PlayOnce(cues.wildWin);
    }
    const Scatters& scatters = outcome.scatters;
    if (free ? scatters.Count() >= 1 : scatters.isWin) {
        winShow->ShowCells(scatters.cells);
        PlayOnce(cues.scatterWin);
        winShow->ShowTag(scatters.cells.at(scatters.cells.size() / 2), ScoreText(scatters.amount));
        if (free) {
            GameAudio().PlaySound(cues.retrigger);
            for (const int cell : scatters.cells) {
                winShow->ShowTag(cell, kMoreSpinMark).GetNode().position.y += kMoreSpinMarkAbove;
            }
        }
    }
    freeGame.BonusWinAdd(outcome.Total());
    if (free) {
        winShow->HighlightFor(kFreeSpinShow);
        return;
    }
    settlements_.Place(left_, right_);
    if (!left_.IsWin() && !right_.IsWin()) {
        winShow->HighlightFor(times.highlight);
        return;
    }
    Flags().準備完成 = false;  // a settlement runs its time
    PlayOnce(lightning);
    winShow->ShowCells(left_.cells);
    winShow->ShowCells(right_.cells);
    // Auto play as the settlement starts sets how long it stays, though the player may stop auto play meanwhile.
    const float shown = UserInterfaceInfo().CheckAuto() ? kSettleShownInAuto : kSettleShown;
    winShow->HighlightFor(kSettleOpening + kSettleRing + shown + kSettleAfter);
    bonusSettleShow_ = true;
    winShow->StartRoutine(SettleSides(shown));
}

// A second after the show begins, the panels open; they ring 0.4 s later, stay `shown` seconds, and fold away a second
// before the show ends.
Routine SideBonusGame::SettleSides(float shown) {
    co_await Seconds(kSettleOpening);
    settlements_.Open();
    co_await Seconds(kSettleRing);
    PlayOnce(bonus);
    co_await Seconds(shown);
    settlements_.Close();
}

// A spin outside a free game is celebrated by its win, the one that opens a free game too. Free spins are not: the
// free game is celebrated after its settlement.
Routine SideBonusGame::Celebrate() {
    if (freeGame.bonusTime) {
        return Routine();
    }
    return CelebrateWin(GetWinCredit_OnlySlot());
}

// The big-win show silences the songs; the next idle state starts the right one again.
void SideBonusGame::CelebratAnim_Start(int type, float seconds, double win) {
    if (type >= kFirstCelebratedType) {
        GameAudio().StopSong(cues.normalSong, !look_.songsStopAtOnce);
        GameAudio().StopSong(cues.freeSong, !look_.songsStopAtOnce);
    }
    SlotGame::CelebratAnim_Start(type, seconds, win);
}

// A tap ends the show at once and folds away a settlement that is still open.
void SideBonusGame::SkipShow() {
    showEndStopsBlink_ = true;
    SlotGame::SkipShow();
    settlements_.Close();
}

// The plates and panels of the last spin go with its other marks, and the marks of all lines in play come back.
void SideBonusGame::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    settlements_.Clear();
    markedLines_.clear();
}

// While lines are shown only their marks are, blinking through the score; with allMarksAtIdle, until the round is over.
bool SideBonusGame::LineMarkShown(int line) const {
    if (line > MainUser().LineCount) {
        return false;
    }
    if (markedLines_.empty() || (look_.allMarksAtIdle && _S && _S->Is<Slot_State_Reset>())) {
        return true;
    }
    if (std::ranges::count(markedLines_, line) == 0) {
        return false;
    }
    return BlinkOn(false);
}

// The wild, the scatter and the side symbols play their animation, in a frame of their colour but for the sides; a
// line symbol blinks in a green frame.
void SideBonusGame::Highlight(CellView& view, int cell, bool on) {
    const int symbol = reels->mResult.at(cell);
    const bool side = symbol == L_Bonus || symbol == R_Bonus;
    const bool plain = !side && symbol != Wild && symbol != Scatter;
    const Color frame = symbol == Wild ? kWildFrame : symbol == Scatter ? kScatterFrame : kLineFrame;
    view.Frame(on && !side, frame);
    view.Pulse(on && !plain);
    std::erase(blinking_, cell);
    view.icon->GetNode().SetActive(true);
    if (on && plain) {
        blinking_.push_back(cell);
    }
}

// Marks and symbols blink through the score, or until the show ends (blinkEndsWithShow); after it they stay lit.
bool SideBonusGame::BlinkOn(bool symbol) const {
    const bool scoring = _S && _S->Is<Slot_State_ScoreAnimation>();
    if (!scoring || blinkStopped_) {
        return true;
    }
    if (!look_.blinkInTurnFromShow) {
        return std::fmod(Time::Now(), 2 * kBlink) < kBlink;
    }
    const bool firstHalf = std::fmod(Time::Now() - blinkStart_, 2 * kBlink) < kBlink;
    return symbol ? !firstHalf : firstHalf;
}

void SideBonusGame::BlinkCells() {
    const bool on = BlinkOn(true);
    for (const int cell : blinking_) {
        reels->Front(cell).icon->GetNode().SetActive(on);
    }
}

}  // namespace gh::side_bonus

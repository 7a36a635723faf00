#include "games/slots/GroovyGibbon/Manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/SysManager.h"
#include "slot/Offline.h"

namespace gh::groovy_gibbon {
namespace {

using enum GroovyGibbin_Sound;
using namespace classic;

constexpr int kRows = 3;
constexpr float kFirstStop = 0.5f;
constexpr float kStopGap = 0.7f;
constexpr double kLeastWin = 0.01;
constexpr float kMarqueeIdleAtEntry = 5;  // seconds at rest after entering the game
constexpr float kMarqueeIdleAfter = 7;    // seconds at rest after a round without a win
constexpr float kMarqueeStep = 0.18f;
constexpr int kMarqueeFlashes = 3;
constexpr float kTestResultWait = 0.5f;
constexpr const char* kTestBetUnits = "1_2_3_4_5_6_7_8_9_10_11_12_13_14_15";
constexpr int kTestRate = 100;
constexpr double kTestCredit = 20'000;

// The award's name and odds start low on either side and come to rest above the reels.
constexpr Vec2 kNameFlightStart{600, -115};
constexpr Vec2 kOddsFlightStart{-450, -115};
constexpr float kAwardFlightY = 200;

struct AwardFlightTargets {
    float name, odds;  // x
};

// Longer names stand further left.
AwardFlightTargets AwardFlightTargetsOf(int key) {
    switch (key) {
        case 1:
        case 10:
        case 19: return {-110, 285};
        case 18:
        case 26: return {-160, 210};
        case 27: return {-210, 220};
        default: return {-130, 250};
    }
}

// Turns from one place to the other round the origin, the distance changing evenly on the way.
Vec2 SphericalStep(Vec2 from, Vec2 to, float t) {
    const float fromLength = from.Length();
    const float toLength = to.Length();
    if (fromLength == 0 || toLength == 0) {
        return from + (to - from) * t;
    }
    const float fromAngle = std::atan2(from.y, from.x);
    float turn = std::atan2(to.y, to.x) - fromAngle;
    if (turn > std::numbers::pi_v<float>) turn -= 2 * std::numbers::pi_v<float>;
    if (turn < -std::numbers::pi_v<float>) turn += 2 * std::numbers::pi_v<float>;
    const float angle = fromAngle + turn * t;
    const float length = fromLength + (toLength - fromLength) * t;
    return {std::cos(angle) * length, std::sin(angle) * length};
}

}  // namespace

const LineTable& OneLine() {
    static const LineTable line{{1, 4, 7}};
    return line;
}

Board WindowOf(const Board& cells) {
    Board window;
    for (int reel = 0; reel < kReels; ++reel) {
        const int line = cells.at(reel);
        const int second = cells.at(reel + kReels);
        const std::array<int, kRows> rows =
            second == 0 ? std::array{Random::Range(BAR1, Drum + 1), line, Random::Range(BAR1, Drum + 1)}
                        : std::array{line, second, Random::Range(BAR1, Drum + 1)};
        window.insert(window.end(), rows.begin(), rows.end());
    }
    return window;
}

GroovyGibbon_QvGM::GroovyGibbon_QvGM() {
    cues = {.normalSong = GroovyGibbin_Song::BGM_01, .reelStart = SlotStart};
    times.endHold = 0.2f;
    levelBet = true;  // the line count is the level
    marqueeTime_ = kMarqueeIdleAtEntry;
}

void GroovyGibbon_QvGM::OnCreate() {
    ClassicSlot::OnCreate();
    if (TsetStaticVar) {
        UseTestRoom();
    }
    SetRandomResult();
}

void GroovyGibbon_QvGM::UseTestRoom() {
    Room().TestProJectSetting(kTestBetUnits, 1, 1, kLevels);
    UserInterfaceInfo().Rate = kTestRate;
    Room().ConversionRaito = kTestRate;
    MainUser().SetCurCredit(kTestCredit);
    MainUser().SetArtCredit(kTestCredit);
}

// Six cells of 0 to 7 each: the drum never comes.
void GroovyGibbon_QvGM::SetRandomResult() {
    cells_.clear();
    for (int cell = 0; cell < kCellCount; ++cell) {
        cells_.push_back(Random::Range(None, Drum));
    }
}

void GroovyGibbon_QvGM::OnStart() {
    reels->spinSymbol = [](int) { return Random::Range(BAR1, CoconutTree + 1); };
    // A released reel sounds as it leaves its turning loop and starts its stop, not once it is at rest.
    reels->onMayStop.Subscribe(*this, [](int) { PlayOnce(SlotMid); });
    ClassicSlot::OnStart();
    // A win shows on the pay board and in the award's flight alone: the reels draw no line and light no cell.
    winShow->drawsPaths = false;
    winShow->highlight = [](CellView&, int, bool) {};
    RefreshBoards();
}

void GroovyGibbon_QvGM::OnFrame() {
    ClassicSlot::OnFrame();
    if (flightTime_ <= 1) {
        flightTime_ += Time::Delta();
        CurvePlay();
    }
    if (!marqueeCountdown_ || !IsIdle()) {
        return;
    }
    marqueeTime_ -= Time::Delta();
    if (marqueeTime_ < 0 && !marqueeIdle_.IsRunning()) {
        marqueeIdle_ = StartRoutine(MarqueeIdle());
    }
}

// A win stays lit on the board under its level; after a loss the board rests, its level unlit, waits and then plays.
void GroovyGibbon_QvGM::OnIdle() {
    ClassicSlot::OnIdle();
    if (LocalTotalWin > 0) {
        marqueeCountdown_ = false;
        ShowLevel(true);
    } else {
        MarqueeRest();
        marqueeCountdown_ = true;
    }
}

// A light runs down the kinds and back up, and then the whole board flashes.
Routine GroovyGibbon_QvGM::MarqueeIdle() {
    for (;;) {
        for (int step = 0; step < 2 * kKinds - 1; ++step) {
            payBoard->Clear();
            payBoard->Light(step < kKinds ? step + 1 : 2 * kKinds - 1 - step);
            co_await Seconds(kMarqueeStep);
        }
        for (int flash = 0; flash < kMarqueeFlashes; ++flash) {
            for (int kind = 1; kind <= kKinds; ++kind) {
                payBoard->Light(kind);
            }
            co_await Seconds(kMarqueeStep * 2);
            payBoard->Clear();
            co_await Seconds(kMarqueeStep * 2);
        }
    }
}

void GroovyGibbon_QvGM::MarqueeRest() {
    marqueeIdle_.Stop();
    payBoard->Clear();
    payBoard->Dim(false);
    ShowLevel(false);
}

void GroovyGibbon_QvGM::ShowLevel(bool shown) {
    levelShown_ = shown;
    levelBoard->Clear();
    if (shown) {
        levelBoard->Light(LevelOf(MainUser().LineCount));
    }
}

void GroovyGibbon_QvGM::押注變更() {
    ClassicSlot::押注變更();
    RefreshBoards();
}

bool GroovyGibbon_QvGM::CheckBGM() {
    if (GameAudio().IsSpecialSongPlaying(GroovyGibbin_Song::BGM_01)) {
        return true;
    }
    GameAudio().PlaySong(GroovyGibbin_Song::BGM_01);
    return true;
}

void GroovyGibbon_QvGM::RefreshBoards() {
    if (!payBoard) {
        return;
    }
    const int level = LevelOf(MainUser().LineCount);
    const double unit = Room().GetBetUnitValue();
    for (int kind = 1; kind <= kKinds; ++kind) {
        payBoard->Value(kind).SetText(ScoreText(Magnification(AwardKey(kind, level)) * unit));
    }
    for (int each = 1; each <= kLevels; ++each) {
        levelBoard->Value(each).SetText(ScoreText(Magnification(AwardKey(kKinds, each)) * unit));
    }
    ShowLevel(levelShown_);
}

// --- Roll ---

Routine GroovyGibbon_QvGM::WaitServer() {
    if (!TsetStaticVar) {
        co_await ClassicSlot::WaitServer();
        co_return;
    }
    Round().SlotInfo.clear();
    Flags().WaitServerLock = true;
    if (Sys().IsRealResult) {
        SendBet();
    } else {
        offline::Deal();
    }
    co_await Seconds(kTestResultWait);
    Flags().IsOpenGame = true;
    Flags().WaitServerLock = false;
}

bool GroovyGibbon_QvGM::HasResult() const {
    return std::ssize(Round().SlotInfo) >= kCellCount;
}

Board GroovyGibbon_QvGM::ResultBoard() const {
    return WindowOf(cells_);
}

void GroovyGibbon_QvGM::StartRound() {
    CLAward();
    MarqueeRest();
    marqueeCountdown_ = false;
    ShowLevel(true);
    BetLine = LevelOf(MainUser().LineCount);
    if (TsetStaticVar) {
        SetRandomResult();
    } else {
        cells_ = SymbolsOf(Round().SlotInfo);
    }
    ClassicSlot::StartRound();
}

Outcome GroovyGibbon_QvGM::Evaluate(const Board&) {
    winAward = WinCalculate(cells_, BetLine, stake.betUnit).key;
    Outcome wins = groovy_gibbon::Evaluate(cells_, stake);
    for (Win& win : wins.wins) {
        win.cells = OneLine().front();
    }
    return wins;
}

// The reels are released 0.5 s after the start and then 0.7 s apart; all at once in turbo.
Routine GroovyGibbon_QvGM::ReelStop() {
    co_await Seconds(kFirstStop);
    if (CheckQuick()) {
        reels->StopAll();
        co_return;
    }
    for (int reel = 0; reel < kReels; ++reel) {
        co_await Seconds(kStopGap);
        reels->Stop(reel);
    }
}

// --- Score ---

void GroovyGibbon_QvGM::ShowWins() {
    ClassicSlot::ShowWins();
    if (outcome.Total() > kLeastWin) {
        GameAudio().PlaySound(WinBGM_01);
    }
    // The won award's row lights on its greyed column, unless turbo skips the count; else the board rests.
    if (outcome.Total() >= kLeastWin && !CheckQuick()) {
        payBoard->Dim(true);
        payBoard->Light(KindOf(winAward, BetLine));
    } else {
        MarqueeRest();
        marqueeTime_ = kMarqueeIdleAfter;
    }
    SetAward();
}

// The celebration starts with the count-up and doesn't hold the round: the round ends 0.2 s after the count, and the
// celebration plays on until its time is up or the next spin closes it.
Routine GroovyGibbon_QvGM::ShowScore() {
    ShowWins();
    Flags().跳過滾動紀錄 = false;
    const int type = GetAwardShowType();
    CelebratAnim_Start(type, GetAwardShowTime(type), LocalTotalWin);
    if (CheckQuick()) {
        SettleWin();  // in turbo the win is written at once
    } else {
        co_await CountUp();
    }
    EndStep();
    co_await HoldEnd();
}

// The award flies in whenever the line shows one, also when a second position voided it.
void GroovyGibbon_QvGM::SetAward() {
    if (winAward == 0) {
        return;
    }
    const int kind = KindOf(winAward, BetLine);
    SetPhrase(*awardName, Tr(fmt::format("groovy.kind{}", kind)));
    awardOdds->SetText(fmt::format("×{}", Magnification(winAward)));
    awardFlight->SetActive(true);
    flightTime_ = 0;
    CurvePlay();
}

void GroovyGibbon_QvGM::CLAward() {
    awardFlight->SetActive(false);
    flightTime_ = 2;
}

void GroovyGibbon_QvGM::CurvePlay() {
    const AwardFlightTargets targets = AwardFlightTargetsOf(winAward);
    const float t = std::clamp(flightTime_, 0.0f, 1.0f);
    awardNameImage->SetLocalPosition(SphericalStep(kNameFlightStart, {targets.name, kAwardFlightY}, t));
    awardOdds->GetNode().SetLocalPosition(SphericalStep(kOddsFlightStart, {targets.odds, kAwardFlightY}, t));
}

void GroovyGibbon_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    ClassicSlot::CelebratAnim_Start(type, seconds, win);
    if (type == kFirstCelebratedType) {
        GameAudio().PlaySong(GroovyGibbin_Song::BGM_02);
    } else if (type > kFirstCelebratedType) {
        GameAudio().PlaySong(GroovyGibbin_Song::BGM_03);
    }
}

}  // namespace gh::groovy_gibbon

// The pocket-watch wheel: a spin per server round, each stopping at a point of its awarded segment that the client
// draws, and after the last a settlement of the whole.
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/slots/Wendimere/Manager.h"
#include "games/slots/Wendimere/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/kit/SlotLayers.h"
#include "slot/kit/SlotScene.h"

namespace gh::wendimere {
namespace {

using Sound = Wendimere_Sound;

constexpr float kWheelDiameter = 460;
constexpr Vec2 kWheelAt{0, -10};

// In seconds.
constexpr float kIntro = 1.5f;
constexpr float kBeforeSpin = 0.5f;
constexpr float kFastTime = 0.25f;
constexpr float kSettlement = 3;
constexpr float kSettlementOut = 0.5f;
constexpr float kWatchIn = 0.6f;
constexpr float kWatchLoop = 2.4f;
constexpr float kWatchBurst = 1.4f;
// The hundred's and the twenty's light: its burst, and then its glow, which goes on until the next spin turns.
constexpr float kAwardLightHit = 6.367f;
constexpr float kAwardLightOn = 1.2f;

// Degrees a second while the wheel is flung, and the share of the way left that each second covers as it closes in
// and then as it settles.
constexpr float kFastTurn = 2500;
constexpr float kCloseIn = 20;
constexpr float kSettle = 5;

// The wheel's angle as its rotation reads it, 0 to 360: a flung wheel closes in on its stop from there, on past the
// turns still to come where the stop lies below it.
float ReadAngle(float degrees) {
    constexpr float kFullTurn = 360;
    const float turned = std::fmod(degrees, kFullTurn);
    return turned < 0 ? turned + kFullTurn : turned;
}

// Each award's show: the wheel's animation of it and how long it plays, and when its payout ends with a sound of its
// own.
struct AwardShow {
    WheelGameAwardKinds kind;
    const char* clip;
    bool bursts;  // the hundred and the twenty light up the wheel
    float seconds;
    Sound stop, payout;
    float payoutEnds;
    Sound payoutEnd;
};
constexpr std::array kAwardShows{
    AwardShow{WheelGameAwardKinds::_100, "hit1", true, 7, Sound::WheelSpinStop2, Sound::WheelPayout2, 6,
              Sound::WheelPayout2End},
    AwardShow{WheelGameAwardKinds::MaxTotalBet, "hit2_big", false, 5, Sound::WheelSpinStop1, Sound::WheelPayout1, 4.4f,
              Sound::WheelPayout1End},
    AwardShow{WheelGameAwardKinds::_20, "hit3", true, 7, Sound::WheelSpinStop2, Sound::WheelPayout2, 6,
              Sound::WheelPayout2End},
    AwardShow{WheelGameAwardKinds::MinTotalBet, "hit4", false, 2, Sound::WheelSpinStop2, Sound::WheelPayout1, 1,
              Sound::WheelPayout1End},
};

// While it turns the wheel throbs in its loop, which slows with it from the end of the fling, by this share a frame,
// and stops as the wheel settles.
constexpr float kLoopLength = 0.5f;
constexpr float kLoopSlowing = 0.99f;

}  // namespace

// Two effects watch over the wheel from its intro until it goes: a ring that glows up and then breathes, and a burst of
// sparks that flies out once.
void Wendimere_QvGM::BuildWatchEffects(Node& stage) {
    const Vec2 ring{kWheelDiameter + 120, kWheelDiameter + 120};
    Node& glow = AddImage(stage, "WheelWatchEffect1", "WheelGlow", kWheelAt, ring).GetNode();
    glow.Add<Animator>()
        .Add(Clip("In", kWatchIn).Pop().FadeIn())
        .Add(Clip("Loop", kWatchLoop).Looping().Pulse(0.03f).Blink(1, 0.55f))
        .Then("In", "Loop");
    const Vec2 sparks{kWheelDiameter + 320, kWheelDiameter + 320};
    Node& burst = AddImage(stage, "WheelWatchEffect2", "WheelSparks", kWheelAt, sparks).GetNode();
    burst.Add<Animator>(Clip("In", kWatchBurst).Zoom(0.5f, 1.25f).Fade(1, 0, Ease::InQuad).Spin(0.1f));
    watchEffects_ = {glow, burst};
}

void Wendimere_QvGM::BuildWheel(Node& scene) {
    Node& game = Hidden(AddCanvas(scene, "WheelGame", SortingLayer::Default, kFeatureOrder));
    wheelGame_ = game;
    AddShade(game, "WheelShade", kBlack.WithAlpha(0.72f));
    Node& stage = AddNode(game, "WheelStage");
    stage.Add<Animator>(Clip("Intro", kIntro).Pop().FadeIn());
    BuildWatchEffects(stage);
    wheel_ = PrizeWheel::AddTo(stage, "Wheel", "WatchWheel", 4, kWheelAt, kWheelDiameter);
    // At rest; its loop while it turns; and each award's own animation, the big ones the longer and the harder.
    Animator& animations =
        wheel_->GetNode().Add<Animator>().Add(Clip("Rest", 0.1)).Add(Clip("loop", kLoopLength).Looping().Pulse(0.02f));
    animations.Add(Clip("hit1", kAwardShows[0].seconds).Pulse(0.07f, 7))
        .Add(Clip("hit2_big", kAwardShows[1].seconds).Pulse(0.06f, 5))
        .Add(Clip("hit3", kAwardShows[2].seconds).Pulse(0.05f, 7))
        .Add(Clip("hit4", kAwardShows[3].seconds).Pulse(0.04f, 2));
    // The hundred's and the twenty's light lies on the wheel, under its pointer but while an award plays.
    Node& wheel = wheel_->GetNode();
    Image& burst =
        Hidden(AddImage(wheel, "WheelBurst", "WheelBurst", {}, {kWheelDiameter + 260, kWheelDiameter + 260}));
    burst.GetNode().SetSiblingIndex(1);
    wheelPointer_ = *wheel.FindChild("Pointer");
    burst.GetNode()
        .Add<Animator>()
        .Add(Clip("Hit", kAwardLightHit).FadeIn().Spin(0.5f))
        .Add(Clip("On", kAwardLightOn).Looping().Pulse(0.03f).Spin(0.1f))
        .Then("Hit", "On");
    wheelBurst_ = burst.GetNode();

    Node& side = AddNode(stage, "WheelSide", {kSideColumnX - 60, 0});
    wheelSide_ = side;
    look::AddPanel(side, "WheelSidePanel", {}, {250, 420});
    look::AddLabel(side, "WheelRoundsCaption", Tr("wm.spins_left"), {0, 160}, {220, 34}, look::kLabel.Sized(24));
    wheelRoundsText_ = AddText(side, "WheelRounds", "", {0, 105}, {220, 70}, look::kGoldValue.Sized(60));
    look::AddLabel(side, "WheelPrizeCaption", Tr("wm.times_bet"), {0, 20}, {220, 34}, look::kLabel.Sized(22));
    wheelGameMinText_ = AddText(side, "WheelGameMin", "", {0, -30}, {220, 50}, look::kGoldValue.Sized(38));
    wheelGameMaxText_ = AddText(side, "WheelGameMax", "", {0, -90}, {220, 50}, look::kGoldValue.Sized(38));
}

// The wheel comes up with its spins left and the prizes that the menu offered.
Routine Wendimere_QvGM::WheelIntro() {
    wheelStemp_ = WheelStemp::Transition;
    if (wheelInfo_.TotalRound == 0) {
        wheelInfo_ = {.Max = offer_.WheelGameMaxTB,
                      .Min = offer_.WheelGameMinTB,
                      .TotalRound = static_cast<int>(offer_.WheelGameTimes),
                      .Round = 0};
    }
    MainPlaneManager::Instance()->LockExit(true);
    wendimereBonusGameKind = Kind_t::PocketWatchWheel;
    BonusGameBg(wendimereBonusGameKind);
    CheckBGM();
    GameAudio().PlaySound(Sound::WheelTransition);
    wheelRoundsText_->SetText(std::to_string(wheelInfo_.TotalRound - wheelInfo_.Round));
    wheelGameMinText_->SetText(FormatNumber(RoundHalfEven(wheelInfo_.Min, 1)));
    wheelGameMaxText_->SetText(FormatNumber(RoundHalfEven(wheelInfo_.Max, 1)));
    wheelBurst_->SetActive(false);
    wheelPointer_->SetAsLastSibling();
    wheel_->GetNode().SetActive(true);
    wheelSide_->SetActive(true);
    ScoreOverWheel(true);
    wheelGame_->SetActive(true);
    for (const Ref<Node>& effect : watchEffects_) {
        effect->Get<Animator>().Play("In");
    }
    co_await Seconds(kIntro);
}

// One spin whose round has come in: the wheel turns to a point of the award's segment, plays the award, and the shown
// win becomes the wheel's whole so far. After the last spin the settlement follows.
Routine Wendimere_QvGM::WheelRound() {
    const GameInfoGlobal& store = Round();
    wheelInfo_.AwardKind = store.Prize;
    wheelInfo_.TotalRound = store.FreeGameRoundTotal;
    wheelInfo_.Round = store.FreeGameRound;
    wheelInfo_.TotalWin = store.FreeGameTotalWin;
    wheelInfo_.FeatureWin = store.FeatureWin;
    // The wheel's award is the server's alone; nothing here works it out.
    SeverTotalWin = GetWinCredit_OnlySlot();
    LocalTotalWin = SeverTotalWin;
    wheelGame_->SetActive(true);
    const auto award = static_cast<WheelGameAwardKinds>(wheelInfo_.AwardKind);

    co_await Seconds(kBeforeSpin);
    GameAudio().PlaySound(Sound::WheelSpinStart);
    wheelBurst_->SetActive(false);
    wheelStemp_ = WheelStemp::Playing;
    wheelRoundsText_->SetText(std::to_string(wheelInfo_.TotalRound - wheelInfo_.Round));
    Animator& animations = wheel_->GetNode().Get<Animator>();
    animations.speed = 1;
    animations.Play("loop");
    co_await TurnWheel(AwardToAngle(award, Random::Source()));

    wheelStemp_ = WheelStemp::Award;
    FinalAmounts(wheelInfo_.TotalWin + wheelInfo_.FeatureWin);
    CheckWinCredit();
    co_await WheelAward(award);
    wheelStemp_ = WheelStemp::AwardEnd;
    if (wheelInfo_.Round >= wheelInfo_.TotalRound) {
        co_await WheelSettlement();
    } else {
        wheelPointer_->SetAsLastSibling();
    }
}

// Flung for a quarter of a second, then closing in on the angle, and settling on it once within a degree.
Routine Wendimere_QvGM::TurnWheel(float endAngle) {
    float allTime = 0;
    float tempAngle = wheel_->Angle();
    bool isRouletteEnd = false;
    Animator& animations = wheel_->GetNode().Get<Animator>();
    GameAudio().PlaySound(Sound::WheelSpinLoop);
    while (true) {
        co_await NextFrame();
        const float dt = Time::Delta();
        allTime += dt;
        if (allTime < kFastTime) {
            wheel_->SetAngle(wheel_->Angle() - kFastTurn * dt);
            tempAngle = ReadAngle(wheel_->Angle());
            continue;
        }
        if (!isRouletteEnd) {
            tempAngle += (endAngle - tempAngle) * std::clamp(kCloseIn * dt, 0.f, 1.f);
            animations.speed *= kLoopSlowing;
            wheel_->SetAngle(tempAngle);
            isRouletteEnd = std::abs(tempAngle - endAngle) <= 1;
            if (isRouletteEnd) {
                animations.Play("Rest");
            }
        }
        if (isRouletteEnd) {
            tempAngle += (endAngle - tempAngle) * std::clamp(kSettle * dt, 0.f, 1.f);
            wheel_->SetAngle(tempAngle);
            if (std::abs(tempAngle - endAngle) <= 1) {
                break;
            }
        }
    }
    GameAudio().StopSound(Sound::WheelSpinLoop);
}

// The segment's show, its sounds, and the sound that ends its payout. The hundred's and the twenty's light stays on
// after it, until the next spin turns. A kind outside the four shows nothing and ends at once.
Routine Wendimere_QvGM::WheelAward(WheelGameAwardKinds kind) {
    const auto show = std::ranges::find(kAwardShows, kind, &AwardShow::kind);
    if (show == kAwardShows.end()) {
        co_return;
    }
    GameAudio().PlaySound(show->stop);
    GameAudio().PlaySound(show->payout);
    ShowWinBadge(MainUser().GameWinCredit());
    wheelPointer_->SetSiblingIndex(1);  // the award's light covers the pointer
    Animator& animations = wheel_->GetNode().Get<Animator>();
    animations.speed = 1;
    animations.Play(show->clip);
    wheelBurst_->SetActive(show->bursts);
    if (show->bursts) {
        wheelBurst_->Get<Animator>().Play("Hit");
    }
    co_await Seconds(show->payoutEnds);
    GameAudio().StopSound(show->payout);
    GameAudio().PlaySound(show->payoutEnd);
    co_await Seconds(show->seconds - show->payoutEnds);
}

// The wheel's whole and the win that led to it, then back to the reels. The settlement shows the whole, the wheel, its
// counter and the score box gone, the watch effects still glowing round it; nothing celebrates it. As it starts to
// leave, the base game's song comes back, the feature's action ends, the exit opens and the wheel's step is back at
// None, which lets its round end; once it has left, the watch effects go with it, the touch hints are back and the
// feature ends, and the next round may start.
Routine Wendimere_QvGM::WheelSettlement() {
    wheelStemp_ = WheelStemp::Settlement;
    const double total = wheelInfo_.FeatureWin + wheelInfo_.TotalWin;
    GameAudio().PlaySound(Sound::WheelEnding);
    wheel_->GetNode().SetActive(false);
    wheelSide_->SetActive(false);
    HideWinBadge();
    ScoreOverWheel(false);
    co_await banner->Show(TotalWinText(total), kSettlement);
    GameAudio().PlaySong(Wendimere_Song::NormalGame);
    // The settlement closes: its step goes through End and is back at None at once.
    wheelStemp_ = WheelStemp::None;
    Round().FreeGameAction = false;
    MainPlaneManager::Instance()->LockExit(false);
    isWheelGameEnd_ = false;
    StartRoutine(WheelSettlementLeaves());
}

Routine Wendimere_QvGM::WheelSettlementLeaves() {
    co_await Seconds(kSettlementOut);
    wheelGame_->SetActive(false);
    wheelStemp_ = WheelStemp::None;
    wheelInfo_ = {};
    ShowTouchHints(true);
    EndFeature();
    isWheelGameEnd_ = true;
}

void Wendimere_QvGM::ScoreOverWheel(bool over) {
    SetSorting(winShow->GetNode().Child("RoundWinText"), SortingLayer::Default, kFeatureOrder + 1).overrideSorting =
        over;
}

}  // namespace gh::wendimere

/*
 * Runs the wheel bonus as a chain of coroutines. Play opens the game and then loops: it awaits a
 * request, which fills SerpentRound, lets Turn bring the wheels to those results, and awaits
 * Choose for the player's answer. The motion only acts out results that are already known. Turn is
 * built from Accelerate, Land and, for an UP, ShowUp. The buttons, the space key and the timeout
 * all answer through Decide. The request callback must be set before Play is called.
 */
#include "games/slots/TrioSerpents/SpinWheel.h"

#include <map>

#include "base/Numbers.h"
#include "engine/Input.h"
#include "games/slots/TrioSerpents/Sounds.h"
#include "slot/celebration/Effects.h"
#include "slot/kit/SlotScene.h"

namespace gh::trio_serpents {
namespace {

using enum TrioSerpents_Sound;

// Degrees a second.
constexpr float kMaxSpeed = 1000;
constexpr float kHalfSpeed = 500;
constexpr float kEaseRate = 5;  // of the way left, each second

// Seconds.
constexpr float kOpenTime = 8;
constexpr float kOpenRamp = 3;
constexpr float kAccelerateTime = 1;
constexpr float kSpeedUpTime = 5;
constexpr float kPause = 2;
constexpr float kChoiceTime = 30;
constexpr float kQuickChoiceTime = 10;

constexpr int kSpinsPerJointStop = 4;

constexpr int kDrawRange = 1000;

}  // namespace

double CountUpStep(double shown, double target, bool end) {
    constexpr double kShare = 10;
    if (end || shown >= target) {
        return target;
    }
    // The extra 1 makes the count arrive instead of creeping ever closer. From 10 towards 20 a
    // step gives 10 + 1 + 1 = 12; from 19.5 it gives 20.55, and the next call returns 20.
    return RoundHalfEven(shown + (target - shown) / kShare + 1, 2);
}

std::string PrizeLabel(double number) {
    return fmt::format("{}", RoundHalfEven(number, 2));
}

Phrase TopPrizeName(int wheel) {
    constexpr std::array kNames{"serpents.large", "serpents.medium", "serpents.mini"};
    return Tr(kNames.at(wheel));
}

SpinWheel& SpinWheel::AddTo(Node& scene) {
    constexpr float kRowY = -224;
    SpinWheel& game = AddCanvas(scene, "SpinWheel", SortingLayer::Default, kFeatureOrder).Add<SpinWheel>();
    Node& root = Hidden(AddNode(game, "WheelGame").Stretch());
    // Set before the calls of AddWheel, which hangs its nodes on root_.
    game.root_ = root;
    root.Add<Animator>(Clip("Open", 0.8).FadeIn());
    AddBackdrop(root, "WheelBackdrop", "WheelBackdrop");
    game.AddWheel(kGreen, {-430, 15}, 340);
    game.AddWheel(kRed, {0, 22}, 400);
    game.AddWheel(kBlue, {430, 15}, 340);
    game.count_ = look::AddValueBox(root, "WheelCount", Tr("serpents.spin_count"), {-530, kRowY}, {180, 74});
    game.win_ = look::AddValueBox(root, "WheelWin", Tr("serpents.offer"), {-290, kRowY}, {270, 74});

    game.choices_ = Hidden(AddNode(root, "Choices"));
    game.spinButton = look::AddPill(game.choices_, "WheelSpinButton", Tr("serpents.again"), {0, kRowY}, {250, 70});
    game.spinButton->onClick.Subscribe(game, [&game] { game.Decide(kTurn); });
    look::AddPill(game.choices_, "WheelTakeButton", Tr("serpents.take"), {360, kRowY}, {250, 70}, look::Tone::Red)
        .onClick.Subscribe(game, [&game] { game.Decide(kTakeWin); });
    game.countDown_ = AddText(game.choices_, "WheelCountDown", "", {178, kRowY}, {90, 60}, look::kTitle.Sized(48));

    game.upWord_ = Hidden(AddImage(root, "UpWord", "UpWord", {0, 22}).GetNode());
    game.upWord_->Add<Animator>(Clip("Show", 0.5).Pop());
    return game;
}

void SpinWheel::AddWheel(int wheel, Vec2 at, float diameter) {
    constexpr std::array kPictures{"RedWheel", "BlueWheel", "GreenWheel"};
    constexpr std::array kTones{look::Tone::Red, look::Tone::Blue, look::Tone::Green};
    glows_[wheel] = Hidden(AddTurningRays(*root_, at, diameter * 1.7f));
    glows_[wheel]->name = fmt::format("LandedWheel{}", wheel);
    glows_[wheel]->color = look::kGold;
    wheels_[wheel] =
        PrizeWheel::AddTo(root_, kPictures[wheel], kPictures[wheel], std::ssize(SegmentsOf(wheel)), at, diameter);
    topPrizes_[wheel] = look::AddJackpotPill(root_, fmt::format("TopPrize{}", wheel), TopPrizeName(wheel),
                                             kTones[wheel], at + Vec2(0, diameter / 2 + 58), {220, 54});
}

void SpinWheel::OnFrame() {
    if (Input::KeyDown(Key::Space)) {
        Decide(kTurn);
    }
}

Routine SpinWheel::Play(double totalBet, bool resumed) {
    const SerpentRound& round = SerpentRound::Get();
    // ShowPrizes multiplies by totalBet_, so this comes first. The factor goes back to 1 because
    // doubled prizes last for one game only.
    totalBet_ = totalBet;
    factor_ = 1;
    ShowPrizes(factor_);
    ShowCount();
    ShowOffer();
    root_->SetActive(true);
    GameAudio().PlaySound(JP_open);
    Routine opening = Accelerate({kRed, kBlue, kGreen}, kOpenTime, kOpenRamp, kHalfSpeed);
    co_await opening;

    // A game that was left before its first spin has no results to show.
    bool stored = resumed && round.GameTimes > 0;
    for (choice_ = kTurn; choice_ == kTurn;) {
        GameAudio().PlaySound(DragonRoar);
        GameAudio().PlaySound(Spintrun);
        // Only the first round of a resumed game finds this true and turns to the results already
        // held; later rounds send their requests as usual.
        if (!std::exchange(stored, false)) {
            co_await request(kTurn);
            ShowOffer();
        }
        co_await Turn();
        // Without spins left there is nothing to choose. The choice is still kTurn here, so no
        // kTakeWin is sent after the loop.
        if (round.SmallOP != SerpentRound::kSpinsLeft) {
            co_await Seconds(kPause);
            break;
        }
        co_await Choose();
    }

    GameAudio().PlaySound(JPend);
    if (choice_ == kTakeWin) {
        co_await request(kTakeWin);
        ShowOffer();
    }
}

Routine SpinWheel::Turn() {
    const SerpentRound& round = SerpentRound::Get();
    const WheelResults results = round.results;
    const bool special = round.Bouns == 1;
    LogInfo("rollID_G: {}rollID_R: {}rollID_B: {}", results[kGreen], results[kRed], results[kBlue]);
    ShowCount();
    Routine speedUp = Accelerate({kRed, kBlue, kGreen}, kSpeedUpTime, kAccelerateTime, kMaxSpeed);
    co_await speedUp;

    // A top prize on one wheel keeps the later ones turning for longer.
    const float delay = results[kGreen] == X5 ? 1 : 0;
    // Without an X5 the wheels run on for 1, 2 and 3 seconds. A green X5 makes that 1, 3 and 4,
    // and a blue X5 holds the red wheel until 5 either way.
    std::vector<Landing> landings{
        {kGreen, results[kGreen], 1, kHalfSpeed},
        {kBlue, results[kBlue], 2 + delay, kHalfSpeed},
        {kRed, special ? UP : results[kRed], results[kBlue] == X5 ? 5 : 3 + delay, kHalfSpeed}};
    // About one turn in four drops the staggering: all three wheels keep full speed and begin to
    // ease at 2 seconds.
    if (Random::Source().OneIn(kSpinsPerJointStop)) {
        for (Landing& landing : landings) {
            landing.stopAt = kPause;
            landing.speed = kMaxSpeed;
        }
    }
    Routine land = Land(landings);
    co_await land;
    ShowLanded({kRed, kBlue, kGreen});

    // So far the red wheel has landed on UP. The prizes double first, and then it alone spins
    // again, to the result it already had in this round.
    if (special) {
        co_await ShowUp();
        GameAudio().PlaySound(Spintrun);
        Routine again = Accelerate({kRed}, kSpeedUpTime, kAccelerateTime, kMaxSpeed);
        co_await again;
        Routine landAgain = Land({{kRed, results[kRed], 1, kHalfSpeed}});
        co_await landAgain;
        ShowLanded({kRed});
    }
    GameAudio().PlaySound(wheelWin);
}

// The wheels come by value because callers pass a temporary and await the Routine in a later
// statement, when a reference would dangle. The looping sound is left on for Land to stop.
Routine SpinWheel::Accelerate(std::vector<int> wheels, float seconds, float rampTime, float topSpeed) {
    GameAudio().PlaySound_Loop(wheelloop);
    for (float time = 0; time < seconds; time += Time::Delta()) {
        for (int wheel : wheels) {
            glows_[wheel]->SetActive(false);
            wheels_[wheel]->Turn(std::min(time / rampTime, 1.f) * topSpeed * Time::Delta());
        }
        co_await NextFrame();
    }
}

Routine SpinWheel::Land(std::vector<Landing> landings) {
    WheelResults segments{};
    for (const Landing& landing : landings) {
        // Drawn once, before any motion: a new draw in each frame could send a wheel back and
        // forth between two segments with the same result.
        segments[landing.wheel] = SegmentFor(landing.wheel, landing.result, Random::Source().Range(0, kDrawRange));
    }
    for (float time = 0; !landings.empty(); time += Time::Delta()) {
        // The predicate also moves the wheels. It is applied once to each landing left, so a wheel
        // moves once a frame, and one that has arrived drops out of the list.
        std::erase_if(landings, [&](const Landing& landing) {
            PrizeWheel& wheel = *wheels_[landing.wheel];
            if (time < landing.stopAt) {
                wheel.Turn(landing.speed * Time::Delta());
                return false;
            }
            if (!wheel.EaseTo(segments[landing.wheel], kEaseRate * Time::Delta())) {
                return false;
            }
            // UP and X30 are the two lowest codes of the red wheel, so both sound the gong; on the
            // other wheels only X5 does.
            GameAudio().PlaySound(landing.result <= TopResultOf(landing.wheel) ? Gong : spinstop);
            return true;
        });
        co_await NextFrame();
    }
    GameAudio().StopSound(wheelloop);
}

// Once the wheels of a turn have all come to rest, each of them shows its win.
void SpinWheel::ShowLanded(const std::vector<int>& wheels) {
    for (int wheel : wheels) {
        glows_[wheel]->SetActive(true);
    }
}

// The prizes count up to double, and stay so for the rest of the game: a second UP doubles them again. Each number
// counts on its own, a tenth of the way and one more in every frame, and the last frame settles them all.
Routine SpinWheel::ShowUp() {
    co_await Seconds(kPause);
    GameAudio().PlaySound(Fire);
    upWord_->SetActive(true);
    const double from = std::exchange(factor_, factor_ * kUpFactor);
    std::map<double, double> shown;  // by the prize before any UP
    for (int wheel = 0; wheel < kWheelCount; ++wheel) {
        for (int result : SegmentsOf(wheel)) {
            // Equal prizes share an entry, such as the 7 on both red and blue, so that number is
            // stepped once a frame. The 0 of UP is at its target from the start and stays 0.
            shown[PrizeOf(wheel, result)] = PrizeOf(wheel, result) * from;
        }
    }
    for (float time = 0; time < kPause; time += Time::Delta()) {
        for (auto& [prize, number] : shown) {
            number = CountUpStep(number, prize * factor_, false);
        }
        ShowPrizes([&](double prize) { return shown[prize]; });
        co_await NextFrame();
    }
    ShowPrizes(factor_);
    upWord_->SetActive(false);
}

Routine SpinWheel::Choose() {
    choice_.reset();
    choices_->SetActive(true);
    for (float time = 0; !choice_; time += Time::Delta()) {
        // Worked out afresh in every frame, so a change in what CheckQuick returns also alters a
        // countdown that is already running.
        const float left = (CheckQuick() ? kQuickChoiceTime : kChoiceTime) - time;
        countDown_->SetText(fmt::format("{:.0f}", std::max(left, 0.f)));
        if (left < 0) {
            // Running out of time means another spin, not taking the win.
            Decide(kTurn);
        }
        co_await NextFrame();
    }
}

void SpinWheel::Decide(PlayMode mode) {
    // The visible panel is the gate. The first decision hides it, so a second click, or the space
    // key during a turn, changes nothing.
    if (choices_->ActiveSelf()) {
        choices_->SetActive(false);
        choice_ = mode;
    }
}

void SpinWheel::ShowPrizes(double factor) {
    ShowPrizes([factor](double prize) { return prize * factor; });
}

void SpinWheel::ShowPrizes(const std::function<double(double)>& number) {
    for (int wheel = 0; wheel < kWheelCount; ++wheel) {
        std::vector<Phrase> labels;
        for (int result : SegmentsOf(wheel)) {
            const double prize = number(PrizeOf(wheel, result));
            if (result == TopResultOf(wheel)) {
                labels.push_back(TopPrizeName(wheel));
            } else {
                // Only UP has a prize of 0, which no factor can change, so it keeps its word while
                // the others count up.
                labels.push_back(prize > 0 ? Phrase(PrizeLabel(prize)) : Tr("serpents.up"));
            }
        }
        wheels_[wheel]->SetLabels(labels);
        // Segments show multiples of the bet, but this shows the amount: a total bet of 10 and a
        // factor of 2 make the red one 10 * 200 * 2 = 4000.
        topPrizes_[wheel]->SetText(ScoreText(totalBet_ * number(PrizeOf(wheel, TopResultOf(wheel)))));
    }
}

// The server's offer, as soon as its reply is in.
void SpinWheel::ShowOffer() {
    win_->SetText(ScoreText(SerpentRound::Get().WinScore));
}

void SpinWheel::ShowCount() {
    count_->SetText(fmt::format("{} / {}", SerpentRound::Get().GameTimes, SerpentRound::Get().TotalTime));
}

}  // namespace gh::trio_serpents

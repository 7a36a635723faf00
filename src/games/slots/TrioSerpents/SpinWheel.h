// The bonus game: three wheels that turn once per request to the server, until the player takes the win or the spins
// run out. Its buttons are "WheelSpinButton" and "WheelTakeButton".
#pragma once

#include "base/Shared.h"
#include "games/slots/TrioSerpents/Rules.h"
#include "slot/kit/PrizeWheel.h"

namespace gh::trio_serpents {

// What the last broadcast said of jackpots and wheels.
struct SerpentRound : Shared<SerpentRound> {
    enum Mode { kNoWheel = 0, kSpinsLeft = 1, kWheelOver = 3 };

    JackpotValues JPrandom{};
    Mode SmallOP = kNoWheel;
    WheelResults results{};
    int Bouns = 0;  // 1: the red wheel lands on UP first
    int GameTimes = 0;
    int TotalTime = 0;
    double WinScore = 0;
};

// A prize number counting up to its target by one frame's step: a tenth of the way and one more, rounded to cents.
// It may pass the target by a little; the next step, or `end`, puts it there.
double CountUpStep(double shown, double target, bool end);

// A prize number as a wheel's segment writes it: plain, to cents at most, as it stands while it counts up.
std::string PrizeLabel(double number);

// "LARGE", "MEDIUM" or "MINI".
Phrase TopPrizeName(int wheel);

class SpinWheel : public Component {
public:
    enum PlayMode { kTurn = 1, kTakeWin = 2 };

    static SpinWheel& AddTo(Node& scene);

    // Sends the request, and ends when its answer is in SerpentRound.
    std::function<Routine(PlayMode)> request;
    Ref<Button> spinButton;  // shown only while a choice is awaited

    // The game up to its final win; it stays up until Close. A resumed one first shows the results in the store,
    // without a request.
    Routine Play(double totalBet, bool resumed);
    void Close() { root_->SetActive(false); }

    void OnFrame() override;

private:
    // A wheel runs at `speed` until `stopAt`, and then eases onto its segment.
    struct Landing {
        int wheel;
        int result;
        float stopAt;
        float speed;
    };

    void AddWheel(int wheel, Vec2 at, float diameter);
    Routine Turn();
    Routine Accelerate(std::vector<int> wheels, float seconds, float rampTime, float topSpeed);
    Routine Land(std::vector<Landing> landings);
    void ShowLanded(const std::vector<int>& wheels);
    Routine ShowUp();
    Routine Choose();
    void Decide(PlayMode mode);
    void ShowPrizes(double factor);
    // `number` gives what a prize is shown as.
    void ShowPrizes(const std::function<double(double)>& number);
    void ShowOffer();
    void ShowCount();

    Ref<Node> root_;
    Ref<Node> choices_;
    Ref<Node> upWord_;
    Ref<Text> countDown_;
    Ref<Text> count_;
    Ref<Text> win_;
    std::array<Ref<PrizeWheel>, kWheelCount> wheels_;
    std::array<Ref<Node>, kWheelCount> glows_;
    std::array<Ref<Text>, kWheelCount> topPrizes_;
    double totalBet_ = 0;
    double factor_ = 1;  // of the prizes: each UP of this game doubles them
    std::optional<PlayMode> choice_;
};

}  // namespace gh::trio_serpents

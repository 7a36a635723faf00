// Plans a round's runs on the ring of 26: to a special lamp, to the main lamps, and one to each further lamp. Each
// leaves from where the last one stopped, in this round or the one before.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "games/arcade/lampring/LampBoard.h"
#include "games/arcade/lampring/rules/Results.h"

namespace gh {

// How ShowWinLamp lights a win lamp: the clip of the first and of the others (empty: the first's), and whether the win
// frame stays up.
struct WinLampLook {
    std::string first = "LampBingo";
    std::string others{};
    bool framed = true;
};

class LampControl {
public:
    Ref<LampBoard> board;

    // Lamp indices, in the order of the runs. Whatever was left of the last plan is dropped.
    void Plan(std::deque<int> mainLamps, std::deque<int> subLamps, int specialLamp);
    int SubLampCount() const { return static_cast<int>(subLamp_.size()); }
    // The next run leaves from this lamp.
    void StartFrom(int lamp) { start_ = lamp; }
    int StartLamp() const { return start_; }
    // Lamps that ShowWinLamp lights besides those the runs stop at.
    void QueueWinLamps(const std::vector<int>& lamps) { winLamp_.insert(winLamp_.end(), lamps.begin(), lamps.end()); }

    // Marks the two lamps of each field that the player has a stake on.
    void BetLightSwitch(bool on) const;

    void SpecialLampTime();
    // The main run cruises until FirstRunContinue. With no main lamp left it starts none.
    void FirstLampTime();
    void FirstRunContinue();
    void SecondLampTime();
    // In place of SecondLampTime: the direct way to the next further lamp.
    void ShootLampTime(bool clockwise);
    bool MainRunHasStopped() const;

    // Lights the lamps at which the main and the further runs have stopped, and those queued.
    void ShowWinLamp(const WinLampLook& look = {});
    // Those lamps, for a game that lights them its own way; the list is emptied.
    std::vector<int> TakeWinLamps() { return std::exchange(winLamp_, {}); }

private:
    // The next lamp of the list becomes a winner, and the start of the run after.
    int TakeNext(std::deque<int>& lamps);

    std::deque<int> mainLamp_;
    std::deque<int> subLamp_;
    std::vector<int> winLamp_;
    int specialNum_ = kLowerSpecialLamp;
    int start_ = 0;
    bool released_ = false;
};

}  // namespace gh

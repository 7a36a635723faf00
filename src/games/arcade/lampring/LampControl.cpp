/*
 * Turns planned lamps into runs on the board, one for each call. Every run leaves from start_ and
 * puts its own stop there, so the order of the calls shapes the path; a further run is ignored
 * while a main lamp is left. Lamps taken for main and further runs gather in winLamp_ until
 * ShowWinLamp or TakeWinLamps empties it.
 */
#include "games/arcade/lampring/LampControl.h"

#include "core/Stores.h"

namespace gh {

void LampControl::Plan(std::deque<int> mainLamps, std::deque<int> subLamps, int specialLamp) {
    mainLamp_ = std::move(mainLamps);
    subLamp_ = std::move(subLamps);
    winLamp_.clear();
    specialNum_ = specialLamp;
    released_ = false;
}

void LampControl::BetLightSwitch(bool on) const {
    std::vector<int> lamps;
    for (const auto& [field, stake] : MainUser().EastwardTrek_BetForm) {
        if (on && stake > 0 && IsResultKey(field))
            lamps.insert(lamps.end(), {ToLampIndex(field, 0), ToLampIndex(field, 1)});
    }
    board->SetBetLights(lamps);
}

// The list must not be empty, which the callers check. Lamp 27 is kept and returned as 27, while
// start_ becomes 1.
int LampControl::TakeNext(std::deque<int>& lamps) {
    const int lamp = lamps.front();
    lamps.pop_front();
    winLamp_.push_back(lamp);
    // A lamp beyond the last is reached where the ring begins again, and the run after leaves from there.
    start_ = lamp % ring26::kLamps;
    return lamp;
}

void LampControl::SpecialLampTime() {
    board->run->Run(std::exchange(start_, specialNum_), specialNum_, RunKind::Special, false);
}

void LampControl::FirstLampTime() {
    if (mainLamp_.empty()) return;
    // Read before TakeNext, which overwrites start_ with this run's stop.
    const int from = start_;
    // If the release came first, the run starts without its lock.
    board->run->Run(from, TakeNext(mainLamp_), RunKind::Nomal, !released_);
}

void LampControl::FirstRunContinue() {
    released_ = true;
    board->run->ContinuRun();
}

void LampControl::SecondLampTime() {
    if (!mainLamp_.empty() || subLamp_.empty()) return;
    const int from = start_;
    board->run->SubRun(from, TakeNext(subLamp_), RunKind::Sup_Special, false);
}

void LampControl::ShootLampTime(bool clockwise) {
    if (!mainLamp_.empty() || subLamp_.empty()) return;
    const int from = start_;
    board->run->ShootRun(from, TakeNext(subLamp_), clockwise);
}

bool LampControl::MainRunHasStopped() const {
    // A special run adds no winner, so its end alone doesn't count as a main stop.
    return !winLamp_.empty() && board->run->ReturnStatus() >= LampState::End;
}

void LampControl::ShowWinLamp(const WinLampLook& look) {
    const std::vector<int> lamps = std::exchange(winLamp_, {});
    for (std::size_t index = 0; index < lamps.size(); ++index) {
        const std::string& clip = index == 0 || look.others.empty() ? look.first : look.others;
        board->ShowWinLamp(lamps[index], clip, look.framed);
    }
}

}  // namespace gh

/*
 * Moves the parts of the super wild's wheel. Start spins it until the reels rest and then falls
 * back to Idle, while the arrow show calls ChangeHead and DisplayArrows and ends in Idle as well.
 * Idle undoes both.
 */
#include "games/slots/super_wild/Figure.h"

#include "core/Stores.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "games/slots/super_wild/SuperWildGame.h"

namespace gh::super_wild {
namespace {

constexpr float kTurnSpeed = 540;  // degrees a second
constexpr float kHeadPulse = 0.25f;

}  // namespace

bool SuperWild_Figure::Fires(int direction) const {
    return std::ranges::count(mQvGM->mailroom.fireWays, direction) > 0;
}

void SuperWild_Figure::Refresh(int play) {
    if (play == 1) {
        for (const Ref<Node>& head : arrowHeads) {
            // The pulse loops forever, so it must be killed before the size is reset, or it would
            // change it again.
            Tweens::Kill(*head);
            head->SetScale(1);
        }
    } else if (play == 0) {
        for (int direction = 0; direction < kDirections; ++direction) {
            arrows[direction]->SetActive(false);
            arrowHeads[direction]->SetActive(true);
        }
    }
}

void SuperWild_Figure::DisplayArrowTails() {
    const int count = std::ssize(arrowTails);
    int shown = 0;
    for (int tail = 0; tail < count; ++tail) {
        // Shows a tail with the chance of tails still needed over tails left. At level 2 the first
        // has 2 in 8; if it shows, the next has 1 in 7.
        const bool show = Random::Range(0, count - tail) < mQvGM->mailroom.level - shown;
        arrowTails[tail]->SetActive(show);
        shown += show ? 1 : 0;
    }
}

void SuperWild_Figure::DisplayArrows() {
    for (int direction = 0; direction < kDirections; ++direction) {
        arrows[direction]->SetActive(Fires(direction));
        arrowHeads[direction]->SetActive(!Fires(direction));
    }
}

void SuperWild_Figure::ChangeHead() {
    GameAudio().PlaySound(mQvGM->Sound("freegame_start1"));
    for (int direction = 0; direction < kDirections; ++direction) {
        if (Fires(direction)) {
            Tweens::Scale(*arrowHeads[direction], 1.35f, kHeadPulse).SetLoops(kForever, LoopType::Yoyo);
        }
        arrowTails[direction]->SetActive(false);
    }
}

void SuperWild_Figure::Start() {
    // Keeps a second call from running two turns at once.
    StopRoutine("Start");
    StartRoutine(Turn(), "Start");
}

Routine SuperWild_Figure::Turn() {
    while (!mQvGM->ReelsStopped()) {
        wheel->rotation.z -= kTurnSpeed * Time::Delta();
        co_await NextFrame();
    }
    Idle();
}

void SuperWild_Figure::Idle() {
    StopRoutine("Start");
    wheel->rotation = {};
    Refresh(1);
    Refresh(0);
}

}  // namespace gh::super_wild

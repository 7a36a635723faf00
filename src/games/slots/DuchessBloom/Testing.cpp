/*
 * Plays fixed banner sequences on the panel. Each is a coroutine that starts transitions by index
 * and clip name, waits between the steps and hides banners by the same index, so control must be
 * set before one runs.
 */
#include "games/slots/DuchessBloom/Testing.h"

#include "engine/Input.h"

namespace gh::duchess_bloom {

void DuchessBloom_Testing::OnFrame() {
    if (Input::KeyDown(key)) {
        StartRoutine(Transitions05());
    }
}

Routine DuchessBloom_Testing::Transitions01() {
    control->Transitions(0, "hit", false);
    co_await Seconds(0.5);
    control->Transitions(4, "hit", false);
    co_await Seconds(1.433);
    control->Hide(4);
}

Routine DuchessBloom_Testing::Transitions02() {
    control->Transitions(19, "hit1", false);
    co_await Seconds(5);
    control->Hide(19);
    control->Transitions(20, "hit", false);
    co_await Seconds(3);
    control->Hide(20);
}

// The looping clip has no end of its own, so the wait sets its length before "out" replaces it.
Routine DuchessBloom_Testing::Transitions03() {
    control->Transitions(15, "loop", true);
    co_await Seconds(6.67);
    control->Transitions(15, "out", false);
    co_await Seconds(1.667);
    control->Hide(15);
}

Routine DuchessBloom_Testing::Transitions04() {
    control->Transitions(16, "7", false);
    co_await Seconds(4.333);
    control->Hide(16);
}

// Two banners overlap: 18 goes out after 2 seconds, while 17 stays until 5.
Routine DuchessBloom_Testing::Transitions05() {
    control->Transitions(18, "in", false);
    control->Transitions(17, "hit", false);
    co_await Seconds(2);
    control->Transitions(18, "out", false);
    co_await Seconds(3);
    control->Hide(17);
}

}  // namespace gh::duchess_bloom

/*
 * Plays the lamp shows as routines that cover and uncover lamps of the board, waiting between
 * steps. The public methods start the routines and return at once, so `board` has to be set before
 * any of them is called. Each routine holds its own copy of the lamp list, which therefore
 * outlives the caller's. Stop ends the routines but leaves the lamps as they are at that moment,
 * so the board has to be reset afterwards.
 */
#include "games/arcade/Rapidora/LampEffects.h"

#include "games/arcade/Rapidora/MusicMessage.h"

namespace gh::rapidora {

void LampEffectController::StartRun(std::vector<int> lamps) {
    // LightStart ends on the first lamp, so an empty list must not reach it.
    if (!lamps.empty()) StartRoutine(LightStart(std::move(lamps)));
}

Routine LampEffectController::LightStart(std::vector<int> lamps) {
    for (int pass = 0; pass < 2; ++pass) {
        for (const int lamp : lamps) {
            board->Uncover(lamp);
            co_await Seconds(kWaitTime_Startspeed);
        }
        for (int index = std::ssize(lamps) - 1; index >= 0; --index) {
            // The first lamp stays lit between the two passes and goes dark only after the second;
            // its wait is kept so that the rhythm is even.
            if (index > 0) board->Cover(lamps[index]);
            co_await Seconds(kWaitTime_Startspeed);
        }
    }
    board->Cover(lamps.front());
}

void LampEffectController::BigThreeAward(std::vector<int> lamps) {
    MusicMessage::LightUp_Award(GameType::BigThree);
    // One routine per lamp makes them blink together. Each blink takes 0.4 s, so the show lasts
    // 1.6 s and leaves the lamps lit.
    for (const int lamp : lamps) StartRoutine(LightBigThree(lamp));
}

Routine LampEffectController::LightBigThree(int lamp) {
    for (int blink = 0; blink < kBlinks; ++blink) {
        co_await Seconds(kWaitTime);
        board->Cover(lamp);
        MusicMessage::LightRun(GameType::BigThree);
        co_await Seconds(kWaitTime);
        board->Uncover(lamp);
    }
}

void LampEffectController::BigFourAward(const std::vector<int>& lamps) {
    if (lamps.empty()) return;
    // Only the first lamp and the number of lamps are used; the lamps shown come from
    // SameColourLamps.
    StartRoutine(LightBigFour(SameColourLamps(lamps.front(), std::ssize(lamps))));
}

Routine LampEffectController::LightBigFour(std::vector<int> lamps) {
    const auto step = [this](int lamp, bool lit) -> Wait {
        lit ? board->Uncover(lamp) : board->Cover(lamp);
        MusicMessage::LightRun(GameType::BigFour);
        return Seconds(kWaitTime_speed);
    };
    for (const int lamp : lamps) co_await step(lamp, true);
    for (auto lamp = lamps.rbegin(); lamp != lamps.rend(); ++lamp) co_await step(*lamp, false);
    co_await step(lamps.front(), true);
    // Stops short of the first lamp, which the step before has lit. Lamps a, b, c, d come on as a,
    // d, c, b. The whole show takes three steps a lamp, 1.2 s for four.
    for (auto lamp = lamps.rbegin(); lamp + 1 != lamps.rend(); ++lamp) co_await step(*lamp, true);
    for (const int lamp : lamps) board->Blink(lamp, kBlinks, false);
    MusicMessage::LightUp_Award(GameType::BigFour);
}

void LampEffectController::GrandAward() {
    // The light leaves only its current lamp lit, so the ring has to be dark before the two
    // routines start.
    for (int lamp = 0; lamp < board->LampCount(); ++lamp) board->Cover(lamp);
    StartRoutine(LightGrand(GrandWay(true)));
    StartRoutine(LightGrand(GrandWay(false)));
}

Routine LampEffectController::LightGrand(std::vector<int> lamps) {
    const int count = std::ssize(lamps);
    const auto step = []() -> Wait {
        MusicMessage::LightRun(GameType::Grand);
        return Seconds(kWaitTime_speed);
    };
    for (int index = 0; index < count; ++index) {
        board->Uncover(lamps[index]);
        if (index > 0) board->Cover(lamps[index - 1]);
        co_await step();
    }
    // Starts on the lamp where the way out ended, so the light rests there for a second step
    // before it turns back.
    for (int index = count - 1; index >= 0; --index) {
        board->Uncover(lamps[index]);
        if (index + 1 < count) board->Cover(lamps[index + 1]);
        co_await step();
    }
    for (const int lamp : lamps) {
        board->Uncover(lamp);
        co_await step();
    }
    for (const int lamp : lamps) board->Blink(lamp, kBlinks, false);
    // Both routines get here; LightUp_Award does not start the grand sound while it is still
    // playing.
    MusicMessage::LightUp_Award(GameType::Grand);
}

}  // namespace gh::rapidora

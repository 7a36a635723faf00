// Betting from the keyboard, as on a cabinet: a press bets at once, and a held key bets again and again.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/InputEvent.h"

namespace gh {

class Arcades_KeyBoardInput {
public:
    static constexpr float IntervalLimitTime = 0.18f;

    explicit Arcades_KeyBoardInput(Key key) : key_(key) {}

    // Call it once a frame. True when a bet is due.
    bool PressKey(float time);
    // As it was made: a key held from before bets again only after a whole interval.
    void Reset() { pressTime_ = 0; }

private:
    Key key_;
    float pressTime_ = 0;
};

// Three colours of each of four characters.
inline constexpr Key kLampRingKeys[] = {Key::Digit4, Key::R, Key::F, Key::Digit5, Key::T, Key::G,
                                        Key::Digit6, Key::Y, Key::H, Key::Digit7, Key::U, Key::J};

// The first key bets on field 1, the next on field 2, and so on.
class CabinetKeys {
public:
    CabinetKeys() = default;
    explicit CabinetKeys(std::span<const Key> keys) : inputs_(keys.begin(), keys.end()) {}

    // Call it each frame while betting is open. Keys typed into a text field don't count.
    void Poll(float time, const std::function<void(int field)>& bet);
    // Every key as it was made.
    void Reset();

private:
    std::vector<Arcades_KeyBoardInput> inputs_;
};

}  // namespace gh

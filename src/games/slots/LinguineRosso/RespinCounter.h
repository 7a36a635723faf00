// The respin game's counter, under the logo: the respins left, one number at a time, that comes in, stands and goes
// out.
#pragma once

#include "engine/Build.h"

namespace gh::linguine_rosso {

class RespinCounter : public Component {
public:
    static constexpr float kLoopAfter = 0.3f;  // from a number going out to the next standing

    static RespinCounter& AddTo(Node& parent, Vec2 at);

    // By state: 0 `spins` stands, looping; 1 it goes out, and unless it was the last the one below it stands after
    // kLoopAfter; 2 the counter comes in; 3 the counter goes out; 4 `spins` comes in and then stands. Others do
    // nothing.
    void SpinGameBoardController(int state, int spins);

    // The counter's clip now playing: "appear", "out", or the number's, such as "3_out".
    std::string_view Playing() const;
    std::string_view Number() const;

private:
    void PlayNumber(int number, std::string_view clip);
    void Loop(int number);

    Ref<Animator> animator_;
    Ref<Text> number_;
};

}  // namespace gh::linguine_rosso

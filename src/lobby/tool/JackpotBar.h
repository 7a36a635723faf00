// The running values of the four shared jackpots, centred on its node (the upright square to its right).
#pragma once

#include <array>
#include <vector>

#include "core/traits/ToolPlane.h"
#include "engine/widgets/Text.h"
#include "lobby/tool/JackpotFigures.h"

namespace gh {

class JackpotBar : public Component {
public:
    static constexpr float kRowHeight = 52;
    // The upright square of four stands this far right of its node, clear of the tool plane's exit and number.
    static constexpr float kUprightSquareMiddle = 59.75f;

    // Where the tool plane hangs the bar of each form, from the middle of the screen's top edge: the lobby's row at
    // (0, 334), the in-game row at (0, 353) and the fish sum at (0, 345) from the middle of the landscape screen. The
    // upright square hangs half a row below the in-game row's old place.
    static constexpr Vec2 PlaceOf(JPPlaneType_enum form) {
        constexpr float kTop = 384;
        switch (form) {
            case JPPlaneType_enum::JpAward: return {0, 334 - kTop};
            case JPPlaneType_enum::JpIn_H: return {0, 353 - kTop};
            case JPPlaneType_enum::JpIn_Fishing: return {0, 345 - kTop};
            default: return {0, 350 - kTop - kRowHeight / 2};
        }
    }

    // At a lamp-ring table the row is narrower than in a machine lobby, under that table's sparkles.
    explicit JackpotBar(JPPlaneType_enum form, bool atLampRing = false) : form_(form), atLampRing_(atLampRing) {}

    // The fish games show the sum; a tap on it shows or hides the four.
    void JpIn_FishingDetailCtrl();

    // For a game whose own screen manager writes the figures: Super, Mega, Major, Minor, then the sum (none in the
    // other forms). From then on the bar no longer writes them itself.
    std::vector<Ref<Text>> TakeTexts();

    // What it writes in a machine lobby; at a seat it writes what the player's bet can win.
    LobbyFigures lobbyFigures = LobbyFigures::TopLevel;

    void OnCreate() override;
    void OnFrame() override;

private:
    void BuildSum();
    void FitScreen();
    void Write(const JackpotValues& values, double sum);

    JPPlaneType_enum form_;
    bool atLampRing_;
    Ref<Node> pills_;
    std::array<Ref<Text>, 4> values_;
    Ref<Text> sum_;
    bool taken_ = false;
    bool folded_ = false;
};

}  // namespace gh

// The step multipliers of a cascade, in a row of four rungs: the lit one pays the step that is shown or comes next.
// The free game has a ladder of its own. A ladder may show its lit rung alone, in the middle, each newly lit rung
// coming in as the last one goes.
#pragma once

#include "engine/Build.h"
#include "games/slots/TileCascade/Rules.h"

namespace gh::tile_cascade {

class MultiplierLadder : public Component {
public:
    static MultiplierLadder& AddTo(NodeArg parent, Vec2 at, bool litAlone = false);

    // Lights rung `level` (the last for any later one) of the base game's ladder or of the free game's, and shows the
    // rungs.
    void Set(int level, bool freeGame);
    // Hides the rungs until the next Set.
    void HideRungs();
    // The lit rung flares as its step wins.
    void Pulse();
    int Level() const { return level_; }
    int Value() const;
    bool IsFree() const { return free_; }

private:
    struct Rung {
        Ref<Node> node;
        Ref<Image> plate;
        Ref<Text> text;
    };
    std::array<Rung, kLadder.size()> rungs_;
    bool litAlone_ = false;
    int level_ = 0;
    bool free_ = false;
};

}  // namespace gh::tile_cascade

// The opening film, and the petals that drift over the game.
#pragma once

#include "slot/kit/DailyOpening.h"

namespace gh::lucky_maru3 {

Routine PlayOpening(DailyOpening& opening);

class LuckyMaru3_CherryFallingController : public Component {
public:
    static void AddTo(Node& scene);

    void OnStart() override { StartRoutine(Spawn()); }

private:
    Routine Spawn();
    void AddPetal();
};

}  // namespace gh::lucky_maru3

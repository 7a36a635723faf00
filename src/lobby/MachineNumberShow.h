// A badge that stays over every scene and shows the number of the player's machine. Ordinary builds don't have it: the
// tool plane shows the number.
#pragma once

#include "engine/widgets/Text.h"

namespace gh {

class MachineNumberShow : public Component, public Singleton<MachineNumberShow> {
public:
    static void Create();

    void OnFrame() override;

private:
    Ref<Text> number_;
};

}  // namespace gh

// A developer's stand: five sequences of the panel's banners, to look at them without playing for them. A key
// starts the fifth; each press starts another run, beside any that still plays.
#pragma once

#include "games/slots/DuchessBloom/Panel.h"
#include "platform/InputEvent.h"

namespace gh::duchess_bloom {

class DuchessBloom_Testing : public Component {
public:
    Ref<DuchessBloom_PanelControl> control;
    Key key = Key::F9;

    Routine Transitions01();
    Routine Transitions02();
    Routine Transitions03();
    Routine Transitions04();
    Routine Transitions05();

    void OnFrame() override;
};

}  // namespace gh::duchess_bloom

// The free games' panel, laid out every frame for the way the game stands: its backing, the box with the spins and the
// win (the shell), the panel's title, and the settlement card.
#pragma once

#include "engine/Build.h"

namespace gh {
class Banner;
class FreeGamePanel;
}  // namespace gh

namespace gh::lotus_lad {

class LotusLad_MiniGamePanelControl : public Component {
public:
    // Around the free games' box. The settlement is drawn on `settlement`, whose card takes its size for the way the
    // game stands through the banner's own layout.
    static LotusLad_MiniGamePanelControl& AddTo(FreeGamePanel& panel, Banner& settlement);

    void OnLateFrame() override;

    Ref<Node> bg;          // the backing, shown and popping with the box
    Ref<Node> shell;       // the box
    Ref<Node> bonusTitle;  // over the box, while it is up
};

}  // namespace gh::lotus_lad

// The watch game's side panel: a backing, the shell that holds the spin bars and the game's win, the game's title,
// and the result board's size. It has a layout for each way the screen stands, and takes the one that fits whenever
// the screen turns.
#pragma once

#include "engine/Build.h"

namespace gh::anchor_odyssey_plus {

class MiniGamePanelControl : public Component {
public:
    // At `at` in `scene`; the shell and the backing show only while the watch game runs.
    static MiniGamePanelControl& AddTo(Node& scene, Vec2 at);

    // The backing stretched three times and more down the upright screen, the shell under it, the title above and
    // to the left, a little larger, and the result board at full size.
    void Vertical();
    // The backing as drawn, the shell on the panel's middle, the title over it, and the result board at 0.8.
    void Horizontal();

    void Show(bool on);
    // The title and the result board live elsewhere; the panel only lays them out.
    void Hold(Node& title, Node& result);

    Node& Shell() const { return *shell; }

    Ref<Node> bg;
    Ref<Node> shell;
    Ref<Node> resultPanel;
    Ref<Node> bonusTitle;
};

}  // namespace gh::anchor_odyssey_plus

// The watch game's grid on its record page zooms over the whole page and back. Its button zooms it in; a tap on the
// zoomed grid zooms it out; a tap on it while it moves turns it back from where it stands, in that part of a quarter
// of a second. Around it the page keeps its controls. On a page of a SnapPager the button shows only once the pager has
// come to rest on its last page, and the pager takes no drag while the grid is zoomed or on its way; the zoomed grid
// stands on the detail, still while an arrow turns the pager, and comes back to its page as it is zoomed out.
#pragma once

#include "engine/Component.h"
#include "games/history/HistoryRound.h"
#include "games/history/SnapPager.h"

namespace gh::anchor_odyssey_plus {

class GridZoom : public Component {
public:
    static constexpr float kSeconds = 0.25f;

    // Draws the grid in its area, with the button over its corner; the zoom stands on the page that holds the area.
    static HistoryPainter Painter(HistoryBoard grid);

    void Press();
    void OnLateFrame() override;
    bool Extended() const { return extend_; }
    bool Moving() const { return moving_; }
    // The grid's scale on the page: as drawn, zoomed, and now.
    float FormalScale() const { return formal_.scale; }
    float ZoomedScale() const { return zoomed_.scale; }
    float Scale() const;

private:
    struct Pose {
        Vec2 at;
        float scale = 1;
    };
    void Set(const Pose& pose);
    Pose Now() const;

    // Follows the pager's rest: the button on its last page, none elsewhere.
    void Follow(SnapPager& pager);

    // Back in its page as drawn, and the pager free to take drags.
    void Home();

    Ref<Node> page_, panel_, button_;
    Ref<PointerArea> taps_;
    Ref<SnapPager> pager_;
    Pose formal_, zoomed_;
    bool extend_ = false;
    bool moving_ = false;
    float progress_ = 0;
};

}  // namespace gh::anchor_odyssey_plus

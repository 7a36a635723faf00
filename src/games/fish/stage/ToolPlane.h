// The fish games' own menu, which slides out at the left: leave, history, sound and help. The shared tool plane does
// the work.
#pragma once

#include "engine/Node.h"

namespace gh {
class Image;
}

namespace gh::fish {

class ToolPlane : public Component {
public:
    void PlaneControl() { Show(!isOpen_); }

    void OnCreate() override;
    void OnFrame() override;

private:
    void Show(bool open);

    bool isOpen_ = false;
    Ref<Node> plane_;
    Ref<Image> mute_;
};

}  // namespace gh::fish

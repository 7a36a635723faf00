// The cover over the game screen as the scene opens. Its bar fills each frame by a sixtieth of the seconds since the
// start, so faster and faster: full after about 1.5 s at 50 frames a second. The cover goes once the bar is full.
#pragma once

#include "engine/Build.h"

namespace gh::lamp24 {

class LoadingCover : public Component {
public:
    // Over everything of the game's, the tool plane too.
    static LoadingCover& AddTo(NodeArg parent);

    bool IsShown() const { return GetNode().ActiveSelf(); }
    float Filled() const;
    void CloseLoad();

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Image> fillArea_;
    float timer_ = 0;
};

}  // namespace gh::lamp24

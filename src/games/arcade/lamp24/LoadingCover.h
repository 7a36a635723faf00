// The cover over the game screen as the scene opens. Its bar fills each frame by a sixtieth of the seconds since the
// start, so faster and faster: full after about 1.5 s at 50 frames a second. The cover goes once the bar is full.
#pragma once

#include "engine/Build.h"

namespace gh::lamp24 {

class LoadingCover : public Component {
public:
    // Over everything of the game's, the tool plane too. With a `car` picture, a car drives along the bar from its
    // start to its end as it fills.
    static LoadingCover& AddTo(NodeArg parent, const std::string& car = {});

    bool IsShown() const { return GetNode().ActiveSelf(); }
    float Filled() const;
    // Where the car stands across the screen; 0 without one.
    float CarAt() const;
    void CloseLoad();

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Image> fillArea_;
    Ref<Node> car_;
    Ref<Node> end_;
    float timer_ = 0;
    float startpos_ = 0;
    float dis_ = 0;
};

}  // namespace gh::lamp24

// The strip of scenery above the ring ("Map1" to "Map3"), through which the hero rides on a cloud.
#pragma once

#include <vector>

#include "engine/Build.h"

namespace gh {

enum class MonkeyState { None, ToNomal, ToOpenAward, ToFight };

class UpSceneControll : public Component {
public:
    static UpSceneControll& AddTo(NodeArg parent, Vec2 at, Vec2 size);

    // Acted on in the next frame.
    MonkeyState mMonKeyState = MonkeyState::None;
    bool IsPause = false;  // holds the hero; the scenery goes on

    // An index other than 1 to 3 changes nothing.
    void ChangeScene(int index);

    void OnStart() override;
    void OnFrame() override;

private:
    void Scroll();
    void EnterState();

    std::vector<Ref<Image>> maps_;
    Ref<Node> hero_;
    MonkeyState entered_ = MonkeyState::None;
    float scrolled_ = 0;  // in widths of the picture
};

}  // namespace gh

// The strip of scenery above the ring ("Map1" to "Map3"), through which the hero rides on a cloud, with the sounds
// "Scene_<hero>01" to "03". A troupe may ride behind him, and a money monster may peek out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Build.h"

namespace gh {

enum class MonkeyState { None, ToNomal, ToOpenAward, ToFight };

struct UpSceneCast {
    std::string_view hero = "Wukoun";
    // The followers' pictures, which rise one after another when an award opens.
    std::vector<std::string> shadows{};
    // Empty for none.
    std::string moneyMonster{};
    // The hero's places and speeds along the strip (rest 430, entrance 980, exit -1500, walk 200 and leap 1500 a
    // second) are drawn for a screen this many times as wide as ours; 1 takes them as they stand.
    float screensWide = 1;
};

class UpSceneControl : public Component {
public:
    static UpSceneControl& AddTo(NodeArg parent, Vec2 at, Vec2 size, UpSceneCast cast = {});

    // Acted on in the next frame.
    MonkeyState mMonKeyState = MonkeyState::None;
    bool IsPause = false;  // holds the hero; the scenery goes on

    // An index other than 1 to 3 changes nothing.
    void ChangeScene(int index);
    // The money monster surprises the hero, 2.4 s from now and for 3.1 s.
    void PlayMoneyMonster();

    void OnStart() override;
    void OnFrame() override;

private:
    void Scroll();
    void EnterState();
    Routine ShadowsRise();
    Routine PlayMoneyMonsterAnim();

    std::vector<Ref<Image>> maps_;
    std::string heroName_;
    float toOurs_ = 1;  // the hero's places and speeds, brought to our screen
    Ref<Node> hero_;
    std::vector<Ref<Node>> shadows_;
    Ref<Node> moneyMonster_;
    MonkeyState entered_ = MonkeyState::None;
    float scrolled_ = 0;  // in widths of the picture
};

}  // namespace gh

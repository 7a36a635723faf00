// The button that floats over every game. It shows the energy bar and star gains, offers the in-game red envelope, and
// opens a menu of the player-data panel's tabs. It rests small; a tap enlarges it, and then it can be dragged.
// Games report their rounds through core/EnergyBar.h.
#pragma once

#include <array>

#include "engine/Build.h"

namespace gh {

class Animator;
struct GameData;

// How full the bar is: energy counts to 99 and then starts again.
float EnergyFill(int energy);

class DragControl : public PointerHandler, public Singleton<DragControl> {
public:
    static void Build(Node& icon);

    // Takes the present stars as the baseline, without showing a gain.
    void energyReset();
    // Non-zero offers that tab of the panel.
    void FuncBtnsActiveCtrl(const std::array<int, 4>& offered);

    // Back to the scene's own place, and to the small state.
    void ResetSizePostion();
    // For a game whose layout moves: from the middle of the screen, or from an anchor point of it.
    void ChangePostion(Vec3 pos) { ChangeAnchorPostion({0.5, 0.5}, pos); }
    void ChangeAnchorPostion(Vec2 anchor, Vec3 pos);

    // Its menu of the panel's tabs is open.
    bool ShowsMenu() const { return Show; }

    bool WantsDrag(Vec2) const override { return !Small; }
    void OnPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

private:
    void BuildFaces();
    void BuildMenu();
    void BuildEffects();
    void Listen();

    void 更新能量條內容();
    void 更新能量();     // energy and stars
    void 更新紅包();     // the red envelope
    void 關閉紅包();     // closes it, whatever its state
    void 浮動按鈕();     // a tap
    Routine 傳送指令();  // opens the envelope
    void GetGameRedEnvelopeCompletedHandler(const GameData& reply);

    void ChangeSize(bool large);
    void ShowRewardicon(bool show);
    void ChangeRewardPage(int tab);
    // 1 when the middle of the screen lies to the right, else -1.
    float Inward() const { return GetNode().position.x <= 0 ? 1 : -1; }

    Ref<Node> Reward;  // the menu
    std::array<Ref<Node>, 4> FuncBtns;
    Ref<Node> BigIcon;  // the faces of the large and the small state
    Ref<Node> SmallIcon;
    Ref<Node> ShowAreaIcon;
    Ref<Image> 能量條;  // the energy bar
    Ref<Animator> envelope_;
    Ref<Text> RedEnvelopeValueText;
    Ref<Text> 星星數量_取得;  // the stars gained

    Vec2 DraglocalPosition;
    bool Show = false;
    bool Small = true;
    bool 拖曳判斷 = true;   // the pointer went down and has not dragged since
    int 之前星星數量 = -1;  // the stars at the last update
    bool refused_ = false;
    RoutineHandle opening_;
};

}  // namespace gh

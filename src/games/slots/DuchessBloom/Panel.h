// DuchessBloom's panel: the win box, the free-game counter and total, the gold-rose score, the pools, the veil over the
// reels, and the transition views that play its banners.
#pragma once

#include "engine/Build.h"
#include "engine/widgets/Text.h"

namespace gh::duchess_bloom {

class DuchessBloom_PanelControl : public Component {
public:
    static constexpr int kViews = 21;

    // `stage` holds the reels, with its origin at their centre; the panel's pieces stand around them. The veil goes
    // over the reels, so the front of the reels is to be added after it, and the views after that.
    static DuchessBloom_PanelControl& AddTo(Node& stage, Vec2 window);
    void AddViews(Node& stage);

    Ref<Node> Win;
    Ref<Text> win_Text;
    Ref<Node> free;
    Ref<Text> free_Text;
    Ref<Text> FreeScore;
    Ref<Text> GoldFlowerScore;
    std::vector<Ref<Text>> Pool;
    Ref<Node> Filter;
    std::vector<Ref<Node>> GOskeletons;

    // Starts view `i` on an animation chosen by its rules from `aniName`, and shows it. Returns the animation that
    // it plays.
    std::string Transitions(int i, std::string_view aniName, bool loop);
    void Hide(int i);
    const std::string& Playing(int i) const { return playing_.at(i); }

    // The free-game look of the reels' frame and the scenery, or the usual one.
    void FreeLook(bool on);
    void ShowWin(double amount);

    void OnFrame() override;

    Ref<Node> freeScenery;
    Ref<Image> frame;

private:
    void Build(Node& stage);

    Vec2 window_;

    std::vector<std::string> playing_ = std::vector<std::string>(kViews);
    std::vector<Ref<Text>> captions_;
};

}  // namespace gh::duchess_bloom

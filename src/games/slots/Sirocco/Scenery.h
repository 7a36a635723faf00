// The scenery that runs by itself: the cloud that drifts over Sirocco's desert, and the logo's frames.
#pragma once

#include "engine/Component.h"

namespace gh {
class Image;
}  // namespace gh

namespace gh::sirocco {

// Crosses the sky at a steady speed, and at either edge turns back with another cloud at another angle.
class CloudMove : public Component {
public:
    static constexpr float LeftLimit = -1200;
    static constexpr float RightLimit = 1200;

    // A cloud on a lane of the scenery, `height` above its middle.
    static CloudMove& AddTo(Node& scenery, float height);

    Vec2 CloudSpeed{60, 0};  // per second
    std::vector<std::string> Clouds{"Cloud1", "Cloud2", "Cloud3"};

    void OnFrame() override;

private:
    Ref<Image> image_;
};

// Shows its frames one after another at a steady rate, round and round; shown again, it begins with the first.
class LogoAnimation : public Component {
public:
    // On the logo's own image.
    static LogoAnimation& AddTo(Image& logo, std::vector<std::string> frames, int framesPerSecond);

    std::vector<std::string> LogoAni;
    int FramePerSecond = 1;

    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

    int Index() const { return index_; }

private:
    Ref<Image> image_;
    float timer_ = 0;
    float timePerFrame_ = 1;
    int index_ = 0;
};

}  // namespace gh::sirocco

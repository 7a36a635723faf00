// The cloud that drifts over Sirocco's desert by itself.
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

}  // namespace gh::sirocco

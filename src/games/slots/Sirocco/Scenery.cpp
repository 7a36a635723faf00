/*
 * Moves two pieces of decoration: a cloud drifting between two limits and a logo stepping through
 * a list of sprites. In both, AddTo attaches the component and hands it the image that OnFrame
 * later changes, and Time::Delta() sets the pace.
 */
#include "games/slots/Sirocco/Scenery.h"

#include "engine/Time.h"
#include "slot/kit/SlotScene.h"

namespace gh::sirocco {

CloudMove& CloudMove::AddTo(Node& scenery, float height) {
    constexpr Vec2 kCloudSize{260, 160};
    Node& lane = AddNode(scenery, "CloudLane", {0, height});
    Image& image = AddImage(lane, "Cloud", "Cloud1", {}, kCloudSize);
    image.preserveAspect = true;
    CloudMove& cloud = image.GetNode().Add<CloudMove>();
    cloud.image_ = image;
    return cloud;
}

void CloudMove::OnFrame() {
    Node& node = GetNode();
    node.position.x += CloudSpeed.x * Time::Delta();
    node.position.y += CloudSpeed.y * Time::Delta();
    if (node.position.x <= RightLimit && node.position.x >= LeftLimit) {
        return;
    }
    image_->SetSprite(Clouds.at(Random::Range(0, static_cast<int>(Clouds.size()))));
    node.rotation.z = static_cast<float>(Random::Range(0, 360));
    const bool movingLeft = CloudSpeed.x < 0;
    CloudSpeed = -CloudSpeed;
    // Starts from the limit just passed, which still counts as inside, so the cloud doesn't turn
    // again at once: from x 1201 it goes to 1200 and drifts left. The y is 0 because the lane
    // holds the height.
    node.position = {movingLeft ? LeftLimit : RightLimit, 0, 0};
}

LogoAnimation& LogoAnimation::AddTo(Image& logo, std::vector<std::string> frames, int framesPerSecond) {
    LogoAnimation& animation = logo.GetNode().Add<LogoAnimation>();
    animation.image_ = logo;
    animation.LogoAni = std::move(frames);
    animation.FramePerSecond = framesPerSecond;
    return animation;
}

void LogoAnimation::OnStart() {
    timer_ = 0;
    index_ = 0;
    timePerFrame_ = 1.f / static_cast<float>(FramePerSecond);
    if (!LogoAni.empty()) {
        image_->SetSprite(LogoAni.front());
    }
}

void LogoAnimation::OnEnable() {
    timer_ = 0;
    index_ = 0;
}

void LogoAnimation::OnFrame() {
    if (LogoAni.empty()) {
        return;
    }
    timer_ += Time::Delta();
    if (timer_ > timePerFrame_) {
        // Keeps the remainder so the rate holds: at 10 frames per second, a timer of 0.11 leaves
        // 0.01.
        timer_ -= timePerFrame_;
        index_ = (index_ + 1) % static_cast<int>(LogoAni.size());
        image_->SetSprite(LogoAni[index_]);
    }
}

}  // namespace gh::sirocco

// The sea floor behind the fish, which the server changes from scene to scene.
#pragma once

#include <array>
#include <string>

#include "engine/Node.h"
#include "games/fish/rules/Types.h"

namespace gh {
class Image;
}

namespace gh::fish {

// The picture of a scene's title. Six scenes share the first.
std::string SceneTitleName(SceneType scene);

// One background. Most only stand there.
class BackgroundControl : public Component {
public:
    virtual void Init() {}
    // Its own king's scene has begun.
    virtual void StartAnim() {}
    // The octopus's sea turns to one of its four rotations.
    virtual void MoveAction(int /*rotation*/) {}
    // The angler fish's darkness: the light follows the king; mode 0 flickers, 1 stops that, 2 takes the light away.
    virtual void GetKingPos(Vec2 /*position*/) {}
    virtual void SetDarkScene(int /*mode*/) {}
};

class BackgroundManager : public Component {
public:
    Ref<BackgroundControl> curBackgroundControl;

    // Cross-fades. An unknown type changes nothing.
    void BackgroundChange(BackgroundType type);
    // Shows the scene's title for a moment.
    void SceneTitleChange(SceneType scene);

    void OnCreate() override;

private:
    Ref<Node> floors_;
    Ref<Image> title_;
};

// The holes that the octopus king's arms come out of. They turn with its background. Paths count from 1.
class OctopusRootTransCtrl : public Component {
public:
    void Reset();
    // Fades them in.
    void Init();
    void RotateAngle(int rotation);
    float GetScale(int path) const;
    // The node to hang an arm on, whose up axis points into the table.
    Node& GetTransform(int path, int layer);

    void OnCreate() override;

private:
    std::vector<Ref<Node>> holes_;
};

inline constexpr std::array<float, 4> kOctopusRotations{0, -90, -180, -270};

}  // namespace gh::fish
